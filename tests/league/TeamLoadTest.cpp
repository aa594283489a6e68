#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/RulesHooks.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/PlayerNicknames.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "RecordBytes.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {


// Records every step and rule group a load reaches.
struct Trace {
  std::vector<std::string> seen;
  Trace() {
    TeamLoadObserver.StepReached = [this](std::string_view what) { seen.emplace_back(what); };
  }
  ~Trace() { TeamLoadObserver.StepReached = nullptr; }
  bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }
  long Count(const std::string& what) const { return std::count(seen.begin(), seen.end(), what); }
  // The trace without the rule groups run inside the roster loop.
  std::vector<std::string> TeamLevel() const {
    std::vector<std::string> out;
    for (const auto& s : seen)
      if (s != "RepairPlayerIdentity" && s != "ClearRosterSlotWithoutPlayer" && s != "RepairValidPlayerRecords") out.push_back(s);
    return out;
  }
};

// The whole order of a load outside a game session, of a pro team with a format-2004 roster.
std::vector<std::string> FullLoadOrder() {
  return {"step 1", "step 2", "step 3", "ValidateTeamRecord", "step 4", "RepairTeamAbbreviationYardsAndCoach", "step 5",
          "LoadTeamCoachAndGamePlan", "step 6", "step 7", "RepairTeamMiscCaliberAndRecord", "ResetTeamGameTotals", "RepairTeamMiscSongColoursAndLogo", "RepairTeamTotalsAndOldPark",
          "step 8", "step 9", "step 10", "ResetCollegeUsageBases", "step 11", "step 12", "UpgradeUsageRecords", "MarkOriginalTeams", "step 13",
          "step 14", "ClearCoverageAndBiography", "NormalizeNamesAndCorrections", "RaiseWorkhorseDurability", "RaiseCollegeDurability", "ApplySeasonPenaltyLettersAndCorrections", "UpgradePlayerCoachSettings", "RepairUniformsPhotosAndDurabilityGrade", "step 15", "step 16", "RenumberHomeParkAndClearOldSalaries", "RepairAgeAndQuarterbackGrades",
          "SetTeamMiscFormatWord", "RepairDurabilityUsageAndLongGains", "step 17", "RemoveOverusedPlayersFromLineups", "step 18", "RepairTeamRatingsColoursAndPassSum", "step 19", "RepairBlockingEarlyGamesAndConvertRatings", "step 20", "SetCollegeRushingBase",
          "step 21", "step 22", "FillMissingRatings", "ComputeOverallDefense", "ComputeRunAndReceivingFigures", "SetPlayerSalaries", "step 23", "RepairCountersAndCollegeCatchRatings", "RaiseDurabilityFromGamesPlayed",
          "SetUsageRateBases", "step 24", "RepairTeamFieldPicturesLogoAndHistory", "step 25", "SetSeasonGamesAllowed", "RepairSeasonKickCounters", "AssignFranchiseAbbreviationAndColours", "RepairRedZoneCounters", "ApplyFixedRunnerRatings", "ApplyFixedKickingFigures", "step 26", "ListInactivePlayers",
          "step 27", "ReadPlayerNicknames", "ReadAlternateRealityRecords", "step 28", "RecomputeDurabilityLetters", "ClearGameCounters", "RepairDepthRanks", "step 29", "RenumberOldPlanFormations", "ThinOutReceiverFormations", "RepairHomeParkRange", "MoveRelocatedTeamsHomePark", "MarkKickBlockers", "DefaultTeamFont",
          "RebuildOldHistoricalLineups", "RepairSecondPuntReturner", "RepairFullNameBlanks", "step 30", "AssignTimeZoneCanadaAndCity", "InitFatigueMeters", "ValidateGamePlanPlayerSlots",
          "UpgradeTeamGamePlan", "RepairStartingQuarterbackList", "PlaceStartingQuarterback", "ComputePlayerMarketValue", "RebuildLineupsOnRequest"};
}

class TeamLoad : public test::LeagueFixture {};

// ---- Guard ----------------------------------------------------------------------------------

TEST_F(TeamLoad, TeamZeroOrASlotNumberAbove192LeavesTheSlotUntouched) {
  struct Case {
    int team;
    int slotTeamNumber;
  };
  const Case cases[] = {{0, 0}, {0, 1}, {1, 193}, {1, 255}, {193, 193}, {193, 1}};
  for (const Case& c : cases) {
    League.SlotTeam[2].LocationName = "Untouched";
    League.KickoffKicker[2] = 7;
    League.Punter[2] = 9;
    League.SlotPlayerIds[2][1].FullName = "Kept,Player";
    League.SlotPlayerIds[2][1].TeamNumber = 44;
    League.CurrentTeamNumber = c.team;
    League.CurrentTeamSlot = 2;
    League.SlotTeamNumber[2] = static_cast<int16_t>(c.slotTeamNumber);
    Trace trace;
    LoadTeam();
    EXPECT_TRUE(trace.seen.empty()) << c.team << "/" << c.slotTeamNumber;
    EXPECT_EQ(League.SlotTeam[2].LocationName, "Untouched") << c.team << "/" << c.slotTeamNumber;
    EXPECT_EQ(League.KickoffKicker[2], 7);
    EXPECT_EQ(League.Punter[2], 9);
    EXPECT_EQ(League.SlotPlayerIds[2][1].FullName, "Kept,Player");
    EXPECT_EQ(League.SlotPlayerIds[2][1].TeamNumber, 44);
  }
}

// ---- Order of the steps ---------------------------------------------------------------------

TEST_F(TeamLoad, RunsItsThirtyStepsAndRuleGroupsInOrder) {
  Trace trace;
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(trace.TeamLevel(), FullLoadOrder());
  // The roster loop: the identity rules for every roster slot, then the rules of its kind.
  EXPECT_EQ(trace.Count("RepairPlayerIdentity"), 100);
  EXPECT_EQ(trace.Count("RepairValidPlayerRecords") + trace.Count("ClearRosterSlotWithoutPlayer"), 100);
  EXPECT_GE(trace.Count("RepairValidPlayerRecords"), 40);
  // The selectors point at the team again when the load ends.
  EXPECT_EQ(League.CurrentTeamNumber, 2);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentStatSet, 3);
}

TEST_F(TeamLoad, ARawLoadStopsAfterStepTwelve) {
  // A raw load ends before step 21, the load's own write of the game plan.
  Session.RawModelLoad = "Y";
  Trace trace;
  test::LoadTeamInto(3, 1);
  ASSERT_FALSE(trace.seen.empty());
  EXPECT_EQ(trace.seen.back(), "step 13");
  EXPECT_TRUE(trace.Saw("UpgradeUsageRecords"));
  EXPECT_TRUE(trace.Saw("MarkOriginalTeams"));
  for (const char* after : {"step 14", "ClearCoverageAndBiography", "NormalizeNamesAndCorrections", "LoadTeamStat2000", "step 21", "ReadPlayerNicknames", "RebuildLineupsOnRequest"}) {
    EXPECT_FALSE(trace.Saw(after)) << after;
  }
  // The records are read all the same.
  EXPECT_EQ(Trim(League.SlotTeam[1].LocationName), Trim(League.TeamCityNames[3]));
  EXPECT_EQ(League.SlotPlayerIds[1][1].TeamNumber, 3);

  Session.RawModelLoad = "N";
  Trace full;
  test::LoadTeamInto(3, 1);
  EXPECT_TRUE(full.Saw("step 21"));
}

TEST_F(TeamLoad, StepsThatDependOnTheSessionRunOnlyWhereTheyApply) {
  struct Case {
    const char* session;
    const char* resuming;
    bool r69, r75, d18;
  };
  const Case cases[] = {{"N", "N", true, true, true}, {"Y", "N", true, false, false}, {"Y", "Y", false, false, false}};
  for (const Case& c : cases) {
    Session.GameSessionActive = c.session;
    Session.ResumingSavedGame = c.resuming;
    Session.GameType = "E";
    Trace trace;
    test::LoadTeamInto(1, 2);
    EXPECT_EQ(trace.Saw("ListInactivePlayers"), c.r69) << c.session << c.resuming;
    EXPECT_EQ(trace.Saw("RepairFullNameBlanks"), c.r75) << c.session << c.resuming;
    EXPECT_EQ(trace.Saw("ComputePlayerMarketValue"), c.d18) << c.session << c.resuming;
    EXPECT_EQ(trace.seen.back(), "RebuildLineupsOnRequest");
  }
}

TEST_F(TeamLoad, OnlyACollegeTeamWithoutAStadiumAfter1998LooksOneUp) {
  struct Case {
    const char* type;
    int park;
    int season;
    bool looked;
  };
  const Case cases[] = {{"C", 1, 1999, true},  {"C", 0, 2010, true},  {"C", 2, 2010, false},
                        {"C", 1, 1998, false}, {"P", 1, 2010, false}, {"D", 0, 2010, false}};
  for (const Case& c : cases) {
    TeamRecord team;
    {
      RecordFile f(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
      f.ReadRecord(1, team);
      team.TeamType = c.type;
      team.HomePark = static_cast<int16_t>(c.park);
      team.SeasonYear = static_cast<int16_t>(c.season);
      f.WriteRecord(1, team);
    }
    Trace trace;
    test::LoadTeamInto(1, 1);
    EXPECT_EQ(trace.Saw("AssignCollegeStadium"), c.looked) << c.type << c.park << " " << c.season;
  }
}

// ---- The roster -----------------------------------------------------------------------------

TEST_F(TeamLoad, AnEmptyRosterFileGivesHundredInvalidSlotsAndNoRoleHolders) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(RosterFileName(2)), ""));
  // Whatever the slot held before, roles included, does not survive.
  test::LoadTeamInto(1, 3);
  ASSERT_NE(League.Punter[3], 0);
  ASSERT_NE(League.KickoffKicker[3], 0);
  League.SpecialTeamsGunners[3][2] = 12;
  League.DepthCharts[3][5][1] = 6;

  Trace trace;
  test::LoadTeamInto(2, 3);
  EXPECT_EQ(trace.Count("ClearRosterSlotWithoutPlayer"), 100);
  EXPECT_EQ(trace.Count("RepairValidPlayerRecords"), 0);
  for (int p = 1; p <= RosterSize; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[3][p].TeamNumber, 0) << p;
    EXPECT_TRUE(Trim(League.SlotPlayerIds[3][p].FullName).empty()) << p;
  }
  EXPECT_EQ(League.KickoffKicker[3], 0);
  EXPECT_EQ(League.FieldGoalKicker[3], 0);
  EXPECT_EQ(League.Punter[3], 0);
  EXPECT_EQ(League.PuntReturner1[3], 0);
  EXPECT_EQ(League.PuntReturner2[3], 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(League.KickReturners[3][i], 0);
    EXPECT_EQ(League.SpecialTeamsGunners[3][i], 0);
  }
  EXPECT_EQ(League.HolderPlayer[3], 0);
  EXPECT_EQ(League.LongSnapperPlayer[3], 0);
  EXPECT_EQ(League.DepthCharts[3][5][1], 0);
  // The team record is the team's all the same.
  EXPECT_EQ(Trim(League.SlotTeam[3].LocationName), Trim(League.TeamCityNames[2]));
}

TEST_F(TeamLoad, TheRolesAndLineupPositionsOfThePlayersGoIntoTheSlot) {
  // Give two players lineup positions on disk, one of them out of range.
  RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
  PlayerRatings r;
  const int64_t n3 = RosterRecordNumber(RosterFormat2004, 3, PlayerRecordKind::Ratings);
  roster.ReadRecord(n3, r);
  r.OffenseFormationPositions[1] = 4;
  r.OffenseFormationPositions[12] = 12;  // no lineup has a 12th position
  r.OffenseFormation13Position = 5;
  r.DefenseFormationPositions[15] = 3;
  r.DefenseFormation16Position = 2;
  roster.WriteRecord(n3, r);
  roster.Flush();

  test::LoadTeamInto(1, 2);
  const LeagueState& L = League;
  auto slotOf = [&](const char* position, int nth) {
    int seen = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (Trim(L.SlotPlayerIds[2][p].OffensePosition) == position || Trim(L.SlotPlayerIds[2][p].DefensePosition) == position ||
          Trim(L.SlotPlayerIds[2][p].SpecialTeamsPosition) == position)
        if (++seen == nth) return p;
    return 0;
  };
  EXPECT_EQ(L.Punter[2], slotOf("P", 1));
  EXPECT_EQ(L.HolderPlayer[2], slotOf("P", 1));
  EXPECT_EQ(L.FieldGoalKicker[2], slotOf("K", 1));
  EXPECT_EQ(L.KickoffKicker[2], slotOf("K", 1));
  EXPECT_NE(L.LongSnapperPlayer[2], 0);
  EXPECT_NE(L.KickReturners[2][1], 0);
  EXPECT_NE(L.KickReturners[2][2], 0);
  EXPECT_NE(L.PuntReturner1[2], 0);
  EXPECT_NE(L.PuntReturner2[2], 0);
  EXPECT_EQ(L.DepthCharts[2][3][1], 4);
  EXPECT_EQ(L.DepthCharts[2][3][12], 0);
  EXPECT_EQ(L.SlotPlayerRatings[2][3].OffenseFormationPositions[12], 0);
  EXPECT_EQ(L.DepthCharts[2][3][13], 5);
  EXPECT_EQ(L.DefenseDepthCharts[2][3][15], 3);
  EXPECT_EQ(L.DefenseDepthCharts[2][3][16], 2);
}

TEST_F(TeamLoad, AnInjuredPlayerOfALeagueGameKeepsHisRoleOutOfTheSlot) {
  // Injuries run their course: no healing by the games the player missed in reality.
  LeagueRules.LimitInjuryGames = 0;
  test::LoadTeamInto(1, 1);
  const int punter = League.Punter[1];
  ASSERT_NE(punter, 0);
  League.SlotPlayerIds[1][punter].CurrentInjury = 2;
  ASSERT_TRUE(SaveTeam());

  struct Case {
    const char* session;
    const char* type;
    bool punts;
  };
  const Case cases[] = {{"N", "L", true}, {"Y", "E", true}, {"Y", "L", false}};
  for (const Case& c : cases) {
    Session.GameSessionActive = c.session;
    Session.GameType = c.type;
    test::LoadTeamInto(1, 1);
    EXPECT_EQ(League.Punter[1] == punter, c.punts) << c.session << c.type;
  }
}

TEST_F(TeamLoad, AFormat2004RosterIsReadWithEightRecordsAPlayer) {
  test::LoadTeamInto(1, 1);
  const int p = 44;
  const PlayerIdentity& id = League.SlotPlayerIds[1][p];
  ASSERT_EQ(id.TeamNumber, 1);
  // Each record of the player matches the bytes at its number.
  RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
  EXPECT_EQ(EncodeRecord(id), roster.Read(RosterRecordNumber(2004, p, PlayerRecordKind::Identity)));
  EXPECT_EQ(EncodeRecord(League.SlotPlayerRatings[1][p]), roster.Read(RosterRecordNumber(2004, p, PlayerRecordKind::Ratings)));
  EXPECT_EQ(EncodeRecord(League.SlotPlayerTraits[1][p]), roster.Read(RosterRecordNumber(2004, p, PlayerRecordKind::Traits)));
  EXPECT_EQ(EncodeRecord(League.SlotPlayerUsage[1][p]), roster.Read(RosterRecordNumber(2004, p, PlayerRecordKind::Usage)));
}

// An old roster: three records a player, the format word of the team record not 2004.
void WriteOldRoster(int t, int players) {
  const std::string path = LeagueFilePath(RosterFileName(t));
  ASSERT_TRUE(WriteFileBytes(path, ""));
  RecordFile roster(path, PlayerRecordLength);
  for (int p = 1; p <= players; ++p) {
    PlayerIdentity id;
    id.TeamNumber = static_cast<uint8_t>(t);
    id.FullName = "Oldtimer,No" + std::to_string(p);
    id.ShortName = "Oldtimer";
    id.OffensePosition = "RB";
    PlayerSeasonStats real, replay;
    real.Games = 12;
    real.RushAttempts = static_cast<int16_t>(100 + p);
    real.SeasonYearOffset = 98;
    replay.Games = 3;
    replay.RushAttempts = static_cast<int16_t>(20 + p);
    roster.Write(3 * p - 2, EncodeRecord(id));
    roster.Write(3 * p - 1, EncodeRecord(real));
    roster.Write(3 * p, EncodeRecord(replay));
  }
  roster.Flush();
  TeamRecord team;
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  teams.ReadRecord(t, team);
  team.FormatWord = 0;
  team.Wins = 2;
  teams.WriteRecord(t, team);
}

TEST_F(TeamLoad, AnOldRosterIsReadWithThreeRecordsAPlayerAndItsArraysFromStat2000) {
  WriteOldRoster(2, 30);
  // STAT2000: one block for roster slot 5 of team 2.
  Stat2000Record block;
  block.Stat2000Set = 2;
  block.Stat2000Player = 5;
  block.ExtraArrayA[1] = 17;
  block.StatArrayC[10] = 1999;
  test::PutFileRecord(Stat2000FileName, Stat2000Record::RecordLength, Stat2000RecordNumber(2, 1), EncodeRecord(block));

  // Slot 1 held a full team: its ratings must not survive into the old players.
  test::LoadTeamInto(1, 1);
  ASSERT_NE(League.SlotPlayerUsage[1][5].Weight, 0);

  Trace trace;
  test::LoadTeamInto(2, 1);
  EXPECT_TRUE(trace.Saw("LoadTeamStat2000"));
  for (int p : {1, 5, 30}) {
    EXPECT_EQ(Trim(League.SlotPlayerIds[1][p].FullName), "Oldtimer,No" + std::to_string(p));
    EXPECT_EQ(League.SlotPlayerStats[1][1][p].RushAttempts, 100 + p);
    EXPECT_EQ(League.SlotPlayerStats[2][1][p].RushAttempts, 20 + p);
    EXPECT_EQ(League.SlotPlayerUsage[1][p].Weight, 0) << p;
    // Converted to the current scale once, at this load.
    EXPECT_EQ(League.SlotPlayerRatings[1][p].RatingsConvertedMarker, RatingsConvertedValue) << p;
  }
  EXPECT_EQ(League.SlotPlayerExtraStats[2][1][5].ExtraArrayA[1], 17);
  EXPECT_EQ(League.SlotPlayerStatArrays[2][1][5].StatArrayC[10], 1999);
  EXPECT_EQ(League.SlotPlayerExtraStats[2][1][6].ExtraArrayA[1], 0);
  // Nothing is read past the old layout's 300 records.
  EXPECT_EQ(League.SlotPlayerIds[1][31].TeamNumber, 0);

  // A format-2004 roster does not look at STAT2000.
  Trace again;
  test::LoadTeamInto(1, 1);
  EXPECT_FALSE(again.Saw("LoadTeamStat2000"));
}

TEST_F(TeamLoad, LoadingTwiceGivesTheSameSlot) {
  test::LoadTeamInto(3, 2);
  std::vector<std::vector<uint8_t>> first;
  for (int p = 1; p <= RosterSize; ++p) {
    first.push_back(EncodeRecord(League.SlotPlayerIds[2][p]));
    first.push_back(EncodeRecord(League.SlotPlayerRatings[2][p]));
    first.push_back(EncodeRecord(League.SlotPlayerTraits[2][p]));
    first.push_back(EncodeRecord(League.SlotPlayerUsage[2][p]));
    first.push_back(EncodeRecord(League.SlotPlayerStats[1][2][p]));
  }
  const int punter = League.Punter[2];
  test::LoadTeamInto(4, 2);  // another team in between
  test::LoadTeamInto(3, 2);
  std::size_t k = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    EXPECT_EQ(EncodeRecord(League.SlotPlayerIds[2][p]), first[k++]) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerRatings[2][p]), first[k++]) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerTraits[2][p]), first[k++]) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerUsage[2][p]), first[k++]) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerStats[1][2][p]), first[k++]) << p;
  }
  EXPECT_EQ(League.Punter[2], punter);
}

// Every table of slot s a roster's load fills, as bytes, with the slot's role holders.
std::vector<std::vector<uint8_t>> SlotImage(int s) {
  const LeagueState& L = League;
  std::vector<std::vector<uint8_t>> image;
  for (int p = 1; p <= RosterSize; ++p) {
    image.push_back(EncodeRecord(L.SlotPlayerIds[s][p]));
    for (int set = 1; set <= StatSetCount; ++set) {
      image.push_back(EncodeRecord(L.SlotPlayerStats[set][s][p]));
      image.push_back(EncodeRecord(L.SlotPlayerExtraStats[set][s][p]));
      image.push_back(EncodeRecord(L.SlotPlayerStatArrays[set][s][p]));
      image.push_back(EncodeRecord(L.SlotTeamStatBlocks[set][s][p]));
    }
    image.push_back(EncodeRecord(L.SlotPlayerRatings[s][p]));
    image.push_back(EncodeRecord(L.SlotPlayerTraits[s][p]));
    image.push_back(EncodeRecord(L.SlotPlayerUsage[s][p]));
    image.push_back(EncodeRecord(L.AlternateRealityRatings[s][p]));
    image.emplace_back(L.PlayerNicknames[s][p].begin(), L.PlayerNicknames[s][p].end());
    image.push_back({L.RosterSlotKeptRecords[s][p]});
    image.emplace_back(L.DepthCharts[s][p].begin(), L.DepthCharts[s][p].end());
    image.emplace_back(L.DefenseDepthCharts[s][p].begin(), L.DefenseDepthCharts[s][p].end());
  }
  image.push_back({static_cast<uint8_t>(L.KickoffKicker[s]), static_cast<uint8_t>(L.FieldGoalKicker[s]),
                   static_cast<uint8_t>(L.Punter[s]), static_cast<uint8_t>(L.PuntReturner1[s]),
                   static_cast<uint8_t>(L.PuntReturner2[s]), static_cast<uint8_t>(L.HolderPlayer[s]),
                   static_cast<uint8_t>(L.LongSnapperPlayer[s])});
  image.emplace_back(L.KickReturners[s].begin(), L.KickReturners[s].end());
  return image;
}

// Patterned bytes decoded into every record of every roster slot of slot s that a load clears
// or reads (the current game's set is the load's to keep).
void FillSlotWithOtherRecords(int s) {
  LeagueState& L = League;
  unsigned seed = 100;
  auto next = [&seed] { return test::PatternBytes(PlayerRecordLength, ++seed); };
  for (int p = 1; p <= RosterSize; ++p) {
    DecodeRecord(next().data(), L.SlotPlayerIds[s][p]);
    for (int set = RealStatSet; set <= ReplayStatSet; ++set) DecodeRecord(next().data(), L.SlotPlayerStats[set][s][p]);
    DecodeRecord(next().data(), L.SlotPlayerExtraStats[ReplayStatSet][s][p]);
    DecodeRecord(next().data(), L.SlotPlayerStatArrays[ReplayStatSet][s][p]);
    DecodeRecord(next().data(), L.SlotPlayerRatings[s][p]);
    DecodeRecord(next().data(), L.SlotPlayerTraits[s][p]);
    DecodeRecord(next().data(), L.SlotPlayerUsage[s][p]);
    L.SlotPlayerIds[s][p].TeamNumber = static_cast<uint8_t>(p % 3 == 0 ? 2 : 9);  // some look like the team's
    L.AlternateRealityRatings[s][p].Raw.fill(static_cast<uint8_t>(p));
    L.PlayerNicknames[s][p] = "Other" + std::to_string(p);
    for (int set = 1; set <= StatSetCount; ++set) L.SlotTeamStatBlocks[set][s][p].ExtraArrayA[1] = static_cast<int16_t>(p);
    L.RosterSlotKeptRecords[s][p] = 7;
  }
}

// The load clears only the records the roster does not store: the others are read whole
// before the rules of any roster slot look at them. A slot holding another team's records
// must end as a cleared slot does, with the same draws taken, whatever the roster file is.
TEST_F(TeamLoad, ASlotHoldingOtherRecordsLoadsAsAClearedSlot) {
  constexpr int Team = 2;
  constexpr int Slot = 1;
  struct Case {
    const char* what;
    std::function<void()> roster;
  };
  const Case cases[] = {
      {"format 2004", [] {}},
      {"old roster", [] { WriteOldRoster(Team, 30); }},
      {"old roster cut after a player's identity record",
       [] {
         WriteOldRoster(Team, 30);
         RecordFile roster(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
         ASSERT_TRUE(roster.Truncate(88));
       }},
      {"full old roster", [] { WriteOldRoster(Team, RosterSize); }},
      {"empty roster file", [] { ASSERT_TRUE(WriteFileBytes(LeagueFilePath(RosterFileName(Team)), "")); }},
      {"no roster file", [] { std::filesystem::remove(*MapPath(LeagueFilePath(RosterFileName(Team)))); }},
  };
  for (const Case& c : cases) {
    auto load = [&](void (*prepareSlot)(int)) {
      test::RestoreFixtureLeague();
      c.roster();
      prepareSlot(Slot);
      SeedRandom(4477);
      test::LoadTeamInto(Team, Slot);
      return std::pair{SlotImage(Slot), RandomRoll(1000000)};
    };
    const auto [cleared, clearedNext] = load(ClearSlotPlayerRecords);
    const auto [other, otherNext] = load(FillSlotWithOtherRecords);
    ASSERT_EQ(other.size(), cleared.size()) << c.what;
    for (std::size_t i = 0; i < cleared.size(); ++i) EXPECT_EQ(other[i], cleared[i]) << c.what << ", entry " << i;
    EXPECT_EQ(otherNext, clearedNext) << c.what;
  }
}

// ---- Last-game data -------------------------------------------------------------------------

TEST_F(TeamLoad, LastGameDataStartsOverUnlessInitialisedForAPlayerWithReplayGames) {
  // Player 2 of team 1 has replay games; players 3 and 4 have none.
  {
    RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
    PlayerSeasonStats replay;
    const int64_t n = RosterRecordNumber(2004, 2, PlayerRecordKind::ReplayStats);
    roster.ReadRecord(n, replay);
    replay.Games = 3;
    roster.WriteRecord(n, replay);
  }
  struct Case {
    int p;
    int marker;
    bool kept;
  };
  const Case cases[] = {{2, 99, true}, {2, 98, false}, {3, 99, false}, {4, 0, false}};
  for (const Case& c : cases) {
    TeamGameData g;
    g.GameDataMarker = static_cast<uint8_t>(c.marker);
    g.GameFiguresA[1] = 11;
    g.GameFiguresB[20] = 22;
    g.GameFiguresC[7] = 33;
    g.GameFiguresA[21] = 44;  // past the figures the load starts over
    g.GameFiguresCount = 5;
    test::PutFileRecord(GameDataFileName, TeamGameData::RecordLength, GameDataRecordNumber(1, c.p), EncodeRecord(g));
    test::LoadTeamInto(1, 2);
    const TeamGameData& read = League.LeaguePlayerGameData[c.p][1];
    EXPECT_EQ(read.GameDataMarker, 99);
    EXPECT_EQ(read.GameFiguresA[1], c.kept ? 11 : 0) << c.p << "/" << c.marker;
    EXPECT_EQ(read.GameFiguresB[20], c.kept ? 22 : 0);
    EXPECT_EQ(read.GameFiguresC[7], c.kept ? 33 : 0);
    EXPECT_EQ(read.GameFiguresCount, c.kept ? 5 : 0);
    EXPECT_EQ(read.GameFiguresA[21], 44);
  }
}

// ---- Other steps ----------------------------------------------------------------------------

TEST_F(TeamLoad, ARealSeasonShorterThanSixGamesCountsAsSix) {
  // A team without players: no player's season factors set the length first.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(RosterFileName(1)), ""));
  League.RealSeasonGames[1] = 4;
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.RealSeasonGames[1], 6);
  League.RealSeasonGames[1] = 16;
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.RealSeasonGames[1], 16);
}

TEST_F(TeamLoad, TheGamePlanIsWrittenBackByTheLoad) {
  // A byte of the plan no field names, changed on disk, is read and written back as read;
  // the record is rewritten over zeros after its used part.
  std::vector<uint8_t> plan = test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 2);
  plan[6000] = 77;
  plan[9000] = 55;
  test::PutFileRecord("FbGameplan", TeamGamePlan::RecordLength, 2, plan);
  test::LoadTeamInto(2, 1);
  const std::vector<uint8_t> after = test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 2);
  EXPECT_EQ(after[6000], 77);
  EXPECT_EQ(after[9000], 0);
}

TEST_F(TeamLoad, NicknamesAndAlternateRecordsOfTheTeamsPlayersAreReadSoASaveKeepsThem) {
  auto nickname = [](int marker, const std::string& name) {
    NicknameRecord r;
    r.NicknameMarker = static_cast<uint8_t>(marker);
    r.Nickname = name;
    return EncodeRecord(r);
  };
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 3), nickname(22, "Night Train"));
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 4), nickname(0, "Not Yet Given"));
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 80), nickname(22, "Nobody"));
  ASSERT_FALSE(FileExists(LeagueFilePath(AlternateFileName)));
  League.AlternateRealityRatings[1][3].RushAveragePercent = 77;  // left by another team

  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.PlayerNicknames[1][3], "Night Train");
  EXPECT_EQ(League.PlayerNicknames[1][4], "Not Yet Given");  // the known set does not name him
  EXPECT_EQ(League.PlayerNicknames[1][80], "");  // not a player of the team
  EXPECT_EQ(League.AlternateRealityRatings[1][3].RushAveragePercent, 0);
  EXPECT_FALSE(FileExists(LeagueFilePath(AlternateFileName)));

  AlternateRecord alternate;
  alternate.RushAveragePercent = 130;
  test::PutFileRecord(AlternateFileName, 50, AlternateRecordNumber(2, 3), EncodeRecord(alternate));
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.AlternateRealityRatings[1][3].RushAveragePercent, 130);

  LeagueRules.AlternateReality = 1;
  ASSERT_TRUE(SaveTeam());
  EXPECT_EQ(test::GetText(test::FileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 3)), 1, 11), "Night Train");
  EXPECT_EQ(test::FileRecord(AlternateFileName, 50, AlternateRecordNumber(2, 3))[1], 130);
}

TEST_F(TeamLoad, TheRulesLoadLoadsTeamOneIntoSlotOne) {
  League.SlotTeamNumber[1] = 0;
  RulesHooks.LoadTeamOneIntoSlotOne();
  EXPECT_EQ(League.SlotTeamNumber[1], 1);
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(Trim(League.SlotTeam[1].LocationName), Trim(League.TeamCityNames[1]));
  EXPECT_EQ(League.SlotPlayerIds[1][1].TeamNumber, 1);
}

// The rules' one-time roster-limit default reads team 1 through slot 1. A reload kept round the
// work on another team in slot 1 leaves that team there: the default still judges team 1's
// type, and the slot, its players and the team selectors are the work's again afterwards.
TEST_F(TeamLoad, ARulesReloadKeptRoundTheWorkInSlotOneLeavesItsTeam) {
  // Team 1 counts as a team of the other league of 1960 when the default reads it.
  const auto typeOfSlotOne = RulesHooks.SlotOneTeamType;
  RulesHooks.SlotOneTeamType = [] { return std::string(League.SlotTeamNumber[1] == 1 ? "A" : "P"); };
  struct Case {
    int heldTeam;  // in slot 1 before the rules load, 0 none
    int slotAfter;
  };
  const Case cases[] = {{2, 2}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldTeam);
    if (c.heldTeam != 0) {
      test::LoadTeamInto(c.heldTeam, 1);
    } else {
      League.SlotTeamNumber[1] = 0;
    }
    League.CurrentTeamNumber = c.heldTeam;
    League.CurrentTeamSlot = 1;
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.Marker897 = 0;  // the roster-limit default not applied yet
    LeagueRules.RulesYear = 1960;
    LeagueRules.LeagueType = "P";
    ASSERT_TRUE(SaveLeagueRules());
    const SlotOneWork work = KeepSlotOneWork();
    ASSERT_TRUE(LoadLeagueRules());
    PutBackSlotOneWork(work);
    EXPECT_EQ(LeagueRules.Marker897, 199);
    EXPECT_EQ(LeagueRules.RosterLimit, 35);  // team 1 played in the other league of 1960
    EXPECT_EQ(League.SlotTeamNumber[1], c.slotAfter);
    EXPECT_EQ(League.SlotPlayerIds[1][1].TeamNumber, c.slotAfter);
    EXPECT_EQ(Trim(League.SlotTeam[1].LocationName), Trim(League.TeamCityNames[c.slotAfter]));
    EXPECT_EQ(League.CurrentTeamNumber, c.heldTeam != 0 ? c.heldTeam : 1);
    EXPECT_EQ(League.CurrentTeamSlot, 1);
  }
  RulesHooks.SlotOneTeamType = typeOfSlotOne;
}

// ---- The last team number -------------------------------------------------------------------

// Team 192, the last of a full league, is stored at the end of every file that holds all
// teams; a load of it fills its slot as the load of any other team does.
TEST_F(TeamLoad, TheLastTeamNumberLoadsIntoItsSlot) {
  // Team 2 of the fixture, saved again as team 192 through the program's own writer.
  test::LoadTeamInto(2, 3);
  const std::string location = League.SlotTeam[3].LocationName;
  const std::string firstPlayer = League.SlotPlayerIds[3][1].FullName;
  const int players = [] {
    int n = 0;
    for (int p = 1; p <= RosterSize; ++p) n += League.SlotPlayerIds[3][p].TeamNumber == 2 ? 1 : 0;
    return n;
  }();
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[3][p].TeamNumber == 2) League.SlotPlayerIds[3][p].TeamNumber = 192;
  test::SaveTeamFrom(192, 3);
  League.TeamCityNames[192] = RTrim(location);

  test::LoadTeamInto(192, 1);

  EXPECT_EQ(League.SlotTeamNumber[1], 192);
  EXPECT_EQ(League.SlotTeam[1].LocationName, location);
  EXPECT_EQ(League.SlotPlayerIds[1][1].FullName, firstPlayer);
  int loaded = 0;
  for (int p = 1; p <= RosterSize; ++p) loaded += League.SlotPlayerIds[1][p].TeamNumber == 192 ? 1 : 0;
  EXPECT_EQ(loaded, players);
  EXPECT_GT(players, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

// ---- Nicknames from the set of known players ------------------------------------------------

// A record without the settled marker takes the set's nickname when the set knows the player
// (cut to 20 characters), keeps its own otherwise; a marked record keeps its nickname even
// when the set knows him. The save writes every record marked, so the set is asked once.
TEST_F(TeamLoad, UnmarkedNicknamesComeFromTheKnownSetAndTheSaveMarksThemSettled) {
  auto nickname = [](int marker, const std::string& name) {
    NicknameRecord r;
    r.NicknameMarker = static_cast<uint8_t>(marker);
    r.Nickname = name;
    return EncodeRecord(r);
  };
  test::LoadTeamInto(2, 1);
  auto fullName = [](int p) { return League.PlayerFirstNames[1][p] + " " + League.PlayerLastNames[1][p]; };
  NicknameSet.KnownNicknames = {{fullName(3), "Set Three"},
                                {fullName(4), "A Nickname Of 23 Chars."},
                                {fullName(6), "Set Six"}};
  ASSERT_EQ(NicknameSet.KnownNicknames[1].Nickname.size(), 23u);
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 3), nickname(22, "Night Train"));
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 4), nickname(0, "Old Four"));
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 5), nickname(7, "Kept Five"));
  test::PutFileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 6), nickname(0, ""));

  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.PlayerNicknames[1][3], "Night Train");           // marked: the set is not asked
  EXPECT_EQ(League.PlayerNicknames[1][4], "A Nickname Of 23 Cha");  // the set's, first 20
  EXPECT_EQ(League.PlayerNicknames[1][5], "Kept Five");             // unknown to the set
  EXPECT_EQ(League.PlayerNicknames[1][6], "Set Six");

  test::SaveTeamFrom(2, 1);
  for (int p : {3, 4, 5, 6, 7}) {
    const auto record = test::FileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, p));
    EXPECT_EQ(record[0], 22) << p;
  }
  EXPECT_EQ(Trim(test::GetText(test::FileRecord(NicknamesFileName, 25, NicknameRecordNumber(2, 4)), 1, 24)),
            "A Nickname Of 23 Cha");

  // Marked now, the set no longer decides: a changed set leaves the saved nickname.
  NicknameSet.KnownNicknames = {{fullName(6), "Another Six"}};
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.PlayerNicknames[1][6], "Set Six");
}

// The key is the first name, one blank and the last name, compared exactly.
TEST_F(TeamLoad, TheKnownSetMatchesTheFullNameExactly) {
  test::LoadTeamInto(2, 1);
  const std::string first = League.PlayerFirstNames[1][3], last = League.PlayerLastNames[1][3];
  ASSERT_FALSE(first.empty());
  struct Case {
    std::string key;
    bool matches;
  };
  const Case cases[] = {
      {first + " " + last, true},
      {UCase(first) + " " + last, false},
      {first + "  " + last, false},
      {first + " " + last + " ", false},
      {" " + first + " " + last, false},
  };
  for (const Case& c : cases) {
    NicknameSet.KnownNicknames = {{c.key, "Known"}};
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = 3;
    League.PlayerNicknames[1][3] = "Before";
    AssignPlayerNicknames();
    EXPECT_EQ(League.PlayerNicknames[1][3], c.matches ? "Known" : "Before") << "[" << c.key << "]";
  }
}

}  // namespace
}  // namespace gv
