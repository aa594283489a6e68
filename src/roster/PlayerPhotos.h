#pragma once
// The player photo tools as plain data and rules: the team photo window (FBPHOTOS), which
// lists a team's players and the files of the photo folder, suggests files by name, assigns,
// clears and gives default photo names; and the player photo window
// (FbPlayerPhotoAssignment), which picks or clears one player's photo or searches the web
// for photos of him. Both change the team slot in memory only.
//
// A photo name is a bare file name in Folders.PlayerPhotoFolder: a stored name holding "\",
// "/", ":" or ".." stands for no photo, so league data never reaches outside that folder.
#include <array>
#include <string>
#include <vector>

namespace gv {

inline constexpr int PhotoListingLimit = 150000;
inline constexpr int PhotoNameWidth = 30;

struct TeamPhotosState {
  // ---- Players ----
  std::vector<int> PlayerOrder;          // roster slots of the listed players, in list order
  std::vector<std::string> PlayerItems;  // "Last,First"
  int SelectedPlayer = -1;               // list entry, -1 none
  // ---- The folder listing and its three lists ----
  std::vector<std::string> Listing;
  std::array<std::vector<std::string>, 3> PhotoLists;
  std::array<int, 3> PhotoListIndex{-1, -1, -1};
  std::vector<std::string> SuggestedItems;
  int SuggestedIndex = -1;
  std::string ChosenPhoto;
  // ---- What the window shows ----
  std::string FolderLabel, TeamLabel, PlayerLabel, FileNameLabel = "File Name:";
  int32_t TeamBackColor = 0, TeamTextColor = 0;
  std::string UseCaption = "Use Photo";
  bool UseVisible = false;
  bool AssignAllEnabled = false;
  bool PleaseWaitVisible = false;
  bool NoPhotoVisible = true;     // Label1 "No Photo Available"
  std::string CurrentPicture;     // program path of LOGOImage; empty none
  std::string AvailablePicture;   // program path of AVAILImage; empty none
  // ---- Default photo names ----
  bool LastFirst = false, FirstLast = false, CommaLastFirst = false, CommaFirstLast = false;
  bool YearPrefix = false, YearSuffix = false;
  std::string PhotoType = "jpg";
  std::string CustomSuffix;
  // ---- Run-wide ----
  int SkipActivateFBPhotos = 0;
  int PhotoListsBuilt = 0;  // 1 once the lists were built in this run of the program
  bool Hidden = true;
};
extern TeamPhotosState TeamPhotos;

struct PlayerPhotoState {
  std::string Caption = "Assign Photo";
  std::string AssignCaption = "Assign Above Image To";
  std::string DeleteCaption = "Delete Current Image";
  std::string InternetCaption = "Find Pictures Online";
  std::vector<std::string> Files;  // the photo folder's files
  int FileIndex = -1;
  std::string ChosenFile = "Blank.jpg";
  int64_t ChosenLength = 0;
  std::string TempPicture;     // program path of the clicked file shown; empty none
  std::string CurrentPicture;  // the player's current photo
  bool Hidden = true;
};
extern PlayerPhotoState PlayerPhoto;

// The program path of a stored photo name in the photo folder; empty for a blank name or one
// that is not a bare file name.
std::string PhotoFilePath(const std::string& stored);
// The list (0..2) listed file i (1-based) of n goes into.
int PhotoListOf(int i, int n);

// ---- Team photo window ----
// The roster window's "Player Photos": the window for the team shown, then the team saved.
void RosterPlayerPhotosCommand();
void TeamPhotosActivate();
void BuildPhotoLists();
void TeamPhotosPlayerClick(int entry);
// A click on photo list 0..2 (`list`) or on the suggestions (list 3).
void TeamPhotosPhotoClick(int list, int entry);
void TeamPhotosUsePhoto();
void TeamPhotosAssignAll();
void TeamPhotosDeleteOne();
void TeamPhotosDeleteAll();
// The default names of Default Photo Names for player p of slot s (no questions asked).
std::string DefaultPhotoName(int s, int p);
void TeamPhotosDefaultNames();
void TeamPhotosDeleteBlankImages();
void TeamPhotosOk();

// ---- Player photo window ----
void PlayerPhotoActivate();
void PlayerPhotoFileClick(int entry);
// True when the window hides.
bool PlayerPhotoAssign();
void PlayerPhotoDelete();
// Opens a web search for photos of the player; the address asked for.
std::string PlayerPhotoFindOnline();

}  // namespace gv
