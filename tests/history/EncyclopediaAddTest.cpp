// Adding a season folder's players and teams to the encyclopedia, through the add window's
// routines and the league's own team load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "history/EncyclopediaAdd.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "players/PlayerWindowState.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::Messages;

class AddSeasons : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::UseEncyclopedia();
    LoadLeague();
  }
  // Gives team t `own` players of its own season and the rest the season before, and a
  // record of `wins` wins.
  static void ShapeTeam(int t, int own, int wins) {
    test::LoadTeamInto(t, 1);
    TeamRecord& team = League.SlotTeam[1];
    team.SeasonYear = 1985;
    team.Wins = static_cast<uint8_t>(wins);
    team.Losses = 0;
    team.Ties = 0;
    int given = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = static_cast<uint8_t>(given < own ? 135 : 134);
      ++given;
    }
    ASSERT_GE(given, 20) << "the fixture team has too few players";
    test::SaveTeamFrom(t, 1);
  }
  static void ChooseFixtureFolder(bool players, bool teams) {
    LoadAddEncyclopediaWindow();
    ASSERT_EQ(Encyclopedia.AddFolders, std::vector<std::string>{"Fixture League"});
    SelectAllAddFolders(true);
    Encyclopedia.AddPlayerDataChecked = players;
    Encyclopedia.AddTeamDataChecked = teams;
  }
  static EncyclopediaGroup Group(int64_t g) {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    EncyclopediaGroup out;
    ReadEncyclopediaGroup(file, g, out);
    return out;
  }
};

// The season added is the league's: a team whose players' lines came from another season (19
// of team 2's from the season before) is filed under its own season year all the same.
TEST_F(AddSeasons, EverySlotIsFiledUnderItsTeamsSeasonYear) {
  ShapeTeam(1, 20, 9);
  ShapeTeam(2, 19, 0);
  const std::string league = Folders.LeagueFolder;
  PlayerWindow.EncyclopediaIndexLoaded = 1;
  ChooseFixtureFolder(true, true);
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Added);
  EXPECT_EQ(Messages().log.at(0).text, "Add PLAYER and TEAM data to the encyclopedia Test Book?");
  EXPECT_EQ(Messages().log.at(0).title, "Confirm Data Addition.");
  EXPECT_EQ(Messages().log.back().text, "Encyclopedia Update Complete!");

  // 100 groups for every team of the league, empty slots too.
  EXPECT_EQ(test::PlayerFileBytes(), test::FixtureLeagueTeams * 100 * 700);
  for (int p = 1; p <= 200; ++p) ASSERT_EQ(Group(p).Season(), 1985) << p;
  int team2 = 0;
  for (int p = 101; p <= 200; ++p) team2 += Group(p).Id.TeamNumber == 2;
  EXPECT_GE(team2, 20);
  // Each stored season carries the abbreviation its team was loaded with.
  EXPECT_EQ(Group(1).Id.TeamNumber, 1);
  EXPECT_EQ(Trim(Group(1).Ratings.TeamAbbreviation), Trim(League.LeagueTeams[1].Abbreviation));
  // Only the team with games played has a team record.
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 420);
  RecordFile teams(EncyclopediaFilePath("-Team"), 420);
  TeamRecord t;
  teams.ReadRecord(1, t);
  EXPECT_EQ(t.Wins, 9);
  // The league in use is loaded again; the player window reads the index afresh.
  EXPECT_EQ(Folders.LeagueFolder, league);
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexLoaded, 0);
  ASSERT_FALSE(Encyclopedia.SeasonsIncludedList.empty());
  for (const std::string& line : Encyclopedia.SeasonsIncludedList) EXPECT_NE(line.rfind("1984 (", 0), 0u) << line;
}

TEST_F(AddSeasons, PlayersOnlyLeaveTheTeamFileAlone) {
  ShapeTeam(1, 30, 9);
  ChooseFixtureFolder(true, false);
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Added);
  EXPECT_EQ(Messages().log.at(0).text, "Add PLAYER data to the encyclopedia Test Book?");
  EXPECT_FALSE(FileExists(EncyclopediaFilePath("-Team")));
  EXPECT_NE(Encyclopedia.SeasonsIncludedList.back().find("Seasons: All"), std::string::npos);
  // A season added twice is stored twice.
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Added);
  EXPECT_EQ(test::PlayerFileBytes(), 2 * test::FixtureLeagueTeams * 100 * 700);
}

TEST_F(AddSeasons, ChecksAndQuestionsStopBeforeAnythingIsWritten) {
  test::AppendSeasons({test::PlayerSeason("Kept,One", 1980)});
  LoadAddEncyclopediaWindow();
  Messages().log.clear();
  EXPECT_EQ(AddDataCommand(), AddDataResult::NoFolder);
  EXPECT_EQ(Messages().log.back().text, "You must select at least one season folder.");
  SelectAllAddFolders(true);
  EXPECT_EQ(AddDataCommand(), AddDataResult::NoDataType);
  EXPECT_EQ(Messages().log.back().text, "You must select player data, team data, or both!");
  EXPECT_EQ(Messages().log.back().title, "Invalid Choice!");
  Encyclopedia.AddTeamDataChecked = true;
  Messages().answers = {MsgAnswer::No};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Declined);
  EXPECT_EQ(Messages().log.back().text, "Add TEAM data to the encyclopedia Test Book?");
  // Emptying first, refused: nothing at all is added or removed.
  Encyclopedia.DeleteBeforeAddingChecked = true;
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Declined);
  EXPECT_EQ(Messages().log.back().text, "Delete Current Encyclopedia?");
  EXPECT_EQ(test::PlayerFileBytes(), 700);
  EXPECT_FALSE(FileExists(EncyclopediaFilePath("-Team")));
  // Accepted: the old seasons go first.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  ShapeTeam(1, 30, 3);
  EXPECT_EQ(AddDataCommand(), AddDataResult::Added);
  EXPECT_EQ(test::PlayerFileBytes(), 0);
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 420);
}

TEST_F(AddSeasons, ATeamWhoseRosterIsRefusedAddsNothing) {
  ShapeTeam(1, 30, 4);
  ShapeTeam(2, 30, 5);
  ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + "FB3.2", std::string(150, 'x')));
  ChooseFixtureFolder(true, true);
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_EQ(AddDataCommand(), AddDataResult::Added);
  EXPECT_EQ(test::PlayerFileBytes(), (test::FixtureLeagueTeams - 1) * 100 * 700);
  for (int p = 101; p <= 200; ++p) EXPECT_NE(Group(p).Id.TeamNumber, 2) << p;
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 420);
}

TEST_F(AddSeasons, WindowTextsNameTheCurrentEncyclopedia) {
  EXPECT_EQ(AddEncyclopediaCaption(), "Add Data To 'Test Book'");
  EXPECT_EQ(AddEncyclopediaCurrentLabel(), "Current Encyclopedia: Test Book");
  EXPECT_EQ(AddEncyclopediaInstruction(),
            "Select the seasons and data types you would like to add to 'Test Book' and press Add Data.");
}

// The team file cannot be written (a folder has its name) after the players went in: the
// command says so instead of "Encyclopedia Update Complete!", and the player file is back to
// its bytes before the command, also when it was to be emptied first.
TEST_F(AddSeasons, AWriteThatFailsLeavesTheEncyclopediaAsItWas) {
  ShapeTeam(1, 30, 4);
  ChooseFixtureFolder(true, false);
  Messages().answers = {MsgAnswer::Yes};
  ASSERT_EQ(AddDataCommand(), AddDataResult::Added);
  const auto playersBefore = ReadFileBytes(EncyclopediaFilePath(""));
  ASSERT_TRUE(playersBefore);
  std::filesystem::create_directories(*MapPath(EncyclopediaFilePath("-Team")));
  for (const bool emptyFirst : {false, true}) {
    SCOPED_TRACE(emptyFirst);
    ChooseFixtureFolder(true, true);
    Encyclopedia.DeleteBeforeAddingChecked = emptyFirst;
    Messages().log.clear();
    Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    EXPECT_EQ(AddDataCommand(), AddDataResult::Failed);
    for (const auto& m : Messages().log) EXPECT_NE(m.text, "Encyclopedia Update Complete!");
    EXPECT_NE(Messages().log.back().text.find("The encyclopedia Test Book could not be written"), std::string::npos)
        << Messages().log.back().text;
    EXPECT_EQ(ReadFileBytes(EncyclopediaFilePath("")), playersBefore);
  }
  Encyclopedia.DeleteBeforeAddingChecked = false;
}

test::SmallDisk* g_bookDisk = nullptr;
void FillTheBookDiskNow() {
  if (!g_bookDisk->LeaveFree(0)) ::_exit(1);
}
int64_t g_bookWrites = 0;
void CountOneBookWrite() {
  ++g_bookWrites;
  SetWriteFaultPoint(1, CountOneBookWrite);
}

std::map<std::string, std::string> BookFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The encyclopedia's folder on a small disk that fills at each of the addition's writes in
// turn: the encyclopedia holds the whole season or is as it was, and a failure says so, naming
// the file that could not be written and why.
TEST_F(AddSeasons, AnAdditionOnADiskFullFromAnyOfItsWritesAddsTheWholeSeasonOrNothing) {
  namespace fs = std::filesystem;
  ShapeTeam(1, 30, 4);
  ChooseFixtureFolder(true, true);
  Messages().answers = {MsgAnswer::Yes};
  ASSERT_EQ(AddDataCommand(), AddDataResult::Added);
  const fs::path book = *MapPath(SharedScreen.EncyclopediaFolder);
  const fs::path pristine = test::DriveC() / "book-before-the-addition";
  fs::remove_all(pristine);
  test::CopyTree(book, pristine);
  const auto before = BookFiles(book);
  const auto add = [] {
    ChooseFixtureFolder(true, true);
    Messages().log.clear();
    Messages().answers = {MsgAnswer::Yes};
    return AddDataCommand();
  };
  const fs::path counted = test::DriveC() / "book-writes";
  ASSERT_TRUE(test::RunInChild([&] {
    g_bookWrites = 0;
    SetWriteFaultPoint(1, CountOneBookWrite);
    add();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream(counted) << g_bookWrites;
  }));
  int64_t writes = 0;
  std::ifstream(counted) >> writes;
  ASSERT_GE(writes, 2);
  const auto after = BookFiles(book);
  ASSERT_NE(before, after);

  test::SmallDisk disk;
  g_bookDisk = &disk;
  ASSERT_TRUE(disk.Mount(book, 64 << 20)) << "the small disk cannot be made: " << disk.problem;
  int kept = 0, added = 0;
  for (int64_t n = 1; n <= writes + 1; ++n) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(disk.LeaveFree(32 << 20)) << disk.problem;
    for (const auto& entry : fs::directory_iterator(book)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(pristine))
      test::CopyTree(entry.path(), book / entry.path().filename());
    const fs::path told = test::DriveC() / "book-told";
    fs::remove(told);
    EXPECT_TRUE(test::RunInChild([&] {
      SetWriteFaultPoint(n, FillTheBookDiskNow);
      add();
      SetWriteFaultPoint(0, nullptr);
      std::ofstream out(told);
      for (const auto& m : Messages().log) out << m.text << "\n";
    })) << when;
    std::ifstream in(told);
    std::ostringstream text;
    text << in.rdbuf();
    const auto left = BookFiles(book);
    if (left == after) {
      ++added;
      EXPECT_NE(text.str().find("Encyclopedia Update Complete!"), std::string::npos) << when << "\n" << text.str();
    } else {
      ++kept;
      EXPECT_TRUE(left == before) << when << ": the encyclopedia is neither as it was nor holds the whole season";
      EXPECT_NE(text.str().find("could not be written (no space is left on the disk)"), std::string::npos) << when << "\n" << text.str();
      EXPECT_NE(text.str().find("Nothing was added, and it is as it was before."), std::string::npos)
          << when << "\n" << text.str();
    }
    if (::testing::Test::HasFailure()) break;
  }
  g_bookDisk = nullptr;
  EXPECT_GE(kept, 1);
  EXPECT_GE(added, 1);
}

}  // namespace
}  // namespace gv
