/*
 * Runs the team reports window and builds its reports as lines of text. Choosing a team loads it
 * into slot 1, selects the statistics set and shows the current tab's report in the text grid. Two
 * tables tie tabs and custom report items to their guards, report kind and writer; screen, viewer,
 * custom report and website page all go through them. The writers take no team argument but read
 * the global league state, so team, slot and statistics set must be in place before one runs.
 * Looking at a tab writes no report file; viewing, printing or building a report does.
 */
#include "reports/TeamReports.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "league/TeamLoad.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/LeagueWebsite.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "stats/TeamStatTables.h"
#include "reports/WeekReports.h"
#include "stats/GameDone.h"
#include "platform/Journal.h"

namespace gv {

TeamReportsState TeamReportsWindow;
// Holds the report writers and the game score loaders, which the code below calls without testing
// them, so they must be set before a team is chosen.
TeamReportHooksState TeamReportHooks;

namespace teamreports {

namespace {

TeamReportsState& W() { return TeamReportsWindow; }

// `realGuard` and `gamesGuard` choose which guard lines can replace the report. The writer is a
// pointer to a member of the hooks, so the hook is looked up at the moment of the call and one set
// later still takes effect.
struct TabRow {
  const char* caption;
  bool realGuard;
  bool gamesGuard;
  const char* kind;
  TeamReportHooksState::Writer TeamReportHooksState::*writer;  // none for the "Players" tab
};

// A row's position is the tab number that ClickTab() receives and that constants such as RosterTab
// name, so the order here must match them. The captions of the tab strip are taken from the same
// rows.
const TabRow Tabs[TeamReportTabCount] = {
    {"Players", false, true, "TEAMREPORT", nullptr},
    {"Team", true, true, "TEAMREPORT", &TeamReportHooksState::PrintTeamStats},
    {"Roster", false, false, "ROSTER", &TeamReportHooksState::RosterPrint},
    {"Salaries", false, false, "SALARY", &TeamReportHooksState::SALARYREPORT},
    {"QB Analysis", true, true, "QBANALYSIS", &TeamReportHooksState::QBANALYSISREPORT},
    {"Rushing Analysis", true, true, "RUNANALYSIS", &TeamReportHooksState::RunAnalysisReport},
    {"Receiving Analysis", true, true, "RECANALYSIS", &TeamReportHooksState::RecANALYSISREPORT},
    {"Blocking", true, true, "BLOCKING", &TeamReportHooksState::BlockingReport},
    {"Penalties", true, true, "PENALTIES", &TeamReportHooksState::PenaltyReport},
    {"Offense Analysis", false, false, "OFFENSEANALYSIS", &TeamReportHooksState::OffenseAnalysisReport},
    {"Formation Analysis", false, false, "FORMATIONANALYSIS", &TeamReportHooksState::FormationAnalysisReport},
    {"Offensive Depth", false, false, "OFFENSEDEPTH", &TeamReportHooksState::OffenseDepthReport},
    {"Defensive Depth", false, false, "DEFENSEDEPTH", &TeamReportHooksState::DefenseDepthReport},
};

struct ItemRow {
  const char* control;
  const char* caption;
  bool realGuard;
  bool gamesGuard;
  const char* kind;  // nullptr: the kind is left as it is
  TeamReportHooksState::Writer TeamReportHooksState::*writer;  // none for "Player Stats"
};

// Item numbers count from 1, so item k is row k - 1. The order of the rows is also the order in
// which a custom report prints and in which the boxes are laid out. Team Stats shares its writer
// with the "Team" tab but sets another report kind.
const ItemRow Items[CustomReportItemCount] = {
    {"Check2", "Team Stats", true, true, "TEAMSTATS", &TeamReportHooksState::PrintTeamStats},
    {"Check1", "Player Stats", false, true, "TEAMREPORT", nullptr},
    {"Check4", "Roster", false, false, "ROSTER", &TeamReportHooksState::RosterPrint},
    {"SALARYCheck", "Salaries", false, false, "SALARY", &TeamReportHooksState::SALARYREPORT},
    {"QBANALYSIScheck", "QB Analysis", true, true, "QBANALYSIS", &TeamReportHooksState::QBANALYSISREPORT},
    {"RECANALYSISCheck", "Rec Analysis", true, true, "RECANALYSIS", &TeamReportHooksState::RecANALYSISREPORT},
    {"RUNANALYSISCheck", "Run Analysis", true, true, "RUNANALYSIS", &TeamReportHooksState::RunAnalysisReport},
    {"OffenseAnalysisCheck", "Offense Analysis", false, false, nullptr,
     &TeamReportHooksState::OffenseAnalysisReport},
    {"FormationAnalysisCheck", "Formation Analysis", false, false, nullptr,
     &TeamReportHooksState::FormationAnalysisReport},
    {"OffenseDepthCheck", "Offensive Depth", false, false, nullptr, &TeamReportHooksState::OffenseDepthReport},
    {"DefenseDepthCheck", "Defensive Depth", false, false, nullptr, &TeamReportHooksState::DefenseDepthReport},
};

bool HidingRealStats() { return LeagueRules.HideRealStats == 1; }

// Tabs whose reports show real-life figures: never written while those are hidden.
bool HiddenTab(int tab) {
  return HidingRealStats() &&
         (tab == RosterTab || tab == SalariesTab || tab == OffenseAnalysisTab || tab == FormationAnalysisTab);
}

// Derived from the saved option, not from League.CurrentStatSet, which other steps move; callers
// copy it there before they test guards or write.
int OptionStatSet() { return RealChosen() ? RealStatSet : ReplayStatSet; }

// The two parts are joined as they are; no separator is put between them.
std::string ReportPath() { return Folders.LeagueFolder + ReportFileName; }

// Guard lines, tested in order with the statistics set of the moment. True when one fired.
bool GuardFires(bool realGuard, bool gamesGuard, ReportText& out) {
  const LeagueState& L = League;
  // At most one guard line is added, and the games guard applies to the Replay set alone. With no
  // games played in Replay, "QB Analysis" gives the games line while "Roster", which has neither
  // guard, still prints.
  if (realGuard && L.CurrentStatSet == RealStatSet) {
    out.emplace_back(RealGuardLine);
    return true;
  }
  if (gamesGuard && L.CurrentStatSet == ReplayStatSet && L.SlotTeamGamesPlayed[L.CurrentTeamSlot] == 0) {
    out.emplace_back(GamesGuardLine);
    return true;
  }
  return false;
}

// The player statistics tables as the "Players" tab and the "Player Stats" item print them.
void PrintPlayerTables(ReportText& out) {
  League.CurrentStatSet = OptionStatSet();
  // Cleared before each run so that the tables don't start from the value an earlier run left in
  // this slot.
  TeamStats.TeamLongestReception[League.CurrentTeamSlot] = 0;
  PrintTeamStatTables(out);
}

// Writes the tab's report; true when its writer ran (no guard fired).
bool WriteTabReport(int tab, ReportText& out) {
  // Tested ahead of the guards, so a hidden tab gives this one text whatever set is selected. A
  // false result still leaves a line in `out` for the reader.
  if (HiddenTab(tab)) {
    out.emplace_back(HiddenStatsText);
    return false;
  }
  // The number is used as an index without a check; ClickTab() turns away numbers outside the
  // table before they reach TabIndex.
  const TabRow& row = Tabs[tab];
  if (GuardFires(row.realGuard, row.gamesGuard, out)) return false;
  // Set only after the guards have passed: a report replaced by a guard line leaves the earlier
  // kind in force.
  Report.ReportKind = row.kind;
  if (row.writer == nullptr)
    PrintPlayerTables(out);
  else
    (TeamReportHooks.*row.writer)(out);
  out.emplace_back();
  return true;
}

// Shows the report lines in the text grid from line `first` (from 0) on, one a row.
void FillTextGrid(int first) {
  GridData& g = W().TextGrid;
  const auto& lines = Report.ReportLines;
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.SetRows(static_cast<int>(lines.size()));
  g.Clear();
  for (std::size_t k = static_cast<std::size_t>(std::max(first, 0)), r = 0; k < lines.size(); ++k, ++r)
    g.SetText(static_cast<int>(r), 0, lines[k]);
}

// Writes the report file; a file that cannot be written is told with its path.
bool WriteReportTold(const ReportText& out) {
  // Must come before the write, so that the reason given in the message belongs to this attempt
  // and not to an earlier one.
  ForgetFailedWrite();
  if (WriteReportFile(out)) return true;
  ShowMessage("Unable to write " + ReportPath() + WhyNotWritten(), "Unable to write " + ReportPath(), MsgButtons::Ok);
  return false;
}

void TellNoTeam() { ShowMessage(NoTeamMessage, NoTeamMessage, MsgButtons::Ok); }

// Hands the report file to the viewer under the current kind.
void ShowInViewer() {
  GameDone.ReportScrollRedraw = 0;
  StatReportXXX();
}

// ---- Layout ----

struct Placement {
  const char* name;
  // Tells apart controls that share a name, as the team images do; 0 for those listed here.
  int index;
  double left, top, width, height;
};

// Controls of the window itself, in design twips.
constexpr Placement WindowDesign[] = {
    {"PlayoffModuleLabel", 0, 120, 120, 2900, 400},
    {"Label1", 0, 3200, 120, 14400, 720},
    {"TEAMLIST", 0, 120, 960, 2900, 3800},
    {"BOXSCORELIST", 0, 120, 4860, 2900, 3300},
    {"STATtab", 0, 3200, 960, 14400, 420},
    {"TextGrid", 0, 3200, 1440, 14400, 6960},
    {"Frame1", 0, 120, 8520, 2900, 1000},
    {"Frame3", 0, 120, 9640, 2900, 1000},
    {"Frame2", 0, 3200, 8520, 11000, 2120},
    {"ViewPrintCommand", 0, 14400, 8620, 3200, 700},
    {"Command1", 0, 14400, 9860, 3200, 700},
};

// Controls inside the frames, relative to their frame.
constexpr Placement FrameDesign[] = {
    {"Option1", 0, 150, 380, 1250, 450},
    {"Option2", 0, 1500, 380, 1250, 450},
    {"ViewOneOption", 0, 150, 380, 1300, 450},
    {"ViewAllOptions", 0, 1500, 380, 1300, 450},
    {"Command4", 0, 8250, 1480, 2600, 500},
};

// The list of views has a design size but no design position, because it is placed from the
// finished size of the picture.
constexpr double StatPictureListDesignWidth = 1800;
constexpr double StatPictureListDesignHeight = 1000;

void Place(FormControl& c, double left, double top, double width, double height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

}  // namespace

// ---- Tables ----

const std::vector<std::string>& TabCaptions() {
  // Built on the first call and kept, so the reference stays valid for as long as the program
  // runs.
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> v;
    for (const TabRow& r : Tabs) v.emplace_back(r.caption);
    return v;
  }();
  return captions;
}

const std::vector<std::string>& StatPictureEntries() {
  static const std::vector<std::string> entries = {"Offense", "Defense", "Special", "Injuries"};
  return entries;
}

const char* CustomItemCaption(int item) {
  // Numbers outside 1 to CustomReportItemCount give an empty text instead of reading past the
  // table.
  return item >= 1 && item <= CustomReportItemCount ? Items[item - 1].caption : "";
}

const char* CustomItemControl(int item) {
  return item >= 1 && item <= CustomReportItemCount ? Items[item - 1].control : "";
}

// ---- Loading and layout ----

void FitWindow() {
  TeamReportsState& w = W();
  // Three sources in turn: the stored aspect ratio, the measured screen, then the design's own
  // shape. The last one makes sure that no zero reaches the division below.
  double ratio = WindowLook.ScreenAspectRatio;
  if (ratio <= 0 && ScreenMetrics.HeightTwips > 0)
    ratio = static_cast<double>(ScreenMetrics.WidthTwips) / ScreenMetrics.HeightTwips;
  if (ratio <= 0) ratio = DesignWidth / DesignHeight;
  const double formRatio = DesignWidth / DesignHeight;
  // The window takes at most 95 percent of the screen's width, and less on a screen wider than the
  // form, so that its height still fits. A form ratio of 1.6 on a screen of 2.0 gives 1.6 / 2.0 *
  // 0.95 = 0.76 of the width.
  w.WindowWidth = ScreenMetrics.WidthTwips * std::min(0.95, formRatio / ratio * 0.95);
  // The height follows from the width by a fixed ratio, not from the design size, so the two
  // scales need not be equal.
  w.WindowHeight = w.WindowWidth / 1.63;
  w.LayoutScaleY = w.WindowHeight / DesignHeight;
  w.LayoutScaleX = w.WindowWidth / DesignWidth;
  WindowLook.LayoutScaleX = w.LayoutScaleX;
  WindowLook.LayoutScaleY = w.LayoutScaleY;
  const double sx = w.LayoutScaleX, sy = w.LayoutScaleY;
  w.FontPoints = 8.25 * sy;

  ControlModel& f = w.Form;
  for (const Placement& p : WindowDesign)
    Place(f.At(p.name, p.index), p.left * sx, p.top * sy, p.width * sx, p.height * sy);
  for (const Placement& p : FrameDesign)
    Place(f.At(p.name, p.index), p.left * sx, p.top * sy, p.width * sx, p.height * sy);
  // The custom report's boxes: four columns of three, in the order they are written.
  for (int item = 1; item <= CustomReportItemCount; ++item) {
    // Item 5 falls in column 1, row 1, both counted from 0: left 150 + 2700 = 2850 and top 380 +
    // 550 = 930 before scaling.
    const int col = (item - 1) / 3, row = (item - 1) % 3;
    Place(f.At(CustomItemControl(item)), (150 + 2700.0 * col) * sx, (380 + 550.0 * row) * sy, 2600 * sx, 450 * sy);
  }
  for (const char* name : {"Option1", "Option2", "ViewOneOption", "ViewAllOptions", "Command4"})
    f.At(name).FontSize = w.FontPoints;
  for (int item = 1; item <= CustomReportItemCount; ++item) f.At(CustomItemControl(item)).FontSize = w.FontPoints;

  // The game list stands 100 twips below the team list; both lists' fonts follow the width.
  FormControl& teams = f.At("TEAMLIST");
  FormControl& games = f.At("BOXSCORELIST");
  games.Left = teams.Left;
  // Replaces the top that the design table gave; the gap of 100 is not scaled.
  games.Top = teams.Top + teams.Height + 100;
  teams.FontSize = games.FontSize = 8.25 * sx;

  // The logos frame the header.
  const FormControl& label = f.At("Label1");
  // Sizes come from the header label as already scaled, so this has to follow the placement loops.
  // The margin of 40 on each side explains the 80 taken off the height.
  FormControl& logo0 = f.At("TeamImage", 0);
  logo0.Height = label.Height - 80;
  logo0.Width = 1.2 * logo0.Height;
  logo0.Left = label.Left + 40;
  logo0.Top = label.Top + 40;
  FormControl& logo1 = f.At("TeamImage", 1);
  logo1.Height = logo0.Height;
  logo1.Width = logo0.Width;
  logo1.Left = label.Left + label.Width - logo1.Width - 40;
  logo1.Top = logo0.Top;
  f.At("TeamImage", 2).Visible = false;

  // The text grid is as wide as the tab strip less 200 twips; the picture of the statistics
  // grids covers it, with its list of views in the top right corner.
  const FormControl& tab = f.At("STATtab");
  FormControl& text = f.At("TextGrid");
  text.Width = tab.Width - 200;
  text.FontSize = w.FontPoints;
  FormControl& picture = f.At("StatPicture");
  // Copies the text grid's bounds after its width was reduced; done earlier, the picture would
  // stick out over the grid.
  Place(picture, text.Left, text.Top, 0.995 * text.Width, 0.99 * text.Height);
  FormControl& list = f.At("StatPictureList");
  list.Width = StatPictureListDesignWidth * sx;
  list.Height = StatPictureListDesignHeight * sy;
  // Measured inside the picture, not the window: the list ends 1.5 percent of the picture's width
  // short of its right edge.
  list.Left = picture.Width - list.Width - 0.015 * picture.Width;
  list.Top = 0.01 * picture.Height;
  list.FontSize = w.FontPoints;
}

void Load() {
  TeamReportsState& w = W();
  // Activate() and WebsiteTeamReport() test this flag, so the setup runs once, whichever of them
  // comes first.
  w.Loaded = true;
  w.TabIndex = PlayersTab;
  w.TeamImage.clear();
  w.CustomEnabled.Fill(true);
  FitWindow();
  // Choosing the first view while loading builds no grid.
  w.StatViewInitializing = 1;
  ClickStatPictureList(0);
  w.StatViewInitializing = 0;
}

// ---- Activation ----

void Activate() {
  TeamReportsState& w = W();
  LeagueState& L = League;
  if (!w.Loaded) Load();

  // 1. Real statistics hidden: Replay in force and the real-life items out of reach.
  if (HidingRealStats()) {
    // When Real was the saved choice, this also saves the settings and redraws the current report.
    SelectOption(2);
    w.OptionsEnabled = false;
    for (int item : {RosterItem, FormationAnalysisItem, OffenseAnalysisItem}) {
      w.CustomChecked[item] = false;
      w.CustomEnabled[item] = false;
    }
    w.CustomEnabled[SalariesItem] = false;
  } else {
    w.OptionsEnabled = true;
    for (int item : {RosterItem, FormationAnalysisItem, OffenseAnalysisItem, SalariesItem})
      w.CustomEnabled[item] = true;
  }

  // 2. Back from the viewer: the same team, tab and report.
  if (w.ReturningFromViewer == 1) {
    // Cleared before anything else, so the next activation is a fresh start again.
    // ViewPrintCommand() sets it once its file has been written.
    w.ReturningFromViewer = 0;
    if (w.TeamListItems.empty()) return;
    L.CurrentTeamNumber = w.SaveTeamchoiceTeamReports;
    L.CurrentTeamSlot = 1;
    L.SlotTeamNumber[1] = static_cast<int16_t>(L.CurrentTeamNumber);
    // A saved number outside the valid range falls back to the first team of the list.
    if (L.CurrentTeamNumber < 1 || L.CurrentTeamNumber > MaxTeamNumber) ChooseTeam(0);
    return;
  }

  // 3. A fresh start.
  w.PlayoffLabelVisible = LeagueRules.PlayoffModule != 0;
  w.BoxScoreItems.clear();
  if (Game.WindowCallerContext != "TEAMREPORT") {
    // Opened for one team (the roster's): the list and the "View" frame are locked.
    w.TeamListEnabled = false;
    TeamReportHooks.LoadGameScores();
    TeamReportHooks.DisplayUnplayedGames();
    // With the frame locked on one team, BuildReportCommand() then runs for that team alone.
    SetViewAll(false);
    w.ViewFrameEnabled = false;
  } else {
    w.TeamListEnabled = true;
    w.ViewFrameEnabled = true;
  }

  // The team list, sorted by location name; equal names keep the order the exchange leaves.
  std::vector<std::pair<int, std::string>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!RTrim(L.TeamCityNames[t]).empty()) teams.emplace_back(t, L.TeamCityNames[t]);
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (teams[j].second < teams[i].second) std::swap(teams[i], teams[j]);
  w.TeamListItems.clear();
  // Marks that no team is chosen yet; the last step of the activation acts only while this is
  // below 0.
  w.TeamListIndex = -1;
  w.TeamListNumbers.Fill(0);
  for (std::size_t p = 0; p < teams.size(); ++p) {
    w.TeamListItems.push_back(Trim(teams[p].second));
    // Sorting breaks the link between position and team number, so this table keeps it. Positions
    // count from 0 and the table from 1: the first name's team is in TeamListNumbers[1].
    w.TeamListNumbers[static_cast<long>(p + 1)] = teams[p].first;
  }

  if (L.CurrentTeamNumber != 0) {
    TeamReportHooks.LoadGameScores();
    LOADTEAMDATA();
  }

  if (!w.TeamListItems.empty() && w.TeamListIndex < 0) {
    // ChooseTeam() loads the scores again for the team it picks, so what was listed so far is
    // dropped first.
    w.BoxScoreItems.clear();
    if (L.CurrentTeamNumber >= 1 && L.CurrentTeamNumber <= MaxTeamNumber) {
      for (std::size_t p = 0; p < w.TeamListItems.size(); ++p)
        if (w.TeamListNumbers[static_cast<long>(p + 1)] == L.CurrentTeamNumber) {
          ChooseTeam(static_cast<int>(p));
          break;
        }
    } else {
      ChooseTeam(0);
    }
  }
}

void ExitCommand() {
  // With no current team, the next fresh activation picks the first one of the list. The caller
  // context is emptied too, so whoever opens the window must set it again to get the team list
  // unlocked.
  League.CurrentTeamNumber = 0;
  Game.WindowCallerContext.clear();
}

// ---- The team ----

void ChooseTeam(int position) {
  TeamReportsState& w = W();
  LeagueState& L = League;
  // A position outside the list changes nothing, so ChooseTeam(0) does no harm while the list is
  // empty.
  if (position < 0 || position >= static_cast<int>(w.TeamListItems.size())) return;
  w.TeamListIndex = position;
  w.TeamImage.clear();
  // Empties every statistics set and slot before loading, so no figures of the former team remain
  // where the new one has none.
  for (auto& set : L.SlotTeamStatBlocks)
    for (auto& slot : set) slot.Fill(Stat2000Record{});
  const int team = w.TeamListNumbers[position + 1];
  L.CurrentTeamNumber = team;
  L.CurrentTeamSlot = 1;
  // LOADTEAMDATA() finds the team through its slot, so the slot's number has to be set before the
  // loading steps.
  L.SlotTeamNumber[1] = static_cast<int16_t>(team);
  LoadTeam();
  BuildTeamLineups();
  TeamReportHooks.LoadGameScores();
  TeamReportHooks.DisplayUnplayedGames();
  LOADTEAMDATA();
  // Comes after LoadTeam(), which leaves a different statistics set selected.
  L.CurrentStatSet = OptionStatSet();
  DisplayTeam2007();
}

std::string TeamHeaderCaption(const TeamRecord& team) {
  const std::string location = RTrim(team.LocationName);
  std::string caption = location;
  const std::string nickname = Trim(team.Nickname);
  // "Springfield", "Hawks", season 1985 and a record of 10-5-1 give "1985 Springfield Hawks
  // 10-5-1". The record is left out before the first game, and the ties when there are none.
  if (nickname != Trim(team.LocationName)) caption += " " + nickname;
  // A location that begins with a year already names its season.
  if (Val(location) == 0) caption = std::to_string(team.SeasonYear) + " " + caption;
  const int games = team.Wins + team.Losses + team.Ties;
  if (games > 0) {
    caption += " " + std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    if (team.Ties != 0) caption += "-" + std::to_string(team.Ties);
  }
  return caption;
}

std::string TeamLogoPath(const std::string& logoFile) {
  const std::string name = RTrim(logoFile);
  if (Trim(name).empty() || Folders.TeamLogoFolder.empty()) return {};
  // Only a bare file name of the logo folder: no folder, drive or parent step in it.
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return {};
  // The folder must end in its separator, since the file name cannot contain one. A missing file,
  // or a folder of that name, gives an empty path and so no logo.
  const std::string path = Folders.TeamLogoFolder + name;
  return FileExists(path) && !FolderExists(path) ? path : std::string();
}

void LOADTEAMDATA() {
  TeamReportsState& w = W();
  const LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  if (slot < 1 || slot > TeamSlotCount) return;
  w.HeaderCaption = TeamHeaderCaption(L.SlotTeam[slot]);
  const int team = L.SlotTeamNumber[slot];
  if (team >= 1 && team <= MaxTeamNumber) {
    const TeamMisc& misc = L.TeamMiscRecords[team];
    w.HeaderBackColor = misc.HomeBackColor;
    w.HeaderForeColor = misc.HomeTextColor;
    w.TeamImage = TeamLogoPath(misc.LogoImageFile);
  } else {
    // Only the logo is cleared here; the header keeps the colors it had.
    w.TeamImage.clear();
  }
}

// ---- Choices ----

bool RealChosen() { return ProgramSettings.TeamReportStatKind == 0; }

void ClickOption(int option) {
  ProgramSettings.TeamReportStatKind = option == 1 ? 0 : 1;
  SaveProgramSettings();
  DisplayTeam2007();
}

void SelectOption(int option) {
  const bool chosen = option == 1 ? ProgramSettings.TeamReportStatKind == 0 : ProgramSettings.TeamReportStatKind == 1;
  // Acts on a change only, because ClickOption() saves the settings and redraws the report each
  // time.
  if (!chosen) ClickOption(option);
}

void ClickTab(int tab) {
  TeamReportsState& w = W();
  if (tab < 0 || tab >= TeamReportTabCount) return;
  // The tab becomes current even when its report is hidden, so ViewPrintCommand() has to make the
  // hidden test again.
  w.TabIndex = tab;
  w.TextTopLine = 0;
  // Real-life reports stay unwritten while they are hidden: the shown report stays.
  if (HiddenTab(tab)) return;
  w.TextGrid.SetRows(0);
  DisplayTeam2007();
}

void ClickStatPictureList(int index) {
  TeamReportsWindow.StatPictureListIndex = index;
  TeamReportsDisplayStatsGrid();
}

void SetViewAll(bool all) {
  // The report window reads it: a report of every team shows no team logo or name.
  TeamReportsWindow.ViewAllOptions = all;
}

void SetCustomCheck(int item, bool ticked) {
  if (item >= 1 && item <= CustomReportItemCount) TeamReportsWindow.CustomChecked[item] = ticked;
}

void WheelStep(int direction) {
  TeamReportsState& w = W();
  if (direction == 0) return;
  // An empty grid would give -1 here, and the clamp below needs an upper bound of at least 0.
  w.TextLastRow = std::max(w.TextGrid.Rows() - 1, 0);
  if (direction > 0)
    w.TextTopLine = std::min(w.TextTopLine + 5, w.TextLastRow);
  else
    w.TextTopLine = std::clamp(w.TextTopLine - 5, 0, w.TextLastRow);
  // A step moves five lines and stops at the ends: with 12 rows the last line is 11, so from 10 a
  // step down goes to 11 and a step up from there to 6.
  FillTextGrid(w.TextTopLine);
}

// ---- Reports ----

void DisplayTeam2007() {
  TeamReportsState& w = W();
  LeagueState& L = League;
  // Changing the statistics option leads here as well, so this keeps WebsiteTeamReport() from
  // redrawing the window while pages are being built.
  if (Website.WebsiteBuilding == 1) return;
  L.CurrentStatSet = OptionStatSet();
  BuildStatCategoryLists();
  ReportText out;
  bool wrote = false;
  if (L.CurrentTeamNumber == 0) {
    out.emplace_back(NoTeamLine);
  } else {
    // The "Players" tab shows the statistics picture, the other tabs the text grid that lies
    // beneath it; one of the two is visible at a time.
    w.TextGridVisible = w.TabIndex != PlayersTab;
    w.StatPictureVisible = w.TabIndex == PlayersTab;
    w.TextGrid.SetRows(0);
    wrote = WriteTabReport(w.TabIndex, out);
  }
  // The grid shows the lines themselves: the report file is written only when the user asks
  // to view or print the report (View/Print), so a team looked at writes nothing.
  Report.ReportFilePath = ReportPath();
  // The statistics grid is built only if the tables were really written; after a guard line there
  // is nothing to show in it.
  if (w.TabIndex == PlayersTab && wrote) TeamReportsDisplayStatsGrid();
  // FillTextGrid() reads the stored report lines, so the new ones must be moved in first.
  Report.ReportLines = std::move(out);
  FillTextGrid(0);
}

bool ViewPrintCommand() {
  TeamReportsState& w = W();
  // Activate() brings this team back when the viewer closes.
  w.SaveTeamchoiceTeamReports = League.CurrentTeamNumber;
  if (w.SaveTeamchoiceTeamReports == 0) {
    TellNoTeam();
    return false;
  }
  if (HiddenTab(w.TabIndex)) {
    ShowMessage(HiddenStatsText, HiddenStatsText, MsgButtons::Ok);
    return false;
  }
  Report.ReportFilePath = ReportPath();
  ReportText out;
  // The result is not needed: if a guard fired, its line is the report and goes to the viewer like
  // one.
  WriteTabReport(w.TabIndex, out);
  if (!WriteReportTold(out)) return false;
  // Set before the viewer opens and only after a good write, so a failed write leaves the next
  // activation a fresh start.
  w.ReturningFromViewer = 1;
  ShowInViewer();
  return true;
}

void BuildReport(ReportText& out) {
  TeamReportsState& w = W();
  for (int item = 1; item <= CustomReportItemCount; ++item) {
    if (!w.CustomChecked[item]) continue;
    const ItemRow& row = Items[item - 1];
    // A guard that fires ends the whole report for this team, not just the item. In Replay without
    // games, ticking Team Stats and Roster gives the guard line alone.
    if (GuardFires(row.realGuard, row.gamesGuard, out)) return;
    // An item without a kind keeps the one set before it: Team Stats followed by Offense Analysis
    // stays "TEAMSTATS".
    if (row.kind != nullptr) Report.ReportKind = row.kind;
    if (row.writer == nullptr)
      PrintPlayerTables(out);
    else
      (TeamReportHooks.*row.writer)(out);
    out.emplace_back();
  }
}

bool BuildReportCommand() {
  TeamReportsState& w = W();
  LeagueState& L = League;
  if (L.CurrentTeamNumber == 0) {
    TellNoTeam();
    return false;
  }
  ReportText out;
  {
    // Lasts until the block closes, so the busy pointer is gone before a message or the viewer
    // appears.
    BusyPointerScope busy;
    Report.ReportFilePath = ReportPath();
    Report.ReportLines.clear();
    ReportWindow.Lines[1].Text.clear();
    // The guards test the chosen statistics; loading a team leaves another set selected.
    if (!w.ViewAllOptions) {
      L.CurrentStatSet = OptionStatSet();
      BuildReport(out);
    } else {
      w.SaveTeamchoiceTeamReports = L.CurrentTeamNumber;
      for (std::size_t p = 0; p < w.TeamListItems.size(); ++p) {
        const int team = w.TeamListNumbers[static_cast<long>(p + 1)];
        L.CurrentTeamNumber = team;
        TeamReportHooks.LoadGameScores();
        // Numbers without a team name get no section in the report.
        if (RTrim(L.TeamCityNames[team]).empty()) continue;
        L.CurrentTeamSlot = 1;
        L.SlotTeamNumber[1] = static_cast<int16_t>(team);
        LoadTeam();
        // Depth reports read the lineups: each team prints its own.
        BuildTeamLineups();
        // Chosen again for every team, since each LoadTeam() in this loop moves it.
        L.CurrentStatSet = OptionStatSet();
        BuildReport(out);
      }
      L.CurrentTeamNumber = w.SaveTeamchoiceTeamReports;
    }
  }
  if (!WriteReportTold(out)) return false;
  ShowInViewer();
  return true;
}

std::vector<std::string> WebsiteTeamReport(int team) {
  TeamReportsState& w = W();
  LeagueState& L = League;
  if (!w.Loaded) Load();
  // LoadTeam() is not called here: slot 1 must already hold this team's data and number when the
  // page is asked for.
  L.CurrentTeamNumber = team;
  L.CurrentTeamSlot = 1;
  BuildTeamLineups();
  TeamReportHooks.LoadGameScores();
  // Option and ticks belong to the user, so both are copied before SelectOption() and the ticks
  // below change them, and are put back once the report is built.
  const uint8_t userKind = ProgramSettings.TeamReportStatKind;
  const auto userChecks = w.CustomChecked;
  SelectOption(2);
  // These are added to the user's own ticks, which print on the page as well.
  w.CustomChecked[PlayerStatsItem] = true;
  w.CustomChecked[TeamStatsItem] = true;
  // The roster shows real-life figures: it stays off a page while they are hidden.
  if (!HidingRealStats()) w.CustomChecked[RosterItem] = true;
  ReportText out;
  BuildReport(out);
  w.CustomChecked = userChecks;
  // SelectOption() may have saved Replay to the settings; the user's choice is then saved back,
  // and nothing is written if it was Replay already.
  if (ProgramSettings.TeamReportStatKind != userKind) {
    ProgramSettings.TeamReportStatKind = userKind;
    SaveProgramSettings();
  }
  return out;
}

}  // namespace teamreports

}  // namespace gv
