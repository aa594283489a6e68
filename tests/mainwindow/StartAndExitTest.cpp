/*
 * Checks the main window from program start to exit: the phrase-file repair, the data folders, the
 * start-up load, activation, the news page, the opening window and the two ways of closing. The
 * tests work on a host folder that stands for drive C, so they can compare what is in memory with
 * what has reached the disk, and they read saved settings back by byte offset. Zip and desktop
 * services are swapped for recording ones, windows are played by registered handlers, and hooks
 * count news builds and ended runs. StartProgram() comes before these swaps, and the season offer
 * also waits until TakeFirstFullPaint() has been called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Maps a path without its drive to the host folder: Host(".gridvane/FBpbp") is the file the
// program knows as C:\.gridvane\FBpbp.
fs::path Host(const std::string& relative) { return test::DriveC() / relative; }

// Opens the settings file anew on each call and returns its first record, so it shows what has
// been saved and not what ProgramSettings holds in memory.
std::string StoredSettings() {
  RecordFile settings("C:\\.gridvane\\" + SettingsFileName(), ProgramSettingsRecord::RecordLength);
  const auto bytes = settings.Read(1);
  return std::string(bytes.begin(), bytes.end());
}

// Offsets count from 0. at() throws when the record is shorter than expected, and the unsigned
// cast keeps bytes above 127 from turning negative.
uint8_t StoredByte(int offset) { return static_cast<uint8_t>(StoredSettings().at(static_cast<size_t>(offset))); }

// Records each unpack with the media-pack marker stored and the league folder active at
// that moment.
class RecordingZip final : public ZipService {
 public:
  struct Call {
    std::string archive;
    int markerOnDisk;
    std::string leagueFolder;
  };
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override { return {}; }
  // Reads the settings from disk at the moment of the call, which lets a test prove that the
  // marker was saved before the unpacking and not after it. It reports success but extracts
  // nothing.
  ZipResult Unpack(const std::string& zip, const std::string&) override {
    const std::string stored = StoredSettings();
    calls.push_back({fs::path(zip).filename().string(), static_cast<uint8_t>(stored.at(507)),
                     Folders.LeagueFolder});
    return {true, "", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  std::vector<Call> calls;
};

// ---- The phrase-file repair ----

struct PhraseCase {
  // Lengths are in bytes. The expected length is that of the phrase file after the repair, where 0
  // also stands for a missing file that was made empty.
  int phraseLength;  // -1: missing
  int backupLength;  // -1: missing
  int expectedPhraseLength;
  bool copied;
};

class PhraseRepair : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseRepair, TheBackupReplacesAShortPhraseFileOnlyWhenLongerThan1000Bytes) {
  const PhraseCase c = GetParam();
  // The repair is given no path, so the program folder is made and set as the current one first.
  MakeFolder(DefaultProgramFolder());
  ChDir(DefaultProgramFolder());
  // The phrase file is filled with 'p' and the backup with 'b', so the first byte shows which of
  // them the result came from. A length of -1 writes no file at all, while 0 writes an empty one.
  if (c.phraseLength >= 0) test::WriteHostFile(".gridvane/FBpbp.FBp", std::string(static_cast<size_t>(c.phraseLength), 'p'));
  if (c.backupLength >= 0) test::WriteHostFile(".gridvane/FBpbp", std::string(static_cast<size_t>(c.backupLength), 'b'));

  RepairDefaultPhraseFile();

  const std::string phrases = test::ReadHostFile(".gridvane/FBpbp.FBp");
  EXPECT_EQ(static_cast<int>(phrases.size()), c.expectedPhraseLength);
  // An empty file has no first byte to look at, so only its length is checked.
  if (!phrases.empty()) { EXPECT_EQ(phrases.front(), c.copied ? 'b' : 'p'); }
  EXPECT_TRUE(fs::is_regular_file(Host(".gridvane/FBpbp")));
  // The repair leaves the backup at its old length. A missing backup is made as an empty file,
  // hence max(-1, 0) = 0.
  EXPECT_EQ(test::ReadHostFile(".gridvane/FBpbp").size(), static_cast<size_t>(std::max(c.backupLength, 0)));
}

// Both limits are tested on each side: a phrase file of 999 bytes is short and one of 1000 is not,
// while a backup of 1000 is too small to use and one of 1001 is enough.
INSTANTIATE_TEST_SUITE_P(Lengths, PhraseRepair,
                         ::testing::Values(PhraseCase{999, 1001, 1001, true},    // short file, longer backup
                                           PhraseCase{999, 1000, 999, false},    // a backup of exactly 1000 stays
                                           PhraseCase{1000, 1001, 1000, false},  // 1000 bytes are kept
                                           PhraseCase{-1, -1, 0, false},         // both made, empty
                                           PhraseCase{-1, 1500, 1500, true},     // a missing file is repaired
                                           PhraseCase{0, 999, 0, false}));

TEST(ProgramInitialisation, MakesTheWholeDataTreeAndItsFolderSettings) {
  MakeFolder(DefaultProgramFolder());
  ChDir(DefaultProgramFolder());
  // Written before the initialisation, to show that making the folders leaves an existing league's
  // files alone.
  test::WriteHostFile("tolvenmark-data/football/Seasons/Mine/keep.txt", "kept");
  InitializeProgram();
  for (const char* folder : {"PlayerPhotos", "TeamLogos", "Stadiums", "Sounds", "Seasons", "PlayDiagrams", "Uniforms"})
    EXPECT_TRUE(fs::is_directory(Host(std::string("tolvenmark-data/football/") + folder))) << folder;
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Seasons/Mine/keep.txt"), "kept");
  // These folder settings end in a backslash so that a file name can be added directly.
  EXPECT_EQ(MainScreen.PlayDiagramFolder, "C:\\tolvenmark-data\\football\\PlayDiagrams\\");
  EXPECT_EQ(Folders.StadiumFolder, "C:\\tolvenmark-data\\football\\Stadiums\\");
  EXPECT_EQ(Folders.TeamLogoFolder, "C:\\tolvenmark-data\\football\\TeamLogos\\");
}

// ---- Start ----

TEST(ProgramStartLoad, ListsTheSpeechVoicesInTheEnginesOrderAndClearsTheLaunchFlags) {
  // Out of alphabetical order on purpose: a sorted list would fail the check. The "old" entry
  // below shows that the list is replaced and not added to.
  HeadlessSpeech()->voices = {"Zeta", "Alpha"};
  MainScreen.SpeechVoices = {"old"};
  // All three flags start as "Y", so finding "N" afterwards proves that the start has reset them.
  Session.GameSessionActive = "Y";
  Game.ResumedGame = "Y";
  Game.GameWindowReady = "Y";
  StartProgram(test::DriveC() / "none");
  EXPECT_EQ(MainScreen.SpeechVoices, (std::vector<std::string>{"Zeta", "Alpha"}));
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.ResumedGame, "N");
  EXPECT_EQ(Game.GameWindowReady, "N");
  // Both phrase files are made empty, and an empty phrase file gives the built-in phrases
  // without a word.
  EXPECT_TRUE(fs::is_regular_file(Host(".gridvane/FBpbp.FBp")));
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(ProgramStartLoad, WithoutASpeechEngineTheVoiceListStaysAsItWas) {
  // An engine with no voices counts as none. The list is then left alone and not emptied.
  HeadlessSpeech()->voices.clear();
  MainScreen.SpeechVoices = {"kept"};
  StartProgram(test::DriveC() / "none");
  EXPECT_EQ(MainScreen.SpeechVoices, (std::vector<std::string>{"kept"}));
}

// ---- Activation ----

class Activation : public ::testing::Test {
 protected:
  void SetUp() override {
    // A settings file of zeros: no first-run step has run for it.
    test::WriteHostFile(".gridvane/" + SettingsFileName(), std::string(ProgramSettingsRecord::RecordLength, '\0'));
    // Must follow the writing of the zero-filled settings file, because the start loads it. The
    // first test below confirms that both first-run markers are 0 afterwards.
    StartProgram(test::DriveC() / "none");
    Services().zip = zip_;
    // Counts how often the news page is built, which shows whether an activation refreshed the
    // screen.
    MainWindowHooks.SetNews = [this] { ++newsBuilt_; };
    // The archives only have to exist. The recording zip service does not open them, so two bytes
    // are enough.
    for (const char* archive :
         {"FootballStadiumPackage.zip", "FootballSoundPackage.zip", "FootballPlayDiagrams.zip", "FootballLogos.zip"})
      test::WriteHostFile(std::string(".gridvane/") + archive, "PK");
  }
  // Held here as well as by the services, so that a test can read the recorded calls after an
  // activation.
  std::shared_ptr<RecordingZip> zip_ = std::make_shared<RecordingZip>();
  int newsBuilt_ = 0;
};

TEST_F(Activation, TheFirstActivationUnpacksTheMediaAfterSavingItsMarkerAndOffersASeason) {
  ASSERT_EQ(ProgramSettings.MediaPacksMarker, 0);
  ASSERT_EQ(ProgramSettings.SeasonInstallPromptMarker, 0);
  int offered = 0;
  // A start value that is neither 0 nor the saved 27, so a handler that did not run cannot pass
  // for one that saw either of them.
  uint8_t seasonMarkerWhileShown = 99;
  RegisterWindow("FBInstallSeasonFromZip", {[&] {
                                              ++offered;
                                              seasonMarkerWhileShown = StoredByte(529);
                                            },
                                            {}});
  // The activation before the news page was first painted offers nothing yet.
  ActivateMainScreen();
  EXPECT_EQ(offered, 0);
  EXPECT_EQ(StoredByte(529), 0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // Marks the first full paint as done. The activation before it offered no season, and the one
  // after it does.
  ASSERT_TRUE(TakeFirstFullPaint());
  ActivateMainScreen();

  // Fatal, because the loop below reads calls 0 to 3.
  ASSERT_EQ(zip_->calls.size(), 4u);
  const std::vector<std::string> order = {"FootballStadiumPackage.zip", "FootballSoundPackage.zip",
                                          "FootballPlayDiagrams.zip", "FootballLogos.zip"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(zip_->calls[i].archive, order[i]);
    // Byte 507 already holds 71 on disk during each unpacking. Since that marker stops later
    // activations from unpacking, a run broken off halfway would not start the packs again.
    EXPECT_EQ(zip_->calls[i].markerOnDisk, 71) << i;
    // No league is open at a first start, and the unpacking opens none.
    EXPECT_EQ(zip_->calls[i].leagueFolder, "") << i;
  }
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(seasonMarkerWhileShown, 0);  // saved only after the window closed
  EXPECT_EQ(StoredByte(507), 71);
  EXPECT_EQ(StoredByte(529), 27);
  // One build for each activation so far, whether or not it offered the season.
  EXPECT_EQ(newsBuilt_, 2);

  // Later activations unpack and offer nothing.
  ActivateMainScreen();
  EXPECT_EQ(zip_->calls.size(), 4u);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(newsBuilt_, 3);
}

TEST_F(Activation, WithoutASeasonInstallWindowTheOfferIsNotMarkedDone) {
  ASSERT_TRUE(TakeFirstFullPaint());
  ActivateMainScreen();
  // The window is asked for, but none is registered to open. Its marker stays 0 both on disk and
  // in memory, so the offer is still open, while the media marker is saved independently of it.
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FBInstallSeasonFromZip"}));
  EXPECT_EQ(StoredByte(507), 71);
  EXPECT_EQ(StoredByte(529), 0);
  EXPECT_EQ(ProgramSettings.SeasonInstallPromptMarker, 0);
}

TEST_F(Activation, SetsTheEditionCaptionGridColourAndEncyclopediaFolder) {
  ActivateMainScreen();
  EXPECT_EQ(MainScreen.YearCaption, " 2026 Edition ");
  EXPECT_EQ(MainScreen.GridBackColor, 0xF5EEDAu);
  // Unlike the folder settings made at initialisation, this one has no backslash at its end.
  EXPECT_EQ(SharedScreen.EncyclopediaFolder, "C:\\tolvenmark-data\\football");
  EXPECT_EQ(MainScreen.BareSimulationMode, "N");
  EXPECT_EQ(Session.AutoplayNextPending, "N");
  EXPECT_TRUE(MenuItemEnabled("PlayMenu"));
  // Stays disabled without an Internet session; the client session test shows it enabled.
  EXPECT_FALSE(MenuItemEnabled("InternetChat"));
}

TEST_F(Activation, WhileTheTeamReportsAreShownOnlyTheCaptionAndColourChange) {
  // The second function returns true, which makes the window count as shown.
  RegisterWindow("TEAMREPORTS", {[] {}, [] { return true; }});
  // Switched off beforehand, so that an activation which went on to set the buttons would be
  // noticed. The empty menu table checked below does the same for the menus.
  SharedScreen.MainCommandEnabled.fill(false);
  ActivateMainScreen();
  EXPECT_EQ(MainScreen.YearCaption, " 2026 Edition ");
  EXPECT_EQ(MainScreen.GridBackColor, 0xF5EEDAu);
  EXPECT_TRUE(SharedScreen.EncyclopediaFolder.empty());
  EXPECT_TRUE(SharedScreen.MenuEnabled.empty());
  EXPECT_FALSE(SharedScreen.MainCommandEnabled[0]);
  EXPECT_EQ(newsBuilt_, 0);
  EXPECT_TRUE(zip_->calls.empty());
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(Activation, AnInternetClientSessionSetsMenusButLeavesTheScreenAndFirstRunSteps) {
  Game.InternetClientActive = "Y";
  ActivateMainScreen();
  EXPECT_TRUE(MenuItemEnabled("PlayMenu"));
  EXPECT_TRUE(MenuItemEnabled("InternetChat"));
  EXPECT_TRUE(SharedScreen.MainCommandEnabled[0]);
  EXPECT_EQ(newsBuilt_, 0);
  EXPECT_TRUE(zip_->calls.empty());
  // The marker is still 0, so the first-run steps are put off and not lost.
  EXPECT_EQ(StoredByte(507), 0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(Activation, AGameSessionDisablesTheButtonsAndWithItsWindowShownTheMenus) {
  Session.GameSessionActive = "Y";
  ActivateMainScreen();
  // A running game switches off buttons 0 to 13 and leaves 14 to 16 on. The menus go by something
  // else: they are disabled only once the game window is shown as well.
  for (int i = 0; i <= 13; ++i) EXPECT_FALSE(SharedScreen.MainCommandEnabled[static_cast<size_t>(i)]) << i;
  for (int i = 14; i <= 16; ++i) EXPECT_TRUE(SharedScreen.MainCommandEnabled[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(MenuItemEnabled("PlayMenu"));  // no game window shown
  EXPECT_EQ(newsBuilt_, 0);

  // From here on the game window counts as shown, and it stays so for the finished game below. The
  // end of the session therefore comes from GameOver and not from the window closing.
  RegisterWindow("GAMEFORM", {[] {}, [] { return true; }});
  ActivateMainScreen();
  for (const char* menu : {"InstallMenu", "PlayMenu", "OrganizeMenu", "SetupMenu", "ReportsMenu", "InternetMenu",
                           "UtilitiesMenu", "DraftMenu", "ExportMenu", "ImportMenu"})
    EXPECT_FALSE(MenuItemEnabled(menu)) << menu;

  // A finished game ends the session: the buttons come back and the screen is refreshed.
  Game.GameOver = "Y";
  ActivateMainScreen();
  EXPECT_EQ(Session.GameSessionActive, "N");
  for (int i = 0; i <= 13; ++i) EXPECT_TRUE(SharedScreen.MainCommandEnabled[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(newsBuilt_, 1);
}

TEST_F(Activation, TheProjectionToolsFollowTheAuthorsButton) {
  // Tried in both directions, since the setting has to go back to "N" when the button is hidden
  // and not just turn to "Y" once.
  MainScreen.ProjectionCommandVisible = true;
  ActivateMainScreen();
  EXPECT_EQ(MainScreen.ProjectionToolsShown, "Y");
  MainScreen.ProjectionCommandVisible = false;
  ActivateMainScreen();
  EXPECT_EQ(MainScreen.ProjectionToolsShown, "N");
}

// ---- News page at start-up and the opening window ----

TEST(StartupNews, NamesTheLeagueFolderAndListsRecentLeaguesShortened) {
  // The shown name leaves out the Seasons folder on this drive, whatever the case of its letters,
  // and keeps deeper levels such as 2025\Playoffs. A folder elsewhere keeps its full path and
  // loses only the last backslash.
  Folders.DataDrive = "C:";
  EXPECT_EQ(LeagueFolderShownName("C:\\tolvenmark-data\\football\\Seasons\\Demo League\\"), "Demo League");
  EXPECT_EQ(LeagueFolderShownName("C:\\tolvenmark-data\\FOOTBALL\\seasons\\2025\\Playoffs\\"), "2025\\Playoffs");
  EXPECT_EQ(LeagueFolderShownName("C:\\.gridvane\\"), "C:\\.gridvane");

  // The recent list is filled from index 1. An entry is shown as its drive, "\..." and its last
  // folder name, so "D:\", which has no folder name, is left out.
  Folders.RecentLeagueFolders[1] = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
  Folders.RecentLeagueFolders[2] = "D:\\";
  Folders.RecentLeagueFolders[3] = "E:\\Leagues\\Old\\";
  EXPECT_EQ(RecentListEntries(), (std::vector<std::string>{"C:\\...Demo League", "E:\\...Old"}));
}

TEST(StartupNews, APendingSkipMarkIsClearedInsteadOfRebuilding) {
  // The mark is good for one call: that call clears it and returns false without setting the
  // season list. A running game session also returns false, and only the third call builds the
  // page.
  SharedScreen.SkipNewsRebuild = true;
  EXPECT_FALSE(PrepareNewsPage());
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
  EXPECT_FALSE(MainScreen.OpeningSeasonListSet);
  Session.GameSessionActive = "Y";
  EXPECT_FALSE(PrepareNewsPage());
  Session.GameSessionActive = "N";
  Folders.DataDrive = "C:";
  // Given without its last backslash, to show that the preparation adds it. The caption then uses
  // the shortened name.
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo";
  EXPECT_TRUE(PrepareNewsPage());
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\Demo\\");
  EXPECT_EQ(MainScreen.LeagueFolderCaption, "Demo");
  EXPECT_TRUE(MainScreen.OpeningSeasonListSet);
}

struct OpeningCase {
  int setting;
  std::vector<std::string> windows;
};

class OpeningWindow : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningWindow, OpensTheChosenWindowOncePerRun) {
  ProgramSettings.OpeningScreen = static_cast<uint8_t>(GetParam().setting);
  // The second call must add no request, so the expected list holds at most one window.
  OpenStartupWindow();
  OpenStartupWindow();
  EXPECT_EQ(OpenedWindowRequests(), GetParam().windows);
}

// Settings 6 and 7 open a window; 0, 4 and 9 open none.
INSTANTIATE_TEST_SUITE_P(Settings, OpeningWindow,
                         ::testing::Values(OpeningCase{0, {}}, OpeningCase{4, {}}, OpeningCase{6, {"FBENCYCLOPEDIA"}},
                                           OpeningCase{7, {"SETUPFORM"}}, OpeningCase{9, {}}));

TEST(StartupNews, TheFirstFullPaintIsTakenOnce) {
  EXPECT_TRUE(TakeFirstFullPaint());
  EXPECT_FALSE(TakeFirstFullPaint());
}

// ---- The ways out ----

class WaysOut : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(test::DriveC() / "none");
    Services().desktop = desktop_;
    // Takes the place of ending the run, so the test process goes on and can count how often an
    // end was asked for.
    MainWindowHooks.EndRun = [this] { ++ended_; };
  }
  std::string Marker() { return test::ReadHostFile("Football-Status"); }
  std::shared_ptr<test::OpeningDesktop> desktop_ = std::make_shared<test::OpeningDesktop>();
  int ended_ = 0;
};

TEST_F(WaysOut, TheFirstExitSavesTheNewsletterMarkThenAsksOnce) {
  // Answers are queued before the exit, because the question is asked and answered inside that
  // call.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ExitTheProgram();
  const std::string stored = StoredSettings();
  // Compared as unsigned bytes, since 0xE9 held in a plain char can be negative and would then not
  // match.
  EXPECT_EQ(static_cast<uint8_t>(stored.at(2407)), 0xE9);
  EXPECT_EQ(static_cast<uint8_t>(stored.at(2408)), 0x07);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Would you like to receive our FREE newsletters?");
  EXPECT_EQ(test::Messages().log[0].title, "FREE Newsletter!");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(desktop_->opened, (std::vector<std::string>{NewsletterPageAddress}));
  EXPECT_EQ(SharedScreen.ShellOpenResult, 1);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(ended_, 1);

  // The next run asks nothing.
  WriteShutdownMarker("Open");
  InitializeProgramSettings();
  ExitTheProgram();
  EXPECT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(ended_, 2);
}

TEST_F(WaysOut, NoToTheNewsletterOpensNothing) {
  test::Messages().answers.push_back(MsgAnswer::No);
  ExitTheProgram();
  EXPECT_TRUE(desktop_->opened.empty());
  EXPECT_EQ(ended_, 1);
}

TEST_F(WaysOut, TheCloseBoxDeletesOnlyEmptyPicturesButTheExitDeletesNone) {
  const std::string logos = "tolvenmark-data/football/TeamLogos/";
  // Three empty pictures, one of them with its extension in capitals, stand beside a picture of
  // one byte and an empty text file. Only a file that is both empty and a picture may go. The two
  // files in other folders show that the clean-up is not limited to the logos.
  const auto makePictures = [&] {
    test::WriteHostFile(logos + "a.jpg", "");
    test::WriteHostFile(logos + "b.JPEG", "");
    test::WriteHostFile(logos + "c.bmp", "");
    test::WriteHostFile(logos + "d.jpg", "x");
    test::WriteHostFile(logos + "e.txt", "");
    test::WriteHostFile("tolvenmark-data/football/PlayerPhotos/p.jpg", "");
    test::WriteHostFile("tolvenmark-data/football/Stadiums/s.bmp", "");
  };
  makePictures();
  test::Messages().answers.push_back(MsgAnswer::No);
  ExitTheProgram();
  for (const char* name : {"a.jpg", "b.JPEG", "c.bmp", "d.jpg", "e.txt"})
    EXPECT_TRUE(fs::exists(Host(logos + name))) << name;
  // After the exit, the window's close is no close-box close.
  CloseMainWindow();
  EXPECT_TRUE(fs::exists(Host(logos + "a.jpg")));

  // The exit leaves this flag set, and with it set the close above deleted nothing. Clearing it
  // makes the next close count as one from the close box.
  MainScreen.ExitStarted = false;
  WriteShutdownMarker("Open");
  CloseMainWindow();
  for (const char* name : {"a.jpg", "b.JPEG", "c.bmp"}) EXPECT_FALSE(fs::exists(Host(logos + name))) << name;
  EXPECT_TRUE(fs::exists(Host(logos + "d.jpg")));
  EXPECT_TRUE(fs::exists(Host(logos + "e.txt")));
  EXPECT_FALSE(fs::exists(Host("tolvenmark-data/football/PlayerPhotos/p.jpg")));
  EXPECT_FALSE(fs::exists(Host("tolvenmark-data/football/Stadiums/s.bmp")));
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

}  // namespace
}  // namespace gv
