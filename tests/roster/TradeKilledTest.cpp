// The roster window's "Trade Player" (Yes, Yes) with the program killed at each of the trade's
// writes in turn: the league the next start opens holds the player on one roster, his old one
// with the league as it was or his new one with the whole trade, and adds up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Edition.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "roster/RosterWindow.h"
#include "roster/TeamTrade.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int KillLeagueTeams = 4;

[[noreturn]] void EndTheProgramNow() { ::_exit(0); }

// The player the trade moves: team 1's first.
int TradedPlayer() {
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) return p;
  return 0;
}

// The roster window on team 1, its first player chosen, "Trade Player" to team 2 (division 1's
// second place) in the single-team window, and Yes to both questions.
void TradeFromTheRosterWindow() {
  Session.GameSessionActive = "N";
  LoadLeague();
  test::LoadTeamInto(1, 1);
  RosterWindow.Shown = true;
  RosterWindow.SelectedPlayerSlot = TradedPlayer();
  RegisterWindow("ONETEAM", {[] {
                               ActivateOneTeam();
                               (void)OneTeamCommand(1);
                             },
                             [] { return false; }});
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  RunRosterMenuItem("TradePlayerMENU");
  UnregisterWindow("ONETEAM");
}

std::string KillJoined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i) text += lines[i] + "\n";
  return text;
}

TEST(TradeKilled, AtAnyOfItsWritesTheNextStartHoldsThePlayerOnOneRosterWithTheLeagueOldOrNew) {
  SetDiskSync(false);
  test::WriteFixtureLeague(KillLeagueTeams);
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  // Warned of roster changes before: the trade's own save is what is walked.
  LeagueRules.RosterWarningEdition = EditionYear;
  ASSERT_TRUE(SaveLeagueRules());
  const fs::path host = *MapPath(Folders.LeagueFolder);
  const fs::path pristine = test::DriveC() / "league-before-the-trade";
  test::CopyTree(host, pristine);
  const auto before = test::LeagueFolderFiles();

  const int64_t writes = test::CountWritesInChild(TradeFromTheRosterWindow);
  ASSERT_GT(writes, 10);
  const auto after = test::LeagueFolderFiles();
  ASSERT_NE(after, before) << "the trade changed nothing";
  ASSERT_EQ(after.count(JournalFileName), 0u);

  int old = 0, whole = 0;
  for (const int64_t n : test::FillPoints(writes)) {
    const std::string when = "killed at write " + std::to_string(n) + " of " + std::to_string(writes);
    fs::remove_all(host);
    test::CopyTree(pristine, host);
    EXPECT_FALSE(test::RunInChild([n] {
      SetWriteFaultPoint(n, EndTheProgramNow);
      TradeFromTheRosterWindow();
    })) << when << ": the trade ran to its end";
    // The next start opens the league.
    ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
    const auto left = test::LeagueFolderFiles();
    if (left == before) ++old;
    else if (left == after) ++whole;
    else ADD_FAILURE() << when << ": the league is neither as it was nor the whole trade";
    const IntegrityReport report = CheckLeagueIntegrity();
    EXPECT_TRUE(report.Differences.empty()) << when << ":\n" << KillJoined(report.Differences);
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(old, 0);
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
