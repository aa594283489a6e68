// The scores ticker: the "TICKER" record, writing snapshots and offering them to other games.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/ScoresTicker.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/DataTree.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

TEST(TickerRecord, FieldsSitAtTheirOffsetsAndRoundTrip) {
  TickerGameSnapshot r;
  r.Week = 3;
  r.Moment = 1;
  r.Quarter = 3;
  r.Clock = "10:12";
  r.ScoreText = "Boston 21 Dallas 14";
  r.LastScore = "BOS Doe 5 run";
  r.HomeTeam = 6;
  r.VisitorTeam = 5;
  r.ShownMoment = 1;
  // The two bytes differ so that the checks at 131 and 132 show the order: low byte 0x02 first,
  // then 0x01.
  r.ScheduleRow = 0x0102;
  r.Points[1] = 21;
  r.Points[2] = 14;
  r.Wins[1] = 3;
  r.Losses[1] = 2;
  r.Ties[2] = 1;
  const std::vector<uint8_t> bytes = EncodeRecord(r);
  ASSERT_EQ(bytes.size(), 200u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[2], 3);
  EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 8), "10:12");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 27), "Boston 21 Dallas 14");
  // Text shorter than its field is padded with blanks. The 19 characters of the score end at byte
  // 26, and the field runs on to byte 47, just before LastScore.
  EXPECT_EQ(bytes[27], ' ');
  EXPECT_EQ(bytes[48], 'B');
  EXPECT_EQ(bytes[128], 6);
  EXPECT_EQ(bytes[129], 5);
  EXPECT_EQ(bytes[130], 1);
  EXPECT_EQ(bytes[131], 0x02);
  EXPECT_EQ(bytes[132], 0x01);
  EXPECT_EQ(bytes[133], 21);
  // Arrays are stored from index 1, one byte per team: Points[1] at 133, Points[2] at 134, then
  // wins, losses and ties in pairs. Index 0 takes no space.
  EXPECT_EQ(bytes[134], 14);
  EXPECT_EQ(bytes[135], 3);
  EXPECT_EQ(bytes[137], 2);
  EXPECT_EQ(bytes[140], 1);
  for (std::size_t i = 141; i < 200; ++i) EXPECT_EQ(bytes[i], 0) << i;
  TickerGameSnapshot back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back.Clock, "10:12");
  EXPECT_EQ(back.ScoreText, "Boston 21 Dallas 14");
  EXPECT_EQ(back.ScheduleRow, 0x0102);
  EXPECT_EQ(back.Ties[2], 1);
}

// Each line is 22 characters wide with the points in the last two, so 104 shows as "04". A record
// of 0-0 is left out, and ties appear only when there are some. Trailing blanks in the name are
// dropped before the record is joined on, and a long name is cut, which also pushes its record
// off.
TEST(TickerTeamLine, NameRecordAndPointsInTheirColumns) {
  struct Case {
    const char* name;
    int wins, losses, ties, points;
    std::string expected;
  } cases[] = {
      {"Boston", 3, 2, 0, 21, " Boston(3-2)        21"},
      {"Boston", 3, 2, 1, 7, " Boston(3-2-1)       7"},
      {"Boston", 0, 0, 0, 0, " Boston              0"},
      {"Boston            ", 3, 2, 0, 104, " Boston(3-2)        04"},
      {"Philadelphia Eagles", 10, 2, 0, 30, " Philadelphia Eagle 30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TickerTeamLine(c.name, c.wins, c.losses, c.ties, c.points), c.expected) << c.name;
}

fs::path LeagueDir() { return test::DriveC() / "League"; }

// Week 3 of a league: games in schedule rows 1 (teams 1 v 2) and 2 (teams 5 at 6).
void League3() {
  // The reset has to come first, or it would wipe the settings made below.
  ResetProgramState();
  fs::create_directories(LeagueDir());
  // The program sees a "C:" path, while the tests look at the same folder through test::DriveC().
  Folders.LeagueFolder = "C:\\League\\";
  Session.GameType = "L";
  Schedule.ScheduleGames[1].Week = 3;
  Schedule.ScheduleGames[2].Week = 3;
  LeagueTables.TeamNameList[5] = "Boston";
  LeagueTables.TeamNameList[6] = "Dallas";
  // Only Boston gets a record, so its line later reads "Boston(3-2)" while Dallas appears without
  // brackets.
  League.LeagueTeams[5].Wins = 3;
  League.LeagueTeams[5].Losses = 2;
  Game.ScheduledGame = "Y";
}

// Game 2 (Boston 21 at Dallas 14) leaves its snapshot at 10:12 of the third quarter.
void SnapshotOfGame2() {
  Game.SelectedScheduleGame = 2;
  League.SlotTeamNumber[1] = 5;
  League.SlotTeamNumber[2] = 6;
  League.SlotTeam[1].LocationName = "Boston";
  League.SlotTeam[2].LocationName = "Dallas";
  Game.TeamScore[1] = 21;
  Game.TeamScore[2] = 14;
  Game.GameQuarter = 3;
  // 612 seconds is 10 * 60 + 12, the "10:12" expected in the snapshot and on the ticker.
  Game.QuarterSecondsLeft = 612;
  ScriptedDiceScope dice;
  dice->ExpectRoll(45, 1).ExpectRoll(45, 1);
  WriteTickerSnapshot();
}

// This game (row 1, teams 1 and 2) in the third quarter.
void ThisGameAt(int secondsLeft) {
  Game.SelectedScheduleGame = 1;
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.GameQuarter = 3;
  Game.QuarterSecondsLeft = secondsLeft;
  // Clears what an earlier call left behind, so a caption found afterwards was written by the call
  // under test.
  Ticker.TickerLastClock = 0;
  Ticker.TickerLabels[1].Caption.clear();
  Ticker.TickerLabels[2].Caption.clear();
}

TEST(ScoresTicker, ASnapshotIsOfferedWhileThisGameIsInTheSameMoment) {
  League3();
  SnapshotOfGame2();
  EXPECT_EQ(fs::file_size(LeagueDir() / "TICKER"), 200u);

  // 600 and 999 are the two ends of the moment and both count as inside; 599 and 1000 below are
  // the first values outside.
  for (int secondsLeft : {600, 999}) {
    ThisGameAt(secondsLeft);
    {
      ScriptedPresentationDiceScope shown;
      // The ticker draws from the presentation dice, which are scripted separately from the game
      // dice used to write the snapshot.
      shown->ExpectRoll(16, 9).ExpectRoll(2, 1);
      ShowScoresTicker();
    }
    EXPECT_EQ(Ticker.TickerLabels[1].Caption, " Boston(3-2)        21") << secondsLeft;
    EXPECT_EQ(Ticker.TickerLabels[2].Caption, " Dallas             14") << secondsLeft;
    EXPECT_EQ(Ticker.TickerTimeText, "3rd 10:12");
    EXPECT_EQ(Ticker.ScoreLabel, "Boston 21 Dallas 14");
  }
  for (int secondsLeft : {599, 1000}) {
    ThisGameAt(secondsLeft);
    Ticker.TickerMoment = 0;
    ScriptedPresentationDiceScope shown;  // another moment: nothing is drawn or shown
    ShowScoresTicker();
    EXPECT_EQ(Ticker.TickerLabels[1].Caption, "") << secondsLeft;
  }
}

TEST(ScoresTicker, NeverShowsAGameOfEitherTeamNorASnapshotAt1500) {
  League3();
  SnapshotOfGame2();
  {
    ThisGameAt(700);
    // The stored game is 5 at 6, so one shared team is enough to keep it off the ticker.
    League.SlotTeamNumber[2] = 6;  // Dallas plays here too
    ScriptedPresentationDiceScope shown;
    ShowScoresTicker();
    EXPECT_EQ(Ticker.TickerLabels[1].Caption, "");
  }
  {
    // The inner block closes the file before the ticker reads it. Game 2 sits in record 1, so the
    // record number is not the schedule row.
    RecordFile f("C:\\League\\TICKER", TickerGameSnapshot::RecordLength);
    TickerGameSnapshot r;
    f.ReadRecord(1, r);
    EXPECT_EQ(r.Clock, "10:12");
    // Only the clock changes, and ThisGameAt puts teams 1 and 2 back, so the empty caption can
    // only come from "15:00".
    r.Clock = "15:00";
    f.WriteRecord(1, r);
  }
  ThisGameAt(700);
  ScriptedPresentationDiceScope shown;
  ShowScoresTicker();
  EXPECT_EQ(Ticker.TickerLabels[1].Caption, "");
}

TEST(ScoresTicker, AnExhibitionOrAGameOffTheScheduleHidesTheLabels) {
  League3();
  Session.GameType = "E";
  ThisGameAt(700);
  ShowScoresTicker();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Ticker.TickerLabels[i].Visible);
}

TEST(TickerSnapshot, OutsideTheThreeMomentsOrOffTheScheduleNothingIsWritten) {
  League3();
  Game.SelectedScheduleGame = 2;
  Game.QuarterSecondsLeft = 500;
  {
    ScriptedDiceScope dice;
    // Both rolls are made and yet no file appears, so the moment is tested with the dice already
    // drawn.
    dice->ExpectRoll(45, 45).ExpectRoll(45, 45);
    WriteTickerSnapshot();
  }
  EXPECT_FALSE(fs::exists(LeagueDir() / "TICKER"));
  Game.ScheduledGame = "N";
  Game.QuarterSecondsLeft = 10;
  // The empty script expects no rolls: a game off the schedule is turned away before the dice are
  // used.
  ScriptedDiceScope dice;
  WriteTickerSnapshot();
  EXPECT_FALSE(fs::exists(LeagueDir() / "TICKER"));
}

}  // namespace
}  // namespace gv
