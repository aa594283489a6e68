// The season's and the teams' commands that save beside their main work, pressed as the user
// presses them on a disk that fills at each of their writes in turn (a small file system of the
// test's own over the league folder): the league's files hold the whole change or are as they
// were, the user is told once which file could not be written and why, and nothing says the
// command was done after a save that failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/SetupWindowActions.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/WindowOpener.h"
#include "roster/PlayerNames.h"
#include "roster/TeamBoard.h"
#include "roster/TeamColors.h"
#include "roster/TeamEditingState.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "season/PlayoffBrackets.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

using CommandFiles = std::map<std::string, std::string>;

constexpr const char* CommandsNoSpaceLeft = "(no space is left on the disk)";
constexpr const char* ColourSource = "C:\\colours\\";

// A command as the user gives it, with what it asks first and what it says when it is done.
struct SavingCommand {
  const char* name;
  std::function<void()> prepare;  // once, before the disk: what the league holds before the command
  std::function<void()> open;     // before each press: the window the command is pressed in
  std::function<void()> press;
  int questions = 0;           // messages the command shows before anything is written
  const char* done = nullptr;  // its own word when done (none: it says nothing more)
  bool changes = true;         // whether the whole command changes the league's files
  bool stops = true;           // whether a disk full from its first write stops it
  // What the user is told when the command's save left the league whole but not as it was
  // (an earlier step's save had reached the disk); none: never.
  const char* leftOtherwise = nullptr;
  // What the user is told when the league is as it was; none: the files are "as they were" or
  // the schedule or rules "as it was".
  const char* toldAsBefore = nullptr;
  // Whether the command makes saves of its own one after another (each file whole, new or as
  // it was), rather than one save.
  bool savesApart = false;
  // What the league's files must hold after the command, however far it got (empty: they do;
  // else what they do not); none: nothing beyond the files' check.
  std::function<std::string()> holds;
  // Whether the league check applies: the older layout's rosters written here hold the real
  // season's lines where the league's season lines go, so their sums are not the team lines.
  bool checked = true;
};

// The names of the files two listings do not hold alike.
std::string DifferentFiles(const CommandFiles& a, const CommandFiles& b) {
  std::string out;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) {
      out += " " + name;
      if (b.contains(name)) {
        const std::string& other = b.at(name);
        std::size_t at = 0;
        while (at < bytes.size() && at < other.size() && bytes[at] == other[at]) ++at;
        out += " (from byte " + std::to_string(at) + " of " + std::to_string(bytes.size()) + ")";
      }
    }
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) out += " " + name + " (missing)";
  return out;
}

// The league folder's files; the program's own file of the data drive, which these tests find
// there as the current folder, is no part of the league.
CommandFiles LeagueFilesOfCommand() {
  CommandFiles files = test::LeagueFolderFiles();
  files.erase("Tolvenmark-football-Drive");
  return files;
}

void OpenLeagueForCommand() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueRules();
}

// The fixture league's every team from another season's folder: the colour import's source.
void WriteColourSource() {
  const std::string league = Folders.LeagueFolder;
  const fs::path from = *MapPath(league), to = *MapPath(ColourSource);
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  Folders.LeagueFolder = ColourSource;
  LoadLeague();
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    League.SlotTeam[1].Nickname = "Gulls";
    League.TeamMiscRecords[t].HomeTextColor = 4242 + t;
    ASSERT_TRUE(SaveTeam()) << t;
  }
  Folders.LeagueFolder = league;
  LoadLeague();
}

// A playoff game of teams 1 and 2 in the first bracket's first round, not played yet.
void WriteFirstPlayoffGame() {
  LoadPlayoffs();
  Playoffs.CurrentPlayoffIndex = 1;
  PlayoffBracket& b = Playoffs.PlayoffBrackets[1];
  b.VisitingTeams[1] = 2;
  b.HomeTeams[1] = 1;
  b.UpdateStats = 0;
  ASSERT_TRUE(SavePlayoffs());
}

// Every team's roster in the older layout of three records a player (its ratings already on
// the current scale, so the league's opening leaves it), as a league of an older edition holds
// them: the database's gathering saves each team again in the current layout.
void WriteOlderLayoutTeams() {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    const std::string path = LeagueFilePath(RosterFileName(t));
    ASSERT_TRUE(WriteFileBytes(path, ""));
    {
      RecordFile roster(path, PlayerRecordLength);
      for (int p = 1; p <= RosterSize; ++p) {
        roster.Write(3 * p - 2, EncodeRecord(League.SlotPlayerIds[1][p]));
        roster.Write(3 * p - 1, EncodeRecord(League.SlotPlayerStats[RealStatSet][1][p]));
        roster.Write(3 * p, EncodeRecord(League.SlotPlayerRatings[1][p]));
      }
      ASSERT_TRUE(roster.Flush());
    }
  }
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    TeamRecord team;
    teams.ReadRecord(TeamFileRecordNumber(t), team);
    team.FormatWord = 1999;
    teams.WriteRecord(TeamFileRecordNumber(t), team);
    ASSERT_TRUE(teams.Flush());
  }
  LoadLeague();
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    TeamRecord team;
    teams.ReadRecord(TeamFileRecordNumber(1), team);
    ASSERT_EQ(team.FormatWord, 1999);
    ASSERT_EQ(FileLength(LeagueFilePath(RosterFileName(1))), int64_t{3} * RosterSize * PlayerRecordLength);
  }
}

// The set-up window, cancelled as it opens.
void CancelTheSetUp() {
  RegisterWindow("GAMESETUP", {[] { GameSetupCancel(); }, nullptr});
}

const std::vector<SavingCommand>& SavingCommands() {
  static const std::vector<SavingCommand> commands = {
      {.name = "the Legacy-rosters confirmation of Play",
       .prepare =
           [] {
             LeagueRules.LegacySeason = 2;
             LeagueRules.LegacyRostersConfirmed = 0;
             ASSERT_TRUE(SaveLeagueRules());
           },
       .open = [] {},
       .press = [] { RunMenuCommand("AUTOPLAYGAME"); },
       .questions = 1},
      {.name = "the playoff bracket's Play Game, its set-up cancelled",
       .prepare = [] { WriteFirstPlayoffGame(); },
       .open =
           [] {
             LoadPlayoffs();
             Playoffs.CurrentPlayoffIndex = 1;
             PlayoffBracketsLoad();
             Season.PlayoffWindow.UpdateChecked = true;
             CancelTheSetUp();
           },
       .press = [] { PlayoffGameCommand(1); },
       // The brackets' records are written over in place: a full disk never stops it.
       .stops = false},
      {.name = "the playoff bracket's Clear Seedings in a league with no playoff file yet",
       .prepare = [] { ASSERT_FALSE(FileExists(LeagueFilePath(PlayoffsFileName))); },
       .open =
           [] {
             LoadPlayoffs();
             Playoffs.CurrentPlayoffIndex = 1;
             PlayoffBracketsLoad();
           },
       .press = [] { PlayoffClearSeedings(); },
       .questions = 1},
      {.name = "a game box's Play, its set-up cancelled",
       .prepare =
           [] {
             LoadSchedule();
             for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
               Schedule.ScheduleGames[k].VisitorCoach = Schedule.ScheduleGames[k].HomeCoach = "C";
             ASSERT_TRUE(SaveSchedule());
           },
       .open =
           [] {
             LoadAutoplaySked();
             ActivateAutoplaySked();
             CancelTheSetUp();
           },
       .press = [] { RunAutoplayCommand("GamePlayCommand", 0); },
       .changes = false,
       .leftOtherwise = "The game's coaches could not be given back to the computer",
       .toldAsBefore = "as the schedule held them",
       .savesApart = true,
       .holds =
           [] {
             // The game is the computer's and is not left queued for a run.
             LoadSchedule();
             for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
               const ScheduleGame& g = Schedule.ScheduleGames[k];
               if (g.Status != "U") return "game " + std::to_string(k) + " is marked \"" + g.Status + "\"";
             }
             return std::string();
           }},
      {.name = "the year change of all players",
       .prepare = [] {},
       .open = [] {},
       .press = [] { (void)EditYearForAllPlayers("1985"); },
       .questions = 1},
      {.name = "the colour import",
       .prepare = [] { WriteColourSource(); },
       .open = [] { TeamEditing.ImportFolder = ColourSource; },
       .press = [] { (void)TeamColorImportCommand(); },
       .questions = 1},
      {.name = "the database's gathering of teams of an older layout",
       .prepare = [] { WriteOlderLayoutTeams(); },
       .open = [] {},
       .press = [] { RunMainCaption("Database"); },
       .checked = false},
      {.name = "the scheduled-games window's exit",
       .prepare = [] {},
       .open =
           [] {
             LoadAutoplaySked();
             ActivateAutoplaySked();
           },
       .press = [] { RunAutoplayCommand("CancelCommand", 0); },
       .changes = false,
       .savesApart = true},
      {.name = "the rosters board's exit",
       .prepare = [] {},
       .open = [] {},
       .press = [] { BoardExitCommand(); },
       .changes = false},
      {.name = "the rosters board's exit after a division and the league were renamed on it",
       .prepare = [] {},
       .open =
           [] {
             BuildTeamList();
             ChangeDivisionName(1, "Northern Shore");
             ChangeBoardLeagueName("Harbor Football League");
           },
       .press = [] { BoardExitCommand(); },
       .holds =
           [] {
             // The names the board showed as it was left are the ones the league keeps.
             LoadLeagueRules();
             std::string wrong;
             if (LeagueRules.LeagueName != "Harbor Football League") wrong += "the league is " + LeagueRules.LeagueName;
             if (ReadFileBytes(LeagueFilePath(DivisionFileName)).value_or("").find("\"Northern Shore\"") == std::string::npos)
               wrong += " no division is named Northern Shore";
             return wrong;
           }},
  };
  return commands;
}

class SeasonCommandsFullDisk : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetDiskSync(false); }
  void TearDown() override {
    ClearRegisteredWindows();
    SetDiskSync(true);
  }
};

TEST_P(SeasonCommandsFullDisk, ACommandFilledAtAnyWriteLeavesTheWholeChangeOrTheLeagueAsItWasAndSaysWhichFileAndWhy) {
  const SavingCommand& c = SavingCommands()[static_cast<std::size_t>(GetParam())];
  test::WriteFixtureLeague();
  OpenLeagueForCommand();
  ASSERT_NO_FATAL_FAILURE(c.prepare());
  const fs::path pristine = test::DriveC() / "league-before-the-command";
  test::SmallDisk disk;
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const CommandFiles before = LeagueFilesOfCommand();
  const auto openThenPress = [&] {
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    OpenLeagueForCommand();
    c.open();
  };

  // With room: the command's change, and only its own words.
  openThenPress();
  const test::ChildTold whole = test::RunInChildTelling(c.press);
  ASSERT_TRUE(whole.finished) << c.name;
  ASSERT_EQ(whole.messages, c.questions + (c.done != nullptr ? 1 : 0)) << c.name << ":\n" << whole.told;
  const CommandFiles after = LeagueFilesOfCommand();
  if (c.changes) ASSERT_TRUE(after != before) << c.name << ": the command changed nothing\n" << whole.told;
  ASSERT_EQ(after.count(JournalFileName), 0u);
  // The files' own check reads them in a child: what it loads stays out of the next press.
  const auto holdsWhatItMust = [&] { return !c.holds || test::RunInChild([&] { if (!c.holds().empty()) ::_exit(1); }); };
  if (c.holds) ASSERT_TRUE(holdsWhatItMust()) << c.name << ": " << c.holds();

  openThenPress();
  const int64_t writes = test::CountWritesInChild(c.press);
  ASSERT_GE(writes, 1) << c.name;

  int stopped = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = std::string(c.name) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
    openThenPress();
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      c.press();
    });
    ASSERT_TRUE(o.finished) << when;
    const CommandFiles left = LeagueFilesOfCommand();
    if (c.checked) EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
    if (o.messages == c.questions + (c.done != nullptr ? 1 : 0) && o.told.find(CommandsNoSpaceLeft) == std::string::npos) {
      // Told nothing of a failure: the whole change is there.
      EXPECT_TRUE(left == after) << when << ": the league is not what the command makes (" << DifferentFiles(left, after)
                                 << " ), and the user was not told\n"
                                 << o.told;
      if (c.done != nullptr) EXPECT_NE(o.told.find(c.done), std::string::npos) << when << ":\n" << o.told;
      EXPECT_TRUE(holdsWhatItMust()) << when;
      if (::testing::Test::HasFailure()) return;
      continue;
    }
    ++stopped;
    // The questions, then one message: which file, why, and what is left.
    EXPECT_EQ(o.messages, c.questions + 1) << when << ": not one message after the questions\n" << o.told;
    EXPECT_NE(o.told.find(CommandsNoSpaceLeft), std::string::npos) << when << ": not said why\n" << o.told;
    if (c.done != nullptr) EXPECT_EQ(o.told.find(c.done), std::string::npos) << when << ": not done, and told so\n" << o.told;
    if (c.leftOtherwise != nullptr && left != before && left.count(JournalFileName) == 0 &&
        o.told.find(c.leftOtherwise) != std::string::npos)
      continue;  // whole, and the user is told what it holds
    if (c.savesApart && left.count(JournalFileName) == 0) {
      // Each file is whole: as the command writes it, or as it was.
      for (const auto& [name, bytes] : left)
        EXPECT_TRUE((before.contains(name) && before.at(name) == bytes) || (after.contains(name) && after.at(name) == bytes))
            << when << ": " << name << " is neither as it was nor as the command writes it";
      for (const auto& [name, bytes] : before)
        EXPECT_TRUE(left.contains(name) || !after.contains(name)) << when << ": " << name << " is gone";
    }
    if (left == before || (c.savesApart && left.count(JournalFileName) == 0)) {
      const bool toldAsBefore = c.toldAsBefore != nullptr ? o.told.find(c.toldAsBefore) != std::string::npos
                                                          : o.told.find("as they were") != std::string::npos ||
                                                                o.told.find("as it was") != std::string::npos;
      EXPECT_TRUE(toldAsBefore) << when << ": not told the files are as they were\n" << o.told;
    } else {
      // Only a rollback that could not finish on the full disk leaves anything else: its journal
      // stays, the user is told, and the league's next opening with room puts it back.
      ASSERT_EQ(left.count(JournalFileName), 1u) << when << ": the league is half changed (" << DifferentFiles(left, before)
                                           << " ), and no journal is left\n" << o.told;
      EXPECT_NE(o.told.find("next save that finds room"), std::string::npos) << when << ":\n" << o.told;
      ASSERT_TRUE(disk.LeaveFree(16 << 20)) << disk.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_TRUE(LeagueFilesOfCommand() == before) << when << ": the league opened again is not as before";
    }
    if (::testing::Test::HasFailure()) return;
  }
  if (c.stops) EXPECT_GE(stopped, 1) << c.name << ": a command whose disk fills at its first write should stop";
}

INSTANTIATE_TEST_SUITE_P(EachCommand, SeasonCommandsFullDisk,
                         ::testing::Range(0, static_cast<int>(SavingCommands().size())));

}  // namespace
}  // namespace gv
