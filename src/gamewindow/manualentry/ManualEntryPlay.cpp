// The readiness test that colours "GO", the run of an entered play through the ordinary play
// routines, and the options menu's manual-entry switch.
#include <cmath>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ScrimmagePlay.h"
#include "engine/specialteams/ExtraPointPlay.h"
#include "engine/specialteams/FieldGoalPlay.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/specialteams/PuntPlay.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

using namespace me;

namespace {

// The league's required picks: 0 tackler, 1 sacker, 2 interceptor, 3 fumble recoverer,
// 4 penalised player, 5 kick blocker.
bool Required(int pick) { return LeagueRules.ManualEntryRequiredSelections[pick] == 1; }

// Only a text with no characters counts as missing; a typed "0" is an entry.
bool Empty(int text) { return METext(text).Caption.empty(); }

// Item 0 is no choice, and a list item beginning "---" or "None" is no foul either, so the index
// alone doesn't settle it.
bool PenaltyPicked() {
  const std::string text = MEComboText(20);
  return MECombo(20).ListIndex > 0 && !Begins(text, "---") && !Begins(text, "None");
}

// The roster slot a player list's chosen position stands for (0 none): a lineup slot of the
// offense, or with "All Players" checked the side's k-th listed player.
int OffensePick(int listIndex) {
  // The list counts from 0, lineup positions and the player table from 1. With "All Players"
  // checked, the third row (index 2) reads ManualEntryPlayerSlots[side][3]; unchecked, it is
  // lineup position 3. The bound on ManualEntryPlayerCount keeps the table read within the listed
  // players.
  if (listIndex < 0) return 0;
  const int position = listIndex + 1;
  if (MECheck(0).Checked) {
    const int side = Game.OffenseSide;
    if (!ValidSide(side) || position > ManualEntry.ManualEntryPlayerCount[side]) return 0;
    return ManualEntry.ManualEntryPlayerSlots[side][position];
  }
  return OffensePlayer(position);
}

// 0 means no usable pick, either because nothing is chosen or because the position lies beyond the
// side's listed players. The readiness tests and SetPlayPlayers rely on that 0.
int Target() { return OffensePick(MEList(3).ListIndex); }
int Passer() { return OffensePick(MECombo(29).ListIndex); }

// The returner a return item names (0 none).
int KickReturner(int index) {
  // On a kickoff the receiving team is held as the offense, as StartFromPreGame sets it. Items 0
  // to 2 map to KickReturners entries 1 to 3.
  const int rec = Game.OffenseSide;
  return ValidSide(rec) && index >= 0 && index <= 2 ? League.KickReturners[rec][index + 1] : 0;
}
int PuntReturnerOf(const std::string& result) {
  const int def = Game.DefenseSide;
  if (!ValidSide(def)) return 0;
  const FormControl& results = MEList(4);
  // With more than five results in the list, items 1 and 3 belong to the second returner. In a
  // list of five or fewer, item 1 still means the first returner.
  const bool second = results.Items.size() > 5 && (results.ListIndex == 1 || results.ListIndex == 3);
  (void)result;
  return second ? League.PuntReturner2[def] : League.PuntReturner1[def];
}

// The cast drops a fraction rather than rounding: 6.9 gives "6".
std::string NumberText(double v) { return std::to_string(static_cast<long long>(v)); }

// The play-time default for a play that keeps the clock running or stops it.
void WriteDefaultPlayTime() {
  const std::string code = PlayCode();
  const std::string result = UCase(Result());
  // Any one of these stops the clock. A choice in MECombo(23) counts here only from index 2 up;
  // index 1 alone keeps the running time.
  const bool stops = StateBegins("KICK") || MEComboText(32) == "YES" || MECombo(23).ListIndex > 1 || code == "PT-" ||
                     code == "FG-" || (code == "PAS" && (result == "INC" || result == "INT"));
  const double running = MEValue(LeagueRules.ManualEntryPlayTimes[1]);
  const double stopped = MEValue(LeagueRules.ManualEntryPlayTimes[2]);
  // A league time of zero, or one with no number in it, leaves METext(30) as it stands. Writing a
  // number already there changes nothing, so no handler runs.
  if (!stops && running > 0) SetMEText(30, NumberText(running));
  if (stops && stopped > 0) SetMEText(30, NumberText(stopped));
}

// Anything but Yes is a refusal. The answer is also kept in LeagueTables.MessageBoxAnswer, so each
// question overwrites the one before.
bool Ask(const std::string& text, const std::string& title, bool critical) {
  const MsgAnswer answer = ShowMessage(text, title, MsgButtons::YesNo, critical ? MsgIcon::Critical : MsgIcon::None);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
  return answer == MsgAnswer::Yes;
}
bool Ask(const std::string& text, bool critical = false) { return Ask(text, text, critical); }

// Readiness after the penalty test; false stops the pass with "GO" as it is.
bool EntriesComplete() {
  const std::string play = Play();
  const std::string result = Result();
  // 5. The free kick after a safety is a punt.
  if (StateBegins("PUNT") && !Begins(play, "PT-")) return false;
  // 6. Pre-game: both receiving teams.
  if (PreGameState() && (MEList(3).ListIndex < 0 || MEList(4).ListIndex < 0)) return false;
  // 7. Kickoff: the distance and, for a return, the return yards and a returner.
  if (StateBegins("KICK")) {
    // Items 0 to 2 are returns and need yards and a returner whose slot is not 0. Item 3 is the
    // one kick that needs no distance in METext(8).
    const int index = MEList(0).ListIndex;
    if (Empty(8) && index != 3) return false;
    if (index >= 0 && index <= 2 && (Empty(9) || KickReturner(index) == 0)) return false;
  }
  // 8. A play must be chosen when the list is shown.
  if (MEList(0).Visible && MEList(0).ListIndex < 0) return false;
  // 9. By the play.
  const std::string head = Left(play, 3);
  if (head == "Run") {
    const std::string& yards = METext(9).Caption;
    if (MEList(0).ListIndex < 0 || MEList(3).ListIndex < 0 || Target() == 0) return false;
    // A typed "0" is a run for no gain, while other text worth 0, such as a lone minus sign, is
    // unfinished. "-3" passes.
    if (yards.empty() || yards == "-" || (yards != "0" && MEValue(yards) == 0)) return false;
  } else if (head == "Pas") {
    if (result.empty() || Passer() == 0) return false;
    // A sack is the result that may go without a target; SetPlayPlayers then makes the passer the
    // ball carrier.
    if ((result == "Comp" || result == "Inc" || result == "Int") && Target() == 0) return false;
    if (result == "Comp" && Empty(9)) return false;
    if (result == "Int" && (Empty(8) || Empty(9))) return false;
  } else if (head == "PT-") {
    if (Empty(8) && result != "Touchback") return false;
    if (Begins(result, "Re") && (Empty(9) || PuntReturnerOf(result) == 0)) return false;
    // A block with nothing chosen in MECombo(23) is complete only at this exact distance, which
    // RunPunt reads as a safety. With 90 yards to goal that is 90 - 111 = -21. At another distance
    // the combo flashes to show what is still wanted.
    if (Begins(result, "Bl") && MECombo(23).ListIndex < 1 && MEValue(METext(8).Caption) != Game.YardsToGoal - 111) {
      Flash(MECombo(23), MECombo(23).BackColor);
      return false;
    }
  } else if (head == "FG-") {
    if (result.empty()) return false;
  }
  // 10. The credited defender.
  if (MELabel(7).Visible && MECombo(7).ListIndex < 1) {
    const std::string role = UCase(MELabel(7).Caption);
    const double yards = MEValue(METext(9).Caption);
    if (role == "SACK") {
      // A sack can't gain, so yards above 0 hold the play back even where the league doesn't
      // require a sacker.
      if (Required(1) || Empty(9) || yards > 0) return false;
    } else if (role == "INT") {
      if (Required(2) || Empty(9)) return false;
    } else if (role == "TKL") {
      bool needed = Required(0);
      // A gain that reaches the goal line has no tackler: 12 yards from the 12 drops the
      // requirement. A choice in the fumble combos drops it as well.
      if ((PlayCode() == "RUN" || PlayCode() == "PAS") && yards >= Game.YardsToGoal) needed = false;
      if (MECombo(23).ListIndex > 0 || MECombo(24).ListIndex > 0) needed = false;
      if (needed) return false;
    }
  }
  // 11. The fumble recoverer.
  if (MECombo(23).ListIndex > 0 && MECombo(24).ListIndex < 1 && Required(3)) return false;
  // 12. The fumble return.
  if (MECombo(23).ListIndex >= 1 && Empty(23)) {
    Flash(METext(23), GameForm.At("OffensePlatoonList").BackColor);
    return false;
  }
  // 13. Final tests.
  if (PlayCode() == "PAS" && Target() > 0 && Target() == Passer()) {
    // This question comes up during the readiness pass, not when "GO" is clicked, and only once
    // the tests above have passed. Answering No keeps the entries incomplete.
    if (!Ask("Passer is the same as Receiver?", "Confirm Choice!", true)) return false;
  }
  if (MECombo(20).ListIndex > 0 && MECombo(21).ListIndex < 1 && Required(4)) return false;
  if (MECombo(20).ListIndex > 0 && Empty(20)) return false;
  // A "?" in METext(23) gets past the empty test above but still counts as unanswered.
  return METext(23).Caption != "?";
}

void RunAndRebuild() {
  // The sequencer goes first so that the panel is rebuilt for the situation it leaves behind. The
  // hook may be unset, hence the test.
  if (Engine.SetPlaybox) Engine.SetPlaybox();
  ResetManualEntryBox();
}

// The pre-game panel's two choices become the sides of the two kickoffs.
void StartFromPreGame() {
  const int first = MEList(3).ListIndex, second = MEList(4).ListIndex;
  if (first < 0 || second < 0) return;
  // One team may receive both kicks, but only after a confirmation; No leaves the sides untouched.
  if (first == second) {
    const std::string text = Location(first + 1) + " will receive both kicks?" + "\r\r" + "Please confirm!";
    if (!Ask(text, "Confirm Receiving Teams!", true)) return;
  }
  // List row 0 is side 1. Choosing rows 0 and 1 makes side 1 receive and side 2 kick in the first
  // half, and the reverse in the second.
  Game.OffenseSide = static_cast<uint16_t>(first + 1);
  Game.DefenseSide = static_cast<uint16_t>(OtherSide(first + 1));
  Game.FirstHalfReceiver = static_cast<int16_t>(Game.OffenseSide);
  Game.FirstHalfKicker = static_cast<int16_t>(Game.DefenseSide);
  Game.SecondHalfReceiver = static_cast<int16_t>(second + 1);
  Game.SecondHalfKicker = static_cast<int16_t>(OtherSide(second + 1));
  Game.PlayboxState = "KICKOFF";
  BuildManualKickoffSection();
}

// The runner, target and passer of the play into the game state.
void SetPlayPlayers(bool pass) {
  const int position = MEList(3).ListIndex + 1;
  // With "All Players" checked the row is not a lineup position, so BallCarrierSlot is left alone
  // and only the player is set.
  if (MECheck(0).Checked) {
    Game.BallCarrier = Target();
  } else {
    Game.BallCarrierSlot = position;
    Game.BallCarrier = Target();
  }
  if (pass) {
    Game.PasserSlot = Passer();
    if (Game.BallCarrier == 0) Game.BallCarrier = Game.PasserSlot;  // a sack with no target
  }
}

bool AskLoss(double yards) {
  // The question starts at five yards: -4 passes silently, -5 asks.
  if (yards > -5) return true;
  return Ask("Loss of" + Str(static_cast<long long>(std::fabs(yards))) + " yards?", true);
}

void RunPunt() {
  GameState& g = Game;
  const std::string result = Result();
  // Both questions come before the play is published or run, so a No returns with the panel as the
  // user left it. The down isn't questioned for the free kick after a safety.
  if (g.YardsToGoal <= 30 && !Ask("Punt From The" + Str(static_cast<long long>(g.YardsToGoal)) + "?")) return;
  if (g.CurrentDown < 4 && g.SafetyScored != "Y" && !Ask("Punt On " + Ordinal(g.CurrentDown) + " Down?")) return;
  // The same distance that EntriesComplete accepts for a block without a choice in MECombo(23).
  // The flag set here was cleared at the start of RunManualEntryPlay, and BuildManualEntryPlayText
  // turns it into the "Safety" line.
  if (Begins(result, "Bl") && MEValue(METext(8).Caption) == g.YardsToGoal - 111) {
    if (!Ask("Blocked punt for a safety?", true)) return;
    ManualEntry.BlockedPuntSafety = 1;
  }
  PublishManualEntryPanel();
  RunPuntPlay();
  if (g.SafetyScored == "Y") {
    g.PlayboxState = "PUNT";
    g.YardsToGoal = 80;
  }
  if (Engine.SetPlaybox) Engine.SetPlaybox();
  // The sides are settled after the sequencer has run, because it may have changed them. After a
  // safety the team that snapped keeps the ball for the free kick, with state and spot written
  // again.
  if (g.SafetyScored == "Y") {
    g.OffenseSide = static_cast<uint16_t>(g.SnapOffenseSide);
    g.DefenseSide = static_cast<uint16_t>(g.SnapDefenseSide);
    g.PlayboxState = "PUNT";
    g.YardsToGoal = 80;
  } else if (g.TouchdownScored != "Y" && !StateBegins("EXTRA") && g.FumbleResult != "O") {
    // The receiving team has the ball; a loose punt the kicking team recovered stays theirs.
    g.OffenseSide = static_cast<uint16_t>(g.SnapDefenseSide);
    g.DefenseSide = static_cast<uint16_t>(g.SnapOffenseSide);
  }
  const std::string penalty = MEComboText(20);
  // A defensive foul ending in "+FD" gives the ball back to the team that snapped it and cancels
  // the scores. It must follow the side changes above, or they would undo it.
  if (Begins(penalty, "Def") && EndsWith(penalty, "+FD")) {
    g.OffenseSide = static_cast<uint16_t>(g.SnapOffenseSide);
    g.DefenseSide = static_cast<uint16_t>(g.SnapDefenseSide);
    g.TouchdownScored = "N";
    g.SafetyScored = "N";
  }
  ResetManualEntryBox();
}

}  // namespace

void UpdateManualEntryReadiness() {
  // Each pass starts from red, so "GO" can't stay green on entries that were since changed.
  FormControl& go = MECommand(0);
  go.BackColor = MERed;
  FormControl& firstDown = MECheck(33);
  firstDown.Visible = firstDown.Enabled = false;
  // 2. A gain that ends on the line to gain offers "First Down".
  const double yards = MEValue(METext(9).Caption);
  // Needing 7, a gain of exactly 7 offers the box, and 6 or 8 doesn't. With 7 yards to goal as
  // well, the gain is a touchdown and there is nothing to offer.
  if ((PlayCode() == "RUN" || PlayCode() == "PAS") && yards == Game.YardsToGo && yards < Game.YardsToGoal) {
    Move(firstDown, METext(9).Left, METext(9).Top + 1.1 * METext(9).Height);
    firstDown.Visible = firstDown.Enabled = true;
  }
  // 3. The league's default play time.
  WriteDefaultPlayTime();
  // 4. A penalty alone is a play.
  if (PenaltyPicked()) go.BackColor = MEGreen;
  // This runs even when a penalty has already turned "GO" green, so its flashes and its question
  // can still appear. An incomplete result doesn't take the green back.
  if (EntriesComplete()) go.BackColor = MEGreen;
}

void RunManualEntryPlay() {
  GameState& g = Game;
  // BuildManualEntryPlayText reports "No Play" whenever this text is filled, so one left from the
  // previous play must go first.
  g.ClockEventText.clear();
  ManualEntry.BlockedPuntSafety = 0;
  g.FumbleResult = MECombo(23).ListIndex > 0 ? "Y" : "N";
  // 2. The pre-game choice.
  if (PreGameState() || (StateBegins("KICK") && Begins(MELabel(3).Caption, "1st "))) {
    StartFromPreGame();
    return;
  }
  // 3. A kickoff.
  if (StateBegins("KICK")) {
    const int index = MEList(0).ListIndex;
    const int count = static_cast<int>(MEList(0).Items.size());
    // The last two items name the recovering team and are counted from the end, so the number of
    // items before them doesn't matter. In a list of six, item 4 is the offense, item 5 the
    // defense, and the rest give 0.
    ManualEntry.OnsideRecoverySide = index == count - 2 ? g.OffenseSide : index == count - 1 ? g.DefenseSide : 0;
    PublishManualEntryPanel();
    RunKickoffPlay();
    RunAndRebuild();
    return;
  }
  // 4. A play that takes no time.
  if (METext(30).Caption == "0" && !Ask("Confirm this play will take 0 seconds off the clock?", true)) return;
  // 5. A try.
  if (StateBegins("EXTRA")) {
    // The choice comes from the number that begins the play's text; other numbers leave TryChoice
    // unchanged.
    const double kind = MEValue(Play());
    if (kind == 1) g.TryChoice = "TRYONE";
    if (kind == 2) g.TryChoice = "TRYTWO";
    PublishManualEntryPanel();
    RunExtraPointPlay();
    RunAndRebuild();
    return;
  }
  // 6. Scrimmage states, by the play.
  const std::string code = PlayCode();
  const std::string penalty = MEComboText(20);
  // With a foul before the snap no kick takes place, so the scrimmage routine handles it instead
  // of the kicking ones.
  if ((code == "FG-" || code == "PT-") && (penalty == "Off Pre-Snap 5" || penalty == "Def Pre-Snap 5")) {
    PublishManualEntryPanel();
    RunScrimmagePlay();
  } else if (code == "FG-") {
    if (g.YardsToGoal > 59 && !Ask("Kick" + Str(static_cast<long long>(g.YardsToGoal)) + " Field Goal?")) return;
    const std::string result = Result();
    // BuildManualEntryPlayText reads the same codes. Whatever is neither "Good" nor "Blocked" is a
    // miss.
    ManualEntry.ManualKickResult = result == "Good" ? "G" : result == "Blocked" ? "BK" : "M";
    PublishManualEntryPanel();
    RunFieldGoalPlay();
  } else if (code == "RUN") {
    g.PlayAnalysisActive = 0;
    g.PlayCategory = 1;
    g.OffensePlayCall = "RUN";
    SetPlayPlayers(false);
    ManualEntry.ManualYardsGained = static_cast<int32_t>(MEValue(METext(9).Caption));
    // The state is already written when the loss is questioned. After a No nothing is published or
    // run, and the next "GO" writes these fields afresh.
    if (!AskLoss(ManualEntry.ManualYardsGained)) return;
    PublishManualEntryPanel();
    RunScrimmagePlay();
  } else if (code == "PAS") {
    g.PlayAnalysisActive = 0;
    g.PlayCategory = 2;
    g.OffensePlayCall = "PASS";
    SetPlayPlayers(true);
    const std::string result = Result();
    if (result == "Comp") {
      ManualEntry.ManualPassResult = "C";
      ManualEntry.ManualYardsGained = static_cast<int32_t>(MEValue(METext(9).Caption));
      if (!AskLoss(ManualEntry.ManualYardsGained)) return;
    } else if (result == "Inc") {
      ManualEntry.ManualPassResult = "X";
    } else if (result == "Int") {
      ManualEntry.ManualPassResult = "I";
    } else if (result == "Sack") {
      ManualEntry.ManualPassResult = "K";
      ManualEntry.ManualYardsGained = static_cast<int32_t>(MEValue(METext(9).Caption));
    }
    PublishManualEntryPanel();
    RunScrimmagePlay();
  } else if (code == "PT-") {
    // RunPunt runs the sequencer and rebuilds the panel itself, so going on to RunAndRebuild would
    // do both twice.
    RunPunt();
    return;
  } else {
    // No play was chosen, as when a penalty alone turned "GO" green. It goes through the scrimmage
    // routine as a run for 0 yards.
    g.PlayCategory = 1;
    g.OffensePlayCall = "RUN";
    g.YardsGained = 0;
    PublishManualEntryPanel();
    RunScrimmagePlay();
    if (Narration.NarrationLineCount < 1 && Engine.ShowPlayByPlay) Engine.ShowPlayByPlay();
  }
  RunAndRebuild();
}

void ToggleManualEntryMode() {
  FormControl& item = GameForm.At("GameMenuOptionsSUB", 6);
  // The menu caption itself holds the switch position, and one without a suffix counts as off.
  // Switching off leaves both coaches human.
  if (item.Caption == "Manual Entry: OFF" || item.Caption == "Manual Entry") {
    ManualEntry.ManualEntryOn = 1;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    item.Caption = "Manual Entry: ON";
  } else if (item.Caption == "Manual Entry: ON") {
    ManualEntry.ManualEntryOn = 0;
    item.Caption = "Manual Entry: OFF";
  }
  SetupGameScreen();
  CurrentGameUi().RedrawField();
  CurrentGameUi().RefreshGameScreen();
  if (Engine.SetPlaybox) Engine.SetPlaybox();
}

}  // namespace gv
