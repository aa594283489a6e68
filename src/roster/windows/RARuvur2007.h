#pragma once
// The computer game plan windows, each a view of its core model: the editor "Computer Game
// Plan" (roster/GamePlanEditor.h), the offence spreadsheet (roster/OffenseSpreadsheet.h), the
// quick defences (roster/QuickDefenseEditor.h) and the two password windows
// (roster/CoachPassword.h). Each is made once a run and hidden, not destroyed, when it
// closes; its activation runs at every showing, and the editor's again whenever one of its
// own windows has closed.
#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <utility>

class QLineEdit;
class QMenuBar;

namespace gv {

class RARuvur2007 : public QDialog {
  Q_OBJECT
 public:
  explicit RARuvur2007(QWidget* parent = nullptr);
  void Activate();
  // Paints every control from the model.
  void Repaint();
  // The widget of a control, or nullptr.
  QWidget* Control(const std::string& name, int index = 0) const;

 protected:
  // Closing (the play clock's last seconds, the title bar) closes the editor's own open
  // windows first; the spreadsheet goes as if cancelled.
  void closeEvent(QCloseEvent* event) override;

 private:
  template <class W>
  W* Add(W* widget, const std::string& name, int index = 0);
  void Act(const std::function<void()>& action);
  void BuildControls();
  void LayOut();

  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  QMenuBar* menuBar_ = nullptr;
  bool painting_ = false;
  bool laidOut_ = false;
};

class FbCoachComputerOffenseSpreadsheet : public QDialog {
  Q_OBJECT
 public:
  explicit FbCoachComputerOffenseSpreadsheet(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;  // Esc and the title bar's close do what "Cancel" does

 private:
  void Paint();
  void Gather();
  bool laidOut_ = false;
};

class FbCustomQuickDefense : public QDialog {
  Q_OBJECT
 public:
  explicit FbCustomQuickDefense(QWidget* parent = nullptr);
  void Activate();
  void Repaint();

 private:
  void Act(const std::function<void()>& action);
  bool painting_ = false;
};

class PASSWORDCHECK : public QDialog {
  Q_OBJECT
 public:
  explicit PASSWORDCHECK(QWidget* parent = nullptr);
  void Activate();

 private:
  QLineEdit* text_ = nullptr;
};

class PASSWORDCHANGE : public QDialog {
  Q_OBJECT
 public:
  explicit PASSWORDCHANGE(QWidget* parent = nullptr);
  void Activate();

 private:
  QLineEdit* text_ = nullptr;
};

// Registers the five windows with the opener: the editor and the quick defences behind the
// coach password gate.
void RegisterGamePlanEditorWindows();

}  // namespace gv
