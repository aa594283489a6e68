// The player usage window: one player's usage settings at a time, repaired when out of
// range, stored at once on every edit, with the tools that set the whole roster.
#include <algorithm>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/LineupWindows.h"

namespace gv {

using namespace lineup;

namespace {

LineupWindowsState& W() { return LineupWindows; }
int Slot() { return League.CurrentTeamSlot; }
// ShownUsage, ShownRatings and ShownId index the League arrays by team slot and player without a
// check of their own, so this has to hold before any of them is called. Both indexes are 1-based.
bool ShownPlayerValid() {
  return Slot() >= 1 && Slot() <= TeamSlotCount && League.CurrentPlayerIndex >= 1 && League.CurrentPlayerIndex <= RosterSize;
}
PlayerUsage& ShownUsage() { return League.SlotPlayerUsage[Slot()][League.CurrentPlayerIndex]; }
PlayerRatings& ShownRatings() { return League.SlotPlayerRatings[Slot()][League.CurrentPlayerIndex]; }
PlayerIdentity& ShownId() { return League.SlotPlayerIds[Slot()][League.CurrentPlayerIndex]; }

std::string Location() { return Slot() >= 1 && Slot() <= TeamSlotCount ? RTrim(League.SlotTeam[Slot()].LocationName) : ""; }

// The "Active" check may change outside a game and before a game's first snap.
bool ActiveChangeable() {
  if (!InGame()) return true;
  // The clock must still stand at the full quarter length: with 15-minute quarters, 900 seconds
  // left passes and 899 does not.
  return Game.GameQuarter <= 1 && Game.QuarterSecondsLeft >= LeagueRules.QuarterMinutes * 60;
}

// Works on the shown player's stored settings, not on a copy, so merely displaying him can change
// them. Values within range stay as they are. Those above it fall back to 0, except pulling when
// out of position, blowout and crunch time, which fall back to 1. Call it only after
// ShownPlayerValid.
void RepairSettings() {
  PlayerUsage& u = ShownUsage();
  if (u.RestWhenTired > 1) u.RestWhenTired = 0;
  for (int i = 1; i <= 5; ++i) {
    if (u.OffenseSlotFlags[i] > 1) u.OffenseSlotFlags[i] = 0;
    if (u.DefenseSlotFlags[i] > 1) u.DefenseSlotFlags[i] = 0;
  }
  if (u.PullWhenOutOfPosition > 1) u.PullWhenOutOfPosition = 1;
  if (u.OffensePreferredSide > 2) u.OffensePreferredSide = 0;
  if (u.DefensePreferredSide > 2) u.DefensePreferredSide = 0;
  if (u.Blowout > 1) u.Blowout = 1;
  if (u.CrunchTime > 1) u.CrunchTime = 1;
}

void FillLineupLists() {
  LineupWindowsState& w = W();
  const int s = Slot(), p = League.CurrentPlayerIndex;
  // Lineup slots are searched only while a game is on and this team is one of its sides. Otherwise
  // only the depth charts decide what is listed.
  const bool game = InGame() && IsSide(s);
  w.UsageOffenseFormations.clear();
  w.UsageDefenseFormations.clear();
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    const bool home = League.DepthCharts[s][p][f] != 0;
    bool playing = false;
    if (game)
      for (int k = 1; k <= LineupSlotCount; ++k) playing = playing || League.OffenseLineups[s][f][k] == p;
    // A star marks a formation he stands in now without a depth chart entry for it. A player with
    // entries for formations 1 and 2 who also fills a slot in formation 4 gets three lines, the
    // last one starred.
    if (home || playing) w.UsageOffenseFormations.push_back((home ? "" : "*") + Formations.OffenseFormationNames[f]);
  }
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    const bool home = League.DefenseDepthCharts[s][p][f] != 0;
    bool playing = false;
    if (game)
      for (int k = 1; k <= LineupSlotCount; ++k) playing = playing || League.DefenseLineups[s][f][k] == p;
    if (home || playing) w.UsageDefenseFormations.push_back((home ? "" : "*") + Formations.DefenseFormationNames[f]);
  }
}

void FillDepthLists() {
  LineupWindowsState& w = W();
  const PlayerTraits& t = Traits(Slot(), League.CurrentPlayerIndex);
  w.UsageOffenseDepth.clear();
  w.UsageDefenseDepth.clear();
  const std::pair<const char*, int> offense[] = {
      {"Quarterback: #", t.QbDepth()}, {"Running Back: #", t.RbDepth()}, {"Blocking Back: #", t.BlockingBackDepth()},
      {"Wide Receiver: #", t.WrDepth()}, {"Tight End: #", t.TeDepth()}, {"Guard: #", t.GuardDepth()},
      {"Center: #", t.CenterDepth()}, {"Tackle: #", t.TackleDepth()}};
  const std::pair<const char*, int> defense[] = {
      {"Defensive End: #", t.DeDepth()}, {"Defensive Tackle: #", t.DtDepth()}, {"Inside Linebacker: #", t.IlbDepth()},
      {"Outside Linebacker: #", t.OlbDepth()}, {"Cornerback: #", t.CbDepth()}, {"Safety: #", t.SafetyDepth()}};
  // A stored depth counts down, so 11 minus it is the place shown: 10 gives #1, 9 gives #2. A
  // stored 0 means no place at the position, and the line is left out.
  for (const auto& [text, depth] : offense)
    if (depth != 0) w.UsageOffenseDepth.push_back(text + std::to_string(11 - depth));
  for (const auto& [text, depth] : defense)
    if (depth != 0) w.UsageDefenseDepth.push_back(text + std::to_string(11 - depth));
}

}  // namespace

void UsageWindowActivate() {
  LineupWindowsState& w = W();
  w.UsageCaption = Location() + " Player Usage";
  // The answer is taken once, here, and UsageSetCheck goes by this stored value instead of asking
  // the game clock again.
  w.UsageActiveEnabled = ActiveChangeable();
  w.UsagePlayers = RosterWindowRows();
  // Activation only shows the first player: it marks nobody active.
  if (!w.UsagePlayers.empty()) UsageSelectPlayer(0);
}

// The index is a row of UsagePlayers, which holds the roster number to show. An index outside the
// list, such as -1, changes nothing. The choice is stored in League.CurrentPlayerIndex, which the
// Shown helpers and every edit below read.
void UsageSelectPlayer(int index) {
  LineupWindowsState& w = W();
  if (index < 0 || index >= static_cast<int>(w.UsagePlayers.size())) return;
  League.CurrentPlayerIndex = w.UsagePlayers[index];
  DisplayUsagePlayer();
}

void DisplayUsagePlayer() {
  LineupWindowsState& w = W();
  if (!ShownPlayerValid()) return;
  const int s = Slot(), p = League.CurrentPlayerIndex;
  w.UsageCaption = Location() + " Player Usage: " + Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]);
  RepairSettings();
  FillLineupLists();
  FillDepthLists();
  w.UsageBlockListsShown = IsOneOf(OffenseCode(s, p), {"RB", "TE", "RB-WR", "TE-WR", "HB", "QB-RB"});
  // For a player whose offense code is not one of the six, the two settings behind the hidden
  // lists are cleared in his stored usage, so displaying him drops whatever was set there.
  if (!w.UsageBlockListsShown) {
    ShownUsage().RbTePassBlock = 0;
    ShownUsage().RbTeSplitWide = 0;
  }
}

void UsageSetCheck(UsageCheck which, int, bool on) {
  if (!ShownPlayerValid()) return;
  PlayerUsage& u = ShownUsage();
  const uint8_t v = on ? 1 : 0;
  // The slot number comes from the distance to the first check of its group, so Offense3 gives
  // slot 3. This and the <= tests rely on the five offense checks coming first in the enum, in
  // order, followed directly by the five defense checks.
  const int w = static_cast<int>(which);
  if (which <= UsageCheck::Offense5) {
    u.OffenseSlotFlags[w - static_cast<int>(UsageCheck::Offense1) + 1] = v;
  } else if (which <= UsageCheck::Defense5) {
    u.DefenseSlotFlags[w - static_cast<int>(UsageCheck::Defense1) + 1] = v;
  } else if (which == UsageCheck::Pull) {
    u.PullWhenOutOfPosition = v;
  } else if (which == UsageCheck::CrunchTime) {
    u.CrunchTime = v;
  } else if (which == UsageCheck::Blowout) {
    u.Blowout = v;
  } else if (which == UsageCheck::RestWhenTired) {
    u.RestWhenTired = v;
  } else if (which == UsageCheck::Active) {
    if (!W().UsageActiveEnabled) return;
    // The field is not a plain flag: 0 stands for active and 99 for inactive.
    ShownId().Active = on ? 0 : 99;
    const int s = Slot(), p = League.CurrentPlayerIndex;
    // Deactivating him during a game also takes him out of every formation of both units. His
    // slots become 0, which lineup readers such as the unit ratings skip as empty, and nobody is
    // moved into them here. Checking the box again sets only the Active field and restores neither
    // slots nor depth chart entries.
    if (!on && InGame()) {
      for (int f = 1; f <= OffenseFormationCount; ++f) {
        for (int k = 1; k <= LineupSlotCount; ++k)
          if (League.OffenseLineups[s][f][k] == p) League.OffenseLineups[s][f][k] = 0;
        League.DepthCharts[s][p][f] = 0;
      }
      for (int f = 1; f <= DefenseFormationCount; ++f) {
        for (int k = 1; k <= LineupSlotCount; ++k)
          if (League.DefenseLineups[s][f][k] == p) League.DefenseLineups[s][f][k] = 0;
        League.DefenseDepthCharts[s][p][f] = 0;
      }
    }
  }
}

void UsageSetList(UsageList which, int entry) {
  // A negative entry, as a list without a selection reports, is ignored. So is an entry above the
  // limit of its list, and the earlier setting stays.
  if (!ShownPlayerValid() || entry < 0) return;
  PlayerUsage& u = ShownUsage();
  switch (which) {
    // The limit of 2 is the one RepairSettings accepts, so a side stored here survives the next
    // display.
    case UsageList::OffensePreferredSide: if (entry <= 2) u.OffensePreferredSide = static_cast<uint8_t>(entry); break;
    // The defensive side is stored as the offensive one is.
    case UsageList::DefensePreferredSide: if (entry <= 2) u.DefensePreferredSide = static_cast<uint8_t>(entry); break;
    case UsageList::PassBlock: if (entry <= 3) u.RbTePassBlock = static_cast<uint8_t>(entry); break;
    case UsageList::SplitWide: if (entry <= 3) u.RbTeSplitWide = static_cast<uint8_t>(entry); break;
  }
}

// The text is turned into a whole number before the range check. A number outside the range is
// dropped without a message: 1000 typed as the season rushing target leaves the old target in
// place. The limits also keep the value well within the 16-bit fields.
void UsageSetTarget(UsageTarget which, const std::string& text) {
  if (!ShownPlayerValid()) return;
  const long long v = RoundEven(Val(text));
  PlayerRatings& r = ShownRatings();
  switch (which) {
    case UsageTarget::RushSeason: if (v >= 0 && v <= 999) r.RushAttemptsBase = static_cast<int16_t>(v); break;
    case UsageTarget::RushGame: if (v >= 0 && v <= 99) r.RushAttemptsPerGame = static_cast<int16_t>(v); break;
    case UsageTarget::ReceivingSeason: if (v >= 0 && v <= 199) r.ReceptionsBase = static_cast<int16_t>(v); break;
    case UsageTarget::ReceivingGame: if (v >= 0 && v <= 99) r.ReceptionsPerGame = static_cast<int16_t>(v); break;
  }
}

void SetAllPlayersToRealUsage() {
  const int s = Slot();
  if (s < 1 || s > TeamSlotCount || League.CurrentTeamNumber == 0) return;
  for (int p = 1; p <= RosterSize; ++p) {
    // Rows that belong to another team number keep their targets.
    if (Id(s, p).TeamNumber != League.CurrentTeamNumber) continue;
    const PlayerSeasonStats& real = Real(s, p);
    // A player without games counts as having one, which avoids a division by zero. The double
    // type keeps the fractions in the per-game divisions below.
    const double g = std::max<int>(1, real.Games);
    PlayerRatings& r = League.SlotPlayerRatings[s][p];
    r.RushAttemptsBase = real.RushAttempts;
    // Adding 0.5 before cutting off the fraction rounds to the nearest whole number: 50 rushes in
    // 14 games are 3.57, plus 0.5 is 4.07, stored as 4, while 45 rushes give 3.71 and are stored
    // as 3.
    r.RushAttemptsPerGame = static_cast<int16_t>(Int(0.5 + real.RushAttempts / g));
    r.ReceptionsBase = real.Receptions;
    r.ReceptionsPerGame = static_cast<int16_t>(Int(0.5 + real.Receptions / g));
    r.PassAttemptsBase = real.PassAttempts;
    r.UsageRateMarker = 22;
  }
  // Refreshes the window for the shown player. It returns by itself when no valid player is shown.
  DisplayUsagePlayer();
}

// Writes the active value 0 to every roster row, without comparing team numbers. Lineups and depth
// charts are not touched, so a player taken out of them during a game is not put back.
void SetAllPlayersToActive() {
  const int s = Slot();
  if (s < 1 || s > TeamSlotCount) return;
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[s][p].Active = 0;
  DisplayUsagePlayer();
}

}  // namespace gv
