#pragma once
// What a team's load settles of the team's last game: the figures it starts over (the team's
// game totals in TEAMMISC, the players' game counters in the roster, the last-game records of
// the players without games in FbGameData), which matter only to the next game, and the injured
// players it sets inactive. Every load settles them again, the next game's too. Outside a game a
// save leaves them in the files as the load read them, unless something changed them since: a
// team only looked at is not written for what its load settled.
#include <array>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"

namespace gv {

// Calls f(a's field, b's field) for each game total of a team's miscellany record: the game
// element of each [season, game] pair and the game parts of its tables.
template <class Misc, class OtherMisc, class F>
void ForEachTeamGameTotal(Misc& a, OtherMisc& b, F&& f) {
  constexpr int Game = 1;  // the game element of a [season, game] pair
#define GV_GAME_PAIR(field) f(a.field[Game], b.field[Game]);
  GV_GAME_PAIR(RunPlays) GV_GAME_PAIR(PassPlays) GV_GAME_PAIR(BlitzOtherCalls) GV_GAME_PAIR(BlitzRunCalls)
  GV_GAME_PAIR(BlitzPassCalls) GV_GAME_PAIR(DefenseCallBasic) GV_GAME_PAIR(DefenseCallRun) GV_GAME_PAIR(DefenseCallPass)
  GV_GAME_PAIR(DefenseCallPrevent) GV_GAME_PAIR(DefenseCallGoalline) GV_GAME_PAIR(ManCoverageCalls)
  GV_GAME_PAIR(ZoneCoverageCalls) GV_GAME_PAIR(TightCoverageCalls) GV_GAME_PAIR(NormalCoverageCalls)
  GV_GAME_PAIR(LooseCoverageCalls) GV_GAME_PAIR(FirstDownsRushing) GV_GAME_PAIR(FirstDownsPassing)
  GV_GAME_PAIR(FirstDownsPenalty) GV_GAME_PAIR(GameStatD) GV_GAME_PAIR(GameStatE) GV_GAME_PAIR(GameStatF)
  GV_GAME_PAIR(GameStatG) GV_GAME_PAIR(FourthDownsMade) GV_GAME_PAIR(GameStatI) GV_GAME_PAIR(GameStatJ)
  GV_GAME_PAIR(GameByteA) GV_GAME_PAIR(GameByteB) GV_GAME_PAIR(RedZoneTrips) GV_GAME_PAIR(GameFlagB)
  GV_GAME_PAIR(RedZoneFieldGoals) GV_GAME_PAIR(RedZoneTripsAllowed) GV_GAME_PAIR(GameFlagE)
  GV_GAME_PAIR(RedZoneFieldGoalsAllowed) GV_GAME_PAIR(GameFlagG) GV_GAME_PAIR(GameFlagH)
  GV_GAME_PAIR(TimeOfPossession) GV_GAME_PAIR(GameRateB)
#undef GV_GAME_PAIR
  for (int i = 3; i <= 4; ++i) f(a.DirectionalRuns[i], b.DirectionalRuns[i]);
  for (int i = 8; i <= 14; ++i) f(a.RunKindCounts[i], b.RunKindCounts[i]);
  for (int i = 7; i <= 12; ++i) {
    f(a.PassDepthCounts[i], b.PassDepthCounts[i]);
    f(a.RouteCounts[i], b.RouteCounts[i]);
    f(a.SplitTableA[i], b.SplitTableA[i]);
    f(a.SplitTableB[i], b.SplitTableB[i]);
  }
  for (int i = 21; i <= 30; ++i) f(a.DefenseOptionCounts[i], b.DefenseOptionCounts[i]);
  for (int i = 16; i <= 30; ++i) {
    f(a.RunSituationCounts[i], b.RunSituationCounts[i]);
    f(a.PassSituationCounts[i], b.PassSituationCounts[i]);
  }
}

// Calls f(a's counter, b's counter) for each game counter of a player's traits.
template <class Traits, class OtherTraits, class F>
void ForEachPlayerGameCounter(Traits& a, OtherTraits& b, F&& f) {
  f(a.FieldGoalAttemptYards[1], b.FieldGoalAttemptYards[1]);
  f(a.FieldGoalMadeYards[1], b.FieldGoalMadeYards[1]);
  f(a.KickCountC[1], b.KickCountC[1]);
  f(a.KickCountD[1], b.KickCountD[1]);
  f(a.KickCounterE[1], b.KickCounterE[1]);
  f(a.KickCountF[1], b.KickCountF[1]);
  f(a.KickCounterG[1], b.KickCounterG[1]);
  f(a.PlaysOnOffense[1], b.PlaysOnOffense[1]);
  f(a.PlaysOnDefense[1], b.PlaysOnDefense[1]);
  f(a.TeamOffensePlays[1], b.TeamOffensePlays[1]);
  f(a.TeamDefensePlays[1], b.TeamDefensePlays[1]);
  f(a.StartsOnOffense[1], b.StartsOnOffense[1]);
  f(a.StartsOnDefense[1], b.StartsOnDefense[1]);
  f(a.Blitzes[1], b.Blitzes[1]);
  f(a.DefenseCountB[1], b.DefenseCountB[1]);
  f(a.DefenseCountC[1], b.DefenseCountC[1]);
  f(a.MissedTackles[1], b.MissedTackles[1]);
}

// What a team's load read of those figures before it started them over, for the slot it
// loaded the team into.
struct LastGameFiguresAsRead {
  int Team = 0;  // the team of the slot's last load outside a game; 0: none
  TeamMisc Misc;
  // Each roster slot's player as read (the identity record's bytes), his game counters as read,
  // and his last-game record as read where the load started it over.
  std::array<std::array<uint8_t, PlayerIdentity::RecordLength>, RosterSize + 1> Identity{};
  std::array<PlayerTraits, RosterSize + 1> Counters{};
  std::array<bool, RosterSize + 1> DataStartedOver{};
  std::array<TeamGameData, RosterSize + 1> Data{};
  // Each player's Active as read and as the load left it.
  std::array<uint8_t, RosterSize + 1> ActiveRead{}, ActiveLoaded{};
};
extern std::array<LastGameFiguresAsRead, TeamSlotCount + 1> LastGameFiguresRead;

// A step that sets team t's last-game figures itself (a reset of the league's statistics): its
// save writes them as memory holds them, in every slot the team is loaded in.
inline void ForgetLastGameFiguresRead(int t) {
  for (LastGameFiguresAsRead& read : LastGameFiguresRead)
    if (read.Team == t) read.Team = 0;
}

// While one is alive (around a save of team t from slot s outside a game), the figures the
// slot's load started over and that nothing changed since are in memory as the load read them,
// so the save writes them as the files hold them; memory is put back as it was after.
class LastGameFiguresAsTheFilesHold {
 public:
  LastGameFiguresAsTheFilesHold(int t, int s);
  ~LastGameFiguresAsTheFilesHold();
  LastGameFiguresAsTheFilesHold(const LastGameFiguresAsTheFilesHold&) = delete;
  LastGameFiguresAsTheFilesHold& operator=(const LastGameFiguresAsTheFilesHold&) = delete;

 private:
  void Swap();
  int t_ = 0, s_ = 0;
  bool misc_ = false;
  std::array<bool, RosterSize + 1> counters_{}, data_{}, active_{};
};

}  // namespace gv
