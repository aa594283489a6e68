// The one-time defaults and the repairs the rules load applies, in their order. A one-time
// default runs while its marker byte lacks its value and then stores the value, so a league
// folder from an older edition receives each newer default once and a new (all-zero) rules
// record receives them all. Repairs run at every load.
#include <algorithm>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/RulesHooks.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// True, after storing the value, when the marker did not hold it yet.
bool Once(uint8_t& marker, uint8_t value) {
  // The value is stored before the caller's block runs, and the next load finds it and skips the
  // block. Giving a call a new value makes its default run once more in each league that holds the
  // old one, overwriting what the user chose since.
  if (marker == value) return false;
  marker = value;
  return true;
}

// The season year of the team in slot 1. Before any team has been loaded the slot holds
// none; the rules year then stands in, so a new league is not defaulted as if it were
// from year 0.
int SlotOneSeason(int rulesYear) {
  const int season = RulesHooks.SlotOneSeasonYear();
  return (season >= 1900 && season <= 2100) ? season : rulesYear;
}

// The tests run from the earliest year down, and each one relies on those above having returned,
// so a year that breaks a range must be named before that range. For 1925 the second test gives
// 16, while 1924 falls through to the third and gets 18. The afl flag matters only from 1960 to
// 1965.
int RosterLimitFor(int y, bool afl) {
  if (y < 1921) return 18;
  if (y <= 1923 || y == 1925) return 16;
  if (y <= 1929) return 18;  // 1924, 1926-1929
  if (y == 1930 || y == 1932) return 20;
  if (y == 1931) return 22;
  if (y == 1935) return 24;
  if (y <= 1937) return 25;  // 1933, 1934, 1936, 1937
  if (y <= 1939 || y == 1943 || y == 1944) return 28;
  if (y <= 1946) return 33;  // 1940-1942, 1945, 1946
  if (y <= 1948) return 35;
  if (y == 1949) return 32;
  if (y <= 1954) return 33;
  if (y <= 1958) return 35;
  if (y == 1959) return 36;
  if (y == 1960) return afl ? 35 : 38;
  if (y <= 1962) return afl ? 33 : 36;
  if (y == 1963) return afl ? 33 : 37;
  if (y <= 1965) return afl ? 38 : 40;
  // Has to stand above the next test, whose range up to 1977 would otherwise give 1974 a limit of
  // 40.
  if (y == 1974) return 47;
  if (y <= 1977) return 40;  // 1966-1973, 1975-1977
  if (y == 1984) return 49;
  if (y <= 2010) return 45;  // 1978-1983, 1985-2010
  if (y <= 2019) return 46;
  return 47;
}

// Two years are at work: season, taken from the team in slot 1, limits the formations by their
// personnel, while y, the rules year, decides on pistol and shotgun. Everything is first allowed
// and then only taken away, so the order of the removals does not matter but the two filling loops
// must come first.
void AvailableFormations(LeagueRulesRecord& r, int season, int y) {
  for (long f = 1; f <= 13; ++f) r.OffenseFormationsAllowed[f] = 1;
  for (long f = 1; f <= 16; ++f) r.DefenseFormationsAllowed[f] = 1;
  if (season < 1960) r.DefenseFormationsAllowed[15] = 0;
  // 99 means no limit. It stays in force for seasons from 1990 on, so the two loops below then
  // remove nothing.
  int maxReceivers = 99;
  int maxBacks = 99;
  if (season >= 1900 && season <= 1969) {
    maxReceivers = 2;
    maxBacks = 4;
  } else if (season >= 1970 && season <= 1979) {
    maxReceivers = 3;
    maxBacks = 5;
  } else if (season >= 1980 && season <= 1989) {
    maxReceivers = 4;
    maxBacks = 6;
  }
  // A season of 1975 allows 3 receivers, so a formation with 4 is cleared here and one with 3
  // stays.
  for (long f = 1; f <= 13; ++f) {
    if (Formations.OffenseFormationReceivers[f] > maxReceivers) r.OffenseFormationsAllowed[f] = 0;
  }
  for (long f = 1; f <= 16; ++f) {
    if (Formations.DefenseFormationBacks[f] > maxBacks) r.DefenseFormationsAllowed[f] = 0;
  }
  r.OptionByte550 = 1;
  r.OptionByte551 = 1;
  r.OptionByte554 = 1;
  r.OptionByte555 = 1;
  r.AllowPistol = y < 2008 ? 0 : 1;
  r.AllowShotgun = y < 1975 ? 0 : 1;
}

}  // namespace

// Works out the well-known passer rating from the era's averages: four parts, each held between 0
// and 2.375, are summed, divided by 6 and multiplied by 100. With 60 percent completions, 12 yards
// per completion, 3 percent interceptions and a year after 1965, the parts are 1.5, 0.9, 1.625 and
// 1.05. Their sum of 5.075 gives 84.58, returned as 84.6.
double EraPasserRating(int y) {
  const double c = EraValue(Era.EraCompletionPercent, 1, y);
  const double q = EraValue(Era.EraYardsPerCompletion, 1, y);
  const double i = EraValue(Era.EraInterceptionPercent, 1, y);
  auto clamp = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double a = clamp((c - 30) / 47.5 * 2.375);
  // The touchdown part does not come from an era table: a fixed 5 percent is used up to 1965 and
  // 4.5 percent afterwards, which gives 1.0 or 0.9.
  const double b = clamp(y <= 1965 ? 0.2 * 5 : 0.2 * 4.5);
  const double ci = clamp((9.5 - i) / 9.5 * 2.375);
  // Yards per completion times the completion percentage gives yards per attempt: 12 * 60 / 100 =
  // 7.2.
  const double d = clamp((q * c / 100 - 3) / 9.5 * 2.375);
  const double rating = static_cast<double>(Int(100 * (a + b + ci + d) / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

void ApplyLeagueRulesDefaults() {
  LeagueRulesRecord& r = LeagueRules;

  // A rules year outside the supported seasons (a new league has none) is repaired first:
  // every default below that depends on the year reads the repaired one.
  if (r.RulesYear < 1900 || r.RulesYear > 2100) {
    // No marker guards this block. An existing record whose year is out of range therefore also
    // has its season length, goalposts, kickoff line and the other settings here replaced.
    r.RulesYear = static_cast<int16_t>(EditionYear - 1);
    r.SeasonLength = 16;
    r.FieldGoalMissLine = "LINE+7";
    r.GoalpostLocation = "ENDLINE";
    r.KickoffLine = 30;
    r.HomeFieldAdvantage = 1;
    r.TenMinuteTicker = "N";
  }
  // Read once, after the repair. A later change of RulesYear in this function does not reach the
  // defaults that use y.
  const int y = r.RulesYear;
  // Reads the league type afresh at each call. The type is repaired only further down, but an
  // unknown code counts as not college before the repair and becomes "P" in it, so the answer is
  // the same on both sides.
  auto college = [&] { return r.LeagueType == "C"; };

  if (Once(r.Marker1001, 191)) {
    r.LegacySeason = 0;
    r.LegacyRolled = 0;
    r.LegacyRostersConfirmed = 0;
  }
  if (Once(r.Marker954, 199)) {
    r.AllowManualEntry = 0;
    r.ManualEntryDefaultStartGames = 1;
    r.OptionByte961 = 0;
    r.ManualEntryPlayTimes[1] = "";
    r.ManualEntryPlayTimes[2] = "";
    r.ManualEntryRequiredSelections.Fill(0);
    r.ManualEntryRequiredSelections[1] = 1;
    r.ManualEntryRequiredSelections[2] = 1;
  }
  if (Once(r.Marker1006, 123)) r.DeleteLastPlay = 1;
  if (Once(r.Marker981, 55)) {
    // Cut down to one decimal, not rounded: an average of 4.1 gives 3.28 and is stored as 3.2. The
    // whole-number limits below add 0.5 first and so are rounded.
    r.UsageExemptions = static_cast<double>(Int(EraValue(Era.EraAverageA, 1, y) * 0.8 * 10)) / 10;
    r.ExemptShortRate = 8;
    r.ExemptLongRun = 25;
    r.ExemptBlockRun = 3;
    r.ExemptReceivingRating = 4;
    r.ExemptReceivingAverage = ToInt16(Int(EraValue(Era.EraYardsPerCompletion, 1, y) * 0.8 + 0.5));
    r.ExemptLongReceiving = 35;
    r.ExemptBlockReceiving = 4;
    // An era rating of 84.6 gives 71.91 + 3 + 0.5 = 75.41, stored as 75.
    r.ExemptPasserRating = ToInt16(Int(0.85 * EraPasserRating(y) + 3 + 0.5));
  }
  if (Once(r.Marker973, 151)) {
    r.RosterLimitFull = 100;
    r.RequireRosterBelowComplete = 0;
  }
  if (Once(r.Marker978, 123)) r.OptionByte980 = 0;
  if (Once(r.Marker951, 123)) r.AllowHurryUp = 0;
  // Must stay ahead of the set-up zones default, which turns this option on for non-college
  // leagues after 2023. In the reverse order a new record would lose it again.
  if (Once(r.Marker939, 99)) r.KickoffOptionTo5or10 = 0;
  if (Once(r.Marker976, 93)) r.DefensiveAudibles = 1;
  if (Once(r.Marker928, 123)) r.LastGameOfInjury = 1;
  if (Once(r.Marker923, 177)) {
    r.UseKickoffSetupZones = 0;
    if (y > 2023 && !college()) {
      r.UseKickoffSetupZones = 1;
      r.KickoffTouchback = 2;
      r.KickoffOptionTo5or10 = 1;
    }
  }
  // The landing-zone touchback belongs to the kickoff set-up zones: leagues after 2024 that
  // play with the zones get it.
  if (Once(r.Marker1008, 11)) {
    if (y <= 2024) {
      r.LandingZoneTouchback = 0;
    } else if (r.UseKickoffSetupZones != 0) {
      r.LandingZoneTouchback = 1;
    }
  }
  // Runs at every load, so the landing-zone touchback cannot outlast the zones when they are
  // switched off. It also settles the case above in which a league after 2024 without zones is
  // assigned nothing.
  if (r.UseKickoffSetupZones == 0) r.LandingZoneTouchback = 0;
  if (Once(r.Marker925, 77)) {
    r.Suspensions = 1;
    r.Ejections = 1;
  }
  if (Once(r.Marker910, 99)) r.ZipDateInName = 1;
  if (Once(r.Marker895, 99)) r.CarryOverUsageToPlayoffs = 1;
  if (Once(r.Marker946, 191)) {
    r.AllowDirectSnaps = 1;
    r.AllowPushPlay = y > 2021 ? 1 : 0;
    r.AllowUnbalancedLine = 1;
    r.AllowSingleWing = y < 1950 ? 1 : 0;
  }
  if (Once(r.Marker900, 233)) {
    r.ExcludeQbFromMultiGameInjuries = 0;
    r.AllowMultiGameInjuryExemptions = 0;
    r.AllowDeletingInjuriesDuringGame = 0;
    r.AllowActiveStatusChange = 0;
  }
  if (Once(r.Marker914, 99)) r.PlayerHeightToWidth = y <= 1990 ? 1 : 0;
  // Derived at every load, so the shape holds from the first league open of each run.
  RulesDerived.PhotoHeightToWidth = PhotoHeightToWidthFor(r.PlayerHeightToWidth, RulesDerived.PhotoHeightToWidth);
  if (Once(r.Marker919, 99)) r.EncyclopediaChoice = 1;
  if (Once(r.Marker921, 99)) r.DisplayCareerStats = 1;
  if (Once(r.Marker917, 129)) r.AutoCreateSalary = 1;
  if (Once(r.Marker906, 99)) r.Hashmarks = 1;
  // The marker is stored only when the year and league type fit, unlike with Once. A league now at
  // 2020 keeps its chance and receives the penalty option when its rules year later reaches 2023.
  if (r.Marker953 != 123 && y > 2022 && !college()) {
    r.Marker953 = 123;
    r.PenaltyOptions[1] = 1;  // tripping: 15 yards
  }
  if (Once(r.Marker893, 99)) r.OutOfPositionPenalty = 0;
  if (Once(r.Marker831, 99)) r.AudibleTimer = 1;
  if (Once(r.Marker827, 99)) r.KickersPuntersUsage = 0;
  if (Once(r.Marker833, 99)) r.Kickoff4thAnd15Option = 0;
  if (Once(r.Marker891, 99)) r.HideRealStats = 0;
  if (Once(r.Marker840, 111)) r.LeagueLogoFile = "LeagueLogo.jpg";
  if (Once(r.Marker823, 99)) {
    r.InternetAllowChalkboard = 0;
    r.InternetAllowSound = 0;
    r.InternetAllowNarratorFull = 0;
  }
  if (Once(r.Marker829, 99)) r.InternetAllowNarratorSynopsis = 0;
  if (Once(r.Marker821, 199)) r.SalaryValue = 0;
  if (Once(r.Marker812, 199)) {
    r.DraftAgeMinimum = 0;
    r.DraftAgeMaximum = 99;
    r.DraftYearMinimum = 0;
    r.DraftYearMaximum = 9999;
  }
  if (Once(r.Marker810, 99)) r.OvertimeLength = (y > 2016 && !college()) ? 10 : 15;
  if (Once(r.CompareDivisionsMarker, 99)) r.CompareDivisionSelection.Fill(255);
  if (Once(r.Marker788, 99)) r.SpecialTeamsCoverage = (y > 2015 && !college()) ? 1 : 0;
  // Repeats the condition of the default as a rule for every load: a league set back before 2016,
  // or turned into a college league, loses the setting even though its marker is already stored.
  if (y < 2016 || college()) r.SpecialTeamsCoverage = 0;
  if (Once(r.Marker558, 33)) {
    r.InjuryRate = 2;
    r.PostgameInjuries = 1;
    r.PreGameInjuries = 1;
    r.MultiGameInjuries = 1;
    r.PartialGameInjuries = 1;
    r.LimitInjuryGames = 1;
    r.AbusedPlayerInjury = 1;
    r.MaximumPartialInjured = 0;
    r.MaximumCurrentInjured = 0;
    r.GameFatigueMeter = 1;
  }
  if (Once(r.Marker557, 33)) r.KickoffTouchback = y > 2015 ? 1 : 0;
  if (Once(r.Marker517, 111)) r.StandingsScrollChoice = 0;
  if (Once(r.Marker514, 33)) r.ExtraPointKickLine = (y > 2014 && !college()) ? 1 : 0;

  {
    // Case and outer blanks are ignored in the comparison. The new name is a bare year that
    // matches none of these names, so the renaming does not repeat.
    const std::string name = UCase(Trim(r.LeagueName));
    if (name == "ARAIG 1977" || name == "1977 ARAIG") {
      r.LeagueName = "1977";
    } else if (name == "NATIONAL FOOTBALL LEAGUE") {
      r.LeagueName = std::to_string(SlotOneSeason(y));
    }
  }
  if (Once(r.Marker518, 171)) AvailableFormations(r, SlotOneSeason(y), y);

  if (r.LeagueType != "P" && r.LeagueType != "C" && r.LeagueType != "D") r.LeagueType = "P";
  // Early pro goalposts: on the goal line to 1926, on the end line from 1927 to 1932.
  if (Once(r.Marker905, 199) && y < 1933 && !college()) r.GoalpostLocation = y <= 1926 ? "GOALLINE" : "ENDLINE";
  if (Once(r.Marker133, 177)) {
    r.PenaltyLevel = 10;
    SetEraRulesFromYear();
  }
  // Has to precede the overtime default below, which reads this year. An unset year of 0 becomes
  // 2016 and so turns overtime on for college and other leagues alike.
  if (RulesDerived.DefaultSeasonYear < 1920) RulesDerived.DefaultSeasonYear = 2016;
  if (Once(r.Marker570, 55)) {
    for (long t = 1; t <= 199; ++t) r.PauseTeams[t] = 255;
    r.KeyPlayPauseTime = 0;
    r.PauseEnteredRedZone = 0;
    r.Pause4thQuarterScore = 0;
    r.Pause4thQuarterTime = 0;
    r.PauseEndOfGame = 1;
    r.PauseAllScoringPlays = 1;
    r.BlowoutSkipPause = 1;
    for (uint8_t* b : {&r.PauseRushingPlays, &r.PausePassingPlays, &r.PauseOffensiveTDs, &r.PauseKickReturn,
                       &r.PausePuntReturn, &r.PauseFieldGoal, &r.PauseInjury, &r.PauseTurnovers,
                       &r.PauseEndOfQuarter, &r.PauseDefensiveTouchdown}) {
      *b = 0;
    }
  }
  if (Once(r.Marker489, 99)) r.DefensiveMismatchWarning = 1;
  if (Once(r.Marker484, 33)) {
    r.KickReturnChance = 10;
    r.OptionByte167 = 10;
    r.OptionByte169 = 10;
  }
  if (Once(r.Marker494, 99)) r.PrivateLeaguePhotoFolder = 0;
  // The clearing must come before the folder check near the end, which sets PlayoffModule to 1
  // again for a playoff folder.
  if (Once(r.Marker374, 99)) {
    r.PlayoffModule = 0;
    r.PlayoffFolderExists = 0;
  }
  if (Once(r.Marker480, 99)) {
    r.MinimumQbGame = 1;
    r.MinimumRbGame = 1;
    r.MinimumWrGame = 1;
  }
  if (Once(r.Marker378, 99)) r.AlternateReality = 0;
  if (Once(r.Marker930, 123)) {
    r.SeasonUsageLevels[1] = 99;
    r.SeasonUsageLevels[2] = 109;
    r.SeasonUsageLevels[3] = 119;
    r.GameUsageLevels[1] = 9;
    r.GameUsageLevels[2] = 14;
    r.GameUsageLevels[3] = 19;
  }
  if (Once(r.Marker486, 99)) r.ScoringPlaysBoothReplay = y > 2010 ? 1 : 0;
  if (Once(r.Marker488, 99)) r.TurnoverPlaysBoothReplay = y > 2011 ? 1 : 0;
  if (Once(r.Marker172, 99)) {
    for (long t = 1; t <= 199; ++t) r.FavoriteTeams[t] = 0;
  }
  if (r.HighlightAllTeams > 1) r.HighlightAllTeams = 0;

  // One list serves both the one-time default and the repair below, so a usage setting added here
  // is covered by both.
  uint8_t* const usage[] = {&r.PassingSeasonUsage, &r.RushingSeasonUsage, &r.ReceivingSeasonUsage,
                            &r.FieldGoalSeasonUsage, &r.PuntingSeasonUsage, &r.KickReturnSeasonUsage,
                            &r.PuntReturnSeasonUsage, &r.PassingGameUsage, &r.RushingGameUsage,
                            &r.ReceivingGameUsage};
  if (Once(r.Marker131, 123)) {
    for (uint8_t* b : usage) *b = 0;
  }
  // Applies at every load: while the real statistics are hidden, usage settings that were switched
  // on return to 0.
  if (r.HideRealStats == 1) {
    r.KickersPuntersUsage = 0;
    for (uint8_t* b : usage) *b = 0;
  }
  {
    const std::string line = Trim(r.FieldGoalMissLine);
    // The comparison is case-sensitive, so "line" counts as unknown and is replaced by year: "20"
    // before 1972, "LINE+7" for 1972, "LINE" for 1973 to 1994 and "LINE+7" from 1995.
    if (line != "20" && line != "LINE" && line != "LINE+7") {
      if (y >= 1973 && y <= 1994) {
        r.FieldGoalMissLine = "LINE";
      } else if (y == 1972 || y > 1994) {
        r.FieldGoalMissLine = "LINE+7";
      } else {
        r.FieldGoalMissLine = "20";
      }
    }
  }
  if (Once(r.Marker166, 99)) r.TouchbackSpot = 0;
  if (r.ProOvertime < 1 || r.ProOvertime > 3) r.ProOvertime = 1;
  // No marker is needed, as the 0 of a new record is itself out of range. The year then picks 3
  // from 2023, 2 for 2010 to 2022 and 1 before that.
  if (r.ProPlayoffOvertime < 1 || r.ProPlayoffOvertime > 3) r.ProPlayoffOvertime = y > 2022 ? 3 : (y > 2009 ? 2 : 1);
  if (Once(r.Marker136, 77)) {
    r.PlayClock = 0;
    r.OffensePlayClock = 15;
    r.DefensePlayClock = 15;
  }
  if (Once(r.Marker12, 99)) r.OptionByte11 = 1;
  if (Once(r.Marker144, 222)) r.Audibles = 5;
  if (r.LimitInjuryGames > 1) r.LimitInjuryGames = 0;
  if (Once(r.Marker16, 1)) r.QuarterMinutes = 15;
  if (r.ReplayChallenges > 9) r.ReplayChallenges = 9;
  if (Once(r.Marker143, 5)) {
    r.PreGameInjuries = 1;
    r.PostGameRollSwitch = 1;
  }
  // Goes by the season of the team in slot 1, with the rules year only as the fallback, whereas
  // the kneel and spike defaults nearby use the rules year directly.
  if (Once(r.Marker18, 7)) r.ReplayChallenges = SlotOneSeason(y) > 1984 ? 2 : 0;
  if (Once(r.Marker151, 88)) r.AllowQbKneels = y > 1984 ? 1 : 0;
  if (Once(r.Marker491, 11)) r.DeferOption = (y > 2007 || college()) ? 1 : 0;
  if (Once(r.Marker149, 11)) r.AllowQbSpikes = y > 1984 ? 1 : 0;
  if (Once(r.Marker135, 99)) r.PrePlayAnalysis = 1;
  // Follows the one-time default so that alternate reality wins over it, and at every load over a
  // later choice as well.
  if (r.AlternateReality == 1) r.PrePlayAnalysis = 0;
  if (Once(r.Marker146, 99)) r.AllTimeRecords = 1;
  // Must run before the two-minute warning default, which asks for exactly 0 here.
  if (r.HighSchool > 1) r.HighSchool = 0;
  if (Once(r.Marker21, 1)) {
    const int from = college() ? 2000 : 1973;
    r.PlayOvertime = RulesDerived.DefaultSeasonYear >= from ? 1 : 0;
    r.Byte22 = 1;
    // This marker is looked at only on the load that also passes the outer one.
    if (Once(r.Marker140, 99)) r.PostGameRollSwitch = 1;
  }
  if (Once(r.Marker897, 199)) {
    r.EnforceRosterLimit = 0;
    // The team type read in the next statement belongs to slot 1, so the team has to be loaded
    // first.
    RulesHooks.LoadTeamOneIntoSlotOne();
    r.RosterLimit = static_cast<uint8_t>(college() ? 100 : RosterLimitFor(y, RulesHooks.SlotOneTeamType() == "A"));
  }
  // A stored limit of 0 stays 0 in the record and only the derived value becomes 100, the full
  // size of a roster.
  RulesDerived.ActiveRosterLimit = r.RosterLimit == 0 ? 100 : r.RosterLimit;
  // Keeps the three levels from falling. Level 2 is raised first because level 3 is compared with
  // the result: 12, 9, 10 becomes 12, 12, 12.
  r.GameUsageLevels[2] = std::max(r.GameUsageLevels[2], r.GameUsageLevels[1]);
  r.GameUsageLevels[3] = std::max(r.GameUsageLevels[3], r.GameUsageLevels[2]);
  if (r.GameEra > 11) r.GameEra = 0;
  if (r.HomeField > 5) r.HomeField = 0;
  // Only a length of exactly 16 is replaced; any other length chosen for an early season stays.
  if (r.SeasonLength == 16 && y < 1950) r.SeasonLength = 12;
  {
    const std::string folder = UCase(Folders.LeagueFolder);
    // The folder may be given with or without its closing backslash. The check only sets the flag
    // and does not clear it for other folders.
    if (EndsWith(folder, "PLAYOFFS") || EndsWith(folder, "PLAYOFFS\\")) r.PlayoffModule = 1;
  }
  if (Once(r.Marker944, 123)) r.TwoMinuteWarning = (y > 1941 && !college() && r.HighSchool == 0) ? 1 : 0;
  if (Once(r.Marker941, 99)) {
    r.Timeouts = 3;
    r.OvertimeTimeouts = 2;
  }
  // By now y has served every default with 1984. The new year takes effect there from the next
  // load, when this condition no longer holds, and one-time defaults already marked keep their
  // 1984 values.
  if (r.RulesYear == 1984 && Trim(RulesHooks.CurrentLeagueCaption()) == "FB1986") {
    r.RulesYear = 1986;
    r.LeagueName = "1986";
  }
  ResolvePlayerPhotoFolder();
}

}  // namespace gv
