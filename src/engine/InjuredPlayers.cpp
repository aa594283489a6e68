/*
 * Takes a hurt or ejected player out of the lineups, depth charts and kicking roles, counts down
 * his rest after plays and puts him back. RemoveInjuredPlayer copies his places into the home
 * slots and held-role flags before clearing them, and AnnouncePlayerAvailable restores from those
 * same fields. ApplyPlayerInjury works from InjuredSide and InjuredSlot, saves no places and has
 * the lineups filled again at once. The player to work on is passed through shared state, not
 * arguments, so callers set those fields first.
 */
#include "engine/InjuredPlayers.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLines.h"
#include "engine/SnapHelpers.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "session/PeerMessages.h"

namespace gv {

namespace {

// Injuries belong to a game's two sides; the bench's sides have none.
bool InRange(int s, int p) { return s >= 1 && s <= GameSideCount && p >= 1 && p <= RosterSize; }

// A side without a team has number 0; the first test keeps blank roster entries, whose number may
// also be 0, from matching it.
bool OnSideTeam(int s, int p) {
  return League.SlotTeamNumber[s] != 0 && League.SlotPlayerIds[s][p].TeamNumber == League.SlotTeamNumber[s];
}

bool PlayedThisGame(int s, int p) {
  const PlayerTraits& t = League.SlotPlayerTraits[s][p];
  return t.PlaysOnOffense[1] > 0 || t.PlaysOnDefense[1] > 0;
}

template <class Role>
bool Holds(const Role& role, int s, int p) {
  // The role lists are written below as bytes in some cases and as ints in others, hence the
  // template and the cast before comparing.
  return static_cast<int>(role[s]) == p;
}

// The kick returners below a removed one move up a place; the last place is left empty.
void RemoveKickReturner(int s, int p) {
  // With places 7, 7, 9 and player 7 removed, the first pass gives 7, 9, 0 and the second look at
  // place 1 gives 9, 0, 0. The player number must be at least 1: the emptied last place would
  // match 0 again and again. The callers' InRange test ensures this.
  auto& returners = League.KickReturners[s];
  for (int k = 1; k <= 3; ++k) {
    if (returners[k] != p) continue;
    for (int j = k; j < 3; ++j) returners[j] = returners[j + 1];
    returners[3] = 0;
    --k;  // the player moved into this place is examined too
  }
}

void SetInjuryLength(int s, int p) {
  GameState& g = Game;
  if (g.InjuryGamesOut < 0) g.InjuryGamesOut = 0;
  League.SlotPlayerIds[s][p].CurrentInjury = ToByte(static_cast<long long>(g.InjuryGamesOut));
  // An injury of 3 games stores 3 in the game statistics and 2 in the replay set. At 0 games both
  // are left alone, which also keeps the replay value from becoming -1.
  if (League.SlotPlayerIds[s][p].CurrentInjury > 0) {
    League.SlotPlayerStats[GameStatSet][s][p].GamesOut = ToByte(static_cast<long long>(g.InjuryGamesOut));
    League.SlotPlayerStats[ReplayStatSet][s][p].GamesOut = ToByte(static_cast<long long>(g.InjuryGamesOut) - 1);
  }
}

void RecordPlaces(int s, int p) {
  GameState& g = Game;
  // The slot is stored for each formation, 0 included; RestoreHomeSlots takes 0 to mean that he
  // had no place there.
  for (int f = 1; f <= OffenseFormationCount; ++f) g.OffenseHomeSlots[s][p][f] = League.DepthCharts[s][p][f];
  for (int f = 1; f <= DefenseFormationCount; ++f) g.DefenseHomeSlots[s][p][f] = League.DefenseDepthCharts[s][p][f];
  for (int k = 1; k <= 3; ++k)
    if (League.KickReturners[s][k] == p) g.HeldSpecialUnit[s][p] = k;
  if (Holds(League.ExtraPointKicker, s, p)) g.HeldExtraPointKickerRole[s][p] = 1;
  if (Holds(League.KickoffKicker, s, p)) g.HeldKickoffKickerRole[s][p] = 1;
  if (Holds(League.FieldGoalKicker, s, p)) g.HeldFieldGoalKickerRole[s][p] = 1;
  if (Holds(League.Punter, s, p)) g.HeldPunterRole[s][p] = 1;
  if (Holds(League.PuntReturner1, s, p)) g.HeldPuntReturnerRole[s][p] = 1;
  if (Holds(League.LongSnapperPlayer, s, p)) g.HeldLongSnapperRole[s][p] = 1;
  if (Holds(League.HolderPlayer, s, p)) g.HeldHolderRole[s][p] = 1;
}

// An ejected player never comes back: he keeps no place to return to.
void ForgetPlaces(int s, int p) {
  GameState& g = Game;
  g.OffenseHomeSlots[s][p].Fill(0);
  g.DefenseHomeSlots[s][p].Fill(0);
  g.HeldSpecialUnit[s][p] = 0;
  g.HeldExtraPointKickerRole[s][p] = g.HeldKickoffKickerRole[s][p] = g.HeldFieldGoalKickerRole[s][p] = 0;
  g.HeldPunterRole[s][p] = g.HeldPuntReturnerRole[s][p] = 0;
}

template <class Role>
void Vacate(Role& role, int s, int p) {
  if (static_cast<int>(role[s]) == p) role[s] = 0;
}

void SendLineupWhileHosting() {
  if (Game.InternetHostActive == "Y") CurrentPeerMessages().SendLineup();
}

// A new narration line unless the play's lines are full.
void NewLine(const std::string& text, int code) {
  if (Narration.NarrationLineCount >= NarrationLineCapacity) return;
  AddNarrationLine(text, code);
}

// A resting player's count after a play, by his letter.
int CountDown(const std::string& letter, int count) {
  const bool injuryOnPlay = Game.InjuryOnPlay == "Y";
  if (letter == "R") {
    // On a play with an injury the count falls by at most two and stops at 1: 2 becomes 1, 5
    // becomes 3, and 1 stays. No resting player can reach 0 here.
    if (injuryOnPlay) return count == 2 ? 1 : count >= 3 ? count - 2 : count;
    count -= 1;
    // In these two categories a count of 5 falls to 3, or to 2 when the extra roll is 1. The
    // result may pass below zero, as from 1 to -1; the caller raises it to 0.
    if (Game.PlayCategory == 3 || Game.PlayCategory == 4) {
      count -= 1;
      if (RandomRoll(3) == 1) count -= 1;
    }
    // The second roll in each of these tests is drawn only when the first gives 1, so reordering
    // the conditions changes the sequence of dice for the rest of the game.
    if (RandomRoll(10) == 1 && count >= RandomRoll(7)) count -= 1;
    if (RandomRoll(10) == 1 && count >= RandomRoll(10)) count -= 1;
    if (RandomRoll(10) == 1 && count >= RandomRoll(15)) count -= 1;
    if (RandomRoll(10) == 1 && count >= RandomRoll(15)) count += 1;
    if (RandomRoll(10) == 1 && count >= RandomRoll(15) + 5) count += 1;
    return count;
  }
  // These letters do not count down step by step: the count either stays or drops straight to 0.
  // Testing the count first keeps a roll from being asked for with a bound below 1.
  if (letter == "P" || letter == "D" || letter == "Q") return count >= 1 && RandomRoll(count) == 1 ? 0 : count;
  return count;  // "o", "p", "d", "q" and any other letter: absences that end after games
}

bool OnFieldNow(int s, int p) {
  for (int k = 1; k <= LineupSlotCount; ++k) {
    // The side with the ball is looked up in the offence formation, the other side in the defence
    // formation.
    const int q = s == Game.OffenseSide ? snap::OffensePlayerAt(s, Game.OffenseFormation, k)
                                        : snap::DefensePlayerAt(s, Game.DefenseFormation, k);
    if (q == p) return true;
  }
  return false;
}

template <class Lineups, class Charts, class Homes>
void RestoreHomeSlots(Lineups& lineups, Charts& charts, Homes& homes, int s, int p, int formations) {
  for (int f = 1; f <= formations; ++f) {
    bool inLineup = false;
    for (int k = 1; k <= LineupSlotCount; ++k) inLineup = inLineup || lineups[s][f][k] == p;
    const int h = homes[s][p][f];
    // A player already somewhere in this formation is not placed twice, and a home slot of 0
    // leaves the formation as it is.
    if (inLineup || h < 1 || h > LineupSlotCount) continue;
    const int substitute = lineups[s][f][h];
    // If his home is slot 4 and player 31 stands there, 31's chart entry becomes 0 and slot 4 goes
    // back to the returning player. The range test keeps an empty slot from being used as a player
    // index.
    if (substitute >= 1 && substitute <= RosterSize && substitute != p) charts[s][substitute][f] = 0;
    charts[s][p][f] = static_cast<uint8_t>(h);
    lineups[s][f][h] = static_cast<uint8_t>(p);
    homes[s][p][f] = 0;
  }
}

}  // namespace

void RemoveInjuredPlayer() {
  GameState& g = Game;
  // Counted before the range check, so a call without a valid player still raises the number of
  // injuries.
  g.InjuriesThisPlay += 1;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!InRange(s, p)) return;
  g.InjuryOnLastPlay = 1;
  g.RefillLineupsAfterInjury[s] = 1;
  if (Left(League.SlotPlayerIds[s][p].OffensePosition, 2) == "QB") g.PreviousQuarterback = 0;
  // This must come before anything is cleared, since it reads the charts and roles emptied below.
  // For an ejected player the next step wipes the record again.
  RecordPlaces(s, p);
  if (g.PlayerEjected[s][p] == 1) ForgetPlaces(s, p);
  SetInjuryLength(s, p);

  // Every slot is scanned instead of trusting the depth chart, so he also leaves places the chart
  // does not name. The gaps stay open here; RefillLineupsAfterInjury marks the side.
  for (auto& formation : League.OffenseLineups[s])
    for (auto& at : formation)
      if (at == p) at = 0;
  for (auto& formation : League.DefenseLineups[s])
    for (auto& at : formation)
      if (at == p) at = 0;
  // While a snap substitution is active the depth charts keep his entries; only the lineups lose
  // him.
  if (Lineup.SnapSubstitutionActive != 1) {
    League.DepthCharts[s][p].Fill(0);
    League.DefenseDepthCharts[s][p].Fill(0);
  }

  for (int k = 1; k <= 3; ++k)
    if (League.SpecialTeamsGunners[s][k] == p) League.SpecialTeamsGunners[s][k] = 0;
  Vacate(League.FieldGoalKicker, s, p);
  Vacate(League.KickoffKicker, s, p);
  Vacate(League.Punter, s, p);
  Vacate(League.PuntReturner1, s, p);
  Vacate(League.PuntReturner2, s, p);
  Vacate(League.ExtraPointKicker, s, p);
  RemoveKickReturner(s, p);
  Vacate(League.HolderPlayer, s, p);
  Vacate(League.LongSnapperPlayer, s, p);
  // Sent last, so that the message goes out after all his places are vacated.
  SendLineupWhileHosting();
}

void ApplyPlayerInjury() {
  GameState& g = Game;
  const int s = g.InjuredSide, p = g.InjuredSlot;
  if (!InRange(s, p)) return;
  g.InjuryOnLastPlay = 1;
  SetInjuryLength(s, p);
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    const int h = League.DepthCharts[s][p][f];
    if (h >= 1 && h <= LineupSlotCount && League.OffenseLineups[s][f][h] == p) League.OffenseLineups[s][f][h] = 0;
    League.DepthCharts[s][p][f] = 0;
    // He leaves a position he was moved to as well: an injured player never stays on.
    for (auto& at : League.OffenseLineups[s][f])
      if (at == p) at = 0;
  }
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    const int h = League.DefenseDepthCharts[s][p][f];
    if (h >= 1 && h <= LineupSlotCount && League.DefenseLineups[s][f][h] == p) League.DefenseLineups[s][f][h] = 0;
    League.DefenseDepthCharts[s][p][f] = 0;
    for (auto& at : League.DefenseLineups[s][f])
      if (at == p) at = 0;
  }
  Vacate(League.FieldGoalKicker, s, p);
  Vacate(League.KickoffKicker, s, p);
  Vacate(League.Punter, s, p);
  Vacate(League.PuntReturner1, s, p);
  RemoveKickReturner(s, p);
  Vacate(League.HolderPlayer, s, p);
  Vacate(League.LongSnapperPlayer, s, p);
  // AutofillTeamLineups takes no arguments, so the current team is set to the injured player's
  // side before the call.
  League.CurrentTeamSlot = s;
  League.CurrentTeamNumber = League.SlotTeamNumber[s];
  AutofillTeamLineups();
  SendLineupWhileHosting();
}

// Returns the first player from p on whose rest counts, or a number above RosterSize when there is
// none. With owingOnly a negative rest is passed over; otherwise any value but 0 counts.
int NextSlotWithRest(int s, int p, bool owingOnly) {
  const auto& rests = League.RestPlaysLeft[s];
  const auto counts = [owingOnly](int16_t rest) { return owingOnly ? rest > 0 : rest != 0; };
  constexpr int Group = 8;
  // Whole groups of eight without a rest are skipped, then single steps find the player. From 1
  // with the first rest at 12, group 1 to 8 is skipped, the search stops at group 9 to 16, and the
  // steps end at 12. The bound keeps a group from reading past the roster.
  while (p + Group - 1 <= RosterSize) {
    const int16_t* at = &rests[p];
    bool any = false;
    for (int i = 0; i < Group; ++i) any |= counts(at[i]);
    if (any) break;
    p += Group;
  }
  while (p <= RosterSize && !counts(rests[p])) ++p;
  return p;
}

void ReturnTemporarilyInjuredPlayers() {
  GameState& g = Game;
  // Nobody is counted down while an injury is still pending in these fields.
  if (g.InjuredSlot != 0 || g.InjuredSide != 0) return;
  if (g.NoHuddleOn == "Y") return;
  for (int s = 1; s <= GameSideCount; ++s)
    for (int p = NextSlotWithRest(s, 1, true); p <= RosterSize; p = NextSlotWithRest(s, p + 1, true)) {
      int16_t& rest = League.RestPlaysLeft[s][p];
      // Players who have played on either side of the ball are counted down, as at the
      // quarter change.
      if (!OnSideTeam(s, p) || League.SlotPlayerIds[s][p].CurrentInjury != 0 || !PlayedThisGame(s, p)) continue;
      if (OnFieldNow(s, p)) continue;
      const std::string letter = RTrim(League.SlotPlayerTraits[s][p].InjuryKindLetter);
      // On an injury play only letter R with more than 1 left passes, and CountDown then leaves at
      // least 1, so no return is announced on that play.
      if (g.InjuryOnPlay == "Y" && !(letter == "R" && rest > 1)) continue;
      rest = static_cast<int16_t>(std::max(0, CountDown(letter, rest)));
      if (rest != 0) continue;
      // AnnouncePlayerAvailable reads the loop fields. The current team and player are overwritten
      // too and stay on the last player who returned.
      g.ReturnLoopSide = s;
      g.ReturnLoopPlayer = p;
      League.CurrentTeamSlot = s;
      League.CurrentPlayerIndex = p;
      AnnouncePlayerAvailable();
    }
}

void AnnouncePlayerAvailable() {
  GameState& g = Game;
  const int s = g.ReturnLoopSide, p = g.ReturnLoopPlayer;
  if (!InRange(s, p)) return;
  if (League.SlotPlayerIds[s][p].CurrentInjury != 0 || !OnSideTeam(s, p) || !PlayedThisGame(s, p)) return;
  g.PlayerReturnAnnounced = 1;
  League.SlotPlayerStats[ReplayStatSet][s][p].GamesOut = 0;
  League.SlotPlayerStats[GameStatSet][s][p].GamesOut = 0;
  League.RestPlaysLeft[s][p] = 0;
  League.SlotPlayerTraits[s][p].InjuryKindLetter = "";
  const std::string who = " < " + RTrim(League.PlayerLastNames[s][p]) + "(" + Trim(League.SlotTeam[s].Abbreviation) + ")";
  // The flag chooses the wording, so it is reset only after the line is written.
  NewLine(who + (g.RestingPlayerForcedIn[s][p] == 1 ? " is full strength >" : " is available >"), 99);
  g.RestingPlayerForcedIn[s][p] = 0;

  RestoreHomeSlots(League.OffenseLineups, League.DepthCharts, g.OffenseHomeSlots, s, p, OffenseFormationCount);
  RestoreHomeSlots(League.DefenseLineups, League.DefenseDepthCharts, g.DefenseHomeSlots, s, p, DefenseFormationCount);

  const int unit = g.HeldSpecialUnit[s][p];
  // He takes his remembered place back from whoever holds it now, without shifting the other
  // returners; 0 means he held none.
  if (unit >= 1 && unit <= 3) League.KickReturners[s][unit] = static_cast<uint8_t>(p);
  const auto byte = static_cast<uint8_t>(p);
  if (g.HeldExtraPointKickerRole[s][p] == 1) League.ExtraPointKicker[s] = byte;
  if (g.HeldKickoffKickerRole[s][p] == 1) League.KickoffKicker[s] = byte;
  if (g.HeldFieldGoalKickerRole[s][p] == 1) League.FieldGoalKicker[s] = p;
  if (g.HeldPunterRole[s][p] == 1) League.Punter[s] = p;
  if (g.HeldPuntReturnerRole[s][p] == 1) League.PuntReturner1[s] = p;
  if (g.HeldLongSnapperRole[s][p] == 1) League.LongSnapperPlayer[s] = p;
  if (g.HeldHolderRole[s][p] == 1) League.HolderPlayer[s] = p;
}

}  // namespace gv
