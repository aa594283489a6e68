#pragma once
// The team information window "Modify Team Information": one team's identity, type, penalty
// frequency, schedule strength, time zone, anthem, real-life record, home park, coach and
// contact data, font and colours. The window is a view of TeamBoard.Info; the routines below
// fill it from the records of the team in CurrentTeamSlot (team number CurrentTeamNumber)
// and take it back. What the window is for comes from WindowCallerContext: "MODIFY-ALL"
// (every team of the league, chosen from the list, each saved by the window), "CREATETEAM"
// (a new team prepared in the slot, saved by the window) or another caller's (the caller
// saves the team).
#include <string>

namespace gv {

inline constexpr const char* InvalidAbbreviationMessage = "Invalid abbreviation!";
inline constexpr const char* ChangeYearQuestion =
    "You are changing the year for this team. Change all players also?";
// The season years a team may be based on, for entry and display alike.
inline constexpr int EarliestTeamYear = 1919;
inline constexpr int LatestTeamYear = 2099;
// The year the year box shows for a stored year outside that range (the record keeps it).
inline constexpr int OutOfRangeYearShown = 2006;

// Every activation: the team list (enabled only for "MODIFY-ALL") with the league's teams in
// name order; for "MODIFY-ALL" the first of them is loaded into slot 1; then DisplayTeam.
void ActivateTeamInformation();
// Fills every control from the records of the current team, correcting values out of range
// in the records first (caliber, penalty frequency, schedule strength, time zone, home park,
// alternate and trim colours). Does nothing without a team.
void DisplayTeam();
// Takes the controls over into the records in memory and rewrites the location-name file;
// a new team is saved with it, as one save. A blank city or a real-life figure out of range is
// refused with a message and nothing is taken over: false. A save that fails is told once
// (what could not be written, why, and that the files are as they were).
bool SaveDisplayedTeam();

// A click on entry `index` (0 first) of the team list: the shown team is taken over and
// saved with the location names as one save, then the chosen team is loaded into slot 1 and
// shown. Nothing more when the take-over is refused or the save failed.
void ClickTeamInformationList(int index);
// Every edit of the abbreviation box: a forbidden character among its first three reverts
// it to the first three letters of the location, after a message.
void ChangeAbbreviation(const std::string& text);
// The team type options: 1 "Pro", 2 "Draft", 3 "College".
void ChooseTeamType(int option);
void ChooseTeamCaliber(int index);
void MovePenaltyScroll(int value);
void MoveScheduleScroll(int value);

enum class TeamColorButton { HomeText, HomeBack, RoadText, RoadBack, AltText, AltBack, RoadTrim, HomeTrim, AltTrim };
// A colour button: the fields are taken over, the colour chooser opens on the button's colour
// and the chosen colour is stored (cancel keeps it); then the team is shown again.
void ClickTeamColorButton(TeamColorButton button);
// "Reverse Home\Road": the home and road colours change places.
void ReverseHomeRoadColors();
// "Team Font": the font chooser opens on the team's font; a usable choice becomes the team's
// font ("Arial" for one that cannot be used). Cancel changes nothing.
void ClickTeamFontButton();
// "Ok": takes the fields over (and saves the team in "MODIFY-ALL", with the location names as
// one save). True when the window may hide; false when the take-over was refused.
bool TeamInformationOk();

}  // namespace gv
