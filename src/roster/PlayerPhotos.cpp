/*
 * Assigns picture files to players, for a whole team in one window and for a single player in
 * another. The team window lists the photo folder once, splits the names over three lists, and on
 * a click on a player looks for his file and suggests files that carry his name. A click on a
 * photo only sets the chosen photo; the use and assign commands then write it to the player's
 * ratings record in memory. Stored names are bare file names, and every path is built by one
 * function that refuses names leading out of the folder.
 */
#include "roster/PlayerPhotos.h"

#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "roster/RosterWindow.h"
#include "leaguetools/ImageUtilities.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/WebPages.h"
#include "platform/Texts.h"
#include "players/PlayerAccess.h"
#include "players/PlayerWindowState.h"

namespace gv {

TeamPhotosState TeamPhotos;
PlayerPhotoState PlayerPhoto;

namespace {

// Adds the closing backslash when it is missing, so a file name can be appended directly. An empty
// folder setting stays empty.
std::string PhotoFolder() {
  std::string folder = Folders.PlayerPhotoFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// A name that stays inside the photo folder.
bool BareName(const std::string& name) {
  return name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

// Drops the characters that would lead a default name out of the photo folder.
std::string WithoutPathCharacters(const std::string& part) {
  std::string out;
  for (char c : part)
    if (c != '\\' && c != '/' && c != ':') out += c;
  // Runs after the separators are gone, since removing one can bring two dots together: "a./.b"
  // becomes "a..b" and then "a.b". The loop goes on until no pair is left, so longer runs also
  // shrink to one dot.
  std::size_t dots;
  while ((dots = out.find("..")) != std::string::npos) out.erase(dots, 1);
  return out;
}

// The picture file the window shows for a name, when it exists.
std::string ExistingPicture(const std::string& stored) {
  // An empty result means no picture, whether the name was blank, refused or has no file in the
  // folder.
  const std::string path = PhotoFilePath(stored);
  return !path.empty() && FileExists(path) ? path : "";
}

int Slot() { return League.CurrentTeamSlot; }
bool SlotOk() { return Slot() >= 1 && Slot() <= TeamSlotCount; }

// SelectedPlayer is a position in the sorted list, not a roster slot; PlayerOrder translates it.
// No selection (-1) gives 0, which callers must refuse before indexing.
int SelectedSlot() {
  const TeamPhotosState& t = TeamPhotos;
  if (t.SelectedPlayer < 0 || t.SelectedPlayer >= static_cast<int>(t.PlayerOrder.size())) return 0;
  return t.PlayerOrder[static_cast<std::size_t>(t.SelectedPlayer)];
}

// The stored name is cut to PhotoNameWidth, so a longer file name would no longer match its file.
void SetPhoto(int s, int p, const std::string& name) {
  League.SlotPlayerRatings[s][p].PhotoFile = Left(name, PhotoNameWidth);
}

bool Ask(const std::string& text) {
  return ShowMessage(text, "Please Confirm!", MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

// Checks only the form of the name; whether the file exists is left to ExistingPicture.
std::string PhotoFilePath(const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.empty() || !BareName(name)) return "";
  return PhotoFolder() + name;
}

// i counts from 1 and n must be above 0. With 10 files, 1 to 3 go to list 0, 4 to 6 to list 1 and
// 7 to 10 to list 2. With 3 files the first already goes to list 1, because 1/3 is just above
// 0.333.
int PhotoListOf(int i, int n) {
  const double share = static_cast<double>(i) / n;
  if (share <= 0.333) return 0;
  if (share <= 0.666) return 1;
  return 2;
}

// ---- Team photo window ----

void RosterPlayerPhotosCommand() {
  OpenWindowByName("FBPHOTOS");
  // The photo window changes names in memory only; this is the save that follows it.
  SaveTeamIfRosterShown();
}

void TeamPhotosActivate() {
  TeamPhotosState& t = TeamPhotos;
  t.Hidden = false;
  // While the flag is 1 an activation only shows the window. BuildPhotoLists sets it during the
  // listing, so an activation in that time doesn't clear the fields or start again.
  if (t.SkipActivateFBPhotos == 1) return;
  // 1. and 2.
  SharedScreen.SkipNewsRebuild = false;
  // Comes before the label and the listing, as both read the photo folder.
  SetPlayerPhotoFolder();
  t.FolderLabel = "Photo Folder: " + Folders.PlayerPhotoFolder;
  const int team = League.CurrentTeamNumber;
  const bool teamOk = team >= 1 && team <= MaxTeamNumber;
  t.TeamLabel = teamOk ? RTrim(LeagueTables.TeamNameList[team]) : "";
  t.TeamBackColor = teamOk ? League.TeamMiscRecords[team].HomeBackColor : 0;
  t.TeamTextColor = teamOk ? League.TeamMiscRecords[team].HomeTextColor : 0;
  t.PlayerLabel.clear();
  t.CustomSuffix.clear();
  t.AssignAllEnabled = false;
  t.UseVisible = false;
  t.SelectedPlayer = -1;
  // 3. and 4.
  t.PlayerOrder.clear();
  t.PlayerItems.clear();
  if (SlotOk()) {
    const int s = Slot();
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[s][p].TeamNumber == team) t.PlayerOrder.push_back(p);
    // The roster slots themselves are sorted by last name and the item texts are built from the
    // result, so entry i of both lists is the same player.
    std::vector<int>& order = t.PlayerOrder;
    for (std::size_t j = 0; j < order.size(); ++j)
      for (std::size_t k = j + 1; k < order.size(); ++k)
        if (League.PlayerLastNames[s][order[k]] < League.PlayerLastNames[s][order[j]]) std::swap(order[j], order[k]);
    for (int p : order) t.PlayerItems.push_back(Trim(League.PlayerLastNames[s][p]) + "," + Trim(League.PlayerFirstNames[s][p]));
  }
  // 5.
  BuildPhotoLists();
}

void BuildPhotoLists() {
  TeamPhotosState& t = TeamPhotos;
  t.PleaseWaitVisible = false;
  // The folder is listed once; later activations reuse the lists as long as this mark is set.
  if (t.PhotoListsBuilt != 0) return;
  BusyPointerScope busy;
  t.SkipActivateFBPhotos = 1;
  for (auto& list : t.PhotoLists) list.clear();
  t.PhotoListsBuilt = 1;
  t.Listing = ListFiles(PhotoFolder(), "*");
  if (t.Listing.size() > static_cast<std::size_t>(PhotoListingLimit)) {
    // At the limit each further name took the last place.
    const std::string last = t.Listing.back();
    // The last name is copied beforehand because shrinking the list destroys it. With a limit of
    // 3, the names a, b, c, d, e end as a, b, e.
    t.Listing.resize(PhotoListingLimit);
    t.Listing.back() = last;
  }
  const int n = static_cast<int>(t.Listing.size());
  for (int i = 1; i <= n; ++i) t.PhotoLists[static_cast<std::size_t>(PhotoListOf(i, n))].push_back(t.Listing[i - 1]);
  t.SkipActivateFBPhotos = 0;
}

void TeamPhotosPlayerClick(int entry) {
  TeamPhotosState& t = TeamPhotos;
  if (!SlotOk() || entry < 0 || entry >= static_cast<int>(t.PlayerOrder.size())) return;
  BusyPointerScope busy;
  t.SelectedPlayer = entry;
  const int s = Slot(), p = t.PlayerOrder[static_cast<std::size_t>(entry)];
  League.CurrentPlayerIndex = p;
  t.UseVisible = true;
  // 2.
  const std::string first = Trim(League.PlayerFirstNames[s][p]), last = Trim(League.PlayerLastNames[s][p]);
  const std::string photo = RTrim(League.SlotPlayerRatings[s][p].PhotoFile);
  t.PlayerLabel = first + " " + last;
  t.FileNameLabel = "File Name: " + Trim(photo);
  t.UseCaption = "Use Photo For " + t.PlayerLabel;
  // 3.
  t.CurrentPicture = ExistingPicture(photo);
  t.NoPhotoVisible = t.CurrentPicture.empty();
  // 4. The player's own file is selected in its list (names compared without regard to case).
  t.PhotoListIndex = {-1, -1, -1};
  for (std::size_t l = 0; l < t.PhotoLists.size(); ++l) {
    const std::vector<std::string>& list = t.PhotoLists[l];
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!photo.empty() && UCase(list[i]) == UCase(photo)) {
        // Goes through the same steps as a user's click, so the list entry, the preview and the
        // chosen photo agree. If the file is gone, that call changes nothing.
        TeamPhotosPhotoClick(static_cast<int>(l), static_cast<int>(i));
        // Together with the loop's own increment this ends the outer loop, so only the first match
        // is selected.
        l = t.PhotoLists.size() - 1;
        break;
      }
  }
  // 5.
  t.SuggestedItems.clear();
  t.SuggestedIndex = -1;
  std::vector<std::string> both, lastOnly;
  // The search leaves out the last place of a full listing. The loop below doesn't run for an
  // empty last name, since an empty text is found in every file name.
  const std::size_t limit = std::min<std::size_t>(t.Listing.size(), PhotoListingLimit - 1);
  const std::string lastKey = UCase(last), firstKey = UCase(first);
  for (std::size_t i = 0; i < limit && !lastKey.empty(); ++i) {
    const std::string name = UCase(t.Listing[i]);
    if (name.find(lastKey) == std::string::npos) continue;
    // For John Smith, "Smith_John.jpg" goes into the first group and "Smith.jpg" into the second,
    // so the closer matches are listed first. Without a first name every match lands in the first
    // group.
    if (name.find(firstKey) != std::string::npos) both.push_back(t.Listing[i]);
    else lastOnly.push_back(t.Listing[i]);
  }
  t.SuggestedItems = both;
  t.SuggestedItems.insert(t.SuggestedItems.end(), lastOnly.begin(), lastOnly.end());
  // 6.
  t.AvailablePicture = t.CurrentPicture;
}

// Lists 0 to 2 are the three parts of the folder and 3 is the suggestions. Nothing is changed
// until the picture is known to exist, so a click on a vanished file keeps the earlier choice.
void TeamPhotosPhotoClick(int list, int entry) {
  TeamPhotosState& t = TeamPhotos;
  const std::vector<std::string>* items = nullptr;
  if (list >= 0 && list <= 2) items = &t.PhotoLists[static_cast<std::size_t>(list)];
  if (list == 3) items = &t.SuggestedItems;
  if (items == nullptr || entry < 0 || entry >= static_cast<int>(items->size())) return;
  const std::string item = list == 3 ? Trim((*items)[static_cast<std::size_t>(entry)])
                                     : RTrim((*items)[static_cast<std::size_t>(entry)]);
  const std::string picture = ExistingPicture(item);
  if (picture.empty()) return;
  if (list == 3) t.SuggestedIndex = entry;
  else t.PhotoListIndex[static_cast<std::size_t>(list)] = entry;
  t.AvailablePicture = picture;
  t.ChosenPhoto = item;
  t.AssignAllEnabled = true;
}

void TeamPhotosUsePhoto() {
  TeamPhotosState& t = TeamPhotos;
  if (t.ChosenPhoto.empty()) {
    ShowMessage("No Photo Selected!", "Invalid Choice!");
    return;
  }
  const int p = SelectedSlot();
  if (!SlotOk() || p == 0) return;
  SetPhoto(Slot(), p, t.ChosenPhoto);
  t.CurrentPicture = ExistingPicture(t.ChosenPhoto);
  t.NoPhotoVisible = false;
}

void TeamPhotosAssignAll() {
  TeamPhotosState& t = TeamPhotos;
  if (!SlotOk() || !Ask("Assign " + t.ChosenPhoto + " to ALL players?")) return;
  // Goes over every roster slot, including those that hold no player of the team.
  for (int p = 1; p <= RosterSize; ++p) SetPhoto(Slot(), p, t.ChosenPhoto);
}

void TeamPhotosDeleteOne() {
  const int p = SelectedSlot();
  if (!SlotOk() || p == 0) return;
  SetPhoto(Slot(), p, "");
  TeamPhotos.CurrentPicture.clear();
}

void TeamPhotosDeleteAll() {
  if (!SlotOk() || !Ask("Delete Photo Assignments For All Players?")) return;
  // Stores the name "Blank.jpg", where the single delete stores an empty name.
  for (int p = 1; p <= RosterSize; ++p) SetPhoto(Slot(), p, "Blank.jpg");
  TeamPhotos.CurrentPicture.clear();
}

// Builds the name in three steps: the name format, then the suffix or year, then the file type. A
// custom suffix replaces both year options. If no format is ticked, the last branch gives
// "Smith,John".
std::string DefaultPhotoName(int s, int p) {
  const TeamPhotosState& t = TeamPhotos;
  const std::string first = WithoutPathCharacters(Trim(League.PlayerFirstNames[s][p]));
  const std::string last = WithoutPathCharacters(Trim(League.PlayerLastNames[s][p]));
  std::string name;
  if (t.FirstLast) name = first + "_" + last;
  else if (t.LastFirst) name = last + "_" + first;
  else if (t.CommaFirstLast) name = first + "," + last;
  else name = last + "," + first;
  const std::string suffix = WithoutPathCharacters(t.CustomSuffix);
  if (!suffix.empty()) {
    name += suffix;
  } else {
    // The season is stored as an offset from 1850, so 107 gives "1957".
    const std::string year = std::to_string(League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset + 1850);
    if (t.YearPrefix) name = year + "-" + name;
    if (t.YearSuffix) name += "-" + year;
  }
  // The stem is cut so the type always fits in the 30 characters.
  const std::string type = "." + WithoutPathCharacters(t.PhotoType);
  const long stem = std::max<long>(0, PhotoNameWidth - static_cast<long>(type.size()));
  // With the type ".jpg" 26 characters remain for the stem. Blanks left at the cut are trimmed so
  // that none stands before the dot.
  return Left(RTrim(Left(name, stem)), stem) + type;
}

void TeamPhotosDefaultNames() {
  TeamPhotosState& t = TeamPhotos;
  // The four formats are separate marks that can be set together, so they are counted: exactly one
  // must be on.
  const int formats = (t.LastFirst ? 1 : 0) + (t.FirstLast ? 1 : 0) + (t.CommaLastFirst ? 1 : 0) + (t.CommaFirstLast ? 1 : 0);
  if (formats == 0) {
    ShowMessage("You must select a photo format!", "Invalid Choice!");
    return;
  }
  if (formats > 1) {
    ShowMessage("You may select only one photo format!", "Invalid Choice!");
    return;
  }
  // Follows the same choices as DefaultPhotoName, so the question shows the format that will be
  // stored. A change to the format there has to be made here as well.
  std::string example = t.FirstLast ? "John_Smith" : t.LastFirst ? "Smith_John" : t.CommaFirstLast ? "John,Smith" : "Smith,John";
  if (!t.CustomSuffix.empty()) {
    example += t.CustomSuffix;
  } else {
    if (t.YearPrefix) example = "1957-" + example;
    if (t.YearSuffix) example += "-1957";
  }
  example += "." + t.PhotoType;
  if (!Ask("Assign photo names in the format: " + example + "?")) return;
  if (!SlotOk()) return;
  for (int p = 1; p <= RosterSize; ++p) SetPhoto(Slot(), p, DefaultPhotoName(Slot(), p));
  ShowMessage("Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
}

void TeamPhotosDeleteBlankImages() {
  ImageUtilities.ForceImageCleanup = 1;
  CleanImageFiles();
  BuildPhotoLists();
  ShowMessage("Blank Images Removed!", "Blank Images Removed!");
}

void TeamPhotosOk() {
  TeamPhotos.SkipActivateFBPhotos = 0;
  TeamPhotos.Hidden = true;
}

// ---- Player photo window ----

void PlayerPhotoActivate() {
  PlayerPhotoState& w = PlayerPhoto;
  w.Hidden = false;
  w.Files = ListFiles(PhotoFolder(), "*");
  w.FileIndex = -1;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (PlayerInRange(s, p)) {
    const PlayerRef pl = PlayerAt(s, p);
    const std::string who = Trim(pl.FirstName) + " " + Trim(pl.LastName);
    w.Caption = "Assign Photo For " + who;
    w.AssignCaption = "Assign Above Photo To " + who;
    w.DeleteCaption = "Delete Current Photo For " + who;
    w.InternetCaption = "Find " + who + " Photos Online";
  }
  w.CurrentPicture = PlayerWindow.PhotoFile;
  // Length 0 marks that no usable picture is chosen yet, and PlayerPhotoAssign refuses until a
  // click sets it.
  w.ChosenFile = "Blank.jpg";
  w.ChosenLength = 0;
  w.TempPicture.clear();
}

void PlayerPhotoFileClick(int entry) {
  PlayerPhotoState& w = PlayerPhoto;
  if (entry < 0 || entry >= static_cast<int>(w.Files.size())) return;
  w.FileIndex = entry;
  w.ChosenFile = w.Files[static_cast<std::size_t>(entry)];
  // Reset before the checks below, so a click on an unusable file also drops the picture chosen
  // before it.
  w.ChosenLength = 0;
  w.TempPicture.clear();
  // The last four characters of "photo.jpeg" are "jpeg", without the dot, which is why that type
  // is compared without one.
  const std::string end = UCase(Right(w.ChosenFile, 4));
  if (end != ".BMP" && end != ".JPG" && end != "JPEG" && end != ".GIF") return;
  const std::string path = PhotoFilePath(w.ChosenFile);
  const int64_t length = path.empty() ? -1 : FileLength(path);
  // Only files above 100 bytes count as pictures. One of 80 bytes leaves the length at 0, so it is
  // refused on assignment although the limit there is 50.
  if (length > 100) {
    w.ChosenLength = length;
    w.TempPicture = path;
  }
}

bool PlayerPhotoAssign() {
  PlayerPhotoState& w = PlayerPhoto;
  if (w.ChosenLength < 50) {
    ShowMessage("Can't assign a blank image!", "Can't assign a blank image!");
    return false;
  }
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (PlayerInRange(s, p)) PlayerAt(s, p).Ratings.PhotoFile = Left(w.ChosenFile, PhotoNameWidth);
  // The window hides even when the current player is out of range and nothing was stored.
  w.Hidden = true;
  return true;
}

void PlayerPhotoDelete() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (PlayerInRange(s, p)) PlayerAt(s, p).Ratings.PhotoFile = "Blank.jpg";
  PlayerPhoto.Hidden = true;
}

std::string PlayerPhotoFindOnline() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  BusyPointerScope busy;
  std::string query = "   Football Images ";
  // Without a valid player the general search text set above is used.
  if (PlayerInRange(s, p) && RosterIndex(p)) {
    const PlayerRef pl = PlayerAt(s, p);
    query = " " + Trim(pl.FirstName) + " " + Trim(pl.LastName) + " Football Images";
  }
  PlayerWindowState& w = PlayerWindow;
  w.ShellOpenTarget = WebSearchAddress(query);
  const bool opened = Services().desktop->Open(w.ShellOpenTarget);
  w.ShellOpenResult = opened ? 1 : 0;
  if (!opened)
    ShowMessage(WebAddressToOpenText("Unable To Find Find Page!", w.ShellOpenTarget), "Unable To Find Find Page!");
  // The address is returned whether or not it could be opened; ShellOpenResult tells which.
  return w.ShellOpenTarget;
}

}  // namespace gv
