#pragma once
// Helpers every test program shares. Each test starts from ResetProgramState() with drive C:
// mapped to a fresh temporary folder, so no test ever touches the user's files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Today.h"
#include "program/ProgramState.h"

namespace gv {
struct JournalTally;
}

namespace gv::test {

// The old bytes the save journals took of one file (its path relative to the journal's
// folder) between two tallies of the run.
int64_t JournaledBetween(const JournalTally& before, const JournalTally& after, const std::string& file);

// Every test starts on this date (TodayDateText), so what a test compares never depends on
// the day it runs.
inline constexpr const char* PinnedTestDate = "12-17-2026";

// The host folder standing for drive C: in the running test.
std::filesystem::path DriveC();
// Writes a host file under drive C: (path relative to it, '/' separated).
void WriteHostFile(const std::string& relative, const std::string& bytes);
std::string ReadHostFile(const std::string& relative);
// Copies a host file or folder tree as the program copies (never trusting one short transfer
// for the whole file); throws std::filesystem::filesystem_error naming both paths on a failure,
// as std::filesystem::copy would. `overwrite` replaces files already at `to`.
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite = false);

// A scripted dice source installed for the scope of a test; any unexpected draw, and any
// draw left over at the end of the scope, fails the test.
class ScriptedDiceScope {
 public:
  ScriptedDiceScope();
  ~ScriptedDiceScope();
  ScriptedDice& operator*() { return *dice_; }
  ScriptedDice* operator->() { return dice_.get(); }

 private:
  std::shared_ptr<ScriptedDice> dice_;
};

// The same for the display's dice (PresentationRoll). A test that scripts both sees at once
// that a display-only draw was taken from the game's dice, or the other way round.
class ScriptedPresentationDiceScope {
 public:
  ScriptedPresentationDiceScope();
  ~ScriptedPresentationDiceScope();
  ScriptedDice& operator*() { return *dice_; }
  ScriptedDice* operator->() { return dice_.get(); }

 private:
  std::shared_ptr<ScriptedDice> dice_;
};

// Every roll comes up at its highest value and every uniform draw just under 1, so no
// "1 in n" ever happens and a long narration is told along one known path.
class HighestRolls final : public DiceSource {
 public:
  double Uniform() override { return 0.999999; }
  int32_t Roll(int32_t n) override { return n; }
};

struct HighestRollsScope {
  HighestRollsScope() { SetDiceSource(std::make_shared<HighestRolls>()); }
  ~HighestRollsScope() { SetDiceSource(nullptr); }
};

// The headless message service of the running test (log and scripted answers).
HeadlessMessages& Messages();

// Gives every test of the program a fresh temporary drive C: and program state.
void InstallTestListeners();

// The lines as a text file holds them: each ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// A desktop that records every document or page asked to be opened and answers `answer`;
// it mails nothing.
class OpeningDesktop final : public DesktopService {
 public:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return answer;
  }
  bool Mail(const std::vector<std::string>&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  std::vector<std::string> opened;
  bool answer = true;
};

}  // namespace gv::test
