// The play-analysis bench without its window: the situation its lists set, the rows of its
// play lists, the tallies and report of a test, the refusals of its defensive calls and the
// texts of its coverage match-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "platform/ReportText.h"
#include "engine/formulas/FormulaState.h"
#include "roster/PlayAnalysisBench.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Reduces rows to their label texts in list order, so one comparison checks a list's length, its
// order and the padding inside each label.
std::vector<std::string> Labels(const std::vector<PlayAnalysisRow>& rows) {
  std::vector<std::string> labels;
  for (const PlayAnalysisRow& r : rows) labels.push_back(r.Label);
  return labels;
}
// Matches the whole label, padding included: "Med-Fade" without its outer spaces would not be
// found.
bool HasLabel(const std::vector<PlayAnalysisRow>& rows, const std::string& label) {
  for (const PlayAnalysisRow& r : rows)
    if (r.Label == label) return true;
  return false;
}

// ---- Situation ----

TEST(PlayAnalysisSituation, WindEntriesGiveSpeedAndDirection) {
  struct Case {
    const char* entry;
    int speed;
    const char* direction;
  };
  const Case cases[] = {{"Calm", 0, "+"}, {"+ 0-5", 3, "+"}, {"+ 40+", 10, "+"}, {"- 0-5", 3, "-"},
                        {"- 10-20", 6, "-"}, {"- 40+", 10, "-"}};
  const auto& entries = PlayAnalysisWindEntries();
  // The cases below look entries up by text, so this size check is what notices an entry added or
  // dropped elsewhere in the list.
  ASSERT_EQ(entries.size(), 17u);
  for (const Case& c : cases) {
    int index = -1;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == c.entry) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << c.entry;
    // 99 matches none of the expected speeds, so a click that left the field alone would fail,
    // even for "Calm" with its speed of 0.
    Game.WindSpeed = 99;
    PlayAnalysisWindClick(index);
    EXPECT_EQ(Game.WindSpeed, c.speed) << c.entry;
    EXPECT_EQ(Bench.BenchWindDirection, c.direction) << c.entry;
  }
}

TEST(PlayAnalysisSituation, HeavyRainDrawsItsLevelAndTakesTheEnginesFooting) {
  test::ScriptedDiceScope dice;
  // Two draws are scripted, both giving 2. The level of 6 checked below fits 4 plus the later
  // draw; in the next test draws of 1 and 3 go with level 7, which is 4 + 3.
  dice->ExpectRoll(3, 2).ExpectRoll(3, 2);
  // The index runs 20 ahead of the degrees: 90 - 20 = 70, and likewise 49 gives 29 and 50 gives 30
  // in the tests below.
  PlayAnalysisTemperatureClick(90);  // 70 degrees
  PlayAnalysisPrecipClick(3);
  // The footing is set in two stages. The precipitation click alone gives the list's own value,
  // -0.4 here, and PlayAnalysisApplyWeather then replaces it with -0.9 because rain suits 70
  // degrees.
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.4);
  EXPECT_TRUE(PlayAnalysisApplyWeather());
  EXPECT_EQ(Game.RainLevel, 6);
  EXPECT_EQ(Game.SnowLevel, 0);
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.9);
}

TEST(PlayAnalysisSituation, WeatherAgainstTheTemperatureKeepsTheListsFooting) {
  {
    // The scripted dice live only in this inner block, so the light rain checked after it runs
    // without them.
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(3, 1).ExpectRoll(3, 3);
    PlayAnalysisTemperatureClick(90);  // 70 degrees: too warm for snow
    PlayAnalysisPrecipClick(6);        // "Heavy Snow"
    // A refusal is not a rollback: the snow level has already been drawn and stays at 7, while the
    // footing keeps the -0.8 that the list gave.
    EXPECT_FALSE(PlayAnalysisApplyWeather());
    EXPECT_EQ(Game.SnowLevel, 7);
    EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.8);
  }
  PlayAnalysisTemperatureClick(49);  // 29 degrees: too cold for rain
  PlayAnalysisPrecipClick(1);
  EXPECT_FALSE(PlayAnalysisApplyWeather());
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.2);
  // Only the temperature is clicked again. The rain choice is still held from before, so the
  // second apply accepts the same entry and moves the footing from -0.2 to -0.3.
  PlayAnalysisTemperatureClick(50);  // 30 degrees: rain is allowed
  EXPECT_TRUE(PlayAnalysisApplyWeather());
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.3);
}

// Thirty degrees is where both kinds of weather are accepted: rain in the test above, snow here. A
// change to either limit must keep that one shared degree.
TEST(PlayAnalysisSituation, LightSnowAtThirtyAndClearWeather) {
  PlayAnalysisTemperatureClick(50);
  EXPECT_EQ(Game.GameTemperature, 30);
  PlayAnalysisPrecipClick(4);
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.5);
  EXPECT_TRUE(PlayAnalysisApplyWeather());
  EXPECT_EQ(Game.SnowLevel, 1);
  EXPECT_DOUBLE_EQ(Game.FootingModifier, -0.7);
  // Going back to clear weather has to wipe the footing left by the snow, so the expected value is
  // 0.0 and not the earlier -0.7.
  PlayAnalysisPrecipClick(0);
  EXPECT_TRUE(PlayAnalysisApplyWeather());
  EXPECT_DOUBLE_EQ(Game.FootingModifier, 0.0);
}

TEST(PlayAnalysisSituation, GameTimeEntriesAndTheirSeconds) {
  const std::vector<std::string> entries = PlayAnalysisClockEntries();
  ASSERT_EQ(entries.size(), 15u);
  EXPECT_EQ(entries.front(), "15:00");
  // Minutes below ten are padded with a space, which keeps the entries five characters wide. Entry
  // 6 stands for 15 - 6 = 9 minutes, hence the 540 seconds below.
  EXPECT_EQ(entries[6], " 9:00");
  EXPECT_EQ(entries.back(), " 1:00");
  PlayAnalysisClockClick(6);
  EXPECT_EQ(Game.QuarterSecondsLeft, 540);
  PlayAnalysisClockClick(0);
  EXPECT_EQ(Game.QuarterSecondsLeft, 900);
}

TEST(PlayAnalysisSituation, ToGoalShorterThanToGoShortensToGo) {
  PlayAnalysisToGoClick(10);
  // The index of this list is one less than the yards, so 4 means 5 yards, whereas the index of
  // the to-go list equals its yards. The cut from 10 to 5 must reach both Game.YardsToGo and the
  // board's index, or the list would show a distance that is not in play.
  PlayAnalysisYardsToGoalClick(4);  // 5 yards
  EXPECT_EQ(Game.YardsToGoal, 5);
  EXPECT_EQ(Game.YardsToGo, 5);
  EXPECT_EQ(PlayAnalysisBoard.ToGoIndex, 5);
  // The cut works one way. Moving the ball back to 6 yards does not bring back the 10 chosen
  // earlier.
  PlayAnalysisYardsToGoalClick(5);  // 6 yards: to go stays 5
  EXPECT_EQ(Game.YardsToGo, 5);
  PlayAnalysisToGoClick(21);        // "21+"
  PlayAnalysisYardsToGoalClick(98);  // 99 yards
  EXPECT_EQ(Game.YardsToGo, 21);
}

TEST(PlayAnalysisSituation, TempoChecks) {
  struct Case {
    bool slow, hurry;
    int tempo;
  };
  // With both boxes checked hurry wins: the last case expects tempo 1, the same as hurry alone,
  // and not the 3 of slow.
  for (const Case c : {Case{false, false, 0}, Case{true, false, 3}, Case{false, true, 1}, Case{true, true, 1}}) {
    PlayAnalysisBoard.SlowChecked = c.slow;
    PlayAnalysisBoard.HurryChecked = c.hurry;
    PlayAnalysisApplyTempo();
    EXPECT_EQ(Game.OffenseTempo, c.tempo) << c.slow << c.hurry;
  }
}

// ---- Test count ----

TEST(PlayAnalysisTestCount, WholeNumbersFromOneToTenThousand) {
  struct Case {
    const char* text;
    int count;
    const char* after;
  };
  // The text is rewritten only when the count is capped. "10000" is within range and stays as
  // typed, while "10001" becomes "10000 Plays".
  const Case cases[] = {{"1000 Plays", 1000, "1000 Plays"}, {"1", 1, "1"}, {"10000", 10000, "10000"},
                        {"10001", 10000, "10000 Plays"}, {"20000", 10000, "10000 Plays"}};
  for (const Case& c : cases) {
    PlayAnalysisBoard.TestText = c.text;
    EXPECT_EQ(PlayAnalysisTestCount(), c.count) << c.text;
    EXPECT_EQ(PlayAnalysisBoard.TestText, c.after);
  }
  // Capping is silent: the count and the text change, but no message is shown.
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(PlayAnalysisTestCount, NoWholeCountIsToldAndRunsNothing) {
  // "2.5" is refused although its whole part is positive, so the count is not simply cut to 2; a
  // fraction makes the entry invalid.
  for (const char* text : {"0", "abc", "0.5", "-3", "2.5"}) {
    // The log gathers messages across calls, so it is emptied for each text; otherwise the check
    // for exactly one message would fail on the second text.
    test::Messages().log.clear();
    PlayAnalysisBoard.TestText = text;
    EXPECT_EQ(PlayAnalysisTestCount(), 0) << text;
    ASSERT_EQ(test::Messages().log.size(), 1u) << text;
    EXPECT_EQ(test::Messages().log[0].text, "You must specify a quantity of test plays.");
    EXPECT_EQ(test::Messages().log[0].title, "You must specify a quantity of test plays.");
  }
}

// ---- Play lists ----

TEST(PlayAnalysisPlayLists, RolesFromSlotLabels) {
  // In a "T/W" slot the player's own position decides, and a position that begins with TE counts
  // as TE even when WR follows it.
  EXPECT_EQ(PlayAnalysisRole("T/W", "TE", false), "TE");
  EXPECT_EQ(PlayAnalysisRole("T/W", "TE-WR ", false), "TE");
  EXPECT_EQ(PlayAnalysisRole("T/W", "WR", false), "WR");
  // The flag alone turns this back into a receiver; the next line passes the same labels with
  // false and gets RB.
  EXPECT_EQ(PlayAnalysisRole("RB", "RB", true), "WR");
  EXPECT_EQ(PlayAnalysisRole("RB", "RB", false), "RB");
  EXPECT_EQ(PlayAnalysisRole("QB", "QB", false), "QB");
}

// An empty pass list is a valid answer for a role, so code that fills the lists must cope with no
// rows at all.
TEST(PlayAnalysisPlayLists, QuarterbackRunsOnly) {
  EXPECT_EQ(PlayAnalysisRunRows("QB", "R").size(), 7u);
  EXPECT_TRUE(PlayAnalysisPassRows("QB", 70, 2000).empty());
}

TEST(PlayAnalysisPlayLists, BackInTheBackfield) {
  const auto runs = PlayAnalysisRunRows("RB", "L");
  ASSERT_EQ(runs.size(), 12u);
  EXPECT_EQ(runs[6].Label, " Stretch    ");
  // The side passed in is carried by the rows that need one, such as the stretch at index 6, while
  // row 0 leaves it blank. Callers cannot assume that a run row has a side.
  EXPECT_EQ(runs[6].Side, "L");
  EXPECT_EQ(runs[7].Label, " Quick Pitch");
  EXPECT_EQ(runs[0].Side, "");
  // The last argument has its limit between 1932 and 1933: four passes below it, seven from it on.
  // The longer list opens with the screen, so a row's index does not mean the same play on both
  // sides of the limit.
  EXPECT_EQ(Labels(PlayAnalysisPassRows("RB", 70, 1932)),
            (std::vector<std::string>{" Sho-Hitch  ", " Shovel     ", " Zone Seam  ", " Iso Man    "}));
  const auto modern = PlayAnalysisPassRows("RB", 70, 1933);
  ASSERT_EQ(modern.size(), 7u);
  EXPECT_EQ(modern[0].Label, " Screen     ");
  EXPECT_EQ(modern[1].Side, "FLAT");
}

TEST(PlayAnalysisPlayLists, ReceiverRowsByDistanceToGoal) {
  struct Case {
    int toGoal;
    bool fade, lng, bomb;
  };
  // The distances sit on both sides of each limit: fades up to 20 yards, long routes from 20,
  // bombs from 30. At exactly 20 the fade and the long route are both offered.
  for (const Case c : {Case{5, true, false, false}, Case{19, true, false, false}, Case{20, true, true, false},
                       Case{21, false, true, false}, Case{29, false, true, false}, Case{30, false, true, true}}) {
    const auto rows = PlayAnalysisPassRows("WR", c.toGoal, 2000);
    EXPECT_EQ(HasLabel(rows, " Med-Fade   "), c.fade) << c.toGoal;
    EXPECT_EQ(HasLabel(rows, " Long-Slugo "), c.lng) << c.toGoal;
    EXPECT_EQ(HasLabel(rows, " Bomb-Post  "), c.bomb) << c.toGoal;
    EXPECT_EQ(rows.back().Label, " Iso Man    ");
  }
  const auto runs = PlayAnalysisRunRows("TE", "R");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[0].KeepSide);
  // Equal label widths matter because further text is appended to the label, and the columns after
  // it line up only if each label takes twelve characters.
  for (const auto& r : PlayAnalysisPassRows("WR", 40, 2000)) EXPECT_EQ(r.Label.size(), 12u) << r.Label;
  // A role with no list of its own still gets the last two pass rows, but no runs.
  EXPECT_EQ(Labels(PlayAnalysisPassRows("K", 40, 2000)), (std::vector<std::string>{" Zone Seam  ", " Iso Man    "}));
  EXPECT_TRUE(PlayAnalysisRunRows("K", "R").empty());
}

// ---- Tallies and report ----

TEST(PlayAnalysisReport, PassTestOfSixDropbacks) {
  PlayAnalysisPassTally t;
  t.Add("C", 14, false);
  t.Add("X", 0, false);
  t.Add("I", 0, false);
  t.Add("K", -7, false);
  t.Add("S", 0, false);
  t.Add("R", 0, false);
  const auto lines = PlayAnalysisPassReport("Sam Thrower", " Sho-Hitch  row", t);
  const std::vector<std::string> expected = {"Test Results: Sam Thrower",
                                             PlayAnalysisPassHead,
                                             " Sho-Hitch  row",
                                             "",
                                             "  Att: 3",
                                             "Comp%: 33.3",
                                             " Int%: 33.3",
                                             "  Td%:  0.0",
                                             "  Avg: 14.0",
                                             "Sacked: 1",
                                             "QB Run: 1",
                                             "Dumped: 1",
                                             "",
                                             "     14        X       Int    Sack-7      Dump    QB Run"};
  EXPECT_EQ(lines, expected);
}

TEST(PlayAnalysisReport, NoThrowsGiveZeroRatesAndUnknownLettersWriteAQuestionMark) {
  PlayAnalysisPassTally t;
  // Neither a sack nor an unknown letter is an attempt, so the rates would divide by zero; they
  // are reported as 0.0 instead. The unknown result still takes its cell in the grid.
  t.Add("K", -3, false);
  t.Add("Q", 0, false);
  const auto lines = PlayAnalysisPassReport("A B", "row", t);
  EXPECT_EQ(lines[4], "  Att: 0");
  EXPECT_EQ(lines[5], "Comp%:  0.0");
  EXPECT_EQ(lines[8], "  Avg:  0.0");
  EXPECT_EQ(lines.back(), " Sack-3        ?");
}

TEST(PlayAnalysisReport, RunTallyAndSummary) {
  PlayAnalysisRunTally t;
  // The arguments are yards, yards to go, touchdown and fumble. Gains of 12 and 5 reach the 5
  // needed, so two first downs; the run of 0 is not a gain. The yards sum to 12 - 3 + 5 + 0 = 14,
  // and 14 / 4 = 3.5.
  t.Add(12, 5, false, true);
  t.Add(-3, 5, false, false);
  t.Add(5, 5, true, false);
  t.Add(0, 5, false, false);
  EXPECT_EQ(t.FirstDowns, 2);
  EXPECT_EQ(t.Gains, 2);
  const auto lines = PlayAnalysisRunReport("Rob Runner", "row", t);
  const std::vector<std::string> summary(lines.begin() + 4, lines.begin() + 12);
  EXPECT_EQ(summary, (std::vector<std::string>{"Attempts: 4", "   Yards: 14", "     Avg: 3.5", "1st Down: 50.0",
                                               "   Gain%: 50.0", "    Long: 12", "      Td:25.0", " Fumbles: 1"}));
  // Seven-character cells keep a fumbled twelve-yard gain whole.
  EXPECT_EQ(lines.back(), " 12 Fmb       -3      5 Td         0");
}

TEST(PlayAnalysisReport, EveryRunLosingShowsNoLongGainAndGridWrapsAtTen) {
  PlayAnalysisRunTally t;
  // A loss of 1 with 0 to go falls short of the line, so it is no first down. The longest run
  // starts at 0 and only a gain raises it, so it does not turn negative.
  for (int i = 0; i < 11; ++i) t.Add(-1, 0, false, false);
  EXPECT_EQ(t.Longest, 0);
  EXPECT_EQ(t.FirstDowns, 0);
  const auto grid = PlayAnalysisResultGrid(t.Texts);
  ASSERT_EQ(grid.size(), 2u);
  // The first cell starts at column 1 and the others at 10, 20 and so on up to 90, each seven
  // wide, so the last one ends at 90 + 6 = 96. The eleventh result opens a new line.
  EXPECT_EQ(grid[0].size(), 96u);  // the tenth cell ends at column 96
  EXPECT_EQ(grid[1], "     -1");
  PlayAnalysisRunTally zero;
  zero.Add(0, 0, false, false);
  // Reaching the distance exactly is enough: 0 yards with 0 to go counts.
  EXPECT_EQ(zero.FirstDowns, 1);
}

// ---- Defence ----

TEST(PlayAnalysisDefense, CallRefusalsByBacks) {
  struct Case {
    int label, backs;
    bool runSupport;
    const char* text;
  };
  // Most limits are tried on both sides: label 1 allows 5 backs and refuses 6, label 4 allows 4
  // and refuses 5. Label 5 is also a RUN call but already refuses 5. The free safety's run support
  // matters to labels 2 and 3, and label 0 passes with both conditions against it.
  const Case cases[] = {
      {1, 6, false, "You may not call a RUN defense with 6 or more defensive backs!"},
      {1, 5, false, ""},
      {2, 2, false, "You may not call a PASS defense with fewer than 3 defensive backs!"},
      {2, 3, true, "You may not call a PASS defense with the FS in run support!"},
      {3, 3, false, "You may not call a PREVENT defense with fewer than 4 defensive backs!"},
      {3, 4, true, "You may not call a PREVENT defense with the FS in run support!"},
      {3, 4, false, ""},
      {4, 5, false, "You may not call a GOAL LINE defense with 5 or more defensive backs!"},
      {4, 4, false, ""},
      {5, 5, false, "You may not call a RUN defense with 5 or more defensive backs!"},
      {7, 3, false, "You may not call a PASS defense with fewer than 4 defensive backs!"},
      {8, 4, false, ""},
      {0, 7, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayAnalysisCallRefusal(c.label, c.backs, c.runSupport, true, 2), c.text) << c.label << "/" << c.backs;
  // The backs are within the limit in this call and the next, so the refusal comes from the last
  // two arguments: false bars keying a runner, and 0 available players bars double coverage.
  EXPECT_EQ(PlayAnalysisCallRefusal(5, 4, false, false, 2), "You may not key a runner with this setup!");
  EXPECT_EQ(PlayAnalysisCallRefusal(6, 4, false, true, 0),
            "You don't have enough available players for double coverage!");
  EXPECT_EQ(PlayAnalysisCallRefusal(6, 3, false, true, 1),
            "You may not call a PASS defense with fewer than 4 defensive backs!");
}

TEST(PlayAnalysisDefense, BestKeepsTheLowerSlotOnATie) {
  // Slots 1 and 2 both hold 55.5, so a later slot must be strictly better to take over. A lone 0.0
  // still wins its list; only an empty list gives -1, which callers must check before using it as
  // an index.
  EXPECT_EQ(PlayAnalysisBestIndex({40.0, 55.5, 55.5, 10.0}), 1);
  EXPECT_EQ(PlayAnalysisBestIndex({0.0}), 0);
  EXPECT_EQ(PlayAnalysisBestIndex({}), -1);
}

// ---- Coverage ----

TEST(PlayAnalysisCoverage, CoverManTexts) {
  PlayAnalysisCoverMan lb{7, false, "LB", "Stone  ", "LB", 6};
  // A linebacker on a WR is a mismatch whatever the numbers. Against a TE the numbers decide: 6
  // against 6 is fine, 12 against 6 is not. Spaces after the name are trimmed.
  EXPECT_EQ(PlayAnalysisCoverManText(lb, 6, "WR"), "LB  Stone  6\n*** MISMATCH ***");
  EXPECT_EQ(PlayAnalysisCoverManText(lb, 6, "TE"), "LB  Stone  6");
  EXPECT_EQ(PlayAnalysisCoverManText(lb, 12, "TE"), "LB  Stone  6\n*** MISMATCH ***");
  PlayAnalysisCoverMan cb{9, false, "CB", "Fast", "CB", 11};
  // Ratings above 10 are written as "10+", so 11 does not appear. A blitzing man below loses his
  // rating altogether, since he covers nobody.
  EXPECT_EQ(PlayAnalysisCoverManText(cb, 6, "WR"), "CB  Fast  10+");
  cb.Blitzing = true;
  EXPECT_EQ(PlayAnalysisCoverManText(cb, 6, "WR"), "CB  Fast\n*** BLITZING ***");
  // A default-built man stands for nobody assigned, so no separate flag is needed for an uncovered
  // receiver.
  EXPECT_EQ(PlayAnalysisCoverManText(PlayAnalysisCoverMan{}, 6, "WR"), "*** UNCOVERED ***");
}

TEST(PlayAnalysisCoverage, ZoneBacksAndDeepLabels) {
  EXPECT_EQ(PlayAnalysisZoneBacksText({}), "Zone DB(s): NONE");
  EXPECT_EQ(PlayAnalysisZoneBacksText({"Hill ", "Moss"}), "Zone DB(s): Hill, Moss");
  // In these cases one label more than the count is shown, starting from the first, so even a
  // count of 0 leaves one visible.
  EXPECT_EQ(PlayAnalysisDeepLabelsShown(1), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(PlayAnalysisDeepLabelsShown(0), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(PlayAnalysisDeepLabelsShown(3), (std::vector<bool>{true, true, true, true}));
}

TEST(PlayAnalysisDefense, BlitzRows) {
  // A pass rush of 0 is left out of the row, and so is the rate when there are no blitzes.
  EXPECT_EQ(PlayAnalysisBlitzRow({"LB", "Stone ", 0, 0, 0}, false), "LB Stone ");
  EXPECT_EQ(PlayAnalysisBlitzRow({"LB", "Stone", 4, 0, 0}, false), "LB Stone  4");
  // 2 of 8 snaps: 25%, under 4 x 3 + 20 = 32%.
  EXPECT_EQ(PlayAnalysisBlitzRow({"FS", "Blackwater", 4, 2, 8}, false), "FS Blackwater  4   25%");
  // The flag cuts the name to seven characters, "Blackwater" to "Blackwa"; the figures after it
  // are unchanged.
  EXPECT_EQ(PlayAnalysisBlitzRow({"FS", "Blackwater", 4, 2, 8}, true), "FS Blackwa  4   25%");
  // 3 of 8: 37.5% above 32% with 3 blitzes (the count limit 3): overused.
  EXPECT_EQ(PlayAnalysisBlitzRow({"LB", "Stone", 4, 3, 8}, false), "LB Stone  4   38%!");
  // Pass rush 10: limits 35% and 5 blitzes.
  EXPECT_EQ(PlayAnalysisBlitzRow({"LB", "Stone", 10, 4, 8}, false), "LB Stone  10   50%");
  // Both limits have to be met before the mark appears. Above, 4 of 8 is 50% but one blitz short
  // of 5; here 5 of 10 is the same rate and is marked. The rate limit also stops at 35%, as 10 x 3
  // + 20 would give 50%.
  EXPECT_EQ(PlayAnalysisBlitzRow({"LB", "Stone", 10, 5, 10}, false), "LB Stone  10   50%!");
  // No snaps counted: a rate of 0.
  EXPECT_EQ(PlayAnalysisBlitzRow({"CB", "Hill", 0, 1, 0}, false), "CB Hill    0%");
}

TEST(PlayAnalysisDefense, KeyAndCoverRows) {
  // The name is trimmed first and then cut to ten characters, so the leading space does not use
  // one up.
  EXPECT_EQ(PlayAnalysisKeyRow(3, " Johnsonville, A ", "WR "), "3 Johnsonvil WR");
  PlayAnalysisCoverMan cb{12, false, "CB", "Hill", "CB", 7};
  // The second figure is an average, 620 / 40 = 15.5. With a count of 0 the next line expects 0.0
  // instead of a division, and a null cover man is written as NONE.
  EXPECT_EQ(PlayAnalysisCoverRow("Moss, R ", 40, 620, &cb, "Hill, T "), "Moss, R (40/15.5) vs Hill, T 7 CB   ");
  EXPECT_EQ(PlayAnalysisCoverRow("Moss, R", 0, 0, nullptr, ""), "Moss, R (0/0.0) vs NONE");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(PlayAnalysisReport, AReportThatCannotBeWrittenIsToldWithItsPath) {
  // The folder must not exist, as the failed write is the point of the test. The setting is global
  // state and stays changed after it.
  Folders.LeagueFolder = "C:\\no such league\\";
  EXPECT_FALSE(PlayAnalysisShowReport({"Test Results: A B"}));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\no such league\\TEMPGRV.TXT"), std::string::npos);
  // A failed write must not leave the report marked as a play test, or a viewer could open a
  // report that was not written.
  EXPECT_NE(Report.ReportKind, "PLAY-TEST");
}

}  // namespace
}  // namespace gv
