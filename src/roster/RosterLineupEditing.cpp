// The roster window's edits: a highlighted player double-clicked into a lineup slot or a
// special-teams role, the base formations of the computer game plan, the fill and clear
// commands of the lineup panel, and the places of the depth charts. Every refusal is a
// message and leaves the lineups as they were; outside a game each change is saved at once.
#include <algorithm>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueRules.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "roster/CoachPassword.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"

namespace gv {

// The definition stands beside the chart tables in RosterLineupLists.cpp, so the two signatures
// must stay alike. It returns a reference into the traits record, which lets DepthGridClick both
// compare a place and overwrite it.
uint8_t& DepthValue(DepthGrid grid, int tab, PlayerTraits& traits);

using namespace lineup;

namespace {

RosterWindowState& W() { return RosterWindow; }
int Slot() { return League.CurrentTeamSlot; }
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }
// Neither this helper nor UsageOf checks a range. A caller must already know that the slot is
// valid and that p lies within 1 to RosterSize.
PlayerIdentity& IdOf(int p) { return League.SlotPlayerIds[Slot()][p]; }
PlayerUsage& UsageOf(int p) { return League.SlotPlayerUsage[Slot()][p]; }
std::string LastName(int p) { return Trim(League.PlayerLastNames[Slot()][p]); }
std::string FullName(int p) {
  const std::string first = Trim(League.PlayerFirstNames[Slot()][p]);
  return first.empty() ? LastName(p) : first + " " + LastName(p);
}
// The clamp turns "no tab chosen" (-1) into 0. Tab 0 is offence, 1 is defence and 2 is special
// teams.
int LineupTab() { return std::clamp(C("SSTab1").ListIndex, 0, 2); }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
// In an internet game a machine may edit just the side it coaches. The client flag is tested first
// and the host flag second; with neither set the answer is yes.
bool CoachesShownTeam() {
  if (Game.InternetClientActive == "Y") return Game.InternetClientTeamSide == Slot();
  if (Game.InternetHostActive == "Y") return Game.InternetHostTeamSide == Slot();
  return true;
}
bool Yes(const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::None) {
  return ShowMessage(text, title, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}
// Both bounds are written as int16_t because std::clamp needs one type for its three arguments. A
// slot without a team (number 0) yields the plan of team 1 and not an index outside the table.
TeamGamePlan& Plan() { return League.GamePlans[std::clamp(League.SlotTeamNumber[Slot()], int16_t{1}, int16_t{MaxTeamNumber})]; }

// The game-range check, the availability message or question and the resting question of an
// entry into a lineup or role. False when the entry ends here.
bool MayEnter(int p, bool roleWording) {
  const PlayerIdentity& id = IdOf(p);
  const PlayerUsage& usage = UsageOf(p);
  const std::string last = LastName(p);
  // Both ends of the range are allowed: a man available for games 3 to 10 is refused in game 2 and
  // in game 11. Playoff games and game type "E" skip this test, as does editing outside a game.
  if (InGame() && Session.GameType != "E" && Session.PlayoffGame != "Y") {
    const int game = CurrentGameNumber(Slot());
    if (game < usage.FirstGameAvailable || game > usage.LastGameAvailable) {
      ShowMessage(last + " is only available games " + std::to_string(usage.FirstGameAvailable) + " to " +
                      std::to_string(usage.LastGameAvailable),
                  "Illegal Substitution");
      return false;
    }
  }
  // During a game this is a flat refusal. A scheduled game off counts here only when the game type
  // is not "E", while an injury or an Active code of 99 counts in both cases.
  const bool unavailable = id.CurrentInjury > 0 || id.Active == 99 ||
                           (Session.GameType != "E" && League.ScheduledOffThisGame[Slot()][p] == 1);
  if (InGame() && unavailable) {
    ShowMessage(last + " is not available.", "Illegal Substitution");
    return false;
  }
  // Outside a game the same obstacles lead to a question instead of a refusal, and the scheduled
  // game off is looked at whatever the game type.
  if (!InGame() && (id.CurrentInjury > 0 || id.Active == 99 || League.ScheduledOffThisGame[Slot()][p] == 1)) {
    const std::string question = last + (roleWording ? " id" : " is") + " currently not available. Enter him into the lineup?";
    if (!Yes(question, "Illegal Substitution")) return false;
  }
  // Answering no ends the entry. Answering yes also notes the man in the game state, which is done
  // for slots 1 and 2 alone.
  if (League.RestPlaysLeft[Slot()][p] > 0) {
    if (!Yes("Enter " + last + " at reduced effectiveness?", "Enter a resting player?")) return false;
    if (Slot() == 1 || Slot() == 2) Game.RestingPlayerForcedIn[Slot()][p] = 1;
  }
  return true;
}

// ---- Special-teams roles ----

void ClearGunner(int k) {
  // The whole roster is scanned, so the number is also taken from a man who carries the mark
  // without being the recorded holder.
  for (int q = 1; q <= RosterSize; ++q)
    if (UsageOf(q).GunnerNumber == k) UsageOf(q).GunnerNumber = 0;
}

// Gives role row r (1..14) to p, clearing the previous holder's mark.
void GiveRole(int r, int p) {
  // A role is recorded twice: as a holder number for the team and as a mark on the player. Both
  // halves have to change together, or the list and the player's record would disagree. The caller
  // guarantees that p is a roster number.
  const int s = Slot();
  PlayerIdentity& id = IdOf(p);
  // The old mark is cleared before the new one is set. If p already holds the role, the reverse
  // order would leave him as holder without his mark. A previous holder of 0 means the role was
  // empty. The cast is needed because the holder fields differ in integer type.
  const auto take = [&](auto& holder, uint8_t PlayerIdentity::*mark) {
    const int previous = holder;
    if (previous >= 1 && previous <= RosterSize) IdOf(previous).*mark = 0;
    holder = static_cast<std::remove_reference_t<decltype(holder)>>(p);
    id.*mark = 1;
  };
  // This helper and the two after it free a player from a role that clashes with his new one. The
  // team's holder number is zeroed only if it names him, so another man's role is untouched.
  const auto stopHolding = [&] {
    id.HolderRole = 0;
    if (League.HolderPlayer[s] == p) League.HolderPlayer[s] = 0;
  };
  const auto stopSnapping = [&] {
    id.LongSnapperRole = 0;
    if (League.LongSnapperPlayer[s] == p) League.LongSnapperPlayer[s] = 0;
  };
  const auto stopKicking = [&] {
    id.PlaceKickerRole = 0;
    if (League.FieldGoalKicker[s] == p) League.FieldGoalKicker[s] = 0;
  };
  switch (r) {
    // One man cannot kick, hold and snap on the same play, so the new field goal kicker gives up
    // holding and snapping. Rows 10 and 11 apply the same rule from the other side.
    case 1:
      take(League.FieldGoalKicker[s], &PlayerIdentity::PlaceKickerRole);
      stopHolding();
      stopSnapping();
      break;
    case 2: take(League.KickoffKicker[s], &PlayerIdentity::KickoffRole); break;
    // This mark lives in the usage record, not in PlayerIdentity, so take() cannot set it.
    // Clearing the roster first leaves p as its one bearer.
    case 3:
      for (int q = 1; q <= RosterSize; ++q) UsageOf(q).ExtraPointKickerRole = 0;
      League.ExtraPointKicker[s] = static_cast<uint8_t>(p);
      UsageOf(p).ExtraPointKickerRole = 1;
      break;
    case 4:
      take(League.Punter[s], &PlayerIdentity::PunterRole);
      stopSnapping();
      break;
    case 5: take(League.PuntReturner1[s], &PlayerIdentity::PuntReturnerRole); break;
    // The second returner's mark is a field of PlayerTraits, hence the same exchange as in take()
    // written out by hand.
    case 6: {
      const int previous = League.PuntReturner2[s];
      if (previous >= 1 && previous <= RosterSize) League.SlotPlayerTraits[s][previous].SecondPuntReturnerRole = 0;
      League.PuntReturner2[s] = p;
      League.SlotPlayerTraits[s][p].SecondPuntReturnerRole = 1;
      break;
    }
    // Rows 7 to 9 are return places 1 to 3. Suppose p moves from place 1 to place 2 (r = 8, n =
    // 2): place 1 becomes 0, the man who held place 2 loses his mark, and p is marked 2. Freeing
    // p's old place first keeps him from standing in two places.
    case 7: case 8: case 9: {
      const int n = r - 6;
      for (int j = 1; j <= 3; ++j)
        if (League.KickReturners[s][j] == p) League.KickReturners[s][j] = 0;
      const int previous = League.KickReturners[s][n];
      if (previous >= 1 && previous <= RosterSize) IdOf(previous).KickReturnerRole = 0;
      League.KickReturners[s][n] = static_cast<uint8_t>(p);
      id.KickReturnerRole = static_cast<uint8_t>(n);
      break;
    }
    // The snapper also gives up punting, since case 4 takes snapping away from a new punter.
    case 10:
      take(League.LongSnapperPlayer[s], &PlayerIdentity::LongSnapperRole);
      stopHolding();
      stopKicking();
      id.PunterRole = 0;
      if (League.Punter[s] == p) League.Punter[s] = 0;
      break;
    case 11:
      take(League.HolderPlayer[s], &PlayerIdentity::HolderRole);
      stopSnapping();
      stopKicking();
      break;
    // Rows 12 to 14 carry the numbers 1 to 3, so r = 13 gives n = 2. ClearGunner takes the number
    // from its old bearer, then p is removed from his other place, because his record has room for
    // a single number.
    case 12: case 13: case 14: {
      const int n = r - 11;
      ClearGunner(n);
      for (int j = 1; j <= 3; ++j)
        if (League.SpecialTeamsGunners[s][j] == p) League.SpecialTeamsGunners[s][j] = 0;
      UsageOf(p).GunnerNumber = static_cast<uint8_t>(n);
      League.SpecialTeamsGunners[s][n] = p;
      break;
    }
    default: break;
  }
}

// Whether p plays role row r by his codes and his real season.
bool OwnRolePosition(int r, int p) {
  // The answer starts as yes, so rows without a test, such as 12 to 14, raise no question about
  // position. In the tested rows a fitting code is enough.
  const PlayerIdentity& id = IdOf(p);
  const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][Slot()][p];
  const std::string st = Trim(id.SpecialTeamsPosition), off = Trim(id.OffensePosition);
  bool own = true;
  // A real attempt outweighs an unsuitable code for field goals and extra points. Kickoffs (row 2)
  // have no such exception and go by the code alone.
  if (r >= 1 && r <= 3) {
    if (!IsOneOf(st, {"ALL", "K", "K-P"})) own = false;
    if (r == 1 && real.FieldGoalsAttempted > 0) own = true;
    if (r == 3 && real.ExtraPointsAttempted > 0) own = true;
  } else if (r == 4) {
    own = IsOneOf(st, {"ALL", "P", "K-P"}) || real.Punts > 0;
  } else if (r == 5 || r == 6) {
    own = IsOneOf(st, {"ALL", "RET", "PR"}) || real.PuntReturns > 0;
  } else if (r >= 7 && r <= 9) {
    own = IsOneOf(st, {"ALL", "KR", "RET"}) || real.KickReturns > 0;
  } else if (r == 10) {
    if (id.LongSnapper == 0) own = false;
    if (IsOneOf(off, {"C", "C-G", "C-T", "OL"})) own = true;
  } else if (r == 11) {
    if (id.Holder == 0) own = false;
    if (st == "P" || off == "QB") own = true;
  }
  return own;
}

// ---- Lineup slots ----

// The last roster player of the team whose own position in formation f is slot k; 0 none.
int OriginalStarter(bool offense, int f, int k) {
  // The search reads the players' own positions and not the lineup array. It therefore still finds
  // the regular starter after a temporary substitution, which changes the array alone.
  int starter = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (IdOf(p).TeamNumber != League.SlotTeamNumber[Slot()]) continue;
    const int own = offense ? League.DepthCharts[Slot()][p][f] : League.DefenseDepthCharts[Slot()][p][f];
    if (own == k) starter = p;
  }
  return starter;
}

uint8_t& OwnPosition(bool offense, int p, int f) {
  return offense ? League.DepthCharts[Slot()][p][f] : League.DefenseDepthCharts[Slot()][p][f];
}

// BuildTeamLineups may leave the lineups different from what was just drawn, so the panel is drawn
// again after it. Saving comes last, when the lineups are settled.
void AfterLineupChange() {
  DisplayTeamLineups();
  BuildTeamLineups();
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

// The team number is copied from the slot because the fill routine takes no arguments and
// DisplayTeamLineups picks its game plan by that number. In an internet game a request for the
// other coach's team ends without a message.
void RunTeamFill(bool fill) {
  Game.LocalTurnToAct = "Y";
  if (InternetGame() && !CoachesShownTeam()) return;
  League.CurrentTeamNumber = League.SlotTeamNumber[Slot()];
  if (fill) AutofillTeamLineups();
  else ClearLineups();
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

void ChangeBaseFormation(bool offense, int row) {
  if (!SlotValid()) return;
  const int count = offense ? OffenseFormationCount : DefenseFormationCount;
  const int now = row + 1;
  if (now < 1 || now > count) return;
  TeamGamePlan& plan = Plan();
  uint8_t& base = offense ? plan.BaseOffenseFormation : plan.BaseDefenseFormation;
  const int old = base;
  // The new base is stored before the question is asked. Answering no therefore keeps the new base
  // and leaves only the plan's other entries as they were.
  base = static_cast<uint8_t>(now);
  C(offense ? "BasicOffenseList" : "BasicDefenseList").ListIndex = row;
  // While this flag is 1 the base and the list selection are set, but no question appears.
  if (W().BaseFormationLoading == 1) return;
  // The old base comes from stored data and may lie outside the name table; it is then shown as an
  // empty name.
  const auto name = [&](int f) {
    if (f < 0 || f > FormationTableCount) return std::string();
    return Trim(offense ? Formations.OffenseFormationNames[f] : Formations.DefenseFormationNames[f]);
  };
  const std::string question =
      "Would you like to replace '" + name(old) + "' with '" + name(now) + "' in your computer game plan?";
  if (!Yes(question, "Change Computer Game Plan?")) return;
  if (offense) {
    // Only entries equal to the old base change. With old 3 and new 5, an entry of 3 becomes 5 and
    // an entry of 7 stays 7.
    for (uint8_t& entry : plan.OffenseFormationSlots)
      if (entry == old) entry = static_cast<uint8_t>(now);
    return;
  }
  // These five cells receive the new formation whatever they held. The loops after this one
  // replace entries only where they match the old base.
  for (int c = 1; c <= 5; ++c) plan.DefenseFormationSlots[ChoiceCell(c, SituationCell(1, 4))] = static_cast<uint8_t>(now);
  for (uint8_t& entry : plan.DefenseFormationSlots)
    if (entry == old) entry = static_cast<uint8_t>(now);
  for (int i = 1; i <= 13; ++i)
    if (plan.FormationOverrides[i] == old) plan.FormationOverrides[i] = static_cast<uint8_t>(now);
}

// ---- Depth charts ----

struct ChartCodes {
  DepthGrid grid;
  int tab;
  std::initializer_list<const char*> codes;
};
// A code missing from its row does not bar a player; DepthGridClick then asks for confirmation.
// "HB", for instance, passes on skill tabs 1, 2 and 4 but is questioned on tab 3. The tab numbers
// must follow the order of SkillCharts, LineCharts and DefenseCharts.
const ChartCodes AcceptedCodes[] = {
    {DepthGrid::Skill, 0, {"QB", "QB-RB", "QB-WR"}},       {DepthGrid::Skill, 1, {"RB", "QB-RB", "RB-WR", "HB"}},
    {DepthGrid::Skill, 2, {"RB", "QB-RB", "RB-WR", "HB"}}, {DepthGrid::Skill, 3, {"WR", "RB-WR", "TE-WR", "QB-WR"}},
    {DepthGrid::Skill, 4, {"TE", "TE-WR", "HB"}},          {DepthGrid::Line, 0, {"G", "C-G", "OL", "G-T"}},
    {DepthGrid::Line, 1, {"C", "C-G", "OL", "C-T"}},       {DepthGrid::Line, 2, {"T", "C-T", "OL", "G-T"}},
    {DepthGrid::Defense, 0, {"DE", "DL", "DE-LB"}},        {DepthGrid::Defense, 1, {"DT", "DL", "DE-LB"}},
    {DepthGrid::Defense, 2, {"ILB", "LB"}},                {DepthGrid::Defense, 3, {"OLB", "LB", "DE-LB", "LB-S"}},
    {DepthGrid::Defense, 4, {"CB", "DB"}},                 {DepthGrid::Defense, 5, {"S", "DB", "LB-S"}},
};

}  // namespace

// ---- Lists of the lineup panel ----

void OffenseListClick(int row) {
  // The selection must be set before drawing, because DisplayTeamLineups works out the formation
  // from the list's row and not from LineupFormationShown.
  C("OffenseList").ListIndex = row;
  Lineup.LineupFormationShown = row + 1;
  W().RosterLineupSide = "O";
  DisplayTeamLineups();
  RedoToolTips();
}

void DefenseListClick(int row) {
  C("DefenseList").ListIndex = row;
  Lineup.LineupFormationShown = row + 1;
  W().RosterLineupSide = "D";
  DisplayTeamLineups();
  RedoToolTips();
}

void List9DoubleClick(int row) {
  RosterWindowState& w = W();
  if (!SlotValid()) return;
  // 1.
  Game.LocalTurnToAct = "Y";
  if (InternetGame() && !CoachesShownTeam()) {
    Beep();
    return;
  }
  // 2. The offence's tempo matters only while a game is on.
  if (InGame() && (Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y")) return;
  // 3.
  const int tab = LineupTab();
  // Formation 0 remains only on the special-teams tab, which does not use it. On the other tabs an
  // unselected list (-1) also gives 0 and leads to the message.
  int f = 0;
  if (tab == 0 || tab == 1) {
    f = C(tab == 0 ? "OffenseList" : "DefenseList").ListIndex + 1;
    if (f < 1 || f > (tab == 0 ? OffenseFormationCount : DefenseFormationCount)) {
      ShowMessage("You must highlight a specific platoon!");
      return;
    }
    Lineup.LineupFormationShown = f;
  }
  // 4.
  const int p = w.SelectedPlayerSlot;
  if (p < 1 || p > RosterSize) return;
  // 5 - 8.
  if (!MayEnter(p, false)) return;
  // 9.
  const int k = row + 1;
  if (k < 1 || k > LineupSlotCount) return;
  if (tab == 2) {
    // 12.
    if (k <= 11) GiveRole(k, p);
    AfterLineupChange();
    return;
  }
  // 10.
  const bool offense = tab == 0;
  // The position checks take no arguments, so the slot, the player and his two codes are handed
  // over in shared fields. The flag is set to "N" first so that a "Y" from an earlier entry cannot
  // carry over.
  Lineup.PlayingOwnPosition = "N";
  Lineup.CurrentLineupSlot = k;
  League.CurrentPlayerIndex = p;
  Lineup.PlayerOffensePosition = OffenseCode(Slot(), p);
  Lineup.PlayerDefensePosition = DefenseCode(Slot(), p);
  if (offense) CheckOffenseSlotPosition();
  else CheckDefenseSlotPosition();
  if (Lineup.PlayingOwnPosition == "N" &&
      Yes("Use " + Trim(League.PlayerShortNames[Slot()][p]) + " out of position?", "Player Out Of Position!",
          MsgIcon::Critical))
    Lineup.PlayingOwnPosition = "Y";
  // An "N" at this point means the coach declined the question. No lineup or own position has been
  // written yet, so leaving here changes neither.
  if (Lineup.PlayingOwnPosition == "N") return;
  // 11.
  uint8_t& cell = offense ? League.OffenseLineups[Slot()][f][k] : League.DefenseLineups[Slot()][f][k];
  const int starter = OriginalStarter(offense, f, k);
  // The change is permanent unless the coach says otherwise. He is asked only in a game, when the
  // regular starter has already been displaced: with starter 12 and 15 in the slot the question
  // appears, with 12 still in the slot it does not.
  bool keep = true;
  if (InGame() && starter != 0 && starter != cell)
    keep = Yes("Also replace the original starter (" + LastName(starter) + ") in this lineup for the remainder of the game?",
               "Make This Change Permanent?");
  if (!keep) {
    // A temporary change touches the lineup array alone. The own positions keep the regular
    // starter, and neither the rebuild nor the save runs.
    cell = static_cast<uint8_t>(p);
    DisplayTeamLineups();
    return;
  }
  // The outgoing man is cleared before p is placed, so p keeps slot k even if he was already in
  // it. This branch does not write the lineup cell itself; it changes own positions and then
  // AfterLineupChange calls BuildTeamLineups.
  if (cell >= 1 && cell <= RosterSize) OwnPosition(offense, cell, f) = 0;
  OwnPosition(offense, p, f) = static_cast<uint8_t>(k);
  // A quarterback placed in formation 1 is carried through formations 1 to 11. In each of them the
  // man now in the slot and anyone else marked for it lose their own position first. Assigning p
  // last keeps him from being wiped by those two clearings.
  if (offense && f == 1 && k == QuarterbackLineupSlot) {
    for (int g = 1; g <= 11; ++g) {
      const int holder = League.OffenseLineups[Slot()][g][QuarterbackLineupSlot];
      if (holder >= 1 && holder <= RosterSize) League.DepthCharts[Slot()][holder][g] = 0;
      for (int q = 1; q <= RosterSize; ++q)
        if (League.DepthCharts[Slot()][q][g] == QuarterbackLineupSlot) League.DepthCharts[Slot()][q][g] = 0;
      League.DepthCharts[Slot()][p][g] = QuarterbackLineupSlot;
    }
  }
  // 13.
  AfterLineupChange();
}

// The double-click handler receives no row. It relies on this click having stored the role row in
// CurrentLineupSlot.
void SpecialListClick(int row) {
  League.CurrentPlayerIndex = W().SelectedPlayerSlot;
  Lineup.CurrentLineupSlot = row + 1;
  C("SpecialList").ListIndex = row;
}

void SpecialListDoubleClick() {
  if (!SlotValid()) return;
  const int r = Lineup.CurrentLineupSlot;
  const int p = W().SelectedPlayerSlot;
  if (r < 1 || r > SpecialRoleCount) return;
  // The range test has to come first within this expression, since OwnRolePosition indexes the
  // roster arrays with p.
  const bool own = p >= 1 && p <= RosterSize && OwnRolePosition(r, p);
  if (p < 1 || p > RosterSize) return;
  if (!MayEnter(p, true)) return;
  if (!own && !Yes("Use " + FullName(p) + " out of position?", "Player Out Of Position!", MsgIcon::Critical)) return;
  GiveRole(r, p);
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

// The base formations and the two-back set belong to the locked coach data.
void BasicOffenseListClick(int row) {
  // The row is captured by value, so the action carries its own copy whenever the gate runs it.
  CoachPasswordGate([row] { ChangeBaseFormation(true, row); });
}
void BasicDefenseListClick(int row) {
  CoachPasswordGate([row] { ChangeBaseFormation(false, row); });
}

void DefaultRbsetListClick(int row) {
  // Row 0 is a real choice, while -1 means nothing is selected and would be stored as 255 in the
  // byte field.
  if (!SlotValid() || row < 0) return;
  CoachPasswordGate([row] {
    Plan().DefaultRbSet = static_cast<uint8_t>(row);
    C("DefaultRbsetList").ListIndex = row;
  });
}

// ---- Fill and clear ----

void AutofillTabCommand() {
  if (!SlotValid()) return;
  League.CurrentTeamNumber = League.SlotTeamNumber[Slot()];
  switch (LineupTab()) {
    case 0: AutofillOffenseLineups(); break;
    case 1: AutofillDefenseLineups(); break;
    default: AutofillSpecialTeams(); break;
  }
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

void ClearTabCommand() {
  if (!SlotValid()) return;
  const int s = Slot();
  const int tab = LineupTab();
  // First the players' own records are cleared, then the team's arrays or role holders below.
  // Clearing one half alone would leave the two records contradicting each other.
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = IdOf(p);
    PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
    if (tab == 0) {
      League.DepthCharts[s][p].Fill(0);
      ratings.OffenseFormationPositions.Fill(0);
      ratings.OffenseFormation13Position = 0;
    } else if (tab == 1) {
      League.DefenseDepthCharts[s][p].Fill(0);
      ratings.DefenseFormationPositions.Fill(0);
      ratings.DefenseFormation16Position = 0;
    } else {
      // The role marks are spread over three records: identity, traits and usage. A new role needs
      // its mark cleared here as well as its holder in ClearRoleHolders.
      id.PuntReturnerRole = 0;
      League.SlotPlayerTraits[s][p].SecondPuntReturnerRole = 0;
      id.KickReturnerRole = 0;
      id.PlaceKickerRole = 0;
      id.PunterRole = 0;
      id.KickoffRole = 0;
      id.HolderRole = 0;
      id.LongSnapperRole = 0;
      UsageOf(p).ExtraPointKickerRole = 0;
      UsageOf(p).GunnerNumber = 0;
    }
  }
  if (tab == 0)
    for (int f = 1; f <= OffenseFormationCount; ++f) League.OffenseLineups[s][f].Fill(0);
  else if (tab == 1)
    for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseLineups[s][f].Fill(0);
  else
    ClearRoleHolders(s);
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

void FlexLineupsCommand() {
  OpenFlexLineupsWindow();
  DisplayTeamLineups();
}

void BuildLineupsCommand() {
  // The tab is passed through shared state, so it has to be set before the window opens.
  LineupWindows.LineupTab = LineupTab();
  OpenWindowByName("FBLineup");
}

void BuildLineupsMenu() {
  LineupWindows.LineupTab = LineupTab();
  OpenWindowByName("FBLineup");
  SaveTeamIfRosterShown();
}

void AutofillLineupsMenu() { RunTeamFill(true); }
void EraseLineupsMenu() { RunTeamFill(false); }

void AutofillAllLineupsMenu() {
  const char* q = "Autofill all blank lineup slots?";
  if (!Yes(q, q, MsgIcon::Critical)) return;
  RunTeamFill(true);
  SaveTeamIfRosterShown();
}

void ClearAllLineupsMenu() {
  const char* q = "Clear all lineups?";
  if (!Yes(q, q, MsgIcon::Critical)) return;
  RunTeamFill(false);
  SaveTeamIfRosterShown();
}

// ---- Depth charts ----

void DepthGridClick(DepthGrid grid, int row, int col) {
  if (!SlotValid()) return;
  const int p = W().SelectedPlayerSlot;
  League.CurrentPlayerIndex = p;
  if (p < 1 || p > RosterSize) {
    const char* m = "You must highlight a player to enter!";
    ShowMessage(m, m);
    return;
  }
  // Row 0 is the chart's heading and column 0 holds the place numbers; neither can take a player.
  if (row < 1 || row > 10 || col == 0) return;
  const char* tabName = grid == DepthGrid::Skill ? "SkillDepthTab" : grid == DepthGrid::Line ? "LineDepthTab" : "DefenseDepthTab";
  const int tab = C(tabName).ListIndex;
  const std::string code = grid == DepthGrid::Defense ? DefenseCode(Slot(), p) : OffenseCode(Slot(), p);
  bool accepted = false;
  for (const ChartCodes& chart : AcceptedCodes)
    if (chart.grid == grid && chart.tab == tab)
      for (const char* c : chart.codes) accepted = accepted || code == c;
  if (!accepted) {
    const std::string q = "Use " + FullName(p) + " out of position?";
    if (!Yes(q, q)) return;
  }
  // Places are stored upside down: row 1 is stored as 10 and row 10 as 1, which leaves 0 to mean
  // "not on this chart".
  const auto v = static_cast<uint8_t>(11 - row);
  // Removing the value from the roster first keeps one man to a place. If the man in row 3 (value
  // 8) is put in row 1 (value 10), the former first man leaves the chart and row 3 becomes empty,
  // as a player has one value per chart.
  for (int q = 1; q <= RosterSize; ++q) {
    uint8_t& value = DepthValue(grid, tab, League.SlotPlayerTraits[Slot()][q]);
    if (value == v) value = 0;
  }
  DepthValue(grid, tab, League.SlotPlayerTraits[Slot()][p]) = v;
  DisplayRosterTabs();
}

void ComputerDepthCommand() {
  const char* q = "Generate Default Depth Charts?";
  if (!Yes(q, q)) return;
  // GenerateDefaultDepthCharts takes no arguments, so the shown team is made the current one
  // beforehand.
  League.CurrentTeamNumber = League.SlotTeamNumber[Slot()];
  GenerateDefaultDepthCharts();
  DisplayRosterTabs();
}

void ClearDepthCommand() {
  const char* q = "Clear Depth Charts?";
  if (!Yes(q, q)) return;
  ClearDepthCharts();
  DisplayRosterTabs();
}

}  // namespace gv
