/*
 * Fills AudibleWindow from the state in Game, runs its countdown and turns the user's answer into
 * the snap. SetAudibleBox opens a showing; a new play, the Continue button and a countdown at zero
 * all end in AudibleContinueCommandClicked, which sends the call, leaves the play to the defence's
 * window or runs it. A timeout takes its own path and no play is run. Visible and Continued guard
 * the clicks, and Game.PlayboxState must still be "OFFENSE-AUDIBLE" for the snap to go on.
 */
#include "gamewindow/OffenseAudible.h"

#include <algorithm>

#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/EngineHooks.h"
#include "engine/PlayLog.h"
#include "coaching/PlayCallingHelpers.h"
#include "coaching/PlayCallingServices.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "internet/InternetPlay.h"

namespace gv {

AudibleWindowState AudibleWindow;

// Row 0 is a real item in a list, so "nothing chosen" has to be -1.
AudibleWindowState::AudibleWindowState() { ListIndex.Fill(-1); }

namespace {

using playbox::Coach;
using playbox::InternetClient;
using playbox::InternetGame;
using playbox::InternetHost;
using playbox::LocalSide;

int Off() { return Game.OffenseSide; }
int Def() { return Game.DefenseSide; }
bool ValidSide(int side) { return side >= 1 && side <= 2; }

// Gives an index that can be used on the formation name table: the clamp keeps it in
// 0..FormationTableCount, and PlannedFormation is asked only for side 1 or 2.
int DefenseTableIndex() {
  const int def = Def();
  const int f = ValidSide(def) ? PlannedFormation(Game.DefenseFormation, def, false) : Game.DefenseFormation;
  return std::clamp(f, 0, FormationTableCount);
}

// This computer's user coaches the offence (always outside internet play).
bool UserHasOffense() { return !InternetGame() || LocalSide() == Off(); }

// The user at this computer may answer the window now: it is shown, has not answered yet,
// and the state still waits for the audible.
bool Answerable() { return AudibleWindow.Visible && !AudibleWindow.Continued; }

// The order matters to LooksDoubled, which tests by position: the first depth shows the double for
// certain, the second on a roll of 1 in ten, the third on 5 or less.
const char* const DeepThreatDepths[] = {"SHORT", "DEEP", "NORMAL"};

// A receiver the defence doubles shows as doubled on this read.
bool LooksDoubled(int slot, int p) {
  // Man coverage goes by the setting kept for this player: 1 shows the double, 2 shows it on a
  // roll of 1 in ten, 0 on 5 or less, and other values hide it.
  const GameCode& coverage = Game.CoverageType;
  if (coverage == "MAN") {
    const int custom = ValidSide(Off()) ? Game.PlayerCoverageSetting[Off()][p] : 0;
    if (custom == 1) return true;
    if (custom == 2) return PresentationRoll(10) == 1;
    if (custom == 0) return PresentationRoll(10) <= 5;
    return false;
  }
  if (coverage != "ZONE") return false;
  (void)slot;
  const int rating = League.SlotPlayerRatings[Off()][p].ReceivingRating;
  const PlayerSeasonStats& real = panel::Real(p);
  // The added 1.0 avoids a division by zero for a player without a catch. It also lowers the
  // average a little: 900 yards on 60 catches give 900 / 61, about 14.75.
  const double perCatch = real.ReceivingYards / (real.Receptions + 1.0);
  bool deep = false;
  // Three chances to count as a deep threat, each with fresh draws; a higher rating need goes with
  // a lower yardage need. Rating 7 and 14.75 yards a catch pass the first pair when a is 3 and u
  // is 0.5, as 7 >= 6 and 14.75 >= 14.
  const int needs[3][2] = {{3, 12}, {5, 10}, {7, 9}};
  for (const auto& need : needs) {
    const double u = PresentationRnd();
    const int a = PresentationRoll(3);
    if (rating >= a + need[0] && perCatch >= need[1] + 4 * u) {
      deep = true;
      break;
    }
  }
  // Even a deep threat goes on to the depth test only on a roll of 1 in three.
  if (!deep || PresentationRoll(3) != 1) return false;
  const GameCode& depth = Game.CoverageDepth;
  if (depth == DeepThreatDepths[0]) return true;
  if (depth == DeepThreatDepths[1]) return PresentationRoll(10) == 1;
  if (depth == DeepThreatDepths[2]) return PresentationRoll(10) <= 5;
  return false;
}

// In Direction and Route an empty string differs from nullptr: it is written to the game and so
// clears the old value.
struct AudibleCall {
  const char* Item;
  const char* Code;
  const char* Direction;  // nullptr unchanged, "S" the strong side
  const char* Route;      // nullptr unchanged
};
// Item must match the texts of AudibleItems letter for letter. An item without an entry here would
// leave the old play call standing while the snap still goes on.
const AudibleCall AudibleCalls[] = {
    {"Draw", "DRAW", "", ""},
    {"Dive", "DIVE", "", ""},
    {"Sneak", "QBSNEAK", "", nullptr},
    {"Bootleg", "BOOTLEG", "", nullptr},
    {"Sweep-L", "SWEEP", "L", nullptr},
    {"Sweep-R", "SWEEP", "R", nullptr},
    {"Quick Pitch", "QUICK", "S", nullptr},
    {"Screen", "SCREEN", "", ""},
    {"Short-Quick", "SHORT", nullptr, "QUICK"},
    {"Short-Flat", "SHORT", nullptr, "FLAT"},
    {"Short-Slant", "SHORT", nullptr, "SLANT"},
    {"Short-Hitch", "SHORT", nullptr, "HITCH"},
    {"Medium-Hitch", "MEDIUM", nullptr, "HITCH"},
    {"Medium-Slant", "MEDIUM", nullptr, "SLANT"},
    {"Medium-Fly", "MEDIUM", nullptr, "FLY"},
    {"Long-Fly", "LONG", nullptr, "FLY"},
    {"Bomb-Fly", "BOMB", nullptr, "FLY"},
    {"Isolate Man", "ISOLATE", nullptr, ""},
    {"Zone Seam", "SEAM", nullptr, ""},
};

// The offence's timeout from the window: charged and logged as the game window's other
// timeouts are.
void ChargeOffenseTimeout() {
  const int off = Off(), def = Def();
  Game.PlayCategory = 99;
  Game.ClockStopped = "Y";
  Game.DefensiveCall.clear();
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzerCount = 0;
  Game.CoverageDepth = "NORMAL";
  // The count drops before the narration line is built, so a team with 3 left reads "2 remaining".
  Game.TimeoutsLeft[off] -= 1;
  // The flag is up just for this one UpdateFatigueMeters call; left at 1 it would still be set for
  // later updates.
  Game.FatigueBreakUpdate = 1;
  Engine.UpdateFatigueMeters();
  Game.FatigueBreakUpdate = 0;
  const int qb = panel::SlotPlayer(6);
  Narration.NarrationLineCount = 1;
  Narration.NarrationLines[1] = panel::LastName(qb) + " calls time," + std::to_string(Game.TimeoutsLeft[off]) +
                                " remaining";
  // The timeout is written one place past PlayCount, which this routine itself does not advance.
  const int play = Game.PlayCount + 1;
  Game.PlayOffenseSide[play] = static_cast<uint16_t>(off);
  Game.PlayKindCode[play] = 99;
  const int offIndex = panel::TableIndex();
  Game.PlayOffenseCallText[play] =
      snap::Abbreviation(off) + ": " + Formations.OffenseFormationNames[offIndex];
  Game.PlayDefenseCallText[play] =
      snap::Abbreviation(def) + ": " + Formations.DefenseFormationNames[DefenseTableIndex()];
  // The entry has to be added first, because the summary is then written to the current entry.
  AddPlayLogEntry();
  CurrentPlayLogEntry().Summary =
      PadField(snap::OffenseTeam().Abbreviation, 3) + " " + snap::Abbreviation(off) + " Timeout";
  Engine.ShowPlayByPlay();
}

}  // namespace

std::string AudiblePositionLabel(int slot) {
  if (slot < 1 || slot > 6) return "";
  const int p = panel::SlotPlayer(slot);
  // Set 17 is tested before the split-wide checks, since slots 1 and 6 trade roles in it. Slot 1
  // is then offered the quarterback's plays, while "QB-Wide" matches no group in AudibleItems and
  // gets an empty list.
  if (Game.BackfieldSet == 17) {
    if (slot == 1) return "QB";
    if (slot == 6) return "QB-Wide";
  }
  if (panel::SplitWideBack(p)) return "RB-Wide";
  if (panel::SplitWideTightEnd(p)) return "TE-Wide";
  return panel::ResolvedLabel(slot);
}

// The label is compared in capitals, so "RB-Wide" from AudiblePositionLabel finds the "RB-WIDE"
// group. An unknown or empty label gives an empty list.
std::vector<std::string> AudibleItems(const std::string& position) {
  const std::string pos = UCase(position);
  if (pos == "QB") return {"Draw", "Sneak", "Bootleg"};
  if (pos == "RB") {
    if (Game.ShotgunFormation == "Y") return {"Draw", "Quick Pitch", "Screen", "Short-Flat"};
    return {"Draw", "Dive", "Sweep-L", "Sweep-R", "Quick Pitch", "Screen", "Short-Flat"};
  }
  if (pos == "TE") return {"Short-Hitch", "Short-Slant", "Medium-Hitch", "Isolate Man", "Zone Seam"};
  if (pos == "WR" || pos == "RB-WIDE" || pos == "TE-WIDE") {
    std::vector<std::string> items = {"Short-Quick", "Short-Slant", "Medium-Hitch", "Medium-Slant", "Medium-Fly"};
    // The long throws need room: with 14 yards or fewer to the goal neither is offered, from 15 to
    // 24 just Long-Fly, from 25 both.
    if (Game.YardsToGoal > 14) items.push_back("Long-Fly");
    if (Game.YardsToGoal > 24) items.push_back("Bomb-Fly");
    items.push_back("Isolate Man");
    items.push_back("Zone Seam");
    return items;
  }
  return {};
}

std::string AudibleDefenseRead() {
  const int def = Def();
  std::string text = snap::Location(def) + " Formation: " + Formations.DefenseFormationNames[DefenseTableIndex()];
  // The read: both draws are made.
  const int first = PresentationRoll(5);
  // The second draw counts only after motion. With even rolls a read comes up 1 time in 5 without
  // motion and 9 times in 25 with it.
  const int second = PresentationRoll(5);
  std::string read = "Unknown";
  if (first == 1 || (second == 1 && Game.MotionCalled == "Y"))
    read = PresentationRoll(100) <= 25 ? "Possible ZONE" : "Possible MAN";
  // A goal-line defence reads as tight; the call itself is left as it is.
  std::string depth = Game.DefensiveCall == "GOALLINE" ? "TIGHT" : Game.CoverageDepth;
  // A shown depth of 1 to 3 replaces the real one in the text; other values leave it as it is.
  if (Game.ShownCoverageDepth == 1) depth = "TIGHT";
  if (Game.ShownCoverageDepth == 2) depth = "NORMAL";
  if (Game.ShownCoverageDepth == 3) depth = "LOOSE";
  text += "\rCoverage: " + read + " " + depth;
  if (depth == "SHORT" || depth == "TIGHT") text += " (Short/Tight)";
  if (depth == "DEEP" || depth == "LOOSE") text += " (Deep/Loose)";
  // Option 2 shows a blitz even with no blitzers and option 1 hides a real one; otherwise the
  // blitzer count decides.
  if (Game.BlitzDisguiseOption == 2 || (Game.BlitzDisguiseOption != 1 && Game.BlitzerCount > 0)) {
    // The bar for "HEAVY" is drawn from 3 to 5. Four blitzers read as heavy against 3 or 4, but as
    // a plain blitz against 5.
    const int m = PresentationRoll(3) + 2;
    text += Game.BlitzerCount < m ? "\rShowing BLITZ!" : "\rShowing HEAVY BLITZ!";
  }
  if (Game.RunSupportOn == 1) text += "\rFree safety in run support";
  if (read == "Possible MAN" && PresentationRoll(3) == 1) {
    std::string doubled;
    // Slot 6 is left out because the quarterback is taken from it.
    for (int s = 1; s <= 5; ++s) {
      if (Game.DoubledReceivers[s] <= 0) continue;
      const std::string label = panel::Label(s);
      if (label != "WR" && label != "TE") continue;
      const int p = panel::SlotPlayer(s);
      if (!panel::IsPlayer(p) || !LooksDoubled(s, p)) continue;
      doubled += (doubled.empty() ? "" : ", ") + panel::LastName(p);
    }
    if (!doubled.empty()) text += " Possibly Doubled: " + doubled;
  }
  if (Game.FreePlayPending == 1) text += "\rPOSSIBLE FREE PLAY!";
  return text;
}

void SetAudibleBox() {
  AudibleWindowState& w = AudibleWindow;
  w.Visible = true;
  // A new showing must clear this, or Answerable would go on refusing clicks after the first one.
  w.Continued = false;
  GameWindow.AudibleWindowVisible = true;
  const int off = Off(), def = Def();
  const int carrier = Game.BallCarrier;
  w.OffenseBack = panel::BackColour(off);
  w.OffenseFore = panel::TextColour(off);
  w.DefenseBack = panel::BackColour(def);
  w.DefenseFore = panel::TextColour(def);
  w.OriginalPlay = "Original Play: " + Game.OffensePlayCall + "-" + panel::LastName(carrier);
  if (!snap::Instant()) {
    // VideoRunning is 1 only while the field is redrawn; the saved value goes back at once so that
    // a running video keeps its state.
    const int saved = Game.VideoRunning;
    Game.VideoRunning = 1;
    playbox::RedrawField();
    Game.VideoRunning = saved;
  }
  Game.FieldExpandedForVideo = 0;
  // Without a valid side the count reads 0, which also disables the timeout button.
  const int left = ValidSide(off) ? Game.TimeoutsLeft[off] : 0;
  w.TimeoutCaption = "Timeout (" + std::to_string(left) + " left)";
  w.TimeoutEnabled = left > 0;
  w.DefenseText = AudibleDefenseRead();
  w.TeamLabel = "    " + snap::Location(off) + " Audible?    ";
  w.ClickToCallLabel = snap::Location(off) + " Double-click to call a new play.";
  for (int s = 1; s <= 6; ++s) {
    // The label is worked out first because it picks the list of plays.
    const std::string position = AudiblePositionLabel(s);
    const int p = panel::SlotPlayer(s);
    w.PlayerLabels[s] = position + "\r" + (panel::IsPlayer(p) ? League.PlayerShortNames[off][p] : std::string());
    w.Lists[s] = AudibleItems(position);
    w.ListIndex[s] = -1;
  }
  // In internet play the alert sounds just at the computer that coaches the offence.
  if (ProgramSettings.AudibleSound == 1 && UserHasOffense())
    Services().sound->PlayChannelFile(EffectPlayer, Folders.SoundFolder + "GRV Play Called.wav");
  w.TimeBackColor = AudibleTimeGreen;
  w.TimeCaption = ":15";
  w.TimeVisible = true;
  w.AudibleSecondsLeft = 15;
  if (const FormControl* image = GameForm.Find("TeamImage", off)) w.TeamImage = image->Picture;
  const int qb = panel::SlotPlayer(6);
  w.Caption = panel::FirstName(qb) + " " + panel::LastName(qb) + " Audible?";
  const int rating = panel::IsPlayer(qb) ? League.SlotPlayerTraits[off][qb].QbAudible : 0;
  w.QbLabel = " " + panel::LastName(qb) + " (Audible " + std::to_string(rating) + ") ";
  w.QbPhoto = PlayerPhotoPath(off, qb);
}

void AudibleTimerTick() {
  if (!Answerable()) return;
  if (Session.GameSessionActive != "Y" || Game.GameOver == "Y" || snap::Instant()) return;
  AudibleWindowState& w = AudibleWindow;
  // With the league's timer off the clock is hidden and the window waits without a limit.
  if (LeagueRules.AudibleTimer == 0) {
    w.TimeVisible = false;
    return;
  }
  w.TimeVisible = true;
  // From 15 the tenth tick gives ":05" and turns the clock red; the fifteenth gives ":00" and lets
  // the original call go on.
  w.AudibleSecondsLeft = std::max(0, w.AudibleSecondsLeft - 1);
  const int s = w.AudibleSecondsLeft;
  w.TimeCaption = std::string(":") + (s < 10 ? "0" : "") + std::to_string(s);
  w.TimeBackColor = s > 5 ? AudibleTimeGreen : AudibleTimeRed;
  if (s == 0) AudibleContinueCommandClicked();
}

void AudibleListClick(int i) {
  if (!Answerable() || i < 1 || i > 6) return;
  for (int k = 1; k <= 6; ++k)
    if (k != i) AudibleWindow.ListIndex[k] = -1;
}

void AudibleListDoubleClick(int i, int row) {
  if (!Answerable() || i < 1 || i > 6) return;
  const std::vector<std::string>& items = AudibleWindow.Lists[i];
  // A row of -1, meaning no item, is turned away here before it can index the list.
  if (row < 0 || row >= static_cast<int>(items.size())) return;
  const std::string item = items[row];
  const int p = panel::SlotPlayer(i);
  Game.BallCarrierSlot = i;
  Game.BallCarrier = p;
  const bool runItem = IsOneOf(item, {"Draw", "Dive", "Sweep-L", "Sweep-R"});
  if (runItem && panel::Label(i) == "RB" && panel::SplitWideBack(p)) {
    Beep();
    return;
  }
  // "Quick Pitch" with strong side "L" sets call QUICK and direction L and keeps the route;
  // "Short-Flat" sets SHORT and FLAT and keeps the direction.
  for (const AudibleCall& call : AudibleCalls) {
    if (item != call.Item) continue;
    Game.OffensePlayCall = call.Code;
    if (call.Direction != nullptr) Game.RunDirection = std::string(call.Direction) == "S" ? Game.StrongSide : call.Direction;
    if (call.Route != nullptr) Game.PassRoute = call.Route;
    break;
  }
  // These five run codes give category 1, every other code 2. The test reads OffensePlayCall, so
  // it must follow the table lookup.
  Game.PlayCategory = IsOneOf(Game.OffensePlayCall, {"DIVE", "DRAW", "SWEEP", "BOOTLEG", "QBSNEAK"}) ? 1 : 2;
  Game.AudibleCalled = 1;
  // AudibleApplied is 1 for the settling just below; AudibleContinueCommandClicked puts it back to
  // 0 and settles again.
  Game.AudibleApplied = 1;
  Game.ComboPassOn = 0;
  SettleSnapOptions();
  AudibleContinueCommandClicked();
}

void AudibleContinueCommandClicked() {
  // A late call changes nothing: the state must still wait for the audible, in internet play this
  // side must be the offence, and the showing must not have continued.
  if (Game.PlayboxState != "OFFENSE-AUDIBLE") return;
  if ((InternetHost() || InternetClient()) && LocalSide() != Off()) return;
  if (AudibleWindow.Continued) return;
  CloseFbAudible();
  // Set before the play is sent or run, so a second click or tick during that work cannot start it
  // twice.
  AudibleWindow.Continued = true;
  Game.AudibleApplied = 0;
  AudibleWindow.AudibleSecondsLeft = 15;
  if (Game.AudibleOptionOn != 1) Game.AudibleCalled = 0;
  Game.PlayAnalysisActive = 0;
  SettleSnapOptions();
  // The client's part ends with sending the call; it runs no play here.
  if (InternetClient()) {
    SendOffensePlayCall();
    return;
  }
  // With defensive audibles on and a defence not coached by "C", the host returns without running
  // the play, and a local game first tries the defence's window.
  if (LeagueRules.DefensiveAudibles != 0 && !Coach(Def(), "C")) {
    if (InternetHost()) return;
    // The defence's audible window runs the play itself; without one (or with the computer
    // answering for both defences) the defence keeps its call and the play runs here.
    if (Session.ComputerCoachesBothDefenses != "Y" && Session.GameSessionActive == "Y" &&
        OpenWindowByName("FbAudibleDefense"))
      return;
  }
  Sequencer.RunScrimmagePlay();
  // The audible fields are cleared after the play has run, so it could still read them and the
  // next snap starts without them.
  Game.AudibleOptionOn = 0;
  Game.AudibleCalled = 0;
  Game.AudibleChance = 0;
  Engine.SetPlaybox();
}

void AudibleContinueButtonClick() {
  if (!Answerable()) return;
  AudibleContinueCommandClicked();
}

void AudibleTimeoutCommandClick() {
  if (!Answerable()) return;
  const int off = Off();
  if (!ValidSide(off)) return;
  // Each refusal below leaves the window open and its countdown as it was.
  if (Game.TimeoutJustCalled[off] == 1) {
    ShowMessage("You may not call back-to-back timeouts!", "You may not call back-to-back timeouts!");
    return;
  }
  if (Game.TimeoutsLeft[off] <= 0) {
    ShowMessage("No timeouts remaining for " + snap::Location(off), "No timeouts remaining!");
    return;
  }
  const std::string question =
      snap::Location(off) + " call timeout(" + std::to_string(Game.TimeoutsLeft[off]) + " left)?";
  if (ShowMessage(question, "Timeout?", MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
  Game.TimeoutJustCalled[off] = 1;
  Game.TimeoutClockPause = 1;
  Game.OffenseTempo = 0;
  Game.NoHuddleOn = "N";
  playbox::RefreshGameScreen();
  Game.PlayClockSeconds = 999;
  // Leaving "OFFENSE-AUDIBLE" makes AudibleContinueCommandClicked return at its first test, so a
  // timeout cannot also snap the ball.
  Game.PlayboxState = "OFFENSE";
  AudibleWindow.Continued = true;
  // The client only reports the timeout. It is not charged or logged here, so TimeoutsLeft stays
  // unchanged in this routine.
  if (InternetClient()) {
    SendTimeoutCall();
    CloseFbAudible();
    return;
  }
  ChargeOffenseTimeout();
  CloseFbAudible();
  Game.PlayboxState = "OFFENSE";
  Engine.SetPlaybox();
}

// No timer is touched here: with Visible false, Answerable fails and AudibleTimerTick does
// nothing. Both flags change together, as SetAudibleBox raises both.
void CloseFbAudible() {
  AudibleWindow.Visible = false;
  GameWindow.AudibleWindowVisible = false;
}

}  // namespace gv
