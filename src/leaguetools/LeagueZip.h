#pragma once
// League archives and user image packs: packing a league folder's files (and chosen games'
// box scores and films) into one zip archive, packing the media of chosen teams into one
// archive per kind, and unpacking packs into the media folders. Every archive holds its
// files under their bare names; unpacking puts every entry directly into one folder and
// refuses an archive with an entry that would land anywhere else. Results are checked: a
// closing message of success appears only when the archive was written or unpacked.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// ---- Shared archive helpers ----

struct PackageFoldersState {
  // The desktop's download folder as a program path; empty: "\Users\<login>\Downloads".
  std::string DesktopDownloadFolder;
};
extern PackageFoldersState PackageFolders;

// The file names of a folder in name order (without regard to case).
std::vector<std::string> SortedFileNames(const std::string& folder);
// Makes a folder and the folders above it that are missing; true when it exists after.
bool MakeFolderTree(const std::string& folder);
// Unpacks every entry of the archive directly into the folder. False with the reason.
bool UnpackArchiveFlat(const std::string& archivePath, const std::string& folder, std::string& error);
// Packs the named files of `folder` that exist (each name once, without regard to case)
// into a new archive replacing any old one, under their bare names. The names packed; false
// with the reason when no file exists or the archive could not be written.
bool PackFolderFiles(const std::string& archivePath, const std::string& folder, const std::vector<std::string>& names,
                     std::string& error, std::vector<std::string>* packed = nullptr);

// ---- Zipping league files ----

// One played game as the first of its two "SCORES" records describes it.
struct ZipLeagueGame {
  int TeamNumber = 0;
  int OpponentNumber = 0;
  int HomeTeamNumber = 0;
  int Points = 0;
  int OpponentPoints = 0;
  int Week = 0;
};

struct ZipLeagueState {
  // "Files To Include", in the window's order.
  bool PlayerFiles = true, Schedule = true, GameFilms = true, Coaches = true, Rules = true, Records = true,
       AddressBook = true, BoxScores = true;
  bool IncludeDate = false;
  std::string NameText;       // the archive's name without ".zip"
  std::string TargetFolder;   // the folder list's path
  std::vector<ZipLeagueGame> Games;    // game g at index g - 1
  std::vector<uint8_t> GameSelected;   // 1 selected, by game index
  std::vector<std::string> RecentGameChoices;  // the "Select Most Recent:" items
};
extern ZipLeagueState ZipLeague;

inline constexpr const char* RecentGamesDashLine =
    "---------------------------------------------------------------------------------------------------";

// Reads the games of "SCORES" (G = file length / 80 rounded), clears every selection and
// fills the most-recent choices: the dash line, then "25 Games", "50 Games" ... up to G.
void LoadZipLeagueGames();
// Grid row r (1 = newest) shows game G - r + 1.
int GameOfRow(int row);
// "Dallas 21 Boston 14 ": the record team, its points, the opponent, their points.
std::string ZipGameScoreText(const ZipLeagueGame& game);
// The film name the end of the game gave the game.
std::string ZipGameFilmName(const ZipLeagueGame& game);
// Selects the rows 1 to N of an item "N Games" (nothing for the dash line).
void SelectMostRecentGames(const std::string& item);
// The name box: the league folder's name, with a blank and today's date when asked.
std::string ZipLeagueName(bool includeDate);
// The opening state: "Include Date" from the rules, the folder on the league folder, the
// games loaded and all selected, the name proposed ("FBLeagueFile" when the league's name
// has fewer than 5 characters).
void OpenZipLeagueFiles();
// The files of the checked groups, in packing order, each once.
std::vector<std::string> ZipLeagueFileNames();
// Packs the league's files into the name box's archive in the target folder. Asks before
// replacing an archive of more than 9 bytes. True when the archive was written.
bool ZipLeagueFiles();

// ---- User image packs ----

struct ImagePackKind {
  const char* Caption;   // the check box's caption at start
  const char* NamePart;  // "" for the kind never created
};
// The seven kinds of the creating window, index 0 to 6 (5 is never created).
const std::vector<ImagePackKind>& ImagePackKinds();
// The media folder of a kind (empty for index 5).
std::string ImagePackFolder(int kind);
// The caption of a kind for a description ("Football-Uniforms-Week 5.zip").
std::string ImagePackCaption(int kind, const std::string& description);
// The archive name of a caption: ".zip" appended unless it ends so already.
std::string ImagePackArchiveName(const std::string& caption);
// The trimmed media names of a kind from the team loaded into slot 1, in packing order.
std::vector<std::string> ImagePackMediaNames(int kind, int teamNumber);
// The install folder of a pack's name by its prefix, empty when none fits.
std::string ImagePackInstallFolder(const std::string& fileName);
// The packs of a folder the installer offers, in name order.
std::vector<std::string> InstallableImagePacks(const std::string& folder);

struct ImagePackState {
  std::vector<int> SelectedTeams;      // team numbers, in list order
  std::array<bool, 7> Include{};       // IncludeCheck(0..6)
  std::string Description;
  std::string Folder;                  // the folder the archives go to
};
extern ImagePackState ImagePacks;

// Creates one archive per checked kind (5 never) in Folder, holding the kind's media of the
// selected teams. Messages as the window gives them; true when every archive was written.
bool CreateImagePacks();
// Unpacks the chosen packs of `folder` into their media folders. True when all unpacked.
bool InstallImagePacks(const std::string& folder, const std::vector<std::string>& packs);

}  // namespace gv
