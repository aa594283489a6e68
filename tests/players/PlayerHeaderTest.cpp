// The player window's header: name line, number badge, team line, contract, draft, injury,
// and the repairs it makes (kicking position, season year) outside a game only; the player
// list, "Ok" and a display without a slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWindowFixture.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Header = test::PlayerWindowFixture;

// Puts hand-built players on the roster, shows them and compares the captions and visibility of
// the header's controls. Make returns a reference to the stored player, so a test can change him
// after Show, redraw with DisplayPlayer and read back what the window repaired in his record. This
// first case is such a repair: with 30 field goals and no punts, "K-P" becomes "K" in the caption
// and in the record. The list tests at the end check the shared slot and player numbers instead.
TEST_F(Header, KickerListedKPWithoutPuntsIsShownAndStoredAsK) {
  PlayerRef k = Make(1, 5, "Vinatieri", "Adam", "", "", "K-P");
  k.Real.FieldGoalsAttempted = 30;
  Show(1, 5);
  EXPECT_TRUE(EndsWith(Caption("NAMELABEL"), " K")) << Caption("NAMELABEL");
  EXPECT_EQ(Trim(k.Id.SpecialTeamsPosition), "K");
}

TEST_F(Header, DuringAGameTheKickingRepairIsShownButNotStored) {
  PlayerRef k = Make(1, 5, "Vinatieri", "Adam", "", "", "K-P");
  PlayerRef blank = Make(1, 6, "Nobody", "Year", "RB");
  blank.Real.SeasonYearOffset = 0;
  // This has to be set before Show, since the repairs are made while the header is drawn. The
  // label still gives the team's 2005, but the stored offset stays 0.
  Session.GameSessionActive = "Y";
  Show(1, 5);
  EXPECT_TRUE(EndsWith(Caption("NAMELABEL"), " K"));
  EXPECT_EQ(Trim(k.Id.SpecialTeamsPosition), "K-P");
  Show(1, 6);
  EXPECT_EQ(Caption("YearLabel"), "  2005  ");
  EXPECT_EQ(blank.Real.SeasonYearOffset, 0);
}

TEST_F(Header, DraftContractAndInjuryTexts) {
  PlayerRef p = Make(1, 7, "Brady", "Tom", "QB");
  p.Usage.DraftYear = 1998;
  p.Usage.DraftRound = 2;
  p.Usage.DraftSlot = 17;
  // The text itself decides whether a contract shows: "2026-3" starts with a season and does,
  // while "3yrs" and a season after a leading blank do not.
  p.Ratings.Contract = "3yrs  ";
  p.Id.CurrentInjury = 3;
  Show(1, 7);
  EXPECT_EQ(Caption("OriginalDraftLabel"), " 1998 (2-17) ");
  EXPECT_TRUE(Control("OriginalDraftLabel").Visible);
  EXPECT_FALSE(Control("ContractLabel").Visible);
  EXPECT_EQ(Caption("InjuryLabel"), "  Injured: 3 Weeks  ");
  EXPECT_EQ(Caption("ActiveCheck"), "Active (Injured)");

  p.Ratings.Contract = "2026-3";
  // A count of 1 drops the "s" of "Weeks", the letter adds the word in brackets, and a count of 0
  // hides the label.
  p.Id.CurrentInjury = 1;
  p.Traits.InjuryKindLetter = "q";
  DisplayPlayer();
  EXPECT_TRUE(Control("ContractLabel").Visible);
  EXPECT_EQ(Caption("ContractLabel"), " Contract: 2026-3 ");
  EXPECT_EQ(Caption("InjuryLabel"), "  Injured: 1 Week(Questionable)  ");

  p.Ratings.Contract = " 2026-";  // a contract text must start in the first position
  p.Id.CurrentInjury = 0;
  DisplayPlayer();
  EXPECT_FALSE(Control("ContractLabel").Visible);
  EXPECT_FALSE(Control("InjuryLabel").Visible);
}

TEST_F(Header, ATeamWithoutNumbersShowsNoneInTheNameButDoubleZeroInTheBadge) {
  // Players 1 to 3 stand for the whole team: when all three have number 0, the name line leaves
  // the number out. The badge does not make this test and writes 0 as "00".
  for (int q = 1; q <= 3; ++q) Make(1, q, "Mate", "A", "G").Id.UniformNumber = 0;
  PlayerRef p = Make(1, 9, "Jones", "Ed", "WR");
  p.Id.UniformNumber = 0;
  p.Ratings.ReceivingRating = 7;
  Show(1, 9);
  EXPECT_EQ(Caption("NAMELABEL"), "Ed Jones  WR(7)");
  EXPECT_EQ(Caption("IconLabel", 1), "00");
  EXPECT_TRUE(Control("IconLabel", 1).Visible);
  EXPECT_EQ(PlayerWindow.RolePicture, "WrImage.png");

  // One numbered team-mate among players 1 to 3 puts the numbers in.
  PlayerAt(1, 2).Id.UniformNumber = 12;
  p.Id.UniformNumber = 81;
  DisplayPlayer();
  EXPECT_EQ(Caption("NAMELABEL"), "81  Ed Jones  WR(7)");
}

TEST_F(Header, PositionsCarryTheirRatings) {
  PlayerRef g = Make(1, 60, "Mack", "Kevin", "G", "DE-LB");
  // The guard's rating is the mean of both blocking ratings, (8 + 7) / 2 = 7.5. A rating above 10
  // is shown as "10+", though the record keeps 11.
  g.Ratings.RunBlocking = 8;
  g.Ratings.PassBlocking = 7;
  g.Ratings.PassDefense = 11;
  Show(1, 60);
  EXPECT_EQ(Caption("NAMELABEL"), "60  Kevin Mack  G(7.5) DE-OLB(10+)") << "the overall defence is recomputed";
  EXPECT_EQ(g.Ratings.OverallDefense, 11);
}

TEST_F(Header, APoolPlayerIsAFreeAgentWithoutListOrLogos) {
  PlayerRef p = Make(1, SparePlayerIndex, "Doe", "John", "RB");
  p.Id.UniformNumber = 22;
  Show(1, SparePlayerIndex, 1);
  EXPECT_EQ(Caption("CITYLabel"), "  Free Agent  ");
  EXPECT_TRUE(Control("PlayerList").Items.empty());
  EXPECT_FALSE(Control("LogoImage", 1).Visible);
  EXPECT_FALSE(Control("LogoImage", 2).Visible);
  EXPECT_EQ(Caption("NAMELABEL"), "22  John Doe  RB");
  EXPECT_EQ(Caption("YearLabel"), " 2005 ");
  EXPECT_EQ(PlayerWindow.RatingsGrid.ForeColorFixed, 0xFFFFFF);
  EXPECT_EQ(PlayerWindow.RatingsGrid.BackColorFixed, 0);
}

TEST_F(Header, ARosteredPlayerShowsHisTeamAndOriginalTeam) {
  PlayerRef p = Make(1, 12, "Brown", "Troy", "WR");
  p.Ratings.OriginalTeam = "NYJ";
  Show(1, 12);
  EXPECT_EQ(Caption("CITYLabel"), " Boston Patriots ");
  EXPECT_EQ(Control("CITYLabel").BackColor, 0x0000CC);
  EXPECT_EQ(Caption("OriginalTeamLabel"), " (NYJ) ");
  // His present team is BOS. The comparison ignores case, so "bos" counts as the same team and the
  // label disappears.
  p.Ratings.OriginalTeam = "bos";
  DisplayPlayer();
  EXPECT_FALSE(Control("OriginalTeamLabel").Visible);
}

TEST_F(Header, AMissingSeasonYearTakesTheShownSlotsTeamYear) {
  PlayerRef p = Make(2, 4, "Elway", "John", "QB");
  // An offset of 0 stands for a missing year. The repair takes 1999 from slot 2, not the 2005 of
  // slot 1, and stores 1999 - 1850 = 149.
  p.Real.SeasonYearOffset = 0;
  p.Ratings.OriginalTeam = "STA";
  Show(2, 4);
  EXPECT_EQ(p.Real.SeasonYearOffset, 1999 - 1850);
  EXPECT_EQ(Caption("YearLabel"), "  1999  ");
  EXPECT_EQ(Trim(p.Ratings.OriginalTeam), "");
}

TEST_F(Header, BiographyLabels) {
  PlayerRef p = Make(1, 30, "Dillon", "Corey", "RB");
  p.Id.Age = 31;
  p.Usage.HeightFeet = 6;
  p.Usage.HeightInches = 1;
  p.Usage.Weight = 225;
  p.Usage.College = "Washington";
  p.Id.Holder = 1;
  Show(1, 30);
  EXPECT_EQ(Caption("AGELabel"), "  Age: 31  ");
  EXPECT_EQ(Caption("HeightWeightLabel"), "  6-1  225  ");
  EXPECT_EQ(Caption("CollegeLabel"), "  Washington  ");
  EXPECT_EQ(Caption("SpecialLabel"), " Holder ");
  p.Usage.College = "none";
  p.Usage.HeightFeet = 0;
  DisplayPlayer();
  EXPECT_FALSE(Control("CollegeLabel").Visible);
  EXPECT_EQ(Caption("HeightWeightLabel"), "  225  ");
}

TEST_F(Header, APhotoNameReachingOutsideThePhotoFolderShowsNoPhoto) {
  Folders.PlayerPhotoFolder = "C:\\tolvenmark-data\\football\\PlayerPhotos";
  test::WriteHostFile("tolvenmark-data/football/PlayerPhotos/brady.jpg", std::string(200, 'x'));
  test::WriteHostFile("tolvenmark-data/football/secret.jpg", std::string(200, 'x'));
  PlayerRef p = Make(1, 7, "Brady", "Tom", "QB");
  p.Ratings.PhotoFile = "brady.jpg";
  Show(1, 7);
  EXPECT_EQ(PlayerWindow.PhotoFile, "C:\\tolvenmark-data\\football\\PlayerPhotos\\brady.jpg");
  EXPECT_TRUE(Control("PlayerImage").Visible);
  EXPECT_FALSE(Control("IconLabel", 1).Visible);
  // secret.jpg does exist, so the first three names come out empty because they lead outside the
  // folder, not because a file is missing. The last two are plain names without a file. Each time
  // the role picture stands in.
  for (const char* bad : {"..\\secret.jpg", "../secret.jpg", "C:\\tolvenmark-data\\football\\secret.jpg", "brady_.jpg",
                          "brady.png"}) {
    p.Ratings.PhotoFile = bad;
    DisplayPlayer();
    EXPECT_EQ(PlayerWindow.PhotoFile, "") << bad;
    EXPECT_EQ(PlayerWindow.RolePicture, "QbImage.png") << bad;
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

using PlayerList = test::PlayerWindowFixture;

TEST_F(PlayerList, ListsTheRosterGridsPlayersAndIgnoresClicksForASinglePlayer) {
  Make(1, 28, "Dillon", "Corey", "RB");
  Make(1, 90, "Warren", "Ty", "", "DE");
  Make(1, 5, "Vinatieri", "Adam", "", "", "K");
  // The list takes its players from column 0 below the heading row and keeps the grid's order, 28,
  // 90, 5. Items count from 0, so a click on item 1 picks player 90.
  GridData& grid = RosterWindow.Grid;
  grid.SetRows(4);
  grid.SetText(1, 0, "28");
  grid.SetText(2, 0, "90");
  grid.SetText(3, 0, "5");
  Show(1, 28);
  EXPECT_EQ(Control("PlayerList").Items, (std::vector<std::string>{"Dillon RB", "Warren DE", "Vinatieri K"}));
  PlayerListClick(1);
  EXPECT_EQ(League.CurrentPlayerIndex, 90);
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, 90);
  EXPECT_TRUE(Caption("NAMELABEL").find("Ty Warren") != std::string::npos);

  Show(1, 28, 1);
  EXPECT_TRUE(Control("PlayerList").Items.empty());
  PlayerListClick(1);
  EXPECT_EQ(League.CurrentPlayerIndex, 28);
}

TEST_F(PlayerList, OkMakesTheShownSlotCurrentAgain) {
  Make(2, 4, "Elway", "John", "QB");
  Show(2, 4);
  // Imitates other code moving the shared values while the window is open. "Ok" goes by the slot
  // the window remembers and sets both back to 2.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  PlayerFormOk();
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 2);
}

TEST_F(PlayerList, NothingIsShownForSlotZero) {
  Make(1, 28, "Dillon", "Corey", "RB");
  Show(1, 28);
  const std::string before = Caption("NAMELABEL");
  // With the shared slot and the window's own slot both 0, there is no team to draw from, and
  // DisplayPlayer must leave the old captions standing.
  League.CurrentTeamSlot = 0;
  PlayerWindow.ShownTeamSlot = 0;
  DisplayPlayer();
  EXPECT_EQ(Caption("NAMELABEL"), before);
}

}  // namespace
}  // namespace gv
