#pragma once
// Saving the report the window holds as a text file or as an HTML page in a file the user
// names, and the two small dialogs of that output: the header and footer lines, and the
// question what to do with a file that already exists.
#include <string>

namespace gv {

inline constexpr const char* ExistingFileWindowName = "DISKCHOICE";
inline constexpr const char* ReportHeaderWindowName = "FBREPORTHEADER";
inline constexpr const char* InvalidFileMessage = "You must specify a valid file path and name.";
inline constexpr const char* InvalidFileTitle = "Invalid File";

// The answers of the existing-file dialog.
inline constexpr const char* ReplaceFileChoice = "OUTPUT";
inline constexpr const char* AppendFileChoice = "APPEND";
inline constexpr const char* CancelFileChoice = "CANCEL";

// A file at least this long is not replaced or extended without asking.
inline constexpr long long AskBeforeReplacingLength = 20;

enum class ReportSaveResult {
  Saved,         // written (replaced, new or appended)
  NoFile,        // the save-file window was cancelled
  InvalidPath,   // blank folder or file name: the user was told
  Kept,          // the file exists and the user chose to leave it
  WriteFailed,   // the file could not be written: the user was told
};

// Saves Report.ReportLines 1 .. Report.ReportLineCount as text: the save-file window offers
// ".txt"; the file gets ".txt" unless its name already ends so (any case) and keeps the
// user's case. An existing file shorter than 20 bytes is replaced unasked; a longer one
// asks "DISKCHOICE". The header, the lines not beginning with "." and the footer are
// written; appending first writes two empty lines. The argument has no effect.
ReportSaveResult SaveReportToDisk(const std::string& argument = "");

// The same for the HTML page of the report, offering ".htm" (appended unless the name ends
// ".htm", any case).
ReportSaveResult HtmlStatReportChoice(const std::string& argument = "");

// The path a save writes: folder and file name joined by one backslash, trailing blanks
// removed, `extension` appended unless the path already ends with it (any case). Empty when
// the folder or the file name is blank.
std::string ReportSavePath(const std::string& folder, const std::string& fileName, const std::string& extension);

// ---- The existing-file dialog ----
// Every showing starts from "CANCEL", so a dialog closed by its frame leaves the file alone.
void ActivateExistingFileChoice();
// "&Overwrite file", "&Add to existing file", "&Cancel".
void ChooseExistingFile(const std::string& choice);

// ---- The header and footer dialog ----
// "&Ok": both texts are kept, trailing blanks removed. "&Cancel": both are emptied.
void AcceptReportHeader(const std::string& header, const std::string& footer);
void CancelReportHeader();

}  // namespace gv
