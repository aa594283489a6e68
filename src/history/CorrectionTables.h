#pragma once
// The built-in correction tables that repair single players' records while a team loads.
// Every table keyed by a real person's name is correction data the program supplies in the
// shapes below; they ship empty, and tests fill them with invented entries. The tables that
// are not keyed by persons (the college rows) live with their routines.
#include <string>
#include <vector>

namespace gv {

// ---- The per-player correction table --------------------------------------------------------

// The field of the player's records that a guard reads or an effect writes.
enum class PlayerField {
  // Texts.
  FullName,        // identity, 20 characters
  ShortName,       // identity, 10 characters
  FirstNameEntry,  // the player's PlayerFirstNames entry of the slot
  OffensePosition,
  DefensePosition,
  SpecialTeamsPosition,
  PenaltyLetter,
  College,
  // Real-season statistics (set 1).
  Games,
  Fumbles,
  FumblesRecovered,
  RushAttempts,
  RushYards,
  RushTouchdowns,
  RushLong,
  ReceivingTargets,
  Receptions,
  ReceivingYards,
  ReceivingLong,
  ReceivingTouchdowns,
  PassAttempts,
  PassCompletions,
  PassYards,
  PassTouchdowns,
  PassInterceptions,
  PassLong,
  TimesSacked,
  Tackles,
  Sacks,
  Interceptions,
  InterceptionYards,
  InterceptionLong,
  InterceptionTouchdowns,
  KickReturns,
  KickReturnYards,
  KickReturnLong,
  KickReturnTouchdowns,
  PuntReturns,
  PuntReturnYards,
  PuntReturnLong,
  PuntReturnTouchdowns,
  FairCatches,
  ExtraPointsAttempted,
  ExtraPointsMade,
  FieldGoalsAttempted,
  FieldGoalLong,
  Punts,
  PuntYards,
  PuntLong,
  PuntsBlocked,
  // Ratings and traits.
  RunDefense,
  PassRush,
  PassDefense,
  RunBlocking,
  PassBlocking,
  OverallDefense,
  ReceivingRating,
  ShortYardage,
  Breakaway,
  Durability,
  KickoffAverage,
  KickoffAdjust,
  DurabilityFivePoint,
  RunBlockingBase,
  RunDefenseBase,
  PassRushBase,
  // Biography and usage.
  Age,
  UniformNumber,
  GamesStarted,
  Salary,
  OffensivePlays,
  DefensivePlays,
  CoverageRating,
};

// What an entry's key is compared with.
enum class CorrectionKeyForm {
  FullName,          // the trimmed full name
  ShortName,         // the trimmed short name
  NamePrefix,        // the first five characters of the 20-character full name, blanks kept
  FirstAndLastName,  // the first-name entry, one blank, the last-name entry
  College,           // the trimmed college
};

struct CorrectionKey {
  CorrectionKeyForm Form = CorrectionKeyForm::FullName;
  std::string Text;
};

enum class CorrectionGuardKind {
  RealSeasonIs,        // real season == Year
  RealSeasonAfter,     // real season > Year
  RealSeasonBefore,    // real season < Year
  RealSeasonAtMost,    // real season <= Year
  RealSeasonBetween,   // Year <= real season <= LastYear
  TeamSeasonIs,        // the slot team's season == Year
  TeamSeasonBefore,    // the slot team's season < Year
  CityNameIs,          // the city name of the team being loaded == Text
  LocationStartsWith,  // the first four characters of the slot team's location == Text
  LocationDoesNotStartWith,
  AbbreviationIs,      // the slot team's trimmed abbreviation == Text
  ValueIs,             // Field == Number (a number field) or Text (a text field, trimmed)
  ValueAbove,          // Field > Number
};

struct CorrectionGuard {
  CorrectionGuardKind Kind = CorrectionGuardKind::RealSeasonIs;
  int Year = 0;
  int LastYear = 0;
  std::string Text;
  PlayerField Field = PlayerField::Games;
  int Number = 0;
};

enum class CorrectionEffectKind {
  SetValue,             // Field becomes Number (a number field) or Text (a text field)
  SetAgeFromBirthYear,  // the age becomes the real season minus Number
  MoveToRealSeason,     // the real season becomes Number
  RecomputeSalary,      // SetPlayerSalary for the player
};

struct CorrectionEffect {
  CorrectionEffectKind Kind = CorrectionEffectKind::SetValue;
  PlayerField Field = PlayerField::Games;
  int Number = 0;
  std::string Text;
};

// One entry: when the key and every guard hold (evaluated when the entry is reached), the
// effects are written in order.
struct CorrectionEntry {
  CorrectionKey Key;
  std::vector<CorrectionGuard> Guards;  // at most three
  std::vector<CorrectionEffect> Effects;
};

// A row of the 2019 and 2017 coverage lists: a full name and the coverage rating it gives.
// SafetiesOnly: the row matches only a player whose trimmed defensive position is "S".
struct CoverageListRow {
  std::string FullName;
  int Rating = 0;
  bool SafetiesOnly = false;
};

// A row of the rename list of nicknames and variant forms: any of its keys (full names),
// when its guards hold, gives the new full name.
struct RenameListRow {
  std::vector<std::string> Keys;
  std::vector<CorrectionGuard> Guards;
  std::string NewName;
};

// ---- The name tables --------------------------------------------------------------------

enum class NameTestKind {
  CollegeIs,
  CollegeIsNot,
  CollegeStartsWith,
  CollegeDoesNotStartWith,
  OffenseIs,
  OffenseIsNot,
  OffenseUpperOneOf,  // the offensive code in capitals is one of Codes
  OffenseBlank,
  OffenseNotBlank,
  DefenseOneOf,
  SeasonBefore,   // season year < Year
  SeasonAtMost,   // season year <= Year
  SeasonAfter,    // season year > Year
  SeasonFrom,     // season year >= Year
  SeasonIs,
  SeasonBetween,  // Year <= season year <= LastYear
  PuntReturnsAbove,
};

struct NameTest {
  NameTestKind Kind = NameTestKind::CollegeIs;
  std::string Text;
  std::vector<std::string> Codes;
  int Year = 0;
  int LastYear = 0;
  int Number = 0;  // PuntReturnsAbove
};

// One step of a name-keyed entry: when every test holds, its effects run.
struct NameCorrectionStep {
  std::vector<NameTest> Tests;
  std::string NewName;    // empty: no new name
  std::string College;    // empty: no new college
  std::string ShortName;  // empty: no new short name (the canonicalisation table only)
  bool SetsBody = false;  // height and weight
  int HeightFeet = 0;
  int HeightInches = 0;
  int Weight = 0;
  int SeasonYear = 0;  // 0: the season stays
};

// One entry of a name-keyed table: its key forms and its steps.
struct PlayerNameCorrection {
  std::vector<std::string> KeyForms;
  std::vector<NameCorrectionStep> Steps;
};

// A prefix rename: the first 13 characters of the stored full name, blanks included.
struct PrefixRename {
  std::string Key;  // 13 characters
  std::string NewName;
};

// A receiver whose college is known by his name.
struct CollegeByNameAndPosition {
  std::string FullName;
  std::string College;
};

// ---- The season-specific corrections -----------------------------------------------------

struct SpecialPlayerKeys {
  std::string MisspeltName;   // renamed to PreferredName
  std::string PreferredName;
  std::string Cornerback2020;
  std::string First1945;
  std::string Second1945;
  std::string KickReturner;
};

// The database window's one-receiver rating repair: the player of that name whose real season
// has the year offset and reception count gets the receiving rating.
struct ReceiverRatingRow {
  std::string FullName;  // "Last,First"
  int SeasonYearOffset = 0;
  int Receptions = 0;
  int ReceivingRating = 0;
};

struct Season1955SackCount {
  std::string Surname;
  int TimesSacked = 0;
};

// ---- The set of tables ------------------------------------------------------------------

struct HistoryCorrectionTables {
  // The per-player correction table, in the groups the pass places between its rules.
  std::vector<CorrectionEntry> Group1;
  std::vector<CorrectionEntry> Group2;
  std::vector<CoverageListRow> Coverage2019;
  std::vector<CorrectionEntry> Group3;
  std::vector<CorrectionEntry> Group4;
  std::vector<CoverageListRow> Coverage2017;
  std::vector<CorrectionEntry> Group5;
  std::vector<RenameListRow> Renames;
  std::vector<CorrectionEntry> Group5AfterRenames;
  std::vector<CorrectionEntry> Group6;
  std::vector<CorrectionEntry> Group7;

  // Name and college canonicalisation, run once per player record.
  std::vector<PrefixRename> PrefixRenames;
  std::vector<CollegeByNameAndPosition> ReceiverColleges;
  std::vector<PlayerNameCorrection> NameAndCollegeTable;
  std::vector<PlayerNameCorrection> NameVariantTable;
  std::vector<PlayerNameCorrection> CollegeByPlayerTable;

  SpecialPlayerKeys SpecialPlayers;
  std::vector<Season1955SackCount> Season1955SackCounts;

  // Read by the database window's grid (the 2017 coverage list above serves it as well).
  std::vector<ReceiverRatingRow> Receiver2011;
};

extern HistoryCorrectionTables Corrections;

}  // namespace gv
