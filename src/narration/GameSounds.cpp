/*
 * Turns numeric sound codes into files played on the effect, crowd and ambience players, and marks
 * narration lines with crowd cues. PlayGameSound is the main path: it draws a variant, repairs the
 * folder, then offers the code to the effect part and, for 60 to 99, to the crowd part. The
 * helpers share GameSounds, so the variant must be drawn before a slot name is looked up and the
 * volume jitter set before an effect volume is computed. The cue functions play nothing; they
 * store a code and a volume beside a narration line. The rally and the ambience go to the players
 * directly, without a code.
 */
#include "narration/GameSounds.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

GameSoundState GameSounds;

namespace {

// The slot each crowd code plays (-1: an unknown crowd code, an empty name).
int CrowdSlot(int code) {
  switch (code) {
    case 60: return 1;
    case 61: return 2;
    case 62: return 10;
    case 66:
    case 90: return 6;
    case 70:
    case 99: return 4;
    case 80: return 5;
    default: return -1;
  }
}

// Besides looking up the name, this records the slot in GameSounds. It uses the variant last
// drawn, held within the table's range.
std::string SlotName(int slot) {
  GameSounds.SoundSlot = slot;
  return Trim(SoundTable.Name(slot, std::clamp(GameSounds.SoundVariant, 0, SoundVariantCount - 1)));
}

std::string InFolder(const std::string& name) { return Folders.SoundFolder + name; }

bool InternetGame() { return Game.InternetHostTeamSide + Game.InternetClientTeamSide >= 1; }

// A song name that would reach outside the sound folder plays nothing.
bool SafeSongName(const std::string& name) {
  // A double dot is refused anywhere in the name, so "a..b" is turned down along with real paths.
  return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

// The stored song name carries no extension; ".wav" is added here. A home slot without a valid
// team number, an empty name or a refused one gives an empty result, which callers take as no
// song.
std::string HomeSongName() {
  const int team = League.SlotTeamNumber[2];
  if (team < 1 || team > MaxTeamNumber) return "";
  const std::string song = Trim(League.TeamMiscRecords[team].SongFile);
  if (song.empty() || !SafeSongName(song)) return "";
  return song + ".wav";
}

// The two draws move the level around 0.3 of the setting: at 100 it lies between 20 and 40 before
// the jitter. A level of 30 with a jitter of 0.7 ends as 21.
int EffectVolume() {
  const double v = std::clamp(ProgramSettings.GameActionVolume * (0.3 + 0.1 * PresentationRnd() - 0.1 * PresentationRnd()),
                              0.0, 100.0);
  return static_cast<int>(RoundEven(v * GameSounds.SoundVolumeJitter));
}

int WhistleVolume() {
  const double v = std::clamp(ProgramSettings.GameActionVolume * 0.3 * PresentationRnd(), 0.0, 100.0);
  return static_cast<int>(RoundEven(v * GameSounds.SoundVolumeJitter));
}

SoundService& Sound() { return *Services().sound; }

// The name the effect part plays for `code` ("" none).
std::string EffectName(int code) {
  switch (code) {
    case 1: return SlotName(20);
    case 4: return SlotName(21);
    case 5: return SlotName(23);
    // The whistle setting acts only as a switch here; the loudness comes from WhistleVolume, which
    // uses the game action volume.
    case 8: return ProgramSettings.RefereeWhistleVolume == 0 ? "" : SlotName(27);
    case 2:
    case 3: return "GRV Block " + std::to_string(PresentationRoll(8)) + ".wav";
    // A marker, not a file. It must not be empty, or PlayEffectPart would return before it reaches
    // the snap sequence.
    case 11: return "SNAP-SEQUENCE";
    case 255: return HomeSongName();
    default: return "";
  }
}

// Slots 24 and 25 are each played one time in four, slot 26 every time. Each gets a volume of its
// own, while all share the variant drawn by PlayGameSound.
void PlaySnapSequence() {
  if (PresentationRoll(4) == 1) {
    Sound().SetChannelVolume(EffectPlayer, EffectVolume());
    Sound().PlayChannelFile(EffectPlayer, InFolder(SlotName(24)));
  }
  if (PresentationRoll(4) == 1) {
    Sound().SetChannelVolume(EffectPlayer, EffectVolume());
    Sound().PlayChannelFile(EffectPlayer, InFolder(SlotName(25)));
  }
  Sound().SetChannelVolume(EffectPlayer, EffectVolume());
  Sound().PlayChannelFile(EffectPlayer, InFolder(SlotName(26)));
}

// The effect part; false when the call ends here (code 99).
bool PlayEffectPart(int code) {
  GameSounds.SoundFileToPlay = EffectName(code);
  // Code 99 silences the effect player, and plays slot 4 on the crowd player only after fumble
  // result "O". Returning false keeps PlayGameSound from going on to the crowd part.
  if (code == 99) {
    Sound().StopChannel(EffectPlayer);
    if (Game.FumbleResult == "O") {
      Sound().SetChannelVolume(CrowdPlayer, 35);
      GameSounds.SoundFileToPlay = SlotName(4);
      Sound().PlayChannelFile(CrowdPlayer, InFolder(GameSounds.SoundFileToPlay));
    }
    return false;
  }
  // Reset first so that a jitter from an earlier sound does not carry over; only the listed codes
  // then get one between 0.7 and 1.
  GameSounds.SoundVolumeJitter = 1;
  if ((code >= 1 && code <= 5) || code == 8 || code == 11) GameSounds.SoundVolumeJitter = 0.7 + 0.3 * PresentationRnd();
  // A running effect is not interrupted; the new one is dropped. The result is still true, so a
  // crowd sound for the same code can follow.
  if (Trim(GameSounds.SoundFileToPlay).empty() || Sound().ChannelBusy(EffectPlayer)) return true;
  if (code == 11) {
    PlaySnapSequence();
    return true;
  }
  Sound().SetChannelVolume(EffectPlayer, EffectVolume());
  // Must come after the general volume, which it replaces for the whistle.
  if (code == 8) Sound().SetChannelVolume(EffectPlayer, WhistleVolume());
  Sound().PlayChannelFile(EffectPlayer, InFolder(GameSounds.SoundFileToPlay));
  return true;
}

void PlayCrowdPart(int code) {
  double factor = GameSounds.SoundVolume;
  // Zero means full volume, not silence. PlayGameSoundCode relies on this when it passes 0.
  if (factor <= 0 || factor > 1) factor = 1;
  const int slot = CrowdSlot(code);
  const std::string name = slot >= 0 && code != 99 ? SlotName(slot) : "";
  GameSounds.SoundFileToPlay = name;
  // When the crowd player is busy the sound goes to the effect player, so the sound already
  // running there is left alone.
  const char* player = Sound().ChannelBusy(CrowdPlayer) ? EffectPlayer : CrowdPlayer;
  const double volume = std::clamp(ProgramSettings.CrowdReactionVolume * factor, 0.0, 100.0);
  Sound().SetChannelVolume(player, static_cast<int>(RoundEven(volume)));
  Sound().PlayChannelFile(player, InFolder(name));
}

// The narration line a cue writes to, or 0 when it lies outside the buffer.
int CueLine(int line) { return line >= 1 && line <= NarrationLineCapacity ? line : 0; }

// The only writer of cues in this code. A line outside the buffer is dropped without notice, which
// lets callers pass a count of 0 or one past the last line.
void SetCue(int line, uint8_t code, double volume) {
  if ((line = CueLine(line)) == 0) return;
  Narration.NarrationLineCrowdCue[line] = code;
  Narration.NarrationLineVolume[line] = volume;
}

}  // namespace

std::string HomeTeamSongFile() { return HomeSongName(); }

// Adds a missing backslash or takes one off a doubled ending, so that names can be appended
// directly. A path that already ends in a single one is unchanged.
void RepairSoundFolder() {
  std::string& f = Folders.SoundFolder;
  if (!EndsWith(f, "\\")) f += "\\";
  if (EndsWith(f, "\\\\")) f.pop_back();
}

void PlayGameSound() {
  if (InternetGame() && LeagueRules.InternetAllowSound == 0) return;
  // Drawn before the code is examined, so even code 0 uses up one display roll. The roll starts at
  // 1 and the table index at 0.
  GameSounds.SoundVariant = PresentationRoll(SoundVariantCount) - 1;
  RepairSoundFolder();
  GameSounds.SoundVolume = std::clamp(GameSounds.SoundVolume, 0.0, 1.0);
  const int code = GameSounds.SoundCode;
  if (code == 0) return;
  // The anthem ignores the game action settings and returns before the other parts. The crowd
  // player is turned down to 10 so that the effect player, at 100, stands out.
  if ((code == 81 || code == 82) && ProgramSettings.PlayNationalAnthem == 1) {
    Game.AnthemPlayed = 1;
    GameSounds.SoundFileToPlay = SlotName(code == 81 ? 18 : 19);
    Sound().SetChannelVolume(CrowdPlayer, 10);
    Sound().SetChannelVolume(EffectPlayer, 100);
    Sound().PlayChannelFile(EffectPlayer, InFolder(GameSounds.SoundFileToPlay));
    return;
  }
  // The effect part needs both action settings, while the crowd part below needs only its own
  // volume. Code 60 has no effect name, so it passes through here and is heard as a crowd sound.
  if (code > 0 && ProgramSettings.GameActionVolume != 0 && ProgramSettings.GameActionSoundOn == 1) {
    if (!PlayEffectPart(code)) return;
  }
  if (code >= 60 && code <= 99 && ProgramSettings.CrowdReactionVolume != 0) PlayCrowdPart(code);
}

// Plays a code without a chosen loudness: the volume of 0 becomes full crowd volume in
// PlayCrowdPart.
void PlayGameSoundCode(int code) {
  GameSounds.SoundCode = static_cast<int16_t>(code);
  GameSounds.SoundVolume = 0;
  PlayGameSound();
}

// Marks the line written last. Side 2 on defense gets code 61 at full volume; on offense it gets
// code 70 at half volume or more.
void CueCrowdReaction() {
  const int line = Narration.NarrationLineCount;
  if (Game.DefenseSide == 2) {
    SetCue(line, 61, 1);
  } else if (Game.OffenseSide == 2) {
    SetCue(line, 70, 0.5 + 0.5 * PresentationRnd());
  }
}

void CueNextLineCrowdReaction() {
  const int count = Narration.NarrationLineCount;
  // The cue is normally placed one past the last line, ahead of the text that will fill it.
  int line = count + 1;
  const int roll = PresentationRoll(4);
  // After a scramble against side 2 the cue moves back to the last line once there are enough of
  // them: 5 to 8 by the roll, so 8 lines always suffice.
  if (Game.PasserScrambled == "Y" && Game.DefenseSide == 2 && count >= roll + 4) line = count;
  if (Game.DefenseSide == 2) {
    // On first or second down the loss must exceed 10 to 12 yards by the roll; a loss of 13 is
    // always loud. From third down on the roll is not drawn.
    const bool loud = Game.CurrentDown > 2 || Game.YardsGained < -(PresentationRoll(3) + 9);
    SetCue(line, 61, loud ? 1.0 : 1.5 * PresentationRnd());
  } else if (Game.OffenseSide == 2) {
    SetCue(line, 70, 0.3 + 0.3 * PresentationRnd());
  }
}

void CueCatchCrowdReaction() {
  if (Game.OffenseSide != 2) return;
  const int line = Narration.NarrationLineCount + 1;
  double x = 0.05 + 0.15 * PresentationRnd();
  // Each step compares the pass depth with a higher bar: 6 to 15, 16 to 25, then 26 to 35. A depth
  // of 20 always clears the first, the second on a roll of 5 or less, and never the third.
  for (int k : {5, 15, 25}) {
    if (Game.PassDepth >= PresentationRoll(10) + k) x += 0.2 * PresentationRnd();
  }
  // The style of the catch changes the code only; the volume still comes from the pass depth.
  const bool great = Game.CatchStyle == "DIVE"sv || Game.CatchStyle == "LEAP"sv || Game.CatchStyle == "GREAT"sv;
  SetCue(line, great ? 61 : 60, x);
}

void PlayCrowdRally() {
  if (Game.CurrentDown == 4 || ProgramSettings.BackgroundCrowdVolume == 0 || ProgramSettings.GameActionSoundOn == 0) return;
  const int d = std::abs(Game.TeamScore[1] - Game.TeamScore[2]);
  if (d > 23) return;
  // A margin of 16 to 23 points halves the chance. With the one-in-five roll below, a rally comes
  // on one call in five in a closer game and one in ten here.
  if (PresentationRoll(2) == 1 && d > 15) return;
  GameSounds.SoundVariant = PresentationRoll(SoundVariantCount) - 1;
  // Only with side 1 on offense, when the crowd is behind its defense.
  if (Game.OffenseSide != 1 || PresentationRoll(5) != 1) return;
  RepairSoundFolder();
  Sound().SetChannelVolume(CrowdPlayer, ProgramSettings.BackgroundCrowdVolume);
  GameSounds.SoundFileToPlay = SlotName(10);
  Sound().PlayChannelFile(CrowdPlayer, InFolder(GameSounds.SoundFileToPlay));
}

void StartCrowdAmbience() {
  RepairSoundFolder();
  // Each name gets a variant of its own, drawn before SlotName reads it. The same variant can come
  // up more than once among the four.
  for (int i = 0; i <= 3; ++i) {
    GameSounds.SoundVariant = PresentationRoll(SoundVariantCount) - 1;
    GameSounds.AmbienceNames[i] = SlotName(0);
  }
  // The roll of 1 to 4 becomes an index of 0 to 3 into the names just filled.
  const int k = PresentationRoll(4) - 1;
  Sound().PlayChannelFile(AmbiencePlayer0, InFolder(GameSounds.AmbienceNames[k]));
  Sound().SetChannelVolume(AmbiencePlayer0, std::min<int>(ProgramSettings.AmbientBackgroundVolume, 100));
  // The timer stays off in an instant game, although the first ambience file has been started
  // above.
  GameSounds.AmbienceTimerEnabled = Game.InstantGame != "Y";
}

}  // namespace gv
