// The statistics tab's layout (row unit, widths, heights, places, colours, visibility) and its
// replay extras, game highs and last-game note.
#include <gtest/gtest.h>

#include <cmath>

#include "players/StatGrids.h"
#include "StatGridsFixture.h"

namespace gv::test {
namespace {

using StatTabLayout = StatGridsFixture;

// Checks the result of BuildStatGrids, which turns one input record into grids, their places and
// the last-game note. The fixture fills the league state for one player, and its input holds
// pointers into that state, so a later change to a record is seen by the next build. Tests alter
// single input fields, build again and compare cells, sizes and visibility. Sizes are multiples of
// the row unit U, 231 twips at the design font, and column widths are also scaled by a factor that
// depends on the header.
TEST_F(StatTabLayout, RowUnitRowHeightsAndColumnWidthsAtTheDesignFont) {
  const StatGridsResult r = Build();
  EXPECT_EQ(r.RowUnit, 231);
  for (int g = 0; g < PlayerStatGridCount; ++g) {
    const GridData& grid = Grid(r, g);
    for (int row = 0; row < grid.Rows(); ++row) EXPECT_EQ(grid.RowHeight(row), 231) << g << " " << row;
  }
  // Four rows of 231 make 924, and 0.23 U is added once per grid, not per row: 977.13 in all.
  EXPECT_NEAR(r.Places[RushingGrid].Height, 924 + 0.23 * 231, 1e-9);
  EXPECT_NEAR(r.Places[ReplayExtrasGrid].Height, 8 * 231 + 0.23 * 231, 1e-9);
  const GridData& rushing = Grid(r, RushingGrid);
  // 3.1 U is 716.1; times 1.1 for "Rushing" it rounds to 788.
  EXPECT_EQ(rushing.ColWidth(0), 788);
  // Number columns start from 2 U = 462: "Avg" takes 0.91, giving 420.42, and "Att" 1.1, giving
  // 508.2.
  EXPECT_EQ(rushing.ColWidth(Col(r, RushingGrid, "Avg")), 420);
  EXPECT_EQ(rushing.ColWidth(Col(r, RushingGrid, "Att")), 508);
  EXPECT_EQ(rushing.ColWidth(Col(r, RushingGrid, "Gain")), 462);  // no factor
  // 462 x 1.25 is 577.5, which rounds up to 578.
  EXPECT_EQ(Grid(r, PassingGrid).ColWidth(Col(r, PassingGrid, "Comp")), 578);
  EXPECT_EQ(Grid(r, PassingGrid).ColWidth(0), 716);  // "Passing" keeps its width
  EXPECT_EQ(Grid(r, KickingGrid).ColWidth(13), 231);  // the spacer is halved
  EXPECT_EQ(Grid(r, GameHighsGrid).ColWidth(1), 462);  // 4 U without a header, halved
  EXPECT_EQ(Grid(r, ReplayExtrasGrid).ColWidth(0), 1502);  // no factors in the extras
  EXPECT_EQ(Grid(r, ReplayExtrasGrid).ColWidth(1), 693);
  EXPECT_EQ(Grid(r, GamesGrid).ColWidth(1), 398);  // 1.5 U, then "G" x 1.15
  // The receiving grid's label column is a quarter wider than the rushing grid's.
  EXPECT_EQ(Grid(r, ReceivingGrid).ColWidth(0), 985);
  // Widths: the columns plus 0.003 of the window.
  double sum = 0;
  for (int c = 0; c < rushing.Cols(); ++c) sum += rushing.ColWidth(c);
  EXPECT_NEAR(r.Places[RushingGrid].Width, sum + 0.003 * 15600, 1e-9);
}

// Leading blanks don't affect the match, and a blank header is a case of its own that halves
// spacer columns. Order matters where one header contains another: "TD%" must get 1.02, not the
// 0.95 of "TD", and "Avg/A" 1.25, not 0.91.
TEST(StatColumnFactors, FirstMatchingLineWins) {
  struct Case {
    const char* header;
    double factor;
  };
  for (const Case& c : {Case{"", 0.5}, Case{"   ", 0.5}, Case{"Rushing", 1.1}, Case{" Avg", 0.91}, Case{"Receiving", 1.1},
                        Case{" FG%", 1.2}, Case{"   Att", 1.1}, Case{"  Yds", 1.2}, Case{" Comp", 1.25}, Case{"  TD", 0.95},
                        Case{"  F", 0.7}, Case{" Lg", 0.8}, Case{" 20", 0.8}, Case{"50+", 0.9}, Case{" 40+", 1},
                        Case{"Hur", 0.85}, Case{"  Tkl", 0.9}, Case{"TD%", 1.02}, Case{" Rate", 1.15},
                        Case{"  G", 1.15}, Case{"XPM", 1.1}, Case{" XP%", 1.15}, Case{"Avg/A", 1.25},
                        Case{"Gross", 1.25}, Case{"Passing", 1}, Case{"  Stf", 1}, Case{"Start", 1.1}}) {
    // The quotes in the message make the blanks of a failing header visible.
    EXPECT_DOUBLE_EQ(StatColumnWidthFactor(c.header), c.factor) << '"' << c.header << '"';
  }
}

// The limit is inclusive: at 15000 each checked heading gains one blank, at 14999 it doesn't. Code
// that looks columns up by header has to trim first, as the fixture's Col does.
TEST_F(StatTabLayout, HeaderPrefixOnATabOf15000TwipsOrMore) {
  struct Case {
    double tabWidth;
    const char* attempts;
    const char* extras;
  };
  for (const Case& c : {Case{15000, "    Att", " Penalties"}, Case{14999, "   Att", "Penalties"},
                        Case{15001, "    Att", " Penalties"}}) {
    StatGridsInput in = Input();
    in.TabWidth = c.tabWidth;
    const StatGridsResult r = BuildStatGrids(in);
    EXPECT_EQ(Cell(r, RushingGrid, 0, 1), c.attempts) << c.tabWidth;
    EXPECT_EQ(Cell(r, ReplayExtrasGrid, 0, 0), c.extras) << c.tabWidth;
    EXPECT_EQ(Cell(r, RushingGrid, 0, 0), "Rushing");  // titles take no prefix
  }
}

TEST_F(StatTabLayout, ACareerRecordAddsAFifthRowToEveryStatisticsGridForThatPlayerOnly) {
  // An empty record is enough, since the pointer being set adds the row; it must live until the
  // build is done.
  CareerRecord career;
  StatGridsInput in = Input();
  in.Career = &career;
  StatGridsResult r = BuildStatGrids(in);
  // The listed grids hold season lines; the replay extras and game highs keep their 8 and 6 rows
  // with or without a career.
  for (int g : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    EXPECT_EQ(Grid(r, g).Rows(), 5) << g;
    EXPECT_EQ(Cell(r, g, 4, 0), "Career");
  }
  EXPECT_NEAR(r.Places[RushingGrid].Height, 5 * 231 + 0.23 * 231, 1e-9);
  EXPECT_EQ(Grid(r, ReplayExtrasGrid).Rows(), 8);
  EXPECT_EQ(Grid(r, GameHighsGrid).Rows(), 6);
  // Building again without the record must return to four rows, so nothing carries over from the
  // build before.
  in.Career = nullptr;
  r = BuildStatGrids(in);
  for (int g : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(Grid(r, g).Rows(), 4) << g;
}

TEST_F(StatTabLayout, GridsStandBesideAndBelowEachOtherAndTheRightColumnIsRightAligned) {
  const StatGridsResult r = Build();
  const auto& p = r.Places;
  // The gap is 64.68 twips, both sideways and downwards.
  const double gap = 0.28 * 231;
  EXPECT_DOUBLE_EQ(p[0].Left, 120);
  EXPECT_DOUBLE_EQ(p[0].Top, 420);
  EXPECT_DOUBLE_EQ(p[1].Left, p[0].Left + p[0].Width + gap);
  EXPECT_DOUBLE_EQ(p[1].Top, p[0].Top);
  EXPECT_DOUBLE_EQ(p[2].Top, p[0].Top + p[0].Height + gap);
  EXPECT_DOUBLE_EQ(p[4].Left, p[3].Left + p[3].Width + gap);
  // This top is rounded to a whole twip, unlike the others checked here.
  EXPECT_DOUBLE_EQ(p[7].Top, std::nearbyint(p[6].Top + p[6].Height + gap));
  // The right column is placed from the tab's right edge: 15360 - 161.7 puts its border at 15198.3
  // whatever the grid's width.
  EXPECT_DOUBLE_EQ(p[10].Left + p[10].Width, 15360 - 0.7 * 231);
  EXPECT_DOUBLE_EQ(p[10].Top, p[2].Top);
  EXPECT_DOUBLE_EQ(p[8].Top, p[10].Top + p[10].Height + gap);
  // Grids 9 and 13 are stacked upwards from the tab's bottom, so 9 must be placed first and 13
  // then takes its top from it.
  EXPECT_DOUBLE_EQ(p[9].Top, 9400 - p[9].Height - 1.7 * 231);
  EXPECT_DOUBLE_EQ(p[13].Top, p[9].Top - p[13].Height - 0.3 * 231);
  EXPECT_FALSE(p[12].Moved);  // the ratings filler places the usage grid
  // No two visible grids overlap at the design size.
  for (int a = 0; a < PlayerStatGridCount; ++a) {
    for (int b = a + 1; b < PlayerStatGridCount; ++b) {
      // The usage grid has no place from this build and hidden grids can't collide, so such pairs
      // are skipped.
      if (!p[a].Visible || !p[b].Visible || a == UsageGrid || b == UsageGrid) continue;
      // Two grids are apart if one lies wholly to one side of, above or below the other; touching
      // edges count as apart.
      const bool apart = p[a].Left + p[a].Width <= p[b].Left || p[b].Left + p[b].Width <= p[a].Left ||
                         p[a].Top + p[a].Height <= p[b].Top || p[b].Top + p[b].Height <= p[a].Top;
      EXPECT_TRUE(apart) << a << " overlaps " << b;
    }
  }
}

// The tab may reach down to 0.5 U above the window's bottom. With the top at 1800 and a window of
// 11400 that allows 9484.5, so 11000 is cut to that value. A shorter tab is never stretched.
TEST_F(StatTabLayout, ATabReachingBelowTheWindowIsShortenedAndASmallerOneKept) {
  StatGridsInput in = Input();
  in.TabHeight = 11000;  // 1800 + 11000 > 11400 - 115.5
  EXPECT_DOUBLE_EQ(BuildStatGrids(in).TabHeight, 11400 - 1800 - 0.5 * 231);
  in.TabHeight = 11400 - 1800 - 0.5 * 231;  // exactly at the limit: kept
  EXPECT_DOUBLE_EQ(BuildStatGrids(in).TabHeight, in.TabHeight);
  in.TabHeight = 5000;
  EXPECT_DOUBLE_EQ(BuildStatGrids(in).TabHeight, 5000);
}

TEST_F(StatTabLayout, ColoursComeFromTheTeamOrAreWhiteOnBlackOutsideTheRoster) {
  StatGridsResult r = Build();
  EXPECT_EQ(Grid(r, RushingGrid).BackColorFixed, 0x00336699);
  EXPECT_EQ(Grid(r, RushingGrid).ForeColorFixed, 0x00FFFFFF);
  EXPECT_EQ(r.GridBackColor, 0x00336699);
  // 0 and 101 lie just outside the roster range 1 to 100. The record pointers still lead to the
  // fixture player, so the index alone decides the colours.
  for (int index : {0, 101}) {
    StatGridsInput in = Input();
    in.PlayerIndex = index;
    r = BuildStatGrids(in);
    for (int g = 0; g < PlayerStatGridCount; ++g) {
      EXPECT_EQ(Grid(r, g).BackColorFixed, 0) << index;
      EXPECT_EQ(Grid(r, g).ForeColorFixed, 0xFFFFFF) << index;
    }
    EXPECT_EQ(r.GridBackColor, 0);
  }
  StatGridsInput in = Input();
  in.PlayerIndex = 100;
  EXPECT_EQ(Grid(BuildStatGrids(in), KickingGrid).BackColorFixed, 0x00336699);
}

// Changing tabs hides just the right column's grids; the others keep their visible flag on tab 2.
TEST_F(StatTabLayout, RightColumnHidesOnOtherTabsAndThePlayingTimeGridNeverShows) {
  StatGridsResult r = Build();
  for (int g = 0; g < PlayerStatGridCount; ++g) EXPECT_EQ(r.Places[g].Visible, g != PlayingTimeGrid) << g;
  StatGridsInput in = Input();
  in.CurrentTab = 2;  // "Game Logs"
  r = BuildStatGrids(in);
  for (int g : {FumblesGrid, ReplayExtrasGrid, GamesGrid, PlayingTimeGrid, GameHighsGrid})
    EXPECT_FALSE(r.Places[g].Visible) << g;
  for (int g : {RushingGrid, PassingGrid, DefenseGrid, UsageGrid}) EXPECT_TRUE(r.Places[g].Visible) << g;
  EXPECT_FALSE(r.UsageFramesVisible);
}

// With slot 0 the build stops short of the team-dependent parts: carries are filled, but defence
// and extras stay empty, their grids are not moved, and the earlier note is handed back as it was.
TEST_F(StatTabLayout, WithoutATeamSlotOnlyTheSeasonGridsAreFilledAndNothingIsHiddenByTab) {
  Replay().Tackles = 5;
  Replay().RushAttempts = 3;
  Extras().Penalties = 2;
  StatGridsInput in = Input();
  in.TeamSlot = 0;
  in.CurrentTab = 2;
  in.PreviousNoteCaption = " Last Game (Boston)  1 Tackle  Sack ";
  in.PreviousNoteVisible = true;
  const StatGridsResult r = BuildStatGrids(in);
  EXPECT_EQ(Cell(r, RushingGrid, 2, 1), "3");
  EXPECT_TRUE(RowEmpty(r, DefenseGrid, 2));
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 0, 1), "");
  for (int g : {ReplayExtrasGrid, DefenseGrid, PlayingTimeGrid, GameHighsGrid}) EXPECT_FALSE(r.Places[g].Moved) << g;
  // Tab 2 would hide this grid for a player with a team slot.
  EXPECT_TRUE(r.Places[GamesGrid].Visible);
  EXPECT_FALSE(r.Places[PlayingTimeGrid].Visible);
  EXPECT_FALSE(r.RealStatControlsChanged);
  EXPECT_EQ(r.Note.Caption, in.PreviousNoteCaption);
  EXPECT_TRUE(r.Note.Visible);
}

// ---- Replay extras, playing time, game highs and the last-game note ----

using StatTabExtras = StatGridsFixture;

TEST_F(StatTabExtras, ReplayExtrasShowOnlyWhatIsNotZero) {
  Extras().Penalties = 5;
  Extras().PenaltyYards = 45;
  Extras().SacksAllowed = 3;
  Extras().ExtraCountC = 1;  // blocked kicks
  Extras().MvpAwards = 2;
  // Safeties come from the replay line, while the other extras come from the extra record.
  Replay().Safeties = 1;
  Real().Safeties = 4;  // real figures are not extras
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 0, 0), " Penalties");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 0, 1), "5-45");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 1, 1), "");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 2, 1), "3");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 4, 1), "1");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 5, 1), "1");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 6, 1), "");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 7, 0), " MVP");
  EXPECT_EQ(Cell(r, ReplayExtrasGrid, 7, 1), "2");
  // The count decides: with no penalties the cell is blank although 45 yards are still stored.
  Extras().Penalties = 0;
  EXPECT_EQ(Cell(Build(), ReplayExtrasGrid, 0, 1), "");
}

// 300 of 600 plays give 50.0 and 6 starts in the team's 8 games 75.0. A zero divisor must neither
// fail nor produce infinity, and with no team games the starts row is blank.
TEST_F(StatTabExtras, PlayingTimeSharesGuardTheirDivisors) {
  Traits().PlaysOnOffense[0] = 300;
  Traits().TeamOffensePlays[0] = 600;
  Traits().StartsOnOffense[0] = 6;
  Traits().PlaysOnDefense[0] = 5;
  Traits().TeamDefensePlays[0] = 0;
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, PlayingTimeGrid, 1, 2), "50.0");
  EXPECT_EQ(Cell(r, PlayingTimeGrid, 2, 2), "75.0");
  EXPECT_EQ(Cell(r, PlayingTimeGrid, 3, 2), "500.0");  // the team's plays taken as 1
  EXPECT_EQ(Cell(r, PlayingTimeGrid, 4, 1), "");
  League.SlotTeamGamesPlayed[FixtureSlot] = 0;
  EXPECT_EQ(Cell(Build(), PlayingTimeGrid, 2, 1), "");
}

TEST_F(StatTabExtras, GameHighsComeFromTheShownTeamsGameData) {
  GameData().GameFiguresA[2] = 131;
  GameData().GameFiguresA[15] = 9;
  // A high of zero must show as a blank cell, not as "0".
  GameData().GameFiguresA[7] = 0;
  GameData().GameFiguresA[20] = 11;
  StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, GameHighsGrid, 0, 0), "Game Highs");
  EXPECT_EQ(Cell(r, GameHighsGrid, 1, 0), "Rushing");
  EXPECT_EQ(Cell(r, GameHighsGrid, 1, 1), "131");
  EXPECT_EQ(Cell(r, GameHighsGrid, 2, 1), "9");
  EXPECT_EQ(Cell(r, GameHighsGrid, 4, 1), "");
  EXPECT_EQ(Cell(r, GameHighsGrid, 5, 1), "11");
  // Team numbers outside 1 to 192 must not be used as an index into the game data; they yield
  // blank highs and no note.
  for (int team : {0, 193, -1}) {
    StatGridsInput in = Input();
    in.TeamNumber = team;
    r = BuildStatGrids(in);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(r, GameHighsGrid, row, 1), "") << team;
    EXPECT_FALSE(r.Note.Visible);
  }
  StatGridsInput in = Input();
  in.TeamNumber = 192;  // the last team number still has game data
  // The figures sit under the player index and then the team number, so the lookup must follow the
  // input's team, not the fixture's.
  League.LeaguePlayerGameData[FixturePlayer][192].GameFiguresA[2] = 40;
  EXPECT_EQ(Cell(BuildStatGrids(in), GameHighsGrid, 1, 1), "40");
}

// One expected note: the figures are index and value pairs for the last game's array, and figures
// not listed stay as they were.
struct NoteCase {
  const char* name;
  std::vector<std::pair<int, int>> figures;  // game statistic, value
  const char* position;
  const char* caption;  // empty: no note
};

class LastGameNotes : public StatGridsFixture, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LastGameNotes, CaptionFromTheLastGame) {
  const NoteCase& c = GetParam();
  // The position is stored as the offensive one even for LB and CB, and it affects which parts the
  // note includes.
  Id().OffensePosition = c.position;
  // GameFiguresCount serves here as the opponent's team number: 12 leads to "Boston" through the
  // city names.
  GameData().GameFiguresCount = FixtureOpponent;
  for (auto [k, v] : c.figures) GameData().GameFiguresC[k] = static_cast<int16_t>(v);
  const StatGridsResult r = Build();
  if (*c.caption == '\0') {
    EXPECT_FALSE(r.Note.Visible);
  } else {
    EXPECT_TRUE(r.Note.Visible);
    EXPECT_EQ(r.Note.Caption, c.caption);
  }
  // The colours must be set even when the note stays hidden.
  EXPECT_EQ(r.Note.BackColor, 0x00336699);
  EXPECT_EQ(r.Note.ForeColor, 0x00FFFFFF);
}

// Two tackles alone make no note, three do, and a single one is named beside a sack. A lone sack,
// interception or touchdown is written without its number, but a fumble reads "1 Fmb". The
// quarterback's 3 carries and the receiver's 4 tackles are left out. The blanks in the captions
// are part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    StatTabExtras, LastGameNotes,
    ::testing::Values(
        NoteCase{"TackleAndSack", {{20, 1}, {21, 1}}, "LB", " Last Game (Boston)  1 Tackle  Sack "},
        NoteCase{"TwoTacklesOnly", {{20, 2}}, "LB", ""},
        NoteCase{"ThreeTackles", {{20, 3}}, "LB", " Last Game (Boston)  3 Tackles "},
        NoteCase{"TwoInterceptions", {{22, 2}}, "CB", " Last Game (Boston)  2 Interceptions "},
        NoteCase{"RunnerWithATouchdown", {{1, 12}, {2, 57}, {3, 1}}, "RB",
                 " Last Game (Boston)  Rushing: 12/57 Td   "},
        NoteCase{"RunnerAndReceiverWithAFumble", {{1, 4}, {2, 9}, {15, 3}, {16, 40}, {17, 2}, {25, 1}}, "RB",
                 " Last Game (Boston)  Rushing: 4/9   Receiving: 3/40 2 Td    1 Fmb "},
        NoteCase{"QuarterbackWhoAlsoRan", {{1, 3}, {2, 11}, {5, 30}, {6, 20}, {7, 250}, {8, 2}, {9, 1}}, "QB",
                 " Last Game (Boston)  Passing: 20/30   250 Yds   Int  2 Td  "},
        NoteCase{"ReceiverTackling", {{15, 2}, {16, 20}, {20, 4}}, "WR", " Last Game (Boston)  Receiving: 2/20  "}),
    [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

// Team 0 has no city, so the brackets stay empty but the note still appears; one interception is
// enough, even for a running back.
TEST_F(StatTabExtras, OpponentOutsideTheLeagueLeavesTheLocationEmpty) {
  GameData().GameFiguresCount = 0;
  GameData().GameFiguresC[22] = 1;
  EXPECT_EQ(Build().Note.Caption, " Last Game ()  Interception ");
}

TEST_F(StatTabExtras, APlayerOfNoTeamOrOutsideTheRosterKeepsTheNoteAsItWas) {
  // Five tackles would make a new note, so the surviving earlier text proves that none was built.
  GameData().GameFiguresC[20] = 5;
  GameData().GameFiguresCount = FixtureOpponent;
  StatGridsInput in = Input();
  in.PreviousNoteCaption = " Earlier note  ";
  in.PreviousNoteVisible = true;
  in.PlayerIndex = 101;
  StatGridsResult r = BuildStatGrids(in);
  EXPECT_EQ(r.Note.Caption, " Earlier note ");  // only the last of two trailing blanks goes
  EXPECT_TRUE(r.Note.Visible);
  EXPECT_FALSE(r.Places[GameHighsGrid].Moved);
  in.PlayerIndex = FixturePlayer;
  // The input points to this identity, so the second build sees team 0 without a fresh input; the
  // input's own team number is still 5.
  Id().TeamNumber = 0;
  r = BuildStatGrids(in);
  EXPECT_TRUE(r.Note.Visible);
  EXPECT_EQ(r.Note.Caption, " Earlier note ");
}

}  // namespace
}  // namespace gv::test
