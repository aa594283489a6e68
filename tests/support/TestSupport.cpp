#include "TestSupport.h"

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include "program/ProgramState.h"
#include "platform/HostCopy.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"

namespace gv::test {

namespace {
std::filesystem::path g_drive;

// Every save syncs its journal and its files to the disk (fsync) before it goes on, as it
// must for a power loss. On a disk shared with other work a test then waits far longer on
// those syncs than it computes, so the tests' temporary files live on the memory file
// system when the machine has one: the program runs the same calls, which return at once
// there. A temporary folder the caller chose (TMPDIR) is kept.
void UseMemoryTemporaryFolder() {
  const char* chosen = std::getenv("TMPDIR");
  if (chosen && *chosen) return;
  constexpr const char* memory = "/dev/shm";
  std::error_code ec;
  if (std::filesystem::is_directory(memory, ec) && ::access(memory, W_OK | X_OK) == 0) ::setenv("TMPDIR", memory, 1);
}
HeadlessMessages* g_messages = nullptr;
int g_counter = 0;

// Gives each test its own empty drive C: and a clean program state.
class FreshStateListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code ec;
    if (!g_drive.empty()) std::filesystem::remove_all(g_drive, ec);
    g_drive = std::filesystem::temp_directory_path() /
              ("gridvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(++g_counter));
    std::filesystem::create_directories(g_drive);
    ::setenv("GRIDVANE_DRIVE", g_drive.c_str(), 1);
    ResetProgramState();
    g_messages = &UseHeadlessServices();
    SetDiceSource(nullptr);
    SeedRandom(12345);
    SetPresentationDiceSource(nullptr);
    SeedPresentation(54321);
    // Files the program dates are the same on both sides of midnight.
    PinTodayDate(PinnedTestDate);
    NoteFixtureTestStart();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    std::filesystem::remove_all(g_drive, ec);
    SetDiceSource(nullptr);
    SetPresentationDiceSource(nullptr);
  }
};
}  // namespace

std::filesystem::path DriveC() { return g_drive; }

void WriteHostFile(const std::string& relative, const std::string& bytes) {
  const auto p = g_drive / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
  int error = 0;
  if (!CopyHostTree(from, to, overwrite, &error))
    throw std::filesystem::filesystem_error("copy", from, to, std::error_code(error, std::generic_category()));
}

std::string ReadHostFile(const std::string& relative) { return ReadWholeHostFile(g_drive / relative); }

ScriptedDiceScope::ScriptedDiceScope()
    : dice_(std::make_shared<ScriptedDice>([](const std::string& fault) { ADD_FAILURE() << "dice: " << fault; })) {
  SetDiceSource(dice_);
}

ScriptedDiceScope::~ScriptedDiceScope() {
  dice_->Finish();
  SetDiceSource(nullptr);
}

ScriptedPresentationDiceScope::ScriptedPresentationDiceScope()
    : dice_(std::make_shared<ScriptedDice>(
          [](const std::string& fault) { ADD_FAILURE() << "presentation dice: " << fault; })) {
  SetPresentationDiceSource(dice_);
}

ScriptedPresentationDiceScope::~ScriptedPresentationDiceScope() {
  dice_->Finish();
  SetPresentationDiceSource(nullptr);
}

HeadlessMessages& Messages() { return *g_messages; }

void InstallTestListeners() {
  UseMemoryTemporaryFolder();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
}

int64_t JournaledBetween(const JournalTally& before, const JournalTally& after, const std::string& file) {
  const auto was = before.oldBytesByFile.find(file);
  const auto now = after.oldBytesByFile.find(file);
  return (now == after.oldBytesByFile.end() ? 0 : now->second) -
         (was == before.oldBytesByFile.end() ? 0 : was->second);
}

}  // namespace gv::test
