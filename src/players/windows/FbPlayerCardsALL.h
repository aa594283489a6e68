#pragma once
// The all-cards window "Player Cards": a view of CardScreen (players/PlayerCardScreen.h). It
// paints the eleven cards on a dark green ground (the program's texture when present), fitted
// to the screen once when it is made, and hands every action to the model's routines. Close, a
// click on the ground and Esc hide it, keeping it loaded; the next opening activates it again.
#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace gv {

class PlayerCardPanel;

class FbPlayerCardsALL : public QDialog {
  Q_OBJECT
 public:
  explicit FbPlayerCardsALL(QWidget* parent = nullptr);
  // Every opening: the formations and team buttons, then the whole screen.
  void Activate();
  // Fits the window and its buttons to the screen (once, when the window is made).
  void ResizeFbPlayerCardsAll();
  // Paints the model.
  void Redraw();
  PlayerCardPanel* Card(int box) const { return cards_[static_cast<std::size_t>(box)]; }
  QLabel* Badge(int box) const { return badges_[static_cast<std::size_t>(box)]; }

 protected:
  void done(int result) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Px(double twips) const;

  std::array<PlayerCardPanel*, 11> cards_{};
  std::array<QFrame*, 11> badgeShapes_{};
  std::array<QLabel*, 11> badges_{};
  QComboBox* platoonList_ = nullptr;
  QPushButton* offense_ = nullptr;
  QPushButton* defense_ = nullptr;
  QPushButton* close_ = nullptr;
};

void RegisterFbPlayerCardsALL();

}  // namespace gv
