// The per-snap substitution: before each snap a side takes out of its lineup the players
// its usage settings say should not play it, and refills the slots for this snap only.
#include "coaching/GameSituation.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/ProgramSettings.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "session/PeerMessages.h"

namespace gv {

using namespace lineup;

namespace {

bool SubstitutionSkipped() {
  return Game.QuickSubsOpened == 1 || Game.NoHuddleOn == "Y" || Game.OffenseTempo == 1;
}

// The meter below which a "Rest When Tired" player sits: 80 for a human-called unit; a
// computer-called unit rests less near the end of a quarter and more at the start of a
// drive.
double RestThreshold(int side, bool offense) {
  const std::string_view coach = CoachOf(side);
  const bool bothByComputer = offense ? Session.ComputerCoachesBothOffenses == "Y" : Session.ComputerCoachesBothDefenses == "Y";
  if (coach == "H" && !bothByComputer) return 80;
  const int seconds = Game.QuarterSecondsLeft, quarter = Game.GameQuarter;
  int m = seconds > 90 ? 0 : seconds > 60 ? -2 : seconds > 30 ? -3 : -4;
  if (Game.DrivePlays == 0 && (coach == "C" || bothByComputer) && !(quarter >= 4 && seconds <= 600)) {
    if (seconds > 450 || quarter == 1 || quarter == 3) m = 4;
    else if (seconds > 180) m = 2;
  }
  return 80 + m;
}

struct SideView {
  int Side;
  int Formation;
  bool Offense;
  bool ComputerCalled;  // coach "C" or the computer calls this unit for both sides
  int Table = 0;        // the formation-table entry whose labels the usage rules read
};

// The regular of each lineup slot of the formation: the first player of the team whose home
// slot it is (0 for none). Read once a substitution, at its first fill-in: nothing in it moves
// a home slot or a player's team. A fill-in has no home slot in the formation, so the first
// player at home in his slot is never himself.
struct SlotRegulars {
  bool read = false;
  uint8_t of[LineupSlotCount + 1] = {};
  // The slot rules of the formation, worked out at the walk's first position check: nothing in
  // the walk changes the team, the plan or the formation they read.
  bool rulesRead = false;
  FormationSlotRules rules;
  // The last player whose position the walk checked (0 for none) and the check's answer.
  int lastChecked = 0;
  bool lastOwn = false;
};

// The offence's and the defence's walks differ only in the tables they read: each is its own
// instantiation of the walk below, so no slot asks which unit it belongs to.

// The trimmed code of the side's unit the position check reads.
template <bool Offense>
std::string_view WorkingCode(int s, int p) {
  return TrimView(Offense ? Id(s, p).OffensePosition : Id(s, p).DefensePosition);
}

// The home slot of roster slot p in formation f of the unit's depth chart.
template <bool Offense>
int HomeSlot(int s, int p, int f) {
  if constexpr (Offense) return League.DepthCharts[s][p][f];
  else return League.DefenseDepthCharts[s][p][f];
}

template <bool Offense>
int RegularOf(const SideView& v, int k, SlotRegulars& regulars) {
  if (!regulars.read) {
    const int s = v.Side, f = v.Formation;
    const int team = League.SlotTeamNumber[s];
    // Most players have no home slot in the formation: that is asked before the team.
    for (int q = RosterSize; q >= 1; --q) {
      const int home = HomeSlot<Offense>(s, q, f);
      if (home >= 1 && home <= LineupSlotCount && Id(s, q).TeamNumber == team) regulars.of[home] = static_cast<uint8_t>(q);
    }
    regulars.read = true;
  }
  return regulars.of[k];
}

// What every slot of one substitution reads alike, read once the walk: nothing in the walk
// changes the game, the session or the manual entry it reads (it only empties slots and sets
// the slot check's working values).
struct SnapTerms {
  double restAt;  // the side's RestThreshold
  bool blowout;   // Game.BlowoutFlag "Y"
  bool crunch;    // Game.CrunchTime 1
  bool fourthQuarterCalm;  // the fourth quarter out of crunch time
  bool situationFree;      // manual entry: no player sits for the situation
  int level;               // Game.SituationLevel when 1..5, else 0 (no player is marked for it)
  bool metersKept;         // GameMetersKept: the game's meters are read for the side (else 100)
  bool ejectable;          // the side is a side of the game, whose players can be ejected
};

// FatigueMeterOf(s, p), with its side rule read once a walk.
double MeterOf(const SnapTerms& terms, int s, int p) {
  return terms.metersKept && p >= 1 && p <= RosterSize ? League.FatigueMeter[s][p] : 100;
}

template <bool Offense>
bool Pulled(const SideView& v, int k, int p, const SnapTerms& terms, SlotRegulars& regulars) {
  const int s = v.Side, f = v.Formation;
  const PlayerUsage& usage = Usage(s, p);
  const double meter = MeterOf(terms, s, p);
  // a, b. Crunch time and blowouts.
  if (terms.crunch && usage.CrunchTime != 1) return true;
  if (terms.blowout && usage.Blowout != 1) return true;
  // c. Not a player for this situation.
  const auto& flags = Offense ? usage.OffenseSlotFlags : usage.DefenseSlotFlags;
  if (!terms.situationFree && !(terms.level != 0 && flags[terms.level] == 1)) return true;
  // d. Tired.
  if (usage.RestWhenTired == 1 && meter < terms.restAt) return true;
  // e. A computer-called unit saves its crunch-time players and spares its overused ones.
  if (v.ComputerCalled) {
    if (terms.fourthQuarterCalm && meter < 85 && usage.CrunchTime == 1 && usage.RestWhenTired == 1) return true;
    if constexpr (Offense) {
      const std::string_view label = Formations.OffenseSlotPositions[k][v.Table];
      if (label == "RB" && Real(s, p).RushAttempts > 29 && League.RunnerUsageLevel[s][p] != 0) return true;
      if (label == "WR" && Real(s, p).Receptions > 19 && League.ReceiverUsageLevel[s][p] != 0) return true;
    }
  }
  // f. A fill-in makes way for the slot's regular once he is back.
  const int home = HomeSlot<Offense>(s, p, f);
  if (home == 0) {
    const int regular = RegularOf<Offense>(v, k, regulars);
    if (regular != 0 && Id(s, regular).CurrentInjury == 0 && !(terms.ejectable && Game.PlayerEjected[s][regular] == 1)) {
      const double regularMeter = MeterOf(terms, s, regular);
      const bool rested = Offense ? regularMeter > 99.5 : regularMeter >= 99.5;
      const bool neededNow = Game.CrunchTime == 1 && Usage(s, regular).CrunchTime == 1 && regularMeter >= 80;
      if (rested || neededNow) return true;
    }
  }
  // g. Out of position against his wish. The check judges his packed code by the slot's rule;
  // what it would leave in the working values (the code text, the answer and the offensive
  // table entry) is written once, for the last player checked, when the walk ends.
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  League.CurrentTeamNumber = League.SlotTeamNumber[s];
  if (!regulars.rulesRead) {
    regulars.rules = Offense ? OffenseFormationSlotRules(f) : DefenseFormationSlotRules(f);
    regulars.rulesRead = true;
  }
  const bool own = SlotRuleAccepts(regulars.rules.rule[k], PackedPositionCode(WorkingCode<Offense>(s, p)));
  regulars.lastChecked = p;
  regulars.lastOwn = own;
  return !own && usage.PullWhenOutOfPosition == 1;
}

template <bool Offense>
bool EmptyPulledSlots(const SideView& v) {
  const int s = v.Side, f = v.Formation;
  auto& lineup = Offense ? League.OffenseLineups[s][f] : League.DefenseLineups[s][f];
  bool emptied = false;
  const int level = Game.SituationLevel;
  const SnapTerms terms{RestThreshold(s, Offense),
                        Game.BlowoutFlag == "Y",
                        Game.CrunchTime == 1,
                        Game.GameQuarter == 4 && Game.CrunchTime == 0,
                        ManualEntry.ManualEntryOn == 1,
                        level >= 1 && level <= 5 ? level : 0,
                        GameMetersKept(s),
                        IsSide(s)};
  SlotRegulars regulars;
  // The last slot each player stands in, read before any slot is emptied: only slots before
  // it are emptied while it is asked.
  uint8_t lastSlot[256] = {};
  for (int k = 1; k <= LineupSlotCount; ++k) lastSlot[lineup[k]] = static_cast<uint8_t>(k);
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = lineup[k];
    if (p == 0) continue;
    bool pull = Pulled<Offense>(v, k, p, terms, regulars);
    // h. A player entered twice leaves the earlier slot.
    if (lastSlot[p] > k) pull = true;
    if (pull) {
      lineup[k] = 0;
      emptied = true;
    }
  }
  if (regulars.lastChecked != 0) {
    (Offense ? Lineup.PlayerOffensePosition : Lineup.PlayerDefensePosition).assign(WorkingCode<Offense>(s, regulars.lastChecked));
    Lineup.PlayingOwnPosition = regulars.lastOwn ? "Y" : "N";
    if (Offense && regulars.rules.table >= 0) Game.OffenseFormationTableIndex = regulars.rules.table;
  }
  return emptied;
}

void Substitute(const SideView& v) {
  const int s = v.Side;
  const bool emptied = v.Offense ? EmptyPulledSlots<true>(v) : EmptyPulledSlots<false>(v);
  if (!emptied) return;
  League.CurrentTeamSlot = s;
  League.CurrentTeamNumber = League.SlotTeamNumber[s];
  Lineup.SnapSubstitutionActive = 1;
  if (v.Offense) AutofillOffenseLineups();
  else AutofillDefenseLineups();
  Lineup.SnapSubstitutionActive = 0;
  if (Game.InstantGame != "Y") {
    GameUi& ui = CurrentGameUi();
    ui.RedrawField();
    ui.DisplayLineupGrids();
    const int orientation = ProgramSettings.FieldOrientation;
    if ((orientation == 0 && ProgramSettings.HorizontalLineupSidebar == 1) ||
        (orientation == 1 && ProgramSettings.VerticalLineupSidebar == 1))
      ui.DisplayInsetLineups();
  }
  if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") CurrentPeerMessages().SendLineup();
}

}  // namespace

void SubstituteOffenseForSnap() {
  if (Game.PlayboxState != "OFFENSE" || SubstitutionSkipped()) return;
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  if (!IsSide(side) || f < 1 || f > OffenseFormationCount) return;
  SetGameSituation();
  League.CurrentTeamSlot = side;
  const std::string_view coach = CoachOf(side);
  const bool both = Session.ComputerCoachesBothOffenses == "Y";
  const int table = OffensePersonnelOf(PlanOfTeam(League.SlotTeamNumber[side]), f);
  Substitute({side, f, true, coach == "C" || both, table});
}

void SubstituteDefenseForSnap() {
  if (Game.PlayboxState != "DEFENSE" || SubstitutionSkipped()) return;
  const int side = Game.DefenseSide, f = Game.DefenseFormation;
  if (!IsSide(side) || f < 1 || f > DefenseFormationCount) return;
  SetGameSituation();
  League.CurrentTeamSlot = side;
  const std::string_view coach = CoachOf(side);
  Substitute({side, f, false, coach == "C" || Session.ComputerCoachesBothDefenses == "Y", f});
}

}  // namespace gv
