/*
 * Holds one shared state for choosing where to save a file. Activation derives the list pattern
 * and label from the extension, so the extension must be set before it runs. Drive and subfolder
 * choices all end in the same folder change, which keeps the folder list, file list and result
 * folder together. Saving then completes the file name, while cancelling empties both results but
 * leaves the lists where they were.
 */
#include "mainwindow/SaveFileChoice.h"

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

SaveFileChoiceState SaveFileChoice;

namespace {

// A folder as the folder list holds it: no final backslash, except a drive's own root.
std::string FolderListForm(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && EndsWith(folder, "\\")) folder.pop_back();
  // A bare "C:" becomes "C:\", and the loop above stops at three characters, so a root has one
  // form for comparisons.
  if (folder.size() == 2 && folder[1] == ':') folder += "\\";
  return folder;
}

std::string DriveOf(const std::string& path) { return UCase(Left(path, 2)); }

std::string ProgramDrive() {
  return DriveOf(Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder);
}

// The folder one level up ("C:\a\b" -> "C:\a", "C:\a" -> "C:\"); a root stays.
std::string FolderAbove(const std::string& folder) {
  const auto cut = folder.find_last_of('\\');
  if (cut == std::string::npos || folder.size() <= 3) return folder;
  // For "C:\a" the cut leaves "C:", which FolderListForm turns back into the root "C:\".
  return FolderListForm(folder.substr(0, cut));
}

}  // namespace

std::string SaveFileListPattern(const std::string& extension) { return "*" + extension + "*"; }

void ActivateSaveFileWindow() {
  auto& s = SaveFileChoice;
  SetSaveFileDrive(ProgramDrive());
  if (!Folders.LeagueFolder.empty()) SetSaveFileFolder(Folders.LeagueFolder);
  s.FileListPattern = SaveFileListPattern(s.SaveDialogExtension);
  // Needed after a cancel: SetSaveFileFolder returns early when the folder is unchanged and would
  // leave the emptied result empty.
  s.SaveDialogFolder = s.FileListPath;
  s.SaveDialogFileName.clear();
  s.FileNameText.clear();
  s.FileNameExtLabel = s.SaveDialogExtension;
}

void SetSaveFileDrive(const std::string& drive) {
  const std::string chosen = DriveOf(drive);
  // Choosing the current drive again keeps the folder reached on it instead of jumping to the
  // root.
  if (chosen == SaveFileChoice.ChosenDrive || !DriveReady(chosen)) return;
  SaveFileChoice.ChosenDrive = chosen;
  SetSaveFileFolder(chosen + "\\");
}

void SetSaveFileFolder(const std::string& path) {
  auto& s = SaveFileChoice;
  const std::string folder = FolderListForm(path);
  if (folder.empty() || folder == s.FolderListPath) return;
  s.FolderListPath = folder;
  s.SaveDialogFolder = folder;
  s.FileListPath = folder;
}

void OpenSaveFileFolderEntry(const std::string& name) {
  const std::string& current = SaveFileChoice.FolderListPath;
  if (name == "..") {
    SetSaveFileFolder(FolderAbove(current));
  } else if (!name.empty()) {
    // Only a root already ends with a backslash, so "C:\" gives "C:\a" and "C:\a" gives "C:\a\b".
    SetSaveFileFolder((EndsWith(current, "\\") ? current : current + "\\") + name);
  }
}

std::vector<std::string> SaveFileListedFiles() {
  const auto& s = SaveFileChoice;
  if (s.FileListPath.empty()) return {};
  return ListFiles(s.FileListPath, s.FileListPattern.empty() ? "*" : s.FileListPattern);
}

void ClickSaveFileListed(const std::string& name) {
  // "week1.txt" gives "week1"; a name of four characters or fewer empties the text.
  SaveFileChoice.FileNameText = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

void SetSaveFileNameText(const std::string& text) { SaveFileChoice.FileNameText = text; }

bool SaveSaveFileWindow() {
  auto& s = SaveFileChoice;
  const std::string name = Trim(s.FileNameText);
  if (name.empty()) {
    ShowMessage(MissingFileNameMessage, MissingFileNameMessage, MsgButtons::Ok);
    return false;
  }
  s.SaveDialogFileName = name + s.SaveDialogExtension;
  return true;
}

void CancelSaveFileWindow() {
  SaveFileChoice.SaveDialogFolder.clear();
  SaveFileChoice.SaveDialogFileName.clear();
}

}  // namespace gv
