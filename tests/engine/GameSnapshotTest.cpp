// Saved-game snapshots: their file names, when they are taken, the ".HA2" film file and the
// per-player game states of the ".HAL" file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>
#include <fstream>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "engine/PlayLog.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Journal.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path LeagueDir() { return test::DriveC() / "League"; }

// A shown game between Avalon (visitor) and Brixton (home, 2-1-1), a human coach on side 1.
void ShownGame() {
  ResetProgramState();
  fs::create_directories(LeagueDir());
  Folders.LeagueFolder = "C:\\League\\";
  LeagueRules.QuarterMinutes = 15;
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s + 2);
    League.TeamCityNames[s + 2] = s == 1 ? "Avalon" : "Brixton";
    League.SlotTeam[s].Abbreviation = s == 1 ? "AVA" : "BRI";
  }
  // The home team's record gives the week in the file names: 2 + 1 + 1 = 4 games played, so this
  // is week 5.
  League.SlotTeam[2].Wins = 2;
  League.SlotTeam[2].Losses = 1;
  League.SlotTeam[2].Ties = 1;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  Game.InstantGame = "N";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 900;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 75;
}

std::vector<std::string> SnapshotFiles() {
  std::vector<std::string> names;
  // The folder may be gone, since some tests remove it, and iterating over a missing directory
  // would throw.
  if (!fs::exists(LeagueDir())) return names;
  // The box writer also leaves the printed box in the league's report file.
  for (const auto& e : fs::directory_iterator(LeagueDir()))
    if (e.path().filename() != "TEMPGRV.TXT") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<uint8_t> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The time mark is the quarter, a dash and the clock with two digits for the seconds: 425 seconds
// is 7:05 and gives 2-705, while 5 seconds in quarter 1 gives 1-005. Labels match without regard
// to case, as "previous" and "turnover" show, and an empty label gives "Current".
TEST(SnapshotNames, LabelsAndTimeMarks) {
  ShownGame();
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 425;
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  EXPECT_EQ(SnapshotBaseName("previous"), "Week 5 Avalon at Brixton Previous Play");
  EXPECT_EQ(SnapshotBaseName("QUARTER"), "Week 5 Avalon at Brixton 2-705");
  EXPECT_EQ(SnapshotBaseName("DETAIL"), "Week 5 Avalon at Brixton 2-705 AVA  3rd and 4");
  EXPECT_EQ(SnapshotBaseName(""), "Week 5 Avalon at Brixton Current");
  Game.PassResult = "I";
  EXPECT_EQ(SnapshotBaseName("TURNOVER"), "Week 5 Avalon at Brixton 2-705 AVA  3rd and 4 Interception");
  Game.PassResult.clear();
  Game.FumbleResult = "Y";
  EXPECT_EQ(SnapshotBaseName("turnover"), "Week 5 Avalon at Brixton 2-705 AVA  3rd and 4 Fumble");
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 5;
  EXPECT_EQ(SnapshotBaseName("QUARTER"), "Week 5 Avalon at Brixton 1-005");
}

TEST(SnapshotNames, ScheduledGameWeekAndPlainTeamNames) {
  ShownGame();
  ScheduleGame game;
  game.Week = 12;
  Schedule.ScheduleGames[1] = game;
  Schedule.ScheduleGames[2] = game;
  // The two entries differ only in the week, so 13 in the name proves that the selected game was
  // read, not the first entry and not the week 5 that the home record would give.
  Schedule.ScheduleGames[2].Week = 13;
  Schedule.ScheduleGameCount = 2;
  Game.ScheduledGame = "Y";
  Game.SelectedScheduleGame = 2;
  // The separators, the colon and the control character are dropped and the run of dots shrinks to
  // one, which leaves ".UpThere". A city name must not act as a path in the file name.
  League.TeamCityNames[3] = "..\\..\\Up/There:\x01";
  EXPECT_EQ(SnapshotBaseName(""), "Week 13 .UpThere at Brixton Current");
}

TEST(Snapshots, FirstSnapOfTheThirdQuarter) {
  ShownGame();
  // A full clock in quarter 3 brings a quarter mark, 3-1500 for 15:00, next to the previous-play
  // snapshot. Each snapshot is a pair of files.
  Game.GameQuarter = 3;
  Game.QuarterSecondsLeft = 900;
  AutoSaveGameSnapshots();
  const std::vector<std::string> expected = {
      "Week 5 Avalon at Brixton 3-1500.HA2", "Week 5 Avalon at Brixton 3-1500.HAL",
      "Week 5 Avalon at Brixton Previous Play.HA2", "Week 5 Avalon at Brixton Previous Play.HAL"};
  EXPECT_EQ(SnapshotFiles(), expected);
  EXPECT_EQ(Game.SavedGameLabel, "");
}

TEST(Snapshots, LateCloseGameGetsADetailSnapshot) {
  struct Case { int home, visitor; bool detail; };
  // Side 1 is the visitor and has the ball. A home lead of 16 and a tie still get the detail
  // snapshot, a visitor lead of 17 does not. The detail adds one pair, which makes 4 files instead
  // of 2.
  for (const Case& c : {Case{16, 0, true}, Case{0, 17, false}, Case{20, 20, true}}) {
    ShownGame();
    Game.GameQuarter = 4;
    Game.QuarterSecondsLeft = 25;
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.TeamScore[2] = c.home;
    Game.TeamScore[1] = c.visitor;
    AutoSaveGameSnapshots();
    EXPECT_EQ(fs::exists(LeagueDir() / "Week 5 Avalon at Brixton 4-025 AVA  2nd and 7.HAL"), c.detail)
        << c.home << "-" << c.visitor;
    EXPECT_EQ(SnapshotFiles().size(), c.detail ? 4u : 2u);
    fs::remove_all(LeagueDir());
  }
}

TEST(Snapshots, SecondQuarterDetailAndNoQuarterMarkWhenTheClockHasRun) {
  ShownGame();
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 30;
  AutoSaveGameSnapshots();
  EXPECT_TRUE(fs::exists(LeagueDir() / "Week 5 Avalon at Brixton 2-030 AVA  1st and 10.HA2"));
  // The four files are the detail and the previous-play pairs; a quarter mark would have made six.
  EXPECT_EQ(SnapshotFiles().size(), 4u);
}

TEST(Snapshots, FilmFileIsRewrittenWhole) {
  ShownGame();
  const fs::path film = LeagueDir() / "Week 5 Avalon at Brixton Current.HA2";
  // The older file is longer than the new film, 20000 bytes against 12 x 900 = 10800, so writing
  // over it without cutting it off would show in the size.
  std::ofstream(film, std::ios::binary) << std::string(20000, 'x');
  for (int play = 1; play <= 12; ++play) {
    Game.QuarterSecondsLeft = 900 - play;
    AddPlayLogEntry();
  }
  SaveGameSnapshot();
  const std::vector<uint8_t> bytes = Bytes(film);
  ASSERT_EQ(bytes.size(), 10800u);
  FilmPlayRecord last;
  // Records are 900 bytes each from offset 0, so the twelfth starts at 11 x 900 and carries the
  // clock of play 12, 900 - 12 = 888.
  DecodeRecord(bytes.data() + 11 * 900, last);
  EXPECT_EQ(last.QuarterSecondsLeft, 888);
  // Nothing of the older file is left: the bytes past the film's lines are zero.
  EXPECT_EQ(bytes[899], 0);
  EXPECT_EQ(bytes[10799], 0);
}

TEST(Snapshots, PlayerStatesFollowTheBoxFile) {
  ShownGame();
  std::string seenFile, seenFlag;
  // Stands in for the box writer and notes what holds at the moment of the call: the full file
  // name is already set, and the flag is Y, to be N again once the save returns.
  Engine.WriteBoxScoreFile = [&] {
    seenFile = Game.GameFileName;
    seenFlag = Session.SavingGameSnapshot;
    return true;
  };
  League.SlotPlayerTraits[2][37].PlaysOnOffense[1] = 44;
  League.SlotPlayerTraits[2][37].PlaysOnDefense[1] = 3;
  Game.QuarterSnaps[2][37] = 9;
  Game.ConsecutiveSnaps[2][37] = 300;
  Game.BenchPlays[2][37] = -2;
  Game.ExtraRecoveryFlag[2][37] = 1;
  Game.ConsecutiveCarries[2][37] = 4;
  Game.OverworkCount[2][37] = 6;
  League.FatigueMeter[2][37] = 87.5;
  League.FatigueMeterStart[2][37] = 100;
  SaveGameSnapshot();
  EXPECT_EQ(seenFile, "C:\\League\\Week 5 Avalon at Brixton Current.HAL");
  EXPECT_EQ(seenFlag, "Y");
  EXPECT_EQ(Session.SavingGameSnapshot, "N");

  const std::vector<uint8_t> hal = Bytes(LeagueDir() / "Week 5 Avalon at Brixton Current.HAL");
  ASSERT_EQ(hal.size(), 510000u);
  // Records are 50 bytes, 100 to a side, from byte 500,000. Player 37 of side 2 is record 100 + 36
  // = 136 counted from 0, and 500,000 + 136 x 50 = 506,800. Both sides together take 10,000 bytes,
  // hence the size of 510,000.
  const uint8_t* r = hal.data() + 506800;
  EXPECT_EQ(r[0], 99);
  EXPECT_EQ(r[1], 44);
  EXPECT_EQ(r[2], 3);
  EXPECT_EQ(r[3], 9);
  // Two-byte values are stored low byte first; the -2 below becomes FE FF, so its sign survives.
  EXPECT_EQ(r[4] | (r[5] << 8), 300);
  EXPECT_EQ(r[6], 0xFE);
  EXPECT_EQ(r[7], 0xFF);
  EXPECT_EQ(r[8], 1);
  EXPECT_EQ(r[9], 4);
  EXPECT_EQ(r[10], 6);
  // The two fatigue meters take up bytes 11 to 26, and the rest of the 50-byte record is zero.
  for (int i = 27; i <= 49; ++i) EXPECT_EQ(r[i], 0) << i;
  SavedPlayerGameState back;
  DecodeRecord(r, back);
  EXPECT_EQ(back.FatigueMeter, 87.5);
  EXPECT_EQ(back.FatigueMeterStart, 100);
  EXPECT_EQ(back.BenchPlays, -2);
  // Side 1's first player opens the block at byte 500,000.
  EXPECT_EQ(hal[500000], 99);
  EXPECT_EQ(hal[499999], 0);
}

TEST(Snapshots, PlayerStateRecordRoundTrip) {
  SavedPlayerGameState r;
  r.Marker = 99;
  r.OffensivePlays = 1;
  r.DefensivePlays = 2;
  r.QuarterSnaps = 3;
  r.ConsecutiveSnaps = 1234;
  r.BenchPlays = 5678;
  r.ExtraRecoveryFlag = 7;
  r.ConsecutiveCarries = 8;
  r.OverworkCount = 9;
  r.FatigueMeter = 12.25;
  r.FatigueMeterStart = 99.5;
  const std::vector<uint8_t> bytes = EncodeRecord(r);
  ASSERT_EQ(bytes.size(), 50u);
  SavedPlayerGameState back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back.ConsecutiveSnaps, 1234);
  EXPECT_EQ(back.BenchPlays, 5678);
  EXPECT_EQ(back.FatigueMeter, 12.25);
  EXPECT_EQ(back.FatigueMeterStart, 99.5);
  EXPECT_EQ(back.OverworkCount, 9);
}

TEST(Snapshots, NothingIsWrittenWhereNoSnapshotIsTaken) {
  struct Case {
    const char* name;
    void (*setup)();
  };
  const Case cases[] = {
      {"instant game", [] { Game.InstantGame = "Y"; }},
      {"two computer coaches", [] { Session.CoachType[1] = "C"; }},
      {"after the game", [] { Game.GameOver = "Y"; }},
      {"cross-folder exhibition", [] { Game.CrossFolderExhibition = "Y"; }},
      {"internet client", [] { Game.InternetClientActive = "Y"; }},
      {"no league folder", [] { Folders.LeagueFolder.clear(); }},
  };
  for (const Case& c : cases) {
    ShownGame();
    bool boxWritten = false;
    Engine.WriteBoxScoreFile = [&] {
      boxWritten = true;
      return true;
    };
    // The setup runs after ShownGame, which would otherwise set its fields back. The clock is then
    // put at the start of quarter 2, where an ordinary shown game gets a quarter mark, so an empty
    // folder is due to the setup alone.
    c.setup();
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 900;
    AutoSaveGameSnapshots();
    Game.SavedGameLabel = "TURNOVER";
    SaveGameSnapshot();
    EXPECT_TRUE(SnapshotFiles().empty()) << c.name;
    EXPECT_FALSE(boxWritten) << c.name;
    // A label must not outlive a skipped save, or the next snapshot could be taken under it.
    EXPECT_EQ(Game.SavedGameLabel, "") << c.name;
    fs::remove_all(LeagueDir());
  }
}

}  // namespace
TEST(Snapshots, TheSnapshotHoldsTheBoxFileAndStopsWhenTheBoxCannotBeWritten) {
  ShownGame();
  Game.SavedGameLabel = "TURNOVER";
  SaveGameSnapshot();
  const auto names = SnapshotFiles();
  ASSERT_EQ(names.size(), 2u);
  const std::vector<uint8_t> hal = Bytes(LeagueDir() / names[1]);
  ASSERT_EQ(hal.size(), 510000u);
  EXPECT_EQ(hal[140000], 99);  // the box file's format mark
  fs::remove_all(LeagueDir());

  ShownGame();
  Engine.WriteBoxScoreFile = [] { return false; };
  Game.SavedGameLabel = "TURNOVER";
  SaveGameSnapshot();
  // The film file must not stand without its ".HAL" partner, so a failed box leaves neither of
  // them.
  EXPECT_TRUE(SnapshotFiles().empty());
  EXPECT_EQ(Session.SavingGameSnapshot, "N");
}


TEST(Snapshots, EachSnapshotTakesTheInjuryLinesSinceTheLastOnceAndOneThatFailsKeepsThem) {
  ShownGame();
  const fs::path history = LeagueDir() / "FBInjuryHistory.txt";
  auto historyText = [&] {
    std::ifstream in(history, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  AppendInjuryHistoryLine("Game 4  Q1 12:00 first");
  AppendInjuryHistoryLine("Game 4  Q1 11:30 second");
  Game.SavedGameLabel = "TURNOVER";
  SaveGameSnapshot();
  const std::string two = "\"Game 4  Q1 12:00 first\"\r\n\"Game 4  Q1 11:30 second\"\r\n";
  EXPECT_EQ(historyText(), two);
  EXPECT_EQ(PendingInjuryHistory(), "");

  // The game goes on: a snapshot whose box cannot be written leaves the history as it was,
  // and the next one writes the waiting line once.
  AppendInjuryHistoryLine("Game 4  Q2  9:00 third");
  const auto realBox = Engine.WriteBoxScoreFile;
  Engine.WriteBoxScoreFile = [] { return false; };
  Game.SavedGameLabel = "TURNOVER";
  SaveGameSnapshot();
  EXPECT_EQ(historyText(), two);
  EXPECT_EQ(PendingInjuryHistory(), "\"Game 4  Q2  9:00 third\"\r\n");
  Engine.WriteBoxScoreFile = realBox;
  SaveGameSnapshot();
  // This second save finds no line waiting and shows that the third line is not written twice.
  SaveGameSnapshot();
  EXPECT_EQ(historyText(), two + "\"Game 4  Q2  9:00 third\"\r\n");
  EXPECT_FALSE(fs::exists(LeagueDir() / JournalFileName));
}


namespace {

// _exit runs no exit handlers and flushes no streams, so buffered data is lost as in a killed
// process. Status 0 tells this end from the 3 of a finished save.
[[noreturn]] void EndSnapshotProcessNow() { ::_exit(0); }

std::map<std::string, std::vector<uint8_t>> SnapshotFolderBytes() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::directory_iterator(LeagueDir())) files[e.path().filename().string()] = Bytes(e.path());
  return files;
}

// Saves the previous-play snapshot in a child process killed at low-level write `killAt`
// (none at 0). True when the save ran to its end.
bool SavePreviousPlayInChild(int64_t killAt) {
  // The child works on a copy of the parent's memory, so the parent's label, film and player
  // states stay as they were and the same play can be saved again for the next kill point. The
  // files on disk are shared, so the caller has to put them back.
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndSnapshotProcessNow);
    Game.SavedGameLabel = "PREVIOUS";
    SaveGameSnapshot();
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

}  // namespace

TEST(Snapshots, ASnapshotKilledAtAnyWriteLeavesThePreviousPairWhole) {
  ShownGame();
  for (int play = 1; play <= 5; ++play) {
    Game.QuarterSecondsLeft = 900 - play;
    AddPlayLogEntry();
  }
  Game.SavedGameLabel = "PREVIOUS";
  SaveGameSnapshot();
  const auto before = SnapshotFolderBytes();
  const fs::path kept = test::DriveC() / "league-with-previous-snapshot";
  test::CopyTree(LeagueDir(), kept);

  // The next play: more film, another clock, other player states.
  for (int play = 6; play <= 9; ++play) {
    Game.QuarterSecondsLeft = 900 - play;
    AddPlayLogEntry();
  }
  Game.QuarterSnaps[1][1] = 7;
  ASSERT_TRUE(SavePreviousPlayInChild(0));
  const auto after = SnapshotFolderBytes();
  // Were both states equal, the comparison in the loop could not tell an old pair from a new one.
  ASSERT_NE(before, after);

  int kills = 0;
  // Each round restores the old folder, stops the save one write later, lets RecoverFolder finish
  // or undo it, and compares the whole folder byte for byte. The first save that runs to its end
  // means that k lies past the last write, so every earlier point has been tried; 2000 only bounds
  // the loop.
  for (int64_t k = 1; k <= 2000; ++k) {
    fs::remove_all(LeagueDir());
    test::CopyTree(kept, LeagueDir());
    const bool finished = SavePreviousPlayInChild(k);
    ASSERT_TRUE(RecoverFolder(Folders.LeagueFolder)) << "killed at write " << k;
    const auto now = SnapshotFolderBytes();
    EXPECT_TRUE(now == before || now == after) << "killed at write " << k;
    if (finished) break;
    ++kills;
  }
  EXPECT_GE(kills, 4) << "the pair is written in several writes";
}

}  // namespace gv

namespace gv {
namespace {

int SnapshotNotSavedMessages() {
  int n = 0;
  for (const auto& m : test::Messages().log)
    if (m.text.find("The game's situation could not be saved as \"Week 5 Avalon at Brixton Previous Play\"") !=
        std::string::npos)
      ++n;
  return n;
}

// A snapshot that cannot be saved says so once a game, not at every snap after it (nor after
// one saved in between); the next game's first failure is told again.
TEST(Snapshots, ASnapshotNotSavedIsToldOnceAGame) {
  ShownGame();
  const auto realBox = Engine.WriteBoxScoreFile;
  auto snap = [] {
    Game.SavedGameLabel = "PREVIOUS";
    SaveGameSnapshot();
  };
  test::Messages().log.clear();
  Engine.WriteBoxScoreFile = [] { return false; };
  for (int i = 0; i < 3; ++i) snap();
  EXPECT_EQ(SnapshotNotSavedMessages(), 1);
  Engine.WriteBoxScoreFile = realBox;
  // This save succeeds, yet the failure after it adds no message: a success does not bring the
  // message back within the same game.
  snap();
  EXPECT_EQ(SnapshotFiles().size(), 2u);
  Engine.WriteBoxScoreFile = [] { return false; };
  snap();
  EXPECT_EQ(SnapshotNotSavedMessages(), 1);
  // The next game (the home team's sixth week).
  League.SlotTeam[2].Wins += 1;
  snap();
  snap();
  int told = 0;
  for (const auto& m : test::Messages().log)
    if (m.text.find("The game's situation could not be saved as \"Week 6 Avalon at Brixton Previous Play\"") !=
        std::string::npos)
      ++told;
  EXPECT_EQ(told, 1);
  Engine.WriteBoxScoreFile = realBox;
}

}  // namespace
}  // namespace gv
