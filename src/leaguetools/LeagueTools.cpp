/*
 * Carries out the bulk edits of a league folder: resetting statistics and records, healing,
 * releasing or deleting teams, renewing salaries, rebuilding lineups and renaming photos. The
 * runners near the end read the ticked choices in the shared LeagueTools state, run the tools in a
 * fixed order and stop at the first one that returns false. Most tools go team by team through
 * slot 1 of the global League state: load, change in memory, save. Because slot 1 is shared, a
 * team has to be saved before the next is loaded. The statistics reset also works on league files
 * directly, and there the order of its steps matters.
 */
#include "leaguetools/LeagueTools.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "draft/AgentPool.h"
#include "engine/lineups/GameDayRoster.h"
#include "draft/PlayerSalary.h"
#include "league/DataTree.h"
#include "league/LastGameFigures.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "leaguetools/ToolMessages.h"
#include "league/SharedScreenState.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"
#include "league/PlayerCoachSettings.h"
#include "stats/PlayStatsState.h"
#include "stats/SeasonUpdate.h"

namespace gv {

// The tools take no parameters for their options; they read them here, so the choices must be set
// before a runner is called. One result travels back the same way: RESETCOACHES leaves its count
// of skipped plans in ProtectedPlansSkipped.
LeagueToolsState LeagueTools;

// A team number counts as used as long as its city name is not blank. The team loops here rest on
// this test, so clearing the name in memory is enough to make them pass a team over.
bool LeagueTeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// LoadTeam takes no arguments: the team number and the slot reach it through League, so all three
// assignments have to come before the call.
void LoadLeagueTeamIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

// The slot is selected again because the change made since the load may have moved
// CurrentTeamSlot. The bulk flag is up only during the save and comes down whether the save worked
// or not, so it cannot leak into a later single-team save.
bool SaveLeagueTeamInSlotOne(bool bulk) {
  League.CurrentTeamSlot = 1;
  if (bulk) Session.BulkTeamEditRunning = 1;
  const bool saved = SaveTeamFiles();
  Session.BulkTeamEditRunning = 0;
  return saved;
}

namespace {

constexpr const char* InjuryHistoryFileName = "FBInjuryHistory.txt";
constexpr const char* ScoresFileName = "SCORES";
constexpr const char* BigGameFileName = "BIGGAME";
constexpr const char* TickerFileName = "TICKER";
constexpr const char* GamePlanFileName = "FbGameplan";
constexpr const char* CoachesFileName = "FbCoaches";
constexpr const char* LeadersFileName = "FbLeaders";
constexpr const char* OldLeadersFileName = "Leaders";
constexpr const char* ScheduleFileName = "SKED";
constexpr const char* ScheduleDetailFileName = "SKED2";
constexpr const char* DraftLogFileName = "DRAFTLOG";
constexpr const char* DraftTextFileName = "DRAFT.TXT";
constexpr const char* RulesFileName = "FbRules";
// Divides the length of SCORES into games: a file of 1120 bytes stands for 14 games.
constexpr int ScoreRecordsPerGameBytes = 80;
constexpr int SmallestKeptBoxFile = 10;
constexpr int RegularSeasonFolderLength = 100;
// The value of Active for a player who is not active; an active one has 0, so the field is not a
// yes/no flag where 1 means active.
constexpr int InactiveStatus = 99;
constexpr int DefaultBackSetting = 3;
constexpr int DeadBallEraYear = 1955;

using ByteRange = std::pair<int, int>;  // first and last byte, both included

// Tells the user that a league tool stopped at a file it could not write or read.
bool StoppedAt(const std::string& fileName) {
  // The result is false in every case, so a tool can tell the user and fail in one statement:
  // return StoppedAt(name).
  ShowMessage("The file " + LeagueFilePath(fileName) + " could not be written" + WhyNotWritten() + ". The tool stopped here.",
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

// Zeroes byte ranges of a record through its bytes, so unnamed bytes are cleared too.
template <class R>
void ZeroBytes(R& record, std::initializer_list<ByteRange> ranges) {
  // Offsets count from 0 in the encoded record and both ends are cleared, hence the + 1: the range
  // 14 to 35 zeroes 22 bytes. A range must end inside the encoded record, since nothing checks it.
  // Decoding at the end brings the named fields into line with the cleared bytes.
  std::vector<uint8_t> bytes = EncodeRecord(record);
  for (const auto& [first, last] : ranges) std::fill(bytes.begin() + first, bytes.begin() + last + 1, uint8_t{0});
  DecodeRecord(bytes.data(), record);
}


// The team loop of every roster and team tool: load, change, save, for each team in use.
// `change` gets the team number; the save is a bulk save when `bulk`.
template <class Change>
bool ForEachTeam(bool bulk, Change change) {
  // The first failed save ends the loop, and the teams after it are neither loaded nor changed.
  // `change` has no way to skip the save or to act before the load; tools that need either write
  // their own loop.
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    LoadLeagueTeamIntoSlotOne(t);
    change(t);
    if (!SaveLeagueTeamInSlotOne(bulk)) return false;
  }
  return true;
}

// Tests the player's own team number, not whether the slot is filled. A player just released
// carries the free agents' number and so no longer counts as the team's.
bool RosterPlayer(int t, int p) { return League.SlotPlayerIds[1][p].TeamNumber == t; }

// The records of one roster slot a tool edits.
struct SlotRecords {
  // The members are references, so passing this struct by value still edits the records behind it.
  // They may be the live records of slot 1 or scratch copies decoded from the file's bytes.
  PlayerIdentity& Id;
  PlayerSeasonStats& Real;
  PlayerRatings& Ratings;
  PlayerTraits& Traits;
  PlayerUsage& Usage;
};

// Decodes the bytes kept in Raw into a new record, so changes made to the live record's named
// fields since the load do not show in the result.
template <class R>
R AsRead(const R& r) {
  R image;
  DecodeRecord(r.Raw.data(), image);
  return image;
}

// Only the Raw bytes of the live record are replaced; its named fields keep their values in
// memory. The encoded image has to fit in Raw.
template <class R>
void StoreImage(R& live, const R& image) {
  const std::vector<uint8_t> bytes = EncodeRecord(image);
  std::copy(bytes.begin(), bytes.end(), live.Raw.begin());
}

// Applies `edit` to every roster slot 1 to 100 of slot 1, filled or not. A slot that is not
// the team's goes back to the file as it was read: the edit is made on that image too, so it
// reaches the file without what the load changed in memory.
template <class Edit>
void EditEverySlot(Edit edit) {
  LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    SlotRecords live{L.SlotPlayerIds[1][p], L.SlotPlayerStats[RealStatSet][1][p], L.SlotPlayerRatings[1][p],
                     L.SlotPlayerTraits[1][p], L.SlotPlayerUsage[1][p]};
    // For a slot with kept records `edit` runs twice, here on the live records and below on the
    // image. It must therefore work only from what it is given and not count or add up across
    // calls. With 3 weeks off, an injury of 5 becomes 2 in each copy, not 5 less 6.
    edit(p, live);
    if (L.RosterSlotKeptRecords[1][p] == 0) continue;
    PlayerIdentity id = AsRead(live.Id);
    // The real season is decoded only for the edit to read. It is not stored back below, so an
    // edit that changed it would not reach the kept bytes.
    PlayerSeasonStats real = AsRead(live.Real);
    PlayerRatings ratings = AsRead(live.Ratings);
    PlayerTraits traits = AsRead(live.Traits);
    PlayerUsage usage = AsRead(live.Usage);
    SlotRecords image{id, real, ratings, traits, usage};
    edit(p, image);
    StoreImage(live.Id, id);
    StoreImage(live.Ratings, ratings);
    StoreImage(live.Traits, traits);
    StoreImage(live.Usage, usage);
  }
}

// Empties a file (created empty when missing); false when it could not be written.
bool EmptyFile(const std::string& fileName) { return WriteFileBytes(LeagueFilePath(fileName), ""); }

// ---- The statistics reset, step by step ----

void ClearStatisticsCheckCounters() {
  // These counters are zeroed only while the replay set is the current one; with another set
  // selected they stay as they are.
  if (League.CurrentStatSet != ReplayStatSet) return;
  PlayStats.StatCheckPlays = 0;
  PlayStats.StatCheckPasses = 0;
  PlayStats.StatCheckRuns = 0;
  PlayStats.StatCheckShotgunPlays = 0;
  PlayStats.StatCheckShotgunPasses = 0;
  PlayStats.StatCheckShotgunRuns = 0;
}

// A regular league loses its link to a playoff folder made from it; a playoff module keeps
// the link to its regular season.
bool ClearPlayoffLink() {
  if (LeagueRules.PlayoffModule != 0) return true;
  // The rules are read from the file before two fields are changed, so that the save writes the
  // other rules back as the file holds them.
  if (!LoadLeagueRules()) return StoppedAt(RulesFileName);
  LeagueRules.RegularSeasonFolder = Space(RegularSeasonFolderLength);
  LeagueRules.PlayoffFolderExists = 0;
  if (!SaveLeagueRules()) return StoppedAt(RulesFileName);
  return true;
}

// The regular-season figures a playoff league keeps of each roster slot in its game plan.
void WriteRegularSeasonSnapshot(int t) {
  TeamGamePlan& plan = League.GamePlans[t];
  const TeamRecord& team = League.SlotTeam[1];
  // A player's missed games are the team's games less his own, never below 0. A 9-4-1 team has
  // played 14: a player with 11 games missed 3, and one with 15, possible after a change of teams,
  // missed 0. The test comes before the subtraction because a negative result would wrap in the
  // unsigned byte.
  const int teamGames = (team.Wins + team.Losses + team.Ties) % 256;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][p];
    plan.RegularSeasonGamesMissed[p] = static_cast<uint8_t>(replay.Games > teamGames ? 0 : teamGames - replay.Games);
    plan.RegularSeasonReceptions[p] = replay.Receptions;
    plan.RegularSeasonRushAttempts[p] = replay.RushAttempts;
    plan.RegularSeasonPassAttempts[p] = replay.PassAttempts;
    plan.RegularSeasonKickReturns[p] = replay.KickReturns;
    plan.RegularSeasonPuntReturns[p] = static_cast<uint8_t>(replay.PuntReturns);
    plan.RegularSeasonPunts[p] = replay.Punts;
    plan.RegularSeasonFieldGoalAttempts[p] = replay.FieldGoalsAttempted;
  }
}

// Clears the replay set of the team in slot 1 in memory only; the caller saves it. The real
// season's set is not touched, since ratings, salaries and rest are worked out from it.
void ZeroReplayRecords(int t, bool playoffReset) {
  LeagueState& L = League;
  ForgetLastGameFiguresRead(t);
  for (int p = 1; p <= RosterSize; ++p) {
    L.SlotPlayerStats[ReplayStatSet][1][p] = PlayerSeasonStats{};
    L.SlotPlayerExtraStats[ReplayStatSet][1][p] = PlayerExtraStats{};
    L.SlotPlayerStatArrays[ReplayStatSet][1][p] = PlayerStatArrays{};
    PlayerTraits& traits = L.SlotPlayerTraits[1][p];
    ZeroBytes(traits, {{14, 35}, {65, 84}, {87, 94}});
    // The same bytes that ClearTeamGameDayStatus clears: a reset for the playoffs wipes the
    // game-day status as well, while an ordinary reset leaves it.
    if (playoffReset) ZeroBytes(traits, {{36, 55}});
    // This array is indexed by player first and team second, the reverse of the slot arrays above.
    TeamGameData& last = L.LeaguePlayerGameData[p][t];
    for (long i = 1; i <= 30; ++i) last.GameFiguresC[i] = 0;
    last.GameFiguresCount = 0;
  }
}

bool ResetPlayers() {
  const bool playoffReset = LeagueTools.ResettingForPlayoffs == 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    // A long step that resets a league's statistics says which team it is at.
    ProgressDetail("Setting the statistics of " + Trim(League.TeamCityNames[t]) + " to zero");
    Session.GameSessionActive = "N";
    LoadLeagueTeamIntoSlotOne(t);
    // The snapshot reads the replay figures that the next call zeroes, so it must come between the
    // load and the clearing.
    if (playoffReset) WriteRegularSeasonSnapshot(t);
    ZeroReplayRecords(t, playoffReset);
    if (!SaveLeagueTeamInSlotOne(true)) return false;
  }
  return true;
}

// Zeroes byte ranges of record t of a league file in place; the record's bytes are returned.
bool ZeroFileRanges(const std::string& fileName, int recordLength, int t, std::initializer_list<ByteRange> ranges,
                    std::vector<uint8_t>& bytes) {
  RecordFile file(LeagueFilePath(fileName), recordLength);
  if (!file.IsOpen()) return false;
  // The whole record is read, cleared in part and written back, so bytes outside the ranges
  // survive. `bytes` is also the caller's copy, used to refresh the record in memory.
  bytes = file.Read(t);
  for (const auto& [first, last] : ranges) std::fill(bytes.begin() + first, bytes.begin() + last + 1, uint8_t{0});
  file.Write(t, bytes);
  return file.Flush();
}

bool ResetTeamMiscellany() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    std::vector<uint8_t> bytes;
    if (!ZeroFileRanges(TeamMiscFileName, TeamMisc::RecordLength, t,
                        {{67, 150},
                         {190, 191},
                         {194, 197},
                         {199, 266},
                         {287, 306},
                         {327, 330},
                         {339, 498},
                         {503, 522},
                         {575, 662},
                         {664, 669},
                         {824, 829}},
                        bytes))
      return StoppedAt(TeamMiscFileName);
    // Memory is refreshed from the bytes just written. Without this the old figures would remain
    // in League, and a later save of the record could put them back in the file.
    DecodeRecord(bytes.data(), League.TeamMiscRecords[t]);
    ForgetLastGameFiguresRead(t);
  }
  return true;
}

bool ResetTeamRecords() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    std::vector<uint8_t> bytes;
    if (!ZeroFileRanges(TeamsFileName, TeamRecord::RecordLength, t, {{60, 62}, {63, 222}, {314, 315}}, bytes))
      return StoppedAt(TeamsFileName);
    DecodeRecord(bytes.data(), League.LeagueTeams[t]);
  }
  return true;
}

// The played games' box files ("BOX12.BOX"); one of 10 bytes or less is left.
void DeleteBoxFiles() {
  // The number of box files to look for comes from the length of SCORES, so this must run before
  // that file is emptied. A negative length is taken as 0, which means no games and nothing
  // deleted.
  const int64_t scoreBytes = std::max<int64_t>(FileLength(LeagueFilePath(ScoresFileName)), 0);
  const long long games = RoundEven(static_cast<double>(scoreBytes) / ScoreRecordsPerGameBytes);
  for (long long g = 1; g <= games; ++g) {
    const std::string box = LeagueFilePath("BOX" + std::to_string(g) + ".BOX");
    if (FileLength(box) > SmallestKeptBoxFile) DeleteFile(box);
  }
}

void EmptyGameFiles() {
  // These files are cut to zero bytes rather than deleted, so they still exist after a reset.
  for (const char* name : {OffenseScoutingFileName, DefenseScoutingFileName, LeadersFileName, OldLeadersFileName,
                           ScoresFileName, BigGameFileName, TickerFileName, Stat2000FileName})
    EmptyFile(name);
}

void ClearSlotStatBlocks() {
  for (int set = 1; set <= StatSetCount; ++set)
    for (int s = 1; s <= TeamSlotCount; ++s)
      for (int p = 1; p <= RosterSize; ++p) League.SlotTeamStatBlocks[set][s][p] = Stat2000Record{};
}

// False when the schedule could not be written.
bool ResetScheduleResults() {
  LoadSchedule();
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
    ScheduleGame& game = Schedule.ScheduleGames[g];
    // A game with status "E" keeps it through the reset; any other status becomes "U". The score
    // and summary texts are cleared in both cases.
    if (game.Status != "E") game.Status = "U";
    game.FinalScore.clear();
    game.SummaryText1.clear();
    game.SummaryText2.clear();
    game.SummaryText3.clear();
    game.SummaryText5.clear();
  }
  return SaveSchedule();
}

// ---- Release ----

// Clears every lineup place, special-teams role and depth-chart byte of the player's records.
void ClearAssignments(PlayerIdentity& id, PlayerRatings& ratings, PlayerTraits& traits) {
  for (long i = 1; i <= 12; ++i) ratings.OffenseFormationPositions[i] = 0;
  for (long i = 1; i <= 15; ++i) ratings.DefenseFormationPositions[i] = 0;
  ratings.OffenseFormation13Position = 0;
  ratings.DefenseFormation16Position = 0;
  id.KickoffRole = 0;
  id.LongSnapperRole = 0;
  id.HolderRole = 0;
  id.KickReturnerRole = 0;
  id.PuntReturnerRole = 0;
  id.PunterRole = 0;
  id.PlaceKickerRole = 0;
  traits.SecondPuntReturnerRole = 0;
  ZeroBytes(traits, {{0, 4}, {59, 64}});
  // The identity is encoded only after its role fields were set to 0 above, so decoding it again
  // keeps those zeros. Encoded earlier, the old roles would come back. Bytes 91 to 93 take the
  // default setting, not 0.
  std::vector<uint8_t> bytes = EncodeRecord(id);
  bytes[91] = bytes[92] = bytes[93] = DefaultBackSetting;
  DecodeRecord(bytes.data(), id);
}

// ---- Weeks off ----

void RaiseTo(uint8_t& value, int least) { value = static_cast<uint8_t>(std::max<int>(value, least)); }

// The 1955 rosters were rated before the defensive ratings had their later floor.
void ApplyDefensiveFloor(PlayerIdentity& id) {
  // Ratings are only ever raised: a linebacker with run defense 0 and pass defense 0 ends with 2
  // and 1, while one with run defense 4 keeps the 4. Position codes outside the three groups leave
  // the ratings alone.
  const std::string code = Trim(id.DefensePosition);
  if (IsOneOf(code, {"DL", "DT", "DE"})) {
    RaiseTo(id.RunDefenseBase, 2);
    if (id.PassRushBase == 0) id.PassRushBase = 1;
  } else if (IsOneOf(code, {"LB", "OLB", "ILB"})) {
    RaiseTo(id.RunDefenseBase, 2);
    if (id.PassDefenseBase == 0) id.PassDefenseBase = 1;
  } else if (IsOneOf(code, {"S", "CB", "DB"})) {
    RaiseTo(id.PassDefenseBase, 3);
  }
}

void RestPlayer(SlotRecords r, int weeks, bool dropFloor) {
  const bool playedRealGames = r.Real.Games != 0;
  // A rest of more than 20 weeks also settles who is active. Anyone with real games becomes
  // active; a player without them becomes inactive if his durability is below 2 and otherwise
  // keeps his status.
  if (weeks > 20) {
    r.Usage.SuspensionGames = 0;
    if (playedRealGames) {
      r.Id.Active = 0;
    } else if (r.Traits.Durability < 2) {
      r.Id.Active = InactiveStatus;
    }
  }
  // Only an injury longer than the rest survives it. With 3 weeks off, an injury of 5 and a
  // suspension count of 4 become 2 and 1; an injury of exactly 3 is healed in the other branch,
  // and the suspension count goes with it.
  if (r.Id.CurrentInjury > weeks) {
    r.Usage.SuspensionGames = static_cast<uint8_t>(std::max(r.Usage.SuspensionGames - weeks, 0));
    r.Id.CurrentInjury = static_cast<uint8_t>(r.Id.CurrentInjury - weeks);
  } else {
    // Healing makes a player active only if he was in fact injured and has real games. The test
    // must precede the next line, which erases the injury it asks about.
    if (r.Id.CurrentInjury != 0 && playedRealGames) r.Id.Active = 0;
    r.Id.CurrentInjury = 0;
    r.Usage.SuspensionGames = 0;
  }
  if (r.Id.CurrentInjury == 0) {
    r.Usage.SuspensionGames = 0;
    r.Id.InjuryBodyPart = 0;
    r.Traits.InjuryKindLetter.clear();
  }
  if (dropFloor) ApplyDefensiveFloor(r.Id);
}

// ---- Game plans guarded by a coach password ----

bool PlanGuarded(int t) {
  // Both conditions are needed: a plan marked as protected whose coach has no password is not
  // guarded, and the tools may rewrite it.
  const CoachRecord& coach = League.CoachRecords[t];
  return coach.PasswordProtected == 1 && HasCoachPassword(coach);
}

// ---- Photo names ----

template <class Name>
bool SetPhotoNames(Name name) {
  // `name` joins the first and last name in the order and with the separator the tool wants. The
  // result is limited to 30 characters with the extension included. Names come from League's name
  // arrays, so the live record and a kept image get the same photo name.
  return ForEachTeam(true, [&](int) {
    EditEverySlot([&](int p, SlotRecords r) {
      r.Ratings.PhotoFile = Left(name(League.PlayerFirstNames[1][p], League.PlayerLastNames[1][p]) +
                                     LeagueTools.PhotoExtension,
                                 30);
    });
  });
}

}  // namespace

// ---- The statistics reset ----

void StoreRegularSeasonSnapshot(int t) { WriteRegularSeasonSnapshot(t); }

bool ResetStats() {
  const bool playoffReset = LeagueTools.ResettingForPlayoffs == 1;
  ClearStatisticsCheckCounters();
  if (!ClearPlayoffLink()) return false;
  // A reset for the playoffs keeps the playoffs file; only an ordinary reset deletes it.
  if (!playoffReset) DeleteFile(LeagueFilePath(PlayoffsFileName));
  if (!EmptyFile(InjuryHistoryFileName)) return StoppedAt(InjuryHistoryFileName);
  // Players go before the team records because the playoff snapshot counts the team's games from
  // its wins, losses and ties.
  if (!ResetPlayers()) return false;
  if (!ResetTeamMiscellany()) return false;
  if (!ResetTeamRecords()) return false;
  // Box files are counted from SCORES, which the next call empties. In the other order the count
  // would be 0 and the box files would stay.
  DeleteBoxFiles();
  EmptyGameFiles();
  ClearSlotStatBlocks();
  ChDir(Folders.ProgramFolder);
  if (!ResetScheduleResults()) return StoppedAt("SKED");
  Session.GameSessionActive = "N";
  return true;
}

// ---- Release, delete, rest and salaries ----

bool ReleasePlayers() {
  LoadLeague();
  DeleteFile(LeagueFilePath(DraftLogFileName));
  DeleteFile(LeagueFilePath(DraftTextFileName));
  LeagueState& L = League;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    LoadLeagueTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      if (!RosterPlayer(t, p)) continue;
      // The release is prepared on copies, so the team's own records stay unchanged until the pool
      // has accepted the player.
      FreeAgentRecords agent{L.SlotPlayerIds[1][p],
                             L.SlotPlayerStats[RealStatSet][1][p],
                             L.SlotPlayerStats[ReplayStatSet][1][p],
                             L.SlotPlayerExtraStats[ReplayStatSet][1][p],
                             L.SlotPlayerStatArrays[ReplayStatSet][1][p],
                             L.SlotPlayerRatings[1][p],
                             L.SlotPlayerTraits[1][p],
                             L.SlotPlayerUsage[1][p]};
      agent.Id.TeamNumber = AvailableAgentTeam;
      ClearAssignments(agent.Id, agent.Ratings, agent.Traits);
      // The pool holds him before his team lets him go: a failed write leaves him on the team.
      if (AppendFreeAgent(agent) == 0) {
        // Players of this team released before the failure are already in the pool. Saving now
        // takes them off the roster file, so they do not stand in both places; the tool still
        // reports failure.
        SaveLeagueTeamInSlotOne(true);
        return false;
      }
      L.SlotPlayerIds[1][p] = agent.Id;
      L.SlotPlayerRatings[1][p] = agent.Ratings;
      L.SlotPlayerTraits[1][p] = agent.Traits;
    }
    if (!SaveLeagueTeamInSlotOne(true)) return false;
  }
  // The pool in memory is marked as not loaded, because agents were added since it was read.
  AgentPool.AgentsLoaded = "N";
  for (int s = 1; s <= TeamSlotCount; ++s) ClearSlotPlayerRecords(s);
  ClearSlotStatBlocks();
  for (int s = 1; s <= TeamSlotCount; ++s) L.SlotTeam[s] = TeamRecord{};
  return true;
}

bool EraseTeams() {
  LoadLeague();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    DeleteFile(LeagueFilePath(RosterFileName(t)));
    // The blank name takes the team out of use, and SaveCityFile below carries that to the file.
    // The city file is saved, not deleted like the others.
    League.TeamCityNames[t].clear();
  }
  for (const char* name : {TeamsFileName, ScoresFileName, CoachesFileName, TeamMiscFileName, ScheduleFileName,
                           ScheduleDetailFileName, BigGameFileName, DraftLogFileName, DraftTextFileName,
                           AlternateFileName})
    DeleteFile(LeagueFilePath(name));
  // The outcome is kept and reported last, so that slots and statistic blocks are emptied in
  // memory even when the city file could not be saved.
  const bool saved = SaveCityFile();
  for (int s = 1; s <= TeamSlotCount; ++s) {
    ClearSlotPlayerRecords(s);
    League.SlotTeam[s] = TeamRecord{};
  }
  ClearSlotStatBlocks();
  AgentPool.AgentsLoaded = "N";
  return saved ? true : StoppedAt(CityFileName);
}

bool WEEKSOFF() {
  // The list index is itself the number of weeks: entry 3 means 3 weeks off. The tick for deleting
  // all injuries, or the list entry for it, replaces the index with HealAllWeeks.
  int weeks = LeagueTools.WeeksListIndex;
  if (LeagueTools.DeleteAllInjuries || weeks == DeleteAllInjuriesWeeksIndex) weeks = HealAllWeeks;
  return ForEachTeam(true, [&](int) {
    const bool dropFloor = League.SlotTeam[1].SeasonYear == DeadBallEraYear;
    EditEverySlot([&](int, SlotRecords r) { RestPlayer(r, weeks, dropFloor); });
  });
}

bool ResetSalary() {
  const bool teamsDone = ForEachTeam(true, [](int) {
    const bool college = Trim(League.SlotTeam[1].TeamType) == "C";
    EditEverySlot([&](int, SlotRecords r) {
      SetPlayerSalaryOf(SalaryPlayer{r.Id, r.Real, r.Ratings, r.Traits, r.Usage, college});
    });
    League.CurrentStatSet = RealStatSet;
  });
  if (!teamsDone) return false;
  // A league without free agents has nothing more to renew (and no pool to announce empty).
  if (AgentCountOfLength(std::max<int64_t>(FileLength(LeagueFilePath(AgentsFileName)), 0)) == 0) return true;
  LoadAgents();
  // ResetAgentSalary gets its agent through League.CurrentPlayerIndex, so the index has to be set
  // before each call.
  const int count = AgentPool.AgentIdentities.Size();
  for (int k = 1; k <= count; ++k) {
    League.CurrentPlayerIndex = k;
    ResetAgentSalary();
  }
  SaveTransaction save(Folders.LeagueFolder);
  {
    RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    // Writes no more agents than both the file and the pool in memory hold: with 120 on file and
    // 118 loaded, 118 are written. This neither lengthens the file nor reads past the pool.
    const int onFile = std::min(AgentCountOfLength(agents.LengthBytes()), count);
    for (int k = 1; k <= onFile; ++k)
      agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), AgentPool.AgentIdentities[k]);
    if (!agents.Flush()) {
      save.Rollback();
      return StoppedAt(AgentsFileName);
    }
  }
  // The inner block has ended by now, so the agents file is closed before the transaction is
  // committed.
  return save.Commit() ? true : StoppedAt(AgentsFileName);
}

namespace {
int SavedPlayerIndex = 0;
}

void ResetAgentSalary() {
  const int k = League.CurrentPlayerIndex;
  SavedPlayerIndex = k;
  // An index outside the pool leaves without changing anything, which also covers an empty pool.
  if (k < 1 || k > AgentPool.AgentIdentities.Size()) return;
  // A scratch copy of the agent's identity, real season and ratings: the team in slot 1 stays
  // as it was saved.
  PlayerIdentity id = AgentPool.AgentIdentities[k];
  PlayerRatings ratings = AgentPool.AgentRatings[k];
  const PlayerSeasonStats real = AgentPool.AgentSeasonStats[RealStatSet][k];
  // Traits and usage are given as blank records, so the agent's salary is worked out without his
  // own. Of the copies only the salary is taken back; other changes made to them are dropped.
  const PlayerTraits traits{};
  const PlayerUsage usage{};
  SetPlayerSalaryOf(SalaryPlayer{id, real, ratings, traits, usage});
  League.CurrentStatSet = RealStatSet;
  League.CurrentPlayerIndex = SavedPlayerIndex;
  AgentPool.AgentIdentities[k].Salary = id.Salary;
}

// Works on the book in RecordBooks.RecordBookFolder. The caller must set that folder first, as the
// same routine empties both the league's book and the all-time book.
bool ResetRecords() {
  if (!LoadRecordBook()) return false;
  for (long c = 1; c <= RecordCategoryCount; ++c)
    for (long r = 1; r <= RecordRanks; ++r) RecordBooks.RecordBook[c][r] = RecordBookEntry{};
  return SaveRecordBook();
}

// ---- Roster and team tools ----

// ---- The per-team steps, shared with the general-manager dashboard ----

void SetTeamPlayersActive() {
  EditEverySlot([](int, SlotRecords r) { r.Id.Active = 0; });
}

void ClearTeamGameDayStatus(int t) {
  for (int p = 1; p <= RosterSize; ++p)
    if (RosterPlayer(t, p)) ZeroBytes(League.SlotPlayerTraits[1][p], {{36, 55}});
}

void ResetTeamUsage(int t) {
  for (int p = 1; p <= RosterSize; ++p) {
    if (!RosterPlayer(t, p)) continue;
    // Both calls below take the player from League's current slot and index, so these are set anew
    // for each player.
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = p;
    SetPlayerUsageTargets();
    SetPlayerCoachSettings();
  }
}

void ClearTeamGamesAvailable() {
  EditEverySlot([](int, SlotRecords r) {
    r.Usage.FirstGameAvailable = 0;
    r.Usage.LastGameAvailable = 0;
  });
}

bool TeamPlanGuarded(int t) { return PlanGuarded(t); }

bool RESETACTIVE() {
  return ForEachTeam(true, [](int) { SetTeamPlayersActive(); });
}

bool SetAllRostersActivePlayers() {
  return ForEachTeam(false, [](int t) {
    // Everyone starts as inactive, so that no earlier choice is left standing when
    // SetGameDayActiveRoster runs on the roster.
    for (int p = 1; p <= RosterSize; ++p)
      if (RosterPlayer(t, p)) League.SlotPlayerIds[1][p].Active = InactiveStatus;
    League.CurrentTeamSlot = 1;
    SetGameDayActiveRoster();
  });
}

bool ClearGameDayStatus() {
  return ForEachTeam(false, [](int t) { ClearTeamGameDayStatus(t); });
}

bool ResetUsage() {
  return ForEachTeam(true, [](int t) { ResetTeamUsage(t); });
}

bool EraseDepthCharts() {
  return ForEachTeam(true, [](int) { ClearDepthCharts(); });
}

bool ResetDepthCharts() {
  return ForEachTeam(true, [](int) { GenerateDefaultDepthCharts(); });
}

bool ResetAllTeamLineups() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    // The session flags have to be set before the team is loaded. ForEachTeam runs its change only
    // after the load, which is why this tool has its own loop.
    Session.GameSessionActive = "N";
    Session.GameType.clear();
    LoadLeagueTeamIntoSlotOne(t);
    ClearLineups();
    if (!SaveLeagueTeamInSlotOne(false)) return false;
  }
  return true;
}

bool ResetAutofill() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    Session.GameSessionActive = "N";
    Session.GameType.clear();
    LoadLeagueTeamIntoSlotOne(t);
    BuildTeamLineups();
    AutofillTeamLineups();
    if (!SaveLeagueTeamInSlotOne(false)) return false;
  }
  return true;
}

bool ClearGamesAvailable() {
  return ForEachTeam(false, [](int) { ClearTeamGamesAvailable(); });
}

bool RESETCOACHES() {
  // Counting starts again with each run, so the message afterwards does not include plans skipped
  // earlier.
  LeagueTools.ProtectedPlansSkipped = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    LoadLeagueTeamIntoSlotOne(t);
    // The coach who guards his plan with a password keeps it: no league tool rewrites it.
    if (PlanGuarded(t)) {
      ++LeagueTools.ProtectedPlansSkipped;
      // A guarded team is passed over before anything is changed and is not saved either, which
      // ForEachTeam could not do.
      continue;
    }
    ProgramComputerOffense();
    ProgramComputerDefense();
    if (!SaveLeagueTeamInSlotOne(true)) return false;
  }
  return true;
}

bool AssignGenericLogos() {
  return ForEachTeam(false, [](int) {
    // The fallback is switched on only around the choice of the field image and is off again
    // before the team is saved.
    TeamPresentation.UseFallbackLogo = 1;
    League.CurrentTeamSlot = 1;
    SelectFieldImage();
    TeamPresentation.UseFallbackLogo = 0;
  });
}

bool ResetLastFirst() {
  return SetPhotoNames([](const std::string& first, const std::string& last) { return last + "_" + first; });
}
bool ResetFirstLast() {
  return SetPhotoNames([](const std::string& first, const std::string& last) { return first + "_" + last; });
}
bool ComaResetLastFirst() {
  return SetPhotoNames([](const std::string& first, const std::string& last) { return last + "," + first; });
}
bool ComaResetFirstLast() {
  return SetPhotoNames([](const std::string& first, const std::string& last) { return first + "," + last; });
}

// ---- The window's buttons ----

std::string ResetLeagueQuestion() { return "Reset " + Folders.LeagueFolder + " league file?"; }
std::string ResetRostersQuestion() { return "Reset " + Folders.LeagueFolder + " roster files?"; }
std::string ResetDraftQuestion() { return "Reset " + Folders.LeagueFolder + " league files for drafting?"; }
std::string ResetPhotosQuestion() { return "Reset " + Folders.LeagueFolder + " player photo names?"; }

namespace {

// Saved games and game films of the league folder.
void DeleteSavedGamesAndFilms() {
  for (const char* pattern : {"*.HAL*", "*.HA2*", "*.flm*"})
    for (const std::string& name : ListFiles(Folders.LeagueFolder, pattern)) DeleteFile(Folders.LeagueFolder + name);
}

// Says how many game plans a plan-writing tool left alone.
void ReportGuardedPlans() {
  const int n = LeagueTools.ProtectedPlansSkipped;
  if (n == 0) return;
  ShowMessage(std::to_string(n) + (n == 1 ? " game plan is" : " game plans are") +
                  " protected by a coach password and kept as it was.",
              "Protected Game Plans", MsgButtons::Ok, MsgIcon::Information);
}

}  // namespace

bool RunLeagueStatisticsTools() {
  LeagueToolsState& T = LeagueTools;
  Session.GameSessionActive = "N";
  SharedScreen.SkipNewsRebuild = false;
  BusyPointerScope busy;
  if (T.ResetStatistics && !ResetStats()) return false;
  if (T.ResetLeagueRecords) {
    RecordBooks.RecordBookFolder = Folders.LeagueFolder;
    if (!ResetRecords()) return false;
  }
  if (T.ResetAllTimeRecords) {
    // The all-time book lies in the data tree, outside the league folder: the reset's save
    // spans that folder too, so a reset that stops puts the book back with the league.
    SaveTransaction allTime(MakeAllTimeRecordBookFolder());
    RecordBooks.RecordBookFolder = AllTimeRecordBookFolderOfData();
    if (!ResetRecords() || !allTime.Commit()) return false;
  }
  if (T.WeeksListIndex > 0 && !WEEKSOFF()) return false;
  if (T.DeleteAllInjuries && !WEEKSOFF()) return false;
  // Saved games and films go last, so they are still there if any of the ticked steps before
  // stopped with a failure.
  if (T.ResetStatistics) DeleteSavedGamesAndFilms();
  return true;
}

bool RunRosterTools() {
  LeagueToolsState& T = LeagueTools;
  BusyPointerScope busy;
  // The order of the table is the order of running. Clearing stands before filling, so with both
  // lineup boxes ticked the lineups are emptied and then autofilled; depth charts work the same
  // way.
  const std::pair<bool, bool (*)()> tools[] = {
      {T.AllActive, RESETACTIVE},
      {T.SetRostersToActive, SetAllRostersActivePlayers},
      {T.ClearGameDayStatus, ClearGameDayStatus},
      {T.RealUsage, ResetUsage},
      {T.ClearDepthCharts, EraseDepthCharts},
      {T.DefaultDepthCharts, ResetDepthCharts},
      {T.ClearLineups, ResetAllTeamLineups},
      {T.AutofillLineups, ResetAutofill},
      {T.ClearGamesAvailable, ClearGamesAvailable},
      {T.DefaultCoaches, RESETCOACHES},
  };
  for (const auto& [ticked, tool] : tools)
    if (ticked && !tool()) return false;
  if (T.DefaultCoaches) ReportGuardedPlans();
  return true;
}

bool RunDraftTools() {
  BusyPointerScope busy;
  bool ok = true;
  // The release must come first, since it reads the rosters that EraseTeams deletes. If it fails
  // the teams are kept, and with them the players who have not reached the pool.
  if (LeagueTools.ReleasePlayers) ok = ReleasePlayers();
  if (ok && LeagueTools.DeleteTeams) ok = EraseTeams();
  AgentPool.AgentsLoaded = "N";
  return ok;
}

bool RunTeamSetupTools() {
  const LeagueToolsState& T = LeagueTools;
  BusyPointerScope busy;
  static const char* const TypeLetters[] = {"P", "D", "C"};
  const bool loopDone = ForEachTeam(false, [&](int t) {
    if (T.ClearPreviousTeams) {
      EditEverySlot([](int, SlotRecords r) {
        r.Ratings.OriginalTeam.clear();
        r.Ratings.OriginalTeamMarker = 0;
      });
    }
    TeamRecord& team = League.SlotTeam[1];
    // The type is set before the caliber below tests it, so a team turned into "P" in this run can
    // also get its caliber. An index outside 0 to 2 leaves the type alone.
    if (T.SetTeamType && T.TeamTypeIndex >= 0 && T.TeamTypeIndex <= 2) team.TeamType = TypeLetters[T.TeamTypeIndex];
    // Entry 0 of the caliber list means no change, so the stored value is one less than the index:
    // entry 1 stores 0, entry 4 stores 3. Teams of another type than "P" are skipped.
    if (T.SetTeamCaliber && T.TeamCaliberIndex > 0 && Trim(team.TeamType) == "P")
      League.TeamMiscRecords[t].TeamCaliber = static_cast<uint8_t>(T.TeamCaliberIndex - 1);
    if (T.SetTeamYear && T.TeamYear >= 1900) team.SeasonYear = static_cast<int16_t>(T.TeamYear);
    if (T.SetGeneralManager && T.GeneralManagerIndex >= 0)
      League.GamePlans[t].ComputerGeneralManager = static_cast<uint8_t>(T.GeneralManagerIndex);
  });
  if (!loopDone) return false;
  // Salaries wait until the loop has saved every team, because they depend on the team type, which
  // may have just changed to or from college.
  if (T.ResetSalaries && !ResetSalary()) return false;
  if (T.AssignGenericLogos && !AssignGenericLogos()) return false;
  return true;
}

bool RunPhotoTools() {
  const LeagueToolsState& T = LeagueTools;
  BusyPointerScope busy;
  // Each of these rewrites the whole photo name, so if several are ticked the last one in the
  // table decides the result.
  const std::pair<bool, bool (*)()> tools[] = {
      {T.PhotoLastFirst, ResetLastFirst},
      {T.PhotoFirstLast, ResetFirstLast},
      {T.PhotoCommaLastFirst, ComaResetLastFirst},
      {T.PhotoCommaFirstLast, ComaResetFirstLast},
  };
  for (const auto& [ticked, tool] : tools)
    if (ticked && !tool()) return false;
  return true;
}

// ---- The playoff folder ----

std::string PlayoffFolderOf(const std::string& leagueFolder) {
  std::string folder = leagueFolder;
  // One closing backslash is dropped so that the suffix joins the folder's name: "TEST\" and
  // "TEST" both give "TEST-Playoffs".
  if (EndsWith(folder, "\\")) folder.pop_back();
  return folder + "-Playoffs";
}

bool PlayoffFolderDeletable() { return LeagueRules.PlayoffModule == 0 && LeagueRules.PlayoffFolderExists == 1; }

void DeletePlayoffFolder() {
  // The rules first: a league that still names its playoff folder keeps it, and its brackets.
  LeagueRules.PlayoffFolderExists = 0;
  if (!SaveLeagueRulesChange()) return;
  EmptyFile(PlayoffsFileName);
  const auto host = MapPath(PlayoffFolderOf(Folders.LeagueFolder));
  std::error_code ec;
  // A link in the folder's place is never followed into what it points at.
  if (host && !std::filesystem::is_symlink(*host, ec) && std::filesystem::is_directory(*host, ec)) {
    // Only links and plain files directly in the folder are removed, and for a link that is the
    // link itself, not its target. A subfolder is left, and the folder then stays too, as the
    // remove below takes only an empty one.
    for (const auto& entry : std::filesystem::directory_iterator(*host, ec))
      if (entry.is_symlink(ec) || entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
    std::filesystem::remove(*host, ec);
  }
  ReportDone("Playoff Folder Deleted!");
}

std::string SetRostersToActiveCaption() {
  return "Set Rosters To League Limit - " + Trim(std::to_string(RulesDerived.ActiveRosterLimit)) + " Players";
}

}  // namespace gv
