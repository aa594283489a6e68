/*
 * Holds the editor's boxes, button states and confirmation in one shared TranslationEditor object
 * and edits the pronunciation table kept in Speech. A changed box goes through its handler, which
 * stores the text and turns buttons on. The test and save functions then work from the stored text
 * and check for blanks themselves, whatever the button flags say. A save changes the table in
 * memory first and writes the file afterwards.
 */
#include "narration/TranslationEditor.h"

#include <algorithm>
#include <cstddef>

#include "narration/Speech.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

TranslationEditorState TranslationEditor;

namespace {

std::string Key(const std::string& word) { return UCase(Trim(word)); }

bool Matches(std::size_t entry, const std::string& word) {
  return entry < Speech.TranslationWords.size() && Key(Speech.TranslationWords[entry]) == Key(word);
}

// The smallest of the stated count and the two lists' sizes, so an index below it is valid in both
// lists. A negative count becomes 0 before the cast, which would otherwise turn it into a huge
// number.
std::size_t Entries() {
  return std::min<std::size_t>(static_cast<std::size_t>(std::max(Speech.TranslationCount, 0)),
                               std::min(Speech.TranslationWords.size(), Speech.TranslationPronunciations.size()));
}

void ClearAfterSave() {
  TranslationEditorState& e = TranslationEditor;
  e.NameText.clear();
  e.TranslationText.clear();
  e.TestCurrentEnabled = e.TestTranslationEnabled = e.SaveEnabled = false;
}

}  // namespace

void ActivateTranslationEditor() {
  TranslationEditorState& e = TranslationEditor;
  e.SaveLabel.clear();
  ClearAfterSave();
}

void TranslationNameChanged(const std::string& text) {
  TranslationEditorState& e = TranslationEditor;
  e.NameText = text;
  e.TranslationText.clear();
  for (std::size_t i = 0; i < Entries(); ++i)
    if (Matches(i, text)) e.TranslationText = Speech.TranslationPronunciations[i];
  // A blank word leaves SaveLabel alone, so emptying the box after a save does not wipe the
  // confirmation.
  if (!Trim(text).empty()) {
    e.TestCurrentEnabled = true;
    e.SaveLabel.clear();
  }
}

void TranslationTextChanged(const std::string& text) {
  TranslationEditorState& e = TranslationEditor;
  e.TranslationText = text;
  if (Trim(text).empty()) return;
  if (!Trim(e.NameText).empty()) e.SaveEnabled = true;
  e.TestTranslationEnabled = true;
  e.SaveLabel.clear();
}

void TestCurrentPronunciation() {
  const std::string word = Trim(TranslationEditor.NameText);
  if (word.empty()) {
    Beep();
    return;
  }
  std::string text = word;
  // The last match wins, as in TranslationNameChanged; a word without an entry is spoken as typed,
  // trimmed.
  for (std::size_t i = 0; i < Entries(); ++i)
    if (Matches(i, word)) text = Speech.TranslationPronunciations[i];
  SpeakText(text);
}

void TestTranslation() {
  if (Trim(TranslationEditor.TranslationText).empty()) {
    Beep();
    return;
  }
  std::string text = TranslationEditor.TranslationText;
  SpeakText(text);
}

void SaveTranslation() {
  TranslationEditorState& e = TranslationEditor;
  const std::string word = Trim(e.NameText), said = Trim(e.TranslationText);
  if (word.empty() || said.empty()) {
    Beep();
    return;
  }
  bool found = false;
  for (std::size_t i = 0; i < Entries(); ++i) {
    if (!Matches(i, word)) continue;
    Speech.TranslationPronunciations[i] = e.TranslationText;
    found = true;
  }
  if (!found) {
    // Both lists are cut to the shared length so that the new word and its pronunciation get the
    // same index. With a count of 3, 5 words and 4 pronunciations, both are cut to 3, the new pair
    // stands at index 3 and the count becomes 4.
    Speech.TranslationWords.resize(Entries());
    Speech.TranslationPronunciations.resize(Entries());
    Speech.TranslationWords.push_back(word);
    Speech.TranslationPronunciations.push_back(said);
    Speech.TranslationCount = static_cast<int>(Speech.TranslationWords.size());
  }
  ForgetFailedWrite();
  if (!SaveNarratorTranslations()) {
    // The boxes keep the word for another try; the table is the file's again.
    e.SaveLabel.clear();
    ShowMessage("The file " + NarratorTranslationPath() + " could not be written" + WhyNotWritten() +
                    ". The pronunciation of '" + word + "' was not saved: the file is as it was.",
                "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  e.SaveLabel = "'" + word + "' - '" + said + "' Saved!";
  ClearAfterSave();
}

}  // namespace gv
