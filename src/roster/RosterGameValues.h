/*
 * A scope guard that copies shared League, Game and Lineup values into its own members when it is
 * built and writes them back in its destructor, so the restore also happens on an early return.
 * The slot number it saves decides which row of the unit rating tables is kept. It has to be
 * created before the display code makes its first change to these values, and must live, as a
 * named local, until that code has finished with the results.
 */
#pragma once
// The game values the roster window's displays borrow while they compute figures (the
// formation-table entry, the lineup slot, the statistics set, the rating results and the
// slot's unit ratings). During a game a window sets no game value: a guard of this kind puts
// them back as they were when it goes out of scope. Outside a game it leaves them as the
// display set them.
#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

class BorrowedGameValues {
 public:
  // The single values are copied whatever inGame says. The flag decides whether the unit tables
  // are copied too and whether the destructor writes anything back.
  explicit BorrowedGameValues(bool inGame)
      : active_(inGame),
        slot_(League.CurrentTeamSlot),
        formationTable_(Game.FormationTableIndex),
        offenseTable_(Game.OffenseFormationTableIndex),
        lineupSlot_(Lineup.CurrentLineupSlot),
        loopIndex_(Lineup.FormationLoopIndex),
        statSet_(League.CurrentStatSet),
        player_(League.CurrentPlayerIndex),
        team_(League.CurrentTeamNumber),
        run_(Lineup.CurrentRunRating),
        pass_(Lineup.CurrentPassRating),
        rush_(Lineup.CurrentPassRushRating),
        grade_(Lineup.CurrentOverallGrade),
        own_(Lineup.PlayingOwnPosition),
        offCode_(Lineup.PlayerOffensePosition),
        defCode_(Lineup.PlayerDefensePosition) {
    // The tables are indexed by slot from 1, so a slot out of range is not read. The destructor
    // repeats the test on the same slot_, which keeps it from writing back units that were never
    // filled.
    if (active_ && slot_ >= 1 && slot_ <= TeamSlotCount) {
      units_.offRun = League.OffFormationRunBlock[slot_];
      units_.offPass = League.OffFormationPassBlock[slot_];
      units_.offLeft = League.OffFormationLeftRunBlock[slot_];
      units_.offRight = League.OffFormationRightRunBlock[slot_];
      units_.offInside = League.OffFormationInsideRunBlock[slot_];
      units_.defRun = League.DefFormationRunDefense[slot_];
      units_.defPass = League.DefFormationPassDefense[slot_];
      units_.defRush = League.DefFormationPassRush[slot_];
      units_.defLeft = League.DefFormationVsLeftRun[slot_];
      units_.defRight = League.DefFormationVsRightRun[slot_];
      units_.defInside = League.DefFormationVsInsideRun[slot_];
      units_.defShort = League.DefFormationShortCoverage[slot_];
      units_.defMedium = League.DefFormationMediumCoverage[slot_];
      units_.defDeep = League.DefFormationDeepCoverage[slot_];
      units_.defTotal = League.DefFormationTotal[slot_];
      units_.coverage = League.SpecialTeamsCoverage[slot_];
      units_.coverageNames = League.SpecialTeamsCoverageNames[slot_];
    }
  }
  ~BorrowedGameValues() {
    if (!active_) return;
    // The tables below are addressed with slot_, not with the current slot, so the ratings return
    // to the row they came from even when the display had switched slots. Rows of other slots are
    // not saved or restored.
    League.CurrentTeamSlot = slot_;
    Game.FormationTableIndex = formationTable_;
    Game.OffenseFormationTableIndex = offenseTable_;
    Lineup.CurrentLineupSlot = lineupSlot_;
    Lineup.FormationLoopIndex = loopIndex_;
    League.CurrentStatSet = statSet_;
    League.CurrentPlayerIndex = player_;
    League.CurrentTeamNumber = team_;
    Lineup.CurrentRunRating = run_;
    Lineup.CurrentPassRating = pass_;
    Lineup.CurrentPassRushRating = rush_;
    Lineup.CurrentOverallGrade = grade_;
    Lineup.PlayingOwnPosition = own_;
    Lineup.PlayerOffensePosition = offCode_;
    Lineup.PlayerDefensePosition = defCode_;
    if (slot_ >= 1 && slot_ <= TeamSlotCount) {
      League.OffFormationRunBlock[slot_] = units_.offRun;
      League.OffFormationPassBlock[slot_] = units_.offPass;
      League.OffFormationLeftRunBlock[slot_] = units_.offLeft;
      League.OffFormationRightRunBlock[slot_] = units_.offRight;
      League.OffFormationInsideRunBlock[slot_] = units_.offInside;
      League.DefFormationRunDefense[slot_] = units_.defRun;
      League.DefFormationPassDefense[slot_] = units_.defPass;
      League.DefFormationPassRush[slot_] = units_.defRush;
      League.DefFormationVsLeftRun[slot_] = units_.defLeft;
      League.DefFormationVsRightRun[slot_] = units_.defRight;
      League.DefFormationVsInsideRun[slot_] = units_.defInside;
      League.DefFormationShortCoverage[slot_] = units_.defShort;
      League.DefFormationMediumCoverage[slot_] = units_.defMedium;
      League.DefFormationDeepCoverage[slot_] = units_.defDeep;
      League.DefFormationTotal[slot_] = units_.defTotal;
      League.SpecialTeamsCoverage[slot_] = units_.coverage;
      League.SpecialTeamsCoverageNames[slot_] = units_.coverageNames;
    }
  }
  // Two guards with the same saved values would both write them back, and the later one would undo
  // whatever had changed since the first.
  BorrowedGameValues(const BorrowedGameValues&) = delete;
  BorrowedGameValues& operator=(const BorrowedGameValues&) = delete;

 private:
  // One slot's share of the unit tables: a value for each formation on offense and defense, and a
  // single number and text for special teams coverage. A field added here needs a line in both the
  // constructor and the destructor.
  struct Units {
    OneBased<int16_t, OffenseFormationCount> offRun, offPass, offLeft, offRight, offInside;
    OneBased<double, DefenseFormationCount> defRun, defPass, defRush, defLeft, defRight, defInside, defShort, defMedium,
        defDeep, defTotal;
    int32_t coverage = 0;
    std::string coverageNames;
  };
  bool active_;
  int slot_;
  int32_t formationTable_, offenseTable_;
  int lineupSlot_, loopIndex_, statSet_, player_, team_;
  double run_, pass_, rush_, grade_;
  std::string own_, offCode_, defCode_;
  // Keeps its default values when the guard is inactive or the slot was out of range.
  Units units_;
};

}  // namespace gv
