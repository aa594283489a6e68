/*
 * Gathers, totals and prints the statistics of one team, picked by the selection fields in League
 * (CurrentTeamSlot, CurrentStatSet, CurrentTeamNumber) instead of by parameters. A print call
 * first rebuilds the section lists: one pass over the roster collects pairs of roster slot and
 * sort key, and each list keeps only the sorted slots. The list builder then refreshes the team
 * totals, unless a game session is active and the totals belong to the play statistics. The
 * printer walks the lists, looks each player's line up again by slot, and sets the team totals
 * under the players. Lists and totals live in the shared TeamStats, so the selection must be right
 * before a call and the lists describe only the latest one.
 */
#include "stats/TeamStatTables.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

// The totals are kept per slot, but there is one set of section lists for all slots. Building the
// lists for slot 2 therefore replaces those of slot 1, while slot 1's totals stay.
TeamStatsState TeamStats;

namespace {

bool GameInProgress() { return Session.GameSessionActive == "Y"; }

// Membership is tested against CurrentTeamNumber, not against the slot's own team. If that number
// does not match the slot's players, every section comes out empty and the summed totals stay 0.
bool IsTeamPlayer(int slot, int p) { return League.SlotPlayerIds[slot][p].TeamNumber == League.CurrentTeamNumber; }

using Entries = std::vector<std::pair<uint8_t, double>>;

// Stores sorted entries into a list and its count; the rest of the list reads 0.
void StoreList(Entries& entries, SectionList& list, int32_t& count) {
  // Sorts on the key, the second half of each pair; the key is dropped afterwards. Another sort
  // routine could put tied players in a different order.
  SortDescendingFullPass(entries);
  list.Fill(0);
  count = static_cast<int32_t>(entries.size());
  // The vector counts from 0 and the list from 1, hence k + 1. A player adds at most one entry to
  // a section, so the count cannot pass RosterSize.
  for (std::size_t k = 0; k < entries.size(); ++k) list[static_cast<long>(k + 1)] = entries[k].first;
}

// The lower bound is 1, so a count of 0 does not qualify; callers that want such a player add a
// second condition of their own.
bool Within(long value, long limit) { return value >= 1 && value <= limit; }

// A zero divisor gives 0, so a player with return yards but no returns gets the sort key 0 and no
// division takes place.
double Ratio(double dividend, double divisor) { return divisor == 0 ? 0.0 : dividend / divisor; }

// The passer rating of the player's line in the current set (slot and set as selected).
double LinePasserRating(int p) {
  // The three steps depend on their order: the index selects the player, the call computes from
  // the League selection, and the result is read from PlayerSummary. The index is not put back, so
  // callers must not count on its old value.
  League.CurrentPlayerIndex = p;
  ComputePasserRating();
  return PlayerSummary.ComputedStatValue;
}

// The line of roster slot p when it is not damaged: a long gain beyond the field, or for a
// game line a count no game can reach, marks it.
bool DamagedLine(const PlayerSeasonStats& l, int set) {
  // A play from scrimmage can gain 99 yards at most, but a return may begin in the ten-yard end
  // zone, so returns are allowed up to 109.
  if (l.RushLong > 99 || l.PassLong > 99 || l.ReceivingLong > 99 || l.PuntLong > 99 || l.FieldGoalLong > 99) return true;
  if (l.PuntReturnLong > 109 || l.KickReturnLong > 109) return true;
  // The count limits apply to a single game only. A season line with 60 tackles is normal, whereas
  // the same number in a game line marks it as damaged.
  if (set != GameStatSet) return false;
  return l.FairCatches > 10 || l.Fumbles > 10 || l.FumblesRecovered > 10 || l.ForcedFumbles > 20 || l.Sacks > 15 ||
         l.Tackles > 50 || l.Punts > 20 || l.Interceptions > 20;
}

}  // namespace

// Works on the summed figures and does not average the players' ratings, so a passer with 2
// attempts weighs far less than one with 30. Without attempts the result is 0, before any division
// by them.
double TeamPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions, bool college) {
  if (attempts == 0) return 0;
  // The college form divides by at least one attempt.
  const double a = college ? std::max(attempts, 1) : attempts;
  return PasserRatingOfLine(a, completions, yards, touchdowns, interceptions, college);
}

// Clears before it adds, so repeated calls for the same selection give the same totals. The
// players are chosen through IsTeamPlayer, which makes CurrentTeamNumber a precondition as well.
void LoadTeamTotalsByKind() {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  // The total arrays have room for TotalsSlotCount slots only, while BuildStatCategoryLists also
  // accepts higher slots and calls this method for them. This test keeps such a slot from indexing
  // past the arrays.
  if (GameInProgress() || s < 1 || s > TotalsSlotCount || set < 1 || set > StatSetCount) return;
  TeamStatsState& t = TeamStats;
  // These totals are summed or maximised from the players for every set, so they must start from
  // 0. The volume totals are left out here because their starting value depends on the set.
  for (auto* total :
       {&t.TeamLongestPass, &t.TeamPasses25Plus, &t.TeamPassingTouchdowns, &t.TeamBadPasses,
        &t.TeamReceivingFirstDowns, &t.TeamReceivingTouchdowns, &t.TeamReceptions, &t.TeamReceivingYards,
        &t.TeamDroppedPasses, &t.TeamPassTargets, &t.TeamReceptions25Plus, &t.TeamLongestReception,
        &t.TeamRushingFirstDowns, &t.TeamRushingTouchdowns, &t.TeamRuns10Plus, &t.TeamLongestRun,
        &t.TeamLongestKickReturn, &t.TeamKickReturnTouchdowns, &t.TeamFairCatches, &t.TeamLongestPuntReturn,
        &t.TeamPuntReturnTouchdowns, &t.TeamTackles, &t.TeamSacks, &t.TeamDeflections, &t.TeamHurries,
        &t.TeamStuffs, &t.TeamFumbleRecoveries, &t.TeamFumbleReturnTouchdowns, &t.TeamFumbles,
        &t.TeamInterceptionsMade, &t.TeamInterceptionReturnYards, &t.TeamLongestInterceptionReturn,
        &t.TeamInterceptionReturnTouchdowns})
    (*total)[s] = 0;

  // The volume totals: summed from the players for the real season, the team record's for
  // the replay season, the game's own during a game line.
  ByTotalsSlot<int32_t>* volume[] = {&t.TeamRushingAttempts, &t.TeamRushingYards,   &t.TeamPassAttempts,
                                     &t.TeamPassCompletions, &t.TeamPassingYards,   &t.TeamInterceptionsThrown,
                                     &t.TeamTimesSacked,     &t.TeamKickReturns,    &t.TeamKickReturnYards,
                                     &t.TeamPuntReturns,     &t.TeamPuntReturnYards};
  // The game set matches neither branch: its volume totals keep the values they already hold.
  if (set == RealStatSet) {
    for (auto* total : volume) (*total)[s] = 0;
  } else if (set == ReplayStatSet) {
    const TeamRecord& r = League.SlotTeam[s];
    // Paired with the volume array by position, so both must keep the same order. A field inserted
    // in one alone would shift every later figure into the wrong total.
    const int16_t values[] = {r.RushAttempts,        r.RushYards,   r.PassAttempts,    r.PassCompletions,
                              r.PassYards,           r.InterceptionsThrown, r.TimesSacked, r.KickReturns,
                              r.KickReturnYards,     r.PuntReturns, r.PuntReturnYards};
    for (std::size_t k = 0; k < std::size(volume); ++k) (*volume[k])[s] = values[k];
  }

  for (int p = 1; p <= RosterSize; ++p) {
    if (!IsTeamPlayer(s, p)) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // One impossible value drops the player's whole line, not just that field. The replay season's
    // volume totals come from the team record and are not reduced by this.
    if (DamagedLine(l, set)) continue;
    // Only the real season adds these figures. For the other sets the totals already hold complete
    // values, and adding the players would count them twice.
    if (set == RealStatSet) {
      t.TeamRushingAttempts[s] += l.RushAttempts;
      t.TeamRushingYards[s] += l.RushYards;
      t.TeamPassAttempts[s] += l.PassAttempts;
      t.TeamPassCompletions[s] += l.PassCompletions;
      t.TeamPassingYards[s] += l.PassYards;
      t.TeamTimesSacked[s] += l.TimesSacked;
      t.TeamKickReturns[s] += l.KickReturns;
      t.TeamKickReturnYards[s] += l.KickReturnYards;
      t.TeamPuntReturns[s] += l.PuntReturns;
      t.TeamPuntReturnYards[s] += l.PuntReturnYards;
      t.TeamInterceptionsThrown[s] += l.PassInterceptions;
    }
    t.TeamRushingFirstDowns[s] += l.RushFirstDowns;
    t.TeamRushingTouchdowns[s] += l.RushTouchdowns;
    t.TeamRuns10Plus[s] += l.Rushes10Plus;
    t.TeamReceivingFirstDowns[s] += l.ReceivingFirstDowns;
    t.TeamReceptions[s] += l.Receptions;
    t.TeamDroppedPasses[s] += l.Drops;
    t.TeamPassTargets[s] += l.ReceivingTargets;
    t.TeamReceivingYards[s] += l.ReceivingYards;
    t.TeamReceptions25Plus[s] += l.Receptions25Plus;
    t.TeamReceivingTouchdowns[s] += l.ReceivingTouchdowns;
    t.TeamBadPasses[s] += l.BadPasses;
    t.TeamPassingTouchdowns[s] += l.PassTouchdowns;
    t.TeamPasses25Plus[s] += l.Passes25Plus;
    t.TeamFairCatches[s] += l.FairCatches;
    t.TeamPuntReturnTouchdowns[s] += l.PuntReturnTouchdowns;
    t.TeamKickReturnTouchdowns[s] += l.KickReturnTouchdowns;
    t.TeamTackles[s] += l.Tackles;
    t.TeamSacks[s] += l.Sacks;
    t.TeamDeflections[s] += l.PassesDeflected;
    t.TeamHurries[s] += l.Hurries;
    t.TeamStuffs[s] += l.Stuffs;
    t.TeamInterceptionsMade[s] += l.Interceptions;
    t.TeamInterceptionReturnYards[s] += l.InterceptionYards;
    t.TeamInterceptionReturnTouchdowns[s] += l.InterceptionTouchdowns;
    t.TeamFumbles[s] += l.Fumbles;
    t.TeamFumbleRecoveries[s] += l.FumblesRecovered;
    t.TeamFumbleReturnTouchdowns[s] += l.FumbleTouchdowns;
    // Longest gains are maximised, not added: players with 23, 41 and 17 give 41. The zero set
    // above is the starting value, so a team with only negative longs shows 0.
    t.TeamLongestReception[s] = std::max<int32_t>(t.TeamLongestReception[s], l.ReceivingLong);
    t.TeamLongestRun[s] = std::max<int32_t>(t.TeamLongestRun[s], l.RushLong);
    t.TeamLongestPass[s] = std::max<int32_t>(t.TeamLongestPass[s], l.PassLong);
    t.TeamLongestPuntReturn[s] = std::max<int32_t>(t.TeamLongestPuntReturn[s], l.PuntReturnLong);
    t.TeamLongestKickReturn[s] = std::max<int32_t>(t.TeamLongestKickReturn[s], l.KickReturnLong);
    t.TeamLongestInterceptionReturn[s] = std::max<int32_t>(t.TeamLongestInterceptionReturn[s], l.InterceptionLong);
  }
}

// Each section has its own test for who is listed and its own sort key, and the two often use
// different figures. The limits here are separate from DamagedLine, so a player can be listed
// although the totals skip his line.
void BuildStatCategoryLists() {
  TeamStatsState& t = TeamStats;
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  Entries blocking, penalties, hurries, stuffs, recoveries, forced, sacks, deflections, rushing, receiving,
      passing, kickReturns, puntReturns, tackles, interceptions, fumbles;

  // An invalid slot or set skips the roster pass but not the storing below, so all lists become
  // empty instead of keeping the previous team's players.
  if (s >= 1 && s <= TeamSlotCount && set >= 1 && set <= StatSetCount) {
    const bool game = set == GameStatSet;
    for (int p = 1; p <= RosterSize; ++p) {
      if (!IsTeamPlayer(s, p)) continue;
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      const PlayerExtraStats& x = League.SlotPlayerExtraStats[set][s][p];
      const auto slot = static_cast<uint8_t>(p);
      // Blocking and penalties are not collected for the real season; both lists are then stored
      // empty.
      if (set != RealStatSet) {
        // Any of the three counts gets a player listed, but only BigHoles orders the list. Two
        // sacks allowed and no big holes put him in with key 0.
        if (Within(x.BadRuns + x.BigHoles + x.SacksAllowed, 255)) blocking.push_back({slot, double(x.BigHoles)});
        if (Within(x.Penalties, game ? 199 : 255)) penalties.push_back({slot, double(x.Penalties)});
      }
      // Shared ceiling of the small counts. A game line with 31 hurries is left out of the hurries
      // section but can still appear in the others.
      const long small = game ? 30 : 255;
      if (Within(l.Hurries, small)) hurries.push_back({slot, double(l.Hurries)});
      if (Within(l.Stuffs, small)) stuffs.push_back({slot, double(l.Stuffs)});
      if (Within(l.FumblesRecovered, small)) recoveries.push_back({slot, double(l.FumblesRecovered)});
      if (Within(l.ForcedFumbles, small)) forced.push_back({slot, double(l.ForcedFumbles)});
      if (Within(l.Sacks, small)) sacks.push_back({slot, double(l.Sacks)});
      if (Within(l.PassesDeflected, small)) deflections.push_back({slot, double(l.PassesDeflected)});
      // Yards without an attempt also qualify, losses included: 0 attempts and -4 yards are listed
      // with key -4, below the players who gained.
      if (Within(l.RushAttempts, game ? 99 : 999) || (l.RushAttempts == 0 && l.RushYards != 0))
        rushing.push_back({slot, double(l.RushYards)});
      // Drops and targets count too, so a receiver who was thrown to but caught nothing still gets
      // a row.
      const long catches = l.Receptions + l.Drops + l.ReceivingTargets;
      // Receptions lead and yards break ties, as long as the yards part stays below 100. Five
      // catches for 60 yards give 500 + 60 / 6 = 510, ahead of four for 90 with 400 + 90 / 5 =
      // 418. The added 1 also prevents a division by zero for a player with yards but no catch.
      if (Within(catches, game ? 50 : 405) || (catches == 0 && l.ReceivingYards > 0))
        receiving.push_back({slot, l.Receptions * 100.0 + l.ReceivingYards / (l.Receptions + 1.0)});
      // The rating is computed from the League selection, which is the same slot and set as s and
      // set here. Each listed passer moves CurrentPlayerIndex.
      if (Within(l.PassAttempts, game ? 99 : 2000)) passing.push_back({slot, LinePasserRating(p)});
      if (Within(l.KickReturns, small) || (l.KickReturns == 0 && l.KickReturnYards > 0))
        kickReturns.push_back({slot, Ratio(l.KickReturnYards, l.KickReturns)});
      if (Within(l.PuntReturns, game ? 20 : 255)) puntReturns.push_back({slot, Ratio(l.PuntReturnYards, l.PuntReturns)});
      // The sum is capped at 255, so outside a game the upper limit cannot reject anyone: 200
      // tackles and 60 sacks count as 255 and stay in. In a game more than 50 is rejected. The
      // order follows tackles alone.
      const long tackled = std::min(l.Tackles + l.Sacks + l.PassesDeflected + l.Hurries, 255);
      if (Within(tackled, game ? 50 : 255)) tackles.push_back({slot, double(l.Tackles)});
      // Uses the same key form as receiving: three interceptions for 40 yards give 300 + 40 / 4 =
      // 310. A player with 30 return yards but no interception is listed with key 30.
      if (Within(l.Interceptions, game ? 25 : 99) || (l.Interceptions == 0 && l.InterceptionYards > 0))
        interceptions.push_back({slot, l.Interceptions * 100.0 + l.InterceptionYards / (l.Interceptions + 1.0)});
      if (Within(l.Fumbles, game ? 15 : 99)) fumbles.push_back({slot, double(l.Fumbles)});
    }
  }

  // Every list is stored, empty ones too, so no section keeps players from an earlier selection.
  StoreList(stuffs, t.StuffSectionSlots, t.StuffSectionCount);
  StoreList(blocking, t.BlockingSectionSlots, t.BlockingListCount);
  StoreList(penalties, t.PenaltySectionSlots, t.PenaltySectionCount);
  StoreList(recoveries, t.FumbleRecoverySectionSlots, t.FumbleRecoverySectionCount);
  StoreList(forced, t.ForcedFumbleSectionSlots, t.ForcedFumbleSectionCount);
  StoreList(deflections, t.DeflectionSectionSlots, t.DeflectionSectionCount);
  StoreList(sacks, t.SackSectionSlots, t.SackSectionCount);
  StoreList(hurries, t.HurrySectionSlots, t.HurrySectionCount);
  StoreList(rushing, t.RushingSectionSlots, t.RushingSectionCount);
  StoreList(receiving, t.ReceivingSectionSlots, t.ReceivingSectionCount);
  StoreList(passing, t.PassingSectionSlots, t.PassingSectionCount);
  StoreList(kickReturns, t.KickReturnSectionSlots, t.KickReturnSectionCount);
  StoreList(puntReturns, t.PuntReturnSectionSlots, t.PuntReturnSectionCount);
  StoreList(tackles, t.TackleSectionSlots, t.TackleListCount);
  StoreList(interceptions, t.InterceptionSectionSlots, t.InterceptionSectionCount);
  StoreList(fumbles, t.FumbleSectionSlots, t.FumbleListCount);

  if (!GameInProgress()) LoadTeamTotalsByKind();
}

namespace {

// The list name of a roster slot: the first ten characters of its short list name, padded.
std::string ListName10(int s, int p) { return PadField(Left(League.PlayerShortNames[s][p], 10), 10); }
// The first n characters of the identity record's short name.
std::string IdentityName(int s, int p, int n) { return Left(League.SlotPlayerIds[s][p].ShortName, n); }

// A six-column grid filled column by column: rows = count / 6 rounded up; the cell in row r,
// column c shows entry r + rows x (c - 1); `shown` says whether an entry's player fills it.
void PrintSixColumnGrid(LineComposer& line, int s, const SectionList& list, int count, int valueWidth,
                        const std::function<int(const PlayerSeasonStats&)>& value) {
  // Adding 5 before the integer division rounds up: 14 entries give 19 / 6 = 3 rows, and 12
  // entries give 17 / 6 = 2.
  const int rows = (count + 5) / 6;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 6; ++c) {
      // With 3 rows, row 2 of column 3 shows entry 2 + 3 x 2 = 8, so the sorted order reads down
      // the columns. Places past the count are skipped and stay blank.
      const int k = r + rows * (c - 1);
      if (k > count) continue;
      const int p = list[k];
      if (p < 1) continue;
      const int v = value(League.SlotPlayerStats[League.CurrentStatSet][s][p]);
      // A zero leaves the cell empty but still uses up its place; later entries do not move
      // forward.
      if (v == 0) continue;
      // Names start at 1, 15, 30 and so on, and values at 10, 25, 40. The first column needs its
      // own case because the formula would give position 0.
      line.Tab(c == 1 ? 1 : 15 * (c - 1)).Put(IdentityName(s, p, 8));
      line.Tab(10 + 15 * (c - 1)).Put(Wide(v, valueWidth));
    }
    line.EndLine();
  }
}

// Both callers fill this by position in braces. Swapping two of the long members would still
// compile but print figures under the wrong headings.
struct PassingFigures {
  long attempts, completions, yards, longest, bad, plus25, interceptions, touchdowns, sacked;
  double rating;
};

// Used for player rows and the totals row alike. The widths add up to 64, the length of the
// heading text after "Passing", so a changed width needs the same change there. Percentages are
// derived here: 18 completions of 30 attempts pass 1800 and 30, which is 60 percent.
void PrintPassingColumns(LineComposer& line, const PassingFigures& f) {
  line.Put(Wide(f.attempts, 3))
      .Put(Wide(f.completions, 4))
      .Put(Wide(RatioTenths(f.completions * 100.0, f.attempts), 6))
      .Put(Wide(f.yards, 5))
      .Put(Wide(RatioTenths(f.yards, f.completions), 5))
      .Put(Wide(f.longest, 4))
      .Put(Wide(f.bad, 4))
      .Put(Wide(f.plus25, 3))
      .Put(Wide(f.interceptions, 4))
      .Put(Wide(RatioTenths(f.interceptions * 100.0, f.attempts), 6))
      .Put(Wide(f.touchdowns, 4))
      .Put(Wide(RatioTenths(f.touchdowns * 100.0, f.attempts), 6))
      .Put(Wide(f.sacked, 4))
      .Put(Wide(OneDecimal(f.rating), 6));
}

// Returns blanks of the full width so that the columns after it keep their places.
std::string BlankForZero(long n, int w) { return n == 0 ? std::string(w, ' ') : Wide(n, w); }

// The fixed start lets the totals row, which has no name, line up with the player rows. The
// columns fill positions 12 to 37 and so end before the receiving half at 40.
void PrintRushingColumns(LineComposer& line, long att, long yds, long tens, long fd, long lg, long td) {
  line.Tab(12)
      .Put(Wide(att, 3))
      .Put(Wide(yds, 5))
      .Put(Wide(RatioTenths(yds, att), 5))
      .Put(Wide(tens, 3))
      .Put(Wide(fd, 4))
      .Put(Wide(lg, 3))
      .Put(Wide(td, 3));
}

// Fills positions 51 to 85. Only the reception count is blanked when it is zero; the other columns
// print their zeros.
void PrintReceivingColumns(LineComposer& line, long rec, long dp, long tgt, long yds, long p25, long fd, long lg,
                           long td) {
  line.Tab(51)
      .Put(BlankForZero(rec, 4))
      .Put(Wide(dp, 3))
      .Put(Wide(tgt, 5))
      .Put(Wide(yds, 5))
      .Put(Wide(RatioTenths(yds, rec), 5))
      .Put(Wide(p25, 3))
      .Put(Wide(fd, 4))
      .Put(Wide(lg, 3))
      .Put(Wide(td, 3));
}

}  // namespace

void PrintTeamStatTables(ReportText& out) {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  // Only the slots whose totals are kept have tables.
  if (s < 1 || s > TotalsSlotCount || set < 1 || set > StatSetCount) return;
  // Must come before the lists are built, since IsTeamPlayer compares against this number. Outside
  // a game the caller has to have set it to the slot's team.
  if (GameInProgress()) League.CurrentTeamNumber = League.SlotTeamNumber[s];
  // Everything below relies on this call for fresh lists. During a game it leaves the totals
  // alone, so the totals rows then show what TeamStats already holds.
  BuildStatCategoryLists();
  const TeamStatsState& t = TeamStats;
  const TeamRecord& team = League.SlotTeam[s];
  LineComposer line(out);

  if (Report.ReportKind != "TEAMREPORT") line.EndLine();

  const std::string location = RTrim(team.LocationName);
  // The season year is put in front only when the location text has no numeric value of its own.
  if (Val(team.LocationName) == 0) line.Put(std::to_string(team.SeasonYear) + " ");
  line.Put(location).Put(" ");
  // A nickname equal to the location is not printed a second time.
  if (Trim(team.Nickname) != Trim(team.LocationName)) line.Put(RTrim(team.Nickname));
  line.EndLine().EndLine();

  // Passing.
  line.Put("Passing").Tab(13).Put("Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate").EndLine();
  for (int k = 1; k <= t.PassingSectionCount; ++k) {
    const int p = t.PassingSectionSlots[k];
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    line.Put(ListName10(s, p)).Tab(13);
    // The list keeps only roster slots, so the rating that sorted the passers is computed again
    // for each row.
    PrintPassingColumns(line, {l.PassAttempts, l.PassCompletions, l.PassYards, l.PassLong, l.BadPasses,
                               l.Passes25Plus, l.PassInterceptions, l.PassTouchdowns, l.TimesSacked,
                               LinePasserRating(p)});
    line.EndLine();
  }
  // The attempts column is three places wide, so totals above 999 are replaced by a line of
  // blanks.
  if (t.TeamPassAttempts[s] > 999) {
    line.Put(std::string(12, ' ')).EndLine();
  } else {
    // The rating has to come from the totals row's own figures; team type "C" selects the college
    // formula.
    const double rating = TeamPasserRating(t.TeamPassAttempts[s], t.TeamPassCompletions[s], t.TeamPassingYards[s],
                                           t.TeamPassingTouchdowns[s], t.TeamInterceptionsThrown[s],
                                           Trim(team.TeamType) == "C");
    line.Tab(13);
    PrintPassingColumns(line, {t.TeamPassAttempts[s], t.TeamPassCompletions[s], t.TeamPassingYards[s],
                               t.TeamLongestPass[s], t.TeamBadPasses[s], t.TeamPasses25Plus[s],
                               t.TeamInterceptionsThrown[s], t.TeamPassingTouchdowns[s], t.TeamTimesSacked[s], rating});
    line.EndLine().EndLine();
  }

  // Rushing beside receiving.
  line.Put("Rushing").Tab(12).Put("Att  Yds  Avg 10  FD Lg TD").Tab(40).Put("Receiving").Tab(51);
  line.Put(" Rec Dp  Att  Yds  Avg 25  FD Lg TD").EndLine();
  const int rushers = t.RushingSectionCount;
  const int receivers = t.ReceivingSectionCount;
  // The extra row makes room for the totals, which stand directly under the last player of each
  // half. With 3 rushers and 6 receivers there are 7 rows: the rushing totals are in row 4 and the
  // receiving totals in row 7.
  for (int k = 1; k <= std::max(rushers, receivers) + 1; ++k) {
    if (k <= rushers) {
      const int p = t.RushingSectionSlots[k];
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      line.Put(ListName10(s, p)).Put(" ");
      PrintRushingColumns(line, l.RushAttempts, l.RushYards, l.Rushes10Plus, l.RushFirstDowns, l.RushLong,
                          l.RushTouchdowns);
    } else if (k == rushers + 1) {
      // Totals too wide for the attempts column end the line at once, so a receiving entry with
      // the same k goes on the next line.
      if (t.TeamRushingAttempts[s] > 999) {
        line.EndLine();
      } else {
        PrintRushingColumns(line, t.TeamRushingAttempts[s], t.TeamRushingYards[s], t.TeamRuns10Plus[s],
                            t.TeamRushingFirstDowns[s], t.TeamLongestRun[s], t.TeamRushingTouchdowns[s]);
      }
    }
    if (k <= receivers) {
      const int p = t.ReceivingSectionSlots[k];
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      line.Tab(40).Put(Left(League.PlayerShortNames[s][p], 10));
      PrintReceivingColumns(line, l.Receptions, l.Drops, l.ReceivingTargets, l.ReceivingYards, l.Receptions25Plus,
                            l.ReceivingFirstDowns, l.ReceivingLong, l.ReceivingTouchdowns);
    } else if (k == receivers + 1) {
      PrintReceivingColumns(line, t.TeamReceptions[s], t.TeamDroppedPasses[s], t.TeamPassTargets[s],
                            t.TeamReceivingYards[s], t.TeamReceptions25Plus[s], t.TeamReceivingFirstDowns[s],
                            t.TeamLongestReception[s], t.TeamReceivingTouchdowns[s]);
    }
    // A row whose only part was the left-out rushing totals has already ended.
    if (!(k == rushers + 1 && t.TeamRushingAttempts[s] > 999 && k > receivers + 1)) line.EndLine();
  }

  // The on-screen box stops here, after passing, rushing and receiving. The current line has
  // already been ended, so no partial row is left behind.
  if (Report.OnScreenBoxPrint == 1) return;

  // Returns.
  line.EndLine();
  line.Put("Kick Returns  No Yards   Avg  Lg TD").Tab(41).Put(" Punt Returns No FC Yards  Avg  Lg TD").EndLine();
  const int kickers = t.KickReturnSectionCount;
  const int punters = t.PuntReturnSectionCount;
  // Works like the rushing and receiving rows: one extra row, with each half's totals under its
  // own last player.
  for (int k = 1; k <= std::max(kickers, punters) + 1; ++k) {
    // The kick columns end at position 35 and the punt returner's name starts at 42, so the halves
    // cannot overlap while the figures fit their widths.
    auto kickColumns = [&](long no, long yds, long lg, long td) {
      line.Tab(14).Put(Wide(no, 3)).Put(Wide(yds, 6)).Put(Wide(RatioTenths(yds, no), 6)).Put(Wide(lg, 4)).Put(
          Wide(td, 3));
    };
    auto puntColumns = [&](long no, long fc, long yds, long lg, long td) {
      line.Tab(54).Put(Wide(no, 3)).Put(Wide(fc, 3)).Put(Wide(yds, 6)).Put(Wide(RatioTenths(yds, no), 5)).Put(
          Wide(lg, 4)).Put(Wide(td, 3));
    };
    if (k <= kickers) {
      const int p = t.KickReturnSectionSlots[k];
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      line.Put(ListName10(s, p));
      kickColumns(l.KickReturns, l.KickReturnYards, l.KickReturnLong, l.KickReturnTouchdowns);
    } else if (k == kickers + 1) {
      kickColumns(t.TeamKickReturns[s], t.TeamKickReturnYards[s], t.TeamLongestKickReturn[s],
                  t.TeamKickReturnTouchdowns[s]);
    }
    if (k <= punters) {
      const int p = t.PuntReturnSectionSlots[k];
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      line.Tab(42).Put(ListName10(s, p));
      puntColumns(l.PuntReturns, l.FairCatches, l.PuntReturnYards, l.PuntReturnLong, l.PuntReturnTouchdowns);
    } else if (k == punters + 1) {
      puntColumns(t.TeamPuntReturns[s], t.TeamFairCatches[s], t.TeamPuntReturnYards[s], t.TeamLongestPuntReturn[s],
                  t.TeamPuntReturnTouchdowns[s]);
    }
    line.EndLine();
  }

  // Kicking, in roster order.
  line.EndLine();
  line.Put("Kicking").Tab(14).Put("XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts").EndLine();
  const bool game = set == GameStatSet;
  // Kickers have no section list, so the roster is read directly; the rows are unsorted and no
  // totals row follows.
  for (int p = 1; p <= RosterSize; ++p) {
    if (!IsTeamPlayer(s, p)) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    const int kicks = l.ExtraPointsAttempted + l.FieldGoalsAttempted;
    if (kicks <= 0 || (game && kicks > 20)) continue;
    const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
    // The yard arrays begin with the replay season: set 2 reads index 0 and set 3 index 1. The
    // real season has no entry and must not reach the subtraction, which would give index -1.
    const double attemptYards = set == RealStatSet ? 0.0 : traits.FieldGoalAttemptYards[set - 2];
    const double madeYards = set == RealStatSet ? 0.0 : traits.FieldGoalMadeYards[set - 2];
    // Points are derived, not stored: 4 extra points and 2 field goals give 4 + 3 x 2 = 10. Both
    // distance averages go through Ratio and show 0 when there was no attempt or no field goal
    // made.
    line.Put(ListName10(s, p))
        .Tab(14)
        .Put(Wide(l.ExtraPointsMade, 3))
        .Put(Wide(l.ExtraPointsAttempted, 4))
        .Put(Wide(RatioTenths(l.ExtraPointsMade * 100.0, l.ExtraPointsAttempted), 6))
        .Put(Wide(l.FieldGoalsMade, 5))
        .Put(Wide(l.FieldGoalsAttempted, 4))
        .Put(Wide(RatioTenths(l.FieldGoalsMade * 100.0, l.FieldGoalsAttempted), 6))
        .Put(Wide(OneDecimal(Ratio(attemptYards, l.FieldGoalsAttempted)), 7))
        .Put(Wide(OneDecimal(Ratio(madeYards, l.FieldGoalsMade)), 6))
        .Put(Wide(RatioTenths(l.FieldGoalsMade40s * 100.0, l.FieldGoalsAttempted40s), 7))
        .Put(Wide(RatioTenths(l.FieldGoalsMade50Plus * 100.0, l.FieldGoalsAttempted50Plus), 6))
        .Put(Wide(l.FieldGoalLong, 5))
        .Put(Wide(l.ExtraPointsMade + 3 * l.FieldGoalsMade, 6))
        .EndLine();
  }

  // Punting, in roster order.
  line.EndLine();
  line.Put("Punting").Tab(14).Put("  No Yards  Lg TB BK 20   Ret  Yds    Net   Gross").EndLine();
  for (int p = 1; p <= RosterSize; ++p) {
    if (!IsTeamPlayer(s, p)) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // Blocked punts help a player qualify but are not part of the printed number of punts or the
    // divisor of the averages.
    const int punts = l.Punts + l.PuntsBlocked;
    if (punts <= 0 || (game && punts > 20)) continue;
    // Each touchback costs 20 yards. Five punts for 210 yards with 30 returned and one touchback
    // leave 210 - 30 - 20 = 160, a net of 32.0 against a gross of 42.0.
    const double net = l.PuntYards - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks;
    line.Put(ListName10(s, p))
        .Tab(14)
        .Put(Wide(l.Punts, 4))
        .Put(Wide(l.PuntYards, 6))
        .Put(Wide(l.PuntLong, 4))
        .Put(Wide(l.PuntTouchbacks, 3))
        .Put(Wide(l.PuntsBlocked, 3))
        .Put(Wide(l.PuntsInside20, 3))
        .Put(Wide(l.PuntReturnsAllowed, 6))
        .Put(Wide(l.PuntReturnYardsAllowed, 5))
        .Put(Wide(RatioTenths(net, l.Punts), 7))
        .Put(Wide(RatioTenths(l.PuntYards, l.Punts), 8))
        .EndLine();
  }

  // Fumbles.
  line.EndLine();
  line.Put("Fumbles" + std::string(72, ' ')).EndLine();
  PrintSixColumnGrid(line, s, t.FumbleSectionSlots, t.FumbleListCount, 2,
                     [](const PlayerSeasonStats& l) { return int(l.Fumbles); });

  // The defensive columns.
  line.EndLine();
  line.Put("Sacks        Hurries      Stuffs       Deflections  Forced Fmb   Fumble Rec").EndLine();
  // The list is held by reference, so the table reads TeamStats directly. The value reader is a
  // plain function pointer, which means the lambdas below cannot capture anything.
  struct DefenseColumn {
    const SectionList& list;
    int count;
    int nameAt, valueAt;
    int (*value)(const PlayerSeasonStats&);
  };
  const DefenseColumn columns[] = {
      {t.SackSectionSlots, t.SackSectionCount, 1, 10, [](const PlayerSeasonStats& l) { return int(l.Sacks); }},
      {t.HurrySectionSlots, t.HurrySectionCount, 14, 23, [](const PlayerSeasonStats& l) { return int(l.Hurries); }},
      {t.StuffSectionSlots, t.StuffSectionCount, 27, 36, [](const PlayerSeasonStats& l) { return int(l.Stuffs); }},
      {t.DeflectionSectionSlots, t.DeflectionSectionCount, 40, 49,
       [](const PlayerSeasonStats& l) { return int(l.PassesDeflected); }},
      {t.ForcedFumbleSectionSlots, t.ForcedFumbleSectionCount, 53, 62,
       [](const PlayerSeasonStats& l) { return int(l.ForcedFumbles); }},
      // The recoveries' count stands far to the right, past the other columns.
      {t.FumbleRecoverySectionSlots, t.FumbleRecoverySectionCount, 66, 101,
       [](const PlayerSeasonStats& l) { return int(l.FumblesRecovered); }},
  };
  // The longest list sets the number of rows; shorter columns leave their places empty, and the
  // tabs keep the rest aligned.
  int defenseRows = 0;
  for (const auto& c : columns) defenseRows = std::max(defenseRows, c.count);
  for (int k = 1; k <= defenseRows; ++k) {
    for (const auto& c : columns) {
      if (k > c.count) continue;
      // Every column has its own order, so one row usually names a different player in each.
      const int p = c.list[k];
      line.Tab(c.nameAt).Put(IdentityName(s, p, 8));
      line.Tab(c.valueAt).Put(Wide(c.value(League.SlotPlayerStats[set][s][p]), 2));
    }
    line.EndLine();
  }

  // Tackles.
  line.EndLine();
  line.Put("Tackles" + std::string(72, ' ')).EndLine();
  // Players listed for sacks, deflections or hurries alone have 0 tackles; the grid leaves their
  // cells blank.
  PrintSixColumnGrid(line, s, t.TackleSectionSlots, t.TackleListCount, 3,
                     [](const PlayerSeasonStats& l) { return int(l.Tackles); });

  // Interceptions.
  if (t.InterceptionSectionCount > 0) {
    // Without a listed player the whole section is left out, heading and totals included.
    line.EndLine();
    line.Put("Ints").Tab(10).Put(" No Yds  Avg  Lg TD").EndLine();
    // Ends the line itself, so the player loop and the totals call below need no EndLine of their
    // own.
    auto columnsOf = [&](long no, long yds, long lg, long td) {
      line.Tab(11).Put(Wide(no, 2)).Put(Wide(yds, 4)).Put(Wide(RatioTenths(yds, no), 5)).Put(Wide(lg, 4)).Put(
          Wide(td, 3));
      line.EndLine();
    };
    for (int k = 1; k <= t.InterceptionSectionCount; ++k) {
      const int p = t.InterceptionSectionSlots[k];
      const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
      line.Put(IdentityName(s, p, 9));
      columnsOf(l.Interceptions, l.InterceptionYards, l.InterceptionLong, l.InterceptionTouchdowns);
    }
    columnsOf(t.TeamInterceptionsMade[s], t.TeamInterceptionReturnYards[s], t.TeamLongestInterceptionReturn[s],
              t.TeamInterceptionReturnTouchdowns[s]);
  }

  line.EndLine();
}

}  // namespace gv
