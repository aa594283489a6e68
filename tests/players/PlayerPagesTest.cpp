// The ratings grid and usage grid, the "Coach" page, the in-place edits and commands, and the
// era figures of a player on no loaded roster.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PlayerWindowFixture.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Drives the player window's model through its event functions and reads the results back from
// grids, controls and league records. Make writes a player into the league state and returns a
// reference to him; Show then selects him and activates the form, so whatever the page is to
// display must be stored before Show. Edits go through the click and edit functions, and the
// reference tells what was really stored. The era tests open no window: they set the current slot
// and index themselves before the calculation, which takes no arguments.
const std::string Dashes(99, '-');

// ---- Ratings grid ----

using RatingsGrid = test::PlayerWindowFixture;

std::string Cell(int r, int c) { return PlayerWindow.RatingsGrid.Text(r, c); }

// Rows 0 to 30 hold a label in column 0 and a value in column 1, and six of them are separators
// with dashes in both. Values get a leading blank; a rating of 11 reads " 10+" while 6 stays " 6".
TEST_F(RatingsGrid, ThirtyOneRowsWithLabelsAndDashedSeparators) {
  PlayerRef t = Make(1, 70, "Light", "Matt", "T");
  t.Ratings.RunBlocking = 11;
  t.Ratings.PassBlocking = 6;
  // The trailing blanks matter: the cell puts one blank in front and trims nothing.
  t.Ratings.Contract = "2027  ";
  Show(1, 70);
  const GridData& g = PlayerWindow.RatingsGrid;
  ASSERT_EQ(g.Rows(), 31);
  EXPECT_EQ(Cell(1, 0), " Run Block");
  EXPECT_EQ(Cell(30, 0), " Contract");
  for (int r : {3, 8, 14, 17, 22, 25}) {
    EXPECT_EQ(Cell(r, 0), Dashes) << r;
    EXPECT_EQ(Cell(r, 1), Dashes) << r;
  }
  EXPECT_EQ(Cell(1, 1), " 10+");
  EXPECT_EQ(Cell(2, 1), " 6");
  EXPECT_EQ(Cell(30, 1), " 2027  ");
  EXPECT_EQ(Cell(9, 1), "") << "no rushing rows for a lineman";
  EXPECT_EQ(Cell(18, 1), "") << "no defence rows without a defensive position";
  EXPECT_LT(g.RowHeight(3), g.RowHeight(1));
  EXPECT_EQ(g.ForeColorFixed, 0xFFFFFF);
  // These are the home colours SetUp stored for team 1.
  EXPECT_EQ(g.BackColorFixed, 0x0000CC);
}

// Rows 23 and 24 appear for special-teams position K, or for another player whose kickoff average
// is above 55: a linebacker at 55 gets neither row, at 56 both. The punter, at 0, gets neither.
TEST_F(RatingsGrid, KickingRowsForKickersAndLongKickersOnly) {
  struct Case {
    const char* def;
    const char* st;
    int kickoff;
    bool shown;
  } cases[] = {{"", "K", 50, true}, {"LB", "", 50, false}, {"LB", "", 55, false}, {"LB", "", 56, true},
               {"LB", "", 60, true}, {"", "P", 0, false}};
  // The cases reuse one roster place, so Make has to overwrite the positions left by the case
  // before.
  for (const Case& c : cases) {
    PlayerRef p = Make(1, 40, "Kick", "Er", "", c.def, c.st);
    p.Id.KickoffAverage = static_cast<uint8_t>(c.kickoff);
    // The adjustment must not leak into row 23: an average of 50 reads " 50", not " 48".
    p.Id.KickoffAdjust = -2;
    Show(1, 40);
    EXPECT_EQ(!Cell(23, 1).empty(), c.shown) << c.def << c.st << c.kickoff;
    EXPECT_EQ(!Cell(24, 1).empty(), c.shown) << c.def << c.st << c.kickoff;
    if (c.shown) {
      EXPECT_EQ(Cell(23, 1), " " + std::to_string(c.kickoff));
    }
  }
}

TEST_F(RatingsGrid, HideRealStatsLeavesLabelsOnly) {
  PlayerRef p = Make(1, 21, "Law", "Ty", "", "CB");
  p.Ratings.PassDefense = 9;
  LeagueRules.HideRealStats = 1;
  Show(1, 21);
  // The loop includes the separator rows, so their dashes must vanish from column 1 as well.
  for (int r = 0; r < 31; ++r) EXPECT_EQ(Cell(r, 1), "") << r;
  EXPECT_EQ(Cell(19, 0), " Pass Defense");
}

// The usage grid outlives a change of player, so a count the next player lacks must be blanked
// rather than skipped.
TEST_F(RatingsGrid, UsageGridClearsThePreviousPlayersCounts) {
  PlayerRef runner = Make(1, 28, "Dillon", "Corey", "RB");
  runner.Real.RushAttempts = 345;
  runner.Real.Receptions = 15;
  runner.Real.KickReturns = 3;
  runner.Replay.RushAttempts = 120;
  runner.Replay.Punts = 1;
  Make(1, 66, "Neal", "Steve", "G");
  Show(1, 28);
  const GridData& u = PlayerWindow.UsageGrid;
  EXPECT_EQ(u.Text(0, 0), "Usage");
  EXPECT_EQ(u.Text(8, 0), "Games Missed");
  EXPECT_EQ(u.Text(1, 1), "345");
  EXPECT_EQ(u.Text(1, 2), "120");
  PlayerListClick(-1);  // nothing
  // This path bypasses Show, so the indexes are set by hand and DisplayPlayer alone has to clear
  // the runner's cells.
  League.CurrentPlayerIndex = 66;
  TeamBoard.SelectedPlayerSlot = 66;
  PlayerWindow.ShownPlayerIndex = 66;
  DisplayPlayer();
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(u.Text(r, c), "") << r << "," << c;
  // A pool player has no usage of his own to compare: nothing of the runner stays.
  Make(1, SparePlayerIndex, "Pool", "Guy", "RB");
  // The runner is shown again first, so that there are figures to clear; this time row 8, games
  // missed, must be blank too.
  Show(1, 28);
  Show(1, SparePlayerIndex, 1);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(u.Text(r, c), "") << r << "," << c;
}

// With the module on, column 2 takes its figures from the game plan instead of the replay line:
// 290 carries, not 40. The 4 replay receptions stay hidden because no regular-season receptions
// were stored.
TEST_F(RatingsGrid, PlayoffModuleComparesWithTheRegularSeasonCarriedIn) {
  PlayerRef p = Make(1, 28, "Dillon", "Corey", "RB");
  p.Real.RushAttempts = 345;
  p.Replay.RushAttempts = 40;  // the module's own games
  p.Replay.Receptions = 4;
  LeagueRules.PlayoffModule = 1;
  TeamGamePlan& plan = League.GamePlans[1];
  plan.RegularSeasonRushAttempts[28] = 290;
  plan.RegularSeasonGamesMissed[28] = 2;
  Show(1, 28);
  const GridData& u = PlayerWindow.UsageGrid;
  EXPECT_EQ(u.Text(1, 2), "290");
  EXPECT_EQ(u.Text(2, 2), "");
  EXPECT_EQ(u.Text(8, 2), "2");
  EXPECT_TRUE(Control("PlayoffModuleLabel").Visible);
}

// ---- Coach page ----

using CoachPage = test::PlayerWindowFixture;

// Opening the page writes to the player's record: both limits become 1 and the stored spy value 3
// becomes 0. The controls are disabled, so the user can't undo this.
TEST_F(CoachPage, ADefensiveEndIsLimitedAndNeverSpies) {
  PlayerRef de = Make(1, 90, "Warren", "Ty", "", "DE");
  de.Usage.QbSpy = 3;
  Show(1, 90);
  StatTabClick(4);
  EXPECT_EQ(de.Usage.LimitUseInCoverage, 1);
  EXPECT_EQ(de.Usage.LimitAutoBlitzing, 1);
  EXPECT_EQ(de.Usage.QbSpy, 0);
  EXPECT_FALSE(Control("LimitUseInCoverageCheck").Enabled);
  EXPECT_FALSE(Control("LimitAutoBlitzingCheck").Enabled);
  EXPECT_FALSE(Control("QbSpyList").Enabled);
  EXPECT_EQ(Control("QbSpyList").Items.at(static_cast<std::size_t>(Control("QbSpyList").ListIndex)), "Never");
}

// The same bad value 5 normalises differently by field: Blowout becomes ticked and 1,
// RestWhenTired unticked and 0. A preferred side of 3 falls back to 0.
TEST_F(CoachPage, StoredValuesOutOfRangeAreNormalised) {
  PlayerRef p = Make(1, 12, "Brown", "Troy", "WR");
  p.Usage.Blowout = 5;
  p.Usage.RestWhenTired = 5;
  p.Usage.OffensePreferredSide = 3;
  p.Usage.RbTeSplitWide = 2;
  Show(1, 12);
  StatTabClick(4);
  EXPECT_TRUE(Control("BlowoutCheck").Checked);
  EXPECT_EQ(p.Usage.Blowout, 1);
  EXPECT_FALSE(Control("RestWhenTiredCheck").Checked);
  EXPECT_EQ(p.Usage.RestWhenTired, 0);
  EXPECT_EQ(p.Usage.OffensePreferredSide, 0);
  EXPECT_EQ(p.Usage.RbTeSplitWide, 0) << "a receiver neither splits wide nor stays in to block";
  EXPECT_FALSE(Control("RbTeSplitWideList").Visible);
}

// An active session must keep the page from writing: the box is ticked as if the value were 1, yet
// the record still holds 5.
TEST_F(CoachPage, DuringAGameTheNormalisationIsShownNotStored) {
  PlayerRef p = Make(1, 12, "Brown", "Troy", "WR");
  p.Usage.Blowout = 5;
  Session.GameSessionActive = "Y";
  Show(1, 12);
  StatTabClick(4);
  EXPECT_TRUE(Control("BlowoutCheck").Checked);
  EXPECT_EQ(p.Usage.Blowout, 5);
}

TEST_F(CoachPage, AnUntickedSituationWithAStoredLineupPlaceWarns) {
  PlayerRef p = Make(1, 28, "Dillon", "Corey", "RB");
  // Make has allowed all five situations, so this stored place raises no warning until situation 1
  // is unticked.
  p.DepthCharts[1] = 7;
  Show(1, 28);
  EXPECT_FALSE(Control("UsageRemovalLabel").Visible);
  OffUsageCheckClick(1, false);
  EXPECT_EQ(p.Usage.OffenseSlotFlags[1], 0);
  EXPECT_TRUE(Control("UsageRemovalLabel").Visible);
  EXPECT_EQ(Caption("UsageRemovalLabel"), " Dillon will be removed from some lineups based on his usage settings. ");
  EXPECT_EQ(Control("OffUsageCheck", 1).ForeColor, 0x0000FF);
  OffUsageCheckClick(1, true);
  EXPECT_FALSE(Control("UsageRemovalLabel").Visible);
  // The emergency text replaces the lineup warning, and it appears although situation 1 is ticked
  // again.
  CoachCheckClick(CoachCheck::OnlyPlayInEmergencies, true);
  EXPECT_EQ(Caption("UsageRemovalLabel"), " Will only play in an emergency! ");
}

TEST_F(CoachPage, AGameOnlyLineupIsListedWithAStar) {
  Formations.OffenseFormationNames[1] = "Pro Set";
  Formations.OffenseFormationNames[2] = "Shotgun";
  PlayerRef p = Make(1, 28, "Dillon", "Corey", "RB");
  p.DepthCharts[1] = 7;
  // Player 28 stands in formation 2 of the lineups but has no depth chart place there, which earns
  // the star; formation 1 has a stored place and gets none.
  League.OffenseLineups[1][2][7] = 28;
  Session.GameSessionActive = "Y";
  Show(1, 28);
  StatTabClick(4);
  EXPECT_EQ(Caption("OPlatLabel", 1), "Pro Set");
  EXPECT_EQ(Caption("OPlatLabel", 2), "*Shotgun");
  EXPECT_FALSE(Control("OPlatLabel", 3).Visible);
}

// ---- Edits and commands ----

using Edits = test::PlayerWindowFixture;

// The edit functions must refuse by themselves, not rely on disabled controls: the call returns
// false, the box goes back to 300 and Active stays 0.
TEST_F(Edits, WithTheRosterWindowClosedNothingChanges) {
  PlayerRef p = Make(1, 28, "Dillon", "Corey", "RB");
  p.Ratings.RushAttemptsBase = 300;
  RosterWindow.Shown = false;
  Show(1, 28);
  EXPECT_FALSE(Control("CurrentInjuryText").Enabled);
  EXPECT_FALSE(PlayerNumberBoxEdited(PlayerNumberBox::SeasonRush, "50"));
  EXPECT_EQ(p.Ratings.RushAttemptsBase, 300);
  EXPECT_EQ(Caption("RushText", 2), "300");
  ActiveCheckClick(false);
  EXPECT_EQ(p.Id.Active, 0);
}

TEST_F(Edits, NumberBoxesStoreValuesInRangeAndRestoreOthers) {
  PlayerRef p = Make(1, 28, "Dillon", "Corey", "RB");
  p.Id.CurrentInjury = 4;
  Show(1, 28);
  EXPECT_TRUE(Control("CurrentInjuryText").Enabled);
  EXPECT_TRUE(PlayerNumberBoxEdited(PlayerNumberBox::CurrentInjury, "0"));
  EXPECT_EQ(p.Id.CurrentInjury, 0);
  EXPECT_TRUE(PlayerNumberBoxEdited(PlayerNumberBox::CurrentInjury, "99"));
  // A refused value leaves the last accepted 99 in both record and box, and logs a message naming
  // the range.
  EXPECT_FALSE(PlayerNumberBoxEdited(PlayerNumberBox::CurrentInjury, "100"));
  EXPECT_EQ(p.Id.CurrentInjury, 99);
  EXPECT_EQ(Caption("CurrentInjuryText"), "99");
  EXPECT_EQ(test::Messages().log.back().text, "Please enter a number from 0 to 99.");
  // The first game must be 1..99: an emptied box keeps the stored game.
  p.Usage.FirstGameAvailable = 3;
  EXPECT_FALSE(PlayerNumberBoxEdited(PlayerNumberBox::FirstGame, ""));
  EXPECT_EQ(p.Usage.FirstGameAvailable, 3);
  EXPECT_TRUE(PlayerNumberBoxEdited(PlayerNumberBox::SeasonReception, "199"));
  EXPECT_FALSE(PlayerNumberBoxEdited(PlayerNumberBox::SeasonReception, "200"));
  EXPECT_EQ(p.Ratings.ReceptionsBase, 199);
  // Leading blanks go before the text is cut to six characters: "2029-10-x" becomes "2029-1".
  // Cutting first would have left just "2029".
  ContractTextEdited("  2029-10-x ");
  EXPECT_EQ(p.Ratings.Contract, "2029-1");
  // Unticking stores 99, not 0, in Active.
  ActiveCheckClick(false);
  EXPECT_EQ(p.Id.Active, 99);
}

// Each click asks anew, so an answer is supplied before each one; No must leave the reference and
// Yes empties it and hides the label.
TEST_F(Edits, OriginalTeamReferenceIsDeletedOnlyOnYes) {
  PlayerRef p = Make(1, 12, "Brown", "Troy", "WR");
  p.Ratings.OriginalTeam = "NYJ";
  Show(1, 12);
  test::Messages().answers = {MsgAnswer::No};
  OriginalTeamLabelClick();
  EXPECT_EQ(p.Ratings.OriginalTeam, "NYJ");
  test::Messages().answers = {MsgAnswer::Yes};
  OriginalTeamLabelClick();
  EXPECT_EQ(p.Ratings.OriginalTeam, "");
  EXPECT_EQ(test::Messages().log.back().title, "Would you like to delete the reference to his original team?");
  EXPECT_FALSE(Control("OriginalTeamLabel").Visible);
}

TEST_F(Edits, WebSearchEncodesTheQuery) {
  // The test keeps its own pointer to the desktop so that it can read the opened addresses and
  // switch to failure later.
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  Make(1, SparePlayerIndex, "O'Neil", "Jo Ann", "WR");
  Show(1, SparePlayerIndex, 1);
  EXPECT_EQ(Caption("InternetCommand"), "Jo Ann O'Neil on the Web");
  const std::string url = InternetCommandClick();
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_EQ(desktop->opened[0], url);
  EXPECT_EQ(url, "https://www.bing.com/search?q=%20football%20statistics%202005%20Jo%20Ann%20O%27Neil");
  // Characters with a meaning in an address, such as & and =, are percent-encoded so they stay
  // inside the query; the hyphen passes unchanged.
  EXPECT_EQ(WebSearchAddress("a&b=c;rm -rf"), "https://www.bing.com/search?q=a%26b%3Dc%3Brm%20-rf");
  desktop->answer = false;
  InternetCommandClick();
  // The failure names the address to open in a browser.
  EXPECT_EQ(test::Messages().log.back().title, "Unable To Find Find Page!");
  // Finding the text at position 0 means the message starts with it; the address follows after a
  // carriage return.
  EXPECT_EQ(test::Messages().log.back().text.rfind("Unable To Find Find Page!", 0), 0u);
  EXPECT_NE(test::Messages().log.back().text.find("\r" + url), std::string::npos) << test::Messages().log.back().text;
}

// ---- Era figures of a player on no roster ----

using EraFigures = test::PlayerWindowFixture;

// The 2011 and 2008 rows differ on purpose, so a swapped fallback shows. Had rushing used 2008,
// its factor would be 1 and the bonus 0.25 + 0.1 = 0.35 instead of about 0.78.
TEST_F(EraFigures, ASeasonOutsideTheTableTakesThe2011RushRowAndThe2008CatchRow) {
  Era.EraRushAttempts[1][2011] = 860;  // twice the share the factor is measured against
  Era.EraPassAttempts[1][2011] = 544;
  Era.EraRushAttempts[1][2008] = 430;
  Era.EraPassAttempts[1][2008] = 544;
  Era.EraYardsPerCompletion[1][2008] = 10;
  Era.EraYardsPerCompletion[1][2011] = 20;
  PlayerRef p = Make(1, SparePlayerIndex, "Back", "Work", "WR");
  p.Real.SeasonYearOffset = 0;  // 1850
  p.Real.Games = 10;
  p.Real.RushAttempts = 200;
  p.Real.RushYards = 1000;
  p.Real.Receptions = 20;
  p.Real.ReceivingYards = 240;
  p.Ratings.ReceivingRating = 6;
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = SparePlayerIndex;
  ComputeSinglePlayerEraFigures();
  EXPECT_NEAR(p.WorkhorseBonus, 0.25 * std::pow(2.0, 1.44) + 0.1, 1e-9);
  // 1000 yards on 200 carries, 5 a carry, give -1.5 here; a player without carries gets -5 in the
  // next test.
  EXPECT_DOUBLE_EQ(p.KeyedCorrectlyRating, -1.5);
  EXPECT_EQ(p.ReceivingRacRating, 5);  // 2011's row would give 1
}

// The year is 2005 because Make stores offset 155 from 1850. At 24 yards a catch a rating of 3
// gives 9 and 5 gives 11; 1 yard a catch gives 1. Without catches the result is 0, even with 300
// yards, so nothing is divided by zero.
TEST_F(EraFigures, RunAfterCatchBounds) {
  Era.EraYardsPerCompletion[1][2005] = 10;
  struct Case {
    int rating, catches, yards, rac;
  } cases[] = {{3, 20, 480, 9}, {5, 20, 480, 11}, {5, 0, 0, 0}, {5, 0, 300, 0}, {5, 40, 40, 1}};
  for (const Case& c : cases) {
    PlayerRef p = Make(1, SparePlayerIndex, "Catch", "Er", "WR");
    p.Ratings.ReceivingRating = static_cast<uint8_t>(c.rating);
    p.Real.Receptions = static_cast<uint8_t>(c.catches);
    p.Real.ReceivingYards = static_cast<int16_t>(c.yards);
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = SparePlayerIndex;
    ComputeSinglePlayerEraFigures();
    EXPECT_EQ(p.ReceivingRacRating, c.rac) << c.rating << " " << c.catches << " " << c.yards;
    EXPECT_DOUBLE_EQ(p.KeyedCorrectlyRating, -5) << "no carries";
  }
}

// Make sets no ratings or season figures, so this pins the result for empty input; without carries
// the workhorse bonus stays 0.
TEST_F(EraFigures, ATightEndWithoutACatchRatingIsDoubleCoveredAtMinus52) {
  PlayerRef p = Make(1, SparePlayerIndex, "End", "Tight", "TE");
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = SparePlayerIndex;
  ComputeSinglePlayerEraFigures();
  EXPECT_EQ(p.DoubleCoveredPercent, -52);
  EXPECT_EQ(p.WorkhorseBonus, 0);
}

}  // namespace
}  // namespace gv
