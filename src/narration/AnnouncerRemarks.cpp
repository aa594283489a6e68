// The announcer's spoken remarks around a shown play: the introductions before it, the
// synopsis after its lines and the comments after its video.
#include "narration/AnnouncerRemarks.h"

#include <algorithm>

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/Speech.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Shared by the remark, crowd and song code. PlayCrowdReaction sets HomeCrowdCheered, and
// SpeakPlaySynopsis and PlayFightSong read it, so the reaction has to be decided before either of
// them runs for the same play; otherwise they act on the previous play's value.
AnnouncerState Announcer;

namespace {

bool Reviewing() { return Game.ReviewingPastPlay == "Y"; }
bool NoInternet() { return Game.InternetHostTeamSide + Game.InternetClientTeamSide == 0; }
bool HumanCoaches() { return RTrim(Session.CoachType[1]) == "H" || RTrim(Session.CoachType[2]) == "H"; }
// Wider than HumanCoaches: a coach type that is neither "H" nor "C" counts here but not there.
bool AnyCoachNotComputer() { return RTrim(Session.CoachType[1]) != "C" || RTrim(Session.CoachType[2]) != "C"; }
bool Touchdown() { return Game.TouchdownScored == "Y"; }
bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// Hands `text` to the speech with `flags`.
void Say(std::string text, int flags) {
  // Recorded before SpeakText is called, so the record keeps the wording as built here. The flags
  // travel through the shared Speech state and must also be set before the call.
  Announcer.LastRemarkText = text;
  Speech.SpeechFlags = flags;
  SpeakText(text);
}

std::string PlayerName(int side, int slot) { return PlayerLast(side, slot); }

// The wording of a roll of ten from a table of bands (upper bound, text).
template <std::size_t N>
const char* Band(int roll, const std::pair<int, const char*> (&bands)[N]) {
  // The bounds must ascend, because the first band whose bound is not below the roll wins. With
  // bounds 2, 4, 6, 10 a roll of 3 takes the second text.
  for (const auto& [upTo, text] : bands)
    if (roll <= upTo) return text;
  // Reached only by a roll above the last bound; the last text then serves as the default.
  return bands[N - 1].second;
}

// ---- The introductions ----

bool LateInTheHalf() {
  // Before the half any score will do, but in the fourth quarter the offense must trail by 1 to 7
  // points. At 20 to 24 with 300 seconds left this is true; in a tied game it is false.
  const int off = OffenseSideOf(), def = DefenseSideOf();
  const int behind = Game.TeamScore[def] - Game.TeamScore[off];
  if (Game.GameQuarter == 2 && Game.QuarterSecondsLeft < 180) return true;
  return Game.GameQuarter == 4 && Game.QuarterSecondsLeft < 301 && behind >= 1 && behind <= 7;
}

// Spoken once for each side, as FieldPositionSpoken records, except late in a half, when every new
// drive may be introduced again. Only the first snap of a drive qualifies: ten yards to go and no
// plays run.
void IntroduceDriveStart() {
  const int off = OffenseSideOf();
  if (Game.YardsToGoal <= 0 || Game.PlayboxState != "DEFENSE" || Game.YardsToGo != 10 || Game.DrivePlays != 0) return;
  if (Game.FieldPositionSpoken[off] != 0 && !LateInTheHalf()) return;
  Game.FieldPositionSpoken[off] = 1;
  // Turns the distance to the goal into the yard line as it is spoken, which never exceeds 50: 75
  // yards to go becomes the 25, and 40 stays 40.
  const int n = Game.YardsToGoal > 50 ? 100 - Game.YardsToGoal : Game.YardsToGoal;
  static constexpr std::pair<int, const char*> starts[] = {{2, " starts first and ten from the "},
                                                           {4, " starts from the "},
                                                           {6, " will start from the "},
                                                           {10, " will start first and ten from the "}};
  std::string phrase = Band(PresentationRoll(10), starts);
  // In the second and fourth quarters one roll in three replaces the phrase chosen above. The
  // quarter is tested first, so the extra rolls are drawn only in those quarters.
  if ((Game.GameQuarter == 2 || Game.GameQuarter == 4) && PresentationRoll(3) == 1)
    phrase = PresentationRoll(10) <= 3 ? " takes over at the " : " will start from the ";
  Say(Trim(TeamLocation(off) + phrase + Str(static_cast<long long>(n))), SpeakPurgeAndWait);
}

// The kicking team is the defense here, so the kicker and team name come from that side. The flag
// is set before speaking and keeps the remark to one, even if this runs again with more than 850
// seconds left.
void IntroduceOpeningKickoff() {
  if (Game.PlayCategory != 5 || Game.GameQuarter != 1 || Game.QuarterSecondsLeft <= 850 || Game.KickerIntroSpoken != 0) return;
  Game.KickerIntroSpoken = 1;
  const int def = DefenseSideOf();
  const char* phrase = PresentationRoll(10) <= 3 ? " to kick off for " : " will kick off for ";
  Say(Trim(PlayerName(def, League.KickoffKicker[def]) + phrase + TeamLocation(def)), SpeakPurgeAndWait);
}

// Unlike the kickoff, the punter belongs to the offense. PunterIntroSpoken is set at the first
// introduction and silences later ones for as long as it stays set.
void IntroducePunter() {
  if (!StartsWith(Game.PlayboxState, "PUNT") || Game.PunterIntroSpoken != 0) return;
  Game.PunterIntroSpoken = 1;
  const int off = OffenseSideOf();
  static constexpr std::pair<int, const char*> punts[] = {
      {3, " back to punt for "}, {5, " will punt it away for "}, {7, " will punt for "}, {10, " in to punt for "}};
  const char* phrase = Band(PresentationRoll(10), punts);
  Say(Trim(PlayerName(off, League.Punter[off]) + phrase + TeamLocation(off)), SpeakPurgeAndWait);
}

// There is no flag for having spoken, so every call made in a "FIELD" state announces the try.
void IntroduceFieldGoal() {
  if (!StartsWith(Game.PlayboxState, "FIELD")) return;
  const int off = OffenseSideOf();
  // From 20 yards out the distance starts at 37. Goalposts on the goal line take off 10, giving
  // 27, and a rules year after 2007 adds 1, giving 38 or 28.
  int distance = Game.YardsToGoal + 17;
  if (Trim(LeagueRules.GoalpostLocation) == "GOALLINE") distance -= 10;
  if (LeagueRules.RulesYear > 2007) distance += 1;
  static constexpr std::pair<int, const char*> tries[] = {{2, " to attempt a "}, {4, " will attempt a "}, {10, " will try a "}};
  const char* phrase = Band(PresentationRoll(10), tries);
  Say(Trim(PlayerName(off, League.FieldGoalKicker[off]) + phrase + std::to_string(distance) + " yard field goal for " +
           TeamLocation(off)),
      SpeakPurgeAndWait);
}

// ---- The video comments ----

std::string SignedStr(int n) { return Str(static_cast<long long>(n)); }

// A text of three characters or fewer counts as nothing to say, which lets callers pass an empty
// string when no wording applied.
void SpeakIfLonger(const std::string& text, int flags) {
  if (text.size() > 3) Say(text, flags);
}

// Speaks the return yards or "touch back", the latter replacing any return text. With no gain and
// no touchback the text stays empty and SpeakIfLonger keeps silent. Touchdowns are left to
// SpeakVideoComments.
void CommentOnKickoff() {
  if (Game.PlayCategory != 5 || Touchdown() || Game.FumbleResult != "N") return;
  std::string text;
  if (Game.YardsGained > 0) text = " , return of " + SignedStr(Game.YardsGained);
  if (Game.KickoffNoReturn == "Y") text = "touch back";
  SpeakIfLonger(text, SpeakAsync);
}

// Builds the kick distance first and adds the return only for the result "RET". Results "BK" and
// "F", touchdowns and any fumble result but "N" get no punt comment.
void CommentOnPunt() {
  if (Game.PlayCategory != 3 || Game.KickResultCode == "BK" || Game.KickResultCode == "F" || Touchdown() ||
      Game.FumbleResult != "N")
    return;
  std::string text = " punt of " + SignedStr(Game.KickDistance) + " yards";
  if (Game.KickResultCode == "RET") {
    // The sign is spoken as a word and the number is negated: a return of -4 yards becomes "return
    // of minus 4".
    if (Game.KickReturnYards > 0) text += " , return of " + SignedStr(Game.KickReturnYards);
    else if (Game.KickReturnYards < 0) text += " , return of minus " + SignedStr(-Game.KickReturnYards);
    else text += " , no return";
  }
  // Replaces the whole text, so a touchback is spoken without the kick distance.
  if (Game.KickResultCode == "TB") text = "touchback";
  SpeakIfLonger(text, SpeakAsync);
}

// Handles runs and passes only, the categories below 3. Pass results "I" and "K" are passed over,
// as are fumbles and touchdowns.
void CommentOnGain() {
  if (Game.PlayCategory >= 3 || Touchdown() || Game.FumbleResult != "N" || Game.PassResult == "I" ||
      Game.PassResult == "K")
    return;
  if (Game.YardsGained == 0) Say("no gain", SpeakAsync);
  else if (Game.YardsGained < 0) Say("loss of " + SignedStr(-Game.YardsGained), SpeakAsync);
  else Say("gain of " + SignedStr(Game.YardsGained), SpeakAsync);
}

}  // namespace

// All the settings are checked here once; the four introductions test only the game situation.
// Each one speaks and waits, so play does not go on until the remarks are finished.
void SpeakPrePlayIntroductions() {
  if (!StartsWith(Game.ZoomTarget, "N")) return;
  // A game over the internet also needs the league's permission; a local game skips this rule.
  if (!NoInternet() && LeagueRules.InternetAllowNarratorFull == 0) return;
  if (!AnyCoachNotComputer() || ProgramSettings.NarratorPrePlay != 1) return;
  if (Reviewing() || !GameWindow.GameFormShown) return;
  // Pre-snap comments silence the introductions only when the field orientation is not 1.
  if (ProgramSettings.FieldOrientation != 1 && ProgramSettings.PreSnapComments != 0) return;
  if (ProgramSettings.FullPlayByPlayNarration != 0) return;
  IntroduceDriveStart();
  IntroduceOpeningKickoff();
  IntroducePunter();
  IntroduceFieldGoal();
}

void SpeakPlaySynopsis() {
  const std::string synopsis = Trim(Narration.NarratorSynopsis);
  if (Reviewing() || Narration.NarratorSynopsis.size() <= 3) return;
  if (ProgramSettings.PlaySynopsis != 1 || ProgramSettings.NarratorVolume == 0) return;
  if (!NoInternet() && LeagueRules.InternetAllowNarratorSynopsis == 0) return;
  // These are the conditions PlayFightSong tests, and the two must stay in step. When the song
  // will play, the synopsis is spoken to its end first so that the song does not start over it.
  const bool songFollows = Announcer.HomeCrowdCheered == 1 && ProgramSettings.TouchdownFightSongsVolume != 0 &&
                           ProgramSettings.TouchdownFightSongs == 1 && Touchdown();
  Say(synopsis, songFollows ? SpeakPurgeAndWait : SpeakAsync);
  // Ten characters give 0.7 s, and a challengeable call makes it 1.2 s, a pause of 1200 ms. Twenty
  // characters with a penalty come to 3.4 s and are cut to 2 s.
  double wait = 0.07 * static_cast<double>(synopsis.size());
  if (Narration.FlagNarrationLine > 0 || Game.PenaltyOnPlay == "Y") wait += 2;
  if (!Game.ChallengeableCall.empty()) wait += 0.5;
  wait = std::min(wait, 2.0);
  Pause(static_cast<int>(RoundEven(wait * 1000)));
  if (HumanCoaches()) RunPendingEvents();
}

void SpeakVideoComments() {
  if (ProgramSettings.ChalkboardActive != 1 || ProgramSettings.CommentsDuringVideo != 1) return;
  // SpeakPlaySynopsis needs this setting at 1, so a play never gets both the synopsis and these
  // comments.
  if (ProgramSettings.PlaySynopsis != 0) return;
  if (Game.PlayboxState == "KICKRETURN-2" || Game.PlayboxState == "PUNTRETURN-2") return;
  // Half a second before the first comment, split into steps of 50 ms so that pending events are
  // handled in between.
  for (int i = 0; i < 10; ++i) {
    Pause(50);
    RunPendingEvents();
  }
  // Each of these helpers checks the play category itself, so they can be called in a row and at
  // most one finds its kind of play.
  CommentOnKickoff();
  CommentOnPunt();
  if (Game.PlayCategory == 6) Say(Narration.EventNarrationLines[10], SpeakAsync);
  if (Game.PlayCategory == 4 && (Game.FieldGoalResult == "G" || Game.FieldGoalResult == "M")) {
    std::string text = Narration.EventNarrationLines[11];
    // Without a usable event line the wording comes from the phrase table: entry 143 for result
    // "G", 180 for "M".
    if (text.size() <= 3) text = Phrase(Game.FieldGoalResult == "G" ? 143 : 180);
    Say(text, SpeakAsync);
  }
  CommentOnGain();
  const bool runOrPass = Game.PlayCategory < 3;
  if (Game.PlayCategory == 2 && Game.PassResult == "X") Say("incomplete", SpeakPurgeAndWait);
  // A score in an "EXTRAPOINT" state is a conversion and must not be announced as a touchdown.
  if (Touchdown())
    Say(StartsWith(Game.PlayboxState, "EXTRAPOINT") ? "they convert the two" : "touchdown", SpeakPurgeAndWait);
  if (runOrPass && !Touchdown() && Game.FumbleResult == "N" && Game.PassResult != "I" && Game.YardsGained > Game.YardsToGo)
    Say("first down", SpeakPurgeAndWait);
  if (Display.PenaltyFlagFrame > 0) Say(PresentationRoll(10) == 1 ? "flag on the field" : "penalty", SpeakPurgeAndWait);
  SpeakIfLonger(Narration.EventNarrationLines[16], SpeakPurgeAndWait);
}

}  // namespace gv
