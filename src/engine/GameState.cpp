#include "engine/GameState.h"

#include <memory>
#include <utility>

#include "engine/CoinToss.h"
#include "engine/EngineHooks.h"
#include "engine/PlayLines.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "engine/GamePreparation.h"
#include "engine/GameSetupState.h"
#include "engine/HashMark.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/GameStateHooks.h"
#include "league/TeamFiles.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "engine/GameWeather.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"

namespace gv {

GameState Game;

void InstallGameStateHooks() {
  GameStateHooks.InternetClientActive = [] { return Game.InternetClientActive == "Y"; };
  GameStateHooks.InternetHostActive = [] { return Game.InternetHostActive == "Y"; };
  GameStateHooks.SetComputedStatValue = [](double value) { Game.ComputedStatValue = value; };
  GameStateHooks.SetInjuredPlayer = [](int gamesOut, int slot, int side) {
    Game.InjuryGamesOut = gamesOut;
    Game.InjuredSlot = slot;
    Game.InjuredSide = side;
  };
  GameStateHooks.SetSituationLevel = [](int level) { Game.SituationLevel = level; };
}

// Installed as the program loads too, so the store reaches the game state in a process that
// never runs ResetProgramState.
const bool GameStateHooksInstalledAtLoad = (InstallGameStateHooks(), true);

GameState::GameState(const GameState&) = default;
GameState::GameState(GameState&&) noexcept = default;
GameState& GameState::operator=(const GameState&) = default;
GameState& GameState::operator=(GameState&&) noexcept = default;

namespace {
// The plan of a side with no team, built with the program's other tables rather than on the
// first look-up, so that a look-up checks no guard. Nothing looks a plan up while the program's
// tables are still being built.
const TeamGamePlan NoSideGamePlan{};
}  // namespace

const TeamGamePlan& SideGamePlan(int side) {
  if (side < 1 || side > SideCount) return NoSideGamePlan;
  const int team = League.SlotTeamNumber[side];
  // Read through the const table: a plan only looked at is not marked as changed.
  return team >= 1 && team <= MaxTeamNumber ? std::as_const(League.GamePlans)[team] : NoSideGamePlan;
}

int PlannedFormation(int formation, int side, bool offense) {
  if ((formation != 1 && formation != 2) || side < 1 || side > TeamSlotCount) return formation;
  // By team slot, not game side: the play-analysis bench plays its teams from slots 3 and 4.
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return formation;
  const TeamGamePlan& plan = League.GamePlans[team];
  const int choice = offense ? plan.OffenseFormationChoices[formation] : plan.DefenseFormationChoices[formation];
  return choice != 0 ? choice : formation;
}

void SetPlannedFormationTables() {
  Game.OffenseFormationTableIndex = PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true);
  Game.FormationTableIndex = PlannedFormation(Game.DefenseFormation, Game.DefenseSide, false);
}

namespace {

// The per-play resets write each field by name: a list of pointers walked in a loop cost a load,
// a store and the loop's count and test for every field.
template <class... T>
void ZeroEach(T&... fields) {
  ((fields = 0), ...);
}
template <class... T>
void ClearEach(T&... fields) {
  (fields.clear(), ...);
}
template <class V, class... T>
void SetEach(const V& value, T&... fields) {
  ((fields = value), ...);
}

// "N" as a whole code: copying it is the same bytes as writing the letter, without the length
// count and the padding's clearing.
const GameCode NoFlag{"N"};

void KeepTouchdownPlay() {
  if (Game.TouchdownScored != "Y") return;
  Game.TouchdownPlayCategory = Game.PlayCategory;
  Game.TouchdownYardsGained = Game.YardsGained;
  Game.TouchdownPassResult = Game.PassResult;
  Game.TouchdownFumbleResult = Game.FumbleResult;
}

void ClearDriveOptions() {
  if (Game.DrivePlays == 0) {
    Game.HeadOutOfBounds = "N";
    Game.MustPass = "N";
    Game.NoHuddleOn = "N";
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
    Game.StayIn = 0;
    Game.DefensiveStyle = "NORMAL";
    Game.AmbienceTickCount = 99999;
  }
  if (SideGamePlan(Game.OffenseSide).LockShotgun == 0) Game.ShotgunFormation = "N";
}

void RestartPlayDefaults() {
  Game.NarrationFirstLine = 1;
  Game.PenaltyAllowed = 1;
  Game.FumbleForced = 1;
  Game.PlayStands = "Y";
  Game.FieldGoalResult = " ";
  Game.RunSupport = "NORMAL";
  Game.DefensiveRunFocus = "NORMAL";
  Game.CoverageDepth = "NORMAL";
  if (Game.StrongSide.empty()) Game.StrongSide = "R";
}

void ClearPlayNumbers() {
  GameState& g = Game;
  g.PlayCategory = 0;
  g.YardsGained = 0;
  g.FumbleReturnYards = 0;
  g.KickDistance = 0;
  g.KickReturnYards = 0;
  g.InterceptionReturnYards = 0;
  g.PassAirYards = 0;
  g.PenaltyYards = 0;
  g.FoulSpotYards = 0;
  g.ReturnFoulSpotLine = 0;
  g.TackOnPenaltyYards = 0;
  g.PuntPenaltyOption = 0;
  g.BlitzerCount = 0;
  g.KeyedRunner = 0;
  g.AudibleChance = 0;
  g.AudibleCalled = 0;
  g.AudibleOptionOn = 0;
  g.AudibleApplied = 0;
  g.HardCountOn = 0;
  g.RoutePlusOption = 0;
  g.ComboPassOn = 0;
  g.OptionPlay = 0;
  g.TripleOptionCall = 0;
  g.RunPassOptionCall = 0;
  g.RunSupportOn = 0;
  g.BlitzDisguiseOption = 0;
  g.ShownCoverageDepth = 0;
  g.TimeoutClockPause = 0;
  g.PuntReturnLineupChanged = 0;
  g.KickReturnLineupChanged = 0;
  g.PuntingLineupChanged = 0;
  g.PuntCoverageBonus = 0;
  g.ShortKickLength = 0;
  ZeroEach(g.TacklerRosterSlot, g.AssistTacklerSlot, g.InterceptorSlot, g.DeflectorSlot, g.SackerSlot,
           g.HurrierSlot, g.SecondRusherSlot, g.SackAllowedBlocker, g.BadRunBlocker, g.BigHoleBlocker,
           g.PenalizedPlayer, g.PursuitDefender1, g.PursuitDefender2, g.PursuitDefender3,
           g.InterceptionLateralPlayer, g.FumbleLateralPlayer, g.LateralReceiver);
  ZeroEach(g.InjuryGamesOut, g.InjuryStoppageWaived, g.QuarterJustEnded, g.OvertimeStillOpen,
           g.OnsideKickForced, g.DownDistanceApplied, g.ScoreNoteAdded, g.BigPlayMark, g.VideoRunning,
           g.TouchdownCelebration, g.MissedFieldGoalReturned, g.UnexpectedKickReturner, g.ContestedCatch,
           g.DivingCatch, g.LeapingCatch, g.PassThroughEndZone, g.EndZoneHoldingSafety, g.ExtraPointDone,
           g.NoSnapPlay, g.PreSnapFoulPlay, g.CpuCallRequested, g.SelectedQuickDefense, g.TimeoutRunoffSeconds,
           g.TrackerExempt, g.FreePlayPending, g.KickoffToGoalLine, g.SafeReturnCall, g.PuntHitReceiver,
           g.CoverDeepRemainder, g.AnalysisVsListsFilled, g.ComputerDefenseAdjusted, g.DefenseAlertShown,
           g.PlayerNotReady, g.PreSnapMovementCalled, g.NowPlayingDownRefresh, g.BreakawayPlay,
           g.DroppedBallRecovered, g.SidelineFinish, g.FlagPickedUp, g.FocusPlayerMentioned);
  ZeroEach(g.CompletionNarrated, g.PasserHit, g.RunTacklerNamed, g.NarratedTacklerSlot,
           g.NarratedPassRushSlot, g.NarratedCoverDefenderSlot, g.CatchLineWritten, g.PassKnockedDown,
           g.PunterIntroSpoken, g.KickerIntroSpoken, g.KickSpeechLine, g.RunTypeSpeechLine, g.VideoCommentLine,
           g.PassArrivalLine, g.PassDefenderSlot, g.MissedTackleLine, g.MissedTackleDefender,
           g.TightCoverageNarrated, g.LooseBallOnPlay, g.FirstDownMentioned, g.LongGainMentioned,
           g.BreakawayCalled, g.StillOnFeetMentioned, g.OneManToBeatMark, g.BreakawayMark,
           g.SidelineCutMentioned, g.TackleNarrated, g.CatchCalledThenLost, g.TightCoverage, g.ThrowAwayCalled,
           g.FacemaskLineIndex, g.FacemaskNotCalled, g.PasserHitNarrated, g.WobblyPassCalled,
           g.PasserHitLineIndex);
  // The narration's line markers belong to the play just told.
  NarrationState& n = Narration;
  ZeroEach(n.PlayStartLine, n.PlayEndLine, n.AudibleNarrationLine, n.FlagNarrationLine, n.FumbleNarrationLine,
           n.FirstDownNarrationLine, n.TouchdownNarrationLine);
}

void ClearPlayFlags() {
  GameState& g = Game;
  SetEach(NoFlag, g.TouchdownScored, g.FumbleResult, g.PenaltyOnPlay, g.PenaltyEnforced, g.PenaltyLossOfDown,
          g.PenaltyAutoFirstDown, g.PenaltyAutoAccepted, g.PenaltyAutoDeclined, g.PenaltyAddedToPlay,
          g.OffsettingPenalties, g.ReturnTeamFoul, g.PreSnapFoul, g.EndedOutOfBounds, g.FirstDownGained,
          g.PossessionChanged, g.InjuryOnPlay, g.FumblePossessionSwitched, g.FumbledPitch, g.RareFumbleReturn,
          g.PasserScrambled, g.QbRollout, g.QbPressured, g.QbHurried, g.BadThrow, g.PassDropped, g.TippedPass,
          g.KickPreSnapFoul, g.KickoffNoReturn, g.WatchFakePunt, g.WatchOnsideKick, g.SafetyBlitz,
          g.CornerBlitz, g.MotionCalled, g.PlayAction, g.RunCounter, g.NoDumpOff, g.TimeoutCalledThisSnap,
          g.RunnerInOpenField, g.FieldRedrawPending);
  ClearEach(g.PassResult, g.KickResultCode, g.PlayDecisionCode, g.PenaltyKindCode, g.PenaltySideCode);
  ClearEach(g.PassRoute, g.PenaltyFoulText, g.ChallengeableCall, g.PuntReturnCall, Narration.NarratorSynopsis,
            Narration.SynopsisNotes, g.InjuryNarrationText, g.HurrierName, g.BallCarrierName,
            g.ReverseRunnerName, g.LeadBlockerName);
  // Pass detail names.
  g.SackerName.clear();
  g.TippedPassDefenderName.clear();
}

void EmptyPlayTables() {
  GameState& g = Game;
  g.TimeoutWanted.Fill(std::string());
  g.BlitzFlags.Fill(0);
  g.BlitzListSelected.Fill(0);
  g.DoubledReceivers.Fill(0);
  g.QbSpy.Fill(0);
  for (int s = 1; s <= GameSideCount; ++s) {
    g.ExtraPassBlockerOn[s].Fill(0);
    g.ExtraPassBlockerPlayer[s].Fill(0);
  }
  g.RbWideFlags.Fill(0);
  g.RbWideSlots.Fill(0);
  g.RbWidePlayers.Fill(0);
  for (auto& side : League.UsageTriggered) side.Fill(0);
  Narration.NarrationLineCodes.Fill(0);
  g.LineInjuredSide.Fill(0);
  g.LineInjuredSlot.Fill(0);
  g.LineSeriousInjurySide.Fill(0);
  g.LineSeriousInjurySlot.Fill(0);
  g.CatchStyle.clear();
}

// The spot of the opening kickoff: the kickoff line's distance from the receivers' goal.
int KickoffSpot(int kickoffLine) {
  switch (kickoffLine) {
    case 30: return 70;
    case 35: return 65;
    case 40: return 60;
    default: return 100 - kickoffLine;
  }
}

// September to December by the home team's decided games (list index 8 .. 11).
int WeatherMonthIndex(int decidedGames) {
  if (decidedGames <= 3) return 8;
  if (decidedGames <= 7) return 9;
  if (decidedGames <= 11) return 10;
  return 11;
}

// The run and tackle narration's per-play marks.
void ClearRunNarrationMarks() {
  GameState& g = Game;
  g.AssistTacklerName.clear();
  g.NarratedTacklerCount = 0;
  g.NarratedTacklerSlots.Fill(0);
  g.PlayEndLineWritten = 0;
  g.PlayerNicknameText.clear();
  g.SpotYardLineText.clear();
  g.ReceiverHitNarrated = 0;
}

// The values the kick narration settles for one play.
void ClearKickNarrationValues() {
  GameState& g = Game;
  g.PuntOutkicksReturner = 0;
  g.PuntBouncedBack = "N";
  g.PuntReturner = 0;
  g.BobbleNarrated = 0;
  g.PuntHitPlayer = 0;
  g.KickBlockerPlayer = 0;
  g.KickBlockerName.clear();
  g.MissedFieldGoalCatchSpot = 0;
  g.MissedFieldGoalReturnYards = 0;
  g.OnsideKickReceived = "N";
  g.PlayEndYardLine = 0;
  g.RouteWord.clear();
  g.ReceiverCoverageLevel = 0;
  g.CoverageNarrated = 0;
}

// The pass narration's per-play flags.
void ClearPassNarrationFlags() {
  GameState& g = Game;
  g.NoOpenReceiverNarrated = 0;
  g.PassRushChaseNarrated = 0;
  g.HitAfterThrowNarrated = 0;
  g.ResultNarrated = 0;
  g.ReceiverNamed = 0;
  g.AcrobaticCatchAttempt = 0;
  g.CatchSpotTold = 0;
  g.BallSpotText.clear();
  g.PassThrownAway = 0;
}

}  // namespace

void ResetPlayState() {
  SetWeatherFootingModifier();
  KeepTouchdownPlay();
  Game.LastPassResult = Game.PassResult;
  ClearDriveOptions();
  if (Game.ClockStopped == "Y") Game.OffenseTempo = 0;
  RestartPlayDefaults();
  ClearPlayNumbers();
  ClearPlayFlags();
  EmptyPlayTables();
  ClearRunNarrationMarks();
  ClearKickNarrationValues();
  ClearPassNarrationFlags();
}

void ResetGameTallies() {
  GameState& g = Game;
  for (BySide<int32_t>* tally :
       {&g.TeamScore, &g.TeamFirstDowns, &g.TeamTurnovers, &g.TeamSackYardsLost, &g.TeamPenalties,
        &g.TeamPenaltyYards, &g.ThirdDownAttempts, &g.ThirdDownConversions, &g.FourthDownAttempts,
        &g.FourthDownConversions, &g.TeamNetOffense, &g.SidePlayCount, &g.TeamSafeties, &g.TeamKickReturns,
        &g.TeamKickReturnYards, &g.TeamPunts, &g.TeamPuntYards, &g.TeamPuntReturns, &g.TeamPuntReturnYards,
        &g.TeamExtraPointAttempts, &g.TeamExtraPointsMade, &g.TeamFieldGoalAttempts, &g.TeamFieldGoalsMade})
    tally->Fill(0);
  for (auto& side : g.QuarterScores) side.Fill(0);

  // The team totals the play statistics keep for the two game slots.
  TeamStatsState& t = TeamStats;
  for (ByTotalsSlot<int32_t>* total :
       {&t.TeamPassAttempts, &t.TeamPassCompletions, &t.TeamPassingYards, &t.TeamLongestPass, &t.TeamBadPasses,
        &t.TeamPasses25Plus, &t.TeamInterceptionsThrown, &t.TeamPassingTouchdowns, &t.TeamTimesSacked,
        &t.TeamRushingAttempts, &t.TeamRushingYards, &t.TeamRuns10Plus, &t.TeamRushingFirstDowns,
        &t.TeamLongestRun, &t.TeamRushingTouchdowns, &t.TeamReceptions, &t.TeamDroppedPasses, &t.TeamPassTargets,
        &t.TeamReceivingYards, &t.TeamReceptions25Plus, &t.TeamReceivingFirstDowns, &t.TeamLongestReception,
        &t.TeamReceivingTouchdowns, &t.TeamKickReturns, &t.TeamKickReturnYards, &t.TeamLongestKickReturn,
        &t.TeamKickReturnTouchdowns, &t.TeamPuntReturns, &t.TeamPuntReturnYards, &t.TeamFairCatches,
        &t.TeamLongestPuntReturn, &t.TeamPuntReturnTouchdowns, &t.TeamTackles, &t.TeamSacks, &t.TeamDeflections,
        &t.TeamHurries, &t.TeamStuffs, &t.TeamFumbles, &t.TeamFumbleRecoveries, &t.TeamFumbleReturnTouchdowns,
        &t.TeamInterceptionsMade, &t.TeamInterceptionReturnYards, &t.TeamLongestInterceptionReturn,
        &t.TeamInterceptionReturnTouchdowns})
    for (int side = 1; side <= GameSideCount; ++side) (*total)[side] = 0;

  g.ScoringLines.Fill(std::string());
  g.ScoringLineFilmRecord.Fill(0);
  g.ScoringLineCount = 1;
  g.DriveLines.Fill(std::string());
  g.DriveLineFilmRecord.Fill(0);
  g.DriveLineCount = 0;
  g.DrivePlays = 0;
  g.DriveYards = 0;
  g.DriveSecondsElapsed = 0;
  g.DriveClockText.clear();
  g.DriveResultText.clear();

  // The situation the last game ended in (its clock, down, spot, sides and the coach's reading
  // of them) is no start for this one: the teams' lineup fill reads it while they load.
  static const std::unique_ptr<const GameState> fresh = std::make_unique<const GameState>();
  const GameState& f = *fresh;
  g.GameQuarter = f.GameQuarter;
  g.QuarterSecondsLeft = f.QuarterSecondsLeft;
  g.GameSecondsLeft = f.GameSecondsLeft;
  g.SecondsLeftInHalf = f.SecondsLeftInHalf;
  g.CurrentDown = f.CurrentDown;
  g.YardsToGo = f.YardsToGo;
  g.YardsToGoal = f.YardsToGoal;
  g.OffenseSide = f.OffenseSide;
  g.DefenseSide = f.DefenseSide;
  g.TimeoutsLeft = f.TimeoutsLeft;
  g.ScoreMargin = f.ScoreMargin;
  g.PlanDown = f.PlanDown;
  g.ToGoBucket = f.ToGoBucket;
  g.FieldZone = f.FieldZone;
  g.TimeBucket = f.TimeBucket;
  g.ScoreBucket = f.ScoreBucket;
  g.PlayUrgency = f.PlayUrgency;
  g.SituationLevel = f.SituationLevel;
  g.BlowoutFlag = f.BlowoutFlag;
  g.CloseGameLate = f.CloseGameLate;
  g.CrunchTime = f.CrunchTime;
  // The computer coach's exchanged ends and outside linebackers belong to the game they were
  // made in.
  g.DefenseLineSwapFlags = f.DefenseLineSwapFlags;
  g.LinebackerSwapFlags = f.LinebackerSwapFlags;
  // The defence's last call of the last game (its front, support, style and coverage) is no
  // call of this one: the first plays' film captions and the coach's reading start fresh.
  g.DefensiveCall = f.DefensiveCall;
  g.PreviousDefensiveCall = f.PreviousDefensiveCall;
  g.CoverageType = f.CoverageType;
  g.PreviousCoverageType = f.PreviousCoverageType;
  g.CoverageDepth = f.CoverageDepth;
  g.PreviousCoverageDepth = f.PreviousCoverageDepth;
  g.PreviousRunFocus = f.PreviousRunFocus;
  g.DefensiveRunFocus = f.DefensiveRunFocus;
  g.RunSupport = f.RunSupport;
  g.DefensiveStyle = f.DefensiveStyle;
  g.ReceiverCoverageDepth = f.ReceiverCoverageDepth;
  // Nor are its man-coverage match-ups: the first pass's target weighs each receiver against
  // the defender covering him, who must be one of this game's defenders or none.
  g.CoveringDefender = f.CoveringDefender;
  g.CoveringDefenderSlot = f.CoveringDefenderSlot;
  // Each snap recounts the tight ends of a three-back formation's table entry from its lineup;
  // the count the last game's last snap left is no count of this game's teams, whose first
  // calls read the entry before any snap of theirs has recounted it.
  static const std::unique_ptr<const FormationTableState> filled = std::make_unique<const FormationTableState>();
  Formations.OffenseFormationTightEnds = filled->OffenseFormationTightEnds;
  // Each game records the starting lineups of its own first snaps.
  g.StartingOffenseLines = f.StartingOffenseLines;
  g.StartingDefenseLines = f.StartingDefenseLines;
  g.OffenseStartersRecorded = f.OffenseStartersRecorded;
  g.DefenseStartersRecorded = f.DefenseStartersRecorded;
  // The game's scouting log: the box keeps the whole list, so none of the last game's entries
  // may stand past this game's count.
  g.GameOffenseScouting = f.GameOffenseScouting;
  g.GameDefenseScouting = f.GameDefenseScouting;
  g.GameOffenseScoutingCount = f.GameOffenseScoutingCount;
  g.GameDefenseScoutingCount = f.GameDefenseScoutingCount;
  // Likewise the injury reports and highlights: the box stores every line, counted or not.
  g.TeamInjuryReport = f.TeamInjuryReport;
  g.TeamInjuryReportCount = f.TeamInjuryReportCount;
  g.BoxHighlightLines = f.BoxHighlightLines;
  g.BoxHighlightFilmRecord = f.BoxHighlightFilmRecord;
  g.BoxHighlightCount = f.BoxHighlightCount;
}

void InitGameState() {
  PrepareGameTeams();

  Game.WindowCallerContext = "GAME";
  Session.GameSessionActive = "Y";
  for (auto& side : League.RestPlaysLeft) side.Fill(0);

  const TeamRecord& home = League.SlotTeam[2];
  Game.SetupMonthIndex = WeatherMonthIndex(home.Wins + home.Losses + home.Ties);
  Game.WeatherChosen = 0;
  Game.GameSetupAccepted = 0;
  // A new game's temperature box starts empty: the temperature the last game left there must
  // not decide whether this game's temperature is handled (and drawn for).
  GameSetup.TempText.clear();
  SetWeather();

  Game.OffenseTempo = 0;
  Game.ZoomTarget = "N";
  Game.GameOver = "N";
  Game.GameWindowReady = "Y";
  Game.ResumedGame = "N";
  Game.GameFinished = "N";
  Game.TeamScore.Fill(0);

  Game.QuarterSecondsLeft = LeagueRules.QuarterMinutes * 60;
  Game.GameQuarter = 1;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = static_cast<int16_t>(KickoffSpot(LeagueRules.KickoffLine));

  SelectPlayFormations();
  Game.OffensePlayCall = "KICKOFF";

  for (int side = 1; side <= GameSideCount; ++side) {
    League.CurrentTeamSlot = side;
    ResetTeamGameTotals();
  }
  for (int side = 1; side <= GameSideCount; ++side) {
    Game.TimeoutsLeft[side] = LeagueRules.Timeouts;
    Game.TeamTurnovers[side] = 0;
    Game.TeamFirstDowns[side] = 0;
    Game.TeamSackYardsLost[side] = 0;
    Game.TeamPenalties[side] = 0;
    Game.TeamPenaltyYards[side] = 0;
  }

  if (RTrim(Session.CoachType[1]) + RTrim(Session.CoachType[2]) == "CC") {
    Game.QuickAutoGame = "Y";
    if (Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT") Game.TeamLoopIndex = 0;
  }
  if (Game.QuickAutoGame == "Y") TossCoin();

  Game.BlowoutFlag = "N";
  Game.TwoMinuteWarningGiven[2] = "N";
  Game.TwoMinuteWarningGiven[4] = "N";
  for (auto& side : Game.QuarterScores) side.Fill(0);
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";

  SelectPlayFormations();
  Game.PlayboxState = "KICKOFF";
}

}  // namespace gv
