#pragma once
// A small league of fictional teams on the test's drive, written by the program's own demo
// league writer: every test that needs a league folder with teams, players, rules, coaches
// and game plans starts from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace gv::test {

// The fixture league's folder on the test's drive C:.
inline constexpr const char* FixtureLeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League\\";
// Teams of the fixture league unless a test asks for another number.
inline constexpr int FixtureLeagueTeams = 4;

// Writes the fixture league (teams 1 to `teams`) and makes it the league folder
// (Folders.LeagueFolder). Fails the test when a file could not be written.
// The program writes each league once: a test that asks for it before it changed the drive or
// the program states the write reads gets a copy of the files and states that write left.
void WriteFixtureLeague(int teams = FixtureLeagueTeams);
// The same, always written anew (what the copies are measured against).
void WriteFixtureLeagueFresh(int teams = FixtureLeagueTeams);
// Within a test: the fixture league back as a fresh test's write leaves it, its files over the
// drive and the program states the write sets, whatever the test did since. Where the program
// keeps no copy of that league, the first restore of a test writes it and the test's later
// ones copy that write. A test that breaks the league again and again starts each round from
// here. The league's folder must not hold a folder where the write leaves a file.
void RestoreFixtureLeague(int teams = FixtureLeagueTeams);
// How many fixture leagues this program has had copied so far.
int FixtureTemplateCopies();
// Called at each test's start, once the program state is reset: what a later fixture write
// compares against to know whether the test changed anything first.
void NoteFixtureTestStart();

// Every file of the league folder, by name, with its bytes.
std::map<std::string, std::string> LeagueFolderFiles();

// Loads team t into slot s, or saves it from there, with the selectors set as the callers set them.
void LoadTeamInto(int t, int s);
void SaveTeamFrom(int t, int s);
// What team t's files hold, read as they are written (a raw load into slot 1: no step of the
// loader that mends or rebuilds lineups runs): its players, the places of its 13 offensive and
// 16 defensive formations no player holds, its players marked kicker and punter, and the
// fourteen position depth charts on which no player is ranked.
struct FiledLineups {
  int players = 0, emptyPlaces = 0, kickers = 0, punters = 0, emptyCharts = 0;
};
FiledLineups ReadFiledLineups(int t);
// Whether the files of team t hold whole lineups: every place held, one kicker, one punter,
// a player on each depth chart. The failure says what is missing.
testing::AssertionResult FiledLineupsWhole(int t);
// Player 1 of team t put back on the old rating scale and saved: a rating above the current
// one marks him for the conversion at the team's next load.
void PutPlayerOneOnTheOldRatingScale(int t);
// A file of the fixture league, as a program path.
std::string FixtureLeagueFile(const std::string& name);
// The bytes SCORES holds for each game: two 40-byte lines.
inline constexpr int ScoreBytesAGame = 80;
// How many bytes the fixture league's SCORES holds (0 when there is none).
int64_t FixtureScoreBytes();
// The status of schedule game k as the fixture league's "SKED" holds it.
std::string ScheduleStatusOnDisk(long k);
// Team t as a game loads it: its text stands out from its box, home and road, and its coach
// plan holds the era defaults of `year` (early-down punts up to 1935, a middle guard up to 1956).
testing::AssertionResult ReadableAndOfItsSeason(int t, int year);

// With the fixture league written: makes it the league folder, loads the era table and the
// rules, and loads teams 1 and 2 into slots 1 and 2 with their lineups built and filled, as
// the game set-up does. Use under ASSERT_NO_FATAL_FAILURE.
void LoadFixtureGameTeams();

// The two teams of scheduled game `scheduleGame` loaded with their lineups, both coaches the
// computer, the session a scheduled league game at instant speed with no Game Over box.
void PrepareScheduledComputerGame(int scheduleGame);

// Plays game `scheduleGame` of the schedule the program has loaded, as the program plays a
// scheduled league game between two computer coaches at instant speed: both teams loaded with
// their lineups built and filled, the dice and the presentation seeded, from the set-up to the
// end and its posting. The league folder is the fixture league's again afterwards. Fails the
// test when the game did not finish. Use under ASSERT_NO_FATAL_FAILURE.
void PlayScheduledComputerGame(int scheduleGame, uint64_t dice, uint64_t presentation);

// A test fixture whose set-up writes the fixture league.
class LeagueFixture : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtureLeague(); }
};

}  // namespace gv::test
