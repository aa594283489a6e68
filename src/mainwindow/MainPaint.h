#pragma once
// The main page's paint as the core sees it: the checks that end a paint early, what the page
// shows around its two panels (league caption, legacy marks, season mode, logos, notice
// labels), the panel the list chooses, the section titles' decoration and the opening window
// of the first paint. The main window applies MainPaintView to its controls. A paint reads
// the league; it never writes a league or settings file.
#include <string>

namespace gv {

struct MainPaintView {
  bool LegacyMarksShown = false;
  // The league caption's tool tip, which names the league folder; the caption, which the
  // database window shows too, is SharedScreen.LeagueCaption (league/SharedScreenState.h).
  std::string LeagueCaptionToolTip;
  bool HideRealStatsShown = false;
  bool AlternateRealityShown = false;
  bool MessageShown = false;
  bool PlayoffModule = false;
  std::string SeasonModeCaption = "Regular Season";        // "Playoffs" on red in a playoff module
  std::string PlayoffToggleCaption = "Switch To Playoffs";  // the season-mode toggle's caption
  bool PlayoffBracketsShown = false;
  // The league logo's data-tree path; empty when the rules name none or a name that is no
  // plain picture file name. A file that will not load hides the logos as well.
  std::string LeagueLogoFile;
  double ReportFontSize = 7;
  // The panel list's entry the paint drew, after the stored choice was checked.
  int PanelIndex = 0;
};

extern MainPaintView MainPaint;

// Step 4 of a paint: false while a game session or an internet game is on (the paint only
// lays out the window), or once when a window asked to keep the page (the mark is cleared).
bool MainPaintMayContinue();

// The previous season's records as the standings show them before the first result: each team
// in use's "TEAMMISC" record is read again and an implausible real-life record (wins, losses or
// ties above 99, points outside 0 to 1999, fewer than 3 games) is cleared in memory only.
void MainPaintCleanPreviousSeason();

// The league part of a paint before the panels: the phase, the previous season's records, the
// notice labels and menus, the game state cleared, the rules and schedule read again, the
// league caption and the page's font size for a window `windowWidth` twips wide.
void MainPaintPrepare(double windowWidth, const std::string& leagueFolder);

// Steps 19 to 21: false when the paint ends before the standings (an instant game or an
// internet client, or an empty team table before any result). Sets the menus of the season
// mode, orders the team table by its standings key and sets the statistics set the panels
// show (2 once any team in use has a result). The standings area ranks the league itself.
bool MainPaintMayDrawStandings();

// The panel list's entry to draw: the stored choice, or 0 ("Snapshot") when the list has no
// such entry; kept in MainPaint.PanelIndex.
int MainPaintChoosePanel();

// The section titles of a fixed panel get "--- " before and " ---" after their caption: labels
// in the heading colours with a caption of more than 4 characters whose number value is 0,
// unless the label before holds a number above 0. A team's page (list index above 6) is left
// as drawn.
void MainPaintDecorateSectionTitles(int listIndex);

// The league logo of the rules, as a data-tree path in the team-logo folder (see
// MainPaintView::LeagueLogoFile): MainPaintLeagueLogoFile, in league/SharedScreenState.h, as
// the database window shows the logo too.

}  // namespace gv
