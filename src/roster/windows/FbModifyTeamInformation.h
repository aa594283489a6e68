#pragma once
#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace gv {

// The team information window "Modify Team Information": a view of TeamBoard.Info
// (roster/TeamInformation.h). Made once a run and hidden, not destroyed, by "Ok"; every
// showing runs Activate.
class FbModifyTeamInformation : public QDialog {
  Q_OBJECT
 public:
  explicit FbModifyTeamInformation(QWidget* parent = nullptr);
  ~FbModifyTeamInformation() override;

  void Activate();
  // Paints every control from the model.
  void Redraw();
  // "Ok".
  void Ok();

 protected:
  void reject() override;

 private:
  QLineEdit* Edit(const char* name, int maxLength, std::string* field);
  void Act(void (*action)());
  void SyncEdits();

  std::map<std::string, QLineEdit*> edits_;       // by control name
  std::map<std::string, std::string*> editFields_;  // the model field each edit shows
  QListWidget* teamList_ = nullptr;
  QListWidget* parkList_ = nullptr;
  QRadioButton* options_[3] = {nullptr, nullptr, nullptr};
  QComboBox* caliberList_ = nullptr;
  QComboBox* timeZoneList_ = nullptr;
  QComboBox* anthemList_ = nullptr;
  QScrollBar* penaltyScroll_ = nullptr;
  QScrollBar* skedScroll_ = nullptr;
  QLabel* penaltyLabel_ = nullptr;
  QLabel* skedLabel_ = nullptr;
  QCheckBox* useTeamFont_ = nullptr;
  QPushButton* teamFont_ = nullptr;
  QLabel* homeLabel_ = nullptr;
  QLabel* roadLabel_ = nullptr;
  QLabel* thirdLabel_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* iconLabels_[3] = {nullptr, nullptr, nullptr};
  bool drawing_ = false;
};

// Registers the window with the window opener under "FbModifyTeamInformation" and installs
// the colour and font dialogs the window's buttons open.
void RegisterFbModifyTeamInformation();

}  // namespace gv
