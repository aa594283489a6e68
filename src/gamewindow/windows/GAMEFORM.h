#pragma once
// The game window: a view of the control model GameForm (session/GameFormModel.h). It is
// shown without being modal, paints every control of the model in its fixed design regions
// (16800 x 11400 twips, converted to pixels in one place and scaled with the window), shows
// the game through GameUi and the play-by-play lines through the narration box view, and
// hands its load, activation and close to the core (gamewindow/GameWindowLifecycle.h).
#include <QFont>
#include <QItemSelection>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "session/DisplayState.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QTableWidget;

namespace gv {

class InputBlock;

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
  // Paints every control afresh, as if the window had never painted any of them before: a
  // repaint leaves alone a control that nothing has changed since it settled.
  void RepaintEverything();
  // Paints only what the play video moves (markers, ball, ring, caption, flag) and their
  // stacking: the video repaints after every step.
  void RepaintVideoControls();

  // Twips to pixels across and down: the layout's units (twips of the window's outer size)
  // map proportionally onto the drawing area.
  int PixelsAcross(double twips) const;
  int PixelsDown(double twips) const;

  // Whether the user's clicks and keys reach the window: not while the computer or the peer
  // acts (a play shown, the video, the pause between plays). The window is not drawn disabled
  // meanwhile: the field, the scoreboard and the panels keep their colours.
  bool TakesInput() const;
  void SetTakesInput(bool takes);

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
  // Return presses the play-calling box's bold button ("Ready!"), the one the game waits for.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What a painted widget shows and what its painting read besides its model entry: the
  // sizes its place and its fitted font come from, and the widget's own settings.
  struct WidgetLook {
    QRect geometry;
    QSize parentSize, canvasSize;
    double outerWidth = 0, outerHeight = 0;
    QFont font;
    qint64 palette = 0;
    bool hidden = false, disabled = false, autoFill = false;
    QString text, toolTip;
    qint64 pixmap = 0;
    int frameShape = 0, alignment = 0;
    // What the user can change: a check's mark, a combo's or list's chosen entry and the
    // list's marked rows (the entries themselves are the model's).
    bool checked = false;
    int current = -1, count = 0;
    QString placeholder;
    QItemSelection selection;
    bool operator==(const WidgetLook&) const = default;
  };
  // What a grid or a photo is drawn from beside its entry, where the game keeps it.
  struct SourceView {
    const GridData* grid = nullptr;
    const GridLook* gridLook = nullptr;
    double rowHeight = 0;
    const std::string* photo = nullptr;
  };
  // The same, as a painting drew it.
  struct DrawnSource {
    std::optional<GridData> grid;
    GridLook gridLook;
    double rowHeight = 0;
    std::string photo;
    bool Same(const SourceView& now) const;
    void Keep(const SourceView& now);
  };
  // What the window keeps beside each control of the model.
  struct PaintedControl {
    QWidget* widget = nullptr;
    bool menu = false;  // a menu's entry: the menu bar shows it, no widget does
    // How many widgets stand between its widget and the window's canvas: what holds it is
    // painted before it.
    int depth = 0;
    // Its painting reads nothing but its model entry and its widget's look (not a grid, nor a
    // control drawn from the game's panels or photos).
    bool settleable = false;
    // A grid or a photo: drawn from the game's grids or photo files as well (`source`).
    bool drawnFrom = false;
    // Its last painting changed nothing of its look: painting the same entry over the same
    // look again would change nothing either.
    bool settled = false;
    FormControl model;  // the entry as last painted
    WidgetLook look;    // the look the last painting left
    // What else a grid or a photo is drawn from, as last painted: a grid's cells and colours,
    // a photo's file.
    DrawnSource source;
  };
  using ControlKey = std::pair<std::string, int>;

  // The kept record of a control, made (with its menu-ness decided) on first use.
  PaintedControl& Kept(const std::string& name, int index);
  WidgetLook LookOf(const QWidget& w) const;
  QWidget* MakeWidget(const std::string& name, int index);
  QWidget* ParentWidget(const std::string& name, int index);
  void PaintControl(const std::string& name, int index);
  void PaintControl(const std::string& name, int index, const FormControl& c, PaintedControl& kept);
  // What a grid or a photo label is drawn from beside its entry (nothing for any other control).
  static SourceView SourceOf(const std::string& name, int index);
  // The stacking asked for last, and the widgets it groups by what holds them, in order.
  struct StackingPlan {
    std::vector<std::tuple<int32_t, QWidget*, QWidget*>> asked;  // stacking, widget, holder
    std::vector<std::pair<QWidget*, std::vector<QWidget*>>> byParent;
  };
  // Raises the widgets in the order of their controls' stacking (stable for equal stacking).
  // `plan` keeps the order found for the stacking asked, which most repaints ask again.
  static void RaiseInStackingOrder(const std::vector<std::pair<int32_t, QWidget*>>& stacking, StackingPlan& plan);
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
  // While a computer-only game waits for the spectator's "Continue", that button is the
  // window's default and takes the focus once, when the wait begins.
  void MarkSpectatorWait();
  void MenuChoice(const std::string& menu, int index);
  // The play clock, the spectator step, the crowd ambience and the "Clock Running" blink.
  void StartTimers();

  QWidget* canvas_ = nullptr;
  InputBlock* inputBlock_ = nullptr;
  std::map<ControlKey, PaintedControl> controls_;
  std::map<std::string, QMenu*> menus_;
  StackingPlan stacking_, videoStacking_;
  bool painting_ = false;
  bool spectatorWaitMarked_ = false;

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
