/*
 * Loads the league leaders' data from the team and roster files, decides which players are
 * candidates in which category, and runs the custom report over the ticked categories. Everything
 * passes through the shared ClassicLeaders state: LoadLeaders settles divisions, then teams, then
 * players, and AdmitCandidate enters the player numbers in the category lists. The category
 * procedures work on those lists, and PrintLeagueLeaders appends their result to the report file,
 * so DisplayLeaders has to empty it before a new report. LoadLeaderWindow runs once until
 * UnloadLeaderWindow resets it, and BuildLeadersReport chains the whole run for the website.
 */
#include "reports/leaders/ClassicLeaders.h"

#include <algorithm>
#include <functional>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"

namespace gv {

ClassicLeadersState ClassicLeaders;

namespace {

ClassicLeadersState& L() { return ClassicLeaders; }

std::string ReportPath() { return Folders.LeagueFolder + ReportFileName; }

// ---- Loading ----

// A roster file's bytes per player position: seven 100-byte records.
constexpr int64_t PositionBytes = 700;

// The vectors keep a blank entry 0 so that a leader player number is directly an index. The
// candidate lists hold such numbers, so they must be emptied together with the vectors or they
// would point past the end.
void ClearLeadersData() {
  ClassicLeadersState& s = L();
  s.PlayerListCount = 0;
  s.LeaderPlayers.assign(1, PlayerIdentity{});
  s.LeaderStats.assign(1, PlayerSeasonStats{});
  s.LeaderPlayerExtraStats.assign(1, PlayerExtraStats{});
  s.LeaderPlayerTraits.assign(1, PlayerTraits{});
  s.LeaderNames.assign(1, std::string());
  for (auto& list : s.CandidateOrder) list.clear();
}

bool CitySet(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// Sets marks and clears none, so marks made beforehand survive this call. Choices 3 to 20 stand
// for single divisions: 3 marks division 1 and 20 marks division 18. A choice outside 0 to 20
// marks nothing.
void MarkConferenceDivisions(int choice) {
  auto& marks = L().ReportDivisionSelected;
  if (choice == 0) {
    for (int d = 1; d <= LeaderDivisionCount; ++d) marks[d] = 1;
  } else if (choice == 1) {
    for (int d : {1, 2, 3, 7}) marks[d] = 1;
  } else if (choice == 2) {
    for (int d : {4, 5, 6, 8}) marks[d] = 1;
  } else if (choice >= 3 && choice <= 20) {
    marks[choice - 2] = 1;
  }
}

// The candidate lists a sane line joins, by category.
void AdmitCandidate(int p) {
  // A player may join several lists at once. Numbers are appended in loading order, which is the
  // starting order for the later in-place sorts.
  ClassicLeadersState& s = L();
  const PlayerSeasonStats& st = s.LeaderStats[static_cast<std::size_t>(p)];
  const PlayerExtraStats& x = s.LeaderPlayerExtraStats[static_cast<std::size_t>(p)];
  const PlayerTraits& tr = s.LeaderPlayerTraits[static_cast<std::size_t>(p)];
  auto add = [&](LeaderCategory c, bool admitted) {
    if (admitted) s.CandidateOrder[static_cast<std::size_t>(c)].push_back(p);
  };
  add(LeaderCategory::Rushing, st.RushAttempts > 0);
  add(LeaderCategory::Receiving, st.Receptions != 0);
  add(LeaderCategory::Passing, st.PassAttempts > 0);
  add(LeaderCategory::Interceptions, st.Interceptions != 0);
  add(LeaderCategory::Sacks, st.Sacks + st.Hurries != 0);
  add(LeaderCategory::Tackles, st.Tackles != 0);
  add(LeaderCategory::KickReturns, st.KickReturns != 0);
  add(LeaderCategory::PuntReturns, st.PuntReturns > 0);
  // The kick count comes from the traits, which stay zero with the real set, so there the attempts
  // alone decide.
  add(LeaderCategory::Kicking, st.FieldGoalsAttempted + st.ExtraPointsAttempted + tr.KickCountD[0] > 0);
  add(LeaderCategory::Punting, st.Punts != 0);
  add(LeaderCategory::Fumbles, st.Fumbles + st.FumblesRecovered != 0);
  add(LeaderCategory::Scoring, st.Safeties + st.TwoPointConversions + st.FieldGoalsMade + st.ExtraPointsMade +
                                       st.FumbleTouchdowns + st.PuntReturnTouchdowns + st.KickReturnTouchdowns +
                                       st.InterceptionTouchdowns + st.ReceivingTouchdowns + st.RushTouchdowns !=
                                   0);
  // With the real set the extra stats are all zero, so this list and the Blocking list stay empty.
  add(LeaderCategory::Penalties, x.Penalties != 0);
  add(LeaderCategory::Blocking, x.BigHoles != 0 || x.SacksAllowed != 0 || x.BadRuns != 0);
}

// A line that fails is still stored and numbered by LoadRosterPlayers; it just joins no candidate
// list. A player with 0 games or more than 30 is kept out this way.
bool SaneLine(const PlayerSeasonStats& st) {
  return st.Games >= 1 && st.Games <= 30 && st.Safeties < 6 && st.RushAttempts < 1000 && st.TwoPointConversions < 32;
}

// Reads the players of team t's roster file into the leaders data; false when the file is
// there but cannot be read (a folder in its place, no permission).
bool LoadRosterPlayers(int t, int statSet) {
  ClassicLeadersState& s = L();
  const std::string path = Folders.LeagueFolder + RosterFileName(t);
  if (FolderExists(path)) return false;
  // A missing roster also returns false, so LoadLeaders names it in its message along with the
  // unreadable ones.
  if (!FileExists(path)) return false;
  RecordFile file(path, PlayerRecordLength);
  if (!file.IsOpen()) return false;
  // The division drops a partial position at the end of the file, and the cap keeps a longer file
  // from yielding more than RosterSize players.
  const int64_t positions = std::min<int64_t>(file.LengthBytes() / PositionBytes, RosterSize);
  const int64_t records = file.CountRecords();
  for (int p = 1; p <= positions; ++p) {
    // Positions up to 75 lie back to back: position 1 starts at record 1 and position 75 at 519,
    // ending at 525. Position 76 starts at 601, so records 526 to 600 are passed over. The
    // byte-based position count ignores this gap, which is why the end is checked against the
    // record count below.
    const int64_t first = p <= 75 ? 7LL * p - 6 : 7LL * p + 69;
    // The replay set reads as far as the position's seventh record, the real set no further than
    // its second.
    const int64_t last = first + (statSet == ReplayStatSet ? 6 : 1);
    if (last > records) continue;  // a position the file holds only in part is absent
    PlayerIdentity id;
    file.ReadRecord(first, id);
    if (id.TeamNumber == 0 || id.TeamNumber > MaxTeamNumber) continue;
    PlayerSeasonStats line;
    PlayerExtraStats extra;
    PlayerTraits traits;
    // For position 1 the replay set reads records 3, 4 and 7, while the real set reads record 2
    // and leaves the extra stats and traits at their defaults.
    if (statSet == ReplayStatSet) {
      file.ReadRecord(first + 2, line);
      file.ReadRecord(first + 3, extra);
      file.ReadRecord(first + 6, traits);
    } else {
      file.ReadRecord(first + 1, line);
    }
    // The stored number has only served to tell a usable entry from an empty one; from here the
    // player belongs to the team whose file is being read.
    id.TeamNumber = static_cast<uint8_t>(t);
    // These five vectors must grow together: the count raised after them is then the index of the
    // new player in each one.
    s.LeaderPlayers.push_back(id);
    s.LeaderStats.push_back(line);
    s.LeaderPlayerExtraStats.push_back(extra);
    s.LeaderPlayerTraits.push_back(traits);
    s.LeaderNames.push_back(PadField(id.ShortName, 10) + " " + PadField(s.PlayerTeamAbbreviations[t], 3));
    s.PlayerListCount += 1;
    if (SaneLine(line)) AdmitCandidate(s.PlayerListCount);
  }
  return true;
}

}  // namespace

// With the replay set a team that has not played yet gives 0, so code that divides by this value
// has to allow for it.
int LeaderTeamGamesFor(const TeamRecord& team, int statSet) {
  if (statSet == ReplayStatSet) return team.Wins + team.Losses + team.Ties;
  if (team.SeasonYear > 1975) return 16;
  if (team.SeasonYear >= 1960) return 14;
  return 12;
}

void LoadLeaders() {
  ClassicLeadersState& s = L();
  BusyPointerScope busy;
  // 2.-4. The divisions of the conference choice, the set, the included teams.
  MarkConferenceDivisions(ProgramSettings.LeaderConference);
  // The setting counts from 0 and the sets from 1, so 0 gives the real set and 1 the replay set.
  // The choice also goes into League.CurrentStatSet, which ViewCommandRoutine tests later.
  const int statSet = ProgramSettings.LeaderStatKind + 1;
  League.CurrentStatSet = statSet;
  s.LoadedStatSet = statSet;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const int d = DivisionOfTeamNumber(t);
    // The range test comes first because a team without a valid division must not index the marks.
    const int included = d >= 1 && d <= LeaderDivisionCount && s.ReportDivisionSelected[d] == 1 ? 1 : 0;
    SharedScreen.ReportTeamIncluded[static_cast<std::size_t>(t)] = static_cast<uint8_t>(included);
    s.LeaderTeamIncluded[t] = included;
  }
  // 6. Nothing of the last load stays.
  ClearLeadersData();
  s.UnreadableRosters.clear();
  // 7. The teams: abbreviations, games and colours.
  s.HighlightList.assign(1, "-----");
  {
    RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
    RecordFile misc(Folders.LeagueFolder + TeamMiscFileName, TeamMisc::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      // Cleared before the city test, so a team that has lost its city keeps no values from an
      // earlier load.
      s.PlayerTeamAbbreviations[t].clear();
      s.LeaderTeamGames[t] = 0;
      s.LeaderTeamTextColor[t] = 0;
      s.LeaderTeamBackColor[t] = 0;
      if (!CitySet(t)) continue;
      TeamRecord team;
      teams.ReadRecord(TeamFileRecordNumber(t), team);
      // Must be filled before the rosters are read, because LoadRosterPlayers builds the leader
      // names from it. Teams outside the chosen divisions get their entries too.
      s.PlayerTeamAbbreviations[t] = PadField(team.Abbreviation, 3);
      s.HighlightList.push_back(Trim(team.Abbreviation));
      s.LeaderTeamGames[t] = LeaderTeamGamesFor(team, statSet);
      TeamMisc colours;
      // This file is read by the team number itself, unlike the teams file, whose record number
      // goes through TeamFileRecordNumber.
      misc.ReadRecord(t, colours);
      s.LeaderTeamTextColor[t] = colours.HomeTextColor;
      s.LeaderTeamBackColor[t] = colours.HomeBackColor;
    }
  }
  // 8.-9. The players of every included team.
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (s.LeaderTeamIncluded[t] != 1 || !CitySet(t)) continue;
    if (!LoadRosterPlayers(t, statSet)) s.UnreadableRosters.push_back(t);
  }
  if (!s.UnreadableRosters.empty()) {
    std::string names;
    for (int t : s.UnreadableRosters) {
      if (!names.empty()) names += ", ";
      names += Folders.LeagueFolder + RosterFileName(t);
    }
    ShowMessage("These rosters could not be read; their players are not in the leaders: " + names,
                "League Leaders", MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

void DisplayLeaders() { WriteFileBytes(ReportPath(), ""); }

void SetLeaderReportCounts() {
  ClassicLeadersState& s = L();
  const int primary = ProgramSettings.LeaderPrimaryList;
  const int secondary = ProgramSettings.LeaderSecondaryList;
  // List index 0 gives 5 lines and index 9 gives 50; index 10, "All", gives 999. The secondary
  // list begins with "None", so there 0 gives 0, 10 gives 50 and 11 gives 999.
  s.LeaderReportPrimaryCount = primary > 9 ? 999 : 5 * (primary + 1);
  s.LeaderReportSecondaryCount = secondary > 10 ? 999 : 5 * secondary;
}

void ViewCommandRoutine() {
  ClassicLeadersState& s = L();
  SetLeaderReportCounts();
  for (int tab = 0; tab <= static_cast<int>(LeaderCategory::Scoring); ++tab) {
    if (s.CategoryChecks[static_cast<std::size_t>(tab)] != 1) continue;
    // Has to run before the print, which takes the category from StatCategoryKey and the lines
    // from the lists built here.
    RunCategoryOption(static_cast<LeaderCategory>(tab));
    PrintLeagueLeaders();
  }
  if (League.CurrentStatSet != ReplayStatSet) return;
  for (LeaderCategory c : {LeaderCategory::Penalties, LeaderCategory::Blocking}) {
    if (s.CategoryChecks[static_cast<std::size_t>(c)] != 1) continue;
    RunCategoryOption(c);
    PrintLeagueLeaders();
  }
}

namespace {

// A list selection of the window from code: the handler runs once, and only on a change.
bool Select(int& index, int value) {
  // Indexes start at -1 and return to it on unload, so a first selection of 0 still counts as a
  // change and runs the handler.
  if (index == value) return false;
  index = value;
  return true;
}

}  // namespace

void LoadLeaderWindow() {
  ClassicLeadersState& s = L();
  if (s.WindowLoaded == 1) return;
  s.WindowLoaded = 1;
  BusyPointerScope busy;
  // Holds the tab display, which draws nothing while this is 1, so the handlers called below can
  // load without drawing.
  s.FillingLeaderControls = 1;
  // 3. The stored tab; its handler only records the tab while the display is held.
  s.ReturningFromLeaderReport = 1;
  s.LeaderTab = ProgramSettings.LeaderReportOption3 <= 13 ? ProgramSettings.LeaderReportOption3 : 0;
  s.ReturningFromLeaderReport = 0;
  // 11. Real or Replay: its handler loads the leaders.
  if (Select(s.LeaderZlistIndex, std::min<int>(ProgramSettings.LeaderStatKind, 1))) LeaderZlistClick(s.LeaderZlistIndex);
  // 12. The conference list with the short division captions; its handler loads again.
  s.ConferenceListItems = {"All Teams", "Conference 1", "Conference 2"};
  // Division d lands at list index d + 2, the numbering MarkConferenceDivisions undoes with choice
  // - 2; the last division, 18, is index 20.
  for (int d = 1; d <= LeaderDivisionCount; ++d) s.ConferenceListItems.push_back("Div:" + LeagueTables.DivisionNames[d]);
  if (Select(s.ConferenceListIndex, std::min<int>(ProgramSettings.LeaderConference, 20)))
    ConferenceListClick(s.ConferenceListIndex);
  // 13.-14. The report file is emptied; the check boxes take their stored values.
  DisplayLeaders();
  // Settings count from 1 and tabs from 0. These are the tabs Rushing to Scoring; Penalties and
  // Blocking are stored in a separate settings array.
  for (int c = 0; c < 12; ++c) s.CategoryChecks[static_cast<std::size_t>(c)] = ProgramSettings.LeaderCategoryChecks[c + 1] == 1 ? 1 : 0;
  s.CategoryChecks[12] = ProgramSettings.LeaderReportOptions[1] == 1 ? 1 : 0;
  s.CategoryChecks[13] = ProgramSettings.LeaderReportOptions[2] == 1 ? 1 : 0;
}

void UnloadLeaderWindow() {
  ClassicLeadersState& s = L();
  s.WindowLoaded = 0;
  // Without these resets Select would see no change at the next load, and the handlers that load
  // the leaders would not run.
  s.ConferenceListIndex = -1;
  s.LeaderZlistIndex = -1;
  s.PrimaryListIndex = -1;
  s.SecondaryListIndex = -1;
  s.ViewPrimaryListIndex = -1;
  s.ViewSecondaryListIndex = -1;
  ClearLeadersData();
}

std::vector<std::string> BuildLeadersReport() {
  ClassicLeadersState& s = L();
  DisplayLeaders();
  // Inclusion is set before the window load because LoadLeaders works it out again from the
  // division marks.
  for (int t = 1; t <= MaxTeamNumber; ++t) SharedScreen.ReportTeamIncluded[static_cast<std::size_t>(t)] = 1;
  s.ReportDivisionSelected.Fill(1);
  LoadLeaderWindow();
  // Must follow LoadLeaderWindow, which overwrites the check boxes with their stored values.
  s.CategoryChecks.fill(1);
  s.ExportRunning = 1;
  ViewCommandRoutine();
  s.ExportRunning = 0;
  const auto bytes = ReadFileBytes(ReportPath());
  // A report file that cannot be read back gives an empty list.
  return bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
}

}  // namespace gv
