/*
 * Turns the player seasons of the current encyclopedia into career totals, kept in memory and in
 * one file per table. A build reads each season group, corrects its name, finds or creates the
 * career by name and estimated birth year, and adds the real and replay lines to separate sums.
 * Loading picks the table from the team boxes, then builds both tables, reuses those in memory or
 * reads one file. The tables in Careers and the CareerPass and CareerDataBuilt fields of
 * Encyclopedia are shared state, so callers read a table only after a load has succeeded.
 */
#include "history/EncyclopediaCareers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/CareerTotals.h"

namespace gv {

// Returned by reference to a single static table, so entries added by a caller are seen by every
// later build.
std::vector<EncyclopediaNameCorrectionEntry>& EncyclopediaNameCorrections() {
  static std::vector<EncyclopediaNameCorrectionEntry> table;
  return table;
}

// The first entry whose name and season both fit wins. An entry with the right name but the wrong
// year is passed over and the search goes on, so one name can have several entries for different
// years. The new name is padded to 20 characters like a stored one.
void EncyclopediaNameCorrection(EncyclopediaGroup& group) {
  const std::string name = Trim(group.Id.FullName);
  const int season = group.Season();
  for (const EncyclopediaNameCorrectionEntry& e : EncyclopediaNameCorrections()) {
    // An empty key is skipped because it would otherwise equal a blank name.
    if (e.Key.empty() || Trim(e.Key) != name) continue;
    const bool applies = e.Condition == EncyclopediaNameCorrectionEntry::When::Always ||
                         (e.Condition == EncyclopediaNameCorrectionEntry::When::UpToYear && season <= e.Year) ||
                         (e.Condition == EncyclopediaNameCorrectionEntry::When::OnlyYear && season == e.Year);
    if (!applies) continue;
    group.Id.FullName = PadField(e.Corrected, 20);
    return;
  }
}

// A 1985 season at age 25 gives 1960; with age 0 the stand-by age of 32 gives 1953. The result is
// an estimate, which is why careers are matched with a tolerance.
int CareerBirthYearEstimate(const EncyclopediaGroup& group) {
  const int age = group.Id.Age >= 15 && group.Id.Age <= 99 ? group.Id.Age : 32;
  return group.Season() - age;
}

namespace {

// Totals stop at the limits of the fields that store them.
constexpr int32_t ShortMax = std::numeric_limits<int16_t>::max();
constexpr int32_t ShortMin = std::numeric_limits<int16_t>::min();

// The sum is formed in 64 bits and then held to the 16-bit range, so 32760 plus 20 becomes 32767
// and does not wrap when the field is stored.
void AddShort(int32_t& total, int64_t v) {
  total = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(total) + v, ShortMin, ShortMax));
}
void AddLong(int32_t& total, int64_t v) {
  total = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(total) + v, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}
// Held to one unsigned byte: 250 plus 10 stays at 255.
void AddByte(int32_t& total, int64_t v) { total = static_cast<int32_t>(std::clamp<int64_t>(total + v, 0, 255)); }
// For a career's longest play the larger value is kept, since adding the longest plays of two
// seasons would mean nothing.
void Longest(int32_t& total, int32_t v) { total = std::max(total, v); }

// Counts go through AddShort, most yardage totals through AddLong and longest plays through
// Longest. A new field needs the helper that fits its stored width.
void AddSeasonSums(CareerStatSums& c, const PlayerSeasonStats& s) {
  AddShort(c.Games, s.Games);
  AddShort(c.Fumbles, s.Fumbles);
  AddShort(c.FumblesRecovered, s.FumblesRecovered);
  AddShort(c.FumbleTouchdowns, s.FumbleTouchdowns);
  if (c.RushAttempts > 25000) c.RushAttempts = 0;
  AddShort(c.RushAttempts, s.RushAttempts);
  AddLong(c.RushYards, s.RushYards);
  AddShort(c.RushTouchdowns, s.RushTouchdowns);
  Longest(c.RushLong, s.RushLong);
  AddShort(c.Rushes10Plus, s.Rushes10Plus);
  AddShort(c.RushFirstDowns, s.RushFirstDowns);
  AddLong(c.ReceivingTargets, s.ReceivingTargets);
  AddShort(c.Receptions, s.Receptions);
  AddLong(c.ReceivingYards, s.ReceivingYards);
  Longest(c.ReceivingLong, s.ReceivingLong);
  AddShort(c.ReceivingTouchdowns, s.ReceivingTouchdowns);
  AddShort(c.Receptions25Plus, s.Receptions25Plus);
  AddShort(c.ReceivingFirstDowns, s.ReceivingFirstDowns);
  AddShort(c.Drops, s.Drops);
  // A season value above 1000 adds nothing, while 1000 itself still counts. Stuff yards are
  // treated the same way with a bound of 300.
  AddShort(c.YardsAfterCatch, s.YardsAfterCatch > 1000 ? 0 : s.YardsAfterCatch);
  AddShort(c.PassAttempts, s.PassAttempts);
  AddShort(c.PassCompletions, s.PassCompletions);
  AddLong(c.PassYards, s.PassYards);
  AddShort(c.PassTouchdowns, s.PassTouchdowns);
  AddShort(c.PassInterceptions, s.PassInterceptions);
  Longest(c.PassLong, s.PassLong);
  AddShort(c.TimesSacked, s.TimesSacked);
  AddShort(c.Passes25Plus, s.Passes25Plus);
  AddShort(c.BadPasses, s.BadPasses);
  AddShort(c.Tackles, s.Tackles);
  AddShort(c.Stuffs, s.Stuffs);
  AddShort(c.StuffYards, s.StuffYards > 300 ? 0 : s.StuffYards);
  AddShort(c.PassesDeflected, s.PassesDeflected);
  AddShort(c.Hurries, s.Hurries);
  AddShort(c.Sacks, s.Sacks);
  AddShort(c.SackYards, s.SackYards);
  AddShort(c.Safeties, s.Safeties);
  AddShort(c.Interceptions, s.Interceptions);
  AddShort(c.InterceptionYards, s.InterceptionYards);
  Longest(c.InterceptionLong, s.InterceptionLong);
  AddShort(c.InterceptionTouchdowns, s.InterceptionTouchdowns);
  AddShort(c.KickReturns, s.KickReturns);
  AddLong(c.KickReturnYards, s.KickReturnYards);
  Longest(c.KickReturnLong, s.KickReturnLong);
  AddShort(c.KickReturnTouchdowns, s.KickReturnTouchdowns);
  AddShort(c.PuntReturns, s.PuntReturns);
  AddLong(c.PuntReturnYards, s.PuntReturnYards);
  AddShort(c.FairCatches, s.FairCatches);
  AddShort(c.PuntReturnTouchdowns, s.PuntReturnTouchdowns);
  Longest(c.PuntReturnLong, s.PuntReturnLong);
  AddShort(c.ExtraPointsAttempted, s.ExtraPointsAttempted);
  AddShort(c.ExtraPointsMade, s.ExtraPointsMade);
  AddShort(c.FieldGoalsAttempted, s.FieldGoalsAttempted);
  AddShort(c.FieldGoalsMade, s.FieldGoalsMade);
  Longest(c.FieldGoalLong, s.FieldGoalLong);
  AddShort(c.FieldGoalsMade40s, s.FieldGoalsMade40s);
  AddShort(c.FieldGoalsAttempted40s, s.FieldGoalsAttempted40s);
  AddShort(c.FieldGoalsMade50Plus, s.FieldGoalsMade50Plus);
  AddShort(c.FieldGoalsAttempted50Plus, s.FieldGoalsAttempted50Plus);
  AddShort(c.Punts, s.Punts);
  AddLong(c.PuntYards, s.PuntYards);
  Longest(c.PuntLong, s.PuntLong);
  AddShort(c.PuntTouchbacks, s.PuntTouchbacks);
  AddShort(c.PuntsBlocked, s.PuntsBlocked);
  AddShort(c.PuntReturnsAllowed, s.PuntReturnsAllowed);
  AddLong(c.PuntReturnYardsAllowed, s.PuntReturnYardsAllowed);
  AddShort(c.PuntsInside20, s.PuntsInside20);
  AddShort(c.TwoPointConversions, s.TwoPointConversions);
  AddShort(c.ForcedFumbles, s.ForcedFumbles);
}

// Adds one set's line (s 1 real, 2 replay) of a season to its career.
void AddSeasonToCareer(CareerRecord& r, int s, const PlayerSeasonStats& line, const EncyclopediaGroup& g) {
  AddSeasonSums(r.Sums[s], line);
  r.ExtensionMarker = CareerExtensionMark;
  // Receptions and passes of 50 or more are capped at 10 a season, so 14 adds 10. The two
  // long-rush counts below behave differently: a value above its bound adds nothing at all.
  AddByte(r.Receptions50PlusTotal[s], line.Receptions50Plus > 10 ? 10 : line.Receptions50Plus);
  AddByte(r.Passes50PlusTotal[s], line.Passes50Plus > 10 ? 10 : line.Passes50Plus);
  AddByte(r.Rushes25PlusTotal[s], line.Rushes25Plus > 50 ? 0 : line.Rushes25Plus);
  AddByte(r.Rushes50PlusTotal[s], line.Rushes50Plus > 20 ? 0 : line.Rushes50Plus);
  AddShort(r.RunsWithoutGainTotal[s], line.BadRuns);
  // The trait counters exist once per season, not once per set. They are added only with the
  // replay line, otherwise a season with both lines would count them twice.
  if (s != CareerReplaySums) return;
  const PlayerTraits& t = g.Traits;
  constexpr int e = CareerReplayElement;
  AddLong(r.FieldGoalAttemptYardsTotal[e], t.FieldGoalAttemptYards[0]);
  AddLong(r.FieldGoalMadeYardsTotal[e], t.FieldGoalMadeYards[0]);
  AddShort(r.KickoffsTotal[e], t.KickCountC[0]);
  if (r.KickoffStartTotal[e] > 25000) r.KickoffStartTotal[e] = 25000;
  AddShort(r.KickoffStartTotal[e], t.KickCounterE[0]);
  AddShort(r.KickoffTouchbacksTotal[e], t.KickCountD[0]);
  AddShort(r.KickoffReturnsAllowedTotal[e], t.KickCountF[0]);
  AddShort(r.KickoffReturnYardsAllowedTotal[e], t.KickCounterG[0]);
  // Starts are taken only when they do not exceed the replay games: 10 games with 12 starts adds
  // no starts, while the season's other counters still count.
  if (g.Replay.Games >= t.StartsOnOffense[0]) AddShort(r.StartsOnOffenseTotal[e], t.StartsOnOffense[0]);
  if (g.Replay.Games >= t.StartsOnDefense[0]) AddShort(r.StartsOnDefenseTotal[e], t.StartsOnDefense[0]);
  r.TraitTotalsMarker = CareerTraitTotalsMark;
  AddShort(r.MissedTacklesTotal, t.MissedTackles[0]);
  if (r.PlaysOnDefenseTotal > 25000) r.PlaysOnDefenseTotal = 0;
  AddShort(r.PlaysOnDefenseTotal, t.PlaysOnDefense[0]);
  AddShort(r.BlitzesTotal, t.Blitzes[0]);
  AddShort(r.CoverageTargetsTotal, t.DefenseCountB[0]);
  AddShort(r.CompletionsAllowedTotal, t.DefenseCountC[0]);
}

// A season counts when either set has a game, the team number is within range and at least one of
// the three positions is filled. Empty roster slots drop out here.
bool GroupCounts(const EncyclopediaGroup& g) {
  if (g.Real.Games == 0 && g.Replay.Games == 0) return false;
  if (g.Id.TeamNumber > MaxTeamNumber) return false;
  return !Trim(g.Id.OffensePosition).empty() || !Trim(g.Id.DefensePosition).empty() ||
         !Trim(g.Id.SpecialTeamsPosition).empty();
}

// Rebuilds one table from the whole player file and then replaces its career file. Pass 2
// separates careers by team; the other pass joins a player's seasons across teams. Record order
// follows the order of the seasons in the file.
void BuildOneTable(int pass) {
  EncyclopediaState& e = Encyclopedia;
  std::vector<CareerRecord>& table = Careers.CareerRecords[pass];
  table.clear();
  Careers.CareerRecordCount[pass] = 0;
  // The careers found so far by name (and team), each list in record order, so the first
  // matching record is found without walking the whole table.
  std::unordered_map<std::string, std::vector<int>> byName;
  const std::string path = EncyclopediaFilePath("");
  int64_t groups = 0;
  if (!path.empty()) {
    RecordFile file(path, PlayerRecordLength);
    groups = EncyclopediaGroupCount(file.LengthBytes());
    for (int64_t gi = 1; gi <= groups; ++gi) {
      EncyclopediaGroup g;
      ReadEncyclopediaGroup(file, gi, g);
      // The correction comes before the key is formed, so seasons stored under a wrong name join
      // the career of the corrected one.
      EncyclopediaNameCorrection(g);
      if (PresentationRoll(100) == 1) {
        e.MatchesLabel = " Building career database, please wait.." +
                         Format(static_cast<double>(gi) / static_cast<double>(groups + 1) * 100, "##0") + "% ";
        RunPendingEvents();
      }
      if (!GroupCounts(g)) continue;
      const int birth = CareerBirthYearEstimate(g);
      std::string key = UCase(Trim(g.Id.FullName));
      // In pass 2 the team is part of the key, so the same name with another abbreviation starts a
      // career of its own.
      if (pass == 2) key += "|" + UCase(Trim(g.Ratings.TeamAbbreviation));
      std::vector<int>& candidates = byName[key];
      int k = 0;
      for (int index : candidates) {
        const CareerRecord& r = table[static_cast<std::size_t>(index - 1)];
        // Tells players of the same name apart. Against a career born in 1960, a season estimated
        // at 1980 is 20 years off and joins it, while one at 1990 is 30 off and starts a new
        // career. The career keeps the birth year of its first season.
        if (r.BirthYear != 0 && std::abs(r.BirthYear - birth) <= 25) {
          k = index;
          break;
        }
      }
      // Names, positions and birth year come from the first season found; later seasons only add
      // to the totals.
      if (k == 0) {
        CareerRecord r;
        r.FullName = g.Id.FullName;
        r.ShortName = g.Id.ShortName;
        r.OffensePosition = g.Id.OffensePosition;
        r.DefensePosition = g.Id.DefensePosition;
        r.SpecialTeamsPosition = g.Id.SpecialTeamsPosition;
        r.BirthYear = static_cast<int16_t>(birth);
        r.TeamAbbreviation = pass == 2 ? g.Ratings.TeamAbbreviation : std::string("   ");
        table.push_back(std::move(r));
        k = static_cast<int>(table.size());
        candidates.push_back(k);
      }
      // The reference is taken after the push_back above, which may move the table's storage and
      // leave an earlier reference dangling.
      CareerRecord& r = table[static_cast<std::size_t>(k - 1)];
      // A line of 41 games or more is left out, each set judged by itself, so a season can add its
      // replay line without its real one.
      if (g.Real.Games < 41) AddSeasonToCareer(r, CareerRealSums, g.Real, g);
      if (g.Replay.Games < 41) AddSeasonToCareer(r, CareerReplaySums, g.Replay, g);
    }
  }
  Careers.CareerRecordCount[pass] = static_cast<int32_t>(table.size());
  // The career file is replaced whole.
  const std::string careerPath = EncyclopediaFilePath(CareerFileSuffix(pass));
  // Without a path the table still stays usable in memory.
  if (careerPath.empty()) return;
  RecordFile out(careerPath, EncyclopediaCareerRecordLength);
  // Emptied first, so a table shorter than the last one leaves no old careers at the end of the
  // file.
  out.Truncate(0);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Zero bytes among the first 50 become blanks, except at offsets 45 and 46, which keep the
    // encoder's value. The encoded record must be at least 50 bytes long.
    std::vector<uint8_t> bytes = EncodeCareerTotalsRecord(table[i]);
    // Texts are blank-padded on disk, a blank one too (the all-teams table's abbreviation).
    for (std::size_t b = 0; b < 50; ++b)
      if (b != 45 && b != 46 && bytes[b] == 0) bytes[b] = ' ';
    out.Write(static_cast<int64_t>(i + 1), bytes);
  }
  out.Flush();
}

}  // namespace

void BuildCareerEnc() {
  EncyclopediaState& e = Encyclopedia;
  BusyPointerScope busy;
  // Set before the tables are built, because the build runs pending events and the window could
  // otherwise take a command halfway through.
  e.CareerBuildRunning = true;
  e.MatchesLabelVisible = true;
  for (int pass = 1; pass <= CareerPassCount; ++pass) {
    Careers.CareerRecords[pass].clear();
    Careers.CareerRecordCount[pass] = 0;
  }
  e.CareerDataBuilt = 1;
  for (int pass = 1; pass <= CareerPassCount; ++pass) {
    e.CareerPass = pass;
    BuildOneTable(pass);
  }
  League.CurrentStatSet = e.Search.ZlistIndex + 1;
  e.CareerBuildRunning = false;
}

// Decides in a fixed order: choose the table, check its file, build when it has no records, reuse
// memory after a build, and otherwise read the file.
bool LoadCareerData() {
  EncyclopediaState& e = Encyclopedia;
  // 1.
  int chosen = 1;
  e.CareerFileKind = "TOT";
  for (int i = 1; i <= 6; ++i) {
    if (!Trim(e.Search.AbbrevText[i]).empty()) {
      e.CareerFileKind = "ABBREV";
      chosen = 2;
    }
  }
  e.CareerPass = chosen;
  // 2.
  const std::string path = EncyclopediaFilePath("-Career-" + e.CareerFileKind);
  int64_t count = 0;
  if (!path.empty()) {
    RecordFile file(path, EncyclopediaCareerRecordLength);
    // Leaves before either table is touched, so an unreadable file is not mistaken for an empty
    // one and rebuilt.
    if (!file.IsOpen()) {
      ShowMessage("The career file could not be read" + WhyNotRead(path) + ":\n" + path, "Encyclopedia");
      return false;
    }
    count = EncyclopediaCareerCount(file.LengthBytes());
  }
  // 3.
  if (count < 1) {
    BuildCareerEnc();
    // The build leaves CareerPass at its last pass, so the chosen table is set again for the
    // caller.
    e.CareerPass = chosen;
    return true;
  }
  // 5. Both tables are in memory since the last build.
  if (e.CareerDataBuilt == 1) {
    Careers.CareerRecordCount[chosen] = static_cast<int32_t>(Careers.CareerRecords[chosen].size());
    return true;
  }
  // 4.
  BusyPointerScope busy;
  e.MatchesLabel = " Loading zadizo darodozadiva..";
  // Both tables are cleared though only the chosen one is read. CareerDataBuilt is not set here,
  // so the next call reads a file again and a change of the team boxes gets the right table.
  for (int pass = 1; pass <= CareerPassCount; ++pass) {
    Careers.CareerRecords[pass].clear();
    Careers.CareerRecordCount[pass] = 0;
  }
  RecordFile file(path, EncyclopediaCareerRecordLength);
  std::vector<CareerRecord>& table = Careers.CareerRecords[chosen];
  table.reserve(static_cast<std::size_t>(count));
  for (int64_t i = 1; i <= count; ++i) table.push_back(DecodeCareerTotalsRecord(file.Read(i)));
  Careers.CareerRecordCount[chosen] = static_cast<int32_t>(count);
  e.MatchesLabel.clear();
  return true;
}

}  // namespace gv
