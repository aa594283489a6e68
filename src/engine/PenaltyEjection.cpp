/*
 * Decides whether the player charged with a rough foul is ejected and whether a suspension
 * follows. ConsiderEjection reads the foul, side and player already stored in Game, so those must
 * be set first. An ejection is marked in Game and listed in the injury report; Suspend may then
 * write missed games into the League records. A small name table raises the odds for a listed
 * defender.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Penalties.h"
#include "engine/PenaltyWork.h"
#include "engine/SnapHelpers.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

// Defenders known for rough play, by their stored 20-character full name. Ships empty.
std::vector<std::string>& EjectionMarkTable() {
  static std::vector<std::string> table;
  return table;
}

// Stored and looked-up names both pass through here, so trailing blanks don't matter and names
// that agree in their first 20 characters match.
std::string FullNameKey(const std::string& name) { return RTrim(name.substr(0, std::min<size_t>(name.size(), 20))); }

}  // namespace

bool DefenderMarkedForEjection(const std::string& fullName) {
  const std::string key = FullNameKey(fullName);
  for (const std::string& n : EjectionMarkTable())
    if (n == key) return true;
  return false;
}

// Replaces the whole table: it then holds one name, or none when fullName is empty.
void SetEjectionMarkTable(const std::string& fullName) {
  EjectionMarkTable().clear();
  if (!fullName.empty()) EjectionMarkTable().push_back(FullNameKey(fullName));
}

namespace penalty {

namespace {

void AddEjectionLine(int side, int p) {
  GameState& g = Game;
  int& count = g.TeamInjuryReportCount[side];
  // A full report drops the line but not the ejection, which the caller has already recorded.
  if (count >= MaxInjuryReportLines) return;
  std::string time = g.PlayTimeText;
  if (time.size() < 6) time = std::string(6 - time.size(), ' ') + time;
  std::string name = Abbreviation(side) + " " + Trim(League.PlayerLastNames[side][p]);
  name.resize(25, ' ');
  count += 1;
  g.TeamInjuryReport[side][count] = std::to_string(g.GameQuarter) + time + " " + name + "Ejected";
}

void Suspend(int side, int p, int durability) {
  int games = RR(2) + 1;
  if (RR(10) == 1) games += 1;
  // Overrides both rolls above, so durability 10 gives exactly two games.
  if (durability == 10) games = 2;
  League.SlotPlayerUsage[side][p].SuspensionGames = static_cast<uint8_t>(games);
  League.SlotPlayerIds[side][p].CurrentInjury = static_cast<uint8_t>(games);
  League.SlotPlayerStats[GameStatSet][side][p].GamesOut = static_cast<uint8_t>(games);
  League.SlotPlayerStats[ReplayStatSet][side][p].GamesOut = static_cast<uint8_t>(games - 1);
  League.SlotPlayerTraits[side][p].InjuryKindLetter = "o";
  League.SlotPlayerStats[GameStatSet][side][p].InjuryLetter = "o";
}

}  // namespace

void ConsiderEjection() {
  GameState& g = Game;
  const std::string foul = g.PenaltyKindText;
  if (!RoughFoul(foul) || !RunOrPass() || ManualEntryOn() || Yes(g.TouchdownScored) || g.QuarterSecondsLeft <= 30)
    return;
  if (LeagueRules.Ejections == 0) return;
  const int side = g.PenalizedSide, p = g.PenalizedPlayer;
  if (!ValidSide(side) || !ValidRosterSlot(p)) return;
  const int durability = League.SlotPlayerTraits[side][p].Durability;
  if (side == g.DefenseSide) {
    bool marked = false;
    if (DefenderMarkedForEjection(League.SlotPlayerIds[side][p].FullName)) {
      // From here on, marked means the roll was won, not just that the name is listed. A listed
      // name wins 1 in 10, or 55 in 100 for season 2023 (offset 173), and otherwise still gets the
      // ordinary 1 in 20 below.
      marked = RR(10) == 1;
      if (RealLine(side, p).SeasonYearOffset + 1850 == 2023 && RR(2) == 1) marked = true;
    }
    if (!(marked || RR(20) == 1)) return;
    g.PlayerEjected[side][p] = 1;
    AddEjectionLine(side, p);
    if (LeagueRules.Suspensions != 0 && RR(100) < 31 && (durability < 10 || RR(10) == 1 || (marked && RR(2) == 1)))
      Suspend(side, p, durability);
  } else {
    if (RR(20) != 1) return;
    g.PlayerEjected[side][p] = 1;
    AddEjectionLine(side, p);
    if (LeagueRules.Suspensions != 0 && RR(100) <= 25 && (durability <= 9 || RR(10) == 1)) Suspend(side, p, durability);
  }
}

}  // namespace penalty
}  // namespace gv
