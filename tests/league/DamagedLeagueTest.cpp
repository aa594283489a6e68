// A league whose files the open cannot do without are missing or damaged is not opened: the
// user is told which file, and every file of the league stays byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "league/AddressBook.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/Playoffs.h"
#include "league/RecordBook.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/HostPaths.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "stats/GameFilm.h"
#include "stats/LeaderBoards.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path LeagueHost() { return *MapPath(Folders.LeagueFolder); }

class DamagedLeague : public test::LeagueFixture {};

TEST_F(DamagedLeague, EachDamageIsNamedAndNothingChanges) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"team file removed", "TEAMS", [] { fs::remove(LeagueHost() / "TEAMS"); }},
      {"city file cut to 700 bytes", "CITY", [] { fs::resize_file(LeagueHost() / "CITY", 700); }},
      {"city file cut inside a record", "CITY", [] { fs::resize_file(LeagueHost() / "CITY", 2879); }},
      {"team file cut inside a record", "TEAMS", [] { fs::resize_file(LeagueHost() / "TEAMS", 420 * 2 + 17); }},
      {"team file too short for its teams", "TEAMS", [] { fs::resize_file(LeagueHost() / "TEAMS", 420 * 2); }},
      // A name in the city file for a team that has neither its record nor its roster: the
      // city file is what is damaged (a byte of 0xFF in a blank record, as a disk's fault leaves).
      {"city file naming a team never made", "CITY",
       [] {
         std::string city = test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/CITY");
         city[static_cast<std::size_t>(99) * 15 + 6] = '\xFF';
         test::WriteHostFile("tolvenmark-data/football/Seasons/Fixture League/CITY", city);
       }},
      {"division file replaced by a folder", "DIVISION",
       [] {
         fs::remove(LeagueHost() / "DIVISION");
         fs::create_directory(LeagueHost() / "DIVISION");
       }},
      {"city file replaced by a folder", "CITY",
       [] {
         fs::remove(LeagueHost() / "CITY");
         fs::create_directory(LeagueHost() / "CITY");
       }},
      {"schedule replaced by a folder", "SKED",
       [] {
         fs::remove(LeagueHost() / "SKED");
         fs::create_directory(LeagueHost() / "SKED");
       }},
      {"rules replaced by a folder", "FbRules",
       [] {
         fs::remove(LeagueHost() / "FbRules");
         fs::create_directory(LeagueHost() / "FbRules");
       }},
  };
  for (const Case& c : cases) {
    test::RestoreFixtureLeague();
    c.damage();
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    LoadLeague();
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
    EXPECT_NE(test::Messages().log[0].text.find(Folders.LeagueFolder + c.file), std::string::npos)
        << c.what << ": " << test::Messages().log[0].text;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    fs::remove_all(LeagueHost());
  }
}

TEST_F(DamagedLeague, AWholeLeagueOpensWithoutAWord) {
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_FALSE(League.TeamCityNames[1].empty());
}

TEST_F(DamagedLeague, AFolderWithoutLeagueFilesIsStillANewLeague) {
  const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Brand New\\";
  ASSERT_TRUE(MakeFolder(folder));
  Folders.LeagueFolder = folder;
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_TRUE(FileExists(folder + "CITY"));
  EXPECT_TRUE(FileExists(folder + "TEAMS"));
  // Opened a second time, the new league is whole.
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(DamagedLeague, ATeamFileGoneWhileTheLeagueIsOpenIsTheFileTheLoadAndTheSaveName) {
  LoadLeague();
  fs::remove(LeagueHost() / "TEAMS");
  const auto before = test::LeagueFolderFiles();
  const std::string teams = Folders.LeagueFolder + "TEAMS";
  const auto expectOneMessageNamingTeams = [&](const char* step, const char* title) {
    ASSERT_EQ(test::Messages().log.size(), 1u) << step;
    EXPECT_EQ(test::Messages().log[0].title, title) << step;
    EXPECT_NE(test::Messages().log[0].text.find(teams + " is missing"), std::string::npos)
        << step << ": " << test::Messages().log[0].text;
    EXPECT_EQ(test::Messages().log[0].text.find("FB3."), std::string::npos) << step;
    test::Messages().log.clear();
  };
  test::Messages().log.clear();
  test::LoadTeamInto(2, 1);
  expectOneMessageNamingTeams("load", "Damaged League");
  test::SaveTeamFrom(2, 1);
  expectOneMessageNamingTeams("save of a refused team", "File Not Saved");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(DamagedLeague, ARosterOfTheWrongLengthIsNotLoadedNorOverwritten) {
  struct Case {
    const char* what;
    std::size_t bytes;
  };
  // The fixture's teams are of the current layout: 800 records of 100 bytes.
  const Case cases[] = {
      {"records of 110 bytes", 700 * 110},
      {"800 records of 110 bytes", 800 * 110},
      {"one record too many", 80100},
      {"a partial record", 80000 - 30},
      {"the old three-record layout under a current team record", 30000},
  };
  for (const Case& c : cases) {
    test::RestoreFixtureLeague();
    fs::resize_file(LeagueHost() / "FB3.1", c.bytes);
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    test::LoadTeamInto(1, 1);
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
    EXPECT_NE(test::Messages().log[0].text.find("FB3.1"), std::string::npos) << c.what;
    // A save of the team from that slot writes nothing.
    test::SaveTeamFrom(1, 1);
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    fs::remove_all(LeagueHost());
  }
}

TEST_F(DamagedLeague, ARosterThatIsAFolderIsToldAsAFolderAndNothingIsWritten) {
  fs::remove(LeagueHost() / "FB3.1");
  fs::create_directory(LeagueHost() / "FB3.1");
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  test::LoadTeamInto(1, 1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const std::string& text = test::Messages().log[0].text;
  EXPECT_NE(text.find(Folders.LeagueFolder + "FB3.1 is a folder"), std::string::npos) << text;
  EXPECT_EQ(text.find("length"), std::string::npos) << text;
  test::SaveTeamFrom(1, 1);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(fs::is_directory(LeagueHost() / "FB3.1"));
}

// ---- The league's other files of whole records, at the open ----

// Bytes no program wrote: a fixed stream of random bytes, of a length no record divides.
std::string ForeignBytes(std::size_t n = 12345) {
  std::mt19937 random(172);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Two game lines of the program's own writer, the first naming `team`.
void WriteGameLines(uint8_t team) {
  for (uint8_t t : {team, uint8_t{2}}) {
    GameRecords.CurrentScoreRecord = ScoreRecord{};
    GameRecords.CurrentScoreRecord.TeamNumber = t;
    GameRecords.CurrentScoreRecord.OpponentNumber = t == 2 ? 1 : 2;
    GameRecords.CurrentScoreRecord.Side = t == 2 ? 2 : 1;
    ASSERT_GT(AppendScoreRecord(), 0);
  }
}

// Each file as the program itself writes it at its largest.
void WriteAtTheLimit(const std::string& file) {
  if (file == "SCORES") {
    WriteGameLines(MaxTeamNumber);  // the highest team a league holds
  } else if (file == RecordBookFileName) {
    RecordBooks.RecordBookFolder = Folders.LeagueFolder;
    RecordBooks.RecordBook[RecordCategoryCount][RecordRanks].Holder = "Last";
    ASSERT_TRUE(SaveRecordBook());
  } else if (file == LeaderBoardsFileName) {
    Leaders.LeaderBoards.InitMarker = 'c';
    ASSERT_TRUE(SaveLeaderBoards());
  } else if (file == PlayoffsFileName) {
    ASSERT_TRUE(SavePlayoffs());
  } else if (file == "FbCoaches") {
    ASSERT_TRUE(WriteCoachRecord(MaxTeamNumber + 1, CoachRecord{}));  // the imports' scratch record
  } else if (file == "FbGameplan") {
    ASSERT_TRUE(WriteGamePlan(MaxTeamNumber + 1, TeamGamePlan{}));
  } else if (file == "TEAMMISC") {
    ASSERT_TRUE(WriteTeamMiscRecord(MaxTeamNumber));
  }
}

// The files a league holds once it has played and signed: two game lines of teams 1 and 2, a
// free agent (player 1 of team 1 as his roster holds him) and, with the alternate-reality rule
// on, team 1's alternate-reality records as its save writes them.
void WriteTheFilesOfAPlayedLeague() {
  // The whole league put back opens again (a damaged file named before leaves its saves refused).
  Session.GameSessionActive = "N";
  LoadLeague();
  ASSERT_EQ(LeagueOpenRefusedFile(), "");
  ASSERT_NO_FATAL_FAILURE(WriteGameLines(1));
  const std::string roster = ReadFileBytes(Folders.LeagueFolder + "FB3.1").value_or("");
  std::string agent;
  for (int kind = static_cast<int>(PlayerRecordKind::Identity); kind <= static_cast<int>(PlayerRecordKind::Traits); ++kind) {
    const auto at = static_cast<std::size_t>(
        (RosterRecordNumber(RosterFormat2004, 1, static_cast<PlayerRecordKind>(kind)) - 1) * PlayerRecordLength);
    ASSERT_GE(roster.size(), at + PlayerRecordLength);
    agent += roster.substr(at, PlayerRecordLength);
  }
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + AgentsFileName, agent));
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.AlternateReality = 1;
  ASSERT_TRUE(SaveLeagueRules());
  Session.GameSessionActive = "N";
  LoadLeague();
  test::LoadTeamInto(1, 1);
  test::SaveTeamFrom(1, 1);
  ASSERT_TRUE(FileExists(Folders.LeagueFolder + "FBAlternate"));
}

TEST_F(DamagedLeague, EachDamagedFileOfWholeRecordsIsNamedAtTheOpenAndNothingChanges) {
  struct Layout {
    const char* file;
    std::uintmax_t record;
  };
  const Layout layouts[] = {{"SCORES", 40},     {"RECORDS", 30},      {"FbLeaders", 30000}, {"PLAYOFFS", 5000},
                            {"FbCoaches", 2500}, {"FbGameplan", 10000}, {"TEAMMISC", 1000}};
  enum class Damage { CutInsideARecord, Foreign, Folder, OnePastTheLimit, AtTheLimit };
  const char* names[] = {"cut inside a record", "foreign bytes", "a folder in its place", "one past its limit",
                         "at its limit"};
  for (const Layout& layout : layouts) {
    for (Damage damage : {Damage::CutInsideARecord, Damage::Foreign, Damage::Folder, Damage::OnePastTheLimit,
                          Damage::AtTheLimit}) {
      const std::string what = std::string(layout.file) + ", " + names[static_cast<int>(damage)];
      test::RestoreFixtureLeague();
      const fs::path host = LeagueHost() / layout.file;
      ASSERT_NO_FATAL_FAILURE(WriteAtTheLimit(layout.file)) << what;
      const std::uintmax_t largest = fs::file_size(host);
      switch (damage) {
        case Damage::CutInsideARecord:
          fs::resize_file(host, largest - 1);
          break;
        case Damage::Foreign:
          ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + layout.file, ForeignBytes())) << what;
          break;
        case Damage::Folder:
          fs::remove(host);
          fs::create_directory(host);
          break;
        case Damage::OnePastTheLimit:
          if (std::string(layout.file) == "SCORES") {
            fs::remove(host);
            ASSERT_NO_FATAL_FAILURE(WriteGameLines(MaxTeamNumber + 1)) << what;  // past the highest team
          } else {
            fs::resize_file(host, largest + layout.record);
          }
          break;
        case Damage::AtTheLimit:
          break;
      }
      const auto before = test::LeagueFolderFiles();
      test::Messages().log.clear();
      League.TeamCityNames[1].clear();
      LoadLeague();
      if (damage == Damage::AtTheLimit) {
        EXPECT_TRUE(test::Messages().log.empty()) << what << ": " << test::Messages().log.front().text;
        EXPECT_FALSE(League.TeamCityNames[1].empty()) << what << ": the league was not opened";
      } else {
        ASSERT_EQ(test::Messages().log.size(), 1u) << what;
        EXPECT_NE(test::Messages().log[0].text.find(Folders.LeagueFolder + layout.file + " is missing or damaged"),
                  std::string::npos)
            << what << ": " << test::Messages().log[0].text;
        EXPECT_EQ(test::LeagueFolderFiles(), before) << what;
        EXPECT_TRUE(League.TeamCityNames[1].empty()) << what << ": the league was opened";
        if (damage == Damage::Folder) EXPECT_TRUE(fs::is_directory(host)) << what;
      }
      fs::remove_all(LeagueHost());
    }
  }
}

// ---- Files of the right length holding what no writer writes ----

// Random bytes of a file's own length: every file the opening reads records of and writes back
// is named at the open, and neither the open nor the next game (Play Through, which opens the
// league again for each game) writes over it or anything else of the league.
TEST_F(DamagedLeague, AFileOfItsOwnLengthHoldingRandomBytesIsNamedAndKeptThroughTheNextGame) {
  const char* files[] = {"CITY",      "TEAMS",          "FbCoaches",      "FbGameplan", "TEAMMISC",
                         "RECORDS",   "FB3.1",          "SCORES",         "SKED",       "FbRules",
                         "DIVISION",  "AGENTS",         "FbScoutOffense", "FbScoutDefense",
                         "FbGameData", "FBNicknames",   "FBAlternate"};
  for (const char* file : files) {
    test::RestoreFixtureLeague();
    RecordBooks.RecordBookFolder = Folders.LeagueFolder;
    RecordBooks.RecordBook[1][1].Holder = "Holder,A";
    ASSERT_TRUE(SaveRecordBook());
    ASSERT_NO_FATAL_FAILURE(WriteTheFilesOfAPlayedLeague()) << file;
    const fs::path host = LeagueHost() / file;
    ASSERT_TRUE(fs::exists(host)) << file;
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames()) << file;
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + file, ForeignBytes(fs::file_size(host)))) << file;
    const auto before = test::LeagueFolderFiles();
    const std::string named = "The league file " + Folders.LeagueFolder + file + " is missing or damaged";
    test::Messages().log.clear();
    LoadLeague();
    ASSERT_EQ(test::Messages().log.size(), 1u) << file;
    EXPECT_EQ(test::Messages().log[0].text.rfind(named, 0), 0u) << file << ": " << test::Messages().log[0].text;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << file << ": the open wrote";
    test::Messages().log.clear();
    test::PlayThroughWeek(1, 20261219);
    ASSERT_EQ(test::Messages().log.size(), 1u)
        << file << ": " << (test::Messages().log.empty() ? std::string() : test::Messages().log.front().text);
    EXPECT_EQ(test::Messages().log[0].text.rfind(named, 0), 0u) << file << ": the next game did not name the file";
    // No game is posted, and none is marked in the schedule.
    const auto after = test::LeagueFolderFiles();
    EXPECT_EQ(after.at(file), before.at(file)) << file << ": the next game wrote over it";
    for (const auto& [name, bytes] : before)
      EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << file << ": the next game changed " << name;
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << file << ": the next game wrote " << name;
    fs::remove_all(LeagueHost());
  }
}

// Each value the check reads, at the writers' limit and on both sides of it: a text field's
// characters (the blank up, the delete character and other control characters out, nothing
// read past a zero byte), the base formations, the team a plan was written for and the
// league caliber, a player's names and positions. Written in team 1's records (the record
// book's first entry, the first player of team 1's roster).
TEST_F(DamagedLeague, EachCheckedValueIsTakenAtItsLimitAndNamedPastIt) {
  struct Case {
    const char* file;
    std::size_t at;
    std::string bytes;
    bool named;
  };
  const std::string c1F(1, '\x1F'), c7F(1, '\x7F'), c80(1, '\x80'), cFF(1, '\xFF'), zeroThen1F("\0\x1F", 2);
  // The full name of player 1 of team 1's roster (the fixture's rosters are of the current layout).
  const std::size_t firstPlayerName =
      static_cast<std::size_t>(RosterRecordNumber(RosterFormat2004, 1, PlayerRecordKind::Identity) - 1) * PlayerRecordLength + 10;
  // The replay statistics line of the same player: the season of the games the league played.
  const std::size_t firstPlayerReplay =
      static_cast<std::size_t>(RosterRecordNumber(RosterFormat2004, 1, PlayerRecordKind::ReplayStats) - 1) * PlayerRecordLength;
  const Case cases[] = {
      {"CITY", 3, " ", false},           {"CITY", 3, c1F, true},            {"CITY", 3, "~", false},
      {"CITY", 3, c7F, true},            {"CITY", 3, c80, false},
      {"TEAMS", 15, " ", false},         {"TEAMS", 15, c1F, true},          {"TEAMS", 15, c7F, true},
      {"TEAMS", 15, cFF, false},         {"TEAMS", 15, zeroThen1F, false},  {"TEAMS", 385, c1F, true},
      // The points scored (79) and allowed (81): 0 up to the most a 16-bit count holds, never below.
      {"TEAMS", 79, std::string("\0\0", 2), false},  {"TEAMS", 79, "\xFF\x7F", false},
      {"TEAMS", 79, "\xFF\xFF", true},                {"TEAMS", 81, std::string("\0\x80", 2), true},
      {"TEAMS", 81, "\xFF\x7F", false},
      // The other counts the games add up (runs, turnovers, field goals made by the opponents):
      // the same; the rushing yards, which a season of losses takes below 0, are not a count.
      {"TEAMS", 85, "\xFF\x7F", false},             {"TEAMS", 85, "\xFF\xFF", true},
      {"TEAMS", 165, std::string("\0\0", 2), false}, {"TEAMS", 165, std::string("\0\x80", 2), true},
      {"TEAMS", 217, "\xFF\x7F", false},            {"TEAMS", 217, "\xFF\xFF", true},
      {"TEAMS", 87, "\xFF\xFF", false},
      {"FbCoaches", 1392, c1F, true},    {"FbCoaches", 1392, "A", false},
      // Whether the coach's password guards the team: 0 or 1.
      {"FbCoaches", 985, std::string(1, '\x01'), false}, {"FbCoaches", 985, std::string(1, '\x02'), true},
      {"FbGameplan", 3, std::string(1, '\x0C'), false},  {"FbGameplan", 3, std::string(1, '\x0D'), true},
      {"FbGameplan", 4, std::string(1, '\x0F'), false},  {"FbGameplan", 4, std::string(1, '\x10'), true},
      {"FbGameplan", 1970, std::string(1, '\xC0'), false}, {"FbGameplan", 1970, std::string(1, '\xC1'), true},
      {"FbGameplan", 1950, c1F, true},   {"FbGameplan", 3870, c7F, true},
      {"TEAMMISC", 527, std::string(1, '\x01'), false},  {"TEAMMISC", 527, std::string(1, '\x02'), true},
      {"TEAMMISC", 16, c1F, true},       {"TEAMMISC", 16, "L", false},
      {"RECORDS", 2, c1F, true},         {"RECORDS", 2, " ", false},        {"RECORDS", 15, c7F, true},
      {"FB3.1", firstPlayerName, c1F, true}, {"FB3.1", firstPlayerName, "Z", false},
      {"FB3.1", firstPlayerName + 40, c7F, true},  // his offensive position
      // His season's runs, passes, completions and punt returns: counts of 0 up to the most 16
      // bits hold, never below; his rushing yards may be below 0.
      {"FB3.1", firstPlayerReplay + 4, "\xFF\x7F", false},  {"FB3.1", firstPlayerReplay + 4, "\xFF\xFF", true},
      {"FB3.1", firstPlayerReplay + 26, std::string("\0\x80", 2), true},
      {"FB3.1", firstPlayerReplay + 28, "\xFF\xFF", true},  {"FB3.1", firstPlayerReplay + 61, "\xFF\xFF", true},
      {"FB3.1", firstPlayerReplay + 61, std::string("\0\0", 2), false},
      {"FB3.1", firstPlayerReplay + 6, "\xFF\xFF", false},
      // The game lines name two team numbers the league can hold (1 to 192; a team deleted after
      // it played keeps its lines, so 5 is no damage in the fixture's league of 4), or none in a
      // cleared line.
      {"SCORES", 0, std::string(1, '\x05'), false},     {"SCORES", 0, std::string(1, '\xC0'), false},
      {"SCORES", 0, std::string(1, '\xC1'), true},      {"SCORES", 1, std::string(1, '\xC0'), false},
      {"SCORES", 1, std::string(1, '\xC1'), true},      {"SCORES", 0, std::string(1, '\0'), true},
      {"SCORES", 1, std::string(1, '\0'), true},        {"SCORES", 0, std::string("\0\0", 2), false},
      {"SCORES", 0, std::string(1, '\x02'), true},  // a team against itself (its opponent is 2)
      {"SCORES", 5, std::string(1, '\x02'), false},     {"SCORES", 5, std::string(1, '\x03'), true},
      // Its home team (0 in a line of no home) is one of its two teams, and the side of its team
      // is the home side when its team is the home team: the first line's team 1 played at team
      // 2 as the visitors, the second line's team 2 at home.
      {"SCORES", 2, std::string(1, '\x02'), false},     {"SCORES", 2, std::string(1, '\x01'), true},
      {"SCORES", 2, std::string(1, '\x03'), true},      {"SCORES", 42, std::string(1, '\x02'), false},
      {"SCORES", 42, std::string(1, '\x01'), true},
      // Its weather texts and its import and internet marks.
      {"SCORES", 8, "N", false},         {"SCORES", 8, c1F, true},          {"SCORES", 14, c7F, true},
      {"SCORES", 32, "Y", false},        {"SCORES", 37, c1F, true},
      // A scheduled game: its status, its teams (any the league can hold: a game of a team not
      // in use is kept, marked) and its texts.
      {"SKED", 0, "D", false},           {"SKED", 0, "Q", true},            {"SKED", 0, " ", false},
      {"SKED", 2, std::string(1, '\xC0'), false},       {"SKED", 2, std::string(1, '\xC1'), true},
      {"SKED", 4, std::string(1, '\xC0'), false},       {"SKED", 4, std::string(1, '\xC1'), true},
      {"SKED", 13, c1F, true},           {"SKED", 13, "~", false},          {"SKED", 224, c7F, true},
      {"FbRules", 80, c1F, true},        {"FbRules", 80, "~", false},       {"FbRules", 380, c7F, true},
      {"FbRules", 33, c80, false},
      {"DIVISION", 1, c1F, true},        {"DIVISION", 1, "~", false},       {"DIVISION", 1, c7F, true},
      {"AGENTS", 10, c1F, true},         {"AGENTS", 10, "Z", false},        {"AGENTS", 50, c7F, true},
      // The scouting logs' downs (0 ends the list), of the first and the last logged play.
      {"FbScoutOffense", 0, std::string(1, '\x04'), false}, {"FbScoutOffense", 0, std::string(1, '\x05'), true},
      {"FbScoutOffense", 29990, std::string(1, '\x05'), true},
      {"FbScoutDefense", 10, std::string(1, '\x04'), false}, {"FbScoutDefense", 10, std::string(1, '\x05'), true},
      // A player's last-game data: its marker, the opponents of his highs and of his last game.
      {"FbGameData", 0, std::string(1, '\x63'), false},  {"FbGameData", 0, std::string(1, '\x62'), true},
      {"FbGameData", 0, std::string(1, '\x64'), true},   {"FbGameData", 0, std::string(1, '\0'), false},
      {"FbGameData", 151, std::string(1, '\xC0'), false}, {"FbGameData", 151, std::string(1, '\xC1'), true},
      {"FbGameData", 90, std::string(1, '\xC1'), true},
      {"FBNicknames", 0, std::string(1, '\x16'), false}, {"FBNicknames", 0, std::string(1, '\x17'), true},
      {"FBNicknames", 1, c1F, true},     {"FBNicknames", 24, c7F, true},    {"FBNicknames", 1, "A", false},
      {"FBAlternate", 1, std::string(1, '\xFA'), false}, {"FBAlternate", 1, std::string(1, '\xFB'), true},
      {"FBAlternate", 8, std::string(1, '\xFB'), true},  {"FBAlternate", 4, std::string(1, '\xFB'), true},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.file) + " byte " + std::to_string(c.at) + " = " +
                             std::to_string(static_cast<uint8_t>(c.bytes[0]));
    test::RestoreFixtureLeague();
    RecordBooks.RecordBookFolder = Folders.LeagueFolder;
    RecordBooks.RecordBook[1][1].Holder = "Holder,A";
    ASSERT_TRUE(SaveRecordBook());
    ASSERT_NO_FATAL_FAILURE(WriteTheFilesOfAPlayedLeague()) << what;
    LoadLeague();  // what a first opening writes, written before the check is tried
    std::string bytes = ReadFileBytes(Folders.LeagueFolder + c.file).value_or("");
    ASSERT_GE(bytes.size(), c.at + c.bytes.size()) << what;
    bytes.replace(c.at, c.bytes.size(), c.bytes);
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + c.file, bytes)) << what;
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    League.TeamCityNames[1].clear();
    LoadLeague();
    if (c.named) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << what;
      EXPECT_EQ(test::Messages().log[0].text.rfind("The league file " + Folders.LeagueFolder + c.file + " is missing or damaged", 0), 0u)
          << what << ": " << test::Messages().log[0].text;
      EXPECT_EQ(test::LeagueFolderFiles(), before) << what;
      EXPECT_TRUE(League.TeamCityNames[1].empty()) << what << ": the league was opened";
    } else {
      EXPECT_TRUE(test::Messages().log.empty()) << what << ": " << test::Messages().log.front().text;
      EXPECT_FALSE(League.TeamCityNames[1].empty()) << what << ": the league was not opened";
    }
    fs::remove_all(LeagueHost());
  }
}

TEST_F(DamagedLeague, AnAddressBookThatCannotBeReadIsNamedOnceAndKept) {
  const std::string path = Folders.LeagueFolder + AddressBookFileName;
  const fs::path host = LeagueHost() / AddressBookFileName;
  AddressBooks.LeagueAddressBook.MemberInUse[0] = 1;
  AddressBooks.LeagueAddressBook.MemberText[0] = "First Member";
  ASSERT_TRUE(SaveAddressBook());
  const std::string written = ReadFileBytes(path).value();
  ASSERT_EQ(written.size(), static_cast<std::size_t>(AddressBookRecord::RecordLength));
  constexpr std::uintmax_t Least = AddressBookHeaderLength + AddressBookRecord::BookLength;
  struct Case {
    const char* what;
    std::function<void()> damage;
    bool named;
  };
  const auto sized = [&](std::uintmax_t bytes) { return [&host, bytes] { fs::resize_file(host, bytes); }; };
  const Case cases[] = {
      {"a folder in its place", [&] { fs::remove(host); fs::create_directory(host); }, true},
      {"one byte short of the book", sized(Least - 1), true},
      {"one byte past its record", sized(AddressBookRecord::RecordLength + 1), true},
      {"foreign bytes past its record", [&] { ASSERT_TRUE(WriteFileBytes(path, ForeignBytes(40000))); }, true},
      {"as written", [] {}, false},
      {"just the header and the book", sized(Least), false},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove_all(host, ec);
    ASSERT_TRUE(WriteFileBytes(path, written)) << c.what;
    c.damage();
    const auto before = test::LeagueFolderFiles();
    AddressBooks = AddressBookState{};
    test::Messages().log.clear();
    LoadAddressBook();
    LoadAddressBook();  // each activation reads it again
    if (c.named) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      // A folder is said to be one; a file of the wrong bytes is simply named.
      const std::string why = fs::is_directory(host) ? " (is a folder)" : "";
      EXPECT_EQ(test::Messages().log[0].text,
                "The address book " + path + " could not be read" + why + ". An empty address book is used.")
          << c.what;
      EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[0], 0) << c.what;
    } else {
      EXPECT_TRUE(test::Messages().log.empty()) << c.what;
      EXPECT_EQ(Trim(AddressBooks.LeagueAddressBook.MemberText[0]), "First Member") << c.what;
    }
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
  }
}

TEST_F(DamagedLeague, RostersOfBothLayoutsAtTheirLimitsLoad) {
  EXPECT_TRUE(RosterFileFitsItsTeam(1));  // 80,000 bytes, the current layout
  fs::resize_file(LeagueHost() / "FB3.1", 80001);  // a byte more: written with other records
  EXPECT_FALSE(RosterFileFitsItsTeam(1));
  fs::resize_file(LeagueHost() / "FB3.1", 80000);
  EXPECT_TRUE(RosterFileFitsItsTeam(1));
  fs::resize_file(LeagueHost() / "FB3.1", 79900);  // one record short
  EXPECT_FALSE(RosterFileFitsItsTeam(1));
  test::Messages().log.clear();
  fs::remove(LeagueHost() / "FB3.2");  // a team without players yet
  EXPECT_TRUE(RosterFileFitsItsTeam(2));
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
