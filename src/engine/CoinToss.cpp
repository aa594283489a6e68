/*
 * Settles who receives first and who receives after the half, writing the answer into the shared
 * Game fields. TossCoin must run first: it draws the winner and fills in a full set of defaults,
 * which stand if no choice is made. ResolveCoinTossChoice then decides for a computer winner or
 * takes a button from the window and gives it to ApplyCoinTossButton, which acts for whichever
 * side CoinTossChooser names at that moment.
 */
#include "engine/CoinToss.h"

#include "engine/SnapHelpers.h"
#include "session/InternetLink.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace snap;

namespace {

// An invalid side gives an empty text, which matches neither "H" nor "C".
std::string Coach(int side) { return ValidSide(side) ? RTrim(Session.CoachType[side]) : ""; }

// The receiving side is held as the offence from the start, and both fields change together so
// they stay opposite.
void Receives(int side) {
  Game.OffenseSide = static_cast<uint16_t>(side);
  Game.DefenseSide = static_cast<uint16_t>(OtherSide(side));
}

// The client's coin-toss window opens from this message; its text is kept with the game.
void SendCoinTossForm() {
  Game.CoinTossCaption = Location(1) + " @ " + Location(2);
  Game.CoinTossFormText = CoinTossFormMessage();
  SendToPeer(Game.CoinTossFormText);
}

}  // namespace

void TossCoin() {
  GameState& g = Game;
  const int winner = RandomRoll(2);
  const int loser = OtherSide(winner);
  g.CoinTossWinner = static_cast<int16_t>(winner);
  g.CoinTossLoser = static_cast<int16_t>(loser);
  League.CurrentTeamSlot = winner;
  g.CoinTossChooser = winner;
  g.SecondHalfChooser = static_cast<int16_t>(loser);
  // If side 2 wins, it receives now and side 1 receives after the half, with side 2 kicking.
  Receives(winner);
  g.SecondHalfReceiver = static_cast<int16_t>(loser);
  g.SecondHalfKicker = static_cast<int16_t>(winner);
}

std::string CoinTossFormMessage() {
  const std::string caption = Location(1) + " @ " + Location(2);
  // Fields are found by position, so each side number must stay one digit or the caption and the
  // defer digit shift.
  return PadField("COINTOSSFORM", 20) + std::to_string(Game.CoinTossWinner) + std::to_string(Game.CoinTossChooser) +
         PadField(caption, 49) + (LeagueRules.DeferOption != 0 ? "1" : "0");
}

void ApplyCoinTossButton(CoinTossButton button) {
  GameState& g = Game;
  const int chooser = ValidSide(g.CoinTossChooser) ? g.CoinTossChooser : 1;
  const int other = OtherSide(chooser);
  // The loser answering after the winner deferred only picks the first half's sides.
  const bool afterDeferral = g.TossWinnerDeferred == 1 && chooser != g.CoinTossWinner;
  switch (button) {
    case CoinTossButton::Receive:
      Receives(chooser);
      // Normally the second half mirrors the first: if side 1 receives now, side 2 receives later.
      // After a deferral that pair is already fixed and must not be overwritten.
      if (!afterDeferral) {
        g.SecondHalfReceiver = static_cast<int16_t>(other);
        g.SecondHalfKicker = static_cast<int16_t>(chooser);
      }
      break;
    case CoinTossButton::Kick:
      Receives(other);
      if (!afterDeferral) {
        g.SecondHalfReceiver = static_cast<int16_t>(chooser);
        g.SecondHalfKicker = static_cast<int16_t>(other);
      }
      break;
    case CoinTossButton::Defer:
      // The sides come out as for Kick; what differs is the record of the deferral and of who
      // chooses at the half.
      g.TossWinnerDeferred = 1;
      g.SecondHalfChooser = static_cast<int16_t>(chooser);
      g.SecondHalfReceiver = static_cast<int16_t>(chooser);
      g.SecondHalfKicker = static_cast<int16_t>(other);
      Receives(other);
      break;
  }
}

void ResolveCoinTossChoice() {
  GameState& g = Game;
  if (g.JoinedAutoplayGame == 1) return;
  const int winner = g.CoinTossWinner, loser = OtherSide(winner);
  if (!ValidSide(winner)) return;
  League.CurrentTeamSlot = winner;
  g.CoinTossChooser = winner;
  const std::string coach = Coach(winner);
  if (coach == "H") {
    if (g.InternetHostActive == "Y") SendCoinTossForm();
    ApplyCoinTossButton(CurrentGameUi().ShowCoinToss());
    return;
  }
  if (coach != "C") return;
  bool defer = LeagueRules.DeferOption != 0 && Coach(loser) == "H" && RandomRoll(10) <= 6;
  // This bar is 4 to 6 and passes seven times in ten; the next is 7 to 9 and passes eight in ten.
  // At wind 6 only this one can succeed, while at 9 the two together defer 94 times in 100.
  if (!defer) defer = g.WindSpeed >= RandomRoll(3) + 3 && RandomRoll(10) < 8;
  if (!defer) defer = g.WindSpeed >= RandomRoll(3) + 6 && RandomRoll(10) < 9;
  if (defer) {
    g.TossWinnerDeferred = 1;
    g.SecondHalfChooser = static_cast<int16_t>(winner);
    g.SecondHalfReceiver = static_cast<int16_t>(winner);
    g.SecondHalfKicker = static_cast<int16_t>(loser);
  }
  // Against a human, the loser picks the first half's sides once the winner deferred.
  if (BothComputerCoaches() || !defer || Coach(loser) != "H") return;
  // Naming the loser as chooser makes ApplyCoinTossButton see an answer to a deferral, so Receive
  // or Kick leaves the second-half pair stored above untouched.
  g.CoinTossChooser = loser;
  ApplyCoinTossButton(CurrentGameUi().ShowCoinToss());
}

}  // namespace gv
