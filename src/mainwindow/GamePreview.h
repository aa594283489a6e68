#pragma once
// The texts of the pre-game screen FbPreGame and of the upcoming-game preview
// FbUpcomingGamePreview: each starter's one-line figure, the weather line and the team
// labels, built without a window.
#include <string>

#include "league/TeamFiles.h"

namespace gv {

// A lineman's blocking figure: "10+" above a sum of 20, else the sum's half ("7", "7.5").
// An out-of-position player loses a quarter (first a tenth in a slot labelled "C" of the
// game's offensive formation) and is marked "*".
std::string BlockingFigure(int runBlocking, int passBlocking, bool outOfPosition, bool centerSlot);
// A defender's grade, "10+" above 10, with "*" for an out-of-position player. `slot` is the
// lineup slot, `slotLabel` its label, `ownPosition` the player's own defensive position,
// `linemen` and `linebackers` the formation's counts.
std::string DefenseGradeText(int runDefense, int passDefense, int passRush, bool outOfPosition, int slot,
                             const std::string& slotLabel, const std::string& ownPosition, int linemen,
                             int linebackers);
// " Int-2   Sk-3": interceptions and sacks that are not 0.
std::string DefenseStatsText(int interceptions, int sacks);
// A running back's line ("20-88  4.4  2 Td"), empty without carries.
std::string RushingFigure(int attempts, int yards, int touchdowns);
// A receiver's line ("5-60  12.0"), empty without catches.
std::string ReceivingFigure(int receptions, int yards);
// The statistics set the figures come from: the replay season (2), or the real season (1)
// for an exhibition or a team that has not played.
int PreGameStatSet(bool exhibition, const TeamRecord& team);
// The weather line: " 70° Clear   No Wind ", a "Dome" text read as empty.
std::string PreGameWeatherText(int temperature, const std::string& windText, const std::string& precipitationText);
// The pre-game team label: location and, after games, " 9-7" or " 9-7-1".
std::string PreGameTeamCaption(const TeamRecord& team);

// Fills the pre-game screen (GameSetup.PreGame...) from the two loaded teams and the game's
// weather, and marks it shown for this game (PreGameIntroShown 1).
void OpeningTextSetup();

// A click on row `row` of a side's offense (true) or defense grid: row 0 does nothing; any
// other row makes the starter of that lineup slot the current player and opens PLAYERFORM.
void ClickPreGameGrid(int side, bool offense, int row);

// The preview's team label: "Brixton (9-7-1)", the record only after games.
std::string PreviewTeamLabel(const std::string& name, int wins, int losses, int ties);
// "  Week 12  ".
std::string PreviewDateCaption(int week);
// The preview's activation for GameSetup: false when no scheduled game is chosen (the
// window hides itself at once).
bool ActivateUpcomingGamePreview();

}  // namespace gv
