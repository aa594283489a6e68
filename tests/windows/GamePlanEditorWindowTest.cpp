// The computer game plan windows on the screen: the editor opened from the roster window and
// saved with the team, its tabs laid out without overlaps on a low screen, the play clock
// closing it over an open spreadsheet, the spreadsheet's refusal, the password windows and
// the quick defences.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "roster/CoachPassword.h"
#include "roster/GamePlanDefaults.h"
#include "roster/GamePlanEditor.h"
#include "roster/GamePlanCopy.h"
#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "roster/RosterWindow.h"
#include "roster/windows/RARuvur2007.h"
#include "windows/VisibleText.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "platform/Today.h"
#include "platform/qt/ScreenFit.h"

namespace gv {
namespace {

// The team's number, which also indexes the plans, coach records and city names. The tests hold
// this team in slot 1.
constexpr int Team = 1;

// Works on a fixture league on disk with headless messages. The editor's changes can therefore be
// checked twice, in League.GamePlans and in the stored plan file.
class GamePlanEditorWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    // The screen size is set before any window opens; tests about layout set their own afterwards.
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    test::LoadTeamInto(Team, 1);
    League.SlotTeam[1].LocationName = "Boston";
    League.SlotTeam[1].SeasonYear = 1985;
    // The new name and year are written back, so the team still has them when it is read from the
    // league folder again.
    test::SaveTeamFrom(Team, 1);
    League.TeamCityNames[Team] = "Boston";
    RegisterRosterWindow();
    RegisterGamePlanEditorWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // A reference to the live plan, not a copy: tests set values through it before opening the
  // editor and read the results from it afterwards.
  static TeamGamePlan& Plan() { return League.GamePlans[Team]; }
  // The stored plan record of the team, byte `offset`.
  static int StoredPlanByte(int offset) {
    // Records lie end to end from team 1, so team 1 starts at byte 0. A missing file reads as
    // empty and a short one ends before the offset; both give -1, which no stored byte can equal.
    const std::string file = ReadFileBytes(Folders.LeagueFolder + "FbGameplan").value_or("");
    const std::size_t at = static_cast<std::size_t>((Team - 1) * TeamGamePlan::RecordLength + offset);
    return at < file.size() ? static_cast<uint8_t>(file[at]) : -1;
  }
  // Opens the editor for the team in slot 1 and runs `act` while it is shown.
  static bool WhileEditorShown(const std::function<void(RARuvur2007&)>& act) {
    // The editor is opened by name only and takes its team from these two values, so they must be
    // set first.
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = Team;
    return test::OpenAndAct<RARuvur2007>("RARuvur2007", act);
  }
  // Set in SetUp. `answers` holds the replies to coming questions, and `log` the messages shown so
  // far.
  HeadlessMessages* messages_ = nullptr;
};

// Reports a missing control by name but does not stop the test, so a caller that goes on to use
// the pointer still needs the control to exist.
template <class W>
W* Child(QWidget& window, const QString& name) {
  W* child = window.findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

// Setting the index from code does not send activated(), which Qt keeps for a user's choice. It is
// sent by hand so that the window reacts as it would to a click.
void ChooseRow(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}
// Item rectangles are in viewport coordinates, so the click goes to the viewport and not to the
// list itself. The row has to be scrolled into view.
void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

TEST_F(GamePlanEditorWindowTest, RosterGamePlanOpensOnFirstAndTenAndSaveStoresTheChange) {
  bool editorShown = false;
  const bool shown = test::ActWhenShown<ROSTERFORM>(
      [&](ROSTERFORM& roster) {
        auto* button = Child<QPushButton>(roster, QStringLiteral("GameplanCommand"));
        // The editor opens from inside the roster's own callback, so its showing is nested: the
        // button's click returns once the editor has closed.
        editorShown = test::ActWhenShown<RARuvur2007>(
            [](RARuvur2007& e) {
              EXPECT_EQ(e.windowTitle(), "Computer Game Plan");
              EXPECT_EQ(Child<QTabBar>(e, QStringLiteral("CoachTab"))->currentIndex(), 0);
              auto* down = Child<QListWidget>(e, QStringLiteral("DownList"));
              auto* toGo = Child<QListWidget>(e, QStringLiteral("ToGoList"));
              EXPECT_EQ(down->currentItem()->text(), "1st Down");
              EXPECT_EQ(toGo->currentItem()->text(), "9 to 11 yards");
              EXPECT_EQ(Child<QGroupBox>(e, QStringLiteral("StandardOffenseFrame"))->title(),
                        "Offense: 1st Down, 9 to 11 yards");
              EXPECT_EQ(Child<QCheckBox>(e, QStringLiteral("ShotGunHumanCoachCheck"))->text(),
                        "Shotgun 1st Down, 9 to 11");
              ChooseRow(Child<QComboBox>(e, QStringLiteral("PistolList")), 3);
              // A real click on the third tab. The situation frames must give way to the special
              // frame there, while the Pistol choice made before the switch must survive until the
              // save.
              QTest::mouseClick(Child<QTabBar>(e, QStringLiteral("CoachTab")), Qt::LeftButton, {},
                                Child<QTabBar>(e, QStringLiteral("CoachTab"))->tabRect(2).center());
              EXPECT_FALSE(Child<QWidget>(e, QStringLiteral("DownFrame"))->isVisible());
              EXPECT_FALSE(Child<QWidget>(e, QStringLiteral("SpecialSituationFrame"))->isVisible());
              EXPECT_TRUE(Child<QWidget>(e, QStringLiteral("SpecialFrame"))->isVisible());
              Child<QPushButton>(e, QStringLiteral("Command1"))->click();
              EXPECT_FALSE(e.isVisible());
            },
            [&] { button->click(); });
      },
      [] { OpenRosterForTeam(Team); });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(editorShown);
  // Reads the file, not memory, to prove that the save reached the disk. The 3 is the row chosen
  // in PistolList, stored for the situation the editor opened on, 1st Down with 9 to 11 yards.
  EXPECT_EQ(StoredPlanByte(998 + SituationCell(1, 5)), 3);
}

// The lists whose rows are actions (copy a team's plan, set every formation) show no choice;
// every other list of the editor shows one whenever it has rows.
bool ShowsAChoice(const QComboBox& box) {
  for (const char* action : {"ImportOffenseList", "ImportDefenseList", "DefaultAllOffenseOption", "DefaultAllDefenseOption"})
    if (box.objectName() == QLatin1String(action)) return false;
  // Lists out of sight on the current tab are passed over, as are lists with no rows, which have
  // nothing to choose.
  return box.isVisible() && box.count() > 0;
}

// The field-position, special-situation, override and free-safety lists show their choice and
// the stored value of the entry it picks as the editor opens, on each tab; a change is stored
// and saved, and the editor opened again shows the choice and the stored value.
TEST_F(GamePlanEditorWindowTest, EveryListShowsItsChoiceWhenTheEditorOpensAndAfterAChange) {
  // The editor keeps its tab and picked entries between showings, as the second showing below
  // relies on. What an earlier test left there has to be dropped, or the first showing might not
  // start on tab 0.
  GamePlanEditor.Loaded = false;  // the program's first showing of the editor
  // Values other than zero go in the entries the editor picks first, so a list left at its first
  // row would be noticed. The 2 must read "Run 20% more" and the defence's 5 "Guess Pass 20%
  // more".
  Plan().OffenseFieldPositionAdjust[0] = 2;
  Plan().DefenseFieldPositionAdjust[0] = 5;
  Plan().OffenseSpecialAdjust[SpecialSituationCell(0, 0)] = 4;
  Plan().FormationOverrides[1] = 3;
  Plan().Goalline = 5;
  // A missing list gives a text no list shows, so the comparison fails with a readable message
  // instead of a crash.
  const auto text = [](RARuvur2007& e, const char* name) {
    auto* box = Child<QComboBox>(e, QString::fromLatin1(name));
    return box == nullptr ? std::string("(none)") : box->currentText().toStdString();
  };
  const auto everyListShowsAChoice = [](RARuvur2007& e, int tab) {
    for (QComboBox* box : e.findChildren<QComboBox*>())
      if (ShowsAChoice(*box)) EXPECT_FALSE(box->currentText().isEmpty()) << box->objectName().toStdString() << " on tab " << tab;
  };
  const auto clickTab = [](RARuvur2007& e, int tab) {
    auto* tabs = Child<QTabBar>(e, QStringLiteral("CoachTab"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  };
  bool shown = WhileEditorShown([&](RARuvur2007& e) {
    everyListShowsAChoice(e, 0);
    EXPECT_EQ(text(e, "FieldPositionList"), "Offense Goal to 9");
    EXPECT_EQ(text(e, "FieldPositionAdjustmentList"), "Run 20% more");
    EXPECT_EQ(text(e, "TimeList"), "1st Half");
    EXPECT_EQ(text(e, "ScoreList"), "Tied");
    EXPECT_EQ(text(e, "SpecialAdjustmentList"), "Pass 10% more");
    EXPECT_EQ(text(e, "SpecialPlatoonList"), "No Change");
    clickTab(e, 1);
    everyListShowsAChoice(e, 1);
    // The same list now serves the defence: on tab 0 it showed the offence's 2, here it shows the
    // defence's 5 for the same field position.
    EXPECT_EQ(text(e, "FieldPositionAdjustmentList"), "Guess Pass 20% more");
    // Overrides are numbered from 1, so the first row stands for formation 1 and shows the 3
    // stored in FormationOverrides[1].
    EXPECT_EQ(text(e, "OffenseFormationOverrideList"), Formations.OffenseFormationNames[1]);
    EXPECT_EQ(text(e, "DefenseFormationOverrideList"), GamePlanEditorDefenseFormationName(Plan(), 3));
    EXPECT_FALSE(text(e, "FreeSafetyPlatoon").empty());
    EXPECT_EQ(text(e, "GoallineList"), "5");
    clickTab(e, 2);
    everyListShowsAChoice(e, 2);
    clickTab(e, 1);
    // Changes: another field position shows its value, a choice beside it is stored.
    ChooseRow(Child<QComboBox>(e, QStringLiteral("FieldPositionList")), 2);
    // The value list must follow the newly picked position. Still showing "Guess Pass 20% more"
    // would mean it had kept position 0's value.
    EXPECT_EQ(text(e, "FieldPositionAdjustmentList"), "No Change");
    // A value goes to the entry picked beside it, so the entry is always chosen first. Here row 4
    // lands in DefenseFieldPositionAdjust[2].
    ChooseRow(Child<QComboBox>(e, QStringLiteral("FieldPositionAdjustmentList")), 4);
    // Row 5 is formation 6, as the rows count from 0 and the formations from 1; the row 2 chosen
    // next is therefore expected in FormationOverrides[6].
    ChooseRow(Child<QComboBox>(e, QStringLiteral("OffenseFormationOverrideList")), 5);
    ChooseRow(Child<QComboBox>(e, QStringLiteral("DefenseFormationOverrideList")), 2);
    // Only the time changes and the score stays on its first row, so the 8 chosen next belongs to
    // SpecialSituationCell(3, 0).
    ChooseRow(Child<QComboBox>(e, QStringLiteral("TimeList")), 3);
    ChooseRow(Child<QComboBox>(e, QStringLiteral("SpecialAdjustmentList")), 8);
    everyListShowsAChoice(e, 1);
    Child<QPushButton>(e, QStringLiteral("Command1"))->click();
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(Plan().DefenseFieldPositionAdjust[2], 4);
  EXPECT_EQ(Plan().FormationOverrides[6], 2);
  EXPECT_EQ(Plan().DefenseSpecialAdjust[SpecialSituationCell(3, 0)], 8);
  // `Loaded` is not reset this time: the editor must come back on the defence tab with the same
  // entries picked, and show the values just stored for them.
  shown = WhileEditorShown([&](RARuvur2007& e) {
    everyListShowsAChoice(e, 1);
    EXPECT_EQ(Child<QTabBar>(e, QStringLiteral("CoachTab"))->currentIndex(), 1);
    EXPECT_EQ(text(e, "FieldPositionList"), "Defense 49 to 20");
    EXPECT_EQ(text(e, "FieldPositionAdjustmentList"), "Guess Pass 10% more");
    EXPECT_EQ(text(e, "TimeList"), "4th Quarter");
    EXPECT_EQ(text(e, "SpecialAdjustmentList"), "Must Guess Pass");
    EXPECT_EQ(text(e, "OffenseFormationOverrideList"), Formations.OffenseFormationNames[6]);
    EXPECT_EQ(text(e, "DefenseFormationOverrideList"), GamePlanEditorDefenseFormationName(Plan(), 2));
  });
  EXPECT_TRUE(shown);
}

// Walks the three tabs on a screen 768 high. On each it collects the controls a user can see and
// checks that they lie inside the window and that no two overlap.
TEST_F(GamePlanEditorWindowTest, OnALowScreenNoTwoVisibleControlsOfATabOverlap) {
  test::SetScreen(1280, 768);
  const bool shown = WhileEditorShown([](RARuvur2007& e) {
    EXPECT_LE(e.width(), 1280);
    EXPECT_LE(e.height(), 768);
    auto* tabs = Child<QTabBar>(e, QStringLiteral("CoachTab"));
    for (int tab = 0; tab < 3; ++tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      // Lets the tab's layout settle before sizes and positions are read.
      QApplication::processEvents();
      EXPECT_LE(e.width(), 1280) << tab;
      EXPECT_LE(e.height(), 768) << tab;
      std::vector<QWidget*> leaves;
      for (QWidget* w : e.findChildren<QWidget*>()) {
        // Only controls that show or take something count. Frames are left out, because they
        // contain other controls and would overlap them by design.
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
                             qobject_cast<QCheckBox*>(w) || qobject_cast<QListWidget*>(w) ||
                             qobject_cast<QScrollBar*>(w) || qobject_cast<QTabBar*>(w);
        if (!control || !w->isVisibleTo(&e)) continue;
        // Parts of a composite control (a list's scroll bars, a combo's pieces) are not controls.
        bool inner = false;
        // Climbs to the window itself. A scroll bar inside a list has the list among its ancestors
        // and is dropped, while one placed directly on a frame is kept.
        for (QWidget* p = w->parentWidget(); p != nullptr && p != &e; p = p->parentWidget())
          if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p)) inner = true;
        if (!inner) leaves.push_back(w);
      }
      // Guards against an empty pass: with hardly any controls collected, the loops below would
      // find nothing wrong.
      ASSERT_GT(leaves.size(), 20u);
      for (size_t a = 0; a < leaves.size(); ++a) {
        // The controls sit in different frames, so their own geometries cannot be compared. Both
        // rectangles are first brought into the window's coordinates.
        const QRect ra(leaves[a]->mapTo(&e, QPoint(0, 0)), leaves[a]->size());
        EXPECT_TRUE(e.rect().contains(ra)) << tab << " " << leaves[a]->objectName().toStdString();
        for (size_t b = a + 1; b < leaves.size(); ++b) {
          const QRect rb(leaves[b]->mapTo(&e, QPoint(0, 0)), leaves[b]->size());
          EXPECT_FALSE(ra.intersects(rb)) << "tab " << tab << ": " << leaves[a]->objectName().toStdString() << " / "
                                          << leaves[b]->objectName().toStdString();
        }
      }
    }
  });
  EXPECT_TRUE(shown);
}

// The editor is closed from outside while its spreadsheet is still open above it. Both showings
// must end, and a number typed but not saved must not reach the plan.
TEST_F(GamePlanEditorWindowTest, PlayClockCloseEndsTheShowingAndCancelsAnOpenSpreadsheet) {
  // A copy taken before anything opens, to compare the plan with afterwards.
  const auto before = Plan().RunPercent;
  bool sheetShown = false;
  const bool shown = WhileEditorShown([&](RARuvur2007& e) {
    sheetShown = test::ActWhenShown<FbCoachComputerOffenseSpreadsheet>(
        [](FbCoachComputerOffenseSpreadsheet& sheet) {
          EXPECT_EQ(sheet.windowTitle(), "Boston Offensive Game Plan");
          // Typed without pressing Save, so it may live only in the sheet's text box.
          Child<QLineEdit>(sheet, QStringLiteral("RunText_0"))->setText(QStringLiteral("77"));
          // The game window's play clock closes the windows over the game by their names.
          for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("RARuvur2007")) w->close();
        },
        [&] { Child<QPushButton>(e, QStringLiteral("Command6"))->click(); });
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(sheetShown);
  EXPECT_FALSE(WindowVisible("RARuvur2007"));
  EXPECT_FALSE(WindowVisible("FbCoachComputerOffenseSpreadsheet"));
  EXPECT_TRUE(Plan().RunPercent == before);
}

// Saving is all or nothing: one bad share keeps the sheet open and the plan unchanged, even though
// another box holds a good new value.
TEST_F(GamePlanEditorWindowTest, SpreadsheetRefusesAShareOver100AndStaysOpen) {
  const auto before = Plan().RunPercent;
  const bool shown = WhileEditorShown([&](RARuvur2007& e) {
    test::ActWhenShown<FbCoachComputerOffenseSpreadsheet>(
        [&](FbCoachComputerOffenseSpreadsheet& sheet) {
          Child<QLineEdit>(sheet, QStringLiteral("RunText_7"))->setText(QStringLiteral("101"));
          // A valid share typed beside the bad one. It is not typed again after the refusal, so
          // finding it in the plan at the end shows that the sheet kept its text.
          Child<QLineEdit>(sheet, QStringLiteral("RunText_13"))->setText(QStringLiteral("45.5"));
          Child<QPushButton>(sheet, QStringLiteral("SaveCommand"))->click();
          EXPECT_TRUE(sheet.isVisible());
          EXPECT_EQ(messages_->log.back().text, "Invalid Run Percentage!");
          // Checked while the sheet is still open, before the corrected save: the valid 45.5 must
          // not have been stored on its own.
          EXPECT_TRUE(Plan().RunPercent == before);
          Child<QLineEdit>(sheet, QStringLiteral("RunText_7"))->setText(QStringLiteral("44.5"));
          Child<QPushButton>(sheet, QStringLiteral("SaveCommand"))->click();
          EXPECT_FALSE(sheet.isVisible());
        },
        [&] { Child<QPushButton>(e, QStringLiteral("Command6"))->click(); });
  });
  EXPECT_TRUE(shown);
  // Halves go to the even neighbour: 44.5 becomes 44 and 45.5 becomes 46. The boxes run seven to a
  // down with the distances reversed, so box 7 is the 2nd down's cell 7 and box 13 its cell 1.
  EXPECT_EQ(Plan().RunPercent[SituationCell(2, 7)], 44);
  EXPECT_EQ(Plan().RunPercent[SituationCell(2, 1)], 46);
}

// Sets a password in its own window, then tries to open the editor with a wrong and a right one.
// The text typed must not linger in any window's input box.
TEST_F(GamePlanEditorWindowTest, PasswordSetInItsWindowLocksTheEditor) {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = Team;
  const bool changed = test::OpenAndAct<PASSWORDCHANGE>("PASSWORDCHANGE", [](PASSWORDCHANGE& w) {
    EXPECT_EQ(w.windowTitle(), "Computer Coach Password");
    auto* text = Child<QLineEdit>(w, QStringLiteral("PasswordText"));
    EXPECT_EQ(text->echoMode(), QLineEdit::Password);
    EXPECT_EQ(text->maxLength(), 12);
    // The blanks are deliberate: the later check succeeds with a different number of them, so
    // blanks at the ends do not count. Letter case does, as the refused attempt shows.
    text->setText(QStringLiteral("  abc  "));
    Child<QPushButton>(w, QStringLiteral("SaveCommand"))->click();
    EXPECT_TRUE(text->text().isEmpty());
  });
  ASSERT_TRUE(changed);
  EXPECT_EQ(League.CoachRecords[Team].PasswordProtected, 1);
  // A wrong password opens nothing.
  int editorShowings = 0;
  // Opens the editor by name, which brings up the password check first, and types the given text
  // there. The result says only that the check was shown; whether the editor followed is counted
  // in editorShowings.
  const auto typeAndOk = [&](const char* typed) {
    return test::ActWhenShown<PASSWORDCHECK>(
        [&, typed](PASSWORDCHECK& check) {
          EXPECT_EQ(check.windowTitle(), "Enter Password");
          Child<QLineEdit>(check, QStringLiteral("PasswordText"))->setText(QString::fromLatin1(typed));
          // Closes the editor should it open after the check (polled: it opens once the
          // check's own loop has ended).
          auto* poll = new QTimer;
          // Shared with the timer's handler, which goes on running after this callback has
          // returned and its locals are gone.
          auto tries = std::make_shared<int>(0);
          QObject::connect(poll, &QTimer::timeout, [&, poll, tries] {
            if (auto* e = test::Shown<RARuvur2007>()) {
              ++editorShowings;
              e->close();
            }
            // Stops after the first showing or on the 41st tick, about 205 ms at 5 ms each, so a
            // refused password does not leave the timer running for good.
            if (++*tries > 40 || editorShowings > 0) poll->deleteLater();
          });
          // Started before OK is clicked, because the editor's own loop may begin soon after and
          // only a running timer can close it from within.
          poll->start(5);
          Child<QPushButton>(check, QStringLiteral("OkCommand"))->click();
        },
        [] { OpenWindowByName("RARuvur2007"); });
  };
  EXPECT_TRUE(typeAndOk("ABC"));
  EXPECT_EQ(editorShowings, 0);
  EXPECT_EQ(messages_->log.back().text, "Access Denied!");
  EXPECT_TRUE(typeAndOk(" abc "));
  EXPECT_EQ(editorShowings, 1);
  // topLevelWidgets() includes hidden windows, so a password left in a window that is closed but
  // kept is found too.
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) EXPECT_FALSE(edit->text().contains(QStringLiteral("abc")));
}

TEST_F(GamePlanEditorWindowTest, QuickDefencesShowTheDeepZoneWithoutDoubles) {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = Team;
  // Fills the quick defences with the program's defaults, which the name and check boxes below
  // depend on.
  SetDefaultQuickDefenses();
  const bool shown = test::OpenAndAct<FbCustomQuickDefense>("FbCustomQuickDefense", [](FbCustomQuickDefense& w) {
    EXPECT_EQ(w.windowTitle(), "Quick Defense Setup");
    auto* names = Child<QListWidget>(w, QStringLiteral("CustomList"));
    ASSERT_EQ(names->count(), 20);
    // Row 11 is quick defence 12, because the list counts from 0 and the stored arrays from 1. The
    // last check of this test reads index 12 for that reason.
    ClickRow(names, 11);
    EXPECT_EQ(Child<QLineEdit>(w, QStringLiteral("DefenseNameText"))->text(), "3-3 Deep Zone");
    for (const char* box : {"Double1ReceiverCheck", "Double2ReceiversCheck"}) {
      // For this defence the boxes must be both unticked and disabled, so a double cannot be added
      // by hand either.
      EXPECT_FALSE(Child<QCheckBox>(w, QString::fromLatin1(box))->isChecked()) << box;
      EXPECT_FALSE(Child<QCheckBox>(w, QString::fromLatin1(box))->isEnabled()) << box;
    }
    // After the first formation is chosen, the blitz list must offer seven rows, and the number
    // expected in the plan is 1, not the row's 0.
    ChooseRow(Child<QComboBox>(w, QStringLiteral("DefensePlatoonList")), 0);
    EXPECT_EQ(Child<QListWidget>(w, QStringLiteral("BlitzList"))->count(), 7);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Plan().QuickDefenseFormation[12], 1);
}


TEST_F(GamePlanEditorWindowTest, ImportListsCopyASavedOffenceAndExportWritesTheCoachFile) {
  // The lower-case name tests the order of the import list: capitals sort before small letters, so
  // "Zurich" must come ahead of "abbey".
  League.TeamCityNames[2] = "abbey";
  League.TeamCityNames[3] = "Zurich";
  // A copy is changed and written to the league's plan file; the test does not touch team 3's plan
  // in memory itself. All 28 cells, four downs of seven distances, get 63.
  TeamGamePlan source = League.GamePlans[3];
  for (int i = 0; i <= 27; ++i) source.RunPercent[i] = 63;
  ASSERT_TRUE(WriteGamePlan(3, source));
  // Becomes the first part of the exported file's name, checked at the end.
  RulesDerived.LeagueFolderName = "Fixture League";
  EXPECT_TRUE(WhileEditorShown([&](RARuvur2007& w) {
    auto* offense = w.findChild<QComboBox*>("ImportOffenseList");
    ASSERT_NE(offense, nullptr);
    ASSERT_NE(w.findChild<QComboBox*>("ImportDefenseList"), nullptr);
    QStringList names;
    for (int i = 0; i < offense->count(); ++i) names << offense->itemText(i);
    ASSERT_GE(names.size(), 3);
    EXPECT_LT(names.indexOf("Zurich"), names.indexOf("abbey"));
    // Queued before the signal, because the handler asks its question before it copies anything.
    messages_->answers = {MsgAnswer::Yes};
    // The row is sent without being selected first: this list holds actions, and the signal's
    // index says which team to copy from.
    emit offense->activated(static_cast<int>(names.indexOf("Zurich")));
    EXPECT_EQ(messages_->log.back().text, "Import Offense From Zurich?");
    EXPECT_EQ(Plan().RunPercent[0], 63);
    // Drops the import's question, so the checks below can only be met by a message from the
    // export.
    messages_->log.clear();
    auto* exportItem = w.findChild<QAction*>("ExportMenu");
    ASSERT_NE(exportItem, nullptr);
    exportItem->trigger();
    ASSERT_FALSE(messages_->log.empty());
    EXPECT_EQ(messages_->log.back().title, "Manager Saved!");
  }));
  // The name is built from the league's name, the city in capitals, the word Coach and today's
  // date, so "Boston" has to appear as "BOSTON".
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "Fixture League BOSTON Coach " + TodayDateText() + ".coa"));
}

// On a laptop's and a desktop's screens the game plan opens as the program opens it, fitted with
// its frame into what the desktop leaves free: the framed window lies inside that, and on each
// of its pages every text shows whole (the tab strip's captions clear of their tabs' frames, the
// top row's "Offense Spreadsheet" at its full width).
TEST_F(GamePlanEditorWindowTest, EveryTextShowsWholeInsideTheScreenAtEachScreenSize) {
  // The program fits each window it shows into the screen's free area, frame included.
  struct ScreenFitted {
    // Fitting is switched on for this test alone. The destructor takes it off again however the
    // test body is left, so later tests open their windows unfitted.
    ScreenFitted() { InstallScreenFit(); }
    ~ScreenFitted() { RemoveScreenFit(); }
  } fitted;
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1600, 1000}, std::pair{1920, 1080}}) {
    // Windows made afresh for the screen, not kept from the other size.
    ClearRegisteredWindows();
    // Clearing removed both registrations, and the editor cannot be opened by name until they are
    // back.
    RegisterRosterWindow();
    RegisterGamePlanEditorWindows();
    test::SetScreen(width, height);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    int pages = 0;
    const bool shown = WhileEditorShown([&](RARuvur2007& e) {
      QApplication::processEvents();
      // The frame is measured together with the window, since a window that fits by itself can
      // still push its title bar or border off the free area.
      const QRect framed = WindowFrame(e);
      EXPECT_TRUE(ScreenArea().contains(framed))
          << screen << ": framed window " << framed.width() << "x" << framed.height() << " at " << framed.x() << ","
          << framed.y();
      auto* tabs = Child<QTabBar>(e, QStringLiteral("CoachTab"));
      ASSERT_NE(tabs, nullptr);
      for (int page = 0; page < tabs->count(); ++page) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QApplication::processEvents();
        ++pages;
        // Each cut text is reported as a failure of its own, with screen and page, so one run
        // lists them all.
        for (const std::string& cut : test::CutTexts(e))
          ADD_FAILURE() << screen << ", page \"" << tabs->tabText(page).toStdString() << "\": " << cut;
      }
      Child<QPushButton>(e, QStringLiteral("Command1"))->click();
    });
    EXPECT_TRUE(shown) << screen;
    // Shows that every page was really visited: an early return from the callback would leave the
    // count below 3 with no cut text reported.
    EXPECT_EQ(pages, 3) << screen;
  }
}

}  // namespace
}  // namespace gv
