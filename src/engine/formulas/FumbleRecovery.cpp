#include "engine/formulas/FumbleRecovery.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

int SideOr(int side, int fallback) { return side == 1 || side == 2 ? side : fallback; }
int OffSide() { return SideOr(Game.OffenseSide, 1); }
bool ManualEntryOn() { return ManualEntry.ManualEntryOn == 1; }
bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
bool RunOrPass() { return Game.PlayCategory == 1 || Game.PlayCategory == 2; }

const PlayerSeasonStats& Line(int set, int side, int player) {
  static const PlayerSeasonStats none{};
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return none;
  return League.SlotPlayerStats[set][side][player];
}

const PlayerIdentity& Identity(int side, int player) {
  static const PlayerIdentity none{};
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return none;
  return League.SlotPlayerIds[side][player];
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> items) {
  for (const char* item : items) {
    if (text == item) return true;
  }
  return false;
}

// Linemen and quarterbacks: slow men with the ball in open field.
bool BigMan(const PlayerIdentity& id) {
  return IsOneOf(Trim(id.DefensePosition), {"DE", "DT", "DL"}) ||
         IsOneOf(Trim(id.OffensePosition), {"C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T", "QB"});
}

// The return of a man who picks the ball up in open field.
double OpenFieldReturn(double b, bool scoredBefore, bool bigMan) {
  const GameState& G = Game;
  double R = 50 * Rnd();
  if (OneIn(20)) R = 100 * Rnd();
  if (OneIn(20) && scoredBefore) R = 100 * Rnd();
  if (OneIn(20)) R = 30 + 70 * Rnd();
  if (bigMan) {
    R = Rnd() * b;
    if (OneIn(5)) R = 100 * Rnd() * Rnd();
    if (OneIn(2) && scoredBefore) R = 100;
    if (OneIn(100)) R = 100;
  } else {
    R = 100 * Rnd();
    if (OneIn(2) && 30 * Rnd() > R) R = 100 * Rnd();
    if (OneIn(2) && 40 * Rnd() > R) R = Rnd() * b;
    if (OneIn(4) && R < 30) R = 100 * Rnd();
    if (OneIn(3)) R = 100;
    if (OneIn(2)) {
      const int32_t first = RandomRoll(3);
      if (RandomRoll(3) == 1 && G.YardsGained >= first) R = 100;
    }
    if (OneIn(2) && scoredBefore) R = 100;
    if (G.YardsToGoal > 70 + 15 * Rnd() && OneIn(3)) R = 100;
  }
  if (R > 10 && std::abs(G.TeamScore[1] - G.TeamScore[2]) > 29 && RandomRoll(10) < 6) R = RandomRoll(10);
  return R;
}

// The cases in which a loose ball is never advanced.
bool ReturnNotAllowed() {
  const GameState& G = Game;
  return G.PlayCategory > 2 || G.PassResult == "I" ||
         (LeagueRules.LeagueType == "C" && RulesDerived.DefaultSeasonYear < 1970) || G.QuarterSecondsLeft < 30 ||
         G.GameQuarter == 1 || G.GameQuarter == 3 ||
         (G.GameQuarter > 4 && League.SlotTeam[OffSide()].TeamType == "C") ||
         (G.GameQuarter > 4 && LeagueRules.ProPlayoffOvertime > 1) || G.PuntHitReceiver == 1;
}

}  // namespace

int32_t ComputeFumbleReturnYards() {
  const GameState& G = Game;
  const int side = G.FumbleRecovererSide, player = G.FumbleRecovererSlot;
  const PlayerSeasonStats& s1 = Line(RealStatSet, side, player);
  const PlayerSeasonStats& s2 = Line(ReplayStatSet, side, player);
  const PlayerSeasonStats& s3 = Line(GameStatSet, side, player);
  const int year = s1.SeasonYearOffset + 1850;
  const int ft1 = s1.FumbleTouchdowns, ft2 = s2.FumbleTouchdowns, ft3 = s3.FumbleTouchdowns;
  const bool defence = G.FumbleResult == "D", offence = G.FumbleResult == "O";

  // 1, 2: his longest gain and his touchdown chance.
  double b = std::max({25, static_cast<int>(s1.RushLong), static_cast<int>(s1.ReceivingLong),
                       static_cast<int>(s1.KickReturnLong), static_cast<int>(s1.PuntReturnLong),
                       static_cast<int>(s1.InterceptionLong)});
  double T = 15.0 * ft1;
  if (ft1 >= ft2) T = 0;
  if (s2.Games >= RandomRoll(15) && ft2 < ft1) T += 15;
  T = std::min(T, 30.0);
  // 3: the game of earlier decades was a scramble.
  if (OneIn(2) && RandomRoll(10) + 1965 >= year) {
    b *= Rnd() * Rnd() * Rnd();
    T *= Rnd() * Rnd();
  }
  // 4: falls on it, runs in open field, or picks his way.
  const int32_t F = RandomRoll(100);
  const double Tw = static_cast<double>(RoundEven(T));
  double R;
  if (F <= 25 - Tw) {
    R = 0;
  } else if (F > 52 - Tw) {
    R = OpenFieldReturn(b, ft1 > 0, BigMan(Identity(side, player)));
  } else {
    R = 6 * Rnd();
    if (defence && OneIn(10)) {
      R = 20 * Rnd();
      if (OneIn(5)) R = 50 * Rnd();
    }
    if (G.FumbledPitch == "Y" && OneIn(3)) R = 100 * Rnd();
  }
  // 5 .. 12.
  if (G.YardsGained > RandomRoll(20) + 3 && R > 30 + 30 * Rnd() && OneIn(3)) R *= Rnd();
  if (OneIn(3) && ft1 >= RandomRoll(2)) R = 100;
  if (defence && OneIn(5) && ft1 > ft2 + ft3) R = 100;
  if (offence) {
    R *= Rnd() * Rnd() * Rnd();
    if (RandomRoll(10) < 10) R = 0;
    if (Line(RealStatSet, OffSide(), player).RushAttempts == 0) R = 0;
  }
  if (G.OffensePlayCall == "BADSNAP" && RunOrPass() && G.YardsGained > -2 && RandomRoll(10) < 10) R = 0;
  if (OneIn(2) && RandomRoll(10) + 1965 >= year) R *= Rnd() * Rnd();
  if (G.PlayCategory == 2 && G.PassResult != "K") {
    if (RandomRoll(10) <= 7) R *= Rnd();
    if (G.PassDepth < RandomRoll(20) && RandomRoll(10) < 8) R *= Rnd();
  }
  if (R > 30 + 30 * Rnd()) {
    const TeamRecord& team = League.SlotTeam[OffSide()];
    if (RandomRoll(8) >= team.Wins + team.Losses && RandomRoll(10) < 5) R *= Rnd();
  }
  // 13 .. 15.
  if (ReturnNotAllowed()) R = 0;
  if (ManualEntryOn()) R = Val(ManualEntry.METext[23]);
  return static_cast<int32_t>(std::clamp<long long>(Int(R), -32000, 32000));
}

void SettleFumbleReturn() {
  GameState& G = Game;
  long long R = ComputeFumbleReturnYards();
  if (G.UnsetFumbleMark == "Y") R = 0;
  const long long ytg = G.YardsToGoal, kickReturn = G.KickReturnYards, kick = G.KickDistance, gain = G.YardsGained;
  if (G.FumbleResult == "O") {
    const long long n = ytg + kickReturn - kick - R - gain;
    if (n > 99) G.SafetyScored = "Y";
    if (n < 1) {
      G.TouchdownScored = "Y";
      R = ytg + kickReturn - kick - gain;
    }
  } else if (G.FumbleResult == "D") {
    const long long n = kick + kickReturn + gain - ytg - R + 100;
    if (n <= 0) {
      G.TouchdownScored = "Y";
      R = kick + gain - ytg - kickReturn + 101;
    }
  }
  G.FumbleReturnYards = static_cast<int32_t>(R);
  G.BlockedKickLooseBall = G.KickResultCode == "BK" || G.FieldGoalResult == "BK" ? "Y" : "N";
}

}  // namespace gv
