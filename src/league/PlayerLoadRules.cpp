// Repairs and one-time upgrades of the player records and their usage records while a team
// loads. Each function is the place of its repairs in the load's order; every repair is
// silent and reaches the roster file with the next save of the team (a roster slot kept as
// read is written back unchanged whatever the repairs did to it in memory).
#include "league/TeamLoadRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "league/EraTable.h"
#include "league/LastGameFigures.h"
#include "league/GameStateHooks.h"
#include "league/CoachFiles.h"
#include "league/LeagueLoadServices.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/PlayerLoadContext.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoadServices.h"
#include "league/TeamPresentation.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "league/LineupWorkState.h"

namespace gv {

namespace {

bool InSession() { return Session.GameSessionActive == "Y"; }

bool KnownOffenseCode(std::string_view code) {
  return IsOneOf(code, {"", "QB", "QB-RB", "QB-WR", "TE", "HB", "RB", "RB-WR", "WR", "TE-WR", "C", "G", "T", "OL", "C-G",
                      "C-T", "G-T", "C-G-T"});
}

// A roster slot's positions trimmed, as views of its identity record: a view lasts only until
// the position changes, so each rule takes its own.
std::string_view OffenseView(const LoadedPlayer& pl) { return TrimView(pl.id.OffensePosition); }
std::string_view DefenseView(const LoadedPlayer& pl) { return TrimView(pl.id.DefensePosition); }
std::string_view SpecialView(const LoadedPlayer& pl) { return TrimView(pl.id.SpecialTeamsPosition); }

template <class F>
void ForEachRosterSlot(F&& f) {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  for (int p = 1; p <= RosterSize; ++p) {
    SelectLoadedPlayer(t, s, p);
    LoadedPlayer pl = PlayerAt(p);
    f(pl);
  }
  SelectLoadedPlayer(t, s, League.CurrentPlayerIndex);
}

template <class F>
void ForEachTeamPlayer(F&& f) {
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    if (pl.OfTeam()) f(pl);
  });
}

// The roster slot's formation positions into the slot's tables, and its roles into the
// slot's role holders, unless the player is injured for a league game in a session or sits
// this game by the game-day list. A later player with the same role replaces an earlier one.
void CopyPlayerPositionsAndRolesIntoSlot() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const bool injuredForLeagueGame = InSession() && Session.GameType == "L" && id.CurrentInjury != 0;
  if (injuredForLeagueGame || L.ScheduledOffThisGame[s][p] == 1) return;

  PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
  auto& offense = L.DepthCharts[s][p];
  auto& defense = L.DefenseDepthCharts[s][p];
  for (int f = 1; f <= 12; ++f) {
    uint8_t& at = ratings.OffenseFormationPositions[f];
    if (at > 11) at = 0;
    offense[f] = at;
  }
  for (int f = 1; f <= 15; ++f) {
    uint8_t& at = ratings.DefenseFormationPositions[f];
    if (at > 11) at = 0;
    defense[f] = at;
  }
  offense[13] = ratings.OffenseFormation13Position;
  defense[16] = ratings.DefenseFormation16Position;

  if (id.KickReturnerRole > 3) id.KickReturnerRole = 0;
  if (id.KickReturnerRole >= 1) L.KickReturners[s][id.KickReturnerRole] = static_cast<uint8_t>(p);
  if (id.PuntReturnerRole == 1) L.PuntReturner1[s] = p;
  if (L.SlotPlayerTraits[s][p].SecondPuntReturnerRole == 1) L.PuntReturner2[s] = p;
  if (id.PunterRole == 1) L.Punter[s] = p;
  if (id.PlaceKickerRole == 1) L.FieldGoalKicker[s] = p;
  if (id.KickoffRole == 1) L.KickoffKicker[s] = static_cast<uint8_t>(p);
  if (id.HolderRole == 1) L.HolderPlayer[s] = p;
  if (id.LongSnapperRole == 1) L.LongSnapperPlayer[s] = p;
}

// The counters of the traits record that cannot be.
void RepairTraitsCounters(LoadedPlayer& pl) {
  PlayerTraits& tr = pl.traits;
  const int games = pl.replay.Games;
  if (tr.StartsOnOffense[0] > games) tr.StartsOnOffense[0] = static_cast<uint8_t>(games);
  if (tr.StartsOnDefense[0] > games) tr.StartsOnDefense[0] = static_cast<uint8_t>(games);
  if (tr.KickCountC[1] > 20) tr.KickCountC[1] = 0;
  if (tr.KickCountC[0] > 120) tr.KickCountC[0] = 0;
  for (auto* c : {&tr.FieldGoalAttemptYards, &tr.FieldGoalMadeYards, &tr.KickCounterE, &tr.KickCounterG})
    if ((*c)[0] > 4000) (*c)[0] = 0;
  if (tr.KickCountF[0] > 200) tr.KickCountF[0] = 0;
  if (tr.KickCountD[0] > tr.KickCountC[0]) tr.KickCountD[0] = 0;
  if (tr.KickCountF[0] > tr.KickCountC[0]) {
    tr.KickCountF[0] = 0;
    tr.KickCounterG[0] = 0;
    tr.KickCounterE[0] = 0;
  }
  for (auto* c : {&tr.TeamOffensePlays, &tr.TeamDefensePlays, &tr.PlaysOnOffense, &tr.PlaysOnDefense})
    if ((*c)[0] > 2000 || (*c)[0] < 0 || games == 0) (*c)[0] = 0;
  if (tr.PlaysOnDefense[0] > tr.TeamDefensePlays[0]) tr.PlaysOnDefense[0] = 0;
  if (tr.PlaysOnOffense[0] > tr.TeamOffensePlays[0]) tr.PlaysOnOffense[0] = 0;
  if (tr.StartsOnOffense[0] > 30) tr.StartsOnOffense[0] = 0;
  if (tr.StartsOnDefense[0] > 30) tr.StartsOnDefense[0] = 0;
  if (tr.Blitzes[0] > 1000 || tr.Blitzes[0] < 0) tr.Blitzes[0] = 0;
}

}  // namespace

// ---- In the roster loop ---------------------------------------------------------------------

void RepairPlayerIdentity() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  PlayerIdentity& id = pl.id;
  const int teamSeason = LoadedTeamSeason();
  if (InSession() && Session.GameType == "E") id.CurrentInjury = 0;
  {
    const int planTeam = League.SlotTeamNumber[pl.s];
    const int g = LoadedTeamGamesPlayed() + 1;
    if (planTeam >= 1 && planTeam <= MaxTeamNumber && g <= 20) {
      const TeamGamePlan& plan = League.GamePlans[planTeam];
      if (plan.UseStartingQuarterback != 0 && plan.StartingQuarterbacks[g] == pl.p && id.CurrentInjury == 0)
        id.Active = 0;
    }
  }
  if (id.CurrentInjury != 0) id.Active = 99;
  if (SpecialView(pl) == "KR-PR") id.SpecialTeamsPosition = "RET";
  if (id.CurrentInjury > 52) {
    id.CurrentInjury = 0;
    id.Active = 0;
  }
  if (id.CurrentInjury != 0 && id.TeamNumber == pl.t && id.InjuryBodyPart == 0) {
    SetGameInjuredPlayer(id.CurrentInjury, pl.p, pl.s);
    TeamLoadServices.PickInjuryTypeForShow();
    SelectLoadedPlayer(pl.t, pl.s, pl.p);
  }
  if (!KnownOffenseCode(OffenseView(pl))) id.OffensePosition.clear();
  if (OffenseView(pl) == "C-G-T") id.OffensePosition = "OL";
  if (OffenseView(pl).empty() && DefenseView(pl).empty() && SpecialView(pl).empty()) id.TeamNumber = 0;
  if (IsOneOf(SpecialView(pl), {"K", "K-P"}) && id.KickoffAverage < 50) id.KickoffAverage = 55;
  if (!IsOneOf(TrimView(id.PenaltyLetter), {"-", "+", ""})) id.PenaltyLetter.clear();
  if (id.EraLeague != 1 && id.EraLeague != 2) {
    id.EraLeague = 1;
    const std::string firstCity = Trim(League.TeamCityNames[1]);
    const bool rivalLeague = (firstCity == "Boston" && teamSeason >= 1960 && teamSeason <= 1967) ||
                             (firstCity == "Houston" && teamSeason == 1967) ||
                             (firstCity == "New York" && teamSeason == 1968) ||
                             (firstCity == "Oakland" && teamSeason == 1969);
    if (TrimView(LoadedTeam().TeamType) == "P" && rivalLeague) id.EraLeague = 2;
  }
  if (OffenseView(pl) == "-") id.OffensePosition.clear();
  if (DefenseView(pl) == "-") id.DefensePosition.clear();
  if (SpecialView(pl) == "-") id.SpecialTeamsPosition.clear();
  if (id.HolderRole > 1) id.HolderRole = 0;
  if (id.LongSnapperRole > 1) id.LongSnapperRole = 0;
  if (id.Holder > 1) id.Holder = 0;
  if (id.LongSnapper > 1) id.LongSnapper = 0;
  if (teamSeason < 1929 && OffenseView(pl) == "HB") id.OffensePosition = "RB";
}

bool IsValidRosterPlayer() {
  const LeagueState& L = League;
  const PlayerIdentity& id = L.SlotPlayerIds[L.CurrentTeamSlot][L.CurrentPlayerIndex];
  if (id.TeamNumber == 0 || id.TeamNumber == 255) return false;
  if (TrimView(id.ShortName).empty()) return false;
  return !(TrimView(id.OffensePosition).empty() && TrimView(id.DefensePosition).empty() &&
           TrimView(id.SpecialTeamsPosition).empty());
}

void ClearRosterSlotWithoutPlayer() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  PlayerIdentity& id = pl.id;
  const int replayGames = pl.replay.Games;
  const int played = LoadedTeamGamesPlayed();
  if (id.TeamNumber == 0 && replayGames != 0 && played > 0 && played >= replayGames &&
      TrimView(id.FullName).size() > 4)
    id.TeamNumber = 255;
  if (replayGames == 0) {
    id.TeamNumber = 0;
    id.OffensePosition.clear();
    id.DefensePosition.clear();
    id.SpecialTeamsPosition.clear();
  }
  pl.ratings.OffenseFormationPositions.Fill(0);
  pl.ratings.DefenseFormationPositions.Fill(0);
  pl.ratings.OffenseFormation13Position = 0;
  pl.ratings.DefenseFormation16Position = 0;
  id.PlaceKickerRole = 0;
  id.KickoffRole = 0;
  id.KickReturnerRole = 0;
  id.PuntReturnerRole = 0;
  id.PunterRole = 0;
  id.Holder = 0;
  id.LongSnapper = 0;
  pl.traits.DepthRanks.Fill(0);
}

void RepairValidPlayerRecords() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  PlayerIdentity& id = pl.id;
  // A player of another team found in the team's roster file stays his team's: claiming him
  // would put one player on two rosters. His records are written back as they were read.
  if (id.TeamNumber != pl.t) return;
  const int teamSeason = LoadedTeamSeason();
  if (pl.usage.SuspensionMarker != 123) {
    pl.usage.SuspensionMarker = 123;
    pl.usage.SuspensionGames = 0;
  }
  if (pl.usage.CoachSettings2019Marker != 123 && teamSeason < 2019) {
    pl.usage.CoachSettings2019Marker = 123;
    SetPlayerCoachSettings();
    SelectLoadedPlayer(pl.t, pl.s, pl.p);
    if (TrimView(LoadedTeam().TeamType) == "D") {
      pl.usage.OffensePreferredSide = 0;
      pl.usage.DefensePreferredSide = 0;
      for (int i = 1; i <= 5; ++i) {
        pl.usage.OffenseSlotFlags[i] = OffenseView(pl).empty() ? 0 : 1;
        pl.usage.DefenseSlotFlags[i] = DefenseView(pl).empty() ? 0 : 1;
      }
    }
  }
  Lineup.PlayerOffensePosition = OffenseView(pl);
  Lineup.PlayerDefensePosition = DefenseView(pl);
  Lineup.PlayerSpecialPosition = SpecialView(pl);
  if (SpecialView(pl).empty()) {
    const PlayerSeasonStats& r = pl.real;
    const int returns = r.PuntReturns + r.KickReturns;
    std::string code;
    if (r.PuntReturns > 2) code = "PR";
    if (r.KickReturns > 2) code = "KR";
    if (r.PuntReturns > 0 && r.KickReturns > 0) code = "RET";
    if (r.Punts > returns + 1) code = "P";
    if (r.FieldGoalsAttempted + r.ExtraPointsAttempted > returns + 1) code = "K";
    if (r.Punts > 0 && r.FieldGoalsAttempted > 0) code = "K-P";
    id.SpecialTeamsPosition = code;
  }
  if (pl.traits.SecondPuntReturnerRole > 1) pl.traits.SecondPuntReturnerRole = 0;
  if (pl.traits.DurabilityTrend > 'e' || pl.traits.DurabilityTrend < 'b' ||
      (OffenseView(pl).empty() && DefenseView(pl).empty()))
    pl.traits.DurabilityTrend = 'd';
  if (pl.real.SeasonYearOffset < 51 || pl.real.SeasonYearOffset > 179)
    pl.real.SeasonYearOffset = ToByte(static_cast<long long>(teamSeason - 1850));
  if (TrimView(id.FullName).empty()) id.TeamNumber = 0;
  SetInjuryLetter();
  HealByRealSeasonMisses();
  MarkEarlyPowerBacks();
  ApplyGameDayList();
  RepairTraitsCounters(pl);
  if (teamSeason == 2003 && OffenseView(pl) != "QB" && id.DurabilityFivePoint > 3 && pl.real.Games < 8)
    id.DurabilityFivePoint = 3;
  id.TeamNumber = static_cast<uint8_t>(pl.t);
  pl.ratings.TeamAbbreviation = LoadedTeam().Abbreviation;
  if (pl.real.SeasonYearOffset < 50) pl.real.SeasonYearOffset = ToByte(static_cast<long long>(teamSeason - 1850));
  SanitizePlayerRecord();
  SelectLoadedPlayer(pl.t, pl.s, pl.p);
  if (InSession() && Session.GameType == "E") {
    id.CurrentInjury = 0;
    id.Active = 0;
  }
  SetTeamSeasonFactors();
  HealOneGameInjury();
  DecideLeagueGameAvailability();
  CopyPlayerPositionsAndRolesIntoSlot();
  if (id.Salary < 0 || id.Salary > 32000) id.Salary = 0;
  if (!IsOneOf(TrimView(id.RushingStyle), {"O", "I", "B"})) id.RushingStyle = "O";
  if (id.ShortYardageFivePoint == 0 || id.ShortYardageFivePoint > 5) id.ShortYardageFivePoint = 1;
  if (id.BreakawayFivePoint == 0 || id.BreakawayFivePoint > 5) id.BreakawayFivePoint = 1;
  if (pl.traits.ShortYardage == 0 || pl.traits.ShortYardage > 10) pl.traits.ShortYardage = 1;
  if (pl.traits.Breakaway == 0 || pl.traits.Breakaway > 10) pl.traits.Breakaway = 1;
  if (OffenseView(pl) == "RB" && pl.traits.Breakaway == 1 &&
      ((LoadedTeamIsCollege() && pl.Season() < 2002) || pl.real.RushAttempts > 29 || pl.real.RushLong > 29))
    pl.traits.RatingScaleMarker = 0;
  if (pl.traits.RatingScaleMarker != 22 && pl.Season() < 2008) ConvertTraitsToTenPointScale();
  pl.traits.RatingScaleMarker = 22;
}

// ---- After the roster has been read ---------------------------------------------------------

void UpgradeUsageRecords() {
  LeagueState& L = League;
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    PlayerUsage& u = pl.usage;
    if (pl.OfTeam() && (!IsOneOf(SpecialView(pl), {"K", "K-P", "ALL"}) || pl.real.ExtraPointsAttempted == 0)) {
      if (L.ExtraPointKicker[pl.s] == pl.p) L.ExtraPointKicker[pl.s] = 0;
      u.ExtraPointKickerRole = 0;
    }
    if (u.PositionMarker != 99) {
      u.PositionMarker = 99;
      if (pl.Season() < 2000 && OffenseView(pl) == "HB") pl.id.OffensePosition = "RB";
    }
    if (u.StatsExtraMarker != 199) {
      u.StatsExtraMarker = 199;
      u.GunnerNumber = 0;
      for (PlayerSeasonStats* set : {&pl.real, &pl.replay}) {
        set->BadRuns = 0;
        set->Rushes25Plus = 0;
        set->Rushes50Plus = 0;
        set->Receptions50Plus = 0;
        set->Passes50Plus = 0;
      }
    }
    if (u.UsageDefaultsMarker != 77) {
      u.UsageDefaultsMarker = 77;
      u.ExtraPointKickerRole = 0;
      const PlayerRatings& r = pl.ratings;
      u.LimitAutoBlitzing = (r.PassRush == 0 && !OffenseView(pl).empty()) ? 1 : 0;
      u.LimitUseInCoverage = (r.PassRush > 2 && (r.PassDefense < 2 || r.PassRush >= r.PassDefense + 3)) ? 1 : 0;
      u.QbSpy = 0;
      if (IsOneOf(DefenseView(pl), {"LB", "DE-LB", "ILB", "OLB"})) {
        int spy = std::clamp(r.RunDefense - r.PassDefense - r.PassRush, 0, 3);
        if (spy < 1 && r.RunDefense > 1 && r.PassDefense < 3) spy = 1;
        u.QbSpy = static_cast<uint8_t>(spy);
      }
      u.OnlyPlayInEmergencies = 0;
      const double eraGames = EraValueNearest(Era.EraGamesPerSeason, 1, pl.Season());
      u.FullSeasonFlag = pl.real.Games >= 0.8 * eraGames ? 1 : 0;
    }
    if (u.FictionMarker != 99) {
      u.FictionMarker = 99;
      u.FictionalPlayer = 0;
    }
    if (u.PlaysMarker != 99) {
      u.PlaysMarker = 99;
      u.SalaryCopy = 0;
      u.OffensivePlays = 0;
      u.DefensivePlays = 0;
      u.Penalties = 0;
    }
    if (u.AvailabilityMarker != 199 || u.FirstGameAvailable == 0 || u.LastGameAvailable == 0 ||
        u.LastGameAvailable < u.FirstGameAvailable || u.LastGameAvailable > 99) {
      u.AvailabilityMarker = 199;
      u.FirstGameAvailable = 1;
      u.LastGameAvailable = 99;
    }
  });
}

void MarkOriginalTeams() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const int season = pl.Season();
    const int marker = season <= 2021 ? 22 : season - 2021;
    if (pl.ratings.OriginalTeamMarker == marker) return;
    pl.ratings.OriginalTeamMarker = static_cast<uint8_t>(marker);
    pl.ratings.OriginalTeam = Trim(LoadedTeam().Abbreviation);
  });
}

// Cleared before the names and corrections run, so that what those set on an older record's
// first load is not wiped afterwards.
void ClearCoverageAndBiography() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    PlayerUsage& u = pl.usage;
    if (u.CoverageMarker != 99) {
      u.CoverageMarker = 99;
      u.CoverageRating = 0;
    }
    if (u.BiographyMarker != 123 && !Session.ModelLeagueWindowShown) {
      u.College.clear();
      u.HeightFeet = 0;
      u.HeightInches = 0;
      u.Weight = 0;
    }
    u.BiographyMarker = 123;
  });
}

void NormalizeNamesAndCorrections() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  ForEachRosterSlot([](LoadedPlayer&) { NormalizePlayerName(); });
  // A team player who shares his last name with another is told apart by his first initial.
  // Each last name is trimmed once (the names are not changed here, only short names); the
  // team's players sorted by it put those sharing one next to one another.
  OneBased<std::string_view, RosterSize> lastNames;
  std::array<int, RosterSize> team{};
  int players = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!PlayerAt(p).OfTeam()) continue;
    lastNames[p] = TrimView(L.PlayerLastNames[s][p]);
    team[static_cast<std::size_t>(players++)] = p;
  }
  std::sort(team.begin(), team.begin() + players, [&](int a, int b) { return lastNames[a] < lastNames[b]; });
  OneBased<bool, RosterSize> shared{};
  for (int i = 1; i < players; ++i) {
    const int p = team[static_cast<std::size_t>(i - 1)], q = team[static_cast<std::size_t>(i)];
    if (lastNames[p] == lastNames[q]) shared[p] = shared[q] = true;
  }
  for (int p = 1; p <= RosterSize; ++p) {
    if (shared[p])
      L.PlayerShortNames[s][p] = std::string(lastNames[p]) + "," + Left(Trim(L.PlayerFirstNames[s][p]), 1);
  }
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    TeamLoadServices.ApplyPlayerDataCorrections();
    SelectLoadedPlayer(pl.t, pl.s, pl.p);
    TeamLoadServices.NormalizeCollegeName();
  });
}

void ApplySeasonPenaltyLettersAndCorrections() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    if (pl.Season() == 2013) Apply2013PenaltyTendencies();
  });
  // Only the team's own players: another roster slot carries a stale name, and the count would
  // be saved into a record kept as read.
  if (LoadedTeamSeason() == 1955)
    ForEachTeamPlayer([](LoadedPlayer&) { TeamLoadServices.ApplySeason1955Corrections(); });
}

void UpgradePlayerCoachSettings() {
  const bool draftTeam = TrimView(LoadedTeam().TeamType) == "D";
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    PlayerUsage& u = pl.usage;
    if (draftTeam && u.DraftTeamMarker != 123) {
      u.DraftTeamMarker = 123;
      u.OffensePreferredSide = 0;
      u.DefensePreferredSide = 0;
    }
    if (u.EmergencyMarker != 123) {
      u.EmergencyMarker = 123;
      const PlayerSeasonStats& r = pl.real;
      if (LoadedTeamSeason() <= 1999 ||
          (pl.replay.Games <= 3 && (r.RushAttempts > 99 || r.PassAttempts > 99 || r.Receptions > 49 ||
                                    pl.ratings.OverallDefense > 5 || pl.ratings.RunBlocking > 5)))
        u.OnlyPlayInEmergencies = 0;
    }
    const int durabilityMarker = LoadedTeamIsCollege() ? 177 : pl.Season() > 2020 ? 199 : 99;
    if (u.DurabilityMarker != durabilityMarker) {
      u.DurabilityMarker = static_cast<uint8_t>(durabilityMarker);
      DeriveInGameDurability();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
    }
    if (u.RunnerStyleMarker != 11 && !Session.ModelLeagueWindowShown) {
      ClassifyRunnerStyle();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
    }
    if (u.CoachSettingsMarker != 22) {
      u.CoachSettingsMarker = 22;
      SetPlayerCoachSettings();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
    }
    if (u.CrunchTimeMarker != 123) {
      u.CrunchTimeMarker = 123;
      u.Blowout = 1;
      u.CrunchTime = 1;
    }
    if (u.PullMarker != 99) {
      u.PullMarker = 99;
      u.PullWhenOutOfPosition = 1;
    }
    auto anySet = [](const OneBased<uint8_t, 5>& flags) {
      for (int i = 1; i <= 5; ++i)
        if (flags[i] != 0) return true;
      return false;
    };
    auto anyOne = [](const OneBased<uint8_t, 5>& flags) {
      for (int i = 1; i <= 5; ++i)
        if (flags[i] == 1) return true;
      return false;
    };
    const bool offense = !OffenseView(pl).empty();
    const bool defense = !DefenseView(pl).empty();
    const bool strayFlags = (!offense && anySet(u.OffenseSlotFlags)) || (!defense && anySet(u.DefenseSlotFlags));
    if (strayFlags) u.SlotFlagsMarker = 0;
    if (u.SlotFlagsMarker != 65) {
      u.SlotFlagsMarker = 65;
      const bool positionWithoutFlags =
          (offense && !anySet(u.OffenseSlotFlags)) || (defense && !anySet(u.DefenseSlotFlags));
      const bool positionWithAFlag = (offense && anyOne(u.OffenseSlotFlags)) || (defense && anyOne(u.DefenseSlotFlags));
      if ((strayFlags || positionWithoutFlags) && !positionWithAFlag) {
        SetPlayerCoachSettings();
        SelectLoadedPlayer(pl.t, pl.s, pl.p);
      }
    }
  });
}

void RepairUniformsPhotosAndDurabilityGrade() {
  LeagueState& L = League;
  int oddNumbers = 0;
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    if (pl.id.UniformNumber > 99 || pl.id.UniformNumber == 32) ++oddNumbers;
  });
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    if (oddNumbers > 10) pl.id.UniformNumber = 0;
    PlayerRatings& r = pl.ratings;
    if (r.PhotoMarker != 22)
      r.PhotoFile = WithoutPathCharacters(Trim(L.PlayerLastNames[pl.s][pl.p])) + "_" +
                    WithoutPathCharacters(Trim(L.PlayerFirstNames[pl.s][pl.p])) + ".JPG";
    r.PhotoMarker = 22;
    if (r.PhotoFile.find('"') != std::string::npos) r.PhotoFile = "Blank.jpg";
    if (pl.traits.DurabilityFivePointMarker != 13) {
      pl.traits.DurabilityFivePointMarker = 13;
      pl.id.DurabilityFivePoint = static_cast<uint8_t>(std::clamp(pl.traits.Durability / 2, 1, 5));
    }
  });
}

void RepairAgeAndQuarterbackGrades() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    PlayerIdentity& id = pl.id;
    if (id.Age > 49) id.Age = 0;
    if (id.QbAudibleFivePoint > 5) id.QbAudibleFivePoint = 0;
    if (id.QbPressureFivePoint > 5) id.QbPressureFivePoint = 0;
    if (OffenseView(pl) == "QB") {
      if (id.QbAudibleFivePoint == 0) id.QbAudibleFivePoint = 3;
      if (id.QbPressureFivePoint == 0) id.QbPressureFivePoint = 3;
    }
    if (Left(pl.Offense(), 2) != "QB") {
      pl.traits.QbAudible = 0;
      pl.traits.QbPressure = 0;
    }
  });
}

void RepairDurabilityUsageAndLongGains() {
  LeagueState& L = League;
  const bool clearUsage = !InSession() || Session.GameType == "E";
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    PlayerTraits& tr = pl.traits;
    if (Left(pl.Offense(), 2) == "QB" && (pl.real.Games == 0 || pl.real.PassAttempts == 0) && tr.Durability < 2)
      tr.Durability = 10;
    if (tr.Durability > 10) tr.Durability = 10;

    const int statSet = L.CurrentStatSet;
    TeamLoadServices.ComputeUsageTriggerLevels();
    SelectLoadedPlayer(pl.t, pl.s, pl.p);
    L.CurrentStatSet = statSet;
    const std::string code = pl.Offense();
    uint8_t level = 0;
    if (IsOneOf(code, {"QB", "QB-RB"})) {
      level = L.PasserUsageLevel[pl.s][pl.p];
    } else if (IsOneOf(code, {"RB", "RB-WR"})) {
      level = L.RunnerUsageLevel[pl.s][pl.p];
    } else {
      level = L.ReceiverUsageLevel[pl.s][pl.p];
    }
    L.UsageTriggered[pl.s][pl.p] = level != 0 ? 1 : 0;

    PlayerSeasonStats& r = pl.real;
    if (r.ForcedFumbles > 10) r.ForcedFumbles = 0;
    if (pl.Season() < 1999 && r.ForcedFumbles > 5) r.ForcedFumbles = 5;
    if (r.RushLong == 0 && r.RushYards > 10) {
      const double y = std::clamp(r.RushAttempts != 0 ? double(r.RushYards) / r.RushAttempts : 0.0, 0.0, 6.0);
      r.RushLong = static_cast<int16_t>(std::min<long long>(RoundEven(10 * y + 3.0 * r.RushTouchdowns), 99));
    }
    if (r.ReceivingLong == 0 && r.ReceivingYards > 10) {
      const double y = std::clamp(r.Receptions != 0 ? double(r.ReceivingYards) / r.Receptions : 0.0, 0.0, 25.0);
      long long longest = std::min<long long>(RoundEven(3 * y + 3.0 * r.ReceivingTouchdowns), 99);
      if (r.Receptions < 5) longest = std::min<long long>(longest, 30);
      r.ReceivingLong = static_cast<int16_t>(longest);
    }
  });
  if (clearUsage) {
    const int s = L.CurrentTeamSlot;
    for (int p = 1; p <= RosterSize; ++p) {
      L.PasserUsageLevel[s][p] = 0;
      L.RunnerUsageLevel[s][p] = 0;
      L.ReceiverUsageLevel[s][p] = 0;
      L.UsageTriggered[s][p] = 0;
    }
  }
}

void RepairBlockingEarlyGamesAndConvertRatings() {
  LeagueState& L = League;
  const int teamSeason = LoadedTeamSeason();
  const int formatWord = LoadedTeam().FormatWord;
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    if (IsOneOf(OffenseView(pl), {"C", "G", "T", "C-G", "C-T", "OL", "G-T"})) {
      if (pl.ratings.RunBlocking < 3) pl.ratings.RunBlocking = 3;
      if (pl.ratings.PassBlocking < 3) pl.ratings.PassBlocking = 3;
    }
    const PlayerSeasonStats& r = pl.real;
    if (teamSeason < 1950 && pl.OfTeam() && r.Games >= 1 && r.Games <= 4 && r.RushAttempts > 20 &&
        r.RushAttempts > 10 * r.Games)
      pl.real.Games = 10;
  });
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    PlayerIdentity& id = pl.id;
    PlayerRatings& r = pl.ratings;
    const int16_t markerAsRead = r.RatingsConvertedMarker;
    if (pl.real.SeasonYearOffset == 0 || TrimView(id.FullName).empty()) id.TeamNumber = 0;
    if (formatWord != RosterFormat2004 && teamSeason < 2004) r.RatingsConvertedMarker = 0;
    if (pl.Season() > 2005) r.RatingsConvertedMarker = 32033;
    if (!pl.OfTeam()) {
      r.RunBlocking = 0;
      r.PassBlocking = 0;
      r.RunDefense = 0;
      r.PassDefense = 0;
      r.PassRush = 0;
      r.OverallDefense = 0;
      r.RatingsConvertedMarker = 32033;
    } else {
      const std::string d = pl.Defense();
      if (d.empty()) {
        r.RunDefense = 0;
        r.PassDefense = 0;
        r.PassRush = 0;
      }
      if (r.RatingsConvertedMarker == 32033) return;
      if (!d.empty()) {
        for (uint8_t* v : {&r.RunDefense, &r.PassDefense, &r.PassRush, &id.RunDefenseBase, &id.PassDefenseBase,
                           &id.PassRushBase})
          if (*v > 15) *v = 0;
        bool reconvert = r.RunDefense + r.PassDefense + r.PassRush < 2;
        if (IsOneOf(d, {"DT", "DE", "DL"}) && r.PassDefense != 0) reconvert = true;
        if (IsOneOf(d, {"CB", "S", "DB"}) && (r.PassDefense < r.RunDefense || r.PassDefense == 0)) reconvert = true;
        if (IsOneOf(d, {"LB", "OLB", "ILB"}) && r.RunDefense == 0 && r.PassDefense == 0) reconvert = true;
        if (d == "DE-LB" && (r.RunDefense == 0 || r.RunDefense + 1 < r.PassDefense)) reconvert = true;
        if (reconvert) r.RatingsConvertedMarker = 0;
      }
      RecalculateCatchRatings();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
      if (pl.Season() == 2006) r.RatingsConvertedMarker = 32033;
      if (pl.real.Receptions != 0 && (r.ReceivingRating > 14 || r.ReceivingRating == 0)) r.RatingsConvertedMarker = 0;
      if (r.RunDefense > 12 || r.PassDefense > 12 || r.PassRush > 12 || r.RunBlocking > 12 || r.PassBlocking > 12)
        r.RatingsConvertedMarker = 0;
      if (!LeagueLoadHooks.ConvertPlayerRatings) {
        // The conversion was taken away (a test does): the marker stays as it was read, so
        // that the conversion still runs once it is back.
        r.RatingsConvertedMarker = markerAsRead;
      } else if (r.RatingsConvertedMarker != 32033) {
        LeagueLoadHooks.ConvertPlayerRatings();
        SelectLoadedPlayer(pl.t, pl.s, pl.p);
        r.RatingsConvertedMarker = 32033;
      }
    }
    if (TrimView(id.OffensePosition) == "RB" && pl.Season() < 2011 && pl.traits.ReceivingBumpMarker != 99 &&
        pl.real.Receptions > 9) {
      pl.traits.ReceivingBumpMarker = 99;
      const double share = double(pl.real.Receptions) / (pl.real.RushAttempts + 1);
      int rating = r.ReceivingRating;
      if (share > 0.6) {
        rating += 2;
      } else if (share > 0.3) {
        rating += 1;
      }
      r.ReceivingRating = static_cast<uint8_t>(std::min(rating, 13));
    }
  });
  (void)L;
}

void FillMissingRatings() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    PlayerIdentity& id = pl.id;
    const bool blocker = IsOneOf(OffenseView(pl), {"RB", "TE", "OL", "G-T", "C-G", "C-T", "T", "G", "HB", "C"}) &&
                         id.PassBlockingBase + id.RunBlockingBase == 0;
    const bool badDefense = id.RunDefenseBase > 15 || id.PassDefenseBase > 15 || id.PassRushBase > 15;
    if (badDefense) id.DefensePosition.clear();
    const bool defenderWithout = !DefenseView(pl).empty() && id.RunDefenseBase == 0 && id.PassDefenseBase == 0 &&
                                 id.PassRushBase == 0;
    if (blocker || badDefense || defenderWithout) {
      TeamLoadServices.FillMissingPlayerRatings();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
    }
  });
}

void ComputeOverallDefense() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    PlayerRatings& r = pl.ratings;
    long long overall = Int(0.85 * r.RunDefense + std::max<double>(r.PassDefense, 0.45 * r.PassRush) + 0.5);
    overall = std::max<long long>({overall, r.RunDefense, r.PassDefense});
    r.OverallDefense = ToByte(overall);
    if (DefenseView(pl).empty()) {
      r.RunDefense = 0;
      r.PassDefense = 0;
      r.PassRush = 0;
      pl.id.RunDefenseBase = 0;
      r.OverallDefense = 0;
    }
  });
}

void RepairCountersAndCollegeCatchRatings() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    PlayerExtraStats& x = pl.extra;
    if (x.BadRuns > 150 || x.BigHoles > 100 || x.SacksAllowed > 50 || x.Penalties > 50 || x.ExtraCountC > 10) {
      x.BadRuns = 0;
      x.BigHoles = 0;
      x.SacksAllowed = 0;
      x.Penalties = 0;
      x.PenaltyYards = 0;
      x.ExtraCountC = 0;
    }
    PlayerTraits& tr = pl.traits;
    const bool noGames = pl.replay.Games == 0;
    for (int i = 0; i <= 1; ++i) {
      if (noGames || tr.FieldGoalAttemptYards[i] < 0 || tr.FieldGoalAttemptYards[i] > 5000 ||
          tr.FieldGoalMadeYards[i] < 0 || tr.KickCountC[i] > 200 || tr.KickCountD[i] > 200 ||
          tr.KickCounterE[i] < 0 || tr.KickCounterE[i] > 8000 || tr.KickCounterG[i] < 0 || tr.KickCounterG[i] > 8000) {
        tr.FieldGoalAttemptYards[i] = 0;
        tr.FieldGoalMadeYards[i] = 0;
        tr.KickCountC[i] = 0;
        tr.KickCountD[i] = 0;
        tr.KickCounterE[i] = 0;
        tr.KickCountF[i] = 0;
        tr.KickCounterG[i] = 0;
        tr.PlaysOnOffense[i] = 0;
        tr.PlaysOnDefense[i] = 0;
        tr.TeamOffensePlays[i] = 0;
        tr.TeamDefensePlays[i] = 0;
      }
      if (noGames || tr.Blitzes[i] < 0 || tr.Blitzes[i] > 1000) {
        tr.Blitzes[i] = 0;
        tr.DefenseCountB[i] = 0;
        tr.DefenseCountC[i] = 0;
        tr.MissedTackles[i] = 0;
      }
    }
  });
  if (!LoadedTeamIsCollege()) return;
  ForEachRosterSlot([](LoadedPlayer& pl) {
    if (pl.ratings.CatchRatingMarker == 4) return;
    TeamLoadServices.CalculateCatchRating();
    SelectLoadedPlayer(pl.t, pl.s, pl.p);
    if (pl.OfTeam()) pl.ratings.CatchRatingMarker = 4;
    if (pl.real.Receptions == 0) {
      pl.ratings.ReceivingRating = 0;
    } else if (pl.ratings.ReceivingRating == 0) {
      TeamLoadServices.CalculateCatchRating();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
    }
  });
}

void RepairSeasonKickCounters() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    PlayerTraits& tr = pl.traits;
    if (tr.KickCountC[0] > 200) tr.KickCountC[0] = 200;
    if (tr.KickCountD[0] > 100) tr.KickCountD[0] = 0;
    if (tr.KickCountF[0] > 200) tr.KickCountF[0] = 0;
    for (auto* c : {&tr.KickCounterG, &tr.KickCounterE, &tr.FieldGoalMadeYards, &tr.FieldGoalAttemptYards})
      if ((*c)[0] > 5000 || (*c)[0] < 0) (*c)[0] = 0;
  });
}

void ApplyFixedRunnerRatings() {
  if (LoadedTeamSeason() != 2010 || TrimView(LoadedTeam().LocationName) != "Nevada") return;
  ForEachRosterSlot([](LoadedPlayer& pl) {
    for (const FixedRunnerEntry& e : LoadRuleTables.FixedRunners2010)
      if (TrimView(pl.id.FullName) == e.FullName) {
        pl.traits.ShortYardage = static_cast<uint8_t>(e.ShortYardage);
        pl.traits.Breakaway = static_cast<uint8_t>(e.Breakaway);
        break;
      }
  });
}

void ApplyFixedKickingFigures() {
  if (LoadedTeamSeason() != 2010 || TrimView(LoadedTeam().LocationName) != "Boston College") return;
  ForEachRosterSlot([](LoadedPlayer& pl) {
    for (const FixedKickerEntry& e : LoadRuleTables.FixedKickers2010)
      if (TrimView(pl.id.FullName) == e.FullName) {
        pl.real.ExtraPointsAttempted = static_cast<uint8_t>(e.ExtraPointsAttempted);
        pl.real.ExtraPointsMade = static_cast<uint8_t>(e.ExtraPointsMade);
        pl.real.FieldGoalsAttempted = static_cast<uint8_t>(e.FieldGoalsAttempted);
        pl.real.FieldGoalsMade = static_cast<uint8_t>(e.FieldGoalsMade);
        pl.real.FieldGoalLong = static_cast<uint8_t>(e.FieldGoalLong);
        break;
      }
  });
}

void ListInactivePlayers() {
  LeagueState& L = League;
  std::string text;
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    if (pl.id.CurrentInjury == 0) return;
    if (pl.id.CurrentInjury == 1 && L.ScheduledOffThisGame[pl.s][pl.p] == 1) return;
    text += Trim(L.PlayerLastNames[pl.s][pl.p]) + ", ";
  });
  if (text.size() >= 2) text.resize(text.size() - 2);
  L.InactivePlayersText[L.CurrentTeamSlot] = text;
}

// The narration nicknames of the team's players from "FBNicknames"; a player whose record
// lacks the marker gets his nickname from the set of known nicknames when the set knows him.
// Other roster slots have none.
// A missing file reads as empty records (and is not created by the load): the file layer
// reads zero bytes, which decode to the empty record, wherever it finds no file to read.
void ReadPlayerNicknames() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  RecordFile file(LeagueFilePath(NicknamesFileName), NicknameRecord::RecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    L.PlayerNicknames[s][p].clear();
    if (L.SlotPlayerIds[s][p].TeamNumber != t) continue;
    const NicknameRecord r = ReadNicknameRecord(file, t, p);
    L.PlayerNicknames[s][p] = Trim(Left(r.Nickname, 20));
    if (r.NicknameMarker != 22) {
      SelectLoadedPlayer(t, s, p);
      AssignPlayerNicknames();
    }
  }
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = s;
}

// The alternate-reality percentages of the team's players from "FBAlternate"; a player
// without replay games gets new ones when the league plays in the alternate-reality mode.
void ReadAlternateRealityRecords() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  const std::string path = LeagueFilePath(AlternateFileName);
  std::optional<RecordFile> file;
  if (FileExists(path)) file.emplace(path, AlternateRecord::RecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    if (L.SlotPlayerIds[s][p].TeamNumber != t) continue;
    if (file) {
      ReadSlotAlternate(*file, t, s, p);
    } else {
      L.AlternateRealityRatings[s][p] = AlternateRecord{};
    }
    if (L.SlotPlayerStats[ReplayStatSet][s][p].Games == 0 && LeagueRules.AlternateReality == 1) {
      SelectLoadedPlayer(t, s, p);
      BuildAlternateRealityRatings();
    }
  }
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = s;
}

void ClearGameCounters() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    ForEachPlayerGameCounter(pl.traits, pl.traits, [](auto& counter, auto&) { counter = 0; });
  });
}

void RepairDepthRanks() {
  ForEachRosterSlot([](LoadedPlayer& pl) {
    for (int i = 1; i <= 5; ++i)
      if (pl.traits.DepthRanks[i] > 10) pl.traits.DepthRanks[i] = 0;
    for (int i = 1; i <= 9; ++i)
      if (pl.traits.DepthRanks2[i] > 10) pl.traits.DepthRanks2[i] = 0;
  });
}

void RepairSecondPuntReturner() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.PuntReturner2[s];
  if (p == 0 || p != L.PuntReturner1[s]) return;
  if (p >= 1 && p <= RosterSize) L.SlotPlayerTraits[s][p].SecondPuntReturnerRole = 0;
  L.PuntReturner2[s] = 0;
}

void RepairFullNameBlanks() {
  LeagueState& L = League;
  ForEachRosterSlot([&](LoadedPlayer& pl) {
    const std::string& name = pl.id.FullName;
    const long comma = InStr(name, ",");
    if (comma < 1 || comma >= 20 || Mid(name, comma + 1, 1) != " ") return;
    pl.id.FullName = Trim(L.PlayerLastNames[pl.s][pl.p]) + "," + Trim(L.PlayerFirstNames[pl.s][pl.p]);
  });
}

}  // namespace gv
