// The tabbed box view's frame: the viewport and buttons, the drawing of the chosen section
// (and the order of "Complete"), the photos, the bottom picture and the scroll range, the
// user's clicks and the "Box Info" text.
#include "reports/BoxView.h"

#include <algorithm>
#include <cmath>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "stats/GameDone.h"
#include "stats/GameFilm.h"

namespace gv {

// Lays out a finished game's box score as positioned text cells, buttons, photos and a scroll
// range, all held in the shared BoxView state. SetupBoxScore2014 has to run first: it sizes the
// viewport and buttons and picks the section. DisplayBoxScore2014 derives fonts and row steps from
// that width, empties the cell pool, lets Dispatch run the builder of the chosen section, then
// shows the cells and computes the scroll range. Builders append cells at BoxRowTop, which acts as
// a common cursor down the page. Button, search and clear clicks change the state and draw the
// section again, while scrolling only moves the finished picture.
BoxViewState BoxView;

// The captions double as section keys: the chosen one is copied to BoxViewSection and compared
// literally in Dispatch, so a caption changed here must be changed there too, or its tab draws
// nothing.
const char* const BoxButtonCaptions[BoxButtonCount] = {
    "Complete", "Scoring",  "Drive Summary", "Team Stats", "Injuries", "Highlights",
    "Player Stats", "Lineups", "Play-By-Play", "Search", "Film"};

// Each pair holds the surname as cut to 11 characters, then the full one. A key of another length
// would not be found, because DisplayBoxScore2014 looks up only captions of exactly 11 characters.
std::vector<std::pair<std::string, std::string>> DemoLongSurnames() { return {{"Merriweathe", "Merriweather"}}; }

namespace {

bool GameInProgress() { return Session.GameSessionActive == "Y"; }

// The static string gives BoxViewLine something lasting to refer to when the line number is out of
// range.
const std::string& EmptyLine() {
  static const std::string empty;
  return empty;
}

void Show(BoxControl& c, bool shown) { c.Visible = shown; }

}  // namespace

// ---- Building rows ----

const std::string& BoxViewLine(int n) {
  const auto& lines = Report.ReportLines;
  if (n < 1 || n > BoxViewLineCount()) return EmptyLine();
  return lines[static_cast<std::size_t>(n - 1)];
}

int BoxViewLineCount() {
  // The count and the vector are separate values, so the smaller one bounds the reads.
  return std::min<int>(Report.ReportLineCount, static_cast<int>(Report.ReportLines.size()));
}

std::string BoxColumns(const std::string& line, int c, int n) {
  if (n <= 0) return std::string();
  // The line is padded far enough to reach the last wanted column and the cut is padded again, so
  // the result is n characters wide. With c = 45, n = 7 and a 47-character line, 5 blanks are
  // added and the result is the line's last 3 characters and 4 blanks.
  return Left(Mid(line + Space(std::max(0, c + n - static_cast<int>(line.size()))), c, n) + Space(n), n);
}

// The bounds are those of the film record table; 0 means the line has no film play, and
// BoxLabelClick ignores such cells.
int BoxLineFilmRecord(int n) { return n >= 0 && n <= 450 ? ReportWindow.TextLineFilmRecords[n] : 0; }

bool BoxRowFits(int cells) {
  // Once one row has been refused, later rows are refused too, even narrower ones that would fit,
  // so the text ends at one point instead of going on with gaps. ResetPool lifts this.
  if (BoxView.PoolFull) return false;
  if (BoxView.BoxLabelCount + cells > BoxLabelPoolSize) {
    BoxView.PoolFull = true;
    return false;
  }
  return true;
}

BoxCell& AddBoxCell(const std::string& caption, double left, double width, BoxAlign align) {
  BoxViewState& V = BoxView;
  // A caller that did not ask for room still never writes past the pool: the last cell is reused.
  if (V.BoxLabelCount < BoxLabelPoolSize) ++V.BoxLabelCount;
  else V.PoolFull = true;
  // Cells are numbered from 1, and BoxLabelCount is the number of the newest one. Only caption,
  // position, width and alignment are set here; the caller sets colours and film record through
  // the returned reference.
  BoxCell& cell = V.Cells[static_cast<std::size_t>(V.BoxLabelCount)];
  cell.Caption = caption;
  cell.Left = left;
  cell.Top = V.BoxRowTop;
  cell.Width = width;
  cell.Align = align;
  return cell;
}

BoxCell& AddBoxCellAfter(const std::string& caption, double width, BoxAlign align, bool noGap) {
  const BoxViewState& V = BoxView;
  double left = 0;
  if (V.BoxLabelCount >= 1) {
    const BoxCell& previous = V.Cells[static_cast<std::size_t>(V.BoxLabelCount)];
    // The new cell starts at the right edge of the newest cell, whatever row that one is on, so a
    // row's first cell needs AddBoxCell with its own left. A previous cell at 700, 500 wide, gives
    // 1245 with a gap of 45, or 1200 without.
    left = previous.Left + previous.Width + (noGap ? 0 : V.BoxColumnGap);
  }
  return AddBoxCell(caption, left, width, align);
}

int BoxSlotTeam(int side) {
  if (side < 1 || side > 2) return 0;
  const int team = League.SlotTeamNumber[side];
  // The result is either 0 or a valid index into the team tables, so callers need to test only for
  // 0.
  return team >= 1 && team <= MaxTeamNumber ? team : 0;
}

void SetTeamColours(BoxCell& cell, int side) {
  const int team = BoxSlotTeam(side);
  // Without a valid team the cell keeps the colours it has.
  if (!team) return;
  cell.BackColor = League.TeamMiscRecords[team].HomeBackColor;
  cell.ForeColor = League.TeamMiscRecords[team].HomeTextColor;
}

void SetTitleColours(BoxCell& cell) {
  cell.BackColor = BoxBlack;
  cell.ForeColor = BoxWhite;
}

double BoxGreatestTop() {
  double top = 0;
  // Cells need not be added from top to bottom, so the newest one is not necessarily the lowest
  // and the whole used pool is scanned. An empty pool gives 0.
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k) top = std::max(top, BoxView.Cells[static_cast<std::size_t>(k)].Top);
  return top;
}

double BoxRound(double twips) { return static_cast<double>(RoundEven(twips)); }

// ---- The tabbed-view choice ----

bool BoxTabbedViewWanted() {
  const std::string& kind = Report.ReportKind;
  if (kind != "BOXSCORE" && kind != ".BOXSCORE" && kind != "BOXSCORE--xxx") return false;
  if (Game.InternetClientActive == "Y") return false;
  for (int n = 1; n <= BoxViewLineCount(); ++n) {
    const std::string& line = BoxViewLine(n);
    // The second "Passing" must fill columns 45 to 51 exactly, as it does when both sides' passing
    // tables stand side by side. The first test trims the line, but the column test needs it
    // untrimmed, or the columns would shift.
    if (Trim(line).compare(0, 7, "Passing") == 0 && InStr(Mid(line, 45, 7), "Passing") > 0) return true;
  }
  return false;
}

// ---- Setting up ----

void SetupBoxScore2014(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const ReportWindowState& R = ReportWindow;
  const double windowHeight = R.WindowHeight - V.ReservedTop;
  V.HeaderLeft = 0;
  V.HeaderTop = 0;
  V.HeaderWidth = std::max(0, R.WindowWidth - ReportScrollBarWidth);
  V.HeaderHeight = R.HeaderBandHeight;
  V.ScrollBarHeight = windowHeight + 50;
  V.Background.Width = V.HeaderWidth;
  // These amounts put the viewport's bottom at windowHeight - BoxButtonHeight - 40, which is 20
  // twips above the buttons. Changing the 50, the 110 or the button offset changes that gap. A
  // window too small for the header and buttons gives height 0.
  V.Background.Height = std::max(0.0, V.ScrollBarHeight - V.HeaderHeight - V.HeaderTop - 110 - BoxButtonHeight);
  V.Background.Left = V.HeaderLeft;
  V.Background.Top = V.HeaderTop + V.HeaderHeight + 20;
  V.BoxPictureWidth = V.Background.Width;
  // A provisional height; PlaceBottomAndScrollRange replaces it once the cells are known.
  V.BoxPictureHeight = 5 * V.Background.Height;
  V.BoxPictureTop = 0;
  V.Background.Visible = true;
  const double width = V.BoxPictureWidth / BoxButtonCount;
  for (int i = 1; i <= BoxButtonCount; ++i) {
    BoxControl& b = V.Buttons[i];
    b.Caption = BoxButtonCaptions[i - 1];
    b.BackColor = BoxButtonColour;
    b.ForeColor = BoxBlack;
    b.Width = width;
    b.Height = BoxButtonHeight;
    b.Left = (i - 1) * width;
    b.Top = windowHeight - BoxButtonHeight - 20;
    b.Visible = true;
  }
  int chosen = ProgramSettings.BoxScoreViewButton;
  // A saved choice outside the button range falls back to Player Stats, so the index below is
  // valid.
  if (chosen < 1 || chosen > BoxButtonCount) chosen = BoxPlayerStatsButton;
  // The title band is black, so the chosen button's text takes the buttons' own colour.
  V.Buttons[chosen].BackColor = BoxBlack;
  V.Buttons[chosen].ForeColor = BoxButtonColour;
  V.BoxViewSection = V.Buttons[chosen].Caption;
  V.NotAvailable.Caption = BoxNotAvailableText;
  V.NotAvailable.Width = BoxNotAvailableWidth;
  V.NotAvailable.Height = BoxNotAvailableHeight;
  V.NotAvailable.Left = (V.Background.Width - V.NotAvailable.Width) / 2;
  // The notice's bottom edge, not its middle, lies at half the viewport's height.
  V.NotAvailable.Top = V.Background.Height / 2 - V.NotAvailable.Height;
}

// ---- Drawing ----

namespace {

void ResetPool() {
  BoxViewState& V = BoxView;
  // The whole pool is cleared, not just the used part, so no caption, colour or film record of the
  // section drawn before can reappear. BoxLabelHeight must already be computed, since each cell
  // takes its height here.
  for (int k = 1; k <= BoxLabelPoolSize; ++k) {
    BoxCell& c = V.Cells[static_cast<std::size_t>(k)];
    c = BoxCell{};
    c.Height = V.BoxLabelHeight;
  }
  V.BoxLabelCount = 0;
  V.PoolFull = false;
}

void PlacePhotoControls() {
  BoxViewState& V = BoxView;
  const ReportLogo& left = ReportWindow.Logos[1];
  const ReportLogo& right = ReportWindow.Logos[2];
  for (int i = 1; i <= BoxPhotoCount; ++i) {
    BoxPhoto& p = V.Photos[i];
    // Photo sizes follow the header band: a band 1100 high gives photos 737 high and 670 wide.
    p.Height = 0.67 * V.HeaderHeight;
    p.Width = p.Height / 1.1;
  }
  for (int i = 1; i <= 3; ++i) {
    BoxPhoto& p = V.Photos[i];
    p.Top = left.Top;
    // Photos 1 to 3 run rightwards from the left logo. With the logo at 100 and 1000 wide, and
    // photos 600 wide, they start at 1200, 1860 and 2520.
    p.Left = left.Left + 1.1 * left.Width + 1.1 * (i - 1) * p.Width;
  }
  V.Photos[4].Top = right.Top;
  V.Photos[4].Left = right.Left - 0.1 * right.Width - V.Photos[4].Width;
  for (int i = 5; i <= 6; ++i) {
    V.Photos[i].Top = right.Top;
    // Photos 5 and 6 are placed from the one before, running leftwards, so photo 4 must be placed
    // first and the loop must ascend.
    V.Photos[i].Left = V.Photos[i - 1].Left - 1.1 * V.Photos[i].Width;
  }
  for (int i = 1; i <= BoxPhotoCount; ++i) {
    BoxPhoto& p = V.Photos[i];
    p.Caption.Width = p.Width;
    p.Caption.Height = 0.335 * p.Height;
    p.Caption.Left = p.Left;
    p.Caption.Top = p.Top + p.Height + 20;
  }
}

// A heading of "Complete": centred, white on black, at the current row.
void AddHeading(const std::string& caption, double left, double width) {
  BoxCell& c = AddBoxCell(caption, left, width, BoxAlign::Centre);
  SetTitleColours(c);
}

void DrawComplete() {
  BoxViewState& V = BoxView;
  const double W = V.BoxPictureWidth;
  V.BoxLabelCount = 0;
  V.BoxRowTop = V.BoxContentTop;
  AddHeading(BoxViewLine(1), 0.03 * W, 0.94 * W);

  V.BoxRowTop = V.BoxContentTop + 1.2 * V.BoxRowStep;
  BoxScoreScoring();

  // The spacing is added to wherever the previous builder left BoxRowTop, so the order of these
  // blocks is the order on the page.
  V.BoxRowTop += V.BoxRowStep;
  AddHeading(" Drive Summary ", 2.5 * V.BoxMarginUnit, 0.15 * W);
  int before = V.BoxLabelCount;
  V.BoxRowTop += 1.2 * V.BoxRowStep;
  BoxScoreDriveSummary();
  // A section that added no cells loses its heading as well: with the heading as cell 80 and
  // nothing after it, the count goes back to 79.
  if (V.BoxLabelCount == before) --V.BoxLabelCount;

  V.BoxRowTop += 1.1 * V.BoxRowStep;
  BoxScoreTeamStats();

  V.BoxRowTop += V.BoxRowStep;
  AddHeading(" Injuries ", V.BoxMarginUnit, 0.15 * W);
  V.BoxRowTop += 1.2 * V.BoxRowStep;
  // The single Injuries tab starts at the content top, but here the section begins further down,
  // so BoxSectionTop must be moved to the current row before the builder runs. The same holds for
  // the later sections that set it.
  V.BoxSectionTop = V.BoxRowTop;
  BoxScoreInjuries();

  V.BoxRowTop += 1.2 * V.BoxRowStep;
  AddHeading(" Highlights ", 3 * V.BoxMarginUnit, 0.15 * W);
  before = V.BoxLabelCount;
  V.BoxRowTop += 1.2 * V.BoxRowStep;
  BoxScoreHighlights();
  if (V.BoxLabelCount == before) --V.BoxLabelCount;

  V.BoxRowTop += 1.2 * V.BoxRowStep;
  AddHeading(" Player Stats ", (W - 0.15 * W) / 2, 0.15 * W);
  V.BoxRowTop += 1.2 * V.BoxRowStep;
  V.BoxSectionTop = V.BoxRowTop;
  DisplayBoxScoreSideBySidePlayerStats2014();

  V.BoxRowTop += 1.2 * V.BoxRowStep;
  V.BoxSectionTop = V.BoxRowTop;
  BoxScorePlayByPlay();

  V.BoxRowTop += 1.2 * V.BoxRowStep;
  AddHeading(" Starting Lineups ", (W - 0.15 * W) / 2, 0.15 * W);
  V.BoxRowTop += 1.2 * V.BoxRowStep;
  V.BoxSectionTop = V.BoxRowTop;
  BoxScoreLineups();
}

void Dispatch() {
  BoxViewState& V = BoxView;
  const std::string& section = V.BoxViewSection;
  // Starts a single section with an empty pool and the cursor under the headline; sectionTop also
  // resets BoxSectionTop for the builders that are given one.
  const auto start = [&](bool sectionTop) {
    V.BoxLabelCount = 0;
    V.BoxRowTop = V.BoxContentTop;
    if (sectionTop) V.BoxSectionTop = V.BoxContentTop;
  };
  if (section == "Complete") {
    // DisplayBoxScore2014 has already put the "not available" notice up. Branches that do not hide
    // it here leave it showing when their builder starts.
    Show(V.NotAvailable, false);
    DrawComplete();
  } else if (section == "Scoring") {
    Show(V.NotAvailable, false);
    start(false);
    BoxScoreScoring();
  } else if (section == "Drive Summary") {
    start(false);
    BoxScoreDriveSummary();
  } else if (section == "Team Stats") {
    start(false);
    BoxScoreTeamStats();
  } else if (section == "Injuries") {
    Show(V.NotAvailable, false);
    start(true);
    BoxScoreInjuries();
  } else if (section == "Highlights") {
    start(false);
    BoxScoreHighlights();
  } else if (section == "Player Stats") {
    start(true);
    DisplayBoxScoreSideBySidePlayerStats2014();
  } else if (section == "Lineups") {
    // Without the mark 99 the block holds no lineups to draw: the pool stays empty and the notice
    // stays up.
    if (V.Info.LineupMark == 99) {
      start(true);
      Show(V.NotAvailable, false);
      BoxScoreLineups();
    }
  } else if (section == "Play-By-Play" || section == "Search") {
    Show(V.NotAvailable, false);
    V.BoxLabelCount = 0;
    if (section == "Search") {
      V.SearchPanel.Width = BoxSearchPanelWidth;
      V.SearchPanel.Height = BoxSearchPanelHeight;
      V.SearchPanel.Left = (V.BoxPictureWidth - BoxSearchPanelWidth) / 2;
      // The panel goes half a headline height below the headline, and the plays start one headline
      // height below the panel. With a headline at 100 and 330 high, the panel's top is 595.
      V.SearchPanel.Top = V.Headline.Top + 1.5 * V.Headline.Height;
      V.SearchPanel.Caption = "Search Play-By-Play";
      V.SearchPanel.BackColor = BoxButtonColour;
      V.SearchPanel.Visible = true;
      V.BoxRowTop = V.SearchPanel.Top + V.SearchPanel.Height + V.Headline.Height;
    } else {
      V.BoxRowTop = V.BoxContentTop;
    }
    BoxScorePlayByPlay();
  } else if (section == "Film") {
    const ReportLineScore& grid = ReportWindow.LineScore;
    BoxControl& f = V.FilmSearchFrame;
    f.Width = FilmSearchFrameWidth;
    f.Height = FilmSearchFrameHeight;
    // The frame stands 40 twips left of the line score grid, centred on its height.
    f.Left = grid.Left - f.Width - 40;
    f.Top = grid.Top + (grid.Height - f.Height) / 2;
    f.Visible = true;
    start(true);
    DisplayBoxGameFilm();
  }
}

void PlaceBottomAndScrollRange() {
  BoxViewState& V = BoxView;
  double y = 0;
  for (int k = 1; k <= V.BoxLabelCount; ++k) {
    const BoxCell& c = V.Cells[static_cast<std::size_t>(k)];
    // Only visible cells count, so the caller must show them before calling this.
    if (c.Visible) y = std::max(y, c.Top + 1.2 * c.Height);
  }
  BoxControl& t = V.Tvm;
  t.Width = BoxTvmWidth;
  t.Height = BoxTvmHeight;
  t.Top = y + 0.2 * t.Height;
  // On a short page the bottom picture moves down towards the viewport's bottom. With a viewport
  // of 6000 and a picture 500 high, a top of 1000 becomes 5400, while a top of 4800 or more is
  // left alone.
  if (t.Top + 1.2 * t.Height < V.Background.Height - 1.2 * t.Height) t.Top = V.Background.Height - 1.2 * t.Height;
  t.Left = (V.BoxPictureWidth - t.Width) / 2;
  t.Visible = true;
  V.BoxPictureHeight = t.Top + 2 * t.Height;
  V.ScrollMax = std::max<int>(1, static_cast<int>(RoundEven((V.BoxPictureHeight - V.Background.Height) / BoxScrollStepTwips)));
  // A position kept from a longer page is brought back into the new range before the picture is
  // moved.
  V.ScrollValue = std::clamp(V.ScrollValue, 1, V.ScrollMax);
  ScrollBoxPicture(V.ScrollValue);
}

}  // namespace

void DisplayBoxScore2014(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const double W = V.BoxPictureWidth;
  V.Tvm.Visible = false;
  DisplayBoxPhotos();
  // The notice goes up before anything is drawn, so it remains when there are no report lines and
  // the function returns early.
  Show(V.NotAvailable, true);

  // The font is 11 at a width of 14750 and scales with it, cut to a whole number: a width of 20000
  // gives 14, and so a headline 420 high.
  V.HeadlineFontSize = static_cast<int>(Int(W / 14750 * 11));
  V.Headline.Width = 0.25 * W;
  V.Headline.Height = V.HeadlineFontSize * 30;
  V.Headline.Caption = V.BoxViewSection;
  V.Headline.Left = (W - V.Headline.Width) / 2;
  V.Headline.Top = 100;
  V.Headline.ForeColor = BoxWhite;
  V.Headline.BackColor = BoxBlack;
  V.Headline.Visible = true;
  V.SearchPanel.Visible = false;
  V.FilmSearchFrame.Visible = false;

  V.BoxLabelFontSize = 0.96 * W / 14000 * 9;
  // Must precede ResetPool, which copies this height into the cells. A width of 14000 gives font
  // size 8.64, label height 225.72 and, with the 30 added below, a row step of 255.72.
  V.BoxLabelHeight = V.BoxLabelFontSize * 23.75 * 1.1;
  ResetPool();

  V.BoxColumnGap = 45;
  // Twice the headline's top leaves the same margin below the headline as above it.
  V.BoxContentTop = V.Headline.Height + 2 * V.Headline.Top;
  V.BoxMarginUnit = 0.05 * W;
  V.BoxRowStep = V.BoxLabelHeight + 30;

  if (BoxViewLineCount() == 0) return;
  PlacePhotoControls();
  Dispatch();

  for (int k = 1; k <= V.BoxLabelCount; ++k) {
    const std::string& caption = V.Cells[static_cast<std::size_t>(k)].Caption;
    // A leading blank and exactly 11 characters mark a possible surname cut to its column, such as
    // " Merriweathe". The check runs after the section is built, so it covers whichever builder
    // made the cell.
    if (!caption.empty() && caption[0] == ' ' && Trim(caption).size() == 11) AddPossibleLongerName(k);
  }
  // Has to come before PlaceBottomAndScrollRange, which measures only visible cells.
  for (int k = 1; k <= V.BoxLabelCount; ++k) V.Cells[static_cast<std::size_t>(k)].Visible = true;
  PlaceBottomAndScrollRange();
}

void AddPossibleLongerName(int index) {
  if (index < 1 || index > BoxLabelPoolSize) return;
  BoxCell& cell = BoxView.Cells[static_cast<std::size_t>(index)];
  const std::string cut = Trim(cell.Caption);
  for (const auto& [shortForm, full] : BoxView.LongSurnames)
    if (shortForm == cut) {
      cell.Caption = " " + full;
      return;
    }
  // Text without a match keeps its wording, with one blank in front and the trailing blanks gone.
  cell.Caption = " " + cut;
}

// ---- Photos ----

void DisplayBoxPhotos(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  // Clearing comes before the checks, so an early return leaves no photo or caption of the game
  // shown before.
  for (int i = 1; i <= BoxPhotoCount; ++i) {
    BoxPhoto& p = V.Photos[i];
    p.Shown = false;
    p.File.clear();
    p.StockImage.clear();
    p.Caption.Visible = false;
  }
  const GameInfoBlock& info = V.Info;
  if (info.TopPlayersMark != 99) return;
  // One index outside the roster rejects all six photos, so a partly filled row is never drawn.
  for (int i = 1; i <= BoxPhotoCount; ++i)
    if (info.TopPlayers[i] < 1 || info.TopPlayers[i] > RosterSize) return;
  // The side's first-ranked player takes the middle of its three places: for side 2, rank 1 is
  // TopPlayers[4] and goes to photo 5.
  static constexpr int SlotOfRank[] = {2, 1, 3};
  // DisplayOneBoxPhoto takes its player from the current slot and index in League, so both are
  // borrowed for the loop and put back afterwards.
  const int keptSide = League.CurrentTeamSlot, keptPlayer = League.CurrentPlayerIndex;
  for (int side = 1; side <= 2; ++side)
    for (int rank = 1; rank <= 3; ++rank) {
      League.CurrentTeamSlot = side;
      League.CurrentPlayerIndex = info.TopPlayers[(side - 1) * 3 + rank];
      V.BoxPhotoSlot = SlotOfRank[rank - 1] + (side - 1) * 3;
      DisplayOneBoxPhoto();
    }
  League.CurrentTeamSlot = keptSide;
  League.CurrentPlayerIndex = keptPlayer;
}

namespace {

// A picture name with "_" just before its extension (".jpg" or ".jpeg" counted as four
// characters, so "smith_.jpg" and "smith_j.jpg" alike) names a placeholder, not a photo.
bool PlaceholderPhotoName(const std::string& name) {
  const std::size_t n = name.size();
  // The length tests must come first: n is unsigned, so for a shorter name the subtraction would
  // wrap to a huge index.
  return (n >= 5 && name[n - 5] == '_') || (n >= 6 && name[n - 6] == '_');
}

}  // namespace

void DisplayOneBoxPhoto(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const int side = League.CurrentTeamSlot, p = League.CurrentPlayerIndex, slot = V.BoxPhotoSlot;
  if (p < 1 || p > RosterSize || side < 1 || side > 2 || slot < 1 || slot > BoxPhotoCount) return;
  BoxPhoto& photo = V.Photos[slot];
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  const std::string positions =
      Trim(Trim(id.OffensePosition) + " " + Trim(id.DefensePosition) + " " + Trim(id.SpecialTeamsPosition));
  photo.Caption.Caption = Trim(League.PlayerLastNames[side][p]) + "\r" + positions;
  if (const int team = BoxSlotTeam(side)) {
    photo.Caption.ForeColor = League.TeamMiscRecords[team].HomeTextColor;
    photo.Caption.BackColor = League.TeamMiscRecords[team].HomeBackColor;
  }
  photo.Caption.Visible = true;
  photo.Shown = false;
  photo.File.clear();
  photo.StockImage.clear();

  const std::string name = Trim(League.SlotPlayerRatings[side][p].PhotoFile);
  // Four characters take in the dot of ".JPG" but not that of ".JPEG", which is why the list below
  // has "JPEG" without one.
  const std::string type = UCase(Right(name, 4));
  // The name is appended to the photo folder, so separators, a drive colon or ".." would make the
  // path lead elsewhere.
  const bool bare = name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
  if (!PlaceholderPhotoName(name) && bare && IsOneOf(type, {".BMP", ".GIF", ".JPG", "JPEG"})) {
    const std::string path = Folders.PlayerPhotoFolder + name;
    // An empty folder setting would turn the path into a bare relative name, and a file of 50
    // bytes or less is not taken as a picture. In either case the photo stays unset and the stock
    // image may step in.
    if (!Folders.PlayerPhotoFolder.empty() && FileExists(path) && !FolderExists(path) && FileLength(path) > 50) {
      photo.File = path;
      photo.Shown = true;
    }
  }
  if (!photo.Shown && ProgramSettings.DisplayGeneric == 1) {
    // The role class is read from PlayerSummary on the next line, so the classification must run
    // first.
    ClassifyPlayerRole();
    photo.StockImage = StockRoleImageName(PlayerSummary.PlayerRoleClass);
    photo.Shown = true;
  }
}

// ---- Box Info ----

std::string BoxInformationText() {
  const GameInfoBlock& info = BoxView.Info;
  std::string version = Trim(info.BoxProgramVersion);
  std::string host = info.InternetHostTeam;
  // The version's last four characters are read as a year; one below 2000, or text that is no
  // number, shows as "N/A".
  if (Val(Right(version, 4)) < 2000) version = "N/A";
  if (Trim(host).size() < 3) host = "N/A";
  if (info.VersionMark != 99) version = host = "N/A";
  std::string text = "Game Completed: " + PadField(info.GameDate, 12) + "\r";
  text += "Game Edition: " + std::to_string(EditionYear) + " (" + version + ")\r";
  text += "\r";
  std::string type;
  // With the mark 99 the type comes from the file's own letter; otherwise it is derived from the
  // session, where playoff game number 15 is the championship.
  if (info.GameTypeMark == 99) {
    const std::string letter = info.GameTypeLetter;
    type = letter == "P" ? "Playoff" : letter == "C" ? "Championship" : "Regular Season";
  } else if (Session.GameType == "P" || Session.PlayoffGame == "Y") {
    type = Game.PlayoffGameNumber == 15 ? "Championship" : "Playoff";
  } else {
    type = "Regular Season";
  }
  text += "Game Type: " + type + "\r";
  const std::string hostField = host == "N/A" ? host : PadField(host, 15);
  // Without the mark 99 the text ends here, and the coaches, stadium, weather and line fields of
  // the block are not used.
  if (info.GameTypeMark != 99) return text + "Internet Game Host: " + hostField;
  text += "\rCoaches\r";
  for (int side = 1; side <= 2; ++side) {
    const int team = info.TeamNumbers[side];
    // A team number out of range gives an empty city, so the coach line still appears.
    const std::string city = team >= 1 && team <= MaxTeamNumber ? Trim(League.TeamCityNames[team]) : std::string();
    text += city + ": " + (Trim(info.CoachKinds[side]) == "H" ? "Human" : "Computer") + "\r";
  }
  text += "\r";
  text += "Location: " + PadField(info.StadiumName, 20) + "\r";
  text += "Weather: " + PadField(info.WeatherText, 30) + "\r";
  text += "Homefield Advantage: " + PadField(info.HomeFieldText, 10) + "\r";
  text += "Line: " + PadField(info.LineText, 30) + "\r";
  text += "Internet Host: " + hostField;
  return text;
}

void BoxscoreInformationMenuClick() { ShowMessage(BoxInformationText(), BoxInformationTitle, MsgButtons::Ok); }

// ---- The user's actions ----

void BoxButtonClick(int index) {
  BoxViewState& V = BoxView;
  if (index < 1 || index > BoxButtonCount) return;
  // The black background is what marks the chosen button, so clicking it again neither redraws nor
  // saves.
  if (V.Buttons[index].BackColor == BoxBlack) return;
  for (int i = 1; i <= BoxButtonCount; ++i) {
    V.Buttons[i].BackColor = BoxButtonColour;
    V.Buttons[i].ForeColor = BoxBlack;
  }
  V.Buttons[index].BackColor = BoxBlack;
  V.Buttons[index].ForeColor = BoxButtonColour;
  ProgramSettings.BoxScoreViewButton = static_cast<uint8_t>(index);
  V.BoxViewSection = V.Buttons[index].Caption;
  // The scroll position is reset before drawing, because the redraw keeps the current value as far
  // as the new range allows.
  V.ScrollValue = 1;
  ReportWindow.ScrollPosition = 1;
  SaveProgramSettings();
  DisplayBoxScore2014();
  // The range is known only after the redraw, so it is copied last.
  ReportWindow.ScrollMax = V.ScrollMax;
}

BoxLabelClickResult BoxLabelClick(int index) {
  if (GameInProgress() || GameDone.WindowVisible) return BoxLabelClickResult::Nothing;
  if (index < 1 || index > BoxView.BoxLabelCount) return BoxLabelClickResult::Nothing;
  const int play = BoxView.Cells[static_cast<std::size_t>(index)].FilmRecord;
  if (play <= 0) return BoxLabelClickResult::Nothing;
  const std::string film = Trim(ReportWindow.BoxFilmFileName);
  // The order matters: the name is checked before the file is read, and the play is compared with
  // Game.FilmRecordCount only after the read, when the count belongs to this film.
  if (!BareFilmFileName(film) || !ReadFilmFile(film) || play > Game.FilmRecordCount)
    return BoxLabelClickResult::Nothing;
  // The start play, the opened-from-report mark and the film name are set before the window opens,
  // so they are in place when it starts.
  ReportWindow.FilmStartPlay = play;
  GameDone.FilmOpenedFromReport = 1;
  GameRecords.FilmFileName = film;
  OpenWindowByName(FilmViewerWindowName);
  return BoxLabelClickResult::FilmOpened;
}

void BoxSearchCommandClick() {
  if (BoxView.SearchPanel.Visible) DisplayBoxScore2014();
}

void BoxClearCommandClick() {
  for (int b = 0; b < BoxSearchBoxCount; ++b) BoxView.BoxSearchText[b].clear();
  DisplayBoxScore2014();
}

void ScrollBoxPicture(int value) {
  BoxViewState& V = BoxView;
  V.ScrollValue = std::clamp(value, 1, std::max(1, V.ScrollMax));
  double top = -static_cast<double>(BoxScrollStepTwips) * (V.ScrollValue - 1);
  // The picture's bottom edge may not rise above the viewport's: with a viewport of 6000 and a
  // picture of 6400, the top stops at -400.
  top = std::max(top, V.Background.Height - V.BoxPictureHeight);
  // For a picture shorter than the viewport the limit above is positive and would push it down, so
  // it is pinned to the top.
  if (V.BoxPictureHeight <= V.Background.Height) top = 0;
  V.BoxPictureTop = top;
}

}  // namespace gv
