#pragma once
// The press-box narrator. SpeakText is the one way any text of the program is spoken: it
// applies the narrator translations (how names and words are to be pronounced) and a few
// fixed substitutions, picks the voice, rate and volume from the settings and hands the text
// to the speech service. The video phrases speak short comments while a play is animated.
#include <cstdint>
#include <string>
#include <vector>

#include "narration/NarrationLines.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr const char* NarratorTranslationFile = "GRV-Football-Translate.csv";

struct SpeechState {
  // The translation table, in file order (entry i is element i - 1).
  std::vector<std::string> TranslationWords;
  std::vector<std::string> TranslationPronunciations;
  int TranslationCount = 0;
  // Working state of a translation.
  std::string SpeechText;
  std::vector<std::string> SpeechWords;  // word i is element i - 1
  int SpeechWordCount = 0;
  std::string SpeechWord;
  // Set by each caller before SpeakText: 1 queue and go on, 2 purge, speak and wait.
  int SpeechFlags = 1;

  // ---- Once-per-play marks of the video phrases, cleared when a play's animation starts ----
  int RunTypeSpoken = 0;
  int PassResultSpoken = 0;
  int RunCommentSpoken = 0;
  ByNarrationLine<int> NarrationLineSpoken;
  int PassTypeSpeechLine = 0;  // the line telling the throw, set by the pass narration
  // Set by the play video: the frame just before the current one is a key frame (the catch).
  bool KeyFrameJustShown = false;
};
extern SpeechState Speech;

// Speaks `text` with Speech.SpeechFlags; afterwards `text` holds the translated text (which
// begins with a blank), so callers can time their pauses on it. An empty text is not spoken.
void SpeakText(std::string& text);
// Splits Speech.SpeechText into words, translates each word of three or more characters and
// joins them again, each word after one blank.
void ApplyNarratorTranslations();
// Translates Speech.SpeechWord through the table, then through the fixed substitutions.
void TranslateSpeechWord();
// Reads the translation file of the sound folder (creating an empty one when missing).
void LoadNarratorTranslations();
// Writes the table to the translation file (whole, or the file as it was), then reads it again:
// memory holds what the file holds. False when it could not be written.
[[nodiscard]] bool SaveNarratorTranslations();
// The translation file's program path.
std::string NarratorTranslationPath();
// The speech rate of a NarratorSpeed setting (0..20): 1, 0 or -1.
int NarratorRate(int narratorSpeed);

// Clears the once-per-play marks (the play video does this when an animation starts).
void ResetVideoSpeechMarks();
// ---- Video phrases, spoken at the play video's moments ----
void SpeakVideoComment();
void SpeakRunType();
void SpeakPassType();
void SpeakPassResult();
void SpeakRunningRoom();
void SpeakPlayResult();

}  // namespace gv
