// The tabbed box view's player statistics: both teams side by side in nine categories, each
// a headline row, one row per listed player read by fixed columns from the printed box, and
// (but for kicking and punting) the team's totals row with its averages and passer rating.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"

namespace gv {

namespace {

enum class Rule { None, Sum, Largest, Average, Rating, Interceptions };

struct Column {
  std::string caption;
  double width = 0;
  int k = 0, n = 0;    // the read: n characters from column s + k
  int k2 = 0, n2 = 0;  // the read of side 2 when it differs (n2 > 0)
  Rule rule = Rule::None;
  int total = 0;              // the total it adds to (1 .. 9)
  int numerator = 0, divisor = 0;  // an average's totals
  bool shown = true;          // false: its totals cell stays empty
};

struct Category {
  std::string word;
  int n = 10;
  bool totals = true;
  std::vector<Column> columns;
};

// The number a caption begins with, leading blanks skipped; 0 when it begins with none.
double LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  }
  if (!digits) return 0;
  return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

std::string PlainNumber(double x) {
  if (x == std::floor(x)) return std::to_string(static_cast<long long>(x));
  std::string s = Format(x, "#0.0#");
  return s;
}

// The header line of a category: the first whose trimmed text, cut to n and trimmed, is the word.
int FindCategoryLine(const Category& c) {
  for (int line = 1; line <= BoxViewLineCount(); ++line)
    if (Trim(Left(Trim(BoxViewLine(line)), c.n)) == c.word) return line;
  return 0;
}

// The order word of a header: the last `count` characters of its first 15 (all trimmed).
std::string OrderWord(int line, int count) {
  return Trim(Right(Trim(Left(Trim(BoxViewLine(line)), 15)), count));
}

std::vector<Category> Categories() {
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  const bool catchesFirst = ProgramSettings.ReceivingColumnOrder == 1;
  std::vector<Category> list;
  list.push_back({"Passing", 10, true,
                  {{attemptsFirst ? " Att " : " Cmp ", 0.04, 12, 3, 0, 0, Rule::Sum, 1},
                   {attemptsFirst ? "Cmp " : "Att ", 0.04, 16, 3, 0, 0, Rule::Sum, 2},
                   {" Yds ", 0.05, 19, 4, 0, 0, Rule::Sum, 3},
                   {" 25 ", 0.03, 23, 3, 0, 0, Rule::Sum, 4},
                   {" In ", 0.03, 26, 3, 0, 0, Rule::Sum, 5},
                   {" Td ", 0.03, 29, 3, 0, 0, Rule::Sum, 6},
                   {" Sk ", 0.035, 32, 3, 0, 0, Rule::Sum, 7},
                   {" Rate ", 0.055, 35, 6, 0, 0, Rule::Rating, 0}}});
  list.push_back({"Rushing", 10, true,
                  {{" Att ", 0.04, 12, 3, 0, 0, Rule::Sum, 1},
                   {" Yds ", 0.04, 15, 4, 0, 0, Rule::Sum, 2},
                   {" Avg ", 0.05, 19, 5, 0, 0, Rule::Average, 0, 2, 1},
                   {"FD ", 0.03, 24, 3, 0, 0, Rule::Sum, 3},
                   {" 10 ", 0.03, 27, 3, 0, 0, Rule::Sum, 4},
                   {" Lg ", 0.03, 30, 3, 0, 0, Rule::Largest, 5},
                   {" Td ", 0.03, 34, 2, 0, 0, Rule::Sum, 6}}});
  const Column targets{"Tgt ", 0, 12, 3, 0, 0, Rule::Sum, 0};
  const Column catches{"Rec ", 0, 19, 3, 0, 0, Rule::Sum, 0};
  Column first = catchesFirst ? catches : targets, third = catchesFirst ? targets : catches;
  first.width = 0.03, first.total = 1;
  third.width = 0.035, third.total = 3;
  list.push_back({"Receiving", 10, true,
                  {first,
                   {"Dp ", 0.03, 16, 3, 0, 0, Rule::Sum, 2},
                   third,
                   {"Yds ", 0.035, 22, 4, 0, 0, Rule::Sum, 4},
                   {"Avg ", 0.04, 26, 5, 0, 0, Rule::Average, 0, 4, catchesFirst ? 1 : 3},
                   {"FD ", 0.03, 31, 3, 0, 0, Rule::Sum, 5},
                   {"25 ", 0.03, 35, 2, 0, 0, Rule::Sum, 6},
                   {"Lg ", 0.03, 37, 3, 0, 0, Rule::Largest, 7},
                   {"Td ", 0.03, 41, 2, 0, 0, Rule::Sum, 8}}});
  list.push_back({"Fumbles", 10, true,
                  {{"No ", 0.03, 13, 4, 0, 0, Rule::Sum, 1},
                   {"Rec ", 0.035, 17, 4, 0, 0, Rule::Sum, 2},
                   {"Td ", 0.03, 21, 4, 0, 0, Rule::Sum, 3}}});
  list.push_back({"Kick Returns", 12, true,
                  {{"No ", 0.03, 13, 4, 0, 0, Rule::Sum, 1},
                   {"Yds ", 0.04, 17, 3, 17, 4, Rule::Sum, 2},
                   {"Avg ", 0.05, 20, 5, 21, 5, Rule::Average, 0, 2, 1},
                   {"Lg ", 0.035, 26, 4, 0, 0, Rule::Largest, 3},
                   {"Td ", 0.03, 30, 4, 0, 0, Rule::Sum, 4}}});
  list.push_back({"Punt Returns", 12, true,
                  {{"No ", 0.03, 13, 4, 0, 0, Rule::Sum, 1},
                   {"Fc ", 0.03, 17, 3, 0, 0, Rule::Sum, 2},
                   {"Yds ", 0.04, 20, 4, 0, 0, Rule::Sum, 3},
                   {"Avg ", 0.05, 24, 5, 0, 0, Rule::Average, 0, 3, 1},
                   {"Lg ", 0.035, 30, 4, 0, 0, Rule::Largest, 4},
                   {"Td ", 0.03, 33, 4, 0, 0, Rule::Sum, 5}}});
  list.push_back({"Kicking", 12, false,
                  {{"FG ", 0.045, 13, 7}, {"Lg ", 0.03, 20, 4}, {"XP ", 0.045, 24, 6}, {"Pts ", 0.04, 30, 5}}});
  list.push_back({"Punting", 12, false,
                  {{"No ", 0.03, 14, 3},
                   {"Yds ", 0.04, 17, 4},
                   {"Avg ", 0.05, 21, 5},
                   {"Tb ", 0.03, 27, 3},
                   {"20 ", 0.03, 30, 3},
                   {"Bk ", 0.03, 32, 3},
                   {"Lg ", 0.03, 35, 3}}});
  list.push_back({"Defense", 10, true,
                  {{"Tkl ", 0.04, 11, 4, 0, 0, Rule::Sum, 1},
                   {"Sk ", 0.03, 15, 3, 0, 0, Rule::Sum, 2},
                   {"Def ", 0.04, 18, 5, 0, 0, Rule::Sum, 3},
                   {"Stf ", 0.04, 24, 3, 0, 0, Rule::Sum, 4},
                   {"Hur ", 0.04, 28, 3, 0, 0, Rule::Sum, 5},
                   {"FF ", 0.03, 31, 3, 0, 0, Rule::Sum, 6},
                   {"Int ", 0.05, 34, 5, 0, 0, Rule::Interceptions, 0}}});
  return list;
}

// The team passer rating of a side's passing totals.
double TeamPasserRating(const std::array<double, 10>& t, bool attemptsFirst, bool college) {
  const double c = attemptsFirst ? t[2] : t[1], a = attemptsFirst ? t[1] : t[2];
  return PasserRatingOfLine(a, c, t[3], t[6], t[5], college);
}

// A figure's text cut to its last `width` characters; a longer figure is shown whole.
std::string CutFigure(const std::string& text, std::size_t width) {
  return text.size() > width ? text : Right(text, static_cast<long>(width));
}

void DrawSide(const Category& category, int header, int side, double top) {
  BoxViewState& V = BoxView;
  const double W = V.BoxPictureWidth;
  const int s = side == 1 ? 1 : 45;
  const double x0 = side == 1 ? BoxRound(0.3 * V.BoxMarginUnit) : BoxRound(0.51 * W);
  std::array<double, 10> totals{};
  double interceptions = 0, returnYards = 0;
  V.BoxRowTop = top;
  League.CurrentTeamSlot = side;

  std::vector<Column> columns = category.columns;
  const bool passing = category.word == "Passing";
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  if (passing) {
    // The text's own order decides where attempts and completions are read.
    const bool textAttemptsFirst = header && OrderWord(header, 3) == "Att";
    const int attemptsAt = textAttemptsFirst ? 12 : 16, completionsAt = textAttemptsFirst ? 16 : 12;
    columns[0].k = attemptsFirst ? attemptsAt : completionsAt;
    columns[1].k = attemptsFirst ? completionsAt : attemptsAt;
  }
  if (category.word == "Receiving") {
    const std::string word = header ? OrderWord(header, 5) : std::string();
    if (word != "Tgt" && word != "No")
      for (int i = 0; i < 3; ++i) columns[static_cast<std::size_t>(i)].shown = false;
  }

  if (header) {
    if (!BoxRowFits(1 + static_cast<int>(columns.size()))) return;
    BoxCell& c = AddBoxCell(" " + BoxColumns(BoxViewLine(header), s, category.n) + " ", x0, 0.12 * W, BoxAlign::Left);
    SetTeamColours(c, side);
    for (const Column& col : columns) {
      AddSideBySideBoxHeadlineColumnTeamColor();
      BoxCell& h = V.Cells[static_cast<std::size_t>(V.BoxLabelCount)];
      h.Caption = col.caption;
      h.Width = col.width * W;
    }
    V.BoxRowTop += V.BoxRowStep;

    for (int j = header + 1; j <= BoxViewLineCount(); ++j) {
      const std::string& line = BoxViewLine(j);
      if (BoxColumns(line, s, 1) == " ") break;
      if (!BoxRowFits(1 + static_cast<int>(columns.size()))) return;
      SetTeamColours(AddBoxCell(" " + BoxColumns(line, s, 12) + " ", x0, 0.12 * W, BoxAlign::Left), side);
      for (const Column& col : columns) {
        const bool second = side == 2 && col.n2 > 0;
        const std::string read = Trim(BoxColumns(line, s + (second ? col.k2 : col.k), second ? col.n2 : col.n));
        AddSideBySideBoxColumn();
        BoxCell& cell = V.Cells[static_cast<std::size_t>(V.BoxLabelCount)];
        cell.Caption = " " + read + " ";
        cell.Width = col.width * W;
        const double number = LeadingNumber(cell.Caption);
        if (col.rule == Rule::Sum) totals[static_cast<std::size_t>(col.total)] += number;
        if (col.rule == Rule::Largest)
          totals[static_cast<std::size_t>(col.total)] = std::max(totals[static_cast<std::size_t>(col.total)], number);
        if (col.rule == Rule::Interceptions) {
          if (!read.empty()) interceptions += LeadingNumber(read.substr(0, 1));
          if (read.size() >= 3) returnYards += LeadingNumber(read.substr(2));
        }
      }
      V.BoxRowTop += V.BoxRowStep;
    }
  }

  if (!category.totals || !header) return;
  if (!BoxRowFits(static_cast<int>(columns.size()))) return;
  const bool college = Trim(League.SlotTeam[side].TeamType) == "C";
  bool firstCell = true;
  for (const Column& col : columns) {
    std::string caption;
    switch (col.rule) {
      case Rule::Sum:
      case Rule::Largest:
        caption = " " + PlainNumber(totals[static_cast<std::size_t>(col.total)]) + " ";
        break;
      case Rule::Average: {
        const double d = totals[static_cast<std::size_t>(col.divisor)];
        const double q = d > 0 ? totals[static_cast<std::size_t>(col.numerator)] / d : 0;
        caption = CutFigure(Format(q, "#0.0"), 4);
        break;
      }
      case Rule::Rating:
        caption = " " + CutFigure(Format(TeamPasserRating(totals, attemptsFirst, college), "##0.0"), 5) + " ";
        break;
      case Rule::Interceptions:
        caption = " " + PlainNumber(interceptions) + "-" + PlainNumber(returnYards) + " ";
        break;
      case Rule::None:
        break;
    }
    if (!col.shown) caption.clear();
    if (firstCell) {
      AddBoxCell(caption, BoxRound(x0 + 0.12 * W + V.BoxColumnGap), col.width * W, BoxAlign::Right);
      firstCell = false;
    } else {
      AddSideBySideBoxColumn();
      V.Cells[static_cast<std::size_t>(V.BoxLabelCount)].Caption = caption;
      V.Cells[static_cast<std::size_t>(V.BoxLabelCount)].Width = col.width * W;
    }
    SetTeamColours(V.Cells[static_cast<std::size_t>(V.BoxLabelCount)], side);
  }
  V.BoxRowTop += V.BoxRowStep;
}

}  // namespace

void AddSideBySideBoxColumn(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  if (V.BoxLabelCount < 1) return;
  const BoxCell& previous = V.Cells[static_cast<std::size_t>(V.BoxLabelCount)];
  const double left = previous.Left + previous.Width + V.BoxColumnGap;
  BoxCell& cell = AddBoxCell(std::string(), left, 0, BoxAlign::Right);
  cell.Caption.clear();
}

void AddSideBySideBoxHeadlineColumnTeamColor(const std::string& argument) {
  AddSideBySideBoxColumn(argument);
  SetTeamColours(BoxView.Cells[static_cast<std::size_t>(BoxView.BoxLabelCount)], League.CurrentTeamSlot);
}

void FindNextStatTopSideBySideBox(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  double top = 0;
  for (int k = 1; k <= V.BoxLabelCount; ++k) {
    const BoxCell& c = V.Cells[static_cast<std::size_t>(k)];
    if (!Trim(c.Caption).empty()) top = std::max(top, c.Top);
  }
  V.BoxNextCategoryTop = top + 1.8 * V.BoxRowStep;
}

void DisplayBoxScoreSideBySidePlayerStats2014(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  // The view may be drawn over a running game: the shared team cursor is given back.
  const int keptSlot = League.CurrentTeamSlot;
  V.NotAvailable.Visible = false;
  const std::vector<Category> categories = Categories();
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const Category& category = categories[i];
    const double top = i == 0 ? V.BoxSectionTop : V.BoxNextCategoryTop;
    const int header = FindCategoryLine(category);
    DrawSide(category, header, 1, top);
    DrawSide(category, header, 2, top);
    // A category the box does not print leaves the next one where it would have begun, so
    // a missing first category never lifts the rows over the headline.
    if (category.word != "Defense") {
      FindNextStatTopSideBySideBox();
      V.BoxNextCategoryTop = std::max(V.BoxNextCategoryTop, top);
    }
  }
  double bottom = 0;
  for (int k = 1; k <= V.BoxLabelCount; ++k) {
    BoxCell& c = V.Cells[static_cast<std::size_t>(k)];
    c.Visible = true;
    bottom = std::max(bottom, c.Top + 1.2 * c.Height);
  }
  V.BoxRowTop = bottom;
  League.CurrentTeamSlot = keptSlot;
}

}  // namespace gv
