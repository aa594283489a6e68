/*
 * Turns the general word of a basic call into a definite play, with the game's dice filling in the
 * run type, side or route. ExpandBasicPlayCall reads the word from Game.OffensePlayCall and writes
 * the result back into Game. The ball carrier is not considered here; SelectPlayFromList corrects
 * the routes for a back afterwards.
 */
#include "coaching/PlaySelection.h"

#include <string>

#include "engine/GameState.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

namespace {

std::string DrawnSide() { return RandomRoll(2) == 1 ? "R" : "L"; }

void SweepOrPitch() { Game.OffensePlayCall = RandomRoll(3) == 1 ? "PITCH" : "SWEEP"; }

void InsideRun() {
  Game.OffensePlayCall = "DIVE";
  // Half the calls stay DIVE and leave RunDirection alone; one in three becomes TRAP and one in
  // six OFFTACKLE.
  if (RandomRoll(2) != 1) return;
  Game.OffensePlayCall = RandomRoll(3) == 1 ? "OFFTACKLE" : "TRAP";
  Game.RunDirection = DrawnSide();
  if (RandomRoll(2) == 1) Game.RunDirection = Game.StrongSide;
}

std::string ShortRoute() {
  const int roll = RandomRoll(10);
  if (roll <= 2) return "OUT";
  if (roll <= 4) return "SLANT";
  if (roll == 5) return Game.YardsToGoal <= 9 ? "OUT" : "FLAT";
  if (roll <= 7) return "HITCH";
  return "CROSS";
}

std::string MediumRoute() {
  const int roll = RandomRoll(10);
  std::string route = "CROSS";  // 5 and 8 to 10
  if (roll == 1) route = "OUT";
  if (roll == 2) route = "FLY";
  if (roll == 3 || roll == 4) route = "SLANT";
  if (roll == 6 || roll == 7) route = "HITCH";
  // Near the goal line a medium pass may become a fade.
  const int reach = RandomRoll(15);
  // Both dice are rolled even far from the goal. At 5 yards the reach must be 6 to 15, so a fade
  // comes 10/15 * 1/5, or 2 times in 15; from 15 yards out it cannot come.
  const int fadeRoll = RandomRoll(5);
  if (Game.YardsToGoal < reach && fadeRoll == 1) route = "FADE";
  return route;
}

std::string LongRoute() {
  switch (RandomRoll(10)) {
    case 1: return "OUT";
    case 3:
    case 4: return "SLANT";
    case 5:
    case 6: return "HITCH";
    case 7:
    case 8: return "FLY";
    default: return "CROSS";  // 2, 9 and 10
  }
}

}  // namespace

void ExpandBasicPlayCall() {
  Game.TrackerExempt = 1;
  const std::string word = Trim(Game.OffensePlayCall);
  if (word == "DRAW PLAY") {
    Game.OffensePlayCall = "DRAW";
  } else if (word == "INSIDE RUN") {
    InsideRun();
  } else if (word == "RUN LEFT" || word == "RUN RIGHT") {
    Game.RunDirection = word == "RUN LEFT" ? "L" : "R";
    SweepOrPitch();
  } else if (word == "OUTSIDE RUN") {
    Game.RunDirection = Game.StrongSide;
    // The new draw may give the strong side again, so the run goes there five times in six.
    if (RandomRoll(3) == 1) Game.RunDirection = DrawnSide();
    SweepOrPitch();
  } else if (word == "SCREEN") {
    Game.OffensePlayCall = "SCREEN";
    Game.PassRoute.clear();
  } else if (word == "SHORT") {
    Game.PassRoute = ShortRoute();
  } else if (word == "MEDIUM") {
    Game.PassRoute = MediumRoute();
  } else if (word == "LONG") {
    Game.PassRoute = LongRoute();
  } else if (word == "BOMB") {
    Game.PassRoute = RandomRoll(2) == 1 ? "POST" : "FLY";
  }
}

}  // namespace gv
