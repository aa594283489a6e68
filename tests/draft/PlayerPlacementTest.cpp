// Placing a drafted pool player on a team: the roster slot he takes, what is cleared on him,
// what the team and pool files hold afterwards, and a full roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/PlayerPlacement.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The receiving team's number, which also picks its roster file. The helper below loads this team
// into slot 1, while the checks after a placement look for it in slot 2.
constexpr int Team = 1;

class PlayerPlacementTest : public test::LeagueFixture {
 protected:
  // The pool files have to be written before LoadAgents reads them, and the count of 3 confirms
  // that the load found these agents. Later tests name them by their position in the pool, from 1
  // to 3.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_TRUE(LoadLeagueRules());
    WritePool({Agent("Alpha, Al", 24), Agent("Bravo, Bo", 23), Agent("Charlie, Cy", 22)});
    LoadAgents();
    ASSERT_EQ(LeagueTables.AgentCount, 3);
    DraftFields::DraftMode() = RoundByRoundDraftMode;
  }

  // Builds a pool player whose roles, depth ranks and formation positions are all non-zero, so
  // that a field the placement clears can be told from one that was empty before. The short name
  // is the part before the comma: "Alpha, Al" gives "Alpha".
  static FreeAgentRecords Agent(const std::string& name, int age) {
    FreeAgentRecords a;
    a.Id.TeamNumber = AvailableAgentTeam;
    a.Id.FullName = name;
    a.Id.ShortName = name.substr(0, name.find(','));
    a.Id.OffensePosition = "QB";
    a.Id.Age = static_cast<uint8_t>(age);
    a.Id.Salary = 1000;
    a.Id.Active = 99;
    a.Id.KickoffRole = 1;
    a.Id.PunterRole = 1;
    a.Id.KickReturnerRole = 2;
    // The season is kept as an offset from 1850, so 2006 is stored as 156.
    a.Real.SeasonYearOffset = 2006 - 1850;
    a.Real.Games = 16;
    a.Ratings.OffenseFormationPositions.Fill(4);
    a.Ratings.DefenseFormationPositions.Fill(5);
    a.Ratings.OffenseFormation13Position = 6;
    a.Traits.Durability = 5;
    a.Traits.DepthRanks.Fill(7);
    a.Traits.DepthRanks2.Fill(8);
    a.Traits.SecondPuntReturnerRole = 1;
    a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
    a.Usage.HeightFeet = 6;
    // The values 3 and 9 survive a pick made while another team is current, and become 1 and 99
    // when the team picks again.
    a.Usage.FirstGameAvailable = 3;
    a.Usage.LastGameAvailable = 9;
    a.Usage.OffenseSlotFlags.Fill(1);
    return a;
  }

  // Agents are numbered from 1 in the files but from 0 in the vector, hence the k - 1. Both files
  // are flushed because LoadAgents opens them afresh.
  static void WritePool(const std::vector<FreeAgentRecords>& agents) {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
    for (int k = 1; k <= static_cast<int>(agents.size()); ++k) {
      const FreeAgentRecords& a = agents[static_cast<std::size_t>(k - 1)];
      test::WriteAgentRecords(f, u, k, a);
    }
    ASSERT_TRUE(f.Flush());
    ASSERT_TRUE(u.Flush());
  }

  // Team 1's roster with slot 3 a player released with 4 replay games and slot 7 empty.
  static void OpenSlotsThreeAndSeven() {
    // The roster is changed in memory and then saved, since the tests compare what the roster file
    // holds after the placement.
    test::LoadTeamInto(Team, 1);
    League.SlotPlayerIds[1][3].TeamNumber = AvailableAgentTeam;
    League.SlotPlayerStats[ReplayStatSet][1][3].Games = 4;
    League.SlotPlayerIds[1][7].TeamNumber = GoneAgentTeam;
    // The slots from 47 up are closed in the same way as slot 3, by a released player with a
    // replay game, which leaves slot 7 as the one the tests expect to be filled.
    for (int p = 47; p <= RosterSize; ++p) {
      League.SlotPlayerIds[1][p].TeamNumber = AvailableAgentTeam;
      League.SlotPlayerStats[ReplayStatSet][1][p].Games = 1;
    }
    test::SaveTeamFrom(Team, 1);
  }

  // Opens the file anew for each call, so the checks see what was saved and not what League holds
  // in memory. Byte positions in the result count from 0.
  static std::vector<uint8_t> RosterRecord(int p, PlayerRecordKind kind) {
    RecordFile f(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
    return f.Read(RosterRecordNumber(RosterFormat2004, p, kind));
  }
  // The usage record is in a file of its own; the other kinds of an agent's records share the main
  // pool file.
  static std::vector<uint8_t> AgentRecord(int k, PlayerRecordKind kind) {
    const bool usage = kind == PlayerRecordKind::Usage;
    RecordFile f(LeagueFilePath(usage ? AgentsUsageFileName : AgentsFileName), PlayerRecordLength);
    return f.Read(AgentRecordNumber(k, kind));
  }
  // Sets the three inputs of a pick and runs it. When currentTeam equals team, the pick counts as
  // the same team picking again, which clears more of the player's record. The result is false for
  // no selection, a full roster or a failed save.
  static bool Place(int k, int team, int currentTeam) {
    DraftRun.SelectedPlayerSlot = k;
    DraftRun.DraftPickTeam = team;
    League.CurrentTeamNumber = currentTeam;
    return PutPlayerOnTeam();
  }
};

TEST_F(PlayerPlacementTest, TheLowestEmptySlotIsTakenAndSlotsOfReleasedPlayersWithGamesAreKept) {
  OpenSlotsThreeAndSeven();
  // The pick is identified by slot 4 of round 2. Its owner starts as team 3, so the later check
  // can see that the placement changes it to the receiving team.
  DraftRun.CurrentPickSlot = 4;
  DraftRun.CurrentDraftRound = 2;
  DraftFields::DraftPickOwners(4, 2) = 3;
  ASSERT_TRUE(Place(2, Team, 3));
  // Slot 3 is lower, but its released player has 4 replay games and keeps it.
  EXPECT_EQ(DraftRun.SavedPlayerIndex, 7);
  EXPECT_EQ(DraftFields::DraftPickOwners(4, 2), Team);
  EXPECT_EQ(AgentPool.AgentIdentities[2].TeamNumber, GoneAgentTeam);
  EXPECT_EQ(AgentPool.AgentIdentities[1].TeamNumber, AvailableAgentTeam);
  // Whoever held slot 7 before may have left entries in the depth charts, and the new player must
  // not inherit them.
  for (auto v : League.DepthCharts[2][7]) EXPECT_EQ(v, 0);
  for (auto v : League.DefenseDepthCharts[2][7]) EXPECT_EQ(v, 0);

  // The roster file: slot 7 holds him, prepared for the team; slot 3 is untouched.
  const auto id = RosterRecord(7, PlayerRecordKind::Identity);
  // The name starts at byte 10, and "Bravo, Bo" is nine characters, so the range ends before byte
  // 19.
  EXPECT_EQ(std::string(id.begin() + 10, id.begin() + 19), "Bravo, Bo");
  EXPECT_EQ(id[2], Team);
  EXPECT_EQ(id[6], 0);  // active
  for (int b : {43, 47, 48, 79, 80, 81, 82}) EXPECT_EQ(id[static_cast<std::size_t>(b)], 0) << b;
  for (int b : {91, 92, 93}) EXPECT_EQ(id[static_cast<std::size_t>(b)], 3) << b;
  const auto ratings = RosterRecord(7, PlayerRecordKind::Ratings);
  // A two-byte number with the low byte first: 125 * 256 + 33 = 32033.
  EXPECT_EQ(ratings[86] | (ratings[87] << 8), 32033);
  EXPECT_EQ(ratings[38], 0);
  for (int b = 59; b <= 85; ++b) EXPECT_EQ(ratings[static_cast<std::size_t>(b)], 0) << b;
  const auto traits = RosterRecord(7, PlayerRecordKind::Traits);
  EXPECT_EQ(traits[7], 22);
  for (int b = 0; b <= 4; ++b) EXPECT_EQ(traits[static_cast<std::size_t>(b)], 0) << b;
  EXPECT_EQ(traits[97], 0);
  // Another team's player keeps the line and defensive depth values and his usage choices.
  for (int b = 56; b <= 64; ++b) EXPECT_EQ(traits[static_cast<std::size_t>(b)], 8) << b;
  const auto usage = RosterRecord(7, PlayerRecordKind::Usage);
  EXPECT_EQ(usage[0], 123);
  // These are still the 3 and 9 given to him in Agent.
  EXPECT_EQ(usage[87], 3);
  EXPECT_EQ(usage[88], 9);
  const auto released = RosterRecord(3, PlayerRecordKind::Identity);
  EXPECT_EQ(released[2], AvailableAgentTeam);

  // The pool file: records 7k - 6 to 7k of k = 2 hold him as placed, with team number 0.
  const auto pooled = AgentRecord(2, PlayerRecordKind::Identity);
  EXPECT_EQ(std::string(pooled.begin() + 10, pooled.begin() + 19), "Bravo, Bo");
  EXPECT_EQ(pooled[2], GoneAgentTeam);
  EXPECT_EQ(pooled[91], 3);
  // The same 22 as in his roster record: the pool gets the player as prepared for the team, not as
  // he was before the pick.
  EXPECT_EQ(AgentRecord(2, PlayerRecordKind::Traits)[7], 22);
  EXPECT_EQ(AgentRecord(1, PlayerRecordKind::Identity)[2], AvailableAgentTeam);
}

TEST_F(PlayerPlacementTest, TheSameTeamPickingAgainAlsoClearsLineDepthsAndUsageChoices) {
  OpenSlotsThreeAndSeven();
  // The current team and the receiving team are the same here, which is the one difference from
  // the test above that matters for these fields.
  ASSERT_TRUE(Place(1, Team, Team));
  EXPECT_EQ(DraftRun.SavedPlayerIndex, 7);
  const auto traits = RosterRecord(7, PlayerRecordKind::Traits);
  // These nine bytes were 8 in the pool and stay 8 when another team is current.
  for (int b = 56; b <= 64; ++b) EXPECT_EQ(traits[static_cast<std::size_t>(b)], 0) << b;
  const auto usage = RosterRecord(7, PlayerRecordKind::Usage);
  // His range of games opens from 3 to 9 up to 1 to 99.
  EXPECT_EQ(usage[87], 1);
  EXPECT_EQ(usage[88], 99);
  for (int b = 35; b <= 39; ++b) EXPECT_EQ(usage[static_cast<std::size_t>(b)], 0) << b;
}

TEST_F(PlayerPlacementTest, AFullRosterSaysSoAndChangesNoFile) {
  // Every slot not the team's holds a released player with replay games.
  {
    // The inner block closes this file before LoadTeamInto reads the roster below.
    RecordFile roster(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      std::vector<uint8_t> id = roster.Read(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity));
      // Byte 2 is the team number. The team's own players already occupy their slots and need no
      // change.
      if (id[2] == Team) continue;
      id[2] = AvailableAgentTeam;
      // Padded to 20 characters to overwrite bytes 10 to 29 completely, so nothing of an earlier
      // name remains. The position code below is padded to 5 for the same reason.
      const std::string name = "Released, Player    ";
      std::copy(name.begin(), name.end(), id.begin() + 10);
      const std::string code = "WR   ";
      std::copy(code.begin(), code.end(), id.begin() + 50);
      ASSERT_TRUE(roster.Write(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id));
      std::vector<uint8_t> real = roster.Read(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::RealStats));
      // The season offset: 1850 + 150 = 2000.
      real[91] = 150;
      ASSERT_TRUE(roster.Write(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::RealStats), real));
      std::vector<uint8_t> replay = roster.Read(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::ReplayStats));
      // Byte 0 is the number of games. Any replay games keep a released player's slot closed; the
      // load is checked for this 2 below.
      replay[0] = 2;
      ASSERT_TRUE(roster.Write(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::ReplayStats), replay));
    }
    ASSERT_TRUE(roster.Flush());
  }
  test::LoadTeamInto(Team, 1);
  DraftRun.CurrentPickSlot = 1;
  DraftRun.CurrentDraftRound = 1;
  DraftFields::DraftPickOwners(1, 1) = 4;
  // Taken after the roster has been prepared, so that a difference can come only from the
  // placement.
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  // Confirms that the bytes written above landed in the fields meant, as otherwise the refusal
  // could have another cause.
  ASSERT_EQ(League.SlotPlayerIds[1][47].TeamNumber, AvailableAgentTeam);
  ASSERT_EQ(League.SlotPlayerStats[ReplayStatSet][1][47].Games, 2);
  EXPECT_FALSE(Place(3, Team, 2)) << DraftRun.SavedPlayerIndex;
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "This team is full or all 100 roster slots have been used during the season!");
  EXPECT_EQ(test::Messages().log[0].title, "Full Roster!:");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_EQ(AgentPool.AgentIdentities[3].TeamNumber, AvailableAgentTeam);
  // The pick keeps its former owner, because a refused placement must leave the draft itself
  // unchanged too.
  EXPECT_EQ(DraftFields::DraftPickOwners(1, 1), 4);
}

TEST_F(PlayerPlacementTest, NothingSelectedDoesNothing) {
  const auto before = test::LeagueFolderFiles();
  // Slot 0 means that no pool player is selected, as the pool counts from 1.
  EXPECT_FALSE(Place(0, Team, 2));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(PlayerPlacementTest, ALegacyComputerManagedTeamIsLeftToRefillItsLineupsAtItsNextLoad) {
  OpenSlotsThreeAndSeven();
  LeagueRules.LegacySeason = 2;
  League.GamePlans[Team].ComputerGeneralManager = 1;
  // The setting is written to the team's plan file as well as memory, so a placement that loads
  // the plan again still finds it.
  ASSERT_TRUE(WriteGamePlan(Team, League.GamePlans[Team]));
  ASSERT_TRUE(Place(1, Team, 3));
  EXPECT_EQ(League.GamePlans[Team].RebuildLineupsPending, 123);
  // Slot 2 holds the receiving team. Its offensive lineups are emptied, and the pending mark is
  // what has them filled at the next load.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int i = 1; i <= LineupSlotCount; ++i) EXPECT_EQ(League.OffenseLineups[2][f][i], 0);
  TeamGamePlan plan;
  // Reading the plan back into a fresh object shows that the mark reached the file and not just
  // memory.
  ASSERT_TRUE(ReadGamePlan(Team, plan));
  EXPECT_EQ(plan.RebuildLineupsPending, 123);
}

TEST_F(PlayerPlacementTest, APlayerWithoutASeasonYearGetsTheYearOfTheTeamInSlotOne) {
  struct Case {
    int slotOneYear, offset;
  } cases[] = {{1990, 140}, {2050, 200}};
  // Each case uses the next pool player, since the one before has already left the pool.
  int k = 1;
  for (const Case& c : cases) {
    OpenSlotsThreeAndSeven();
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    // Only the games are set, so the record has no season year. It is changed in the file after
    // SetUp has loaded the pool, so the placement has to take the statistics from the file.
    PlayerSeasonStats real;
    real.Games = 10;
    ASSERT_TRUE(f.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), real));
    ASSERT_TRUE(f.Flush());
    // Slot 1 holds another team, whose year the load of the receiving team leaves alone.
    test::LoadTeamInto(2, 1);
    // Set after the load, which would overwrite it. A year of 1990 gives 1990 - 1850 = 140, and
    // 2050 gives 200.
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.slotOneYear);
    ASSERT_TRUE(Place(k, Team, 3)) << c.slotOneYear;
    EXPECT_EQ(RosterRecord(DraftRun.SavedPlayerIndex, PlayerRecordKind::RealStats)[91], c.offset) << c.slotOneYear;
    ++k;
  }
}

TEST_F(PlayerPlacementTest, AFailedSaveLeavesTheFilesAsTheyWereAndThePlayerInThePool) {
  // A folder where a file must be written: the roster's replacement, or the pool's usage file.
  // A roster is rewritten in place where it can be; one that is a link to a file elsewhere is
  // replaced whole, through its temporary name.
  for (const char* blocked : {"FB3.1.gvtmp", "AGENTS-II"}) {
    OpenSlotsThreeAndSeven();
    const bool rosterCase = std::string(blocked) == "FB3.1.gvtmp";
    const std::filesystem::path roster = *MapPath(LeagueFilePath("FB3.1"));
    const std::filesystem::path rosterTarget = roster.parent_path() / "roster-elsewhere";
    // Moves the real roster aside and puts a link in its place, which forces the save to go
    // through the temporary name that is blocked below.
    if (rosterCase) {
      std::filesystem::rename(roster, rosterTarget);
      std::filesystem::create_symlink(rosterTarget, roster);
    }
    const std::string path = LeagueFilePath(blocked);
    // The temporary file does not normally exist, so this gives an empty string and there is
    // nothing to put back. For the usage file it holds the contents to restore.
    const std::string kept = ReadFileBytes(path).value_or("");
    DeleteFile(path);
    ASSERT_TRUE(MakeFolder(path));
    // A file inside keeps the folder from being removed or replaced as if it were empty.
    ASSERT_TRUE(WriteFileBytes(path + "\\inside", "x"));
    // The snapshot includes the blocking folder, so the comparison below covers just what the
    // failed placement did.
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    EXPECT_FALSE(Place(1, Team, 3)) << blocked;
    EXPECT_EQ(AgentPool.AgentIdentities[1].TeamNumber, AvailableAgentTeam) << blocked;
    EXPECT_FALSE(test::Messages().log.empty()) << blocked;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << blocked;
    std::error_code ec;
    std::filesystem::remove_all(*MapPath(path), ec);
    if (!kept.empty()) {
      ASSERT_TRUE(WriteFileBytes(path, kept));
    }
    // The link must still be a link after the failure. The real file then returns to its name, so
    // the next case starts from an ordinary roster.
    if (rosterCase) {
      EXPECT_TRUE(std::filesystem::is_symlink(roster));
      std::filesystem::remove(roster);
      std::filesystem::rename(rosterTarget, roster);
    }
  }
}

}  // namespace
}  // namespace gv
