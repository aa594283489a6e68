#pragma once
// The main window's commands over a league's pictures and media as a whole: saving every
// player's photo assignment to "Photo-Assignments" and restoring it into rosters that hold
// the same players again; removing blank image files from the shared picture folders;
// clearing the players' original-team references; giving every team its default stadium
// images; and reinstalling the stadium pictures and game sounds the program ships.
#include <cstdint>
#include <string>

namespace gv {

inline constexpr const char* PhotoAssignmentsFileName = "Photo-Assignments";

// One player's photo assignment (150-byte records; a save writes the first 115 bytes).
struct PhotoAssignmentRecord {
  static constexpr int RecordLength = 150;
  std::string FirstName;    // 0, 15
  std::string LastName;     // 15, 15
  int16_t Fingerprint = 0;  // 53
  std::string PhotoFile;    // 55, 30
};

template <class IO>
void Fields(IO& io, PhotoAssignmentRecord& r) {
  io.Text(0, 15, r.FirstName);
  io.Text(15, 15, r.LastName);
  io.I16(53, r.Fingerprint);
  io.Text(55, 30, r.PhotoFile);
}

struct ImageUtilitiesState {
  // 1 makes CleanImageFiles clean folders of 1,000 files or more too; a finished cleaning
  // sets it back to 0.
  int ForceImageCleanup = 0;
};
extern ImageUtilitiesState ImageUtilities;

// The sum, kept to 16 bits, of six real-season figures and five ratings of player p of
// slot s: it recognises the player across roster files.
int16_t PlayerFingerprint(int s, int p);

// Writes one record per rostered player of every team in use, teams and roster slots in
// order. False when the file could not be written.
bool SavePhotoAssignments();
// Gives every rostered player whose names (first 15 characters) and fingerprint match a
// record the record's photo (the last matching record wins) and saves every team. The
// number of records read; 0 (nothing changed) when the file holds under 100 bytes; -1 when a
// team could not be saved (its save told the user which file and why; the teams after it are
// unchanged).
int RestorePhotoAssignments();
// Deletes files under 10 bytes from the player-photo, logo, uniform and stadium folders
// (a folder of 1,000 files or more only when ForceImageCleanup is 1); then clears the flag.
// Stops at the first error (a folder missing, a file that cannot be read or deleted) and
// names it; empty when the cleaning finished.
std::string CleanImageFiles();
// Blanks every player's original-team reference and saves every team. False at the first team
// that could not be saved (its save told the user which file and why).
bool DeleteOriginalTeamReferences();
// Chooses every team's stadium images afresh for its season year and saves it. False at the
// first team that could not be saved (its save told the user which file and why).
bool AssignDefaultStadiumImages();

// ---- The menu commands ----
void SavePhotoAssignmentsCommand();
void RestorePhotoAssignmentsCommand();
void CleanImageFilesCommand();
void DeleteOriginalTeamReferenceCommand();
void AssignStadiumPhotosCommand();
void ReinstallStadiumPhotosCommand();
void ReinstallSoundFilesCommand();

}  // namespace gv
