#pragma once
// The tabbed box-score view: a box score in the side-by-side layout drawn as rows of small
// text cells inside a scrolling picture of the report window, split into eleven sections the
// user picks with a row of buttons along the bottom ("Complete" ... "Film"). Every cell is
// plain data here (caption, place, size, colours, alignment, the play it opens), taken from
// a fixed pool of 6,000; the window only paints the cells that are visible and reports the
// user's clicks back. Lengths are in twips; colours are 0x00BBGGRR as the team files keep them.
//
// The sections read the printed box text (Report.ReportLines, one line per index from 1) by
// fixed columns; a column past a line's end reads as a blank, so a fresh line and a stored
// 100-character line read alike.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/OneBased.h"
#include "platform/TouchedTable.h"
#include "reports/BoxScoreFile.h"

namespace gv {

inline constexpr int BoxLabelPoolSize = 6000;
inline constexpr int BoxButtonCount = 11;
inline constexpr int BoxSearchBoxCount = 16;
inline constexpr int BoxPhotoCount = 6;
inline constexpr int BoxScrollStepTwips = 300;
inline constexpr int BoxButtonHeight = 345;
inline constexpr int BoxPlayerStatsButton = 7;
inline constexpr int BoxFilmListLabelLimit = 3000;
inline constexpr int BoxGamePlayByPlayLabelLimit = 5000;
inline constexpr int32_t BoxButtonColour = 0xC0E0FF;  // RGB (255, 224, 192)
inline constexpr int32_t BoxBlack = 0x000000;
inline constexpr int32_t BoxWhite = 0xFFFFFF;
inline constexpr int BoxSearchPanelWidth = 11265;
inline constexpr int BoxSearchPanelHeight = 2490;
inline constexpr int BoxNotAvailableWidth = 3000;
inline constexpr int BoxNotAvailableHeight = 450;
inline constexpr int BoxTvmWidth = 2400;
inline constexpr int BoxTvmHeight = 600;
// The report window's own search box, which the film list places beside the line score.
inline constexpr int FilmSearchFrameWidth = 2700;
inline constexpr int FilmSearchFrameHeight = 600;
inline constexpr const char* BoxNotAvailableText = "Not Available";
inline constexpr const char* FilmNotAvailableText =
    "Not available. Check league rules to verify game films are saved.";
inline constexpr const char* FilmDuringGameText = "Not available during a game.";
inline constexpr const char* BoxInformationTitle = "Boxscore Information";

extern const char* const BoxButtonCaptions[BoxButtonCount];

// The demo league's surnames longer than the printed name field, by their cut forms.
std::vector<std::pair<std::string, std::string>> DemoLongSurnames();

enum class BoxAlign { Left, Right, Centre };

// One cell of the pool.
struct BoxCell {
  std::string Caption;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t ForeColor = BoxBlack;
  int32_t BackColor = BoxWhite;
  BoxAlign Align = BoxAlign::Right;
  bool Visible = false;
  int FilmRecord = 0;  // the play a click opens; 0 none
};

// A plain control of the view (button, headline, message, panel, picture).
struct BoxControl {
  std::string Caption;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t ForeColor = BoxBlack;
  int32_t BackColor = BoxWhite;
  bool Visible = false;
};

// A photo of one of the game's best players, with its caption under it.
struct BoxPhoto {
  bool Shown = false;
  std::string File;        // program path of the player's own picture; empty when none
  std::string StockImage;  // the stock picture by role ("QbImage" ...) when shown instead
  BoxControl Caption;      // last name, a line end and the positions
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct BoxViewState {
  // ---- The loaded box ----
  GameInfoBlock Info;  // the game information block of the box last written or read

  // ---- Choices ----
  std::string BoxViewSection;                          // caption of the chosen button
  Indexed<std::string, 0, BoxSearchBoxCount - 1> BoxSearchText;  // as typed until "Clear"
  std::string FilmSearchText;                          // the report window's search box
  // Cut surnames (11 characters) and their full forms.
  std::vector<std::pair<std::string, std::string>> LongSurnames = DemoLongSurnames();

  // ---- The pool and its layout values ----
  // [1 .. 6000]. The cells remember which of them were reached (TouchedTable.h), so a reset of
  // the program copies back those instead of six thousand texts.
  TouchedIndexed<BoxCell, 0, BoxLabelPoolSize> Cells;
  int BoxLabelCount = 0;
  bool PoolFull = false;  // a row did not fit in the pool, so the drawing stopped adding rows
  double BoxRowTop = 0, BoxSectionTop = 0, BoxContentTop = 0, BoxMarginUnit = 0, BoxRowStep = 0;
  double BoxColumnGap = 45, BoxLabelFontSize = 0, BoxLabelHeight = 0, BoxNextCategoryTop = 0;
  int BoxPhotoSlot = 0;

  // ---- The frame ----
  double ReservedTop = 0;  // twips the window keeps above the view (its menu bar)
  double HeaderLeft = 0, HeaderTop = 0, HeaderWidth = 0, HeaderHeight = 0;
  double ScrollBarHeight = 0;
  BoxControl Background;  // the viewport, in window coordinates below the menu bar
  double BoxPictureWidth = 0, BoxPictureHeight = 0, BoxPictureTop = 0;
  OneBased<BoxControl, BoxButtonCount> Buttons;
  BoxControl Headline;
  int HeadlineFontSize = 0;
  BoxControl NotAvailable;
  BoxControl SearchPanel;      // inside the box picture
  BoxControl FilmSearchFrame;  // the report window's search box, in window coordinates
  BoxControl Tvm;              // the picture below the last row, inside the box picture
  OneBased<BoxPhoto, BoxPhotoCount> Photos;
  int ScrollMax = 1;
  int ScrollValue = 1;
};

extern BoxViewState BoxView;

// Whether the report now shown goes to the tabbed view: a box-score kind whose text holds the
// side-by-side passing heading, on a program that is not an internet game's client.
bool BoxTabbedViewWanted();

// ---- The frame ----
// Sizes the viewport and the box picture from the report window's title band and height, lays
// out the eleven buttons and marks the remembered one chosen.
void SetupBoxScore2014(const std::string& argument = "");
// Draws the chosen section from scratch into the pool.
void DisplayBoxScore2014(const std::string& argument = "");
void DisplayBoxPhotos(const std::string& argument = "");
void DisplayOneBoxPhoto(const std::string& argument = "");
// Repairs the caption of pool cell `index` from the long-surname table.
void AddPossibleLongerName(int index);
// The text of "Box Info".
std::string BoxInformationText();
void BoxscoreInformationMenuClick();

// ---- The user's actions ----
void BoxButtonClick(int index);
enum class BoxLabelClickResult { FilmOpened, Nothing };
// A click on pool cell `index`: opens the game film at its play.
BoxLabelClickResult BoxLabelClick(int index);
void BoxSearchCommandClick();
void BoxClearCommandClick();
// The scroll bar (or the wheel) moved to `value`: the box picture moves by 300 twips a step.
void ScrollBoxPicture(int value);

// ---- The sections ----
void BoxScoreScoring(const std::string& argument = "");
void BoxScoreDriveSummary(const std::string& argument = "");
void BoxScoreTeamStats(const std::string& argument = "");
void BoxScoreInjuries(const std::string& argument = "");
void BoxScoreHighlights(const std::string& argument = "");
void BoxScoreLineups(const std::string& argument = "");
void BoxScorePlayByPlay(const std::string& argument = "");
void DisplayBoxGameFilm(const std::string& argument = "");
void DisplayBoxScoreSideBySidePlayerStats2014(const std::string& argument = "");
void AddSideBySideBoxColumn(const std::string& argument = "");
void AddSideBySideBoxHeadlineColumnTeamColor(const std::string& argument = "");
void FindNextStatTopSideBySideBox(const std::string& argument = "");
// Whether a play-log line passes the sixteen search boxes.
bool PlayLinePassesSearch(const std::string& line);

// ---- Building rows (shared by the sections) ----
// Line n of the box text (1-based); empty outside the text.
const std::string& BoxViewLine(int n);
int BoxViewLineCount();
// The n characters of a line from column c, blanks past its end.
std::string BoxColumns(const std::string& line, int c, int n);
// The film record of box-text line n.
int BoxLineFilmRecord(int n);
// Whether `cells` more cells fit in the pool; once one row does not, no later row is added.
bool BoxRowFits(int cells);
// The next pool cell, placed at `left` on the current row.
BoxCell& AddBoxCell(const std::string& caption, double left, double width, BoxAlign align);
// The next pool cell, placed after the previous one (with the column gap unless `noGap`).
BoxCell& AddBoxCellAfter(const std::string& caption, double width, BoxAlign align, bool noGap = false);
void SetTeamColours(BoxCell& cell, int side);
void SetTitleColours(BoxCell& cell);
// The home colours' team of a slot (1 or 2), or 0.
int BoxSlotTeam(int side);
// The greatest top of the cells 1 .. BoxLabelCount (0 when none).
double BoxGreatestTop();
double BoxRound(double twips);

}  // namespace gv
