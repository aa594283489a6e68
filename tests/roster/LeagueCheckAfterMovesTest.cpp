// The league check after the roster window's moves of players who have played: a trade (his
// statistics kept or reset with his new team) and a release leave a league that adds up, and
// the check says so; a team figure made wrong, or one player on two rosters, is still found.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draft/DraftWindow.h"
#include "engine/GameState.h"
#include "league/Edition.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "roster/RosterWindow.h"
#include "roster/TeamTrade.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int MoveLeagueTeams = 4;

std::string MoveJoined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 30; ++i) text += lines[i] + "\n";
  return text;
}

// Team 1 in the roster window, the player who threw the most passes of its first week chosen.
int ChooseTheQuarterback() {
  Session.GameSessionActive = "N";
  LoadLeague();
  test::LoadTeamInto(1, 1);
  RosterWindow.Shown = true;
  int chosen = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber != 1) continue;
    const int passes = League.SlotPlayerStats[ReplayStatSet][1][p].PassAttempts;
    if (passes > 0 && (chosen == 0 || passes > League.SlotPlayerStats[ReplayStatSet][1][chosen].PassAttempts))
      chosen = p;
  }
  RosterWindow.SelectedPlayerSlot = chosen;
  return chosen;
}

void TradeToTeam2(MsgAnswer resetStats) {
  RegisterWindow("ONETEAM", {[] {
                               ActivateOneTeam();
                               (void)OneTeamCommand(1);  // division 1's second place: team 2
                             },
                             [] { return false; }});
  test::Messages().answers = {MsgAnswer::Yes, resetStats};
  RunRosterMenuItem("TradePlayerMENU");
  UnregisterWindow("ONETEAM");
}

struct Move {
  const char* what;
  std::function<void()> make;
};

class LeagueCheckAfterMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(MoveLeagueTeams);
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    test::PlayThroughWeek(1, 20261229);
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.RosterWarningEdition = EditionYear;  // warned before: no question first
    ASSERT_TRUE(SaveLeagueRules());
    ASSERT_TRUE(CheckLeagueIntegrity().Differences.empty()) << MoveJoined(CheckLeagueIntegrity().Differences);
    host_ = *MapPath(Folders.LeagueFolder);
    played_ = test::DriveC() / "league-after-week-1";
    fs::remove_all(played_);
    test::CopyTree(host_, played_);
  }
  void PutThePlayedLeagueBack() {
    fs::remove_all(host_);
    test::CopyTree(played_, host_);
  }
  fs::path host_, played_;
};

// The moves of a player who has played: trades, a release, a release and a signing.
std::vector<Move> Moves() {
  return {
      {"a quarterback traded, his statistics reset with his new team",
       [] {
         ASSERT_GT(ChooseTheQuarterback(), 0);
         TradeToTeam2(MsgAnswer::Yes);
       }},
      {"a quarterback traded with his statistics",
       [] {
         ASSERT_GT(ChooseTheQuarterback(), 0);
         TradeToTeam2(MsgAnswer::No);
       }},
      {"a quarterback released",
       [] {
         ASSERT_GT(ChooseTheQuarterback(), 0);
         test::Messages().answers = {MsgAnswer::Yes};
         RunRosterMenuItem("ReleasePlayerMENU");
       }},
      {"a quarterback released and signed from the free agents by team 2",
       [] {
         const int p = ChooseTheQuarterback();
         ASSERT_GT(p, 0);
         const std::string name = League.SlotPlayerIds[1][p].FullName;
         const std::string last = Trim(League.PlayerLastNames[1][p]);
         test::Messages().answers = {MsgAnswer::Yes};
         RunRosterMenuItem("ReleasePlayerMENU");
         // Team 2's roster window: "Draft Players", and in the draft window the released
         // quarterback found by his name and drafted.
         LoadLeague();
         test::LoadTeamInto(2, 1);
         RosterWindow.Shown = true;
         RegisterWindow("FBdraft", {[last] {
                                      DraftActivate();
                                      DraftFilterChanged(PoolFilter::Search, last);
                                      DraftGridMouseDown(1, false);
                                      DraftPlayerCommand();
                                      DraftExit();
                                    },
                                    [] { return false; }});
         test::Messages().answers = {MsgAnswer::No};  // not made a draft team
         RunRosterMenuItem("DraftPlayersMENU");
         UnregisterWindow("FBdraft");
         test::LoadTeamInto(2, 2);
         bool signed_ = false;
         for (int q = 1; q <= RosterSize; ++q)
           signed_ = signed_ || (League.SlotPlayerIds[2][q].TeamNumber == 2 && League.SlotPlayerIds[2][q].FullName == name);
         ASSERT_TRUE(signed_) << name << " is not on team 2's roster";
       }},
  };
}

TEST_F(LeagueCheckAfterMoves, EachMoveOfAPlayerWhoPlayedLeavesALeagueThatChecksWithoutADifference) {
  const std::vector<Move> moves = Moves();
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    PutThePlayedLeagueBack();
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    m.make();
    ASSERT_NE(test::LeagueFolderFiles(), before) << "nothing moved";
    for (const auto& message : test::Messages().log)
      EXPECT_EQ(message.text.find("could not be written"), std::string::npos) << message.text;
    const IntegrityReport report = CheckLeagueIntegrity();
    EXPECT_EQ(report.TeamsChecked, MoveLeagueTeams);
    EXPECT_TRUE(report.Differences.empty()) << MoveJoined(report.Differences);
  }
}

// The teams a move changes keep whole lineups in their files: the places and roles the player
// held are filled by his old team, and his new team's lineups stay whole.
TEST_F(LeagueCheckAfterMoves, EachMoveLeavesBothTeamsFilesWithWholeLineups) {
  for (const Move& m : Moves()) {
    SCOPED_TRACE(m.what);
    PutThePlayedLeagueBack();
    LoadLeague();
    for (int t : {1, 2}) ASSERT_TRUE(test::FiledLineupsWhole(t)) << "before the move";
    m.make();
    LoadLeague();
    for (int t : {1, 2}) EXPECT_TRUE(test::FiledLineupsWhole(t));
  }
}

TEST_F(LeagueCheckAfterMoves, ATeamFigureMadeWrongAfterATradeIsStillFound) {
  ASSERT_GT(ChooseTheQuarterback(), 0);
  TradeToTeam2(MsgAnswer::Yes);
  ASSERT_TRUE(CheckLeagueIntegrity().Differences.empty());
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord r;
  teams.ReadRecord(1, r);
  const int passes = r.PassAttempts;
  ASSERT_GT(passes, 0);
  r.PassAttempts = static_cast<int16_t>(passes + 1);
  ASSERT_TRUE(teams.WriteRecord(1, r));
  ASSERT_TRUE(teams.Flush());
  const std::string found = MoveJoined(CheckLeagueIntegrity().Differences);
  EXPECT_NE(found.find("TEAMS team 1 (" + Trim(r.LocationName) + ") pass attempts: team " + std::to_string(passes + 1) +
                       ", box scores " + std::to_string(passes)),
            std::string::npos)
      << found;
}

// A player's season line that holds less than his games' box scores gave him is found at his
// place, with both figures.
TEST_F(LeagueCheckAfterMoves, APlayersSeasonLineShortOfHisGamesIsStillFound) {
  const int p = ChooseTheQuarterback();
  ASSERT_GT(p, 0);
  const int passes = League.SlotPlayerStats[ReplayStatSet][1][p].PassAttempts;
  const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
  RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
  PlayerSeasonStats line;
  roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::ReplayStats), line);
  line.PassAttempts = static_cast<int16_t>(passes - 1);
  ASSERT_TRUE(roster.WriteRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::ReplayStats), line));
  ASSERT_TRUE(roster.Flush());
  const std::string found = MoveJoined(CheckLeagueIntegrity().Differences);
  EXPECT_NE(found.find("FB3.1 place " + std::to_string(p) + " (" + name + ") pass attempts: season " +
                       std::to_string(passes - 1) + ", box scores " + std::to_string(passes)),
            std::string::npos)
      << found;
}

// A player traded or released after he played keeps his old place (marked 255) for the
// statistics he made there: that line made short of his games' box scores is found at the
// old place, with both figures, whichever move left it.
TEST_F(LeagueCheckAfterMoves, AMovedPlayersOldLineShortOfHisGamesIsStillFound) {
  const Move moves[] = {
      {"traded, his statistics reset with his new team", [] { TradeToTeam2(MsgAnswer::Yes); }},
      {"traded with his statistics", [] { TradeToTeam2(MsgAnswer::No); }},
      {"released",
       [] {
         test::Messages().answers = {MsgAnswer::Yes};
         RunRosterMenuItem("ReleasePlayerMENU");
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    PutThePlayedLeagueBack();
    const int p = ChooseTheQuarterback();
    ASSERT_GT(p, 0);
    const int passes = League.SlotPlayerStats[ReplayStatSet][1][p].PassAttempts;
    const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
    m.make();
    ASSERT_TRUE(CheckLeagueIntegrity().Differences.empty()) << MoveJoined(CheckLeagueIntegrity().Differences);
    RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
    PlayerIdentity id;
    roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    ASSERT_EQ(static_cast<int>(id.TeamNumber), 255) << "his old place is kept for his statistics";
    PlayerSeasonStats line;
    const int64_t lineAt = RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::ReplayStats);
    roster.ReadRecord(lineAt, line);
    ASSERT_EQ(line.PassAttempts, passes);
    line.PassAttempts = static_cast<int16_t>(passes - 1);
    ASSERT_TRUE(roster.WriteRecord(lineAt, line));
    ASSERT_TRUE(roster.Flush());
    const std::string found = MoveJoined(CheckLeagueIntegrity().Differences);
    EXPECT_NE(found.find("FB3.1 place " + std::to_string(p) + " (" + name + ") pass attempts: season " +
                         std::to_string(passes - 1) + ", box scores " + std::to_string(passes)),
              std::string::npos)
        << found;
  }
}

// A hand-made league where team 1's quarterback is also on team 2's roster, at its first
// opening, as a trade saved only half would leave him.
TEST_F(LeagueCheckAfterMoves, APlayerOnTwoRostersIsFound) {
  const int p = ChooseTheQuarterback();
  ASSERT_GT(p, 0);
  const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
  test::LoadTeamInto(2, 2);
  int opening = 0;
  for (int q = 1; q <= RosterSize && opening == 0; ++q)
    if (League.SlotPlayerIds[2][q].TeamNumber != 2 && League.SlotPlayerIds[2][q].TeamNumber != 255) opening = q;
  ASSERT_GT(opening, 0);
  ASSERT_NE(opening, p);
  RecordFile from(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
  RecordFile to(LeagueFilePath(RosterFileName(2)), PlayerRecordLength);
  for (const PlayerRecordKind kind : {PlayerRecordKind::Identity, PlayerRecordKind::RealStats}) {
    std::vector<uint8_t> bytes = from.Read(RosterRecordNumber(RosterFormat2004, p, kind));
    if (kind == PlayerRecordKind::Identity) bytes[2] = 2;  // his team number: team 2's
    ASSERT_TRUE(to.Write(RosterRecordNumber(RosterFormat2004, opening, kind), bytes));
  }
  ASSERT_TRUE(to.Flush());
  const std::string found = MoveJoined(CheckLeagueIntegrity().Differences);
  EXPECT_NE(found.find("player " + name + " (age "), std::string::npos) << found;
  EXPECT_NE(found.find("is on two rosters: FB3.1 place " + std::to_string(p) + " and FB3.2 place " +
                       std::to_string(opening)),
            std::string::npos)
      << found;
}

}  // namespace
}  // namespace gv
