/*
 * Sweeps a whole league team by team, using team slot 1 as the workspace: each team in use is
 * loaded there, read or changed, and saved again if the job alters it. Photo assignments go out to
 * one file and come back by matching names and a fingerprint, while the image cleaning works on
 * the shared folders and touches no team. A sweep replaces whatever slot 1 held and stops at the
 * first team that fails to save, with earlier teams already changed. The command functions wrap
 * these jobs in a question, a busy pointer or a closing message.
 */
#include "leaguetools/ImageUtilities.h"

#include <algorithm>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/MediaPacks.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "leaguetools/ToolMessages.h"
#include "league/SharedScreenState.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Journal.h"

namespace gv {

GV_RECORD_FIELDS(PhotoAssignmentRecord)

ImageUtilitiesState ImageUtilities;

namespace {

// Bytes of a record a save writes: the rest of the 150 stays off the disk.
constexpr std::size_t WrittenBytes = 115;
// Most records a restore reads; those beyond it in a longer file are ignored.
constexpr int64_t RestoreTableSize = 30000;
// Equals the width of the name fields in PhotoAssignmentRecord, so a longer roster name is
// compared only on the part the file can hold.
constexpr std::size_t ComparedNameLength = 15;

// LoadTeam takes no arguments: it finds its team and slot in League, so these must be set first.
void LoadIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

// False when the team could not be saved: the save has told the user which file and why.
bool SaveSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  return SaveTeam();
}

// A team number counts as used when its city name is not blank.
bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// Roster positions whose player carries another team number are passed over. Valid only once team
// t is in slot 1.
bool OnTeam(int t, int p) { return League.SlotPlayerIds[1][p].TeamNumber == t; }

// Cuts first and trims second, so a cut that ends on a space still equals the trimmed name from
// the file.
std::string ComparedName(const std::string& name) { return Trim(Left(name, ComparedNameLength)); }

}  // namespace

// Different figures can add up to the same sum, so a match needs the names too. A change in the
// sum between saving and restoring means the player is no longer recognised.
int16_t PlayerFingerprint(int s, int p) {
  const PlayerSeasonStats& real = League.SlotPlayerStats[1][s][p];
  const PlayerRatings& r = League.SlotPlayerRatings[s][p];
  const int sum = real.RushAttempts + real.PassAttempts + real.Receptions + real.FieldGoalsAttempted + real.Tackles +
                  real.Games + r.RunBlocking + r.PassBlocking + r.RunDefense + r.PassDefense + r.PassRush;
  // Going through uint16_t keeps the low 16 bits: a sum of 40000 becomes -25536. The value has to
  // wrap the same way on saving and restoring.
  return static_cast<int16_t>(static_cast<uint16_t>(sum));
}

bool SavePhotoAssignments() {
  const std::string path = LeagueFilePath(PhotoAssignmentsFileName);
  std::string bytes;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnTeam(t, p)) continue;
      PhotoAssignmentRecord r;
      r.FirstName = Left(League.PlayerFirstNames[1][p], ComparedNameLength);
      r.LastName = Left(League.PlayerLastNames[1][p], ComparedNameLength);
      r.Fingerprint = PlayerFingerprint(1, p);
      r.PhotoFile = League.SlotPlayerRatings[1][p].PhotoFile;
      std::vector<uint8_t> record(PhotoAssignmentRecord::RecordLength, ' ');
      EncodeRecord(r, record.data());
      // Pads the previous record to its full 150 bytes only once another follows, so the last one
      // stays at 115. Two records take 150 + 115 = 265 bytes, and the second starts at 150, where
      // a reader of 150-byte records looks for it.
      if (!bytes.empty()) bytes.resize(bytes.size() - WrittenBytes + PhotoAssignmentRecord::RecordLength, ' ');
      bytes.append(record.begin(), record.begin() + WrittenBytes);
    }
  }
  return WriteFileBytes(path, bytes);
}

int RestorePhotoAssignments() {
  const std::string path = LeagueFilePath(PhotoAssignmentsFileName);
  const int64_t length = FileLength(path);
  // Even a single saved record takes 115 bytes, so a shorter file holds none. A negative length,
  // meaning the file could not be read, ends here too.
  if (length < 100) return 0;
  std::vector<PhotoAssignmentRecord> records;
  {
    RecordFile file(path, PhotoAssignmentRecord::RecordLength);
    // A shorter last record counts as one.
    const int64_t count =
        std::min(RestoreTableSize, (length + PhotoAssignmentRecord::RecordLength - 1) / PhotoAssignmentRecord::RecordLength);
    // Rounding up keeps the short last record: 265 bytes give (265 + 149) / 150 = 2.
    records.resize(static_cast<std::size_t>(count));
    for (int64_t n = 1; n <= count; ++n) file.ReadRecord(n, records[static_cast<std::size_t>(n - 1)]);
  }
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnTeam(t, p)) continue;
      const std::string first = ComparedName(League.PlayerFirstNames[1][p]);
      const std::string last = ComparedName(League.PlayerLastNames[1][p]);
      const int16_t fingerprint = PlayerFingerprint(1, p);
      // The search runs on after a match; stopping early would let the first matching record win
      // instead of the last. A player without a match keeps the present photo.
      for (const PhotoAssignmentRecord& r : records) {
        if (Trim(r.FirstName) == first && Trim(r.LastName) == last && r.Fingerprint == fingerprint) {
          League.SlotPlayerRatings[1][p].PhotoFile = r.PhotoFile;
        }
      }
    }
    // Saved before the next team is loaded, because that load takes over slot 1.
    if (!SaveSlotOne(t)) return -1;
  }
  return static_cast<int>(records.size());
}

std::string CleanImageFiles() {
  for (const std::string* folder :
       {&Folders.PlayerPhotoFolder, &Folders.TeamLogoFolder, &Folders.UniformFolder, &Folders.StadiumFolder}) {
    if (!FolderExists(*folder)) return *folder;
    const std::vector<std::string> files = ListFiles(*folder, "*");
    // A large folder is passed over without an error, and the next one is still looked at. Without
    // the flag, 999 files are cleaned and 1,000 are not.
    if (ImageUtilities.ForceImageCleanup != 1 && files.size() >= 1000) continue;
    for (const std::string& name : files) {
      const int64_t length = FileLength(*folder + name);
      if (length < 0) return *folder + name;
      if (length < 10 && !DeleteFile(*folder + name)) return *folder + name;
    }
  }
  // Reached only when all four folders went through; an early return leaves the flag as it was.
  ImageUtilities.ForceImageCleanup = 0;
  return {};
}

bool DeleteOriginalTeamReferences() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    // Covers every roster position, without the OnTeam test the photo functions use.
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerRatings[1][p].OriginalTeam = "   ";
    if (!SaveSlotOne(t)) return false;
  }
  return true;
}

bool AssignDefaultStadiumImages() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    SelectFieldImage();
    // The year is kept under the team's number, not under its slot, and is taken from the team
    // just loaded.
    League.GamePlans[t].StadiumImagesYear = League.SlotTeam[1].SeasonYear;
    if (!SaveSlotOne(t)) return false;
  }
  return true;
}

void SavePhotoAssignmentsCommand() {
  const std::string question = "Save player photo assignments?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  bool saved = false;
  {
    BusyPointerScope busy;
    // Drops any earlier write failure, so that the reason given below belongs to this save.
    ForgetFailedWrite();
    saved = SavePhotoAssignments();
  }
  if (!saved) {
    ShowMessage("The file " + LeagueFilePath(PhotoAssignmentsFileName) + " could not be written" + WhyNotWritten() + "!",
                "Photo assignments not saved!", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  ReportDone("Photo assignments saved!");
}

void RestorePhotoAssignmentsCommand() {
  const std::string path = LeagueFilePath(PhotoAssignmentsFileName);
  // The same limit as in RestorePhotoAssignments, tested before the question so that the user is
  // not asked about a restore that would do nothing.
  if (FileLength(path) < 100) {
    ShowMessage("Photo-Assignments file not found in " + Folders.LeagueFolder + "!", "Photo-Assignments file not found!",
                MsgButtons::Ok);
    return;
  }
  const std::string question = "Restore player photo assignments?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  bool restored = false;
  {
    BusyPointerScope busy;
    // Zero or more is success; -1 means a team's save failed and has already told the user, so no
    // second message follows.
    restored = RestorePhotoAssignments() >= 0;
  }
  if (restored) ReportDone("Player photo assignments restored!");
  // The news is set and painted again even after a failed restore.
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();
}

void CleanImageFilesCommand() {
  std::string stoppedAt;
  {
    BusyPointerScope busy;
    // Chosen by the user, so folders of 1,000 files or more are cleaned as well.
    ImageUtilities.ForceImageCleanup = 1;
    stoppedAt = CleanImageFiles();
  }
  // An empty result means the cleaning finished; otherwise it names the folder or file where it
  // stopped.
  if (!stoppedAt.empty()) {
    ShowMessage("The blank images could not all be removed: " + stoppedAt + " could not be read or deleted.",
                "Blank Images Not Removed!", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  ReportDone("Blank Images Removed!");
}

void DeleteOriginalTeamReferenceCommand() {
  const std::string question = "Delete All Player Form Original Team References?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  bool deleted = false;
  {
    BusyPointerScope busy;
    deleted = DeleteOriginalTeamReferences();
  }
  // A team that could not be saved has been named by its save; the teams after it are unchanged.
  if (deleted) ReportDone("Deletion Complete!");
}

void AssignStadiumPhotosCommand() {
  const std::string question = "Assign Default Stadium Images To Each Team?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  (void)AssignDefaultStadiumImages();  // a team that could not be saved is named by its save
}

void ReinstallStadiumPhotosCommand() {
  const std::string question = "Reinstall Default Stadium Photos?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  {
    // The inner block ends the busy pointer before the closing message appears.
    BusyPointerScope busy;
    InstallStadiumPackage();
  }
  ShowMessage("Complete!", question, MsgButtons::Ok);
}

// Runs like the stadium reinstall, with the question's text reused as the title of the closing
// message.
void ReinstallSoundFilesCommand() {
  const std::string question = "Reinstall Default Game Sounds?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  {
    BusyPointerScope busy;
    InstallSoundPackage();
  }
  ShowMessage("Complete!", question, MsgButtons::Ok);
}

}  // namespace gv
