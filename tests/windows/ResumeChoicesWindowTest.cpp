// The saved-games list "Available Games": picking, deleting with the right mouse button,
// clearing, and its layout.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramState.h"
#include "mainwindow/windows/RESUMECHOICES.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

class ResumeChoicesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    for (const char* name : {"Week1 A at B Current.HAL", "Week1 A at B Current.HA2", "Week2 C at D Current.HAL",
                             "Week2 C at D Current.HA2"})
      test::WriteHostFile(std::string("League/") + name, "x");
    RegisterResumeChoices();
  }
  static bool Exists(const char* name) { return fs::exists(test::DriveC() / "League" / name); }
  static QListWidget* Games(RESUMECHOICES& w) { return w.findChild<QListWidget*>("File1"); }
};

TEST_F(ResumeChoicesWindow, ListsTheSnapshotsAndADoubleClickPicksOne) {
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    EXPECT_EQ(w.windowTitle(), "Available Games");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "Available Games:");
    QListWidget* games = Games(w);
    ASSERT_EQ(games->count(), 2);
    EXPECT_EQ(games->toolTip(), "Double click to select game");
    QListWidgetItem* second = games->item(1);
    const QRect rect = games->visualItemRect(second);
    // A double click arrives after the first click's press and release.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(Game.GameFileName, "Week2 C at D Current.HAL");
}

TEST_F(ResumeChoicesWindow, CancelLeavesNoSnapshotChosen) {
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    w.findChild<QPushButton*>("CancelCommand")->click();
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_TRUE(Game.GameFileName.empty());
}

TEST_F(ResumeChoicesWindow, RightButtonDeletesTheChosenSnapshotAndKeepsItsFilm) {
  test::Messages().answers = {MsgAnswer::Yes};
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    QListWidget* games = Games(w);
    games->setCurrentRow(0);
    QTest::mouseClick(games->viewport(), Qt::RightButton, {}, games->visualItemRect(games->item(0)).center());
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_EQ(games->count(), 1);
  }));
  EXPECT_EQ(test::Messages().log.back().text, "Delete Week1 A at B Current.HAL");
  EXPECT_FALSE(Exists("Week1 A at B Current.HAL"));
  EXPECT_TRUE(Exists("Week1 A at B Current.HA2"));
}

TEST_F(ResumeChoicesWindow, ClearAllRemovesSnapshotsAndFilmsAndHides) {
  test::Messages().answers = {MsgAnswer::Yes};
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    w.findChild<QPushButton*>("ClearCommand")->click();
    EXPECT_FALSE(w.isVisible());
  }));
  for (const char* name : {"Week1 A at B Current.HAL", "Week1 A at B Current.HA2", "Week2 C at D Current.HAL",
                           "Week2 C at D Current.HA2"})
    EXPECT_FALSE(Exists(name)) << name;
}

TEST_F(ResumeChoicesWindow, FitsA1280By720ScreenWithoutOverlaps) {
  const QSize size = RESUMECHOICES::SizeForScreen(1280, 720);
  EXPECT_LE(size.width(), 1280);
  EXPECT_LE(size.height(), 720);
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    QList<QWidget*> shown;
    for (const char* name : {"Label1", "File1", "ClearCommand", "CancelCommand"}) {
      QWidget* c = w.findChild<QWidget*>(name);
      ASSERT_NE(c, nullptr) << name;
      EXPECT_TRUE(w.rect().contains(c->geometry())) << name;
      shown << c;
    }
    for (int i = 0; i < shown.size(); ++i)
      for (int j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
  }));
}

}  // namespace
}  // namespace gv
