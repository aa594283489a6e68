#include "season/PlayoffBrackets.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameSetupState.h"
#include "engine/GameState.h"
#include "session/GameScreen.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"
#include "season/BoxFileReport.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

PlayoffWindowState& View() { return Season.PlayoffWindow; }

// The bracket worked on: any index outside 1 to 5 counts as 1.
int CurrentIndex() {
  const int i = Playoffs.CurrentPlayoffIndex;
  return i >= 1 && i <= PlayoffBracketCount ? i : 1;
}
PlayoffBracket& Current() { return Playoffs.PlayoffBrackets[CurrentIndex()]; }

bool KnownTeam(int team) { return team >= 1 && team <= MaxTeamNumber; }
std::string CityOf(int team) { return KnownTeam(team) ? Trim(League.TeamCityNames[team]) : std::string(); }
bool Played(const PlayoffBracket& b, int g) { return b.VisitorScores[g] != 0 || b.HomeScores[g] != 0; }

void Tell(const std::string& text) { ShowMessage(text, text); }

// The teams in use, sorted by name the way the window always sorted them (an exchange sort
// on character codes), into the entries every seed list shares.
void FillSeedEntries() {
  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!RTrim(League.TeamCityNames[t]).empty()) teams.emplace_back(Trim(League.TeamCityNames[t]), t);
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (teams[j].first < teams[i].first) std::swap(teams[i], teams[j]);
  PlayoffWindowState& v = View();
  v.SeedListNames.assign(1, std::string());
  v.SeedEntryTeam.assign(1, 0);
  for (const auto& [name, team] : teams) {
    v.SeedListNames.push_back(name);
    v.SeedEntryTeam.push_back(team);
  }
}

int EntryTeam(int entry) {
  const std::vector<int>& teams = View().SeedEntryTeam;
  return entry >= 0 && entry < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(entry)] : 0;
}

int EntryOfTeam(int team) {
  const std::vector<int>& teams = View().SeedEntryTeam;
  for (std::size_t e = 1; e < teams.size(); ++e)
    if (teams[e] == team) return static_cast<int>(e);
  return NoSeedEntry;
}

// The seed position (1 to 16) of a team in the bracket: the last position holding it, an
// empty team matching an empty seed; `previous` when none does.
int SeedPosition(const PlayoffBracket& b, int team, int previous) {
  int found = 0;
  for (int p = 1; p <= PlayoffSeedLists; ++p)
    if (b.SeededTeams[p] == team) found = p;
  return found != 0 ? found : previous;
}

// The later rounds with the better seed at home; a played game's scores go with its teams.
void PutBetterSeedsAtHome(PlayoffBracket& b) {
  int home = 0, visitor = 0;
  for (int g = 9; g <= 14; ++g) {
    home = SeedPosition(b, b.HomeTeams[g], home);
    visitor = SeedPosition(b, b.VisitingTeams[g], visitor);
    if (home > visitor) {
      std::swap(b.HomeTeams[g], b.VisitingTeams[g]);
      std::swap(b.HomeScores[g], b.VisitorScores[g]);
    }
  }
}

void ShowGame(const PlayoffBracket& b, int g) {
  PlayoffGameView& view = View().Games[g];
  view = PlayoffGameView{};
  const int v = b.VisitingTeams[g], h = b.HomeTeams[g];
  const bool vKnown = v != 0, hKnown = h != 0;
  auto fill = [](std::string& label, int32_t& back, int32_t& fore, int team, const std::string& text) {
    label = text;
    if (!KnownTeam(team)) return;
    back = League.TeamMiscRecords[team].HomeBackColor;
    fore = League.TeamMiscRecords[team].HomeTextColor;
  };
  if (!vKnown && !hKnown) {
    view.Caption = "N/A";
    view.Enabled = false;
    return;
  }
  if (Played(b, g)) {
    fill(view.VisitorLabel, view.VisitorBack, view.VisitorFore, v,
         " " + CityOf(v) + " " + std::to_string(b.VisitorScores[g]));
    fill(view.HomeLabel, view.HomeBack, view.HomeFore, h, " " + CityOf(h) + " " + std::to_string(b.HomeScores[g]));
    view.Caption = "Box";
    return;
  }
  if (vKnown) fill(view.VisitorLabel, view.VisitorBack, view.VisitorFore, v, " " + CityOf(v));
  if (hKnown) fill(view.HomeLabel, view.HomeBack, view.HomeFore, h, " " + CityOf(h));
  view.Caption = "Play";
}

// x visits y in game g.
void Pair(PlayoffBracket& b, int g, int visitor, int home) {
  b.VisitingTeams[g] = static_cast<uint8_t>(visitor);
  b.HomeTeams[g] = static_cast<uint8_t>(home);
}

// The pairings of one half (0 the first, 1 the second) with n chosen seeds s[1..8].
void PairHalf(PlayoffBracket& b, int half, int n, bool reSeed) {
  const int first = half == 0 ? 1 : 9;
  auto s = [&](int k) { return static_cast<int>(b.SeededTeams[first + k - 1]); };
  // Game numbers of the first half; the second half's are the same games of its own side.
  const int r1 = half == 0 ? 1 : 5;   // first round: r1 .. r1 + 3
  const int r2 = half == 0 ? 9 : 11;  // second round: r2, r2 + 1
  const int hf = half == 0 ? 13 : 14;  // half final
  switch (n) {
    case 1:
      if (half == 0) b.HomeTeams[15] = static_cast<uint8_t>(s(1));
      else b.VisitingTeams[15] = static_cast<uint8_t>(s(1));
      break;
    case 2: Pair(b, hf, s(2), s(1)); break;
    case 3:
      b.HomeTeams[hf] = static_cast<uint8_t>(s(1));
      Pair(b, r2, s(3), s(2));
      break;
    case 4:
      Pair(b, r2, s(4), s(1));
      Pair(b, r2 + 1, s(3), s(2));
      break;
    case 5:
      b.HomeTeams[r2] = static_cast<uint8_t>(s(1));
      Pair(b, r2 + 1, s(3), s(2));
      Pair(b, r1, s(5), s(4));
      break;
    case 6:
      b.HomeTeams[r2] = static_cast<uint8_t>(s(1));
      b.HomeTeams[r2 + 1] = static_cast<uint8_t>(s(2));
      Pair(b, reSeed ? r1 + 1 : r1 + 2, s(6), s(3));
      Pair(b, reSeed ? r1 + 2 : r1 + 1, s(5), s(4));
      break;
    case 7:
      b.HomeTeams[r2] = static_cast<uint8_t>(s(1));
      Pair(b, r1 + 1, s(7), s(2));
      Pair(b, r1 + 2, s(5), s(4));
      Pair(b, r1 + 3, s(6), s(3));
      break;
    case 8:
      Pair(b, r1, s(8), s(1));
      Pair(b, r1 + 1, s(5), s(4));
      Pair(b, r1 + 2, s(7), s(2));
      Pair(b, r1 + 3, s(6), s(3));
      break;
    default: break;  // no seed chosen (or a count no bracket has): the half stays empty
  }
}

bool EarlierRoundsDone(const PlayoffBracket& b, int g) {
  int last = 0;
  if (g >= 9 && g <= 12) last = 8;
  if (g == 13 || g == 14) last = 12;
  if (g == 15) last = 14;
  for (int k = 1; k <= last; ++k)
    if (b.VisitingTeams[k] != 0 && b.HomeTeams[k] != 0 && !Played(b, k)) return false;
  return true;
}

void ClearGameTables() {
  for (int s = 1; s <= TeamSlotCount; ++s) {
    ClearSlotPlayerRecords(s);
    League.OffenseLineups[s] = {};
    League.DefenseLineups[s] = {};
    for (int p = 1; p <= RosterSize; ++p) {
      League.DepthCharts[s][p].Fill(0);
      League.DefenseDepthCharts[s][p].Fill(0);
      League.RestPlaysLeft[s][p] = 0;
    }
  }
  for (int side = 1; side <= 2; ++side) Game.RestingPlayerForcedIn[side].Fill(0);
}

void LaunchGame(int g) {
  PlayoffBracket& b = Current();
  GameState& game = Game;
  ClearGameTables();
  game.InstantGame = "N";
  Session.CoachType[1] = Session.CoachType[2] = "H";
  game.GameFinished = game.QuickAutoGame = game.GameOver = game.GameWindowReady = game.ResumedGame = "N";
  PrepareGameTeams();
  game.PlayoffGameNumber = g;
  Session.PlayoffGame = "Y";
  Session.GameSessionActive = "Y";
  Session.GameType = "L";
  for (int side = 1; side <= 2; ++side) game.QuarterScores[side].Fill(0);
  game.TeamScore.Fill(0);
  game.OffenseTempo = 0;
  PrepareGameTeams();
  game.WindowCallerContext = "GAME";
  game.GameFinished = "N";
  League.SlotTeamNumber[1] = b.VisitingTeams[g];
  League.SlotTeamNumber[2] = b.HomeTeams[g];
  for (int side = 1; side <= 2; ++side) {
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    LoadTeam();
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  game.GameParkIndex = League.SlotTeam[2].HomePark;
  if (game.GameParkIndex == 0) {
    League.SlotTeam[2].HomePark = 1;
    game.GameParkIndex = 1;
  }
  if (FileExists(ParksFileName)) {
    RecordFile parks(ParksFileName, ParkRecord::RecordLength);
    parks.ReadRecord(game.GameParkIndex, game.GamePark);
  }
  League.CurrentTeamSlot = 1;
  RosterWindow.RosterLineupSide = "O";
  View().WindowHidden = true;
  game.ResumedGame = "N";
  if (game.InternetHostActive == "Y") OpenWindowByName("FBINTERNETCALL");
  // A session that ended while the team was chosen takes the launch with it.
  if (game.GameSetupCancelled != 1) OpenWindowByName("GAMESETUP");
  // The session stays on while the game window plays; it ends with the game, or here when
  // the set-up was cancelled or the game was played at once.
  if (game.GameSetupCancelled == 1) {
    Session.GameSessionActive = "N";
    return;
  }
  game.GameAbandoned = 0;
  const bool windowUsed =
      GameWindowWanted(Session.CoachType[1], Session.CoachType[2], ProgramSettings.ComputerGameSpeed);
  if (windowUsed && !WindowVisible("GAMEFORM")) CurrentGameScreen().ShowGameWindow();
  // The window's activation starts a game a human coaches; a computer-only game is started here,
  // and without a window it is played to its end at once.
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C") {
    Engine.SetPlaybox();
    if (!windowUsed) Session.GameSessionActive = "N";
  }
}

void ShowPlayedGame(int g) {
  const PlayoffBracket& b = Current();
  const int n = b.ResultNumbers[g];
  if (n == 0) {
    Tell("Box score is not available!");
    return;
  }
  Session.GameSessionActive = "N";
  BoxFileReportShow(Folders.LeagueFolder + "BOX" + std::to_string(n) + ".BOX", 2005, b.VisitingTeams[g],
                    b.HomeTeams[g]);
}

}  // namespace

void PlayoffBracketsLoad() {
  Playoffs.CurrentPlayoffIndex = CurrentIndex();
  for (int g = 1; g <= PlayoffGames; ++g) {
    View().Games[g].VisitorLabel.clear();
    View().Games[g].HomeLabel.clear();
  }
  LoadPlayoffs();
}

void PlayoffBracketsActivate() {
  Playoffs.CurrentPlayoffIndex = CurrentIndex();
  View().WindowHidden = false;
  View().ReSeedChecked = Current().ReseedBetweenRounds != 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) ReadTeamMiscRecord(t);
  View().UpdateChecked = Current().UpdateStats != 0;
  PlayoffDisplayGames();
}

void PlayoffDisplayGames() {
  FillSeedEntries();
  for (int list = 1; list <= PlayoffSeedLists; ++list) {
    View().SeedChoice[list] = NoSeedEntry;
    const int team = Current().SeededTeams[list];
    if (team == 0) continue;
    const int entry = EntryOfTeam(team);
    if (entry == NoSeedEntry) continue;
    View().SeedChoice[list] = entry;
    // Showing a stored seed is a choice like the user's: it is checked and written again.
    PlayoffChooseSeed(list, entry);
  }
  PlayoffBracket& b = Current();
  PutBetterSeedsAtHome(b);
  for (int g = 1; g <= PlayoffGames; ++g) ShowGame(b, g);
}

void PlayoffChooseBracket(int listIndex) {
  Playoffs.CurrentPlayoffIndex = listIndex + 1;
  PlayoffDisplayGames();
}

void PlayoffChooseSeed(int list, int entry) {
  if (list < 1 || list > PlayoffSeedLists) return;
  PlayoffWindowState& v = View();
  v.SeedChoice[list] = entry;
  PlayoffBracket& b = Current();
  if (list != 1 && list != 9 && b.SeededTeams[list - 1] == 0) {
    Tell("The higher seed must be selected first!");
    v.SeedChoice[list] = NoSeedEntry;
    return;
  }
  const int team = EntryTeam(entry);
  if (team != 0) {
    const int current = CurrentIndex();
    const int from = current == 5 ? 5 : 1, to = current == 5 ? 5 : 4;
    for (int k = from; k <= to; ++k)
      for (int seed = 1; seed <= PlayoffSeedLists; ++seed) {
        if (k == current && seed == list) continue;
        if (Playoffs.PlayoffBrackets[k].SeededTeams[seed] == team) {
          ShowMessage(CityOf(team) + " Seeded Twice!");
          return;
        }
      }
  }
  b.SeededTeams[list] = static_cast<uint8_t>(team);
  (void)SavePlayoffs();  // a failed write is told by the save itself
}

void PlayoffSetPairings() {
  PlayoffBracket& b = Current();
  for (int g = 1; g <= PlayoffGames; ++g)
    if (b.Winners[g] != 0) {
      Tell("The playoffs have already started!");
      return;
    }
  if (b.SeededTeams[1] == 0 || b.SeededTeams[9] == 0) {
    Tell("Both brackets must have at least one team!");
    return;
  }
  for (int i = 1; i <= PlayoffSeedLists; ++i)
    for (int j = i + 1; j <= PlayoffSeedLists; ++j)
      if (b.SeededTeams[i] != 0 && b.SeededTeams[i] == b.SeededTeams[j]) {
        Tell("A team may only be seeded once!");
        return;
      }
  for (int g = 1; g <= PlayoffGames; ++g) b.HomeTeams[g] = b.VisitingTeams[g] = 0;
  for (int half = 0; half < 2; ++half) {
    int n = 0;
    for (int list = half * 8 + 1; list <= half * 8 + 8; ++list) n += View().SeedChoice[list] > 0 ? 1 : 0;
    PairHalf(b, half, n, b.ReseedBetweenRounds == 1);
  }
  PlayoffDisplayGames();
}

void PlayoffGameCommand(int g) {
  if (g < 1 || g > PlayoffGames) return;
  Game.GameSetupCancelled = 0;
  PlayoffBracket& b = Current();
  b.UpdateStats = View().UpdateChecked ? 1 : 0;
  // No game is played from brackets the file does not hold (the save told why).
  if (!SavePlayoffs()) return;
  if (!EarlierRoundsDone(b, g)) {
    ShowMessage("The Previous Round Must Be Completed Before Playing This Game!", "Invalid Selection!");
    return;
  }
  if (b.VisitingTeams[g] == 0 || b.HomeTeams[g] == 0) {
    Tell("Only one team is listed for this game!");
    return;
  }
  if (Played(b, g)) ShowPlayedGame(g);
  else LaunchGame(g);
}

void PlayoffClearSeedings() {
  if (ShowMessage("Clear seedings?", "Clear seedings?", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  for (int k = 1; k <= PlayoffBracketCount; ++k) Playoffs.PlayoffBrackets[k].SeededTeams.Fill(0);
  View().SeedChoice.Fill(NoSeedEntry);
  // The cleared seeds are written at once, so a closed window cannot bring them back; a failed
  // write is told by the save itself.
  (void)SavePlayoffs();
  PlayoffDisplayGames();
}

void PlayoffClearResults() {
  if (ShowMessage("Clear pairings and results?", "Clear pairings and results?", MsgButtons::YesNo,
                  MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    PlayoffBracket& b = Playoffs.PlayoffBrackets[k];
    for (int g = 1; g <= PlayoffGames; ++g)
      b.HomeTeams[g] = b.VisitingTeams[g] = b.VisitorScores[g] = b.HomeScores[g] = b.Winners[g] = 0;
  }
  PlayoffDisplayGames();
}

std::vector<std::string> PlayoffBracketLines() {
  const PlayoffBracket& b = Current();
  std::vector<std::string> lines = {"Playoff Brackets", ""};
  const std::pair<int, int> rounds[] = {{1, 8}, {9, 12}, {13, 14}, {15, 15}};
  for (const auto& [first, last] : rounds) {
    bool listed = false;
    for (int g = first; g <= last; ++g) {
      const int v = b.VisitingTeams[g], h = b.HomeTeams[g];
      if (v == 0 || h == 0) continue;
      listed = true;
      if (Played(b, g)) {
        lines.push_back("  " + CityOf(v) + " " + std::to_string(b.VisitorScores[g]));
        lines.push_back("@ " + CityOf(h) + " " + std::to_string(b.HomeScores[g]));
      } else {
        lines.push_back("  " + CityOf(v));
        lines.push_back(" @" + CityOf(h));
      }
      lines.emplace_back();
    }
    if (listed) lines.push_back(std::string(50, '-'));
  }
  return lines;
}

void PlayoffPrintBrackets() {
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(PlayoffBracketLines())) {
    ShowMessage("The brackets could not be written to " + Report.ReportFilePath + ".", "Print Brackets");
    return;
  }
  Report.ReportKind = "DATA";
  StatReportXXX();
}

void PlayoffReSeedClick(bool on) {
  View().ReSeedChecked = on;
  Current().ReseedBetweenRounds = on ? 1 : 0;
  (void)SavePlayoffs();  // a failed write is told by the save itself
}

void PlayoffExit() {
  Current().UpdateStats = View().UpdateChecked ? 1 : 0;
  (void)SavePlayoffs();  // a failed write is told by the save itself
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  Session.GameSessionActive.assign(1, 'N');
}

void PlayoffUnload() {
  Session.GameSessionActive = "N";
  Session.PlayoffGame = "N";
}

}  // namespace gv
