#pragma once
// What the automatic lineup fills ask of every roster slot for every empty lineup slot: whether
// the player may be placed and his trimmed position codes, each packed into one word. A fill
// scores up to 100 players for each of up to 16 formations times 11 slots, so these are worked
// out once per player and fill (the first time a fill asks) instead of once per player and
// slot. Nothing a fill does changes them: it moves players between slots and draws dice, but
// changes no player's team, activity, injury, rest, codes or availability window. So the
// team fill's three fills (offence, defence, kicking teams), run one after the other with
// nothing in between, share one reading.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "league/LeagueState.h"
#include "engine/lineups/LineupHelpers.h"

namespace gv::lineup {

// A position label or code of up to seven letters packed with its length into one word, so a
// code compares in one step. A longer text packs to a word no position code has.
constexpr uint64_t PackedPositionCode(std::string_view text) {
  if (text.size() > 7) return ~uint64_t{0};
  uint64_t packed = 0;
  for (const char c : text) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed << 8 | text.size();
}

constexpr bool PackedCodeIsOneOf(uint64_t code, std::initializer_list<uint64_t> options) {
  for (const uint64_t o : options)
    if (o == code) return true;
  return false;
}

// The packed code of the empty text.
inline constexpr uint64_t NoPositionCode = 0;

// What AvailableForLineup reads of the team and the session rather than of the player, read
// once a fill: a fill changes none of it.
struct AvailabilityTerms {
  explicit AvailabilityTerms(int s);
  int team = 0;
  bool inGame = false;
  bool canBeEjected = false;
  bool windowCounts = false;  // a game of a run that is neither an exhibition nor a playoff
  int playoffModule = 0;
  int nextGame = 0;
};
bool AvailableForLineup(const AvailabilityTerms& terms, int s, int p);

class FillRoster {
 public:
  explicit FillRoster(int s) : slot_(s), terms_(s) {}

  // InGame() as the fill began: a fill never starts or ends a game, and its scores ask it of
  // every candidate.
  bool InGameFill() const { return terms_.inGame; }
  // EmergencyCut with that answer.
  long long EmergencyCut(int s, int p, long long score) const {
    return terms_.inGame && Usage(s, p).OnlyPlayInEmergencies == 1 ? Scale(score, 0.01) : score;
  }

  // AvailableForLineup(s, p), read with the whole roster's at the fill's first question.
  bool Available(int p) {
    Prepare();
    return available_[p];
  }
  // The players Available says yes to, in roster order: the candidates of every slot of the
  // fill.
  const uint8_t* begin() {
    Prepare();
    return candidates_;
  }
  const uint8_t* end() {
    Prepare();
    return candidates_ + candidateCount_;
  }
  // The player's trimmed offensive, defensive and kicking-team codes (views into his record)
  // and their packed words. Each of the three is read at its first ask: a kicking-team fill
  // seldom asks the defensive one, an offensive fill the defensive one of one player only.
  std::string_view OffenseText(int p) { return Code(p, OffenseCode).Text(); }
  std::string_view DefenseText(int p) { return Code(p, DefenseCode).Text(); }
  std::string_view SpecialText(int p) { return Code(p, SpecialCode).Text(); }
  uint64_t Offense(int p) { return Code(p, OffenseCode).packed; }
  uint64_t Defense(int p) { return Code(p, DefenseCode).packed; }
  uint64_t Special(int p) { return Code(p, SpecialCode).packed; }

 private:
  enum CodeKind : uint8_t { OffenseCode, DefenseCode, SpecialCode };
  // Left unset until its code is read (a bit of known_ says so): a fill is set up at every
  // return and every lineup fill, and reads the codes of some forty players, so the three
  // hundred entries are not cleared first.
  struct PlayerCode {
    std::string_view Text() const { return {data, size}; }
    const char* data;
    std::size_t size;
    uint64_t packed;
  };
  // The first question of a fill reads every slot's availability in one pass.
  void Prepare() {
    if (!prepared_) ReadRoster();
  }
  void ReadRoster();
  const PlayerCode& Code(int p, CodeKind kind) {
    if (!(known_[p] & 1u << kind)) ReadCode(p, kind);
    return codes_[p][kind];
  }
  void ReadCode(int p, CodeKind kind);

  int slot_;
  AvailabilityTerms terms_;
  bool prepared_ = false;
  int candidateCount_ = 0;
  bool available_[RosterSize + 2] = {};
  uint8_t known_[RosterSize + 2] = {};  // a bit for each code kind read
  uint8_t candidates_[RosterSize];
  PlayerCode codes_[RosterSize + 2][3];
};

// The fills behind AutofillOffenseLineups, AutofillDefenseLineups and AutofillSpecialTeams for
// team slot League.CurrentTeamSlot (valid), with the reading of its roster they share.
void FillOffenseLineups(FillRoster& roster);
void FillDefenseLineups(FillRoster& roster);
void FillSpecialTeams(FillRoster& roster);

// The players a lineup holds, asked by roster slot in one step: a fill asks it of every
// candidate for every empty slot, and adds each player it places.
class LineupMembers {
 public:
  explicit LineupMembers(const OneBased<uint8_t, LineupSlotCount>& lineup) {
    for (const uint8_t p : lineup) held_[p] = true;
  }
  bool Has(int p) const { return held_[p]; }
  void Add(int p) { held_[p] = true; }

 private:
  bool held_[256] = {};  // by roster slot; entry 0 stands for empty slots
};

// The slot checks behind CheckOffenseSlotPosition and CheckDefenseSlotPosition for a given
// trimmed code: the same answer, without the working text. The offensive one still leaves the
// formation-table entry in Game.OffenseFormationTableIndex.
bool OffenseSlotAccepts(std::string_view code);
bool DefenseSlotAccepts(std::string_view code);

// What a slot check asks of a code in the slot of Lineup's formation and lineup slot. A fill
// works it out once a slot (OffenseSlotRule also leaves the formation-table entry, as the check
// does) and asks it of every candidate's packed code: the answer is the slot check's.
struct SlotRule {
  enum Kind : uint8_t { AnyCode, TripleTightEndSet, MiddleGuardSlot, ByOffenseLabel, ByDefenseLabel };
  Kind kind;
  uint64_t label;  // the slot's packed label, for the two label kinds
};
SlotRule OffenseSlotRule();
SlotRule DefenseSlotRule();
bool SlotRuleAccepts(const SlotRule& rule, uint64_t code);

// SlotRuleAccepts in two halves that a fill works out apart: the bits of the codes a rule
// accepts (once a slot) and the bit of a code (once a candidate). The rule accepts the code
// when the two share a bit. A fill asks the slot check of every candidate at every slot, so
// the per-candidate question is a mask instead of two table look-ups and a call.
uint32_t SlotRuleCodeBits(const SlotRule& rule);
uint32_t PositionCodeBit(uint64_t code);
inline bool CodeBitsAccept(uint32_t acceptedBits, uint32_t codeBit) { return (acceptedBits & codeBit) != 0; }

// The rules of every slot of formation f, as the slot checks judge them with f shown and the
// current team and slot as they stand: a walk over the slots of one formation works out the
// terms they share (the flex choice, the table entry, a middle guard) once instead of at each
// slot. `table` is the formation-table entry the offensive check leaves (-1 when it leaves
// none, for a formation out of range).
struct FormationSlotRules {
  int table = -1;
  SlotRule rule[LineupSlotCount + 1] = {};
};
FormationSlotRules OffenseFormationSlotRules(int f);
FormationSlotRules DefenseFormationSlotRules(int f);

// CheckOffenseSlotPosition and CheckDefenseSlotPosition for a code the caller has already
// packed (so Lineup's code text is neither read nor needed): the same answer in
// Lineup.PlayingOwnPosition, the same formation-table entry left, and the rule it judged by.
SlotRule CheckOffenseSlotCode(uint64_t code);
SlotRule CheckDefenseSlotCode(uint64_t code);

}  // namespace gv::lineup
