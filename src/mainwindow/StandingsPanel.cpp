/*
 * Paints the standings panel as a pool of labels, answers clicks on them, and writes the standings
 * as a text report. StandingsPaint clears the pool, loads the playoffs or ranks the teams, and
 * then draws playoff games or division tables, as LeagueRules.PlayoffModule says. A label takes
 * the next slot of MainScreen.StandingsArea and is usually placed from the one before it, so
 * drawing order decides the layout; the link stored under its index tells StandingsSlabClick what
 * to open. BuildMainMenuStandings goes its own way: it loads the league, writes the report file
 * and reads it back as lines.
 */
#include "mainwindow/StandingsPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "season/BoxFileReport.h"
#include "season/Standings.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0;
constexpr int LabelOverlap = 7;
constexpr int HighlightColorLimit = 333333333;
constexpr int MostRowsPerDivision = 20;
constexpr int MostDivisionsDrawn = 8;

StandingsPanelState& Area() { return MainScreen.StandingsArea; }

int Whole(double x) { return static_cast<int>(x); }  // fraction dropped
int Rounded(double x) { return static_cast<int>(std::lround(x)); }

bool KnownTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

// A size outside 6 to 14 falls back to 8. Label and row heights are 29 times this, so 8 gives 232,
// and a setting of 0 would otherwise flatten the panel.
int LabelFont() {
  const int f = ProgramSettings.ReportFontSize;
  return f >= 6 && f <= 14 ? f : 8;
}

// The next label of the pool, placed and shown later.
PanelLabel& NextLabel() {
  // The count goes up first, so labels start at slot 1 and the count is also the index of the
  // newest label. Font and height come from StandingsResetPool, which has to run before any
  // drawing.
  StandingsPanelState& a = Area();
  ++a.StandingsLabelCount;
  return a.Slab[a.StandingsLabelCount];
}
void Link(int label, int kind, int target) {
  Area().StandingsLinkKind[label] = kind;
  Area().StandingsLinkTarget[label] = target;
}

// Division shown at display position p: 1, 2, 3, 7, 4, 5, 6, 8, 9 ... 18.
int DivisionAtPosition(int p) {
  switch (p) {
    case 4: return 7;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    default: return p;
  }
}

std::string Fixed(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, ' ');
  return s;
}

// Lists played games under a title but does not show the labels; PlayoffListPending leaves that to
// StandingsShowPlayoffList.
void DrawPlayoffGames(int W) {
  StandingsPanelState& a = Area();
  PanelLabel& title = NextLabel();
  title.Caption = "  Playoffs";
  title.BackColor = Black;
  title.ForeColor = White;
  title.Width = Whole(0.49 * W - title.Left + 10);
  title.Left = 100;
  title.Top = 100;
  const int saved = Playoffs.CurrentPlayoffIndex;
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    const PlayoffBracket& b = Playoffs.PlayoffBrackets[k];
    for (int g = 1; g <= PlayoffGames; ++g) {
      const int v = b.VisitingTeams[g], h = b.HomeTeams[g];
      // A game needs two teams and a score to be listed: 0 to 0 counts as not played.
      if (v == 0 || h == 0 || (b.VisitorScores[g] == 0 && b.HomeScores[g] == 0)) continue;
      const PanelLabel before = a.Slab[a.StandingsLabelCount];
      PanelLabel& l = NextLabel();
      l.BackColor = White;
      l.ForeColor = Black;
      l.Width = a.Slab[1].Width;
      l.Left = a.Slab[1].Left;
      // Rows are 1.2 heights apart, and the first game, which is label 2, gets half a height more:
      // at height 232 it lands at 100 + 278.4 + 116, cut to 494.
      l.Top = Whole(before.Top + 1.2 * l.Height + (a.StandingsLabelCount == 2 ? 0.5 * l.Height : 0));
      l.Caption = TeamCityName(v) + " " + std::to_string(b.VisitorScores[g]) + "  " + TeamCityName(h) + " " +
                  std::to_string(b.HomeScores[g]) + " ";
      Link(a.StandingsLabelCount, StandingsLinkPlayoffGame, b.ResultNumbers[g]);
    }
  }
  Playoffs.CurrentPlayoffIndex = saved;
  a.PlayoffListPending = true;
}

// One label of a row or header, right of the label before it.
PanelLabel& NextCell(const std::string& caption, int width, bool rightAligned) {
  // Copied before NextLabel moves the count on, so it is the left neighbour; cells of a row
  // therefore have to be made from left to right, straight after the name.
  const PanelLabel before = Area().Slab[Area().StandingsLabelCount];
  PanelLabel& l = NextLabel();
  l.Caption = caption;
  l.Width = width;
  l.Left = before.Right() - LabelOverlap;
  l.Top = before.Top;
  l.RightAligned = rightAligned;
  return l;
}

// Fills the left column and then the right one, starting at the scroll position. When a division
// no longer fits on the right the drawing ends, and the scroll bar is offered for the rest.
void DrawDivisions(int W, int H) {
  StandingsPanelState& a = Area();
  const MainScreenState& m = MainScreen;
  const int nameWidth = Whole(0.24 * W), narrow = Whole(0.04 * W), wide = Whole(0.06 * W);
  int L = Rounded(0.015 * W);
  int T = Rounded(0.017 * W);
  int U = 0;
  for (int d = 1; d <= StandingsDivisionCount; ++d) U += m.DivisionUsed[d] != 0 && m.DivisionTeamCount[d] > 0 ? 1 : 0;
  int D = 0;
  std::array<bool, StandingsDivisionCount + 1> drawn{};
  const int rowHeight = 29 * LabelFont();
  const int first = std::max<int>(1, LeagueRules.StandingsScrollChoice);
  // Answers 0 outside the table, which the test on d + 1 below needs when d is the last division.
  auto teamsOf = [&](int d) { return d >= 1 && d <= StandingsDivisionCount ? m.DivisionTeamCount[d] : 0; };
  for (int p = first; p <= StandingsDivisionCount && D < MostDivisionsDrawn; ++p) {
    const int d = DivisionAtPosition(p);
    if (drawn[static_cast<std::size_t>(d)] || m.DivisionUsed[d] == 0 || teamsOf(d) == 0) continue;
    drawn[static_cast<std::size_t>(d)] = true;
    ++D;
    T = Whole(0.017 * W);
    if (L == 0) L = Whole(0.013 * W);
    if (a.StandingsLabelCount >= 1) {
      const PanelLabel& before = a.Slab[a.StandingsLabelCount];
      T = before.Top + before.Height + 332;
    }
    // The right column starts when this division, or the one numbered next, would pass 72% of the
    // height, or at a fixed count that halves the tables: the 2nd of 2, 3rd of 4, 4th of 6, 5th of
    // 8. With font 8 a division of four teams needs 5 * 232 = 1160, so at height 10000 its top may
    // be at most 6040.
    const bool newColumn = T + (teamsOf(d) + 1) * rowHeight > 0.72 * H ||
                           T + (teamsOf(d + 1) + 1) * rowHeight > 0.72 * H || (U == 2 && D == 2) ||
                           (U == 4 && D == 3) || (U == 6 && D == 4) || (U == 5 && d == 4 && D == 3) ||
                           (U == 8 && D == 5);
    if (newColumn) {
      // A left edge beyond 999 means the right column is already in use. The division just counted
      // is taken back, so that D stays below U and the scroll bar appears.
      if (L > 999) {
        --D;
        break;
      }
      T = Whole(0.017 * W);
      L = Whole(0.51 * W);
    }
    // The header row.
    PanelLabel& head = NextLabel();
    head.Caption = "          " + LeagueTables.DivisionNames[d];
    head.Left = L;
    head.Top = T;
    head.Width = nameWidth;
    const int headIndex = a.StandingsLabelCount;
    NextCell("  W ", narrow, true);
    NextCell("  L ", narrow, true);
    NextCell("  T ", narrow, true);
    NextCell("  Pts ", wide, true);
    NextCell("  Opp  ", wide, true);
    for (int i = headIndex; i <= a.StandingsLabelCount; ++i) {
      a.Slab[i].BackColor = Black;
      a.Slab[i].ForeColor = White;
      a.Slab[i].Bold = true;
    }
    PanelBox& border = a.StandingsBorder[std::min(d, StandingsFrames)];
    border.Left = L;
    border.Top = T;
    a.DivisionLeaderTeam = 0;

    int rows = 0;
    for (int place = 1; place <= std::min(teamsOf(d), MostDivisionTeams) && rows < MostRowsPerDivision; ++place) {
      const int team = Standings.DivisionStandings[place][d];
      // An empty place or a team that belongs to another division is passed over without moving
      // the row count, so the extra gap under the header still goes to the first team shown.
      if (!KnownTeam(team) || LeagueTables.TeamDivision[team] != d) continue;
      ++rows;
      const TeamRecord& r = League.LeagueTeams[team];
      const PanelLabel before = a.Slab[a.StandingsLabelCount];
      PanelLabel& name = NextLabel();
      const int nameIndex = a.StandingsLabelCount;
      const std::string shown = ProgramSettings.StandingsTeamNameStyle == 1 ? r.Nickname : r.LocationName;
      name.Caption = "          " + shown.substr(0, std::min<std::size_t>(15, shown.size()));
      name.Width = nameWidth;
      name.Left = L;
      name.Top = Whole(before.Bottom() - LabelOverlap + (rows == 1 ? 0.1 * name.Height : 0));
      const TeamMisc& real = League.TeamMiscRecords[team];
      // In this phase the figures come from the team's Real fields, while the leader and highlight
      // tests below go on using the current record.
      const bool lastSeason = m.StandingsPhase == 1;
      auto figure = [](long n, const char* after) { return std::to_string(n) + after; };
      NextCell(figure(lastSeason ? real.RealWins : r.Wins, " "), narrow, true);
      NextCell(figure(lastSeason ? real.RealLosses : r.Losses, " "), narrow, true);
      NextCell(figure(lastSeason ? real.RealTies : r.Ties, " "), narrow, true);
      NextCell(figure(lastSeason ? real.RealSeasonFigureA : r.PointsFor, " "), wide, true);
      NextCell(figure(lastSeason ? real.RealSeasonFigureB : r.PointsAgainst, lastSeason ? " " : "  "), wide, true);
      for (int i = nameIndex; i <= a.StandingsLabelCount; ++i) Link(i, StandingsLinkTeam, team);
      // The first ranked team with a win or tie becomes leader; a division where nobody has either
      // gets none. The call stores the team, which stops later rows from claiming it, and must
      // come before the highlight test that reads it.
      if (a.DivisionLeaderTeam == 0 && r.Wins + r.Ties > 0) DisplayDivisionLeaderImage(team, d, nameIndex);
      const PanelLabel& last = a.Slab[a.StandingsLabelCount];
      border.Width = last.Right() - border.Left;
      border.Height = last.Bottom() - border.Top;
      border.Visible = true;
      const TeamMisc& colors = m.TeamMiscCache[team];
      const bool favourite = LeagueRules.FavoriteTeams[team] != 0;
      const bool leader = ProgramSettings.HighlightDivisionLeaders == 1 && a.DivisionLeaderTeam == team &&
                          r.Wins + r.Losses + r.Ties > 0;
      if ((favourite || LeagueRules.HighlightAllTeams == 1 || leader) && colors.HomeBackColor < HighlightColorLimit) {
        for (int i = nameIndex; i <= a.StandingsLabelCount; ++i) {
          a.Slab[i].BackColor = colors.HomeBackColor;
          a.Slab[i].ForeColor = colors.HomeTextColor;
          a.Slab[i].Bold = true;
        }
      }
    }
  }
  for (int i = 1; i <= a.StandingsLabelCount; ++i) a.Slab[i].Visible = true;
  a.Scroll.Visible = false;
  a.Scroll.Width = a.ScrollWidth;
  a.Scroll.Height = a.ScrollHeight;
  a.Scroll.Left = Whole(0.5 * W - a.ScrollWidth / 2.0);
  a.Scroll.Top = Whole(H - 1.5 * a.ScrollHeight);
  // This also holds after scrolling down, when earlier divisions are left out, so the bar stays
  // for the way back. Its values 0 to U - 1 fit StandingsScrollChange, which adds 1.
  if (D < U) {
    a.ScrollMax = U - 1;
    a.Scroll.Visible = true;
  }
}

std::string LogoFolderPath(const std::string& file) {
  std::string folder = Folders.TeamLogoFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + file;
}

}  // namespace

// Puts labels, links, frames and images back to their defaults, so that nothing from a longer
// earlier drawing stays clickable. The height must agree with rowHeight in DrawDivisions.
void StandingsResetPool() {
  StandingsPanelState& a = Area();
  const int font = LabelFont();
  for (int i = 1; i <= StandingsLabelPool; ++i) {
    PanelLabel& l = a.Slab[i];
    l = PanelLabel{};
    l.FontSize = font;
    l.Height = 29 * font;
  }
  a.StandingsLinkKind.Fill(0);
  a.StandingsLinkTarget.Fill(0);
  for (int d = 1; d <= StandingsFrames; ++d) a.StandingsBorder[d] = PanelBox{};
  for (int d = 1; d <= StandingsLogos; ++d) a.DivisionLeaderImage[d] = PanelImage{};
  a.StandingsLabelCount = 0;
  a.PlayoffListPending = false;
}

// The ending is matched regardless of case and a forward slash is refused; the length test lets
// "AB.JPG" pass but not "A.JPG".
bool StandingsLogoNameUsable(const std::string& name) {
  const std::string upper = UCase(name);
  auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return upper.size() >= t.size() && upper.compare(upper.size() - t.size(), t.size(), t) == 0;
  };
  const bool picture = endsWith(".JPG") || endsWith(".BMP") || endsWith(".GIF") || endsWith(".WMF") || endsWith(".JPEG");
  return picture && name.find('/') == std::string::npos && name.size() >= 6;
}

// Stores the leader before any test can return, so a team without a usable picture can still be
// highlighted. The image is a square of 1.5 label heights, 348 at height 232, standing on the
// row's top edge, and stays hidden until its file is found.
void DisplayDivisionLeaderImage(int team, int division, int rowLabel) {
  StandingsPanelState& a = Area();
  a.DivisionLeaderTeam = team;
  if (division < 1 || division > StandingsLogos || rowLabel < 1 || rowLabel > StandingsLabelPool) return;
  PanelImage& image = a.DivisionLeaderImage[division];
  const PanelLabel& row = a.Slab[rowLabel];
  const int side = Whole(1.5 * a.Slab[1].Height);
  image.Width = image.Height = side;
  image.Left = row.Left;
  image.Top = row.Top - side;
  image.Visible = false;
  image.File.clear();
  const std::string name = KnownTeam(team) ? Trim(MainScreen.TeamMiscCache[team].LogoImageFile) : std::string();
  if (!StandingsLogoNameUsable(name)) return;
  // The size probe reads only: a missing file is not created.
  const std::string path = LogoFolderPath(name);
  if (!FileExists(path) || FileLength(path) < 50) return;
  const auto host = MapPath(path);
  if (!host) return;
  image.File = host->string();
  image.Visible = true;
}

void StandingsDraw() {
  const StandingsPanelState& a = Area();
  if (LeagueRules.PlayoffModule == 1) DrawPlayoffGames(a.AreaWidth);
  else DrawDivisions(a.AreaWidth, a.AreaHeight);
}

void StandingsShowPlayoffList() {
  StandingsPanelState& a = Area();
  if (!a.PlayoffListPending) return;
  for (int i = 1; i <= a.StandingsLabelCount; ++i) a.Slab[i].Visible = true;
  a.PlayoffListPending = false;
}

// The order matters: the drawing reads the ranking or the brackets, and the playoff labels are
// shown only after the games grids are filled.
void StandingsPaint() {
  StandingsResetPool();
  if (LeagueRules.PlayoffModule == 1) LoadPlayoffs();
  else RankTeamsWithTiebreakers();
  StandingsDraw();
  GamesGridsFill();
  StandingsShowPlayoffList();
}

// ---- Clicks ----

void StandingsSlabClick(int index) {
  // A click would replace the team in slot 1, so it is ignored while a game session is active.
  if (Session.GameSessionActive == "Y") return;
  if (index < 1 || index > StandingsLabelPool) return;
  Session.DatabaseDataLoaded = 0;
  const int kind = Area().StandingsLinkKind[index];
  const int target = Area().StandingsLinkTarget[index];
  if (kind == StandingsLinkTeam && KnownTeam(target)) {
    Game.WindowCallerContext = "ROSTER";
    Game.ResumedGame = "N";
    // LoadTeamToShow takes no arguments, so team, slot and slot table have to be set before it,
    // and the window opens after the load.
    League.CurrentTeamNumber = target;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(target);
    LoadTeamToShow();
    OpenWindowByName("ROSTERFORM");
  } else if (kind == StandingsLinkPlayoffGame && target > 0) {
    Schedule.ScheduleGameIndex = target;
    const std::string name = "BOX" + std::to_string(target) + ".box";
    Game.GameFileName = name;
    // The teams the box file names are loaded again into slots 1 and 2.
    BoxFileReportShow(Folders.LeagueFolder + name, 2005, 0, 0);
  }
}

// The bar counts from 0 and the stored choice from 1, held within a byte: value 3 stores 4, and
// the next drawing starts at display position 4, which is division 7.
void StandingsScrollChange(int value) {
  Area().ScrollValue = value;
  LeagueRules.StandingsScrollChoice = static_cast<uint8_t>(std::clamp(value + 1, 0, 255));
  (void)SaveLeagueRules();  // a scroll position: the next rules save writes it too
  MainWindowHooks.PaintNews();
}

void StandingsTeamLabelClick(int listIndex) {
  if (Session.GameSessionActive == "Y") return;
  Game.ResumedGame = "N";
  // List index 7 is the first team, giving entry 1 and teams[0]; smaller indexes are refused
  // below.
  const int entry = listIndex - 6;
  const std::vector<int>& teams = MainScreen.TeamsByCityName;
  if (entry < 1 || entry > static_cast<int>(teams.size())) return;
  const int team = teams[static_cast<std::size_t>(entry - 1)];
  League.CurrentTeamNumber = team;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  LoadTeamToShow();
  OpenWindowByName("ROSTERFORM");
}

// ---- The standings as text ----

namespace {

// The division of a team number in the text form's fixed blocks.
int TextDivision(int team) {
  // Blocks of eight up to 48, then of twelve: 60 is in 7, 61 to 72 are in 8, and 73 starts 9. The
  // drawn panel goes by LeagueTables.TeamDivision instead.
  if (team <= 8) return 1;
  if (team <= 16) return 4;
  if (team <= 24) return 2;
  if (team <= 32) return 5;
  if (team <= 40) return 3;
  if (team <= 48) return 6;
  if (team <= 60) return 7;
  return 8 + (team - 61) / 12;
}

std::string RightIn(long n, std::size_t width) {
  std::string s = std::to_string(n);
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Reads the report file back into the text form; false when it cannot be read.
bool ReadBackLines() {
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  if (!bytes) return false;
  std::string line;
  for (char c : *bytes) {
    if (c == '\r') continue;
    if (c == '\n') {
      Area().StandingsLines.push_back(line.substr(0, std::min<std::size_t>(100, line.size())));
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) Area().StandingsLines.push_back(line.substr(0, 100));
  return true;
}

void Failed(const std::string& what) {
  ShowMessage("The standings could not be written: " + what, "Standings");
}

// The box file and team lists run beside the lines, with entry 0 for the title and one entry for a
// dashed line or a game; "<No Games Played>" has none.
void PlayoffGamesText() {
  StandingsPanelState& a = Area();
  a.PanelGameBoxFiles.assign(1, std::string());
  a.PanelGameTeams.assign(1, {0, 0});
  const std::vector<ScoreRecord> scores = ReadLeagueScores(0.9);
  std::vector<std::string> lines = {"Playoffs"};
  if (scores.empty()) lines.emplace_back("<No Games Played>");
  std::array<bool, MaxTeamNumber + 1> listed{};
  auto index = [](int t) { return static_cast<std::size_t>(std::clamp(t, 0, MaxTeamNumber)); };
  for (std::size_t k = 0; k + 1 < scores.size(); k += 2) {
    const ScoreRecord& one = scores[k];
    const ScoreRecord& two = scores[k + 1];
    // A team seen again starts a new group: after A-B and C-D, a game A-C gets a dashed line above
    // it, and the memory of listed teams is cleared.
    if (listed[index(one.TeamNumber)] || listed[index(two.TeamNumber)]) {
      lines.push_back(std::string(36, '-'));
      a.PanelGameBoxFiles.emplace_back();
      a.PanelGameTeams.push_back({0, 0});
      listed.fill(false);
    }
    listed[index(one.TeamNumber)] = listed[index(two.TeamNumber)] = true;
    lines.push_back(TeamCityName(one.TeamNumber) + " " + std::to_string(one.Points) + " " +
                    TeamCityName(two.TeamNumber) + " " + std::to_string(two.Points));
    a.PanelGameBoxFiles.push_back(Fixed("BOX" + std::to_string(one.BoxNumber) + ".BOX", 16));
    a.PanelGameTeams.push_back({one.TeamNumber, two.TeamNumber});
  }
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(lines) || !ReadBackLines()) Failed(Report.ReportFilePath);
}

void DivisionsText() {
  StandingsPanelState& a = Area();
  a.StandingsLineTeams.assign(1, 0);
  // -99 marks a number with no city name; the keys computed below do not go under 0, so the exact
  // comparison later cannot drop a named team.
  std::vector<double> key(MaxTeamNumber + 1, -99);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    const TeamRecord& r = League.LeagueTeams[t];
    const bool old = LeagueRules.RulesYear <= 1971;
    const int games = r.Wins + r.Losses + (old ? 0 : r.Ties);
    // Wins are added to the winning percentage to separate equal ones: 6-2 gives 756 and 3-1 gives
    // 753. Ties are left out up to 1971 and count as half a win later, so 10-4-2 gives 724.3 or
    // 697.5. With no games, 0.001 ranks just above a winless and tieless team's 0.
    key[static_cast<std::size_t>(t)] =
        games == 0 ? 0.001 : r.Wins + 1000.0 * (old ? r.Wins : r.Wins + r.Ties / 2.0) / games;
  }
  std::vector<int> order;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // The insertion passes equal keys, so teams level on the key stay in team number order.
    auto at = order.begin();
    while (at != order.end() && key[static_cast<std::size_t>(*at)] >= key[static_cast<std::size_t>(t)]) ++at;
    order.insert(at, t);
  }
  LoadSchedule();
  // A team's best reach: its own wins and half ties plus its games still to play.
  auto reach = [](int t) {
    // Needs the schedule loaded just above. A 5-3-1 team with four games of status "U" or "N"
    // reaches 9.5.
    const TeamRecord& r = League.LeagueTeams[t];
    double best = r.Wins + r.Ties / 2.0;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if ((g.Status == "U" || g.Status == "N") && (g.HomeTeam == t || g.VisitorTeam == t)) best += 1;
    }
    return best;
  };
  std::vector<std::string> lines;
  for (int p = 1; p <= StandingsDivisionCount; ++p) {
    const int d = DivisionAtPosition(p);
    std::vector<int> teams;
    for (int t : order)
      if (key[static_cast<std::size_t>(t)] != -99 && TextDivision(t) == d) teams.push_back(t);
    if (teams.empty()) continue;
    std::string head = Fixed(LeagueTables.DivisionNames[d], 16) + "  ";
    head.resize(19, ' ');
    lines.push_back(head + " W  L  T Pts Opp");
    // Entry 0 is a filler, so line n, counted from 1, has its team at entry n, and a header holds
    // 0.
    a.StandingsLineTeams.push_back(0);
    for (std::size_t i = 0; i < teams.size(); ++i) {
      const int t = teams[i];
      const TeamRecord& r = League.LeagueTeams[t];
      std::string mark = "  ";
      if (i == 0) {
        const double lead = r.Wins + r.Ties / 2.0;
        // Clinched when no rival's best reach gets to the leader's present total; an equal reach
        // prevents it. A lead of 11.5 holds against 8 wins with three games left (11) but not with
        // four (12). A division of one team is marked at once.
        bool clinched = true;
        for (std::size_t j = 1; j < teams.size(); ++j) clinched = clinched && reach(teams[j]) < lead;
        if (clinched) mark = "x-";
      }
      std::string line = mark + Fixed(Trim(League.TeamCityNames[t]), 18);
      line.resize(21, ' ');
      line += RightIn(r.Wins, 3) + RightIn(r.Losses, 3) + RightIn(r.Ties, 3) + RightIn(r.PointsFor, 4) +
              RightIn(r.PointsAgainst, 4);
      lines.push_back(line);
      a.StandingsLineTeams.push_back(t);
    }
  }
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(lines) || !ReadBackLines()) Failed(Report.ReportFilePath);
}

}  // namespace

void BuildMainMenuStandings() {
  // A league refused for a damaged file has no standings, and none are written into it.
  if (!LeagueRefusalStillHolds()) LoadLeague();
  // Asked again because the load just above can itself end in a refusal.
  if (!LeagueOpenRefusedFile().empty()) return;
  if (LeagueRules.PlayoffModule == 1) PlayoffGamesText();
  else DivisionsText();
}

}  // namespace gv
