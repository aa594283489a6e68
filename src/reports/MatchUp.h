#pragma once
// The team match-up analysis "FBMATCH" as core state and logic: the team with the ball rated
// against the defending team for an offensive and a defensive formation of the user's choice,
// as words from "Very Poor-" to "Excellent+" in three grids (man coverage receiver by
// receiver, zone coverage by depth, running plays by kind and side). The window only paints
// this state and passes the user's clicks in.
//
// The analysis works on tables of its own: it reads the game's lineups, coverage options and
// blitz marks and changes none of the game's values (the shared unit figures of the offence's
// slot are recomputed from its current lineups, as every lineup change does).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int MatchReceiverCount = 5;  // offensive lineup slots 1..5
inline constexpr int MatchListSize = 7;       // entries of each defender list

// One entry of a defender list: a defensive lineup slot (0 = empty) and its priority.
struct MatchListEntry {
  int Slot = 0;
  int Priority = 0;
};
using MatchDefenderList = OneBased<MatchListEntry, MatchListSize>;

struct MatchUpState {
  // ---- The formations and sides analysed ----
  int MatchOffenseSide = 0;  // team slot of the team with the ball
  int MatchDefenseSide = 0;  // the other slot
  int MatchOffenseFormation = 0;  // 1..13
  int MatchDefenseFormation = 0;  // 1..16

  // ---- The coverage assignment ----
  // Roster slots of the five receivers, highest priority first (0 = empty lineup slot).
  OneBased<int, MatchReceiverCount> MatchReceivers;
  // Per offensive roster slot: the roster slot of the defender covering him, 0 for none.
  OneBased<int, RosterSize> MatchDefenderOf;
  // Work tables of the assignment, kept for a look after a run.
  BySlotPlayer<int> ReceiverClass;  // 1 wide-receiver kind, 2 tight-end kind, 3 backs
  OneBased<int, MatchReceiverCount> MatchReceiverPriority;
  MatchDefenderList CornerList, SafetyList, LinebackerList;
  OneBased<int, LineupSlotCount> DefenderTaken;

  // ---- What the window shows ----
  std::string OffensiveTeamCaption;  // Label9
  std::string PlayClockCaption;      // PlayClockLabel
  std::vector<std::string> OffenseFormationItems, DefenseFormationItems;
  int OffenseListIndex = -1;  // TempOplatList's chosen position (-1 none)
  int DefenseListIndex = -1;  // TempDplatList's
  GridData CoverGrid{7, 2};
  GridData ZoneGrid{5, 2};
  GridData RunGrid{11, 3};
};

extern MatchUpState MatchUp;

// What the window offers the game window's clock: a repaint of the clock caption and a
// hide. Unset hooks do nothing (no window made yet, or tests without a display).
struct MatchUpWindowHooksState {
  std::function<void()> ClockChanged;
  std::function<void()> Hide;
};
extern MatchUpWindowHooksState MatchUpWindowHooks;

namespace matchup {

inline constexpr const char* WindowName = "FBMATCH";
inline constexpr const char* WindowCaption = "Team Match-Up Analysis";
// The clock hides the window when fewer seconds than this remain.
inline constexpr int LeastClockSeconds = 11;

// "Very Poor-" (0) .. "Excellent+" (10).
extern const std::array<const char*, 11> MatchRatingWords;
// The word of a success value, the value forced into 0..10 first.
std::string SuccessWord(long long success);

// The coverage assignment (TempCover): classifies and ranks the offence's five receivers of
// MatchOffenseFormation, ranks the defence's corners, safeties and linebackers of
// MatchDefenseFormation and gives each receiver, best first, the best free defender of the
// group that suits him. Fills MatchReceivers and MatchDefenderOf. Formations outside their
// ranges are brought to the nearest end first; an empty receiver slot is passed over.
void TempCover();

// The display (DisplayData): recomputes the offence's unit figures, assigns the defenders and
// fills CoverGrid, ZoneGrid and RunGrid.
void DisplayData();

// Every opening: the team with the ball, the play clock, the game's sides and formations,
// both formation lists refilled with their choices, and the display.
void Activate();
// A click on a position (from 0) of TempOplatList / TempDplatList.
void ClickOffenseList(int position);
void ClickDefenseList(int position);

// The game window's play clock after each running second: the caption is copied into the
// window's clock label, and the window is hidden when fewer than 11 seconds remain.
void PlayClockStep(const std::string& caption, int secondsLeft);

}  // namespace matchup

}  // namespace gv
