/*
 * Takes a finished game from the two team slots and adds it to the season totals of the players,
 * the teams and the standings. In paired counters, element 0 holds the season and element 1 this
 * game; in the slot player statistics, table 2 is the season and table 3 the game.
 * UpdateSeasonAfterLeagueGame runs the steps in an order they depend on: the division and
 * conference flags come before the result, and the result before the power points. The game halves
 * are not cleared after folding, so a second run would count the same game twice.
 * StoreLastGameFigures and UpdateAllTimeRecordBook stand apart from that sequence and are called
 * on their own.
 */
#include "stats/SeasonUpdate.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/LineScore.h"
#include "engine/InjuryEvents.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/RecordBook.h"
#include "league/TeamLoad.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/BigGames.h"
#include "stats/GameFilm.h"
#include "stats/RecordBookUpdate.h"

namespace gv {

// Written by SetDivisionAndConferenceFlags and read by ApplyGameResult, so it describes the last
// pair of teams the flags were set for.
SeasonUpdateState SeasonUpdate;

namespace {

// Side 1 or 2 is the slot index; slot 2 is the home team, since ApplyGameResult gives home tallies
// to that slot alone.
int TeamOf(int side) { return League.SlotTeamNumber[side]; }

// Guards the tables indexed by team number; 0 marks a slot without a team and fails here.
bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

// A roster place counts only if its player carries the slot's team number. The test for 0 keeps
// the blank places of a slot without a team from matching.
bool OnSide(int side, int p) {
  const int t = TeamOf(side);
  return t != 0 && League.SlotPlayerIds[side][p].TeamNumber == t;
}

// Saturating sums into the record's narrow fields.
void AddTo(uint8_t& field, long long v) { field = ToByte(static_cast<long long>(field) + v); }
// The sum is formed as long long and narrowed last, so it cannot wrap before the limit is applied.
void AddTo(int16_t& field, long long v) { field = ToInt16(static_cast<long long>(field) + v); }

// Once ApplyGameResult has run, this count includes the game being posted.
int GamesOf(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

// The figures of a game line by figure number (1..30); 0 for the numbers not kept.
int GameFigure(const PlayerSeasonStats& g, int k) {
  // Must stay in step with KeptGameFigures: StoreLastGameFigures walks that list, so a figure
  // added only here would never be stored, and one added only there would be stored as 0.
  switch (k) {
    case 1: return g.RushAttempts;
    case 2: return g.RushYards;
    case 3: return g.RushTouchdowns;
    case 5: return g.PassAttempts;
    case 6: return g.PassCompletions;
    case 7: return g.PassYards;
    case 8: return g.PassTouchdowns;
    case 9: return g.PassInterceptions;
    case 15: return g.Receptions;
    case 16: return g.ReceivingYards;
    case 17: return g.ReceivingTouchdowns;
    case 20: return g.Tackles;
    case 21: return g.Sacks;
    case 22: return g.Interceptions;
    case 25: return g.Fumbles;
    default: return 0;
  }
}

// The figure numbers GameFigure keeps.
constexpr int KeptGameFigures[] = {1, 2, 3, 5, 6, 7, 8, 9, 15, 16, 17, 20, 21, 22, 25};

// Attempts, targets and returns count even without a gain: one target and no catch is enough.
// Hurries, deflected passes and forced fumbles are not looked at, so a player with nothing else
// counts as playing only through the other tests in FoldPlayersIntoSeason.
bool TookPart(const PlayerSeasonStats& g) {
  return g.RushAttempts > 0 || g.ReceivingTargets > 0 || g.Receptions != 0 || g.PassAttempts > 0 ||
         g.TimesSacked != 0 || g.Tackles != 0 || g.Sacks != 0 || g.Interceptions != 0 ||
         g.KickReturns != 0 || g.PuntReturns > 0 || g.Punts != 0 || g.FieldGoalsAttempted != 0 ||
         g.ExtraPointsAttempted != 0;
}

// Adds the game half to the season half and leaves the game half as it was.
template <class T>
void FoldPair(SeasonGamePair<T>& pair) {
  if constexpr (sizeof(T) == 1) AddTo(pair[0], pair[1]);
  else AddTo(pair[0], pair[1]);
}

// Runs after FoldPlayersIntoSeason has cleared the play counts of a player without a game, so
// those add nothing here.
void FoldTraits(PlayerTraits& t) {
  // The limits apply before the sums: a game count above 20 is dropped, and a season count above
  // 150 starts again from 0. A season of 151 and a game of 6 therefore leave 6.
  if (t.KickCountC[1] > 20) t.KickCountC[1] = 0;  // kickoffs
  if (t.KickCountC[0] > 150) t.KickCountC[0] = 0;
  FoldPair(t.KickCountC);     // kickoffs
  FoldPair(t.KickCountD);     // touchbacks
  FoldPair(t.KickCountF);     // kickoffs returned
  FoldPair(t.KickCounterG);   // return yards allowed
  FoldPair(t.KickCounterE);   // kickoff yards
  FoldPair(t.FieldGoalMadeYards);
  FoldPair(t.FieldGoalAttemptYards);
  FoldPair(t.TeamOffensePlays);
  FoldPair(t.TeamDefensePlays);
  FoldPair(t.PlaysOnOffense);
  FoldPair(t.PlaysOnDefense);
  FoldPair(t.Blitzes);
  FoldPair(t.DefenseCountB);  // passes thrown at him in coverage
  FoldPair(t.DefenseCountC);  // completions among them
  FoldPair(t.MissedTackles);
}

// Both values must have the same type; a tie changes nothing.
template <class T>
void Longest(T& season, T game) { season = std::max(season, game); }

// The limit is tested before the addition, so the total can pass it once: 239 and a game of 5 give
// 244, and later games add nothing.
template <class T>
void AddBelow240(T& season, T game) {
  if (season < 240) AddTo(season, game);
}

// The counts a game line adds to the season line as they are, one table of member pointers
// for each width (walked instead of a list of pairs of addresses made again for every player).
constexpr uint8_t PlayerSeasonStats::*ByteCounts[] = {
    &PlayerSeasonStats::Fumbles, &PlayerSeasonStats::FumblesRecovered, &PlayerSeasonStats::FumbleTouchdowns,
    &PlayerSeasonStats::Rushes10Plus, &PlayerSeasonStats::Rushes25Plus, &PlayerSeasonStats::Rushes50Plus,
    &PlayerSeasonStats::BadRuns, &PlayerSeasonStats::RushFirstDowns, &PlayerSeasonStats::RushTouchdowns,
    &PlayerSeasonStats::ReceivingTouchdowns, &PlayerSeasonStats::ReceivingFirstDowns,
    &PlayerSeasonStats::Receptions25Plus, &PlayerSeasonStats::Receptions50Plus, &PlayerSeasonStats::Drops,
    &PlayerSeasonStats::PassInterceptions, &PlayerSeasonStats::PassTouchdowns, &PlayerSeasonStats::TimesSacked,
    &PlayerSeasonStats::BadPasses, &PlayerSeasonStats::Passes25Plus, &PlayerSeasonStats::Passes50Plus,
    &PlayerSeasonStats::Interceptions, &PlayerSeasonStats::InterceptionTouchdowns, &PlayerSeasonStats::FairCatches,
    &PlayerSeasonStats::PuntReturnTouchdowns, &PlayerSeasonStats::KickReturnTouchdowns,
    &PlayerSeasonStats::ExtraPointsAttempted, &PlayerSeasonStats::ExtraPointsMade,
    &PlayerSeasonStats::FieldGoalsAttempted, &PlayerSeasonStats::FieldGoalsMade,
    &PlayerSeasonStats::FieldGoalsMade40s, &PlayerSeasonStats::FieldGoalsMade50Plus,
    &PlayerSeasonStats::FieldGoalsAttempted40s, &PlayerSeasonStats::FieldGoalsAttempted50Plus,
    &PlayerSeasonStats::Sacks, &PlayerSeasonStats::Safeties, &PlayerSeasonStats::PuntTouchbacks,
    &PlayerSeasonStats::PuntsBlocked, &PlayerSeasonStats::PuntReturnsAllowed, &PlayerSeasonStats::PuntsInside20,
    &PlayerSeasonStats::Stuffs, &PlayerSeasonStats::PassesDeflected, &PlayerSeasonStats::Hurries,
    &PlayerSeasonStats::TwoPointConversions};
// Counts with a rule of their own in FoldStatLine, such as Receptions, Punts and Tackles, are left
// out of both tables; listing one here as well would add it twice. A new plain count has to be
// entered in the table of its width or it never reaches the season line.
constexpr int16_t PlayerSeasonStats::*WordCounts[] = {
    &PlayerSeasonStats::RushAttempts, &PlayerSeasonStats::RushYards, &PlayerSeasonStats::ReceivingYards,
    &PlayerSeasonStats::ReceivingTargets, &PlayerSeasonStats::YardsAfterCatch, &PlayerSeasonStats::PassAttempts,
    &PlayerSeasonStats::PassCompletions, &PlayerSeasonStats::PassYards, &PlayerSeasonStats::InterceptionYards,
    &PlayerSeasonStats::PuntReturnYards, &PlayerSeasonStats::KickReturnYards, &PlayerSeasonStats::SackYards,
    &PlayerSeasonStats::PuntYards, &PlayerSeasonStats::PuntReturnYardsAllowed, &PlayerSeasonStats::StuffYards};

// The game line is only read. Games is not folded here, because FoldPlayersIntoSeason decides
// whether the game counts for the player.
void FoldStatLine(PlayerSeasonStats& s, const PlayerSeasonStats& g) {
  Longest(s.RushLong, g.RushLong);
  Longest(s.ReceivingLong, g.ReceivingLong);
  Longest(s.PassLong, g.PassLong);
  Longest(s.InterceptionLong, g.InterceptionLong);
  Longest(s.PuntReturnLong, g.PuntReturnLong);
  Longest(s.KickReturnLong, g.KickReturnLong);
  Longest(s.FieldGoalLong, g.FieldGoalLong);
  Longest(s.PuntLong, g.PuntLong);
  AddBelow240(s.Receptions, g.Receptions);
  AddBelow240(s.PuntReturns, g.PuntReturns);
  AddBelow240(s.KickReturns, g.KickReturns);
  AddBelow240(s.Punts, g.Punts);
  // The sum is made as an int and capped before the cast to a byte: 248 and 6 give 254, stored as
  // 250.
  s.Tackles = static_cast<uint8_t>(std::min(250, s.Tackles + g.Tackles));
  // A season value above 30 is discarded before this game is added: 31 and 1 leave 1, not 32.
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  AddTo(s.ForcedFumbles, g.ForcedFumbles);
  for (const auto field : ByteCounts) AddTo(s.*field, g.*field);
  for (const auto field : WordCounts) AddTo(s.*field, g.*field);
}

// Team totals of this game that are kept per player only: the sum over the side's lines.
struct KickingTotals {
  long long Punts = 0, PuntYards = 0, ExtraPointAttempts = 0, ExtraPointsMade = 0, FieldGoalAttempts = 0,
            FieldGoalsMade = 0;
};

// Sums the game lines, not the season lines, so it gives the same result before and after the
// players are folded. A slot without a team gives zeros.
KickingTotals KickingTotalsOf(int side) {
  KickingTotals k;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnSide(side, p)) continue;
    const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
    k.Punts += g.Punts;
    k.PuntYards += g.PuntYards;
    k.ExtraPointAttempts += g.ExtraPointsAttempted;
    k.ExtraPointsMade += g.ExtraPointsMade;
    k.FieldGoalAttempts += g.FieldGoalsAttempted;
    k.FieldGoalsMade += g.FieldGoalsMade;
  }
  return k;
}

// Returns a reference into the league table, so callers change the team's record directly. A slot
// without a valid team gets a scratch record, blanked on each call, so callers can write without a
// check and the values are lost.
TeamMisc& MiscOf(int side) {
  static TeamMisc spare;
  const int t = TeamOf(side);
  if (!ValidTeam(t)) {
    spare = TeamMisc{};
    return spare;
  }
  return League.TeamMiscRecords[t];
}

}  // namespace

// Reads only the game lines, so it does not depend on the season fold. It updates the best figure
// with the opponent it came against, and the last-game figure.
void StoreLastGameFigures() {
  for (int side : {1, 2}) {
    const int team = TeamOf(side), opponent = TeamOf(3 - side);
    if (!ValidTeam(team)) continue;
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnSide(side, p)) continue;
      const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
      TeamGameData& d = League.LeaguePlayerGameData[p][team];
      // The numbers not kept read as 0: their last game is 0 and their best stays.
      d.GameFiguresC.Fill(0);
      for (const int k : KeptGameFigures) {
        const int v = GameFigure(g, k);
        // An equal figure replaces the old one, so the opponent shown is the latest: a best of 120
        // against team 7, matched against team 12, stays 120 but now names 12. Zero and negative
        // figures never become a best.
        if (v >= d.GameFiguresA[k] && v > 0) {
          d.GameFiguresA[k] = ToInt16(static_cast<long long>(v));
          d.GameFiguresB[k] = ToByte(static_cast<long long>(opponent));
        }
        // Stored whether or not it is a best, so a game of -4 rushing yards is kept as -4.
        d.GameFiguresC[k] = ToInt16(static_cast<long long>(v));
      }
      // Holds the opponent's team number, not a count.
      d.GameFiguresCount = ToByte(static_cast<long long>(opponent));
    }
  }
}

// Settles first whether the player was in the game, then his games and starts, and adds the
// counters and the statistics last. The early exit leaves the season of a player with no part in
// the game untouched.
void FoldPlayersIntoSeason() {
  for (int side : {1, 2}) {
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnSide(side, p)) continue;
      PlayerSeasonStats& game = League.SlotPlayerStats[3][side][p];
      PlayerSeasonStats& season = League.SlotPlayerStats[2][side][p];
      PlayerTraits& traits = League.SlotPlayerTraits[side][p];
      const bool tookPart = TookPart(game);
      if (tookPart) game.Games = 1;
      // Games may already be set before this point, so a player without statistics can still go on
      // to the fold.
      if (game.Games == 0 && traits.PlaysOnOffense[1] == 0) continue;
      // Clearing the game halves here keeps them out of the start tallies and FoldTraits below.
      // The player can still be credited with a game by the next test.
      if (game.Games == 0) {
        traits.StartsOnOffense[1] = 0;
        traits.StartsOnDefense[1] = 0;
        traits.PlaysOnOffense[1] = 0;
        traits.PlaysOnDefense[1] = 0;
      }
      // Not dressed means Active is 99 or the player was scheduled off; such a player gains a game
      // only if he has statistics.
      const bool dressed = League.SlotPlayerIds[side][p].Active != 99 && League.ScheduledOffThisGame[side][p] != 1;
      if (tookPart || dressed) {
        if (League.SlotPlayerUsage[side][p].CoverageRating != 0) game.Games = 1;
        // At most one game is added, whichever of the tests was met.
        if (tookPart || game.Games != 0) AddTo(season.Games, 1);
      }
      // Only the value 1 counts as a start, and it adds one whatever the number of plays.
      if (traits.StartsOnOffense[1] == 1) AddTo(traits.StartsOnOffense[0], 1);
      if (traits.StartsOnDefense[1] == 1) AddTo(traits.StartsOnDefense[0], 1);
      FoldTraits(traits);
      FoldStatLine(season, game);
    }
  }
}

// Numbers up to 72 fall into groups 1 and 2 by blocks: 1 to 8 are in group 1, 9 to 16 in group 2.
// Above 72 the group comes from the division by 12: team 100 gives 52 / 12 = 4.33, cut to 4, so
// group 7.
int ConferenceGroup(int t) {
  if (t < 1 || t > MaxTeamNumber) return 0;
  if ((t <= 8) || (t >= 17 && t <= 24) || (t >= 33 && t <= 40) || (t >= 49 && t <= 60)) return 1;
  if (t <= 72) return 2;
  return 3 + static_cast<int>(Int((t - 48) / 12.0));
}

// Has to run before ApplyGameResult, which would otherwise tally the game by the flags of an
// earlier one. With an invalid team in either slot both flags are "N".
void SetDivisionAndConferenceFlags() {
  const int v = TeamOf(1), h = TeamOf(2);
  const bool sameDivision = ValidTeam(v) && ValidTeam(h) && LeagueTables.TeamDivision[v] == LeagueTables.TeamDivision[h];
  SeasonUpdate.DivisionGameFlag = sameDivision ? "Y" : "N";
  // A division game is always a conference game too; the tests below can only turn "N" into "Y".
  SeasonUpdate.ConferenceGameFlag = SeasonUpdate.DivisionGameFlag;
  if (!ValidTeam(v) || !ValidTeam(h)) return;
  auto divisionName = [](int t) {
    const int d = LeagueTables.TeamDivision[t];
    return d >= 1 && d <= DivisionCount ? Left(LeagueTables.DivisionNames[d], 7) : std::string();
  };
  // For team type "C", divisions whose names agree in their first 7 characters count as one
  // conference. Only the type of slot 1 is looked at.
  if (RTrim(League.SlotTeam[1].TeamType) == "C" && divisionName(v) == divisionName(h))
    SeasonUpdate.ConferenceGameFlag = "Y";
  if (ConferenceGroup(v) == ConferenceGroup(h)) SeasonUpdate.ConferenceGameFlag = "Y";
}

// Changes the slot records and the league's TeamMisc records together. Later steps count on the
// new record: AwardPowerPoints takes the opponent's games and wins from it.
void ApplyGameResult() {
  const int v = Game.TeamScore[1], h = Game.TeamScore[2];
  const bool division = SeasonUpdate.DivisionGameFlag == "Y", conference = SeasonUpdate.ConferenceGameFlag == "Y";
  TeamMisc& vm = MiscOf(1);
  TeamMisc& hm = MiscOf(2);
  TeamRecord& vt = League.SlotTeam[1];
  TeamRecord& ht = League.SlotTeam[2];
  // A tie ends both streaks at 0, so the next win starts at 1 and the next loss at -1.
  if (v == h) {
    vm.Streak = 0;
    hm.Streak = 0;
    AddTo(vt.Ties, 1);
    AddTo(ht.Ties, 1);
    AddTo(hm.HomeTies, 1);
    if (division) { AddTo(vm.DivisionTies, 1); AddTo(hm.DivisionTies, 1); }
    if (conference) { AddTo(vm.ConferenceTies, 1); AddTo(hm.ConferenceTies, 1); }
  } else {
    const int winner = v > h ? 1 : 2;
    TeamMisc& wm = winner == 1 ? vm : hm;
    TeamMisc& lm = winner == 1 ? hm : vm;
    AddTo((winner == 1 ? vt : ht).Wins, 1);
    AddTo((winner == 1 ? ht : vt).Losses, 1);
    // Streaks are signed, wins above 0 and losses below: a loss turns 3 into -1 and -2 into -3.
    // The winner's line mirrors this.
    lm.Streak = lm.Streak < 0 ? ToInt16(static_cast<long long>(lm.Streak) - 1) : int16_t{-1};
    wm.Streak = wm.Streak > 0 ? ToInt16(static_cast<long long>(wm.Streak) + 1) : int16_t{1};
    // Only the home team's record is kept by place; the visitor gets no tally of its own here.
    if (winner == 2) AddTo(hm.HomeWins, 1);
    else AddTo(hm.HomeLosses, 1);
    if (division) { AddTo(wm.DivisionWins, 1); AddTo(lm.DivisionLosses, 1); }
    // The conference tallies: wins, losses, ties.
    if (conference) { AddTo(wm.ConferenceWins, 1); AddTo(lm.ConferenceLosses, 1); }
  }
  // These tallies come on top of the ordinary ones above, not in their place.
  if (Game.InternetHostTeamSide > 0) {
    if (v == h) {
      AddTo(vm.InternetTies, 1);
      AddTo(hm.InternetTies, 1);
    } else {
      AddTo((v > h ? vm : hm).InternetWins, 1);
      AddTo((v > h ? hm : vm).InternetLosses, 1);
    }
  }
  // Refreshed here so that the slot's count agrees with the record just changed.
  League.SlotTeamGamesPlayed[1] = GamesOf(vt);
  League.SlotTeamGamesPlayed[2] = GamesOf(ht);
}

// Each pass fills one team's own figures and its opponent columns, so the second pass enters the
// same game from the other side.
void FoldTeamFigures() {
  // Both sides are summed before the loop, since each pass needs its own totals and the
  // opponent's.
  const KickingTotals kick1 = KickingTotalsOf(1), kick2 = KickingTotalsOf(2);
  for (int s : {1, 2}) {
    const int o = 3 - s;
    TeamMisc& m = MiscOf(s);
    const TeamMisc& om = MiscOf(o);
    // Points by period: the season in 1..6, this game in 7..12. The fifth is the overtime, every
    // overtime period together (the team report shows it as one column); the sixth holds none.
    for (int k = 1; k <= 6; ++k) {
      // The check comes before the addition, so a season value above 3000 is replaced by this
      // game's points alone.
      if (m.SplitTableA[k] > 3000) m.SplitTableA[k] = 0;
      if (m.SplitTableB[k] > 3000) m.SplitTableB[k] = 0;
      // Places beyond ScorePeriods read as 0, so LineScorePoints is never asked for a period it
      // does not have.
      const int own = k <= ScorePeriods ? LineScorePoints(Game, s, k) : 0;
      const int opp = k <= ScorePeriods ? LineScorePoints(Game, o, k) : 0;
      AddTo(m.SplitTableA[k], own);
      AddTo(m.SplitTableB[k], opp);
      // The game part is overwritten, not summed: 14 points in period 2 are added to element 2 and
      // set in element 8.
      m.SplitTableA[k + 6] = ToInt16(static_cast<long long>(own));
      m.SplitTableB[k + 6] = ToInt16(static_cast<long long>(opp));
    }
    // Fourth downs, own and the opponent's.
    const std::pair<SeasonGamePair<int16_t>*, int> downs[] = {{&m.GameStatG, Game.FourthDownAttempts[s]},
                                                               {&m.FourthDownsMade, Game.FourthDownConversions[s]},
                                                               {&m.GameStatI, Game.FourthDownAttempts[o]},
                                                               {&m.GameStatJ, Game.FourthDownConversions[o]}};
    // The game half is set from the live game and the same value added to the season half, so no
    // earlier game's value is carried in.
    for (auto [pair, value] : downs) {
      (*pair)[1] = ToInt16(static_cast<long long>(value));
      AddTo((*pair)[0], value);
    }
    // Replay challenges made and won.
    for (auto* pair : {&m.GameByteA, &m.GameByteB}) {
      // Here the game half is taken as it already stands in the record; only the season half
      // changes.
      if ((*pair)[0] > 150) (*pair)[0] = 0;
      AddTo((*pair)[0], (*pair)[1]);
    }
    // First downs by kind, own and the opponent's.
    const std::pair<SeasonGamePair<int16_t>*, const SeasonGamePair<int16_t>*> firstDowns[] = {
        {&m.GameStatD, &om.FirstDownsRushing}, {&m.GameStatE, &om.FirstDownsPassing}, {&m.GameStatF, &om.FirstDownsPenalty}};
    for (auto* own : {&m.FirstDownsRushing, &m.FirstDownsPassing, &m.FirstDownsPenalty}) AddTo((*own)[0], (*own)[1]);
    // Only the opponent's game half is read, and folding changes only its season half, so the
    // order of the two sides does not matter.
    for (auto [mine, theirs] : firstDowns) {
      AddTo((*mine)[0], (*theirs)[1]);
      (*mine)[1] = (*theirs)[1];
    }
    // Time of possession: own game time and the opponent's.
    m.TimeOfPossession[0] += m.TimeOfPossession[1];
    m.GameRateB[0] += om.TimeOfPossession[1];

    // Season totals of the team and of its opponents.
    TeamRecord& t = League.SlotTeam[s];
    // ko is the team's own kicking and kx the opponent's, swapped on the second pass.
    const KickingTotals& ko = s == 1 ? kick1 : kick2;
    const KickingTotals& kx = s == 1 ? kick2 : kick1;
    // Fills a column and its Opp partner in one call; the arguments must come in the order own,
    // opponent, or the two are exchanged.
    auto both = [&](int16_t& own, int16_t& opp, long long a, long long b) {
      AddTo(own, a);
      AddTo(opp, b);
    };
    both(t.ThirdDownConversions, t.ThirdDownConversionsOpp, Game.ThirdDownConversions[s], Game.ThirdDownConversions[o]);
    both(t.ThirdDownAttempts, t.ThirdDownAttemptsOpp, Game.ThirdDownAttempts[s], Game.ThirdDownAttempts[o]);
    both(t.SackYardsLost, t.SackYardsLostOpp, Game.TeamSackYardsLost[s], Game.TeamSackYardsLost[o]);
    both(t.Penalties, t.PenaltiesOpp, Game.TeamPenalties[s], Game.TeamPenalties[o]);
    both(t.PenaltyYards, t.PenaltyYardsOpp, Game.TeamPenaltyYards[s], Game.TeamPenaltyYards[o]);
    both(t.PointsFor, t.PointsAgainst, Game.TeamScore[s], Game.TeamScore[o]);
    both(t.Fumbles, t.FumblesOpp, TeamStats.TeamFumbles[s], TeamStats.TeamFumbles[o]);
    both(t.RushAttempts, t.RushAttemptsOpp, TeamStats.TeamRushingAttempts[s], TeamStats.TeamRushingAttempts[o]);
    both(t.RushYards, t.RushYardsOpp, TeamStats.TeamRushingYards[s], TeamStats.TeamRushingYards[o]);
    both(t.RushTouchdowns, t.RushTouchdownsOpp, TeamStats.TeamRushingTouchdowns[s], TeamStats.TeamRushingTouchdowns[o]);
    both(t.PassAttempts, t.PassAttemptsOpp, TeamStats.TeamPassAttempts[s], TeamStats.TeamPassAttempts[o]);
    both(t.PassCompletions, t.PassCompletionsOpp, TeamStats.TeamPassCompletions[s], TeamStats.TeamPassCompletions[o]);
    both(t.PassYards, t.PassYardsOpp, TeamStats.TeamPassingYards[s], TeamStats.TeamPassingYards[o]);
    both(t.TimesSacked, t.TimesSackedOpp, TeamStats.TeamTimesSacked[s], TeamStats.TeamTimesSacked[o]);
    both(t.InterceptionsThrown, t.InterceptionsThrownOpp, TeamStats.TeamInterceptionsThrown[s],
         TeamStats.TeamInterceptionsThrown[o]);
    both(t.PassTouchdowns, t.PassTouchdownsOpp, TeamStats.TeamPassingTouchdowns[s], TeamStats.TeamPassingTouchdowns[o]);
    both(t.Safeties, t.SafetiesOpp, Game.TeamSafeties[s], Game.TeamSafeties[o]);
    both(t.Turnovers, t.TurnoversOpp, Game.TeamTurnovers[s], Game.TeamTurnovers[o]);
    both(t.FirstDowns, t.FirstDownsOpp, Game.TeamFirstDowns[s], Game.TeamFirstDowns[o]);
    both(t.PuntReturns, t.PuntReturnsOpp, Game.TeamPuntReturns[s], Game.TeamPuntReturns[o]);
    both(t.PuntReturnYards, t.PuntReturnYardsOpp, Game.TeamPuntReturnYards[s], Game.TeamPuntReturnYards[o]);
    both(t.KickReturns, t.KickReturnsOpp, Game.TeamKickReturns[s], Game.TeamKickReturns[o]);
    both(t.KickReturnYards, t.KickReturnYardsOpp, Game.TeamKickReturnYards[s], Game.TeamKickReturnYards[o]);
    // The kicking columns come from the player lines, since the game's team totals do not hold
    // them.
    both(t.ExtraPointsAttempted, t.ExtraPointsAttemptedOpp, ko.ExtraPointAttempts, kx.ExtraPointAttempts);
    both(t.ExtraPointsMade, t.ExtraPointsMadeOpp, ko.ExtraPointsMade, kx.ExtraPointsMade);
    both(t.FieldGoalsAttempted, t.FieldGoalsAttemptedOpp, ko.FieldGoalAttempts, kx.FieldGoalAttempts);
    both(t.FieldGoalsMade, t.FieldGoalsMadeOpp, ko.FieldGoalsMade, kx.FieldGoalsMade);
    both(t.Punts, t.PuntsOpp, ko.Punts, kx.Punts);
    both(t.PuntYards, t.PuntYardsOpp, ko.PuntYards, kx.PuntYards);
  }
}

// Each team gets a rating for the game, centred on 50, which is added to its running total. It
// needs the records as ApplyGameResult left them.
void AwardPowerPoints() {
  for (int s : {1, 2}) {
    const int o = 3 - s;
    TeamRecord& own = League.SlotTeam[s];
    const TeamRecord& opp = League.SlotTeam[o];
    const int ownPoints = Game.TeamScore[s], oppPoints = Game.TeamScore[o];
    // Margins of 200 and more are read as 199: the curve ends there.
    const int m = std::min(199, std::abs(ownPoints - oppPoints));
    // The curve flattens as the margin grows, and its pieces meet at 10, 19, 25 and 28. A margin
    // of 17 gives 10 + 0.9 * 7 = 16.3, and the highest, 199, gives 43.9.
    double x = m <= 10   ? m
               : m <= 20 ? 10 + 0.9 * (m - 10)
               : m <= 30 ? 19 + 0.6 * (m - 20)
               : m <= 40 ? 25 + 0.3 * (m - 30)
                         : 28 + 0.1 * (m - 40);
    const int oppGames = GamesOf(opp);
    if (ownPoints == oppPoints) {
      x = 50;
    } else if (ownPoints > oppPoints) {
      // Winner and loser move half the curve value from 50 in opposite directions: 16.3 makes
      // 58.15 and 41.85 before the adjustments.
      x = 50 + x / 2;
      const double share = oppGames > 0 ? static_cast<double>(opp.Wins) / oppGames : 0.0;
      // A win is worth more against a better record, counting at most 7 games. An opponent now at
      // 6-3 gives (0.667 + 0.4) * 7 = 7.47; the clamp keeps the bonus between 2 and 10.
      double bonus = std::clamp((share + 0.4) * std::min(oppGames, 7), 2.0, 10.0);
      // Applied after the clamp, so the bonus can leave that range; a ScheduleStrength of 7 leaves
      // it unchanged.
      if (RTrim(own.TeamType) == "C" && RTrim(opp.TeamType) == "C") bonus *= (opp.ScheduleStrength + 5) / 12.0;
      x += bonus;
    } else {
      x = 50 - x / 2;
    }
    x += s == 1 ? 1.5 : -1.5;
    // The test for two games keeps the divisor at 1 or more. A third of the distance from 50 is
    // added: a quotient of 62 adds 4, one of 44 takes 2.
    if (oppGames >= 2) x += (static_cast<double>(opp.PowerPoints) / (oppGames - 1) - 50) / 3;
    // Adding 0.5 before Int rounds to the nearest whole number: 67.12 adds 67 and 67.6 adds 68.
    own.PowerPoints = ToInt16(static_cast<long long>(own.PowerPoints) + Int(x + 0.5));
  }
}

// With the rule off it returns before any roll is made.
void RunPostGameInjuries() {
  if (LeagueRules.PostgameInjuries != 1) return;
  // Cleared first, so a hit left from earlier cannot cause an extra roll.
  Game.InjuryRollHit = 0;
  ProcessPostGameInjuries();
  if (Game.InjuryRollHit == 1) ProcessPostGameInjuries();
  for (int i = 1; i <= 3; ++i) {
    if (RandomRoll(3) == 1) ProcessPostGameInjuries();
    if (Game.InjuryRollHit == 1) ProcessPostGameInjuries();
  }
}

void AppendScoutingLogs() {
  for (int s : {1, 2}) {
    const int t = TeamOf(s);
    if (!ValidTeam(t)) continue;
    auto append = [](ScoutingRecord& log, const OneBased<ScoutingEntry, GameScoutingEntries>& game, int count,
                     bool wholeEntry) {
      int first = 0;
      for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) {
        // A Down outside 1 to 4 marks a free entry, and the first one found is where this game's
        // entries begin.
        const uint8_t down = log.Entries[i].Down;
        if (down == 0 || down > 4) {
          first = i;
          break;
        }
      }
      // A full log is left as it is; no older entry is dropped to make room.
      if (first == 0) return;
      const int c = std::clamp(count, 0, GameScoutingEntries);
      // Stops at whichever ends first, the game's entries or the log: with three places left, only
      // the first three entries are kept.
      for (int j = 1; j <= c && first + j - 1 <= ScoutingRecord::EntryCount; ++j) {
        ScoutingEntry& e = log.Entries[first + j - 1];
        const ScoutingEntry& g = game[j];
        e.Down = g.Down;
        e.ToGoRange = g.ToGoRange;
        e.GoalZone = g.GoalZone;
        e.Formation = g.Formation;
        // Codes 8 and 9 are copied only for the defense log; in the offense log they keep what the
        // entry held before.
        for (int b = 4; b <= 9; ++b)
          if (wholeEntry || b <= 7) e.Codes[b] = g.Codes[b];
      }
    };
    append(League.TeamOffenseScouting[t], Game.GameOffenseScouting[s], Game.GameOffenseScoutingCount[s], false);
    append(League.TeamDefenseScouting[t], Game.GameDefenseScouting[s], Game.GameDefenseScoutingCount[s], true);
  }
}

// Takes the drive from the first character of the program folder, so a program on D: gives a
// folder on D:, and an empty program folder gives C:.
std::string AllTimeRecordBookFolderOfData() {
  return (Folders.ProgramFolder.empty() ? std::string("C") : Left(Folders.ProgramFolder, 1)) +
         ":\\tolvenmark-data\\football\\";
}

std::string MakeAllTimeRecordBookFolder() {
  const std::string folder = AllTimeRecordBookFolderOfData();
  // Each level is made on its own; one that is already there is left as it is.
  MakeFolder(Left(folder, 3) + "tolvenmark-data\\");
  // The parent has to be made first, as this call adds only the last level.
  MakeFolder(folder);
  return folder;
}

// With the rule off it returns true, since nothing failed to be written.
bool UpdateAllTimeRecordBook() {
  if (LeagueRules.AllTimeRecords != 1) return true;
  // UpdateRecordBook is also used for the league's own book, so the folder has to be switched
  // before the call. It is not switched back here; UpdateSeasonAfterLeagueGame sets its own folder
  // each time.
  RecordBooks.RecordBookFolder = AllTimeRecordBookFolderOfData();
  // The book lies outside the league folder: its folder joins the posting's save (or is a
  // save of its own when no posting is open).
  SaveTransaction save(RecordBooks.RecordBookFolder);
  UpdateRecordBook();
  return save.Commit();
}

// A failed write is only noted and the steps after it still run, so the caller must look at
// `notWritten` to learn of it.
void UpdateSeasonAfterLeagueGame(int gameNumber, int scheduledWeek, std::string& notWritten) {
  auto failed = [&notWritten](const std::string& name) {
    // A name already in the text is not added again; the others are joined with a comma. The test
    // is for a part of the text, so a name contained in an earlier one also counts as present.
    if (notWritten.find(name) == std::string::npos) notWritten += (notWritten.empty() ? "" : ", ") + name;
  };
  FoldPlayersIntoSeason();
  if (!RecordBigGames()) failed("BIGGAME");
  SetDivisionAndConferenceFlags();
  ApplyGameResult();
  if (!AppendGameScoreRecords(gameNumber, scheduledWeek)) failed("SCORES");
  FoldTeamFigures();
  // Set on each run, because UpdateAllTimeRecordBook leaves this pointing at the all-time folder.
  RecordBooks.RecordBookFolder = Folders.LeagueFolder;
  UpdateRecordBook();
  AwardPowerPoints();
  RunPostGameInjuries();
  AppendScoutingLogs();
  // The save comes last so that the teams are written with the results of every step above.
  for (int s : {1, 2}) {
    // SaveTeamFiles takes no argument, so the slot and team are chosen through League first. Slot
    // 2 stays the current one afterwards.
    League.CurrentTeamSlot = s;
    League.CurrentTeamNumber = League.SlotTeamNumber[s];
    if (!SaveTeamFiles()) failed("the files of " + Trim(League.SlotTeam[s].LocationName));
  }
}

}  // namespace gv
