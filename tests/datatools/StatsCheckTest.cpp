// The league statistics check: its access lock, what it gathers from the league files, and
// the report it writes from the totals and the engine's tallies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "datatools/StatsCheck.h"
#include "engine/GameState.h"
#include "engine/StatCheckMarks.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "stats/PlayStatsState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- Gathering from a league whose lines are cleared, with a few players set ----

// Every player line, extra record and scouting log of the fixture's teams emptied, so the
// totals hold only what a test puts in.
void ClearFixtureLines() {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      // Set 1 holds the real season and set 2 the replay. Both are reset.
      for (int s = 1; s <= 2; ++s) {
        // The season year is the one value carried over the reset, so the emptied line still
        // belongs to its season.
        const uint8_t season = League.SlotPlayerStats[s][1][p].SeasonYearOffset;
        League.SlotPlayerStats[s][1][p] = PlayerSeasonStats{};
        League.SlotPlayerStats[s][1][p].SeasonYearOffset = season;
      }
      League.SlotPlayerExtraStats[2][1][p] = PlayerExtraStats{};
      League.SlotPlayerIds[1][p].PenaltyLetter = " ";
    }
    // Scouting logs are indexed by the team number, while the player data above are indexed by the
    // loaded slot, which is 1 for every team here.
    League.TeamOffenseScouting[t] = ScoutingRecord{};
    League.TeamDefenseScouting[t] = ScoutingRecord{};
    test::SaveTeamFrom(t, 1);
  }
}

// The roster slot of team 1's n-th own player.
int TeamOnePlayer(int n) {
  int seen = 0;
  // Reads loaded slot 1, so team 1 has to be loaded there first. The counter moves only for the
  // team's own players, because the team test stands before it, and n starts at 1.
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1 && ++seen == n) return p;
  // Fewer than n own players gives 0, which is not a roster slot the tests use.
  return 0;
}

// Tests change players in loaded slot 1 through the references below, but those changes reach the
// totals only by way of Gather, which saves the team before the league is read.
class StatsCheckGathering : public test::LeagueFixture {
 protected:
  void SetUp() override {
    // The league must exist before its lines can be cleared.
    test::LeagueFixture::SetUp();
    ClearFixtureLines();
    // Clearing passes every team through slot 1 and leaves the last one there, so team 1 has to be
    // brought back.
    test::LoadTeamInto(1, 1);
  }
  // Saves team 1 from slot 1 and gathers.
  StatCheckTotals Gather() {
    test::SaveTeamFrom(1, 1);
    return GatherLeagueStatCheck();
  }
  PlayerIdentity& Id(int p) { return League.SlotPlayerIds[1][p]; }
  // Values set through Real arrive in Set[1] of the totals, those set through Replay in Set[2].
  PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][1][p]; }
  PlayerSeasonStats& Replay(int p) { return League.SlotPlayerStats[ReplayStatSet][1][p]; }
};

TEST_F(StatsCheckGathering, EmptyLinesLeaveOnlyTheStartValues) {
  // With every line empty, what remains is what the totals start from. A start of 1 keeps a
  // quotient over attempts or returns defined in a league without plays, but it also means that
  // later counts are one higher than the players' sum.
  const StatCheckTotals x = Gather();
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(x.Set[s].RushAtt, 1);
    EXPECT_EQ(x.Set[s].PassAtt, 1);
    EXPECT_EQ(x.Set[s].PassComp, 1);
    EXPECT_EQ(x.Set[s].PassInt, 1);
    EXPECT_EQ(x.Set[s].KickRet, 1);
    EXPECT_EQ(x.Set[s].PuntRet, 1);
    EXPECT_EQ(x.Set[s].Touches, 4) << "the start values are part of the touches";
    EXPECT_EQ(x.Set[s].RushYds, 0);
  }
  EXPECT_EQ(x.DefensePlays, 0);
}

// The band is the long run in tens with the half going up: 14 is 1.4 and gives 1, 15 is 1.5 and
// gives 2. A long of 95 would round to 10 but is held at 9, and a negative long falls into band 0.
TEST_F(StatsCheckGathering, TheLongestRunBandRoundsAtTheHalf) {
  struct Case {
    int rushLong, band;
  };
  for (const Case c : {Case{14, 1}, Case{15, 2}, Case{44, 4}, Case{45, 5}, Case{95, 9}, Case{0, 0}, Case{-3, 0}})
    EXPECT_EQ(StatCheckLongRunBand(c.rushLong), c.band) << c.rushLong;
  // Through the gathering: a runner with a real long of 14 counts in band 1, one of 15 in band 2.
  const int a = TeamOnePlayer(1), b = TeamOnePlayer(2);
  // The real long run picks the band, while the carries and yards added to Set[2] are those of the
  // replay.
  Real(a).RushLong = 14;
  Replay(a).RushAttempts = 7;
  Replay(a).RushYards = 30;
  Real(b).RushLong = 15;
  Replay(b).RushAttempts = 11;
  Replay(b).RushYards = 50;
  const StatCheckTotals x = Gather();
  EXPECT_EQ(x.Set[2].LongRunAtt[1], 7);
  EXPECT_EQ(x.Set[2].LongRunYds[1], 30);
  EXPECT_EQ(x.Set[2].LongRunAtt[2], 11);
  EXPECT_EQ(x.Set[2].LongRunYds[2], 50);
}

TEST_F(StatsCheckGathering, ARunningBackIsClassedByRealCarriesPerGame) {
  struct Case {
    double perGame;
    int cls;
  };
  // Each class is named by its lower bound, which belongs to it: 15 is class 15, and 19.99 is
  // still class 15.
  for (const Case c : {Case{20, 20}, Case{19.99, 15}, Case{15, 15}, Case{10, 10}, Case{5, 5}, Case{4.99, 0}})
    EXPECT_EQ(StatCheckCarryClass(c.perGame), c.cls) << c.perGame;
  // 160 carries in 8 games is a little under 20 a game once the games get their 0.01.
  const int p = TeamOnePlayer(1);
  Id(p).OffensePosition = "RB";
  Real(p).RushAttempts = 160;
  Real(p).RushYards = 640;
  Real(p).Games = 8;
  Replay(p).RushAttempts = 50;
  Replay(p).RushYards = 210;
  const StatCheckTotals x = Gather();
  // 160 / 8.01 is 19.975, so he lands in class 15. Over exactly 8 games it would be 20 and the
  // next class up.
  EXPECT_EQ(x.Set[1].RbClassAtt[15], 160);
  EXPECT_EQ(x.Set[1].RbClassAtt[20], 0);
  // His replay carries follow the class of his real season, however often he ran in the replay.
  EXPECT_EQ(x.Set[2].RbClassAtt[15], 50);
  EXPECT_EQ(x.Set[2].RbClassYds[15], 210);
  EXPECT_EQ(x.Set[2].RbAtt, 50);
  // His style band is the whole part of 19.975 / 5, whichever style the load gave him.
  double band3 = 0, elsewhere = 0;
  for (int style = 1; style <= 3; ++style)
    for (int band = 0; band <= 20; ++band) (band == 3 ? band3 : elsewhere) += x.Set[2].RbStyleAtt[style][band];
  // All 50 carries in band 3 and none elsewhere also shows that they were counted under a single
  // style, not once for each.
  EXPECT_EQ(band3, 50);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(StatsCheckGathering, SplitDefendersShareTheirTacklesAndDeflections) {
  const int db = TeamOnePlayer(1), tweener = TeamOnePlayer(2);
  // "DB" names neither cornerback nor safety, so his 6 deflections are split 3 and 3.
  Id(db).DefensePosition = "DB";
  Real(db).PassesDeflected = 6;
  Real(db).Tackles = 40;
  Id(tweener).DefensePosition = "DE-LB";
  Real(tweener).Tackles = 30;
  // These 4 must not turn up among the corner or safety deflections, which stay at 3 each.
  Real(tweener).PassesDeflected = 4;
  const StatCheckTotals x = Gather();
  EXPECT_EQ(x.Set[1].CornerDeflections, 3);
  EXPECT_EQ(x.Set[1].SafetyDeflections, 3);
  // The "DB"'s tackles count nowhere; the "DE-LB"'s are halved between line and linebackers.
  EXPECT_EQ(x.Set[1].TackleTotal[1], 15);
  EXPECT_EQ(x.Set[1].TackleTotal[2], 15);
  EXPECT_EQ(x.Set[1].TackleTotal[3], 0);
  EXPECT_EQ(x.Set[1].TackleTotal[4], 0);
}

TEST_F(StatsCheckGathering, AScoutingEntryOfDownZeroIsSkippedAndLaterOnesCount) {
  ScoutingRecord& defense = League.TeamDefenseScouting[1];
  auto entry = [&defense](int i, int down, int call, int coverage, int blitzers, int mark) {
    ScoutingEntry& e = defense.Entries[i];
    e.Down = static_cast<uint8_t>(down);
    // One formation for every entry lets the sum of defensive backs be checked as three times a
    // single table value.
    e.Formation = 1;
    e.Codes[4] = static_cast<uint8_t>(call);
    e.Codes[5] = static_cast<uint8_t>(coverage);
    e.Codes[6] = static_cast<uint8_t>(blitzers);
    e.Codes[7] = static_cast<uint8_t>(mark);
  };
  entry(1, 1, 2, 2, 0, 1);
  // Standing between two counted entries, it shows that an empty entry is passed over and does not
  // end the reading.
  entry(2, 0, 2, 3, 4, 2);  // not a counting entry
  entry(3, 3, 3, 3, 2, 2);
  // A high entry number far behind the others, so the whole long log has to be walked to find it.
  entry(3000, 4, 4, 6, 0, 0);
  entry(2999, 5, 2, 2, 1, 1);  // down above 4: skipped
  ScoutingEntry& offense = League.TeamOffenseScouting[1].Entries[1];
  offense.Down = 2;
  offense.Formation = 1;
  offense.Codes[4] = 22;
  const StatCheckTotals x = Gather();
  // Entries 1, 3 and 3000 count. Their calls 2, 3 and 4 make one run and two passes, their
  // coverages 2, 3 and 6 one short and two deep, and their marks 1, 2 and 0 one keyed and one
  // doubled play. The only blitz is entry 3 with two blitzers; the one in entry 2999 is skipped
  // with its down of 5.
  EXPECT_EQ(x.DefensePlays, 3);
  EXPECT_EQ(x.RunCalls, 1);
  EXPECT_EQ(x.PassCalls, 2);
  EXPECT_EQ(x.ShortCoverPlays, 1);
  EXPECT_EQ(x.DeepCoverPlays, 2);
  EXPECT_EQ(x.KeyedPlays, 1);
  EXPECT_EQ(x.DoubledPlays, 1);
  EXPECT_EQ(x.BlitzPlays, 1);
  EXPECT_EQ(x.Blitzers, 2);
  EXPECT_EQ(x.DefenseBacksSum, 3 * Formations.DefenseFormationBacks[1]);
  EXPECT_EQ(x.CalledOffensePlays, 1);
  EXPECT_EQ(x.ReceiversSum, Formations.OffenseFormationReceivers[1]);
}

TEST_F(StatsCheckGathering, ARosterSlotOfAnotherTeamAddsNothing) {
  const int p = TeamOnePlayer(1);
  Replay(p).RushAttempts = 9;
  // The player keeps his place and his 9 carries in team 1's roster. Only the team number decides,
  // so the total stays at its start value of 1.
  Id(p).TeamNumber = 255;
  const StatCheckTotals x = Gather();
  EXPECT_EQ(x.Set[2].RushAtt, 1);
}

TEST_F(StatsCheckGathering, WeightedTotalsUseTheRealRatesOverTheReplayVolume) {
  const int qb = TeamOnePlayer(1);
  Real(qb).PassAttempts = 400;
  Real(qb).PassCompletions = 240;
  Real(qb).PassYards = 2880;
  Real(qb).PassInterceptions = 12;
  Real(qb).PassTouchdowns = 20;
  Real(qb).TimesSacked = 28;
  Replay(qb).PassAttempts = 100;
  Replay(qb).PassCompletions = 50;
  const StatCheckTotals x = Gather();
  // Each real rate per attempt is applied to the 100 replay attempts: 240 / 400 gives 60
  // completions, 12 / 400 gives 3 interceptions, 20 / 400 gives 5 touchdowns and 28 / 400 gives 7
  // sacks.
  EXPECT_DOUBLE_EQ(x.WeightedComp, 60);
  EXPECT_DOUBLE_EQ(x.WeightedInt, 3);
  EXPECT_DOUBLE_EQ(x.WeightedPassTD, 5);
  EXPECT_DOUBLE_EQ(x.WeightedSacked, 7);
  // Yards go by completions instead: 2880 / 240 is 12 a catch, times the 50 replay completions.
  EXPECT_DOUBLE_EQ(x.WeightedPassYds, 50 * 12.0);
}

// ---- The access lock and the real entry point ----

class StatsCheckEntry : public test::LeagueFixture {
 protected:
  // The setting belongs to the whole process. Removing it here, which also happens after a failed
  // assertion, keeps it from unlocking the check for a later test.
  void TearDown() override { unsetenv("GRIDVANE_DEVELOPER"); }
  static std::string ReportPath() { return Folders.LeagueFolder + "TEMPGRV.TXT"; }
  static std::string ScoresPath() { return Folders.LeagueFolder + "SCORES"; }
};

TEST_F(StatsCheckEntry, WithoutTheDeveloperSettingNothingIsCreatedOrShown) {
  unsetenv("GRIDVANE_DEVELOPER");
  // Both files are removed before the snapshot, so a locked run that created either of them would
  // show.
  DeleteFile(ScoresPath());
  DeleteFile(ReportPath());
  const auto before = test::LeagueFolderFiles();
  RunLeagueStatCheck();
  EXPECT_FALSE(FileExists(ReportPath()));
  EXPECT_FALSE(FileExists(ScoresPath()));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(StatsCheckEntry, TheReportTakesPlayedGamesFromTheScoreFileLength) {
  // A played game takes 80 bytes, and half a game rounds up: 200 / 80 is 2.5 and gives 3, while
  // 199 / 80 is just under 2.5 and gives 2.
  EXPECT_EQ(PlayedGamesFromScoresLength(200), 3);
  EXPECT_EQ(PlayedGamesFromScoresLength(199), 2);
  EXPECT_EQ(PlayedGamesFromScoresLength(0), 0);
  setenv("GRIDVANE_DEVELOPER", "1", 1);
  ASSERT_TRUE(WriteFileBytes(ScoresPath(), std::string(200, 'x')));
  const double penalties = GatherLeagueStatCheck().TeamPenalties;
  RunLeagueStatCheck();
  const std::string text = ReadFileBytes(ReportPath()).value_or("");
  // Three games are six team games, and the divisor gets 0.1 on top, hence 6.1.
  const std::string line = "Penalties/Game (2009 Goal 6/team/game ) " + Format(penalties / 6.1, "#0.00") + "\r\n";
  EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.rfind("Total+", 0), 0u);
  // The last line is closed with a line end like the others.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(ReadFileBytes(ScoresPath()).value_or(""), std::string(200, 'x')) << "the score file is only measured";
  // The same lines also stay in memory in Report, not only in the file.
  EXPECT_EQ(Report.ReportLines.front().rfind("Total+", 0), 0u);
}

TEST_F(StatsCheckEntry, AMissingScoreFileIsMadeEmptyAndTheReportStillWritten) {
  setenv("GRIDVANE_DEVELOPER", "1", 1);
  DeleteFile(ScoresPath());
  RunLeagueStatCheck();
  EXPECT_TRUE(FileExists(ScoresPath()));
  EXPECT_EQ(FileLength(ScoresPath()), 0);
  EXPECT_TRUE(FileExists(ReportPath()));
}

TEST_F(StatsCheckEntry, AFolderInPlaceOfTheScoreFileIsToldAndNothingWritten) {
  setenv("GRIDVANE_DEVELOPER", "1", 1);
  DeleteFile(ScoresPath());
  DeleteFile(ReportPath());
  // A folder under the file's name makes opening and creating the file fail without relying on
  // access rights.
  ASSERT_TRUE(MakeFolder(ScoresPath()));
  RunLeagueStatCheck();
  EXPECT_FALSE(FileExists(ReportPath()));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log.back().text.find("SCORES"), std::string::npos);
}

// ---- The report from hand-set totals ----

class StatsCheckReport : public ::testing::Test {
 protected:
  // The report draws on these totals and also on the tallies in the global Game and PlayStats,
  // which is why some tests below set those directly.
  std::vector<std::string> Lines() const { return LeagueStatCheckReport(totals); }
  // Gives the first line that begins with the text, or -1. Code that indexes with the result
  // relies on the line being present.
  static int Find(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  static int Count(const std::vector<std::string>& lines, const std::string& start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
  }
  StatCheckTotals totals;
};

TEST_F(StatsCheckReport, TheFirstLinesSetRealRatesPerGameAgainstTheReplay) {
  totals.PlusPlays = 12345;
  totals.MinusPlays = 7;
  totals.PlusLinePlays = 500;
  totals.MinusLinePlays = 20;
  // 64 runs over 20 team games print as 3.20.
  totals.Set[1].Rush10 = 64;
  totals.Set[1].TeamGames = 20;
  totals.Set[2].TeamGames = 0;  // no replay game: divided by 1
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Total+ 12345  Total- 7");
  EXPECT_EQ(lines[1], "OL+ 500  OL- 20");
  EXPECT_EQ(lines[2], " Run 10+/G  (2021=3.20) 3.20 0.00");
}

TEST_F(StatsCheckReport, TheShotgunBlockNeedsFiftyPlaysAndFiftyFromTheShotgun) {
  struct Case {
    int plays, shotgun;
    bool shown;
  };
  // Both limits include 50. The pair 200 and 49 fails by the shotgun count alone, and 49 and 50 by
  // the play count alone, so each condition is tested by itself.
  for (const Case c : {Case{50, 50, true}, Case{49, 49, false}, Case{200, 49, false}, Case{49, 50, false}}) {
    PlayStats.StatCheckPlays = c.plays;
    PlayStats.StatCheckShotgunPlays = c.shotgun;
    PlayStats.StatCheckShotgunPasses = c.shotgun;
    PlayStats.StatCheckPasses = c.shotgun;
    PlayStats.StatCheckRuns = c.plays - c.shotgun;
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(Find(lines, "Total Shotgun/Pistol(2018 Goal 62%) ") >= 0, c.shown) << c.plays << " " << c.shotgun;
    if (c.shown) {
      // Every play from the shotgun: the under-centre shares have no plays and read 0.
      const int i = Find(lines, "Total Shotgun/Pistol(2018 Goal 62%) ");
      EXPECT_EQ(lines[static_cast<std::size_t>(i)], "Total Shotgun/Pistol(2018 Goal 62%) 100.0%");
      EXPECT_EQ(lines[static_cast<std::size_t>(i + 2)],
                "              Under Center (Goal 68% Run, 32% Pass)  Run: 0.0%  Pass: 0.0%");
      EXPECT_EQ(lines[static_cast<std::size_t>(i + 4)], " Run From Shotgun%: 0.0");
      EXPECT_EQ(lines[static_cast<std::size_t>(i - 1)], "");
    } else {
      // Line 4 is followed directly by the two blank lines.
      const int gain = Find(lines, "Gain% 2021=81.2) ");
      // Without the block the gain line is followed by two blank lines, so the next text stands
      // three lines further on.
      EXPECT_EQ(lines[static_cast<std::size_t>(gain + 1)], "");
      EXPECT_EQ(lines[static_cast<std::size_t>(gain + 3)].rfind("  Plays/Game:", 0), 0u);
    }
  }
}

TEST_F(StatsCheckReport, TheBlitzLineNeedsALoggedBlitz) {
  totals.DefensePlays = 40;
  EXPECT_EQ(Find(Lines(), "Blitz%: "), -1);
  const int doubled = Find(Lines(), "Doubled: ");
  // With no blitz logged the line is left out entirely, and a blank line comes straight after the
  // doubled plays.
  EXPECT_EQ(Lines()[static_cast<std::size_t>(doubled + 1)], "");
  totals.BlitzPlays = 10;
  totals.Blitzers = 15;
  const std::vector<std::string> lines = Lines();
  // 10 blitzes in 40 plays are 25.0 percent, and 15 blitzers over 10 blitzes make 1.5.
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Doubled: ") + 1)], "Blitz%: 25.0   Per/Blitz: 1.5");
}

TEST_F(StatsCheckReport, KickingReturnsAndInjuryLinesReadAsWritten) {
  totals.Set[1].FGM = 30;
  totals.Set[1].FGA = 40;
  totals.Set[1].KickRetTD = 3;
  totals.Set[2].KickRetTD = 2;
  const std::vector<std::string> lines = Lines();
  // 30 of 40 is .75, printed without a leading zero. The replay set has no attempts and reads .00
  // instead of dividing by 0.
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "FG%:"))], "FG%:.75 .00");
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "KR Td:"))], "KR Td: 3 2");
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Injuries:"))], "Injuries: 0   With Game Ending: 0  Games Out: 0 ");
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Adjusted Average Team Pass Pts:"))],
            "Adjusted Average Team Pass Pts:   .0");
}

TEST_F(StatsCheckReport, EachStyleTableHasSixBandRowsFromTwentyFiveDown) {
  totals.Set[1].RbStyleAtt[3][1] = 100;
  totals.Set[1].RbStyleYds[3][1] = 450;
  totals.Set[2].RbStyleAtt[3][1] = 9.7;
  totals.Set[2].RbStyleYds[3][1] = 40;
  const std::vector<std::string> lines = Lines();
  for (const char* heading : {"RB-Balanced", "RB-Inside", "RB-Outside"}) {
    const int h = Find(lines, heading);
    ASSERT_GE(h, 0) << heading;
    // The rows run downwards, so band 1, which starts at 5 carries, is the fifth row. One-digit
    // labels are padded to two places.
    const char* labels[] = {"25", "20", "15", "10", " 5", " 0"};
    for (int row = 0; row < 6; ++row)
      EXPECT_EQ(lines[static_cast<std::size_t>(h + 1 + row)].substr(0, 8), std::string(labels[row]) + " Att: ")
          << heading;
  }
  // The Outside table adds 0.3 to its replay divisor: 40 / 10.0.
  const int outside = Find(lines, "RB-Outside");
  // Real yards per carry are 450 / 100.
  EXPECT_EQ(lines[static_cast<std::size_t>(outside + 5)], " 5 Att: 4.50 4.00");
  EXPECT_EQ(lines[static_cast<std::size_t>(outside + 6)], " 0 Att: 0.00 0.00");
}

TEST_F(StatsCheckReport, EncroachmentStandsAloneUntilTheFirstOne) {
  const std::vector<std::string> before = Lines();
  EXPECT_EQ(before[static_cast<std::size_t>(Find(before, "Encroachment"))], "Encroachment");
  // A tally taken to 0 and back still counts as advanced.
  Game.EncroachmentCount = 0;
  // This flag, not the count, decides whether a number follows the word, so a count of 0 can be
  // printed.
  StatCheckMarks.EncroachmentAdvanced = true;
  const std::vector<std::string> after = Lines();
  EXPECT_EQ(after[static_cast<std::size_t>(Find(after, "Encroachment"))], "Encroachment 0 ");
}

TEST_F(StatsCheckReport, PassThreeHundredLinesNeedSuchPassersInBothSets) {
  totals.Set[1].Pass300Att = 400;
  totals.Set[1].Pass300Comp = 250;
  totals.Set[1].Pass300Yds = 3000;
  // The real set alone is not enough, since each line sets both seasons side by side.
  EXPECT_EQ(Count(Lines(), "Pass 300+"), 0);
  totals.Set[2].Pass300Att = 100;
  totals.Set[2].Pass300Comp = 60;
  totals.Set[2].Pass300Yds = 700;
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(Count(lines, "Pass 300+ Comp%:"), 2);
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Pass 300+ Comp%:"))], "Pass 300+ Comp%:62.5 60.0");
  // The average is per completion, not per attempt: 3000 / 250 is 12.0 and 700 / 60 is 11.7.
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Pass 300+ Ave:"))], "Pass 300+ Ave:12.0 11.7");
}

TEST_F(StatsCheckReport, TheReportChangesNoEngineTallyAndRepeatsItself) {
  Game.StatCheckPassesBySituation[1] = 10;
  Game.StatCheckCompletionsBySituation[1] = 6;
  Game.RunPlayPercent = 47.5;
  const std::vector<std::string> first = Lines();
  // The second call would print other figures if the first had added anything to the engine's
  // tallies.
  const std::vector<std::string> second = Lines();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Game.StatCheckRunPlays, 0);
  EXPECT_EQ(Game.StatCheckPassPlays, 0);
  EXPECT_EQ(Game.StatCheckPassesBySituation[5], 0);
  EXPECT_EQ(Game.RunPlayPercent, 47.5);
  EXPECT_EQ(first[static_cast<std::size_t>(Find(first, "Passing      1st Down:"))], "Passing      1st Down: 60");
  EXPECT_EQ(first[static_cast<std::size_t>(Find(first, "Passing      4th Down:"))], "Passing      4th Down: 0");
  // No qualifying run: the formation averages and their blank line are missing.
  EXPECT_EQ(Find(first, "Run Vs Qualifying Total:"), -1);
}

TEST_F(StatsCheckReport, WithoutAFirstDownPassTheSituationBlockIsMissing) {
  // Five first-down runs do not open the block. It depends on first-down passes, and the rushing
  // and depth lines go missing with it.
  Game.StatCheckRunsBySituation[1] = 5;
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(Find(lines, "Passing      1st Down:"), -1);
  EXPECT_EQ(Find(lines, "Rushing       1st Down:"), -1);
  EXPECT_EQ(Find(lines, "Short Depth"), -1);
}

TEST_F(StatsCheckReport, QualifyingRunsArePrintedByFormation) {
  // A single first-down pass is needed for the block that holds the run lines to be printed.
  Game.StatCheckPassesBySituation[1] = 1;
  Game.StatCheckRunTotal = 4;
  Game.StatCheckRunYardsTotal = 18;
  Game.StatCheckRunCount[2] = 4;
  Game.StatCheckRunYards[2] = 18;
  Game.StatCheckRunsBySituation[1] = 4;
  Game.StatCheckRushYardsBySituation[1] = -6;
  const std::vector<std::string> lines = Lines();
  const int total = Find(lines, "Run Vs Qualifying Total:");
  ASSERT_GE(total, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(total)], "Run Vs Qualifying Total:4.5");
  EXPECT_EQ(lines[static_cast<std::size_t>(total - 1)], "");
  EXPECT_EQ(lines[static_cast<std::size_t>(total + 1)], "3-4 Basic 4.5");
  // The first dash separates runs from yards and the second is the sign of -6. The average is -6 /
  // 4.
  EXPECT_EQ(lines[static_cast<std::size_t>(Find(lines, "Rushing       1st Down:"))], "Rushing       1st Down: 4--6  -1.5");
}

TEST_F(StatsCheckReport, ThePassDepthTableKeepsItsColumnsAndItsMiscRow) {
  totals.DepthAtt[1] = 9;
  totals.DepthComp[1] = 6;
  totals.DepthYds[1] = 42;
  const std::vector<std::string> lines = Lines();
  const int screen = Find(lines, "Screen   ");
  ASSERT_GE(screen, 0);
  const std::string& row = lines[static_cast<std::size_t>(screen)];
  // 6 of 9 is 66.7 percent, 42 yards are 7.00 for each completion and 4.67 for each attempt. The
  // share of 90.0% is 9 out of 10, one more than the attempts set here.
  EXPECT_EQ(row, "Screen    90.0%   A=    9 Comp%: 66.7  Int%:  0.0  TD%:  0.0   Ave/Comp=  7.00   Ave/Att=  4.67");
  // Tab stops put the pieces at columns 27, 40, 52, 64 and 82.
  EXPECT_EQ(row.find("Comp%:"), 26u);
  EXPECT_EQ(row.find("Int%:"), 39u);
  EXPECT_EQ(row.find("TD%:"), 51u);
  EXPECT_EQ(row.find("Ave/Comp="), 63u);
  EXPECT_EQ(row.find("Ave/Att="), 81u);
  const std::string& misc = lines[static_cast<std::size_t>(screen + 5)];
  EXPECT_EQ(misc.substr(0, 32), "Misc" + std::string(11, ' ') + "   A=    0 Comp%:") << "six blanks where the share stands";
}

// ---- The report's number forms and its tab stops ----

TEST(StatsCheckForms, NumbersTakeTheReportsForms) {
  EXPECT_EQ(StatCheckF(0.8, "#.00"), ".80");
  // The optional decimal is dropped when it is zero, but the point stays.
  EXPECT_EQ(StatCheckF(12, "##.#"), "12.");
  EXPECT_EQ(StatCheckF(0, "##.0"), ".0");
  // A half is rounded away from zero, for negative numbers as well.
  EXPECT_EQ(StatCheckF(-1.25, "0.0"), "-1.3");
  // A positive number gets a blank where the minus sign would stand, no zero before the point, and
  // fifteen digits.
  EXPECT_EQ(StatCheckN(1.0 / 3), " .333333333333333");
  // The value is rounded by the pattern first and then written as a plain number, so 62.0 loses
  // its decimal and 0.04 becomes 0.
  EXPECT_EQ(StatCheckNF(62, "#0.0"), " 62");
  EXPECT_EQ(StatCheckNF(0.04, "#0.0"), " 0");
  EXPECT_EQ(StatCheckNF(-0.25, "#0.0"), "-.3");
  EXPECT_EQ(StatCheckP(7), " 7 ");
  // A divisor of 0 gives 0, which lets empty totals print as zeros.
  EXPECT_EQ(StatCheckRatio(5, 0), 0);
  EXPECT_EQ(StatCheckRatio(5, 2), 2.5);
}

TEST(StatsCheckForms, TabPadsToItsColumnOrGoesOnOnTheNextLine) {
  StatCheckLines out;
  out << "Short";
  out.Tab(10);
  out << "X";
  // "Short" fills five columns, four blanks follow, and X stands in column 10.
  EXPECT_EQ(out.Current(), "Short    X");
  out.EndLine();
  out << std::string(9, 'a');
  out.Tab(10);
  out << "Y";
  EXPECT_EQ(out.Current(), "aaaaaaaaaY") << "a line just short of the column goes on in place";
  out.EndLine();
  out << std::string(30, 'b');
  out.Tab(27);
  out << "Z";
  // Thirty characters already reach past column 27, so the line is closed as it is and the next
  // one is filled with blanks up to the column.
  EXPECT_EQ(out.Lines().back(), std::string(30, 'b'));
  EXPECT_EQ(out.Current(), std::string(26, ' ') + "Z");
  // At the column already (26 characters before it): nothing is added.
  out.EndLine();
  out << std::string(26, 'c');
  out.Tab(27);
  EXPECT_EQ(out.Current(), std::string(26, 'c'));
  // Four lines have been closed; the one with the 26 letters is still being built and is not
  // counted.
  EXPECT_EQ(out.Lines().size(), 4u);
}

}  // namespace
}  // namespace gv
