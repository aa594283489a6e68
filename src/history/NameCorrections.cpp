// Canonical names and colleges of players, from the three name-keyed tables, once per
// player record; and the season-specific repairs of single players.
#include <algorithm>

#include "history/CollegeRows.h"
#include "history/CorrectionTables.h"
#include "history/HistoryCorrections.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Marks a usage record whose name and college have been canonicalised.
constexpr uint8_t NameCorrectedMark = 177;

bool SelectionValid() {
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  return s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize;
}
PlayerIdentity& Id() { return League.SlotPlayerIds[League.CurrentTeamSlot][League.CurrentPlayerIndex]; }
PlayerUsage& Usage() { return League.SlotPlayerUsage[League.CurrentTeamSlot][League.CurrentPlayerIndex]; }
PlayerSeasonStats& Real() {
  return League.SlotPlayerStats[RealStatSet][League.CurrentTeamSlot][League.CurrentPlayerIndex];
}
PlayerTraits& Traits() { return League.SlotPlayerTraits[League.CurrentTeamSlot][League.CurrentPlayerIndex]; }

std::string FieldText(const std::string& text, long width) { return RTrim(Left(LTrim(text), width)); }

// The player's values that the tables' tests read, as they stood when an entry was found.
struct NameTestValues {
  std::string College;
  std::string Offense;
  std::string Defense;
  int Season;
  int PuntReturns;
};

NameTestValues CurrentTestValues() {
  return {Trim(Usage().College), Trim(Id().OffensePosition), Trim(Id().DefensePosition), Real().SeasonYearOffset + 1850,
          Real().PuntReturns};
}

bool TestHolds(const NameTest& t, const NameTestValues& v) {
  auto in = [](const std::string& code, const std::vector<std::string>& codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  switch (t.Kind) {
    case NameTestKind::CollegeIs: return v.College == t.Text;
    case NameTestKind::CollegeIsNot: return v.College != t.Text;
    case NameTestKind::CollegeStartsWith: return v.College.starts_with(t.Text);
    case NameTestKind::CollegeDoesNotStartWith: return !v.College.starts_with(t.Text);
    case NameTestKind::OffenseIs: return v.Offense == t.Text;
    case NameTestKind::OffenseIsNot: return v.Offense != t.Text;
    case NameTestKind::OffenseUpperOneOf: return in(UCase(v.Offense), t.Codes);
    case NameTestKind::OffenseBlank: return v.Offense.empty();
    case NameTestKind::OffenseNotBlank: return !v.Offense.empty();
    case NameTestKind::DefenseOneOf: return in(v.Defense, t.Codes);
    case NameTestKind::SeasonBefore: return v.Season < t.Year;
    case NameTestKind::SeasonAtMost: return v.Season <= t.Year;
    case NameTestKind::SeasonAfter: return v.Season > t.Year;
    case NameTestKind::SeasonFrom: return v.Season >= t.Year;
    case NameTestKind::SeasonIs: return v.Season == t.Year;
    case NameTestKind::SeasonBetween: return v.Season >= t.Year && v.Season <= t.LastYear;
    case NameTestKind::PuntReturnsAbove: return v.PuntReturns > t.Number;
  }
  return false;
}

bool StepHolds(const NameCorrectionStep& step, const NameTestValues& v) {
  return std::all_of(step.Tests.begin(), step.Tests.end(), [&](const NameTest& t) { return TestHolds(t, v); });
}

// Runs a step's effects: the new name into `newName`, everything else into the records at once.
void RunStep(const NameCorrectionStep& step, std::string& newName) {
  if (!step.NewName.empty()) newName = step.NewName;
  if (!step.College.empty()) StoreCollege(Usage(), step.College);
  if (!step.ShortName.empty()) Id().ShortName = FieldText(step.ShortName, 10);
  if (step.SetsBody) {
    Usage().HeightFeet = static_cast<uint8_t>(std::clamp(step.HeightFeet, 0, 255));
    Usage().HeightInches = static_cast<uint8_t>(std::clamp(step.HeightInches, 0, 255));
    Usage().Weight = static_cast<int16_t>(std::clamp(step.Weight, 0, 32767));
  }
  if (step.SeasonYear != 0) Real().SeasonYearOffset = static_cast<uint8_t>(std::clamp(step.SeasonYear - 1850, 0, 255));
}

// The first entry listing `key` among its forms; the search ends there whatever it decides.
const PlayerNameCorrection* FirstEntryFor(const std::vector<PlayerNameCorrection>& table, const std::string& key) {
  for (const PlayerNameCorrection& entry : table)
    if (std::find(entry.KeyForms.begin(), entry.KeyForms.end(), key) != entry.KeyForms.end()) return &entry;
  return nullptr;
}

// The way of working of the name variant and college-by-player tables: every step of the
// found entry whose test holds runs; the name is stored whether or not an entry matched.
void ApplyNameTable(const std::vector<PlayerNameCorrection>& table) {
  if (!SelectionValid()) return;
  const std::string key = Trim(Id().FullName);
  std::string newName = key;
  if (const PlayerNameCorrection* entry = FirstEntryFor(table, key)) {
    const NameTestValues found = CurrentTestValues();
    for (const NameCorrectionStep& step : entry->Steps)
      if (StepHolds(step, found)) RunStep(step, newName);
  }
  Id().FullName = FieldText(newName, 20);
}

}  // namespace

void CorrectPlayerNameSpelling() { ApplyNameTable(Corrections.NameVariantTable); }

void AssignCollegeByPlayerName() { ApplyNameTable(Corrections.CollegeByPlayerTable); }

void CorrectPlayerNameAndCollege() {
  if (!SelectionValid()) return;
  PlayerUsage& usage = Usage();
  if (usage.NameCorrectionMark == NameCorrectedMark) return;
  usage.NameCorrectionMark = NameCorrectedMark;
  const HistoryCorrectionTables& c = Corrections;
  const std::string stored = Trim(Id().FullName);
  std::string newName = stored;

  const std::string prefix = Left(PadField(Id().FullName, 20), 13);
  for (const PrefixRename& rule : c.PrefixRenames)
    if (!rule.Key.empty() && prefix == rule.Key) newName = rule.NewName;
  for (const CollegeByNameAndPosition& rule : c.ReceiverColleges)
    if (stored == rule.FullName && Trim(Id().OffensePosition) == "WR") StoreCollege(usage, rule.College);

  // The first entry with the stored name decides; of its steps the first whose test holds
  // applies (an entry of several steps chooses between sets of effects).
  if (const PlayerNameCorrection* entry = FirstEntryFor(c.NameAndCollegeTable, stored)) {
    const NameTestValues found = CurrentTestValues();
    for (const NameCorrectionStep& step : entry->Steps) {
      if (!StepHolds(step, found)) continue;
      RunStep(step, newName);
      break;
    }
  }
  Id().FullName = FieldText(newName, 20);

  CorrectPlayerNameSpelling();
  AssignCollegeByPlayerName();
}

// ---- Season-specific repairs ------------------------------------------------------------

void ApplySpecialPlayerCorrections() {
  if (!SelectionValid()) return;
  const SpecialPlayerKeys& k = Corrections.SpecialPlayers;
  PlayerSeasonStats& real = Real();
  const int season = real.SeasonYearOffset + 1850;
  // A key left empty names nobody (not even a player without a name).
  auto named = [](const std::string& key) { return !key.empty() && Trim(Id().FullName) == key; };

  if (named(k.MisspeltName) && !k.PreferredName.empty()) Id().FullName = FieldText(k.PreferredName, 20);
  if (season == 2020 && named(k.Cornerback2020) && Trim(Id().DefensePosition) == "CB" && Usage().Weight > 300) {
    Usage().HeightInches = 0;
    Usage().Weight = 200;
    StoreCollege(Usage(), "Texas AM");
  }
  if (season == 1945 && named(k.First1945)) {
    real.Games = 10;
    Traits().Durability = 10;
  }
  if (season == 1945 && named(k.Second1945)) {
    real.Games = 8;
    Traits().Durability = 9;
  }
  if (named(k.KickReturner)) {
    struct Line {
      int season, returns, yards, longest;
    };
    static constexpr Line lines[] = {{1950, 10, 225, 48}, {1951, 15, 408, 63}, {1953, 4, 139, 54}, {1954, 8, 172, 33}};
    for (const Line& line : lines) {
      if (line.season != season) continue;
      real.KickReturns = static_cast<uint8_t>(line.returns);
      real.KickReturnYards = static_cast<int16_t>(line.yards);
      real.KickReturnLong = static_cast<int16_t>(line.longest);
    }
  }
}

void ApplySeason1955Corrections() {
  if (!SelectionValid()) return;
  const std::string& surname = League.PlayerLastNames[League.CurrentTeamSlot][League.CurrentPlayerIndex];
  for (const Season1955SackCount& row : Corrections.Season1955SackCounts) {
    if (row.Surname.empty() || row.Surname != surname) continue;
    Real().TimesSacked = static_cast<uint8_t>(std::clamp(row.TimesSacked, 0, 255));
    return;
  }
}

}  // namespace gv
