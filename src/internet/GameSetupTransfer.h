#pragma once
// The game's set-up carried from the host to the client before the first snap: GAME-COMING
// (the starting state and every record of both teams), METER (the fatigue meters), SCOUT (the
// scouting tables), WEATHER (weather and stadium, whenever the host sets them) and the
// client's answer GAMEREADY. The host decides; the client copies, deriving only what a team
// load derives. Nothing the client applies is written to its league files.
#include <cstdint>
#include <string>

namespace gv {

inline constexpr int32_t GameComingLength = 251862;
inline constexpr int32_t MeterLength = 5420;
inline constexpr int32_t ScoutLength = 120020;
inline constexpr int32_t WeatherLength = 444;

// Message offsets of GAME-COMING's parts.
inline constexpr int GameComingSetupAt = 20;
inline constexpr int GameComingMiscAt = 5020;       // + 1000 x (slot - 1)
inline constexpr int GameComingCoachAt = 7020;      // + 2001 x (slot - 1)
inline constexpr int GameComingPlanAt = 11022;      // + 10000 x (slot - 1)
inline constexpr int GameComingTeamAt = 31022;      // + 420 x (slot - 1)
inline constexpr int GameComingPlayersAt = 31862;   // 1100 a player, slot 1 then slot 2
inline constexpr int PlayerGroupLength = 1100;
inline constexpr int CoachSlotLength = 2001;
inline constexpr int PlanSlotLength = 10000;
// The coach password inside a coach record: it never leaves this computer.
inline constexpr int CoachPasswordAt = 973;
inline constexpr int CoachPasswordLength = 12;

// ---- Host ----
// The whole GAME-COMING message of the game in progress. On the way the host repairs its own
// state as the receiver would: a negative YardsToGoal becomes 0, lineup entries outside
// 1..100 become 0.
std::string BuildGameComingMessage();
// Builds GAME-COMING (shows the message shape, InternetHostActive "Y") and sends it.
void SendGameComing();
std::string BuildFatigueMeterMessage();
// Sends METER: FatigueMeter and FatigueMeterStart of both sides (100 roster slots each), which
// the client puts in place of its own meters.
void SendFatigueMeter();
std::string BuildScoutMessage();
void SendScoutData();
std::string BuildWeatherMessage();
// Sends WEATHER while this program hosts an internet game.
void SendWeather();

// ---- Client ----
// Applies GAME-COMING; `body` is the message without its 20-character kind. A body that is
// short, names a team outside 1..192 or sides that are not 1 and 2 is dropped with a note:
// nothing is applied and no GAMEREADY is sent. True when applied.
bool IntGameSetup(const std::string& body);
// Sends GAMEREADY (once per GAME-COMING applied).
void SendGameReady();
// The whole message each, kind included. A short message or a meter that is not a finite
// number is dropped with a note, nothing applied.
bool ReceiveFatigueMeter(const std::string& message);
bool ReceiveScoutData(const std::string& message);
bool ReceiveWeather(const std::string& message);
// WEATHER that comes before the game it belongs to: a scheduled game's launch sets the weather
// (and sends it) before the team choice sends the game, and the set-up sends it again once the
// game has gone. It is checked like any WEATHER (bad content ends the session) and otherwise
// left for the set-up's own. False when it ended the session.
bool CheckEarlyWeather(const std::string& message);

// A picture name sent by the peer, reduced to a plain file name of the picture folders: the
// part after the last "\", "/" or ":"; "." and ".." become empty (the stock picture).
std::string PeerImageName(const std::string& name);

}  // namespace gv
