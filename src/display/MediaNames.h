#pragma once
// Names of the media the program ships and asks for by name: the game's sound clips, the
// stock field surfaces and the play-diagram pages. The media maker writes exactly these files
// and the program's windows ask for them, so both take the names from here.

namespace gv {

// ---- Sounds and spoken clips ----

// (end of the sounds block)

// ---- Field surfaces and play-diagram pages ----

// (end of the pictures block)

}  // namespace gv
