/*
 * Carries a disputed call from the question on the window to its verdict. ChallengeActivate fills
 * the shared ChallengeWindow and then either waits for a button or a peer message, or settles the
 * matter itself. These ways meet in Decide, which makes the roll and calls ChallengeWin or
 * ChallengeLose; those two change the play in Game and leave the window to CloseDecided. In an
 * internet game the client sends its choice and returns, so the roll is made on the host.
 * ChallengingSide, ChallengeableCall, BoothReview and ChallengeSuccessChance must be set in Game
 * before any of this runs.
 */
#include "gamewindow/ReplayChallenge.h"

#include <algorithm>

#include "engine/ClosingPhase.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

using snap::ValidSide;

int Challenger() { return Game.ChallengingSide; }
std::string L() { return snap::Location(Challenger()); }
// CoachType may carry trailing blanks, so it is trimmed before the comparison. An invalid side
// counts as not computer-coached.
bool Computer(int side) { return ValidSide(side) && RTrim(Session.CoachType[side]) == "C"; }
bool BothComputer() { return Computer(1) && Computer(2); }
bool Booth() { return Game.BoothReview == "Y"; }
bool NoZoom() { return Game.ZoomTarget == "N"; }
bool InternetHost() { return Game.InternetHostActive == "Y"; }
bool InternetClient() { return Game.InternetClientActive == "Y"; }
std::string Digits(long long n) { return Trim(Str(n)); }

// Referee clips of the review: on only with the announcements on and the game window shown.
bool AnnouncementsOn() {
  return ProgramSettings.RefereeAnnouncementsOn == 1 && ProgramSettings.RefereeAnnouncementsVolume != 0 &&
         GameWindow.GameFormShown;
}
void PlayReplayClip(const std::string& call) {
  // The display's roll picks one of two recordings, so a call "RulingStands" with a roll of 2
  // plays "FBReplay-RulingStands2.mp3". A new call name needs both numbered files.
  const std::string file = "FBReplay-" + call + Digits(PresentationRoll(2)) + ".mp3";
  GameOfficialsPlayAndWait(RefereeAnnouncementPlayer, file, ProgramSettings.RefereeAnnouncementsVolume);
}

// Goes from the side to its team number and from there to the team's record. The result is null
// for an invalid side or a team number outside 1 to MaxTeamNumber, so callers test it before
// counting.
TeamMisc* MiscOf(int side) {
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

// Names the down after the current one: CurrentDown 3 gives "Fourth down.". Any value outside 1 to
// 3 gives an empty text. The flag adds a trailing blank and nothing else, as the full stop is
// already in the table.
std::string NextDownText(bool fullStop) {
  static const char* const downs[] = {"Second down.", "Third down.", "Fourth down."};
  const int d = Game.CurrentDown;
  const std::string stop = fullStop ? " " : "";
  if (d >= 1 && d <= 3) return std::string(downs[d - 1]) + stop;
  return "";
}

// The closing of a decided challenge on a shown window.
void CloseDecided() {
  ChallengeWindowState& w = ChallengeWindow;
  w.LabelBoldRed = true;
  w.ChallengeEnabled = w.CancelEnabled = false;
  Game.ClockStopped = "Y";
  Game.NoHuddleOn = "N";
  if (InternetHost()) {
    // The peer gets the changed play first and then the verdict, in a fixed record of 20
    // characters for the name and 150 for the label. Both go out before the pause, so the peer
    // need not wait the three seconds.
    SendStatsUpdate();
    SendToPeer(PadField("CHALLENGE-RESULTS", 20) + PadField(Left(w.Label, 150), 150));
  }
  {
    // The inner block ends the busy pointer as soon as the pause is over, before the window is
    // hidden.
    BusyPointerScope busy;
    Pause(3000);
  }
  w.Visible = false;
  w.Settled = true;
}

void Decide() {
  if (ChallengeRollWins(RandomRoll(100))) ChallengeWin();
  else ChallengeLose();
  // CloseDecided is skipped in a game between two computer coaches, so Settled is set here as
  // well. Without it the window would still count as open to an answer.
  ChallengeWindow.Settled = true;
}

}  // namespace

// The chance is a whole percentage and the limit itself wins: with a chance of 35, a roll of 35
// wins and 36 loses.
bool ChallengeRollWins(int roll) { return roll <= Game.ChallengeSuccessChance; }

// Builds the text from up to three parts: what may have happened, the challenger's location, and
// either a question or a statement. A computer challenger gets the statement, since nobody is
// there to answer. An unknown call gives an empty text, and the booth's text comes before any look
// at the call.
std::string ChallengeQuestionText() {
  if (Booth()) return "The replay booth is reviewing the last play, please wait..";
  const std::string& t = Game.ChallengeableCall;
  const std::string l = L();
  const bool computer = Computer(Challenger());
  const std::string carrier = RTrim(Game.BallCarrierName);
  const std::string interceptor = RTrim(Game.InterceptorName);
  const bool catchType = t == "CATCH-NOT-TRAPPED" || t == "CATCH-NOT-DROPPED";
  std::string first, ending, statement;
  if (t == "POSSIBLE-INTERCEPTION") {
    first = interceptor + " may have intercepted the pass. ";
    ending = " challenge the ruling of an incomplete pass?";
    statement = " is challenging the ruling of an incomplete pass.";
  } else if (t == "INTERCEPTION-TRAPPED") {
    first = "The pass may have touched the ground before being secured by " + interceptor + ". ";
    ending = " challenge the ruling of an intercepted pass?";
    statement = " is challenging the ruling of an intercepted pass.";
  } else if (catchType) {
    // A human is also told what a reversal would bring, so this text returns early and the ending
    // stays unset for this call. The computer's version goes on to the common line at the end.
    if (!computer)
      return "The pass may have been caught by " + carrier +
             ". Challenge the ruling of an incomplete pass? A completion will result in" +
             Str(static_cast<long long>(Game.PassDepth)) + " yards.";
    first = "The pass may have been caught by " + carrier + ". ";
    statement = " is challenging the ruling of an incomplete pass.";
  } else if (t == "CATCH-TRAPPED") {
    first = "The pass may have touched the ground before being secured by " + carrier + ". ";
    ending = " challenge the ruling of a completed pass?";
    statement = " is challenging the ruling of a completed pass.";
  } else if (t == "RUN-SHORT-OF-TOUCHDOWN") {
    first = "The ball may have crossed the goal line. ";
    ending = " challenge the ruling that the ball was short of the endzone?";
    statement = " is challenging the ruling that the ball was short of the endzone.";
  } else if (t == "RUN-BARELY-TOUCHDOWN") {
    first = "The ball may not have crossed the goal line. ";
    ending = " challenge the ruling of a touchdown?";
    statement = " is challenging the ruling of a touchdown.";
  } else if (t == "FUMBLE-SACK-INCOMPLETE") {
    const int side = Game.OffenseSide, p = Game.PasserSlot;
    // Both the side and the roster slot are checked before the name table is indexed. If either is
    // invalid the name is left empty and the sentence still gets built.
    const std::string passer =
        ValidSide(side) && snap::ValidRosterSlot(p) ? RTrim(League.PlayerLastNames[side][p]) : std::string();
    first = passer + "'s arm may have been going forward. ";
    ending = " challenge the ruling of a fumble?";
    statement = " is challenging the ruling of a fumble.";
  } else if (t == "FUMBLE-OFFENSE-LOST") {
    first = carrier + " may have been down by contact. ";
    ending = " challenge the ruling of a fumble?";
    statement = " is challenging the ruling of a fumble.";
  } else if (t == "FIRSTDOWN-BALL-SPOT") {
    ending = " challenge the spot of the ball?";
    statement = " is challenging the spot of the ball.";
  } else {
    return {};
  }
  if (computer) return first + l + statement + " Please wait..";
  return first + l + ending;
}

void ChallengeActivate() {
  ChallengeWindowState& w = ChallengeWindow;
  // The whole state is replaced, which clears Settled and Cancelled from the previous review. The
  // click handlers refuse to act while Settled is true, so this has to come before anything else
  // is filled in.
  w = ChallengeWindowState{};
  w.Visible = true;  // the play clock stands while the window is up
  Game.OffenseTempo = 0;
  Game.SavedOffenseTempo = 0;
  if (GameForm.Has("FlagLabel")) GameForm.At("FlagLabel").Visible = false;
  const int left = ValidSide(Challenger()) ? Game.ChallengesLeft[Challenger()] : 0;
  w.Caption = L() + " has " + Digits(left) + (left == 1 ? " challenge remaining." : " challenges remaining.");
  // True when this machine is one end of an internet game and the challenger sits at the other.
  // The buttons are then locked here, as they are for a computer challenger or a booth review.
  const bool internetOther = (InternetHost() && Game.InternetHostTeamSide != Challenger()) ||
                             (InternetClient() && Game.InternetClientTeamSide != Challenger());
  const bool locked = internetOther || Computer(Challenger()) || Booth();
  w.ChallengeEnabled = w.CancelEnabled = !locked;
  w.TurnLightRed = locked;
  w.PercentLabel = Digits(Game.ChallengeSuccessChance) + "%";
  if (Booth() && NoZoom()) {
    // The label is set before the clip because PlayReplayClip waits for the sound to end, and the
    // text should already be there during that time.
    w.Label = "The replay booth is reviewing the last play, please wait..";
    if (AnnouncementsOn()) PlayReplayClip("PlayUnderReview");
  }
  // The client stops here, so it neither sends the question nor reaches the automatic decision
  // below. Going on would make a second roll next to the host's.
  if (InternetClient()) return;
  w.Label = ChallengeQuestionText();
  if (InternetHost()) {
    // A record of fixed positions: name 20, question 200, chance 3, side 1 and booth flag 1, which
    // is 225 characters with a one-digit side. The blank added to BoothReview keeps the last
    // position filled when the flag is empty. A change in any width must be matched by the reader
    // at the other end.
    const std::string message = PadField("DISPLAY-CHALLENGE", 20) + PadField(Left(w.Label, 200), 200) +
                                RightJustify(Digits(Game.ChallengeSuccessChance), 3) + Digits(Challenger()) +
                                Left(Game.BoothReview + " ", 1);
    SendToPeer(message);
  }
  if (Computer(Challenger()) || Booth()) {
    {
      BusyPointerScope busy;
      Pause(3000);
    }
    Decide();
  }
}

void ChallengeCommandClick() {
  ChallengeWindowState& w = ChallengeWindow;
  if (!w.ChallengeEnabled || w.Settled) return;
  // Both buttons go off before the decision, because the clips and the closing pause take seconds
  // and a second click must not start another roll.
  w.ChallengeEnabled = w.CancelEnabled = false;
  Game.ClockStopped = "Y";
  Game.NoHuddleOn = "N";
  // The client leaves Settled false and its window open, as the verdict is still to come from the
  // host.
  if (InternetClient()) {
    SendToPeer(PadField("CHALLENGE-YES", 20));
    return;
  }
  Decide();
}

void ChallengeCancelClick() {
  ChallengeWindowState& w = ChallengeWindow;
  if (!w.CancelEnabled || w.Settled) return;
  if (InternetClient()) SendToPeer(PadField("CHALLENGE-CANCEL", 20));
  else if (InternetHost()) SendToPeer(PadField("REPLAY-NO-CHALLENGE", 20));
  w.ChallengeEnabled = w.CancelEnabled = false;
  w.Visible = false;
  w.Settled = true;
  // Tells a declined challenge from a decided one, since both end with Settled true and the window
  // hidden. ChallengeOutcome, the challenges and the timeouts are left as they were.
  w.Cancelled = true;
}

bool ChallengeQueryUnload() { return ChallengeWindow.CancelEnabled; }

namespace {
// A peer message counts when the window is up, still undecided, and the challenger is the client's
// side. Once Settled is true, a late or repeated message is ignored.
bool WaitsForPeer() {
  const ChallengeWindowState& w = ChallengeWindow;
  return w.Visible && !w.Settled && InternetHost() && Challenger() == Game.InternetClientTeamSide;
}
}  // namespace

void ChallengePeerChallenge() {
  if (!WaitsForPeer()) return;
  ChallengeWindow.ChallengeEnabled = ChallengeWindow.CancelEnabled = false;
  Game.ClockStopped = "Y";
  Game.NoHuddleOn = "N";
  Decide();
}

void ChallengePeerCancel() {
  if (!WaitsForPeer()) return;
  ChallengeWindowState& w = ChallengeWindow;
  w.ChallengeEnabled = w.CancelEnabled = false;
  w.Visible = false;
  w.Settled = true;
  w.Cancelled = true;
}

// Works in a fixed order: the challenge counts, the play's new result, the clips, the label, and
// last the closing. The play is changed even when no window is shown, so nothing above the closing
// may depend on one.
void ChallengeWin() {
  GameState& g = Game;
  ChallengeWindowState& w = ChallengeWindow;
  const int side = Challenger();
  g.ChallengeOutcome = "WON";
  // A coach's challenge spends one; two won with none left earn one more.
  if (!Booth() && ValidSide(side)) {
    g.ChallengesLeft[side] = std::max(0, g.ChallengesLeft[side] - 1);
    if (TeamMisc* m = MiscOf(side)) {
      for (auto* count : {&m->GameByteA[1], &m->GameByteB[1]}) {
        // A count above 200 starts again from zero before it is raised, so 201 becomes 1.
        if (*count > 200) *count = 0;
        ++*count;
      }
      // GameByteA[1] counts the coach's challenges and GameByteB[1] the won ones. Both must be
      // exactly 2, so the extra challenge comes once: a third win makes them 3 and 3 and earns
      // nothing.
      if (g.ChallengesLeft[side] == 0 && m->GameByteA[1] == 2 && m->GameByteB[1] == 2) g.ChallengesLeft[side] = 1;
    }
  }
  const std::string& t = g.ChallengeableCall;
  const bool shownClips = AnnouncementsOn() && g.InstantGame != "Y" && !BothComputer() && NoZoom();
  std::string ruling, result, text;
  const std::string defense = snap::Location(g.DefenseSide);
  if (t == "POSSIBLE-INTERCEPTION") {
    text = RTrim(g.InterceptorName) + " secured the ball before it hit the ground. Interception. First down " + defense +
           ". ";
    g.PassResult = "I";
    g.InterceptionReturnYards = 0;
    g.PassAirYards = g.PassDepth + RandomRoll(5);
    ruling = "BallWasSecured";
    result = "Interception";
  } else if (t == "INTERCEPTION-TRAPPED") {
    text = "The pass touched the ground before being secured. The pass is incomplete. ";
    g.PassResult = "X";
    g.InterceptionReturnYards = 0;
    g.TouchdownScored = "N";
    ruling = "BallTouchedGround";
    result = "Incomplete";
  } else if (t == "CATCH-NOT-TRAPPED" || t == "CATCH-NOT-DROPPED") {
    g.PassResult = "C";
    // The gain is capped at the goal line. With a PassDepth of 30 and 22 yards to the goal it is
    // 22, which sets the touchdown, and also the first down if YardsToGo is 22 or less.
    g.YardsGained = static_cast<int16_t>(std::min<int>(g.PassDepth, g.YardsToGoal));
    if (g.YardsGained >= g.YardsToGoal) g.TouchdownScored = "Y";
    if (g.YardsGained >= g.YardsToGo) g.FirstDownGained = "Y";
    g.FumbleResult = "N";
    text = "The receiver caught the ball. The pass is complete. ";
    if (g.TouchdownScored == "Y") text += "Touchdown. ";
    ruling = "BallWasSecured";
    result = "PassIsComplete";
  } else if (t == "CATCH-TRAPPED") {
    text = "The ball touched the ground. The pass is incomplete. ";
    g.PassResult = "X";
    g.FirstDownGained = "N";
    g.YardsGained = 0;
    g.TouchdownScored = "N";
    ruling = "BallTouchedGround";
    result = "Incomplete";
  } else if (t == "RUN-SHORT-OF-TOUCHDOWN") {
    text = "The ball crossed the plane of the goal line. Touchdown. ";
    g.YardsGained = static_cast<int16_t>(g.YardsToGoal);
    g.TouchdownScored = "Y";
    g.FirstDownGained = "Y";
    ruling = "BallCrossedThePlane";
    result = "Touchdown";
  } else if (t == "RUN-BARELY-TOUCHDOWN") {
    // The runner is stopped at the 1: a touchdown reversed leaves the ball short of the line.
    g.YardsGained = static_cast<int16_t>(g.YardsToGoal - 1);
    g.TouchdownScored = "N";
    g.PlayboxState = "OFFENSE";
    // With 6 yards to the goal and 4 to go the gain becomes 5, and the first down stays as it was.
    // With 6 to go as well, 5 is too short and the first down is taken back.
    if (g.YardsGained < g.YardsToGo) g.FirstDownGained = "N";
    text = "The runner was stopped short of the endzone. ";
    if (g.YardsGained >= g.YardsToGo) text += "First down. ";
    else if (g.CurrentDown >= 4) text += defense + " takes over on downs. ";
    else {
      static const char* const next[] = {"Second down. ", "Third down. ", "Fourth down. "};
      text += next[std::clamp<int>(g.CurrentDown, 1, 3) - 1];
    }
    ruling = "RunnerStoppedShortOfEndZone";
  } else if (t == "FUMBLE-OFFENSE-LOST" || t == "FUMBLE-SACK-INCOMPLETE") {
    // Both fumble calls first wipe the recovery, its return yards and any touchdown scored on it.
    // The sack then also becomes an incomplete pass without yardage, while the runner's play keeps
    // its gain.
    g.FumbleResult = "N";
    g.FumbleRecovererSide = 0;
    g.FumbleRecovererSlot = 0;
    g.TouchdownScored = "N";
    g.FumbleReturnYards = 0;
    if (t == "FUMBLE-OFFENSE-LOST") {
      text = "The runner was down by contact. " + L() + " will retain possession. ";
      result = "DownByContact";
    } else {
      text = "The passer's arm was coming forward. Incomplete pass. ";
      g.PassResult = "X";
      g.YardsGained = 0;
      g.PlayCategory = 2;
      ruling = "PassersArmComingForward";
      result = "Incomplete";
    }
  } else if (t == "FIRSTDOWN-BALL-SPOT") {
    // The same call is reversed in opposite directions: a win for the offense makes the
    // measurement good, a win for the other side makes it short. On fourth down the latter hands
    // the challenger the ball.
    if (side == g.OffenseSide) {
      text = "The runner reached the first down marker. ";
      g.MeasurementResult = "GOOD";
      g.FirstDownGained = "Y";
      ruling = "RunnerReached1stDown";
      result = "1stDown";
    } else {
      text = "The runner was short of the first down. ";
      text += g.CurrentDown >= 4 ? L() + " takes over on downs." : NextDownText(false);
      g.MeasurementResult = "SHORT";
      g.FirstDownGained = "N";
      ruling = "RunnerStoppedShortOf1stDown";
    }
  }
  if (shownClips) {
    PlayReplayClip("UponFurtherReview");
    // Some calls leave one of the two clip names empty, such as a run stopped short, which has no
    // result clip. An empty name is skipped, as it would ask for a file without a call in its
    // name.
    if (!ruling.empty()) PlayReplayClip(ruling);
    if (!result.empty()) PlayReplayClip(result);
  }
  w.Label = text;
  if (!Booth() && NoZoom()) {
    if (AnnouncementsOn()) PlayReplayClip("NoTimeoutCharged");
    w.Label += " " + L() + " will not be charged a timeout. ";
  }
  // Two computer coaches leave here with the play and counts already changed, but without the
  // clock stop, the closing pause or the hiding of the window.
  if (BothComputer()) return;
  if (w.Visible) CloseDecided();
  else {
    g.ClockStopped = "Y";
    g.NoHuddleOn = "N";
  }
}

// Leaves the play's result as it stands and changes only the counts, the timeouts and the label.
// The announcements and the text therefore repeat the original ruling, which is the opposite of
// what the same call says after a win.
void ChallengeLose() {
  GameState& g = Game;
  ChallengeWindowState& w = ChallengeWindow;
  const int side = Challenger();
  g.ChallengeOutcome = "LOST";
  if (TeamMisc* m = MiscOf(side)) {
    // The wrap above 200 also happens on a booth review, but only a coach's challenge raises the
    // count. The count of won challenges is not touched.
    if (m->GameByteA[1] > 200) m->GameByteA[1] = 0;
    if (!Booth()) ++m->GameByteA[1];
  }
  const std::string& t = g.ChallengeableCall;
  if (AnnouncementsOn() && NoZoom()) {
    PlayReplayClip(PresentationRoll(2) == 1 ? "RulingStands" : "RulingConfirmed");
    std::string call;
    if (t == "RUN-SHORT-OF-TOUCHDOWN") call = "RunnerStoppedShortOfEndZone";
    else if (t == "CATCH-NOT-TRAPPED" || t == "CATCH-NOT-DROPPED" || t == "POSSIBLE-INTERCEPTION") call = "Incomplete";
    else if (t == "INTERCEPTION-TRAPPED") call = "Interception";
    else if (t == "CATCH-TRAPPED") call = "PassIsComplete";
    if (!call.empty()) PlayReplayClip(call);
    if (!Booth()) PlayReplayClip("TimeoutCharged");
  }
  std::string text = "The ruling on the field stands. ";
  if (t == "CATCH-NOT-TRAPPED" || t == "CATCH-NOT-DROPPED" || t == "POSSIBLE-INTERCEPTION") text += "Incomplete pass. ";
  else if (t == "INTERCEPTION-TRAPPED") text += "Intercepted pass. ";
  else if (t == "CATCH-TRAPPED") {
    text += " The pass is complete. ";
    // The gain was not changed, so it still shows whether the completed catch reached the goal
    // line.
    if (g.YardsGained >= g.YardsToGoal) text += "Touchdown. ";
  }
  // A coach's lost challenge costs a timeout as well.
  if (!Booth() && ValidSide(side)) {
    text += L() + " will be charged a timeout.";
    // Both counts stop at zero, so a side with no timeouts left stays at 0 instead of going
    // negative.
    g.TimeoutsLeft[side] = std::max(0, g.TimeoutsLeft[side] - 1);
    g.ChallengesLeft[side] = std::max(0, g.ChallengesLeft[side] - 1);
    g.TimeoutJustCalled[side] = 1;
  }
  w.Label = text;
  if (BothComputer()) return;
  if (w.Visible) CloseDecided();
  else {
    g.ClockStopped = "Y";
    g.NoHuddleOn = "N";
  }
}

}  // namespace gv
