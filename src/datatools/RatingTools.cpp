// Ratings generated from a season's imported play data, and the tools that update, correct
// and reset them.
#include <algorithm>

#include "datatools/DataTools.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoadRules.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RatingConversion.h"

namespace gv {

namespace {

// Derives player ratings from season statistics, one team at a time, on the roster loaded into
// slot 1. Each tool wraps its whole run in one SaveTransaction, so a failed team undoes the teams
// before it and no closing message is shown. Tools that divide by a season length check it before
// the transaction opens. The rating calculations take the player from the shared League state, so
// CurrentTeamSlot and CurrentPlayerIndex must be set before each call. Rating from scratch and the
// receiver reset stop at team RatedTeamsLast; the other two go on to MaxTeamNumber.
inline constexpr int RatedTeamsLast = 80;

bool OffensiveLine(const std::string& code) { return IsOneOf(code, {"G", "T", "C", "OL", "G-T", "C-G", "C-T"}); }
// A combined code such as DE-LB is in none of the three defensive lists, so RateDefaultPlayer
// leaves such a player's run and pass defense at 0.
bool DefensiveLine(const std::string& code) { return IsOneOf(code, {"DE", "DT", "DL"}); }
bool Linebacker(const std::string& code) { return IsOneOf(code, {"OLB", "ILB", "LB"}); }
bool DefensiveBack(const std::string& code) { return IsOneOf(code, {"DB", "CB", "S"}); }

// The season year of the league's first team in use, as its team record holds it; 0 when
// the league has no team.
int FirstTeamSeasonYear() {
  RecordFile teams(LeagueFilePath("TEAMS"), TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    TeamRecord team;
    teams.ReadRecord(t, team);
    return team.SeasonYear;
  }
  return 0;
}

// The rating formulas divide by this count, so a year without a positive one must stop the tool
// before any player changes.
bool SeasonLengthKnown(int year) {
  if (SeasonGames(year) > 0) return true;
  ShowMessage("No season length is known for the season " + std::to_string(year) + ": nothing was changed.");
  return false;
}

// Runs `perPlayer` on every own player of the teams 1 to `lastTeam`, each team loaded and
// saved, as one save: false (every file as it was) when a write failed.
template <class PerTeam>
bool RunOverTeams(int lastTeam, PerTeam perTeam) {
  SaveTransaction save(Folders.LeagueFolder);
  if (!ForEachDataTeam(lastTeam, perTeam)) {
    save.Rollback();
    return false;
  }
  return save.Commit();
}

// Slots whose TeamNumber is not t are skipped. Both League indexes are set before the callback
// runs, because the calculations it calls take no player argument.
template <class PerPlayer>
void ForOwnPlayers(int t, PerPlayer perPlayer) {
  League.CurrentTeamSlot = 1;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
    League.CurrentPlayerIndex = p;
    perPlayer(p);
  }
}

// The level a blocker or defender gets from his starts and plays, from `level` on.
int RaiseByPlaysAndStarts(int level, double totalPlays, int gamesStarted) {
  // Each test can only raise the level, so a 6 passes through unchanged. From 3, 450 plays give 5,
  // 250 plays give 4, and 100 plays with 3 starts give 4.
  if (totalPlays > 400) level = std::max(level, 5);
  if (totalPlays > 200) level = std::max(level, 4);
  if (gamesStarted >= 3) level = std::max(level, 4);
  return level;
}

// Rebuilds the ratings of roster slot p without regard to the old blocking and defense values.
// seasonGames must be positive, since durability divides by it.
void RateDefaultPlayer(int t, int p, int seasonYear, int seasonGames) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[1][p];
  PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][1][p];
  PlayerRatings& r = L.SlotPlayerRatings[1][p];
  PlayerTraits& traits = L.SlotPlayerTraits[1][p];
  PlayerUsage& usage = L.SlotPlayerUsage[1][p];

  r.RatingsConvertedMarker = 32033;
  RecalculateCatchRatings();
  if (real.FieldGoalsMade != 0) id.KickoffAverage = 65;
  CalculateRunnerRatings();
  // Cleared first because the position branches below fill only what applies to them; a player
  // outside those branches keeps zeros, apart from a pass rush earned by sacks.
  r.RunBlocking = r.PassBlocking = r.PassRush = r.PassDefense = r.RunDefense = 0;
  L.RealSeasonGames[1] = seasonGames;
  const std::string location = Trim(L.SlotTeam[1].LocationName);
  // These two teams played 16 games in 2022 while the others played 17. Without the adjustment a
  // man who played all 16 would get Int(0.5 + 160 / 17) = 9 instead of 10.
  const int adjustment = seasonYear == 2022 && (location == "Buffalo" || location == "Cincinnati") ? -1 : 0;
  // Tenths of the season played, halves up, held to 1 through 10: 8 games of 16 give 5, and no
  // games give 0, which becomes 1.
  long long durability = Int(0.5 + 10.0 * real.Games / (seasonGames + adjustment));
  traits.Durability = static_cast<uint8_t>(durability > 10 ? 10 : durability == 0 ? 1 : durability);
  SetPlayerPenaltyTendency();
  traits.DurabilityTrend = 'd';
  // SeasonYearOffset counts from 1850, the base UpdatePlayerRatings adds, so values above 170 are
  // seasons after 2020.
  usage.DurabilityMarker = real.SeasonYearOffset > 170 ? 199 : 99;

  // At least one game, because g is a divisor below.
  const double g = real.Games < 1 ? 1 : real.Games;
  const double total = usage.OffensivePlays + usage.DefensivePlays + traits.SpecialTeamsPlays + 1;
  const std::string offense = Trim(id.OffensePosition);
  const std::string defense = Trim(id.DefensePosition);
  // Later tests override earlier ones. 701 plays in 10 games are 70.1 a game and give 'e', 40 to
  // 60 a game keep the 'd' set above, and a player without any position ends at 'd' whatever his
  // plays.
  if (total / g > 60 && g >= 3) traits.DurabilityTrend = 'e';
  if (total / g < 40) traits.DurabilityTrend = 'c';
  if (offense.empty() && defense.empty()) traits.DurabilityTrend = 'd';

  // 13 starts in 16 games (0.81) qualify and 12 (0.75) do not. The further minimum of 5 starts
  // keeps a man with 3 starts in 3 games from level 6; he gets 4 from RaiseByPlaysAndStarts.
  const bool regularStarter = id.GamesStarted / g >= 0.8;
  if (OffensiveLine(offense)) {
    int b = regularStarter && id.GamesStarted >= 5 ? 6 : 3;
    b = RaiseByPlaysAndStarts(b, total, id.GamesStarted);
    r.RunBlocking = r.PassBlocking = static_cast<uint8_t>(b);
  } else if (IsOneOf(offense, {"TE", "HB"})) {
    r.RunBlocking = 4;
    r.PassBlocking = 2;
  } else if (IsOneOf(offense, {"RB", "FB"})) {
    r.RunBlocking = 1;
    r.PassBlocking = 1;
  }

  // Half the sacks, cut to a whole number and capped at 8, but at least 1 for any sack: 1 sack
  // gives 1, 9 give 4, 20 give 8.
  long long passRush = std::min<long long>(Int(real.Sacks / 2.0), 8);
  if (real.Sacks > 0) passRush = std::max<long long>(passRush, 1);
  r.PassRush = static_cast<uint8_t>(passRush);
  r.OverallDefense = 0;
  // d is the overall level the position branches below split between run defense, pass defense and
  // pass rush. It is worked out for everyone but used only in those branches.
  int d = regularStarter && id.GamesStarted >= 5 ? 6 : 3;
  if (real.Sacks > 9) d = std::max(d, 6);
  d = RaiseByPlaysAndStarts(d, total, id.GamesStarted);
  const int passPlays = 2 * real.Interceptions + real.PassesDeflected;
  if (DefensiveLine(defense)) {
    // The minimum must be set before RunDefense is worked out, because PassRush is subtracted
    // there.
    if (r.PassRush < 1) r.PassRush = 1;
    if (r.PassRush > 4) d = std::max(d, 4);
    if (real.Tackles > 29 && real.Sacks > 4) d = std::max(d, 5);
    if (real.Tackles > 49 && real.Sacks > 7) d = std::max(d, 7);
    if (real.Tackles > 49 && real.Sacks > 14) d = std::max(d, 8);
    // What the pass rush contributes is taken off the level, so it is not counted twice in the
    // overall. With 50 tackles and 8 sacks, d is 7 and PassRush 4, so RunDefense is Int(7 - 1.8 +
    // 0.5) = 5.
    r.RunDefense = static_cast<uint8_t>(std::max<long long>(0, Int(d - 0.45 * r.PassRush + 0.5)));
  } else if (Linebacker(defense)) {
    if (real.Tackles > 49 && real.Sacks > 7) d = std::max(d, 7);
    if (real.Tackles > 119) d = std::max(d, 7);
    r.PassDefense = passPlays > 4 ? 2 : 1;
    // Only the larger of coverage and weighted rush is taken off, matching the overall formula
    // below. With d 7, PassDefense 2 and PassRush 2 the result is Int(7 - 2 + 0.5) = 5.
    r.RunDefense = static_cast<uint8_t>(
        std::max<long long>(0, Int(d - std::max<double>(r.PassDefense, 0.45 * r.PassRush) + 0.5)));
  } else if (DefensiveBack(defense)) {
    // Interceptions count double in passPlays, so 3 of them with 4 deflections make 10 and reach
    // level 5. The whole level goes to pass defense.
    if (passPlays > 9) d = std::max(d, 5);
    if (real.Interceptions > 4) d = std::max(d, 7);
    r.PassDefense = static_cast<uint8_t>(d);
    r.RunDefense = 0;
  }
  // The overall is never below the run or pass defense rating. RunDefense 5 with PassRush 4 gives
  // Int(4.25 + 1.8 + 0.5) = 6.
  const long long overall = Int(0.85 * r.RunDefense + std::max<double>(r.PassDefense, 0.45 * r.PassRush) + 0.5);
  r.OverallDefense = static_cast<uint8_t>(std::max<long long>({overall, r.RunDefense, r.PassDefense}));
  (void)t;
}

// Adjusts the stored ratings rather than rebuilding them. teamSeasonGames must not be zero;
// UpdateRatings checks every team's season before the first call.
void UpdatePlayerRatings(int p, int teamSeasonGames) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[1][p];
  PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][1][p];
  PlayerRatings& r = L.SlotPlayerRatings[1][p];
  PlayerTraits& traits = L.SlotPlayerTraits[1][p];
  RecalculateCatchRatings();
  // The old values are kept because the change in pass rush decides how far run defense moves.
  const int p0 = r.PassRush;
  const int r0 = r.RunDefense;
  // Sacks are scaled to a 16-game season: 10 sacks give 4 over 16 games and 7 over 10 games.
  long long passRush = Int(real.Sacks * 0.45 * 16 / teamSeasonGames);
  if (real.Sacks > 0) passRush = std::max<long long>(passRush, 1);
  const std::string defense = Trim(id.DefensePosition);
  if (DefensiveBack(defense)) passRush = std::min<long long>(passRush, real.Sacks < 4 ? 1 : 2);
  // The ceiling goes by the unscaled sacks, so a short season cannot push the scaled figure past 7
  // for a man with fewer than 13.
  passRush = std::min<long long>(passRush, real.Sacks < 13 ? 7 : real.Sacks < 15 ? 8 : 9);
  if (passRush == 0 && IsOneOf(defense, {"DE", "DT", "DL", "DE-LB"})) passRush = 1;
  // The factor equals 0.45 / 0.85, the weights of pass rush and run defense in RateDefaultPlayer's
  // overall, so one rating gives way as the other grows. A rush going from 4 to 6 takes about 1.06
  // off run defense. A repeat run with the same statistics moves nothing, as the old and new rush
  // are then equal.
  double runDefense = r0 + (p0 - passRush) * 0.5294117647058824;
  if (runDefense < 1) runDefense = DefensiveBack(defense) ? 0 : 1;
  r.RunDefense = ToByte(runDefense);
  r.PassRush = static_cast<uint8_t>(passRush);
  // This changes the player's real statistics record itself, not a local copy.
  if (real.Games == 0) real.Games = 1;
  int year = real.SeasonYearOffset + 1850;
  if (year > 2100 || year < 1919) year = 2006;
  const int seasonGames = SeasonGames(year);
  // The year comes from the player's own record, not the team's, so it can still lack a length.
  // The new rush and run defense stay, and durability keeps its old value.
  if (seasonGames <= 0) return;
  L.RealSeasonGames[1] = seasonGames;
  double extraGames = 0;
  if (Trim(id.OffensePosition) == "QB") {
    // A quarterback who seldom threw is credited with extra games, 8 at most. With 34 attempts in
    // a 17-game season he has 2 a game and gets 8, so one game played rates Int(0.5 + 90 / 17) =
    // 5.
    const double perGame = static_cast<double>(real.PassAttempts) / seasonGames;
    if (perGame < 10) extraGames = std::min(10 - perGame, 8.0);
  }
  const long long durability = std::min<long long>(Int(0.5 + 10 * (real.Games + extraGames) / seasonGames), 10);
  traits.Durability = static_cast<uint8_t>(durability);
  // Halves the ten-point scale, halves up: 10 and 9 give 5, 1 gives 1.
  id.DurabilityFivePoint = static_cast<uint8_t>(Int(traits.Durability / 2.0 + 0.5));
}

}  // namespace

void GenerateDefaultRatings() {
  const int seasonYear = FirstTeamSeasonYear();
  if (!AskDataTool("Are you sure?", false)) return;
  if (!SeasonLengthKnown(seasonYear)) return;
  BusyPointerScope busy;
  const int seasonGames = SeasonGames(seasonYear);
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = ForEachDataTeam(RatedTeamsLast, [&](int t) {
    ForOwnPlayers(t, [&](int p) { RateDefaultPlayer(t, p, seasonYear, seasonGames); });
  });
  // Runs only when the first pass succeeded, and repeats the catch ratings once every team has its
  // new values.
  ok = ok && ForEachDataTeam(RatedTeamsLast, [](int t) { ForOwnPlayers(t, [](int) { RecalculateCatchRatings(); }); });
  if (!ok) {
    save.Rollback();
    return;
  }
  if (!save.Commit()) return;
  ShowMessage("Done!");
}

void UpdateRatings() {
  // This year serves only the question; each team is rated with the season length of its own year.
  const int questionYear = FirstTeamSeasonYear();
  const std::string question = "Update Ratings for " + std::to_string(questionYear) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  // Every team's season must have a length before any player changes.
  {
    RecordFile teams(LeagueFilePath("TEAMS"), TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!DataTeamInUse(t)) continue;
      TeamRecord team;
      teams.ReadRecord(t, team);
      if (!SeasonLengthKnown(team.SeasonYear)) return;
    }
  }
  BusyPointerScope busy;
  const bool done = RunOverTeams(MaxTeamNumber, [](int t) {
    const int teamSeasonGames = SeasonGames(League.SlotTeam[1].SeasonYear);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerTraits& traits = League.SlotPlayerTraits[1][p];
      if (League.SlotPlayerIds[1][p].TeamNumber != t) {
        // Slots that do not belong to the team get no new ratings, only a cap on durability.
        if (traits.Durability > 10) traits.Durability = 10;
        continue;
      }
      League.CurrentTeamSlot = 1;
      League.CurrentPlayerIndex = p;
      UpdatePlayerRatings(p, teamSeasonGames);
    }
  });
  if (!done) return;
  ShowMessage("DONE WITH RATINGS UPDATE!");
}

// Needs three passes per team: the attempts must be summed before a main quarterback can be
// recognised, and he must be known before anyone's durability is changed.
void CorrectDurability() {
  const bool done = RunOverTeams(MaxTeamNumber, [](int t) {
    LeagueState& L = League;
    double quarterbackAttempts = 0;
    ForOwnPlayers(t, [&](int p) {
      if (Left(Trim(L.SlotPlayerIds[1][p].OffensePosition), 2) == "QB")
        quarterbackAttempts += L.SlotPlayerStats[RealStatSet][1][p].PassAttempts;
    });
    bool mainQuarterback = false;
    ForOwnPlayers(t, [&](int p) {
      // With 600 team attempts, 540 make a main quarterback. When nobody threw, the sum is 0 and
      // any quarterback meets the test.
      if (Left(Trim(L.SlotPlayerIds[1][p].OffensePosition), 2) == "QB" &&
          L.SlotPlayerStats[RealStatSet][1][p].PassAttempts >= 0.9 * quarterbackAttempts)
        mainQuarterback = true;
    });
    ForOwnPlayers(t, [&](int p) {
      const PlayerIdentity& id = L.SlotPlayerIds[1][p];
      PlayerTraits& traits = L.SlotPlayerTraits[1][p];
      const int attempts = L.SlotPlayerStats[RealStatSet][1][p].PassAttempts;
      if (Trim(id.OffensePosition).empty() && Trim(id.DefensePosition).empty()) traits.DurabilityTrend = 'd';
      // Beside a main quarterback, fewer than 50 attempts are enough for a 9; otherwise it takes
      // fewer than 30. A durability of 10 is left alone.
      if (Trim(id.OffensePosition) == "QB" && attempts < 50 && traits.Durability < 10 &&
          (mainQuarterback || attempts < 30))
        traits.Durability = 9;
    });
  });
  if (!done) return;
  ShowMessage("Done!");
}

void ResetReceiverRatings() {
  if (!AskDataTool("Reset RECEIVER ratings?", false)) return;
  const bool done = RunOverTeams(RatedTeamsLast, [](int t) {
    LeagueState& L = League;
    double attempts = 0;
    // The team total must be complete before the first rating is calculated, so it has a pass of
    // its own.
    ForOwnPlayers(t, [&](int p) { attempts += L.SlotPlayerStats[RealStatSet][1][p].PassAttempts; });
    ForOwnPlayers(t, [&](int p) {
      // CalculateCatchRating has no parameters, so the team total and position are placed in
      // shared state before each call.
      L.TeamPassAttemptSum = attempts;
      Lineup.PlayerOffensePosition = Trim(L.SlotPlayerIds[1][p].OffensePosition);
      CalculateCatchRating();
    });
  });
  if (!done) return;
  ShowMessage("DONE!");
}

}  // namespace gv
