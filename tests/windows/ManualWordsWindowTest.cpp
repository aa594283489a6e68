// The manual and the README's first tour against the program a user runs: every menu path the
// manual, the strategy guide and the README name ("Play > Exhibition Game", in bold or in
// quotes) is a menu, or an item of a menu, of one
// of the program's menu bars as it is on the screen (the main window's, the game window's, the
// roster window's and the scheduled-games window's), and the main buttons the manual lists are
// the main window's buttons, in their order and where the manual says they stand.
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/CoinToss.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/GamePreparation.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/Lineups.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SharedScreenState.h"
#include "league/SessionFlags.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/WindowOpener.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// A page of the user's documents: where it comes from and its text.
struct Page {
  std::string name;
  std::string text;
};

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The manual's chapters and the README's "A first tour" section, as the user reads them.
std::vector<Page> UserPages() {
  std::vector<Page> pages;
  const std::filesystem::path manual = test::SourceFolder() / "docs" / "manual";
  std::vector<std::filesystem::path> chapters;
  for (const auto& entry : std::filesystem::directory_iterator(manual))
    if (entry.path().extension() == ".md") chapters.push_back(entry.path());
  std::sort(chapters.begin(), chapters.end());
  for (const auto& chapter : chapters) pages.push_back({"docs/manual/" + chapter.filename().string(), ReadWhole(chapter)});
  const std::string readme = ReadWhole(test::SourceFolder() / "README.md");
  const auto start = readme.find("## A first tour");
  if (start != std::string::npos) {
    const auto end = readme.find("\n## ", start + 1);
    pages.push_back({"README.md (A first tour)", readme.substr(start, end == std::string::npos ? std::string::npos : end - start)});
  }
  return pages;
}

// Every page that sends the user to a menu: the manual's chapters, the strategy guide and the
// whole README (its first tour among the rest).
std::vector<Page> MenuPages() {
  std::vector<Page> pages;
  for (Page& page : UserPages())
    if (page.name.rfind("README.md", 0) != 0) pages.push_back(std::move(page));
  pages.push_back({"docs/strategy-guide.md", ReadWhole(test::SourceFolder() / "docs" / "strategy-guide.md")});
  pages.push_back({"README.md", ReadWhole(test::SourceFolder() / "README.md")});
  return pages;
}

// The text with its line breaks and the spaces around them made one space: a bold or quoted
// name may be wrapped over two lines.
std::string OneLine(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([ \t]*\r?\n[ \t]*)"), " ");
}

// A name as the program's menus write it, taken as the user reads it: without its access-key
// marks ("&Play" is "Play"), the dots of an item that opens a window ("Chat...") or the spaces
// around it.
std::string AsRead(const QString& caption) {
  std::string read;
  const std::string text = caption.toStdString();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') read += text[++i];
      continue;
    }
    read += text[i];
  }
  const auto trimEnd = [&read] {
    while (!read.empty() && read.back() == ' ') read.pop_back();
  };
  trimEnd();
  if (read.size() >= 3 && read.compare(read.size() - 3, 3, "...") == 0) read.resize(read.size() - 3);
  trimEnd();
  while (!read.empty() && read.front() == ' ') read.erase(read.begin());
  return read;
}

// Every path of a menu and its items: "Play", "Play > Playoffs", "Play > Playoffs > Playoff Picture".
void AddMenuPaths(QMenu* menu, const std::string& path, std::set<std::string>& paths) {
  paths.insert(path);
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const std::string item = path + " > " + AsRead(action->text());
    if (action->menu() != nullptr) {
      AddMenuPaths(action->menu(), item, paths);
      continue;
    }
    paths.insert(item);
  }
}

// The paths of every menu bar of a window.
std::set<std::string> MenuPathsOf(const QWidget& window) {
  std::set<std::string> paths;
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (QAction* top : bar->actions()) {
      if (top->menu() == nullptr || !top->isVisible()) continue;
      AddMenuPaths(top->menu(), AsRead(top->menu()->title()), paths);
    }
  }
  return paths;
}

// A menu path a page names, and where.
struct NamedPath {
  std::string page;
  std::string path;
};

// Every menu path the pages name, in bold or in quotes: a name holding " > ".
std::vector<NamedPath> NamedMenuPaths(const std::vector<Page>& pages) {
  std::vector<NamedPath> named;
  const std::regex marked(R"re(\*\*([^*]+?)\*\*|"([^"]+?)")re");
  for (const Page& page : pages) {
    const std::string text = OneLine(page.text);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marked); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      if (name.find(" > ") != std::string::npos) named.push_back({page.name, name});
    }
  }
  return named;
}

// Every menu the pages name by its title alone: "the **Reports** menu", "the **Visitors** and
// **Home** menus".
std::vector<NamedPath> NamedMenus(const std::vector<Page>& pages) {
  std::vector<NamedPath> named;
  const std::regex menus(R"re(\*\*([^*>]+)\*\*(?: and \*\*([^*>]+)\*\*)? menus?\b)re");
  for (const Page& page : pages) {
    const std::string text = OneLine(page.text);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), menus); it != std::sregex_iterator(); ++it)
      for (int k : {1, 2})
        if ((*it)[k].matched) named.push_back({page.name, (*it)[k].str()});
  }
  return named;
}

// The program as a user starts it on a small league, its windows registered as the program
// registers them.
class ManualWords : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(test::DriveC() / "none");
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague());
    test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + test::FixtureLeagueFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    test::SetScreenAsShown();
    RegisterProgramWindows();
    main_ = std::make_unique<MAINMENU>();
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    auto* year = main_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return year != nullptr && !year->text().isEmpty(); }, 5000));
  }
  void TearDown() override {
    delete LoadedGameForm();
    Engine = EngineHooks();
    main_.reset();
    ClearRegisteredWindows();
  }

  QAbstractButton* MainButton(const char* caption) const {
    for (QAbstractButton* b : main_->findChildren<QAbstractButton*>())
      if (b->text() == QLatin1String(caption) && b->isVisible()) return b;
    return nullptr;
  }

  // The main window's buttons the user sees, left to right and top to bottom.
  std::vector<QAbstractButton*> MainButtons() const {
    std::vector<QAbstractButton*> buttons;
    for (int i = 0; i < MainCommandCount; ++i)
      if (QAbstractButton* b = main_->MainCommand(i); b != nullptr && b->isVisible()) buttons.push_back(b);
    return buttons;
  }

  std::unique_ptr<MAINMENU> main_;
};

TEST_F(ManualWords, EveryMenuPathTheManualTheGuideAndTheReadmeNameIsOnAMenuOfTheProgram) {
  std::set<std::string> menus = MenuPathsOf(*main_);
  const auto take = [&menus](const QWidget& window) {
    const std::set<std::string> paths = MenuPathsOf(window);
    menus.insert(paths.begin(), paths.end());
  };
  // The roster window of a team, as the team board opens it.
  bool rosterShown = test::ActWhenShown<ROSTERFORM>([&](ROSTERFORM& roster) { take(roster); }, [] { OpenRosterForTeam(1); });
  ASSERT_TRUE(rosterShown);
  // The scheduled-games window, as the "Play" button opens it.
  QAbstractButton* play = MainButton("Play");
  ASSERT_NE(play, nullptr);
  bool scheduleShown = test::ActWhenShown<AUTOPLAYSKED>([&](AUTOPLAYSKED& window) { take(window); }, [&] { play->click(); });
  ASSERT_TRUE(scheduleShown);
  // The game window of an exhibition between the league's first two teams.
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  for (int side = 1; side <= 2; ++side) {
    test::LoadTeamInto(side, side);
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  PrepareGameTeams();
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  GAMEFORM* game = LoadedGameForm();
  ASSERT_NE(game, nullptr);
  QApplication::processEvents();
  take(*game);
  // The menus seen are real: each bar's own items are among them.
  for (const char* seen : {"Play > Exhibition Game", "Quick > Box", "Roster Tools > Reset Stats",
                           "Display > Computer Vs Computer Speed > Instant"})
    ASSERT_TRUE(menus.count(seen)) << seen << " is not among the menus walked";

  const std::vector<Page> pages = MenuPages();
  std::vector<NamedPath> named = NamedMenuPaths(pages);
  ASSERT_GT(named.size(), 50u) << "the pages were not read";
  // Each kind of page is read: the manual, the strategy guide and the README's tour.
  for (const char* page : {"docs/manual/", "docs/strategy-guide.md", "README.md"})
    ASSERT_TRUE(std::any_of(named.begin(), named.end(), [&](const NamedPath& n) { return n.page.rfind(page, 0) == 0; }))
        << page << " names no menu path";
  const std::vector<NamedPath> titles = NamedMenus(pages);
  ASSERT_FALSE(titles.empty());
  named.insert(named.end(), titles.begin(), titles.end());
  std::vector<std::string> missing;
  for (const NamedPath& n : named)
    if (!menus.count(n.path)) missing.push_back(n.page + ": \"" + n.path + "\"");
  std::ostringstream seen;
  for (const std::string& path : menus) seen << "  " << path << "\n";
  EXPECT_TRUE(missing.empty()) << "menu paths the user reads that no menu of the program holds:\n  "
                               << [&] {
                                    std::string list;
                                    for (const std::string& m : missing) list += m + "\n  ";
                                    return list;
                                  }()
                               << "\nthe program's menus:\n" << seen.str();
}

// The chapter on starting lists the main buttons one a line ("- \"Play\" plays ..."), after a
// sentence that says where they stand. They are the buttons the main window shows, in the
// order a user reads them there, and the sentence says where the window puts them.
TEST_F(ManualWords, TheMainButtonsTheManualListsAreTheMainWindowsInTheirOrderAndWhereItSays) {
  std::string chapter;
  for (const Page& page : UserPages())
    if (page.name == "docs/manual/02-starting.md") chapter = page.text;
  ASSERT_FALSE(chapter.empty());
  const auto section = chapter.find("## The main window");
  ASSERT_NE(section, std::string::npos);
  const std::string text = chapter.substr(section, chapter.find("\n## ", section + 1) - section);
  const auto list = text.find("\n- \"");
  ASSERT_NE(list, std::string::npos) << "the chapter lists no main button";
  // The sentence before the list.
  std::string before = text.substr(0, list);
  while (!before.empty() && before.back() == '\n') before.pop_back();
  const std::string lead = OneLine(before.substr(before.rfind("\n\n") + 2));
  std::vector<std::string> listed;
  const std::regex item(R"re(\n- "([^"]+)")re");
  const std::string rest = text.substr(list);
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), item); it != std::sregex_iterator(); ++it)
    listed.push_back((*it)[1].str());

  const std::vector<QAbstractButton*> buttons = MainButtons();
  ASSERT_EQ(buttons.size(), static_cast<std::size_t>(MainCommandCount));
  std::vector<QAbstractButton*> byPlace = buttons;
  std::stable_sort(byPlace.begin(), byPlace.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
    const QPoint pa = a->mapTo(a->window(), QPoint(0, 0)), pb = b->mapTo(b->window(), QPoint(0, 0));
    return pa.y() / 8 != pb.y() / 8 ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  std::vector<std::string> shown;
  for (const QAbstractButton* b : byPlace) shown.push_back(AsRead(b->text()));
  EXPECT_EQ(listed, shown) << "the manual's main buttons against the main window's, in the order they stand";

  // Where they stand: one row when every button has the first one's top, a column when every
  // one has its left edge.
  const QWidget* window = buttons.front()->window();
  bool row = true, column = true;
  int lowest = 0;
  const QPoint first = buttons.front()->mapTo(window, QPoint(0, 0));
  for (const QAbstractButton* b : buttons) {
    const QPoint at = b->mapTo(window, QPoint(0, 0));
    row = row && std::abs(at.y() - first.y()) <= 2;
    column = column && std::abs(at.x() - first.x()) <= 2;
    lowest = std::max(lowest, at.y() + b->height());
  }
  ASSERT_TRUE(row || column) << "the main buttons stand neither in a row nor in a column";
  const bool top = row && lowest < window->height() / 4;
  const std::string where = top ? "across the top" : row ? "in a row" : "down the side";
  EXPECT_NE(lead.find(where), std::string::npos) << "the main window shows its buttons " << where << "; the manual says:\n"
                                                 << lead;
}

// The chapter on starting lists the main window's menus from left to right, one or two a line
// ("- **Import** and **Export**: ..."): they are the menu bar's, in its order.
TEST_F(ManualWords, TheMenusTheManualListsAreTheMainMenuBarsFromLeftToRight) {
  std::string chapter;
  for (const Page& page : UserPages())
    if (page.name == "docs/manual/02-starting.md") chapter = page.text;
  const auto section = chapter.find("## The menus");
  ASSERT_NE(section, std::string::npos);
  const std::string text = chapter.substr(section, chapter.find("\n## ", section + 1) - section);
  std::vector<std::string> listed;
  const std::regex line(R"re(\n- \*\*([^*]+)\*\*(?: and \*\*([^*]+)\*\*)?:)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    for (int k : {1, 2})
      if ((*it)[k].matched) listed.push_back((*it)[k].str());
  ASSERT_GE(listed.size(), 10u) << "the chapter's list of menus was not read";
  std::vector<std::string> bar;
  for (QAction* top : main_->menuBar()->actions())
    if (top->menu() != nullptr && top->isVisible()) bar.push_back(AsRead(top->menu()->title()));
  EXPECT_EQ(listed, bar);
}

// The game's questions answered by its windows, as the game window answers them.
class OfficialsUi final : public HeadlessGameUi {
 public:
  CoinTossButton ShowCoinToss() override { return GameOfficialsShowCoinToss(); }
  SecondHalfButton ShowSecondHalfChoice() override { return GameOfficialsShowSecondHalf(); }
};

// The buttons a window offers its user: shown and enabled, as he reads them.
std::vector<std::string> OfferedButtons(const QWidget& window) {
  std::vector<std::string> offered;
  for (const QPushButton* b : window.findChildren<QPushButton*>())
    if (b->isVisible() && b->isEnabled()) offered.push_back(AsRead(b->text()));
  return offered;
}

QPushButton* ButtonNamed(const QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The page's text without its line breaks: a quoted caption may be wrapped.
std::string PageText(const char* name) {
  for (const Page& page : UserPages())
    if (page.name == name) return OneLine(page.text);
  return {};
}

// Whether a shown window offers the sides a "Human" coach.
bool OffersAHumanCoach(const QWidget& window) {
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isVisible() && AsRead(b->text()) == "Human") return true;
  return false;
}

// The chapter on playing a game says in which window each side's coach is chosen: of the
// windows on the way to a game the "Exhibition" button opens, the one that offers "Human" for
// the sides is the one the chapter's sentence on the coaches names.
TEST_F(ManualWords, TheChapterOnPlayingNamesTheWindowWhereTheCoachesAreChosen) {
  std::vector<std::string> offering, passed;
  const auto look = [&](QWidget& window) {
    passed.push_back(window.windowTitle().toStdString());
    if (OffersAHumanCoach(window)) offering.push_back(window.windowTitle().toStdString());
  };
  QAbstractButton* exhibition = MainButton("Exhibition");
  ASSERT_NE(exhibition, nullptr);
  bool setupShown = false;
  const bool teamsShown = test::ActWhenShown<FbGameTeams>(
      [&](FbGameTeams& teams) {
        look(teams);
        // The league's first two teams, clicked in the visitors' and the home side's lists.
        for (int side = 1; side <= 2; ++side) {
          auto* list = teams.findChild<QListWidget*>(QString::fromLatin1(side == 1 ? "TeamList(1)" : "TeamList(2)"));
          ASSERT_NE(list, nullptr);
          ASSERT_GE(list->count(), 2);
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(side - 1)).center());
        }
        auto* play = teams.findChild<QPushButton*>(QStringLiteral("PlayCommand"));
        ASSERT_NE(play, nullptr);
        setupShown = test::ActWhenShown<GAMESETUP>(
            [&](GAMESETUP& setup) {
              look(setup);
              QTest::keyClick(&setup, Qt::Key_Escape);
            },
            [&] { QTest::mouseClick(play, Qt::LeftButton); });
        if (auto* cancel = teams.findChild<QPushButton*>(QStringLiteral("CancelCommand")); teams.isVisible() && cancel)
          QTest::mouseClick(cancel, Qt::LeftButton);
      },
      [&] { exhibition->click(); });
  ASSERT_TRUE(teamsShown);
  ASSERT_TRUE(setupShown) << "\"Play\" of the team-choice window opened no set-up window";
  ASSERT_EQ(offering.size(), 1u) << "windows on the way offering a human coach: " << offering.size();

  const std::string chapter = PageText("docs/manual/04-playing-a-game.md");
  const auto coaches = chapter.find("whether a human or the computer");
  ASSERT_NE(coaches, std::string::npos) << "the chapter does not say where the coaches are chosen";
  const auto begins = chapter.rfind(". ", coaches);
  const std::string sentence =
      chapter.substr(begins == std::string::npos ? 0 : begins + 2, chapter.find(". ", coaches) - begins);
  EXPECT_NE(sentence.find("\"" + offering.front() + "\""), std::string::npos)
      << "the coaches are chosen in \"" << offering.front() << "\"; the manual says:\n" << sentence;
}

// A coach who wins the toss of a league that allows the deferral is asked to receive, kick or
// defer; after a deferral the other coach is asked to receive or kick; at half time the coach
// with the second half's choice is asked again. The README's tour, which has a new user play a
// game between two human coaches, and the manual's chapter on calling plays name every button
// each of these windows offers.
TEST(ManualWordsOfTheToss, TheTourAndTheManualNameEveryChoiceTheTossAndTheHalfAsk) {
  ClearRegisteredWindows();
  test::SetScreen(1280, 800);
  RegisterGameOfficialsWindows();
  SetGameUi(std::make_shared<OfficialsUi>());
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  League.SlotTeam[1].LocationName = "Ashford";
  League.SlotTeam[2].LocationName = "Brennick";
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameSessionActive = "Y";
  Game.InstantGame = "N";
  LeagueRules.DeferOption = 1;
  Game.CoinTossWinner = 1;
  Game.CoinTossLoser = 2;

  std::vector<std::vector<std::string>> asked;
  const bool tossShown = test::ActWhenShown<COINTOSS>(
      [&](COINTOSS& toss) {
        asked.push_back(OfferedButtons(toss));
        QTest::mouseClick(ButtonNamed(toss, "DEFERCommand"), Qt::LeftButton);
        ASSERT_TRUE(toss.isVisible()) << "a deferral leaves the first half's choice to the other coach";
        asked.push_back(OfferedButtons(toss));
        QTest::mouseClick(ButtonNamed(toss, "RECEIVECommand"), Qt::LeftButton);
      },
      [] { ResolveCoinTossChoice(); });
  ASSERT_TRUE(tossShown);
  EXPECT_EQ(Game.SecondHalfChooser, 1);
  const bool halfShown = test::ActWhenShown<SECONDHALF>(
      [&](SECONDHALF& half) {
        asked.push_back(OfferedButtons(half));
        QTest::mouseClick(ButtonNamed(half, "RECEIVECommand"), Qt::LeftButton);
      },
      [] { CurrentGameUi().ShowSecondHalfChoice(); });
  ASSERT_TRUE(halfShown);
  SetGameUi(nullptr);
  ClearRegisteredWindows();

  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].size(), 3u) << "receive, kick or defer";
  EXPECT_EQ(asked[2].size(), 2u) << "receive or kick off";
  const std::string tour = PageText("README.md (A first tour)");
  const std::string manual = PageText("docs/manual/05-calling-plays.md");
  ASSERT_FALSE(tour.empty());
  ASSERT_FALSE(manual.empty());
  for (const auto& window : asked)
    for (const std::string& button : window) {
      const std::string quoted = "\"" + button + "\"";
      EXPECT_NE(tour.find(quoted), std::string::npos) << "the README's tour does not name " << quoted;
      EXPECT_NE(manual.find(quoted), std::string::npos) << "the manual's chapter on calling plays does not name " << quoted;
    }
}

}  // namespace
}  // namespace gv
