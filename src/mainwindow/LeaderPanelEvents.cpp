/*
 * Builds the text lines of the main page's leaders panel and opens the roster or player window a
 * click asks for. BuildLeaders rereads the settings, empties the panel and fills it in one of two
 * layouts: team tables computed from the team records, or player columns taken from the leader
 * boards. The click handlers work the other way, turning a label or line index back into a team
 * and, for a player, a roster slot; they put the team in slot 1, load it and open the window. The
 * Sections table ties both directions together, so the line layout and the click arithmetic have
 * to change together.
 */
#include "mainwindow/LeaderPanelEvents.h"

#include <algorithm>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "reports/LeagueReportWriters.h"
#include "roster/TeamBoardState.h"
#include "stats/LeaderBoards.h"

namespace gv {

LeaderPanelState LeaderPanel;

namespace {

bool KnownTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

// One section of the player columns: its heading line, the leader-board category and how the
// value is shown.
struct LeaderSection {
  // Six times the section's place in the table; the five leaders follow on the next five lines, so
  // heading 12 has its leaders on 13 to 17.
  int HeadingLine;
  const char* Heading;
  int Category;
  bool Rating;  // value / 10 with one decimal
  int Width;    // the value's width: 5, or 4 in the second column's narrow sections
};

// Eight sections of six lines fill the 48 panel lines exactly. LeaderLabelClick finds a section by
// dividing the line index by 6, so a reordered or resized section would make clicks open the wrong
// leader.
constexpr std::array<LeaderSection, 8> Sections = {{
    {0, " Rushing Yards ", 0, false, 5},
    {6, " Receptions ", 2, false, 5},
    {12, " Receiving Yards ", 3, false, 5},
    {18, " Interceptions ", 8, false, 5},
    {24, " Pass Rating ", 5, true, 5},
    {30, " Passing Yards", 6, false, 4},
    {36, " Sacks ", 9, false, 4},
    {42, " Tackles ", 10, false, 4},
}};
constexpr int TacklesCategory = 10;

// Opens the player window for roster slot `slot` of the team now in slot 1.
void OpenSinglePlayer(int slot) {
  // The flag is 1 only around the opening call, so a player window opened later by another route
  // does not inherit it.
  League.CurrentPlayerIndex = slot;
  TeamBoard.SelectedPlayerSlot = slot;
  PlayerWindow.PlayerFormSinglePlayer = 1;
  OpenWindowByName("PLAYERFORM");
  PlayerWindow.PlayerFormSinglePlayer = 0;
}

// The team loads take no arguments; these three fields tell them which team to read and into which
// slot, so they are set before the load.
void PutTeamInSlotOne(int team) {
  League.CurrentTeamNumber = team;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  League.CurrentTeamSlot = 1;
}

// ---- The team tables ----

struct TeamFigures {
  std::string Name;
  double YardsPerPlay = 0, YardsPerGame = 0, PointsPerGame = 0, RushPerGame = 0, PassPerGame = 0,
         TurnoversPerGame = 0, ThirdDownPercent = 0;
};

// One side's season totals in a common shape, so that Figures needs a single set of formulas for
// offence and defence. Offence and Defence fill it by position, so a changed field order must be
// changed in both.
struct TeamSide {
  int RushYards, PassYards, SackYards, RushAttempts, PassAttempts, Sacked, Points, Fumbles, ThirdMade, ThirdTried;
};

TeamSide Offence(const TeamRecord& r) {
  return {r.RushYards,    r.PassYards,   r.SackYardsLost, r.RushAttempts,         r.PassAttempts,
          r.TimesSacked,  r.PointsFor,   r.Fumbles,       r.ThirdDownConversions, r.ThirdDownAttempts};
}
TeamSide Defence(const TeamRecord& r) {
  return {r.RushYardsOpp,   r.PassYardsOpp,     r.SackYardsLostOpp, r.RushAttemptsOpp,         r.PassAttemptsOpp,
          r.TimesSackedOpp, r.PointsAgainst,    r.FumblesOpp,       r.ThirdDownConversionsOpp, r.ThirdDownAttemptsOpp};
}

// Needs a record with at least one game, since it divides by games. With 1200 rushing, 2500
// passing and 200 sack yards in 10 games, yards are 3500 and the average is 350; over 600 plays
// that makes 5.83 a play.
TeamFigures Figures(const TeamRecord& r, const TeamSide& s) {
  TeamFigures f;
  f.Name = r.LocationName;
  const double games = r.Wins + r.Losses + r.Ties;
  const double yards = static_cast<double>(s.RushYards) + s.PassYards - s.SackYards;
  const double plays = static_cast<double>(s.RushAttempts) + s.PassAttempts + s.Sacked;
  f.YardsPerPlay = plays == 0 ? 0 : yards / plays;
  f.YardsPerGame = std::min(999.0, yards / games);
  f.PointsPerGame = s.Points / games;
  f.RushPerGame = s.RushYards / games;
  // Sack yards come off the passing figure, so rushing and passing add up to the total as long as
  // the 999 cap does not bite.
  f.PassPerGame = (static_cast<double>(s.PassYards) - s.SackYards) / games;
  f.TurnoversPerGame = s.Fumbles / games;
  f.ThirdDownPercent = s.ThirdTried == 0 ? 0 : 100.0 * s.ThirdMade / s.ThirdTried;
  return f;
}

double OrderFigure(const TeamFigures& f) {
  switch (ProgramSettings.OpeningLeaders) {
    case 0: return f.YardsPerPlay;
    case 1: return f.YardsPerGame;
    default: return f.PointsPerGame;
  }
}

void WriteTeamTable(std::vector<TeamFigures> teams, bool defence, int firstLine) {
  auto& lines = LeaderPanel.LeaderLines;
  // A setting above 2 skips the sort, and the teams stay in team-number order.
  if (ProgramSettings.OpeningLeaders <= 2) {
    // A team equal to an earlier one stays behind it.
    std::stable_sort(teams.begin(), teams.end(), [defence](const TeamFigures& a, const TeamFigures& b) {
      // For the defence the smallest figure ranks first, for the offence the largest.
      return defence ? OrderFigure(a) < OrderFigure(b) : OrderFigure(a) > OrderFigure(b);
    });
  }
  lines[static_cast<std::size_t>(firstLine)] =
      std::string(defence ? "    Defense" : "    Offense") + "          Pts    Run   Pass  Total  3rd%   To  Play";
  // Fifteen lines are visited even with fewer teams, leaving the spare ones blank; teams ranked
  // below 15 are not shown.
  for (int rank = 1; rank <= 15; ++rank) {
    std::string& line = lines[static_cast<std::size_t>(firstLine + rank)];
    line.clear();
    if (rank > static_cast<int>(teams.size())) continue;
    const TeamFigures& f = teams[static_cast<std::size_t>(rank - 1)];
    const double rush = std::min(399.0, f.RushPerGame);
    const double pass = std::clamp(f.PassPerGame, 0.0, defence ? 399.0 : 799.0);
    const double total = std::clamp(f.YardsPerGame, 0.0, 999.0);
    // A team without positive yardage leaves its line blank but still uses up its rank.
    if (!(f.YardsPerGame > 0)) continue;
    line = RightJustify(std::to_string(rank), 3) + " " + PadField(f.Name, 15) +
           RightJustify(Format(f.PointsPerGame, "#0.0"), 5) + RightJustify(Format(rush, "##0.0"), 7) +
           RightJustify(Format(pass, "##0.0"), 7) + RightJustify(Format(total, "##0.0"), 7) +
           RightJustify(Format(f.ThirdDownPercent, "###.0"), 6) + RightJustify(Format(f.TurnoversPerGame, "###.0"), 5) +
           RightJustify(Format(f.YardsPerPlay, "#0.0"), 6);
  }
}

void BuildTeamTables() {
  std::vector<TeamFigures> offence, defence;
  RecordFile file(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    TeamRecord r;
    file.ReadRecord(TeamFileRecordNumber(t), r);
    // Keeps a zero game count out of the divisions in Figures.
    if (r.Wins + r.Losses + r.Ties == 0) continue;
    offence.push_back(Figures(r, Offence(r)));
    defence.push_back(Figures(r, Defence(r)));
  }
  WriteTeamTable(std::move(offence), false, 0);
  WriteTeamTable(std::move(defence), true, 16);
  LeaderPanel.LeaderLineCount = 31;
}

// ---- The player columns ----

std::string EntryLine(const LeaderSection& s, int rank) {
  const LeaderBoardsRecord& b = Leaders.LeaderBoards;
  const int e = LeaderEntry(rank, s.Category);
  const int value = b.Values[e];
  std::string line = " " + PadField(Left(b.PlayerNames[e], 21), 21);
  // Zero is shown as blanks except for tackles, where the team code and a 0 are printed.
  if (value == 0 && s.Category != TacklesCategory) return line + Space(8);
  const std::string shown = s.Rating ? Format(value / 10.0, "##0.0") : std::to_string(value);
  line += PadField(b.TeamCodes[e], 3);
  line += s.Width == 5 ? " " + RightJustify(shown, 5) : "  " + RightJustify(shown, 4);
  return line;
}

void BuildPlayerColumns() {
  // A file that cannot be read leaves the lines empty; a missing one reads as empty boards.
  if (!LoadLeaderBoards()) return;
  auto& lines = LeaderPanel.LeaderLines;
  for (const LeaderSection& s : Sections) {
    lines[static_cast<std::size_t>(s.HeadingLine)] = s.Heading;
    for (int rank = 1; rank <= 5; ++rank) lines[static_cast<std::size_t>(s.HeadingLine + rank)] = EntryLine(s, rank);
  }
  LeaderPanel.LeaderLineCount = 23;
}

}  // namespace

int LeaguePlayerRosterSlot(long index) {
  if (index < 1 || index >= static_cast<long>(MainScreenTables.LeaguePlayerIds.size())) return 0;
  // Players lie in blocks of RosterSize counted from 1: index RosterSize gives the last slot, and
  // RosterSize + 1 gives slot 1 of the next block.
  return static_cast<int>((index - 1) % RosterSize) + 1;
}

void LeaderPictureListClick(int index) {
  // The setting is one byte, so 300 is kept as 255 and -4 as 0 instead of wrapping round.
  ProgramSettings.MainWindowLeaderPicture = static_cast<uint8_t>(std::clamp(index, 0, 255));
  SaveProgramSettings();
  MainWindowHooks.PaintNews();
}

void LlabClick(int index) {
  if (Session.GameSessionActive == "Y") return;
  if (index < 1 || index > 1000) return;
  const int kind = MainScreen.LabelLinkKind[static_cast<std::size_t>(index)];
  const long target = MainScreen.LabelLinkTarget[static_cast<std::size_t>(index)];
  if (kind == 1) {
    Game.ResumedGame = "N";
    Game.WindowCallerContext = "ROSTER";
    PutTeamInSlotOne(static_cast<int>(target));
    if (!KnownTeam(static_cast<int>(target))) return;
    LoadTeamToShow();
    OpenWindowByName("ROSTERFORM");
  } else if (kind == 2) {
    const auto& ids = MainScreenTables.LeaguePlayerIds;
    if (target < 1 || target >= static_cast<long>(ids.size())) return;
    League.CurrentPlayerIndex = static_cast<int>(target);
    const int team = ids[static_cast<std::size_t>(target)].TeamNumber;
    PutTeamInSlotOne(team);
    if (!KnownTeam(team)) return;
    LoadTeam();
    // The page stays as it is when the player window closes.
    SharedScreen.SkipNewsRebuild = true;
    OpenSinglePlayer(LeaguePlayerRosterSlot(target));
  }
}

void BuildLeaders() {
  InitializeProgramSettings();
  // Starting from an empty panel keeps lines of the other layout from showing through where the
  // new one writes nothing.
  LeaderPanel = LeaderPanelState{};
  if (ProgramSettings.MainLeaderLabelChoice == 1)
    BuildTeamTables();
  else
    BuildPlayerColumns();
}

void LeaderLabelClick(int index) {
  if (ProgramSettings.MainLeaderLabelChoice == 1 || Session.GameSessionActive == "Y") return;
  if (index < 0 || index >= LeaderLineTotal) return;
  SharedScreen.SkipNewsRebuild = true;
  const LeaderSection& s = Sections[static_cast<std::size_t>(index / 6)];
  const int rank = index - s.HeadingLine;
  if (rank == 0) return;
  const int e = LeaderEntry(rank, s.Category);
  const int team = Leaders.LeaderBoards.TeamNumbers[e];
  PutTeamInSlotOne(team);
  if (!KnownTeam(team)) return;
  LoadTeamToShow();
  OpenSinglePlayer(Leaders.LeaderBoards.RosterSlots[e]);
}

}  // namespace gv
