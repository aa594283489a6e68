#pragma once
// The offence's skill players shown as small pictures beside their markers: the quarterback
// and the five backs, receivers and tight ends of offensive lineup slots 1 to 6 (SkillImage 1
// to 6 of the game window). Each picture is the side's uniform, the player's own photo or a
// stock picture of his role, sized and placed relative to the ball and the markers, with the
// player's name as its tooltip.
#include <string>

namespace gv {

// Sets the picture, visibility, rectangle and tooltip of the six skill pictures for the
// current formation, lineup, field view and settings. Does nothing in an instant game. Every
// run starts by clearing and hiding all six, so the pictures always match the snap. A photo
// is used only when its name ends in a picture format, names no folder (no "\", "/", ":" or
// ".."), lies in the player-photo folder and is over 50 bytes long; anything else falls back
// to the stock picture (when chosen) or to none, without a message.
void DisplaySkillPlayerImages();

// The photo file a stored photo name stands for in the player-photo folder, when it passes
// the photo test above (a picture ending, a bare name, over 50 bytes); empty otherwise.
std::string UsablePlayerPhotoPath(const std::string& storedName);

// The stock picture of a player role ("QB", "QB-RUN", "RB" ...), as a model picture name.
std::string SkillPlayerStockPicture(const std::string& role);

}  // namespace gv
