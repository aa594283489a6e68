#pragma once
// The working values the lineup-rating routines read and write (the current team, player,
// slot and formation, and the ratings they leave), kept on construction and given back on
// destruction, so that drawing a grid or a marker never changes what the next play reads.
#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

class BorrowedWorkingValues {
 public:
  BorrowedWorkingValues()
      : slot_(League.CurrentTeamSlot), team_(League.CurrentTeamNumber), player_(League.CurrentPlayerIndex),
        defenseTable_(Game.FormationTableIndex), offenseTable_(Game.OffenseFormationTableIndex),
        shown_(Lineup.LineupFormationShown), lineupSlot_(Lineup.CurrentLineupSlot), loop_(Lineup.FormationLoopIndex),
        offensePosition_(Lineup.PlayerOffensePosition), defensePosition_(Lineup.PlayerDefensePosition),
        own_(Lineup.PlayingOwnPosition), run_(Lineup.CurrentRunRating), pass_(Lineup.CurrentPassRating),
        rush_(Lineup.CurrentPassRushRating), grade_(Lineup.CurrentOverallGrade) {}
  ~BorrowedWorkingValues() {
    League.CurrentTeamSlot = slot_;
    League.CurrentTeamNumber = team_;
    League.CurrentPlayerIndex = player_;
    Game.FormationTableIndex = defenseTable_;
    Game.OffenseFormationTableIndex = offenseTable_;
    Lineup.LineupFormationShown = shown_;
    Lineup.CurrentLineupSlot = lineupSlot_;
    Lineup.FormationLoopIndex = loop_;
    Lineup.PlayerOffensePosition = offensePosition_;
    Lineup.PlayerDefensePosition = defensePosition_;
    Lineup.PlayingOwnPosition = own_;
    Lineup.CurrentRunRating = run_;
    Lineup.CurrentPassRating = pass_;
    Lineup.CurrentPassRushRating = rush_;
    Lineup.CurrentOverallGrade = grade_;
  }
  BorrowedWorkingValues(const BorrowedWorkingValues&) = delete;
  BorrowedWorkingValues& operator=(const BorrowedWorkingValues&) = delete;

 private:
  int slot_, team_, player_, defenseTable_, offenseTable_, shown_, lineupSlot_, loop_;
  std::string offensePosition_, defensePosition_, own_;
  double run_, pass_, rush_, grade_;
};

}  // namespace gv
