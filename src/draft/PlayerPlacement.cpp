/*
 * Carries one pool player through three copies of his data: the pool files, a working set of
 * records and the team slot in memory. PutPlayerOnTeam drives it: the pick's owner and the pool
 * entry change in memory first, then the team is loaded, and only then can a roster slot be
 * searched for. The records read from the pool are prepared, copied into that slot and written
 * back to the pool within one save. The steps share League, DraftRun, AgentPool and DraftLog, so
 * the helpers depend on slot 2 already holding the right team.
 */
#include "draft/PlayerPlacement.h"

#include <memory>
#include <string>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/DraftLog.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

// The slot search, the record copy and the team load all go through this slot, so they have to
// change together.
constexpr int PlacementSlot = 2;
constexpr int SeasonYearBase = 1850;
// Offsets count from 1850, so 163 means season 2013; it is used when team slot 1 has no year above
// 1850.
constexpr uint8_t NoSeasonYearOffset = 163;
constexpr uint8_t PreparedPositionSetting = 3;
constexpr int16_t PlacedRatingsMarker = RatingsConvertedValue;
constexpr uint8_t PlacedTraitsMarker = 22;
constexpr uint8_t HeightKnownMarker = 123;
constexpr uint8_t RebuildLineupsMarker = 123;

// The lowest roster slot of the team in slot 2 a new player may take, 0 when none.
int FreeRosterSlot(int team) {
  for (int p = 1; p <= RosterSize; ++p) {
    const int owner = League.SlotPlayerIds[PlacementSlot][p].TeamNumber;
    if (owner == team) continue;
    // A gone player's slot is taken whatever his games. One marked available is passed over once
    // its player has a replay game, and an owner number of another kind leaves the slot alone too.
    if (owner == GoneAgentTeam) return p;
    if (owner == AvailableAgentTeam && League.SlotPlayerStats[ReplayStatSet][PlacementSlot][p].Games == 0) return p;
  }
  return 0;
}

// Usage records sit in a file of their own, but k leads to the same player in both. The result is
// a detached copy: changing it alters neither the pool nor the roster.
FreeAgentRecords ReadPoolPlayer(int k) {
  FreeAgentRecords a;
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Identity), a.Id);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::RealStats), a.Real);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::ReplayStats), a.Replay);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::ExtraStats), a.Extra);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::StatArrays), a.Arrays);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Ratings), a.Ratings);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Traits), a.Traits);
  ReadPoolRecord(usage, AgentRecordNumber(k, PlayerRecordKind::Usage), a.Usage, true);
  return a;
}

// Takes the records by value, so the gone mark reaches the files but not the caller's copy, which
// carries the team's number. Both files must be open before the first write, and both flushes must
// succeed for true.
bool WritePoolPlayer(int k, FreeAgentRecords a) {
  a.Id.TeamNumber = GoneAgentTeam;
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  if (!agents.IsOpen() || !usage.IsOpen()) return false;
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), a.Id);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), a.Real);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), a.Replay);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), a.Extra);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), a.Arrays);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), a.Ratings);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), a.Traits);
  usage.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), a.Usage);
  return agents.Flush() && usage.Flush();
}

// Clears what belonged to the player's former situation; `sameTeam` also clears the line and
// defensive depth values and the usage choices a team gives its players.
void PrepareForTeam(FreeAgentRecords& a, int team, bool sameTeam) {
  PlayerIdentity& id = a.Id;
  id.TeamNumber = static_cast<uint8_t>(team);
  id.Active = 0;
  id.KickoffRole = 0;
  id.LongSnapperRole = 0;
  id.HolderRole = 0;
  id.KickReturnerRole = 0;
  id.PuntReturnerRole = 0;
  id.PunterRole = 0;
  id.PlaceKickerRole = 0;
  id.Raw[91] = id.Raw[92] = id.Raw[93] = PreparedPositionSetting;
  // A season already recorded is kept. An empty one takes its year from team slot 1, not from the
  // slot the player goes to: 1985 is stored as 135.
  if (a.Real.SeasonYearOffset == 0) {
    const int year = League.SlotTeam[1].SeasonYear;
    a.Real.SeasonYearOffset = year > SeasonYearBase ? ToByte(static_cast<long long>(year - SeasonYearBase)) : NoSeasonYearOffset;
  }
  PlayerRatings& ratings = a.Ratings;
  ratings.RatingsConvertedMarker = PlacedRatingsMarker;
  for (auto& v : ratings.OffenseFormationPositions) v = 0;
  for (auto& v : ratings.DefenseFormationPositions) v = 0;
  ratings.OffenseFormation13Position = 0;
  ratings.DefenseFormation16Position = 0;
  PlayerTraits& traits = a.Traits;
  traits.RatingScaleMarker = PlacedTraitsMarker;
  for (auto& v : traits.DepthRanks) v = 0;
  traits.SecondPuntReturnerRole = 0;
  PlayerUsage& usage = a.Usage;
  if (usage.HeightFeet >= 5 && usage.HeightFeet <= 7) usage.BiographyMarker = HeightKnownMarker;
  // On a change of team the work ends here, so DepthRanks2, the availability range and the slot
  // flags stay as the pool held them.
  if (!sameTeam) return;
  for (auto& v : traits.DepthRanks2) v = 0;
  usage.FirstGameAvailable = 1;
  usage.LastGameAvailable = 99;
  for (auto& v : usage.OffenseSlotFlags) v = 0;
  for (auto& v : usage.DefenseSlotFlags) v = 0;
  usage.SlotFlagsMarker = 0;
  usage.StatsExtraMarker = 0;
  usage.UsageDefaultsMarker = 0;
}

// Season statistics go into both sets, the extra statistics and the arrays into the replay set
// only.
void PutIntoSlot(const FreeAgentRecords& a, int p) {
  constexpr int s = PlacementSlot;
  LeagueState& L = League;
  L.SlotPlayerIds[s][p] = a.Id;
  L.SlotPlayerStats[RealStatSet][s][p] = a.Real;
  L.SlotPlayerStats[ReplayStatSet][s][p] = a.Replay;
  L.SlotPlayerExtraStats[ReplayStatSet][s][p] = a.Extra;
  L.SlotPlayerStatArrays[ReplayStatSet][s][p] = a.Arrays;
  L.SlotPlayerRatings[s][p] = a.Ratings;
  L.SlotPlayerTraits[s][p] = a.Traits;
  L.SlotPlayerUsage[s][p] = a.Usage;
  // The slot is written from these fields, not from what its former player left.
  L.RosterSlotKeptRecords[s][p] = 0;
  L.PlayerNicknames[s][p].clear();
  for (auto& v : L.DepthCharts[s][p]) v = 0;
  for (auto& v : L.DefenseDepthCharts[s][p]) v = 0;
}

}  // namespace

bool PutPlayerOnTeam(const std::function<void()>& recordPick, bool tellFullRoster) {
  DraftRunState& D = DraftRun;
  if (D.SelectedPlayerSlot == 0) return false;
  // The draft log in memory as it was, for a pick whose save fails.
  const auto logBefore = std::make_unique<DraftLogState>(DraftLog);
  const int k = D.SelectedPlayerSlot;
  const int team = D.DraftPickTeam;
  D.PlacedAgentIndex = k;
  PlayerIdentity& entry = AgentPool.AgentIdentities[k];
  // The entry carries the team's number only while the pick is under way; each return below
  // replaces it with the available or the gone mark.
  entry.TeamNumber = static_cast<uint8_t>(team);
  // The range test guards the indexing of DraftPickOwners. When it fails, or the draft is not
  // round by round, `owner` stays null and the steps that touch it are skipped.
  const bool onAPick = D.CurrentPickSlot >= 1 && D.CurrentPickSlot <= DraftSlotLimit && D.CurrentDraftRound >= 1 &&
                       D.CurrentDraftRound <= DraftRoundLimit;
  const bool roundByRound = DraftFields::RoundByRound() && onAPick;
  uint8_t* owner = roundByRound ? &DraftFields::DraftPickOwners(D.CurrentPickSlot, D.CurrentDraftRound) : nullptr;
  const uint8_t ownerBefore = owner != nullptr ? *owner : 0;
  if (owner != nullptr) *owner = static_cast<uint8_t>(team);

  // Must be worked out before the next line overwrites CurrentTeamNumber, or it would be true for
  // every pick.
  const bool sameTeam = team == League.CurrentTeamNumber;
  League.CurrentTeamNumber = team;
  League.CurrentTeamSlot = PlacementSlot;
  League.SlotTeamNumber[PlacementSlot] = static_cast<int16_t>(team);
  LoadTeam();

  // The search reads slot 2 in memory, so it has to follow LoadTeam.
  const int p = FreeRosterSlot(team);
  D.SavedPlayerIndex = p;
  if (p == 0) {
    entry.TeamNumber = AvailableAgentTeam;
    if (owner != nullptr) *owner = ownerBefore;
    if (tellFullRoster) ShowMessage(FullRosterMessage, FullRosterTitle, MsgButtons::Ok);
    return false;
  }
  FreeAgentRecords a = ReadPoolPlayer(k);
  // Preparation comes before both the slot copy and the pool write, since both take their data
  // from this one set.
  PrepareForTeam(a, team, sameTeam);
  PutIntoSlot(a, p);
  if (!sameTeam && LeagueRules.LegacySeason > 0 && League.GamePlans[team].ComputerGeneralManager == 1) {
    ClearDepthCharts();
    ClearLineups();
    League.GamePlans[team].RebuildLineupsPending = RebuildLineupsMarker;
  }

  // The team, the pool and the draft log are one save; the saves it runs tell nothing
  // themselves, the pick tells once what failed.
  const bool saved = SaveAsOneOrTell(
      [&](std::string& stepSaid) {
        // The steps stop at the first failure. `recordPick` runs only once the team and the pool
        // are written; without it the draft log is not written and the save still counts as made.
        if (!SaveTeamFiles()) return false;
        if (!WritePoolPlayer(k, a)) {
          stepSaid = "the free-agent file " + LeagueFilePath(AgentsFileName) + " could not be written.";
          return false;
        }
        if (!recordPick) return true;
        recordPick();
        return SaveDraftLog();
      },
      {.lead = "The pick was not made: ",
       .asBefore = "The team, the free agents and the draft are as they were before the pick.",
       .whoseFiles = "The files of the team, the free agents and the draft",
       .title = "Draft",
       .icon = MsgIcon::Critical});
  if (!saved) {
    entry.TeamNumber = AvailableAgentTeam;
    // The copy was taken before `recordPick` could run, so restoring it removes the mark even when
    // writing the log was the step that failed.
    DraftLog = *logBefore;
    return false;
  }
  entry.TeamNumber = GoneAgentTeam;
  return true;
}

}  // namespace gv
