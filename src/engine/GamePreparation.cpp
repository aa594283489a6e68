#include "engine/GamePreparation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "session/GameWindowState.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/PlayerRecordDecode.h"
#include "league/SessionFlags.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/FileStamp.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "stats/PlayStatistics.h"

namespace gv {

namespace {

int DecidedGames(const TeamRecord& team) { return team.Wins + team.Losses + team.Ties; }

bool TeamInUse(int t) { return !TrimView(League.TeamCityNames[t]).empty(); }

int CountTeamsInUse() {
  int count = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t)) ++count;
  return count;
}

// Whether roster slot p of a game slot is one of the slot team's players.
bool PlaysForSlot(int s, int p) {
  return League.SlotPlayerIds[s][p].TeamNumber == League.SlotTeamNumber[s];
}

// ---- Starting values ----

void ClearGameFlags() {
  GameState& g = Game;
  g.ZoomReached = 1;
  for (GameCode* flag :
       {&g.ZoomTarget, &g.InternetGame, &g.OvertimeGame, &g.ShotgunFormation, &g.BlowoutFlag,
        &g.WatchOnsideKick, &g.AutoplayDelayDone, &g.InternetSetupDone, &g.ReturnTeamFoul,
        &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAddedToPlay,
        &g.PenaltyAutoAccepted, &g.PenaltyAutoDeclined, &g.PenaltyEnforced})
    *flag = "N";
  for (int side = 1; side <= GameSideCount; ++side)
    if (g.SideColorScheme[side] == 0) g.SideColorScheme[side] = side;
  g.EarlierTeamSeason = std::min(League.SlotTeam[1].SeasonYear, League.SlotTeam[2].SeasonYear);
  g.BallHash = "M";
  g.NextBallHash = "M";
  g.AmbienceTickCount = 99999;
  if (g.StrongSide.empty()) g.StrongSide = "R";
  g.YardsToGoalBeforePlay = 0;
  for (int32_t* value :
       {&g.ManualEntryDismissed, &g.OffenseAudibleOffered, &g.DefenseAudiblePending,
        &g.CrossWind, &g.OnsideKickForced, &g.OvertimeStillOpen, &g.WeatherChangeCount,
        &g.EndZoneHoldingSafety, &g.TackOnPenaltyYards, &g.FoulSpotYards, &g.ReturnFoulSpotLine,
        &g.DefensePlatoonAutoSet, &g.AutoShotgunApplied,
        &g.EffectSoundVolume, &g.TossWinnerDeferred, &g.StarPlayerIndex, &g.StarPlayerSide,
        &g.GameUniformsLoaded, &g.JoinedAutoplayGame, &g.GameFinishedForAutoplay,
        &g.AutoplayExitRequested, &g.CloseGameHighlightShown, &g.PenalizedPlayer})
    *value = 0;
  g.PenaltyYards = 0;
  g.PenaltyFoulText.clear();
  g.StarPlayerNote.clear();
  for (int side = 1; side <= GameSideCount; ++side) {
    g.DefenseScoutedQuarterback[side] = 0;
    g.DefenseScoutedPlayer[side].Fill(0);
    g.GameActivePlayerCount[side].Fill(0);
    g.PlayerCoverageSetting[side].Fill(0);
    g.PlayerEjected[side].Fill(0);
  }
  // Nobody was taken off yet: no home slots, no held roles, no injury history lines.
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      g.OffenseHomeSlots[side][p].Fill(0);
      g.DefenseHomeSlots[side][p].Fill(0);
      for (auto* held : {&g.HeldSpecialUnit, &g.HeldExtraPointKickerRole, &g.HeldKickoffKickerRole,
                         &g.HeldFieldGoalKickerRole, &g.HeldPunterRole, &g.HeldPuntReturnerRole,
                         &g.HeldLongSnapperRole, &g.HeldHolderRole})
        (*held)[side][p] = 0;
    }
  // A new game loads its field picture afresh.
  Display.FieldImageLoaded = 0;
  g.GameInjuryLines.Fill(std::string());
  g.GameInjuryLineCount = 0;
  g.LastOffenseFormation.Fill(0);
  g.LastDefenseFormation.Fill(0);
  // No receiver has been called predictable yet.
  for (auto& side : g.PredictableRoutesNoted) side.Fill(0);
}

void ClearReplayCorrections() {
  for (double* c : {&Game.ReplayRunAdjust, &Game.ReplayInsideRunAdjust,
                    &Game.ReplayOutsideRunAdjust, &Game.ReplayCompletionAdjust,
                    &Game.ReplayInterceptionAdjust, &Game.ReplaySackAdjust,
                    &Game.ReplayPassYardsAdjust, &Game.ReplayInterceptionReturnAdjust,
                    &Game.ReplayPuntReturnAdjust, &Game.ReplayKickoffReturnAdjust,
                    &Game.ReplayPuntDistanceAdjust, &Game.ReplayFieldGoalAdjust})
    *c = 0;
  // The league's pace is measured again for each game, or is none (a league with no games
  // yet must not play at the pace of the league last measured).
  Game.LeaguePlaysPerGame = 0;
}

void DrawTrackerFactor() {
  const double r1 = Rnd();
  const double r2 = Rnd();
  Formulas.TrackerFactor = 1 + 0.2 * r1 - 0.2 * r2;
  if (RandomRoll(10) == 1) Formulas.TrackerFactor = 1 + 0.04 * Rnd();
}

// ---- Replay calibration ----

// The categories of the calibration and their three sums: replay usage N, replay total A and
// the real-life expectation E of that total.
enum Category { Runs, InsideRuns, OutsideRuns, Completions, Interceptions, Sacks,
                YardsPerCompletion, InterceptionReturns, PuntReturns, KickoffReturns, Punting,
                FieldGoals, CategoryCount };

struct CategorySums {
  double N = 0, A = 0, E = 0;
};
using CalibrationSums = std::array<CategorySums, CategoryCount>;

double Rate(double total, double usage) { return usage == 0 ? 0 : total / usage; }

// The league test: the calibration is measured only in a league of one season that matches
// the era the rules name, and not in a playoff module or a small college league.
bool LeagueAllowsCalibration() {
  int firstYear = 0;
  bool first = true, mixed = false, allCollege = true;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    const TeamRecord& team = League.LeagueTeams[t];
    if (first) firstYear = team.SeasonYear;
    first = false;
    if (team.SeasonYear != firstYear) mixed = true;
    if (team.TeamType != "C") allCollege = false;
  }
  if (first) return false;
  if (mixed) return false;
  if (LeagueRules.PlayoffModule == 1) return false;
  if (allCollege && firstYear > 1920 && firstYear < 2050 &&
      Game.SharedTeamCount < EraValue(Era.EraGamesPerSeason, 1, firstYear) / 2.0)
    return false;
  const int era = LeagueRules.GameEra;
  if (era >= 2 && era <= 10 && (firstYear < 1900 + 10 * era || firstYear > 1909 + 10 * era))
    return false;
  return true;
}

// A team whose logged defensive calls are far from a normal mix (almost never or almost
// always against the pass) would skew the corrections.
bool DefensiveLogPlausible(int s) {
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > MaxTeamNumber) return true;
  int total = 0, runCalls = 0, passCalls = 0;
  for (const ScoutingEntry& e : League.TeamDefenseScouting[t].Entries) {
    if (e.Down < 1 || e.Down > 4) continue;
    ++total;
    const int call = e.Codes[4];
    if (call == 2) ++runCalls;
    if (call == 3 || call == 4) ++passCalls;
  }
  if (total < 50 || League.SlotTeam[s].SeasonYear < 1950) return true;
  const double p = static_cast<double>(passCalls) / total;
  const double r = static_cast<double>(runCalls) / total;
  if (p < 0.1 || p > 0.8) return false;
  if (League.SlotTeam[s].SeasonYear > 1979 && r > 0.8) return false;
  if (r < 0.01) return false;
  return true;
}

void MeasureLeaguePlaysPerGame() {
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  double plays = 0, games = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    TeamRecord team;
    teams.ReadRecord(TeamFileRecordNumber(t), team);
    plays += team.RushAttempts + team.PassAttempts + team.TimesSacked + team.RushAttemptsOpp +
             team.PassAttemptsOpp + team.TimesSackedOpp;
    games += 2.0 * DecidedGames(team);
  }
  Game.LeaguePlaysPerGame = games < 10 ? 0 : plays / games;
}

void Add(CategorySums& c, double usage, double total, double rate) {
  c.N += usage;
  c.A += total;
  c.E += usage * rate;
}

// The fields of a player's real or replay line that the sums use, each in the type the
// record holds it in, so the sums see the same values as from the record itself.
struct CalibrationLine {
  decltype(PlayerSeasonStats::RushAttempts) RushAttempts;
  decltype(PlayerSeasonStats::RushYards) RushYards;
  decltype(PlayerSeasonStats::PassAttempts) PassAttempts;
  decltype(PlayerSeasonStats::PassCompletions) PassCompletions;
  decltype(PlayerSeasonStats::PassYards) PassYards;
  decltype(PlayerSeasonStats::PassInterceptions) PassInterceptions;
  decltype(PlayerSeasonStats::TimesSacked) TimesSacked;
  decltype(PlayerSeasonStats::SeasonYearOffset) SeasonYearOffset;
  decltype(PlayerSeasonStats::Interceptions) Interceptions;
  decltype(PlayerSeasonStats::InterceptionYards) InterceptionYards;
  decltype(PlayerSeasonStats::PuntReturns) PuntReturns;
  decltype(PlayerSeasonStats::PuntReturnYards) PuntReturnYards;
  decltype(PlayerSeasonStats::KickReturns) KickReturns;
  decltype(PlayerSeasonStats::KickReturnYards) KickReturnYards;
  decltype(PlayerSeasonStats::Punts) Punts;
  decltype(PlayerSeasonStats::PuntYards) PuntYards;
  decltype(PlayerSeasonStats::FieldGoalsAttempted) FieldGoalsAttempted;
  decltype(PlayerSeasonStats::FieldGoalsMade) FieldGoalsMade;

  explicit CalibrationLine(const PlayerSeasonStats& s)
      : RushAttempts(s.RushAttempts), RushYards(s.RushYards), PassAttempts(s.PassAttempts),
        PassCompletions(s.PassCompletions), PassYards(s.PassYards), PassInterceptions(s.PassInterceptions),
        TimesSacked(s.TimesSacked), SeasonYearOffset(s.SeasonYearOffset), Interceptions(s.Interceptions),
        InterceptionYards(s.InterceptionYards), PuntReturns(s.PuntReturns),
        PuntReturnYards(s.PuntReturnYards), KickReturns(s.KickReturns), KickReturnYards(s.KickReturnYards),
        Punts(s.Punts), PuntYards(s.PuntYards), FieldGoalsAttempted(s.FieldGoalsAttempted),
        FieldGoalsMade(s.FieldGoalsMade) {}
  // The same members straight from the line's record bytes.
  explicit CalibrationLine(const PlayerSeasonStatsBytes& s)
      : RushAttempts(s.RushAttempts()), RushYards(s.RushYards()), PassAttempts(s.PassAttempts()),
        PassCompletions(s.PassCompletions()), PassYards(s.PassYards()), PassInterceptions(s.PassInterceptions()),
        TimesSacked(s.TimesSacked()), SeasonYearOffset(s.SeasonYearOffset()), Interceptions(s.Interceptions()),
        InterceptionYards(s.InterceptionYards()), PuntReturns(s.PuntReturns()),
        PuntReturnYards(s.PuntReturnYards()), KickReturns(s.KickReturns()), KickReturnYards(s.KickReturnYards()),
        Punts(s.Punts()), PuntYards(s.PuntYards()), FieldGoalsAttempted(s.FieldGoalsAttempted()),
        FieldGoalsMade(s.FieldGoalsMade()) {}
};

// What the calibration takes from one player of a roster.
struct CalibrationPlayer {
  bool InsideRunner = false;   // rushing style "I"
  bool OutsideRunner = false;  // rushing style "O"
  CalibrationLine Real;
  CalibrationLine Replay;
};

CalibrationPlayer CalibrationPlayerOf(const PlayerIdentity& id, const PlayerSeasonStats& real,
                                      const PlayerSeasonStats& replay) {
  return {id.RushingStyle == "I", id.RushingStyle == "O", CalibrationLine(real), CalibrationLine(replay)};
}

CalibrationPlayer CalibrationPlayerOf(const PlayerIdentityBytes& id, const PlayerSeasonStatsBytes& real,
                                      const PlayerSeasonStatsBytes& replay) {
  return {id.RushingStyle() == 'I', id.RushingStyle() == 'O', CalibrationLine(real), CalibrationLine(replay)};
}

void AddPlayer(CalibrationSums& sums, const CalibrationPlayer& player, bool draftTeam) {
  const CalibrationLine& real = player.Real;
  const CalibrationLine& replay = player.Replay;
  if (replay.RushAttempts > 0) {
    const double rate = Rate(real.RushYards, real.RushAttempts);
    Add(sums[Runs], replay.RushAttempts, replay.RushYards, rate);
  }
  if (player.InsideRunner && RandomRoll(200) < real.RushAttempts)
    Add(sums[InsideRuns], replay.RushAttempts, replay.RushYards,
        Rate(real.RushYards, real.RushAttempts));
  if (player.OutsideRunner && RandomRoll(200) < real.RushAttempts)
    Add(sums[OutsideRuns], replay.RushAttempts, replay.RushYards,
        Rate(real.RushYards, real.RushAttempts));
  if (replay.PassAttempts > 0) {
    Add(sums[Completions], replay.PassAttempts, replay.PassCompletions,
        Rate(real.PassCompletions, real.PassAttempts));
    Add(sums[Interceptions], replay.PassAttempts, replay.PassInterceptions,
        Rate(real.PassInterceptions, real.PassAttempts));
    double sackRate = Rate(real.TimesSacked, real.PassAttempts);
    if (draftTeam)
      sackRate = sackRate / 2 +
                 EraValueNearest(Era.EraSackPercent, 1, real.SeasonYearOffset + 1850) / 200;
    sums[Sacks].N += replay.TimesSacked;
    sums[Sacks].A += replay.TimesSacked;
    sums[Sacks].E += replay.PassAttempts * sackRate;
  }
  if (replay.PassCompletions > 0)
    Add(sums[YardsPerCompletion], replay.PassCompletions, replay.PassYards,
        Rate(real.PassYards, real.PassCompletions));
  if (replay.Interceptions > 0)
    Add(sums[InterceptionReturns], replay.Interceptions, replay.InterceptionYards,
        Rate(real.InterceptionYards, real.Interceptions));
  if (replay.PuntReturns > 0)
    Add(sums[PuntReturns], replay.PuntReturns, replay.PuntReturnYards,
        Rate(real.PuntReturnYards, real.PuntReturns));
  if (replay.KickReturns > 0)
    Add(sums[KickoffReturns], replay.KickReturns, replay.KickReturnYards,
        Rate(real.KickReturnYards, real.KickReturns));
  if (replay.Punts > 0)
    Add(sums[Punting], replay.Punts, replay.PuntYards, Rate(real.PuntYards, real.Punts));
  if (replay.FieldGoalsAttempted > 0)
    Add(sums[FieldGoals], replay.FieldGoalsAttempted, replay.FieldGoalsMade,
        Rate(real.FieldGoalsMade, real.FieldGoalsAttempted));
}

// The players a roster scan counted for one team, kept between games so that a roster file
// that has not changed is neither read nor decoded again. An entry holds only while the
// roster file shows the same stamp (identity, size, modification and change times: whatever
// writes it, this program or another process, gives a new stamp), the team keeps its format
// word, and the stamp was settled when the file was read. A new league folder is a new path.
// The entries describe files, not program state, so a new program state keeps them: a league
// opened again finds its unchanged rosters counted.
struct ScannedRoster {
  bool Kept = false;
  std::string Path;
  int FormatWord = 0;
  FileStamp Stamp;
  std::vector<CalibrationPlayer> Players;
};

OneBased<ScannedRoster, MaxTeamNumber>& ScannedRosters() {
  static OneBased<ScannedRoster, MaxTeamNumber> rosters;
  return rosters;
}

// Reads team t's roster into slot `scratch` and returns the players of the team on it.
void ReadScannedRoster(int t, int formatWord, int scratch, const std::string& path,
                       std::vector<CalibrationPlayer>& players) {
  players.clear();
  const RosterFileImage roster(path);
  for (int p = 1; p <= RosterSize; ++p) {
    ReadRosterPlayer(roster, formatWord, t, scratch, p);
    const PlayerIdentity& id = League.SlotPlayerIds[scratch][p];
    if (id.TeamNumber != t) continue;
    players.push_back(CalibrationPlayerOf(id, League.SlotPlayerStats[RealStatSet][scratch][p],
                                          League.SlotPlayerStats[ReplayStatSet][scratch][p]));
  }
}

// The same players without the slot: only the members the sums use are read, from each roster
// slot's identity record and the two statistics lines of the team's players. For a roster
// whose reading into the slot the last roster's reading covers whole.
void CountRosterPlayers(int t, int formatWord, const std::string& path, std::vector<CalibrationPlayer>& players) {
  players.clear();
  const RosterFileImage roster(path);
  auto record = [&](int p, PlayerRecordKind kind) { return roster.Record(RosterRecordNumber(formatWord, p, kind)); };
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentityBytes id{record(p, PlayerRecordKind::Identity)};
    if (id.TeamNumber() != t) continue;
    players.push_back(CalibrationPlayerOf(id, PlayerSeasonStatsBytes{record(p, PlayerRecordKind::RealStats)},
                                          PlayerSeasonStatsBytes{record(p, PlayerRecordKind::ReplayStats)}));
  }
}

// Adds every roster of the league in use, team by team and player by player. The last team's
// roster is always read into slot 3, so the slot holds it afterwards as if every roster had
// been read there in turn; the others come from their kept entries when still valid.
CalibrationSums ScanLeagueRosters() {
  CalibrationSums sums{};
  constexpr int Scratch = 3;
  int lastTeam = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t)) lastTeam = t;
  auto& kept = ScannedRosters();
  // A format-2004 roster read into the slot sets every record of every roster slot, and its
  // kept-records count: what the rosters read before it left in the slot is gone. Those
  // rosters then need not pass through the slot at all. (An older roster sets only its three
  // records a player, so before one the others are read into the slot as well.)
  const bool lastCoversSlot = lastTeam > 0 && League.LeagueTeams[lastTeam].FormatWord == RosterFormat2004;
  for (int t = 1; t <= lastTeam; ++t) {
    if (!TeamInUse(t)) continue;
    const TeamRecord& team = League.LeagueTeams[t];
    ScannedRoster& entry = kept[t];
    std::string path = LeagueFilePath(RosterFileName(t));
    const FileStamp stamp = StampFile(path);
    const bool valid = entry.Kept && t != lastTeam && entry.FormatWord == team.FormatWord &&
                       entry.Path == path && stamp.SameState(entry.Stamp);
    if (!valid) {
      entry.Kept = false;
      if (t != lastTeam && lastCoversSlot) {
        CountRosterPlayers(t, team.FormatWord, path, entry.Players);
      } else {
        ReadScannedRoster(t, team.FormatWord, Scratch, path, entry.Players);
      }
      entry.Kept = stamp.Exists && stamp.Settled;
      entry.Path = std::move(path);
      entry.FormatWord = team.FormatWord;
      entry.Stamp = stamp;
    }
    const bool draftTeam = team.TeamType == "D";
    for (const CalibrationPlayer& player : entry.Players) AddPlayer(sums, player, draftTeam);
  }
  return sums;
}

double Clamp(double value, double limit) { return std::clamp(value, -limit, limit); }

void ComputeCorrections(const CalibrationSums& sums) {
  const double runs = sums[Runs].N;
  double scale = std::min(10.0, 5.0 + static_cast<double>(Int(runs / 1000)));
  const bool shrink = (RandomRoll(4) == 1 && runs < RandomRoll(2000)) || RandomRoll(4) == 1;
  if (shrink) scale *= 0.5 + Rnd();

  const int year = League.SlotTeam[1].SeasonYear;
  double era = 1;
  if (year <= 1940 + RandomRoll(20)) era = 2.5;
  else if (year <= 1950 + RandomRoll(20)) era = 2;
  else if (year <= 1969) era = 1.5;
  switch (RandomRoll(4)) {
    case 1: era *= 1 + 0.2 * Rnd(); break;
    case 2: era *= 1 - 0.2 * Rnd(); break;
    default: break;
  }

  auto correction = [&](Category c) {
    const CategorySums& s = sums[c];
    return scale * (s.E - s.A) / s.N;
  };
  Game.ReplayRunAdjust = runs > 0 ? Clamp(correction(Runs), 0.3 * era) : 0;
  for (auto [c, target] : {std::pair{InsideRuns, &Game.ReplayInsideRunAdjust},
                           std::pair{OutsideRuns, &Game.ReplayOutsideRunAdjust}}) {
    if (sums[c].N > 50) *target = Clamp(correction(c), 0.3 * era);
    if (sums[c].N < 100) *target = 0;
  }
  if (sums[Completions].N > 0)
    Game.ReplayCompletionAdjust = Clamp(correction(Completions), (year > 1969 ? 0.03 : 0.05) * era);
  if (sums[Interceptions].N > 0)
    Game.ReplayInterceptionAdjust = Clamp(correction(Interceptions), 0.015);
  if (sums[Sacks].N > 0) Game.ReplaySackAdjust = Clamp(correction(Sacks), 0.03);
  if (sums[YardsPerCompletion].N > 0)
    Game.ReplayPassYardsAdjust = correction(YardsPerCompletion);
  Game.ReplayPassYardsAdjust = Clamp(Game.ReplayPassYardsAdjust, 3 * era);
  const std::pair<Category, std::pair<double*, double>> returns[] = {
      {InterceptionReturns, {&Game.ReplayInterceptionReturnAdjust, 3}},
      {PuntReturns, {&Game.ReplayPuntReturnAdjust, 2}},
      {KickoffReturns, {&Game.ReplayKickoffReturnAdjust, 2}},
      {Punting, {&Game.ReplayPuntDistanceAdjust, 2}},
      {FieldGoals, {&Game.ReplayFieldGoalAdjust, 0.1}}};
  for (const auto& [c, target] : returns)
    if (sums[c].N > 10) *target.first = Clamp(correction(c), target.second);
}

void CalibrateReplay() {
  ClearReplayCorrections();
  const bool leagueAllows = LeagueAllowsCalibration();
  const bool bothPlayed = DecidedGames(League.SlotTeam[1]) > 0 && DecidedGames(League.SlotTeam[2]) > 0;
  if (!bothPlayed) return;
  const bool logsPlausible = DefensiveLogPlausible(1) && DefensiveLogPlausible(2);
  if (!logsPlausible || !leagueAllows) return;
  MeasureLeaguePlaysPerGame();
  const CalibrationSums sums = ScanLeagueRosters();
  if (sums[Runs].N >= RandomRoll(100) + 100) ComputeCorrections(sums);
}

// ---- Team tendencies ----

void CorrectRunShare() {
  Game.RunPercentFactor.Fill(1);
  if (League.SlotTeam[1].SeasonYear != League.SlotTeam[2].SeasonYear) return;
  if (DecidedGames(League.SlotTeam[1]) == 0) return;
  for (int s = 1; s <= GameSideCount; ++s) {
    double runs[3] = {}, passes[3] = {};
    for (int p = 1; p <= RosterSize; ++p) {
      if (!PlaysForSlot(s, p)) continue;
      for (int set = RealStatSet; set <= ReplayStatSet; ++set) {
        const PlayerSeasonStats& line = League.SlotPlayerStats[set][s][p];
        runs[set] += line.RushAttempts;
        passes[set] += line.PassAttempts + line.TimesSacked;
      }
    }
    const double realPlays = runs[1] + passes[1], replayPlays = runs[2] + passes[2];
    if (realPlays <= 100 || replayPlays <= 40 || runs[2] == 0) continue;
    const double share = (runs[1] / realPlays) / (runs[2] / replayPlays);
    Game.RunPercentFactor[s] = std::clamp(share * share * share, 0.7, 1.3);
  }
}

void SetBenchAndCounters() {
  for (int s = 1; s <= GameSideCount; ++s) {
    for (auto* table : {&Game.ConsecutiveSnaps, &Game.QuarterSnaps, &Game.PlayerPlayLoad,
                        &Game.ExtraRecoveryFlag})
      (*table)[s].Fill(0);
    for (int p = 1; p <= RosterSize; ++p)
      Game.BenchPlays[s][p] = 5 * League.SlotPlayerTraits[s][p].DurabilityTrend - 490;
  }
}

void SetCollegeTempo() {
  Game.ComputerTempoLevel.Fill(0);
  for (int s = 1; s <= GameSideCount; ++s) {
    if (League.SlotTeam[s].TeamType != "C") continue;
    double games = 0, plays = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][s][p];
      games = std::max<double>(games, real.Games);
      plays += real.RushAttempts + real.PassAttempts;
    }
    if (games < 10) continue;
    const double perGame = plays / games;
    if (perGame > RandomRoll(10) + 65)
      Game.ComputerTempoLevel[s] = static_cast<int32_t>(std::min<long long>(10, Int((perGame - 70) / 1.5)));
  }
}

void ClearSubstitutionState() {
  GameState& g = Game;
  for (int32_t* v : {&g.CrunchTime, &g.PenaltyCarriedToKickoff, &g.KickoffPenaltyYards,
                     &g.TackOnPenaltyYards, &g.PuntPenaltyOption, &g.GameFormPainted,
                     &g.GameSetupCancelled, &g.VideoRunning, &g.SavedOffenseTempo,
                     &g.CoinTossWaitShown, &g.InjuryClockPause, &g.DriveLineCount})
    *v = 0;
  g.DriveClockText.clear();
  g.DriveResultText.clear();
  for (int s = 1; s <= GameSideCount; ++s) {
    for (auto* table : {&g.PasserHitsThisGame, &g.PasserHitsImpactNoted, &g.PlayerBlitzCount,
                        &g.OverworkCount, &g.ConsecutiveCarries, &g.SeasonHighNoted})
      (*table)[s].Fill(0);
    g.RestingPlayerForcedIn[s].Fill(0);
    g.SidePossessedInOvertime[s] = 0;
    g.RotateCoverageOnBlitz[s] = 1;
    g.ReceiverCoverPreference[s].Fill(-1);
  }
  for (auto* table : {&League.ScheduledOffThisGame, &League.RestPlaysLeft})
    for (auto& slot : *table) slot.Fill(0);
}

// The game elements of a player's [season, game] counters and his game statistics.
void ClearPlayerGameCounters() {
  for (int s = 1; s <= GameSideCount; ++s) {
    for (int p = 1; p <= RosterSize; ++p) {
      League.SlotPlayerStats[GameStatSet][s][p] = PlayerSeasonStats{};
      League.SlotPlayerExtraStats[GameStatSet][s][p] = PlayerExtraStats{};
      League.SlotPlayerStatArrays[GameStatSet][s][p] = PlayerStatArrays{};
      League.SlotTeamStatBlocks[GameStatSet][s][p] = Stat2000Record{};
      PlayerTraits& t = League.SlotPlayerTraits[s][p];
      for (auto* pair : {&t.FieldGoalAttemptYards, &t.FieldGoalMadeYards, &t.KickCounterE, &t.KickCounterG,
                         &t.PlaysOnOffense, &t.PlaysOnDefense, &t.TeamOffensePlays,
                         &t.TeamDefensePlays, &t.Blitzes})
        (*pair)[1] = 0;
      for (auto* pair : {&t.KickCountC, &t.KickCountD, &t.KickCountF, &t.StartsOnOffense,
                         &t.StartsOnDefense, &t.DefenseCountB, &t.DefenseCountC, &t.MissedTackles})
        (*pair)[1] = 0;
    }
  }
}

void DeriveTeamTendencies() {
  for (int s = 1; s <= GameSideCount; ++s) {
    double passYards = 0, completions = 0, rushes = 0, passes = 0, sacked = 0;
    double catches = 0, weightedCatches = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      if (!PlaysForSlot(s, p)) continue;
      const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][s][p];
      passYards += real.PassYards;
      completions += real.PassCompletions;
      rushes += real.RushAttempts;
      passes += real.PassAttempts;
      sacked += real.TimesSacked;
      catches += real.Receptions;
      weightedCatches += real.Receptions * League.SlotPlayerRatings[s][p].ReceivingRating;
    }
    double perCompletion = passYards / (completions + 1);
    if (perCompletion < 8) perCompletion = 11;
    Game.TeamYardsPerCompletion[s] = perCompletion;
    const long long runShare = RoundEven(rushes * 100 / (1 + rushes + passes + sacked));
    Game.TeamRunPercent[s] = static_cast<int32_t>(std::clamp<long long>(runShare, 25, 75));
    Game.TeamReceivingQuality[s] = std::clamp(weightedCatches / (1 + catches), 3.5, 7.5);
  }
}

void ClearGameRecords() {
  GameState& g = Game;
  g.TeamInjuryReportCount[1] = 0;
  g.TeamInjuryReportCount[2] = 0;
  g.InjuryStatusUpdate.clear();
  g.GameOffenseScoutingCount.Fill(0);
  g.GameDefenseScoutingCount.Fill(0);
  g.SidePlayCount.Fill(0);
  g.BoxHighlightCount = 0;
  g.PoorCallWarningOn.Fill(1);
  g.PreviousDefensiveCall = "BASIC";
  g.PreviousCoverageType = "MAN";
  g.PreviousCoverageDepth = "NORMAL";
  g.PreviousRunFocus = "NORMAL";
  g.GameSetupAccepted = 0;
  g.PostGameInjuryNoted = 0;
  g.PreGameIntroShown = 0;
  g.AudiblesLeft.Fill(LeagueRules.Audibles);
  // The narrator's marks of what he has told start afresh with each game.
  g.FieldPositionSpoken.Fill(0);
  for (int side = 1; side <= GameSideCount; ++side) {
    g.ContextTopicUsed[side].Fill(0);
    g.PlayerContextUsed[side].Fill(0);
  }
}

void ClearFilmAndWeather() {
  GameState& g = Game;
  g.ScoringLineCount = 1;
  for (int32_t* v : {&g.FilmRecordCount, &g.CoinTossStarted, &g.WeatherChosen,
                     &g.ExpandedFieldShown, &g.SnowLevel, &g.RainLevel, &g.BoxSentToMembers,
                     &g.GameDataSentToStatistician, &g.CollegeStyleOvertime})
    *v = 0;
  g.ChallengesLeft.Fill(LeagueRules.ReplayChallenges);
  g.HoldShortOfGoal.clear();
  g.TryChoice.clear();
  g.OvertimePossessionCount.Fill(0);
  g.QbSpy.Fill(0);
  // The film in memory is this game's alone: a record the last game left must not stand in
  // one this game opens and only partly fills.
  ClearFilmRecords();
}

void StartTheGame() {
  GameState& g = Game;
  g.PlayCount = 0;
  g.LocalTurnToAct.clear();
  g.GameQuarter = 1;
  g.QuarterSecondsLeft = LeagueRules.QuarterMinutes * 60;
  g.OffenseTempo = 0;
  g.CoinTossCallerSide = 0;
  g.TwoMinuteMarkSeconds = 120;
  g.TwoMinuteWarningGiven.Fill("N");
  for (auto& side : g.QuarterScores) side.Fill(0);
  g.CoverageType = "MAN";
  g.CoverageDepth = "NORMAL";
  g.CoinTossWinner = 0;
  g.CoinTossLoser = 0;
  g.SecondHalfReceiver = 0;
  g.SecondHalfKicker = 0;

  g.KickoffYardLine = LeagueRules.KickoffLine;
  g.YardsToGoal = static_cast<int16_t>(100 - LeagueRules.KickoffLine);
  g.OffenseSide = 1;
  g.DefenseSide = 2;

  SelectPlayFormations();
  g.GameMvpName.clear();
  Engine.StartGamePlaybox();
  g.GameInjuryList.clear();
  g.InstantGame = "N";
  g.QuickAutoGame = "N";
}

void OpenPlayLog() {
  // Only the entries the last game wrote hold text: the blank ones are left as they are.
  static const BoxTextLine blank{};
  for (BoxTextLine& entry : Game.PlayLog)
    if (!(entry == blank)) entry = blank;
  Game.PlayLogFilmRecord.Fill(0);
  Game.PlayLogCount = 1;
  Game.PlayLog[1].OffenseCall = "1st Quarter";
}

void ClearTeamGameTotals() {
  for (int side = 1; side <= GameSideCount; ++side) {
    League.CurrentTeamSlot = side;
    ResetTeamGameTotals();
  }
  GameState& g = Game;
  g.TimeoutsLeft.Fill(LeagueRules.Timeouts);
  for (auto* table : {&League.PasserUsageLevel, &League.ReceiverUsageLevel, &League.RunnerUsageLevel})
    for (auto& slot : *table) slot.Fill(0);
}

}  // namespace

void ComputePointSpread() { ComputePointSpread(League.SlotTeam[1], League.SlotTeam[2]); }

void ComputePointSpread(const TeamRecord& visitor, const TeamRecord& home) {
  const PointSpreadLine line = PointSpreadBetween(visitor, home);
  Game.PointSpread = line.spread;
  Game.PointSpreadFavorite = line.favorite;
}

PointSpreadLine PointSpreadBetween(const TeamRecord& visitor, const TeamRecord& home) {
  PointSpreadLine line;
  double advantage = 0;
  if (LeagueRules.HomeFieldAdvantage != 0 && home.HomePark >= 1 && home.HomePark <= Stadiums.ParkCount &&
      home.HomePark <= MaxParks)
    advantage = Stadiums.Parks[home.HomePark].HomeAdvantage;
  const int g1 = DecidedGames(visitor), g2 = DecidedGames(home);
  if (g1 <= 0 || g2 <= 0) return line;
  const double p1 = static_cast<double>(visitor.PowerPoints) / g1;
  const double p2 = static_cast<double>(home.PowerPoints) / g2;
  double spread = 0;
  if (p1 > p2 + advantage) {
    line.favorite = 1;
    spread = p1 - (p2 + 3);
  } else if (p1 < p2 + advantage) {
    line.favorite = 2;
    spread = (p2 + 3) - p1;
  }
  line.spread = static_cast<int>(std::llabs(RoundEven(spread)));
  return line;
}

void PrepareGameTeams() {
  Game.DeleteLastPlayEnabled = false;
  // A new game shows nothing of the one before it: the game window blanks its play panels again
  // before this game's first snap, and the last play's recorded video is not this game's.
  GameWindow.GameScreenCleaned = 0;
  Display.RecordedFrameCount = 0;
  Game.SharedTeamCount = CountTeamsInUse();
  ClearGameFlags();
  ClearReplayCorrections();
  DrawTrackerFactor();
  CalibrateReplay();
  CorrectRunShare();
  SetBenchAndCounters();
  SetCollegeTempo();
  ClearSubstitutionState();
  ClearPlayerGameCounters();
  DeriveTeamTendencies();
  ClearGameRecords();
  // The play trackers and the team totals the play statistics keep.
  ClearGamePlayTallies();
  ResetGameTallies();
  ClearPrePlayMatchups();
  ComputePointSpread();
  ClearFilmAndWeather();
  StartTheGame();
  OpenPlayLog();
  ClearTeamGameTotals();
}

}  // namespace gv
