// The booking of one scrimmage snap: player and team statistics, touchdowns and safeties,
// fumbles, the snaps that do not count, and the hand-overs.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/formulas/FormulaState.h"
#include "session/InternetLink.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "session/GameWindowState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/PlayStatistics.h"
#include "stats/StarPlayerNotes.h"
#include "stats/PlayStatsState.h"
#include "PlayFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// The tests prepare one snap, let UpdatePlayStats book it, and compare the players' lines, the
// team totals, the score, the drive and the log with the expected result. Side 1 starts on offence
// and side 2 on defence, and Line reads the game's stat set only. The order of the setup matters:
// SetUpPlay resets the program state, SetRun or SetPass then fills in the play, and a test's own
// fields come last or they would be overwritten. Where the booking rolls dice or calls a hook, the
// test scripts the rolls or installs the hook before UpdatePlayStats.
PlayerSeasonStats& Line(int side, int p) { return League.SlotPlayerStats[GameStatSet][side][p]; }

class PlayStatsTest : public ::testing::Test {
 protected:
  // The parameterized suites derive from this class, so each of their cases starts from the same
  // fresh snap.
  void SetUp() override { SetUpPlay(); }
};

// ---- Completions ----

TEST_F(PlayStatsTest, HookAndLateralSplitsTheYardsAndLeavesThePassersLong) {
  SetPass("MEDIUM", "C", 30);
  Game.PassRoute = "LADDER";
  Game.PassDepth = 12;
  Game.LateralReceiver = 3;
  UpdatePlayStats();
  // The catch at depth 12 splits the 30 yards: 12 go to the target and the remaining 18 to the
  // lateral receiver. Only the target gets a reception, so one completion is never counted as two.
  EXPECT_EQ(Line(1, 2).ReceivingYards, 12);
  EXPECT_EQ(Line(1, 2).ReceivingLong, 12);
  EXPECT_EQ(Line(1, 2).Receptions, 1);
  EXPECT_EQ(Line(1, 3).ReceivingYards, 18);
  EXPECT_EQ(Line(1, 3).ReceivingLong, 18);
  EXPECT_EQ(Line(1, 3).Receptions, 0);
  EXPECT_EQ(Line(1, 6).PassYards, 30);
  // The passer has all 30 yards and the 25-plus count, but this play does not set his long.
  EXPECT_EQ(Line(1, 6).PassLong, 0);
  EXPECT_EQ(Line(1, 6).Passes25Plus, 1);
  EXPECT_EQ(Line(2, 22).Tackles, 1);
}

TEST_F(PlayStatsTest, ScoringCompletionToTheGoalLineHasNoYardsAfterTheCatch) {
  SetPass("LONG", "C", 60);
  Game.YardsToGoal = 60;
  Game.PassDepth = 25;
  Game.TouchdownScored = "Y";
  UpdatePlayStats();
  // Gain less depth would give 60 - 25 = 35, but a scoring completion that covers exactly the
  // distance to the goal books no yards after the catch.
  EXPECT_EQ(Line(1, 2).YardsAfterCatch, 0);
  EXPECT_EQ(Line(1, 2).ReceivingTouchdowns, 1);
  EXPECT_EQ(Line(1, 6).PassTouchdowns, 1);
  EXPECT_EQ(Line(2, 22).Tackles, 0);  // no tackle on a touchdown
  // A touchdown books six points, and the team score and the period score rise together.
  EXPECT_EQ(Game.TeamScore[1], 6);
  EXPECT_EQ(Game.QuarterScores[1][1], 6);
  EXPECT_EQ(TeamStats.TeamPassingTouchdowns[1], 1);
  EXPECT_EQ(Game.ScoringLineCount, 2);
  // SetUpPlay starts ScoringLineCount at 1, so the first line written lands at index 2. The team
  // name is padded to 16 characters before the text.
  EXPECT_EQ(Game.ScoringLines[2], "Elm Ridge       TD Smith 60 pass to Green");
}

TEST_F(PlayStatsTest, ShortCompletionCountsYardsAfterTheCatchFromTheThrow) {
  SetPass("SHORT", "C", 14);
  Game.PassDepth = 5;
  UpdatePlayStats();
  // Below the goal line the rule is gain less depth: 14 - 5 = 9.
  EXPECT_EQ(Line(1, 2).YardsAfterCatch, 9);
  EXPECT_EQ(TeamStats.TeamPassCompletions[1], 1);
  EXPECT_EQ(TeamStats.TeamPassAttempts[1], 1);
  EXPECT_EQ(TeamStats.TeamPassingYards[1], 14);
  EXPECT_EQ(Line(1, 2).ReceivingTargets, 1);
}

TEST_F(PlayStatsTest, IncompletePassFlaggedAsTouchdownScoresNothing) {
  SetPass("LONG", "X", 0);
  Game.TouchdownScored = "Y";
  Game.PassDropped = "Y";
  UpdatePlayStats();
  // The booking takes the flag back, so a pass that was not caught brings neither points nor a
  // scoring line. The attempt and the drop still count.
  EXPECT_EQ(Game.TouchdownScored, "N");
  EXPECT_EQ(Game.TeamScore[1], 0);
  EXPECT_EQ(Game.ScoringLineCount, 1);
  EXPECT_EQ(Line(1, 6).PassAttempts, 1);
  EXPECT_EQ(Line(1, 6).PassCompletions, 0);
  EXPECT_EQ(Line(1, 2).Drops, 1);
}

// ---- Sacks ----

struct SackCase {
  const char* leagueType;
  // Yards lost to sacks are kept as a positive number, while the rushing yards below carry their
  // sign.
  int teamSackYards;
  int passerRushes;
  int passerRushYards;
  int teamRushYards;
};

class SackByLeague : public PlayStatsTest, public ::testing::WithParamInterface<SackCase> {};

TEST_P(SackByLeague, SevenYardSack) {
  const SackCase c = GetParam();
  // SetUpPlay has already chosen league type P, so the case's type must be written after it.
  LeagueRules.LeagueType = c.leagueType;
  SetPass("MEDIUM", "K", -7);
  Game.SackerSlot = 25;
  // The hurry is set on purpose, so that the zero for player 26 shows the sack overriding it.
  Game.QbHurried = "Y";
  Game.HurrierSlot = 26;
  UpdatePlayStats();
  EXPECT_EQ(Game.TeamSackYardsLost[1], c.teamSackYards);
  EXPECT_EQ(Line(1, 6).RushAttempts, c.passerRushes);
  EXPECT_EQ(Line(1, 6).RushYards, c.passerRushYards);
  EXPECT_EQ(TeamStats.TeamRushingYards[1], c.teamRushYards);
  EXPECT_EQ(Line(1, 6).TimesSacked, 1);
  EXPECT_EQ(Line(1, 6).PassAttempts, 0);
  EXPECT_EQ(TeamStats.TeamTimesSacked[1], 1);
  EXPECT_EQ(TeamStats.TeamPassAttempts[1], 0);
  EXPECT_EQ(Line(2, 25).Sacks, 1);
  EXPECT_EQ(Line(2, 25).SackYards, 7);
  EXPECT_EQ(Line(2, 25).Tackles, 1);
  EXPECT_EQ(Line(2, 26).Hurries, 0);  // a sack is no hurry
  // SetPass has named player 2 as the carrier, but a sack throws at nobody and he gets no target.
  EXPECT_EQ(Line(1, 2).ReceivingTargets, 0);
}

// The same 7-yard sack is booked in two ways. Type C charges the passer with one rush for -7,
// which also lowers the team's rushing yards, and records no sack yards. Type P records 7 sack
// yards lost and leaves rushing untouched.
INSTANTIATE_TEST_SUITE_P(Leagues, SackByLeague,
                         ::testing::Values(SackCase{"C", 0, 1, -7, -7}, SackCase{"P", 7, 0, 0, 0}));

// ---- Runs ----

TEST_F(PlayStatsTest, RunBooksRunnerTacklerBlockersAndTeam) {
  SetRun("SWEEP", 27);
  Game.BigHoleBlocker = 8;
  Game.BadRunBlocker = 10;
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 1).RushAttempts, 1);
  EXPECT_EQ(Line(1, 1).RushYards, 27);
  EXPECT_EQ(Line(1, 1).RushLong, 27);
  // The length counters overlap: a run of 27 counts in both 10-plus and 25-plus, but not in
  // 50-plus.
  EXPECT_EQ(Line(1, 1).Rushes10Plus, 1);
  EXPECT_EQ(Line(1, 1).Rushes25Plus, 1);
  EXPECT_EQ(Line(1, 1).Rushes50Plus, 0);
  EXPECT_EQ(Line(2, 22).Tackles, 1);
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 1);
  EXPECT_EQ(TeamStats.TeamRushingYards[1], 27);
  // The blockers' marks are booked in the replay set as well as in the game set.
  for (int set : {ReplayStatSet, GameStatSet}) {
    EXPECT_EQ(League.SlotPlayerExtraStats[set][1][8].BigHoles, 1);
    EXPECT_EQ(League.SlotPlayerExtraStats[set][1][10].BadRuns, 1);
  }
  // The 27 yards cover the 10 that were needed.
  EXPECT_EQ(Game.FirstDownGained, "Y");
}

TEST_F(PlayStatsTest, LossIsAStuffForTheTackler) {
  SetRun("DIVE", -3);
  UpdatePlayStats();
  EXPECT_EQ(Line(2, 22).Stuffs, 1);
  // The tackler's stuff yards are positive, so the runner's -3 becomes 3.
  EXPECT_EQ(Line(2, 22).StuffYards, 3);
  EXPECT_EQ(Line(1, 1).BadRuns, 1);  // rushes for no gain or a loss
  // The long starts at 0, and a loss does not replace it.
  EXPECT_EQ(Line(1, 1).RushLong, 0);
}

TEST_F(PlayStatsTest, TacklesStopAt250) {
  for (int start : {248, 249, 250}) {
    SetUpPlay();
    SetRun("DIVE", 2);
    Line(2, 22).Tackles = static_cast<uint8_t>(start);
    UpdatePlayStats();
    // From 248 the count goes to 249, from 249 to 250, and at 250 it stays.
    EXPECT_EQ(Line(2, 22).Tackles, std::min(start + 1, 250)) << start;
  }
}

TEST_F(PlayStatsTest, ZeroYardTouchdownRunReadsAsOneYard) {
  SetRun("DIVE", 0);
  Game.YardsToGoal = 0;
  Game.TouchdownScored = "Y";
  // The record number is stored with the scoring line, which ties the line to its film.
  Game.FilmRecordCount = 17;
  UpdatePlayStats();
  EXPECT_EQ(Game.ScoringLineCount, 2);
  EXPECT_EQ(Game.ScoringLines[1], "");
  // The text shows at least one yard for a scoring run, although the play itself gained 0.
  EXPECT_EQ(Game.ScoringLines[2], "Elm Ridge       TD Brown 1 run");
  EXPECT_EQ(Game.ScoringLineFilmRecord[2], 17);
  EXPECT_EQ(Line(1, 1).RushTouchdowns, 1);
  EXPECT_EQ(TeamStats.TeamRushingTouchdowns[1], 1);
  EXPECT_EQ(Game.TeamScore[1], 6);
}

TEST_F(PlayStatsTest, EveryPlayerOnTheFieldHasPlayed) {
  SetRun("DIVE", 2);
  UpdatePlayStats();
  for (int k = 1; k <= LineupSlotCount; ++k) {
    // Games marks that the player took part. It is set for all 22 on the field, with or without a
    // statistic, and stays 0 for player 12, who is in no lineup.
    EXPECT_EQ(Line(1, k).Games, 1) << k;
    EXPECT_EQ(Line(2, 20 + k).Games, 1) << k;
  }
  EXPECT_EQ(Line(1, 12).Games, 0);
  EXPECT_EQ(Game.SidePlayCount[1], 1);
  EXPECT_EQ(Game.SidePlayCount[2], 0);
}

TEST_F(PlayStatsTest, PlayWithoutTacklerCreditsNoPlayer) {
  SetRun("DIVE", 4);
  // Slot 0 stands for no tackler, and the booking must then leave the whole defence without a
  // tackle.
  Game.TacklerRosterSlot = 0;
  UpdatePlayStats();
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(Line(2, p).Tackles, 0) << p;
}

// ---- Snaps that do not count ----

struct NoCountCase {
  const char* name;
  // A plain function pointer is enough, because the cases capture nothing and write to the global
  // Game.
  void (*set)();
};

class SnapThatDoesNotCount : public PlayStatsTest, public ::testing::WithParamInterface<NoCountCase> {};

TEST_P(SnapThatDoesNotCount, ChangesOnlyTheTrackerAndStatCheck) {
  SetRun("DIVE", 5);
  // This has to follow SetRun, which would otherwise overwrite the play call that some cases set.
  GetParam().set();
  UpdatePlayStats();
  // The tracker and the stat check count the snap even though nothing else is booked.
  EXPECT_EQ(Formulas.Trackers[1].TrackerPlays, 1);
  EXPECT_EQ(PlayStats.StatCheckPlays, 1);
  EXPECT_EQ(Line(1, 1).RushAttempts, 0);
  EXPECT_EQ(Line(1, 1).Games, 0);
  EXPECT_EQ(Line(2, 22).Tackles, 0);
  EXPECT_EQ(Game.SidePlayCount[1], 0);
  EXPECT_EQ(Game.DrivePlays, 0);
  EXPECT_EQ(Game.DriveLineCount, 0);
  EXPECT_EQ(Game.FirstDownGained, "N");
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "");
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 0);
  // The snap was in quarter 1, so a zero means that its film record was not stamped.
  EXPECT_EQ(FilmRecords[1].Quarter, 0);
}

// The last argument takes the test names from the cases. GoogleTest accepts only letters, digits
// and underscores there, so the names cannot be the hyphenated calls.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapThatDoesNotCount,
    ::testing::Values(NoCountCase{"OffenseTimeout", [] { Game.OffensePlayCall = "TIME-OFFENSE"; }},
                      NoCountCase{"DefenseTimeout", [] { Game.DefensiveCall = "TIME-DEFENSE"; }},
                      NoCountCase{"NoPlay", [] { Game.OffensePlayCall = "NO-PLAY"; }},
                      NoCountCase{"Offsetting", [] { Game.OffsettingPenalties = "Y"; }},
                      NoCountCase{"Canceled", [] { Game.PlayCanceled = 1; }},
                      NoCountCase{"TwoMinuteWarning", [] { Game.TwoMinuteWarningBeforeSnap = 1; }},
                      NoCountCase{"ClockEvent", [] { Game.ClockEventStoppedPlay = 1; }}),
    [](const ::testing::TestParamInfo<NoCountCase>& info) { return std::string(info.param.name); });

// ---- Safeties ----

TEST_F(PlayStatsTest, SafetyScoresTwoForTheDefenceAndWritesItsLine) {
  SetRun("DIVE", -2);
  // With 99 yards to go the ball is on the offence's own 1, so a loss of 2 ends behind its goal
  // line.
  Game.YardsToGoal = 99;
  Game.SafetyScored = "Y";
  Game.TacklerRosterSlot = 23;
  Game.QuarterSecondsLeft = 185;
  UpdatePlayStats();
  EXPECT_EQ(Game.TeamScore[2], 2);
  EXPECT_EQ(Game.QuarterScores[2][1], 2);
  // The play had no sacker. The booking puts the tackler into SackerSlot, and that player gets the
  // safety.
  EXPECT_EQ(Game.SackerSlot, 23);
  EXPECT_EQ(Line(2, 23).Safeties, 1);
  EXPECT_EQ(Game.TeamSafeties[2], 1);
  const std::string& line = Game.ScoringLines[2];
  ASSERT_EQ(line.size(), 87u);
  // The score fills the last five columns, aligned right: 82 + 5 = 87 characters. Side 1 comes
  // first, so the safety reads 0-2.
  EXPECT_EQ(line.substr(82), "  0-2");
  // The 185 seconds left print as 3:05.
  EXPECT_EQ(line.substr(0, 40), "1  3:05  Brixton         Safety Player23");
  EXPECT_EQ(Game.PlayLog[Game.PlayLogCount].Score, "0-2");
  EXPECT_EQ(Game.BoxHighlightCount, 0);  // a safety is no highlight
}

TEST_F(PlayStatsTest, SafetyAfterAWipedOutPlayAsksForTheSacker) {
  SetPass("SHORT", " ", 0);
  Game.SafetyScored = "Y";
  int asked = 0;
  // A blank pass result leaves no sacker to credit, so the booking asks this hook once and uses
  // the slot it sets. The tackler 22 from SetPass is not taken instead.
  Engine.FindSacker = [&] {
    ++asked;
    Game.SackerSlot = 27;
  };
  UpdatePlayStats();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Line(2, 27).Safeties, 1);
}

// ---- Fumbles ----

TEST_F(PlayStatsTest, LostFumbleIsChargedToTheRunnerAndEndsTheDrive) {
  SetRun("DIVE", 3);
  // D is a recovery by the defence. It counts as a turnover and ends the drive, while O leaves the
  // ball with the offence and the turnovers at 0.
  Game.FumbleResult = "D";
  Game.FumbleRecovererSlot = 24;
  Game.FumbleRecovererSide = 2;
  ScriptedDiceScope dice;
  // Who is charged with a fumble and who forced it depends on dice, so the rolls are scripted to
  // make the result repeatable.
  dice->ExpectRoll(15, 5).ExpectRoll(10, 3).ExpectRoll(2, 2);
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 1).Fumbles, 1);
  EXPECT_EQ(Line(1, 9).Fumbles, 0);
  EXPECT_EQ(Line(2, 24).FumblesRecovered, 1);
  EXPECT_EQ(Line(2, 22).ForcedFumbles, 1);
  EXPECT_EQ(TeamStats.TeamFumbles[1], 1);
  EXPECT_EQ(Game.TeamTurnovers[1], 1);
  EXPECT_EQ(Game.DrivePlays, 0);
  EXPECT_EQ(Game.DriveResultText, "Fumble");
  EXPECT_EQ(Game.FieldRedrawPending, "Y");
  EXPECT_EQ(Game.DriveLines[1].size(), 88u);
  // The drive line has fixed columns, and the result text begins at offset 53.
  EXPECT_EQ(Game.DriveLines[1].substr(53, 6), "Fumble");
}

TEST_F(PlayStatsTest, WeakCenterCanBeChargedWithTheFumble) {
  SetRun("DIVE", 3);
  Game.FumbleResult = "O";
  Game.FumbleRecovererSlot = 4;
  League.SlotPlayerRatings[1][9].RunBlocking = 2;
  ScriptedDiceScope dice;
  // Center 9 has a run-blocking rating of 2, and with the rolls 7, 3 and 1 the fumble moves from
  // the runner to him. With 5, 3 and 2 and no rating set, the test above leaves it with the
  // runner.
  dice->ExpectRoll(15, 7).ExpectRoll(10, 3).ExpectRoll(2, 1);
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 9).Fumbles, 1);
  EXPECT_EQ(Line(1, 1).Fumbles, 0);
  EXPECT_EQ(Line(1, 4).FumblesRecovered, 1);
  EXPECT_EQ(Game.TeamTurnovers[1], 0);
}

TEST_F(PlayStatsTest, DefensiveFumbleReturnTouchdownGivesTheBallToTheScorers) {
  SetRun("DIVE", 3);
  Game.FumbleResult = "D";
  Game.TouchdownScored = "Y";
  Game.FumbleRecovererSlot = 24;
  Game.FumbleRecovererSide = 2;
  Game.FumbleReturnYards = 72;
  ScriptedDiceScope dice;
  dice->ExpectRoll(15, 5).ExpectRoll(10, 3).ExpectRoll(2, 2);
  UpdatePlayStats();
  EXPECT_EQ(Line(2, 24).FumbleTouchdowns, 1);
  EXPECT_EQ(Game.TeamScore[2], 6);
  EXPECT_EQ(Game.TeamScore[1], 0);
  // The booking swaps the sides, so Game.OffenseSide no longer names the team that snapped the
  // ball. The lines are therefore checked by fixed side numbers.
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.DrivePlays, 0);
  EXPECT_EQ(Game.DriveYards, 0);
  EXPECT_EQ(Game.ScoringLines[2], "Brixton         TD Player24 72 yd fumble recovery");
  // The recoverer Player24 appears shortened to Player in the summary.
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "ELM R-Brown 3/TD/F-Player");
}

// ---- Interceptions ----

TEST_F(PlayStatsTest, InterceptionReturnTouchdown) {
  SetPass("LONG", "I", 0);
  Game.InterceptorSlot = 30;
  Game.InterceptionReturnYards = 40;
  Game.TouchdownScored = "Y";
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 6).PassInterceptions, 1);
  // An interception still counts as an attempt, unlike a sack.
  EXPECT_EQ(Line(1, 6).PassAttempts, 1);
  EXPECT_EQ(Line(2, 30).Interceptions, 1);
  EXPECT_EQ(Line(2, 30).InterceptionYards, 40);
  EXPECT_EQ(Line(2, 30).InterceptionLong, 40);
  EXPECT_EQ(Line(2, 30).InterceptionTouchdowns, 1);
  EXPECT_EQ(TeamStats.TeamInterceptionsMade[2], 1);
  EXPECT_EQ(TeamStats.TeamInterceptionsThrown[1], 1);
  EXPECT_EQ(Game.TeamTurnovers[1], 1);
  // The points go to side 2, which was on defence at the snap.
  EXPECT_EQ(Game.TeamScore[2], 6);
  EXPECT_EQ(Game.ScoringLines[2], "Brixton         TD Player30 40 interception return");
  EXPECT_EQ(Game.DriveResultText, "Interception");
  EXPECT_EQ(Game.FieldRedrawPending, "Y");
}

// ---- Film record and hand-overs ----

TEST_F(PlayStatsTest, FilmRecordGetsTheScoreAndQuarter) {
  SetRun("DIVE", 0);
  Game.YardsToGoal = 0;
  Game.TouchdownScored = "Y";
  Game.TeamScore[2] = 10;
  Game.GameQuarter = 3;
  UpdatePlayStats();
  // The record holds the score after the play, 0 + 6 against 10, so it has to be stamped after the
  // touchdown is booked.
  EXPECT_EQ(FilmRecords[1].Scores[1], 6);
  EXPECT_EQ(FilmRecords[1].Scores[2], 10);
  EXPECT_EQ(FilmRecords[1].Quarter, 3);
}

// A 10-yard run that takes the runner from 95 to 105 rushing yards: worth a star note.
static void SetNotableRun() {
  League.SlotPlayerStats[GameStatSet][1][1].RushYards = 95;
  League.SlotPlayerStats[GameStatSet][1][1].RushAttempts = 9;
  SetRun("DIVE", 10);
}

TEST_F(PlayStatsTest, HandOversFollowTheSettings) {
  int sent = 0, nowPlaying = 0;
  StatsServices.UpdateNowPlayingBox = [&] { ++nowPlaying; };
  // The updates that reach the internet connection.
  InternetLink.Transport = [&sent](const std::string&, const std::string& text) {
    // The first 20 characters of a message hold its padded keyword, so other messages sent over
    // the link are not counted.
    if (text.substr(0, 20) == PadField("UPDATE", 20)) ++sent;
  };
  SetNotableRun();
  UpdatePlayStats();
  EXPECT_EQ(sent + nowPlaying, 0);
  EXPECT_EQ(PlayerBox.RatingLabelCaption, "");  // notables pop-up off

  SetUpPlay();
  SetNotableRun();
  // SetUpPlay has reset the program state, so both hooks are installed again before the second
  // play.
  StatsServices.UpdateNowPlayingBox = [&] { ++nowPlaying; };
  InternetLink.Transport = [&sent](const std::string&, const std::string& text) {
    if (text.substr(0, 20) == PadField("UPDATE", 20)) ++sent;
  };
  ProgramSettings.NotablesPopUp = 1;
  Game.InternetHostActive = "Y";
  NowPlaying.NowPlayingView = true;
  UpdatePlayStats();
  EXPECT_EQ(PlayerBox.RatingLabelCaption, "");  // an internet host shows no star notes
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(nowPlaying, 1);
  EXPECT_EQ(Game.NowPlayingDownRefresh, 1);
  const std::string& m = PlayStats.UpdateMessage;
  // The message consists of raw byte values, not digits: 4 leading bytes, 11 offence slots at 4 to
  // 14 and 11 defence slots at 15 to 25, which makes 26.
  ASSERT_EQ(m.size(), 26u);
  EXPECT_EQ(m[0], 1);
  EXPECT_EQ(m[1], 2);
  EXPECT_EQ(m[4], 1);    // offence lineup slot 1
  EXPECT_EQ(m[15], 21);  // defence lineup slot 1
}

TEST_F(PlayStatsTest, ShownGameShowsTheStarNoteOfThePlay) {
  ProgramSettings.NotablesPopUp = 1;
  SetNotableRun();
  UpdatePlayStats();
  // The run is already included when the note is written: 9 carries for 95 yards become 10 for
  // 105, or 10.5 a carry.
  EXPECT_EQ(PlayerBox.RatingLabelCaption, "105 Yards Rushing Today\r\r10/105  10.5");
  EXPECT_EQ(PlayerBox.StarCardPlayer, 1);
  EXPECT_EQ(Game.StarPlayerIndex, 0);  // the spotlight lasts one play
}

TEST_F(PlayStatsTest, InstantGameTakesNoStarNotes) {
  // The pop-up is switched on, so only the instant game can be the reason that no note appears.
  ProgramSettings.NotablesPopUp = 1;
  Game.InstantGame = "Y";
  SetNotableRun();
  UpdatePlayStats();
  EXPECT_EQ(PlayerBox.RatingLabelCaption, "");
  EXPECT_FALSE(PlayerBox.PinMarkerVisible);
}

// ---- Overtime, fakes and blocked kicks ----

TEST_F(PlayStatsTest, OvertimePossessionMarks) {
  SetRun("DIVE", 5);
  Game.GameQuarter = 5;
  Game.YardsToGoal = 5;
  Game.TouchdownScored = "Y";
  UpdatePlayStats();
  EXPECT_EQ(Game.SidePossessedInOvertime[1], 1);
  EXPECT_EQ(Game.QuarterScores[1][5], 6);

  // The reset clears the possession mark of the first play, so the second must set its own.
  SetUpPlay();
  SetPass("LONG", "I", 0);
  Game.GameQuarter = 5;
  Game.InterceptorSlot = 30;
  UpdatePlayStats();
  EXPECT_EQ(Game.SidePossessedInOvertime[1], 1);
  // The interception ends side 1's possession, but taking the ball does not yet count as one for
  // side 2.
  EXPECT_EQ(Game.SidePossessedInOvertime[2], 0);
}

TEST_F(PlayStatsTest, FakesCreditThePunter) {
  League.Punter[1] = 40;
  SetRun("FAKERUN", 12);
  // SetRun has named player 1 as the carrier, so the punter must be put in afterwards.
  Game.BallCarrier = 40;
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 40).RushAttempts, 1);
  EXPECT_EQ(Line(1, 40).RushYards, 12);

  SetUpPlay();
  League.Punter[1] = 40;
  // PasserSlot still holds 6 from SetPass, yet FAKEPASS books the pass to the punter.
  SetPass("FAKEPASS", "C", 15);
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 40).PassCompletions, 1);
  EXPECT_EQ(Line(1, 40).PassYards, 15);
  EXPECT_EQ(Line(1, 6).PassCompletions, 0);
}

TEST_F(PlayStatsTest, FumbledPuntSnapLossGoesToTheLongSnapper) {
  League.LongSnapperPlayer[1] = 41;
  SetRun("FUMBLEPUNT", -8);
  Game.BallCarrier = 40;
  Game.FumbleResult = "O";
  Game.FumbleRecovererSlot = 40;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(15, 1).ExpectRoll(10, 3).ExpectRoll(2, 2);  // the center's roll does not move it
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 41).Fumbles, 1);
  EXPECT_EQ(Line(1, 9).Fumbles, 0);
  // The play is divided: the snapper takes the fumble and the 8 lost yards, while carrier 40 takes
  // the rushing attempt with 0 yards.
  EXPECT_EQ(Line(1, 41).RushYards, -8);
  EXPECT_EQ(Line(1, 40).RushYards, 0);
  EXPECT_EQ(Line(1, 40).RushAttempts, 1);
}

TEST_F(PlayStatsTest, BlockedKickReturnedForATouchdownKeepsTheDriveCounters) {
  League.Punter[1] = 40;
  // Neither SetRun nor SetPass describes a kick, so its fields are set one by one.
  Game.PlayCategory = 3;
  Game.OffensePlayCall = "PUNT";
  Game.KickResultCode = "BK";
  Game.TouchdownScored = "Y";
  Game.FumbleResult = "D";
  Game.FumbleRecovererSlot = 28;
  Game.FumbleReturnYards = 12;
  Game.YardsGained = 0;
  UpdatePlayStats();
  EXPECT_EQ(Line(1, 40).PuntsBlocked, 1);
  EXPECT_EQ(Line(2, 28).FumbleTouchdowns, 1);
  // The recovery by the defence sends the points to side 2, and the sides are swapped as after a
  // fumble return.
  EXPECT_EQ(Game.TeamScore[2], 6);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DrivePlays, 0);  // the lost fumble reset it; the touchdown does not
  EXPECT_EQ(TeamStats.TeamFumbles[1], 1);
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(Line(1, p).Fumbles, 0) << p;  // charged to no player
}

}  // namespace
}  // namespace gv
