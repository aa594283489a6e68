// Whether a player plays his own position in a lineup slot, and whether a fill may place
// him at all.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "league/EraTable.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

// Whether text holds anything but blanks, asked of every player a fill reads: a plain scan,
// without trimming it first.
bool HasNonBlank(std::string_view text) {
  for (const char c : text)
    if (c != ' ') return true;
  return false;
}

// The raw flex choice of formation f (1 or 2) of the current team's plan, unless the player
// window is shown; 0 otherwise.
int FlexChoice(int f, bool offense) {
  if (Lineup.PlayerWindowVisible || f < 1 || f > 2) return 0;
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  return offense ? plan.OffenseFormationChoices[f] : plan.DefenseFormationChoices[f];
}

// Which position codes a slot's label accepts. Each code a label names has a bit; each label
// has the set of bits it accepts, as an offensive and as a defensive label. The fills ask this
// of every candidate for every slot, with labels and codes that vary from one question to the
// next, so the answer is a table look-up and a mask instead of a chain of comparisons.
struct LabelAcceptance {
  std::string_view label;
  std::array<std::string_view, 5> codes;  // the rest left empty
};
// (The labels and their codes are listed in MakePositionTable below.)

// A label the table does not name accepts every code as an offensive label and none as a
// defensive one; a code it does not name has a bit of its own that only "every code" holds.
constexpr uint32_t EveryCode = ~uint32_t{0};
constexpr uint32_t UnnamedCodeBit = uint32_t{1} << 31;

struct PositionEntry {
  uint64_t code = 0;
  uint32_t bit = UnnamedCodeBit;  // the code's bit
  uint32_t asOffenseLabel = EveryCode;  // the bits the code accepts as a label
  uint32_t asDefenseLabel = 0;
};

// The entries by a hash of the packed code, each named code at a place of its own (the
// multiplier is searched for when compiled); an empty place reads as an unnamed code.
constexpr int PositionTableBits = 6;
struct PositionTable {
  uint64_t multiplier = 0;
  std::array<PositionEntry, std::size_t{1} << PositionTableBits> entries{};

  constexpr std::size_t PlaceOf(uint64_t code) const { return static_cast<std::size_t>((code * multiplier) >> (64 - PositionTableBits)); }
  constexpr const PositionEntry& At(uint64_t code) const { return entries[PlaceOf(code)]; }
};

constexpr PositionTable MakePositionTable() {
  const LabelAcceptance offenseAcceptance[] = {
      {"QB", {"QB", "QB-WR", "QB-RB"}},      {"RB", {"RB", "QB-RB", "RB-WR", "HB"}},
      {"WR", {"WR", "RB-WR", "TE-WR", "QB-WR"}}, {"TE", {"TE", "TE-WR", "HB"}},
      {"T/W", {"TE", "TE-WR", "HB", "WR"}},  {"T", {"T", "G-T", "C-T", "OL"}},
      {"G", {"G", "G-T", "C-G", "OL"}},      {"C", {"C", "C-T", "C-G", "OL"}},
  };
  const LabelAcceptance defenseAcceptance[] = {
      {"DE", {"DE", "DE-LB", "DL"}},         {"DT", {"DT", "DL"}},
      {"DL", {"DL", "DT", "DE", "DE-LB"}},   {"ILB", {"ILB", "LB", "LB-S"}},
      {"OLB", {"OLB", "LB", "DE-LB", "LB-S"}}, {"LB", {"LB", "OLB", "ILB", "DE-LB", "LB-S"}},
      {"CB", {"CB", "DB"}},                  {"S", {"S", "DB", "LB-S"}},
      {"DB", {"DB", "CB", "S", "LB-S"}},
  };
  std::array<uint64_t, 32> named{};
  std::size_t count = 0;
  const auto name = [&](std::string_view text) {
    const uint64_t code = PackedPositionCode(text);
    for (std::size_t i = 0; i < count; ++i)
      if (named[i] == code) return;
    named[count++] = code;  // more than 31 names fail to compile
  };
  for (const auto& a : offenseAcceptance) {
    name(a.label);
    for (const std::string_view c : a.codes)
      if (!c.empty()) name(c);
  }
  for (const auto& a : defenseAcceptance) {
    name(a.label);
    for (const std::string_view c : a.codes)
      if (!c.empty()) name(c);
  }
  if (count > 31) throw "too many position names for the code bits";

  PositionTable table;
  for (uint64_t m = 0x9E3779B97F4A7C15ULL;; m += 0x2545F4914F6CDD1DULL * 2) {
    table.multiplier = m | 1;
    std::array<bool, std::size_t{1} << PositionTableBits> used{};
    bool clash = false;
    for (std::size_t i = 0; i < count && !clash; ++i) {
      const std::size_t place = table.PlaceOf(named[i]);
      clash = used[place] || named[i] == 0;
      used[place] = true;
    }
    if (!clash) break;
  }
  for (std::size_t i = 0; i < count; ++i) {
    PositionEntry& e = table.entries[table.PlaceOf(named[i])];
    e.code = named[i];
    e.bit = uint32_t{1} << i;
  }
  // An empty place holds code 0, the empty text: the empty text stays unnamed there too.
  const auto bitsOf = [&table](const std::array<std::string_view, 5>& codes) {
    uint32_t bits = 0;
    for (const std::string_view c : codes)
      if (!c.empty()) bits |= table.At(PackedPositionCode(c)).bit;
    return bits;
  };
  for (const auto& a : offenseAcceptance) table.entries[table.PlaceOf(PackedPositionCode(a.label))].asOffenseLabel = bitsOf(a.codes);
  for (const auto& a : defenseAcceptance) table.entries[table.PlaceOf(PackedPositionCode(a.label))].asDefenseLabel = bitsOf(a.codes);
  return table;
}
constexpr PositionTable PositionCodes = MakePositionTable();

// The bits a label accepts, and the bit of a code.
uint32_t LabelBits(uint64_t label, bool offense) {
  const PositionEntry& l = PositionCodes.At(label);
  const bool labelNamed = l.code == label;
  return labelNamed ? (offense ? l.asOffenseLabel : l.asDefenseLabel) : (offense ? EveryCode : 0);
}

uint32_t CodeBit(uint64_t code) {
  const PositionEntry& c = PositionCodes.At(code);
  return c.code == code ? c.bit : UnnamedCodeBit;
}

bool CodeAccepted(uint64_t label, uint64_t code, bool offense) { return (LabelBits(label, offense) & CodeBit(code)) != 0; }

// The bits of a list of named codes (each names a place of its own in the table).
constexpr uint32_t NamedCodeBits(std::initializer_list<std::string_view> codes) {
  uint32_t bits = 0;
  for (const std::string_view c : codes) bits |= PositionCodes.At(PackedPositionCode(c)).bit;
  return bits;
}
constexpr uint32_t TripleTightEndBits = NamedCodeBits({"WR", "TE", "TE-WR", "RB-WR", "HB"});
constexpr uint32_t MiddleGuardBits = NamedCodeBits({"DT", "DL", "LB", "ILB"});

// The rules and the acceptance below are written once here and inlined into the slot checks,
// which the unit ratings and the snap substitutions ask thousands of times a game.
bool OffenseFormationInRange(int f) { return f >= 0 && f <= OffenseFormationCount; }
bool DefenseFormationInRange(int f) { return f >= 0 && f <= DefenseFormationCount; }

// The formation-table entry whose labels judge offensive formation f (in range).
inline int OffenseTableOf(int f) {
  int t = f;
  const int choice = FlexChoice(f, true);
  // A choice beyond the offensive tables reads as the formation's own.
  if (choice != 0 && choice <= OffenseFormationCount) t = choice;
  if (t > 14) t = 1;
  return t;
}

inline SlotRule OffenseRuleAt(int t, int k) {
  // The triple-tight-end set takes any receiver or tight end in its fourth and fifth slots.
  if (t == 11 && (k == 4 || k == 5)) return {SlotRule::TripleTightEndSet, 0};
  return {SlotRule::ByOffenseLabel, PackedPositionCode(Formations.OffenseSlotPositions[k][t])};
}

inline SlotRule OffenseRule() {
  const int f = Lineup.LineupFormationShown, k = Lineup.CurrentLineupSlot;
  if (!OffenseFormationInRange(f) || k < 1 || k > LineupSlotCount) return {SlotRule::AnyCode, 0};
  const int t = OffenseTableOf(f);
  Game.OffenseFormationTableIndex = t;
  return OffenseRuleAt(t, k);
}

// The formation-table entry whose labels judge defensive formation f (in range).
inline int DefenseTableOf(int f) {
  int t = f;
  const int choice = FlexChoice(f, false);
  if (choice != 0 && choice <= DefenseFormationCount) t = choice;
  if (t > 15) t = 1;  // the blowout defence is judged by the labels of formation 1
  return t;
}

// The current team plays a middle guard in the middle slot of a five-man line.
inline bool MiddleGuardTeam() {
  const int s = League.CurrentTeamSlot;
  const int team = s >= 1 && s <= TeamSlotCount ? League.SlotTeamNumber[s] : 0;
  return team >= 1 && team <= MaxTeamNumber && League.SlotTeam[s].SeasonYear < 1960 &&
         PlanOfTeam(League.CurrentTeamNumber).MiddleGuard == 1;
}

inline SlotRule DefenseRuleAt(int t, int k, bool middleGuardTeam) {
  if (middleGuardTeam && Formations.DefenseFormationLinemen[t] == 5 && k == 3) return {SlotRule::MiddleGuardSlot, 0};
  return {SlotRule::ByDefenseLabel, PackedPositionCode(Formations.DefenseSlotPositions[k][t])};
}

inline SlotRule DefenseRule() {
  const int f = Lineup.LineupFormationShown, k = Lineup.CurrentLineupSlot;
  if (!DefenseFormationInRange(f) || k < 1 || k > LineupSlotCount) return {SlotRule::AnyCode, 0};
  const int t = DefenseTableOf(f);
  return DefenseRuleAt(t, k, MiddleGuardTeam());
}

inline bool RuleAccepts(const SlotRule& rule, uint64_t code) {
  constexpr auto P = PackedPositionCode;
  switch (rule.kind) {
    case SlotRule::AnyCode: return true;
    case SlotRule::TripleTightEndSet: return PackedCodeIsOneOf(code, {P("WR"), P("TE"), P("TE-WR"), P("RB-WR"), P("HB")});
    case SlotRule::MiddleGuardSlot: return PackedCodeIsOneOf(code, {P("DT"), P("DL"), P("LB"), P("ILB")});
    case SlotRule::ByOffenseLabel: return CodeAccepted(rule.label, code, true);
    case SlotRule::ByDefenseLabel: return CodeAccepted(rule.label, code, false);
  }
  return true;
}

}  // namespace

lineup::SlotRule lineup::OffenseSlotRule() { return OffenseRule(); }

lineup::FormationSlotRules lineup::OffenseFormationSlotRules(int f) {
  FormationSlotRules rules;
  if (!OffenseFormationInRange(f)) return rules;
  rules.table = OffenseTableOf(f);
  for (int k = 1; k <= LineupSlotCount; ++k) rules.rule[k] = OffenseRuleAt(rules.table, k);
  return rules;
}

lineup::FormationSlotRules lineup::DefenseFormationSlotRules(int f) {
  FormationSlotRules rules;
  if (!DefenseFormationInRange(f)) return rules;
  const int t = DefenseTableOf(f);
  const bool middleGuardTeam = MiddleGuardTeam();
  for (int k = 1; k <= LineupSlotCount; ++k) rules.rule[k] = DefenseRuleAt(t, k, middleGuardTeam);
  return rules;
}
lineup::SlotRule lineup::DefenseSlotRule() { return DefenseRule(); }
bool lineup::SlotRuleAccepts(const SlotRule& rule, uint64_t code) { return RuleAccepts(rule, code); }

uint32_t lineup::SlotRuleCodeBits(const SlotRule& rule) {
  switch (rule.kind) {
    case SlotRule::AnyCode: return EveryCode;
    case SlotRule::TripleTightEndSet: return TripleTightEndBits;
    case SlotRule::MiddleGuardSlot: return MiddleGuardBits;
    case SlotRule::ByOffenseLabel: return LabelBits(rule.label, true);
    case SlotRule::ByDefenseLabel: return LabelBits(rule.label, false);
  }
  return EveryCode;
}

uint32_t lineup::PositionCodeBit(uint64_t code) { return CodeBit(code); }

bool lineup::OffenseSlotAccepts(std::string_view code) { return RuleAccepts(OffenseRule(), PackedPositionCode(code)); }
bool lineup::DefenseSlotAccepts(std::string_view code) { return RuleAccepts(DefenseRule(), PackedPositionCode(code)); }

namespace {

// The slot checks' answer, "Y" or "N", written in place: the unit ratings ask it of every
// lineup player of every formation.
inline void SetPlayingOwnPosition(bool own) {
  std::string& answer = Lineup.PlayingOwnPosition;
  if (answer.size() == 1) answer[0] = own ? 'Y' : 'N';
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  else answer.assign(1, own ? 'Y' : 'N');
}

}  // namespace

void CheckOffenseSlotPosition() { lineup::CheckOffenseSlotCode(PackedPositionCode(Lineup.PlayerOffensePosition)); }

void CheckDefenseSlotPosition() { lineup::CheckDefenseSlotCode(PackedPositionCode(Lineup.PlayerDefensePosition)); }

lineup::SlotRule lineup::CheckOffenseSlotCode(uint64_t code) {
  const SlotRule rule = OffenseRule();
  SetPlayingOwnPosition(RuleAccepts(rule, code));
  return rule;
}

lineup::SlotRule lineup::CheckDefenseSlotCode(uint64_t code) {
  const SlotRule rule = DefenseRule();
  SetPlayingOwnPosition(RuleAccepts(rule, code));
  return rule;
}

lineup::AvailabilityTerms::AvailabilityTerms(int s)
    : team(League.SlotTeamNumber[s]),
      inGame(InGame()),
      canBeEjected(IsSide(s)),
      windowCounts(InGame() && Session.GameType != "E" && Session.PlayoffGame != "Y"),
      playoffModule(LeagueRules.PlayoffModule) {
  const TeamRecord& record = League.SlotTeam[s];
  nextGame = record.Wins + record.Losses + record.Ties + 1;
}

bool lineup::AvailableForLineup(const AvailabilityTerms& terms, int s, int p) {
  const PlayerIdentity& id = Id(s, p);
  if (terms.team == 0 || id.TeamNumber != terms.team) return false;
  if (id.Active != 0) return false;
  if (terms.inGame) {
    if (id.CurrentInjury != 0 || HasNonBlank(Traits(s, p).InjuryKindLetter)) return false;
    if (terms.canBeEjected && Game.PlayerEjected[s][p] == 1) return false;
  }
  if (League.ScheduledOffThisGame[s][p] == 1) return false;
  if (League.RestPlaysLeft[s][p] != 0) return false;
  if (terms.windowCounts) {
    const PlayerUsage& usage = Usage(s, p);
    if (terms.playoffModule == 0) {
      if (terms.nextGame < usage.FirstGameAvailable || terms.nextGame > usage.LastGameAvailable) return false;
    } else if (terms.playoffModule == 1) {
      const int year = 1850 + Real(s, p).SeasonYearOffset;
      if (usage.LastGameAvailable < EraValueNearest(Era.EraGamesPerSeason, 1, year)) return false;
    }
  }
  return true;
}

bool AvailableForLineup(int s, int p) { return lineup::AvailableForLineup(AvailabilityTerms(s), s, p); }

void FillRoster::ReadRoster() {
  prepared_ = true;
  for (int p = 1; p <= RosterSize; ++p) {
    // The first two tests of AvailableForLineup, asked here for the many slots that fail them
    // (players of other teams, empty and inactive slots) without the call.
    const PlayerIdentity& id = Id(slot_, p);
    if (terms_.team == 0 || id.TeamNumber != terms_.team || id.Active != 0) {
      available_[p] = false;
      continue;
    }
    available_[p] = lineup::AvailableForLineup(terms_, slot_, p);
    if (available_[p]) candidates_[candidateCount_++] = static_cast<uint8_t>(p);
  }
}

namespace {

// A code field without its blanks, and its packed word. Nearly every candidate of every fill
// has his fields read, so the few letters of each are scanned here in place rather than handed
// to the general trim.
void TrimAndPack(const std::string& field, std::string_view& text, uint64_t& packed) {
  const char* first = field.data();
  const char* last = first + field.size();
  while (first != last && *first == ' ') ++first;
  while (last != first && last[-1] == ' ') --last;
  text = std::string_view(first, static_cast<std::size_t>(last - first));
  packed = PackedPositionCode(text);
}

}  // namespace

void FillRoster::ReadCode(int p, CodeKind kind) {
  const PlayerIdentity& id = Id(slot_, p);
  const std::string& field = kind == OffenseCode   ? id.OffensePosition
                             : kind == DefenseCode ? id.DefensePosition
                                                   : id.SpecialTeamsPosition;
  PlayerCode& c = codes_[p][kind];
  std::string_view text;
  TrimAndPack(field, text, c.packed);
  c.data = text.data();
  c.size = text.size();
  known_[p] |= static_cast<uint8_t>(1u << kind);
}

}  // namespace gv
