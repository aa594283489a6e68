// The bench's test runs: one call played many times through the play formulas.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/PassYards.h"
#include "engine/formulas/RunFormula.h"
#include "engine/formulas/SackAndReturn.h"
#include "engine/formulas/FormulaState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// Runs offensive plays through the run, pass, sack and fumble formulas, either once per list row
// for its analysis text or many times over to tally a test. PlayAnalysisDisplayGrid carries the
// board's choices into the game state, lets PlayAnalysisSetupGridStuff prepare park, weather and
// matchups, sets the tested usage and then builds the lists. The two tests take one chosen row,
// share StartTest, and hand their tally to a report. Control and data pass through the globals
// Game, League, Bench and Formulas, so a field has to be set before the formula call that depends
// on it.
constexpr int QuarterbackSlot = 6;

int Slot() { return Game.OffenseSide; }
// Must hold before LineupPlayer is called, because it checks the two indexes that LineupPlayer
// uses without a check of its own.
bool OffenseReady() { return Slot() >= 1 && Slot() <= TeamSlotCount && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount; }
// The result is a roster index, and callers treat anything below 1 as an empty place, so test it
// before using it as an index.
int LineupPlayer(int k) { return League.OffenseLineups[Slot()][Game.OffenseFormation][k]; }
const PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][Slot()][p]; }
std::string FullName(int p) { return Trim(League.PlayerFirstNames[Slot()][p]) + " " + Trim(League.PlayerLastNames[Slot()][p]); }

// The usage levels of the two tested players from the bench's lists.
void SetTestedUsage(int carrier) {
  // Runner and receiver get the same board index, because the tested player may carry or catch.
  // The caller must have checked that carrier is at least 1.
  League.RunnerUsageLevel[Slot()][carrier] = static_cast<uint8_t>(PlayAnalysisBoard.UsageIndex);
  League.ReceiverUsageLevel[Slot()][carrier] = static_cast<uint8_t>(PlayAnalysisBoard.UsageIndex);
  Game.PasserSlot = LineupPlayer(QuarterbackSlot);
  // An empty quarterback place leaves the passer levels alone instead of writing to entry 0.
  if (Game.PasserSlot >= 1) League.PasserUsageLevel[Slot()][Game.PasserSlot] = static_cast<uint8_t>(PlayAnalysisBoard.QbUsageIndex);
}

// Steps shared by both tests: the distance, the count and the carrier. 0 when refused.
int StartTest(int& count) {
  // The distance can't reach past the goal line: 10 to go from the 6 becomes 6. This happens
  // before the refusals below, so it stays even when the test is refused.
  if (Game.YardsToGo > Game.YardsToGoal) Game.YardsToGo = Game.YardsToGoal;
  count = PlayAnalysisTestCount();
  // OffenseReady comes before the lineup lookup below, and the carrier's slot must be one of the
  // lineup places 1 to 6.
  if (count < 1 || !OffenseReady() || Game.BallCarrierSlot < 1 || Game.BallCarrierSlot > 6) return 0;
  Game.BallCarrier = LineupPlayer(Game.BallCarrierSlot);
  if (Game.BallCarrier < 1 || Game.BallCarrier > RosterSize) return 0;
  League.CurrentPlayerIndex = Game.BallCarrier;
  League.CurrentTeamSlot = Slot();
  return Game.BallCarrier;
}

// The formation whose tables describe a lineup: formations 1 and 2 are the ones the team's
// plan assigns to them.
int FlexFormation(int formation, int slot, bool offense, int count) {
  if (formation < 1 || formation > count) return formation;
  // The slot is used as an index unchecked, so callers pass a valid one. A team number outside 1
  // to MaxTeamNumber skips the plan.
  const int team = League.SlotTeamNumber[slot];
  if ((formation == 1 || formation == 2) && team >= 1 && team <= MaxTeamNumber) {
    const TeamGamePlan& plan = League.GamePlans[team];
    const int assigned = offense ? plan.OffenseFormationChoices[formation] : plan.DefenseFormationChoices[formation];
    // With 7 as the plan's choice for formation 2, the result is 7. A choice of 0 or one above
    // count falls through, and formation 2 stands for itself.
    if (assigned >= 1 && assigned <= count) return assigned;
  }
  return formation;
}

// The analysis line a list row shows: none at all while the league hides pre-play analysis.
std::string ShownLine() { return LeagueRules.PrePlayAnalysis == 0 ? std::string() : Formulas.AnalysisLineText; }

}  // namespace

namespace {

// Wipes the whole roster of every slot, so a player tested earlier keeps no level. SetTestedUsage
// therefore has to run after this, as it does in PlayAnalysisDisplayGrid.
void ClearUsageLevels() {
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      League.RunnerUsageLevel[s][p] = 0;
      League.ReceiverUsageLevel[s][p] = 0;
      League.PasserUsageLevel[s][p] = 0;
    }
}

// The home park of the offence ("Offense @ Home") or of the defence.
void ChooseHomePark() {
  Bench.BenchOffenseAtHome = PlayAnalysisBoard.OffenseAtHomeChecked ? 1 : 0;
  const int side = Bench.BenchOffenseAtHome == 1 ? Game.OffenseSide : Game.DefenseSide;
  // An invalid side gives park 0, which PlayAnalysisSetupGridStuff turns into park 1.
  Game.GameParkIndex = side >= 1 && side <= TeamSlotCount ? League.SlotTeam[side].HomePark : 0;
}

}  // namespace

// The park is chosen before the weather is applied, and the weather before the key and the
// matchups. Each early return leaves the later steps undone.
void PlayAnalysisSetupGridStuff() {
  GameState& g = Game;
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) League.RestPlaysLeft[s][p] = 0;
  if (OffenseReady()) g.PasserSlot = LineupPlayer(QuarterbackSlot);
  if (g.DefensiveCall == "GOALLINE") g.CoverageDepth = "SHORT";
  ChooseHomePark();
  ClearUsageLevels();
  g.InstantGame = "N";
  g.GameSecondsElapsed = 0;
  // Falls back to park 1 when there are fewer than two parks or the index is out of range: with 30
  // parks, both 0 and 31 give 1.
  const int park = Stadiums.ParkCount < 2 || g.GameParkIndex <= 0 || g.GameParkIndex > Stadiums.ParkCount ? 1 : g.GameParkIndex;
  g.GamePark = Stadiums.Parks[park];
  if (!PlayAnalysisApplyWeather()) return;
  // Passer and usage levels are set again here, so the steps below don't depend on what the
  // weather call left in them.
  if (OffenseReady()) g.PasserSlot = LineupPlayer(QuarterbackSlot);
  g.PlayCount = 0;
  ClearUsageLevels();
  const int f = g.DefenseFormation;
  // Formation 5 with RUN ends here, while formation 5 with PASS goes on. These returns keep the
  // earlier KeyedRunner and skip the matchups, which PlayAnalysisDisplayGrid still sets up later.
  if (f >= 4 && f <= 9 && g.DefensiveCall == "RUN") return;
  if (f >= 10 && f <= 13 && (g.DefensiveCall == "PASS" || g.DefensiveCall == "PREVENT")) return;
  g.KeyedRunner = 0;
  const int key = PlayAnalysisBoard.KeyRow;
  // The key row doubles as the offensive lineup place, hence the range 1 to 6. Keying a runner
  // drops all five doubled receivers, so the two choices never stand together.
  if ((g.DefensiveCall == "RUN" || g.DefensiveCall == "BASIC") && key >= 1 && key <= 6 && OffenseReady()) {
    g.KeyedRunner = LineupPlayer(key);
    for (int k = 1; k <= 5; ++k) g.DoubledReceivers[k] = 0;
  }
  SetupPrePlayMatchups();
}

void PlayAnalysisDisplayGrid() {
  GameState& g = Game;
  if (g.OffenseSide == 0 || g.DefenseSide == 0) return;
  const std::string& hash = PlayAnalysisBoard.Hashmark;
  g.BallHash = hash == "L" || hash == "R" ? hash : "M";
  // The list index counts from 0, so index 2 is third down.
  g.CurrentDown = static_cast<int16_t>(PlayAnalysisBoard.DownIndex + 1);
  ChooseHomePark();
  PlayAnalysisSetupGridStuff();
  if (g.OffenseFormation == 0 || g.DefenseFormation == 0) return;
  PlayAnalysisBuildFreeSafetyList();
  if (!OffenseReady()) return;
  // A carrier slot of 0 is read as place 1 here; the list builder is stricter and refuses it.
  const int carrier = LineupPlayer(std::max(1, g.BallCarrierSlot));
  if (carrier >= 1) SetTestedUsage(carrier);
  PlayAnalysisApplyTempo();
  // Needed although the setup may have done it already, because usage levels and tempo have
  // changed since then.
  SetupPrePlayMatchups();
  PlayAnalysisBuildPlayerPlayList();
}

void PlayAnalysisBuildPlayerPlayList() {
  PlayAnalysisBoardState& b = PlayAnalysisBoard;
  // Cleared before the checks, so a refusal leaves empty lists rather than rows from an earlier
  // setup.
  b.RunRows.clear();
  b.PassRows.clear();
  b.RunTexts.clear();
  b.PassTexts.clear();
  if (!OffenseReady() || Game.BallCarrierSlot < 1 || Game.BallCarrierSlot > 6) return;
  const int slot = Slot();
  League.CurrentTeamSlot = slot;
  const int carrier = LineupPlayer(Game.BallCarrierSlot);
  Game.BallCarrier = carrier;
  if (carrier < 1 || carrier > RosterSize) return;
  League.FatigueMeter[slot][carrier] = 100;
  SetTestedUsage(carrier);
  Game.OffenseFormationTableIndex = FlexFormation(Game.OffenseFormation, slot, true, OffenseFormationCount);
  if (Game.DefenseSide >= 1 && Game.DefenseSide <= TeamSlotCount)
    Game.FormationTableIndex = FlexFormation(Game.DefenseFormation, Game.DefenseSide, false, DefenseFormationCount);
  // On while the lists are built; both tests switch it back to 0 before their formula calls.
  Game.PlayAnalysisActive = 1;

  // The flag and the player must match in the same entry, since a set flag may belong to the other
  // back.
  bool wide = false;
  for (int k = 1; k <= 2; ++k)
    if (Game.RbWideFlags[k] == 1 && Game.RbWidePlayers[k] == carrier) wide = true;
  const std::string role = PlayAnalysisRole(Formations.OffenseSlotPositions[Game.BallCarrierSlot][Game.OffenseFormationTableIndex],
                                            League.SlotPlayerIds[slot][carrier].OffensePosition, wide);
  const PlayerSeasonStats& real = Real(carrier);
  // The cast keeps the fraction: 450 yards on 100 attempts is 4.5. Without attempts the average is
  // 0, which avoids a division by zero.
  const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
  // Lives until the function returns, so the run loop and the pass loop both run inside its scope.
  DrawFromPresentationScope display;
  b.RunRows = PlayAnalysisRunRows(role, Game.StrongSide);
  for (size_t i = 0; i < b.RunRows.size(); ++i) {
    const PlayAnalysisRow& row = b.RunRows[i];
    Game.OffensePlayCall = row.Call;
    if (!row.KeepSide) Game.RunDirection = row.Side;
    else b.RunRows[i].Side = Game.RunDirection;  // the row keeps the side it was built with
    Bench.BenchRunListRows = static_cast<int32_t>(i) + 1;
    // Emptied for each row, or a call that writes no line would show the previous row's text.
    Formulas.AnalysisLineText.clear();
    ComputeRunYards(average, real.RushLong);
    // One text is added per row even when the analysis is hidden, so texts and rows keep the same
    // index.
    b.RunTexts.push_back(row.Label + ShownLine());
  }
  b.PassRows = PlayAnalysisPassRows(role, Game.YardsToGoal, LeagueRules.RulesYear);
  const int passer = LineupPlayer(QuarterbackSlot);
  for (size_t i = 0; i < b.PassRows.size(); ++i) {
    const PlayAnalysisRow& row = b.PassRows[i];
    Game.OffensePlayCall = row.Call;
    Game.PassRoute = row.Side;
    Bench.BenchPassListRows = static_cast<int32_t>(i) + 1;
    Formulas.AnalysisLineText.clear();
    // An empty quarterback place gives a line of zeros instead of a read of entry 0.
    const PlayerSeasonStats line = passer >= 1 ? Real(passer) : PlayerSeasonStats{};
    // Fresh locals for each row, so whatever the formula does to its arguments reaches neither the
    // season line nor the next row.
    double attempts = line.PassAttempts, completions = line.PassCompletions, interceptions = line.PassInterceptions;
    double rushes = line.RushAttempts, sacked = line.TimesSacked;
    std::string call = Game.OffensePlayCall;
    ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
    b.PassTexts.push_back(row.Label + ShownLine());
  }
}

bool PlayAnalysisRunTest(const PlayAnalysisRow& row, const std::string& rowText) {
  int count = 0;
  const int carrier = StartTest(count);
  if (carrier == 0) return false;
  Game.PlayCategory = 1;
  Game.OffensePlayCall = row.Call;
  if (!row.KeepSide) Game.RunDirection = row.Side;
  SetTestedUsage(carrier);
  SetupPrePlayMatchups();
  const int slot = Slot();
  // Compares players, not places, so the lineup's quarterback is recognised from whichever place
  // he was picked.
  const bool quarterback = carrier == LineupPlayer(QuarterbackSlot);
  PlayAnalysisRunTally tally;
  for (int play = 1; play <= count; ++play) {
    // Set again for each play, so changes the formulas make to these indexes don't carry over.
    League.CurrentPlayerIndex = carrier;
    League.CurrentTeamSlot = slot;
    Game.PlayAnalysisActive = 0;
    const PlayerSeasonStats& real = Real(carrier);
    const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    Game.YardsGained = ComputeRunYards(average, real.RushLong);
    const bool touchdown = Game.TouchdownScored == "Y";
    // Reset first because the roll is skipped after a touchdown or safety, and the tally would
    // otherwise count the previous play's fumble.
    Game.FumbleResult = "N";
    if (!touchdown && Game.SafetyScored != "Y") {
      // A quarterback is charged with half his season fumbles on runs: 7 go in as 3.5.
      double fumbles = quarterback ? real.Fumbles / 2.0 : real.Fumbles;
      double rushes = real.RushAttempts, receptions = real.Receptions, puntReturns = real.PuntReturns;
      double kickReturns = real.KickReturns, sacked = real.TimesSacked;
      Game.FumbleResult = RollFumble(fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
    }
    tally.Add(Game.YardsGained, Game.YardsToGo, touchdown, Game.FumbleResult != "N");
  }
  return PlayAnalysisShowReport(PlayAnalysisRunReport(FullName(carrier), rowText, tally));
}

bool PlayAnalysisPassTest(const PlayAnalysisRow& row, const std::string& rowText) {
  int count = 0;
  const int target = StartTest(count);
  if (target == 0) return false;
  const int slot = Slot();
  Game.PasserSlot = LineupPlayer(QuarterbackSlot);
  Game.PlayCategory = 2;
  Game.SavedOffensePlayCall = row.Call;
  // Route and call are restored from saved values on each play, so every play of the test starts
  // from the same choice.
  const std::string route = row.Side;
  PlayAnalysisPassTally tally;
  for (int play = 1; play <= count; ++play) {
    // The tally reads this flag after each play, so a touchdown must not linger into an
    // incompletion.
    Game.TouchdownScored = "N";
    Game.OffensePlayCall = Game.SavedOffensePlayCall;
    Game.PassRoute = route;
    League.CurrentPlayerIndex = target;
    Game.BallCarrier = target;
    League.CurrentTeamSlot = slot;
    Game.PasserSlot = LineupPlayer(QuarterbackSlot);
    Game.PlayAnalysisActive = 0;
    const int passer = Game.PasserSlot;
    // The conditional yields a temporary copy, which the reference keeps alive to the end of this
    // loop pass.
    const PlayerSeasonStats& line = passer >= 1 ? Real(passer) : PlayerSeasonStats{};
    double attempts = line.PassAttempts, completions = line.PassCompletions, interceptions = line.PassInterceptions;
    double rushes = line.RushAttempts, sacked = line.TimesSacked;
    std::string call = Game.OffensePlayCall;
    Game.PassResult = ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
    // Results other than "K" and "C" count 0 yards, not the YardsGained of an earlier play.
    int yards = 0;
    if (Game.PassResult == "K") {
      Game.YardsGained = ComputeSackYards(Game.OffensePlayCall);
      yards = Game.YardsGained;
    } else if (Game.PassResult == "C") {
      // 3000 yards on 250 completions give 12.0; a passer without completions gets 7.0.
      Game.ComputedStatValue = line.PassCompletions > 0 ? static_cast<double>(line.PassYards) / line.PassCompletions : 7.0;
      Game.PlayerSeasonLong = Real(target).ReceivingLong;
      Game.YardsGained = ComputePassYards(Game.ComputedStatValue, Game.PlayerSeasonLong);
      yards = Game.YardsGained;
    }
    tally.Add(Game.PassResult, yards, Game.TouchdownScored == "Y");
  }
  return PlayAnalysisShowReport(PlayAnalysisPassReport(FullName(target), rowText, tally));
}

}  // namespace gv
