#pragma once
// What the lineup fills share: their candidates' facts, the situation and rest scoring, and
// the services of other parts of the program the lineup routines call, each with a
// documented default that tests can replace. Their working values are league/LineupWorkState.h.
#include <functional>
#include <string>
#include <type_traits>

#include "league/LeagueState.h"
#include "league/LineupWorkState.h"

namespace gv {

// The facts of one fill's candidates, each read by `read(p)` at the fill's first question about
// player p: what a score reads of a candidate that nothing in the fill changes is read once a
// fill instead of at every empty slot he is scored for.
template <class Read>
class FillCandidates {
 public:
  using Facts = std::invoke_result_t<Read&, int>;
  explicit FillCandidates(Read read) : read_(std::move(read)) {}
  const Facts& operator[](int p) {
    if (!known_[p]) {
      facts_[p] = read_(p);
      known_[p] = true;
    }
    return facts_[p];
  }

 private:
  Read read_;
  bool known_[RosterSize + 2] = {};
  Facts facts_[RosterSize + 2];
};

// A player's energy in the current game and at its start (0..100, 100 = fresh), as the
// fatigue model keeps them for the game's two sides; every other slot, and every player
// outside a game, is fresh.
double FatigueMeterOf(int s, int p);
double FatigueMeterStartOf(int s, int p);
// Whether the game's meters are kept for side s, the side rule of FatigueMeterOf, for a walk
// that asks it once for many players.
bool GameMetersKept(int s);

// What the offensive and defensive fills score alike for a candidate: at his own position he
// gains for fitting the slot's side and for the situation marks, blowouts and crunch time
// (or is ruled out by his usage settings there); in a game under way a tired player sits.
struct CandidateMarks {
  bool own, sideFits, inGame, marked, live;
  bool blowout;  // Game.BlowoutFlag is "Y"
  int crunch;    // Game.CrunchTime
};

// What the offensive and defensive fills read of the game for every candidate, read once a
// fill: a fill moves players and draws dice but changes none of these.
struct FillGameTerms {
  FillGameTerms();
  bool inGame;    // InGame()
  bool underWay;  // UnderWay()
  bool live;      // both
  bool blowout;   // Game.BlowoutFlag "Y"
  bool calm;      // Game.BlowoutFlag "N" and no crunch time
  int crunch;     // Game.CrunchTime
  int level;      // Game.SituationLevel
};
void ScoreSituationAndRest(long long& score, const CandidateMarks& marks, double energy, const PlayerUsage& usage,
                           int s, int p);
// The same with what it reads of the player passed in: his energy at the start of the game
// (read only in a game under way) and his usage marks for crunch time, blowouts and rest.
inline void ScoreSituationAndRest(long long& score, const CandidateMarks& m, double energy, double energyStart,
                                  int crunchTime, int blowoutMark, int restWhenTired) {
  if (m.own) {
    if (m.sideFits) score += 120000;
    if (m.inGame) {
      if (m.marked) score += 11000;
      if (m.blowout) {
        if (energy >= 70 && blowoutMark == 1) score += 12000;
        if (blowoutMark == 0) score = 0;
      }
      if (m.crunch == 1) {
        if (energy >= 70 && crunchTime == 1) score += 12000;
        if (crunchTime == 0) score = 0;
      }
    }
  }
  if (m.live) {
    if (energy < energyStart - 10.0 * m.crunch * crunchTime) score = 0;
    if (energy < 80 && restWhenTired == 1) score = 0;
  }
}

// Services of the game formulas and the game window the lineup routines call.
struct LineupHookTable {
  LineupHookTable();
  // The in-game run and pass blocking of Lineup's current player, slot and formation, in
  // Lineup.CurrentRunRating and CurrentPassRating: CalculateBlockerGameRatings; tests may
  // script it.
  std::function<void()> CalculateBlockerGameRatings;
  // The in-game run defence, pass defence, pass rush and overall grade of a defender:
  // CalculateDefenderGameRatings.
  std::function<void()> CalculateDefenderGameRatings;
};

extern LineupHookTable LineupHooks;

}  // namespace gv
