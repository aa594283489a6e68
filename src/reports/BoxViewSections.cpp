// The tabbed box view's summary sections: scoring, drive summary, team statistics, injuries,
// highlights (cut from the printed box text by fixed columns) and the starting lineups (from
// the box file's game information block).
#include <algorithm>
#include <cctype>

#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"

namespace gv {

namespace {

// The first line after `from` whose trimmed text begins with `heading`; 0 when none.
int FindHeading(const std::string& heading, int from = 0) {
  // Lines count from 1, so 0 can mean "not found" and callers can test the result as a condition.
  // Only the beginning has to agree; more text may follow the heading.
  for (int n = from + 1; n <= BoxViewLineCount(); ++n)
    if (Trim(BoxViewLine(n)).compare(0, heading.size(), heading) == 0) return n;
  return 0;
}

// A line with fewer than five characters in its first fifteen, after trimming, closes a section. A
// blank line does so too.
bool EndsSection(const std::string& line) { return Trim(Left(Trim(line), 15)).size() < 5; }

std::string SlotLocationName(int side) { return Trim(League.SlotTeam[side].LocationName); }

// Which slot's team a cell names (0 when neither): by location, optionally cut by one letter.
int LocationSide(const std::string& text, bool allowCut) {
  const std::string t = Trim(text);
  for (int side = 1; side <= 2; ++side) {
    const std::string name = SlotLocationName(side);
    // A slot without a name would equal a blank cell and claim it, so it is passed over.
    if (name.empty()) continue;
    // With allowCut, "Chicago" is also recognised as "Chicag", for a column that loses the last
    // letter.
    if (t == name || (allowCut && t == name.substr(0, name.size() - 1))) return side;
  }
  return 0;
}

int AbbreviationSide(const std::string& text) {
  const std::string t = Trim(text);
  for (int side = 1; side <= 2; ++side) {
    const std::string a = Trim(League.SlotTeam[side].Abbreviation);
    if (!a.empty() && t == a) return side;
  }
  return 0;
}

// Side 0, the answer of the two lookups above for an unknown team, leaves the default colours.
void ColourBySide(BoxCell& cell, int side) {
  if (side) SetTeamColours(cell, side);
}

double W() { return BoxView.BoxPictureWidth; }

}  // namespace

void BoxScoreScoring(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  if (int heading = FindHeading("Scoring Summary")) {
    // The game keeps its first scoring line empty (the first score is line 2), so the printed
    // summary opens with one blank line: it does not end a section that has not begun. A
    // second blank line (a game without a score) still ends it.
    if (heading < BoxViewLineCount() && Trim(BoxViewLine(heading + 1)).empty()) ++heading;
    for (int n = heading + 1; n <= BoxViewLineCount(); ++n) {
      const std::string& line = BoxViewLine(n);
      // The six is the number of cells a scoring row adds below; the two numbers must change
      // together.
      if (EndsSection(line) || !BoxRowFits(6)) break;
      const int first = V.BoxLabelCount + 1;
      AddBoxCell(BoxColumns(line, 1, 1) + " ", V.BoxMarginUnit, 0.02 * W(), BoxAlign::Right);
      AddBoxCellAfter(BoxColumns(line, 3, 5) + " ", 0.05 * W(), BoxAlign::Right);
      const std::string team = BoxColumns(line, 8, 16);
      ColourBySide(AddBoxCellAfter(team, 0.13 * W(), BoxAlign::Left), LocationSide(team, true));
      // "Safety" fills columns 26 to 31, where other scores have a three-character code. The
      // description therefore starts at column 32 for a safety and at 29 otherwise.
      const bool safety = Trim(BoxColumns(line, 26, 6)) == "Safety";
      AddBoxCellAfter(safety ? " Safety " : " " + BoxColumns(line, 26, 3), 0.06 * W(), BoxAlign::Left);
      AddBoxCellAfter(safety ? BoxColumns(line, 32, 50) : " " + BoxColumns(line, 29, 55), 0.58 * W(), BoxAlign::Left);
      AddBoxCellAfter(Trim(BoxColumns(line, 84, 6)), 0.06 * W(), BoxAlign::Centre);
      // Ties every cell of the row to the film record of its printed line.
      for (int k = first; k <= V.BoxLabelCount; ++k) V.Cells[static_cast<std::size_t>(k)].FilmRecord = BoxLineFilmRecord(n);
      V.BoxRowTop += V.BoxRowStep;
    }
  }
  // Judged by the cells drawn, so a heading with no scores under it also counts as not available.
  if (V.BoxLabelCount == 0) V.NotAvailable.Visible = true;
}

void BoxScoreDriveSummary(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const int heading = FindHeading("Drive Summary");
  // Returning here leaves NotAvailable as the caller set it; the loop clears it once a first row
  // is certain to be drawn.
  if (!heading) return;
  for (int n = heading + 1; n <= BoxViewLineCount(); ++n) {
    const std::string& line = BoxViewLine(n);
    if (EndsSection(line) || !BoxRowFits(8)) break;
    V.NotAvailable.Visible = false;
    AddBoxCell(BoxColumns(line, 1, 2) + " ", 2.5 * V.BoxMarginUnit, 0.02 * W(), BoxAlign::Right);
    const std::string team = " " + Trim(BoxColumns(line, 3, 16));
    // The leading blank in the team text is for display; LocationSide trims it before comparing,
    // and here the full name must match.
    ColourBySide(AddBoxCellAfter(team, 0.145 * W(), BoxAlign::Left), LocationSide(team, false));
    AddBoxCellAfter(" " + BoxColumns(line, 20, 3), 0.05 * W(), BoxAlign::Left);
    AddBoxCellAfter(" " + BoxColumns(line, 24, 3), 0.03 * W(), BoxAlign::Left, true);
    AddBoxCellAfter(" " + Trim(BoxColumns(line, 27, 9)) + " ", 0.07 * W(), BoxAlign::Right);
    AddBoxCellAfter(" " + Trim(BoxColumns(line, 37, 9)) + " ", 0.09 * W(), BoxAlign::Right);
    AddBoxCellAfter(" " + Trim(BoxColumns(line, 46, 6)) + " ", 0.05 * W(), BoxAlign::Right);
    AddBoxCellAfter(" " + Trim(BoxColumns(line, 52, 30)) + " ", 0.31 * W(), BoxAlign::Left);
    V.BoxRowTop += V.BoxRowStep;
  }
}

void BoxScoreTeamStats(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  int start = 0;
  // Stops on the line before "First Downs", so the loop below, which begins at start + 1, draws
  // that line as its first row. The bound is one short because line n + 1 is read.
  for (int n = 1; n < BoxViewLineCount() && !start; ++n)
    if (Trim(BoxViewLine(n + 1)).compare(0, 11, "First Downs") == 0) start = n;
  if (!start || !BoxRowFits(2)) return;
  const double gap = V.BoxColumnGap;
  for (int side = 1; side <= 2; ++side) {
    // Puts each team name above its own figures, past the label column. With a width of 1000 and a
    // gap of 10 the two headers start at 440 and 570.
    BoxCell& c = AddBoxCell(SlotLocationName(side) + " ", 0.31 * W() + side * (0.12 * W() + gap), 0.12 * W(),
                            BoxAlign::Right);
    SetTeamColours(c, side);
  }
  V.BoxRowTop += V.BoxRowStep;
  for (int n = start + 1; n <= BoxViewLineCount(); ++n) {
    const std::string& line = BoxViewLine(n);
    const std::string trimmed = Trim(line);
    // The "Passing" heading or a nearly blank line ends the table, should "Net Offense" not have
    // ended it already.
    if (Trim(Left(trimmed, 7)) == "Passing" || Trim(Left(trimmed, 15)).size() <= 3 || !BoxRowFits(3)) break;
    V.NotAvailable.Visible = false;
    const std::string lead4 = Trim(Left(line, 4));
    std::string name = Trim(Left(line, 14));
    // Rushing and passing lines have a short label, so only seven columns are taken. "Passes 25+"
    // also begins with "Pass" but needs the longer cut, or its label would shrink to "Passes".
    if ((lead4 == "Rush" || lead4 == "Pass") && Trim(Left(line, 10)) != "Passes 25+") name = Trim(Left(line, 7));
    AddBoxCell(" " + name + " ", 0.31 * W(), 0.12 * W(), BoxAlign::Left);
    std::string visiting = Trim(BoxColumns(line, 14, 11));
    // Column 14 belongs to both the label cut and this one. If the label's final "s" stands there,
    // the figure is cut again from column 15.
    if (!visiting.empty() && visiting[0] == 's') visiting = Trim(BoxColumns(line, 15, 10));
    AddBoxCellAfter(visiting + " ", 0.12 * W(), BoxAlign::Right);
    AddBoxCellAfter(Trim(BoxColumns(line, 25, 10)) + " ", 0.12 * W(), BoxAlign::Right);
    V.BoxRowTop += V.BoxRowStep;
    // Tested after the row is drawn, so "Net Offense" is still shown as the last line.
    if (Trim(Left(trimmed, 11)) == "Net Offense") break;
  }
}

// The report prints both teams' injuries side by side on the same lines. Each half is read in its
// own pass, and the later notes go below the longer list.
void BoxScoreInjuries(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const int heading = FindHeading("Injury Report");
  double bottom = V.BoxSectionTop;
  if (heading) {
    for (int side = 1; side <= 2; ++side) {
      // Side 1's half starts at column 1 and side 2's at column 45; the cuts below are offsets
      // from that start.
      const int c = side == 1 ? 1 : 45;
      const double left = side == 1 ? V.BoxMarginUnit : BoxRound(0.5 * W());
      V.BoxRowTop = V.BoxSectionTop;
      for (int n = heading + 1; n <= BoxViewLineCount(); ++n) {
        const std::string& line = BoxViewLine(n);
        const char mark = BoxColumns(line, c, 1)[0];
        // An entry opens with a digit from 1 to 9, a "*" or the word "Post". Anything else ends
        // this half only, so the lists may differ in length.
        const bool taken = (mark >= '1' && mark <= '9') || mark == '*' || Trim(BoxColumns(line, c, 7)) == "Post";
        if (!taken || !BoxRowFits(5)) break;
        AddBoxCell(BoxColumns(line, c, 1) + " ", left, 0.025 * W(), BoxAlign::Right);
        AddBoxCellAfter(BoxColumns(line, c + 2, 5) + " ", 0.05 * W(), BoxAlign::Right);
        const std::string team = BoxColumns(line, c + 8, 3);
        ColourBySide(AddBoxCellAfter(team + " ", 0.045 * W(), BoxAlign::Right), AbbreviationSide(team));
        AddBoxCellAfter(" " + BoxColumns(line, c + 12, 13), 0.15 * W(), BoxAlign::Left);
        std::string injury = BoxColumns(line, c + 25, 15);
        // During an active session an injury text that begins with "Out" is reduced to that word:
        // "Out 3 weeks" shows as "Out".
        injury = Session.GameSessionActive == "Y" && injury.compare(0, 3, "Out") == 0 ? " Out" : " " + injury;
        AddBoxCellAfter(injury, 0.14 * W(), BoxAlign::Left);
        V.BoxRowTop += V.BoxRowStep;
      }
      // Keeps the lower end of the two lists, as the second pass starts again from the section's
      // top.
      bottom = std::max(bottom, V.BoxRowTop);
    }
  }
  if (const int n = FindHeading("Not Available Due To Injury:"); n && BoxRowFits(1)) {
    V.BoxRowTop = bottom + 1.2 * V.BoxRowStep;
    AddBoxCell(" Not Available Due To Injury", V.BoxMarginUnit, 0.5 * W(), BoxAlign::Left);
    V.BoxRowTop += V.BoxRowStep;
    for (int k = 1; k <= 2; ++k) {
      const std::string& line = BoxViewLine(n + k);
      const std::string abbreviation = Trim(League.SlotTeam[k].Abbreviation);
      // Slot 1 is expected on the first line after the heading and slot 2 on the second. A line
      // that does not fit its slot is skipped, and the other one is still tried.
      if (abbreviation.empty() || Trim(Left(line, 3)) != abbreviation || !BoxRowFits(2)) continue;
      SetTeamColours(AddBoxCell(abbreviation + " ", V.BoxMarginUnit, 0.045 * W(), BoxAlign::Right), k);
      AddBoxCellAfter(BoxColumns(line, 5, 100), 0.8 * W(), BoxAlign::Left);
      V.BoxRowTop += V.BoxRowStep;
    }
  }
  // Without the note above, BoxRowTop stands at the end of side 2's list, which may be higher than
  // side 1's, so the next row is reckoned from BoxGreatestTop().
  V.BoxRowTop = BoxGreatestTop() + V.BoxRowStep;
  if (const int n = FindHeading("Injury Status Update:"); n && BoxRowFits(1)) {
    V.BoxRowTop += 0.5 * V.BoxRowStep;
    SetTitleColours(AddBoxCell(" " + BoxViewLine(n), V.BoxMarginUnit, 0.8 * W(), BoxAlign::Left));
    V.BoxRowTop += V.BoxRowStep;
  }
  V.BoxRowTop = BoxGreatestTop() + V.BoxRowStep;
}

void BoxScoreHighlights(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const int heading = FindHeading("Highlights");
  if (!heading) return;
  for (int n = heading + 1; n <= BoxViewLineCount(); ++n) {
    const std::string& line = BoxViewLine(n);
    if (EndsSection(line) || !BoxRowFits(4)) break;
    V.NotAvailable.Visible = false;
    const int first = V.BoxLabelCount + 1;
    AddBoxCell(BoxColumns(line, 1, 1) + " ", 3 * V.BoxMarginUnit, 0.02 * W(), BoxAlign::Right);
    AddBoxCellAfter(BoxColumns(line, 3, 5) + " ", 0.055 * W(), BoxAlign::Right);
    const std::string team = Trim(BoxColumns(line, 10, 3));
    ColourBySide(AddBoxCellAfter(team + " ", 0.045 * W(), BoxAlign::Right), AbbreviationSide(team));
    AddBoxCellAfter(" " + BoxColumns(line, 13, 50), 0.53 * W(), BoxAlign::Left);
    // As in the scoring section, the whole row points to the film record of its line.
    for (int k = first; k <= V.BoxLabelCount; ++k) V.Cells[static_cast<std::size_t>(k)].FilmRecord = BoxLineFilmRecord(n);
    V.BoxRowTop += V.BoxRowStep;
  }
}

// Draws four columns of eleven, offense above defense, from the information block instead of the
// printed lines, then the player counts beside them.
void BoxScoreLineups(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const GameInfoBlock& info = V.Info;
  // One side's column of eleven entries under its header, from `top`.
  const auto column = [&](int side, double top, const OneBased<std::string, 22>& entries, const char* unit) {
    // Side 1's column starts at 0.27 of the width and side 2's at 0.54.
    const double left = BoxRound(side * 0.27 * W());
    V.BoxRowTop = top;
    if (!BoxRowFits(1)) return;
    SetTeamColours(AddBoxCell(" " + SlotLocationName(side) + unit, left, 0.19 * W() + V.BoxColumnGap, BoxAlign::Left),
                   side);
    V.BoxRowTop = top + V.BoxRowStep;
    for (int k = 1; k <= 11; ++k) {
      if (!BoxRowFits(2)) return;
      // The 22 entries alternate between the sides: side 1 has 1, 3 .. 21 and side 2 has 2, 4 ..
      // 22. Padding to 30 lets the first 5 and last 25 characters split the entry without overlap.
      const std::string entry = PadField(entries[2 * k + side - 2], 30);
      AddBoxCell(" " + Trim(Left(entry, 5)), left, 0.05 * W(), BoxAlign::Left);
      AddBoxCellAfter(" " + Trim(Right(entry, 25)), 0.14 * W(), BoxAlign::Left);
      V.BoxRowTop += V.BoxRowStep;
    }
  };
  column(1, V.BoxSectionTop, info.StartingOffense, " Offense");
  column(2, V.BoxSectionTop, info.StartingOffense, " Offense");
  // Relies on side 2's offense column having just been drawn. A header and eleven entries take
  // twelve rows, and one more is left blank.
  const double defenseTop = V.BoxRowTop + V.BoxRowStep;
  column(1, defenseTop, info.StartingDefense, " Defense");
  column(2, defenseTop, info.StartingDefense, " Defense");
  // Kept because the counts below move BoxRowTop back to the section's top.
  const double end = V.BoxRowTop;
  if (info.ActiveCountMark == 99) {
    for (int side = 1; side <= 2; ++side) {
      if (!BoxRowFits(2)) break;
      const double width = 0.14 * W();
      // Both count cells stand 0.03 of the width clear of the lineups: side 1's spans 0.10 to
      // 0.24, left of the column at 0.27, and side 2's starts right of the second column.
      const double left = side == 1 ? BoxRound(0.27 * W() - width - 0.03 * W()) : BoxRound(V.BoxColumnGap + 0.76 * W());
      V.BoxRowTop = V.BoxSectionTop;
      SetTeamColours(
          AddBoxCell(" Players Active: " + std::to_string(info.ActivePlayers[side]), left, width, BoxAlign::Left), side);
      V.BoxRowTop = V.BoxSectionTop + V.BoxRowStep;
      SetTeamColours(AddBoxCell(" Played: " + std::to_string(info.PlayersWithStats[side]), left, width, BoxAlign::Left),
                     side);
    }
  }
  V.BoxRowTop = end;
  if (BoxRowFits(1)) {
    // A cell of zero width placed two rows below the lineups, so that the section's lowest cell
    // lies beyond its last visible row.
    BoxCell& spacer = AddBoxCellAfter("0", 0, BoxAlign::Right);
    spacer.Top = end + 2 * V.BoxRowStep;
  }
}

}  // namespace gv
