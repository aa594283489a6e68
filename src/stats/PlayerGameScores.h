#pragma once
// One number for a player's game: the game score that picks each side's three best players,
// the star of the game and the game MVP.

namespace gv {

// The game score of roster slot League.CurrentPlayerIndex of side League.CurrentTeamSlot from
// his game figures (statistics set 3), weighted by the era of his team's season; stored in
// EndOfGame.PlayerGameScore and returned. Draws the era multiplier, so two calls for the
// same player may differ.
double ComputePlayerGameScore();

// Each side's three best players into EndOfGame.GameTopPlayers (0 where a side has fewer
// players scoring above 0), and the best of the whole game into GameStarPlayer, GameStarSide
// and GameStarScore (the visitor's player keeps a tie). Scores every player of both sides.
void ChooseTopPlayers();

// The game MVP of the winning side (the visitor on a tie), from the players who took part:
// Game.GameMvpName his last name (" " when nobody took part) and EndOfGame.GameMvpScore his
// score. His MVP awards of the season and of the game rise by 1 unless either is at 100.
void ChooseGameMvp();

}  // namespace gv
