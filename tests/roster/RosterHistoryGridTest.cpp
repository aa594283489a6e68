// The roster window's history tab: which seasons of the encyclopedia team file are the
// team's, the views' figures and widths, the header sort and the passing rating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/RosterHistoryGrid.h"
#include "roster/RosterWindow.h"
#include "RosterGridFixture.h"

namespace gv {
namespace {

// Every test plants what it needs in shared globals, the season file and the grid's view list,
// then draws the grid and reads its cells back. SetUp names the team in the slot Riverton/RIV and
// picks encyclopedia 3, whose name is the stem of the file that Path() builds. Seasons have to be
// written before the grid is drawn, because the drawing is what reads them. A change of view,
// width or file name likewise shows only after the next draw.
class RosterHistoryGridTest : public test::RosterGridFixture {
 protected:
  void SetUp() override {
    RosterGridFixture::SetUp();
    SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder(SharedScreen.EncyclopediaFolder);
    // Path() reads the encyclopedia folder, so the folder has to be set first. Deleting the file
    // keeps seasons of an earlier test out of this one.
    DeleteFile(Path());
    ProgramSettings.EncyclopediaNames[3] = "Gridbook";
    ProgramSettings.CurrentEncyclopedia = 3;
    League.SlotTeam[Slot].LocationName = "Riverton";
    League.SlotTeam[Slot].Abbreviation = "RIV";
    RosterWindow.WindowWidth = RosterDesignWidth;
    Control("HistoryGridList").Items = {"General", "Offense", "Defense", "Special", "Rushing", "Passing"};
    Control("HistoryGridList").ListIndex = 0;
  }
  static std::string Path() { return SharedScreen.EncyclopediaFolder + "\\Gridbook-Team"; }
  static TeamRecord Season(int year, const std::string& location, const std::string& code, int wins = 1) {
    TeamRecord r;
    r.SeasonYear = static_cast<int16_t>(year);
    r.LocationName = location;
    r.Abbreviation = code;
    r.Wins = static_cast<uint8_t>(wins);
    return r;
  }
  // Records count from 1, so season k of the vector is record k + 1. The ASSERT needs a void
  // function and leaves only this helper: a failed flush is reported, but the calling test runs
  // on.
  static void WriteSeasons(const std::vector<TeamRecord>& seasons) {
    RecordFile file(Path(), TeamRecord::RecordLength);
    for (std::size_t k = 0; k < seasons.size(); ++k) file.WriteFreshRecord(static_cast<int64_t>(k + 1), seasons[k]);
    ASSERT_TRUE(file.Flush());
  }
  static const GridData& H() { return RosterHistory.HistoryGrid; }
  // Row 0 holds the headers, so the seasons start at row 1.
  static std::vector<std::string> Years() {
    std::vector<std::string> years;
    for (int r = 1; r < H().Rows(); ++r) years.push_back(Trim(H().Text(r, 1)));
    return years;
  }
  static void View(int index) {
    Control("HistoryGridList").ListIndex = index;
    DisplayTeamHistoryGrid();
  }
  // The match is exact, leading blanks included: " W" and "W" are different headers. It gives -1
  // when no column has the header.
  static int ColumnHeaded(const std::string& header) {
    for (int c = 0; c < H().Cols(); ++c)
      if (H().Text(0, c) == header) return c;
    return -1;
  }
};

TEST_F(RosterHistoryGridTest, OnlyTheTeamsPlayedSeasonsInRangeAreTakenOldestFirst) {
  League.CoachRecords[Team].AliasCodes[4] = "OLD";
  WriteSeasons({
      Season(1990, "Riverton", "XXX"),       // by location
      Season(1950, "Oldtown", "OLD"),        // by another code of the team
      Season(1970, "Elsewhere", "RIV"),      // by abbreviation
      Season(1917, "Riverton", "RIV"),       // too early
      Season(2101, "Riverton", "RIV"),       // too late
      Season(1918, "Riverton", "RIV"),       // the first year taken
      Season(2100, "riverton ", "riv"),      // the last year, case and blanks aside
      Season(1980, "Riverton", "RIV", 0),    // no games
      Season(1960, "Stranger", "STR"),       // another team
  });
  DisplayTeamHistoryGrid();
  // Five of the nine stay. 1917 and 2101 lie one year outside the range at either end, 1980 has no
  // win, loss or other game, and 1960 matches neither location nor code.
  EXPECT_EQ(Years(), (std::vector<std::string>{"1918", "1950", "1970", "1990", "2100"}));
  EXPECT_EQ(H().Text(0, 2), "General");
  EXPECT_EQ(H().Text(2, 2), "Oldtown        ");
}

TEST_F(RosterHistoryGridTest, AMissingFileGivesTheHeaderAloneAndIsStartedEmpty) {
  DisplayTeamHistoryGrid();
  EXPECT_EQ(H().Rows(), 1);
  EXPECT_EQ(H().Text(0, 5), " W");
  EXPECT_TRUE(FileExists(Path()));
  EXPECT_EQ(FileLength(Path()), 0);
  // A name that is not a bare file name opens nothing and creates nothing.
  ProgramSettings.EncyclopediaNames[3] = "..\\Gridbook";
  // The name is read again at each draw, so the changed name takes effect here without further
  // setup.
  DisplayTeamHistoryGrid();
  EXPECT_EQ(H().Rows(), 1);
  EXPECT_FALSE(FileExists(SharedScreen.EncyclopediaFolder + "\\..\\Gridbook-Team"));
}

TEST_F(RosterHistoryGridTest, YearSortsAscendingAlwaysOtherColumnsDescendingThenAscending) {
  TeamRecord a = Season(1990, "Riverton", "RIV", 5), b = Season(1980, "Riverton", "RIV", 9),
             c = Season(2000, "Riverton", "RIV", 1);
  WriteSeasons({a, b, c});
  DisplayTeamHistoryGrid();
  const int wins = ColumnHeaded(" W");
  // The click handler takes its place from the grid's Row and Col, so both are set before it is
  // called.
  auto click = [](int col) {
    RosterHistory.HistoryGrid.Row = 1;
    RosterHistory.HistoryGrid.Col = col;
    HistoryGridClick();
  };
  click(wins);
  // Wins are 9, 5 and 1 for 1980, 1990 and 2000, so most wins first happens to be oldest first as
  // well.
  EXPECT_EQ(Years(), (std::vector<std::string>{"1980", "1990", "2000"}));
  click(wins);
  EXPECT_EQ(Years(), (std::vector<std::string>{"2000", "1990", "1980"}));
  click(wins);
  EXPECT_EQ(Years(), (std::vector<std::string>{"1980", "1990", "2000"}));
  // The second click on the year column would turn the order round if this column toggled like the
  // others.
  for (int k = 0; k < 2; ++k) {
    click(1);
    EXPECT_EQ(Years(), (std::vector<std::string>{"1980", "1990", "2000"}));
  }
  // Back on the wins column: descending again (most wins first); a click below the first
  // season's row then sorts nothing.
  click(wins);
  RosterHistory.HistoryGrid.Row = 2;
  RosterHistory.HistoryGrid.Col = wins;
  HistoryGridClick();
  // Had this click sorted, the wins column would have turned to ascending and given 2000, 1990,
  // 1980.
  EXPECT_EQ(Years(), (std::vector<std::string>{"1980", "1990", "2000"}));
}

TEST_F(RosterHistoryGridTest, PassingViewFiguresAndASeasonWithoutAttempts) {
  TeamRecord r = Season(1990, "Riverton", "RIV");
  r.PassAttempts = 30;
  r.PassCompletions = 20;
  r.PassYards = 250;
  r.SackYardsLost = 25;
  r.PassTouchdowns = 2;
  r.InterceptionsThrown = 1;
  WriteSeasons({r, Season(1991, "Riverton", "RIV")});
  View(5);
  EXPECT_EQ(H().Text(0, 2), "Passing");
  // Sack yards count against the yards and the average per attempt: 250 - 25 = 225, and 225 / 30 =
  // 7.5. The average per completion keeps the gross yards: 250 / 20 = 12.5.
  EXPECT_EQ(H().Text(1, ColumnHeaded("  Yds")), "225");
  EXPECT_EQ(H().Text(1, ColumnHeaded("Yd/A")), "7.5");
  EXPECT_EQ(H().Text(1, ColumnHeaded("Yd/C")), "12.5");
  // The rating uses the gross 250 yards too: (1.833 + 1.333 + 1.333 + 1.542) / 6 x 100 = 100.69,
  // shown as 100.7.
  EXPECT_EQ(H().Text(1, ColumnHeaded(" Rate")), "100.7");
  // The second season has no attempts and no completions, so each of these would divide by zero;
  // they have to read as 0.
  for (const char* header : {" C%", "Yd/A", "Yd/C", "TD%", " Int%", " Rate"})
    EXPECT_EQ(Val(H().Text(2, ColumnHeaded(header))), 0) << header;
}

TEST_F(RosterHistoryGridTest, PassingRatingKeepsEachPartInRange) {
  EXPECT_EQ(TeamHistoryPassingRating(0, 0, 0, 0, 0), 0);
  // The arguments are attempts, completions, touchdowns, interceptions and yards. Each part stops
  // at 2.375, so the top is 4 x 2.375 / 6 x 100 = 158.33.
  EXPECT_DOUBLE_EQ(TeamHistoryPassingRating(10, 10, 5, 0, 200), 158.3);  // every part at its top
  // Completions under 30 % and a short average count 0, never less: only interceptions.
  EXPECT_DOUBLE_EQ(TeamHistoryPassingRating(100, 10, 0, 0, 100), 39.6);
  // 4 of 6 parts: 100 x (1.5 + 0 + 2.375 + 0) / 6 = 64.58 -> 64.6 (half up).
  EXPECT_DOUBLE_EQ(TeamHistoryPassingRating(100, 60, 0, 0, 300), 64.6);
}

TEST_F(RosterHistoryGridTest, ColumnWidthsFollowHeaderFactorsAndTheWindowWidth) {
  WriteSeasons({Season(1990, "Riverton", "RIV")});
  DisplayTeamHistoryGrid();
  EXPECT_EQ(H().ColWidth(0), 0);
  EXPECT_EQ(H().ColWidth(1), 852);
  EXPECT_EQ(H().ColWidth(4), 2500);                  // " Coach"
  EXPECT_EQ(H().ColWidth(5), RoundEven(651 * 0.6));  // " W"
  View(1);
  EXPECT_EQ(H().ColWidth(ColumnHeaded("Rate")), RoundEven(716 * 0.9));
  RosterWindow.WindowWidth = RosterDesignWidth / 2;
  // Widths are worked out while drawing, so the view is drawn again after the window has been
  // halved. The header factor is then multiplied by 0.5.
  View(1);
  EXPECT_EQ(H().ColWidth(ColumnHeaded("Pass")), RoundEven(651 * 0.5));
  EXPECT_EQ(H().ColWidth(3), RoundEven(542 * 0.5));
}

// This goes through the tab instead of calling the display function, and expects the header row
// plus one season.
TEST_F(RosterHistoryGridTest, TheHistoryTabBuildsTheGrid) {
  WriteSeasons({Season(1990, "Riverton", "RIV")});
  Show("History");
  EXPECT_EQ(H().Rows(), 2);
}

}  // namespace
}  // namespace gv
