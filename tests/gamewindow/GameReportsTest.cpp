// The game window's reports and mouse boxes without a window: the injury list's lines, the
// box view's guards and its stored box text, the on-screen box, the card's place and the
// side a field click names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameReports.h"
#include "players/PlayerCardBox.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "stats/BoxScoreText.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "stats/StarPlayerNotes.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The folder part must stay the same as the LeagueFolder that SetUp sets, because the checks look
// for the report under this fixed path.
const std::string Report_ = "C:\\League\\TEMPGRV.TXT";

// A report that can't be read counts as empty text, so a missing file shows up as a failed line
// count.
std::vector<std::string> ReportFileLines() { return SplitFileLines(ReadFileBytes(Report_).value_or("")); }

class GameReports : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    Folders.LeagueFolder = "C:\\League\\";
    MakeFolder("C:\\League");
    Session.GameType = "L";
    Session.GameSessionActive = "Y";
    ClearOpenedWindowRequests();
  }
  // The box writer hook captures the fixture object, which is destroyed after each test, so it
  // must not stay in the global Engine.
  void TearDown() override { Engine = EngineHooks(); }

  // The box file writer leaves a box file whose stored text is `lines` (records 1501 on).
  void StoredBoxText(const std::vector<std::string>& lines) {
    // The lines are captured by value because the hook runs later, from inside the view, when the
    // caller's list may be gone. The counter and the file name go to the fixture, so a test can
    // check that the writer ran and under which name.
    Engine.WriteBoxScoreFile = [this, lines] {
      ++boxFilesWritten;
      fileNameSeen = Game.GameFileName;
      // 1500 blank records of 100 bytes make 150,000 bytes, so the first given line begins at that
      // offset, which is record 1501 counted from one.
      std::string bytes(1500 * 100, ' ');
      for (const std::string& line : lines) {
        std::string record = line;
        // Records have a fixed length: a shorter line is padded with blanks and a longer one is
        // cut, or the lines after it would shift.
        record.resize(100, ' ');
        bytes += record;
      }
      // The name is read when the hook runs, so the file lands under whatever name the view has
      // set at that moment.
      return WriteFileBytes(Folders.LeagueFolder + Game.GameFileName, bytes);
    };
  }

  int boxFilesWritten = 0;
  std::string fileNameSeen;
};

TEST_F(GameReports, AnInjuryLineCarriesThePositionsTeamAndGamesOut) {
  // With the last position empty its blank remains, which gives the two blanks before the bracket.
  // The next case drops the padding after QB, keeps two blanks around the missing middle position
  // and writes "game" for a count of one.
  EXPECT_EQ(GameInjuryLine("Jim", "Jones", "", "LB", "", "DAL", 3), "Jim Jones LB  (DAL)3 games");
  EXPECT_EQ(GameInjuryLine("Al", "Ray", "QB   ", "", "KR", "AVA", 1), "Al Ray QB  KR (AVA)1 game");
}

TEST_F(GameReports, TheInjuryListWithoutInjuriesIsItsTitleAlone) {
  // The injuries of both rosters are cleared first, so the count of one line doesn't depend on
  // what the snap setup left there.
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[side][p].CurrentInjury = 0;
  const std::vector<std::string> lines = GameInjuryLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" @ "), std::string::npos);
  EXPECT_NE(lines[0].find(" Injury Report"), std::string::npos);

  League.SlotPlayerIds[2][5].CurrentInjury = 2;
  EXPECT_EQ(GameInjuryLines().size(), 2u);
}

TEST_F(GameReports, TheBoxScoreBeforeTheFirstSnapBeepsAndWritesNothing) {
  Game.GameQuarter = 1;
  // A full clock in quarter 1 is what marks the game as not yet begun; with 15-minute quarters
  // that is 900 seconds.
  Game.QuarterSecondsLeft = LeagueRules.QuarterMinutes * 60;
  // A working writer is installed on purpose: the count of zero below then shows that the guard
  // stopped before the box was written.
  StoredBoxText({"Line"});
  BoxScoreMenuClick();
  EXPECT_EQ(HeadlessSound()->beeps, 1);
  EXPECT_EQ(boxFilesWritten, 0);
  EXPECT_FALSE(FileExists(Report_));
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(GameReports, TheBoxTextStopsBeforeItsFirstGameLine) {
  std::vector<std::string> lines;
  // The 39 plain lines are followed by a game line and one more, 41 records in all. The view must
  // cut at record 40 and leave out both that line and the one after it.
  for (int i = 1; i <= 39; ++i) lines.push_back("Line " + std::to_string(i));
  lines.push_back("Game 4 Quarter 2 ...");
  lines.push_back("after the game line");
  StoredBoxText(lines);
  Game.GameFileName = "Game0007";
  BoxScoreView();
  // The writer saw the temporary name while the game's own name is back afterwards, so the view
  // swaps the name for the write and restores it. Without the restore, later writes would go to
  // the temporary file.
  EXPECT_EQ(fileNameSeen, TempBoxFileName);
  EXPECT_EQ(Game.GameFileName, "Game0007");  // the game's own box file name is kept
  const std::vector<std::string> shown = ReportFileLines();
  ASSERT_EQ(shown.size(), 39u);
  // Comparing the first six characters keeps the check independent of the blanks that fill the
  // record.
  EXPECT_EQ(shown.front().substr(0, 6), "Line 1");
  EXPECT_EQ(Report.ReportKind, "BOXSCORE");
  EXPECT_EQ(Session.GameSessionActive, "Y");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], ReportWindowName);
}

TEST_F(GameReports, ABoxTextWithoutGameLinesIsShownToItsFiveHundredthLine) {
  // These rows fill records 1501 to 2000 and none starts a game line, so the view has to reach the
  // last of them without a stop mark.
  StoredBoxText(std::vector<std::string>(500, "Row"));
  BoxScoreView();
  EXPECT_EQ(ReportFileLines().size(), 500u);
}

TEST_F(GameReports, OnlyTheRunningPlayClocksLastSecondsBlockTheReports) {
  StoredBoxText({"Line"});
  // The clock's visibility is held twice, in the game state and on the form's label, and both are
  // set so that the caption alone decides the cases.
  Game.PlayClockLabelVisible = true;
  GameForm.At("PlayClockLabel").Visible = true;
  // Five seconds left blocks both views and six lets them through. A caption without a time, such
  // as a timeout, doesn't block either. When shown, each view opens one window, hence two
  // requests.
  const struct {
    const char* caption;
    bool shown;
  } cases[] = {{" :05 ", false}, {" :06 ", true}, {" Timeout ", true}, {" Injury ", true}};
  for (const auto& c : cases) {
    ClearOpenedWindowRequests();
    Game.PlayClockCaption = c.caption;
    BoxScoreView();
    PbpView();
    EXPECT_EQ(OpenedWindowRequests().size(), c.shown ? 2u : 0u) << c.caption;
  }
}

TEST_F(GameReports, TheScoreboardBoxPrintsTheCompactLinesEachABlankAndAHundredCharacters) {
  ProgramSettings.ShowMouseOverBoxScore = 1;
  ProgramSettings.BoxScoreLayout = "TRADITIONA";
  // The picture starts hidden, so its being visible afterwards is the work of the call.
  GameForm.At("MouseOverBoxPicture").Visible = false;
  MouseOverBoxScore();
  const FormControl& box = GameForm.At("MouseOverBoxPicture");
  EXPECT_TRUE(box.Visible);
  EXPECT_TRUE(box.FixedPitch);
  // The print flag is global and steers later reports too, so the call has to leave it at 0.
  EXPECT_EQ(Report.OnScreenBoxPrint, 0);

  // The same text printed for the screen, line by line.
  Report.OnScreenBoxPrint = 1;
  ReportText expected;
  PrintBoxHeader(expected);
  PrintBoxCompactStats(expected);
  Report.OnScreenBoxPrint = 0;
  ASSERT_EQ(box.Items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::string line = expected[i];
    // The expected line is brought to exactly 100 characters before the leading blank is added, so
    // each item is 101 characters long.
    line.resize(100, ' ');
    EXPECT_EQ(box.Items[i], " " + line) << i;
  }
}

TEST_F(GameReports, TheScoreboardBoxStaysDownWhenTheSettingIsOff) {
  ProgramSettings.ShowMouseOverBoxScore = 0;
  GameForm.At("MouseOverBoxPicture").Visible = false;
  MouseOverBoxScore();
  EXPECT_FALSE(GameForm.At("MouseOverBoxPicture").Visible);
  EXPECT_FALSE(FileExists(Report_));
}

TEST_F(GameReports, APinnedCardKeepsTheBoxUp) {
  GameForm.At("MouseOverBoxPicture").Visible = true;
  // A visible rating label 10 is what marks the card as pinned. The first hide call is refused
  // while it shows, and the same call works once it is hidden.
  GameForm.At("PlayerRatingLabel", 10).Visible = true;
  HideMouseOverBoxPicture();
  EXPECT_TRUE(GameForm.At("MouseOverBoxPicture").Visible);
  GameForm.At("PlayerRatingLabel", 10).Visible = false;
  HideMouseOverBoxPicture();
  EXPECT_FALSE(GameForm.At("MouseOverBoxPicture").Visible);
}

TEST(GameCard, TheCardGoesLeftOfAMarkerNearTheRightEdge) {
  // The height is 0.431 * 11400 = 4913.4 and the width three quarters of it, 3685.05. To the right
  // of the marker the card would pass 16800, so its left edge becomes 14000 - 3685.05 = 10314.95.
  const CardPlace right = PlaceMouseOverCard(14000, 3000, 300, 16800, 9000, 11400, false);
  EXPECT_NEAR(right.Height, 4913.4, 1e-6);
  EXPECT_NEAR(right.Width, 3685.05, 1e-6);
  EXPECT_NEAR(right.Left, 10314.95, 1e-6);

  // With room on the right the card starts 200 past the marker's right edge: 2000 + 300 + 200 =
  // 2500. Its top lies a tenth of its height above the marker's top.
  const CardPlace beside = PlaceMouseOverCard(2000, 3000, 300, 16800, 9000, 11400, false);
  EXPECT_NEAR(beside.Left, 2500, 1e-6);
  EXPECT_NEAR(beside.Top, 3000 - 491.34, 1e-6);
}

// The usual top is the marker's top less 491.34. From 100 that would be negative, so it becomes 0.
// From 8000 the card would end near 12422, below the field's 9000, so its top is 3946.6. From
// 15000 it would fit a field of 20000 but not the window of 11400, which gives 5646.6.
TEST(GameCard, TheCardStaysOnTheField) {
  // Near the top: top 0.
  EXPECT_EQ(PlaceMouseOverCard(2000, 100, 300, 16800, 9000, 11400, true).Top, 0);
  // Near the bottom of the field: above its lower edge.
  EXPECT_NEAR(PlaceMouseOverCard(2000, 8000, 300, 16800, 9000, 11400, false).Top, 9000 - 4913.4 - 140, 1e-6);
  // A vertical field taller than the window: kept in the window.
  EXPECT_NEAR(PlaceMouseOverCard(2000, 15000, 300, 16800, 20000, 11400, true).Top, 11400 - 4913.4 - 840, 1e-6);
}

TEST_F(GameReports, AFieldClickNamesTheDefenceBySideOfTheBall) {
  // The ball's left edge is the dividing line: the clicks at 6000 and 4000 lie on either side of
  // it, and their second coordinate stays the same.
  GameForm.At("Fball").Left = 5000;
  ProgramSettings.FieldOrientation = 0;
  Game.OffenseSide = 1;
  EXPECT_TRUE(FieldClickOnDefenseSide(6000, 100));
  EXPECT_FALSE(FieldClickOnDefenseSide(4000, 100));
  Game.OffenseSide = 2;
  EXPECT_FALSE(FieldClickOnDefenseSide(6000, 100));
  EXPECT_TRUE(FieldClickOnDefenseSide(4000, 100));
  // The last click named the defence a moment ago; with the offense unchanged, this orientation
  // alone turns the answer round.
  ProgramSettings.FieldOrientation = 2;
  EXPECT_FALSE(FieldClickOnDefenseSide(4000, 100));
}

TEST_F(GameReports, ARightClickPopsUpTheQuickMenuInEveryState) {
  Session.CoachType[1] = "H";
  int popped = 0;
  // The hook refers to a local counter, and the fixture's TearDown resets Engine but not these
  // hooks, so the test must restore them itself at its end.
  GameReportHooks.PopUpQuickMenu = [&] { ++popped; };
  for (const char* state : {"OFFENSE", "KICKOFF", "PUNTRETURN"}) {
    Game.PlayboxState = state;
    FieldImageMouseDown(2, 10, 10);
  }
  EXPECT_EQ(popped, 3);
  Game.PlayboxState = "KICKOFF";
  // Button 1 in a kickoff must not open a window; the loop above used button 2.
  FieldImageMouseDown(1, 10, 10);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  GameReportHooks = GameReportServices();
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

class MarkerCard : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    // The kicking panel, a card already up and a pinned card each keep a card from being drawn, so
    // they are hidden before every test.
    GameForm.At("SpecialTeamsFrame").Visible = false;
    GameForm.At("PlayerPictureBox", 0).Visible = false;
    GameForm.At("PlayerRatingLabel", 10).Visible = false;
    FormControl& field = GameForm.At("FieldPicture");
    field.Width = 16800;
    field.Height = 9000;
    FormControl& marker = GameForm.At("OLab", 3);
    marker.Left = 14000;
    marker.Top = 3000;
    marker.Width = 300;
    // The replacement counts the draws and makes the picture visible, so that a second call finds
    // a card already up.
    StarPlayerServices.ShowPlayerMouseOverBox = [this] {
      ++drawn;
      GameForm.At("PlayerPictureBox", 0).Visible = true;
    };
  }
  void TearDown() override { StarPlayerServices = StarPlayerHooks(); }
  int drawn = 0;
};

TEST_F(MarkerCard, TheCardOfAMarkerNearTheRightEdgeStandsLeftOfItAndIsDrawnOnce) {
  MarkerMouseOver(true, 3);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(League.CurrentTeamSlot, Game.OffenseSide);
  // The marker's number is the place in the lineup of the current side and formation, and the
  // roster index is looked up there.
  EXPECT_EQ(League.CurrentPlayerIndex, League.OffenseLineups[Game.OffenseSide][Game.OffenseFormation][3]);
  EXPECT_EQ(CardBox.CardSlot, 3);
  // This is the card's width for a window height of 11400, 3685.05, taken off the marker's left
  // edge.
  EXPECT_NEAR(MouseCard.PlayerPicturePopupLeft, 14000 - 0.75 * 0.431 * 11400, 1e-6);
  // The same marker again: the card already shows him.
  MarkerMouseOver(true, 3);
  EXPECT_EQ(drawn, 1);
}

TEST_F(MarkerCard, APinnedCardTheKickingPanelAndOtherMarkersShowNothing) {
  // Four refusals share one counter: a pinned card, the kicking panel, a marker number beyond
  // eleven and the extra-point caption. Each of the first two causes is undone before the next is
  // tried, so that it can't hide a failure in the following step.
  GameForm.At("PlayerPictureBox", 0).Visible = true;
  GameForm.At("PlayerRatingLabel", 10).Visible = true;
  MarkerMouseOver(true, 3);
  GameForm.At("PlayerRatingLabel", 10).Visible = false;
  GameForm.At("PlayerPictureBox", 0).Visible = false;
  GameForm.At("SpecialTeamsFrame").Visible = true;
  MarkerMouseOver(true, 3);
  GameForm.At("SpecialTeamsFrame").Visible = false;
  MarkerMouseOver(true, 12);
  GameForm.At("SpecialCommand", 1).Caption = "Continue With Extra Point";
  MarkerMouseOver(false, 3);
  EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(MarkerCard, TheFieldTakesTheCardAwayUnlessItIsPinned) {
  GameForm.At("PlayerPictureBox", 0).Visible = true;
  GameForm.At("PlayerRatingLabel", 10).Visible = true;
  GameForm.At("MouseOverBoxPicture").Visible = true;
  // Both field names are tried while the card is pinned, and neither may take away the card or the
  // box. After unpinning, one move over the field removes both.
  FieldMouseOver("FieldImage");
  FieldMouseOver("FieldPicture");
  EXPECT_TRUE(GameForm.At("PlayerPictureBox", 0).Visible);
  EXPECT_TRUE(GameForm.At("MouseOverBoxPicture").Visible);

  GameForm.At("PlayerRatingLabel", 10).Visible = false;
  FieldMouseOver("FieldImage");
  EXPECT_FALSE(GameForm.At("PlayerPictureBox", 0).Visible);
  EXPECT_FALSE(GameForm.At("MouseOverBoxPicture").Visible);
  EXPECT_FALSE(GameForm.At("PlayListBox").Visible);
}

}  // namespace
}  // namespace gv
