// The player editing windows on the screen: the editor opened from the roster's "Modify
// Player" with the player's name and ratings, a refused save and the cancel question, its
// boxes apart on a 1024 x 768 screen; the delete and release window's list; the base-year list.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerGroupTools.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "roster/windows/PlayerEditingWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Drives the player editing windows through simulated clicks and typed text, then checks the
// shared league state they leave behind. The fixture loads this team into slot 1, so the tests
// index League by [1][p] and not by the team number. Each test first sets the shared state its
// window starts from, then passes a lambda that runs while the window is shown. Questions and
// messages go to the headless message service, whose log and queued answers the tests read and set
// through messages_.
constexpr int Team = 2;

// Holds what each test needs: a loaded league, the message service and the slots of the team's
// players. An ASSERT that fails in SetUp keeps the test body from running, so the bodies use
// players_[0] without checking for an empty list.
class PlayerEditingWindowsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    // The returned object is kept by address, so the answers a test queues and the log it reads
    // belong to the service the windows use.
    messages_ = &UseHeadlessServices();
    test::SetScreen(1024, 768);
    LoadLeague();
    test::LoadTeamInto(Team, 1);
    // Roster slots count from 1. Slots are added in rising order, so players_[0] is the team's
    // lowest slot, and grids filled from players_ keep that order.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == Team) players_.push_back(p);
    ASSERT_FALSE(players_.empty());
    RegisterPlayerEditingWindows();
    // Drops whatever loading has logged, so that log.at(0) in a test is the first message from its
    // own window.
    messages_->log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Gives null when no line edit has that name, and callers use the result directly.
  static QLineEdit* Box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
  HeadlessMessages* messages_ = nullptr;
  std::vector<int> players_;
};

// Saves with a rating that is out of range, then cancels twice, and checks that the player's
// stored values are untouched after both routes.
TEST_F(PlayerEditingWindowsTest, ModifyPlayerShowsThePlayerRefusesABadSaveAndAsksOnCancel) {
  const int p = players_[0];
  League.SlotPlayerIds[1][p].OffensePosition = "QB";
  League.SlotPlayerRatings[1][p].PassRush = 4;
  // These are copies, not references, and are taken after the position and pass rush are set, so
  // they hold the exact values the editor opens with.
  const PlayerIdentity before = League.SlotPlayerIds[1][p];
  const PlayerRatings ratingsBefore = League.SlotPlayerRatings[1][p];
  RosterWindow.SelectedPlayerSlot = p;
  bool checked = false;
  const bool acted = test::ActWhenShown<FbModifyPlayer>(
      [&](FbModifyPlayer& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Modify Player"));
        ASSERT_NE(Box(w, "FTEXT"), nullptr);
        EXPECT_EQ(Box(w, "FTEXT")->text().toStdString(), Cp1252ToUtf8(RTrim(before.FullName)));
        EXPECT_EQ(Box(w, "DFRHTEXT")->text(), QStringLiteral("4"));
        // The player was made a QB above, whose run block rating may be 0 to 2; 3 is the first
        // value past that range.
        Box(w, "BKRTEXT")->setText(QStringLiteral("3"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        // A failed ASSERT here leaves only the lambda, not the test, which is why the flag checked
        // is set on its last line and tested afterwards.
        ASSERT_FALSE(messages_->log.empty());
        EXPECT_EQ(messages_->log.back().title, DataEntryErrorTitle);
        EXPECT_EQ(messages_->log.back().text, "QB's must have a run block rating from 0-2");
        EXPECT_TRUE(w.isVisible());
        // One No is queued for the first cancel, which must leave the window open. The second
        // click on Command1 has no new answer queued and is expected to close it.
        messages_->answers = {MsgAnswer::No};
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_EQ(messages_->log.back().text, "Exit without saving?");
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        checked = true;
      },
      [] { RunRosterMenuItem("ModifyPlayerMENU"); });
  EXPECT_TRUE(acted);
  EXPECT_TRUE(checked);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].RunBlocking, ratingsBefore.RunBlocking);
  EXPECT_EQ(League.SlotPlayerIds[1][p].FullName, before.FullName);
  // The editor has to reset this shared flag on closing, even when nothing was saved.
  EXPECT_EQ(PlayerEditor.EditorStatsLoaded, "N");
}

// Compares each visible entry box with the window's edges and with every later box, so each pair
// is tested once.
TEST_F(PlayerEditingWindowsTest, EditorBoxesStandApartOnASmallScreen) {
  RosterWindow.SelectedPlayerSlot = players_[0];
  const bool acted = test::ActWhenShown<FbModifyPlayer>(
      [&](FbModifyPlayer& w) {
        EXPECT_LE(w.width(), 1024);
        EXPECT_LE(w.height(), 768);
        std::vector<std::pair<QString, QRect>> places;
        for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
          if (!e->isVisible()) continue;
          // Positions are mapped to the window because a box's own geometry is relative to its
          // parent, and boxes in different frames could not be compared otherwise.
          places.push_back({e->objectName(), QRect(e->mapTo(&w, QPoint(0, 0)), e->size())});
        }
        // Without a minimum count the loops below would pass on an editor that showed no boxes at
        // all.
        EXPECT_GT(places.size(), 90u);
        for (std::size_t i = 0; i < places.size(); ++i) {
          EXPECT_TRUE(w.rect().contains(places[i].second)) << places[i].first.toStdString();
          for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].second.intersects(places[j].second))
                << places[i].first.toStdString() << " " << places[j].first.toStdString();
        }
        // The checks end with the window still open, so a Yes is queued for the exit question.
        messages_->answers = {MsgAnswer::Yes};
      },
      [] { RosterModifyPlayerCommand(); });
  EXPECT_TRUE(acted);
}

TEST_F(PlayerEditingWindowsTest, ProjectionToolsAreReachedByAltL) {
  RosterWindow.SelectedPlayerSlot = players_[0];
  const bool acted = test::ActWhenShown<FbModifyPlayer>(
      [&](FbModifyPlayer& w) {
        auto* tool = w.findChild<QPushButton*>(QStringLiteral("ProjectionToolCommand"));
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
        // The button is reached by its shortcut and has no place on the screen, so the test
        // triggers it with click() and not with a mouse position.
        EXPECT_LT(tool->x(), 0);  // outside the window
        auto* frame = w.findChild<QWidget*>(QStringLiteral("ProjectionFrame"));
        EXPECT_FALSE(frame->isVisible());
        tool->click();
        EXPECT_TRUE(frame->isVisible());
        // One press of the first add button must take 100 to 110 in the box itself, without a
        // save.
        Box(w, "RNATText")->setText(QStringLiteral("100"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("AddCommand(0)")), Qt::LeftButton);
        EXPECT_EQ(Box(w, "RNATText")->text(), QStringLiteral("110"));
        messages_->answers = {MsgAnswer::Yes};
      },
      [] { RosterModifyPlayerCommand(); });
  EXPECT_TRUE(acted);
}

TEST_F(PlayerEditingWindowsTest, MoveMultiplePlayersListsTheGridRowsAndActivates) {
  // The grid starts with one heading row and six columns. Five tabs make six cells, and the first
  // cell holds the roster slot by which the window finds the player.
  RosterWindow.Grid = GridData(1, 6);
  for (int p : players_) RosterWindow.Grid.AddItem(std::to_string(p) + "\t\t\t\t\t");
  // Starts from a value other than 0, so that the 0 expected at the end can only come from the
  // button.
  League.SlotPlayerIds[1][players_[0]].Active = 99;
  const bool acted = test::OpenAndAct<FBMoveMultiplePlayers>("FBMoveMultiplePlayers", [&](FBMoveMultiplePlayers& w) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("PlayerList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), static_cast<int>(players_.size()));
    list->item(0)->setSelected(true);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("MakeActiveCommand")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  // One row was selected, hence "1 Player". No answer is queued, so the change to 0 also relies on
  // the service's default answer letting it go ahead.
  EXPECT_EQ(messages_->log.at(0).text, "Make 1 Player Active?");
  EXPECT_EQ(League.SlotPlayerIds[1][players_[0]].Active, 0);
}

TEST_F(PlayerEditingWindowsTest, BaseYearDoubleClickStoresTheYear) {
  // This window takes its player from TeamBoard, whereas the editor tests set the slot in
  // RosterWindow.
  TeamBoard.SelectedPlayerSlot = players_[0];
  const bool acted = test::OpenAndAct<FBPLAYERBASEYEAR>("FBPLAYERBASEYEAR", [&](FBPLAYERBASEYEAR& w) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("YearList"));
    ASSERT_NE(list, nullptr);
    // The list starts at 1920, so 1999 stands at index 79; the text check below guards that
    // assumption.
    QListWidgetItem* item = list->item(1999 - 1920);
    ASSERT_EQ(item->text(), QStringLiteral("1999"));
    list->setCurrentItem(item);
    // Emitting the signal does not move the list's current item as a real double click would, so
    // the item is made current first.
    emit list->itemDoubleClicked(item);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  // Years are stored as an offset from 1850: 1999 - 1850 = 149.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][players_[0]].SeasonYearOffset, 149);
}

TEST_F(PlayerEditingWindowsTest, PhotoWindowListsTheTeamAndGivesDefaultNames) {
  const int p = players_[0];
  // Sets Folders.PlayerPhotoFolder, so it must run before the path is read; back() also needs a
  // non-empty string.
  SetPlayerPhotoFolder();
  std::string folder = Folders.PlayerPhotoFolder;
  if (folder.back() != '\\') folder += '\\';
  ASSERT_TRUE(WriteFileBytes(folder + "someone.jpg", std::string(300, 'x')));
  League.PlayerFirstNames[1][p] = "John";
  League.PlayerLastNames[1][p] = "Smith";
  // 1850 + 107 = 1957, the year expected as the prefix of the photo name.
  League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = 107;
  const bool acted = test::OpenAndAct<FBPHOTOS>("FBPHOTOS", [&](FBPHOTOS& w) {
    auto* players = w.findChild<QListWidget*>(QStringLiteral("PLAYERlist"));
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->count(), static_cast<int>(players_.size()));
    auto* all = w.findChild<QListWidget*>(QStringLiteral("PhotoList(3)"));
    ASSERT_EQ(all->count(), 1);
    EXPECT_EQ(all->item(0)->text(), QStringLiteral("someone.jpg"));
    // This box puts the last name first, giving Smith_John, and the next one adds the year, giving
    // 1957-Smith_John.jpg.
    w.findChild<QCheckBox*>(QStringLiteral("LastFirstCheck"))->setChecked(true);
    w.findChild<QCheckBox*>(QStringLiteral("PlayerYearPrefixCheck"))->setChecked(true);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("DefaultPhotoCommand")), Qt::LeftButton);
    EXPECT_EQ(messages_->log.at(0).text, "Assign photo names in the format: 1957-Smith_John.jpg?");
    EXPECT_EQ(messages_->log.at(1).text, "Player Photos Have Been Reset!");
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PhotoFile, "1957-Smith_John.jpg");
}

TEST_F(PlayerEditingWindowsTest, PlayerPhotoWindowRefusesABlankImage) {
  SetPlayerPhotoFolder();
  std::string folder = Folders.PlayerPhotoFolder;
  if (folder.back() != '\\') folder += '\\';
  // Sixty bytes of x are enough for the file to be listed, yet it must be refused as blank when
  // assigned.
  ASSERT_TRUE(WriteFileBytes(folder + "blank.jpg", std::string(60, 'x')));
  League.CurrentPlayerIndex = players_[0];
  // Copied before the window opens, to show that the refusal leaves the stored photo name alone.
  const std::string before = League.SlotPlayerRatings[1][players_[0]].PhotoFile;
  const bool acted = test::OpenAndAct<FbPlayerPhotoAssignment>("FbPlayerPhotoAssignment", [&](FbPlayerPhotoAssignment& w) {
    auto* files = w.findChild<QListWidget*>(QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    emit files->itemClicked(files->item(0));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("AssignCommand")), Qt::LeftButton);
    EXPECT_EQ(messages_->log.at(0).text, "Can't assign a blank image!");
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(League.SlotPlayerRatings[1][players_[0]].PhotoFile, before);
}

TEST_F(PlayerEditingWindowsTest, NamesWindowHasARowPerRosterRowAndSaves) {
  RosterWindow.Grid = GridData(1, 6);
  RosterWindow.Grid.SetText(0, 3, "Pos");
  // The fourth cell, under the "Pos" heading, holds the position; the first again holds the roster
  // slot.
  for (int p : players_) RosterWindow.Grid.AddItem(std::to_string(p) + "\t\t\tQB\t\t");
  const bool acted = test::OpenAndAct<FbEditPlayerNames>("FbEditPlayerNames", [&](FbEditPlayerNames& w) {
    EXPECT_EQ(w.findChildren<QLineEdit*>().size(), players_.size());
    // Boxes are numbered from 1 like the grid rows below the heading, so NameText(1) belongs to
    // players_[0].
    auto* first = w.findChild<QLineEdit*>(QStringLiteral("NameText(1)"));
    ASSERT_NE(first, nullptr);
    first->setText(QStringLiteral("Newname, Bob"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("SaveCommand")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  // Saving stores the full text and also splits it: the part before the comma becomes the last
  // name.
  EXPECT_EQ(League.SlotPlayerIds[1][players_[0]].FullName, "Newname, Bob");
  EXPECT_EQ(League.PlayerLastNames[1][players_[0]], "Newname");
}

TEST_F(PlayerEditingWindowsTest, LeagueYearWindowRefusesAYearOutOfRange) {
  const bool acted = test::OpenAndAct<FbEditPlayerYear>("FbEditPlayerYear", [&](FbEditPlayerYear& w) {
    // 1919 is one year before the first entry of the base-year list, so it tests the lower edge of
    // the range.
    w.findChild<QLineEdit*>(QStringLiteral("YearText"))->setText(QStringLiteral("1919"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("EditLeagueCommand")), Qt::LeftButton);
    EXPECT_EQ(messages_->log.at(0).text, "Invalid Year!");
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_TRUE(acted);
}

}  // namespace
}  // namespace gv
