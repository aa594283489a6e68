/*
 * Lays out one page of the report window from Report.ReportLines as text labels, team tags and
 * heading bars, under an optional top of logos, title and line score. ShowReport sets up the top
 * unless it is only redrawing after a scroll, resets the cells, then works out a heading and a
 * team tag for each line on the page, both by the rules of the report's kind. FindReportSections
 * has to run beforehand for a box score, because those rules compare line numbers with the section
 * starts it stores. Report lines and cells both count from 1.
 */
#include "reports/ReportPage.h"

#include "reports/TeamReports.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamPresentation.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"
#include "stats/BoxScoreText.h"
#include "stats/GameDone.h"

namespace gv {

ReportWindowState ReportWindow;

namespace {

// Ordinary is one white-on-black bar; SideBySide is two bars, each in its own team's colours.
enum class Heading { None, Ordinary, SideBySide };

// Returns an empty line for a number outside the report, so the rules can look at lines i - 1, i +
// 1 or i + 2 without testing the range. The result refers to the stored line itself: a rewrite of
// that line shows through it.
const std::string& LineAt(int i) {
  static const std::string empty;
  const auto& lines = Report.ReportLines;
  return i >= 1 && i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : empty;
}

bool Begins(const std::string& text, std::string_view head) { return text.compare(0, head.size(), head) == 0; }

bool BeginsAny(const std::string& text, std::initializer_list<std::string_view> heads) {
  for (std::string_view h : heads)
    if (Begins(text, h)) return true;
  return false;
}

bool EndsAny(const std::string& text, std::initializer_list<std::string_view> tails) {
  for (std::string_view t : tails)
    if (EndsWith(text, t)) return true;
  return false;
}

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A line of the play-log table: the down and distance in columns 1-5, the ball spot in 6-11
// ("own 27", "   50") and the clock from column 12 ("14:39", "9:05").
bool IsPlayLogLine(const std::string& line) {
  // Column 12 is index 11. The minimum of 16 characters covers index 15, the last one the
  // two-digit clock reads: in "14:39" the colon is at index 13, in "9:05" at index 12.
  if (line.size() < 16 || !Digit(line[11])) return false;
  const bool oneDigit = line[12] == ':' && Digit(line[13]) && Digit(line[14]);
  const bool twoDigits = Digit(line[12]) && line[13] == ':' && Digit(line[14]) && Digit(line[15]);
  return oneDigit || twoDigits;
}

// A spot fills its six columns, so the table's clock stands right against it ("own 2714:39").
// The page draws every play with a blank between the two, the rest of the line one column on
// (the drawn line has room for it; the film number beyond it is not drawn). The report's text
// itself is left as it is.
std::string PlayLineWithSpotApart(const std::string& line) {
  if (!IsPlayLogLine(line)) return line;
  return line.substr(0, 11) + ' ' + line.substr(11);
}

// Each entry is exactly seven characters, since it is compared with the first seven of a line. The
// trailing blanks count: "Sacks  " does not match a line that begins "Sacks:".
const std::initializer_list<std::string_view> BoxColumnHeadings = {
    "Ints   ", "Int Yds", "Recover", "Fumbles", "Interce", "Sacks  ", "Tackles", "Rushing", "Receivi", "Passing",
    "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking", "Punting", "Punt Re", "Play-By"};

bool IsBoxColumnHeading(const std::string& seven) {
  for (std::string_view h : BoxColumnHeadings)
    if (seven == h) return true;
  return false;
}

// "Passing" first and "Passing" again from column 45: the side-by-side layout's passing line.
bool IsSideBySidePassingLine(const std::string& line) {
  return Begins(Trim(line), "Passing") && Mid(line, 45, 7) == "Passing";
}

bool IsTeamReportKind(const std::string& kind) {
  return IsOneOf(kind, {"TEAMREPORT", "QBANALYSIS", "RECANALYSIS", "RUNANALYSIS", "ROSTER", "BLOCKING", "PENALTIES",
                        "OFFENSEANALYSIS", "DEFENSEANALYSIS"});
}

bool IsBoxOrFinePrint(const std::string& kind) {
  return IsOneOf(kind, {"BOXSCORE", ".BOXSCORE", "BOXSCORE--xxx", "FINEPRINT"});
}

bool GameInProgress() { return Session.GameSessionActive == "Y"; }

bool SideBySideLayout() { return Trim(ProgramSettings.BoxScoreLayout) == "SIDEBYSIDE"; }

// The box-score heading rules; may rewrite a quarter heading's stored line.
Heading BoxScoreHeading(int i, const std::string& kind) {
  const std::string& line = LineAt(i);
  const std::string lead = LTrim(line);
  const std::string next = LTrim(LineAt(i + 1));
  Heading h = Heading::None;
  if (BeginsAny(lead, {"Injury", "Highlights", "Not Available Due To Injury", "Qtr", "Drive Sum", "Scoring Sum"}))
    h = Heading::Ordinary;
  if (IsBoxColumnHeading(Left(lead, 7)) && Val(lead) == 0)
    h = SideBySideLayout() && IsBoxColumnHeading(Mid(line, 45, 7)) ? Heading::SideBySide : Heading::Ordinary;
  // The line above the two-column passing line becomes a pair of team-coloured bars. This rule
  // looks ahead, so it can pick a line whatever that line itself holds.
  if (SideBySideLayout() && IsSideBySidePassingLine(LineAt(i + 1))) h = Heading::SideBySide;
  if (Begins(next, "First")) h = Heading::Ordinary;
  const std::string trimmed = Trim(line);
  if (EndsAny(trimmed, {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter"}) || trimmed == "Overtime") {
    h = Heading::Ordinary;
    // Trimming first makes the rewrite repeatable: drawing the page again gives the same line, not
    // a longer one. The index is valid because a line outside the report is empty and matches no
    // quarter name. Other tests on quarter headings trim the line, so the added blanks do not hide
    // it from them.
    Report.ReportLines[static_cast<std::size_t>(i - 1)] = " " + trimmed + Space(70);
  }
  // A team report has no pair of teams to colour two bars with, so it falls back to one bar. The
  // look-ahead rules above can also pick a blank line, which must not become a bar here.
  if (kind == "TEAMREPORT" || kind == ".TEAMREPORT") {
    if (h == Heading::SideBySide) h = Heading::Ordinary;
    if (IsBlank(line)) h = Heading::None;
  }
  return h;
}

// Whether line i is a heading of its kind (after the line-1 rule).
Heading KindHeading(int i, const std::string& kind) {
  const std::string& line = LineAt(i);
  const std::string lead = LTrim(line);
  const std::string trimmed = Trim(line);
  const std::string right = RTrim(line);
  auto yes = [](bool b) { return b ? Heading::Ordinary : Heading::None; };
  // The heading is the line above the one whose first seven columns hold "Offense".
  if (kind == "GAMEFILM") return yes(Trim(Left(LineAt(i + 1), 7)) == "Offense");
  if (kind == "QUICKLEAGUE")
    return yes(IsOneOf(trimmed, {"Recent Games", "Upcoming Games", "Game Summaries"}) ||
               BeginsAny(trimmed, {"Interception Leaders", "Sack Leaders", "Tackle Leaders", "Rushing Leaders",
                                   "Receiving Leaders", "Passing Leaders"}) ||
               EndsAny(trimmed, {"Conf", " Tot"}));
  // Kinds with a leading dot come from marker lines inside the report, which ShowReport stores as
  // the kind, dot included. That is why many rules here list both spellings.
  if (IsOneOf(kind, {"BOXSCORE", ".BOXSCORE", "BOXSCORE--xxx", "TEAMREPORT", ".TEAMREPORT"}))
    return BoxScoreHeading(i, kind);
  if (kind == "WEEK") return yes(BeginsAny(lead, {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"}));
  if (IsOneOf(kind, {"QBANALYSIS", ".QBANALYSIS"})) return yes(i == 2 || EndsWith(right, "Rate"));
  if (IsOneOf(kind, {"RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"}))
    return yes(i == 2 || EndsWith(right, "TD"));
  if (IsOneOf(kind, {"DEPTH", ".DEPTH"})) return yes(BeginsAny(lead, {"Bas", "Tot", "Off", "Def"}));
  if (kind == "AWARDS") return yes(BeginsAny(lead, {"Offe", "Defe", "Spec"}));
  if (kind == "ENC") return yes(i == 1 || i == 3);
  if (kind == "PLAYTEXT") return yes(Begins(line, "*"));
  if (kind == "FREEAGENTLIST") {
    // The length limit below keeps longer rows that happen to begin with the same four letters
    // from turning into headings.
    const std::string four = UCase(Left(line, 4));
    return yes(UCase(Left(line, 6)) == "FREE A" ||
               (right.size() < 20 && IsOneOf(four, {"QUAR", "RUNN", "WIDE", "TIGH", "CENT", "TACK", "GUAR", "DEF ",
                                                    "OUTS", "INSI", "CORN", "SAFE", "KICK", "PUNT", "DEFE"})));
  }
  if (IsOneOf(kind, {"SALARY", ".SALARY"})) return yes(UCase(Left(line, 7)) == "TOTAL P");
  if (IsOneOf(kind, {"TENDENCIES", "RECORDS", "BIGGAME"})) return yes(i == 3);
  if (kind == "LEADERS") return yes(UCase(Left(lead, 14)) == "LEAGUE LEADERS" || EndsWith(trimmed, "Leaders"));
  if (kind == "YEARBOOK") return yes(i == 2);
  if (IsOneOf(kind, {"TEAMSTATS", ".TEAMSTATS"})) return yes(BeginsAny(lead, {"Team", "Scor"}));
  if (IsOneOf(kind, {"ROSTER", ".ROSTER"}))
    return yes(BeginsAny(trimmed, {"Run", "Off", "Def", "Spe", "Lin", "Qua", "Ski", "Pos"}));
  if (kind == "STANDINGS") return yes(EndsAny(right, {"net", "nce", "onf"}));
  return Heading::None;  // TEAMCOMPARE, FINEPRINT and any other kind: line 1 at most
}

// Gives 0 for a slot whose team number is out of range, so callers can test for "no team" before
// they index the league's team tables.
int SlotTeamNumberOf(int slot) {
  const int t = League.SlotTeamNumber[slot];
  return t >= 1 && t <= MaxTeamNumber ? t : 0;
}

std::string SlotLocation(int slot) { return Trim(League.SlotTeam[slot].LocationName); }
std::string SlotAbbreviation(int slot) { return Trim(League.SlotTeam[slot].Abbreviation); }

int32_t SlotTextColor(int slot) {
  const int t = SlotTeamNumberOf(slot);
  return t ? League.TeamMiscRecords[t].HomeTextColor : ReportBlack;
}
int32_t SlotBackColor(int slot) {
  const int t = SlotTeamNumberOf(slot);
  return t ? League.TeamMiscRecords[t].HomeBackColor : ReportWhite;
}

// The side (1 or 2) whose value equals `text`, or 0; an empty text matches nothing.
int SideMatching(const std::string& text, std::string (*of)(int)) {
  if (text.empty()) return 0;
  // When both sides carry the same text, side 1 wins.
  for (int side = 1; side <= 2; ++side)
    if (text == of(side)) return side;
  return 0;
}

// Column and width are in characters, with columns counted from 1; fractions shift the drawn tag
// slightly. The row tags leave text and width empty: they only record whose line it is, for the
// underlining.
struct TagFound {
  int tag = NoTag;
  std::string text;
  double column = 0, width = 0;
};

// The team tag of line i (box-score kinds and "FINEPRINT"); later rules override earlier ones.
TagFound FindTeamTag(int i, const std::string& kind) {
  const ReportWindowState& W = ReportWindow;
  const bool fine = kind == "FINEPRINT";
  const std::string& line = LineAt(i);
  // PlayByPlayStart is 0 when the report has no "1st Quarter" line, and then every line counts as
  // coming after it.
  const bool afterPlays = i > W.PlayByPlayStart;
  TagFound f;
  auto tagText = [&](int side) { return afterPlays ? SlotAbbreviation(side) : SlotLocation(side); };
  if (i > (fine ? 1 : 35) && afterPlays) {
    if (const int side = SideMatching(Trim(Mid(line, 18, 3)), SlotAbbreviation))
      f = {side, tagText(side), 18, 5};
  }
  if (!fine) {
    const int first = IsBlank(LineAt(3)) ? 5 : 4;
    if (i == first || i == first + 1) f = {i == first ? VisitorTag : HomeTag, Left(line, 30), 1, 30};
    // Locations in column 10 count only down to the start of the team section; further down that
    // column belongs to other text.
    if (i > 4 && i <= W.TeamSectionStart) {
      if (const int side = SideMatching(Trim(Mid(line, 10, 16)), SlotLocation)) f = {side, tagText(side), 10, 16};
    }
  }
  if (i < W.PlayByPlayStart) {
    if (const int side = SideMatching(Trim(Mid(line, 3, 16)), SlotLocation)) f = {side, tagText(side), 4.5, 16};
  }
  if (Trim(ProgramSettings.BoxScoreLayout) == "TRADITIONA") {
    if (const int side = SideMatching(LTrim(Left(line, 3)), SlotAbbreviation))
      f = {side == 1 ? VisitorRowTag : HomeRowTag, "", 0, 0};
  }
  const std::string ahead = LineAt(i + 2);
  if (i > 10 && Begins(ahead, "Rushing") && EndsWith(ahead, "FD Lg TD")) {
    const std::string trimmed = Trim(line);
    const std::string lineFive = LTrim(LineAt(5));
    f = {trimmed == Left(lineFive, static_cast<long>(trimmed.size())) ? HomeRowTag : VisitorRowTag, "", 0, 0};
  }
  return f;
}

// The heading bar's width in characters.
int BarWidthCharacters(int i, const std::string& kind) {
  const std::string right = RTrim(LineAt(i));
  // The bar runs five characters past the text, so a 20-character heading gets 25. The fixed
  // widths below replace this, and the last one that applies wins.
  int w = static_cast<int>(right.size()) + 5;
  if (kind == "RECORDS" && i > 1) w = 92;
  if (IsBoxReportKind(kind) && i >= ReportWindow.PlayByPlayStart) w = 108;
  if (EndsAny(Trim(LineAt(i)), {"Summary", "Injury", "Injury:", "Injury Report"})) w = 89;
  return w;
}

// Once the bars run out, the last one is handed out again: an extra heading overwrites it instead
// of writing past the array.
ReportCell& NextBar() {
  ReportWindowState& W = ReportWindow;
  W.HeadingCount = std::min(W.HeadingCount + 1, ReportHeadingBarCount);
  return W.Bars[W.HeadingCount];
}

// Takes the height position and font size from the label the bar covers, and its left edge from
// the first label plus leftChars. At font size 10 a character is 120 units wide, so a bar of 45
// characters is 5400. The text is cut or padded to the same number of characters.
void LayBar(const ReportCell& label, double leftChars, int widthChars, const std::string& text, int32_t fore,
            int32_t back) {
  const int cw = ReportCharacterWidth(label.FontSize);
  ReportCell& bar = NextBar();
  bar.Text = Left(text + Space(widthChars), widthChars);
  bar.Left = ReportWindow.Lines[1].Left + static_cast<int>(leftChars * cw);
  bar.Top = label.Top;
  bar.Width = widthChars * cw;
  bar.ForeColor = fore;
  bar.BackColor = back;
  bar.Underline = false;
}

// ---- Top of the window ----

void HideTop() {
  ReportWindowState& W = ReportWindow;
  W.Title = ReportCell{};
  for (int s = 1; s <= 2; ++s) W.Logos[s] = ReportLogo{};
  W.HeaderBandShown = false;
  W.HeaderBandHeight = 0;
  W.LineScore.Shown = false;
}

void BuildLineScore(int top) {
  ReportWindowState& W = ReportWindow;
  const GameState& G = Game;
  ReportLineScore& grid = W.LineScore;
  // The columns: the periods, then the final score. A finished game's grid shows the periods
  // of its box's line score below it: an overtime nobody scored in past a short game's
  // regulation is no column of either.
  int periods = GameInProgress() && G.GameOver != "Y" ? BoxQuarter(G) : BoxLineScorePeriods() + 1;
  // Any overtime period with a score widens the grid: points in period 5 give 6, which means
  // columns 1 to 5 and the final score.
  for (int p = 5; p <= 20; ++p) {
    if (p > MaxScorePeriods) break;
    if (G.QuarterScores[1][p] != 0 || G.QuarterScores[2][p] != 0) periods = p + 1;
  }
  // A running game shows the periods up to the current one, whatever the loop above found.
  if (GameInProgress() && G.GameOver != "Y") periods = G.GameQuarter + 1;
  // At least the final score column remains, and the period columns cannot outnumber the stored
  // periods.
  periods = std::clamp(periods, 1, MaxScorePeriods + 1);
  // Column 0 holds the team names, hence one more than periods. With periods at 5 there are six
  // columns: the name, 1 to 4 and the final score.
  grid.ColumnWidths.assign(static_cast<std::size_t>(periods + 1), 400);
  grid.ColumnWidths[0] = 1800;
  for (auto& row : grid.Rows) row.assign(static_cast<std::size_t>(periods + 1), "");
  for (int c = 1; c < periods; ++c) grid.Rows[0][static_cast<std::size_t>(c)] = std::to_string(c);
  grid.Rows[0][static_cast<std::size_t>(periods)] = "   F";
  for (int side = 1; side <= 2; ++side) {
    auto& row = grid.Rows[static_cast<std::size_t>(side)];
    row[0] = SlotLocation(side);
    for (int c = 1; c < periods; ++c)
      row[static_cast<std::size_t>(c)] = c <= MaxScorePeriods ? std::to_string(G.QuarterScores[side][c]) : "0";
    row[static_cast<std::size_t>(periods)] = std::to_string(G.TeamScore[side]);
  }
  // Four quarters give 1800 + 5 * 400 + 50 = 3850.
  grid.Width = 50;
  for (int w : grid.ColumnWidths) grid.Width += w;
  // A label of size 10 is 292 high, so the three rows take 3 * 292 + 50 = 926.
  grid.Height = 3 * ReportLabelHeight(10) + 50;
  grid.Left = (W.WindowWidth - grid.Width) / 2;
  grid.Top = top;
  // Even when hidden the grid keeps its position and size, because the first label's top is
  // measured from them.
  grid.Shown = !(Report.ReportKind == "FINEPRINT" && GameInProgress());
}

void SetUpTopOfWindow() {
  ReportWindowState& W = ReportWindow;
  const std::string& kind = Report.ReportKind;
  HideTop();
  // Kinds with neither a team top nor a box-score top start their text here, close to the window's
  // edge.
  W.FirstLabelTop = 60;
  if (IsTeamReportKind(kind)) {
    if (TeamReportsWindow.ViewAllOptions) return;  // a report of every team
    ReportLogo& logo = W.Logos[1];
    logo = TeamReportLogo(League.CurrentTeamSlot);
    logo.Left = 200;
    logo.Top = 200;
    std::string title = SlotLocation(1);
    const std::string nickname = Trim(League.SlotTeam[1].Nickname);
    // A nickname equal to the location is not repeated.
    if (nickname != title) title += " " + nickname;
    const std::string year = std::to_string(League.SlotTeam[1].SeasonYear);
    // The year goes in front only if the title does not already begin with it: "Chicago" becomes
    // "1985 Chicago", while "1985 Chicago" stays as it is.
    if (!Begins(title, year)) title = year + " " + title;
    W.Title.Text = title;
    W.Title.FontSize = 14;
    W.Title.Left = logo.Shown ? logo.Left + logo.Width + 200 : 200;
    W.Title.Top = logo.Shown ? 400 : 200;
    W.Title.Width = std::max(0, W.WindowWidth - W.Title.Left - ReportScrollBarWidth);
    W.Title.Height = 400;
    W.Title.Shown = true;
    W.TitleCentred = false;
    W.FirstLabelTop = logo.Height + 250;
    return;
  }
  if (!IsBoxOrFinePrint(kind)) return;
  for (int side = 1; side <= 2; ++side) {
    ReportLogo& logo = W.Logos[side];
    logo = TeamReportLogo(side);
    logo.Height = logo.Width;
    logo.Top = 100;
    // Visitors stand at the left, the home team at the right, clear of the scroll bar.
    logo.Left = side == 1 ? 200 : W.WindowWidth - ReportScrollBarWidth - 200 - logo.Width;
  }
  W.Title.Text = SlotLocation(1) + " " + std::to_string(Game.TeamScore[1]) + "  " + SlotLocation(2) + " " +
                 std::to_string(Game.TeamScore[2]);
  W.Title.FontSize = 14;
  W.Title.Top = 100;
  W.Title.Height = 400;
  W.Title.Left = 0;
  W.Title.Width = W.WindowWidth;
  W.Title.Shown = true;
  W.TitleCentred = true;
  BuildLineScore(W.Title.Top + W.Title.Height + 70);
  W.HeaderBandShown = true;
  // The band holds the logos and the line score whole, with the gap under the title kept
  // again under the home team's row: three rows of the line score reach lower than the logos.
  W.HeaderBandHeight = std::max(W.Logos[1].Top + W.Logos[1].Height + W.Logos[1].Top,
                                W.LineScore.Shown ? W.LineScore.Top + W.LineScore.Height + 70 : 0);
  // The line score starts at 100 + 400 + 70 = 570 and is 926 high, so the first label stands at
  // 570 + 926 + 250 = 1746.
  W.FirstLabelTop = W.LineScore.Top + W.LineScore.Height + 250;
}

// Runs for every draw, scrolls included, so nothing of the previous page is left in the cells. It
// reads FirstLabelTop and ReportFontSize, so both must be set first.
void ResetPage() {
  ReportWindowState& W = ReportWindow;
  W.HeadingCount = 0;
  const int size = W.ReportFontSize;
  const int height = ReportLabelHeight(size);
  const int width = std::max(0, W.WindowWidth - ReportScrollBarWidth - 100);
  for (int k = 1; k <= ReportLineLabelCount; ++k) {
    ReportCell& label = W.Lines[k];
    label = ReportCell{};
    label.Left = 60;
    label.FontSize = size;
    label.Height = height;
    label.Width = width;
    // Each top builds on the label before it, so the cells have to be laid in ascending order. At
    // size 10 they are 292 + 20 = 312 apart.
    label.Top = k == 1 ? W.FirstLabelTop : W.Lines[k - 1].Top + height + 20;
    ReportCell& tag = W.Tags[k];
    tag = ReportCell{};
    tag.FontSize = size;
    tag.Height = height;
    tag.Top = label.Top;
    // Cleared because ShowReport compares each line's tag with the one in the cell above.
    W.LineTags[k] = NoTag;
  }
  for (int b = 1; b <= ReportHeadingBarCount; ++b) {
    W.Bars[b] = ReportCell{};
    W.Bars[b].Height = height;
    W.Bars[b].FontSize = size;
    W.Bars[b].ForeColor = ReportWhite;
    W.Bars[b].BackColor = ReportBlack;
  }
}

// Picks every fifth numbered row. A row numbered 15 is read as 9915, which leaves no remainder by
// 5, so it is underlined; row 12 gives 9912 and remainder 2. Lines that do not start with a
// positive number below 30000 are ruled out first.
bool DatabaseRowUnderlined(const std::string& line) {
  const double v = Val(line);
  if (!(v > 0 && v < 30000)) return false;
  const double lead = std::floor(Val("99" + Trim(line)));
  return std::fmod(lead, 5.0) == 0;
}

}  // namespace

// Column positions across the page rest on this one width, so they only line up in a fixed-pitch
// font. Size 10 gives 120.
int ReportCharacterWidth(int fontSize) { return 12 * fontSize; }

int ReportLabelHeight(int fontSize) { return 28 * fontSize + 12; }

bool IsBoxReportKind(const std::string& kind) { return kind.compare(0, 3, "BOX") == 0; }

// A lone "." is ordinary text; a marker needs something after the dot.
bool IsKindMarkerLine(const std::string& line) { return !line.empty() && line[0] == '.' && RTrim(line).size() > 1; }

// Both starts stay 0 when their line is not found, and the first match ends each search.
void FindReportSections() {
  ReportWindowState& W = ReportWindow;
  W.PlayByPlayStart = 0;
  W.TeamSectionStart = 0;
  const int count = static_cast<int>(Report.ReportLines.size());
  for (int n = 1; n <= count && W.PlayByPlayStart == 0; ++n)
    if (Begins(Trim(LineAt(n)), "1st Quarter")) W.PlayByPlayStart = n;
  for (int n = 1; n + 2 <= count && W.TeamSectionStart == 0; ++n)
    if (BeginsAny(Trim(LineAt(n + 2)), {"Drive Summary", "Passing", "Injury Report"})) W.TeamSectionStart = n;
}

void ShowReport(const std::string& /*argument*/) {
  ReportWindowState& W = ReportWindow;
  W.ScrollBarLeft = W.WindowWidth - ReportScrollBarWidth;
  W.TabbedView = BoxTabbedViewWanted() ? 1 : 0;
  // A scroll redraw keeps the top, the font size and the first label's place from the previous
  // draw. The flag is cleared further down, so it has to be set again for each scroll.
  if (GameDone.ReportScrollRedraw != 1) {
    GameDone.FilmOpenedFromReport = 0;
    W.ReportFontSize = std::clamp<int>(ProgramSettings.ReportFontSize, MinReportFontSize, MaxReportFontSize);
    SetUpTopOfWindow();
  }
  ResetPage();
  const int labelHeight = ReportLabelHeight(W.ReportFontSize);
  // The page holds the labels that end inside the window: counted from the first label's top
  // (below the logos, title and line score) and above the window's bottom less the menu bar.
  // The page shows its lines from the scroll position to scroll position + lines per page.
  const int pageRoom = W.WindowHeight - static_cast<int>(std::max(0.0, BoxView.ReservedTop)) - W.FirstLabelTop;
  // The last label needs no gap below it, hence the added 20. At size 10, a room of 6000 gives
  // 6020 / 312 = 19 whole labels.
  const int wholeLabels = (pageRoom + 20) / (labelHeight + 20);
  // One less than the labels that fit, because the loop below includes both its ends: 18 draws 19
  // lines. With too little room the value is 0 and one line is still drawn.
  W.LinesPerPage = std::clamp(wholeLabels - 1, 0, MaxReportLinesPerPage);
  GameDone.ReportScrollRedraw = 0;

  // The smaller of the two counts is used, so a count larger than the stored lines does not add
  // empty rows.
  const int count = std::min<int>(Report.ReportLineCount, static_cast<int>(Report.ReportLines.size()));
  const int cw = ReportCharacterWidth(W.ReportFontSize);
  int k = 0;
  for (int i = W.ScrollPosition; i <= W.ScrollPosition + W.LinesPerPage && i <= count; ++i) {
    ++k;
    // A reference, not a copy: a marker line changes Report.ReportKind itself, so the new kind
    // holds for this line, the lines after it and later draws until something sets it again.
    std::string& kind = Report.ReportKind;
    if (kind != "GAMEFILM" && IsKindMarkerLine(LineAt(i))) kind = LineAt(i);
    Heading heading = Heading::None;
    if (i == 1 && !IsBlank(LineAt(1)) && !IsBoxReportKind(kind)) heading = Heading::Ordinary;
    if (const Heading h = KindHeading(i, kind); h != Heading::None) heading = h;
    if (kind == "FINEPRINT") heading = Heading::None;
    TagFound tag;
    if (IsBoxOrFinePrint(kind)) tag = FindTeamTag(i, kind);

    ReportCell& label = W.Lines[k];
    const bool plays = kind == "FINEPRINT" || (IsBoxReportKind(kind) && W.PlayByPlayStart > 0 && i > W.PlayByPlayStart);
    const std::string line = plays ? PlayLineWithSpotApart(LineAt(i)) : LineAt(i);
    // A team found at the start of a play's summary moved on with it.
    if (plays && line != LineAt(i) && tag.column == 18) ++tag.column;
    // Box lines are brought to 107 characters plus the leading blank, 108 in all, the same width
    // as the heading bars among the plays.
    label.Text = IsBoxOrFinePrint(kind) ? " " + Left(line + Space(107), 107) : " " + RTrim(line);
    W.LineTags[k] = tag.tag;
    ReportCell& tagLabel = W.Tags[k];
    if (heading == Heading::Ordinary) {
      const int w = BarWidthCharacters(i, kind);
      LayBar(label, 0, w, " " + RTrim(line), ReportWhite, ReportBlack);
    } else if (heading == Heading::SideBySide) {
      // One report line takes two bars here. The left one is 43 characters wide and the right one
      // starts at 44.3, which leaves a narrow gap between the teams.
      LayBar(label, 0, 43, " " + Left(line, 43), SlotTextColor(1), SlotBackColor(1));
      LayBar(label, 44.3, 45, " " + Mid(line, 45, 43), SlotTextColor(2), SlotBackColor(2));
    } else if (tag.tag == VisitorTag || tag.tag == HomeTag) {
      tagLabel.Text = " " + tag.text + " ";
      tagLabel.ForeColor = SlotTextColor(tag.tag);
      tagLabel.BackColor = SlotBackColor(tag.tag);
      // Column 18 at size 10 gives 17.5 * 120 = 2100 from the label's left edge. The label's
      // leading blank moves its text one place on, which this offset allows for.
      tagLabel.Left = label.Left + static_cast<int>((tag.column - 0.5) * cw);
      tagLabel.Width = static_cast<int>((tag.width - 0.3) * cw);
    }

    // Underlining.
    if (kind == "DATABASE" && k >= 5 && DatabaseRowUnderlined(line)) label.Underline = true;
    // Draws a line between two teams' rows by underlining the row above a change of team. A row
    // right under a quarter heading is left out, and so is the first cell, which has no cell above
    // it to compare with.
    if (IsBoxOrFinePrint(kind) && i > 6 && i > W.PlayByPlayStart && !EndsWith(RTrim(LineAt(i - 1)), "Quarter") &&
        k > 1 && tag.tag != NoTag && tag.tag != W.LineTags[k - 1]) {
      W.Lines[k - 1].Underline = true;
      // The tag lies over the label, so it is shortened to let the underline show: a height of 292
      // becomes 252.
      W.Tags[k - 1].Height = static_cast<int>(0.9 * W.Tags[k - 1].Height - 10);
    }
    if (IsBlank(label.Text)) label.BackColor = ReportWhite;

    if (!W.TabbedView) {
      label.Shown = true;
      tagLabel.Shown = !tagLabel.Text.empty();
    }
    // Four blank lines in a row end the page early. The last two are hidden again, so two blank
    // lines remain at the bottom.
    if (k > 4 && IsBlank(W.Lines[k].Text) && IsBlank(W.Lines[k - 1].Text) && IsBlank(W.Lines[k - 2].Text) &&
        IsBlank(W.Lines[k - 3].Text)) {
      W.Lines[k].Shown = W.Lines[k - 1].Shown = false;
      W.Tags[k].Shown = W.Tags[k - 1].Shown = false;
      break;
    }
  }
  // Done after the loop, when the number of bars in use is known.
  for (int b = 1; b <= W.HeadingCount; ++b) W.Bars[b].Shown = !W.TabbedView;
  // The box view takes over the drawing: it receives the scroll position, and its own limit and
  // position are copied back so that the window's scroll state follows it.
  if (W.TabbedView) {
    BoxView.ScrollValue = W.ScrollPosition;
    SetupBoxScore2014();
    DisplayBoxScore2014();
    W.ScrollMax = BoxView.ScrollMax;
    W.ScrollPosition = BoxView.ScrollValue;
  }
}

// ---- Logos ----

bool ReportLogoUsable(const std::string& logoFile) {
  const std::string name = Trim(logoFile);
  // Refuses names too short for a one-letter extension check to mean much: "A.JPG" has five
  // characters and fails, "AB.JPG" passes this test.
  if (name.size() < 6) return false;
  // Only a bare file name is accepted, since it is appended to the logo folder's path: folder
  // separators, a drive colon and ".." are refused.
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return false;
  if (!EndsWithNoCase(name, ".JPG") && !EndsWithNoCase(name, ".BMP") && !EndsWithNoCase(name, ".GIF") &&
      !EndsWithNoCase(name, ".WMF") && !EndsWithNoCase(name, ".JPEG"))
    return false;
  const std::string path = Folders.TeamLogoFolder + name;
  // A folder that carries a picture's name is refused, and so is a file under 50 bytes.
  return FileExists(path) && !FolderExists(path) && FileLength(path) >= 50;
}

// A slot out of range or without a team yields the default logo. Otherwise the team's own file is
// tested, and a failed test changes league state, because it has another logo chosen for the team.
ReportLogo TeamReportLogo(int slot) {
  ReportLogo logo;
  if (slot < 1 || slot > TeamSlotCount) return logo;
  const int team = SlotTeamNumberOf(slot);
  if (!team) return logo;
  // At most two repairs, so the name is tested up to three times before the function gives up.
  for (int repairs = 0;; ++repairs) {
    // Read again on each round, since the repair below may have replaced it.
    const std::string name = Trim(League.TeamMiscRecords[team].LogoImageFile);
    if (ReportLogoUsable(name)) {
      logo.Shown = true;
      logo.File = Folders.TeamLogoFolder + name;
      return logo;
    }
    if (repairs >= 2 || name == "None.jpg") return logo;
    // The team's default logo name, then test again.
    const int keptSlot = League.CurrentTeamSlot;
    // The slot and the fallback flag are shared state that SelectFieldImage works from, so both
    // are set just for the call and put back after it.
    League.CurrentTeamSlot = slot;
    TeamPresentation.UseFallbackLogo = 1;
    SelectFieldImage();
    TeamPresentation.UseFallbackLogo = 0;
    League.CurrentTeamSlot = keptSlot;
  }
}

}  // namespace gv
