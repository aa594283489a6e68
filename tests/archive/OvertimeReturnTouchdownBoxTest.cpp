// A game ended by a return touchdown in overtime, from the play's end to its box score: the
// return's points and its scoring line, the engine's end-of-play steps (the overtime check of
// the clock step, the period's end work the return calls, and the overtime check of the next
// snap, the try's or another), the end of the game and the box score's writing. The box's scoring lines end at
// its final score, the line carries the time the touchdown was made, and the league check finds
// nothing in the box, also when the touchdown came as the overtime's clock ran out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/WholeExportedGame.h"
#include "engine/GameState.h"
#include "engine/LineScore.h"
#include "engine/Quarters.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int QuarterMinutes = 15;
constexpr int OvertimeMinutes = 10;

struct ReturnCase {
  const char* what;
  int rule;         // the professional overtime rule
  int secondsLeft;  // the overtime's clock after the return
  const char* time;  // the time the scoring line carries
  const char* nextState;  // the play-box state of the next snap's overtime check
};

TEST(OvertimeReturnTouchdown, TheBoxsScoringLinesEndAtTheFinalScoreAndTheCheckFindsNothing) {
  const ReturnCase cases[] = {
      {"a punt return as the overtime's clock ran out, first score ends it", 1, 0, "5  0:00  ", "EXTRAPOINT"},
      {"a punt return as the overtime's clock ran out, the touchdown ends it", 2, 0, "5  0:00  ", "EXTRAPOINT"},
      {"a punt return as the overtime's clock ran out, ended at the try's snap", 1, 0, "5  0:00  ", "EXTRAPOINTOFFENSE"},
      {"a punt return as the overtime's clock ran out, the touchdown ends it at the try's snap", 2, 0, "5  0:00  ",
       "EXTRAPOINTOFFENSE"},
      {"a punt return with 9:46 left, first score ends it", 1, 586, "5  9:46  ", "EXTRAPOINT"},
      {"a punt return with 9:46 left, the touchdown ends it", 2, 586, "5  9:46  ", "EXTRAPOINT"},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFixtureLeague();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.QuarterMinutes = QuarterMinutes;
    LeagueRules.OvertimeLength = OvertimeMinutes;
    LeagueRules.LeagueType = "P";
    LeagueRules.ProOvertime = static_cast<int16_t>(c.rule);
    LeagueRules.ProPlayoffOvertime = static_cast<int16_t>(c.rule);
    test::LoadTeamInto(1, 1);
    test::LoadTeamInto(2, 2);
    Session.GameType = "L";
    Session.CoachType[1] = Session.CoachType[2] = "C";
    Game.InstantGame = "Y";
    // Seven all after four quarters, into overtime.
    Game.TeamScore[1] = 7;
    Game.TeamScore[2] = 7;
    test::MakeExportedGameWhole(1, 2);
    Game.QuarterScores[2][4] = 0;
    Game.QuarterScores[2][2] = 7;
    Game.ScoringLines[1] = PadField("1 12:00  Team1 TD Avery 5 run (Bell kick)", 82) + "  7-0";
    Game.ScoringLineCount = 2;
    Game.ScoringLines[2] = PadField("2  4:10  Team2 TD Cole 12 pass (Dunn kick)", 82) + "  7-7";
    Game.GameQuarter = 5;
    Game.OvertimeGame = "Y";
    Game.GameOver = "N";
    Game.GameFinished = "N";
    Game.OffenseSide = 2;  // the receiving side has the ball after the return
    Game.DefenseSide = 1;
    Game.QuarterSecondsLeft = c.secondsLeft;
    const int overtimePlayed = OvertimeMinutes * 60 - c.secondsLeft;
    League.TeamMiscRecords[1].TimeOfPossession[1] += overtimePlayed / 2;
    League.TeamMiscRecords[2].TimeOfPossession[1] += overtimePlayed - overtimePlayed / 2;
    // The return: its points and its line, as the punt play writes them.
    AddScoredPoints(Game, 2, 6);
    Game.ScoringLineCount = 3;
    Game.ScoringLines[3] = "Team2 TD Eldridge 66 punt return";
    // The engine's steps after the return, as the punt play and the next snap run them.
    Game.PlayboxState = "OFFENSE";
    CheckOvertimeGameOver();
    Game.PlayboxState = "EXTRAPOINT";
    AdvanceQuarter();
    Game.PlayboxState = c.nextState;
    CheckOvertimeGameOver();
    ASSERT_EQ(Game.GameOver, "Y");
    CompleteOvertimeTouchdownLines();
    Game.GameFileName = "C:\\ot.BOX";
    ASSERT_TRUE(WriteBoxScoreFile());

    const std::string box = *ReadFileBytes("C:\\ot.BOX");
    const std::string last = RTrim(box.substr(static_cast<std::size_t>(4 + 3 - 1) * 100, 100));
    // The time the touchdown was made at heads the line (the box view drops a repeated copy),
    // never the clock of a period that was not played.
    EXPECT_EQ(last.rfind(c.time, 0), 0u) << "[" << last << "]";
    EXPECT_NE(last.find(std::string(c.time) + "Team2 TD Eldridge 66 punt return"), std::string::npos) << "[" << last << "]";
    EXPECT_EQ(last.find("6 15:00"), std::string::npos) << "[" << last << "]";
    EXPECT_EQ(last.substr(last.size() - 5), " 7-13") << "[" << last << "]";
    std::string all;
    for (const std::string& line : CheckBoxScoreImage("ot.BOX", box, QuarterMinutes, OvertimeMinutes)) all += line + "\n";
    EXPECT_TRUE(all.empty()) << all;
  }
}

}  // namespace
}  // namespace gv
