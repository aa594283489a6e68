// The team-data check of internet games.
#include "roster/TeamDataCheck.h"

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamEditingState.h"

namespace gv {

namespace {

// File names are appended directly to the result, so it must end in exactly one separator:
// "C:\League" becomes "C:\League\", and a folder that already ends in one is returned unchanged.
std::string WithBackslash(const std::string& folder) { return EndsWith(folder, "\\") ? folder : folder + "\\"; }

// What counts as ratings is spread over three records of a player, so all three are passed for
// each side. The season year offset is stored with the season line but judged here, so a
// difference in it is reported as a ratings mismatch.
bool RatingsDiffer(const PlayerIdentity& a, const PlayerRatings& ar, const PlayerSeasonStats& as,
                   const PlayerIdentity& b, const PlayerRatings& br, const PlayerSeasonStats& bs) {
  // The rushing style is text and is trimmed on both sides, so blanks around it make no
  // difference; the numbers must be equal exactly.
  return ar.RunDefense != br.RunDefense || ar.PassRush != br.PassRush || ar.PassDefense != br.PassDefense ||
         ar.RunBlocking != br.RunBlocking || ar.PassBlocking != br.PassBlocking ||
         Trim(a.RushingStyle) != Trim(b.RushingStyle) || a.KickoffAverage != b.KickoffAverage ||
         a.KickoffAdjust != b.KickoffAdjust || as.SeasonYearOffset != bs.SeasonYearOffset;
}

// Compares field by field with no tolerance: one yard more in any column makes the lines differ.
// SeasonYearOffset is left to RatingsDiffer, which runs earlier for the same player.
bool RealLineDiffers(const PlayerSeasonStats& a, const PlayerSeasonStats& b) {
  return a.Sacks != b.Sacks || a.Stuffs != b.Stuffs || a.Fumbles != b.Fumbles ||
         a.FumbleTouchdowns != b.FumbleTouchdowns || a.FumblesRecovered != b.FumblesRecovered ||
         a.PassAttempts != b.PassAttempts || a.PassCompletions != b.PassCompletions ||
         a.PassInterceptions != b.PassInterceptions || a.TimesSacked != b.TimesSacked || a.PassYards != b.PassYards ||
         a.PassTouchdowns != b.PassTouchdowns || a.PassLong != b.PassLong || a.RushAttempts != b.RushAttempts ||
         a.RushYards != b.RushYards || a.RushTouchdowns != b.RushTouchdowns || a.RushLong != b.RushLong ||
         a.Receptions != b.Receptions || a.ReceivingYards != b.ReceivingYards ||
         a.ReceivingTouchdowns != b.ReceivingTouchdowns || a.ReceivingLong != b.ReceivingLong ||
         a.Interceptions != b.Interceptions || a.InterceptionYards != b.InterceptionYards ||
         a.InterceptionTouchdowns != b.InterceptionTouchdowns || a.InterceptionLong != b.InterceptionLong ||
         a.KickReturns != b.KickReturns || a.KickReturnYards != b.KickReturnYards ||
         a.KickReturnTouchdowns != b.KickReturnTouchdowns || a.KickReturnLong != b.KickReturnLong ||
         a.PuntReturns != b.PuntReturns || a.PuntReturnYards != b.PuntReturnYards ||
         a.PuntReturnTouchdowns != b.PuntReturnTouchdowns || a.PuntReturnLong != b.PuntReturnLong ||
         a.FieldGoalsAttempted != b.FieldGoalsAttempted || a.FieldGoalsMade != b.FieldGoalsMade ||
         a.FieldGoalLong != b.FieldGoalLong || a.Punts != b.Punts || a.PuntYards != b.PuntYards ||
         a.PuntReturnsAllowed != b.PuntReturnsAllowed || a.PuntLong != b.PuntLong ||
         a.PuntsBlocked != b.PuntsBlocked;
}

// The first difference of the team in slot s, or "".
std::string SlotDifference(const std::string& folder, int s) {
  // The slot supplies the team number, and that number selects both the team record and the roster
  // file in the folder.
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > MaxTeamNumber) return "";
  const TeamRecord& team = League.SlotTeam[s];
  const std::string location = Trim(team.LocationName);
  // Declared outside the block because its FormatWord is needed for the roster below; the teams
  // file itself goes out of scope before the roster file is opened.
  TeamRecord stored;
  {
    RecordFile teams(folder + TeamsFileName, TeamRecord::RecordLength);
    teams.ReadRecord(t, stored);
  }
  // Team values come before players, so a team that differs in both is reported by its team value.
  if (stored.PenaltyFrequency != team.PenaltyFrequency) return location + " penalty rating doesn't match!";
  if (stored.ScheduleStrength != team.ScheduleStrength) return location + " strength of schedule rating doesn't match!";
  if (stored.SeasonYear != team.SeasonYear) return location + " team year doesn't match!";

  RecordFile roster(folder + RosterFileName(t), PlayerRecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[s][p];
    const std::string name = Trim(id.FullName);
    // Only the team's players are checked; an empty place has nothing to compare.
    if (id.TeamNumber != t || name.empty()) continue;
    const std::string who = Trim(id.ShortName) + " (" + location + ")";
    // Fresh records for each place: where a read is skipped, defaults are compared, not the
    // previous player's values.
    PlayerIdentity fileId;
    PlayerSeasonStats fileReal;
    PlayerRatings fileRatings;
    // Record positions follow the format word stored in the folder being checked, not the one in
    // memory, since they must fit that folder's roster file.
    const auto record = [&](PlayerRecordKind kind) { return RosterRecordNumber(stored.FormatWord, p, kind); };
    if (const int64_t n = record(PlayerRecordKind::Identity); n > 0) roster.ReadRecord(n, fileId);
    if (const int64_t n = record(PlayerRecordKind::RealStats); n > 0) roster.ReadRecord(n, fileReal);
    if (const int64_t n = record(PlayerRecordKind::Ratings); n > 0) roster.ReadRecord(n, fileRatings);
    // Tested before the name, so an empty place, or one holding another team's number, is reported
    // as missing and not as renamed.
    if (fileId.TeamNumber != t || Trim(fileId.FullName).empty())
      return who + " is missing from the files!";
    // Players are compared place by place. If the players at places 3 and 4 are swapped in the
    // folder, the check stops at place 3 with this message.
    if (Trim(fileId.FullName) != name) return who + " has another name in the files!";
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][s][p];
    if (RatingsDiffer(id, League.SlotPlayerRatings[s][p], real, fileId, fileRatings, fileReal))
      return who + " RATINGS don't match the current game files!";
    if (RealLineDiffers(real, fileReal)) return who + " REAL LIFE STATISTICS don't match the current game files!";
  }
  return "";
}

}  // namespace

// Both slots must already hold the game's teams, as the label takes their location names from
// there.
void ActivateTeamDataCheck() {
  TeamEditing.VerifyCaption = "Choose a folder to verify ratings and real life statistics for " +
                              Trim(League.SlotTeam[1].LocationName) + " and " + Trim(League.SlotTeam[2].LocationName) +
                              ".";
  TeamEditing.VerifyFolder = Folders.LeagueFolder;
}

// Slot 1 is checked first; slot 2's files are read only when slot 1 shows no difference.
std::string FirstTeamDataDifference(const std::string& folder) {
  const std::string dir = WithBackslash(folder);
  for (int s = 1; s <= 2; ++s)
    if (std::string d = SlotDifference(dir, s); !d.empty()) return d;
  return "";
}

void VerifyTeamDataCommand(const std::string& folder) {
  const std::string difference = FirstTeamDataDifference(folder);
  if (!difference.empty()) ShowMessage(difference, "Teams DO NOT match!");
  else ShowMessage("Both teams match the files in " + folder, "Teams match.");
}

}  // namespace gv
