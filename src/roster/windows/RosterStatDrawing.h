#pragma once
// The roster window's "Stats" and "History" views and its photo row on the screen: the
// statistics picture with its panel list and ten grid pairs, the history grid with its view and
// encyclopedia lists, and the photo places inside the photo box. Each is painted from the model
// (RosterStatPanels, RosterHistory and RosterWindow.Controls) and hands its clicks to the
// model's routines through the window's action runner, so the window redraws after each.
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QTableWidget;
class QWidget;

namespace gv {

class RosterStatDrawing {
 public:
  // Runs a user's action as the window runs its own (then activation and redraw as needed).
  using Runner = std::function<void(const std::function<void()>&)>;
  // Makes the controls: the statistics and history views inside `client`, the photo places
  // inside `photoBox`.
  RosterStatDrawing(QWidget* client, QWidget* photoBox, Runner run);
  // Paints the three from the model.
  void Draw();

 private:
  void DrawStatPicture();
  void DrawHistory();
  void DrawPhotoPlaces();

  Runner run_;
  QFrame* statPicture_ = nullptr;
  QComboBox* statList_ = nullptr;
  std::array<QTableWidget*, 11> statGrids_{};    // entry 0 unused
  std::array<QTableWidget*, 11> headerGrids_{};  // the totals grids
  QTableWidget* historyGrid_ = nullptr;
  QComboBox* historyList_ = nullptr;
  QComboBox* encyclopediaList_ = nullptr;
  struct Place {
    QLabel* Picture = nullptr;
    QWidget* Icon = nullptr;
    QLabel* IconLabel = nullptr;
    QWidget* Frame = nullptr;
    QLabel* Label = nullptr;
  };
  std::array<Place, 21> places_{};  // entry 0 unused
};

}  // namespace gv
