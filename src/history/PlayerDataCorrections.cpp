// The per-player correction pass of a team load: general consistency rules with the
// correction table's groups between them.
#include <algorithm>
#include <limits>

#include "draft/PlayerSalary.h"
#include "history/CollegeRows.h"
#include "history/CorrectionTables.h"
#include "history/HistoryCorrections.h"
#include "league/LeagueState.h"
#include "league/TeamLoadServices.h"
#include "platform/Texts.h"

namespace gv {

// NameCorrections.cpp reads these same tables, and the passes never write to them. With empty
// groups the table steps change nothing, while the general rules below still run.
HistoryCorrectionTables Corrections;

namespace {

// The references point straight into the League slot tables, so every write takes effect at once
// and other routines see it. They stay on the same player even if the shared selectors move; s and
// p are kept so that the selectors can be set back.
struct Player {
  int s;
  int p;
  PlayerIdentity& id;
  PlayerSeasonStats& real;
  PlayerRatings& ratings;
  PlayerTraits& traits;
  PlayerUsage& usage;
  // The stored value counts from 1850, so 167 means 2017. It is worked out anew on each call
  // because a MoveToRealSeason effect can change the season in the middle of the pass, and later
  // season tests must then follow the new year.
  int Season() const { return real.SeasonYearOffset + 1850; }
};

// CurrentPlayerValid must have held first, as the selectors are used as indexes here without a
// check.
Player CurrentPlayer() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  return Player{s,
                p,
                L.SlotPlayerIds[s][p],
                L.SlotPlayerStats[RealStatSet][s][p],
                L.SlotPlayerRatings[s][p],
                L.SlotPlayerTraits[s][p],
                L.SlotPlayerUsage[s][p]};
}

// Slots and roster places count from 1, so a selector of 0 means no player and is refused.
bool CurrentPlayerValid() {
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  return s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize;
}

// A text left-aligned in a field of `width` characters (held without its blank filling).
std::string FieldText(const std::string& text, long width) { return RTrim(Left(LTrim(text), width)); }

// ---- Fields by name -----------------------------------------------------------------------

// The width of a text field, or 0 for a number field.
long TextWidth(PlayerField f) {
  // Each field that TextField returns needs a width here, since Apply cuts the text to it and a
  // width of 0 would leave nothing. The first-name entry has no fixed width, hence the largest
  // long.
  switch (f) {
    case PlayerField::FullName: return 20;
    case PlayerField::ShortName: return 10;
    case PlayerField::FirstNameEntry: return std::numeric_limits<long>::max();
    case PlayerField::OffensePosition:
    case PlayerField::DefensePosition:
    case PlayerField::SpecialTeamsPosition: return 5;
    case PlayerField::PenaltyLetter: return 1;
    case PlayerField::College: return 30;
    default: return 0;
  }
}

// A null result is how GuardHolds and Apply tell a number field from a text field, so a new text
// field has to be added both here and in TextWidth.
std::string* TextField(Player& pl, PlayerField f) {
  switch (f) {
    case PlayerField::FullName: return &pl.id.FullName;
    case PlayerField::ShortName: return &pl.id.ShortName;
    case PlayerField::FirstNameEntry: return &League.PlayerFirstNames[pl.s][pl.p];
    case PlayerField::OffensePosition: return &pl.id.OffensePosition;
    case PlayerField::DefensePosition: return &pl.id.DefensePosition;
    case PlayerField::SpecialTeamsPosition: return &pl.id.SpecialTeamsPosition;
    case PlayerField::PenaltyLetter: return &pl.id.PenaltyLetter;
    case PlayerField::College: return &pl.usage.College;
    default: return nullptr;
  }
}

// One number field of whichever width it is stored in.
struct NumberField {
  // At most one of the three pointers is set. With none set, Get gives 0 and Set does nothing,
  // which is what a field unknown to Number comes to.
  uint8_t* u8 = nullptr;
  int16_t* i16 = nullptr;
  int32_t* i32 = nullptr;
  int Get() const { return u8 ? *u8 : i16 ? *i16 : i32 ? *i32 : 0; }
  // Values outside the field's range are held at its nearest end.
  void Set(long v) const {
    // Without the clamp a value would wrap: 300 stored in a byte would become 44 instead of 255.
    if (u8) *u8 = static_cast<uint8_t>(std::clamp<long>(v, 0, 255));
    if (i16) *i16 = static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
    if (i32) *i32 = static_cast<int32_t>(v);
  }
};

// The place in the braces picks the stored width: first a byte, second 16 bits, third 32 bits.
// Similar fields can differ, as KickReturns is a byte and PuntReturns is not; a pointer in the
// wrong place does not compile.
NumberField Number(Player& pl, PlayerField f) {
  PlayerSeasonStats& r = pl.real;
  switch (f) {
    case PlayerField::Games: return {&r.Games};
    case PlayerField::Fumbles: return {&r.Fumbles};
    case PlayerField::FumblesRecovered: return {&r.FumblesRecovered};
    case PlayerField::RushAttempts: return {nullptr, &r.RushAttempts};
    case PlayerField::RushYards: return {nullptr, &r.RushYards};
    case PlayerField::RushTouchdowns: return {&r.RushTouchdowns};
    case PlayerField::RushLong: return {nullptr, &r.RushLong};
    case PlayerField::ReceivingTargets: return {nullptr, &r.ReceivingTargets};
    case PlayerField::Receptions: return {&r.Receptions};
    case PlayerField::ReceivingYards: return {nullptr, &r.ReceivingYards};
    case PlayerField::ReceivingLong: return {nullptr, &r.ReceivingLong};
    case PlayerField::ReceivingTouchdowns: return {&r.ReceivingTouchdowns};
    case PlayerField::PassAttempts: return {nullptr, &r.PassAttempts};
    case PlayerField::PassCompletions: return {nullptr, &r.PassCompletions};
    case PlayerField::PassYards: return {nullptr, &r.PassYards};
    case PlayerField::PassTouchdowns: return {&r.PassTouchdowns};
    case PlayerField::PassInterceptions: return {&r.PassInterceptions};
    case PlayerField::PassLong: return {nullptr, &r.PassLong};
    case PlayerField::TimesSacked: return {&r.TimesSacked};
    case PlayerField::Tackles: return {&r.Tackles};
    case PlayerField::Sacks: return {&r.Sacks};
    case PlayerField::Interceptions: return {&r.Interceptions};
    case PlayerField::InterceptionYards: return {nullptr, &r.InterceptionYards};
    case PlayerField::InterceptionLong: return {nullptr, &r.InterceptionLong};
    case PlayerField::InterceptionTouchdowns: return {&r.InterceptionTouchdowns};
    case PlayerField::KickReturns: return {&r.KickReturns};
    case PlayerField::KickReturnYards: return {nullptr, &r.KickReturnYards};
    case PlayerField::KickReturnLong: return {nullptr, &r.KickReturnLong};
    case PlayerField::KickReturnTouchdowns: return {&r.KickReturnTouchdowns};
    case PlayerField::PuntReturns: return {nullptr, &r.PuntReturns};
    case PlayerField::PuntReturnYards: return {nullptr, &r.PuntReturnYards};
    case PlayerField::PuntReturnLong: return {nullptr, &r.PuntReturnLong};
    case PlayerField::PuntReturnTouchdowns: return {&r.PuntReturnTouchdowns};
    case PlayerField::FairCatches: return {&r.FairCatches};
    case PlayerField::ExtraPointsAttempted: return {&r.ExtraPointsAttempted};
    case PlayerField::ExtraPointsMade: return {&r.ExtraPointsMade};
    case PlayerField::FieldGoalsAttempted: return {&r.FieldGoalsAttempted};
    case PlayerField::FieldGoalLong: return {&r.FieldGoalLong};
    case PlayerField::Punts: return {&r.Punts};
    case PlayerField::PuntYards: return {nullptr, &r.PuntYards};
    case PlayerField::PuntLong: return {nullptr, &r.PuntLong};
    case PlayerField::PuntsBlocked: return {&r.PuntsBlocked};
    case PlayerField::RunDefense: return {&pl.ratings.RunDefense};
    case PlayerField::PassRush: return {&pl.ratings.PassRush};
    case PlayerField::PassDefense: return {&pl.ratings.PassDefense};
    case PlayerField::RunBlocking: return {&pl.ratings.RunBlocking};
    case PlayerField::PassBlocking: return {&pl.ratings.PassBlocking};
    case PlayerField::OverallDefense: return {&pl.ratings.OverallDefense};
    case PlayerField::ReceivingRating: return {&pl.ratings.ReceivingRating};
    case PlayerField::ShortYardage: return {&pl.traits.ShortYardage};
    case PlayerField::Breakaway: return {&pl.traits.Breakaway};
    case PlayerField::Durability: return {&pl.traits.Durability};
    case PlayerField::KickoffAverage: return {&pl.id.KickoffAverage};
    case PlayerField::KickoffAdjust: return {nullptr, &pl.id.KickoffAdjust};
    case PlayerField::DurabilityFivePoint: return {&pl.id.DurabilityFivePoint};
    case PlayerField::RunBlockingBase: return {&pl.id.RunBlockingBase};
    case PlayerField::RunDefenseBase: return {&pl.id.RunDefenseBase};
    case PlayerField::PassRushBase: return {&pl.id.PassRushBase};
    case PlayerField::Age: return {&pl.id.Age};
    case PlayerField::UniformNumber: return {&pl.id.UniformNumber};
    case PlayerField::GamesStarted: return {&pl.id.GamesStarted};
    case PlayerField::Salary: return {nullptr, nullptr, &pl.id.Salary};
    case PlayerField::OffensivePlays: return {nullptr, &pl.usage.OffensivePlays};
    case PlayerField::DefensivePlays: return {nullptr, &pl.usage.DefensivePlays};
    case PlayerField::CoverageRating: return {&pl.usage.CoverageRating};
    default: return {};
  }
}

// ---- Keys, guards and effects -------------------------------------------------------------

bool KeyHolds(Player& pl, const CorrectionKey& key) {
  switch (key.Form) {
    case CorrectionKeyForm::FullName: return Trim(pl.id.FullName) == key.Text;
    case CorrectionKeyForm::ShortName: return Trim(pl.id.ShortName) == key.Text;
    // The name is padded first because it is held without its blanks. A four-character name is
    // thus compared as five characters with a blank at the end, and its key must carry that blank
    // too.
    case CorrectionKeyForm::NamePrefix: return Left(PadField(pl.id.FullName, 20), 5) == key.Text;
    case CorrectionKeyForm::FirstAndLastName:
      // The two entries are joined by one blank and compared untrimmed, so a stray blank in either
      // one prevents the match.
      return League.PlayerFirstNames[pl.s][pl.p] + " " + League.PlayerLastNames[pl.s][pl.p] == key.Text;
    case CorrectionKeyForm::College: return Trim(pl.usage.College) == key.Text;
  }
  return false;
}

// Real-season guards read the player's own season, team-season guards the year in the team record.
// The two can differ, and a MoveToRealSeason effect changes only the first.
bool GuardHolds(Player& pl, const CorrectionGuard& g) {
  const TeamRecord& team = League.SlotTeam[pl.s];
  const int season = pl.Season();
  switch (g.Kind) {
    case CorrectionGuardKind::RealSeasonIs: return season == g.Year;
    case CorrectionGuardKind::RealSeasonAfter: return season > g.Year;
    case CorrectionGuardKind::RealSeasonBefore: return season < g.Year;
    case CorrectionGuardKind::RealSeasonAtMost: return season <= g.Year;
    case CorrectionGuardKind::RealSeasonBetween: return season >= g.Year && season <= g.LastYear;
    case CorrectionGuardKind::TeamSeasonIs: return team.SeasonYear == g.Year;
    case CorrectionGuardKind::TeamSeasonBefore: return team.SeasonYear < g.Year;
    case CorrectionGuardKind::CityNameIs: {
      const int t = League.CurrentTeamNumber;
      // The range is tested before the number is used as an index; a team number outside it makes
      // the guard fail.
      return t >= 1 && t <= MaxTeamNumber && Trim(League.TeamCityNames[t]) == g.Text;
    }
    // Padding gives even a short location four characters to compare, so the guard's text must
    // have exactly four, blanks included.
    case CorrectionGuardKind::LocationStartsWith: return Left(PadField(team.LocationName, 15), 4) == g.Text;
    case CorrectionGuardKind::LocationDoesNotStartWith: return Left(PadField(team.LocationName, 15), 4) != g.Text;
    case CorrectionGuardKind::AbbreviationIs: return Trim(team.Abbreviation) == g.Text;
    case CorrectionGuardKind::ValueIs:
      // For a text field the guard's Text decides and its Number is ignored; for a number field it
      // is the other way round.
      if (const std::string* text = TextField(pl, g.Field)) return Trim(*text) == g.Text;
      return Number(pl, g.Field).Get() == g.Number;
    // A text field has no order here, so this guard fails for one.
    case CorrectionGuardKind::ValueAbove: return !TextField(pl, g.Field) && Number(pl, g.Field).Get() > g.Number;
  }
  return false;
}

// An empty list holds, so an entry without guards applies to every player its key fits.
bool GuardsHold(Player& pl, const std::vector<CorrectionGuard>& guards) {
  return std::all_of(guards.begin(), guards.end(), [&](const CorrectionGuard& g) { return GuardHolds(pl, g); });
}

void RecomputeSalary(const Player& pl) {
  SetPlayerSalary();
  // The salary routine may move the shared selectors; the pass goes on with its player.
  League.CurrentTeamSlot = pl.s;
  League.CurrentPlayerIndex = pl.p;
}

// Effects write at once and run in the entry's order, so a later one works on what an earlier one
// stored.
void Apply(Player& pl, const CorrectionEffect& e) {
  switch (e.Kind) {
    case CorrectionEffectKind::SetValue:
      if (std::string* text = TextField(pl, e.Field))
        *text = FieldText(e.Text, TextWidth(e.Field));
      else
        Number(pl, e.Field).Set(e.Number);
      break;
    // A birth year of 1950 in season 1975 gives 25. A birth year after the season gives 0. When
    // the same entry also moves the season, the move has to come first for the age to follow it.
    case CorrectionEffectKind::SetAgeFromBirthYear: pl.id.Age = static_cast<uint8_t>(std::clamp(pl.Season() - e.Number, 0, 255)); break;
    // The offset is one byte, so years are held between 1850 and 2105.
    case CorrectionEffectKind::MoveToRealSeason: pl.real.SeasonYearOffset = static_cast<uint8_t>(std::clamp(e.Number - 1850, 0, 255)); break;
    case CorrectionEffectKind::RecomputeSalary: RecomputeSalary(pl); break;
  }
}

// Every matching entry applies, unlike the name tables, where the first key match ends the search.
// Each key is tested against the records as they are at that moment, so an entry that renames the
// player can make a later one match or fail.
void ApplyGroup(Player& pl, const std::vector<CorrectionEntry>& group) {
  for (const CorrectionEntry& entry : group) {
    if (!KeyHolds(pl, entry.Key) || !GuardsHold(pl, entry.Guards)) continue;
    for (const CorrectionEffect& e : entry.Effects) Apply(pl, e);
  }
}

// The first row of a coverage list that names the player, or none.
const CoverageListRow* CoverageRow(const Player& pl, const std::vector<CoverageListRow>& list) {
  const std::string name = Trim(pl.id.FullName);
  for (const CoverageListRow& row : list) {
    if (row.FullName != name) continue;
    // A safeties-only row is passed over for other positions without ending the search, so a later
    // row with the same name can still be found.
    if (row.SafetiesOnly && Trim(pl.id.DefensePosition) != "S") continue;
    return &row;
  }
  return nullptr;
}

// The first row that lists the name and whose guards hold decides; a row with failing guards is
// skipped. Since the search ends there, the new name is not looked up again and renames do not
// chain.
void ApplyRenameList(Player& pl) {
  const std::string name = Trim(pl.id.FullName);
  for (const RenameListRow& row : Corrections.Renames) {
    if (std::find(row.Keys.begin(), row.Keys.end(), name) == row.Keys.end() || !GuardsHold(pl, row.Guards)) continue;
    pl.id.FullName = FieldText(row.NewName, 20);
    return;
  }
}

// ---- The general rules --------------------------------------------------------------------

struct Positions {
  std::string Offense, Defense, Special;
};
// Returns trimmed copies, which do not follow later changes to the codes.
Positions PositionsOf(const Player& pl) {
  return {Trim(pl.id.OffensePosition), Trim(pl.id.DefensePosition), Trim(pl.id.SpecialTeamsPosition)};
}

void SetKickReturnLongFromSingleReturn(Player& pl) {
  // With a single return the longest one equals the total: 1 return for 23 yards gives a long of
  // 23. A negative long is left as it is.
  if (pl.real.KickReturns == 1 && pl.real.KickReturnLong >= 0) pl.real.KickReturnLong = pl.real.KickReturnYards;
}

// A lone quarterback or kicker plays every snap of his role: never the low letter.
void RaiseLoneQuarterbackAndKickerLetters(Player& pl, const Positions& pos) {
  // Only the letter 'c' is ever raised, and only to 'd'. The test for a leading K below also
  // covers the code K-P.
  if (pl.traits.DurabilityTrend != 'c') return;
  if (pos.Offense.starts_with("QB") && pos.Defense.empty() && pos.Special.empty()) pl.traits.DurabilityTrend = 'd';
  if ((pos.Special.starts_with("P") || pos.Special.starts_with("K")) && pos.Offense.empty() && pos.Defense.empty())
    pl.traits.DurabilityTrend = 'd';
}

void CapKickoffAdjust(Player& pl) {
  // A value above the limit is dropped to 0, not held at 20: 20 stays, 21 becomes 0.
  if (pl.id.KickoffAdjust > 20) pl.id.KickoffAdjust = 0;
}

// Once per player: the durability letter from his real-season plays per game.
void SetLetterFromPlaysPerGame(Player& pl) {
  const PlayerUsage& u = pl.usage;
  // The marker 99 makes this a one-time step, so a letter changed afterwards is not worked out
  // again.
  if (pl.Season() < 2018 || u.PlayRateMarker == 99 || Trim(League.SlotTeam[pl.s].TeamType) == "C") return;
  // At least 10 plays on one side are needed, and no games would mean dividing by zero. Leaving
  // before the marker is set keeps the step open for a later pass.
  if (!(u.OffensivePlays > 9 || u.DefensivePlays > 9) || pl.real.Games == 0) return;
  pl.usage.PlayRateMarker = 99;
  // Codes are read afresh, because the table groups that ran before this step may have changed
  // them.
  const Positions pos = PositionsOf(pl);
  const double rate = (static_cast<double>(u.OffensivePlays) + u.DefensivePlays) / pl.real.Games;
  // Over 16 games, 960 plays give 60 and 'e', 640 give 40 and 'd', and 639 give just under 40 and
  // 'c'.
  char letter = rate >= 60 ? 'e' : rate >= 40 ? 'd' : 'c';
  if (letter == 'c' && (pos.Offense == "QB" || pos.Special == "K" || pos.Special == "P" || pos.Special == "K-P")) letter = 'd';
  // This comes last and overrides the rate: a player with neither an offensive nor a defensive
  // code gets 'd' even when his rate gave 'e'.
  if (pos.Offense.empty() && pos.Defense.empty()) letter = 'd';
  pl.traits.DurabilityTrend = static_cast<uint8_t>(letter);
}

void SetNonKickerKickoffValues(Player& pl) {
  const std::string code = Trim(pl.id.SpecialTeamsPosition);
  // Everyone without one of these codes gets the two fixed values on every pass, replacing
  // whatever Group1 or Group2 stored there.
  if (code == "K" || code == "P" || code == "K-P" || code == "ALL") return;
  pl.id.KickoffAdjust = 5;
  pl.id.KickoffAverage = 40;
}

void ApplyCoverage2019(Player& pl) {
  if (pl.Season() != 2019) return;
  const CoverageListRow* row = CoverageRow(pl, Corrections.Coverage2019);
  if (!row) return;
  // The rating is stored before the salary is recomputed, so that the salary routine runs with the
  // new value in place.
  pl.usage.CoverageRating = static_cast<uint8_t>(std::clamp(row->Rating, 0, 255));
  if (row->Rating == 2 || row->Rating == 3) RecomputeSalary(pl);
}

// Every 2017 player with a coverage rating above 1 has his salary recomputed at every load,
// listed or not (an edited salary does not survive it).
void ApplyCoverage2017(Player& pl) {
  if (pl.Season() != 2017) return;
  if (const CoverageListRow* row = CoverageRow(pl, Corrections.Coverage2017))
    pl.usage.CoverageRating = static_cast<uint8_t>(std::clamp(row->Rating, 0, 255));
  // A rating just taken from the list counts here too; a listed player set to 1 keeps his salary.
  if (pl.usage.CoverageRating > 1) RecomputeSalary(pl);
}

// The "St." ending is replaced first, so PassCollegeName gets "Iowa State" for a stored "Iowa
// St.". The trim is needed because the ending rule expects no blanks at either end.
void ApplyPassCollegeRows(Player& pl) { StoreCollege(pl.usage, PassCollegeName(CollegeWithStateSuffix(Trim(pl.usage.College)))); }

void RaiseRunningBackBlocking(Player& pl) {
  const std::string code = Trim(pl.id.OffensePosition);
  if (code != "RB" && code != "RB-WR") return;
  // Only a rating of 0 is raised, and the limits themselves do not count: 30 attempts change
  // nothing, 31 give run blocking, 101 give both.
  if (pl.ratings.RunBlocking == 0 && pl.real.RushAttempts > 30) pl.ratings.RunBlocking = 1;
  if (pl.ratings.PassBlocking == 0 && pl.real.RushAttempts > 100) pl.ratings.PassBlocking = 1;
}

void RepairKickerAndPunterCodes(Player& pl) {
  // The code is copied once and all three tests use the copy, so one repair can't trigger another.
  // K-P without punts becomes K, K with punts becomes K-P, and P with a field goal or extra point
  // attempt becomes K-P.
  const std::string code = Trim(pl.id.SpecialTeamsPosition);
  if (code == "K-P" && pl.real.Punts == 0) pl.id.SpecialTeamsPosition = "K";
  if (code == "K" && pl.real.Punts != 0) pl.id.SpecialTeamsPosition = "K-P";
  if (code == "P" && (pl.real.FieldGoalsAttempted != 0 || pl.real.ExtraPointsAttempted != 0)) pl.id.SpecialTeamsPosition = "K-P";
}

}  // namespace

// The order of steps is part of the result, since each reads what the earlier ones wrote. The
// general rules stand between the table groups so that a group can prepare a value for the next
// rule or replace what the last one set.
void ApplyPlayerDataCorrections() {
  if (!CurrentPlayerValid()) return;
  Player pl = CurrentPlayer();
  const HistoryCorrectionTables& c = Corrections;
  // These are the codes from before Group1. Only the quarterback and kicker letter rule uses them;
  // the other rules read the record again.
  const Positions pos = PositionsOf(pl);
  ApplyGroup(pl, c.Group1);
  SetKickReturnLongFromSingleReturn(pl);
  RaiseLoneQuarterbackAndKickerLetters(pl, pos);
  CapKickoffAdjust(pl);
  ApplyGroup(pl, c.Group2);
  SetLetterFromPlaysPerGame(pl);
  SetNonKickerKickoffValues(pl);
  // The season is read after the first two groups, so a player they moved to another year is
  // judged by that year.
  if (pl.Season() <= 2016) {
    CorrectPlayerNameAndCollege();
    // Later steps that take no arguments, such as ApplySpecialPlayerCorrections, go by the shared
    // selectors, so these are put back on this player.
    League.CurrentTeamSlot = pl.s;
    League.CurrentPlayerIndex = pl.p;
  }
  ApplyCoverage2019(pl);
  ApplyGroup(pl, c.Group3);
  // Runs after the name pass, so for seasons up to 2016 its keys meet the corrected names.
  ApplySpecialPlayerCorrections();
  ApplyPassCollegeRows(pl);
  ApplyGroup(pl, c.Group4);
  ApplyCoverage2017(pl);
  ApplyGroup(pl, c.Group5);
  ApplyRenameList(pl);
  // Kept apart from Group5 because its keys are compared with the names that the rename list has
  // just stored.
  ApplyGroup(pl, c.Group5AfterRenames);
  RaiseRunningBackBlocking(pl);
  ApplyGroup(pl, c.Group6);
  RepairKickerAndPunterCodes(pl);
  // Nothing runs after this group, so its values stand over those of all the general rules,
  // including the kicker and punter codes just repaired.
  ApplyGroup(pl, c.Group7);
}

}  // namespace gv
