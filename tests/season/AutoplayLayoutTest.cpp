// The scheduled-games window's layout model and its game panels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainLayout.h"
#include "platform/Paths.h"
#include "season/AutoplayLayout.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The window size is read from the shared AutoplaySked state, so it has to be set before the
// resize. Tests that change something other than the size call ResizeAutoPlaySked() directly and
// keep the last size given here.
void LayOut(double width, double height) {
  AutoplaySked.WindowWidth = width;
  AutoplaySked.WindowHeight = height;
  ResizeAutoPlaySked();
}

// Looks a control up by name and array index, where index 0 also serves controls that are not
// arrays. A missing control fails the test but gives back a blank one, so the remaining checks
// still run instead of reading through a null pointer.
const FormControl& C(const std::string& name, int index = 0) {
  const FormControl* c = AutoplaySked.Controls.Find(name, index);
  EXPECT_NE(c, nullptr) << name << "(" << index << ")";
  // Static because the function returns a reference, and a local object would be gone by the time
  // the caller reads it.
  static const FormControl none;
  return c ? *c : none;
}

TEST(AutoplayLayout, DesignSizePlacesTheControlsAtTheirDesignPlaces) {
  LayOut(18150, 12960);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 1);
  EXPECT_DOUBLE_EQ(C("PlayWeekCommand").Left, 287.5);
  EXPECT_DOUBLE_EQ(C("PlayWeekCommand").Top, 1685);
  EXPECT_DOUBLE_EQ(C("PlayWeekCommand").FontSize, 9);
  EXPECT_EQ(C("PlayWeekCommand").Caption, "Play Week");
  EXPECT_DOUBLE_EQ(C("PlayThroughWeekCommand").Top, 2240);
  EXPECT_DOUBLE_EQ(C("PauseCommand").Top, 3905);
  EXPECT_DOUBLE_EQ(C("SelectAllGameForTeamLabel").Top, 4560);
  // Both places are measured from WeekLabel, so these checks hold wherever the label itself goes:
  // Command5 starts 505 to the left of the label's left edge and Command4 starts 1765 to the right
  // of it.
  EXPECT_DOUBLE_EQ(C("Command5").Left, C("WeekLabel").Left - 40 - 465);
  EXPECT_DOUBLE_EQ(C("Command4").Left, C("WeekLabel").Left + 1725 + 40);
  EXPECT_DOUBLE_EQ(C("WeekLabel").FontSize, 16);
  EXPECT_EQ(C("WeekLabel").BackColor, AutoplayHeadingBackColor);
  EXPECT_DOUBLE_EQ(C("BoxCommand").Left, 970);
  EXPECT_DOUBLE_EQ(C("FinishGameCommand").Left, 4535);
  EXPECT_DOUBLE_EQ(C("LeaderGrid", 1).Top, 1610);
  EXPECT_DOUBLE_EQ(C("LeaderGrid", 4).Left, 3070);
  EXPECT_EQ(C("LeaderGrid", 23).FontName, "Arial");
  EXPECT_DOUBLE_EQ(C("StandList", 1).Top, 5989 + 3250 + 10);
  EXPECT_DOUBLE_EQ(C("MouseBox").Top, C("StandTab").Top);
  EXPECT_DOUBLE_EQ(C("GameBoxStatLabel", 2).Top - C("GameBoxStatLabel", 1).Top, 269);
  EXPECT_EQ(C("GameBoxStatLabel", 5).FontName, "Courier New");
}

TEST(AutoplayLayout, PanelsFormRowsOfFourWithTheSpareWidthAsGaps) {
  LayOut(18150, 12960);
  EXPECT_DOUBLE_EQ(C("GameShape", 0).Left, 45);
  // The second panel starts at 45 + 3660 + 53 = 3758. The gap across is a whole number (53.3
  // becomes 53), while the gap down, 69.43 below, keeps its fraction.
  EXPECT_DOUBLE_EQ(C("GameShape", 1).Left, 45 + 3660 + 53);  // g = 0.13 x 410, rounded
  EXPECT_DOUBLE_EQ(C("GameShape", 3).Top, 45);
  EXPECT_DOUBLE_EQ(C("GameShape", 4).Left, 45);
  // Index 4 opens the second row, one step of 1370 + 69.43 = 1439.43 below the first, at 1484.43.
  EXPECT_NEAR(C("GameShape", 4).Top, 45 + 1370 + 69.43, 1e-9);
  // Panel 150 stands in row 37 (150 / 4, remainder 2), so its top is 45 + 37 * 1439.43 = 53303.91.
  // The tolerance is wider here because the fraction is multiplied many times over.
  EXPECT_NEAR(C("GameShape", 150).Top, 45 + 37 * (1370 + 69.43), 1e-6);
  // Panel 9 lies in the third row and second column, so these offsets show that a panel's parts
  // move with its frame in both directions.
  EXPECT_DOUBLE_EQ(C("GameBoxCommand", 9).Left - C("GameShape", 9).Left, 3015);
  EXPECT_DOUBLE_EQ(C("HomeRecordLabel", 9).Top - C("GameShape", 9).Top, 770);
  EXPECT_TRUE(C("GameShape", 3).Visible);
  EXPECT_FALSE(C("GameShape", 4).Visible) << "copies stay hidden until a game is drawn";
  EXPECT_FALSE(C("VisitorLabel", 1).Visible);
  // Five panels need two rows, so the height is the second row's top, one frame and a closing
  // margin: 1484.43 + 1370 + 45 = 2899.43. With no panels the height is 0 and not a bare margin.
  EXPECT_DOUBLE_EQ(GamePanelAreaHeight(5), C("GameShape", 4).Top + 1370 + 45);
  EXPECT_DOUBLE_EQ(GamePanelAreaHeight(0), 0);
}

TEST(AutoplayLayout, StretchedOnlyInHeightKeepsTheGaps) {
  // Only the vertical scale becomes 2: the gap across stays at 53 while a frame's height goes from
  // 1370 to 2740. This fails if one scale is used for both directions.
  LayOut(18150, 2 * 12960);
  EXPECT_DOUBLE_EQ(C("GameShape", 1).Left, 45 + 3660 + 53);
  EXPECT_DOUBLE_EQ(C("GameShape", 0).Height, 2740);
}

// One window size, as a share of the design size, with the fonts expected there.
struct SmallCase {
  double factor;
  double playWeekFont;
  double weekFont;
  const char* leaderFont;
};

TEST(AutoplayLayout, SmallerWindowsScaleTheFonts) {
  // The sizes are the design's 9 and 16 times the factor, in whole points: 6.75 gives 7, 4.5 gives
  // 5, 16 * 0.75 gives 12. The full size comes last on purpose of the check, since it shows that
  // Arial and the large sizes return after a smaller layout has replaced them.
  const SmallCase cases[] = {{0.75, 7, 12, "MS SERIF"}, {0.5, 5, 8, "MS SERIF"}, {1, 9, 16, "Arial"}};
  for (const SmallCase& c : cases) {
    LayOut(18150 * c.factor, 12960 * c.factor);
    EXPECT_DOUBLE_EQ(C("PlayWeekCommand").FontSize, c.playWeekFont) << c.factor;
    EXPECT_DOUBLE_EQ(C("WeekLabel").FontSize, c.weekFont) << c.factor;
    for (int g : {0, 11, 23}) EXPECT_EQ(C("LeaderGrid", g).FontName, c.leaderFont) << c.factor << " grid " << g;
  }
}

TEST(AutoplayLayout, GameBoxPageColoursFollowTheSetting) {
  // The page has to be set before the layout, because the resize is what gives the two buttons
  // their colours. The chosen page's button is black with white text and the other one is white
  // with black text.
  AutoplaySked.GameBoxPage = 1;
  LayOut(18150, 12960);
  EXPECT_EQ(C("MouseBoxScoring").BackColor, 0);
  EXPECT_EQ(C("MouseBoxScoring").ForeColor, 0xFFFFFF);
  EXPECT_EQ(C("MouseBoxStats").BackColor, 0xFFFFFF);
  AutoplaySked.GameBoxPage = 0;
  ResizeAutoPlaySked();
  EXPECT_EQ(C("MouseBoxStats").BackColor, 0);
  EXPECT_EQ(C("MouseBoxScoring").ForeColor, 0);
  // An unknown page keeps what the previous layout left, so this step relies on page 0 having been
  // laid out just before it.
  AutoplaySked.GameBoxPage = 7;
  ResizeAutoPlaySked();
  EXPECT_EQ(C("MouseBoxStats").BackColor, 0) << "any other value leaves the colours";
}

TEST(AutoplayLayout, RepeatedLayoutsAtOneSizeAgreeAndRefreshTheStandings) {
  int refreshed = 0;
  // Counts how often the layout asks for the standings: once per pass, so 2 after the two passes
  // below.
  AutoplaySked.DisplayAutoplayStandings = [&] { ++refreshed; };
  // Neither side is a round share of the design (about 0.826 across and 0.849 down), so a position
  // worked out from the previous result instead of the design value would drift on the second
  // pass.
  LayOut(15000, 11000);
  // This is a copy of the control map and not a reference; with a reference the second layout
  // would be compared with itself.
  const auto first = AutoplaySked.Controls.Controls();
  ResizeAutoPlaySked();
  EXPECT_EQ(refreshed, 2);
  ASSERT_EQ(first.size(), AutoplaySked.Controls.Controls().size());
  for (const auto& [key, c] : first) {
    const FormControl& again = AutoplaySked.Controls.Controls().at(key);
    // Compared exactly, without the usual floating-point allowance, because the same size must
    // give the very same numbers.
    EXPECT_EQ(c.Left, again.Left) << key.first << key.second;
    EXPECT_EQ(c.Top, again.Top) << key.first << key.second;
    EXPECT_EQ(c.FontSize, again.FontSize) << key.first << key.second;
  }
  EXPECT_TRUE(C("Frame1").Visible);
  EXPECT_TRUE(C("AutoplayOutsidePicture").Visible);
}

// Overlaps the design has on purpose.
bool Allowed(const std::string& a, const std::string& b) {
  // Matches the two names in either order, since the caller meets a pair in whatever order the
  // control map holds it.
  auto pair = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
  // "Box" shares its place with "Play" and "Auto" because a panel shows either the one or the
  // other two, depending on whether its game has been played.
  if (pair("GamePlayCommand", "GameBoxCommand") || pair("GameAutoCommand", "GameBoxCommand")) return true;
  if (pair("VisitorRecordLabel", "VisitorLabel") || pair("HomeRecordLabel", "HomeLabel")) return true;
  if (a == "GameBoxStatLabel" || b == "GameBoxStatLabel") return true;
  return pair("MouseBox", "StandTab");
}

// Frames drawn around the controls they hold.
bool IsFrame(const std::string& name) { return name == "GameShape" || name == "VisitorShape" || name == "HomeShape"; }

TEST(AutoplayLayout, NoShownControlsOverlapBeyondTheDesignsOwn) {
  for (double factor : {1.0, 0.75}) {
    LayOut(18150 * factor, 12960 * factor);
    // Hidden controls are left out since they cannot cover anything, and frames because they
    // surround their own contents and would be reported for each of them.
    std::vector<std::pair<std::pair<std::string, int>, FormControl>> shown;
    for (const auto& [key, c] : AutoplaySked.Controls.Controls())
      if (c.Visible && !IsFrame(key.first)) shown.push_back({key, c});
    int overlaps = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const auto& [ka, a] = shown[i];
        const auto& [kb, b] = shown[j];
        // Positions count from the container's own corner, so numbers from two different
        // containers cannot be compared.
        if (AutoplaySked.Container[ka] != AutoplaySked.Container[kb]) continue;
        if (Allowed(ka.first, kb.first)) continue;
        // Two controls are apart when one ends at or before the other's start in at least one
        // direction. Touching edges are allowed: one that ends at 100 and one that starts at 100
        // do not overlap.
        const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                           b.Top + b.Height <= a.Top;
        // The failure does not stop the loop, so one run names every overlapping pair.
        if (!apart) {
          ++overlaps;
          ADD_FAILURE() << factor << ": " << ka.first << "(" << ka.second << ") overlaps " << kb.first << "("
                        << kb.second << ")";
        }
      }
    EXPECT_EQ(overlaps, 0);
  }
}

// ---- Game panels ----

class GamePanels : public ::testing::Test {
 protected:
  // Prepares one unplayed game between teams 3 and 7. The layout comes first because drawing fills
  // in controls that it has placed.
  void SetUp() override {
    InitFormationTables();
    LayOut(18150, 12960);
    for (int t : {3, 7}) LeagueTables.TeamNameList[t] = "Team " + std::to_string(t);
    Visitor().LocationName = "Riverton";
    Visitor().Abbreviation = "RIV";
    Home().LocationName = "Hillcrest";
    Home().Abbreviation = "HIL";
    League.TeamMiscRecords[3].HomeBackColor = 0x112233;
    League.TeamMiscRecords[3].HomeTextColor = 0x445566;
    Schedule.ScheduleGameCount = 1;
    Game1().Status = "U";
    Game1().Week = 4;
    Game1().VisitorTeam = 3;
    Game1().HomeTeam = 7;
    Game1().VisitorCoach = "H";
    Game1().HomeCoach = "C";
    Game1().Weekday = 2;
    AutoplaySked.ScheduleGameIndex = 1;
    // Panel 5 is deliberately not the game's own number, 1, so a mix-up of the two indexes shows
    // up in the tests.
    AutoplaySked.PanelIndex = 5;
  }
  // Schedule games count from 1, and so do the two panel teams below: 1 is the visitor and 2 the
  // home team.
  static ScheduleGame& Game1() { return Schedule.ScheduleGames[1]; }
  static TeamRecord& Visitor() { return AutoplaySked.PanelTeams[1]; }
  static TeamRecord& Home() { return AutoplaySked.PanelTeams[2]; }
  static void Record(TeamRecord& r, int w, int l, int powerPoints) {
    r.Wins = static_cast<uint8_t>(w);
    r.Losses = static_cast<uint8_t>(l);
    r.PowerPoints = static_cast<int16_t>(powerPoints);
  }
  // Forgets which week and status were last shown before drawing. Without this,
  // DisplayGame2018Format() would leave a panel alone when only coaches, records or scores had
  // changed. A test about that skipping calls it directly.
  static void Draw() {
    AutoplaySked.ScheduleShownStatus.clear();
    AutoplaySked.ScheduleShownWeek = 0;
    DisplayGame2018Format();
  }
  // Reads a control of the panel being drawn, so it follows PanelIndex when a test changes it.
  static const FormControl& P(const char* name) { return C(name, AutoplaySked.PanelIndex); }
  // A home-field advantage of `a` at the home team's park, with the rule on.
  static void Advantage(int a) {
    LeagueRules.HomeFieldAdvantage = 1;
    Stadiums.ParkCount = 1;
    Stadiums.Parks[1].HomeAdvantage = static_cast<uint8_t>(a);
    Home().HomePark = 1;
  }
};

TEST_F(GamePanels, UnplayedGameBetweenTeamsWithoutGamesShowsNamesOnly) {
  Draw();
  EXPECT_EQ(P("VisitorLabel").Caption, "Team 3");
  EXPECT_EQ(P("VisitorRecordLabel").Caption, "");
  // Neither team has a game behind it, so there is no average to base a line on and the label is
  // hidden as well as empty.
  EXPECT_EQ(P("GameLabel").Caption, "");
  EXPECT_FALSE(P("GameLabel").Visible);
  EXPECT_TRUE(P("GamePlayCommand").Visible);
  EXPECT_TRUE(P("GameAutoCommand").Enabled);
  EXPECT_FALSE(P("GameBoxCommand").Visible);
  EXPECT_EQ(P("GameShape").BackColor, 0xFFFFFF);
  EXPECT_EQ(P("VisitorGameCoachCommand").Caption, "H");
  EXPECT_EQ(P("VisitorGameCoachCommand").BackColor, HumanCoachBackColor);
  EXPECT_EQ(P("HomeGameCoachCommand").BackColor, ButtonFaceColor);
  // Weekdays count from Sunday as 1, so 2 is Monday.
  EXPECT_EQ(P("DayLabel").Caption, " Mon ");
  EXPECT_EQ(P("VisitorLabel").BackColor, 0x112233);
  EXPECT_EQ(P("VisitorShape").BorderColor, 0x445566);
  EXPECT_TRUE(P("VisitorShape").Visible);
  // Drawing also records which panel holds the game, here schedule game 1 in panel 5.
  EXPECT_EQ(AutoplaySked.GamePanel[1], 5);
  EXPECT_EQ(AutoplaySked.LastDrawnWeek, 4);
}

// Power points and games for both sides, the home advantage, and the line they should give. The
// favourite is 1 for the visitor, 2 for the home team and 0 for an even line.
struct SpreadCase {
  int vPower, vGames, hPower, hGames, advantage;
  const char* line;
  int favourite;
};

// V and H are power points per game. The favourite comes from comparing V with H + a, but the
// points shown are the distance between V and H + 3, whatever a is. First case: V = 24 beats 20 +
// 2, and 24 - 23 gives 1. Last case: 16 beats 15 + 0, and 16 against 18 gives 2.
TEST_F(GamePanels, PointSpreadLine) {
  const SpreadCase cases[] = {
      {240, 10, 200, 10, 2, "Riverton by 1", 1},
      {200, 8, 120, 8, 3, "Riverton by 7", 1},
      {220, 10, 200, 10, 2, "Line: Even", 0},   // V = H + a
      {150, 10, 200, 10, 3, "Hillcrest by 8", 2},
      {160, 10, 150, 10, 0, "Riverton by 2", 1}, // |16 - 18|
  };
  for (const SpreadCase& c : cases) {
    Advantage(c.advantage);
    Record(Visitor(), c.vGames, 0, c.vPower);
    Record(Home(), c.hGames, 0, c.hPower);
    Draw();
    EXPECT_EQ(P("GameLabel").Caption, c.line) << c.vPower << " v " << c.hPower;
    EXPECT_EQ(Game.PointSpreadFavorite, c.favourite) << c.vPower << " v " << c.hPower;
  }
}

// The panels are drawn again while a scheduled game runs (its box is marked "Now Playing" and
// the week redrawn): the game keeps its own line, which its set-up showed and its box prints.
TEST_F(GamePanels, APanelDrawnDuringAGameLeavesTheGamesLine) {
  Advantage(0);
  Record(Visitor(), 10, 0, 240);
  Record(Home(), 10, 0, 150);
  // Differs from the panel's own result in both side and size: V = 24 against 15 + 3 gives the
  // visitor by 6, while the running game has the home team by 4. An overwrite is therefore sure to
  // be seen.
  Game.PointSpread = 4;
  Game.PointSpreadFavorite = 2;
  // This flag is what tells the drawing that a game is running. With it off, as in
  // PointSpreadLine, the panel's favourite is written to Game.
  Session.GameSessionActive = "Y";
  Draw();
  Session.GameSessionActive = "N";
  EXPECT_EQ(P("GameLabel").Caption, "Riverton by 6");
  EXPECT_EQ(Game.PointSpread, 4);
  EXPECT_EQ(Game.PointSpreadFavorite, 2);
}

TEST_F(GamePanels, LongStreaksFollowTheLine) {
  Advantage(2);
  Record(Visitor(), 1, 6, 70);
  Record(Home(), 9, 0, 90);
  // A negative streak counts losses, so -6 reads as six lost in a row.
  League.TeamMiscRecords[3].Streak = -6;
  League.TeamMiscRecords[7].Streak = 9;  // no loss yet: no win-streak text
  Record(Home(), 9, 0, 90 + 2 * 9);
  // The home team is favoured since 12 is below 12 + 2, and the number is 15 - 12 = 3.
  Record(Visitor(), 1, 6, 7 * 12);  // V = 12, H = 12: 12 < 14
  Draw();
  EXPECT_EQ(P("GameLabel").Caption, "Hillcrest by 3, RIV 6 Game Losing Streak");
  // An exact tie with H + a is settled before the points are worked out; otherwise 14 against 12 +
  // 3 would show a line of 1.
  Record(Visitor(), 1, 6, 7 * 14);  // V = 14 = H + a
  Draw();
  EXPECT_EQ(P("GameLabel").Caption, "Line: Even, RIV 6 Game Losing Streak");
  EXPECT_EQ(P("VisitorRecordLabel").Caption, "1-6");
}

TEST_F(GamePanels, PlayedGameShowsPointsRecordsAndTheStarLine) {
  Game1().Status = "P";
  Game1().FinalScore = "24-10";
  // The panel shows the records the teams brought into the game: the visitor wins 24-10 and still
  // reads 5-2, not 6-2. The ties appear only when there are some, as in 3-4-1.
  Game1().WinsBefore[1] = 5;
  Game1().LossesBefore[1] = 2;
  Game1().WinsBefore[2] = 3;
  Game1().LossesBefore[2] = 4;
  Game1().TiesBefore[2] = 1;
  Schedule.ScheduleGameDetails[1].Marker = 99;
  Schedule.ScheduleGameDetails[1].StarLine = "  Star: J. Doe 3 TD ";
  Draw();
  EXPECT_EQ(P("VisitorLabel").Caption, "Team 3  24");
  EXPECT_EQ(P("HomeLabel").Caption, "Team 7  10");
  EXPECT_EQ(P("VisitorRecordLabel").Caption, "5-2");
  EXPECT_EQ(P("HomeRecordLabel").Caption, "3-4-1");
  EXPECT_EQ(P("GameLabel").Caption, "Star: J. Doe 3 TD");
  EXPECT_TRUE(P("GameLabel").Visible);
  EXPECT_FALSE(P("GamePlayCommand").Visible);
  EXPECT_TRUE(P("GameBoxCommand").Visible);
  EXPECT_FALSE(P("VisitorGameCoachCommand").Enabled);
  EXPECT_EQ(P("GameShape").BackColor, PlayedPanelBackColor);

  // Scores of unequal length in both orders show that the text is split at the dash and not at a
  // fixed column.
  for (auto [score, v, h] : {std::tuple{"7-21", "7", "21"}, std::tuple{"21-7", "21", "7"}}) {
    Game1().FinalScore = score;
    Draw();
    EXPECT_EQ(P("VisitorLabel").Caption, std::string("Team 3  ") + v);
    EXPECT_EQ(P("HomeLabel").Caption, std::string("Team 7  ") + h);
  }
  // With this rule on, a played game's panel gives nothing away: the points, the record and the
  // star's line all go.
  LeagueRules.TenMinuteTicker = "Y";
  Draw();
  EXPECT_EQ(P("VisitorLabel").Caption, "Team 3");
  EXPECT_EQ(P("VisitorRecordLabel").Caption, "");
  EXPECT_EQ(P("GameLabel").Caption, "");
}

// A played game has no "Play" or "Auto": its weekday moves under "Box" and the star's line
// takes the frame's whole bottom row, clear of the weekday, the team lines, the logos and the
// buttons. A new layout (the window activated again) keeps what the panel was drawn with, and
// the game drawn unplayed again has its weekday back at the bottom left.
TEST_F(GamePanels, APlayedGamesLineTakesTheWholeBottomRowAndItsWeekdayMovesUnderBox) {
  // Strict comparisons, so controls that merely touch do not count as overlapping.
  const auto overlap = [](const FormControl& a, const FormControl& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
  };
  const auto inside = [](const FormControl& c, const FormControl& frame) {
    return c.Left >= frame.Left && c.Top >= frame.Top && c.Left + c.Width <= frame.Left + frame.Width &&
           c.Top + c.Height <= frame.Top + frame.Height;
  };
  const char* others[] = {"VisitorShape", "HomeShape", "HomeRecordLabel", "GameShapeVisitorImage", "GameShapeHomeImage",
                          "GameBoxCommand", "HomeGameCoachCommand"};
  for (double factor : {1.0, 0.7}) {
    SCOPED_TRACE(factor);
    LayOut(18150 * factor, 12960 * factor);
    Game1().Status = "U";
    Draw();
    EXPECT_DOUBLE_EQ(P("DayLabel").Left - P("GameShape").Left, 35 * factor);
    EXPECT_DOUBLE_EQ(P("DayLabel").Top - P("GameShape").Top, 995 * factor);
    EXPECT_GE(P("GameLabel").Left, P("DayLabel").Left + P("DayLabel").Width);

    Game1().Status = "P";
    Schedule.ScheduleGameDetails[1].Marker = 99;
    Schedule.ScheduleGameDetails[1].StarLine = "Star: J. Doe 3 TD";
    // The first pass draws the panel and the second only lays the window out again, so the second
    // proves that the layout itself remembers the played arrangement.
    for (bool again : {false, true}) {
      SCOPED_TRACE(again ? "laid out again" : "drawn");
      if (again) LayOut(18150 * factor, 12960 * factor);
      else Draw();
      const FormControl& frame = P("GameShape");
      const FormControl& line = P("GameLabel");
      const FormControl& day = P("DayLabel");
      // The border is given in pixels and the controls in units of 15 to a pixel. It is not
      // multiplied by the factor, so it keeps its thickness in the smaller window.
      const double border = PanelBorderPixels * 15;
      EXPECT_DOUBLE_EQ(line.Left, frame.Left + border);
      EXPECT_DOUBLE_EQ(line.Width, frame.Width - 2 * border);
      EXPECT_TRUE(inside(line, frame));
      EXPECT_TRUE(inside(day, frame));
      EXPECT_DOUBLE_EQ(day.Left, P("GameBoxCommand").Left);
      EXPECT_GE(day.Top, P("GameBoxCommand").Top + P("GameBoxCommand").Height);
      EXPECT_FALSE(overlap(line, day));
      for (const char* name : others) {
        EXPECT_FALSE(overlap(line, P(name))) << name;
        EXPECT_FALSE(overlap(day, P(name))) << name;
      }
    }
  }
  // The window is still at the loop's last factor, 0.7, which puts the weekday 35 * 0.7 = 24.5
  // from the frame's left.
  Game1().Status = "U";
  Draw();
  EXPECT_DOUBLE_EQ(P("DayLabel").Left - P("GameShape").Left, 35 * 0.7);
  EXPECT_GE(P("GameLabel").Left, P("DayLabel").Left + P("DayLabel").Width);
}

TEST_F(GamePanels, OnlyAChangedWeekOrStatusIsDrawnAgainAndPanel151IsNone) {
  Draw();
  // A coach change alone is not a reason to redraw, so the panel goes on showing "H" until the
  // status changes below.
  Game1().VisitorCoach = "C";
  DisplayGame2018Format();
  EXPECT_EQ(P("VisitorGameCoachCommand").Caption, "H") << "same week and status: left as drawn";
  Game1().Status = "N";
  DisplayGame2018Format();
  EXPECT_EQ(P("VisitorGameCoachCommand").Caption, "C");

  // Panel indexes end at 150. A game beyond that gets no entry in GamePanel, yet its status is
  // still noted as shown.
  AutoplaySked.PanelIndex = 151;  // the 152nd game of a week
  Game1().Status = "U";
  // Removes the entry the earlier draws made; otherwise the count below would find that one.
  AutoplaySked.GamePanel.clear();
  DisplayGame2018Format();
  EXPECT_EQ(AutoplaySked.GamePanel.count(1), 0u);
  EXPECT_EQ(AutoplaySked.ScheduleShownStatus[1], "U");
}

TEST_F(GamePanels, LogosShowOnlyRealPictureFiles) {
  Folders.TeamLogoFolder = "C:\\logos\\";
  MakeFolder("C:\\logos");
  // The contents are plain digits, so what is tested is the file's length and ending: 12 bytes are
  // enough and 10 are too few, while the same 12 bytes under .txt are refused. Upper or lower case
  // in the name makes no difference.
  WriteFileBytes("C:\\logos\\riv.jpg", "0123456789AB");
  WriteFileBytes("C:\\logos\\tiny.jpg", "0123456789");
  WriteFileBytes("C:\\logos\\riv.txt", "0123456789AB");
  const std::pair<const char*, bool> cases[] = {
      {"riv.jpg", true}, {"RIV.JPG", true}, {"tiny.jpg", false}, {"riv.txt", false}, {"gone.gif", false}, {"", false}};
  for (auto [file, shown] : cases) {
    League.TeamMiscRecords[3].LogoImageFile = file;
    Draw();
    EXPECT_EQ(P("GameShapeVisitorImage").Visible, shown) << file;
  }
}

}  // namespace
}  // namespace gv
