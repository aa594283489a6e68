/*
 * Runs the league folder commands (create blank, delete, copy, backup) against a fixture league on
 * a C: drive that is mapped to host folders. Each command reports through the headless message log
 * and takes its answers from a scripted list, so tests check the wording as well as the files.
 * Folders.LeagueFolder names the active league: creating and copying move it, while a refused or
 * failed command must leave it. The last group kills backups in forked children and inspects the
 * folders they leave behind.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueFolders.h"
#include "platform/FolderSwap.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Ends in a backslash, so a league name can be appended directly.
constexpr const char* Seasons = "C:\\tolvenmark-data\\football\\Seasons\\";

class LeagueFoldersTest : public test::LeagueFixture {
 protected:
  // The base fixture goes first because it prepares the league these settings refer to. Clearing
  // the log last keeps setup messages out of the counts the tests make.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    test::Messages().log.clear();
  }

  // With nothing logged this returns a blank message, so a missing message fails the text
  // comparison instead of calling back() on an empty log. The reference points into the log, so it
  // must not be kept across a clear or a new message.
  const HeadlessMessages::Shown& LastMessage() {
    static const HeadlessMessages::Shown none{};
    return test::Messages().log.empty() ? none : test::Messages().log.back();
  }
};

// ---- Blank leagues ----

void CreateLeague(const std::string& name, int divisions, int teams, int namesIndex = 0) {
  // The creation window's choices live in the global BlankLeague, so a helper call overwrites what
  // the previous one left there.
  BlankLeague.FolderName = name;
  BlankLeague.Divisions = divisions;
  BlankLeague.TeamsPerDivision = teams;
  BlankLeague.TeamNamesIndex = namesIndex;
  // The year is chosen by its place in a list that begins at FirstBlankTeamYear, hence the
  // subtraction.
  BlankLeague.TeamYearIndex = 1990 - FirstBlankTeamYear;
  // A failed ASSERT in a helper returns from the helper only: the load is skipped, but the calling
  // test goes on.
  ASSERT_TRUE(CreateBlankLeague());
  LoadLeague();
}

// Every blank team draws readable colours and its coach plan follows the chosen year's era.
TEST_F(LeagueFoldersTest, BlankTeamsReadAndPlayTheirChosenSeason) {
  for (const int year : {1930, 1950, 1990}) {
    // Each year needs a folder name of its own, because creating a league under an existing name
    // is refused.
    BlankLeague.FolderName = "Blank " + std::to_string(year);
    BlankLeague.Divisions = 1;
    BlankLeague.TeamsPerDivision = 2;
    BlankLeague.TeamNamesIndex = 0;
    BlankLeague.TeamYearIndex = year - FirstBlankTeamYear;
    ASSERT_TRUE(CreateBlankLeague()) << year;
    LoadLeague();
    for (int t = 1; t <= 2; ++t) EXPECT_TRUE(test::ReadableAndOfItsSeason(t, year)) << year;
  }
}

TEST_F(LeagueFoldersTest, BlankDivisionsTakeTheirTeamNumberBlocks) {
  CreateLeague("Three", 3, 8);
  // With three divisions the blocks start 16 numbers apart: 1, 17 and 33. Eight teams fill 1 to 8,
  // 17 to 24 and 33 to 40, so the ninth team is number 17 and the 24th is number 40. Numbers
  // between the blocks stay blank.
  EXPECT_EQ(League.TeamCityNames[1], "Team 1");
  EXPECT_EQ(League.TeamCityNames[8], "Team 8");
  EXPECT_EQ(League.TeamCityNames[9], "");
  EXPECT_EQ(League.TeamCityNames[17], "Team 9");
  EXPECT_EQ(League.TeamCityNames[40], "Team 24");
  TeamRecord team;
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  // Records in the teams file go by team number, not by running count, so "Team 9" is read from
  // record 17.
  teams.ReadRecord(17, team);
  EXPECT_EQ(Trim(team.LocationName), "Team 9");
  EXPECT_EQ(Trim(team.Nickname), "Team 9");
  EXPECT_EQ(team.SeasonYear, 1990);
  EXPECT_EQ(League.TeamMiscRecords[17].HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(League.TeamMiscRecords[17].RoadBackColor, 0);
}

TEST_F(LeagueFoldersTest, EightDivisionsLeaveTheLastFourNumbersOfDivisionSevenUnused) {
  CreateLeague("Eight", 8, 8);
  // Seven divisions of eight fill 1 to 56 without gaps. The eighth starts at 61, so the 57th team
  // is number 61 and the 64th is number 68.
  EXPECT_EQ(League.TeamCityNames[56], "Team 56");
  for (int t = 57; t <= 60; ++t) EXPECT_EQ(League.TeamCityNames[t], "") << t;
  EXPECT_EQ(League.TeamCityNames[61], "Team 57");
  EXPECT_EQ(League.TeamCityNames[68], "Team 64");
  EXPECT_EQ(League.TeamCityNames[69], "");
}

TEST_F(LeagueFoldersTest, FictionalNamesUseEachCityOnceThenNumberTheRest) {
  // One city for two teams: the first team takes it, and the second finds none left and falls back
  // to its number.
  ASSERT_TRUE(WriteFileBytes(Folders.ProgramFolder + "\\FbFictionalCities.txt", "Quillmoor Heights Extra\r\n"));
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1, 1);
  CreateLeague("Fiction", 1, 2, 1);
  EXPECT_EQ(League.TeamCityNames[1], "Quillmoor Heigh");  // cut to 15 characters
  EXPECT_EQ(League.TeamCityNames[2], "Team 2");
  TeamRecord team;
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  teams.ReadRecord(1, team);
  // The nickname gets the same shortened text as the city.
  EXPECT_EQ(Trim(team.Nickname), "Quillmoor Heigh");
}

TEST_F(LeagueFoldersTest, ABlankLeagueBecomesTheActiveLeagueEverywhere) {
  // Zero divisions make a league without teams whatever the team count says, which is why each
  // city name below is blank. The DIVISION file must exist all the same.
  CreateLeague("Pro", 0, 4);
  const std::string folder = std::string(Seasons) + "Pro\\";
  EXPECT_EQ(LastMessage().text, "PRO Created!");
  EXPECT_EQ(LastMessage().title, "Blank Folder Created!");
  EXPECT_EQ(Folders.LeagueFolder, folder);
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, folder);
  const auto lines = ReadQuotedLines(RecentListPath());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0][0], folder);
  int times = 0;
  // Compared without regard to case, so the same folder listed twice in different spelling would
  // count as two.
  for (const auto& line : lines) times += EqualNoCase(line[0], folder) ? 1 : 0;
  EXPECT_EQ(times, 1);
  EXPECT_EQ(Trim(LeagueRules.LeagueName), "Pro");
  for (int t = 1; t <= MaxTeamNumber; ++t) EXPECT_EQ(League.TeamCityNames[t], "") << t;
  EXPECT_TRUE(FileExists(folder + "DIVISION"));
}

TEST_F(LeagueFoldersTest, BlankLeagueNamesAreChecked) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The table below keeps a pointer into this string, so it has to outlive the loop.
  const std::string exists = std::string("'") + Seasons + "Fixture League' Already Exists!";
  const Case cases[] = {
      {"", "You Must Specify A Folder Name!"},
      {"   ", "You Must Specify A Folder Name!"},
      {"..\\Elsewhere", "A League Folder Name Can't Hold \\, /, : Or ..!"},
      {"a/b", "A League Folder Name Can't Hold \\, /, : Or ..!"},
      {"Fixture League", exists.c_str()},
  };
  const std::string active = Folders.LeagueFolder;
  for (const Case& c : cases) {
    BlankLeague.FolderName = c.name;
    EXPECT_FALSE(CreateBlankLeague()) << c.name;
    EXPECT_EQ(LastMessage().text, c.text) << c.name;
    EXPECT_EQ(LastMessage().title, "Invalid Choice!") << c.name;
    EXPECT_EQ(Folders.LeagueFolder, active);
  }
  // From the Seasons folder, "..\Elsewhere" would land here, one level up.
  EXPECT_FALSE(FolderExists("C:\\tolvenmark-data\\football\\Elsewhere"));
}

// A season folder a kill between the two renames of a folder swap left set aside (its name with
// ".gvold", nothing in its place) is put back by a new league made under its name, which then
// finds the name taken; it is never written over or deleted.
TEST_F(LeagueFoldersTest, ABlankLeagueUnderTheNameOfASeasonLeftAsideByAKillPutsItBackAndIsRefused) {
  ASSERT_TRUE(MakeFolder(std::string(Seasons) + "Old Season.gvold"));
  ASSERT_TRUE(WriteFileBytes(std::string(Seasons) + "Old Season.gvold\\NOTES.TXT", "the season before"));
  const fs::path aside = *MapPath(std::string(Seasons) + "Old Season.gvold");
  const std::string active = Folders.LeagueFolder;
  BlankLeague.FolderName = "Old Season";
  BlankLeague.Divisions = 0;
  BlankLeague.TeamsPerDivision = 4;
  EXPECT_FALSE(CreateBlankLeague());
  // The order matters: the set-aside folder has to come back before the name is checked. Checked
  // first, the name would look free and the new league would take the old season's place.
  EXPECT_EQ(LastMessage().text, std::string("'") + Seasons + "Old Season' Already Exists!");
  EXPECT_EQ(Folders.LeagueFolder, active);
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_EQ(ReadFileBytes(std::string(Seasons) + "Old Season\\NOTES.TXT").value_or(""), "the season before");
  EXPECT_FALSE(FileExists(std::string(Seasons) + "Old Season\\CITY")) << "the season was written over";
}

// ---- Delete ----

TEST_F(LeagueFoldersTest, DeletionRefusesTheSeasonsFolderOutsideFoldersAndTheActiveLeague) {
  ASSERT_TRUE(MakeFolder("C:\\Outside"));
  struct Case {
    std::string folder, text;
  };
  // The cases cover the Seasons folder in another case and with or without its final backslash, a
  // folder elsewhere, and a path that begins inside Seasons but climbs three levels to C:\Outside.
  // The active league is given in lower case, so a comparison that minds case would let it be
  // deleted.
  const Case cases[] = {
      {"C:\\tolvenmark-data\\football\\seasons", "Double-Click A Valid Season Folder!"},
      {Seasons, "Double-Click A Valid Season Folder!"},
      {"C:\\Outside", "Double-Click A Valid Season Folder!"},
      {std::string(Seasons) + "..\\..\\..\\Outside", "Double-Click A Valid Season Folder!"},
      {std::string(Seasons) + "fixture league", "You Can't Delete The Active League Folder!"},
  };
  for (const Case& c : cases) {
    test::Messages().log.clear();
    EXPECT_FALSE(DeleteLeagueFolder(c.folder)) << c.folder;
    // Exactly one message means the refusal came before either confirmation question was asked.
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.folder;
    EXPECT_EQ(LastMessage().text, c.text) << c.folder;
    EXPECT_EQ(LastMessage().title, "Invalid Selection!") << c.folder;
  }
  EXPECT_TRUE(FolderExists("C:\\Outside"));
  EXPECT_TRUE(FolderExists(Folders.LeagueFolder));
}

TEST_F(LeagueFoldersTest, ALinkIntoAnotherFolderIsNeverFollowed) {
  ASSERT_TRUE(MakeFolder("C:\\Outside"));
  ASSERT_TRUE(WriteFileBytes("C:\\Outside\\keep.txt", "keep"));
  // The link itself sits in Seasons, so its path text looks like that of a season folder. Only
  // where it leads shows that deleting through it would reach keep.txt.
  std::filesystem::create_directory_symlink(*MapPath("C:\\Outside"), *MapPath(std::string(Seasons)) / "Link");
  EXPECT_FALSE(DeleteLeagueFolder(std::string(Seasons) + "Link"));
  EXPECT_TRUE(FileExists("C:\\Outside\\keep.txt"));
}

TEST_F(LeagueFoldersTest, ASeasonFolderIsDeletedAfterTwoQuestions) {
  const std::string old = std::string(Seasons) + "Old";
  ASSERT_TRUE(MakeFolder(old));
  ASSERT_TRUE(WriteFileBytes(old + "\\TEAMS", "x"));
  // Answers are used up in order, one for each question. Yes then No shows that the second
  // question alone can still stop the deletion.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(DeleteLeagueFolder(old));
  EXPECT_TRUE(FolderExists(old));
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_TRUE(DeleteLeagueFolder(old));
  EXPECT_FALSE(FolderExists(old));
  // The log was cleared after the declined attempt, so these two are the questions of the second
  // attempt, with no message after success.
  ASSERT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log[0].text, "Delete?\r" + old);
  EXPECT_EQ(test::Messages().log[1].text, "Please Confirm!\rDelete?\r" + old);
  EXPECT_EQ(test::Messages().log[1].title, "Delete Season Folder?");
}

// ---- Copy and backup ----

TEST_F(LeagueFoldersTest, ACopyIntoAFolderHoldingFilesIsRefused) {
  const std::string target = ProposedCopyFolder();
  // The proposal is the active league's folder name with "Backup" added and a closing backslash.
  // That backslash decides how an existing folder is handled below.
  EXPECT_EQ(target, std::string(Seasons).substr(0, 3) + "tolvenmark-data\\football\\Seasons\\Fixture LeagueBackup\\");
  ASSERT_TRUE(MakeFolder(target));
  ASSERT_TRUE(WriteFileBytes(target + "TEAMS", "old"));
  const std::string active = Folders.LeagueFolder;
  EXPECT_FALSE(CopyDataBase(target));
  EXPECT_EQ(LastMessage().text, target + " already exists!");
  EXPECT_EQ(LastMessage().title, "Folder already exists!");
  EXPECT_EQ(Folders.LeagueFolder, active);
  // Without the final backslash the user is asked instead.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(CopyDataBase(target.substr(0, target.size() - 1)));
  EXPECT_EQ(LastMessage().text, "Folder already exists, overwrite?");
  EXPECT_EQ(ReadFileBytes(target + "TEAMS").value_or(""), "old");
}

TEST_F(LeagueFoldersTest, ACopyHoldsEveryFileAndBecomesTheActiveLeague) {
  // Taken before the copy, because a successful copy makes the target the active league.
  const auto before = test::LeagueFolderFiles();
  const std::string target = std::string(Seasons) + "Copy\\";
  ASSERT_TRUE(CopyDataBase(target));
  EXPECT_EQ(Folders.LeagueFolder, target);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_EQ(ReadQuotedLines(RecentListPath())[0][0], target);
}

TEST_F(LeagueFoldersTest, AnUnfinishedCopyLeavesTheActiveLeagueWhereItWas) {
  const std::string target = std::string(Seasons) + "Half\\";
  ASSERT_TRUE(MakeFolder(target));
  // The target holds no files, only this folder, so the copy is not refused as already existing.
  // It fails later, when TEAMS cannot be written as a file.
  ASSERT_TRUE(MakeFolder(target + "TEAMS"));  // a folder where a copied file belongs
  const std::string active = Folders.LeagueFolder;
  EXPECT_FALSE(CopyDataBase(target));
  EXPECT_NE(LastMessage().text.find("TEAMS"), std::string::npos);
  EXPECT_EQ(Folders.LeagueFolder, active);
  // An empty recent list counts as an empty name, which differs from the target, instead of
  // indexing a line that is not there.
  EXPECT_NE(ReadQuotedLines(RecentListPath()).empty() ? "" : ReadQuotedLines(RecentListPath())[0][0], target);
}

TEST_F(LeagueFoldersTest, ACopyOfAnEmptyLeagueStopsAfterSayingSo) {
  const std::string empty = std::string(Seasons) + "Empty\\";
  ASSERT_TRUE(MakeFolder(empty));
  // Set directly, without a load, since the copy takes its source from this path. The target must
  // not be created when there is nothing to put in it.
  Folders.LeagueFolder = empty;
  EXPECT_FALSE(CopyDataBase(std::string(Seasons) + "EmptyCopy\\"));
  EXPECT_EQ(LastMessage().text, "There are no files to install!");
  EXPECT_EQ(Folders.LeagueFolder, empty);
  EXPECT_FALSE(FolderExists(std::string(Seasons) + "EmptyCopy"));
}

TEST_F(LeagueFoldersTest, ABackupCopiesEveryFileAndLeavesTheSourceAsItWas) {
  const auto before = test::LeagueFolderFiles();
  const std::string target = "C:\\Backups";
  ASSERT_TRUE(MakeFolder(target));
  ASSERT_TRUE(WriteFileBytes(target + "\\TEAMS", "an older backup"));
  ASSERT_TRUE(BackupLeague(target));
  EXPECT_EQ(LastMessage().text, "Backup Complete!");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  // A file missing from the backup reads as "?", so it shows up as a difference under its own
  // name.
  for (const auto& [name, bytes] : before) EXPECT_EQ(ReadFileBytes(target + "\\" + name).value_or("?"), bytes) << name;
}

TEST_F(LeagueFoldersTest, ABackupThatCannotCopyAFileSaysWhichAndIsNotComplete) {
  const std::string target = "C:\\Backups";
  ASSERT_TRUE(MakeFolder(target));
  ASSERT_TRUE(MakeFolder(target + "\\TEAMS"));  // a folder where a copy belongs
  EXPECT_FALSE(BackupLeague(target));
  EXPECT_NE(LastMessage().text.find("TEAMS"), std::string::npos);
  // The whole log is searched, not just the last message, because a completion notice shown before
  // the error would be just as wrong.
  for (const auto& shown : test::Messages().log) EXPECT_NE(shown.text, "Backup Complete!");
}

// ---- A backup or copy is whole or not there ----

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  // The folder must end in a backslash, as names are appended to it directly. An unreadable file
  // is entered as "?" and so still counts as a difference.
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFiles(folder)) files[name] = ReadFileBytes(folder + name).value_or("?");
  return files;
}

// _exit skips destructors, exit handlers and stream flushing, so no cleanup runs, much as in a
// real kill. Status 0 is neither of the codes a finished backup gives.
[[noreturn]] void EndBackupProcessNow() { ::_exit(0); }

// A backup run in a child killed at low-level write `killAt` (none at 0); true when it ran
// to its end.
bool BackupInChild(const std::string& target, int64_t killAt) {
  // The child works on its own copy of the globals, so the fault point and any change to Folders
  // end with it, and only its work on disk remains. Status 3 means the backup succeeded, 4 that it
  // returned failure and 0 that it was cut off. The result is therefore false for a failure as
  // well as for a kill. Leaving through _exit also keeps the child from running the remaining
  // tests.
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndBackupProcessNow);
    ::_exit(BackupLeague(target) ? 3 : 4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

TEST_F(LeagueFoldersTest, ABackupKilledAtAnyWriteLeavesTheOlderBackupWholeOrTheNewOneWhole) {
  const std::string target = "C:\\Backups\\";
  ASSERT_TRUE(MakeFolder(target));
  ASSERT_TRUE(WriteFileBytes(target + "TEAMS", "an older backup"));
  ASSERT_TRUE(WriteFileBytes(target + "NOTES.TXT", "the user's own file"));
  const auto older = FolderFiles(target);
  auto newer = test::LeagueFolderFiles();
  // A backup keeps files in the target that the league does not have, so the finished state is the
  // league's files plus this one.
  newer["NOTES.TXT"] = "the user's own file";
  const fs::path host = *MapPath(target);
  const fs::path kept = test::DriveC() / "older-backup";
  test::CopyTree(host, kept);

  int kills = 0;
  // The kill point moves one write later each round. Once k is past the last write the backup
  // finishes and the loop ends; 500 is only an upper bound.
  for (int64_t k = 1; k <= 500; ++k) {
    // Only the target is restored. Whatever a kill left beside it stays, so later rounds also
    // start among the remains of earlier ones.
    fs::remove_all(host);
    test::CopyTree(kept, host);
    const bool finished = BackupInChild(target, k);
    const auto now = FolderFiles(target);
    EXPECT_TRUE(now == older || now == newer) << "killed at write " << k;
    if (finished) {
      EXPECT_EQ(now, newer);
      break;
    }
    ++kills;
  }
  // Guards against an empty pass: if the fault point never fired, the first round would finish and
  // nothing would have been tested.
  EXPECT_GT(kills, 5);
  // A run after a killed one finishes, and leaves nothing beside the backup.
  fs::remove_all(host);
  test::CopyTree(kept, host);
  // Stopping at the third write leaves an early, partial backup for the next run to deal with.
  ASSERT_FALSE(BackupInChild(target, 3));
  ASSERT_TRUE(BackupLeague(target));
  EXPECT_EQ(FolderFiles(target), newer);
  EXPECT_FALSE(FolderExists(FolderBuildPath(target)));
  // Searching for ".gv" also finds an older backup still set aside under its ".gvold" name.
  for (const std::string& folder : ListFolders("C:\\")) EXPECT_EQ(folder.find(".gv"), std::string::npos) << folder;
}

TEST_F(LeagueFoldersTest, ABackupAndACopyLeaveTheSaveJournalAndTemporaryFilesBehind) {
  // Both files are planted in the source league and stay there, so the backup and the later copy
  // each have to pass over them while still taking the real TEAMS.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + JournalFileName, "GVJOURN2 of this folder"));
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "TEAMS" + TemporaryFileSuffix, "half"));
  const std::string backup = "C:\\Backups\\";
  ASSERT_TRUE(MakeFolder(backup));
  ASSERT_TRUE(BackupLeague(backup));
  EXPECT_FALSE(FileExists(backup + JournalFileName));
  EXPECT_FALSE(FileExists(backup + "TEAMS" + TemporaryFileSuffix));
  EXPECT_TRUE(FileExists(backup + "TEAMS"));
  const std::string copy = std::string(Seasons) + "Copy\\";
  ASSERT_TRUE(CopyDataBase(copy));
  EXPECT_FALSE(FileExists(copy + JournalFileName));
  EXPECT_TRUE(FileExists(copy + "TEAMS"));
}

TEST_F(LeagueFoldersTest, ABackupThatFailsHalfWayLeavesTheOlderBackupAsItWas) {
  const std::string target = "C:\\Backups\\";
  ASSERT_TRUE(MakeFolder(target));
  // This file could be copied without trouble, so a backup that replaced files one by one might
  // change it before failing on TEAMS. Its old content shows that nothing was swapped in early.
  ASSERT_TRUE(WriteFileBytes(target + "CITY", "older city"));
  ASSERT_TRUE(MakeFolder(target + "TEAMS"));  // a folder where a copied file belongs
  const auto older = FolderFiles(target);
  EXPECT_FALSE(BackupLeague(target));
  EXPECT_EQ(FolderFiles(target), older);
  EXPECT_TRUE(FolderExists(target + "TEAMS"));
  // A failure the program itself notices must also clear away its half-built folder, not leave it
  // for a later run.
  EXPECT_FALSE(FolderExists(FolderBuildPath(target)));
}

}  // namespace
}  // namespace gv
