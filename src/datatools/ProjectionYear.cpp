// Projection year advancement: teams 1 to 48 become teams of the projected season, every
// player a year older with his real season scaled up or down by his age and jittered.
#include <algorithm>
#include <cstdint>

#include "datatools/DataTools.h"
#include "datatools/StatsCheck.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

inline constexpr int ProjectionLastTeam = 48;

// A field scaled by a factor: x * factor + 0.5, rounded half to even, kept within the field.
void ProjectionScale(uint8_t& x, double factor) { x = ToByte(x * factor + 0.5); }
void ProjectionScale(int16_t& x, double factor) { x = ToInt16(x * factor + 0.5); }
void ProjectionStore(uint8_t& x, double value) { x = ToByte(value); }
void ProjectionStore(int16_t& x, double value) { x = ToInt16(value); }

// One jitter step: x + RandomRoll(r) - RandomRoll(r).
long long ProjectionStep(long long x, int r) {
  const int up = RandomRoll(r);
  const int down = RandomRoll(r);
  return x + up - down;
}

// The touchdown jitter; `many` is the count from which the repeated steps apply (6; 5 for
// the interceptions).
template <class T>
void ProjectionTouchdownJitter(T& field, int many) {
  long long x = field;
  if (x == 0) return;
  if (x < many) {
    x = ProjectionStep(x, x <= 2 ? 2 : 3);
  } else {
    x = ProjectionStep(x, 3);
    if (RandomRoll(4) == 1) {
      x = ProjectionStep(x, 3);
      if (RandomRoll(4) == 1) x = ProjectionStep(x, 3);
    }
  }
  ProjectionStore(field, static_cast<double>(x));
}

// The longest-play jitter: 11 and more move by up to r - 1 either way.
void ProjectionLongJitter(int16_t& field) {
  const long long x = field;
  if (x < 11) return;
  const int r = x <= 20 ? 5 : x <= 40 ? 10 : x <= 60 ? 15 : 20;
  ProjectionStore(field, static_cast<double>(ProjectionStep(x, r)));
}

// Return touchdowns are rare: several become one or two (now and then up to three); a single
// one is taken away one time in three, its longest return then being a long one without a score.
void ProjectionReturnTouchdowns(uint8_t& touchdowns, int16_t& longest) {
  if (touchdowns > 1) {
    touchdowns = static_cast<uint8_t>(RandomRoll(2));
    if (RandomRoll(5) == 1) touchdowns = static_cast<uint8_t>(RandomRoll(3));
  } else if (touchdowns == 1) {
    if (RandomRoll(3) == 1) {
      touchdowns = 0;
      longest = static_cast<int16_t>(RandomRoll(30) + 30);
    }
  }
}

}  // namespace

void AdvanceProjectionPlayer(PlayerIdentity& id, PlayerSeasonStats& s) {
  if (id.Age < 255) id.Age = static_cast<uint8_t>(id.Age + 1);
  s.SeasonYearOffset = static_cast<uint8_t>(ProjectionSeasonYear - 1850);
  const int age = id.Age;
  // Volume change v by age: young players gain, veterans lose, players in their prime either.
  double v = 0;
  if (age > RandomRoll(4) + 23) {
    if (age < RandomRoll(6) + 30) {
      v = Rnd() * 0.1;
      v -= Rnd() * 0.1;
    } else {
      v = -Rnd() * 0.1;
      v -= Rnd() * 0.1;
    }
  } else {
    v = Rnd() * 0.1;
    v += Rnd() * 0.1;
  }
  v += Rnd() * 0.05;
  v -= Rnd() * 0.05;
  double e = v;
  if (v > 0) {
    e += Rnd() * 0.1;
    e -= Rnd() * 0.05;
  } else {
    e -= Rnd() * 0.1;
    e += Rnd() * 0.05;
  }
  const double volume = 1 + v, a = 1 + e;

  if (s.PassAttempts > 0) {
    ProjectionScale(s.PassAttempts, volume);
    ProjectionScale(s.TimesSacked, volume);
    ProjectionScale(s.PassCompletions, a);
    ProjectionScale(s.PassTouchdowns, a);
    ProjectionScale(s.PassInterceptions, a);
    ProjectionScale(s.PassYards, a);
  }
  if (s.RushAttempts > 0) {
    ProjectionScale(s.RushAttempts, volume);
    ProjectionScale(s.RushYards, a);
    ProjectionScale(s.RushTouchdowns, a);
    ProjectionScale(s.RushFirstDowns, a);
  }
  ProjectionTouchdownJitter(s.PassTouchdowns, 6);
  if (s.Receptions != 0) {
    ProjectionScale(s.Receptions, volume);
    ProjectionScale(s.Drops, volume);
    ProjectionScale(s.ReceivingYards, a);
    ProjectionScale(s.ReceivingTouchdowns, a);
    ProjectionScale(s.ReceivingFirstDowns, a);
  }
  ProjectionTouchdownJitter(s.ReceivingTouchdowns, 6);
  if (s.PuntReturns > 0) {
    ProjectionScale(s.PuntReturns, volume);
    ProjectionScale(s.FairCatches, volume);
    ProjectionScale(s.PuntReturnYards, a);
    ProjectionScale(s.PuntReturnTouchdowns, a);
  }
  if (s.KickReturns != 0) {
    ProjectionScale(s.KickReturns, volume);
    ProjectionScale(s.KickReturnYards, a);
    ProjectionScale(s.KickReturnTouchdowns, a);
  }
  if (s.Tackles != 0) ProjectionScale(s.Tackles, a);
  if (s.Hurries != 0) ProjectionScale(s.Hurries, a);
  if (s.PassesDeflected != 0) ProjectionScale(s.PassesDeflected, a);
  if (s.Sacks != 0) ProjectionScale(s.Sacks, a);
  if (s.SackYards > 0) ProjectionScale(s.SackYards, a);
  if (s.Interceptions != 0) {
    ProjectionScale(s.Interceptions, volume);
    ProjectionScale(s.InterceptionYards, a);
    ProjectionScale(s.InterceptionTouchdowns, a);
  }
  if (s.Stuffs != 0) ProjectionScale(s.Stuffs, a);
  if (s.StuffYards > 0) ProjectionScale(s.StuffYards, a);
  if (s.Punts != 0) {
    ProjectionScale(s.Punts, volume);
    ProjectionScale(s.PuntYards, a);
    ProjectionScale(s.PuntReturnsAllowed, a);
    ProjectionScale(s.PuntTouchbacks, a);
    ProjectionScale(s.PuntsInside20, a);
    ProjectionScale(s.PuntReturnYardsAllowed, a);
  }
  if (s.ExtraPointsAttempted != 0) {
    ProjectionScale(s.ExtraPointsAttempted, volume);
    ProjectionScale(s.ExtraPointsMade, a);
    s.ExtraPointsMade = std::min(s.ExtraPointsMade, s.ExtraPointsAttempted);
  }
  if (s.FieldGoalsAttempted != 0) {
    ProjectionScale(s.FieldGoalsAttempted, volume);
    ProjectionScale(s.FieldGoalsMade, a);
    s.FieldGoalsMade = std::min(s.FieldGoalsMade, s.FieldGoalsAttempted);
    if (s.FieldGoalLong > 20) {
      double longest = s.FieldGoalLong + Rnd() * 5;
      longest -= Rnd() * 5;
      ProjectionStore(s.FieldGoalLong, longest);
    }
  }
  if (s.Fumbles != 0) ProjectionStore(s.Fumbles, s.Fumbles / volume + 0.5);
  ProjectionLongJitter(s.PassLong);
  ProjectionLongJitter(s.RushLong);
  ProjectionLongJitter(s.ReceivingLong);
  ProjectionLongJitter(s.KickReturnLong);
  ProjectionLongJitter(s.PuntReturnLong);
  ProjectionLongJitter(s.PuntLong);
  ProjectionTouchdownJitter(s.Fumbles, 6);
  ProjectionReturnTouchdowns(s.KickReturnTouchdowns, s.KickReturnLong);
  ProjectionReturnTouchdowns(s.PuntReturnTouchdowns, s.PuntReturnLong);
  ProjectionReturnTouchdowns(s.InterceptionTouchdowns, s.InterceptionLong);
  const double interceptions = s.Interceptions, interceptionYards = s.InterceptionYards;
  ProjectionTouchdownJitter(s.Interceptions, 5);
  ProjectionStore(s.InterceptionYards, interceptionYards / (interceptions + 1) * s.Interceptions);
  // No more interception returns for touchdowns than interceptions.
  s.InterceptionTouchdowns = std::min(s.InterceptionTouchdowns, s.Interceptions);
}

bool AdvanceProjectionYear() {
  // The league is already a projection when its first team in use carries the projected year.
  for (int t = 1; t <= ProjectionLastTeam; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    if (League.SlotTeam[1].SeasonYear == ProjectionSeasonYear) {
      const char* text = "These teams are already listed as 2005!";
      ShowMessage(text, text, MsgButtons::Ok);
      return false;
    }
    break;
  }
  // Every team moves to the projected year in one save of the league, or none does (the user
  // is told; the button stays for another try).
  SaveLeagueAsOne("The projection year", [] {
    return ForEachDataTeam(ProjectionLastTeam, [](int) {
      League.SlotTeam[1].SeasonYear = static_cast<int16_t>(ProjectionSeasonYear);
      for (int p = 1; p <= RosterSize; ++p)
        AdvanceProjectionPlayer(League.SlotPlayerIds[1][p], League.SlotPlayerStats[1][1][p]);
    });
  });
  return true;
}

}  // namespace gv
