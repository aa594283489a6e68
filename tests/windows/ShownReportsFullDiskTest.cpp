// The report commands that write the league folder's report file and then show or print it,
// each pressed as the user presses it (offscreen windows) with the league folder's disk full
// (a small file system of the test's own over it): the user is told once which file could not
// be written and why, and no report is shown, so no older report stands in for the one asked
// for. With room, the same press shows its report and tells no failure.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "history/EncyclopediaAdd.h"
#include "history/EncyclopediaFiles.h"
#include "history/windows/EncyclopediaWindows.h"
#include "platform/Texts.h"
#include "players/CareerRecords.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "reports/LeagueWebsite.h"
#include "reports/ReportDispatch.h"
#include "reports/windows/LeagueReportWindows.h"
#include "reports/windows/LeaderWindows.h"
#include "reports/windows/TEAMCOMPAREFORM.h"
#include "stats/GameDone.h"
#include "stats/GameFilm.h"
#include "stats/windows/GAMEDONEFORM.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* NoSpaceLeft = "(no space is left on the disk)";
constexpr const char* OlderReport = "an older report\r\n";

template <class W>
W* Child(QWidget& w, const char* name) {
  W* c = w.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

void Click(QWidget& w, const char* name) {
  auto* b = Child<QPushButton>(w, name);
  if (b != nullptr) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The game just over, as the game-over window meets it.
void GameJustOver() {
  Session.GameType = "L";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.TeamScore[1] = 27;
  Game.TeamScore[2] = 20;
}

// The game-over window, as the end of a game shows it, and one of its buttons pressed.
void InTheGameOverWindow(const char* button) {
  GameJustOver();
  GAMEDONEFORM form;
  form.Activate();
  form.show();
  Click(form, button);
  form.hide();
}

// The end of a game with the box score set to show at once: the quick box, then the box.
void GameOverWithTheBoxAtOnce() {
  GameJustOver();
  ProgramSettings.AutoDisplayBoxAfterGame = 1;
  Game.QuickAutoGame = "N";
  GameDone.WindowVisible = false;
  ShowGameOverDisplay();
}

// The encyclopedia window from the main window, one of its tabs chosen and its "View/Print"
// pressed.
void EncyclopediaViewPrint(int tab) {
  test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [tab](FBENCYCLOPEDIA& w) {
    Child<QTabBar>(w, "EncTab")->setCurrentIndex(tab);
    QApplication::processEvents();
    Click(w, "SEARCHVIEWCommand");
    Click(w, "ViewPrintCommand");
  });
}

// One running back's season in the encyclopedia, for its tabs to list.
void WriteEncyclopediaRunner() {
  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  EncyclopediaGroup g;
  g.Id.FullName = PadField("Ten,Carries", 20);
  g.Id.ShortName = PadField("Ten,Carr", 10);
  g.Id.TeamNumber = 1;
  g.Id.Age = 25;
  g.Id.OffensePosition = "RB   ";
  g.Ratings.TeamAbbreviation = "BOS";
  g.Real.SeasonYearOffset = 130;
  for (PlayerSeasonStats* st : {&g.Real, &g.Replay}) {
    st->Games = 12;
    st->RushAttempts = 10;
    st->RushYards = 45;
    st->RushLong = 20;
  }
  AppendEncyclopediaGroup(file, g);
  ASSERT_TRUE(file.Flush());
}

struct ShownReportCommand {
  const char* what;
  std::function<void()> press;
  // What the press says when the disk has room (nullptr: nothing).
  const char* doneText = nullptr;
};

const ShownReportCommand Commands[] = {
    {"the week reports window's week, double-clicked",
     [] {
       test::OpenAndAct<FBWEEKREPORTS>("FBWEEKREPORTS", [](FBWEEKREPORTS& w) {
         auto* weeks = Child<QListWidget>(w, "List1");
         ASSERT_EQ(weeks->count(), 1);
         const QRect rect = weeks->visualItemRect(weeks->item(0));
         QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {}, rect.center());
         QTest::mouseDClick(weeks->viewport(), Qt::LeftButton, {}, rect.center());
       });
     }},
    {"the quick league report's \"View Report\"",
     [] {
       test::OpenAndAct<FbQuickLeagueReport>("FbQuickLeagueReport",
                                             [](FbQuickLeagueReport& w) { Click(w, "ViewReportCommand"); });
     }},
    {"the website window's \"Create\"",
     [] {
       test::Messages().answers.push_back(MsgAnswer::No);  // the offer to open the home page
       test::OpenAndAct<FBCREATEWEBSITE>("FBCREATEWEBSITE", [](FBCREATEWEBSITE& w) { Click(w, "Command1"); });
     },
     "Website finished!"},
    {"the symbol key's \"File\" > \"Print\"",
     [] {
       test::OpenAndAct<FbAboutKEY>("FbAboutKEY", [](FbAboutKEY& key) {
         key.findChild<QAction*>(QStringLiteral("PrintMenu"))->trigger();
       });
     }},
    {"the awards window's \"Continue\"",
     [] {
       QTimer::singleShot(0, [] {
         FbValidAwards* w = test::Shown<FbValidAwards>();
         ASSERT_NE(w, nullptr);
         Child<QCheckBox>(*w, "DivisionCheck(1)")->setChecked(true);
         Click(*w, "ContinueCommand");
       });
       RunMenuCommand("AWARDS");
     }},
    {"the team compare window's \"View/Print Report\"",
     [] {
       test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& w) { Click(w, "VIEWCOMMAND"); });
     }},
    {"the main window's \"Power Rankings\"", [] { RunMenuCommand("POWERRANKINGS"); }},
    {"the main window's \"Standings\"", [] { RunMenuCommand("STANDINGS"); }},
    {"the main window's league \"Top 5\" records", [] { RunMenuCommand("LeagueTop5"); }},
    {"the game-over window's \"Box Score\"", [] { InTheGameOverWindow("Command2"); }},
    {"the game-over window's \"Play-By-Play\"", [] { InTheGameOverWindow("Command3"); }},
    {"the game-over window's \"Both\"", [] { InTheGameOverWindow("Command4"); }},
    {"the end of a game with the box score shown at once", GameOverWithTheBoxAtOnce},
    {"the encyclopedia's players tab \"View/Print\"", [] { EncyclopediaViewPrint(0); }},
    {"the encyclopedia's record book tab \"View/Print\"", [] { EncyclopediaViewPrint(2); }},
    {"the encyclopedia's career leaders tab \"View/Print\"", [] { EncyclopediaViewPrint(4); }},
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What one press left: the messages, one a line, how many, and whether a report was shown.
struct Pressed {
  std::string told;
  int messages = 0;
  bool reportShown = false;
};

class ShownReportsFullDisk : public ::testing::TestWithParam<const ShownReportCommand*> {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague();
    ResetProgramState();
    // The program's own files stay outside the league folder.
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    // A new program's settings (its encyclopedia chosen), reports shown in the report window.
    InitializeProgramSettings();
    ProgramSettings.ReportStyle = TraditionalReportStyle;
    ProgramSettings.BoxReportStyle = TraditionalReportStyle;
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    test::SetScreen(1920, 1080);
    RegisterLeagueReportWindows();
    RegisterLeaderWindows();
    RegisterTeamCompareWindow();
    RegisterEncyclopediaWindows();
    SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
    ASSERT_NO_FATAL_FAILURE(WriteEncyclopediaRunner());
    // One game played in week 2, for the week and quick league reports.
    RecordFile file(std::string(test::FixtureLeagueFolder) + "SCORES", ScoreRecord::RecordLength);
    ScoreRecord r;
    r.TeamNumber = 1;
    r.OpponentNumber = 2;
    r.Week = 2;
    r.BoxNumber = 1;
    file.WriteFreshRecord(1, r);
    std::swap(r.TeamNumber, r.OpponentNumber);
    file.WriteFreshRecord(2, r);
    ASSERT_TRUE(file.Flush());
    // A report shown before: it must never stand in for the one asked for.
    ASSERT_TRUE(WriteFileBytes(LeagueFilePath(ReportFileName), OlderReport));
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetDiskSync(true);
  }

  static Pressed Press(const ShownReportCommand& c) {
    test::Messages().log.clear();
    test::Messages().answers.clear();
    ClearOpenedWindowRequests();
    c.press();
    Pressed out;
    for (const auto& m : test::Messages().log) out.told += m.text + "\n";
    out.messages = static_cast<int>(test::Messages().log.size());
    for (const std::string& name : OpenedWindowRequests())
      if (name == ReportWindowName) out.reportShown = true;
    return out;
  }
};

TEST_P(ShownReportsFullDisk, AFullDiskIsToldOnceNamingTheReportFileAndWhyAndNoReportIsShown) {
  const ShownReportCommand& c = *GetParam();
  const fs::path pristine = test::DriveC() / "league-before-the-report";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const fs::path reportFile = disk.mountPoint / ReportFileName;

  // With room: the report is written and shown (or the website built), and no failure told.
  const Pressed whole = Press(c);
  ASSERT_EQ(whole.told.find("could not be written"), std::string::npos) << c.what << ":\n" << whole.told;
  ASSERT_NE(test::ReadWholeHostFile(reportFile), OlderReport) << c.what << ": no report was written";
  if (c.doneText != nullptr) {
    ASSERT_NE(whole.told.find(c.doneText), std::string::npos) << c.what << ":\n" << whole.told;
  } else {
    ASSERT_TRUE(whole.reportShown) << c.what << ": the report was not shown";
    ASSERT_EQ(whole.messages, 0) << c.what << ":\n" << whole.told;
  }

  // Full from the first write.
  ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
  test::FillAtWrite(disk, 1);
  const Pressed full = Press(c);
  test::FillAtWrite(disk, 0);
  EXPECT_EQ(full.messages, 1) << c.what << ": not one message\n" << full.told;
  EXPECT_EQ(Count(full.told, LeagueFilePath(ReportFileName)), 1) << c.what << ": the report file not named once\n"
                                                                 << full.told;
  EXPECT_NE(full.told.find(NoSpaceLeft), std::string::npos) << c.what << ": not said why\n" << full.told;
  if (c.doneText != nullptr) EXPECT_EQ(full.told.find(c.doneText), std::string::npos) << c.what << ":\n" << full.told;
  if (c.doneText == nullptr)
    EXPECT_NE(full.told.find("The report is not shown."), std::string::npos)
        << c.what << ":\n" << full.told;
  EXPECT_FALSE(full.reportShown) << c.what << ": a report the file does not hold was shown\n" << full.told;
  EXPECT_EQ(test::ReadWholeHostFile(reportFile), OlderReport) << c.what << ": the report file was changed";
}

std::vector<const ShownReportCommand*> All() {
  std::vector<const ShownReportCommand*> all;
  for (const ShownReportCommand& c : Commands) all.push_back(&c);
  return all;
}

std::string CaseName(const ::testing::TestParamInfo<const ShownReportCommand*>& info) {
  std::string name;
  bool upper = true;
  for (const char* ch = info.param->what; *ch != '\0'; ++ch) {
    if (*ch == '\'') continue;
    if (std::isalnum(static_cast<unsigned char>(*ch)) == 0) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*ch))) : *ch;
    upper = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Reports, ShownReportsFullDisk, ::testing::ValuesIn(All()), CaseName);

}  // namespace
}  // namespace gv
