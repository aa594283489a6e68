/*
 * Turns the report grid into comma-separated text and saves it under a name and folder chosen in a
 * dialog. CsvExport holds the dialog's state: activation sets its folders, the drive, folder and
 * file handlers change them, and SaveCsvExport builds the path from the result. The grid must be
 * filled before saving, because CsvText reads it only then and rewrites its money cells in place.
 * Cells are written without quotes, so a comma inside one starts a further column.
 */
#include "reports/CsvExport.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

CsvExportState CsvExport;

namespace {

// ClickCsvFile and the empty-name test in SaveCsvExport count on its four characters.
constexpr const char* CsvExtension = ".csv";
// Only the first columns' headings are widened for a comma in the first data row.
constexpr int WidenedHeadingColumns = 5;

// The cast is needed because isdigit is undefined for negative char values.
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// -1 is the grid's default width, which shows; any other width of 0 or less hides.
bool ColumnHidden(const GridData& grid, int col) {
  const int width = grid.ColWidth(col);
  return width <= 0 && width != -1;
}

bool MoneyOrValueHeading(const std::string& heading) {
  const std::string h = UCase(Trim(heading));
  // Tests the beginning only, so "Salary" and "Value" both count.
  return h.rfind("VAL", 0) == 0 || h.rfind("SAL", 0) == 0;
}

double NumberOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // Without this strtod would stop at the first comma and read "1,250,000" as 1.
    if (c != ',' && c != ' ') digits += c;
  }
  return std::strtod(digits.c_str(), nullptr);
}

// Under a money or value heading a number is written whole, without thousands separators.
void RewriteMoneyAndValueCells(GridData& grid) {
  for (int col = 0; col < grid.Cols(); ++col) {
    if (!MoneyOrValueHeading(grid.Text(0, col))) continue;
    for (int row = 1; row < grid.Rows(); ++row) {
      const std::string& cell = grid.Text(row, col);
      if (CsvCellIsNumber(cell)) grid.SetText(row, col, Format(NumberOf(cell), "########0"));
    }
  }
}

// A text a spreadsheet would run as a formula is kept as text.
std::string CellAsWritten(const std::string& cell) {
  std::string text = Trim(cell);
  // Numbers such as "-3" stay as they are, while "=A1" becomes "'=A1". Trimming first keeps a
  // leading blank from hiding the sign.
  if (text.size() >= 2 && IsOneOf(text.substr(0, 1), {"=", "+", "-", "@"}) && !CsvCellIsNumber(text)) {
    text.insert(0, "'");
  }
  return text;
}

std::string WithoutFinalBackslash(const std::string& folder) {
  // A drive's root such as "C:\" has three characters and keeps its backslash.
  if (folder.size() > 3 && EndsWith(folder, "\\")) return folder.substr(0, folder.size() - 1);
  return folder;
}

}  // namespace

// Accepts an optional sign, digits with commas, a decimal part and an exponent: "1,234.5", ".5"
// and "2e3" pass; ",5", "1e" and "12 yds" do not.
bool CsvCellIsNumber(const std::string& text) {
  const std::string s = Trim(text);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < s.size() && (Digit(s[i]) || (s[i] == ',' && digits))) {
    digits = digits || Digit(s[i]);
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Digit(s[i])) {
      digits = true;
      ++i;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool exponent = false;
    while (i < s.size() && Digit(s[i])) {
      exponent = true;
      ++i;
    }
    if (!exponent) return false;
  }
  return i == s.size();
}

std::string CsvText(GridData& grid) {
  // Must come before the comma test below: a salary of "1,250,000" is by then "1250000" and no
  // longer widens its heading.
  if (grid.Rows() > 1) RewriteMoneyAndValueCells(grid);
  const int last = grid.Cols() - 1;
  std::string out;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col <= last; ++col) {
      if (ColumnHidden(grid, col)) continue;
      out += CellAsWritten(grid.Text(row, col));
      if (col != last) out += ',';
      // A first data cell like "Last, First" fills two columns, so its heading gets a second comma
      // to keep the later headings above their data.
      if (row == 0 && col < WidenedHeadingColumns && grid.Rows() > 1 &&
          grid.Text(1, col).find(',') != std::string::npos) {
        out += ',';
      }
    }
    out += "\r\n";
  }
  return out;
}

void ActivateCsvExport() {
  CsvExport.SaveDialogExtension = CsvExtension;
  CsvExport.ChosenDrive = Left(Folders.ProgramFolder, 1) + ":";
  CsvExport.FolderListPath = WithoutFinalBackslash(Folders.LeagueFolder);
  CsvExport.FileListFolder = CsvExport.FolderListPath;
}

void ChangeCsvDrive(const std::string& drive) {
  if (drive.empty()) return;
  CsvExport.ChosenDrive = UCase(Left(drive, 1)) + ":";
  // A new drive starts at its root: "d" gives "D:" and then "D:\".
  ChangeCsvFolder(CsvExport.ChosenDrive + "\\");
}

void ChangeCsvFolder(const std::string& folder) {
  CsvExport.FolderListPath = WithoutFinalBackslash(folder);
  CsvExport.FileListFolder = CsvExport.FolderListPath;
}

std::vector<std::string> CsvFileList() { return ListFiles(CsvExport.FileListFolder, "*.csv"); }

void ClickCsvFile(const std::string& fileName) {
  // Drops the extension, which SaveCsvExport adds again: "roster.csv" becomes "roster".
  CsvExport.FileNameText = Left(fileName, static_cast<long>(fileName.size()) - 4);
}

CsvSaveResult SaveCsvExport() {
  CsvExport.SaveDialogFolder = CsvExport.FolderListPath;
  const std::string fileName = Trim(CsvExport.FileNameText) + CsvExtension;
  const std::string path = CsvExport.SaveDialogFolder + "\\" + fileName;
  // Four characters are the extension alone, so the name was blank.
  if (fileName.size() <= 4) {
    const std::string text = "Please select a valid file name!";
    ShowMessage(text, text, MsgButtons::Ok);
    return CsvSaveResult::NoFileName;
  }
  // An existing file of length 0 is replaced without asking.
  if (FileExists(path) && FileLength(path) > 0) {
    const std::string question = path + " Already Exists. Overwrite?";
    if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return CsvSaveResult::NotReplaced;
  }
  // A folder of that name, a drive that is not ready or a refused write must not pass for
  // a saved file.
  ForgetFailedWrite();
  const bool isFolder = FolderExists(path);
  // For a folder the write is not attempted, and the message takes its reason from EISDIR.
  if (isFolder || !WriteFileBytes(path, CsvText(CsvExport.Grid))) {
    ShowMessage("Unable to write " + path + (isFolder ? " (" + SaveErrorText(EISDIR) + ")" : WhyNotWritten()), "Save CSV As File", MsgButtons::Ok, MsgIcon::Exclamation);
    return CsvSaveResult::WriteFailed;
  }
  // Set only after a successful write, so a failed or declined save keeps the earlier path.
  Report.ReportFilePath = path;
  return CsvSaveResult::Saved;
}

}  // namespace gv
