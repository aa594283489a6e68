#pragma once
// What the kick plays need of parts of the program built elsewhere: the narration of the
// run-back, the injury records, the late pre-game scratches, the replay and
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
  // Default: the play's narration composition, BuildPlayNarration (narration/PlayNarration.h).
  std::function<void()> BuildPlayNarration;

  // ---- Game flow ----
  // Records the injury of Game.InjuredSlot of Game.InjuredSide for Game.InjuryGamesOut
  // games and takes him out of the lineups: ApplyPlayerInjury (engine/InjuredPlayers.h);
  // tests may script it.
  std::function<void()> ApplyPlayerInjury;
  // Decides whether a shown play is replayed; picks the flag line of a kick play.
  // Default: only the flag line, drawn from the display's dice.
  std::function<void()> DecideInstantReplay;
  // Refreshes the autoplay window's now-playing box. Default: nothing.
  std::function<void()> UpdateNowPlayingBox;

  // ---- Internet host ----
  // Sends one message to the client through the host's socket while hosting:
  // SendSpecialTeamsMessage (internet/PlayUpdates.h); tests may record it.
  std::function<void(const std::string& message)> SendHostMessage;

  // ---- Kick narration ----
  // Tells the reception of a punt; may decide that a rolling punt struck a receiving player
  // (Game.PuntHitReceiver 1, Game.PuntHitPlayer, Game.FumbleResult "Y").
  std::function<void()> DescribePuntCatch;
  // Adds the wind's line to a kick's opening narration.
  std::function<void()> AddWindComment;
  // Plays a fake punt or a bad snap that the punt hands over. Default: RunScrimmagePlay.
  std::function<void()> RunScrimmagePlay;

  SpecialTeamsHooks();
};

extern SpecialTeamsHooks SpecialTeams;

}  // namespace gv
