// The lineups window's changes: a player double-clicked into an offensive or defensive slot
// (for this game only, or by his home slot), and the special-teams tab with its role changes.
#include <algorithm>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "engine/lineups/Lineups.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace lineup;

namespace {

LineupWindowsState& W() { return LineupWindows; }
// The accessors below look the slot up again on each call, so they follow CurrentTeamSlot. None
// checks its range; LineupGridDoubleClick and DisplaySpecial do that before players are read.
int Slot() { return League.CurrentTeamSlot; }
PlayerIdentity& IdOf(int p) { return League.SlotPlayerIds[Slot()][p]; }
PlayerUsage& UsageOf(int p) { return League.SlotPlayerUsage[Slot()][p]; }
// Figures of the statistics set now on show, used for scores and texts. RealLine below stays on
// the real set, which decides who is eligible, so hiding real statistics does not change the
// candidates' eligibility.
const PlayerSeasonStats& Line(int p) { return League.SlotPlayerStats[League.CurrentStatSet][Slot()][p]; }
const PlayerSeasonStats& RealLine(int p) { return League.SlotPlayerStats[RealStatSet][Slot()][p]; }
const std::string& LastName(int p) { return League.PlayerLastNames[Slot()][p]; }

// Indexed by grid row; entry 0 is blank because that row is the header.
const char* const RoleLabels[15] = {"", "FG", "KO", "XP", "P", "PR1", "PR2", "KR1", "KR2", "KR3",
                                    "LS", "HLD", "ST 1", "ST 2", "ST 3"};

// The holder of role row r (1..14), 0 none.
int HolderOf(int r) {
  const int s = Slot();
  switch (r) {
    case 1: return League.FieldGoalKicker[s];
    case 2: return League.KickoffKicker[s];
    case 3: return League.ExtraPointKicker[s];
    case 4: return League.Punter[s];
    case 5: return League.PuntReturner1[s];
    case 6: return League.PuntReturner2[s];
    case 7: case 8: case 9: return League.KickReturners[s][r - 6];
    case 10: return League.LongSnapperPlayer[s];
    case 11: return League.HolderPlayer[s];
    // Rows 12 to 14 become gunners 1 to 3. Any unlisted row lands here too, so r has to be within
    // 1..14 or the index leaves the array.
    default: return League.SpecialTeamsGunners[s][r - 11];
  }
}

// Gives role row r (1..6, 10, 11) to p (0 = nobody) and sets his mark.
void SetRoleHolder(int r, int p) {
  // Writes only the team's holder field; ChangeRole updates the player's own mark through
  // RoleMark.
  const int s = Slot();
  switch (r) {
    case 1: League.FieldGoalKicker[s] = p; break;
    case 2: League.KickoffKicker[s] = static_cast<uint8_t>(p); break;
    case 3: League.ExtraPointKicker[s] = static_cast<uint8_t>(p); break;
    case 4: League.Punter[s] = p; break;
    case 5: League.PuntReturner1[s] = p; break;
    case 6: League.PuntReturner2[s] = p; break;
    case 10: League.LongSnapperPlayer[s] = p; break;
    case 11: League.HolderPlayer[s] = p; break;
    default: break;
  }
}
// The byte in the player's own record that mirrors a single-holder role. Kick returner and gunner
// rows give nullptr, since their marks hold a number from 1 to 3 and are written separately, so
// check the row before dereferencing.
uint8_t* RoleMark(int r, int p) {
  PlayerIdentity& id = IdOf(p);
  switch (r) {
    case 1: return &id.PlaceKickerRole;
    case 2: return &id.KickoffRole;
    case 3: return &UsageOf(p).ExtraPointKickerRole;
    case 4: return &id.PunterRole;
    case 5: return &id.PuntReturnerRole;
    case 6: return &League.SlotPlayerTraits[Slot()][p].SecondPuntReturnerRole;
    case 10: return &id.LongSnapperRole;
    case 11: return &id.HolderRole;
    default: return nullptr;
  }
}

bool HoldsKickReturn(int p) {
  for (int k = 1; k <= 3; ++k)
    if (League.KickReturners[Slot()][k] == p) return true;
  return false;
}
bool HoldsGunner(int p) {
  for (int k = 1; k <= 3; ++k)
    if (League.SpecialTeamsGunners[Slot()][k] == p) return true;
  return false;
}

// Whether p may be a candidate for role row r, and his score.
bool RoleCondition(int r, int p) {
  const PlayerIdentity& id = IdOf(p);
  const PlayerSeasonStats& real = RealLine(p);
  const std::string st = Trim(id.SpecialTeamsPosition), off = Trim(id.OffensePosition);
  if (r <= 6 || r == 10 || r == 11) {
    // The current holder is already shown in the Specialist column, so he is not offered again for
    // the same row.
    if (HolderOf(r) == p) return false;
  }
  switch (r) {
    case 1: case 3: return Left(st, 1) == "K" || real.ExtraPointsAttempted > 0 || real.FieldGoalsAttempted > 0;
    case 2: return Left(st, 1) == "K";
    case 4: return Right(st, 1) == "P" || real.Punts > 0;
    case 5: case 6:
      // Both punt return rows exclude both holders, so the second returner cannot be picked as the
      // first as well.
      if (HolderOf(5) == p || HolderOf(6) == p) return false;
      return st == "PR" || st == "RET" || real.PuntReturns > 0;
    case 7: case 8: case 9:
      if (HoldsKickReturn(p)) return false;
      return st == "KR" || st == "RET" || real.KickReturns > 0;
    case 10: return id.LongSnapper != 0 || IsOneOf(off, {"C", "OL", "C-G", "C-T"});
    case 11: return id.Holder != 0 || off == "QB" || st == "P";
    default: return !HoldsGunner(p);
  }
}

// Ranks gunners mainly by coverage at 100 points a step. Past nine real games a position bonus is
// added that shrinks as the player's value elsewhere grows, which keeps regulars off coverage
// duty: a WR with receiving rating 22 and coverage 3 scores 30 - 22 + 300 = 308.
double GunnerScore(int p) {
  const PlayerIdentity& id = IdOf(p);
  const PlayerRatings& ratings = League.SlotPlayerRatings[Slot()][p];
  const PlayerSeasonStats& real = RealLine(p);
  double score = 0;
  if (real.Games > 9) {
    const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
    if (off == "WR" || off == "TE-WR") score += 30 - ratings.ReceivingRating;
    if (off == "RB" || off == "RB-WR") score += 10 - real.RushAttempts / 50.0;
    if (IsOneOf(def, {"OLB", "ILB", "LB"})) score += 50 - ratings.OverallDefense;
    if (IsOneOf(def, {"CB", "S", "DB"})) score += 100 - ratings.OverallDefense;
  }
  return score + 100.0 * UsageOf(p).CoverageRating;
}

double RoleScore(int r, int p) {
  const PlayerIdentity& id = IdOf(p);
  const PlayerSeasonStats& st = Line(p);
  switch (r) {
    // Adding 1 to the attempts avoids dividing by zero and holds down tiny samples: 1 of 1 gives
    // 50, while 20 of 25 gives about 76.9. The extra point share stays below 1, so it mostly
    // separates near-equal kickers.
    case 1: return 100.0 * st.FieldGoalsMade / (st.FieldGoalsAttempted + 1) +
                   static_cast<double>(st.ExtraPointsMade) / (st.ExtraPointsAttempted + 1);
    // The added 100 lifts low or negative sums above 0, the score a candidate must beat in
    // DisplaySpecial.
    case 2: return static_cast<double>(id.KickoffAverage) + id.KickoffAdjust + 100;
    case 3: return static_cast<double>(st.ExtraPointsMade) / (st.ExtraPointsAttempted + 1);
    case 4: return static_cast<double>(st.PuntYards) / (st.Punts + 1);
    case 5: case 6: return static_cast<double>(st.PuntReturnYards) / (st.PuntReturns + 1);
    case 7: case 8: case 9: return static_cast<double>(st.KickReturnYards) / (st.KickReturns + 1);
    case 10: {
      // The flag's 1000 is meant to outweigh blocking: flagged snappers come first, and run
      // blocking orders the linemen within each group.
      double score = id.LongSnapper != 0 ? 1000 : 0;
      if (IsOneOf(Trim(id.OffensePosition), {"C", "OL", "C-G", "C-T"})) score += League.SlotPlayerRatings[Slot()][p].RunBlocking;
      return score;
    }
    // Flagged holders lead; after them more than nine passes (11) edges out more than nine punts
    // (10), and a player with both gets 21.
    case 11: return (id.Holder != 0 ? 1000 : 0) + (st.Punts > 9 ? 10 : 0) + (st.PassAttempts > 9 ? 11 : 0);
    default: return GunnerScore(p);
  }
}

std::string Pct(double made, double tried) { return Format(tried > 0 ? 100.0 * made / tried : 0.0, "#0.0"); }

std::string GunnerCoverageValue(int p) {
  const PlayerIdentity& id = IdOf(p);
  int value = UsageOf(p).CoverageRating;
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition), st = Trim(id.SpecialTeamsPosition);
  // A zero rating is split further for display only. With no real tackles and no back, receiver,
  // end, linebacker or secondary code it becomes -1, or -2 for a quarterback, an offensive lineman
  // or a special-teams code starting with K or P. A ratingless guard without tackles thus shows
  // -2, a ratingless RB shows 0.
  if (value == 0 && RealLine(p).Tackles == 0 && Left(off, 2) != "RB" && Left(off, 2) != "WR" && Left(off, 2) != "TE" &&
      Right(def, 2) != "LB" && Left(def, 2) != "DB" && Left(def, 2) != "CB" && Left(def, 1) != "S") {
    value = -1;
    if (Left(off, 2) == "QB" || IsOneOf(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || Left(st, 1) == "K" ||
        Left(st, 1) == "P")
      value = -2;
  }
  return std::to_string(value);
}

std::string RoleText(int r, int p, bool holder) {
  const PlayerIdentity& id = IdOf(p);
  const PlayerSeasonStats& st = Line(p);
  const bool hidden = LeagueRules.HideRealStats != 0;
  switch (r) {
    case 1: return "FG " + Pct(st.FieldGoalsMade, st.FieldGoalsAttempted) + "  Lg " + std::to_string(st.FieldGoalLong) +
                   "  XP " + Pct(st.ExtraPointsMade, st.ExtraPointsAttempted);
    case 2: return hidden ? "" : "KO " + std::to_string(id.KickoffAverage) + "  Ret Adj " + std::to_string(id.KickoffAdjust);
    // With real statistics hidden only the holder's text is blanked; candidates still show the
    // percentage, taken from the statistics set on display.
    case 3: return hidden && holder ? "" : "XP " + Pct(st.ExtraPointsMade, st.ExtraPointsAttempted);
    case 4: return "PT " + std::to_string(st.Punts) + " " +
                   Format(st.Punts > 0 ? static_cast<double>(st.PuntYards) / st.Punts : 0.0, "#0.0");
    case 5: case 6:
      return "PR " + RightJustify(std::to_string(st.PuntReturns), 3) + " " +
             RightJustify(Format(st.PuntReturns > 0 ? static_cast<double>(st.PuntReturnYards) / st.PuntReturns : 0.0, "#0.0"), 5);
    case 7: case 8: case 9:
      return "KR " + RightJustify(std::to_string(st.KickReturns), 3) + " " +
             RightJustify(Format(st.KickReturns > 0 ? static_cast<double>(st.KickReturnYards) / st.KickReturns : 0.0, "##0.0"), 5);
    case 10: case 11: return "";
    default:
      if (!holder) return std::to_string(UsageOf(p).CoverageRating);
      return LeagueRules.SpecialTeamsCoverage != 0 ? "ST " + GunnerCoverageValue(p) : "";
  }
}

// The regular starter of slot k of shown formation f: the highest roster slot whose home
// slot there is k; 0 none.
int RegularStarter(bool offense, int f, int k) {
  int starter = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    // Skips roster entries whose team number is not the current team's, so a leftover home slot
    // there cannot be taken for a starter.
    if (IdOf(p).TeamNumber != League.CurrentTeamNumber) continue;
    const int home = offense ? League.DepthCharts[Slot()][p][f] : League.DefenseDepthCharts[Slot()][p][f];
    if (home == k) starter = p;
  }
  return starter;
}

void SetHome(bool offense, int p, int f, int k) {
  // Lets ChangeSlot pass an empty slot's 0 without a check of its own. One home slot is stored per
  // player and formation, so giving him a new one also takes him out of his old one.
  if (p < 1 || p > RosterSize) return;
  if (offense) League.DepthCharts[Slot()][p][f] = static_cast<uint8_t>(k);
  else League.DefenseDepthCharts[Slot()][p][f] = static_cast<uint8_t>(k);
}

void ChangeSlot(int row, int col) {
  LineupWindowsState& w = W();
  const bool offense = w.LineupTab == 0;
  if (row < 0 || row >= LineupSlotCount || col < 0 || col >= static_cast<int>(w.LineupCellPlayers.size())) return;
  const int p = w.LineupCellPlayers[col][row];
  if (p < 1 || p > RosterSize) return;
  const int s = Slot();
  // Grid rows count from 0 and lineup slots from 1: a double-click in row 0 fills slot 1.
  const int k = row + 1;
  const int f = offense ? std::clamp(w.LineupOffenseFormation, 1, OffenseFormationCount)
                        : std::clamp(w.LineupDefenseFormation, 1, DefenseFormationCount);
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = k;
  const int starter = RegularStarter(offense, f, k);
  // A quarterback who was not under centre on the previous snap throws his first pass at
  // reduced effectiveness after first down.
  if (offense && InGame() && k == QuarterbackLineupSlot && Game.CurrentDown > 1 && Game.PreviousQuarterback > 0 &&
      p != Game.PreviousQuarterback) {
    const std::string q =
        "Quarterbacks replaced after 1st down will pass at reduced effectiveness their first play. Not applicable when "
        "replacing an injured player. Continue?";
    // Leaves before the lineup or a home slot has been written, so both stay as they were.
    if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::No) return;
  }
  uint8_t& cell = offense ? League.OffenseLineups[s][f][k] : League.DefenseLineups[s][f][k];
  const int current = cell;
  bool asked = false;
  MsgAnswer answer = MsgAnswer::Yes;
  // The question comes up only in a game when someone other than the regular starter already holds
  // the slot. Otherwise the answer stays Yes and the change goes through the home slots.
  if (InGame() && starter != 0 && current != starter) {
    asked = true;
    answer = ShowMessage("Also replace the original starter (" + Trim(LastName(starter)) +
                             ") in this lineup for the remainder of the game?",
                         "Make This Change Permanent?", MsgButtons::YesNo);
  }
  if (answer == MsgAnswer::No) {
    // Changes just this lineup cell. The starter keeps his home slot, so a later BuildTeamLineups
    // still finds him there.
    cell = static_cast<uint8_t>(p);
  } else {
    // Frees the slot before p receives it, so that two players do not share one home slot. After
    // the question it is the starter who loses it, otherwise the man now in the cell.
    SetHome(offense, asked ? starter : current, f, 0);
    SetHome(offense, p, f, k);
    // The cell is not set directly on this path; the lineups are rebuilt from the home slots just
    // changed.
    BuildTeamLineups();
  }
  if (offense) DisplayOffense(); else DisplayDefense();
  Lineup.CurrentLineupSlot = 0;
  DisplaySubGrid();
}

void ChangeRole(int row, int col) {
  LineupWindowsState& w = W();
  // Row 0 is the header here, so unlike in ChangeSlot the grid row is the role number itself.
  if (row < 1 || row > 14 || col < 0 || col >= static_cast<int>(w.LineupCellPlayers.size())) return;
  const int p = w.LineupCellPlayers[col][row];
  if (p < 1 || p > RosterSize) return;
  const int s = Slot();
  if (row <= 6 || row == 10 || row == 11) {
    const int previous = HolderOf(row);
    // The old mark is cleared before the new one is set; in the reverse order, a player who
    // already held the role would end up unmarked.
    if (previous != 0) *RoleMark(row, previous) = 0;
    SetRoleHolder(row, p);
    *RoleMark(row, p) = 1;
  } else if (row <= 9) {
    const int k = row - 6;
    const int previous = League.KickReturners[s][k];
    if (previous != 0) IdOf(previous).KickReturnerRole = 0;
    League.KickReturners[s][k] = static_cast<uint8_t>(p);
    IdOf(p).KickReturnerRole = static_cast<uint8_t>(k);
  } else {
    const int k = row - 11;
    // Clears the number from every roster entry rather than from the listed holder alone, so a
    // mark that disagrees with the gunner list goes too.
    for (int q = 1; q <= RosterSize; ++q)
      if (UsageOf(q).GunnerNumber == k) UsageOf(q).GunnerNumber = 0;
    // Takes p out of any other gunner row first, so he cannot fill two: moving from ST 1 to ST 3
    // leaves ST 1 empty.
    for (int j = 1; j <= 3; ++j)
      if (League.SpecialTeamsGunners[s][j] == p) League.SpecialTeamsGunners[s][j] = 0;
    UsageOf(p).GunnerNumber = static_cast<uint8_t>(k);
    League.SpecialTeamsGunners[s][k] = p;
  }
  DisplaySpecial();
}

}  // namespace

void DisplaySpecial() {
  LineupWindowsState& w = W();
  // Must precede the scoring below, because Line reads whichever set is chosen here.
  League.CurrentStatSet = LeagueRules.HideRealStats != 0 ? ReplayStatSet : RealStatSet;
  for (int r = 1; r <= LineupCandidateRanks; ++r) w.SlotCandidates[r].Fill(0);
  w.SlotCandidateCount.Fill(0);
  Lineup.CurrentLineupSlot = 0;
  // Zeroed cells make a double-click outside the candidates do nothing, as ChangeRole ignores
  // player 0.
  for (auto& col : w.LineupCellPlayers) std::fill(col.begin(), col.end(), 0);
  w.Grid.SetRows(15);
  w.Grid.SetCols(14);
  w.Grid.FixedRows = 1;
  w.Grid.FixedCols = 1;
  w.Grid.Clear();
  w.Grid.SetText(0, 0, "Pos");
  w.Grid.SetText(0, 1, "Specialist");
  const int widths[3] = {550, 2100, 3100};
  for (int c = 0; c < 3; ++c) w.Grid.SetColWidth(c, widths[c]);
  w.Grid.SetColWidth(3, 0);
  // Columns 4 to 13 hold the candidates, best first, so LineupCandidateRanks may not exceed 10
  // without more columns. Column 3 has no width.
  for (int c = 4; c < 14; ++c) w.Grid.SetColWidth(c, 3600);
  DisplaySubGrid();
  const int s = Slot();
  // A slot out of range leaves the cleared grid with its headings.
  if (s < 1 || s > TeamSlotCount) return;
  for (int r = 1; r <= 14; ++r) {
    w.Grid.SetText(r, 0, RoleLabels[r]);
    const int holder = HolderOf(r);
    if (holder >= 1 && holder <= RosterSize) {
      w.Grid.SetText(r, 1, LastName(holder));
      w.Grid.SetText(r, 2, RoleText(r, holder, true));
    }
    std::vector<int> picked;
    // Each pass picks the best player not yet taken, which gives a descending order without
    // sorting. A score must be above 0 to count, and on a tie the lower roster slot wins because
    // only a higher score replaces it.
    for (int pass = 1; pass <= LineupCandidateRanks; ++pass) {
      int best = 0;
      double bestScore = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        if (w.LineupWindowPlayers[p] != 1 || IdOf(p).TeamNumber != League.CurrentTeamNumber) continue;
        if (std::find(picked.begin(), picked.end(), p) != picked.end() || !RoleCondition(r, p)) continue;
        const double score = RoleScore(r, p);
        if (score > bestScore) best = p, bestScore = score;
      }
      // Nobody qualified in this pass, so later passes would find nobody either.
      if (best == 0) break;
      picked.push_back(best);
      // Stores the player at the column and row that show his name; ChangeRole reads the same cell
      // back to learn who was double-clicked.
      w.LineupCellPlayers[3 + pass][r] = best;
      w.Grid.SetText(r, 3 + pass, PadField(LastName(best), 12) + " " + RoleText(r, best, false));
    }
  }
}

void LineupGridDoubleClick(int row, int col) {
  if (League.CurrentTeamSlot < 1 || League.CurrentTeamSlot > TeamSlotCount) return;
  // Tab 2 is special teams; ChangeSlot takes tab 0 as offence and any other as defence.
  if (W().LineupTab == 2) ChangeRole(row, col);
  else ChangeSlot(row, col);
}

}  // namespace gv
