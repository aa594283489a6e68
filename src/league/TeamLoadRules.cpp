// Repairs and one-time upgrades of the team record and the team miscellany while a team
// loads. Each function is the place of its repairs in the load's order; every repair is
// silent and reaches the files with the next save of the team.
#include "league/TeamLoadRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/Parks.h"
#include "league/TeamLoadServices.h"
#include "league/TeamPresentation.h"
#include "platform/Texts.h"

namespace gv {

LoadRuleTableSet LoadRuleTables;

namespace {

TeamRecord& SlotTeamRecord() { return League.SlotTeam[League.CurrentTeamSlot]; }
TeamMisc& TeamMiscRecord() { return League.TeamMiscRecords[League.CurrentTeamNumber]; }
int GamesPlayed(const TeamRecord& team) { return team.Wins + team.Losses + team.Ties; }

bool IsTeamPlayer(int s, int p) { return League.SlotPlayerIds[s][p].TeamNumber == League.CurrentTeamNumber; }

// The colours of the old sixteen colour codes: text colour, back colour.
struct OldColour {
  int32_t Text;
  int32_t Back;
};
OldColour OldCodeColour(int code) {
  static constexpr std::array<int32_t, 8> base = {0, 16711680, 65280, 16776960, 255, 16711935, 65535, 16777215};
  if (code == 0 || code == 8) return {0, 0};
  if (code >= 1 && code <= 15) return {base[code % 8], base[code % 8]};
  return {16777215, 255};
}

// Whether the league folder's name marks a league of early rival pro leagues, whose teams
// before 1985 play at another caliber.
bool FolderOfRivalLeague() {
  std::string folder = Folders.LeagueFolder;
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  folder = UCase(folder);
  const std::string last5 = Right(folder, 5);
  if (last5.size() == 5 && last5.substr(0, 3) == "196" && last5[3] >= '0' && last5[3] <= '9' && last5[4] == 'A')
    return true;
  if (last5 == "1983U" || last5 == "1984U" || last5 == "1985U") return true;
  const std::string last4 = Right(folder, 4);
  if (last4 == "USFL" || last4 == "AAFC") return true;
  return Right(folder, 3) == "WFL";
}

}  // namespace

// An abbreviation with a character no abbreviation holds takes the location's first three
// letters; absurd passing and sack yards are cleared; a coach name with a slash is blanked.
void RepairTeamAbbreviationYardsAndCoach() {
  TeamRecord& team = SlotTeamRecord();
  const std::string abbreviation = Left(team.Abbreviation, 3);
  if (abbreviation.find_first_of("/\\*!@?#=") != std::string::npos)
    team.Abbreviation = Trim(Left(team.LocationName, 3));
  if (team.PassYards > 10000 || team.SackYardsLost > 10000) {
    team.PassYards = 0;
    team.SackYardsLost = 0;
  }
  if (team.CoachName.find_first_of("\\/") != std::string::npos) team.CoachName.clear();
}

// The team's caliber (once), the real season's record, the abbreviation copies (once), the
// tally (once), the season-year copy and the border colour.
void RepairTeamMiscCaliberAndRecord() {
  const TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  if (misc.CaliberMarker != 99) {
    misc.CaliberMarker = 99;
    misc.TeamCaliber = 0;
    if (team.SeasonYear < 1985 && LeagueTables.LeagueCommonSeasonYear > 0 && Trim(team.TeamType) == "P" &&
        FolderOfRivalLeague())
      misc.TeamCaliber = 1;
  }
  if (misc.RealWins > 29 || misc.RealLosses > 29 || misc.RealTies > 29 || misc.RealSeasonFigureA > 1999 ||
      misc.RealSeasonFigureA < 0 || misc.RealSeasonFigureB > 1999 || misc.RealSeasonFigureB < 0 ||
      misc.RealWins + misc.RealLosses + misc.RealTies < 2) {
    misc.RealWins = 0;
    misc.RealLosses = 0;
    misc.RealTies = 0;
    misc.RealSeasonFigureA = 0;
    misc.RealSeasonFigureB = 0;
  }
  if (misc.AbbreviationCopiesMarker != 99) {
    misc.AbbreviationCopiesMarker = 99;
    for (int i = 1; i <= 3; ++i) misc.AbbreviationCopies[i] = team.Abbreviation;
  }
  if (misc.StreakMarker != 99) {
    misc.StreakMarker = 99;
    misc.Streak = 0;
  }
  misc.SeasonYearCopy = team.SeasonYear;
  if (misc.BorderColor > 16777215) misc.BorderColor = 0;
}

// The team song (once), colours out of range, the conference counts and a logo file name that is
// no picture.
void RepairTeamMiscSongColoursAndLogo() {
  const TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  if (misc.SongMarker != 23) {
    misc.SongFile = "Grv Cheer 4";
    misc.SongMarker = 23;
  }
  if (misc.RoadBackColor > 20000000 || misc.RoadTextColor > 20000000) {
    misc.RoadBackColor = 0;
    misc.RoadTextColor = 16777215;
  }
  if (misc.HomeBackColor > 20000000 || misc.HomeTextColor > 20000000) {
    misc.HomeBackColor = 0;
    misc.HomeTextColor = 16777215;
  }
  for (uint8_t* count : {&misc.ConferenceWins, &misc.ConferenceLosses, &misc.ConferenceTies})
    if (*count > 20) *count = 0;
  const std::string ending = UCase(Right(Trim(misc.LogoImageFile), 4));
  if (ending != ".JPG" && ending != ".BMP" && ending != ".WMF" && ending != ".GIF" && ending != "JPEG")
    misc.LogoImageFile = WithoutPathCharacters(Trim(team.LocationName)) + ".jpg";
}

// Turnovers below interceptions, the season year, power points, impossible records and the
// old stadium number (once).
void RepairTeamTotalsAndOldPark() {
  TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  if (team.Turnovers < team.InterceptionsThrown) team.Turnovers = team.InterceptionsThrown;
  if (team.TurnoversOpp < team.InterceptionsThrownOpp) team.TurnoversOpp = team.InterceptionsThrownOpp;
  if (team.SeasonYear < 1919 || team.SeasonYear > 2099) team.SeasonYear = 2006;
  if (team.PowerPoints < 0 || team.PowerPoints > 1999) team.PowerPoints = 0;
  if (GamesPlayed(team) > 25) {
    team.Wins = 0;
    team.Losses = 0;
    team.Ties = 0;
  }
  if (GamesPlayed(team) == 0) team.PowerPoints = 0;
  if (misc.OldParkMarker != 99) {
    misc.OldParkMarker = 99;
    team.HomePark = team.OldParkNumber;
  }
}

// The stadium renumbering (once), and the salaries of a team whose colours were never
// converted.
void RenumberHomeParkAndClearOldSalaries() {
  TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  if (misc.ParkRenumberMarker != 99) {
    misc.ParkRenumberMarker = 99;
    switch (team.HomePark) {
      case 117: team.HomePark = 11; break;
      case 246: team.HomePark = 139; break;
      case 110: team.HomePark = 251; break;
      case 247: team.HomePark = 55; break;
      case 210: team.HomePark = 65; break;
      case 255: team.HomePark = 72; break;
      case 243:
      case 244: team.HomePark = 54; break;
      default: break;
    }
  }
  if (misc.ColorsConvertedMarker != 1) {
    const int s = League.CurrentTeamSlot;
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[s][p].Salary = 0;
  }
}

void SetTeamMiscFormatWord() { TeamMiscRecord().MiscFormatWord = 2000; }

// Schedule strength and penalty frequency in range, the old colour codes into colours (once)
// and the team's real-season pass attempts.
void RepairTeamRatingsColoursAndPassSum() {
  TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  if (team.ScheduleStrength == 0 || team.ScheduleStrength > 10) team.ScheduleStrength = 5;
  if (team.PenaltyFrequency == 0 || team.PenaltyFrequency > 5) team.PenaltyFrequency = 3;
  if (misc.ColorsConvertedMarker != 1) {
    const int32_t text = OldCodeColour(team.OldTextColorCode).Text;
    const int32_t back = OldCodeColour(team.OldBackColorCode).Back;
    misc.HomeTextColor = text;
    misc.RoadTextColor = text;
    misc.HomeBackColor = back;
    misc.RoadBackColor = back;
    misc.LogoImageFile = "GRVHELM5.WMF";
    misc.ColorsConvertedMarker = 1;
  }
  const int s = League.CurrentTeamSlot;
  double sum = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (IsTeamPlayer(s, p)) sum += League.SlotPlayerStats[RealStatSet][s][p].PassAttempts;
  League.TeamPassAttemptSum = sum;
}

// The field pictures of the home games, a legacy logo name, the fallback logo (once), the
// team-history rates and the old helmet logo.
void RepairTeamFieldPicturesLogoAndHistory() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int t = L.CurrentTeamNumber;
  TeamRecord& team = SlotTeamRecord();
  TeamMisc& misc = TeamMiscRecord();
  TeamGamePlan& plan = L.GamePlans[t];

  const int shown = L.SlotTeamNumber[s];
  if (shown >= 1 && shown <= MaxTeamNumber) {
    const std::string& first = L.TeamMiscRecords[shown].FieldImageFiles[1];
    const std::string& city = L.TeamCityNames[t];
    const bool ownPicture = StartsWithNoCase(first, "h" + Left(city, 4)) || StartsWithNoCase(first, "h-") ||
                            StartsWithNoCase(first, Left(city, 5));
    if (!ownPicture) {
      if (Trim(LeagueRules.LeagueType) != "D" && plan.StadiumImagesYear != team.SeasonYear &&
          (team.SeasonYear > 2014 || GamesPlayed(team) < 11)) {
        SelectFieldImage();
        L.CurrentTeamNumber = t;
        L.CurrentTeamSlot = s;
      }
      if (team.SeasonYear < 1932 && plan.LoadStepMarker5043 != 133) {
        plan.LoadStepMarker5043 = 133;
        TeamMisc& shownMisc = L.TeamMiscRecords[shown];
        shownMisc.FieldImageFiles[1] = "h-NoHashmarks-Dry.jpg";
        shownMisc.FieldImageFiles[2] = "h-NoHashmarks-Rain.jpg";
        shownMisc.FieldImageFiles[3] = "h-NoHashmarks-Snow.jpg";
        plan.VerticalFieldImageFiles[1] = "v-NoHashmarks-Dry.jpg";
        plan.VerticalFieldImageFiles[2] = "v-NoHashmarks-Rain.jpg";
        plan.VerticalFieldImageFiles[3] = "v-NoHashmarks-Snow.jpg";
      }
    }
    plan.StadiumImagesYear = team.SeasonYear;
  }

  for (const LegacyLogoEntry& legacy : LoadRuleTables.LegacyLogos)
    if (UCase(Trim(misc.LogoImageFile)) == UCase(legacy.OldName)) {
      misc.LogoImageFile = legacy.NewName;
      break;
    }

  const std::string logo = Trim(misc.LogoImageFile);
  const bool plainLogo = logo == Trim(team.LocationName) + ".jpg" || UCase(logo) == "GRVHELM5.WMF" || logo.empty();
  if (plainLogo && misc.LogoRepairMarker != 99) {
    misc.LogoRepairMarker = 99;
    TeamPresentation.UseFallbackLogo = 1;
    const std::string abbreviation = team.Abbreviation;
    if (Trim(team.LocationName) == "Chicago") team.Abbreviation = "ChC";
    SelectFieldImage();
    team.Abbreviation = abbreviation;
    L.CurrentTeamNumber = t;
    L.CurrentTeamSlot = s;
  }

  L.TeamHistoryRate1[s] = 0;
  L.TeamHistoryRate2[s] = 0;
  L.TeamHistoryRate3[s] = 0;
  L.TeamHistoryRate4[s] = 0;
  L.TeamHistoryRate5[s] = 0;
  if (Trim(team.TeamType) == "P") {
    ApplyTeamHistoryRates();
    L.CurrentTeamNumber = t;
    L.CurrentTeamSlot = s;
  }

  if (Trim(misc.LogoImageFile) == "GRVHELM3.WMF") misc.LogoImageFile = "GRVHELM5.WMF";
}

// A known franchise's abbreviation and colours, once.
void AssignFranchiseAbbreviationAndColours() {
  if (TeamMiscRecord().FranchiseColorsMarker != 22) AssignTeamAbbreviationAndColors();
  TeamMiscRecord().FranchiseColorsMarker = 22;
}

// Red-zone and game-flag counters that cannot be, or of a team without games, start over.
void RepairRedZoneCounters() {
  TeamMisc& misc = TeamMiscRecord();
  const bool absurd = misc.RedZoneTrips[0] > 200 || misc.GameFlagB[0] > 200 || misc.RedZoneFieldGoals[0] > 200 ||
                      misc.RedZoneTripsAllowed[0] > 200 || misc.GameFlagE[0] > 200 || misc.RedZoneFieldGoalsAllowed[0] > 200;
  if (!absurd && GamesPlayed(SlotTeamRecord()) != 0) return;
  for (auto* pair : {&misc.RedZoneTrips, &misc.GameFlagB, &misc.RedZoneFieldGoals, &misc.RedZoneTripsAllowed,
                     &misc.GameFlagE, &misc.RedZoneFieldGoalsAllowed, &misc.GameFlagG, &misc.GameFlagH})
    (*pair)[0] = 0;
}

void RepairHomeParkRange() {
  TeamRecord& team = SlotTeamRecord();
  if (team.HomePark > 3000 || team.HomePark < 1) team.HomePark = 1;
}

// A team that moved to a new stadium under the same location plays in the new one.
void MoveRelocatedTeamsHomePark() {
  TeamRecord& team = SlotTeamRecord();
  const std::string location = Trim(team.LocationName);
  const int count = std::min<int>(Stadiums.ParkCount, MaxParks);
  for (const RelocatedParkEntry& entry : LoadRuleTables.RelocatedParks) {
    if (location.rfind(entry.LocationPrefix, 0) != 0) continue;
    if (team.HomePark < 1 || team.HomePark > count) continue;
    if (Stadiums.Parks[team.HomePark].ParkName.rfind(entry.OldStadiumPrefix, 0) != 0) continue;
    for (int i = count; i >= 1; --i)
      if (Stadiums.Parks[i].ParkName.rfind(entry.NewStadiumPrefix, 0) == 0) {
        team.HomePark = static_cast<int16_t>(i);
        break;
      }
    return;
  }
}

// The time-zone group (once), the Canadian-team flag (once) and the city's one spelling.
void AssignTimeZoneCanadaAndCity() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  if (TeamMiscRecord().TimeZoneMarker != 99) {
    TeamMiscRecord().TimeZoneMarker = 99;
    AssignTeamTimeZone();
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = s;
  }
  TeamMisc& misc = TeamMiscRecord();
  if (misc.CanadianMarker != 99) {
    misc.CanadianMarker = 99;
    const std::string location = Trim(SlotTeamRecord().LocationName);
    misc.AnthemChoice = 0;
    for (const char* city : {"Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta", "Vancouver", "Calgary"})
      if (location == city) misc.AnthemChoice = 1;
  }
  // The spelling is saved with the league's whole city list: only while the names in memory
  // are this league's, or the list would be written over with another league's names (or
  // none, while a rules upgrade loads a team before the names are read).
  if (misc.CityNormalizedMarker != 11 && League.TeamNamesLeagueFolder == Folders.LeagueFolder) NormalizeCityName();
}

}  // namespace gv
