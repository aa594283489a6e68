// The game recaps: the game list from "SCORES", the checks of the file name and the choice, the
// text and HTML files with their order of games, scoring plays and leader lines, and the
// options kept in the league rules record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive/ArchiveBoxFiles.h"
#include "archive/GameRecaps.h"
#include "platform/Today.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "reports/FileViewer.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds recaps from two small box files and checks the messages, the written files and what is
// handed to the desktop. SetUp writes the games and activates the recaps; a test then changes the
// name, the selection or the options in the shared GameRecaps state and calls CreateRecapReport,
// which returns the path it wrote or an empty string when it refused. The message log and the
// recording desktop show what the user would have seen.
class GameRecapsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    desktop_ = std::make_shared<test::OpeningDesktop>();
    // The fixture keeps a share of the desktop, so a test can read what was opened and set its
    // answer.
    Services().desktop = desktop_;
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    // Two games: 1 at 2 (week 1), then 3 at 4 (week 2).
    WriteGame(1, 1, 2, 1, "Oldest game");
    WriteGame(2, 3, 4, 2, "Newest game");
    // The games and the date must be in place before the activation, which lists the games and
    // puts the date into the default name.
    PinTodayDate("12-15-2026");
    ActivateGameRecaps();
  }
  // Writes one game in which each record tests a rule: 1 to 5 are the head, 6 is left out, the
  // scoring plays start at 7, the blank one is skipped, and "Drive summary" ends them, so record
  // 11 must not appear. It returns void because ASSERT_TRUE needs that.
  static void WriteGame(int number, int visitor, int home, int week, const std::string& head) {
    test::AppendGameScores(visitor, home, 14, 21, week, number);
    test::BoxImage box(visitor, home, week);
    box.Text(1, head);
    for (int k = 2; k <= 5; ++k) box.Text(k, "head line " + std::to_string(k));
    box.Text(6, "not copied");
    box.Text(7, "1st  TD run");
    box.Text(8, "  ");
    box.Text(9, "<script>alert(1)</script>\x07");
    box.Text(10, "  Drive summary");
    box.Text(11, "after the drives");
    ASSERT_TRUE(box.Write("BOX" + std::to_string(number) + ".BOX"));
  }
  static std::vector<std::string> FileLines(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    // A missing file gives no lines, so the size checks of the tests fail instead of an empty
    // optional being read.
    return bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
  }
  HeadlessMessages* messages_ = nullptr;
  std::shared_ptr<test::OpeningDesktop> desktop_;
};

TEST_F(GameRecapsTest, ListsGamesNewestFirstAndSetsTheOptionsOnce) {
  ASSERT_EQ(GameRecaps.BoxList.size(), 2u);
  // Visitor first: team 3 with 14 points at team 4 with 21.
  EXPECT_EQ(GameRecaps.BoxList[0], "Week 2 " + League.TeamCityNames[3] + " 14 " + League.TeamCityNames[4] + " 21");
  EXPECT_EQ(GameRecaps.RecapBoxFiles, (std::vector<std::string>{"BOX2.BOX", "BOX1.BOX"}));
  EXPECT_EQ(GameRecaps.TeamList.front(), "All Teams");
  EXPECT_TRUE(GameRecaps.ScoringPlays);
  // The marker is 99 once the options have been set, and the later checks expect it to outlast a
  // save and a reload.
  EXPECT_EQ(RecapOption(RecapOptionsMarkerOffset), 99);
  EXPECT_EQ(GameRecaps.RecapText.substr(0, 6), "Recap-");
  EXPECT_TRUE(EndsWith(GameRecaps.RecapText, " 12-15-2026"));
  // One team's games only.
  for (std::size_t k = 1; k < GameRecaps.TeamList.size(); ++k)
    if (GameRecaps.RecapTeamNumbers[k - 1] == 1) RecapTeamListClick(static_cast<int>(k));
  EXPECT_EQ(GameRecaps.RecapBoxFiles, (std::vector<std::string>{"BOX1.BOX"}));
  // The options are kept in the rules file.
  RecapFileTypeClick(1);
  // Reads the rules back from the file, so the next checks see what the click saved and not what
  // was left in memory.
  LoadLeagueRules();
  EXPECT_EQ(RecapOption(RecapFileTypeOffset), 1);
  EXPECT_EQ(RecapOption(RecapOptionsMarkerOffset), 99);
}

TEST_F(GameRecapsTest, FileNameAndSelectionChecks) {
  struct Case {
    const char* name;
    bool select;
    const char* text;
    const char* title;
  };
  // The name is trimmed before its length is judged: " ab " counts as two characters and is
  // refused, while "abc" gets as far as the selection check. The separator and drive colon cases
  // have games selected, so the name alone stops them.
  for (const Case& c : {Case{" ab ", true, "Please specify a recap file name!", "Please specify a recap file name!"},
                        Case{"abc", false, "You must select at least one game!", "Invalid Selection!"},
                        Case{"..\\elsewhere", true, "Invalid file name! Path not required. Text file name only!", "Invalid File Name!"},
                        Case{"a/b", true, "Invalid file name! Path not required. Text file name only!", "Invalid File Name!"},
                        Case{"C:name", true, "Invalid file name! Path not required. Text file name only!", "Invalid File Name!"}}) {
    SCOPED_TRACE(c.name);
    GameRecaps.RecapText = c.name;
    // One flag for each of the two listed games.
    GameRecaps.Selected.assign(2, c.select);
    EXPECT_EQ(CreateRecapReport(), "");
    ASSERT_FALSE(messages_->log.empty());
    EXPECT_EQ(messages_->log.back().text, c.text);
    EXPECT_EQ(messages_->log.back().title, c.title);
  }
  EXPECT_TRUE(desktop_->opened.empty());
}

TEST_F(GameRecapsTest, TextRecapWritesTheOldestGameFirstWithItsScoringPlays) {
  GameRecaps.RecapText = " abc ";
  RecapSelectAll();
  const std::string path = CreateRecapReport();
  EXPECT_EQ(path, std::string(test::FixtureLeagueFolder) + "abc.txt");
  ASSERT_EQ(desktop_->opened, (std::vector<std::string>{path}));
  const auto lines = FileLines(path);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], std::string(100, '_'));
  EXPECT_EQ(Trim(lines[1]), "Oldest game");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(Trim(lines[7]), "1st  TD run");
  EXPECT_EQ(Trim(lines[8]), "<script>alert(1)</script>");  // the control character dropped
  EXPECT_EQ(lines[9], std::string(100, '_'));
  EXPECT_EQ(Trim(lines[10]), "Newest game");
  EXPECT_EQ(lines.back(), std::string(100, '_'));
}

TEST_F(GameRecapsTest, HtmlRecapIsEscapedBetweenItsHeadAndEnd) {
  RecapFileTypeClick(1);
  GameRecaps.RecapText = "page";
  // Picks the second entry of the list, BOX1, the older game.
  GameRecaps.Selected = {false, true};
  const std::string path = CreateRecapReport();
  EXPECT_TRUE(EndsWith(path, "page.htm"));
  const auto lines = FileLines(path);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"}));
  EXPECT_EQ(lines[lines.size() - 2], "</BODY>");
  EXPECT_EQ(lines.back(), "</HTML>");
  bool escaped = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("<script>"), std::string::npos);
    // Finding no raw tag would also hold if the play had been dropped; the escaped form shows that
    // it was written.
    escaped = escaped || line.find("&lt;script&gt;") != std::string::npos;
  }
  EXPECT_TRUE(escaped);
}

TEST_F(GameRecapsTest, AStoredTypeOfSevenWritesText) {
  // RecapOption gives access to the record itself, so the value can be stored through it. It is
  // saved before the activation, which has to fall back to type 0 for a value it does not know.
  RecapOption(RecapFileTypeOffset) = 7;
  ASSERT_TRUE(SaveLeagueRules());
  ActivateGameRecaps();
  EXPECT_EQ(GameRecaps.FileType, 0);
  EXPECT_EQ(GameRecaps.FileExtLabel, ".txt");
}

TEST_F(GameRecapsTest, LeaderLinesFollowTheBoxHeadWithoutScoringPlays) {
  Schedule.ScheduleLoadedCount = 1;
  // Ties schedule entry 1 to BOX1, the game selected below, so that its leader lines can be found.
  Schedule.ScheduleGames[1].BoxNumber = 1;
  for (int k = 0; k < 12; ++k) Schedule.ScheduleGameDetails[1].LeaderLines[k] = "leader " + std::to_string(k);
  // With the plays switched off, the leaders follow directly on the blank line after the head.
  RecapScoringPlaysClick(false);
  RecapStatLeadersClick(true);
  GameRecaps.RecapText = "leaders";
  GameRecaps.Selected = {false, true};
  const auto lines = FileLines(CreateRecapReport());
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], " Passing ");
  // The passing block comes first but takes entries 4 and 5 of the leader lines, so the order in
  // the file is not the order in the array.
  EXPECT_EQ(Trim(lines[8]), "leader 4");
  EXPECT_EQ(Trim(lines[9]), "leader 5");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], " Rushing ");
}

TEST_F(GameRecapsTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
  const std::string path = std::string(test::FixtureLeagueFolder) + "kept.txt";
  ASSERT_TRUE(WriteFileBytes(path, "old"));
  GameRecaps.RecapText = "kept";
  RecapSelectAll();
  // Queued before the call, because the headless messages answer the question from this list.
  messages_->answers.push_back(MsgAnswer::No);
  EXPECT_EQ(CreateRecapReport(), "");
  EXPECT_EQ(messages_->log.back().text, "Overwrite existing file?");
  EXPECT_EQ(*ReadFileBytes(path), "old");
  // An empty file is replaced without a question.
  ASSERT_TRUE(WriteFileBytes(path, ""));
  const std::size_t asked = messages_->log.size();
  EXPECT_EQ(CreateRecapReport(), path);
  // An unchanged log proves that nothing was asked. The name and selection survived the refused
  // call and are used again here.
  EXPECT_EQ(messages_->log.size(), asked);
}

// A recap the desktop has no program for is shown in the report window instead, with the recap's
// own lines; the user is not told that it could not be opened.
TEST_F(GameRecapsTest, AFileTheDesktopCannotOpenIsShownInTheReportWindow) {
  desktop_->answer = false;
  std::vector<std::string> shown;
  std::string kindWhileShown;
  // The callback copies the lines and the kind while the window is being shown, since both are put
  // back before CreateRecapReport returns.
  RegisterWindow(ReportWindowName, RegisteredWindow{[&] {
                                                      shown = ViewedFileLines(Report.ViewedFile);
                                                      kindWhileShown = Report.ReportKind;
                                                    },
                                                    [] { return false; }});
  // A kind other than "VIEWEDFILE", so that the check at the end can tell whether it was restored.
  Report.ReportKind = "STANDINGS";
  GameRecaps.RecapText = "shown";
  RecapSelectAll();
  const std::string path = CreateRecapReport();
  ASSERT_FALSE(path.empty());
  // The desktop was still asked first, once, with the path of the recap.
  EXPECT_EQ(desktop_->opened, (std::vector<std::string>{path}));
  EXPECT_EQ(shown, SplitFileLines(*ReadFileBytes(path)));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(kindWhileShown, "VIEWEDFILE");
  for (const auto& m : messages_->log) EXPECT_EQ(m.text.find("Unable to open"), std::string::npos) << m.text;
  // Afterwards the report window shows the report file again, of the kind it had.
  EXPECT_TRUE(Report.ViewedFile.empty());
  EXPECT_EQ(Report.ReportKind, "STANDINGS");
  // The registered callback refers to local variables of this test and must not outlive them.
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
