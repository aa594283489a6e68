/*
 * Drives the league-folder window, the main screen's recent-league list and the list of season
 * folders against a real folder tree on an emulated drive. Each test starts the program on a
 * fixture league with a second, empty league in the recent list, then shows the window, picks a
 * folder and saves, cancels or double-clicks. Results are read from three places: the program's
 * shared state, the files it wrote and the message boxes it asked for. ActivateSetupForm has to
 * come before a choice in the window, because it sets the window's controls anew. A choice that is
 * refused is checked by comparing snapshots taken before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SeasonFolderList.h"
#include "league/SessionFlags.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kSeasons = "C:\\tolvenmark-data\\football\\Seasons\\";
constexpr const char* kFixture = test::FixtureLeagueFolder;
// This path and the next are relative to the host folder that stands for drive C and use forward
// slashes. The two above are paths as the program writes them, with a drive letter and
// backslashes.
constexpr const char* kRecentFile = "tolvenmark-data/football/football-Recent";
constexpr const char* kSettingsFile = ".gridvane/FbSetup2026.dat";

// Builds the form in which the recent list is stored: every folder in double quotes, ended by a
// carriage return and a line feed. RecentFileLines takes the same form apart again.
std::string Quoted(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "\"" + line + "\"\r\n";
  return text;
}

// The closing backslash belongs to the folder name, because the program's league folders carry it
// and file names are appended to them directly.
std::string Folder(const std::string& name) { return std::string(kSeasons) + name + "\\"; }

// An offset past the end of the file gives 0 rather than reading outside the text, so a short file
// looks the same as a stored 0.
uint8_t SettingsByte(int offset) {
  const std::string bytes = test::ReadHostFile(kSettingsFile);
  return offset < static_cast<int>(bytes.size()) ? static_cast<uint8_t>(bytes[static_cast<std::size_t>(offset)]) : 0;
}

// Everything a refused choice must leave as it was.
struct LeagueSnapshot {
  std::string leagueFolder;
  std::vector<std::string> recent;
  std::string recentFile;
  std::string settingsFile;

  // The recent list is copied entry by entry, empty slots included, so a change in any slot shows
  // in the comparison. Both files are kept as raw bytes, which also catches a rewrite that alters
  // only their form.
  static LeagueSnapshot Take() {
    LeagueSnapshot s{Folders.LeagueFolder, {}, test::ReadHostFile(kRecentFile), test::ReadHostFile(kSettingsFile)};
    for (const auto& entry : Folders.RecentLeagueFolders) s.recent.push_back(entry);
    return s;
  }
  // The default comparison goes through all the members, so a member added to the struct is
  // compared without further work, provided Take also fills it.
  bool operator==(const LeagueSnapshot&) const = default;
};

// The program started on the fixture league, with a second league "Other League" behind it
// in the recent-league list.
class LeagueFolderChoiceTest : public ::testing::Test {
 protected:
  // The league, the second folder and the recent file must exist before StartProgram, which is
  // expected to come up with the fixture league open. The message log is cleared and the news hook
  // set only afterwards, so the tests count just what they cause themselves.
  void SetUp() override {
    test::WriteFixtureLeague();
    MakeFolder(Folder("Other League"));
    test::WriteHostFile(kRecentFile, Quoted({kFixture, Folder("Other League")}));
    StartProgram(test::DriveC() / "none");
    ASSERT_EQ(Folders.LeagueFolder, kFixture);
    test::Messages().log.clear();
    MainWindowHooks.SetNews = [this] { ++newsRebuilds; };
  }

  std::vector<std::string> RecentFileLines() const {
    std::vector<std::string> lines;
    const std::string text = test::ReadHostFile(kRecentFile);
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      // When the last line has no line end, end is npos and the length passed to substr is huge;
      // substr cuts it to what is left. The step below then moves to the end of the text and stops
      // the loop.
      std::string line = text.substr(at, end - at);
      lines.push_back(line.substr(1, line.size() - 2));  // without the quotes
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }

  // The state that choosing "Other League" must leave, whichever list it was chosen from. The
  // fixture league moves to second place and the chosen folder appears once. CITY exists because
  // opening an empty league creates its files.
  void ExpectOtherLeagueFirst() const {
    EXPECT_EQ(Folders.LeagueFolder, Folder("Other League"));
    EXPECT_EQ(RecentFileLines(), (std::vector<std::string>{Folder("Other League"), kFixture}));
    EXPECT_TRUE(FileExists(Folder("Other League") + "CITY"));
    EXPECT_TRUE(test::Messages().log.empty());
  }

  int newsRebuilds = 0;
};

TEST_F(LeagueFolderChoiceTest, ShowingTheWindowSetsItsControlsFromTheActiveLeague) {
  Folders.RecentLeagueFolders[3] = " ab ";  // three characters once trimmed: not listed
  // This entry is short but is listed, and it follows directly after the second league: a slot
  // that is left out leaves no gap in the window's list.
  Folders.RecentLeagueFolders[4] = "C:\\x\\";
  // This value and the next are set to the opposite of what showing the window should leave, so
  // the checks below prove that it resets them.
  AgentPool.AgentsLoaded = "Y";
  SharedScreen.SkipNewsRebuild = true;

  ActivateSetupForm();

  const auto& c = LeagueFolderChoice;
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
  EXPECT_EQ(c.PlayerDirLabel2, std::string(" ") + kFixture + " ");
  EXPECT_EQ(c.ChosenDrive, "C:");
  EXPECT_EQ(c.FolderListPath, "C:\\tolvenmark-data\\football\\Seasons");
  // The folder list moved to the seasons folder, so the label holds it.
  EXPECT_EQ(c.PLAYERDIRLABEL, c.FolderListPath);
  EXPECT_EQ(c.RecentList, (std::vector<std::string>{kFixture, Folder("Other League"), "C:\\x\\"}));
  EXPECT_FALSE(c.OpeningCheck);

  // At the next showing the folder list is already there: the label keeps the active folder.
  ActivateSetupForm();
  EXPECT_EQ(c.PLAYERDIRLABEL, kFixture);
}

// The first showing moves the folder list to the seasons folder, and the label follows it. Saving
// without a further choice therefore means saving the bare seasons folder, which is no league.
TEST_F(LeagueFolderChoiceTest, SaveAtOnceIsRefusedAndChangesNothing) {
  const LeagueSnapshot before = LeagueSnapshot::Take();
  ActivateSetupForm();

  EXPECT_FALSE(SaveSetupForm());

  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& shown = test::Messages().log[0];
  EXPECT_EQ(shown.text, "Please select a season or hit cancel.");
  EXPECT_EQ(shown.title, "Please select a season or hit cancel.");
  EXPECT_EQ(shown.buttons, MsgButtons::OkCancel);
  EXPECT_EQ(shown.icon, MsgIcon::Critical);
  EXPECT_TRUE(LeagueSnapshot::Take() == before);
}

// The check ignores letter case, the drive and a closing backslash. It looks at the whole last
// folder name, so "Old Seasons" and "MySeasons" are accepted although they end in the same
// letters.
TEST_F(LeagueFolderChoiceTest, OnlyTheBareSeasonsFolderIsRefused) {
  const struct {
    const char* folder;
    bool refused;
  } cases[] = {
      {"C:\\tolvenmark-data\\football\\seasons", true},
      {"C:\\tolvenmark-data\\football\\Seasons\\", true},
      {"D:\\TOLVENMARK-DATA\\FOOTBALL\\SEASONS", true},
      {"C:\\tolvenmark-data\\football\\Seasons\\Old Seasons\\", false},
      {"C:\\tolvenmark-data\\football\\Seasons\\MySeasons", false},
      {"C:\\tolvenmark-data\\football\\Seasons\\Other League", false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.folder);
    ActivateSetupForm();
    // The label is set after the window is shown, because showing it sets the label anew and would
    // overwrite the case's folder.
    LeagueFolderChoice.PLAYERDIRLABEL = tc.folder;
    test::Messages().log.clear();
    EXPECT_EQ(SaveSetupForm(), !tc.refused);
    EXPECT_EQ(test::Messages().log.size(), tc.refused ? 1u : 0u);
  }
}

TEST_F(LeagueFolderChoiceTest, SavingAFolderOfTheRecentListPutsItFirstOnce) {
  ActivateSetupForm();
  // The folder is given without its closing backslash, as a folder list holds it. The saved league
  // folder and the recent file must have it.
  SetSetupFolderList(std::string(kSeasons) + "Other League");
  EXPECT_EQ(LeagueFolderChoice.PLAYERDIRLABEL, std::string(kSeasons) + "Other League");
  // Both values are set so that the save can be seen to clear them: a newly opened league starts
  // without a running game session or ratings conversion.
  Session.GameSessionActive = "Y";
  Session.RatingsConversionRunning = 1;

  ASSERT_TRUE(SaveSetupForm());

  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, Folder("Other League")));
  const auto lines = RecentFileLines();
  // The chosen folder was already second in the list. It has to move to the front, not be added
  // again, so the count stays at 2.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(EqualNoCase(lines[0], Folder("Other League")));
  EXPECT_EQ(lines[1], kFixture);
  // The new league was opened (an empty league gets its files) and the settings saved.
  EXPECT_TRUE(FileExists(Folder("Other League") + "DIVISION"));
  EXPECT_TRUE(FileExists(Folder("Other League") + "CITY"));
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Session.RatingsConversionRunning, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

// The league before it stays its own: none of its team names goes into the chosen league's
// location-name file or stays in the tables, and the chosen league opens (it names no team).
TEST_F(LeagueFolderChoiceTest, ALeagueChosenDuringAGamesSessionOpensWithItsOwnTeamsNotTheLeagueBeforeIt) {
  // The test means something only if the fixture league has names that could be carried over, so
  // that is established first.
  ASSERT_FALSE(Trim(League.TeamCityNames[1]).empty());
  const std::string fixtureCity = test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/CITY");
  ASSERT_FALSE(fixtureCity.empty());
  ActivateSetupForm();
  SetSetupFolderList(std::string(kSeasons) + "Other League");
  Session.GameSessionActive = "Y";

  ASSERT_TRUE(SaveSetupForm());

  const std::string city = test::ReadHostFile("tolvenmark-data/football/Seasons/Other League/CITY");
  // CITY holds one fixed-length record for each team number. An empty league has them all, filled
  // with blanks, so the size is checked apart from the content.
  EXPECT_EQ(city.size(), std::size_t{MaxTeamNumber} * CityRecord::RecordLength);
  EXPECT_EQ(city.find_first_not_of(' '), std::string::npos) << "the chosen league's CITY names teams:\n" << city;
  for (int t = 1; t <= MaxTeamNumber; ++t) EXPECT_EQ(Trim(League.TeamCityNames[t]), "") << "team " << t;
  // The league that was open before must keep its own names: its file is compared byte for byte
  // with the copy taken at the start.
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/CITY"), fixtureCity);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(LeagueFolderChoiceTest, ADoubleClickInTheWindowsRecentListPutsTheFolderFirstOnce) {
  ActivateSetupForm();
  // The entries are counted from 1, so 2 is "Other League", behind the fixture league.
  EXPECT_TRUE(DoubleClickSetupRecentList(2));
  ExpectOtherLeagueFirst();
  EXPECT_TRUE(FileExists(Folder("Other League") + "DIVISION"));
}

// This path does not need the window to be shown first. Besides opening the league it sets the
// folder to return to and rebuilds the news once.
TEST_F(LeagueFolderChoiceTest, AClickInTheMainScreensRecentListPutsTheFolderFirstOnce) {
  ClickMainRecentList(2);
  ExpectOtherLeagueFirst();
  EXPECT_EQ(Session.ReturnLeagueFolder, Folder("Other League"));
  EXPECT_EQ(newsRebuilds, 1);
}

TEST_F(LeagueFolderChoiceTest, AMissingRecentFolderIsReportedAndChangesNothing) {
  const std::string gone = Folder("Gone League");
  test::WriteHostFile(kRecentFile, Quoted({kFixture, gone}));
  // The missing folder goes into both the file and the list in memory. The folder itself is never
  // created.
  Folders.RecentLeagueFolders[2] = gone;
  for (const bool mainScreen : {false, true}) {
    SCOPED_TRACE(mainScreen ? "main screen" : "league-folder window");
    ActivateSetupForm();
    test::Messages().log.clear();
    // The snapshot is taken after the window is shown, so it isolates the effect of the click.
    const LeagueSnapshot before = LeagueSnapshot::Take();
    if (mainScreen) {
      ClickMainRecentList(2);
      EXPECT_EQ(newsRebuilds, 0);
    } else {
      EXPECT_FALSE(DoubleClickSetupRecentList(2));
    }
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, gone + " is not available!");
    EXPECT_EQ(test::Messages().log[0].title, gone + " is not available!");
    EXPECT_EQ(test::Messages().log[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(LeagueSnapshot::Take() == before);
    // Trying to open the folder must not create it, and the program's current folder must still be
    // its own afterwards.
    EXPECT_FALSE(FolderExists(gone));
    EXPECT_EQ(CurDir(), Folders.ProgramFolder);
  }
}

TEST_F(LeagueFolderChoiceTest, AFullRecentListDropsItsOldestFolder) {
  // The list is filled to its 50 entries. Adding one moves "League 1" to second place and "League
  // 49" to the fiftieth, and "League 50" falls off the end.
  for (long k = 1; k <= RecentListSize; ++k) Folders.RecentLeagueFolders[k] = Folder("League " + std::to_string(k));
  SaveRecentFolderList();
  ASSERT_EQ(RecentFileLines().size(), 50u);

  ActivateSetupForm();
  SetSetupFolderList(std::string(kSeasons) + "Other League");
  ASSERT_TRUE(SaveSetupForm());

  const auto lines = RecentFileLines();
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_TRUE(EqualNoCase(lines[0], Folder("Other League")));
  EXPECT_EQ(lines[1], Folder("League 1"));
  EXPECT_EQ(lines[49], Folder("League 49"));
  EXPECT_EQ(Folders.RecentLeagueFolders[50], Folder("League 49"));
}

TEST_F(LeagueFolderChoiceTest, FoldersOfTenCharactersOrFewerAreNotWritten) {
  // This takes the place of "Other League" in the second slot. After the save the file holds the
  // chosen folder, the fixture league and the 11-character folder: three entries, with the short
  // one left out and no gap.
  Folders.RecentLeagueFolders[2] = "C:\\abcdef\\";   // 10 characters
  Folders.RecentLeagueFolders[3] = "C:\\abcdefg\\";  // 11 characters
  ActivateSetupForm();
  SetSetupFolderList(std::string(kSeasons) + "Other League");
  ASSERT_TRUE(SaveSetupForm());
  const auto lines = RecentFileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], kFixture);
  EXPECT_EQ(lines[2], "C:\\abcdefg\\");
}

TEST_F(LeagueFolderChoiceTest, CancelReloadsNothing) {
  ActivateSetupForm();
  SetSetupFolderList(std::string(kSeasons) + "Other League");
  // Set before the cancel so that its clearing can be seen. The folder picked in the list is
  // dropped, and the league, the recent list and both files stay as they were.
  SharedScreen.SkipNewsRebuild = true;
  const LeagueSnapshot before = LeagueSnapshot::Take();
  CancelSetupForm();
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
  EXPECT_TRUE(LeagueSnapshot::Take() == before);
}

TEST_F(LeagueFolderChoiceTest, TheOpeningCheckSavesTheSettingOnlyWhenItChanges) {
  // OpeningScreen 3: ticking makes it 7, clearing makes it 0, each saved at once.
  ProgramSettings.OpeningScreen = 3;
  SaveProgramSettings();
  ActivateSetupForm();
  EXPECT_FALSE(LeagueFolderChoice.OpeningCheck);
  SetOpeningCheck(true);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 7);
  // The byte at offset 1048 is where OpeningScreen is stored in the settings file. Reading it
  // there shows that the change was saved at once and not only made in memory.
  EXPECT_EQ(SettingsByte(1048), 7);
  SetOpeningCheck(false);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 0);
  EXPECT_EQ(SettingsByte(1048), 0);

  // 0 and 7 come back to themselves after two toggles.
  for (const uint8_t start : {0, 7}) {
    SCOPED_TRACE(start);
    ProgramSettings.OpeningScreen = start;
    ActivateSetupForm();
    // Each call passes the opposite of the current tick, so both are real changes: 0 goes to 7 and
    // back, and 7 goes to 0 and back.
    SetOpeningCheck(!LeagueFolderChoice.OpeningCheck);
    SetOpeningCheck(!LeagueFolderChoice.OpeningCheck);
    EXPECT_EQ(ProgramSettings.OpeningScreen, start);
    EXPECT_EQ(SettingsByte(1048), start);
  }

  // Showing the window with the setting already 7 ticks the box and saves nothing.
  ProgramSettings.OpeningScreen = 3;
  SaveProgramSettings();
  ActivateSetupForm();
  EXPECT_FALSE(LeagueFolderChoice.OpeningCheck);
  // The file still holds 3 while memory holds 7. If merely showing the window saved the settings,
  // the byte read below would be 7.
  ProgramSettings.OpeningScreen = 7;  // in memory only
  ActivateSetupForm();
  EXPECT_TRUE(LeagueFolderChoice.OpeningCheck);
  EXPECT_EQ(SettingsByte(1048), 3);
}

TEST_F(LeagueFolderChoiceTest, ChangingTheDriveMovesTheDataTreeThere) {
  // A host folder plays the part of drive D for this test; the environment variable tells the
  // program where it is and is removed again after the drive change.
  const std::filesystem::path driveD = test::DriveC() / "drive-d";
  std::filesystem::create_directories(driveD);
  ::setenv("GRIDVANE_DRIVE_D", driveD.c_str(), 1);
  ActivateSetupForm();
  // The drive list shows a label after the letter. The "D:" expected below shows that just the
  // drive part is kept.
  SetSetupDrive("D: [data]");
  ::unsetenv("GRIDVANE_DRIVE_D");

  EXPECT_EQ(Folders.DataDrive, "D:");
  EXPECT_EQ(test::ReadHostFile(".gridvane/Tolvenmark-football-Drive"), "\"D:\"\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(driveD / "tolvenmark-data/football/Seasons"));
  EXPECT_EQ(LeagueFolderChoice.ChosenDrive, "D:");
  EXPECT_EQ(LeagueFolderChoice.FolderListPath, "D:\\tolvenmark-data\\football\\Seasons");
  EXPECT_EQ(LeagueFolderChoice.PLAYERDIRLABEL, LeagueFolderChoice.FolderListPath);
  // The recent-league list was written on the new drive.
  EXPECT_TRUE(std::filesystem::exists(driveD / "tolvenmark-data/football/football-Recent"));
}

TEST_F(LeagueFolderChoiceTest, ClearingTheRecentListEmptiesItsFile) {
  const std::string open = Folders.LeagueFolder;
  ClearRecentSeasonList();
  // The list is cleared by writing an empty file, not by deleting it; the next check confirms that
  // it is still there.
  EXPECT_EQ(test::ReadHostFile(kRecentFile), "");
  EXPECT_TRUE(std::filesystem::exists(test::DriveC() / kRecentFile));
  for (const auto& entry : Folders.RecentLeagueFolders) EXPECT_EQ(entry, "");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "List Cleared!");
  EXPECT_EQ(test::Messages().log[0].title, "");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::Ok);
  // The league that is open stays open.
  EXPECT_EQ(Folders.LeagueFolder, open);
}

TEST_F(LeagueFolderChoiceTest, TheSeasonFolderNamesAreGatheredFromTheSeasonsFolder) {
  MakeFolder(Folder("Alpha"));
  // A plain file among the season folders, which must not be taken for a season.
  test::WriteHostFile("tolvenmark-data/football/Seasons/not-a-folder", "x");
  SetOpeningSeasonList();
  const auto& c = SeasonFolderList;
  // The list counts from 0 and the array of names from 1, so "Alpha" is the first of both. The
  // names come out in alphabetical order, and the first free array entry stays empty.
  EXPECT_EQ(c.OpeningSeasonList, (std::vector<std::string>{"Alpha", "Fixture League", "Other League"}));
  EXPECT_EQ(c.SeasonFolderNames[1], "Alpha");
  EXPECT_EQ(c.SeasonFolderNames[3], "Other League");
  EXPECT_EQ(c.SeasonFolderNames[4], "");
  EXPECT_EQ(c.OpeningSeasonListText, "Fixture League\\");
  EXPECT_EQ(newsRebuilds, 0);
}

TEST_F(LeagueFolderChoiceTest, OnlyTheFirst998SeasonNamesAreKept) {
  for (int k = 1; k <= 999; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "S%04d", k);
    std::filesystem::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons" / name);
  }
  SetOpeningSeasonList();
  const auto& c = SeasonFolderList;
  // The visible list holds all the folders, 999 + 2 = 1001, while the array of names stops at 998.
  // "Fixture League" and "Other League" sort before the S names, so entry 3 is S0001 and entry 998
  // is S0996.
  EXPECT_EQ(c.OpeningSeasonList.size(), 1001u);  // with the two leagues of the fixture
  EXPECT_EQ(c.SeasonFolderNames[998], "S0996");
}

}  // namespace
}  // namespace gv
