// The commands of the draft windows (the draft window's mode, exit, order, managers, prints and
// pool deletions, the draft order's rounds and print, the general managers' choices), the
// roster's coach export and print, Export Coaches, the team board's and the organize window's
// exits and the roster-change warning, each given as the user gives it (offscreen windows), on
// a disk that fills at each of the command's writes in turn (a small file system of the test's
// own over the league folder). The league's files hold the whole change or are as they were,
// the user is told once which file could not be written and why, never that the command was
// done, and the window shows what the files hold.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "archive/windows/CoachWindows.h"
#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBDRAFTGENERALMANAGERS.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "draft/windows/FBdraft.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "roster/RosterWindow.h"
#include "roster/windows/FbRosters2021.h"
#include "roster/windows/PlayerEditingWindows.h"
#include "roster/windows/ROSTERFORM.h"
#include "roster/windows/TeamEditingWindows.h"
#include "roster/OrganizeTeams.h"
#include "roster/PlayerGroupTools.h"
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

using LeagueFiles = std::map<std::string, std::string>;

constexpr int Teams = 4;
constexpr int PoolSize = 6;
constexpr const char* NoSpaceLeft = "(no space is left on the disk)";
constexpr const char* NotWritten = "could not be written";

void Click(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void Trigger(QWidget& w, const char* name) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(a, nullptr) << name;
  a->trigger();
}

void Type(QWidget& w, const char* box, const char* text) {
  auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(box));
  ASSERT_NE(edit, nullptr) << box;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

void WritePool() {
  RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G"};
  for (int k = 1; k <= PoolSize; ++k) {
    FreeAgentRecords a;
    a.Id.TeamNumber = AvailableAgentTeam;
    a.Id.FullName = "Rookie" + std::to_string(k) + ", Al";
    a.Id.ShortName = "Rookie" + std::to_string(k);
    a.Id.OffensePosition = codes[k - 1];
    a.Id.Age = static_cast<uint8_t>(21 + k % 5);
    a.Id.Salary = 600 + k;
    a.Real.SeasonYearOffset = 2010 - 1850;
    a.Real.Games = 16;
    a.Traits.Durability = 5;
    a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
    test::WriteAgentRecords(f, u, k, a);
  }
  // Rookie1 again, with fewer games: "Delete Partial" takes him out.
  FreeAgentRecords twin;
  f.ReadRecord(AgentRecordNumber(1, PlayerRecordKind::Identity), twin.Id);
  f.ReadRecord(AgentRecordNumber(1, PlayerRecordKind::RealStats), twin.Real);
  twin.Real.Games = 8;
  twin.Traits.Durability = 5;
  twin.Usage.SalaryMarker = AgentSalaryRenewedMarker;
  const int k = PoolSize + 1;
  test::WriteAgentRecords(f, u, k, twin);
  ASSERT_TRUE(f.Flush());
  ASSERT_TRUE(u.Flush());
}

// The league the commands meet: a round-by-round draft of two rounds with computer general
// managers, a pool, and a league never warned of roster changes.
void WriteLeague() {
  test::WriteFixtureLeague(Teams);
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.RosterWarningEdition = 0;
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_NO_FATAL_FAILURE(WritePool());
  LoadDraftLog();
  DraftFields::DraftMode() = RoundByRoundDraftMode;
  DraftFields::Rounds() = 2;
  DraftFields::PauseOption() = 1;
  for (int r = 1; r <= 2; ++r)
    for (int s = 1; s <= Teams; ++s) DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(s);
  for (int t = 1; t <= Teams; ++t) DraftFields::DraftGmTypes(t) = 1;
  ASSERT_TRUE(SaveDraftLog());
}

// Counts the low-level writes from its arming on.
int64_t g_writes = 0;
void CountAWrite() {
  ++g_writes;
  SetWriteFaultPoint(1, CountAWrite);
}

// What one press of the command did: the league's files right after it and what it told.
struct Pressed {
  bool pressed = false;
  int64_t writes = 0;
  LeagueFiles opened;  // the files as the windows the command is given in left them
  LeagueFiles left;
  std::string told;
  int messages = 0;
  std::string shown;  // what the window shows of the change after it
};

// The press itself, run by a command's walk at the moment the user gives it: the disk fills at
// write `fillAt` (0: room enough, the writes counted instead); with `syncFailsAt`, the disk
// reports no space left when the press's saves put their writes down for the syncFailsAt-th time.
class Press {
 public:
  Press(test::SmallDisk& disk, int64_t fillAt, Pressed& out, int64_t syncFailsAt = 0)
      : disk_(disk), fillAt_(fillAt), syncFailsAt_(syncFailsAt), out_(out) {}
  void operator()(const std::function<void()>& press) {
    const std::size_t first = test::Messages().log.size();
    out_.opened = test::LeagueFolderFiles();
    if (fillAt_ > 0) {
      test::FillAtWrite(disk_, fillAt_);
    } else {
      g_writes = 0;
      SetWriteFaultPoint(1, CountAWrite);
    }
    if (syncFailsAt_ > 0) SetSyncFaultPoint(syncFailsAt_, ENOSPC);
    press();
    SetSyncFaultPoint(0, 0);
    if (fillAt_ > 0) test::FillAtWrite(disk_, 0);
    SetWriteFaultPoint(0, nullptr);
    out_.writes = g_writes;
    out_.pressed = true;
    out_.left = test::LeagueFolderFiles();
    const auto& log = test::Messages().log;
    for (std::size_t i = first; i < log.size(); ++i) out_.told += log[i].text + "\n";
    out_.messages = static_cast<int>(log.size() - first);
  }
  // What the window shows of the change once the command is done.
  void Shown(const std::string& what) { out_.shown = what; }

 private:
  test::SmallDisk& disk_;
  int64_t fillAt_;
  int64_t syncFailsAt_;
  Pressed& out_;
};

struct DiskCommand {
  const char* what;
  // Opens the windows as the user does and gives the command through `press`.
  std::function<void(Press& press)> run;
  const char* asBefore;            // what a refused command says of the files (one of the texts between '|')
  const char* doneText = nullptr;  // what the command says when it is done
  int questions = 0;               // the questions the command asks on its way
  const char* scratch = nullptr;   // a report file beside the league's: written whole or told
  // What the window shows of the change when it was saved and when it was refused.
  const char* shownSaved = nullptr;
  const char* shownRefused = nullptr;
};

std::string Checked(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  return b != nullptr && b->isChecked() ? std::string(name) + " checked" : std::string(name) + " not checked";
}

// ---- The draft window ----

// Opens the draft window from the main window's draft menu and acts on it; the window is then
// left by its "Exit".
void InTheDraftWindow(const std::function<void(FBdraft&)>& act) {
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  const bool shown = test::ActWhenShown<FBdraft>(
      [&](FBdraft& w) {
        act(w);
        if (w.isVisible()) Click(w, "Command1");
      },
      [] { RunMenuCommand("DraftSubMenu(1)"); });
  ASSERT_TRUE(shown) << "the draft window was not shown";
}

// The pause the user picks is saved with the command's save.
void PickPause(FBdraft& w) { Click(w, "PauseOption(2)"); }

const DiskCommand DraftCommands[] = {
    {"the draft window's \"Manual Draft\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         press([&] { Click(w, "DraftOption(1)"); });
         press.Shown(Checked(w, "DraftOption(1)"));
       });
     },
     "The draft log is as it was.", nullptr, 0, nullptr, "DraftOption(1) checked", "DraftOption(1) not checked"},
    {"the draft window's \"Exit\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         PickPause(w);
         press([&] { Click(w, "Command1"); });
       });
     },
     "The draft log is as it was."},
    {"the draft window's \"Draft Order/Picks\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         PickPause(w);
         press([&] {
           EXPECT_TRUE(test::ActWhenShown<FBDRAFTORDER>([](FBDRAFTORDER&) {}, [&] { Click(w, "Command2"); }));
         });
         press.Shown(Checked(w, "PauseOption(2)"));
       });
     },
     "The draft log is as it was.", nullptr, 0, nullptr, "PauseOption(2) checked", "PauseOption(2) not checked"},
    {"the draft window's \"General Managers\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         PickPause(w);
         press([&] {
           EXPECT_TRUE(test::ActWhenShown<FBDRAFTGENERALMANAGERS>([](FBDRAFTGENERALMANAGERS&) {},
                                                                  [&] { Click(w, "Command3"); }));
         });
       });
     },
     "The draft log is as it was."},
    {"the draft window's \"View/Print\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         PickPause(w);
         press([&] { Click(w, "Command7"); });
       });
     },
     "The draft log is as it was.", nullptr, 0, ReportFileName},
    {"the draft window's \"View/Print All\"",
     [](Press& press) { InTheDraftWindow([&](FBdraft& w) { press([&] { Click(w, "Command8"); }); }); },
     "The report is not shown.", nullptr, 0, ReportFileName},
    {"the draft order window's \"View/Print Draft Grid\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         EXPECT_TRUE(test::ActWhenShown<FBDRAFTORDER>(
             [&](FBDRAFTORDER& order) { press([&] { Trigger(order, "PrintDraftGridMenu"); }); },
             [&] { Click(w, "Command2"); }));
       });
     },
     "The report is not shown.", nullptr, 0, ReportFileName},
    {"the draft window's \"Delete Partial\"",
     [](Press& press) { InTheDraftWindow([&](FBdraft& w) { press([&] { Click(w, "DeletePartialCommand"); }); }); },
     "The free agents are as they were.", "Deletion complete!", 1},
    {"the draft window's \"Delete ALL Free Agents\"",
     [](Press& press) { InTheDraftWindow([&](FBdraft& w) { press([&] { Trigger(w, "DeleteAllFreeAgentsMenu"); }); }); },
     "The free agents are as they were.", "There are no free agents!", 2},
    {"the draft order window's rounds",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         EXPECT_TRUE(test::ActWhenShown<FBDRAFTORDER>(
             [&](FBDRAFTORDER& order) {
               auto* rounds = order.findChild<QComboBox*>(QStringLiteral("RoundsList"));
               ASSERT_NE(rounds, nullptr);
               press([&] {
                 rounds->setCurrentIndex(4);
                 emit rounds->activated(4);
               });
               press.Shown(rounds->currentText().toStdString() + " rounds");
             },
             [&] { Click(w, "Command2"); }));
       });
     },
     "The draft log is as it was.", nullptr, 0, nullptr, "5 rounds", "2 rounds"},
    {"the general managers window's \"Human\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         EXPECT_TRUE(test::ActWhenShown<FBDRAFTGENERALMANAGERS>(
             [&](FBDRAFTGENERALMANAGERS& managers) {
               auto* teams = managers.findChild<QListWidget*>(QStringLiteral("TeamList"));
               ASSERT_NE(teams, nullptr);
               teams->setCurrentRow(0);
               press([&] { Click(managers, "GMOption(1)"); });
               press.Shown(Checked(managers, "GMOption(1)"));
             },
             [&] { Click(w, "Command3"); }));
       });
     },
     "The draft log and the teams are as they were.", nullptr, 0, nullptr, "GMOption(1) checked",
     "GMOption(1) not checked"},
    {"the general managers window's \"All Human General Managers\"",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         EXPECT_TRUE(test::ActWhenShown<FBDRAFTGENERALMANAGERS>(
             [&](FBDRAFTGENERALMANAGERS& managers) {
               press([&] { Trigger(managers, "AllHumanMenu"); });
               press.Shown(Checked(managers, "GMOption(1)"));
             },
             [&] { Click(w, "Command3"); }));
       });
     },
     "The draft log and the teams are as they were.", nullptr, 0, nullptr, "GMOption(1) checked",
     "GMOption(1) not checked"},
    {"the general managers window's first draft priority",
     [](Press& press) {
       InTheDraftWindow([&](FBdraft& w) {
         EXPECT_TRUE(test::ActWhenShown<FBDRAFTGENERALMANAGERS>(
             [&](FBDRAFTGENERALMANAGERS& managers) {
               auto* priority = managers.findChild<QScrollBar*>(QStringLiteral("PriorityScroll(0)"));
               ASSERT_NE(priority, nullptr);
               press([&] { priority->setValue(priority->value() == 9 ? 8 : 9); });
               press.Shown(std::to_string(priority->value()));
             },
             [&] { Click(w, "Command3"); }));
       });
     },
     "The draft log and the teams are as they were."},
};

// ---- The roster window and the team board ----

// What the roster window shows of team 2's players at `places` once a command on them is done,
// and what the team it holds in memory (the one its next save writes) holds of them: a command
// refused leaves both as the files are.
std::string RosterShows(QWidget& w, const std::vector<int>& places) {
  auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
  int listed = 0, held = 0;
  for (const int p : places) {
    for (int r = 0; grid != nullptr && r < grid->rowCount(); ++r)
      if (grid->item(r, 0) != nullptr && grid->item(r, 0)->text() == QString::number(p)) ++listed;
    if (League.SlotPlayerIds[League.CurrentTeamSlot][p].TeamNumber == 2) ++held;
  }
  return "listed " + std::to_string(listed) + ", held " + std::to_string(held);
}

void InTheRosterWindow(const std::function<void(ROSTERFORM&)>& act) {
  const bool shown = test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(2); });
  ASSERT_TRUE(shown) << "the roster window was not shown";
}

void InTheTeamBoard(const std::function<void(FbRosters2021&)>& act) {
  const bool shown = test::ActWhenShown<FbRosters2021>(act, [] { RunMenuCommand("TEAMS"); });
  ASSERT_TRUE(shown) << "the team board was not shown";
}

const DiskCommand TeamCommands[] = {
    {"the roster window's \"Export Coach\" to the league folder",
     [](Press& press) {
       InTheRosterWindow([&](ROSTERFORM& w) {
         press([&] {
           test::ActWhenShown<FBExportOneCoach>([](FBExportOneCoach& c) { Click(c, "LookInLeagueFolderFolderCommand"); },
                                                [&] { Trigger(w, "ExportCoachMENU"); });
         });
       });
     },
     "The coach was not exported.|The team has not been saved: its files are as they were.", "has been saved in the folder"},
    {"the team board's \"Exit\" after a league name and a division name were typed",
     [](Press& press) {
       InTheTeamBoard([&](FbRosters2021& b) {
         Type(b, "MainLeagueNameText", "Harbor League");
         Type(b, "DivLabel(1)", "Northern");
         press([&] { Click(b, "Command4"); });
       });
     },
     "have not been saved: the league is as it was."},
    {"the organize window's \"Exit\" after a league name and a division name were typed",
     [](Press& press) {
       ASSERT_TRUE(test::ActWhenShown<TEAMMENU>(
           [&](TEAMMENU& w) {
             Type(w, "LEAGUELABEL", "Harbor League");
             Type(w, "DivLabel(1)", "Northern");
             press([&] { Click(w, "EXITTEAMMENU"); });
           },
           [] { OpenOrganizeTeams(); }));
     },
     "have not been saved: the league is as it was."},
    {"the roster window's \"Trade Player\" to another team, answered Yes and Yes",
     [](Press& press) {
       // The league was warned of roster changes before: the trade's own save is what is walked.
       LeagueRules.RosterWarningEdition = EditionYear;
       ASSERT_TRUE(SaveLeagueRules());
       InTheRosterWindow([&](ROSTERFORM& w) {
         int player = 0;
         for (int p = 1; p <= RosterSize && player == 0; ++p)
           if (League.SlotPlayerIds[1][p].TeamNumber == 2) player = p;
         ASSERT_GT(player, 0);
         RosterWindow.SelectedPlayerSlot = player;
         // "Trade him to ...?" and "Reset his stats with his new team?"
         test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
         press([&] {
           const bool chosen = test::ActWhenShown<ONETEAM>(
               [](ONETEAM& o) {
                 auto* places = o.findChild<QListWidget*>(QStringLiteral("LOCList"));
                 ASSERT_NE(places, nullptr);
                 ASSERT_GE(places->count(), 1);
                 places->setCurrentRow(0);  // division 1's first place: team 1
                 Click(o, "TRADECommand");
                 if (o.isVisible()) Click(o, "Command2");
               },
               [&] { Trigger(w, "TradePlayerMENU"); });
           EXPECT_TRUE(chosen) << "the single-team window was not shown";
         });
         press.Shown(RosterShows(w, {player}));
       });
     },
     "both teams are as they were", nullptr, 2, nullptr, "listed 0, held 0", "listed 1, held 1"},
    {"the roster window's \"Release Player\" answered Yes",
     [](Press& press) {
       LeagueRules.RosterWarningEdition = EditionYear;
       ASSERT_TRUE(SaveLeagueRules());
       InTheRosterWindow([&](ROSTERFORM& w) {
         int player = 0;
         for (int p = 1; p <= RosterSize && player == 0; ++p)
           if (League.SlotPlayerIds[1][p].TeamNumber == 2) player = p;
         ASSERT_GT(player, 0);
         RosterWindow.SelectedPlayerSlot = player;
         test::Messages().answers = {MsgAnswer::Yes};
         press([&] { Trigger(w, "ReleasePlayerMENU"); });
         press.Shown(RosterShows(w, {player}));
       });
     },
     "the team and the free agents are as they were", nullptr, 1, nullptr, "listed 0, held 0", "listed 1, held 1"},
    {"the move window's \"Release\" of two players",
     [](Press& press) {
       InTheRosterWindow([&](ROSTERFORM& w) {
         std::vector<int> chosen;
         press([&] {
           const bool shown = test::ActWhenShown<FBMoveMultiplePlayers>(
               [&chosen](FBMoveMultiplePlayers& m) {
                 auto* list = m.findChild<QListWidget*>(QStringLiteral("PlayerList"));
                 ASSERT_NE(list, nullptr);
                 ASSERT_GE(list->count(), 2);
                 ASSERT_GE(MultiplePlayers.ListedPlayerSlots.size(), 2u);
                 chosen = {MultiplePlayers.ListedPlayerSlots[0], MultiplePlayers.ListedPlayerSlots[1]};
                 list->item(0)->setSelected(true);
                 list->item(1)->setSelected(true);
                 test::Messages().answers = {MsgAnswer::Yes};  // "Release 2 Players To The Free Agent Pool?"
                 Click(m, "ReleaseCommand");
                 if (m.isVisible()) Click(m, "ExitCommand");
               },
               [&] { Trigger(w, "MoveMultiplePlayersMenu0"); });
           EXPECT_TRUE(shown) << "the move window was not shown";
         });
         press.Shown(RosterShows(w, chosen));
       });
     },
     "The team and the free agents are as they were.", nullptr, 1, nullptr, "listed 0, held 0", "listed 2, held 2"},
    {"the roster window's \"View/Print Roster\"",
     [](Press& press) { InTheRosterWindow([&](ROSTERFORM& w) { press([&] { Trigger(w, "ViewPrintRosterMenu"); }); }); },
     "The report is not shown.", nullptr, 0, ReportFileName},
    {"the roster-change warning of the roster window's \"Create Player\", answered No",
     [](Press& press) {
       InTheRosterWindow([&](ROSTERFORM& w) {
         // A message before the question takes an answer too.
         test::Messages().answers = {MsgAnswer::No, MsgAnswer::No};
         press([&] { Trigger(w, "CreatePlayerMENU"); });
       });
     },
     "the rules are as they were", nullptr, 1},
};

LeagueFiles Without(LeagueFiles files, const char* scratch) {
  if (scratch != nullptr) files.erase(scratch);
  return files;
}

// The files two sets do not hold alike.
std::string Differing(const LeagueFiles& a, const LeagueFiles& b) {
  std::string out;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) out += name + " ";
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) out += name + " (gone) ";
  return out;
}

bool SaysOneOf(const std::string& told, const std::string& texts) {
  for (std::size_t from = 0;;) {
    const std::size_t bar = texts.find('|', from);
    if (told.find(texts.substr(from, bar - from)) != std::string::npos) return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class DraftAndTeamCommandsFullDisk : public ::testing::TestWithParam<const DiskCommand*> {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    // The program's own files (the data drive's marker) stay outside the league folder.
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    test::SetScreen(1280, 800);
    RegisterDraftWindows();
    RegisterCoachWindows();
    RegisterRosterWindow();
    RegisterFbRosters2021();
    RegisterTeamEditingWindows();
    RegisterPlayerEditingWindows();
    ASSERT_NO_FATAL_FAILURE(WriteLeague());
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetDiskSync(true);
  }

  // The league as the user opens it, then the command on a disk filling at `fillAt`.
  Pressed Run(const DiskCommand& c, test::SmallDisk& disk, int64_t fillAt, int64_t syncFailsAt = 0) {
    Session.GameSessionActive = "N";
    LoadLeague();
    EXPECT_TRUE(LoadLeagueRules());
    LoadDraftLog();
    AgentPool.AgentsLoaded = "N";
    test::Messages().log.clear();
    test::Messages().answers.clear();
    Pressed out;
    Press press(disk, fillAt, out, syncFailsAt);
    c.run(press);
    EXPECT_TRUE(out.pressed) << c.what << ": the command was not given";
    return out;
  }
};

TEST_P(DraftAndTeamCommandsFullDisk, FilledAtAnyWriteTheCommandSavesWholeOrLeavesTheLeagueAsItWasAndSaysWhichFileAndWhy) {
  const DiskCommand& c = *GetParam();
  const fs::path pristine = test::DriveC() / "league-before-the-command";
  test::SmallDisk disk;
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;

  // With room: the command changes the league and says nothing of a failure.
  const Pressed whole = Run(c, disk, 0);
  ASSERT_TRUE(whole.pressed);
  ASSERT_EQ(whole.told.find(NotWritten), std::string::npos) << c.what << ":\n" << whole.told;
  ASSERT_EQ(whole.messages, c.questions + (c.doneText != nullptr ? 1 : 0)) << c.what << ":\n" << whole.told;
  if (c.doneText != nullptr) ASSERT_NE(whole.told.find(c.doneText), std::string::npos) << c.what << ":\n" << whole.told;
  const LeagueFiles after = whole.left;
  if (c.shownSaved != nullptr) ASSERT_EQ(whole.shown, c.shownSaved) << c.what;
  ASSERT_NE(after, whole.opened) << c.what << ": the command changed nothing";
  ASSERT_EQ(after.count(JournalFileName), 0u);
  if (c.scratch != nullptr) ASSERT_EQ(after.count(c.scratch), 1u) << c.what << ": no report was written";
  const int64_t writes = whole.writes;
  ASSERT_GE(writes, 1) << c.what;

  int refused = 0;
  bool firstRefused = false;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = std::string(c.what) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    const Pressed p = Run(c, disk, n);
    ASSERT_TRUE(p.pressed) << when;
    EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
    // A report the command could not write is told, naming it and why.
    const bool reportMissing =
        c.scratch != nullptr && (!p.left.contains(c.scratch) || p.left.at(c.scratch) != after.at(c.scratch));
    const int failures = Count(p.told, NotWritten);
    const LeagueFiles left = Without(p.left, c.scratch);
    if (left == Without(after, c.scratch) && !reportMissing) {
      EXPECT_EQ(failures, 0) << when << ": done, and the user was told\n" << p.told;
      EXPECT_EQ(p.messages, whole.messages) << when << ":\n" << p.told;
      if (c.shownSaved != nullptr) EXPECT_EQ(p.shown, c.shownSaved) << when;
      continue;
    }
    if (c.shownRefused != nullptr) EXPECT_EQ(p.shown, c.shownRefused) << when << ": the window does not show what the league holds";
    ++refused;
    if (n == 1) firstRefused = true;
    EXPECT_EQ(failures, 1) << when << ": the failure was not told once:\n" << p.told;
    EXPECT_EQ(p.messages, c.questions + 1) << when << ": not one message beside the questions\n" << p.told;
    EXPECT_NE(p.told.find(NoSpaceLeft), std::string::npos) << when << ": not said which file and why:\n" << p.told;
    // The file the user would look for, not the save's journal that was keeping its change.
    EXPECT_EQ(p.told.find(std::string(JournalFileName) + " " + NoSpaceLeft), std::string::npos)
        << when << ": the journal is named, not the league's file:\n" << p.told;
    if (c.doneText != nullptr)
      EXPECT_EQ(p.told.find(c.doneText), std::string::npos) << when << ": not done, and told so\n" << p.told;
    if (reportMissing && left == Without(after, c.scratch)) {
      EXPECT_NE(p.told.find(c.scratch), std::string::npos) << when << ": the report not written, not named\n" << p.told;
    } else if (left == Without(p.opened, c.scratch)) {
      EXPECT_TRUE(SaysOneOf(p.told, c.asBefore)) << when << ":\n" << p.told;
    } else {
      // Only a rollback the full disk did not let finish leaves anything else: its journal, and
      // the league's next opening with room puts the files back.
      ASSERT_EQ(left.count(JournalFileName), 1u) << when << ": neither saved nor as before, and no journal: "
                                                 << Differing(left, Without(p.opened, c.scratch)) << "\n" << p.told;
      EXPECT_NE(p.told.find("next save that finds room"), std::string::npos) << when << ":\n" << p.told;
      ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
      LoadLeague();
      EXPECT_TRUE(Without(test::LeagueFolderFiles(), c.scratch) == Without(p.opened, c.scratch))
          << when << ": the league opened again is not as before";
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_TRUE(firstRefused) << c.what << ": a command whose disk is full from its first write should stop";
  EXPECT_GE(refused, 1) << c.what;
}

// A roster move of a team's players refused when its save meets a full disk late (the disk
// reports no space left as the save puts down writes it had taken, after the players were
// moved in memory): the files are as they were, and the roster window lists the players and
// the team it holds in memory (the one its next save writes) still has them, so that no later
// save loses them.
TEST_F(DraftAndTeamCommandsFullDisk, RefusedAsItsSaveIsPutDownARosterMoveLeavesTheWindowAndTheTeamInMemoryAsTheFilesAre) {
  const fs::path pristine = test::DriveC() / "league-before-the-command";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  for (const DiskCommand& c : TeamCommands) {
    if (c.shownRefused == nullptr) continue;
    int refused = 0;
    bool saved = false;
    // Each time the press's saves put their writes down, until the press saves whole.
    for (int64_t k = 1; k <= 12 && !saved; ++k) {
      const std::string when = std::string(c.what) + ", no space reported at put-down " + std::to_string(k);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
      const Pressed p = Run(c, disk, 0, k);
      ASSERT_TRUE(p.pressed) << when;
      if (Count(p.told, NotWritten) == 0) {
        saved = true;
        EXPECT_EQ(p.shown, c.shownSaved) << when;
        continue;
      }
      ++refused;
      EXPECT_EQ(p.shown, c.shownRefused) << when << ": the window and the team in memory are not as the files are";
      EXPECT_NE(p.told.find(NoSpaceLeft), std::string::npos) << when << ":\n" << p.told;
      ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
      LoadLeague();
      EXPECT_TRUE(test::LeagueFolderFiles() == p.opened) << when << ": the league opened again is not as before: "
                                                         << Differing(test::LeagueFolderFiles(), p.opened);
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_TRUE(saved) << c.what;
    EXPECT_GE(refused, 1) << c.what;
  }
}

// The draft window only shows the pool when it opens: on a disk full from the first write it
// opens all the same, says nothing, and every file of the league keeps its bytes; the pool's
// load repairs (its marks, a salary renewed) are what the window shows and what a drafted
// player takes along, never written by the opening.
using DraftWindowOpening = DraftAndTeamCommandsFullDisk;

TEST_F(DraftWindowOpening, OnADiskFullFromTheFirstWriteTheWindowOpensSilentlyAndNoFileChanges) {
  // A rookie whose salary the load renews: the window shows the renewed salary.
  {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    PlayerIdentity id;
    f.ReadRecord(AgentRecordNumber(2, PlayerRecordKind::Identity), id);
    id.Salary = 100;
    ASSERT_TRUE(f.WriteRecord(AgentRecordNumber(2, PlayerRecordKind::Identity), id));
    ASSERT_TRUE(f.Flush());
  }
  const fs::path pristine = test::DriveC() / "league-before-the-draft-window";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  Session.GameSessionActive = "N";
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  LoadDraftLog();
  AgentPool.AgentsLoaded = "N";
  const LeagueFiles before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  test::FillAtWrite(disk, 1);
  bool opened = false;
  int32_t salaryShown = 0;
  InTheDraftWindow([&](FBdraft&) {
    opened = true;
    salaryShown = AgentPool.AgentIdentities[2].Salary;
  });
  test::FillAtWrite(disk, 0);
  EXPECT_TRUE(opened);
  std::string told;
  for (const auto& m : test::Messages().log) told += m.title + ": " + m.text + "\n";
  EXPECT_EQ(told, "") << "the window's opening told the user";
  EXPECT_GE(salaryShown, 500) << "the pool shown is not the pool as its load repairs it";
  const LeagueFiles after = test::LeagueFolderFiles();
  EXPECT_TRUE(after == before) << "the draft window's opening changed: " << Differing(after, before);
}

// "Export Coaches" with two teams marked, to the league folder on a disk that fills at each of
// its writes: the coach files written are whole and no part of another is left, and a run that
// could not write one stops there with one message naming the file, why and how many were written.
using CoachesExportFullDisk = DraftAndTeamCommandsFullDisk;

TEST_F(CoachesExportFullDisk, TheRunStopsAtTheFirstCoachFileNotWrittenAndSaysWhichWhyAndHowManyWere) {
  const fs::path pristine = test::DriveC() / "league-before-the-export";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const DiskCommand exportTwo{
      "Export Coaches",
      [](Press& press) {
        const bool shown = test::ActWhenShown<EXPORTCOACHESFORM>(
            [&](EXPORTCOACHESFORM& w) {
              auto* list = w.findChild<QListWidget*>(QStringLiteral("List1"));
              ASSERT_NE(list, nullptr);
              ASSERT_GE(list->count(), 2);
              for (int row : {0, 1}) emit list->itemDoubleClicked(list->item(row));
              press([&] {
                test::ActWhenShown<FBExportOneCoach>(
                    [](FBExportOneCoach& c) { Click(c, "LookInLeagueFolderFolderCommand"); },
                    [&] { Click(w, "Command1"); });
              });
            },
            [] { RunMenuCommand("ExportSubMenu(2)"); });
        ASSERT_TRUE(shown);
      },
      ""};
  const auto coachFiles = [](const LeagueFiles& files) {
    LeagueFiles coaches;
    for (const auto& [name, bytes] : files)
      if (name.find(".coa") != std::string::npos || name.find(TemporaryFileSuffix) != std::string::npos)
        coaches[name] = bytes;
    return coaches;
  };
  const Pressed whole = Run(exportTwo, disk, 0);
  ASSERT_NE(whole.told.find("Finished Exporting Coaches!"), std::string::npos) << whole.told;
  const LeagueFiles written = coachFiles(whole.left);
  ASSERT_EQ(written.size(), 2u);
  const std::vector<int64_t> points = test::FillPoints(whole.writes);
  int stopped = 0;
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(whole.writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    const Pressed p = Run(exportTwo, disk, n);
    const LeagueFiles left = coachFiles(p.left);
    for (const auto& [name, bytes] : left)
      EXPECT_TRUE(written.contains(name) && written.at(name) == bytes) << when << ": " << name << " is not a whole coach file";
    EXPECT_EQ(p.messages, 1) << when << ":\n" << p.told;
    if (left.size() == written.size()) {
      EXPECT_NE(p.told.find("Finished Exporting Coaches!"), std::string::npos) << when << ":\n" << p.told;
      continue;
    }
    ++stopped;
    EXPECT_EQ(p.told.rfind("Exporting Coaches Stopped! The coach file ", 0), 0u) << when << ":\n" << p.told;
    EXPECT_NE(p.told.find(NoSpaceLeft), std::string::npos) << when << ":\n" << p.told;
    EXPECT_NE(p.told.find(std::to_string(left.size()) + " of 2 coach files were written"), std::string::npos)
        << when << ":\n" << p.told;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(stopped, static_cast<int>(points.size()) / 2);
}

std::vector<const DiskCommand*> All(const DiskCommand* first, std::size_t n) {
  std::vector<const DiskCommand*> all;
  for (std::size_t i = 0; i < n; ++i) all.push_back(first + i);
  return all;
}

// The command's words, as a test name.
std::string CaseName(const ::testing::TestParamInfo<const DiskCommand*>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param->what; *c != '\0'; ++c) {
    if (*c == '\'') continue;
    if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Draft, DraftAndTeamCommandsFullDisk,
                         ::testing::ValuesIn(All(DraftCommands, std::size(DraftCommands))), CaseName);
INSTANTIATE_TEST_SUITE_P(Team, DraftAndTeamCommandsFullDisk,
                         ::testing::ValuesIn(All(TeamCommands, std::size(TeamCommands))), CaseName);

}  // namespace
}  // namespace gv
