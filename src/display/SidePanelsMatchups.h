#pragma once
// The "Man Match-Ups" box beside the field: each eligible receiver against his man-coverage
// defender, with their ratings.
#include <string>

namespace gv {

// One line of the box: "Okafor(8) vs Lindqvist(10+)", "N/A" for the defender when he has
// none (empty `defender`), cut to 27 characters.
std::string ManMatchupLine(const std::string& receiver, int receivingRating, const std::string& defender,
                           int passDefense);

// Builds, fills and places the box from the snap's coverage match-ups; hidden when the
// setting is off, outside a scrimmage call or with sides and formations out of range.
void DisplayManMatchupBox();

}  // namespace gv
