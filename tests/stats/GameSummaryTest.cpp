// The schedule entry's leader texts and game note, and the game summary record.
#include "stats/GameSummary.h"

#include <gtest/gtest.h>

#include <string>

#include "EndOfGameFixture.h"
#include "league/Schedule.h"
#include "stats/FinishGame.h"

namespace gv {
namespace {

// The suite adds nothing to its fixture, whose Player helper hands back a reference to the stat
// line of one side and roster slot. Tests fill those lines and then call the builders, which work
// from the same global state. Side 1 prints as ELM and side 2 as BRX.
class ScheduleTexts : public test::EndOfGameSlots {};

// ---- Leaders ----

TEST_F(ScheduleTexts, EachLeaderTextTellsHisLine) {
  PlayerSeasonStats& runner = Player(2, 7, "Okafor", "RB");
  runner.RushAttempts = 18;
  runner.RushYards = 97;
  PlayerSeasonStats& receiver = Player(1, 3, "Lind", "WR");
  receiver.Receptions = 7;
  receiver.ReceivingYards = 121;
  receiver.ReceivingTouchdowns = 1;
  PlayerSeasonStats& passer = Player(1, 1, "Brown", "QB");
  passer.PassCompletions = 19;
  passer.PassAttempts = 31;
  passer.PassYards = 244;
  passer.PassInterceptions = 2;
  // The passing text puts completions before attempts, 19-31-244. A touchdown or interception part
  // appears only when its count is above zero, so the runner's text ends after his yards.
  ScheduleLeaderTexts t = WorkOutScheduleLeaderTexts();
  EXPECT_EQ(t.Rushing, "Okafor 18-97");
  EXPECT_EQ(t.Receiving, "Lind 7-121 1 TD");
  EXPECT_EQ(t.Passing, "Brown 19-31-244 2 Int");

  // The references still point at the live lines, so changing them and asking again must give
  // fresh texts, with nothing remembered from the first call.
  runner.RushAttempts = 25;
  runner.RushYards = 134;
  runner.RushTouchdowns = 2;
  passer.PassCompletions = 22;
  passer.PassAttempts = 35;
  passer.PassYards = 310;
  passer.PassTouchdowns = 3;
  passer.PassInterceptions = 1;
  t = WorkOutScheduleLeaderTexts();
  EXPECT_EQ(t.Rushing, "Okafor 25-134 2 TD");
  EXPECT_EQ(t.Passing, "Brown 22-35-310 3 Td 1 Int");
}

TEST_F(ScheduleTexts, TheFirstOfTwoEqualLeadersKeepsTheText) {
  // The players are entered in the reverse of the order the search meets them: side 1 before side
  // 2, and slot 9 before slot 40. The attempts are never set, hence the 0 in front of the yards.
  Player(2, 2, "Home", "RB").RushYards = 80;
  Player(1, 40, "Visitor", "RB").RushYards = 80;
  Player(1, 9, "Lower", "RB").RushYards = 80;
  EXPECT_EQ(WorkOutScheduleLeaderTexts().Rushing, "Lower 0-80");
}

TEST_F(ScheduleTexts, NoLeaderWithoutAGainAndNoPlayerOffTheRoster) {
  // A leader needs a figure above zero, so -3 yards win nothing even when no other runner on the
  // roster has any.
  Player(1, 4, "Loser", "RB").RushYards = -3;
  PlayerSeasonStats& stranger = Player(1, 5, "Gone", "RB");
  stranger.RushYards = 120;
  League.SlotPlayerIds[1][5].TeamNumber = 255;  // kept but not on the roster
  const ScheduleLeaderTexts t = WorkOutScheduleLeaderTexts();
  EXPECT_EQ(t.Rushing, "");
  Schedule.ScheduleGames[3].SummaryText1 = "kept";
  StoreScheduleLeaderTexts(3, t);
  EXPECT_EQ(Schedule.ScheduleGames[3].SummaryText1, "kept") << "a text is stored only when its leader exists";
}

// ---- Game note ----

struct NoteCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; one with
  // a capture would not convert. The first argument is the side 1 player, whom the search meets
  // sooner.
  void (*set)(PlayerSeasonStats& first, PlayerSeasonStats& second);
  const char* note;
};

TEST_F(ScheduleTexts, TheMostRemarkablePerformanceMakesTheNote) {
  const NoteCase cases[] = {
      {"3 sacks (14) beat 12 tackles (11)",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         // By the scores quoted in this table, tackles count one less than their number: 11 give
         // 10, 12 give 11 and 14 give 13.
         a.Tackles = 12;
         b.Sacks = 3;
       },
       "Jones 3 sacks"},
      {"a 95-yard run (16) beats 3 sacks (14)",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.Sacks = 3;
         b.RushLong = 95;
       },
       "Jones 95 yd run"},
      {"a 100-yard kickoff return (12) beats 11 catches (8)",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.Receptions = 11;
         b.KickReturnLong = 100;
       },
       "Jones 100 yd KR"},
      {"equal scores: the first found stays (2 fumbles and 11 tackles, 10 each)",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.Fumbles = 2;  // 10
         // A later score has to be strictly higher to replace the note, so this 10 does not
         // displace the 10 already found on side 1.
         b.Tackles = 11;  // 10
       },
       "Smith 2 fumbles"},
      {"2 interceptions, and 5 touchdown passes",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.Interceptions = 2;  // 14
         b.PassTouchdowns = 5;  // 12
       },
       "Smith 2 ints"},
      {"a long pass and a long interception return",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.PassLong = 85;          // 6
         b.InterceptionLong = 99;  // 20
       },
       "Jones 99 yd Int"},
      {"a punt return counts at most 12",
       [](PlayerSeasonStats& a, PlayerSeasonStats& b) {
         a.PuntReturnLong = 90;  // 12
         b.Tackles = 14;         // 13
       },
       "Jones 14 tackles"},
  };
  for (const NoteCase& c : cases) {
    // The rounds reuse the same two slots and rely on Player starting each line afresh. If the
    // 95-yard run (16) survived into the next round, it would beat the 100-yard return (12)
    // expected there.
    PlayerSeasonStats& a = Player(1, 20, "Smith", "", "LB");
    PlayerSeasonStats& b = Player(2, 11, "Jones", "RB", "DE");
    c.set(a, b);
    EXPECT_EQ(WorkOutScheduleLeaderTexts().GameNote, c.note) << c.name;
  }
}

TEST_F(ScheduleTexts, AnInjuryOutweighsEveryPerformance) {
  PlayerSeasonStats& receiver = Player(1, 3, "Lind", "WR");
  // GamesOut holds one more than the note prints: 7 is told as "out 6".
  receiver.GamesOut = 7;
  League.SlotPlayerIds[1][3].CurrentInjury = 7;
  Player(2, 1, "Jones", "", "DE").Sacks = 6;
  EXPECT_EQ(WorkOutScheduleLeaderTexts().GameNote, "Lind,K out 6");

  // A quarterback counts from 2 games out (3000 here), any other player from 6.
  receiver.GamesOut = 5;
  PlayerSeasonStats& passer = Player(2, 8, "Brown", "QB");
  // A stored 3 means 2 games out, just enough for a quarterback, while the receiver's 5 means 4
  // and falls short of the 6 asked of him.
  passer.GamesOut = 3;
  League.SlotPlayerIds[2][8].CurrentInjury = 3;
  passer.PassTouchdowns = 6;
  EXPECT_EQ(WorkOutScheduleLeaderTexts().GameNote, "Brown,J out 2");
  // A stored 1 means no further game out, so no injury counts any more and the performances are
  // compared again.
  passer.GamesOut = 1;
  EXPECT_EQ(WorkOutScheduleLeaderTexts().GameNote, "Jones 6 sacks");
}

TEST_F(ScheduleTexts, NothingRemarkableLeavesNoNote) {
  // Each figure is judged by itself: seven middling ones on a single line do not add up to a note.
  // The 5 in GamesOut stands for 4 games out, too few for a running back.
  PlayerSeasonStats& g = Player(1, 1, "Quiet", "RB");
  g.Tackles = 9;
  g.Sacks = 1;
  g.RushLong = 79;
  g.KickReturnLong = 84;
  g.Receptions = 9;
  g.PassTouchdowns = 3;
  g.GamesOut = 5;
  EXPECT_EQ(WorkOutScheduleLeaderTexts().GameNote, "");
}

// ---- Leader lines ----

TEST_F(ScheduleTexts, ADefenderIsListedWithHisItems) {
  PlayerSeasonStats& smith = Player(1, 30, "Smith", "", "CB");
  smith.Interceptions = 2;
  smith.ForcedFumbles = 1;
  smith.Tackles = 1;
  // Odd line numbers belong to side 1 and even ones to side 2, here 7 and 8 for the defenders. A
  // count of one is left unprinted, so two interceptions give "2-Int" but one forced fumble gives
  // just "FF".
  EXPECT_EQ(BuildLeaderLine(7), " ELM: Smith 2-Int FF Tk");
  PlayerSeasonStats& brown = Player(2, 31, "Brown", "", "S");
  brown.Interceptions = 1;
  brown.InterceptionTouchdowns = 1;
  brown.Sacks = 1;
  brown.Tackles = 6;
  EXPECT_EQ(BuildLeaderLine(8), " BRX: Brown Int(TD) Sk 6-Tk");
  brown.Interceptions = 0;
  brown.InterceptionTouchdowns = 0;
  brown.Sacks = 0;
  brown.Tackles = 7;  // D = 7, below the last threshold
  EXPECT_EQ(BuildLeaderLine(8), " BRX:");
}

TEST_F(ScheduleTexts, PlayersComeByDescendingFigureAndTheLineStopsWhenFull) {
  const int yards[] = {40, 250, 40, 0, 120, -5};
  for (int i = 0; i < 6; ++i) {
    PlayerSeasonStats& g = Player(1, i + 1, "Runner" + std::to_string(i + 1), "RB");
    g.RushAttempts = 10;
    g.RushYards = static_cast<int16_t>(yards[i]);
    g.RushTouchdowns = static_cast<uint8_t>(i == 1 ? 2 : i == 4 ? 1 : 0);
  }
  // Runner1 and Runner3 tie at 40 yards and keep their roster order, while the players with 0 and
  // -5 yards are left out.
  EXPECT_EQ(BuildLeaderLine(1), " ELM: Runner2 10/250 2 TDs, Runner5 10/120 TD, Runner1 10/40, Runner3 10/40");
  // Long names fill the line: it ends after the item that takes it past 75 characters.
  for (int p = 1; p <= 6; ++p) League.PlayerLastNames[1][p] = "Vanderschoot-Lindqvist" + std::to_string(p);
  // The first item brings the line to 42 characters, so a second is still added and takes it to
  // 77. That is past 75, and the two runners with 40 yards no longer get in.
  const std::string line = BuildLeaderLine(1);
  EXPECT_EQ(line, " ELM: Vanderschoot-Lindqvist2 10/250 2 TDs, Vanderschoot-Lindqvist5 10/120 TD");
  EXPECT_EQ(BuildLeaderLine(2), " BRX:");
}

// Players of several thresholds in mixed roster order: the highest threshold first, and within
// each threshold (the top one takes every figure above it) the roster order.
TEST_F(ScheduleTexts, ThresholdsInterleavedOnTheRosterComeHighestFirstInRosterOrder) {
  // The top threshold is 20, so D2 with 25 stands before D5 with 30 because his slot comes first.
  // The lowest is 8, which admits D7 and drops D9 with 7.
  const int tackles[] = {9, 25, 12, 9, 30, 12, 8, 20, 7};
  for (int i = 0; i < 9; ++i) Player(1, i + 1, "D" + std::to_string(i + 1), "LB").Tackles = static_cast<uint8_t>(tackles[i]);
  EXPECT_EQ(BuildLeaderLine(7), " ELM: D2 25-Tk, D5 30-Tk, D8 20-Tk, D3 12-Tk, D6 12-Tk, D1 9-Tk, D4 9-Tk, D7 8-Tk");
}

TEST_F(ScheduleTexts, PassersFromTenYardsAndTheInjuredFromTwoGames) {
  PlayerSeasonStats& a = Player(2, 1, "Arm", "QB");
  a.PassAttempts = 35;
  a.PassCompletions = 22;
  a.PassYards = 310;
  a.PassTouchdowns = 3;
  a.PassInterceptions = 2;
  PlayerSeasonStats& b = Player(2, 2, "Backup", "QB");
  b.PassAttempts = 2;
  b.PassCompletions = 1;
  b.PassYards = 9;
  // Attempts come first here, 35/22, the reverse of the schedule's passing text. The backup's 9
  // yards miss the ten-yard minimum.
  EXPECT_EQ(BuildLeaderLine(6), " BRX: Arm 35/22 310 Yds 3 TDs 2 Int");
  Player(1, 5, "Hurt").GamesOut = 4;
  League.SlotPlayerIds[1][5].CurrentInjury = 4;
  Player(1, 6, "Bruised").GamesOut = 1;
  EXPECT_EQ(BuildLeaderLine(9), " ELM: Hurt 3");
}

// Passers are listed at the ten-yard step their yards reach: two within one step keep their
// roster order, whatever their exact yards; a higher step comes first; under ten is left out.
TEST_F(ScheduleTexts, PassersWithinOneStepKeepTheirRosterOrder) {
  struct Case {
    int yards[4];
    const char* line;
  };
  // In the first case 291 and 299 share the 290 step and follow the 300. The steps end at 300,
  // which takes everything above it: in the last case 301 stands before 310 by roster order alone.
  const Case cases[] = {
      {{291, 299, 300, 9}, " BRX: P3 1/1 300 Yds, P1 1/1 291 Yds, P2 1/1 299 Yds"},
      {{15, 19, 20, 10}, " BRX: P3 1/1 20 Yds, P1 1/1 15 Yds, P2 1/1 19 Yds, P4 1/1 10 Yds"},
      {{450, 301, 310, 0}, " BRX: P1 1/1 450 Yds, P2 1/1 301 Yds, P3 1/1 310 Yds"},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      PlayerSeasonStats& g = Player(2, i + 1, "P" + std::to_string(i + 1), "QB");
      g.PassAttempts = 1;
      g.PassCompletions = 1;
      g.PassYards = static_cast<int16_t>(c.yards[i]);
    }
    EXPECT_EQ(BuildLeaderLine(6), c.line) << c.yards[0];
  }
}

TEST_F(ScheduleTexts, BigPlaysComeKindByKind) {
  PlayerSeasonStats& a = Player(1, 2, "Able", "RB");
  a.RushLong = 70;
  a.KickReturnLong = 71;
  PlayerSeasonStats& b = Player(1, 1, "Baker", "K");
  b.FieldGoalLong = 52;
  b.Fumbles = 2;
  b.PuntLong = 69;
  // The kind of play decides the order before the player does, so one man can appear twice, and
  // the 71-yard return follows the 70-yard run. The 69-yard punt earns no item.
  EXPECT_EQ(BuildLeaderLine(11), " ELM: Baker 2-Fmbs, Able 70 Yard Run, Baker 52 Yard FG, Able 71 Yard KR");
}

// ---- Star line ----

TEST_F(ScheduleTexts, TheStarLineTellsHisGame) {
  PlayerSeasonStats& back = Player(1, 4, "Brown", "RB");
  back.RushAttempts = 25;
  back.RushYards = 134;
  back.RushTouchdowns = 2;
  back.Receptions = 3;
  back.ReceivingYards = 20;
  EXPECT_EQ(BuildStarLine(1, 4), "Brown: Rush 25/134  2 TDs, Rec 3/20");
  // The larger yardage leads: with 140 receiving yards against 134 rushing, the two parts change
  // places.
  back.ReceivingYards = 140;
  back.ReceivingTouchdowns = 1;
  EXPECT_EQ(BuildStarLine(1, 4), "Brown: Rec 3/140  TD, Rush 25/134  2 TDs");

  PlayerSeasonStats& qb = Player(2, 1, "Arm", "QB");
  qb.PassAttempts = 30;
  qb.PassCompletions = 20;
  qb.PassYards = 250;
  qb.PassTouchdowns = 1;
  qb.PassInterceptions = 2;
  qb.RushAttempts = 4;
  qb.RushYards = 20;
  EXPECT_EQ(BuildStarLine(2, 1), "Arm: 30/20 250 Yds TD 2 Int, Run 4/20");
  // A passer's running is told from 20 yards on, so one yard less removes the whole part.
  qb.RushYards = 19;
  EXPECT_EQ(BuildStarLine(2, 1), "Arm: 30/20 250 Yds TD 2 Int");

  PlayerSeasonStats& lb = Player(2, 50, "Stone", "", "LB");
  lb.Interceptions = 1;
  lb.Sacks = 2;
  lb.Tackles = 9;
  lb.Hurries = 3;
  lb.PassesDeflected = 2;
  EXPECT_EQ(BuildStarLine(2, 50), "Stone: Int, 2 Sacks, 9 Tk, 3 Hurry");
}

// ---- Summary record ----

TEST_F(ScheduleTexts, TheSummaryRecordHoldsScoresLeadersAndStar) {
  Game.SelectedScheduleGame = 4;
  Game.ScoringLineCount = 3;
  Game.ScoringLines[2] = "1st ELM TD Lind 5 pass from Brown";
  Game.ScoringLines[3] = std::string(120, 'x');
  PlayerSeasonStats& smith = Player(1, 30, "Smith", "", "CB");
  smith.Interceptions = 2;
  smith.ForcedFumbles = 1;
  smith.Tackles = 1;
  EndOfGame.GameStarSide = 1;
  EndOfGame.GameStarPlayer = 30;
  Schedule.ScheduleGameDetails[4].LeaderLines[15] = "stale";
  BuildGameSummaryRecord();
  const ScheduleGameDetail& d = Schedule.ScheduleGameDetails[4];
  EXPECT_EQ(d.Marker, 99);
  EXPECT_EQ(d.ScoringLineCount, 3);
  EXPECT_EQ(d.ScoringLines[1], "");
  EXPECT_EQ(d.ScoringLines[3], std::string(100, 'x'));
  EXPECT_EQ(d.LeaderLines[6], " ELM: Smith 2-Int FF Tk");
  EXPECT_EQ(d.LeaderLines[1], " BRX:");
  EXPECT_EQ(d.LeaderLines[15], "") << "lines past 12 are not kept from an earlier posting";
  EXPECT_EQ(d.StarSide, 1);
  EXPECT_EQ(d.StarPlayer, 30);
  EXPECT_EQ(d.StarLine, "Smith: 2 Int, FF, Tk");

  Game.SelectedScheduleGame = 0;
  // The record is emptied first, so a marker of 99 could only come from the call below.
  Schedule.ScheduleGameDetails[4] = ScheduleGameDetail{};
  BuildGameSummaryRecord();
  EXPECT_EQ(Schedule.ScheduleGameDetails[4].Marker, 0) << "no schedule game, no record";
}

}  // namespace
}  // namespace gv
