// The player steps of an imported game: each player who took part gets the game's injury,
// statistics, usage counters and situation tables added to his season records. Players are
// matched by team and roster slot, so both leagues must hold the same rosters.
#include <algorithm>

#include "archive/GameImport.h"
#include "archive/GameImportBytes.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Indexes into the per-side record sets: the game's line is read from the first, and the season
// records that grow are in the second.
constexpr int GameSet = 3, SeasonSet = 2;

// The team number is checked against its range first, so an empty side with number 0 cannot match
// unused roster slots.
bool OnSide(int side, int p) {
  const int t = League.SlotTeamNumber[side];
  return t >= 1 && t <= MaxTeamNumber && League.SlotPlayerIds[side][p].TeamNumber == t;
}

// Adds in 64 bits and narrows only when storing, so the sum itself cannot overflow. The size of
// the field picks the conversion, which lets one helper serve both byte and 16-bit fields.
template <class T>
void Add(T& field, long long v) {
  if constexpr (sizeof(T) == 1) field = ToByte(static_cast<long long>(field) + v);
  else field = ToInt16(static_cast<long long>(field) + v);
}

// Letters of the short absences that end with the game.
bool ShortAbsenceLetter(const std::string& letter) {
  return IsOneOf(letter, {"P", "O", "D", "Q", "B", "S", "T"});
}

// Settles the injury in three steps: take the new absence or count the old one down, blank the
// game's marks when nothing is left, then drop the absence if no lasting letter remains. The
// letter is trimmed first because the short-absence test compares whole strings.
void CarryInjury(PlayerIdentity& id, PlayerSeasonStats& game, PlayerTraits& traits) {
  std::string letter = Trim(game.InjuryLetter);
  if (ShortAbsenceLetter(letter)) letter.clear();
  game.InjuryLetter = letter;
  traits.InjuryKindLetter = letter;
  if (game.GamesOut != 0) {
    // A new absence replaces the running count and is not added to it: 2 games left and a new 4
    // give 4.
    id.CurrentInjury = game.GamesOut;
  } else if (id.CurrentInjury > 0) {
    // With no new absence, this game uses up one game of the old one, so 2 becomes 1. Reaching 0
    // also resets Active.
    --id.CurrentInjury;
    if (id.CurrentInjury == 0) id.Active = 0;
  }
  if (id.CurrentInjury == 0) {
    game.InjuryLetter.clear();
    traits.InjuryKindLetter.clear();
    game.GamesOut = 0;
  }
  // An empty letter overrides the count set above. A "Q" with 2 games out first stores 2, then
  // ends here with 0, because the short letter was cleared at the start.
  if (letter.empty()) {
    id.CurrentInjury = 0;
    game.GamesOut = 0;
    traits.InjuryKindLetter.clear();
  }
}

// The last two tests read the box counters at 201 and 203, which AddUsageCounters also posts. They
// let a player count as having played even when none of the listed statistics moved.
bool Played(const PlayerSeasonStats& g, const ByteImage& box) {
  return g.RushAttempts > 0 || g.Receptions != 0 || g.PassAttempts > 0 || g.KickReturns != 0 || g.PuntReturns > 0 ||
         g.Tackles != 0 || g.Punts != 0 || g.FieldGoalsAttempted != 0 || g.ExtraPointsAttempted != 0 ||
         box.I16(201) > 0 || box.I16(203) > 0;
}

// Usage counters: the traits pair's game value is the box line's, then the season grows by it.
void AddUsageCounters(PlayerTraits& traits, const ByteImage& box) {
  // Each traits offset is the start of a pair: the season value, then the game value directly
  // behind it, 2 bytes on for an integer and 1 byte on for a byte.
  struct Row {
    std::size_t traits;
    bool traitsInteger;
    std::size_t box;
    bool boxInteger;
  };
  // For the first row, the integer at box 190 goes to traits 16, and traits 14 then grows by it.
  // The row at 87 is mixed: a single box byte is widened into an integer pair.
  static constexpr Row rows[] = {{14, true, 190, true},  {18, true, 192, true},  {22, false, 194, false},
                                 {24, false, 195, false}, {26, true, 196, true},  {30, false, 198, false},
                                 {32, true, 199, true},  {65, true, 201, true},  {69, true, 203, true},
                                 {73, true, 205, true},  {77, true, 207, true},  {81, false, 209, false},
                                 {83, false, 210, false}, {87, true, 211, false}, {91, false, 212, false},
                                 {93, false, 213, false}, {95, false, 214, false}};
  RecordBytes<PlayerTraits> t(traits);
  for (const Row& r : rows) {
    const long long game = r.boxInteger ? box.I16(r.box) : box.U8(r.box);
    if (r.traitsInteger) {
      t.SetI16(r.traits + 2, game);
      // The game value is read back from the record, so the season grows by exactly what the pair
      // now holds.
      t.AddI16(r.traits, t.I16(r.traits + 2));
    } else {
      t.SetU8(r.traits + 1, game);
      t.AddU8(r.traits, t.U8(r.traits + 1));
    }
  }
  t.Store();
}

// Merges one game into the season by three methods: counts and yards are summed, longest plays
// take the larger value, and games grow by one. The first pair in each list fixes the pointer type
// for the whole list, so a field of another type cannot join that loop.
void AddSeasonLine(PlayerSeasonStats& s, const PlayerSeasonStats& g) {
  for (auto [a, b] : {std::pair{&s.Fumbles, &g.Fumbles}, {&s.FumblesRecovered, &g.FumblesRecovered},
                      {&s.FumbleTouchdowns, &g.FumbleTouchdowns}, {&s.RushTouchdowns, &g.RushTouchdowns},
                      {&s.Rushes10Plus, &g.Rushes10Plus}, {&s.RushFirstDowns, &g.RushFirstDowns},
                      {&s.Receptions, &g.Receptions}, {&s.ReceivingTouchdowns, &g.ReceivingTouchdowns},
                      {&s.Receptions25Plus, &g.Receptions25Plus}, {&s.ReceivingFirstDowns, &g.ReceivingFirstDowns},
                      {&s.Drops, &g.Drops}, {&s.PassTouchdowns, &g.PassTouchdowns},
                      {&s.PassInterceptions, &g.PassInterceptions}, {&s.TimesSacked, &g.TimesSacked},
                      {&s.Passes25Plus, &g.Passes25Plus}, {&s.BadPasses, &g.BadPasses}, {&s.Stuffs, &g.Stuffs},
                      {&s.PassesDeflected, &g.PassesDeflected}, {&s.Hurries, &g.Hurries}, {&s.Sacks, &g.Sacks},
                      {&s.Safeties, &g.Safeties}, {&s.Interceptions, &g.Interceptions},
                      {&s.InterceptionTouchdowns, &g.InterceptionTouchdowns}, {&s.KickReturns, &g.KickReturns},
                      {&s.KickReturnTouchdowns, &g.KickReturnTouchdowns}, {&s.FairCatches, &g.FairCatches},
                      {&s.PuntReturnTouchdowns, &g.PuntReturnTouchdowns},
                      {&s.ExtraPointsAttempted, &g.ExtraPointsAttempted}, {&s.ExtraPointsMade, &g.ExtraPointsMade},
                      {&s.FieldGoalsAttempted, &g.FieldGoalsAttempted}, {&s.FieldGoalsMade, &g.FieldGoalsMade},
                      {&s.FieldGoalsMade40s, &g.FieldGoalsMade40s},
                      {&s.FieldGoalsAttempted40s, &g.FieldGoalsAttempted40s},
                      {&s.FieldGoalsMade50Plus, &g.FieldGoalsMade50Plus},
                      {&s.FieldGoalsAttempted50Plus, &g.FieldGoalsAttempted50Plus}, {&s.Punts, &g.Punts},
                      {&s.PuntTouchbacks, &g.PuntTouchbacks}, {&s.PuntsBlocked, &g.PuntsBlocked},
                      {&s.PuntReturnsAllowed, &g.PuntReturnsAllowed}, {&s.PuntsInside20, &g.PuntsInside20},
                      {&s.TwoPointConversions, &g.TwoPointConversions}, {&s.ForcedFumbles, &g.ForcedFumbles},
                      {&s.BadRuns, &g.BadRuns}, {&s.Rushes50Plus, &g.Rushes50Plus},
                      {&s.Receptions50Plus, &g.Receptions50Plus}, {&s.Passes50Plus, &g.Passes50Plus}})
    Add(*a, *b);
  for (auto [a, b] : {std::pair{&s.RushAttempts, &g.RushAttempts}, {&s.RushYards, &g.RushYards},
                      {&s.ReceivingTargets, &g.ReceivingTargets}, {&s.ReceivingYards, &g.ReceivingYards},
                      {&s.YardsAfterCatch, &g.YardsAfterCatch}, {&s.PassAttempts, &g.PassAttempts},
                      {&s.PassCompletions, &g.PassCompletions}, {&s.PassYards, &g.PassYards},
                      {&s.StuffYards, &g.StuffYards}, {&s.SackYards, &g.SackYards},
                      {&s.InterceptionYards, &g.InterceptionYards}, {&s.KickReturnYards, &g.KickReturnYards},
                      {&s.PuntReturns, &g.PuntReturns}, {&s.PuntReturnYards, &g.PuntReturnYards},
                      {&s.PuntYards, &g.PuntYards}, {&s.PuntReturnYardsAllowed, &g.PuntReturnYardsAllowed}})
    Add(*a, *b);
  // The cap applies before the addition, so the total may pass 230: a season at 240 plus a game of
  // 8 gives 238.
  if (s.Tackles > 230) s.Tackles = 230;
  Add(s.Tackles, g.Tackles);
  // Longest plays are compared, not added: a season best of 45 and a game best of 62 leave 62.
  for (auto [a, b] : {std::pair{&s.RushLong, &g.RushLong}, {&s.ReceivingLong, &g.ReceivingLong},
                      {&s.PassLong, &g.PassLong}, {&s.InterceptionLong, &g.InterceptionLong},
                      {&s.KickReturnLong, &g.KickReturnLong}, {&s.PuntReturnLong, &g.PuntReturnLong},
                      {&s.PuntLong, &g.PuntLong}})
    *a = std::max(*a, *b);
  s.FieldGoalLong = std::max(s.FieldGoalLong, g.FieldGoalLong);
  // Any nonzero Games value counts as one game. PostImportedPlayer sets it beforehand for those
  // who played, so the order of those calls matters.
  if (g.Games != 0) Add(s.Games, 1);
}

// Situation tables: ten elements each, element i of the season grows by element i of the box.
struct SituationRow {
  bool arrays;  // PlayerStatArrays, else PlayerExtraStats
  std::size_t season;
  bool seasonInteger;
  std::size_t box;
  bool boxInteger;
  int rule;  // 1: a season element above 200 is first 200; 2: the sum is at most 255
};
// An integer table takes 20 bytes and a byte table 10, so the season offsets must advance by those
// steps. In the second row, element 3 lies at season 26 and box 25: the box byte is added to a
// 16-bit season value.
constexpr SituationRow SituationRows[] = {
    {false, 0, true, 2, true, 1},   {false, 20, true, 22, false, 0}, {false, 40, true, 32, true, 0},
    {false, 60, false, 52, false, 0}, {false, 70, false, 62, false, 0}, {false, 80, false, 72, false, 0},
    {true, 0, false, 82, false, 0},  {true, 10, false, 92, false, 0},  {true, 20, true, 102, true, 0},
    {true, 40, false, 122, false, 0}, {true, 50, false, 132, false, 1}, {true, 60, true, 142, true, 0},
    {true, 80, false, 162, false, 0}, {true, 90, false, 172, false, 2}};

void AddSituationTables(PlayerExtraStats& extra, PlayerStatArrays& arrays, const ByteImage& box) {
  RecordBytes<PlayerExtraStats> e(extra);
  RecordBytes<PlayerStatArrays> a(arrays);
  for (const SituationRow& r : SituationRows) {
    // Both record images share the base ByteImage, so one loop can serve rows of either record.
    ByteImage& season = r.arrays ? static_cast<ByteImage&>(a) : static_cast<ByteImage&>(e);
    for (std::size_t i = 0; i < 10; ++i) {
      const std::size_t at = r.season + i * (r.seasonInteger ? 2 : 1);
      const long long game = r.boxInteger ? box.I16(r.box + 2 * i) : box.U8(r.box + i);
      long long value = r.seasonInteger ? season.I16(at) : season.U8(at);
      // This rule limits the old value before adding, so 230 plus 7 gives 207, while rule 2 limits
      // the sum, so 250 plus 9 gives 255.
      if (r.rule == 1 && value > 200) value = 200;
      value += game;
      if (r.rule == 2) value = std::min<long long>(value, 255);
      if (r.seasonInteger) season.SetI16(at, value);
      else season.SetU8(at, value);
    }
  }
  e.Store();
  a.Store();
}

// Adds the box counters from 182 on to the season bytes from 90 on. The order is not parallel
// throughout: box 189 goes to 96 and box 188 to 97, so the calls cannot simply become a loop over
// one running offset.
void AddExtraCounters(PlayerExtraStats& extra, const ByteImage& box) {
  RecordBytes<PlayerExtraStats> e(extra);
  e.AddU8(90, box.U8(182));
  e.AddU8(91, box.U8(183));
  e.AddU8(92, box.U8(184));
  e.AddU8(93, box.U8(185));
  e.AddI16(94, box.I16(186));
  e.AddU8(96, box.U8(189));
  e.AddU8(97, box.U8(188));
  e.Store();
}

}  // namespace

// Accepts up to 100 in each of these counts and up to 200 pass attempts. PostImportedPlayers asks
// this before posting, so a refused line leaves the player's injury and season records unchanged.
bool ImportedLineWithinLimits(int side, int p) {
  const PlayerSeasonStats& g = League.SlotPlayerStats[GameSet][side][p];
  return g.RushAttempts < 101 && g.ReceivingTargets < 101 && g.KickReturns < 101 && g.PuntReturns < 101 &&
         g.ExtraPointsAttempted < 101 && g.FieldGoalsAttempted < 101 && g.Punts < 101 && g.Tackles < 101 &&
         g.Interceptions < 101 && g.PassAttempts < 201;
}

// Posts one game line. The season records grow in place, so a second call for the same game would
// count it twice. The caller must already have checked the slot's team and the limits.
void PostImportedPlayer(int side, int p) {
  LeagueState& L = League;
  PlayerSeasonStats& game = L.SlotPlayerStats[GameSet][side][p];
  const ByteImage box = BytesOf(L.SlotTeamStatBlocks[GameSet][side][p]);
  CarryInjury(L.SlotPlayerIds[side][p], game, L.SlotPlayerTraits[side][p]);
  // Must come before AddSeasonLine, which adds a season game only when this field is nonzero.
  if (Played(game, box)) game.Games = 1;
  AddUsageCounters(L.SlotPlayerTraits[side][p], box);
  AddSeasonLine(L.SlotPlayerStats[SeasonSet][side][p], game);
  // The situation tables grow only for a player who ran, was thrown to or passed; the usage and
  // extra counters are posted for everyone.
  if (game.RushAttempts + game.ReceivingTargets + game.PassAttempts > 0)
    AddSituationTables(L.SlotPlayerExtraStats[SeasonSet][side][p], L.SlotPlayerStatArrays[SeasonSet][side][p], box);
  AddExtraCounters(L.SlotPlayerExtraStats[SeasonSet][side][p], box);
}

void PostImportedPlayers() {
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= RosterSize; ++p)
      if (OnSide(side, p) && ImportedLineWithinLimits(side, p)) PostImportedPlayer(side, p);
}

}  // namespace gv
