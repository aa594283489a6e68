/*
 * Turns the state of a play into short spoken sentences. Each video function builds its text from
 * Game, Narration and the chosen phrases and gives it to Say, which sets the flags and calls
 * SpeakText; there the words are translated and handed to the speech service. The translated text
 * comes back, and several callers time a pause on its length. The working text, the translation
 * table and the marks against repeats all sit in the shared Speech object. ResetVideoSpeechMarks
 * has to run before each animation, or comments marked in the previous play stay silent.
 */
#include "narration/Speech.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

SpeechState Speech;

namespace {

// The engine is handed plain text: markup characters could steer some engines, and a text
// may come from an internet peer's chat line.
std::string PlainForEngine(const std::string& text) {
  // The characters are dropped, not replaced: "A&M" is spoken as "AM". SpeakText uses this for the
  // engine's copy only, so its caller's text keeps them.
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != '<' && c != '>' && c != '&') plain += c;
  }
  return plain;
}

struct Substitution {
  const char* word;
  const char* spoken;
};
// The words must be in lower case, because TranslateSpeechWord compares them with the lower-cased
// word. Whole words alone match: "lead" becomes "lleed", "leader" stays.
constexpr Substitution kSubstitutions[] = {
    {"(a)", ""}, {"(n)", ""}, {"(c)", ""}, {"(b)", ""}, {"9", "nine"},  {"ii", ""},
    {"iii", ""}, {"jr.", ""}, {"jr", ""},  {"sr.", ""}, {"sr", ""},     {"std", "Stadium"},
    {"std.", "Stadium"}, {"lead", "lleed"}, {"shotgun", "shot gun"},
};

// ---- The translation file: comma-separated fields ----
class CsvFieldReader {
 public:
  explicit CsvFieldReader(std::string text) : t_(std::move(text)) {}
  // True when only blanks and line ends are left.
  bool Ended() const {
    // Looks ahead without moving p_, so blank lines at the end of the file do not become one more
    // empty entry.
    for (std::size_t i = p_; i < t_.size(); ++i) {
      if (t_[i] != ' ' && t_[i] != '\t' && t_[i] != '\r' && t_[i] != '\n') return false;
    }
    return true;
  }
  // Reads one field and steps over the one comma or line end behind it, so the caller sees no
  // difference between the two. The row "Smith, J",smyth gives Smith, J and then smyth. At the end
  // of the text it gives an empty field.
  std::string Next() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
    std::string field;
    if (p_ < t_.size() && t_[p_] == '"') {
      ++p_;
      while (p_ < t_.size() && t_[p_] != '"') field += t_[p_++];
      // A quote that is never closed takes the rest of the text, so there may be no closing quote
      // to step over. Whatever stands between a closing quote and the next comma or line end is
      // dropped.
      if (p_ < t_.size()) ++p_;
      while (p_ < t_.size() && t_[p_] != ',' && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
    } else {
      while (p_ < t_.size() && t_[p_] != ',' && t_[p_] != '\r' && t_[p_] != '\n') field += t_[p_++];
      // Blanks around an unquoted field do not count; blanks inside quotes are kept.
      field = RTrim(field);
    }
    if (p_ < t_.size()) {
      if (t_[p_] == ',') {
        ++p_;
      } else {
        if (t_[p_] == '\r') ++p_;
        if (p_ < t_.size() && t_[p_] == '\n') ++p_;
      }
    }
    return field;
  }

 private:
  std::string t_;
  std::size_t p_ = 0;
};

// A field as the file holds it: in double quotes (an inner double quote as ') when it holds
// a comma or a double quote, so it reads back as one field.
std::string FileField(const std::string& s) {
  // The inner quotes change for good, since the field reader has no escape for them: say "hi" is
  // written and later read back as say 'hi'.
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string q = s;
  std::replace(q.begin(), q.end(), '"', '\'');
  return "\"" + q + "\"";
}

// Video phrases are silent in an internet game whose rules keep the narrator quiet.
bool InternetSilencesNarrator() {
  return Game.InternetHostTeamSide + Game.InternetClientTeamSide > 0 && LeagueRules.InternetAllowNarratorFull == 0;
}

// Either setting keeps the comments on. SpeakRunningRoom is stricter and asks for
// FullPlayByPlayNarration itself.
bool CommentsOff() { return ProgramSettings.FullPlayByPlayNarration == 0 && ProgramSettings.CommentsDuringVideo == 0; }

std::string PhraseChoice(int category) { return Phrases.PlayPhraseChoice[category]; }

std::string Name() { return Narration.BallCarrierName; }

std::string DefenderLastName(int slot) {
  // Side and slot are checked before they index the names; a value out of range gives an empty
  // name.
  const int side = Game.DefenseSide;
  if (side < 1 || side > 2 || slot < 1 || slot > RosterSize) return "";
  return League.PlayerLastNames[side][slot];
}

// Speaks `text` with `flags`; returns the spoken (translated) text.
std::string Say(std::string text, int flags) {
  Speech.SpeechFlags = flags;
  SpeakText(text);
  // SpeakText has rewritten its argument, so this is the text as translated, which is what the
  // pauses must be timed on.
  return text;
}

// 20 characters at 25 ms each pause for 500 ms; an empty text does not pause.
void PausePerCharacter(const std::string& text, int ms) { Pause(ms * static_cast<int>(text.size())); }

bool StartsOrEndsWith(const std::string& text, const std::string& part) {
  // Without this test an empty name would match every text, as the first 0 characters of any text
  // equal it.
  if (part.empty()) return false;
  return Left(text, static_cast<long>(part.size())) == part || EndsWith(text, part);
}

// "gain of 4", "loss of 3" or "no gain" for a run's yards.
std::string GainText(int yards) {
  if (yards == 0) return "no gain";
  if (yards < 0) return "loss of " + Str(static_cast<long long>(-yards));
  return "gain of " + Str(static_cast<long long>(yards));
}

std::string ReturnText(int yards) {
  if (yards == 0) return "no return";
  if (yards < 0) return "loss of " + Str(static_cast<long long>(-yards)) + " on the return";
  return "return of " + Str(static_cast<long long>(yards));
}

std::string GoodKickText() { return PresentationRoll(10) <= 3 ? "the kick is good" : "good"; }

}  // namespace

std::string NarratorTranslationPath() {
  RepairSoundFolder();
  return Folders.SoundFolder + NarratorTranslationFile;
}

// Speeds 0 to 4 give 1, 5 to 15 give 0 and 16 to 20 give -1. At 5 and 15 the quotient is 0.5 and
// -0.5, and rounding a half to the even number makes both 0.
int NarratorRate(int narratorSpeed) { return static_cast<int>(RoundEven((10 - narratorSpeed) / 10.0)); }

// With no voice installed the text is still translated and pending events still run; only the
// hand-over to the engine is left out, so the callers' pauses stay the same.
void SpeakText(std::string& text) {
  if (text.empty()) return;
  SpeechService& speech = *Services().speech;
  const std::vector<std::string> voices = speech.Voices();
  std::string voice;
  if (!voices.empty()) {
    const int v = ProgramSettings.NarratorVoice;
    // A voice number outside the installed list falls back to the first voice.
    voice = v >= 0 && v < static_cast<int>(voices.size()) ? voices[static_cast<std::size_t>(v)] : voices[0];
  }
  // "gain of 4" becomes "a gain of 4". This has to come before the translation, which puts a blank
  // in front of the text.
  if (Left(text, 7) == "gain of") text = "a " + text;
  RepairSoundFolder();
  Speech.SpeechText = text;
  ApplyNarratorTranslations();
  text = Speech.SpeechText;
  const int rate = NarratorRate(ProgramSettings.NarratorSpeed);
  const int volume = ProgramSettings.NarratorVolume * 5;
  RunPendingEvents();
  if (!voices.empty()) speech.SpeakWithFlags(PlainForEngine(text), voice, rate, volume, Speech.SpeechFlags);
  RunPendingEvents();
}

void ApplyNarratorTranslations() {
  // Starting with one empty word keeps back() valid for the first character and SpeechWordCount
  // equal to the list's size.
  Speech.SpeechWords.assign(1, "");
  Speech.SpeechWordCount = 1;
  Speech.SpeechText = Trim(Speech.SpeechText);
  for (char c : Speech.SpeechText) {
    if (c == ' ') {
      // Two blanks in a row leave an empty word between them, which the joining below turns back
      // into a blank.
      Speech.SpeechWords.emplace_back();
      ++Speech.SpeechWordCount;
    } else {
      Speech.SpeechWords.back() += c;
    }
  }
  for (std::string& word : Speech.SpeechWords) {
    // Everything from the first of these marks on is lost: "Smith!" becomes "Smith", and a word
    // that begins with a bracket becomes empty. Commas and full stops stay, so "Smith," does not
    // match a table entry "Smith".
    const std::size_t cut = word.find_first_of("!()");
    if (cut != std::string::npos) word.erase(cut);
    word = Trim(word);
    if (word.size() >= 3) {
      Speech.SpeechWord = word;
      TranslateSpeechWord();
      word = Speech.SpeechWord;
    }
  }
  Speech.SpeechText.clear();
  for (const std::string& word : Speech.SpeechWords) Speech.SpeechText += " " + word;
}

void TranslateSpeechWord() {
  std::string& word = Speech.SpeechWord;
  // The count and the lists are separate fields, so the smaller one bounds the loop.
  const int n = std::min<int>(Speech.TranslationCount, static_cast<int>(Speech.TranslationWords.size()));
  // The search does not stop at a match. With the rows A to B and then B to C, the word A ends as
  // C; with the rows the other way round it ends as B. The fixed substitutions then see that
  // result, not the original word.
  for (int i = 0; i < n; ++i) {
    if (UCase(Trim(word)) == UCase(Speech.TranslationWords[static_cast<std::size_t>(i)])) {
      word = i < static_cast<int>(Speech.TranslationPronunciations.size())
                 ? Speech.TranslationPronunciations[static_cast<std::size_t>(i)]
                 : "";
    }
  }
  const std::string lower = LCase(word);
  for (const Substitution& s : kSubstitutions) {
    if (lower == s.word) {
      word = s.spoken;
      return;
    }
  }
}

void LoadNarratorTranslations() {
  // The table is emptied first, so each early return below leaves it empty instead of holding old
  // entries.
  Speech.TranslationCount = 0;
  Speech.TranslationWords.clear();
  Speech.TranslationPronunciations.clear();
  const std::string path = NarratorTranslationPath();
  if (FileLength(path) < 0) AppendFileBytes(path, "");
  if (FileLength(path) < 10) return;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return;
  CsvFieldReader reader(*bytes);
  while (!reader.Ended()) {
    ++Speech.TranslationCount;
    Speech.TranslationWords.push_back(reader.Ended() ? "" : reader.Next());
    // A last word without a pronunciation gets an empty one, which keeps both lists as long as
    // TranslationCount.
    Speech.TranslationPronunciations.push_back(reader.Ended() ? "" : reader.Next());
  }
}

bool SaveNarratorTranslations() {
  std::string text;
  for (int i = 0; i < Speech.TranslationCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const std::string word = at < Speech.TranslationWords.size() ? Speech.TranslationWords[at] : "";
    const std::string said = at < Speech.TranslationPronunciations.size() ? Speech.TranslationPronunciations[at] : "";
    text += FileField(word) + "," + FileField(said) + "\r\n";
  }
  const bool saved = WriteFileBytes(NarratorTranslationPath(), text);
  // This also runs after a failed write, so edits that did not reach the file are gone from memory
  // too.
  LoadNarratorTranslations();
  return saved;
}

// PassTypeSpeechLine and KeyFrameJustShown are no marks and keep their values here.
void ResetVideoSpeechMarks() {
  Speech.RunTypeSpoken = 0;
  Speech.PassResultSpoken = 0;
  Speech.RunCommentSpoken = 0;
  Speech.NarrationLineSpoken.Fill(0);
}

// No mark guards this comment: each call that passes the tests speaks it again.
void SpeakVideoComment() {
  if (InternetSilencesNarrator()) return;
  if (CommentsOff() || Game.VideoCommentLine == 0 || Game.DirectSnapSlot > 0) return;
  const bool scramble = Game.OffensePlayCall == "SCRAMBLE"sv;
  const int line = Game.VideoCommentLine;
  std::string text = line >= 1 && line <= NarrationLineCapacity ? Narration.NarrationLines[line] : "";
  if (scramble) text = Name() + " " + PhraseChoice(23);
  const std::string spoken = Say(text, SpeakAsync);
  PausePerCharacter(spoken, 25);
  RunPendingEvents();
  // A scramble waits longer: for 20 spoken characters 500 ms above and 200 ms more here.
  if (scramble) PausePerCharacter(spoken, 10);
  if (Game.QbPressured == "Y" || Game.PasserScrambled == "Y" || scramble || Game.PassResult == "R") {
    // This further wait is timed on the length of phrase 27, which is not spoken here.
    PausePerCharacter(Trim(PhraseChoice(27)), 20);
    RunPendingEvents();
    if (Game.PassResult == "K" || Game.PassResult == "R") Pause(350);
  }
}

void SpeakRunType() {
  if (InternetSilencesNarrator()) return;
  if (Speech.RunTypeSpoken == 1) return;
  // Set before the settings are looked at, so comments switched on in the middle of a play do not
  // bring this one late.
  Speech.RunTypeSpoken = 1;
  if (CommentsOff()) return;
  const int line = Game.RunTypeSpeechLine;
  std::string text = line >= 1 && line <= NarrationLineCapacity ? Narration.NarrationLines[line] : "";
  const std::string name = Name();
  // The narration line is used only when it begins or ends with the carrier's name; otherwise a
  // phrase is made from the play call.
  if (!StartsOrEndsWith(text, name)) {
    const std::string& call = Game.OffensePlayCall;
    if (call == "DIVE") text = name + " on the dive";
    else if (call == "DRAW") text = name + " on the draw";
    else if (call == "OFFTACKLE") text = "off tackle run with " + name;
    else if (call == "TRAP") text = "trap with " + name;
    else if (call == "SWEEP") text = name + " on the sweep";
    else if (call == "PITCH") text = "pitch to " + name;
    else if (call == "SCRAMBLE") text = name + " on the run";
    else text = name + " with the ball";
  }
  // An event line of more than three characters overrules the wording chosen so far. The pass
  // functions do the same with entry 3 for the throw, 4 for a catch and 5 for an interception.
  if (Narration.EventNarrationLines[2].size() > 3) text = Narration.EventNarrationLines[2];
  PausePerCharacter(Say(text, SpeakAsync), 10);
}

void SpeakPassType() {
  if (InternetSilencesNarrator()) return;
  const int line = Speech.PassTypeSpeechLine;
  const bool lineOk = line >= 1 && line <= NarrationLineCapacity;
  // The mark belongs to the narration line, not to the play, so a throw told on another line can
  // still be spoken. A line number out of range has no mark and never blocks the speech.
  if (CommentsOff() || (lineOk && Speech.NarrationLineSpoken[line] == 1) || Game.PassResult == "K") return;
  if (lineOk) Speech.NarrationLineSpoken[line] = 1;
  const std::string name = Name();
  const std::string passer = Narration.PasserName;
  std::string text;
  const int roll = PresentationRoll(10);
  if (roll <= 2) text = passer + " throws to " + name;
  else if (roll <= 4) text = passer + "  to " + name;
  else text = "pass to " + name;
  // The rolled wording survives for calls not named here and for MEDIUM without a SLANT route; the
  // other calls replace it.
  const std::string& call = Game.OffensePlayCall;
  if (call == "SCREEN") {
    text = "screen to " + name;
  } else if (call == "SHORT") {
    text = PresentationRoll(10) <= 2 ? passer + " throws short to " + name : "short pass to " + name;
    if (Game.PassRoute == "SLANT"sv) text = "slant to " + name;
    else if (Game.PassRoute == "QUICK"sv) text = "quick out to " + name;
  } else if (call == "MEDIUM") {
    if (Game.PassRoute == "SLANT"sv) text = "slant to " + name;
  } else if (call == "LONG") {
    text = "long pass to " + name;
  } else if (call == "BOMB") {
    text = PresentationRoll(10) <= 3 ? "bomb to " + name : "deep pass to " + name;
  }
  if (Narration.EventNarrationLines[3].size() > 3) text = Narration.EventNarrationLines[3];
  Say(text, SpeakAsync);
  // Shorter throws wait longer: ten steps of 70 ms at a depth of 8, of 60 ms at 12 and of 50 ms at
  // 20. Waiting in steps lets pending events run in between.
  int e = 0;
  if (Game.PassDepth <= 15) e += 10;
  if (Game.PassDepth <= 10) e += 10;
  for (int i = 0; i < 10; ++i) {
    Pause(50 + e);
    RunPendingEvents();
  }
}

void SpeakPassResult() {
  if (InternetSilencesNarrator()) return;
  if (CommentsOff() || Speech.PassResultSpoken == 1) return;
  Speech.PassResultSpoken = 1;
  std::string text;
  const GameCode& result = Game.PassResult;
  if (result == "C") {
    text = PresentationRoll(10) <= 3 ? PhraseChoice(6) : "complete";
    if (Game.DivingCatch == 1) text = "diving catch";
    // The later test wins: a catch marked both diving and leaping is called leaping, and an event
    // line overrules both.
    if (Game.LeapingCatch == 1) text = "leaping catch";
    if (Narration.EventNarrationLines[4].size() > 3) text = Narration.EventNarrationLines[4];
  } else if (result == "X") {
    text = Game.PassDropped == "Y" ? "he dropped it" : "incomplete";
  } else if (result == "I") {
    Game.InterceptorName = DefenderLastName(Game.InterceptorSlot);
    const int roll = PresentationRoll(10);
    if (roll == 1) text = Game.InterceptorName + " " + PhraseChoice(89);
    else if (roll == 2) text = PhraseChoice(15) + " " + Game.InterceptorName + "!";
    else text = "intercepted by " + Game.InterceptorName + "!";
    if (Narration.EventNarrationLines[5].size() > 3) text = Narration.EventNarrationLines[5];
  } else if (result == "K") {
    Game.SackerName = DefenderLastName(Game.SackerSlot);
    const std::string& sacker = Game.SackerName;
    switch (PresentationRoll(10)) {
      case 1: text = sacker + " brings him down"; break;
      case 2: text = "sacked by " + sacker; break;
      case 3: text = sacker + " sacks him"; break;
      case 4: text = sacker + " takes him down"; break;
      default: text = Trim(PhraseChoice(14)) + " " + sacker; break;
    }
  }
  const std::string& event7 = Narration.EventNarrationLines[7];
  // Entry 7 counts only when it begins or ends with the sacker's name.
  if (event7.size() > 3 && StartsOrEndsWith(event7, Game.SackerName)) text = event7;
  if (text.empty()) return;
  // The 250 ms are waited in steps so that events still run before the call below, which blocks
  // until the speech ends.
  for (int i = 0; i < 10; ++i) {
    Pause(25);
    RunPendingEvents();
  }
  Say(text, SpeakPurgeAndWait);
}

void SpeakRunningRoom() {
  if (InternetSilencesNarrator()) return;
  if (ProgramSettings.FullPlayByPlayNarration == 0 || Speech.RunCommentSpoken == 1) return;
  const std::string name = Name();
  std::string text;
  if (Game.PlayCategory == 1) {
    // The threshold is 10 to 16 yards, rolled again at each call until the comment is spoken. A
    // run of 12 passes on rolls 1 to 3, one of 16 or more always.
    if (Game.YardsGained < PresentationRoll(7) + 9) return;
    Speech.RunCommentSpoken = 1;
    const int roll = PresentationRoll(20);
    switch (roll) {
      case 1: text = "big hole"; break;
      case 2: text = name + " " + PhraseChoice(144); break;
      case 3: text = "room to run!"; break;
      case 4: text = "lots of daylight!"; break;
      case 5: text = "room for " + name + "!"; break;
      case 6: text = "has an opening"; break;
      case 7: text = PhraseChoice(144); break;
      case 8: text = "running room"; break;
      case 9: text = "with daylight"; break;
      case 10: text = "with a lane"; break;
      case 11: text = name + " running room"; break;
      case 12: text = name + " with daylight"; break;
      case 13: text = name + " with a lane"; break;
      case 14:
      case 15: text = name + " gets to the second level"; break;
      default: text = PhraseChoice(10); break;
    }
  } else if (Game.PlayCategory == 2) {
    // The catch must be followed by 9 to 13 more yards: at a depth of 10, a gain of 19 passes on a
    // roll of 1 and a gain of 23 always.
    if (Game.YardsGained < Game.PassDepth + PresentationRoll(5) + 8 || !Speech.KeyFrameJustShown) return;
    Speech.RunCommentSpoken = 1;
    switch (PresentationRoll(10)) {
      case 1: text = name + " has running room"; break;
      case 2: text = name + " with daylight"; break;
      case 3: text = PhraseChoice(144); break;
      case 4: text = "running room"; break;
      case 5: text = "with daylight"; break;
      case 6: text = "with an opening"; break;
      case 7: text = name + " with room"; break;
      case 8: text = name + " has an opening"; break;
      default: text = "room to run"; break;
    }
  } else {
    return;
  }
  PausePerCharacter(Say(text, SpeakAsync), 10);
}

void SpeakPlayResult() {
  // Either setting silences this result; neither CommentsOff nor the internet rule is asked here.
  if (ProgramSettings.PlaySynopsis == 1 || ProgramSettings.PostPlayComments == 1) return;
  std::string text;
  switch (Game.PlayCategory) {
    case 1: text = GainText(Game.YardsGained); break;
    case 2:
      // An incomplete pass matches neither test, so nothing is spoken for it.
      if (Game.PassResult == "C" || Game.PassResult == "K") text = GainText(Game.YardsGained);
      else if (Game.PassResult == "I") text = ReturnText(Game.InterceptionReturnYards);
      break;
    case 3: {
      const GameCode& code = Game.KickResultCode;
      if (code == "OB") text = "out of bounds";
      else if (code == "TB") text = "touch back";
      else if (code == "RD") text = "the punt rolls dead";
      else if (code == "FC") text = "fair catch";
      else if (code == "RET") text = "punt of " + Str(static_cast<long long>(Game.KickDistance)) + " , " + ReturnText(Game.KickReturnYards);
      break;
    }
    case 4: text = Game.FieldGoalResult == "G" ? GoodKickText() : "no good"; break;
    case 5:
      if (Game.KickoffNoReturn != "Y" && Game.OffensePlayCall != "KICKONSIDE"sv) text = ReturnText(Game.YardsGained);
      break;
    case 6: text = Game.TryChoice == "G" ? GoodKickText() : "no good"; break;
    default: break;
  }
  // Comes after the switch so that a touchdown replaces whatever the kind of play suggested.
  if (Game.TouchdownScored == "Y") text = "Touchdown";
  if (text.empty()) return;
  PausePerCharacter(Say(text, SpeakAsync), 20);
}

}  // namespace gv
