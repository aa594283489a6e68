#include "engine/specialteams/KickoffFormulas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/KickoffState.h"
#include "session/GameWindowState.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

KickoffState Kickoff;

namespace {

bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
int RealYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + 1850; }
const TeamRecord& SideTeam(int side) { return League.SlotTeam[side]; }
const TeamMisc& SideMisc(int side) {
  static const TeamMisc none{};
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team] : none;
}
// The per-play analysis tables hold plays 1 .. MaxPlaysPerGame + 1; a later play is not kept.
bool PlayIndexKept(int i) { return i >= 1 && i <= MaxPlaysPerGame + 1; }

}  // namespace

double ComputeKickoffDistance(double a) {
  GameState& G = Game;
  const int rec = OffSide(), kick = DefSide();
  const std::string& call = G.OffensePlayCall;
  const double line = G.KickoffYardLine;
  const int kicker = InRoster(League.KickoffKicker[kick]);
  const int y = RealYear(LineOf(RealStatSet, kick, kicker));
  const int receivingYear = SideTeam(rec).SeasonYear;
  const TeamRecord& kickingTeam = SideTeam(kick);

  // 1. Modern kickers kick further, the newest a little shorter to stay out of the end zone.
  if (y > 2007) a += static_cast<double>(Int(3 * Rnd())) + 1;
  if (y > 2012) a += RandomRoll(2);
  if (y > 2019) {
    a -= 1.2 * Rnd();
    a -= 2;
  }
  // 2. From the 40 the kicker holds back.
  if (line == 40) {
    a -= 4;
    if (y < 1966) a -= 3;
  }
  // 3. Wind.
  std::string wind = G.WindDirection;
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  if (G.CrossWind == 1 && SessionActive()) wind.assign(1, 'X');
  if (wind == "X") a += G.WindSpeed / 3.0;
  else if (wind == "-") a += G.WindSpeed / 1.5;
  else if (wind == "+") a -= G.WindSpeed / 1.5;
  // 4. Cold.
  if (G.GameTemperature < RandomRoll(20) + 10) a *= 0.9;
  if (G.GameTemperature < RandomRoll(20) && OneIn(3)) a *= 0.9;
  // 5 .. 7. Rules and team seasons.
  if (line < 35 && receivingYear < 2001) a += 2;
  if (call == "KICKDEEP" && a < 45) a = 45;
  if (kickingTeam.TeamType != "C" && kickingTeam.SeasonYear == 2007) a += 4;
  if (receivingYear > 2003) a -= 1;
  if (kickingTeam.TeamType == "C") a -= 6;
  // 8. The analysis values.
  const int play = G.PlayCount + 1;
  if (PlayIndexKept(play)) {
    G.PlayKindCode[play] = 5;
    Game.PlayAnalysisKickoffDistance[play] = a;
  }
  a += Rnd();
  // 10. A returner who fields more kicks per game than in his real season draws longer kicks.
  const int r1 = InRoster(League.KickReturners[rec][1]);
  League.CurrentPlayerIndex = r1;
  const PlayerSeasonStats& real1 = LineOf(RealStatSet, rec, r1);
  const PlayerSeasonStats& replay1 = LineOf(ReplayStatSet, rec, r1);
  if (real1.KickReturns > 9 && replay1.KickReturns > 4 && real1.Games > 2 && replay1.Games > 2) {
    const double q = (static_cast<double>(replay1.KickReturns) / replay1.Games) /
                     (static_cast<double>(real1.KickReturns) / real1.Games);
    if (q >= 1 + 0.03 * Rnd()) a += 1 + 3 * Rnd();
    else if (q <= 1 - 0.03 * Rnd()) a -= 1 + 3 * Rnd();
  }
  // 11. Deep kicks of the earliest seasons, and to the returners of the latest.
  if (call == "KICKDEEP") {
    if (receivingYear < 1928 + RandomRoll(7) && OneIn(3)) a += 10;
    const int r1Year = RealYear(real1);
    if (r1Year > 2014) a += 3 * Rnd();
    if (r1Year > 2016) a += 3 * Rnd();
  }
  // 12. Spread.
  double d;
  const int32_t spread = RandomRoll(100);
  if (spread == 1) d = a + RandomRoll(15) - RandomRoll(15);
  else if (spread <= 6) d = a + RandomRoll(8);
  else if (spread <= 11) d = a - RandomRoll(8);
  else d = a + RandomRoll(6) - RandomRoll(6);
  // 13. Aimed, through the end zone, or placed.
  if (call != "KICKSQUIB") {
    if (RandomRoll(10) < 8 && G.KickoffToGoalLine == 1 && line + a > 94 + 7 * Rnd()) {
      d = 100 - line - 3 * Rnd();
      d += 3 * Rnd();
    }
    const double carry = line + a;
    if ((carry >= 101 + RandomRoll(7) && RandomRoll(10) < 7) ||
        (carry >= 102 + RandomRoll(5) && RandomRoll(10) < 5) ||
        (carry >= 103 + RandomRoll(3) && RandomRoll(10) < 3))
      d = 111 - line;
    const double target = call == "KICK-5" ? 95 : call == "KICK-10" ? 90 : 0;
    if (target > 0 && d >= target + RandomRoll(5) - line) {
      d = target - line + RandomRoll(10) - RandomRoll(15);
      if (OneIn(5)) d += RandomRoll(7) - RandomRoll(7);
    }
  }
  if (ManualEntryOn()) d = Val(ManualEntry.METext[8]);
  return d;
}

int ComputeKickoffReturnYards(double a, int n, int realTouchdowns, int realLong) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int rec = OffSide(), kick = DefSide();
  const std::string& call = G.OffensePlayCall;
  const int p = InRoster(G.BallCarrier);
  const PlayerSeasonStats& s1 = LineOf(RealStatSet, rec, p);
  const PlayerSeasonStats& s2 = LineOf(ReplayStatSet, rec, p);
  const PlayerSeasonStats& s3 = LineOf(GameStatSet, rec, p);
  const int realCount = s1.KickReturns;
  const int replayCount = s2.KickReturns;
  const int used = s2.KickReturns + s3.KickReturns;
  const int usedTouchdowns = s2.KickReturnTouchdowns + s3.KickReturnTouchdowns;
  const int year = RealYear(s1);
  const TeamRecord& recTeam = SideTeam(rec);
  const TeamRecord& kickTeam = SideTeam(kick);
  double t = realTouchdowns;
  double L = realLong;

  // 1. Kickoffs with set-up zones give the older returners less room.
  if (LeagueRules.UseKickoffSetupZones != 0 && year < 2014) {
    a *= 0.7;
    if (a > 5) a -= 2;
  }
  G.TouchdownScored = "N";
  // 2. A returner who has used up his real returns loses average and long.
  auto cutLong = [&] { L *= Rnd(); };
  if (n <= 1) {
    a = std::min(a, 40.0);
    if ((OneIn(2) && L > 50) || used >= n) cutLong();
    if (used >= n) a *= 0.7;
    if (used >= n + 1) a *= 0.5;
  } else if (n <= 5) {
    a = std::min(a, 45.0);
    if ((OneIn(2) && L > 75) || used >= n) cutLong();
    if (used >= n) a *= 0.7;
    if (used >= n + 1) a *= 0.5;
  } else if (n <= 10) {
    a = std::min(a, 50.0);
    if (used >= n) a *= 0.7;
    if (used >= 1.2 * n) a *= 0.5;
  }
  // 3 .. 5. Scale, alternate reality, team caliber, college schedule strength.
  a *= 1.14;
  if (LeagueRules.AlternateReality == 1 && p != 0)
    a = a * League.AlternateRealityRatings[rec][p].KickReturnPercent / 100;
  const int recCaliber = SideMisc(rec).TeamCaliber, kickCaliber = SideMisc(kick).TeamCaliber;
  if (recTeam.TeamType == "P" && kickTeam.TeamType == "P" && recCaliber != kickCaliber) {
    if (recCaliber == 1) a /= 1.2;
    if (kickCaliber == 1) a *= 1.2;
  }
  if (LeagueRules.LeagueType == "C") {
    a += static_cast<double>(recTeam.ScheduleStrength) - kickTeam.ScheduleStrength;
    if (recTeam.ScheduleStrength < 4) a -= 4 - recTeam.ScheduleStrength;
    if (kickTeam.ScheduleStrength < 4) a += 4 - kickTeam.ScheduleStrength;
  }
  // 6. Measured against the era the game is played in.
  F.EraYear = year < 1900 ? EditionYear - 1 : year;
  F.EraLeague = p != 0 && League.SlotPlayerIds[rec][p].EraLeague != 0 ? League.SlotPlayerIds[rec][p].EraLeague : 1;
  const double I = EraValue(Era.EraKickoffReturnAverage, F.EraLeague, F.EraYear);
  const double J = G.DefenseEraKickoffReturnAverage;
  double B;
  const int era = LeagueRules.GameEra;
  if (era == 1) B = 22;
  else if (era >= 2 && era <= 11) B = EraValue(Era.EraKickoffReturnAverage, 1, 1915 + 10 * era);
  else B = (I + J) / 2;
  double f = B + (a - I) + (J - I);
  // 7. A replay count that has reached the real one caps the average.
  if (replayCount >= n && n > 0 && n < 20) {
    const double W = n == 1 ? 0.6 : n <= 4 ? 0.7 : n <= 9 ? 0.8 : 0.9;
    f = std::min(f, W * I);
  }
  // 8. A returner who scores often returns longer.
  if (t > 0 && n > 9) {
    const double rate = t / n;
    f += rate >= 0.06 ? 3 : rate >= 0.03 ? 2 : 1;
  }
  // 9. No real long: one from the average.
  if (L <= 0) {
    L = f;
    if (L > 30) L = 3 * f;
    else if (L > 20) L = 2.5 * f;
    else if (L > 10) L = 1.5 * f;
    L = std::min(L, 105.0);
    if (t < 1 && L > 90) t = 1;
    if (recTeam.SeasonYear <= 1928) f += 5;
  }
  // 10. Few returns and a low average: the kind's own.
  if (n <= 10 && f < 10) {
    if (call == "KICKSQUIB") f = 5;
    else if (call == "KICKANGLE") f = 11;
    else if (call == "KICK-10") f = 12;
    else if (call == "KICK-5") f = 13.5;
    else if (call == "KICKDEEP") f = 15;
    if (call == "KICKANGLE" || call == "KICKDEEP" || call == "KICK-5" || call == "KICK-10") f = std::max(f, 10.0);
  }
  // 11. The hands team, and one season's rule.
  if (G.WatchOnsideKick == "Y") f = std::min(f - 7, 20.0);
  if (recTeam.SeasonYear == 1965) f += 1;
  // 12, 13. The draw's count and the touchdown weight.
  n = std::max(n, 5);
  if (n < 12 && s1.KickReturnLong < s2.KickReturnLong) n = 15;
  if (realCount >= 10 + RandomRoll(10)) {
    const double r = t / (realCount + 1.0);
    if (r > 0.15) t *= 1.35;
    else if (r > 0.10) t *= 1.25;
    else if (r > 0.05) t *= 1.15;
    else if (r > 0) t *= 1.05;
  }
  // 14. The coverage unit.
  if (LeagueRules.SpecialTeamsCoverage != 0) {
    const int coverage = League.SpecialTeamsCoverage[kick];
    if (coverage <= 1 + RandomRoll(3)) t *= 1.3;
    else if (coverage >= 4 + RandomRoll(3)) t *= 0.7;
  }
  // 15. By kind.
  f = std::max(f, 10.0);
  if (call == "KICKSQUIB") {
    f *= 0.5;
    if (RandomRoll(10) <= 3) L = f;
    if (RandomRoll(10) <= 7) t = 0;
    f = std::clamp(f, 5.0, 25.0);
  } else if (call == "KICKANGLE") {
    if (RandomRoll(100) <= 90) t = 0;
    f = std::max(0.8 * f - 3, 11.0);
  } else {
    f = 1.03 * f + 1;
  }
  // 16. Season usage of the kick returners.
  const int seasonUsage = LeagueRules.KickReturnSeasonUsage;
  if ((seasonUsage == 0 || realCount < 5 * seasonUsage) && LeagueRules.KickPuntReturners != 0) {
    double carried = 0;
    const int team = League.SlotTeamNumber[rec];
    if (LeagueRules.PlayoffModule == 1 && LeagueRules.CarryOverUsageToPlayoffs != 0 && team >= 1 &&
        team <= MaxTeamNumber && p != 0)
      carried = League.GamePlans[team].RegularSeasonKickReturns[p];
    double pace = League.UsagePaceFactor[rec];
    if (pace < 1) pace = 1;  // a pace below 1 is not set for the game yet
    const double ratio = (carried + s3.KickReturns + s2.KickReturns) / ((realCount + 1) * pace);
    auto level = [](int k) { return (LeagueRules.SeasonUsageLevels[k] * 3 + 100) / 100.0; };
    double factor = 0, capBig = 0;
    if (ratio > level(3)) factor = 0.4, capBig = 12;
    else if (ratio > level(2)) factor = 0.6, capBig = 15;
    else if (ratio > level(1)) factor = 0.8, capBig = 18;
    if (factor > 0) {
      f *= factor;
      if (realCount < RandomRoll(50)) f = std::min(f, capBig);
      if (realCount < RandomRoll(5)) f = std::min(f, 10.0);
    }
    if (realCount < used) {
      t *= 0.5;
      L *= Rnd();
    }
    if (replayCount < RandomRoll(10) && used >= realCount) {
      t = 0;
      f = std::min(0.5 * f, 10.0);
      L = L * Rnd() * Rnd();
    }
  }
  // 17. The safe return.
  if (G.SafeReturnCall == 1) {
    t *= 0.2;
    f = std::min(f * 0.75, 25.0);
  }
  // 18. The analysis value and the replay's calibration.
  const int play = G.PlayCount + 1;
  if (PlayIndexKept(play)) Game.PlayAnalysisKickoffReturn[play] = f;
  if (LeagueRules.UseKickoffSetupZones != 0) G.ReplayKickoffReturnAdjust = 0;
  if (f > 10) f += G.ReplayKickoffReturnAdjust;
  // 19. The average of the returns that are not touchdowns.
  t = std::min(t, 0.1 * n);
  double g = n == t ? 0 : (n * f - 100 * t) / (n - t);
  // 20. Replay calibration.
  if (era == 0 && replayCount > 0.3 * realCount && realCount > 4 && s1.KickReturnYards > 24 && replayCount > 0) {
    const double q = (static_cast<double>(s2.KickReturnYards) / replayCount) /
                     (static_cast<double>(s1.KickReturnYards) / realCount);
    if (q > 1 + 0.1 * Rnd()) g -= 1;
    else if (q < 1 - 0.1 * Rnd()) g += 1;
  }
  // 21. Early football's returner without a real line.
  if (year <= 1943 && realCount == 0) {
    t = RandomRoll(2) - 1;
    n = 30;
    L = t >= 1 ? 109 : 30;
    g = (30 * 20 - 100 * t) / (30 - t);
    f = 20;
  }
  n = std::max(n, 5);
  if (n <= 15) t = std::min(t, 0.2 * n);
  // 23. The draw.
  double h;
  if (static_cast<double>(RoundEven(t)) < RandomRoll(n)) {
    const int32_t roll = RandomRoll(100);
    if (roll <= 3) {
      h = g + 80 * Rnd();
      if (!(L > 70 + RandomRoll(10)) && h > L) h = L + RandomRoll(7) - RandomRoll(7);
    } else if (roll <= 27) {
      h = g - 10 * Rnd();
    } else if (roll >= 33 && roll <= 40) {
      h = g + 15 * Rnd();
      h -= 15 * Rnd();
    } else if (roll >= 71 && roll <= 80) {
      h = g + 15 * Rnd();
    } else if (roll >= 81 && roll <= 90) {
      h = g - 15 * Rnd();
    } else {
      h = g + 10 * Rnd();
      h -= 10 * Rnd();
    }
    if (OneIn(50) && g > 10) {
      if (OneIn(6)) h += 30 * Rnd();
      else h -= 5 * Rnd();
    }
  } else {
    h = 110;
    if (realTouchdowns > 0) {
      if (OneIn(2) && usedTouchdowns >= realTouchdowns) h = 20 + RandomRoll(40);
      if (OneIn(2) && realTouchdowns < usedTouchdowns) h = 20 + RandomRoll(40);
    }
  }
  // 24, 25. The safe return goes down; a late blowout ends the long ones.
  if (G.SafeReturnCall == 1 && RandomRoll(10) < 10 && h > 15) h = 10 + RandomRoll(8);
  const int margin = std::abs(G.TeamScore[1] - G.TeamScore[2]);
  if (h > 70 && G.GameQuarter > 3 && margin > 19 && OneIn(2)) h = 30 + RandomRoll(30);
  // 26. A returner with no real touchdowns may still break one.
  if (realTouchdowns == 0) {
    double k = 0;
    if (f > 10 + 30 * Rnd()) k += 1;
    if (s1.KickReturnLong > 20 + RandomRoll(30)) k += 1;
    if (s1.KickReturnLong > 20 + RandomRoll(30)) k += 1;
    if (s1.KickReturns >= 10 + RandomRoll(20) || (s1.PuntReturns >= 10 + RandomRoll(20) && f > 20)) k += 1;
    if (s1.RushLong > 40 + RandomRoll(40) || s1.ReceivingLong > 40 + RandomRoll(40) ||
        s1.InterceptionLong > 40 + RandomRoll(40))
      k += 1;
    if (call == "KICKDEEP" || call == "KICK-5" || call == "KICK-10") k = static_cast<double>(RoundEven(k * 1.5));
    else if (call == "KICKANGLE") k = static_cast<double>(RoundEven(k * 1.1));
    if (G.FootingModifier < -0.2 * Rnd()) k = static_cast<double>(RoundEven(k * 1.5));
    if (s1.KickReturns + s1.PuntReturns + s1.Receptions + s1.RushAttempts <= 1 || G.SafeReturnCall == 1) k = 0;
    if (k >= RandomRoll(750)) h = OneIn(3) ? 110 : 30 + RandomRoll(70);
  }
  // 27. By kind.
  if (call == "KICKSQUIB") {
    if (RandomRoll(10) < 6 && h > 10 + 10 * Rnd()) h *= 0.5 + 0.5 * Rnd();
  } else if (call == "KICKDEEP") {
    if (h < 12 && RandomRoll(10) < 10) h = 8 + RandomRoll(5);
  } else if (call == "KICKANGLE") {
    if (h < 10 && RandomRoll(10) < 10) h = 5 + RandomRoll(5);
  }
  if (ManualEntryOn()) h = Val(ManualEntry.METext[9]);
  // 29. Inside the field: out to the 1 at least, never past the catch spot.
  const double S = G.KickoffYardLine + Kickoff.KickoffLength;
  h = std::max(h, 0.0);
  if (S - h >= 100) h = S - 99;
  if (S > 99 && h < 10) h = 9 + RandomRoll(5);
  if (h > S) h = S;
  G.KickoffReturnYards = h;
  return static_cast<int>(Fix(h + 0.5));
}

}  // namespace gv
