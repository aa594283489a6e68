#pragma once
// The record book editor: the list of the book's named categories, the five entries of the
// category on show, edits that go straight into the book in memory, and Save and Cancel.
// The book is the one in RecordBooks.RecordBookFolder, which the caller chooses before the
// editor opens (the league folder or the all-time records' folder).
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct RecordEditorState {
  int CurrentCategory = 1;            // 1..400
  std::vector<std::string> Lines;     // the category list's lines
  std::vector<int> LineCategories;    // the category of each line
};
extern RecordEditorState RecordEditor;

// The window's activation: reloads the book from its file, rebuilds the list and shows
// category 1.
void RecordEditorActivate();
// The list line of a category ("Rushing Att/Game", "Wins/Season") and the frame's caption,
// which is the same text.
std::string RecordEditorCategoryText(int category);
// Makes the category of a list line (from 0) current; a line outside the list changes nothing.
void RecordEditorChooseLine(int line);

// The box texts of entry 1..5 of the current category.
std::string RecordEditorValueText(int entry);
std::string RecordEditorHolderText(int entry);
std::string RecordEditorTeamText(int entry);
std::string RecordEditorDateText(int entry);

// Edits of entry 1..5 of the current category, as the user types them.
void RecordEditorSetValue(int entry, const std::string& text);
void RecordEditorSetHolder(int entry, const std::string& text);
void RecordEditorSetTeam(int entry, const std::string& text);
void RecordEditorSetDate(int entry, const std::string& text);
// The value a value box stores: the leading number, rounded half to even, kept within the
// 16-bit range; 0 when the text starts with no number.
int16_t RecordEditorParseValue(const std::string& text);

// Save writes the whole book to its file; Cancel reloads it from the file, dropping the
// edits, and writes nothing.
bool RecordEditorSave();
void RecordEditorCancel();

}  // namespace gv
