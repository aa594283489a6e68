/*
 * Builds the five entries of the punt-strategy list and carries out the one that is clicked. The
 * list comes from running the game's own punt, run and pass formulas once per call, while a scope
 * object holds copies of the shared Game, Formulas, Punt, Bench, Lineup and League values and puts
 * them back at the end. A click writes the chosen call for good, then either sends it to the host
 * or sets up the return here. The order of the entries must match PuntStrategyCalls, which both
 * the punt entries and the click index.
 */
#include "gamewindow/PuntStrategy.h"

#include <string>
#include <vector>

#include "coaching/KickingCalls.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/RunFormula.h"
#include "engine/specialteams/PuntFormulas.h"
#include "engine/specialteams/PuntState.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"
#include "internet/InternetPlay.h"

namespace gv {

namespace {

bool PuntSide(int side) { return side == 1 || side == 2; }

// A side other than 1 or 2, or a slot outside the roster, yields a shared empty line, so the
// callers can pass 0 for a missing punter or returner and need no test of their own.
const PlayerSeasonStats& RealLine(int side, int p) {
  static const PlayerSeasonStats none{};
  if (!PuntSide(side) || p < 1 || p > RosterSize) return none;
  return League.SlotPlayerStats[1][side][p];
}

std::string Figure(double x) { return RightJustify(Format(x, "#0.0"), 4); }

// Everything the estimates write, kept and put back: the list is a display and changes no
// value of the game.
class GameValuesKept {
 public:
  // Must be built before the first formula runs. A further global value that an estimate writes
  // has to be added to the constructor, the destructor and the members alike, or it would leak
  // from the list into the game.
  GameValuesKept()
      : game_(Game),
        formulas_(Formulas),
        punt_(Punt),
        bench_(Bench),
        lineup_(Lineup),
        scratch_(League.ScratchYardage),
        pace_(League.UsagePaceFactor),
        slot_(League.CurrentTeamSlot),
        team_(League.CurrentTeamNumber) {}
  ~GameValuesKept() {
    Game = game_;
    Formulas = formulas_;
    Punt = punt_;
    Bench = bench_;
    Lineup = lineup_;
    League.ScratchYardage = scratch_;
    League.UsagePaceFactor = pace_;
    League.CurrentTeamSlot = slot_;
    League.CurrentTeamNumber = team_;
  }
  GameValuesKept(const GameValuesKept&) = delete;
  GameValuesKept& operator=(const GameValuesKept&) = delete;

 private:
  GameState game_;
  FormulaState formulas_;
  PuntState punt_;
  PlayAnalysisBenchState bench_;
  LineupWorkState lineup_;
  int32_t scratch_;
  BySlot<double> pace_;
  int slot_, team_;
};

}  // namespace

// Example: 120 yards on 10 returns is 12.0. A punter who allowed 240 yards on 30 returns (8.0)
// moves that by 0 under rules of 1960 or later, and by 2 to 14.0 under earlier ones. Two teams
// from before 1945 cancel each other, because the floor at 0 is applied last.
double PuntStrategyReturnAverage(int punter, int returner) {
  const int kicking = Game.OffenseSide, receiving = Game.DefenseSide;
  const PlayerSeasonStats& r = RealLine(receiving, returner);
  const PlayerSeasonStats& p = RealLine(kicking, punter);
  double average = r.PuntReturns != 0 ? static_cast<double>(r.PuntReturnYards) / r.PuntReturns : 3.0;
  if (p.PuntReturnsAllowed != 0)
    average += static_cast<double>(p.PuntReturnYardsAllowed) / p.PuntReturnsAllowed -
               (LeagueRules.RulesYear <= 1959 ? 6 : 8);
  if (PuntSide(kicking) && League.SlotTeam[kicking].SeasonYear < 1945) average += 7;
  if (PuntSide(receiving) && League.SlotTeam[receiving].SeasonYear < 1945) average -= 7;
  return average < 0 ? 0 : average;
}

std::vector<std::string> BuildPuntStrategyList() {
  std::vector<std::string> entries;
  // Declared ahead of the dice scope, so it is destroyed after it and the values go back as the
  // very last step.
  const GameValuesKept kept;
  const DrawFromPresentationScope display;
  const int kicking = Game.OffenseSide, receiving = Game.DefenseSide;
  const int punter = PuntSide(kicking) ? League.Punter[kicking] : 0;
  const int returner = PuntSide(receiving) ? League.PuntReturner1[receiving] : 0;
  const std::string returnerName =
      PuntSide(receiving) && returner >= 1 && returner <= RosterSize ? Trim(League.PlayerLastNames[receiving][returner])
                                                                     : std::string();
  const PlayerSeasonStats& p = RealLine(kicking, punter);
  const PlayerSeasonStats& r = RealLine(receiving, returner);
  Formulas.EraYear = 1850 + p.SeasonYearOffset;
  Formulas.EraLeague = 1;
  Game.PuntReturner = returner;
  static const char* const names[3] = {"Punt Deep      ", "Punt Sideline  ", "Punt Pooch     "};
  for (int kind = 0; kind < 3; ++kind) {
    Game.OffensePlayCall = PuntStrategyCalls[kind];
    // 1-2.
    const double shown = PuntStrategyReturnAverage(punter, returner);
    Punt.PuntReturnAverage = shown;
    // The formula gets working copies, while the entry prints the const value taken before it ran.
    double average = shown, returns = r.PuntReturns, touchdowns = r.PuntReturnTouchdowns, longest = r.PuntReturnLong;
    Game.KickReturnYards = static_cast<int16_t>(ComputePuntReturnYards(average, returns, touchdowns, longest));
    // 3.
    double punting = p.Punts != 0 ? static_cast<double>(p.PuntYards) / p.Punts : 30.0;
    Game.KickDistance = static_cast<int16_t>(ComputePuntDistance(punting));
    // 4.
    entries.push_back(names[kind] + Figure(Punt.ExpectedPuntDistance) + "  " + returnerName + " " + Figure(shown));
  }
  // 5. The fake run by the current ball carrier.
  Game.OffensePlayCall = "FAKERUN";
  Game.RunDirection.clear();
  // Without a valid ball carrier the punter is taken as the runner, so the estimate still has a
  // rushing line to read.
  const int carrier = Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize ? Game.BallCarrier : punter;
  const PlayerSeasonStats& c = RealLine(kicking, carrier);
  Game.BallCarrier = carrier;
  Game.PlayAnalysisActive = 1;
  ComputeRunYards(c.RushAttempts != 0 ? static_cast<double>(c.RushYards) / c.RushAttempts : 0.0, c.RushLong);
  entries.push_back("Fake Run         Rush Ave " + Figure(Formulas.RunAverageGain));
  // 6. The fake pass by the punter.
  Game.OffensePlayCall = "FAKEPASS";
  Game.PassRoute.clear();
  Game.PasserSlot = punter;
  double attempts = p.PassAttempts, completions = p.PassCompletions, interceptions = p.PassInterceptions;
  double rushes = p.RushAttempts, sacked = p.TimesSacked;
  std::string call = Game.OffensePlayCall;
  ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
  entries.push_back("Fake Pass        Comp " + Figure(Formulas.PassCompletionPercent) + "%");
  return entries;
}

void ChoosePuntStrategy(int index) {
  if (index < 0 || index > 4) return;
  // 1.
  Game.SpecialTeamsChoice = index + 1;
  // The stored choice counts from 1 and this table from 0: a click on entry 3 gives choice 4 and
  // the call FAKERUN.
  Game.OffensePlayCall = PuntStrategyCalls[index];
  Game.PlayAnalysisActive = 0;
  // 2-3.
  if (Game.InternetClientActive == "Y") {
    // The client stops after sending; setting up the return here as well would run the host's part
    // of the play on both machines.
    Game.PlayboxState = "PUNT";
    SendSpecialTeamsPlayCall();
    return;
  }
  Game.PlayboxState = "PUNTRETURN";
  ChooseComputerPuntReturnSetup();
  if (Engine.SetPlaybox) Engine.SetPlaybox();
}

void ShowPuntStrategy() {
  if (!OpenWindowByName(PuntStrategyWindowName)) ChoosePuntStrategy(0);
}

}  // namespace gv
