// The correction pass as a team load runs it, on the fixture league: what reaches the roster
// file through a save, and what a raw load leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/CorrectionTables.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"

namespace gv {
namespace {

constexpr int T = 1;
constexpr int S = 1;

class CorrectionPassLoad : public test::LeagueFixture {
 protected:
  static PlayerIdentity& id(int p) { return League.SlotPlayerIds[S][p]; }
  static PlayerSeasonStats& real(int p) { return League.SlotPlayerStats[RealStatSet][S][p]; }
  static PlayerUsage& usage(int p) { return League.SlotPlayerUsage[S][p]; }
  // The season is kept as one byte counted from 1850: 2019 is stored as 169, and a year past 2105
  // would wrap.
  static void Season(int p, int year) { real(p).SeasonYearOffset = static_cast<uint8_t>(year - 1850); }
  // The usage record of roster slot p as the roster file holds it.
  static std::vector<uint8_t> UsageBytes(int p) {
    // This reads the file, not memory, so edits show only after a save. The record number comes
    // from the slot's format word, so the slot must still hold the team.
    RecordFile f(Folders.LeagueFolder + RosterFileName(T), PlayerRecordLength);
    return f.Read(RosterRecordNumber(League.SlotTeam[S].FormatWord, p, PlayerRecordKind::Usage));
  }
  // Edits pass through the file and then through the load's correction pass. That pass works on
  // the slot, so tests that read the file save once more.
  static void Reload() {
    test::SaveTeamFrom(T, S);
    test::LoadTeamInto(T, S);
  }
};

TEST_F(CorrectionPassLoad, PlaysPerGameMarkerReachesTheFileOnlyWhereTheRuleRan) {
  test::LoadTeamInto(T, S);
  ASSERT_EQ(League.SlotTeam[S].FormatWord, RosterFormat2004);
  ASSERT_EQ(id(1).TeamNumber, T);
  ASSERT_EQ(id(2).TeamNumber, T);
  // Both players have 250 + 450 = 700 plays in 10 games, 70 a game; the season set below is what
  // tells them apart.
  for (int p : {1, 2}) {
    id(p).OffensePosition = "";
    id(p).DefensePosition = "LB";
    usage(p).OffensivePlays = 250;
    usage(p).DefensivePlays = 450;
    usage(p).PlayRateMarker = 0;
    real(p).Games = 10;
  }
  Season(1, 2019);
  Season(2, 2017);
  Reload();
  test::SaveTeamFrom(T, S);
  EXPECT_EQ(UsageBytes(1).at(93), 99);
  EXPECT_EQ(UsageBytes(2).at(93), 0);
}

TEST_F(CorrectionPassLoad, ACollegeTeamKeepsTheMarkerUnset) {
  test::LoadTeamInto(T, S);
  id(1).DefensePosition = "LB";
  usage(1).DefensivePlays = 700;
  usage(1).PlayRateMarker = 0;
  real(1).Games = 10;
  Season(1, 2019);
  League.SlotTeam[S].TeamType = "C";
  Reload();
  // If the type were lost on the way through the file, the 0 expected below would say nothing
  // about college teams.
  ASSERT_EQ(Trim(League.SlotTeam[S].TeamType), "C");
  test::SaveTeamFrom(T, S);
  EXPECT_EQ(UsageBytes(1).at(93), 0);
}

TEST_F(CorrectionPassLoad, TheCanonicalisationMarkIsSavedForSeasonsUpTo2016) {
  test::LoadTeamInto(T, S);
  Season(1, 2016);
  Season(2, 2017);
  usage(1).NameCorrectionMark = 0;
  // Starting from 5 shows that the later season's mark is left as it was, not cleared.
  usage(2).NameCorrectionMark = 5;
  Reload();
  test::SaveTeamFrom(T, S);
  EXPECT_EQ(UsageBytes(1).at(71), 177);
  EXPECT_EQ(UsageBytes(2).at(71), 5);
}

TEST_F(CorrectionPassLoad, ARawLoadAppliesNoCorrectionCollegeRuleOr1955Value) {
  test::LoadTeamInto(T, S);
  League.SlotTeam[S].SeasonYear = 1955;
  // The two Smithers share one entry, as the counts go by last name; Quill has none and must keep
  // his 7.
  id(1).FullName = "Smithers,Al";
  id(2).FullName = "Smithers,Bo";
  id(3).FullName = "Quill,Cy";
  for (int p : {1, 2, 3}) {
    Season(p, 1955);
    real(p).TimesSacked = 7;
  }
  usage(1).College = "Towson St.";
  Corrections.Season1955SackCounts = {{"Smithers", 12}};
  Corrections.Group1 = {{{CorrectionKeyForm::FullName, "Smithers,Al"}, {}, {{CorrectionEffectKind::SetValue, PlayerField::Tackles, 77, ""}}}};
  test::SaveTeamFrom(T, S);

  Session.RawModelLoad = "Y";
  // Nothing is saved between the two loads, so both read the same file and differ only by the raw
  // flag.
  test::LoadTeamInto(T, S);
  EXPECT_EQ(usage(1).College, "Towson St.");
  EXPECT_NE(real(1).Tackles, 77);
  EXPECT_EQ(real(1).TimesSacked, 7);

  Session.RawModelLoad = "N";
  test::LoadTeamInto(T, S);
  EXPECT_EQ(League.SlotTeam[S].SeasonYear, 1955);
  EXPECT_EQ(usage(1).College, "Towson");
  EXPECT_EQ(real(1).Tackles, 77);
  EXPECT_EQ(real(1).TimesSacked, 12);
  EXPECT_EQ(real(2).TimesSacked, 12);
  EXPECT_EQ(real(3).TimesSacked, 7);
}

TEST_F(CorrectionPassLoad, The1955CountsSkipRosterSlotsOfOtherTeams) {
  // The pass is called directly here, without a load, so the current team, slot and last names are
  // set by hand.
  League.CurrentTeamNumber = 9;
  League.CurrentTeamSlot = S;
  League.SlotTeam[S].SeasonYear = 1955;
  Corrections.Season1955SackCounts = {{"Smithers", 12}};
  for (int p : {4, 5}) {
    League.PlayerLastNames[S][p] = "Smithers";
    real(p).TimesSacked = 3;
  }
  // Both slots have the listed last name and 3 sacks; only the slot naming the current team takes
  // the 12.
  id(4).TeamNumber = 9;
  id(5).TeamNumber = 44;
  ApplySeasonPenaltyLettersAndCorrections();
  EXPECT_EQ(real(4).TimesSacked, 12);
  EXPECT_EQ(real(5).TimesSacked, 3);
}

}  // namespace
}  // namespace gv
