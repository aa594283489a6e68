// What a killed or foreign save leaves for the next start: a save journal the program refuses
// is named once and stays until the user decides (set aside under a new name, or the league
// left unopened), never written over by the next save; a copied folder of a killed save is
// warned about; a league install killed part-way leaves no half-built folder after the start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/ProgramState.h"
#include "leaguetools/SeasonInstall.h"
#include "mainwindow/ProgramStart.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int LeftoversChildFinished = 3;

void MakeLeftoversRecentList(const std::string& folder) {
  test::WriteHostFile("tolvenmark-data/football/football-Recent", "\"" + folder + "\"\r\n");
}

// Every file of a host folder with its bytes.
std::map<std::string, std::string> HostFolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The program started afresh, as the user starts it, answering the questions it asks.
void StartAnswering(std::initializer_list<MsgAnswer> answers) {
  const std::string program = Folders.ProgramFolder;
  ResetProgramState();
  test::Messages().log.clear();
  test::Messages().answers.assign(answers.begin(), answers.end());
  StartProgram(test::DriveC() / "none");
  test::Messages().answers.clear();
}

// The messages shown that name `text`.
int MessagesNaming(const std::string& text) {
  int n = 0;
  for (const auto& m : test::Messages().log)
    if (m.text.find(text) != std::string::npos) ++n;
  return n;
}

std::string AllMessages() {
  std::string all;
  for (const auto& m : test::Messages().log) all += m.text + "\n";
  return all;
}

// ---- A journal the program refuses ----

struct RefusedJournalCase {
  const char* name;
  // The journal's bytes, made for the league folder `league` (a program path).
  std::function<std::string(const std::string& league)> bytes;
};

class RefusedJournalAtStart : public ::testing::TestWithParam<RefusedJournalCase> {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    league_ = test::FixtureLeagueFolder;
    MakeLeftoversRecentList(league_);
    host_ = *MapPath(league_);
    journal_ = GetParam().bytes(league_);
    ASSERT_FALSE(journal_.empty());
    std::ofstream(host_ / JournalFileName, std::ios::binary) << journal_;
  }
  std::string league_;
  fs::path host_;
  std::string journal_;
};

TEST_P(RefusedJournalAtStart, IsNamedOnceAndStaysUntilTheUserSetsItAside) {
  const auto before = HostFolderFiles(host_);
  // The journal named as itself (its name set aside ends otherwise).
  const std::string name = league_ + JournalFileName + " ";

  // No: the journal stays where it is, untouched, and nothing of the league is read or written.
  StartAnswering({MsgAnswer::No});
  EXPECT_EQ(MessagesNaming(name), 1) << AllMessages();
  EXPECT_EQ(MessagesNaming("half-saved"), 1) << AllMessages();
  EXPECT_EQ(HostFolderFiles(host_), before) << "the league folder changed while its journal was refused";
  // Started again, the user is asked again: the journal was kept.
  StartAnswering({MsgAnswer::No});
  EXPECT_EQ(MessagesNaming(name), 1) << AllMessages();
  EXPECT_EQ(HostFolderFiles(host_), before);

  // Yes: the journal goes aside under a name of its own with its bytes, and the league opens and
  // saves (its division file) as usual, leaving the journal set aside alone.
  StartAnswering({MsgAnswer::Yes});
  EXPECT_EQ(MessagesNaming(name), 1) << AllMessages();
  EXPECT_EQ(MessagesNaming("set aside as"), 1) << AllMessages();
  EXPECT_FALSE(fs::exists(host_ / JournalFileName));
  const fs::path aside = host_ / (std::string(JournalFileName) + ".set-aside-1");
  ASSERT_TRUE(fs::exists(aside)) << AllMessages();
  std::ifstream in(aside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), journal_);
  EXPECT_EQ(Folders.LeagueFolder, league_);
  EnsureDivisionFile();
  EXPECT_TRUE(fs::exists(aside));

  // The next start says nothing more about it.
  StartAnswering({});
  EXPECT_EQ(MessagesNaming("journal"), 0) << AllMessages();
  EXPECT_TRUE(fs::exists(aside));
}

// A second refused journal in a folder that already keeps one set aside: it goes aside under
// the next name, and the first keeps its name and its bytes.
TEST_P(RefusedJournalAtStart, ASecondJournalGoesAsideBesideTheFirstWithoutReplacingIt) {
  StartAnswering({MsgAnswer::Yes});
  const fs::path first = host_ / (std::string(JournalFileName) + ".set-aside-1");
  const fs::path second = host_ / (std::string(JournalFileName) + ".set-aside-2");
  ASSERT_TRUE(fs::exists(first)) << AllMessages();
  const std::string another = journal_ + std::string(24, '\x33');
  std::ofstream(host_ / JournalFileName, std::ios::binary) << another;
  StartAnswering({MsgAnswer::Yes});
  EXPECT_EQ(MessagesNaming("set aside as " + league_ + JournalFileName + ".set-aside-2."), 1) << AllMessages();
  EXPECT_FALSE(fs::exists(host_ / JournalFileName));
  const auto files = HostFolderFiles(host_);
  EXPECT_EQ(files.at(first.filename().string()), journal_);
  ASSERT_TRUE(files.count(second.filename().string())) << AllMessages();
  EXPECT_EQ(files.at(second.filename().string()), another);
  EXPECT_EQ(Folders.LeagueFolder, league_);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, RefusedJournalAtStart,
    ::testing::Values(
        RefusedJournalCase{"Forged",
                           [](const std::string&) {
                             std::string forged = "GVJOURN2";
                             forged += std::string(40, '\x5A');
                             forged += "R\x04\0\0\0SKED";
                             return forged;
                           }},
        RefusedJournalCase{"MadeForAnotherFolder",
                           [](const std::string&) {
                             const std::string other = "C:\\tolvenmark-data\\football\\Seasons\\Other\\";
                             MakeFolder(other);
                             return BuildJournalBytes(other, {{'R', "SKED", 0, "other bytes"}});
                           }},
        RefusedJournalCase{"NamingAFileOutsideTheFolder",
                           [](const std::string& league) {
                             return BuildJournalBytes(league, {{'R', "../outside", 0, "x"}});
                           }}),
    [](const ::testing::TestParamInfo<RefusedJournalCase>& info) { return std::string(info.param.name); });

// ---- A copied folder of a killed save ----

[[noreturn]] void EndLeftoversChildNow() { ::_exit(0); }

int64_t g_leftoverWrites = 0;
void CountLeftoverWrite() {
  ++g_leftoverWrites;
  SetWriteFaultPoint(1, CountLeftoverWrite);
}

// Runs `work` in a child killed at low-level write `killAt` (none at 0); the writes it made
// when it ran whole are written to `counted`.
bool RunLeftoversChild(const std::function<void()>& work, int64_t killAt, const fs::path& counted = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndLeftoversChildNow);
    if (!counted.empty()) {
      g_leftoverWrites = 0;
      SetWriteFaultPoint(1, CountLeftoverWrite);
    }
    work();
    SetWriteFaultPoint(0, nullptr);
    if (!counted.empty()) std::ofstream(counted) << g_leftoverWrites;
    ::_exit(LeftoversChildFinished);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == LeftoversChildFinished;
}

TEST(CopiedFolderOfAKilledSave, IsWarnedAboutAndItsHalfSavedFilesAreNotTakenSilently) {
  test::WriteFixtureLeague();
  const std::string league = test::FixtureLeagueFolder;
  const fs::path host = *MapPath(league);
  // A save of the league's division file, killed at its last write: the file holds two names
  // on one line, so the save completes it and writes it one name a line.
  ASSERT_TRUE(WriteFileBytes(league + DivisionFileName, "\"East\",\"West\"\r\n"));
  const auto save = [] { EnsureDivisionFile(); };
  const fs::path counted = test::DriveC() / "writes";
  const auto pristine = HostFolderFiles(host);
  const fs::path keep = test::DriveC() / "kept-league";
  test::CopyTree(host, keep);
  ASSERT_TRUE(RunLeftoversChild(save, 0, counted));
  int64_t writes = 0;
  std::ifstream(counted) >> writes;
  ASSERT_GE(writes, 2);
  fs::remove_all(host);
  test::CopyTree(keep, host);
  ASSERT_FALSE(RunLeftoversChild(save, writes));
  ASSERT_TRUE(fs::exists(host / JournalFileName)) << "the killed save should leave its journal";

  // The folder copied as the kill left it, and the copy opened.
  const std::string copy = "C:\\tolvenmark-data\\football\\Seasons\\Copy\\";
  const fs::path copyHost = *MapPath(copy);
  test::CopyTree(host, copyHost);
  const auto copied = HostFolderFiles(copyHost);
  ASSERT_NE(copied, pristine) << "the killed save should leave a half-saved file";
  MakeLeftoversRecentList(copy);
  StartAnswering({MsgAnswer::No});
  EXPECT_EQ(MessagesNaming(copy + JournalFileName + " "), 1) << AllMessages();
  EXPECT_EQ(MessagesNaming("half-saved"), 1) << AllMessages();
  EXPECT_EQ(HostFolderFiles(copyHost), copied);

  // The original folder is rolled back at its opening, without a question.
  MakeLeftoversRecentList(league);
  StartAnswering({});
  EXPECT_EQ(MessagesNaming("journal"), 0) << AllMessages();
  auto opened = HostFolderFiles(host);
  EXPECT_FALSE(opened.count(JournalFileName));
}

// ---- A league install killed part-way ----

// An archive holding a small league; each file it unpacks is a write of the program's own.
class LeftoversZip final : public ZipService {
 public:
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override { return {}; }
  ZipResult Unpack(const std::string&, const std::string&) override { return {}; }
  ZipResult UnpackFlat(const std::string&, const std::string& dest) override {
    for (const auto& [name, bytes] : entries) {
      CountLowLevelWrite();
      std::ofstream(fs::path(dest) / name, std::ios::binary) << bytes;
    }
    return {true, "", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  std::vector<std::pair<std::string, std::string>> entries;
};

TEST(LeagueInstallKilled, LeavesNoHalfBuiltFolderAfterTheNextStart) {
  test::WriteFixtureLeague();
  MakeLeftoversRecentList(test::FixtureLeagueFolder);
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  Folders.DataDrive = "C:";
  auto zip = std::make_shared<LeftoversZip>();
  std::string rules(32000, '\0');
  zip->entries = {{"CITY", std::string(15 * 192, ' ')}, {"TEAMS", ""}, {"FbRules", rules}};
  MakeFolder("C:\\incoming");
  WriteFileBytes("C:\\incoming\\FBLeague.zip", "PK");
  const auto install = [zip] {
    Services().zip = zip;
    SeasonInstall.FolderPath = "C:\\incoming";
    SeasonInstall.NewFolderText = "FBLeague";
    InstallSeason("FBLeague.zip");
  };
  const fs::path seasons = *MapPath("C:\\tolvenmark-data\\football\\Seasons\\");
  const fs::path counted = test::DriveC() / "writes";
  ASSERT_TRUE(RunLeftoversChild(install, 0, counted));
  int64_t writes = 0;
  std::ifstream(counted) >> writes;
  ASSERT_GT(writes, 3);

  int halfBuilt = 0;
  bool ranWhole = false;
  // Killed at each write in turn, until a run is past its last write.
  for (int64_t k = 1; k <= writes + 20 && !ranWhole; ++k) {
    fs::remove_all(seasons / "FBLeague");
    ranWhole = RunLeftoversChild(install, k);
    if (fs::exists(seasons / "FBLeague.gvnew")) ++halfBuilt;
    StartAnswering({});
    for (const auto& entry : fs::directory_iterator(seasons)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name.find(".gvnew") == std::string::npos && name.find(".gvold") == std::string::npos)
          << "killed at write " << k << " of " << writes << ": " << name << " is left after the start";
    }
    // The league folder holds the whole league, or there is none: no empty folder of it.
    if (fs::exists(seasons / "FBLeague")) {
      const auto files = HostFolderFiles(seasons / "FBLeague");
      const bool whole = files.count("CITY") && files.count("TEAMS") && files.count("FbRules");
      EXPECT_TRUE(whole) << "killed at write " << k << ": the installed league is " << (files.empty() ? "an empty folder" : "half there");
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_TRUE(ranWhole);
  EXPECT_GT(halfBuilt, 0) << "no kill left a half-built folder to clear";
}

}  // namespace
}  // namespace gv
