#pragma once
// The opening coin toss: the winner, the sides of the first half and the pair the second half
// starts from, and the winner's choice (a computer winner decides at once; a human side gets
// the coin-toss window).
#include <string>

#include "engine/GameUi.h"

namespace gv {

// Draws the winner (RandomRoll(2)); the winner receives, the loser chooses at the half and
// receives the second-half kickoff.
void TossCoin();

// The winner's choice: a computer winner may defer (6 in 10 against a human when the defer
// rule is on, or with the wind); a human winner, or the human loser of a computer winner who
// deferred, answers the coin-toss window. Nothing right after the user joined a running
// autoplay game. In an internet game the host first builds the "COINTOSSFORM" message.
void ResolveCoinTossChoice();

// Applies a press of the coin-toss window by CoinTossChooser.
void ApplyCoinTossButton(CoinTossButton button);

// The 72-character "COINTOSSFORM" message: the kind padded to 20, the winner's and the
// chooser's side digits, the caption "<visitor> @ <home>" padded to 49 and the defer rule.
std::string CoinTossFormMessage();

}  // namespace gv
