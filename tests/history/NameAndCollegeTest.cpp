// Name and college canonicalisation, the name-keyed tables, college normalisation and the
// season-specific repairs, each on a slot set up in memory, with invented table entries.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "history/CollegeRows.h"
#include "history/CorrectionTables.h"
#include "history/HistoryCorrections.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// The pass's own college rows: a name is renamed only when it is a row's variant exactly, and
// then to what the full normalisation makes of it.
TEST(PassCollegeRows, OnlyAnExactVariantIsRenamed) {
  struct Case {
    const char* college;
    const char* result;
  };
  const Case cases[] = {
      {"Ohio University", "Ohio"},
      {"Tennessee-Chattanooga", "Chattanooga"},  // the last row
      {"UTEP", "Texas-El Paso"},                 // the shortest row
      {"Missouri Western State", "Missouri Western"},
      {"Concordia", "Concordia (QB)"},
      {"St. Mary's", "St. Mary's (CA)"},
      // Names a row does not name exactly stay as they are.
      {"Ohio Universit", "Ohio Universit"},
      {"Ohio University ", "Ohio University "},
      {" UTEP", " UTEP"},
      {"utep", "utep"},
      {"UTEPS", "UTEPS"},
      {"UTE", "UTE"},
      {"Ohio", "Ohio"},
      {"Missouri Southern State", "Missouri Southern State"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PassCollegeName(c.college), c.result) << '"' << c.college << '"';
  // Only the renamed names are compared with the full normalisation. The two routines have to
  // agree on a row's variant, but a name the pass leaves alone may still be changed by the other.
  for (const Case& c : cases) {
    if (std::string(c.college) != c.result) EXPECT_EQ(CanonicalCollegeName(c.college), c.result) << c.college;
  }
}

constexpr int S = 2;
constexpr int P = 7;

// Points the current indices at one player slot and gives it a name and a season. SetUp leaves the
// correction mark, the college and the tables as they are, so a test that runs the pass more than
// once has to reset the mark itself.
class NameTables : public ::testing::Test {
 protected:
  void SetUp() override {
    League.CurrentTeamSlot = S;
    League.CurrentPlayerIndex = P;
    id().FullName = "Roe,Jon";
    real().SeasonYearOffset = 100;  // 1950
  }
  // The accessors return references into League, so a test writes straight into the records that
  // the routines reach through the current team slot and player index.
  static PlayerIdentity& id() { return League.SlotPlayerIds[S][P]; }
  static PlayerSeasonStats& real() { return League.SlotPlayerStats[RealStatSet][S][P]; }
  static PlayerUsage& usage() { return League.SlotPlayerUsage[S][P]; }
  // Stores the year as its distance from 1850, for example 1982 as 132.
  static void Season(int year) { real().SeasonYearOffset = static_cast<uint8_t>(year - 1850); }
};

// Builds one condition of a step. SeasonBefore and SeasonAfter are given their limit in year
// alone, while SeasonBetween takes year as the first and lastYear as the last season of its range.
NameTest When(NameTestKind kind, const std::string& text = "", std::vector<std::string> codes = {}, int year = 0,
              int lastYear = 0) {
  NameTest t;
  t.Kind = kind;
  t.Text = text;
  t.Codes = std::move(codes);
  t.Year = year;
  t.LastYear = lastYear;
  return t;
}

// Builds a step that changes the name. With no tests the step has no condition and applies as soon
// as its entry is found.
NameCorrectionStep Rename(const std::string& to, std::vector<NameTest> tests = {}) {
  NameCorrectionStep step;
  step.Tests = std::move(tests);
  step.NewName = to;
  return step;
}
NameCorrectionStep GiveCollege(const std::string& college, std::vector<NameTest> tests = {}) {
  NameCorrectionStep step;
  step.Tests = std::move(tests);
  step.College = college;
  return step;
}

// ---- The canonicalisation and its mark ------------------------------------------------------

TEST_F(NameTables, AMarkedRecordIsLeftByteForByteAndTheLaterTablesDoNotRun) {
  id().FullName = "  Roe,Jon";
  usage().College = "  Old School";
  usage().NameCorrectionMark = 177;
  // All three tables are keyed by the name without its leading blanks. A pass that ignored the
  // mark, trimmed the name and went on would therefore show up in the name or in the college.
  Corrections.NameAndCollegeTable = {{{"Roe,Jon"}, {Rename("Roe,Jonathan")}}};
  Corrections.NameVariantTable = {{{"Roe,Jon"}, {Rename("Roe,Johnny")}}};
  Corrections.CollegeByPlayerTable = {{{"Roe,Jon"}, {GiveCollege("Elsewhere")}}};
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "  Roe,Jon");
  EXPECT_EQ(usage().College, "  Old School");
  EXPECT_EQ(usage().NameCorrectionMark, 177);
}

TEST_F(NameTables, AnUnlistedNameIsMarkedAndLosesOnlyItsLeadingBlanks) {
  id().FullName = "   Roe,Jon";
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(usage().NameCorrectionMark, 177);
  EXPECT_EQ(id().FullName, "Roe,Jon");
  id().FullName = "";
  // The first call left the mark at 177, which would make the second call return at once, before
  // it had handled the empty name.
  usage().NameCorrectionMark = 0;
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "");
}

// The key is the second name of the first entry, whose condition fails because the college is
// North and not South. The search has ended there all the same, so the unconditional rename to
// Roe,John in the next entry is not tried.
TEST_F(NameTables, TheFirstEntryWithTheKeyDecidesEvenWhenItsConditionFails) {
  usage().College = "North";
  Corrections.NameAndCollegeTable = {
      {{"Roe,Jonny", "Roe,Jon"}, {Rename("Roe,Jonathan", {When(NameTestKind::CollegeIs, "South")})}},
      {{"Roe,Jon"}, {Rename("Roe,John")}},
  };
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "Roe,Jon");
  // A differently-cased name is not the key.
  SetUp();
  id().FullName = "roe,Jon";
  // Without this reset the pass would stop at the mark, and the name would stay unchanged without
  // the case of its letters having been compared.
  usage().NameCorrectionMark = 0;
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "roe,Jon");
}

// The key ends in a blank, and the end of the stored name counts as one. Roe,Jonathan and
// Roe,Jonathan Q therefore match, while Roe,Jonathanx has a letter where the blank should be. On a
// match the whole name is replaced, so the Q goes too.
TEST_F(NameTables, APrefixKeyMatchesTheNameAloneOrFollowedByFurtherWords) {
  Corrections.PrefixRenames = {{"Roe,Jonathan ", "Roe,Jon"}};
  struct Case {
    const char* stored;
    const char* result;
  };
  const Case cases[] = {{"Roe,Jonathan", "Roe,Jon"}, {"Roe,Jonathan Q", "Roe,Jon"}, {"Roe,Jonathanx", "Roe,Jonathanx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    id().FullName = c.stored;
    usage().NameCorrectionMark = 0;
    CorrectPlayerNameAndCollege();
    EXPECT_EQ(id().FullName, c.result);
  }
}

// Shows the order of the pass. The receiver list first fills in Lakeside, which makes the table
// entry's college condition true, and the entry then renames the player to Roe,J.Q. Had the prefix
// rename won, the name would be Roe,Jon.
TEST_F(NameTables, ATableEntryWinsOverAPrefixRenameAndSeesThePreCheckCollege) {
  id().FullName = "Roe,Jonathan Q";
  id().OffensePosition = "WR  ";
  Corrections.PrefixRenames = {{"Roe,Jonathan ", "Roe,Jon"}};
  Corrections.ReceiverColleges = {{"Roe,Jonathan Q", "Lakeside"}};
  NameCorrectionStep step = Rename("Roe,J.Q.", {When(NameTestKind::CollegeIs, "Lakeside")});
  // Sixteen characters, of which the short name keeps the first ten: Roe,JQ-lon.
  step.ShortName = "Roe,JQ-long-name";
  Corrections.NameAndCollegeTable = {{{"Roe,Jonathan Q"}, {step}}};
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "Roe,J.Q.");
  EXPECT_EQ(id().ShortName, "Roe,JQ-lon");
  EXPECT_EQ(usage().College, "Lakeside");
}

// Within the one entry that is found, the steps are tried by their own conditions. The second and
// third steps have the same effects and differ only in their range, so together they mean 1975 to
// 1981 or 2021 to 2023.
TEST_F(NameTables, ASeasonRangesEntryChoosesBetweenTwoSetsOfEffects) {
  NameCorrectionStep first = Rename("Roe,Jon");
  first.ShortName = "Roe";
  first.Tests = {When(NameTestKind::SeasonBetween, "", {}, 1982, 2010)};
  NameCorrectionStep second = Rename("Rowe,Jon");
  second.ShortName = "Rowe";
  second.Tests = {When(NameTestKind::SeasonBetween, "", {}, 1975, 1981)};
  NameCorrectionStep third = second;
  third.Tests = {When(NameTestKind::SeasonBetween, "", {}, 2021, 2023)};
  Corrections.NameAndCollegeTable = {{{"Roe,Jon", "Rowe,Jon"}, {first, second, third}}};
  struct Case {
    int season;
    const char* name;
  };
  // 1990 falls in the first range, 1980 in the second and 2022 in the third. 2015 lies in none of
  // them, so the name stays as stored.
  for (const Case& c : {Case{1990, "Roe,Jon"}, Case{1980, "Rowe,Jon"}, Case{2022, "Rowe,Jon"}, Case{2015, "Roe,Jon"}}) {
    SCOPED_TRACE(c.season);
    id().FullName = "Roe,Jon";
    Season(c.season);
    usage().NameCorrectionMark = 0;
    CorrectPlayerNameAndCollege();
    EXPECT_EQ(id().FullName, c.name);
  }
}

// ---- The variant tables -----------------------------------------------------------------

TEST_F(NameTables, AnEraPairRenamesEitherWayAndLeaves1950Alone) {
  // Both limits are strict, so in 1950 neither entry applies. The conditions exclude each other,
  // which keeps a name renamed by one entry from being turned back by the other: Roe,Jon of 1951
  // becomes Roe,Jonny, and that entry asks for a season before 1950.
  Corrections.NameVariantTable = {
      {{"Roe,Jon"}, {Rename("Roe,Jonny", {When(NameTestKind::SeasonAfter, "", {}, 1950)})}},
      {{"Roe,Jonny"}, {Rename("Roe,Jon", {When(NameTestKind::SeasonBefore, "", {}, 1950)})}},
  };
  struct Case {
    const char* stored;
    int season;
    const char* result;
  };
  const Case cases[] = {{"Roe,Jon", 1950, "Roe,Jon"},   {"Roe,Jonny", 1950, "Roe,Jonny"}, {"Roe,Jon", 1951, "Roe,Jonny"},
                        {"Roe,Jonny", 1949, "Roe,Jon"}, {"Roe,Jon", 1949, "Roe,Jon"},     {"Roe,Jonny", 1951, "Roe,Jonny"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.season));
    id().FullName = c.stored;
    Season(c.season);
    // The spelling step is called directly here, so the loop does not have to reset the mark
    // between cases.
    CorrectPlayerNameSpelling();
    EXPECT_EQ(id().FullName, c.result);
  }
}

// The blanks that pad the stored code are ignored, so it equals QB. QB-RB begins with the same
// letters but is a different code and does not satisfy the test.
TEST_F(NameTables, PositionTestsCompareTheWholeTrimmedCode) {
  Corrections.NameVariantTable = {{{"Roe,Jon"}, {Rename("Roe,Jonny", {When(NameTestKind::OffenseIs, "QB")})}}};
  for (auto [code, renamed] : {std::pair{"QB   ", true}, std::pair{"QB-RB", false}}) {
    id().FullName = "Roe,Jon";
    id().OffensePosition = code;
    CorrectPlayerNameSpelling();
    EXPECT_EQ(id().FullName, renamed ? "Roe,Jonny" : "Roe,Jon") << code;
  }
}

TEST_F(NameTables, ANewNameIsCutTo20AndFoundByTheNextTableInTheSamePass) {
  // The cut drops the final 1. What remains is exactly the key of the college table below, so that
  // entry is found only if the lookup uses the shortened name.
  Corrections.NameVariantTable = {{{"Roe,Jon"}, {Rename("Roe,Jonathan Quincey1")}}};  // 21 characters
  NameCorrectionStep body = GiveCollege("Hill College");
  body.SetsBody = true;
  body.HeightFeet = 6;
  body.HeightInches = 2;
  body.Weight = 215;
  body.SeasonYear = 1961;
  Corrections.CollegeByPlayerTable = {{{"Roe,Jonathan Quincey"}, {body}}};
  usage().NameCorrectionMark = 0;
  CorrectPlayerNameAndCollege();
  EXPECT_EQ(id().FullName, "Roe,Jonathan Quincey");
  EXPECT_EQ(usage().College, "Hill College");
  EXPECT_EQ(usage().HeightFeet, 6);
  EXPECT_EQ(usage().HeightInches, 2);
  EXPECT_EQ(usage().Weight, 215);
  // 1961 less 1850 is 111, which replaces the 100 that SetUp stored for 1950.
  EXPECT_EQ(real().SeasonYearOffset, 111);
}

TEST_F(NameTables, StepConditionsSeeTheValuesAsTheEntryWasFound) {
  // Both steps hold on the values found, though the first changed the college: the second's
  // college stays.
  usage().College = "Plains";
  Corrections.CollegeByPlayerTable = {{{"Roe,Jon"},
                                       {GiveCollege("Coast", {When(NameTestKind::CollegeIsNot, "Coast")}),
                                        GiveCollege("Valley", {When(NameTestKind::CollegeIs, "Plains")})}}};
  // Plains is not Coast, so the first step writes Coast. If the second step then read the college
  // afresh, its condition on Plains would fail and Coast would remain.
  AssignCollegeByPlayerName();
  EXPECT_EQ(usage().College, "Valley");
}

// ---- College names ------------------------------------------------------------------------

TEST(CollegeNames, NormalisationCases) {
  // A text ending in St. loses its last four characters and gains the State ending, after which
  // the result is looked up. Ohio St. loses the blank with the ending, while OhioSt. has no blank
  // and loses its final o instead, giving Ohi State. The comparison minds the case, and St. alone
  // is too short to be changed.
  struct Case {
    const char* stored;
    const char* result;
  };
  const Case cases[] = {
      {"Louisiana St.", "LSU"},
      {"Towson St.", "Towson"},
      {"Minnesota St.", "Minnesota State-Mankato"},
      {"   Miami", "Miami (FL)"},
      {"Pittsburg St. (KS)", "Pittsburg State"},
      {"Ohio St.", "Ohio State"},
      {"OhioSt.", "Ohi State"},
      {"Ohio ST.", "Ohio ST."},
      {"ohio st.", "ohio st."},
      {"miami", "miami"},
      {"St.", "St."},
      {"", ""},
      {"  Unknown College  ", "Unknown College"},
  };
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 3;
  PlayerUsage& u = League.SlotPlayerUsage[1][3];
  for (const Case& c : cases) {
    u.College = c.stored;
    NormalizeCollegeName();
    EXPECT_EQ(u.College, c.result) << c.stored;
    // A second run must change nothing, because a stored college can pass through the
    // normalisation again at a later load.
    NormalizeCollegeName();
    EXPECT_EQ(u.College, c.result) << "twice: " << c.stored;
  }
}

TEST(CollegeNames, ALongTextEndingStIsCutAtTheField) {
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 3;
  PlayerUsage& u = League.SlotPlayerUsage[1][3];
  // Dropping the last four characters leaves 25 letters, and the State ending with its blank
  // brings that to 31. The field holds 30, so the final e is lost.
  const std::string text = std::string(26, 'A') + "St.";  // 29 characters
  ASSERT_EQ(text.size(), 29u);
  u.College = text;
  NormalizeCollegeName();
  EXPECT_EQ(u.College, Left(std::string(25, 'A') + " State", 30));
  EXPECT_EQ(u.College.size(), 30u);
}

// ---- Season-specific repairs -------------------------------------------------------------

TEST_F(NameTables, SpecialCorrectionsActOnlyOnTheirKeysAndSeasons) {
  SpecialPlayerKeys& k = Corrections.SpecialPlayers;
  k.Cornerback2020 = "Roe,Jon";
  k.KickReturner = "Roe,Kim";
  // The cornerback: 2020, "CB", above 300 pounds.
  struct Case {
    int season;
    const char* defense;
    int weight;
    bool changed;
  };
  // The first case meets all three conditions, and each of the others breaks just one: the weight
  // is not above 300, the position is S, or the season is 2019.
  for (const Case& c : {Case{2020, "CB", 301, true}, Case{2020, "CB", 300, false}, Case{2020, "S", 301, false},
                        Case{2019, "CB", 301, false}}) {
    SCOPED_TRACE(std::to_string(c.season) + c.defense + std::to_string(c.weight));
    id().FullName = "Roe,Jon";
    Season(c.season);
    id().DefensePosition = c.defense;
    usage().Weight = static_cast<int16_t>(c.weight);
    // The body and the college are written again for each case, since the first case has changed
    // them and the later ones must start from known values.
    usage().HeightFeet = 6;
    usage().HeightInches = 1;
    usage().College = "Old";
    ApplySpecialPlayerCorrections();
    EXPECT_EQ(usage().Weight, c.changed ? 200 : c.weight);
    EXPECT_EQ(usage().HeightInches, c.changed ? 0 : 1);
    EXPECT_EQ(usage().HeightFeet, 6);
    EXPECT_EQ(usage().College, c.changed ? "Texas AM" : "Old");
  }
  // The kick returner: 1951 is set, 1952 is not.
  id().FullName = "Roe,Kim";
  Season(1951);
  ApplySpecialPlayerCorrections();
  EXPECT_EQ(real().KickReturns, 15);
  EXPECT_EQ(real().KickReturnYards, 408);
  EXPECT_EQ(real().KickReturnLong, 63);
  Season(1952);
  // Replaces the 15 left by the 1951 repair, so that an unchanged value can be told from a
  // repaired one.
  real().KickReturns = 2;
  ApplySpecialPlayerCorrections();
  EXPECT_EQ(real().KickReturns, 2);
}

TEST_F(NameTables, EmptySpecialKeysNameNobodyAndARepairedNameStays) {
  // An empty name would equal an unset key in a plain comparison. The season is 1945 so that the
  // 1945 repair would otherwise apply, and the 3 games show that it did not.
  id().FullName = "";
  Season(1945);
  real().Games = 3;
  ApplySpecialPlayerCorrections();
  EXPECT_EQ(real().Games, 3);
  Corrections.SpecialPlayers.MisspeltName = "Roe,Jonn";
  Corrections.SpecialPlayers.PreferredName = "Roe,Jon";
  Corrections.SpecialPlayers.First1945 = "Roe,Jon";
  id().FullName = "Roe,Jonn";
  // The first call corrects the spelling. The second finds the preferred name already there and
  // must leave it, and the 1945 repair keyed by that name has set the games and the durability by
  // then.
  ApplySpecialPlayerCorrections();
  ApplySpecialPlayerCorrections();
  EXPECT_EQ(id().FullName, "Roe,Jon");
  EXPECT_EQ(real().Games, 10);
  EXPECT_EQ(League.SlotPlayerTraits[S][P].Durability, 10);
}

// Each variant of the table, wherever its row stands and whichever of the row's variants it
// is, becomes its row's spelling; any other text (a canonical spelling, a variant in other
// letters or with blanks around it) stays as it is.
TEST(CanonicalCollege, EveryVariantBecomesItsRowsSpellingAndAnythingElseStays) {
  // The lookup neither trims nor ignores case, so a blank before UCF or small letters are enough
  // to miss the row. Plain Miami goes to the Florida school, and the Ohio one has to be named in
  // the variant.
  const struct {
    const char* college;
    const char* canonical;
  } cases[] = {
      {"Arkansas Pine Bluff", "Arkansas-Pine Bluff"},  // the first row
      {"Charleston Univ", "Charleston"},
      {"Charleston(WV)", "Charleston"},  // a row's last variant
      {"Miami", "Miami (FL)"},
      {"Miami, Florida", "Miami (FL)"},
      {"Miami Ohio", "Miami (OH)"},
      {"Concordia", "Concordia (QB)"},
      {"Concordia College (MN)", "Concordia (MN)"},
      {"Southern", "Southern (LA)"},
      {"Southern University", "Southern (LA)"},
      {"Texas-San Antonio / UTSA", "Texas-San Antonio"},
      {"CSU-Pueblo", "Colorado State-Pueblo"},
      {"Southern Colorado", "Colorado State-Pueblo"},
      // The schools named after persons and the Canadian one-word school.
      {"Stephen F. Austin State", "Stephen F. Austin"},
      {"BYU", "Brigham Young"},
      {"Lenoir-Rhyne College", "Lenoir-Rhyne University"},
      {"McGill", "McGill University"},
      {"Stephen F. Austin", "Stephen F. Austin"},
      {"Brigham Young", "Brigham Young"},
      {"McGill University", "McGill University"},
      {"Miami (FL)", "Miami (FL)"},
      {"Central Florida", "Central Florida"},
      {"ucf", "ucf"},
      {" UCF", " UCF"},
      {"Miam", "Miam"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CanonicalCollegeName(c.college), c.canonical) << c.college;
}

// The table as a whole: 78 variants, none in two rows, no canonical text itself a variant (so
// one lookup reaches the final form), no text longer than 24 characters.
TEST(CanonicalCollege, TheTableHoldsEveryVariantOnceAndNoCanonicalTextIsAVariant) {
  const auto variants = CollegeVariants();
  EXPECT_EQ(variants.size(), 78u);
  std::set<std::string> seen;
  for (const auto& [variant, canonical] : variants) {
    // The insertion reports false when the text is already in the set, which is how a variant
    // standing in two rows is caught.
    EXPECT_TRUE(seen.insert(variant).second) << variant;
    EXPECT_LE(variant.size(), 24u) << variant;
    EXPECT_LE(canonical.size(), 24u) << canonical;
  }
  // A second loop is needed because a canonical text may equal a variant of a later row, and the
  // set is complete only after the first loop.
  for (const auto& [variant, canonical] : variants) {
    EXPECT_EQ(seen.count(canonical), 0u) << canonical;
    EXPECT_EQ(CanonicalCollegeName(CanonicalCollegeName(variant)), canonical) << variant;
  }
}

TEST_F(NameTables, TheCollegeIsStoredInItsCanonicalSpellingAfterTheStateEnding) {
  // The text is trimmed, then its ending is expanded, then the table is searched. Stephen F.
  // Austin St. needs that order: expanded it ends in State, and that longer form is the variant
  // that the table turns into Stephen F. Austin.
  const struct {
    const char* stored;
    const char* normalised;
  } cases[] = {
      {"  UCF  ", "Central Florida"},
      {"Pittsburg St. (KS)", "Pittsburg State"},
      {"Towson St.", "Towson"},  // "Towson State", a variant itself
      {"Ohio St.", "Ohio State"},
      {"Stephen F. Austin St.", "Stephen F. Austin"},  // the " State" ending is then dropped
      {"Nowhere Particular", "Nowhere Particular"},
  };
  for (const auto& c : cases) {
    usage().College = c.stored;
    NormalizeCollegeName();
    EXPECT_EQ(usage().College, c.normalised) << c.stored;
  }
}

}  // namespace
}  // namespace gv
