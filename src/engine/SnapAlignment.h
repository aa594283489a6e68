#pragma once
// Where the 22 players line up before a snap, in yards from the ball: X across the field
// (plus toward the player's own team's left as it faces the other team, so the two teams'
// X mirror each other), Y in depth from the line of scrimmage (minus toward the player's
// own goal). The field drawings turn it into marker positions and the play video starts
// every player from it. It is a function of the game state and the previous alignment: a
// cell the formation does not place keeps its previous value. It draws no dice and writes
// no game value, so a drawn and an instant game stay alike.
#include <string>
#include <string_view>

#include "platform/OneBased.h"

namespace gv {

// The groups of play-box states that line up alike; the offence and the defence group the
// field-goal states differently.
enum class AlignmentGroup { Scrimmage, Punt, Kick, PlaceKick };
AlignmentGroup OffenseAlignmentGroup(std::string_view playboxState);
AlignmentGroup DefenseAlignmentGroup(std::string_view playboxState);

// The call settings a snap is pictured with: the game's, settled by the picture's rules
// ("PUSH" is taken from under the centre, the ball lies beyond a hash mark only under the
// rules of 1931 and earlier and in the middle on kicks, a three-back formation takes the
// game plan's full-house backfield, whose single wing and box sets take the snap in
// shotgun), and the formation-table entries the two formations play with.
struct SnapView {
  std::string BallHash = "M";
  std::string ShotgunFormation = "N";
  int PistolFormation = 0;
  int BackfieldSet = 0;
  int OffenseTable = 0;
  int DefenseTable = 0;
};
SnapView SettledSnapView();

// Slots 1..11 of each side (entry 0 unused).
struct SnapAlignment {
  Indexed<double, 0, 11> OffenseX{}, OffenseY{}, DefenseX{}, DefenseY{};
};

// The offence's alignment for the current state (group by OffenseAlignmentGroup).
void AlignOffense(SnapAlignment& frame);
// The defence's alignment; reads the offence's cells of `frame` and the man-coverage
// assignments, so it runs after AlignOffense and the match-ups.
void AlignDefense(SnapAlignment& frame);
// Both, from `previous`.
SnapAlignment AlignSnap(const SnapAlignment& previous);

}  // namespace gv
