/*
 * Tests two modal windows: the one that rolls a league on to a new year, and the one that models a
 * new league from an old league and a folder of new data. Both block while open, so the actions
 * are queued on a timer or passed to a helper before the window is opened. The roll tests vary
 * what SetUp prepared, such as the rookie catalog, the developer variable or the playoff flag, and
 * then look at the controls, the message log and the active league folder. The modelling tests
 * also follow a setting that lasts between openings and reload the finished league to check its
 * teams.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>

#include "app/ProgramWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/SettingsHooks.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LegacyRollWindow.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "leaguetools/windows/FBMODEL.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "league/ProgramSettings.h"
#include "leaguetools/ModelLeague.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "league/LeagueState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/PixelCheck.h"

namespace gv {
namespace {

// Builds placeholder rookies that differ only in name: "Vet0,Sam", "Vet1,Sam" and so on. The
// season is stored as a distance from 1850, so 2020 becomes 170.
std::vector<LegacyCatalogEntry> Catalog(int count) {
  std::vector<LegacyCatalogEntry> entries(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    entries[static_cast<std::size_t>(i)].Id.FullName = "Vet" + std::to_string(i) + ",Sam";
    entries[static_cast<std::size_t>(i)].Season.SeasonYearOffset = 2020 - 1850;
  }
  return entries;
}

class LegacyRollWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    ScreenMetrics.WidthTwips = 1024 * 15;
    ScreenMetrics.HeightTwips = 768 * 15;
    WindowLook.ScreenAspectRatio = 1024.0 / 768;
    Folders.DataDrive = "C:";
    Folders.ProgramFolder = "C:\\.gridvane";
    // The program folder has to exist before the catalog is written, since that is where the
    // window looks for it.
    MakeFolder(Folders.ProgramFolder);
    ASSERT_TRUE(PromoteRecentFolder(test::FixtureLeagueFolder));
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    // With 110 entries the catalog is long enough for the roll; the 100 entries written by a later
    // test are refused.
    ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog(110)));
    // The variable belongs to the whole process, so TearDown removes it again. Tests that want an
    // ordinary user unset it themselves before opening the window.
    setenv("GRIDVANE_DEVELOPER", "1", 1);
    RegisterLegacyRollWindow();
    // Messages raised during set-up are dropped, so the first and last entries a test looks at
    // come from the window.
    test::Messages().log.clear();
  }
  void TearDown() override { unsetenv("GRIDVANE_DEVELOPER"); }

  // The result tells whether act ran at all. Without it a window that never appeared would pass,
  // because none of the expectations inside act would have been reached.
  static bool OpenAndAct(const std::function<void()>& open, const std::function<void(FbLegacyLeague&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      FbLegacyLeague* window = test::Shown<FbLegacyLeague>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    open();
    return acted;
  }
};

TEST_F(LegacyRollWindowTest, TheLegacyCommandOpensTheFittedWindowWithTheDeveloperSetUp) {
  EXPECT_TRUE(OpenAndAct([] { RunMainCaption("Legacy"); }, [](FbLegacyLeague& w) {
    EXPECT_EQ(w.windowTitle(), "League League Tool");
    auto* rounds = w.findChild<QComboBox*>("DraftRoundsList");
    // The dashes take entry 0, so the index equals the number of rounds: entry 1 reads "1" and
    // entry 50 reads "50", 51 in all.
    ASSERT_EQ(rounds->count(), 51);
    EXPECT_EQ(rounds->itemText(0), "---------");
    EXPECT_EQ(rounds->itemText(1), "1");
    EXPECT_EQ(rounds->itemText(50), "50");
    EXPECT_EQ(rounds->currentText(), "15");
    auto* retire = w.findChild<QCheckBox*>("RetirePlayersCheck");
    EXPECT_TRUE(retire->isChecked());
    EXPECT_TRUE(retire->text().startsWith("Retire Aging Rostered Players"));
    EXPECT_TRUE(LegacyRollWindow.Fitted);
    EXPECT_EQ(w.findChild<QPushButton*>("RollCommand")->text(), "Roll To New Year!");
    // No two controls outside the frames overlap.
    std::vector<QWidget*> placed;
    // Hidden children are left out because they keep a geometry that may lie over a control the
    // user does see.
    for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->isVisible() && qobject_cast<QGroupBox*>(child) == nullptr) placed.push_back(child);
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
            << placed[i]->objectName().toStdString() << " " << placed[j]->objectName().toStdString();
  }));
  // The shown choice must also have reached LegacyRoll, which is still there after the window has
  // closed.
  EXPECT_EQ(LegacyRoll.DraftRounds, 15);
}

TEST_F(LegacyRollWindowTest, EveryUserGetsTheDraftRoundsAndTheRetirementChoice) {
  // SetUp turned the developer variable on. Taking it away before the window opens must change
  // nothing here: the same 51 entries, 15 chosen and retirement ticked.
  unsetenv("GRIDVANE_DEVELOPER");
  EXPECT_TRUE(OpenAndAct([] { RunMainCaption("Legacy"); }, [](FbLegacyLeague& w) {
    auto* rounds = w.findChild<QComboBox*>("DraftRoundsList");
    ASSERT_EQ(rounds->count(), 51);
    EXPECT_EQ(rounds->itemText(0), "---------");
    EXPECT_EQ(rounds->itemText(50), "50");
    EXPECT_EQ(rounds->currentText(), "15");
    EXPECT_TRUE(w.findChild<QCheckBox*>("RetirePlayersCheck")->isChecked());
    EXPECT_TRUE(LegacyRollWindow.Fitted);
  }));
  EXPECT_EQ(LegacyRoll.DraftRounds, 15);
  EXPECT_TRUE(LegacyRoll.RetirePlayers);
}

TEST_F(LegacyRollWindowTest, WithoutACatalogTheWindowOffersFictionalRookiesOnlyAndSaysWhy) {
  unsetenv("GRIDVANE_DEVELOPER");
  // This removes the catalog that SetUp wrote. The deletion is asserted, as a file left behind
  // would make the test examine the ordinary case.
  ASSERT_TRUE(DeleteFile(LegacyCatalogPath()));
  EXPECT_TRUE(OpenAndAct([] { RunMainCaption("Legacy"); }, [](FbLegacyLeague& w) {
    auto* real = w.findChild<QRadioButton*>("RookieOption1");
    EXPECT_FALSE(real->isEnabled());
    EXPECT_EQ(real->toolTip().toStdString(), FictionalCatalogTip);
    EXPECT_TRUE(w.findChild<QRadioButton*>("RookieOption0")->isChecked());
  }));
  EXPECT_TRUE(LegacyCatalogIsFictional());
  // An absent catalog is a normal state, explained by the button's tip, so no message may call it
  // missing. A catalog that is present but too short is treated differently and does raise that
  // message.
  for (const auto& m : test::Messages().log) EXPECT_EQ(m.text.find("is missing"), std::string::npos) << m.text;
}

// The real rookies the league cannot have are drawn as a choice that cannot be made: their
// button's pixels are not those of the same button able to act.
TEST_F(LegacyRollWindowTest, TheRealRookiesTheLeagueCannotHaveLookUnavailable) {
  unsetenv("GRIDVANE_DEVELOPER");
  ASSERT_TRUE(DeleteFile(LegacyCatalogPath()));
  EXPECT_TRUE(OpenAndAct([] { RunMainCaption("Legacy"); }, [](FbLegacyLeague& w) {
    // Pending layout and paint events are run first, so the pixels compared below are those of the
    // finished window.
    QCoreApplication::processEvents();
    // If the button were enabled, the check of disabled looks would not concern it and could pass
    // without showing anything.
    ASSERT_FALSE(w.findChild<QRadioButton*>("RookieOption1")->isEnabled());
    const std::vector<std::string> faults = test::DisabledLookFaults(w);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
  }));
}

TEST_F(LegacyRollWindowTest, RollToNewYearRollsTheLeagueAndHidesTheWindow) {
  // The roll writes to a new folder, named after the old one with "-002" added, and does not work
  // in place.
  const std::string next = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League-002\\";
  EXPECT_TRUE(OpenAndAct([] { OpenWindowByName("FbLegacyLeague"); }, [](FbLegacyLeague& w) {
    // The fixture's season is the edition's last: only fictional rookies can be made.
    EXPECT_FALSE(w.findChild<QRadioButton*>("RookieOption1")->isEnabled());
    EXPECT_TRUE(w.findChild<QRadioButton*>("RookieOption0")->isChecked());
    QTest::mouseClick(w.findChild<QPushButton*>("RollCommand"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  // The active league folder must have moved to the new one, so whatever the program does next
  // concerns the rolled league.
  EXPECT_EQ(Folders.LeagueFolder, next);
  EXPECT_TRUE(FileExists(next + "Rookies.txt"));
}

TEST_F(LegacyRollWindowTest, InAPlayoffFolderTheWindowTellsTheUserAndGoesAway) {
  LeagueRules.PlayoffModule = 1;
  bool stuck = false;
  // The window is expected to hide by itself. If it did not, OpenWindowByName would block for
  // good, so after three seconds the guard hides it and records a failure instead. The flag is
  // declared before the timer and so outlives the lambda that refers to it.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (FbLegacyLeague* w = test::Shown<FbLegacyLeague>()) {
      stuck = true;
      w->hide();
    }
  });
  guard.start(3000);
  OpenWindowByName("FbLegacyLeague");
  EXPECT_FALSE(stuck);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text, "Switch to regular season folder before rolling!");
  LeagueRules.PlayoffModule = 0;
}

TEST_F(LegacyRollWindowTest, AShortCatalogStopsActivationAndTheRoll) {
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog(100)));
  // 100 entries fill 50000 bytes, so an entry takes 500; the 110 of SetUp come to 55000.
  ASSERT_EQ(FileLength(LegacyCatalogPath()), 50000);
  const std::string missing = "'LegacyFootballRookies.dat' file is missing from " + Folders.ProgramFolder + "!";
  EXPECT_TRUE(OpenAndAct([] { OpenWindowByName("FbLegacyLeague"); }, [&](FbLegacyLeague& w) {
    // The message is already there when act starts, because activating the window checks the
    // catalog. The log is then emptied, so the single message after the click can only come from
    // the roll's own check.
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log.back().text, missing);
    test::Messages().log.clear();
    QTest::mouseClick(w.findChild<QPushButton*>("RollCommand"), Qt::LeftButton);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log.back().text, missing);
  }));
  EXPECT_FALSE(FolderExists("C:\\tolvenmark-data\\football\\Seasons\\Fixture League-002\\"));
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(ModelLeagueWindow, OpensWithTheActiveLeagueAndRefusesTheSeasonsFolder) {
  test::WriteFixtureLeague();
  Folders.DataDrive = "C:";
  MakeFolder("C:\\tolvenmark-data\\football\\seasons");
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  RegisterModelLeagueWindow();
  test::Messages().log.clear();
  bool acted = false;
  // Only queued here: the body runs inside OpenWindowByName further down, after the tip mark has
  // been cleared.
  QTimer::singleShot(0, [&] {
    FBMODEL* w = test::Shown<FBMODEL>();
    if (w == nullptr) return;
    acted = true;
    EXPECT_EQ(w->windowTitle(), "Gridvane! ZO Daredizo League Modeling");
    EXPECT_EQ(w->findChild<QLineEdit*>("OldText")->text().toStdString(), Folders.LeagueFolder);
    EXPECT_FALSE(w->findChild<QLineEdit*>("OldText")->isEnabled());
    EXPECT_EQ(w->findChild<QLineEdit*>("NewText2")->text(), "FB-NewFolder");
    // The three drive lists stand on the data drive; the old league's list cannot be used.
    for (const char* name : {"OldDrive", "FromDrive", "NewDrive"})
      EXPECT_EQ(w->findChild<QComboBox*>(name)->currentText(), "C:") << name;
    EXPECT_FALSE(w->findChild<QListWidget*>("OldDir")->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>("NewText1")->text(), "C:\\tolvenmark-data\\football\\Seasons\\");
    // The first activation ever shows the tip, once.
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log.front().title, "Did you know?");
    EXPECT_EQ(test::Messages().log.front().text.rfind("The Model League form may be used", 0), 0u);
    EXPECT_EQ(ProgramSettings.Byte(ModelTipOffset), ModelTipShownMark);
    // Another choice of the new league's drive starts its folder name again.
    w->findChild<QLineEdit*>("NewText2")->setText("Mine");
    auto* newDrive = w->findChild<QComboBox*>("NewDrive");
    // The signal is sent by hand because the index does not change. A user who picks the same
    // entry again causes activated, while setCurrentIndex would not send it. "Mine" was typed
    // beforehand so that the return to the default name can be seen.
    emit newDrive->activated(newDrive->currentIndex());
    EXPECT_EQ(w->findChild<QLineEdit*>("NewText2")->text(), "FB-NewFolder");
    EXPECT_EQ(w->findChild<QLabel*>("NewText1")->text(), "C:\\tolvenmark-data\\football\\Seasons\\");
    test::Messages().log.clear();
    // No source folder has been chosen yet, so the run must be refused with a message and the
    // window must stay up for the user to correct it.
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log.back().text, "You must select a 'New Data' folder!");
    EXPECT_TRUE(w->isVisible());
    // The new-data drive's change puts its root into the source folder.
    auto* fromDrive = w->findChild<QComboBox*>("FromDrive");
    emit fromDrive->activated(fromDrive->currentIndex());
    EXPECT_EQ(w->findChild<QLineEdit*>("SourceText")->text(), "C:\\");
    // Cancelling ends the modal run, which lets OpenWindowByName return to the test.
    QTest::mouseClick(w->findChild<QPushButton*>("CancelCommand"), Qt::LeftButton);
  });
  // Clearing the mark makes the tip due again, whatever earlier tests left in the settings.
  // Showing it writes ModelTipShownMark into the same byte, and that is what silences the second
  // opening.
  ProgramSettings.Byte(ModelTipOffset) = 0;
  OpenWindowByName("FBMODEL");
  EXPECT_TRUE(acted);
  // Later activations keep the tip to themselves.
  test::Messages().log.clear();
  QTimer::singleShot(0, [&] {
    if (FBMODEL* w = test::Shown<FBMODEL>()) w->hide();
  });
  OpenWindowByName("FBMODEL");
  for (const auto& m : test::Messages().log) EXPECT_NE(m.title, "Did you know?");
}


// A league modelled from the menus moves every team on to the next season: each team draws
// readable colours and its coach plan takes the era defaults of that season, whatever season the
// old league played.
TEST(ModelLeagueWindow, TheModelledTeamsReadAndPlayTheirNextSeason) {
  constexpr const char* NewData = "C:\\tolvenmark-data\\football\\Seasons\\New Data\\";
  // The modelling is started by a menu command, so the program's full set of windows is registered
  // rather than just this one. The registrations outlast the test and are cleared at its end.
  RegisterProgramWindows();
  // The result is expected one season on: 1929 must give teams of 1930, and 1999 teams of 2000.
  for (const int year : {1929, 1935, 1956, 1999}) {
    // The pass before this one changed the team years and left another league active, so the
    // fixture is written and made the active league again.
    test::WriteFixtureLeague();
    Folders.DataDrive = "C:";
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    ASSERT_TRUE(PromoteRecentFolder(test::FixtureLeagueFolder));
    LoadLeague();
    std::vector<int> teams;
    // Team numbers may have gaps: a blank city name marks an unused one. The numbers in use are
    // kept, since the same ones are looked up in the modelled league, and an empty list would let
    // the later loops pass without testing anything.
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (!Trim(League.TeamCityNames[t]).empty()) teams.push_back(t);
    ASSERT_FALSE(teams.empty());
    // The old league plays `year`, and so does the new data it is modelled with.
    for (int t : teams) {
      // Slot 1 serves as a workspace for one team at a time. Each team must be saved before the
      // next is loaded over it.
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
      test::SaveTeamFrom(t, 1);
    }
    MakeFolder(NewData);
    // The copy is made after the teams have been saved, so the new data carries the changed year
    // as well.
    for (const std::string& name : ListFiles(test::FixtureLeagueFolder))
      ASSERT_TRUE(CopyFile(std::string(test::FixtureLeagueFolder) + name, NewData + name));
    // The year in the name gives each pass a folder of its own.
    const std::string modelled = "Modelled " + std::to_string(year);
    // The run's report of the players not found is read and closed.
    QTimer report;
    // The timer repeats because the moment the report appears is not known, and while it is open
    // the click on Command1 does not return. The modelling window is itself modal, so it is
    // exempted; otherwise the timer would close it too.
    report.setInterval(50);
    QObject::connect(&report, &QTimer::timeout, [] {
      if (QWidget* over = QApplication::activeModalWidget(); over != nullptr && qobject_cast<FBMODEL*>(over) == nullptr)
        over->close();
    });
    report.start();
    EXPECT_TRUE(test::ActWhenShown<FBMODEL>(
        [&](FBMODEL& w) {
          // Both fields are filled in before Command1 is pressed, as the run reads its source and
          // its target name from them.
          w.findChild<QLineEdit*>("SourceText")->setText(NewData);
          w.findChild<QLineEdit*>("NewText2")->setText(QString::fromStdString(modelled));
          QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
          // A refused run leaves the window up, as the test above shows, so a hidden window means
          // that the modelling went through.
          EXPECT_FALSE(w.isVisible()) << year;
        },
        [] { RunMenuCommand("ModelLeagueMenu"); }))
        << year;
    report.stop();
    // Modelling must also switch the active folder. This is fatal because the reload below would
    // otherwise read the old league and test the wrong teams.
    ASSERT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\" + modelled + "\\");
    LoadLeague();
    for (int t : teams) EXPECT_TRUE(test::ReadableAndOfItsSeason(t, year + 1)) << "from " << year;
  }
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
