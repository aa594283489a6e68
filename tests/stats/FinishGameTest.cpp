/*
 * Runs the posting of a finished game on a small league folder and checks the files and the global
 * state it leaves. The fixture sets up two teams, a game that is over and a box hook that notes
 * the names it is called with; tests then change a condition and call FinishGame, or call one step
 * directly, such as the overtime lines, the playoff bracket, the schedule entry or the injury
 * recovery. Where the recovery step runs directly, its dice are scripted slot by slot, so the
 * script must follow the roster order exactly.
 */
#include "stats/FinishGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A game between "Elm Ridge" (team 12, visitor) and "Brixton" (team 30, home) in the league
// folder C:\League\, played from no schedule, with nothing of the league files yet.
class EndOfGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    const char* names[] = {"Elm Ridge", "Brixton"};
    const char* abbreviations[] = {"ELM", "BRX"};
    for (int s : {1, 2}) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s == 1 ? 12 : 30);
      League.SlotTeam[s].LocationName = names[s - 1];
      League.SlotTeam[s].Abbreviation = abbreviations[s - 1];
    }
    Session.GameType = "S";
    Game.GameOver = "Y";
    Game.GameQuarter = 4;
    // Notes the file name in force at each call, so boxNames shows both which box was written and
    // how many times.
    Engine.WriteBoxScoreFile = [this] {
      boxNames += Game.GameFileName + ";";
      return true;
    };
  }
  // Answers every injury-recovery draw of both rosters with "not treated" from slot `from` on.
  static void ScriptNoTreatment(ScriptedDice& dice, int side, int from) {
    // The start slot applies to the first side alone. With side 1 and slot 2 the script covers
    // slots 2 to RosterSize of side 1, then all of side 2. Empty slots use up their two draws as
    // well, so none may be left out.
    for (int s = side; s <= 2; ++s)
      for (int p = (s == side ? from : 1); p <= RosterSize; ++p) dice.ExpectRoll(5, 2).ExpectRoll(5, 1);
  }
  std::string boxNames;
};

TEST_F(EndOfGameTest, AGameAbandonedFromAutoplayPostsNothing) {
  Game.AutoplayExitRequested = 1;
  // Film records are waiting, so the empty folder shows that the film too is skipped, not that
  // there was nothing to write.
  Game.FilmRecordCount = 3;
  FinishGame();
  EXPECT_EQ(Game.GameFinished, "N");
  EXPECT_TRUE(boxNames.empty());
  EXPECT_TRUE(fs::is_empty(test::DriveC() / "League"));
}

TEST_F(EndOfGameTest, TheGameNumberComesFromTheScoresLengthAndNamesTheBox) {
  test::WriteHostFile("League/SCORES", std::string(160, '\x01'));
  // A score record takes 80 bytes: 160 bytes are two games, so the next one is number 3.
  EXPECT_EQ(GameNumberFromScores(), 3);
  EXPECT_EQ(BoxFileName(3, "L"), "BOX3.BOX");
  EXPECT_EQ(BoxFileName(3, "d"), "BOX3.BOX");
  // A scenario game gets an S in the name, which keeps its box apart from the league game with the
  // same number.
  EXPECT_EQ(BoxFileName(3, "S"), "BOXS3.BOX");
  // Part-records round: 40 bytes more is half a game (to 3), 41 rounds up.
  test::WriteHostFile("League/SCORES", std::string(199, '\x01'));
  // 199 bytes are two records and 39 bytes over; the rest is less than half a record and does not
  // count.
  EXPECT_EQ(GameNumberFromScores(), 3);
  test::WriteHostFile("League/SCORES", std::string(200, '\x01'));
  // 200 bytes are two and a half records, counted as three, so the next game is number 4.
  EXPECT_EQ(GameNumberFromScores(), 4);
  fs::remove(test::DriveC() / "League" / "SCORES");
  EXPECT_EQ(GameNumberFromScores(), 1) << "the first game of a new league";
}

TEST_F(EndOfGameTest, AScenarioGameWritesItsFilmFreshAndItsOwnBoxOnce) {
  test::WriteHostFile("League/SCORES", std::string(160, '\x01'));
  test::WriteHostFile("League/01 Elm Ridge at Brixton.flm", std::string(120 * 900, 'z'));
  Game.FilmRecordCount = 100;
  FinishGame();
  EXPECT_EQ(Game.GameFinished, "Y");
  // 100 records of 900 bytes. The old film had 120, so a file that was overwritten without being
  // emptied would still be 108000 bytes long.
  EXPECT_EQ(fs::file_size(test::DriveC() / "League" / "01 Elm Ridge at Brixton.flm"), 90000u);
  EXPECT_EQ(boxNames, "BOXS3.BOX;");
  EXPECT_EQ(test::ReadHostFile("League/SCORES").size(), 160u) << "no score records outside league games";
  FinishGame();
  EXPECT_EQ(boxNames, "BOXS3.BOX;") << "the posting runs once";
}

TEST_F(EndOfGameTest, AnExhibitionGameWritesNoFilmAndNoBox) {
  Session.GameType = "E";
  Game.FilmRecordCount = 5;
  FinishGame();
  // Unlike the abandoned game, this one does count as finished, although it leaves no files
  // either.
  EXPECT_EQ(Game.GameFinished, "Y");
  EXPECT_TRUE(boxNames.empty());
  EXPECT_TRUE(fs::is_empty(test::DriveC() / "League"));
}

TEST_F(EndOfGameTest, ThePostingEmptiesTheGameSlotsAndTheKickingRoles) {
  League.Punter[1] = 7;
  League.KickReturners[2][3] = 9;
  League.HolderPlayer[2] = 4;
  League.SlotPlayerIds[1][5].TeamNumber = 12;
  FinishGame();
  EXPECT_EQ(League.Punter[1], 0);
  EXPECT_EQ(League.KickReturners[2][3], 0);
  EXPECT_EQ(League.HolderPlayer[2], 0);
  EXPECT_EQ(League.SlotPlayerIds[1][5].TeamNumber, 0);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.GameFinishedForAutoplay, 1);
  // Set 3 is the one with the lines of the current game.
  EXPECT_EQ(League.CurrentStatSet, 3);
}

TEST_F(EndOfGameTest, TheSequencersEndOfGameIsThePosting) {
  Game.FilmRecordCount = 1;
  // Called through the sequencer's hook, which no test here sets, so the posting must already be
  // connected to it. With no SCORES file the box gets number 1.
  Sequencer.FinishGame();
  EXPECT_EQ(Game.GameFinished, "Y");
  EXPECT_EQ(boxNames, "BOXS1.BOX;");
}

TEST_F(EndOfGameTest, AnOvertimeTouchdownHeadsTheLastScoringLineWithItsTime) {
  Game.GameQuarter = 5;
  // 185 seconds are 3 minutes and 5 seconds, shown as "3:05" with the seconds in two digits.
  Game.QuarterSecondsLeft = 185;
  Game.TeamScore[1] = 27;
  Game.TeamScore[2] = 21;
  Game.OvertimeGame = "Y";
  Game.ScoringLineCount = 3;
  Game.ScoringLines[3] = "  Elm Ridge       TD Brown 1 run   ";
  Game.DriveLineCount = 2;
  Game.DriveLines[2] = std::string(" 5 Elm Ridge       ELM 25  3 plays  42 yards ");
  Game.DriveClockText = "4:12";
  CompleteOvertimeTouchdownLines();
  // No try closed the line: it ends at the final score.
  EXPECT_EQ(Game.ScoringLines[3], "5  3:05  Elm Ridge       TD Brown 1 run" + std::string(82 - 39, ' ') + " 27-21");
  EXPECT_EQ(Game.DriveResultText, "Touchdown, ELM 27 BRX 21");
  // The drive line is cut to 44 characters, then come a blank, 7 for the clock, a blank and 35 for
  // the result. That puts the clock at 45 and the result at 53.
  ASSERT_EQ(Game.DriveLines[2].size(), 44u + 1 + 7 + 1 + 35);
  EXPECT_EQ(Game.DriveLines[2].substr(45, 8), "4:12    ");
  EXPECT_EQ(Game.DriveLines[2].substr(53, 24), "Touchdown, ELM 27 BRX 21");
}

TEST_F(EndOfGameTest, OnlyAnOvertimeGameEndingSixApartIsCompleted) {
  const struct {
    int quarter, visitor, home;
  } cases[] = {{4, 27, 21}, {5, 27, 20}, {5, 20, 20}};
  for (const auto& c : cases) {
    Game.GameQuarter = c.quarter;
    Game.TeamScore[1] = c.visitor;
    Game.TeamScore[2] = c.home;
    Game.OvertimeGame = "Y";
    Game.ScoringLineCount = 2;
    Game.ScoringLines[2] = "line";
    CompleteOvertimeTouchdownLines();
    EXPECT_EQ(Game.ScoringLines[2], "line") << c.quarter << " " << c.visitor << "-" << c.home;
  }
}

// ---- Playoff bracket ----

class PlayoffAdvance : public EndOfGameTest {
 protected:
  void SetUp() override {
    // The base setup comes first, since it creates the league folder the bracket is saved in.
    EndOfGameTest::SetUp();
    Session.PlayoffGame = "Y";
    Playoffs.CurrentPlayoffIndex = 1;
  }
  PlayoffBracket Saved() {
    // Loads the bracket again, so the checks see what was stored and not just what the call left
    // in memory. The result is a copy and keeps its values when the next game is played.
    LoadPlayoffs();
    return Playoffs.PlayoffBrackets[1];
  }
  void Play(int game, int visitor, int visitorPoints, int home, int homePoints) {
    League.SlotTeamNumber[1] = static_cast<int16_t>(visitor);
    League.SlotTeamNumber[2] = static_cast<int16_t>(home);
    Game.TeamScore[1] = visitorPoints;
    Game.TeamScore[2] = homePoints;
    Game.PlayoffGameNumber = game;
    // The 7 is the result number that should come back in ResultNumbers. A failed check here ends
    // Play() but not the test that called it.
    ASSERT_TRUE(AdvancePlayoffBracket(7));
  }
};

TEST_F(PlayoffAdvance, TheWinnerTakesTheNextGamesFirstEntryThenItsSecond) {
  Play(3, 40, 17, 41, 24);
  PlayoffBracket b = Saved();
  EXPECT_EQ(b.Winners[3], 41);
  EXPECT_EQ(b.VisitorScores[3], 17);
  EXPECT_EQ(b.HomeScores[3], 24);
  EXPECT_EQ(b.ResultNumbers[3], 7);
  // Games 3 and 4 both lead to game 10, and games 1 and 2 to game 9; the numbers used here fit 8 +
  // (game + 1) / 2 in whole numbers. The first winner to arrive becomes the home team, and zero
  // marks the other place as still open.
  EXPECT_EQ(b.HomeTeams[10], 41);
  EXPECT_EQ(b.VisitingTeams[10], 0);
  Play(4, 42, 10, 43, 3);
  b = Saved();
  EXPECT_EQ(b.HomeTeams[10], 41);
  EXPECT_EQ(b.VisitingTeams[10], 42);
}

TEST_F(PlayoffAdvance, ATieAdvancesTheVisitorAndTheChampionshipFeedsNone) {
  Play(13, 50, 20, 51, 20);
  PlayoffBracket b = Saved();
  EXPECT_EQ(b.Winners[13], 50);
  // Game 13 leads to game 15, the last one, and the visitor goes there as the winner of the 20-20
  // tie.
  EXPECT_EQ(b.HomeTeams[15], 50);
  Play(15, 50, 3, 60, 9);
  b = Saved();
  EXPECT_EQ(b.Winners[15], 60);
  EXPECT_EQ(b.HomeTeams[15], 50) << "nothing moves past the championship";
}

TEST_F(PlayoffAdvance, APostedAgainGameLeavesItsWinnerOnceAndAReplayReplacesTheLoser) {
  Play(1, 20, 14, 21, 7);
  Play(2, 22, 0, 23, 3);
  // Team 20 already stands in game 9, and by now both places there are taken. Posting the game
  // again must not push out team 23.
  Play(1, 20, 14, 21, 7);
  PlayoffBracket b = Saved();
  EXPECT_EQ(b.HomeTeams[9], 20);
  EXPECT_EQ(b.VisitingTeams[9], 23) << "the winner is not entered twice";
  Play(1, 20, 7, 21, 14);  // the game replayed with the other result
  b = Saved();
  // Team 21 takes the place of team 20, the loser it replaces, so the winner of game 2 keeps its
  // own.
  EXPECT_EQ(b.HomeTeams[9], 21);
  EXPECT_EQ(b.VisitingTeams[9], 23);
}

// ---- Schedule entry and injury recovery ----

TEST_F(EndOfGameTest, TheScheduleEntryHoldsTheResultAndBothRecordsAfterTheGame) {
  test::WriteHostFile("League/SCORES", std::string(80, '\x01'));
  Game.ScheduledGame = "Y";
  Game.SelectedScheduleGame = 2;
  Schedule.ScheduleGames[2].Week = 6;
  League.SlotTeam[1].Wins = 3;
  League.SlotTeam[1].Losses = 2;
  League.SlotTeam[2].Wins = 4;
  League.SlotTeam[2].Losses = 1;
  Game.TeamScore[1] = 21;
  Game.TeamScore[2] = 14;
  test::ScriptedDiceScope dice;
  ScriptNoTreatment(*dice, 1, 1);
  std::string notWritten;
  // SCORES holds one record of 80 bytes, so the game gets number 2, which is also the box number
  // expected in the entry.
  PostScheduleEntry(GameNumberFromScores(), notWritten);
  EXPECT_TRUE(notWritten.empty());
  const std::string b = test::ReadHostFile("League/SKED");
  // Entry 2 was posted, so the file must be two records of 350 bytes long, and the posted one
  // starts at byte 350.
  ASSERT_EQ(b.size(), 2u * 350);
  const std::string r = b.substr(350);
  EXPECT_EQ(r[0], 'P');
  EXPECT_EQ(r.substr(6, 5), "21-14");
  EXPECT_EQ(static_cast<uint8_t>(r[213]), 2) << "box number";
  EXPECT_EQ(static_cast<uint8_t>(r[217]), 99);
  // Wins, losses and ties in turn, the visitor first in each pair. The visitor goes from 3-2 to
  // 4-2 by winning, the home team from 4-1 to 4-2 by losing.
  const int expected[] = {4, 4, 2, 2, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<uint8_t>(r[218 + i]), expected[i]) << 218 + i;
  EXPECT_EQ(League.SlotTeam[1].Wins, 3) << "the team records change only in the season update";
  EXPECT_EQ(test::ReadHostFile("League/SKED2").size(), 2u * 10000);
}

TEST_F(EndOfGameTest, ATiedGameAddsATieToBothRecords) {
  Game.SelectedScheduleGame = 1;
  League.SlotTeam[1].Ties = 1;
  Game.TeamScore[1] = Game.TeamScore[2] = 10;
  test::ScriptedDiceScope dice;
  ScriptNoTreatment(*dice, 1, 1);
  std::string notWritten;
  PostScheduleEntry(1, notWritten);
  const ScheduleGame& e = Schedule.ScheduleGames[1];
  EXPECT_EQ(e.FinalScore, "10-10");
  // Despite its name the field includes this game: the visitor's one tie becomes two, and the home
  // team's none becomes one.
  EXPECT_EQ(e.TiesBefore[1], 2);
  EXPECT_EQ(e.TiesBefore[2], 1);
  EXPECT_EQ(e.WinsBefore[1] + e.WinsBefore[2] + e.LossesBefore[1] + e.LossesBefore[2], 0);
}

// One scripted recovery. The digit in a roll's name is the range of that draw, and left is the
// injury count expected afterwards, which is one more than the weeks in the report.
struct HealCase {
  int injury;
  int roll3, roll5, roll5b, roll7;
  std::string report;
  int left;
};

TEST_F(EndOfGameTest, AnInjuredPlayerWhoSatOutHealsOrCountsHisWeeks) {
  const HealCase cases[] = {
      {3, 1, 1, 2, 7, "Brown OK,", 1},
      {4, 2, 5, 2, 7, "Brown(ELM) 2 Weeks, ", 3},
      {3, 2, 5, 2, 7, "Brown(ELM) 1 Week, ", 2},
      {5, 1, 2, 1, 1, "Brown(ELM) 1 Week, ", 2},
  };
  for (const HealCase& c : cases) {
    Game.InjuryStatusUpdate.clear();
    League.SlotPlayerIds[1][1].TeamNumber = 12;
    League.SlotPlayerIds[1][1].CurrentInjury = static_cast<uint8_t>(c.injury);
    League.SlotPlayerTraits[1][1].InjuryKindLetter = "q";
    League.PlayerLastNames[1][1] = "Brown  ";
    {
      test::ScriptedDiceScope dice;
      // A 1 on both opening draws gets him treated, where the other slots stop after a 2 and a 1.
      // The further draws are made for a treated player alone, so they must stand between his
      // opening pair and the script for slot 2.
      dice->ExpectRoll(5, 1).ExpectRoll(5, 1).ExpectRoll(2, 1);
      dice->ExpectRoll(3, c.roll3).ExpectRoll(5, c.roll5).ExpectRoll(5, c.roll5b).ExpectRoll(7, c.roll7);
      ScriptNoTreatment(*dice, 1, 2);
      HealScheduledGameInjuries();
    }
    EXPECT_EQ(Game.InjuryStatusUpdate, c.report) << c.injury;
    EXPECT_EQ(League.SlotPlayerIds[1][1].CurrentInjury, c.left);
    EXPECT_EQ(League.SlotPlayerStats[3][1][1].GamesOut, c.left);
    // The two sets differ by one: an injury of 4 that drops to 3 is stored as 3 in set 3 and as 2
    // in set 2, the "2 Weeks" of the report.
    EXPECT_EQ(League.SlotPlayerStats[2][1][1].GamesOut, c.left - 1);
    // A count of 1 means he is fit for the next game, so the kind of injury is cleared then and
    // kept otherwise.
    EXPECT_EQ(League.SlotPlayerTraits[1][1].InjuryKindLetter.empty(), c.left == 1);
  }
}

TEST_F(EndOfGameTest, NoPlayerIsTreatedWhoPlayedOrOnceTheReportIsFull) {
  League.SlotPlayerIds[1][1].TeamNumber = 12;
  League.SlotPlayerIds[1][1].CurrentInjury = 3;
  for (int variant = 0; variant < 3; ++variant) {
    // 50 characters make the report full. The other two variants stay at 49, one below, so that
    // what stops the treatment there is the injury count of 1 or the game he played.
    Game.InjuryStatusUpdate = variant == 1 ? std::string(50, 'x') : std::string(49, 'x');
    League.SlotPlayerStats[3][1][1].Games = variant == 2 ? 1 : 0;
    if (variant == 0) League.SlotPlayerIds[1][1].CurrentInjury = 1;  // out for no further game
    else League.SlotPlayerIds[1][1].CurrentInjury = 3;
    test::ScriptedDiceScope dice;
    // These draws would get him treated, yet no further ones are scripted for him: the opening
    // pair is drawn in any case, and the conditions are looked at afterwards.
    dice->ExpectRoll(5, 1).ExpectRoll(5, 1);
    ScriptNoTreatment(*dice, 1, 2);
    HealScheduledGameInjuries();
    EXPECT_EQ(Game.InjuryStatusUpdate.size(), variant == 1 ? 50u : 49u) << variant;
  }
}

TEST_F(EndOfGameTest, AFailedWriteIsReportedOnceAndThePostingGoesOn) {
  // A folder where the film should be: the film cannot be written.
  fs::create_directories(test::DriveC() / "League" / "01 Elm Ridge at Brixton.flm");
  Game.FilmRecordCount = 2;
  const std::size_t before = test::Messages().log.size();
  FinishGame();
  EXPECT_EQ(boxNames, "BOXS1.BOX;") << "the box is still written";
  // One message for the whole posting, and it has to name the file that failed.
  ASSERT_EQ(test::Messages().log.size(), before + 1);
  EXPECT_NE(test::Messages().log.back().text.find("01 Elm Ridge at Brixton.flm"), std::string::npos);
}

}  // namespace
}  // namespace gv
