#pragma once
// The game window: a view of the control model GameForm (gamewindow/GameFormModel.h). It is
// shown without being modal, paints every control of the model in its fixed design regions
// (16800 x 11400 twips, converted to pixels in one place and scaled with the window), shows
// the game through GameUi and the play-by-play lines through the narration box view, and
// hands its load, activation and close to the core (gamewindow/GameWindowLifecycle.h).
#include <QMainWindow>

#include <map>
#include <string>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QTableWidget;

namespace gv {

struct FormControl;

class GAMEFORM : public QMainWindow {
  Q_OBJECT
 public:
  // Loads the window: the core builds the control model, the window its widgets.
  explicit GAMEFORM(QWidget* parent = nullptr);
  ~GAMEFORM() override;

  // The activation: the core's, then everything is painted from the model.
  void Activate();
  // Paints every control and menu from the model.
  void Repaint();
  // Paints only what the play video moves (markers, ball, ring, caption, flag) and their
  // stacking: the video repaints after every step.
  void RepaintVideoControls();

  // Twips to pixels across and down: the layout's units (twips of the window's outer size)
  // map proportionally onto the drawing area.
  int PixelsAcross(double twips) const;
  int PixelsDown(double twips) const;

  // The widget of a control, or nullptr when the model has no such control.
  QWidget* Control(const std::string& name, int index = 0) const;
  // The drawing area all controls stand in (its size is the window's design size scaled).
  QWidget* Canvas() const { return canvas_; }
  // The menu of a menu control ("MainMenuVisitor", "GameMenuOptions", "QuickMenu",
  // "ZoomMenuTop" ...).
  QMenu* Menu(const std::string& name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Presses on labels and pictures go to the offence's calling controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* MakeWidget(const std::string& name, int index);
  QWidget* ParentWidget(const std::string& name, int index);
  void PaintControl(const std::string& name, int index);
  // The analysis grid (or the impact grid) from the panel's cells, widths and row height.
  void PaintAnalysisGrid(QTableWidget* table, bool analysis);
  // Loads the featured player's photo into image `index`; false when there is none to show.
  bool PaintPhoto(QLabel* label, int index);
  // A grid's cells and colours from the display's grid data.
  void PaintGrid(QTableWidget& table, const std::string& name, int index);
  // The information tabs' bar: their captions and the current tab, from the model.
  void PaintInfoTabBar(QWidget* frame, const FormControl& c);
  // Sizes the information tabs for their captions so that all of them fit `room` pixels.
  void PlanInfoTabWidths(QTabBar& bar, int room);
  void PaintMenus();
  void MenuChoice(const std::string& menu, int index);
  // The play clock, the spectator step, the crowd ambience and the "Clock Running" blink.
  void StartTimers();

  QWidget* canvas_ = nullptr;
  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  std::map<std::string, QMenu*> menus_;
  bool painting_ = false;

  friend class GameFormUi;
  friend class GameFormNarrationView;
};

// Registers the window with the window opener under "GAMEFORM": the window is made (loaded)
// at its first showing after a close, shown without being modal and activated; the opener's
// call returns at once.
void RegisterGameForm();

// The loaded game window, or nullptr.
GAMEFORM* LoadedGameForm();

}  // namespace gv
