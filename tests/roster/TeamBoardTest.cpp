/*
 * Drives the board that lists a league's teams by division and checks what it leaves behind:
 * captions, sort keys, label positions, colours, messages and window requests. Most tests write
 * records into the league's files through the small helpers, call BuildTeamList, which reads them
 * back, and then inspect the shared TeamBoard, League and Game state. Labels are looked up by team
 * number, because sorting decides which label a team gets. Messages and window openings are logged
 * rather than shown, and answers are queued beforehand, so a test clears those logs before the
 * step it judges. The column tests write leagues of their own size; the others start from the four
 * teams of the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/MainWindowCommands.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamBoardState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The byte at `offset` of the settings file last written (the file is written in the current
// folder, which the league routines move).
uint8_t SavedSettingsByte(std::size_t offset) {
  // The league routines may leave copies in several folders, so the whole mapped drive is searched
  // and the latest write wins; on equal times the one visited later is taken.
  std::filesystem::path newest;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::DriveC())) {
    if (entry.path().filename() != "FbSetup2026.dat") continue;
    if (newest.empty() || entry.last_write_time() >= std::filesystem::last_write_time(newest)) newest = entry.path();
  }
  // 255 stands for a missing or too short file. The tests expect 0 or 1, so either failure shows
  // up as a mismatch.
  if (newest.empty()) return 255;
  const std::string bytes = test::ReadHostFile(std::filesystem::relative(newest, test::DriveC()).generic_string());
  return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 255;
}

// Reads the whole record, lets the caller change it and writes it back, so fields the caller
// leaves alone keep their values. Only the file changes: the board sees the edit at the next
// BuildTeamList.
void EditTeamRecord(int t, const std::function<void(TeamRecord&)>& edit) {
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord team;
  file.ReadRecord(t, team);
  edit(team);
  // A fatal assertion needs a function returning void and ends only this helper; the calling test
  // is marked as failed but runs on.
  ASSERT_TRUE(file.WriteRecord(t, team));
}

// Does the same for the second team file, which holds the real records and the team colours; the
// replay records and the season are in TeamRecord.
void EditTeamMisc(int t, const std::function<void(TeamMisc&)>& edit) {
  RecordFile file(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  TeamMisc misc;
  file.ReadRecord(t, misc);
  edit(misc);
  ASSERT_TRUE(file.WriteRecord(t, misc));
}

// Counts are cut to one byte and not checked here, which lets a test store a record the board must
// reject, such as 31 wins.
void SetReplayRecord(int t, int w, int l, int x) {
  EditTeamRecord(t, [&](TeamRecord& team) {
    team.Wins = static_cast<uint8_t>(w);
    team.Losses = static_cast<uint8_t>(l);
    team.Ties = static_cast<uint8_t>(x);
  });
}

// The real record is what the board falls back to when no team has a replay record that counts.
void SetRealRecord(int t, int w, int l, int x) {
  EditTeamMisc(t, [&](TeamMisc& misc) {
    misc.RealWins = static_cast<uint8_t>(w);
    misc.RealLosses = static_cast<uint8_t>(l);
    misc.RealTies = static_cast<uint8_t>(x);
  });
}

// Copies the host file of a league file to another name (when it exists).
void CopyLeagueFile(const std::string& from, const std::string& to) {
  // Both mapped paths are tested before they are dereferenced. A missing source is skipped
  // silently, so a team without that file can still be moved.
  const auto source = MapPath(LeagueFilePath(from));
  const auto target = MapPath(LeagueFilePath(to));
  if (source && target && std::filesystem::exists(*source))
    test::CopyTree(*source, *target, true);
}

// Moves a fixture team to another number: its records, roster and location name.
void PlaceTeamAt(int from, int to) {
  // The old number keeps its records and roster file, since they are copied and not removed. What
  // frees the number is the city name cleared further down.
  for (const auto& [name, length] : {std::pair{TeamsFileName, TeamRecord::RecordLength},
                                     std::pair{TeamMiscFileName, TeamMisc::RecordLength}}) {
    RecordFile file(LeagueFilePath(name), length);
    // Copying raw bytes lets one loop serve both files, each with its own record length.
    const std::vector<uint8_t> bytes = file.Read(from);
    ASSERT_TRUE(file.Write(to, bytes));
  }
  CopyLeagueFile("FB3." + std::to_string(from), "FB3." + std::to_string(to));
  // The name is moved after the load and saved at once, because BuildTeamList takes the names from
  // the file and would otherwise undo the move.
  LoadLeague();
  League.TeamCityNames[to] = League.TeamCityNames[from];
  League.TeamCityNames[from].clear();
  ASSERT_TRUE(SaveCityFile());
}

// The label showing team t, or none.
const FormControl* LabelOf(int t) {
  // Look the label up again after each build: a new order can give the team another label, and a
  // page change can leave it with none, which returns null.
  for (int k = 1; k <= BoardTeamCount; ++k)
    if (TeamBoard.LabelTeamNumber[k] == t) return TeamBoard.Controls.Find("TeamLabel", k);
  return nullptr;
}
// A label and its shape share the index k. The label carries the caption and text colour, the
// shape the background and, as its ForeColor, the border.
const FormControl* ShapeOf(int t) {
  for (int k = 1; k <= BoardTeamCount; ++k)
    if (TeamBoard.LabelTeamNumber[k] == t) return TeamBoard.Controls.Find("TeamLabelShape", k);
  return nullptr;
}
std::string Location(int t) { return Trim(League.TeamCityNames[t]); }

// Counts over the full label range, not just the numbers in use, so a label left visible from an
// earlier page or build would be noticed.
int VisibleLabels() {
  int shown = 0;
  for (int k = 1; k <= BoardTeamCount; ++k) shown += TeamBoard.Controls.At("TeamLabel", k).Visible ? 1 : 0;
  return shown;
}

class TeamBoardTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    Folders.ProgramFolder = "C:\\.gridvane";
    // The league's first save may already have made it, for the save journal's key.
    ASSERT_TRUE(MakeFolder(Folders.ProgramFolder) || FolderExists(Folders.ProgramFolder));
    // The current edition keeps the one-time tip from appearing, which would upset the tests that
    // count messages. The tip test sets its own values.
    ProgramSettings.RosterAdviceEdition = EditionYear;
    // Drops whatever the setup itself logged, so each test starts from an empty message log.
    test::Messages().log.clear();
  }
};

// ---- Statistics set and captions ----

struct SetCase {
  // One row of the table below: what is stored for team 1 and what the board must make of it.
  const char* name;
  int w, l, x;       // team 1's replay record
  bool playoffModule;
  // The value expected in League.CurrentStatSet: 1 shows the real records, 2 the replay records.
  int expectedSet;
  const char* team1Record;  // the record text of team 1's caption
};

TEST_F(TeamBoardTest, ReplayRecordsChooseTheSetAndRecordsOutOfRangeCountAsNone) {
  // A record counts only up to 30 games in all: 15-15-0 is 30 and is shown, 15-15-1 is 31 and is
  // treated as 0-0-0, so the board falls back to the real 10-6-1. Ties are left out of the text
  // when they are zero, as in "1-0". With a playoff module the replay set is chosen even without a
  // game, and the caption is then the bare location.
  const SetCase cases[] = {
      {"no replay game: real records", 0, 0, 0, false, 1, "10-6-1"},
      {"one replay game: replay records", 1, 0, 0, false, 2, "1-0"},
      {"31 wins count as 0-0-0", 31, 0, 0, false, 1, "10-6-1"},
      {"sum above 30 counts as 0-0-0", 15, 15, 1, false, 1, "10-6-1"},
      {"exactly 30 games is a record", 15, 15, 0, false, 2, "15-15"},
      {"a playoff module shows replay", 0, 0, 0, true, 2, ""},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetReplayRecord(1, c.w, c.l, c.x);
    // The real record differs from all the replay records in the table, so the caption alone tells
    // which set was used.
    SetRealRecord(1, 10, 6, 1);
    LeagueRules.PlayoffModule = c.playoffModule ? 1 : 0;
    BuildTeamList();
    EXPECT_EQ(League.CurrentStatSet, c.expectedSet);
    const std::string record = c.team1Record;
    ASSERT_NE(LabelOf(1), nullptr);
    EXPECT_EQ(LabelOf(1)->Caption, record.empty() ? Location(1) : Location(1) + " " + record);
  }
}

TEST_F(TeamBoardTest, InAReplayedLeagueAThirtyOneWinRecordShowsNoRecord) {
  // Team 2's valid 3-2 keeps the league on the replay set, so team 1's rejected record must show
  // as nothing rather than be replaced by its real one.
  SetReplayRecord(1, 31, 0, 0);
  SetReplayRecord(2, 3, 2, 0);
  BuildTeamList();
  EXPECT_EQ(League.CurrentStatSet, 2);
  EXPECT_EQ(LabelOf(1)->Caption, Location(1));
  EXPECT_EQ(LabelOf(2)->Caption, Location(2) + " 3-2");
  // The file keeps what it held: only the board counts the record as none.
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord team;
  // Reads from disk into a fresh record, because the copy in memory would not show whether the
  // file was rewritten.
  file.ReadRecord(1, team);
  EXPECT_EQ(team.Wins, 31);
}

// ---- Sort order ----

TEST_F(TeamBoardTest, TeamsSortByWinningShareWithTiesCountedByTheSeason) {
  // Teams 1 and 2 get the same 3-2-1 and differ only in season, which isolates the rule for ties:
  // left out in 1970, half a win in 1980.
  EditTeamRecord(1, [](TeamRecord& t) { t.SeasonYear = 1970; });
  EditTeamRecord(2, [](TeamRecord& t) { t.SeasonYear = 1980; });
  SetReplayRecord(1, 3, 2, 1);
  SetReplayRecord(2, 3, 2, 1);
  SetReplayRecord(3, 0, 5, 0);
  SetReplayRecord(4, 0, 2, 0);
  BuildTeamList();
  // For 1970 the tie is ignored: 3 / 5 gives 600, so the key is 2600. For 1980 it is half a win in
  // six games: 3.5 / 6 gives about 583.3, so the key is about 2583.3 and team 2 comes second.
  EXPECT_DOUBLE_EQ(TeamBoard.TeamSortKey[1], 3.0 / 5 * 1000 + 2000);
  EXPECT_DOUBLE_EQ(TeamBoard.TeamSortKey[2], 3.5 / 6 * 1000 + 2000);
  // A team without a win gets 2000 less its losses, so 0-2 (1998) stands above 0-5 (1995) although
  // both have a share of zero.
  EXPECT_DOUBLE_EQ(TeamBoard.TeamSortKey[3], 2000 - 5);
  EXPECT_DOUBLE_EQ(TeamBoard.TeamSortKey[4], 2000 - 2);
  EXPECT_EQ(TeamBoard.TeamOrder[1], 1);
  EXPECT_EQ(TeamBoard.TeamOrder[2], 2);
  EXPECT_EQ(TeamBoard.TeamOrder[3], 4);
  EXPECT_EQ(TeamBoard.TeamOrder[4], 3);
  // The labels of the division stand in that order, top to bottom.
  EXPECT_LT(LabelOf(1)->Top, LabelOf(2)->Top);
  EXPECT_LT(LabelOf(2)->Top, LabelOf(4)->Top);
  EXPECT_LT(LabelOf(4)->Top, LabelOf(3)->Top);
  EXPECT_EQ(LabelOf(1)->Caption, Location(1) + " 3-2-1");
}

// ---- Open slots ----

TEST_F(TeamBoardTest, OpenSlotsShowEveryFreeNumberBelowTheTeamsOfItsDivisionAndAreSaved) {
  // A 2-0 record moves team 2 to the head of its division, so the check below cannot pass merely
  // because teams stand in number order.
  SetReplayRecord(2, 2, 0, 0);
  BuildTeamList();
  EXPECT_EQ(VisibleLabels(), 4);
  SetDisplayOpenSlots(true);
  EXPECT_EQ(ProgramSettings.DisplayOpenRosterSlots, 1);
  EXPECT_EQ(SavedSettingsByte(1085), 1);
  EXPECT_EQ(Game.SharedTeamCount, MaxTeamNumber);
  // Page 1: divisions 1 to 6 of 8 numbers, 7 to 9 of 12.
  EXPECT_EQ(VisibleLabels(), 6 * 8 + 3 * 12);
  EXPECT_EQ(TeamBoard.ColumnCount, 9);
  // Top grows downwards, so the largest Top belongs to the lowest team; each free number must lie
  // below it.
  double lowestTeam = 0;
  for (int t = 1; t <= 4; ++t) lowestTeam = std::max(lowestTeam, LabelOf(t)->Top);
  for (int t = 5; t <= 8; ++t) {
    SCOPED_TRACE(t);
    ASSERT_NE(LabelOf(t), nullptr);
    EXPECT_TRUE(LabelOf(t)->Visible);
    EXPECT_EQ(LabelOf(t)->Caption, "---");
    EXPECT_EQ(LabelOf(t)->ForeColor, 0);
    EXPECT_EQ(ShapeOf(t)->BackColor, 0xFFFFFF);
    EXPECT_GT(LabelOf(t)->Top, lowestTeam);
  }
  ShowDivisionPage(2);
  EXPECT_EQ(VisibleLabels(), 9 * 12);
  // Page 2 is still showing and the four teams are on page 1, so without the open slots nothing is
  // left to see.
  SetDisplayOpenSlots(false);
  EXPECT_EQ(VisibleLabels(), 0);
  EXPECT_EQ(SavedSettingsByte(1085), 0);
}

// ---- Columns ----

TEST(TeamBoardColumns, SixTeamsInDivisionOneAndTwoInFiveMakeTwoHalves) {
  // Eight teams start in division 1. Moving 7 and 8 to numbers 25 and 26 puts them in division 5
  // and leaves six behind. This test has no fixture class, so it sets the tip edition itself.
  test::WriteFixtureLeague(8);
  ProgramSettings.RosterAdviceEdition = EditionYear;
  PlaceTeamAt(7, 25);
  PlaceTeamAt(8, 26);
  BuildTeamList();
  ASSERT_EQ(TeamBoard.ColumnCount, 2);
  EXPECT_EQ(TeamBoard.ColumnDivision[1], 1);
  EXPECT_EQ(TeamBoard.ColumnDivision[2], 5);
  const double w = TeamBoard.DivisionBoxWidth();
  // The gap grows by a fifth of its base for each column short of eight: two columns are six
  // short, so the factor is 1 + 6 * 0.2 = 2.2.
  const double gap = 0.05 * w * (1 + 6 * 0.2);
  EXPECT_DOUBLE_EQ(TeamBoard.ColumnGap, gap);
  EXPECT_DOUBLE_EQ(TeamBoard.TotalWidth, 3 * gap + 2 * w + 2 * gap);
  const FormControl& first = TeamBoard.Controls.At("DivLabel", 1);
  const FormControl& second = TeamBoard.Controls.At("DivLabel", 2);
  EXPECT_DOUBLE_EQ(first.Left, (TeamBoard.FrameWidth - TeamBoard.TotalWidth) / 2);
  // An even number of columns is split into two halves: the second half starts after the usual gap
  // plus three more.
  EXPECT_NEAR(second.Left, first.Left + w + gap + 3 * gap, 1e-6);
  EXPECT_EQ(first.Caption, Trim(LeagueTables.DivisionNames[1]));
  EXPECT_FALSE(TeamBoard.Controls.At("DivLabel", 3).Visible);
  // Teams 25 and 26 stand under division 5, each 1.15 box heights below the one above.
  EXPECT_DOUBLE_EQ(LabelOf(25)->Left, second.Left);
  EXPECT_DOUBLE_EQ(LabelOf(26)->Left, second.Left);
  const double step = 1.15 * TeamBoard.DivisionBoxHeight;
  // Neither team has an advantage asserted here, so the absolute distance is compared; the upper
  // of the two must be one step below the heading.
  EXPECT_NEAR(std::abs(LabelOf(26)->Top - LabelOf(25)->Top), step, 1e-6);
  EXPECT_NEAR(std::min(LabelOf(25)->Top, LabelOf(26)->Top), first.Top + step, 1e-6);
  EXPECT_EQ(VisibleLabels(), 8);
  // No team has a number on page 2, so it must have no columns and must hide the labels of page 1.
  ShowDivisionPage(2);
  EXPECT_EQ(TeamBoard.ColumnCount, 0);
  EXPECT_EQ(VisibleLabels(), 0);
}

TEST(TeamBoardColumns, GapsAndHalvesFollowTheColumnCount) {
  struct Case {
    int columns;
    // Two columns give 2.2, three give 2.0 and eight give 1, following the rule of the test above;
    // nine also give 1, and a single column has no gap at all.
    double gapFactor;  // of 0.05 x box width
    double extraGaps;  // added to the total width
  } cases[] = {{1, 0, 0}, {2, 2.2, 2}, {3, 2.0, 2}, {8, 1, 2}, {9, 1, 0}};
  // The first number of each division, in page 1's column order.
  const int firstNumber[] = {1, 17, 33, 49, 9, 25, 41, 61, 73};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    // The league state is global and the folder outlives a round, so teams from the round before
    // would appear as extra columns unless both are emptied first.
    if (const auto old = MapPath(test::FixtureLeagueFolder)) std::filesystem::remove_all(*old);
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    test::WriteFixtureLeague(c.columns);
    ProgramSettings.RosterAdviceEdition = EditionYear;
    // Goes from the highest number down because targets overlap the fixture's own numbers. With
    // nine columns team 5 moves to number 9, so team 9 must already have left for 73 or it would
    // be overwritten. Team 1 stays where it is.
    for (int i = c.columns - 1; i >= 1; --i) PlaceTeamAt(i + 1, firstNumber[i]);
    BuildTeamList();
    ASSERT_EQ(TeamBoard.ColumnCount, c.columns);
    const double w = TeamBoard.DivisionBoxWidth();
    const double gap = 0.05 * w * c.gapFactor;
    EXPECT_NEAR(TeamBoard.ColumnGap, gap, 1e-9);
    EXPECT_NEAR(TeamBoard.TotalWidth, gap * (c.columns + 1) + w * c.columns + c.extraGaps * gap, 1e-6);
    // Columns are centred in the frame but never start left of 50, which matters once they are
    // wider than the frame.
    double left = std::max(50.0, (TeamBoard.FrameWidth - TeamBoard.TotalWidth) / 2);
    for (int col = 1; col <= c.columns; ++col) {
      if (col > 1) left += w + gap;
      // Only even counts have a middle: with eight columns the wider space comes before column 5,
      // while three and nine are evenly spaced.
      if (c.columns % 2 == 0 && col == c.columns / 2 + 1) left += 3 * gap;
      EXPECT_NEAR(TeamBoard.Controls.At("DivLabel", col).Left, left, 1e-6) << "column " << col;
      EXPECT_EQ(TeamBoard.ColumnDivision[col], LeagueTables.TeamDivision[firstNumber[col - 1]]);
    }
  }
}

// ---- Tip ----

TEST_F(TeamBoardTest, TheTipShowsOnceWhileTheTipEditionIsAtMost2023) {
  const struct {
    int edition;
    bool shown;
  } cases[] = {{0, true}, {2023, true}, {2024, false}, {EditionYear, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    ProgramSettings.RosterAdviceEdition = static_cast<int16_t>(c.edition);
    test::Messages().log.clear();
    // Activated twice on purpose: the first showing stores the current edition, so the second must
    // stay silent and the count remain 1.
    ASSERT_TRUE(ActivateTeamBoard());
    ASSERT_TRUE(ActivateTeamBoard());
    int tips = 0;
    for (const auto& m : test::Messages().log) {
      if (m.text != TeamBoardTip) continue;
      ++tips;
      EXPECT_EQ(m.title, "Did You Know?");
    }
    EXPECT_EQ(tips, c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(ProgramSettings.RosterAdviceEdition, EditionYear);
    }
  }
}

// ---- Recent folders ----

class TeamBoardRecentList : public TeamBoardTest {
 protected:
  void SetUp() override {
    TeamBoardTest::SetUp();
    other = std::string("C:\\tolvenmark-data\\football\\Seasons\\Other League\\");
    ASSERT_TRUE(MakeFolder(other));
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    // The drive root is left out of the list, so list rows and folder entries do not line up: row
    // 0 is entry 1, row 1 is entry 3 and row 2 is entry 4.
    Folders.RecentLeagueFolders[2] = "C:\\";
    Folders.RecentLeagueFolders[3] = other;
    // This folder is never created. It is still listed, and its absence is noticed only when it is
    // chosen.
    Folders.RecentLeagueFolders[4] = "C:\\tolvenmark-data\\football\\Seasons\\Gone League\\";
    BuildTeamList();
  }
  std::string other;
};

TEST_F(TeamBoardRecentList, ListsLongEntriesShortenedToTheirLastFolder) {
  const FormControl& list = TeamBoard.Controls.At("RecentList");
  ASSERT_EQ(list.Items.size(), 3u);
  EXPECT_EQ(list.Items[0], "C:\\...Fixture League");
  EXPECT_EQ(list.Items[1], "C:\\...Other League");
  EXPECT_EQ(list.Items[2], "C:\\...Gone League");
  EXPECT_EQ(list.Caption, list.Items[0]);
}

TEST_F(TeamBoardRecentList, ChoosingAFolderMakesItTheLeagueAndFirstEntry) {
  // Row 1 is entry 3, the other league. It moves to the front and pushes the former first entry to
  // second place; its folder is empty, so the board ends with no teams.
  ClickBoardRecentList(1);
  EXPECT_EQ(Folders.LeagueFolder, other);
  EXPECT_EQ(Folders.RecentLeagueFolders[1], other);
  EXPECT_EQ(Folders.RecentLeagueFolders[2], test::FixtureLeagueFolder);
  EXPECT_EQ(Game.SharedTeamCount, 0);
  EXPECT_EQ(VisibleLabels(), 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(TeamBoardRecentList, AMissingFolderIsReportedAndChangesNothing) {
  // Copies the entries by value so that both their contents and their order can be compared after
  // the failed choice.
  std::vector<std::string> before;
  for (const auto& e : Folders.RecentLeagueFolders) before.push_back(e);
  ClickBoardRecentList(2);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& m = test::Messages().log.front();
  EXPECT_EQ(m.text, Folders.RecentLeagueFolders[4] + " is not available!");
  EXPECT_EQ(m.title, m.text);
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
  std::vector<std::string> after;
  for (const auto& e : Folders.RecentLeagueFolders) after.push_back(e);
  EXPECT_EQ(after, before);
  EXPECT_EQ(VisibleLabels(), 4);
}

// ---- Team labels ----

TEST_F(TeamBoardTest, ALeftPressOpensTheTeamsRosterOnceAndARightPressOnlyAsksForTheMenu) {
  int rosterOpened = 0, rosterTeam = 0;
  RegisterWindow("ROSTERFORM", {[&] {
                                  ++rosterOpened;
                                  rosterTeam = League.SlotTeamNumber[1];
                                },
                                {}});
  // A 5-0 record puts team 3 on label 1. Label and team number now differ, so confusing the two
  // would open the wrong team.
  SetReplayRecord(3, 5, 0, 0);
  BuildTeamList();
  ASSERT_EQ(TeamBoard.LabelTeamNumber[1], 3);
  // The result says whether the caller should show the menu: false for a left press, which opens
  // the roster itself, and true for a right press.
  EXPECT_FALSE(PressTeamLabel(1, false));
  EXPECT_EQ(rosterOpened, 1);
  EXPECT_EQ(rosterTeam, 3);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  // Only the leading part is compared, so trailing blanks in the stored name do not matter.
  EXPECT_EQ(League.SlotTeam[1].LocationName.substr(0, Location(3).size()), Location(3));
  EXPECT_TRUE(PressTeamLabel(2, true));
  EXPECT_EQ(rosterOpened, 1);
  // The right press stores the team here, and the menu's "Open" works on that team afterwards.
  EXPECT_EQ(TeamBoard.PressedTeamNumber, TeamBoard.LabelTeamNumber[2]);
  // "Open" of the menu opens the pressed team.
  RunTeamBoardMenu("Single Teams", "Open");
  EXPECT_EQ(rosterOpened, 2);
  EXPECT_EQ(rosterTeam, TeamBoard.LabelTeamNumber[2]);
}

TEST_F(TeamBoardTest, AFreeNumberOpensNothing) {
  SetDisplayOpenSlots(true);
  const FormControl* free = nullptr;
  int label = 0;
  // The assignment inside the call keeps the label's index for the press below, while the loop
  // stops as soon as the control is found.
  for (int k = 1; k <= BoardTeamCount && free == nullptr; ++k)
    if (TeamBoard.LabelTeamNumber[k] == 5) free = TeamBoard.Controls.Find("TeamLabel", label = k);
  ASSERT_NE(free, nullptr);
  test::Messages().log.clear();
  PressTeamLabel(label, false);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You must highlight a team to work with!");
  EXPECT_EQ(test::Messages().log[0].title, "No team here!");
  for (const std::string& name : OpenedWindowRequests()) EXPECT_NE(name, "ROSTERFORM");
}

TEST_F(TeamBoardTest, LabelColoursComeFromTheTeamAndOutOfRangeColoursAreCorrected) {
  EditTeamMisc(1, [](TeamMisc& m) {
    m.HomeTextColor = 0x00FF00;
    m.HomeBackColor = 0x0000FF;
    m.BorderColor = 0x123456;
  });
  // The text colour of 20000001 is out of range, and the whole set falls back: white text, with
  // background 5 and border 7 both becoming 0. Team 3 shows that a border out of range is set to 0
  // as well.
  EditTeamMisc(2, [](TeamMisc& m) {
    m.HomeTextColor = 20000001;
    m.HomeBackColor = 5;
    m.BorderColor = 7;
  });
  EditTeamMisc(3, [](TeamMisc& m) { m.BorderColor = 100000001; });
  BuildTeamList();
  EXPECT_EQ(LabelOf(1)->ForeColor, 0x00FF00);
  EXPECT_EQ(ShapeOf(1)->BackColor, 0x0000FF);
  EXPECT_EQ(ShapeOf(1)->ForeColor, 0x123456);
  EXPECT_EQ(LabelOf(2)->ForeColor, 0xFFFFFF);
  EXPECT_EQ(ShapeOf(2)->BackColor, 0);
  EXPECT_EQ(ShapeOf(2)->ForeColor, 0);
  EXPECT_EQ(ShapeOf(3)->ForeColor, 0);
  // The correction is also made in the loaded record, not just on the label.
  EXPECT_EQ(League.TeamMiscRecords[2].HomeTextColor, 0xFFFFFF);
}

// ---- Menus and buttons ----

TEST_F(TeamBoardTest, TeamsMenuRefusesAnEmptyOrFullLeague) {
  // The empty names are saved because the commands read them back from the file; clearing only the
  // memory would bring the teams back.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
  ASSERT_TRUE(SaveCityFile());
  for (const char* item : {"Modify Team Information", "Move Teams", "Delete Teams"}) {
    SCOPED_TRACE(item);
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    RunTeamBoardMenu("Teams", item);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "This league does not contain any teams!");
    EXPECT_TRUE(OpenedWindowRequests().empty());
  }
  // These names are set in memory only, while the file still holds the empty list.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "Town" + std::to_string(t);
  for (const char* item : {"Create New Teams", "Import Teams"}) {
    SCOPED_TRACE(item);
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    // The build reloads the names from the file: the full list is checked before that.
    RunTeamBoardMenu("Teams", item);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "This league is full!");
    EXPECT_TRUE(OpenedWindowRequests().empty());
    // The command has just reloaded the empty names, so the list is filled again before the next
    // item.
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "Town" + std::to_string(t);
  }
}

TEST_F(TeamBoardTest, MenusOpenTheirWindowsThroughTheOpener) {
  const struct {
    const char* menu;
    const char* item;
    const char* window;
  } cases[] = {
      {"Teams", "Modify Team Information", "FbModifyTeamInformation"},
      {"Teams", "Modify Team Graphics", "FbModifyTeamLogos"},
      {"Teams", "Create New Teams", "fBCreateNewTeams2021"},
      {"Teams", "Import Teams", "FbImportTeams2021"},
      {"Teams", "Move Teams", "FbMoveTeams2021"},
      {"Teams", "Delete Teams", "FbDeleteTeams2021"},
      {"League", "Create New Blank League", "BLANKLEAGUE"},
      {"League", "Create New Draft League", "FbCreateNewDraftLeague"},
      {"Players", "Database", "FBDATABASE"},
      {"Players", "Leaders", "FbLeaders2023"},
      {"Players", "Free Agents", "FBdraft"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ClearOpenedWindowRequests();
    // Cleared for each item, so a "MODIFY-ALL" found afterwards must come from this command and
    // not from the one before.
    Game.WindowCallerContext.clear();
    RunTeamBoardMenu(c.menu, c.item);
    ASSERT_EQ(OpenedWindowRequests().size(), 1u);
    EXPECT_EQ(OpenedWindowRequests()[0], c.window);
    // rfind with position 0 is a test for the prefix. Both "Modify" items open for the whole
    // league, with the team number at 0 rather than on one team.
    if (std::string(c.item).rfind("Modify", 0) == 0) {
      EXPECT_EQ(Game.WindowCallerContext, "MODIFY-ALL");
      EXPECT_EQ(League.CurrentTeamNumber, 0);
    }
  }
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(TeamBoardTest, ReleasingAllPlayersTakesTwoYesAnswers) {
  int released = 0;
  // Replaces the real release by a counter, so the test sees how often it would run without
  // touching any player.
  TeamBoard.ReleasePlayers = [&] { ++released; };
  const struct {
    std::vector<MsgAnswer> answers;
    int released;
    std::size_t questions;
  } cases[] = {{{MsgAnswer::No}, 0, 1}, {{MsgAnswer::Yes, MsgAnswer::No}, 0, 2}, {{MsgAnswer::Yes, MsgAnswer::Yes}, 1, 2}};
  for (const auto& c : cases) {
    released = 0;
    test::Messages().log.clear();
    // Queues exactly as many answers as questions are expected. A first No ends the exchange after
    // one question, so nothing is left over for the next row.
    for (MsgAnswer a : c.answers) test::Messages().answers.push_back(a);
    RunTeamBoardMenu("Players", "Release All Players");
    EXPECT_EQ(released, c.released);
    ASSERT_EQ(test::Messages().log.size(), c.questions);
    EXPECT_EQ(test::Messages().log[0].text, "Release all players?");
    if (c.questions == 2) {
      EXPECT_EQ(test::Messages().log[1].text, "Please confirm..Release all players?");
    }
  }
}

TEST_F(TeamBoardTest, EditsOfNamesReachTheStateAndExitSavesTheDivisions) {
  BuildTeamList();
  // The 1 is a column, not a division, so the result is looked up through ColumnDivision. Blanks
  // around the name are dropped.
  ChangeDivisionName(1, "  Northern  ");
  EXPECT_EQ(LeagueTables.DivisionNames[TeamBoard.ColumnDivision[1]], "Northern");
  ChangeBoardLeagueName("  Test League  ");
  EXPECT_EQ(LeagueRules.LeagueName, "Test League");
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  SaveRecentFolderList();
  BoardExitCommand();
  // Empties the name in memory, so that finding "Northern" again proves the exit command wrote it
  // to the file.
  LeagueTables.DivisionNames[1].clear();
  EnsureDivisionFile();
  EXPECT_EQ(LeagueTables.DivisionNames[1], "Northern");
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

TEST_F(TeamBoardTest, TheLeagueLogoIsABareNameInTheLogoFolder) {
  Folders.TeamLogoFolder = "C:\\tolvenmark-data\\football\\TeamLogos\\";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  WriteFileBytes(Folders.TeamLogoFolder + "league.png", std::string(64, 'x'));
  // This file does exist, so the two rows naming it must fail because the name leads out of the
  // logo folder, not because nothing is there.
  WriteFileBytes("C:\\tolvenmark-data\\football\\outside.png", std::string(64, 'x'));
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"league.png", true}, {"missing.png", false}, {"..\\outside.png", false},
               {"C:\\tolvenmark-data\\football\\outside.png", false}, {"", false}};
  // The valid name comes first, so each later row also checks that a logo already shown is hidden
  // and its picture cleared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueRules.LeagueLogoFile = c.name;
    DisplayLeagueLogo();
    EXPECT_EQ(TeamBoard.Controls.At("LeagueLogoImage", 0).Visible, c.shown);
    EXPECT_EQ(TeamBoard.Controls.At("LeagueLogoImage", 1).Visible, c.shown);
    EXPECT_EQ(TeamBoard.LeagueLogoPicture.empty(), !c.shown);
  }
  const FormControl& left = TeamBoard.Controls.At("LeagueLogoImage", 0);
  const FormControl& right = TeamBoard.Controls.At("LeagueLogoImage", 1);
  // Both images are squares 1.2 times as high as the league name, and each stands half its width
  // away from the name: the left one starts 1.5 widths before it, the right one half a width after
  // its end.
  EXPECT_DOUBLE_EQ(left.Height, 1.2 * TeamBoard.LeagueNameHeight);
  EXPECT_DOUBLE_EQ(left.Width, left.Height);
  EXPECT_DOUBLE_EQ(left.Left, TeamBoard.LeagueNameLeft - 1.5 * left.Width);
  EXPECT_DOUBLE_EQ(right.Left, TeamBoard.LeagueNameLeft + TeamBoard.LeagueNameWidth + 0.5 * right.Width);
}

TEST_F(TeamBoardTest, TheScheduleAsksFirstWhenGamesWerePlayed) {
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  SaveRecentFolderList();
  LoadSchedule();
  // Game 1 is marked as played below, so the schedule must hold at least one game.
  ASSERT_GT(Schedule.ScheduleGameCount, 0);
  const char* warning = "Warning: Games have already been played! Continue?";
  ClearOpenedWindowRequests();
  BoardScheduleCommand();
  EXPECT_TRUE(test::Messages().log.empty());
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "SCHEDULEMENU");

  // One played game is enough to bring up the question. It is saved so that the mark survives if
  // the schedule is loaded again.
  Schedule.ScheduleGames[1].Status = "P";
  ASSERT_TRUE(SaveSchedule());
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    ClearOpenedWindowRequests();
    test::Messages().log.clear();
    test::Messages().answers.push_back(answer);
    BoardScheduleCommand();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, warning);
    EXPECT_EQ(test::Messages().log[0].title, warning);
    EXPECT_EQ(OpenedWindowRequests().size(), answer == MsgAnswer::Yes ? 1u : 0u);
  }
}

// The board's game launches are the main window's commands: a program that never installed
// them stops at the click with a message naming what is missing, instead of doing nothing.
TEST_F(TeamBoardTest, WithoutTheMainWindowsCommandsInstalledPlayStopsWithAMessage) {
  // A death test runs its block in a child process, so removing the commands there does not affect
  // the tests that follow. The text is matched against what the child writes to standard error.
  EXPECT_DEATH(
      {
        SetMainWindowCommands(nullptr);
        BoardPlayCommand();
      },
      "No main-window commands are installed");
}

}  // namespace
}  // namespace gv
