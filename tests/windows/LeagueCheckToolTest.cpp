// The league check run as the user runs it, a program of its own on a league folder: a week the
// league played adds up; a folder that holds no league, or one whose files are cut or missing,
// is named with the reason and status 2, a "SCORES" cut inside a line too; every field of a
// result in "SCORES" is held against the other line of its game, the teams of "TEAMS", the
// team's running record, the box the line names and the game's row of "SKED"; and a scheduled
// game posted twice is found. The check writes nothing in the folder it reads.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "stats/FinishGame.h"
#include "stats/GameFilm.h"
#include "support/AutoplayWeeks.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int status = -1;
  std::string out, err;
};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes of no file this program writes.
std::string Noise(std::size_t n) {
  std::string bytes(n, '\0');
  uint32_t x = 2463534242u;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xFF);
  }
  return bytes;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    files[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? FileBytes(entry.path()) : "<folder>";
  return files;
}

class LeagueCheckTool : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(test::FixtureLeagueTeams);
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    test::PlayThroughWeek(1, 20261219);
    games_ = test::GamesOfWeeks(1);
    ASSERT_GE(games_, 2);
    played_ = *MapPath(Folders.LeagueFolder);
    root_ = fs::temp_directory_path() / ("gv-check-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A copy of the league as the week left it.
  fs::path Copy(const std::string& name) const {
    const fs::path to = root_ / name;
    test::CopyTree(played_, to);
    return to;
  }
  fs::path Empty(const std::string& name) const {
    const fs::path to = root_ / name;
    fs::create_directories(to);
    return to;
  }

  static CheckRun Check(const fs::path& folder) {
    QProcess process;
    process.setProgram(QString::fromStdString((test::BuildFolder() / "gridvane_check").string()));
    process.setArguments({QString::fromStdString(folder.string())});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GRIDVANE_DRIVE");
    process.setProcessEnvironment(env);
    process.start();
    CheckRun run;
    if (!process.waitForFinished(120000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
  }

  int games_ = 0;
  fs::path played_, root_;
};

TEST_F(LeagueCheckTool, AFolderWithoutAWholeLeagueIsNamedWithTheReasonAndStatusTwo) {
  const fs::path teams = fs::path(TeamsFileName);
  const std::uintmax_t teamBytes = fs::file_size(played_ / teams);
  ASSERT_EQ(teamBytes % TeamRecord::RecordLength, 0u);
  const std::string roster = RosterFileName(1);
  const std::uintmax_t rosterBytes = fs::file_size(played_ / roster);
  struct Case {
    const char* what;
    std::function<fs::path()> make;
    const char* reason;  // empty: the folder is checked and adds up
  };
  const Case cases[] = {
      {"an empty folder", [&] { return Empty("empty"); }, "holds no league"},
      {"a league without TEAMS",
       [&] {
         const fs::path f = Copy("no-teams");
         fs::remove(f / teams);
         return f;
       },
       "holds no league"},
      {"a league with every file emptied",
       [&] {
         const fs::path f = Copy("emptied");
         for (const auto& e : fs::recursive_directory_iterator(f))
           if (e.is_regular_file()) fs::resize_file(e.path(), 0);
         return f;
       },
       "the league file CITY is missing or damaged"},
      {"a folder of binaries",
       [&] {
         const fs::path f = Empty("binaries");
         for (const char* name : {"a.out", "libplay.so", "film.bin"}) PutBytes(f / name, Noise(65536));
         return f;
       },
       "holds no league"},
      {"CITY and TEAMS of noise",
       [&] {
         const fs::path f = Empty("noise");
         PutBytes(f / "CITY", Noise(5000));
         PutBytes(f / teams, Noise(3000));
         return f;
       },
       "the league file CITY is missing or damaged"},
      {"TEAMS cut to 100 bytes",
       [&] {
         const fs::path f = Copy("teams-100");
         fs::resize_file(f / teams, 100);
         return f;
       },
       "the league file TEAMS is missing or damaged"},
      {"TEAMS one byte short",
       [&] {
         const fs::path f = Copy("teams-short");
         fs::resize_file(f / teams, teamBytes - 1);
         return f;
       },
       "the league file TEAMS is missing or damaged"},
      {"TEAMS one byte long",
       [&] {
         const fs::path f = Copy("teams-long");
         fs::resize_file(f / teams, teamBytes + 1);
         return f;
       },
       "the league file TEAMS is missing or damaged"},
      {"TEAMS whole, naming no team",
       [&] {
         const fs::path f = Copy("teams-blank");
         PutBytes(f / teams, std::string(teamBytes, '\0'));
         return f;
       },
       "holds no league (TEAMS names no team)"},
      {"a roster missing",
       [&] {
         const fs::path f = Copy("roster-missing");
         fs::remove(f / roster);
         return f;
       },
       "is missing"},
      {"a roster one byte short",
       [&] {
         const fs::path f = Copy("roster-short");
         fs::resize_file(f / roster, rosterBytes - 1);
         return f;
       },
       "is cut or damaged"},
      {"a roster cut to its first record",
       [&] {
         const fs::path f = Copy("roster-cut");
         fs::resize_file(f / roster, PlayerRecordLength);
         return f;
       },
       "is cut or damaged"},
      {"SCORES cut one byte into its last line",
       [&] {
         const fs::path f = Copy("scores-cut");
         fs::resize_file(f / "SCORES", fs::file_size(f / "SCORES") - ScoreRecord::RecordLength + 1);
         return f;
       },
       "the league file SCORES is cut"},
      {"SCORES cut in the middle of its last line",
       [&] {
         const fs::path f = Copy("scores-cut-middle");
         fs::resize_file(f / "SCORES", fs::file_size(f / "SCORES") - ScoreRecord::RecordLength / 2);
         return f;
       },
       "the league file SCORES is cut"},
      {"the league as the week left it", [&] { return Copy("whole"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = c.make();
    const auto before = FolderFiles(folder);
    const CheckRun run = Check(folder);
    if (*c.reason == '\0') {
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      EXPECT_NE(run.out.find(std::to_string(games_) + " games in SCORES, " + std::to_string(games_) + " box scores and " +
                             std::to_string(test::FixtureLeagueTeams) + " teams checked: 0 differences"),
                std::string::npos)
          << run.out;
    } else {
      EXPECT_EQ(run.status, 2) << run.out << run.err;
      EXPECT_NE(run.err.find(folder.string() + " cannot be checked: "), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
      EXPECT_EQ(run.out.find("differences"), std::string::npos) << run.out;
    }
    EXPECT_EQ(FolderFiles(folder), before) << "the check writes nothing";
  }
}

// Each field of the first game's two lines, its first byte one higher and one lower: the check
// names the game, the line and the field, and the league as played has no difference.
TEST_F(LeagueCheckTool, EachFieldOfAResultChangedByOneIsFoundAndNamed) {
  const std::string scores = FileBytes(played_ / "SCORES");
  ASSERT_EQ(scores.size(), static_cast<std::size_t>(2 * games_ * ScoreRecord::RecordLength));
  const struct {
    const char* field;
    int at;
  } fields[] = {{"team", 0},         {"opponent", 1},      {"home team", 2},     {"points", 3},
                {"opponent points", 4}, {"side", 5},      {"temperature", 6},   {"wind", 8},
                {"precipitation", 14}, {"wins after", 29}, {"losses after", 30}, {"ties after", 31},
                {"import mark", 32},  {"box number", 33}, {"format mark", 35},  {"week", 36},
                {"internet mark", 37}, {"padding", 38},   {"padding", 39}};
  int runs = 0;
  for (int line = 1; line <= 2; ++line)
    for (const auto& f : fields)
      for (int by : {1, -1}) {
        SCOPED_TRACE(std::string(f.field) + " (byte " + std::to_string(f.at) + ") of line " + std::to_string(line) +
                     " by " + std::to_string(by));
        const fs::path folder = Copy("changed-" + std::to_string(runs++));
        std::string bytes = scores;
        const std::size_t at = static_cast<std::size_t>((line - 1) * ScoreRecord::RecordLength + f.at);
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) + by);
        PutBytes(folder / "SCORES", bytes);
        const CheckRun run = Check(folder);
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("SCORES game 1 line " + std::to_string(line) + " " + f.field), std::string::npos)
            << run.out;
        fs::remove_all(folder);
      }
  const CheckRun whole = Check(Copy("whole"));
  EXPECT_EQ(whole.status, 0) << whole.out;
}

// The schedule's row of the first game names its box, its week, its score, its teams and their
// records after it as SCORES does: each changed by one is found and named.
TEST_F(LeagueCheckTool, EachFieldOfAResultsScheduleRowChangedByOneIsFoundAndNamed) {
  const std::string sked = FileBytes(played_ / "SKED");
  constexpr std::size_t Row = ScheduleGame::RecordLength;
  // The played row whose box is game 1's.
  std::size_t row = 0;
  for (std::size_t k = 1; k * Row <= sked.size() && row == 0; ++k) {
    const std::size_t at = (k - 1) * Row;
    const int box = static_cast<unsigned char>(sked[at + 213]) | (static_cast<unsigned char>(sked[at + 214]) << 8);
    if (sked[at] == 'P' && box == 1) row = k;
  }
  ASSERT_GT(row, 0u) << "no played row of SKED names box 1";
  const struct {
    const char* what;
    int at;
  } fields[] = {{"box number", 213}, {"week", 1},        {"final score", 6},     {"visitor", 2},
                {"home team", 4},   {"visitor wins", 218}, {"home team losses", 221}, {"visitor ties", 222}};
  int runs = 0;
  for (const auto& f : fields)
    for (int by : {1, -1}) {
      SCOPED_TRACE(std::string(f.what) + " by " + std::to_string(by));
      const fs::path folder = Copy("sked-" + std::to_string(runs++));
      std::string bytes = sked;
      const std::size_t at = (row - 1) * Row + static_cast<std::size_t>(f.at);
      bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) + by);
      PutBytes(folder / "SKED", bytes);
      const CheckRun run = Check(folder);
      EXPECT_EQ(run.status, 1) << run.out << run.err;
      const std::string named = std::string(f.what) == "week" ? "SCORES game 1 line 1 week" : "SKED game " + std::to_string(row) + " " + f.what;
      EXPECT_NE(run.out.find(named), std::string::npos) << run.out;
      fs::remove_all(folder);
    }
}

// A team single-game entry of the record book at the most one posted game can hold, and one
// either side: a real game's figures (604 kick return yards, 26 punts, for the team and for its
// opponents) pass, a figure no posting writes is named with the category and the bound.
TEST_F(LeagueCheckTool, ARecordBookEntryIsHeldAgainstWhatOnePostedGameCanHold) {
  const std::string book = FileBytes(played_ / RecordBookFileName);
  ASSERT_GE(book.size(), static_cast<std::size_t>(RecordBookRecordNumber(285, RecordRanks)) * RecordBookEntry::RecordLength);
  struct Case {
    int category, value, limit;  // limit 0: none below the entry's 16 bits
  };
  const Case cases[] = {
      {220, 604, 0},    {267, 604, 0},   {220, 32767, 0},  {212, 1200, 0},  {224, 26, 255},  {271, 26, 255},
      {224, 254, 255},  {224, 255, 255}, {224, 256, 255},  {203, 254, 255}, {203, 255, 255}, {250, 256, 255},
      {236, 41, 42},    {236, 42, 42},   {283, 43, 42},    {234, 43, 42},   {231, 84, 85},   {231, 85, 85},
      {278, 86, 85},    {238, 256, 255}, {220, -1, 0},     {224, -1, 255},
  };
  int runs = 0;
  for (const Case& c : cases) {
    const std::string what = "category " + std::to_string(c.category) + " holding " + std::to_string(c.value);
    SCOPED_TRACE(what);
    const fs::path folder = Copy("book-" + std::to_string(runs++));
    std::string bytes = book;
    const std::size_t at = static_cast<std::size_t>(RecordBookRecordNumber(c.category, 1) - 1) * RecordBookEntry::RecordLength;
    bytes[at] = static_cast<char>(c.value & 0xFF);
    bytes[at + 1] = static_cast<char>((c.value >> 8) & 0xFF);
    PutBytes(folder / RecordBookFileName, bytes);
    const CheckRun run = Check(folder);
    const std::string named = "RECORDS category " + std::to_string(c.category) + " entry 1 holds " + std::to_string(c.value);
    const bool impossible = c.value < 0 || (c.limit > 0 && c.value > c.limit);
    if (!impossible) {
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      EXPECT_EQ(run.out.find(named), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.status, 1) << run.out << run.err;
      EXPECT_NE(run.out.find(named), std::string::npos) << run.out;
      if (c.value > 0)
        EXPECT_NE(run.out.find("more than one game can hold (" + std::to_string(c.limit) + ")"), std::string::npos) << run.out;
    }
    fs::remove_all(folder);
  }
}

// The first game's result posted a second time, with its box score: two results for one
// scheduled game.
TEST_F(LeagueCheckTool, AScheduledGamePostedTwiceIsFound) {
  const fs::path folder = Copy("twice");
  const std::string scores = FileBytes(folder / "SCORES");
  PutBytes(folder / "SCORES", scores + scores.substr(0, 2 * ScoreRecord::RecordLength));
  test::CopyTree(folder / BoxFileName(1, "L"), folder / BoxFileName(games_ + 1, "L"));
  const CheckRun run = Check(folder);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("SCORES games 1 and " + std::to_string(games_ + 1) + " are both results of scheduled game "),
            std::string::npos)
      << run.out;
}

// A game's second line lost from the end of SCORES leaves a result with no other side.
TEST_F(LeagueCheckTool, AResultWithoutItsOtherLineIsFound) {
  const fs::path folder = Copy("odd");
  fs::resize_file(folder / "SCORES", fs::file_size(folder / "SCORES") - ScoreRecord::RecordLength);
  const CheckRun run = Check(folder);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("SCORES holds " + std::to_string(2 * games_ - 1) + " lines, not two for each game"),
            std::string::npos)
      << run.out;
}

// A hand-made league where team 1's first player is also on team 2's roster, at its first
// opening, as a trade saved only half would leave him: the tool names him and both places.
TEST_F(LeagueCheckTool, APlayerOnTwoRostersIsFound) {
  const fs::path folder = Copy("two-rosters");
  const std::string from = FileBytes(folder / RosterFileName(1));
  std::string to = FileBytes(folder / RosterFileName(2));
  const auto record = [](int p, PlayerRecordKind kind) {
    return static_cast<std::size_t>(RosterRecordNumber(RosterFormat2004, p, kind) - 1) * PlayerRecordLength;
  };
  constexpr std::size_t TeamByte = 2;  // the team number in the identity record
  int p = 0, opening = 0;
  for (int k = 1; k <= RosterSize && p == 0; ++k)
    if (static_cast<unsigned char>(from[record(k, PlayerRecordKind::Identity) + TeamByte]) == 1) p = k;
  for (int k = 1; k <= RosterSize && opening == 0; ++k) {
    const auto owner = static_cast<unsigned char>(to[record(k, PlayerRecordKind::Identity) + TeamByte]);
    if (owner != 2 && owner != 255 && k != p) opening = k;
  }
  ASSERT_GT(p, 0);
  ASSERT_GT(opening, 0);
  for (const PlayerRecordKind kind : {PlayerRecordKind::Identity, PlayerRecordKind::RealStats})
    to.replace(record(opening, kind), PlayerRecordLength, from.substr(record(p, kind), PlayerRecordLength));
  to[record(opening, PlayerRecordKind::Identity) + TeamByte] = 2;
  PutBytes(folder / RosterFileName(2), to);
  const CheckRun run = Check(folder);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("is on two rosters: FB3.1 place " + std::to_string(p) + " and FB3.2 place " +
                         std::to_string(opening)),
            std::string::npos)
      << run.out;
  EXPECT_EQ(Check(Copy("whole")).status, 0);
}

}  // namespace
}  // namespace gv
