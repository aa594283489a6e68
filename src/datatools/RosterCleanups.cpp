// The roster clean-ups: each one pass over the league's teams that rewrites one group of fields
// so a season prepared from provider data starts clean. Every pass runs as one save
// transaction: a team that cannot be written leaves the whole league as it was.
#include <functional>

#include "datatools/DataTools.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// Edits team, player and free-agent records in bulk, mostly through callbacks that
// CleanupEveryTeam runs on each team loaded into slot 1 and saves as one transaction. Callbacks
// receive the team number because TeamMiscRecords and GamePlans are indexed by it, while roster
// data sits in slot 1. Two passes open their own transaction, since the free-agent file or the
// city file must succeed or be rolled back together with the teams.
DataRosterTablesState DataRosterTables;

void ResetDataRosterTables() { ResetInPlace(DataRosterTables); }

namespace {

// Every team in use, loaded into slot 1, changed and saved, as one transaction.
bool CleanupEveryTeam(const std::function<void(int)>& change) {
  // Opened before the first team is saved, so a rollback also covers teams already written. A
  // failed commit returns false too, which lets callers hold back their closing message.
  SaveTransaction save(Folders.LeagueFolder);
  if (!ForEachDataTeam(MaxTeamNumber, change)) {
    save.Rollback();
    return false;
  }
  return save.Commit();
}

// Visits each roster slot whatever its TeamNumber, so a change that must touch only the team's own
// players needs its own test.
void CleanupEverySlot(const std::function<void(int)>& change) {
  for (int p = 1; p <= RosterSize; ++p) change(p);
}

// Whole part of a per-game figure, halves up.
int16_t CleanupPerGame(int total, int games) {
  // games must be at least 1; the caller raises a zero first. The cast avoids whole-number
  // division: 7 in 2 games is 3.5 and gives 4, where integers would give 3.
  return ToInt16(static_cast<long long>(Int(0.5 + static_cast<double>(total) / games)));
}

}  // namespace

// Nothing records that the year was added, so each run makes everyone one year older.
void AddOneYearToAge() {
  CleanupEveryTeam([](int) {
    CleanupEverySlot([](int p) {
      uint8_t& age = League.SlotPlayerIds[1][p].Age;
      // A byte cannot go past 255: an age already there stays.
      if (age < 255) ++age;
    });
  });
}

void RemovePlayerDraftInfoAndGameRange() {
  CleanupEveryTeam([](int) {
    CleanupEverySlot([](int p) { ClearDraftInfoAndGameRange(League.SlotPlayerUsage[1][p]); });
  });
}

void ClearWonLossTie() {
  CleanupEveryTeam([](int t) {
    // The record is held twice, in the table indexed by team number and in the team record of slot
    // 1; both are cleared so they agree.
    TeamMisc& misc = League.TeamMiscRecords[t];
    misc.RealWins = misc.RealLosses = misc.RealTies = 0;
    TeamRecord& team = League.SlotTeam[1];
    team.Wins = team.Losses = team.Ties = 0;
    // A zero range is made the whole season by the next load of the team.
    CleanupEverySlot([](int p) {
      League.SlotPlayerUsage[1][p].FirstGameAvailable = 0;
      League.SlotPlayerUsage[1][p].LastGameAvailable = 0;
    });
  });
}

void RemoveOriginalTeamAbbreviation() {
  // Does not use CleanupEveryTeam, because that would commit the teams before the free agents are
  // written.
  SaveTransaction save(Folders.LeagueFolder);
  const bool teamsSaved = ForEachDataTeam(MaxTeamNumber, [](int) {
    CleanupEverySlot([](int p) {
      League.SlotPlayerRatings[1][p].OriginalTeam = "   ";
      League.SlotPlayerRatings[1][p].OriginalTeamMarker = 22;
    });
  });
  if (!teamsSaved) {
    save.Rollback();
    return;
  }
  // The pool is counted from the file itself, so no agent is missed or made up when the count
  // in memory belongs to another league.
  const std::string path = LeagueFilePath("AGENTS");
  // A league without this file has no agents to change, and the teams are still committed.
  if (FileExists(path)) {
    RecordFile agents(path, PlayerRecordLength);
    const int count = AgentCountOfLength(agents.LengthBytes());
    for (int k = 1; k <= count; ++k) {
      const int64_t n = AgentRecordNumber(k, PlayerRecordKind::Ratings);
      PlayerRatings ratings;
      // The whole ratings record is read and written back under the same number, so the agent's
      // other ratings are kept.
      agents.ReadRecord(n, ratings);
      ratings.OriginalTeam = "   ";
      ratings.OriginalTeamMarker = 22;
      agents.WriteRecord(n, ratings);
    }
    // Flushed before the commit, so a failed write is noticed while the teams can still be rolled
    // back.
    if (!agents.Flush()) {
      save.Rollback();
      TellDataTool("The free-agent file " + path + " could not be written; nothing was changed.");
      return;
    }
  }
  if (!save.Commit()) return;
  ShowMessage("DONE!");
}

void AssignNoHashmarkFields() {
  CleanupEveryTeam([](int t) {
    TeamMisc& misc = League.TeamMiscRecords[t];
    // Entries 1 to 3 are the dry, rain and snow images, in the same order as the vertical ones in
    // the game plan below.
    misc.FieldImageFiles[1] = "h-NoHashmarks-Dry.jpg";
    misc.FieldImageFiles[2] = "h-NoHashmarks-Rain.jpg";
    misc.FieldImageFiles[3] = "h-NoHashmarks-Snow.jpg";
    TeamGamePlan& plan = League.GamePlans[t];
    plan.VerticalFieldImageFiles[1] = "v-NoHashmarks-Dry.jpg";
    plan.VerticalFieldImageFiles[2] = "v-NoHashmarks-Rain.jpg";
    plan.VerticalFieldImageFiles[3] = "v-NoHashmarks-Snow.jpg";
  });
}

void RemoveCollegeHeightWeight() {
  if (!AskDataTool("Remove COLLEGE, HEIGHT,WEIGHT?", true)) return;
  const bool done = CleanupEveryTeam([](int) {
    CleanupEverySlot([](int p) {
      PlayerUsage& u = League.SlotPlayerUsage[1][p];
      // Blanks keep the 30-character width at which the roster lists print the college.
      u.College = Space(30);
      u.Weight = 0;
      u.HeightFeet = 0;
      u.HeightInches = 0;
      // The draft fields and SalaryCopy are cleared along with the three items named in the
      // question.
      u.DraftYear = 0;
      u.DraftRound = 0;
      u.DraftSlot = 0;
      u.SalaryCopy = 0;
    });
  });
  if (done) ShowMessage("DONE!");
}

void ResetUsageDepthLineupsCoach() {
  const std::string question =
      "Reset Usage, Depth, Lineups, Coaches " + std::to_string(League.SlotTeam[1].SeasonYear) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  BusyPointerScope busy;
  const bool done = CleanupEveryTeam([](int t) {
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      // Slots of other teams keep their usage values; only the team's own players are reset.
      if (id.TeamNumber != t) continue;
      PlayerUsage& u = League.SlotPlayerUsage[1][p];
      PlayerRatings& r = League.SlotPlayerRatings[1][p];
      const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][p];
      id.Active = 0;
      u.Blowout = 1;
      u.CrunchTime = 1;
      u.PullWhenOutOfPosition = 1;
      // A player without games is divided by 1, so his per-game figures equal his totals.
      const int games = real.Games < 1 ? 1 : real.Games;
      r.RushAttemptsBase = real.RushAttempts;
      r.RushAttemptsPerGame = CleanupPerGame(real.RushAttempts, games);
      r.ReceptionsBase = real.Receptions;
      r.ReceptionsPerGame = CleanupPerGame(real.Receptions, games);
      r.PassAttemptsBase = real.PassAttempts;
      r.UsageRateMarker = 22;
    }
    // The calls below take no team argument, so the slot is set first. Charts and lineups are each
    // cleared before being refilled, so no old entry stays, and the computer's offense and defense
    // are programmed last.
    League.CurrentTeamSlot = 1;
    ClearDepthCharts();
    GenerateDefaultDepthCharts();
    ClearLineups();
    AutofillOffenseLineups();
    AutofillDefenseLineups();
    AutofillSpecialTeams();
    ProgramComputerOffense();
    ProgramComputerDefense();
  });
  if (done) ShowMessage("DONE!");
}

void CleanBestOfNames() {
  // Loads the league first, so the city table changed and saved below is the one of this league
  // folder.
  LoadLeague();
  SaveTransaction save(Folders.LeagueFolder);
  const bool teamsSaved = ForEachDataTeam(MaxTeamNumber, [](int t) {
    TeamRecord& team = League.SlotTeam[1];
    // Val reads the number at the start of the name, so "1985 Chicago" gives 1985 and passes,
    // while a name without a leading year gives 0. The return skips only this team, not the whole
    // pass.
    if (Val(Left(team.LocationName, 15)) <= 1000) return;
    // Mid counts from 1, so "1985 Chicago" becomes "85 Chicago".
    const std::string name = Mid(Trim(team.LocationName), 3);
    team.Nickname = name;
    League.TeamCityNames[t] = name;
  });
  // The city file is written only after every team was saved; a failure of either undoes both.
  if (!teamsSaved || !SaveCityFile()) {
    save.Rollback();
    // The rollback restores the files, not the names already changed in memory, so the league is
    // read again.
    LoadLeague();
    TellDataTool("The league in " + Folders.LeagueFolder + " could not be written; nothing was changed.");
    return;
  }
  if (!save.Commit()) return;
  LoadLeague();
  ShowMessage("DONE!");
}

}  // namespace gv
