#pragma once
// The values of the game in progress, read and written directly by the play routines, the
// lineups and the game windows. There is one game at a time. Side numbers are 1 (visiting
// team, team slot 1) and 2 (home team, team slot 2); flags written "Y"/"N" are one-letter
// texts.
//
// The values are grouped in headed blocks: the period and clock, possession and the ball
// spot, the scores and per-side counters, the calls of both coaches, the result values of the
// play being run, the play log, and the tendencies the game preparation derives. Tables by
// play are indexed by PlayCount + 1 for the play being run.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameCode.h"
#include "engine/PlayLog.h"

#include "league/LeagueState.h"
#include "league/Parks.h"
#include "narration/PlayLineHistory.h"
#include "platform/OneBased.h"

namespace gv {

// Per-side tables hold four sides: a game plays sides 1 and 2 (team slots 1 and 2), and the
// play-analysis bench runs the same play routines with its offence as side 3 and its defence
// as side 4 (team slots 3 and 4). Range checks use SideCount; everything that walks the sides
// of a game (its set-up, statistics, box score, saved files) walks GameSideCount sides only,
// so no record layout changes.
inline constexpr int SideCount = 4;
inline constexpr int GameSideCount = 2;
// Plays a game can hold in its per-play tables (the presentation stops counting there).
inline constexpr int MaxPlaysPerGame = 300;
// Periods kept in the per-period scores: four quarters and the overtime periods.
inline constexpr int MaxScorePeriods = 10;
// Entries of the play log: every snap and every logged clock event of one game.
inline constexpr int MaxPlayLogEntries = 600;
// Tempo index of the pre-snap run-off table: 0 normal, 1 hurry-up, 2 slow, 3 let it run.
inline constexpr int LastTempo = 3;
// The run formula's name for the same limit.
inline constexpr int MaxGamePlays = MaxPlaysPerGame;
// Periods the line score keeps per side: four quarters and one overtime period.
inline constexpr int ScorePeriods = 5;
inline constexpr int MaxScoringLines = 50;
inline constexpr int MaxDriveLines = 50;
inline constexpr int MaxBoxHighlights = 50;
inline constexpr int MaxInjuryReportLines = 30;
inline constexpr int GameScoutingEntries = 150;  // entries of a side's scouting log of one game

template <class T>
using BySide = OneBased<T, SideCount>;
inline constexpr int ContextTopicCount = 101;  // topic numbers of the situational comments
// One element per player of each side: [side][roster slot].
template <class T>
using BySidePlayer = OneBased<OneBased<T, RosterSize>, SideCount>;
// One element per play of the game, at PlayCount + 1 for the play being run.
template <class T>
using ByPlay = OneBased<T, MaxPlaysPerGame + 1>;
using TempoTable = Indexed<double, 0, LastTempo>;

struct GameState {
  // Copies of the whole game (a test's or a replay's "game as it stood") are made by the
  // library's own copy, compiled once with the rest of it, instead of in every file that
  // copies one: the state holds thousands of texts.
  GameState() = default;
  GameState(const GameState&);
  GameState(GameState&&) noexcept;
  GameState& operator=(const GameState&);
  GameState& operator=(GameState&&) noexcept;
  ~GameState() = default;

  // ---- This game's scouting logs ----
  // Each side's runs and passes of this game in the scouting-entry layout; the count keeps
  // growing past GameScoutingEntries while the last entry is overwritten.
  BySide<OneBased<ScoutingEntry, GameScoutingEntries>> GameOffenseScouting;
  BySide<int32_t> GameOffenseScoutingCount;
  BySide<OneBased<ScoutingEntry, GameScoutingEntries>> GameDefenseScouting;
  BySide<int32_t> GameDefenseScoutingCount;

  // The session flags (game type, coach kinds) live in Session (league/SessionFlags.h).
  // 1 when the user put a resting player back in before his rest ended: [side][roster slot].
  BySide<OneBased<uint8_t, RosterSize>> RestingPlayerForcedIn;

  // ---- Possession and the play box ----
  GameCode PlayboxState;  // the call the next snap waits for ("KICKOFF", "OFFENSE" ...)
  uint16_t OffenseSide = 0;
  uint16_t DefenseSide = 0;

  // ---- Formations of the snap ----
  int32_t OffenseFormation = 0;  // 1..13
  int32_t DefenseFormation = 0;  // 1..16
  // The offensive and defensive formation whose personnel tables the snap uses (a flex
  // formation takes the personnel of the formation the game plan names for it).
  int32_t OffenseFormationTableIndex = 0;
  int32_t FormationTableIndex = 0;
  int32_t PreviousOffenseFormation = 0;
  int32_t PreviousDefenseFormation = 0;
  // The flex formation each side played at the start of its last drive (rotation).
  BySide<int32_t> LastOffenseFormation;
  BySide<int32_t> LastDefenseFormation;
  GameCode StrongSide;     // "R" or "L"
  int32_t BackfieldSet = 0;   // backfield set of the offence, 0 the formation's own


  // ---- Period and clock ----
  int32_t GameQuarter = 0;         // 1..4 quarters; 5 and up overtime periods
  int32_t QuarterSecondsLeft = 0;  // never below 0
  int16_t DriveSecondsElapsed = 0;
  int32_t GameSecondsLeft = 0;
  int32_t ClockBeforePlay = 0;
  double PlaySeconds = 0;          // what the snap, or the pre-snap run-off, takes off
  int32_t PlayStartClock = 0;
  std::string ClockEventText;      // "Two Minute Warning", "End Of Quarter" ... or empty
  int32_t NoSnapPlay = 0;          // 1: the play is only a clock event
  int32_t NoPlayClockEvent = 0;    // 1: a clock event left the offence without a snap
  GameCode ClockStopped = "N";
  int32_t OffenseTempo = 0;        // 0 normal, 1 hurry-up, 2 slow, 3 let the clock run
  int32_t SavedOffenseTempo = 0;
  TempoTable PreSnapRunoff;        // seconds before the next snap, by tempo
  TempoTable PreSnapRunoffMin;
  TempoTable PreSnapRunoffMax;
  int32_t PlayClockLength = 0;
  int32_t PlayClockSeconds = 0;    // 999 when stopped
  bool PlayClockLabelVisible = true;  // the play clock shown on the game window
  int32_t TwoMinuteWarningBeforeSnap = 0;
  int32_t TwoMinuteWarningInPlay = 0;
  int32_t ClockEventStoppedPlay = 0;
  OneBased<GameCode, 4> TwoMinuteWarningGiven;  // [quarter] "Y"/"N"
  int32_t TwoMinuteMarkSeconds = 0;
  int32_t QuarterJustEnded = 0;
  GameCode GameOver = "N";
  GameCode GameFinished = "N";
  GameCode GameWindowReady = "N";
  GameCode ResumedGame = "N";
  GameCode OvertimeGame = "N";
  int32_t CollegeStyleOvertime = 0;
  int32_t OvertimeStillOpen = 0;
  BySide<int32_t> SidePossessedInOvertime;
  BySide<int32_t> OvertimePossessionCount;
  int32_t FatigueBreakUpdate = 0;  // 1 while a break lets every player rest

  // ---- Ball spot, down and distance, the drive ----
  int16_t CurrentDown = 0;
  int16_t YardsToGo = 0;
  int16_t YardsToGoal = 0;         // 0..99 from the line of scrimmage to the opponent's goal
  int32_t YardsToGoalBeforePlay = 0;
  int32_t KickoffYardLine = 0;
  int16_t SecondHalfKicker = 0;
  int16_t SecondHalfReceiver = 0;
  int16_t CoinTossWinner = 0;
  int16_t CoinTossLoser = 0;
  int16_t SecondHalfChooser = 0;
  int32_t CoinTossChooser = 0;
  int32_t CoinTossCallerSide = 0;
  int32_t TossWinnerDeferred = 0;
  int16_t DrivePlays = 0;
  int16_t DriveYards = 0;
  std::string DriveResultText;
  std::string DriveClockText;
  int32_t RedZonePlays = 0;
  GameCode PossessionChanged = "N";
  GameCode FieldRedrawPending = "N";
  GameCode BallHash;            // "L+", "L", "M", "R", "R+"
  GameCode NextBallHash;

  // ---- Scores and per-side game counters ----
  // Every per-game tally of this struct (marked "per game" here and below) starts at zero for
  // each new game: ResetGameTallies owns the list.
  // Per game:
  BySide<int32_t> TeamScore;
  BySide<OneBased<int32_t, MaxScorePeriods>> QuarterScores;  // [side][period]
  BySide<int32_t> TimeoutsLeft;
  BySide<int32_t> TimeoutJustCalled;
  BySide<GameCode> TimeoutWanted;
  GameCode DefenseTimeoutWanted;
  BySide<int32_t> AudiblesLeft;
  BySide<int32_t> ChallengesLeft;
  BySide<int32_t> TeamFirstDowns;
  BySide<int32_t> TeamTurnovers;
  BySide<int32_t> TeamSackYardsLost;
  BySide<int32_t> TeamPenalties;
  BySide<int32_t> TeamPenaltyYards;
  BySide<int32_t> ThirdDownAttempts;
  BySide<int32_t> ThirdDownConversions;
  BySide<int32_t> FourthDownAttempts;
  BySide<int32_t> FourthDownConversions;
  BySide<int32_t> TeamNetOffense;
  BySide<int32_t> SidePlayCount;
  GameCode BlowoutFlag = "N";
  int32_t CrunchTime = 0;

  // ---- Plays of the game ----
  int32_t PlayCount = 0;           // plays run so far
  ByPlay<uint16_t> PlayOffenseSide;
  ByPlay<int32_t> PlayKindCode;    // 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 try, 7 bad snap
  // The play log: one entry per snap or logged clock event, PlayLogCount the newest.
  OneBased<BoxTextLine, MaxPlayLogEntries> PlayLog;
  OneBased<int32_t, MaxPlayLogEntries> PlayLogFilmRecord;
  int32_t PlayLogCount = 0;
  int32_t FilmRecordCount = 0;
  int32_t ScoringLineCount = 0;
  bool DeleteLastPlayEnabled = true;  // the game menu's "Delete Last Play"
  std::string GameMvpName;
  std::string GameInjuryList;
  // Set-up window values the game reads: month list index 0 January .. 11 December.
  int32_t SetupMonthIndex = 0;
  int32_t WeatherChosen = 0;
  int32_t GameSetupAccepted = 0;
  std::string WindowCallerContext;
  GameCode ZoomTarget = "N";
  int32_t ZoomReached = 0;
  GameCode InstantGame = "N";
  GameCode QuickAutoGame = "N";
  int32_t TeamLoopIndex = 0;
  GameCode ScenarioGameActive = "N";
  // Manual entry (ManualEntry.ManualEntryOn): the typed play time (empty when not typed).
  std::string ManualPlayTimeText;
  // Internet play.
  GameCode InternetHostActive = "N";
  int32_t InternetHostTeamSide = 0;
  // On the internet client at the end of the host's game: "Y" when the host's line score shows
  // the teams' records (a league game), as the host's final box said; empty otherwise. And the
  // host's quarter when the game ended (0 otherwise), which the box's periods follow while the
  // client's own scoreboard keeps the quarter it showed.
  std::string PeerBoxShowsRecords;
  int32_t PeerFinalQuarter = 0;
  // The host's box header (its heading with the date, park, weather and MVP, the line score,
  // summaries, team comparison and injury notes) as its own box file printed it, which the
  // client's box file prints in place of its own; and, when the host's league did not post the
  // game, what the host's program told its user (empty when it was posted).
  std::vector<std::string> PeerBoxHeaderLines;
  std::string PeerPostingNote;
  int32_t WaitingForDefenseAudible = 0;
  int32_t HostCallValid = 0;
  int32_t PeerBallCarrier = 0;
  GameCode InternetGame = "N";
  int32_t FieldExpandedForVideo = 0;

  // ---- Offensive call ----
  std::string OffensePlayCall;
  std::string PassRoute;
  GameCode RunDirection;
  int32_t BallCarrier = 0;         // roster slot
  int32_t BallCarrierSlot = 0;     // lineup slot
  int32_t PasserSlot = 0;          // roster slot of the passer
  GameCode TryChoice;
  GameCode HeadOutOfBounds = "N";
  GameCode MustPass = "N";
  GameCode NoHuddleOn = "N";
  GameCode ShotgunFormation = "N";
  int32_t PistolFormation = 0;
  int32_t StayIn = 0;
  GameCode MotionCalled = "N";
  GameCode PlayAction = "N";
  GameCode RunCounter = "N";
  GameCode QbRollout = "N";
  GameCode NoDumpOff = "N";
  int32_t HardCountOn = 0;
  int32_t RoutePlusOption = 0;
  int32_t AudibleOptionOn = 0;
  int32_t ComboPassOn = 0;
  OneBased<int32_t, 5> ComboPassRoutes;  // lineup slots 1..5: 0 none, 1 short .. 4 bomb
  int32_t OptionPlay = 0;
  int32_t TripleOptionCall = 0;
  int32_t RunPassOptionCall = 0;
  BySide<int32_t> KickingLeaderOrder;   // the side's kicking choice (roster slot)
  std::string PuntPlayCall;
  // Audibles and the resolved play.
  int32_t AudibleChance = 0;
  int32_t AudibleCalled = 0;
  int32_t AudibleApplied = 0;
  std::string PlayedOffenseCall;
  std::string PlayedPassRoute;
  int32_t PlayBallCarrier = 0;
  int32_t LoggedPlayCategory = 0;  // the category the play log is written by
  int32_t LadderSwitchOn = 0;
  std::string LadderPriorCall;
  std::string LadderPriorRoute;
  int32_t BustedPlayOdds = 0;
  // Backs and tight ends of the offence split wide, up to three each: 1 and the roster slot.
  OneBased<int32_t, 3> RbWideFlags;
  OneBased<int32_t, 3> RbWideSlots;
  OneBased<int32_t, 3> RbWidePlayers;
  OneBased<int32_t, 3> TeWideFlags;
  OneBased<int32_t, 3> TeWidePlayers;
  BySide<OneBased<int32_t, 5>> ExtraPassBlockerOn;
  BySide<OneBased<int32_t, 5>> ExtraPassBlockerPlayer;
  int32_t StatCheckFourthDownRuns = 0;
  int32_t StatCheckFourthDownPasses = 0;

  // ---- Defensive call ----
  int32_t SelectedQuickDefense = 0;
  int32_t ChosenDoubleCoverageDbs = 0;  // -1 none chosen
  BySide<int32_t> QbSpy;
  int32_t IdlePlayFlagA = 0;
  int32_t IdlePlayFlagB = 0;
  int32_t BlitzDisguiseOption = 0;
  int32_t ShownCoverageDepth = 0;
  GameCode DefensiveCall;  // "BASIC" ...
  GameCode PreviousDefensiveCall;
  GameCode CoverageType;  // "MAN" or "ZONE"
  GameCode PreviousCoverageType;
  BySide<GameCode> SideCoverageType;  // each side's chosen coverage
  GameCode CoverageDepth;             // "NORMAL" ...
  GameCode PreviousCoverageDepth;
  GameCode PreviousRunFocus;
  GameCode DefensiveRunFocus = "NORMAL";
  GameCode RunSupport = "NORMAL";
  GameCode DefensiveStyle = "NORMAL";
  OneBased<int32_t, RosterSize> BlitzFlags;  // by the defence's roster slot: 1 blitzes
  int32_t BlitzerCount = 0;
  OneBased<int32_t, LineupSlotCount> BlitzListSelected;
  int32_t KeyedRunner = 0;                     // roster slot the defence keys on
  OneBased<int32_t, 5> DoubledReceivers;       // roster slots double-covered
  int32_t DoubleCoverBacks = 0;
  int32_t DoubleCoverLinebackers = 0;
  int32_t RunSupportOn = 0;

  // ---- Replay challenge of the last play ----
  std::string ChallengeableCall;
  int32_t ChallengingSide = 0;
  int32_t ChallengeSuccessChance = 0;
  GameCode BoothReview = "N";
  std::string ChallengeOutcome;

  // ---- Result values of the play being run ----
  int32_t PlayCategory = 0;  // 0 none or delay, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 try
  int16_t YardsGained = 0;
  GameCode PassResult;    // "C", "X", "I", "K" or empty
  GameCode FumbleResult = "N";
  GameCode TouchdownScored = "N";
  GameCode SafetyScored = "N";
  GameCode FieldGoalResult = " ";
  GameCode KickResultCode;
  int16_t KickDistance = 0;
  int16_t KickReturnYards = 0;
  int32_t FumbleReturnYards = 0;
  int32_t InterceptionReturnYards = 0;
  int32_t PassAirYards = 0;
  int32_t PassDepth = 0;
  GameCode EndedOutOfBounds = "N";
  GameCode FirstDownGained = "N";
  GameCode MeasurementResult;
  GameCode PlayStands = "Y";
  GameCode PreSnapFoul = "N";
  int32_t PlayCanceled = 0;
  GameCode PenaltyOnPlay = "N";
  GameCode PenaltyEnforced = "N";
  GameCode PenaltyLossOfDown = "N";
  GameCode PenaltyAutoFirstDown = "N";
  GameCode PenaltyAutoAccepted = "N";
  GameCode PenaltyAutoDeclined = "N";
  GameCode PenaltyAddedToPlay = "N";
  GameCode OffsettingPenalties = "N";
  GameCode ReturnTeamFoul = "N";
  int16_t PenaltyYards = 0;
  int32_t FoulSpotYards = 0;
  // Where a return-team foul of a kick without a result code happened, in yards from the return
  // team's own goal line (0: no such foul on this play): the spot its yards are enforced from.
  int32_t ReturnFoulSpotLine = 0;
  int32_t TackOnPenaltyYards = 0;
  int32_t KickoffPenaltyYards = 0;
  int32_t PenaltyCarriedToKickoff = 0;
  int32_t PuntPenaltyOption = 0;
  GameCode PenaltyKindCode;
  GameCode PenaltySideCode;
  std::string PenaltyFoulText;
  GameCode PlayDecisionCode;
  GameCode InjuryOnPlay = "N";
  int32_t InjuredSlot = 0;
  GameCode FumblePossessionSwitched = "N";
  GameCode LastPassResult;
  int32_t TouchdownPlayCategory = 0;
  int16_t TouchdownYardsGained = 0;
  GameCode TouchdownPassResult;
  GameCode TouchdownFumbleResult;
  // Players credited on the play: roster slots, 0 none.
  int32_t TacklerRosterSlot = 0, AssistTacklerSlot = 0, InterceptorSlot = 0, DeflectorSlot = 0;
  int32_t SackerSlot = 0, HurrierSlot = 0, SecondRusherSlot = 0, SackAllowedBlocker = 0;
  int32_t BadRunBlocker = 0, BigHoleBlocker = 0, PenalizedPlayer = 0;
  int32_t PursuitDefender1 = 0, PursuitDefender2 = 0, PursuitDefender3 = 0;
  // ---- Credited players: the fourth pursuer, the tipped-pass defender, interception counts ----
  // Pursuers 1..4 hold a defence roster slot, 0 none, or 999 on kick plays (none drawn):
  // readers index only 1..100.
  int32_t PursuitDefender4 = 0;
  int32_t TippedPassDefender = 0;  // roster slot of the defence, 0 none
  // Interceptions thrown against man coverage, and those made by the target's own covering
  // defender (a checking report's counts).
  int32_t ManCoverInterceptions = 0, CoverManInterceptions = 0;
  int32_t InterceptionLateralPlayer = 0, FumbleLateralPlayer = 0, LateralReceiver = 0;
  std::string HurrierName, BallCarrierName, ReverseRunnerName, LeadBlockerName;
  // Pass and run details of the play ("Y"/"N").
  GameCode FumbledPitch = "N", RareFumbleReturn = "N", PasserScrambled = "N";
  GameCode QbPressured = "N", QbHurried = "N", BadThrow = "N", PassDropped = "N";
  GameCode TippedPass = "N", KickPreSnapFoul = "N", KickoffNoReturn = "N";
  GameCode WatchFakePunt = "N", WatchOnsideKick = "N", SafetyBlitz = "N", CornerBlitz = "N";
  GameCode TimeoutCalledThisSnap = "N", RunnerInOpenField = "N";
  std::string PuntReturnCall;
  std::string InjuryNarrationText;

  // ---- Per-play marks (cleared by every reset) ----
  int32_t PuntReturnLineupChanged = 0, PuntingLineupChanged = 0, PuntCoverageBonus = 0;
  int32_t ShortKickLength = 0, TimeoutClockPause = 0, InjuryGamesOut = 0;
  int32_t InjuryStoppageWaived = 0, OnsideKickForced = 0, DownDistanceApplied = 0;
  // 1 while a kickoff runs: the player markers keep their look until it is over.
  int32_t PlayerLabelsSuspended = 0;
  int32_t ScoreNoteAdded = 0, BigPlayMark = 0, VideoRunning = 0, TouchdownCelebration = 0;
  int32_t MissedFieldGoalReturned = 0, UnexpectedKickReturner = 0, ContestedCatch = 0;
  int32_t DivingCatch = 0, LeapingCatch = 0, PassThroughEndZone = 0, EndZoneHoldingSafety = 0;
  int32_t ExtraPointDone = 0, PreSnapFoulPlay = 0, CpuCallRequested = 0;
  int32_t TimeoutRunoffSeconds = 0, TrackerExempt = 0, FreePlayPending = 0;
  int32_t KickoffToGoalLine = 0, SafeReturnCall = 0, PuntHitReceiver = 0;
  int32_t CoverDeepRemainder = 0, AnalysisVsListsFilled = 0, ComputerDefenseAdjusted = 0;
  int32_t DefenseAlertShown = 0, PlayerNotReady = 0, PreSnapMovementCalled = 0;
  int32_t NowPlayingDownRefresh = 0, BreakawayPlay = 0, DroppedBallRecovered = 0;
  int32_t SidelineFinish = 0, FlagPickedUp = 0, FocusPlayerMentioned = 0;
  int32_t StripNarrated = 0, InjuryClockPause = 0, PlayerReturnAnnounced = 0;
  int32_t NarrationFirstLine = 1, PenaltyAllowed = 1, FumbleForced = 1;
  int32_t AmbienceTickCount = 0;
  // The narrator's situational comments told in this game: [side][topic] (1 critical play,
  // 2 windy conditions under side 1, 50 pounding runner, 51 tackling machine, 52 hot passer,
  // 53 cold passer, 101 drive kept alive) and [side][roster slot] for a player's last-game
  // line. Cleared before every game, never during one.
  OneBased<OneBased<int32_t, ContextTopicCount>, SideCount> ContextTopicUsed;
  BySidePlayer<int32_t> PlayerContextUsed;
  // Narration and video marks of the play.
  int32_t CompletionNarrated = 0, PasserHit = 0, RunTacklerNamed = 0, NarratedTacklerSlot = 0;
  int32_t NarratedPassRushSlot = 0, NarratedCoverDefenderSlot = 0, CatchLineWritten = 0;
  int32_t PassKnockedDown = 0, PunterIntroSpoken = 0, KickerIntroSpoken = 0, KickSpeechLine = 0;
  int32_t RunTypeSpeechLine = 0, VideoCommentLine = 0, PassArrivalLine = 0, PassDefenderSlot = 0;
  int32_t MissedTackleLine = 0, MissedTackleDefender = 0;
  int32_t TightCoverageNarrated = 0, LooseBallOnPlay = 0, FirstDownMentioned = 0;
  int32_t LongGainMentioned = 0, BreakawayCalled = 0, StillOnFeetMentioned = 0;
  int32_t OneManToBeatMark = 0, BreakawayMark = 0, SidelineCutMentioned = 0, TackleNarrated = 0;
  int32_t CatchCalledThenLost = 0, TightCoverage = 0, ThrowAwayCalled = 0, FacemaskLineIndex = 0;
  int32_t FacemaskNotCalled = 0, PasserHitNarrated = 0, WobblyPassCalled = 0;
  int32_t PasserHitLineIndex = 0;
  // Injured players named by the narration lines: [line].
  OneBased<int32_t, 60> LineInjuredSide, LineInjuredSlot;
  OneBased<int32_t, 60> LineSeriousInjurySide, LineSeriousInjurySlot;

  // ---- Tendencies and calibration of the game (set by the game preparation) ----

  double LeaguePlaysPerGame = 0;
  double ReplayRunAdjust = 0, ReplayInsideRunAdjust = 0, ReplayOutsideRunAdjust = 0;
  double ReplayCompletionAdjust = 0, ReplayInterceptionAdjust = 0, ReplaySackAdjust = 0;
  double ReplayPassYardsAdjust = 0, ReplayInterceptionReturnAdjust = 0;
  double ReplayPuntReturnAdjust = 0, ReplayKickoffReturnAdjust = 0;
  double ReplayPuntDistanceAdjust = 0, ReplayFieldGoalAdjust = 0;
  BySide<double> RunPercentFactor;
  BySidePlayer<int32_t> BenchPlays;
  BySide<int32_t> ComputerTempoLevel;  // hurry-up level 0..10 of a college side
  BySide<double> TeamYardsPerCompletion;
  BySide<int32_t> TeamRunPercent;      // 25..75
  BySide<double> TeamReceivingQuality; // 3.5..7.5
  int32_t PointSpread = 0;
  int32_t PointSpreadFavorite = 0;     // 0 none, 1 or 2
  int32_t EarlierTeamSeason = 0;
  int32_t SharedTeamCount = 0;         // teams in use in the league
  BySide<int32_t> SideColorScheme;
  BySide<int32_t> RotateCoverageOnBlitz;
  BySide<int32_t> PoorCallWarningOn;
  BySidePlayer<int32_t> ReceiverCoverPreference;
  // Per-player game counters of the substitution and fatigue models.
  BySidePlayer<int32_t> ConsecutiveSnaps, QuarterSnaps, PlayerPlayLoad, ExtraRecoveryFlag;
  BySidePlayer<int32_t> OverworkCount, ConsecutiveCarries, PlayerEjected, PlayerBlitzCount;
  BySidePlayer<int32_t> PasserHitsThisGame, PasserHitsImpactNoted, PlayerCoverageSetting;
  BySidePlayer<int32_t> GameActivePlayerCount;
  int32_t StarPlayerIndex = 0, StarPlayerSide = 0;
  std::string StarPlayerNote;
  // Starting values of a game's flags (cleared by the preparation).
  int32_t ManualEntryDismissed = 0, OffenseAudibleOffered = 0, DefenseAudiblePending = 0;
  int32_t CrossWind = 0, WeatherChangeCount = 0, DefensePlatoonAutoSet = 0;
  int32_t AutoShotgunApplied = 0, EffectSoundVolume = 0;
  int32_t GameUniformsLoaded = 0, JoinedAutoplayGame = 0, GameFinishedForAutoplay = 0;
  int32_t AutoplayExitRequested = 0, CloseGameHighlightShown = 0, DriveLineCount = 0;
  int32_t GameFormPainted = 0, GameSetupCancelled = 0, CoinTossWaitShown = 0;
  int32_t PostGameInjuryNoted = 0, PreGameIntroShown = 0, BoxHighlightCount = 0;
  int32_t CoinTossStarted = 0, ExpandedFieldShown = 0, SnowLevel = 0, RainLevel = 0;
  int32_t BoxSentToMembers = 0, GameDataSentToStatistician = 0, GameInjuryLineCount = 0;
  GameCode AutoplayDelayDone = "N", InternetSetupDone = "N";
  std::string HoldShortOfGoal, LocalTurnToAct;

  // ---- Values of the snap the run formula reads and writes ----
  // Modes: 1 while the formulas only evaluate a candidate call (no draw); 1 while the game
  // window fills its analysis lists (the formulas then compute nothing).
  int32_t PlayAnalysisActive = 0;
  int32_t AnalysisListsBusy = 0;
  // Play results ("Y"/"N" texts unless said otherwise).
  double RunPlayPercent = 0;       // expected share of runs, 40..60
  int32_t CoverageCushion = 0;  // -5 (tight) .. 5 (loose)
  OneBased<std::string, 11> ReceiverCoverageDepth;  // [offensive lineup slot]
  // The call of the snap.
  int32_t DirectSnapSlot = 0;
  int32_t PlayListCallActive = 0;
  // The defence of the snap.
  int32_t FreeSafetyFormationSlot = 0;
  // Team figures prepared for the game [side]: real yards per completion, share of running
  // plays in percent (25..75) and reception-weighted receiving rating; 0 until computed.
  // Match-up sums of the snap, set before it from the lineups.
  double DefenseRunPoints = 0;
  double OffenseRunBlockPoints = 0;
  double BacksRunBlockPoints = 0;
  double BaseBacksRunBlockPoints = 0;
  double DefenseOverallPoints = 0;
  double DefenseEraYardsPerCarry = 0;
  double CoverageShare = 0;
  int32_t DoubleCoverCount = 0;
  int32_t FirstBackPlayer = 0;
  // Analysis values of the game's plays [play number]; a write past the last play is
  // dropped.
  OneBased<double, MaxGamePlays> PlayAnalysisRunAverage;
  OneBased<double, MaxGamePlays> PlayAnalysisRunMedian;
  OneBased<int32_t, MaxGamePlays> PlayAnalysisGainPct;
  OneBased<double, MaxGamePlays> PlayAnalysisRunTdPct;
  OneBased<int32_t, MaxGamePlays> PlayAnalysisFirstDownPct;
  // Counters of the statistics-check report, only ever added to.
  int64_t StatCheckRunPointsTotal = 0;
  double StatCheckRunBlockTotal = 0;
  int32_t StatCheckRunPlays = 0;
  OneBased<int32_t, 6> StatCheckRunsBySituation;  // 1st, 2nd, 3rd 0-2, 3rd 3-7, 3rd 8+, 4th down
  OneBased<int32_t, 6> StatCheckRushYardsBySituation;
  OneBased<int32_t, 2> StatCheckRedZoneRuns;  // inside the 10, inside the 20
  OneBased<int32_t, 2> StatCheckRedZoneRushYards;
  OneBased<int32_t, 3> StatCheckRushTdByDistance;  // under 10, under 20, 20 and more yards
  OneBased<int32_t, DefenseFormationCount> StatCheckRunCount;  // [defensive formation]
  OneBased<int32_t, DefenseFormationCount> StatCheckRunYards;
  int32_t StatCheckRunTotal = 0;
  int32_t StatCheckRunYardsTotal = 0;

  // ---- The game's record for the box score: launch marks, weather, score, texts, side
  // totals and the play log (kept by the game flow, the play statistics and the end of
  // game; the printed box score reads them) ----
  int32_t PlayoffGameNumber = 0;     // 15 the championship game
  int32_t GameParkIndex = 0;         // stadium record, 0 none
  int32_t GameTemperature = 0;
  std::string WindText;
  std::string PrecipitationText;
  // Per game: the scoring and drive lines (a new game starts with none left over).
  OneBased<std::string, MaxScoringLines> ScoringLines;
  OneBased<int32_t, MaxScoringLines> ScoringLineFilmRecord;
  OneBased<std::string, MaxDriveLines> DriveLines;
  OneBased<int32_t, MaxDriveLines> DriveLineFilmRecord;
  OneBased<std::string, MaxBoxHighlights> BoxHighlightLines;
  OneBased<int32_t, MaxBoxHighlights> BoxHighlightFilmRecord;
  BySide<OneBased<std::string, MaxInjuryReportLines>> TeamInjuryReport;
  BySide<int32_t> TeamInjuryReportCount;
  std::string InjuryStatusUpdate;  // ", "-separated notes "<name> OK"

  // ---- Values of the snap that the play narration reads and writes ----
  // Situation and score (side 1 visitor, side 2 home).
  int16_t ScoreMargin = 0;          // offence's points minus the defence's, before the snap
  // The play and its calls.
  // Players the formulas drew for the play.
  std::string TacklerName;
  std::string DeflectorName;
  OneBased<int16_t, RosterSize> CoveringDefender;  // by the offence's roster slot: his man-coverage defender
  // Result of the play.
  int16_t BallSpotYardLine = 0;         // where a pass was caught; 0 or less: in the end zone
  double BadSnapOdds = 0;               // 1-in-n chance of a bad snap, 0 none
  // Fouls.
  int16_t TakeDelayPenalty = 0;
  // Set by the narration for the driver.
  GameCode UnsetFumbleMark = "N";
  std::string MeasurementCallPhrase;
  std::string MeasurementResultPhrase;
  // Weather.
  double FootingModifier = 0;           // below 0 on a wet field

  // ---- The play-call record's remaining fields and the snap sequencer's values ----
  // The kicking-game choice of a human (the number of the button or strategy entry, 1..8).
  int32_t SpecialTeamsChoice = 0;
  int32_t PlaySafe = 0;            // 1: the ball carrier protects the ball
  GameCode KickDefenseCall;     // "BLOCK", "WATCHFAKES", "TIME-DEFENSE" or empty
  GameCode KickReturnDecision;  // "R" return, "D" down it, empty none
  OneBased<int32_t, 3> TeWideSlots;
  OneBased<int32_t, 9> BlitzListPlayers;  // the defender shown in each blitz-list entry
  // The offence's quarterback the human defence last saw, by the offence's side, and the
  // offensive players it has seen in lineup slots 1..6 this game (1 seen).
  BySide<int32_t> DefenseScoutedQuarterback;
  BySide<OneBased<int32_t, RosterSize>> DefenseScoutedPlayer;
  // 1 while the computer defence has swapped the first two linemen or the first linebacker
  // slot of a formation: [side][defensive formation].
  BySide<OneBased<int32_t, DefenseFormationCount>> DefenseLineSwapFlags;
  BySide<OneBased<int32_t, DefenseFormationCount>> LinebackerSwapFlags;
  // The offence's blocker and wide flags as they stood when the defence's turn began.
  OneBased<int32_t, 5> SavedExtraPassBlockerOn;
  OneBased<int32_t, 3> SavedRbWideFlags;
  OneBased<int32_t, 3> SavedTeWideFlags;
  // Keys of the game-plan tables for the snap.
  // ---- Working values of the computer offensive coach ----
  double ClockAtSnap = 0;          // quarter seconds left as they will stand at the snap
  double BlitzRate = 0;            // the defence's blitzes per counted call
  int32_t DefenseCallsCounted = 0; // the defence's counted calls (the blitz rate counts above 10)
  double GamePlanPercent = 0;      // percent of running plays for the snap
  GameCode InsideRunCall;       // the snap's inside run kind ("DIVE", "TRAP", "OFFTACKLE")
  GameCode OutsideRunCall;      // the snap's outside run kind ("SWEEP", "PITCH" ...)
  int32_t KickerEraDistance = 0;   // kick distance by the kicker's own era
  int32_t KickerRange = 0;         // longest kick the coach trusts the kicker with

  int32_t PlanDown = 0;
  int32_t ToGoBucket = 0;          // 1..7 by yards to go
  int32_t FieldZone = 0;           // 1 beyond the 29, 2 from the 29 to the 10, 3 inside
  GameCode SpectatorPaused = "N";  // one-step latch of a computer-only shown game
  int16_t OffenseWindFlag = 0;
  GameCode WindDirection = "+";
  int32_t FieldGoalDistance = 0;
  double FieldGoalChance = 0;      // -99 while no chance was computed for the snap
  int32_t QuickSubsOpened = 0;
  int32_t DefenseCallStarted = 0;
  int32_t DefenseFormationChanging = 0;
  GameCode NewSeriesFlag = "N";
  GameCode RedrawForHumanDefense = "N";
  int32_t AnthemPlayed = 0;
  int16_t FirstHalfReceiver = 0;   // the side that received the opening kickoff
  int32_t SavedTeamLoopIndex = 0;  // TeamLoopIndex to restore when a zoom ends
  // The play clock of the coming decision and its label's text (" :25 ").
  GameCode PlayClockInUse = "N";
  std::string PlayClockCaption;
  // The internet client's side of a game (the host's is InternetHostTeamSide).
  GameCode InternetClientActive = "N";
  int32_t InternetClientTeamSide = 0;
  // The situation of the snap from the offence's view (the coaches' table keys).
  int32_t SecondsLeftInHalf = 0;
  int32_t TimeBucket = 0;          // 0..7
  int32_t ScoreBucket = 0;         // 0..10
  GameCode PlayUrgency;         // "MUST-PASS", "PASS++", "PASS+", "", "RUN+", "MUST-RUN"
  int32_t SituationLevel = 3;      // 1..5
  GameCode CloseGameLate = "N";
  // ---- The run and tackle narration's inputs and marks ----
  // The second defender near the play that the tackler draw names (empty: nobody).
  std::string AssistTacklerName;
  // The defenders the narration told missing a tackle, in order (roster slots of the
  // defence); the statistics credit each with a missed tackle.
  int32_t NarratedTacklerCount = 0;
  OneBased<int32_t, 30> NarratedTacklerSlots;
  int32_t PlayEndLineWritten = 0;  // 1: the closing tackle line of the play is written
  int32_t FacemaskTackleTally = 0; // facemask tackles told in this game
  std::string PlayerNicknameText;  // the tackler as the closing line names him
  std::string SpotYardLineText;    // the spot text of the closing line ("at the 35")
  int32_t ReceiverHitNarrated = 0; // 1: the receiver was told hit at the catch
  int32_t LastBackPlayer = 0;      // roster slot in the formation's last backfield slot, 0 none
  // ---- Snap resolution, play time, clock, down and distance and the closing phase ----
  // Inputs of the formulas: yards per carry, completion or return; the real-season long.
  double ComputedStatValue = 0;
  int32_t PlayerSeasonLong = 0;
  int32_t SecondaryReceiver = 0;   // roster slot of the second target, 0 none
  std::string InterceptorName;
  int32_t PassThrownAway = 0;      // 1: an incompletion thrown away on purpose
  // Real minus baseline of the analysis values, by play (shown games only).
  ByPlay<double> PlayAnalysisAverageDiff, PlayAnalysisGainDiff, PlayAnalysisFirstDownDiff;
  ByPlay<double> PlayAnalysisRunTdDiff, PlayAnalysisCompletionDiff, PlayAnalysisInterceptionDiff;
  ByPlay<double> PlayAnalysisPassTdDiff, PlayAnalysisPassAverageDiff, PlayAnalysisSackDiff;
  // The pass formula's per-play percentages and its average gain.
  ByPlay<double> PlayAnalysisCompletionPct, PlayAnalysisInterceptionPct, PlayAnalysisPassTdPct;
  ByPlay<double> PlayAnalysisSackPct, PlayAnalysisPassAverage;
  double PassAverageGain = 0;
  // Kicks read by the play time.
  double KickoffReturnYards = 0;
  int32_t KickoffClockStep = 0;
  // Injuries and the previous play.
  GameCode InjuryStatusCode;    // "ONE-PLAY", "BREATHER", "BELL-RUNG", "TEMP", "OUT" ...
  int32_t InjuredSide = 0;
  int32_t InjuryOnLastPlay = 0;
  GameCode LastPlayOutOfBounds = "N";
  GameCode ScheduledGame = "N";
  // Foul rates and the fight of the snap.
  double OffensePenaltyOdds = 0, DefensePenaltyOdds = 0;
  int32_t PenaltyEraAdjust = 0;
  int32_t FightFoulOnPlay = 0, FightSide = 0, FightPlayer = 0;
  GameCode ReviewingPastPlay = "N";
  // Closing phase.
  int32_t PeriodEndNoteAdded = 0;
  std::string PlayTimeText;
  BySide<int32_t> TeamSafeties;  // per game
  std::string PenaltyName;
  std::string PenaltyKindText;
  int32_t PreviousQuarterback = 0;
  int32_t DriveStartQuarter = 0;
  std::string DriveStartSpot;
  // Pass-depth tallies of the league statistics check [1 "SCREEN" .. 5 "BOMB"]: by the call
  // as it was played, and by the final call.
  OneBased<int32_t, 5> StatCheckOriginalCallPlays, StatCheckOriginalCallYards;
  OneBased<int32_t, 5> StatCheckOriginalCallAttempts, StatCheckOriginalCallCompletions;
  OneBased<int32_t, 5> StatCheckOriginalCallInterceptions;
  OneBased<int32_t, 5> StatCheckDepthPlays, StatCheckDepthYards, StatCheckDepthAttempts;
  OneBased<int32_t, 5> StatCheckDepthCompletions, StatCheckDepthInterceptions;

  // ---- Busted handoff ----
  // The offensive lineup slot (7..11) of the lineman left holding the ball on a "BUSTEDL".
  int32_t LoopIndexB = 0;
  // ---- Values of the snap the pass and fumble formulas read and write ----
  // Pre-play match-up values of the pass (set before the snap from the lineups).
  int32_t PassDepthFifths = 5;         // 2, 3, 5, 7 or 8: how far the coverage ratings count
  double DefensePassPoints = 0;        // coverage sum of the defenders off the line
  int32_t SecondaryCoverageRating = 0; // 0..12
  int32_t OtherBlitzers = 0;           // blitzers who are neither linemen nor linebackers
  double DefenseEraPassFactor = 0;     // 1.5 up to 1959 rising to 4.2 from 1980
  // A runner's keyed-correctly figure in yards (negative) [side][roster slot].
  BySidePlayer<double> KeyedCorrectlyRating;
  double QbScrambleYards = 0;          // yards a dumped-off pass adds from the scramble
  std::string SavedOffensePlayCall;    // the call kept while the yardage estimate runs
  // The pass formula's further analysis values of the game's plays [play number].
  ByPlay<double> PlayAnalysisQbRunPct, PlayAnalysisQbRunPctB, PlayAnalysisDumpPct;
  ByPlay<double> PlayAnalysisDumpPctB, PlayAnalysisPassSpare, PlayAnalysisAttemptPct;
  ByPlay<double> PlayAnalysisRouteDepth, PlayAnalysisFumblePct;
  // Pass counters of the statistics-check report, only ever added to.
  OneBased<int32_t, 5> StatCheckPassesBySituation;  // 1st, 2nd, 3rd 0-5, 3rd 6+, 4th down
  OneBased<int32_t, 5> StatCheckCompletionsBySituation;
  OneBased<int32_t, 2> StatCheckRedZonePasses;       // inside the 10, inside the 20
  OneBased<int32_t, 2> StatCheckRedZoneCompletions;
  int32_t StatCheckDumpOffPasses = 0;
  OneBased<int32_t, 3> StatCheckPassTdByDistance;   // under 10, under 20, 20 and more yards
  // ---- Pass detail flags ----
  // The pass rusher the credited-player choice names, and the defender told tipping a pass.
  std::string SackerName, TippedPassDefenderName;

  // ---- The computer defence's call: coverage swap, doubles and the zone-back row ----
  BySide<int32_t> CoverageSwap;      // 1: the cornerbacks' man assignments are exchanged
  int32_t DoubledReceiverCount = 0;  // receivers doubled when the doubles were chosen
  int32_t BlitzingBackCount = 0;     // blitzers behind the linemen and linebackers
  int32_t CoverDeepDbLimit = 0;      // most backs that may stay in zone (may be negative)
  int32_t CoverDeepChoice = 0;       // zone backs chosen, 0..3
  int32_t InjuryTimeout = 0;         // 1 while an injury stops the clock
  // The defence panel's zone-back row as the window draws it: the row label and the four
  // choice labels 0..3 (shown, switched on).
  struct ZoneBackLabel {
    bool Shown = false;
    bool On = false;
    std::string Caption;
  };
  std::string ZoneBackCaption;
  std::string ZoneBackTooltip;
  bool ZoneBackShown = false;
  Indexed<ZoneBackLabel, 0, 3> CoverDeepLabels;

  // ---- Loose-ball recovery of the play ----
  int32_t FumbleRecovererSide = 0;         // side of the player who recovered (0 none)
  int32_t FumbleRecovererSlot = 0;         // his roster slot
  int32_t FumbleRecoverySlot = 0;          // his lineup slot 1..11 in his side's formation
  GameCode BlockedKickLooseBall = "N";  // "Y" when the loose ball came from a blocked kick
  int32_t ClearedFumbleFlag = 0;
  int32_t VideoTacklerSlot = 0;            // defensive lineup slot of the tackler the video shows

  // ---- Field layout, hash mark, coin toss, periods and the penalty model ----
  // Where each offensive lineup slot stands across the field for the play, as a share of the
  // field's width from the middle: -0.5 the offence's far left, 0 the middle, 0.5 its far
  // right. The field display supplies it (all slots in the middle until it does); the game
  // only reads it.
  OneBased<double, LineupSlotCount> SlotAcrossField;
  // Each offensive lineup slot's lateral position for the play ("L+" .. "R+").
  OneBased<std::string, LineupSlotCount> SlotEndHash;
  int32_t WindSpeed = 0;              // miles per hour
  int32_t PlayCallBoxOpen = 0;        // 1 while the play-call box waits for a call
  // 1 once the narrator has announced where the side's drive starts; cleared at the start
  // of the game and after the second period.
  BySide<int32_t> FieldPositionSpoken;
  std::string SecondHalfFormText;     // the "SECONDHALF" message of the second-half window
  std::string CoinTossFormText;       // the "COINTOSSFORM" message of the coin toss
  std::string CoinTossCaption;        // the coin-toss window's caption
  GameCode PreviousMeasurement;    // the measurement result of the previous play
  // Candidate players of a flagged play (roster slots, last names).
  int32_t PickedOffensiveLineman = 0, PickedSkillPlayer = 0, PickedDefensiveLineman = 0;
  int32_t PickedLinebacker = 0, PickedDefensiveBack = 0, PickedCoverDefender = 0;
  int32_t TryKickDefender = 0, PickedQuarterback = 0;
  std::string PickedOffensiveLinemanName, PickedSkillPlayerName, PickedDefensiveLinemanName;
  std::string PickedLinebackerName, PickedDefensiveBackName, CoverDefenderName;
  std::string QuarterbackName, EndingTacklerName, TryKickDefenderName, ReturnerName;
  int32_t PenalizedSide = 0;
  int32_t PenaltyDecisionSide = 0;
  int32_t KickoffAssessChoice = 0;    // the referee window's field-goal choice: 1 now, 2 on the kickoff
  // Tallies of the league statistics check.
  int32_t RoughingPasserTally = 0, EncroachmentCount = 0, StatCheckPersonalFoulCount = 0;
  int32_t StatCheckPassInterferenceCount = 0, StatCheckHoldingCount = 0, StatCheckFalseStartCount = 0;
  int32_t DefensePenaltyTally = 0, OffensePenaltyTally = 0, SpecialTeamsPenaltyTally = 0;
  // ---- Pass match-ups, weather and the pass result's values of the snap ----
  // Pre-play pass match-up sums (set before the snap from the lineups).
  double OffensePassBlockPoints = 0;    // pass blocking of the eleven offensive players
  double DefenseSackPoints = 0;         // pass rush of the eleven defenders
  double LineSackPoints = 0;            // pass rush of the defensive line
  double BacksPassBlockPoints = 0;      // pass blocking of slots 1..5 in the called formation
  double BaseBacksPassBlockPoints = 0;  // and in the standard formation
  double SecondaryCoverageRatio = 0;
  double PassRushPressure = 0;
  int32_t LinebackerBlitzers = 0, OutsideLinebackerBlitzers = 0, InsideLinebackerBlitzers = 0;
  // Era figures averaged over the defence's players (percent).
  double DefenseEraCompletionPercent = 0, DefenseEraInterceptionPercent = 0, DefenseEraSackPercent = 0;
  // The target's covering defender: his defensive lineup slot (0 none), his coverage rating
  // (0 when he blitzes or there is none) and 1 when he plays out of his position.
  int32_t CoveringDefenderSlot = 0;
  double CoverDefenderPoints = 0;
  int32_t CoverDefenderOutOfPosition = 0;
  // Backs left in to block and the share of the sack floor they leave (1, 0.75, 0.5).
  int32_t BackfieldBlockers = 0;
  double BackfieldSackFloorFactor = 1;
  // Pass counters of the statistics-check report, only ever added to.
  double StatCheckPassPointsTotal = 0;
  int64_t StatCheckSackPointsTotal = 0;
  double StatCheckPassBlockTotal = 0;
  double DefensiveLineSackPoints = 0;
  double StatCheckReceiverTotal = 0;
  int32_t StatCheckPassPlays = 0;
  double StatCheckManCoverTotal = 0;
  int32_t StatCheckManCoverCount = 0;

  // ---- Coverage match-ups of the snap ----
  // The five receivers' roster slots in the order the man-coverage matcher serves them, and
  // their priorities in the same order; rebuilt by every assignment.
  OneBased<int32_t, 5> ReceivingLeaderOrder;
  OneBased<double, 5> ReceiverCoverPriority;
  // Defensive backs left over when every receiver that needs a back has one (0 or more).
  int32_t CoverDeepBackLimit = 0;

  // ---- Play-analysis labels and saved-game snapshots ----
  // The play box's analysis labels of each play (lines joined with a carriage return).
  ByPlay<std::string> PlayOffenseCallText;
  ByPlay<std::string> PlayDefenseCallText;
  // The kind of the next snapshot ("PREVIOUS", "QUARTER", "DETAIL", "TURNOVER", empty for
  // the current play) and the paths of the last snapshot's ".HA2" and ".HAL" files.
  std::string SavedGameLabel;
  std::string PlayLogFileName;
  std::string GameFileName;
  // "Y" for an exhibition between teams of different league folders (no snapshots).
  GameCode CrossFolderExhibition = "N";
  // The schedule game being played (index into Schedule.ScheduleGames, 0 none).
  int32_t SelectedScheduleGame = 0;
  // ---- Pre-play match-ups, play-call panels, snap preparation and in-play injuries ----
  // Era averages of the defending team's players not kept above.
  double DefenseEraYardsPerCompletion = 0, DefenseEraPuntAverage = 0, DefenseEraPuntReturnAverage = 0;
  double DefenseEraKickoffReturnAverage = 0, DefenseEraFieldGoalPercent = 0;
  int32_t FormationBackCount = 0;    // backs of the called formation
  // The play-call panels as the game window draws them for the next human call.
  struct PlayCallOptionLabel {
    int Index = 0;          // the offence panel's option number
    std::string Caption;
    bool On = false;        // switched on: team colours and bold
  };
  struct PlayCallPanelState {
    std::vector<PlayCallOptionLabel> OffenseOptions;
    OneBased<int32_t, 3> RbWideOn, TeWideOn;     // the split-wide check marks as shown (1 on)
    int32_t CoverageRow = -1;                    // coverage list row: 4 zone, 0 man
    int32_t FirstBlitzListSlot = 0;              // lowest slot from 4 up that is no lineman
    std::vector<std::string> QbSpyList;          // "None", then "<position> <short name>"
    std::vector<int32_t> QbSpyListPlayers;       // roster slot of each entry after "None"
    int32_t QbSpySelected = 0;                   // index into QbSpyList
  };
  PlayCallPanelState PlayCallPanels;
  // Each receiver position's match-up caption (1..5) and the play's coverage type.
  OneBased<std::string, 5> OffenseMatchupTexts;
  GameCode PlayCoverageType;
  // Box-score starter lines (30 characters) [lineup position][side], built once a game.
  OneBased<BySide<std::string>, LineupSlotCount> StartingOffenseLines, StartingDefenseLines;
  BySide<int32_t> OffenseStartersRecorded, DefenseStartersRecorded;
  // The formation names of each play for the analysis lists: PlayOffenseCallText and
  // PlayDefenseCallText above.
  // The in-play injury check's counts.
  int32_t InjuriesThisPlay = 0;
  BySide<int32_t> RefillLineupsAfterInjury, CurrentInjuredCount, GameInjuredCount;
  int32_t HealthyBackupQb = 0, HealthyBackupRbs = 0, HealthyBackupWrs = 0, HealthyBackupTes = 0;
  int32_t PasserHitUnnarrated = 0;  // 1: the passer was hit without a line saying so
  // ---- Computer kicking-game calls ----
  // 1 when the last computer kickoff return set-up re-picked the returners.
  int32_t KickReturnLineupChanged = 0;
  // Share of this game's logged defensive plays in man coverage (seam or isolation pass).
  double ManCoverageShare = 0;
  // ---- Kick plays: values shared with the game flow, the statistics and the analysis ----
  // The era kickoff-return average of the defence's players (set with the pre-play match-ups).
  // The kick formulas' expected distance and return, and the analysis columns of each play.
  ByPlay<double> PlayAnalysisKickoffDistance, PlayAnalysisKickoffReturn;
  ByPlay<int32_t> PlayOffenseNotePlayer, PlayDefenseNotePlayer;
  // The sides of the snap as the play began.
  int32_t SnapOffenseSide = 0, SnapDefenseSide = 0;
  // The injury of a kick play: the kicker was hurt; a player was hurt on the kick; the
  // injured player's roster slot (0 none).
  int32_t KickerInjuredOnKick = 0, KickPlayInjuryFlag = 0, ScratchIndex = 0;
  // Team totals of this game [side], per game (fumbles: TeamStats.TeamFumbles).
  BySide<int32_t> TeamKickReturns, TeamKickReturnYards;
  // ---- Punt team totals of this game (per game) ----
  BySide<int32_t> TeamPunts, TeamPuntYards, TeamPuntReturns, TeamPuntReturnYards;
  // The analysis box's notes and result text of a kick play.
  ByPlay<std::string> PlayOffenseNote, PlayDefenseNote, PlayResultText;
  // The schedule game being played (0 none) and the stadium record read for the opening.
  ParkRecord GamePark;
  // ---- Crowd and line display: values the presentation reads ----
  // How the catch was made ("DIVE", "LEAP", "GREAT" or empty), settled by the pass narration;
  // a great catch by the home side draws a loud cheer.
  std::string CatchStyle;
  int32_t NarrationLineIndex = 0;   // the line being shown
  int32_t ReviewedPlay = 0;         // the past play being reviewed (ReviewingPastPlay "Y")
  uint16_t NarrationOffenseSide = 0, NarrationDefenseSide = 0;  // sides of the play shown
  // ---- Players taken off during a game and put back ----
  // Where each player stood when he was taken off ([side][roster slot][formation]: his
  // lineup position 1..11 in that formation's depth chart, 0 none), so the return can put
  // him back; an ejected player keeps none.
  BySidePlayer<OneBased<uint8_t, OffenseFormationCount>> OffenseHomeSlots;
  BySidePlayer<OneBased<uint8_t, DefenseFormationCount>> DefenseHomeSlots;
  // The kick-returner position (1..3) he held, and 1 for each special-team role he held.
  BySidePlayer<int32_t> HeldSpecialUnit, HeldExtraPointKickerRole, HeldKickoffKickerRole;
  BySidePlayer<int32_t> HeldFieldGoalKickerRole, HeldPunterRole, HeldPuntReturnerRole;
  BySidePlayer<int32_t> HeldLongSnapperRole, HeldHolderRole;
  // The side and roster slot the return examines (the arguments of AnnouncePlayerAvailable).
  int32_t ReturnLoopSide = 0, ReturnLoopPlayer = 0;
  // The injury history lines written during this game, kept for the box file.
  OneBased<std::string, 50> GameInjuryLines;
  // 1 when the last post-game roll injured an overused quarterback.
  int32_t InjuryRollHit = 0;
  // Ejections counted for the league statistics check.
  int32_t StatCheckInjuryCount = 0;
  // ---- Timeouts, zoom and ticker ----
  // Lines kept for the review of past plays by the timeout routines: (play, line) -> text.
  PlayLineHistory NarrationHistory;
  BySide<std::string> SavedCoachType;  // coach kinds kept when a zoom began
  std::string SpeedBeforeZoom;              // ComputerGameSpeed kept when a zoom began
  int32_t SetupWindowOpen = 0;
  int32_t GameAbandoned = 0;
  int32_t StatCheckChallengeCount = 0;      // challenge opportunities recorded
  // 0..3 dry pictures, 4 light rain, 5 rain, 6 heavy rain, 7 light snow, 8 snow, 9 heavy snow.
  int32_t WeatherImageIndex = 0;
  // The notes shown with each play (the players are PlayOffenseNotePlayer, PlayDefenseNotePlayer).

  // ---- Punt, place-kick and kick-return narration (per play, cleared by every reset) ----
  int32_t PuntOutkicksReturner = 0;   // 1: the punt sails over the returner and rolls
  GameCode PuntBouncedBack = "N";  // "Y": a punt let roll bounced back
  int32_t PuntReturner = 0;           // roster slot of the punt returner (receiving side)
  int32_t BobbleNarrated = 0;         // 1 once a bobble was told this play
  int32_t PuntHitPlayer = 0;          // receiving roster slot the rolling punt struck
  int32_t KickBlockerPlayer = 0;      // receiving roster slot of the blocker of a punt or kick
  std::string KickBlockerName;        // his last name
  int32_t MissedFieldGoalCatchSpot = 0;    // 100 + yards into the end zone
  int32_t MissedFieldGoalReturnYards = 0;
  GameCode OnsideKickReceived = "N";    // "Y": the receiving side fielded an onside kick
  int32_t PlayEndYardLine = 0;             // yard line where a kick return ends

  // ---- Pass target and coverage narration (per play, cleared by every reset) ----
  std::string RouteWord;              // the spoken word of the pass route
  int32_t ReceiverCoverageLevel = 0;  // 0 nothing to tell, 1 open, 2 covered, 3 double, 4 triple
  int32_t CoverageNarrated = 0;       // 1 once the covering defender was named

  // ---- pass narration flags (per play; the pass narration clears them when it starts) ----
  int32_t AcrobaticCatchAttempt = 0;   // 1: the target is told making a diving or leaping try
  int32_t ReceiverNamed = 0;           // 1: the target's name has been said
  int32_t ResultNarrated = 0;          // 1: the pass's result has been told
  int32_t CatchSpotTold = 0;           // 1: the catch spot has been said
  int32_t NoOpenReceiverNarrated = 0;  // 1: the passer was told finding nobody open
  int32_t PassRushChaseNarrated = 0;   // 1: the rush was told chasing the passer
  int32_t HitAfterThrowNarrated = 0;   // 1: a late hit on the passer was told
  std::string BallSpotText;            // the catch spot as told: " at the 30", " inside the 10" ...
  int32_t PassNarrationSpareSlot = 0;  // a roster slot told as triple covered when targeted; 0 none
  // Game-long, cleared when a game is prepared: 1 once a receiver [side][roster slot] was
  // called predictable in this game.
  BySidePlayer<int32_t> PredictableRoutesNoted;

  // ---- Box-score file: game values it stores and restores ----
  int32_t ScheduleGameIndex = 0;      // the scheduled game's entry in the schedule
  int32_t SpecialNarrationCode = 0;
  int16_t FirstHalfKicker = 0;        // the side that kicked off to open the game
  int32_t LastPbpOffenseFormation = 0, LastPbpDefenseFormation = 0;
  int32_t GameSecondsElapsed = 0;
  int32_t CurrentScheduleWeek = 0;
  BySide<OneBased<int32_t, 3>> GameTopPlayers;  // roster slots of each side's three best players
  std::string GameDateText;                     // the date the stored game was written
  BySide<TeamMisc> GameTeamMiscCopies;          // the team miscellany of an imported game
  GameCode ImportingGames = "N";             // "Y" while games are being imported
  // Per game; punts: TeamPunts above.
  BySide<int32_t> TeamExtraPointAttempts, TeamExtraPointsMade;
  BySide<int32_t> TeamFieldGoalAttempts, TeamFieldGoalsMade;

  // ---- Field goals and tries ----
  // The analysis figures of the kick formulas, per play: the field goal's chance in percent
  // ("FG%") and the try kick's chance (a fraction, "XP%").
  ByPlay<double> PlayAnalysisFieldGoalPct;
  ByPlay<double> PlayAnalysisExtraPointChance;
  // The defender who blocked the kick (roster slot of the defence, 0 none) and his last name.
  // Values the place-kick narration leaves for a missed field goal run back
  // (MissedFieldGoalReturned 1): the return yards and where it was fielded (100 + yards deep
  // in the end zone, from the returning team's view).
  // The kicking totals of each side this game.
  // The manual-entry record of a try: the try's result code as the panel reads it back.
  std::string ManualTryKind;

  // ---- Star-player notes ----
  // 1 once a player was given a season-high note in this game (rules of the runner, the
  // receiver and the passer share one mark per player); cleared when a game is prepared.
  BySidePlayer<int32_t> SeasonHighNoted;

  // ---- Snap sequencer: the computer's game-day roster in the pre-game states ----
  // 1 once the computer has set the side's game-day roster for this game. A shown game hands
  // the pre-game states over at every call until "Ready!" is pressed; the roster is set at
  // the first call only, so a shown game starts from the rosters an instant game has.
  BySide<int16_t> ComputerRosterSet;

  // ---- The internet message being received ----
  // The text received so far and the length still awaited (the game window's close clears
  // both).
  std::string InternetMessage;
  int32_t InternetPendingLength = 0;
  // Chat text still to be sent, in pieces of up to 60 characters.
  std::string ChatPendingText;
};

extern GameState Game;

// The quarter a game's box counts its periods from: the host's final one on an internet client
// at Game Over, else the game's own.
inline int BoxQuarter(const GameState& g) { return g.PeerFinalQuarter > 0 ? g.PeerFinalQuarter : g.GameQuarter; }

}  // namespace gv

namespace gv {

// Clears the per-play values after a play (and when a game window first starts a game), so
// the next snap starts clean. Game-long values stay: clock, scores, down, distance, spot,
// possession, timeouts, counters, PlayboxState, both calls, the coverage type, the
// formations and the ball carrier. A touchdown play's values are kept for the highlight test
// after the try; drive options (Head OB, Must Pass, No Huddle, Pistol, Stay In, the
// defensive style) are cleared only when a drive starts (DrivePlays 0).
void ResetPlayState();

// Starts every per-game tally at zero for a new game, whichever path starts it: the scores
// and quarter scores, first downs, turnovers, penalties, down conversions, net offence, plays,
// safeties, punts, returns, kicks and their yards of both sides, the team totals the play
// statistics keep for slots 1 and 2 (rushing, passing, receiving, returns, defence, fumbles),
// the scoring lines (ScoringLineCount 1, the rest emptied) and the drive lines with the
// current drive. The game preparation calls it; a resumed game then restores its own values.
void ResetGameTallies();

// Installs the store's hooks into the game state (league/GameStateHooks.h); done as the
// program loads, and by the composition root at every reset.
void InstallGameStateHooks();

// Sets up a whole new game for the unattended schedule path, after both teams are in slots 1
// and 2: the preparation, the weather month from the home team's decided games, the clock,
// the opening kickoff spot and call, the game counters and, with two computer coaches, the
// opening coin toss (the winner receives).
void InitGameState();

// The offence's and defence's game plans (an empty plan for a side without a team).
const TeamGamePlan& SideGamePlan(int side);

// The formation whose tables a snap reads: a flex formation (1 or 2) takes the one the
// side's game plan names for it, when it names one.
int PlannedFormation(int formation, int side, bool offense);
// Sets OffenseFormationTableIndex and FormationTableIndex from the called formations.
void SetPlannedFormationTables();

}  // namespace gv
