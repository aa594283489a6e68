#include <cstdlib>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/RunNarration.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

RunWords Run;

std::string_view BandText(std::span<const WordingBand> table, int roll) {
  for (const WordingBand& band : table) {
    if (roll >= band.low && roll <= band.high) return band.text;
  }
  return {};
}

namespace {

std::string StandardPiece(std::string_view name) {
  const NarrationState& n = Narration;
  if (name == "Q") return n.QuarterbackName;
  if (name == "C") return n.BallCarrierName;
  if (name == "D") return Run.Direction;
  if (name == "CW") return Run.CounterWord;
  if (name == "F") return n.FirstBackName;
  if (name == "V") return n.ReverseRunnerName;
  if (name == "L") return n.LeadBlockerName;
  if (name == "K") return n.KickerName;
  if (name == "H") return n.HolderName;
  if (name == "S") return n.SnapperName;
  if (name == "U") return n.PunterName;
  if (name == "W") return n.PasserName;
  if (name == "B2") return Run.SecondSlotName;
  if (name == "T") return Trim(Game.TacklerName);
  if (name == "A") return Trim(Game.AssistTacklerName);
  if (name == "DEF") return TeamLocation(DefenseSideOf());
  if (name.size() >= 2 && name[0] == 'P') {
    const bool trimmed = EndsWith(name, "-trim");
    const std::string digits(name.substr(1, name.size() - 1 - (trimmed ? 5 : 0)));
    const int category = std::atoi(digits.c_str());
    if (category < 1 || category > PhraseCategoryCount) return "";
    return trimmed ? Trim(Phrase(category)) : Phrase(category);
  }
  return "";
}

}  // namespace

std::string Say(std::string_view pattern, std::initializer_list<SayPiece> pieces) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
    if (open == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    out.append(pattern.substr(i, open - i));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool given = false;
    for (const SayPiece& piece : pieces) {
      if (name == piece.first) {
        out += piece.second;
        given = true;
        break;
      }
    }
    if (!given) out += StandardPiece(name);
    i = close + 1;
  }
  return out;
}

std::string SayRolled(std::span<const WordingBand> table, int n, std::initializer_list<SayPiece> pieces) {
  return Say(BandText(table, RandomRoll(n)), pieces);
}

int CarrierRealRushAttempts() {
  const int side = OffenseSideOf();
  const int carrier = Game.BallCarrier;
  if (side < 1 || side > SideCount || carrier < 1 || carrier > RosterSize) return 0;
  return League.SlotPlayerStats[RealStatSet][side][carrier].RushAttempts;
}

int CarrierRealRushLong() {
  const int side = OffenseSideOf();
  const int carrier = Game.BallCarrier;
  if (side < 1 || side > SideCount || carrier < 1 || carrier > RosterSize) return 0;
  return League.SlotPlayerStats[RealStatSet][side][carrier].RushLong;
}

int DefenseSlotOfPlayer(int rosterSlot) {
  if (rosterSlot < 1) return 0;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    if (DefenseLineupPlayer(slot) == rosterSlot) return slot;
  }
  return 0;
}

namespace {
int FormationFigure(const ByFormationEntry<int>& table) {
  const int f = Game.DefenseFormation;
  return f >= 1 && f <= FormationTableCount ? table[f] : 0;
}
}  // namespace

int DefenseLinemenCount() { return FormationFigure(Formations.DefenseFormationLinemen); }
int DefenseLinebackerCount() { return FormationFigure(Formations.DefenseFormationLinebackers); }
int DefenseBackCount() { return FormationFigure(Formations.DefenseFormationBacks); }

int DefenderOverallRating(int rosterSlot) {
  const int side = DefenseSideOf();
  if (side < 1 || side > SideCount || rosterSlot < 1 || rosterSlot > RosterSize) return 0;
  return League.SlotPlayerRatings[side][rosterSlot].OverallDefense;
}

std::string ContactLine(const std::string& defender) {
  static constexpr WordingBand kContact[] = {
      {1, 1, "{P2} {X}"},        {2, 2, "{X} has him!"},    {3, 3, "drilled by {X}!"}, {4, 4, "hit by {X}!"},
      {5, 5, "grabbed by {X}!"}, {6, 6, "nailed by {X}!"}, {7, 10, "{X} {P57}"},
  };
  return SayRolled(kContact, 10, {{"X", defender}});
}

}  // namespace gv
