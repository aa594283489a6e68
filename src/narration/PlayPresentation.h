#pragma once
// The presentation of one resolved play: the records every game keeps (play count, narration
// history, snap players, the play's film record, its short result text, the next snap's hash)
// and, unless the game is instant, the showing of the lines with their sounds and the pause
// before the next snap.
//
// ShowPlayByPlay reads the narration buffer (narration/NarrationLines.h) as the play routine
// left it. It never draws from the game's dice: the block sounds after the snap take
// PresentationRoll, so an instant and a shown game play alike.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int NarrationHistoryLines = 30;  // lines kept for each play
inline constexpr int MaxPresentedPlays = 300;     // plays the history and the count keep
inline constexpr int MaxShownNarrationLines = 49; // lines of one play that are shown
inline constexpr int NarrationBoxLastLine = 50;   // the box's last line label

struct PlayPresentationState {
  // ---- Records of the play ----
  // The play whose analysis and call texts are shown: PlayCount, or ReviewedPlay in a review.
  int32_t ShownPlayNumber = 0;
  // The snap's formation and players (roster slots) of a run or pass, lineup positions 1..11.
  int32_t SnapOffenseFormation = 0;
  OneBased<int32_t, 11> SnapOffensePlayers, SnapDefensePlayers;

  // ---- Internet play ----
  // Set by the host's message handler when the client answers "CLIENT-RECEIVED-PBP" and
  // "CLIENT-VIEWED-PBP".
  int32_t PeerReceivedPlayByPlay = 0, PeerViewedPlayByPlay = 0;
  // The last wait for the client that ended without its answer ("" none).
  std::string LastPeerWaitFailure;

  // ---- While a play is presented ----
  bool Presenting = false;     // no other play may be presented (or started) meanwhile
  int32_t LastPauseBetweenPlaysMs = -1;  // the last pause before the next snap (-1 none)
  std::string FilmDefenseText;           // the play's film defence line (see FilmDefenseLine)
};
extern PlayPresentationState PlayPresentation;

// Presents the play whose lines are in the narration buffer (see the file comment). A call
// made while another presentation runs returns at once and changes nothing. When it returns,
// ReviewingPastPlay is "N", VideoRunning 0, FlagNarrationLine 0 and the buffer's sound codes,
// crowd cues and volumes are cleared (the texts stay).
void ShowPlayByPlay();

// Lets the game window take the user's clicks, or holds them (the presentation holds them
// while a play is shown; on the internet client they stay held from the end of the showing
// until the host's next step arrives).
void SetGameWindowEnabled(bool enabled);

// Sets the play-by-play box's header (white on black): the defence's set-up for a run or
// pass, the kind of a kick, " Extra Point Attempt" for a try, " Replay.." in a review and
// " Watch-Fake" while the defence watches for a fake punt. A run, pass or kickoff ends that
// watch. (Built in narration/PlayAnalysisPanel.cpp with the other call summaries.)
void DefenseCallCaption();

// The longest waits for the internet client's answers: that it received the play, and that
// it has shown it (it presents the play meanwhile). A wait that runs out ends internet play;
// a closed connection ends it at once.
inline constexpr int PeerReceivedWaitMs = 60 * 1000;
inline constexpr int PeerViewedWaitMs = 5 * 60 * 1000;

// Line `line` of play `play` in the narration history ("" when none was kept).
std::string NarrationHistoryLine(int play, int line);

// Repairs the pacing settings: a line delay above 50 becomes 5, a pause between plays above
// 10 becomes 3.
void RepairPresentationSettings();

// The kind of the shown play, as the presentation and the analysis panel take it: the play's
// PlayKindCode, with a fumbled punt taken as a punt (3) and a bad-snap run as a field goal (4).
int ShownPlayKind();

// The short result text of a play of kind `kind` (a scrambling run counts as a pass); `kept`
// for a kind that has none.
std::string PlayResultTextFor(int kind, const std::string& kept);

// The pause before the next snap in milliseconds: (PbpPauseBetweenPlays / 5, + 0.5 while the
// game window shows the spectator picture of a computer-only game) x 300, rounded; 0 in
// manual entry.
int PauseBetweenPlaysMs();

}  // namespace gv
