#pragma once
// The punts of the game films in the league folder, for the tests that check the coaches'
// punt calls: each with the film's record of it and whether it is the free kick after a
// safety. No coach decides that kick: the team scored upon kicks from its 20, and its record
// keeps the down and distance the safety left.
#include <string>
#include <vector>

#include "engine/FilmRecord.h"

namespace gv::test {

struct FilmedPunt {
  std::string film;    // the film file's name
  long record = 0;     // the punt's record number in it
  FilmPlayRecord play;
  bool freeKick = false;
  // The last run or pass filmed before the punt in the same game (PlayKind 0 when none).
  FilmPlayRecord lastSnap;
};

std::vector<FilmedPunt> FilmedPunts(const std::string& leagueFolder);

}  // namespace gv::test
