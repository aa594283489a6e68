#pragma once
#include <QMainWindow>

#include <array>
#include <string>

class QAbstractButton;
class QLabel;

namespace gv {

// The program's main window: the frame every other window is opened from. It is a view of
// the main screen's state (mainwindow/MainScreenState.h); its commands run in the core.
class MAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  explicit MAINMENU(QWidget* parent = nullptr);
  ~MAINMENU() override;

  // ---- Start, activation, news page and exit (MAINMENU.cpp) ----
  // The window's activation: run when it is first shown and each time it becomes the active
  // window again (a window over it closed, the user came back to it), so the main page always
  // shows the league as the files hold it.
  void Activate();
  // Leaves the program the normal way: the shutdown marker says "Closed".
  void ExitTheProgram();
  // Shows the active league folder.
  void RefreshLeagueCaption();
  void SetNews();
  // Paints the news page from the league in memory: the header, the standings area, the
  // chosen snapshot panel and on the first paint the opening window (MAINMENUPaint.cpp).
  void PaintNews();
  // The league's logo on both sides of the product picture; hidden when it will not load.
  void DisplayLeagueLogo();
  // Shows entry `listIndex` of the panel list LeaderPictureList in the snapshot panel Picture2:
  // the list is filled from the news load and shows the entry, the panel is built and drawn
  // (with `decorateTitles`, its section titles as the page shows them).
  // False when the index is outside the list (nothing is drawn).
  bool ShowSnapshotPanel(int listIndex, bool decorateTitles = false);

  // Draws Picture1 from the core's standings area: the standings (or playoff games) labels,
  // the division frames and logos, the scroll bar and the two games grids
  // (MAINMENUStandings.cpp).
  void PaintStandingsArea();

  // ---- Layout, main buttons and splash panel (MAINMENULayout.cpp) ----
  // Makes the window's controls: the main buttons 0 to 16 (checkable, released after each
  // click) and the labels, panels and lists of the main screen, each named as the code
  // refers to it (findChild by object name: "YearLabel", "CurrentLabel", "RecentList", ...).
  void CreateMainControls();
  // Lays the window out from its own size.
  void ResizeMainMenu();
  void LoadSplashScreen();
  // Hides the splash panel (a click on it, or the news page's first full paint).
  void HideSplashPanel();
  QAbstractButton* MainCommand(int index) const;

  // ---- Commands and menus (MAINMENUCommands.cpp) ----
  void BuildMenus();
  // Menus, items and main buttons take their enabled states from the main screen's state.
  void ApplyMenuStates();
  // A click of main button `index`.
  void OnMainCommand(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;             // MAINMENU.cpp
  void changeEvent(QEvent* event) override;                 // MAINMENU.cpp
  void resizeEvent(QResizeEvent* event) override;           // MAINMENULayout.cpp
  bool eventFilter(QObject* watched, QEvent* event) override;  // MAINMENULayout.cpp

 private:
  // ---- Start, activation, news page and exit ----
  bool OtherWindowsClosed();
  QLabel* leagueLabel_ = nullptr;
  bool finished_ = false;
  bool activatedOnce_ = false;
  // Paints of the main page seen on the screen with the splash panel gone.
  int newsPaintsSeen_ = 0;
  // The first-start activation, once the news page has really been painted (or after a while).
  void ActivateOnceNewsDrawn(int triesLeft);
  bool activating_ = false;
  bool AnotherWindowHoldsTheProgram() const;
  // That, or another of the program's windows is shown.
  bool AnotherWindowShown() const;
  bool activationPending_ = false;
  bool firstActivationPending_ = false;
  // Runs the activation once the current event is handled; requests made meanwhile (the
  // first showing and the focus arriving with it) run it once. Any but the first showing's
  // waits while another window holds the program.
  void RequestActivation(bool first = false);
  void RunRequestedActivation();
  // The hidden cancel button: Esc reaches the exit through it.
  QAbstractButton* exitCommand_ = nullptr;
  void OnExitCommand();
  void ShowBackgroundTexture();
  void showEvent(QShowEvent* event) override;
  // ---- The news page's paint (MAINMENUPaint.cpp) ----
  // The header's labels, frames and menus from the core's MainPaintView.
  void ApplyPaintView();
  // The labels of the panels answer clicks; the panel list answers the user's choice.
  void ConnectPanelClicks();
  // The title and the season-mode label, on every paint that gets that far; on the first one
  // also the opening window.
  void FinishPaint();

  // ---- Layout, main buttons and splash panel ----
  std::array<QAbstractButton*, 17> mainCommand_{};
  // Gives each main button its colours and font from the core's mouse-over state.
  void ApplyMainCommandLooks();

  // ---- Commands and menus ----
  // Runs a menu item's command in the core, then shows the menus' new states.
  void OnMenuCommand(const std::string& control);
  // The author's hidden buttons (only when DeveloperToolsShown()).
  void BuildAuthorButtons();
};

}  // namespace gv
