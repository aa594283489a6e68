// Late pre-game scratches and injuries given after the final whistle.
#include <gtest/gtest.h>

#include <memory>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/InjuryEvents.h"
#include "engine/InjuryTexts.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/QuotedItems.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Runs the injuries that fall outside play: scratches before the game and injuries after its end.
// The tests script the rolls in the order they are drawn, so a script also shows where a path
// stops. Results spread over shared state: narration lines, the team report, the game's injury
// list and the player's CurrentInjury. History lines are only queued by an injury, so they have to
// be written out before the file can be read.
constexpr int Bos = 1;

// Players are added to the Bos side alone, which makes Doe in slot 5 the one candidate unless a
// test adds another.
class InjuryEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // The history file is written under this folder, so its counterpart on the test drive is
    // created as well.
    Folders.LeagueFolder = "C:\\league\\";
    std::filesystem::create_directories(test::DriveC() / "league");
    Session.GameType = "L";
    Era.EraGamesPerSeason[1][1990] = 16;
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].LocationName = s == 1 ? "Boston" : "New York";
      League.SlotTeam[s].Abbreviation = s == 1 ? "Bos" : "NYG";
      League.SlotTeam[s].Wins = 2;
      League.SlotTeam[s].Losses = 1;
      League.RealSeasonGames[s] = 16;
    }
    Player(5, "WR", 5);
    League.PlayerLastNames[Bos][5] = "Doe";
    League.SlotPlayerIds[Bos][5].FullName = "Doe,John";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.GameQuarter = 1;
  }
  static void Player(int p, const char* position, int durability) {
    League.SlotPlayerIds[Bos][p].TeamNumber = Bos;
    League.SlotPlayerIds[Bos][p].OffensePosition = position;
    League.SlotPlayerTraits[Bos][p].Durability = static_cast<uint8_t>(durability);
    League.SlotPlayerStats[RealStatSet][Bos][p].Games = 10;
    League.SlotPlayerStats[RealStatSet][Bos][p].SeasonYearOffset = 140;
  }
  // The history lines as the game's save puts them in the file.
  static std::vector<std::string> HistoryLines() {
    EXPECT_TRUE(WritePendingInjuryHistory());
    return ReadQuotedItems("C:\\league\\FBInjuryHistory.txt");
  }
};

TEST_F(InjuryEvents, ALateScratchTellsItWritesBothLinesAndTakesThePlayerOff) {
  League.GamePlans[2].UseGameDayList = 1;  // the home side is left alone
  League.OffenseLineups[Bos][1][3] = 5;
  League.DepthCharts[Bos][5][1] = 3;
  Player(6, "WR", 10);  // a healthy backup who is never scratched himself
  League.SlotPlayerStats[RealStatSet][Bos][6].Receptions = 20;
  ScriptedDiceScope dice;
  dice->ExpectRoll(5, 1);                                          // the backup receiver counts
  dice->ExpectRoll(9, 9).ExpectRoll(9, 5).ExpectRoll(200, 1);      // Doe is scratched
  dice->ExpectRoll(10, 3).ExpectRoll(10, 5);                       // the two lines
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(7));  // the lineup refill's own draws
  RollPreGameScratches();
  ASSERT_EQ(Narration.NarrationLineCount, 3);
  EXPECT_EQ(Narration.NarrationLines[1], "late scratch..");
  EXPECT_EQ(Narration.NarrationLines[2], "Doe is inactive for today");
  EXPECT_EQ(Narration.NarrationLines[3], "    ");
  EXPECT_EQ(Game.InjuryNarrationText, "Doe out this game");
  // The leading 1 is GameQuarter from the fixture; Pre stands where an in-play injury shows the
  // clock.
  EXPECT_EQ(Game.TeamInjuryReport[Bos][1], "1   Pre Bos Doe          Out");
  const auto lines = HistoryLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(8, 9), "Pre      ");
  EXPECT_EQ(lines[0].substr(54), "Out");
  // He is off the lineup (the refill that follows draws from the game's dice; the season
  // test shows a scratched starter replaced).
  EXPECT_NE(League.OffenseLineups[Bos][1][3], 5);
  // One game out is today's game, which is why the status says Out and names no weeks.
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 1);
}

TEST_F(InjuryEvents, NoScratchWithoutABackupOrForADurablePlayer) {
  League.GamePlans[2].UseGameDayList = 1;
  // A running back gives a receiver no cover, so Doe cannot be scratched, although the same
  // durability of 5 let it happen in the test above.
  Player(6, "RB", 10);
  RollPreGameScratches();  // Doe has no backup receiver; the back is too durable: no draw
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 0);
}

TEST_F(InjuryEvents, APostGameInjuryWritesItsEntryReportAndHistoryLines) {
  LeagueRules.PostGameRollSwitch = 1;
  LeagueRules.InjuryRate = 3;
  League.SlotPlayerStats[GameStatSet][Bos][5].Games = 1;
  League.SlotPlayerStats[ReplayStatSet][Bos][5].Games = 3;
  League.SlotPlayerIds[Bos][5].InjuryBodyPart = 3;
  ScriptedDiceScope dice;
  // Side 1 and roster slot 5 come first, then two rolls on the way to the length. The result is 6
  // games, which the report, the list and the history line all show as 5, one less.
  dice->ExpectRoll(2, 1).ExpectRoll(100, 5).ExpectRoll(4, 2).ExpectRoll(40, 2);
  dice->ExpectRoll(4, 4);  // letter "o"
  ProcessPostGameInjuries();
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 6);
  EXPECT_EQ(Game.GameInjuryList, "Doe      (Bos-5)");
  // Blanks stand in place of the quarter digit that the pre-game form carries.
  EXPECT_EQ(Game.TeamInjuryReport[Bos][1], "   Post Bos Doe          Out 5 Weeks");
  EXPECT_EQ(League.SlotPlayerTraits[Bos][5].InjuryKindLetter, "o");
  EXPECT_EQ(Game.PostGameInjuryNoted, 1);
  const auto lines = HistoryLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(8, 9), "F   Post ");
  EXPECT_EQ(lines[0].substr(54), "5 Weeks");
}

TEST_F(InjuryEvents, ABusyKickReturnerEndsThePostGameRollWithNoInjury) {
  LeagueRules.PostGameRollSwitch = 1;
  LeagueRules.InjuryRate = 3;
  League.SlotPlayerStats[GameStatSet][Bos][5].Games = 1;
  // Twenty real kick returns end the roll after the third draw. The forty-sided die of the test
  // above is not reached, so no length is ever set.
  League.SlotPlayerStats[RealStatSet][Bos][5].KickReturns = 20;
  ScriptedDiceScope dice;
  dice->ExpectRoll(2, 1).ExpectRoll(100, 5).ExpectRoll(4, 2);
  ProcessPostGameInjuries();
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 0);
  EXPECT_TRUE(Game.GameInjuryList.empty());
}

TEST_F(InjuryEvents, ThePostGameSearchStopsAfterAThousandDraws) {
  LeagueRules.PostGameRollSwitch = 1;
  LeagueRules.InjuryRate = 3;
  League.SlotPlayerIds[Bos][5].CurrentInjury = 2;  // every draw finds him hurt already
  ScriptedDiceScope dice;
  // One try costs two rolls, side and slot, so the cap of a thousand tries uses 2000. Without it,
  // dice that keep finding the same hurt player would keep the search going forever.
  for (int i = 0; i < 1000; ++i) dice->ExpectRoll(2, 1).ExpectRoll(100, 5);
  ProcessPostGameInjuries();
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 2);
}

TEST_F(InjuryEvents, NoPostGameInjuryInAPlayoffGameOrForAGameDayListSide) {
  LeagueRules.PostGameRollSwitch = 1;
  LeagueRules.InjuryRate = 3;
  Session.PlayoffGame = "Y";
  ProcessPostGameInjuries();  // no draw
  Session.PlayoffGame = "N";
  // The list is noticed only after side and slot are drawn, and it ends the search at once,
  // whereas a player who is already hurt leads to another try.
  League.GamePlans[1].UseGameDayList = 1;
  ScriptedDiceScope dice;
  dice->ExpectRoll(2, 1).ExpectRoll(100, 5);
  ProcessPostGameInjuries();
  EXPECT_EQ(League.SlotPlayerIds[Bos][5].CurrentInjury, 0);
}

}  // namespace
}  // namespace gv
