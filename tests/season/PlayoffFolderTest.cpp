// The playoff league folder: its name, its creation from a regular season, the moves between
// the two folders and the playoff commands' checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "stats/StandingsState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "season/PlayoffFolder.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::Messages;

// Creates a playoff folder beside a regular season folder and checks what is copied, emptied,
// frozen or left alone, then moves between the two. The commands act on Folders.LeagueFolder and
// the loaded LeagueRules, and they ask their questions through the message queue, so each test
// queues its answers before the click. Creation writes to both folders: the new one is marked as
// the playoff module, the old one as having a playoff folder. Later clicks read those marks to
// choose between creating, switching and refusing. Many checks reload or read the files, since
// memory only holds the folder that is open.
constexpr const char* Regular = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League\\";
constexpr const char* Playoff = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League-Playoffs\\";

// The name comes out the same with or without a closing backslash, and it ends in one itself, so
// file names can be appended directly.
TEST(PlayoffFolderNames, ThePlayoffFolderSitsBesideTheRegularOne) {
  EXPECT_EQ(PlayoffFolderName("C:\\tolvenmark-data\\football\\Seasons\\Pro1975\\"),
            "C:\\tolvenmark-data\\football\\Seasons\\Pro1975-Playoffs\\");
  EXPECT_EQ(PlayoffFolderName("C:\\tolvenmark-data\\football\\Seasons\\Pro1975"),
            "C:\\tolvenmark-data\\football\\Seasons\\Pro1975-Playoffs\\");
}

TEST(PlayoffFolderNames, SwitchingBackCutsTheEndingOrTakesTheRecordedFolder) {
  const std::string back = "C:\\x\\Pro1975\\";
  // The ending decides first: the recorded folder is ignored while the name still ends in
  // "-Playoffs", in upper or lower case.
  EXPECT_EQ(RegularSeasonFolderName("C:\\x\\Pro1975-Playoffs\\", "C:\\elsewhere"), back);
  EXPECT_EQ(RegularSeasonFolderName("C:\\x\\Pro1975-Playoffs", ""), back);
  EXPECT_EQ(RegularSeasonFolderName("C:\\x\\Pro1975-PLAYOFFS\\", ""), back);
  // A renamed folder has no ending to cut, so the recorded path is used, with its blanks trimmed
  // and a closing backslash added.
  EXPECT_EQ(RegularSeasonFolderName("C:\\x\\Renamed\\", "  C:\\x\\Pro1975  "), back);
}

// Builds a finished four-team regular season on disk, the starting point that a playoff folder is
// made from.
class PlayoffFolder : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    // The expected paths are fixed strings, so stop here if the fixture league sits elsewhere; the
    // file checks would otherwise look in the wrong folder.
    ASSERT_EQ(Folders.LeagueFolder, Regular);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    // A regular season: records for every team, a played schedule.
    const int records[][3] = {{10, 5, 1}, {9, 7, 0}, {4, 12, 0}, {6, 9, 1}};
    // Each team passes through slot 1: load it, set its record, save it. Without the save, the
    // next load would replace the record before it reached the file.
    for (int t = 1; t <= 4; ++t) {
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].Wins = static_cast<uint8_t>(records[t - 1][0]);
      League.SlotTeam[1].Losses = static_cast<uint8_t>(records[t - 1][1]);
      League.SlotTeam[1].Ties = static_cast<uint8_t>(records[t - 1][2]);
      test::SaveTeamFrom(t, 1);
    }
    Schedule.ScheduleGameCount = 1;
    ScheduleGame& g = Schedule.ScheduleGames[1];
    // A played game keeps the question about unplayed games away, so creation asks only its own
    // question. One test sets the status back to "U" to bring it up.
    g.Status = "P";
    g.Week = 1;
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.VisitorCoach = g.HomeCoach = "C";
    g.FinalScore = "24-17";
    ASSERT_TRUE(SaveSchedule());
    // Two files that creation must leave behind and one that it must copy.
    for (const char* name : {"GAME1.HAL", "film1.flm", "Notes.txt"})
      ASSERT_TRUE(WriteFileBytes(std::string(Regular) + name, "kept in the regular season"));
    // Start the log empty, so that message counts cover only what the test itself does.
    Messages().log.clear();
  }
  // Reads a rules flag from the file of either folder, whichever one is open. Byte 375 is the
  // playoff module mark and byte 376 records that a playoff folder exists.
  static int RulesByte(const std::string& folder, int offset) {
    RecordFile rules(folder + "FbRules", 32000);
    return rules.Read(1)[static_cast<std::size_t>(offset)];
  }
  // An empty log gives an empty text, so a missing message fails the comparison instead of reading
  // past the log.
  std::string LastMessage() { return Messages().log.empty() ? "" : Messages().log.back().text; }
};

TEST_F(PlayoffFolder, CreationBuildsAResetCopyWithTheRegularSeasonFrozenInTheBracket) {
  Messages().answers = {MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, CreatePlayoffModuleQuestion);

  EXPECT_EQ(Folders.LeagueFolder, Playoff);
  EXPECT_EQ(Folders.RecentLeagueFolders[1], Playoff);
  // The schedule files are emptied in the new folder, which is why the game count is 0 at the end
  // of this test.
  EXPECT_EQ(FileLength(std::string(Playoff) + "SKED"), 0);
  EXPECT_EQ(FileLength(std::string(Playoff) + "SKED2"), 0);
  EXPECT_FALSE(FileExists(std::string(Playoff) + "GAME1.HAL"));
  EXPECT_FALSE(FileExists(std::string(Playoff) + "film1.flm"));
  EXPECT_TRUE(FileExists(std::string(Playoff) + "Notes.txt"));
  EXPECT_TRUE(FileExists(std::string(Regular) + "GAME1.HAL"));

  EXPECT_EQ(LeagueRules.PlayoffModule, 1);
  EXPECT_EQ(LeagueRules.PlayoffFolderExists, 1);
  EXPECT_EQ(Trim(LeagueRules.RegularSeasonFolder), Regular);
  EXPECT_EQ(RulesByte(Playoff, 375), 1);
  // The marks differ by folder: the regular season is not a playoff module itself, but it now
  // knows that it has one.
  EXPECT_EQ(RulesByte(Regular, 375), 0);
  EXPECT_EQ(RulesByte(Regular, 376), 1);
  EXPECT_EQ(SeasonModeCaption(), "Playoffs");

  // The playoff folder's teams start at 0-0-0; its bracket holds the regular season.
  test::LoadTeamInto(1, 1);
  // The three counts are unsigned, so a sum of 0 proves that each of them is 0.
  EXPECT_EQ(League.SlotTeam[1].Wins + League.SlotTeam[1].Losses + League.SlotTeam[1].Ties, 0);
  LoadPlayoffs();
  const PlayoffBracket& b = Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex];
  EXPECT_EQ(b.SeasonWins[1], 10);
  EXPECT_EQ(b.SeasonLosses[1], 5);
  EXPECT_EQ(b.SeasonTies[1], 1);
  EXPECT_EQ(b.SeasonWins[3], 4);
  EXPECT_EQ(b.SeasonWins[5], 0);
  EXPECT_EQ(b.DivisionWinnerSeeds[0], 1);  // seed 1 of conference 1: the 10-5-1 team
  std::vector<int> wildCards;
  // The two conferences take alternate places in the list, so the seeds of conference 1 are at 0,
  // 2 and 4.
  for (int s = 1; s <= 3; ++s) wildCards.push_back(b.WildCardSeeds[(s - 1) * 2]);
  // The remaining teams follow by record: 9-7-0, then 6-9-1, then 4-12-0, which are teams 2, 4 and
  // 3. Team 1 is absent because it holds the division winner's seed.
  EXPECT_EQ(wildCards, (std::vector<int>{2, 4, 3}));
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
}

// The regular season keeps its clubs' usage snapshots and its frozen bracket, as its playoff
// folder does.
TEST_F(PlayoffFolder, CreationLeavesTheRegularSeasonWithTheSnapshotsAndTheBracketItsPlayoffFolderHolds) {
  Messages().answers = {MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  ASSERT_EQ(Folders.LeagueFolder, Playoff);
  std::vector<PlayoffBracket> brackets;
  for (const char* folder : {Regular, Playoff}) {
    SCOPED_TRACE(folder);
    // Setting the folder by hand and reloading shows what each one holds on disk, without running
    // the switch command.
    Folders.LeagueFolder = folder;
    LoadLeague();
    for (int t = 1; t <= 4; ++t) {
      test::LoadTeamInto(t, 1);
      EXPECT_EQ(League.GamePlans[t].CarryOverMarker, 99) << "team " << t;
    }
    LoadPlayoffs();
    brackets.push_back(Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex]);
  }
  const PlayoffBracket &regular = brackets[0], &playoff = brackets[1];
  // Check real values first: two empty brackets would also agree with each other in the loops
  // below.
  EXPECT_EQ(regular.SeasonWins[1], 10);
  EXPECT_EQ(regular.SeasonLosses[1], 5);
  EXPECT_EQ(regular.DivisionWinnerSeeds[0], 1);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(regular.SeasonWins[t], playoff.SeasonWins[t]) << t;
    EXPECT_EQ(regular.SeasonLosses[t], playoff.SeasonLosses[t]) << t;
    EXPECT_EQ(regular.SeasonTies[t], playoff.SeasonTies[t]) << t;
  }
  // Twice the seed count covers the alternating places of both conferences.
  for (int k = 0; k < 2 * ConferenceSeedCount; ++k) {
    EXPECT_EQ(regular.DivisionWinnerSeeds[k], playoff.DivisionWinnerSeeds[k]) << k;
    EXPECT_EQ(regular.WildCardSeeds[k], playoff.WildCardSeeds[k]) << k;
  }
}

TEST_F(PlayoffFolder, AfterCreationEachFolderAnswersAndTheLabelSwitchesWithoutCreating) {
  Messages().answers = {MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  ASSERT_EQ(Folders.LeagueFolder, Playoff);
  CreatePlayoffFolderMenuClick();
  EXPECT_EQ(LastMessage(), IsPlayoffModuleMessage);

  SeasonModeLabelClick();
  EXPECT_EQ(Folders.LeagueFolder, Regular);
  EXPECT_EQ(LeagueRules.PlayoffModule, 0);
  EXPECT_EQ(SeasonModeCaption(), "Regular Season");
  CreatePlayoffFolderMenuClick();
  EXPECT_EQ(LastMessage(), PlayoffModuleExistsMessage);

  // A file written in the playoff folder survives the move back into it: no new copy.
  ASSERT_TRUE(WriteFileBytes(std::string(Playoff) + "Marker.txt", "x"));
  // An unchanged message count after the click shows that the switch asked nothing, so it took the
  // existing folder.
  const std::size_t asked = Messages().log.size();
  SeasonModeLabelClick();
  EXPECT_EQ(Messages().log.size(), asked);
  EXPECT_EQ(Folders.LeagueFolder, Playoff);
  EXPECT_TRUE(FileExists(std::string(Playoff) + "Marker.txt"));
}

TEST_F(PlayoffFolder, UnplayedGamesAreAskedAboutFirstAndNoChangesNothing) {
  Schedule.ScheduleGames[1].Status = "U";
  ASSERT_TRUE(SaveSchedule());
  // The answers are used in order: Yes goes on despite the unplayed game, No then declines the
  // creation. Nothing may have been written by that point, neither the folder nor the mark in the
  // rules.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  SeasonModeLabelClick();
  ASSERT_EQ(Messages().log.size(), 2u);
  EXPECT_EQ(Messages().log[0].text, UnplayedGamesQuestion);
  EXPECT_EQ(Messages().log[0].icon, MsgIcon::Critical);
  EXPECT_EQ(Messages().log[1].text, CreatePlayoffModuleQuestion);
  EXPECT_EQ(Folders.LeagueFolder, Regular);
  EXPECT_FALSE(FolderExists(Playoff));
  EXPECT_EQ(RulesByte(Regular, 376), 0);
}

TEST_F(PlayoffFolder, AFolderThatCannotBeMadeStopsTheCreationNamingIt) {
  // A file stands where the playoff folder would go.
  std::string blocked = Playoff;
  // Drop the closing backslash, so that a plain file can take the very name the folder needs and
  // the creation fails.
  blocked.pop_back();
  ASSERT_TRUE(WriteFileBytes(blocked, "in the way"));
  Messages().answers = {MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  EXPECT_EQ(LastMessage(), "The folder " + std::string(Playoff) + " could not be created!");
  EXPECT_EQ(Folders.LeagueFolder, Regular);
  // The mark must stay 0 after a failure, or later clicks would try to switch to a folder that
  // isn't there.
  EXPECT_EQ(RulesByte(Regular, 376), 0);
  EXPECT_EQ(SeasonModeCaption(), "Regular Season");
}

TEST_F(PlayoffFolder, AMissingPlayoffFolderIsReportedNotCreated) {
  // Setting the mark in memory is enough, since the click goes by the loaded rules. It then
  // reports the missing folder instead of offering to create it.
  LeagueRules.PlayoffFolderExists = 1;  // the folder was deleted by hand
  SeasonModeLabelClick();
  EXPECT_EQ(LastMessage(), std::string(Playoff) + " is not available!");
  EXPECT_EQ(Folders.LeagueFolder, Regular);
  EXPECT_FALSE(FolderExists(Playoff));
}

TEST_F(PlayoffFolder, PlayoffCommandsRefuseARegularSeasonFolder) {
  UnscheduledPlayoffGamesMenuClick();
  EXPECT_EQ(LastMessage(), NotPlayoffFolderMessage);
  ScheduledPlayoffGamesMenuClick();
  EXPECT_EQ(LastMessage(), NotPlayoffFolderMessage);
  PlayoffBracketMenuClick();
  EXPECT_EQ(LastMessage(), NotPlayoffFolderMessage);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(PlayoffFolder, UnscheduledPlayoffGamesOpenTheTeamChoiceInAPlayoffFolder) {
  Messages().answers = {MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  // Forget the windows requested during creation, so the list compared below holds only what this
  // command opens.
  ClearOpenedWindowRequests();
  UnscheduledPlayoffGamesMenuClick();
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbGameTeams"}));
  EXPECT_EQ(Session.PlayoffGame, "Y");
  EXPECT_EQ(Session.GameType, "L");
  EXPECT_EQ(Session.CoachType[1], "H");
}

TEST_F(PlayoffFolder, TheReportsMenusPictureOnlyBeepsInACollegeLeague) {
  LeagueRules.LeagueType = "C";
  ReportsPlayoffPictureMenuClick();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The other picture command has no such limit: in the same college league it opens the window.
  PlayoffPictureMenuClick();
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbPlayoffPicture"}));
}

}  // namespace
}  // namespace gv
