#include "coaching/SnapSequencer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "coaching/GameSituation.h"
#include "coaching/GameStart.h"
#include "coaching/MadeCode.h"
#include "coaching/PlayCallRecord.h"
#include "coaching/SequencerServices.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "engine/ZoomState.h"
#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "narration/NarrationLines.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "coaching/PostPlayLists.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "session/PeerMessages.h"

namespace gv {

bool CoachTypeIs(std::string_view type, char kind) {
  if (type.empty() || type[0] != kind) return false;
  for (std::size_t i = 1; i < type.size(); ++i)
    if (type[i] != ' ') return false;
  return true;
}

namespace {

// The state lists and the texts compared with the stored settings and calls are views, so
// each is matched on its length before its bytes.
using namespace std::string_view_literals;

const char* const ExtraPointWaitCaption = "Continue With Extra Point";

enum class Flow { Continue, Return };

GameState& G() { return Game; }
GameUi& Ui() { return CurrentGameUi(); }

bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool Shown() { return Game.InstantGame != "Y"; }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The sequencer reads the speed and the coach kinds on every pass of every snap: they are
// compared as views of the stored texts, so no pass builds a string to do it.
std::string_view Speed() { return TrimView(ProgramSettings.ComputerGameSpeed); }
bool BothComputer() { return CoachTypeIs(Session.CoachType[1], 'C') && CoachTypeIs(Session.CoachType[2], 'C'); }
bool CoachIs(int side, char kind) { return ValidSide(side) && CoachTypeIs(Session.CoachType[side], kind); }

void MarkInstantWhenBothComputer() {
  if (BothComputer() && Speed() == "INSTANT") Game.InstantGame = MadeCode<"Y">;
}

void FirstAndTen() {
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
}

bool CollegeLeague() { return LeagueRules.LeagueType == "C"sv; }
bool InOvertime() { return Game.GameQuarter > 4; }

int KickoffSpot() {
  switch (LeagueRules.KickoffLine) {
    case 30: return 70;
    case 35: return 65;
    case 40: return 60;
    default: return 100 - LeagueRules.KickoffLine;
  }
}

// Overtime of a college league or under high-school rules starts the next possession at a
// fixed spot instead of a kickoff (the high-school spot wins).
void OvertimePossessionInsteadOfKickoff() {
  if (!InOvertime()) return;
  if (CollegeLeague()) {
    Game.PlayboxState = MadeCode<"OFFENSE">;
    FirstAndTen();
    Game.YardsToGoal = 25;
  }
  if (LeagueRules.HighSchool != 0) {
    Game.PlayboxState = MadeCode<"OFFENSE">;
    FirstAndTen();
    Game.YardsToGoal = 10;
  }
}

// ---- Kicking-game buttons ----

GameWindowState::KickingButton& Button(int k) { return GameWindow.SpecialCommand[k]; }

// Hides all eight buttons, shows the first ones with these captions; the safe return is
// cleared with them.
void ShowButtons(std::initializer_list<const char*> captions) {
  for (int k = 1; k <= 8; ++k) Button(k).Visible = false;
  int k = 0;
  for (const char* caption : captions) {
    ++k;
    Button(k).Caption = caption;
    Button(k).Visible = true;
  }
  Game.SafeReturnCall = 0;
}

// ---- Hand-over ----

Flow HandOver() {
  if (Shown()) Ui().SetFbPlayCallingBox();
  return Flow::Return;
}

// ---- Snap preparation ----

void PrepareFieldGoalFigures() {
  const int off = Game.OffenseSide;
  const int year = LeagueRules.RulesYear;
  Game.FieldGoalDistance = Game.YardsToGoal + (year < 1974 ? 7 : year <= 2007 ? 17 : 18);
  int kicker = ValidSide(off) ? League.FieldGoalKicker[off] : 0;
  double rate = 0.2, longest = 0;
  if (ValidSide(off) && kicker >= 1 && kicker <= RosterSize) {
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][off][kicker];
    if (real.FieldGoalsAttempted > 1) rate = static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted;
    longest = real.FieldGoalLong;
  } else {
    kicker = 0;
  }
  Game.BallCarrier = kicker;
  Game.KickDefenseCall = MadeCode<"BLOCK">;
  // Figures for the panel and the coach only: their draws must not move the game's dice,
  // however often a shown game computes them.
  DrawFromPresentationScope displayDraws;
  Sequencer.ComputeFieldGoalResult(rate, longest);
}

void RepairDefenseFormation() {
  if (Game.DefenseFormation >= 1 && Game.DefenseFormation <= DefenseFormationCount) return;
  const int base = SideGamePlan(Game.DefenseSide).BaseDefenseFormation;
  Game.DefenseFormation = (base >= 1 && base <= DefenseFormationCount) ? base : 1;
  if (ValidSide(Game.DefenseSide)) League.CurrentTeamSlot = Game.DefenseSide;
  Sequencer.SubstituteDefenseForSnap();
}

// The steps before the loop; false when the game goes straight to its end.
bool PrepareSnap() {
  GameState& g = G();
  const GameCode& state = g.PlayboxState;
  if (StartsWith(state, "KICK")) g.FieldGoalChance = -99;
  if (Session.GameType == "E"sv && g.GameQuarter == 1 && g.QuarterSecondsLeft == 900) {
    for (int side = 1; side <= GameSideCount; ++side) {
      const int team = League.SlotTeamNumber[side];
      if (team >= 1 && team <= MaxTeamNumber) League.TeamMiscRecords[team].TimeOfPossession.Fill(0);
    }
  }
  g.QuickSubsOpened = 0;
  g.PlanDown = g.CurrentDown;
  g.ToGoBucket = g.YardsToGo < 0 ? 5 : ToGoBucketOf(g.YardsToGo);
  g.FieldZone = FieldZoneOf(g.YardsToGoal);
  for (int side = 1; side <= GameSideCount; ++side)
    g.ThirdDownConversions[side] = std::min(g.ThirdDownConversions[side], g.ThirdDownAttempts[side]);
  if (InternetGame()) {
    Session.ComputerCoachesBothDefenses = "N";
    Session.ComputerCoachesBothOffenses = "N";
  }
  if (g.CollegeStyleOvertime == 1 && g.GameOver == "Y") return false;
  g.DefenseCallStarted = 0;
  g.DefenseFormationChanging = 0;
  g.YardsToGo = std::max<int16_t>(g.YardsToGo, 0);
  g.YardsToGoal = std::max<int16_t>(g.YardsToGoal, 0);
  if (!StartsWith(state, "KICK")) g.YardsToGoal = std::min<int16_t>(g.YardsToGoal, 99);
  g.TimeoutCalledThisSnap = MadeCode<"N">;
  if (g.CurrentDown == 5) FirstAndTen();
  RepairDefenseFormation();
  if (Shown() && IsOneOf(state, {"PUNT"sv, "PUNTRETURN"sv, "PUNTRETURN-2"sv, "FIELDGOALRETURN"sv, "KICKRETURN"sv, "KICK"sv,
                                 "KICKRETURN-2"sv, "GAMESTART-1"sv, "GAMESTART-2"sv, "COINTOSS"sv}))
    Ui().RedrawField();
  if (state.empty() && g.GameOver != "Y") g.PlayboxState = MadeCode<"OFFENSE">;
  if (g.PlayboxState == "OFFENSE") PrepareFieldGoalFigures();
  return true;
}

// ---- Pass head ----

void PassHead() {
  SetupPlayClock();
  if (Game.InternetHostActive == "Y") CurrentPeerMessages().SendPlaybox();
  if (InternetGame()) CurrentPeerMessages().ShowInternetTurnStatus();
  MarkInstantWhenBothComputer();
  if (!Shown()) return;
  const GameCode& state = Game.PlayboxState;
  // The panels are prepared for a human's call only: they set values of the call, which a
  // computer coach chooses alike whether the game is shown or not.
  if ((IsOneOf(state, {"OFFENSE"sv, "EXTRAPOINTOFFENSE"sv}) && CoachIs(Game.OffenseSide, 'H')) ||
      (IsOneOf(state, {"DEFENSE"sv, "EXTRAPOINTDEFENSE"sv}) && CoachIs(Game.DefenseSide, 'H')))
    PreparePlayCallPanels();
  if (IsOneOf(state, {"OFFENSE-AUDIBLE"sv, "DEFENSE-AUDIBLE"sv})) {
    Ui().ShowPlayCallFrames(false, false, false);
  } else if (IsOneOf(state, {"OFFENSE"sv, "EXTRAPOINTOFFENSE"sv})) {
    Ui().ShowPlayCallFrames(CoachIs(Game.OffenseSide, 'H'), false, false);
  } else if (IsOneOf(state, {"DEFENSE"sv, "EXTRAPOINTDEFENSE"sv})) {
    Ui().ShowPlayCallFrames(false, false, false);
  } else if (!IsOneOf(state, {"GAMESTART-1"sv, "GAMESTART-2"sv, "COINTOSS"sv})) {
    Ui().ShowPlayCallFrames(false, false, false);
  }
  for (int k = 1; k <= 8; ++k) {
    Button(k).Enabled = true;
    Button(k).Bold = false;
  }
}

// ---- The states ----

Flow CoinToss() {
  if (BothComputer() && Speed() != "REGULAR") {
    Sequencer.TossCoin();
    Sequencer.ResolveCoinTossChoice();
    Game.PlayboxState = MadeCode<"KICKOFF">;
    return Flow::Continue;
  }
  if (Shown()) {
    ShowButtons({"Coin Toss"});
    Button(1).Bold = true;
    Ui().ShowCoinTossDisplay();
    if (ProgramSettings.PlayNationalAnthem != 0 && Game.AnthemPlayed != 1) {
      Game.AnthemPlayed = 1;
      Sequencer.PlayGameSound(81);
    }
    if (ProgramSettings.DisplayPreGameLineups != 0 && Game.PreGameIntroShown == 0 && Game.GameQuarter == 1 &&
        Game.QuarterSecondsLeft == LeagueRules.QuarterMinutes * 60 && !InternetGame() &&
        !Ui().PreGameWindowVisible())
      Ui().ShowPreGameWindow();
  }
  return HandOver();
}

void ComputerGameDayRoster(int side) {
  League.CurrentTeamSlot = side;
  bool marked = false;
  if (SideGamePlan(side).ComputerGeneralManager != 0) {
    marked = true;
    const int team = League.SlotTeamNumber[side];
    for (int p = 1; p <= RosterSize; ++p)
      if (team >= 1 && League.SlotPlayerIds[side][p].TeamNumber == team) League.SlotPlayerIds[side][p].Active = 99;
  }
  if (LeagueRules.EnforceRosterLimit != 0) {
    Sequencer.TallyTeamRoster();
    if (RosterTally.ActivePlayerCount[side] > RulesDerived.ActiveRosterLimit) marked = true;
  }
  if (marked) {
    League.CurrentTeamSlot = side;
    Sequencer.SetGameDayActiveRoster();
    League.CurrentTeamSlot = side;
    Sequencer.BuildTeamLineups();
    League.CurrentTeamSlot = side;
    Sequencer.AutofillTeamLineups();
  }
}

Flow GameStart(int side) {
  // A computer side's roster is set once, also in a shown game, whose user may still adjust
  // it before pressing "Ready!": shown and instant games start from the same rosters.
  if (CoachIs(side, 'C') && Game.ComputerRosterSet[side] != 1) {
    ComputerGameDayRoster(side);
    Game.ComputerRosterSet[side] = 1;
  }
  if (CoachIs(side, 'C') && Speed() != "REGULAR") {
    Game.PlayboxState = side == 1 ? "GAMESTART-2" : "COINTOSS";
    return Flow::Continue;
  }
  if (Shown()) {
    ShowButtons({"Adjust Roster", "Computer Set Roster", "Ready!"});
    Button(3).Bold = true;
  }
  return HandOver();
}

Flow FieldGoal() {
  if (CoachIs(Game.OffenseSide, 'C')) {
    Game.OffensePlayCall = "FIELDGOAL";
    Game.PlayboxState = MadeCode<"FIELDGOALRETURN">;
    return Flow::Continue;
  }
  if (Shown()) ShowButtons({"Kick Field Goal", "Fake - Holder Run", "Fake - Kicker Run", "Fake - Holder Pass"});
  return HandOver();
}

Flow FieldGoalReturn() {
  Game.PlayCategory = 4;
  if (Shown()) Ui().RedrawField();
  if (CoachIs(Game.DefenseSide, 'C')) {
    Game.KickDefenseCall = MadeCode<"BLOCK">;
    Sequencer.RunFieldGoalPlay();
    if (Shown()) Ui().SetFbPlayCallingBox();
    return Flow::Continue;
  }
  if (Shown()) {
    ShowButtons({"Block Kick", "Watch Fakes"});
    Button(8).Caption = "Timeout";
  }
  return HandOver();
}

Flow Punt() {
  if (CoachIs(Game.OffenseSide, 'C')) {
    Sequencer.ChooseComputerPuntCall();
    Game.PlayboxState = MadeCode<"PUNTRETURN">;
    return Flow::Continue;
  }
  if (Game.SafetyScored != "Y") Game.SafetyScored = MadeCode<"N">;
  if (Shown()) ShowButtons({"Punt Deep", "Punt Sideline"});
  return HandOver();
}

Flow PuntReturn() {
  Sequencer.ChooseComputerPuntReturnSetup();
  Game.WatchFakePunt = MadeCode<"N">;
  if (CoachIs(Game.DefenseSide, 'C')) {
    Sequencer.ChooseComputerPuntReturnCall();
    Sequencer.RunPuntPlay();
    return Flow::Continue;
  }
  if (Game.SafetyScored != "Y" && Shown())
    ShowButtons({"Punt Return", "Punt Block", "Let Punt Roll", "Fair Catch", "Punt Return - Safe", "Watch Fake Punt"});
  else
    ShowButtons({"Punt Return"});
  return HandOver();
}

// The notice sound of a second return decision; in an internet game only for this
// program's own receiving side.
void SecondDecisionNotice(bool puntReturn) {
  if (ProgramSettings.SpecialTeamsPlayCallSound != 1 || !Shown()) return;
  if (InternetGame()) {
    const int mine = Game.InternetHostActive == "Y" ? Game.InternetHostTeamSide : Game.InternetClientTeamSide;
    const int receiving = puntReturn ? Game.OffenseSide : Game.DefenseSide;
    if (mine != receiving) return;
  }
  Ui().PlayNoticeSound("GRV Notification.wav");
}

Flow PuntReturnSecondDecision() {
  SecondDecisionNotice(true);
  if (Shown()) Ui().RaiseSpecialTeamsFrame();
  ShowButtons({"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe"});
  return HandOver();
}

bool OvertimeTryRules() { return InOvertime() && (CollegeLeague() || LeagueRules.HighSchool != 0); }

// The computer try: the choice, then a kick at once (after a human defence confirms it) and
// the kickoff set-up, or the two-point try as a scrimmage snap.
void ComputerTry() {
  const int off = Game.OffenseSide;
  Sequencer.ChooseComputerTryChoice();
  if (Game.SpecialTeamsChoice == 2) {
    Game.YardsToGoal = 2;
    Game.TryChoice = MadeCode<"TRYTWO">;
    Game.PlayboxState = MadeCode<"EXTRAPOINTOFFENSE">;
    return;
  }
  Game.TryChoice = MadeCode<"TRYONE">;
  if (CoachIs(Game.DefenseSide, 'H') && Shown()) {
    for (int k = 2; k <= 8; ++k) Button(k).Visible = false;
    Button(1).Caption = ExtraPointWaitCaption;
    Button(1).Visible = true;
    GameWindow.SpecialTeamPlayCallLabel = ExtraPointWaitCaption;
    Ui().WaitForExtraPointContinue();
    // A wait ended by closing the window or an exit leaves the caption: take it down, so
    // later calls are not refused for good.
    if (Button(1).Caption == ExtraPointWaitCaption) Button(1).Caption.clear();
  }
  Sequencer.RunExtraPointPlay();
  FirstAndTen();
  Game.YardsToGoal = static_cast<int16_t>(KickoffSpot() - Game.KickoffPenaltyYards);
  ResetPlayState();
  Game.PlayboxState = MadeCode<"KICKOFF">;
  Sequencer.ChooseComputerKickReturnSetup();
  OvertimePossessionInsteadOfKickoff();
  (void)off;
}

Flow ExtraPoint() {
  Game.YardsToGoal = static_cast<int16_t>(LeagueRules.ExtraPointKickLine * 13 + 2);
  if (Shown()) {
    Ui().RefreshGameScreen();
    Ui().RedrawField();
  }
  if (CoachIs(Game.OffenseSide, 'C')) {
    ComputerTry();
    return Flow::Continue;
  }
  if (Shown()) {
    if (LeagueRules.TwoPointConversion != 0)
      ShowButtons({"Kick Extra Point", "Try For Two"});
    else
      ShowButtons({"Kick Extra Point"});
    if (OvertimeTryRules()) {
      const int possessions = ValidSide(Game.OffenseSide) ? Game.OvertimePossessionCount[Game.OffenseSide] : 0;
      Button(1).Enabled = possessions < (LeagueRules.RulesYear >= 2021 ? 2 : 3);
    }
  }
  return HandOver();
}

Flow Kickoff() {
  const int kicking = Game.DefenseSide, receiving = Game.OffenseSide;
  FirstAndTen();
  Sequencer.ChooseComputerKickReturnSetup();
  if (Shown()) {
    Ui().RefreshGameScreen();
    Ui().RedrawField();
  }
  if (CoachIs(kicking, 'C')) {
    Sequencer.ChooseComputerKickoffCall();
    Game.PlayboxState = MadeCode<"KICKRETURN">;
    return Flow::Continue;
  }
  Game.KickoffToGoalLine = 0;
  if (Shown()) {
    ShowButtons({"Kick Deep", "Kick To Goal", "Kick To 5", "Kick To 10", "Kick Angle", "Kick Squib", "Kick Onside"});
    const bool zones = LeagueRules.UseKickoffSetupZones != 0;
    const bool trailing = ValidSide(kicking) && ValidSide(receiving) && Game.TeamScore[kicking] < Game.TeamScore[receiving];
    Button(6).Enabled = !zones;
    Button(7).Enabled = !zones || trailing;
    Button(3).Enabled = Button(4).Enabled = LeagueRules.KickoffOptionTo5or10 != 0;
    const bool openingKickoff = (Game.GameQuarter == 1 || Game.GameQuarter == 3 || Game.GameQuarter == 5) &&
                                Game.QuarterSecondsLeft == LeagueRules.QuarterMinutes * 60;
    if (LeagueRules.Kickoff4thAnd15Option != 0 && !openingKickoff) {
      Button(8).Caption = "4th and 15";
      Button(8).Visible = true;
    }
  }
  return HandOver();
}

Flow KickReturn() {
  if (CoachIs(Game.OffenseSide, 'C')) {
    if (LeagueRules.UseKickoffSetupZones == 0) Sequencer.ChooseComputerOnsideWatch();
    Sequencer.RunKickoffPlay();
    return Flow::Continue;
  }
  ShowButtons({"Return", "Return - Safe", "Watch Onside"});
  if (LeagueRules.UseKickoffSetupZones != 0) {
    if (Game.OffensePlayCall == "KICKONSIDE") {
      Button(3).Caption = "Watch Onside(DECLARED!)";
      Button(3).Enabled = true;
    } else {
      Button(3).Visible = false;
    }
  }
  return HandOver();
}

Flow KickReturnSecondDecision() {
  SecondDecisionNotice(false);
  if (Shown()) Ui().RaiseSpecialTeamsFrame();
  const int depth = Game.YardsToGoal - 100;
  const std::string downIt =
      "Down It (" + std::to_string(depth) + (Game.YardsToGoal == 101 ? " yard deep)" : " yards deep)");
  ShowButtons({"Return", "Return - Safe", downIt.c_str()});
  return HandOver();
}

void RedrawFieldIfShown() {
  if (Shown()) Ui().RedrawField();
}

void OffenseOutcome() {
  if (Shown() && (Game.BackfieldSet != 0 || Game.FieldRedrawPending == "Y" || Game.ShotgunFormation == "Y"))
    Ui().RedrawField();
  const std::string_view call = Game.OffensePlayCall;  // read before any branch changes it
  if (call == "TIME-OFFENSE"sv) {
    Sequencer.RunScrimmagePlay();
    Game.PlayboxState = MadeCode<"OFFENSE">;
  } else if (call == "PUNTQUICK"sv) {
    Game.PlayboxState = MadeCode<"DEFENSE">;
  } else if (call == "PT"sv) {
    Sequencer.ChooseComputerFakePuntCall();
    Game.PlayboxState = MadeCode<"PUNTRETURN">;
  } else if (call == "FG"sv || call == "FIELDGOAL"sv) {
    Game.OffensePlayCall = "FIELDGOAL";
    Game.PlayboxState = MadeCode<"FIELDGOALRETURN">;
  } else {
    if (CoachIs(Game.DefenseSide, 'H') && Game.RedrawForHumanDefense == "Y") RedrawFieldIfShown();
    if (Game.PlayboxState == "OFFENSE") Game.PlayboxState = MadeCode<"DEFENSE">;
    else if (Game.PlayboxState == "EXTRAPOINTOFFENSE") Game.PlayboxState = MadeCode<"EXTRAPOINTDEFENSE">;
  }
}

Flow Offense() {
  BeginOffenseTurn();
  const int formation = Game.OffenseFormation;
  const bool twoBacks = formation >= 1 && formation <= FormationTableCount && Formations.OffenseFormationBacks[formation] == 2;
  if (Game.BackfieldSet == 1 && !twoBacks) Game.BackfieldSet = 0;
  if (!ComputerDecides(Game.OffenseSide, true)) return HandOver();
  Sequencer.ChooseComputerOffensePlay();
  OffenseOutcome();
  return Flow::Continue;
}

// Returns Return when the internet client has sent the call.
Flow DefenseOutcome() {
  GameState& g = G();
  if (ValidSide(g.DefenseSide)) g.DefenseTimeoutWanted = g.TimeoutWanted[g.DefenseSide];
  if (Shown() && (g.ComputerDefenseAdjusted == 1 || g.FieldRedrawPending == "Y")) {
    Ui().RedrawField();
    Ui().RefreshGameScreen();
  }
  if (g.TryChoice != "TRYTWO") {
    if (g.InternetClientActive == "Y") {
      CurrentPeerMessages().SendOffensePlayCall();
      return Flow::Return;
    }
    if (g.OffensePlayCall == "PUNTQUICK"sv) {
      Sequencer.RunPuntPlay();
    } else if (Sequencer.DecideAudible()) {
      g.OffenseAudibleOffered = 1;
      if (g.PlayboxState == "DEFENSE") g.PlayboxState = MadeCode<"OFFENSE-AUDIBLE">;
      else if (g.PlayboxState == "EXTRAPOINTDEFENSE") g.PlayboxState = MadeCode<"EXTRAPOINTOFFENSE">;
    } else {
      g.FieldExpandedForVideo = 0;
      Sequencer.RunScrimmagePlay();
    }
  } else {
    Sequencer.RunExtraPointPlay();
    OvertimePossessionInsteadOfKickoff();
  }
  g.FieldRedrawPending = MadeCode<"N">;
  return Flow::Continue;
}

Flow Defense() {
  BeginDefenseTurn();
  if (!ComputerDecides(Game.DefenseSide, false)) return HandOver();
  Sequencer.ChooseComputerDefensePlay();
  return DefenseOutcome();
}

Flow Dispatch() {
  // Read before any handler runs; matched on its length first, the bytes only on an equal one.
  const std::string_view state = Game.PlayboxState.view();
  if (state == "COINTOSS"sv) return CoinToss();
  if (state == "GAMESTART-1"sv) return GameStart(1);
  if (state == "GAMESTART-2"sv) return GameStart(2);
  if (state == "FIELDGOAL"sv) return FieldGoal();
  if (state == "FIELDGOALRETURN"sv) return FieldGoalReturn();
  if (state == "PUNT"sv) return Punt();
  if (state == "PUNTRETURN"sv) return PuntReturn();
  if (state == "PUNTRETURN-2"sv) return PuntReturnSecondDecision();
  if (state == "EXTRAPOINT"sv) return ExtraPoint();
  if (state == "KICKOFF"sv) return Kickoff();
  if (state == "KICKRETURN"sv) return KickReturn();
  if (state == "KICKRETURN-2"sv) return KickReturnSecondDecision();
  if (state == "OFFENSE"sv || state == "EXTRAPOINTOFFENSE"sv) return Offense();
  if (state == "DEFENSE"sv || state == "EXTRAPOINTDEFENSE"sv) return Defense();
  return HandOver();
}

// ---- Post-play step ----

void SetWind() {
  GameState& g = G();
  const int q = g.GameQuarter;
  const bool receiverHasBall = g.OffenseSide == g.FirstHalfReceiver;
  int flag = 0;
  if ((q == 1 || q == 4 || q == 6 || q == 8) && !receiverHasBall) flag = 1;
  if ((q == 2 || q == 3 || q == 5 || q == 7) && receiverHasBall) flag = 1;
  if (LeagueRules.HighSchool != 0 || (CollegeLeague() && InOvertime())) flag = 1;
  g.OffenseWindFlag = static_cast<int16_t>(flag);
  bool plus = flag == 1;
  if (g.PlayboxState == "KICKOFF" || (g.PlayboxState == "PUNT" && g.SafetyScored == "Y")) plus = !plus;
  g.WindDirection = plus ? "+" : "-";
}

bool ZoomReached() {
  GameState& g = G();
  const std::string target = UCase(Trim(g.ZoomTarget));
  const double number = Val(target);
  if (number < 60) {
    if (!(g.PlayboxState == "OFFENSE" || g.PlayboxState == "DEFENSE") || g.GameSecondsLeft <= 0) return false;
    if (target == "INSIDE 50") return g.YardsToGoal < 50;
    if (target == "RED ZONE") return g.YardsToGoal <= 20;
    if (target == "INSIDE 10") return g.YardsToGoal < 10;
    if (target == "3RD DOWN") return g.CurrentDown == 3;
    if (target == "4TH DOWN") return g.CurrentDown == 4;
    if (target == "OFFENSE=1") return g.OffenseSide == 1;
    if (target == "OFFENSE=2") return g.OffenseSide == 2;
    return false;
  }
  return number >= g.GameSecondsLeft;
}

void EndZoomWhenReached() {
  GameState& g = G();
  if (g.ZoomTarget == "N" || !ZoomReached()) return;
  RestoreZoomCoachesAndSpeed();
  Game.InstantGame = MadeCode<"N">;
  g.ZoomTarget = MadeCode<"N">;
  Ui().RedrawField();
  Ui().RefreshGameScreen();
}

Flow PostPlay() {
  GameState& g = G();
  if (g.PlayboxState == "DEFENSE-AUDIBLE") return Flow::Return;
  g.CurrentDown = std::min<int16_t>(g.CurrentDown, 4);
  // The enlarged video field goes back to its place even when the play made the game instant
  // (a zoom picked during its video): the window shows the field as its view lays it out.
  if (g.FieldExpandedForVideo == 1 && (Shown() || GameWindow.GameFormShown)) Ui().RestoreFieldAfterVideo();
  if (Shown()) {
    if (g.CurrentDown < 4 && Session.GameSessionActive == "Y"sv && g.GameOver != "Y") Sequencer.PlayCrowdRally();
  }
  if (Button(1).Caption == std::string_view(ExtraPointWaitCaption) || g.AutoplayExitRequested == 1) return Flow::Return;
  // The state is read again at each test: the steps between them may move it on.
  if (PostPlayBoxGroup(g.PlayboxState.view()) >= 1) g.ShotgunFormation = MadeCode<"N">;
  if (Shown()) {
    RefillPlatoonListAfterPlay();
    ShowReplayButtonAfterPlay();
  }
  SetWind();
  if (BothComputer() && Speed() == "REGULAR" && PostPlayBoxGroup(g.PlayboxState.view()) != 3) {
    if (g.SpectatorPaused == "Y") return Flow::Return;
    g.SpectatorPaused = MadeCode<"Y">;
  }
  Narration.NarratorSynopsis.clear();
  if (g.CurrentDown == 5 || PostPlayBoxGroup(g.PlayboxState.view()) >= 2) FirstAndTen();
  if (ValidSide(g.DefenseSide)) g.OffenseSide = static_cast<uint16_t>(3 - g.DefenseSide);
  if (Shown()) Ui().RefreshGameScreen();
  g.FieldRedrawPending = MadeCode<"N">;
  if (g.ResumedGame != "Y" && Shown()) {
    Ui().RedrawField();
    Ui().RefreshGameScreen();
  }
  g.GameSecondsLeft = g.GameQuarter >= 4 ? g.QuarterSecondsLeft
                                         : LeagueRules.QuarterMinutes * 60 * (4 - g.GameQuarter) + g.QuarterSecondsLeft;
  EndZoomWhenReached();
  MarkInstantWhenBothComputer();
  return Flow::Continue;
}

// ---- End of game ----

Flow EndOfGame() {
  GameState& g = G();
  if (g.GameOver == "Y") {
    const bool shown = Shown();
    if (g.GameFinished != "Y") {
      if (g.FieldExpandedForVideo == 1 && (shown || GameWindow.GameFormShown)) Ui().RestoreFieldAfterVideo();
      g.PlayboxState = MadeCode<"GAMEDONE">;
      // Nothing can be called any more: the panels the game's last step laid out (the kick-off
      // after a deciding overtime score, the offence of an overtime period that is not played)
      // go before the final score is shown over the window.
      if (shown) Ui().ShowPlayCallFrames(false, false, false);
      if (shown) Ui().RefreshGameScreen();
      Sequencer.FinishGame();
      Session.GameSessionActive = "N";
      Game.InstantGame = MadeCode<"N">;
      if (shown) Ui().CloseFinishedGame();
      // An instant game ends here without touching the window.
      if (!shown) return Flow::Return;
    }
  }
  g.ResumedGame = MadeCode<"Y">;
  return Flow::Continue;
}

}  // namespace

// Sorted by length first: a state of any other length is no kicking state without a byte read.
int PostPlayBoxGroup(std::string_view state) {
  switch (state.size()) {
    case 4: return state == "KICK"sv ? 2 : state == "PUNT"sv ? 1 : 0;
    case 7: return state == "KICKOFF"sv ? 2 : 0;
    case 8: return state == "COINTOSS"sv ? 3 : 0;
    case 9: return state == "FIELDGOAL"sv ? 1 : 0;
    case 10: return state == "KICKRETURN"sv ? 2 : state == "PUNTRETURN"sv || state == "EXTRAPOINT"sv ? 1 : 0;
    case 11: return state == "GAMESTART-1"sv || state == "GAMESTART-2"sv ? 3 : 0;
    case 12: return state == "KICKRETURN-2"sv || state == "PUNTRETURN-2"sv ? 1 : 0;
    case 15: return state == "FIELDGOALRETURN"sv ? 1 : 0;
    default: return 0;
  }
}

bool ComputerDecides(int side, bool offensiveDecision) {
  if (CoachIs(side, 'C')) return true;
  return offensiveDecision ? Session.ComputerCoachesBothOffenses == "Y"sv : Session.ComputerCoachesBothDefenses == "Y"sv;
}

void SetPlaybox() {
  GameState& g = G();
  // Entry checks.
  if (g.WaitingForDefenseAudible == 1 || g.AutoplayExitRequested == 1 || GameWindow.AudibleWindowVisible) return;
  g.CurrentDown = std::min<int16_t>(g.CurrentDown, 4);
  if (g.PlayboxState == "DEFENSE-AUDIBLE") return;

  // The speed of this call is known before the snap is prepared, so an instant game's first
  // call shows nothing either.
  if (g.InternetClientActive != "Y") Game.InstantGame = BothComputer() && Speed() == "INSTANT" ? "Y" : "N";

  enum class Step { PassHead, PostPlay, EndOfGame };
  Step step = Step::PostPlay;
  if (!PrepareSnap()) {
    step = Step::EndOfGame;
  } else if (g.InternetClientActive == "Y") {
    step = Step::PassHead;
  } else {
    Game.InstantGame = BothComputer() && Speed() == "INSTANT" ? "Y" : "N";
    g.NewSeriesFlag = MadeCode<"N">;
  }

  for (int pass = 0; pass < MaxSequencerPasses; ++pass) {
    if (step == Step::PassHead) {
      // A shown game comes back through the snap preparation for every step; an instant game
      // loops here instead, so it sets the field-goal figures of an offence's snap itself and
      // the coach's kick estimate finds the same game at both speeds.
      if (pass > 0 && !Shown() && g.PlayboxState == "OFFENSE") PrepareFieldGoalFigures();
      PassHead();
      const bool finishedBeforePlay = g.GameFinished == "Y";
      if (Dispatch() == Flow::Return) return;
      // A play can hand the rest of the game to a pass of its own (a kick that never gets off
      // runs the next snap itself). When that pass has finished the game, this one has nothing
      // left to do: going on would mark the finished game instant again and refresh a closed window.
      if (!finishedBeforePlay && g.GameFinished == "Y") return;
      step = Step::PostPlay;
    }
    if (step == Step::PostPlay) {
      if (PostPlay() == Flow::Return) return;
      step = Step::EndOfGame;
    }
    if (EndOfGame() == Flow::Return) return;
    step = Step::PassHead;
  }
}

}  // namespace gv
