// Importing game export files: reading the file (film position, film and injury limits), the
// refusal of a damaged file, the schedule match with the user's two questions, and the posting
// of the game into the league's standings, scores, schedule and playoff bracket, with a failed
// posting leaving every league file as it was.
#include <gtest/gtest.h>

#include <string>

#include "archive/GameImport.h"
#include "archive/GameImportBytes.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "archive/WholeExportedGame.h"

namespace gv {
namespace {

// ---- Reading the file ----

std::string HandBuiltFile(std::size_t length, int filmCount, int injuryCount, bool extended = false) {
  // Length must reach past the last injury line: 30 lines of 70 bytes from 146796 end at 148896,
  // and the extended mark sits at 230000. A shorter length would put the indexed writes below
  // outside the string. All callers pass 299999 or more.
  std::string f(length, '\0');
  // The film count takes two bytes, low byte first: 900 is stored as 132 and 3, since 3 * 256 +
  // 132 = 900. The injury count has a single byte.
  f[140000 + 4950] = static_cast<char>(filmCount & 0xFF);
  f[140000 + 4951] = static_cast<char>(filmCount >> 8);
  f[140000 + 6795] = static_cast<char>(injuryCount);
  for (int n = 1; n <= 30; ++n) f.replace(140000 + 6796 + static_cast<std::size_t>(n - 1) * 70, 4, "L" + std::to_string(n % 10) + "  ");
  // This byte lies inside record 255, which covers 229500 to 230399, but not on its first byte, so
  // it does not disturb the mark written below.
  if (extended) f[230000] = 1;
  // Each possible first film record carries its own mark.
  for (std::size_t s : {255u, 334u, 434u})
    if ((s + 1) * 900 <= length) f[s * 900] = static_cast<char>(s & 0xFF);
  return f;
}

// The first film record has three possible places. The mark at its first byte tells which one was
// really read, so a right FilmBefore with a wrong read position would still fail.
TEST(ImportFileReading, TheFilmStartsWhereTheFileLengthAndRosterSay) {
  struct Case {
    std::size_t length;
    bool extended;
    int before;
  };
  // 299999 and 300000 stand on either side of the length limit. With the extended byte set, the
  // start is 434 at a short and at a long length, so that byte outranks the length.
  for (const Case c : {Case{299999, false, 255}, Case{300000, false, 334}, Case{299999, true, 434},
                       Case{500000, false, 334}, Case{500000, true, 434}}) {
    test::WriteHostFile("in/g.XBX", HandBuiltFile(c.length, 1, 0, c.extended));
    const auto f = ReadImportFile("C:\\in\\g.XBX");
    ASSERT_TRUE(f) << c.length;
    EXPECT_EQ(f->FilmBefore, c.before) << c.length << " " << c.extended;
    ASSERT_EQ(f->FilmRecords.size(), 1u);
    // A record past the end of the file is still delivered, filled with zeros. Start 334 needs 335
    // * 900 = 301500 bytes, so a file of 300000 gives 0, while one of 500000 gives the mark 334 &
    // 0xFF = 78.
    EXPECT_EQ(static_cast<uint8_t>(f->FilmRecords[0][0]),
              static_cast<uint8_t>((static_cast<std::size_t>(c.before) + 1) * 900 <= c.length ? c.before & 0xFF : 0));
  }
}

// The counts come from the file's own count bytes and are cut to 500 films and 29 injury lines. In
// a file of 300000 bytes the film would start at 334 * 900 = 300600, past the end, yet the full
// number of records is expected.
TEST(ImportFileReading, FilmAndInjuryCountsAreLimited) {
  struct Case {
    int films, injuries;
    std::size_t filmsRead, linesRead;
  };
  // Each limit is tried above, at and just below its value, and the zero case shows that an empty
  // game is read without records or lines.
  for (const Case c : {Case{900, 30, 500, 29}, Case{500, 29, 500, 29}, Case{499, 28, 499, 28}, Case{0, 0, 0, 0}}) {
    test::WriteHostFile("in/g.XBX", HandBuiltFile(300000, c.films, c.injuries));
    const auto f = ReadImportFile("C:\\in\\g.XBX");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FilmRecords.size(), c.filmsRead);
    ASSERT_EQ(f->InjuryLines.size(), c.linesRead);
    // With no injuries the vector is empty, and looking at its first line would be out of bounds.
    if (c.linesRead > 0) {
      EXPECT_EQ(f->InjuryLines[0].size(), 70u);  // trailing blanks kept
      EXPECT_EQ(f->InjuryLines[0].substr(0, 2), "L1");
    }
  }
}

// The limit is inclusive: 59999 bytes are refused and 60000 are read, although the film and injury
// counts lie far beyond byte 60000. A missing file and a folder give the same empty result as a
// short file.
TEST(ImportFileReading, AShortMissingOrFolderFileIsNotRead) {
  test::WriteHostFile("in/short.XBX", std::string(59999, '\0'));
  test::WriteHostFile("in/limit.XBX", std::string(60000, '\0'));
  std::filesystem::create_directories(test::DriveC() / "in" / "folder.XBX");
  EXPECT_FALSE(ReadImportFile("C:\\in\\short.XBX"));
  EXPECT_TRUE(ReadImportFile("C:\\in\\limit.XBX"));
  EXPECT_FALSE(ReadImportFile("C:\\in\\none.XBX"));
  EXPECT_FALSE(ReadImportFile("C:\\in\\folder.XBX"));
}

TEST(ImportConferenceGroups, BlocksOfEightThenTwelve) {
  struct Case {
    int team, group;
  };
  // Above 48 the expected groups fit team / 12 - 1 in whole numbers: 59 gives 4 - 1 = 3, 60 gives
  // 5 - 1 = 4 and 192 gives 16 - 1 = 15. The cases up to 48 give only 1 or 2, with teams 17 and 33
  // starting again at 1.
  for (const Case c : {Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{16, 2}, Case{17, 1}, Case{33, 1}, Case{40, 1},
                       Case{41, 2}, Case{48, 2}, Case{49, 3}, Case{59, 3}, Case{60, 4}, Case{192, 15}})
    EXPECT_EQ(ImportConferenceGroup(c.team), c.group) << c.team;
}

// The folder gets its closing backslash if it has none. The list takes names with .xbx in either
// case, even with more text after it, and positions in it count from 0.
TEST(ImportWindowFiles, TheFolderListsExportFilesAndEachIsChosenOnce) {
  for (const char* name : {"b.xbx", "a.XBX", "c.XBX.bak", "notes.txt"}) test::WriteHostFile(std::string("in/") + name, "x");
  SetImportFolder("C:\\in");
  EXPECT_EQ(GameImport.Folder, "C:\\in\\");
  EXPECT_EQ(GameImport.Files, (std::vector<std::string>{"a.XBX", "b.xbx", "c.XBX.bak"}));
  GameImport.Chosen.clear();
  // The second call for the same position must change nothing, or the game would stand in the list
  // twice.
  ChooseImportFile(1);
  ChooseImportFile(1);
  EXPECT_EQ(GameImport.Chosen, std::vector<std::string>{"b.xbx"});
  ChooseAllImportFiles();
  EXPECT_EQ(GameImport.Chosen, GameImport.Files);
  SetImportFolder("C:\\in\\");  // a new visit clears the flags
  ChooseImportFile(0);
  // Visiting the folder again clears the chosen flags but not the Chosen list. The three names
  // stay and a.XBX is added a second time, which makes four.
  EXPECT_EQ(GameImport.Chosen.size(), 4u);
}

// ---- Importing games of the fixture league ----

// The fixture league with teams 1 to 4 at 0-0-0 and a schedule the test writes. Export files
// are box files the program's own writer makes from a game set up in the slots.
class GameImporting : public ::testing::Test {
 protected:
  // Every test starts from the same four zeroed teams, so exact results such as one win or a
  // streak of -1 can be expected whatever the fixture league holds. The teams pass through slot 1
  // one after the other and are written back, because the tests and the import load them from the
  // league files.
  void SetUp() override {
    test::WriteFixtureLeague();
    OpenLeague();
    for (int t = 1; t <= 4; ++t) {
      test::LoadTeamInto(t, 1);
      TeamRecord& r = League.SlotTeam[1];
      r.Wins = r.Losses = r.Ties = 0;
      r.PowerPoints = 0;
      // This record is indexed by the team's number, while the team record above is indexed by the
      // slot it was loaded into.
      TeamMisc& m = League.TeamMiscRecords[t];
      m.Streak = 0;
      m.HomeWins = m.HomeLosses = m.HomeTies = m.DivisionWins = m.DivisionLosses = m.DivisionTies = 0;
      m.ConferenceWins = m.ConferenceLosses = m.ConferenceTies = 0;
      // Saving has to come before the next round, which loads another team into the same slot.
      test::SaveTeamFrom(t, 1);
    }
    std::filesystem::create_directories(test::DriveC() / "in");
  }
  // Used by SetUp and again by WriteExportFile after its reset. The folder is set first because
  // the loading steps that follow work on the league it names.
  static void OpenLeague() {
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    // The all-time record book of the data tree is not part of these tests.
    LeagueRules.AllTimeRecords = 0;
  }
  // Puts the games in memory and then on disk. The disk copy is the one that counts:
  // WriteExportFile resets the program and loads the schedule again, so this has to be called
  // before it. A failed ASSERT only leaves this helper, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  static void WriteSchedule(const std::vector<ScheduleGame>& games) {
    // The vector counts from 0 and the schedule from 1, so the first game given becomes schedule
    // game 1, the number that scheduleIndex refers to.
    for (std::size_t i = 0; i < games.size(); ++i) Schedule.ScheduleGames[static_cast<long>(i) + 1] = games[i];
    Schedule.ScheduleGameCount = static_cast<int32_t>(games.size());
    Schedule.ScheduleLoadedCount = Schedule.ScheduleGameCount;
    ASSERT_TRUE(SaveSchedule());
  }
  // Status "U" is a game still to be played and "P" a played one; posting turns the first into the
  // second.
  static ScheduleGame Sked(int week, int v, int h, const std::string& status = "U") {
    ScheduleGame g;
    g.Status = status;
    g.Week = static_cast<uint8_t>(week);
    g.VisitorTeam = static_cast<uint8_t>(v);
    g.HomeTeam = static_cast<uint8_t>(h);
    g.VisitorCoach = g.HomeCoach = "C";
    return g;
  }
  // Left at its defaults this is a 27-17 home win of team 2 over team 1 in week 7, tied to no
  // schedule game. Several tests pass {} and count on these values. Designated initializers must
  // keep the order of the members.
  struct ExportedGame {
    int visitor = 1, home = 2, visitorPoints = 17, homePoints = 27, week = 7, scheduleIndex = 0;
    std::string playoff = "N";
    int playoffGame = 0;
    std::string internet = "N";
  };
  // Writes "C:\in\<name>" as the exporting league would, then starts the receiving program
  // afresh on the same league.
  static void WriteExportFile(const std::string& name, const ExportedGame& g) {
    // The game is set up as the exporting program would hold it, visitor in slot 1 and home team
    // in slot 2, both freshly loaded from the league files. Changes to a team that were not saved
    // before this call are at risk of being lost.
    test::LoadTeamInto(g.visitor, 1);
    test::LoadTeamInto(g.home, 2);
    Session.GameType = "L";
    Session.PlayoffGame = g.playoff;
    Game.PlayoffGameNumber = g.playoffGame;
    // Index 0 means the game was not a scheduled one; any positive index is written as given, even
    // one past the end of the schedule.
    Game.ScheduledGame = g.scheduleIndex > 0 ? "Y" : "N";
    Game.SelectedScheduleGame = g.scheduleIndex;
    Game.TeamScore[1] = g.visitorPoints;
    Game.TeamScore[2] = g.homePoints;
    test::MakeExportedGameWhole(g.visitor, g.home);
    Game.InternetGame = g.internet;
    GameRecords.CurrentScoreRecord.Week = static_cast<uint8_t>(g.week);
    Game.GameFileName = "C:\\in\\" + name;
    ASSERT_TRUE(WriteBoxScoreFile());
    // The reset would lose the program folder, so it is copied first and put back. After the reset
    // nothing of the exported game is left in memory, and the import has to take everything from
    // the file.
    const std::string program = Folders.ProgramFolder;
    ResetProgramState();
    Folders.ProgramFolder = program;
    OpenLeague();
    LoadSchedule();
  }
  // The folder is set for each import because ImportGameFile is given only the bare file name, and
  // WriteExportFile resets the program state in between.
  static ImportOutcome Import(const std::string& name) {
    SetImportFolder("C:\\in\\");
    return ImportGameFile(name);
  }
  // A league without a SCORES file gives an empty text, so tests can compare sizes without a
  // missing key throwing. Each posted game adds two records of 40 bytes, the visitor's first.
  static std::string Scores() { return test::LeagueFolderFiles().count("SCORES") ? test::LeagueFolderFiles().at("SCORES") : ""; }
};

TEST_F(GameImporting, ATooShortFileIsRefusedAndNoLeagueFileChanges) {
  test::WriteHostFile("in/short.XBX", std::string(59999, '\1'));
  // Names and contents of the league's files are kept here and compared after the refusal, so a
  // changed, added or removed file would show.
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  EXPECT_EQ(Import("short.XBX"), ImportOutcome::Invalid);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "short.XBX is an invalid file: it is shorter than 60000 bytes, which no game export file is. Nothing of it "
            "was imported, and it stays in its folder.");
  EXPECT_EQ(test::Messages().log[0].title, "short.XBX is an invalid file!");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(FileExists("C:\\in\\short.XBX"));
}

TEST_F(GameImporting, ATeamNotInUseMakesTheFileInvalid) {
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {}));
  std::string bytes = *ReadFileBytes("C:\\in\\g.XBX");
  // Only this one byte of an otherwise whole file is changed, so the refusal can come from nothing
  // but the home team's number.
  bytes[205] = 77;  // the home team's number: not a team of this league
  test::WriteHostFile("in/g.XBX", bytes);
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  EXPECT_EQ(Import("g.XBX"), ImportOutcome::Invalid);
  EXPECT_EQ(test::Messages().log.at(0).text,
            "g.XBX is an invalid file: its home team number 77 is not a team of this league. Nothing of it was "
            "imported, and it stays in its folder.");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(GameImporting, AHomeWinPostsTalliesStreaksScoresAndTheEarlierOfTwoMeetings) {
  // Teams 1 and 2 meet in weeks 2 and 5, and the file says week 7 without a schedule index. The
  // match therefore goes by the pairing, and the first meeting not yet played is taken.
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(1, 3, 4), Sked(2, 1, 2), Sked(5, 1, 2)}));
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {}));
  // The teams must share a division, or the division tallies checked below would stay at zero.
  ASSERT_EQ(LeagueTables.TeamDivision[1], LeagueTables.TeamDivision[2]);
  test::Messages().log.clear();
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted) << (test::Messages().log.empty() ? "" : test::Messages().log[0].text);
  for (const auto& m : test::Messages().log) ADD_FAILURE() << m.text;
  EXPECT_FALSE(FileExists("C:\\in\\g.XBX"));

  const std::string scores = Scores();
  // One game gives two records of 40 bytes, and the loop checks the same positions in both.
  ASSERT_EQ(scores.size(), 80u);
  for (int side : {1, 2}) {
    const std::string r = scores.substr(static_cast<std::size_t>(side - 1) * 40, 40);
    EXPECT_EQ(static_cast<uint8_t>(r[0]), side == 1 ? 1 : 2);
    EXPECT_EQ(static_cast<uint8_t>(r[3]), side == 1 ? 17 : 27);
    EXPECT_EQ(r[32], 'Y');
    EXPECT_EQ(static_cast<uint8_t>(r[33]), 1);  // game number 1
    EXPECT_EQ(static_cast<uint8_t>(r[35]), 11);
    // The record keeps week 7 from the file, not week 2 of the schedule game it was matched with.
    EXPECT_EQ(static_cast<uint8_t>(r[36]), 7);
  }
  // The schedule is read again from disk, so the checks below see what was saved and not what the
  // import left in memory.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "P");
  EXPECT_EQ(Schedule.ScheduleGames[2].FinalScore, "17-27");
  EXPECT_EQ(Schedule.ScheduleGames[2].BoxFormatYear, 2005);
  EXPECT_EQ(Schedule.ScheduleGames[2].BoxNumber, 1);
  EXPECT_EQ(Schedule.ScheduleGames[3].Status, "U");
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "BOX1.BOX"));

  test::LoadTeamInto(2, 2);
  const ByteImage home = BytesOf(League.TeamMiscRecords[2]);
  // Winner and loser use neighbouring counters: the home team has its 1 at 667 and 827, the beaten
  // visitor at 668 and 828.
  EXPECT_EQ(home.U8(664), 1);
  EXPECT_EQ(home.U8(667), 1);
  EXPECT_EQ(home.U8(827), 1);
  EXPECT_EQ(home.I16(190), 1);
  EXPECT_EQ(League.SlotTeam[2].Wins, 1);
  EXPECT_EQ(League.SlotTeam[2].PointsFor, 27);
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.TeamMiscRecords[1].Streak, -1);
  EXPECT_EQ(BytesOf(League.TeamMiscRecords[1]).U8(668), 1);
  EXPECT_EQ(BytesOf(League.TeamMiscRecords[1]).U8(828), 1);
  EXPECT_EQ(League.SlotTeam[1].Losses, 1);
}

// The sums 52 and 49 are exact only because SetUp zeroed the power points and the records. For the
// same score the visitor receives 3 more than the home team, and the home tie is counted for team
// 2.
TEST_F(GameImporting, ATieGivesBothStreaksZeroAndThePowerPointsOfTheSites) {
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {.visitorPoints = 20, .homePoints = 20}));
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  EXPECT_EQ(League.TeamMiscRecords[1].Streak, 0);
  EXPECT_EQ(League.TeamMiscRecords[2].Streak, 0);
  EXPECT_EQ(League.SlotTeam[1].PowerPoints, 52);
  EXPECT_EQ(League.SlotTeam[2].PowerPoints, 49);
  EXPECT_EQ(League.SlotTeam[1].Ties, 1);
  EXPECT_EQ(League.TeamMiscRecords[2].HomeTies, 1);
}

TEST_F(GameImporting, AnIndexAtAPlayedGameAsksTwiceAndNoLeavesEverything) {
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(1, 3, 4), Sked(4, 1, 2, "P")}));
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {.scheduleIndex = 2}));
  const auto before = test::LeagueFolderFiles();
  // The first round answers No at once, the second says Yes and then No. The number of messages
  // must equal the number of answers, so a No to the first question ends the import without the
  // second.
  for (const std::vector<MsgAnswer>& answers : {std::vector{MsgAnswer::No}, std::vector{MsgAnswer::Yes, MsgAnswer::No}}) {
    test::Messages().log.clear();
    test::Messages().answers = {answers.begin(), answers.end()};
    EXPECT_EQ(Import("g.XBX"), ImportOutcome::Skipped);
    ASSERT_EQ(test::Messages().log.size(), answers.size());
    EXPECT_EQ(test::Messages().log[0].text,
              "Game appears to already have been played: Week 4, " + RTrim(League.TeamCityNames[1]) + " @ " +
                  RTrim(League.TeamCityNames[2]) + "\r Import anyway?");
    EXPECT_EQ(test::Messages().log[0].title, "Game may have already been played!");
    EXPECT_EQ(test::Messages().log[0].icon, MsgIcon::Critical);
    if (answers.size() == 2) {
      EXPECT_EQ(test::Messages().log[1].text.substr(0, 64),
                "PLEASE CONFIRM! Game appears to already have been played:  Week ");
    }
    // A skipped import leaves the file in its folder, which lets the same file be tried three
    // times in this test.
    EXPECT_EQ(test::LeagueFolderFiles(), before);
    EXPECT_TRUE(FileExists("C:\\in\\g.XBX"));
  }
  // Yes to both posts the game again.
  test::Messages().log.clear();
  // No answer is queued for this import. The test's message support then answers Yes, as two
  // questions followed by a posted game show.
  EXPECT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  EXPECT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(Scores().size(), 80u);
}

// The league played the scheduled game itself for a while and kept its copies: once the game
// is posted from the file none of them is left to resume and post again; another game's stay.
TEST_F(GameImporting, APostedScheduledGameTakesTheLeaguesCopiesOfItAway) {
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(4, 1, 2), Sked(5, 3, 4)}));
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {.scheduleIndex = 1}));
  // The copies carry week 4 of the schedule game, not week 7 of the file. The names are built
  // after WriteExportFile, which has loaded the league again.
  const std::string game = "Week 4 " + Trim(League.TeamCityNames[1]) + " at " + Trim(League.TeamCityNames[2]);
  const std::string other = "Week 5 " + Trim(League.TeamCityNames[3]) + " at " + Trim(League.TeamCityNames[4]);
  const std::vector<std::string> copies = {game + " Current.HAL", game + " Current.HA2", game + " Previous Play.HAL",
                                           game + " Previous Play.HA2", game + " 2-1500.HAL"};
  // Another game's copies, one of a home team whose name only begins as this game's does, and
  // a file that is no kind of copy.
  const std::vector<std::string> kept = {other + " Current.HAL", other + " Current.HA2", game + " Mesa Current.HAL",
                                         game + " Notes.HAL"};
  for (const auto& names : {copies, kept})
    for (const std::string& name : names)
      ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + name, "copy")) << name;
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  for (const std::string& name : copies)
    EXPECT_FALSE(FileExists(std::string(test::FixtureLeagueFolder) + name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(FileExists(std::string(test::FixtureLeagueFolder) + name)) << name;
  // Clearing away the copies must not disturb the posting: the game still stands in SCORES with
  // its two records.
  EXPECT_EQ(Scores().size(), 80u);
}

TEST_F(GameImporting, AnIndexAtAnotherPairingAsksBeforePosting) {
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(1, 3, 4)}));
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {.scheduleIndex = 1}));
  // Schedule game 1 is team 3 at team 4 while the file holds team 1 at team 2, so the index is not
  // trusted without asking. The answer No leaves even the SCORES file uncreated.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_EQ(Import("g.XBX"), ImportOutcome::Skipped);
  const auto& shown = test::Messages().log.at(0);
  EXPECT_EQ(shown.title, "Game Will Not Be Imported!");
  EXPECT_EQ(shown.text, "Teams for the game to be imported do not match the schedule!\rSchedule: " +
                            RTrim(League.TeamCityNames[3]) + " @ " + RTrim(League.TeamCityNames[4]) + "\rImport: " +
                            RTrim(League.TeamCityNames[1]) + " @ " + RTrim(League.TeamCityNames[2]) +
                            "\rImport anyway");
  EXPECT_EQ(Scores(), "");
  // An index past the schedule counts as none: the game then fits no schedule game.
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("h.XBX", {.scheduleIndex = 9}));
  // Index 9 is past a schedule of one game, so no question comes up. The pairing is not in the
  // schedule either; the result counts for the league while schedule game 1 stays unplayed.
  test::Messages().log.clear();
  EXPECT_EQ(Import("h.XBX"), ImportOutcome::Posted);
  EXPECT_TRUE(test::Messages().log.empty());
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
}

// Games from other leagues name the scheduled game they were there: two of them may name the
// same one, a game this league's schedule does not hold. Both are posted, and the league
// check finds nothing wrong with two results of another league's scheduled game.
TEST_F(GameImporting, TwoGamesNamingTheSameScheduledGameOfTheirLeaguesLeaveTheLeagueCheckClean) {
  // Index 9 lies past this schedule of one game, so it can only name a game of the exporting
  // league.
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(1, 2, 3)}));
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("a.XBX", {.visitor = 1, .home = 2, .scheduleIndex = 9}));
  ASSERT_EQ(Import("a.XBX"), ImportOutcome::Posted);
  ASSERT_NO_FATAL_FAILURE(
      WriteExportFile("b.XBX", {.visitor = 3, .home = 4, .visitorPoints = 6, .homePoints = 3, .scheduleIndex = 9}));
  ASSERT_EQ(Import("b.XBX"), ImportOutcome::Posted);
  // Two games of two records each: 2 * 2 * 40 = 160 bytes. The second export reopens the league
  // from disk, so the first posting must have been saved for both to be there.
  ASSERT_EQ(Scores().size(), 160u);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, 2);
  for (const std::string& line : report.Differences) ADD_FAILURE() << line;
}

TEST_F(GameImporting, PlayoffWinnersMeetInTheNextGameFirstAtHome) {
  // Games 3 and 4 both lead to game 10. Team 1 wins game 3 as visitor and team 4 wins game 4 at
  // home, so places in game 10 depend on the order of arrival and not on where a team won.
  Playoffs.PlayoffBrackets[2].HomeTeams[3] = 2;
  Playoffs.PlayoffBrackets[2].VisitingTeams[3] = 1;
  Playoffs.PlayoffBrackets[2].HomeTeams[4] = 4;
  Playoffs.PlayoffBrackets[2].VisitingTeams[4] = 3;
  Playoffs.CurrentPlayoffIndex = 2;
  // The bracket has to be on disk before the first export file is written, because that step
  // resets the program and opens the league again.
  ASSERT_TRUE(SavePlayoffs());
  // A played schedule game of the same teams is never asked about for a playoff game.
  ASSERT_NO_FATAL_FAILURE(WriteSchedule({Sked(4, 1, 2, "P")}));
  ASSERT_NO_FATAL_FAILURE(
      WriteExportFile("g3.XBX", {.visitorPoints = 10, .homePoints = 3, .scheduleIndex = 1, .playoff = "Y", .playoffGame = 3}));
  test::Messages().log.clear();
  ASSERT_EQ(Import("g3.XBX"), ImportOutcome::Posted);
  EXPECT_TRUE(test::Messages().log.empty());
  ASSERT_NO_FATAL_FAILURE(
      WriteExportFile("g4.XBX", {.visitor = 3, .home = 4, .visitorPoints = 7, .homePoints = 9, .playoff = "Y", .playoffGame = 4}));
  ASSERT_EQ(Import("g4.XBX"), ImportOutcome::Posted);

  const std::string file = test::LeagueFolderFiles().at(PlayoffsFileName);
  const std::size_t b = 5000;  // bracket 2
  // These tables hold one byte per game with an unused place 0, so they lie 16 bytes apart: 49 + 3
  // is the winner of game 3, 65 + 3 the 10 points and 81 + 3 the 3 points. The game numbers from
  // 98 on take two bytes each, so game 3 is at 98 + 2 * 3 and game 4 at 98 + 2 * 4.
  EXPECT_EQ(static_cast<uint8_t>(file[b + 27]), 1);  // game 3's winner, first to arrive: home of game 10
  EXPECT_EQ(static_cast<uint8_t>(file[b + 43]), 4);  // game 4's winner: visitor
  EXPECT_EQ(static_cast<uint8_t>(file[b + 49 + 3]), 1);
  EXPECT_EQ(static_cast<uint8_t>(file[b + 65 + 3]), 10);
  EXPECT_EQ(static_cast<uint8_t>(file[b + 81 + 3]), 3);
  EXPECT_EQ(static_cast<uint8_t>(file[b + 98 + 6]), 1);  // game number of game 3
  EXPECT_EQ(static_cast<uint8_t>(file[b + 98 + 8]), 2);  // and of game 4
}

// The bracket's games are numbered 1 to 15, the last the final: the final is posted like any
// other, a number outside them is refused by name and the league is left as it was.
TEST_F(GameImporting, TheFinalIsPostedAndAPlayoffGameNumberOutsideTheBracketIsRefused) {
  Playoffs.PlayoffBrackets[2].HomeTeams[15] = 2;
  Playoffs.PlayoffBrackets[2].VisitingTeams[15] = 1;
  Playoffs.CurrentPlayoffIndex = 2;
  ASSERT_TRUE(SavePlayoffs());
  const struct {
    int number;
    bool posted;
  } cases[] = {{0, false}, {16, false}, {15, true}};
  // The numbers just outside the bracket, 0 and 16, come before the final. The posting of game 15
  // thus also shows that two refused files do not hinder a later one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const std::string name = "g" + std::to_string(c.number) + ".XBX";
    ASSERT_NO_FATAL_FAILURE(
        WriteExportFile(name, {.visitorPoints = 20, .homePoints = 13, .playoff = "Y", .playoffGame = c.number}));
    // The snapshot is taken after the export file is written, so that only the import itself can
    // make a difference to it.
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    const ImportOutcome outcome = Import(name);
    if (!c.posted) {
      EXPECT_EQ(outcome, ImportOutcome::Invalid);
      ASSERT_EQ(test::Messages().log.size(), 1u);
      EXPECT_EQ(test::Messages().log[0].text, name + " is an invalid file: its playoff game number " +
                                                  std::to_string(c.number) +
                                                  " is not one of the 15 playoff games. Nothing of it was imported, "
                                                  "and it stays in its folder.");
      EXPECT_EQ(test::LeagueFolderFiles(), before);
      continue;
    }
    EXPECT_EQ(outcome, ImportOutcome::Posted);
    for (const auto& m : test::Messages().log) ADD_FAILURE() << "told: " << m.text;
    const std::string file = test::LeagueFolderFiles().at(PlayoffsFileName);
    const std::size_t b = 5000;  // bracket 2
    // Place 15 is the last of each 16-byte table, and 49 + 15 = 64 is the byte just before the
    // next table begins.
    EXPECT_EQ(static_cast<uint8_t>(file[b + 49 + 15]), 1);  // the final's winner, the visitor
    EXPECT_EQ(static_cast<uint8_t>(file[b + 65 + 15]), 20);
    EXPECT_EQ(static_cast<uint8_t>(file[b + 81 + 15]), 13);
  }
}

TEST_F(GameImporting, AnInternetGameIsMarkedAndTallied) {
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {.internet = "Y"}));
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  const std::string scores = Scores();
  ASSERT_EQ(scores.size(), 80u);
  // Both records of the game carry the mark: position 37 of the first is 37, and of the second 40
  // + 37 = 77.
  EXPECT_EQ(scores[37], 'Y');
  EXPECT_EQ(scores[77], 'Y');
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  // Team 2 won at home by the default score. SetUp does not zero these two counters, so the exact
  // 1 also needs the fixture league to start them at 0.
  EXPECT_EQ(League.TeamMiscRecords[2].InternetWins, 1);
  EXPECT_EQ(League.TeamMiscRecords[1].InternetLosses, 1);
}

// For each category A holds the player's high, B the opponent of that game and C the value of his
// last game. A tie replaces the opponent, a lower value leaves A and B alone, and C is overwritten
// in every case.
TEST_F(GameImporting, GameHighsTakeTheNewOpponentOnATieAndEveryLastGameValue) {
  test::LoadTeamInto(2, 2);
  // Takes the first player slot that really belongs to team 2. The search has no upper bound and
  // relies on the fixture having such a player.
  int p = 1;
  while (League.SlotPlayerIds[2][p].TeamNumber != 2) ++p;
  // This table is indexed by the player first, the other way round from SlotPlayerIds and
  // SlotPlayerStats.
  TeamGameData& d = League.LeaguePlayerGameData[p][2];
  d.GameDataMarker = 99;
  d.GameFiguresA[20] = 6;  // his high in tackles
  d.GameFiguresB[20] = 99;
  d.GameFiguresA[2] = 50;  // and in rushing yards, not reached
  d.GameFiguresB[2] = 98;
  d.GameFiguresC[4] = 7;   // a category the game line has no figure for
  League.SlotPlayerStats[2][2][p].Games = 1;  // the records of a player without games start over
  // The prepared highs must be saved here, because WriteExportFile loads team 2 from disk again.
  test::SaveTeamFrom(2, 2);
  // Index 3 is the line of this game and index 2 the season line. The game line is filled after
  // the save and reaches the import through the export file.
  League.SlotPlayerStats[3][2][p] = PlayerSeasonStats{};
  League.SlotPlayerStats[3][2][p].Tackles = 6;
  League.SlotPlayerStats[3][2][p].RushAttempts = 3;
  League.SlotPlayerStats[3][2][p].RushYards = 12;
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {}));
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  test::LoadTeamInto(2, 2);
  const TeamGameData& after = League.LeaguePlayerGameData[p][2];
  EXPECT_EQ(after.GameFiguresA[20], 6);
  // The 6 tackles equal the old high of 6, so the figure stays while the opponent changes from 99
  // to team 1.
  EXPECT_EQ(after.GameFiguresB[20], 1);  // the visitor, this game's opponent
  EXPECT_EQ(after.GameFiguresA[2], 50);
  EXPECT_EQ(after.GameFiguresB[2], 98);
  // 12 yards do not reach the high of 50, yet they become the last game's value. Category 4 has no
  // figure in the game line, so its old 7 falls to 0.
  EXPECT_EQ(after.GameFiguresC[2], 12);
  EXPECT_EQ(after.GameFiguresC[4], 0);
  EXPECT_EQ(after.GameFiguresCount, 1);
  // Only a lower bound is checked, because the season line may already hold tackles from the
  // fixture.
  EXPECT_EQ(League.SlotPlayerStats[2][2][p].Tackles >= 6, true);
}

TEST_F(GameImporting, InjuryLinesAreAppendedUpTo29) {
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {}));
  std::string bytes = *ReadFileBytes("C:\\in\\g.XBX");
  bytes[140000 + 6795] = 30;
  // "Line", one digit and a blank are six characters, replacing six of the 70 blanks. Every line
  // keeps its width and the next one starts where the import looks for it.
  for (int n = 1; n <= 30; ++n)
    bytes.replace(140000 + 6796 + static_cast<std::size_t>(n - 1) * 70, 70, std::string(70, ' ').replace(0, 6, "Line" + std::to_string(n % 10) + " "));
  test::WriteHostFile("in/g.XBX", bytes);
  // The history file may not exist yet, so this can be empty. Only the text behind the old length
  // is then counted as added.
  const auto before = ReadFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt");
  ASSERT_EQ(Import("g.XBX"), ImportOutcome::Posted);
  const std::string after = *ReadFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt");
  const std::string added = after.substr(before ? before->size() : 0);
  // The file claims 30 lines, but the limit of 29 holds, with one line end for each. A line is
  // written with a quotation mark in front, hence seven characters in the check below.
  EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 29);
  EXPECT_EQ(added.substr(0, 7), "\"Line1 ");
}

TEST_F(GameImporting, AFailedWriteRollsEveryLeagueFileBackAndKeepsTheFile) {
  ASSERT_NO_FATAL_FAILURE(WriteExportFile("g.XBX", {}));
  // The box file's name is taken by a folder: the last write of the posting fails.
  std::filesystem::create_directories(*MapPath(Folders.LeagueFolder + "BOX1.BOX"));
  // The snapshot follows the making of the folder, so the later comparison covers only what the
  // import does.
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  EXPECT_EQ(Import("g.XBX"), ImportOutcome::Failed);
  // The batch tells it once, in its closing message, with these words after the file's name.
  EXPECT_EQ(test::Messages().log.size(), 0u);
  // The reason is left in NotImportedWhy and not shown at once. The test looks for its parts: the
  // file that failed, what went wrong, and the state the league is in.
  EXPECT_NE(GameImport.NotImportedWhy.find("BOX1.BOX"), std::string::npos) << GameImport.NotImportedWhy;
  EXPECT_NE(GameImport.NotImportedWhy.find("could not be written"), std::string::npos) << GameImport.NotImportedWhy;
  EXPECT_NE(GameImport.NotImportedWhy.find("The league is as it was before this file."), std::string::npos)
      << GameImport.NotImportedWhy;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  // The export file must stay, since it still holds a game that the league has not taken in.
  EXPECT_TRUE(FileExists("C:\\in\\g.XBX"));
}

}  // namespace
}  // namespace gv
