#pragma once
// Game sounds: playing the sound table's slots (the table itself is league/SoundTable.h), the
// effect sounds and crowd reactions that travel with the narration lines, the home crowd's rally
// and the crowd ambience under the whole game.
//
// Every choice here is made with the display's dice (PresentationRoll), so a game shown with
// sound plays exactly as the same game played instantly. A missing, empty or dashed file name
// is silence; nothing here ever shows a message.
#include <array>
#include <cstdint>
#include <string>

#include "league/SoundTable.h"
#include "platform/OneBased.h"

namespace gv {


// The player names of the game window's media players.
inline constexpr const char* EffectPlayer = "effect";
inline constexpr const char* CrowdPlayer = "crowd";
inline constexpr const char* AmbiencePlayer0 = "background0";
inline constexpr const char* AmbiencePlayer1 = "background1";

struct GameSoundState {
  int16_t SoundCode = 0;        // the code PlayGameSound plays, set by the caller
  double SoundVolume = 0;       // a crowd sound's volume factor 0..1, set by the caller
  std::string SoundFileToPlay;  // the name the last call chose ("" nothing)
  int SoundVariant = 0;         // 0..9, drawn by the last call
  int SoundSlot = 0;            // 0..70, looked up by the last call
  double SoundVolumeJitter = 1; // factor on an effect's volume: 0.7 to 1, or 1
  // The four crowd-background names of the ambience; its timer cross-fades between them.
  Indexed<std::string, 0, 3> AmbienceNames;
  bool AmbienceTimerEnabled = false;  // the game window's ambience timer runs
};
extern GameSoundState GameSounds;


// Makes the sound folder end in exactly one backslash, as every path built from it needs.
void RepairSoundFolder();

// Plays GameSounds.SoundCode on the effect and crowd players (anthem, effect part, then crowd
// part), with GameSounds.SoundVolume as a crowd sound's loudness.
void PlayGameSound();

// Plays one code directly (the sequencer's anthem, the play video): a crowd sound at its
// full volume.
void PlayGameSoundCode(int code);

// Crowd reactions the narration attaches to its lines (shown games only):
// to the current last line when the home side defends (cheer) or has the ball (groan);
void CueCrowdReaction();
// after a sack, to the next line (or the current one after a long scramble);
void CueNextLineCrowdReaction();
// after a completed pass by the home side, a cheer on the next line, louder for deeper passes.
void CueCatchCrowdReaction();

// The home team's song: its trimmed song name and ".wav"; "" when it has none or the name is
// not a plain file name of the sound folder.
std::string HomeTeamSongFile();

// The home crowd's occasional rally before a snap while the visitors have the ball.
void PlayCrowdRally();
// Draws the four ambience names, starts one on the first ambience player and enables the
// ambience timer (not in an instant game).
void StartCrowdAmbience();

}  // namespace gv
