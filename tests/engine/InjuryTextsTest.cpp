// The texts an injury leaves behind: the history file line, the box score's injury report
// line and the game's injured list, and the bound of the lines kept for the box file.
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/InjuryEvents.h"
#include "engine/InjuryTexts.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "league/ProgramState.h"
#include "platform/Journal.h"
#include "platform/QuotedItems.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Pins down the exact text an injury leaves in three places: the fixed-column history line, the
// team report line and the comma-joined injury list. Writing a history line queues it for the file
// and, up to a limit, keeps a copy for the box score; the file changes only when the queue is
// written. The fight and ruling-out routines run on scripted dice to show which texts they
// produce. The last group follows the queue through a save, a rollback, a failed save and a
// program reset.
class InjuryTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.LeagueFolder = "C:\\league\\";
    std::filesystem::create_directories(test::DriveC() / "league");
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].LocationName = s == 1 ? "Boston" : "New York";
      League.SlotTeam[s].Abbreviation = s == 1 ? "Bos" : "NYG";
      // Two wins and one loss make the current game number 4, which the history line starts with.
      League.SlotTeam[s].Wins = 2;
      League.SlotTeam[s].Losses = 1;
      League.SlotPlayerIds[s][7].TeamNumber = static_cast<uint8_t>(s);
      League.SlotPlayerIds[s][7].FullName = "Doe,John";
      League.PlayerLastNames[s][7] = "Doe";
    }
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
  }
  // Only reads, so a test has to write the queue first.
  static std::vector<std::string> HistoryLines() { return ReadQuotedItems("C:\\league\\FBInjuryHistory.txt"); }
};

TEST_F(InjuryTexts, AHistoryLinePlacesGameTimeTeamNameAndStatusAtTheirColumns) {
  Game.GameQuarter = 3;
  Game.PlayTimeText = " 7:45";
  Game.InjuryStatusCode = "";
  Game.InjuryGamesOut = 3;
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 7;
  WriteInjuryHistory();
  // The line waits for the game's save: the file is not touched per injury.
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "league" / "FBInjuryHistory.txt"));
  ASSERT_TRUE(WritePendingInjuryHistory());
  const auto lines = HistoryLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  // Counted from 0, the game takes columns 0 to 7, the time 8 to 16, the team 17 to 31, the name
  // 33 to 52, and the status starts at 54. Changing one width moves every field after it.
  EXPECT_EQ(line.substr(0, 8), "Game 4  ");
  EXPECT_EQ(line.substr(8, 9), "Q3  7:45 ");
  EXPECT_EQ(line.substr(17, 15), "Boston         ");
  EXPECT_EQ(line.substr(33, 20), "Doe,John            ");
  EXPECT_EQ(line.substr(54), "2 Weeks");
  // In the file a line stands in quotes and ends with CR LF; the copy kept for the box score has
  // neither.
  EXPECT_EQ(test::ReadHostFile("league/FBInjuryHistory.txt"), "\"" + line + "\"\r\n");
  EXPECT_EQ(Game.GameInjuryLineCount, 1);
  EXPECT_EQ(Game.GameInjuryLines[1], line);
}

TEST_F(InjuryTexts, TheStatusTextFollowsCodeGamesAndLetter) {
  struct Case { const char* code; int games; const char* letter; const char* text; };
  // A spelled-out code wins over the games count: QUESTIONABLE with 5 games names no weeks. Where
  // the count decides, 1 is Out and 3 is 2 Weeks, one less than the games; with 2 games, q, d or p
  // adds its word in brackets after 1 Week.
  const Case cases[] = {
      {"DOUBTFUL", 0, "", "Doubtful"}, {"QUESTIONABLE", 5, "", "Questionable"}, {"PROBABLE", 0, "", "Probable"},
      {"OUT", 1, "", "Out"},          {"TEMP", 0, "", "Temporary"},             {"o", 2, "o", ""},
      {"", 1, "", "Out"},             {"", 2, "o", "1 Week"},                   {"", 2, "q", "1 Week(Questionable)"},
      {"", 2, "d", "1 Week(Doubtful)"}, {"", 2, "p", "1 Week(Probable)"},       {"", 2, "", ""},
      {"", 3, "", "2 Weeks"},         {"", 0, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HistoryStatusText(c.code, c.games, c.letter), c.text) << c.code << " " << c.games << " " << c.letter;
}

TEST_F(InjuryTexts, ALongNameIsCutSoTheStatusStartsAtColumn55) {
  // The 26 letters are cut to 20: 33 + 20 + 1 space = 54 counted from 0, which is the 55th column.
  League.SlotPlayerIds[1][7].FullName = "Abcdefghijklmnopqrstuvwxyz";
  const std::string line = InjuryHistoryLine(1, 7, PreGameHistoryTime, "Out");
  EXPECT_EQ(line.substr(8, 9), "Pre      ");
  EXPECT_EQ(line.substr(33, 21), "Abcdefghijklmnopqrst ");
  EXPECT_EQ(line.substr(54), "Out");
}

TEST_F(InjuryTexts, The51stHistoryLineReachesTheFileButIsNotKeptForTheBox) {
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 7;
  Game.InjuryStatusCode = "TEMP";
  // The box score copy stops at 50 lines, while the queue for the file takes all 51.
  for (int i = 1; i <= 51; ++i) WriteInjuryHistory();
  ASSERT_TRUE(WritePendingInjuryHistory());
  EXPECT_EQ(HistoryLines().size(), 51u);
  EXPECT_EQ(Game.GameInjuryLineCount, 50);
}

TEST_F(InjuryTexts, ReportLinesPadThePlayerColumnTo25AndStopWhenTheReportIsFull) {
  Game.GameQuarter = 2;
  Game.PlayTimeText = "10:15";
  AddInjuryReportLine(1, 7, InGameReportPrefix(), "Ejected");
  // The prefix is 8 wide in its in-play, pre-game and post-game forms, so the columns line up: 8
  // for the prefix, 4 for the abbreviation and its space, 13 for the padded name, and the status
  // starts at 25.
  EXPECT_EQ(Game.TeamInjuryReport[1][1], "2 10:15 Bos Doe          Ejected");
  EXPECT_EQ(InjuryReportLine(1, 7, PostGameReportPrefix, ReportGamesOutText(2)), "   Post Bos Doe          Out 1 Week");
  EXPECT_EQ(InjuryReportLine(1, 7, PreGameReportPrefix(), "Out"), "2   Pre Bos Doe          Out");
  EXPECT_EQ(ReportGamesOutText(4), "Out 3 Weeks");
  // One line is in already, so the loop tries three more than fit; the count stops at the maximum.
  for (int i = 2; i <= MaxInjuryReportLines + 3; ++i) AddInjuryReportLine(1, 7, InGameReportPrefix(), "Out");
  EXPECT_EQ(Game.TeamInjuryReportCount[1], MaxInjuryReportLines);
}

TEST_F(InjuryTexts, ListEntriesJoinInPlayAndPostGameForms) {
  // NONE stands for an empty list, and the first entry replaces it instead of joining on with a
  // comma.
  Game.GameInjuryList = "NONE";
  Game.GameQuarter = 1;
  AddInPlayInjuryListEntry(1, 7, false);
  Game.GameQuarter = 3;
  AddInPlayInjuryListEntry(2, 7, true);
  // A post-game entry gives a number where the others say temp or game, here 4 - 1 = 3, and pads
  // the name to nine columns.
  AddPostGameInjuryListEntry(1, 7, 4);
  EXPECT_EQ(Game.GameInjuryList, "1st-Doe (Bos-temp), 3rd-Doe (NYG-game), *Doe      (Bos-3)");
}

TEST_F(InjuryTexts, AnEjectionWritesTheReportLineAndNoHistoryLine) {
  Game.GameQuarter = 2;
  Game.PlayTimeText = "10:15";
  Game.FightSide = 1;
  Game.FightPlayer = 7;
  ScriptedDiceScope dice;
  // Three rolls are enough because this test does not switch league suspensions on; with them on,
  // more rolls follow an ejection.
  dice->ExpectRoll(10, 5).ExpectRoll(2, 1).ExpectRoll(10, 7);  // a fight, an ejection, "has been ejected!"
  RollFightEjections();
  EXPECT_EQ(Game.TeamInjuryReport[1][1], "2 10:15 Bos Doe          Ejected");
  EXPECT_TRUE(HistoryLines().empty());
  EXPECT_EQ(Game.GameInjuryLineCount, 0);
  EXPECT_EQ(Narration.NarrationLines[2], "Doe (Bos) has been ejected!");
  EXPECT_EQ(Game.PlayerEjected[1][7], 1);
  EXPECT_EQ(League.SlotPlayerIds[1][7].CurrentInjury, 1);
}

TEST_F(InjuryTexts, AFightWithoutEjectionAddsOnlyTwoLines) {
  Game.FightSide = 1;
  Game.FightPlayer = 7;
  ScriptedDiceScope dice;
  dice->ExpectRoll(10, 1).ExpectRoll(2, 2);
  RollFightEjections();
  ASSERT_EQ(Narration.NarrationLineCount, 2);
  EXPECT_EQ(Narration.NarrationLines[1], "fists are flying");
  EXPECT_EQ(Narration.NarrationLines[2], "no ejections");
  EXPECT_EQ(Game.PlayerEjected[1][7], 0);
}

TEST_F(InjuryTexts, ASuspendedPlayerOfDurability10IsOutExactlyTwoGames) {
  LeagueRules.Suspensions = 1;
  League.SlotPlayerTraits[1][7].Durability = 10;
  Game.FightSide = 1;
  Game.FightPlayer = 7;
  ScriptedDiceScope dice;
  dice->ExpectRoll(10, 5).ExpectRoll(2, 1).ExpectRoll(10, 7);
  dice->ExpectRoll(100, 30).ExpectRoll(10, 1);  // suspended although durable
  dice->ExpectRoll(10, 1);                      // "Doe will be suspended!"
  dice->ExpectRoll(2, 2).ExpectRoll(10, 1);     // 3, then 4 games, but durability 10 gives 2
  RollFightEjections();
  // Both length dice are rolled before durability settles on 2, so they belong in the script
  // although they do not change the result.
  EXPECT_EQ(League.SlotPlayerUsage[1][7].SuspensionGames, 2);
  EXPECT_EQ(League.SlotPlayerIds[1][7].CurrentInjury, 2);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][7].GamesOut, 2);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][1][7].GamesOut, 1);
  EXPECT_EQ(League.SlotPlayerTraits[1][7].InjuryKindLetter, "o");
  EXPECT_EQ(Narration.NarrationLines[3], "Doe will be suspended!");
}

TEST_F(InjuryTexts, RulingOutTakesARestingPlayerAndWritesHisLines) {
  Game.GameQuarter = 2;
  Game.PlayTimeText = " 3:00";
  Game.QuarterSecondsLeft = 180;
  // Nobody is ruled out until a report holds a line. With one there already, the new line lands at
  // index 2.
  Game.TeamInjuryReportCount[2] = 1;
  League.RestPlaysLeft[2][7] = 40;
  ScriptedDiceScope dice;
  dice->ExpectRoll(2, 1).ExpectRoll(100, 8);                      // an empty roster slot
  // The comparison is strict: 25 + 15 = 40 does not let 40 pass, and the search starts over with a
  // new side and slot. With 24 the limit is 39 and he is out.
  dice->ExpectRoll(2, 2).ExpectRoll(100, 7).ExpectRoll(50, 25);  // 40 > 25 + 15 fails
  dice->ExpectRoll(2, 2).ExpectRoll(100, 7).ExpectRoll(50, 24);  // 40 > 24 + 15
  RuleInjuredPlayerOut();
  EXPECT_EQ(Narration.NarrationLines[1], "Doe has been ruled out for the game");
  EXPECT_EQ(Narration.NarrationLineCodes[1], 1);
  // CurrentInjury takes over from the rest count, which leaves the return pass no plays to count
  // down for him.
  EXPECT_EQ(League.RestPlaysLeft[2][7], 0);
  EXPECT_EQ(League.SlotPlayerIds[2][7].CurrentInjury, 1);
  EXPECT_EQ(Game.GameInjuryList, "2nd-Doe (NYG-game)");
  EXPECT_EQ(Game.TeamInjuryReport[2][2], "2  3:00 NYG Doe          Out");
}

TEST_F(InjuryTexts, NobodyIsRuledOutWithoutAnEarlierInjuryOrLateInTheGame) {
  League.RestPlaysLeft[2][7] = 40;
  Game.GameQuarter = 2;
  RuleInjuredPlayerOut();  // no report line yet: no draw
  Game.TeamInjuryReportCount[1] = 1;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 200;
  ScriptedDiceScope dice;
  // In the fourth quarter the limit is 120 plus the roll: 120 + 81 = 201, and 200 seconds left is
  // below it. A roll of 80 would not have stopped the search.
  dice->ExpectRoll(120, 81);  // 200 < 201
  RuleInjuredPlayerOut();
  EXPECT_EQ(League.RestPlaysLeft[2][7], 40);
}


// ---- The history lines wait for the game's save ----

class InjuryHistorySaves : public InjuryTexts {
 protected:
  void SetUp() override {
    // This override hides the base version, so the folder, teams and player exist only if it is
    // called here.
    InjuryTexts::SetUp();
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = 7;
    Game.GameQuarter = 2;
    Game.PlayTimeText = " 3:10";
    Game.InjuryStatusCode = "TEMP";
  }
  static std::filesystem::path HistoryFile() { return test::DriveC() / "league" / "FBInjuryHistory.txt"; }
  // A missing file reads as empty text, so tests can compare before the first save too.
  static std::string FileText() {
    return std::filesystem::exists(HistoryFile()) ? test::ReadHostFile("league/FBInjuryHistory.txt") : "";
  }
};

TEST_F(InjuryHistorySaves, TheLinesOfSeveralInjuriesReachTheFileInOneSaveAfterWhatItHeld) {
  test::WriteHostFile("league/FBInjuryHistory.txt", "\"older line\"\r\n");
  WriteInjuryHistory();
  Game.InjuryStatusCode = "OUT";
  WriteInjuryHistory();
  const std::string first = "\"" + InjuryHistoryLine(1, 7, "Q2  3:10 ", "Temporary") + "\"\r\n";
  const std::string second = "\"" + InjuryHistoryLine(1, 7, "Q2  3:10 ", "Out") + "\"\r\n";
  // The queue holds finished file text, quotes and line ends included, in the order the injuries
  // happened.
  EXPECT_EQ(PendingInjuryHistory(), first + second);
  EXPECT_EQ(FileText(), "\"older line\"\r\n");
  ASSERT_TRUE(SavePendingInjuryHistory());
  EXPECT_EQ(FileText(), "\"older line\"\r\n" + first + second);
  EXPECT_EQ(PendingInjuryHistory(), "");
  // A second save with nothing waiting writes nothing more.
  ASSERT_TRUE(SavePendingInjuryHistory());
  EXPECT_EQ(FileText(), "\"older line\"\r\n" + first + second);
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "league" / JournalFileName));
}

TEST_F(InjuryHistorySaves, ASaveRolledBackLeavesTheFileAndTheLinesWaitForTheNext) {
  WriteInjuryHistory();
  const std::string waiting = PendingInjuryHistory();
  {
    SaveTransaction save(Folders.LeagueFolder);
    // Success here means written inside the open transaction, not yet committed. The queue must
    // outlive the call, or the rollback would lose the line for good.
    ASSERT_TRUE(WritePendingInjuryHistory());
    save.Rollback();
  }
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(PendingInjuryHistory(), waiting);
  ASSERT_TRUE(SavePendingInjuryHistory());
  // Exactly one copy: the attempt that was rolled back neither lost the line nor doubled it.
  EXPECT_EQ(FileText(), waiting);
}

TEST_F(InjuryHistorySaves, AFolderInThePlaceOfTheFileFailsTheSaveAndKeepsTheLines) {
  // A directory at that path cannot be opened as a file, which makes the write fail without
  // touching any access rights.
  std::filesystem::create_directories(HistoryFile());
  WriteInjuryHistory();
  const std::string waiting = PendingInjuryHistory();
  EXPECT_FALSE(SavePendingInjuryHistory());
  EXPECT_EQ(PendingInjuryHistory(), waiting);
  EXPECT_TRUE(std::filesystem::is_directory(HistoryFile()));
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "league" / JournalFileName));
}

TEST_F(InjuryHistorySaves, AFreshProgramStateHasNoLinesWaiting) {
  WriteInjuryHistory();
  // Makes sure there is a line to lose; otherwise the check after the reset would pass on a queue
  // that was empty all along.
  ASSERT_FALSE(PendingInjuryHistory().empty());
  ResetProgramState();
  EXPECT_EQ(PendingInjuryHistory(), "");
}

}  // namespace
}  // namespace gv
