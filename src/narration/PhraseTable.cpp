#include "narration/PhraseTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The default text of each category, 1 to 200; it also names the category in the editor.
const std::array<std::string, PhraseCategoryCount> DefaultTexts = {
    "tackled by",  // 1
    "nailed by",  // 2
    "finally tackled by",  // 3
    "he slipped and fell",  // 4
    "with the tackle",  // 5
    "complete",  // 6
    "bad throw",  // 7
    "great catch by",  // 8
    "not much room to run",  // 9
    "has room to run",  // 10
    "fights for yardage",  // 11
    "he could go all the way",  // 12
    "he's gone",  // 13
    "sacked by",  // 14
    "intercepted by",  // 15
    "fumble",  // 16
    "breaks the tackle",  // 17
    "dropped the pass",  // 18
    "it's deflected by",  // 19
    "following",  // 20
    "cuts through the line",  // 21
    "big hole",  // 22
    "fades back to pass",  // 23
    "terrible kick",  // 24
    "booming kick",  // 25
    "heading for the end zone",  // 26
    "heavy rush",  // 27
    "has time to throw",  // 28
    "scrambling",  // 29
    "still on his feet",  // 30
    "stretches",  // 31
    "can't come up with it",  // 32
    "nice cut",  // 33
    "hurry up offense",  // 34
    "slow down offense",  // 35
    "shotgun formation",  // 36
    "man in motion",  // 37
    "is calling an audible",  // 38
    "calls out the signals",  // 39
    "on the run",  // 40
    "he'll score",  // 41
    "gives to",  // 42
    "hand off to",  // 43
    "with the hand off",  // 44
    "he tripped on the center!",  // 45
    "he might run",  // 46
    "he better get rid of it",  // 47
    "being chased by",  // 48
    "is after him",  // 49
    "there he goes",  // 50
    "kneels down",  // 51
    "that will burn some time",  // 52
    "he needs a block",  // 53
    "he's got the sideline",  // 54
    "he hits the line",  // 55
    "can't finish him off",  // 56
    "has him!",  // 57
    "broke loose!",  // 58
    "has him at the line!",  // 59
    "met at the line by",  // 60
    "the footing is getting bad!",  // 61
    "didn't fool anyone!",  // 62
    "changing direction!",  // 63
    "now he's really got problems",  // 64
    "not much room for",  // 65
    "fights for yardage",  // 66
    "big gainer!",  // 67
    "sprints outside",  // 68
    "with a quick drop",  // 69
    "fades deep in the pocket",  // 70
    "he got away!",  // 71
    "waiting",  // 72
    "is scrambling",  // 73
    "fires",  // 74
    "the pass from",  // 75
    "bats it down!",  // 76
    "knocked down by",  // 77
    "dumps it off to",  // 78
    "open",  // 79
    "wide open!",  // 80
    "well covered",  // 81
    "double covered",  // 82
    "bad throw by",  // 83
    "the wind took that one",  // 84
    "tipped it!",  // 85
    "nice pass",  // 86
    "with a great catch!",  // 87
    "he bobbles the ball",  // 88
    "picked it off!",  // 89
    "dropped it!",  // 90
    "hit him in the hands",  // 91
    "he'll go in untouched!",  // 92
    "high stepping in!",  // 93
    "back to the line",  // 94
    "shook him off",  // 95
    "is doing a sack dance!",  // 96
    "two point try coming",  // 97
    "the snap is fumbled!",  // 98
    "it hit the upright",  // 99
    "two points!",  // 100
    "they don't convert",  // 101
    "back in punt formation",  // 102
    "good hang time",  // 103
    "Blocked!",  // 104
    "swarmed under",  // 105
    "yard attempt for",  // 106
    "this will give them the lead",  // 107
    "this is a chip shot",  // 108
    "this is a long one",  // 109
    "good snap from center",  // 110
    "low snap",  // 111
    "the kick is up",  // 112
    "he hooked it",  // 113
    "it's dead center",  // 114
    "it's long enough",  // 115
    "but wide right",  // 116
    "but it's short",  // 117
    "that should have been easy",  // 118
    "what a kick!",  // 119
    "could go",  // 120
    "slipped through his hands",  // 121
    "slipped on the wet turf",  // 122
    "continues to rain",  // 123
    "continues to snow",  // 124
    "raining very hard",  // 125
    "snowing very hard",  // 126
    "need a first down",  // 127
    "they're leaving the stadium",  // 128
    "they're chewing up the clock",  // 129
    "slight breeze at his back",  // 130
    "wind at his back",  // 131
    "strong wind at his back",  // 132
    "slight breeze in his face",  // 133
    "into the wind",  // 134
    "strong wind in his face",  // 135
    "has some tricks up his sleeve",  // 136
    "is furious!",  // 137
    "what a call by",  // 138
    "they won't catch",  // 139
    "is after him",  // 140
    "being chased by",  // 141
    "hit there",  // 142
    "it's good",  // 143
    "has room to run",  // 144
    "it's really windy on the field",  // 145
    "the field is getting slick",  // 146
    "bad snap!",  // 147
    "they're blitzing",  // 148
    "covered by",  // 149
    "opens a big hole",  // 150
    "out of bounds",  // 151
    "TOUCHDOWN!",  // 152
    "first down",  // 153
    "there's a fight breaking out!",  // 154
    "this Is brutal!",  // 155
    "order is being restored",  // 156
    "they'll need to measure it",  // 157
    "it'll be close..",  // 158
    "it's just short",  // 159
    "they made it!",  // 160
    "but he's got it",  // 161
    "no gain",  // 162
    "gain of",  // 163
    "dive play",  // 164
    "trap",  // 165
    "sweep",  // 166
    "hands to",  // 167
    "dives over the line",  // 168
    "hitch",  // 169
    "play action",  // 170
    "he's looking to pass!",  // 171
    "screen to",  // 172
    "short",  // 173
    "long",  // 174
    "triple covered!",  // 175
    "incomplete",  // 176
    "is sacked!",  // 177
    "down he goes!",  // 178
    "will try the extra point",  // 179
    "no good",  // 180
    "have to hurry",  // 181
    "but he got the ball down",  // 182
    "not going anywhere!",  // 183
    "touches him down",  // 184
    "Safety!",  // 185
    "finally tackled",  // 186
    "bomb to",  // 187
    "hail mary pass!",  // 188
    "return of",  // 189
    "just shaken up",  // 190
    "wind knocked out",  // 191
    "slight ankle sprain",  // 192
    "concussion",  // 193
    "bruised knee",  // 194
    "pulled hamstring",  // 195
    "shoulder seperation",  // 196
    "sprained knee",  // 197
    "broken arm",  // 198
    "broken leg",  // 199
    "torn ACL",  // 200
};

constexpr int ShortestKeptVariant = 5;   // a stored variant shorter than this takes the default
constexpr int ShortestUsableChoice = 3;  // a drawn variant shorter than this takes the default
constexpr int MisspeltInchCategory = 162;

// Wordings a drawn variant is told with instead.
struct Rewording {
  std::string_view From;
  std::string_view To;
};
constexpr Rewording ExactRewordings[] = {
    {"earholed by", "brought down by"},
    {"showded by", "chased by"},
    {"burried under", "surrounded"},
};

// Retired wordings of older phrase files, by category; applied in this order.
struct RetiredWording {
  int Category;
  std::string_view Old;
  bool WholeText;  // the choice must equal the old wording, not only begin with it
  std::string_view Replacement;
};
constexpr RetiredWording RetiredWordings[] = {
    {103, "HOLY", false, "towering kick"},
    {126, "snow white", false, "snowing very hard now"},
    {116, "but he stubbed", false, "but wide left"},
    {4, "he ran into the official", true, "he slipped and fell"},
    {116, "but he shanked it", false, "but it's wide left"},
    {1, "pancaked by", false, "dragged down by"},
    {128, "they're leaving the arena", false, "they're leaving the stadium"},
    {69, "with a bullet quick drop", false, "with a quick drop"},
    {69, "with a lightening quick drop", false, "with a short drop"},
    {47, "got rushers everywhere", false, "better get rid of it"},
    {35, "slowing coming to the line", false, "slowly coming to the line"},
};

// The categories of the retired wordings, in the same order, read together after each draw.
constexpr auto RetiredCategories = [] {
  std::array<std::uint8_t, std::size(RetiredWordings)> categories{};
  for (std::size_t i = 0; i < categories.size(); ++i) categories[i] = static_cast<std::uint8_t>(RetiredWordings[i].Category);
  return categories;
}();

// On a wet field a dropped pass and a fumble may be told as the ball slipping away, and a
// fall as slipping on the wet turf.
constexpr int DroppedPassCategory = 18;
constexpr int FumbleCategory = 16;
constexpr int SlippedThroughHandsCategory = 121;
constexpr int SlippedAndFellCategory = 4;
constexpr int SlippedOnWetTurfCategory = 122;

bool BeginsWith(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && text.substr(0, head.size()) == head;
}

bool IsWholePath(std::string_view name) {
  return name.find(':') != std::string_view::npos || (!name.empty() && name.front() == '\\');
}

// The variants a play's roll of 100 leads to: a roll up to 30 tells variant 1; a higher one
// draws a roll of its band's size and adds the band's base (31-80: 2-5, 81-95: 5-10, 96-99:
// 11-15, 100: 16-20). A table in place of the chain of comparisons: the rolls are random, so
// the chain's branches could not be foreseen.
struct VariantBand {
  std::uint8_t Base;
  std::uint8_t Size;  // 0: the variant is Base, with no further roll
};
constexpr std::array<VariantBand, 101> VariantBands = [] {
  std::array<VariantBand, 101> bands{};
  for (int r = 0; r <= 100; ++r) {
    bands[static_cast<std::size_t>(r)] = r <= 30 ? VariantBand{1, 0}
                                         : r <= 80 ? VariantBand{1, 4}
                                         : r <= 95 ? VariantBand{4, 6}
                                         : r <= 99 ? VariantBand{10, 5}
                                                   : VariantBand{15, 5};
  }
  return bands;
}();

// A variant drawn by the play's roll of 100, `hundred` (0..100), and the roll of its band;
// `roll(n)` is RandomRoll.
template <class Roll>
int DrawVariant(int hundred, Roll& roll) {
  const VariantBand band = VariantBands[static_cast<std::size_t>(hundred)];
  if (band.Size == 0) return band.Base;
  return roll(band.Size) + band.Base;
}

}  // namespace

// Defined after the built-in texts it is made from: objects of one file are built in the order
// they are written, and a table built first would copy texts not yet there (a program that has
// not loaded the phrase file yet would narrate blanks).
PhraseState Phrases;

PhraseState::PhraseState() {
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    PhraseCategoryNames[c] = DefaultPhraseText(c);
    for (int v = 1; v <= PhraseVariantCount; ++v) PhraseTable[v][c] = DefaultPhraseText(c);
  }
}

const std::string& DefaultPhraseText(int category) {
  return DefaultTexts[static_cast<std::size_t>(category - 1)];
}

void SetDefaultPlayByPlayPhrases() {
  Phrases.PhraseCategoryNames = PhraseState().PhraseCategoryNames;
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][c] = DefaultPhraseText(c);
  }
}

std::string PhraseFilePath() {
  std::string name = Trim(ProgramSettings.PlayByPlayFileName);
  if (name.empty()) name = DefaultPhraseFileName;
  if (IsWholePath(name)) return name;
  std::string folder = Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder + name;
}

void LoadPlayByPlayPhrases() {
  SetDefaultPlayByPlayPhrases();
  const std::string path = PhraseFilePath();
  const bool isFolder = FolderExists(path);
  const std::string bytes = isFolder ? std::string() : ReadFileBytes(path).value_or(std::string());
  const bool present = isFolder || FileExists(path);

  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) {
      const std::size_t at = static_cast<std::size_t>(PhraseRecordNumber(c, v) - 1) * PhraseTextLength;
      const std::string text = at < bytes.size() ? Trim(std::string_view(bytes).substr(at, PhraseTextLength)) : "";
      Phrases.PhraseTable[v][c] = static_cast<long>(text.size()) < ShortestKeptVariant ? Phrases.PhraseCategoryNames[c] : text;
    }
    Phrases.PhraseTable[1][c] = Phrases.PhraseCategoryNames[c];
  }
  for (int v = 1; v <= PhraseVariantCount; ++v) {
    std::string& text = Phrases.PhraseTable[v][MisspeltInchCategory];
    if (text == "not a inch") text = "not an inch";
  }

  // An empty file is the one the start-up makes when none is there: the built-in phrases
  // serve without a word.
  if (present && (isFolder || !bytes.empty()) &&
      bytes.size() < static_cast<std::size_t>(PhraseRecordCount) * PhraseTextLength) {
    ShowMessage("The phrase file " + AbsolutePath(path) +
                    (isFolder ? " is a folder, not a phrase file."
                              : " is shorter than a whole phrase table (it may be damaged)."),
                "Play-by-Play Phrases", MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

std::string PhraseFileBytes() {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(PhraseRecordCount) * PhraseTextLength);
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) bytes += PadField(std::as_const(Phrases).PhraseTable[v][c], PhraseTextLength);
  }
  return bytes;
}

bool SavePlayByPlayPhrases() {
  const std::string path = PhraseFilePath();
  if (WriteFileBytes(path, PhraseFileBytes())) return true;
  ShowMessage("Unable to save the phrases to " + AbsolutePath(path) + ". The file was left as it was.",
              "Play-by-Play Phrases", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

namespace {

// A variant as the draws tell it: trimmed, a choice too short for use replaced by the
// category's default, the fixed rewordings applied. Worked out from the table as it stands at
// each draw, so a variant or default edited since the last draw (even in place) is told as it
// now stands.
std::string_view WorkOutChoice(const PhraseState& p, int c, int v) {
  std::string_view choice = TrimView(p.PhraseTable[v][c]);
  if (static_cast<long>(choice.size()) < ShortestUsableChoice) choice = p.PhraseCategoryNames[c];
  for (const Rewording& r : ExactRewordings) {
    if (choice == r.From) choice = r.To;
  }
  return choice;
}

// Each variant as the draws tell it, worked out ahead of them: [variant][category]. Most are
// the stored variant itself (a phrase file's variants are kept trimmed and long enough), so
// the entry points at the table's own text; the few that need trimming, the default or a
// rewording point at their worked-out text in ReworkedWordings. An entry is worked out again
// before a draw whenever its variant or its category's default was reached for writing since
// (PhraseRow keeps those marks: an edit through the table, a load, a reset of the phrase
// state), so an edited wording is told as it stands from the next draw on.
std::array<std::array<const std::string*, PhraseCategoryCount>, PhraseVariantCount> PreparedWordings{};
std::array<std::array<std::string, PhraseCategoryCount>, PhraseVariantCount> ReworkedWordings;

const std::string& Prepared(int v, int c) {
  return *PreparedWordings[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(c - 1)];
}

// Whether a stored variant is told as it is: no blanks to trim, long enough for use, and not a
// wording told otherwise.
bool ToldAsStored(const std::string& stored) {
  const std::size_t n = stored.size();
  if (static_cast<long>(n) < ShortestUsableChoice || stored.front() == ' ' || stored.back() == ' ') return false;
  for (const Rewording& r : ExactRewordings) {
    if (n == r.From.size() && std::string_view(stored) == r.From) return false;
  }
  return true;
}

// Whether a told wording is the retired one of a retired wording's entry.
bool IsRetired(const RetiredWording& r, std::string_view told) {
  const std::string_view trimmed = TrimView(told);
  return r.WholeText ? trimmed == r.Old : BeginsWith(trimmed, r.Old);
}

// By category (1..200): bit i set when retired wording i is of that category.
constexpr auto RetiredOfCategory = [] {
  static_assert(std::size(RetiredWordings) <= 16);
  std::array<std::uint16_t, PhraseCategoryCount + 1> masks{};
  for (std::size_t i = 0; i < std::size(RetiredWordings); ++i)
    masks[static_cast<std::size_t>(RetiredWordings[i].Category)] |= static_cast<std::uint16_t>(1U << i);
  return masks;
}();

// By retired wording: bit v set when variant v's prepared wording of its category is the
// retired one, so the check after each draw looks at the text only where it can match.
std::array<std::uint32_t, std::size(RetiredWordings)> RetiredVariants{};

void PrepareWording(const PhraseState& p, int v, int c) {
  const auto vi = static_cast<std::size_t>(v - 1);
  const auto ci = static_cast<std::size_t>(c - 1);
  const std::string& stored = p.PhraseTable[v][c];
  if (ToldAsStored(stored)) {
    PreparedWordings[vi][ci] = &stored;
  } else {
    ReworkedWordings[vi][ci].assign(WorkOutChoice(p, c, v));
    PreparedWordings[vi][ci] = &ReworkedWordings[vi][ci];
  }
  // Only the retired wordings of this category: a whole table's preparation (a game's first
  // draw after a load) would otherwise test every entry against every category.
  for (std::uint16_t left = RetiredOfCategory[static_cast<std::size_t>(c)]; left != 0;
       left = static_cast<std::uint16_t>(left & (left - 1))) {
    const auto i = static_cast<std::size_t>(std::countr_zero(left));
    const std::uint32_t bit = std::uint32_t{1} << v;
    if (IsRetired(RetiredWordings[i], *PreparedWordings[vi][ci])) {
      RetiredVariants[i] |= bit;
    } else {
      RetiredVariants[i] &= ~bit;
    }
  }
}

// The replacements of the retired wordings, as texts a choice can point at.
const std::array<std::string, std::size(RetiredWordings)>& RetiredReplacements() {
  static const auto texts = [] {
    std::array<std::string, std::size(RetiredWordings)> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = RetiredWordings[i].Replacement;
    return t;
  }();
  return texts;
}

void PrepareEditedWordings(PhraseState& p) {
  if (!PhraseRow::AnyRowMarked()) return;
  PhraseRow& defaults = p.PhraseCategoryNames;
  bool anyEdit = defaults.AnyMarked();
  for (int v = 1; v <= PhraseVariantCount && !anyEdit; ++v) anyEdit = p.PhraseTable[v].AnyMarked();
  if (!anyEdit) return;
  const PhraseState& table = p;
  for (int v = 1; v <= PhraseVariantCount; ++v) {
    PhraseRow& row = p.PhraseTable[v];
    if (!row.AnyMarked() && !defaults.AnyMarked()) continue;
    for (int c = 1; c <= PhraseCategoryCount; ++c) {
      if (row.Marked(c) || defaults.Marked(c)) PrepareWording(table, v, c);
    }
    row.ClearMarks();
  }
  defaults.ClearMarks();
  PhraseRow::ClearAnyRowMarked();
}

}  // namespace

namespace {

// Every category's variant, drawn in category order; the choice notes the variant. `hundred()`
// is the roll of 100 as a table index.
template <class Hundred, class Roll>
void DrawEveryCategory(PhraseState& p, Hundred& hundred, Roll& roll) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) p.PlayPhraseChoice.Draw(c, DrawVariant(hundred(), roll));
}

// The roll of 1..n a uniform value u gives: Int(u * n + 1), worked out as RandomRoll does.
inline int32_t RollOfUniform(double u, int32_t n) { return static_cast<int32_t>(u * n + 1.0); }

// The variants each roll of 100 leads to, as the program's generator draws them: the band's
// base and the size of its further roll, as the real it is multiplied by (so no whole number
// is turned into a real at every draw). Rolls past the first band only: a roll within it tells
// variant 1.
struct GeneratorBand {
  double Size;
  int32_t Base;
};
constexpr auto GeneratorBands = [] {
  std::array<GeneratorBand, 101> bands{};
  for (std::size_t r = 0; r < bands.size(); ++r)
    bands[r] = {static_cast<double>(VariantBands[r].Size), VariantBands[r].Base};
  return bands;
}();

// The last roll of 100 that tells variant 1 without a further roll: the first band's end.
constexpr int32_t FirstBandLastRoll = [] {
  int32_t r = 1;
  while (r < 100 && VariantBands[static_cast<std::size_t>(r + 1)].Size == 0 &&
         VariantBands[static_cast<std::size_t>(r + 1)].Base == 1)
    ++r;
  return r;
}();
static_assert(VariantBands[1].Size == 0 && VariantBands[1].Base == 1, "the draw below tells the first band as variant 1");

// The smallest uniform of the generator (k * 2^-53 for a whole k below 2^53) whose roll of 100
// is above FirstBandLastRoll. The roll never falls as the uniform grows (each rounding of its
// working keeps the order of what it rounds), so a uniform below this one rolls within the first
// band and one at or above it past it: the first band is told by one comparison, without working
// out the roll.
double FirstBandEnd() {
  static const double end = [] {
    const auto roll = [](std::uint64_t k) { return RollOfUniform(static_cast<double>(k) * 0x1.0p-53, 100); };
    // roll(low) <= FirstBandLastRoll < roll(high)
    std::uint64_t low = 0, high = (std::uint64_t{1} << 53) - 1;
    while (high - low > 1) {
      const std::uint64_t mid = low + (high - low) / 2;
      (roll(mid) > FirstBandLastRoll ? high : low) = mid;
    }
    return static_cast<double>(high) * 0x1.0p-53;
  }();
  return end;
}

}  // namespace

void DrawPlayPhrases() {
  PhraseState& p = Phrases;
  PrepareEditedWordings(p);
  // Some 340 draws in a row, with nothing else drawing between them. From the program's own
  // generator they are taken from a copy of it, whose state stays in registers instead of
  // being loaded and stored back at every draw, and the copy is put back after the last one:
  // the same draws in the same order, each worked out as RandomRoll works it out (a whole
  // number n of at most 100, Int(u * n + 1)). Any other source is drawn from as ever.
  if (GeneratorDice* program = dice_detail::activeGenerator) {
    GeneratorDice generator = *program;
    const double firstBandEnd = FirstBandEnd();
    for (int c = 1; c <= PhraseCategoryCount; ++c) {
      const double u = generator.Next();
      int variant = 1;
      if (u >= firstBandEnd) {
        const GeneratorBand band = GeneratorBands[static_cast<std::size_t>(RollOfUniform(u, 100))];  // past the first band
        variant = static_cast<int32_t>(generator.Next() * band.Size + 1.0) + band.Base;
      }
      p.PlayPhraseChoice.Draw(c, variant);
    }
    *program = generator;
  } else {
    const auto roll = [](int32_t n) { return RandomRoll(n); };
    // A roll outside 1..100 (only a scripted source gives one) counts as its nearer end.
    const auto hundred = [&roll] { return std::clamp(roll(100), 0, 100); };
    DrawEveryCategory(p, hundred, roll);
  }

  PhraseChoices& choices = p.PlayPhraseChoice;
  if (Game.FootingModifier < 0 && RandomRoll(5) == 1) {
    const std::string& slipped = choices.Text(SlippedThroughHandsCategory);
    choices.Point(DroppedPassCategory, slipped);
    choices.Point(FumbleCategory, slipped);
    choices.Point(SlippedAndFellCategory, choices.Text(SlippedOnWetTurfCategory));
  }

  for (std::size_t i = 0; i < std::size(RetiredWordings); ++i) {
    const int c = RetiredCategories[i];
    const int v = choices.Drawn(c);
    if (v != 0 && (RetiredVariants[i] >> v & 1U) == 0) continue;  // a drawn wording not retired
    if (IsRetired(RetiredWordings[i], choices.Text(c))) choices.Point(c, RetiredReplacements()[i]);
  }
}

const std::string& PhraseChoices::Text(long category) const {
  if (const int v = drawn_[category]) return Prepared(v, static_cast<int>(category));
  const std::string* pointed = pointed_[category];
  return pointed ? *pointed : own_[category];
}

const std::string& Phrase(int category) { return Phrases.PlayPhraseChoice.Text(category); }

}  // namespace gv
