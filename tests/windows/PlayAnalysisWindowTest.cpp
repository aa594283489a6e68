// The play-analysis bench's window, driven as a user drives it: the team lists, a test run,
// the close box, "Exit", the size on a wide screen and the controls' places.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "windows/PixelCheck.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "roster/PlayAnalysisBench.h"
#include "roster/windows/FbGameBoard2013.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"
#include "windows/ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

// Drives the bench window through its named controls, then compares what the controls show with
// the global state behind them: Game, League, PlayAnalysisBoard and Report. Each test passes its
// body to Open as a callback, so those checks run while the window is up, and the test asserts
// afterwards that the window was shown at all. The bodies choose a team in both lists first,
// because the formations, options and play lists they look at are judged with both teams loaded;
// only the second showing in the first test relies on a preselected team. Since the globals
// outlive a window, the fixture resets the ones that steer its opening.
template <class W>
W* Find(FbGameBoard2013& w, const char* name) {
  // qobject_cast gives null when the control is of another type, so callers that use the result
  // directly depend on both the name and W matching the window.
  return qobject_cast<W*>(w.Control(name));
}

// A few of the game's values a bench would set, to tell whether the program's game came back.
struct GameMarks {
  // Marks fills these by position, so the order here and in its braced list must stay the same;
  // two swapped ints would still compile.
  int offense, defense, down, toGo, toGoal, wind, quarter, seconds, formation, carrier;
  std::string call, coverage, strong;
  // Compares member by member. A field added at the end without a value in Marks would be zero or
  // empty on both sides and so compare equal unnoticed.
  bool operator==(const GameMarks&) const = default;
};
GameMarks Marks() {
  const GameState& g = Game;
  return {g.OffenseSide,  g.DefenseSide,    g.CurrentDown,      g.YardsToGo,     g.YardsToGoal,
          g.WindSpeed,    g.GameQuarter,    g.QuarterSecondsLeft, g.OffenseFormation, g.BallCarrierSlot,
          g.DefensiveCall, g.CoverageType, g.StrongSide};
}

// Every test starts from a loaded league, a known screen size, empty bench slots and an empty
// message log.
class PlayAnalysisWindow : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    // A fatal failure inside a helper only leaves that helper; the macro makes it end SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    test::SetScreen(1920, 1080);
    // No team in the bench's slots yet (the league load's scans may leave one in slot 3).
    League.SlotTeamNumber[3] = 0;
    // A team left in a slot would be preselected on opening, while the first test expects both
    // lists to start at -1.
    League.SlotTeamNumber[4] = 0;
    // One test later takes an empty log to mean that its click raised no message, so older entries
    // must not remain.
    test::Messages().log.clear();
    RegisterFbGameBoard2013();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens the bench and runs `act` on it; "Exit" is clicked afterwards whatever `act` did,
  // since the close box cannot close it.
  bool Open(const std::function<void(FbGameBoard2013&)>& act) {
    // A failed ASSERT in `act` returns from that callback only, so control still comes back here
    // and the window is left properly.
    return test::OpenAndAct<FbGameBoard2013>("FbGameBoard2013", [&](FbGameBoard2013& w) {
      act(w);
      // The first test closes the window itself, by its close box or Escape; the click is then
      // skipped because the window is no longer visible.
      if (w.isVisible()) QTest::mouseClick(Find<QPushButton>(w, "ExitCommand"), Qt::LeftButton);
    });
  }
};

void Choose(QComboBox* list, int row) {
  list->setCurrentIndex(row);
  // Qt emits activated only when a user picks a row, not for setCurrentIndex, so it is sent by
  // hand. The index is set first, so that a handler finds the list already on the chosen row.
  emit list->activated(row);
}

// Finds the row by its text, so tests need not know the order of the teams. The stored names are
// Windows-1252 and must be converted before they can match; findText gives -1 for a name that is
// not listed.
int RowOfTeam(QComboBox* list, int team) {
  return list->findText(QString::fromStdString(Cp1252ToUtf8(League.TeamCityNames[team])));
}

TEST_F(PlayAnalysisWindow, TeamsGoToSlotsThreeAndFourAndExitPutsTheProgramBack) {
  Game.YardsToGoal = 33;
  Game.WindSpeed = 4;
  Game.DefensiveCall = "PASS";
  // Taken after the three values above are set, so the comparison at the end covers them too.
  const GameMarks before = Marks();
  const auto slot1 = League.SlotPlayerIds[1];
  const auto slot2 = League.SlotPlayerIds[2];
  const std::string name1 = League.PlayerLastNames[1][1];
  // The folder as it was before the bench opened, to show at the end that a test run changes
  // nothing but the report.
  const std::map<std::string, std::string> files = test::LeagueFolderFiles();

  const bool shown = Open([&](FbGameBoard2013& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Play Analysis");
    auto* offense = Find<QComboBox>(w, "TeamListOffense");
    auto* defense = Find<QComboBox>(w, "TeamListDefense");
    ASSERT_NE(offense, nullptr);
    ASSERT_NE(defense, nullptr);
    for (QComboBox* list : {offense, defense}) {
      EXPECT_EQ(list->currentIndex(), -1);
      EXPECT_EQ(list->placeholderText(), "Select Team");
      EXPECT_EQ(list->count(), 4);
    }
    EXPECT_EQ(Find<QListWidget>(w, "RunList")->count(), 0);

    // Teams 3 and 4 go into slots 3 and 4, so slot and team number coincide in this test.
    // Elsewhere the two differ in meaning, and the team is reached through SlotTeamNumber.
    Choose(offense, RowOfTeam(offense, 3));
    Choose(defense, RowOfTeam(defense, 4));
    EXPECT_EQ(League.SlotTeamNumber[3], 3);
    EXPECT_EQ(League.SlotTeamNumber[4], 4);
    EXPECT_EQ(Game.OffenseSide, 3);
    EXPECT_EQ(Game.DefenseSide, 4);
    // Loading the defence must leave the offence's choice standing.
    EXPECT_EQ(offense->currentIndex(), RowOfTeam(offense, 3));
    auto* head = Find<QLabel>(w, "Label14");
    EXPECT_EQ(head->text().toStdString(), " Run        Gain  1st  Avg  Med   TD        ");
    EXPECT_TRUE(head->isVisible());
    EXPECT_FALSE(Find<QLabel>(w, "Label16")->isVisible());
    auto* runs = Find<QListWidget>(w, "RunList");
    ASSERT_GT(runs->count(), 0);
    // The list mirrors RunTexts row for row, so a row number is also an index into it.
    EXPECT_EQ(runs->count(), static_cast<int>(PlayAnalysisBoard.RunTexts.size()));
    EXPECT_EQ(runs->item(0)->text().toStdString(), PlayAnalysisBoard.RunTexts[0]);
    EXPECT_GT(Find<QListWidget>(w, "KeyList")->count(), 1);
    EXPECT_GT(Find<QListWidget>(w, "BlitzList")->count(), 0);

    // The "Pass" tab shows the other list.
    Find<QTabBar>(w, "SSTab1")->setCurrentIndex(1);
    EXPECT_TRUE(Find<QListWidget>(w, "PassList")->isVisible());
    EXPECT_FALSE(runs->isVisible());
    Find<QTabBar>(w, "SSTab1")->setCurrentIndex(0);

    // A test of 30 plays of the first run row.
    Find<QComboBox>(w, "TestList")->setEditText(QStringLiteral("30 Plays"));
    // The signal is sent directly instead of through mouse events. The number typed above must
    // reach the run: "30 Plays" has to come out as "Attempts: 30" in the report file read below.
    emit runs->itemDoubleClicked(runs->item(0));
    EXPECT_EQ(Report.ReportKind, "PLAY-TEST");
    // The title bar's close box puts the program back as "Exit" does.
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(shown);

  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, League.SlotTeamNumber[1]);
  EXPECT_TRUE(Marks() == before);
  for (int p = 1; p <= RosterSize; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, slot1[p].TeamNumber) << p;
    EXPECT_EQ(League.SlotPlayerIds[2][p].TeamNumber, slot2[p].TeamNumber) << p;
  }
  EXPECT_EQ(League.PlayerLastNames[1][1], name1);
  std::map<std::string, std::string> after = test::LeagueFolderFiles();
  // Asserted before the lookup below, because operator[] on a map would insert an empty entry for
  // a missing file.
  ASSERT_EQ(after.count(ReportFileName), 1u);
  EXPECT_NE(after[ReportFileName].find("Attempts: 30"), std::string::npos);
  after.erase(ReportFileName);
  std::map<std::string, std::string> expected = files;
  // The report may already have existed before the run, so it is taken out of both maps; erasing a
  // missing key does nothing.
  expected.erase(ReportFileName);
  EXPECT_EQ(after, expected);

  // The next showing preselects the teams last tested and reloads them.
  League.SlotTeamNumber[3] = 3;
  // This body chooses nothing. The row, the offence side and the filled run list must all come
  // from the slot number set just above.
  const bool again = Open([](FbGameBoard2013& w) {
    auto* offense = Find<QComboBox>(w, "TeamListOffense");
    EXPECT_EQ(offense->currentIndex(), RowOfTeam(offense, 3));
    EXPECT_EQ(Game.OffenseSide, 3);
    EXPECT_GT(Find<QListWidget>(w, "RunList")->count(), 0);
    // Escape leaves as the close box and "Exit" do.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(again);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, League.SlotTeamNumber[1]);
}

TEST_F(PlayAnalysisWindow, FitsAWideScreenWithNoControlOverAnother) {
  const bool shown = Open([](FbGameBoard2013& w) {
    // The height is 0.85 * 1080 = 918 and the width 918 * 2.03 = 1863.54, which still fits in
    // 1920. The tolerance of 1 allows for whole pixels.
    EXPECT_NEAR(w.width(), 0.85 * 1080 * 2.03, 1.0);
    EXPECT_NEAR(w.height(), 0.85 * 1080, 1.0);
    Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
    Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
    std::vector<QWidget*> parents = {&w};
    for (const char* frame : {"GameSituationPicture", "ClockRunningFrame", "OffenseFrame", "OffenseOptionsFrame",
                              "DefenseFrame"})
      parents.push_back(w.Control(frame));
    // geometry() is in the parent's coordinates, so only children of the same parent can be
    // compared; hence one round for the window and one for each frame.
    for (QWidget* parent : parents) {
      ASSERT_NE(parent, nullptr);
      std::vector<QWidget*> seen;
      for (QObject* o : parent->children())
        if (auto* c = qobject_cast<QWidget*>(o); c != nullptr && c->isVisible() && !c->isWindow()) seen.push_back(c);
      // Guards against an empty round, in which no pair would be compared and the test would pass
      // for nothing.
      ASSERT_GE(seen.size(), 3u) << parent->objectName().toStdString();
      for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(parent->rect().contains(seen[i]->geometry())) << seen[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once. Controls that merely touch pass: one 10 wide
        // at 0 covers 0 to 9 and does not intersect one starting at 10.
        for (std::size_t j = i + 1; j < seen.size(); ++j)
          EXPECT_FALSE(seen[i]->geometry().intersects(seen[j]->geometry()))
              << seen[i]->objectName().toStdString() << " overlaps " << seen[j]->objectName().toStdString();
      }
    }
  });
  ASSERT_TRUE(shown);
}

// On the screens a new user meets most, the window lies inside the screen and every text of it
// shows whole, the chosen items of its lists too.
TEST_F(PlayAnalysisWindow, ShowsEveryTextWholeAt1280By800And1600By1000) {
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1600, 1000}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    test::SetScreen(width, height);
    // What the window draws with both teams chosen, the defence's formations ("4-3 Basic" ...)
    // and the offence's in their lists, is judged as it is drawn, on the tests' own screen
    // (a window for a larger one lies partly beyond it).
    std::optional<test::DrawnTextWatch> drawn;
    // The watch starts before the window opens, so its first drawing is seen as well. At a size
    // other than the real screen's the optional stays empty and only the width and CutTexts are
    // judged.
    if (QGuiApplication::primaryScreen()->size() == QSize(width, height)) drawn.emplace(test::DrawnTextLooks::CutsAndCovers);
    const bool shown = Open([width = width](FbGameBoard2013& w) {
      EXPECT_LE(w.width(), width);
      Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
      Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
      EXPECT_GT(Find<QListWidget>(w, "DefensePlatoonList")->count(), 0);
      for (const std::string& c : test::CutTexts(w)) ADD_FAILURE() << c;
      test::DrawShownWindowOnce(w);
    });
    ASSERT_TRUE(shown);
    if (drawn)
      for (const std::string& miss : drawn->Misses()) ADD_FAILURE() << miss;
  }
}

// With both teams chosen, an option that cannot be chosen (an empty ball-carrier slot, a
// coverage depth the defence cannot show) is drawn otherwise than the same option able to act,
// and every option's caption reads on its colours.
TEST_F(PlayAnalysisWindow, OptionsThatCannotBeChosenLookSoAndEveryCaptionReads) {
  const bool shown = Open([](FbGameBoard2013& w) {
    Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
    Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
    QCoreApplication::processEvents();
    int resting = 0;
    for (QPushButton* b : w.findChildren<QPushButton*>()) resting += b->isVisible() && !b->isEnabled();
    // Without at least one disabled button the check of disabled looks would have nothing to
    // judge.
    EXPECT_GT(resting, 0);
    for (const std::string& fault : test::DisabledLookFaults(w)) ADD_FAILURE() << fault;
    // Only two kinds of fault count here, picked out by their wording, so these phrases must stay
    // in step with the messages InkFaults gives.
    for (const std::string& fault : test::InkFaults(w))
      if (fault.find("does not read") != std::string::npos || fault.find("no second colour") != std::string::npos)
        ADD_FAILURE() << fault;
  });
  ASSERT_TRUE(shown);
}

TEST_F(PlayAnalysisWindow, SituationAndDefenceControlsSetTheBenchState) {
  const bool shown = Open([](FbGameBoard2013& w) {
    Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
    Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
    auto* wind = Find<QComboBox>(w, "WindList");
    Choose(wind, wind->count() - 1);
    EXPECT_EQ(wind->currentText(), "- 40+");
    // The state holds 10 for the last row, not the 40 of its caption.
    EXPECT_EQ(Game.WindSpeed, 10);
    auto* toGoal = Find<QComboBox>(w, "YardsToGoalList");
    Choose(toGoal, 4);
    EXPECT_EQ(Game.YardsToGoal, 5);
    // The distance to go cannot exceed the distance to the goal: row 4 means 5 yards to the goal,
    // and both the state and the other list must then read 5.
    EXPECT_EQ(Game.YardsToGo, 5);
    EXPECT_EQ(Find<QComboBox>(w, "ToGoList")->currentText(), "5");
    for (const char* name : {"SlowCheck", "HurryCheck"}) {
      auto* check = Find<QCheckBox>(w, name);
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));  // on the box itself
      EXPECT_TRUE(check->isChecked()) << name;
    }
    EXPECT_EQ(Game.OffenseTempo, 1);

    // A player label makes the ball carrier; a receiver shows the "Pass" tab.
    int receiver = 0;
    // Clicks the labels in turn until one switches the tab. Earlier clicks also set the carrier,
    // but the last one stands, so if label 2 is the first to switch, BallCarrierSlot must be 2.
    for (int k = 1; k <= 5 && receiver == 0; ++k) {
      QTest::mouseClick(qobject_cast<QPushButton*>(w.Control("PlayerLabel(" + std::to_string(k) + ")")), Qt::LeftButton);
      if (Find<QTabBar>(w, "SSTab1")->currentIndex() == 1) receiver = k;
    }
    ASSERT_GT(receiver, 0);
    EXPECT_EQ(Game.BallCarrierSlot, receiver);
    EXPECT_TRUE(Find<QListWidget>(w, "PassList")->isVisible());
    EXPECT_GT(Find<QListWidget>(w, "PassList")->count(), 0);

    // An option label's look is its state.
    auto* shotgun = qobject_cast<QPushButton*>(w.Control("OffOption(1)"));
    // Kept so that two clicks can be shown to bring back exactly the same look.
    const QString off = shotgun->styleSheet();
    QTest::mouseClick(shotgun, Qt::LeftButton);
    EXPECT_EQ(Game.ShotgunFormation, "Y");
    EXPECT_NE(shotgun->styleSheet(), off);
    QTest::mouseClick(shotgun, Qt::LeftButton);
    EXPECT_EQ(Game.ShotgunFormation, "N");
    EXPECT_EQ(shotgun->styleSheet(), off);

    // "Goal Line" and zone: the Doubled list closes; a blitzer can be marked.
    QTest::mouseClick(qobject_cast<QPushButton*>(w.Control("DefLabel(4)")), Qt::LeftButton);
    // The click may raise a message instead of changing the call; the checks apply only when none
    // was logged.
    if (test::Messages().log.empty()) {
      EXPECT_EQ(Game.DefensiveCall, "GOALLINE");
      EXPECT_FALSE(Find<QListWidget>(w, "DoubleList")->isEnabled());
    }
    QTest::mouseClick(qobject_cast<QPushButton*>(w.Control("DefLabel(0)")), Qt::LeftButton);
    EXPECT_EQ(Game.DefensiveCall, "BASIC");
    auto* blitz = Find<QListWidget>(w, "BlitzList");
    ASSERT_GT(blitz->count(), 0);
    // Sending the signal selects nothing by itself, so the selection checked below must come from
    // the window's handler.
    emit blitz->itemClicked(blitz->item(0));
    EXPECT_EQ(Game.BlitzerCount, 1);
    EXPECT_TRUE(blitz->item(0)->isSelected());
    Find<QListWidget>(w, "CoverageList")->setCurrentRow(4);
    EXPECT_EQ(Game.CoverageType, "ZONE");
    EXPECT_FALSE(Find<QListWidget>(w, "DoubleList")->isEnabled());
    EXPECT_FALSE(w.Control("CoverDeepLabel(0)")->isVisible());
  });
  ASSERT_TRUE(shown);
}

TEST_F(PlayAnalysisWindow, WideAndBlockerMarksSitBesideTheirPlayers) {
  int f = 0;
  // Takes the first formation from 3 on with two backs, a tight end and an "RB" in slot 1, so that
  // all the marks checked below have a player to stand beside. f stays 0 when there is none.
  for (int t = 3; t <= OffenseFormationCount && f == 0; ++t)
    if (Formations.OffenseFormationBacks[t] == 2 && Formations.OffenseFormationTightEnds[t] >= 1 &&
        Trim(Formations.OffenseSlotPositions[1][t]) == "RB")
      f = t;
  ASSERT_NE(f, 0);
  const bool shown = Open([f](FbGameBoard2013& w) {
    Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
    Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
    // List rows count from 0 and formations from 1, so formation 7, say, is row 6.
    Find<QListWidget>(w, "OffensePlatoonList")->setCurrentRow(f - 1);
    ASSERT_EQ(Game.OffenseFormation, f);
    auto* wide = Find<QPushButton>(w, "RbWideCheck(1)");
    auto* block = Find<QPushButton>(w, "ExtraPassBlockerLabel(1)");
    auto* label = Find<QPushButton>(w, "PlayerLabel(1)");
    ASSERT_TRUE(wide->isVisible());
    ASSERT_TRUE(block->isVisible());
    EXPECT_TRUE(Find<QPushButton>(w, "TeWideCheck(1)")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(w, "RbWideCheck(2)")->geometry().intersects(wide->geometry()));
    EXPECT_EQ(wide->text(), "W");
    EXPECT_EQ(block->text(), "BK");
    EXPECT_EQ(wide->toolTip(), " Click to move the running back outside or to the backfield.");
    EXPECT_EQ(Find<QPushButton>(w, "TeWideCheck(1)")->toolTip(), " Click to move the tight end outside or inside.");
    EXPECT_EQ(block->toolTip().toStdString(),
              " Keep " + League.PlayerLastNames[3][PlayAnalysisOffensePlayer(1)] +
                  " in the backfield for extra pass protection, will release if defense does not blitz. ");
    EXPECT_EQ(wide->geometry().top(), label->geometry().top());
    // right() is the last pixel column inside the rectangle: a label at 100 that is 20 wide ends
    // at 119, and the mark may start at 120. Together with the next check this fixes the order
    // label, W, BK.
    EXPECT_GT(wide->geometry().left(), label->geometry().right());
    EXPECT_GT(block->geometry().left(), wide->geometry().right());
    // The W mark splits the back wide and lights up; his BK mark keeps him in again.
    const QString off = wide->styleSheet();
    QTest::mouseClick(wide, Qt::LeftButton);
    EXPECT_EQ(Game.RbWideFlags[1], 1);
    EXPECT_NE(wide->styleSheet(), off);
    QTest::mouseClick(block, Qt::LeftButton);
    EXPECT_EQ(Game.ExtraPassBlockerOn[3][1], 1);
    // The two marks exclude each other: keeping the back in must clear his wide flag and also
    // return the W mark to its unlit look.
    EXPECT_EQ(Game.RbWideFlags[1], 0);
    EXPECT_EQ(wide->styleSheet(), off);
    EXPECT_NE(block->styleSheet(), off);
  });
  ASSERT_TRUE(shown);
}

TEST_F(PlayAnalysisWindow, MatchupBoxShowsReceiversAndTheFreeSafetyList) {
  const bool shown = Open([](FbGameBoard2013& w) {
    Choose(Find<QComboBox>(w, "TeamListOffense"), 0);
    Choose(Find<QComboBox>(w, "TeamListDefense"), 1);
    auto* platoon = Find<QListWidget>(w, "DefensePlatoonList");
    auto* freeSafety = Find<QComboBox>(w, "FreeSafetySlotList");
    ASSERT_NE(freeSafety, nullptr);
    // Walks the defence's formations until one opens the free safety list. The condition is tested
    // before each step, so the formation that opened it stays chosen.
    for (int row = 0; row < platoon->count() && !freeSafety->isEnabled(); ++row) platoon->setCurrentRow(row);
    ASSERT_TRUE(freeSafety->isEnabled());
    EXPECT_EQ(freeSafety->placeholderText(), "None");
    ASSERT_EQ(freeSafety->count(), static_cast<int>(PlayAnalysisBoard.FreeSafetyRows.size()));
    EXPECT_EQ(freeSafety->itemText(0).toStdString(), PlayAnalysisBoard.FreeSafetyRows[0]);
    // Read only after the walk, which changes the formation; the plan entry checked below is
    // stored per team and formation.
    const int f = Game.DefenseFormation;
    const int row = freeSafety->count() - 1;
    freeSafety->setCurrentIndex(row);
    emit freeSafety->activated(row);
    // The plan stores the player slot belonging to the row, not the row number; FreeSafetyRowSlots
    // runs parallel to the listed texts, so the last row pairs with back().
    EXPECT_EQ(League.GamePlans[League.SlotTeamNumber[4]].FreeSafetySlots[f], PlayAnalysisBoard.FreeSafetyRowSlots.back());

    QTest::mouseClick(Find<QPushButton>(w, "MatchCommandLabel"), Qt::LeftButton);
    ASSERT_TRUE(w.Control("MatchupPicture")->isVisible());
    const std::string receiver = Find<QLabel>(w, "MatchUpLabel(1)")->text().toStdString();
    // Labels count from 1 and the texts from 0, so label 1 shows entry 0, converted to UTF-8 for
    // display.
    EXPECT_EQ(receiver, Cp1252ToUtf8(PlayAnalysisReceiverTexts()[0]));
    EXPECT_NE(receiver.find("\nAvg "), std::string::npos) << receiver;
    EXPECT_NE(receiver.find("  Dbl "), std::string::npos) << receiver;
    EXPECT_EQ(receiver.back(), '%');
  });
  ASSERT_TRUE(shown);
}

}  // namespace
}  // namespace gv
