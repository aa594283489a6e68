#include "display/SidePanelsStats.h"

#include <algorithm>
#include <cmath>

#include "display/DisplayHelpers.h"
#include "display/SidePanels.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// One side's season figures, or its opponents'.
struct SeasonFigures {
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
  const double net = f.rushYards + f.passYards - f.sackYards;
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

double SidePanelPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
  if (attempts == 0) return 0;
  const double a = attempts;
  auto held = [](double term) { return std::clamp(term, 0.0, 2.375); };
  const double sum = held((100.0 * completions / a - 30) * 0.05) + held(0.2 * 100.0 * touchdowns / a) +
                     held((9.5 - 100.0 * interceptions / a) * 0.25) + held((yards / a - 3) * 0.25);
  return std::max(0.0, Int(sum * 16.666 * 10 + 0.5) / 10.0);
}

void DisplaySeasonComparisonGrids() {
  if (GameWindow.PanelRefreshOnly == 1) return;
  const double width = GameWindow.GameFormWidthTwips, height = GameWindow.GameFormHeightTwips;
  std::string pad = height > 0 && width / height > 1.4 ? "     " : "";
  if (width < 16500 || height < 15000) pad.clear();
  for (int side = 1; side <= 2; ++side) {
    FormControl& control = GameForm.At("YtdGrid", side);
    DisplayGrid& view = SidePanels.YtdGrids[side];
    const TeamMisc& misc = SideTeamMisc(side);
    view.Look.RowHeight = control.Height / 14.5;
    view.Look.ForeColorFixed = misc.HomeTextColor;
    view.Look.BackColorFixed = misc.HomeBackColor;
    view.Look.BackColorBkg = misc.HomeBackColor;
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
    if (games > 0) {
      FillSeasonColumn(view.Data, 1, OwnFigures(team), games);
      FillSeasonColumn(view.Data, 2, OpponentFigures(team), games);
    }
    control.Visible = true;
  }
}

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
  return head + "-" + Digits(yards) + LiveStatCountSuffix(touchdowns, "Td") + LiveStatCountSuffix(interceptions, "In");
}

}  // namespace gv
