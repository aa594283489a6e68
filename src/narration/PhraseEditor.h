#pragma once
// The phrase editor's logic (the window "Play By Play Descriptions" only shows it): the
// categories listed, the shown category's 20 wordings, the search over the wordings, and the
// saves and the switch of the phrase file. Edits go straight into the phrase table, so the
// next plays use them before any save.
#include <string>
#include <vector>

#include "narration/PhraseTable.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int EditablePhraseCategories = 191;  // the categories the list offers
inline constexpr int SearchedPhraseVariants = 10;     // the variants the search looks at
inline constexpr const char* PhraseFilePattern = "*.FBp*";

struct PhraseEditorState {
  int CurrentPhraseCategory = 1;                          // the category shown, 1..191
  std::vector<std::string> CategoryLines;                 // PBPlist
  std::string FrameCaption;                               // PBPframe: variant 1 in quotes
  OneBased<std::string, PhraseVariantCount> VariantText;  // PBPtext(1..20)
  std::vector<std::string> SearchLines;                   // SearchList
  std::vector<std::string> PhraseFiles;                   // PbpFileList
  std::string FolderLabel;                                // Label8
  std::string SaveAsText = "NewPbpFile";
  bool SaveAsFrameVisible = false;
};
extern PhraseEditorState PhraseEditor;

// The window's activation: the phrase files of the program folder, the table fresh from the
// file in use (unsaved edits of an earlier opening are gone), categories 1 to 191 listed and
// category 1 shown.
void ActivatePhraseEditor();
// A click on line `index` (0 the first) of the category list: that category is shown.
void ChoosePhraseCategory(int index);
// Shows CurrentPhraseCategory: its wordings, with retired wordings replaced in the boxes and,
// through PhraseTextChanged, in the table.
void DISPLAYpbp();
// Box `variant` (1..20) changed: the wording is stored without trailing blanks, cut to 30.
void PhraseTextChanged(int variant, const std::string& text);
// "Search PBP": every variant 1 to 10 of categories 1 to 200 that holds the trimmed text
// (any case), as "nnn wording".
void SearchPhrases(const std::string& text);
// "&Save" and "&Cancel".
bool SavePhraseEditor();
void CancelPhraseEditor();
// The save-as frame's "Save": the table is written as SaveAsText + ".FBp" in the program
// folder, which becomes the phrase file in use. A name that is not a plain file name is
// refused with a message.
bool SavePhrasesAs();
// A click on a phrase file: asks whether to change to it; on Yes the current table is written
// to the file in use, the chosen file becomes the one in use and is loaded.
void ChoosePhraseFile(const std::string& fileName);

}  // namespace gv
