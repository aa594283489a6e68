#pragma once
// What the kick plays need of parts of the program built elsewhere: the narration of the
// run-back and the match-up, the injury records, the late pre-game scratches, the replay and
// snapshot steps, the now-playing box and the internet host's socket. Each entry has a plain
// default that leaves the game as the real routine would where the kick plays rely on it
// (nothing is told headless, nothing is sent) and never marks a step as done; tests script
// the entries to see what a kick asks for.
#include <functional>
#include <string>

namespace gv {

struct SpecialTeamsHooks {
  // ---- Narration ----
  // Tells the run-back, the tackle and the rest of the play after the kick's own lines.
  // Default: nothing.
  std::function<void()> BuildPlayNarration;
  // Adds the match-up lines of a league game to the opening kickoff. Default: nothing.
  std::function<void()> BuildMatchupIntro;

  // ---- Game flow ----
  // Records the injury of Game.InjuredSlot of Game.InjuredSide for Game.InjuryGamesOut
  // games and takes him out of the lineups. Default: nothing.
  std::function<void()> ApplyPlayerInjury;
  // Appends the kicker's injury to the league's injury history. Default: nothing.
  std::function<void()> WriteInjuryHistory;
  // Tells the late pre-game scratches before the opening kickoff. Default: nothing.
  std::function<void()> RollPreGameScratches;
  // Decides whether a shown play is replayed; picks the flag line of a kick play.
  // Default: only the flag line, drawn from the display's dice.
  std::function<void()> DecideInstantReplay;
  // Refreshes the autoplay window's now-playing box. Default: nothing.
  std::function<void()> UpdateNowPlayingBox;

  // ---- Internet host ----
  // Sends one message to the client through the host's socket. Default: nothing is sent.
  std::function<void(const std::string& message)> SendHostMessage;

  // ---- Place kicks ----
  // Adds the wind's line to a place kick's opening narration. Default: nothing.
  std::function<void()> AddWindComment;
  // Tells a field goal's snap, hold, flight and block and any run-back of a missed kick;
  // names the blocker (Game.KickBlockerPlayer, KickBlockerName) and sets the run-back's
  // values (MissedFieldGoalReturned, its yards and catch spot, TouchdownScored). Default:
  // nothing is told, a missed kick is not run back and a block names nobody.
  std::function<void()> DescribePlaceKick;

  SpecialTeamsHooks();
};

extern SpecialTeamsHooks SpecialTeams;

}  // namespace gv
