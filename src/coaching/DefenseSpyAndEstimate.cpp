// The defence panel's quarterback-spy list and its field-goal and audible estimate caption.
#include <cmath>

#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "coaching/KickingCalls.h"
#include "coaching/SequencerServices.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "league/LeagueRules.h"
#include "platform/Dice.h"

namespace gv {

using namespace dc;

namespace {
// Counts players only; the "None" row comes on top, so the list holds at most 12 rows.
constexpr int QbSpyEntryLimit = 11;
}  // namespace

// Works from its arguments alone. Adding 0.5 before the floor rounds to the nearest whole percent:
// 0.456 becomes 46. Alternate reality drops the field-goal part and an instant game the audible
// part, so with both the caption is empty.
std::string DefenseAudibleFgCaption(double fieldGoalChance, int audibleChance, bool instantGame,
                                    bool alternateReality) {
  std::string caption;
  if (!alternateReality)
    caption = "FG " + std::to_string(static_cast<long>(std::floor(100 * fieldGoalChance + 0.5))) + "%";
  if (!instantGame) caption += "  Aud " + std::to_string(audibleChance) + "%";
  return caption;
}

void DefensePanelFieldGoalEstimate() {
  const int off = Off();
  const int kicker = snap::ValidSide(off) ? League.FieldGoalKicker[off] : 0;
  const PlayerSeasonStats& real = Real(off, kicker);
  // A kicker without attempts is given a rate of 0.2, which also avoids dividing by zero; 18 made
  // of 24 gives 0.75.
  double rate = real.FieldGoalsAttempted > 0 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  double longest = real.FieldGoalLong;
  {
    // A look at the kick for the display only: its draws and the call fields it sets are
    // not the game's.
    DrawFromPresentationScope display;
    // These three fields are borrowed for the look and put back below. FieldGoalChance is left out
    // on purpose of the restore, as the caption reads it after the block.
    const int carrier = Game.BallCarrier;
    const std::string kickDefense = Game.KickDefenseCall;
    const std::string result = Game.FieldGoalResult;
    Game.PlayAnalysisActive = 1;
    Game.KickDefenseCall = "BLOCK";
    Game.BallCarrier = kicker;
    // The service may not be connected; then the chance keeps the value it had before.
    if (Sequencer.ComputeFieldGoalResult) Sequencer.ComputeFieldGoalResult(rate, longest);
    Game.FieldGoalResult = result;
    Game.KickDefenseCall = kickDefense;
    Game.BallCarrier = carrier;
    Game.PlayAnalysisActive = 0;
  }
  // Passing true for the instant game leaves out the audible part, whose chance has not been
  // worked out at this point.
  DefensePanel.DefenseAudibleFGlabel.Caption =
      DefenseAudibleFgCaption(Game.FieldGoalChance, 0, true, LeagueRules.AlternateReality == 1);
  // This can only hide the range marker; nothing here shows it again.
  if (Game.FieldGoalChance > 0 || Game.YardsToGoal < 21) GameForm.At("FieldGoalRangeShape").Visible = false;
}

void DefensePanelAudibleEstimate() {
  // The chance is computed first because the caption built next reads it from Game, along with the
  // field-goal chance left by the estimate before.
  ComputeAudibleChance();
  DefensePanel.DefenseAudibleFGlabel.Caption = DefenseAudibleFgCaption(
      Game.FieldGoalChance, Game.AudibleChance, Game.InstantGame != "N", LeagueRules.AlternateReality == 1);
}

void DefensePanelShowEstimates() {
  DefensePanelFieldGoalEstimate();
  DefensePanelAudibleEstimate();
}

// Rows and players run in parallel, shifted by the "None" row: the player in row 3 is players[2].
// The two must be filled together, or a chosen row would point to the wrong man.
void DefenseFillQbSpyList() {
  DefensePanelList& list = DefensePanel.QBspyList;
  std::vector<int32_t>& players = Game.PlayCallPanels.QbSpyListPlayers;
  list.Items = {"None"};
  list.Selected = 0;
  players.clear();
  const int side = Def();
  if (!snap::ValidSide(side)) return;
  // The starting slot is raised to 1 if none is set, as lineup slots count from 1.
  for (int s = std::max(1, Game.PlayCallPanels.FirstBlitzListSlot); s <= LineupSlotCount; ++s) {
    if (static_cast<int>(players.size()) >= QbSpyEntryLimit) break;
    const int p = DefensePlayer(s);
    if (!ValidSlot(p)) continue;
    const std::string position = RTrim(Identity(side, p).DefensePosition);
    // Linemen and backs are passed over, so a stored spy at one of these positions is not found
    // and "None" stays selected.
    if (IsOneOf(position, {"DE", "DT", "DL", "CB", "S", "DB"})) continue;
    list.Items.push_back(Trim(Identity(side, p).ShortName) + " " + position);
    players.push_back(p);
    // The player has just been added, so the size of the vector equals his row.
    if (Game.QbSpy[side] == p) list.Selected = static_cast<int>(players.size());
  }
}

}  // namespace gv
