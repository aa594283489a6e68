#pragma once
// Small helpers the lineup routines share: the kind of run in progress, a team's game plan,
// a player's records and trimmed codes, and the rounded arithmetic of the scores.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv::lineup {

// A game or a run of scheduled games is in progress.
inline bool InGame() { return Session.GameSessionActive == "Y"; }
// The game has been started or resumed on the game window.
inline bool UnderWay() { return Game.ResumedGame == "Y"; }
inline bool IsSide(int s) { return s >= 1 && s <= SideCount; }

// The game plan of a team number; an empty plan for a number without one. Inline: the slot
// checks ask it thousands of times a game.
inline const TeamGamePlan NoTeamGamePlan{};
inline const TeamGamePlan& PlanOfTeam(int team) {
  return team >= 1 && team <= ImportGamePlanEntry ? League.GamePlans[team] : NoTeamGamePlan;
}
// The coach kind of team slot s ("H", "C"), as a view into the session's text (no copy: it
// is read before every snap); empty for a slot that is not a side.
std::string_view CoachOf(int s);

inline const PlayerIdentity& Id(int s, int p) { return League.SlotPlayerIds[s][p]; }
inline const PlayerSeasonStats& Real(int s, int p) { return League.SlotPlayerStats[RealStatSet][s][p]; }
inline const PlayerSeasonStats& Replay(int s, int p) { return League.SlotPlayerStats[ReplayStatSet][s][p]; }
inline const PlayerRatings& Ratings(int s, int p) { return League.SlotPlayerRatings[s][p]; }
inline PlayerTraits& Traits(int s, int p) { return League.SlotPlayerTraits[s][p]; }
inline const PlayerUsage& Usage(int s, int p) { return League.SlotPlayerUsage[s][p]; }
inline std::string OffenseCode(int s, int p) { return Trim(Id(s, p).OffensePosition); }
inline std::string DefenseCode(int s, int p) { return Trim(Id(s, p).DefensePosition); }
inline std::string SpecialCode(int s, int p) { return Trim(Id(s, p).SpecialTeamsPosition); }

// A whole-number score times a factor that is not whole, rounded at once (halves to even).
inline long long Scale(long long score, double factor) { return RoundEven(static_cast<double>(score) * factor); }
inline long long Round(double x) { return RoundEven(x); }

// In a game a player marked "Only Play In Emergencies" keeps a hundredth of his score.
inline long long EmergencyCut(int s, int p, long long score) {
  return InGame() && Usage(s, p).OnlyPlayInEmergencies == 1 ? Scale(score, 0.01) : score;
}

}  // namespace gv::lineup
