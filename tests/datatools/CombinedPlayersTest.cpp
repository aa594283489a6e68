/*
 * Checks how a traded player's partial seasons on several rosters are combined into his one free
 * agent record. The tests write partials into the team files, put agents in the pool, run a data
 * tool command and read the agents' records back from their files. Team slot 1 is the shared work
 * area, so loading a team there replaces the one before. The last test needs no agents and reads a
 * text list of possible combinations instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/SeasonTools.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// One roster's share of the tight end's season. The tests fill it by position, so the field order
// matters: {1, 27, 3, 5, 4, 31, "First U"} is team 1, age 27, 3 games, 5 starts, run blocking 4
// and longest rush 31.
struct Partial {
  int Team;
  int Age;
  int Games;
  int Starts;
  int RunBlocking;
  int RushLong;
  std::string College;
};

class CombinedPlayers : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadDataToolsWindow();
    MakeFolder(CurDir());
    // Cleared last, so that LastMessage sees only what the test itself brings about.
    test::Messages().log.clear();
  }
  // The traded tight end on the rosters, in roster slot 1 of each team given.
  void PutPartials(const std::vector<Partial>& partials) {
    for (const Partial& p : partials) {
      test::LoadTeamInto(p.Team, 1);
      PlayerIdentity& id = League.SlotPlayerIds[1][1];
      id.TeamNumber = static_cast<uint8_t>(p.Team);
      id.FullName = "Tight,Ted";
      id.Age = static_cast<uint8_t>(p.Age);
      id.OffensePosition = "TE";
      id.DefensePosition = "";
      id.GamesStarted = static_cast<uint8_t>(p.Starts);
      // The first index picks the stat set, the second the team slot and the third the roster
      // slot.
      League.SlotPlayerStats[1][1][1].Games = static_cast<uint8_t>(p.Games);
      League.SlotPlayerStats[1][1][1].RushLong = static_cast<int16_t>(p.RushLong);
      League.SlotPlayerRatings[1][1].RunBlocking = static_cast<uint8_t>(p.RunBlocking);
      League.SlotPlayerUsage[1][1].College = p.College;
      League.SlotPlayerUsage[1][1].BiographyMarker = 123;
      test::SaveTeamFrom(p.Team, 1);
    }
  }
  // The pool: the tight end's whole season and a free agent nobody's roster holds.
  void PutAgents(int tightEndAge) {
    // The tests count on ted being agent 1 and lee agent 2. Ted starts with 16 games, so a later
    // 12 can only come from his partials.
    FreeAgentRecords ted;
    ted.Id.TeamNumber = 255;
    ted.Id.FullName = "Tight,Ted";
    ted.Id.OffensePosition = "TE";
    ted.Id.Age = static_cast<uint8_t>(tightEndAge);
    ted.Real.Games = 16;
    ASSERT_EQ(AppendFreeAgent(ted), 1);
    FreeAgentRecords lee;
    lee.Id.TeamNumber = 255;
    lee.Id.FullName = "Lonely,Lee";
    lee.Id.DefensePosition = "CB";
    lee.Id.Age = 30;
    lee.Real.Games = 11;
    lee.Real.Interceptions = 4;
    ASSERT_EQ(AppendFreeAgent(lee), 2);
  }
  // R has to be the record type that belongs to kind; the compiler does not check the pairing.
  // Usage records have a file of their own, numbered by agent, while the other kinds share one
  // file and need AgentRecordNumber to find their place.
  template <class R>
  R AgentRecord(int k, PlayerRecordKind kind) {
    R r;
    if (kind == PlayerRecordKind::Usage) {
      RecordFile f(Folders.LeagueFolder + AgentsUsageFileName, PlayerRecordLength);
      f.ReadRecord(k, r);
    } else {
      RecordFile f(Folders.LeagueFolder + AgentsFileName, PlayerRecordLength);
      f.ReadRecord(AgentRecordNumber(k, kind), r);
    }
    return r;
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
};

TEST_F(CombinedPlayers, RatingsAreAveragedByGamesOverThePartialsOfTheSameAge) {
  PutPartials({{1, 27, 3, 5, 4, 31, "First U"}, {2, 27, 9, 7, 2, 12, "Second U"}, {3, 28, 10, 9, 9, 60, "Other U"}});
  PutAgents(27);
  DataToolClicked("ComboReceiverCommand");
  EXPECT_EQ(LastMessage(), "Done 2 Free Agents!");
  const auto ratings = AgentRecord<PlayerRatings>(1, PlayerRecordKind::Ratings);
  // The sum is 30 / 12 = 2.5, and the half goes up.
  EXPECT_EQ(ratings.RunBlocking, 3);  // (12 + 18) / 12
  const auto line = AgentRecord<PlayerSeasonStats>(1, PlayerRecordKind::RealStats);
  EXPECT_EQ(line.Games, 12);      // the partial aged 28 is another player
  EXPECT_EQ(line.RushLong, 31);   // the longer, not the sum
  const auto id = AgentRecord<PlayerIdentity>(1, PlayerRecordKind::Identity);
  EXPECT_EQ(id.GamesStarted, 12);
  EXPECT_EQ(id.Age, 27);
  EXPECT_EQ(AgentRecord<PlayerUsage>(1, PlayerRecordKind::Usage).College, "Second U");
  // Nobody's partial: his statistics line stays as it was.
  const auto lonely = AgentRecord<PlayerSeasonStats>(2, PlayerRecordKind::RealStats);
  EXPECT_EQ(lonely.Games, 11);
  EXPECT_EQ(lonely.Interceptions, 4);
}

TEST_F(CombinedPlayers, AnAgentOfAgeZeroTakesEveryPartialAndTheLastAge) {
  // Were age 0 compared like any other, neither partial would match and the games would stay 16.
  // Instead both count: 3 + 9 = 12.
  PutPartials({{1, 27, 3, 5, 4, 31, "First U"}, {2, 28, 9, 7, 2, 12, "Second U"}});
  PutAgents(0);
  ComboReceiverCommand();
  EXPECT_EQ(AgentRecord<PlayerSeasonStats>(1, PlayerRecordKind::RealStats).Games, 12);
  EXPECT_EQ(AgentRecord<PlayerIdentity>(1, PlayerRecordKind::Identity).Age, 28);
}

TEST_F(CombinedPlayers, DraftPlayAndSalaryDataSumTheStartsOfEveryPartial) {
  PutPartials({{1, 27, 3, 5, 4, 31, "First U"}, {2, 27, 9, 7, 2, 12, "Second U"}});
  PutAgents(27);
  DataToolClicked("CombinedPlayerDraftPlaySalaryDataCommand");
  EXPECT_EQ(LastMessage(), "2 Free Agents Updated. Check a FREE AGENT!");
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
  EXPECT_EQ(AgentRecord<PlayerIdentity>(1, PlayerRecordKind::Identity).GamesStarted, 12);
  const auto usage = AgentRecord<PlayerUsage>(1, PlayerRecordKind::Usage);
  EXPECT_EQ(usage.College, "Second U");
  EXPECT_EQ(usage.PlaysMarker, 99);
  EXPECT_EQ(usage.AvailabilityMarker, 199);
  // Lee has no starts to sum, yet the message counts him among the 2 updated.
  EXPECT_EQ(AgentRecord<PlayerIdentity>(2, PlayerRecordKind::Identity).GamesStarted, 0);
}

TEST_F(CombinedPlayers, ANameOnThreeRostersGivesThreeLinesOfTheList) {
  // The third partial has another age and still pairs up, so the list goes by name. Three rosters
  // give the pairs 1-2, 1-4 and 2-4, in that order.
  PutPartials({{1, 27, 3, 5, 4, 31, ""}, {2, 27, 9, 7, 2, 12, ""}, {4, 28, 10, 9, 9, 60, ""}});
  std::vector<std::string> abbreviations;
  for (int t : {1, 2, 4}) {
    test::LoadTeamInto(t, 1);
    abbreviations.push_back(Trim(League.SlotTeam[1].Abbreviation));
  }
  DataToolClicked("CreateComboListCommand");
  EXPECT_EQ(LastMessage().rfind("Done - ", 0), 0u);
  const std::string name = "Tight,Ted           ";
  const std::string text = ReadFileBytes(CurDir() + "\\PossibleCombo.txt").value_or("");
  EXPECT_EQ(text.rfind("Possible Combo Guys:\r\n\r\n", 0), 0u);
  // The lines of his name, among those of the fixture's own shared names.
  std::vector<std::string> lines;
  // A last line without a line end would still be taken whole, as substr clips an oversized count.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
    lines.push_back(text.substr(at, text.find("\r\n", at) - at));
  EXPECT_EQ(lines, (std::vector<std::string>{name + " " + abbreviations[0] + " " + abbreviations[1],
                                             name + " " + abbreviations[0] + " " + abbreviations[2],
                                             name + " " + abbreviations[1] + " " + abbreviations[2]}));
}

}  // namespace
}  // namespace gv
