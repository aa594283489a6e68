#pragma once
// The report window's page as plain data. The window reads the report file into
// Report.ReportLines and draws one page of it as a column of fixed-pitch line labels, with
// heading bars laid over the heading lines, team-coloured tags over team names and, for box
// scores and play-by-play, the teams' logos, a title and the line score. Every rule of that
// page lives here: the window only copies these cells onto its labels, and tests read them.
// Positions and sizes are in twips; colours are 0x00BBGGRR as the team files keep them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/Edition.h"
#include "platform/OneBased.h"
#include "platform/Services.h"

namespace gv {

inline constexpr const char* FilmViewerWindowName = "FBFILM";
inline constexpr const char* GameSetupWindowName = "GAMESETUP";
inline constexpr const char* SymbolKeyWindowName = "FbAboutKEY";

// The program's major version, kept in the settings once the fast-loading advice was shown.
inline constexpr int ProgramMajorVersion = EditionYear;
inline constexpr const char* FastLoadingAdviceText =
    "For faster report loading, always right-click any white or gray space to close this report.";
inline constexpr const char* FastLoadingAdviceTitle = "Fast Loading Advice";

inline constexpr int ReportLineLabelCount = 150;  // labels that carry a page's lines
inline constexpr int ReportHeadingBarCount = 300;
inline constexpr int MaxReportLinesPerPage = 100;
inline constexpr int ReportScrollBarWidth = 255;  // twips
inline constexpr int ReportLogoSize = 1200;       // twips, a logo's width (and a box score's height)
inline constexpr int32_t ReportBlack = 0x000000;
inline constexpr int32_t ReportWhite = 0xFFFFFF;
inline constexpr int MinReportFontSize = 6;
inline constexpr int MaxReportFontSize = 14;

// One label of the page (a line, a team tag, a heading bar or the title).
struct ReportCell {
  std::string Text;
  int32_t ForeColor = ReportBlack;
  int32_t BackColor = ReportWhite;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int FontSize = 10;
  bool Underline = false;
  bool Shown = false;
};

// A team logo over the page.
struct ReportLogo {
  bool Shown = false;
  std::string File;  // program path of the logo picture ("C:\...\logo.jpg")
  int Left = 0, Top = 0, Width = ReportLogoSize, Height = ReportLogoSize;
};

// The line score under a box score's title: row 0 the period numbers (and "   F"), rows 1
// and 2 the visiting and home teams' locations, points per period and totals.
struct ReportLineScore {
  bool Shown = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<int> ColumnWidths;
  std::array<std::vector<std::string>, 3> Rows;
};

// A line's team tag: none, the visiting or home team drawn in its colours, or the visiting or
// home team of the traditional layout (drawn as nothing, counted for underlining).
inline constexpr int NoTag = 0;
inline constexpr int VisitorTag = 1;
inline constexpr int HomeTag = 2;
inline constexpr int VisitorRowTag = 101;
inline constexpr int HomeRowTag = 102;

struct ReportWindowState {
  // ---- Window life ----
  int ReportWindowOpen = 0;
  int ReportFontSize = 10;  // working copy of ProgramSettings.ReportFontSize
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  bool BoxInfoEnabled = false;

  // ---- The page ----
  int ScrollPosition = 1;  // first report line on the page
  int ScrollMax = 1;       // the scroll bar's maximum (the report's line count, at least 1)
  int LinesPerPage = 0;
  int PlayByPlayStart = 0;   // first line beginning "1st Quarter"; 0 when none
  int TeamSectionStart = 0;  // first line two above "Drive Summary", "Passing" or "Injury Report"
  int TabbedView = 0;        // 1: a side-by-side box score is drawn by the tabbed box view
  int HeadingCount = 0;
  int ScrollBarLeft = 0;
  OneBased<ReportCell, ReportLineLabelCount> Lines;
  OneBased<ReportCell, ReportLineLabelCount> Tags;
  OneBased<int, ReportLineLabelCount> LineTags;
  OneBased<ReportCell, ReportHeadingBarCount> Bars;
  int FirstLabelTop = 60;

  // ---- Top of the window ----
  ReportCell Title;
  bool TitleCentred = false;
  OneBased<ReportLogo, 2> Logos;
  bool HeaderBandShown = false;
  int HeaderBandHeight = 0;
  ReportLineScore LineScore;

  // ---- The box score's film (kept by the box-score writer and reader) ----
  Indexed<int, 0, 450> TextLineFilmRecords{};  // film record of each stored box-text line
  std::string BoxFilmFileName;
  // The play the film viewer starts at when a report line opened it.
  int FilmStartPlay = 0;
};

extern ReportWindowState ReportWindow;

// The character width of the report face (Courier New) at a size, in twips.
int ReportCharacterWidth(int fontSize);
// The label height at a size: the whole part of 28 x size + 12 twips.
int ReportLabelHeight(int fontSize);

bool IsBoxReportKind(const std::string& kind);
// A kind marker line: "." first and longer than one character without trailing blanks.
bool IsKindMarkerLine(const std::string& line);

// ---- Showing the window ----
// Sizes the window for the kind and the screen (never wider than the screen), reads the
// report file (created empty when missing) into Report.ReportLines, finds the play-by-play
// and team-section starts, sets the opening scroll position ("FINEPRINT" opens at its last
// twenty lines) and draws. Coming back from the film viewer a line click opened, it leaves
// the page as it was.
void ActivateReportWindow();
// Finds the play-by-play start and the team-section start of Report.ReportLines.
void FindReportSections();
// Draws the page at ReportWindow.ScrollPosition into the cells.
void ShowReport(const std::string& argument = "");

// ---- Acting on the window ----
// The scroll bar moved to `value` (1 .. ScrollMax).
void ScrollReportTo(int value);
// The wheel list chose `selection` (0 .. 50): the page moves in proportion.
void WheelReportTo(int selection);
// "Setup" > "Font Size" item `index` (1 .. 9: sizes 6 .. 14): stored, saved, page redrawn.
void SetReportFontSize(int index);

// WindowClick: a click on the window's background; KeepReport: a right-click or a click on a line
// that opens nothing; CloseButton: the zero-size close button (Esc); ExitReport: "Exit", close box.
enum class ReportClose { WindowClick, KeepReport, CloseButton, ExitReport };
// Closes the window: the report lines are erased by a click on the window and the close
// button; "Exit" (and the close box) also empties the header, footer and report file.
// During a game the game screen is refreshed and the field redrawn.
void CloseReportWindow(ReportClose how);
// The advice to close by a right-click, shown once per major version of the program.
void ShowFastLoadingAdvice();

enum class ReportLineClickResult { FilmOpened, Nothing, Close };
// A click on line label `index`: on a box score's play, outside a game, the film opens at
// that play through the film viewer; where no play can be found nothing happens; any other
// click closes the window (the caller closes it on Close).
ReportLineClickResult ClickReportLine(int index);

// ---- The box's film ----
// Reads the film file `name` in the league folder into FilmRecords (Game.FilmRecordCount
// records); false when the file is missing or holds no record.
bool ReadFilmFile(const std::string& name);
// Whether a film name is a bare name ending ".flm" (no folder, drive or "..").
bool BareFilmFileName(const std::string& name);

// ---- Logos ----
// Whether a logo file name names a usable picture in the team-logo folder: a bare name of a
// picture type, at least 6 characters, of a file of at least 50 bytes. Creates no file.
bool ReportLogoUsable(const std::string& logoFile);
// The logo of the team in `slot`, with at most two repairs of its file name.
ReportLogo TeamReportLogo(int slot);

// ---- Printing ----
// The report's printed lines: header, lines (marker lines switch the kind and are never
// printed), footer, each with the kind's emphasis; a box score stops before its play-by-play
// unless that is to be printed.
std::vector<PrintedLine> ComposePrintedReport();
// Prints the report on the platform's printer; false when nothing was printed.
bool PrintReport(const std::string& argument = "");

}  // namespace gv
