// Combined players: a player traded during a season stands on each of his teams' rosters
// with the part of the season he played there (a partial); the free-agent pool holds his whole
// season. These tools list the names on more than one roster and fold the partials into the
// pool's player.
#include <algorithm>

#include "datatools/DataTools.h"
#include "datatools/SeasonTools.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Each pair holds a whole name and its replacement, not just the suffix. ComboReceiverCommand
// applies them before it looks for partials; with no pairs the names stay as they are.
std::vector<std::pair<std::string, std::string>> CombinedNameSuffixes;

namespace {

inline constexpr const char* PossibleComboFileName = "PossibleCombo.txt";

// One roster player as the combined tools read him.
struct CombinedPartial {
  // Filled for roster players only; the free agent that ComboReceiverCommand builds leaves it
  // empty.
  std::string Abbreviation;
  PlayerIdentity Id;
  // For a free agent this is not read from the file: FoldPartials builds it anew from the
  // partials.
  PlayerSeasonStats Real;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
};

// The own players of the teams 1 to `lastTeam` in use, in team and slot order.
std::vector<CombinedPartial> CombinedRosterList(int lastTeam) {
  // Holds copies, because each load puts another team into slot 1.
  std::vector<CombinedPartial> list;
  for (int t = 1; t <= lastTeam; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    // Takes only players who carry this team's number, so a man on two rosters appears once for
    // each team he belongs to.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t)
        list.push_back({League.SlotTeam[1].Abbreviation, League.SlotPlayerIds[1][p], League.SlotPlayerStats[1][1][p],
                        League.SlotPlayerRatings[1][p], League.SlotPlayerTraits[1][p], League.SlotPlayerUsage[1][p]});
  }
  return list;
}

// Comparing at a width of 20 makes a name with trailing blanks equal to the bare one. Case still
// counts.
bool SameFullName(const std::string& a, const std::string& b) { return PadField(a, 20) == PadField(b, 20); }

// The penalty letter from plays and penalties.
std::string CombinedPenaltyLetter(const PlayerIdentity& id, const PlayerUsage& u) {
  // The added 1 keeps the division below from having a zero divisor.
  double v = u.OffensivePlays + u.DefensivePlays + 1;
  // Linemen are allowed more penalties. With 300 plays and 2 penalties, another player has 2 / 301
  // = 0.0066 and gets "-", while a "G" has 2 / 421.4 = 0.0047 and gets no letter.
  if (IsOneOf(Trim(id.OffensePosition), {"G", "T", "C", "OL", "G-T", "C-G", "C-T"})) v *= 1.4;
  const double r = u.Penalties / v;
  if (v >= 200) {
    if ((r <= 0.0015 && v >= 500) || (r == 0 && v >= 300)) return "+";
    if (r > 0.006) return "-";
    return "";
  }
  // Under 200 a single penalty is already too many, since even 1 / 199 is 0.00503.
  if (v >= 100) return r > 0.005 ? "-" : "";
  return r > 0.002 ? "-" : "";
}

using CombinedByteStat = uint8_t PlayerSeasonStats::*;
using CombinedWordStat = int16_t PlayerSeasonStats::*;

// The counters that FoldPartials adds up. It starts from an empty season line, so a byte counter
// missing here ends at 0. FieldGoalLong is left out because it is a maximum, taken separately.
const std::vector<CombinedByteStat>& CombinedSummedBytes() {
  static const std::vector<CombinedByteStat> f = {
      &PlayerSeasonStats::Games, &PlayerSeasonStats::Fumbles, &PlayerSeasonStats::FumblesRecovered,
      &PlayerSeasonStats::FumbleTouchdowns, &PlayerSeasonStats::ForcedFumbles, &PlayerSeasonStats::RushTouchdowns,
      &PlayerSeasonStats::Rushes10Plus, &PlayerSeasonStats::Rushes25Plus, &PlayerSeasonStats::Rushes50Plus,
      &PlayerSeasonStats::BadRuns, &PlayerSeasonStats::Receptions, &PlayerSeasonStats::ReceivingTouchdowns,
      &PlayerSeasonStats::Receptions25Plus, &PlayerSeasonStats::Receptions50Plus, &PlayerSeasonStats::Drops,
      &PlayerSeasonStats::PassTouchdowns, &PlayerSeasonStats::PassInterceptions, &PlayerSeasonStats::TimesSacked,
      &PlayerSeasonStats::Passes25Plus, &PlayerSeasonStats::Passes50Plus, &PlayerSeasonStats::Tackles,
      &PlayerSeasonStats::Stuffs, &PlayerSeasonStats::PassesDeflected, &PlayerSeasonStats::Hurries,
      &PlayerSeasonStats::Sacks, &PlayerSeasonStats::Interceptions, &PlayerSeasonStats::InterceptionTouchdowns,
      &PlayerSeasonStats::KickReturns, &PlayerSeasonStats::KickReturnTouchdowns, &PlayerSeasonStats::FairCatches,
      &PlayerSeasonStats::PuntReturnTouchdowns, &PlayerSeasonStats::ExtraPointsAttempted,
      &PlayerSeasonStats::ExtraPointsMade, &PlayerSeasonStats::FieldGoalsAttempted, &PlayerSeasonStats::FieldGoalsMade,
      &PlayerSeasonStats::FieldGoalsAttempted40s, &PlayerSeasonStats::FieldGoalsMade40s,
      &PlayerSeasonStats::FieldGoalsAttempted50Plus, &PlayerSeasonStats::FieldGoalsMade50Plus,
      &PlayerSeasonStats::Punts, &PlayerSeasonStats::PuntTouchbacks, &PlayerSeasonStats::PuntsBlocked,
      &PlayerSeasonStats::PuntReturnsAllowed, &PlayerSeasonStats::PuntsInside20};
  return f;
}
// Kept apart from the byte list because a pointer to member fixes the field's type, and these sums
// are narrowed by ToInt16 instead.
const std::vector<CombinedWordStat>& CombinedSummedWords() {
  static const std::vector<CombinedWordStat> f = {
      &PlayerSeasonStats::RushAttempts,   &PlayerSeasonStats::RushYards,         &PlayerSeasonStats::ReceivingTargets,
      &PlayerSeasonStats::ReceivingYards, &PlayerSeasonStats::YardsAfterCatch,   &PlayerSeasonStats::PassAttempts,
      &PlayerSeasonStats::PassCompletions, &PlayerSeasonStats::PassYards,        &PlayerSeasonStats::InterceptionYards,
      &PlayerSeasonStats::KickReturnYards, &PlayerSeasonStats::PuntReturns,      &PlayerSeasonStats::PuntReturnYards,
      &PlayerSeasonStats::PuntYards,      &PlayerSeasonStats::PuntReturnYardsAllowed};
  return f;
}
// Folded by maximum: longest runs of 12 and 40 give 40, not 52.
const std::vector<CombinedWordStat>& CombinedLongestWords() {
  static const std::vector<CombinedWordStat> f = {
      &PlayerSeasonStats::RushLong,       &PlayerSeasonStats::ReceivingLong,  &PlayerSeasonStats::PassLong,
      &PlayerSeasonStats::InterceptionLong, &PlayerSeasonStats::KickReturnLong, &PlayerSeasonStats::PuntReturnLong,
      &PlayerSeasonStats::PuntLong};
  return f;
}

// The ratings averaged by games: read and written through these.
struct CombinedAverage {
  // Hides which of the player's records holds the value, so ratings, traits, usage and identity
  // fields can all be averaged in one loop.
  std::function<double(const CombinedPartial&)> Get;
  std::function<void(CombinedPartial&, long long)> Set;
};
// FoldPartials keeps one sum for each entry, under the same index. The list is built once, on
// first use, and does not change afterwards.
const std::vector<CombinedAverage>& CombinedAverages() {
  static const std::vector<CombinedAverage> f = [] {
    std::vector<CombinedAverage> v;
    // The lambdas capture the member pointer by value because the loop variable is gone by the
    // time they are called.
    for (uint8_t PlayerRatings::*r : {&PlayerRatings::ReceivingRating, &PlayerRatings::RunBlocking,
                                      &PlayerRatings::PassBlocking, &PlayerRatings::RunDefense,
                                      &PlayerRatings::PassDefense, &PlayerRatings::PassRush,
                                      &PlayerRatings::OverallDefense})
      v.push_back({[r](const CombinedPartial& p) { return static_cast<double>(p.Ratings.*r); },
                   [r](CombinedPartial& p, long long x) { p.Ratings.*r = ToByte(x); }});
    for (uint8_t PlayerTraits::*r :
         {&PlayerTraits::ShortYardage, &PlayerTraits::Breakaway, &PlayerTraits::QbAudible, &PlayerTraits::QbPressure})
      v.push_back({[r](const CombinedPartial& p) { return static_cast<double>(p.Traits.*r); },
                   [r](CombinedPartial& p, long long x) { p.Traits.*r = ToByte(x); }});
    v.push_back({[](const CombinedPartial& p) { return static_cast<double>(p.Usage.CoverageRating); },
                 [](CombinedPartial& p, long long x) { p.Usage.CoverageRating = ToByte(x); }});
    v.push_back({[](const CombinedPartial& p) { return static_cast<double>(p.Id.KickoffAverage); },
                 [](CombinedPartial& p, long long x) { p.Id.KickoffAverage = ToByte(x); }});
    // The one entry narrowed to 16 bits; the others go through ToByte.
    v.push_back({[](const CombinedPartial& p) { return static_cast<double>(p.Id.KickoffAdjust); },
                 [](CombinedPartial& p, long long x) { p.Id.KickoffAdjust = ToInt16(x); }});
    return v;
  }();
  return f;
}

// Free agent `c` (identity, ratings, traits and usage as read) folded from his partials;
// false when none was found.
bool FoldPartials(CombinedPartial& c, const std::vector<CombinedPartial>& roster) {
  const std::string name = PadField(c.Id.FullName, 20);
  // The age as stored picks the partials; the age taken from them does not narrow the search.
  const int age = c.Id.Age;
  // Everything that is summed starts from zero, so running the tool again does not double it.
  // These resets also hold when no partial is found, which is why the caller must look at the
  // result before storing Real.
  c.Real = PlayerSeasonStats{};
  c.Id.GamesStarted = 0;
  c.Usage.OffensivePlays = c.Usage.DefensivePlays = 0;
  c.Usage.Penalties = 0;
  std::vector<double> sums(CombinedAverages().size(), 0);
  bool found = false;
  for (const CombinedPartial& p : roster) {
    if (PadField(p.Id.FullName, 20) != name) continue;
    // A stored age of 0 accepts any age; otherwise two men of the same name are told apart by it.
    if (age != 0 && p.Id.Age != age) continue;
    found = true;
    // From here to the weight each partial overwrites the one before, so the last matching team in
    // roster order decides.
    c.Id.Age = p.Id.Age;
    c.Id.OffensePosition = p.Id.OffensePosition;
    c.Id.DefensePosition = p.Id.DefensePosition;
    c.Usage.College = p.Usage.College;
    c.Usage.DraftRound = p.Usage.DraftRound;
    c.Usage.DraftSlot = p.Usage.DraftSlot;
    c.Usage.DraftYear = p.Usage.DraftYear;
    c.Usage.HeightFeet = p.Usage.HeightFeet;
    c.Usage.HeightInches = p.Usage.HeightInches;
    c.Usage.Weight = p.Usage.Weight;
    // The exception: a number already there stays, and otherwise the first partial that has one
    // supplies it.
    if (c.Id.UniformNumber == 0) c.Id.UniformNumber = p.Id.UniformNumber;
    // The addition is done in int, so 200 + 100 reaches ToByte as 300 and does not wrap to 44 on
    // the way.
    for (CombinedByteStat f : CombinedSummedBytes()) c.Real.*f = ToByte(static_cast<long long>(c.Real.*f + p.Real.*f));
    for (CombinedWordStat f : CombinedSummedWords()) c.Real.*f = ToInt16(static_cast<long long>(c.Real.*f + p.Real.*f));
    for (CombinedWordStat f : CombinedLongestWords()) c.Real.*f = std::max(c.Real.*f, p.Real.*f);
    c.Real.FieldGoalLong = std::max(c.Real.FieldGoalLong, p.Real.FieldGoalLong);
    c.Id.GamesStarted = ToByte(static_cast<long long>(c.Id.GamesStarted + p.Id.GamesStarted));
    c.Usage.OffensivePlays = ToInt16(static_cast<long long>(c.Usage.OffensivePlays + p.Usage.OffensivePlays));
    c.Usage.DefensivePlays = ToInt16(static_cast<long long>(c.Usage.DefensivePlays + p.Usage.DefensivePlays));
    c.Usage.Penalties = ToByte(static_cast<long long>(c.Usage.Penalties + p.Usage.Penalties));
    // Weights each rating by the games played there: 60 over 4 games and 80 over 12 add up to
    // 1200, and dividing by 16 games gives 75.
    for (std::size_t a = 0; a < sums.size(); ++a) sums[a] += CombinedAverages()[a].Get(p) * p.Real.Games;
  }

  // At least 1, so that a player without games can still be divided by.
  const double g = std::max<double>(c.Real.Games, 1);
  c.Usage.DurabilityMarker = 199;
  c.Traits.DurabilityTrend = 'd';
  // The special teams plays are the agent's own as read, since the fold does not sum them.
  const double playsPerGame = (c.Usage.OffensivePlays + c.Usage.DefensivePlays + c.Traits.SpecialTeamsPlays + 1) / g;
  // With 1000 plays counted in 16 games the rate is 62.5 and the trend 'e'. The same rate over 2
  // games stays 'd', as fewer than 3 games are not enough.
  if (playsPerGame > 60 && g >= 3) c.Traits.DurabilityTrend = 'e';
  if (playsPerGame < 40) c.Traits.DurabilityTrend = 'c';
  const std::string offense = Trim(c.Id.OffensePosition), defense = Trim(c.Id.DefensePosition);
  // Must follow the two tests above, because it overrides their answer for a player without a
  // position.
  if (offense.empty() && defense.empty()) c.Traits.DurabilityTrend = 'd';
  // Needs the position, plays and penalties taken over from the partials, so it cannot move above
  // the loop.
  c.Id.PenaltyLetter = CombinedPenaltyLetter(c.Id, c.Usage);
  c.Usage.OnlyPlayInEmergencies = 0;
  c.Usage.OffensePreferredSide = 0;
  c.Usage.DefensePreferredSide = 0;
  for (int i = 1; i <= 5; ++i) {
    c.Usage.OffenseSlotFlags[i] = offense.empty() ? 0 : 1;
    c.Usage.DefenseSlotFlags[i] = defense.empty() ? 0 : 1;
  }
  // Without any games the ratings stay as they were read, rather than being divided by zero or set
  // to 0.
  if (c.Real.Games > 0)
    for (std::size_t a = 0; a < sums.size(); ++a) CombinedAverages()[a].Set(c, Int(sums[a] / c.Real.Games + 0.5));
  return found;
}

}  // namespace

void CreateComboListCommand() {
  BusyPointerScope busy;
  // Teams numbered above 80 are left out here, while CombinedPlayerDraftPlaySalaryDataCommand goes
  // up to 100.
  const std::vector<CombinedPartial> list = CombinedRosterList(80);
  std::string report = "Possible Combo Guys:\r\n\r\n";
  int lines = 0;
  // Compares each pair once. A name on three rosters gives three lines, so the count shown at the
  // end is of pairs, not of players.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (SameFullName(list[i].Id.FullName, list[j].Id.FullName)) {
        report += PadField(list[i].Id.FullName, 20) + " " + Trim(list[i].Abbreviation) + " " +
                  Trim(list[j].Abbreviation) + "\r\n";
        ++lines;
      }
  const std::string path = CurDir() + "\\" + PossibleComboFileName;
  ForgetFailedWrite();
  if (!WriteFileBytes(path, report)) {
    TellDataTool("The list " + path + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  ShowMessage("Done - " + std::to_string(lines) + " possible combined players in " + PossibleComboFileName);
}

// A lighter update than ComboReceiverCommand: it changes the pool in memory and writes identity
// and usage only, leaving season statistics and ratings alone. Partials are matched by name,
// without regard to age.
void CombinedPlayerDraftPlaySalaryDataCommand() {
  const std::vector<CombinedPartial> roster = CombinedRosterList(100);
  LoadAgents();
  const int count = LeagueTables.AgentCount;
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = true;
  {
    // The inner block ends the life of both record files before the transaction is committed or
    // rolled back.
    RecordFile agents(Folders.LeagueFolder + AgentsFileName, PlayerRecordLength);
    RecordFile usageFile(Folders.LeagueFolder + AgentsUsageFileName, PlayerRecordLength);
    // Bounded by the stored count and by the size of the table in memory, whichever is smaller.
    for (int k = 1; k <= count && k <= AgentPool.AgentIdentities.Size(); ++k) {
      PlayerIdentity& id = AgentPool.AgentIdentities[k];
      PlayerUsage& u = AgentPool.AgentUsage[k];
      // Cleared first, so that the totals come from the partials alone and a second run gives the
      // same result.
      id.GamesStarted = 0;
      u.DefensivePlays = u.OffensivePlays = 0;
      u.Penalties = 0;
      u.PlaysMarker = 99;
      u.AvailabilityMarker = 199;
      for (const CombinedPartial& p : roster) {
        if (!SameFullName(p.Id.FullName, id.FullName)) continue;
        id.GamesStarted = ToByte(static_cast<long long>(id.GamesStarted + p.Id.GamesStarted));
        u.DefensivePlays = ToInt16(static_cast<long long>(u.DefensivePlays + p.Usage.DefensivePlays));
        u.OffensivePlays = ToInt16(static_cast<long long>(u.OffensivePlays + p.Usage.OffensivePlays));
        u.Penalties = ToByte(static_cast<long long>(u.Penalties + p.Usage.Penalties));
        // From here on the values are replaced, not summed: the last matching team decides, and an
        // agent without a partial keeps his own.
        u.College = p.Usage.College;
        u.DraftYear = p.Usage.DraftYear;
        u.DraftRound = p.Usage.DraftRound;
        u.DraftSlot = p.Usage.DraftSlot;
        u.SalaryCopy = p.Usage.SalaryCopy;
      }
      // The write stands left of && so that it is still tried after an earlier failure; ok remains
      // false once it has become so. The identity needs AgentRecordNumber because this file holds
      // several kinds of record for an agent, while the usage file is addressed by k itself.
      ok = agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id) && ok;
      ok = usageFile.WriteRecord(k, u) && ok;
    }
    ok = agents.Flush() && usageFile.Flush() && ok;
  }
  if (!ok) save.Rollback();
  ChDir(Folders.ProgramFolder);
  // Set whether the save succeeds or not, since the loop has already changed the pool in memory.
  AgentPool.AgentsLoaded = "N";
  if (!ok || !save.Commit()) {
    TellDataTool("The free-agent files of " + Folders.LeagueFolder + " could not be written; they are as they were.");
    return;
  }
  ShowMessage(std::to_string(count) + " Free Agents Updated. Check a FREE AGENT!");
}

// The full fold: each agent is read from the files, rebuilt by FoldPartials, written back and then
// copied into the pool in memory.
void ComboReceiverCommand() {
  LoadAgents();
  BusyPointerScope busy;
  const int count = LeagueTables.AgentCount;
  const std::vector<CombinedPartial> roster = CombinedRosterList(80);
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = true;
  {
    RecordFile agents(Folders.LeagueFolder + AgentsFileName, PlayerRecordLength);
    RecordFile usageFile(Folders.LeagueFolder + AgentsUsageFileName, PlayerRecordLength);
    for (int k = 1; k <= count; ++k) {
      // A fresh one for every agent, so nothing carries over from the agent before.
      CombinedPartial c;
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), c.Id);
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), c.Ratings);
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), c.Traits);
      usageFile.ReadRecord(k, c.Usage);
      // Taken before the loop, so every pair is compared with the stored name and a replaced name
      // is not replaced again.
      const std::string trimmed = Trim(c.Id.FullName);
      for (const auto& [suffixed, plain] : CombinedNameSuffixes)
        if (trimmed == suffixed) c.Id.FullName = plain;
      // Must come after the name change, because the partials are looked up by the plain name.
      // That plain name is also what the identity record keeps.
      const bool found = FoldPartials(c, roster);
      ok = agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), c.Id) && ok;
      // Without a partial c.Real is empty, and writing it would wipe out the season line the agent
      // already has.
      if (found) ok = agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), c.Real) && ok;
      ok = agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), c.Ratings) && ok;
      ok = agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), c.Traits) && ok;
      ok = usageFile.WriteRecord(k, c.Usage) && ok;
      // Agents beyond the table's size are updated in the files only.
      if (k <= AgentPool.AgentIdentities.Size()) {
        AgentPool.AgentIdentities[k] = c.Id;
        // Follows the same condition as the file, so the pool and the record agree on the season
        // line.
        if (found) AgentPool.AgentSeasonStats[1][k] = c.Real;
        AgentPool.AgentRatings[k] = c.Ratings;
        AgentPool.AgentTraits[k] = c.Traits;
        AgentPool.AgentUsage[k] = c.Usage;
      }
    }
    // Flushed inside the block, so that a failure here still counts before the decision to commit.
    ok = agents.Flush() && usageFile.Flush() && ok;
  }
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The free-agent files of " + Folders.LeagueFolder + " could not be written; they are as they were.");
    return;
  }
  ShowMessage("Done " + std::to_string(count) + " Free Agents!");
}

}  // namespace gv
