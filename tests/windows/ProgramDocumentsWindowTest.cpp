// The manual and the strategy guide opened from the Help menus of the main, game and roster
// windows after a first start: the desktop is handed the program folder's copy, and a missing
// or cut copy is reported in each window's own words, with nothing opened and nothing created.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so byte counts and comparisons hold on every platform.
// A file that can't be opened reads as empty, which is why CheckItem asks whether it exists first.
std::string DocumentBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the program folder holds in the document's place before the item is chosen.
enum class CopyState { Shipped, Missing, Cut99, Exactly100 };

struct StateCase {
  CopyState state;
  const char* what;
  bool opens;
};

// The cases with 99 and 100 bytes stand on either side of the limit: 99 is refused and 100 opens.
// The shipped copy comes round again at the end to show that an earlier refusal does not stick.
const StateCase StateCases[] = {{CopyState::Shipped, "the shipped copy", true},
                                {CopyState::Missing, "no copy", false},
                                {CopyState::Cut99, "a copy cut to 99 bytes", false},
                                {CopyState::Exactly100, "a copy of exactly 100 bytes", true},
                                {CopyState::Shipped, "the shipped copy again", true}};

class ProgramDocumentsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    shipped_ = test::DriveC() / "shipped";
    fs::create_directories(shipped_);
    for (const std::string& name : {FootballManualFileName(), StrategyGuideFileName()})
      test::CopyTree(test::BuiltResourcesFolder() / name, shipped_ / name);
    StartProgram(shipped_);
    // The test keeps its own share of the desktop object, so it can read what was opened after
    // handing the object to the services.
    desktop_ = std::make_shared<test::OpeningDesktop>();
    Services().desktop = desktop_;
  }
  void TearDown() override { ClearRegisteredWindows(); }

  fs::path Host(const std::string& name) const { return test::DriveC() / ".gridvane" / name; }

  void Prepare(const std::string& name, CopyState state) {
    std::error_code ec;
    // With an error code passed in, a removal that fails does not throw.
    fs::remove(Host(name), ec);
    // The files are changed behind the program's back, so path mappings remembered from the
    // previous case are dropped.
    ForgetFolderMappings();
    // Missing has no branch of its own, as the removal above already produces it.
    if (state == CopyState::Shipped) test::CopyTree(shipped_ / name, Host(name));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the menu item is chosen.
    if (state == CopyState::Cut99) std::ofstream(Host(name), std::ios::binary) << DocumentBytes(shipped_ / name).substr(0, 99);
    // A hundred percent signs are no PDF, yet this case must open: the size is what decides, not
    // the content.
    if (state == CopyState::Exactly100) std::ofstream(Host(name), std::ios::binary) << std::string(100, '%');
  }

  // Chooses the item through `trigger` with the copy in each state, and checks what the user
  // sees and what the desktop is handed.
  void CheckItem(const std::string& name, const std::string& message, const std::function<void()>& trigger) {
    for (const StateCase& c : StateCases) {
      SCOPED_TRACE(name + " with " + c.what);
      Prepare(name, c.state);
      // The marker keeps a missing file apart from an empty one, which would both read as an empty
      // string.
      const std::string before = fs::exists(Host(name)) ? DocumentBytes(Host(name)) : std::string("<none>");
      // Both records are emptied for each case, so the counts below belong to this one choice of
      // the item.
      desktop_->opened.clear();
      test::Messages().log.clear();
      trigger();
      if (c.opens) {
        ASSERT_EQ(desktop_->opened.size(), 1u);
        // The desktop gets the path in the program's own form, with a backslash. MapPath then
        // turns it into the real file for the checks that follow.
        EXPECT_EQ(desktop_->opened[0], Folders.ProgramFolder + "\\" + name);
        const auto host = MapPath(desktop_->opened[0]);
        ASSERT_TRUE(host.has_value());
        // Compares the files themselves and not the spelling of their paths.
        EXPECT_TRUE(fs::equivalent(*host, Host(name)));
        // A plain comparison inside EXPECT_TRUE keeps a whole document's bytes out of the failure
        // message.
        if (c.state == CopyState::Shipped) EXPECT_TRUE(DocumentBytes(*host) == DocumentBytes(shipped_ / name));
        EXPECT_TRUE(test::Messages().log.empty());
      } else {
        EXPECT_TRUE(desktop_->opened.empty());
        ASSERT_EQ(test::Messages().log.size(), 1u);
        EXPECT_EQ(test::Messages().log[0].text, message);
        EXPECT_EQ(test::Messages().log[0].title, message);
        EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::Ok);
      }
      // Looking changes nothing: a missing copy is not left behind empty.
      const std::string after = fs::exists(Host(name)) ? DocumentBytes(Host(name)) : std::string("<none>");
      EXPECT_TRUE(after == before);
    }
  }

  std::string ManualMainMessage() const {
    // The message is built when it is asked for, so it follows the program folder as set at that
    // moment.
    return "Unable to locate 2026 Gridvane Football Manual.pdf in " + Folders.ProgramFolder;
  }
  std::string ManualGameMessage() const {
    // The game window's text has a quote after the file name and none before it, unlike the main
    // window's. The texts are compared exactly, so each must stay as it is, character for
    // character.
    return "Unable to locate 2026 Gridvane Football Manual.pdf' in " + Folders.ProgramFolder;
  }
  std::string GuideMessage() const {
    // One text serves both the main and the game window, while the manual has a separate text for
    // each.
    return "Unable to locate 'GridvaneZO Daredizo Strategy Guide.pdf' in " + Folders.ProgramFolder;
  }

  fs::path shipped_;
  std::shared_ptr<test::OpeningDesktop> desktop_;
};

// ---- The three windows, opened as the program opens them ----

QAction* MainItem(MAINMENU& window, const char* control) {
  return window.menuBar()->findChild<QAction*>(control);
}

// The game window of an exhibition between the fixture's teams 1 and 2, shown.
GAMEFORM* ShowFixtureGame() {
  RegisterGameForm();
  test::WriteFixtureLeague(2);
  test::LoadFixtureGameTeams();
  // The session is filled in before the teams are prepared and the window is shown, so both steps
  // run with an exhibition already set.
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  PrepareGameTeams();
  // An empty function takes the hook's place. CloseFixtureGame later puts back a fresh set of
  // hooks, so it does not reach other tests.
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  return LoadedGameForm();
}

void CloseFixtureGame() {
  // The window goes first, while the hooks it was shown with are still in place.
  delete LoadedGameForm();
  Engine = EngineHooks();
}

// Opens the fixture's team 1 in the roster window and runs `act` while it is shown.
bool WhileRosterShown(const std::function<void(ROSTERFORM&)>& act) {
  test::WriteFixtureLeague();
  InitializeProgramSettings();
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  RegisterRosterWindow();
  return test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(1); });
}

TEST_F(ProgramDocumentsWindow, TheMainWindowsHelpMenuOpensBothDocuments) {
  // Host() has the program folder's place on the test drive built in, so the tests hold only if
  // the program uses its default folder.
  EXPECT_EQ(Folders.ProgramFolder, DefaultProgramFolder());
  MAINMENU window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QAction* manual = MainItem(window, "ManualMenu");
  QAction* guide = MainItem(window, "StrategyGuideMenu");
  ASSERT_NE(manual, nullptr);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(manual->text(), "Football Manual");
  EXPECT_EQ(guide->text(), "Football Strategy Guide");
  CheckItem(FootballManualFileName(), ManualMainMessage(), [&] { manual->trigger(); });
  CheckItem(StrategyGuideFileName(), GuideMessage(), [&] { guide->trigger(); });
}

TEST_F(ProgramDocumentsWindow, TheGameWindowsHelpMenuOpensBothDocumentsInItsOwnWords) {
  GAMEFORM* window = nullptr;
  // A fatal failure inside the helper would otherwise end only the helper. The macro stops the
  // test here as well.
  ASSERT_NO_FATAL_FAILURE(window = ShowFixtureGame());
  ASSERT_NE(window, nullptr);
  // The expected messages and the path handed to the desktop are built from this folder, and it
  // must be the one that Prepare writes to. It is therefore set after the fixture game is up and
  // before any item is checked.
  Folders.ProgramFolder = DefaultProgramFolder();
  window->Repaint();
  QMenu* help = window->Menu("HelpMenu");
  ASSERT_NE(help, nullptr);
  QAction* manual = window->findChild<QAction*>("FootballManualMenu_0");
  QAction* guide = window->findChild<QAction*>("StrategyGuideMenu_0");
  ASSERT_NE(manual, nullptr);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(manual->text(), "Football Manual");
  EXPECT_EQ(guide->text(), "Football Strategy Guide");
  CheckItem(FootballManualFileName(), ManualGameMessage(), [&] { manual->trigger(); });
  CheckItem(StrategyGuideFileName(), GuideMessage(), [&] { guide->trigger(); });
  CloseFixtureGame();
}

TEST_F(ProgramDocumentsWindow, TheRosterWindowsHelpMenuOpensTheManualInTheMainWindowsWords) {
  const bool shown = WhileRosterShown([&](ROSTERFORM& window) {
    QAction* manual = window.findChild<QAction*>("FootballManualMenu");
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->text(), "Football Manual");
    // All five cases run inside the callback, while the roster window is still open, because the
    // menu item belongs to that window.
    CheckItem(FootballManualFileName(), ManualMainMessage(), [&] { manual->trigger(); });
  });
  // Fails if the roster never opened, in which case none of the checks in the callback would have
  // run.
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv
