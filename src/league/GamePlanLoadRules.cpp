// Game-plan and lineup steps while a team loads: overused players out of the computer's
// lineups, the formation renumbering of old plans, formations for teams short of receivers,
// the team font, lineups of old historical teams, the starting-quarterback list and lineup
// rebuilds the plan asks for.
#include <string>

#include "league/GameStateHooks.h"
#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "league/PlayerLoadContext.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "league/PreferredSides.h"
#include "league/TeamLoadServices.h"
#include "league/LineupWorkState.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Returns a reference into the league state, so edits through it change the stored plan.
// CurrentTeamNumber must already be that of the loading team.
TeamGamePlan& LoadedPlan() { return League.GamePlans[League.CurrentTeamNumber]; }

// Formation-table cell of a choice (1..5), down (1..4) and to-go bucket (1..7).
int FormationCell(int choice, int down, int bucket) { return (choice - 1) * 28 + (bucket - 1) * 4 + (down - 1); }

// Calls f with the choice and the flat cell number; choice 2, down 3, bucket 4 is cell 28 + 12 + 2
// = 42. A lastBucket of 5 stops at 11 yards to go, and 7 covers every distance.
template <class F>
void ForEachCell(int lastChoice, int lastBucket, F&& f) {
  for (int choice = 1; choice <= lastChoice; ++choice)
    for (int down = 1; down <= 4; ++down)
      for (int bucket = 1; bucket <= lastBucket; ++bucket) f(choice, FormationCell(choice, down, bucket));
}

// The offensive position shift of a renumbered plan: formations 7 to 11 move up one, and
// formation 7 is filled from formations 6 and 1.
void ShiftOffensePositions(int s, int p) {
  auto& positions = League.SlotPlayerRatings[s][p].OffenseFormationPositions;
  auto& chart = League.DepthCharts[s][p];
  // Runs from the top down so each entry is copied before it is overwritten; going upward would
  // spread formation 7 over all of 8 to 12.
  for (int f = 12; f >= 8; --f) {
    positions[f] = positions[f - 1];
    chart[f] = chart[f - 1];
  }
  positions[7] = 0;
  chart[7] = 0;
  // Formation 6 has its receivers in slots 2..5 behind one back, and formation 7 has no back and
  // its receivers in slots 1..4, so slot 3 becomes slot 2.
  const int inSix = positions[6];
  if (inSix >= 2 && inSix <= 5) {
    positions[7] = static_cast<uint8_t>(inSix - 1);
    chart[7] = positions[7];
  }
  // The tight end (5) and the quarterback (6) have the same slots in formations 1 and 7, so the
  // number carries over unchanged, but only when formation 6 gave the player nothing.
  const int inOne = positions[1];
  if ((inOne == 5 || inOne == 6) && positions[7] == 0) {
    positions[7] = static_cast<uint8_t>(inOne);
    chart[7] = positions[7];
  }
}

// The defensive position shift: formations 7 and 11 rebuilt from formations 1, 2, 4 and 12.
void ShiftDefensePositions(int s, int p) {
  auto& positions = League.SlotPlayerRatings[s][p].DefenseFormationPositions;
  auto& chart = League.DefenseDepthCharts[s][p];
  positions[7] = 0;
  chart[7] = 0;
  positions[11] = 0;
  chart[11] = 0;
  // The first match wins: once a formation has a position, later calls for it do nothing, so the
  // order of the rules below is their priority.
  auto give = [&](int formation, int position) {
    if (positions[formation] != 0) return;
    positions[formation] = static_cast<uint8_t>(position);
    chart[formation] = static_cast<uint8_t>(position);
  };
  const int one = positions[1];
  if (one == 1) give(7, 1);
  if (one == 4) give(7, 2);
  if (one >= 6 && one <= 9) give(7, one - 3);
  if (positions[4] >= 7 && positions[4] <= 11) give(7, positions[4]);
  if (one >= 1 && one <= 4) give(11, one);
  if (positions[2] >= 4 && positions[2] <= 7) give(11, positions[2] + 1);
  if (positions[12] >= 9 && positions[12] <= 11) give(11, positions[12]);
}

}  // namespace

// Acts only in a running game, on a computer-coached team in slot 1 or 2, and only on the
// quarterback slot (6). The range test on s must stay ahead of CoachType[s]. Emptying the slot and
// the player's depth entry together keeps the two in step.
void RemoveOverusedPlayersFromLineups() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  if (Session.GameSessionActive != "Y" || Session.GameType == "E" || s < 1 || s > 2 || Session.CoachType[s] != "C")
    return;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    const int q = L.OffenseLineups[s][f][6];
    if (q < 1 || q > RosterSize) continue;
    if (L.UsageTriggered[s][q] == 1 || L.PasserUsageLevel[s][q] != 0) {
      L.OffenseLineups[s][f][6] = 0;
      L.DepthCharts[s][q][f] = 0;
    }
  }
}

void RenumberOldPlanFormations() {
  LeagueState& L = League;
  TeamGamePlan& plan = LoadedPlan();
  const int marker = plan.FormationRenumberMarker;
  if (marker == 123) return;
  const bool intermediate = marker == 55;
  ForEachCell(5, 5, [&](int, int cell) {
    uint8_t& f = plan.OffenseFormationSlots[cell];
    // Every cell is visited once, so no number moves twice: 7..11 become 8..12, and an old 12 is
    // handled first as a case of its own.
    if (f == 12) {
      f = intermediate ? 7 : 1;
    } else if (f >= 7 && f <= 11) {
      ++f;
    }
  });
  if (!intermediate) {
    ForEachCell(3, 5, [&](int choice, int cell) {
      uint8_t& f = plan.DefenseFormationSlots[cell];
      if (f >= 7 && f <= 9) {
        f = static_cast<uint8_t>(f + 1);
      } else if (f >= 10 && f <= 13) {
        f = static_cast<uint8_t>(f + 2);
      } else if (f == 14 || f == 15) {
        f = 1;
      }
      if (choice == 3 && f == 4) f = 5;
    });
  }
  plan.FormationRenumberMarker = 123;
  // GenerateDefaultLineups raises this flag because its lineups already use the current numbers;
  // shifting those positions again would misplace the players. The flag is used up here, so it
  // excuses one renumbering only.
  if (L.FreshLineupsFlag == 1) {
    L.FreshLineupsFlag = 0;
    return;
  }
  L.FreshLineupsFlag = 0;
  const int s = L.CurrentTeamSlot;
  for (int p = 1; p <= RosterSize; ++p) {
    ShiftOffensePositions(s, p);
    ShiftDefensePositions(s, p);
  }
}

// Counts the team's receivers with at least 10 and at least 20 real catches, then replaces
// formations that need more of them. The three steps cascade, so their order matters: with c10 = 3
// and c20 = 2, a five-receiver 8 becomes 6, then 4, and stays there, since the last step needs c20
// < 2 or c10 < 3.
void ThinOutReceiverFormations() {
  TeamGamePlan& plan = LoadedPlan();
  if (plan.ReceivingCorpsMarker == 99) return;
  plan.ReceivingCorpsMarker = 99;
  int c10 = 0;
  int c20 = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    LoadedPlayer pl = PlayerAt(p);
    if (!pl.OfTeam() || pl.real.Receptions <= 2 || !IsOneOf(pl.Offense(), {"WR", "RB-WR", "TE-WR"})) continue;
    if (pl.real.Receptions > 9) ++c10;
    if (pl.real.Receptions > 19) ++c20;
  }
  auto& cells = plan.OffenseFormationSlots;
  if (c10 < 5)
    ForEachCell(5, 7, [&](int, int cell) {
      if (cells[cell] == 8) cells[cell] = 6;
    });
  if (c20 < 3 || c10 < 4)
    ForEachCell(5, 7, [&](int choice, int cell) {
      if (cells[cell] == 6 || cells[cell] == 7) cells[cell] = 4;
      if (c20 < 2 && choice == 3) cells[cell] = 1;
    });
  if (c20 < 2 || c10 < 3)
    ForEachCell(5, 7, [&](int choice, int cell) {
      if (choice <= 3 && cells[cell] == 4) cells[cell] = 1;
      if (c20 == 0 && choice == 3) cells[cell] = 1;
    });
}

void DefaultTeamFont() {
  TeamGamePlan& plan = LoadedPlan();
  // The marker makes this a one-time default, so a font chosen later is not overwritten.
  if (plan.FontDefaultMarker == 99) return;
  plan.TeamFontName = "Arial";
  plan.FontDefaultMarker = 99;
}

void RebuildOldHistoricalLineups() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  TeamGamePlan& plan = LoadedPlan();
  // Teams from 1980 on leave without being marked. For older ones the sides of all the team's
  // players are set before the lineups are generated.
  if (LoadedTeamSeason() >= 1980 || plan.HistoricalSidesMarker == 123) return;
  plan.HistoricalSidesMarker = 123;
  for (int p = 1; p <= RosterSize; ++p) {
    if (L.SlotPlayerIds[s][p].TeamNumber != t) continue;
    SelectLoadedPlayer(t, s, p);
    ApplyHistoricalPlayerSides();
  }
  SelectLoadedPlayer(t, s, L.CurrentPlayerIndex);
  SetGameSituationLevel(3);
  GenerateDefaultLineups(t, s);
  SelectLoadedPlayer(t, s, L.CurrentPlayerIndex);
  Lineup.LineupFormationShown = 1;
}

void RepairStartingQuarterbackList() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  auto& list = LoadedPlan().StartingQuarterbacks;
  for (int g = 1; g <= 20; ++g) {
    uint8_t& q = list[g];
    // The range test comes before PlayerAt, which is then asked only for numbers 1..RosterSize. q
    // is a reference, so setting it to 0 clears the list entry itself.
    if (q == 0 || q > RosterSize) {
      q = 0;
      continue;
    }
    const LoadedPlayer pl = PlayerAt(q);
    if (!pl.OfTeam()) {
      // A player of another position keeps his place if he has at least 5 real pass attempts.
      q = 0;
    } else if (Left(pl.Offense(), 2) != "QB" && pl.real.PassAttempts < 5) {
      q = 0;
    }
  }
  (void)s;
}

void PlaceStartingQuarterback() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const TeamGamePlan& plan = LoadedPlan();
  // The list is indexed by the coming game: after 3 games played, entry 4 is read. It has 20
  // entries, hence the g > 20 exit below.
  const int g = LoadedTeamGamesPlayed() + 1;
  if (plan.UseStartingQuarterback == 0 || Session.GameSessionActive != "Y" || Session.GameType == "E" ||
      Session.PlayoffGame == "Y" || g > 20)
    return;
  const int q = plan.StartingQuarterbacks[g];
  if (q < 1 || q > RosterSize) return;
  const LoadedPlayer starter = PlayerAt(q);
  if (!starter.OfTeam() || starter.id.CurrentInjury != 0) return;
  // The other players' quarterback entries are cleared before the starter gets his, so that he is
  // the one left at slot 6 in their place. An injured or departed starter has returned above, with
  // the lineups untouched.
  for (int p = 1; p <= RosterSize; ++p) {
    if (p == q || !PlayerAt(p).OfTeam()) continue;
    for (int f = 1; f <= 12; ++f)
      if (L.SlotPlayerRatings[s][p].OffenseFormationPositions[f] == 6) L.DepthCharts[s][p][f] = 0;
  }
  for (int f = 1; f <= 12; ++f) {
    L.DepthCharts[s][q][f] = 6;
    L.OffenseLineups[s][f][6] = static_cast<uint8_t>(q);
  }
}

void RebuildLineupsOnRequest() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  TeamGamePlan& plan = LoadedPlan();
  if (plan.RebuildLineupsPending != 123) return;
  int players = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (L.SlotPlayerIds[s][p].TeamNumber == t) ++players;
  // With fewer than 40 players the request stays pending, because the marker is reset only after
  // this test.
  if (players < 40) return;
  plan.RebuildLineupsPending = 0;
  // Old charts and lineups are cleared first, and the depth charts are generated before the three
  // autofill steps.
  TeamLoadServices.ClearDepthCharts();
  TeamLoadServices.ClearLineups();
  TeamLoadServices.GenerateDefaultDepthCharts();
  TeamLoadServices.AutofillOffenseLineups();
  TeamLoadServices.AutofillDefenseLineups();
  TeamLoadServices.AutofillSpecialTeams();
  SelectLoadedPlayer(t, s, L.CurrentPlayerIndex);
}

}  // namespace gv
