// The schedule editor's week grid, its commands, the printed and exported schedule and the
// weekday window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Schedule.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/CsvExport.h"
#include "platform/ReportText.h"
#include "season/ScheduleEditor.h"
#include "season/SeasonState.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

using test::AddGame;
using test::Messages;

// Every test starts from a freshly written league of four teams, with week 3 as the week on show.
// Messages and grid rows expected below depend on both, so changing a team name, a team number or
// the week here breaks many of them.
class ScheduleEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteSeasonLeague({{1, "Boston"}, {2, "Denver"}, {9, "Austin"}, {10, "Chicago"}});
    Game.CurrentScheduleWeek = 3;
  }
  // The entry of a team in the road and home lists.
  int Entry(int team) {
    // The search starts at 1 because entry 0 stands for no team. A team that is not listed gives
    // 0, which the add command takes as nothing chosen.
    for (std::size_t k = 1; k < Season.TeamListNumbers.size(); ++k)
      if (Season.TeamListNumbers[k] == team) return static_cast<int>(k);
    return 0;
  }
  // Row 0 holds the headings and is skipped, so a grid without games gives an empty list.
  std::vector<std::string> Column(int col) {
    std::vector<std::string> cells;
    for (int r = 1; r < Season.SKEDgrid.Rows(); ++r) cells.push_back(Season.SKEDgrid.Text(r, col));
    return cells;
  }
};

// The games are added as Sunday, Thursday, Monday, with weekday codes 1, 5 and 2. Display order
// therefore follows neither the order of adding nor the numeric code.
TEST_F(ScheduleEditor, AWeekListsThursdayThenSundayThenMondayAndHeadsItsColumns) {
  AddGame(3, 1, 2, "U", 1);   // Sunday
  AddGame(3, 9, 10, "U", 5);  // Thursday
  AddGame(3, 2, 9, "U", 2);   // Monday
  AddGame(4, 10, 1, "U", 5);  // another week
  ActivateScheduleMenu();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Thu", "Sun", "Mon"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Austin", "Boston", "Denver"}));
  // Slot 0 is a filler, so an index here equals the grid row. Row 1 is game 2 (Thursday), row 2 is
  // game 1 (Sunday), row 3 is game 3 (Monday), and game 4 of week 4 is absent.
  EXPECT_EQ(Schedule.WeekGridGames, (std::vector<long>{0, 2, 1, 3}));
  const char* heads[] = {"Day", "Visitor", "Coach", "Home", "Coach", "  Score"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Season.SKEDgrid.Text(0, c), heads[c]);
  EXPECT_EQ(Season.WeekNumberLabel, "3");
  EXPECT_EQ(Column(2), (std::vector<std::string>{"Computer", "Computer", "Computer"}));
}

// Drawing the grid also changes the schedule in memory: the missing weekday 0 and the out-of-range
// 9 both become 1.
TEST_F(ScheduleEditor, AGameWithoutWeekdayIsStoredAsSundayByTheRedraw) {
  const long none = AddGame(3, 1, 2, "U", 0);
  const long nine = AddGame(3, 9, 10, "U", 9);
  // Shows that the 0 is still there after adding, so the change to 1 below comes from the redraw.
  ASSERT_EQ(Schedule.ScheduleGames[none].Weekday, 0);
  DisplayEditorSked();
  EXPECT_EQ(Schedule.ScheduleGames[none].Weekday, 1);
  EXPECT_EQ(Schedule.ScheduleGames[nine].Weekday, 1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Sun", "Sun"}));
}

// The same played game is drawn twice. With the ten minute ticker on, the score gives way to the
// word Played, while an unplayed game stays blank either way.
TEST_F(ScheduleEditor, ScoreColumnShowsThePlayedScoreOrPlayedUnderTheTicker) {
  AddGame(3, 1, 2, "P", 1, "24-17");
  AddGame(3, 9, 10, "U", 1);
  DisplayEditorSked();
  EXPECT_EQ(Column(5), (std::vector<std::string>{"       24-17", ""}));
  LeagueRules.TenMinuteTicker = "Y";
  DisplayEditorSked();
  EXPECT_EQ(Column(5), (std::vector<std::string>{"Played", ""}));
}

TEST_F(ScheduleEditor, GameCountCountsPlayedUnplayedAndMarkedGamesOnly) {
  const char* statuses[] = {"P", "U", "N"};
  // Twelve games spread over weeks 1 to 5, four of each status. The two "E" games added next are
  // left out, so the label says 12 and not 14, and it counts all weeks rather than the one on
  // show.
  for (int i = 0; i < 12; ++i) AddGame(1 + i % 5, 1, 2, statuses[i % 3]);
  AddGame(3, 9, 10, "E");
  AddGame(3, 9, 10, "E");
  DisplayEditorSked();
  EXPECT_EQ(Season.GameCtLabel, " 12 Games");
}

TEST_F(ScheduleEditor, AddingAGameChecksTheTeamsAndAsksAboutATeamPlayingThatWeek) {
  ActivateScheduleMenu();
  // The choices are positions in the team lists, not team numbers, hence Entry.
  Season.RoadChoice = Season.HomeChoice = Entry(1);
  AddScheduleGame();
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Home and Visiting teams must be different!");
  EXPECT_EQ(Messages().log[0].title, "Schedule Menu");
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);

  // The road team is still Boston, so one missing side is enough for the refusal.
  Season.HomeChoice = 0;
  AddScheduleGame();
  EXPECT_EQ(Messages().log.back().text, "You must select both home and road teams!");
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);

  // Boston now plays in week 3 at Austin, so adding Boston at Denver must ask first.
  AddGame(3, 1, 9);
  Season.RoadChoice = Entry(1);
  Season.HomeChoice = Entry(2);
  // Answers are queued before the command runs, because the message box takes its reply from this
  // list during the call.
  Messages().answers.push_back(MsgAnswer::No);
  AddScheduleGame();
  EXPECT_EQ(Messages().log.back().text, "Boston is already scheduled for week 3. Add another game that week?");
  EXPECT_EQ(Messages().log.back().title, Messages().log.back().text);
  EXPECT_EQ(Messages().log.back().buttons, MsgButtons::YesNo);
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);

  // The choices survived the refusal, so the same command with Yes adds the game as number 2.
  Messages().answers.push_back(MsgAnswer::Yes);
  AddScheduleGame();
  ASSERT_EQ(Schedule.ScheduleGameCount, 2);
  const ScheduleGame& added = Schedule.ScheduleGames[2];
  EXPECT_EQ(added.Status, "U");
  EXPECT_EQ(added.Week, 3);
  EXPECT_EQ(added.VisitorTeam, 1);
  EXPECT_EQ(added.HomeTeam, 2);
  EXPECT_EQ(added.VisitorCoach, "C");
  EXPECT_EQ(added.HomeCoach, "C");
  EXPECT_EQ(added.Weekday, 1);  // added without a weekday, held as Sunday by the redraw
  EXPECT_EQ(Game.SelectedScheduleGame, 2);
}

// A game marked "E" still has its record in the schedule, and the two sides are checked
// differently against such records.
TEST_F(ScheduleEditor, ARemovedGameOfTheRoadTeamDoesNotAskButOneOfTheHomeTeamDoes) {
  ActivateScheduleMenu();
  AddGame(3, 1, 9, "E");
  Season.RoadChoice = Entry(1);
  Season.HomeChoice = Entry(2);
  AddScheduleGame();
  EXPECT_TRUE(Messages().log.empty());
  EXPECT_EQ(Schedule.ScheduleGameCount, 2);

  AddGame(3, 10, 9, "E");
  Season.RoadChoice = Entry(10);
  Season.HomeChoice = Entry(9);
  Messages().answers.push_back(MsgAnswer::No);
  AddScheduleGame();
  EXPECT_EQ(Messages().log.back().text, "Austin is already scheduled for week 3. Add another game that week?");
  // The three are the two marked games and the one added above; the answer No added nothing.
  EXPECT_EQ(Schedule.ScheduleGameCount, 3);
}

TEST_F(ScheduleEditor, CoachCellsToggleAtOnceAndOtherLettersStay) {
  AddGame(3, 1, 2);
  const long odd = AddGame(3, 9, 10);
  // A letter other than "C" or "H" has no opposite to switch to, so a click must leave it alone.
  Schedule.ScheduleGames[odd].HomeCoach = "X";
  DisplayEditorSked();
  ClickEditorGrid(1, 2);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");
  EXPECT_EQ(Season.SKEDgrid.Text(1, 2), "Human");
  ClickEditorGrid(1, 2);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "C");
  // Column 2 is the visitor's coach and column 4 the home coach; row 2 is the game holding "X".
  ClickEditorGrid(2, 4);
  EXPECT_EQ(Schedule.ScheduleGames[odd].HomeCoach, "X");
  ClickEditorGrid(0, 2);  // the heading row
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "C");
}

TEST_F(ScheduleEditor, DayColumnOpensTheWeekdayWindowForThatGame) {
  AddGame(3, 1, 2);
  DisplayEditorSked();
  // Forgets earlier window requests so that the comparison below sees just the one from this
  // click.
  ClearOpenedWindowRequests();
  ClickEditorGrid(1, 0);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBWeekDayChoice"});
  // The weekday window changes the game at this index, so the click has to set it before the
  // window opens.
  EXPECT_EQ(Schedule.ScheduleGameIndex, 1);
  EXPECT_EQ(Game.SelectedScheduleGame, 1);
}

TEST_F(ScheduleEditor, RemoveGameAsksAndMarksTheGameRemoved) {
  AddGame(3, 1, 2);
  DisplayEditorSked();
  // Row 0 is the heading row and stands for no game, so the command ends without asking.
  Season.SKEDgrid.Row = 0;
  RemoveScheduleGame();
  EXPECT_TRUE(Messages().log.empty());
  Season.SKEDgrid.Row = 1;
  Messages().answers.push_back(MsgAnswer::No);
  RemoveScheduleGame();
  EXPECT_EQ(Messages().log.back().text, "Remove Boston @ Denver?");
  EXPECT_EQ(Messages().log.back().title, "Remove Game?");
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  Season.SKEDgrid.Row = 1;
  Messages().answers.push_back(MsgAnswer::Yes);
  RemoveScheduleGame();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "E");
  // Just the heading row is left: the game keeps its place in the schedule with status "E" but is
  // no longer drawn.
  EXPECT_EQ(Season.SKEDgrid.Rows(), 1);
}

TEST_F(ScheduleEditor, EraseAllScoresBringsEveryGameBackUnplayed) {
  AddGame(3, 1, 2, "P", 1, "24-17");
  AddGame(3, 9, 10, "E");
  Messages().answers.push_back(MsgAnswer::No);
  EraseAllGameScores();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "P");
  Messages().answers.push_back(MsgAnswer::Yes);
  EraseAllGameScores();
  EXPECT_EQ(Messages().log.back().title, "Erase Scores");
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  EXPECT_EQ(Schedule.ScheduleGames[1].FinalScore, "");
  // Erasing scores also brings back a removed game, since the status of every game is set to "U".
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "U");
}

TEST_F(ScheduleEditor, FavoriteTeamAndAllCoachCommands) {
  AddGame(3, 1, 2);
  AddGame(4, 2, 1);
  AddGame(5, 9, 10);
  ActivateScheduleMenu();
  ChooseFavoriteTeam(1);  // team number order: Boston first
  // Boston is the visitor in game 1 and the home team in game 2, so its coach turns human on
  // whichever side it plays, in other weeks too. Its opponent and the game without it stay with
  // the computer.
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[2].HomeCoach, "H");
  EXPECT_EQ(Schedule.ScheduleGames[3].VisitorCoach, "C");
  SetAllCoaches("H");
  // Joining the two letters checks both sides at once.
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].HomeCoach + Schedule.ScheduleGames[i].VisitorCoach, "HH");
  Messages().answers.push_back(MsgAnswer::Yes);
  RemoveAllScheduleGames();
  // Unlike removing a single game, which keeps a marked record, this empties the schedule.
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
  EXPECT_EQ(Messages().log.back().title, "Remove All Games");
}

TEST_F(ScheduleEditor, PrintedScheduleHasALineForEveryGameAndWeek) {
  AddGame(3, 1, 2, "P", 1, "24-17");
  AddGame(3, 9, 10, "E");
  const std::vector<std::string> lines = ComposeScheduleReport();
  // The count adds up as a title, a blank line, one line for the played game and one blank line
  // for each of 50 weeks: 2 + 1 + 50 = 53. The removed game adds no line.
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "Test League Schedule");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], " 3  Boston @ Denver  24-17");
  for (std::size_t i = 5; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;

  PrintSchedule();
  EXPECT_EQ(Report.ReportKind, "SCHEDULE");
  const auto file = ReadFileBytes(std::string(test::SeasonTestFolder) + "TEMPGRV.TXT");
  ASSERT_TRUE(file.has_value());
  // The title has 20 characters and the line end two more, hence 22.
  EXPECT_EQ(file->substr(0, 22), "Test League Schedule\r\n");
  EXPECT_NE(file->find(" 3  Boston @ Denver  24-17\r\n"), std::string::npos);
}

TEST_F(ScheduleEditor, ExportListsTheGamesInScheduleOrderWithoutRemovedOnes) {
  AddGame(5, 9, 10);
  AddGame(3, 1, 2, "P", 1, "24-17");
  AddGame(3, 2, 1, "E");
  ClearOpenedWindowRequests();
  ExportSchedule();
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FbCsv"});
  const GridData& grid = CsvExport.Grid;
  // There is no heading row, so row 0 is already a game; week 5 comes first because it was added
  // first.
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Text(0, 0), "5");
  EXPECT_EQ(grid.Text(1, 0), "3");
  EXPECT_EQ(grid.Text(1, 1), "Boston");
  EXPECT_EQ(grid.Text(1, 2), "Denver");
  EXPECT_EQ(grid.ColWidth(2), 1000);
  // The text is made from a copy, which leaves the window's own grid as the export built it.
  GridData copy = grid;
  EXPECT_EQ(CsvText(copy), "5,Austin,Chicago\r\n3,Boston,Denver\r\n");
}

TEST_F(ScheduleEditor, TeamViewShowsEachSidesPointsAndTheOpponent) {
  AddGame(3, 1, 2, "P", 1, "24-17");
  AddGame(4, 2, 1, "P", 1, "100-7");
  AddGame(2, 9, 1);
  AddGame(30, 1, 9);  // beyond the view's 25 weeks
  ActivateScheduleMenu();
  ChooseViewedTeam(Entry(1));
  const GridData& view = Season.ViewGrid;
  // Rows go by week, so the week 2 game comes first although it was added third. An unplayed game
  // shows blanks in place of points.
  EXPECT_EQ(view.Text(0, 0), "2");
  EXPECT_EQ(view.Text(0, 1), "     Austin   ");
  EXPECT_EQ(view.Text(1, 0), "3");
  // The viewed team's points come first. Boston was the visitor in 24-17, so 24 leads, and the @
  // marks a game away from home.
  EXPECT_EQ(view.Text(1, 1), " 24 @Denver 17");
  EXPECT_EQ(view.Text(2, 1), " 7   Denver 10");
  EXPECT_EQ(view.Text(3, 1), "");
  EXPECT_EQ(view.ColWidth(2), 0);
  ChooseViewedTeam(Entry(2));
  // The same game seen from Denver, the home side: 17 leads and there is no @.
  EXPECT_EQ(Season.ViewGrid.Text(0, 1), " 17  Boston 24");
}

// The second argument picks the side, 1 for the visitor and 2 for the home team. Blanks around the
// score do not matter, a text without a dash counts as the visitor's points alone, and an empty
// text gives 0 for both.
TEST(ScorePoints, SplitAtTheDash) {
  struct Case {
    const char* text;
    int visitor, home;
  } cases[] = {{"24-17", 24, 17}, {"100-7", 100, 7}, {"7-3  ", 7, 3}, {"  3-10", 3, 10}, {"", 0, 0}, {"21", 21, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScorePoints(c.text, 1), c.visitor) << c.text;
    EXPECT_EQ(ScorePoints(c.text, 2), c.home) << c.text;
  }
}

TEST_F(ScheduleEditor, SaveCancelAndRestoreRewriteTheFilesFromMemoryOrFromDisk) {
  AddGame(3, 1, 2);
  AddGame(4, 9, 10, "E");
  ASSERT_TRUE(SaveEditedSchedule());
  LoadSchedule();
  // Two games were in memory, but the one marked "E" is not written, so reading back finds one.
  ASSERT_EQ(Schedule.ScheduleGameCount, 1);
  // This game exists in memory alone; cancelling drops it and the count returns from 2 to 1.
  AddGame(5, 2, 1);
  EXPECT_TRUE(CancelScheduleEdits());
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
  AddGame(5, 2, 1);
  RestoreOriginalSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
}

TEST_F(ScheduleEditor, AFailedSaveIsToldAndLeavesTheSavedFiles) {
  AddGame(3, 1, 2);
  ASSERT_TRUE(SaveEditedSchedule());
  // The bytes are kept because the failed save must leave SKED exactly so, even though the
  // obstacle is at SKED2.
  const std::string sked = *ReadFileBytes(std::string(test::SeasonTestFolder) + "SKED");
  // A folder where the summaries file should be: the save cannot finish.
  ASSERT_TRUE(DeleteFile(std::string(test::SeasonTestFolder) + "SKED2"));
  MakeFolder(std::string(test::SeasonTestFolder) + "SKED2");
  AddGame(4, 9, 10);
  EXPECT_FALSE(SaveEditedSchedule());
  ASSERT_FALSE(Messages().log.empty());
  EXPECT_NE(Messages().log.back().text.find("SKED"), std::string::npos);
  EXPECT_EQ(*ReadFileBytes(std::string(test::SeasonTestFolder) + "SKED"), sked);
}

// The write hook takes no arguments, so it reaches the disk through this pointer. It must be set
// before a hook that fills the disk can run.
test::SmallDisk* g_scheduleDisk = nullptr;
void FillTheScheduleDiskNow() {
  // Ends the child at once with a failure status, so a disk that could not be filled is not
  // mistaken for a save that passed.
  if (!g_scheduleDisk->LeaveFree(0)) ::_exit(1);
}
int64_t g_scheduleWrites = 0;
void CountOneScheduleWrite() {
  ++g_scheduleWrites;
  // Arms the hook again for the very next write, so the count goes up by one at each write of the
  // save.
  SetWriteFaultPoint(1, CountOneScheduleWrite);
}

// A file that cannot be opened gives an empty text, so a missing file compares like an empty one.
std::string ScheduleHostText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The league folder on a small disk that fills at each of the save's writes in turn: SKED and
// SKED2 hold the edited schedule or are as they were, and a save that failed says so, naming
// the file that could not be written and why.
TEST_F(ScheduleEditor, TheSaveOnADiskFullFromAnyOfItsWritesLeavesTheSavedScheduleOrTheWholeEdit) {
  namespace fs = std::filesystem;
  AddGame(3, 1, 2);
  ASSERT_TRUE(SaveEditedSchedule());
  const fs::path league = *MapPath(test::SeasonTestFolder);
  const fs::path pristine = test::DriveC() / "schedule-before-the-edit";
  fs::remove_all(pristine);
  // The copy lies outside the league folder, so it stays reachable once the small disk is mounted
  // there.
  test::CopyTree(league, pristine);
  // The edit: a game changed, one added, one removed.
  AddGame(4, 9, 10);
  AddGame(5, 2, 1);
  Schedule.ScheduleGames[1].Week = 6;
  const auto files = [&league] {
    return std::pair{ScheduleHostText(league / "SKED"), ScheduleHostText(league / "SKED2")};
  };
  // The edit is still in memory alone, so these are the files of the first save.
  const auto before = files();
  const fs::path counted = test::DriveC() / "schedule-writes";
  // The save is counted in a child process, so this process keeps its unsaved edit. The child's
  // counter is not visible here and travels through a file, while the files it saved become the
  // expected result.
  ASSERT_TRUE(test::RunInChild([&] {
    g_scheduleWrites = 0;
    SetWriteFaultPoint(1, CountOneScheduleWrite);
    SaveEditedSchedule();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream(counted) << g_scheduleWrites;
  }));
  int64_t writes = 0;
  std::ifstream(counted) >> writes;
  ASSERT_GE(writes, 3);
  const auto after = files();
  ASSERT_NE(before, after);

  test::SmallDisk disk;
  g_scheduleDisk = &disk;
  ASSERT_TRUE(disk.Mount(league, 16 << 20)) << "the small disk cannot be made: " << disk.problem;
  int kept = 0, saved = 0;
  // The extra round, writes + 1, is one in which the hook is never reached, so the save has its
  // room throughout.
  for (int64_t n = 1; n <= writes + 1; ++n) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    // The round before may have left the disk full; without room the files could not be copied
    // back.
    ASSERT_TRUE(disk.LeaveFree(8 << 20)) << disk.problem;
    // Empties the folder without deleting it, since the disk is mounted on it.
    for (const auto& entry : fs::directory_iterator(league)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(pristine)) test::CopyTree(entry.path(), league / entry.path().filename());
    const fs::path told = test::DriveC() / "schedule-told";
    fs::remove(told);
    // Each child starts from the same unsaved edit in memory, so the rounds differ only in the
    // write at which the disk fills.
    EXPECT_TRUE(test::RunInChild([&] {
      Messages().log.clear();
      SetWriteFaultPoint(n, FillTheScheduleDiskNow);
      const bool ok = SaveEditedSchedule();
      SetWriteFaultPoint(0, nullptr);
      // The result goes to a file outside the small disk, which may have no room left by now.
      std::ofstream out(told);
      out << (ok ? "saved\n" : "failed\n");
      for (const auto& m : Messages().log) out << m.text << "\n";
    })) << when;
    const std::string text = ScheduleHostText(told);
    const auto left = files();
    // The files decide which outcome this was, and the messages must then agree with them.
    if (left == after) {
      ++saved;
      EXPECT_EQ(text, "saved\n") << when;
    } else {
      ++kept;
      EXPECT_EQ(left, before) << when << ": the schedule files are neither as saved before nor the edit";
      EXPECT_NE(text.find("could not be saved to SKED and SKED2"), std::string::npos) << when << "\n" << text;
      EXPECT_NE(text.find("could not be written (no space is left on the disk)"), std::string::npos) << when << "\n" << text;
      EXPECT_NE(text.find("The saved schedule is left as it was."), std::string::npos) << when << "\n" << text;
    }
    // Whether saved or refused, the save must clear its journal away, leaving nothing for a later
    // load to undo.
    EXPECT_FALSE(fs::exists(league / JournalFileName)) << when;
    // Leaves the loop but not the test, so the disk pointer is still cleared below.
    if (::testing::Test::HasFailure()) break;
  }
  g_scheduleDisk = nullptr;
  // Both outcomes must have occurred, or the rounds would have tested one branch alone.
  EXPECT_GE(kept, 1);
  EXPECT_GE(saved, 1);
}

TEST_F(ScheduleEditor, WeekdayWindowSetsOneGameOrAWeekOrTheSeason) {
  AddGame(3, 1, 2, "U", 1);
  AddGame(3, 9, 10, "P", 1);
  AddGame(4, 1, 9, "U", 1);
  Schedule.ScheduleGameIndex = 1;
  ActivateWeekdayChoice();
  EXPECT_EQ(Season.WeekdayChoiceResult, 0);
  ChooseWeekday(5);
  EXPECT_EQ(Season.WeekdayChoiceResult, 5);
  EXPECT_EQ(Schedule.ScheduleGames[1].Weekday, 5);
  CancelWeekdayChoice();
  // 99 marks a cancelled choice; the weekday already set stays, as the check for 5 further down
  // shows.
  EXPECT_EQ(Season.WeekdayChoiceResult, 99);

  Messages().answers.push_back(MsgAnswer::No);
  EXPECT_FALSE(SetAllGamesWeekday(2));
  EXPECT_EQ(Messages().log.back().text, "Set All Games This Week To Saturday?");
  EXPECT_EQ(Schedule.ScheduleGames[1].Weekday, 5);
  Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(SetAllGamesWeekday(2));
  // The argument is a menu choice, not a weekday code: 2 means Saturday for the week on show and
  // stores 7. Game 3 is in week 4 and keeps its 1.
  EXPECT_EQ(Schedule.ScheduleGames[1].Weekday, 7);
  EXPECT_EQ(Schedule.ScheduleGames[2].Weekday, 7);
  EXPECT_EQ(Schedule.ScheduleGames[3].Weekday, 1);
  Messages().answers.push_back(MsgAnswer::Yes);
  // Choice 4 reaches the whole season and stores 0, no weekday, in weeks 3 and 4 alike.
  EXPECT_TRUE(SetAllGamesWeekday(4));
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].Weekday, 0);
}

TEST_F(ScheduleEditor, WeekButtonsStopAtTheFirstAndLastWeek) {
  Game.CurrentScheduleWeek = 1;
  PreviousScheduleWeek();
  EXPECT_EQ(Game.CurrentScheduleWeek, 1);
  NextScheduleWeek();
  EXPECT_EQ(Game.CurrentScheduleWeek, 2);
  // From 49 the first step reaches 50 and the second must stay there.
  Game.CurrentScheduleWeek = 49;
  NextScheduleWeek();
  NextScheduleWeek();
  EXPECT_EQ(Game.CurrentScheduleWeek, 50);
}

}  // namespace
}  // namespace gv
