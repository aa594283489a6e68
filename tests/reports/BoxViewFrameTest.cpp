// The tabbed box view's frame: which reports go to it, its layout values, the buttons and the
// remembered section, the "Complete" order, cut surnames, the bottom picture and scrolling,
// photos, "Box Info", a click on a play and the pool's limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/RecordCodec.h"
#include "reports/BoxViewFixture.h"
#include "stats/GameDone.h"

namespace gv {
namespace {

using test::BoxViewTest;
using test::Cols;

// The heading pair at columns 1 and 45 is what identifies a side-by-side box, so tests that need
// the tabbed view put this line in their text.
const std::string PassingHeads = Cols({{1, "Passing   Cmp Att"}, {45, "Passing   Cmp Att"}});

// ---- Which reports go to the view ----

TEST_F(BoxViewTest, OnlyABoxScoreInTheSideBySideLayoutOnAProgramThatIsNoInternetClientGoesToTheView) {
  struct Case {
    std::string kind;
    std::string line;
    std::string client;
    bool wanted;
  };
  // The first three rows vary only the kind: with a suffix, bare, and with a dot in front. Each
  // later row spoils a single condition, so its refusal can have only one cause.
  const std::vector<Case> cases = {
      {"BOXSCORE--xxx", PassingHeads, "N", true},
      {"BOXSCORE", PassingHeads, "N", true},
      {".BOXSCORE", PassingHeads, "N", true},
      {"FINEPRINT", PassingHeads, "N", false},
      {"BOXSCORE--xxx", PassingHeads, "Y", false},
      // "Passing" at column 44 or 46 is not the second side's heading.
      {"BOXSCORE", Cols({{1, "Passing"}, {44, "Passing"}}), "N", false},
      {"BOXSCORE", Cols({{1, "Passing"}, {46, "Passing"}}), "N", false},
      {"BOXSCORE", Cols({{1, "Passing"}}), "N", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " | " + c.line + " | " + c.client);
    Report.ReportKind = c.kind;
    // The headings stand on the second line, so the check has to look past the score line to find
    // them.
    Report.ReportLines = {"Avalon 7 Brixton 10", c.line};
    Report.ReportLineCount = 2;
    Game.InternetClientActive = c.client;
    EXPECT_EQ(BoxTabbedViewWanted(), c.wanted);
  }
}

TEST_F(BoxViewTest, TheReportWindowHandsASideBySideBoxToTheViewAndPagesFinePrint) {
  // The sizes are in twips, at 15 to the pixel, for a screen of 1920 x 1080.
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  const std::vector<std::string> lines = {"Avalon 7 at Brixton 10", "", PassingHeads,
                                          Cols({{1, "Q. Abernathy"}, {12, "22"}, {16, " 35"}})};
  // The window reads its text from this file in the league folder, so the file has to exist before
  // the window is activated.
  test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf(lines));
  Report.ReportKind = "BOXSCORE--xxx";
  ActivateReportWindow();
  EXPECT_EQ(ReportWindow.TabbedView, 1);
  // The plain text lines must be hidden while the view is on, or both would show at once.
  EXPECT_FALSE(ReportWindow.Lines[1].Shown);
  EXPECT_GT(BoxView.BoxLabelCount, 0);
  // No section is chosen in this test, so the view opens on its default.
  EXPECT_EQ(BoxView.BoxViewSection, "Player Stats");

  // The same file is opened again under a kind that is paged. Coming second, this call also shows
  // that the view's flag is cleared and the plain lines come back.
  Report.ReportKind = "FINEPRINT";
  ActivateReportWindow();
  EXPECT_EQ(ReportWindow.TabbedView, 0);
  EXPECT_TRUE(ReportWindow.Lines[1].Shown);
}

// ---- Layout values ----

TEST_F(BoxViewTest, LayoutValuesFollowTheBoxWidth) {
  struct Case {
    int width, headlineFont;
  };
  // The headline font is the whole part of W / 14750 x 11: 11 from W = 14750 on.
  for (const Case c : {Case{14000, 10}, Case{14749, 10}, Case{14750, 11}, Case{7000, 5}}) {
    SCOPED_TRACE(c.width);
    Draw("Scoring", {"Box"}, c.width);
    EXPECT_EQ(BoxView.HeadlineFontSize, c.headlineFont);
    // The headline takes 30 twips per point of its font, and the content starts 200 below it. A
    // width of 14000 gives a height of 300 and a content top of 500.
    EXPECT_DOUBLE_EQ(BoxView.Headline.Height, 30.0 * c.headlineFont);
    EXPECT_DOUBLE_EQ(BoxView.BoxContentTop, 30.0 * c.headlineFont + 200);
    EXPECT_DOUBLE_EQ(BoxView.BoxMarginUnit, 0.05 * c.width);
    EXPECT_DOUBLE_EQ(BoxView.Headline.Width, 0.25 * c.width);
  }
  // The loop ended at a width of 7000, so the box is drawn again before the values for 14000 are
  // checked.
  Draw("Scoring", {"Box"}, 14000);
  EXPECT_DOUBLE_EQ(BoxView.BoxLabelFontSize, 8.64);
  // 8.64 x 23.75 x 1.1 makes a label 225.72 twips high, and the row step of 255.72 leaves a gap of
  // 30 between rows.
  EXPECT_DOUBLE_EQ(BoxView.BoxLabelHeight, 8.64 * 23.75 * 1.1);
  EXPECT_DOUBLE_EQ(BoxView.BoxRowStep, BoxView.BoxLabelHeight + 30);
  EXPECT_EQ(BoxView.BoxColumnGap, 45);
  EXPECT_EQ(BoxView.Headline.Caption, "Scoring");
}

TEST_F(BoxViewTest, ButtonsFormOneRowOfElevenEqualCellsUnderTheViewportWithTheRememberedOneBlack) {
  // The window is set up by hand here because Draw would overwrite the remembered button with the
  // one for its section.
  ProgramSettings.BoxScoreViewButton = 3;
  Report.ReportLines = {"Box"};
  Report.ReportLineCount = 1;
  ReportWindow.WindowWidth = 14000 + ReportScrollBarWidth;
  ReportWindow.WindowHeight = 12000;
  ReportWindow.HeaderBandHeight = 1400;
  SetupBoxScore2014();
  // Each button is about 1272.7 twips wide, so the third starts at about 2545.5. The fractions are
  // kept and not rounded, or the row would not fill the width exactly.
  const double width = 14000.0 / 11;
  for (int i = 1; i <= BoxButtonCount; ++i) {
    const BoxControl& b = BoxView.Buttons[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Caption, BoxButtonCaptions[i - 1]);
    EXPECT_DOUBLE_EQ(b.Width, width);
    EXPECT_DOUBLE_EQ(b.Left, (i - 1) * width);
    EXPECT_EQ(b.Top, BoxView.Buttons[1].Top);
    EXPECT_EQ(b.BackColor, i == 3 ? BoxBlack : BoxButtonColour);
    // The text colour has to differ from the background on the black button as well as on the
    // others.
    EXPECT_NE(b.ForeColor, b.BackColor);
  }
  EXPECT_EQ(BoxView.BoxViewSection, "Drive Summary");
  EXPECT_GT(BoxView.Buttons[1].Top, BoxView.Background.Top + BoxView.Background.Height);
  // Setup alone makes the picture five viewports high. Drawing a section later replaces this with
  // the height its rows need.
  EXPECT_DOUBLE_EQ(BoxView.BoxPictureHeight, 5 * BoxView.Background.Height);
  // An unset or damaged setting chooses "Player Stats".
  for (int setting : {0, 12}) {
    ProgramSettings.BoxScoreViewButton = static_cast<uint8_t>(setting);
    SetupBoxScore2014();
    EXPECT_EQ(BoxView.BoxViewSection, "Player Stats");
  }
}

TEST_F(BoxViewTest, ChoosingASectionIsRememberedInTheSettingsAndTheChosenButtonChangesNothing) {
  Draw("Player Stats", {"Box"});
  const std::string settings = SettingsFileName();  // in the current folder, the program folder
  // Draw selected button 7, so this click is a real change and has to reach the settings file.
  BoxButtonClick(8);
  auto bytes = ReadFileBytes(settings);
  ASSERT_TRUE(bytes.has_value());
  // The chosen button is a single byte at offset 682. The size is asserted first so that the read
  // below stays inside the file.
  ASSERT_GT(bytes->size(), 682u);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[682]), 8);
  EXPECT_EQ(BoxView.BoxViewSection, "Lineups");
  EXPECT_EQ(BoxView.Buttons[8].BackColor, BoxBlack);
  // The button chosen before must return to the normal colour, so that one black button is left.
  EXPECT_EQ(BoxView.Buttons[7].BackColor, BoxButtonColour);
  // Clicking it again saves nothing: a changed file would show it.
  WriteFileBytes(settings, "untouched");
  BoxButtonClick(8);
  EXPECT_EQ(*ReadFileBytes(settings), "untouched");
}

// ---- "Complete" ----

TEST_F(BoxViewTest, CompleteGivesBackAnEmptyDriveOrHighlightsHeadingButKeepsTheInjuriesHeading) {
  // This text has a scoring summary and nothing else. Drive summary and highlights must then leave
  // no heading behind, while injuries, player stats and lineups keep theirs.
  Draw("Complete", {"Avalon 7 at Brixton 10", "Scoring Summary", Cols({{1, "1"}, {3, "12:00"}, {8, "Avalon"}})});
  EXPECT_EQ(Cell(1).Caption, "Avalon 7 at Brixton 10");
  // The score line is indented by 3 percent of the box width, 420 twips here.
  EXPECT_EQ(Cell(1).Left, 0.03 * 14000);
  // Find compares whole captions, so the blanks at both ends of a heading are part of what is
  // tested.
  EXPECT_EQ(Find(" Drive Summary "), nullptr);
  EXPECT_EQ(Find(" Highlights "), nullptr);
  ASSERT_NE(Find(" Injuries "), nullptr);
  EXPECT_EQ(Find(" Injuries ")->BackColor, BoxBlack);
  ASSERT_NE(Find(" Player Stats "), nullptr);
  ASSERT_NE(Find(" Starting Lineups "), nullptr);
  EXPECT_FALSE(BoxView.NotAvailable.Visible);

  Draw("Complete", {"Box", "Drive Summary", Cols({{1, " 1"}, {3, "Avalon"}, {20, "AVL"}, {24, " 25"}}), "",
                    "Highlights", Cols({{1, "2"}, {3, " 4:00"}, {10, "BRX"}, {13, "Long pass"}})});
  ASSERT_NE(Find(" Drive Summary "), nullptr);
  ASSERT_NE(Find(" Highlights "), nullptr);
  // Comparing the Top values proves the order on the picture: injuries come between drive summary
  // and highlights, although the text has no injuries section.
  EXPECT_LT(Find(" Drive Summary ")->Top, Find(" Injuries ")->Top);
  EXPECT_LT(Find(" Injuries ")->Top, Find(" Highlights ")->Top);
  EXPECT_LT(Find(" Highlights ")->Top, Find(" Player Stats ")->Top);
  EXPECT_LT(Find(" Player Stats ")->Top, Find(" Starting Lineups ")->Top);
}

TEST_F(BoxViewTest, CutSurnamesAreRepairedFromTheTableAndOtherElevenLetterCaptionsKeepOneLeadingBlank) {
  // Each entry pairs a name cut at 11 letters with its full form. Longer names lose their end
  // because the figures begin at column 12.
  BoxView.LongSurnames = {{"Vanderbilts", "Vanderbiltsson"}};
  struct Case {
    std::string caption, expected;
  };
  const std::vector<Case> cases = {
      {" Vanderbilts ", " Vanderbiltsson"},
      {"   Castellano", " Castellano"},  // 10 characters: not a cut name
      {" Hightowersx ", " Hightowersx"},  // 11, not in the table
  };
  for (const Case& c : cases) {
    // The caption is put straight into the first cell, so the repair is tested by itself before a
    // whole drawing is.
    BoxView.Cells[1].Caption = c.caption;
    AddPossibleLongerName(1);
    EXPECT_EQ(BoxView.Cells[1].Caption, c.expected) << c.caption;
  }
  // The drawing repairs only captions that begin with a blank and trim to 11 characters.
  Draw("Player Stats", {"Box", PassingHeads, Cols({{1, "Vanderbilts"}, {12, " 10"}, {45, "Hightowerss"}}),
                        Cols({{1, "Castellanos"}})});
  // The table set at the start must still be there after the drawing. The other two names have 11
  // letters but no entry, so they come out unchanged.
  EXPECT_NE(Find(" Vanderbiltsson"), nullptr);
  EXPECT_NE(Find(" Hightowerss"), nullptr);
  EXPECT_NE(Find(" Castellanos"), nullptr);
}

// ---- The bottom picture and scrolling ----

TEST_F(BoxViewTest, AShortSectionPutsTheBottomPictureAtTheViewportsFootAndALongOneBelowItsLastRow) {
  Draw("Scoring", {"Box", "Scoring Summary", Cols({{1, "1"}, {3, "12:00"}, {8, "Avalon"}})});
  const BoxControl& tvm = BoxView.Tvm;
  EXPECT_TRUE(tvm.Visible);
  // Top is the viewport height less 1.2 picture heights, and two more heights are added below it,
  // so the whole reaches 0.8 of a height past the viewport.
  EXPECT_DOUBLE_EQ(tvm.Top, BoxView.Background.Height - 1.2 * tvm.Height);
  EXPECT_DOUBLE_EQ(BoxView.BoxPictureHeight, tvm.Top + 2 * tvm.Height);
  // The picture reaches 0.8 of the bottom picture's height below the viewport: 480 twips, 2 steps.
  EXPECT_EQ(BoxView.ScrollMax, 2);

  std::vector<std::string> lines = {"Box", "1st Quarter"};
  // Two hundred rows run well past the viewport, so the bottom picture must follow the content and
  // can no longer sit at the foot.
  for (int n = 1; n <= 200; ++n) lines.push_back(Cols({{1, "1"}, {3, "10"}, {18, "AVL"}, {21, "Run for 3 yards"}}));
  Draw("Play-By-Play", lines);
  double bottom = 0;
  // Each cell counts with 1.2 times its height, which leaves a margin under the last row. The
  // largest such value fixes where the bottom picture goes.
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k) bottom = std::max(bottom, Cell(k).Top + 1.2 * Cell(k).Height);
  EXPECT_DOUBLE_EQ(tvm.Top, bottom + 0.2 * tvm.Height);
  const int expectedMax =
      static_cast<int>(std::nearbyint((BoxView.BoxPictureHeight - BoxView.Background.Height) / 300));
  EXPECT_EQ(BoxView.ScrollMax, expectedMax);
  EXPECT_GT(BoxView.ScrollMax, 2);

  // 300 twips a step, never past the picture's end.
  ScrollBoxPicture(3);
  // Scroll positions count from 1, so position 3 moves the picture up by (3 - 1) x 300 = 600.
  EXPECT_DOUBLE_EQ(BoxView.BoxPictureTop, -600);
  // A position past ScrollMax counts as ScrollMax. Both limits below are negative, so max picks
  // the smaller upward shift.
  ScrollBoxPicture(BoxView.ScrollMax + 50);
  EXPECT_DOUBLE_EQ(BoxView.BoxPictureTop,
                   std::max(-300.0 * (BoxView.ScrollMax - 1), BoxView.Background.Height - BoxView.BoxPictureHeight));
  // The report window's scroll bar moves the picture without drawing it again.
  ReportWindow.TabbedView = 1;
  ReportWindow.ScrollMax = BoxView.ScrollMax;
  const int cells = BoxView.BoxLabelCount;
  // A redraw would count the labels afresh, so a count that is still 0 after scrolling proves that
  // only the picture's position changed.
  BoxView.BoxLabelCount = 0;
  ScrollReportTo(2);
  EXPECT_EQ(BoxView.BoxLabelCount, 0);
  BoxView.BoxLabelCount = cells;
  EXPECT_DOUBLE_EQ(BoxView.BoxPictureTop, -300);
}

// ---- Photos ----

class BoxPhotoTest : public BoxViewTest {
 protected:
  void SetUp() override {
    // The base setup comes first because it prepares the folders and the two sides that the photos
    // depend on.
    BoxViewTest::SetUp();
    Folders.PlayerPhotoFolder = "C:\\Photos\\";
    std::filesystem::create_directories(test::DriveC() / "Photos");
    // 99 marks the list of top players as filled in; with another value the photos stay hidden.
    BoxView.Info.TopPlayersMark = 99;
    // The first three numbers belong to side 1 and the last three to side 2, with the best player
    // first in each group.
    const int top[] = {3, 7, 9, 4, 5, 6};
    for (int i = 1; i <= 6; ++i) BoxView.Info.TopPlayers[i] = static_cast<uint8_t>(top[i - 1]);
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 10; ++p) {
        // The name carries side and slot, so "Player1x3" in a caption shows exactly which record
        // was used.
        League.PlayerLastNames[side][p] = "Player" + std::to_string(side) + "x" + std::to_string(p);
        League.SlotPlayerIds[side][p].OffensePosition = "WR";
      }
  }
};

TEST_F(BoxPhotoTest, EachSidesBestPlayerIsTheMiddlePhotoOfItsThree) {
  Draw("Scoring", {"Box"});
  // The box has no lines after the first, but the photos are filled at every drawing.
  struct Case {
    int photo;
    std::string name;
  };
  // Side 1's list 3, 7, 9 lands in photos 2, 1, 3, and side 2's list 4, 5, 6 in photos 5, 4, 6.
  for (const Case& c : {Case{2, "Player1x3"}, Case{1, "Player1x7"}, Case{3, "Player1x9"}, Case{5, "Player2x4"},
                        Case{4, "Player2x5"}, Case{6, "Player2x6"}}) {
    SCOPED_TRACE(c.photo);
    // The caption is the last name, a carriage return and the position.
    EXPECT_EQ(BoxView.Photos[c.photo].Caption.Caption, c.name + "\rWR");
    EXPECT_TRUE(BoxView.Photos[c.photo].Caption.Visible);
    // The home colours are expected for both sides. Side 1 also has road colours with other
    // values, so a mix-up would show.
    EXPECT_EQ(BoxView.Photos[c.photo].Caption.BackColor, c.photo <= 3 ? test::AvalonBack : test::BrixtonBack);
  }
}

TEST_F(BoxPhotoTest, NoPhotosWhenAnyOfTheSixIsOutOfRangeOrTheBlockHasNoMark) {
  // Player numbers run from 1 to 100, so 0 and 101 are just outside. The bad number belongs to
  // side 2, yet side 1's photos must go as well.
  for (int bad : {0, 101}) {
    BoxView.Info.TopPlayers[5] = static_cast<uint8_t>(bad);
    Draw("Scoring", {"Box"});
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(BoxView.Photos[i].Caption.Visible) << bad << " " << i;
  }
  // The number is made valid again so that the mark is the only reason left for hiding the photos.
  BoxView.Info.TopPlayers[5] = 5;
  BoxView.Info.TopPlayersMark = 98;
  Draw("Scoring", {"Box"});
  EXPECT_FALSE(BoxView.Photos[1].Caption.Visible);
}

TEST_F(BoxPhotoTest, APhotoFileIsUsedOnlyWhenItIsARealPictureLongerThanFiftyBytes) {
  struct Case {
    std::string name;
    std::size_t bytes;
    bool own;
  };
  // 51 bytes pass and 50 do not. The extension may be jpg or jpeg in either case, but not png. The
  // names smith_j and smith_ are refused while ab_cd is accepted, so an underscore alone does not
  // rule a name out. A name with a folder part is refused too.
  const std::vector<Case> cases = {
      {"ace.jpg", 51, true},      {"ace.jpg", 50, false},       {"ace.JPEG", 400, true},
      {"ace.png", 400, false},    {"smith_j.jpg", 400, false},  {"smith_.jpg", 400, false},
      {"missing.jpg", 0, false},  {"..\\ace.jpg", 400, false},   {"ab_cd.jpg", 400, true},
      {"smith_.jpeg", 400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.bytes));
    // A size of 0 means that no file is written, which makes the case of a photo that does not
    // exist.
    if (c.bytes) test::WriteHostFile("Photos/" + c.name, std::string(c.bytes, 'x'));
    League.SlotPlayerRatings[1][3].PhotoFile = c.name;
    Draw("Scoring", {"Box"});
    EXPECT_EQ(BoxView.Photos[2].Shown, c.own);
    EXPECT_EQ(!BoxView.Photos[2].File.empty(), c.own);
    // The generic setting is not turned on here, so a refused photo must not be replaced by a
    // stock picture.
    EXPECT_TRUE(BoxView.Photos[2].StockImage.empty());
  }
  // Looking for a missing photo must not create an empty file under its name.
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "Photos" / "missing.jpg"));
}

TEST_F(BoxPhotoTest, WithTheGenericSettingAPlayerWithoutAPhotoShowsTheStockPictureOfHisRole) {
  ProgramSettings.DisplayGeneric = 1;
  // The file is long enough, but its name is one that is refused, so the player counts as having
  // no photo.
  League.SlotPlayerRatings[1][3].PhotoFile = "smith_j.jpg";
  test::WriteHostFile("Photos/smith_j.jpg", std::string(400, 'x'));
  // With the offense position empty, the special teams position decides both the stock picture and
  // the second line of the caption.
  League.SlotPlayerIds[1][3].OffensePosition = "";
  League.SlotPlayerIds[1][3].SpecialTeamsPosition = "K";
  Draw("Scoring", {"Box"});
  EXPECT_TRUE(BoxView.Photos[2].Shown);
  EXPECT_EQ(BoxView.Photos[2].StockImage, "KickerImage");
  EXPECT_EQ(BoxView.Photos[2].Caption.Caption, "Player1x3\rK");
  ProgramSettings.DisplayGeneric = 0;
  Draw("Scoring", {"Box"});
  EXPECT_FALSE(BoxView.Photos[2].Shown);
}

// ---- "Box Info" ----

TEST_F(BoxViewTest, BoxInfoListsTheGameTheCoachesAndTheHost) {
  // The reference points at the shared block, so each change below takes effect at the next call
  // without another setup.
  GameInfoBlock& info = BoxView.Info;
  info.GameDate = "12/14/2026";
  // 99 is the mark that the group of fields after it holds real values. The version and the game
  // type each have their own.
  info.VersionMark = 99;
  info.BoxProgramVersion = "Gridvane 2026";
  info.InternetHostTeam = "Avalon";
  info.GameTypeMark = 99;
  info.GameTypeLetter = "R";
  info.TeamNumbers[1] = 1;
  info.TeamNumbers[2] = 2;
  info.CoachKinds[1] = "H";
  info.CoachKinds[2] = "C";
  info.StadiumName = "Harbour Field";
  info.WeatherText = "Temp:60 Wind: 5";
  info.HomeFieldText = "ON";
  info.LineText = "BRX by 3";
  const std::string text = BoxInformationText();
  EXPECT_EQ(text.substr(0, 29), "Game Completed: 12/14/2026  \r");
  EXPECT_NE(text.find("Game Edition: 2026 (Gridvane 2026)\r"), std::string::npos);
  // The team numbers lead to the city names set up by the fixture, and the coach letters H and C
  // become Human and Computer.
  EXPECT_NE(text.find("\rGame Type: Regular Season\r\rCoaches\rAvalon: Human\rBrixton: Computer\r\rLocation: "),
            std::string::npos);
  EXPECT_NE(text.find("Line: BRX by 3"), std::string::npos);
  // The host name is padded to 15 characters: a label of 15, "Avalon" and 9 blanks make the 30
  // compared here.
  EXPECT_EQ(text.substr(text.size() - 30), "Internet Host: Avalon         ");

  struct Case {
    std::string letter, type;
  };
  for (const Case& c : {Case{"C", "Championship"}, Case{"P", "Playoff"}, Case{"R", "Regular Season"}}) {
    info.GameTypeLetter = c.letter;
    EXPECT_NE(BoxInformationText().find("Game Type: " + c.type + "\r"), std::string::npos) << c.letter;
  }

  // Without the game-type group the text ends with the host; a short host or version is "N/A".
  info.GameTypeMark = 0;
  // Without the group the label is longer: 20 characters and the padded 15 make 35.
  EXPECT_EQ(BoxInformationText().substr(BoxInformationText().size() - 35), "Internet Game Host: Avalon         ");
  info.InternetHostTeam = "AB";
  info.BoxProgramVersion = "Gridvane 1999";
  const std::string old = BoxInformationText();
  EXPECT_EQ(old.substr(old.size() - 23), "Internet Game Host: N/A");
  EXPECT_NE(old.find("(N/A)"), std::string::npos);

  BoxscoreInformationMenuClick();
  // The log is checked for entries first because back() on an empty one would be undefined.
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().title, BoxInformationTitle);
}

// ---- A click on a play ----

class BoxFilmClickTest : public BoxViewTest {
 protected:
  void SetUp() override {
    BoxViewTest::SetUp();
    // The film is four empty records long, so plays 1 to 4 exist and play 5 does not.
    test::WriteHostFile("League/AVL at BRX.flm", std::string(4 * FilmPlayRecord::RecordLength, '\0'));
    ReportWindow.BoxFilmFileName = "AVL at BRX.flm";
    ReportWindow.TextLineFilmRecords[3] = 4;
    ReportWindow.TextLineFilmRecords[4] = 5;
    // Earlier requests are dropped so that the tests see only the windows opened by their own
    // clicks.
    ClearOpenedWindowRequests();
    Draw("Scoring", {"Box", "Scoring Summary", Cols({{1, "1"}, {3, "12:00"}, {8, "Avalon"}, {26, "TD"}}),
                     Cols({{1, "2"}, {3, " 1:00"}, {8, "Brixton"}, {26, "FG"}}), Cols({{1, "3"}, {3, " 9:00"}})});
  }
};

TEST_F(BoxFilmClickTest, AClickedScoringCellOpensTheFilmAtItsPlay) {
  const int k = IndexOf(" TD ");
  ASSERT_GT(k, 0);
  EXPECT_EQ(BoxLabelClick(k), BoxLabelClickResult::FilmOpened);
  // Play 4 is the last in the film, so this also tests the upper end of the valid range.
  EXPECT_EQ(ReportWindow.FilmStartPlay, 4);
  EXPECT_EQ(GameDone.FilmOpenedFromReport, 1);
  // The count comes from the film on disk, which holds four records.
  EXPECT_EQ(Game.FilmRecordCount, 4);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBFILM"});
}

TEST_F(BoxFilmClickTest, NoPlayAPlayPastTheFilmAForeignNameOrAGameInProgressOpensNothing) {
  const int beyond = IndexOf(" FG ");  // play 5 of a four-play film
  const int none = IndexOf("3 ");     // a line without a play
  EXPECT_EQ(BoxLabelClick(beyond), BoxLabelClickResult::Nothing);
  EXPECT_EQ(BoxLabelClick(none), BoxLabelClickResult::Nothing);
  // The same file name with a folder step in front must be refused, although the clicked cell has
  // a valid play.
  ReportWindow.BoxFilmFileName = "..\\AVL at BRX.flm";
  EXPECT_EQ(BoxLabelClick(IndexOf(" TD ")), BoxLabelClickResult::Nothing);
  // Each obstacle is removed before the next one is set, so every refusal has a single cause.
  ReportWindow.BoxFilmFileName = "AVL at BRX.flm";
  Session.GameSessionActive = "Y";
  EXPECT_EQ(BoxLabelClick(IndexOf(" TD ")), BoxLabelClickResult::Nothing);
  Session.GameSessionActive = "N";
  // The window shown at the end of a game blocks the film just as a running session does.
  GameDone.WindowVisible = true;
  EXPECT_EQ(BoxLabelClick(IndexOf(" TD ")), BoxLabelClickResult::Nothing);
  // One check at the end covers all the clicks above, since the requests have piled up since the
  // setup.
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(GameDone.FilmOpenedFromReport, 0);
}

// ---- The pool ----

TEST_F(BoxViewTest, ADrawingThatWouldNeedMoreThanTheSixThousandCellsStopsAtAWholeRow) {
  std::vector<std::string> lines = {"Box", "1st Quarter"};
  // Each play takes twelve cells, so 600 plays would need 7200 and must overrun the pool.
  for (int n = 1; n <= 600; ++n) lines.push_back(Cols({{1, "1"}, {3, "10"}, {18, "AVL"}, {21, "Run for 3 yards"}}));
  Draw("Play-By-Play", lines);
  // The quarter bar and 499 rows of twelve: a 500th row would need cell 6001.
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12 * 499);
  // 1 + 12 x 499 = 5989 leaves 11 free cells, one too few for another row. The row is left out
  // whole instead of being drawn in part.
  EXPECT_TRUE(BoxView.PoolFull);
  // Exactly the 499 plays that fit are kept. The cell count is the same as before, so the flag
  // must mean that rows were left out, not that the pool is nearly used up.
  lines.resize(2 + 499);
  Draw("Play-By-Play", lines);
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12 * 499);
  EXPECT_FALSE(BoxView.PoolFull);
}

}  // namespace
}  // namespace gv
