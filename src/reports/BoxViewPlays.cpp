// The tabbed box view's play-by-play (with the sixteen search boxes of "Search") and the game
// film list of "Film".
#include <algorithm>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "reports/ReportPage.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

bool GameInProgress() { return Session.GameSessionActive == "Y"; }

// A game on screen that is not over yet: its film is still being written. After the final
// whistle (the game-over window's box, an exhibition's session still open) the film is there.
bool FilmStillBeingWritten() { return GameInProgress() && Game.GameOver != "Y"; }

// Cell widths here are fractions of this width, so the columns keep their proportions when the
// picture's size changes.
double W() { return BoxView.BoxPictureWidth; }

// Whether the box's text (trimmed, upper-cased) starts at one of the columns first .. last.
bool TextAtColumns(const std::string& line, const std::string& box, int first, int last) {
  const std::string wanted = UCase(Trim(box));
  // A blank box sets no condition, so it lets the line through.
  if (wanted.empty()) return true;
  const int n = static_cast<int>(wanted.size());
  // Only the start of the text is bound to first .. last; its end may lie beyond. With columns 18
  // .. 21 a three-letter text is tried at 18, 19, 20 and 21.
  for (int c = first; c <= last; ++c)
    if (UCase(BoxColumns(line, c, n)) == wanted) return true;
  return false;
}

std::string Abbreviation(int side) { return Trim(League.SlotTeam[side].Abbreviation); }

// Cuts one printed play into twelve cells by fixed columns and moves BoxRowTop down a row. The
// caller must have found room for twelve cells first.
void AddPlayRow(const std::string& line, int filmRecord) {
  BoxViewState& V = BoxView;
  const int first = V.BoxLabelCount + 1;
  // A kickoff has "KO" where other plays have the yards to go, and its spot cell stays blank.
  const bool kickoff = BoxColumns(line, 3, 2) == "KO";
  AddBoxCell(BoxColumns(line, 1, 1) + " ", V.BoxMarginUnit, 0.02 * W(), BoxAlign::Right);
  AddBoxCellAfter(BoxColumns(line, 3, 2) + " ", 0.03 * W(), BoxAlign::Right);
  // The spot is written in six characters ("own 20", "opp  5"), up to the clock's column.
  AddBoxCellAfter(kickoff ? std::string() : BoxColumns(line, 6, 6) + " ", 0.06 * W(), BoxAlign::Right);
  AddBoxCellAfter(BoxColumns(line, 12, 5) + " ", 0.05 * W(), BoxAlign::Right);
  const std::string offense = Trim(Mid(RTrim(line), 18, 3));
  BoxCell& team = AddBoxCellAfter(" " + offense + "  ", 0.045 * W(), BoxAlign::Right);
  // A blank offense is not compared, since it would equal a slot without an abbreviation. If
  // neither slot matches, the cell keeps its default colours.
  for (int side = 1; side <= 2; ++side)
    if (!offense.empty() && offense == Abbreviation(side)) {
      SetTeamColours(team, side);
      break;
    }
  AddBoxCellAfter(BoxColumns(line, 21, 22), 0.2 * W(), BoxAlign::Left);
  AddBoxCellAfter(" " + BoxColumns(line, 43, 3), 0.045 * W(), BoxAlign::Left);
  AddBoxCellAfter(" " + BoxColumns(line, 47, 15), 0.13 * W(), BoxAlign::Left);
  AddBoxCellAfter(BoxColumns(line, 68, 3) + " ", 0.04 * W(), BoxAlign::Right);
  AddBoxCellAfter(BoxColumns(line, 72, 2) + " ", 0.03 * W(), BoxAlign::Right);
  AddBoxCellAfter(" " + BoxColumns(line, 75, 20), 0.18 * W(), BoxAlign::Left);
  AddBoxCellAfter(Trim(BoxColumns(line, 95, 6)), 0.05 * W(), BoxAlign::Centre);
  // The whole row carries the same film record, so whichever cell is picked leads to the same
  // play.
  for (int k = first; k <= V.BoxLabelCount; ++k) V.Cells[static_cast<std::size_t>(k)].FilmRecord = filmRecord;
  V.BoxRowTop += V.BoxRowStep;
}

}  // namespace

// A line passes when it meets every filled box: fourteen text boxes tied to column ranges, then
// boxes 14 and 15, which bound the yards to go.
bool PlayLinePassesSearch(const std::string& line) {
  const auto& box = BoxView.BoxSearchText;
  struct TextTest {
    int box, first, last;
  };
  // Each entry holds a box index and the columns where its text may start. Boxes 1, 7 and 8 share
  // one range, so a line must contain all three texts there, in any order.
  static constexpr TextTest Tests[] = {
      {0, 18, 21},  {1, 22, 44},  {7, 22, 44},  {8, 22, 44},  {2, 43, 46},  {3, 47, 62},  {9, 47, 62},
      {10, 47, 62}, {4, 68, 71},  {5, 72, 75},  {6, 75, 95},  {11, 75, 95}, {12, 75, 95}, {13, 1, 2},
  };
  for (const TextTest& t : Tests)
    if (!TextAtColumns(line, box[t.box], t.first, t.last)) return false;
  const double toGo = Val(BoxColumns(line, 3, 2));
  // Box 14 is a minimum: 5 accepts a play with 10 to go and rejects one with 3. A filled box that
  // gives no positive number rejects the line.
  if (!Trim(box[14]).empty()) {
    const double n = Val(Trim(box[14]));
    if (!(n > 0 && n <= toGo)) return false;
  }
  // Box 15 is the matching maximum. With 3 in box 14 and 5 in box 15, plays with 3, 4 or 5 to go
  // remain.
  if (!Trim(box[15]).empty()) {
    const double n = Val(Trim(box[15]));
    if (!(n > 0 && n >= toGo)) return false;
  }
  return true;
}

// Walks the printed text from "1st Quarter" to "Starting Lineups" and tells lines apart by trimmed
// length: up to 4 characters are skipped, 5 to 19 make a heading, 20 or more make a play.
void BoxScorePlayByPlay(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  const bool search = V.BoxViewSection == "Search";
  int start = 0;
  for (int n = 1; n <= BoxViewLineCount() && !start; ++n)
    if (Trim(BoxViewLine(n)) == "1st Quarter") start = n;
  if (!start) return;
  for (int n = start; n <= BoxViewLineCount(); ++n) {
    const std::string& line = BoxViewLine(n);
    const std::string trimmed = Trim(line);
    if (trimmed == "Starting Lineups") break;
    if (trimmed.size() <= 4) continue;
    if (trimmed.size() > 19) {
      // The search drops plays only; the quarter headings stay even when no play under them
      // passes.
      if (search && !PlayLinePassesSearch(line)) continue;
      if (!BoxRowFits(12)) break;
      AddPlayRow(line, BoxLineFilmRecord(n));
      continue;
    }
    if (GameInProgress()) {
      // While a game session is active, a short line must end in "Quarter" or carry one of the two
      // teams' abbreviations in columns 18 to 20; another short line ends the list.
      if (!EndsWith(Trim(Left(RTrim(line), 60)), "Quarter")) {
        const std::string team = UCase(Trim(BoxColumns(line, 18, 3)));
        if (team.empty() || (team != UCase(Abbreviation(1)) && team != UCase(Abbreviation(2)))) break;
      }
      if (V.BoxLabelCount > BoxGamePlayByPlayLabelLimit) break;
    }
    if (!BoxRowFits(1)) break;
    // Sets the heading 100 units apart from the plays above it.
    V.BoxRowTop += 100;
    SetTitleColours(AddBoxCell(" " + Left(trimmed, 20), V.BoxMarginUnit, 0.15 * W(), BoxAlign::Left));
    V.BoxRowTop += V.BoxRowStep;
  }
}

namespace {

// Valid for downs 1 to 4 only; FilmDownText checks that range before it calls here.
std::string Ordinal(int down) {
  static const char* const Names[] = {"1st", "2nd", "3rd", "4th"};
  return Names[down - 1];
}

std::string FilmClockText(const FilmPlayRecord& r) {
  // A negative clock counts as 0. With 125 seconds left the text shows 2 minutes and 05 seconds.
  const int seconds = std::max<int>(0, r.QuarterSecondsLeft);
  const int s = seconds % 60;
  return " " + std::to_string(r.Quarter) + " " + Str(static_cast<long long>(seconds / 60)) + ":" +
         (s < 10 ? "0" : "") + std::to_string(s);
}

std::string FilmScoreText(const FilmPlayRecord& r) {
  return Abbreviation(1) + Str(static_cast<long long>(r.Scores[1])) + " " + Abbreviation(2) +
         Str(static_cast<long long>(r.Scores[2]));
}

std::string FilmDownText(const FilmPlayRecord& r) {
  // Without a valid offense side, a down from 1 to 4 and a distance below 100 the cell stays
  // empty. Down 2 with 7 to go gives "2nd-7", down 3 with 0 gives "3rd-inches".
  if ((r.OffenseSide != 1 && r.OffenseSide != 2) || r.Down < 1 || r.Down > 4 || r.YardsToGo >= 100) return {};
  return Ordinal(r.Down) + "-" + (r.YardsToGo == 0 ? std::string("inches") : std::to_string(r.YardsToGo));
}

bool FilmPlayMatches(const FilmPlayRecord& r, const std::string& search) {
  const std::string wanted = UCase(Trim(search));
  if (wanted.empty()) return true;
  // The stored count is capped at FilmLineCount, so a larger one cannot lead past the record's
  // lines.
  const int lines = std::min<int>(r.LineCount, FilmLineCount);
  for (int n = 1; n <= lines; ++n)
    if (UCase(Trim(r.Lines[n])).find(wanted) != std::string::npos) return true;
  return false;
}

// The message of a film list that cannot be drawn, centred on the line score.
void FilmMessage(const std::string& text) {
  BoxViewState& V = BoxView;
  const ReportLineScore& grid = ReportWindow.LineScore;
  const double width = 0.5 * W();
  // Resetting the count discards the cells drawn so far, which leaves the message alone on the
  // page.
  V.BoxLabelCount = 0;
  SetTitleColours(AddBoxCell(text, grid.Left + grid.Width / 2.0 - width / 2, width, BoxAlign::Centre));
}

// The teams' records afresh from the league files, where they are there to read.
void RereadTeams() {
  for (int side = 1; side <= 2; ++side) {
    const int team = BoxSlotTeam(side);
    if (!team) continue;
    // The two files are tested separately, so a missing one leaves its records as they are in
    // memory.
    if (FileExists(Folders.LeagueFolder + "TEAMS")) ReadSlotTeamRecord(team, side);
    if (FileExists(Folders.LeagueFolder + "TEAMMISC")) ReadTeamMiscRecord(team);
  }
}

}  // namespace

void DisplayBoxGameFilm(const std::string& /*argument*/) {
  BoxViewState& V = BoxView;
  V.Headline.Visible = false;
  const double gap = BoxRound(0.008 * W());
  double left = gap;
  V.BoxRowTop = 100;
  if (FilmStillBeingWritten()) {
    FilmMessage(FilmDuringGameText);
    return;
  }
  const std::string film = Trim(ReportWindow.BoxFilmFileName);
  GameRecords.FilmFileName = film;
  // The name is checked first, so one that fails the check does not reach ReadFilmFile.
  if (!BareFilmFileName(film) || !ReadFilmFile(film)) {
    V.NotAvailable.Visible = true;
    FilmMessage(FilmNotAvailableText);
    return;
  }
  // The road and home colours used for the play texts below come from these records.
  RereadTeams();
  V.NotAvailable.Visible = false;
  // Four columns of 0.24 and five gaps of 0.008 fill the width exactly: 0.96 + 0.04 = 1.
  const double columnWidth = BoxRound(0.24 * W());
  int previousQuarter = 1;
  for (int i = 1; i <= Game.FilmRecordCount; ++i) {
    const FilmPlayRecord& r = FilmRecords[i];
    if (!FilmPlayMatches(r, V.FilmSearchText) || r.Down == 0) continue;
    // A change of quarter between shown plays opens the next column. Quarters from 5 on stay in
    // the current column, below the plays already there.
    if (i >= 2 && r.Quarter < 5 && r.Quarter != previousQuarter) {
      V.BoxRowTop = 100;
      left += columnWidth + gap;
    }
    previousQuarter = r.Quarter;
    // Leaves space between plays, but not above a column's first one, which starts at 100.
    if (V.BoxRowTop > 300) V.BoxRowTop += 150;
    if (V.BoxLabelCount > BoxFilmListLabelLimit) break;
    const int lines = std::min<int>(r.LineCount, FilmLineCount);
    // Three heading cells and one cell for each text line must fit, so a play is not cut in half.
    if (!BoxRowFits(3 + lines)) break;
    BoxCell& clock = AddBoxCell(FilmClockText(r), left, 0.26 * columnWidth, BoxAlign::Centre);
    SetTitleColours(clock);
    BoxCell& score = AddBoxCell(FilmScoreText(r), clock.Left + clock.Width + 0.01 * columnWidth,
                                0.46 * columnWidth, BoxAlign::Centre);
    SetTitleColours(score);
    BoxCell& down = AddBoxCell(FilmDownText(r), score.Left + score.Width + 0.01 * columnWidth, 0.26 * columnWidth,
                               BoxAlign::Centre);
    SetTitleColours(down);
    const double step = V.BoxLabelHeight - 7;
    V.BoxRowTop += step;
    for (int n = 1; n <= lines; ++n) {
      BoxCell& c = AddBoxCell(" " + Trim(r.Lines[n]), left, columnWidth, BoxAlign::Left);
      const int team = BoxSlotTeam(r.OffenseSide);
      // Side 1 takes its road colours and side 2 its home colours; an empty slot or another side
      // value keeps the defaults.
      if (r.OffenseSide == 1 && team) {
        c.ForeColor = League.TeamMiscRecords[team].RoadTextColor;
        c.BackColor = League.TeamMiscRecords[team].RoadBackColor;
      } else if (r.OffenseSide == 2 && team) {
        c.ForeColor = League.TeamMiscRecords[team].HomeTextColor;
        c.BackColor = League.TeamMiscRecords[team].HomeBackColor;
      }
      V.BoxRowTop += step;
    }
  }
}

}  // namespace gv
