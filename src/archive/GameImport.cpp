/*
 * Takes exported games into this league: a file is read, checked, matched with the schedule and
 * then posted to the scores, teams, schedule, records and box files. RunGameImport walks the
 * chosen names, ImportGameFile decides on a single file, and PostImportedGame carries out the
 * numbered posting steps. Data passes through shared globals: the box loader fills Game, TeamStats
 * and the League slots, and the steps add those figures to the league's own records. Their order
 * matters, because later steps read tallies that earlier ones have raised. File writes run inside
 * a SaveTransaction, which is rolled back when a step fails.
 */
#include "archive/GameImport.h"

#include <algorithm>
#include <cmath>

#include "archive/GameExport.h"
#include "archive/GameImportBytes.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Playoffs.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/SharedScreenState.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/TeamStatTables.h"
#include "stats/BigGames.h"
#include "stats/FinishGame.h"
#include "stats/GameFilm.h"
#include "stats/GameSummary.h"
#include "stats/LeaderBoards.h"
#include "stats/RecordBookUpdate.h"
#include "stats/SeasonUpdate.h"

namespace gv {

GameImportState GameImport;

namespace {

// Guards the tables indexed by team number; 0 and numbers above MaxTeamNumber fail.
bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }
// A number in range whose city name is blank belongs to no team of the league.
bool TeamInUse(int t) { return ValidTeam(t) && !Trim(League.TeamCityNames[t]).empty(); }
std::string Location(int t) { return ValidTeam(t) ? RTrim(League.TeamCityNames[t]) : std::string(); }
// Side 1 is the visitor and side 2 the home team throughout, so 3 - side is the opponent.
int TeamOf(int side) { return League.SlotTeamNumber[side]; }
int GamesOf(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

// The sum is formed in long long and then narrowed by the field's size: one-byte fields go through
// ToByte, the others through ToInt16.
template <class T>
void Add(T& field, long long v) {
  if constexpr (sizeof(T) == 1) field = ToByte(static_cast<long long>(field) + v);
  else field = ToInt16(static_cast<long long>(field) + v);
}

// Returns false so that a caller can leave with "return Fail(...)". The stored step is what the
// user is told when the transaction names no failed files.
bool Fail(const std::string& step) {
  GameImport.FailedStep = step;
  return false;
}

// Empties both sides, all stat sets included, so that nothing of one file's players or teams is
// still in the slots when the next file of a batch is loaded.
void ClearGameSlots() {
  for (int s : {1, 2}) {
    for (int p = 1; p <= RosterSize; ++p) {
      League.SlotPlayerIds[s][p] = PlayerIdentity{};
      for (int set = 1; set <= StatSetCount; ++set) {
        League.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
        League.SlotTeamStatBlocks[set][s][p] = Stat2000Record{};
      }
    }
    League.SlotTeam[s] = TeamRecord{};
  }
}

// ---- Step 1: the game halves of the exporting league's team miscellany ----

void AddGameCopyCounters(int side) {
  // The offsets below are byte positions within the team miscellany record. Additions go from the
  // game's copies into m, and Store at the end puts them back into the league's record.
  const int team = TeamOf(side);
  RecordBytes<TeamMisc> m(League.TeamMiscRecords[team]);
  const ByteImage own = BytesOf(Game.GameTeamMiscCopies[side]);
  const ByteImage opp = BytesOf(Game.GameTeamMiscCopies[3 - side]);
  const ByteImage state = BytesOf(BoxHeaders.BoxTeamStates[side]);

  // The season figure and the game figure lie at different offsets: the copy's element at 639 is
  // added to the league's at 631.
  m.SetF64(631, m.F64(631) + own.F64(639));
  m.SetF64(647, m.F64(647) + own.F64(655));
  // This one is replaced, not added to, and comes from the side's team state in the box.
  m.SetF64(639, static_cast<double>(state.I32(51)));
  // Integer runs: the league's season elements grow by the game elements of a copy.
  auto integers = [&](std::size_t league, std::size_t from, int count, const ByteImage& copy, int step = 2) {
    // The step is in bytes. With step 2 the 16-bit elements are adjacent; with step 4 every second
    // one is skipped, so integers(67, 69, 2, own, 4) adds 69 to 67 and 73 to 71.
    for (int i = 0; i < count; ++i) {
      const std::size_t o = static_cast<std::size_t>(i * step);
      m.AddI16(league + o, copy.I16(from + o));
    }
  };
  auto bytes = [&](std::size_t league, std::size_t from, int count, const ByteImage& copy, int step = 2) {
    // For single bytes the usual step of 2 already skips one: bytes(194, 195, 2, own) adds 195 to
    // 194 and 197 to 196.
    for (int i = 0; i < count; ++i) {
      const std::size_t o = static_cast<std::size_t>(i * step);
      m.AddU8(league + o, copy.U8(from + o));
    }
  };
  integers(67, 69, 2, own, 4);
  integers(75, 89, 7, own);
  integers(103, 115, 6, own);
  integers(127, 139, 6, own);
  bytes(194, 195, 2, own);
  integers(199, 211, 6, own);
  integers(223, 235, 6, own);
  for (int i = 0; i < 20; ++i) {
    const std::size_t at = 247 + 2 * static_cast<std::size_t>(i);
    // A season element above 20000 is restarted at 0, and a game element outside 0 to 1000 is left
    // out, so an implausible value on either side does not enter the sum.
    if (m.I16(at) > 20000) m.SetI16(at, 0);
    const int game = own.I16(287 + 2 * static_cast<std::size_t>(i));
    if (game <= 1000 && game >= 0) m.AddI16(at, game);
  }
  integers(339, 341, 3, own, 4);
  integers(351, 381, 15, own);
  integers(411, 441, 15, own);
  integers(471, 475, 2, own);
  integers(479, 481, 5, own, 4);
  integers(503, 505, 5, own, 4);
  integers(575, 577, 3, own, 4);
  // The opposing copy's game elements at 577 feed this team's elements at 587, 591 and 595, just
  // as its own copy fed 575, 579 and 583 above.
  integers(587, 577, 3, opp, 4);
  integers(599, 601, 2, own, 4);
  integers(607, 601, 2, opp, 4);
  bytes(615, 616, 3, own);
  bytes(621, 616, 3, opp);
  bytes(627, 628, 1, own);
  bytes(629, 628, 1, opp);
  for (std::size_t k = 0; k < 3; ++k) {
    // Game bytes are overwritten, not summed: 616, 618 and 620 take this side's values, and 622,
    // 624 and 626 the opponent's values from 616, 618 and 620.
    m.SetU8(616 + 2 * k, own.U8(616 + 2 * k));
    m.SetU8(622 + 2 * k, opp.U8(616 + 2 * k));
  }
  m.Store();
}

// ---- Step 2: home, division and conference tallies ----

void AddStandingsTallies() {
  const int v = Game.TeamScore[1], h = Game.TeamScore[2];
  for (int side : {1, 2}) {
    RecordBytes<TeamMisc> m(League.TeamMiscRecords[TeamOf(side)]);
    // Twelve one-byte tallies are put back to 0 when they stand above 100. This must be stored
    // before the additions below, which work on the same two records.
    for (std::size_t o : {664, 665, 666, 667, 668, 669, 824, 825, 826, 827, 828, 829})
      if (m.U8(o) > 100) m.SetU8(o, 0);
    m.Store();
  }
  TeamMisc& vm = League.TeamMiscRecords[TeamOf(1)];
  TeamMisc& hm = League.TeamMiscRecords[TeamOf(2)];
  // The home tally moves for the home team alone; the visitor has no counterpart here.
  if (h > v) Add(hm.HomeWins, 1);
  else if (h < v) Add(hm.HomeLosses, 1);
  else Add(hm.HomeTies, 1);
  // With a level score these names mean nothing (the home team would be "winner"), so they are
  // used only in the branches where v and h differ.
  TeamMisc& winner = v > h ? vm : hm;
  TeamMisc& loser = v > h ? hm : vm;
  // A game inside a division raises both teams' tallies: a win and a loss, or a tie for each.
  if (LeagueTables.TeamDivision[TeamOf(1)] == LeagueTables.TeamDivision[TeamOf(2)]) {
    if (v == h) {
      Add(vm.DivisionTies, 1);
      Add(hm.DivisionTies, 1);
    } else {
      Add(winner.DivisionWins, 1);
      Add(loser.DivisionLosses, 1);
    }
  }
  // The group comes from the team number, not from a stored table, and is tested apart from the
  // division, so one game can count in both tallies.
  if (ImportConferenceGroup(TeamOf(1)) == ImportConferenceGroup(TeamOf(2))) {
    if (v == h) {
      Add(vm.ConferenceTies, 1);
      Add(hm.ConferenceTies, 1);
    } else {
      Add(winner.ConferenceWins, 1);
      Add(loser.ConferenceLosses, 1);
    }
  }
}

// ---- Step 4: won-lost-tied and streaks ----

void AddResult() {
  // The won-lost-tied record goes to the team slots and the streak to the team miscellany. It has
  // to run before the score records and power points, which read the counts including this game.
  const int v = Game.TeamScore[1], h = Game.TeamScore[2];
  TeamMisc& vm = League.TeamMiscRecords[TeamOf(1)];
  TeamMisc& hm = League.TeamMiscRecords[TeamOf(2)];
  if (v == h) {
    Add(League.SlotTeam[1].Ties, 1);
    Add(League.SlotTeam[2].Ties, 1);
    // A tie ends a streak of either kind.
    vm.Streak = 0;
    hm.Streak = 0;
    return;
  }
  const int w = v > h ? 1 : 2;
  Add(League.SlotTeam[w].Wins, 1);
  Add(League.SlotTeam[3 - w].Losses, 1);
  TeamMisc& wm = w == 1 ? vm : hm;
  TeamMisc& lm = w == 1 ? hm : vm;
  // Losing streaks are negative and winning ones positive. A loss takes -3 to -4, but turns +5, or
  // 0, into -1; the winner's line mirrors this.
  lm.Streak = lm.Streak < 0 ? ToInt16(static_cast<long long>(lm.Streak) - 1) : int16_t{-1};
  wm.Streak = wm.Streak > 0 ? ToInt16(static_cast<long long>(wm.Streak) + 1) : int16_t{1};
}

// ---- Step 5: the two score records, at 2n - 1 and 2n of the game number n ----

bool AppendImportedScores() {
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  const int n = GameImport.NewGameNumber;
  for (int side : {1, 2}) {
    ScoreRecord r;
    // Both records describe the same game, each from its own side: team, opponent, points and
    // record afterwards swap, while the home team number is the same.
    r.TeamNumber = ToByte(static_cast<long long>(TeamOf(side)));
    r.OpponentNumber = ToByte(static_cast<long long>(TeamOf(3 - side)));
    r.HomeTeamNumber = ToByte(static_cast<long long>(TeamOf(2)));
    r.Points = ToByte(static_cast<long long>(Game.TeamScore[side]));
    r.OpponentPoints = ToByte(static_cast<long long>(Game.TeamScore[3 - side]));
    r.Side = static_cast<uint8_t>(side);
    r.Temperature = ToInt16(static_cast<long long>(Game.GameTemperature));
    r.WindText = Game.WindText;
    r.PrecipitationText = Game.PrecipitationText;
    // These counts already include the imported game, since AddResult has run.
    r.WinsAfter = League.SlotTeam[side].Wins;
    r.LossesAfter = League.SlotTeam[side].Losses;
    r.TiesAfter = League.SlotTeam[side].Ties;
    r.ImportedMarker = "Y";
    // Ties the score record to the box file that PostImportedGame writes under the same number.
    r.BoxNumber = ToInt16(static_cast<long long>(n));
    r.FormatMarker = ScoreRecord::CurrentFormat;
    r.Week = BoxHeaders.BoxExtraState.Week;
    r.InternetGame = Game.InternetGame == "Y" ? "Y" : "N";
    // Game 12 goes to record 23 for the visitor and 24 for the home team, the odd record being the
    // one the export list reads.
    scores.WriteRecord(2 * static_cast<int64_t>(n) - 2 + side, r);
  }
  // The result of the flush decides whether the step succeeded; a false return ends the posting.
  return scores.Flush();
}

// ---- Step 6: internet tally ----

void AddInternetTally() {
  // Games not marked as internet games leave these tallies untouched.
  if (Game.InternetGame != "Y") return;
  const int v = Game.TeamScore[1], h = Game.TeamScore[2];
  for (int side : {1, 2}) {
    TeamMisc& m = League.TeamMiscRecords[TeamOf(side)];
    const int own = Game.TeamScore[side], opp = Game.TeamScore[3 - side];
    if (v == h) Add(m.InternetTies, 1);
    else if (own > opp) Add(m.InternetWins, 1);
    else Add(m.InternetLosses, 1);
  }
}

// ---- Step 7: team season totals ----

void AddTeamTotals() {
  const GameState& G = Game;
  const TeamStatsState& S = TeamStats;
  for (int s : {1, 2}) {
    const int o = 3 - s;
    TeamRecord& t = League.SlotTeam[s];
    // Adds a figure twice over: this side's value to the team's own column and the other side's to
    // its "Opp" column. As the loop runs for both sides, one team's own figure is also the other's
    // opponent figure.
    auto both = [&](int16_t& own, int16_t& opp, long long a, long long b) {
      Add(own, a);
      Add(opp, b);
    };
    both(t.ThirdDownConversions, t.ThirdDownConversionsOpp, G.ThirdDownConversions[s], G.ThirdDownConversions[o]);
    both(t.ThirdDownAttempts, t.ThirdDownAttemptsOpp, G.ThirdDownAttempts[s], G.ThirdDownAttempts[o]);
    both(t.SackYardsLost, t.SackYardsLostOpp, G.TeamSackYardsLost[s], G.TeamSackYardsLost[o]);
    both(t.Penalties, t.PenaltiesOpp, G.TeamPenalties[s], G.TeamPenalties[o]);
    both(t.PenaltyYards, t.PenaltyYardsOpp, G.TeamPenaltyYards[s], G.TeamPenaltyYards[o]);
    both(t.PointsFor, t.PointsAgainst, G.TeamScore[s], G.TeamScore[o]);
    both(t.Fumbles, t.FumblesOpp, S.TeamFumbles[s], S.TeamFumbles[o]);
    both(t.RushAttempts, t.RushAttemptsOpp, S.TeamRushingAttempts[s], S.TeamRushingAttempts[o]);
    both(t.RushYards, t.RushYardsOpp, S.TeamRushingYards[s], S.TeamRushingYards[o]);
    both(t.RushTouchdowns, t.RushTouchdownsOpp, S.TeamRushingTouchdowns[s], S.TeamRushingTouchdowns[o]);
    both(t.PassAttempts, t.PassAttemptsOpp, S.TeamPassAttempts[s], S.TeamPassAttempts[o]);
    both(t.PassCompletions, t.PassCompletionsOpp, S.TeamPassCompletions[s], S.TeamPassCompletions[o]);
    both(t.PassYards, t.PassYardsOpp, S.TeamPassingYards[s], S.TeamPassingYards[o]);
    both(t.TimesSacked, t.TimesSackedOpp, S.TeamTimesSacked[s], S.TeamTimesSacked[o]);
    both(t.InterceptionsThrown, t.InterceptionsThrownOpp, S.TeamInterceptionsThrown[s], S.TeamInterceptionsThrown[o]);
    both(t.PassTouchdowns, t.PassTouchdownsOpp, S.TeamPassingTouchdowns[s], S.TeamPassingTouchdowns[o]);
    both(t.Safeties, t.SafetiesOpp, G.TeamSafeties[s], G.TeamSafeties[o]);
    both(t.Turnovers, t.TurnoversOpp, G.TeamTurnovers[s], G.TeamTurnovers[o]);
    both(t.FirstDowns, t.FirstDownsOpp, G.TeamFirstDowns[s], G.TeamFirstDowns[o]);
    both(t.PuntReturns, t.PuntReturnsOpp, S.TeamPuntReturns[s], S.TeamPuntReturns[o]);
    both(t.PuntReturnYards, t.PuntReturnYardsOpp, S.TeamPuntReturnYards[s], S.TeamPuntReturnYards[o]);
    both(t.KickReturns, t.KickReturnsOpp, S.TeamKickReturns[s], S.TeamKickReturns[o]);
    both(t.KickReturnYards, t.KickReturnYardsOpp, S.TeamKickReturnYards[s], S.TeamKickReturnYards[o]);
    both(t.ExtraPointsAttempted, t.ExtraPointsAttemptedOpp, G.TeamExtraPointAttempts[s], G.TeamExtraPointAttempts[o]);
    both(t.ExtraPointsMade, t.ExtraPointsMadeOpp, G.TeamExtraPointsMade[s], G.TeamExtraPointsMade[o]);
    both(t.FieldGoalsAttempted, t.FieldGoalsAttemptedOpp, G.TeamFieldGoalAttempts[s], G.TeamFieldGoalAttempts[o]);
    both(t.FieldGoalsMade, t.FieldGoalsMadeOpp, G.TeamFieldGoalsMade[s], G.TeamFieldGoalsMade[o]);
    both(t.Punts, t.PuntsOpp, G.TeamPunts[s], G.TeamPunts[o]);
    both(t.PuntYards, t.PuntYardsOpp, G.TeamPuntYards[s], G.TeamPuntYards[o]);
  }
}

// ---- Step 8: power points ----

double MarginValue(int m) {
  // Converts a winning margin to points with falling returns. The pieces meet at 10, 20, 30 and 40
  // (values 10, 19, 25 and 28), so there is no jump: a margin of 24 gives 19 + 0.6 * 4 = 21.4.
  if (m <= 10) return m;
  if (m <= 20) return 10 + 0.9 * (m - 10);
  if (m <= 30) return 19 + 0.6 * (m - 20);
  if (m <= 40) return 25 + 0.3 * (m - 30);
  return 28 + 0.1 * (m - 40);  // margins above 199 follow the same line
}

void AwardImportedPowerPoints() {
  // A visitor wins 24-10 against a team now 3-2 that held 208 power points, with no "C" factor.
  // Margin 14 is worth 13.6, so g is 56.8; the bonus is (0.6 + 0.4) * 5 = 5, the side adds 1.5,
  // and the opponent's average of 52 adds 0.67. That makes 63.97, posted as 64.
  for (int s : {1, 2}) {
    const int o = 3 - s;
    TeamRecord& own = League.SlotTeam[s];
    const TeamRecord& opp = League.SlotTeam[o];
    const int ownPoints = Game.TeamScore[s], oppPoints = Game.TeamScore[o];
    const double r = MarginValue(std::abs(ownPoints - oppPoints));
    // Counts this game too, because AddResult has already raised the opponent's record.
    const int oppGames = GamesOf(opp);
    double g = 50;
    if (ownPoints > oppPoints) {
      g = 50 + r / 2;
      // An opponent without games would divide by zero; the share is then taken as 0.
      const double share = oppGames > 0 ? static_cast<double>(opp.Wins) / oppGames : 0.0;
      // The bonus grows with the opponent's share of wins and with its games up to seven, and is
      // held between 2 and 10.
      double bonus = std::clamp((share + 0.4) * std::min(oppGames, 7), 2.0, 10.0);
      // Applied after the clamp, so the result may leave the range of 2 to 10. A ScheduleStrength
      // of 7 leaves the bonus unchanged.
      if (RTrim(own.TeamType) == "C" && RTrim(opp.TeamType) == "C") bonus = bonus * (opp.ScheduleStrength + 5) / 12.0;
      g += bonus;
    } else if (ownPoints < oppPoints) {
      g = 50 - r / 2;
    }
    // The visitor gains 1.5 and the home team loses 1.5, whatever the result.
    g += s == 1 ? 1.5 : -1.5;
    // Needs two games so that the divisor is at least 1. An average of 50 is neutral, and a third
    // of the distance from it is added or taken away.
    if (oppGames >= 2) g += (static_cast<double>(opp.PowerPoints) / (oppGames - 1) - 50) / 3;
    // Adding 0.5 before the cut rounds to the nearest whole point.
    own.PowerPoints = ToInt16(static_cast<long long>(own.PowerPoints) + static_cast<long long>(Int(g + 0.5)));
  }
}

// ---- Step 13: the playoff bracket ----

int NextBracketGame(int g) {
  // Neighbouring games feed the same next game: 1 and 2 lead to 9, and 7 and 8 to 12.
  if (g >= 1 && g <= 8) return 8 + (g + 1) / 2;
  // Games 9 and 10 lead to 13, 11 and 12 to 14, and 13 and 14 to 15. Game 15 has no successor and
  // yields 0.
  if (g >= 9 && g <= 14) return 13 + (g - 9) / 2;
  return 0;
}

bool PostPlayoffBracket() {
  const int g = Game.PlayoffGameNumber;
  // A number outside the bracket posts nothing and is not a failure, so the rest of the import
  // continues.
  if (g < 1 || g > PlayoffGames) return true;
  LoadPlayoffs();
  const int v = TeamOf(1), h = TeamOf(2);
  // The bracket is found by its pairing of home and visiting team; bracket 1 is used when no
  // bracket holds that pairing.
  int index = 1;
  for (int b = 1; b <= PlayoffBracketCount; ++b)
    for (int j = 1; j <= PlayoffGames; ++j)
      if (Playoffs.PlayoffBrackets[b].HomeTeams[j] == h && Playoffs.PlayoffBrackets[b].VisitingTeams[j] == v) index = b;
  PlayoffBracket& br = Playoffs.PlayoffBrackets[index];
  const int winner = Game.TeamScore[2] > Game.TeamScore[1] ? h : v;
  br.VisitorScores[g] = ToByte(static_cast<long long>(Game.TeamScore[1]));
  br.HomeScores[g] = ToByte(static_cast<long long>(Game.TeamScore[2]));
  br.Winners[g] = static_cast<uint8_t>(winner);
  br.ResultNumbers[g] = ToInt16(static_cast<long long>(GameImport.NewGameNumber));
  if (const int next = NextBracketGame(g); next > 0) {
    // Zero marks an open place. The first winner to arrive becomes the home team of the next game
    // and the second the visitor.
    if (br.HomeTeams[next] == 0) br.HomeTeams[next] = static_cast<uint8_t>(winner);
    else br.VisitingTeams[next] = static_cast<uint8_t>(winner);
  }
  return SavePlayoffs();
}

// ---- Step 12: the schedule entry ----

bool PostScheduleEntry() {
  const int k = GameImport.ScheduleIndex;
  LoadSchedule();
  // An index with no entry in the freshly loaded schedule is passed over as success.
  if (k < 1 || k > Schedule.ScheduleGameCount) return true;
  Game.SelectedScheduleGame = k;
  BuildGameSummaryRecord();
  ScheduleGame& e = Schedule.ScheduleGames[k];
  e.Status = "P";
  // The score is kept in at most five characters, visitor first, as in "24-17".
  e.FinalScore = Left(std::to_string(Game.TeamScore[1]) + "-" + std::to_string(Game.TeamScore[2]), 5);
  // The entry gets the number of the box file written later in the same posting.
  e.BoxFormatYear = ScheduleFormatWord;
  e.BoxNumber = ToInt16(static_cast<long long>(GameImport.NewGameNumber));
  GameLeaders2005(k);
  return SaveSchedule();
}

bool SaveBothTeams() {
  for (int s : {1, 2}) {
    // SaveTeamFiles takes no arguments; the slot and team number must be set before it is called.
    // The first team that fails ends the loop.
    League.CurrentTeamSlot = s;
    League.CurrentTeamNumber = TeamOf(s);
    if (!SaveTeamFiles()) return false;
  }
  return true;
}

void RestoreTeamMisc(int team, const TeamMisc& held) {
  if (ValidTeam(team)) League.TeamMiscRecords[team] = held;
}

// ---- What an export file must hold before anything of it is posted ----

template <class R>
R DecodeAt(const std::string& bytes, std::size_t at) {
  // The buffer starts zeroed and takes only bytes that exist, so a record beyond the end of the
  // file decodes from zeros and the decoder still receives its full length.
  std::vector<uint8_t> raw(R::RecordLength, 0);
  for (std::size_t i = 0; i < raw.size() && at + i < bytes.size(); ++i) raw[i] = static_cast<uint8_t>(bytes[at + i]);
  R r;
  DecodeRecord(raw.data(), r);
  return r;
}

std::string Figure(const std::string& what, long long value) { return what + " " + std::to_string(value); }

// A count of plays and the yards they gained: no more plays than one game holds, and no play
// longer than the field (a return starts at most 10 yards deep in the end zone).
std::string PlaysProblem(const std::string& who, const std::string& what, long long plays, long long yards,
                         int playLimit, int longestPlay = 99) {
  // The plays are checked first, which keeps the yard bounds meaningful. Ten rushes may gain from
  // -990 to 990 yards, three returns at most 327, and with no plays any yards at all are refused.
  if (plays < 0 || plays > playLimit) return who + " " + Figure(what, plays);
  if (yards > plays * longestPlay || yards < -plays * 99)
    return who + " " + what + " " + std::to_string(plays) + " for " + std::to_string(yards) + " yards";
  return std::string();
}

// Returns the text for the first figure out of range, or an empty text when the side passes. The
// limits come from SingleGameRecordLimit.
std::string TeamFiguresProblem(int side, const BoxTeamStateRecord& t) {
  const std::string who = side == 1 ? "the visitors'" : "the home team's";
  if (t.TeamScore > SingleGameRecordLimit(203)) return who + " " + Figure("score", t.TeamScore);
  // All five texts are built before the loop looks at them, and the order of the list decides
  // which problem is reported.
  for (const std::string& p :
       {PlaysProblem(who, "rushing attempts", t.TeamRushingAttempts, t.TeamRushingYards, SingleGameRecordLimit(210)),
        PlaysProblem(who, "pass completions", t.TeamPassCompletions, t.TeamPassingYards, SingleGameRecordLimit(205)),
        PlaysProblem(who, "punts", t.TeamPunts, t.TeamPuntYards, SingleGameRecordLimit(224)),
        PlaysProblem(who, "punt returns", t.TeamPuntReturns, t.TeamPuntReturnYards, SingleGameRecordLimit(216), 109),
        PlaysProblem(who, "kick returns", t.TeamKickReturns, t.TeamKickReturnYards, SingleGameRecordLimit(219), 109)})
    if (!p.empty()) return p;
  // Passing yards were measured against completions above; here the attempts are limited and
  // completions may not exceed them.
  if (t.TeamPassAttempts > SingleGameRecordLimit(204) || t.TeamPassCompletions > t.TeamPassAttempts)
    return who + " passes: " + std::to_string(t.TeamPassCompletions) + " of " + std::to_string(t.TeamPassAttempts);
  if (t.TeamFieldGoalAttempts > SingleGameRecordLimit(231) || t.TeamFieldGoalsMade > t.TeamFieldGoalAttempts)
    return who + " field goals: " + std::to_string(t.TeamFieldGoalsMade) + " of " + std::to_string(t.TeamFieldGoalAttempts);
  if (t.TeamExtraPointAttempts > SingleGameRecordLimit(233) || t.TeamExtraPointsMade > t.TeamExtraPointAttempts)
    return who + " extra points: " + std::to_string(t.TeamExtraPointsMade) + " of " +
           std::to_string(t.TeamExtraPointAttempts);
  if (t.PossessionSeconds < 0) return who + " " + Figure("possession", t.PossessionSeconds) + " s";
  // Plain counts that need no more than an upper limit, kept as a table of label, value and limit.
  const std::pair<const char*, std::pair<int, int>> counts[] = {
      {"times sacked", {t.TeamTimesSacked, SingleGameRecordLimit(208)}},
      {"interceptions thrown", {t.TeamInterceptionsThrown, SingleGameRecordLimit(206)}},
      {"turnovers", {t.TeamTurnovers, SingleGameRecordLimit(214)}},
      {"first downs", {t.TeamFirstDowns, SingleGameRecordLimit(215)}},
      {"penalties", {t.TeamPenalties, SingleGameRecordLimit(237)}}};
  for (const auto& [what, count] : counts)
    if (count.first > count.second) return who + " " + Figure(what, count.first);
  return std::string();
}

// Applies the team checks to one roster slot, and adds receptions and interception returns. An
// empty line, all zeros, passes.
std::string PlayerFiguresProblem(int side, int p, const PlayerSeasonStats& l) {
  const std::string who = std::string(side == 1 ? "visiting" : "home") + " roster slot " + std::to_string(p) + "'s";
  // The line covers one game, so Games above 1 shows figures of more than that.
  if (l.Games > 1) return who + " " + Figure("games", l.Games);
  for (const std::string& problem :
       {PlaysProblem(who, "rushing attempts", l.RushAttempts, l.RushYards, SingleGameRecordLimit(210)),
        PlaysProblem(who, "pass completions", l.PassCompletions, l.PassYards, SingleGameRecordLimit(205)),
        PlaysProblem(who, "receptions", l.Receptions, l.ReceivingYards, SingleGameRecordLimit(205)),
        PlaysProblem(who, "punts", l.Punts, l.PuntYards, SingleGameRecordLimit(224)),
        PlaysProblem(who, "punt returns", l.PuntReturns, l.PuntReturnYards, SingleGameRecordLimit(216), 109),
        PlaysProblem(who, "kick returns", l.KickReturns, l.KickReturnYards, SingleGameRecordLimit(219), 109),
        PlaysProblem(who, "interceptions", l.Interceptions, l.InterceptionYards, SingleGameRecordLimit(226), 109)})
    if (!problem.empty()) return problem;
  if (l.PassAttempts > SingleGameRecordLimit(204) || l.PassCompletions > l.PassAttempts)
    return who + " passes: " + std::to_string(l.PassCompletions) + " of " + std::to_string(l.PassAttempts);
  if (l.FieldGoalsMade > l.FieldGoalsAttempted || l.FieldGoalsAttempted > SingleGameRecordLimit(231))
    return who + " field goals: " + std::to_string(l.FieldGoalsMade) + " of " + std::to_string(l.FieldGoalsAttempted);
  if (l.ExtraPointsMade > l.ExtraPointsAttempted || l.ExtraPointsAttempted > SingleGameRecordLimit(233))
    return who + " extra points: " + std::to_string(l.ExtraPointsMade) + " of " + std::to_string(l.ExtraPointsAttempted);
  return std::string();
}

}  // namespace

// Reads with tolerance: offsets beyond the end give zeros instead of an error. Judging the content
// is left to ImportFileProblem, so a result here means only that the file could be read and is
// long enough.
std::optional<ImportFile> ReadImportFile(const std::string& path) {
  if (FolderExists(path)) return std::nullopt;
  const auto read = ReadFileBytes(path);
  if (!read || static_cast<int64_t>(read->size()) < ImportMinimumBytes) return std::nullopt;
  const std::string& bytes = *read;
  ImportFile f;
  f.Length = static_cast<int64_t>(bytes.size());
  auto at = [&bytes](std::size_t offset) -> uint8_t {
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 0;
  };
  // Returns exactly the asked width, filled with zero bytes where the file ends, so film records
  // and injury lines keep their fixed size.
  auto text = [&bytes](std::size_t offset, std::size_t width) {
    std::string t = offset < bytes.size() ? bytes.substr(offset, width) : std::string();
    t.resize(width, '\0');
    return t;
  };
  const std::size_t info = static_cast<std::size_t>(ExportInfoRecord - 1) * ExportInfoRecordLength;
  f.FilmName = Trim(text(info + 4459, 40));
  f.VisitorTeam = at(105);  // the team-state records 2 and 3 at length 100
  f.HomeTeam = at(205);
  // A signed 16-bit number stored low byte first: bytes 44 and 1 give 44 + 256 = 300. The clamp
  // below turns a negative count into no film.
  const int count = static_cast<int16_t>(static_cast<uint16_t>(at(info + 4950) | (at(info + 4951) << 8)));
  const int films = std::clamp(count, 0, ImportFilmLimit);
  f.Extended = HasExtendedRoster(bytes);
  // The later lines override the earlier ones, so an extended roster decides regardless of length.
  // Without it, 250,000 bytes mean the old start and 400,000 the one after 334 records.
  f.FilmBefore = ExportFilmBeforeOld;
  if (f.Length > 299999) f.FilmBefore = ExportFilmBefore;
  if (f.Extended) f.FilmBefore = ExportFilmBeforeExtended;
  for (int k = 1; k <= films; ++k)
    f.FilmRecords.push_back(text(static_cast<std::size_t>(f.FilmBefore + k - 1) * ExportFilmRecordLength,
                                 ExportFilmRecordLength));
  const int lines = std::min<int>(at(info + 6795), ImportInjuryLineLimit);
  for (int n = 1; n <= lines; ++n) {
    // The lines stand back to back from block offset 6796, right after the byte that counts them.
    std::string line = text(info + 6796 + static_cast<std::size_t>(n - 1) * ImportInjuryLineWidth, ImportInjuryLineWidth);
    // The lines are appended to a text file later, so zero bytes become blanks.
    for (char& c : line)
      if (c == '\0') c = ' ';
    f.InjuryLines.push_back(line);
  }
  return f;
}

// Returns the first reason to refuse the file, or an empty text. It runs from layout to content:
// length, format marks, teams, film, single figures, then the sums across figures. It changes no
// league record itself, which lets the caller refuse a file before posting starts.
std::string ImportFileProblem(const std::string& bytes) {
  const auto length = static_cast<int64_t>(bytes.size());
  const auto byte = [&bytes](std::size_t at) { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; };
  // The layout: the box file, then nothing or the film from its first record on.
  const bool extended = HasExtendedRoster(bytes);
  const int64_t filmStart = int64_t{extended ? ExportFilmBeforeExtended : ExportFilmBefore} * ExportFilmRecordLength;
  int64_t filmRecords = 0;
  // Exactly BoxFileMinimumBytes means a box without film. Any other length must hold at least one
  // film record and end on a record boundary: 435,600 bytes without the extended roster are
  // 300,600 plus 150 records of 900.
  if (length != BoxFileMinimumBytes) {
    if (length <= filmStart || (length - filmStart) % ExportFilmRecordLength != 0 ||
        (length - filmStart) / ExportFilmRecordLength > MaxFilmRecords)
      return "it is " + std::to_string(length) + " bytes long, which no game export file is";
    filmRecords = (length - filmStart) / ExportFilmRecordLength;
  }
  // The format marks of the game information block and of the header.
  const std::size_t info = static_cast<std::size_t>(ExportInfoRecord - 1) * ExportInfoRecordLength;
  // The block is recognised by the value 99 at six fixed offsets; one mismatch is enough to refuse
  // the file.
  for (const std::size_t mark : {0u, 5100u, 5418u, 6739u, 8896u, 8903u})
    if (byte(info + mark) != 99) return "the game information block has no format mark at " + std::to_string(mark);
  if (byte(399) != 1) return "the box header has no layout mark";
  // Records 2 and 3 at length 100 hold the visitor's and the home team's figures.
  const auto visitor = DecodeAt<BoxTeamStateRecord>(bytes, 100);
  const auto home = DecodeAt<BoxTeamStateRecord>(bytes, 200);
  // The two team numbers are stored in the block as well as in the box, and both places must
  // agree.
  if (byte(info + 8904) != visitor.TeamNumber || byte(info + 8905) != home.TeamNumber)
    return "the game information block names other teams than the box";
  // The film the block counts lies in the file, under a film name.
  const int count = static_cast<int16_t>(static_cast<uint16_t>(byte(info + 4950) | (byte(info + 4951) << 8)));
  const std::string filmName = Trim(bytes.substr(info + 4459, 40));
  // The count may be lower than the number of records present but not higher, and a file that
  // carries film must also name it properly.
  if (count < 0 || count > filmRecords || (filmRecords > 0 && !IsBareFilmName(filmName)))
    return "the film (" + std::to_string(count) + " records counted, " + std::to_string(filmRecords) +
           " in the file) does not match the file";
  // Every figure within what one game produces.
  for (int side : {1, 2})
    if (std::string p = TeamFiguresProblem(side, side == 1 ? visitor : home); !p.empty()) return p;
  for (int side : {1, 2})
    for (int p = 1; p <= RosterSize; ++p) {
      // Slots 1 to 75 lie from record 441, side 2 following at 516; slots 76 to 100 lie from 2301,
      // side 2 at 2326. Side 2, slot 80 is therefore record 2330.
      const int record = p <= 75 ? 441 + (side - 1) * 75 + p - 1 : 2301 + (side - 1) * 25 + p - 76;
      const auto line = DecodeAt<PlayerSeasonStats>(bytes, static_cast<std::size_t>(record - 1) * 100);
      if (std::string problem = PlayerFiguresProblem(side, p, line); !problem.empty()) return problem;
    }
  // A game played to its end, no period of it longer than an hour.
  const auto extra = DecodeAt<BoxExtraStateRecord>(bytes, 300);
  if (extra.GameQuarter < 4) return "the game did not reach its fourth quarter";
  // Both times are added in 64 bits so that two large values cannot overflow. Four periods allow
  // 14,400 seconds together.
  if (static_cast<int64_t>(visitor.PossessionSeconds) + home.PossessionSeconds > int64_t{extra.GameQuarter} * 3600)
    return "the teams had the ball " + std::to_string(static_cast<int64_t>(visitor.PossessionSeconds) + home.PossessionSeconds) +
           " s in " + std::to_string(extra.GameQuarter) + " periods";
  // The sums the league check makes: team lines against the players', score against the
  // periods and the scoring plays. The exporting league's quarter length is not in the file,
  // so the clock is not held against this league's.
  const std::vector<std::string> differences = CheckBoxScoreImage("the box", bytes, 0, 0);
  if (!differences.empty()) {
    // The first difference is quoted and the others are counted, which keeps the message short.
    std::string said = differences.front();
    if (differences.size() > 1) said += " (and " + std::to_string(differences.size() - 1) + " more)";
    return "it does not add up: " + said;
  }
  return std::string();
}

void SetImportFolder(const std::string& folder) {
  // ImportGameFile joins folder and file name directly, so the separator is added here.
  GameImport.Folder = EndsWith(folder, "\\") ? folder : folder + "\\";
  GameImport.Files.clear();
  for (const std::string& name : ListFiles(GameImport.Folder, "*"))
    if (MatchesPattern(name, "*.XBX*")) GameImport.Files.push_back(name);
  // Compared in upper case, so names that differ only in case are sorted together.
  std::sort(GameImport.Files.begin(), GameImport.Files.end(),
            [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  // One flag per file, in the sorted order; the choosing functions rely on both lists having the
  // same length.
  GameImport.Added.assign(GameImport.Files.size(), 0);
}

void ChooseImportFile(int i) {
  if (i < 0 || i >= static_cast<int>(GameImport.Files.size())) return;
  // A file already chosen is ignored, so choosing it twice does not import it twice.
  if (GameImport.Added[static_cast<std::size_t>(i)] == 1) return;
  GameImport.Added[static_cast<std::size_t>(i)] = 1;
  GameImport.Chosen.push_back(GameImport.Files[static_cast<std::size_t>(i)]);
}

void ChooseAllImportFiles() {
  // Replaces the list instead of adding to it, so files chosen one by one before do not appear a
  // second time.
  GameImport.Chosen = GameImport.Files;
  GameImport.Added.assign(GameImport.Files.size(), 1);
}

int ImportConferenceGroup(int t) {
  // Numbers below 1 give group 0. Teams 1 to 8 are in group 1, 9 to 16 in group 2, 17 to 24 in
  // group 1 again, and so on up to 48.
  if (t < 1) return 0;
  if (t <= 48) {
    const int block = (t - 1) / 8;  // blocks of eight alternate between the two groups
    return block % 2 == 0 ? 1 : 2;
  }
  // Above 48 the groups start at 3: team 49 gives 3, team 60 gives 4.
  return 3 + static_cast<int>(Int((t - 48) / 12.0));
}

// Needs the schedule loaded. An index within the schedule is taken as it stands, without comparing
// teams; ConfirmTeamsMatch does that afterwards.
int MatchScheduleGame(int index, int visitor, int home, GameCode& scheduledGame) {
  const int count = Schedule.ScheduleGameCount;
  if (index < 0 || index > count) index = 0;
  if (index != 0) return index;
  // The loop runs down to 1 without stopping, so with two unplayed games of the same pairing the
  // one with the lower number is returned. It also marks the game as scheduled.
  for (int k = count; k >= 1; --k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Status == "U" && g.VisitorTeam == visitor && g.HomeTeam == home) {
      index = k;
      scheduledGame = "Y";
    }
  }
  return index;
}

// The caller must pass an index of at least 1. A game not marked "P" passes at once; otherwise the
// user has to answer Yes twice.
bool ConfirmNotPlayedAlready(int index) {
  const ScheduleGame& g = Schedule.ScheduleGames[index];
  if (g.Status != "P") return true;
  const std::string what = " Week" + Str(static_cast<long long>(g.Week)) + ", " + Location(g.VisitorTeam) + " @ " +
                           Location(g.HomeTeam) + "\r Import anyway?";
  const std::string title = "Game may have already been played!";
  if (ShowMessage("Game appears to already have been played:" + what, title, MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return false;
  return ShowMessage("PLEASE CONFIRM! Game appears to already have been played: " + what, title, MsgButtons::YesNo,
                     MsgIcon::Critical) == MsgAnswer::Yes;
}

bool ConfirmTeamsMatch(int index, int visitor, int home) {
  const ScheduleGame& g = Schedule.ScheduleGames[index];
  // Visitor and home must both match, so the same pairing with sides exchanged is also put to the
  // user.
  if (g.VisitorTeam == visitor && g.HomeTeam == home) return true;
  const std::string rest = "\rSchedule: " + Location(g.VisitorTeam) + " @ " + Location(g.HomeTeam) + "\rImport: " +
                           Location(visitor) + " @ " + Location(home) + "\rImport anyway";
  const std::string text = "Teams for the game to be imported do not match the schedule!";
  const std::string title = "Game Will Not Be Imported!";
  if (ShowMessage(text + rest, title, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  return ShowMessage("PLEASE CONFIRM! " + text + rest, title, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

std::string ImportTeamsProblem(int visitor, int home) {
  // Both numbers are checked here because the caller goes on to index league tables with them.
  for (const auto& [side, team] : {std::pair{"visitor", visitor}, std::pair{"home", home}})
    if (!TeamInUse(team))
      return std::string("its ") + side + " team number " + std::to_string(team) + " is not a team of this league";
  if (visitor == home)
    return "its visitor and its home team are the same team (number " + std::to_string(visitor) + ", " + Location(visitor) + ")";
  return std::string();
}

// Takes one file from reading to its outcome. Invalid and Skipped are returned before the save is
// opened, Failed after it did not complete, and Posted once it is committed. Every outcome but
// Posted leaves its reason in NotImportedWhy, which the batch message quotes.
ImportOutcome ImportGameFile(const std::string& name) {
  ClearGameSlots();
  GameImport.NotImportedWhy.clear();
  const std::string path = GameImport.Folder + name;
  // A file refused before anything of it is posted: the user is told the file and why.
  auto invalid = [&name](const std::string& why) {
    GameImport.NotImportedWhy = why;
    ShowMessage(name + " is an invalid file: " + why + ". Nothing of it was imported, and it stays in its folder.",
                name + " is an invalid file!");
    return ImportOutcome::Invalid;
  };
  const std::optional<ImportFile> file = ReadImportFile(path);
  if (!file) {
    if (FolderExists(path)) return invalid("it is a folder, not a file");
    return invalid(FileExists(path) ? "it is shorter than " + std::to_string(ImportMinimumBytes) +
                                          " bytes, which no game export file is"
                                    : std::string("it cannot be read"));
  }
  // Determined anew for each file of a batch; the score records and the box file are both named by
  // it.
  GameImport.NewGameNumber = GameNumberFromScores();

  // The box reader puts the exporting league's team miscellany into the league's records of
  // the two teams: the league's own are held and put back once the game copies are taken.
  const int fileVisitor = file->VisitorTeam, fileHome = file->HomeTeam;
  if (const std::string problem = ImportTeamsProblem(fileVisitor, fileHome); !problem.empty()) return invalid(problem);
  // Nothing of a file is posted before what it says has been checked.
  {
    const auto bytes = ReadFileBytes(path);
    const std::string problem = bytes ? ImportFileProblem(*bytes) : std::string("it cannot be read");
    if (!problem.empty()) return invalid(problem);
  }
  // Full copies, taken before the loader overwrites the records.
  const TeamMisc heldVisitor = League.TeamMiscRecords[fileVisitor], heldHome = League.TeamMiscRecords[fileHome];
  Game.GameFileName = path;
  // The loader may have replaced one or both records before it failed, so they are put back on
  // this path too.
  if (!LoadBoxScoreFile()) {
    RestoreTeamMisc(fileVisitor, heldVisitor);
    RestoreTeamMisc(fileHome, heldHome);
    return invalid("its box score cannot be read");
  }
  // The exporting league's records are copied into Game before the league's own return; in the
  // opposite order the game halves would be lost.
  for (int side : {1, 2}) Game.GameTeamMiscCopies[side] = League.TeamMiscRecords[TeamOf(side)];
  RestoreTeamMisc(fileVisitor, heldVisitor);
  RestoreTeamMisc(fileHome, heldHome);
  const bool playoff = Session.PlayoffGame == "Y";
  if (playoff && (Game.PlayoffGameNumber < 1 || Game.PlayoffGameNumber > PlayoffGames))
    return invalid("its playoff game number " + std::to_string(Game.PlayoffGameNumber) + " is not one of the " +
                   std::to_string(PlayoffGames) + " playoff games");

  // The schedule match and the user's two checks.
  LoadSchedule();
  int index = MatchScheduleGame(Game.SelectedScheduleGame, fileVisitor, fileHome, Game.ScheduledGame);
  const char* const declined = "you chose not to import it";
  // Playoff games are not put through the two schedule questions.
  if (index >= 1 && !playoff && !ConfirmNotPlayedAlready(index)) {
    GameImport.NotImportedWhy = declined;
    return ImportOutcome::Skipped;
  }
  if (index >= 1 && !playoff && !ConfirmTeamsMatch(index, fileVisitor, fileHome)) {
    GameImport.NotImportedWhy = declined;
    return ImportOutcome::Skipped;
  }
  GameImport.ScheduleIndex = index;
  // The copies this league saved while it played the same scheduled game itself: once the game
  // is posted from the file, none of them may be resumed and posted again.
  std::string copies;
  // SnapshotGameName takes no argument, so the matched game is selected for the call and the
  // former selection restored. When there is no scheduled game, copies stays empty.
  if (index >= 1 && Game.ScheduledGame == "Y") {
    const int32_t selected = Game.SelectedScheduleGame;
    Game.SelectedScheduleGame = index;
    copies = SnapshotGameName();
    Game.SelectedScheduleGame = selected;
  }

  // Declared outside the block because the messages are composed after the transaction object is
  // gone.
  bool posted = false;
  bool leftAsBefore = true;
  std::string failedFiles;
  {
    SaveTransaction save(Folders.LeagueFolder);
    // The all-time record book (in the data tree) is part of the same save.
    if (LeagueRules.AllTimeRecords == 1) save.Include(MakeAllTimeRecordBookFolder());
    bool ok = true;
    // All injury lines are joined and appended in one write; a file without any leaves the history
    // alone.
    std::string lines;
    for (const std::string& line : file->InjuryLines) lines += QuotedLine({line});
    if (!lines.empty() && !AppendFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt", lines))
      ok = Fail("FBInjuryHistory.txt");
    const std::string film = GameRecords.FilmFileName;
    // The name from the box is checked again before it becomes a path in the league folder. A game
    // without a proper film name is posted with no film.
    if (ok && IsBareFilmName(film)) {
      std::string bytes;
      for (const std::string& r : file->FilmRecords) bytes += r;
      if (!WriteFileBytes(Folders.LeagueFolder + film, bytes)) ok = Fail(film);
    }
    // Posting starts only if the injury lines and the film went through.
    ok = ok && PostImportedGame();
    posted = ok && save.Commit();
    if (!ok) save.Rollback();
    // Every step succeeded but the commit did not, so there is no step name yet to report.
    if (ok && !posted) GameImport.FailedStep = "the save";
    if (!posted) {
      // The transaction must be asked now, after the rollback and before its scope ends.
      leftAsBefore = save.LeftAsBefore();
      failedFiles = save.FailedFiles();
    }
  }
  if (!posted) {
    // Told once, in the batch's closing message: the files that could not be written and why
    // (else the step that failed), and what the league was left as. "As it was" only when the
    // rollback really finished; otherwise the journal is left for the league's next opening.
    GameImport.NotImportedWhy =
        (failedFiles.empty() ? GameImport.FailedStep + " could not be written"
                             : "these files could not be written: " + failedFiles) +
        (leftAsBefore ? ". The league is as it was before this file."
                      : ". The league is put back as it was before this file when it is next opened.");
    return ImportOutcome::Failed;
  }
  // Reached only after the commit, so a refused, declined or failed file stays in its folder and
  // can be tried again.
  if (FileLength(path) > 10) DeleteFile(path);
  RemoveSnapshotsOfGame(copies);
  SharedScreen.GamePostedSinceNews = true;
  return ImportOutcome::Posted;
}

bool PostImportedGame() {
  GameState& G = Game;
  // Cleared first, so a step name left by an earlier file is not reported for this one.
  GameImport.FailedStep.clear();
  // 1. Both teams from the league files, then the game halves of the exporting league. The
  // team load empties the players' box lines, which the player step still needs.
  std::vector<Stat2000Record> boxLines;
  // Saved in one flat list, side 1 first. Side 2, slot 3 lands at RosterSize + 2, the index the
  // restoring loop computes.
  for (int side : {1, 2})
    for (int p = 1; p <= RosterSize; ++p) boxLines.push_back(League.SlotTeamStatBlocks[GameStatSet][side][p]);
  for (int side : {1, 2}) {
    const int team = TeamOf(side);
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = team;
    // LoadTeam works on the slot and number set just above. The counters are added after it, onto
    // the record of the team just loaded.
    LoadTeam();
    AddGameCopyCounters(side);
  }
  for (int side : {1, 2})
    for (int p = 1; p <= RosterSize; ++p)
      League.SlotTeamStatBlocks[GameStatSet][side][p] = boxLines[static_cast<std::size_t>((side - 1) * RosterSize + p - 1)];
  AddStandingsTallies();                             // 2
  PostImportedPlayers();                             // 3
  // Must stand before the score records, which store the new won-lost-tied counts, and before the
  // power points, which use them.
  AddResult();                                       // 4
  if (!AppendImportedScores()) return Fail("SCORES");  // 5
  AddInternetTally();                                // 6
  AddTeamTotals();                                   // 7
  AwardImportedPowerPoints();                        // 8
  AppendScoutingLogs();                              // 9
  StoreLastGameFigures();                            // 10
  // Saved once steps 1 to 10 have made their additions to the slots and team records.
  if (!SaveBothTeams()) return Fail("the team files");  // 11
  if (G.ScheduledGame == "Y" && GameImport.ScheduleIndex >= 1 && !PostScheduleEntry())  // 12
    return Fail("the schedule");
  if (Session.PlayoffGame == "Y" && !PostPlayoffBracket()) return Fail(PlayoffsFileName);  // 13
  // 14. The record books; playoff games stay out of them.
  RecordBooks.RecordBookFolder = Folders.LeagueFolder;
  UpdateRecordBook();
  if (LeagueRules.AllTimeRecords == 1) {
    RecordBooks.RecordBookFolder = Left(Folders.ProgramFolder, 1) + ":\\tolvenmark-data\\football\\";
    UpdateRecordBook();
  }
  // 16. The box file, holding the exporting league's team miscellany.
  G.GameFileName = "BOX" + std::to_string(GameImport.NewGameNumber) + ".BOX";
  G.ImportingGames = "Y";
  G.GameOver = "Y";
  // The park name is taken from this league's own table when the index is valid; otherwise the
  // loaded name stays.
  if (G.GameParkIndex >= 1 && G.GameParkIndex <= MaxParks) G.GamePark.ParkName = Stadiums.Parks[G.GameParkIndex].ParkName;
  const bool boxWritten = WriteBoxScoreFile();
  // Put back before the result is looked at, so a failed write does not leave the importing mark
  // on.
  G.ImportingGames = "N";
  if (!boxWritten) return Fail(G.GameFileName);
  // 17.
  UpdateLeaderBoards();
  if (!RecordBigGames()) return Fail("BIGGAME");
  return true;
}

bool RunGameImport() {
  Session.GameSessionActive = "N";
  ClearGameSlots();
  // The one case that returns false; files that were refused or failed still end in true.
  if (GameImport.Chosen.empty()) {
    ShowMessage("You have not selected any games to import!", "You have not selected any games to import!");
    return false;
  }
  // Each file that was not imported, with why (its own message said so as it went).
  std::vector<std::string> notImported;
  // Kept because Chosen is emptied before the closing message needs the number.
  const std::size_t chosen = GameImport.Chosen.size();
  {
    BusyPointerScope busy;
    // A file that is refused or fails does not stop the batch; the next name is still tried.
    for (const std::string& name : GameImport.Chosen)
      if (ImportGameFile(name) != ImportOutcome::Posted) notImported.push_back(name + ": " + GameImport.NotImportedWhy);
  }
  GameImport.Chosen.clear();
  ClearGameSlots();
  if (notImported.empty()) {
    ShowMessage("Import Complete", "Import Complete");
  } else {
    // With 3 files chosen and 1 refused the text reads "2 of 3 files were imported", followed by a
    // line for the refused one.
    std::string text = std::to_string(chosen - notImported.size()) + " of " + std::to_string(chosen) +
                       (chosen == 1 ? " file was" : " files were") + " imported. Not imported:";
    for (const std::string& line : notImported) text += "\n" + line;
    ShowMessage(text, "Import Incomplete", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  Session.GameSessionActive = "N";
  // Posted files have been deleted, so the folder is listed again, which also clears the flags of
  // the chosen ones.
  SetImportFolder(GameImport.Folder);
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) League.RestPlaysLeft[s][p] = 0;
  return true;
}

}  // namespace gv
