// The bench's defensive calls: the nine call labels, the coverage list and the blitzers.
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Services.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// Turns clicks on the bench's defensive controls into changes in two shared globals: Game, which
// the call is stored in, and PlayAnalysisBoard, which keeps the selected rows and which lists are
// enabled. A call label is checked by PlayAnalysisCallRefusal before its settings are applied; a
// refused one shows a message and returns false. Keying a runner and doubling receivers shut each
// other out: picking a player in one list sets the other back to its None row and disables it.
constexpr int OffenseBenchSlot = 3;
constexpr int DefenseBenchSlot = 4;

PlayAnalysisBoardState& B() { return PlayAnalysisBoard; }

void KeyToNone(bool enabled) {
  B().KeyRow = 0;
  B().KeyEnabled = enabled;
  Game.KeyedRunner = 0;
}

void DoubledToNone(bool enabled) {
  B().DoubledSelected[0] = true;
  for (int k = 1; k <= 5; ++k) B().DoubledSelected[k] = false;
  B().DoubledEnabled = enabled;
  for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
}

// The divisor is games + 1, so a player without games causes no division by zero: 90 yards in 0
// games count as 90, 300 yards in 2 games as 100.
double PerGame(int yards, int games) { return static_cast<double>(yards) / (games + 1); }

// The lineup slot (1..n) of the best of the offence's first n slots by a per-game figure.
int BestOffenseSlot(int n, bool rushing) {
  std::vector<double> figures;
  for (int k = 1; k <= n; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    if (p < 1) {
      // An empty slot still takes its place, which keeps index and slot in step; the huge negative
      // figure lets a filled slot win even with negative yards.
      figures.push_back(-1e9);
      continue;
    }
    const int slot = Game.OffenseSide >= 1 && Game.OffenseSide <= TeamSlotCount ? Game.OffenseSide : OffenseBenchSlot;
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][slot][p];
    figures.push_back(rushing ? PerGame(real.RushYards, real.Games) : PerGame(real.ReceivingYards, real.Games));
  }
  return PlayAnalysisBestIndex(figures) + 1;
}

void Refuse(const std::string& text) { ShowMessage(text, PlayAnalysisIllegalCallTitle, MsgButtons::Ok); }

}  // namespace

// Besides returning the number of backs, this stores the formation it used in
// Game.FormationTableIndex, so calling it changes state. A formation out of range counts as 1.
// Formations 1 and 2 are replaced by the team's game plan choice when that is valid: with 2 set
// and 5 planned for it, the backs of 5 are returned.
int PlayAnalysisDefenseBacks() {
  int f = Game.DefenseFormation;
  if (f < 1 || f > DefenseFormationCount) f = 1;
  const int slot = Game.DefenseSide >= 1 && Game.DefenseSide <= TeamSlotCount ? Game.DefenseSide : DefenseBenchSlot;
  const int team = League.SlotTeamNumber[slot];
  if ((f == 1 || f == 2) && team >= 1 && team <= MaxTeamNumber) {
    const int assigned = League.GamePlans[team].DefenseFormationChoices[f];
    if (assigned >= 1 && assigned <= DefenseFormationCount) f = assigned;
  }
  Game.FormationTableIndex = f;
  return Formations.DefenseFormationBacks[f];
}

int PlayAnalysisOffensePlayer(int k) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount || k < 1 || k > LineupSlotCount) return 0;
  const int slot = Game.OffenseSide >= 1 && Game.OffenseSide <= TeamSlotCount ? Game.OffenseSide : OffenseBenchSlot;
  return League.OffenseLineups[slot][f][k];
}

void PlayAnalysisClearBlitzers() {
  Game.BlitzerCount = 0;
  for (int e = 1; e <= LineupSlotCount; ++e) Game.BlitzListSelected[e] = 0;
  for (int e = 1; e <= 9; ++e) Game.BlitzListPlayers[e] = 0;
  for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
}

// Rows 0 to 3 are the man depths and 4 to 6 the zone depths, so row 5 gives ZONE with SHORT and
// row 1 gives MAN with TIGHT.
void PlayAnalysisCoverageClick(int row) {
  if (row < 0 || row > 6) return;
  B().CoverageRow = row;
  const bool zone = row >= 4;
  Game.CoverageType = zone ? "ZONE" : "MAN";
  if (Game.DefenseSide >= 1 && Game.DefenseSide <= SideCount) Game.SideCoverageType[Game.DefenseSide] = Game.CoverageType;
  static const char* const depths[] = {"NORMAL", "TIGHT", "LOOSE", "CUSTOM", "NORMAL", "SHORT", "DEEP"};
  Game.CoverageDepth = depths[row];
  // The doubles are chosen again under the new coverage; zone doubles no one.
  B().DoubledSelected[0] = true;
  for (int k = 1; k <= 5; ++k) B().DoubledSelected[k] = false;
  B().DoubledEnabled = !zone;
  if (zone)
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
  Game.ShownCoverageDepth = 0;
}

bool PlayAnalysisDefLabelClick(int label) {
  static const char* const calls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
  if (label < 0 || label > 8) return false;
  // Labels 0 to 4 store their call before the check, and a refusal of 1 to 4 puts BASIC in its
  // place. Labels 5 to 8 set theirs only once accepted.
  if (label <= 4) Game.DefensiveCall = calls[label];
  const int backs = PlayAnalysisDefenseBacks();
  const std::string refusal = PlayAnalysisCallRefusal(label, backs, Game.RunSupportOn == 1, B().DoubledEnabled,
                                                      Game.DoubleCoverBacks + Game.DoubleCoverLinebackers);
  if (!refusal.empty()) {
    Refuse(refusal);
    if (label >= 1 && label <= 4) Game.DefensiveCall = "BASIC";
    return false;
  }
  switch (label) {
    case 0:
      // BASIC opens the lists by the number of backs: five or more allow only doubling, four allow
      // both, and fewer allow only keying.
      if (backs >= 5) {
        KeyToNone(false);
        B().DoubledEnabled = true;
      } else if (backs == 4) {
        B().KeyEnabled = true;
        B().DoubledEnabled = true;
      } else {
        B().KeyEnabled = true;
        DoubledToNone(false);
      }
      break;
    case 1:
      DoubledToNone(false);
      break;
    case 2:
      KeyToNone(false);
      break;
    case 3:
      PlayAnalysisCoverageClick(6);
      PlayAnalysisClearBlitzers();
      Game.CoverageType = "ZONE";
      Game.CoverageDepth = "DEEP";
      break;
    case 4:
      Game.CoverageType = "MAN";
      Game.CoverageDepth = "TIGHT";
      DoubledToNone(false);
      KeyToNone(false);
      PlayAnalysisClearBlitzers();
      break;
    case 5: {
      Game.DefensiveCall = "RUN";
      DoubledToNone(false);
      // Six slots are compared, as many as the key list has rows beside None, so the slot found is
      // also the row to select.
      const int slot = BestOffenseSlot(6, true);
      Game.KeyedRunner = slot >= 1 ? PlayAnalysisOffensePlayer(slot) : 0;
      B().KeyRow = slot >= 1 ? slot : 0;
      break;
    }
    case 6: {
      const int slot = BestOffenseSlot(5, false);
      for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
      const int receiver = slot >= 1 ? PlayAnalysisOffensePlayer(slot) : 0;
      Game.DoubledReceivers[1] = receiver;
      Game.CoverageType = "MAN";
      Game.DefensiveCall = "PASS";
      // His cover man stays with him rather than blitzing.
      const int cover = receiver >= 1 ? Game.CoveringDefender[receiver] : 0;
      // The flag, the count and the list selection change together. Testing the flag first keeps
      // the count from dropping for a man who was not blitzing.
      if (cover >= 1 && cover <= RosterSize && Game.BlitzFlags[cover] == 1) {
        Game.BlitzFlags[cover] = 0;
        Game.BlitzerCount -= 1;
        for (int e = 1; e <= 9; ++e)
          if (Game.BlitzListPlayers[e] == cover) Game.BlitzListSelected[e] = 0;
      }
      break;
    }
    case 7:
    case 8: {
      const bool man = Game.CoverageType != "ZONE";
      Game.DefensiveCall = "PASS";
      Game.ShownCoverageDepth = 0;
      if (label == 7) Game.CoverageDepth = man ? "TIGHT" : "SHORT";
      else Game.CoverageDepth = man ? "LOOSE" : "DEEP";
      break;
    }
    default:
      break;
  }
  return true;
}

bool PlayAnalysisShowCoverClick(int k) {
  if (k < 1 || k > 3) return false;
  const bool normalDepth = Game.CoverageDepth == "NORMAL";
  // NORMAL depth opens choices 1 and 3, another depth only choice 2. A click that is not allowed
  // also clears the choice shown before.
  const bool allowed = normalDepth ? k != 2 : k == 2;
  if (!allowed) {
    Game.ShownCoverageDepth = 0;
    return false;
  }
  Game.ShownCoverageDepth = Game.ShownCoverageDepth == k ? 0 : k;
  return true;
}

namespace {

// Clicking the value in force returns to NORMAL and another click replaces it, so options sharing
// a field cannot both be on: IN, then OUT, leaves OUT.
void Toggle(GameCode& value, const std::string& chosen) { value = value == chosen ? "NORMAL" : chosen; }

}  // namespace

void PlayAnalysisSpreadClick(int k) {
  if (k == 1) Toggle(Game.RunSupport, "IN");
  if (k == 2) Toggle(Game.RunSupport, "OUT");
}

void PlayAnalysisStyleClick(int k) {
  if (k == 1) Toggle(Game.DefensiveStyle, "AGGRESSIVE");
  if (k == 2) Toggle(Game.DefensiveStyle, "CONSERVATIVE");
}

void PlayAnalysisLinePlayClick(int k) {
  static const char* const focus[] = {"", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  if (k >= 1 && k <= 4) Toggle(Game.DefensiveRunFocus, focus[k]);
}

void PlayAnalysisBlitzOptionClick(int k) {
  if (k != 1 && k != 2) return;
  Game.BlitzDisguiseOption = Game.BlitzDisguiseOption == k ? 0 : k;
  // Switching option 2 on drops the chosen blitzers; switching it off with a second click leaves
  // them alone.
  if (Game.BlitzDisguiseOption == 2) PlayAnalysisClearBlitzers();
}

void PlayAnalysisKeyListClick(int row) {
  if (row < 0 || row > 6) return;
  B().KeyRow = row;
  if (row == 0) {
    Game.KeyedRunner = 0;
    B().DoubledEnabled = true;
    return;
  }
  Game.KeyedRunner = PlayAnalysisOffensePlayer(row);
  DoubledToNone(false);
  Game.DoubledReceiverCount = 0;
}

bool PlayAnalysisDoubledListClick(int row, bool selected) {
  if (row < 0 || row > 5) return false;
  if (row == 0) {
    DoubledToNone(true);
    const int backs = PlayAnalysisDefenseBacks();
    // The key list opens again only under these conditions; a PASS call with five backs leaves its
    // state as it was.
    if (Game.DefensiveCall == "BASIC" || Game.DefensiveCall == "RUN" || backs <= 4) B().KeyEnabled = true;
    return true;
  }
  if (!selected) {
    B().DoubledSelected[row] = false;
    Game.DoubledReceivers[row] = 0;
    return true;
  }
  // The rows chosen with this one; a choice made while "None" still stands counts none.
  int chosen = 1;
  for (int k = 1; k <= 5; ++k)
    if (k != row && B().DoubledSelected[k]) ++chosen;
  if (B().DoubledSelected[0]) chosen = 0;
  // With one back and one linebacker counted as doublers, a second receiver passes and a third is
  // refused before anything is changed.
  if (chosen > Game.DoubleCoverBacks + Game.DoubleCoverLinebackers) return false;
  B().DoubledSelected[row] = true;
  // None has to fall with the first choice, or the next click would again count no rows and pass
  // the limit.
  B().DoubledSelected[0] = false;
  Game.DoubledReceivers[row] = PlayAnalysisOffensePlayer(row);
  KeyToNone(false);
  return true;
}

// Returns which of the four labels show and also corrects the stored choice: it is capped at 3,
// and set to 0 under zone.
std::vector<bool> PlayAnalysisResetCoverDeepLabels() {
  if (Game.CoverDeepChoice > 3) Game.CoverDeepChoice = 3;
  if (Game.CoverageType == "ZONE") {
    Game.CoverDeepChoice = 0;
    return {false, false, false, false};
  }
  return PlayAnalysisDeepLabelsShown(Game.CoverDeepDbLimit);
}

}  // namespace gv
