#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "archive/GameLogs.h"
#include "display/video/PlayVideo.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "session/DefensePanelState.h"
#include "history/EncyclopediaState.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "program/ProgramState.h"
#include "league/RecordBook.h"
#include "league/TeamFiles.h"
#include "engine/GameSetupState.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SnapshotPanels.h"
#include "narration/GameSounds.h"
#include "narration/PhraseTable.h"
#include "platform/RecordCodec.h"
#include "players/PlayerAnalysis.h"
#include "players/PlayerWindowState.h"
#include "reports/BoxView.h"
#include "reports/LeagueReportWriters.h"
#include "reports/MatchUp.h"
#include "reports/RatingsAnalysis.h"
#include "reports/ReportPage.h"
#include "reports/TeamCompare.h"
#include "reports/TeamReports.h"
#include "reports/leaders/LeaderBoardState.h"
#include "roster/LineupWindows.h"
#include "roster/RosterWindow.h"
#include "season/DivisionGames.h"
#include "season/SeasonState.h"
#include "season/Standings.h"
#include "stats/LeaderBoards.h"

namespace gv {
namespace {

TEST(LeagueState, ProgramResetReturnsSelectorsSlotsAndTeamTablesToStartUp) {
  League.CurrentTeamNumber = 192;
  League.CurrentStatSet = 3;
  League.SlotTeamNumber[4] = 12;
  League.SlotTeam[4].FormatWord = 2004;
  League.SlotPlayerIds[4][100].TeamNumber = 12;
  League.SlotPlayerStats[3][4][100].Games = 1;
  League.KickReturners[4][3] = 100;
  League.TeamMiscRecords[192].MiscFormatWord = 2000;
  League.LeaguePlayerGameData[100][192].GameDataMarker = 99;
  League.TeamOffenseScouting[192].Entries[3000].Down = 4;
  League.TeamCityNames[192] = "Port Haleby";
  ResetProgramState();
  EXPECT_EQ(League.CurrentTeamNumber, 0);
  EXPECT_EQ(League.CurrentStatSet, 0);
  EXPECT_EQ(League.SlotTeamNumber[4], 0);
  EXPECT_EQ(League.SlotTeam[4].FormatWord, 0);
  EXPECT_EQ(League.SlotPlayerIds[4][100].TeamNumber, 0);
  EXPECT_EQ(League.SlotPlayerStats[3][4][100].Games, 0);
  EXPECT_EQ(League.KickReturners[4][3], 0);
  EXPECT_EQ(League.TeamMiscRecords[192].MiscFormatWord, 0);
  EXPECT_EQ(League.LeaguePlayerGameData[100][192].GameDataMarker, 0);
  EXPECT_EQ(League.TeamOffenseScouting[192].Entries[3000].Down, 0);
  EXPECT_EQ(League.TeamCityNames[192], "");
}

// Every entry of a table by team number is a new record and none is marked as reached. The
// entries are read through the const table, which marks nothing, and compared as the files
// would hold them, so the check does not lean on the marks a reset relies on.
template <class Table>
bool EveryEntryAsNew(const Table& table) {
  using Record = std::remove_cvref_t<decltype(table[Table::FirstIndex])>;
  const std::vector<uint8_t> fresh = EncodeRecord(*std::make_unique<Record>());
  for (long i = Table::FirstIndex; i <= Table::LastIndex; ++i)
    if (table.Touched(i) || EncodeRecord(table[i]) != fresh) return false;
  return true;
}

bool TeamTablesAsNew() {
  const LeagueState& L = League;
  bool asNew = EveryEntryAsNew(L.TeamMiscRecords) && EveryEntryAsNew(L.TeamOffenseScouting) &&
               EveryEntryAsNew(L.TeamDefenseScouting) && EveryEntryAsNew(L.LeagueTeams) &&
               EveryEntryAsNew(L.CoachRecords) && EveryEntryAsNew(L.GamePlans);
  for (int p = 1; p <= RosterSize && asNew; ++p) asNew = EveryEntryAsNew(L.LeaguePlayerGameData[p]);
  return asNew;
}

// A reset copies back only the team-table entries reached since the last one: whichever way a
// table was changed, the reset must still give every entry back as new.
TEST(LeagueState, AResetGivesTheTeamTablesBackAsNewWhicheverWayTheyWereChanged) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"entries by index in every table",
       [] {
         League.TeamMiscRecords[1].HomeBackColor = 5;
         League.TeamOffenseScouting[7].Entries[1].Down = 3;
         League.TeamDefenseScouting[192].Entries[3000].Formation = 2;
         League.LeaguePlayerGameData[1][1].GameDataMarker = 99;
         League.LeaguePlayerGameData[100][192].GameFiguresA[30] = -4;
         League.LeagueTeams[40].Nickname = "Harriers";
         League.CoachRecords[ImportGamePlanEntry].AlternateNickname = "Imported";
         League.GamePlans[ImportGamePlanEntry].BaseOffenseFormation = 12;
       }},
      {"the bytes on both sides of a piece edge of a scouting log (entry 205 holds bytes 2040 to 2049) and its last",
       [] {
         League.TeamOffenseScouting[2].Entries[205].Codes[7] = 1;
         League.TeamDefenseScouting[2].Entries[205].Codes[8] = 2;
         League.TeamOffenseScouting[MaxTeamNumber].Entries[ScoutingRecord::EntryCount].Codes[9] = 3;
       }},
      {"a reference to an entry, written after it was taken",
       [] {
         TeamGamePlan& plan = League.GamePlans[3];
         CoachRecord& coach = League.CoachRecords[3];
         plan.Used[100] = 1;
         coach.PasswordProtected = 1;
       }},
      {"a pointer to an entry, as the per-side helpers hand out",
       [] {
         TeamMisc* misc = &League.TeamMiscRecords[60];
         misc->RoadTextColor = 9;
       }},
      {"a range-for over a table",
       [] {
         for (TeamRecord& team : League.LeagueTeams) team.SeasonYear = 1999;
         for (auto& byTeam : League.LeaguePlayerGameData)
           for (TeamGameData& d : byTeam) d.GameFiguresCount = 2;
       }},
      {"pointers from begin() and end()",
       [] {
         League.TeamOffenseScouting.begin()[10].Entries[5].Down = 1;
         (League.TeamDefenseScouting.end() - 1)->Entries[2].GoalZone = 4;
       }},
      {"a fill",
       [] {
         CoachRecord coach;
         coach.NicknameMarker = 99;
         League.CoachRecords.Fill(coach);
       }},
      {"a fill of the per-player table with a table by team",
       [] {
         auto byTeam = std::make_unique<ByTeamTouched<TeamGameData>>();
         (*byTeam)[8].GameDataMarker = 99;
         League.LeaguePlayerGameData.Fill(*byTeam);
       }},
  };
  ResetProgramState();
  ASSERT_TRUE(TeamTablesAsNew());
  for (const Case& c : cases) {
    c.change();
    ASSERT_FALSE(TeamTablesAsNew()) << c.name << ": the check does not see the change";
    ResetProgramState();
    EXPECT_TRUE(TeamTablesAsNew()) << c.name;
  }
  // All of them at once, and then a second reset with nothing changed in between.
  for (const Case& c : cases) c.change();
  ResetProgramState();
  EXPECT_TRUE(TeamTablesAsNew());
  ResetProgramState();
  EXPECT_TRUE(TeamTablesAsNew());
}

// Every player record of every slot of a table by slot and player is a new record and no slot
// is marked as reached; read through the const table and compared as the files would hold them.
template <class Table>
bool EverySlotAsNew(const Table& table) {
  using Record = std::remove_cvref_t<decltype(table[1][1])>;
  const std::vector<uint8_t> fresh = EncodeRecord(*std::make_unique<Record>());
  for (long s = 1; s <= TeamSlotCount; ++s) {
    if (table.Touched(s)) return false;
    for (long p = 1; p <= RosterSize; ++p)
      if (EncodeRecord(table[s][p]) != fresh) return false;
  }
  return true;
}

template <class Table>
bool EverySetAsNew(const Table& sets) {
  for (long set = 1; set <= StatSetCount; ++set)
    if (!EverySlotAsNew(sets[set])) return false;
  return true;
}

bool SlotTablesAsNew() {
  const LeagueState& L = League;
  return EverySlotAsNew(L.SlotPlayerIds) && EverySetAsNew(L.SlotPlayerStats) &&
         EverySetAsNew(L.SlotPlayerExtraStats) && EverySetAsNew(L.SlotPlayerStatArrays) &&
         EverySlotAsNew(L.SlotPlayerRatings) && EverySlotAsNew(L.SlotPlayerTraits) &&
         EverySlotAsNew(L.SlotPlayerUsage) && EverySlotAsNew(L.AlternateRealityRatings) &&
         EverySetAsNew(L.SlotTeamStatBlocks);
}

// The big tables by slot and player copy back, at a reset, only the slots reached since the
// last one (a game reaches slots 1 and 2, the scans and the bench slots 3 and 4): whichever way
// a slot was changed, the reset must still give every record back as new.
TEST(LeagueState, AResetGivesTheSlotTablesBackAsNewWhicheverWayTheyWereChanged) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"records by index in every table",
       [] {
         League.SlotPlayerIds[1][1].TeamNumber = 12;
         League.SlotPlayerStats[RealStatSet][4][100].Games = 16;
         League.SlotPlayerExtraStats[ReplayStatSet][3][50].Penalties = 2;
         League.SlotPlayerStatArrays[GameStatSet][2][7].StatArrayA[1] = 5;
         League.SlotPlayerRatings[4][1].RunDefense = 9;
         League.SlotPlayerTraits[3][100].Durability = 8;
         League.SlotPlayerUsage[2][40].QbSpy = 2;
         League.AlternateRealityRatings[4][4].Games = 3;
         League.SlotTeamStatBlocks[ReplayStatSet][3][9].Stat2000Player = 7;
       }},
      {"the bytes on both sides of a piece edge of a slot's records, and a slot's last bytes",
       [] {
         // Record 11 of 200 bytes holds bytes 2000 to 2199, one of 198 bytes 1980 to 2177.
         League.SlotPlayerStatArrays[GameStatSet][1][11].Raw[47] = 1;
         League.SlotPlayerStatArrays[GameStatSet][2][11].Raw[48] = 2;
         League.SlotPlayerExtraStats[ReplayStatSet][1][11].Raw[67] = 3;
         League.SlotPlayerExtraStats[GameStatSet][2][11].Raw[68] = 4;
         League.SlotPlayerStatArrays[ReplayStatSet][2][RosterSize].StatArrayH[10] = 5;
         League.SlotTeamStatBlocks[GameStatSet][1][RosterSize].Raw[Stat2000Record::RecordLength - 1] = 6;
       }},
      {"a reference to a slot's records or to a set, written after it was taken",
       [] {
         auto& ids = League.SlotPlayerIds[3];
         auto& game = League.SlotPlayerStats[GameStatSet];
         ids[5].TeamNumber = 4;
         game[4][9].Games = 1;
       }},
      {"a pointer to a record, as the per-side helpers hand out",
       [] {
         PlayerSeasonStats* kicker = &League.SlotPlayerStats[RealStatSet][4][1];
         kicker->Games = 3;
         PlayerTraits* traits = &League.SlotPlayerTraits[2][60];
         traits->Durability = 1;
       }},
      {"a range-for over the slots of a set and over every set",
       [] {
         for (auto& slot : League.SlotPlayerExtraStats[ReplayStatSet])
           for (PlayerExtraStats& p : slot) p.Penalties = 1;
         for (auto& set : League.SlotTeamStatBlocks)
           for (auto& slot : set) slot[RosterSize].Stat2000Player = 2;
       }},
      {"pointers from begin() and end()",
       [] {
         League.SlotPlayerRatings.begin()[2][3].RunDefense = 5;
         (League.SlotPlayerUsage.end() - 1)->begin()->QbSpy = 4;
       }},
      {"a fill of a table and of a set",
       [] {
         auto records = std::make_unique<OneBased<AlternateRecord, RosterSize>>();
         (*records)[4].Games = 6;
         League.AlternateRealityRatings.Fill(*records);
         auto stats = std::make_unique<OneBased<PlayerStatArrays, RosterSize>>();
         (*stats)[2].StatArrayA[3] = 8;
         League.SlotPlayerStatArrays[RealStatSet].Fill(*stats);
       }},
      {"a slot's records assigned whole, and a set assigned from another table",
       [] {
         auto records = std::make_unique<OneBased<PlayerIdentity, RosterSize>>();
         (*records)[10].TeamNumber = 30;
         League.SlotPlayerIds[4] = *records;
         auto set = std::make_unique<BySlotPlayerTouched<PlayerSeasonStats>>();
         (*set)[3][20].Games = 11;
         League.SlotPlayerStats[GameStatSet] = *set;
       }},
  };
  ResetProgramState();
  ASSERT_TRUE(SlotTablesAsNew());
  for (const Case& c : cases) {
    c.change();
    ASSERT_FALSE(SlotTablesAsNew()) << c.name << ": the check does not see the change";
    ResetProgramState();
    EXPECT_TRUE(SlotTablesAsNew()) << c.name;
  }
  // All of them at once, and then a second reset with nothing changed in between.
  for (const Case& c : cases) c.change();
  ResetProgramState();
  EXPECT_TRUE(SlotTablesAsNew());
  ResetProgramState();
  EXPECT_TRUE(SlotTablesAsNew());
}

// Every cell of two grids, their sizes and their current cells.
bool SameGrid(const GridData& a, const GridData& b) {
  if (a.Rows() != b.Rows() || a.Cols() != b.Cols() || a.FixedRows != b.FixedRows || a.FixedCols != b.FixedCols ||
      a.Row != b.Row || a.Col != b.Col)
    return false;
  for (int r = 0; r < a.Rows(); ++r)
    for (int c = 0; c < a.Cols(); ++c)
      if (a.Text(r, c) != b.Text(r, c)) return false;
  return true;
}

// A grid as a window leaves it: grown, written in and moved about.
void Scribble(GridData& g) {
  g.SetRows(g.Rows() + 30);
  g.SetCols(g.Cols() + 2);
  g.SetText(1, 1, "left over from the last window");
  g.FixedRows = 0;
  g.Row = 3;
}

// The states a reset copies from a start-up copy kept for the program's run: whatever a test
// or a window left in them, a reset gives each back as a newly constructed one, and a state
// built anew after the program has run still equals it (so the kept copy never holds a value
// that a new state no longer starts with).
TEST(ProgramReset, KeptStartUpCopiesGiveEachStateBackAsNew) {
  struct Case {
    const char* name;
    std::function<void()> scribble;             // changes the live state
    std::function<bool()> sameAsNew;            // compares it with one constructed now
  };
  auto fresh = [](auto& live) { return std::make_unique<std::remove_reference_t<decltype(live)>>(); };
  const std::vector<Case> cases = {
      {"Encyclopedia", [] { Scribble(Encyclopedia.Grid); Encyclopedia.IncludedList.assign(40, "x"); },
       [&] {
         auto n = fresh(Encyclopedia);
         return SameGrid(Encyclopedia.Grid, n->Grid) && Encyclopedia.IncludedList == n->IncludedList;
       }},
      {"Phrases",
       [] {
         Phrases.PhraseTable[3][7] = "changed";
         Phrases.PhraseCategoryNames[9] = "renamed";
         Phrases.PlayPhraseChoice[4] = "told";
       },
       [&] {
         auto n = fresh(Phrases);
         return Phrases.PhraseTable[3] == n->PhraseTable[3] && Phrases.PhraseCategoryNames == n->PhraseCategoryNames &&
                Phrases.PlayPhraseChoice[4] == n->PlayPhraseChoice[4].Text();
       }},
      {"SnapshotPanel",
       [] {
         SnapshotPanel.Labels[5].Caption = "old";
         SnapshotPanel.Labels[5].Visible = true;
         SnapshotPanel.LabelCount = 5;
       },
       [&] {
         auto n = fresh(SnapshotPanel);
         return SnapshotPanel.Labels.size() == n->Labels.size() && SnapshotPanel.Labels[5].Caption == n->Labels[5].Caption &&
                SnapshotPanel.Labels[5].Visible == n->Labels[5].Visible && SnapshotPanel.LabelCount == n->LabelCount;
       }},
      {"PlayerWindow",
       [] {
         PlayerWindow.Controls.At("Command1").Caption = "Changed";
         PlayerWindow.Controls.At("NewControl").Caption = "Added";
         Scribble(PlayerWindow.LogGrid);
       },
       [&] {
         auto n = fresh(PlayerWindow);
         return PlayerWindow.Controls.At("Command1").Caption == n->Controls.At("Command1").Caption &&
                PlayerWindow.Controls.Controls().size() == n->Controls.Controls().size() &&
                SameGrid(PlayerWindow.LogGrid, n->LogGrid);
       }},
      {"RosterWindow",
       [] {
         RosterWindow.Controls.At("ROSTERTAB").Items.push_back("Extra");
         RosterWindow.RosterRowPlayers.assign(50, 7);
       },
       [&] {
         auto n = fresh(RosterWindow);
         return RosterWindow.Controls.At("ROSTERTAB").Items == n->Controls.At("ROSTERTAB").Items &&
                RosterWindow.RosterRowPlayers == n->RosterRowPlayers &&
                RosterWindow.Controls.Controls().size() == n->Controls.Controls().size();
       }},
      {"Season", [] { Scribble(Season.SKEDgrid); Season.TeamListNames.assign(9, "T"); },
       [&] {
         auto n = fresh(Season);
         return SameGrid(Season.SKEDgrid, n->SKEDgrid) && SameGrid(Season.ViewGrid, n->ViewGrid) &&
                Season.TeamListNames == n->TeamListNames;
       }},
      {"LeaderBoard", [] { Scribble(LeaderBoard.OffGrid[2]); LeaderBoard.LeaderBoardNoGames[1] = 0; },
       [&] {
         auto n = fresh(LeaderBoard);
         return SameGrid(LeaderBoard.OffGrid[2], n->OffGrid[2]) &&
                LeaderBoard.LeaderBoardNoGames[1] == n->LeaderBoardNoGames[1];
       }},
      {"LineupWindows", [] { LineupWindows.LineupCellPlayers[3][4] = 9; Scribble(LineupWindows.Grid); },
       [&] {
         auto n = fresh(LineupWindows);
         return LineupWindows.LineupCellPlayers == n->LineupCellPlayers && SameGrid(LineupWindows.Grid, n->Grid);
       }},
      {"PlayerAnalysis", [] { Scribble(PlayerAnalysis.PlayResultGrid[1]); Scribble(PlayerAnalysis.AnalGrid[2]); },
       [&] {
         auto n = fresh(PlayerAnalysis);
         return SameGrid(PlayerAnalysis.PlayResultGrid[1], n->PlayResultGrid[1]) &&
                SameGrid(PlayerAnalysis.AnalGrid[2], n->AnalGrid[2]);
       }},
      {"DefensePanel", [] { DefensePanel.DefenseList.Items.push_back("Extra"); },
       [&] { return DefensePanel.DefenseList.Items == fresh(DefensePanel)->DefenseList.Items; }},
      {"Video",
       [] {
         Video.Work.PassRoute = "FLY";
         Video.VideoFrameCount = 30;
       },
       [&] {
         auto n = fresh(Video);
         return Video.Work.PassRoute == n->Work.PassRoute && Video.VideoFrameCount == n->VideoFrameCount;
       }},
      {"SharedScreen", [] { Scribble(SharedScreen.TeamGrid); },
       [&] { return SameGrid(SharedScreen.TeamGrid, fresh(SharedScreen)->TeamGrid); }},
      {"MainScreen", [] { MainScreen.TeamsByCityName.assign(12, 3); },
       [&] { return MainScreen.TeamsByCityName == fresh(MainScreen)->TeamsByCityName; }},
      {"GameSetup", [] { GameSetup.DriveItems.assign(3, "D:"); },
       [&] { return GameSetup.DriveItems == fresh(GameSetup)->DriveItems; }},
      {"LeagueTables",
       [] {
         LeagueTables.TeamDivision[40] = 17;
         LeagueTables.TeamNameList[3] = "Old Name";
         Scribble(LeagueTables.OffGrid);
       },
       [&] {
         auto n = fresh(LeagueTables);
         return LeagueTables.TeamDivision[40] == n->TeamDivision[40] &&
                LeagueTables.TeamNameList[3] == n->TeamNameList[3] && SameGrid(LeagueTables.OffGrid, n->OffGrid);
       }},
      {"TeamReportsWindow",
       [] {
         Scribble(TeamReportsWindow.TextGrid);
         TeamReportsWindow.TeamListItems.assign(5, "team");
       },
       [&] {
         auto n = fresh(TeamReportsWindow);
         return SameGrid(TeamReportsWindow.TextGrid, n->TextGrid) && TeamReportsWindow.TeamListItems == n->TeamListItems;
       }},
      {"GameLogs", [] { Scribble(GameLogs.LogGrid); GameLogs.TeamList.assign(4, "x"); },
       [&] {
         auto n = fresh(GameLogs);
         return SameGrid(GameLogs.LogGrid, n->LogGrid) && GameLogs.TeamList == n->TeamList;
       }},
      {"MatchUp", [] { Scribble(MatchUp.RunGrid); MatchUp.OffenseFormationItems.assign(2, "I"); },
       [&] {
         auto n = fresh(MatchUp);
         return SameGrid(MatchUp.RunGrid, n->RunGrid) && MatchUp.OffenseFormationItems == n->OffenseFormationItems;
       }},
      {"MainScreenTables", [] { Scribble(MainScreenTables.PlayerDefGrid); },
       [&] { return SameGrid(MainScreenTables.PlayerDefGrid, fresh(MainScreenTables)->PlayerDefGrid); }},
      {"RatingsAnalysis",
       [] {
         Scribble(RatingsAnalysis.OFFgrid);
         RatingsAnalysis.OffTabCaptions.assign(3, "t");
         // The figure tables by formation and team: by index at both ends, through a reference
         // to a formation's row, and a whole table reached by a range-for (as a gathering empties it).
         RatingsAnalysis.RatingsDefStars[1][1] = "Star (10+)   ";
         RatingsAnalysis.RatingsOffPasser[OffenseFormationCount][MaxTeamNumber] = 95.5;
         ByTeam<int>& row = RatingsAnalysis.RatingsDefTotal[DefenseFormationCount];
         row[40] = 12;
         for (auto& byTeam : RatingsAnalysis.RatingsOffStars) byTeam.Fill("Blocker (9.5) ");
       },
       [&] {
         auto n = fresh(RatingsAnalysis);
         const RatingsAnalysisState& a = RatingsAnalysis;  // read through const tables, which mark nothing
         for (long f = 1; f <= DefenseFormationCount; ++f)
           for (long t = 1; t <= MaxTeamNumber; ++t)
             if (a.RatingsDefStars[f][t] != n->RatingsDefStars[f][t] || a.RatingsDefTotal[f][t] != n->RatingsDefTotal[f][t])
               return false;
         for (long f = 1; f <= OffenseFormationCount; ++f)
           for (long t = 1; t <= MaxTeamNumber; ++t)
             if (a.RatingsOffStars[f][t] != n->RatingsOffStars[f][t] || a.RatingsOffPasser[f][t] != n->RatingsOffPasser[f][t])
               return false;
         return SameGrid(a.OFFgrid, n->OFFgrid) && a.OffTabCaptions == n->OffTabCaptions;
       }},
      {"BoxView",
       [] {
         // The pool's cells by index at both ends and through a reference, as the drawing fills them.
         BoxView.Cells[0].Caption = "entry 0";
         BoxView.Cells[1].Caption = " TD ";
         BoxView.Cells[1].ForeColor = 7;
         BoxCell& last = BoxView.Cells[static_cast<std::size_t>(BoxLabelPoolSize)];
         last.Visible = true;
         last.FilmRecord = 12;
         BoxView.BoxLabelCount = BoxLabelPoolSize;
       },
       [&] {
         auto n = fresh(BoxView);
         const BoxViewState& v = BoxView;  // read through the const pool, which marks nothing
         for (long k = 0; k <= BoxLabelPoolSize; ++k) {
           const BoxCell& a = v.Cells[k];
           const BoxCell& b = n->Cells[k];
           if (a.Caption != b.Caption || a.Left != b.Left || a.Top != b.Top || a.Width != b.Width ||
               a.Height != b.Height || a.ForeColor != b.ForeColor || a.BackColor != b.BackColor ||
               a.Align != b.Align || a.Visible != b.Visible || a.FilmRecord != b.FilmRecord)
             return false;
         }
         return v.BoxLabelCount == n->BoxLabelCount;
       }},
      {"TeamCompare",
       [] {
         // The comparison set at both ends, as a comparison's load fills it.
         TeamRecord record;
         record.Nickname = "Harriers";
         record.Wins = 9;
         TeamCompare.LeagueTeams[1] = record;
         TeamCompare.LeagueTeams[MaxTeamNumber].CoachName = "Coach";
         TeamMisc& misc = TeamCompare.LeagueTeamMisc[0];
         misc.RedZoneTrips[0] = 13;
         TeamCompare.SharedTeamCount = 1;
       },
       [&] {
         auto n = fresh(TeamCompare);
         const TeamCompareState& c = TeamCompare;  // read through the const tables, which mark nothing
         for (long i = 0; i <= MaxTeamNumber; ++i)
           if (EncodeRecord(c.LeagueTeams[i]) != EncodeRecord(n->LeagueTeams[i]) ||
               EncodeRecord(c.LeagueTeamMisc[i]) != EncodeRecord(n->LeagueTeamMisc[i]))
             return false;
         return c.SharedTeamCount == n->SharedTeamCount;
       }},
      {"FilmRecords",
       [] {
         // Every field of the first, a middle and the last record, as a played game leaves them.
         for (const int k : {1, 300, MaxFilmRecords}) {
           FilmPlayRecord& r = FilmRecords[k];
           r.Raw[10] = 7;
           r.Raw[FilmPlayRecord::RecordLength - 1] = 9;
           r.TeamLocationNames[1] = "Visitors";
           r.TeamLocationNames[2] = "Home Town";
           r.Quarter = 4;
           r.QuarterSecondsLeft = 125;
           r.Scores[1] = 14;
           r.Scores[2] = 21;
           r.Down = 3;
           r.YardsToGo = 8;
           r.YardsToGoal = 42;
           r.LineCount = FilmLineCount;
           for (std::string& line : r.Lines) line = "a line of an earlier film, long enough to be on the heap";
           r.PlayKind = 2;
           r.OffenseFormation = 5;
           r.DefenseFormation = 11;
           r.OffensePersonnel = "2W2";
           r.OffenseCallText = "HB DIVE";
           r.DefenseFormationCode = "4-3 ZN";
           r.DefenseCallText = "BLITZ";
           r.OffenseSide = 2;
         }
       },
       [] {
         const FilmPlayRecord n;
         for (const int k : {1, 2, 300, MaxFilmRecords}) {
           const FilmPlayRecord& r = FilmRecords[k];
           if (r.Raw != n.Raw || r.TeamLocationNames != n.TeamLocationNames || r.Quarter != n.Quarter ||
               r.QuarterSecondsLeft != n.QuarterSecondsLeft || r.Scores != n.Scores || r.Down != n.Down ||
               r.YardsToGo != n.YardsToGo || r.YardsToGoal != n.YardsToGoal || r.LineCount != n.LineCount ||
               r.Lines != n.Lines || r.PlayKind != n.PlayKind || r.OffenseFormation != n.OffenseFormation ||
               r.DefenseFormation != n.DefenseFormation || r.OffensePersonnel != n.OffensePersonnel ||
               r.OffenseCallText != n.OffenseCallText || r.DefenseFormationCode != n.DefenseFormationCode ||
               r.DefenseCallText != n.DefenseCallText || r.OffenseSide != n.OffenseSide)
             return false;
         }
         return true;
       }},
      {"Era",
       [] {
         Era.EraGamesPerSeason[1][1999] = 16;
         Era.EraPlaysPerGame[2][1960] = 61.5;
         // The first and the last year of a row, row 0, and a whole row reached at once.
         Era.EraPassAttempts[0][0] = 3;
         Era.EraSackPercent[2][EraLastYear] = 7.5;
         Era.EraAverageA[1].Fill(4.5);
         for (int32_t& games : Era.EraRushAttempts[2]) games = 400;
       },
       [&] {
         // Every cell, read through const rows (which widen no span): a new table is all zeros.
         const EraTableState& now = Era;
         for (long league = EraFirstLeague; league <= EraLastLeague; ++league)
           for (long y = 0; y <= EraLastYear; ++y)
             if (now.EraGamesPerSeason[league][y] != 0 || now.EraPlaysPerGame[league][y] != 0 ||
                 now.EraPassAttempts[league][y] != 0 || now.EraSackPercent[league][y] != 0 ||
                 now.EraAverageA[league][y] != 0 || now.EraRushAttempts[league][y] != 0)
               return false;
         return true;
       }},
      {"DraftLog",
       [] {
         DraftLog.DraftSettings.Image[DraftGmTypesMarkerByte] = DraftGmTypesMarkerDone;
         DraftLog.DraftPickTexts[1].Image[0] = 'A';
         DraftLog.DraftPickTexts[DraftRounds].Image[DraftRoundLog::RecordLength - 1] = 'Z';
         DraftRoundLog* round = &DraftLog.DraftPickTexts[50];  // as the draft's field helpers hand out
         round->Image[100] = 7;
       },
       [&] {
         auto n = fresh(DraftLog);
         if (DraftLog.DraftSettings.Image != n->DraftSettings.Image) return false;
         const DraftLogState& now = DraftLog;  // read through the const table, which marks nothing
         for (int r = 1; r <= DraftRounds; ++r)
           if (now.DraftPickTexts[r].Image != n->DraftPickTexts[r].Image) return false;
         return true;
       }},
      {"Stadiums",
       [] {
         Stadiums.Parks[2].ParkName = "Old Stadium";
         Stadiums.Parks[3000].Surface = 3;
         Stadiums.ParkCount = 2;
       },
       [&] {
         auto n = fresh(Stadiums);
         return Stadiums.Parks[2] == n->Parks[2] && Stadiums.Parks[3000] == n->Parks[3000] &&
                Stadiums.ParkCount == n->ParkCount;
       }},
      {"RecordBooks",
       [] {
         RecordBooks.RecordBook[4][2].Holder = "Smith, J";
         RecordBooks.RecordCategoryNames[5] = "Rushing";
         RecordBooks.RecordBookFolder = "C:\\Old League\\";
       },
       [&] {
         auto n = fresh(RecordBooks);
         return RecordBooks.RecordBook[4][2] == n->RecordBook[4][2] &&
                RecordBooks.RecordCategoryNames[5] == n->RecordCategoryNames[5] &&
                RecordBooks.RecordBookFolder == n->RecordBookFolder;
       }},
      {"Standings",
       [] {
         Standings.HeadToHeadWins[3][4] = 2;
         Standings.RankingScores.resize(9);
         Standings.TieGroupLast = 12;
       },
       [&] {
         auto n = fresh(Standings);
         return Standings.HeadToHeadWins[3][4] == n->HeadToHeadWins[3][4] &&
                Standings.RankingScores.size() == n->RankingScores.size() && Standings.TieGroupLast == n->TieGroupLast;
       }},
  };
  ResetProgramState();
  // Changed, each state differs from a new one (the comparison sees the change) ...
  for (const Case& c : cases) c.scribble();
  for (const Case& c : cases) EXPECT_FALSE(c.sameAsNew()) << c.name;
  // ... and a reset, twice over, gives every one back as new.
  for (int round = 1; round <= 2; ++round) {
    ResetProgramState();
    for (const Case& c : cases) EXPECT_TRUE(c.sameAsNew()) << c.name << ", round " << round;
    for (const Case& c : cases) c.scribble();
  }
  ResetProgramState();
}

// The park and record-book tables of thousands of small records: a change to any one member of
// an entry, at the first, a middle or the last entry, is undone by a reset, and the entries a
// reset leaves alone equal new ones.
TEST(ProgramReset, TablesGivenBackEntryByEntryComeBackAsNewWhicheverMemberChanged) {
  const std::vector<std::pair<const char*, void (*)(ParkRecord&)>> parkChanges = {
      {"name", [](ParkRecord& p) { p.ParkName = "Old Stadium"; }},
      {"city", [](ParkRecord& p) { p.ParkCity = "Santa Clara, CA"; }},
      {"code", [](ParkRecord& p) { p.ParkCode = "ABCDE"; }},
      {"surface", [](ParkRecord& p) { p.Surface = 1; }},
      {"last temperature", [](ParkRecord& p) { p.TempJanuary = 30; }},
  };
  const std::vector<std::pair<const char*, void (*)(RecordBookEntry&)>> entryChanges = {
      {"value", [](RecordBookEntry& e) { e.Value = -5; }},
      {"holder", [](RecordBookEntry& e) { e.Holder = "Smith, J"; }},
      {"team", [](RecordBookEntry& e) { e.Team = "CHI"; }},
      {"date", [](RecordBookEntry& e) { e.Date = "1985"; }},
  };
  const ParkRecord newPark;
  const RecordBookEntry newEntry;
  auto allParksNew = [&] {
    for (const ParkRecord& p : Stadiums.Parks)
      if (!(p == newPark)) return false;
    return Stadiums.ParkCount == 0;
  };
  auto allEntriesNew = [&] {
    for (long c = 1; c <= RecordCategoryCount; ++c)
      for (const RecordBookEntry& e : RecordBooks.RecordBook[c])
        if (!(e == newEntry)) return false;
    const RecordBookState n;
    return RecordBooks.RecordCategoryNames == n.RecordCategoryNames && RecordBooks.RecordBookFolder == n.RecordBookFolder;
  };
  ResetProgramState();
  for (const long park : {1L, 1500L, MaxParks}) {
    for (const auto& [name, change] : parkChanges) {
      change(Stadiums.Parks[park]);
      Stadiums.ParkCount = 3;
      ASSERT_FALSE(allParksNew()) << name << " " << park;
      ResetProgramState();
      EXPECT_TRUE(allParksNew()) << name << " " << park;
    }
  }
  for (const auto& [category, rank] : {std::pair{1, 1}, std::pair{200, 3}, std::pair{RecordCategoryCount, RecordRanks}}) {
    for (const auto& [name, change] : entryChanges) {
      change(RecordBooks.RecordBook[category][rank]);
      RecordBooks.RecordCategoryNames[category] = "Rushing";
      RecordBooks.RecordBookFolder = "C:\\Old League\\";
      ASSERT_FALSE(allEntriesNew()) << name << " " << category << " " << rank;
      ResetProgramState();
      EXPECT_TRUE(allEntriesNew()) << name << " " << category << " " << rank;
    }
  }
  // A whole table changed at once (as a league's load fills it) comes back whole, twice over.
  for (int round = 1; round <= 2; ++round) {
    for (ParkRecord& p : Stadiums.Parks) p.ParkName = "Park";
    for (long c = 1; c <= RecordCategoryCount; ++c)
      for (RecordBookEntry& e : RecordBooks.RecordBook[c]) e.Holder = "Holder";
    ResetProgramState();
    EXPECT_TRUE(allParksNew()) << round;
    EXPECT_TRUE(allEntriesNew()) << round;
  }
}

// The standings come back as new whichever member a ranking left changed; the head-to-head table
// is compared piece by piece before it is copied, so a change is tried in its first and last
// count and at both sides of a piece boundary (4096 bytes: 1024 counts).
TEST(ProgramReset, StandingsComeBackAsNewWhereverTheHeadToHeadTableChanged) {
  const StandingsState n;
  auto sameAsNew = [&] {
    const StandingsState& s = Standings;
    for (long t = 1; t <= MaxTeamNumber; ++t)
      if (s.RankingTeams[t].Raw != n.RankingTeams[t].Raw || s.RankingTeams[t].Nickname != n.RankingTeams[t].Nickname)
        return false;
    return s.TeamConference == n.TeamConference && s.DivisionTeamCount == n.DivisionTeamCount &&
           s.RankingScores.size() == n.RankingScores.size() && s.ScoreRecordCount == n.ScoreRecordCount &&
           s.StandingsPhase == n.StandingsPhase && s.StandingsKey == n.StandingsKey && s.HeadToHeadWins == n.HeadToHeadWins &&
           s.PointsRank == n.PointsRank && s.DivisionStandings == n.DivisionStandings && s.WildCardSeeds == n.WildCardSeeds &&
           s.TiedKey == n.TiedKey && s.TieTarget == n.TieTarget && s.TieGroupFirst == n.TieGroupFirst &&
           s.TieGroupLast == n.TieGroupLast;
  };
  // [opponent][team] of the counts at flat positions 0, 1023, 1024 and the last.
  const std::vector<std::pair<long, long>> counts = {
      {1, 1}, {1 + 1023 / MaxTeamNumber, 1 + 1023 % MaxTeamNumber}, {1 + 1024 / MaxTeamNumber, 1 + 1024 % MaxTeamNumber},
      {MaxTeamNumber, MaxTeamNumber}};
  ResetProgramState();
  ASSERT_TRUE(sameAsNew());
  for (const auto& [opponent, team] : counts) {
    Standings.HeadToHeadWins[opponent][team] = 3;
    ASSERT_FALSE(sameAsNew()) << opponent << " " << team;
    ResetProgramState();
    EXPECT_TRUE(sameAsNew()) << opponent << " " << team;
  }
  // Every member at once, as a ranking leaves them, reset after reset.
  for (int round = 1; round <= 2; ++round) {
    Standings.TeamConference[5] = 2;
    Standings.DivisionTeamCount[18] = 4;
    Standings.RankingTeams[MaxTeamNumber].Nickname = "Bears";
    Standings.RankingTeams[1].Raw[0] = 9;
    Standings.RankingScores.resize(9);
    Standings.ScoreRecordCount = 9;
    Standings.StandingsPhase = 2;
    Standings.StandingsKey[7] = 0.625;
    for (long t = 1; t <= MaxTeamNumber; ++t) Standings.HeadToHeadWins[t].Fill(1);
    Standings.PointsRank[3] = 1;
    Standings.DivisionStandings[12][18] = 44;
    Standings.WildCardSeeds[20][2] = 17;
    Standings.TiedKey = 0.5;
    Standings.TieTarget = TieTable::WildCard;
    Standings.TieGroupFirst = 33;
    Standings.TieGroupLast = 12;
    ASSERT_FALSE(sameAsNew()) << round;
    ResetProgramState();
    EXPECT_TRUE(sameAsNew()) << round;
  }
}

// Every way a table by team can be written to, at the team given: each must leave the entry
// marked for the next reset. `scribble` changes a record's member.
template <class Record>
std::vector<std::pair<const char*, std::function<void(ByTeamTouched<Record>&, long)>>> TeamTableChanges(
    void (*scribble)(Record&)) {
  using Table = ByTeamTouched<Record>;
  return {
      {"a member by index", [=](Table& t, long team) { scribble(t[team]); }},
      {"a raw byte by index", [](Table& t, long team) { t[team].Raw[Record::RecordLength - 1] = 7; }},
      {"a whole record assigned",
       [=](Table& t, long team) {
         Record r;
         scribble(r);
         t[team] = r;
       }},
      {"a reference kept and written later",
       [=](Table& t, long team) {
         Record& r = t[team];
         scribble(r);
       }},
      {"a pointer from begin()", [=](Table& t, long team) { scribble(*(t.begin() + (team - 1))); }},
      {"a pointer from end()", [=](Table& t, long team) { scribble(*(t.end() - 1 - (MaxTeamNumber - team))); }},
      {"a range-for",
       [=](Table& t, long team) {
         long at = 1;
         for (Record& r : t)
           if (at++ == team) scribble(r);
       }},
      {"a fill",
       [=](Table& t, long) {
         Record r;
         scribble(r);
         t.Fill(r);
       }},
  };
}

// Whether every record of a table by team equals a new one (as the files would hold it and by
// `sameMembers` for what the files do not hold) and no entry is marked as reached.
template <class Record>
bool TeamTableAsNew(const ByTeamTouched<Record>& table, bool (*sameMembers)(const Record&, const Record&)) {
  const Record newRecord;
  const std::vector<uint8_t> newBytes = EncodeRecord(newRecord);
  for (long team = 1; team <= MaxTeamNumber; ++team) {
    const Record& r = table[team];
    if (table.Touched(team) || EncodeRecord(r) != newBytes || r.Raw != newRecord.Raw || !sameMembers(r, newRecord))
      return false;
  }
  return true;
}

// Changes a table by team every way it can be written to, at the first, a middle and the last
// team, and then every team at once: a reset, twice over, gives it back as new.
template <class Record>
void ExpectTeamTableComesBackAsNew(const char* name, ByTeamTouched<Record>& (*table)(), void (*scribble)(Record&),
                                   bool (*sameMembers)(const Record&, const Record&)) {
  ResetProgramState();
  ASSERT_TRUE(TeamTableAsNew(table(), sameMembers)) << name;
  for (const auto& [changeName, change] : TeamTableChanges(scribble)) {
    for (const long team : {1L, 96L, long{MaxTeamNumber}}) {
      change(table(), team);
      ASSERT_FALSE(TeamTableAsNew(table(), sameMembers)) << name << ", " << changeName << ", team " << team;
      ResetProgramState();
      EXPECT_TRUE(TeamTableAsNew(table(), sameMembers)) << name << ", " << changeName << ", team " << team;
    }
  }
  for (long team = 1; team <= MaxTeamNumber; ++team) scribble(table()[team]);
  ResetProgramState();
  EXPECT_TRUE(TeamTableAsNew(table(), sameMembers)) << name;
  ResetProgramState();
  EXPECT_TRUE(TeamTableAsNew(table(), sameMembers)) << name;
}

// The team records the standings rank and the main screen's copies of the team records and of
// their colours and logos are given back, at a reset, only where they were reached since the
// last one: whichever way an entry was changed, a reset gives every one back as new.
TEST(ProgramReset, TablesByTeamComeBackAsNewWhicheverWayTheyWereChanged) {
  auto scribbleTeam = [](TeamRecord& r) {
    r.Nickname = "Harriers";
    r.Wins = 9;
    r.PointsFor = 300;
    r.Email = "club@example.org";
    r.ExtraPointsMadeOpp = 2;
  };
  auto sameTeam = [](const TeamRecord& a, const TeamRecord& b) {
    return a.Nickname == b.Nickname && a.Wins == b.Wins && a.PointsFor == b.PointsFor && a.Email == b.Email &&
           a.ExtraPointsMadeOpp == b.ExtraPointsMadeOpp;
  };
  auto scribbleMisc = [](TeamMisc& m) {
    m.HomeBackColor = 0x123456;
    m.LogoImageFile = "Logo.jpg";
    m.InstantMessage = "hello";
    m.AbbreviationCopies[3] = "CHI";
  };
  auto sameMisc = [](const TeamMisc& a, const TeamMisc& b) {
    return a.HomeBackColor == b.HomeBackColor && a.LogoImageFile == b.LogoImageFile &&
           a.InstantMessage == b.InstantMessage && a.AbbreviationCopies == b.AbbreviationCopies;
  };
  ExpectTeamTableComesBackAsNew<TeamRecord>(
      "ranking teams", []() -> ByTeamTouched<TeamRecord>& { return Standings.RankingTeams; }, scribbleTeam, sameTeam);
  ExpectTeamTableComesBackAsNew<TeamRecord>(
      "team record cache", []() -> ByTeamTouched<TeamRecord>& { return MainScreenTables.TeamRecordCache; },
      scribbleTeam, sameTeam);
  ExpectTeamTableComesBackAsNew<TeamMisc>(
      "team misc cache", []() -> ByTeamTouched<TeamMisc>& { return MainScreen.TeamMiscCache; }, scribbleMisc, sameMisc);
}

// The large states a reset builds again from their members' own initializers (or, for one of
// plain values only, copies back from a state constructed once where it differs): each member a
// game changes (numbers with a start value of zero and of something else, texts, codes, tables
// and the records nested in them) comes back as a new state has it, reset after reset.
TEST(ProgramReset, StatesBuiltAgainFromTheirInitializersComeBackAsNew) {
  struct Case {
    const char* name;
    std::function<void()> scribble;
    std::function<bool()> sameAsNew;
  };
  auto fresh = [](auto& live) { return std::make_unique<std::remove_reference_t<decltype(live)>>(); };
  const std::vector<Case> cases = {
      {"Game",
       [] {
         Game.WindSpeed = 25;
         Game.BackfieldSackFloorFactor = 0.5;
         Game.StatCheckSackPointsTotal = 123456789;
         Game.CoverDeepBackLimit = 3;
         Game.BlockedKickLooseBall = "Y";
         Game.SavedGameLabel = "a saved game of the last season, long enough to be on the heap";
         Game.SlotAcrossField[LineupSlotCount] = 12.5;
         Game.ReceivingLeaderOrder[1] = 88;
         Game.CoverDeepLabels[3].On = true;
         Game.CoverDeepLabels[3].Caption = "Deep";
         Game.PlayCallPanels.CoverageRow = 4;
         Game.PlayCallPanels.QbSpyList.assign(3, "QB spy");
         Game.GamePark.Wind = 9;
         Game.NarrationHistory.Keep({3, 1}, "a line of the last game");
       },
       [&] {
         auto n = fresh(Game);
         const GameState& g = Game;
         return g.WindSpeed == n->WindSpeed && g.BackfieldSackFloorFactor == n->BackfieldSackFloorFactor &&
                g.StatCheckSackPointsTotal == n->StatCheckSackPointsTotal &&
                g.CoverDeepBackLimit == n->CoverDeepBackLimit && g.BlockedKickLooseBall == n->BlockedKickLooseBall &&
                g.SavedGameLabel == n->SavedGameLabel && g.SlotAcrossField == n->SlotAcrossField &&
                g.ReceivingLeaderOrder == n->ReceivingLeaderOrder && g.CoverDeepLabels[3].On == n->CoverDeepLabels[3].On &&
                g.CoverDeepLabels[3].Caption == n->CoverDeepLabels[3].Caption &&
                g.PlayCallPanels.CoverageRow == n->PlayCallPanels.CoverageRow &&
                g.PlayCallPanels.QbSpyList == n->PlayCallPanels.QbSpyList && g.GamePark == n->GamePark &&
                g.NarrationHistory.size() == n->NarrationHistory.size() &&
                g.NarrationHistory.UnusedCharacters() == n->NarrationHistory.UnusedCharacters();
       }},
      {"ScheduleMaker",
       [] {
         ScheduleMaker.DivisionTeamList[12] = 7;
         ScheduleMaker.SharedTeamCount = 4;
         ScheduleMaker.DivisionOpponentGames = -1;
         ScheduleMaker.PairMeetings[MaxTeamNumber][1] = 2;
         ScheduleMaker.WeekTeamBusy[1][MaxTeamNumber] = 1;
         ScheduleMaker.PairMeetings[96][100] = 1;
         ScheduleMaker.TeamGameCount[1] = 3;
         ScheduleMaker.TeamHomeGames[MaxTeamNumber] = 2;
         ScheduleMaker.SelectedScheduleGame = 40;
       },
       [&] {
         auto n = fresh(ScheduleMaker);
         const ScheduleMakerState& m = ScheduleMaker;
         return m.DivisionTeamList == n->DivisionTeamList && m.SharedTeamCount == n->SharedTeamCount &&
                m.DivisionOpponentGames == n->DivisionOpponentGames && m.PairMeetings == n->PairMeetings &&
                m.WeekTeamBusy == n->WeekTeamBusy && m.TeamGameCount == n->TeamGameCount &&
                m.TeamHomeGames == n->TeamHomeGames && m.SelectedScheduleGame == n->SelectedScheduleGame;
       }},
      {"SoundTable",
       [] {
         SoundTable.Raw[0] = 1;
         SoundTable.Raw[SoundFileRecord::RecordLength - 1] = 2;
         SoundTable.Name(1, 0) = "CROWD.WAV";
       },
       [&] {
         auto n = fresh(SoundTable);
         return SoundTable.Raw == n->Raw && SoundTable.Names == n->Names;
       }},
      {"ReportWindow",
       [] {
         ReportWindow.ReportWindowOpen = 1;
         ReportWindow.ReportFontSize = 14;
         ReportWindow.WindowHeight = 480;
         ReportWindow.BoxInfoEnabled = true;
       },
       [&] {
         auto n = fresh(ReportWindow);
         const ReportWindowState& r = ReportWindow;
         return r.ReportWindowOpen == n->ReportWindowOpen && r.ReportFontSize == n->ReportFontSize &&
                r.WindowHeight == n->WindowHeight && r.BoxInfoEnabled == n->BoxInfoEnabled;
       }},
      {"Leaders",
       [] {
         Leaders.LeaderBoards.InitMarker = 'c';
         Leaders.LeaderBoards.PlayerNames[0] = "Smith, J";
         Leaders.LeaderBoards.Values[LeaderEntryCount - 1] = 99;
         Leaders.LoadedLeagueFolder = "C:\\Old League\\";
       },
       [&] {
         auto n = fresh(Leaders);
         const LeaderBoardsRecord& b = Leaders.LeaderBoards;
         return b.InitMarker == n->LeaderBoards.InitMarker && b.PlayerNames == n->LeaderBoards.PlayerNames &&
                b.Values == n->LeaderBoards.Values && Leaders.LoadedLeagueFolder == n->LoadedLeagueFolder;
       }},
  };
  ResetProgramState();
  for (const Case& c : cases) c.scribble();
  for (const Case& c : cases) EXPECT_FALSE(c.sameAsNew()) << c.name;
  for (int round = 1; round <= 2; ++round) {
    ResetProgramState();
    for (const Case& c : cases) EXPECT_TRUE(c.sameAsNew()) << c.name << ", round " << round;
    for (const Case& c : cases) c.scribble();
  }
  ResetProgramState();
}

TEST(LeagueState, ClearingASlotsPlayerRecordsLeavesOtherSlotsAndTheCurrentGameAlone) {
  for (int s : {1, 2}) {
    League.SlotPlayerIds[s][7].TeamNumber = 3;
    League.SlotPlayerStats[1][s][7].Games = 16;
    League.SlotPlayerStats[2][s][7].Games = 4;
    League.SlotPlayerStats[3][s][7].Games = 1;
    League.SlotPlayerExtraStats[2][s][7].Penalties = 2;
    League.SlotPlayerStatArrays[2][s][7].StatArrayA[1] = 5;
    League.SlotPlayerRatings[s][7].RunDefense = 9;
    League.SlotPlayerTraits[s][7].Durability = 8;
    League.SlotPlayerUsage[s][7].QbSpy = 2;
    League.AlternateRealityRatings[s][7].Games = 3;
    League.PlayerNicknames[s][7] = "Hammer";
    League.SlotTeamStatBlocks[2][s][7].Stat2000Player = 7;
    League.RosterSlotKeptRecords[s][7] = 8;
    League.RestPlaysLeft[s][7] = 2;
  }
  ClearSlotPlayerRecords(1);
  EXPECT_EQ(League.SlotPlayerIds[1][7].TeamNumber, 0);
  EXPECT_EQ(League.SlotPlayerStats[1][1][7].Games, 0);
  EXPECT_EQ(League.SlotPlayerStats[2][1][7].Games, 0);
  EXPECT_EQ(League.SlotPlayerExtraStats[2][1][7].Penalties, 0);
  EXPECT_EQ(League.SlotPlayerStatArrays[2][1][7].StatArrayA[1], 0);
  EXPECT_EQ(League.SlotPlayerRatings[1][7].RunDefense, 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][7].Durability, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][7].QbSpy, 0);
  EXPECT_EQ(League.AlternateRealityRatings[1][7].Games, 0);
  EXPECT_EQ(League.PlayerNicknames[1][7], "");
  EXPECT_EQ(League.SlotTeamStatBlocks[2][1][7].Stat2000Player, 0);
  EXPECT_EQ(League.RosterSlotKeptRecords[1][7], 0);
  // The game in progress and its tables are not the load's to clear.
  EXPECT_EQ(League.SlotPlayerStats[3][1][7].Games, 1);
  EXPECT_EQ(League.RestPlaysLeft[1][7], 2);
  // Slot 2 holds its team still.
  EXPECT_EQ(League.SlotPlayerIds[2][7].TeamNumber, 3);
  EXPECT_EQ(League.SlotPlayerStats[1][2][7].Games, 16);
  EXPECT_EQ(League.PlayerNicknames[2][7], "Hammer");
}

}  // namespace
}  // namespace gv
