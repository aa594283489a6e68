// The game preparation, the point spread, the per-play reset, the new-game set-up, the
// pre-snap clock events of a scrimmage snap and its call set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/PlayLines.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/GameSetupState.h"
#include "session/GameWindowState.h"
#include "engine/ScrimmagePlay.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Gives both teams ten wins and makes the home park the last one in the list, so a test can step
// past the list by raising the park number by one. A rating of 325 is weighed as 32.5.
void SetTeams(int visitorPoints, int homePoints, int advantage, bool homeFieldOn) {
  League.SlotTeam[1].Wins = 10;
  League.SlotTeam[1].PowerPoints = static_cast<int16_t>(visitorPoints);
  League.SlotTeam[2].Wins = 10;
  League.SlotTeam[2].PowerPoints = static_cast<int16_t>(homePoints);
  League.SlotTeam[2].HomePark = 2;
  Stadiums.ParkCount = 2;
  Stadiums.Parks[2].HomeAdvantage = static_cast<uint8_t>(advantage);
  LeagueRules.HomeFieldAdvantage = homeFieldOn ? 1 : 0;
}

// The home advantage is added before the comparison. 32.5 against 27.0 + 3 favours the visitor by
// 2.5 and gives a spread of 2; 33.5 leaves 3.5 and gives 4; 30.0 is level, so there is no
// favourite. With the advantage switched off, 28.0 beats 27.0 and the spread is 2. At 25.0 the
// home side leads by 5.
TEST(PointSpread, FavouriteByStadiumAdvantageSpreadByThreePoints) {
  struct Case { int visitor, home, advantage; bool on; int favourite, spread; };
  for (const Case& c : {Case{325, 270, 3, true, 1, 2}, Case{335, 270, 3, true, 1, 4},
                        Case{300, 270, 3, true, 0, 0}, Case{280, 270, 3, false, 1, 2},
                        Case{250, 270, 3, true, 2, 5}}) {
    SetTeams(c.visitor, c.home, c.advantage, c.on);
    ComputePointSpread();
    EXPECT_EQ(Game.PointSpreadFavorite, c.favourite) << c.visitor;
    EXPECT_EQ(Game.PointSpread, c.spread) << c.visitor;
  }
}

TEST(PointSpread, NoDecidedGamesOrUnknownStadium) {
  SetTeams(325, 270, 3, true);
  // One team without decided games is enough to leave the game with no favourite, however far
  // apart the ratings are.
  League.SlotTeam[1].Wins = 0;
  ComputePointSpread();
  EXPECT_EQ(Game.PointSpreadFavorite, 0);
  EXPECT_EQ(Game.PointSpread, 0);
  // A home stadium past the stadium list counts no advantage: 29.0 against 27.0 favours 1.
  SetTeams(290, 270, 3, true);
  // The list holds two parks. Had the advantage of 3 counted, 27.0 + 3 would have beaten 29.0 and
  // the home side would be the favourite.
  League.SlotTeam[2].HomePark = 3;
  ComputePointSpread();
  EXPECT_EQ(Game.PointSpreadFavorite, 1);
}

// Two teams of the slots with real-season lines that the preparation reads.
void PrepareSlots() {
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].SeasonYear = 1990;
    League.SlotTeam[s].TeamType = "P";
  }
  // The numbers are chosen for the checks that follow. 93 runs against 100 passes and 6 sacks make
  // 93 / 199, or 46 percent run. 70 yards on 9 completions is between 7 and 8 a completion, low
  // enough to be replaced by 11.
  auto& qb = League.SlotPlayerStats[RealStatSet][1][1];
  League.SlotPlayerIds[1][1].TeamNumber = 1;
  qb.RushAttempts = 93;
  qb.PassAttempts = 100;
  qb.TimesSacked = 6;
  qb.PassYards = 70;
  qb.PassCompletions = 9;
  League.SlotPlayerIds[1][2].TeamNumber = 1;
  // Nine receptions at a rating of 10 make the weighted sum of 90 behind the team's receiving
  // quality, high enough to run into its upper limit of 7.5.
  League.SlotPlayerStats[RealStatSet][1][2].Receptions = 9;
  League.SlotPlayerRatings[1][2].ReceivingRating = 10;
  // Three different trends on players 1 to 3, so that the mapping to bench plays can be read off
  // directly: c gives 5, d gives 10 and e gives 15.
  League.SlotPlayerTraits[1][1].DurabilityTrend = 'c';
  League.SlotPlayerTraits[1][2].DurabilityTrend = 'd';
  League.SlotPlayerTraits[1][3].DurabilityTrend = 'e';
  // The kickoff line of 40 becomes 100 - 40 = 60 yards to goal, and 15 minutes become 900 seconds
  // on the clock.
  LeagueRules.KickoffLine = 40;
  LeagueRules.QuarterMinutes = 15;
}

TEST(GamePreparation, TendenciesBenchPlaysAndKickoff) {
  PrepareSlots();
  ScriptedDiceScope dice;
  // These are the only draws PrepareGameTeams makes for two professional teams in this set-up. The
  // same three open the script of each preparation test, so a new draw there means changing all of
  // them.
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  PrepareGameTeams();
  EXPECT_EQ(Game.TeamRunPercent[1], 46);
  EXPECT_DOUBLE_EQ(Game.TeamYardsPerCompletion[1], 11);  // 7 a completion is replaced
  EXPECT_DOUBLE_EQ(Game.TeamReceivingQuality[1], 7.5);   // 90 / 10 capped
  EXPECT_EQ(Game.BenchPlays[1][1], 5);
  EXPECT_EQ(Game.BenchPlays[1][2], 10);
  EXPECT_EQ(Game.BenchPlays[1][3], 15);
  EXPECT_EQ(Game.YardsToGoal, 60);
  EXPECT_EQ(Game.KickoffYardLine, 40);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(Game.QuarterSecondsLeft, 900);
  EXPECT_FALSE(Game.DeleteLastPlayEnabled);
  EXPECT_EQ(Game.PlayLogCount, 1);
  EXPECT_EQ(Game.PlayLog[1].OffenseCall, "1st Quarter");
}

// The play log of the last game, however far it ran, is blank before the next but for the
// first quarter's heading.
TEST(GamePreparation, TheLastGamesPlayLogIsBlanked) {
  // Dirties different columns at the start, far along and in the very last entry, so clearing only
  // some columns or only the first rows would show up.
  PrepareSlots();
  Game.PlayLog[1].Summary = "Smith 5 yd run";
  Game.PlayLog[2].DownAndDistance = "3-4";
  Game.PlayLog[2].Score = "7-3";
  Game.PlayLog[299].DefenseCall = "BLITZ";
  Game.PlayLog[MaxPlayLogEntries].Front = "4-3";
  Game.PlayLog[MaxPlayLogEntries].Personnel = "2W2";
  Game.PlayLogFilmRecord[2] = 2;
  Game.PlayLogCount = 299;
  ScriptedDiceScope dice;
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  PrepareGameTeams();
  // Compares the entire entry with a fresh one that has just the heading, so the old summary left
  // in entry 1 must be gone as well.
  BoxTextLine heading;
  heading.OffenseCall = "1st Quarter";
  EXPECT_EQ(Game.PlayLog[1], heading);
  // Runs to the end of the table and not to PlayLogCount, since the count itself goes back to 1
  // and says nothing about the rows beyond it.
  for (int n = 2; n <= MaxPlayLogEntries; ++n) EXPECT_EQ(Game.PlayLog[n], BoxTextLine{}) << n;
  EXPECT_EQ(Game.PlayLogFilmRecord[2], 0);
  EXPECT_EQ(Game.PlayLogCount, 1);
}

// What the narrator has told in one game (comments, players' last-game lines, the drives'
// field positions) is forgotten before the next.
TEST(GamePreparation, TheNarratorsMarksStartAfresh) {
  PrepareSlots();
  // Marks are set for both sides and at low and high indexes, so a reset that covers one side or
  // part of a row is caught.
  Game.ContextTopicUsed[1][1] = 1;
  Game.ContextTopicUsed[2][101] = 1;
  Game.PlayerContextUsed[2][40] = 1;
  Game.FieldPositionSpoken[1] = 1;
  ScriptedDiceScope dice;
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  PrepareGameTeams();
  EXPECT_EQ(Game.ContextTopicUsed[1][1], 0);
  EXPECT_EQ(Game.ContextTopicUsed[2][101], 0);
  EXPECT_EQ(Game.PlayerContextUsed[2][40], 0);
  EXPECT_EQ(Game.FieldPositionSpoken[1], 0);
}

// What the human defence has seen of the offence's personnel is forgotten before the next game.
TEST(GamePreparation, TheDefencesScoutedPlayersStartAfresh) {
  PrepareSlots();
  // The two sides hold different quarterbacks and scouted players, which shows that both rows are
  // emptied.
  Game.DefenseScoutedQuarterback[1] = 6;
  Game.DefenseScoutedQuarterback[2] = 9;
  Game.DefenseScoutedPlayer[1][6] = 1;
  Game.DefenseScoutedPlayer[2][40] = 1;
  ScriptedDiceScope dice;
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  PrepareGameTeams();
  EXPECT_EQ(Game.DefenseScoutedQuarterback[1], 0);
  EXPECT_EQ(Game.DefenseScoutedQuarterback[2], 0);
  EXPECT_EQ(Game.DefenseScoutedPlayer[1][6], 0);
  EXPECT_EQ(Game.DefenseScoutedPlayer[2][40], 0);
}

// The draws are the same as for an ordinary game. What differs is the outcome: side 1 has the ball
// here, whereas the first preparation test ends with side 2.
TEST(GamePreparation, ScenarioGameKeepsTheKickingSetUp) {
  PrepareSlots();
  Game.ScenarioGameActive = "Y";
  ScriptedDiceScope dice;
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  PrepareGameTeams();
  EXPECT_EQ(Game.OffenseSide, 1);
}

// Both cases run 100 times a game, 1000 rushes in 10 games or 900 in 9, so the only thing that
// decides is the number of games.
TEST(GamePreparation, CollegeTempoNeedsTenGames) {
  struct Case { int games; int expected; };
  for (const Case& c : {Case{10, 10}, Case{9, 0}}) {
    // A full reset between the cases, since a level of 10 left by the first could otherwise be
    // read as the result of the second.
    ResetProgramState();
    PrepareSlots();
    League.SlotTeam[1].TeamType = "C";
    // Wipes the passing line that PrepareSlots wrote, so the tempo is judged on rushing attempts
    // alone.
    League.SlotPlayerStats[RealStatSet][1][1] = {};
    League.SlotPlayerStats[RealStatSet][1][1].Games = static_cast<uint8_t>(c.games);
    League.SlotPlayerStats[RealStatSet][1][1].RushAttempts = static_cast<int16_t>(c.games * 100);
    ScriptedDiceScope dice;
    dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
    // The tempo roll is made only when the team has enough games. Scripting it for the 9-game case
    // as well would leave an expected roll that nobody makes.
    if (c.games >= 10) dice->ExpectRoll(10, 1);
    PrepareGameTeams();
    EXPECT_EQ(Game.ComputerTempoLevel[1], c.expected) << c.games;
  }
}

// The month follows the games already decided: none gives 8, seven gives 9, eight gives 10 and
// twelve gives 11. Seven and eight lie on either side of a step.
TEST(InitGameState, MonthAndComputerCoinToss) {
  struct Case { int decided; int month; };
  for (const Case& c : {Case{7, 9}, Case{8, 10}, Case{12, 11}, Case{0, 8}}) {
    PrepareSlots();
    League.SlotTeam[2].Wins = static_cast<uint8_t>(c.decided);
    // With computer coaches on both sides the toss is settled without a person's choice, so
    // InitGameState can run straight through to the kickoff.
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    GameSetup = GameSetupState{};  // the set-up lists as a new run shows them
    ScriptedDiceScope dice;
    dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
    // The weather of a blank stadium: temperature, the clouds of each list's handling, the
    // cross wind and the dry precipitation draw.
    dice->ExpectRoll(15, 8).ExpectRoll(15, 8).ExpectRoll(3, 2).ExpectRoll(5, 1).ExpectRoll(3, 2).ExpectRoll(5, 1);
    dice->ExpectRoll(15, 2).ExpectRoll(10, 1).ExpectRoll(3, 2).ExpectRoll(5, 1);
    // The last draw comes after the weather. Since the script is ordered, a change in the number
    // of weather draws would shift this one too.
    dice->ExpectRoll(2, 1);
    InitGameState();
    EXPECT_EQ(Game.WindText, "Calm");
    EXPECT_EQ(Game.PrecipitationText, "None");
    EXPECT_EQ(Game.SetupMonthIndex, c.month) << c.decided;
    EXPECT_EQ(Game.WeatherChosen, 1);
    EXPECT_EQ(Game.OffenseSide, 1);
    EXPECT_EQ(Game.SecondHalfKicker, 1);
    EXPECT_EQ(Game.SecondHalfReceiver, 2);
    EXPECT_EQ(Game.OffensePlayCall, "KICKOFF");
    EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  }
}

// Separates what the reset clears from what it carries forward. The no-huddle survives while a
// drive has plays and ends with a new drive, and the shotgun survives only when the team's plan
// locks it.
TEST(ResetPlayState, DriveOptionsShotgunAndGameLongValues) {
  League.SlotTeamNumber[1] = 1;
  Game.OffenseSide = 1;
  Game.QuarterSecondsLeft = 333;
  Game.PlayboxState = "OFFENSE";
  struct Case { int drivePlays; int lockShotgun; const char* noHuddle; const char* shotgun; };
  for (const Case& c : {Case{3, 0, "Y", "N"}, Case{0, 0, "N", "N"}, Case{3, 1, "Y", "Y"}}) {
    League.GamePlans[1].LockShotgun = static_cast<uint8_t>(c.lockShotgun);
    Game.DrivePlays = static_cast<int16_t>(c.drivePlays);
    Game.NoHuddleOn = "Y";
    Game.ShotgunFormation = "Y";
    Game.PassResult = "C";
    Game.TouchdownScored = "Y";
    Game.YardsGained = 40;
    ResetPlayState();
    EXPECT_EQ(Game.NoHuddleOn, c.noHuddle) << c.drivePlays;
    EXPECT_EQ(Game.ShotgunFormation, c.shotgun) << c.lockShotgun;
    // The result of the play is saved as the last result before it is cleared. If those two steps
    // were swapped, the C would be lost.
    EXPECT_EQ(Game.LastPassResult, "C");
    EXPECT_EQ(Game.PassResult, "");
    // The 40 yards gained are likewise copied to their own field during the reset, while the
    // touchdown mark itself goes back to N.
    EXPECT_EQ(Game.TouchdownYardsGained, 40);
    EXPECT_EQ(Game.TouchdownScored, "N");
    EXPECT_EQ(Game.FieldGoalResult, " ");
    // The clock and the play box belong to the game and not to the play, so the reset has to leave
    // them alone.
    EXPECT_EQ(Game.QuarterSecondsLeft, 333);
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  }
}

TEST(ResetPlayState, ClearsTheNarrationLineMarkersOfThePlay) {
  NarrationState& n = Narration;
  // Pointers let one loop dirty and check the whole group. The markers get 3 to 9, none of them
  // zero, so one that is skipped shows.
  int16_t* markers[] = {&n.PlayStartLine,       &n.PlayEndLine,           &n.AudibleNarrationLine,
                        &n.FlagNarrationLine,   &n.FumbleNarrationLine,   &n.FirstDownNarrationLine,
                        &n.TouchdownNarrationLine};
  int16_t value = 3;
  for (int16_t* marker : markers) *marker = value++;
  ResetPlayState();
  for (int16_t* marker : markers) EXPECT_EQ(*marker, 0);
}

// Every per-play number, mark, flag and text the reset owns, dirtied before it runs, comes back to
// its start value: the numbers zero, the flags "N" byte for byte, the codes and texts empty.
TEST(ResetPlayState, ResetsEveryPerPlayFieldItOwns) {
  // The lists below are kept by hand, grouped by type and by the value each field returns to. A
  // new per-play field is covered only once it has been added to the right one.
  GameState& g = Game;
  const std::vector<int32_t*> numbers = {
      &g.TacklerRosterSlot, &g.AssistTacklerSlot, &g.InterceptorSlot, &g.DeflectorSlot, &g.SackerSlot,
      &g.HurrierSlot, &g.SecondRusherSlot, &g.SackAllowedBlocker, &g.BadRunBlocker, &g.BigHoleBlocker,
      &g.PenalizedPlayer, &g.PursuitDefender1, &g.PursuitDefender2, &g.PursuitDefender3,
      &g.InterceptionLateralPlayer, &g.FumbleLateralPlayer, &g.LateralReceiver, &g.InjuryGamesOut,
      &g.InjuryStoppageWaived, &g.QuarterJustEnded, &g.OvertimeStillOpen, &g.OnsideKickForced,
      &g.DownDistanceApplied, &g.ScoreNoteAdded, &g.BigPlayMark, &g.VideoRunning, &g.TouchdownCelebration,
      &g.MissedFieldGoalReturned, &g.UnexpectedKickReturner, &g.ContestedCatch, &g.DivingCatch,
      &g.LeapingCatch, &g.PassThroughEndZone, &g.EndZoneHoldingSafety, &g.ExtraPointDone, &g.NoSnapPlay,
      &g.PreSnapFoulPlay, &g.CpuCallRequested, &g.SelectedQuickDefense, &g.TimeoutRunoffSeconds,
      &g.TrackerExempt, &g.FreePlayPending, &g.KickoffToGoalLine, &g.SafeReturnCall, &g.PuntHitReceiver,
      &g.CoverDeepRemainder, &g.AnalysisVsListsFilled, &g.ComputerDefenseAdjusted, &g.DefenseAlertShown,
      &g.PlayerNotReady, &g.PreSnapMovementCalled, &g.NowPlayingDownRefresh, &g.BreakawayPlay,
      &g.DroppedBallRecovered, &g.SidelineFinish, &g.FlagPickedUp, &g.FocusPlayerMentioned,
      &g.CompletionNarrated, &g.PasserHit, &g.RunTacklerNamed, &g.NarratedTacklerSlot,
      &g.NarratedPassRushSlot, &g.NarratedCoverDefenderSlot, &g.CatchLineWritten, &g.PassKnockedDown,
      &g.PunterIntroSpoken, &g.KickerIntroSpoken, &g.KickSpeechLine, &g.RunTypeSpeechLine,
      &g.VideoCommentLine, &g.PassArrivalLine, &g.PassDefenderSlot, &g.MissedTackleLine,
      &g.MissedTackleDefender, &g.TightCoverageNarrated, &g.LooseBallOnPlay, &g.FirstDownMentioned,
      &g.LongGainMentioned, &g.BreakawayCalled, &g.StillOnFeetMentioned, &g.OneManToBeatMark,
      &g.BreakawayMark, &g.SidelineCutMentioned, &g.TackleNarrated, &g.CatchCalledThenLost, &g.TightCoverage,
      &g.ThrowAwayCalled, &g.FacemaskLineIndex, &g.FacemaskNotCalled, &g.PasserHitNarrated,
      &g.WobblyPassCalled, &g.PasserHitLineIndex};
  const std::vector<GameCode*> flags = {
      &g.TouchdownScored, &g.FumbleResult, &g.PenaltyOnPlay, &g.PenaltyEnforced, &g.PenaltyLossOfDown,
      &g.PenaltyAutoFirstDown, &g.PenaltyAutoAccepted, &g.PenaltyAutoDeclined, &g.PenaltyAddedToPlay,
      &g.OffsettingPenalties, &g.ReturnTeamFoul, &g.PreSnapFoul, &g.EndedOutOfBounds, &g.FirstDownGained,
      &g.PossessionChanged, &g.InjuryOnPlay, &g.FumblePossessionSwitched, &g.FumbledPitch,
      &g.RareFumbleReturn, &g.PasserScrambled, &g.QbRollout, &g.QbPressured, &g.QbHurried, &g.BadThrow,
      &g.PassDropped, &g.TippedPass, &g.KickPreSnapFoul, &g.KickoffNoReturn, &g.WatchFakePunt,
      &g.WatchOnsideKick, &g.SafetyBlitz, &g.CornerBlitz, &g.MotionCalled, &g.PlayAction, &g.RunCounter,
      &g.NoDumpOff, &g.TimeoutCalledThisSnap, &g.RunnerInOpenField, &g.FieldRedrawPending};
  const std::vector<GameCode*> codes = {&g.PassResult, &g.KickResultCode, &g.PlayDecisionCode,
                                        &g.PenaltyKindCode, &g.PenaltySideCode};
  const std::vector<std::string*> texts = {
      &g.PassRoute, &g.PenaltyFoulText, &g.ChallengeableCall, &g.PuntReturnCall, &Narration.NarratorSynopsis,
      &Narration.SynopsisNotes, &g.InjuryNarrationText, &g.HurrierName, &g.BallCarrierName,
      &g.ReverseRunnerName, &g.LeadBlockerName, &g.SackerName, &g.TippedPassDefenderName};
  int32_t value = 1;
  // Counting up from 1 gives each number its own non-zero value, so a field that was missed fails
  // and the value in the message tells which it was.
  for (int32_t* number : numbers) *number = value++;
  // The longest code there is, so a flag left with any of its bytes would not equal "N".
  for (GameCode* flag : flags) *flag = std::string(GameCode::Capacity, 'Y');
  for (GameCode* code : codes) *code = "LONGER-CODE";
  for (std::string* text : texts) *text = std::string(40, 'z');  // beyond the text's own buffer
  ResetPlayState();
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(*numbers[i], 0) << "number " << i;
  const GameCode no("N");
  for (size_t i = 0; i < flags.size(); ++i) {
    EXPECT_EQ(*flags[i], "N") << "flag " << i;
    // Equality alone could miss characters left behind the N. Comparing the raw bytes with a
    // freshly made N demands that the rest of the buffer was reset too.
    EXPECT_EQ(std::memcmp(flags[i], &no, sizeof(GameCode)), 0) << "flag " << i;
  }
  const GameCode empty;
  // Codes go back to empty instead of N and are compared byte for byte with a newly built code for
  // the same reason.
  for (size_t i = 0; i < codes.size(); ++i)
    EXPECT_EQ(std::memcmp(codes[i], &empty, sizeof(GameCode)), 0) << "code " << i;
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(texts[i]->empty()) << "text " << i;
  // A second reset finds nothing left to change.
  ResetPlayState();
  for (GameCode* flag : flags) EXPECT_EQ(*flag, "N");
}

// A snap between two teams with the clock running and the two-minute rule on.
void SnapSituation(int quarter, int seconds, double runoff) {
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = s == 1 ? "Ashford" : "Brenton";
    League.SlotTeam[s].Abbreviation = s == 1 ? "ASH" : "BRE";
    Game.TimeoutsLeft[s] = 3;
  }
  LeagueRules.TwoMinuteWarning = 1;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 3;
  Game.DefenseFormation = 1;
  Game.GameQuarter = quarter;
  Game.QuarterSecondsLeft = seconds;
  Game.PreSnapRunoff[0] = runoff;
  Game.ClockStopped = "N";
  Game.InstantGame = "Y";
  ManualEntry.ManualEntryOn = 1;  // no computer timeouts
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
  // Possession and drive time start from zero, so the totals checked later are exactly the seconds
  // that ran off in the play under test.
  League.TeamMiscRecords[1].TimeOfPossession[1] = 0;
  Game.DriveSecondsElapsed = 0;
}

double TimeOfPossession() { return League.TeamMiscRecords[1].TimeOfPossession[1]; }

// What the closing phase hands the play-by-play, kept before the per-play reset clears the
// line codes and the clock step sets the play's seconds for the next snap; with the play's
// log summary and the visitor's time of possession, before a period's end adds its entries
// and splits the time of possession.
struct ShownPlay {
  // Taking the types from Narration itself makes these full copies and lets them follow if the
  // arrays there change size.
  decltype(Narration.NarrationLines) lines;
  decltype(Narration.NarrationLineCodes) codes;
  double playSeconds = 0;
  std::string summary;
  double timeOfPossession = 0;
};
// The hook and the caller share ownership of the copy, so it outlives this function. The hook is
// overwritten here, and each time it fires the values are taken afresh; after two plays the caller
// sees the second.
std::shared_ptr<ShownPlay> CaptureShownPlay() {
  auto shown = std::make_shared<ShownPlay>();
  Engine.ShowPlayByPlay = [shown] {
    shown->lines = Narration.NarrationLines;
    shown->codes = Narration.NarrationLineCodes;
    shown->playSeconds = Game.PlaySeconds;
    shown->summary = CurrentPlayLogEntry().Summary;
    shown->timeOfPossession = TimeOfPossession();
  };
  return shown;
}

// Two calls without a snap in the second quarter. From 150 seconds the clock stops at the warning,
// 120, and 30 seconds are charged. From 90 the warning has passed, so everything left runs off and
// the half ends.
TEST(NoPlayEvent, RunsToTheWarningOrTheEndOfTheQuarter) {
  SnapSituation(2, 150, 30);
  Game.OffensePlayCall = "NO-PLAY";
  auto shown = CaptureShownPlay();
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);  // the snap preparation: no weather change
    dice->ExpectRoll(10, 7);
    dice->ExpectRoll(20, 2).ExpectRoll(300, 2);  // the closing phase: no ruling, no picked-up flag
    dice->ExpectRoll(10, 10).ExpectRoll(10, 10);  // the hash mark of a run-category call: no drift
    RunScrimmagePlay();
  }
  EXPECT_EQ(Game.QuarterSecondsLeft, 120);
  EXPECT_EQ(shown->playSeconds, 30);
  EXPECT_EQ(CurrentPlayLogEntry().OffenseCall, "No Play");
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "ASH Two Minute Warning");
  EXPECT_EQ(shown->lines[2], "two minute warning");
  // Can be read straight from the league here because no period ended, so the possession time has
  // not been split.
  EXPECT_DOUBLE_EQ(TimeOfPossession(), 30);
  EXPECT_EQ(Game.DriveSecondsElapsed, 30);

  // Starts again with 90 seconds. The hook installed above is still in place and now overwrites
  // the same captured play.
  SnapSituation(2, 90, 30);
  Game.OffensePlayCall = "NO-PLAY";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2).ExpectRoll(10, 2);
    dice->ExpectRoll(20, 2).ExpectRoll(300, 2);
    dice->ExpectRoll(10, 10).ExpectRoll(10, 10);
    RunScrimmagePlay();
  }
  EXPECT_EQ(Game.QuarterSecondsLeft, 0);
  EXPECT_EQ(shown->lines[1], "Ashford will let the half end");
  // Taken from the capture and not from the current log entry, because the end of the half has
  // added entries by the time the call returns.
  EXPECT_EQ(shown->summary, "ASH End Quarter");
  EXPECT_EQ(Game.GameQuarter, 3);  // the half ended after the play
}

TEST(PreSnapRunoff, ClockEventsBeforeTheSnap) {
  struct Case {
    int quarter, seconds; double runoff; int score1, score2;
    int left; const char* line2; int code2; const char* summary;
  };
  // The first three rows let 25 seconds run against the 20 left, so the clock stops at 0 instead
  // of going below it. A lead in the fourth quarter ends the game, a tie only the quarter, and the
  // second quarter the half. In the last row 140 - 30 would be 110, so the clock is held at 120
  // for the warning.
  for (const Case& c : {Case{4, 20, 25, 10, 7, 0, "Game Over", 99, "ASH Game Over"},
                        Case{4, 20, 25, 7, 7, 0, "end of the quarter", 99, "ASH End Quarter"},
                        Case{2, 20, 25, 7, 7, 0, "end of the half", 99, "ASH End Quarter"},
                        Case{7, 140, 30, 7, 7, 120, "Two Minute Warning", 99, "ASH Two Minute Warning"}}) {
    SnapSituation(c.quarter, c.seconds, c.runoff);
    Game.TeamScore[1] = c.score1;
    Game.TeamScore[2] = c.score2;
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    auto shown = CaptureShownPlay();
    int noSnap = -1;
    // The earlier hook is copied into the new one before the assignment takes effect, so show()
    // runs the capture and does not call itself. The no-snap mark has to be read at this moment,
    // because the reset after the play sets it back to 0.
    Engine.ShowPlayByPlay = [shown, &noSnap, show = Engine.ShowPlayByPlay] {
      show();
      noSnap = Game.NoSnapPlay;
    };
    RunScrimmagePlay();
    EXPECT_EQ(Game.QuarterSecondsLeft, c.left) << c.quarter;
    EXPECT_EQ(noSnap, 1);
    EXPECT_EQ(shown->lines[1], "Ashford won't get a play off");
    EXPECT_EQ(shown->codes[1], 101);
    EXPECT_EQ(shown->lines[2], c.line2);
    EXPECT_EQ(shown->codes[2], c.code2);
    EXPECT_EQ(shown->summary, c.summary);
    // Possession is charged for the seconds that really ran off, 20 in each of the first three
    // rows and in the last, and not for the full runoff.
    EXPECT_DOUBLE_EQ(shown->timeOfPossession, c.seconds - c.left);
  }
}

// The clock again crosses 120, as in the last row above, but quarter 8 has no warning. The full 30
// seconds come off, 140 - 30 = 110, and the ball is snapped.
TEST(PreSnapRunoff, SnapGoesAheadOutsideTheWarningPeriods) {
  SnapSituation(8, 140, 30);
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  Game.YardsToGoal = 60;
  // The snap as the call set-up leaves it, before the play runs more time off.
  int leftAtSnap = -1, noSnap = -1;
  // This hook runs after the call set-up and before the play itself, which is the one point where
  // the clock shows the runoff alone.
  Engine.SetupPrePlayMatchups = [&] {
    leftAtSnap = Game.QuarterSecondsLeft;
    noSnap = Game.NoSnapPlay;
  };
  ScriptedDiceScope dice;  // a dive 60 yards out draws the weather roll and the hook-and-ladder roll
  dice->ExpectRoll(100, 2).ExpectRoll(300, 2);
  // Only the two draws before the play are pinned. From there a generator with a fixed seed
  // answers, so changes in how the run is played do not break the script.
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(5));  // the play itself
  RunScrimmagePlay();
  EXPECT_EQ(leftAtSnap, 110);
  EXPECT_EQ(noSnap, 0);
  EXPECT_EQ(Game.PlayClockSeconds, 999);
  EXPECT_LT(Game.QuarterSecondsLeft, 110);
}

// A typed time takes the place of both the runoff and the length of the play. With 0 typed, the 30
// seconds waiting are ignored and the clock still reads 500 afterwards.
TEST(PreSnapRunoff, TypedPlayTimeRunsNothingOff) {
  SnapSituation(1, 500, 30);
  Game.ManualPlayTimeText = "0";
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  RunScrimmagePlay();
  EXPECT_EQ(Game.QuarterSecondsLeft, 500);
}

// The host accepts the other side's ball carrier only if he is in the current lineup. Player 21
// stands in formation 3, which SnapSituation selects, so he replaces 50 and the play goes on.
TEST(CallSetup, HostCarrierCheck) {
  SnapSituation(1, 500, 0);
  Game.ClockStopped = "Y";
  Game.InternetHostActive = "Y";
  League.OffenseLineups[1][3][1] = 21;
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  Game.BallCarrier = 50;
  Game.PeerBallCarrier = 21;
  RunScrimmagePlay();
  EXPECT_EQ(Game.HostCallValid, 1);
  EXPECT_EQ(Game.BallCarrier, 21);

  Game.BallCarrier = 50;
  // Player 51 is in no slot filled here, so the call is refused: the play box returns to the
  // offence, the hook that sets it is called once, and the unchanged log count shows that no play
  // was run.
  Game.PeerBallCarrier = 51;
  Game.PlayboxState = "DEFENSE";
  const int logBefore = Game.PlayLogCount;
  int sequencerCalls = 0;
  // Replaces the hook with a counter, so the test sees that the play box was set exactly once and
  // not on every step of the refusal.
  Engine.SetPlaybox = [&] { ++sequencerCalls; };
  RunScrimmagePlay();
  EXPECT_EQ(Game.HostCallValid, 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(sequencerCalls, 1);
  EXPECT_EQ(Game.PlayLogCount, logBefore);
}

// A snap marks the game session on, whether or not an earlier snap already did.
TEST(CallSetup, MarksTheGameSessionActive) {
  for (const char* before : {"N", "Y", ""}) {
    SnapSituation(1, 500, 0);
    Game.ClockStopped = "Y";
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    // Written before every snap, so each pass begins with the mark it names and not with the Y
    // left by the pass before it.
    Session.GameSessionActive = before;
    RunScrimmagePlay();
    EXPECT_EQ(Session.GameSessionActive, "Y") << before;
  }
}

// A quick run with the strong side on the left must go right. The goal-line call wipes the keyed
// runner, the double team and the blitz, and forces tight man coverage, so those fields are first
// filled with values that have to disappear.
TEST(CallSetup, DirectionsGoalLineDefenceAndAudibles) {
  SnapSituation(1, 500, 0);
  Game.ClockStopped = "Y";
  Game.OffensePlayCall = "QUICK";
  Game.PlayCategory = 1;
  Game.StrongSide = "L";
  Game.DefensiveCall = "GOALLINE";
  Game.KeyedRunner = 5;
  Game.DoubledReceivers[1] = 7;
  Game.BlitzFlags[2] = 1;
  Game.CoverageDepth = "NORMAL";
  Game.AudibleOptionOn = 1;
  Game.AudiblesLeft[1] = 0;
  // The call as the set-up leaves it (the per-play reset after the play clears the defence's).
  GameState atSnap;
  // Copies the whole game at the hook, so any field of the call can be checked as it stood at the
  // snap.
  Engine.SetupPrePlayMatchups = [&] { atSnap = Game; };
  RunScrimmagePlay();
  EXPECT_EQ(atSnap.RunDirection, "R");
  EXPECT_EQ(atSnap.KeyedRunner, 0);
  EXPECT_EQ(atSnap.DoubledReceivers[1], 0);
  EXPECT_EQ(atSnap.BlitzFlags[2], 0);
  EXPECT_EQ(atSnap.CoverageType, "MAN");
  EXPECT_EQ(atSnap.CoverageDepth, "TIGHT");
  // No audibles were left and the count stays at 0, so it does not drop below zero even with the
  // audible option on.
  EXPECT_EQ(Game.AudiblesLeft[1], 0);
}

TEST(OptionAndCombo, TripleOptionWithoutBacksAndComboBomb) {
  SnapSituation(1, 500, 0);
  // A formation of the tables without backs.
  int noBacks = 0;
  // Searches the tables instead of naming a formation, so the test survives a reordering. With
  // several matches the last one is used, and the assertion below stops the test if there is none.
  for (int f = 1; f <= FormationTableCount; ++f)
    if (Formations.OffenseFormationBacks[f] == 0) noBacks = f;
  ASSERT_NE(noBacks, 0);
  Game.OffenseFormation = 3;
  Game.OffenseFormationTableIndex = noBacks;
  // Slot 6 of formation 3 is the man who ends up with the ball when there is no back to give it
  // to: the option turns into a sweep carried by player 12.
  League.OffenseLineups[1][3][6] = 12;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(3, 1).ExpectRoll(7, 1);
    ResolveOptionRun();
  }
  EXPECT_EQ(Game.OffensePlayCall, "SWEEP");
  EXPECT_EQ(Game.BallCarrier, 12);

  // The second half uses table formation 3 and the receiver in slot 2. His route 4 from 25 yards
  // out becomes a long pass on a fly route to player 30.
  Game.OffenseFormationTableIndex = 3;
  League.OffenseLineups[1][3][2] = 30;
  Game.ComboPassRoutes[2] = 4;
  Game.YardsToGoal = 25;
  Game.HeadOutOfBounds = "N";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(5, 2).ExpectRoll(100, 50).ExpectRoll(10, 5).ExpectRoll(10, 5);
    dice->ExpectRoll(3, 2);
    // One more draw is made when the table lists that slot as a wide receiver. Asking the table
    // keeps the script in step if the formation data changes.
    if (Formations.OffenseSlotPositions[2][3] == "WR") dice->ExpectRoll(2, 2);
    ResolveComboPass();
  }
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
  EXPECT_EQ(Game.PassRoute, "FLY");
  EXPECT_EQ(Game.BallCarrier, 30);
}

// The chosen route belongs to a slot nobody fills. The combination is switched off, the original
// call stands, and the empty script shows that no draw is spent on it.
TEST(OptionAndCombo, ComboWithoutEligibleReceiverStands) {
  SnapSituation(1, 500, 0);
  Game.ComboPassOn = 1;
  Game.OffensePlayCall = "SHORT";
  Game.ComboPassRoutes[1] = 2;  // no player in that slot
  ScriptedDiceScope dice;
  ResolveComboPass();
  EXPECT_EQ(Game.ComboPassOn, 0);
  EXPECT_EQ(Game.OffensePlayCall, "SHORT");
}


// A side's plan is its team's entry; a side or team out of range reads an empty plan. Looking a
// plan up leaves the table's change marks as they were.
TEST(SideGamePlan, ReadsTheSidesTeamPlanAndOnlyReads) {
  // The rows take both ends of each range and the values just outside: sides 0, -1 and SideCount +
  // 1, teams 0, -3 and MaxTeamNumber + 1. Where the side is wrong, team 7 is a valid one, so only
  // the side can cause the empty plan.
  const struct {
    int side, team;
    bool hasPlan;
  } cases[] = {{1, 1, true},  {2, MaxTeamNumber, true}, {SideCount, 7, true}, {0, 7, false},
               {-1, 7, false}, {SideCount + 1, 7, false}, {1, 0, false},        {1, -3, false},
               {1, MaxTeamNumber + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.team));
    ResetProgramState();
    // Keeps the write to the slot table within bounds when the side under test is not: side 0
    // writes to slot 1, SideCount + 1 to the last slot.
    const int sideInRange = std::clamp(c.side, 1, SideCount);
    League.SlotTeamNumber[sideInRange] = static_cast<int16_t>(c.team);
    const bool teamInRange = c.team >= 1 && c.team <= MaxTeamNumber;
    // Puts a 9 into the team's plan, so a lookup that wrongly reached it from a bad side would
    // read 9 where the empty plan gives 0.
    if (teamInRange) League.GamePlans[c.team].BaseDefenseFormation = 9;
    // Taken after the write above, which may itself mark the team, so the later comparison is
    // about the lookup alone.
    const bool markedBefore = teamInRange && League.GamePlans.Touched(c.team);
    const TeamGamePlan& plan = SideGamePlan(c.side);
    if (c.hasPlan) {
      // Compares addresses: the lookup has to return the table's own entry and not a copy. Going
      // through as_const keeps the check itself from touching the table's change marks.
      EXPECT_EQ(&plan, &std::as_const(League.GamePlans)[c.team]);
      EXPECT_EQ(plan.BaseDefenseFormation, 9);
    } else {
      EXPECT_EQ(plan.BaseDefenseFormation, 0);
      // All failed lookups must share one object, so the address of the plan for side 0 serves as
      // the reference.
      EXPECT_EQ(&plan, &SideGamePlan(0));  // the one empty plan
    }
    if (teamInRange) EXPECT_EQ(League.GamePlans.Touched(c.team), markedBefore);
  }
  // An unmarked team stays unmarked when its plan is only read.
  ResetProgramState();
  // In the loop a valid team had been written to before the lookup. Team 11 has not, so this is
  // the case in which a mark set by mere reading would be seen.
  League.SlotTeamNumber[2] = 11;
  ASSERT_FALSE(League.GamePlans.Touched(11));
  EXPECT_EQ(SideGamePlan(2).LockShotgun, 0);
  EXPECT_FALSE(League.GamePlans.Touched(11));
}

}  // namespace
}  // namespace gv
