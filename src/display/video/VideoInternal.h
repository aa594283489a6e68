#pragma once
// Small shared pieces of the play video's own files: the planned cells with their bounds
// (a write past frame 50 is dropped, a read past it is "no position"), the display's dice,
// and the controls the video moves.
#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "session/GameFormModel.h"
#include "platform/Dice.h"

namespace gv::video {

// The video's dice: R(n) and a fresh uniform u.
inline int R(int n) { return PresentationRoll(n); }
inline double U() { return PresentationRnd(); }

inline bool ValidFrame(int f) { return f >= 0 && f <= VideoMaxFrames; }
inline bool ValidSlot(int s) { return s >= 1 && s <= 11; }

enum class Axis { OX, OY, DX, DY };
inline DisplayState::VideoFrames& Cells(Axis a) {
  switch (a) {
    case Axis::OX: return Display.VideoOffenseX;
    case Axis::OY: return Display.VideoOffenseY;
    case Axis::DX: return Display.VideoDefenseX;
    default: return Display.VideoDefenseY;
  }
}
inline double Get(Axis a, int f, int s) {
  if (!ValidFrame(f) || s < 0 || s > 11) return VideoNoPosition;
  return Cells(a)[f][s];
}
inline void Set(Axis a, int f, int s, double v) {
  if (!ValidFrame(f) || s < 0 || s > 11) return;
  Cells(a)[f][s] = v;
}
inline bool IsSet(double v) { return v != VideoNoPosition; }
inline bool Has(Axis a, int f, int s) { return IsSet(Get(a, f, s)); }

inline double OX(int f, int s) { return Get(Axis::OX, f, s); }
inline double OY(int f, int s) { return Get(Axis::OY, f, s); }
inline double DX(int f, int s) { return Get(Axis::DX, f, s); }
inline double DY(int f, int s) { return Get(Axis::DY, f, s); }
inline void SetOX(int f, int s, double v) { Set(Axis::OX, f, s, v); }
inline void SetOY(int f, int s, double v) { Set(Axis::OY, f, s, v); }
inline void SetDX(int f, int s, double v) { Set(Axis::DX, f, s, v); }
inline void SetDY(int f, int s, double v) { Set(Axis::DY, f, s, v); }

inline void SetHolder(int f, int slot) {
  if (ValidFrame(f)) Video.VideoBallHolder[f] = slot;
}
inline void SetKeyFrame(int f) {
  if (ValidFrame(f)) Video.VideoKeyFrame[f] = 1;
}
inline int Holder(int f) { return ValidFrame(f) ? Video.VideoBallHolder[f] : 0; }
inline bool KeyFrame(int f) { return ValidFrame(f) && Video.VideoKeyFrame[f] == 1; }

// Floor of the planners, and the whole-number forms of the driver.
inline double Floor(double x) { return std::floor(x); }

// The controls the video moves.
inline FormControl& OLab(int i) { return GameForm.At("OLab", i); }
inline FormControl& OShape(int i) { return GameForm.At("OShape", i); }
inline FormControl& DLab(int i) { return GameForm.At("DLab", i); }
inline FormControl& DShape(int i) { return GameForm.At("DShape", i); }
inline FormControl& Ball() { return GameForm.At("Fball"); }
inline FormControl& FieldImage() { return GameForm.At("FieldImage"); }
inline FormControl& Caption() { return GameForm.At("OLab", 0); }

// A slot read from the game state counts only when it is 1 to 11.
inline int FieldSlotOrNone(int s) { return ValidSlot(s) ? s : 0; }

// The field slot of the defence's lineup that holds roster slot `p` (0 none).
int DefenseFieldSlotOf(int p);
int OffenseFieldSlotOf(int p);

// Sizes the caption label to its text, in the font size given (twips).
void SizeCaptionToText(FormControl& label, double fontSize);
// Puts the caption over the ball (2.2 caption heights above it, 1.2 below near the top edge).
void PlaceCaptionOverBall(FormControl& label);

// ---- The cues: sounds, speech, captions and the penalty flag, at the driver's moments ----
// `last` is the frame's last drawing step (the whole part of its step count).
void VideoBeforeKickSpeech();            // at the start: the lines before a kick
void VideoPreSnapSpeech();               // before the snap: the lines before it
void VideoEarlyCues();                   // before frame 2: run and pass comments, the flag's frame
void VideoFrameStartCues(int f);         // each frame's sounds and run/pass speech
void VideoStepCaptionCues(int f, int s, int last);  // punt block, returner, ball carrier
void VideoFlightEndCues(int f, int s, int last);    // the crowd at the end of a pass's flight
void VideoStepExtrasBeforeBall(int f, int s, int last);  // the hand-off caption
void VideoStepExtrasAfterBall(int f, int s, int last);   // deflection, caption hidden, pass result
void VideoAfterStepsCues(int f);         // running-room speech
void VideoSackAndFlagCues(int f);        // the sack pop-up and the penalty flag
void VideoAfterFramesCues();             // the tackle caption and the lines after the play
void VideoClosingSound();                // the whistle, or the home crowd after a big play

// The cells of frames 1 to 50 back to "no position" (frame 0, the alignment, kept).
void ClearVideoPlan();
// Frame 1 of every player from his alignment: offence (-X, Y), defence (X, 1 - Y).
void StartVideoPlanFromAlignment();

}  // namespace gv::video
