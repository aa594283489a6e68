#pragma once
// The narrator translation editor's logic (the window "Narrator Translation Editor" only
// shows it): a word typed, its pronunciation found in the translation table, tried aloud and
// saved. Words match when, trimmed and upper-cased, they are equal.
#include <string>

namespace gv {

struct TranslationEditorState {
  std::string NameText;         // the word
  std::string TranslationText;  // how it is to be said
  std::string SaveLabel;        // the confirmation of the last save
  bool TestCurrentEnabled = false;
  bool TestTranslationEnabled = false;
  bool SaveEnabled = false;
};
extern TranslationEditorState TranslationEditor;

// The window's activation: both boxes and the confirmation emptied, the three buttons off.
void ActivateTranslationEditor();
// The word box changed: shows the word's stored pronunciation (the last matching entry), or
// nothing; a word that is not blank enables "Test Current Pronunciation".
void TranslationNameChanged(const std::string& text);
// The pronunciation box changed: a text that is not blank enables "Test Translation", and
// "Save" when the word is not blank either.
void TranslationTextChanged(const std::string& text);
// Speaks the word as the narrator says it now (beeps for a blank word).
void TestCurrentPronunciation();
// Speaks the pronunciation typed (beeps when it is blank).
void TestTranslation();
// Stores the pronunciation for every entry of the word, or appends a new entry, writes the
// translation file and reads it again; beeps and stores nothing when a box is blank.
void SaveTranslation();

}  // namespace gv
