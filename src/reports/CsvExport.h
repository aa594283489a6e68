#pragma once
// Saving a grid as a comma-separated text file. The window that exports a table fills
// CsvExport.Grid and shows the CSV window; that window is a view of this state: it draws
// the drive, folder and file lists and the file name from here, and its buttons call the
// routines below.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

struct CsvExportState {
  // The table to write, filled by the exporting window before the CSV window shows.
  GridData Grid;
  // The extension the save dialogs use, set when the CSV window activates.
  std::string SaveDialogExtension;
  // The folder of the last file saved ("C:\..." without a final backslash).
  std::string SaveDialogFolder;
  // The drive list's drive ("C:").
  std::string ChosenDrive;
  // The folder list's folder, without a final backslash (a drive's root keeps its own).
  std::string FolderListPath;
  // The file list's folder (it lists the "*.csv" files there).
  std::string FileListFolder;
  // The file name typed or picked, without its extension.
  std::string FileNameText;
};

extern CsvExportState CsvExport;

// The file text of a grid: one line per row, each ended by CR LF. Hidden columns (a width
// set to 0 or less; -1, the default width, is visible) give no value and no separator;
// every cell is trimmed and unquoted, and followed by a comma unless its column is the
// grid's last one. Below a heading beginning "VAL" or "SAL" (any case) a number loses its
// thousands separators and decimals ("########0"); the grid keeps the rewritten cell. Among
// the first 5 columns, a heading whose cell in row 1 (as rewritten) holds a comma gets one
// extra comma, so a "Last, First" cell still lines up under its heading. A cell that is not
// a number, has 2 or more characters and begins with "=", "+", "-" or "@" is written with a
// leading "'", so a spreadsheet reads it as text and not as a formula.
std::string CsvText(GridData& grid);

// Whether a text reads as a number: blanks around it, a leading sign, digits with
// thousands commas between them, one decimal point and an exponent.
bool CsvCellIsNumber(const std::string& text);

// Every showing of the CSV window: the extension becomes ".csv", the drive list shows the
// program folder's drive, the folder and file lists show the active league folder.
void ActivateCsvExport();
// The drive list moves to `drive` (its first letter counts): the folder list goes to its root.
void ChangeCsvDrive(const std::string& drive);
// The folder list moves to `folder`; the file list follows it.
void ChangeCsvFolder(const std::string& folder);
// The file list's files ("*.csv" in its folder), in name order.
std::vector<std::string> CsvFileList();
// A click on a file of the list: its name without the last 4 characters becomes the name.
void ClickCsvFile(const std::string& fileName);

enum class CsvSaveResult {
  NoFileName,   // "Please select a valid file name!" shown; the window stays
  NotReplaced,  // the user kept the existing file; nothing written, the window stays
  WriteFailed,  // the file could not be written; the message names it, the window stays
  Saved,        // written; the window hides
};

// Save: the folder list's folder becomes SaveDialogFolder; the trimmed name plus ".csv" in
// that folder is the path. No name: a message. A file there that is not empty: the
// question path + " Already Exists. Overwrite?" (No writes nothing). Then the file is
// written whole and ReportFilePath takes its path.
CsvSaveResult SaveCsvExport();

}  // namespace gv
