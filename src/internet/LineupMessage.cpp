/*
 * Packs one team's lineup state into a fixed-length message and applies such a message on the
 * other side. BuildLineupMessage reads the League tables, which count from 1, into the record's
 * flat arrays; SendLineup picks this user's side and sends the result. ReceiveLineup picks the
 * opposite side, decodes and checks the whole record, and only then writes to League. Both
 * directions share LineupAt for the array positions, so a change to one copying loop needs the
 * same change in its counterpart.
 */
#include "internet/LineupMessage.h"

#include <algorithm>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/LeagueState.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Texts.h"

namespace gv {

GV_RECORD_FIELDS(LineupMessage)

namespace {

bool LineupSideOk(int side) { return side == 1 || side == 2; }
// A value outside 0 to RosterSize goes out as 0. Without this a negative number would wrap to a
// large byte, and the receiver would drop the whole message.
uint8_t LineupSlotByte(int v) { return static_cast<uint8_t>(v >= 0 && v <= RosterSize ? v : 0); }
// Turns two indexes that count from 1 into one that counts from 0, with the first running fastest.
// Position 3 of formation 2 with stride 11 lands at 2 + 11 = 13.
std::size_t LineupAt(int first, int second, int stride) {
  return static_cast<std::size_t>(first - 1) + static_cast<std::size_t>(stride) * static_cast<std::size_t>(second - 1);
}

template <std::size_t N>
bool LineupAllAtMost(const std::array<uint8_t, N>& a, int most) {
  return std::all_of(a.begin(), a.end(), [most](uint8_t v) { return v <= most; });
}

// The fields are unsigned bytes, so an upper limit is enough and 0 passes as an empty place.
// Lineups and roles hold roster slots, up to RosterSize; the depth charts hold lineup positions,
// up to LineupSlotCount.
bool LineupInRange(const LineupMessage& r) {
  const uint8_t roles[] = {r.PuntReturner1,    r.PuntReturner2, r.KickoffKicker,    r.FieldGoalKicker, r.Punter,
                           r.ExtraPointKicker, r.HolderPlayer,  r.LongSnapperPlayer};
  const bool rolesOk = std::all_of(std::begin(roles), std::end(roles), [](uint8_t v) { return v <= RosterSize; });
  return rolesOk && LineupAllAtMost(r.OffenseLineups, RosterSize) && LineupAllAtMost(r.DefenseLineups, RosterSize) &&
         LineupAllAtMost(r.KickReturners, RosterSize) && LineupAllAtMost(r.SpecialTeamsGunners, RosterSize) &&
         LineupAllAtMost(r.DepthCharts, LineupSlotCount) && LineupAllAtMost(r.DefenseDepthCharts, LineupSlotCount) &&
         r.OffenseFormation <= OffenseFormationCount;
}

}  // namespace

// For a side other than 1 or 2 the result still has full length, but carries just the kind and
// zeros.
std::string BuildLineupMessage(int side) {
  LineupMessage r;
  if (LineupSideOk(side)) {
    const int s = side;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int p = 1; p <= LineupSlotCount; ++p) r.OffenseLineups[LineupAt(p, f, 11)] = LineupSlotByte(League.OffenseLineups[s][f][p]);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int p = 1; p <= LineupSlotCount; ++p) r.DefenseLineups[LineupAt(p, f, 11)] = LineupSlotByte(League.DefenseLineups[s][f][p]);
    for (int k = 1; k <= 3; ++k) {
      r.KickReturners[static_cast<std::size_t>(k - 1)] = LineupSlotByte(League.KickReturners[s][k]);
      r.SpecialTeamsGunners[static_cast<std::size_t>(k - 1)] = LineupSlotByte(League.SpecialTeamsGunners[s][k]);
    }
    r.PuntReturner1 = LineupSlotByte(League.PuntReturner1[s]);
    r.PuntReturner2 = LineupSlotByte(League.PuntReturner2[s]);
    // The deep punt returner setting belongs to the team's game plan, not to the slot, so it is
    // found through the team number. With no valid team it stays 0.
    const int team = League.SlotTeamNumber[s];
    if (team >= 1 && team <= MaxTeamNumber) r.DeepPuntReturners = League.GamePlans[team].DeepPuntReturners;
    r.KickoffKicker = LineupSlotByte(League.KickoffKicker[s]);
    r.FieldGoalKicker = LineupSlotByte(League.FieldGoalKicker[s]);
    r.Punter = LineupSlotByte(League.Punter[s]);
    r.ExtraPointKicker = LineupSlotByte(League.ExtraPointKicker[s]);
    r.HolderPlayer = LineupSlotByte(League.HolderPlayer[s]);
    r.LongSnapperPlayer = LineupSlotByte(League.LongSnapperPlayer[s]);
    // 0 stands for no formation yet, which the receiver takes as a sign to keep its own.
    r.OffenseFormation = static_cast<uint8_t>(std::clamp(Game.OffenseFormation, 0, OffenseFormationCount));
    // The per-player arrays hold one block of 100 roster slots per formation or switch: switch 2
    // of roster slot 7 sits at 6 + 100 = 106.
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = static_cast<std::size_t>(p - 1);
      for (int f = 1; f <= OffenseFormationCount; ++f) r.DepthCharts[LineupAt(p, f, 100)] = League.DepthCharts[s][p][f];
      for (int f = 1; f <= DefenseFormationCount; ++f)
        r.DefenseDepthCharts[LineupAt(p, f, 100)] = League.DefenseDepthCharts[s][p][f];
      const PlayerUsage& u = League.SlotPlayerUsage[s][p];
      for (int k = 1; k <= 5; ++k) {
        r.OffenseSlotFlags[LineupAt(p, k, 100)] = u.OffenseSlotFlags[k];
        r.DefenseSlotFlags[LineupAt(p, k, 100)] = u.DefenseSlotFlags[k];
      }
      r.RestWhenTired[i] = u.RestWhenTired;
      r.PullWhenOutOfPosition[i] = u.PullWhenOutOfPosition;
      r.Blowout[i] = u.Blowout;
      r.CrunchTime[i] = u.CrunchTime;
      r.Active[i] = League.SlotPlayerIds[s][p].Active;
      r.FullSeasonFlag[i] = u.FullSeasonFlag;
      r.OnlyPlayInEmergencies[i] = u.OnlyPlayInEmergencies;
      r.LimitUseInCoverage[i] = u.LimitUseInCoverage;
      r.LimitAutoBlitzing[i] = u.LimitAutoBlitzing;
    }
  }
  // Bytes no field writes are zero; the filler after the record is blank.
  std::vector<uint8_t> bytes(LineupMessage::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  std::string text(bytes.begin(), bytes.end());
  // Grows the 5458 record bytes to 6577 characters, which adds 1119 blanks.
  text.resize(static_cast<std::size_t>(LineupMessageLength), ' ');
  return text;
}

void SendLineup() {
  int side = 0;
  // The host flag is tested first, here and in ReceiveLineup, so both read this program's part in
  // the game the same way.
  if (Game.InternetHostActive == "Y")
    side = Game.InternetHostTeamSide;
  else if (Game.InternetClientActive == "Y")
    side = Game.InternetClientTeamSide;
  else
    return;
  if (!LineupSideOk(side)) return;
  SendToPeer(BuildLineupMessage(side));
}

bool ReceiveLineup(const std::string& message) {
  // The opposite choice to SendLineup: a host writes to the client's side, and a program that is
  // not hosting writes to the host's.
  const int s = Game.InternetHostActive == "Y" ? Game.InternetClientTeamSide : Game.InternetHostTeamSide;
  if (!LineupSideOk(s)) return false;
  // Must come before the copy below, which takes RecordLength bytes from the start of the message.
  // Longer messages are fine, as the filler is not read.
  if (static_cast<int32_t>(message.size()) < LineupMessage::RecordLength) {
    NoteIgnoredMessage("LINEUP");
    return false;
  }
  std::vector<uint8_t> bytes(message.begin(), message.begin() + LineupMessage::RecordLength);
  LineupMessage r;
  DecodeRecord(bytes.data(), r);
  // The last point at which the message can be refused. Nothing in League has changed yet, so a
  // dropped message cannot leave a lineup half replaced.
  if (!LineupInRange(r)) {
    NoteIgnoredMessage("LINEUP");
    return false;
  }
  // 2. Lineups and roles.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int p = 1; p <= LineupSlotCount; ++p) League.OffenseLineups[s][f][p] = r.OffenseLineups[LineupAt(p, f, 11)];
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int p = 1; p <= LineupSlotCount; ++p) League.DefenseLineups[s][f][p] = r.DefenseLineups[LineupAt(p, f, 11)];
  for (int k = 1; k <= 3; ++k) {
    League.KickReturners[s][k] = r.KickReturners[static_cast<std::size_t>(k - 1)];
    League.SpecialTeamsGunners[s][k] = r.SpecialTeamsGunners[static_cast<std::size_t>(k - 1)];
  }
  // The second punt returner travels, but the receiver keeps its own.
  League.PuntReturner1[s] = r.PuntReturner1;
  League.Punter[s] = r.Punter;
  League.FieldGoalKicker[s] = r.FieldGoalKicker;
  League.KickoffKicker[s] = r.KickoffKicker;
  League.ExtraPointKicker[s] = r.ExtraPointKicker;
  League.HolderPlayer[s] = r.HolderPlayer;
  League.LongSnapperPlayer[s] = r.LongSnapperPlayer;
  const int team = League.SlotTeamNumber[s];
  if (team >= 1 && team <= MaxTeamNumber) League.GamePlans[team].DeepPuntReturners = r.DeepPuntReturners;
  // Before the first snap the sender may have no formation yet: the receiver's stays.
  if (r.OffenseFormation >= 1) Game.OffenseFormation = r.OffenseFormation;
  // 3. Depth charts and usage switches.
  for (int p = 1; p <= RosterSize; ++p) {
    const std::size_t i = static_cast<std::size_t>(p - 1);
    for (int f = 1; f <= OffenseFormationCount; ++f) League.DepthCharts[s][p][f] = r.DepthCharts[LineupAt(p, f, 100)];
    for (int f = 1; f <= DefenseFormationCount; ++f)
      League.DefenseDepthCharts[s][p][f] = r.DefenseDepthCharts[LineupAt(p, f, 100)];
    PlayerUsage& u = League.SlotPlayerUsage[s][p];
    for (int k = 1; k <= 5; ++k) {
      u.OffenseSlotFlags[k] = r.OffenseSlotFlags[LineupAt(p, k, 100)];
      u.DefenseSlotFlags[k] = r.DefenseSlotFlags[LineupAt(p, k, 100)];
    }
    u.RestWhenTired = r.RestWhenTired[i];
    u.PullWhenOutOfPosition = r.PullWhenOutOfPosition[i];
    u.Blowout = r.Blowout[i];
    u.CrunchTime = r.CrunchTime[i];
    League.SlotPlayerIds[s][p].Active = r.Active[i];
    u.FullSeasonFlag = r.FullSeasonFlag[i];
    u.OnlyPlayInEmergencies = r.OnlyPlayInEmergencies[i];
    u.LimitUseInCoverage = r.LimitUseInCoverage[i];
    u.LimitAutoBlitzing = r.LimitAutoBlitzing[i];
  }
  // 4. The team's unit ratings from its new lineups, then the screen.
  const int savedSlot = League.CurrentTeamSlot;
  const int savedTeam = League.CurrentTeamNumber;
  League.CurrentTeamSlot = s;
  League.CurrentTeamNumber = team;
  ComputeLineupUnitRatings();
  League.CurrentTeamSlot = savedSlot;
  League.CurrentTeamNumber = savedTeam;
  CurrentGameUi().RedrawField();
  CurrentGameUi().RefreshGameScreen();
  return true;
}

}  // namespace gv
