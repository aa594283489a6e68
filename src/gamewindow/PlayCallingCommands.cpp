// Submitting a choice of the kicking-game panel, and the computer's call for one snap.
#include "internet/InternetPlay.h"
#include "coaching/KickingCalls.h"
#include "coaching/SequencerServices.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingHelpers.h"
#include "coaching/PlayCallingServices.h"
#include "internet/LineupMessage.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "platform/WindowOpener.h"
#include "narration/NarrationDisplay.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace playbox;

namespace {

constexpr int32_t Red = 0x0000FF;

bool AskYesNo(const std::string& text, const std::string& title) {
  const MsgAnswer answer = ShowMessage(text, title, MsgButtons::YesNo, MsgIcon::Critical);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
  return answer != MsgAnswer::No;
}

// The Sequencer's roster routines take no side argument, so slot and team number are set together
// before they are called.
void SelectTeamSlot(int side) {
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
}

// The side is selected again before the autofill, so that step works on the right team whatever
// the build left in the slot. The field is redrawn last, from the finished lineups.
void RebuildLineupsAfterRosterChange(int side) {
  SelectTeamSlot(side);
  Sequencer.BuildTeamLineups();
  SelectTeamSlot(side);
  Sequencer.AutofillTeamLineups();
  RedrawField();
}

// "Ready!": false when the user keeps an oversized roster from the game.
bool ReadyToPlay(int side) {
  // The count is taken afresh for this side before it is compared. A roster exactly at the limit
  // passes without a question; one player more asks, and No leaves PlayboxState unchanged so the
  // user can trim the roster.
  if (LeagueRules.EnforceRosterLimit != 0 && Session.GameType != "E") {
    SelectTeamSlot(side);
    Sequencer.TallyTeamRoster();
    if (RosterTally.ActivePlayerCount[side] > RulesDerived.ActiveRosterLimit &&
        !AskYesNo("Over The Roster Limit! Allow?", "Over The Roster Limit!"))
      return false;
  }
  // Side 1 confirms first; the sides are then swapped so that side 2 gets its turn, and its
  // confirmation leads to the coin toss.
  if (Game.PlayboxState == "GAMESTART-1") {
    Game.PlayboxState = "GAMESTART-2";
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
  } else {
    Game.PlayboxState = "COINTOSS";
  }
  return true;
}

// Done means the button press is fully handled; Submit tells FbPlayCallingBoxCommand to go on to
// SubmitCall.
enum class Next { Done, Submit };

Next GameDayRosterChoice(int side) {
  SelectTeamSlot(side);
  switch (Game.SpecialTeamsChoice) {
    case 1:
      OpenWindowByName("ROSTERFORM");
      RebuildLineupsAfterRosterChange(side);
      SetSpecialTeamsTitle(GameDayRosterTitle(side));
      return Next::Done;
    case 2: {
      // The question comes before SetGameDayActiveRoster, so a refusal leaves the listed active
      // players as they were.
      if (SideGamePlan(side).UseGameDayList != 0 &&
          !AskYesNo("This team used game day active lists! Please confirm you would like the computer GM to adjust "
                    "active players!",
                    "Please Confirm!"))
        return Next::Done;
      SelectTeamSlot(side);
      Sequencer.SetGameDayActiveRoster();
      RebuildLineupsAfterRosterChange(side);
      const std::string title = GameDayRosterTitle(side);
      SetSpecialTeamsTitle(title);
      ShowMessage(title, "Roster Set!");
      return Next::Done;
    }
    case 3:
      if (!ReadyToPlay(side)) return Next::Done;
      // ReadyToPlay has already advanced the state here. The client sends its lineup ahead of the
      // ready message and stops, without submitting a call itself.
      if (InternetClient()) {
        SetVisible("SpecialTeamsFrame", false);
        SendLineup();
        SendToPeer("CLIENT-ROSTER-READY ");
        return Next::Done;
      }
      break;
    default:
      break;
  }
  Engine.SetPlaybox();
  // The toss waits for its own button press, so reaching COINTOSS ends this one; after side 1's
  // confirmation the state is GAMESTART-2 and the choice is submitted.
  return Game.PlayboxState == "COINTOSS" ? Next::Done : Next::Submit;
}

void SubmitCall() {
  if (Game.InternetClientTeamSide > 0) GameForm.At("MessageShape").BackColor = Red;
  if (InternetGame()) SetVisible("FlagLabel", false);
  SetVisible("PlayClockLabel", false);
  Game.PlayClockLabelVisible = false;
  PlayCalling.ProcessPlayCall();
}

// ---- The computer's call ----

std::string ComputerPuntKind() {
  // The limit is 40 yards plus a roll, so from 35 yards out the first test picks the sideline on
  // any roll, while from 70 the punt stays deep. In between, the second test sometimes gives
  // another chance with fresh rolls.
  std::string kind = "PUNTDEEP";
  if (Game.YardsToGoal < 40 + RandomRoll(15)) kind = "PUNTSIDELINE";
  if (RandomRoll(5) == 1 && Game.YardsToGoal < 40 + RandomRoll(15)) kind = "PUNTSIDELINE";
  return kind;
}

// Returns false when the computer's call already ran the play (its timeout).
bool ComputerOffenseCall() {
  Sequencer.ChooseComputerOffensePlay();
  RedrawField();
  RefreshGameScreen();
  Game.FieldRedrawPending = "N";
  const std::string call = Game.OffensePlayCall;
  // The timeout is run at once with the clock controls updated, and false makes ComputerCall skip
  // its closing SetPlaybox.
  if (call == "TIME-OFFENSE") {
    GameForm.At("ClockRunningFrame").Caption = "Clock Stopped";
    GameForm.At("HurryCheck").Enabled = false;
    GameForm.At("SlowCheck").Enabled = false;
    Sequencer.RunScrimmagePlay();
    return false;
  }
  if (call == "FG" || call == "FIELDGOAL") {
    if (Shown()) RedrawField();
    Game.PlayboxState = "FIELDGOALRETURN";
  } else if (call == "PT") {
    // The general PT is replaced by a specific punt before the return side gets its panel.
    Game.OffensePlayCall = ComputerPuntKind();
    Game.PlayboxState = "PUNTRETURN";
  } else if (Game.PlayboxState == "OFFENSE") {
    Game.PlayboxState = "DEFENSE";
  } else if (Game.PlayboxState == "EXTRAPOINTOFFENSE") {
    Game.PlayboxState = "EXTRAPOINTDEFENSE";
  }
  return true;
}

// Whether a human offence changes its call at the line against the computer's defence.
bool OffenseCallsAudible() {
  const int off = Game.OffenseSide;
  if (Coach(off, "H") && Game.AudiblesLeft[off] > 0 && Trim(Game.OffensePlayCall) != "TIME-OFFENSE") {
    if (LeagueRules.PenaltyLevel > 0 && RandomRoll(150) == 1 && Game.CurrentDown < 4) Game.FreePlayPending = 1;
    if (Game.AudibleCalled == 0) {
      // Rolled only when no audible is marked yet. Motion adds 25 to a chance above zero: 40
      // becomes 65, and a roll of 65 or less calls the audible. A pending free play calls it
      // whatever the roll.
      ComputeAudibleChance();
      if (Game.AudibleChance > 0 && Game.MotionCalled == "Y") Game.AudibleChance += 25;
      if (Game.FreePlayPending == 1 || Game.AudibleChance >= RandomRoll(100)) Game.AudibleCalled = 1;
    }
  }
  if (Game.AudibleOptionOn == 1) Game.AudibleCalled = 1;
  // This veto must stay last: it overrides both the roll and AudibleOptionOn for a computer
  // offence, a BackfieldSet above 4 or a spike.
  if (Coach(off, "C") || Game.BackfieldSet > 4 || Trim(Game.OffensePlayCall) == "SPIKE") Game.AudibleCalled = 0;
  return Game.AudibleCalled == 1;
}

// After an overtime try of a college or high-school league the next possession starts at a
// fixed spot (the high-school spot wins when both rules apply).
void OvertimePossessionAfterTry() {
  // Runs after the caller has set KICKOFF, which possessionAt overwrites with OFFENSE, first and
  // 10; outside overtime the kickoff stands.
  if (!InOvertime()) return;
  const auto possessionAt = [](int yardsToGoal) {
    Game.PlayboxState = "OFFENSE";
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = static_cast<int16_t>(yardsToGoal);
  };
  if (LeagueRules.LeagueType == "C") possessionAt(25);
  if (LeagueRules.HighSchool != 0) possessionAt(10);
}

void ComputerDefenseCall() {
  // Kept to compare afterwards, so the field is redrawn only when the computer adjusted or changed
  // the formation.
  const int formationBefore = Game.DefenseFormation;
  Sequencer.ChooseComputerDefensePlay();
  if (Game.ComputerDefenseAdjusted == 1 || Game.DefenseFormation != formationBefore) {
    RedrawField();
    RefreshGameScreen();
  }
  if (Game.PlayboxState == "DEFENSE") {
    if (OffenseCallsAudible())
      Game.PlayboxState = "OFFENSE-AUDIBLE";
    else
      Sequencer.RunScrimmagePlay();
  } else {
    Sequencer.RunExtraPointPlay();
    Game.PlayboxState = "KICKOFF";
    OvertimePossessionAfterTry();
  }
}

}  // namespace

// The guards come first, so a press during the hourglass, on the opponent's turn or before
// internet setup is done changes no game state. Coin toss and roster choices may finish here;
// everything else reaches SubmitCall.
void FbPlayCallingBoxCommand() {
  if (NarrationBox().Hourglass) return;
  if (InternetGame()) {
    ShowInternetTurnStatus();
    if (Game.LocalTurnToAct == "N") return;
  }
  if (Game.InternetHostTeamSide != 0 && Game.InternetSetupDone != "Y") return;

  const std::string state = Game.PlayboxState;
  if (state == "COINTOSS") {
    if (InternetClient()) return;  // the host tosses
    Sequencer.TossCoin();
    Sequencer.ResolveCoinTossChoice();
    SetVisible("SpecialTeamsFrame", false);
    Game.PlayboxState = "KICKOFF";
    RedrawField();
    Engine.SetPlaybox();
    return;
  }
  if (state == "GAMESTART-1" || state == "GAMESTART-2") {
    if (GameDayRosterChoice(state == "GAMESTART-1" ? 1 : 2) == Next::Done) return;
  } else if ((state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") && Game.SpecialTeamsChoice > 0) {
    Game.SpecialTeamsChoice = RenumberedSpecialTeamsChoice(Game.SpecialTeamsChoice);
  }
  SubmitCall();
}

void ComputerCall() {
  if (InternetGame()) return;
  SetVisible("PlayerPictureBox", false, 0);
  // One call settles one side only. An offensive call moves the state on, for example from OFFENSE
  // to DEFENSE, and SetPlaybox then shows the next box instead of the defence being chosen here
  // too.
  const std::string state = Game.PlayboxState;
  if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") {
    if (!ComputerOffenseCall()) return;
  } else if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE") {
    ComputerDefenseCall();
  }
  Engine.SetPlaybox();
}

}  // namespace gv
