/*
 * Brings the current team's coach record and game plan up to date as they are read. The coach
 * record comes first, then the plan, which passes through a row of one-time upgrades, each guarded
 * by a marker field: the step runs while the marker lacks its code, sets it, and is skipped once
 * the stored plan carries it. Team records and roster identities are found by slot, coach records,
 * plans and colours by team number, so both current numbers must name the same team before a call.
 * The nickname and font steps read League again instead of taking arguments, so they rely on what
 * the load has already put there.
 */
#include "league/CoachLoad.h"

#include <string>

#include "league/CoachFiles.h"
#include "league/CoachLoadServices.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Colours are RGB values 0..16777216; anything else is a damaged field.
bool ColourOutOfRange(int32_t c) { return c < 0 || c > 16777216; }

// Factor of the "Trick" run weight by down (rows) and to-go bucket (columns).
constexpr double TrickRunFactors[4][7] = {
    {1.3, 1.3, 1.3, 1.3, 1.1, 0.4, 0.4},
    {1.2, 1.2, 1.2, 1, 0.1, 0.1, 0.1},
    {1, 0.2, 0.2, 0.05, 0.05, 0.05, 0.05},
    {0.1, 0.05, 0.05, 0.01, 0.01, 0.01, 0.01},
};

// Copies the older playoff carry-over of players 1..75 into the 100-player arrays.
void MoveCarryOverTo100Players(TeamGamePlan& plan) {
  // Entries above 75 keep what the plan already holds.
  for (int p = 1; p <= 75; ++p) {
    plan.RegularSeasonGamesMissed[p] = plan.OlderGamesMissed[p];
    plan.RegularSeasonRushAttempts[p] = plan.OlderRushAttempts[p];
    plan.RegularSeasonReceptions[p] = plan.OlderReceptions[p];
    plan.RegularSeasonPassAttempts[p] = plan.OlderPassAttempts[p];
    plan.RegularSeasonKickReturns[p] = plan.OlderKickReturns[p];
    plan.RegularSeasonPuntReturns[p] = plan.OlderPuntReturns[p];
    plan.RegularSeasonPunts[p] = plan.OlderPunts[p];
    plan.RegularSeasonFieldGoalAttempts[p] = plan.OlderFieldGoalsAttempted[p];
  }
}

}  // namespace

// Starts from a plain assignment and then replaces colours that would coincide. With home white on
// blue, road blue on white and a blue border, trim 1 matches the road box and becomes 0, the
// alternate text and back are both blue, so the back turns white and trim 3 blue.
void DeriveTeamColours(TeamGamePlan& plan, const TeamMisc& misc) {
  const int32_t homeText = misc.HomeTextColor;
  const int32_t homeBack = misc.HomeBackColor;
  const int32_t roadText = misc.RoadTextColor;
  const int32_t roadBack = misc.RoadBackColor;
  const int32_t fifth = misc.BorderColor;
  // These are references into the plan, so each test below sees the values the earlier lines have
  // already replaced; reordering them changes the result.
  int32_t& copy1 = plan.TeamColorsCopy[1];
  int32_t& copy2 = plan.TeamColorsCopy[2];
  int32_t& copy3 = plan.TeamColorsCopy[3];
  int32_t& colourA = plan.AltBackColor;
  int32_t& colourB = plan.AltTextColor;

  copy1 = homeText;
  copy2 = fifth;
  if (copy1 == roadBack) copy1 = 0;
  copy3 = roadBack;
  colourB = homeBack;
  colourA = fifth;
  if (copy3 == colourA) copy3 = homeText;
  if (colourB == colourA) {
    colourA = homeText;
    copy3 = homeBack;
  }
  // Reached, for example, with home red on white, road white on blue and a blue border: trim 3 was
  // changed from blue to red above and now equals trim 1, while the alternates repeat the road
  // pair, so trim 3 becomes white.
  if (copy1 == copy3 && roadBack == colourA && roadText == colourB) copy3 = homeBack;
}

void SetNewTeamColours(TeamMisc& misc) {
  constexpr int32_t White = 0xFFFFFF;
  misc.LogoImageFile = "BLANK.JPG";
  misc.HomeTextColor = 0;
  misc.HomeBackColor = White;
  misc.RoadTextColor = 0;
  misc.RoadBackColor = White;
  misc.BorderColor = 0;
  misc.ColorsConvertedMarker = 1;
}

void LoadTeamCoachAndGamePlan() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  // Guards every use of t and s as an index below; a number out of range returns with nothing
  // read.
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  const TeamRecord& team = League.SlotTeam[s];
  const TeamMisc& misc = League.TeamMiscRecords[t];
  const int season = team.SeasonYear;
  const std::string type = Trim(team.TeamType);
  // The era defaults below are set once and for good, so they wait for a record that names its
  // season: a team loaded before its year is written (a new league's first rules load, a team
  // being created) would otherwise keep the defaults of year 0.
  const bool seasonKnown = season > 0;

  CoachRecord& coach = League.CoachRecords[t];
  ReadCoachRecord(t, coach);
  // The nickname set here is the fallback: the next step may replace it with a period nickname for
  // a pro team, so the two must stay in this order.
  if (coach.AliasCodesMarker != 199) {
    coach.AliasCodesMarker = 199;
    coach.AlternateNickname = team.Nickname;
    for (int i = 1; i <= 3; ++i) coach.AliasCodes[i] = misc.AbbreviationCopies[i];
    for (int i = 4; i <= 6; ++i) coach.AliasCodes[i] = team.Abbreviation;
  }
  if (coach.NicknameMarker != 99) {
    coach.NicknameMarker = 99;
    AssignDefaultTeamNickname();
  }

  TeamGamePlan& plan = League.GamePlans[t];
  // The plan's stored bytes are kept for the load's later check that the file holds the plan.
  ReadGamePlanKeepingStored(t, plan);

  // Repairs run on every load, with no marker. Text falls back to white and back to black, so the
  // pair stays readable.
  if (ColourOutOfRange(plan.AltTextColor)) plan.AltTextColor = 16777215;
  if (ColourOutOfRange(plan.AltBackColor)) plan.AltBackColor = 0;
  for (int i = 1; i <= 3; ++i) {
    if (ColourOutOfRange(plan.TeamColorsCopy[i])) plan.TeamColorsCopy[i] = 0;
  }

  if (plan.PlayerIconFontMarker != 99) {
    plan.PlayerIconFontMarker = 99;
    plan.UseTeamFontForPlayerIcons = 1;
  }

  // A computer-only game played faster than the regular speed draws no player icons.
  const bool computerOnlyFastGame = Session.GameSessionActive == "Y" && Session.CoachType[1] != "H" &&
                                    Session.CoachType[2] != "H" && ProgramSettings.ComputerGameSpeed != "REGULAR";
  // Must follow the plan's read, because the font name is taken from the plan in League.
  if (!computerOnlyFastGame) ApplyTeamFont();

  if (plan.SpecialFormationCodeMarker != 99) {
    plan.SpecialFormationCodeMarker = 99;
    // The marker limits this to one pass, so a 5 stored after the upgrade is kept.
    for (uint8_t& f : plan.OffenseSpecialFormation) {
      if (f == 5) f = 4;
    }
  }

  if (plan.ScreenUpgradeMarker != 99) {
    plan.ScreenUpgradeMarker = 99;
    for (int bucket = 6; bucket <= 7; ++bucket) {
      const int sit = SituationCell(3, bucket);
      uint8_t& screen = plan.PassTypeWeights[ChoiceCell(ScreenPass, sit)];
      uint8_t& shortPass = plan.PassTypeWeights[ChoiceCell(ShortPass, sit)];
      uint8_t& longPass = plan.PassTypeWeights[ChoiceCell(LongPass, sit)];
      // Weights of 5 screen, 20 short and 40 long pass the test (5 < 12) and become 10, 30 and 20.
      // The test can hold again afterwards, as 1 and 40 become 2 and 20, so only the marker stops
      // repeated scaling. A screen weight of 0 stays 0 while the other two still shift.
      if (screen < 0.3 * longPass) {
        screen = ToByte(screen * 2.0);
        shortPass = ToByte(shortPass * 1.5);
        longPass = ToByte(longPass * 0.5);
      }
    }
  }

  if (plan.StartingQuarterbacksMarker != 99) {
    plan.StartingQuarterbacksMarker = 99;
    plan.StartingQuarterbacks.Fill(0);
  }

  // Season 2020 gives 0 and 2021 gives 1. With no season known the marker stays unset, and a later
  // load decides.
  if (seasonKnown && plan.StartingQbChartMarker != 99) {
    plan.StartingQbChartMarker = 99;
    plan.UseStartingQuarterback = season > 2020 ? 1 : 0;
  }

  if (plan.GameDayListMarker != 123) {
    plan.GameDayListMarker = 123;
    plan.UseGameDayList = 1;
  }
  // Outside the marker on purpose of order: it runs on every load and after the default, so the
  // league rule overrides a stored 1.
  if (LeagueRules.PreSetInjury == 0) plan.UseGameDayList = 0;

  // A value above 2 is reset even when the marker is set; 0 to 2 are kept once marked.
  if (seasonKnown && (plan.EarlyDownPuntMarker != 99 || plan.PuntOnEarlyDowns > 2)) {
    plan.EarlyDownPuntMarker = 99;
    plan.PuntOnEarlyDowns = season <= 1935 ? 1 : 0;
  }

  if (seasonKnown && plan.MiddleGuardMarker != 99) {
    plan.MiddleGuardMarker = 99;
    plan.MiddleGuard = season <= 1956 ? 1 : 0;
  }

  // Scaling is not repeatable: a weight of 20 on third down in bucket 2 becomes 4, and a second
  // pass would shrink it again. The plan is therefore written at once, together with the upgrades
  // made above; those below are not yet in it.
  if (plan.TrickRunMarker != 199) {
    plan.TrickRunMarker = 199;
    for (int down = 1; down <= 4; ++down) {
      for (int bucket = 1; bucket <= 7; ++bucket) {
        uint8_t& trick = plan.RunTypeWeights[ChoiceCell(TrickRun, SituationCell(down, bucket))];
        trick = ToByte(trick * TrickRunFactors[down - 1][bucket - 1]);
      }
    }
    // An upgrade that did not land stays unmarked on disk: the next load makes it again.
    (void)WriteGamePlan(t, plan);
  }

  if (plan.CoachFlagMarker != "M") {
    plan.DashboardComputerCoach = 0;
    // A schedule that could not be saved leaves the mark unset: the team's next load hands
    // its games over again.
    if (MakeTeamHumanInSchedule(t)) plan.CoachFlagMarker = "M";
  }

  // A "P" team gets 1 through 2020 and 0 from 2021, a "C" team gets 1 in any known season, and
  // other types get 0.
  if (seasonKnown && plan.ComputerGmMarker != 199) {
    plan.ComputerGmMarker = 199;
    plan.ComputerGeneralManager = (type == "P" || type == "C") ? 1 : 0;
    if (type == "P" && season > 2020) plan.ComputerGeneralManager = 0;
  }

  // Without the marker, each load would overwrite newer figures with the older ones.
  if (plan.CarryOverMarker != 99) {
    plan.CarryOverMarker = 99;
    MoveCarryOverTo100Players(plan);
  }

  // All five colours are derived anew here, replacing any range repairs made above.
  if (plan.TeamColorsMarker != 123) {
    plan.TeamColorsMarker = 123;
    DeriveTeamColours(plan, misc);
  }

  if (plan.FormationOverridesMarker != 188) {
    plan.FormationOverridesMarker = 188;
    for (uint8_t& f : plan.FormationOverrides) {
      if (f == 5) f = 4;
    }
    const int flex = plan.DefenseFormationChoices[1];
    // The range test comes first because the choice is used as an index into the linemen table.
    if (flex >= 1 && flex <= 12 && Formations.DefenseFormationLinemen[flex] == 3) {
      for (uint8_t& f : plan.FormationOverrides) {
        if (f == 9) f = 8;
      }
    }
  }
}

// ---- Alternate nickname ---------------------------------------------------------------------

namespace {

// The record tests are strict ratios: 3-12 is losing (3 < 3.6) but 4-12 is not, and 9-7 is winning
// (9 > 8.4) but 8-7 is not. A 0-0 record is neither.
struct NicknameContext {
  int Season;
  double Wins;
  double Losses;
  bool Between(int first, int last) const { return Season >= first && Season <= last; }
  bool Losing() const { return Wins < 0.3 * Losses; }
  bool Winning() const { return Wins > 1.2 * Losses; }
};

// The period nickname of a pro team, or empty when its location and season have none.
std::string PeriodNickname(const std::string& location, const NicknameContext& c) {
  // Locations must match exactly, including case; the caller has already trimmed the name.
  if (location == "Cleveland") return c.Season == 1980 ? "Kardiac Kids" : "";
  if (location == "Buffalo") return c.Between(1972, 1976) ? "Electric Company" : "";
  if (location == "Tampa Bay") return c.Losing() ? "Yuccs" : "";
  if (location == "St.Louis") {
    if (c.Between(1974, 1975)) return "Cardiac Cards";
    return c.Season == 1999 ? "Greatest Show On Turf" : "";
  }
  if (location == "Carolina") return c.Season == 2003 ? "Cardiac Cats" : "";
  if (location == "New England") {
    std::string name;
    if (c.Between(2000, 2010) && c.Winning()) name = "Evil Empire";
    if (c.Losing()) name = "Patsies";
    return name;
  }
  if (location == "Detroit") return c.Between(2000, 2010) && c.Winning() ? "Cardiac Cats" : "";
  if (location == "Cincinnati") return c.Between(1990, 2010) && c.Losing() ? "Bungles" : "";
  if (location == "Seattle") return c.Between(1980, 1989) ? "The Blue Wave" : "";
  if (location == "Dallas") return c.Season >= 1978 ? "America's Team" : "";
  if (location == "New Orleans") return c.Between(1980, 2010) && c.Losing() ? "Ain'ts" : "";
  if (location == "San Diego") return c.Between(1978, 1986) ? "Air Coryell" : "";
  if (location == "Chicago") {
    // Tested before the wider range, which also contains 1985.
    if (c.Season == 1985) return "Da Bears";
    return c.Between(1940, 2030) ? "Monsters Of The Midway" : "";
  }
  if (location == "Minnesota") return c.Between(1968, 1977) ? "Purple People Eaters" : "";
  if (location == "Green Bay") return c.Season < 1945 ? "Big Bay Blues" : "";
  if (location == "Atlanta") return c.Season >= 1998 ? "Dirty Birds" : "";
  if (location == "Washington") return c.Between(1971, 1977) ? "Over-The-Hill Gang" : "";
  if (location == "New York(N)" || location == "New York (N)" || location == "New York(G)") return "G Men";
  return "";
}

}  // namespace

// Teams of a type other than "P" return early and keep the alternate nickname they have. For a pro
// team the field is always overwritten, with its own nickname when no period name applies.
void AssignDefaultTeamNickname() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  const TeamRecord& team = League.SlotTeam[s];
  if (Trim(team.TeamType) != "P") return;
  const TeamMisc& misc = League.TeamMiscRecords[t];
  const NicknameContext context{team.SeasonYear, static_cast<double>(misc.RealWins),
                                static_cast<double>(misc.RealLosses)};
  const std::string period = PeriodNickname(Trim(team.LocationName), context);
  League.CoachRecords[t].AlternateNickname = period.empty() ? team.Nickname : period;
}

// ---- Team font ------------------------------------------------------------------------------

void ApplyTeamFont() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) return;
  TeamGamePlan& plan = League.GamePlans[t];
  // A refused name leaves the icon font as it was; only the name in the plan changes.
  if (!SetPlayerIconFont(Trim(plan.TeamFontName))) plan.TeamFontName = "Arial";
}

// ---- Carry-over figures ---------------------------------------------------------------------

void ValidateGamePlanPlayerSlots() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  TeamGamePlan& plan = League.GamePlans[t];
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[s][p];
    // A roster place whose identity names another team is skipped, and its figures stay untouched.
    if (id.TeamNumber != t) continue;
    const int g = plan.RegularSeasonGamesMissed[p];
    const int r = plan.RegularSeasonRushAttempts[p];
    const int a = plan.RegularSeasonPassAttempts[p];
    const int f = plan.RegularSeasonFieldGoalAttempts[p];
    const std::string kicking = Trim(id.SpecialTeamsPosition);
    const bool kicker = kicking == "K" || kicking == "K-P" || kicking == "ALL";
    // Limits are exclusive: 500 rushes pass, 501 do not. Thirty field goal attempts are accepted
    // for a kicker but not for anyone else.
    const bool implausible = r > 500 || a > 1000 || g > 100 || f > 70 || (f > 25 && !kicker) || (f > 50 && r > 250) ||
                             (f > 50 && r > 50 && a > 50);
    if (!implausible) continue;
    // One implausible figure condemns the whole row, so receptions, returns and punts are cleared
    // too, though they are not tested themselves.
    plan.RegularSeasonGamesMissed[p] = 0;
    plan.RegularSeasonRushAttempts[p] = 0;
    plan.RegularSeasonReceptions[p] = 0;
    plan.RegularSeasonPassAttempts[p] = 0;
    plan.RegularSeasonKickReturns[p] = 0;
    plan.RegularSeasonPuntReturns[p] = 0;
    plan.RegularSeasonPunts[p] = 0;
    plan.RegularSeasonFieldGoalAttempts[p] = 0;
  }
}

}  // namespace gv
