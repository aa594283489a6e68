#include "engine/lineups/Lineups.h"

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr uint8_t NotOnRoster = 255;
constexpr uint8_t InactiveMark = 99;

bool InGameSession() { return Session.GameSessionActive == "Y"; }

bool IsPlaySide(int s) { return s >= 1 && s <= SideCount; }

// The game plan of the team in a slot; a slot without a team reads an empty plan.
const TeamGamePlan& PlanOfSlot(int s) {
  static const TeamGamePlan NoPlan{};
  const int team = League.SlotTeamNumber[s];
  return team >= 1 && team <= ImportGamePlanEntry ? League.GamePlans[team] : NoPlan;
}

// ---- Who may play ----

// What the tests below read of the session and the team rather than of the player, read once
// a build: building the lineups changes none of it.
struct FitTerms {
  explicit FitTerms(int s)
      : inSession(InGameSession()),
        offenseChecksInactive(Session.ApplyingRosterTools != 1),
        offenseWindow(inSession && Session.GameType != "E" && Session.PlayoffGame != "Y"),
        defenseWindow(inSession && Session.PlayoffGame != "Y"),
        playSide(IsPlaySide(s)) {
    const TeamRecord& team = League.SlotTeam[s];
    nextGame = team.Wins + team.Losses + team.Ties + 1;
  }
  bool inSession;
  bool offenseChecksInactive;  // the offence tests the inactive mark unless roster tools are applied
  bool offenseWindow, defenseWindow;  // the games the player may play for the team count
  bool playSide;
  int nextGame;  // the team's next game
};

// The tests every lineup and role applies: on the roster and, during a game session, fit
// and due to play. The inactive mark is not tested while `checkInactive` is false.
bool FitToPlay(const FitTerms& terms, int s, int p, bool checkInactive) {
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  if (id.TeamNumber == 0 || id.TeamNumber == NotOnRoster) return false;
  if (!terms.inSession) return true;
  if (checkInactive && id.Active == InactiveMark) return false;
  if (League.ScheduledOffThisGame[s][p] == 1) return false;
  if (id.CurrentInjury != 0) return false;
  const bool forcedIn = terms.playSide && Game.RestingPlayerForcedIn[s][p] != 0;
  if (League.RestPlaysLeft[s][p] >= 1 && !forcedIn) return false;
  if (League.SlotPlayerUsage[s][p].OnlyPlayInEmergencies != 0) return false;
  return true;
}

// Whether the team's next game lies within the games the player may play for it.
bool WithinGameWindow(const FitTerms& terms, int s, int p) {
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  return terms.nextGame >= usage.FirstGameAvailable && terms.nextGame <= usage.LastGameAvailable;
}

bool AvailableOnOffense(const FitTerms& terms, int s, int p) {
  if (!FitToPlay(terms, s, p, terms.offenseChecksInactive)) return false;
  return !terms.offenseWindow || WithinGameWindow(terms, s, p);
}

bool AvailableOnDefense(const FitTerms& terms, int s, int p) {
  if (!FitToPlay(terms, s, p, true)) return false;
  return !terms.defenseWindow || WithinGameWindow(terms, s, p);
}

// A quarterback of a computer-coached side who has already passed well beyond his real
// season (or whom the usage code has flagged) is kept out of the offence.
bool QuarterbackOverused(int s, int p) {
  if (League.PasserUsageLevel[s][p] != 0) return true;
  const int replay = League.SlotPlayerStats[ReplayStatSet][s][p].PassAttempts;
  const int real = League.SlotPlayerStats[RealStatSet][s][p].PassAttempts;
  const int target = League.SlotPlayerRatings[s][p].PassAttemptsBase;
  return replay > 99 && replay >= target && replay > 1.05 * real + 10;
}

bool QuarterbackUsageChecked(int s) {
  return InGameSession() && Session.GameType == "L" && IsPlaySide(s) &&
         RTrim(Session.CoachType[s]) == "C";
}

// ---- The lineups ----

using OffenseLineupTable = OneBased<OneBased<uint8_t, LineupSlotCount>, OffenseFormationCount>;
using DefenseLineupTable = OneBased<OneBased<uint8_t, LineupSlotCount>, DefenseFormationCount>;



void PlaceOffense(const FitTerms& terms, int s) {
  OffenseLineupTable& lineups = League.OffenseLineups[s];
  const bool usageChecked = QuarterbackUsageChecked(s);
  for (int p = 1; p <= RosterSize; ++p) {
    if (!AvailableOnOffense(terms, s, p)) continue;
    auto& positions = League.DepthCharts[s][p];
    for (int f = 1; f <= OffenseFormationCount; ++f) {
      if (usageChecked && positions[f] == QuarterbackLineupSlot && QuarterbackOverused(s, p)) {
        positions.Fill(0);
        // With every position gone he leaves the formations already filled as well.
        for (int g = 1; g < f; ++g)
          for (int k = 1; k <= LineupSlotCount; ++k)
            if (lineups[g][k] == p) lineups[g][k] = 0;
        break;
      }
      if (positions[f] > LineupSlotCount) positions[f] = 0;
      if (positions[f] != 0) lineups[f][positions[f]] = static_cast<uint8_t>(p);
    }
  }
}

// An empty line or quarterback slot takes the formation-1 player of that slot when he has no
// place in the formation.
void FillOffensiveLineGaps(int s) {
  OffenseLineupTable& lineups = League.OffenseLineups[s];
  for (int f = 1; f <= 12; ++f) {
    for (int k = QuarterbackLineupSlot; k <= LineupSlotCount; ++k) {
      const int q = lineups[1][k];
      if (lineups[f][k] != 0 || q == 0 || League.DepthCharts[s][q][f] != 0) continue;
      lineups[f][k] = static_cast<uint8_t>(q);
      League.DepthCharts[s][q][f] = static_cast<uint8_t>(k);
    }
  }
}

// The first two receivers of formation 1 stand in for missing receivers of the formations
// that use at least two.
void FillReceiverGaps(int s) {
  OffenseLineupTable& lineups = League.OffenseLineups[s];
  const int flex = OffensePersonnelOf(PlanOfSlot(s), 1);
  if (Formations.OffenseFormationReceivers[flex] < 2) return;
  for (int f = 2; f <= 12; ++f) {
    if (Formations.OffenseFormationReceivers[f] < 2) continue;
    for (int i = 1; i <= 2; ++i) {
      const int q = lineups[1][Formations.OffenseFormationBacks[flex] + i];
      const int target = Formations.OffenseFormationBacks[f] + i;
      if (q == 0 || lineups[f][target] != 0 || LineupHolds(lineups[f], q)) continue;
      lineups[f][target] = static_cast<uint8_t>(q);
    }
  }
}

void PlaceDefense(const FitTerms& terms, int s) {
  DefenseLineupTable& lineups = League.DefenseLineups[s];
  for (auto& formation : lineups) formation.Fill(0);
  for (int p = 1; p <= RosterSize; ++p) {
    if (!AvailableOnDefense(terms, s, p)) continue;
    auto& positions = League.DefenseDepthCharts[s][p];
    for (int f = 1; f <= DefenseFormationCount; ++f) {
      if (positions[f] > LineupSlotCount) positions[f] = 0;
      if (positions[f] != 0) lineups[f][positions[f]] = static_cast<uint8_t>(p);
    }
  }
}

// Empty front, linebacker and secondary slots take the formation-1 player of the matching
// slot when he has no place in the formation.
void FillDefensiveGaps(int s) {
  DefenseLineupTable& lineups = League.DefenseLineups[s];
  for (int f = 1; f <= 15; ++f) {
    auto copy = [&](int target, int from) {
      const int q = lineups[1][from];
      if (lineups[f][target] != 0 || q == 0 || League.DefenseDepthCharts[s][q][f] != 0) return;
      lineups[f][target] = static_cast<uint8_t>(q);
      League.DefenseDepthCharts[s][q][f] = static_cast<uint8_t>(target);
    };
    const int linemen = Formations.DefenseFormationLinemen[f];
    const int linebackers = Formations.DefenseFormationLinebackers[f];
    const int backs = Formations.DefenseFormationBacks[f];
    if (linemen > 2)
      for (int k = 1; k <= 3; ++k) copy(k, k);
    if (linebackers > 2) {
      copy(linemen + 1, 5);
      copy(linemen + linebackers, 7);
    }
    if (backs > 3) {
      copy(linemen + linebackers + 1, 8);
      copy(linemen + linebackers + 2, 9);
    }
  }
}

void PlaceSpecialTeams(const FitTerms& terms, int s) {
  ClearRoleHolders(s);
  for (int p = 1; p <= RosterSize; ++p) {
    if (!FitToPlay(terms, s, p, true)) continue;
    const PlayerIdentity& id = League.SlotPlayerIds[s][p];
    const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
    const auto player = static_cast<uint8_t>(p);
    if (id.PlaceKickerRole == 1) League.FieldGoalKicker[s] = p;
    if (id.KickoffRole == 1) League.KickoffKicker[s] = player;
    if (id.PunterRole == 1) League.Punter[s] = p;
    if (id.PuntReturnerRole == 1) League.PuntReturner1[s] = p;
    if (League.SlotPlayerTraits[s][p].SecondPuntReturnerRole == 1) League.PuntReturner2[s] = p;
    if (id.LongSnapperRole == 1) League.LongSnapperPlayer[s] = p;
    if (id.HolderRole == 1) League.HolderPlayer[s] = p;
    if (usage.ExtraPointKickerRole == 1) League.ExtraPointKicker[s] = player;
    if (id.KickReturnerRole >= 1 && id.KickReturnerRole <= 3)
      League.KickReturners[s][id.KickReturnerRole] = player;
    if (usage.GunnerNumber >= 1 && usage.GunnerNumber <= 3)
      League.SpecialTeamsGunners[s][usage.GunnerNumber] = p;
  }
}

// ---- The formations of the snap ----

// A flex formation (below 3) of a plan that rotates its flex formations alternates with
// the one the side played last: after formation 1 comes 2, otherwise 1.
int RotatedFlex(int formation, bool rotate, int last) {
  if (formation >= 3 || !rotate) return formation;
  return last == 1 ? 2 : 1;
}

template <class Allowed>
int AllowedOrFirst(int formation, const Allowed& allowed) {
  if (!Allowed::Contains(formation) || formation < 1 || allowed[formation] == 0) return 1;
  return formation;
}

}  // namespace

bool LineupHolds(const OneBased<uint8_t, LineupSlotCount>& lineup, int p) {
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (lineup[k] == p) return true;
  return false;
}

void ClearRoleHolders(int s) {
  League.KickoffKicker[s] = 0;
  League.ExtraPointKicker[s] = 0;
  League.FieldGoalKicker[s] = 0;
  League.Punter[s] = 0;
  League.PuntReturner1[s] = 0;
  League.PuntReturner2[s] = 0;
  League.HolderPlayer[s] = 0;
  League.LongSnapperPlayer[s] = 0;
  League.KickReturners[s].Fill(0);
  League.SpecialTeamsGunners[s].Fill(0);
}

void BuildTeamLineups() {
  if (Session.BulkTeamEditRunning == 1) return;
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;

  for (auto& formation : League.OffenseLineups[s]) formation.Fill(0);
  ClearRoleHolders(s);
  const FitTerms terms(s);
  PlaceOffense(terms, s);
  FillOffensiveLineGaps(s);
  FillReceiverGaps(s);
  PlaceDefense(terms, s);
  FillDefensiveGaps(s);
  PlaceSpecialTeams(terms, s);
}

void SelectPlayFormations() {
  if (Game.PlayboxState == "EXTRAPOINTDEFENSE") return;
  const int offense = Game.OffenseSide;
  const int defense = Game.DefenseSide;
  // Before the first coin toss of a run there are no sides to choose for.
  if (!IsPlaySide(offense) || !IsPlaySide(defense)) return;
  const TeamGamePlan& offensePlan = PlanOfSlot(offense);
  const TeamGamePlan& defensePlan = PlanOfSlot(defense);

  Game.SelectedQuickDefense = 0;
  Game.ChosenDoubleCoverageDbs = -1;

  int offenseFormation = RotatedFlex(offensePlan.BaseOffenseFormation,
                                     offensePlan.RotateFlexOffenses != 0,
                                     Game.LastOffenseFormation[offense]);
  offenseFormation = AllowedOrFirst(offenseFormation, LeagueRules.OffenseFormationsAllowed);
  Game.QbSpy[defense] = 0;

  int defenseFormation = RotatedFlex(defensePlan.BaseDefenseFormation,
                                     defensePlan.RotateFlexDefenses != 0,
                                     Game.LastDefenseFormation[defense]);
  if (defensePlan.ApplyOverrideToHumanCoach != 0) {
    int shown = offenseFormation;
    if ((shown == 1 || shown == 2) && offensePlan.OffenseFormationChoices[shown] != 0)
      shown = offensePlan.OffenseFormationChoices[shown];
    Game.OffenseFormationTableIndex = shown;
    if (shown >= 1 && shown <= OffenseFormationCount) {
      const int answer = defensePlan.FormationOverrides[shown];
      if (answer >= 1 && answer <= 15) defenseFormation = answer;
    }
  }
  defenseFormation = AllowedOrFirst(defenseFormation, LeagueRules.DefenseFormationsAllowed);

  Game.OffenseFormation = offenseFormation;
  Game.DefenseFormation = defenseFormation;
  Game.PreviousOffenseFormation = offenseFormation;
  Game.PreviousDefenseFormation = defenseFormation;
  Game.StrongSide = "R";

  // The backfield set follows the personnel the offence actually plays with.
  const int backs =
      Formations.OffenseFormationBacks[OffensePersonnelOf(offensePlan, offenseFormation)];
  Game.BackfieldSet = 0;
  if (backs == 2) {
    Game.BackfieldSet = offensePlan.DefaultRbSet;
    if (offensePlan.QbSlotIsBack == 1) Game.BackfieldSet = 7;
  } else if (backs == 3) {
    static constexpr int FullHouseSets[] = {0, 8, 7, 9};
    const int choice = offensePlan.FullHouseBackfield;
    if (choice >= 1 && choice <= 3) Game.BackfieldSet = FullHouseSets[choice];
  }

  Game.IdlePlayFlagA = 0;
  Game.IdlePlayFlagB = 0;
  Game.BlitzDisguiseOption = 0;
  Game.ShownCoverageDepth = 0;
  Game.DefensiveCall = "BASIC";
  Game.PreviousDefensiveCall = "BASIC";
  const GameCode& coverage = Game.SideCoverageType[defense];
  Game.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  Game.PreviousCoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.PreviousCoverageDepth = "NORMAL";
  Game.PreviousRunFocus = "NORMAL";
}

}  // namespace gv
