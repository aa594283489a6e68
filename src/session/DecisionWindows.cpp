/*
 * Holds the one shared, default-initialised state of each decision window.
 */
#include "session/DecisionWindows.h"

namespace gv {

RefereeWindowState RefereeWindow;
CoinTossWindowState CoinTossWindow;
SecondHalfWindowState SecondHalfWindow;
ChallengeWindowState ChallengeWindow;

}  // namespace gv
