/*
 * Carries one team's coaching between the league in memory and a coach file. On export,
 * BuildCoachBlock gathers the settings from team slot 1 and the team's own records, and
 * WriteCoachBlock puts that block into the file as its third record. On import, ImportCoach reads
 * the plan and the block and refuses a file that fails its checks before it changes league data;
 * then it passes the password gate and lets ApplyCoachFile do the work inside one save. Both
 * directions go through the slot 1 arrays of League, so the right team has to stand there: the
 * import loads it itself, the export expects it.
 */
#include "archive/CoachFile.h"

#include <string>
#include <utility>
#include <vector>

#include "league/ChangeSaves.h"
#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/DataTree.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "roster/CoachPassword.h"

namespace gv {

GV_RECORD_FIELDS(CoachPlayerSettingsBlock)

namespace {

// Covers both a wrong edition word and a team number that is not in use. A wrong length or a value
// out of range gets a text of its own under the same title.
constexpr const char* InvalidFileText = "Coach file is not valid with this game edition!";
constexpr const char* InvalidFileTitle = "Invalid Coach File!";
constexpr int TargetUsageLimit = 32000;

// A role slot of the file as a roster slot; anything above the roster counts as none.
int RoleSlot(int value) { return value >= 1 && value <= RosterSize ? value : 0; }

// Fills the entries that only a player of the exported team gets; BuildCoachBlock skips this call
// for other slots, which then keep the block's initial values. Here s is the team slot and p the
// roster slot. Rows in the block run by formation or situation first and by player second.
void PutPerSlotEntries(CoachPlayerSettingsBlock& b, int s, int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  // This entry is export only: TakePlayerSettings does not read it back, so an import leaves the
  // player's own byte alone.
  b.RunningBackSetting[p] = id.Raw[91];
  b.PullWhenOutOfPosition[p] = usage.PullWhenOutOfPosition;
  b.Active[p] = id.Active;
  // Formation 13 on offense and formation 16 on defense have fields of their own in the ratings
  // and in the block, which is why the loops stop at 12 and 15.
  for (int f = 1; f <= 12; ++f) b.OffenseLineupPositions[f][p] = ratings.OffenseFormationPositions[f];
  b.OffenseLineupPosition13[p] = ratings.OffenseFormation13Position;
  for (int f = 1; f <= 15; ++f) b.DefenseLineupPositions[f][p] = ratings.DefenseFormationPositions[f];
  b.DefenseLineupPosition16[p] = ratings.DefenseFormation16Position;
  b.QuarterbackDepth[p] = traits.QbDepth();
  b.RunningBackDepth[p] = traits.RbDepth();
  b.WideReceiverDepth[p] = traits.WrDepth();
  b.TightEndDepth[p] = traits.TeDepth();
  b.BlockingBackDepth[p] = traits.BlockingBackDepth();
  b.CenterDepth[p] = traits.CenterDepth();
  b.GuardDepth[p] = traits.GuardDepth();
  b.TackleDepth[p] = traits.TackleDepth();
  b.DefensiveEndDepth[p] = traits.DeDepth();
  b.DefensiveTackleDepth[p] = traits.DtDepth();
  b.OutsideLinebackerDepth[p] = traits.OlbDepth();
  b.InsideLinebackerDepth[p] = traits.IlbDepth();
  b.CornerbackDepth[p] = traits.CbDepth();
  b.SafetyDepth[p] = traits.SafetyDepth();
  for (int k = 1; k <= 5; ++k) {
    b.OffenseSituationUsage[k][p] = usage.OffenseSlotFlags[k];
    b.DefenseSituationUsage[k][p] = usage.DefenseSlotFlags[k];
  }
  b.OffensePreferredSide[p] = usage.OffensePreferredSide;
  b.DefensePreferredSide[p] = usage.DefensePreferredSide;
  b.RestWhenTired[p] = usage.RestWhenTired;
  b.PlayAtCrunchTime[p] = usage.CrunchTime;
  b.PlayInBlowouts[p] = usage.Blowout;
  b.RbTePassBlock[p] = usage.RbTePassBlock;
  b.RbTeSplitWide[p] = usage.RbTeSplitWide;
}

// The entries every slot gets, whoever its record belongs to.
void PutAlwaysWrittenEntries(CoachPlayerSettingsBlock& b, int s, int p) {
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  b.TargetRushAttemptsSeason[p] = ratings.RushAttemptsBase;
  b.TargetRushAttemptsPerGame[p] = ratings.RushAttemptsPerGame;
  b.TargetReceptionsSeason[p] = ratings.ReceptionsBase;
  b.TargetReceptionsPerGame[p] = ratings.ReceptionsPerGame;
  b.TargetPassAttemptsSeason[p] = ratings.PassAttemptsBase;
  // One row per game: the status of roster slot 7 for game 3 lands at GameDayStatus[3][7].
  for (int g = 1; g <= 20; ++g) b.GameDayStatus[g][p] = traits.GameDayList[g];
  b.FirstGameAvailable[p] = usage.FirstGameAvailable;
  b.LastGameAvailable[p] = usage.LastGameAvailable;
  b.AlwaysActiveWhenHealthy[p] = usage.FullSeasonFlag;
  b.OnlyPlayInEmergencies[p] = usage.OnlyPlayInEmergencies;
  b.LimitUseInCoverage[p] = usage.LimitUseInCoverage;
  b.LimitAutoBlitzing[p] = usage.LimitAutoBlitzing;
}

// Step 5 for one player of the team: his settings from the file's entries of his slot.
void TakePlayerSettings(const CoachPlayerSettingsBlock& b, int p) {
  // Works on team slot 1 and copies most entries as they come, so the block must have passed
  // CoachBlockProblem first. The references point into League, so each assignment changes the
  // loaded team at once; SaveTeamFiles has to follow for the change to reach the disk.
  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
  PlayerTraits& traits = League.SlotPlayerTraits[1][p];
  PlayerUsage& usage = League.SlotPlayerUsage[1][p];
  usage.FullSeasonFlag = b.AlwaysActiveWhenHealthy[p];
  usage.OnlyPlayInEmergencies = b.OnlyPlayInEmergencies[p];
  usage.LimitUseInCoverage = b.LimitUseInCoverage[p];
  usage.LimitAutoBlitzing = b.LimitAutoBlitzing[p];
  for (int g = 1; g <= 20; ++g) traits.GameDayList[g] = b.GameDayStatus[g][p];
  // The depth accessors return references, so these assignments write into the player's traits
  // record.
  traits.QbDepth() = b.QuarterbackDepth[p];
  traits.RbDepth() = b.RunningBackDepth[p];
  traits.WrDepth() = b.WideReceiverDepth[p];
  traits.TeDepth() = b.TightEndDepth[p];
  traits.BlockingBackDepth() = b.BlockingBackDepth[p];
  traits.CenterDepth() = b.CenterDepth[p];
  traits.GuardDepth() = b.GuardDepth[p];
  traits.TackleDepth() = b.TackleDepth[p];
  traits.DeDepth() = b.DefensiveEndDepth[p];
  traits.DtDepth() = b.DefensiveTackleDepth[p];
  traits.OlbDepth() = b.OutsideLinebackerDepth[p];
  traits.IlbDepth() = b.InsideLinebackerDepth[p];
  traits.CbDepth() = b.CornerbackDepth[p];
  traits.SafetyDepth() = b.SafetyDepth[p];
  // A target of 32000 or more, or below 0, is no target: the player keeps his own.
  const auto take = [](int16_t value, int16_t& field) {
    if (value >= 0 && value < TargetUsageLimit) field = value;
  };
  // These five are the only block values read here that can leave the player's old value standing:
  // 31999 is stored, while 32000 and -1 are passed over.
  take(b.TargetRushAttemptsSeason[p], ratings.RushAttemptsBase);
  take(b.TargetRushAttemptsPerGame[p], ratings.RushAttemptsPerGame);
  take(b.TargetReceptionsSeason[p], ratings.ReceptionsBase);
  take(b.TargetReceptionsPerGame[p], ratings.ReceptionsPerGame);
  take(b.TargetPassAttemptsSeason[p], ratings.PassAttemptsBase);
  for (int k = 1; k <= 5; ++k) {
    usage.OffenseSlotFlags[k] = b.OffenseSituationUsage[k][p];
    usage.DefenseSlotFlags[k] = b.DefenseSituationUsage[k][p];
  }
  // CoachBlockProblem does not look at this entry, so its range is enforced here: a 7 in the file
  // becomes 0.
  const uint8_t pull = b.PullWhenOutOfPosition[p];
  usage.PullWhenOutOfPosition = pull <= 1 ? pull : 0;
  usage.OffensePreferredSide = b.OffensePreferredSide[p];
  usage.DefensePreferredSide = b.DefensePreferredSide[p];
  usage.RestWhenTired = b.RestWhenTired[p];
  usage.CrunchTime = b.PlayAtCrunchTime[p];
  usage.Blowout = b.PlayInBlowouts[p];
  usage.RbTePassBlock = b.RbTePassBlock[p];
  usage.RbTeSplitWide = b.RbTeSplitWide[p];
  id.Active = b.Active[p];
  // Each lineup position is kept twice, in the player's ratings and in the depth chart of slot 1,
  // and both are set together so that they agree. The depth charts hold formations 13 and 16 as
  // ordinary indexes, unlike the ratings.
  for (int f = 1; f <= 12; ++f) {
    ratings.OffenseFormationPositions[f] = b.OffenseLineupPositions[f][p];
    League.DepthCharts[1][p][f] = b.OffenseLineupPositions[f][p];
  }
  ratings.OffenseFormation13Position = b.OffenseLineupPosition13[p];
  League.DepthCharts[1][p][13] = b.OffenseLineupPosition13[p];
  for (int f = 1; f <= 15; ++f) {
    ratings.DefenseFormationPositions[f] = b.DefenseLineupPositions[f][p];
    League.DefenseDepthCharts[1][p][f] = b.DefenseLineupPositions[f][p];
  }
  ratings.DefenseFormation16Position = b.DefenseLineupPosition16[p];
  League.DefenseDepthCharts[1][p][16] = b.DefenseLineupPosition16[p];
  usage.FirstGameAvailable = b.FirstGameAvailable[p];
  usage.LastGameAvailable = b.LastGameAvailable[p];

  // The special-teams roles: cleared, then set where the file names this slot.
  const auto is = [p](int value) -> uint8_t { return RoleSlot(value) == p ? 1 : 0; };
  // A role number of 0 or above the roster size becomes 0, which no p equals because slots start
  // at 1, so such a role marks nobody. With Punter at 12, slot 12 gets 1 and every other slot
  // treated here gets 0.
  usage.ExtraPointKickerRole = is(b.ExtraPointKicker);
  id.KickoffRole = is(b.KickoffKicker);
  id.PlaceKickerRole = is(b.FieldGoalKicker);
  id.PunterRole = is(b.Punter);
  id.PuntReturnerRole = is(b.PuntReturner1);
  traits.SecondPuntReturnerRole = is(b.PuntReturner2);
  id.LongSnapperRole = is(b.LongSnapper);
  id.HolderRole = is(b.Holder);
  // These two hold a number from 1 to 3 instead of a flag, and the loop writes only on a match, so
  // they are cleared first. When a slot is named twice the later place wins: kick returners 5, 5,
  // 0 give slot 5 the number 2.
  id.KickReturnerRole = 0;
  usage.GunnerNumber = 0;
  for (int k = 1; k <= 3; ++k) {
    if (RoleSlot(b.KickReturners[k]) == p) id.KickReturnerRole = static_cast<uint8_t>(k);
    if (RoleSlot(b.Gunners[k]) == p) usage.GunnerNumber = static_cast<uint8_t>(k);
  }
}

// The role holders of team slot 1: the file's slots that hold a player of the team, else none,
// so that each role has at most one holder after the save.
void TakeSlotRoles(const CoachPlayerSettingsBlock& b, int team) {
  // Needs the team already loaded, because it looks up whose player stands in slot 1. The test
  // matches the one that guards TakePlayerSettings, so a holder named here is also a player whose
  // own role mark was set. A file naming slot 40 as punter, where slot 40 holds no player of this
  // team, leaves the team with punter 0.
  const auto holder = [team](int value) -> int {
    const int p = RoleSlot(value);
    return p != 0 && League.SlotPlayerIds[1][p].TeamNumber == team ? p : 0;
  };
  // The role entries in the block are single bytes, so the casts to a byte lose nothing.
  League.ExtraPointKicker[1] = static_cast<uint8_t>(holder(b.ExtraPointKicker));
  League.KickoffKicker[1] = static_cast<uint8_t>(holder(b.KickoffKicker));
  League.FieldGoalKicker[1] = holder(b.FieldGoalKicker);
  League.Punter[1] = holder(b.Punter);
  League.PuntReturner1[1] = holder(b.PuntReturner1);
  League.PuntReturner2[1] = holder(b.PuntReturner2);
  League.LongSnapperPlayer[1] = holder(b.LongSnapper);
  League.HolderPlayer[1] = holder(b.Holder);
  for (int k = 1; k <= 3; ++k) {
    League.KickReturners[1][k] = static_cast<uint8_t>(holder(b.KickReturners[k]));
    League.SpecialTeamsGunners[1][k] = holder(b.Gunners[k]);
  }
}

// Zero bytes and spaces count as blank, and one other byte anywhere in the field is enough for a
// password.
bool PasswordCarried(const CoachPlayerSettingsBlock& b) {
  for (uint8_t c : b.CoachPassword)
    if (c != 0 && c != ' ') return true;
  return false;
}

// Step 7's password: a file without one leaves the team's; a team without one is asked
// whether to take the file's (a locked team has passed its gate already).
void TakePassword(const CoachPlayerSettingsBlock& b, CoachRecord& coach) {
  // Leaves before the lock flag is touched too, so the flag is never taken from a file whose
  // password is blank.
  if (!PasswordCarried(b)) return;
  // The question comes up only for an unprotected team. Any answer but Yes keeps both the team's
  // password and its flag.
  if (coach.PasswordProtected != 1 &&
      ShowMessage("The coach file carries a computer-coach password. Take it for this team?",
                  "Coach Password", MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  // Password and flag are replaced as a pair, so the lock always belongs to the password stored
  // with it.
  coach.CoachPassword = b.CoachPassword;
  coach.PasswordProtected = b.PasswordProtected;
}

// Applies the file in one save. False, with the league's files and the team's records in
// memory as they were, when a file of the save could not be written.
// The team's files take the coach file as one save, with the messages of the saves inside held:
// a failure is told once, by the import, with what failed and why.
OneSaveOutcome ApplyCoachFile(const TeamGamePlan& filePlan, const CoachPlayerSettingsBlock& b, int team) {
  // The action below overwrites these three records in place, so they are copied before it starts.
  // The copies are put back only when the save fails.
  const TeamGamePlan heldPlan = League.GamePlans[team];
  const TeamMisc heldMisc = League.TeamMiscRecords[team];
  const CoachRecord heldCoach = League.CoachRecords[team];
  const OneSaveOutcome outcome = SaveAsOne([&] {
    bool saved = false;
    // Step 3: the plan, marked, becomes the team's plan on disk.
    TeamGamePlan plan = filePlan;
    plan.DefenseWeightsMarker = 8;
    plan.TeamNumber = static_cast<uint8_t>(team);
    League.GamePlans[team] = plan;
    // The plan has to be on disk before LoadTeam runs. When this write fails, the remaining steps
    // are skipped and the player settings are not touched.
    saved = WriteGamePlan(team, plan);
    if (saved) {
      // Step 4: the team, loaded with that plan.
      League.CurrentTeamSlot = 1;
      // LoadTeam takes no arguments; the slot and team numbers set here tell it which team to
      // bring in and where.
      League.CurrentTeamNumber = team;
      League.SlotTeamNumber[1] = static_cast<int16_t>(team);
      Session.GameSessionActive = "N";
      Session.BulkTeamEditRunning = 0;
      LoadTeam();
      // Step 5: the players of the team, by roster slot.
      for (int p = 1; p <= RosterSize; ++p)
        if (League.SlotPlayerIds[1][p].TeamNumber == team) TakePlayerSettings(b, p);
      TakeSlotRoles(b, team);
      // Step 7: the team-level values.
      TeamMisc& misc = League.TeamMiscRecords[team];
      misc.HomeTextColor = b.Colors[1];
      misc.HomeBackColor = b.Colors[2];
      misc.RoadTextColor = b.Colors[3];
      misc.RoadBackColor = b.Colors[4];
      misc.BorderColor = b.Colors[5];
      // These choices come from the block and are set after WriteGamePlan has run, so
      // SaveTeamFiles is the step that must carry them to disk. Setting them before LoadTeam would
      // risk the load replacing them.
      TeamGamePlan& kept = League.GamePlans[team];
      for (int k = 1; k <= 3; ++k) kept.OffenseFormationChoices[k] = b.OffenseFormationChoices[k];
      kept.RotateFlexOffenses = b.RotateFlexOffenses;
      for (int k = 1; k <= 2; ++k) kept.DefenseFormationChoices[k] = b.DefenseFormationChoices[k];
      kept.RotateFlexDefenses = b.RotateFlexDefenses;
      kept.CoverTightEndWithCbRatingMinimum = b.CoverTightEndWithCbRatingMinimum;
      kept.CoverTightEndWithCbAverageMinimum = b.CoverTightEndWithCbAverageMinimum;
      // CoachBlockProblem does not check this value; it is bounded here instead. A 4 is kept, a 9
      // becomes 2.
      kept.RankCover = b.RankCover > 4 ? 2 : b.RankCover;
      kept.TeamNumber = static_cast<uint8_t>(team);
      TakePassword(b, League.CoachRecords[team]);
      // Step 8.
      saved = SaveTeamFiles();
    }
    return saved;
  });
  if (outcome.saved) return outcome;
  // The files are back as they were; so are the team's records and slot 1.
  League.GamePlans[team] = heldPlan;
  League.TeamMiscRecords[team] = heldMisc;
  League.CoachRecords[team] = heldCoach;
  // No copy of slot 1 was held, so the player settings changed in step 5 are undone by loading the
  // team again. This comes last so that the load starts from the restored records.
  LoadTeam();
  return outcome;
}

}  // namespace

// Does not load the team: the caller must already have it in team slot 1. With another team there,
// no slot would pass the team number test, TeamHasPlayers would be 0, and the roles would still be
// those of the team in the slot.
CoachPlayerSettingsBlock BuildCoachBlock(int team) {
  CoachPlayerSettingsBlock b;
  constexpr int s = 1;
  bool anyPlayer = false;
  const TeamGamePlan& plan = League.GamePlans[team];
  for (int p = 1; p <= RosterSize; ++p) {
    // Stands before the team test because these entries are written for every slot, also one whose
    // player belongs elsewhere.
    PutAlwaysWrittenEntries(b, s, p);
    if (League.SlotPlayerIds[s][p].TeamNumber != team) continue;
    anyPlayer = true;
    PutPerSlotEntries(b, s, p);
    // The season counts come from the team's plan, not from slot 1. The import reads none of them
    // back from the block.
    b.RegularSeasonRushAttempts[p] = plan.RegularSeasonRushAttempts[p];
    b.RegularSeasonReceptions[p] = plan.RegularSeasonReceptions[p];
    b.RegularSeasonPassAttempts[p] = plan.RegularSeasonPassAttempts[p];
    b.RegularSeasonKickReturns[p] = plan.RegularSeasonKickReturns[p];
    b.RegularSeasonPuntReturns[p] = plan.RegularSeasonPuntReturns[p];
    b.RegularSeasonPunts[p] = plan.RegularSeasonPunts[p];
    b.RegularSeasonFieldGoalAttempts[p] = plan.RegularSeasonFieldGoalAttempts[p];
  }
  b.TeamHasPlayers = anyPlayer ? 99 : 0;
  // The range test comes before the narrowing cast. Without it a stray 300 would be stored as 44
  // and name a real roster slot; with it the role is written as 0, nobody.
  const auto slotByte = [](int value) { return static_cast<uint8_t>(RoleSlot(value)); };
  for (int k = 1; k <= 3; ++k) {
    b.Gunners[k] = slotByte(League.SpecialTeamsGunners[s][k]);
    b.KickReturners[k] = slotByte(League.KickReturners[s][k]);
  }
  b.PuntReturner1 = slotByte(League.PuntReturner1[s]);
  b.PuntReturner2 = slotByte(League.PuntReturner2[s]);
  b.Punter = slotByte(League.Punter[s]);
  b.FieldGoalKicker = slotByte(League.FieldGoalKicker[s]);
  b.KickoffKicker = slotByte(League.KickoffKicker[s]);
  b.LongSnapper = slotByte(League.LongSnapperPlayer[s]);
  b.Holder = slotByte(League.HolderPlayer[s]);
  b.ExtraPointKicker = slotByte(League.ExtraPointKicker[s]);
  const TeamMisc& misc = League.TeamMiscRecords[team];
  // The order of the five colours is part of the file format, and ApplyCoachFile reads them back
  // by the same indexes.
  b.Colors[1] = misc.HomeTextColor;
  b.Colors[2] = misc.HomeBackColor;
  b.Colors[3] = misc.RoadTextColor;
  b.Colors[4] = misc.RoadBackColor;
  b.Colors[5] = misc.BorderColor;
  for (int k = 1; k <= 3; ++k) b.OffenseFormationChoices[k] = plan.OffenseFormationChoices[k];
  b.RotateFlexOffenses = plan.RotateFlexOffenses;
  for (int k = 1; k <= 2; ++k) b.DefenseFormationChoices[k] = plan.DefenseFormationChoices[k];
  b.RotateFlexDefenses = plan.RotateFlexDefenses;
  b.CoverTightEndWithCbRatingMinimum = plan.CoverTightEndWithCbRatingMinimum;
  b.CoverTightEndWithCbAverageMinimum = plan.CoverTightEndWithCbAverageMinimum;
  b.RankCover = plan.RankCover;
  // The password and its lock stay out of the file: a coach file is handed to other people.
  return b;
}

// Writes record 3 only; the plan in record 1 has to be written separately. Writing a full
// 15,000-byte record would end the file at byte 45,000, and ImportCoach would refuse it for its
// length.
bool WriteCoachBlock(const std::string& path, const CoachPlayerSettingsBlock& block) {
  // Record 3 at 15,000 bytes a record starts at byte 30,000, but only the block's 10,964 bytes
  // are written, so the file ends at byte 40,964. Both numbers divide by 4: the block goes out
  // as 4-byte pieces from piece 7,501 on.
  constexpr int Piece = 4;
  // If a changed layout broke either division, pieces would start or end off the block's bounds,
  // so the build stops instead. Today they give 7,500 pieces before the block and 2,741 in it.
  static_assert((CoachBlockRecord - 1) * CoachPlayerSettingsBlock::RecordLength % Piece == 0);
  static_assert(CoachPlayerSettingsBlock::UsedLength % Piece == 0);
  const std::vector<uint8_t> bytes = EncodeRecord(block);
  RecordFile file(path, Piece);
  if (!file.IsOpen()) return false;
  // Record numbers start at 1: 2 * 15,000 / 4 + 1 = 7,501. The last piece is 7,501 + 2,740 =
  // 10,241, which ends at byte 40,964.
  const int64_t first = int64_t{CoachBlockRecord - 1} * CoachPlayerSettingsBlock::RecordLength / Piece + 1;
  // The first piece that fails ends the write, and the pieces before it may already be in the
  // file, so after false the file is not a complete coach file.
  for (int i = 0; i < CoachPlayerSettingsBlock::UsedLength / Piece; ++i)
    if (!file.Write(first + i, bytes.data() + static_cast<std::size_t>(i) * Piece)) return false;
  // Success also depends on the flush, not just on the single writes.
  return file.Flush();
}

// A quick look at whose file this is, without the edition and full-length checks that ImportCoach
// makes, so a number from here does not show that the file can be imported.
int CoachFileTeam(const std::string& path) {
  RecordFile file(path, TeamGamePlan::RecordLength);
  // The team number is the byte at offset 1970, so at least 1,971 bytes are needed to hold it.
  if (!file.IsOpen() || file.LengthBytes() <= 1970) return 0;
  TeamGamePlan plan;
  file.ReadRecord(1, plan);
  return plan.TeamNumber;
}

// Stops at the first problem, going through the roster slot by slot, and changes nothing. It must
// run before ApplyCoachFile, which copies these values unchanged. Role slots, usage targets, the
// out-of-position setting and RankCover are not reported here, because they are brought into range
// when they are taken.
std::string CoachBlockProblem(const CoachPlayerSettingsBlock& b) {
  // The checks of the players' settings hold 0 or 1, the lineup positions 0 (none) to 11.
  const auto check = [](int value) { return value == 0 || value == 1; };
  const auto position = [](int value) { return value >= 0 && value <= LineupSlotCount; };
  // Builds texts such as: "Rest When Tired" of roster slot 12 is 7. ImportCoach sets them into its
  // own sentence.
  const auto at = [](const char* what, int slot, int value) {
    return std::string(what) + " of roster slot " + std::to_string(slot) + " is " + std::to_string(value);
  };
  // TakePassword copies this flag as it stands, so it is held to 0 or 1 here.
  if (!check(b.PasswordProtected))
    return "the password flag is " + std::to_string(b.PasswordProtected);
  for (int p = 1; p <= RosterSize; ++p) {
    for (int k = 1; k <= 5; ++k) {
      if (!check(b.OffenseSituationUsage[k][p])) return at("an offense situation check", p, b.OffenseSituationUsage[k][p]);
      if (!check(b.DefenseSituationUsage[k][p])) return at("a defense situation check", p, b.DefenseSituationUsage[k][p]);
    }
    // Pairs the name shown to the user with the value for this slot, so another 0-or-1 setting
    // needs only one more row.
    const std::pair<const char*, int> checks[] = {
        {"\"Always Active When Healthy\"", b.AlwaysActiveWhenHealthy[p]},
        {"\"Only Play In Emergencies\"", b.OnlyPlayInEmergencies[p]},
        {"\"Limit Use In Coverage\"", b.LimitUseInCoverage[p]},
        {"\"Limit Auto-Blitzing\"", b.LimitAutoBlitzing[p]},
        {"\"Rest When Tired\"", b.RestWhenTired[p]},
        {"\"Play At Crunch Time\"", b.PlayAtCrunchTime[p]},
        {"\"Play In Blowouts\"", b.PlayInBlowouts[p]}};
    for (const auto& [what, value] : checks)
      if (!check(value)) return at(what, p, value);
    for (int f = 1; f <= 12; ++f)
      if (!position(b.OffenseLineupPositions[f][p])) return at("an offensive lineup position", p, b.OffenseLineupPositions[f][p]);
    if (!position(b.OffenseLineupPosition13[p])) return at("an offensive lineup position", p, b.OffenseLineupPosition13[p]);
    for (int f = 1; f <= 15; ++f)
      if (!position(b.DefenseLineupPositions[f][p])) return at("a defensive lineup position", p, b.DefenseLineupPositions[f][p]);
    if (!position(b.DefenseLineupPosition16[p])) return at("a defensive lineup position", p, b.DefenseLineupPosition16[p]);
  }
  return std::string();
}

// The folder and the name are joined as they are, so the folder must end in a backslash. The order
// matters: length, edition and team, then the ranges of the block, then the password, and only
// then the change itself.
bool ImportCoach(const std::string& folder, const std::string& fileName) {
  const std::string path = folder + fileName;
  TeamGamePlan plan;
  CoachPlayerSettingsBlock block;
  {
    // The same file is opened twice because the record lengths differ: the plan is record 1 at
    // 10,000 bytes, the block record 3 at 15,000. The inner scope ends both objects before the
    // password gate and the save.
    RecordFile planFile(path, TeamGamePlan::RecordLength);
    RecordFile blockFile(path, CoachPlayerSettingsBlock::RecordLength);
    // A file that did not open counts as length -1, so the one comparison below catches it as
    // well, and the message tells the two cases apart.
    const int64_t length = planFile.IsOpen() ? planFile.LengthBytes() : -1;
    if (length != CoachFileLength) {
      ShowMessage("The coach file " + path + " is not valid: it is " +
                      (length < 0 ? std::string("missing or cannot be read") : std::to_string(length) + " bytes long") +
                      ", a coach file is " + std::to_string(CoachFileLength) + ". Nothing was changed.",
                  InvalidFileTitle);
      return false;
    }
    planFile.ReadRecord(1, plan);
    // Record 3 is a short last record, 10,964 of its 15,000 bytes, so this read runs up to the end
    // of the file.
    blockFile.ReadRecord(CoachBlockRecord, block);
    const int team = plan.TeamNumber;
    // The range is tested first because the number comes from the file and would otherwise index
    // TeamCityNames out of bounds. A team without a city name counts as not in use.
    const bool teamInUse = team >= 1 && team <= MaxTeamNumber && !League.TeamCityNames[team].empty();
    if (plan.CoachFileEdition != CoachFileEditionWord || !teamInUse) {
      ShowMessage(InvalidFileText, InvalidFileTitle);
      return false;
    }
    // Comes after the edition check, so a file of another edition gets the edition message instead
    // of a complaint about a single value.
    if (const std::string problem = CoachBlockProblem(block); !problem.empty()) {
      ShowMessage("The coach file " + path + " is not valid: " + problem + ". Nothing was changed.", InvalidFileTitle);
      return false;
    }
  }
  const int team = plan.TeamNumber;
  // The gate reads the team's lock from its coach record as the league folder holds it.
  ReadCoachRecord(team, League.CoachRecords[team]);
  // The gate is handed only the action to run, so the current team has to be set before it is
  // called. ApplyCoachFile sets the same values again before its load.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = team;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  OneSaveOutcome applied;
  // The action captures locals by reference and its outcome is read right after, so the gate must
  // run it before returning. When the gate answers false, the import ends here without a message
  // of its own.
  if (!CoachPasswordGate([&] { applied = ApplyCoachFile(plan, block, team); })) return false;
  if (!applied.saved)
    ShowMessage(fileName + " was not imported: " +
                    FailedSaveTale(applied.failedFiles, applied.leftAsBefore, applied.heldWarning,
                                   "The team is as it was before, and the file stays in its folder.",
                                   "The team's files"),
                "Import Failed!", MsgButtons::Ok, MsgIcon::Exclamation);
  // True is what lets the import windows delete the file, so it must be returned only after the
  // save has succeeded.
  return applied.saved;
}

}  // namespace gv
