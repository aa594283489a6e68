#pragma once
// The database window FBDATABASE ("Gridvane! ZO Daredizo Database"): a view of the
// DatabaseWindow state (history/DatabaseWindow.h). It writes the user's choices there, calls
// the routine of the event and draws the state again.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gv {

class FBDATABASE : public QDialog {
  Q_OBJECT
 public:
  explicit FBDATABASE(QWidget* parent = nullptr);
  // Every showing.
  void Activate();
  // Draws the state: lists, boxes, labels, logo and grids.
  void Redraw();
  // Sizes the window for the screen.
  void ResizeForm();

 protected:
  void reject() override;

 private:
  void Build();
  void ReadBoxes();
  template <class F>
  void Act(F&& handler);

  QComboBox* reportList_ = nullptr;
  QComboBox* minList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QComboBox* printDiskMax_ = nullptr;
  QComboBox* recentList_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QCheckBox* checks_[10] = {};
  QCheckBox* openingCheck_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  QLineEdit* abbrevText_ = nullptr;
  QLineEdit* collegeText_ = nullptr;
  QLineEdit* firstYearText_ = nullptr;
  QLineEdit* lastYearText_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QLabel* playoffModuleLabel_ = nullptr;
  QLabel* logo_ = nullptr;
  QLabel* recordsFound_ = nullptr;
  QTableWidget* headerGrid_ = nullptr;
  QTableWidget* grid_ = nullptr;
  bool drawing_ = false;
};

// Registers "FBDATABASE" with the window opener.
void RegisterDatabaseWindow();

}  // namespace gv
