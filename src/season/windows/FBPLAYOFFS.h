#pragma once
// The playoff brackets window FBPLAYOFFS ("Gridvane! ZO Daredizo Playoffs"): a view of the
// brackets (league/Playoffs.h) and of the window's state (Season.PlayoffWindow); its commands
// run in season/PlayoffBrackets.h.
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace gv {

class FBPLAYOFFS : public QDialog {
  Q_OBJECT

 public:
  explicit FBPLAYOFFS(QWidget* parent = nullptr);
  // Each opening, and on return from a window it opened.
  void Activate();
  // Draws the seed lists, the games and the check boxes from the core's state.
  void Redraw();

 protected:
  void reject() override;

 private:
  // Runs a command, then closes the window when a launch hid it, else redraws.
  template <class F>
  void Run(F f);

  bool loaded_ = false;
  QComboBox* bracketList_ = nullptr;
  std::array<QComboBox*, 17> teamList_{};
  std::array<QPushButton*, 16> gameCommand_{};
  std::array<QLabel*, 16> visitorLabel_{};
  std::array<QLabel*, 16> homeLabel_{};
  QCheckBox* reSeed_ = nullptr;
  QCheckBox* update_ = nullptr;
};

void RegisterPlayoffBracketsWindow();

}  // namespace gv
