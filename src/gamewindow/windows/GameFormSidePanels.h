#pragma once
// The game window's side panels as Qt draws them: the panels the display prints line by line
// (the "Box" tab's game statistics, the recent plays on the cover over the play-calling area)
// are drawn in a fixed-pitch font inside their picture boxes, the usage, season and scouting
// grids are tables, the team grades' two lines break where the caption breaks, and the
// field's two statistics boxes hold their own lines and border.
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

namespace gv {

class GAMEFORM;
struct PrintedPanel;

// One printed panel inside its picture box: below every control of the box, drawn from the
// panel's top, one line of the font's height under the other, each from its left edge.
class PrintedPanelView final : public QWidget {
 public:
  explicit PrintedPanelView(QWidget* parent);
  // Takes the panel's lines, font and positions (twips made pixels by the window).
  void Show(const PrintedPanel& panel, const GAMEFORM& form);
  // What the user reads: the lines, and where each starts in the view's pixels.
  const QStringList& Lines() const { return lines_; }
  QPoint LineOrigin(int line) const;
  // Pixels from one line's top to the next.
  int LineHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList lines_;
  std::vector<int> lefts_;
  int top_ = 0;
};

// The element of its container's control array a control stands in: the match-up box's lines
// and its border stand in the second statistics box; every other control in element 0.
int GameFormSidePanelParentIndex(const std::string& name, int index);

// The grids of the side panels, drawn as tables from the display's grid data.
bool GameFormSidePanelIsGrid(const std::string& name);

// Runs after the window painted control `name`(`index`) into `widget`: draws the printed
// panel a picture box holds and breaks the grade labels' lines.
void PaintGameFormSidePanel(const GAMEFORM& form, const std::string& name, int index, QWidget* widget);

}  // namespace gv
