#pragma once
// The "Game Logs" and "History" pages of the player window: the game-log grid in a fixed-width
// face, the injury grid and the eleven history grids, drawn where and as the player window's
// model (PlayerWindow) laid them out. The pages only show; the model decides every text and place.
#include <QObject>

#include <array>

#include "players/PlayerWindowState.h"

class QTableWidget;
class QWidget;

namespace gv {

class PlayerHistoryPages : public QObject {
 public:
  // The grids are made on the two pages; `owner` deletes this object.
  PlayerHistoryPages(QObject* owner, QWidget* logsPage, QWidget* historyPage);

  // Draws the model: `pixelsPerTwip` scales every place and size, `fontSize` is the statistics
  // grids' size in points.
  void Show(const PlayerWindowState& w, double pixelsPerTwip, double fontSize);

 private:
  QWidget* logsPage_;
  QWidget* historyPage_;
  std::array<QTableWidget*, HistoryGridCount> grids_{};  // no grid 9
  QTableWidget* log_ = nullptr;
  QTableWidget* injuries_ = nullptr;
};

}  // namespace gv
