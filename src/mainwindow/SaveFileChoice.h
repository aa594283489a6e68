#pragma once
// The save-file window: the user picks a folder and types a file name before a report is
// saved as text or as a web page. A feature asks for it through the main window's commands
// (ChooseSaveFile, league/MainWindowCommands.h), which set SaveDialogExtension, open the
// window "FbTamselSaveFile" and then read SaveDialogFolder and SaveDialogFileName: either one
// empty means the user cancelled; otherwise the file is SaveDialogFolder + "\" +
// SaveDialogFileName.
//
// The window is a view of SaveFileChoice: it hands the user's actions to the commands below
// and draws from the state. A command that moves a list runs that list's handling only when
// its value changes.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* SaveFileWindowCaption = "Choose file name and location.";
inline constexpr const char* MissingFileNameMessage = "You must enter a file name!";

struct SaveFileChoiceState {
  // ---- Results ----
  // The extension offered (".txt", ".htm"), set by the caller before opening.
  std::string SaveDialogExtension;
  // The folder chosen, without a final backslash (a drive's root keeps its own); empty after
  // Cancel.
  std::string SaveDialogFolder;
  // The file name chosen, the extension appended; empty after Cancel.
  std::string SaveDialogFileName;

  // ---- The window's controls ----
  std::string ChosenDrive;       // the drive list ("C:")
  std::string FolderListPath;    // the folder list's folder, as SaveDialogFolder is written
  std::string FileListPath;      // the folder the file list shows
  std::string FileListPattern;   // the file list's pattern ("*.txt*")
  std::string FileNameText;      // the text box, as typed
  std::string FileNameExtLabel;  // the label beside it: the extension
};

extern SaveFileChoiceState SaveFileChoice;

// The file list's pattern for an extension: "*" + extension + "*", so that a longer extension
// beginning the same way (".html" for ".htm") is listed too.
std::string SaveFileListPattern(const std::string& extension);

// Every showing: the drive list goes to the program folder's drive and the folder list to
// the league folder; the results take the file list's folder and an empty file name; the text
// box is emptied and the label shows the extension.
void ActivateSaveFileWindow();
// The drive list moves to `drive` (its first two characters count). A drive that is not
// ready changes nothing; a change of drive moves the folder list to that drive's root.
void SetSaveFileDrive(const std::string& drive);
// The folder list moves to `path` (a final backslash is dropped). When that changes its
// folder, the folder becomes SaveDialogFolder and the file list shows it.
void SetSaveFileFolder(const std::string& path);
// The folder list opens one of its entries: a subfolder's name, or ".." for the folder above.
void OpenSaveFileFolderEntry(const std::string& name);
// The files the file list shows: those of its folder matching its pattern, by name.
std::vector<std::string> SaveFileListedFiles();
// A click on a listed file: its name without the last four characters goes to the text box.
void ClickSaveFileListed(const std::string& name);
// The user typed in the text box.
void SetSaveFileNameText(const std::string& text);
// "Save": blanks only show "You must enter a file name!" and keep the window open (false);
// otherwise SaveDialogFileName is the trimmed text with the extension appended (even when
// the text already ends with it) and the window hides (true).
bool SaveSaveFileWindow();
// "Cancel" (also Esc and the close box): both results are emptied and the window hides.
void CancelSaveFileWindow();

}  // namespace gv
