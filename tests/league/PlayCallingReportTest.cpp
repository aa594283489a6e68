/*
 * Fills one team's play-calling tallies and scouting logs, runs WritePlayCallingReport, and reads
 * back the files it leaves. The call writes three working files into the program folder, one for
 * each column, and a merged report into the league folder, whose lines it also keeps in
 * Report.ReportLines. The current stat set chooses the block of tallies: the replay set reads the
 * season's, the game set this game's, and other sets are refused. Most checks look a line up by
 * its label and compare it whole, blanks included, because the column positions are part of the
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBytes.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "reports/PlayCallingReport.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A file that cannot be read gives no lines, just as an empty one does. Blank lines between others
// are kept as empty strings, so the indexes match the rows of the file.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string text = ReadFileBytes(path).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The line whose label is `label`, or empty.
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
  // Searching backwards from position 0 can only match at the start, so this is a prefix test, and
  // the first match wins. A label that begins another needs its trailing blank: \"Run \" finds the
  // run call, while \"Run\" could stop at a different line.
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l;
  return {};
}

class PlayCallingReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestLeagueFolder();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    League.CurrentTeamSlot = 1;
    // The tallies are filed by team number and not by slot: slot 1 leads to team 12, whose records
    // the tests fill.
    League.SlotTeamNumber[1] = 12;
    // Padded with blanks on purpose; the report's title must show the name trimmed.
    League.SlotTeam[1].LocationName = "Boston         ";
    League.CurrentStatSet = ReplayStatSet;
    for (int f = 1; f <= 16; ++f) {
      Formations.OffenseFormationNames[f] = "Off" + std::to_string(f);
      Formations.DefenseFormationNames[f] = "Def" + std::to_string(f);
    }
  }
  TeamMisc& Misc() { return League.TeamMiscRecords[12]; }
  std::vector<std::string> Offense() { return Lines(Folders.ProgramFolder + "\\TEMPOFF"); }
  std::vector<std::string> Special() { return Lines(Folders.ProgramFolder + "\\TEMPOFFSPECIAL"); }
  std::vector<std::string> Defense() { return Lines(Folders.ProgramFolder + "\\TEMPDEF"); }
  std::vector<std::string> WrittenReport() { return Lines(Folders.LeagueFolder + "TEMPGRV.TXT"); }
};

TEST_F(PlayCallingReportTest, ATeamWithoutPlaysPrintsZeroEverywhereAndNoRunDirections) {
  ASSERT_TRUE(WritePlayCallingReport());
  int figures = 0;
  for (const auto& file : {Offense(), Special(), Defense()})
    for (const std::string& line : file) {
      // Headings and blank lines hold no figure. Those that remain must end in a field seven
      // characters wide.
      if (line.size() < 18 || line.find('.') == std::string::npos) continue;
      EXPECT_EQ(line.substr(line.size() - 7), "    0.0") << line;
      ++figures;
    }
  // The sum is 81, one term for each group of lines. Without this count the loop would also pass
  // on files that are missing or cut short.
  EXPECT_EQ(figures, 13 + 7 + 6 + 6 + 2 + 15 + 16 + 8 + 2 + 3 + 3);
  EXPECT_EQ(LineOf(Special(), "Run Inside"), "");
  EXPECT_EQ(Special().size(), 1u + 3 * 6);
  // The working files lie in the program folder, the report in the league folder.
  EXPECT_EQ(Report.ReportFilePath, Folders.ProgramFolder + "\\TEMPDEF");
  EXPECT_EQ(Report.ReportLines, WrittenReport());
}

TEST_F(PlayCallingReportTest, AFigureIsRightAlignedInColumnsTwelveToEighteen) {
  for (int set : {ReplayStatSet, GameStatSet}) {
    League.CurrentStatSet = set;
    // Each distance band holds three cells, one for each down, and the game's block follows the
    // season's 15. The fourth band on 1st down is cell 10 for the season and 25 for the game.
    const int cell = (4 - 1) * 3 + (1 - 1) + 1 + 15 * (set - 2);  // 1st down, (9-13)
    Misc().RunSituationCounts[cell] = 1;
    Misc().PassSituationCounts[cell] = 3;
    ASSERT_TRUE(WritePlayCallingReport());
    // One run against three passes: the figure is the share of runs, 1 / 4.
    EXPECT_EQ(LineOf(Special(), "1st (9-13)"), "1st (9-13)    25.0") << set;
    EXPECT_EQ(LineOf(Special(), "1st (5-8)"), "1st (5-8)      0.0") << set;
  }
}

TEST_F(PlayCallingReportTest, SituationTalliesOutsideZeroTo999AreStoredBackAsZero) {
  struct Case {
    int16_t stored, after;
  };
  const std::vector<Case> cases = {{1200, 0}, {1000, 0}, {999, 999}, {0, 0}, {-1, 0}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    Misc().RunSituationCounts[static_cast<long>(k + 1)] = cases[k].stored;
    Misc().PassSituationCounts[static_cast<long>(k + 1)] = cases[k].stored;
  }
  Misc().RunSituationCounts[16] = 1200;  // the game's block is not read for the season
  ASSERT_TRUE(WritePlayCallingReport());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(Misc().RunSituationCounts[static_cast<long>(k + 1)], cases[k].after) << cases[k].stored;
    EXPECT_EQ(Misc().PassSituationCounts[static_cast<long>(k + 1)], cases[k].after) << cases[k].stored;
  }
  EXPECT_EQ(Misc().RunSituationCounts[16], 1200);
  // 999 runs against 999 passes is half.
  EXPECT_EQ(LineOf(Special(), "3rd (0-1)"), "3rd (0-1)     50.0");
}

TEST_F(PlayCallingReportTest, SharesOfTheirTotals) {
  TeamMisc& m = Misc();
  m.RunPlays[0] = 10;
  m.PassPlays[0] = 30;
  m.RunKindCounts[4] = 4;  // off tackle
  m.PassDepthCounts[5] = 3;
  m.RouteCounts[1] = 30;
  m.DirectionalRuns[1] = 3;
  m.DirectionalRuns[2] = 2;
  m.DefenseCallBasic[0] = 6;
  m.DefenseCallRun[0] = 2;
  m.DefenseCallPass[0] = 2;
  m.BlitzRunCalls[0] = 5;
  m.ManCoverageCalls[0] = 1;
  m.ZoneCoverageCalls[0] = 3;
  m.LooseCoverageCalls[0] = 2;
  m.DefenseOptionCounts[2] = 1;
  m.DefenseOptionCounts[22] = 9;  // the game's block
  ASSERT_TRUE(WritePlayCallingReport());
  const auto off = Offense();
  // Run kinds are shares of the 10 runs, depths and routes of the 30 passes: 4 / 10 here, then 3 /
  // 30 and 30 / 30.
  EXPECT_EQ(LineOf(off, "Off Tkl"), "Off Tkl       40.0");
  EXPECT_EQ(LineOf(off, "Bomb"), "Bomb          10.0");
  EXPECT_EQ(LineOf(off, "Cross"), "Cross        100.0");
  EXPECT_EQ(LineOf(off, "Run%"), "Run%          25.0");
  EXPECT_EQ(LineOf(off, "Pass%"), "Pass%         75.0");
  const auto special = Special();
  // No inside count is stored in the test: it is what remains of 10 runs after 3 to the left and 2
  // to the right.
  EXPECT_EQ(LineOf(special, "Run Inside"), "Run Inside    50.0");
  EXPECT_EQ(LineOf(special, "Run Left"), "Run Left      30.0");
  EXPECT_EQ(LineOf(special, "Run Right"), "Run Right     20.0");
  const auto def = Defense();
  EXPECT_EQ(LineOf(def, "Basic "), "Basic         60.0");
  EXPECT_EQ(LineOf(def, "Run "), "Run           20.0");
  EXPECT_EQ(LineOf(def, "Run Blitz"), "Run Blitz     50.0");
  // Three zone calls out of four man and zone calls together.
  EXPECT_EQ(LineOf(def, "Zone"), "Zone          75.0");
  EXPECT_EQ(LineOf(def, "Deep"), "Deep          50.0");
  EXPECT_EQ(LineOf(def, "Aggress"), "Aggress       25.0");
}

TEST_F(PlayCallingReportTest, FormationLinesShowEachFormationsShareOfTheLoggedPlays) {
  auto& season = League.TeamOffenseScouting[12].Entries;
  // The fourth value is the formation number, so these three plays count for Off2.
  for (int k = 1; k <= 3; ++k) season[k] = ScoutingEntry{1, 1, 1, 2, {}};
  season[4] = ScoutingEntry{2, 1, 1, 5, {}};
  season[6] = ScoutingEntry{2, 1, 1, 5, {}};  // after the end of the list
  League.TeamDefenseScouting[12].Entries[1] = ScoutingEntry{1, 1, 1, 16, {}};
  ASSERT_TRUE(WritePlayCallingReport());
  // Entry 5 is left empty and ends the list, so the total is 4. Counting entry 6 as well would
  // give 60.0 here and 40.0 for Off5.
  EXPECT_EQ(LineOf(Offense(), "Off2 "), "Off2             75.0");
  EXPECT_EQ(LineOf(Offense(), "Off5 "), "Off5             25.0");
  EXPECT_EQ(LineOf(Defense(), "Def16"), "Def16           100.0");

  // The game: this game's log of the slot's side, its first 150 entries.
  League.CurrentStatSet = GameStatSet;
  Game.GameOffenseScoutingCount[1] = 200;
  for (int k = 1; k <= 150; ++k) Game.GameOffenseScouting[1][k] = ScoutingEntry{1, 1, 1, static_cast<uint8_t>(k <= 30 ? 7 : 8), {}};
  ASSERT_TRUE(WritePlayCallingReport());
  // 30 of the 150 entries read; dividing by the stored count of 200 would give 15.0.
  EXPECT_EQ(LineOf(Offense(), "Off7 "), "Off7             20.0");
  EXPECT_EQ(LineOf(Offense(), "Off2 "), "Off2              0.0");
  // A long formation name continues at column 15 of the next line.
  Formations.OffenseFormationNames[8] = "A Very Long Name";
  ASSERT_TRUE(WritePlayCallingReport());
  const auto off = Offense();
  EXPECT_EQ(off.at(8), "A Very Long Name");
  // The name has 16 characters and the name column 14, so the figure, 120 / 150, moves to a line
  // of its own.
  EXPECT_EQ(off.at(9), std::string(14, ' ') + "   80.0");
}

TEST_F(PlayCallingReportTest, TheMergedReportSetsThreeColumnsAtOneTwentyNineAndFiftyThree) {
  ASSERT_TRUE(WritePlayCallingReport());
  const auto report = WrittenReport();
  ASSERT_EQ(report.size(), 52u);
  EXPECT_EQ(report[0], "Boston Scouting Report");
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2], std::string("Offense") + std::string(21, ' ') + "Run Calling%" + std::string(12, ' ') + "Defense");
  const auto special = Special();
  const auto def = Defense();
  ASSERT_GT(def.size(), special.size());
  // A row past the end of the second column: the third still starts at column 53.
  const std::string& row = report[2 + def.size() - 1];
  EXPECT_EQ(row.substr(28, 24), std::string(24, ' '));
  EXPECT_EQ(row.substr(52), def.back());
  EXPECT_EQ(report.back(), std::string(52, ' '));
}

TEST_F(PlayCallingReportTest, NothingIsWrittenForAnotherSetAndAFailedWriteKeepsTheLines) {
  Report.ReportLines = {"earlier report"};
  for (int set : {0, RealStatSet, 4}) {
    League.CurrentStatSet = set;
    EXPECT_FALSE(WritePlayCallingReport());
  }
  // Checked before the replay set is tried, because that call gets as far as writing files.
  EXPECT_FALSE(FileExists(Folders.ProgramFolder + "\\TEMPOFF"));
  League.CurrentStatSet = ReplayStatSet;
  Folders.LeagueFolder = "C:\\gone\\";
  EXPECT_FALSE(WritePlayCallingReport());
  EXPECT_EQ(Report.ReportLines, std::vector<std::string>{"earlier report"});
  // Exactly one message: the failed write reports itself, and the three refused sets before it
  // said nothing.
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\gone\\TEMPGRV.TXT"), std::string::npos);
}

}  // namespace
}  // namespace gv
