/*
 * Moves a two-machine game along by messages: the host packs its state into PLAYBOX, the client
 * copies it over its own state and redraws, and the client's offence, defence, kick or timeout
 * call travels back to be copied by CopyPeerCall. Both ends work on the same shared records,
 * chiefly Game, League and LeagueRules, and PlayboxState says which call is awaited. Sending a
 * play call empties PlayboxState, which keeps a second one from leaving until a new box arrives.
 * Receivers check sides, player numbers and lineup places before they write, because these later
 * serve as array indexes, and a refused message leaves the game state as it was.
 * ShowInternetTurnStatus derives from that state whose turn it is and paints the screen to match.
 */
#include "internet/InternetPlay.h"

#include <algorithm>
#include <cmath>

#include "coaching/GameStart.h"
#include "coaching/SnapSequencer.h"
#include "display/GameScreenRefresh.h"
#include "display/SidePanelsRecentPlays.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "session/DecisionWindows.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "session/GameScreen.h"
#include "internet/GameCallMessages.h"
#include "internet/GameMessages.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetSession.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "narration/PlayPresentation.h"
#include "platform/Texts.h"
#include "reports/ReportPage.h"
#include "roster/LineupWindows.h"
#include "roster/RosterWindow.h"

namespace gv {

// What ShowInternetTurnStatus last painted (shape, colours, number of repaints), kept apart from
// the form controls so that it can be read without them.
InternetTurnView InternetTurn;
// The client's last offence call as it was sent. SendOffensePlayCall fills it,
// RestoreOriginalPlayCall reads it back after a PLAYBOX has overwritten the call, and a new game
// empties it.
OriginalPlayCallCopy OriginalPlayCall;

namespace {

GameState& PlayG() { return Game; }

// With neither this nor PlayClienting true the game is a local one, and the senders here then do
// nothing.
bool PlayHosting() { return Game.InternetHostActive == "Y"; }
bool PlayClienting() { return Game.InternetClientActive == "Y"; }
// Sides are numbered 1 and 2. Side-indexed arrays are guarded with this test, since a side may
// still be 0 before it has been chosen.
bool PlaySideValid(int side) { return side >= 1 && side <= 2; }

// GAMEDONE went out for the game in progress.
bool g_gameDoneSent = false;

// Packs a number into one message byte by rounding and then clamping: 2.5 gives 3, -1 gives 0 and
// 300 gives 255. A plain cast would wrap -1 round to 255, a value the receiver may refuse.
uint8_t PlayByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
// Accepts 0 as well as a real roster number, because 0 stands for an empty place. Code that
// indexes by player must still leave out 0.
bool PlaySlotOk(int v) { return v >= 0 && v <= RosterSize; }
// The same test for a whole array from a message. The bytes are unsigned, so the upper limit is
// the one thing to check, and a single bad entry fails the array.
template <std::size_t N>
bool PlaySlotsOk(const std::array<uint8_t, N>& a) {
  return std::all_of(a.begin(), a.end(), [](uint8_t v) { return v <= RosterSize; });
}
// For bytes that name a place in the lineup rather than a player on the roster, hence the smaller
// limit. Here too 0 passes.
template <std::size_t N>
bool PlayLineupSlotsOk(const std::array<uint8_t, N>& a) {
  return std::all_of(a.begin(), a.end(), [](uint8_t v) { return v <= LineupSlotCount; });
}
// Turns a flag byte back into a one-character string. A blank byte gives " " and not an empty
// string, so a caller that tests for empty has to trim the result.
std::string PlayFlag(uint8_t c) { return std::string(1, static_cast<char>(c)); }
// Anything but exactly "Y", an empty or blank text included, becomes "N".
std::string PlayYesNo(const std::string& v) { return v == "Y" ? "Y" : "N"; }

// Tells the client, once a PLAYBOX is copied, whether the state is a kick and the coverage
// therefore has to go back to the kick default.
bool IsKickingState(const std::string& s) {
  return IsOneOf(s, {"FIELDGOAL", "FIELDGOALRETURN", "FIELDGOALDEFENSE", "PUNT", "PUNTRETURN", "PUNTRETURN-2",
                     "EXTRAPOINT", "KICKOFF", "KICKRETURN", "KICKRETURN-2"});
}

// The defence's coverage for a kick: its side's own coverage kind, at normal depth.
void PlaySetKickCoverage() {
  GameState& g = PlayG();
  const int def = g.DefenseSide;
  const std::string side = PlaySideValid(def) ? Trim(g.SideCoverageType[def]) : "";
  // A side without a stored MAN or ZONE, and a defence side that is not 1 or 2, both end up with
  // MAN.
  g.CoverageType = side == "MAN" || side == "ZONE" ? side : "MAN";
  g.CoverageDepth = "NORMAL";
}

// Gives 0 for a side that is not 1 or 2. PlayTeamValid refuses 0, so callers can chain the two
// without testing the side first.
int PlayTeamOfSlot(int slot) { return PlaySideValid(slot) ? League.SlotTeamNumber[slot] : 0; }
bool PlayTeamValid(int team) { return team >= 1 && team <= MaxTeamNumber; }

}  // namespace

// ---- Whose turn it is ----

void ShowInternetTurnStatus() {
  // Starts by giving this user the turn and takes it away just where the state belongs to the
  // other side. With side 1 acting, a host on side 2 gets "N" and a client on side 1 keeps "Y". A
  // state for which ActingSideOf names no side leaves the turn with both users, apart from the
  // coin toss.
  GameState& g = PlayG();
  FormControl& shape = GameForm.At("MessageShape");
  shape.Visible = true;
  InternetTurn.MessageShapeVisible = true;
  g.LocalTurnToAct = "Y";
  const std::string state = Trim(g.PlayboxState);
  const int acting = ActingSideOf(state);
  if (acting > 0) {
    // Each machine compares the acting side with its own team alone. Before a machine's side is
    // chosen it is 0, which matches no acting side, so that machine waits.
    if ((PlayHosting() && g.InternetHostTeamSide != acting) || (PlayClienting() && g.InternetClientTeamSide != acting))
      g.LocalTurnToAct = "N";
  }
  // The coin toss is the host's to run.
  if (state == "COINTOSS" && PlayClienting()) g.LocalTurnToAct = "N";

  const bool mine = g.LocalTurnToAct == "Y";
  const int32_t colour = mine ? TurnGreen : TurnRed;
  // The colour goes to the form control and to InternetTurn together, so the two stay in step.
  shape.BackColor = colour;
  InternetTurn.MessageShapeColor = colour;
  // Before the sides are chosen the chat window keeps its own colour.
  if (g.InternetClientTeamSide > 0 || g.InternetHostTeamSide > 0) InternetTurn.ChatShapeColor = colour;
  FormControl& cover = GameForm.At("HidePicture");
  if (mine) {
    // The cover is recorded in two places, the control and GameWindow. Change both or they will
    // disagree about whether it is showing.
    cover.Visible = false;
    GameWindow.HidePictureVisible = false;
    // Runs on each call that finds the turn here, not just when the turn changes hands, so extra
    // calls to this method set up the clock again.
    SetupPlayClock();
  } else {
    FormControl& label = GameForm.At("HideLabel");
    label.Caption = " Your opponent is calling a play.. ";
    label.Left = 45;
    label.Top = 45;
    cover.Visible = true;
    GameWindow.HidePictureVisible = true;
    DisplayRecentPlaysPanel();
    g.PlayClockSeconds = 999;
    // The waiting user gets no countdown: the state's flag and the label on the form are both
    // switched off.
    g.PlayClockLabelVisible = false;
    GameForm.At("PlayClockLabel").Visible = false;
  }
  // Counts passes through this method, whether or not the turn changed.
  ++InternetTurn.Repaints;
}

// A local game is allowed at once and nothing is repainted. In an internet game the turn is worked
// out afresh from PlayboxState before it is tested, so asking the question also repaints the
// status.
bool InternetTurnAllowsAction() {
  if (!PlayHosting() && !PlayClienting()) return true;
  ShowInternetTurnStatus();
  return Game.LocalTurnToAct != "N";
}

// Once a message has gone out the host's state may belong to the other side, so the turn is shown
// anew. Outside an active session there is no turn to show.
void HostSendCompleted() {
  if (!PlayHosting() || Session.GameSessionActive != "Y") return;
  ShowInternetTurnStatus();
}

// ---- PLAYBOX ----

std::string BuildPlayboxMessage() {
  GameState& g = PlayG();
  const std::string state = Trim(g.PlayboxState);
  // Building the message also changes the host: in these states its own coverage is reset first,
  // so the host and the message carry the same values.
  if (IsOneOf(state, {"FIELDGOAL", "FIELDGOALRETURN", "PUNT", "PUNTRETURN", "EXTRAPOINT", "KICKOFF", "KICKRETURN"}))
    PlaySetKickCoverage();
  // PlayByte would send a negative spread as 0 in any case. Storing the 0 keeps the host's number
  // equal to the one in the message.
  if (g.PointSpread < 0) g.PointSpread = 0;
  const LeagueRulesRecord& rules = LeagueRules;
  PlayboxMessage r;
  r.PlayboxState = state;
  r.OffenseSide = PlayByte(g.OffenseSide);
  r.DefenseSide = PlayByte(g.DefenseSide);
  r.OffenseFormation = PlayByte(g.OffenseFormation);
  r.DefenseFormation = PlayByte(g.DefenseFormation);
  // A place the host holds outside the roster is sent empty.
  const auto slot = [](int v) { return static_cast<uint8_t>(PlaySlotOk(v) ? v : 0); };
  // Game and League count sides from 1 while the record's arrays start at 0, so s is the index on
  // this machine and o the index in the message.
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    // League is indexed side, formation, place, but PlayboxLineupIndex takes side, place,
    // formation. The client reads through the same function, and a change of order here has to be
    // made there too.
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k)
        r.OffenseLineups[PlayboxLineupIndex(s, k, f)] = slot(League.OffenseLineups[s][f][k]);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k)
        r.DefenseLineups[PlayboxLineupIndex(s, k, f)] = slot(League.DefenseLineups[s][f][k]);
    // The two sides alternate within each returner number: returner 2 of side 1 is at index 2,
    // returner 3 of side 2 at index 5. IntSetPlaybox and the kick call messages use the same
    // layout.
    for (int k = 1; k <= 3; ++k) r.KickReturners[2 * static_cast<std::size_t>(k - 1) + o] = slot(League.KickReturners[s][k]);
    r.PuntReturner1[o] = slot(League.PuntReturner1[s]);
    r.PuntReturner2[o] = slot(League.PuntReturner2[s]);
    r.Punter[o] = slot(League.Punter[s]);
    r.FieldGoalKicker[o] = slot(League.FieldGoalKicker[s]);
    r.KickoffKicker[o] = slot(League.KickoffKicker[s]);
    r.ExtraPointKicker[o] = slot(League.ExtraPointKicker[s]);
    r.CoverageSwap[o] = PlayByte(g.CoverageSwap[s]);
    r.LongSnapperPlayer[o] = slot(League.LongSnapperPlayer[s]);
    r.HolderPlayer[o] = slot(League.HolderPlayer[s]);
    r.TimeoutJustCalled[o] = PlayByte(g.TimeoutJustCalled[s]);
    r.AudiblesLeft[o] = PlayByte(g.AudiblesLeft[s]);
    const int team = PlayTeamOfSlot(s);
    // A side without a valid team leaves its font name and deep returners at the record's
    // defaults. The client likewise passes over a side that has no team.
    if (PlayTeamValid(team)) {
      (s == 1 ? r.TeamFontName1 : r.TeamFontName2) = League.GamePlans[team].TeamFontName;
      r.DeepPuntReturners[o] = League.GamePlans[team].DeepPuntReturners;
    }
    for (int p = 1; p <= RosterSize; ++p) {
      // Each side has a block of 100 entries whatever its roster holds: player 1 of side 1 is at
      // 0, player 5 of side 2 at 104.
      const std::size_t i = 100 * o + static_cast<std::size_t>(p - 1);
      r.Blitzes[i] = PlayByte(League.SlotPlayerTraits[s][p].Blitzes[1]);
      r.BlitzSnaps[i] = PlayByte(League.SlotPlayerTraits[s][p].TeamDefensePlays[1]);
    }
  }
  r.SafetyScored = g.SafetyScored;
  r.WindDirection = g.WindDirection;
  r.PlayClockRule = rules.PlayClock;
  r.OffensePlayClockRule = rules.OffensePlayClock;
  r.DefensePlayClockRule = rules.DefensePlayClock;
  r.UsePlayClock = ProgramSettings.UsePlayClock;
  r.OffensePlayClock = PlayByte(ProgramSettings.OffensePlayClock);
  r.DefensePlayClock = PlayByte(ProgramSettings.DefensePlayClock);
  r.BackfieldSet = PlayByte(g.BackfieldSet);
  r.OffenseTempo = PlayByte(g.OffenseTempo);
  r.SavedOffenseTempo = PlayByte(g.SavedOffenseTempo);
  r.ShotgunFormation = g.ShotgunFormation;
  r.PistolFormation = PlayByte(g.PistolFormation);
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    r.RbWideFlags[i] = PlayByte(g.RbWideFlags[k]);
    r.RbWideSlots[i] = PlayByte(g.RbWideSlots[k]);
    // Player numbers go through slot rather than PlayByte, because PlayboxInRange refuses the
    // entire message for a single number past RosterSize.
    r.RbWidePlayers[i] = slot(g.RbWidePlayers[k]);
    r.TeWideFlags[i] = PlayByte(g.TeWideFlags[k]);
    r.TeWideSlots[i] = PlayByte(g.TeWideSlots[k]);
    r.TeWidePlayers[i] = slot(g.TeWidePlayers[k]);
    // The levels are written to two places in the record. IntSetPlaybox takes them from the first
    // and does not read the copy.
    r.SeasonUsageLevels[i] = r.SeasonUsageLevelsCopy[i] = rules.SeasonUsageLevels[k];
    r.GameUsageLevels[i] = r.GameUsageLevelsCopy[i] = rules.GameUsageLevels[k];
  }
  r.SeasonUsage = rules.SeasonUsage;
  r.GameFatigue = rules.GameFatigue;
  r.PointSpread = PlayByte(g.PointSpread);
  r.PointSpreadFavorite = PlayByte(g.PointSpreadFavorite);
  r.AudibleCalled = PlayByte(g.AudibleCalled);
  r.Audibles = rules.Audibles;
  r.PrePlayAnalysis = rules.PrePlayAnalysis;
  // At most 10 characters of the call travel. The client takes it over just in the OFFENSE-AUDIBLE
  // state.
  r.DefensiveCall = g.DefensiveCall.substr(0, std::min<std::size_t>(10, g.DefensiveCall.size()));
  r.BlitzerCount = PlayByte(g.BlitzerCount);
  r.CoverageDepth = g.CoverageDepth;
  r.RunSupportOn = PlayByte(g.RunSupportOn);
  r.ShownCoverageDepth = PlayByte(g.ShownCoverageDepth);
  r.BlitzDisguiseOption = PlayByte(g.BlitzDisguiseOption);
  r.NoHuddleOn = g.NoHuddleOn;
  r.MeasurementResult = g.MeasurementResult;
  r.InjuryOnLastPlay = PlayByte(g.InjuryOnLastPlay);
  // The field pictures come from the team in slot 2, and stay at the record's defaults when that
  // slot has no valid team.
  const int home = PlayTeamOfSlot(2);
  if (PlayTeamValid(home)) {
    for (int k = 1; k <= 3; ++k) {
      r.VerticalFieldImageFiles[static_cast<std::size_t>(k - 1)] = League.GamePlans[home].VerticalFieldImageFiles[k];
      r.FieldImageFiles[static_cast<std::size_t>(k - 1)] = League.TeamMiscRecords[home].FieldImageFiles[k];
    }
  }
  r.InjuryClockPause = PlayByte(g.InjuryClockPause);
  r.TimeoutClockPause = PlayByte(g.TimeoutClockPause);
  r.ClockStopped = g.ClockStopped;
  // Tempos are numbered from 0 up to and including LastTempo, so here the index is the same on
  // both sides, with no shift by one.
  for (int t = 0; t <= LastTempo; ++t) {
    r.PreSnapRunoff[static_cast<std::size_t>(t)] = PlayByte(g.PreSnapRunoff[t]);
    r.PreSnapRunoffMin[static_cast<std::size_t>(t)] = PlayByte(g.PreSnapRunoffMin[t]);
    r.PreSnapRunoffMax[static_cast<std::size_t>(t)] = PlayByte(g.PreSnapRunoffMax[t]);
  }
  for (int k = 1; k <= LineupSlotCount; ++k) {
    r.SnapOffensePlayers[static_cast<std::size_t>(k - 1)] = slot(PlayPresentation.SnapOffensePlayers[k]);
    r.SnapDefensePlayers[static_cast<std::size_t>(k - 1)] = slot(PlayPresentation.SnapDefensePlayers[k]);
  }
  r.SnapOffenseFormation = PlayByte(PlayPresentation.SnapOffenseFormation);
  r.InjuryStoppageWaived = PlayByte(g.InjuryStoppageWaived);
  // The name of the host's call is not given away: any call but NO-PLAY goes out as OFFENSE. The
  // client stores this word in OffensePlayCall, which is why its own call has to be restored
  // during an audible.
  r.PlayWord = g.OffensePlayCall == "NO-PLAY" ? "NO-PLAY" : "OFFENSE";
  r.SideCoverageType1 = g.SideCoverageType[1];
  r.SideCoverageType2 = g.SideCoverageType[2];
  r.HighSchool = rules.HighSchool;
  r.LeagueType = rules.LeagueType;
  r.AlternateReality = rules.AlternateReality;
  r.SpreadCaption = GameSetup.SpreadCaption;
  for (int f = 1; f <= OffenseFormationCount; ++f) r.OffenseFormationsAllowed[static_cast<std::size_t>(f - 1)] = rules.OffenseFormationsAllowed[f];
  for (int f = 1; f <= DefenseFormationCount; ++f) r.DefenseFormationsAllowed[static_cast<std::size_t>(f - 1)] = rules.DefenseFormationsAllowed[f];
  r.DeferOption = rules.DeferOption;
  r.InternetAllowChalkboard = rules.InternetAllowChalkboard;
  r.InternetAllowSound = rules.InternetAllowSound;
  r.InternetAllowNarratorFull = rules.InternetAllowNarratorFull;
  r.InternetAllowNarratorSynopsis = rules.InternetAllowNarratorSynopsis;
  r.RosterLimit = rules.RosterLimit;
  r.EnforceRosterLimit = rules.EnforceRosterLimit;
  r.PreviousQuarterback = slot(g.PreviousQuarterback);
  r.CrossWind = PlayByte(g.CrossWind);
  r.DefensiveAudibles = rules.DefensiveAudibles;
  r.BallHash = g.BallHash;
  r.NextBallHash = g.NextBallHash;
  // Blanks fill the message from the end of the record up to PlayboxLength.
  return BuildMessage(r, PlayboxLength);
}

// Host only. Once the game is over no further box goes out; SendGameDone closes the exchange.
void SendPlaybox() {
  if (!PlayHosting() || PlayG().GameOver == "Y") return;
  SendToPeer(BuildPlayboxMessage());
}

namespace {

// Decides whether a PLAYBOX may be used, before any of it is copied. It covers the numbers that
// serve as indexes: the sides pick array rows, and a lineup's player numbers index RestPlaysLeft.
// One bad number refuses the whole message, so the client is not left with half a box.
bool PlayboxInRange(const PlayboxMessage& r) {
  if (!PlaySideValid(r.OffenseSide) || !PlaySideValid(r.DefenseSide)) return false;
  // A formation of 0 passes, as there is an upper limit but no lower one. Code that indexes by
  // formation has to allow for that, as CopyDefenseCall does with its clamp.
  if (r.OffenseFormation > OffenseFormationCount || r.DefenseFormation > DefenseFormationCount) return false;
  if (!PlaySlotsOk(r.OffenseLineups) || !PlaySlotsOk(r.DefenseLineups) || !PlaySlotsOk(r.KickReturners) ||
      !PlaySlotsOk(r.PuntReturner1) || !PlaySlotsOk(r.PuntReturner2) || !PlaySlotsOk(r.Punter) ||
      !PlaySlotsOk(r.FieldGoalKicker) || !PlaySlotsOk(r.KickoffKicker) || !PlaySlotsOk(r.ExtraPointKicker) ||
      !PlaySlotsOk(r.LongSnapperPlayer) || !PlaySlotsOk(r.HolderPlayer) || !PlaySlotsOk(r.SnapOffensePlayers) ||
      !PlaySlotsOk(r.SnapDefensePlayers) || !PlaySlotsOk(r.RbWidePlayers) || !PlaySlotsOk(r.TeWidePlayers) ||
      !PlaySlotOk(r.PreviousQuarterback))
    return false;
  if (!PlayLineupSlotsOk(r.RbWideSlots) || !PlayLineupSlotsOk(r.TeWideSlots)) return false;
  // The same limit of 8 to which BuildDefenseCallMessage clamps the count.
  return r.BlitzerCount <= 8;
}

// Looks at the first letter alone, and tests for empty first because a trimmed blank field leaves
// no letter to look at.
bool PlayHashOk(const std::string& h) { return !h.empty() && (h[0] == 'L' || h[0] == 'M' || h[0] == 'R'); }

}  // namespace

// Replaces the client's picture of the game with the host's. The order matters: the state is
// copied and repaired first, then the field is drawn, then the options for a new call are cleared,
// and the turn is shown last of these because it depends on PlayboxState and the sides. Returns
// false, with the message noted as ignored, when it is too short or out of range.
bool IntSetPlaybox(const std::string& message) {
  GameState& g = PlayG();
  // ReadMessage would fill a missing tail with blanks, and blanks in number fields would be taken
  // for values. A short message is therefore turned away before it is read.
  if (static_cast<int32_t>(message.size()) < PlayboxMessage::RecordLength) {
    NoteIgnoredMessage("PLAYBOX");
    return false;
  }
  const PlayboxMessage r = ReadMessage<PlayboxMessage>(message);
  // Nothing in Game, League or the rules has been written yet, so a refusal here leaves the last
  // good box in force.
  if (!PlayboxInRange(r)) {
    NoteIgnoredMessage("PLAYBOX");
    return false;
  }
  LeagueRulesRecord& rules = LeagueRules;
  // 1.-2.
  g.TimeoutCalledThisSnap = "N";
  // Just "L" survives; anything else, an empty value included, becomes "R".
  if (g.StrongSide != "L") g.StrongSide = "R";
  g.CoverDeepRemainder = 0;
  // 3.
  rules.SeasonUsage = r.SeasonUsage;
  rules.GameFatigue = r.GameFatigue;
  for (int k = 1; k <= 3; ++k) {
    rules.SeasonUsageLevels[k] = r.SeasonUsageLevels[static_cast<std::size_t>(k - 1)];
    rules.GameUsageLevels[k] = r.GameUsageLevels[static_cast<std::size_t>(k - 1)];
  }
  // The font and the deep returners live in a team's game plan, so a side with no valid team has
  // nowhere to put them.
  for (int s = 1; s <= 2; ++s) {
    const int team = PlayTeamOfSlot(s);
    if (!PlayTeamValid(team)) continue;
    League.GamePlans[team].TeamFontName = s == 1 ? r.TeamFontName1 : r.TeamFontName2;
    League.GamePlans[team].DeepPuntReturners = r.DeepPuntReturners[static_cast<std::size_t>(s - 1)];
  }
  g.BallHash = Trim(r.BallHash);
  g.NextBallHash = Trim(r.NextBallHash);
  // The two hashes stand or fall together: "L" with an empty next hash makes both "M", rather than
  // pairing a good value with a guess.
  if (!PlayHashOk(g.BallHash) || !PlayHashOk(g.NextBallHash)) g.BallHash = g.NextBallHash = "M";
  // 4.
  for (int t = 0; t <= LastTempo; ++t) {
    g.PreSnapRunoff[t] = r.PreSnapRunoff[static_cast<std::size_t>(t)];
    g.PreSnapRunoffMin[t] = r.PreSnapRunoffMin[static_cast<std::size_t>(t)];
    g.PreSnapRunoffMax[t] = r.PreSnapRunoffMax[static_cast<std::size_t>(t)];
  }
  g.ClockStopped = r.ClockStopped;
  g.TimeoutClockPause = r.TimeoutClockPause;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    PlayPresentation.SnapOffensePlayers[k] = r.SnapOffensePlayers[static_cast<std::size_t>(k - 1)];
    PlayPresentation.SnapDefensePlayers[k] = r.SnapDefensePlayers[static_cast<std::size_t>(k - 1)];
  }
  GameSetup.InternetSpreadCaption = r.SpreadCaption;
  // A number past 1 becomes 1 here, whereas onOff further down turns such a number into 0.
  rules.DeferOption = r.DeferOption <= 1 ? r.DeferOption : 1;
  for (int f = 1; f <= OffenseFormationCount; ++f) rules.OffenseFormationsAllowed[f] = r.OffenseFormationsAllowed[static_cast<std::size_t>(f - 1)];
  for (int f = 1; f <= DefenseFormationCount; ++f) rules.DefenseFormationsAllowed[f] = r.DefenseFormationsAllowed[static_cast<std::size_t>(f - 1)];
  PlayPresentation.SnapOffenseFormation = r.SnapOffenseFormation;
  // This overwrites the client's own call with OFFENSE or NO-PLAY, so the restore in step 7 has to
  // come after it.
  g.OffensePlayCall = Trim(r.PlayWord);
  g.InjuryClockPause = r.InjuryClockPause;
  rules.PrePlayAnalysis = r.PrePlayAnalysis;
  for (int s = 1; s <= 2; ++s) g.TimeoutJustCalled[s] = r.TimeoutJustCalled[static_cast<std::size_t>(s - 1)];
  g.BlitzerCount = r.BlitzerCount;
  g.BlitzDisguiseOption = r.BlitzDisguiseOption;
  g.CoverageDepth = Trim(r.CoverageDepth);
  g.PointSpreadFavorite = r.PointSpreadFavorite;
  // For settings that are plain switches: 1 stays 1, and 0 or any larger number, such as 32,
  // counts as off.
  const auto onOff = [](uint8_t v) { return static_cast<uint8_t>(v <= 1 ? v : 0); };
  rules.InternetAllowChalkboard = onOff(r.InternetAllowChalkboard);
  rules.InternetAllowSound = onOff(r.InternetAllowSound);
  rules.InternetAllowNarratorFull = onOff(r.InternetAllowNarratorFull);
  rules.InternetAllowNarratorSynopsis = onOff(r.InternetAllowNarratorSynopsis);
  rules.AlternateReality = r.AlternateReality;
  rules.PlayClock = r.PlayClockRule;
  rules.OffensePlayClock = r.OffensePlayClockRule;
  rules.DefensePlayClock = r.DefensePlayClockRule;
  // The host's clock settings replace this machine's own in ProgramSettings, so both users play to
  // the same clock. The client's earlier values are not kept aside.
  ProgramSettings.UsePlayClock = r.UsePlayClock;
  ProgramSettings.OffensePlayClock = r.OffensePlayClock;
  ProgramSettings.DefensePlayClock = r.DefensePlayClock;
  g.CrossWind = r.CrossWind;
  g.OffenseFormation = r.OffenseFormation;
  g.DefenseFormation = r.DefenseFormation;
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  g.OffenseTempo = r.OffenseTempo;
  g.SavedOffenseTempo = r.SavedOffenseTempo;
  g.SafetyScored = r.SafetyScored;
  g.PreviousQuarterback = r.PreviousQuarterback;
  g.NoHuddleOn = r.NoHuddleOn;
  g.MeasurementResult = Trim(r.MeasurementResult);
  g.InjuryOnLastPlay = r.InjuryOnLastPlay;
  g.InjuryStoppageWaived = r.InjuryStoppageWaived;
  rules.HighSchool = r.HighSchool;
  rules.LeagueType = r.LeagueType;
  // The later kick coverage is taken from this value, so an unknown word is settled as MAN at
  // once.
  const auto coverage = [](const std::string& v) { return v == "MAN" || v == "ZONE" ? v : std::string("MAN"); };
  g.SideCoverageType[1] = coverage(Trim(r.SideCoverageType1));
  g.SideCoverageType[2] = coverage(Trim(r.SideCoverageType2));
  g.WindDirection = r.WindDirection;
  // Sets 0 to 7 are accepted, and a larger number falls back to 0 without refusing the message.
  g.BackfieldSet = r.BackfieldSet <= 7 ? r.BackfieldSet : 0;
  // 5.
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    // Undoes the layout of BuildPlayboxMessage: with o = 1 and k = 2 the index is 3, the second
    // returner of side 2.
    for (int k = 1; k <= 3; ++k) League.KickReturners[s][k] = r.KickReturners[2 * static_cast<std::size_t>(k - 1) + o];
    League.PuntReturner1[s] = r.PuntReturner1[o];
    League.PuntReturner2[s] = r.PuntReturner2[o];
    League.Punter[s] = r.Punter[o];
    League.FieldGoalKicker[s] = r.FieldGoalKicker[o];
    League.KickoffKicker[s] = r.KickoffKicker[o];
    League.ExtraPointKicker[s] = r.ExtraPointKicker[o];
    League.LongSnapperPlayer[s] = r.LongSnapperPlayer[o];
    League.HolderPlayer[s] = r.HolderPlayer[o];
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) {
        // Putting a player in any lineup also clears his count of rest plays. An empty place is 0
        // and has no player to clear, hence the test.
        const uint8_t p = r.OffenseLineups[PlayboxLineupIndex(s, k, f)];
        League.OffenseLineups[s][f][k] = p;
        if (p >= 1) League.RestPlaysLeft[s][p] = 0;
      }
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) {
        // The defensive lineups follow the same rule, so a player listed on either unit comes out
        // with no rest left to serve.
        const uint8_t p = r.DefenseLineups[PlayboxLineupIndex(s, k, f)];
        League.DefenseLineups[s][f][k] = p;
        if (p >= 1) League.RestPlaysLeft[s][p] = 0;
      }
    for (int p = 1; p <= RosterSize; ++p) {
      // The index in blocks of 100 has to match the one used by the host: side 2, player 1 reads
      // entry 100.
      const std::size_t i = 100 * o + static_cast<std::size_t>(p - 1);
      League.SlotPlayerTraits[s][p].Blitzes[1] = r.Blitzes[i];
      League.SlotPlayerTraits[s][p].TeamDefensePlays[1] = r.BlitzSnaps[i];
    }
    // Kept to 0 or 1; a larger byte counts as 1.
    g.CoverageSwap[s] = std::min<int>(r.CoverageSwap[o], 1);
  }
  // 6.
  g.PlayboxState = PeerCode(r.PlayboxState);
  rules.RosterLimit = r.RosterLimit;
  rules.EnforceRosterLimit = r.EnforceRosterLimit;
  // 7. The client's offence may change its call after seeing the defence.
  if (g.PlayboxState == "OFFENSE-AUDIBLE") {
    // In other states DefensiveCall, RunSupportOn and ShownCoverageDepth keep the client's own
    // values. PlayboxState must be in place before this test, which is why it is copied just
    // above.
    g.DefensiveCall = Trim(r.DefensiveCall);
    g.BlitzerCount = r.BlitzerCount;
    g.CoverageDepth = Trim(r.CoverageDepth);
    g.RunSupportOn = r.RunSupportOn;
    g.ShownCoverageDepth = r.ShownCoverageDepth;
    g.BlitzDisguiseOption = r.BlitzDisguiseOption;
    // The message's play word stands in for the call and would overwrite it: the client's own
    // offence gets back the call it sent, so the audible window names it, its countdown sends
    // it again as called, and every panel shows the play the user called.
    if (g.OffenseSide == g.InternetClientTeamSide) RestoreOriginalPlayCall();
  }
  // 8.
  if (!KnownPlayboxState(g.PlayboxState.view())) g.PlayboxState = "OFFENSE";
  // 9.
  if (IsKickingState(g.PlayboxState)) PlaySetKickCoverage();
  // 10. The client's defence sees how the offence lines up.
  if (g.PlayboxState == "DEFENSE") {
    // In the other states these fields are left alone, so the client's own split of backs and ends
    // is not replaced by the host's copy.
    for (int k = 1; k <= 3; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      g.RbWideFlags[k] = r.RbWideFlags[i];
      g.RbWideSlots[k] = r.RbWideSlots[i];
      g.RbWidePlayers[k] = r.RbWidePlayers[i];
      g.TeWideFlags[k] = r.TeWideFlags[i];
      g.TeWideSlots[k] = r.TeWideSlots[i];
      g.TeWidePlayers[k] = r.TeWidePlayers[i];
    }
    // The text is reduced to a plain "Y" or "N", so that later comparisons do not meet a blank.
    g.ShotgunFormation = PlayYesNo(r.ShotgunFormation);
    g.PistolFormation = r.PistolFormation;
  }
  // 11.
  g.AudibleCalled = r.AudibleCalled;
  rules.Audibles = r.Audibles;
  rules.DefensiveAudibles = r.DefensiveAudibles <= 1 ? r.DefensiveAudibles : 0;
  // A count above 9 is passed over and the old number stays, while the rest of the message still
  // counts.
  for (int s = 1; s <= 2; ++s)
    if (r.AudiblesLeft[static_cast<std::size_t>(s - 1)] <= 9) g.AudiblesLeft[s] = r.AudiblesLeft[static_cast<std::size_t>(s - 1)];
  // 12.
  SetPlaybox();
  // Drawing waits until the state is complete and SetPlaybox has run, since a redraw in the middle
  // of the copy would mix the old play with the new.
  CurrentGameUi().RedrawField();
  RefreshGameScreen();
  // 13. A new call starts from plain options.
  if (g.PlayboxState == "OFFENSE") {
    // PlayboxInRange has already limited the side to 1 or 2, so it is used as an index here
    // without another test.
    const int off = g.OffenseSide;
    for (int k = 1; k <= 5; ++k) g.ExtraPassBlockerOn[off][k] = 0;
    // AudibleCalled came from the message a few steps earlier and is cleared again, because in
    // this state the user is about to make a fresh call.
    g.ComboPassOn = g.AudibleCalled = g.OptionPlay = g.TripleOptionCall = g.RunPassOptionCall = 0;
    g.StayIn = g.PlaySafe = 0;
    g.MotionCalled = g.PlayAction = g.QbRollout = "N";
    g.RbWideFlags[1] = g.RbWideFlags[2] = 0;
    // These go back to "N" just at the start of a drive. From the second play on, the shotgun and
    // the two orders keep what the last play left.
    if (g.DrivePlays == 0) g.ShotgunFormation = g.HeadOutOfBounds = g.MustPass = "N";
  } else if (g.PlayboxState == "DEFENSE") {
    // The depth copied from the message in step 4 gives way to NORMAL, so the defence begins from
    // a neutral call.
    g.CoverageDepth = "NORMAL";
    g.DefensiveRunFocus = "NORMAL";
    g.KeyedRunner = 0;
    for (int k = 1; k <= 5; ++k) g.DoubledReceivers[k] = 0;
    // The lists on the panel return to their first row together with the values, or they would
    // still show the last play's key and doubled receivers.
    DefensePanel.KeyList.Selected = 0;
    DefensePanel.DoubledList.Selected = 0;
  }
  // 14.
  if (g.QuarterSecondsLeft >= rules.QuarterMinutes * 60) g.OffenseTempo = 0;
  // 15.
  ShowInternetTurnStatus();
  // Has to follow ShowInternetTurnStatus, which works out LocalTurnToAct for the new box. Before
  // that the sound would go by the previous turn.
  if (ProgramSettings.InternetPlayCalledSound == 1 && g.LocalTurnToAct == "Y") PlaySessionSound("GRV Play Called.wav");
  // 16.
  if (!IsOneOf(g.PlayboxState,
               {"EXTRAPOINT", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"}) &&
      Engine.DisplayScoreboard)
    Engine.DisplayScoreboard();
  // 17. The window held since the last play was shown takes clicks again.
  SetGameWindowEnabled(true);
  return true;
}

// ---- REFEREE ----

std::string BuildRefereeMessage() {
  const GameState& g = PlayG();
  // One character per flag: "Y" sends 'Y', and an empty text sends a blank, since a byte field
  // cannot be empty.
  const auto flag = [](const std::string& v) { return static_cast<uint8_t>(v.empty() ? ' ' : v[0]); };
  RefereeMessage r;
  r.PreSnapFoul = g.PreSnapFoul;
  r.PenaltyLossOfDown = flag(g.PenaltyLossOfDown);
  r.PenaltyAutoFirstDown = flag(g.PenaltyAutoFirstDown);
  r.PenaltyAddedToPlay = flag(g.PenaltyAddedToPlay);
  r.PenaltyAutoAccepted = flag(g.PenaltyAutoAccepted);
  r.PenaltyAutoDeclined = flag(g.PenaltyAutoDeclined);
  r.PenaltyEnforced = flag(g.PenaltyEnforced);
  r.PenaltyDecisionSide = PlayByte(g.PenaltyDecisionSide);
  r.PenaltyFoulText = g.PenaltyFoulText;
  r.YardsGained = g.YardsGained;
  r.PenaltyYards = g.PenaltyYards;
  r.PenaltyKindText = Trim(g.PenaltyKindText);
  r.PenalizedSide = PlayByte(g.PenalizedSide);
  r.PenalizedPlayer = PlayByte(g.PenalizedPlayer);
  r.PickedOffensiveLineman = PlayByte(g.PickedOffensiveLineman);
  r.PickedSkillPlayer = PlayByte(g.PickedSkillPlayer);
  r.PickedDefensiveLineman = PlayByte(g.PickedDefensiveLineman);
  r.PickedDefensiveBack = PlayByte(g.PickedDefensiveBack);
  r.PickedLinebacker = PlayByte(g.PickedLinebacker);
  r.PickedCoverDefender = PlayByte(g.PickedCoverDefender);
  r.EndZoneHoldingSafety = PlayByte(g.EndZoneHoldingSafety);
  r.PenaltyCarriedToKickoff = PlayByte(g.PenaltyCarriedToKickoff);
  // Sent as a signed 16-bit number and not through PlayByte, so that -5 arrives as -5 instead of
  // being clamped to 0. FoulSpotYards below is treated the same way.
  r.TackOnPenaltyYards = static_cast<int16_t>(g.TackOnPenaltyYards);
  r.PuntPenaltyOption = PlayByte(g.PuntPenaltyOption);
  // Shown travels as 255 and hidden as 0. The client takes any number but 0 as shown.
  r.OptionFrameShown = RefereeWindow.OptionFrameVisible ? 255 : 0;
  r.KickoffLabelShown = RefereeWindow.KickoffNoteVisible ? 255 : 0;
  r.PlayCategory = PlayByte(g.PlayCategory);
  r.FieldGoalResult = Trim(g.FieldGoalResult);
  r.FoulSpotYards = static_cast<int16_t>(g.FoulSpotYards);
  return BuildMessage(r, RefereeLength);
}

// The penalty state flows from host to client; the answer comes back by SendPenaltyDecision.
void SendRefereeDecision() {
  if (!PlayHosting()) return;
  SendToPeer(BuildRefereeMessage());
}

// Copies the host's foul into the client's game, closes the windows that may lie over it and opens
// the referee window for an answer. A short or out-of-range message is noted as ignored and
// changes none of that.
bool IntReferee(const std::string& message) {
  GameState& g = PlayG();
  if (static_cast<int32_t>(message.size()) < RefereeMessage::RecordLength) {
    NoteIgnoredMessage("REFEREE");
    return false;
  }
  const RefereeMessage r = ReadMessage<RefereeMessage>(message);
  // The deciding side must be 1 or 2, whereas the penalized side and player may be 0. The limits
  // are tested before the first write.
  if (!PlaySideValid(r.PenaltyDecisionSide) || r.PenalizedSide > 2 || !PlaySlotOk(r.PenalizedPlayer) ||
      r.PuntPenaltyOption > 2 || r.PlayCategory > 6) {
    NoteIgnoredMessage("REFEREE");
    return false;
  }
  g.PreSnapFoul = r.PreSnapFoul;
  g.PenaltyLossOfDown = PlayFlag(r.PenaltyLossOfDown);
  g.PenaltyAutoFirstDown = PlayFlag(r.PenaltyAutoFirstDown);
  g.PenaltyAddedToPlay = PlayFlag(r.PenaltyAddedToPlay);
  // These two are trimmed, so a blank flag becomes an empty string. The flags above keep their
  // single blank character.
  g.PenaltyAutoAccepted = Trim(PlayFlag(r.PenaltyAutoAccepted));
  g.PenaltyAutoDeclined = Trim(PlayFlag(r.PenaltyAutoDeclined));
  g.PenaltyEnforced = PlayFlag(r.PenaltyEnforced);
  g.PenaltyDecisionSide = r.PenaltyDecisionSide;
  g.PenaltyFoulText = r.PenaltyFoulText;
  g.YardsGained = r.YardsGained;
  g.PenaltyYards = r.PenaltyYards;
  g.PenaltyKindText = Trim(r.PenaltyKindText);
  g.PenalizedSide = r.PenalizedSide;
  g.PenalizedPlayer = r.PenalizedPlayer;
  g.PickedOffensiveLineman = r.PickedOffensiveLineman;
  g.PickedSkillPlayer = r.PickedSkillPlayer;
  g.PickedDefensiveLineman = r.PickedDefensiveLineman;
  g.PickedDefensiveBack = r.PickedDefensiveBack;
  g.PickedLinebacker = r.PickedLinebacker;
  g.PickedCoverDefender = r.PickedCoverDefender;
  g.EndZoneHoldingSafety = r.EndZoneHoldingSafety;
  g.PenaltyCarriedToKickoff = r.PenaltyCarriedToKickoff;
  g.TackOnPenaltyYards = r.TackOnPenaltyYards;
  g.PuntPenaltyOption = r.PuntPenaltyOption;
  g.PlayCategory = r.PlayCategory;
  g.FieldGoalResult = Trim(r.FieldGoalResult);
  g.FoulSpotYards = r.FoulSpotYards;
  RefereeWindowState& w = RefereeWindow;
  w.OptionFrameVisible = r.OptionFrameShown != 0;
  w.KickoffNoteVisible = r.KickoffLabelShown != 0;
  // The windows over the game make way for the flag.
  GameUi& ui = CurrentGameUi();
  // A window is closed just when its flag says it is open, and the flag is cleared in the same
  // step. A second REFEREE message therefore does not ask for the same window to be closed again.
  if (ReportWindow.ReportWindowOpen == 1) {
    ui.CloseWindowOverGame("STATREPORT");
    ReportWindow.ReportWindowOpen = 0;
  }
  if (LineupWindows.QuickSubWindowOpen == 1) {
    ui.CloseWindowOverGame("FbQuickSub2020");
    LineupWindows.QuickSubWindowOpen = 0;
  }
  if (g.SetupWindowOpen == 1) {
    ui.CloseWindowOverGame("GAMESETUP");
    g.SetupWindowOpen = 0;
  }
  if (RosterWindow.RosterWindowOpen == 1) {
    ui.CloseWindowOverGame("ROSTERFORM");
    RosterWindow.RosterWindowOpen = 0;
  }
  w.Visible = true;
  // The previous answer is wiped before the window is shown. Left in place, an old Decided or
  // Answer could be taken as the reply to this foul.
  w.Decided = false;
  w.Answer = 0;
  ui.ShowRefereeWindow();
  return true;
}

// ---- PENALTY ----

std::string BuildPenaltyMessage() {
  // The decision alone is sent, not the foul, because REFEREE has already given both machines the
  // same penalty to decide on.
  const GameState& g = PlayG();
  PenaltyDecisionMessage r;
  r.PlayDecisionCode = g.PlayDecisionCode;
  r.KickoffAssessChoice = PlayByte(g.KickoffAssessChoice);
  r.PuntPenaltyOption = PlayByte(g.PuntPenaltyOption);
  return BuildMessage(r, PenaltyDecisionLength);
}

// Either machine may hold the deciding side, so host and client both send through here. A local
// game sends nothing.
void SendPenaltyDecision() {
  if (!PlayHosting() && !PlayClienting()) return;
  SendToPeer(BuildPenaltyMessage());
}

// ---- GAMEDONE ----

void SendGameDone() {
  if (!PlayHosting() || g_gameDoneSent) return;
  // Set before the sends, so that another call made while they are under way returns at once. A
  // game thus announces its end a single time.
  g_gameDoneSent = true;
  // The client's game-over box is the host's: what it reads goes first, as the game ended.
  SendRawMessage(HostSocketRoute, BuildFinalBoxMessage());
  SendRawMessage(HostSocketRoute, KindOnlyMessage("GAMEDONE"));
}

// Needed before each new internet game. Otherwise g_gameDoneSent would still be true and the next
// GAMEDONE would not go out, and an audible could bring back a call from the game before.
void ResetInternetPlayForNewGame() {
  g_gameDoneSent = false;
  OriginalPlayCall = OriginalPlayCallCopy{};
}

// ---- The client's calls ----

namespace {

// A call leaves only on this user's turn and for the play box that asked for it.
bool PlayCallMayLeave() {
  // The empty-state test is what stops a double click: a play call clears PlayboxState once it is
  // sent, so the second attempt ends here until the next PLAYBOX fills the state again.
  const GameState& g = PlayG();
  return PlayClienting() && g.LocalTurnToAct != "N" && !Trim(g.PlayboxState).empty();
}

int PlayOffenseTeam() { return PlayTeamOfSlot(PlayG().OffenseSide); }
int PlayDefenseTeam() { return PlayTeamOfSlot(PlayG().DefenseSide); }

}  // namespace

// Packs the client's whole offence call without changing the game state. Numbers are clamped to a
// byte but not checked against the roster; the host does that in CopyOffenseCall and refuses the
// call if one is out of range.
std::string BuildOffenseCallMessage() {
  const GameState& g = PlayG();
  OffenseCallMessage r;
  // The kind is what CopyPeerCall routes by, and both names lead to CopyOffenseCall.
  r.Kind = g.TryChoice == "TRYTWO" ? "EXTRAPOINTOFFENSE" : "OFFENSE";
  r.SpecialTeamsChoice = static_cast<int16_t>(g.SpecialTeamsChoice);
  r.OffensePlayCall = g.OffensePlayCall;
  r.PlayCategory = PlayByte(g.PlayCategory);
  r.PassRoute = g.PassRoute;
  r.BallCarrier = PlayByte(g.BallCarrier);
  r.PasserSlot = PlayByte(g.PasserSlot);
  r.DirectSnapSlot = PlayByte(g.DirectSnapSlot);
  r.OffenseFormation = PlayByte(g.OffenseFormation);
  r.RunDirection = g.RunDirection;
  r.MotionCalled = g.MotionCalled;
  r.PlayAction = g.PlayAction;
  r.ShotgunFormation = g.ShotgunFormation;
  r.PistolFormation = PlayByte(g.PistolFormation);
  r.QbRollout = g.QbRollout;
  r.RunCounter = g.RunCounter;
  r.StrongSide = g.StrongSide;
  r.HeadOutOfBounds = g.HeadOutOfBounds;
  r.StayIn = PlayByte(g.StayIn);
  r.NoDumpOff = g.NoDumpOff;
  r.HardCountOn = PlayByte(g.HardCountOn);
  // The host copies this over its own TryChoice, so the empty text sent in the other states also
  // clears a choice left from an earlier try.
  r.TryChoice = g.PlayboxState == "EXTRAPOINTOFFENSE" ? "TRYTWO" : "";
  r.MustPass = g.MustPass;
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    r.RbWideFlags[i] = PlayByte(g.RbWideFlags[k]);
    r.RbWideSlots[i] = PlayByte(g.RbWideSlots[k]);
    r.RbWidePlayers[i] = PlayByte(g.RbWidePlayers[k]);
    r.TeWideFlags[i] = PlayByte(g.TeWideFlags[k]);
    r.TeWideSlots[i] = PlayByte(g.TeWideSlots[k]);
    r.TeWidePlayers[i] = PlayByte(g.TeWidePlayers[k]);
  }
  r.OffenseTempo = PlayByte(g.OffenseTempo);
  r.BackfieldSet = PlayByte(g.BackfieldSet);
  // The blockers are stored by side, so without a valid offence side the record's defaults go out
  // instead.
  if (PlaySideValid(g.OffenseSide))
    for (int k = 1; k <= 5; ++k) r.ExtraPassBlockerOn[static_cast<std::size_t>(k - 1)] = PlayByte(g.ExtraPassBlockerOn[g.OffenseSide][k]);
  r.AudibleCalled = PlayByte(g.AudibleCalled);
  r.AudibleApplied = PlayByte(g.AudibleApplied);
  r.OptionPlay = PlayByte(g.OptionPlay);
  r.RunPassOptionCall = PlayByte(g.RunPassOptionCall);
  r.TripleOptionCall = PlayByte(g.TripleOptionCall);
  for (int k = 1; k <= 5; ++k) r.ComboPassRoutes[static_cast<std::size_t>(k - 1)] = PlayByte(g.ComboPassRoutes[k]);
  r.ComboPassOn = PlayByte(g.ComboPassOn);
  r.PlaySafe = PlayByte(g.PlaySafe);
  r.AudibleOptionOn = PlayByte(g.AudibleOptionOn);
  r.NoHuddleOn = g.NoHuddleOn;
  r.TimeoutRunoffSeconds = PlayByte(g.TimeoutRunoffSeconds);
  r.RoutePlusOption = PlayByte(g.RoutePlusOption);
  // The formation choices belong to the team's game plan rather than to the play, and are left at
  // the record's defaults when the slot has no valid team.
  const int team = PlayOffenseTeam();
  if (PlayTeamValid(team)) {
    const TeamGamePlan& plan = League.GamePlans[team];
    for (int k = 1; k <= 3; ++k) r.FormationChoices[static_cast<std::size_t>(k - 1)] = plan.OffenseFormationChoices[k];
    r.RotateFlexOffenses = plan.RotateFlexOffenses;
  }
  r.TrackerExempt = PlayByte(g.TrackerExempt);
  r.TakeDelayPenalty = PlayByte(g.TakeDelayPenalty);
  return BuildMessage(r, OffenseCallLength);
}

namespace {

// Copies the fields that name and shape the call. RestoreOriginalPlayCall must put back the same
// set, so a field added to one has to be added to the other.
void SaveOriginalPlayCall() {
  const GameState& g = PlayG();
  OriginalPlayCallCopy& c = OriginalPlayCall;
  // Without this mark a restore before the first call would replace the play with the copy's
  // default values.
  c.Saved = true;
  c.OriginalCallCategory = g.PlayCategory;
  c.OriginalCallPlay = g.OffensePlayCall;
  c.OriginalCallBallCarrier = g.BallCarrier;
  c.OriginalCallRunDirection = g.RunDirection;
  c.OriginalCallPassRoute = g.PassRoute;
  c.PlayAction = g.PlayAction;
  c.ShotgunFormation = g.ShotgunFormation;
  c.QbRollout = g.QbRollout;
  c.HeadOutOfBounds = g.HeadOutOfBounds;
  c.NoDumpOff = g.NoDumpOff;
  c.PlaySafe = g.PlaySafe;
  c.RunCounter = g.RunCounter;
}

}  // namespace

// Puts the last sent call back into the game. The copy is kept, so several audible boxes in one
// play can each restore it. Formation, tempo and the wide positions are not part of it and stay as
// the PLAYBOX left them.
void RestoreOriginalPlayCall() {
  const OriginalPlayCallCopy& c = OriginalPlayCall;
  if (!c.Saved) return;
  GameState& g = PlayG();
  g.PlayCategory = c.OriginalCallCategory;
  g.OffensePlayCall = c.OriginalCallPlay;
  g.BallCarrier = c.OriginalCallBallCarrier;
  g.RunDirection = c.OriginalCallRunDirection;
  g.PassRoute = c.OriginalCallPassRoute;
  g.PlayAction = c.PlayAction;
  g.ShotgunFormation = c.ShotgunFormation;
  g.QbRollout = c.QbRollout;
  g.HeadOutOfBounds = c.HeadOutOfBounds;
  g.NoDumpOff = c.NoDumpOff;
  g.PlaySafe = c.PlaySafe;
  g.RunCounter = c.RunCounter;
}

// Sends the offence call and closes the box. Off turn or without an open box it returns before
// touching the clock label or the saved copy.
void SendOffensePlayCall() {
  GameState& g = PlayG();
  if (!PlayCallMayLeave()) return;
  g.PlayClockLabelVisible = false;
  GameForm.At("PlayClockLabel").Visible = false;
  // Must come before the state is cleared and before the host's next PLAYBOX, whose play word
  // replaces OffensePlayCall.
  SaveOriginalPlayCall();
  SendToPeer(BuildOffenseCallMessage());
  g.TryChoice.clear();
  // Marks the box as answered, so PlayCallMayLeave refuses another call until the host sends a new
  // one.
  g.PlayboxState.clear();
}

std::string BuildDefenseCallMessage() {
  // The repairs below are made in the game state itself, so the client's own values match what it
  // sends. The host would refuse the whole call for one receiver or runner outside the roster.
  GameState& g = PlayG();
  const int def = g.DefenseSide, off = g.OffenseSide;
  // Repaired before packing: a place outside the roster means none.
  for (int k = 1; k <= 5; ++k)
    if (!PlaySlotOk(g.DoubledReceivers[k])) g.DoubledReceivers[k] = 0;
  if (!PlaySlotOk(g.KeyedRunner)) g.KeyedRunner = 0;
  // A swap value outside 0 and 1 becomes 0 here, whereas the receivers of a message turn a larger
  // one into 1.
  for (int s = 1; s <= 2; ++s)
    if (g.CoverageSwap[s] > 1 || g.CoverageSwap[s] < 0) g.CoverageSwap[s] = 0;
  // CopyDefenseCall refuses a count above 8, so 9 goes out as 8 and -1 as 0.
  g.BlitzerCount = std::clamp(g.BlitzerCount, 0, 8);
  DefenseCallMessage r;
  r.Kind = g.PlayboxState;
  // The state normally doubles as the kind of message. During an audible it would not name a
  // defence call, so it is replaced by DEFENSE, which CopyPeerCall passes to CopyDefenseCall.
  if (g.PlayboxState == "OFFENSE-AUDIBLE" && def == g.InternetClientTeamSide) r.Kind = "DEFENSE";
  r.DefensiveCall = g.DefensiveCall;
  r.CoverageType = g.CoverageType;
  r.CoverageDepth = g.CoverageDepth;
  r.KeyedRunner = PlayByte(g.KeyedRunner);
  for (int k = 1; k <= 5; ++k) r.DoubledReceivers[static_cast<std::size_t>(k - 1)] = PlayByte(g.DoubledReceivers[k]);
  r.BlitzerCount = PlayByte(g.BlitzerCount);
  r.DefensiveRunFocus = g.DefensiveRunFocus;
  r.DefenseFormation = PlayByte(g.DefenseFormation);
  r.HoldShortOfGoal = g.HoldShortOfGoal;
  r.TryChoice = g.TryChoice;
  for (int p = 1; p <= RosterSize; ++p) r.BlitzFlags[static_cast<std::size_t>(p - 1)] = PlayByte(g.BlitzFlags[p]);
  for (int s = 1; s <= 2; ++s) r.CoverageSwap[static_cast<std::size_t>(s - 1)] = PlayByte(g.CoverageSwap[s]);
  r.DefensiveStyle = g.DefensiveStyle;
  r.RunSupport = g.RunSupport;
  // The spy is stored by side. A number outside the roster is sent as 0, meaning no spy, and is
  // not repaired in the game state.
  if (PlaySideValid(def)) r.QbSpy = PlayByte(PlaySlotOk(g.QbSpy[def]) ? g.QbSpy[def] : 0);
  // Both settings describe how the receivers are to be covered, so they are indexed by the
  // offence's side although the defence makes the call.
  if (PlaySideValid(off))
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = static_cast<std::size_t>(p - 1);
      r.ReceiverCoverPreference[i] = static_cast<int16_t>(g.ReceiverCoverPreference[off][p]);
      r.PlayerCoverageSetting[i] = PlayByte(g.PlayerCoverageSetting[off][p]);
    }
  if (PlaySideValid(g.InternetClientTeamSide)) r.RotateCoverageOnBlitz = PlayByte(g.RotateCoverageOnBlitz[g.InternetClientTeamSide]);
  r.RunSupportOn = PlayByte(g.RunSupportOn);
  r.ShownCoverageDepth = PlayByte(g.ShownCoverageDepth);
  r.BlitzDisguiseOption = PlayByte(g.BlitzDisguiseOption);
  r.CoverDeepRemainder = static_cast<int16_t>(g.CoverDeepRemainder);
  const int team = PlayDefenseTeam();
  if (PlayTeamValid(team)) {
    const TeamGamePlan& plan = League.GamePlans[team];
    for (int f = 1; f <= DefenseFormationCount; ++f) r.FreeSafetySlots[static_cast<std::size_t>(f - 1)] = plan.FreeSafetySlots[f];
    for (int k = 1; k <= 2; ++k) r.FormationChoices[static_cast<std::size_t>(k - 1)] = plan.DefenseFormationChoices[k];
    r.RotateFlexDefenses = plan.RotateFlexDefenses;
    r.RankCover = plan.RankCover;
  }
  // The check box may be absent from the form, and then it counts as unchecked.
  const FormControl* autoBlitz = GameForm.Find("AutoBlitzCheck");
  r.AutoBlitz = autoBlitz != nullptr && autoBlitz->Checked ? 1 : 0;
  std::string m = BuildMessage(r, DefenseCallReadLength);
  // The record is filled with blanks up to DefenseCallReadLength and the rest with 'X' up to
  // DefenseCallLength. The second length must not be smaller than the first, because a negative
  // difference would be cast to a huge count.
  m.append(static_cast<std::size_t>(DefenseCallLength - DefenseCallReadLength), 'X');
  return m;
}

// Sends the client's defence call, either for an ordinary box or as the answer to an audible. The
// audible path passes over PlayCallMayLeave, as the turn may then belong to the offence.
void SendDefensePlayCall() {
  GameState& g = PlayG();
  if (!PlayClienting()) return;
  const bool audible = g.PlayboxState == "OFFENSE-AUDIBLE";
  if (!audible) DisplayRecentPlaysPanel();
  // With no defence chosen nothing leaves and the state stays open, so the user can still make the
  // call.
  if (Trim(g.DefensiveCall).empty()) return;
  // The defensive audible's new call goes out while the offence's audible state stands.
  if (!audible && !PlayCallMayLeave()) return;
  // The list counts rows from 0 and formations count from 1, so row 2 gives formation 3. A
  // negative selection means no row, and the current formation is kept. This must precede the
  // build, which reads DefenseFormation.
  if (DefensePanel.DefensePlatoonList.Selected >= 0) g.DefenseFormation = DefensePanel.DefensePlatoonList.Selected + 1;
  SendToPeer(BuildDefenseCallMessage());
  g.PlayboxState.clear();
}

// Uses one record for the different kicks and returns. The calls and the kickers of both sides are
// packed whatever the state is, and CopyKickCall picks out those that its kind needs.
std::string BuildKickCallMessage() {
  const GameState& g = PlayG();
  KickCallMessage r;
  // The state is sent twice, as the kind that routes the message and as a field of the body.
  r.Kind = g.PlayboxState;
  r.State = g.PlayboxState;
  r.OffensePlayCall = g.OffensePlayCall;
  r.PuntReturnCall = g.PuntReturnCall;
  r.WatchFakePunt = g.WatchFakePunt;
  r.WatchOnsideKick = g.WatchOnsideKick;
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    for (int k = 1; k <= 3; ++k) r.KickReturners[2 * static_cast<std::size_t>(k - 1) + o] = PlayByte(League.KickReturners[s][k]);
    r.PuntReturner1[o] = PlayByte(League.PuntReturner1[s]);
    r.FieldGoalKicker[o] = PlayByte(League.FieldGoalKicker[s]);
    r.Punter[o] = PlayByte(League.Punter[s]);
    r.KickoffKicker[o] = PlayByte(League.KickoffKicker[s]);
  }
  r.KickReturnDecision = g.KickReturnDecision;
  r.SafeReturnCall = PlayByte(g.SafeReturnCall);
  r.KickoffToGoalLine = PlayByte(g.KickoffToGoalLine);
  return BuildMessage(r, KickCallLength);
}

// Follows the pattern of the offence call: test the gate, send, then clear the state so that the
// kick cannot be called twice for one box.
void SendSpecialTeamsPlayCall() {
  if (!PlayCallMayLeave()) return;
  SendToPeer(BuildKickCallMessage());
  PlayG().PlayboxState.clear();
}

// A kind with no body. Unlike the play calls it leaves PlayboxState alone, so the box is not
// marked as answered.
void SendTimeoutCall() {
  if (!PlayCallMayLeave()) return;
  SendToPeer(KindOnlyMessage("TIMEOUT"));
}

// ---- The host's copies of the client's calls ----

namespace {

// Takes the client's offence call into the host's game. Player numbers, lineup places and the play
// category are tested first, and a false return means nothing was written. A bad formation does
// not refuse the call but is repaired at the end.
bool CopyOffenseCall(const std::string& m) {
  GameState& g = PlayG();
  const OffenseCallMessage r = ReadMessage<OffenseCallMessage>(m);
  if (!PlaySlotOk(r.BallCarrier) || !PlaySlotOk(r.PasserSlot) || !PlaySlotOk(r.DirectSnapSlot) || r.PlayCategory > 6 ||
      !PlayLineupSlotsOk(r.RbWideSlots) || !PlayLineupSlotsOk(r.TeWideSlots) || !PlaySlotsOk(r.RbWidePlayers) ||
      !PlaySlotsOk(r.TeWidePlayers))
    return false;
  const int off = g.OffenseSide;
  g.SpecialTeamsChoice = r.SpecialTeamsChoice;
  // Cutting the blanks at the end lets later tests compare against the bare name. Blanks at the
  // front are kept.
  g.OffensePlayCall = RTrim(r.OffensePlayCall);
  g.PlayCategory = r.PlayCategory;
  g.PassRoute = RTrim(r.PassRoute);
  // The carrier is stored twice, and PeerBallCarrier holds the client's pick separately from the
  // one in play.
  g.BallCarrier = g.PeerBallCarrier = r.BallCarrier;
  g.PasserSlot = r.PasserSlot;
  g.DirectSnapSlot = r.DirectSnapSlot;
  g.OffenseFormation = r.OffenseFormation;
  g.RunDirection = r.RunDirection;
  g.MotionCalled = r.MotionCalled;
  g.PlayAction = r.PlayAction;
  g.ShotgunFormation = r.ShotgunFormation;
  g.PistolFormation = r.PistolFormation;
  g.QbRollout = r.QbRollout;
  g.RunCounter = r.RunCounter;
  g.StrongSide = r.StrongSide;
  g.HeadOutOfBounds = r.HeadOutOfBounds;
  g.StayIn = r.StayIn;
  g.NoDumpOff = r.NoDumpOff;
  g.HardCountOn = r.HardCountOn;
  g.TryChoice = RTrim(r.TryChoice);
  g.MustPass = r.MustPass;
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    g.RbWideFlags[k] = r.RbWideFlags[i];
    g.RbWideSlots[k] = r.RbWideSlots[i];
    g.RbWidePlayers[k] = r.RbWidePlayers[i];
    g.TeWideFlags[k] = r.TeWideFlags[i];
    g.TeWideSlots[k] = r.TeWideSlots[i];
    g.TeWidePlayers[k] = r.TeWidePlayers[i];
  }
  g.OffenseTempo = r.OffenseTempo;
  g.BackfieldSet = r.BackfieldSet;
  // The side comes from the host's own state and not from the message, so it is tested before it
  // is used as an index.
  if (PlaySideValid(off))
    for (int k = 1; k <= 5; ++k) g.ExtraPassBlockerOn[off][k] = r.ExtraPassBlockerOn[static_cast<std::size_t>(k - 1)];
  g.AudibleCalled = r.AudibleCalled;
  g.AudibleApplied = r.AudibleApplied;
  g.OptionPlay = r.OptionPlay;
  g.RunPassOptionCall = r.RunPassOptionCall;
  g.TripleOptionCall = r.TripleOptionCall;
  for (int k = 1; k <= 5; ++k) g.ComboPassRoutes[k] = r.ComboPassRoutes[static_cast<std::size_t>(k - 1)];
  g.ComboPassOn = r.ComboPassOn;
  g.PlaySafe = r.PlaySafe;
  g.AudibleOptionOn = r.AudibleOptionOn;
  g.NoHuddleOn = r.NoHuddleOn;
  g.TimeoutRunoffSeconds = r.TimeoutRunoffSeconds;
  g.RoutePlusOption = r.RoutePlusOption;
  const int team = PlayOffenseTeam();
  if (PlayTeamValid(team)) {
    // A reference, so the choices go into the host's copy of the team's game plan and outlast this
    // play.
    TeamGamePlan& plan = League.GamePlans[team];
    for (int k = 1; k <= 3; ++k) plan.OffenseFormationChoices[k] = r.FormationChoices[static_cast<std::size_t>(k - 1)];
    plan.RotateFlexOffenses = r.RotateFlexOffenses;
  }
  g.TrackerExempt = r.TrackerExempt;
  g.TakeDelayPenalty = r.TakeDelayPenalty;
  // A formation the offence does not have becomes the first, with its own backfield.
  if (g.OffenseFormation < 1 || g.OffenseFormation > OffenseFormationCount) {
    // The formation is replaced before the default backfield is asked for, so that formation 1 is
    // already in place. A 0 from the client, for example, ends as formation 1 with that default.
    g.OffenseFormation = 1;
    g.BackfieldSet = CurrentGameScreen().DefaultBackfieldSet();
  }
  return true;
}

// Takes the client's defence call into the host's game. Here a formation of 0 refuses the call,
// where the offence's is repaired. As the tests come before the first write, a refusal changes
// nothing.
bool CopyDefenseCall(const std::string& m) {
  GameState& g = PlayG();
  const DefenseCallMessage r = ReadMessage<DefenseCallMessage>(m);
  if (!PlaySlotOk(r.KeyedRunner) || !PlaySlotsOk(r.DoubledReceivers) || r.BlitzerCount > 8 || r.DefenseFormation < 1 ||
      r.DefenseFormation > DefenseFormationCount || !PlaySlotOk(r.QbSpy) || !PlayLineupSlotsOk(r.FreeSafetySlots) ||
      std::any_of(r.PlayerCoverageSetting.begin(), r.PlayerCoverageSetting.end(), [](uint8_t v) { return v > 2; }))
    return false;
  const int def = g.DefenseSide, off = g.OffenseSide;
  g.DefensiveCall = RTrim(r.DefensiveCall);
  g.CoverageType = RTrim(r.CoverageType);
  // Also kept as the side's standing coverage, which PlaySetKickCoverage falls back on and which
  // the next PLAYBOX reports to the client.
  if (PlaySideValid(def)) g.SideCoverageType[def] = g.CoverageType;
  g.CoverageDepth = RTrim(r.CoverageDepth);
  g.KeyedRunner = r.KeyedRunner;
  for (int k = 1; k <= 5; ++k) g.DoubledReceivers[k] = r.DoubledReceivers[static_cast<std::size_t>(k - 1)];
  g.BlitzerCount = r.BlitzerCount;
  g.DefensiveRunFocus = RTrim(r.DefensiveRunFocus);
  g.DefenseFormation = r.DefenseFormation;
  for (int p = 1; p <= RosterSize; ++p) g.BlitzFlags[p] = r.BlitzFlags[static_cast<std::size_t>(p - 1)];
  for (int s = 1; s <= 2; ++s) g.CoverageSwap[s] = std::min<int>(r.CoverageSwap[static_cast<std::size_t>(s - 1)], 1);
  g.DefensiveStyle = RTrim(r.DefensiveStyle);
  g.RunSupport = RTrim(r.RunSupport);
  if (PlaySideValid(def)) g.QbSpy[def] = r.QbSpy;
  if (PlaySideValid(off))
    for (int p = 1; p <= RosterSize; ++p) {
      g.ReceiverCoverPreference[off][p] = r.ReceiverCoverPreference[static_cast<std::size_t>(p - 1)];
      g.PlayerCoverageSetting[off][p] = r.PlayerCoverageSetting[static_cast<std::size_t>(p - 1)];
    }
  g.RunSupportOn = r.RunSupportOn;
  g.ShownCoverageDepth = r.ShownCoverageDepth;
  g.BlitzDisguiseOption = r.BlitzDisguiseOption;
  g.CoverDeepRemainder = r.CoverDeepRemainder;
  const int team = PlayDefenseTeam();
  if (PlayTeamValid(team)) {
    TeamGamePlan& plan = League.GamePlans[team];
    for (int f = 1; f <= DefenseFormationCount; ++f) plan.FreeSafetySlots[f] = r.FreeSafetySlots[static_cast<std::size_t>(f - 1)];
    for (int k = 1; k <= 2; ++k) plan.DefenseFormationChoices[k] = r.FormationChoices[static_cast<std::size_t>(k - 1)];
    plan.RotateFlexDefenses = r.RotateFlexDefenses;
    plan.RankCover = r.RankCover;
  }
  // The receivers' depth of coverage follows the settings of the offence's first five places.
  if (PlaySideValid(off)) {
    // The offence's formation may still be 0 at this point, and the clamp makes that 1 so the
    // lineup can be read.
    const int f = std::clamp(g.OffenseFormation, 1, OffenseFormationCount);
    for (int k = 1; k <= 5; ++k) {
      const int p = League.OffenseLineups[off][f][k];
      // An empty place has no player and counts as setting 0. A player with setting 2 makes his
      // place LOOSE, one with 1 makes it TIGHT, and the empty place is NORMAL. The settings must
      // have been copied from the message before this runs.
      const int setting = p >= 1 && p <= RosterSize ? g.PlayerCoverageSetting[off][p] : 0;
      g.ReceiverCoverageDepth[k] = setting == 1 ? "TIGHT" : setting == 2 ? "LOOSE" : "NORMAL";
    }
  }
  return true;
}

// The kind decides which fields are taken over and, for a kick, which state follows. A kickoff,
// punt or field goal moves on to its return, while a return call leaves the state as it is.
bool CopyKickCall(const std::string& kind, const std::string& m) {
  GameState& g = PlayG();
  // The try needs nothing from the body, so it is settled before the record is read or checked.
  if (kind == "EXTRAPOINT") {
    g.TryChoice = "TRYONE";
    return true;
  }
  const KickCallMessage r = ReadMessage<KickCallMessage>(m);
  // The kickers of both sides are checked even where the kind uses just one, so a bad number
  // refuses the message before anything changes.
  if (!PlaySlotsOk(r.KickReturners) || !PlaySlotsOk(r.PuntReturner1) || !PlaySlotsOk(r.FieldGoalKicker) ||
      !PlaySlotsOk(r.Punter) || !PlaySlotsOk(r.KickoffKicker))
    return false;
  const int off = g.OffenseSide, def = g.DefenseSide;
  // The side must be 1 or 2, since 0 would index far outside the array. Callers either loop over
  // the two sides or test with PlaySideValid first.
  const auto at = [](const std::array<uint8_t, 2>& a, int side) { return a[static_cast<std::size_t>(side - 1)]; };
  // Same layout as in BuildKickCallMessage: side 1 with returner 3 is at index 4, side 2 with
  // returner 3 at index 5.
  const auto returner = [&r](int side, int k) { return r.KickReturners[2 * static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(side - 1)]; };
  if (kind == "KICKOFF") {
    g.TryChoice.clear();
    for (int s = 1; s <= 2; ++s) {
      League.FieldGoalKicker[s] = at(r.FieldGoalKicker, s);
      League.KickoffKicker[s] = at(r.KickoffKicker, s);
      League.Punter[s] = at(r.Punter, s);
      League.PuntReturner1[s] = at(r.PuntReturner1, s);
      for (int k = 1; k <= 3; ++k) League.KickReturners[s][k] = returner(s, k);
    }
    g.OffensePlayCall = RTrim(r.OffensePlayCall);
    g.KickoffToGoalLine = r.KickoffToGoalLine;
    // The usual next step. The test below replaces it when the kicking side has chosen to run a
    // play instead.
    g.PlayboxState = "KICKRETURN";
    if (g.OffensePlayCall == "4THAND15") {
      // The kicking side keeps the ball: fourth and 15 from its kickoff line.
      g.PlayboxState = "OFFENSE";
      g.CurrentDown = 4;
      g.YardsToGo = 15;
      // KickoffLine counts from the kicking side's own goal, so a line of 35 leaves 65 yards to go
      // to the other one.
      g.YardsToGoal = static_cast<int16_t>(100 - LeagueRules.KickoffLine);
      // The kicking side stands as the defence during a kickoff, which is why the return branch
      // reads its kicker from def. The swap makes it the offence for this play.
      std::swap(g.OffenseSide, g.DefenseSide);
    }
  } else if (kind == "KICKRETURN" || kind == "KICKRETURN-2") {
    g.SafeReturnCall = r.SafeReturnCall;
    g.KickReturnDecision = RTrim(r.KickReturnDecision);
    g.WatchOnsideKick = r.WatchOnsideKick;
    // On a return call the kickers come from the defending side and the returners from the
    // offence, so the two halves are guarded by separate tests.
    if (PlaySideValid(def)) {
      League.FieldGoalKicker[def] = at(r.FieldGoalKicker, def);
      League.KickoffKicker[def] = at(r.KickoffKicker, def);
    }
    if (PlaySideValid(off))
      for (int k = 1; k <= 3; ++k) League.KickReturners[off][k] = returner(off, k);
    g.TryChoice.clear();
  } else if (kind == "PUNT") {
    g.OffensePlayCall = RTrim(r.OffensePlayCall);
    // For a punt the kicking side is the offence, unlike the kickoff, so its punter is read from
    // off.
    if (PlaySideValid(off)) League.Punter[off] = at(r.Punter, off);
    g.PlayboxState = "PUNTRETURN";
  } else if (kind == "PUNTRETURN" || kind == "PUNTRETURN-2") {
    g.SafeReturnCall = r.SafeReturnCall;
    g.PuntReturnCall = RTrim(r.PuntReturnCall);
    g.WatchFakePunt = r.WatchFakePunt;
    if (PlaySideValid(off)) League.Punter[off] = at(r.Punter, off);
  } else if (kind == "FIELDGOAL") {
    if (PlaySideValid(off)) League.FieldGoalKicker[off] = at(r.FieldGoalKicker, off);
    g.OffensePlayCall = Trim(r.OffensePlayCall);
    g.PlayboxState = "FIELDGOALRETURN";
  } else if (kind == "FIELDGOALRETURN") {
    // The field goal return has no fields of its own and uses those of the punt return.
    g.PuntReturnCall = RTrim(r.PuntReturnCall);
    g.WatchFakePunt = r.WatchFakePunt;
    if (PlaySideValid(off)) League.FieldGoalKicker[off] = at(r.FieldGoalKicker, off);
  }
  return true;
}

// Charges the timeout to the client's team, ends the hurry-up and asks for an offence call again.
void CopyTimeoutCall() {
  GameState& g = PlayG();
  const int side = g.InternetClientTeamSide;
  // With none left the side is not charged, so the count cannot drop below 0: 3 becomes 2, and 0
  // stays 0.
  if (PlaySideValid(side) && g.TimeoutsLeft[side] > 0) {
    --g.TimeoutsLeft[side];
    g.TimeoutJustCalled[side] = 1;
  }
  g.NoHuddleOn = "N";
  g.OffenseTempo = 0;
  RefreshGameScreen();
  g.PlayboxState = "OFFENSE";
}

}  // namespace

// The way in for a client call on the host: it picks the copy by kind and returns false when the
// contents were refused. Kinds not named here go to CopyKickCall, so the kind must already be free
// of its blank padding to match.
bool CopyPeerCall(const std::string& kind, const std::string& message) {
  if (kind == "OFFENSE" || kind == "EXTRAPOINTOFFENSE") return CopyOffenseCall(message);
  if (kind == "DEFENSE" || kind == "EXTRAPOINTDEFENSE") return CopyDefenseCall(message);
  if (kind == "TIMEOUT") {
    CopyTimeoutCall();
    return true;
  }
  return CopyKickCall(kind, message);
}

}  // namespace gv
