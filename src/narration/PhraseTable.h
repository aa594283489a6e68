#pragma once
// The editable vocabulary of the narration: 200 phrase categories, each with a default text
// (which also names it) and 20 variant wordings of at most 30 characters, kept in a phrase
// file of the program folder. For every play the narration draws one variant of each
// category into PlayPhraseChoice, favouring the first; every narration routine inserts
// "phrase N" from there.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int PhraseCategoryCount = 200;
inline constexpr int PhraseVariantCount = 20;
inline constexpr int PhraseTextLength = 30;  // bytes of one phrase record
inline constexpr int PhraseRecordCount = PhraseCategoryCount * PhraseVariantCount;
inline constexpr const char* DefaultPhraseFileName = "FBpbp.FBp";

template <class T>
using ByPhraseCategory = OneBased<T, PhraseCategoryCount>;

// One row of phrase texts by category: a variant of every category, or the defaults. It
// reads and writes as a plain table of texts, and remembers which categories were reached
// for writing (any non-const access, an assignment of the row, its construction) until the
// play's draw has prepared them again (see DrawPlayPhrases).
class PhraseRow {
 public:
  PhraseRow() { MarkAll(); }
  PhraseRow(const PhraseRow& other) : texts_(other.texts_) { MarkAll(); }
  PhraseRow& operator=(const PhraseRow& other) {
    texts_ = other.texts_;
    MarkAll();
    return *this;
  }

  std::string& operator[](long category) {
    Mark(category);
    return texts_[category];
  }
  const std::string& operator[](long category) const { return texts_[category]; }
  const std::string* begin() const { return texts_.begin(); }
  const std::string* end() const { return texts_.end(); }
  bool operator==(const PhraseRow& other) const { return texts_ == other.texts_; }

  // Whether a category may have changed since the last ClearMarks.
  bool Marked(long category) const {
    const auto bit = static_cast<std::size_t>(category);
    return (marks_[bit / 64] >> (bit % 64)) & 1U;
  }
  bool AnyMarked() const { return (marks_[0] | marks_[1] | marks_[2] | marks_[3]) != 0; }
  void ClearMarks() { marks_ = {}; }

  // Whether any row at all may have been marked since the last ClearAnyRowMarked: false means
  // no row holds a mark set since then, so none need be looked at.
  static bool AnyRowMarked() { return anyRowMarked_; }
  static void ClearAnyRowMarked() { anyRowMarked_ = false; }

 private:
  void Mark(long category) {
    const auto bit = static_cast<std::size_t>(category) & 255U;
    marks_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    anyRowMarked_ = true;
  }
  void MarkAll() {
    marks_ = {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}};
    anyRowMarked_ = true;
  }

  static inline bool anyRowMarked_ = true;

  ByPhraseCategory<std::string> texts_;
  std::array<std::uint64_t, 4> marks_{};  // bit c: category c (1..200)
};

class PhraseChoices;

// The wording a category tells on the current play: a handle on the play's choices that reads
// as the text the category tells now. Copying the handle copies no text.
class ToldPhrase {
 public:
  ToldPhrase(const PhraseChoices& choices, long category) : choices_(&choices), category_(category) {}

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  operator std::string_view() const { return Text(); }
  bool operator==(std::string_view text) const { return std::string_view(Text()) == text; }
  friend std::string operator+(std::string head, const ToldPhrase& p) { return head += p.Text(); }
  friend std::string operator+(const ToldPhrase& p, std::string_view tail) {
    std::string s = p.Text();
    s += tail;
    return s;
  }

 protected:
  const PhraseChoices* choices_;
  long category_;
};

// The same handle on choices that may be changed: a text assigned to it is kept in the
// choices (assigning one choice to another copies the text).
class ChosenPhrase : public ToldPhrase {
 public:
  ChosenPhrase(PhraseChoices& choices, long category) : ToldPhrase(choices, category), changed_(&choices) {}
  ChosenPhrase(const ChosenPhrase&) = default;

  ChosenPhrase& operator=(std::string_view text);
  ChosenPhrase& operator=(const ChosenPhrase& other) { return *this = std::string_view(other.Text()); }
  ChosenPhrase& operator=(const ToldPhrase& other) { return *this = std::string_view(other.Text()); }
  ChosenPhrase& operator=(const std::string& text) { return *this = std::string_view(text); }
  ChosenPhrase& operator=(const char* text) { return *this = std::string_view(text); }

  // Tells `wording`, which must outlive the choice's use (the draw's prepared texts do).
  void Point(const std::string& wording);

 private:
  PhraseChoices* changed_;
};

// The wording every category tells on the current play. The draw only notes the variant it
// chose for each category (one byte each, so a draw writes a few cache lines, not a text or
// pointer per category); the variant's prepared wording is looked up when the choice is read.
// A choice may instead point at a wording (the swaps and retired wordings after the draw), or
// keep a text assigned to it. Copying the choices copies the texts they tell.
class PhraseChoices {
 public:
  PhraseChoices() = default;
  PhraseChoices(const PhraseChoices& other) { CopyTexts(other); }
  PhraseChoices& operator=(const PhraseChoices& other) {
    if (this != &other) CopyTexts(other);
    return *this;
  }

  ChosenPhrase operator[](long category) { return {*this, category}; }
  ToldPhrase operator[](long category) const { return {*this, category}; }

  // The text a category tells: the prepared wording of its drawn variant, the wording it
  // points at, or its own text.
  const std::string& Text(long category) const;
  // The draw's choice: the category tells the prepared wording of `variant` (1..20).
  void Draw(long category, int variant) { drawn_[category] = static_cast<std::uint8_t>(variant); }
  // The variant whose prepared wording the category tells, or 0 when it tells another text.
  int Drawn(long category) const { return drawn_[category]; }
  void Point(long category, const std::string& wording) {
    drawn_[category] = 0;
    pointed_[category] = &wording;
  }
  void Assign(long category, std::string_view text) {
    // The text may be this choice's own text or wording: copied before the choice forgets it.
    own_[category].assign(text.data(), text.size());
    drawn_[category] = 0;
    pointed_[category] = nullptr;
  }

 private:
  void CopyTexts(const PhraseChoices& other) {
    for (long c = 1; c <= PhraseCategoryCount; ++c) Assign(c, other.Text(c));
  }

  ByPhraseCategory<std::uint8_t> drawn_{};                // variant drawn, or 0: pointed_ or own_
  ByPhraseCategory<const std::string*> pointed_{};  // a wording told, or null for own_
  ByPhraseCategory<std::string> own_;
};

inline const std::string& ToldPhrase::Text() const { return choices_->Text(category_); }
inline ChosenPhrase& ChosenPhrase::operator=(std::string_view text) {
  changed_->Assign(category_, text);
  return *this;
}
inline void ChosenPhrase::Point(const std::string& wording) { changed_->Point(category_, wording); }

struct PhraseState {
  // The start-up value is the built-in defaults, until a phrase file is loaded.
  PhraseState();

  PhraseRow PhraseCategoryNames;  // default text of each category
  // The variants: [variant 1..20][category 1..200], texts without trailing blanks.
  OneBased<PhraseRow, PhraseVariantCount> PhraseTable;
  // The variant drawn for the current play, by category.
  PhraseChoices PlayPhraseChoice;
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
