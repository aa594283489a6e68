// The defence panel's key and double-coverage lists: one entry per offensive skill slot,
// with the run and pass formulas' estimates against the defence as it stands when the
// league shows the pre-play analysis. The estimates are looks for the display only: they
// draw from the display's dice and leave the offence's call as they found it.
#include <string>

#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "engine/PrePlayMatchups.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameScreen.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace dc;

namespace {

const char* const KeyNoneAnalysed = "None         Gain  Avg  Med";
const char* const KeyNonePlain = "None           ";
const char* const DoubledNoneAnalysed = "None         Comp%  Rte  Avg";
const char* const DoubledNonePlain = "None          ";

struct RunKind {
  const char* entry;
  const char* call;
  const char* direction;
};
// The run kinds of the estimates, in the order of the run-kind list.
const RunKind RunKinds[] = {
    {"vs Ave Run", "AVERAGE", ""}, {"Draw", "DRAW", ""},           {"Dive", "DIVE", ""},
    {"Trap-L", "TRAP", "L"},       {"Trap-R", "TRAP", "R"},        {"Off Tackle-L", "OFFTACKLE", "L"},
    {"Off Tackle-R", "OFFTACKLE", "R"}, {"Sweep-L", "SWEEP", "L"}, {"Sweep-R", "SWEEP", "R"},
    {"Pitch-L", "PITCH", "L"},     {"Pitch-R", "PITCH", "R"},      {"Stretch", "STRETCH", ""},
    {"Quick", "QUICK", ""},        {"End Around", "ENDAROUND", ""}, {"Reverse", "REVERSE", ""},
};

struct PassKind {
  const char* entry;
  const char* call;
};
const PassKind PassKinds[] = {
    {"Screen", "SCREEN"}, {"Short", "SHORT"}, {"Medium", "MEDIUM"}, {"Long", "LONG"}, {"Bomb", "BOMB"},
};

// The offence call values the estimates change, kept and put back.
struct SavedOffenseCall {
  int32_t keyedRunner = Game.KeyedRunner;
  int32_t ballCarrier = Game.BallCarrier;
  int32_t ballCarrierSlot = Game.BallCarrierSlot;
  std::string playCall = Game.OffensePlayCall;
  std::string runDirection = Game.RunDirection;
  std::string passRoute = Game.PassRoute;
  std::string playAction = Game.PlayAction;
  std::string runCounter = Game.RunCounter;
  std::string mustPass = Game.MustPass;
  std::string qbRollout = Game.QbRollout;
  std::string motionCalled = Game.MotionCalled;
  void Restore() const {
    Game.KeyedRunner = keyedRunner;
    Game.BallCarrier = ballCarrier;
    Game.BallCarrierSlot = ballCarrierSlot;
    Game.OffensePlayCall = playCall;
    Game.RunDirection = runDirection;
    Game.PassRoute = passRoute;
    Game.PlayAction = playAction;
    Game.RunCounter = runCounter;
    Game.MustPass = mustPass;
    Game.QbRollout = qbRollout;
    Game.MotionCalled = motionCalled;
  }
};

// The run kind chosen in the run-kind list (the first, "vs Ave Run", when none is).
const RunKind& ChosenRunKind() {
  FormControl& list = GameForm.At("KeyedOffenseList");
  if (list.Items.empty())
    for (const RunKind& k : RunKinds) list.Items.emplace_back(k.entry);
  const int row = list.ListIndex;
  if (row >= 0 && row < static_cast<int>(list.Items.size()))
    for (const RunKind& k : RunKinds)
      if (list.Items[row] == k.entry) return k;
  return RunKinds[0];
}

// The pass kind chosen in the pass-kind list, "AVERAGE" for none or an average entry.
std::string ChosenPassCall() {
  const DefensePanelList& list = DefensePanel.DoubledPassList;
  const int row = list.Selected;
  if (row >= 0 && row < static_cast<int>(list.Items.size()))
    for (const PassKind& k : PassKinds)
      if (list.Items[row] == k.entry) return k.call;
  return "AVERAGE";
}

double Per(double total, double count) { return count > 0 ? total / count : 0.0; }

}  // namespace

bool DefenseAnalysisShown() {
  return LeagueRules.PrePlayAnalysis != 0 && LeagueRules.HideRealStats == 0 && LeagueRules.AlternateReality != 1;
}

std::string DefenseMatchupEntryLabel(const std::string& slotLabel, const std::string& lastName) {
  return PadField(Left(slotLabel, 2), 2) + " " + PadField(Left(lastName, 10), 10);
}

void DisplayDefenseMatchupGrid() {
  DefensePanelState& panel = DefensePanel;
  const int off = Off();
  const bool shown = DefenseAnalysisShown();
  Game.OffenseFormationTableIndex = OffenseIndexOf(Game.OffenseFormation);
  const int offIndex = Game.OffenseFormationTableIndex;
  auto label = [&](int slot) {
    const int p = OffensePlayer(slot);
    const std::string last = snap::ValidSide(off) && ValidSlot(p) ? Trim(League.PlayerLastNames[off][p]) : "";
    return DefenseMatchupEntryLabel(OffenseLabel(slot, offIndex), last);
  };

  const SavedOffenseCall saved;
  {
    // Looks for the display only: their draws are not the game's (the play sets its own
    // match-ups again before the snap).
    DrawFromPresentationScope display;
    SetupPrePlayMatchups();
    Game.PlayAction = Game.MotionCalled = Game.QbRollout = Game.RunCounter = "N";

    DefensePanelList& keys = panel.KeyList;
    keys.Items = {shown ? KeyNoneAnalysed : KeyNonePlain};
    keys.Selected = -1;
    Game.PlayAnalysisActive = 1;
    Game.RunDirection.clear();
    const RunKind& run = ChosenRunKind();
    const int runSet = LeagueRules.HideRealStats != 0 ? 2 : 1;
    for (int i = 1; i <= 6; ++i) {
      const int p = OffensePlayer(i);
      Game.OffensePlayCall = run.call;
      Game.RunDirection = run.direction;
      League.CurrentStatSet = runSet;
      Game.BallCarrier = p;
      Game.BallCarrierSlot = i;
      const PlayerSeasonStats& line = snap::Line(runSet, off, p);
      const double perCarry = Per(line.RushYards, line.RushAttempts);
      Game.YardsGained = ComputeRunYards(perCarry, line.RushLong);
      std::string entry = label(i);
      if (shown)
        entry += " " + Formulas.AnalysisLineText + " " + RightJustify(Format(Formulas.ShownRunYardsEstimate, "#0.0"), 4);
      keys.Items.push_back(entry);
    }
    Game.RunDirection.clear();

    DefensePanelList& doubled = panel.DoubledList;
    doubled.Items = {shown ? DoubledNoneAnalysed : DoubledNonePlain};
    doubled.ClearChosen();
    const std::string passCall = ChosenPassCall();
    const int passer = OffensePlayer(6);
    Game.PasserSlot = passer;
    for (int i = 1; i <= 5; ++i) {
      Game.BallCarrier = OffensePlayer(i);
      Game.BallCarrierSlot = i;
      Game.PassRoute.clear();
      Game.OffensePlayCall = passCall;
      // The passer's real-life line, whatever the rule on real statistics says.
      const PlayerSeasonStats& line = Real(off, passer);
      double attempts = line.PassAttempts, completions = line.PassCompletions;
      double interceptions = line.PassInterceptions, rushes = line.RushAttempts, sacked = line.TimesSacked;
      std::string call = Game.OffensePlayCall;
      Game.ComputedStatValue = 0;
      ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
      std::string entry = label(i);
      if (shown) entry += " " + Formulas.AnalysisLineText;
      doubled.Items.push_back(entry);
    }
    saved.Restore();
    Game.PlayAnalysisActive = 0;
  }

  ClassifyDefenderPosition();
  DefensePanelLabel& header = panel.DoubledHeader;
  if (Game.CoverageType == "ZONE") {
    header.Caption = "Double (Zone)";
  } else {
    header.Caption =
        "Double (" + std::to_string(Game.DoubleCoverBacks) + "/" + std::to_string(Game.DoubleCoverLinebackers) + ")";
  }
  header.Tooltip = "Available to double cover: Defensive Backs-" + std::to_string(Game.DoubleCoverBacks) +
                   " Linebackers-" + std::to_string(Game.DoubleCoverLinebackers);

  // The marks of the current call, made by code: each list's click handling runs once,
  // under the guard that keeps it from rebuilding these lists.
  GameWindow.KeyedListsFilling = 1;
  DefensePanelList& keys = panel.KeyList;
  if (Game.KeyedRunner == 0) {
    keys.Selected = 0;
  } else {
    for (int i = 1; i <= 6; ++i)
      if (ValidSlot(OffensePlayer(i)) && OffensePlayer(i) == Game.KeyedRunner) keys.Selected = i;
  }
  if (keys.Selected >= 0) CurrentGameScreen().DefensePanelKeyListClick();
  DefensePanelList& doubled = panel.DoubledList;
  doubled.ClearChosen();
  bool anyDoubled = false;
  for (int j = 1; j <= 5; ++j) {
    const int p = OffensePlayer(j);
    if (!ValidSlot(p) || Game.DoubledReceivers[j] != p) continue;
    anyDoubled = true;
    doubled.Choose(j, true);
    doubled.Choose(0, false);
    CurrentGameScreen().DefensePanelDoubledListClick(j);
    // A receiver the list could not take is not doubled either.
    if (!doubled.IsChosen(j)) Game.DoubledReceivers[j] = 0;
  }
  if (!anyDoubled) {
    doubled.Choose(0, true);
    CurrentGameScreen().DefensePanelDoubledListClick(0);
  }
  Game.DoubledReceiverCount = DoubledCount();
  GameWindow.KeyedListsFilling = 0;

  if (Game.CoverageType == "ZONE") doubled.Enabled = false;
  if (IsOneOf(Game.DefensiveCall, {"PASS", "PREVENT", "GOALLINE"})) keys.Enabled = false;
  panel.GridNote.Caption.clear();
  panel.GridNote.Visible = true;
  const int backs = DefenseBacksOf(DefenseIndexOf(Game.DefenseFormation));
  if (backs <= 3) {
    doubled.ClearChosen();
    doubled.Choose(0, true);
    doubled.Selected = 0;
    doubled.Enabled = false;
  }
  if (backs > 5) {
    keys.Selected = 0;
    keys.Enabled = false;
  }
}

}  // namespace gv
