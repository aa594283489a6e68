/*
 * Works on the one shared phrase table through PhraseEditor, the state that the window shows.
 * Activation loads the table and shows category 1. Showing a category copies its wordings into the
 * boxes, and a changed box is written back to the table through PhraseTextChanged. Saves and loads
 * take their path from ProgramSettings.PlayByPlayFileName, so save-as and the change of file
 * depend on when that name is set.
 */
#include "narration/PhraseEditor.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

PhraseEditorState PhraseEditor;

namespace {

struct RetiredWording {
  int category;
  int lastVariant;
  const char* old;
  bool trimmed;     // the box text is trimmed before the test
  bool wholeText;   // the whole text must equal the old wording (else it begins with it)
  const char* now;
};

// Wordings of older phrase files replaced on display, in this order.
constexpr RetiredWording RetiredWordings[] = {
    {103, 20, "HOLY", false, false, "towering kick"},
    {116, 20, "but he stubbed", true, false, "but wide left"},
    {126, 20, "snow white", false, false, "snowing very hard now"},
    {4, 4, "he ran into the official", true, true, "he slipped and fell"},
    {116, 20, "but he shanked it", false, false, "but wide left"},
    {1, 20, "pancaked by", false, false, "dragged down by"},
    {128, 20, "they're leaving the arena", false, false, "they're leaving the stadium"},
    {69, 20, "with a bullet quick drop", false, false, "with a quick drop"},
    {69, 20, "with a lightening quick drop", false, false, "with a short drop"},
    {47, 20, "got rushers everywhere", false, false, "all kinds of pressure"},
    {35, 20, "slowing coming to the line", false, false, "slowly coming to the line"},
};

std::string ProgramFolderInUse() { return Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder; }

void ListPhraseFiles() { PhraseEditor.PhraseFiles = ListFiles(ProgramFolderInUse(), PhraseFilePattern); }

std::string Field30(const std::string& text) {
  std::string t = text.substr(0, PhraseTextLength);
  t.resize(PhraseTextLength, ' ');
  return t;
}

// A name typed for a phrase file must stay a file of the program folder.
bool PlainFileName(const std::string& name) {
  // A colon or a leading backslash would make PhraseFilePath take the name as a whole path,
  // outside the program folder. Two dots in a row are refused anywhere, so "a..b" does not pass
  // either.
  return !name.empty() && name.find_first_of("\\/:*?\"<>|") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

void ActivatePhraseEditor() {
  PhraseEditorState& e = PhraseEditor;
  ListPhraseFiles();
  e.FolderLabel = "FBpbp.FBp file location: " + ProgramFolderInUse();
  SetDefaultPlayByPlayPhrases();
  LoadPlayByPlayPhrases();
  e.CategoryLines.clear();
  for (int c = 1; c <= EditablePhraseCategories; ++c)
    e.CategoryLines.push_back(std::to_string(c) + " " + Field30(std::as_const(Phrases).PhraseCategoryNames[c]));
  e.CurrentPhraseCategory = 1;
  DISPLAYpbp();
}

void ChoosePhraseCategory(int index) {
  if (index < 0 || index >= EditablePhraseCategories) return;
  PhraseEditor.CurrentPhraseCategory = index + 1;
  DISPLAYpbp();
}

void DISPLAYpbp() {
  PhraseEditorState& e = PhraseEditor;
  const int c = std::clamp(e.CurrentPhraseCategory, 1, PhraseCategoryCount);
  // Read through a const view, because reaching an entry for writing marks it as edited and the
  // next draw would prepare its wording again for nothing.
  e.FrameCaption = "'" + RTrim(std::as_const(Phrases).PhraseTable[1][c]) + "'";
  for (int v = 1; v <= PhraseVariantCount; ++v) e.VariantText[v] = RTrim(std::as_const(Phrases).PhraseTable[v][c]);
  for (const RetiredWording& r : RetiredWordings) {
    if (r.category != c) continue;
    for (int v = 1; v <= r.lastVariant; ++v) {
      const std::string box = r.trimmed ? Trim(e.VariantText[v]) : e.VariantText[v];
      // Unless wholeText is set only the beginning must match, yet the whole box is replaced: in
      // category 116 "but he stubbed his toe" becomes "but wide left".
      const bool old = r.wholeText ? box == r.old : box.rfind(r.old, 0) == 0;
      // This writes to the table too, so merely showing a category can change what the next save
      // puts in the file.
      if (old) PhraseTextChanged(v, r.now);
    }
  }
}

void PhraseTextChanged(int variant, const std::string& text) {
  if (variant < 1 || variant > PhraseVariantCount) return;
  PhraseEditorState& e = PhraseEditor;
  const int c = std::clamp(e.CurrentPhraseCategory, 1, PhraseCategoryCount);
  e.VariantText[variant] = text;
  // The cut can leave a blank at the end, hence the second RTrim: when the 30th character of a
  // 35-character text is a blank, at most 29 are stored. The box keeps the full text until the
  // category is shown again.
  Phrases.PhraseTable[variant][c] = RTrim(RTrim(text).substr(0, PhraseTextLength));
}

void SearchPhrases(const std::string& text) {
  PhraseEditorState& e = PhraseEditor;
  e.SearchLines.clear();
  const std::string wanted = UCase(Trim(text));
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= SearchedPhraseVariants; ++v) {
      const std::string wording = Field30(std::as_const(Phrases).PhraseTable[v][c]);
      // An empty search text is found at the start of every wording, so it lists all 200 x 10 =
      // 2000 lines.
      if (UCase(wording).find(wanted) == std::string::npos) continue;
      char number[8];
      std::snprintf(number, sizeof number, "%3d", c);
      e.SearchLines.push_back(std::string(number) + " " + wording);
    }
  }
}

bool SavePhraseEditor() { return SavePlayByPlayPhrases(); }

void CancelPhraseEditor() { LoadPlayByPlayPhrases(); }

bool SavePhrasesAs() {
  PhraseEditorState& e = PhraseEditor;
  const std::string name = Trim(e.SaveAsText);
  if (!PlainFileName(name)) {
    ShowMessage("A phrase file name may not contain \\ / : * ? \" < > | or \"..\".", "Save As Name", MsgButtons::Ok,
                MsgIcon::Exclamation);
    return false;
  }
  // Set before the save, which takes its path from this name; the old file stays as it was last
  // written.
  ProgramSettings.PlayByPlayFileName = Left(name + ".FBp", 40);
  SaveProgramSettings();
  const bool saved = SavePlayByPlayPhrases();
  // Listed after the write, so that a newly made file can appear.
  ListPhraseFiles();
  return saved;
}

void ChoosePhraseFile(const std::string& fileName) {
  PhraseEditorState& e = PhraseEditor;
  e.SaveAsFrameVisible = false;
  const std::string question = "Change play-by-play file to " + fileName + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
  if (!PlainFileName(fileName)) return;
  // Must come before the name changes: afterwards the current table would overwrite the chosen
  // file instead of being kept in the old one.
  SavePlayByPlayPhrases();
  ProgramSettings.PlayByPlayFileName = fileName;
  SaveProgramSettings();
  LoadPlayByPlayPhrases();
  DISPLAYpbp();
}

}  // namespace gv
