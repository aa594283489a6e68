/*
 * Computes and lays out two statistics displays: the season grids, one for each side, and the live
 * box of the offence's leading players. The season path turns a team record into SeasonFigures,
 * once for the team and once for its opponents, and FillSeasonColumn formats both the same way.
 * The live path picks players with LiveLeaders, words their figures with the LiveStat functions
 * and writes them into a shared pool of form labels. Those labels keep their properties between
 * calls, so they are reset before being filled.
 */
#include "display/SidePanelsStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/DisplayHelpers.h"
#include "session/SidePanels.h"
#include "session/GameFormModel.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/ProgramSettings.h"
#include "stats/TeamStatTables.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// A zero divisor gives 0, so a team without passes or third downs shows 0.0 in those cells.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// One side's season figures, or its opponents'.
struct SeasonFigures {
  // The two functions below fill these by position, and all are doubles, so a swapped pair would
  // compile unnoticed. Keep the order here and in both lists the same.
  double points, rushAttempts, rushYards, passAttempts, completions, passYards, sacked, sackYards, interceptions,
      touchdownPasses, fumbles, thirdConversions, thirdDowns;
};

SeasonFigures OwnFigures(const TeamRecord& t) {
  return {static_cast<double>(t.PointsFor), static_cast<double>(t.RushAttempts), static_cast<double>(t.RushYards),
          static_cast<double>(t.PassAttempts), static_cast<double>(t.PassCompletions),
          static_cast<double>(t.PassYards), static_cast<double>(t.TimesSacked),
          static_cast<double>(t.SackYardsLost), static_cast<double>(t.InterceptionsThrown),
          static_cast<double>(t.PassTouchdowns), static_cast<double>(t.Fumbles),
          static_cast<double>(t.ThirdDownConversions), static_cast<double>(t.ThirdDownAttempts)};
}
// These are the figures opponents made against this team, taken from its own record, not the
// record of the other side on the field.
SeasonFigures OpponentFigures(const TeamRecord& t) {
  return {static_cast<double>(t.PointsAgainst), static_cast<double>(t.RushAttemptsOpp),
          static_cast<double>(t.RushYardsOpp), static_cast<double>(t.PassAttemptsOpp),
          static_cast<double>(t.PassCompletionsOpp), static_cast<double>(t.PassYardsOpp),
          static_cast<double>(t.TimesSackedOpp), static_cast<double>(t.SackYardsLostOpp),
          static_cast<double>(t.InterceptionsThrownOpp), static_cast<double>(t.PassTouchdownsOpp),
          static_cast<double>(t.FumblesOpp), static_cast<double>(t.ThirdDownConversionsOpp),
          static_cast<double>(t.ThirdDownAttemptsOpp)};
}

void FillSeasonColumn(GridData& grid, int col, const SeasonFigures& f, double games) {
  // Yards lost to sacks come off the net, and sacks count as plays in the last cell. 1000 rushing,
  // 2400 passing and 200 lost over 10 games give 320.0 yards a game; with 300 rushes, 320 passes
  // and 20 sacks that is 3200 / 640 = 5.0 a play. The passer rating takes the passing yards
  // without that deduction.
  const double net = f.rushYards + f.passYards - f.sackYards;
  // The order must match Labels in DisplaySeasonComparisonGrids: cells[0] goes to row 1, beside
  // "Pts".
  const std::string cells[12] = {
      Format(Ratio(f.points, games), "#0.0"),
      Format(Ratio(net, games), "###0.0"),
      Format(Ratio(f.rushYards, games), "###0.0"),
      Format(Ratio(f.rushYards, f.rushAttempts), "#0.0"),
      Format(Ratio(f.passYards - f.sackYards, games), "###0.0"),
      Format(SidePanelPasserRating(static_cast<int>(f.passAttempts), static_cast<int>(f.completions),
                                   static_cast<int>(f.passYards), static_cast<int>(f.touchdownPasses),
                                   static_cast<int>(f.interceptions)),
             "##0.0"),
      Format(Ratio(f.completions, f.passAttempts) * 100, "##0.0"),
      Format(Ratio(f.touchdownPasses, f.passAttempts) * 100, "##0.0"),
      Format(Ratio(f.interceptions, f.passAttempts) * 100, "##0.0"),
      Format(Ratio(f.fumbles, games), "#0.0"),
      Format(Ratio(f.thirdConversions, f.thirdDowns) * 100, "##0.0"),
      Format(Ratio(net, f.rushAttempts + f.passAttempts + f.sacked), "##0.0"),
  };
  for (int r = 1; r <= 12; ++r) grid.SetText(r, col, cells[r - 1]);
}

}  // namespace

// Worked example: 5 of 10 for 70 yards, one touchdown and no interception give terms of 1, 2,
// 2.375 and 1. Their sum 6.375 times 16.666 is 106.246, shown as 106.2. With all four terms at
// their limit the result is 158.3.
double SidePanelPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
  if (attempts == 0) return 0;
  const double a = attempts;
  auto held = [](double term) { return std::clamp(term, 0.0, 2.375); };
  const double sum = held((100.0 * completions / a - 30) * 0.05) + held(0.2 * 100.0 * touchdowns / a) +
                     held((9.5 - 100.0 * interceptions / a) * 0.25) + held((yards / a - 3) * 0.25);
  // Multiplying by 10, adding a half and taking the whole part rounds to one decimal.
  return std::max(0.0, Int(sum * 16.666 * 10 + 0.5) / 10.0);
}

void DisplaySeasonComparisonGrids() {
  if (GameWindow.PanelRefreshOnly == 1) return;
  const double width = GameWindow.GameFormWidthTwips, height = GameWindow.GameFormHeightTwips;
  // The headings get trailing blanks only in a window that is both wide in shape and large: 22500
  // by 15000 (ratio 1.5) gets them, 18000 by 12000 has the same ratio but is cleared by the next
  // line. Testing the height first avoids a division by zero.
  std::string pad = height > 0 && width / height > 1.4 ? "     " : "";
  if (width < 16500 || height < 15000) pad.clear();
  for (int side = 1; side <= 2; ++side) {
    FormControl& control = GameForm.At("YtdGrid", side);
    DisplayGrid& view = SidePanels.YtdGrids[side];
    const TeamMisc& misc = SideTeamMisc(side);
    // Thirteen rows share 14.5 row heights: a control 2900 high gets rows of 200, which fill 2600
    // of it.
    view.Look.RowHeight = control.Height / 14.5;
    view.Look.ForeColorFixed = misc.HomeTextColor;
    view.Look.BackColorFixed = misc.HomeBackColor;
    view.Look.BackColorBkg = misc.HomeBackColor;
    // A fresh grid drops the former texts: one heading row and twelve figures, with a label column
    // and two value columns.
    view.Data = GridData(13, 3);
    view.Data.SetColWidth(0, static_cast<int>(std::lround(0.40 * control.Width)));
    view.Data.SetColWidth(1, static_cast<int>(std::lround(0.30 * control.Width)));
    view.Data.SetColWidth(2, static_cast<int>(std::lround(0.31 * control.Width)));
    const TeamRecord& team = League.SlotTeam[side];
    view.Data.SetText(0, 0, Trim(team.Abbreviation));
    view.Data.SetText(0, 1, "  Off" + pad);
    view.Data.SetText(0, 2, "  Def" + pad);
    static const char* const Labels[12] = {"Pts",  "Yards", "Run",  "Ave", "Pass",   "Rate",
                                           "Comp%", "TD%",  "Int%", "To",  "Third%", "Play"};
    for (int r = 1; r <= 12; ++r) view.Data.SetText(r, 0, Labels[r - 1]);
    const double games = static_cast<double>(team.Wins) + team.Losses + team.Ties;
    // Before a team's first game the value columns stay empty instead of showing zeros; the labels
    // are there either way.
    if (games > 0) {
      FillSeasonColumn(view.Data, 1, OwnFigures(team), games);
      FillSeasonColumn(view.Data, 2, OpponentFigures(team), games);
    }
    control.Visible = true;
  }
}

// The leading blank is part of the suffix, so callers can append it without checking; a count of
// zero or less adds nothing at all.
std::string LiveStatCountSuffix(int count, const std::string& tag) {
  if (count <= 0) return "";
  if (count == 1) return " " + tag;
  return " " + Digits(count) + " " + tag;
}

std::string LiveStatCarryText(int count, int yards, int touchdowns) {
  return Digits(count) + "-" + Digits(yards) + LiveStatCountSuffix(touchdowns, "Td");
}

std::string LiveStatPassText(int completions, int attempts, int yards, int touchdowns, int interceptions,
                             bool attemptsFirst) {
  const std::string head = attemptsFirst ? Digits(attempts) + "-" + Digits(completions)
                                         : Digits(completions) + "-" + Digits(attempts);
  // Touchdowns come before interceptions, and each part vanishes at zero: "14-22-180 In" is one
  // interception and no touchdown.
  return head + "-" + Digits(yards) + LiveStatCountSuffix(touchdowns, "Td") + LiveStatCountSuffix(interceptions, "In");
}

namespace {

struct LiveLine {
  int player;
  long long key;
};

// The offence's players with at least one of `count`, best `key` first (ties in roster
// order), down to 30 below zero, at most `most` of them.
template <class Count, class Key>
std::vector<LiveLine> LiveLeaders(int side, Count count, Key key, size_t most) {
  std::vector<LiveLine> lines;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[side][p].TeamNumber != team) continue;
    const PlayerSeasonStats& g = League.SlotPlayerStats[GameStatSet][side][p];
    if (count(g) < 1 || key(g) < -30) continue;
    lines.push_back({p, key(g)});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const LiveLine& a, const LiveLine& b) { return a.key > b.key; });
  if (lines.size() > most) lines.resize(most);
  return lines;
}

}  // namespace

void DisplayLivePlayerStatsBox() {
  FormControl& box = GameForm.At("LiveGameStatsPicture", 0);
  if (ProgramSettings.PlayingFieldStatBox == 0) {
    box.Visible = false;
    return;
  }
  // Outside these states the match-up box is hidden as well, whereas switching this box off by its
  // setting leaves the other alone.
  if (!IsOneOf(Right(Game.PlayboxState, 7), {"OFFENSE", "DEFENSE"})) {
    box.Visible = false;
    GameForm.At("LiveGameStatsPicture", 1).Visible = false;
    return;
  }
  const int side = Game.OffenseSide;
  // From here two early returns leave the box untouched, neither hidden nor redrawn: while zoomed
  // or without valid sides, and while the offence has no rushing or passing attempt yet.
  if (Game.ZoomTarget != "N" || !ValidSide(side) || !ValidSide(Game.DefenseSide)) return;
  if (TeamStats.TeamRushingAttempts[side] == 0 && TeamStats.TeamPassAttempts[side] == 0) return;
  const int view = ProgramSettings.FieldOrientation;
  const double h = GameForm.At("LiveGameStatsLabel", 0).Height;
  box.Height = 12.1 * h;
  box.Width = GameForm.At("FieldPicture").Width * (view == 0 ? 0.16 : view == 1 ? 0.26 : 0.14);
  // Passing rows narrow the name and widen the figures, and which labels they use depends on how
  // many rows come before them. Widths are therefore put back here, or a rushing row could inherit
  // a passing row's widths.
  for (int i = 0; i <= 40; ++i) {
    FormControl& label = GameForm.At("LiveGameStatsLabel", i);
    if (i >= 3) {
      label.Width = 0.47 * box.Width;
      label.Transparent = true;
    }
    label.Caption.clear();
    label.Visible = false;
  }
  const TeamMisc& colours = SideTeamMisc(side);
  // Read from label 4, which is not a heading, so the size does not grow from call to call.
  const double headingSize = GameForm.At("LiveGameStatsLabel", 4).FontSize + 1;
  const std::string headings[3] = {Trim(League.SlotTeam[side].LocationName) + " Rushing", "Receiving", "Passing"};
  const double headingTops[3] = {0, 4 * h, 9 * h};
  for (int k = 0; k < 3; ++k) {
    FormControl& heading = GameForm.At("LiveGameStatsLabel", k);
    heading.Caption = headings[k];
    heading.BackColor = colours.HomeBackColor;
    heading.ForeColor = colours.HomeTextColor;
    heading.Transparent = false;
    heading.FontBold = true;
    heading.FontSize = headingSize;
    heading.Alignment = 2;
    heading.Width = box.Width;
    heading.Left = 0;
    heading.Top = headingTops[k];
    heading.Visible = true;
  }
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  // Names and figures are label pairs 15 apart. With at most 9 rows, names use labels 3 to 11 and
  // figures 18 to 26, so the ranges never meet and stay within the 0 to 40 reset above.
  int next = 3;
  auto place = [&](int headingIndex, int lineNumber, int player, const std::string& figures, bool passing) {
    FormControl& name = GameForm.At("LiveGameStatsLabel", next);
    FormControl& value = GameForm.At("LiveGameStatsLabel", next + 15);
    // The widths must be set before value.Left is worked out from name.Width. In a box 1000 wide,
    // the figures start at 493.5 on ordinary rows and at 388.5 on passing rows.
    if (passing) {
      name.Width = 0.37 * box.Width;
      value.Width = 0.63 * box.Width;
    }
    name.Caption = "  " + Trim(League.PlayerLastNames[side][player]);
    name.Left = 0;
    // `lineNumber` counts from 1 under its heading: the second receiver stands at 4h + h + h = 6h.
    name.Top = headingTops[headingIndex] + h + (lineNumber - 1) * h;
    name.Visible = true;
    value.Caption = figures;
    value.Alignment = 2;
    value.Left = name.Left + 1.05 * name.Width;
    value.Top = name.Top;
    value.Visible = true;
    ++next;
  };
  const auto& game = League.SlotPlayerStats[GameStatSet][side];
  // `n` starts again for each section, while `next` runs on through all three, so no label is used
  // twice.
  int n = 0;
  for (const LiveLine& l : LiveLeaders(
           side, [](const PlayerSeasonStats& g) { return g.RushAttempts; },
           [](const PlayerSeasonStats& g) { return g.RushYards; }, 3)) {
    const PlayerSeasonStats& g = game[l.player];
    place(0, ++n, l.player, LiveStatCarryText(g.RushAttempts, g.RushYards, g.RushTouchdowns), false);
  }
  n = 0;
  // Receivers are ranked by catches, not yards, so the limit of 30 below zero never drops one of
  // them.
  for (const LiveLine& l : LiveLeaders(
           side, [](const PlayerSeasonStats& g) { return g.Receptions; },
           [](const PlayerSeasonStats& g) { return g.Receptions; }, 4)) {
    const PlayerSeasonStats& g = game[l.player];
    place(1, ++n, l.player, LiveStatCarryText(g.Receptions, g.ReceivingYards, g.ReceivingTouchdowns), false);
  }
  n = 0;
  // Passers are ranked by yards, so here the limit does apply: one at -31 is left out even with
  // attempts.
  for (const LiveLine& l : LiveLeaders(
           side, [](const PlayerSeasonStats& g) { return g.PassAttempts; },
           [](const PlayerSeasonStats& g) { return g.PassYards; }, 2)) {
    const PlayerSeasonStats& g = game[l.player];
    place(2, ++n, l.player,
          LiveStatPassText(g.PassCompletions, g.PassAttempts, g.PassYards, g.PassTouchdowns, g.PassInterceptions,
                           attemptsFirst),
          true);
  }
  // Beside the field, clear of the ball.
  const FormControl field = GameForm.At("FieldImage");
  if (view == 0) {
    const FormControl ball = GameForm.At("Fball");
    box.Top = field.Top + 0.05 * field.Height;
    box.Left = field.Left + 0.06 * field.Height;
    // The box takes the half away from the ball: with the field at left 0, 1000 wide and 500 high,
    // and a box 160 wide, Left is 30, or 810 when the ball's middle is left of 500.
    if (ball.Left + ball.Width / 2 < field.Left + field.Width / 2) {
      box.Left = field.Left + field.Width - box.Width - 0.06 * field.Height;
    }
  } else if (view == 1) {
    const FormControl strip = GameForm.At("Picture1");
    const double windowHeight = GameWindow.GameFormHeightTwips;
    // In this view the box keeps to the field's left edge and the match-up box to its right, so
    // neither has to know whether the other is showing.
    box.Left = field.Left + 0.03 * field.Width;
    box.Top = strip.Top + 1.3 * strip.Height;
    if (GameForm.At("OLab", 9).Top < windowHeight / 2) box.Top = windowHeight - box.Height - 0.04 * windowHeight;
  } else {
    box.Top = GameForm.At("AccentShape", 0).Top;
    box.Left = field.Left;
  }
  // The border copies the size of the box, so it has to follow the sizing above; its position is
  // relative to the box, hence 0 and 0.
  FormControl& border = GameForm.At("LiveGameStatsShape", 0);
  border.BorderColor = 0x000000;
  border.Left = 0;
  border.Top = 0;
  border.Width = box.Width;
  border.Height = box.Height;
  GameForm.BringToFront("LiveGameStatsShape", 0);
  box.Visible = true;
  GameForm.BringToFront("LiveGameStatsPicture", 0);
}

}  // namespace gv
