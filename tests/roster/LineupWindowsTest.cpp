// The lineup editing windows' rules, headless: the lineups window's lists, status texts,
// slot and role changes; the usage window; the quick substitution; the game-day list, the
// starting quarterbacks and the flex formations.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramState.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "RosterFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Seeds the shared global state (League, Game, Session, LineupWindows), calls the same functions a
// window's opening, click or button would run, then reads back grids, captions and lineup tables.
// The lineup tables come in mirrored pairs: OffenseAt(formation, slot) holds a player, and
// OffenseHome(player, formation) holds the slot he regularly owns; the defense has the same pair.
// Questions raised on the way go to the headless message service, which logs them and takes queued
// answers; with none queued a question counts as answered Yes. Order matters, because opening a
// window can reset what a test has set, and a queued answer goes to the next question asked.
class LineupWindowsTest : public test::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    // The address is taken again on every SetUp, so a Restart leaves messages_ on the service now
    // in use.
    messages_ = &UseHeadlessServices();
    // Four trailing blanks pad the name. The caption test expects one space between "City" and
    // "Player", so text built from this field has to trim it.
    League.SlotTeam[Slot].LocationName = "Harbor City    ";
  }
  // A player with names, on the team.
  static void Add(int p, const std::string& offense, const std::string& defense = "", const std::string& special = "") {
    AddPlayer(p, offense, defense, special);
    League.PlayerFirstNames[Slot][p] = "First" + std::to_string(p);
    // The stored form is last name, comma, first name. The part after the comma lacks the number,
    // so an expected "First1 Player1" shows that the first name came from PlayerFirstNames and
    // only the last name from here.
    Id(p).FullName = "Player" + std::to_string(p) + ",First";
    // Slots 1 to 5 are all switched on, so that a test can clear a single one and see its effect,
    // as the emergency-player test does with slot 3.
    for (int i = 1; i <= 5; ++i) {
      Usage(p).OffenseSlotFlags[i] = 1;
      Usage(p).DefenseSlotFlags[i] = 1;
    }
  }
  // A fresh start inside a table-driven test.
  void Restart() {
    // The reset comes first because SetUp only adds to the state. SetUp is virtual, so a derived
    // fixture's whole setup runs again; whatever a test body had set, queued answers included,
    // must be set anew afterwards.
    ResetProgramState();
    SetUp();
  }
  // Returns the titles in the order shown, so comparing the whole vector also proves that no
  // further message appeared.
  std::vector<std::string> Titles() const {
    std::vector<std::string> t;
    for (const auto& m : messages_->log) t.push_back(m.title);
    return t;
  }
  HeadlessMessages* messages_ = nullptr;
};

// ---- Usage window ----

TEST_F(LineupWindowsTest, UsageCaptionNamesTheTeamAndPlayer) {
  Add(1, "QB");
  UsageWindowActivate();
  EXPECT_EQ(LineupWindows.UsageCaption, "Harbor City Player Usage: First1 Player1");
}

// Numbers beyond a limit are stored as the nearest limit: "1000" becomes 999 and "-1" becomes 0.
// Fractions are rounded, so "98.6" gives 99, and text that is no number gives 0.
TEST_F(LineupWindowsTest, UsageTargetsAreStoredOnlyWithinTheirRange) {
  Add(1, "RB");
  UsageWindowActivate();
  struct Case {
    UsageTarget box;
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {UsageTarget::RushSeason, "999", 999},     {UsageTarget::RushSeason, "1000", 999},
      {UsageTarget::RushSeason, "0", 0},         {UsageTarget::RushSeason, "-1", 0},
      {UsageTarget::RushGame, "99", 99},         {UsageTarget::RushGame, "100", 99},
      {UsageTarget::ReceivingSeason, "199", 199}, {UsageTarget::ReceivingSeason, "200", 199},
      {UsageTarget::ReceivingGame, "98.6", 99},  {UsageTarget::ReceivingGame, "abc", 0},
  };
  for (const Case& c : cases) {
    UsageSetTarget(c.box, c.text);
    const PlayerRatings& r = Ratings(1);
    // Picks the rating field that belongs to the box just set; the last branch stands for
    // ReceivingGame, the one box left.
    const int stored = c.box == UsageTarget::RushSeason ? r.RushAttemptsBase
                       : c.box == UsageTarget::RushGame ? r.RushAttemptsPerGame
                       : c.box == UsageTarget::ReceivingSeason ? r.ReceptionsBase
                                                                : r.ReceptionsPerGame;
    EXPECT_EQ(stored, c.expected) << c.text;
  }
}

// One half of a double code is enough: "TE-WR" and "QB-RB" both show the lists. For other players
// the display itself wipes the two stored settings, so merely showing a guard changes his data.
TEST_F(LineupWindowsTest, UsageBlockingListsShowOnlyForBacksAndTightEnds) {
  const struct {
    const char* code;
    bool shown;
  } cases[] = {{"WR", false}, {"RB", true}, {"TE-WR", true}, {"QB-RB", true}, {"QB", false}, {"G", false}};
  int p = 1;
  for (const auto& c : cases) {
    // Each case gets its own roster index, so settings wiped for one player cannot carry over into
    // the next case.
    Add(p, c.code);
    Usage(p).RbTePassBlock = 3;
    Usage(p).RbTeSplitWide = 2;
    League.CurrentPlayerIndex = p;
    DisplayUsagePlayer();
    EXPECT_EQ(LineupWindows.UsageBlockListsShown, c.shown) << c.code;
    EXPECT_EQ(Usage(p).RbTePassBlock, c.shown ? 3 : 0) << c.code;
    EXPECT_EQ(Usage(p).RbTeSplitWide, c.shown ? 2 : 0) << c.code;
    ++p;
  }
}

// Displaying a player corrects his stored settings, and the fallback differs by field: a bad
// preferred side, rest setting or slot flag becomes 0, while Blowout and PullWhenOutOfPosition
// become 1. A preferred side of 2 is valid and stays.
TEST_F(LineupWindowsTest, UsageRepairsOutOfRangeSettings) {
  Add(1, "G");
  Usage(1).OffensePreferredSide = 5;
  Usage(1).DefensePreferredSide = 2;
  Usage(1).RestWhenTired = 2;
  Usage(1).Blowout = 7;
  Usage(1).PullWhenOutOfPosition = 3;
  Usage(1).OffenseSlotFlags[2] = 4;
  League.CurrentPlayerIndex = 1;
  DisplayUsagePlayer();
  EXPECT_EQ(Usage(1).OffensePreferredSide, 0);
  EXPECT_EQ(Usage(1).DefensePreferredSide, 2);
  EXPECT_EQ(Usage(1).RestWhenTired, 0);
  EXPECT_EQ(Usage(1).Blowout, 1);
  EXPECT_EQ(Usage(1).PullWhenOutOfPosition, 1);
  EXPECT_EQ(Usage(1).OffenseSlotFlags[2], 0);
  // Both preferred-side lists store their choice.
  UsageSetList(UsageList::DefensePreferredSide, 1);
  UsageSetList(UsageList::OffensePreferredSide, 2);
  EXPECT_EQ(Usage(1).DefensePreferredSide, 1);
  EXPECT_EQ(Usage(1).OffensePreferredSide, 2);
}

// The check is open outside a game whatever the clock says. In a game it needs quarter 1 with the
// full quarter left: 15 minutes are 900 seconds, so 899 already locks it, and so does a full clock
// in quarter 2.
TEST_F(LineupWindowsTest, ActiveCheckLocksAfterTheFirstSnap) {
  Add(1, "QB");
  LeagueRules.QuarterMinutes = 15;
  const struct {
    bool game;
    int quarter, seconds;
    bool enabled;
  } cases[] = {{false, 3, 10, true}, {true, 1, 900, true}, {true, 1, 899, false}, {true, 2, 900, false}};
  for (const auto& c : cases) {
    Session.GameSessionActive = c.game ? "Y" : "N";
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    UsageWindowActivate();
    EXPECT_EQ(LineupWindows.UsageActiveEnabled, c.enabled) << c.quarter << " " << c.seconds;
    // Put back to 0 for each case, since an earlier case that was allowed leaves 99 here.
    Id(1).Active = 0;
    // Clearing the check stores 99, so 99 means not active and 0 means active. While the check is
    // locked the call must leave the 0 alone, even though it is made directly and not through the
    // disabled control.
    UsageSetCheck(UsageCheck::Active, 0, false);
    EXPECT_EQ(Id(1).Active, c.enabled ? 99 : 0);
  }
}

// Opening the window must not rewrite the stored status: a player who is out (99) is still out
// afterwards.
TEST_F(LineupWindowsTest, ActivationMarksNobodyActive) {
  Add(1, "QB");
  Id(1).Active = 99;
  UsageWindowActivate();
  EXPECT_EQ(Id(1).Active, 99);
}

TEST_F(LineupWindowsTest, UncheckingActiveInAGameTakesHimOutOfEveryFormation) {
  Add(1, "QB");
  // Both halves of each pair are filled, on offense and defense. Clearing only the formation slot
  // would leave a home slot from which a later lineup build could put him back.
  OffenseAt(3, 6) = 1;
  OffenseHome(1, 3) = 6;
  DefenseAt(4, 9) = 1;
  DefenseHome(1, 4) = 9;
  StartGame();
  Game.GameQuarter = 1;
  // A full first quarter keeps the active check unlocked; with less time left the call below would
  // be refused and nothing would be cleared.
  Game.QuarterSecondsLeft = 900;
  LeagueRules.QuarterMinutes = 15;
  UsageWindowActivate();
  UsageSetCheck(UsageCheck::Active, 0, false);
  EXPECT_EQ(OffenseAt(3, 6), 0);
  EXPECT_EQ(OffenseHome(1, 3), 0);
  EXPECT_EQ(DefenseAt(4, 9), 0);
  EXPECT_EQ(DefenseHome(1, 4), 0);
}

// Zero games would mean dividing by zero, so they count as one: 40 rushes stay 40 a game. For
// player 2, 88 catches in 16 games are 5.5, stored as 6, while his season pass attempts are taken
// over as they are.
TEST_F(LineupWindowsTest, RealUsageCountsAPlayerWithoutGamesAsOneGame) {
  Add(1, "RB");
  Add(2, "WR");
  Real(1).Games = 0;
  Real(1).RushAttempts = 40;
  Real(1).Receptions = 7;
  Real(2).Games = 16;
  Real(2).Receptions = 88;  // 5.5 a game rounds up
  Real(2).PassAttempts = 3;
  UsageWindowActivate();
  SetAllPlayersToRealUsage();
  EXPECT_EQ(Ratings(1).RushAttemptsPerGame, 40);
  EXPECT_EQ(Ratings(1).ReceptionsPerGame, 7);
  EXPECT_EQ(Ratings(2).ReceptionsPerGame, 6);
  EXPECT_EQ(Ratings(2).PassAttemptsBase, 3);
  EXPECT_EQ(Ratings(2).UsageRateMarker, 22);
}

// ---- Lineups window: lists and texts ----

TEST_F(LineupWindowsTest, OutsideAGameBothTabsStartAtFormationOne) {
  Add(1, "QB");
  LineupWindows.LineupOffenseFormation = 7;
  LineupWindows.LineupDefenseFormation = 9;
  LineupWindowActivate();
  EXPECT_EQ(LineupWindows.LineupOffenseFormation, 1);
  EXPECT_EQ(LineupWindows.LineupDefenseFormation, 1);
  // In a game the caller's formations stay.
  StartGame();
  LineupWindows.LineupOffenseFormation = 7;
  LineupWindowActivate();
  EXPECT_EQ(LineupWindows.LineupOffenseFormation, 7);
  // The list counts from 0 and formations from 1, so formation 7 is entry 6.
  EXPECT_EQ(LineupWindows.PlatoonSelected, 6);
}

// Each entry starts with its number in two places. A flex name is padded to 13 characters and
// followed by three blanks and its mark, so the 11 characters of "3 WR - 2 RB" are followed by
// five blanks, and an unset choice shows 13 blanks in place of a name. The third tab has no
// formation list and hides it.
TEST_F(LineupWindowsTest, FormationListsAndFlexEntries) {
  League.GamePlans[Team].OffenseFormationChoices[1] = 5;
  League.GamePlans[Team].OffenseFormationChoices[2] = 0;
  LineupWindows.LineupTab = 0;
  DisplayPlatoonList();
  ASSERT_EQ(LineupWindows.PlatoonEntries.size(), 13u);
  EXPECT_EQ(LineupWindows.PlatoonEntries[0], " 1> 3 WR - 2 RB     *FLEX 1");
  EXPECT_EQ(LineupWindows.PlatoonEntries[1], " 2> " + std::string(13, ' ') + "   *FLEX 2");
  EXPECT_EQ(LineupWindows.PlatoonEntries[12], "13> " + Formations.OffenseFormationNames[13]);
  LineupWindows.LineupTab = 1;
  DisplayPlatoonList();
  EXPECT_EQ(LineupWindows.PlatoonEntries.size(), 15u);
  LineupWindows.LineupTab = 2;
  DisplayPlatoonList();
  EXPECT_FALSE(LineupWindows.PlatoonVisible);
}

TEST_F(LineupWindowsTest, StatusTexts) {
  Add(1, "WR");
  struct Case {
    const char* name;
    bool game;
    int injury, rest;
    const char* letter;
    double energy;
    const char* expected;
  };
  // Outside a game an injury shows its count, and rest without an injury shows a question mark. In
  // a game the kind letter decides: "R" gives "Temp-" with the plays left, "P" gives "Inj-P".
  // Energy is rounded before it is judged, so 99.5 counts as 100 and shows nothing, while 99.4
  // shows "99%".
  const Case cases[] = {
      {"healthy", false, 0, 0, " ", 100, ""},
      {"resting outside a game", false, 0, 4, " ", 100, "Inj-?"},
      {"injured outside a game", false, 3, 0, " ", 100, "Inj-3"},
      {"out one game", true, 1, 0, "Q", 100, "OutQ"},
      {"probable, resting", true, 0, 2, "P", 100, "Inj-P"},
      {"temporary", true, 0, 5, "R", 100, "Temp-5"},
      {"99.4 % energy", true, 0, 0, " ", 99.4, "99%"},
      {"99.5 % energy", true, 0, 0, " ", 99.5, ""},
      {"worn out in a game", true, 0, 0, " ", 0, "0%"},
      // Outside a game every player is fresh, whatever a meter holds (a finished game's
      // last value, or none kept at all).
      {"a meter left outside a game", false, 0, 0, " ", 62, ""},
      {"no meter kept outside a game", false, 0, 0, " ", 0, ""},
  };
  for (const Case& c : cases) {
    // Every input of the text is written for each case, because the same player and the same
    // global state serve them all.
    Session.GameSessionActive = c.game ? "Y" : "N";
    Id(1).CurrentInjury = static_cast<uint8_t>(c.injury);
    League.RestPlaysLeft[Slot][1] = static_cast<int16_t>(c.rest);
    Traits(1).InjuryKindLetter = c.letter;
    League.FatigueMeter[Slot][1] = c.energy;
    League.CurrentPlayerIndex = 1;
    BuildStatusText();
    EXPECT_EQ(LineupWindows.LineupStatusText, c.expected) << c.name;
  }
}

TEST_F(LineupWindowsTest, EmergencyPlayerRemovedInSomeSituationsIsMarkedExceptOnSpecialTeams) {
  Add(1, "QB");
  Add(2, "QB", "", "P");
  Usage(2).OnlyPlayInEmergencies = 1;
  Usage(2).OffenseSlotFlags[3] = 0;
  OffenseAt(1, 6) = 1;
  Traits(2).QbDepth() = 9;
  League.Punter[Slot] = 2;
  LineupWindowActivate();
  // Mind the index order: LineupCellPlayers takes column then row, while Grid.Text takes row then
  // column. Both lines here look at row 5, which is slot 6, and at column 4, the first candidate
  // column.
  EXPECT_EQ(LineupWindows.LineupCellPlayers[4][5], 2);
  EXPECT_NE(LineupWindows.Grid.Text(5, 4).find("!  E Player2"), std::string::npos) << LineupWindows.Grid.Text(5, 4);
  // Tab 2 is special teams, where the same player stands as punter by his bare name, without the
  // "!" and "E" marks.
  LineupTabClick(2);
  EXPECT_EQ(LineupWindows.Grid.Text(4, 1), "Player2");
}

// Player 4 leads on depth alone with no rushes at all. Players 2 and 3 tie at 200 rushes, so the
// lower index goes first, and player 1 with 50 comes last.
TEST_F(LineupWindowsTest, CandidatesRankByDepthThenVolumeAndLowerSlotWinsTies) {
  for (int p = 1; p <= 4; ++p) Add(p, "RB");
  Real(1).RushAttempts = 50;
  Real(2).RushAttempts = 200;
  Real(3).RushAttempts = 200;
  Traits(4).RbDepth() = 1;  // one depth step outweighs any volume
  LineupWindowActivate();
  const int rbRow = 0;  // formation 1 (2 WR - 2 RB table): slot 1 is a back
  // Checks the premise before the ranking. The table is indexed by slot, then by formation table;
  // if slot 1 were no longer a back, the rushing totals above would not explain the expected
  // order.
  ASSERT_EQ(Formations.OffenseSlotPositions[1][3], "RB");
  EXPECT_EQ(LineupWindows.LineupCellPlayers[4][rbRow], 4);
  EXPECT_EQ(LineupWindows.LineupCellPlayers[5][rbRow], 2);
  EXPECT_EQ(LineupWindows.LineupCellPlayers[6][rbRow], 3);
  EXPECT_EQ(LineupWindows.LineupCellPlayers[7][rbRow], 1);
  // A 0 ends the list: four backs fill columns 4 to 7.
  EXPECT_EQ(LineupWindows.LineupCellPlayers[8][rbRow], 0);
}

// ---- Lineups window: slot changes ----

class LineupSlotChangeTest : public LineupWindowsTest {
 protected:
  // Player 1 gets no depth value, only the home slot, so it is the home slot that puts him ahead
  // of players 2 and 3, whose depth is set.
  void SetUp() override {
    LineupWindowsTest::SetUp();
    // Three quarterbacks; A (1) is the regular starter of formation 3's slot 6.
    for (int p = 1; p <= 3; ++p) Add(p, "QB");
    Traits(2).QbDepth() = 9;
    Traits(3).QbDepth() = 8;
    OffenseHome(1, 3) = 6;
    // Must follow the home slot and the depths, because the build reads them to fill the
    // formations; the tests start with player 1 in formation 3, slot 6.
    BuildTeamLineups();
    LineupWindows.LineupOffenseFormation = 3;
  }
  // Searches the ten candidate columns, 4 to 13, in the row of slot 6. Tests look the column up
  // because the ranking decides where a player stands; -1 means he is not listed.
  int CandidateColumn(int p) {
    for (int c = 4; c < 14; ++c)
      if (LineupWindows.LineupCellPlayers[c][5] == p) return c;
    return -1;
  }
};

TEST_F(LineupSlotChangeTest, OutsideAGameADoubleClickMovesTheHomeSlot) {
  LineupWindowActivate();
  // Has to be set again: outside a game the activation has just put the formation back to 1. The
  // display then fills the cells that the double click reads.
  LineupWindows.LineupOffenseFormation = 3;
  DisplayOffense();
  ASSERT_EQ(LineupWindows.LineupCellPlayers[1][5], 1);
  LineupGridDoubleClick(5, CandidateColumn(3));
  EXPECT_EQ(OffenseHome(3, 3), 6);
  EXPECT_EQ(OffenseHome(1, 3), 0);
  EXPECT_EQ(OffenseAt(3, 6), 3);
  EXPECT_TRUE(messages_->log.empty());
}

// Three players matter here: 1 owns the slot, 2 fills it for now, and 3 is put in. Yes moves the
// home slot from 1 to 3 and No leaves it with 1. Either way 3 plays at once, and 2 never gains a
// home slot.
TEST_F(LineupSlotChangeTest, InAGameReplacingAStandInAsksAboutTheRegularStarter) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    Restart();
    StartGame();
    LineupWindows.LineupOffenseFormation = 3;
    LineupWindowActivate();
    OffenseAt(3, 6) = 2;  // B stands in for A, for this game only
    DisplayOffense();
    // Emptied so that the size check below counts only what the double click asks.
    messages_->log.clear();
    messages_->answers = {answer};
    LineupGridDoubleClick(5, CandidateColumn(3));
    ASSERT_EQ(messages_->log.size(), 1u);
    EXPECT_EQ(messages_->log[0].text,
              "Also replace the original starter (Player1) in this lineup for the remainder of the game?");
    EXPECT_EQ(messages_->log[0].title, "Make This Change Permanent?");
    if (answer == MsgAnswer::Yes) {
      EXPECT_EQ(OffenseHome(1, 3), 0);
      EXPECT_EQ(OffenseHome(3, 3), 6);
    } else {
      EXPECT_EQ(OffenseHome(1, 3), 6);
      EXPECT_EQ(OffenseHome(3, 3), 0);
    }
    EXPECT_EQ(OffenseAt(3, 6), 3);
    EXPECT_EQ(OffenseHome(2, 3), 0);
  }
}

// Player 3 always comes in. There is no warning on first down, with no previous quarterback (0),
// or when he was the previous one himself; from second down on, a different previous quarterback
// brings it.
TEST_F(LineupSlotChangeTest, QuarterbackWarningOnlyForANewQuarterbackAfterFirstDown) {
  const struct {
    int down, previous;
    bool asked;
  } cases[] = {{1, 1, false}, {2, 0, false}, {2, 3, false}, {2, 1, true}, {3, 2, true}};
  for (const auto& c : cases) {
    Restart();
    StartGame();
    LineupWindows.LineupOffenseFormation = 3;
    LineupWindowActivate();
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.PreviousQuarterback = c.previous;
    messages_->log.clear();
    messages_->answers = {MsgAnswer::No};
    LineupGridDoubleClick(5, CandidateColumn(3));
    // The icon tells this warning apart from the question about a permanent change.
    const bool asked = !messages_->log.empty() && messages_->log[0].icon == MsgIcon::Critical;
    EXPECT_EQ(asked, c.asked) << c.down << " " << c.previous;
    // The No answer cancels the substitution, so player 1 keeps the slot; where nothing was asked,
    // player 3 has it.
    EXPECT_EQ(OffenseAt(3, 6), c.asked ? 1 : 3);
  }
}

// ---- Special-teams tab ----

TEST_F(LineupWindowsTest, GunnerRoleMovesAndKickReturnerKeepsTheLastNumber) {
  for (int p = 1; p <= 4; ++p) Add(p, "WR", "CB", "KR");
  // Gives the players different values, from 1 to 4 in coverage and from 20 to 80 yards per kick
  // return (100 * p over 5 returns).
  for (int p = 1; p <= 4; ++p) {
    Usage(p).CoverageRating = static_cast<uint8_t>(p);
    Real(p).KickReturns = 5;
    Real(p).KickReturnYards = static_cast<int16_t>(100 * p);
  }
  LineupWindows.LineupTab = 2;
  LineupWindowActivate();
  // The row comes first here, although the table itself is indexed by column first. In this tab
  // rows 12 and 13 are the first two gunner roles, and rows 7 and 8 the two kick returners.
  auto column = [](int row, int p) {
    for (int c = 4; c < 14; ++c)
      if (LineupWindows.LineupCellPlayers[c][row] == p) return c;
    return -1;
  };
  LineupGridDoubleClick(12, column(12, 4));  // ST 1
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][1], 4);
  EXPECT_EQ(Usage(4).GunnerNumber, 1);
  EXPECT_EQ(column(13, 4), -1);  // a gunner is no candidate for another gunner role
  // The rule itself: ST 2 given to the ST 1 holder empties ST 1.
  LineupWindows.LineupCellPlayers[4][13] = 4;
  // The list leaves a gunner out, so his number was written into the cell by hand; the click takes
  // the player from that cell. The role then moves as a whole: both the team's table and the
  // player's own GunnerNumber change.
  LineupGridDoubleClick(13, 4);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][1], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][2], 4);
  EXPECT_EQ(Usage(4).GunnerNumber, 2);

  // KR1 then KR2 for the same player: after a rebuild only KR2 keeps him.
  LineupGridDoubleClick(7, column(7, 1));
  EXPECT_EQ(column(8, 1), -1);
  LineupWindows.LineupCellPlayers[4][8] = 1;
  LineupGridDoubleClick(8, 4);
  // Unlike the gunner roles, the first returner role is not emptied by the click. He holds both
  // until the next build, which keeps the higher number and sets the other to 0.
  EXPECT_EQ(League.KickReturners[Slot][1], 1);
  EXPECT_EQ(League.KickReturners[Slot][2], 1);
  BuildTeamLineups();
  EXPECT_EQ(League.KickReturners[Slot][1], 0);
  EXPECT_EQ(League.KickReturners[Slot][2], 1);
}

TEST_F(LineupWindowsTest, KickoffCandidatesNeedAScoreAboveZero) {
  Add(1, "", "", "K");
  Add(2, "", "", "K");
  Add(3, "", "", "K");
  Id(1).KickoffAverage = 0;
  Id(1).KickoffAdjust = -100;  // 0: never listed
  Id(2).KickoffAverage = 1;
  Id(2).KickoffAdjust = -100;  // 1
  Id(3).KickoffAverage = 0;
  // By the arithmetic of the two players above, this comes to -1, so a negative score is left out
  // just as 0 is.
  Id(3).KickoffAdjust = -101;
  LineupWindows.LineupTab = 2;
  LineupWindowActivate();
  EXPECT_EQ(LineupWindows.LineupCellPlayers[4][2], 2);
  EXPECT_EQ(LineupWindows.LineupCellPlayers[5][2], 0);
}

// ---- Quick sub ----

class QuickSubTest : public LineupWindowsTest {
 protected:
  // Builds one snap: formation 3 with player 1 as regular starter in slot 1, and three backs with
  // 10, 20 and 30 rushes, so player 3 ranks best. The last three assignments stand for the user's
  // pick of player 1 on the field, which the quick-sub window reads when it opens.
  void SetUp() override {
    LineupWindowsTest::SetUp();
    StartGame();
    // Fresh, as the team load starts every meter of a game's side.
    for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
    Game.OffenseSide = Slot;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseFormation = 3;
    for (int p = 1; p <= 3; ++p) Add(p, "RB");
    for (int p = 1; p <= 3; ++p) Real(p).RushAttempts = static_cast<int16_t>(10 * p);
    ASSERT_EQ(Formations.OffenseSlotPositions[1][3], "RB");
    OffenseAt(3, 1) = 1;
    OffenseHome(1, 3) = 1;
    League.SlotPlayerStats[GameStatSet][Slot][1].Games = 1;
    LineupWindows.PickedTeam = Slot;
    LineupWindows.PickedPositionIndex = 1;
    LineupWindows.SelectedPlayerSlot = 1;
  }
  // Starts at row 1 because row 0 holds no player: a grid with nothing listed still has one row.
  // Returns -1 when the player is not listed.
  int RowOf(int p) {
    const GridData& g = LineupWindows.QuickSubGrid;
    for (int r = 1; r < g.Rows(); ++r)
      if (g.Text(r, 0) == std::to_string(p)) return r;
    return -1;
  }
};

TEST_F(QuickSubTest, ListsOwnPositionPlayersBestFirstWithTheCaption) {
  QuickSubActivate();
  EXPECT_EQ(LineupWindows.QuickSubCaption, "Quick sub for Player1");
  EXPECT_EQ(Game.QuickSubsOpened, 1);
  // Three backs and row 0 make four rows. The man being replaced is listed as well, last with his
  // 10 rushes and marked "Lineup".
  ASSERT_EQ(LineupWindows.QuickSubGrid.Rows(), 4);
  EXPECT_EQ(LineupWindows.QuickSubGrid.Text(1, 0), "3");
  EXPECT_EQ(LineupWindows.QuickSubGrid.Text(3, 0), "1");
  EXPECT_EQ(LineupWindows.QuickSubGrid.Text(3, 2), "Lineup");
  EXPECT_EQ(LineupWindows.QuickSubHeader.Text(0, 6), "Rush");
}

TEST_F(QuickSubTest, NothingIsListedOnAKickingSnap) {
  for (const char* state : {"KICKOFF", "PUNT", "FIELDGOAL"}) {
    Game.PlayboxState = state;
    QuickSubActivate();
    EXPECT_EQ(LineupWindows.QuickSubGrid.Rows(), 1) << state;
  }
}

TEST_F(QuickSubTest, ReducedEffectivenessIsAskedBelow79AndAHalfPercent) {
  for (const double energy : {79.4, 79.5}) {
    Restart();
    // Set after Restart, which puts every meter back to 100. Restarting also takes player 3 out of
    // the slot again, so the second case really substitutes him.
    League.FatigueMeter[Slot][3] = energy;
    QuickSubActivate();
    messages_->log.clear();
    QuickSubDoubleClick(RowOf(3));
    const bool asked = !messages_->log.empty() &&
                       messages_->log[0].text == "Play First3 Player3 at reduced effectiveness?";
    EXPECT_EQ(asked, energy < 79.5) << energy;
    // He goes in either way, since with no answer queued the question counts as Yes.
    EXPECT_EQ(OffenseAt(3, 1), 3);
  }
}

TEST_F(QuickSubTest, GlobalSubstitutionSkipsFormationsHoldingHimAndAGameOnlyAnswerKeepsHomeSlots) {
  // Formations whose slot 1 is a back: 3 (the snap's) and others; player 3 already plays in 5.
  const std::string label = Formations.OffenseSlotPositions[1][3];
  std::vector<int> same;
  for (int g = 1; g <= OffenseFormationCount; ++g)
    if (g != 3 && Formations.OffenseSlotPositions[1][g] == label) same.push_back(g);
  ASSERT_GE(same.size(), 2u);
  // In the first formation player 3 already has slot 2, so giving him slot 1 as well would put him
  // on the field twice. The second formation is free for him.
  const int held = same[0], other = same[1];
  OffenseAt(held, 2) = 3;
  OffenseAt(other, 1) = 2;
  OffenseHome(2, other) = 1;
  OffenseAt(3, 1) = 2;  // player 2 stands in for regular starter 1
  ProgramSettings.QuickSubOption = 99;
  ProgramSettings.GlobalSubstitutions = 1;
  QuickSubActivate();
  // One answer is enough: player 3 is at full energy, so no question about effectiveness comes
  // first to use it up.
  messages_->answers = {MsgAnswer::No};
  QuickSubDoubleClick(RowOf(3));
  EXPECT_EQ(Titles(), std::vector<std::string>{"Make This Change Permanent?"});
  EXPECT_EQ(messages_->log[0].text,
            "Also replace the orignal starter (First1 Player1) in this lineup for the remainder of the game?");
  EXPECT_EQ(OffenseAt(3, 1), 3);
  EXPECT_EQ(OffenseAt(held, 1), 0);  // he already plays there
  EXPECT_EQ(OffenseAt(held, 2), 3);
  EXPECT_EQ(OffenseAt(other, 1), 3);
  // The No answer keeps every home slot as it was: player 1 in formation 3 and player 2 in the
  // other formation, although player 3 now plays in both.
  EXPECT_EQ(OffenseHome(1, 3), 1);
  EXPECT_EQ(OffenseHome(2, other), 1);
  EXPECT_EQ(OffenseHome(3, other), 0);
  // The selection follows the substitution, so it now points at player 3 and no longer at the man
  // he replaced.
  EXPECT_EQ(LineupWindows.SelectedPlayerSlot, 3);
}

TEST_F(QuickSubTest, OkStoresTheGlobalCheckAndSavesTheSettings) {
  Folders.ProgramFolder = "C:\\.gridvane";
  ASSERT_TRUE(MakeFolder(Folders.ProgramFolder));
  QuickSubActivate();
  EXPECT_TRUE(LineupWindows.GlobalCheck);  // the first opening turns it on
  LineupWindows.GlobalCheck = false;
  // Setting and check are made to disagree on purpose, so that the 0 below can only have come from
  // the check.
  ProgramSettings.GlobalSubstitutions = 1;
  QuickSubOk();
  EXPECT_EQ(ProgramSettings.GlobalSubstitutions, 0);
  const std::string bytes = test::ReadHostFile(".gridvane/FbSetup2026.dat");
  // Offsets count from 0, so reading byte 679 needs at least 680 bytes. That byte holds the global
  // setting: 0 after the first OK and 1 after the second.
  ASSERT_GT(bytes.size(), 679u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[678]), 99);
  EXPECT_EQ(static_cast<uint8_t>(bytes[679]), 0);
  LineupWindows.GlobalCheck = true;
  QuickSubOk();
  EXPECT_EQ(static_cast<uint8_t>(test::ReadHostFile(".gridvane/FbSetup2026.dat")[679]), 1);
}

// ---- Game day ----

class GameDayTest : public LineupWindowsTest {
 protected:
  // Player 1 is the only quarterback and the scheduled starter of game 3. The game-day list takes
  // its rows from the roster window, so row r shows player r for the first ten, while 11 to 45 are
  // on the club but not shown.
  void SetUp() override {
    LineupWindowsTest::SetUp();
    for (int p = 1; p <= 45; ++p) Add(p, p == 1 ? "QB" : "WR");
    League.GamePlans[Team].StartingQuarterbacks[3] = 1;
    // The roster window lists the first ten players.
    RosterWindow.Grid.SetRows(1);
    for (int p = 1; p <= 10; ++p) RosterWindow.Grid.AddItem(std::to_string(p));
  }
};

TEST_F(GameDayTest, TheScheduledStarterStaysActive) {
  GameDayActivate();
  // The arguments are row and game. The click is refused with a message and the status stays 0,
  // which the grid shows as "Active"; the same click on game 4 goes through.
  GameDayGridClick(1, 3);
  EXPECT_EQ(Traits(1).GameDayList[3], 0);
  EXPECT_EQ(LineupWindows.GameDayGrid.Text(1, 3), "Active");
  ASSERT_EQ(messages_->log.size(), 1u);
  EXPECT_EQ(messages_->log[0].text, "Player1 is the scheduled starting QB for this week!");
  GameDayGridClick(1, 4);  // not his week
  EXPECT_EQ(Traits(1).GameDayList[4], GameDayInactive);
  EXPECT_EQ(LineupWindows.GameDayGrid.Text(1, 4), "----------");
  // A bulk inactive is undone for his week at the next display.
  GameDayTool(GameDayCommand::AllInactiveCompleteRoster);
  // The bulk command covers the starter too, but his own game comes back to 0 while game 5 stays
  // inactive.
  EXPECT_EQ(Traits(1).GameDayList[3], 0);
  EXPECT_EQ(Traits(1).GameDayList[5], GameDayInactive);
}

// The first number counts the club and the one in brackets the shown rows. In game 2, seven of 45
// players are out, leaving 38; two of these are among the ten shown, leaving 8.
TEST_F(GameDayTest, TotalsCountTheClubAndTheShownRows) {
  for (int p = 41; p <= 45; ++p) Traits(p).GameDayList[2] = GameDayInactive;
  Traits(9).GameDayList[2] = GameDayInactive;
  Traits(10).GameDayList[2] = GameDayInactive;
  GameDayActivate();
  EXPECT_EQ(LineupWindows.TotalActiveGrid.Text(1, 2), "38(8)");
  EXPECT_EQ(LineupWindows.TotalActiveGrid.Text(1, 1), "45(10)");
  EXPECT_EQ(LineupWindows.GameDayGrid.Text(0, 2), "   2");
  EXPECT_EQ(LineupWindows.GameDayGrid.Text(0, 0), "Game Number>");
}

TEST_F(GameDayTest, CancelRestoresStatusesAndBothSwitches) {
  League.GamePlans[Team].UseGameDayList = 1;
  // Has to run before the edits, since the copy taken here is what the cancel brings back.
  BackupGameDayStatuses();
  GameDayActivate();
  GameDayTool(GameDayCommand::AllInactiveGame, 7);
  GameDayUseListClick(false);
  // Queued only now, so that a question from the bulk command above cannot use up the answer meant
  // for the first cancel. That cancel keeps the edits; the second finds no queued answer, counts
  // as Yes and restores them.
  messages_->answers = {MsgAnswer::No};
  GameDayCancel();
  EXPECT_EQ(Traits(2).GameDayList[7], GameDayInactive);
  EXPECT_TRUE(GameDayCancel());
  EXPECT_EQ(Traits(2).GameDayList[7], 0);
  EXPECT_EQ(League.GamePlans[Team].UseGameDayList, 1);
  EXPECT_EQ(messages_->log.back().title, "Cancel changes?");
}

// After No the box must be cleared again by the code, or it would show a switch that the game plan
// does not have.
TEST_F(GameDayTest, ComputerGmQuestionAnsweredNoUnticksTheBox) {
  League.GamePlans[Team].UseGameDayList = 1;
  GameDayActivate();
  messages_->answers = {MsgAnswer::No};
  GameDayComputerGmClick(true);
  EXPECT_FALSE(LineupWindows.ComputerGeneralManagerCheck);
  EXPECT_EQ(League.GamePlans[Team].ComputerGeneralManager, 0);
  EXPECT_EQ(messages_->log.back().title, "Please confirm!");
  GameDayComputerGmClick(true);  // Yes
  EXPECT_EQ(League.GamePlans[Team].ComputerGeneralManager, 1);
}

TEST_F(GameDayTest, CompleteRosterActiveRunsItsRoutine) {
  // Player 30 is not among the ten shown rows, so his change proves that the command reaches the
  // complete roster.
  Traits(30).GameDayList[9] = GameDayInactive;
  GameDayActivate();
  EXPECT_EQ(LineupWindows.GameDayMenuCaptions[1], "Set All ACTIVE - Full Season(Complete Roster)");
  GameDayTool(GameDayCommand::AllActiveCompleteRoster);
  EXPECT_EQ(messages_->log.back().text, "Set All Players To ACTIVE?");
  EXPECT_EQ(Traits(30).GameDayList[9], 0);
}

// ---- Starting quarterbacks ----

TEST_F(LineupWindowsTest, QuarterbackCandidatesAndOrder) {
  Add(1, "QB");   // 0 attempts: last
  Add(2, "WR");   // 5 attempts: a candidate
  Add(3, "WR");   // 4 attempts: not
  Add(4, "QB");   // 250
  Add(5, "QB");   // 250
  Add(6, "QB");   // 700: first
  Add(7, "QB");   // 600: with the 700, in roster order
  Real(2).PassAttempts = 5;
  Real(3).PassAttempts = 4;
  Real(4).PassAttempts = 250;
  Real(5).PassAttempts = 250;
  Real(6).PassAttempts = 700;
  Real(7).PassAttempts = 600;
  StartingQuarterbacksActivate();
  EXPECT_EQ(LineupWindows.QuarterbackCandidates, (std::vector<int>{6, 7, 4, 5, 2, 1}));
  // Six candidates plus the dashed line at entry 0, which stands for no starter. Entry n is
  // therefore candidate n - 1.
  ASSERT_EQ(LineupWindows.QuarterbackEntries.size(), 7u);
  EXPECT_EQ(LineupWindows.QuarterbackEntries[0], std::string(99, '-'));
  EXPECT_EQ(LineupWindows.QuarterbackEntries[1], PadField("Player6,First", 20) + " Att 700 G  0");
  League.GamePlans[Team].StartingQuarterbacks.Fill(4);
  // Choosing entry 0 for game 5 stores 0 there; games 4 and 6 keep player 4, so one list changes
  // one game only.
  QuarterbackListClick(5, 0);
  EXPECT_EQ(League.GamePlans[Team].StartingQuarterbacks[5], 0);
  EXPECT_EQ(League.GamePlans[Team].StartingQuarterbacks[4], 4);
  EXPECT_EQ(League.GamePlans[Team].StartingQuarterbacks[6], 4);
  // A stored player who is no longer a candidate shows no selection.
  League.GamePlans[Team].StartingQuarterbacks[8] = 3;
  StartingQuarterbacksActivate();
  // -1 differs from 0: here a player is stored but cannot be shown, while entry 0 means that none
  // is stored. Player 4 is at index 2 among the candidates and so is entry 3.
  EXPECT_EQ(LineupWindows.QuarterbackSelected[8], -1);
  EXPECT_EQ(LineupWindows.QuarterbackSelected[5], 0);
  EXPECT_EQ(LineupWindows.QuarterbackSelected[4], 3);
}

// ---- Flex ----

TEST_F(LineupWindowsTest, FlexChoiceZeroShowsTheFirstTableAndTheNoteComesOncePerInstallation) {
  Folders.ProgramFolder = "C:\\.gridvane";
  ASSERT_TRUE(MakeFolder(Folders.ProgramFolder));
  FlexLineupsActivate();
  EXPECT_EQ(LineupWindows.FlexOffenseSelected[1], 0);
  // Opening the window also writes to the plan: the unset choice 0 becomes 3, the table behind the
  // first offense entry. The defense has no such default and shows no selection.
  EXPECT_EQ(League.GamePlans[Team].OffenseFormationChoices[1], 3);
  EXPECT_EQ(Formations.OffenseFormationNames[3], "2 WR - 2 RB");
  EXPECT_EQ(LineupWindows.FlexDefenseSelected[1], -1);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Did you know?"});
  // Another club: no note.
  League.CurrentTeamNumber = Team + 1;
  FlexLineupsActivate();
  EXPECT_EQ(Titles().size(), 1u);
  FlexDefenseClick(1, 1);
  // Defense choices are stored as entry plus one, so entry 1 becomes 2.
  EXPECT_EQ(League.GamePlans[Team + 1].DefenseFormationChoices[1], 2);
}

}  // namespace
}  // namespace gv
