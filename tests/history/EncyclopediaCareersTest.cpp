// The career build: which seasons make one career, what each total takes, the two tables and
// their files, the loader's choice of table and the name corrections.
#include <gtest/gtest.h>

#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "history/EncyclopediaWindow.h"
#include "players/CareerTotals.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::PlayerSeason;

// The tests read the tables the build leaves in Careers. Index 1 is the all-teams table and index
// 2 the per-team table, the same numbers that CareerPass takes.
class CareerBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseEncyclopedia();
    // The build rolls the display's dice to decide when to show progress. A fixed seed makes those
    // rolls the same on every run.
    SeedPresentation(11);
  }
  static const std::vector<CareerRecord>& Table(int pass) { return Careers.CareerRecords[pass]; }
};

TEST_F(CareerBuild, BirthYearsWithin25YearsMakeOneCareer) {
  struct Case {
    int secondYear;
    int secondAge;
    std::size_t careers;
  };
  // The first season: 1960 at 30, born 1930. An age of 14 counts as 32.
  const Case cases[] = {
      {1985, 30, 1},  // born 1955: 25 years apart
      {1986, 30, 2},  // born 1956: 26 years apart
      {1962, 14, 1},  // born 1930 by the age of 32
      {1962, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondYear * 1000 + c.secondAge);
    // Emptying the player file is enough between cases: BuildCareerEnc is called directly and
    // makes new tables whatever career files are there.
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    // The second name differs in case and has a trailing blank, yet it must still join the first
    // career.
    AppendSeasons({PlayerSeason("Same,Name", 1960, 1, 30), PlayerSeason("same,name ", c.secondYear, 1, c.secondAge)});
    BuildCareerEnc();
    EXPECT_EQ(Table(1).size(), c.careers);
    // The career keeps the birth year of its first season. A joined season born in 1955 does not
    // move it from 1930.
    EXPECT_EQ(Table(1).front().BirthYear, 1930);
  }
  EXPECT_EQ(CareerBirthYearEstimate(PlayerSeason("A,B", 1962, 1, 14)), 1930);
  // Ages from 15 to 99 are taken as they stand: 1962 - 15 = 1947 and 1962 - 99 = 1863. Outside
  // that range the age counts as 32, which is why an age of 100 above also gives 1930 and joins
  // the career.
  EXPECT_EQ(CareerBirthYearEstimate(PlayerSeason("A,B", 1962, 1, 15)), 1947);
  EXPECT_EQ(CareerBirthYearEstimate(PlayerSeason("A,B", 1962, 1, 99)), 1863);
}

TEST_F(CareerBuild, OnePlayerOnTwoTeamsMakesOneAllTeamsAndTwoPerTeamRecords) {
  // 1980 at 25 and 1981 at 26 both give the birth year 1955, so only the team can part the two
  // seasons.
  EncyclopediaGroup first = PlayerSeason("Mover,Joe", 1980, 3, 25, "BOS");
  first.Real.RushYards = 1000;
  first.Real.RushLong = 40;
  first.Replay.RushYards = 900;
  EncyclopediaGroup second = PlayerSeason("Mover,Joe", 1981, 4, 26, "CHI");
  second.Real.RushYards = 500;
  second.Real.RushLong = 75;
  AppendSeasons({first, second});
  BuildCareerEnc();

  ASSERT_EQ(Careers.CareerRecordCount[1], 1);
  ASSERT_EQ(Careers.CareerRecordCount[2], 2);
  // Sums[1] adds the real lines and Sums[2] the replay lines, and the two are kept apart: 1000 +
  // 500 real yards, but 900 replay yards from the first season alone. The longest run is the
  // larger of 40 and 75.
  EXPECT_EQ(Table(1)[0].Sums[1].RushYards, 1500);
  EXPECT_EQ(Table(1)[0].Sums[1].RushLong, 75);
  EXPECT_EQ(Table(1)[0].Sums[2].RushYards, 900);
  EXPECT_EQ(Table(1)[0].Sums[1].Games, 28);

  const std::vector<uint8_t> tot = test::FileBytes(EncyclopediaFilePath("-Career-TOT"));
  const std::vector<uint8_t> per = test::FileBytes(EncyclopediaFilePath("-Career-ABBREV"));
  // A career record is 500 bytes, so the file lengths give one all-teams record and two per-team
  // records.
  ASSERT_EQ(tot.size(), 500u);
  ASSERT_EQ(per.size(), 1000u);
  // The team abbreviation sits at byte 47 of the record and is blank in the all-teams file. The
  // second per-team record has it at 500 + 47 = 547.
  EXPECT_EQ(std::string(tot.begin() + 47, tot.begin() + 50), "   ");
  EXPECT_EQ(std::string(per.begin() + 47, per.begin() + 50), "BOS");
  EXPECT_EQ(std::string(per.begin() + 547, per.begin() + 550), "CHI");
  EXPECT_EQ(std::string(tot.begin(), tot.begin() + 9), "Mover,Joe");
  // Numbers are stored low byte first, so the birth year is put together from bytes 45 and 46.
  EXPECT_EQ(tot[45] | tot[46] << 8, 1955);
  EXPECT_EQ(tot[362], 123);
  EXPECT_EQ(tot[441], 199);
  // Real rushing yards of the career at offset 50 + 10, four bytes.
  EXPECT_EQ(tot[60] | tot[61] << 8 | tot[62] << 16 | tot[63] << 24, 1500);
  EXPECT_EQ(Encyclopedia.CareerDataBuilt, 1);
}

TEST_F(CareerBuild, SeasonsThatDoNotCountAreLeftOut) {
  EncyclopediaGroup noPosition = PlayerSeason("No,Position", 1980);
  noPosition.Id.OffensePosition = "     ";
  // The last two arguments are the real and the replay games. A season with none on either line
  // adds nothing and must not start a career.
  EncyclopediaGroup noGames = PlayerSeason("No,Games", 1980, 1, 27, "BOS", 0, 0);
  // Team number 255 keeps a season out of the careers, just as 0 does for a deleted one.
  EncyclopediaGroup kept = PlayerSeason("Kept,Off", 1980, 255);
  EncyclopediaGroup longSeason = PlayerSeason("Long,Season", 1980, 1, 27, "BOS", 45, 16);
  longSeason.Real.RushYards = 400;
  longSeason.Replay.RushYards = 300;
  AppendSeasons({noPosition, noGames, kept, longSeason, PlayerSeason("Deleted,One", 1981, 0)});
  {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    // Groups are numbered from 1, so 5 is the last season appended. The inner block ends the
    // RecordFile before the build opens the same file.
    MarkEncyclopediaGroupDeleted(file, 5);
  }
  BuildCareerEnc();
  ASSERT_EQ(Table(1).size(), 1u);
  EXPECT_EQ(Trim(Table(1)[0].FullName), "Long,Season");
  EXPECT_EQ(Table(1)[0].Sums[1].RushYards, 0);  // 45 real games: only the replay line counts
  EXPECT_EQ(Table(1)[0].Sums[2].RushYards, 300);
}

TEST_F(CareerBuild, TotalsTakeTheirGuardsAndStopAtTheirLimits) {
  std::vector<EncyclopediaGroup> seasons;
  for (int i = 0; i < 5; ++i) {
    // Year and age rise together, so each season gives the birth year 1935 and all five form one
    // career.
    EncyclopediaGroup g = PlayerSeason("Iron,Man", 1960 + i, 1, 25 + i);
    g.Replay.RushAttempts = 9000;  // above 25000 the total starts again from 0
    g.Replay.PassAttempts = 9000;  // the career passes 32767 on the fourth season
    g.Replay.YardsAfterCatch = i == 0 ? 1001 : 10;
    g.Replay.StuffYards = i == 0 ? 301 : 5;
    // A season counts for at most 10 here, so five seasons of 12 give 50 and not 60.
    g.Replay.Receptions50Plus = 12;
    g.Replay.Rushes25Plus = i == 0 ? 51 : 2;
    g.Replay.Rushes50Plus = i == 0 ? 21 : 1;
    g.Replay.BadRuns = 3;
    g.Replay.Games = 14;
    g.Traits.StartsOnOffense[0] = i == 0 ? 15 : 14;  // more starts than games: not counted
    g.Traits.KickCountC[0] = 60;
    g.Traits.MissedTackles[0] = 4;
    seasons.push_back(g);
  }
  AppendSeasons(seasons);
  BuildCareerEnc();
  ASSERT_EQ(Table(1).size(), 1u);
  const CareerRecord& r = Table(1)[0];
  // The total passes 25000 with the third season (27000) and starts over; the fourth and fifth
  // seasons then bring it to 18000.
  EXPECT_EQ(r.Sums[2].RushAttempts, 18000);
  // Five seasons of 9000 would be 45000. This total stops at the largest signed 16-bit value
  // instead of starting over as the rushing attempts do.
  EXPECT_EQ(r.Sums[2].PassAttempts, 32767);
  // The first season's 1001 is over the limit and is dropped whole, not cut down to it, so four
  // seasons of 10 remain. The 301 stuff yards, the 51 and 21 long rushes and the 15 starts in 14
  // games are left out the same way.
  EXPECT_EQ(r.Sums[2].YardsAfterCatch, 40);
  EXPECT_EQ(r.Sums[2].StuffYards, 20);
  EXPECT_EQ(r.Receptions50PlusTotal[2], 50);
  EXPECT_EQ(r.Rushes25PlusTotal[2], 8);
  EXPECT_EQ(r.Rushes50PlusTotal[2], 4);
  EXPECT_EQ(r.RunsWithoutGainTotal[2], 15);
  EXPECT_EQ(r.StartsOnOffenseTotal[CareerReplayElement], 56);
  // 5 times 60 is 300, more than a byte can hold, so this total needs a wider field than the
  // 50-yard receptions do.
  EXPECT_EQ(r.KickoffsTotal[CareerReplayElement], 300);
  EXPECT_EQ(r.KickoffsTotal[0], 0);
  EXPECT_EQ(r.MissedTacklesTotal, 20);
  // What the file holds reads back the same.
  RecordFile file(EncyclopediaFilePath("-Career-TOT"), 500);
  const CareerRecord back = DecodeCareerTotalsRecord(file.Read(1));
  EXPECT_EQ(back.Sums[2].PassAttempts, 32767);
  EXPECT_EQ(back.Receptions50PlusTotal[2], 50);
}

TEST_F(CareerBuild, ByteTotalsStopAt255) {
  std::vector<EncyclopediaGroup> seasons;
  for (int i = 0; i < 30; ++i) {
    // The years repeat after 20 seasons and the birth years run from 1935 to 1954, so all 30
    // seasons join one career. Seasons of a repeated year must count too: 20 seasons of 10 would
    // only reach 200, while 30 make 300 and hit the limit of 255.
    EncyclopediaGroup g = PlayerSeason("Deep,Threat", 1960 + i % 20, 1, 25);
    g.Replay.Receptions50Plus = 10;
    seasons.push_back(g);
  }
  AppendSeasons(seasons);
  BuildCareerEnc();
  EXPECT_EQ(Table(1)[0].Receptions50PlusTotal[2], 255);
}

TEST_F(CareerBuild, ABuildDrawsOnlyFromTheDisplaysDice) {
  std::vector<EncyclopediaGroup> seasons;
  for (int i = 0; i < 500; ++i) seasons.push_back(PlayerSeason("Player" + std::to_string(i % 120) + ",X", 1960 + i % 30));
  AppendSeasons(seasons);
  test::ScriptedDiceScope gameDice;  // nothing scripted: any draw from the game's dice fails
  BuildCareerEnc();
  EXPECT_GT(Careers.CareerRecordCount[1], 0);
  // Each player stays with one team, so splitting the careers by team must not add any records.
  EXPECT_EQ(Careers.CareerRecordCount[1], Careers.CareerRecordCount[2]);
}

TEST_F(CareerBuild, ProgressWordsAppearWhenTheDisplayDiceSayOne) {
  AppendSeasons({PlayerSeason("A,B", 1960), PlayerSeason("C,D", 1961), PlayerSeason("E,F", 1962)});
  test::ScriptedPresentationDiceScope shown;
  // The build makes two passes, one for each table, and rolls once for each of the three seasons
  // in a pass. A 1 shows the progress words and a 5 does not.
  for (int pass = 1; pass <= 2; ++pass) {
    shown->ExpectRoll(100, 5);
    shown->ExpectRoll(100, 1);
    shown->ExpectRoll(100, 5);
  }
  BuildCareerEnc();
  // The label keeps the text of the last roll of 1, made at the second season of the second pass.
  // The build does not hide it when it ends.
  EXPECT_EQ(Encyclopedia.MatchesLabel, " Building career database, please wait..50% ");
  EXPECT_TRUE(Encyclopedia.MatchesLabelVisible);
}

TEST_F(CareerBuild, AnEmptyPlayerFileWritesEmptyCareerFiles) {
  // A longer file from an earlier build must be cut to nothing. If it were merely left alone, its
  // 1000 bytes would be read as two careers.
  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath("-Career-TOT"), std::string(1000, 'x')));
  BuildCareerEnc();
  EXPECT_EQ(Careers.CareerRecordCount[1], 0);
  EXPECT_TRUE(FileExists(EncyclopediaFilePath("-Career-TOT")));
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Career-TOT")), 0);
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Career-ABBREV")), 0);
}

TEST_F(CareerBuild, LoaderChoosesTheTableByTheTeamBoxes) {
  AppendSeasons({PlayerSeason("Mover,Joe", 1980, 3, 25, "BOS"), PlayerSeason("Mover,Joe", 1981, 4, 26, "CHI")});
  // No career file yet: the loader builds both tables.
  LoadCareerData();
  EXPECT_EQ(Encyclopedia.CareerPass, 1);
  EXPECT_EQ(Careers.CareerRecordCount[1], 1);
  EXPECT_EQ(Careers.CareerRecordCount[2], 2);
  // After another encyclopedia was chosen the tables are read from the files again.
  Encyclopedia.CareerDataBuilt = 0;
  // Table 1 is emptied so that the check below can tell whether the loader filled it. Only the
  // chosen table is read from its file, so table 1 must still be empty.
  Careers.CareerRecords[1].clear();
  // Text in the fourth box counts as much as in the first, and neither the blanks nor the case
  // matter.
  Encyclopedia.Search.AbbrevText[4] = " bos ";
  LoadCareerData();
  EXPECT_EQ(Encyclopedia.CareerPass, 2);
  EXPECT_EQ(Encyclopedia.CareerFileKind, "ABBREV");
  EXPECT_EQ(Careers.CareerRecordCount[2], 2);
  EXPECT_TRUE(Careers.CareerRecords[1].empty());
  EXPECT_EQ(Careers.CareerRecords[2][1].TeamAbbreviation, "CHI");
  // Reading a finished file leaves the flag at 0; it was BuildCareerEnc that set it to 1.
  EXPECT_EQ(Encyclopedia.CareerDataBuilt, 0);
}

TEST_F(CareerBuild, NameCorrectionsApplyToTheirSeasonsOnly) {
  using When = EncyclopediaNameCorrectionEntry::When;
  // This list is shared and outlives the test, so it is cleared at the end. Entries left behind
  // would change names in later builds.
  EncyclopediaNameCorrections() = {{"Smyth,Bob", "Smith,Bob", When::OnlyYear, 1966},
                                   {"Jonez,Al", "Jones,Al", When::UpToYear, 1970},
                                   {"Brwn,Ed", "Brown,Ed", When::Always, 0}};
  struct Case {
    const char* name;
    int year;
    const char* expected;
  };
  // The year given with UpToYear is included: 1970 is corrected and 1971 is not. The old name must
  // match in case as well, so "brwn,ed" stays as it is even though its entry applies to every
  // year.
  const Case cases[] = {{"Smyth,Bob", 1966, "Smith,Bob"}, {"Smyth,Bob", 1967, "Smyth,Bob"},
                        {"Jonez,Al", 1970, "Jones,Al"},   {"Jonez,Al", 1971, "Jonez,Al"},
                        {"Brwn,Ed", 2013, "Brown,Ed"},    {"brwn,ed", 2013, "brwn,ed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + std::to_string(c.year));
    EncyclopediaGroup g = PlayerSeason(c.name, c.year);
    EncyclopediaNameCorrection(g);
    EXPECT_EQ(g.Id.FullName, PadField(c.expected, 20));
  }
  // The build counts corrected seasons under the corrected name; the file keeps the old one.
  AppendSeasons({PlayerSeason("Smith,Bob", 1965, 1, 30), PlayerSeason("Smyth,Bob", 1966, 1, 31)});
  BuildCareerEnc();
  EXPECT_EQ(Careers.CareerRecordCount[1], 1);
  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  EncyclopediaGroup stored;
  ReadEncyclopediaGroup(file, 2, stored);
  EXPECT_EQ(Trim(stored.Id.FullName), "Smyth,Bob");
  EncyclopediaNameCorrections().clear();
}

// Records, at each moment the build lets events run, whether the window may run commands.
class RecordingEvents final : public EventService {
 public:
  void Pause(int) override {}
  void RunPendingEvents() override { allowed.push_back(EncyclopediaCommandsAllowed()); }
  std::vector<bool> allowed;
};

TEST_F(CareerBuild, WindowCommandsWaitWhileTheBuildLetsEventsRun) {
  AppendSeasons({PlayerSeason("A,B", 1960), PlayerSeason("C,D", 1961)});
  auto events = std::make_shared<RecordingEvents>();
  Services().events = events;
  test::ScriptedPresentationDiceScope shown;
  // Two seasons in two passes make four rolls. Each 1 lets events run once, which gives the four
  // recorded values.
  for (int i = 0; i < 4; ++i) shown->ExpectRoll(100, 1);
  EXPECT_TRUE(EncyclopediaCommandsAllowed());
  BuildCareerEnc();
  EXPECT_EQ(events->allowed, std::vector<bool>(4, false));
  // The build must lift its block when it ends; otherwise the window would refuse commands from
  // then on.
  EXPECT_TRUE(EncyclopediaCommandsAllowed());
}

}  // namespace
}  // namespace gv
