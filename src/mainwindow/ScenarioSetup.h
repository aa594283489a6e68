#pragma once
// The scenario window SCENARIOFORM without its display: a game that starts at a chosen
// quarter, clock, down, distance, field position, possession and score. Its boxes are
// GameSetup.Scenario; "Ok" checks them in order and writes each value into the game state
// as soon as it is read, so a failed later check leaves the earlier values set.
namespace gv {

// Every showing: the score labels and the possession list of the two teams.
void ActivateScenario();
// "Ok". True when the situation was accepted (the window hides itself); false after one of
// the messages "Invalid Quarter!" .. "Invalid To Goal Distance!".
bool ScenarioOk();
// "Random": draws a whole situation (the game's dice), writes it into the boxes and the
// game state, then runs "Ok".
bool ScenarioRandom();
// The close box and Escape: the launch ends (the values are still applied, without a message or
// question of Ok's) and the boxes start afresh at the next showing.
void CloseScenario();

}  // namespace gv
