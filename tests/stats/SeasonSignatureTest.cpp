// The season signature: the hash it is built on, the files it reads and the one thing it
// leaves out (the day a box score was written), and a pinned signature of one short computer
// game of the fixture league, so a change of any game result fails a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "stats/FinishGame.h"
#include "stats/SeasonSignature.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- The hash -----------------------------------------------------------------------------------

TEST(SeasonSignatureHash, Fnv1aGivesThePublishedValues) {
  struct Case {
    const char* bytes;
    uint64_t hash;
  };
  const Case cases[] = {
      {"", 0xcbf29ce484222325ULL},
      {"a", 0xaf63dc4c8601ec8cULL},
      {"foobar", 0x85944171f73967e8ULL},
  };
  for (const Case& c : cases) EXPECT_EQ(Fnv1a64(c.bytes), c.hash) << c.bytes;
  // Hashing in two parts is hashing the whole.
  EXPECT_EQ(Fnv1a64("bar", Fnv1a64("foo")), Fnv1a64("foobar"));
  EXPECT_EQ(SignatureText(0x85944171f73967e8ULL), "85944171f73967e8");
  EXPECT_EQ(SignatureText(1), "0000000000000001");
}

TEST(SeasonSignatureHash, OnlyDatesAreBlankedInABoxScore) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"12-11-2026 Lakeport Field", "           Lakeport Field"},
      {std::string("x\0" "01-02-2025\0", 13), std::string("x\0" "          \0", 13)},
      {"21-14 final", "21-14 final"},          // a score is no date
      {"1-11-2026", "1-11-2026"},              // one digit short
      {"12-11-202", "12-11-202"},              // at the end, one digit short
      {"12/11/2026", "12/11/2026"},
      {"ab12-11-202612-11-2026", "ab                    "},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutBoxDates(c.in), c.out) << c.in;
}

// ---- The files it reads -------------------------------------------------------------------------

class SeasonSignatureFilesTest : public test::LeagueFixture {};

TEST_F(SeasonSignatureFilesTest, TheScheduleScoresBoxScoresAndTeamFilesInAFixedOrder) {
  WriteFileBytes(Folders.LeagueFolder + "SCORES", std::string(3 * 80, '\x01'));
  const std::vector<std::string> files = SeasonSignatureFiles(2);
  const std::vector<std::string> expected = {"SKED",  "SKED2",    "SCORES",   "BOX1.BOX", "BOX2.BOX", "BOX3.BOX",
                                             "TEAMS", "TEAMMISC", "STAT2000", "FB3.1",    "FB3.2"};
  EXPECT_EQ(files, expected);
}

TEST_F(SeasonSignatureFilesTest, AnyPostedByteChangesItButTheDayOfTheBoxScoreDoesNot) {
  WriteFileBytes(Folders.LeagueFolder + "SCORES", std::string(80, '\x01'));
  const std::string box = std::string(100, '\0') + "12-11-2026 Lakeport" + std::string(100, '\0');
  WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", box);
  const uint64_t before = SeasonSignature(test::FixtureLeagueTeams);
  EXPECT_EQ(SeasonSignature(test::FixtureLeagueTeams), before) << "reading changes nothing";

  // The same game written on another day.
  std::string otherDay = box;
  otherDay.replace(100, 10, "01-30-2027");
  WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", otherDay);
  EXPECT_EQ(SeasonSignature(test::FixtureLeagueTeams), before);

  // Another result in the box, in the scores, in a team's roster; a box gone; the order of
  // the teams read.
  std::string otherBox = box;
  otherBox[3] = '\x07';
  WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", otherBox);
  EXPECT_NE(SeasonSignature(test::FixtureLeagueTeams), before);
  WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", box);
  ASSERT_EQ(SeasonSignature(test::FixtureLeagueTeams), before);

  WriteFileBytes(Folders.LeagueFolder + "SCORES", std::string(79, '\x01') + '\x02');
  EXPECT_NE(SeasonSignature(test::FixtureLeagueTeams), before);
  WriteFileBytes(Folders.LeagueFolder + "SCORES", std::string(80, '\x01'));

  std::string roster = *ReadFileBytes(Folders.LeagueFolder + "FB3.4");
  roster[roster.size() / 2] ^= 1;
  WriteFileBytes(Folders.LeagueFolder + "FB3.4", roster);
  EXPECT_NE(SeasonSignature(test::FixtureLeagueTeams), before);
  roster[roster.size() / 2] ^= 1;
  WriteFileBytes(Folders.LeagueFolder + "FB3.4", roster);
  ASSERT_EQ(SeasonSignature(test::FixtureLeagueTeams), before);

  // A missing box score and an empty one differ from each other and from the written one.
  ASSERT_TRUE(DeleteFile(Folders.LeagueFolder + "BOX1.BOX"));
  const uint64_t missing = SeasonSignature(test::FixtureLeagueTeams);
  WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", "");
  const uint64_t empty = SeasonSignature(test::FixtureLeagueTeams);
  EXPECT_NE(missing, before);
  EXPECT_NE(empty, before);
  EXPECT_NE(missing, empty);
}

// ---- A played game's signature ----------------------------------------------------------------

// Scheduled game 1 of the fixture league between computer coaches, instant and headless,
// with two-minute quarters, fixed dice and its real posting.
class PlayedGameSignature : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFixtureLeague(); }

  // Plays the game on a freshly written league (any files of an earlier game removed).
  uint64_t PlayShortGame() {
    std::filesystem::remove_all(*MapPath(test::FixtureLeagueFolder));
    test::RestoreFixtureLeague();
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueEraTable();
    EXPECT_TRUE(LoadLeagueRules());
    LeagueRules.QuarterMinutes = 2;
    LoadSchedule();
    EXPECT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(1, 44, 4444));
    EXPECT_EQ(Game.GameOver, "Y");
    EXPECT_EQ(Game.GameFinished, "Y");
    EXPECT_TRUE(EndOfGame.FilesNotWritten.empty()) << EndOfGame.FilesNotWritten;
    EXPECT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
    EXPECT_TRUE(FileExists(Folders.LeagueFolder + "BOX1.BOX"));
    return SeasonSignature(test::FixtureLeagueTeams);
  }
};

// The pinned value changes only when game results change on purpose (a new rule of play, a
// corrected formula, another posted field): then the new value is written here with the
// reason in the commit. An engine change meant to keep every result (a speed-up, a clean-up)
// must leave it as it is.
constexpr uint64_t PinnedShortGameSignature = 0xec418df2597c43d8ULL;

TEST_F(PlayedGameSignature, AShortFixedSeedGameKeepsItsPinnedSignature) {
  const uint64_t first = PlayShortGame();
  EXPECT_EQ(SignatureText(first), SignatureText(PinnedShortGameSignature));
  // The same game on a fresh league gives the same files.
  EXPECT_EQ(SignatureText(PlayShortGame()), SignatureText(first));
}

}  // namespace
}  // namespace gv
