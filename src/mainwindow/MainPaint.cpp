#include "mainwindow/MainPaint.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/SnapshotDrawing.h"
#include "mainwindow/SnapshotPanels.h"
#include "season/PlayoffFolder.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

MainPaintView MainPaint;

namespace {

bool InUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }
bool Yes(const std::string& flag) { return flag == "Y"; }

bool AnyResult() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamRecord& r = League.LeagueTeams[t];
    if (InUse(t) && r.Wins + r.Losses + r.Ties > 0) return true;
  }
  return false;
}

// The last component of a folder path, a final backslash ignored.
std::string LastFolderName(std::string folder) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const auto cut = folder.find_last_of('\\');
  return cut == std::string::npos ? folder : folder.substr(cut + 1);
}

void SetMenu(const char* name, bool enabled) { SharedScreen.MenuEnabled[name] = enabled; }

}  // namespace

bool MainPaintMayContinue() {
  // As the page's load: a posting is drawn on the internet host's page too, and over a window's
  // wish to keep the page as it was.
  const bool posted = SharedScreen.GamePostedSinceNews;
  if (Yes(Game.InternetClientActive) || Yes(Session.GameSessionActive)) return false;
  if (Yes(Game.InternetHostActive) && !posted) return false;
  if (SharedScreen.SkipNewsRebuild && !posted) {
    SharedScreen.SkipNewsRebuild = false;
    return false;
  }
  SharedScreen.SkipNewsRebuild = false;
  SharedScreen.GamePostedSinceNews = false;
  return true;
}

void MainPaintCleanPreviousSeason() {
  RecordFile misc(Folders.LeagueFolder + TeamMiscFileName, TeamMisc::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    TeamMisc& m = League.TeamMiscRecords[t];
    misc.ReadRecord(t, m);
    const bool implausible = m.RealWins > 99 || m.RealLosses > 99 || m.RealTies > 99 || m.RealSeasonFigureA < 0 ||
                             m.RealSeasonFigureA > 1999 || m.RealSeasonFigureB < 0 || m.RealSeasonFigureB > 1999 ||
                             m.RealWins + m.RealLosses + m.RealTies < 3;
    if (!implausible) continue;
    // Shown as no record; the file keeps what it holds.
    m.RealWins = m.RealLosses = m.RealTies = 0;
    m.RealSeasonFigureA = m.RealSeasonFigureB = 0;
  }
}

void MainPaintPrepare(double windowWidth, const std::string& leagueFolder) {
  MainPaintView& v = MainPaint;
  MainScreenState& m = MainScreen;
  v.LegacyMarksShown = LeagueRules.LegacySeason >= 1;
  m.StandingsPhase = AnyResult() ? 2 : 1;
  if (m.StandingsPhase == 1) MainPaintCleanPreviousSeason();

  v.PlayoffModule = LeagueRules.PlayoffModule == 1;
  v.HideRealStatsShown = LeagueRules.HideRealStats != 0;
  SetMenu("PlyoffPictureMenu", !v.PlayoffModule);
  SetMenu("PlayoffPictureMenu", Trim(LeagueRules.LeagueType) != "C");
  v.PlayoffBracketsShown = v.PlayoffModule;

  // No game is in progress on the main page.
  Game.GameAbandoned = 0;
  Game.BlowoutFlag = "N";
  Game.CrunchTime = 0;
  Lineup.SnapSubstitutionActive = 0;
  Session.GameSessionActive = "N";
  League.OffenseLineups = decltype(League.OffenseLineups){};
  League.DefenseLineups = decltype(League.DefenseLineups){};
  League.DepthCharts = decltype(League.DepthCharts){};
  League.DefenseDepthCharts = decltype(League.DefenseDepthCharts){};

  // A league whose opening refused a damaged file is not read: its rules and its schedule
  // would be taken from it and written back into it.
  const bool refused = !LeagueOpenRefusedFile().empty();
  if (!refused) LoadLeagueRules();
  std::string& logos = Folders.TeamLogoFolder;
  while (EndsWith(logos, "\\\\")) logos.pop_back();
  if (!EndsWith(logos, "\\")) logos += "\\";
  if (!refused) LoadSchedule();
  m.LabelOverlap = 7;

  // The league caption. An empty name shows the folder's name; the rules file is left as it is.
  // Without a league the caption says so, where the league's name would stand.
  const std::string folderName = LastFolderName(leagueFolder);
  v.LeagueCaptionToolTip = "  " + folderName + "  ";
  const std::string name = Trim(LeagueRules.LeagueName);
  if (Trim(leagueFolder).empty())
    SharedScreen.LeagueCaption = std::string("  ") + NoLeagueOpenCaption + "  ";
  else
    SharedScreen.LeagueCaption = name.empty() ? " " + folderName + " " : "  " + name + "  ";

  v.ReportFontSize = std::max(7.0, ProgramSettings.OpeningFont * windowWidth / 11433.0 / 2.0);
  v.MessageShown = Yes(Game.InternetClientActive) || Yes(Game.InternetHostActive);

  v.SeasonModeCaption = SeasonModeCaption();
  v.PlayoffToggleCaption = v.PlayoffModule ? "Switch To Regular Season" : "Switch To Playoffs";
  SetMenu("GAMEBOARDANAL", LeagueRules.AlternateReality != 1 && LeagueRules.HideRealStats != 1);
  v.AlternateRealityShown = LeagueRules.AlternateReality != 0;
  v.LeagueLogoFile = MainPaintLeagueLogoFile();
}

bool MainPaintMayDrawStandings() {
  if (Yes(Game.InstantGame) || Yes(Game.InternetClientActive)) return false;
  const bool playoffs = LeagueRules.PlayoffModule == 1;
  for (const char* menu : {"ScheduledPlayoffGamesChartMenu", "UnscheduledPlayoffGamesMenu", "ScheduledPlayoffGamesMenu"})
    SetMenu(menu, playoffs);
  SetMenu("League", !playoffs);
  SetMenu("AUTOPLAYGAME", !playoffs);
  SetMenu("CreatePlayoffFolderMenu", LeagueRules.PlayoffFolderExists != 1 && LeagueRules.PlayoffModule != 1);
  GridData& grid = SharedScreen.TeamGrid;
  if (grid.Cols() < 5 && MainScreen.StandingsPhase == 1) return false;
  SnapshotSortGrid(grid, 5, true);
  League.CurrentStatSet = AnyResult() ? 2 : 1;
  return true;
}

int MainPaintChoosePanel() {
  const int last = static_cast<int>(MainScreen.LeaderPictureItems.size()) - 1;
  int index = ProgramSettings.MainWindowLeaderPicture;
  if (index > last) index = 0;
  ProgramSettings.MainWindowLeaderPicture = static_cast<uint8_t>(index);
  MainPaint.PanelIndex = index;
  return index;
}

void MainPaintDecorateSectionTitles(int listIndex) {
  SnapshotPanelModel& p = SnapshotPanel;
  const int count = std::min(MainScreen.LeaderLabelCount, SnapshotLabelPool);
  MainScreen.LeaderLabelCount = count;
  if (listIndex > 6) return;
  // Judged on the captions as drawn: a decorated title does not change its neighbour's test.
  std::vector<double> values(static_cast<std::size_t>(count) + 1, 0);
  for (int i = 1; i <= count; ++i) values[static_cast<std::size_t>(i)] = Val(p.Labels[static_cast<std::size_t>(i)].Caption);
  for (int i = 1; i <= count; ++i) {
    SnapshotLabel& l = p.Labels[static_cast<std::size_t>(i)];
    const bool heading = l.BackColor == SnapshotBlack && l.ForeColor == SnapshotWhite;
    if (!heading || values[static_cast<std::size_t>(i)] != 0 || Trim(l.Caption).size() <= 4) continue;
    if (i > 1 && values[static_cast<std::size_t>(i - 1)] > 0) continue;
    l.Caption = "--- " + l.Caption + " ---";
  }
}

}  // namespace gv
