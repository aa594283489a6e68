#include "stats/RecordBookUpdate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/RecordBook.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "stats/TeamStatTables.h"
#include "stats/FinishGame.h"

namespace gv {

RecordBookUpdateState RecordBookUpdate;

namespace {

// The figure of player category c (1 to 63) in a line; 0 for any other c. Inlined where c is
// a constant, so a whole line's figures come out as plain field reads.
[[gnu::always_inline]] inline int32_t FigureOf(int c, const PlayerSeasonStats& l) {
  switch (c) {
    case 1: return l.RushAttempts;
    case 2: return l.RushYards;
    case 3: return l.RushTouchdowns;
    case 4: return l.RushLong;
    case 5: return l.Rushes10Plus;
    case 6: return l.RushFirstDowns;
    case 7: return l.Fumbles;
    case 8: return l.FumblesRecovered;
    case 9: return l.FumbleTouchdowns;
    case 10: return l.RushYards + l.ReceivingYards;
    case 11: return l.KickReturnYards + l.PuntReturnYards;
    case 12:
      return l.RushTouchdowns + l.ReceivingTouchdowns + l.FumbleTouchdowns + l.KickReturnTouchdowns +
             l.InterceptionTouchdowns + l.PuntReturnTouchdowns;
    case 13: return l.ExtraPointsMade + 3 * l.FieldGoalsMade;
    case 14: return l.Receptions;
    case 15: return l.ReceivingYards;
    case 16: return l.ReceivingLong;
    case 17: return l.ReceivingTouchdowns;
    case 18: return l.Receptions25Plus;
    case 19: return l.ReceivingFirstDowns;
    case 20: return l.Drops;
    case 21: return l.ReceivingTargets;
    case 22: return l.YardsAfterCatch;
    case 23: return l.Fumbles + l.PassInterceptions;
    case 24: return l.PassAttempts;
    case 25: return l.PassCompletions;
    case 26: return l.PassYards;
    case 27: return l.PassInterceptions;
    case 28: return l.PassLong;
    case 29: return l.PassTouchdowns;
    case 30: return l.TimesSacked;
    case 31: return l.BadPasses;
    case 32: return l.PuntReturns;
    case 33: return l.PuntReturnYards;
    case 34: return l.FairCatches;
    case 35: return l.PuntReturnLong;
    case 36: return l.PuntReturnTouchdowns;
    case 37: return l.KickReturns;
    case 38: return l.KickReturnYards;
    case 39: return l.KickReturnLong;
    case 40: return l.KickReturnTouchdowns;
    case 41: return l.ExtraPointsAttempted;
    case 42: return l.ExtraPointsMade;
    case 43: return l.FieldGoalsAttempted;
    case 44: return l.FieldGoalsMade;
    case 45: return l.FieldGoalLong;
    case 46: return l.FieldGoalsMade40s;
    case 47: return l.FieldGoalsMade50Plus;
    case 48: return l.Interceptions;
    case 49: return l.InterceptionYards;
    case 50: return l.InterceptionLong;
    case 51: return l.InterceptionTouchdowns;
    case 52: return l.Tackles;
    case 53: return l.Sacks;
    case 54: return l.SackYards;
    case 55: return l.Stuffs;
    case 56: return l.StuffYards;
    case 57: return l.PassesDeflected;
    case 58: return l.Hurries;
    case 59: return l.Safeties;
    case 60: return l.Punts;
    case 61: return l.PuntYards;
    case 62: return l.PuntsBlocked;
    case 63: return l.PuntLong;
    default: return 0;
  }
}

template <std::size_t... C>
void FillPlayerRecordFigures(const PlayerSeasonStats& l, PlayerRecordFigureList& figures, std::index_sequence<C...>) {
  ((figures[static_cast<long>(C) + 1] = FigureOf(static_cast<int>(C) + 1, l)), ...);
}

}  // namespace

int32_t PlayerRecordFigure(int category, const PlayerSeasonStats& l) {
  return FigureOf(category > 100 ? category - 100 : category, l);
}

PlayerRecordFigureList PlayerRecordFigures(const PlayerSeasonStats& line) {
  PlayerRecordFigureList figures;
  FillPlayerRecordFigures(line, figures, std::make_index_sequence<PlayerRecordCategories>{});
  return figures;
}

bool StrictRecordCategory(int category) {
  const int c = category > 100 && category <= 200 ? category - 100 : category;
  return (c >= 32 && c <= 47) || (c >= 60 && c <= 63);
}

namespace {

constexpr int FewestOffset = 9999;

// The team categories kept for games (203 to 238) with the team record's season figure and
// the season figure of its opponents (none for 227, 228 and 236).
using TeamField = int16_t TeamRecord::*;
struct TeamCategory {
  int category;
  TeamField season;
  TeamField opponents;
};
constexpr TeamCategory TeamCategories[] = {
    {203, &TeamRecord::PointsFor, &TeamRecord::PointsAgainst},
    {204, &TeamRecord::PassAttempts, &TeamRecord::PassAttemptsOpp},
    {205, &TeamRecord::PassCompletions, &TeamRecord::PassCompletionsOpp},
    {206, &TeamRecord::InterceptionsThrown, &TeamRecord::InterceptionsThrownOpp},
    {207, &TeamRecord::PassTouchdowns, &TeamRecord::PassTouchdownsOpp},
    {208, &TeamRecord::TimesSacked, &TeamRecord::TimesSackedOpp},
    {209, &TeamRecord::PassYards, &TeamRecord::PassYardsOpp},
    {210, &TeamRecord::RushAttempts, &TeamRecord::RushAttemptsOpp},
    {212, &TeamRecord::RushYards, &TeamRecord::RushYardsOpp},
    {213, &TeamRecord::RushTouchdowns, &TeamRecord::RushTouchdownsOpp},
    {214, &TeamRecord::Turnovers, &TeamRecord::TurnoversOpp},
    {215, &TeamRecord::FirstDowns, &TeamRecord::FirstDownsOpp},
    {216, &TeamRecord::PuntReturns, &TeamRecord::PuntReturnsOpp},
    {217, &TeamRecord::PuntReturnYards, &TeamRecord::PuntReturnYardsOpp},
    {219, &TeamRecord::KickReturns, &TeamRecord::KickReturnsOpp},
    {220, &TeamRecord::KickReturnYards, &TeamRecord::KickReturnYardsOpp},
    {224, &TeamRecord::Punts, &TeamRecord::PuntsOpp},
    {225, &TeamRecord::PuntYards, &TeamRecord::PuntYardsOpp},
    {226, &TeamRecord::InterceptionsThrownOpp, &TeamRecord::InterceptionsThrown},
    {227, nullptr, nullptr},
    {228, nullptr, nullptr},
    {229, &TeamRecord::Fumbles, &TeamRecord::FumblesOpp},
    {230, &TeamRecord::FieldGoalsAttempted, &TeamRecord::FieldGoalsAttemptedOpp},
    {231, &TeamRecord::FieldGoalsMade, &TeamRecord::FieldGoalsMadeOpp},
    {233, &TeamRecord::ExtraPointsAttempted, &TeamRecord::ExtraPointsAttemptedOpp},
    {234, &TeamRecord::ExtraPointsMade, &TeamRecord::ExtraPointsMadeOpp},
    {236, nullptr, nullptr},
    {237, &TeamRecord::Penalties, &TeamRecord::PenaltiesOpp},
    {238, &TeamRecord::PenaltyYards, &TeamRecord::PenaltyYardsOpp},
};

// "Fewest" game records: the category and the game category whose opponent figure it keeps.
constexpr std::pair<int, int> FewestGameCategories[] = {{292, 204}, {293, 205}, {294, 209},
                                                        {295, 210}, {296, 212}, {298, 215}};
// "Fewest" season records from the season's opponents' figures.
constexpr std::pair<int, TeamField> FewestSeasonCategories[] = {
    {391, &TeamRecord::PointsAgainst},   {392, &TeamRecord::PassAttemptsOpp}, {393, &TeamRecord::PassCompletionsOpp},
    {394, &TeamRecord::PassYardsOpp},    {395, &TeamRecord::RushAttemptsOpp}, {396, &TeamRecord::RushYardsOpp},
    {397, &TeamRecord::RushTouchdownsOpp}, {398, &TeamRecord::FirstDownsOpp}};

bool ValidSlot(int s) { return s == 1 || s == 2; }

bool OnSlotTeam(int s, int p) {
  const int t = League.SlotTeamNumber[s];
  return t != 0 && League.SlotPlayerIds[s][p].TeamNumber == t;
}

// The touchdowns of a team's game that only its players' game lines keep.
struct GameLineTouchdowns {
  int32_t fumble = 0, kickReturn = 0, puntReturn = 0, interception = 0;
};

// One pass over a slot's roster, where each figure asked for would walk it again.
GameLineTouchdowns SumGameLineTouchdowns(int s) {
  GameLineTouchdowns sum;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnSlotTeam(s, p)) continue;
    const PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][s][p];
    sum.fumble += line.FumbleTouchdowns;
    sum.kickReturn += line.KickReturnTouchdowns;
    sum.puntReturn += line.PuntReturnTouchdowns;
    sum.interception += line.InterceptionTouchdowns;
  }
  return sum;
}

// The team's own figure of game category c (203 to 238) in this game; `lines` holds the
// touchdowns of slot s's game lines.
int32_t TeamGameFigure(int s, int c, const GameLineTouchdowns& lines) {
  const GameState& g = Game;
  const TeamStatsState& t = TeamStats;
  switch (c) {
    case 203: return g.TeamScore[s];
    case 204: return t.TeamPassAttempts[s];
    case 205: return t.TeamPassCompletions[s];
    case 206: return t.TeamInterceptionsThrown[s];
    case 207: return t.TeamPassingTouchdowns[s];
    case 208: return t.TeamTimesSacked[s];
    case 209: return t.TeamPassingYards[s];
    case 210: return t.TeamRushingAttempts[s];
    case 212: return t.TeamRushingYards[s];
    case 213: return t.TeamRushingTouchdowns[s];
    case 214: return g.TeamTurnovers[s];
    case 215: return g.TeamFirstDowns[s];
    case 216: return g.TeamPuntReturns[s];
    case 217: return g.TeamPuntReturnYards[s];
    case 219: return g.TeamKickReturns[s];
    case 220: return g.TeamKickReturnYards[s];
    case 224: return g.TeamPunts[s];
    case 225: return g.TeamPuntYards[s];
    case 226: return t.TeamInterceptionsMade[s];
    case 227: return t.TeamInterceptionReturnYards[s];
    case 228: return lines.interception;
    case 229: return TeamStats.TeamFumbles[s];
    case 230: return g.TeamFieldGoalAttempts[s];
    case 231: return g.TeamFieldGoalsMade[s];
    case 233: return g.TeamExtraPointAttempts[s];
    case 234: return g.TeamExtraPointsMade[s];
    case 236:
      return t.TeamPassingTouchdowns[s] + t.TeamRushingTouchdowns[s] + lines.fumble + lines.kickReturn +
             lines.puntReturn + lines.interception;
    case 237: return g.TeamPenalties[s];
    case 238: return g.TeamPenaltyYards[s];
    default: return 0;
  }
}

// The entries changed since the book was loaded for this game (written, or moved to another
// rank): only they can differ from the bytes read, so only they are encoded when the book is
// saved.
RecordEntrySet ChangedEntries;

void MarkChanged(int category, unsigned ranks) { ChangedEntries[category] |= static_cast<uint8_t>(ranks); }

const RecordBookEntry& Threshold(int category) { return RecordBooks.RecordBook[category][RecordRanks]; }

// A figure of nothing (no yards, no points) is no record: it never enters, even an empty
// category, so the book does not fill with the zeros of players who did not take part.
bool Qualifies(int category, int32_t value) {
  if (value <= 0) return false;
  const int16_t fifth = Threshold(category).Value;
  return StrictRecordCategory(category) ? value > fifth : value >= fifth;
}

// The least figure that qualifies for a category as the book stands: a figure qualifies
// exactly when it is at least this.
int32_t LeastQualifying(int category) {
  const int32_t fifth = Threshold(category).Value;
  return std::max<int32_t>(1, StrictRecordCategory(category) ? fifth + 1 : fifth);
}

void Offer(int category, int32_t value) {
  if (!Qualifies(category, value)) return;
  RecordBookUpdate.RecordCategory = category;
  RecordBookUpdate.CandidateValue = value;
  EnterRecordBookEntry();
}

// A "fewest" candidate (9999 less the figure) enters at entry 5's value or above, or into an
// entry 5 nobody holds.
void OfferFewest(int category, int32_t figure) {
  const int32_t value = FewestOffset - figure;
  const RecordBookEntry& fifth = Threshold(category);
  if (value < fifth.Value && !Trim(fifth.Holder).empty()) return;
  RecordBookUpdate.RecordCategory = category;
  RecordBookUpdate.CandidateValue = value;
  EnterRecordBookEntry();
}

void EnterTeamGameRecords() {
  League.CurrentStatSet = GameStatSet;
  // Entering records changes the book, never a game line, so the sums hold for the whole pass.
  const GameLineTouchdowns lines[] = {{}, SumGameLineTouchdowns(1), SumGameLineTouchdowns(2)};
  for (int s : {1, 2}) {
    const int o = 3 - s;
    League.CurrentTeamSlot = s;
    RecordBooks.RecordBook[201][1].Value = 0;
    RecordBooks.RecordBook[202][1].Value = 0;
    MarkChanged(201, 1U << 1);
    MarkChanged(202, 1U << 1);
    for (const TeamCategory& c : TeamCategories) Offer(c.category, TeamGameFigure(s, c.category, lines[s]));
    for (const TeamCategory& c : TeamCategories) Offer(c.category + 47, TeamGameFigure(o, c.category, lines[o]));
    for (auto [category, source] : FewestGameCategories) OfferFewest(category, TeamGameFigure(o, source, lines[o]));
  }
}

void EnterTeamSeasonRecords() {
  League.CurrentStatSet = ReplayStatSet;
  for (int s : {1, 2}) {
    League.CurrentTeamSlot = s;
    const TeamRecord& t = League.SlotTeam[s];
    Offer(301, t.Wins);
    Offer(302, t.Losses);
    for (const TeamCategory& c : TeamCategories)
      if (c.season != nullptr) Offer(c.category + 100, t.*c.season);
    for (const TeamCategory& c : TeamCategories)
      if (c.opponents != nullptr) Offer(c.category + 147, t.*c.opponents);
    // The season's "fewest" records stand only once the team has played its whole schedule.
    if (t.Wins + t.Losses + t.Ties == LeagueRules.SeasonLength)
      for (auto [category, field] : FewestSeasonCategories) OfferFewest(category, t.*field);
  }
}

// A game line no real game produces (a gain of 100 yards or more, 100 carries, catches or
// throws, 20 kicks or kickoff returns) is kept out of the game records.
bool PlausibleGameLine(const PlayerSeasonStats& g) {
  return g.RushLong < 100 && g.ReceivingLong < 100 && g.PassLong < 100 && g.RushAttempts < 100 &&
         g.Receptions < 100 && g.PassAttempts < 100 && g.ExtraPointsAttempted < 20 && g.FieldGoalsAttempted < 20 &&
         g.KickReturns < 20;
}

void EnterPlayerRecords(int set, int firstCategory) {
  League.CurrentStatSet = set;
  // [i]: the least figure category firstCategory + i takes, kept in step with the book.
  std::array<int32_t, PlayerRecordCategories> least{};
  for (std::size_t i = 0; i < least.size(); ++i) least[i] = LeastQualifying(firstCategory + static_cast<int>(i));
  for (int s : {1, 2}) {
    League.CurrentTeamSlot = s;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][s][p];
      if (game.Games == 0 || !OnSlotTeam(s, p)) continue;
      if (set == GameStatSet && !PlausibleGameLine(game)) continue;
      // The book takes kickoff return yards held at 500 a game and 2500 a season (a season
      // figure only after a game line the book took). The hold is the book's alone: the
      // player's lines keep every yard, so his season still adds up to his team's.
      PlayerSeasonStats line = League.SlotPlayerStats[set][s][p];
      if (set == GameStatSet) line.KickReturnYards = std::min<int16_t>(line.KickReturnYards, 500);
      else if (PlausibleGameLine(game)) line.KickReturnYards = std::min<int16_t>(line.KickReturnYards, 2500);
      League.CurrentPlayerIndex = p;
      // All of the line's figures at once: entering a record changes the book, never the line.
      const PlayerRecordFigureList figures = PlayerRecordFigures(line);
      // Which figures qualify is told for the whole line at once, and only a line with one
      // takes a branch: most figures are nothing, in no pattern a branch could learn.
      // Entering a figure changes only the least of its own category.
      std::array<uint8_t, 64> takes{};
      const int32_t* figure = figures.begin();
      for (std::size_t i = 0; i < least.size(); ++i) takes[i] = figure[i] >= least[i];
      static_assert(std::endian::native == std::endian::little, "the first category is the low byte");
      for (std::size_t word = 0; word < takes.size(); word += 8) {
        uint64_t eight;
        std::memcpy(&eight, takes.data() + word, 8);
        for (; eight != 0; eight &= eight - 1) {
          const std::size_t i = word + static_cast<std::size_t>(std::countr_zero(eight) / 8);
          const int category = firstCategory + static_cast<int>(i);
          RecordBookUpdate.RecordCategory = category;
          RecordBookUpdate.CandidateValue = figure[i];
          EnterRecordBookEntry();
          least[i] = LeastQualifying(category);
        }
      }
    }
  }
}

// The game's date into `date`: its own date when it has one, else today's.
void SetTodayDate(std::string& date) {
  if (!EndOfGame.GameDateText.empty()) {
    date.assign(std::string_view(EndOfGame.GameDateText).substr(0, 10));
    return;
  }
  date = TodayDateText();
}

// The text a season entry is dated with: every season entry of a posting has one of the two
// teams' years, so the text is made again only when the year changes.
const std::string& SeasonText(long long year) {
  static long long madeFor = 0;
  static std::string text = Str(madeFor);
  if (year != madeFor) {
    text = Str(year);
    madeFor = year;
  }
  return text;
}

// Puts a category's entries in order of value, highest first, exactly as exchanging every
// pair out of order from the top down would leave them. The exchanges are worked out on the
// ranks alone, and each entry then moves at most once. Returns the ranks whose entry moved
// (bit k for rank k).
unsigned SortEntries(OneBased<RecordBookEntry, RecordRanks>& entries) {
  std::array<int, RecordRanks + 1> from{};  // from[k]: the rank whose entry ends at rank k
  std::array<int16_t, RecordRanks + 1> value{};
  for (int k = 1; k <= RecordRanks; ++k) {
    from[k] = k;
    value[k] = entries[k].Value;
  }
  for (int i = 1; i <= RecordRanks; ++i)
    for (int j = i; j <= RecordRanks; ++j)
      if (value[from[i]] < value[from[j]]) std::swap(from[i], from[j]);
  unsigned moved = 0;
  for (int k = 1; k <= RecordRanks; ++k) moved |= unsigned{from[k] != k} << k;
  std::array<bool, RecordRanks + 1> placed{};
  for (int start = 1; start <= RecordRanks; ++start) {
    if (placed[start] || from[start] == start) continue;
    RecordBookEntry kept = std::move(entries[start]);
    int k = start;
    while (from[k] != start) {
      entries[k] = std::move(entries[from[k]]);
      placed[k] = true;
      k = from[k];
    }
    entries[k] = std::move(kept);
    placed[k] = true;
  }
  return moved;
}

}  // namespace

void EnterRecordBookEntry() {
  const int category = RecordBookUpdate.RecordCategory;
  const int s = League.CurrentTeamSlot;
  if (category < 1 || category > RecordCategoryCount || !ValidSlot(s)) return;
  const TeamRecord& team = League.SlotTeam[s];
  std::string_view holder;
  if (category <= 200) {
    const int p = League.CurrentPlayerIndex;
    if (p < 1 || p > RosterSize) return;
    holder = TrimView(League.SlotPlayerIds[s][p].ShortName);
  } else {
    holder = TrimView(std::string_view(team.LocationName).substr(0, 10));
  }
  const std::string_view abbreviation = TrimView(team.Abbreviation);
  auto& entries = RecordBooks.RecordBook[category];

  int target = RecordRanks;
  const bool season = League.CurrentStatSet == ReplayStatSet;
  if (season) {
    // A holder keeps one entry a season: his entry of this season grows with his figure.
    for (int i = 1; i < RecordRanks; ++i)
      if (TrimView(entries[i].Holder) == holder && TrimView(entries[i].Team) == abbreviation &&
          Val(entries[i].Date) == team.SeasonYear)
        target = i;
  }
  RecordBookEntry& e = entries[target];
  e.Value = ToInt16(static_cast<long long>(RecordBookUpdate.CandidateValue));
  e.Holder.assign(holder.substr(0, 10));
  e.Team.assign(abbreviation.substr(0, 3));
  if (season)
    e.Date.assign(std::string_view(SeasonText(team.SeasonYear)).substr(0, 12));
  else
    SetTodayDate(e.Date);
  MarkChanged(category, SortEntries(entries) | 1U << target);
}

void UpdateRecordBook() {
  if (Session.PlayoffGame == "Y") return;
  // The bytes as read: a posting changes a few of the 2000 entries, and only those are written.
  RecordBookBytes asRead;
  if (!LoadRecordBook(&asRead)) return;
  ChangedEntries.Fill(0);
  const int keptSet = League.CurrentStatSet, keptSlot = League.CurrentTeamSlot, keptPlayer = League.CurrentPlayerIndex;
  EnterTeamGameRecords();
  EnterTeamSeasonRecords();
  EnterPlayerRecords(GameStatSet, 1);
  EnterPlayerRecords(ReplayStatSet, 101);
  League.CurrentStatSet = keptSet;
  League.CurrentTeamSlot = keptSlot;
  League.CurrentPlayerIndex = keptPlayer;
  // The book is kept apart from the league's files; a failure names the file and why itself.
  (void)SaveRecordBookChanges(asRead, ChangedEntries);
}

}  // namespace gv
