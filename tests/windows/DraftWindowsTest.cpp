// The draft's windows opened from the main window's Draft menu as the program registers them:
// the eligibility rules, the draft order grid and the general managers.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "draft/DraftSettings.h"
#include "draft/GeneralManagersWindow.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBDRAFTGENERALMANAGERS.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "draft/windows/FbDraftEligibility.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "ScrollBarPage.h"

namespace gv {
namespace {

// Team numbers, pick rows and file records are all counted from this size. In a looping order,
// pick s of an odd round matches pick Teams + 1 - s of an even one, so pick 3 pairs with pick 8.
constexpr int Teams = 10;

// The tests share the program's global state (League, LeagueRules, DraftLog, DraftRun) and the
// files of the league folder, so each test starts from a newly written league. Window checks run
// inside the callback given to FromMenu. File checks read the folder again, so that they see what
// was stored and not what is in memory.
class DraftWindowsTest : public ::testing::Test {
 protected:
  // The league is written before it is loaded, and the rules are read after it. A failed ASSERT
  // here stops the test body from running.
  void SetUp() override {
    test::WriteFixtureLeague(Teams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1024, 768);
    RegisterDraftWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Runs act on the window that the menu command brings up; callers assert the returned flag, so a
  // window that never appeared fails the test. An ASSERT inside act leaves only the callback: the
  // test goes on after this call, and locals set in act may still hold their initial values.
  template <class Window>
  static bool FromMenu(const char* item, const std::function<void(Window&)>& act) {
    return test::ActWhenShown<Window>(act, [item] { RunMenuCommand(item); });
  }
  // findChild searches all descendants, so controls inside frames are found too. EXPECT is used
  // because ASSERT macros need a function that returns void; the failure names the control that
  // was not found.
  template <class W>
  static W* Child(QWidget& w, const QString& name) {
    W* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  // Replaces the text through key events, so the box reacts as it does to a user. An empty text
  // leaves the box cleared by the Backspace.
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
  }
  // Scrolling comes first because visualItemRect is relative to the viewport and changes with the
  // scroll position. The click goes to the viewport, the widget that receives an item view's mouse
  // events.
  static void ClickCell(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row, col);
    ASSERT_NE(item, nullptr) << row << " " << col;
    grid->scrollToItem(item);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
  }
  // Reads the file from disk at each call. A file that can't be read gives an empty string, on
  // which a later at() throws instead of returning a byte.
  static std::string LeagueFile(const char* name) { return ReadFileBytes(Folders.LeagueFolder + name).value_or(""); }
  // Team numbers start at 1, which leaves 0 free to mean that no name matches. The comparison is
  // exact, blanks included.
  static int TeamNamed(const std::string& location) {
    for (int t = 1; t <= Teams; ++t)
      if (League.TeamCityNames[t] == location) return t;
    return 0;
  }
  // Every visible control of the window with a name of its own: none overlaps another
  // (a control and one inside it excepted) and each lies inside the window.
  static void ExpectNoOverlaps(QWidget& w) {
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>()) {
      const QString name = c->objectName();
      // Names starting with qt_ belong to Qt's own inner widgets, such as a scroll area's
      // viewport.
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !c->isVisible()) continue;
      if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLabel*>(c) &&
          !qobject_cast<QComboBox*>(c) && !qobject_cast<QScrollBar*>(c) && !qobject_cast<QAbstractItemView*>(c))
        continue;
      controls.push_back(c);
    }
    // Guards against an empty pass: with no controls collected, the loops below would check
    // nothing and succeed.
    ASSERT_GE(controls.size(), 3u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // Positions are mapped to the window because controls may have different parents. Rectangles
      // that merely touch don't intersect: one covering x 0 to 9 and one starting at x 10 pass.
      const QRect a(controls[i]->mapTo(&w, QPoint(0, 0)), controls[i]->size());
      EXPECT_TRUE(w.rect().contains(a)) << controls[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
        const QRect b(controls[j]->mapTo(&w, QPoint(0, 0)), controls[j]->size());
        EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " / "
                                      << controls[j]->objectName().toStdString();
      }
    }
  }
};

// ---- Eligibility ----

TEST_F(DraftWindowsTest, EligibilityShowsTheDefaultsOfRulesThatNeverHeldThemAndStoresRepairedBounds) {
  // With the marker and both maximums zeroed, saved and loaded again, the window must show 99 and
  // 9999 rather than the stored zeros.
  LeagueRules.Marker812 = 0;
  LeagueRules.DraftAgeMaximum = 0;
  LeagueRules.DraftYearMaximum = 0;
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(LoadLeagueRules());
  ASSERT_TRUE(FromMenu<FbDraftEligibility>("DraftSubMenu(4)", [&](FbDraftEligibility& w) {
    EXPECT_EQ(w.windowTitle(), "Set Player Draft Eligibility");
    EXPECT_EQ(Child<QLineEdit>(w, "AgeMinText")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(w, "AgeMaxText")->text(), "99");
    EXPECT_EQ(Child<QLineEdit>(w, "YearMinText")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(w, "YearMaxText")->text(), "9999");
  }));
  // Typed texts, then the numbers expected in the rules. A minimum above its maximum becomes 0
  // while the maximum stays: ages 30 and 25 give 0 and 25. An empty maximum counts as 0, so 1980
  // with an empty box gives 0 and 0. Halves round to the even number: 21.5 gives 22, 20.5 gives
  // 20.
  struct Case {
    const char *ageMin, *ageMax, *yearMin, *yearMax;
    int storedAgeMin, storedAgeMax, storedYearMin, storedYearMax;
  } cases[] = {{"0", "99", "1980", "", 0, 99, 0, 0},
               {"30", "25", "0", "9999", 0, 25, 0, 9999},
               {"21.5", "25", "1960", "1969", 22, 25, 1960, 1969},
               {"20.5", "25", "1960", "1969", 20, 25, 1960, 1969}};
  for (const Case& c : cases) {
    ASSERT_TRUE(FromMenu<FbDraftEligibility>("DraftSubMenu(4)", [&](FbDraftEligibility& w) {
      Type(Child<QLineEdit>(w, "AgeMinText"), QString::fromLatin1(c.ageMin));
      Type(Child<QLineEdit>(w, "AgeMaxText"), QString::fromLatin1(c.ageMax));
      Type(Child<QLineEdit>(w, "YearMinText"), QString::fromLatin1(c.yearMin));
      Type(Child<QLineEdit>(w, "YearMaxText"), QString::fromLatin1(c.yearMax));
      QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
      EXPECT_FALSE(w.isVisible());
    }));
    // What was saved to the rules file is what the next load reads.
    LeagueRules = {};
    // Memory was reset just before, so values that match can only have come through the load.
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.DraftAgeMinimum, c.storedAgeMin) << c.ageMin;
    EXPECT_EQ(LeagueRules.DraftAgeMaximum, c.storedAgeMax) << c.ageMax;
    EXPECT_EQ(LeagueRules.DraftYearMinimum, c.storedYearMin) << c.yearMin;
    EXPECT_EQ(LeagueRules.DraftYearMaximum, c.storedYearMax) << c.yearMax;
  }
}

TEST_F(DraftWindowsTest, ClosingTheEligibilityWindowWithoutOkChangesNothing) {
  // The whole file is compared byte for byte, so a change to any other rule would show as well.
  const std::string before = LeagueFile("FbRules");
  ASSERT_TRUE(FromMenu<FbDraftEligibility>("DraftSubMenu(4)", [&](FbDraftEligibility& w) {
    Type(Child<QLineEdit>(w, "AgeMinText"), QStringLiteral("30"));
  }));
  EXPECT_EQ(LeagueFile("FbRules"), before);
}

// ---- Draft order ----

class DraftOrderWindowTest : public DraftWindowsTest {
 protected:
  // Adds a draft in progress: four rounds in loop style, with pick 8 of round 4 already made by
  // team 2. That place is chosen with the loop in mind: a fill that starts at pick 3 of round 1
  // reaches pick 8 in round 4 and must leave it alone.
  void SetUp() override {
    DraftWindowsTest::SetUp();
    LoadDraftLog();
    DraftFields::Rounds() = 4;
    DraftFields::DraftStyle() = LoopDraftStyle;
    DraftFields::DraftPicksMade(8, 4) = 1;
    DraftFields::DraftPickOwners(8, 4) = 2;
    SetPickText(8, 4, BuildPickText(League.TeamCityNames[2], "Arrow", "QB", "", ""));
    ASSERT_TRUE(SaveDraftLog());
  }
};

TEST_F(DraftOrderWindowTest, TheGridHasARowPerTeamAndAColumnPerRoundAndALoopFillSkipsMadePicks) {
  int picked = 0;
  ASSERT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) {
    EXPECT_EQ(w.windowTitle(), "Draft Order");
    auto* grid = Child<QTableWidget>(w, "Grid");
    // Row 0 holds the round headings and column 0 the pick headings, so item(s, r) is pick s of
    // round r, both counted from 1.
    ASSERT_EQ(grid->rowCount(), Teams + 1);
    ASSERT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->item(1, 0)->text(), "Pick 1");
    EXPECT_EQ(grid->item(10, 0)->text(), "Pick 10");
    EXPECT_EQ(grid->item(0, 1)->text(), "Round 1");
    EXPECT_EQ(grid->item(0, 4)->text(), "Round 4");
    EXPECT_EQ(grid->item(8, 4)->text().trimmed().toStdString(), Trim(League.TeamCityNames[2]) + ": Arrow QB");
    EXPECT_EQ(Child<QComboBox>(w, "RoundsList")->currentText(), "4");
    EXPECT_TRUE(Child<QRadioButton>(w, "DraftStyle(1)")->isChecked());

    // A click without a chosen team is refused.
    test::Messages().log.clear();
    ClickCell(grid, 3, 1);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "You must select a team to enter.");

    auto* teams = Child<QComboBox>(w, "TeamList");
    ASSERT_EQ(teams->count(), Teams);
    teams->setFocus();
    QTest::keyClick(teams, Qt::Key_Down);
    // The team's number is looked up by name, so the test doesn't depend on the order of the list.
    picked = TeamNamed(teams->currentText().toStdString());
    ASSERT_NE(picked, 0);
    test::Messages().log.clear();
    // The answer must be queued before the click, because the question is asked while the click is
    // being handled.
    test::Messages().answers.push_back(MsgAnswer::Yes);
    ClickCell(grid, 3, 1);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Fill this selection for every round?");
    // The loop turns round after each round: pick 3 in round 1, 11 - 3 = 8 in round 2, 3 again in
    // round 3 and 8 in round 4, where the made pick keeps its cell.
    const QString name = QString::fromStdString(League.TeamCityNames[picked]);
    EXPECT_EQ(grid->item(3, 1)->text(), name);
    EXPECT_EQ(grid->item(8, 2)->text(), name);
    EXPECT_EQ(grid->item(3, 3)->text(), name);
    EXPECT_NE(grid->item(8, 4)->text(), name);
    QTest::mouseClick(Child<QPushButton>(w, "OkCommand"), Qt::LeftButton);
  }));
  const std::string log = LeagueFile("DraftLog");
  // Owners start at byte 7 of the log, 50 bytes for each pick place and one byte for each round.
  // Pick 8 of round 4 is at 7 + 7 * 50 + 3 = 360. The cast keeps numbers above 127 from turning
  // negative where char is signed.
  auto owner = [&](int s, int r) { return static_cast<uint8_t>(log.at(static_cast<std::size_t>(7 + (s - 1) * 50 + r - 1))); };
  EXPECT_EQ(owner(3, 1), picked);
  EXPECT_EQ(owner(8, 2), picked);
  EXPECT_EQ(owner(3, 3), picked);
  EXPECT_EQ(owner(8, 4), 2);
  // In round 2 the fill belongs at pick 8, so pick 3 of that round must still have no owner.
  EXPECT_EQ(owner(3, 2), 0);
}

TEST_F(DraftOrderWindowTest, ARandomOrderIsRefusedOnceAPickIsMadeAndThePrintedGridListsEachRound) {
  ASSERT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) {
    // A copy of the whole settings image, so a refused command that altered any byte of it would
    // be noticed.
    const auto before = DraftLog.DraftSettings.Image;
    test::Messages().log.clear();
    Child<QAction>(w, "RandomDraftOrderMenu")->trigger();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "The draft has already begun!");
    EXPECT_EQ(test::Messages().log[0].title, "The draft has already begun!");
    EXPECT_EQ(DraftLog.DraftSettings.Image, before);

    auto* grid = Child<QTableWidget>(w, "Grid");
    Child<QAction>(w, "PrintDraftGridMenu")->trigger();
    const std::string report = LeagueFile("TEMPGRV.TXT");
    // Pick numbers are padded to five characters, "1" with four blanks and "10" with three. Lines
    // end in CR LF, and an empty line separates the rounds.
    const std::string firstRound = "     Round 1\r\n1    " + grid->item(1, 1)->text().toStdString() + "\r\n";
    EXPECT_EQ(report.substr(0, firstRound.size()), firstRound);
    EXPECT_NE(report.find("10   " + grid->item(10, 4)->text().toStdString()), std::string::npos);
    EXPECT_NE(report.find("\r\n\r\n     Round 2\r\n"), std::string::npos);
  }));
}

TEST_F(DraftOrderWindowTest, ARandomOrderBeforeTheDraftLoopsEveryTeamThroughAllFiftyRounds) {
  // Takes back the fixture's made pick; while it stands, the random order is refused.
  DraftFields::DraftPicksMade(8, 4) = 0;
  ASSERT_TRUE(SaveDraftLog());
  // A fixed seed makes the drawn order the same in each run.
  SeedRandom(122);
  ASSERT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) {
    test::Messages().answers.push_back(MsgAnswer::Yes);
    Child<QAction>(w, "RandomDraftOrderMenu")->trigger();
    std::vector<int> seen;
    // Ten owners in the range 1 to 10 without a repeat mean that each team appears once in round
    // 1. Odd rounds repeat that order and even rounds mirror it: the owner of pick 4 in round 1
    // also has pick 7 in round 2, pick 4 in round 49 and pick 7 in round 50. All fifty rounds are
    // filled although only four are in use.
    for (int s = 1; s <= Teams; ++s) {
      const int t = DraftFields::DraftPickOwners(s, 1);
      EXPECT_GE(t, 1);
      EXPECT_LE(t, Teams);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0) << t;
      seen.push_back(t);
      EXPECT_EQ(DraftFields::DraftPickOwners(Teams + 1 - s, 2), t);
      EXPECT_EQ(DraftFields::DraftPickOwners(s, 49), t);
      EXPECT_EQ(DraftFields::DraftPickOwners(Teams + 1 - s, 50), t);
    }
    // The place after the last team must stay empty.
    EXPECT_EQ(DraftFields::DraftPickOwners(Teams + 1, 1), 0);
  }));
}

TEST_F(DraftOrderWindowTest, CancellingAMadePickReopensItAndClearingEmptiesTheUsedRounds) {
  // Taken before the window opens, because cancelling blanks the stored text that the messages are
  // compared with.
  const std::string pickText = PickText(8, 4);
  ASSERT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) {
    auto* grid = Child<QTableWidget>(w, "Grid");
    // A No keeps the pick.
    test::Messages().answers.push_back(MsgAnswer::No);
    ClickCell(grid, 8, 4);
    EXPECT_EQ(DraftFields::DraftPicksMade(8, 4), 1);
    test::Messages().log.clear();
    test::Messages().answers.push_back(MsgAnswer::Yes);
    ClickCell(grid, 8, 4);
    // A confirmed cancel gives two messages: the question, titled with the pick's text, and then
    // the notice about the roster.
    ASSERT_EQ(test::Messages().log.size(), 2u);
    EXPECT_EQ(test::Messages().log[0].text, "Cancel This Selection?");
    EXPECT_EQ(test::Messages().log[0].title, pickText);
    const std::string released = Trim(pickText) + " now needs to be released from his roster.";
    EXPECT_EQ(test::Messages().log[1].text, released);
    EXPECT_EQ(test::Messages().log[1].title, released);
    // Only the player goes; the team still owns the pick, so its name alone remains in the cell.
    EXPECT_EQ(grid->item(8, 4)->text().toStdString(), Trim(League.TeamCityNames[2]));
    // Saved at once: the flag in the state, the text in the round's record.
    EXPECT_EQ(LeagueFile("DraftLog").at(9607 + 7 * 50 + 3), 0);
    // The log is ordered by pick place and then round, the text file by round and then pick place.
    // A round takes 5000 bytes and a text 25, so pick 8 of round 4 starts at 3 * 5000 + 7 * 25 =
    // 15175. A cleared text is 25 blanks, not zero bytes.
    EXPECT_EQ(LeagueFile("DraftLogText").substr(3 * 5000 + 7 * 25, 25), std::string(25, ' '));

    // Three rounds: the round count is written at once and the grid loses a column.
    auto* rounds = Child<QComboBox>(w, "RoundsList");
    rounds->setFocus();
    QTest::keyClick(rounds, Qt::Key_Up);
    EXPECT_EQ(grid->columnCount(), 4);
    // Byte 2 of the log holds the number of rounds.
    EXPECT_EQ(LeagueFile("DraftLog").at(2), 3);

    test::Messages().answers.push_back(MsgAnswer::Yes);
    Child<QAction>(w, "ClearDraftOrderMenu")->trigger();
    for (int r = 1; r <= 3; ++r)
      for (int s = 1; s <= Teams; ++s) EXPECT_TRUE(grid->item(s, r)->text().isEmpty()) << s << " " << r;
    EXPECT_EQ(DraftRun.PickedTeam, 0);
  }));
  const std::string log = LeagueFile("DraftLog");
  // Reads each pick place's first owner byte, the one for round 1.
  for (int s = 1; s <= Teams; ++s) EXPECT_EQ(log.at(static_cast<std::size_t>(7 + (s - 1) * 50)), 0) << s;
  // Round 4 is past the used rounds: its owner stays.
  EXPECT_EQ(log.at(7 + 7 * 50 + 3), 2);
}

// Twelve rounds are wider than the window: scrolled sideways to its last round, a click on the
// grid's bar at a time, the "Pick N" headings stay at the grid's left, drawn pixel for pixel as before
// the scroll, and a press on one is the press on that heading; the rounds scroll on beside them,
// and a round's cell the keys reach is scrolled into sight right of them.
TEST_F(DraftOrderWindowTest, ThePickHeadingsStayInSightWhenTheGridScrollsSideways) {
  DraftFields::Rounds() = 12;
  ASSERT_TRUE(SaveDraftLog());
  ASSERT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) {
    auto* grid = Child<QTableWidget>(w, "Grid");
    QScrollBar* bar = grid->horizontalScrollBar();
    // Lets pending layout work finish, so that the bar's range and the cell positions are settled
    // before they are measured.
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0) << "the rounds fit the window: nothing scrolls";
    // The area is in the grid's coordinates, since the viewport may sit inside a frame. It is as
    // wide as column 0 and runs from the top of the viewport to the bottom of the last pick row.
    const QRect headings(grid->viewport()->mapTo(grid, QPoint(0, 0)),
                         QSize(grid->columnWidth(0), grid->rowViewportPosition(Teams) + grid->rowHeight(Teams)));
    // Grabbing the grid rather than the viewport also draws any widget lying over the cells.
    const QImage before = grid->grab(headings).toImage();
    // The user clicks the bar beside its handle, a page at a time, to its far end.
    for (int page = 0; page < 30 && bar->value() < bar->maximum(); ++page) {
      // The free part of the bar past the handle. It is worked out again for each click because
      // the handle moves, and it is empty when no room is left. The limit of 30 clicks makes a
      // stuck bar fail the check below instead of looping forever.
      const QRect beyond = test::ScrollBarPageOn(*bar);
      if (beyond.isEmpty()) break;
      QTest::mouseClick(bar, Qt::LeftButton, {}, beyond.center());
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(bar->value(), bar->maximum());
    // Shows that the cells really moved; otherwise equal pictures of the headings would prove
    // nothing.
    EXPECT_LT(grid->columnViewportPosition(1), 0) << "round 1 still in sight";
    const QImage after = grid->grab(headings).toImage();
    int differ = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) differ += before.pixel(x, y) != after.pixel(x, y);
    EXPECT_EQ(differ, 0) << "of the " << before.width() * before.height() << " pixels of the Pick headings";
    // With this environment variable set to a folder, both pictures are saved there for viewing.
    if (const char* folder = std::getenv("GRIDVANE_DRAFT_PICTURES")) {
      before.save(QStringLiteral("%1/headings-before.png").arg(QString::fromLocal8Bit(folder)));
      after.save(QStringLiteral("%1/headings-after.png").arg(QString::fromLocal8Bit(folder)));
    }
    // A press on "Pick 3" where it shows is the press on that heading: it chooses no pick.
    test::Messages().log.clear();
    // Finds the widget that is on top at that spot, whatever it is, so the press lands where a
    // user's would. The point is then mapped to that widget's own coordinates.
    QWidget* at = grid->childAt(headings.left() + grid->columnWidth(0) / 2,
                                headings.top() + grid->rowViewportPosition(3) + grid->rowHeight(3) / 2);
    ASSERT_NE(at, nullptr);
    const QPoint pick3 = at->mapFrom(grid, QPoint(headings.left() + grid->columnWidth(0) / 2,
                                                  headings.top() + grid->rowViewportPosition(3) + grid->rowHeight(3) / 2));
    QTest::mouseClick(at, Qt::LeftButton, {}, pick3);
    // No team is chosen, so a press taken as a pick would bring up the refusal message. The text
    // after the check is evaluated only on failure, when the log has a first entry.
    EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
    // The last round's pick 3 is chosen by a press on it, and the Left key takes the current
    // cell back to round 1, which shows whole right of the headings.
    ClickCell(grid, 3, 12);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "You must select a team to enter.");
    // Eleven presses lead from round 12 to round 1. They start from the cell that the click above
    // made current.
    for (int round = 12; round > 1; --round) QTest::keyClick(grid->viewport(), Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentColumn(), 1);
    // Being scrolled into the viewport is not enough, because the headings could still cover the
    // cell. Its left edge must be past their width, with one pixel of tolerance.
    EXPECT_GE(grid->visualRect(grid->model()->index(3, 1)).left(), grid->columnWidth(0) - 1);
  }));
}

// ---- General managers ----

TEST_F(DraftWindowsTest, AKindIsStoredInTheDraftLogAndTheGamePlanAtOnceAndAPriorityInItsTeamsRecordOnly) {
  // Every team starts with a human general manager in its game plan too.
  for (int t = 1; t <= Teams; ++t) {
    TeamGamePlan plan;
    ASSERT_TRUE(ReadGamePlan(t, plan));
    plan.ComputerGeneralManager = 0;
    ASSERT_TRUE(WriteGamePlan(t, plan));
  }
  int shown = 0;
  ASSERT_TRUE(FromMenu<FBDRAFTGENERALMANAGERS>("DraftSubMenu(3)", [&](FBDRAFTGENERALMANAGERS& w) {
    EXPECT_EQ(w.windowTitle(), "General Managers");
    auto* list = Child<QListWidget>(w, "TeamList");
    ASSERT_EQ(list->count(), Teams);
    // The second team of the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // The window puts the selected team's number in the shared draft state. Reading it there ties
    // the list row to the team's file records.
    shown = DraftRun.PickedTeam;
    ASSERT_NE(shown, 0);
    EXPECT_EQ(list->item(1)->text().toStdString(), Trim(League.TeamCityNames[shown]) + " ");
    EXPECT_EQ(Child<QGroupBox>(w, "Frame1")->title().toStdString(), Trim(League.TeamCityNames[shown]) + " General Manager");
    EXPECT_TRUE(Child<QRadioButton>(w, "GMOption(1)")->isChecked());

    auto* computer = Child<QRadioButton>(w, "GMOption(2)");
    // A radio button reacts on its indicator and label, not on its whole width, so the click is
    // aimed near the left edge.
    QTest::mouseClick(computer, Qt::LeftButton, {}, QPoint(6, computer->height() / 2));
    EXPECT_TRUE(computer->isChecked());
    // Written at once, before the window closes.
    EXPECT_EQ(static_cast<uint8_t>(LeagueFile("DraftLog").at(static_cast<std::size_t>(19207 + shown - 1))), 1);
    // The kind is kept in two files, 0 for human and 1 for computer: one byte per team from 19207
    // in the draft log, and byte 5006 of the team's 10000-byte game plan. For team 2 these are
    // bytes 19208 and 15006.
    const std::string plans = LeagueFile("FbGameplan");
    EXPECT_EQ(static_cast<uint8_t>(plans.at(static_cast<std::size_t>((shown - 1) * 10000 + 5006))), 1);

    const std::string miscBefore = LeagueFile("TEAMMISC");
    auto* youth = Child<QScrollBar>(w, "PriorityScroll(3)");
    youth->setFocus();
    // The scroll bar's arrow, as the user clicks it, three times from 5.
    for (int i = 0; i < 3; ++i) youth->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Child<QLabel>(w, "PriorityCountLabel(3)")->text(), "8");
    const std::string miscAfter = LeagueFile("TEAMMISC");
    ASSERT_EQ(miscAfter.size(), miscBefore.size());
    // Each team has 1000 bytes, with the priorities one byte each from offset 531. For team 2, the
    // priority with control index 3 is at 1000 + 531 + 3 = 1534. The bytes before and after the
    // record must be unchanged.
    const std::size_t record = static_cast<std::size_t>(shown - 1) * 1000;
    EXPECT_EQ(static_cast<uint8_t>(miscAfter.at(record + 531 + 3)), 8);
    EXPECT_EQ(miscAfter.substr(0, record), miscBefore.substr(0, record));
    EXPECT_EQ(miscAfter.substr(record + 1000), miscBefore.substr(record + 1000));
    // Showing another team writes no priority.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(LeagueFile("TEAMMISC"), miscAfter);
  }));
}

TEST_F(DraftWindowsTest, TheToolsSetEveryTeamsKindAndOddStoredValuesShowWithinTheControls) {
  LoadDraftLog();
  BuildActiveTeamNumbers();
  // The window opens on the first active team, so the checks below need no click in the list.
  const int first = DraftRun.ActiveTeamNumbers[1];
  // A kind other than 0 or 1 is shown as computer.
  DraftFields::DraftGmTypes(first) = 7;
  ASSERT_TRUE(SaveDraftLog());
  // Priorities count from 1 here and the controls from 0, so entry 1 belongs to PriorityScroll(0).
  // The out-of-range values 0 and 40 must appear as 1 and 10.
  League.TeamMiscRecords[first].DraftPriorities[1] = 0;
  League.TeamMiscRecords[first].DraftPriorities[2] = 40;
  ASSERT_TRUE(WriteTeamMiscRecord(first));
  ASSERT_TRUE(FromMenu<FBDRAFTGENERALMANAGERS>("DraftSubMenu(3)", [&](FBDRAFTGENERALMANAGERS& w) {
    EXPECT_TRUE(Child<QRadioButton>(w, "GMOption(2)")->isChecked());
    EXPECT_EQ(Child<QScrollBar>(w, "PriorityScroll(0)")->value(), 1);
    EXPECT_EQ(Child<QLabel>(w, "PriorityCountLabel(1)")->text(), "10");
    // Showing the team stored nothing for its priorities.
    EXPECT_EQ(League.TeamMiscRecords[first].DraftPriorities[1], 0);
    Child<QAction>(w, "AllComputerMenu")->trigger();
  }));
  const std::string log = LeagueFile("DraftLog");
  const std::string plans = LeagueFile("FbGameplan");
  for (int t = 1; t <= Teams; ++t) {
    // This covers the team that started with kind 7 too; the command replaces it with 1.
    EXPECT_EQ(log.at(static_cast<std::size_t>(19207 + t - 1)), 1) << t;
    EXPECT_EQ(plans.at(static_cast<std::size_t>((t - 1) * 10000 + 5006)), 1) << t;
  }
  // The byte after the last team's must not be touched by the command.
  EXPECT_EQ(log.at(19207 + Teams), 0);
  ASSERT_TRUE(FromMenu<FBDRAFTGENERALMANAGERS>("DraftSubMenu(3)", [&](FBDRAFTGENERALMANAGERS& w) {
    Child<QAction>(w, "AllHumanMenu")->trigger();
    EXPECT_TRUE(Child<QRadioButton>(w, "GMOption(1)")->isChecked());
  }));
  EXPECT_EQ(LeagueFile("DraftLog").at(19207 + first - 1), 0);
  EXPECT_EQ(LeagueFile("FbGameplan").at(static_cast<std::size_t>((first - 1) * 10000 + 5006)), 0);
}

// ---- Layout ----

TEST_F(DraftWindowsTest, NoTwoControlsOfTheDraftWindowsOverlapOnCommonScreens) {
  // The size is set before each window is opened, so every window is laid out for that screen.
  // EXPECT lets the remaining windows and sizes run after a failure, and the printed width tells
  // which screen failed.
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    test::SetScreen(width, height);
    EXPECT_TRUE(FromMenu<FbDraftEligibility>("DraftSubMenu(4)", [&](FbDraftEligibility& w) { ExpectNoOverlaps(w); }))
        << width;
    EXPECT_TRUE(FromMenu<FBDRAFTORDER>("DraftSubMenu(2)", [&](FBDRAFTORDER& w) { ExpectNoOverlaps(w); })) << width;
    EXPECT_TRUE(FromMenu<FBDRAFTGENERALMANAGERS>("DraftSubMenu(3)", [&](FBDRAFTGENERALMANAGERS& w) {
      ExpectNoOverlaps(w);
    })) << width;
  }
}

}  // namespace
}  // namespace gv
