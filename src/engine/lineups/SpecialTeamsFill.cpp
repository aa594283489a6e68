// The automatic fill of the special-team roles, the extra-point kicker and the coverage
// gunners.

#include "platform/Dice.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

constexpr auto P = PackedPositionCode;

// The best available player by `score`, in roster order: a strictly higher score wins, or
// an equal one too when `laterWinsTie`. `excluded` players are passed over. The roles of one
// fill share `roster`, so each player's availability and codes are read once a fill.
template <class Score, class Excluded>
int BestFor(FillRoster& roster, const Score& score, const Excluded& excluded, bool laterWinsTie = false) {
  Lineup.AutofillBestPlayer = 0;
  Lineup.AutofillBestScore = 0;
  int lastScored = 0;
  for (const int p : roster) {
    if (excluded(p)) continue;
    lastScored = p;
    const long long v = score(p);
    if (v > Lineup.AutofillBestScore || (laterWinsTie && v == Lineup.AutofillBestScore)) {
      Lineup.AutofillBestScore = v;
      Lineup.AutofillBestPlayer = p;
    }
  }
  // The roster loop leaves the last roster slot as the current player.
  League.CurrentPlayerIndex = RosterSize;
  // The working code is the last player's scored, as when each score set it.
  if (lastScored != 0) Lineup.PlayerSpecialPosition = roster.SpecialText(lastScored);
  return Lineup.AutofillBestPlayer;
}

bool Nobody(int) { return false; }

void FillExtraPointKicker(FillRoster& roster);
void FillCoverageUnit(FillRoster& roster);

// Marks the chosen player's role outside a game; in a game no mark changes.
template <class Set>
void Mark(int p, const Set& set) {
  if (p != 0 && !InGame()) set(p);
}

long long LongSnapperScore(FillRoster& r, int s, int p) {
  long long score = PackedCodeIsOneOf(r.Offense(p), {P("C"), P("C-G"), P("C-T"), P("OL")}) ? Ratings(s, p).RunBlocking + 10 : RandomRoll(5);
  if (Id(s, p).LongSnapper == 1) score += 100;
  return r.EmergencyCut(s, p, score);
}

long long HolderScore(FillRoster& r, int s, int p) {
  long long score = RandomRoll(5);
  if (PackedCodeIsOneOf(r.Offense(p), {P("QB"), P("QB-RB")})) {
    const int passes = Real(s, p).PassAttempts;
    if (passes <= 100) score += RandomRoll(5) + 10;
    else if (passes <= 200) score += 3;
    else score += 5;
  }
  if (PackedCodeIsOneOf(r.Special(p), {P("P"), P("K-P")})) score += RandomRoll(10) + 10;
  if (Id(s, p).Holder == 1) score += 100;
  return r.EmergencyCut(s, p, score);
}

long long FieldGoalKickerScore(FillRoster& r, int s, int p) {
  const uint64_t code = r.Special(p);
  const int attempts = Real(s, p).FieldGoalsAttempted;
  long long score;
  if (PackedCodeIsOneOf(code, {P("K"), P("K-P")})) score = attempts + 100;
  else if (code == P("ALL")) score = attempts + 30;
  else if (code == P("P")) score = RandomRoll(5) + 50;
  else {
    const uint64_t offense = r.Offense(p);
    if (offense == P("QB")) score = RandomRoll(3) + 10;
    else if (offense == NoPositionCode || offense == P("RB")) score = RandomRoll(3) + 5;
    else score = RandomRoll(3);
  }
  return r.EmergencyCut(s, p, score);
}

long long KickoffKickerScore(FillRoster& r, int s, int p) {
  const uint64_t code = r.Special(p);
  long long score;
  if (PackedCodeIsOneOf(code, {P("K"), P("K-P")})) score = Id(s, p).KickoffAverage + 200;
  else if (code == P("ALL")) score = 30;
  else if (code == P("P")) score = 100;
  else score = RandomRoll(5);
  return r.EmergencyCut(s, p, score);
}

long long PunterScore(FillRoster& r, int s, int p) {
  const uint64_t code = r.Special(p);
  const int punts = Real(s, p).Punts;
  long long score;
  if (PackedCodeIsOneOf(code, {P("P"), P("K-P")})) score = static_cast<long long>(punts) * 10 + 1000;
  else if (code == P("K")) score = static_cast<long long>(punts) * 5 + RandomRoll(10) + 20;
  else if (code == P("ALL")) score = punts + RandomRoll(10) + 10;
  else score = r.Offense(p) == P("QB") ? RandomRoll(3) + 10 : RandomRoll(5);
  if (r.InGameFill() && Usage(s, p).OnlyPlayInEmergencies == 1) return Scale(score, 0.01);
  return score + 10000;
}

// The pace of a returner this season against his real one: below 1 when the replay season
// already gives him more returns a game than the real one did.
double FirstReturnerPace(double realRate, double replayRate, int replayGames) {
  if (replayGames < 2) return 1;
  const double u = Rnd();
  if (replayRate >= realRate * (1 + 0.15 * u)) return Rnd() * 0.5;
  return 1 + Rnd();
}

double LaterReturnerPace(double realRate, double replayRate, int realGames, int replayGames) {
  const double u = Rnd();
  if (replayGames > u * realGames && replayGames >= RandomRoll(3) + 2)
    return replayRate > realRate * (1 + 0.3 * Rnd()) ? 0.5 : 1;
  return 1;
}

long long PacedScore(double returns, double factor) {
  long long score = Round(returns * factor + 100);
  if (score < 1 && returns > 0) score = 1;
  return score;
}

// What the returner scores ask of the game and the team rather than of the player, read once a
// fill: a fill changes neither.
struct ReturnerTerms {
  ReturnerTerms(const FillRoster& r, int s)
      : paced(r.InGameFill() && Session.GameType != "E"), computerCoach(paced && CoachOf(s) == "C") {}
  bool paced;          // in a game that is not an exhibition, a returner's pace this season counts
  bool computerCoach;  // and a computer coach weighs it for the kickoff returners
};

// The scores of one kind of returner that draw no dice: a player's such score is the same at
// every empty place of one fill, so it is worked out at his first and taken at the rest.
class SteadyScores {
 public:
  template <class Score>
  long long Of(int p, const Score& score) {
    if (known_[p]) return scores_[p];
    bool steady = true;
    const long long v = score(steady);
    if (steady) {
      known_[p] = true;
      scores_[p] = v;
    }
    return v;
  }

 private:
  bool known_[RosterSize + 2] = {};
  long long scores_[RosterSize + 2];
};

// `steady` is cleared when the score drew dice or depends on `first`.
long long PuntReturnerScore(FillRoster& r, const ReturnerTerms& t, int s, int p, bool first, bool& steady) {
  const uint64_t code = r.Special(p);
  const PlayerSeasonStats& real = Real(s, p);
  long long score = 1;
  if (code == P("KR")) {
    steady = false;
    score = RandomRoll(3) + 5;
  } else if (PackedCodeIsOneOf(code, {P("ALL"), P("PR"), P("KR-PR"), P("RET")})) {
    const double n = real.PuntReturns;
    if (t.paced) {
      steady = false;
      const PlayerSeasonStats& replay = Replay(s, p);
      const double realRate = n / (real.Games + 0.1);
      const double replayRate = replay.PuntReturns / (replay.Games + 0.1);
      const double factor = first ? FirstReturnerPace(realRate, replayRate, replay.Games)
                                  : LaterReturnerPace(realRate, replayRate, real.Games, replay.Games);
      score = PacedScore(n, factor);
    } else {
      score = real.PuntReturns + 5;
    }
  } else if (PackedCodeIsOneOf(r.Offense(p), {P("RB"), P("WR"), P("RB-WR")})) {
    steady = false;
    score = RandomRoll(3) + 1;
  }
  score = r.EmergencyCut(s, p, score);
  if (real.PuntReturns > 0) score += real.PuntReturnYards + 1000;
  return score;
}

// `steady` is cleared when the score drew dice.
long long KickReturnerScore(FillRoster& r, const ReturnerTerms& t, int s, int p, bool& steady) {
  const uint64_t code = r.Special(p);
  const PlayerSeasonStats& real = Real(s, p);
  long long score = 0;
  if (PackedCodeIsOneOf(code, {P("ALL"), P("KR"), P("KR-PR"), P("RET")})) {
    score = real.KickReturns;
    if (!t.paced) {
      score = real.KickReturns + 5;
    } else if (t.computerCoach) {
      steady = false;
      const PlayerSeasonStats& replay = Replay(s, p);
      const double realRate = real.KickReturns / (real.Games + 0.1);
      const double replayRate = replay.KickReturns / (replay.Games + 0.1);
      score = PacedScore(real.KickReturns, LaterReturnerPace(realRate, replayRate, real.Games, replay.Games));
    }
  } else if (code == P("PR")) {
    steady = false;
    score = RandomRoll(5) + 2;
  } else if (PackedCodeIsOneOf(r.Offense(p), {P("RB"), P("WR"), P("RB-WR")})) {
    steady = false;
    score = RandomRoll(3) + 1;
  } else {
    score = 1;
  }
  score = r.EmergencyCut(s, p, score);
  if (real.KickReturns != 0) score = Round(score + 1000 + real.KickReturnYards / (real.KickReturns + 0.1));
  return score;
}

long long ExtraPointKickerScore(FillRoster& r, int s, int p) {
  const PlayerSeasonStats& real = Real(s, p);
  long long score = Round(static_cast<double>(real.ExtraPointsMade) / (real.ExtraPointsAttempted + 1) * 100);
  if (real.ExtraPointsMade > 4) score += 1001;
  if (real.ExtraPointsMade > 14) score += 1001;
  if (real.FieldGoalsAttempted != 0) score += real.FieldGoalsAttempted;
  if (r.SpecialText(p).substr(0, 1) == "K") score += 10;
  return r.EmergencyCut(s, p, score);
}

long long GunnerScore(FillRoster& r, int s, int p) {
  const PlayerSeasonStats& real = Real(s, p);
  const uint64_t offense = r.Offense(p), defense = r.Defense(p);
  long long score = 0;
  if (PackedCodeIsOneOf(offense, {P("RB"), P("RB-WR"), P("WR"), P("TE"), P("TE-WR")})) {
    score = 10 + Round(real.Tackles / 2.0);
    const int touches = real.RushAttempts + real.Receptions;
    if (touches > 19) score = Scale(score, 0.1);
    if (touches > 49) score = Scale(score, 0.1);
    if (touches > 99) score = Scale(score, 0.1);
  }
  if (defense != NoPositionCode) {
    score = score + real.Games + 100 + Round(real.Tackles / 2.0);
    if (!PackedCodeIsOneOf(defense, {P("DE"), P("DL"), P("DT")})) score += 50;
  }
  // Starters of the base formations are spared the coverage unit.
  const PlayerRatings& ratings = Ratings(s, p);
  if (ratings.OffenseFormationPositions[1] != 0 || ratings.DefenseFormationPositions[1] != 0) score = Scale(score, 0.1);
  if (ratings.OffenseFormationPositions[2] != 0 || ratings.DefenseFormationPositions[2] != 0) score = Scale(score, 0.1);
  if (r.OffenseText(p).substr(0, 2) == "QB") score = Scale(score, 0.1);
  if (Usage(s, p).DefensePreferredSide != 0) score = Scale(score, 0.1);
  score += static_cast<long long>(Usage(s, p).CoverageRating) * 1000;
  return r.EmergencyCut(s, p, score);
}

}  // namespace

void AutofillSpecialTeams() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  FillRoster roster(s);
  FillSpecialTeams(roster);
}

void lineup::FillSpecialTeams(FillRoster& roster) {
  if (Session.BulkTeamEditRunning == 1) return;
  const int s = League.CurrentTeamSlot;
  auto& ids = League.SlotPlayerIds[s];

  if (League.LongSnapperPlayer[s] == 0) {
    League.LongSnapperPlayer[s] = BestFor(roster, [&](int p) { return LongSnapperScore(roster, s, p); }, Nobody);
    Mark(League.LongSnapperPlayer[s], [&](int p) { ids[p].LongSnapperRole = 1; });
  }
  if (League.HolderPlayer[s] == 0) {
    League.HolderPlayer[s] = BestFor(roster, [&](int p) { return HolderScore(roster, s, p); }, Nobody);
    Mark(League.HolderPlayer[s], [&](int p) { ids[p].HolderRole = 1; });
  }
  if (League.FieldGoalKicker[s] == 0) {
    League.FieldGoalKicker[s] = BestFor(roster, [&](int p) { return FieldGoalKickerScore(roster, s, p); }, Nobody);
    Mark(League.FieldGoalKicker[s], [&](int p) { ids[p].PlaceKickerRole = 1; });
  }
  if (League.KickoffKicker[s] == 0) {
    League.KickoffKicker[s] = static_cast<uint8_t>(BestFor(roster, [&](int p) { return KickoffKickerScore(roster, s, p); }, Nobody));
    Mark(League.KickoffKicker[s], [&](int p) { ids[p].KickoffRole = 1; });
  }
  if (League.Punter[s] == 0) {
    League.Punter[s] = BestFor(roster, [&](int p) { return PunterScore(roster, s, p); }, Nobody);
    Mark(League.Punter[s], [&](int p) { ids[p].PunterRole = 1; });
  }

  // Punt returners: in a game the second moves up to an empty first place.
  if (InGame() && League.PuntReturner1[s] == 0) {
    League.PuntReturner1[s] = League.PuntReturner2[s];
    League.PuntReturner2[s] = 0;
  }
  auto isPuntReturner = [&](int p) { return p == League.PuntReturner1[s] || p == League.PuntReturner2[s]; };
  if (League.PuntReturner1[s] == 0 || League.PuntReturner2[s] == 0) {
    const ReturnerTerms terms(roster, s);
    SteadyScores steady;
    auto score = [&](bool first) {
      return [&, first](int p) {
        return steady.Of(p, [&](bool& drawless) { return PuntReturnerScore(roster, terms, s, p, first, drawless); });
      };
    };
    if (League.PuntReturner1[s] == 0) {
      League.PuntReturner1[s] = BestFor(roster, score(true), isPuntReturner, true);
      Mark(League.PuntReturner1[s], [&](int p) { ids[p].PuntReturnerRole = 1; });
    }
    if (League.PuntReturner2[s] == 0) {
      League.PuntReturner2[s] = BestFor(roster, score(false), isPuntReturner, true);
      Mark(League.PuntReturner2[s], [&](int p) { League.SlotPlayerTraits[s][p].SecondPuntReturnerRole = 1; });
    }
  }

  // Kickoff returners: in a game the list is closed up first.
  auto& returners = League.KickReturners[s];
  if (InGame()) {
    for (int pass = 1; pass <= 3; ++pass)
      for (int k = 1; k <= 2; ++k)
        if (returners[k] == 0) {
          returners[k] = returners[k + 1];
          returners[k + 1] = 0;
        }
  }
  auto isKickReturner = [&](int p) { return p == returners[1] || p == returners[2] || p == returners[3]; };
  if (returners[1] == 0 || returners[2] == 0 || returners[3] == 0) {
    const ReturnerTerms terms(roster, s);
    SteadyScores steady;
    auto score = [&](int p) {
      return steady.Of(p, [&](bool& drawless) { return KickReturnerScore(roster, terms, s, p, drawless); });
    };
    for (int k = 1; k <= 3; ++k) {
      if (returners[k] != 0) continue;
      returners[k] = static_cast<uint8_t>(BestFor(roster, score, isKickReturner));
      Mark(returners[k], [&](int p) { ids[p].KickReturnerRole = static_cast<uint8_t>(k); });
    }
  }

  FillExtraPointKicker(roster);
  FillCoverageUnit(roster);
}

void AutofillExtraPointKicker() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  FillRoster roster(s);
  FillExtraPointKicker(roster);
}

void AutofillCoverageUnit() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  FillRoster roster(s);
  FillCoverageUnit(roster);
}

namespace {

void FillExtraPointKicker(FillRoster& roster) {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount || League.ExtraPointKicker[s] != 0) return;
  League.ExtraPointKicker[s] = static_cast<uint8_t>(BestFor(roster, [&](int p) { return ExtraPointKickerScore(roster, s, p); }, Nobody));
  // Without a player who has kicked tries (the team's kicker out for the game), the try is
  // kicked by the team's other kickers rather than by nobody, so every try is some player's.
  for (const int other : {League.FieldGoalKicker[s], static_cast<int>(League.KickoffKicker[s]), League.Punter[s]})
    if (League.ExtraPointKicker[s] == 0 && other != 0) League.ExtraPointKicker[s] = static_cast<uint8_t>(other);
  Mark(League.ExtraPointKicker[s], [&](int p) { League.SlotPlayerUsage[s][p].ExtraPointKickerRole = 1; });
}

void FillCoverageUnit(FillRoster& roster) {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  auto& gunners = League.SpecialTeamsGunners[s];
  auto isGunner = [&](int p) { return p == gunners[1] || p == gunners[2] || p == gunners[3]; };
  for (int k = 1; k <= 3; ++k) {
    if (gunners[k] != 0) continue;
    gunners[k] = BestFor(roster, [&](int p) { return GunnerScore(roster, s, p); }, isGunner);
    Mark(gunners[k], [&](int p) { League.SlotPlayerUsage[s][p].GunnerNumber = static_cast<uint8_t>(k); });
  }
}

}  // namespace

}  // namespace gv
