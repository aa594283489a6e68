// The week reports and the quick league report over a fixture league with hand-made score
// records and box-score files written by the game's own box writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive/BoxSearch.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/LeagueReportWriters.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "stats/GameFilm.h"
#include "season/StandingsReport.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The first roster slot of the side whose trimmed offensive (or defensive) position is `pos`.
int SlotWithPosition(int side, const char* pos, bool defense = false) {
  // Slots count from 1, so 0 can mean that nobody plays the position; callers assert a result
  // above 0 before they use it as an index.
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[side][p];
    // A slot counts only if its player carries the number of the team loaded on this side, which
    // passes over slots that do not belong to that team.
    if (id.TeamNumber != League.SlotTeamNumber[side]) continue;
    if (RTrim(defense ? id.DefensePosition : id.OffensePosition) == pos) return p;
  }
  return 0;
}

// Builds the fixed 16-character tag that opens a standout line: a blank, the short name and the
// abbreviation in brackets, filled up with blanks and cut. A 7-letter name with a 3-letter
// abbreviation takes 13 characters and gets 3 blanks. It reads the slots as they stand at the
// moment of the call.
std::string Tag(int side, int p) {
  return Left(" " + RTrim(League.SlotPlayerIds[side][p].ShortName) + "(" + RTrim(League.SlotTeam[side].Abbreviation) +
                  ")" + std::string(10, ' '),
              16);
}

// Puts a small league on disk and lets the reports read it back. WriteBox resets the program state
// and leaves two loaded teams in memory, so Open has to come after the last WriteBox. AddScore
// touches only the SCORES file and may come before or after Open, as long as it precedes the call
// that reads the scores.
class WeekReportsFixture : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFixtureLeague(2); }

  // Writes box file n with the game lines `fill` sets for slots 1 (team 1) and 2 (team 2).
  void WriteBox(int n, int week, const std::function<void()>& fill) {
    // Starting from an empty state keeps the lines of a box written earlier in the same test out
    // of this one.
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    test::LoadTeamInto(1, 1);
    test::LoadTeamInto(2, 2);
    // The fill runs after both teams are loaded, because it looks players up by position and would
    // otherwise search empty slots.
    fill();
    // The number in the name has to equal the BoxNumber given to AddScore; that is how a score
    // leads to its box file, box 2 being BOX2.BOX.
    Game.GameFileName = "BOX" + std::to_string(n) + ".BOX";
    GameRecords.CurrentScoreRecord.Week = static_cast<uint8_t>(week);
    ASSERT_TRUE(WriteBoxScoreFile());
  }

  // Writes a game as two neighbouring records, one from each team's side, so callers number their
  // games 1, 3, 5 and 7. The box number is the same in both.
  static void AddScore(int record, int team, int opponent, int points, int oppPoints, int week, int box,
                       const char* precipitation = "None") {
    RecordFile file(std::string(test::FixtureLeagueFolder) + "SCORES", ScoreRecord::RecordLength);
    ScoreRecord r;
    r.TeamNumber = static_cast<uint8_t>(team);
    r.OpponentNumber = static_cast<uint8_t>(opponent);
    r.Points = static_cast<uint8_t>(points);
    r.OpponentPoints = static_cast<uint8_t>(oppPoints);
    r.Temperature = 55;
    r.WindText = "NW 10";
    r.PrecipitationText = precipitation;
    r.Week = static_cast<uint8_t>(week);
    r.BoxNumber = static_cast<int16_t>(box);
    file.WriteFreshRecord(record, r);
    // Only the teams and the points change places; week, weather and box number are reused from
    // the first record.
    std::swap(r.TeamNumber, r.OpponentNumber);
    std::swap(r.Points, r.OpponentPoints);
    file.WriteFreshRecord(record + 1, r);
    // Both records have to be in the file before the code under test opens it for itself.
    file.Flush();
  }

  void Open() {
    // The reset drops whatever WriteBox left in memory, so a report can show only what it reads
    // from the files. The league folder is set again before anything is loaded from it.
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();  // the league's names
    LoadWeekReports();
  }
};

TEST_F(WeekReportsFixture, WeekListOffersPlayedWeeksUpToThirty) {
  Open();
  FillWeekList();
  EXPECT_TRUE(WeekReports.WeekItems.empty()) << "no played game, no week";
  // The weeks are stored out of order, as 2, 1, 30 and 31. The list sorts them, shows each week
  // once although a game has two records, and leaves out 31.
  AddScore(1, 1, 2, 21, 14, 2, 1);
  AddScore(3, 2, 1, 7, 3, 1, 2);
  AddScore(5, 1, 2, 7, 3, 30, 3);
  AddScore(7, 1, 2, 7, 3, 31, 4);
  FillWeekList();
  EXPECT_EQ(WeekReports.WeekItems, (std::vector<std::string>{" 1-Week", " 2-Week", " 30-Week"}));
}

TEST_F(WeekReportsFixture, MinimumBoxesOpenSetDefaultAndClear) {
  Open();
  // The window opens with 35 rushing attempts, while the defaults restored below put 30 in the
  // same box.
  EXPECT_EQ(WeekReports.Minimums[static_cast<int>(WeekMinimum::RushAttempts)], "35");
  EXPECT_STREQ(WeekMinimumCaption(static_cast<int>(WeekMinimum::RushAttempts)), "Rushing Att");
  SetDefaultWeekMinimums();
  EXPECT_EQ(WeekReports.Minimums[static_cast<int>(WeekMinimum::RushAttempts)], "30");
  ClearWeekMinimums();
  for (int box = 1; box <= WeekMinimumCount; ++box) EXPECT_TRUE(WeekReports.Minimums[box].empty()) << box;
}

TEST_F(WeekReportsFixture, ReportListsScoresAndStandoutsWithTheirTexts) {
  // These are declared outside the fill because the slots it finds are needed again for the
  // expected tags, after the box has been written and read back.
  int back = 0, receiver = 0, passer = 0, star = 0;
  WriteBox(1, 3, [&] {
    back = SlotWithPosition(1, "RB");
    receiver = SlotWithPosition(2, "WR");
    passer = SlotWithPosition(1, "QB");
    ASSERT_GT(back, 0);
    ASSERT_GT(receiver, 0);
    ASSERT_GT(passer, 0);
    PlayerSeasonStats& r = League.SlotPlayerStats[GameStatSet][1][back];
    r.Games = 1;
    r.RushAttempts = 20;
    r.RushYards = 112;
    r.RushTouchdowns = 1;
    PlayerSeasonStats& c = League.SlotPlayerStats[GameStatSet][2][receiver];
    c.Games = 1;
    c.Receptions = 11;
    c.ReceivingYards = 148;
    PlayerSeasonStats& q = League.SlotPlayerStats[GameStatSet][1][passer];
    q.Games = 1;
    q.PassAttempts = 38;
    q.PassCompletions = 31;
    q.PassYards = 352;
    q.PassTouchdowns = 3;
    q.PassInterceptions = 1;
    // A second back with 800 passing yards: out of the passing list whatever the minimums.
    star = SlotWithPosition(2, "QB");
    ASSERT_GT(star, 0);
    PlayerSeasonStats& s = League.SlotPlayerStats[GameStatSet][2][star];
    s.Games = 1;
    s.PassYards = 800;
    s.PassCompletions = 40;
  });
  AddScore(1, 1, 2, 21, 14, 3, 1, "Light Rain");
  Open();
  // The argument is a list item with its leading blank, and the report puts another blank before
  // it, hence the two in the first line.
  const std::vector<std::string> text = ComposeWeekReport(" 3-Week");
  ASSERT_GE(text.size(), 4u);
  EXPECT_EQ(text[0], "  3-Week");
  EXPECT_EQ(text[1], "");
  EXPECT_EQ(text[2], " Game Scores");
  const std::string scores = " " + TeamCityName(1) + " 21 " + TeamCityName(2) + " 14";
  EXPECT_EQ(text[3].substr(0, scores.size()), scores);
  EXPECT_EQ(text[3].substr(44, 3), " 55") << "temperature at column 45";
  EXPECT_EQ(text[3].substr(48, 6), "NW 10 ");
  EXPECT_EQ(RTrim(text[3].substr(54)), "Light Rain");

  auto after = [&](const char* title) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == title) return text[i + 1];
    return std::string("<none>");
  };
  // The figures are attempts and yards joined by a hyphen, then the touchdowns. The receiver below
  // has no touchdown, so that part is left out and not printed as 0.
  EXPECT_EQ(after(" Rushing Leaders"), Tag(1, back) + " 20-112  1 TD");
  EXPECT_EQ(after(" Receiving Leaders"), Tag(2, receiver) + " 11-148");
  // A passer's three figures are attempts, completions and yards, in that order.
  EXPECT_EQ(after(" Passing Leaders"), Tag(1, passer) + " 38-31-352   3 TD  1 Int");
  for (const std::string& line : text) EXPECT_EQ(line.find("800"), std::string::npos) << line;
}

TEST_F(WeekReportsFixture, ClearedFilterGivesFiveEmptyListsAndRushersSortByYards) {
  int a = 0, b = 0;
  WriteBox(1, 4, [&] {
    a = SlotWithPosition(1, "RB");
    b = SlotWithPosition(2, "RB");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    PlayerSeasonStats& first = League.SlotPlayerStats[GameStatSet][1][a];
    first.Games = 1;
    first.RushAttempts = 15;
    first.RushYards = 101;
    PlayerSeasonStats& second = League.SlotPlayerStats[GameStatSet][2][b];
    second.Games = 1;
    second.RushAttempts = 22;
    second.RushYards = 140;
    // His 140 yards would put him first, so his absence can only come from the touchdown count.
    second.RushTouchdowns = 12;  // too many touchdowns for one game: left out
  });
  AddScore(1, 1, 2, 21, 14, 4, 1);
  Open();
  std::vector<std::string> text = ComposeWeekReport(" 4-Week");
  int rushers = 0;
  // Counts the entries of one section: everything after the title up to the next empty line.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == " Rushing Leaders")
      for (std::size_t j = i + 1; j < text.size() && !text[j].empty(); ++j) ++rushers;
  EXPECT_EQ(rushers, 1) << "a back with 12 rushing touchdowns is never a rusher";

  // An empty minimum does not mean no minimum: with all of them cleared nobody is listed, and the
  // five titles are left with nothing under them.
  ClearWeekMinimums();
  text = ComposeWeekReport(" 4-Week");
  // The five titles with an empty line before each are exactly the last ten lines of the report.
  const std::vector<std::string> tail(text.end() - 10, text.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"", " Rushing Leaders", "", " Receiving Leaders", "", " Passing Leaders", "",
                                            " Defensive Standouts", "", " Special Teams"}));
}

// ---- Quick league report ----

class QuickReportFixture : public WeekReportsFixture {
 protected:
  // The base fixture writes the league before Open loads it; only then is the quick report window
  // loaded.
  void SetUp() override {
    WeekReportsFixture::SetUp();
    Open();
    LoadQuickLeagueReport();
  }
  static void Tick(std::initializer_list<QuickSection> sections) {
    // Clearing every section first means that a second call in the same test replaces the
    // selection and does not add to it.
    for (int s = 1; s <= QuickSectionCount; ++s) QuickLeagueReport.Ticked[s] = false;
    for (QuickSection s : sections) QuickLeagueReport.Ticked[static_cast<int>(s)] = true;
  }
  // Saves a schedule of exactly two games with the given statuses, "P" for played and "U" for not
  // yet played. Team 1 visits team 2 in week 3 for a 21-7 score with the visitors' points first;
  // team 2 visits team 1 in week 4.
  static void Schedule2(const char* firstStatus, const char* secondStatus) {
    LoadSchedule();
    Schedule.ScheduleGameCount = 2;
    ScheduleGame& a = Schedule.ScheduleGames[1];
    a.Status = firstStatus;
    a.Week = 3;
    a.VisitorTeam = 1;
    a.HomeTeam = 2;
    a.FinalScore = "21-7";
    ScheduleGame& b = Schedule.ScheduleGames[2];
    b.Status = secondStatus;
    b.Week = 4;
    b.VisitorTeam = 2;
    b.HomeTeam = 1;
    ASSERT_TRUE(SaveSchedule());
  }
};

TEST_F(QuickReportFixture, GamesListNewestFirst) {
  // The older week is stored first, so the list has to turn the order of the file round.
  AddScore(1, 1, 2, 21, 14, 3, 1);
  AddScore(3, 2, 1, 10, 3, 4, 2);
  FillQuickReportGames();
  ASSERT_EQ(QuickLeagueReport.BoxList.size(), 2u);
  EXPECT_EQ(QuickLeagueReport.BoxList[0].Text, "Week 4 " + TeamCityName(2) + " 10 " + TeamCityName(1) + " 3");
  EXPECT_EQ(QuickLeagueReport.BoxList[1].Text, "Week 3 " + TeamCityName(1) + " 21 " + TeamCityName(2) + " 14");
  EXPECT_EQ(QuickLeagueReport.BoxList[0].BoxFile, "BOX2.BOX");
}

TEST_F(QuickReportFixture, SectionsComeInTheirFixedOrder) {
  Schedule2("P", "U");
  // The sections are ticked in another order than the one expected below, to show that the order
  // of ticking has no effect.
  Tick({QuickSection::UpcomingGames, QuickSection::Standings, QuickSection::RecentScores});
  const std::vector<std::string> standings = BuildStandings();
  ASSERT_GE(standings.size(), 3u);
  const std::vector<std::string> text = ComposeQuickLeagueReport();
  const std::size_t n = standings.size();
  // After the n lines of the standings come six more: an empty line, a title and one game for each
  // of the two other sections.
  ASSERT_GE(text.size(), n + 6);
  EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + static_cast<long>(n)), standings);
  EXPECT_EQ(text[n + 1], "Recent Games");
  EXPECT_EQ(text[n + 2], TeamCityName(1) + " 21 " + TeamCityName(2) + " 7");
  EXPECT_EQ(text[n + 4], "Upcoming Games");
  EXPECT_EQ(text[n + 5], TeamCityName(2) + " @ " + TeamCityName(1));

  Tick({QuickSection::TeamRankings});
  EXPECT_TRUE(ComposeQuickLeagueReport().empty()) << "Team Rankings alone adds nothing";
  Tick({});
  EXPECT_TRUE(ComposeQuickLeagueReport().empty());
}

TEST_F(QuickReportFixture, EveryGamePlayedLeavesUpcomingWithItsTitleOnlyAndNoPlayedWeekNoRecentGames) {
  Schedule2("P", "P");
  Tick({QuickSection::UpcomingGames});
  // The upcoming section writes its empty line and its title even when it has no game to list.
  // Recent scores and summaries behave differently and write nothing at all without a played week.
  EXPECT_EQ(ComposeQuickLeagueReport(), (std::vector<std::string>{"", "Upcoming Games"}));
  Schedule2("U", "U");
  Tick({QuickSection::RecentScores, QuickSection::Summaries});
  EXPECT_TRUE(ComposeQuickLeagueReport().empty());
}

TEST_F(QuickReportFixture, SummariesShowTheLatestWeeksBoxesAndTheirTopics) {
  WriteBox(1, 3, [] {});
  WriteBox(2, 2, [] {});
  // Writing the boxes reset the program state, so the league has to be loaded again before the
  // scores and the schedule are added.
  Open();
  AddScore(1, 1, 2, 21, 7, 3, 1);
  AddScore(3, 1, 2, 10, 3, 2, 2);
  Schedule2("P", "U");
  // Schedule2 loads and replaces the schedule, so the topic line can be set only after it, and a
  // second save is needed to put it in the file.
  Schedule.ScheduleGameDetails[1].LeaderLines[0] = "Visitors ran";
  ASSERT_TRUE(SaveSchedule());
  FillQuickReportGames();
  Tick({QuickSection::Summaries});
  const std::vector<std::string> text = ComposeQuickLeagueReport();
  int rules = 0, rushing = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == std::string(100, '_')) ++rules;
    if (text[i] == " Rushing ") {
      ++rushing;
      EXPECT_EQ(RTrim(text[i + 1]), "Visitors ran");
      // A topic line is filled with blanks to 100 characters, the width of the rules around it.
      EXPECT_EQ(text[i + 1].size(), 100u);
    }
  }
  EXPECT_EQ(rushing, 1) << "the week-2 box is skipped";
  EXPECT_EQ(rules, 3) << "the section's rule, the game's and the closing rule";
}

TEST_F(QuickReportFixture, LeadersNeedAPlayedTeamAndFifteenPassesAGame) {
  Tick({QuickSection::Leaders});
  EXPECT_TRUE(ComposeQuickLeagueReport().empty()) << "no team has played";
  // Until now no team had a game, which left the section empty. Three wins give team 1 three games
  // played.
  MainScreenTables.TeamRecordCache[1].Wins = 3;
  MainScreenTables.TeamRecordCache[1].Abbreviation = "AVL";
  // Players count from 1 and entry 0 is unused, so two players need three entries, here and in the
  // list of names.
  MainScreenTables.LeaguePlayerIds.resize(3);
  MainScreenTables.LeaguePlayerStats.resize(3);
  MainScreenTables.LeaguePlayerListNames = {"", "Brown", "Green"};
  for (int i = 1; i <= 2; ++i) {
    MainScreenTables.LeaguePlayerIds[i].TeamNumber = 1;
    MainScreenTables.LeaguePlayerStats[i].Games = 3;
    // With 3 games each, 45 attempts are exactly 15 a game and 46 are just above. Only the second
    // player is listed, so the average has to exceed 15.
    MainScreenTables.LeaguePlayerStats[i].PassAttempts = static_cast<int16_t>(44 + i);  // 45 and 46
    MainScreenTables.PlayerOffGrid.AddItem(std::to_string(i));
    MainScreenTables.PlayerOffGrid.SetText(i, 5, std::to_string(90 + i));
  }
  const std::vector<std::string> text = ComposeQuickLeagueReport();
  std::vector<std::string> passers;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i].rfind("Passing Leaders", 0) == 0)
      for (std::size_t j = i + 1; j < text.size() && !text[j].empty(); ++j) passers.push_back(text[j]);
  ASSERT_EQ(passers.size(), 1u) << "45 attempts in 3 games is under 15 a game";
  // The name is filled to 14 characters before the team's abbreviation.
  EXPECT_EQ(passers[0].substr(0, 17), "Green         AVL");
  // Composing the leaders leaves this stat set selected, and code that runs afterwards will find
  // it current.
  EXPECT_EQ(League.CurrentStatSet, 2);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The league's team miscellany in memory, record by record as its file holds it.
std::vector<std::vector<uint8_t>> TeamMiscInMemory() {
  // Each record is encoded to the bytes its file would hold, so one comparison covers every field.
  // Entry 0 of the result is team 1.
  std::vector<std::vector<uint8_t>> records;
  for (int t = 1; t <= MaxTeamNumber; ++t) records.push_back(EncodeRecord(League.TeamMiscRecords[t]));
  return records;
}

// A report of an earlier week, and Box Search, read the boxes of games played since: what those
// boxes kept of their teams' season counters, as they stood at those games' end, is not left in
// the league's records in memory, where the next save of those teams would write it.
TEST(ReadingTheBoxesOfEarlierGames, LeavesTheTeamsSeasonCountersInMemoryAsTheyWere) {
  // Both commands go through the same check. The lambdas capture nothing, which is what lets them
  // be stored as plain function pointers.
  const struct {
    const char* name;
    void (*run)();
  } commands[] = {
      {"the week report", [] { ShowWeekReport("1-Week"); }},
      {"Box Search", [] { SearchBoxScores(); }},
  };
  test::WriteFixtureLeague(4);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::PlayThroughWeek(1, 20261229);
  // The second week moves the season counters on from where the week 1 boxes stopped. After a
  // single week the two could be equal, and a counter overwritten from a box would go unnoticed.
  test::PlayThroughWeek(2, 20261230);
  for (const auto& c : commands) {
    // Loading the league again gives each command the counters from the files, so a change made by
    // the first command cannot hide in the second one's starting copy.
    LoadLeague();
    ActivateBoxSearch();  // the search window as it opens
    // The copy is taken after the search window has been opened, so only what the command itself
    // does is compared.
    const std::vector<std::vector<uint8_t>> before = TeamMiscInMemory();
    test::Messages().log.clear();
    c.run();
    // The comparison is made inside EXPECT_TRUE so that a failure prints the command's name and
    // not the bytes of every team record.
    EXPECT_TRUE(TeamMiscInMemory() == before) << c.name << ": a team's season counters in memory are a box's";
  }
}

}  // namespace
}  // namespace gv
