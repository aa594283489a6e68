// The report window's life: showing it, scrolling, the font size, a click on a line (the
// film of a box score's play) and closing.
#include <algorithm>
#include <cmath>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "reports/FileViewer.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "stats/GameDone.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

bool GameInProgress() { return Session.GameSessionActive == "Y"; }

// The file name is added directly to the league folder; no separator is put between the two.
std::string ReportFilePath() { return Folders.LeagueFolder + ReportFileName; }

// Sizes the window for the kind: box scores by the font size, other kinds 99 % of the
// screen; a small screen gets 15 % more, but the window never grows wider than the screen.
void SizeReportWindow() {
  // The font size has to be set before this runs, because a box score's width is worked out from
  // it. At size 8 a box score asks for 14880 twips.
  ReportWindowState& W = ReportWindow;
  const int screenWidth = ScreenMetrics.WidthTwips;
  const int screenHeight = ScreenMetrics.HeightTwips;
  double width = IsBoxReportKind(Report.ReportKind) ? 1860.0 * W.ReportFontSize : 0.99 * screenWidth;
  // At 15 twips to the pixel this means a screen under 800 pixels high. On one of 15360 by 11520
  // twips (768 pixels high) a kind other than a box score asks for about 15206, grows to about
  // 17487 and is cut back to 15360 by the next line.
  if (screenHeight / 15 < 800) width *= 1.15;
  W.WindowWidth = static_cast<int>(std::min<double>(width, screenWidth));
  W.WindowHeight = static_cast<int>(0.92 * screenHeight);
  // The space left over is halved to centre the window. The width is capped at the screen's, so
  // the left edge can't become negative.
  W.WindowLeft = (screenWidth - W.WindowWidth) / 2;
  W.WindowTop = (screenHeight - W.WindowHeight) / 2;
}

// Reads the report file (creating it empty when missing) into the report lines.
void ReadReportFile() {
  Report.ReportLines.clear();
  // A file handed to the window to show is read as it is; nothing is made in its place.
  if (!Report.ViewedFile.empty()) {
    Report.ReportLines = ViewedFileLines(Report.ViewedFile);
    Report.ReportLineCount = static_cast<int>(Report.ReportLines.size());
    return;
  }
  const std::string path = ReportFilePath();
  // A folder of the report's name is left alone here and isn't read below either, so the report
  // then simply has no lines.
  if (!FileExists(path) && !FolderExists(path)) WriteFileBytes(path, "");
  const auto bytes = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (bytes) Report.ReportLines = SplitFileLines(*bytes);
  // Only this kind has its lines cut, to their first 99 characters.
  if (Report.ReportKind == "BOXSCORE-BOTH")
    for (std::string& line : Report.ReportLines) line = Left(line, 99);
  Report.ReportLineCount = static_cast<int>(Report.ReportLines.size());
}

// With no program folder known, the current folder stays as it is.
void ReturnToProgramFolder() {
  if (!Folders.ProgramFolder.empty()) ChDir(Folders.ProgramFolder);
}

}  // namespace

// Loads a film into FilmRecords from index 1 and sets the record count. A file that can't be read
// or fails the check returns false before either is touched, so the film loaded earlier stays. A
// film of no records also returns false, but by then the count is already 0.
bool ReadFilmFile(const std::string& name) {
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + name);
  if (!bytes) return false;
  // A film no game wrote is named and left as it is, never shown as plays.
  if (!FilmBytesAsWritten(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())) {
    ShowMessage("The game film " + Folders.LeagueFolder + name +
                    " is damaged: it holds what no game's film holds. It was left as it is.",
                "Game Film", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  const auto length = static_cast<double>(bytes->size());
  // Adding 0.9 before rounding down counts a cut-off last record once roughly a tenth of it is
  // there: 2.5 records' worth of bytes gives 3, 2.05 gives 2. Records beyond MaxFilmRecords are
  // not read.
  const int count = std::min<int>(static_cast<int>(std::floor(length / FilmPlayRecord::RecordLength + 0.9)),
                                  MaxFilmRecords);
  std::vector<uint8_t> record(FilmPlayRecord::RecordLength);
  for (int n = 1; n <= count; ++n) {
    // The buffer is reused, so it is zeroed each time; otherwise a short last record would be
    // filled up with the tail of the one before it.
    std::fill(record.begin(), record.end(), 0);
    const std::size_t at = static_cast<std::size_t>(n - 1) * FilmPlayRecord::RecordLength;
    for (std::size_t b = 0; b < record.size() && at + b < bytes->size(); ++b)
      record[b] = static_cast<uint8_t>((*bytes)[at + b]);
    FilmRecords[n] = FilmPlayRecord{};
    DecodeRecord(record.data(), FilmRecords[n]);
  }
  Game.FilmRecordCount = count;
  return count > 0;
}

// Accepts a plain name only, so that joining it to the league folder can't lead out of that
// folder: "game.flm" passes, while ".flm" alone, "sub\game.flm" and a name with ".." or a drive
// colon do not.
bool BareFilmFileName(const std::string& name) {
  return name.size() > 4 && EndsWithNoCase(name, ".flm") && name.find_first_of("\\/:") == std::string::npos &&
         name.find("..") == std::string::npos;
}

void ActivateReportWindow() {
  ReportWindowState& W = ReportWindow;
  W.BoxInfoEnabled = !GameInProgress() && IsBoxReportKind(Report.ReportKind);
  // The film window was opened by a click in this report, so its lines and scroll position are
  // kept as they were. ClickReportLine sets this mark and CloseReportWindow clears it.
  if (GameDone.FilmOpenedFromReport == 1) return;
  SetPlayerPhotoFolder();
  W.ReportFontSize = std::clamp<int>(ProgramSettings.ReportFontSize, MinReportFontSize, MaxReportFontSize);
  SizeReportWindow();
  W.ReportWindowOpen = 1;
  // The lines must be read before the sections are looked for and before the scroll range is set,
  // since the range comes from the line count.
  ReadReportFile();
  FindReportSections();
  W.ScrollPosition = 1;
  if (Report.ReportKind == "FINEPRINT") W.ScrollPosition = std::max(1, Report.ReportLineCount - 20);
  // Never below 1, even for an empty report, because ScrollReportTo clamps between 1 and this
  // value and needs a valid range.
  W.ScrollMax = std::max(1, Report.ReportLineCount);
  GameDone.ReportScrollRedraw = 0;
  ShowReport();
}

void ScrollReportTo(int value) {
  ReportWindowState& W = ReportWindow;
  GameDone.ReportScrollRedraw = 1;
  W.ScrollPosition = std::clamp(value, 1, W.ScrollMax);
  // The tabbed box view moves its picture instead of drawing the page again.
  if (W.TabbedView) {
    ScrollBoxPicture(W.ScrollPosition);
    return;
  }
  ShowReport();
}

void WheelReportTo(int selection) {
  ReportWindowState& W = ReportWindow;
  int m = std::min(W.ScrollMax, 50);
  if (m <= 0) m = 1;
  int position = static_cast<int>(std::floor(double(W.ScrollMax) * selection / m));
  // Selection 0 works out as 0, but lines count from 1.
  if (position == 0) position = 1;
  W.ScrollPosition = std::min(position, W.ScrollMax);
  GameDone.ReportScrollRedraw = 1;
  if (W.TabbedView) {
    ScrollBoxPicture(W.ScrollPosition);
    return;
  }
  ShowReport();
}

void SetReportFontSize(int index) {
  // Entry 0 of the size list stands for size 5, so index 3 gives size 8, held within the allowed
  // sizes.
  const int size = std::clamp(index + 5, MinReportFontSize, MaxReportFontSize);
  ProgramSettings.ReportFontSize = static_cast<uint8_t>(size);
  ReportWindow.ReportFontSize = size;
  SaveProgramSettings();
  ShowReport();
}

void CloseReportWindow(ReportClose how) {
  ReportWindowState& W = ReportWindow;
  if (how == ReportClose::WindowClick) W.LineScore.Shown = false;
  if (how == ReportClose::WindowClick || how == ReportClose::CloseButton) Report.ReportLines.clear();
  // Only this way of closing also drops the line count, the header and footer and every drawn
  // cell, and empties the report file on disk. The window click and the close button drop just the
  // lines, and any other way keeps them.
  if (how == ReportClose::ExitReport) {
    Report.ReportLines.clear();
    Report.ReportLineCount = 0;
    Report.ReportHeaderText.clear();
    Report.ReportFooterText.clear();
    for (int k = 1; k <= ReportLineLabelCount; ++k) {
      W.Lines[k] = ReportCell{};
      W.Tags[k] = ReportCell{};
      W.LineTags[k] = NoTag;
    }
    for (int b = 1; b <= ReportHeadingBarCount; ++b) W.Bars[b] = ReportCell{};
    W.HeadingCount = 0;
    W.ScrollPosition = 1;
    if (!FolderExists(ReportFilePath())) WriteFileBytes(ReportFilePath(), "");
  }
  W.ReportWindowOpen = 0;
  GameDone.FilmOpenedFromReport = 0;
  // The report may have been opened over a running game, whose screen and field are then drawn
  // again.
  if (GameInProgress()) {
    CurrentGameUi().RefreshGameScreen();
    CurrentGameUi().RedrawField();
  }
}

void ShowFastLoadingAdvice() {
  // The advice is given once for each major version; the version is stored after the message was
  // shown.
  if (ProgramSettings.ReportAdviceVersion == ProgramMajorVersion) return;
  ShowMessage(FastLoadingAdviceText, FastLoadingAdviceTitle, MsgButtons::Ok);
  ProgramSettings.ReportAdviceVersion = static_cast<int16_t>(ProgramMajorVersion);
  SaveProgramSettings();
}

// Finds the play behind a clicked line and opens its film. Close means the click was not one for a
// film: a blank line, a running game or another kind of report. Nothing means a box score line for
// which no film could be opened.
ReportLineClickResult ClickReportLine(int index) {
  ReportWindowState& W = ReportWindow;
  if (index < 1 || index > ReportLineLabelCount) return ReportLineClickResult::Close;
  const std::string& kind = Report.ReportKind;
  if (Trim(W.Lines[index].Text).empty() || GameInProgress() || (kind != "BOXSCORE" && kind != "BOXSCORE--xxx"))
    return ReportLineClickResult::Close;
  // A line number outside the table counts as one with no film record.
  const auto filmRecordOf = [&](int n) { return n >= 0 && n <= 450 ? W.TextLineFilmRecords[n] : 0; };
  const int n = W.ScrollPosition + index - 1;
  int play = filmRecordOf(n);
  // A line without a record of its own takes the one just before the next line's: if the next line
  // has record 12, this one plays 11. If the next has none either, the result is -1 and nothing
  // opens.
  if (play == 0) play = filmRecordOf(n + 1) - 1;
  if (play <= 0) return ReportLineClickResult::Nothing;
  const std::string film = Trim(W.BoxFilmFileName);
  // The order matters: the name is checked before the file is touched, and the play can be
  // compared with the record count only after ReadFilmFile has set it.
  if (!BareFilmFileName(film) || !ReadFilmFile(film) || play > Game.FilmRecordCount)
    return ReportLineClickResult::Nothing;
  // The start play, the mark and the film name are set before the film window opens. The mark also
  // keeps ActivateReportWindow from reading the report again on the way back.
  W.FilmStartPlay = play;
  GameDone.FilmOpenedFromReport = 1;
  GameRecords.FilmFileName = film;
  ReturnToProgramFolder();
  OpenWindowByName(FilmViewerWindowName);
  return ReportLineClickResult::FilmOpened;
}

}  // namespace gv
