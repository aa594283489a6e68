#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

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

// A category number as atoi reads it: blanks, a sign, the digits up to the first other
// character (0 when there are none; a number too long for an int is out of any range).
int LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  int value = 0;
  if (std::from_chars(text.data() + i, text.data() + text.size(), value).ec != std::errc()) return 0;
  return value;
}

// The text a standard piece stands for, appended to `out` (nothing for an unknown name). The
// names are told apart by their length and first letter instead of one comparison after
// another: a pattern is filled at nearly every line of a run.
void AppendStandardPiece(std::string& out, std::string_view name) {
  const NarrationState& n = Narration;
  const std::string* text = nullptr;
  if (name.size() == 1) {
    switch (name[0]) {
      case 'Q': text = &n.QuarterbackName; break;
      case 'C': text = &n.BallCarrierName; break;
      case 'D': text = &Run.Direction; break;
      case 'F': text = &n.FirstBackName; break;
      case 'V': text = &n.ReverseRunnerName; break;
      case 'L': text = &n.LeadBlockerName; break;
      case 'K': text = &n.KickerName; break;
      case 'H': text = &n.HolderName; break;
      case 'S': text = &n.SnapperName; break;
      case 'U': text = &n.PunterName; break;
      case 'W': text = &n.PasserName; break;
      case 'T': out += TrimView(Game.TacklerName); return;
      case 'A': out += TrimView(Game.AssistTacklerName); return;
      default: return;  // "P" alone names no category
    }
    out += *text;
    return;
  }
  if (name == "CW") {
    out += Run.CounterWord;
  } else if (name == "B2") {
    out += Run.SecondSlotName;
  } else if (name == "DEF") {
    out += TeamLocationView(DefenseSideOf());
  } else if (name.size() >= 2 && name[0] == 'P') {
    const bool trimmed = EndsWith(name, "-trim");
    const int category = LeadingNumber(name.substr(1, name.size() - 1 - (trimmed ? 5 : 0)));
    if (category < 1 || category > PhraseCategoryCount) return;
    if (trimmed) out += TrimView(Phrase(category));
    else out += Phrase(category);
  }
}

// Whether a piece's given name is `name` (the given names are short literals).
bool SameName(const char* given, std::string_view name) {
  std::size_t i = 0;
  for (; i < name.size(); ++i) {
    if (given[i] == '\0' || given[i] != name[i]) return false;
  }
  return given[i] == '\0';
}

}  // namespace

std::string_view SayView(std::string_view pattern, std::initializer_list<SayPiece> pieces) {
  // Filled in one working text that keeps its room from line to line: the text is not grown
  // piece by piece, nor made anew for each line. (No piece calls Say again.)
  static std::string out;
  out.clear();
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
      if (SameName(piece.first, name)) {
        out += piece.second;
        given = true;
        break;
      }
    }
    if (!given) AppendStandardPiece(out, name);
    i = close + 1;
  }
  return out;
}

std::string Say(std::string_view pattern, std::initializer_list<SayPiece> pieces) {
  return std::string(SayView(pattern, pieces));
}

std::string SayRolled(std::span<const WordingBand> table, int n, std::initializer_list<SayPiece> pieces) {
  return Say(BandText(table, RandomRoll(n)), pieces);
}

std::string_view SayRolledView(std::span<const WordingBand> table, int n, std::initializer_list<SayPiece> pieces) {
  return SayView(BandText(table, RandomRoll(n)), pieces);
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
