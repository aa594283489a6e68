// Games played the way the program plays them: the league on disk, the scheduled-games
// window's unattended run and every routine as the program installs it, with only the dice
// seeded. The play routines are watched (each runs unchanged and is looked at when it
// returns), never replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "season/LeagueRosterReports.h"
#include "season/ScheduledGames.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ProgramGames : public ::testing::Test {
 protected:
  // The fixture league as the program opens it, every game between computer coaches, the
  // scheduled-games window loaded on week 1, played instantly.
  void OpenLeague(bool postGameInjuries) {
    test::WriteFixtureLeague(4);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.PostgameInjuries = postGameInjuries ? 1 : 0;
    ASSERT_TRUE(SaveLeagueRules());
    LoadSchedule();
    ASSERT_GT(Schedule.ScheduleGameCount, 0);
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
      Schedule.ScheduleGames[g].VisitorCoach = Schedule.ScheduleGames[g].HomeCoach = "C";
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LoadAutoplaySked();
    Game.CurrentScheduleWeek = 1;
    DisplaySked();
  }
  // Marks games `first`..`last` and runs the window's step timer until the run ends.
  static void PlayScheduleGames(long first, long last) {
    for (long g = first; g <= last; ++g) Schedule.ScheduleGames[g].Status = "N";
    PlayGamesSelected();
    for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 5000; ++steps) AutoplayStepTimerTick();
  }
  static int PlayedGames() {
    int played = 0;
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) played += Schedule.ScheduleGames[g].Status == "P";
    return played;
  }
};

// ---- The formations after a change of possession and after every kick ----

// What the formation choice makes of the game as it stands; the game is left as it was.
struct Choice {
  int offense = 0, defense = 0, spy = 0, quickDefense = 0, doubleCoverage = 0;
  bool operator==(const Choice&) const = default;
};
std::string Describe(const Choice& c) {
  return "offence " + std::to_string(c.offense) + " defence " + std::to_string(c.defense) + " spy " +
         std::to_string(c.spy) + " quick " + std::to_string(c.quickDefense) + " doubles " +
         std::to_string(c.doubleCoverage);
}
Choice Standing() {
  const int defense = Game.DefenseSide;
  return {Game.OffenseFormation, Game.DefenseFormation, defense == 1 || defense == 2 ? Game.QbSpy[defense] : 0,
          Game.SelectedQuickDefense, Game.ChosenDoubleCoverageDbs};
}
Choice ChosenNow() {
  const auto saved = std::make_unique<GameState>(Game);
  SelectPlayFormations();
  const Choice chosen = Standing();
  Game = *saved;
  return chosen;
}

class FormationsThroughTheProgram : public ProgramGames {
 protected:
  // After a play routine of this kind returns with the game going on in the same quarter,
  // the standing formations must be the ones the choice makes for the new situation.
  void Watch(std::function<void()>& routine, const std::string& kind) {
    routine = [this, real = routine, kind] {
      const int offenseBefore = Game.OffenseSide;
      const int quarterBefore = Game.GameQuarter;
      const int pointsBefore = Game.TeamScore[1] + Game.TeamScore[2];
      real();
      if (Game.GameOver == "Y" || Game.GameQuarter != quarterBefore) return;
      std::string what = kind;
      // Only a change of possession chooses formations after a snap. A punt hands the ball
      // over too, unless a pre-snap foul stopped it before the kick or it became a snap (a
      // fake or a bad snap), which keeps the kicking side's formations as a snap does.
      if (kind == "scrimmage" || kind == "punt") {
        if (Game.OffenseSide == offenseBefore) return;
      }
      // A foul accepted on a field-goal try that gives the kicking side another down ends the
      // play with down and distance only; its formations stand as after a snap.
      if (kind == "field goal" && Game.OffenseSide == offenseBefore &&
          Game.TeamScore[1] + Game.TeamScore[2] == pointsBefore)
        return;
      if (kind == "scrimmage")
        what = Game.PassResult == "I" ? "interception" : Game.FumbleResult == "D" ? "lost fumble" : "downs";
      ++checked[what];
      const Choice standing = Standing();
      const Choice chosen = ChosenNow();
      if (!(standing == chosen))
        faults.push_back(what + ": standing " + Describe(standing) + ", chosen " + Describe(chosen));
    };
  }
  std::map<std::string, int> checked;
  std::vector<std::string> faults;
};

TEST_F(FormationsThroughTheProgram, EveryTurnoverAndKickLeavesTheNewSidesTheirChosenFormations) {
  ASSERT_NO_FATAL_FAILURE(OpenLeague(true));
  Watch(Sequencer.RunScrimmagePlay, "scrimmage");
  Watch(Sequencer.RunKickoffPlay, "kickoff");
  Watch(Sequencer.RunPuntPlay, "punt");
  Watch(Sequencer.RunFieldGoalPlay, "field goal");
  Watch(Sequencer.RunExtraPointPlay, "try");
  SeedRandom(20261215);
  const long games = std::min<long>(6, Schedule.ScheduleGameCount);
  PlayScheduleGames(1, games);
  EXPECT_EQ(PlayedGames(), games);
  for (const std::string& f : faults) ADD_FAILURE() << f;
  std::string counts;
  for (const auto& [kind, n] : checked) counts += kind + " " + std::to_string(n) + "; ";
  // Six games hold dozens of kicks and some turnovers of each kind.
  EXPECT_GE(checked["kickoff"], 6 * games) << counts;
  EXPECT_GE(checked["punt"], 3 * games) << counts;
  EXPECT_GE(checked["try"], games) << counts;
  EXPECT_GE(checked["field goal"], 1) << counts;
  EXPECT_GE(checked["interception"] + checked["lost fumble"] + checked["downs"], games) << counts;
}

// ---- Post-game injuries over a season ----

// The post-game lines of the league's injury history.
int PostGameInjuryLines() {
  const std::string text = test::ReadHostFile(
      "tolvenmark-data/football/Seasons/Fixture League/" + std::string(InjuryHistoryFileName));
  int lines = 0;
  for (std::size_t at = text.find(PostGameHistoryTime); at != std::string::npos;
       at = text.find(PostGameHistoryTime, at + 1))
    ++lines;
  return lines;
}

// The history lines each game posts: those it kept for its box, each once, none left waiting.
TEST_F(ProgramGames, EachGamesInjuryHistoryLinesReachTheFileOnceWithItsPosting) {
  ASSERT_NO_FATAL_FAILURE(OpenLeague(true));
  SeedRandom(116);
  const std::string historyFile = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League\\" +
                                  std::string(InjuryHistoryFileName);
  std::size_t written = 0;
  int linesOfGames = 0;
  const long games = std::min<long>(Schedule.ScheduleGameCount, 8);
  for (long g = 1; g <= games; ++g) {
    PlayScheduleGames(g, g);
    ASSERT_EQ(Schedule.ScheduleGames[g].Status, "P") << "game " << g;
    EXPECT_EQ(PendingInjuryHistory(), "") << "game " << g;
    const std::vector<std::string> lines = ReadQuotedItems(historyFile);
    ASSERT_GE(lines.size(), written) << "game " << g;
    const std::vector<std::string> added(lines.begin() + static_cast<long>(written), lines.end());
    ASSERT_LT(Game.GameInjuryLineCount, 50) << "game " << g;
    std::vector<std::string> kept;
    for (int n = 1; n <= Game.GameInjuryLineCount; ++n) kept.push_back(Game.GameInjuryLines[n]);
    EXPECT_EQ(added, kept) << "game " << g;
    written = lines.size();
    linesOfGames += Game.GameInjuryLineCount;
  }
  // Eight games with post-game rolls hurt someone; a posting that lost or doubled the
  // lines would show above.
  EXPECT_GT(linesOfGames, 0);
}

TEST_F(ProgramGames, ASeasonWithPostGameInjuriesHurtsPlayersAfterTheGamesAtTheRollsRate) {
  ASSERT_NO_FATAL_FAILURE(OpenLeague(true));
  SeedRandom(116);
  PlayScheduleGames(1, Schedule.ScheduleGameCount);
  const int games = PlayedGames();
  ASSERT_EQ(games, Schedule.ScheduleGameCount);
  const double perGame = static_cast<double>(PostGameInjuryLines()) / games;
  // About two rolls a game (one, and three chances of one in three), seven in ten of them
  // rolled at the league's normal injury rate, most of those hurting a player for more than a
  // week. A season without the rolls has none; rolls made twice over would pass the top.
  EXPECT_GE(perGame, 0.4) << PostGameInjuryLines() << " in " << games << " games";
  EXPECT_LE(perGame, 1.4) << PostGameInjuryLines() << " in " << games << " games";
}

TEST_F(ProgramGames, WithoutThePostGameRuleNoPlayerIsHurtAfterAGame) {
  ASSERT_NO_FATAL_FAILURE(OpenLeague(false));
  SeedRandom(116);
  const long games = std::min<long>(8, Schedule.ScheduleGameCount);
  PlayScheduleGames(1, games);
  ASSERT_EQ(PlayedGames(), games);
  EXPECT_EQ(PostGameInjuryLines(), 0);
}

}  // namespace
}  // namespace gv
