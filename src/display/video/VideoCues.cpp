// The play video's cues: the game sounds, the narrator's speech, the captions over the field
// and the penalty flag, each at its moment of the driver. Every draw here is the display's
// (PresentationRoll); nothing sets a game value.
#include <algorithm>
#include <string>

#include "display/DisplayHelpers.h"
#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/KickoffState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {
namespace video {

namespace {

// Decides at each moment of the play video which sound, spoken line, caption or flag is due, and
// presents it. The public functions are called with the frame f, the step s and the frame's last
// step; they test the play's result and the settings, then go through a few shared helpers:
// PlayCue for sound, Say and SpeakLines for speech, PrepareCaption and ShowCaptionAndHold for the
// one caption label. Spoken lines are marked in Speech, so later calls skip them.
// VideoFrameStartCues has to open each frame, because it resets the once-a-frame guards the step
// cues rely on.
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;

// ---- Sounds ----
enum class SoundKind { Effect, Crowd, Whistle };

// Silent unless game sounds are on and the volume setting of this kind is not zero. That setting
// only mutes: the loudness comes from the caller, capped at 1. A muted cue leaves GameSounds
// untouched, and the caller is not told.
void PlayCue(int code, double volume, SoundKind kind) {
  const ProgramSettingsRecord& s = ProgramSettings;
  if (s.GameActionSoundOn != 1) return;
  if (kind == SoundKind::Effect && s.GameActionVolume == 0) return;
  if (kind == SoundKind::Crowd && s.CrowdReactionVolume == 0) return;
  if (kind == SoundKind::Whistle && s.RefereeWhistleVolume == 0) return;
  GameSounds.SoundCode = static_cast<int16_t>(code);
  GameSounds.SoundVolume = std::min(volume, 1.0);
  PlayGameSound();
}

// A block (2 or 3), or now and then the tackle sound instead.
int BlockCode() {
  int code = R(2) + 1;
  if (R(5) == 1) code = 1;
  return code;
}

// ---- Speech ----
bool NarratorAllowed() {
  const bool internet = Game.InternetHostTeamSide + Game.InternetClientTeamSide >= 1;
  return !internet || LeagueRules.InternetAllowNarratorFull != 0;
}

bool FullPlayByPlay() { return ProgramSettings.FullPlayByPlayNarration == 1; }
bool CommentsOn() { return ProgramSettings.CommentsDuringVideo == 1; }

// The flags travel through the shared Speech record, so they must be set before each SpeakText
// call or the previous call's flags would still be there.
void Say(std::string text, int flags) {
  Speech.SpeechFlags = flags;
  SpeakText(text);
}

bool ValidLine(int line) { return line >= 1 && line <= NarrationLineCapacity; }

// Does not check whether the line was spoken before; SpeakLines does that. A line said twice
// therefore counts twice in VideoSpokenLineCount, which VideoAfterFramesCues compares with the
// number of lines.
void SpeakLine(int line) {
  if (!ValidLine(line)) return;
  Say(Trim(Narration.NarrationLines[line]), SpeakPurgeAndWait);
  ++Video.VideoSpokenLineCount;
  Speech.NarrationLineSpoken[line] = 1;
}

// The lines from..to not spoken yet; ".." lines, and every line of an instant game, stay silent.
void SpeakLines(int from, int to) {
  if (Game.InstantGame == "Y") return;
  // Bounds are cut to the valid lines: 0 to 3 speaks 1 to 3, and a start beyond the end speaks
  // nothing. Skipped lines are neither marked nor counted.
  for (int line = std::max(from, 1); line <= std::min(to, NarrationLineCapacity); ++line) {
    if (Speech.NarrationLineSpoken[line] == 1) continue;
    if (Trim(Narration.NarrationLines[line]) == "..") continue;
    SpeakLine(line);
  }
}

// ---- Captions ----
bool PopUpChosen(int kind) { return ChalkboardPopUpOn(kind + 1); }
// These kinds count from 0 and PopUpChosen adds 1, so ReceiverPopUps asks for
// ChalkboardPopUpOn(3), the same number VideoBallClosingEffects passes directly.
constexpr int BallCarrierPopUps = 0, ReceiverPopUps = 2, DefensePopUps = 3, KickingPopUps = 4;
bool CaptionsOn() { return ProgramSettings.VideoPauseFactor != 0; }
// A factor of 3 holds a caption for a VideoPause of 1500. A factor of 0 would give no hold at all,
// and CaptionsOn treats it as captions switched off.
int CaptionPause() { return ProgramSettings.VideoPauseFactor * 500; }

std::string LastName(int side, int p) {
  // A side or player out of range gives an empty name, so a roster slot of 0 leads to a blank
  // caption instead of a read outside the table.
  if (side < 1 || side > 2 || p < 1 || p > RosterSize) return "";
  return Trim(League.PlayerLastNames[side][p]);
}
std::string NameCaption(const std::string& name) { return " " + name + " "; }

double LargerFont() {
  const FormControl* label = GameForm.Find("OffLabel", 0);
  // Two points above the first offensive label, or 10 if the form has no such label.
  return (label != nullptr ? label->FontSize : 8) + 2;
}

FormControl& PrepareCaption(const std::string& text, int32_t fore, int32_t back, double fontSize) {
  FormControl& label = Caption();
  label.Caption = text;
  // The size depends on the text, so the caption is set first. Position and visibility are left to
  // the caller, who needs the final size to place the label.
  SizeCaptionToText(label, fontSize);
  label.ForeColor = fore;
  label.BackColor = back;
  label.Transparent = false;
  label.Border = true;
  return label;
}

void ShowCaptionAndHold(FormControl& label, bool runEvents = true) {
  // The caption is still visible on return. Callers either hide it themselves or leave that to
  // VideoStepExtrasAfterBall.
  label.Visible = true;
  GameForm.BringToFront("OLab", 0);
  VideoPause(CaptionPause());
  if (runEvents) VideoRunPendingEvents();
}

// The frame drawn around a caption: a border colour, the caption's size, in the window's corner.
void FrameCaptionInCorner(int32_t border) {
  FormControl& frame = OShape(0);
  const FormControl& label = Caption();
  frame.BorderColor = border;
  // Copies the caption's current size, so PrepareCaption has to run before this.
  frame.Width = label.Width;
  frame.Height = label.Height;
  frame.Left = 0;
  frame.Top = 0;
}

int OffenseRosterSlotAt(int slot) {
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  // Guards all three indexes of the lineup table. The 0 it returns becomes an empty name in
  // LastName.
  if (side < 1 || side > 2 || f < 1 || f > OffenseFormationCount || !ValidSlot(slot)) return 0;
  return League.OffenseLineups[side][f][slot];
}

bool EndsWithPitch(const std::string& call) { return EndsWith(call, "PITCH"); }
bool PassCategory() { return Game.PlayCategory == 2 || Game.PlayCategory == 62; }

// The cues that fire "at the step before the last or later" fire once a frame.
struct FrameOnce {
  int frame = -1;
  // True for the first call with a given frame, false for repeats. Callers test it last in their
  // conditions, so a step that fails another test does not use up the frame's turn. With 10 steps,
  // step 9 takes the cue and step 10 is refused.
  bool Take(int f) {
    if (frame == f) return false;
    frame = f;
    return true;
  }
};
FrameOnce flightEndSound, handOffCaption, passResultCue;

// ---- Captions of a drawing step ----

void PuntBlockedCue(int f, int s, int last) {
  if (Game.PlayCategory != 3 || f != 3 || Trim(Game.KickResultCode) != "BK" || s != last - 1 || !CaptionsOn()) return;
  if (PopUpChosen(KickingPopUps)) {
    FormControl& label = PrepareCaption("  BLOCKED!  ", White, Red, Caption().FontSize);
    PlaceCaptionOverBall(label);
    ShowCaptionAndHold(label);
    label.Visible = false;
  }
  // Spoken without waiting, and also when the kicking pop-ups are off; only the CaptionsOn test
  // above silences it along with the caption.
  if (CommentsOn()) Say("blocked!", SpeakAsync);
}

void ReturnerCaptionCue(int f, int s, int last) {
  if (f != 3 || s != last - 1 || !CaptionsOn() || !PopUpChosen(KickingPopUps)) return;
  const std::string code = Trim(Game.KickResultCode);
  std::string name;
  int32_t fore = 0, back = 0;
  if (Game.PlayCategory == 3 && (code == "RET" || code == "FC")) {
    // A punt's returner plays for the defence, while a kickoff's returner below plays for the
    // offence, since the offence is the receiving side there.
    name = LastName(Game.DefenseSide, Game.BallCarrier);
    back = DLab(1).BackColor;
    fore = DLab(1).ForeColor;
  } else if (Game.PlayCategory == 5 && Game.BallCarrier > 0 && Kickoff.KickoffOutOfBounds != "Y") {
    name = LastName(Game.OffenseSide, Game.BallCarrier);
    back = OShape(1).BackColor;
    fore = OLab(1).ForeColor;
  } else {
    return;
  }
  FormControl& label = PrepareCaption(NameCaption(name), fore, back, Caption().FontSize);
  OShape(0).BorderColor = fore;
  const FormControl& ball = Ball();
  // Centred on the ball: with Left 1000, a ball shape 200 wide and a label 300 wide, the label
  // starts at 950 and both centres lie at 1100.
  label.Left = ball.Left + Display.BallShapeWidth / 2 - label.Width / 2;
  label.Top = ball.Top - 2 * label.Height;
  ShowCaptionAndHold(label);
}

void BallCarrierCaptionCue(int f, int s) {
  if (s != 1 || f <= 1 || KeyFrame(f) || f == Video.VideoFumbleFrame || !CaptionsOn() || !PopUpChosen(BallCarrierPopUps))
    return;
  const std::string& call = Game.OffensePlayCall;
  const bool flea = call == "FLEAFLKR";
  // Frame 3 is accepted for holder 6 and for the flea-flicker even when the holder is the same as
  // in the frame before.
  const bool handedOn = Holder(f) != Holder(f - 1) || (f == 3 && Holder(f) == 6) || (f == 3 && flea);
  const bool run = Game.PlayCategory == 1 || (flea && f == 3);
  // Pitches and quick tosses are left to HandOffCaptionCue, which names the carrier in the key
  // frame.
  if (!handedOn || !run || call == "QUICK" || EndsWithPitch(call)) return;
  // The final carrier is the default, replaced while an earlier handler has the ball. A double
  // reverse names the first handler in frame 3, the second in frame 4 and the carrier after that.
  int player = Game.BallCarrier;
  if (call == "REVERSE" && f == 3) player = OffenseRosterSlotAt(Video.FirstHandlerSlot);
  if (call == "DOUBLEREV" && f == 3) player = OffenseRosterSlotAt(Video.FirstHandlerSlot);
  if (call == "DOUBLEREV" && f == 4) player = OffenseRosterSlotAt(Video.SecondHandlerSlot);
  if (flea && f == 3) player = OffenseRosterSlotAt(Video.FirstHandlerSlot);
  if (flea && f == 4) player = OffenseRosterSlotAt(6);
  const TeamMisc& misc = SideTeamMisc(Game.OffenseSide);
  FormControl& label = PrepareCaption(NameCaption(LastName(Game.OffenseSide, player)), misc.HomeTextColor,
                                      misc.HomeBackColor, LargerFont());
  PlaceCaptionOverBall(label);
  ShowCaptionAndHold(label);
  label.Visible = false;
}

// ---- Step extras ----

void HandOffCaptionCue(int f, int s, int last) {
  const std::string& call = Game.OffensePlayCall;
  if (!KeyFrame(f) || Game.PlayCategory != 1 || f == Video.VideoFumbleFrame || !CaptionsOn() ||
      !PopUpChosen(BallCarrierPopUps) || !(EndsWithPitch(call) || call == "QUICK") || s < last - 1 ||
      !handOffCaption.Take(f))
    return;
  FormControl& label =
      PrepareCaption(NameCaption(LastName(Game.OffenseSide, Game.BallCarrier)), OLab(1).ForeColor, OShape(1).BackColor,
                     Caption().FontSize);
  FrameCaptionInCorner(OShape(1).BorderColor);
  PlaceCaptionOverBall(label);
  const FormControl& ball = Ball();
  // Overrides the Left just set by PlaceCaptionOverBall. The label lines up with the ball's
  // leading edge and extends back toward the offence's own goal, leaving the field ahead
  // uncovered.
  label.Left = Game.OffenseSide == 1 ? ball.Left + Display.BallShapeWidth - label.Width : ball.Left;
  ShowCaptionAndHold(label);
}

void DeflectionCaptionCue(int f, int s, int last) {
  const GameCode& result = Game.PassResult;
  // Caught and intercepted balls are excluded even when contested, because other cues present
  // those results.
  if (!KeyFrame(f) || s != last || !PopUpChosen(DefensePopUps) || !CaptionsOn() || Game.ContestedCatch != 1 ||
      result == "I" || result == "C")
    return;
  FormControl& label = PrepareCaption(" Deflected - " + LastName(Game.DefenseSide, Game.DeflectorSlot) + " ",
                                      DLab(1).ForeColor, DShape(1).BackColor, Caption().FontSize);
  FrameCaptionInCorner(DShape(1).BorderColor);
  PlaceCaptionOverBall(label);
  ShowCaptionAndHold(label);
}

void PassResultCue(int f, int s, int last) {
  // Handles completions and incompletions only. Interceptions are announced by
  // VideoBallStepEffects and sacks by VideoSackAndFlagCues.
  if (!KeyFrame(f) || !PassCategory() || s < last - 1 || !passResultCue.Take(f)) return;
  if (Game.PassResult == "C") {
    if (PopUpChosen(ReceiverPopUps)) ShowCatchPopUp();
    if (CommentsOn()) SpeakPassResult();
  } else if (Game.PassResult == "X") {
    VideoPause(250);
    if (CommentsOn()) SpeakPassResult();
  }
}

// ---- The home team's big play, which the crowd closes instead of the whistle ----
bool HomeBigPlay() {
  const GameCode& pass = Game.PassResult;
  const GameCode& fumble = Game.FumbleResult;
  switch (Game.PlayCategory) {
    case 1:
    case 2:
    case 61:
    case 62: {
      if (Game.OffenseSide == 2) {
        // Losing the ball cancels the big play, even with a touchdown or a long gain.
        const bool kept = fumble != "D" && pass != "I";
        const bool longGain = Game.YardsGained > R(20) + 20;
        return kept && (Game.TouchdownScored == "Y" || longGain);
      }
      // With the home side defending, a loss must exceed 3 yards: -4 counts, -3 does not.
      if (Game.DefenseSide == 2) return pass == "I" || fumble == "D" || pass == "K" || Game.YardsGained < -3;
      return false;
    }
    case 3:
      // The home side is the receiving one here. A return counts from 31 yards, and a touchdown
      // counts unless the fumble result is "O".
      return Game.DefenseSide == 2 && (Trim(Game.KickResultCode) == "BK" || Game.KickReturnYards > 30 ||
                                       (Game.TouchdownScored == "Y" && fumble != "O"));
    case 4: return Game.OffenseSide == 2 && Trim(Game.FieldGoalResult) == "G";
    default: return false;
  }
}

}  // namespace

void VideoBeforeKickSpeech() {
  // Either setting is enough, but an internet game also needs the league's permission for the
  // narrator.
  if (!(FullPlayByPlay() || CommentsOn()) || !NarratorAllowed()) return;
  const int category = Game.PlayCategory;
  if (category == 3 || category == 4 || category == 5) {
    SpeakLines(1, Narration.PlayStartLine);
  } else if (category == 6 && Game.InstantGame != "Y") {
    // The try's first line is said before the kick even when the narration said it already.
    SpeakLine(1);
  }
}

void VideoPreSnapSpeech() {
  if (!(FullPlayByPlay() || ProgramSettings.PreSnapComments != 0) || !NarratorAllowed()) return;
  // The same lines as before a kick; the spoken marks keep a line from being said by both
  // functions.
  SpeakLines(1, Narration.PlayStartLine);
}

void VideoEarlyCues() {
  const std::string& call = Game.OffensePlayCall;
  if (Game.PlayCategory == 1 && Game.RunTypeSpeechLine <= 2 && call != "SCRAMBLE") SpeakRunType();
  if (Game.PlayCategory == 2 || (Game.PlayCategory == 1 && call == "SCRAMBLE")) SpeakVideoComment();
  // A flag frame that is already set is kept. The frame chosen below is only stored;
  // VideoSackAndFlagCues draws the flag when the video gets there.
  if (Display.PenaltyFlagFrame != 0 || Game.PenaltyOnPlay != "Y") return;
  int frame = Video.VideoFrameCount - R(3);
  const std::string kind = Trim(Game.PenaltyKindCode);
  if (kind == "INTENTIONAL GROUNDING" || kind == "LATE HIT ON QB" || kind == "FACEMASK TACKLE") frame = Video.VideoFrameCount;
  else if (kind == "ENCROACHMENT") frame = 2;
  else if (kind == "INTERFERENCE") frame = Video.CatchFrame - 1;
  // Never earlier than frame 2: interference with a CatchFrame of 2 gives 1, which is raised to 2.
  Display.PenaltyFlagFrame = std::max(frame, 2);
}

void VideoFrameStartCues(int f) {
  // Reopens the guards, so that each of these cues can fire once in the new frame.
  flightEndSound = handOffCaption = passResultCue = FrameOnce{};
  Speech.KeyFrameJustShown = KeyFrame(f - 1);
  if (Game.PlayCategory == 1 && f == Video.HoleFrame) SpeakRunType();

  int code = 0;
  GameSounds.SoundCode = 0;
  if (f == Video.VideoFumbleFrame || f == Video.PassArrivalFrame) {
    if (Game.OffenseSide == 1) {
      code = Game.PassResult == "I" && Game.FumbleResult == "N" ? 61 : 60;
      PlayCue(code, 1, SoundKind::Crowd);
    } else if (Game.OffenseSide == 2) {
      code = 70;
      PlayCue(code, 0.3 + 0.2 * U(), SoundKind::Crowd);
    }
  }
  for (int i = 1; i <= 3; ++i) {
    // The three crowd frames grow louder in order, with volumes of 0.3, 0.6 and 0.9. If two
    // entries name the same frame, both cues are played.
    if (Video.VideoCrowdFrames[i] != f) continue;
    code = i >= R(2) + 1 ? 61 : 60;
    PlayCue(code, 0.3 * i, SoundKind::Crowd);
  }
  // Field sounds are considered only when no crowd cue was due. The code is set even if PlayCue
  // was muted, so switching off the crowd does not bring in block sounds instead.
  if (code == 0) {
    if (f == 3) {
      code = BlockCode();
      PlayCue(code, 0.3, SoundKind::Effect);
    }
    if (code == 0) {
      const bool early = 3 < f && f < R(3) + 5;
      // Evaluated before the category is tested, so the R(3) call is made on passes as well;
      // moving it into the condition would change the sequence of calls.
      const bool chance = R(3) < 3;
      if (Game.PlayCategory == 1 && early && chance) {
        code = BlockCode();
        PlayCue(code, 0.3, SoundKind::Effect);
      }
    }
  }
  // Independent of the code chosen above, so it can follow another cue in the same frame.
  if (f == Video.VideoFrameCount && Game.TouchdownScored != "Y" && Game.FumbleResult == "N")
    PlayCue(1, 0.3, SoundKind::Effect);
  if ((FullPlayByPlay() || CommentsOn()) && KeyFrame(f) && Game.PlayCategory == 2) SpeakPassType();
}

void VideoStepCaptionCues(int f, int s, int last) {
  PuntBlockedCue(f, s, last);
  ReturnerCaptionCue(f, s, last);
  BallCarrierCaptionCue(f, s);
}

void VideoFlightEndCues(int f, int s, int last) {
  if (!KeyFrame(f) || Game.PlayCategory != 2 || s < last - 1 || !flightEndSound.Take(f)) return;
  const double depth = Formulas.PassTargetDepth;
  const GameCode& result = Game.PassResult;
  if (result == "X" && Game.OffenseSide == 2) {
    // Each test that holds adds 0.1, so this branch reaches 0.5 at most. A depth of 12 with 10
    // yards to go gives at least 0.3.
    double volume = 0.2;
    if (depth > Game.YardsToGo) volume += 0.1;
    if (depth > R(10) + 10) volume += 0.1;
    if (depth > R(10) + 20) volume += 0.1;
    PlayCue(70, std::min(volume, 1.0), SoundKind::Crowd);
  } else if (result == "I" && Game.DefenseSide == 2) {
    PlayCue(61, 1, SoundKind::Crowd);
  } else if (result == "C" && Game.OffenseSide == 2) {
    const int code = depth > R(10) + 25 ? 61 : 60;
    double volume = depth > Game.YardsToGo ? 0.5 : 0.2;
    if (depth > R(10) + 10) volume += 0.2;
    if (depth > R(10) + 20) volume += 0.2;
    // Sets full volume instead of adding to it; the steps before it reach 0.9 at most.
    if (depth > R(10) + 30) volume = 1;
    PlayCue(code, std::min(volume, 1.0), SoundKind::Crowd);
  }
}

void VideoStepExtrasBeforeBall(int f, int s, int last) { HandOffCaptionCue(f, s, last); }

void VideoStepExtrasAfterBall(int f, int s, int last) {
  DeflectionCaptionCue(f, s, last);
  // Clears whatever caption an earlier cue of this step left visible, before the pass result shows
  // its own pop-up.
  Caption().Visible = false;
  PassResultCue(f, s, last);
}

void VideoAfterStepsCues(int f) {
  // Strictly after HoleFrame, because VideoFrameStartCues speaks the run type in that frame
  // itself.
  if (Speech.RunCommentSpoken == 0 && FullPlayByPlay() && f > Video.HoleFrame) SpeakRunningRoom();
}

void VideoSackAndFlagCues(int f) {
  if (Game.PassResult == "K" && f == Video.VideoFrameCount) {
    if (PopUpChosen(DefensePopUps)) ShowSackPopUp();
    if (CommentsOn()) SpeakPassResult();
  }
  const int flagFrame = Display.PenaltyFlagFrame;
  // Limited to categories 1 and 2, although VideoEarlyCues can store a flag frame for other plays
  // too.
  if (flagFrame > 0 && f == flagFrame && Game.PlayCategory < 3) {
    FormControl& flag = GameForm.At("PenaltyFlagPicture");
    const FormControl& picture = GameForm.At("FieldPicture");
    flag.Left = Ball().Left + Display.BallShapeWidth / 2 - flag.Width / 2;
    flag.Top = picture.Top + picture.Height - 2 * flag.Height;
    GameForm.BringToFront("Fball");
    // Raised after the ball so that the flag lies on top of it.
    GameForm.BringToFront("PenaltyFlagPicture");
    flag.Visible = true;
    // In the last frame no further frame follows to keep the flag in view, so an extra pause is
    // added.
    if (f == Video.VideoFrameCount) VideoPause(500);
  }
}

void VideoAfterFramesCues() {
  const bool tackled = Game.TouchdownScored != "Y" && CaptionsOn() && Game.FumbleResult == "N" &&
                       Game.PassResult != "K" && Game.TacklerRosterSlot > 0 && Game.PlayCategory < 3;
  if (tackled) {
    const std::string name = LastName(Game.DefenseSide, Game.TacklerRosterSlot);
    FormControl& label = Caption();
    if (PopUpChosen(DefensePopUps)) {
      PrepareCaption(" Tackle - " + name + " ", DLab(1).ForeColor, DShape(1).BackColor, Caption().FontSize);
      FrameCaptionInCorner(DShape(1).BorderColor);
      PlaceCaptionOverBall(label);
      // Holds the caption without running pending events, unlike the other captions here.
      ShowCaptionAndHold(label, false);
    }
    if (CommentsOn()) {
      std::string line = Trim(Narration.EventNarrationLines[1]);
      // A stored line of three characters or fewer is taken as empty and replaced by a plain
      // sentence with the tackler's name.
      if (line.size() <= 3) line = "tackled by " + name;
      Say(line, SpeakPurgeAndWait);
    }
    label.Visible = false;
  }
  const int count = Narration.NarrationLineCount, end = Video.Work.PlayEndLine;
  if (FullPlayByPlay() && ProgramSettings.PostPlayComments != 0 && Game.InstantGame != "Y" && count > 2 &&
      Video.VideoSpokenLineCount < count && NarratorAllowed()) {
    if (end != 0 && !(count == end && Game.PassResult == "X")) SpeakLines(end, count);
  }
}

void VideoClosingSound() {
  // The choice is made before the sound settings are looked at, so a big play with the crowd muted
  // ends in silence, not with the whistle.
  if (HomeBigPlay()) PlayCue(61, 1, SoundKind::Crowd);
  else PlayCue(8, 0.3 + 0.3 * U(), SoundKind::Whistle);
}

}  // namespace video
}  // namespace gv
