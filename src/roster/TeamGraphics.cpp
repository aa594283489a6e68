// The team graphics window: choosing a team's logo, coach photo, uniforms, song and fields.
#include "roster/TeamGraphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamEditingState.h"

namespace gv {

namespace {

// Keeps the window state in TeamEditing.Graphics and the current team's records in step. A list is
// filled from its media folder, a highlight in it gives a preview, and the assign functions copy
// the highlighted bare name into TeamMisc or TeamGamePlan. Lists, Highlighted and Pictures share
// one index, the GraphicsList value, so slot 0 stays unused. The records are found through
// League.CurrentTeamNumber, so in the team list the shown team is saved before that number
// changes, and the new one is loaded before it is displayed.
TeamEditingState::GraphicsControls& Controls() { return TeamEditing.Graphics; }

int Index(GraphicsList list) { return static_cast<int>(list); }

bool ModifyingAll() { return Game.WindowCallerContext == "MODIFY-ALL"; }
bool CreatingTeam() { return Game.WindowCallerContext == "CREATETEAM"; }

int CurrentTeam() { return League.CurrentTeamNumber; }
// The number 0 stands for no team. Misc() and Plan() index their arrays without a check, so a
// caller tests the number first.
bool TeamValid() { return CurrentTeam() >= 1 && CurrentTeam() <= MaxTeamNumber; }

TeamMisc& Misc() { return League.TeamMiscRecords[CurrentTeam()]; }
TeamGamePlan& Plan() { return League.GamePlans[CurrentTeam()]; }

// Both uniform lists share one folder, and the six field lists all fall to the default, the
// stadium folder.
const std::string& FolderOf(GraphicsList list) {
  switch (list) {
    case GraphicsList::Logo: return Folders.TeamLogoFolder;
    case GraphicsList::Coach: return Folders.PlayerPhotoFolder;
    case GraphicsList::RoadUniform:
    case GraphicsList::HomeUniform: return Folders.UniformFolder;
    case GraphicsList::Song: return Folders.SoundFolder;
    default: return Folders.StadiumFolder;
  }
}

// Counts on the six field values standing together in the enum: field 1 gives 6 (HorizontalDry),
// field 4 gives 9 (VerticalDry). Reordering GraphicsList would send pictures to the wrong boxes.
GraphicsList FieldList(int i) { return static_cast<GraphicsList>(Index(GraphicsList::HorizontalDry) + i - 1); }

std::string InFolder(const std::string& folder, const std::string& name) {
  return EndsWith(folder, "\\") ? folder + name : folder + "\\" + name;
}

// The highlighted file name of a list, or "" when none.
std::string Highlighted(GraphicsList list) {
  const auto& c = Controls();
  const int k = c.Highlighted[Index(list)];
  const auto& entries = c.Lists[Index(list)];
  // The -1 left by FillGraphicsList ends here as an empty name, so callers need to test only for
  // that.
  if (k < 0 || k >= static_cast<int>(entries.size())) return "";
  return entries[static_cast<std::size_t>(k)];
}

// A stored logo or field: ".BMP", ".GIF", ".JPG" or "JPEG" at the end.
std::string StoredPicture(const std::string& name, const std::string& folder) {
  return MediaPicturePath(name, folder, {".BMP", ".GIF", ".JPG", "JPEG"}, 1, 1);
}

// A coach photo or uniform: any file that loads as a picture.
std::string AnyPicture(const std::string& name, const std::string& folder) {
  return MediaPicturePath(name, folder, {}, 1, 1);
}

// Fields 1 to 3 are stored in the team's misc record, 4 to 6 in its game plan, where the count
// starts again at 1: field 5 reads VerticalFieldImageFiles[2].
void ShowField(int i) {
  auto& c = Controls();
  const std::string& name = i <= 3 ? Misc().FieldImageFiles[i] : Plan().VerticalFieldImageFiles[i - 3];
  c.Pictures[Index(FieldList(i))] = StoredPicture(name, Folders.StadiumFolder);
}

void ShowLogo() { Controls().Pictures[Index(GraphicsList::Logo)] = StoredPicture(Misc().LogoImageFile, Folders.TeamLogoFolder); }

// Does nothing without a valid team. The slot is first brought into 1 to 2 (a 0 becomes 1) and
// given the current team's number, so slot and number agree when SaveTeam runs.
void Save() {
  if (!TeamValid()) return;
  int& slot = League.CurrentTeamSlot;
  if (slot < 1 || slot > 2) slot = 1;
  League.SlotTeamNumber[slot] = static_cast<int16_t>(CurrentTeam());
  (void)SaveTeam();  // a failed save tells the user which file and why; nothing after it claims success
}

// Takes a bare file name with its ending. A name holding a path, an empty or missing file and a
// folder are all passed over without a message.
void PlaySong(const std::string& name) {
  if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return;
  const std::string path = InFolder(Folders.SoundFolder, name);
  if (FileLength(path) <= 0 || FolderExists(path)) return;
  if (const auto host = MapPath(path)) Services().sound->PlayWave(host->string(), true);
}

}  // namespace

std::string MediaPicturePath(const std::string& raw, const std::string& folder,
                             std::initializer_list<const char*> endings, std::size_t minLength, int64_t minBytes) {
  const std::string name = Trim(raw);
  if (name.empty() || name.size() < minLength || folder.empty()) return "";
  // Stored names come from the team's records, so they are held to the one folder here. The test
  // is plain text: even "a..b.bmp" is refused.
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return "";
  bool fits = endings.size() == 0;
  for (const char* e : endings)
    if (EndsWithNoCase(name, e)) fits = true;
  // The metafile test stands apart from the endings, so ".WMF" is refused even when the caller
  // lists it, as the logo preview does.
  if (!fits || EndsWithNoCase(name, ".WMF")) return "";
  const std::string path = InFolder(folder, name);
  if (FolderExists(path) || FileLength(path) < minBytes) return "";
  const auto host = MapPath(path);
  return host ? host->string() : "";
}

void FillGraphicsList(GraphicsList list) {
  std::vector<std::string> files;
  // Metafiles are listed although MediaPicturePath refuses them: highlighting one leaves its
  // preview empty.
  const char* pictures[] = {"*.BMP", "*.JPG*", "*.GIF*", "*.WMF*"};
  const std::string& folder = FolderOf(list);
  // A folder that is unset or absent still goes on to the end, so the list becomes empty instead
  // of keeping its former files.
  if (!folder.empty() && FolderExists(folder)) {
    for (const std::string& f : ListFiles(folder)) {
      bool shown = false;
      if (list == GraphicsList::Song) shown = MatchesPattern(f, "*.WAV*");
      else
        for (const char* p : pictures) shown = shown || MatchesPattern(f, p);
      if (shown && !FolderExists(InFolder(folder, f))) files.push_back(f);
    }
  }
  // Names are compared in upper case, so "bears.bmp" stands before "Colts.bmp".
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  auto& c = Controls();
  c.Lists[Index(list)] = files;
  // The old index would point at some other file in the new list, so the highlight goes with it.
  c.Highlighted[Index(list)] = -1;
}

void ActivateTeamGraphics() {
  auto& c = Controls();
  c.TeamListEnabled = ModifyingAll();
  // The coach list is left out here; DisplayGraphicsTeam and ChooseGraphicsTab fill it when the
  // coach tab is the one shown.
  for (int k = 1; k <= GraphicsListCount; ++k)
    if (k != Index(GraphicsList::Coach)) FillGraphicsList(static_cast<GraphicsList>(k));
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!RTrim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  // The stable sort keeps teams with equal city names in number order.
  std::stable_sort(teams.begin(), teams.end(),
                   [](int a, int b) { return League.TeamCityNames[a] < League.TeamCityNames[b]; });
  // TeamListNumbers and TeamList run in the same order: a click on entry i finds its team number
  // at place i, so neither may be sorted or filtered alone.
  c.TeamListNumbers = teams;
  c.TeamList.clear();
  for (int t : teams) c.TeamList.push_back(Trim(League.TeamCityNames[t]));
  c.TeamListIndex = -1;
  if (ModifyingAll()) {
    if (teams.empty()) return;
    // With 0 as the current number, ClickGraphicsTeam skips its save, so opening the window does
    // not write the team that was current before.
    League.CurrentTeamNumber = 0;
    ClickGraphicsTeam(0);
    return;
  }
  DisplayGraphicsTeam();
}

void DisplayGraphicsTeam() {
  auto& c = Controls();
  // Cleared before the team test, so that without a valid team no picture of an earlier one
  // remains.
  for (int k = 1; k <= GraphicsListCount; ++k) c.Pictures[k].clear();
  if (!TeamValid()) return;
  BusyPointerScope busy;
  if (c.Tab == 1) FillGraphicsList(GraphicsList::Coach);
  TeamMisc& misc = Misc();
  if (!CreatingTeam()) {
    c.FightSong = Trim(misc.SongFile) + ".wav";
    for (int i = 1; i <= 6; ++i) ShowField(i);
  } else {
    // A team being created gets its defaults in the records themselves, not just in the view: no
    // logo, and black (0) on white (0xFFFFFF) for home and road. They are set before
    // DeriveTeamColours, which is handed the same record.
    misc.LogoImageFile.clear();
    misc.HomeTextColor = 0;
    misc.HomeBackColor = 0xFFFFFF;
    misc.RoadTextColor = 0;
    misc.RoadBackColor = 0xFFFFFF;
    DeriveTeamColours(Plan(), misc);
  }
  c.Pictures[Index(GraphicsList::Coach)] = AnyPicture(Plan().CoachPhotoFile, Folders.PlayerPhotoFolder);
  c.Pictures[Index(GraphicsList::RoadUniform)] = AnyPicture(Plan().UniformImageFiles[1], Folders.UniformFolder);
  c.Pictures[Index(GraphicsList::HomeUniform)] = AnyPicture(Plan().UniformImageFiles[2], Folders.UniformFolder);
  ShowLogo();
  c.LogoName = Trim(misc.LogoImageFile);
}

void ClickGraphicsTeam(int index) {
  auto& c = Controls();
  if (index < 0 || index >= static_cast<int>(c.TeamListNumbers.size())) return;
  // Has to come before the number changes, because Save writes whichever team is current.
  if (CurrentTeam() != 0) Save();
  c.Pictures[Index(GraphicsList::Logo)].clear();
  const int t = c.TeamListNumbers[static_cast<std::size_t>(index)];
  c.TeamListIndex = index;
  // Slot, current number and the slot's number are set together before LoadTeam, and the display
  // follows because it reads the records of the new number.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = t;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
  DisplayGraphicsTeam();
}

void ChooseGraphicsTab(int tab) {
  auto& c = Controls();
  // A tab out of range goes to the nearest end: 9 becomes 6, -1 becomes 0.
  c.Tab = std::clamp(tab, 0, 6);
  if (c.Tab == 1) {
    c.PleaseWaitVisible = true;
    FillGraphicsList(GraphicsList::Coach);
    c.PleaseWaitVisible = false;
    if (League.CurrentTeamSlot >= 1 && League.CurrentTeamSlot <= TeamSlotCount && TeamValid())
      League.SlotTeamNumber[League.CurrentTeamSlot] = static_cast<int16_t>(CurrentTeam());
  }
}

void HighlightGraphicsFile(GraphicsList list, int index) {
  auto& c = Controls();
  const int k = Index(list);
  // An index outside the list counts as no highlight, so Highlighted() returns an empty name for
  // it.
  c.Highlighted[k] = index >= 0 && index < static_cast<int>(c.Lists[k].size()) ? index : -1;
  if (list == GraphicsList::Song) return;
  // The box is emptied first, so dropping the highlight does not leave the previous preview
  // standing.
  c.Pictures[k].clear();
  const std::string name = Highlighted(list);
  if (name.empty()) return;
  // The logo list previews only the four picture endings, and no file under 20 bytes.
  c.Pictures[k] = list == GraphicsList::Logo
                      ? MediaPicturePath(name, FolderOf(list), {".JPG", ".BMP", ".GIF", ".WMF"}, 1, 20)
                      : AnyPicture(name, FolderOf(list));
}

void PlayHighlightedSong() { PlaySong(Trim(Highlighted(GraphicsList::Song))); }

void PlayTeamSong() {
  if (!TeamValid()) return;
  // Songs are stored without their ending. An empty stored name becomes ".wav", which PlaySong
  // drops unless a file of just that name exists.
  PlaySong(Trim(Misc().SongFile) + ".wav");
}

void AssignLogo() {
  if (!TeamValid()) {
    Beep();
    return;
  }
  const std::string name = Highlighted(GraphicsList::Logo);
  if (name.empty()) {
    ShowMessage("You must highlight a logo!", "You must highlight a logo!");
    return;
  }
  // The record takes at most 40 characters, and LogoName is set from the record so that the window
  // shows what was stored.
  Misc().LogoImageFile = Left(name, 40);
  Controls().LogoName = Misc().LogoImageFile;
  Save();
}

void DeleteLogo() {
  if (!TeamValid()) return;
  Misc().LogoImageFile.clear();
  Controls().Pictures[Index(GraphicsList::Logo)].clear();
  Controls().LogoName.clear();
  Save();
}

void AssignCoachPhoto() {
  if (!TeamValid()) return;
  Plan().CoachPhotoFile = Left(Highlighted(GraphicsList::Coach), 30);
  Save();
}

void DeleteCoachPhoto() {
  if (!TeamValid()) return;
  Plan().CoachPhotoFile.clear();
  Controls().Pictures[Index(GraphicsList::Coach)].clear();
  Save();
}

void AssignUniform(int i) {
  if (!TeamValid() || (i != 1 && i != 2)) return;
  const GraphicsList list = i == 1 ? GraphicsList::RoadUniform : GraphicsList::HomeUniform;
  // The name is trimmed before it is cut to 30 characters, so leading blanks use up none of the
  // room. The same i picks the list and the record entry.
  const std::string name = Left(Trim(Highlighted(list)), 30);
  // Nothing highlighted stores no uniform; where the team has none either, the press would
  // change nothing, and the user is told what it needs.
  if (name.empty() && Trim(Plan().UniformImageFiles[i]).empty()) {
    ShowMessage("You must highlight a uniform image!", "You must highlight a uniform image!");
    return;
  }
  Plan().UniformImageFiles[i] = name;
  Save();
}

void DeleteUniform(int i) {
  if (!TeamValid() || (i != 1 && i != 2)) return;
  Plan().UniformImageFiles[i].clear();
  Controls().Pictures[Index(i == 1 ? GraphicsList::RoadUniform : GraphicsList::HomeUniform)].clear();
  Save();
}

void AssignSong() {
  if (!TeamValid()) return;
  std::string name = Trim(Highlighted(GraphicsList::Song));
  // Drops the four characters of ".wav", which PlayTeamSong adds again: "anthem.wav" is stored as
  // "anthem". A name of four characters or fewer is kept whole.
  if (name.size() > 4) name = Left(name, static_cast<long>(name.size()) - 4);
  Misc().SongFile = Left(name, 24);
  Controls().FightSong = Misc().SongFile;
}

void AssignField(int i) {
  if (CurrentTeam() <= 0 || i < 1 || i > 6) return;
  const std::string name = Highlighted(FieldList(i));
  if (name.empty()) {
    ShowMessage("You must highlight a field image!", "You must highlight a field image!");
    return;
  }
  // A reference into one of the two records, so the assignment below changes the record that Save
  // then writes.
  std::string& stored = i <= 3 ? Misc().FieldImageFiles[i] : Plan().VerticalFieldImageFiles[i - 3];
  stored = Left(name, 30);
  Save();
}

void RemoveField(int i) {
  if (!TeamValid() || i < 1 || i > 6) return;
  std::string& stored = i <= 3 ? Misc().FieldImageFiles[i] : Plan().VerticalFieldImageFiles[i - 3];
  stored.clear();
  // The preview box is emptied by hand, as nothing here displays the team again.
  Controls().Pictures[Index(FieldList(i))].clear();
  // Only the dry horizontal field is saved at once; the others reach the files at the next
  // save.
  if (i == 1) Save();
}

void GraphicsOk() {
  // The number 0 means no team was chosen, as in an empty team list, and there is nothing to save.
  if (CurrentTeam() != 0) Save();
}

}  // namespace gv
