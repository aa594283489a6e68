/*
 * Edits the record book in memory. The text getters and the setters all reach an entry through
 * CurrentCategory, so choosing a list line redirects every one of them. Activation loads the book
 * before it builds the list, because the category names are part of the book.
 */
#include "reports/RecordEditor.h"

#include <algorithm>

#include "league/RecordBook.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

RecordEditorState RecordEditor;

namespace {

bool EntryOk(int entry) { return entry >= 1 && entry <= RecordRanks; }

// Checks nothing itself: callers test EntryOk first, and CurrentCategory is only ever set to 1 or
// to a category taken from the list.
RecordBookEntry& Entry(int entry) { return RecordBooks.RecordBook[RecordEditor.CurrentCategory][entry]; }

// Cuts before padding, so a long text keeps its start; the getters trim the padding off again.
std::string Fitted(const std::string& text, long width) { return PadField(Left(text, width), width); }

// The ranges alternate by hundreds: category 150 is a season record, category 250 a game record.
bool SeasonCategory(int c) { return (c >= 101 && c <= 200) || (c >= 301 && c <= 400); }

}  // namespace

std::string RecordEditorCategoryText(int category) {
  if (category < 1 || category > RecordCategoryCount) return "";
  return RecordBooks.RecordCategoryNames[category] + (SeasonCategory(category) ? "/Season" : "/Game");
}

void RecordEditorActivate() {
  RecordEditorState& e = RecordEditor;
  LoadRecordBook();
  e.CurrentCategory = 1;
  e.Lines.clear();
  e.LineCategories.clear();
  for (int c = 1; c <= RecordCategoryCount; ++c) {
    // Unnamed categories get no line, so line and category numbers drift apart; LineCategories
    // must grow in step with Lines.
    if (RecordBooks.RecordCategoryNames[c].empty()) continue;
    e.Lines.push_back(RecordEditorCategoryText(c));
    e.LineCategories.push_back(c);
  }
}

void RecordEditorChooseLine(int line) {
  if (line < 0 || line >= static_cast<int>(RecordEditor.LineCategories.size())) return;
  RecordEditor.CurrentCategory = RecordEditor.LineCategories[static_cast<std::size_t>(line)];
}

std::string RecordEditorValueText(int entry) { return EntryOk(entry) ? std::to_string(Entry(entry).Value) : ""; }
std::string RecordEditorHolderText(int entry) { return EntryOk(entry) ? RTrim(Entry(entry).Holder) : ""; }
std::string RecordEditorTeamText(int entry) { return EntryOk(entry) ? RTrim(Entry(entry).Team) : ""; }
std::string RecordEditorDateText(int entry) { return EntryOk(entry) ? RTrim(Entry(entry).Date) : ""; }

int16_t RecordEditorParseValue(const std::string& text) {
  const double value = Val(text);
  // NaN is the only value unequal to itself, and the clamp below would let it through.
  if (!(value == value)) return 0;
  return ToInt16(static_cast<double>(RoundEven(std::clamp(value, -40000.0, 40000.0))));
}

void RecordEditorSetValue(int entry, const std::string& text) {
  if (EntryOk(entry)) Entry(entry).Value = RecordEditorParseValue(text);
}
void RecordEditorSetHolder(int entry, const std::string& text) {
  if (EntryOk(entry)) Entry(entry).Holder = Fitted(text, 10);
}
void RecordEditorSetTeam(int entry, const std::string& text) {
  if (EntryOk(entry)) Entry(entry).Team = Fitted(text, 3);
}
void RecordEditorSetDate(int entry, const std::string& text) {
  if (EntryOk(entry)) Entry(entry).Date = Fitted(text, 12);
}

bool RecordEditorSave() { return SaveRecordBook(); }

void RecordEditorCancel() { LoadRecordBook(); }

}  // namespace gv
