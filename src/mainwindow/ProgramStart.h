#pragma once
// The start and the end of a run of the program, outside any window: the data tree and the
// phrase-file repair, the load steps, the main window's activation with its first-run steps,
// the opening window, and the ways out.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gv {

// The sign-up page the newsletter question and the Help menu open.
inline constexpr const char* NewsletterPageAddress = "https://gridvane.example.org/newsletter";
inline constexpr int16_t NewsletterAskedMarker = 2025;
inline constexpr uint8_t SeasonInstallOfferedMarker = 27;
// The main window's background picture, in the program folder.
inline constexpr const char* BackgroundTextureFile = "FootballTexture.jpg";
// The back colour of the main screen's grids, RGB(245, 238, 218) as 0xRRGGBB.
inline constexpr uint32_t MainGridBackColor = 0xF5EEDA;

// Fills the program folder from the data the program ships (installed beside the binary):
// every shipped file that is missing there is copied in; files already there are kept, but
// for the manual and the strategy guide (FootballManualFileName, StrategyGuideFileName),
// which are replaced when their bytes differ from the shipped ones. Hidden files (a name
// beginning with a dot, such as the placeholder ".gitkeep") are not copied.
void PrepareProgramFolder(const std::filesystem::path& shippedResources);

// The start of a run, before the main window is made: the data tree and the phrase-file
// repair (InitializeProgram), the run marked open, the dice seeded from the clock, the
// narrator's translations, the launch flags cleared and the team slots emptied, the speech
// voices listed, then the program and league files in their order (OpenActiveLeague).
void StartProgram(const std::filesystem::path& shippedResources);

// What a league install, a season roll or a new league's build killed part-way left beside the
// seasons (of every ready drive, and beside the active league kept elsewhere) is cleared, and
// a roll whose new season was already in place is taken back. The start runs it before any
// league is opened.
void ClearUnfinishedFolderBuilds();

// Makes the data tree's folders on the current drive (a folder already there is kept, every
// error is ignored), sets the data tree's folder settings, then repairs the default phrase
// file of the current folder (RepairDefaultPhraseFile).
void InitializeProgram();

// The default phrase file "FBpbp.FBp" of the current folder, when shorter than 1000 bytes,
// is replaced by its backup "FBpbp" when that is longer than 1000 bytes. Either file that is
// missing is created empty. Errors are ignored: the files stay as they were.
void RepairDefaultPhraseFile();

// The speech engine's voices, in its order, become the set-up window's voice list
// (MainScreen.SpeechVoices). Without a speech engine the list is left as it was.
void ListSpeechVoices();

// What the main window loads when the program starts, in this order: the program settings,
// the division names, the league rules, the stadiums, the narration phrases and the league
// itself.
void OpenActiveLeague();

// Writes the clean-shutdown marker "Football-Status" in the root of the current drive.
void WriteShutdownMarker(const std::string& state);
std::string ShutdownMarkerPath();

// The normal end of a run: the marker says "Closed".
void FinishProgram();

// ---- Activation of the main window ----

// Refreshes the main screen's state each time the main window becomes active: the edition
// caption, the menus' and main buttons' enabled states by the game session, the news page
// (MainWindowHooks.SetNews), the address book and settings reread, and the first-run steps:
// the media packs (once per settings file) and the season-installation offer. Nothing past
// the caption runs while the team-reports window is shown; the news page and the first-run
// steps wait while a game session, an instant game or an internet client session is on. The
// season-installation offer waits too while `offersMayOpen` is false (another window is up).
void ActivateMainScreen(bool offersMayOpen = true);

// The first-start offer of a season to install: when the settings' marker is not 27 the
// window "FBInstallSeasonFromZip" is shown; once it has really been shown and closed, the
// marker is set to 27 and the settings are saved. True when the window was shown. A start
// whose league folder holds a usable league offers nothing and sets the marker.
bool OfferSeasonInstallAtFirstStart();

// ---- The news page at start-up ----

// The news page's start: nothing while a game session or an internet role is on; a pending
// skip mark is cleared instead; otherwise the league folder is normalised, its caption set
// (MainScreen.LeagueFolderCaption), the season list filled once per run, and true is
// returned: the caller paints the page.
bool PrepareNewsPage();
// The league folder as the main screen names it: the part after the seasons folder, without
// the final backslash (the whole folder when it lies elsewhere).
std::string LeagueFolderShownName(const std::string& leagueFolder);
// What the main screen shows for the league's name while no league is open.
inline constexpr const char* NoLeagueOpenCaption = "No league is open";
// The recent-league list as the main screen shows it: each folder longer than 3 characters,
// in order, as its first three characters, "..." and its last folder name.
std::vector<std::string> RecentListEntries();
// The entry of RecentLeagueFolders a row of the main screen's recent list shows (0: none).
int RecentEntryAtRow(int row);
// True once per run: at the first full paint of the news page.
bool TakeFirstFullPaint();
// Opens the window the OpeningScreen setting names, as its command would. Once per run.
void OpenStartupWindow();

// ---- The ways out ----

// The main window's way out (the button "Exit" and the Esc key): the run is marked closed;
// the first time for this settings file the newsletter marker is saved, then the user is
// asked whether to open the newsletter page; the program ends (MainWindowHooks.EndRun).
// No picture file is deleted.
void ExitTheProgram();
// Opens the newsletter sign-up page; the desktop's answer is kept in
// SharedScreen.ShellOpenResult (1 opened, 0 not).
void FreeNewsletter();
// The main window closed by its close box or the desktop: the run is marked closed and the
// empty picture files are deleted (DeleteEmptyPictureFiles). The close is never refused.
void CloseMainWindow();
// Deletes every file of 0 bytes named like a picture ("*.jpeg*", "*.jpg*", "*.bmp*") in the
// player-photo, team-logo and stadium folders, in that order. Errors are ignored.
void DeleteEmptyPictureFiles();

}  // namespace gv
