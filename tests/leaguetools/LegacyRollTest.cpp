/*
 * Drives the yearly roll of a league from one season folder to the next and checks the files it
 * leaves, mostly as raw bytes and records, so that the stored layout is held fixed too.
 * LegacyRollTest builds a three-team league and a small catalog on disk; OwnCatalogTest takes the
 * catalog away so that the program has to write its own. The code under test works on shared
 * globals such as Folders, League, LeagueRules and LegacyRoll, so the folder must be set before a
 * load, and the league and its rules loaded before RollToNewYear. A successful roll leaves
 * Folders.LeagueFolder on the new season, so a look back at the old one must set it again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagerDashboard.h"
#include "league/DraftLog.h"
#include "league/Edition.h"
#include "league/SessionFlags.h"
#include "engine/GameState.h"
#include "mainwindow/MainScreenState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LegacyRollWindow.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/HostPaths.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The year stays 2024 through both rolls: only the three-digit season suffix grows, from none to
// -002 to -003.
constexpr const char* ProFolder = "C:\\tolvenmark-data\\football\\Seasons\\Pro2024\\";
constexpr const char* Pro2Folder = "C:\\tolvenmark-data\\football\\Seasons\\Pro2024-002\\";
constexpr const char* Pro3Folder = "C:\\tolvenmark-data\\football\\Seasons\\Pro2024-003\\";

// A file that cannot be read comes back as an empty string, the same as an empty file. Tests that
// index into the result check its size or emptiness first where they want a clear failure.
std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(""); }
// The cast to uint8_t keeps bytes above 127 positive, so a stored 175 reads as 175 and not as -81.
// A position past the end throws from at() and fails the test instead of reading beyond the
// string.
int U8(const std::string& bytes, int at) { return static_cast<uint8_t>(bytes.at(static_cast<std::size_t>(at))); }
// Low byte first, then the high byte, with the sign restored by the cast: bytes 02 00 give 2, and
// FF FF give -1.
int I16(const std::string& bytes, int at) {
  return static_cast<int16_t>(U8(bytes, at) | (U8(bytes, at + 1) << 8));
}
std::string Rules(const std::string& folder) { return Bytes(folder + "FbRules"); }

// Years are stored as one byte counted from 1850, so 2025 becomes 175 and the last year that fits
// is 2105. The "R" in OriginalTeam is what makes an entry a rookie; the season year alone does
// not.
LegacyCatalogEntry CatalogEntry(const std::string& name, int year, bool rookie, int salary, int games = 12) {
  LegacyCatalogEntry e;
  e.Id.FullName = name;
  e.Id.Age = 22;
  e.Id.OffensePosition = "WR";
  e.Id.Salary = salary;
  e.Season.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  e.Season.Games = static_cast<uint8_t>(games);
  e.Season.Receptions = 30;
  e.Season.ReceivingYards = 400;
  e.Ratings.OriginalTeam = rookie ? "R" : "";
  e.Ratings.ReceivingRating = 5;
  e.Usage.College = "STATE";
  e.Usage.HeightFeet = 6;
  e.Usage.Weight = 200;
  return e;
}

// A catalog of `count` entries: three real rookies of 2025 (salaries 750, 900 and 0) among
// veterans of 2020 to 2026.
std::vector<LegacyCatalogEntry> Catalog(int count = 110) {
  std::vector<LegacyCatalogEntry> entries;
  for (int i = 0; i < count - 3; ++i) {
    // Integer division spreads the veterans over seven years. With 110 entries, i = 20 gives 2020
    // + 140 / 110 = 2021 and i = 106 gives 2026. The aging test relies on "Vet20" landing in 2021,
    // so a change here moves that test's ground.
    const int year = 2020 + i * 7 / count;
    // Veterans carry the rookie mark in every year but 2025. That leaves the three named entries
    // as the only rookies of 2025, while a search that ignored the year would pick up the others
    // and be noticed.
    entries.push_back(CatalogEntry("Vet" + std::to_string(i) + ",Sam", year, year != 2025, 500));
  }
  entries.push_back(CatalogEntry("Low,Al", 2025, true, 750));
  entries.push_back(CatalogEntry("High,Bo", 2025, true, 900));
  entries.push_back(CatalogEntry("Zero,Cy", 2025, true, 0));
  // The three rookies are appended after veterans of 2026, so the list has to be sorted by year
  // again. The sort must be stable: the roll test expects Low, High and Zero in the pool in just
  // this order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LegacyCatalogEntry& a, const LegacyCatalogEntry& b) { return a.Year() < b.Year(); });
  return entries;
}

class LegacyRollTest : public test::LeagueFixture {
 protected:
  // Builds the league on disk first and resets the globals last. The order matters because saving
  // and loading go through Folders.LeagueFolder, and because the messages logged while building
  // must not be seen by a test.
  void SetUp() override {
    test::WriteFixtureLeague(3);
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog()));
    // The league "Pro" of 2024 in its own folder.
    MakeFolder(ProFolder);
    // The folder is copied whole, and LeagueFolder is switched only afterwards, so the edits below
    // land in the copy and not in the fixture's folder.
    for (const std::string& name : ListFiles(test::FixtureLeagueFolder))
      ASSERT_TRUE(CopyFile(std::string(test::FixtureLeagueFolder) + name, ProFolder + name));
    Folders.LeagueFolder = ProFolder;
    LoadLeague();
    // Wins, losses and ties by team number; row 0 is a filler because teams count from 1. The
    // three records are all different, so the draft order drawn from them has no ties to break.
    const int records[4][3] = {{0, 0, 0}, {10, 6, 0}, {4, 12, 0}, {8, 7, 1}};
    for (int t = 1; t <= 3; ++t) {
      // Each team passes through slot 1 in turn: loaded, changed in memory, saved. Without the
      // save at the end of the loop, the next load into the slot would discard the changes.
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].SeasonYear = 2024;
      League.SlotTeam[1].Wins = static_cast<uint8_t>(records[t][0]);
      League.SlotTeam[1].Losses = static_cast<uint8_t>(records[t][1]);
      League.SlotTeam[1].Ties = static_cast<uint8_t>(records[t][2]);
      int kept = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[1][p];
        if (id.TeamNumber != t) continue;
        // Players beyond the 39th leave the team by their team number alone; their records stay in
        // the slot. The count rises only for team 1, since the test of t comes first.
        if (t == 1 && ++kept > 39) id.TeamNumber = 0;  // team 1 keeps 39 players
        // Stored as 174, one below the 175 that the roll must write for 2025.
        League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = 2024 - 1850;
      }
      // One team of one kind and two of the other, so that a draft log with the kinds shifted or
      // all alike would not match.
      League.GamePlans[t].ComputerGeneralManager = t == 1 ? 1 : 0;
      test::SaveTeamFrom(t, 1);
    }
    LoadLeagueRules();
    LeagueRules.LeagueName = "Pro";
    LeagueRules.Marker1001 = 191;
    // Zero in both fields stands for a league that was never rolled, from which the next season is
    // number 2.
    LeagueRules.LegacySeason = 0;
    LeagueRules.LegacyRolled = 0;
    LeagueRules.LegacyRostersConfirmed = 1;
    ASSERT_TRUE(SaveLeagueRules());
    LoadLeague();
    LoadSchedule();
    // With each game marked played the season counts as finished, so the roll does not ask its
    // extra question, and the reset to "U" in the new folder can be seen.
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) Schedule.ScheduleGames[g].Status = "P";
    ASSERT_TRUE(SaveSchedule());
    // The roll's choices live in a global that outlasts a test. It starts from its defaults here,
    // then gets two draft rounds so that the order can be compared from round to round.
    LegacyRoll = LegacyRollState{};
    LegacyRoll.DraftRounds = 2;
    // Aging, retirement and fictional rookies draw random numbers; a fixed seed makes each run
    // draw the same ones.
    SeedRandom(78);
    test::Messages().log.clear();
    // With no scripted answers left, a question gets the reply that lets the roll go on. Tests
    // that want a refusal queue their own answers.
    test::Messages().answers.clear();
  }

  // Gives the ages in slot order, skipping slots whose player is not on team t. It has side
  // effects: LeagueFolder is left on the given folder, that league is loaded and the team sits in
  // slot 1, so a caller that goes on with another folder must set it and load again.
  std::vector<int> Ages(const std::string& folder, int t) {
    std::vector<int> ages;
    Folders.LeagueFolder = folder;
    LoadLeague();
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) ages.push_back(League.SlotPlayerIds[1][p].Age);
    return ages;
  }

  // Looks through the whole log for a message that begins with the given text; rfind with position
  // 0 can match only at the start. It finds plain notices as well as questions, so it also serves
  // to show that an error was not raised.
  bool Asked(const std::string& start) {
    for (const auto& m : test::Messages().log)
      if (m.text.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST(LegacyNames, FoldersAndNamesTakeTheSeasonSuffix) {
  // A suffix is replaced when it is that of the season before: "-002" becomes "-003" for n = 3. In
  // the last case "-005" does not precede season 2, so it counts as part of the folder's name and
  // "-002" is added after it.
  struct Case {
    std::string folder, name;
    int n;
    bool overwrite;
    std::string newFolder, newName;
  } cases[] = {
      {"C:\\S\\Pro2024\\", "Pro", 2, false, "C:\\S\\Pro2024-002\\", "Pro-002"},
      {"C:\\S\\Pro2024-002\\", "Pro-002", 3, false, "C:\\S\\Pro2024-003\\", "Pro-003"},
      {"C:\\S\\Pro2024\\", "Pro", 2, true, "C:\\S\\Pro2024-002\\", "Pro-002"},
      {"C:\\S\\Pro2024-002\\", "Pro-002", 3, true, "C:\\S\\Pro2024-003\\", "Pro-003"},
      {"C:\\S\\Pro2024-005\\", "Pro", 2, false, "C:\\S\\Pro2024-005-002\\", "Pro-002"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LegacyFolderFor(c.folder, c.n, c.overwrite), c.newFolder) << c.folder;
    EXPECT_EQ(LegacyNameFor(c.name, c.n, c.overwrite), c.newName) << c.name;
  }
  // The target is one more than the stored number, or the stored number itself when overwriting,
  // and never below 2. So 0 and 1 both lead to 2, a stored 2 leads to 3, and a stored 2 being
  // overwritten stays 2.
  EXPECT_EQ(LegacyTargetSeason(0, false), 2);
  EXPECT_EQ(LegacyTargetSeason(1, false), 2);
  EXPECT_EQ(LegacyTargetSeason(2, false), 3);
  EXPECT_EQ(LegacyTargetSeason(2, true), 2);
  EXPECT_EQ(LegacyTargetSeason(3, true), 3);
  EXPECT_EQ(LegacyTargetSeason(0, true), 2);
}

TEST_F(LegacyRollTest, ANeverRolledLeagueRollsToItsSecondSeason) {
  // Read before the roll, to be compared slot by slot with the new folder at the end.
  const std::vector<int> oldAges = Ages(ProFolder, 2);
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  ClearOpenedWindowRequests();
  // Both values are set to the opposite of what the roll should leave, so the checks below show
  // that it resets them and not just that they had their defaults.
  Game.InstantGame = "Y";
  SharedScreen.SkipNewsRebuild = true;
  ASSERT_TRUE(RollToNewYear());
  EXPECT_TRUE(Asked("Create Season 2 for this league?"));
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
  EXPECT_EQ(test::Messages().log.back().text,
            std::string("Your New Season Is Ready! \r\n\r\n") + Pro2Folder +
                "\r\n\r\nPlayers retired: 0. Players removed as duplicates: 0. Retirements.txt (Legacy League, "
                "Retirements on the dashboard) names them.");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBGeneralManagerDashboard"});

  const std::string oldRules = Rules(ProFolder), newRules = Rules(Pro2Folder);
  ASSERT_FALSE(newRules.empty());
  // The old folder keeps the number of the season it was rolled to, not its own. That is how a
  // later overwriting roll from it finds the same target again.
  EXPECT_EQ(I16(oldRules, 1002), 2);
  EXPECT_EQ(U8(oldRules, 1004), 123);
  EXPECT_EQ(U8(oldRules, 1005), 0);
  EXPECT_EQ(I16(newRules, 1002), 2);
  // The mark that is 123 in the old folder is 0 in the new one, so the new season can be rolled on
  // in its turn.
  EXPECT_EQ(U8(newRules, 1004), 0);
  EXPECT_EQ(U8(newRules, 1005), 0);
  EXPECT_EQ(U8(newRules, 975), 1);
  // The league name fills 50 bytes from offset 80, padded, so it is trimmed before the comparison.
  EXPECT_EQ(Trim(newRules.substr(80, 50)), "Pro-002");
  EXPECT_EQ(U8(newRules, 376), 0);
  const std::string recent = Bytes(RecentListPath());
  // Looks at the first line only: the new league must head the recent list, not merely appear in
  // it.
  EXPECT_EQ(recent.substr(0, recent.find_first_of("\r\n")).find(Pro2Folder) != std::string::npos, true) << recent;
  EXPECT_EQ(Folders.LeagueFolder, Pro2Folder);

  // The draft: worst record picks first in both rounds.
  const std::string draft = Bytes(std::string(Pro2Folder) + "DraftLog");
  // The size is checked first because the offsets below reach past 19200, where at() would
  // otherwise throw.
  ASSERT_GE(draft.size(), 19400u);
  EXPECT_EQ(U8(draft, 1), 2);
  EXPECT_EQ(U8(draft, 2), 2);
  EXPECT_EQ(U8(draft, 3), 2);
  // From byte 7 on, each place in the order has 50 bytes, one for each round, holding a team
  // number. Two points a win and one a tie give team 2 8, team 3 17 and team 1 20, and the lowest
  // picks first. Both rounds run in the same order; it does not turn round in the second.
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(U8(draft, 7 + 0 * 50 + round - 1), 2);  // 4-12
    EXPECT_EQ(U8(draft, 7 + 1 * 50 + round - 1), 3);  // 8-7-1
    EXPECT_EQ(U8(draft, 7 + 2 * 50 + round - 1), 1);  // 10-6
  }
  EXPECT_EQ(U8(draft, 7 + 0 * 50 + 2), 0);  // no third round
  // One byte a team for the kind of general manager, as set up in the fixture: team 1 is run by
  // the computer, teams 2 and 3 are not.
  EXPECT_EQ(U8(draft, 19207), 1);
  EXPECT_EQ(U8(draft, 19208), 0);
  EXPECT_EQ(U8(draft, 19209), 0);
  const std::string plans = Bytes(std::string(Pro2Folder) + "FbGameplan");
  EXPECT_EQ(U8(plans, 10000 * 0 + 5072), 123);  // 39 players: the lineups wait

  // Schedule unplayed, free agents only rookies, the new season year everywhere.
  Folders.LeagueFolder = Pro2Folder;
  LoadLeague();
  LoadSchedule();
  ASSERT_GT(Schedule.ScheduleGameCount, 0);
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) EXPECT_EQ(Schedule.ScheduleGames[g].Status, "U");
  RecordFile agents(std::string(Pro2Folder) + "AGENTS", PlayerRecordLength);
  // A player takes 700 bytes in the pool, split into seven records. The length proves that exactly
  // the three rookies of 2025 came in, without the veterans of that year or the rookies of other
  // years.
  ASSERT_EQ(agents.LengthBytes(), 3 * 700);
  std::vector<std::string> names;
  for (int n = 1; n <= 3; ++n) {
    PlayerIdentity id;
    // The identity is the first of a player's seven records, numbered from 1: players 1, 2 and 3
    // have theirs at 1, 8 and 15.
    agents.ReadRecord(7 * n - 6, id);
    names.push_back(Trim(id.FullName));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Low,Al", "High,Bo", "Zero,Cy"}));
  // The rookies are free agents as every reader of the pool takes them: on no team (255), and
  // the draft window opens on them.
  for (int n = 1; n <= 3; ++n) {
    PlayerIdentity id;
    agents.ReadRecord(7 * n - 6, id);
    EXPECT_EQ(id.TeamNumber, AvailableAgentTeam) << names[static_cast<std::size_t>(n - 1)];
  }
  // The pool's loaded mark and the draft's pass mark are globals, so they are cleared first; the
  // window then has to open on what the roll wrote to the new folder. The log is emptied so that
  // only messages from this opening count.
  AgentPool.AgentsLoaded = "N";
  Session.DraftFirstPassDone = 0;
  test::Messages().log.clear();
  DraftActivate();
  EXPECT_FALSE(DraftWindow.Hidden);
  EXPECT_FALSE(Asked("There are no free agents!"));
  Session.DraftFirstPassDone = 0;
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(League.LeagueTeams[t].SeasonYear, 2025);
    EXPECT_EQ(League.LeagueTeams[t].Wins + League.LeagueTeams[t].Losses + League.LeagueTeams[t].Ties, 0);
    RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      // Read as raw bytes and for all slots, also those without a player: byte 91 is the season
      // year, and 175 is 2025 - 1850. A roll that skipped empty slots, such as the ones team 1
      // gave up, would fail here.
      const std::vector<uint8_t> season = roster.Read(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::RealStats));
      EXPECT_EQ(season[91], 175) << "team " << t << " slot " << p;
    }
  }
  std::vector<int> newAges = Ages(Pro2Folder, 2);
  // Nobody retires in this roll, so both lists have the same length. The assertion also keeps the
  // loop below from indexing past the end of the new list.
  ASSERT_EQ(newAges.size(), oldAges.size());
  for (std::size_t i = 0; i < oldAges.size(); ++i) EXPECT_EQ(newAges[i], oldAges[i] + 1);

  // The two lists.
  const std::string retirements = Bytes(std::string(Pro2Folder) + RetirementsFileName);
  // The date is the day of the run, so it is cut from the file itself, ten characters after the 13
  // of "Retirements: ", and put into the expected text. This line therefore proves the frame and
  // the empty list; the pattern on the next one proves that the ten characters look like
  // month-day-year.
  EXPECT_EQ(retirements, "Retirements: " + retirements.substr(13, 10) + " " + Pro2Folder + "\r\n\r\n");
  EXPECT_TRUE(std::regex_match(retirements.substr(13, 10), std::regex("(0[1-9]|1[0-2])-[0-3][0-9]-20[0-9][0-9]")))
      << retirements;
  const std::string rookies = Bytes(std::string(Pro2Folder) + RookiesFileName);
  const std::size_t high = rookies.find("High,Bo"), low = rookies.find("Low,Al");
  ASSERT_NE(high, std::string::npos);
  ASSERT_NE(low, std::string::npos);
  // The rookie list runs from the highest salary down, the reverse of the two in the pool, so its
  // order cannot come from the pool by chance.
  EXPECT_LT(high, low);
  // Salaries are stored in thousands and printed in full: 750 appears as 750,000. The rookie with
  // salary 0 stays in the pool but is left off the list.
  EXPECT_NE(rookies.find("    750,000\r\n"), std::string::npos);
  EXPECT_EQ(rookies.find("Zero,Cy"), std::string::npos);
}

TEST_F(LegacyRollTest, RollsNumberOnAndAnOverwriteRewritesTheSameSeason) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  ASSERT_TRUE(RollToNewYear());
  // The first roll moved LeagueFolder to the second season, so this reads the new folder's rules
  // and the next roll starts from there.
  LoadLeagueRules();
  EXPECT_EQ(Trim(LeagueRules.LeagueName), "Pro-002");
  ASSERT_TRUE(RollToNewYear());
  EXPECT_EQ(Trim(Rules(Pro3Folder).substr(80, 50)), "Pro-003");
  // Rolling the second season raises its own number from 2 to 3, in step with the folder it
  // produced.
  EXPECT_EQ(I16(Rules(Pro2Folder), 1002), 3);
  EXPECT_EQ(I16(Rules(Pro3Folder), 1002), 3);

  // Back to the first season, which was rolled before. This roll must rewrite season 2 instead of
  // making a fourth folder, and season 2's number drops from 3 back to 2 because its rules are
  // written anew.
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  test::Messages().log.clear();
  ASSERT_TRUE(RollToNewYear());
  EXPECT_TRUE(Asked("This league has already been rolled to the next season!"));
  EXPECT_EQ(Folders.LeagueFolder, Pro2Folder);
  EXPECT_EQ(I16(Rules(ProFolder), 1002), 2);
  EXPECT_EQ(I16(Rules(Pro2Folder), 1002), 2);
}

TEST_F(LegacyRollTest, NoToAQuestionOrAMissingCatalogChangesNothing) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  bool available = false;
  std::string tip;
  // Activation works out the new year from the teams' season, 2024 + 1, and reports whether the
  // catalog has real rookies for it. It must run before the roll here, as the checks below read
  // what it stored.
  ASSERT_TRUE(ActivateLegacyRoll(available, tip));
  EXPECT_TRUE(available);
  EXPECT_EQ(tip, " Real Rookies Available ");
  EXPECT_EQ(LegacyRoll.LegacyNewSeasonYear, 2025);
  EXPECT_FALSE(LegacyRoll.SeasonNotFinished);
  // A picture of the league folder's files, compared after each refusal. It shows that the roll
  // asks its questions before it writes anything to the old league.
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(RollToNewYear());
  EXPECT_FALSE(FolderExists(Pro2Folder));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  // An unfinished season asks first.
  LegacyRoll.SeasonNotFinished = true;
  // A single No is enough: the question about the unfinished season comes before the one about
  // creating the new season, as the last logged message shows.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(RollToNewYear());
  EXPECT_EQ(test::Messages().log.back().text,
            "This season has not been completed! Retirements will be limited.\r\n\r\nContinue?");
  EXPECT_FALSE(FolderExists(Pro2Folder));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  LegacyRoll.SeasonNotFinished = false;

  // A catalog of 100 entries is no catalog.
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog(100)));
  // An entry takes 500 bytes, so 100 of them make 50,000 and are refused, while the fixture's 110
  // make 55,000 and are accepted.
  ASSERT_EQ(FileLength(LegacyCatalogPath()), 50000);
  test::Messages().log.clear();
  EXPECT_FALSE(RollToNewYear());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text,
            "'LegacyFootballRookies.dat' file is missing from " + Folders.ProgramFolder + "!");
  EXPECT_FALSE(FolderExists(Pro2Folder));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(LegacyRollTest, TheVarietyPassKeepsGamesAndRatingsInBounds) {
  LegacyRoll.LegacyNewSeasonYear = 2025;
  // The pass draws random numbers, so it runs 500 times while the positions and the games change
  // with the trial. Games run from 1 to 17, which covers both ends of the range, and the lower
  // bound of 3 shows that very short seasons are lifted.
  for (int trial = 0; trial < 500; ++trial) {
    PlayerIdentity id;
    id.DefensePosition = trial % 2 == 0 ? "DE-LB" : "CB";
    id.OffensePosition = trial % 3 == 0 ? "RB" : "";
    PlayerSeasonStats s;
    s.SeasonYearOffset = 2024 - 1850;
    s.Games = static_cast<uint8_t>(1 + trial % 17);
    s.RushAttempts = 100;
    s.RushYards = 400;
    s.RushLong = 30;
    s.Interceptions = 3;
    s.FieldGoalsAttempted = 10;
    // Starts with each kick made, the edge case: if the two counts were varied apart from each
    // other, makes could exceed attempts.
    s.FieldGoalsMade = 10;
    PlayerRatings ratings;
    ratings.RunDefense = 9;
    ratings.PassDefense = 4;
    PlayerTraits traits;
    LegacyVarietyOn(id, s, ratings, traits);
    EXPECT_GE(s.Games, 3);
    EXPECT_LE(s.Games, 17);
    EXPECT_LE(ratings.OverallDefense, 11);
    EXPECT_LE(s.FieldGoalsMade, s.FieldGoalsAttempted);
    // The longest run may stay at its starting 30 even when the varied yards fall below that, but
    // it may not grow past the yards gained.
    EXPECT_LE(s.RushLong, std::max<int>(30, s.RushYards));
    EXPECT_LE(s.InterceptionLong, 104);
    EXPECT_LE(s.InterceptionLong, std::max<int>(0, s.InterceptionYards));
    EXPECT_GE(traits.Durability, 1);
    EXPECT_LE(traits.Durability, 10);
    EXPECT_GE(traits.DurabilityTrend, 'b');
    EXPECT_LE(traits.DurabilityTrend, 'e');
    EXPECT_GE(traits.ShortYardage, 1);
    EXPECT_LE(traits.Breakaway, 10);
  }
  // No games: the pass changes nothing.
  PlayerIdentity id;
  PlayerSeasonStats s;
  s.RushAttempts = 50;
  PlayerRatings ratings;
  PlayerTraits traits;
  LegacyVarietyOn(id, s, ratings, traits);
  EXPECT_EQ(s.RushAttempts, 50);
}

TEST_F(LegacyRollTest, FictionalRookiesEndWithAMessageWhenNoEntryQualifies) {
  std::vector<LegacyCatalogEntry> entries;
  // None of the 120 entries carries the rookie mark. The number is above the size at which a
  // catalog is refused, so the message comes from the lack of rookies and not from a missing
  // catalog.
  for (int i = 0; i < 120; ++i) entries.push_back(CatalogEntry("Vet,Sam", 2020, false, 500));
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), entries));
  // LegacyRookiesFICTION is called on its own here, so the target folder and the year that a full
  // roll would have worked out are set by hand.
  LegacyRoll.NewLeagueFolder = ProFolder;
  LegacyRoll.LegacyNewSeasonYear = 2025;
  // Finding no rookies is not a failure of the step: it still returns true, with a message and an
  // empty pool.
  EXPECT_TRUE(LegacyRookiesFICTION());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(FileLength(std::string(ProFolder) + "AGENTS"), 0);

  // With rookies in the catalog the pool fills with fictional players of the new season.
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog()));
  EXPECT_TRUE(LegacyRookiesFICTION());
  RecordFile agents(std::string(ProFolder) + "AGENTS", PlayerRecordLength);
  const int64_t count = agents.LengthBytes() / 700;
  EXPECT_GT(count, 0);
  // Three teams at up to 20 rookies each make 60; fewer may come out.
  EXPECT_LE(count, 60);
  PlayerSeasonStats s;
  // Record 2 is the first player's season line, right behind his identity in record 1.
  agents.ReadRecord(2, s);
  EXPECT_EQ(s.SeasonYearOffset + 1850, 2025);
}

TEST_F(LegacyRollTest, AgingBlendsTowardsTheCatalogsNextSeasonAndCopesWithNoGames) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  test::LoadTeamInto(2, 1);
  int blended = 0, idle = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    // Takes the first two players of team 2: the first is given a match in the catalog, the second
    // stays without one. The assertion after the loop covers both, since idle is filled only once
    // blended is.
    if (League.SlotPlayerIds[1][p].TeamNumber != 2) continue;
    if (blended == 0) blended = p;
    else if (idle == 0) idle = p;
  }
  ASSERT_GT(idle, 0);
  League.SlotPlayerIds[1][blended].FullName = "Vet20,Sam";
  League.SlotPlayerIds[1][blended].Age = 22;
  League.SlotPlayerUsage[1][blended].College = "State";
  League.SlotPlayerStats[RealStatSet][1][blended].Games = 1;
  // His season is 2020, so the catalog line to look for is that of 2021, where "Vet20" stands. The
  // new season is 2025, yet his own year moves on by one only, as the check for 2021 below shows.
  League.SlotPlayerStats[RealStatSet][1][blended].SeasonYearOffset = 2020 - 1850;
  test::SaveTeamFrom(2, 1);
  LegacyRoll.LegacyNewSeasonYear = 2025;
  ASSERT_TRUE(LegacyAging());
  test::LoadTeamInto(2, 1);
  // "Vet20,Sam" of STATE plays 12 games in 2021 in the catalog: a blend of 1 and 12 games.
  EXPECT_GE(League.SlotPlayerStats[RealStatSet][1][blended].Games, 3);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][blended].SeasonYearOffset, 2021 - 1850);
  EXPECT_EQ(League.SlotPlayerIds[1][blended].Age, 23);
  // A player without games (the load repairs a stored 0, so he is set in memory) and without
  // a catalog entry ages without fault and keeps no games.
  League.SlotPlayerStats[RealStatSet][1][idle].Games = 0;
  // LegacyAgeOnePlayer takes only the catalog as an argument; which player it ages is passed
  // through this global, with the team still in slot 1 from the load above.
  League.CurrentPlayerIndex = idle;
  LegacyAgeOnePlayer(ReadLegacyCatalog());
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][idle].Games, 0);
}

TEST_F(LegacyRollTest, DuplicatesWithFewerGamesAndRetireesLeaveTheNewRosters) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  std::string name;
  int age = 0;
  test::LoadTeamInto(2, 1);
  int veterans = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    if (id.TeamNumber != 2) continue;
    // The first player of team 2 becomes the twin that stays, with 12 games. The next ten are made
    // 45 years old so that the retirement draw has enough candidates to take at least one.
    if (name.empty()) {
      name = id.FullName;
      age = id.Age;
      League.SlotPlayerStats[RealStatSet][1][p].Games = 12;
    } else if (veterans < 10) {
      id.Age = 45;
      ++veterans;
    }
  }
  test::SaveTeamFrom(2, 1);
  test::LoadTeamInto(3, 1);
  int copy = 0;
  for (int p = 1; p <= RosterSize && copy == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 3) copy = p;
  // The copy on team 3 gets the same name and age, as both must agree for two players to count as
  // one, and fewer games, which decides that he is the one to go.
  League.SlotPlayerIds[1][copy].FullName = name;
  League.SlotPlayerIds[1][copy].Age = static_cast<uint8_t>(age);
  League.SlotPlayerStats[RealStatSet][1][copy].Games = 5;
  test::SaveTeamFrom(3, 1);
  LoadLeagueRules();
  // Retirement is off after the fixture's reset; with it off the first list would be empty and the
  // checks on its layout would have nothing to read.
  LegacyRoll.RetirePlayers = true;
  ASSERT_TRUE(RollToNewYear());

  RecordFile roster(std::string(Pro2Folder) + RosterFileName(3), PlayerRecordLength);
  PlayerIdentity removed;
  // Removal keeps the record in place and sets the team number to 0, so the same slot can be read
  // in the new roster.
  roster.ReadRecord(RosterRecordNumber(RosterFormat2004, copy, PlayerRecordKind::Identity), removed);
  EXPECT_EQ(removed.TeamNumber, 0);
  const std::string retirements = Bytes(std::string(Pro2Folder) + RetirementsFileName);
  // The retirees begin after the heading's blank line, four characters on from here.
  const std::size_t body = retirements.find("\r\n\r\n");
  ASSERT_NE(body, std::string::npos);
  const std::size_t dupes = retirements.find(std::string("\r\n\r\n") + DuplicatesHeading + "\r\n");
  ASSERT_NE(dupes, std::string::npos) << retirements;
  // The text before the duplicates' heading ends with two line ends: the first closes the last
  // retiree's line, the second is the blank line. Adding 2 keeps the first one in the cut, so each
  // line in it is complete and can be counted by its line end.
  const std::string lines = retirements.substr(body + 4, dupes + 2 - (body + 4));
  ASSERT_FALSE(lines.empty());
  // The copy removed is named, in the retirees' layout, with the team that keeps him; nobody else
  // is listed as a duplicate.
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  const std::string dupeLines = retirements.substr(dupes + 4 + std::string(DuplicatesHeading).size() + 2);
  const std::string head = PadField(League.TeamCityNames[3], 15) + " " + PadField(name, 20) + " " + std::to_string(age) + " ";
  const std::string tail = "  kept by " + Trim(League.TeamCityNames[2]) + "\r\n";
  EXPECT_EQ(dupeLines.substr(0, head.size()), head) << dupeLines;
  ASSERT_GE(dupeLines.size(), tail.size());
  EXPECT_EQ(dupeLines.substr(dupeLines.size() - tail.size()), tail) << dupeLines;
  // The first line end must also be the last two characters, which proves there is exactly one
  // line and nobody else was listed.
  EXPECT_EQ(dupeLines.find("\r\n"), dupeLines.size() - 2) << dupeLines;
  // The closing message counts both lists.
  int retired = 0;
  // Counts line ends, stepping over each one found, so the number equals the retiree lines and can
  // be held against the closing message.
  for (std::size_t at = 0; (at = lines.find("\r\n", at)) != std::string::npos; at += 2) ++retired;
  EXPECT_GE(retired, 1);
  EXPECT_NE(test::Messages().log.back().text.find("Players retired: " + std::to_string(retired) +
                                                  ". Players removed as duplicates: 1. "),
            std::string::npos)
      << test::Messages().log.back().text;
  // Location (15), a blank, the name (20), the age with its leading blank, then the positions.
  EXPECT_EQ(lines.substr(15, 1), " ");
  // Retirements come before aging: the veterans retire at 45.
  EXPECT_NE(lines.find(" 45 "), std::string::npos) << lines;
  EXPECT_EQ(lines.substr(36, 1), " ");
}

// Two players of one name on two teams at a roll, by their games and their ages: a copy with
// fewer games than its twin leaves the new rosters, named with the team that keeps the twin;
// copies with as many games, or two players of one name and different ages, are both kept.
TEST_F(LegacyRollTest, OfTwoPlayersOfOneNameOnlyTheCopyWithFewerGamesLeavesTheNewRosters) {
  struct Case {
    const char* what;
    int games2, games3;  // the games of the copy on team 2 and of the one on team 3
    int olderOn3;        // years the copy on team 3 is older than the one on team 2
    int keptBy;          // the team whose copy stays when the other leaves (0: both stay)
  };
  const Case cases[] = {
      {"fewer games on team 3", 12, 5, 0, 2},
      {"fewer games on team 2", 4, 11, 0, 3},
      {"as many games on both", 9, 9, 0, 0},
      {"one name, two ages, fewer games on team 3", 12, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh league and no target folder, or the roll would be an overwrite of
    // the case before. SetUp is called by hand for that, and wrapped because an assertion failing
    // inside it only ends SetUp itself, not the test.
    for (const char* folder : {ProFolder, Pro2Folder})
      if (const auto host = MapPath(folder)) std::filesystem::remove_all(*host);
    ASSERT_NO_FATAL_FAILURE(SetUp());
    Folders.LeagueFolder = ProFolder;
    LoadLeague();
    // The first player of team 2 and the first of team 3 made one name, with the case's games
    // and ages.
    int place[4] = {0, 0, 0, 0};
    std::string name;
    int age = 0;
    // Team 2 must come first: its player supplies the name and the age that the one on team 3 then
    // takes on.
    for (int t = 2; t <= 3; ++t) {
      test::LoadTeamInto(t, 1);
      for (int p = 1; p <= RosterSize && place[t] == 0; ++p)
        if (League.SlotPlayerIds[1][p].TeamNumber == t) place[t] = p;
      ASSERT_GT(place[t], 0);
      PlayerIdentity& id = League.SlotPlayerIds[1][place[t]];
      if (t == 2) {
        name = id.FullName;
        age = id.Age;
      } else {
        id.FullName = name;
        id.Age = static_cast<uint8_t>(age + c.olderOn3);
      }
      League.SlotPlayerStats[RealStatSet][1][place[t]].Games = static_cast<uint8_t>(t == 2 ? c.games2 : c.games3);
      test::SaveTeamFrom(t, 1);
    }
    LoadLeagueRules();
    test::Messages().log.clear();
    ASSERT_TRUE(RollToNewYear());

    for (int t = 2; t <= 3; ++t) {
      RecordFile roster(std::string(Pro2Folder) + RosterFileName(t), PlayerRecordLength);
      PlayerIdentity id;
      roster.ReadRecord(RosterRecordNumber(RosterFormat2004, place[t], PlayerRecordKind::Identity), id);
      // A player leaves only if the case names a keeper and it is the other team. With keptBy 0
      // both must still carry their own team number.
      const bool leaves = c.keptBy != 0 && c.keptBy != t;
      EXPECT_EQ(static_cast<int>(id.TeamNumber), leaves ? 0 : t) << "the copy on team " << t;
    }
    const std::string removed = c.keptBy == 0 ? "0" : "1";
    EXPECT_NE(test::Messages().log.back().text.find("Players removed as duplicates: " + removed + ". "), std::string::npos)
        << test::Messages().log.back().text;
    const std::string retirements = Bytes(std::string(Pro2Folder) + RetirementsFileName);
    const std::size_t dupes = retirements.find(std::string("\r\n\r\n") + DuplicatesHeading + "\r\n");
    if (c.keptBy == 0) {
      // With nothing removed the heading itself is left out, not written above an empty list.
      EXPECT_EQ(dupes, std::string::npos) << retirements;
      continue;
    }
    ASSERT_NE(dupes, std::string::npos) << retirements;
    Folders.LeagueFolder = ProFolder;
    LoadLeague();
    EXPECT_NE(retirements.find("  kept by " + Trim(League.TeamCityNames[c.keptBy]) + "\r\n", dupes), std::string::npos)
        << retirements;
  }
}

TEST_F(LegacyRollTest, PlayoffWinsMoveATeamToTheEndOfTheDraftOrder) {
  // The 4-12 team won two bracket games: 8 + 2000 puts it after the others.
  const std::string playoffFolder = "C:\\tolvenmark-data\\football\\Seasons\\Pro2024-Playoffs\\";
  MakeFolder(playoffFolder);
  // SavePlayoffs writes to the current league folder, so the folder is switched for the save and
  // set back before the roll.
  Folders.LeagueFolder = playoffFolder;
  Playoffs = PlayoffState{};
  PlayoffBracket& b = Playoffs.PlayoffBrackets[1];
  // Team 2 wins once at home, 20-10 over team 1, and once as the visitor, 14-7 over team 3, so
  // both sides of a bracket game must be credited. The other two teams each lose their one game.
  b.HomeTeams[1] = 2;
  b.VisitingTeams[1] = 1;
  b.HomeScores[1] = 20;
  b.VisitorScores[1] = 10;
  b.HomeTeams[2] = 3;
  b.VisitingTeams[2] = 2;
  b.HomeScores[2] = 7;
  b.VisitorScores[2] = 14;
  ASSERT_TRUE(SavePlayoffs());
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  LeagueRules.PlayoffFolderExists = 1;
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(RollToNewYear());
  const std::string draft = Bytes(std::string(Pro2Folder) + "DraftLog");
  // Scores: team 1 20 + 500, team 2 8 + 2000, team 3 17 + 500.
  EXPECT_EQ(U8(draft, 7 + 0 * 50), 3);
  EXPECT_EQ(U8(draft, 7 + 1 * 50), 1);
  EXPECT_EQ(U8(draft, 7 + 2 * 50), 2);
  // The old rules were saved with PlayoffFolderExists set to 1; this byte must still be 0 in the
  // new season's rules.
  EXPECT_EQ(U8(Rules(Pro2Folder), 376), 0);
}

TEST_F(LegacyRollTest, RetirementRulesSpareTheYoungAndFallOnTheOld) {
  int young = 0, old = 0;
  // Both outcomes are drawn at random. The young must never be hit in 400 draws, while for the old
  // a margin is left: more than 300 of 400, not all of them.
  for (int i = 0; i < 400; ++i) {
    young += LegacyRetires(24, "QB", "", 1.0) ? 1 : 0;
    old += LegacyRetires(45, "WR", "", 1.0) ? 1 : 0;
  }
  EXPECT_EQ(young, 0);
  EXPECT_GT(old, 300);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(LegacyAgeCurve, OldPassersDeclineAndYoungLinemenGrow) {
  // This test runs without the fixture, so it sets the random seed itself.
  SeedRandom(5);
  for (int i = 0; i < 200; ++i) {
    PlayerIdentity qb;
    qb.OffensePosition = "QB";
    qb.Age = 35;
    // The season line is left empty and shared by the passer and the lineman, so their curves here
    // come from position and age alone.
    PlayerSeasonStats s;
    const LegacyAgeCurve old = LegacyAgeCurveFor(qb, s);
    EXPECT_LT(old.Efficiency, 1.0);
    EXPECT_LT(old.Volume, 1.0);
    PlayerIdentity lineman;
    lineman.OffensePosition = "G";
    lineman.Age = 23;
    const LegacyAgeCurve young = LegacyAgeCurveFor(lineman, s);
    // Compared as an exact value in each of the 200 rounds: this factor does not depend on the
    // random draws, whereas the volume is only required to exceed 1.
    EXPECT_DOUBLE_EQ(young.Efficiency, 1.2);
    EXPECT_GT(young.Volume, 1.0);
    PlayerIdentity kicker;
    kicker.Age = 35;
    PlayerSeasonStats kicks;
    // He has no position at all; the field goals attempted are what mark him as a kicker. His peak
    // is drawn anew each time and must fall between 32 and 38.
    kicks.FieldGoalsAttempted = 20;
    const LegacyAgeCurve k = LegacyAgeCurveFor(kicker, kicks);
    EXPECT_GE(k.Peak, 32);
    EXPECT_LE(k.Peak, 38);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(LegacyRollTest, WithoutDraftRoundsNoDraftIsSetUpButTheGeneralManagerKindsAreWritten) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  LegacyRoll.DraftRounds = 0;
  ASSERT_TRUE(RollToNewYear());
  EXPECT_FALSE(FileExists(std::string(Pro2Folder) + "Draft.Txt"));
  const std::string draft = Bytes(std::string(Pro2Folder) + "DraftLog");
  // The draft log is written even without a draft, long enough for the general managers' bytes
  // from 19207 on. The round counts and the first pick stay 0.
  ASSERT_GE(draft.size(), 19210u);
  EXPECT_EQ(U8(draft, 1), 0);
  EXPECT_EQ(U8(draft, 2), 0);
  EXPECT_EQ(U8(draft, 7), 0);
  EXPECT_EQ(U8(draft, 19207), 1);
  EXPECT_EQ(U8(draft, 19208), 0);
}

TEST_F(LegacyRollTest, ATargetFolderHoldingFilesIsOnlyWrittenAfterAYes) {
  MakeFolder(Pro2Folder);
  // One file that is not part of a league is enough to make the folder count as taken.
  ASSERT_TRUE(WriteFileBytes(std::string(Pro2Folder) + "Keep.txt", "mine"));
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  const std::string oldRules = Rules(ProFolder);
  // Yes to the season, No to writing over the folder.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(RollToNewYear());
  EXPECT_EQ(test::Messages().log.back().text,
            std::string(Pro2Folder) + " already exists!\r\n\r\nOverwrite existing league?");
  EXPECT_EQ(ListFiles(Pro2Folder), std::vector<std::string>{"Keep.txt"});
  // The old rules must be unchanged after the No, so the question has to come before the old
  // league is marked as rolled.
  EXPECT_EQ(Rules(ProFolder), oldRules);
  // Yes rolls into it.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_TRUE(RollToNewYear());
  EXPECT_EQ(Trim(Rules(Pro2Folder).substr(80, 50)), "Pro-002");
}

TEST_F(LegacyRollTest, PlayersKeepTheirNicknamesInTheNewSeason) {
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  test::LoadTeamInto(2, 1);
  int slot = 0;
  for (int p = 1; p <= RosterSize && slot == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 2) slot = p;
  ASSERT_GT(slot, 0);
  // The roll keeps players in their slots, so the nickname is looked for under the same slot
  // number in the new season.
  League.PlayerNicknames[1][slot] = "Flash";
  test::SaveTeamFrom(2, 1);
  LoadLeagueRules();
  ASSERT_TRUE(RollToNewYear());
  Folders.LeagueFolder = Pro2Folder;
  LoadLeague();
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(Trim(League.PlayerNicknames[1][slot]), "Flash");
}

TEST_F(LegacyRollTest, InAPlayoffFolderActivationTellsTheUserAndHidesTheWindow) {
  Folders.LeagueFolder = ProFolder;
  LoadLeagueRules();
  LoadLegacyRollWindow();
  // Changed in memory only and not saved, so nothing may reload the rules between here and the
  // activation.
  LeagueRules.PlayoffModule = 1;
  ActivateLegacyRollWindow();
  EXPECT_TRUE(LegacyRollWindow.Hidden);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text, "Switch to regular season folder before rolling!");
  EXPECT_EQ(test::Messages().log.front().title, "Switch to regular season folder!");
  // The remaining steps still ran.
  EXPECT_EQ(LegacyRoll.LegacyNewSeasonYear, 2025);
  LeagueRules.PlayoffModule = 0;
  ActivateLegacyRollWindow();
  EXPECT_FALSE(LegacyRollWindow.Hidden);
}

TEST_F(LegacyRollTest, TheLegacyListsShowAsAReportAndAnEmptyListOnlyBeeps) {
  Folders.LeagueFolder = ProFolder;
  // The counter runs on from earlier tests, so the beeps are compared with the count at the start.
  const int beeps = HeadlessSound()->beeps;
  // Missing: made empty, a beep, no report.
  ClearOpenedWindowRequests();
  EXPECT_FALSE(ShowLegacyLog(RookiesFileName));
  EXPECT_TRUE(FileExists(std::string(ProFolder) + RookiesFileName));
  EXPECT_EQ(FileLength(std::string(ProFolder) + RookiesFileName), 0);
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // A list becomes the report file, line by line, with no report kind.
  ASSERT_TRUE(WriteFileBytes(std::string(ProFolder) + RetirementsFileName, "Retirements: 01-02-2025 X\r\n\r\nA\nB"));
  // Set to another kind first, so that the empty value below shows it was cleared.
  Report.ReportKind = "DATA";
  EXPECT_TRUE(ShowLegacyLog(RetirementsFileName));
  EXPECT_EQ(Bytes(std::string(ProFolder) + ReportFileName), "Retirements: 01-02-2025 X\r\n\r\nA\r\nB\r\n");
  EXPECT_EQ(Report.ReportKind, "");
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  // A folder where the list should be: a message naming it.
  MakeFolder(std::string(ProFolder) + RookiesFileName + "x");
  test::Messages().log.clear();
  EXPECT_FALSE(ShowLegacyLog(RookiesFileName + std::string("x")));
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find(RookiesFileName), std::string::npos);
}

// ---- The program's own catalog ----

class OwnCatalogTest : public LegacyRollTest {
 protected:
  // The base SetUp writes a catalog, so it is deleted afterwards; from here on the program finds
  // none and has to make its own.
  void SetUp() override {
    LegacyRollTest::SetUp();
    ASSERT_TRUE(DeleteFile(LegacyCatalogPath()));
  }
  // Rolls Pro (its teams' season year set to `year`) with the window's choices as they come.
  bool RollProOf(int year) {
    Folders.LeagueFolder = ProFolder;
    LoadLeague();
    for (int t = 1; t <= 3; ++t) {
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
      test::SaveTeamFrom(t, 1);
    }
    LoadLeague();
    LoadLeagueRules();
    LoadLegacyRollWindow();
    ActivateLegacyRollWindow();
    return RollToNewYear();
  }
};

TEST_F(OwnCatalogTest, WithoutACatalogTheProgramWritesItsOwnOfFictionalPlayers) {
  ASSERT_FALSE(FileExists(LegacyCatalogPath()));
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  LoadLegacyRollWindow();
  ActivateLegacyRollWindow();
  EXPECT_FALSE(Asked("'LegacyFootballRookies.dat' file is missing"));
  ASSERT_TRUE(FileExists(LegacyCatalogPath()));
  // The catalog is written under this second name first; a leftover would mean the last step had
  // not been completed.
  EXPECT_FALSE(FileExists(LegacyCatalogPath() + ".part"));
  EXPECT_TRUE(LegacyCatalogIsFictional());
  // Real rookies are never offered from it, and the tooltip says why.
  const FormControl& real = LegacyRollWindow.Form.At("RookieOption1");
  EXPECT_FALSE(real.Enabled);
  EXPECT_EQ(real.ToolTip, FictionalCatalogTip);
  EXPECT_TRUE(LegacyRollWindow.Form.At("RookieOption0").Checked);
  EXPECT_TRUE(LegacyRoll.FictionalRookies);

  // Every year of the roll's fictional window has rookies with a real-shaped season.
  const std::vector<LegacyCatalogEntry> catalog = ReadLegacyCatalog();
  std::map<int, int> rookiesOfYear;
  int lastYear = 0;
  for (const LegacyCatalogEntry& e : catalog) {
    // The entries must come in order of their years, so each one is held against the year before
    // it.
    EXPECT_GE(e.Year(), lastYear);
    lastYear = e.Year();
    ASSERT_EQ(Trim(e.Ratings.OriginalTeam), "R");
    EXPECT_GT(e.Season.Games, 0);
    EXPECT_FALSE(Trim(e.Id.FullName).empty());
    ++rookiesOfYear[e.Year()];
  }
  for (int year = 1950; year <= EditionYear - 1; ++year) EXPECT_GE(rookiesOfYear[year], 40) << year;
  EXPECT_EQ(rookiesOfYear.begin()->first, 1950);
  EXPECT_EQ(rookiesOfYear.rbegin()->first, EditionYear - 1);
  int passers = 0, passYards = 0;
  for (const LegacyCatalogEntry& e : catalog)
    if (e.Year() == 1960 && e.Season.PassAttempts > 100) {
      ++passers;
      passYards += e.Season.PassYards;
      EXPECT_LE(e.Season.Games, 12);
    }
  EXPECT_GE(passers, 1);
  EXPECT_GT(passYards, 1000);
}

TEST_F(OwnCatalogTest, ACatalogThatIsThereIsNeverWrittenOver) {
  // The user's own (from the data tools), however small: it stays as it is, byte for byte.
  for (const int entries : {110, 100}) {
    ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), Catalog(entries)));
    const std::string before = Bytes(LegacyCatalogPath());
    Folders.LeagueFolder = ProFolder;
    LoadLeagueRules();
    test::Messages().log.clear();
    LoadLegacyRollWindow();
    ActivateLegacyRollWindow();
    EXPECT_EQ(Bytes(LegacyCatalogPath()), before) << entries;
    EXPECT_FALSE(LegacyCatalogIsFictional());
    EXPECT_EQ(Asked("'LegacyFootballRookies.dat' file is missing"), entries == 100) << entries;
  }
  // A real catalog offers the real rookies of a season it holds.
  EXPECT_TRUE(LegacyRollWindow.Form.At("RookieOption1").Enabled);
}

TEST_F(OwnCatalogTest, EverySeasonYearRollsWithFictionalRookiesWhoAreFreeAgents) {
  // Before the catalog's first year, inside its window, its last year, and beyond it.
  for (const int year : {1930, 1946, 1980, EditionYear - 1, EditionYear + 20}) {
    SCOPED_TRACE(year);
    test::Messages().answers.clear();
    ASSERT_TRUE(RollProOf(year));
    ASSERT_EQ(Folders.LeagueFolder, Pro2Folder);
    RecordFile agents(std::string(Pro2Folder) + "AGENTS", PlayerRecordLength);
    const int64_t count = agents.LengthBytes() / 700;
    // Rookies need not come from the catalog's own year: rolls to years before its first entry or
    // after its last must fill the pool too.
    EXPECT_GE(count, 20);  // 20 a team but those the salary rule drops
    EXPECT_LE(count, 60);
    for (int64_t n = 1; n <= count; ++n) {
      PlayerIdentity id;
      PlayerSeasonStats season;
      agents.ReadRecord(7 * n - 6, id);
      agents.ReadRecord(7 * n - 5, season);
      EXPECT_EQ(id.TeamNumber, AvailableAgentTeam);
      // The line carries the year being entered, whatever year the entry it was made from belongs
      // to: a roll of 1930 gives rookies of 1931.
      EXPECT_EQ(season.SeasonYearOffset + 1850, year + 1);
      EXPECT_GE(id.Age, 20);
      EXPECT_LE(id.Age, 25);
    }
    // The next roll of the same league writes over this one.
    Folders.LeagueFolder = ProFolder;
    LoadLeagueRules();
    // Clears the roll's marks in the first season's rules, so the next pass starts as a never
    // rolled league and again aims at season 2.
    LeagueRules.LegacyRolled = 0;
    LeagueRules.LegacySeason = 0;
    ASSERT_TRUE(SaveLeagueRules());
    test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  }
}

// The roll tells a player listed twice by his name and age, and aging finds a player's next season
// by his name: a fictional rookie bears a name no rostered player, no other rookie and no entry
// of the catalog bears, though his name is made of the catalog's names.
TEST_F(OwnCatalogTest, FictionalRookiesBearNamesNoPlayerRookieOrCatalogEntryBears) {
  ASSERT_TRUE(RollProOf(2024));
  ASSERT_EQ(Folders.LeagueFolder, Pro2Folder);
  std::set<std::string> catalogNames, lastNames, firstNames;
  for (const LegacyCatalogEntry& e : ReadLegacyCatalog()) {
    const std::string name = Trim(e.Id.FullName);
    catalogNames.insert(name);
    lastNames.insert(name.substr(0, name.find(',')));
    firstNames.insert(name.substr(name.find(',') + 1));
  }
  std::set<std::string> rostered;
  // LeagueFolder is on the new season here, so these are the rosters after the roll, the ones the
  // rookies will be drafted into.
  LoadLeague();
  for (int t = 1; t <= 3; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) rostered.insert(Trim(League.SlotPlayerIds[1][p].FullName));
  }
  RecordFile agents(std::string(Pro2Folder) + "AGENTS", PlayerRecordLength);
  const int64_t count = agents.LengthBytes() / 700;
  ASSERT_GE(count, 40);
  std::set<std::string> rookies;
  for (int64_t n = 1; n <= count; ++n) {
    PlayerIdentity id;
    agents.ReadRecord(7 * n - 6, id);
    const std::string name = Trim(id.FullName);
    // insert reports false in second when the name is in the set already, which is how a repeat
    // within the class shows up.
    EXPECT_TRUE(rookies.insert(name).second) << "two rookies named " << name;
    EXPECT_EQ(catalogNames.count(name), 0u) << "a rookie bears the catalog's " << name;
    EXPECT_EQ(rostered.count(name), 0u) << "a rookie bears a rostered player's " << name;
    const std::size_t comma = name.find(',');
    ASSERT_NE(comma, std::string::npos) << name;
    // Each half of the name must occur in the catalog although the pair may not: names are put
    // together anew from known parts.
    EXPECT_EQ(lastNames.count(name.substr(0, comma)), 1u) << name;
    EXPECT_EQ(firstNames.count(name.substr(comma + 1)), 1u) << name;
  }
}

// A player's own short name: the last name of his full name ("Last,First"), ten characters.
std::string OwnShortName(const std::string& fullName) {
  // "Featherstone,Al" gives "Featherstone" and then "Featherstо" after ten characters. A name
  // without a comma is taken whole before the cut, since find then returns npos.
  const std::string name = Trim(fullName);
  return Trim(Left(name.substr(0, name.find(',')), 10));
}

// One free agent gathered from two files: the identity and season line from AGENTS, the usage
// record from AGENTS-II.
struct PoolPlayer {
  PlayerIdentity Id;
  PlayerSeasonStats Season;
  PlayerUsage Usage;
};

std::vector<PoolPlayer> PoolOf(const std::string& folder) {
  RecordFile agents(folder + "AGENTS", PlayerRecordLength);
  RecordFile usage(folder + "AGENTS-II", PlayerRecordLength);
  std::vector<PoolPlayer> pool(static_cast<std::size_t>(agents.LengthBytes() / 700));
  for (std::size_t i = 0; i < pool.size(); ++i) {
    // Record numbers start at 1, the vector at 0. AGENTS has several records a player, so
    // AgentRecordNumber finds the right one; AGENTS-II has a single record a player, so k itself
    // is the number.
    const int k = static_cast<int>(i) + 1;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), pool[i].Id);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), pool[i].Season);
    usage.ReadRecord(k, pool[i].Usage);
  }
  return pool;
}

// A rookie of the program's own catalog is a player of his own: his short name is his own last
// name, his draft is the one of the season he enters (taken in no round yet), and his line is a
// first-year player's, not the whole season of the veteran his entry was: over the class, his
// plays gain less and score less often than the rostered players' do.
TEST_F(OwnCatalogTest, FictionalRookiesHaveTheirOwnShortNameDraftAndAFirstYearLine) {
  ASSERT_TRUE(RollProOf(2024));
  ASSERT_EQ(Folders.LeagueFolder, Pro2Folder);
  const std::vector<PoolPlayer> rookies = PoolOf(Pro2Folder);
  ASSERT_GE(rookies.size(), 40u);
  // Offensive plays (passes, runs, catches), their yards and touchdowns; defenders' plays a game.
  struct Totals {
    // Held as double so that the averages and ratios below are not cut to whole numbers.
    double plays = 0, yards = 0, touchdowns = 0, defenseGames = 0, defensePlays = 0;
    void Add(const PlayerIdentity& id, const PlayerSeasonStats& s) {
      plays += s.PassAttempts + s.RushAttempts + s.Receptions;
      yards += s.PassYards + s.RushYards + s.ReceivingYards;
      touchdowns += s.PassTouchdowns + s.RushTouchdowns + s.ReceivingTouchdowns;
      // Only players with a defensive position count towards the plays per game; the games of the
      // others would pull that average down.
      if (!Trim(id.DefensePosition).empty()) {
        defenseGames += s.Games;
        defensePlays += s.Tackles + s.Sacks + s.Interceptions + s.PassesDeflected;
      }
    }
  } rookie, veteran;
  for (const PoolPlayer& p : rookies) {
    const std::string name = Trim(p.Id.FullName);
    EXPECT_EQ(Trim(p.Id.ShortName), OwnShortName(name)) << name;
    EXPECT_EQ(p.Usage.DraftYear, 2025) << name;
    EXPECT_EQ(p.Usage.DraftRound, 0) << name;
    EXPECT_EQ(p.Usage.DraftSlot, 0) << name;
    rookie.Add(p.Id, p.Season);
  }
  // No draft has been run yet, so the rosters hold no rookies and the two groups compared stay
  // apart.
  LoadLeague();
  for (int t = 1; t <= 3; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t)
        veteran.Add(League.SlotPlayerIds[1][p], League.SlotPlayerStats[RealStatSet][1][p]);
  }
  // Guards the divisions below, where these totals are the divisors.
  ASSERT_GT(rookie.plays, 0);
  ASSERT_GT(rookie.defenseGames, 0);
  // Each figure is the rookies' average over the rostered players'. Were rookies to gain 4 yards a
  // play against 5, this would be 0.8 and pass. The bounds are wide because the class is drawn at
  // random.
  const double yards = (rookie.yards / rookie.plays) / (veteran.yards / veteran.plays);
  const double touchdowns = (rookie.touchdowns / rookie.plays) / (veteran.touchdowns / veteran.plays);
  const double defense = (rookie.defensePlays / rookie.defenseGames) / (veteran.defensePlays / veteran.defenseGames);
  // A copied veteran's line gives about 1; a line of nothing gives 0.
  EXPECT_GT(yards, 0.6);
  EXPECT_LT(yards, 1.0);
  EXPECT_GT(touchdowns, 0.25);
  EXPECT_LT(touchdowns, 0.75);
  EXPECT_GT(defense, 0.25);
  EXPECT_LT(defense, 0.75);
}

// The program's own rookies come from as many schools as a real league's players do, not from
// the few of the demo league.
TEST_F(OwnCatalogTest, FictionalRookiesComeFromManyColleges) {
  ASSERT_TRUE(RollProOf(2024));
  std::set<std::string> colleges;
  const std::vector<PoolPlayer> rookies = PoolOf(Pro2Folder);
  ASSERT_GE(rookies.size(), 40u);
  for (const PoolPlayer& p : rookies) {
    EXPECT_FALSE(Trim(p.Usage.College).empty()) << Trim(p.Id.FullName);
    colleges.insert(Trim(p.Usage.College));
  }
  // Two thirds of the class must have a school of their own, rounded down: 26 different colleges
  // for 40 rookies, 40 for 60.
  EXPECT_GE(colleges.size(), rookies.size() * 2 / 3) << colleges.size() << " colleges for " << rookies.size();
}

// Rolled, then drafted by computer general managers: every rostered player goes by his own
// short name on the rosters, and by his whole last name in the picks log ("Team1: Smith QB").
TEST_F(OwnCatalogTest, AfterTheRollAndItsDraftEveryPlayerGoesByHisOwnShortName) {
  ASSERT_TRUE(RollProOf(2024));
  ASSERT_EQ(Folders.LeagueFolder, Pro2Folder);
  LoadLeague();
  LoadLeagueRules();
  // Hands the picks to the computer for all the teams, so the draft can run to its end without a
  // user.
  SetAllGeneralManagers(1);
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  DraftExit();
  // Loaded again once the draft window is closed, so the names are checked as the league folder
  // holds them.
  LoadLeague();
  std::map<int, std::set<std::string>> ownPickTexts;
  int drafted = 0;
  for (int t = 1; t <= 3; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      EXPECT_EQ(Trim(id.ShortName), OwnShortName(id.FullName)) << Trim(id.FullName) << " of team " << t;
      // The picks log names the player whole: his last name where his short name is its start.
      ownPickTexts[t].insert(Trim(DraftedPickText(League.TeamCityNames[t], id.FullName, OwnShortName(id.FullName),
                                                  id.OffensePosition, id.DefensePosition, id.SpecialTeamsPosition)));
    }
  }
  LoadDraftLog();
  for (int r = 1; r <= DraftFields::RoundsInUse(); ++r)
    for (int s = 1; s <= 3; ++s) {
      // Places without a completed pick are passed over. The slot comes first and the round second
      // in these calls.
      if (DraftFields::DraftPicksMade(s, r) != 1) continue;
      ++drafted;
      const int t = DraftFields::PickOwner(s, r);
      EXPECT_EQ(ownPickTexts[t].count(Trim(PickText(s, r))), 1u) << "round " << r << " pick " << s << ": " << PickText(s, r);
    }
  EXPECT_GE(drafted, 30);
}

// A catalog whose every player bears one of two names: the draws find no name free, and each
// rookie still gets one of his own, made of the catalog's names.
TEST_F(LegacyRollTest, ACatalogOfVeryFewNamesStillGivesEveryFictionalRookieHisOwn) {
  std::vector<LegacyCatalogEntry> entries;
  // The entries are rookies of 2020 while the roll enters 2025, so the class has to be made from
  // another year's rookies. With two full names in all and at least 40 rookies wanted, drawing
  // pairs soon has nothing new to give.
  for (int i = 0; i < 120; ++i) entries.push_back(CatalogEntry(i % 2 == 0 ? "Same,Name" : "Other,Guy", 2020, true, 100));
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), entries));
  Folders.LeagueFolder = ProFolder;
  LoadLeague();
  LoadLeagueRules();
  LegacyRoll.FictionalRookies = true;
  ASSERT_TRUE(RollToNewYear());
  RecordFile agents(std::string(Pro2Folder) + "AGENTS", PlayerRecordLength);
  const int64_t count = agents.LengthBytes() / 700;
  ASSERT_GE(count, 40);
  std::set<std::string> names;
  for (int64_t n = 1; n <= count; ++n) {
    PlayerIdentity id;
    agents.ReadRecord(7 * n - 6, id);
    const std::string name = Trim(id.FullName);
    EXPECT_TRUE(names.insert(name).second) << "two rookies named " << name;
    EXPECT_TRUE(name != "Same,Name" && name != "Other,Guy") << name;
    // The last name must still be one of the catalog's two, so it is the first name that has to
    // make the difference.
    EXPECT_TRUE(name.rfind("Same,", 0) == 0 || name.rfind("Other,", 0) == 0) << name;
    // A name made unique by adding to it must still fit the 20 characters that the lists give a
    // name.
    EXPECT_LE(name.size(), 20u) << name;
  }
}

TEST_F(OwnCatalogTest, AProgramFolderThatCannotBeWrittenIsToldAndNothingRolls) {
  // A folder that was never made below the program folder, so any write into it fails.
  Folders.ProgramFolder = R"(C:\.gridvane\missing)";
  Folders.LeagueFolder = ProFolder;
  LoadLeagueRules();
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  EXPECT_FALSE(RollToNewYear());
  ASSERT_FALSE(test::Messages().log.empty());
  // The first message is compared, as the failure to write the catalog has to be told before
  // anything else is asked or reported.
  EXPECT_EQ(test::Messages().log.front().text,
            "The rookie catalog " + LegacyCatalogPath() + " could not be written: the program folder " +
                Folders.ProgramFolder + " cannot be written to or is full.");
  EXPECT_FALSE(FileExists(LegacyCatalogPath()));
  EXPECT_FALSE(FolderExists(Pro2Folder));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// A program folder whose disk fills while the catalog is written: the user is told, and neither
// the catalog nor the part of it already written stays in the folder.
TEST_F(OwnCatalogTest, AProgramFolderFullWhileTheCatalogIsWrittenIsToldAndKeepsNoPartOfIt) {
  Folders.LeagueFolder = ProFolder;
  LoadLeagueRules();
  const auto before = test::LeagueFolderFiles();
  const std::filesystem::path program = *MapPath(Folders.ProgramFolder);
  const std::filesystem::path pristine = test::DriveC() / "program-folder-before";
  test::SmallDisk disk;
  // The small disk takes the place of the program folder, so the writes there meet a real full
  // disk while the league folder keeps its room.
  ASSERT_TRUE(test::MountOverFolder(disk, program, pristine)) << "the small disk cannot be made: " << disk.problem;
  // Room for the first records of the catalog, not for all of it.
  ASSERT_TRUE(disk.LeaveFree(64 << 10)) << disk.problem;
  // Taken after the disk has been filled to this point, so whatever takes up the space is in both
  // pictures and only what the failed write leaves behind would show as a difference.
  const test::HostTree programBefore = test::ReadHostTree(program);
  test::Messages().log.clear();
  EXPECT_FALSE(RollToNewYear());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text,
            "The rookie catalog " + LegacyCatalogPath() + " could not be written: the program folder " +
                Folders.ProgramFolder + " cannot be written to or is full.");
  EXPECT_EQ(test::TreeDifferences(programBefore, test::ReadHostTree(program)), "");
  EXPECT_FALSE(FolderExists(Pro2Folder));
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

}  // namespace
}  // namespace gv
