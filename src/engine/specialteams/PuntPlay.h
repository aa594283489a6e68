#pragma once
// One punt, from the moment both sides have called it to the next play-box state: the free
// kick after a safety (Game.SafetyScored "Y" on entry) is played here too. A fake punt or a bad
// snap is handed to the scrimmage driver. In play-box state "PUNTRETURN-2" it plays the
// second pass, after a human receiving coach answered "return, fair catch or let roll?".

namespace gv {

void RunPuntPlay();

}  // namespace gv
