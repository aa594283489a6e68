#pragma once
// How a loaded team is named and presented: its players' name lists, its city's one
// spelling, a known franchise's abbreviation and colours, its time-zone group, a college
// team's home stadium and the field and logo pictures of its home games.
//
// Like the team load, these take no arguments: they work on the team in slot
// CurrentTeamSlot, team number CurrentTeamNumber, and (for player names) the roster slot
// CurrentPlayerIndex, which the caller sets. A selector outside its range makes them do
// nothing.
#include <string>
#include <vector>

namespace gv {

struct TeamPresentationState {
  // 1 while a team is reloaded for a move or trade: its abbreviation and colours are kept.
  int KeepTeamAbbreviation = 0;
  // 1 asks SelectFieldImage to repair the logo file name only (it sets it back to 0).
  int UseFallbackLogo = 0;
};

extern TeamPresentationState TeamPresentation;

// ---- Names (TeamNames.cpp) ----------------------------------------------------------------

// Splits the player's full name ("Last,First") into PlayerFirstNames, PlayerLastNames and
// PlayerShortNames; a last name ending in " Jr" or " Sr" gains its full stop, in the full
// name and the short name too. Does nothing for a player of another team.
void NormalizePlayerName();
// Gives the team's location one spelling, marks the team's city as normalised (11), puts the
// name into TeamCityNames and saves "CITY" (not during an exhibition game).
void NormalizeCityName();
// Gives a pro or draft team of a known franchise city its abbreviation and five colours for
// its season year; any other non-college team keeps its own but loses its border colour.
void AssignTeamAbbreviationAndColors();

// ---- Presentation (TeamPresentation.cpp) --------------------------------------------------

// TeamMisc.TimeZone of team CurrentTeamNumber from its location name: 0 Eastern, 1 Central,
// 2 Mountain, 3 Pacific.
void AssignTeamTimeZone();
// AssignCollegeStadium is declared with the load's routines (TeamLoadRules.h): the home
// stadium of a college team by its school name, when the stadiums file holds it.
// The six field pictures of the team's home games (normal), or, while UseFallbackLogo is 1,
// the logo file name only.
void SelectFieldImage();

// Every field picture name SelectFieldImage can give, and every logo name its repair mode can
// give, each once: the media the program ships must hold them.
std::vector<std::string> FieldPictureNames();
std::vector<std::string> FranchiseLogoNames();

// ---- Franchise logo plates (media maker) ----------------------------------------------------

// Each logo name of FranchiseLogoNames, in the same order, with the first abbreviation of the
// first franchise row that gives it: the stock logo plate shows that abbreviation.
struct FranchiseLogo {
  std::string file;
  std::string abbreviation;
};
std::vector<FranchiseLogo> FranchiseLogos();

}  // namespace gv
