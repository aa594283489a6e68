#pragma once
// Posting a finished game: the film, the playoff bracket, the schedule entry with the healing
// of injured players, the season update of a league game, the box-score file, the leader
// boards, the game-over display and the hand-off to the next autoplay game. Runs once per
// game; a second call repeats only the steps before the posting.
#include <functional>
#include <string>

#include "platform/OneBased.h"

namespace gv {

struct EndOfGameState {
  // Each side's three best players by game score (roster slots, 0 none), and the best of all.
  OneBased<OneBased<int, 3>, 2> GameTopPlayers;
  int GameStarPlayer = 0, GameStarSide = 0;
  double GameStarScore = 0;
  std::string GameDateText;  // "12-11-2026"
  int GameNumber = 0;        // the box number of the game just posted
  // Files of the posting that could not be written (", "-separated); the user is told once.
  std::string FilesNotWritten;
  // What a failed posting's message adds for the run of games it belongs to (empty off a run).
  std::string UnpostedGameNote;

  // ---- What the internet client is told of the game's end ----
  // Each side's won, lost and tied games before this one, kept as the game ended (the posting
  // changes the records in memory, and a posting that fails puts them back); RecordsBeforeKept
  // once they are.
  OneBased<OneBased<int, 3>, 2> RecordsBeforeGame;
  bool RecordsBeforeKept = false;
  // Empty when the game was posted; else what the host's user was told.
  std::string PeerPostingNote;

  // ---- Game scores and the MVP ----
  double PlayerGameScore = 0;  // the last score ComputePlayerGameScore worked out
  double GameMvpScore = 0;     // the game score of the MVP (0 when there is none)
};
extern EndOfGameState EndOfGame;

// The calls of the posting into parts built elsewhere: the display is ShowGameOverDisplay
// (stats/GameDone.h), which shows the windows the program installed at start-up.
struct EndOfGameHooks {
  // The game-over window or the quick box (ShowGameOverDisplay; a test may replace it).
  std::function<void()> ShowGameOver;
  EndOfGameHooks();
};
extern EndOfGameHooks EndOfGameServices;

// Int(scores length / 80 + term) + 1: term 0.5 for the box number, 0.9 in the bracket.
int GameNumberFromScores(double term = 0.5);
// "BOX" n ".BOX"; a scenario game's box is "BOXS" n ".BOX", so the next league game cannot
// overwrite it.
std::string BoxFileName(int gameNumber, const std::string& gameType);
// Completes the drive and scoring lines of a game that ended on an overtime touchdown.
void CompleteOvertimeTouchdownLines();
// Enters the result of playoff game PlayoffGameNumber into the current bracket and moves the
// winner on. False when "PLAYOFFS" could not be written.
bool AdvancePlayoffBracket(int gameNumber);
// The schedule entry's result, won-lost-tied records after the game, healing and box number,
// written to "SKED" and "SKED2". Adds the files not written to `notWritten`.
void PostScheduleEntry(int gameNumber, std::string& notWritten);
// Heals or sets back the injured players of both sides who sat out this game.
void HealScheduledGameInjuries();

// Posts the ended game (see the top of this file).
void FinishGame();

}  // namespace gv
