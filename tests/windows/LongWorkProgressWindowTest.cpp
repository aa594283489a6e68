// Long work shows its progress while it runs: a run of scheduled games draws the window between
// its games (and its closing message stands over the run's last week), and a data tool's
// progress captions reach the screen while the tool works, not after it returned. What the user
// would see is read off the widgets each time the work lets the window's events run.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/windows/FBTamselsToolForm.h"
#include "display/sideviews/NowPlayingBox.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/ScheduleWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// The program's waits, each noting what the user sees at that moment (`look`), then letting the
// events run as the program's own service does.
class WatchedWaits final : public EventService {
 public:
  explicit WatchedWaits(std::function<void()> look) : look_(std::move(look)) {}
  void Pause(int) override { RunPendingEvents(); }
  void RunPendingEvents() override {
    look_();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

 private:
  std::function<void()> look_;
};

// The headless messages, with what the user sees noted as each one comes up.
class WatchedMessages final : public MessageService {
 public:
  WatchedMessages(std::shared_ptr<MessageService> inner, std::function<void(const std::string&)> look)
      : inner_(std::move(inner)), look_(std::move(look)) {}
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
    look_(text);
    return inner_->Show(text, title, buttons, icon);
  }
  std::string Ask(const std::string& prompt, const std::string& title, const std::string& initial) override {
    return inner_->Ask(prompt, title, initial);
  }

 private:
  std::shared_ptr<MessageService> inner_;
  std::function<void(const std::string&)> look_;
};

// Appends `text` unless it repeats the last one noted.
void Note(std::vector<std::string>& seen, const std::string& text) {
  if (seen.empty() || seen.back() != text) seen.push_back(text);
}

class ScheduledRunProgress : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    RegisterScheduleWindows();
    RegisterAutoplaySked();
    Schedule.ScheduleGameCount = 0;
    AddGame(1, 1, 2);
    AddGame(1, 3, 4);
    AddGame(2, 2, 3);
    AddGame(3, 4, 1);
    ASSERT_TRUE(SaveSchedule());
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LeagueRules.PauseTeams.Fill(0);
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static void AddGame(int week, int visitor, int home) {
    ScheduleGame& g = Schedule.ScheduleGames[++Schedule.ScheduleGameCount];
    g = ScheduleGame{};
    g.Status = "U";
    g.Week = static_cast<uint8_t>(week);
    g.VisitorTeam = static_cast<uint8_t>(visitor);
    g.HomeTeam = static_cast<uint8_t>(home);
    g.VisitorCoach = g.HomeCoach = "C";
    g.Weekday = 1;
  }
};

// "Play All Games" over three weeks: between the games the window shows each week as the run
// reaches it, and "All requested games have been played." comes up over the last week.
TEST_F(ScheduledRunProgress, PlayAllGamesShowsEachWeekAsItIsPlayed) {
  std::vector<std::string> weeksSeen;
  std::string weekAtTheEnd;
  QLabel* week = nullptr;
  auto shownWeek = [&week] { return week != nullptr ? week->text().toStdString() : std::string("<no window>"); };
  Services().events = std::make_shared<WatchedWaits>([&] { Note(weeksSeen, shownWeek()); });
  Services().messages = std::make_shared<WatchedMessages>(Services().messages, [&](const std::string& text) {
    if (text == "All requested games have been played.") weekAtTheEnd = shownWeek();
  });
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    week = window->findChild<QLabel*>(QStringLiteral("WeekLabel"));
    ASSERT_NE(week, nullptr);
    weeksSeen.clear();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PlayAllCommand")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 120000);
    week = nullptr;
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  ASSERT_TRUE(seen);
  for (long i = 1; i <= 4; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].Status, "P") << i;
  EXPECT_EQ(weekAtTheEnd, "Week: 3");
  std::vector<std::string> weeks;
  for (const std::string& w : weeksSeen)
    if (w.rfind("Week: ", 0) == 0) weeks.push_back(w);
  EXPECT_EQ(weeks, (std::vector<std::string>{"Week: 1", "Week: 2", "Week: 3"}));
}

// ---- The data tools ----

const char* const CsvCategories[] = {"GAMES PLAYED", "SACKS",        "INTERCEPTIONS LONG", "KICKING LONG",
                                     "KR LONG",      "PASSING LONG", "PR LONG",            "PUNTING LONG",
                                     "RECEIVING LONG", "RUSHING LONG"};

// "CSV Stat Imports" reads its ten category files one after the other: the button shows each
// category's name while its file is read, then its own caption again once the teams are written.
TEST(DataToolProgress, TheCsvImportShowsEachCategoryOnItsButtonWhileItReadsIt) {
  test::WriteFixtureLeague();
  RegisterDataToolsWindow();
  const std::string folder = ProviderFolder(CsvStatisticsFolderName);
  for (const char* f : {"C:\\tolvenmark-data", "C:\\tolvenmark-data\\football", "C:\\tolvenmark-data\\football\\sources"})
    MakeFolder(f);
  MakeFolder(folder);
  for (const char* category : CsvCategories)
    WriteFileBytes(folder + "FB1975 " + category + ".csv", test::CrLf({"First,Last,Team,Figure", "Nobody,Here,XXX,1"}));
  // The season the tool imports for is the one in the first slot.
  test::LoadTeamInto(1, 1);
  League.SlotTeam[1].SeasonYear = 1975;
  test::Messages().answers.push_back(MsgAnswer::Yes);
  std::vector<std::string> captions;
  QPushButton* button = nullptr;
  Services().events = std::make_shared<WatchedWaits>([&] {
    if (button != nullptr && button->isVisible()) Note(captions, button->text().toStdString());
  });
  const bool acted = test::OpenAndAct<FBTamselsToolForm>(DataToolsWindowName, [&](FBTamselsToolForm& w) {
    button = w.ButtonNamed("CsvStatImportsCommand");
    ASSERT_NE(button, nullptr);
    auto* tabs = w.findChild<QTabWidget*>("SSTab2");
    for (int i = 0; tabs != nullptr && i < tabs->count(); ++i)
      if (tabs->tabText(i) == "CSV Imports") tabs->setCurrentIndex(i);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "CSV Stat Imports");
    button = nullptr;
  });
  ASSERT_TRUE(acted);
  std::vector<std::string> expected(std::begin(CsvCategories), std::end(CsvCategories));
  expected.push_back("CSV Stat Imports");
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
}

}  // namespace
}  // namespace gv
