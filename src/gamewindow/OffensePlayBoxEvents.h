#pragma once
// What the game window's play lists do when the user clicks them: a play list opens the play
// box for the play picked; the play box's list picks a row (on a click or a double click, as
// the "Select Offensive Play" setting says), never from an empty list. The window sets the
// list's chosen row in the model first and then calls these. In an internet game a click
// while the opponent calls does nothing.
namespace gv {

// A click in play list k (1..7): ignored without a selection; otherwise the box for that play.
void PlayCallListClick(int k);
// A click and a double click in the play box's list.
void PlayListClick();
void PlayListDoubleClick();

}  // namespace gv
