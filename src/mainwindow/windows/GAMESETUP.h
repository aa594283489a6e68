#pragma once
#include <QDialog>
#include <QSize>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QGroupBox;

namespace gv {

// The game set-up and preferences window: a view of the set-up's core
// (mainwindow/SetupWindowActions.h, SetupPreferences.h, engine/GameWeather.h). Made once a run and
// hidden after each use; every showing runs Activate first. Its tabs live in SSTab1; each
// preference control carries its control name.
class GAMESETUP : public QDialog {
  Q_OBJECT
 public:
  explicit GAMESETUP(QWidget* parent = nullptr);
  ~GAMESETUP() override;

  void Activate();
  void Ok();
  void Cancel();

  // The window's size on a screen of that many pixels (design 4:3, factor 0.92, at most
  // 0.95 of the screen's width, never taller than the screen).
  static QSize SizeForScreen(int screenPixelWidth, int screenPixelHeight);

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildGameTab();
  QWidget* BuildPreferenceTab(const char* tab);
  void Redraw();
  void AfterChange();

  QTabWidget* tabs_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  QRadioButton* exhibition_ = nullptr;
  QRadioButton* league_ = nullptr;
  QRadioButton* visitorHuman_ = nullptr;
  QRadioButton* visitorComputer_ = nullptr;
  QRadioButton* homeHuman_ = nullptr;
  QRadioButton* homeComputer_ = nullptr;
  QGroupBox* visitorFrame_ = nullptr;
  QGroupBox* homeFrame_ = nullptr;
  QGroupBox* gameTypeFrame_ = nullptr;
  QGroupBox* coachFrame_ = nullptr;
  QGroupBox* weatherFrame_ = nullptr;
  QCheckBox* bothOffense_ = nullptr;
  QCheckBox* bothDefense_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QGroupBox* driveFrame_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QRadioButton* regular_ = nullptr;
  QRadioButton* instant_ = nullptr;
  QLabel* spread_ = nullptr;
  QComboBox* parks_ = nullptr;
  QLabel* parkLabel_ = nullptr;
  QCheckBox* homeField_ = nullptr;
  QComboBox* month_ = nullptr;
  QLineEdit* temp_ = nullptr;
  QComboBox* wind_ = nullptr;
  QComboBox* precip_ = nullptr;
  QLabel* windLabel_ = nullptr;
  QLabel* weatherImage_ = nullptr;
  QLabel* teamImage_[2] = {nullptr, nullptr};
  QLabel* folderLabel_ = nullptr;
  QRadioButton* layoutOptions_[3] = {nullptr, nullptr, nullptr};
  bool drawing_ = false;
};

// Registers the window with the window opener under "GAMESETUP".
void RegisterGameSetupWindow();

}  // namespace gv
