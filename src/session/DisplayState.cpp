#include "session/DisplayState.h"

#include "engine/ScoresTicker.h"
#include "session/GameScreen.h"
#include "session/PeerMessages.h"

namespace gv {

DisplayState Display;

DisplayServices DisplayHooks;

// The drawings are the display's, reached through the game screen's routines; the scoreboard
// sent to the peer is the internet play's. Each is looked up when it runs, so a table made
// before the routines are installed calls them all the same.
DisplayServices::DisplayServices()
    : DisplayScoreboard([] { CurrentGameScreen().DisplayScoreboard(); }),
      DisplayHighlightBox([] { CurrentGameScreen().DisplayHighlightBox(); }),
      ServeSecondWindow([](bool show) { CurrentGameScreen().ServeSecondWindow(show); }),
      ShowScoresTicker([] { gv::ShowScoresTicker(); }),
      SendScoreboard([] { CurrentPeerMessages().SendScoreboard(); }),
      InfoTabChanged([] { CurrentGameScreen().InfoTabChanged(); }),
      DrawHorizontalField([] { CurrentGameScreen().DrawHorizontalField(); }),
      DrawVerticalField([] { CurrentGameScreen().DrawVerticalField(); }) {}

}  // namespace gv
