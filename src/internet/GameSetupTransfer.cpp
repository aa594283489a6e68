/*
 * Packs a whole game into fixed-length binary messages at the host and unpacks them at the client;
 * fatigue meters, scouting and weather travel in messages of their own. Small Put and Get helpers
 * work at byte offsets in a string, so a builder and its reader must agree on every offset and
 * width. The set-up reader checks sides, teams, formations and the play state before it overwrites
 * tables in Game and League. It then rebuilds lineups and derived figures from the received
 * records, and last of all reports that the client is ready. The other readers also check a
 * message before they store anything from it.
 */
#include "internet/GameSetupTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "session/DisplayState.h"
#include "display/FieldPictures.h"
#include "display/GameScreenRefresh.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "league/TeamPresentation.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"

namespace gv {

namespace {

// These colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr int32_t Red = 0x0000FF;

// ---- Writing into a message ----

void PutU8(std::string& m, std::size_t at, int v) { m[at] = static_cast<char>(static_cast<uint8_t>(v)); }
// Low byte first: -5 is stored as FB FF, and GetI16 gives -5 again. PutU8 keeps just the low eight
// bits, so a number that may be negative or above 255 needs this function.
void PutI16(std::string& m, std::size_t at, int v) {
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  m[at] = static_cast<char>(u & 0xFF);
  m[at + 1] = static_cast<char>(u >> 8);
}
// The bits are copied into an integer and written by shifts, so the byte order in the message does
// not depend on the computer.
void PutF64(std::string& m, std::size_t at, double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  for (int i = 0; i < 8; ++i) m[at + static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i));
}
// The text blank-padded (or cut) to the width.
void PutText(std::string& m, std::size_t at, std::size_t width, const std::string& v) {
  // Neither this loop nor the other Put helpers check bounds. The builders create each message at
  // its full length before the first write.
  for (std::size_t i = 0; i < width; ++i) m[at + i] = i < v.size() ? v[i] : ' ';
}
// The record is encoded whole into a buffer of its own and then cut to `used` bytes. Encoding
// straight into the message could run over the next field where a slot is shorter than the full
// record.
template <class R>
void PutRecord(std::string& m, std::size_t at, const R& r, std::size_t used = R::RecordLength) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  std::memcpy(&m[at], bytes.data(), std::min<std::size_t>(used, bytes.size()));
}

// ---- Reading from a message ----

int GetU8(const std::string& m, std::size_t at) { return static_cast<uint8_t>(m[at]); }
// Each byte goes through uint8_t first. A plain char may be signed, and a low byte such as FB
// would then spread its sign over the high byte.
int GetI16(const std::string& m, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | (static_cast<uint8_t>(m[at + 1]) << 8)));
}
double GetF64(const std::string& m, std::size_t at) {
  uint64_t bits = 0;
  // Starts with the highest byte, the reverse of PutF64, so the first byte read ends up on top
  // after seven shifts.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(m[at + static_cast<std::size_t>(i)]);
  double v = 0;
  std::memcpy(&v, &bits, 8);
  return v;
}
// Zero bytes at the end are cut as well as blanks. Messages start out filled with zeros, so a text
// field that was never written reads as empty.
std::string GetText(const std::string& m, std::size_t at, std::size_t width) {
  std::string t = m.substr(at, width);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
  return t;
}
// A record read from `used` bytes at `at`; the rest of the record reads as zeros.
template <class R>
R GetRecord(const std::string& m, std::size_t at, std::size_t used = R::RecordLength) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  std::memcpy(bytes.data(), m.data() + at, std::min<std::size_t>(used, bytes.size()));
  R r;
  DecodeRecord(bytes.data(), r);
  return r;
}

bool Hosting() { return Game.InternetHostActive == "Y"; }

int TeamOfSlot(int slot) { return League.SlotTeamNumber[slot]; }
bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

// ---- The set-up block (offsets within the block) ----

std::size_t OffenseLineupAt(int side, int position, int formation) {
  // The side changes fastest, then the position, then the formation, with 22 bytes for each
  // formation. Side 2, position 3, formation 2 lies at 3409 + 1 + 4 + 22 = 3436. Thirteen
  // formations fill the space up to 3695, where the defence begins.
  return 3409 + static_cast<std::size_t>((side - 1) + 2 * (position - 1) + 22 * (formation - 1));
}
std::size_t DefenseLineupAt(int side, int position, int formation) {
  // The same layout as for the offence. There is room for 16 formations of 22 bytes, which ends at
  // 4047, where the kickers begin.
  return 3695 + static_cast<std::size_t>((side - 1) + 2 * (position - 1) + 22 * (formation - 1));
}

// A side's running and passing totals of the game in progress, from its players' game lines.
struct TransferTeamTotals {
  int RushAttempts = 0, RushYards = 0, PassAttempts = 0, PassCompletions = 0, PassYards = 0;
  int RushTouchdowns = 0, InterceptionsThrown = 0, TimesSacked = 0, PassTouchdowns = 0;
};
TransferTeamTotals TransferSumGameLines(int side) {
  TransferTeamTotals t;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][side][p];
    t.RushAttempts += line.RushAttempts;
    t.RushYards += line.RushYards;
    t.PassAttempts += line.PassAttempts;
    t.PassCompletions += line.PassCompletions;
    t.PassYards += line.PassYards;
    t.RushTouchdowns += line.RushTouchdowns;
    t.InterceptionsThrown += line.PassInterceptions;
    t.TimesSacked += line.TimesSacked;
    t.PassTouchdowns += line.PassTouchdowns;
  }
  return t;
}

// Clears entries that point past the roster. It changes the host's own League tables and not just
// the message, and it has to run before the lineups are written so that both sides hold the same
// empty places.
void RepairHostLineups() {
  for (int s = 1; s <= 2; ++s) {
    for (auto& formation : League.OffenseLineups[s])
      for (auto& entry : formation)
        if (entry > RosterSize) entry = 0;
    for (auto& formation : League.DefenseLineups[s])
      for (auto& entry : formation)
        if (entry > RosterSize) entry = 0;
  }
}

void WriteSetupBlock(std::string& m) {
  GameState& g = Game;
  LeagueState& L = League;
  // Every offset in this function counts from here. IntGameSetup uses the same base and the same
  // numbers, so a field moved in one place must move in the other.
  const std::size_t b = GameComingSetupAt;
  PutU8(m, b + 0, g.InternetClientTeamSide);
  PutU8(m, b + 1, g.InternetHostTeamSide);
  PutU8(m, b + 2, LeagueRules.TwoPointConversion);
  PutU8(m, b + 9, L.SlotTeamNumber[1]);
  PutU8(m, b + 10, L.SlotTeamNumber[2]);
  PutI16(m, b + 13, g.GameParkIndex);
  PutU8(m, b + 15, g.GameQuarter);
  PutI16(m, b + 16, g.QuarterSecondsLeft);
  PutU8(m, b + 18, g.CurrentDown);
  PutU8(m, b + 19, g.YardsToGo);
  PutText(m, b + 20, 30, g.PlayboxState);
  if (g.ScoringLineCount >= 1 && g.ScoringLineCount <= 254) PutU8(m, b + 52, g.ScoringLineCount);
  const int lines = std::min(g.ScoringLineCount, 40);
  for (int i = 1; i <= lines; ++i) PutText(m, b + 53 + 80 * static_cast<std::size_t>(i), 80, g.ScoringLines[i]);
  PutText(m, b + 3333, 1, g.ResumedGame);
  PutU8(m, b + 3342, g.OffenseSide);
  PutU8(m, b + 3343, g.DefenseSide);
  PutU8(m, b + 3344, g.OffenseFormation);
  PutU8(m, b + 3345, g.DefenseFormation);
  // The field is one unsigned byte, so -3 would reach the client as 253. The correction also stays
  // in the host's game state.
  if (g.YardsToGoal < 0) g.YardsToGoal = 0;
  PutU8(m, b + 3346, g.YardsToGoal);
  // When the value is 0 or less nothing is written, and the zero the message was created with
  // stands.
  if (g.SpecialNarrationCode > 0) PutU8(m, b + 3366, g.SpecialNarrationCode);
  if (g.FirstHalfReceiver > 0) PutU8(m, b + 3367, g.FirstHalfReceiver);
  if (g.FirstHalfKicker > 0) PutU8(m, b + 3368, g.FirstHalfKicker);
  // This field holds only the first six characters. The client takes the wind from the
  // 20-character field at 4757.
  PutText(m, b + 3371, 6, g.WindText.substr(0, std::min<std::size_t>(6, g.WindText.size())));
  PutText(m, b + 3377, 12, g.PrecipitationText);
  PutU8(m, b + 3389, g.SnowLevel);
  PutU8(m, b + 3390, g.RainLevel);
  for (int s = 1; s <= 2; ++s) {
    PutU8(m, b + 3391 + static_cast<std::size_t>(s - 1), g.TeamScore[s]);
    for (int q = 1; q <= 7; ++q) PutU8(m, b + 3393 + static_cast<std::size_t>(7 * (s - 1) + q - 1), g.QuarterScores[s][q]);
  }
  RepairHostLineups();
  for (int s = 1; s <= 2; ++s) {
    for (int f = 1; f <= 12; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) PutU8(m, b + OffenseLineupAt(s, k, f), L.OffenseLineups[s][f][k]);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) PutU8(m, b + DefenseLineupAt(s, k, f), L.DefenseLineups[s][f][k]);
    const std::size_t o = static_cast<std::size_t>(s - 1);
    PutU8(m, b + 4047 + o, L.FieldGoalKicker[s]);
    PutU8(m, b + 4049 + o, L.KickoffKicker[s]);
    PutU8(m, b + 4051 + o, L.ExtraPointKicker[s]);
    PutU8(m, b + 4053 + o, L.Punter[s]);
    PutU8(m, b + 4055 + o, L.PuntReturner1[s]);
    PutU8(m, b + 4057 + o, L.PuntReturner2[s]);
    // The two sides alternate: side 1's three returners lie at 4059, 4061 and 4063, side 2's at
    // 4060, 4062 and 4064.
    for (int r = 1; r <= 3; ++r) PutU8(m, b + 4059 + 2 * static_cast<std::size_t>(r - 1) + o, L.KickReturners[s][r]);
    // The running team totals, for information.
    PutU8(m, b + 4073 + o, g.TeamKickReturns[s]);
    // A two-byte field needs a step of 2 from one side to the other, hence 2 * o here where the
    // one-byte fields use o.
    PutI16(m, b + 4075 + 2 * o, g.TeamKickReturnYards[s]);
    PutU8(m, b + 4081 + o, g.TeamSafeties[s]);
    // The running and passing totals are the sums of the side's players' game lines.
    const TransferTeamTotals totals = TransferSumGameLines(s);
    PutU8(m, b + 4091 + o, totals.RushAttempts);
    PutI16(m, b + 4093 + 2 * o, totals.RushYards);
    PutU8(m, b + 4097 + o, totals.PassAttempts);
    PutU8(m, b + 4099 + o, totals.PassCompletions);
    PutI16(m, b + 4101 + 2 * o, totals.PassYards);
    PutU8(m, b + 4105 + o, totals.RushTouchdowns);
    PutU8(m, b + 4107 + o, totals.InterceptionsThrown);
    PutU8(m, b + 4109 + o, totals.TimesSacked);
    PutU8(m, b + 4111 + o, totals.PassTouchdowns);
    PutU8(m, b + 4113 + o, g.TeamExtraPointAttempts[s]);
    PutU8(m, b + 4115 + o, g.TeamExtraPointsMade[s]);
    PutU8(m, b + 4117 + o, g.TeamFieldGoalAttempts[s]);
    PutU8(m, b + 4119 + o, g.TeamFieldGoalsMade[s]);
    PutU8(m, b + 4121 + o, g.TeamPunts[s]);
    PutI16(m, b + 4123 + 2 * o, g.TeamPuntYards[s]);
    PutU8(m, b + 4127 + o, g.TeamPuntReturns[s]);
    PutI16(m, b + 4129 + 2 * o, g.TeamPuntReturnYards[s]);
    for (int p = 1; p <= RosterSize; ++p) {
      // Every side has room for 100 players in each table. Player 5 of side 2 has index 104, so
      // his runner level lies at 4135 + 104 = 4239.
      const std::size_t i = static_cast<std::size_t>(100 * (s - 1) + p - 1);
      PutU8(m, b + 4135 + i, L.RunnerUsageLevel[s][p]);
      PutU8(m, b + 4335 + i, L.ReceiverUsageLevel[s][p]);
      PutU8(m, b + 4535 + i, L.PasserUsageLevel[s][p]);
    }
    PutU8(m, b + 4827 + o, L.LongSnapperPlayer[s]);
    PutU8(m, b + 4829 + o, L.HolderPlayer[s]);
    const int t = TeamOfSlot(s);
    // The team number indexes the league tables. For an invalid one the two text fields stay zero
    // and read as empty.
    if (ValidTeam(t)) {
      PutText(m, b + 4777 + 25 * o, 25, Trim(L.TeamMiscRecords[t].LogoImageFile));
      PutText(m, b + 4835 + 30 * o, 30, Trim(L.GamePlans[t].TeamFontName));
    }
  }
  PutI16(m, b + 4755, g.GameTemperature);
  PutText(m, b + 4757, 20, g.WindText);
  PutText(m, b + 4895, 10, g.GamePark.Surface == 3 ? "GRASS" : "TURF");
}

void Drop(const std::string& kind) { NoteIgnoredMessage(kind); }

}  // namespace

// Keeps what follows the last slash, backslash or colon, because the peer's folders need not exist
// on this computer: "C:\art\logo.bmp" becomes "logo.bmp". A name that ends in a separator gives an
// empty text, and so do "." and "..".
std::string PeerImageName(const std::string& name) {
  std::string t = Trim(name);
  const std::size_t cut = t.find_last_of("\\/:");
  if (cut != std::string::npos) t = t.substr(cut + 1);
  t = Trim(t);
  if (t == "." || t == "..") t.clear();
  return t;
}

// ---- Host ----

std::string BuildGameComingMessage() {
  LeagueState& L = League;
  // Filled with zeros at full length, so whatever the steps below leave out reads as 0 or as an
  // empty text at the client.
  std::string m(static_cast<std::size_t>(GameComingLength), '\0');
  PutText(m, 0, 20, "GAME-COMING");
  WriteSetupBlock(m);
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    const int t = TeamOfSlot(s);
    if (ValidTeam(t)) {
      PutRecord(m, GameComingMiscAt + 1000 * o, L.TeamMiscRecords[t]);
      // The record has to be written before the blanks that follow: they overwrite its password
      // bytes, and in the other order the password would be back in the message.
      PutRecord(m, GameComingCoachAt + CoachSlotLength * o, L.CoachRecords[t], CoachRecord::UsedLength);
      // The password stays on this computer: the peer gets blanks (the protection flag travels).
      PutText(m, GameComingCoachAt + CoachSlotLength * o + CoachPasswordAt, CoachPasswordLength, "");
      PutRecord(m, GameComingPlanAt + PlanSlotLength * o, L.GamePlans[t], TeamGamePlan::UsedLength);
    }
    // Indexed by the side and not by the team number, so it needs no valid team.
    PutRecord(m, GameComingTeamAt + 420 * o, L.SlotTeam[s]);
  }
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      // Each player has a group of his own with one record at every 100 bytes. Player 1 of side 2
      // is group 100. Of the extra statistics and the arrays only sets 2 and 3 travel, while all
      // three sets of the season statistics do.
      const std::size_t at = GameComingPlayersAt + PlayerGroupLength * static_cast<std::size_t>(100 * (s - 1) + p - 1);
      PutRecord(m, at, L.SlotPlayerIds[s][p]);
      for (int set = 1; set <= 3; ++set) PutRecord(m, at + 100 * static_cast<std::size_t>(set), L.SlotPlayerStats[set][s][p]);
      PutRecord(m, at + 400, L.SlotPlayerExtraStats[2][s][p]);
      PutRecord(m, at + 500, L.SlotPlayerExtraStats[3][s][p]);
      PutRecord(m, at + 600, L.SlotPlayerStatArrays[2][s][p]);
      PutRecord(m, at + 700, L.SlotPlayerStatArrays[3][s][p]);
      PutRecord(m, at + 800, L.SlotPlayerRatings[s][p]);
      PutRecord(m, at + 900, L.SlotPlayerTraits[s][p]);
      PutRecord(m, at + 1000, L.SlotPlayerUsage[s][p]);
    }
  return m;
}

void SendGameComing() {
  if (FormControl* shape = GameForm.Find("MessageShape")) shape->Visible = true;
  Game.InternetHostActive = "Y";
  ResetInternetPlayForNewGame();
  Game.InternetMessage = BuildGameComingMessage();
  SendToPeer(Game.InternetMessage);
  // The client holds every game line from here: later messages carry those that change.
  NoteGameLinesSent();
}

std::string BuildFatigueMeterMessage() {
  std::string m(static_cast<std::size_t>(MeterLength), '\0');
  PutText(m, 0, 20, "METER");
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      // Eight bytes for each player and 800 for each side make 1600 for one table, so the start
      // values follow at 1620. The meter of player 3 on side 2 lies at 20 + 16 + 800 = 836.
      const std::size_t i = static_cast<std::size_t>(8 * (p - 1) + 800 * (s - 1));
      PutF64(m, 20 + i, League.FatigueMeter[s][p]);
      PutF64(m, 1620 + i, League.FatigueMeterStart[s][p]);
    }
  return m;
}

void SendFatigueMeter() { SendToPeer(BuildFatigueMeterMessage()); }

std::string BuildScoutMessage() {
  std::string m(static_cast<std::size_t>(ScoutLength), '\0');
  PutText(m, 0, 20, "SCOUT");
  for (int s = 1; s <= 2; ++s) {
    const int t = TeamOfSlot(s);
    // The skipped side keeps its 60000 bytes of zeros, so the other side's data stays at its fixed
    // place.
    if (!ValidTeam(t)) continue;
    const std::size_t at = 20 + 60000 * static_cast<std::size_t>(s - 1);
    PutRecord(m, at, League.TeamOffenseScouting[t]);
    PutRecord(m, at + 30000, League.TeamDefenseScouting[t]);
  }
  return m;
}

void SendScoutData() { SendToPeer(BuildScoutMessage()); }

std::string BuildWeatherMessage() {
  const GameState& g = Game;
  std::string m(static_cast<std::size_t>(WeatherLength), '\0');
  PutText(m, 0, 20, "WEATHER");
  PutI16(m, 20, g.GameTemperature);
  PutText(m, 22, 10, Trim(g.WindText));
  PutText(m, 32, 20, Trim(g.PrecipitationText));
  PutU8(m, 52, g.RainLevel);
  PutU8(m, 53, g.SnowLevel);
  // Bytes 54 to 61 before this field are not written and stay zero.
  PutF64(m, 62, g.FootingModifier);
  PutU8(m, 70, g.WindSpeed);
  PutU8(m, 71, g.SpecialNarrationCode);
  PutI16(m, 72, g.GameParkIndex);
  PutU8(m, 74, g.GamePark.Surface);
  PutText(m, 75, 30, Trim(g.GamePark.ParkName));
  PutText(m, 105, 30, Trim(g.GamePark.ParkCity));
  // Slot 2 is the home team, and its pictures go along: three vertical field names from 135 and
  // three field names from 225, each 30 characters wide.
  const int home = TeamOfSlot(2);
  if (ValidTeam(home)) {
    for (int i = 1; i <= 3; ++i) {
      PutText(m, 135 + 30 * static_cast<std::size_t>(i - 1), 30, League.GamePlans[home].VerticalFieldImageFiles[i]);
      PutText(m, 225 + 30 * static_cast<std::size_t>(i - 1), 30, League.TeamMiscRecords[home].FieldImageFiles[i]);
    }
  }
  return m;
}

void SendWeather() {
  // Unlike the meter and the scouting data, the weather is sent only while this program is the
  // host; otherwise the call does nothing.
  if (Hosting()) SendToPeer(BuildWeatherMessage());
}

// ---- Client ----

void SendGameReady() { SendToPeer(PadField("GAMEREADY", 20)); }

// Applies the host's game in numbered steps. A refusal returns false before a table is touched;
// after the checks no step gives up. The order matters: player records come before the depth
// charts and roles taken from them, the host's explicit kickers and returners come after those
// roles, and the ready message goes out at the very end.
bool IntGameSetup(const std::string& body) {
  // The body read with the kind in front again, so the offsets are the message's.
  if (static_cast<int32_t>(body.size()) < GameComingLength - 20) {
    Drop("GAME-COMING");
    return false;
  }
  const std::string m = PadField("GAME-COMING", 20) + body;
  const std::size_t b = GameComingSetupAt;
  const int clientSide = GetU8(m, b + 0), hostSide = GetU8(m, b + 1);
  const int team1 = GetU8(m, b + 9), team2 = GetU8(m, b + 10);
  const int offense = GetU8(m, b + 3342), defense = GetU8(m, b + 3343);
  const int offenseFormation = GetU8(m, b + 3344), defenseFormation = GetU8(m, b + 3345);
  const bool sidesOk = (clientSide == 1 || clientSide == 2) && (hostSide == 1 || hostSide == 2) && clientSide != hostSide;
  // Offence and defence may still be 0, for instance before a kickoff has settled them. The
  // client's and the host's side may not: they must be 1 and 2 in either order.
  const auto sideOrNone = [](int s) { return s >= 0 && s <= 2; };
  // Outside these the body cannot be applied without writing past the tables.
  if (!sidesOk || !ValidTeam(team1) || !ValidTeam(team2) || !sideOrNone(offense) || !sideOrNone(defense) ||
      offenseFormation > OffenseFormationCount || defenseFormation > DefenseFormationCount) {
    Drop("GAME-COMING");
    return false;
  }
  // The step the game goes on from: a text no host writes would stop the client's game.
  const std::string state = PeerCode(GetText(m, b + 20, 30));
  // An empty state passes. DEFENSE-TIME-OPTION is accepted by name, in addition to what
  // KnownPlayboxState takes.
  if (!state.empty() && !KnownPlayboxState(state) && state != "DEFENSE-TIME-OPTION") {
    Drop("GAME-COMING");
    return false;
  }
  GameState& g = Game;
  LeagueState& L = League;

  // 1.
  InternetSession.Client.ConnectEnabled = false;
  InternetSession.RefreshClientWindow();
  // 2.
  PrepareGameTeams();
  g.TeamLoopIndex = g.SavedTeamLoopIndex;
  // 3, 4.
  L.SlotTeamNumber[1] = static_cast<int16_t>(team1);
  // Both numbers must be set before the loop below, because TeamOfSlot reads them to find the
  // league rows that receive the records. Those rows are overwritten in memory, which is why
  // ClientGameDone loads the league again after the game.
  L.SlotTeamNumber[2] = static_cast<int16_t>(team2);
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    const int t = TeamOfSlot(s);
    TeamMisc misc = GetRecord<TeamMisc>(m, GameComingMiscAt + 1000 * o);
    // Every picture name from the peer is cut to a bare file name before its record enters the
    // league tables.
    misc.LogoImageFile = PeerImageName(misc.LogoImageFile);
    for (int i = 1; i <= 3; ++i) misc.FieldImageFiles[i] = PeerImageName(misc.FieldImageFiles[i]);
    L.TeamMiscRecords[t] = misc;
    CoachRecord coach = GetRecord<CoachRecord>(m, GameComingCoachAt + CoachSlotLength * o, CoachRecord::UsedLength);
    coach.CoachPassword.fill(' ');
    L.CoachRecords[t] = coach;
    TeamGamePlan plan = GetRecord<TeamGamePlan>(m, GameComingPlanAt + PlanSlotLength * o, TeamGamePlan::UsedLength);
    for (int i = 1; i <= 3; ++i) plan.VerticalFieldImageFiles[i] = PeerImageName(plan.VerticalFieldImageFiles[i]);
    plan.CoachPhotoFile = PeerImageName(plan.CoachPhotoFile);
    L.GamePlans[t] = plan;
    L.SlotTeam[s] = GetRecord<TeamRecord>(m, GameComingTeamAt + 420 * o);
  }
  // 5.
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      // The same group layout as in BuildGameComingMessage, with one record at every 100 bytes.
      const std::size_t at = GameComingPlayersAt + PlayerGroupLength * static_cast<std::size_t>(100 * (s - 1) + p - 1);
      L.SlotPlayerIds[s][p] = GetRecord<PlayerIdentity>(m, at);
      for (int set = 1; set <= 3; ++set)
        L.SlotPlayerStats[set][s][p] = GetRecord<PlayerSeasonStats>(m, at + 100 * static_cast<std::size_t>(set));
      L.SlotPlayerExtraStats[2][s][p] = GetRecord<PlayerExtraStats>(m, at + 400);
      L.SlotPlayerExtraStats[3][s][p] = GetRecord<PlayerExtraStats>(m, at + 500);
      L.SlotPlayerStatArrays[2][s][p] = GetRecord<PlayerStatArrays>(m, at + 600);
      L.SlotPlayerStatArrays[3][s][p] = GetRecord<PlayerStatArrays>(m, at + 700);
      L.SlotPlayerRatings[s][p] = GetRecord<PlayerRatings>(m, at + 800);
      L.SlotPlayerTraits[s][p] = GetRecord<PlayerTraits>(m, at + 900);
      L.SlotPlayerUsage[s][p] = GetRecord<PlayerUsage>(m, at + 1000);
    }
  // 6.
  g.GamePark.ParkCity.clear();
  g.GameParkIndex = GetI16(m, b + 13);
  for (int s = 1; s <= 2; ++s) {
    const std::string font = GetText(m, b + 4835 + 30 * static_cast<std::size_t>(s - 1), 30);
    // Replaces the font name that came inside the plan record. The message field holds 30
    // characters, but only 20 are kept.
    L.GamePlans[TeamOfSlot(s)].TeamFontName = Left(Trim(font), 20);
  }
  // 7.
  g.SnowLevel = std::min(GetU8(m, b + 3389), 4);
  // Levels above 4 are lowered to 4 and the game is not refused for them; the rain below is
  // treated the same way.
  g.RainLevel = std::min(GetU8(m, b + 3390), 4);
  g.GameTemperature = GetI16(m, b + 4755);
  g.WindText = GetText(m, b + 4757, 20);
  g.PrecipitationText = GetText(m, b + 3377, 12);
  g.PlayboxState = state;
  g.GameQuarter = GetU8(m, b + 15);
  // The clock is a signed field, so a negative value is possible and is raised to 0.
  g.QuarterSecondsLeft = std::max(0, GetI16(m, b + 16));
  g.CurrentDown = static_cast<int16_t>(GetU8(m, b + 18));
  g.YardsToGo = static_cast<int16_t>(GetU8(m, b + 19));
  g.YardsToGoal = static_cast<int16_t>(GetU8(m, b + 3346));
  g.OffenseSide = static_cast<uint16_t>(offense);
  g.DefenseSide = static_cast<uint16_t>(defense);
  g.OffenseFormation = offenseFormation;
  g.DefenseFormation = defenseFormation;
  g.InternetClientTeamSide = clientSide;
  g.InternetHostTeamSide = hostSide;
  LeagueRules.TwoPointConversion = static_cast<uint8_t>(GetU8(m, b + 2));
  Display.FieldSurface = Trim(GetText(m, b + 4895, 10));
  g.InternetClientActive = "Y";
  // With the host flag off, Hosting answers false and SendWeather sends nothing from this side.
  g.InternetHostActive = "N";
  g.InstantGame = "N";
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameSessionActive = "Y";
  g.WindowCallerContext = "GAME";
  // 8.
  for (int s = 1; s <= 2; ++s) {
    g.TeamScore[s] = GetU8(m, b + 3391 + static_cast<std::size_t>(s - 1));
    for (int q = 1; q <= 7; ++q) g.QuarterScores[s][q] = GetU8(m, b + 3393 + static_cast<std::size_t>(7 * (s - 1) + q - 1));
  }
  // The kicking game's running team totals (a game resumed at the host goes on from them).
  for (int s = 1; s <= 2; ++s) {
    // The running and passing totals in the block, 4091 to 4112, are not read here. They are sums
    // of the players' game lines, which came along with the player records.
    const std::size_t o = static_cast<std::size_t>(s - 1);
    g.TeamKickReturns[s] = GetU8(m, b + 4073 + o);
    g.TeamKickReturnYards[s] = GetI16(m, b + 4075 + 2 * o);
    g.TeamSafeties[s] = GetU8(m, b + 4081 + o);
    g.TeamExtraPointAttempts[s] = GetU8(m, b + 4113 + o);
    g.TeamExtraPointsMade[s] = GetU8(m, b + 4115 + o);
    g.TeamFieldGoalAttempts[s] = GetU8(m, b + 4117 + o);
    g.TeamFieldGoalsMade[s] = GetU8(m, b + 4119 + o);
    g.TeamPunts[s] = GetU8(m, b + 4121 + o);
    g.TeamPuntYards[s] = GetI16(m, b + 4123 + 2 * o);
    g.TeamPuntReturns[s] = GetU8(m, b + 4127 + o);
    g.TeamPuntReturnYards[s] = GetI16(m, b + 4129 + 2 * o);
  }
  // The limit matches the 40 texts the host sends; a count of 45 is taken as 40, and no line is
  // read from the fields behind them.
  g.ScoringLineCount = std::min(GetU8(m, b + 52), 40);
  for (int i = 1; i <= g.ScoringLineCount; ++i) g.ScoringLines[i] = GetText(m, b + 53 + 80 * static_cast<std::size_t>(i), 80);
  // 9. Entries outside the roster are empty places.
  const auto rosterSlot = [](int v) { return static_cast<uint8_t>(v <= RosterSize ? v : 0); };
  for (int s = 1; s <= 2; ++s) {
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) L.OffenseLineups[s][f][k] = rosterSlot(GetU8(m, b + OffenseLineupAt(s, k, f)));
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) L.DefenseLineups[s][f][k] = rosterSlot(GetU8(m, b + DefenseLineupAt(s, k, f)));
  }
  // 10.
  for (int s = 1; s <= 2; ++s) {
    // The roles are cleared before the roster is gone through. When two players carry the same
    // role, the later one in the roster keeps it.
    ClearRoleHolders(s);
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = static_cast<std::size_t>(100 * (s - 1) + p - 1);
      L.RunnerUsageLevel[s][p] = static_cast<uint8_t>(std::min(GetU8(m, b + 4135 + i), 3));
      L.ReceiverUsageLevel[s][p] = static_cast<uint8_t>(std::min(GetU8(m, b + 4335 + i), 3));
      L.PasserUsageLevel[s][p] = static_cast<uint8_t>(std::min(GetU8(m, b + 4535 + i), 3));
      const PlayerRatings& r = L.SlotPlayerRatings[s][p];
      // The first 12 formations are held in an array of the record and the 13th in a field of its
      // own. The defence is split in the same way, after 15.
      for (int f = 1; f <= 12; ++f) L.DepthCharts[s][p][f] = r.OffenseFormationPositions[f];
      L.DepthCharts[s][p][13] = r.OffenseFormation13Position;
      for (int f = 1; f <= 15; ++f) L.DefenseDepthCharts[s][p][f] = r.DefenseFormationPositions[f];
      L.DefenseDepthCharts[s][p][16] = r.DefenseFormation16Position;
      const PlayerIdentity& id = L.SlotPlayerIds[s][p];
      const auto slot = static_cast<uint8_t>(p);
      if (id.KickReturnerRole >= 1 && id.KickReturnerRole <= 3) L.KickReturners[s][id.KickReturnerRole] = slot;
      if (id.PuntReturnerRole == 1) L.PuntReturner1[s] = p;
      if (id.PunterRole == 1) L.Punter[s] = p;
      if (id.PlaceKickerRole == 1) L.FieldGoalKicker[s] = p;
      if (id.KickoffRole == 1) L.KickoffKicker[s] = slot;
      if (L.SlotPlayerUsage[s][p].ExtraPointKickerRole == 1) L.ExtraPointKicker[s] = slot;
    }
  }
  // 11.
  for (int s = 1; s <= 2; ++s) {
    const int year = L.SlotTeam[s].SeasonYear;
    // The length of a season by year: 12 games for 1940 to 1961 and 14 for 1962 to 1977. Any other
    // year, earlier or later, gives 16.
    L.RealSeasonGames[s] = year >= 1940 && year <= 1961 ? 12 : year >= 1962 && year <= 1977 ? 14 : 16;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
      if (real.Games != 0) continue;
      // Only a player with 0 games gets an estimate. With 16 games and a durability of 7 it is
      // 11.2, rounded to 11; a durability of 3 gives 5, which is raised to the minimum of 6. The
      // upper limit keeps the figure within its byte.
      const double games = std::floor(0.5 + L.RealSeasonGames[s] * L.SlotPlayerTraits[s][p].Durability / 10.0);
      real.Games = static_cast<uint8_t>(std::clamp(games, 6.0, 255.0));
    }
  }
  // 12.
  for (int s = 1; s <= 2; ++s) {
    // BuildTeamLineups takes no argument, so the side is handed over in CurrentTeamSlot. By now
    // the depth charts above are filled.
    L.CurrentTeamSlot = s;
    BuildTeamLineups();
  }
  // 13.
  for (int s = 1; s <= 2; ++s) {
    const std::size_t o = static_cast<std::size_t>(s - 1);
    // From here the host's current choices replace those derived from the player records. If the
    // roster names slot 12 as punter and the host sends 30, the punter is 30. A 0 from the host
    // also replaces the derived player.
    L.LongSnapperPlayer[s] = rosterSlot(GetU8(m, b + 4827 + o));
    L.HolderPlayer[s] = rosterSlot(GetU8(m, b + 4829 + o));
    L.FieldGoalKicker[s] = rosterSlot(GetU8(m, b + 4047 + o));
    L.KickoffKicker[s] = rosterSlot(GetU8(m, b + 4049 + o));
    L.ExtraPointKicker[s] = rosterSlot(GetU8(m, b + 4051 + o));
    L.Punter[s] = rosterSlot(GetU8(m, b + 4053 + o));
    L.PuntReturner1[s] = rosterSlot(GetU8(m, b + 4055 + o));
    L.PuntReturner2[s] = rosterSlot(GetU8(m, b + 4057 + o));
    for (int r = 1; r <= 3; ++r) L.KickReturners[s][r] = rosterSlot(GetU8(m, b + 4059 + 2 * static_cast<std::size_t>(r - 1) + o));
  }
  // 14.
  if (FormControl* shape = GameForm.Find("MessageShape")) {
    shape->BackColor = Red;
    shape->Visible = true;
  }
  // 15.
  const int keptPlayer = L.CurrentPlayerIndex;
  for (int s = 1; s <= 2; ++s) {
    L.CurrentTeamSlot = s;
    for (int p = 1; p <= RosterSize; ++p) {
      // The player to normalize is named by the current side and player index. The loop therefore
      // changes the shared index, which is put back from keptPlayer further down.
      L.CurrentPlayerIndex = p;
      NormalizePlayerName();
    }
    const int t = TeamOfSlot(s);
    const auto ofTeam = [&](int p) { return L.SlotPlayerIds[s][p].TeamNumber == t; };
    for (int p = 1; p <= RosterSize; ++p) {
      if (!ofTeam(p)) continue;
      const std::string last = Trim(L.PlayerLastNames[s][p]);
      if (last.empty()) continue;
      // Looks for another player of the same team with the same last name, after all names of the
      // side have been normalized. Two players named Smith get an initial, as in "Smith,J". The
      // first match is enough, and a name that occurs once keeps its short form.
      for (int q = 1; q <= RosterSize; ++q) {
        if (q == p || !ofTeam(q) || Trim(L.PlayerLastNames[s][q]) != last) continue;
        L.PlayerShortNames[s][p] = last + "," + Left(Trim(L.PlayerFirstNames[s][p]), 1);
        break;
      }
    }
  }
  L.CurrentPlayerIndex = keptPlayer;
  ComputeRunAndReceivingFigures();
  // 16.
  L.CurrentTeamSlot = clientSide;
  // CurrentTeamSlot has just been set to the client's side and stays there, so the defaults are
  // made with the client's team as the current one.
  SetDefaultQuickDefenses();
  // 17.
  g.InternetSetupDone = "Y";
  // The flag above has to be set first: ClientMessage drops most game messages without it, and the
  // host may start sending them once it has this answer.
  SendGameReady();
  return true;
}

namespace {
// A text of a peer's message: only characters that are shown, no control bytes.
bool ShownText(const std::string& text) {
  // The cast matters where char is signed: letters above 0x7F would be negative and fail as
  // control bytes. With it they pass.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}
}  // namespace

bool ReceiveFatigueMeter(const std::string& message) {
  if (static_cast<int32_t>(message.size()) < MeterLength) {
    EndForBadMessage("METER");
    return false;
  }
  // Both meters of every player (the meter and its start) are percentages.
  for (int i = 0; i < 400; ++i) {
    // The 400 values are two tables of two sides with 100 players each. All are tested before the
    // first is stored, so one bad value leaves both meters as they were. The isfinite test is
    // needed because a NaN would pass both comparisons.
    const double v = GetF64(message, 20 + 8 * static_cast<std::size_t>(i));
    if (!std::isfinite(v) || v < 0 || v > 100) {
      EndForBadMessage("METER");
      return false;
    }
  }
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = static_cast<std::size_t>(8 * (p - 1) + 800 * (s - 1));
      League.FatigueMeter[s][p] = GetF64(message, 20 + i);
      League.FatigueMeterStart[s][p] = GetF64(message, 1620 + i);
    }
  return true;
}

bool ReceiveScoutData(const std::string& message) {
  // The data goes into rows chosen by the team numbers of the current game, so both numbers must
  // be valid before anything is stored.
  if (static_cast<int32_t>(message.size()) < ScoutLength || !ValidTeam(TeamOfSlot(1)) || !ValidTeam(TeamOfSlot(2))) {
    Drop("SCOUT");
    return false;
  }
  for (int s = 1; s <= 2; ++s) {
    const int t = TeamOfSlot(s);
    const std::size_t at = 20 + 60000 * static_cast<std::size_t>(s - 1);
    League.TeamOffenseScouting[t] = GetRecord<ScoutingRecord>(message, at);
    League.TeamDefenseScouting[t] = GetRecord<ScoutingRecord>(message, at + 30000);
  }
  return true;
}

namespace {
// The weather a game can have: a temperature the set-up or the park's climate gives, the
// rain and snow levels of the set-up's list, a footing change of a few tenths, a wind of the
// list or the park's, a park of the parks file, and texts that are shown.
bool WeatherInRange(const std::string& m) {
  const double footing = GetF64(m, 62);
  if (!std::isfinite(footing) || footing < -10 || footing > 10) return false;
  const int temperature = GetI16(m, 20);
  if (temperature < -60 || temperature > 150) return false;
  // A rain or snow level of 5 passes this test, but ReceiveWeather stores it as 4.
  if (GetU8(m, 52) > 5 || GetU8(m, 53) > 5 || GetU8(m, 70) > 99) return false;
  if (GetI16(m, 72) < 0) return false;
  // The same fields that BuildWeatherMessage writes, the six picture names included. GetText drops
  // zero bytes at the end, so an unused field passes, while a zero byte in the middle of a text
  // does not.
  for (const auto& [at, width] : {std::pair<std::size_t, std::size_t>{22, 10}, {32, 20}, {75, 30}, {105, 30},
                                  {135, 30}, {165, 30}, {195, 30}, {225, 30}, {255, 30}, {285, 30}})
    if (!ShownText(GetText(m, at, width))) return false;
  return true;
}
}  // namespace

// Tests the message as ReceiveWeather does but stores nothing from it. The set-up that follows
// brings its own temperature, wind text, rain and snow.
bool CheckEarlyWeather(const std::string& message) {
  if (static_cast<int32_t>(message.size()) < WeatherLength || !WeatherInRange(message)) {
    EndForBadMessage("WEATHER");
    return false;
  }
  return true;
}

bool ReceiveWeather(const std::string& message) {
  if (static_cast<int32_t>(message.size()) < WeatherLength || !WeatherInRange(message)) {
    EndForBadMessage("WEATHER");
    return false;
  }
  GameState& g = Game;
  g.GameTemperature = GetI16(message, 20);
  g.WindText = Trim(GetText(message, 22, 10));
  g.PrecipitationText = Trim(GetText(message, 32, 20));
  g.RainLevel = std::min(GetU8(message, 52), 4);
  g.SnowLevel = std::min(GetU8(message, 53), 4);
  g.FootingModifier = GetF64(message, 62);
  g.WindSpeed = GetU8(message, 70);
  g.SpecialNarrationCode = GetU8(message, 71);
  g.GameParkIndex = GetI16(message, 72);
  g.GamePark.Surface = static_cast<uint8_t>(GetU8(message, 74));
  // The message gives the park's name and city 30 characters each, and only the first 25 are kept.
  g.GamePark.ParkName = Left(Trim(GetText(message, 75, 30)), 25);
  g.GamePark.ParkCity = Left(Trim(GetText(message, 105, 30)), 25);
  const int home = TeamOfSlot(2);
  // Slot 2 is the home team here as well, so the pictures land with the team whose names the host
  // sent.
  if (ValidTeam(home)) {
    for (int i = 1; i <= 3; ++i) {
      League.GamePlans[home].VerticalFieldImageFiles[i] =
          PeerImageName(GetText(message, 135 + 30 * static_cast<std::size_t>(i - 1), 30));
      League.TeamMiscRecords[home].FieldImageFiles[i] =
          PeerImageName(GetText(message, 225 + 30 * static_cast<std::size_t>(i - 1), 30));
    }
  }
  g.ExpandedFieldShown = 0;
  // Comes after the surface and the picture names are stored, so the picture is loaded for the new
  // park and the screen is drawn with it.
  LoadFieldSurfaceImage();
  RefreshGameScreen();
  return true;
}

}  // namespace gv
