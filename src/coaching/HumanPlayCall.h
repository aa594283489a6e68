#pragma once
// The human call path: completes a call made in the game window (or made there for the user:
// the play clock running out, a timeout, "No Play", a pick from the play list).
//
// ProcessPlayCall reads Game.PlayboxState and Game.SpecialTeamsChoice (the kicking-game
// button or strategy entry, 1..8) with the calls the panels already put in the play-call
// record. It turns the pressed kicking-game button into the record's codes, sends the call to
// the host when this program is the internet client, otherwise runs the play routine or moves
// the play-box state on, and then lets the snap sequencer carry the game on.
//
// Guarantees: nothing happens while the play video runs or while the internet cover is up; a
// choice outside a state's buttons leaves the record's defaults; a "Try for two?" answered No
// leaves the score, the down and the spot as they were and brings back the try buttons.
namespace gv {

void ProcessPlayCall();

}  // namespace gv
