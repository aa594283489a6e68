/*
 * Types years into the rules form and checks which league rules, buttons and stored bytes follow,
 * then checks the command that sets the penalty rules of the year after a yes/no question. The
 * tests share the global LeagueRules record and RulesForm, so the set-up puts known values in them
 * first, and loops over several cases run it again themselves. A typed year goes from the caption
 * through the change handler into the record and back out to the buttons. The expected penalty
 * rules come from the league's own era code, run on the same global record, which is then put
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/LeagueRules.h"
#include "leaguetools/PenaltyOptions.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/RulesYearDefaults.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A pro league whose kicking rules hold values no year default gives, so every default
// that is applied shows.
class RulesYear : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueRules.LeagueType = "P";
    LeagueRules.RulesYear = 2000;
    LeagueRules.FieldGoalMissLine = "OTHER";
    LeagueRules.GoalpostLocation = "MIDFIELD";
    LeagueRules.ExtraPointKickLine = 7;
    LeagueRules.KickoffTouchback = 3;
    LeagueRules.SpecialTeamsCoverage = 9;
    // Starts at 0 because a year with defaults sets it to 33, so it tells whether the defaults ran
    // at all.
    LeagueRules.Marker514 = 0;
    LeagueRules.KickoffLine = 35;
    // The two entries stand in the order of the rule's values: rule 0 selects index 0, rule 1
    // selects index 1.
    RulesForm.At("ExtraPointKickLineList").Items = {"2 Yard Line", "15 Yard Line"};
  }

  // The caption must be set before the handler is called: the handler takes no argument, so the
  // form is where it finds the new text.
  void Type(const std::string& text) {
    RulesForm.At("RulesYearText").Caption = text;
    RulesYearTextChanged();
  }
};

struct YearCase {
  int year;
  const char* missLine;
  int extraPointLine;
  int kickoffTouchback;
  const char* goalposts;  // "MIDFIELD": left as it was
  int coverage;
};

TEST_F(RulesYear, TypedYearAppliesTheDefaultsOfThatYear) {
  // The rows sit on both sides of each change. From 1926 to 1927 the goalposts move from GOALLINE
  // to ENDLINE, and from 1933 they are left alone. The miss line changes at 1972, 1973 and 1995,
  // the extra point at 2015, touchback and coverage at 2016. 1921 and 2099 are the outermost years
  // that have defaults.
  const YearCase cases[] = {
      {1921, "20", 0, 0, "GOALLINE", 0},     {1926, "20", 0, 0, "GOALLINE", 0},
      {1927, "20", 0, 0, "ENDLINE", 0},      {1932, "20", 0, 0, "ENDLINE", 0},
      {1933, "20", 0, 0, "MIDFIELD", 0},     {1950, "20", 0, 0, "MIDFIELD", 0},
      {1971, "20", 0, 0, "MIDFIELD", 0},     {1972, "LINE+7", 0, 0, "MIDFIELD", 0},
      {1973, "LINE", 0, 0, "MIDFIELD", 0},   {1985, "LINE", 0, 0, "MIDFIELD", 0},
      {1994, "LINE", 0, 0, "MIDFIELD", 0},   {1995, "LINE+7", 0, 0, "MIDFIELD", 0},
      {2014, "LINE+7", 0, 0, "MIDFIELD", 0}, {2015, "LINE+7", 1, 0, "MIDFIELD", 0},
      {2016, "LINE+7", 1, 1, "MIDFIELD", 1}, {2099, "LINE+7", 1, 1, "MIDFIELD", 1},
  };
  for (const YearCase& c : cases) {
    SCOPED_TRACE(c.year);
    // Needed for each row: 1933 sets no goalposts, so without the reset it would still hold
    // ENDLINE from the 1932 row and the MIDFIELD check would fail.
    SetUp();
    Type(std::to_string(c.year));
    EXPECT_EQ(LeagueRules.RulesYear, c.year);
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, c.missLine);
    EXPECT_EQ(LeagueRules.ExtraPointKickLine, c.extraPointLine);
    EXPECT_EQ(LeagueRules.KickoffTouchback, c.kickoffTouchback);
    EXPECT_EQ(LeagueRules.GoalpostLocation, c.goalposts);
    EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, c.coverage);
    EXPECT_EQ(LeagueRules.Marker514, 33);
    EXPECT_EQ(RulesForm.At("SpecialTeamsCoverageCheck").Checked, c.coverage == 1);
    // Enabled follows the year and Checked follows the rule, so in 2015 the box is both cleared
    // and greyed, and in 2016 both turn on.
    EXPECT_EQ(RulesForm.At("SpecialTeamsCoverageCheck").Enabled, c.year > 2015);
  }
}

TEST_F(RulesYear, YearsOutsideTheTableOrNoNumberOnlyStoreTheYear) {
  const struct {
    const char* text;
    int stored;
  } cases[] = {{"1920", 1920}, {"2100", 2100}, {"", 0}, {"abc", 0}, {"19", 19},
               // rounded to the nearest whole year, a half to the even one
               {"1985.4", 1985}, {"2015.5", 2016}, {"1920.5", 1920},
               // beyond what the year field holds: stored as no year
               {"99999", 0}, {"-40000", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    Type(c.text);
    EXPECT_EQ(LeagueRules.RulesYear, c.stored);
    // 2015.5 is stored as 2016 and gets defaults, so the checks for untouched rules cannot apply
    // to it. 1920.5 goes to the even 1920, just below the first year with defaults, and stays in
    // the checks.
    if (c.stored > 1920 && c.stored < 2100) continue;  // a real year: its defaults apply
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, "OTHER");
    EXPECT_EQ(LeagueRules.ExtraPointKickLine, 7);
    EXPECT_EQ(LeagueRules.KickoffTouchback, 3);
    EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 9);
    EXPECT_EQ(LeagueRules.Marker514, 0);
  }
}

// The handler runs at each key, so 2, 20 and 201 are stored as years on the way to 2016. They lie
// below 1921, which keeps a half-typed year from changing other rules.
TEST_F(RulesYear, TypingKeyByKeyAppliesTheDefaultsOnlyAtTheWholeYear) {
  Type("2");
  EXPECT_EQ(LeagueRules.RulesYear, 2);
  Type("20");
  EXPECT_EQ(LeagueRules.RulesYear, 20);
  Type("201");
  EXPECT_EQ(LeagueRules.RulesYear, 201);
  EXPECT_EQ(LeagueRules.KickoffTouchback, 3);
  EXPECT_EQ(LeagueRules.FieldGoalMissLine, "OTHER");
  Type("2016");
  EXPECT_EQ(LeagueRules.RulesYear, 2016);
  EXPECT_EQ(LeagueRules.KickoffTouchback, 1);
  EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 1);
}

TEST_F(RulesYear, CollegeLeaguesGetNoDefaults) {
  LeagueRules.LeagueType = "C";
  // No reset between the years: a default let through by an early year would still be there for
  // the checks of a later one.
  for (const char* year : {"1925", "1985", "2016"}) {
    Type(year);
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, "OTHER");
    EXPECT_EQ(LeagueRules.GoalpostLocation, "MIDFIELD");
    EXPECT_EQ(LeagueRules.KickoffTouchback, 3);
    EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 9);
  }
  EXPECT_EQ(LeagueRules.RulesYear, 2016);
  // 2016 turns coverage on in a pro league, so the false here comes from the league type and not
  // from the year.
  EXPECT_FALSE(SpecialTeamsCoverageAvailable(LeagueRules));
}

TEST_F(RulesYear, DraftLeaguesGetTheProDefaults) {
  LeagueRules.LeagueType = "D";
  // In 2015 the extra point is already 1 while the touchback is still 0. Both differ from the
  // set-up's 7 and 3, so both must have been written.
  Type("2015");
  EXPECT_EQ(LeagueRules.ExtraPointKickLine, 1);
  EXPECT_EQ(LeagueRules.KickoffTouchback, 0);
}

TEST_F(RulesYear, WhileTheWindowWritesTheYearTheChangeDoesNothing) {
  // With this flag up the handler leaves before it stores the year, which is why 2000 stays.
  // Typing the same text again with the flag down shows that the flag alone held it back.
  RulesWindow.WritingRulesYear = true;
  Type("2016");
  EXPECT_EQ(LeagueRules.RulesYear, 2000);
  EXPECT_EQ(LeagueRules.KickoffTouchback, 3);
  RulesWindow.WritingRulesYear = false;
  Type("2016");
  EXPECT_EQ(LeagueRules.KickoffTouchback, 1);
}

TEST_F(RulesYear, ThePageShowsTheDefaultedRules) {
  LeagueRules.TouchbackSpot = 1;
  // Two of these buttons are wrong for 1926 and must be cleared: ENDLINEOPTION gives way to
  // GOALLINEOPTION, and Option40 to Option35 because KickoffLine is 35. YARD20OPTION is already
  // right and must stay on.
  RulesForm.At("ENDLINEOPTION").Checked = true;
  RulesForm.At("YARD20OPTION").Checked = true;
  RulesForm.At("Option40").Checked = true;
  Type("1926");
  EXPECT_TRUE(RulesForm.At("GOALLINEOPTION").Checked);
  EXPECT_FALSE(RulesForm.At("ENDLINEOPTION").Checked);
  EXPECT_TRUE(RulesForm.At("YARD20OPTION").Checked);
  EXPECT_FALSE(RulesForm.At("KICKSPOTOPTION").Checked);
  EXPECT_FALSE(RulesForm.At("SCRIMMAGELINEOPTION").Checked);
  EXPECT_TRUE(RulesForm.At("Option35").Checked);
  EXPECT_FALSE(RulesForm.At("Option40").Checked);
  EXPECT_EQ(RulesForm.At("ExtraPointKickLineList").ListIndex, 0);
  // The index of the one button that is on equals the rule's value: KickoffTouchback 0 here, and
  // TouchbackSpot 1 in the next loop, which the test set itself.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(RulesForm.At("TouchbackKickoff", i).Checked, i == 0) << i;
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(RulesForm.At("BallSpotEndZOneOption", i).Checked, i == 1) << i;

  // Typed over the 1926 rules without a reset, so the page must move from one state to the next.
  // The miss line goes from "20" to "LINE", and to "LINE+7" in 2015, each with its own button.
  Type("1985");
  EXPECT_TRUE(RulesForm.At("SCRIMMAGELINEOPTION").Checked);
  EXPECT_FALSE(RulesForm.At("YARD20OPTION").Checked);
  EXPECT_TRUE(RulesForm.At("GOALLINEOPTION").Checked);  // goalposts kept from 1926

  Type("2015");
  EXPECT_TRUE(RulesForm.At("KICKSPOTOPTION").Checked);
  EXPECT_EQ(RulesForm.At("ExtraPointKickLineList").ListIndex, 1);
  EXPECT_FALSE(RulesForm.At("SpecialTeamsCoverageCheck").Enabled);
  Type("2016");
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(RulesForm.At("TouchbackKickoff", i).Checked, i == 1) << i;
  EXPECT_TRUE(RulesForm.At("SpecialTeamsCoverageCheck").Checked);
  EXPECT_TRUE(RulesForm.At("SpecialTeamsCoverageCheck").Enabled);
}

TEST_F(RulesYear, UnknownGoalpostAndKickoffLineShowNoButton) {
  // 33 matches none of the 30, 35 and 40 buttons, and 1950 sets no goalposts, so MIDFIELD from the
  // set-up stays and matches neither goalpost button.
  LeagueRules.KickoffLine = 33;
  Type("1950");
  for (const char* name : {"GOALLINEOPTION", "ENDLINEOPTION", "Option30", "Option35", "Option40"}) {
    EXPECT_FALSE(RulesForm.At(name).Checked) << name;
  }
}

TEST_F(RulesYear, YearDefaultsReachTheStoredBytes) {
  Type("2015");
  // Offsets count from zero. The miss line takes the six bytes 53 to 58, the end of the range
  // being exclusive.
  const std::vector<uint8_t> b = EncodeRecord(LeagueRules);
  EXPECT_EQ(b[556], 0);  // kickoff touchback at the 20
  EXPECT_EQ(b[515], 1);  // extra point from the 15
  EXPECT_EQ(b[514], 33);
  EXPECT_EQ(b[789], 0);
  EXPECT_EQ(std::string(b.begin() + 53, b.begin() + 59), "LINE+7");
}

// The penalty rules of the year, as the league's era rules give them.
LeagueRulesRecord EraPenaltiesFor(int year, const std::string& type) {
  // SetEraRulesFromYear works on the global record, so the caller's rules are saved first and put
  // back last. The result has to be copied before that, or it would be lost. The year is narrowed
  // to 16 bits and must fit them.
  const LeagueRulesRecord saved = LeagueRules;
  LeagueRules.RulesYear = static_cast<int16_t>(year);
  LeagueRules.LeagueType = type;
  SetEraRulesFromYear();
  LeagueRulesRecord era = LeagueRules;
  LeagueRules = saved;
  return era;
}

class DefaultRules : public RulesYear {
 protected:
  void SetUp() override {
    RulesYear::SetUp();
    // The lists are filled before DisplayPenaltyRules selects entries in them.
    LoadPenaltyOptionLists();
    for (int i = 0; i < PenaltyOptionCount; ++i) LeagueRules.PenaltyOptions[i] = 1;
    for (int k = 0; k < PenaltySituationCount; ++k) LeagueRules.PenaltySpecialSituations[k] = 1;
    // Set directly and not typed, so the year defaults don't run and the set-up's "OTHER" and 3
    // survive for the last test to check.
    LeagueRules.RulesYear = 1985;
    DisplayPenaltyRules();
  }
};

TEST_F(DefaultRules, QuestionNamesTheYearAndTheKindOfLeague) {
  EXPECT_EQ(DefaultRulesQuestion(LeagueRules), "Set Penalty Rules To 1985 Pro Rules?");
  LeagueRules.LeagueType = "D";
  EXPECT_EQ(DefaultRulesQuestion(LeagueRules), "Set Penalty Rules To 1985 Pro Rules?");
  LeagueRules.LeagueType = "C";
  LeagueRules.RulesYear = 2020;
  EXPECT_EQ(DefaultRulesQuestion(LeagueRules), "Set Penalty Rules To 2020 College Rules?");
}

TEST_F(DefaultRules, NoChangesNothing) {
  const std::vector<uint8_t> before = EncodeRecord(LeagueRules);
  // The answer is queued before the command runs, because the question is asked and answered
  // inside the call.
  test::Messages().answers.push_back(MsgAnswer::No);
  DefaultRulesCommand();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& shown = test::Messages().log[0];
  EXPECT_EQ(shown.text, "Set Penalty Rules To 1985 Pro Rules?");
  EXPECT_EQ(shown.title, shown.text);
  EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
  // Comparing the encoded record covers its other stored fields too, not just the penalty rules.
  EXPECT_EQ(EncodeRecord(LeagueRules), before);
  for (int i = 0; i < PenaltyOptionCount; ++i) EXPECT_EQ(RulesForm.At("PenaltyOptionList", i).ListIndex, 1);
}

TEST_F(DefaultRules, YesSetsAndShowsThePenaltyRulesOfTheYear) {
  for (const char* type : {"P", "C"}) {
    SCOPED_TRACE(type);
    // The first pass leaves the era's rules in the record, so the ones must be put back. The type
    // is set afterwards because SetUp writes "P".
    SetUp();
    LeagueRules.LeagueType = type;
    const LeagueRulesRecord era = EraPenaltiesFor(1985, type);
    int differing = 0;  // the era's rules must differ from the set-up's all-ones to show a change
    for (int i = 0; i < PenaltyOptionCount; ++i) differing += era.PenaltyOptions[i] != 1;
    for (int k = 0; k < PenaltySituationCount; ++k) differing += era.PenaltySpecialSituations[k] != 1;
    ASSERT_GT(differing, 0);
    test::Messages().answers.push_back(MsgAnswer::Yes);
    DefaultRulesCommand();
    for (int i = 0; i < PenaltyOptionCount; ++i) {
      EXPECT_EQ(LeagueRules.PenaltyOptions[i], era.PenaltyOptions[i]) << i;
      EXPECT_EQ(RulesForm.At("PenaltyOptionList", i).ListIndex, era.PenaltyOptions[i]) << i;
    }
    const auto& checks = PenaltySituationChecks();
    for (int k = 0; k < PenaltySituationCount; ++k) {
      EXPECT_EQ(LeagueRules.PenaltySpecialSituations[k], era.PenaltySpecialSituations[k]) << k;
      // The record is compared by k, but box k shows the element named by checks[k].Element, so
      // the form's order may differ from the record's.
      EXPECT_EQ(RulesForm.At("PenaltySpecialSituationCheck", k).Checked,
                era.PenaltySpecialSituations[checks[k].Element] == 1) << k;
    }
    // Only the penalty rules change.
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, "OTHER");
    EXPECT_EQ(LeagueRules.KickoffTouchback, 3);
  }
}

}  // namespace
}  // namespace gv
