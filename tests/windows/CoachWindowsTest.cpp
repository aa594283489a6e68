// The exchange windows through their real openers: coach files exported from one copy of a
// league and imported into another, the roster's player import, the league data export, the
// new draft league, and their layout at two screen sizes.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/windows/CoachWindowKit.h"
#include "archive/windows/CoachWindows.h"
#include "archive/windows/LeagueDataExportWindow.h"
#include "archive/windows/PlayerImportWindow.h"
#include "draft/windows/NewDraftLeagueWindow.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/MainCommands.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanCopy.h"
#include "roster/PlayerOperations.h"
#include "roster/RosterWindow.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Opens the windows by running the commands that lead to them and passes each shown window to a
// callable that works its controls; the layout test builds its windows directly. Outcomes are read
// from the recorded messages, from the files on the drive and from the League state after a
// reload. The tests share the process-wide League and Folders, and Folders.LeagueFolder decides
// which copy of the league is meant, so it is set before LoadLeague or a folder listing. SetUp
// writes the fixture and registers the openers again before each test, and TearDown clears them.
constexpr const char* SecondLeague = "C:\\tolvenmark-data\\football\\Seasons\\Second League\\";
constexpr int Team = 2;

class ExchangeWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture has to be on the drive before LoadLeague below reads it.
    test::WriteFixtureLeague();
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    test::SetScreen(1024, 768);
    LoadLeague();
    RegisterCoachWindows();
    RegisterPlayerImportWindow();
    RegisterLeagueDataExportWindow();
    RegisterNewDraftLeagueWindow();
    // Cleared last, so that a test which expects an empty log is not upset by a message from
    // loading or registering.
    test::Messages().log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }
  static void Click(QWidget& w, const char* name) {
    auto* button = w.findChild<QPushButton*>(name);
    // A fatal assertion leaves only this helper; the calling test goes on, and its later
    // expectations show what the missed click left undone.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Gives the first row whose whole text matches, or -1 when there is none, so callers assert on
  // the row before they pass it to item(). The match includes the trailing mark: "name " and
  // "name*" are different rows.
  static int RowOf(QListWidget* list, const std::string& text) {
    for (int r = 0; r < list->count(); ++r)
      if (KitCp(list->item(r)->text()) == text) return r;
    return -1;
  }
};

TEST_F(ExchangeWindowsTest, CoachExportedByTheMenuIsImportedIntoASecondLeague) {
  // The first league's coach of team 2 puts its first player third on the quarterback chart.
  test::LoadTeamInto(Team, 1);
  int p = 0;
  // Slots count from 1, and p == 0 means none found yet, which ends the search at the first match.
  // The same p is used after the import to look at the same player.
  for (int q = 1; q <= RosterSize && p == 0; ++q)
    if (League.SlotPlayerIds[1][q].TeamNumber == Team) p = q;
  League.SlotPlayerTraits[1][p].QbDepth() = 3;
  // The coach file has to carry two kinds of setting: a player's place on the depth chart (3) and
  // a team's game plan value (4). One of each is set here and looked for in the second league at
  // the end.
  League.GamePlans[Team].RankCover = 4;
  test::SaveTeamFrom(Team, 1);
  RulesDerived.LeagueFolderName = "Fixture League";

  // The first callable acts on the window and the second opens it. The result is expected to be
  // true, so a menu entry that opens no window fails here instead of passing with its checks never
  // run.
  EXPECT_TRUE(test::ActWhenShown<EXPORTCOACHESFORM>(
      [](EXPORTCOACHESFORM& w) {
        EXPECT_EQ(w.windowTitle(), "Export Coaches");
        auto* list = w.findChild<QListWidget*>("List1");
        const std::string name = League.TeamCityNames[Team];
        // The last character of a row is its mark: a space while the team is not chosen, a star
        // once a double click has chosen it.
        const int row = RowOf(list, name + " ");
        ASSERT_GE(row, 0);
        emit list->itemDoubleClicked(list->item(row));
        EXPECT_EQ(KitCp(list->item(row)->text()), name + "*");
        // Command1 opens the folder chooser while the export window is still being handled, which
        // is why one ActWhenShown sits inside the other.
        const bool chose = test::ActWhenShown<FBExportOneCoach>(
            [](FBExportOneCoach& chooser) {
              EXPECT_EQ(chooser.windowTitle(), "Export Coach");
              Click(chooser, "LookInLeagueFolderFolderCommand");
            },
            [&w] { Click(w, "Command1"); });
        EXPECT_TRUE(chose);
        // After a finished export the window closes by itself; nothing here clicks it away.
        EXPECT_FALSE(w.isVisible());
      },
      [] { RunMenuCommand("ExportSubMenu(2)"); }));
  EXPECT_EQ(test::Messages().log.back().text, std::string("Finished Exporting Coaches!\r\rThe coach files are in the folder:\r\r") +
                                                  test::FixtureLeagueFolder);
  const std::vector<std::string> files = ListFiles(test::FixtureLeagueFolder, "*.coa");
  ASSERT_EQ(files.size(), 1u);
  // The exact length pins the layout of the coach file: a field added or dropped in it shows up
  // here.
  EXPECT_EQ(FileLength(std::string(test::FixtureLeagueFolder) + files[0]), 40964);

  // The second copy of the league: the same teams and players in the same slots.
  ASSERT_TRUE(WriteDemoLeague(SecondLeague, test::FixtureLeagueTeams));
  // The folder changes before the load, so that League holds the second copy when the import
  // window opens.
  Folders.LeagueFolder = SecondLeague;
  LoadLeague();
  test::Messages().log.clear();
  EXPECT_TRUE(test::ActWhenShown<IMPORTCOACHESFORM>(
      [&files](IMPORTCOACHESFORM& w) {
        EXPECT_EQ(w.windowTitle(), "Import Coaches");
        // The coach file lies in the first league's folder, while the open league is now the
        // second, so the window has to be pointed there.
        w.findChild<ExchangeFolderList*>("Dir1")->SetPath(test::FixtureLeagueFolder);
        auto* list = w.findChild<QListWidget*>("File1");
        const int row = RowOf(list, files[0]);
        ASSERT_GE(row, 0);
        emit list->itemDoubleClicked(list->item(row));
      },
      [] { RunMenuCommand("ImportSubMenu(2)"); }));
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, files[0] + " imported!");
  // An imported coach file is used up: the import removes it from the folder it came from.
  EXPECT_FALSE(FileExists(std::string(test::FixtureLeagueFolder) + files[0]));
  // The team is loaded again so that the checks see what the import saved, not what was left in
  // memory.
  test::LoadTeamInto(Team, 1);
  EXPECT_EQ(League.SlotPlayerTraits[1][p].QbDepth(), 3);
  TeamGamePlan plan;
  ASSERT_TRUE(ReadGamePlan(Team, plan));
  EXPECT_EQ(plan.RankCover, 4);
}

TEST_F(ExchangeWindowsTest, ClosingTheFolderChooserCancelsTheExport) {
  test::LoadTeamInto(Team, 1);
  // CoachExportCommand takes no argument; the team to export is set through the current slot and
  // number.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = Team;
  EXPECT_TRUE(test::ActWhenShown<FBExportOneCoach>([](FBExportOneCoach& w) { w.close(); },
                                                   [] { CoachExportCommand(); }));
  EXPECT_TRUE(ListFiles(test::FixtureLeagueFolder, "*.coa").empty());
  // Cancelling is silent: neither a file nor a closing message.
  EXPECT_TRUE(test::Messages().log.empty());
}

// "Export To Downloads Folder" puts the coach files in the Downloads folder or nowhere: with no
// such folder (or no user name to find it by) the button is disabled and its tip says why, and
// the export writes nothing; with the folder there, every marked coach goes into it and the
// closing message names it.
TEST_F(ExchangeWindowsTest, ExportToDownloadsWritesOnlyIntoTheDownloadsFolderAndNamesIt) {
  // The cases below overwrite USER, so its value is kept here and put back after the loop.
  const std::string user = std::getenv("USER") != nullptr ? std::getenv("USER") : "";
  ::setenv("username", "coachtester", 1);
  const std::string downloads = "C:\\Users\\coachtester\\Downloads";
  // Export Coaches, every team marked, the chooser acted on; the window left as the user would.
  const auto exportAll = [](const std::function<void(FBExportOneCoach&)>& choose) {
    return test::ActWhenShown<EXPORTCOACHESFORM>(
        [&choose](EXPORTCOACHESFORM& w) {
          Click(w, "Command3");
          EXPECT_TRUE(test::ActWhenShown<FBExportOneCoach>(choose, [&w] { Click(w, "Command1"); }));
          // A chooser left without a folder returns to the export window, which stays up and is
          // closed here. After a finished export it is already hidden, and the click is skipped.
          if (w.isVisible()) Click(w, "Command2");
        },
        [] { RunMenuCommand("ExportSubMenu(2)"); });
  };
  struct Case {
    const char* what;
    const char* username;
    const char* tip;
  };
  // The two cases differ in what the tip can say: with a user name it gives the full path it
  // looked for, without one there is no path to name.
  const Case missing[] = {
      {"no Downloads folder", "coachtester", "There is no Downloads folder C:\\Users\\coachtester\\Downloads."},
      {"no user name", "", "There is no Downloads folder: the user's name is not known."},
  };
  for (const Case& c : missing) {
    SCOPED_TRACE(c.what);
    ::setenv("username", c.username, 1);
    ::setenv("USER", c.username, 1);
    // Taken after the environment is set and before the window opens, so any difference afterwards
    // comes from the export.
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    EXPECT_TRUE(exportAll([&c](FBExportOneCoach& chooser) {
      auto* button = chooser.findChild<QPushButton*>("LookInDownloadsFolderCommand");
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(button->isEnabled());
      EXPECT_EQ(KitCp(button->toolTip()), c.tip);
      // The click is sent on purpose to the disabled button, to show that it neither closes the
      // chooser nor picks another folder in its place.
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_TRUE(chooser.isVisible()) << "the disabled button chose no folder";
      Click(chooser, "Command1");
    }));
    EXPECT_EQ(test::LeagueFolderFiles(), before) << "nothing written in the league folder";
    EXPECT_TRUE(test::Messages().log.empty());
  }
  ::setenv("USER", user.c_str(), 1);
  ::setenv("username", "coachtester", 1);

  // Made only after the cases above, which need the folder to be absent.
  std::filesystem::create_directories(test::DriveC() / "Users" / "coachtester" / "Downloads");
  test::Messages().log.clear();
  EXPECT_TRUE(exportAll([](FBExportOneCoach& chooser) {
    auto* button = chooser.findChild<QPushButton*>("LookInDownloadsFolderCommand");
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
  }));
  // One file for each team of the fixture, and the next check finds none in the league folder, so
  // the files went to the chosen place alone.
  EXPECT_EQ(ListFiles(downloads + "\\", "*.coa").size(), static_cast<std::size_t>(test::FixtureLeagueTeams));
  EXPECT_TRUE(ListFiles(test::FixtureLeagueFolder, "*.coa").empty());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text,
            "Finished Exporting Coaches!\r\rThe coach files are in the folder:\r\r" + downloads + "\\");
  ::unsetenv("username");
}

TEST_F(ExchangeWindowsTest, TheRostersImportEntryCopiesAPlayerIn) {
  ASSERT_TRUE(WriteDemoLeague(SecondLeague, 2));
  Folders.LeagueFolder = SecondLeague;
  LoadLeague();
  test::LoadTeamInto(1, 1);
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  int players = 0;
  for (int q = 1; q <= RosterSize; ++q) players += League.SlotPlayerIds[1][q].TeamNumber == 1 ? 1 : 0;
  // The free places are worked out from the players counted above and set by hand, since the
  // roster window that goes with this command is not opened here.
  RosterWindow.OpenRosterSlots = RosterSize - players;
  // LeagueFolderFiles takes no path, so the current folder is switched to the source league for
  // the listing and then back.
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  const auto sourceBefore = test::LeagueFolderFiles();
  Folders.LeagueFolder = SecondLeague;
  test::Messages().answers.push_back(MsgAnswer::Yes);  // the league-change warning, if asked
  std::string imported;
  EXPECT_TRUE(test::ActWhenShown<FbImportPlayer>(
      [&imported](FbImportPlayer& w) {
        std::string name = League.SlotTeam[1].LocationName;
        // The title holds the name at a fixed width of 15: a name of 6 letters gets 9 spaces after
        // it, and a longer one is cut.
        name.resize(15, ' ');
        EXPECT_EQ(KitCp(w.windowTitle()), "Import A Player To " + name);
        w.findChild<ExchangeFolderList*>("Dir1")->SetPath(test::FixtureLeagueFolder);
        auto* teams = w.findChild<QListWidget*>("TEAMLIST");
        // Row 0 is the free agents, so the teams start at row 1 and the list is one longer than
        // the number of teams.
        ASSERT_EQ(teams->count(), 1 + test::FixtureLeagueTeams);
        EXPECT_EQ(teams->item(0)->text(), "Free Agents");
        emit teams->itemClicked(teams->item(1));
        auto* players = w.findChild<QListWidget*>("PlayerList");
        ASSERT_GT(players->count(), 0);
        players->item(0)->setSelected(true);
        // The name fills the first 20 characters of a row; trimmed, it can be compared with the
        // trimmed FullName after the import.
        imported = Trim(KitCp(players->item(0)->text()).substr(0, 20));
        test::Messages().log.clear();
        // The answer queued before the window opened may still be waiting if no warning was asked.
        // Emptying the queue leaves exactly one Yes for the import question.
        test::Messages().answers.clear();
        test::Messages().answers.push_back(MsgAnswer::Yes);
        Click(w, "ImportPlayersCommand");
        ASSERT_GE(test::Messages().log.size(), 2u);
        EXPECT_EQ(test::Messages().log[0].text, "Import 1 Player?");
        EXPECT_EQ(test::Messages().log.back().text, "Import Complete!");
        Click(w, "ExitCommand");
      },
      [] { RosterImportPlayersCommand(); }));
  // The window browsed another league's folder, yet the open league must still be the one the
  // player was imported into.
  EXPECT_EQ(Folders.LeagueFolder, SecondLeague);
  test::LoadTeamInto(1, 1);
  int after = 0;
  bool found = false;
  for (int q = 1; q <= RosterSize; ++q) {
    if (League.SlotPlayerIds[1][q].TeamNumber != 1) continue;
    ++after;
    found = found || Trim(League.SlotPlayerIds[1][q].FullName) == imported;
  }
  EXPECT_EQ(after, players + 1);
  EXPECT_TRUE(found) << imported;
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  // The player is copied, not moved: the source league's folder is as it was.
  EXPECT_EQ(test::LeagueFolderFiles(), sourceBefore);
}

TEST_F(ExchangeWindowsTest, LeagueDataExportThroughTheMenu) {
  EXPECT_TRUE(test::ActWhenShown<FbExportLeagueData>(
      [](FbExportLeagueData& w) {
        EXPECT_EQ(w.windowTitle(), "Export League Data");
        EXPECT_EQ(w.findChild<QComboBox*>("Zlist")->currentText(), "Real Statistics");
        // With nothing selected the export is refused with a message and the window stays open, so
        // the same window can be used for the valid try below.
        Click(w, "Command2");
        EXPECT_EQ(test::Messages().log.back().text, "You must select a team or complete league to export!");
        auto* teams = w.findChild<QListWidget*>("TeamList");
        EXPECT_EQ(teams->item(0)->text(), "Complete League");
        emit teams->itemClicked(teams->item(0));
        EXPECT_EQ(w.findChild<QLineEdit*>("Text1")->text(), "Complete League");
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
      },
      [] { RunMenuCommand("ExportSubMenu(3)"); }));
  // The file takes its name from the selection shown in Text1.
  EXPECT_TRUE(FileExists(std::string(test::FixtureLeagueFolder) + "Complete League.csv"));
}

TEST_F(ExchangeWindowsTest, NewDraftLeagueThroughTheMenu) {
  EXPECT_TRUE(test::ActWhenShown<FbCreateNewDraftLeague>(
      [](FbCreateNewDraftLeague& w) {
        EXPECT_EQ(w.windowTitle(), "Create New Draft League");
        EXPECT_EQ(w.findChild<QComboBox*>("DivisionsList")->currentText(), "2 Divisions");
        EXPECT_EQ(w.findChild<QComboBox*>("TeamsList")->currentText(), "8 Teams/Division");
        EXPECT_EQ(w.findChild<QComboBox*>("TeamFolderList")->itemText(0), QString(99, '-'));
        w.findChild<QLineEdit*>("LeagueFolderLabel")->setText("Drafted");
        w.findChild<QRadioButton*>("TeamOption2")->setChecked(true);
        Click(w, "CreateCommand");
        EXPECT_FALSE(w.isVisible());
      },
      [] { RunMenuCommand("CreateDraftLeagueMenu"); }));
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\Drafted\\");
  LoadLeague();
  // The defaults of 2 divisions and 8 teams make 16 teams, but Team16 stands at index 24, not 16:
  // the team numbers leave gaps.
  EXPECT_EQ(League.TeamCityNames[24], "Team16");
}

// Every control of the window and of its frames inside its parent and clear of its siblings.
void ExpectNoOverlaps(QWidget& window) {
  std::vector<QWidget*> parents = {&window};
  // findChildren searches at every depth, so a group box inside another one is checked as a parent
  // too.
  for (QGroupBox* box : window.findChildren<QGroupBox*>()) parents.push_back(box);
  for (QWidget* parent : parents) {
    std::vector<QWidget*> controls;
    // Only direct children count, as their geometry is in this parent's coordinates. Widgets
    // without a name, such as those Qt makes for itself, and separate windows are left out; hidden
    // controls are not.
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->objectName().isEmpty() && !w->isWindow())
        controls.push_back(w);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(parent->rect().contains(controls[i]->geometry()))
          << window.objectName().toStdString() << ": " << controls[i]->objectName().toStdString();
      // Starting at i + 1 compares each pair once: three controls give 0-1, 0-2 and 1-2. Controls
      // that only touch at an edge do not intersect.
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << window.objectName().toStdString() << ": " << controls[i]->objectName().toStdString()
            << " overlaps " << controls[j]->objectName().toStdString();
    }
  }
}

TEST_F(ExchangeWindowsTest, NoControlsOverlapAtEitherScreenSize) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    // The screen is set before the windows are built, and they are built anew for each size, so no
    // layout is carried over from the other one.
    test::SetScreen(width, height);
    EXPORTCOACHESFORM a;
    FBExportOneCoach b;
    IMPORTCOACHESFORM c;
    FbImportPlayer d;
    FbExportLeagueData e;
    FbCreateNewDraftLeague f;
    for (QWidget* w : std::vector<QWidget*>{&a, &b, &c, &d, &e, &f}) {
      EXPECT_LE(w->width(), width);
      EXPECT_LE(w->height(), height);
      ExpectNoOverlaps(*w);
    }
  }
}

}  // namespace
}  // namespace gv
