// The player window's design layout (twips of the 17625 x 11540 window) and its fit to the
// screen: the window keeps its design shape at 98 % of the screen height, and the view
// multiplies every design place and size by the layout scales set here.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "league/SettingsHooks.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "players/PlayerAnalysis.h"
#include "players/PlayerWindowInternal.h"

namespace gv {

namespace {

void Box(const char* name, double left, double top, double width, double height, int index = 0) {
  FormControl& c = PlayerControl(name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// The header, the grids beside the tabs and the "Coach" and "History" pages.
void PlayerWindowDesignLayout() {
  Box("STATtab", 120, 3200, 13000, 7600);
  Box("PlayerImage", 120, 40, 2000, 2800);
  Box("PlayerShape", 120, 40, 2000, 2800);
  Box("PlayerNameBorder", 3720, 40, 9400, 560);
  Box("NAMELABEL", 3720, 40, 9400, 560);
  Box("PlayerNicknameLabel", 6970, 645, 2900, 300);
  Box("LogoImage", 3780, 80, 480, 480, 1);
  Box("LogoImage", 12580, 80, 480, 480, 2);
  Box("ThirdColorLine", 3720, 600, 15, 2400);
  for (const char* n : {"CITYLabel", "OriginalTeamLabel", "SpecialLabel", "ContractLabel", "OriginalDraftLabel",
                        "CollegeLabel", "InjuryLabel", "YearLabel", "AGELabel", "HeightWeightLabel", "SALARYLabel"})
    Box(n, 0, 0, 2900, 300);
  Box("UsageRemovalLabel", 0, 0, 9000, 300);
  Box("LastGameMessageLabel", 0, 0, 9000, 300);
  Box("IconShape", 0, 0, 1340, 1340, 1);
  Box("IconLabel", 0, 0, 1340, 1225, 1);
  Box("RatingsGrid", 13300, 3200, 4200, 6540);
  Box("RatingsHelpLabel", 13300, 9740, 1400, 300);
  Box("PlayerList", 13300, 10090, 4200, 600);
  Box("PlayoffModuleLabel", 15000, 9740, 1200, 300);
  Box("InternetCommand", 13300, 10950, 2450, 450);
  Box("Command1", 15900, 10950, 1500, 450);
  // The "Coach" page, in twips of the page.
  Box("UsageOffenseFrame", 150, 450, 4400, 6800);
  Box("UsageDefenseFrame", 4750, 450, 4400, 6800);
  Box("UsageStatusFrame", 9350, 450, 3500, 2650);
  Box("TargetFrame", 9350, 3150, 3500, 2000);
  Box("AutomaticRemoveLabel", 9350, 5250, 3500, 900);
  for (int k = 1; k <= 5; ++k) {
    Box("OffUsageCheck", 300, 700 + (k - 1) * 330.0, 4000, 300, k);
    Box("DefUsageCheck", 4900, 700 + (k - 1) * 330.0, 4000, 300, k);
  }
  Box("OffensePreferredSideList", 300, 2450, 2000, 300);
  Box("DefensePreferredSideList", 4900, 2450, 2000, 300);
  Box("SplitWideLabel", 300, 2850, 1800, 300);
  Box("RbTeSplitWideList", 2200, 2850, 1800, 300);
  Box("HoldInToPassBlockLabel", 300, 3200, 1800, 300);
  Box("RbTePassBlockList", 2200, 3200, 1800, 300);
  Box("LimitUseInCoverageCheck", 4900, 2850, 2000, 300);
  Box("LimitAutoBlitzingCheck", 6950, 2850, 2000, 300);
  Box("QbSpyLabel", 4900, 3200, 1800, 300);
  PlayerControl("QbSpyLabel").Caption = "Quarterback Spy";
  Box("QbSpyList", 6950, 3200, 2000, 300);
  Box("Label10", 300, 3650, 1800, 280);
  Box("Label11", 2300, 3650, 1800, 280);
  Box("Label12", 4900, 3650, 1800, 280);
  Box("Label13", 6900, 3650, 1800, 280);
  const char* status[] = {"ActiveCheck",       "RestWhenTiredCheck",           "BlowoutCheck",
                          "CrunchTimeCheck",   "OnlyPlayInEmergenciesCheck",   "AlwaysActiveWhenHealthyCheck",
                          "PullWhenOutOfPositionCheck", "ExemptFromMultiGameInjuriesCheck"};
  // Below the frame's caption, as the usage lists beside it start.
  for (int i = 0; i < 8; ++i) Box(status[i], 9500, 700 + i * 300.0, 3300, 280);
  const std::pair<const char*, const char*> rows[] = {{"Rushing", "RushText"}, {"Receiving", "RecText"},
                                                      {"Passing", "PassText"}, {"Current Injury", "CurrentInjuryText"},
                                                      {"Contract Status", "ContractText"},
                                                      {"Available Games", "FirstGameText"}};
  for (int i = 0; i < 6; ++i) {
    const double top = 3400 + i * 290.0;
    Box("TargetRowLabel", 9450, top, 1450, 260, i);
    PlayerControl("TargetRowLabel", i).Caption = rows[i].first;
    if (std::string(rows[i].second) == "RushText" || std::string(rows[i].second) == "RecText") {
      Box(rows[i].second, 10950, top, 850, 260, 2);
      Box(rows[i].second, 11900, top, 850, 260, 3);
    } else if (std::string(rows[i].second) == "FirstGameText") {
      Box("FirstGameText", 10950, top, 850, 260);
      Box("LastGameText", 11900, top, 850, 260);
    } else {
      Box(rows[i].second, 10950, top, 1800, 260);
    }
  }
  // The "History" page's lists.
  Box("EncyclopediaZlist", 150, 450, 2400, 300);
  Box("HistorySeasons", 2700, 450, 2400, 300);
  Box("EncyclopediaList", 5250, 450, 3000, 300);
  Box("HistoryLabel", 8400, 450, 3000, 300);
}

// The "Ratings" page (places inside the page; the grids and labels inside their frames) and
// the "Play Results" page.
void PlayerWindowAnalysisLayout() {
  const int row = PlayerAnalysisRowHeight;
  Box("OutOfPositionPicture", 150, 150, 4300, 3800);
  Box("OutOfPositionOffenseGrid", 150, 300, 3900, 5 * row + 30);
  Box("OutOfPositionDefenseGrid", 150, 1600, 3900, 7 * row + 30);
  Box("PlayingTiredCheck", 150, 3400, 2400, 300);
  PlayerControl("PlayingTiredCheck").Caption = "Playing Tired";
  Box("Frame2", 150, 4050, 3000, 2950);
  PlayerControl("Frame2").Caption = "Era+ (Average 100)";
  Box("EraRatingsGrid", 100, 250, 2800, 11 * row + 30);
  // The usage grid stands to the right of the era frame.
  Box("STATgrid", 150 + 3000 + 300, 4050 + 150, 2800, 9 * row + 30, 12);
  Box("Frame1", 4600, 150, 8250, 4000);
  PlayerControl("Frame1").Caption = "Play Result Estimates";
  Box("PlayResultGrid", 100, 300, 1700, 4 * row + 30, 0);
  Box("PlayResultGrid", 1950, 300, 3050, 7 * row + 30, 1);
  Box("PlayResultGrid", 5100, 300, 3050, 7 * row + 30, 2);
  Box("RunningPlayLabel", 0, 0, 1500, 700);
  Box("ReceivingPlayLabel", 0, 0, 1500, 480);
  Box("PredictableRouteLabel", 0, 0, 3400, 260);
  PlayerControl("PredictableRouteLabel").Visible = false;
  Box("Label14", 100, 3150, 8050, 800);
  PlayerControl("Label14").Caption =
      "Estimates are for comparative purposes only. Actual play results vary with offensive and defensive "
      "players, play calls, field position, etc. For play result estimates based on this player with his "
      "current team please refer to the play analysis tool.";
  for (int i = 1; i <= 3; ++i) Box("AnalGrid", 150, 150, 4000, 2000, i);
}

}  // namespace

void ResizePlayerForm2016() {
  PlayerWindowDesignLayout();
  PlayerWindowAnalysisLayout();
  PlayerAnalysisState& a = PlayerAnalysis;
  a.FormAspectRatio = PlayerFormDesignWidth / PlayerFormDesignHeight;
  double ratio = WindowLook.ScreenAspectRatio;
  if (ratio <= 0 && ScreenMetrics.HeightTwips > 0) ratio = static_cast<double>(ScreenMetrics.WidthTwips) / ScreenMetrics.HeightTwips;
  if (ratio <= 0 || ScreenMetrics.WidthTwips <= 0) {
    a.FormWidth = PlayerFormDesignWidth;
    a.FormHeight = PlayerFormDesignHeight;
  } else {
    // 98 % of the screen height at the design shape; a screen narrower than the design
    // shape keeps the whole window on it (98 % of its width) instead.
    a.FormWidth = ScreenMetrics.WidthTwips * a.FormAspectRatio / ratio * 0.98;
    a.FormWidth = std::min(a.FormWidth, ScreenMetrics.WidthTwips * 0.98);
    a.FormHeight = a.FormWidth / a.FormAspectRatio;
  }
  a.LayoutScaleY = a.FormHeight / PlayerFormDesignHeight;
  a.LayoutScaleX = a.FormWidth / PlayerFormDesignWidth;
  WindowLook.LayoutScaleX = a.LayoutScaleX;
  WindowLook.LayoutScaleY = a.LayoutScaleY;
  // The statistics grids take a font that shrinks with a lower window; the "Play Results"
  // tables take the same size in a fixed-pitch face, so their columns line up.
  a.StatGridFontName = "Arial";
  a.StatGridFontSize = std::max<double>(1, static_cast<double>(Int(9.5 * a.LayoutScaleY)));
  a.AnalGridFontName = "Courier New";
  a.AnalGridFontSize = a.StatGridFontSize;
}

}  // namespace gv
