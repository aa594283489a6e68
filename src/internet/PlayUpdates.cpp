#include "internet/PlayUpdates.h"

#include <algorithm>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "gamewindow/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "platform/Texts.h"

namespace gv {

GV_RECORD_FIELDS(ScoreboardMessage)

namespace {

bool UpdatesHosting() { return Game.InternetHostActive == "Y"; }
bool UpdatesSideOk(int side) { return side == 1 || side == 2; }
uint8_t UpdatesByte(long v) { return static_cast<uint8_t>(std::clamp(v, 0L, 255L)); }
int16_t UpdatesI16(long v) { return static_cast<int16_t>(std::clamp(v, -32768L, 32767L)); }

// A record's image with the bytes no field writes zero, then blank filler to `length`.
template <class R>
std::string UpdatesImage(const R& r, int32_t length) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  std::string text(bytes.begin(), bytes.end());
  text.resize(static_cast<std::size_t>(length), ' ');
  return text;
}

template <class R>
bool UpdatesDecode(const std::string& message, R& r) {
  if (message.size() < static_cast<std::size_t>(R::RecordLength)) return false;
  std::vector<uint8_t> bytes(message.begin(), message.begin() + R::RecordLength);
  DecodeRecord(bytes.data(), r);
  return true;
}

}  // namespace

// ---- SCOREBOARD ----

std::string BuildScoreboardMessage() {
  GameState& g = Game;
  if (g.YardsToGo < 0) g.YardsToGo = 0;
  if (g.YardsToGoal < 0) g.YardsToGoal = 0;
  ScoreboardMessage r;
  r.GameQuarter = UpdatesByte(g.GameQuarter);
  r.CurrentDown = UpdatesByte(g.CurrentDown);
  r.YardsToGo = UpdatesByte(g.YardsToGo);
  r.YardsToGoal = UpdatesByte(g.YardsToGoal);
  r.QuarterSecondsLeft = UpdatesI16(g.QuarterSecondsLeft);
  r.OffenseSide = UpdatesByte(g.OffenseSide);
  r.DefenseSide = UpdatesByte(g.DefenseSide);
  r.OffenseFormation = UpdatesByte(g.OffenseFormation);
  r.DefenseFormation = UpdatesByte(g.DefenseFormation);
  for (int s = 1; s <= 2; ++s) {
    r.TeamScore[static_cast<std::size_t>(s - 1)] = UpdatesByte(g.TeamScore[s]);
    r.TimeoutsLeft[static_cast<std::size_t>(s - 1)] = UpdatesByte(g.TimeoutsLeft[s]);
  }
  r.DrivePlays = UpdatesByte(g.DrivePlays);
  r.DriveYards = g.DriveYards;
  r.GameSecondsElapsed = UpdatesI16(g.GameSecondsElapsed);
  return UpdatesImage(r, ScoreboardLength);
}

void SendScoreboard() {
  if (!UpdatesHosting() || Game.GameOver == "Y") return;
  SendToPeer(BuildScoreboardMessage());
}

bool INTScoreboardUpdate(const std::string& message) {
  ScoreboardMessage r;
  if (!UpdatesDecode(message, r) || !UpdatesSideOk(r.OffenseSide) || !UpdatesSideOk(r.DefenseSide) ||
      r.OffenseFormation > OffenseFormationCount || r.DefenseFormation > DefenseFormationCount) {
    NoteIgnoredMessage("SCOREBOARD");
    return false;
  }
  GameState& g = Game;
  g.GameQuarter = r.GameQuarter;
  g.CurrentDown = r.CurrentDown;
  g.YardsToGo = r.YardsToGo;
  g.YardsToGoal = r.YardsToGoal;
  g.QuarterSecondsLeft = std::max<int32_t>(0, r.QuarterSecondsLeft);
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  // Before the first snap a side may have no formation yet: the client's stays.
  if (r.OffenseFormation >= 1) g.OffenseFormation = r.OffenseFormation;
  if (r.DefenseFormation >= 1) g.DefenseFormation = r.DefenseFormation;
  for (int s = 1; s <= 2; ++s) {
    g.TeamScore[s] = r.TeamScore[static_cast<std::size_t>(s - 1)];
    g.TimeoutsLeft[s] = r.TimeoutsLeft[static_cast<std::size_t>(s - 1)];
  }
  g.DrivePlays = r.DrivePlays;
  g.DriveYards = r.DriveYards;
  g.GameSecondsElapsed = r.GameSecondsElapsed;
  CurrentGameUi().RefreshGameScreen();
  return true;
}

// ---- UPDATESPECIAL ----

void SendSpecialTeamsMessage(const std::string& message) {
  if (UpdatesHosting()) SendToPeer(message);
}

bool IntUpdateSpecial(const std::string& message) {
  constexpr std::size_t PairsAt = 20, LinesAt = 30, Players = 5;
  if (message.size() < LinesAt + Players * PlayerRecordLength) {
    NoteIgnoredMessage("UPDATESPECIAL");
    return false;
  }
  struct SpecialPair {
    int slot, side;
  };
  SpecialPair pairs[Players];
  for (std::size_t i = 0; i < Players; ++i) {
    pairs[i] = {static_cast<uint8_t>(message[PairsAt + 2 * i]), static_cast<uint8_t>(message[PairsAt + 2 * i + 1])};
    if (pairs[i].slot > RosterSize || pairs[i].side > 2) {
      NoteIgnoredMessage("UPDATESPECIAL");
      return false;
    }
  }
  // B, A, E, C, D: the returner's line is put last, so it stands when he is also the tackler.
  for (const std::size_t i : {1u, 0u, 4u, 2u, 3u}) {
    const SpecialPair& p = pairs[i];
    if (p.slot == 0 || p.side == 0) continue;
    const std::size_t at = LinesAt + PlayerRecordLength * i;
    const std::vector<uint8_t> image(message.begin() + static_cast<long>(at),
                                     message.begin() + static_cast<long>(at + PlayerRecordLength));
    DecodeRecord(image.data(), League.SlotPlayerStats[GameStatSet][p.side][p.slot]);
  }
  return true;
}

}  // namespace gv
