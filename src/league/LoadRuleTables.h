#pragma once
// The small built-in tables that the team load's repairs consult. Lists keyed by real
// persons' names and a few fixed names of legacy files and stadiums are data the program
// supplies; they ship empty here, in their shapes, and a league's data can fill them.
// Tests fill them with invented entries (and clear them again).
#include <string>
#include <vector>

namespace gv {

// A logo file name of an old release (upper-case) that the load replaces.
struct LegacyLogoEntry {
  std::string OldName;
  std::string NewName = "NewEngland2.jpg";
};

// A team that moved stadiums under the same location: when the location begins with
// LocationPrefix and its home stadium's name begins with OldStadiumPrefix, the team's home
// stadium becomes the last stadium whose name begins with NewStadiumPrefix.
struct RelocatedParkEntry {
  std::string LocationPrefix;
  std::string OldStadiumPrefix;
  std::string NewStadiumPrefix;
};

// A player (trimmed full name as stored) whose short-yardage and breakaway ratings are fixed.
struct FixedRunnerEntry {
  std::string FullName;
  int ShortYardage = 0;
  int Breakaway = 0;
};

// A player (trimmed full name as stored) whose real-season kicking figures are fixed.
struct FixedKickerEntry {
  std::string FullName;
  int ExtraPointsAttempted = 25;
  int ExtraPointsMade = 24;
  int FieldGoalsAttempted = 25;
  int FieldGoalsMade = 22;
  int FieldGoalLong = 49;
};

// A running back (trimmed full name) whose rushing style is known: "I" or "O".
struct KnownRunnerStyleEntry {
  std::string FullName;
  std::string Style;
};

// A 2013 player ("First Last") with his penalty letter "+" or "-"; BySafetyPosition marks
// the one entry whose letter is "+" for a safety and "-" otherwise.
struct PenaltyTendencyEntry {
  std::string Key;
  std::string Letter;
  bool BySafetyPosition = false;
};

struct LoadRuleTableSet {
  std::vector<LegacyLogoEntry> LegacyLogos;
  std::vector<RelocatedParkEntry> RelocatedParks;
  std::vector<FixedRunnerEntry> FixedRunners2010;   // a 2010 team located in "Nevada"
  std::vector<FixedKickerEntry> FixedKickers2010;   // a 2010 team located in "Boston College"
  std::vector<std::string> KickBlockers;            // "FIRST LAST", upper-case
  std::vector<KnownRunnerStyleEntry> KnownRunnerStyles;
  std::vector<PenaltyTendencyEntry> PenaltyTendencies2013;
};

extern LoadRuleTableSet LoadRuleTables;

}  // namespace gv
