// The play's elapsed time, the clock step with its run-off table, down and distance after a
// play, and the closing phase's note writers.
#include <gtest/gtest.h>

#include "engine/ClosingPhase.h"
#include "engine/DownAndDistance.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayClock.h"
#include "engine/PlayLog.h"
#include "engine/SnapResolution.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Every case calls this first and then sets what it varies, since the tests work on shared
// globals. It builds a type "P" game: side 1 has the ball, first and ten with 60 yards to goal, a
// running clock and three timeouts a side. An override of one of these fields placed before the
// call would be lost.
void Situation(int quarter, int seconds) {
  ResetProgramState();
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = s == 1 ? "Avalon" : "Brixton";
    League.SlotTeam[s].Abbreviation = s == 1 ? "AVA" : "BRI";
    League.SlotTeam[s].SeasonYear = 1995;
    League.SlotTeam[s].TeamType = "P";
    Game.TimeoutsLeft[s] = 3;
    Game.SideCoverageType[s] = "ZONE";
  }
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.RulesYear = 2000;
  LeagueRules.LeagueType = "P";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = quarter;
  Game.QuarterSecondsLeft = seconds;
  // The clock before the play starts equal to the clock left, as if no time had yet been taken off
  // for this play.
  Game.ClockBeforePlay = seconds;
  Game.PlayClockLength = 40;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
  Game.ClockStopped = "N";
  Game.InstantGame = "Y";
}

// ---- Play time ----

TEST(PlayTime, ClockTextIsMinutesAndTwoDigitSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes are never turned into hours, and a negative time shows as zero. The largest int checks
  // the division without overflow: 2147483647 is 35791394 times 60 with 7 left over.
  for (const Case& c : {Case{0, "0:00"}, Case{-5, "0:00"}, Case{9, "0:09"}, Case{10, "0:10"}, Case{59, "0:59"},
                        Case{60, "1:00"}, Case{61, "1:01"}, Case{599, "9:59"}, Case{600, "10:00"}, Case{900, "15:00"},
                        Case{3600, "60:00"}, Case{59999, "999:59"}, Case{2147483647, "35791394:07"}})
    EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(PlayTime, PlaysThatTakeNoTime) {
  struct Case { const char* call; const char* defence; const char* foul; };
  // The first two cases pair an ordinary run with a foul before the snap, the rest have no foul
  // but a spike or a timeout. The timeout is recognised from either side's call.
  for (const Case& c : {Case{"DIVE", "BASIC", "OFFPRE"}, Case{"DIVE", "BASIC", "DEFPRE"}, Case{"SPIKE", "BASIC", "N"},
                        Case{"TIME-OFFENSE", "BASIC", "N"}, Case{"DIVE", "TIME-DEFENSE", "N"}}) {
    Situation(2, 600);
    Game.OffensePlayCall = c.call;
    Game.DefensiveCall = c.defence;
    Game.PreSnapFoul = c.foul;
    Game.PlayCategory = 1;
    // A stale value is planted so that the zero expected below has to be written by the function.
    Game.PlaySeconds = 33;
    SeedRandom(7);
    ComputePlayElapsedTime();
    EXPECT_EQ(Game.PlaySeconds, 0) << c.call << " " << c.foul;
  }
}

TEST(PlayTime, KneelByLeadingOffenceAgainstNoTimeouts) {
  struct Case { int left, timeouts, score; bool all; };
  // Only the first case runs out the whole clock; each of the others changes one condition: time
  // left, a defensive timeout, or the lead. The limit is strict: with the play clock at 25, 24
  // seconds left can be knelt away but 25 cannot, and the kneel then takes one or two seconds.
  for (const Case& c : {Case{24, 0, 7, true}, Case{30, 0, 7, false}, Case{24, 1, 7, false}, Case{24, 0, 0, false},
                        Case{25, 0, 7, false}}) {
    for (int seed = 1; seed <= 20; ++seed) {
      Situation(4, c.left);
      Game.PlayClockLength = 25;
      Game.OffensePlayCall = "QBKNEEL";
      Game.PlayCategory = 1;
      Game.TimeoutsLeft[2] = c.timeouts;
      Game.TeamScore[1] = c.score;
      SeedRandom(seed);
      ComputePlayElapsedTime();
      if (c.all) EXPECT_EQ(Game.PlaySeconds, c.left);
      else EXPECT_TRUE(Game.PlaySeconds == 1 || Game.PlaySeconds == 2) << c.left << " " << Game.PlaySeconds;
    }
  }
}

// Sweeps and pitches take a second more than a plain run, draws two, reverses and end-arounds
// three, before the play's time is scaled and rounded; a call that only looks like one of them
// (another length, a letter off, lower case, a trailing blank) is a plain run.
TEST(PlayTime, RunKindsAddTheirSecondsAndOnlyTheExactCallsDo) {
  // Starting the situation and the dice afresh from the same seed leaves the call as the only
  // difference between two results, so they can be compared directly.
  const auto seconds = [](const char* call, int seed) {
    Situation(1, 600);
    Game.OffensePlayCall = call;
    Game.PlayCategory = 1;
    Game.YardsGained = 4;
    SeedRandom(seed);
    ComputePlayElapsedTime();
    return Game.PlaySeconds;
  };
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const double plain = seconds("DIVE", seed);
    for (const char* lookalike : {"SWEE", "SWEEPS", "sweep", "PITCH ", "DRAWS", "DELAYDRAWS", "REVERS",
                                  "DOUBLEREVS", "ENDAROUN", "", "X"})
      EXPECT_EQ(seconds(lookalike, seed), plain) << lookalike;
    const double sweep = seconds("SWEEP", seed);
    EXPECT_EQ(seconds("PITCH", seed), sweep);
    const double draw = seconds("DRAW", seed);
    EXPECT_EQ(seconds("DELAYDRAW", seed), draw);
    const double reverse = seconds("REVERSE", seed);
    EXPECT_EQ(seconds("DOUBLEREV", seed), reverse);
    EXPECT_EQ(seconds("ENDAROUND", seed), reverse);
    // Neighbouring kinds may tie, because one extra second can vanish when the time is scaled and
    // rounded. Only the three-second gap between a plain run and a reverse has to survive for
    // every seed.
    EXPECT_LE(plain, sweep);
    EXPECT_LE(sweep, draw);
    EXPECT_LE(draw, reverse);
    EXPECT_LT(plain, reverse);
  }
}

TEST(PlayTime, LongRunFloorAndNeverMoreThanTheQuarter) {
  for (int seed = 1; seed <= 200; ++seed) {
    Situation(1, 600);
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.YardsGained = 75;
    SeedRandom(seed);
    ComputePlayElapsedTime();
    ASSERT_GE(Game.PlaySeconds, 10) << seed;
    // Comparing the time with its own truncation fails on any fraction, so this checks that the
    // result is whole seconds.
    ASSERT_EQ(Game.PlaySeconds, static_cast<int>(Game.PlaySeconds));

    // The same long run with 6 seconds left: the cap of the quarter's remaining time wins over the
    // floor of 10 seconds.
    Situation(1, 6);
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.YardsGained = 75;
    SeedRandom(seed);
    ComputePlayElapsedTime();
    ASSERT_EQ(Game.PlaySeconds, 6) << seed;
  }
}

TEST(PlayTime, TypedTimeInManualEntry) {
  Situation(1, 600);
  ManualEntry.ManualEntryOn = 1;
  // A typed zero counts as a real entry, not as a missing one. The run-off is preset to 30 so that
  // its clearing shows.
  Game.ManualPlayTimeText = "0";
  Game.PreSnapRunoff[0] = 30;
  Game.PlayCategory = 1;
  ComputePlayElapsedTime();  // draws nothing
  EXPECT_EQ(Game.PlaySeconds, 0);
  EXPECT_EQ(Game.PreSnapRunoff[0], 0);
}

// ---- Clock step ----

struct OutOfBoundsCase { int year; const char* type; int quarter, seconds; double playSeconds; bool stops; };

TEST(ClockStoppage, OutOfBoundsRun) {
  // From 1990 on, type "P" stops the clock for a runner out of bounds only late in a half. In the
  // second quarter 115 seconds left stops it and 130 does not; in the fourth 295 does and 310 does
  // not. Type "P" in 1989 and type "C" in 2000 stop it even early in the first quarter.
  for (const OutOfBoundsCase& c :
       {OutOfBoundsCase{2000, "P", 1, 500, 5, false}, OutOfBoundsCase{2000, "P", 2, 130, 5, false},
        OutOfBoundsCase{2000, "P", 2, 115, 5, true}, OutOfBoundsCase{2000, "P", 4, 295, 5, true},
        OutOfBoundsCase{2000, "P", 4, 310, 5, false}, OutOfBoundsCase{1989, "P", 1, 500, 5, true},
        OutOfBoundsCase{1990, "P", 1, 500, 5, false}, OutOfBoundsCase{2000, "C", 1, 500, 5, true}}) {
    Situation(c.quarter, c.seconds);
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    LeagueRules.LeagueType = c.type;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "SWEEP";
    Game.EndedOutOfBounds = "Y";
    Game.PlaySeconds = c.playSeconds;
    SeedRandom(3);
    DecideClockStoppage();
    EXPECT_EQ(Game.ClockStopped, c.stops ? "Y" : "N") << c.year << c.type << " q" << c.quarter << " " << c.seconds;
    EXPECT_EQ(Game.OffenseTempo, 0);
  }
}

TEST(ClockStoppage, InjuryKindsAndRunoffTables) {
  struct Case { const char* code; bool stops; };
  // The first two codes are minor and leave the clock running; the other two stop it. A stopped
  // clock must also leave all four run-off entries at zero, so that no time drains before the next
  // snap.
  for (const Case& c : {Case{"BELL-RUNG", false}, Case{"BREATHER", false}, Case{"TEMP", true}, Case{"OUT", true}}) {
    Situation(1, 500);
    Game.PlayCategory = 1;
    Game.InjuryOnPlay = "Y";
    Game.InjuryStatusCode = c.code;
    Game.PlaySeconds = 5;
    SeedRandom(4);
    DecideClockStoppage();
    EXPECT_EQ(Game.ClockStopped, c.stops ? "Y" : "N") << c.code;
    if (c.stops) {
      for (int t = 0; t <= 3; ++t) EXPECT_EQ(Game.PreSnapRunoff[t], 0);
    } else {
      // The last entry is the longest run-off, one second short of the 40-second play clock. Entry
      // 0 depends on the dice, so only its range of 12 to 40 is checked.
      EXPECT_EQ(Game.PreSnapRunoff[3], 39);
      EXPECT_GE(Game.PreSnapRunoff[0], 15 - 3);
      EXPECT_LE(Game.PreSnapRunoff[0], 37 + 3);
    }
  }
  Situation(1, 500);
  LeagueRules.LeagueType = "C";
  LeagueRules.RulesYear = 2005;
  Game.PlayCategory = 1;
  Game.PlaySeconds = 5;
  SeedRandom(5);
  DecideClockStoppage();
  EXPECT_EQ(Game.ClockStopped, "N");
  // Situation set the play clock to 40, yet 24 is expected here, so the type "C" rules of 2005
  // decide this entry and not that field.
  EXPECT_EQ(Game.PreSnapRunoff[3], 24);
}

TEST(ClockStoppage, PeriodEndWithDefensiveFoulLeavesOneSecond) {
  struct Case { int quarter; int yards; int left; };
  // The play uses up the last 4 seconds. Positive penalty yards, which go against the defence,
  // give one second back in quarters 2, 4 and 5 so that another play can be run. The third quarter
  // simply ends, and so does the fourth when the yards are negative.
  for (const Case& c : {Case{2, 5, 1}, Case{4, 5, 1}, Case{5, 5, 1}, Case{3, 5, 0}, Case{4, -5, 0}}) {
    Situation(c.quarter, 4);
    Game.PlayCategory = 1;
    Game.PlaySeconds = 4;
    Game.PenaltyOnPlay = "Y";
    Game.PenaltyYards = static_cast<int16_t>(c.yards);
    DecideClockStoppage();
    EXPECT_EQ(Game.QuarterSecondsLeft, c.left) << c.quarter << " " << c.yards;
  }
}

TEST(ClockStoppage, LogClockAndGameSecondsLeft) {
  struct Case { int quarter, left; const char* clock; int gameLeft; };
  // The logged clock is padded on the right to five characters, hence the blank after "0:45". The
  // game time adds 900 seconds for each quarter still to come: in the second quarter with 400
  // left, 2 * 900 + 400 = 2200.
  for (const Case& c : {Case{4, 45, "0:45 ", 45}, Case{1, 725, "12:05", 2 * 900 + 900 + 725}, Case{2, 400, "6:40 ", 2200}}) {
    Situation(c.quarter, c.left);
    Game.PlayCategory = 2;
    Game.PassResult = "X";
    Game.PlaySeconds = 0;
    // The entry has to exist before the clock step, which writes the clock text into the current
    // one.
    AddPlayLogEntry();
    DecideClockStoppage();
    EXPECT_EQ(CurrentPlayLogEntry().Clock, c.clock);
    EXPECT_EQ(Game.GameSecondsLeft, c.gameLeft);
  }
}

TEST(ClockStoppage, PassDepthTallies) {
  Situation(1, 500);
  Game.PlayCategory = 2;
  Game.PlayedOffenseCall = "LONG";
  // The played call and the current call differ on purpose, so each tally shows which of the two
  // it follows. The depth tallies go by the current call, and SHORT lands at index 2.
  Game.OffensePlayCall = "SHORT";
  Game.PassResult = "C";
  Game.YardsGained = 12;
  Game.YardsToGoal = 49;  // the played call counts only from beyond the 49
  Game.PlaySeconds = 5;
  SeedRandom(1);
  DecideClockStoppage();
  EXPECT_EQ(Game.StatCheckOriginalCallPlays[4], 0);
  EXPECT_EQ(Game.StatCheckDepthPlays[2], 1);
  EXPECT_EQ(Game.StatCheckDepthYards[2], 12);
  EXPECT_EQ(Game.StatCheckDepthCompletions[2], 1);
  EXPECT_EQ(Game.StatCheckDepthAttempts[2], 1);
}

// ---- Down and distance ----

struct DownCase {
  // The cases fill these fields by position, so their order matters: first the situation and the
  // play, then the state wanted afterwards.
  const char* name;
  int down, toGo, spot, category; const char* call; int gained; const char* pass; const char* fumble;
  int fumbleReturn, penaltyYards; const char* autoFirst; int rulesYear; int passDepth; const char* measurement;
  int wantDown, wantToGo, wantSpot, wantOffense; const char* wantTd;
};

// A fumble after 5 yards from the 30 leaves 25 to goal, which is 75 for the other side; a 10-yard
// return makes it 65. An 80-yard return passes the goal, so the spot stops at 0 and OffenseSide
// stays 1. A fourth-down pass 15 deep from the 12 reaches the end zone: under 1974 rules the other
// side starts 80 yards away, from 1975 at the old spot, 100 - 12 = 88.
TEST(DownAndDistance, AppliesThePlay) {
  // The measurement overrides the arithmetic: a gain of 4 on third and 4 is fourth down with 0 to
  // go when SHORT, and a first down when GOOD. A new first down asks for 10 yards or the distance
  // to the goal if that is less, so 18 - 12 gives first and 6.
  for (const DownCase& c : {
           DownCase{"fumble returned 10", 1, 10, 30, 1, "DIVE", 5, "", "D", 10, 0, "N", 2000, 0, "", 1, 10, 65, 2, "N"},
           DownCase{"fumble returned 80", 1, 10, 30, 1, "DIVE", 5, "", "D", 80, 0, "N", 2000, 0, "", 1, 0, 0, 1, "Y"},
           DownCase{"4th down into end zone 1974", 4, 5, 12, 2, "MEDIUM", 0, "X", "N", 0, 0, "N", 1974, 15, "", 1, 10, 80, 2, "N"},
           DownCase{"4th down into end zone 1975", 4, 5, 12, 2, "MEDIUM", 0, "X", "N", 0, 0, "N", 1975, 15, "", 1, 10, 88, 2, "N"},
           DownCase{"short measurement", 3, 4, 50, 1, "DIVE", 4, "", "N", 0, 0, "N", 2000, 0, "SHORT", 4, 0, 46, 1, "N"},
           DownCase{"good measurement", 3, 4, 50, 1, "DIVE", 4, "", "N", 0, 0, "N", 2000, 0, "GOOD", 1, 10, 46, 1, "N"},
           DownCase{"defensive foul auto first", 2, 8, 12, 1, "DIVE", 0, "", "N", 0, 5, "Y", 2000, 0, "", 1, 7, 7, 1, "N"},
           DownCase{"goal to go", 1, 10, 18, 1, "DIVE", 12, "", "N", 0, 0, "N", 2000, 0, "", 1, 6, 6, 1, "N"},
       }) {
    Situation(1, 500);
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    Game.YardsToGoal = static_cast<int16_t>(c.spot);
    Game.PlayCategory = c.category;
    Game.OffensePlayCall = c.call;
    Game.YardsGained = static_cast<int16_t>(c.gained);
    Game.PassResult = c.pass;
    Game.FumbleResult = c.fumble;
    Game.FumbleReturnYards = c.fumbleReturn;
    Game.PenaltyYards = static_cast<int16_t>(c.penaltyYards);
    // Zero penalty yards stand for a play without an enforced foul.
    Game.PenaltyEnforced = c.penaltyYards != 0 ? "Y" : "N";
    Game.PenaltyAutoFirstDown = c.autoFirst;
    LeagueRules.RulesYear = static_cast<int16_t>(c.rulesYear);
    Game.PassDepth = c.passDepth;
    Game.MeasurementResult = c.measurement;
    UpdateDownAndDistance();
    EXPECT_EQ(Game.CurrentDown, c.wantDown) << c.name;
    EXPECT_EQ(Game.YardsToGo, c.wantToGo) << c.name;
    EXPECT_EQ(Game.YardsToGoal, c.wantSpot) << c.name;
    EXPECT_EQ(Game.OffenseSide, c.wantOffense) << c.name;
    EXPECT_EQ(Game.TouchdownScored, c.wantTd) << c.name;
  }
}

TEST(DownAndDistance, ThirdDownTallies) {
  struct Case { const char* measurement; int attempts, conversions; };
  // Each play gains exactly the 4 yards needed, so the measurement alone decides whether the
  // attempt is also a conversion.
  for (const Case& c : {Case{"SHORT", 1, 0}, Case{"GOOD", 1, 1}, Case{"AUTOMATIC", 1, 1}}) {
    // The tallies must come out the same whether or not the game is played instantly.
    for (const char* instant : {"Y", "N"}) {
      Situation(1, 500);
      Game.InstantGame = instant;
      Game.CurrentDown = 3;
      Game.YardsToGo = 4;
      Game.YardsToGoal = 50;
      Game.PlayCategory = 1;
      Game.YardsGained = 4;
      Game.MeasurementResult = c.measurement;
      UpdateDownAndDistance();
      EXPECT_EQ(Game.ThirdDownAttempts[1], c.attempts) << c.measurement << instant;
      EXPECT_EQ(Game.ThirdDownConversions[1], c.conversions) << c.measurement << instant;
    }
  }
}

TEST(DownAndDistance, HashMirrorsOnChangeOfSides) {
  Situation(1, 500);
  LeagueRules.Hashmarks = 1;
  // The mark for the next play is the one carried over, not the current "M". The new offence faces
  // the other way, so left becomes right while the "+" stays.
  Game.NextBallHash = "L+";
  Game.BallHash = "M";
  Game.PlayCategory = 1;
  Game.FumbleResult = "D";
  Game.YardsGained = 3;
  UpdateDownAndDistance();
  EXPECT_EQ(Game.BallHash, "R+");
  EXPECT_EQ(Game.OffenseSide, 2);
}

TEST(DownAndDistance, AppliedOnceInTheNowPlayingView) {
  Situation(1, 500);
  NowPlaying.NowPlayingView = true;
  Game.PlayCategory = 1;
  Game.YardsGained = 3;
  UpdateDownAndDistance();
  // The repeated call must change nothing; applied twice, the gain of 3 would give third and 4
  // instead of second and 7.
  UpdateDownAndDistance();
  EXPECT_EQ(Game.CurrentDown, 2);
  EXPECT_EQ(Game.YardsToGo, 7);
}

// ---- Note writers ----

TEST(ClosingNotes, ScoreLineOncePerPlayAndStampedScore) {
  Situation(2, 300);
  Game.TeamScore[1] = 7;
  Game.TeamScore[2] = 10;
  // The leading team is named first, whatever its slot. The second call adds nothing because the
  // score note is already marked as added.
  AppendScoreLine();
  AppendScoreLine();
  EXPECT_EQ(Narration.SynopsisNotes, " , Brixton 10, Avalon 7");
  AddPeriodEndNote();  // notes already longer than 20 characters
  EXPECT_EQ(Narration.SynopsisNotes, " , Brixton 10, Avalon 7");

  Narration.SynopsisNotes.clear();
  // Without this reset the score would be left out after the period's text. The repeated call
  // below is then stopped by the length of the notes.
  Game.ScoreNoteAdded = 0;
  AddPeriodEndNote();
  AddPeriodEndNote();
  EXPECT_EQ(Narration.SynopsisNotes, " , end of the first half , Brixton 10, Avalon 7");

  // Two entries are needed because the second stamp goes to the one before the current.
  AddPlayLogEntry();
  AddPlayLogEntry();
  const int current = Game.PlayLogCount;
  StampPlayScore();
  // Unlike the score line in the notes, the stamp puts slot 1 first even when it trails.
  EXPECT_EQ(Game.PlayLog[current].Score, "7-10");
  Game.QuarterSecondsLeft = 900;  // a full quarter clock: the entry before
  Game.TeamScore[1] = 14;
  StampPlayScore();
  EXPECT_EQ(Game.PlayLog[current - 1].Score, "14-10");
}

// ---- Film record layout ----

TEST(FilmRecord, LayoutRoundTrip) {
  auto r = std::make_unique<FilmPlayRecord>();
  r->TeamLocationNames[1] = "Avalon";
  r->TeamLocationNames[2] = "Brixton";
  r->Quarter = 3;
  // The two bytes differ so that their order shows: the low byte 0x02 comes first, at offset 31.
  r->QuarterSecondsLeft = 0x0102;
  r->Scores[1] = 7;
  r->Scores[2] = 10;
  r->Down = 2;
  r->YardsToGo = 6;
  r->YardsToGoal = 44;
  r->LineCount = 2;
  r->Lines[1] = "first line";
  // This line lies beyond LineCount, which shows that all the lines are written whatever the count
  // says.
  r->Lines[20] = "last line";
  const std::vector<uint8_t> bytes = EncodeRecord(*r);
  ASSERT_EQ(bytes.size(), 900u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "Avalon ");
  EXPECT_EQ(std::string(bytes.begin() + 15, bytes.begin() + 22), "Brixton");
  EXPECT_EQ(bytes[30], 3);
  EXPECT_EQ(bytes[31], 0x02);
  EXPECT_EQ(bytes[32], 0x01);
  EXPECT_EQ(bytes[33], 7);
  EXPECT_EQ(bytes[34], 10);
  EXPECT_EQ(bytes[35], 2);
  EXPECT_EQ(bytes[36], 6);
  EXPECT_EQ(bytes[37], 44);
  EXPECT_EQ(bytes[38], 2);
  EXPECT_EQ(std::string(bytes.begin() + 39, bytes.begin() + 49), "first line");
  EXPECT_EQ(std::string(bytes.begin() + 799, bytes.begin() + 808), "last line");
  EXPECT_EQ(bytes[838], ' ');
  auto back = std::make_unique<FilmPlayRecord>();
  DecodeRecord(bytes.data(), *back);
  EXPECT_EQ(back->Lines[20], "last line");
  EXPECT_EQ(back->QuarterSecondsLeft, 0x0102);
  // Encoding the decoded record again compares every byte, including the fields not checked one by
  // one.
  EXPECT_EQ(EncodeRecord(*back), bytes);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(SnapOutcome, ScreenInterceptionDeepInOwnEndAndShovel) {
  struct Case { const char* route; int air; };
  for (const Case& c : {Case{"SWING", 1}, Case{"SHOVEL", 0}}) {
    for (int seed = 1; seed <= 20; ++seed) {
      Situation(1, 500);
      // The ball is 3 yards from the offence's own goal line.
      Game.YardsToGoal = 97;
      Game.PlayCategory = 2;
      Game.OffensePlayCall = "SCREEN";
      Game.PassRoute = c.route;
      // The hook forces an interception whatever it is passed, so the seeds can only affect the
      // rest of the play. The air yards must still be fixed by the route.
      Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("I"); };
      SeedRandom(seed);
      ResolveSnapOutcome();
      EXPECT_EQ(Game.PassAirYards, c.air) << c.route;
    }
  }
}

TEST(SnapOutcome, CompletionToTheGoalNeverFumblesAndScrambleIsARun) {
  Situation(1, 500);
  Game.YardsToGoal = 8;
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "SHORT";
  Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("C"); };
  // The 8 yards are exactly the distance to the goal, so the catch scores. The fumble hook below
  // would answer "Y", and the result must be "N" all the same.
  Engine.ComputePassYards = [](double, int32_t) { return int16_t{8}; };
  Engine.RollFumble = [](double, double, double, double, double, double) { return std::string("Y"); };
  ResolveSnapOutcome();
  EXPECT_EQ(Game.FumbleResult, "N");

  Situation(1, 500);
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  // Player 12 stands at position 6 of side 1's first formation, and the scramble must make him the
  // ball carrier.
  League.OffenseLineups[1][1][6] = 12;
  Game.OffenseFormation = 1;
  Game.InstantGame = "Y";
  int passCalls = 0;
  // The result "R" turns the pass into a run by the passer. The counter shows that the pass is
  // resolved once and not asked for again after the play has changed category.
  Engine.ComputePassResult = [&](double, double, double, double, double, const std::string&) {
    ++passCalls;
    return std::string("R");
  };
  SeedRandom(9);
  ResolveSnapOutcome();
  EXPECT_EQ(passCalls, 1);
  EXPECT_EQ(Game.OffensePlayCall, "SCRAMBLE");
  EXPECT_EQ(Game.PlayCategory, 1);
  EXPECT_EQ(Game.BallCarrier, 12);
}

}  // namespace
}  // namespace gv
