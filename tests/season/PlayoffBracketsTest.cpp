// The playoff brackets without a window: seeds, pairings, the game buttons' checks, the
// better seed at home, the printed brackets and the clearing commands.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "season/PlayoffBrackets.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Runs the bracket commands directly and checks their effect in three places: the stored bracket
// in Playoffs.PlayoffBrackets, the lists and buttons in Season.PlayoffWindow, and the message log
// or the bytes of the playoffs file. SetUp gives sixteen named teams with bracket 1 current. Most
// tests then choose seeds, set the pairings and start or clear games, in that order, because
// pairings are built from seeds. Tests that write bracket fields or the current index directly
// call PlayoffDisplayGames again when they need the window state to follow.
class PlayoffBracketsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(16);
    // Blank every name first so that only the sixteen set below remain: the seed list test counts
    // on 17 entries, one blank and sixteen teams.
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    // Names whose order by name is not their team order.
    const char* names[] = {"Boston", "Denver", "Atlanta", "Chicago", "Eugene", "Fresno", "Gary", "Houston",
                           "Irvine", "Joliet", "Kent", "Lima", "Macon", "Napa", "Ogden", "Provo"};
    for (int t = 1; t <= 16; ++t) League.TeamCityNames[t] = names[t - 1];
    Playoffs.CurrentPlayoffIndex = 1;
    // Comes last because the names and the current bracket must be in place before the window
    // state is filled from them.
    PlayoffDisplayGames();
  }
  static PlayoffBracket& B(int k = 1) { return Playoffs.PlayoffBrackets[k]; }
  static PlayoffWindowState& V() { return Season.PlayoffWindow; }
  // The seed list entry of a team.
  static int EntryOf(int team) {
    for (std::size_t e = 0; e < V().SeedEntryTeam.size(); ++e)
      if (V().SeedEntryTeam[e] == team) return static_cast<int>(e);
    return NoSeedEntry;
  }
  // The command takes a position in the name-sorted list, not a team number, so the team is looked
  // up first: team 1, Boston, is entry 2, after Atlanta.
  static void Seed(int list, int team) { PlayoffChooseSeed(list, EntryOf(team)); }
  // Reads the file on disk, not the bracket in memory, so a check on it proves that the command
  // saved. A file that can't be read gives an empty string, so check the size before indexing.
  static std::string PlayoffsBytes() {
    const auto bytes = ReadFileBytes(Folders.LeagueFolder + PlayoffsFileName);
    return bytes ? *bytes : std::string();
  }
  static const std::vector<HeadlessMessages::Shown>& Log() { return test::Messages().log; }
};

TEST_F(PlayoffBracketsTest, SeedListsListTheTeamsByNameAfterABlankEntry) {
  ASSERT_EQ(V().SeedListNames.size(), 17u);
  EXPECT_EQ(V().SeedListNames[0], "");
  EXPECT_EQ(V().SeedListNames[1], "Atlanta");
  EXPECT_EQ(V().SeedEntryTeam[1], 3);
  EXPECT_EQ(V().SeedListNames[16], "Provo");
}

TEST_F(PlayoffBracketsTest, ChoosingASeedWritesItsTeamIntoThePlayoffsFile) {
  Seed(1, 5);
  const std::string bytes = PlayoffsBytes();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 5);
  // The blank entry empties the seed again.
  PlayoffChooseSeed(1, 0);
  EXPECT_EQ(B().SeededTeams[1], 0);
  EXPECT_EQ(static_cast<uint8_t>(PlayoffsBytes()[1]), 0);
}

TEST_F(PlayoffBracketsTest, ALowerSeedNeedsTheSeedAboveIt) {
  Seed(1, 1);
  // Seed 2 is still empty, so seed 3 is refused. The stored seed stays 0 and the list shows no
  // choice, which keeps window and bracket in step.
  Seed(3, 3);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back().text, "The higher seed must be selected first!");
  EXPECT_EQ(B().SeededTeams[3], 0);
  EXPECT_EQ(V().SeedChoice[3], NoSeedEntry);
  // The top seed of the second half needs nothing above it.
  Seed(9, 9);
  EXPECT_EQ(B().SeededTeams[9], 9);
}

TEST_F(PlayoffBracketsTest, ATeamIsSeededOnceInBracketsOneToFourButAgainInBracketFive) {
  Seed(1, 1);
  Playoffs.CurrentPlayoffIndex = 2;
  PlayoffDisplayGames();
  // Team 1 already holds a seed in bracket 1, so the duplicate check has to look beyond the
  // current bracket. Bracket 5 is exempt, as the last check shows.
  Seed(1, 1);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back().text, "Boston Seeded Twice!");
  EXPECT_EQ(Log().back().title, "");
  EXPECT_EQ(B(2).SeededTeams[1], 0);
  Playoffs.CurrentPlayoffIndex = 5;
  PlayoffDisplayGames();
  Seed(1, 1);
  EXPECT_EQ(B(5).SeededTeams[1], 1);
}

// One row of the pairing table. Only the games listed are checked, and a 0 marks the place of an
// opponent still to come from an earlier game.
struct PairingCase {
  int seeds;
  bool reSeed;
  // Expected (game, visitor seed, home seed) of the first half; 0 for an empty place.
  std::vector<std::array<int, 3>> games;
};

TEST_F(PlayoffBracketsTest, SetPairingsPairsEachHalfByItsSeedCount) {
  // The top seeds skip rounds when the half is not full. With three seeds, seed 2 hosts seed 3 in
  // game 9 while seed 1 waits at home in game 13; with six, seeds 1 and 2 wait in games 9 and 10.
  // Reseeding matters in the six-seed rows: it puts 6 at 3 in game 2 and 5 at 4 in game 3, and
  // without it those two games change places.
  const std::vector<PairingCase> cases = {
      {1, false, {{15, 9, 1}}},
      {2, false, {{13, 2, 1}}},
      {3, false, {{13, 0, 1}, {9, 3, 2}}},
      {4, false, {{9, 4, 1}, {10, 3, 2}}},
      {5, false, {{9, 0, 1}, {10, 3, 2}, {1, 5, 4}}},
      {6, true, {{9, 0, 1}, {10, 0, 2}, {2, 6, 3}, {3, 5, 4}}},
      {6, false, {{9, 0, 1}, {10, 0, 2}, {3, 6, 3}, {2, 5, 4}}},
      {7, false, {{9, 0, 1}, {2, 7, 2}, {3, 5, 4}, {4, 6, 3}}},
      {8, false, {{1, 8, 1}, {2, 5, 4}, {3, 7, 2}, {4, 6, 3}}},
  };
  for (const PairingCase& c : cases) {
    SCOPED_TRACE(c.seeds);
    // Start each row from an empty bracket, or the seeds and pairings of the row before would
    // remain. The reseed flag is set afterwards because the reset clears it too.
    B() = PlayoffBracket{};
    B().ReseedBetweenRounds = c.reSeed ? 1 : 0;
    PlayoffDisplayGames();
    // Seeds go in from the top down, since a seed is refused while the one above it is empty. Seed
    // and team numbers are equal here, so the expected values can be read as either.
    for (int s = 1; s <= c.seeds; ++s) Seed(s, s);
    Seed(9, 9);
    PlayoffSetPairings();
    for (const auto& [game, visitor, home] : c.games) {
      EXPECT_EQ(B().VisitingTeams[game], visitor) << "game " << game;
      EXPECT_EQ(B().HomeTeams[game], home) << "game " << game;
    }
    // The single second-half seed visits the championship.
    EXPECT_EQ(B().VisitingTeams[15], 9);
  }
}

TEST_F(PlayoffBracketsTest, FourSeedsOfTheSecondHalfAreWrittenToTheirGames) {
  Seed(1, 1);
  // Four seeds in the second half pair as four do in the first: the best, 9, hosts the worst, 12,
  // in game 11, as seed 1 hosts seed 4 in game 9.
  for (int s = 9; s <= 12; ++s) Seed(s, s);
  PlayoffSetPairings();
  const std::string bytes = PlayoffsBytes();
  // Home teams are indexed from byte 17 and visitors from byte 33, so game 11 is at 17 + 11 = 28
  // and 33 + 11 = 44.
  ASSERT_GE(bytes.size(), 50u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[28]), 9);   // home team of game 11: seed 9's team
  EXPECT_EQ(static_cast<uint8_t>(bytes[44]), 12);  // its visitor: seed 12's team
}

TEST_F(PlayoffBracketsTest, SetPairingsRefusesAStartedOrHalfEmptyBracket) {
  Seed(1, 1);
  PlayoffSetPairings();
  EXPECT_EQ(Log().back().text, "Both brackets must have at least one team!");
  Seed(9, 9);
  // A single recorded winner counts as a started bracket, even in a game without teams. The
  // refused command leaves game 15 without a home team, where seed 1 would otherwise stand.
  B().Winners[3] = 1;
  PlayoffSetPairings();
  EXPECT_EQ(Log().back().text, "The playoffs have already started!");
  EXPECT_EQ(B().HomeTeams[15], 0);
}

TEST_F(PlayoffBracketsTest, AGameOfALaterRoundWaitsForTheRoundBefore) {
  B().VisitingTeams[1] = 2;
  B().HomeTeams[1] = 1;
  B().HomeTeams[9] = 3;
  B().VisitingTeams[9] = 4;
  // Game 9 has both its teams, but game 1 of the round before has a pair and no score, so the
  // command stops before opening a window.
  PlayoffGameCommand(9);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back().text, "The Previous Round Must Be Completed Before Playing This Game!");
  EXPECT_EQ(Log().back().title, "Invalid Selection!");
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(PlayoffBracketsTest, AGameWithOneTeamCannotBePlayed) {
  B().HomeTeams[1] = 1;
  PlayoffDisplayGames();
  EXPECT_EQ(V().Games[1].Caption, "Play");
  EXPECT_EQ(V().Games[2].Caption, "N/A");
  EXPECT_FALSE(V().Games[2].Enabled);
  // The button reads "Play" as soon as one team is known, so the missing opponent is only caught
  // when the game is chosen.
  PlayoffGameCommand(1);
  EXPECT_EQ(Log().back().text, "Only one team is listed for this game!");
}

TEST_F(PlayoffBracketsTest, APlayedLaterGameIsTurnedSoTheBetterSeedIsAtHome) {
  // The seeds decide who belongs at home, whoever won. Boston, seed 1, is entered as the visitor
  // losing 17-24 at Chicago, seed 4; the display swaps teams and scores together, leaving Chicago
  // 24 at Boston 17.
  for (int s = 1; s <= 4; ++s) Seed(s, s);
  B().VisitingTeams[10] = 1;
  B().VisitorScores[10] = 17;
  B().HomeTeams[10] = 4;
  B().HomeScores[10] = 24;
  PlayoffDisplayGames();
  EXPECT_EQ(B().VisitingTeams[10], 4);
  EXPECT_EQ(B().VisitorScores[10], 24);
  EXPECT_EQ(B().HomeTeams[10], 1);
  EXPECT_EQ(B().HomeScores[10], 17);
  EXPECT_EQ(V().Games[10].VisitorLabel, " Chicago 24");
  EXPECT_EQ(V().Games[10].HomeLabel, " Boston 17");
  EXPECT_EQ(V().Games[10].Caption, "Box");
}

TEST_F(PlayoffBracketsTest, PrintedBracketsListKnownGamesRoundByRound) {
  B().VisitingTeams[1] = 1;
  B().HomeTeams[1] = 2;
  B().VisitorScores[1] = 24;
  B().HomeScores[1] = 17;
  // The same pair without scores, to show the second form of a printed game: names only, and the
  // at sign placed differently.
  B().VisitingTeams[2] = 1;
  B().HomeTeams[2] = 2;
  B().HomeTeams[9] = 3;  // one team only: not listed, and no line for its round
  const std::vector<std::string> expected = {"Playoff Brackets", "", "  Boston 24", "@ Denver 17", "",
                                             "  Boston",         " @Denver", "", std::string(50, '-')};
  EXPECT_EQ(PlayoffBracketLines(), expected);
  PlayoffPrintBrackets();
  EXPECT_EQ(Report.ReportKind, "DATA");
  const auto file = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("  Boston 24"), std::string::npos);
}

TEST_F(PlayoffBracketsTest, APlayedGameWithoutABoxFileSaysSoAndCreatesNothing) {
  B().VisitingTeams[1] = 1;
  B().HomeTeams[1] = 2;
  // One score above zero is enough to make the game count as played, so the command looks for a
  // box score instead of starting the game.
  B().VisitorScores[1] = 3;
  PlayoffGameCommand(1);
  EXPECT_EQ(Log().back().text, "Box score is not available!");
  // The result number names the box file, here BOX7.BOX. Looking for it must not leave an empty
  // file behind.
  B().ResultNumbers[1] = 7;
  PlayoffGameCommand(1);
  EXPECT_EQ(Log().back().title, "Unable to find box score file!");
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + "BOX7.BOX"));
}

TEST_F(PlayoffBracketsTest, ClearingSeedsWritesAtOnceAndClearingResultsKeepsBoxNumbers) {
  Seed(1, 1);
  // Bracket 3 is made current while the data sits in brackets 1 and 2, so the clearing has to
  // reach beyond the current bracket and leave the index at 3.
  Playoffs.CurrentPlayoffIndex = 3;
  test::Messages().answers.push_back(MsgAnswer::No);
  PlayoffClearSeedings();
  EXPECT_EQ(B(1).SeededTeams[1], 1);
  test::Messages().answers.push_back(MsgAnswer::Yes);
  PlayoffClearSeedings();
  EXPECT_EQ(B(1).SeededTeams[1], 0);
  EXPECT_EQ(static_cast<uint8_t>(PlayoffsBytes()[1]), 0);
  EXPECT_EQ(Playoffs.CurrentPlayoffIndex, 3);

  B(2).HomeTeams[4] = 5;
  B(2).VisitorScores[4] = 9;
  B(2).Winners[4] = 5;
  B(2).ResultNumbers[4] = 12;
  test::Messages().answers.push_back(MsgAnswer::Yes);
  PlayoffClearResults();
  EXPECT_EQ(B(2).HomeTeams[4], 0);
  EXPECT_EQ(B(2).VisitorScores[4], 0);
  EXPECT_EQ(B(2).Winners[4], 0);
  // The box number outlives the cleared teams, scores and winner.
  EXPECT_EQ(B(2).ResultNumbers[4], 12);
}

TEST_F(PlayoffBracketsTest, ExitStoresUpdateStatsAndEndsTheSession) {
  Session.GameSessionActive = "Y";
  V().UpdateChecked = true;
  // The check box lives only in the window state until the exit copies it into the bracket and
  // saves it, at byte 97 of the file.
  PlayoffExit();
  EXPECT_EQ(B().UpdateStats, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(static_cast<uint8_t>(PlayoffsBytes()[97]), 1);
}

TEST_F(PlayoffBracketsTest, ALaunchedGameOpensTheSetUpAndACancelEndsTheSession) {
  Seed(1, 1);
  Seed(9, 9);
  PlayoffSetPairings();
  Game.GameSetupCancelled = 0;
  // Stands in for the set-up window and cancels as soon as it is opened. The flag is zeroed
  // beforehand, so a 1 can only come from here.
  RegisterWindow("GAMESETUP", {[] { Game.GameSetupCancelled = 1; }, [] { return false; }});
  PlayoffGameCommand(15);
  // Registrations are shared by the whole program, so remove this one before another test opens a
  // window.
  ClearRegisteredWindows();
  EXPECT_EQ(Game.PlayoffGameNumber, 15);
  EXPECT_EQ(Session.PlayoffGame, "Y");
  // Slot 1 takes the visitor and slot 2 the home team: seed 9 visits seed 1 in the championship.
  EXPECT_EQ(League.SlotTeamNumber[1], 9);
  EXPECT_EQ(League.SlotTeamNumber[2], 1);
  EXPECT_TRUE(V().WindowHidden);
  EXPECT_EQ(Session.GameSessionActive, "N");
}

}  // namespace
}  // namespace gv
