#pragma once
// The player editing windows: the player editor (FbModifyPlayer), the delete and release
// window (FBMoveMultiplePlayers), the names window (FbEditPlayerNames), the two base-year
// windows (FbEditPlayerYear, FBPLAYERBASEYEAR) and the two photo windows (FBPHOTOS,
// FbPlayerPhotoAssignment). Each paints its model of roster/ and hands every click to the
// model's routines; each hides when its model says so.
#include <QDialog>

#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QScrollArea;
class QVBoxLayout;

namespace gv {

class FbModifyPlayer : public QDialog {
  Q_OBJECT
 public:
  explicit FbModifyPlayer(QWidget* parent = nullptr);
  void Activate();
  void Paint();

 protected:
  void reject() override;  // Esc and the title bar: the cancel question

 private:
  void Take();  // the boxes' texts into the model
  void Act(void (*action)());
  std::map<std::string, QLineEdit*> boxes_;
  std::map<std::string, QRadioButton*> options_;
  QLabel* label58_ = nullptr;
  QGroupBox* projection_ = nullptr;
  int baseWidth_ = 0;
};

class FBMoveMultiplePlayers : public QDialog {
  Q_OBJECT
 public:
  explicit FBMoveMultiplePlayers(QWidget* parent = nullptr);
  void Activate();

 private:
  void Paint();
  QLabel* team_ = nullptr;
  QListWidget* list_ = nullptr;
};

class FbEditPlayerNames : public QDialog {
  Q_OBJECT
 public:
  explicit FbEditPlayerNames(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;

 private:
  QScrollArea* scroll_ = nullptr;
  QWidget* rows_ = nullptr;
};

class FbEditPlayerYear : public QDialog {
  Q_OBJECT
 public:
  explicit FbEditPlayerYear(QWidget* parent = nullptr);
  void Activate() {}

 private:
  QLineEdit* year_ = nullptr;
};

class FBPLAYERBASEYEAR : public QDialog {
  Q_OBJECT
 public:
  explicit FBPLAYERBASEYEAR(QWidget* parent = nullptr);
  void Activate() {}
};

class FBPHOTOS : public QDialog {
  Q_OBJECT
 public:
  explicit FBPHOTOS(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;

 private:
  void Paint();
  void Take();
  QListWidget* players_ = nullptr;
  QListWidget* lists_[4] = {};
  QLabel *folder_ = nullptr, *team_ = nullptr, *player_ = nullptr, *fileName_ = nullptr, *noPhoto_ = nullptr;
  QLabel *current_ = nullptr, *available_ = nullptr;
  QPushButton *use_ = nullptr, *assignAll_ = nullptr;
  QCheckBox* checks_[6] = {};
  QComboBox* type_ = nullptr;
  QLineEdit* suffix_ = nullptr;
};

class FbPlayerPhotoAssignment : public QDialog {
  Q_OBJECT
 public:
  explicit FbPlayerPhotoAssignment(QWidget* parent = nullptr);
  void Activate();

 private:
  void Paint();
  QListWidget* files_ = nullptr;
  QLabel *temp_ = nullptr, *current_ = nullptr;
  QPushButton *assign_ = nullptr, *delete_ = nullptr, *internet_ = nullptr;
};

// Registers the seven windows with the window opener.
void RegisterPlayerEditingWindows();

}  // namespace gv
