/*
 * Exercises zip unpacking, league packing and season installs, image packs and the Qt windows
 * around them, working on files under a drive C that lives in a host folder. The first tests call
 * LibZip directly on small archives built with libzip; the LeagueArchives tests put LibZip into
 * Services and go through ZipLeagueFiles and InstallSeason; the PackageWindows tests open windows
 * and act on their widgets. Inputs and results pass through shared globals such as Folders,
 * ZipLeague, SeasonInstall and LeagueRules, and what the user was told is read from
 * test::Messages().log. A fixture's SetUp therefore has to make the folders and load the league
 * before a test body touches those globals.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/SeasonInstall.h"
#include "leaguetools/TeamMods.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/PackageWindows.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/LibZip.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "platform/Today.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Turns a path as the program writes it, such as C:\outbox, into the host's own path. Needed
// wherever std::filesystem or LibZip is called directly; program functions such as ReadFileBytes
// take the C: form.
fs::path Host(const std::string& winPath) { return MapPath(winPath).value(); }

// Builds an archive whose entry names are stored exactly as given, so a test can include climbing
// or absolute ones. ZIP_TRUNCATE empties an archive already at that path, which lets a loop reuse
// one file name. The ASSERT macros return from this helper alone; the calling test runs on with
// the failure recorded.
void MakeArchive(const fs::path& zipPath, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* za = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(za, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The last argument 0 leaves the buffer with the caller: libzip keeps a pointer and reads the
    // bytes during zip_close. The entries must stay alive until then, which the reference
    // parameter ensures for a temporary list in the call.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(za), 0);
}

// ---- Unpacking into one folder ----

TEST(FlatUnpack, EveryEntryLandsDirectlyInTheFolder) {
  const fs::path dir = test::DriveC() / "flat";
  fs::create_directories(dir / "out");
  MakeArchive(dir / "a.zip", {{"deep/er/one.txt", "1"}, {"two.txt", "2"}, {"folder/", ""}});
  const ZipResult r = LibZip().UnpackFlat((dir / "a.zip").string(), (dir / "out").string());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(fs::is_regular_file(dir / "out" / "one.txt"));
  EXPECT_TRUE(fs::is_regular_file(dir / "out" / "two.txt"));
  EXPECT_FALSE(fs::exists(dir / "out" / "deep"));
  EXPECT_FALSE(fs::exists(dir / "out" / "folder"));
}

TEST(FlatUnpack, AClimbingOrAbsoluteEntryRefusesTheWholeArchive) {
  const fs::path dir = test::DriveC() / "flat";
  fs::create_directories(dir / "out");
  for (const char* bad : {"../evil.txt", "/abs.txt", "sub/../../evil.txt"}) {
    // The good entry stands before the bad one, so a missing fine.txt shows that the refusal
    // covers entries that precede the offending name too. Seen from out, both ../evil.txt and
    // sub/../../evil.txt resolve to flat/evil.txt, the place the last check looks at.
    MakeArchive(dir / "b.zip", {{"fine.txt", "ok"}, {bad, "x"}});
    const ZipResult r = LibZip().UnpackFlat((dir / "b.zip").string(), (dir / "out").string());
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_FALSE(fs::exists(dir / "out" / "fine.txt")) << bad;
    EXPECT_FALSE(fs::exists(dir / "evil.txt")) << bad;
  }
}

// ---- One named entry ----

TEST(EntryUnpack, OnlyTheNamedEntryLandsAndReplacesTheOldFile) {
  const fs::path dir = test::DriveC() / "entry";
  fs::create_directories(dir / "out");
  std::ofstream(dir / "out" / "SKED", std::ios::binary) << "old";
  // The entry is stored as sked but asked for as SKED: the match ignores case, and the file takes
  // the requested spelling, replacing the old SKED. The climbing entry does not refuse the archive
  // here as it would in UnpackFlat, because it is not the one asked for.
  MakeArchive(dir / "a.zip", {{"fb3.1", "team"}, {"sked", "new"}, {"../evil.txt", "x"}});
  ZipResult r = LibZip().UnpackEntry((dir / "a.zip").string(), "SKED", (dir / "out").string());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(test::ReadHostFile("entry/out/SKED"), "new");
  EXPECT_FALSE(fs::exists(dir / "out" / "fb3.1"));

  // A missing entry, an entry that would climb out and a missing archive are refused.
  for (const char* name : {"TEAMS", "../evil.txt"}) {
    // TEAMS is not in the archive, while ../evil.txt is, so the second name is refused for where
    // it would land and not for being absent. Both refusals must carry an error text.
    r = LibZip().UnpackEntry((dir / "a.zip").string(), name, (dir / "out").string());
    EXPECT_FALSE(r.ok) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "evil.txt"));
  EXPECT_FALSE(LibZip().UnpackEntry((dir / "none.zip").string(), "SKED", (dir / "out").string()).ok);
}

// ---- A league packed and installed again ----

class LeagueArchives : public test::LeagueFixture {
 protected:
  // The base SetUp runs first, and LibZip is put into Services after it so that packing and
  // installing work on real archives. The folders are set and made before LoadLeague and
  // LoadLeagueRules read from them.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    Services().zip = std::make_shared<LibZip>();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    Folders.DataDrive = "C:";
    CreateDataFolders();
    LoadLeague();
    LoadLeagueRules();
  }
};

TEST_F(LeagueArchives, PackThenInstallGivesByteIdenticalLeagueFiles) {
  {
    // The inner block closes the score file before the league is packed. The two records stand for
    // one game, week 3 between teams 1 and 2, and the film file written below is named for the
    // same week and teams.
    RecordFile scores(LeagueFilePath("SCORES"), ScoreRecord::RecordLength);
    ScoreRecord r;
    r.TeamNumber = 1;
    r.OpponentNumber = 2;
    r.HomeTeamNumber = 2;
    r.Week = 3;
    scores.WriteFreshRecord(1, r);
    scores.WriteFreshRecord(2, r);
    ASSERT_TRUE(scores.Flush());
  }
  WriteFileBytes(LeagueFilePath("BOX1.BOX"), "box one");
  WriteFileBytes(LeagueFilePath(FilmFileNameFor(3, League.TeamCityNames[1], League.TeamCityNames[2])), "film");
  if (!FileExists(LeagueFilePath("SKED"))) WriteFileBytes(LeagueFilePath("SKED"), std::string(350, 'S'));
  OpenZipLeagueFiles();
  // Name and folder are set after OpenZipLeagueFiles so that these are the values in force when
  // ZipLeagueFiles runs. Together they give C:\outbox\FBTrip.zip.
  ZipLeague.NameText = "FBTrip";
  ZipLeague.TargetFolder = "C:\\outbox";
  MakeFolder(ZipLeague.TargetFolder);
  ASSERT_TRUE(ZipLeagueFiles()) << test::Messages().log.back().text;
  const std::vector<std::string> entries = LibZip().List(Host("C:\\outbox\\FBTrip.zip").string());
  ASSERT_FALSE(entries.empty());
  // A packed league is flat: a slash or backslash in an entry name would mean that a folder path
  // had been stored with the file.
  for (const std::string& e : entries) {
    EXPECT_EQ(e.find('/'), std::string::npos) << e;
    EXPECT_EQ(e.find('\\'), std::string::npos) << e;
  }

  // Copied before the install because a successful InstallSeason switches Folders.LeagueFolder to
  // the new season; without the copy, the comparison below would set the new folder against
  // itself.
  const std::string source = Folders.LeagueFolder;
  SeasonInstall.FolderPath = "C:\\outbox";
  SeasonInstall.NewFolderText = "FBTrip";
  ASSERT_TRUE(InstallSeason("FBTrip.zip")) << test::Messages().log.back().text;
  const std::string target = "C:\\tolvenmark-data\\football\\Seasons\\FBTrip\\";
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, target));
  std::vector<std::string> same = {"TEAMS", "SCORES", "SKED", "BOX1.BOX"};
  // One team file per fixture team, numbered from 1: FB3.1, FB3.2 and so on. FbRules is not in the
  // list, since an install changes the roster warning edition held there.
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) same.push_back("FB3." + std::to_string(t));
  for (const std::string& name : same) {
    EXPECT_EQ(ReadFileBytes(target + name), ReadFileBytes(source + name)) << name;
  }
  EXPECT_EQ(LeagueRules.RosterWarningEdition, 0);
}

// The seasons folder on a small disk with no room, or too little for the league: the install
// fails, names the season as the user named it and why, and leaves the seasons folder as it
// was (no folder of the season, no build folder); with room the same archive installs.
TEST_F(LeagueArchives, OnAFullDiskTheInstallLeavesNoFolderAndSaysWhichSeasonAndWhy) {
  SetDiskSync(false);
  OpenZipLeagueFiles();
  ZipLeague.NameText = "FBTrip";
  ZipLeague.TargetFolder = "C:\\outbox";
  MakeFolder(ZipLeague.TargetFolder);
  ASSERT_TRUE(ZipLeagueFiles()) << test::Messages().log.back().text;
  SeasonInstall.FolderPath = "C:\\outbox";
  const std::string active = Folders.LeagueFolder;
  const fs::path seasons = Host(SeasonsFolderOn("C:"));
  const fs::path pristine = test::DriveC() / "seasons-before-the-install";
  test::SmallDisk disk;
  // The small disk takes the place of the seasons folder, and pristine names where the folder's
  // earlier contents are kept. PutFilesBack refills the disk from there, so one round's leftovers
  // cannot reach the next.
  ASSERT_TRUE(test::MountOverFolder(disk, seasons, pristine)) << "the small disk cannot be made: " << disk.problem;
  for (const int64_t kilobytes : {0, 8, 64, 256}) {
    SCOPED_TRACE(std::to_string(kilobytes) + " KB free");
    // Puts the starting files back and leaves the given room: 8 becomes 8 * 1024 = 8192 bytes, and
    // 0 leaves none. The tree is read after this step, so the later comparison shows the effect of
    // the install alone.
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, kilobytes * 1024)) << disk.problem;
    const test::HostTree before = test::ReadHostTree(seasons);
    SeasonInstall.NewFolderText = "FBTrip";
    // Cleared in each round so that back() below is this install's message and not one left from
    // the packing or from a smaller size.
    test::Messages().log.clear();
    EXPECT_FALSE(InstallSeason("FBTrip.zip"));
    ASSERT_FALSE(test::Messages().log.empty());
    const auto& told = test::Messages().log.back();
    EXPECT_EQ(told.title, "Season Not Installed!");
    EXPECT_EQ(told.text, "The season FBTrip was not installed: no space is left on the disk. No folder was made for it, "
                         "and the active league was not changed.");
    // The message may show neither the .gvnew working name nor the host folder behind drive C; the
    // user knows the season only by the name typed.
    EXPECT_EQ(told.text.find(".gvnew"), std::string::npos);
    EXPECT_EQ(told.text.find(test::DriveC().string()), std::string::npos);
    EXPECT_TRUE(test::ReadHostTree(seasons) == before) << "the seasons folder changed";
    EXPECT_EQ(Folders.LeagueFolder, active);
    // Stops at the first size that fails, since the remaining sizes would mostly repeat the same
    // report.
    if (::testing::Test::HasFailure()) return;
  }
  // 32 << 20 is 33,554,432 bytes, or 32 MB. The archive has not been touched since the failed
  // rounds, so success now shows that lack of room was what stopped them.
  ASSERT_TRUE(disk.LeaveFree(int64_t{32} << 20)) << disk.problem;
  SeasonInstall.NewFolderText = "FBTrip";
  ASSERT_TRUE(InstallSeason("FBTrip.zip")) << test::Messages().log.back().text;
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, SeasonsFolderOn("C:") + "FBTrip\\"));
  // The string in active still names the old league folder, while Folders.LeagueFolder now names
  // the installed one, so this compares two different files.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "TEAMS"), ReadFileBytes(active + "TEAMS"));
  SetDiskSync(true);
}

// The install on a seasons folder whose disk fills at each of its writes in turn, its
// unpacking, its rules and the league's opening: the season is installed whole, its roster
// warning to come again, and "Installation Complete!" is said; or the seasons folder is as it
// was and the one message names the season and why. Nothing says the season was installed after
// a write that failed.
TEST_F(LeagueArchives, AnInstallFilledAtAnyWriteIsWholeOrLeavesTheSeasonsFolderAsItWasAndSaysWhy) {
  SetDiskSync(false);
  // A nonzero edition is saved before packing so that the zeros looked for later must come from
  // the install. 2021 is 7 * 256 + 229, so neither of its two bytes is zero to begin with.
  LeagueRules.RosterWarningEdition = 2021;
  ASSERT_TRUE(SaveLeagueRules());
  OpenZipLeagueFiles();
  ZipLeague.NameText = "FBTrip";
  ZipLeague.TargetFolder = "C:\\outbox";
  MakeFolder(ZipLeague.TargetFolder);
  ASSERT_TRUE(ZipLeagueFiles()) << test::Messages().log.back().text;
  SeasonInstall.FolderPath = "C:\\outbox";
  const std::string active = Folders.LeagueFolder;
  const fs::path seasons = Host(SeasonsFolderOn("C:"));
  const fs::path pristine = test::DriveC() / "seasons-before-the-walk";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, seasons, pristine)) << "the small disk cannot be made: " << disk.problem;
  const test::HostTree before = test::ReadHostTree(seasons);
  // Run in a child for each attempt. The return value is dropped because the outcome is judged
  // from the messages the child reports and from the files it leaves on the disk.
  const auto install = [] {
    SeasonInstall.NewFolderText = "FBTrip";
    (void)InstallSeason("FBTrip.zip");
  };
  // The installed season's rules: its roster warning comes again.
  const auto rearmed = [&](const test::HostTree& tree) {
    // Reads the two bytes at offsets 912 and 913 of the season's FbRules; both zero means that the
    // warning will be given again. The size test comes first, so a file cut short by a full disk
    // counts as not rearmed and is not read past its end.
    const auto rules = tree.find("FBTrip/FbRules");
    return rules != tree.end() && rules->second.size() > 913 && rules->second[912] == 0 && rules->second[913] == 0;
  };

  // A run with enough room comes first. The tree it leaves is the model of a whole install, and
  // each later run that claims success is compared with it.
  const test::ChildTold whole = test::RunInChildTelling(install);
  ASSERT_TRUE(whole.finished);
  ASSERT_EQ(whole.told, "Installation Complete!\n");
  const test::HostTree after = test::ReadHostTree(seasons);
  ASSERT_TRUE(after.contains("FBTrip/"));
  ASSERT_TRUE(rearmed(after));

  // Counts the runs that ended in a refusal. The check after the walk wants at least one;
  // otherwise a walk in which the disk never filled would pass without testing the failure branch.
  int stopped = 0;
  test::WalkFillPoints(disk, pristine, install, 11, [&](const test::FilledRun& run) {
    const std::string& when = run.when;
    const test::ChildTold& o = run.told;
    const test::HostTree left = test::ReadHostTree(seasons);
    // What the user was told selects the checks. A run that says it is complete must match the
    // model tree, and one that does not must match the starting tree, so a half-made season fails
    // in either branch.
    if (o.told.find("Installation Complete!") != std::string::npos) {
      // Installed: the season is whole, as with room, and nothing else was said.
      for (const auto& [name, bytes] : after)
        if (name.rfind("FBTrip/", 0) == 0)
          EXPECT_TRUE(left.contains(name) && left.at(name) == bytes) << when << ": " << name << " is not as installed";
      EXPECT_TRUE(rearmed(left)) << when << ": the installed season's roster warning will not come again";
      EXPECT_EQ(o.messages, 1) << when << ":\n" << o.told;
    } else {
      ++stopped;
      EXPECT_EQ(o.messages, 1) << when << ": not one message\n" << o.told;
      EXPECT_NE(o.told.find("The season FBTrip was not installed: no space is left on the disk."), std::string::npos)
          << when << ": not said which season and why\n" << o.told;
      EXPECT_TRUE(left == before) << when << ": the seasons folder is not as it was";
    }
  });
  EXPECT_GE(stopped, 1);
  // The installs ran in children, so this process keeps its own Folders, even after the runs that
  // succeeded and switched leagues in the child.
  EXPECT_EQ(Folders.LeagueFolder, active);
  SetDiskSync(true);
}

// The same walk for a season installed by its folder's name, the folder already in the seasons
// folder (no archive): the season's rules take its roster warning to come again and the league
// is switched to it with "Installation Complete!"; or the seasons folder is as it was, the
// active league is the one before, and the one message after the questions names the season
// as the user named it and why.
TEST_F(LeagueArchives, AFolderInstallFilledAtAnyWriteIsWholeOrLeavesTheSeasonsFolderAsItWasAndSaysWhy) {
  SetDiskSync(false);
  LeagueRules.RosterWarningEdition = 2021;
  ASSERT_TRUE(SaveLeagueRules());
  const std::string active = Folders.LeagueFolder;
  const fs::path seasons = Host(SeasonsFolderOn("C:"));
  fs::create_directories(seasons);
  // The active league is copied in as FBHome before the small disk is mounted, so it becomes part
  // of the pristine contents. It brings along FbRules with edition 2021, which the check on before
  // relies on.
  fs::copy(Host(active), seasons / "FBHome", fs::copy_options::recursive);
  const fs::path pristine = test::DriveC() / "seasons-before-the-folder-walk";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, seasons, pristine)) << "the small disk cannot be made: " << disk.problem;
  const test::HostTree before = test::ReadHostTree(seasons);
  ASSERT_TRUE(before.contains("FBHome/FbRules"));
  const auto install = [&] {
    SeasonInstall.NewFolderText = "FBHome";
    // The folder already exists, so the install asks two questions before it goes on. The answers
    // are set inside the lambda so that each run starts with both. The empty archive name passed
    // below selects an install by folder name alone.
    test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // A league switched to after an install said to have failed is one message more.
    if (!InstallSeason("") && Folders.LeagueFolder != active)
      ShowMessage("The active league is now " + Folders.LeagueFolder, "Switched");
  };
  const auto rearmed = [&](const test::HostTree& tree) {
    const auto rules = tree.find("FBHome/FbRules");
    return rules != tree.end() && rules->second.size() > 913 && rules->second[912] == 0 && rules->second[913] == 0;
  };
  // The starting rules must not look rearmed already, or the same check on the finished tree would
  // prove nothing.
  ASSERT_FALSE(rearmed(before));

  const test::ChildTold whole = test::RunInChildTelling(install);
  ASSERT_TRUE(whole.finished);
  // Two questions and one result make three messages. A fourth would appear if the install
  // reported failure and yet left the league switched, because the lambda then shows one more.
  // That test has to sit in the lambda, as the switch is visible only in the child.
  ASSERT_EQ(whole.messages, 3) << whole.told;
  ASSERT_TRUE(EndsWith(whole.told, "\nInstallation Complete!\n")) << whole.told;
  const test::HostTree after = test::ReadHostTree(seasons);
  ASSERT_TRUE(rearmed(after));

  int stopped = 0;
  test::WalkFillPoints(disk, pristine, install, 1, [&](const test::FilledRun& run) {
    const std::string& when = run.when;
    const test::ChildTold& o = run.told;
    const test::HostTree left = test::ReadHostTree(seasons);
    EXPECT_EQ(o.messages, 3) << when << ": not one message after the two questions\n" << o.told;
    if (o.told.find("Installation Complete!") != std::string::npos) {
      // rfind with position 0 tests for a prefix, so FBHome/FbRules is compared and a file of
      // another season is passed over.
      for (const auto& [name, bytes] : after)
        if (name.rfind("FBHome/", 0) == 0)
          EXPECT_TRUE(left.contains(name) && left.at(name) == bytes) << when << ": " << name << " is not as installed";
      EXPECT_TRUE(rearmed(left)) << when << ": the installed season's roster warning will not come again";
    } else {
      ++stopped;
      // The wording differs from the archive install: there no folder was made, while here the
      // user's folder was present beforehand and must be said to be unchanged. The text is matched
      // in two pieces, which leaves out the folder path between them.
      EXPECT_NE(o.told.find("The season FBHome was not installed: no space is left on the disk. The folder "),
                std::string::npos)
          << when << ": not said which season and why\n" << o.told;
      EXPECT_NE(o.told.find("is as it was, and the active league was not changed."), std::string::npos)
          << when << ":\n" << o.told;
      EXPECT_TRUE(left == before) << when << ": the seasons folder is not as it was";
    }
  });
  EXPECT_GE(stopped, 1);
  SetDiskSync(true);
}

TEST_F(LeagueArchives, ASecondImagePackLeavesNoEntryOfTheFirst) {
  WriteFileBytes(Folders.TeamLogoFolder + "one.jpg", std::string(20, '1'));
  WriteFileBytes(Folders.TeamLogoFolder + "two.jpg", std::string(20, '2'));
  test::LoadTeamInto(1, 1);
  // The picture goes into a pack by way of the team's LogoImageFile, so the name is set and saved
  // for both teams before a pack is made.
  League.TeamMiscRecords[1].LogoImageFile = "one.jpg";
  test::SaveTeamFrom(1, 1);
  test::LoadTeamInto(2, 1);
  League.TeamMiscRecords[2].LogoImageFile = "two.jpg";
  test::SaveTeamFrom(2, 1);
  MakeFolder("C:\\packs");
  ImagePacks.Folder = "C:\\packs";
  // With this kind chosen and the description Week 5, the pack is written as Football-Logos-Week
  // 5.zip.
  ImagePacks.Include[0] = true;
  ImagePacks.Description = "Week 5";
  ImagePacks.SelectedTeams = {1, 2};
  ASSERT_TRUE(CreateImagePacks());
  const fs::path pack = Host("C:\\packs\\Football-Logos-Week 5.zip");
  EXPECT_EQ(LibZip().List(pack.string()).size(), 2u);
  // The description is unchanged, so the second pack goes to the same path as the first. Adding to
  // the existing archive would leave one.jpg in it; the exact list below requires a fresh one.
  ImagePacks.SelectedTeams = {2};
  ASSERT_TRUE(CreateImagePacks());
  EXPECT_EQ(LibZip().List(pack.string()), (std::vector<std::string>{"two.jpg"}));
  EXPECT_EQ(test::Messages().log.back().title, "Zip Files Created!");

  // The picture is removed first, so finding it again with its 20 bytes proves that it came out of
  // the pack.
  DeleteFile(Folders.TeamLogoFolder + "two.jpg");
  ASSERT_TRUE(InstallImagePacks("C:\\packs", {"Football-Logos-Week 5.zip"}));
  EXPECT_EQ(FileLength(Folders.TeamLogoFolder + "two.jpg"), 20);
  EXPECT_EQ(test::Messages().log.back().text, "Zips Installed!");
}

// ---- The windows ----

class PackageWindows : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    Folders.DataDrive = "C:";
    CreateDataFolders();
    LoadLeague();
    LoadLeagueRules();
    // Screen sizes are kept in twips, at 15 to the pixel: 1280 * 15 = 19200 wide and 1024 * 15 =
    // 15360 high. The aspect ratio is worked out from the same pixels, 1.25, and should be changed
    // along with them.
    ScreenMetrics.WidthTwips = 1280 * 15;
    ScreenMetrics.HeightTwips = 1024 * 15;
    WindowLook.ScreenAspectRatio = 1280.0 / 1024;
    RegisterLeaguePackageWindows();
  }
  // No two visible direct children of the window overlap.
  static void ExpectNoOverlap(QWidget& window) {
    std::vector<QWidget*> children;
    for (QObject* o : window.children()) {
      // Children that are windows themselves are skipped, since they float above the layout, and
      // so are hidden ones, which take no visible space.
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow() && w->isVisible()) children.push_back(w);
    }
    // Guards against an empty pass: with no children found, the loops below would check nothing.
    ASSERT_GT(children.size(), 2u);
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_TRUE(window.rect().contains(children[i]->geometry())) << children[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        // Starting j after i compares a pair once. Widgets that merely touch are accepted: one 10
        // pixels wide at x = 0 covers 0 to 9 and does not intersect a neighbour at x = 10.
        EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
            << children[i]->objectName().toStdString() << " / " << children[j]->objectName().toStdString();
      }
    }
  }
};

template <class W>
W* Child(QWidget& window, const char* name) {
  // Searches the whole tree below the window by object name and type, and gives null when nothing
  // matches. Callers use the result directly, so a widget renamed in a window must be renamed in
  // these tests too.
  return window.findChild<W*>(QString::fromLatin1(name));
}

TEST_F(PackageWindows, EachWindowOpensFromItsMenuItemWithItsCaptionAndFits) {
  struct Case {
    const char* item;
    const char* window;
    const char* caption;
  };
  for (const Case& c : std::vector<Case>{
           {"LEAGUENOTEBOOK", "FBLEAGUENOTEBOOK", "League Notebook"},
           {"FBMTeamReferenceModTools", "FBModTools", "Mod Tools"},
           {"CreateUserImageZipFilesMenu", "FBModToolCreateZips", "Create User Image Zip Files"},
           {"InstallUserImageZipFilesMenu", "FBModToolInstallZips", "Install User Zip Files"},
           {"InstallSeasonMenu", "FBInstallSeasonFromZip", "Season Installation"},
           {"ZIPLEAGUEFILES", "FBZIPLEAGUEFILES", "Zip League Files"},
       }) {
    SCOPED_TRACE(c.window);
    bool seen = false;
    // Queued before the menu command because that call does not return while the window is open.
    // The timer fires inside the window's own event loop, and Escape then closes the window so
    // that RunMenuCommand can return.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QString::fromLatin1(c.window)) {
          seen = true;
          EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
          ExpectNoOverlap(*w);
          QTest::keyClick(w, Qt::Key_Escape);
        }
      }
    });
    // Emptied first so that back() below can only be a request made by this menu item.
    ClearOpenedWindowRequests();
    RunMenuCommand(c.item);
    EXPECT_TRUE(seen);
    EXPECT_EQ(OpenedWindowRequests().back(), c.window);
  }
}

TEST_F(PackageWindows, TheNotebookSavesATeamsNotesWhenAnotherTeamIsChosen) {
  ASSERT_TRUE(test::OpenAndAct<FBLEAGUENOTEBOOK>("FBLEAGUENOTEBOOK", [](FBLEAGUENOTEBOOK& w) {
    auto* list = Child<QComboBox>(w, "TeamList");
    auto* box = Child<QTextEdit>(w, "Text1");
    ASSERT_EQ(list->itemText(0), "League Notes");
    list->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends for a choice made by the user, so
    // the signal is emitted by hand to run the window's handler.
    emit list->activated(1);
    box->setPlainText(QStringLiteral("Fast start  \nNeeds a kicker"));
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    Child<QPushButton>(w, "Command1")->click();
  }));
  // The file is named from the number stored with the list entry, not from its row. The notes are
  // written in quotes, with the two trailing spaces kept and the line break turned into a carriage
  // return and line feed.
  const int first = LeagueNotebook.Entries[1].second;
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + NotebookFileName(first)).value(),
            "\"Fast start  \r\nNeeds a kicker\"\r\n");
}

// A notebook that cannot be saved, on a disk that is full as the window is left or another
// notebook is chosen, is named once with the system's reason, and its file is as it was. A
// choice of another notebook that could not save this one stays on it, with the notes typed.
TEST_F(PackageWindows, ANotebookThatCannotBeSavedIsNamedOnceWithWhyAndItsFileIsAsItWas) {
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, Host(test::FixtureLeagueFolder), test::DriveC() / "league-before-the-notes"))
      << "the small disk cannot be made: " << disk.problem;
  const std::string notes = std::string(test::FixtureLeagueFolder) + NotebookFileName(0);
  struct Case {
    const char* how;
    std::function<void(FBLEAGUENOTEBOOK&)> leave;
    bool staysOpen;
  };
  const Case cases[] = {
      {"Exit", [](FBLEAGUENOTEBOOK& w) { QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton); }, false},
      {"the close box", [](FBLEAGUENOTEBOOK& w) { w.close(); }, false},
      {"another notebook chosen",
       [](FBLEAGUENOTEBOOK& w) {
         auto* list = Child<QComboBox>(w, "TeamList");
         list->setFocus();
         // A real key press makes the combo box send activated by itself, so this follows the same
         // route as a user moving to the next notebook.
         QTest::keyClick(list, Qt::Key_Down);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Written anew for each way of leaving, because the last case ends with New notes saved in the
    // file.
    ASSERT_TRUE(WriteFileBytes(notes, NotebookFileText("Old notes")));
    const std::string before = ReadFileBytes(notes).value();
    test::Messages().log.clear();
    std::string shownAfter, fileAfter;
    bool open = false;
    ASSERT_TRUE(test::ActWhenShown<FBLEAGUENOTEBOOK>(
        [&](FBLEAGUENOTEBOOK& w) {
          auto* box = Child<QTextEdit>(w, "Text1");
          ASSERT_EQ(box->toPlainText(), QStringLiteral("Old notes"));
          box->setFocus();
          box->selectAll();
          QTest::keyClicks(box, QStringLiteral("New notes"));
          // The disk is set to fill only around the leaving step. Setting it back to 0 and freeing
          // 1 MB afterwards lets a window that stayed open save its notes when it is finally
          // closed.
          test::FillAtWrite(disk, 1);
          c.leave(w);
          test::FillAtWrite(disk, 0);
          ASSERT_TRUE(disk.LeaveFree(int64_t{1} << 20)) << disk.problem;
          // Read while the window may still be open. Later would be too late in the third case:
          // closing the window saves New notes, and the failed save could no longer be seen to
          // have left the old file alone.
          fileAfter = ReadFileBytes(notes).value_or("");
          open = w.isVisible();
          shownAfter = box->toPlainText().toStdString();
          if (open) {
            EXPECT_EQ(Child<QComboBox>(w, "TeamList")->currentText(), QStringLiteral("League Notes"));
          }
        },
        [] { RunMenuCommand("LEAGUENOTEBOOK"); }));
    EXPECT_EQ(fileAfter, before);
    int told = 0;
    for (const auto& m : test::Messages().log) {
      // Counts the messages that name the notebook's file. Together with the check that the log
      // holds one message in all, this rules out both a repeated report and an extra one that
      // names no file.
      if (m.text.find(notes) == std::string::npos) continue;
      ++told;
      EXPECT_NE(m.text.find("could not be written (no space is left on the disk)"), std::string::npos) << m.text;
      EXPECT_EQ(m.title, "Notebook Not Saved!");
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(open, c.staysOpen);
    if (c.staysOpen) {
      // Nothing typed is lost: the notes are still shown, and saved once the disk has room.
      EXPECT_EQ(shownAfter, "New notes");
      EXPECT_EQ(ReadFileBytes(notes).value_or(""), NotebookFileText("New notes"));
    }
  }
}

TEST_F(PackageWindows, ModToolsListTeamsByCharacterCodesAndAssignNeedsAHighlightedFile) {
  League.TeamCityNames[1] = "alpha";
  League.TeamCityNames[2] = "Zeta";
  ASSERT_TRUE(test::OpenAndAct<FBModTools>("FBModTools", [](FBModTools& w) {
    auto* teams = Child<QListWidget>(w, "TeamList");
    std::vector<std::string> names;
    for (int i = 0; i < teams->count(); ++i) names.push_back(teams->item(i)->text().toStdString());
    const auto zeta = std::find(names.begin(), names.end(), "Zeta");
    const auto alpha = std::find(names.begin(), names.end(), "alpha");
    ASSERT_NE(zeta, names.end());
    ASSERT_NE(alpha, names.end());
    // Order by character code puts capitals first: Z is 90 and a is 97, so Zeta stands before
    // alpha. A sort that ignored case would reverse them.
    EXPECT_LT(zeta, alpha);
    // The distance from the start of names equals the row, since names was filled in row order.
    // Selecting the row makes team 2 current, which the last check confirms, and puts its name in
    // capitals on the button.
    teams->item(static_cast<int>(zeta - names.begin()))->setSelected(true);
    EXPECT_EQ(Child<QPushButton>(w, "AssignToTeamCommand")->text().toStdString(), "Assign Mod To ZETA");
    AssignHighlightedMod();
  }));
  EXPECT_EQ(test::Messages().log.back().text, "You must highlight a MOD file!");
  EXPECT_EQ(League.CurrentTeamNumber, 2);
}

TEST_F(PackageWindows, SeasonInstallListsFbArchivesAndProposesTheName) {
  const std::string seasons = SeasonsFolderOn("C:");
  MakeFolderTree(seasons);
  // By default the list holds names that begin with FB, whether .zip or .exe, so Season2025.zip
  // appears only once the check box is on. That makes the count go from 2 to 3.
  for (const char* n : {"FBLeague 05-12-2024.zip", "Season2025.zip", "FBpro.exe"}) WriteFileBytes(seasons + n, "PK");
  ASSERT_TRUE(test::OpenAndAct<FBInstallSeasonFromZip>("FBInstallSeasonFromZip", [](FBInstallSeasonFromZip& w) {
    auto* list = Child<QListWidget>(w, "ZipFileList");
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"FBLeague 05-12-2024.zip", "FBpro.exe"}));
    auto* all = Child<QCheckBox>(w, "ZipDisplayAllZipFilesCheck");
    all->click();
    EXPECT_EQ(list->count(), 3);
    all->click();
    // Item views receive mouse events on their viewport, so the click is sent there, at the middle
    // of the first row. The proposed folder name is the archive's name without .zip.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Child<QLineEdit>(w, "NewFolderText")->text().toStdString(), "FBLeague 05-12-2024");
  }));
}

TEST_F(PackageWindows, ZipWindowTogglesGamesAndKeepsTheDateChoiceInTheRules) {
  {
    RecordFile scores(LeagueFilePath("SCORES"), ScoreRecord::RecordLength);
    ScoreRecord r;
    r.TeamNumber = 1;
    r.OpponentNumber = 2;
    r.HomeTeamNumber = 1;
    r.Points = 7;
    for (int g = 1; g <= 30; ++g) {
      r.Week = static_cast<uint8_t>(g);
      // Game g takes records 2g - 1 and 2g: game 1 fills 1 and 2, game 30 fills 59 and 60. That
      // makes 60 records for 30 rows in the grid.
      scores.WriteFreshRecord(2 * g - 1, r);
      scores.WriteFreshRecord(2 * g, r);
    }
    ASSERT_TRUE(scores.Flush());
  }
  LeagueRules.LeagueName = "Fixture Football League";
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(test::OpenAndAct<FBZIPLEAGUEFILES>("FBZIPLEAGUEFILES", [](FBZIPLEAGUEFILES& w) {
    auto* grid = Child<QTableWidget>(w, "GameGrid");
    ASSERT_EQ(grid->rowCount(), 30);
    EXPECT_EQ(grid->item(0, 0)->text(), "30");  // the newest game on top
    EXPECT_EQ(grid->item(0, 1)->text(), "Yes");
    EXPECT_EQ(grid->item(0, 3)->text(), "30");
    emit grid->cellClicked(0, 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "");
    // GameSelected counts from 0 and the grid runs from the newest game down, so row 0 is game 30
    // at index 29. Column 1 is the one that toggles; the click on column 2 must leave the choice
    // alone.
    EXPECT_EQ(ZipLeague.GameSelected[29], 0);
    emit grid->cellClicked(0, 2);  // elsewhere: nothing
    EXPECT_EQ(ZipLeague.GameSelected[29], 0);
    Child<QPushButton>(w, "Command2")->click();
    auto* recent = Child<QComboBox>(w, "SelectMostRecentGames");
    ASSERT_EQ(recent->count(), 2);
    recent->setCurrentIndex(1);
    emit recent->activated(1);
    EXPECT_EQ(std::count(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 1), 25);
    // With 25 games chosen from the newest, rows 0 to 24 are marked. Row 24 is game 30 - 24 = 6,
    // the last one included, and row 25 is game 5.
    EXPECT_EQ(grid->item(24, 1)->text(), "Yes");
    EXPECT_EQ(grid->item(25, 1)->text(), "");
    auto* date = Child<QCheckBox>(w, "IncludeDateInName");
    EXPECT_EQ(date->isChecked(), LeagueRules.ZipDateInName == 1);
    // Brings the box to unchecked whatever the rules held, so both names can be checked from a
    // known state. The proposed name leaves out the word Football from the league's name.
    if (date->isChecked()) date->click();
    EXPECT_EQ(Child<QLineEdit>(w, "Text1")->text().toStdString(), "Fixture League");
    date->click();
    EXPECT_EQ(Child<QLineEdit>(w, "Text1")->text().toStdString(), "Fixture League " + TodayDateText());
  }));
  // The value in memory is spoiled on purpose: reading 1 after the reload shows that the choice
  // was saved to the rules file and not merely kept in the global.
  LeagueRules.ZipDateInName = 0;
  LoadLeagueRules();
  EXPECT_EQ(LeagueRules.ZipDateInName, 1);
}

TEST_F(PackageWindows, SeasonNameRulesRunAsTheNameIsTyped) {
  ProgramSettings.RemoveDateSuffixWhenInstalling = 1;
  ASSERT_TRUE(test::OpenAndAct<FBInstallSeasonFromZip>("FBInstallSeasonFromZip", [](FBInstallSeasonFromZip& w) {
    auto* name = Child<QLineEdit>(w, "NewFolderText");
    EXPECT_TRUE(Child<QCheckBox>(w, "RemoveDateSuffixWhenInstallingCheck")->isChecked());
    name->setFocus();
    // The keys arrive one at a time, so the rules run on each partial name. The leading - and #
    // are dropped, and once the date is complete its ten characters go, while the hyphen before it
    // stays: League- remains.
    QTest::keyClicks(name, QStringLiteral("-#League-05-12-2024"));
    EXPECT_EQ(name->text().toStdString(), "League-");
  }));
}

TEST_F(PackageWindows, TheFolderListWalksDownAndUp) {
  MakeFolderTree("C:\\walk\\inner");
  FolderList list;
  ASSERT_TRUE(list.SetPath("C:\\walk\\"));
  EXPECT_EQ(list.Path(), "C:\\walk");
  // Row 0 leads to the parent folder and row 1 is inner, which is why the activations below use
  // item 1 to go down and item 0 to come back.
  ASSERT_EQ(list.count(), 2);
  int changes = 0;
  // Set after the first SetPath, so the count of 2 covers just the two activations.
  list.Changed = [&] { ++changes; };
  emit list.itemActivated(list.item(1));
  EXPECT_EQ(list.Path(), "C:\\walk\\inner");
  emit list.itemActivated(list.item(0));
  EXPECT_EQ(list.Path(), "C:\\walk");
  EXPECT_EQ(changes, 2);
  // A folder that does not exist is refused, and the list keeps the path it had.
  EXPECT_FALSE(list.SetPath("C:\\missing"));
  EXPECT_EQ(list.Path(), "C:\\walk");
}

}  // namespace
}  // namespace gv
