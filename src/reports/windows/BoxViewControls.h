#pragma once
// The tabbed box view's controls inside the report window: the viewport with the scrolled box
// picture (a painted canvas standing for the pool of 6,000 cells, with hit-testing), the eleven
// section buttons, the headline, "Not Available", the play-by-play search panel, the film
// list's search box, the bottom picture and the six player photos. They only show
// reports/BoxView.h's model and hand the user's clicks back to it.
#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

// The box picture: paints the visible cells of the pool and finds the cell under a click.
class BoxCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit BoxCanvas(QWidget* parent);
  // The pool cell (1 .. BoxLabelCount) at a point of the canvas, 0 when none.
  int CellAt(const QPoint& point) const;
  // The top-left pixel of pool cell `index` (for tests and tools).
  QRect CellRect(int index) const;

  std::function<void(int)> onCellClicked;
  std::function<void()> onRightClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

class BoxViewControls : public QObject {
  Q_OBJECT
 public:
  // `reservedTop`: pixels of the window above the view (the menu bar).
  explicit BoxViewControls(QWidget* window);

  // Copies the model onto the controls; hides them all when the report is not in the view.
  void Draw(bool shown, int reservedTop);

  QWidget* Background() const { return background_; }
  BoxCanvas* Canvas() const { return canvas_; }
  QLabel* Button(int i) const { return buttons_[static_cast<std::size_t>(i - 1)]; }
  QLabel* Headline() const { return headline_; }
  QLabel* NotAvailable() const { return notAvailable_; }
  QFrame* SearchPanel() const { return searchPanel_; }
  QLineEdit* SearchBox(int b) const { return searchBoxes_[static_cast<std::size_t>(b)]; }
  QPushButton* SearchCommand() const { return searchCommand_; }
  QPushButton* ClearCommand() const { return clearCommand_; }
  QFrame* FilmSearchFrame() const { return filmSearchFrame_; }
  QLineEdit* FilmSearchText() const { return filmSearchText_; }
  QLabel* Photo(int i) const { return photos_[static_cast<std::size_t>(i - 1)]; }
  QLabel* PhotoCaption(int i) const { return photoCaptions_[static_cast<std::size_t>(i - 1)]; }

  // The window's handlers of the view's events.
  std::function<void(int)> onButton;
  std::function<void(int)> onCell;
  std::function<void()> onRightClick;
  std::function<void()> onSearch;
  std::function<void()> onClear;
  std::function<void()> onFilmSearchChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSearchPanel();

  QWidget* window_;
  QWidget* background_ = nullptr;
  BoxCanvas* canvas_ = nullptr;
  std::array<QLabel*, 11> buttons_{};
  QLabel* headline_ = nullptr;
  QLabel* notAvailable_ = nullptr;
  QLabel* tvm_ = nullptr;
  QFrame* searchPanel_ = nullptr;
  std::array<QLineEdit*, 16> searchBoxes_{};
  QPushButton* searchCommand_ = nullptr;
  QPushButton* clearCommand_ = nullptr;
  QFrame* filmSearchFrame_ = nullptr;
  QLineEdit* filmSearchText_ = nullptr;
  std::array<QLabel*, 6> photos_{};
  std::array<QLabel*, 6> photoCaptions_{};
  bool drawing_ = false;
};

}  // namespace gv
