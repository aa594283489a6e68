// The tabbed box view in the report window: the button row under the viewport, choosing a
// section, a click on a play, a right click and the play-by-play search panel.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/BoxView.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "reports/windows/BoxViewControls.h"
#include "reports/windows/STATREPORT.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Puts text into a line at a 1-based column, padding with blanks when the line is too short and
// overwriting what stands there. At(3, "10", "1") needs 2 + 2 = 4 characters, so "1" is padded to
// four and becomes "1 10".
std::string At(int column, const std::string& text, std::string line = {}) {
  if (static_cast<int>(line.size()) < column - 1 + static_cast<int>(text.size()))
    line.resize(static_cast<std::size_t>(column - 1) + text.size(), ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

// Sets up a two-team league on the test's empty drive and shows a small box score in the report
// window, so that each test only has to say what to do while the window is up.
class BoxViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    Folders.ProgramFolder = DefaultProgramFolder();
    // The drive starts empty, so the program folder has to be made before it can become the
    // current one.
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    ProgramSettings.ReportFontSize = 10;
    // The screen size is kept in twips, 15 to the pixel: 1920 pixels are 28,800 twips.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].Abbreviation = side == 1 ? "AVL" : "BRX";
      League.SlotTeam[side].LocationName = side == 1 ? "Avalon" : "Brixton";
      League.TeamMiscRecords[side].HomeBackColor = side == 1 ? 0x0000C0 : 0xC00000;
      League.TeamMiscRecords[side].HomeTextColor = 0xFFFFFF;
    }
    RegisterStatReportWindow();
  }

  // A side-by-side box with a scoring summary (line 4 is play 3) and a play-by-play.
  static std::vector<std::string> Box() {
    // Nested At calls read from the inside out. The fourth line gets "1" in column 1, the time in
    // 3, the team in 8, "TD" in 26 and the play's text in 29.
    return {"Avalon 7 at Brixton 10",
            "",
            "Scoring Summary",
            At(29, "Q. Abernathy 12 yd run", At(26, "TD", At(8, "Avalon", At(3, "10:21", "1")))),
            "",
            At(45, "Passing    Cmp Att", "Passing    Cmp Att"),
            At(12, " 22  35", "Q. Abernat"),
            "",
            "1st Quarter",
            At(21, "Q. Abernathy 6 yd run", At(18, "AVL", At(3, "10", "1"))),
            "Starting Lineups"};
  }

  // Writes the report file first, then queues the act and shows the window; the queued call can
  // only run once the showing processes events. The result is false when no report window was
  // found, so callers expect true to prove that their checks ran. A failed ASSERT in an act leaves
  // only the act, and the window is still closed afterwards.
  bool ShowAndAct(const std::function<void(STATREPORT&)>& act) {
    test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf(Box()));
    Report.ReportKind = "BOXSCORE";
    bool acted = false;
    QTimer::singleShot(0, [&] {
      STATREPORT* window = test::Shown<STATREPORT>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // An act may have closed the window itself; otherwise Esc ends the showing.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    StatReportXXX("");
    return acted;
  }

  // The background colour tells the chosen button (black) from the others.
  static QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }
};

TEST_F(BoxViewWindowTest, TheElevenButtonsFormOneRowOfEqualCellsUnderTheViewport) {
  // Button 7 is "Player Stats", which the colour and headline checks below rely on.
  ProgramSettings.BoxScoreViewButton = 7;
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    ASSERT_EQ(ReportWindow.TabbedView, 1);
    BoxViewControls* box = w.BoxControls();
    const QRect viewport = box->Background()->geometry();
    EXPECT_TRUE(box->Background()->isVisible());
    // With the tabbed view up, the plain report's line labels must be out of sight.
    EXPECT_FALSE(w.LineLabel(1)->isVisible());
    const QStringList captions = {"Complete",   "Scoring",      "Drive Summary", "Team Stats",
                                  "Injuries",   "Highlights",   "Player Stats",  "Lineups",
                                  "Play-By-Play", "Search",     "Film"};
    for (int i = 1; i <= 11; ++i) {
      QLabel* b = box->Button(i);
      SCOPED_TRACE(i);
      EXPECT_TRUE(b->isVisible());
      EXPECT_EQ(b->text(), captions[i - 1]);
      EXPECT_EQ(b->y(), box->Button(1)->y());
      // One pixel of difference is allowed in the widths, and likewise where a button meets the
      // end of the one before it.
      EXPECT_NEAR(b->width(), box->Button(1)->width(), 1);
      if (i > 1) { EXPECT_NEAR(b->x(), box->Button(i - 1)->x() + box->Button(i - 1)->width(), 1); }
      EXPECT_GT(b->y(), viewport.bottom());
      EXPECT_LE(b->geometry().bottom(), w.height());
      EXPECT_EQ(Back(b), i == 7 ? QColor(Qt::black) : QColor(255, 224, 192));
    }
    EXPECT_EQ(box->Headline()->text(), "Player Stats");
    EXPECT_TRUE(box->Headline()->isVisible());
  }));
}

// The box score's header: the title band runs across the window, and the two team logos stand
// whole in front of it, their top corners included.
TEST_F(BoxViewWindowTest, TheTeamLogosShowWholeInFrontOfTheTitle) {
  Folders.TeamLogoFolder = "C:\\Logos\\";
  fs::create_directories(test::DriveC() / "Logos");
  for (int side = 1; side <= 2; ++side) {
    const std::string name = side == 1 ? "avalon.bmp" : "brixton.bmp";
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(side == 1 ? Qt::red : Qt::blue);
    ASSERT_TRUE(logo.save(QString::fromStdString((test::DriveC() / "Logos" / name).string()), "BMP"));
    // Only the file name goes into the team's record; the folder comes from TeamLogoFolder.
    League.TeamMiscRecords[side].LogoImageFile = name;
  }
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    for (const char* name : {"LogoImage1", "LogoImage2"}) {
      auto* logo = w.findChild<QLabel*>(QLatin1String(name));
      ASSERT_NE(logo, nullptr) << name;
      ASSERT_TRUE(logo->isVisible()) << name;
      const QRect r = logo->geometry();
      // The corner points lie two pixels inside the logo, clear of its very edge.
      for (const QPoint corner : {r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2), r.center()}) {
        // childAt gives the topmost visible child at a point, so a title band lying over the logo
        // would be returned in its place.
        QWidget* at = w.childAt(corner);
        EXPECT_EQ(at, logo) << name << " is covered by " << (at ? at->objectName().toStdString() : "nothing");
      }
    }
  }));
}

TEST_F(BoxViewWindowTest, ClickingLineupsRemembersItOnceAndClickingItAgainWritesNothing) {
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    BoxViewControls* box = w.BoxControls();
    QTest::mouseClick(box->Button(8), Qt::LeftButton);
    const auto bytes = ReadFileBytes(SettingsFileName());
    ASSERT_TRUE(bytes.has_value());
    // The choice is read at zero-based offset 682, so the file must hold at least 683 bytes.
    ASSERT_GT(bytes->size(), 682u);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[682]), 8);
    EXPECT_EQ(Back(box->Button(8)), QColor(Qt::black));
    EXPECT_EQ(Back(box->Button(7)), QColor(255, 224, 192));
    EXPECT_EQ(box->Headline()->text(), "Lineups");
    // The box carries no lineups: "Not Available" stays.
    EXPECT_TRUE(box->NotAvailable()->isVisible());
    // Replaces the settings file with a marker text. Button 8 is already chosen, so clicking it
    // again must leave the marker as it is; a save would overwrite it.
    WriteFileBytes(SettingsFileName(), "untouched");
    QTest::mouseClick(box->Button(8), Qt::LeftButton);
    EXPECT_EQ(*ReadFileBytes(SettingsFileName()), "untouched");
  }));
}

TEST_F(BoxViewWindowTest, ClickingAScoringCellAsksForTheFilmAtItsPlay) {
  ProgramSettings.BoxScoreViewButton = 2;
  // Five blank film records, enough for play 3 to exist in the film.
  test::WriteHostFile("League/AVL at BRX.flm", std::string(5 * FilmPlayRecord::RecordLength, '\0'));
  ReportWindow.BoxFilmFileName = "AVL at BRX.flm";
  // Ties the report's fourth line, the touchdown row, to play 3. The click further down has to
  // find its way from the cell to this entry.
  ReportWindow.TextLineFilmRecords[4] = 3;
  // Empties the list of requests so the comparison at the end sees this test's windows only.
  ClearOpenedWindowRequests();
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    BoxCanvas* canvas = w.BoxControls()->Canvas();
    int cell = 0;
    // Cells count from 1, so 0 can mean that none was found. The search stops at the first match,
    // and the caption includes a blank on each side.
    for (int k = 1; k <= BoxView.BoxLabelCount && !cell; ++k)
      if (BoxView.Cells[static_cast<std::size_t>(k)].Caption == " TD ") cell = k;
    ASSERT_GT(cell, 0);
    // Checks that a cell's rectangle and the hit test agree before the click depends on both.
    EXPECT_EQ(canvas->CellAt(canvas->CellRect(cell).center()), cell);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->CellRect(cell).center());
    EXPECT_TRUE(w.isVisible());
  }));
  // The film window is asked for after the report window, which stays open behind the request.
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"STATREPORT", "FBFILM"}));
  EXPECT_EQ(ReportWindow.FilmStartPlay, 3);
}

TEST_F(BoxViewWindowTest, ARightClickOnTheViewHidesTheWindowAndKeepsTheReport) {
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    BoxCanvas* canvas = w.BoxControls()->Canvas();
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(ReportWindow.ReportWindowOpen, 0);
  // Hiding the window must not delete the report's text file.
  EXPECT_FALSE(test::ReadHostFile("League/TEMPGRV.TXT").empty());
}

TEST_F(BoxViewWindowTest, SearchShowsThePanelWithItsBoxesLabelsAndButtonsApart) {
  ProgramSettings.BoxScoreViewButton = 10;
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    BoxViewControls* box = w.BoxControls();
    QFrame* panel = box->SearchPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->width(), 751);   // 11,265 twips
    EXPECT_EQ(panel->height(), 166);  // 2,490 twips
    // Places are in twips and are divided by 15 for pixels. Label2 at 90, 270 with size 780 by 240
    // should thus stand at 6, 18 and measure 52 by 16; the values listed all divide evenly.
    struct Place {
      const char* name;
      int left, top, width, height;
    };
    const std::vector<Place> places = {
        {"Label2", 90, 270, 780, 240},          {"Label3", 1845, 270, 1950, 240},
        {"Label9", 135, 945, 480, 240},         {"Label10", 540, 1620, 540, 240},
        {"BoxSearchText0", 135, 540, 690, 360}, {"BoxSearchText8", 1800, 1350, 2040, 360},
        {"BoxSearchText5", 8595, 585, 510, 360}, {"BoxSearchText15", 900, 1890, 510, 360},
        {"BoxClearCommand", 4320, 1845, 1185, 510}, {"BoxSearchCommand", 5805, 1845, 1185, 510},
    };
    for (const Place& p : places) {
      QWidget* c = panel->findChild<QWidget*>(p.name);
      ASSERT_NE(c, nullptr) << p.name;
      EXPECT_EQ(c->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15)) << p.name;
    }
    // The search boxes are numbered from 0 to 15.
    EXPECT_EQ(panel->findChildren<QLineEdit*>().size(), 16);
    EXPECT_EQ(panel->findChild<QPushButton*>("BoxSearchCommand")->text(), "Search");
    EXPECT_EQ(panel->findChild<QPushButton*>("BoxClearCommand")->text(), "Clear");
    // No two controls of the panel overlap.
    const QList<QWidget*> parts = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Starting b after a compares each pair once and never a control with itself.
    for (int a = 0; a < parts.size(); ++a)
      for (int b = a + 1; b < parts.size(); ++b)
        EXPECT_FALSE(parts[a]->geometry().intersects(parts[b]->geometry()))
            << parts[a]->objectName().toStdString() << " " << parts[b]->objectName().toStdString();

    // A search no play satisfies leaves only the quarter bar.
    EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12);
    QTest::keyClicks(box->SearchBox(14), "x");
    QTest::mouseClick(box->SearchCommand(), Qt::LeftButton);
    EXPECT_EQ(BoxView.BoxLabelCount, 1);
    // Clear both empties the box and brings the play back, without another click on Search.
    QTest::mouseClick(box->ClearCommand(), Qt::LeftButton);
    EXPECT_EQ(box->SearchBox(14)->text(), "");
    EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12);
  }));
}

TEST_F(BoxViewWindowTest, BoxInfoShowsTheBoxInformation) {
  EXPECT_TRUE(ShowAndAct([&](STATREPORT& w) {
    QAction* info = nullptr;
    // The entry sits directly on the menu bar and is found by its text.
    for (QAction* a : w.Menus()->actions())
      if (a->text() == "Box Info") info = a;
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isEnabled());
    info->trigger();
  }));
  // Stops here when no message was logged, because back() needs a log that is not empty.
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().title, "Boxscore Information");
}

}  // namespace
}  // namespace gv
