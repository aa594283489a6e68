#pragma once
// The current play's narration: its lines with their sound, crowd, volume and display codes,
// the markers the presentation reads, the event lines of the speech and video, the names of
// the play's cast and the per-play values the composition settles.
//
// Lines are numbered from 1 to NarrationLineCount. A writer opens a line (the count goes up
// by one, the text goes there) or rewrites the current last line; the codes of a line are
// stored under its number. The buffer holds NarrationLineCapacity lines: a play that would
// open more keeps rewriting the last one, so no writer ever stores past the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int NarrationLineCapacity = 100;
inline constexpr int EventNarrationKinds = 25;

template <class T>
using ByNarrationLine = OneBased<T, NarrationLineCapacity>;

struct NarrationState {
  // ---- The line buffer ----
  int16_t NarrationLineCount = 0;  // 0 = no line yet
  ByNarrationLine<std::string> NarrationLines;
  ByNarrationLine<uint8_t> NarrationLineSound;     // effect sound, 0 none (8 whistle, 11 snap)
  ByNarrationLine<uint8_t> NarrationLineCrowdCue;  // crowd reaction, 0 none
  ByNarrationLine<double> NarrationLineVolume;     // 0..1
  // 0 the offence's colours, 1 the defence's, 100 + side that side's, 99 end of period,
  // 123 a special line.
  ByNarrationLine<int16_t> NarrationLineCodes;

  // ---- Markers: line numbers, 0 = none ----
  int16_t NarrationFirstLine = 1;  // first line still to show
  int16_t PlayStartLine = 0;       // last line before the snap
  int16_t PlayEndLine = 0;         // line where the play itself ends; 0 = the last line
  int16_t FlagNarrationLine = 0;
  int16_t FumbleNarrationLine = 0;
  int16_t AudibleNarrationLine = 0;
  int16_t FirstDownNarrationLine = 0;
  int16_t TouchdownNarrationLine = 0;

  // The line that tells each kind of play event (1 set-up, 2 hand-off, 3 route, 4 catch,
  // 5 pass result, 10 try, 16 injury ...), for the speech and the play video.
  OneBased<std::string, EventNarrationKinds> EventNarrationLines;

  // ---- The cast of the play, named when the composition starts ----
  std::string PasserName;
  std::string QuarterbackName;
  std::string BallCarrierName;
  std::string BallCarrierCallName;  // his nickname when the home side has the ball
  std::string FirstBackName;
  std::string ReverseRunnerName;
  std::string LeadBlockerName;
  std::string PunterName;
  std::string KickerName;
  std::string HolderName;
  std::string SnapperName;
  std::string OffenseCoachName;

  // ---- Values settled by the composition ----
  std::string SafetyBlitz = "N";
  std::string CornerBlitz = "N";
  std::string PlayerOffensePosition;  // "QB", "RB", "WR" or "TE"
  std::string RareFumbleReturn = "N";  // "Y" when a waved-off fumble is told
  int16_t FocusPlayerMentioned = 0;    // the keyed runner was singled out before the snap
  int16_t ShotgunMentioned = 0;        // the shotgun was named in this drive

  // ---- Synopsis of the play ----
  std::string SynopsisNotes;     // situation notes spoken before the synopsis (" , ..." each)
  std::string NarratorSynopsis;  // the one-line synopsis of the play
};

extern NarrationState Narration;

// Empties the lines and their sound, crowd and volume codes, sets the count to 0 and the first
// line to show to 1: what the play routine does before each play. Display codes stay.
void ResetNarrationLines();
// Opens a line holding `text` and returns its number. The text is copied into the line's own
// storage, which it keeps from play to play: a literal is copied without a text of its own.
int OpenNarrationLine(std::string_view text = {});
// Replaces the text of the current last line (opens line 1 when there is none).
void RewriteNarrationLine(std::string_view text);
// Adds `tail` to the end of the current last line, in place: the same as rewriting it with its
// text followed by `tail` (opens line 1, holding `tail`, when there is none).
void ExtendNarrationLine(std::string_view tail);
// The text of the current last line (empty when there is none).
std::string CurrentLineText();
// The same, as a view of the line itself: good until the line is next written.
std::string_view CurrentLineView();
// Codes of the current last line (nothing is stored while no line is open).
void SetCurrentLineSound(uint8_t code);
void SetCurrentLineCode(int16_t code);

}  // namespace gv
