// Running the draft from the draft window's model: the round-by-round run with its pauses,
// human general managers, hand picks, the computer's suggestion, the picks report and the
// reports of the pool list, over the fixture league's files with only the dice seeded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "engine/lineups/Lineups.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueTools.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "roster/RosterWindow.h"
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Teams = 4;
constexpr int Rounds = 3;
constexpr int PoolSize = 20;

class DraftRunningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(Teams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    SeedRandom(7);
    WritePool();
    LoadDraftLog();
    DraftFields::DraftMode() = RoundByRoundDraftMode;
    DraftFields::Rounds() = Rounds;
    for (int r = 1; r <= Rounds; ++r)
      for (int s = 1; s <= Teams; ++s) DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(s);
    for (int t = 1; t <= Teams; ++t) DraftFields::DraftGmTypes(t) = 1;
    ASSERT_TRUE(SaveDraftLog());
    Session.DraftFormLoading = 0;
    Session.DraftFirstPassDone = 0;
  }

  // The pool; with `longNames` its players' last names run past the ten characters of a short
  // name, which holds their start, as the league's files keep it.
  static void WritePool(bool longNames = false) {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
    const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G", "T"};
    for (int k = 1; k <= PoolSize; ++k) {
      FreeAgentRecords a;
      a.Id.TeamNumber = AvailableAgentTeam;
      a.Id.FullName = "Rookie" + std::to_string(k) + ", Al";
      a.Id.ShortName = "Rookie" + std::to_string(k);
      if (longNames) {
        const std::string last = k % 2 == 0 ? "Merriweather" : "Scarborough";
        a.Id.FullName = last + ", Al";
        a.Id.ShortName = last.substr(0, 10);
      }
      a.Id.OffensePosition = codes[k % 7];
      a.Id.Age = static_cast<uint8_t>(21 + k % 5);
      a.Id.Salary = 600 + k;
      a.Real.SeasonYearOffset = 2010 - 1850;
      a.Real.Games = 16;
      a.Real.RushAttempts = static_cast<int16_t>(k);
      a.Ratings.RunBlocking = static_cast<uint8_t>(k % 10);
      a.Traits.Durability = 5;
      a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
      test::WriteAgentRecords(f, u, k, a);
    }
    ASSERT_TRUE(f.Flush());
    ASSERT_TRUE(u.Flush());
  }

  static int PicksMade() {
    int n = 0;
    for (int r = 1; r <= Rounds; ++r)
      for (int s = 1; s <= Teams; ++s) n += DraftFields::DraftPicksMade(s, r);
    return n;
  }
  // Players of team t in its roster file.
  static int RosterCount(int t) {
    RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
    int n = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity id;
      f.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
      if (id.TeamNumber == t) ++n;
    }
    return n;
  }
  static int PoolLeft() {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    int n = 0;
    for (int k = 1; k <= PoolSize; ++k) {
      PlayerIdentity id;
      f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      if (id.TeamNumber == AvailableAgentTeam) ++n;
    }
    return n;
  }
  static std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& m : test::Messages().log) texts.push_back(m.text);
    return texts;
  }
  // Team t's lineups as its files hold them: each formation's eleven places, offence then
  // defence, built as a game builds them.
  static std::vector<int> SavedLineups(int t) {
    LoadLeague();
    LoadLeagueTeamIntoSlotOne(t);
    BuildTeamLineups();
    std::vector<int> places;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) places.push_back(League.OffenseLineups[1][f][k]);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) places.push_back(League.DefenseLineups[1][f][k]);
    return places;
  }
  static bool NoLineups(const std::vector<int>& places) {
    for (int p : places)
      if (p != 0) return false;
    return true;
  }
  // Team t left with `players` of its players and its lineups emptied, as a team whose roster
  // the draft is to fill.
  static void KeepPlayersWithoutLineups(int t, int players) {
    LoadLeague();
    test::LoadTeamInto(t, 1);
    int kept = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      League.DepthCharts[1][p].Fill(0);
      League.DefenseDepthCharts[1][p].Fill(0);
      if (League.SlotPlayerIds[1][p].TeamNumber == t && ++kept > players) League.SlotPlayerIds[1][p].TeamNumber = 0;
    }
    ASSERT_GE(kept, players);
    test::SaveTeamFrom(t, 1);
  }
};

TEST_F(DraftRunningTest, TheOpeningBuildsTheTeamListTheModeAndTheGrid) {
  DraftActivate();
  const DraftWindowState& W = DraftWindow;
  EXPECT_EQ(static_cast<int>(W.TeamListItems.size()), Teams);
  EXPECT_EQ(W.ModeChoice, RoundByRoundDraftMode);
  EXPECT_FALSE(W.DraftPlayerEnabled);
  EXPECT_TRUE(W.ContinueEnabled);
  EXPECT_EQ(W.PoolSortKey, 2);
  EXPECT_GT(W.PoolRowCount, 0);
  EXPECT_EQ(Session.DraftFirstPassDone, 1);
  // The close box does not close it; Exit does, saving the mode.
  EXPECT_FALSE(DraftCloseBox());
  DraftChooseMode(ManualDraftMode);
  EXPECT_TRUE(W.DraftPlayerEnabled);
  EXPECT_FALSE(W.ContinueEnabled);
  DraftExit();
  EXPECT_TRUE(W.Hidden);
  EXPECT_EQ(Session.DraftFirstPassDone, 0);
  DraftFields::DraftMode() = 0;
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftMode(), ManualDraftMode);
}

TEST_F(DraftRunningTest, AfterEachRoundStopsAtTheFirstPickOfTheNextRound) {
  DraftActivate();
  DraftChoosePause(2);
  const int before = RosterCount(1) + RosterCount(2) + RosterCount(3) + RosterCount(4);
  test::Messages().log.clear();
  ContinueDraft();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round 1 is complete!"});
  EXPECT_EQ(PicksMade(), Teams);
  EXPECT_EQ(DraftWindow.PickLabel, "Round: 2");
  EXPECT_EQ(DraftRun.CurrentDraftRound, 2);
  EXPECT_EQ(DraftRun.CurrentPickSlot, 1);
  test::Messages().log.clear();
  ContinueDraft();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round 2 is complete!"});
  EXPECT_EQ(PicksMade(), 2 * Teams);
  test::Messages().log.clear();
  ContinueDraft();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  EXPECT_EQ(PicksMade(), Rounds * Teams);
  // Every pick went onto a roster and out of the pool, in the files.
  EXPECT_EQ(RosterCount(1) + RosterCount(2) + RosterCount(3) + RosterCount(4), before + Rounds * Teams);
  EXPECT_EQ(PoolLeft(), PoolSize - Rounds * Teams);
  // Each made pick has its text: the team's location first.
  EXPECT_EQ(Left(PickText(2, 3), static_cast<long>(RTrim(League.TeamCityNames[2]).size())), RTrim(League.TeamCityNames[2]));
}

// Players whose last names are longer than a short name holds, drafted round by round: each
// made pick's text names its player whole, after its team's location.
TEST_F(DraftRunningTest, EachPickTextNamesItsPlayerWhole) {
  WritePool(true);
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  ASSERT_EQ(PicksMade(), Rounds * Teams);
  for (int r = 1; r <= Rounds; ++r)
    for (int s = 1; s <= Teams; ++s) {
      const std::string text = Trim(PickText(s, r));
      const std::string place = RTrim(League.TeamCityNames[DraftFields::PickOwner(s, r)]);
      EXPECT_TRUE(text.find(": Merriweather") != std::string::npos || text.find(": Scarborough") != std::string::npos)
          << "round " << r << " pick " << s << ": " << text;
      EXPECT_EQ(text.substr(0, std::min(place.size(), text.find(':'))), place.substr(0, std::min(place.size(), text.find(':'))))
          << text;
    }
}

TEST_F(DraftRunningTest, AfterEachPickMakesOnePickPerClickAndAfterDraftRunsToTheEnd) {
  DraftActivate();
  DraftChoosePause(1);
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 1);
  EXPECT_EQ(DraftWindow.PickLabel, "Round: 1");
  EXPECT_EQ(DraftWindow.TeamLabel, RTrim(League.TeamCityNames[2]));
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 2);
  DraftChoosePause(3);
  test::Messages().log.clear();
  ContinueDraft();
  EXPECT_EQ(PicksMade(), Rounds * Teams);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
}

// A finished draft sets the lineups of every team it left with 40 players or more whose
// lineups were empty; a team left short of 40 keeps its lineups empty and is named, with its
// players, in the one message that tells so.
TEST_F(DraftRunningTest, AFinishedDraftSetsTheLineupsOfTeamsOfFortyOrMoreAndNamesTheTeamsShortOfForty) {
  // Three picks a team: teams 1, 2 and 3 end at 39, 40 and 41 players.
  const int after[] = {0, 39, 40, 41};
  for (int t = 1; t <= 3; ++t) ASSERT_NO_FATAL_FAILURE(KeepPlayersWithoutLineups(t, after[t] - Rounds));
  for (int t = 1; t <= 3; ++t) ASSERT_TRUE(NoLineups(SavedLineups(t))) << "team " << t;
  LoadLeague();
  DraftActivate();
  DraftChoosePause(3);
  test::Messages().log.clear();
  ContinueDraft();
  ASSERT_EQ(PicksMade(), Rounds * Teams);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(RosterCount(t), after[t]) << "team " << t;
  LoadLeague();
  const std::string shortTeam = Trim(League.TeamCityNames[1]);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Round-By-Round Draft Is Complete!",
                                      "These teams have fewer than 40 players, so their lineups are empty until "
                                      "their rosters are filled: " +
                                          shortTeam + " (39)."}));
  EXPECT_TRUE(NoLineups(SavedLineups(1)));
  for (int t = 2; t <= 3; ++t) {
    const std::vector<int> lineups = SavedLineups(t);
    EXPECT_FALSE(NoLineups(lineups)) << "team " << t;
    // The first formation's quarterback and centre are in place.
    EXPECT_NE(lineups[5], 0) << "team " << t;
    EXPECT_NE(lineups[8], 0) << "team " << t;
  }
}

// Lineups the user set in the roster window before the draft are his: finishing the draft
// leaves them as he set them, the drafted players beside them.
TEST_F(DraftRunningTest, AFinishedDraftKeepsTheLineupsTheUserSet) {
  // In team 4's roster window the user puts his second quarterback at the first formation's
  // quarterback place, and leaves the window (which saves the team).
  LoadLeague();
  ASSERT_TRUE(OpenRosterForTeam(4));
  RosterWindow.Shown = true;
  RosterWindowLoad();
  RosterWindowActivate();
  BuildTeamLineups();
  const int starter = League.OffenseLineups[1][1][6];
  ASSERT_GT(starter, 0);
  int second = 0;
  for (int p = 1; p <= RosterSize && second == 0; ++p)
    if (p != starter && League.SlotPlayerIds[1][p].TeamNumber == 4 && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB")
      second = p;
  ASSERT_GT(second, 0) << "team 4 has a second quarterback";
  RosterWindow.SelectedPlayerSlot = second;
  OffenseListClick(0);
  List9DoubleClick(5);
  LeaveRosterWindow();
  RosterWindow.Shown = false;
  const std::vector<int> set = SavedLineups(4);
  ASSERT_EQ(set[5], second) << "the user's quarterback is saved";

  LoadLeague();
  DraftActivate();
  DraftChoosePause(3);
  test::Messages().log.clear();
  ContinueDraft();
  ASSERT_EQ(PicksMade(), Rounds * Teams);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  EXPECT_EQ(SavedLineups(4), set);
}

// A computer general manager whose roster has no free slot passes his picks: the draft goes on
// to its end without stopping at each of them, the other teams draft, and the user is told
// once which team passed how many picks.
TEST_F(DraftRunningTest, AComputerGeneralManagerWithAFullRosterPassesHisPicksAndTheDraftEnds) {
  test::LoadTeamInto(1, 1);
  int model = 0;
  for (int p = 1; p <= RosterSize && model == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) model = p;
  ASSERT_NE(model, 0);
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) continue;
    League.SlotPlayerIds[1][p] = League.SlotPlayerIds[1][model];
    League.SlotPlayerStats[RealStatSet][1][p] = League.SlotPlayerStats[RealStatSet][1][model];
    League.SlotPlayerIds[1][p].FullName = "Extra" + std::to_string(p) + ", Al";
    League.SlotPlayerIds[1][p].ShortName = "Extra" + std::to_string(p);
  }
  test::SaveTeamFrom(1, 1);
  ASSERT_EQ(RosterCount(1), RosterSize);
  DraftActivate();
  DraftChoosePause(3);
  test::Messages().log.clear();
  ContinueDraft();
  EXPECT_EQ(PicksMade(), Rounds * Teams);
  const std::vector<std::string> said = MessageTexts();
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[0], "Round-By-Round Draft Is Complete!");
  EXPECT_EQ(said[1], "These teams' rosters were full, so their general managers passed their picks: " +
                         RTrim(League.TeamCityNames[1]) + " (" + std::to_string(Rounds) + " picks).");
  EXPECT_EQ(PoolLeft(), PoolSize - (Teams - 1) * Rounds);
  for (int s = 1; s <= Teams; ++s)
    for (int r = 1; r <= Rounds; ++r)
      if (s == 1) EXPECT_EQ(Trim(PickText(s, r)), RTrim(League.TeamCityNames[1]) + ": pass") << r;
}

// A draft without rounds or without a draft order says what it lacks, drafts nobody and is
// never reported complete.
TEST_F(DraftRunningTest, ADraftWithoutRoundsOrOrderSaysWhyAndDraftsNobody) {
  struct Case {
    const char* name;
    int rounds;
    bool order;
    const char* says;
  };
  const Case cases[] = {
      {"no rounds", 0, true, "No rounds are chosen for this draft! Choose the Rounds in Draft Order/Picks."},
      {"no order", Rounds, false,
       "This draft has no draft order yet! Set it in Draft Order/Picks (Tools, Set Random Draft Order)."},
  };
  for (const Case& c : cases) {
    LoadDraftLog();
    DraftFields::Rounds() = static_cast<uint8_t>(c.rounds);
    for (int r = 1; r <= Rounds; ++r)
      for (int s = 1; s <= Teams; ++s) DraftFields::DraftPickOwners(s, r) = c.order ? static_cast<uint8_t>(s) : 0;
    ASSERT_TRUE(SaveDraftLog());
    Session.DraftFirstPassDone = 0;
    DraftActivate();
    DraftChoosePause(3);
    const auto files = test::LeagueFolderFiles();
    test::Messages().log.clear();
    ContinueDraft();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.says}) << c.name;
    EXPECT_EQ(PicksMade(), 0) << c.name;
    EXPECT_NE(DraftWindow.PickLabel, "Draft Complete") << c.name;
    EXPECT_EQ(test::LeagueFolderFiles(), files) << c.name;
    DraftExit();
  }
}

// When the draft completes, the grid lists only the players still in the pool.
TEST_F(DraftRunningTest, TheGridLeftByACompletedDraftHoldsOnlyPlayersStillAvailable) {
  DraftActivate();
  DraftChoosePause(3);
  DraftChooseView(20);  // every position
  ASSERT_EQ(DraftWindow.PoolRowCount, PoolSize);
  ContinueDraft();
  ASSERT_EQ(PicksMade(), Rounds * Teams);
  EXPECT_EQ(DraftWindow.PoolRowCount, PoolSize - Rounds * Teams);
  RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  for (int row = 1; row <= DraftWindow.PoolRowCount; ++row) {
    PlayerIdentity id;
    f.ReadRecord(AgentRecordNumber(DraftWindow.PoolRowAgents[row], PlayerRecordKind::Identity), id);
    EXPECT_EQ(id.TeamNumber, AvailableAgentTeam) << row;
  }
}

TEST_F(DraftRunningTest, AHumanTeamOnTheClockWaitsForDraftPlayerAndTheDraftThenGoesOn) {
  DraftFields::DraftGmTypes(3) = 0;
  ASSERT_TRUE(SaveDraftLog());
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 2);
  EXPECT_EQ(DraftRun.DraftPickTeam, 3);
  EXPECT_TRUE(DraftWindow.DraftPlayerEnabled);
  // The user picks the first listed player; the draft continues to team 3's next turn.
  DraftChooseView(20);
  DraftGridMouseDown(1, false);
  const int chosen = DraftRun.SelectedPlayerSlot;
  ASSERT_GT(chosen, 0);
  EXPECT_FALSE(DraftWindow.PlayerFrameCaption.empty());
  DraftPlayerCommand();
  EXPECT_EQ(AgentPool.AgentIdentities[chosen].TeamNumber, GoneAgentTeam);
  EXPECT_EQ(DraftFields::DraftPicksMade(3, 1), 1);
  EXPECT_EQ(PicksMade(), Teams + 2);
  EXPECT_EQ(DraftRun.DraftPickTeam, 3);
  EXPECT_EQ(DraftRun.CurrentDraftRound, 2);
}

TEST_F(DraftRunningTest, HandPicksNeedATeamAndAPlayer) {
  DraftActivate();
  DraftChooseMode(ManualDraftMode);
  DraftRun.DraftPickTeam = 0;
  test::Messages().log.clear();
  DraftPlayerCommand();
  DraftTeamListClick(0);
  DraftRun.SelectedPlayerSlot = 0;
  DraftPlayerCommand();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"You must specify a team!", "You must specify a player!"}));
  DraftChooseView(20);
  DraftGridMouseDown(1, false);
  const int k = DraftRun.SelectedPlayerSlot;
  DraftPlayerCommand();
  EXPECT_EQ(AgentPool.AgentIdentities[k].TeamNumber, GoneAgentTeam);
  // A manual pick takes the team's first open pick of the order, and only that one, so that
  // the team's "Draft choices" list it.
  EXPECT_EQ(PicksMade(), 1);
  const int team = DraftRun.ActiveTeamNumbers[1];
  int s = 1;
  while (s <= DraftSlotLimit && DraftFields::PickOwner(s, 1) != team) ++s;
  ASSERT_LE(s, DraftSlotLimit);
  EXPECT_EQ(DraftFields::DraftPicksMade(s, 1), 1);
  EXPECT_NE(PickText(s, 1).find(Trim(AgentPool.AgentIdentities[k].ShortName)), std::string::npos) << PickText(s, 1);
}

TEST_F(DraftRunningTest, ThePicksReportListsTheTeamsPicksWithTheirTexts) {
  DraftFields::Rounds() = 3;
  DraftFields::DraftPickOwners(12, 3) = 2;
  DraftFields::DraftPicksMade(12, 3) = 1;
  SetPickText(12, 3, "Somewhere: Rookie QB");
  ASSERT_TRUE(SaveDraftLog());
  DraftActivate();
  int row = 0;
  for (int i = 1; i <= DraftRun.SharedTeamCount; ++i)
    if (DraftRun.ActiveTeamNumbers[i] == 2) row = i - 1;
  DraftViewPicks(row);
  const std::string report = ReadFileBytes(LeagueFilePath(ReportFileName)).value_or("");
  EXPECT_NE(report.find(RTrim(League.TeamCityNames[2]) + " Draft choices\r\n\r\n"), std::string::npos);
  EXPECT_NE(report.find(" 1- 2   \r\n"), std::string::npos);  // not made yet: one blank
  EXPECT_NE(report.find(" 3-12  " + PadField("Somewhere: Rookie QB", 25) + "\r\n"), std::string::npos);
  EXPECT_FALSE(DraftWindow.DraftPlayerEnabled);
}

TEST_F(DraftRunningTest, ComputerSuggestWithAnEmptyPoolMarksNothing) {
  DraftActivate();
  for (int k = 1; k <= PoolSize; ++k) AgentPool.AgentIdentities[k].TeamNumber = GoneAgentTeam;
  DraftRun.DraftPickTeam = 1;
  DraftRun.CurrentPickSlot = 1;
  DraftRun.CurrentDraftRound = 1;
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::No};
  ComputerSuggest();
  EXPECT_EQ(MessageTexts().back(), "There are no more available free agents!");
  EXPECT_EQ(PicksMade(), 0);
}

TEST_F(DraftRunningTest, ComputerSuggestAnsweredYesPlacesThePlayerAndSwitchesTheManager) {
  DraftActivate();
  DraftChooseMode(ManualDraftMode);
  DraftTeamListClick(0);
  const int team = DraftRun.DraftPickTeam;
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  ComputerSuggest();
  EXPECT_EQ(DraftFields::DraftGmTypes(team), 0);
  const int k = DraftRun.ChosenAgentIndex;
  ASSERT_GT(k, 0);
  EXPECT_EQ(AgentPool.AgentIdentities[k].TeamNumber, GoneAgentTeam);
  const auto& log = test::Messages().log;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1].title, "Computer choice for " + RTrim(League.TeamCityNames[team]));
  EXPECT_EQ(log[1].text.rfind("Select " + Trim(AgentPool.AgentIdentities[k].FullName) + " ", 0), 0u);
}

TEST_F(DraftRunningTest, ViewPrintWritesTheGridAndAnEmptyGridOnlyBeeps) {
  DraftActivate();
  DraftPrintList();
  const std::string report = ReadFileBytes(LeagueFilePath(ReportFileName)).value_or("");
  EXPECT_EQ(report.substr(0, DraftWindow.Grid.Text(0, 0).size()), DraftWindow.Grid.Text(0, 0));
  DraftFilterChanged(PoolFilter::Search, "Nobody");
  const int beeps = HeadlessSound()->beeps;
  DraftPrintList();
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
}

TEST_F(DraftRunningTest, RightClickDeletesAPoolPlayerAfterTheQuestion) {
  DraftActivate();
  const int k = DraftWindow.PoolRowAgents[1];
  test::Messages().answers = {MsgAnswer::Yes};
  DraftGridMouseDown(1, true);
  EXPECT_EQ(test::Messages().log.back().text, "Delete " + Trim(AgentPool.AgentIdentities[k].FullName) + "?");
  EXPECT_EQ(AgentPool.AgentIdentities[k].TeamNumber, GoneAgentTeam);
  EXPECT_EQ(PoolLeft(), PoolSize - 1);
}

// A draft state file that holds what no writer of it stores (a rounds byte past the 50 rounds
// the tables hold, a pick of a team number past 192 or of no team of the league) is named when the draft window reads it,
// with what is wrong: the window does not open, "Continue Draft" draws no pick from it, and
// the file keeps every byte. Each field at its limit and on both sides of it.
TEST_F(DraftRunningTest, ADraftStateWithRoundsOrPickOwnersOutOfRangeIsNamedAndNoPickIsDrawnFromIt) {
  struct Case {
    const char* field;
    int offset;  // the byte changed in the state file
    int value;
    const char* said;  // what the message says is wrong; empty when the state is taken
  };
  const int slotFive = DraftFields::DraftPickOwnersByte + DraftFields::PickElement(5, 1);
  const int lastPick = DraftFields::DraftPickOwnersByte + DraftFields::PickElement(DraftSlotLimit, DraftRoundLimit);
  const int slotOne = DraftFields::DraftPickOwnersByte + DraftFields::PickElement(1, 1);
  const int pastTheRounds = DraftFields::DraftPickOwnersByte + DraftFields::PickElement(1, Rounds + 1);
  const Case cases[] = {
      // The league's teams are 1 to 4: a pick of the rounds drafted belongs to one of them.
      {"owner in the league", slotOne, Teams, ""},
      {"owner in the league", slotOne, Teams + 1, "pick 1 of round 1 belongs to team number 5, which is not a team of this league"},
      {"owner past the rounds drafted", pastTheRounds, Teams + 1, ""},
      {"rounds", DraftFields::RoundsByte, 50, ""},
      {"rounds", DraftFields::RoundsByte, 51, "it holds 51 rounds, and a draft has at most 50"},
      {"rounds", DraftFields::RoundsByte, 255, "it holds 255 rounds, and a draft has at most 50"},
      {"owner", slotFive, 0, ""},
      {"owner", slotFive, 193, "pick 5 of round 1 belongs to team number 193, and team numbers end at 192"},
      {"owner", slotFive, 200, "pick 5 of round 1 belongs to team number 200, and team numbers end at 192"},
      {"owner", slotFive, 255, "pick 5 of round 1 belongs to team number 255, and team numbers end at 192"},
      {"last owner", lastPick, 193, "pick 192 of round 50 belongs to team number 193, and team numbers end at 192"},
      {"last owner", lastPick, 192, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
    ASSERT_NO_FATAL_FAILURE(SetUp());
    std::string state = *ReadFileBytes(LeagueFilePath(DraftLogFileName));
    state[static_cast<std::size_t>(c.offset)] = static_cast<char>(c.value);
    ASSERT_TRUE(WriteFileBytes(LeagueFilePath(DraftLogFileName), state));
    // The pool's first load brings its file up to date, whatever the draft state holds.
    LoadAgents();
    const auto before = test::LeagueFolderFiles();

    test::Messages().log.clear();
    DraftActivate();
    DraftChoosePause(3);
    ContinueDraft();
    if (*c.said == 0) {
      // Taken: the draft runs to its end over the rounds the teams own picks in.
      EXPECT_FALSE(DraftWindow.Hidden);
      EXPECT_EQ(PicksMade(), Rounds * Teams);
      EXPECT_EQ(PoolLeft(), PoolSize - Rounds * Teams);
      for (const std::string& text : MessageTexts()) EXPECT_EQ(text.find("is damaged"), std::string::npos) << text;
      continue;
    }
    ASSERT_FALSE(test::Messages().log.empty());
    const std::string& text = test::Messages().log[0].text;
    EXPECT_NE(text.find("The draft state file " + LeagueFilePath(DraftLogFileName) + " is damaged: " + c.said + "."),
              std::string::npos)
        << text;
    EXPECT_TRUE(DraftWindow.Hidden);
    EXPECT_EQ(PicksMade(), 0);
    EXPECT_EQ(PoolLeft(), PoolSize);
    for (const std::string& said : MessageTexts()) EXPECT_NE(said, "Round-By-Round Draft Is Complete!");
    for (const auto& [name, bytes] : test::LeagueFolderFiles()) {
      const auto was = before.find(name);
      EXPECT_TRUE(was != before.end() && was->second == bytes) << name << " changed";
    }
  }
}

}  // namespace
}  // namespace gv
