// The playoff brackets window on the screen: opened as a playoff folder's opening window, its
// lists and commands, and a seed chosen by the user reaching the brackets file.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "season/windows/FBPLAYOFFS.h"
#include "support/LeagueFixture.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// The playoff flag and the opening screen are both set after the base SetUp, and OpenStartupWindow
// is then expected to choose the brackets window by itself. The test never names the window when
// opening it.
class PlayoffBracketsWindow : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(1280, 720);
    RegisterPlayoffBracketsWindow();
    LeagueRules.PlayoffModule = 1;
    ProgramSettings.OpeningScreen = 1;
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(PlayoffBracketsWindow, TheOpeningWindowOfAPlayoffFolderListsBracketsAndCommands) {
  // Carries the chosen team out of the callback for the comparison with the file. It stays 0 if
  // the callback stops early, and the check for 0 below catches that.
  int seedTeam = 0;
  const bool acted = test::ActWhenShown<FBPLAYOFFS>(
      [&](FBPLAYOFFS& w) {
        EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Playoffs");
        auto* brackets = w.findChild<QComboBox*>("BracketList");
        ASSERT_NE(brackets, nullptr);
        ASSERT_EQ(brackets->count(), 5);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(brackets->itemText(k), QString::number(k + 1));
        for (const char* caption : {"Clear Seedings", "Set Pairings", "Print Brackets", "E&xit"}) {
          bool found = false;
          // Buttons are looked up by caption. text() keeps the ampersand that marks the shortcut
          // letter, hence "E&xit".
          for (auto* b : w.findChildren<QPushButton*>()) found = found || b->text() == caption;
          EXPECT_TRUE(found) << caption;
        }
        auto* seed1 = w.findChild<QComboBox*>("TeamList_1");
        ASSERT_NE(seed1, nullptr);
        // Entry 0 is the blank one, so two entries are needed before index 1 can stand for a team.
        ASSERT_GE(seed1->count(), 2);
        EXPECT_EQ(seed1->itemText(0), "");
        // The user picks the first team of the list for seed 1.
        seed1->setCurrentIndex(1);
        // Setting the index alone does not emit activated, the signal of a user's choice.
        emit seed1->activated(1);
        seedTeam = Playoffs.PlayoffBrackets[1].SeededTeams[1];
      },
      [] { OpenStartupWindow(); });
  ASSERT_TRUE(acted);
  ASSERT_NE(seedTeam, 0);
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + PlayoffsFileName);
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), 2u);
  // Seed 1 of bracket 1 is expected in the file's second byte, which is why at least two bytes are
  // required. The cast keeps a team number above 127 from reading as negative.
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[1]), seedTeam);
  const auto& asked = OpenedWindowRequests();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "FBPLAYOFFS"), asked.end());
}

}  // namespace
}  // namespace gv
