#pragma once
// The editable vocabulary of the narration: 200 phrase categories, each with a default text
// (which also names it) and 20 variant wordings of at most 30 characters, kept in a phrase
// file of the program folder. For every play the narration draws one variant of each
// category into PlayPhraseChoice, favouring the first; every narration routine inserts
// "phrase N" from there.
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int PhraseCategoryCount = 200;
inline constexpr int PhraseVariantCount = 20;
inline constexpr int PhraseTextLength = 30;  // bytes of one phrase record
inline constexpr int PhraseRecordCount = PhraseCategoryCount * PhraseVariantCount;
inline constexpr const char* DefaultPhraseFileName = "FBpbp.FBp";

template <class T>
using ByPhraseCategory = OneBased<T, PhraseCategoryCount>;

struct PhraseState {
  // The start-up value is the built-in defaults, until a phrase file is loaded.
  PhraseState();

  ByPhraseCategory<std::string> PhraseCategoryNames;  // default text of each category
  // The variants: [variant 1..20][category 1..200], texts without trailing blanks.
  OneBased<ByPhraseCategory<std::string>, PhraseVariantCount> PhraseTable;
  // The variant drawn for the current play, by category.
  ByPhraseCategory<std::string> PlayPhraseChoice;
};

extern PhraseState Phrases;

// The built-in default text of a category (1..200).
const std::string& DefaultPhraseText(int category);
// Sets every category's default text, and every variant of the table to it.
void SetDefaultPlayByPlayPhrases();

// Record number of a category's variant in the phrase file.
constexpr long PhraseRecordNumber(int category, int variant) { return category * 20L + variant - 20; }
// The phrase file in use: the settings' file name in the program folder (a name that is
// already a whole path is taken as it is; no name means the default file).
std::string PhraseFilePath();

// Reads the phrase file into the table. Each variant is its record trimmed; one shorter than
// 5 characters takes the default text, and variant 1 always does. Records past the end of a
// short or missing file read as blanks. A file that is there but damaged (shorter than the
// whole table, or a folder) is named in a message; the defaults fill what it lacks.
void LoadPlayByPlayPhrases();
// Writes every variant of every category (variant 1 included) to the phrase file as one
// step; false, with a message naming the file and the file as it was, when it fails.
bool SavePlayByPlayPhrases();

// The bytes of the phrase file for the table in memory: 4,000 records of 30 blank-padded bytes.
std::string PhraseFileBytes();

// The play's draw of every category (in order 1 to 200), then the wet-footing swaps and the
// retired wordings. Draws RandomRoll(100) per category and the roll of its band.
void DrawPlayPhrases();
// The play's choice of a category ("phrase N").
const std::string& Phrase(int category);

}  // namespace gv
