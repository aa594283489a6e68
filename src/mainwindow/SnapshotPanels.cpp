/*
 * Measures the snapshot panel, clears it and runs the builder for the panel asked for, either by
 * name or by index in the picture list. Geometry comes first because the reset and the builders
 * both take it, and the reset must come before a build, since it clears the counters that the
 * build then reads back. A successful build ends by copying the label count from MainScreen,
 * capped at the pool, into SnapshotPanel. The remaining helpers build nothing: they check a
 * picture file and reduce a player's positions and figures to a role class.
 */
#include "mainwindow/SnapshotPanels.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainScreenState.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

SnapshotPanelModel SnapshotPanel;

// The order ties list indexes to panels, and the size is the offset at which team entries begin.
// The texts must match the names in BuildSnapshotPanelByName exactly.
const std::array<const char*, 7> SnapshotFixedPanels = {"Snapshot",      "Passing",        "Rushing", "Receiving",
                                                        "Defense",       "Special Teams",  "Team Statistics"};

SnapshotGeometry SnapshotGeometryFor(double windowWidth, double windowHeight) {
  MainWindowFrame frame;
  frame.WidthTwips = windowWidth;
  frame.HeightTwips = windowHeight;
  // The layout pass must run before the sizes are read, because they are taken from
  // MainLayout.Controls.
  const bool laidOut = ResizeMainMenu(frame);
  return SnapshotGeometryOfLayout(windowWidth, windowHeight, laidOut);
}

SnapshotGeometry SnapshotGeometryOfLayout(double windowWidth, double windowHeight, bool laidOut) {
  SnapshotGeometry g;
  const auto& c = MainLayout.Controls;
  // Both boxes must be present, since at() throws for a missing name; otherwise the window's size
  // alone is used.
  laidOut = laidOut && c.count("Picture2") && c.count("Picture1");
  if (laidOut) {
    g.Width = c.at("Picture2").Width.value_or(0);
    g.Height = c.at("Picture2").Height.value_or(0);
    g.StandingsWidth = c.at("Picture1").Width.value_or(g.Width);
    g.StandingsHeight = c.at("Picture1").Height.value_or(g.Height);
  } else {
    // A window 11430 twips wide gives (11430 - 230) / 2 = 5600; a tiny one still gets 100.
    g.Width = g.StandingsWidth = std::max(100.0, (windowWidth - 230) / 2);
    g.Height = g.StandingsHeight = std::max(100.0, 0.808 * windowHeight);
  }
  // The page's font size, at least 7 points; the labels are 29 twips high a point.
  const double font = std::max(7.0, ProgramSettings.OpeningFont * windowWidth / 11433.0 / 2.0);
  // An OpeningFont of 16 in a window 11433 wide gives 8 points and 232 twips; the 7-point floor
  // gives 203.
  g.LabelHeight = static_cast<double>(Int(29 * font));
  // The standings' first label gives the panel's top-left margin.
  g.FirstLeft = static_cast<double>(RoundEven(0.015 * g.StandingsWidth));
  // The top margin is also a share of the width, so a change of height alone does not move it.
  g.FirstTop = static_cast<double>(RoundEven(0.017 * g.StandingsWidth));
  if (laidOut && c.count("LeaderPictureList")) {
    const ControlBox& list = c.at("LeaderPictureList");
    g.ListLeft = list.Left.value_or(0);
    g.ListTop = list.Top.value_or(0);
    g.ListHeight = list.Height.value_or(0);
  } else {
    g.ListHeight = 300;
    // Leaves 1600 twips for the list and 50 to the right edge: a width of 5600 gives 3950.
    g.ListLeft = g.Width - 50 - 1600;
    g.ListTop = g.Height - 50 - g.ListHeight;
  }
  g.TeamLabelHeight = 1.5 * g.LabelHeight;
  g.PlayoffLabelHeight = (laidOut && c.count("CurrentLabel")) ? c.at("CurrentLabel").Height.value_or(g.LabelHeight)
                                                              : g.LabelHeight;
  return g;
}

void ResetSnapshotPanel(const SnapshotGeometry& g) {
  SnapshotPanelModel& p = SnapshotPanel;
  p = SnapshotPanelModel{};
  // Heights must be set after the model is replaced, which puts the labels back to height 0.
  for (std::size_t i = 1; i < p.Labels.size(); ++i) p.Labels[i].Height = g.LabelHeight;
  MainScreenState& m = MainScreen;
  m.LabelLinkKind.fill(0);
  m.LabelLinkTarget.fill(0);
  m.LeaderLabelCount = 0;
  m.LeaderImageIndex = 0;
  m.LeaderBorderCount = 0;
  m.EntryLabelCount = 0;
  m.PanelRowNumber = 0;
  m.LabelOverlap = 7;
}

// The match is exact, case included. An unknown name changes nothing. "Team Offense", "Team
// Defense" and "Team Special" are reached by name alone, as they have no fixed list index.
bool BuildSnapshotPanelByName(const std::string& name, const SnapshotGeometry& g) {
  using Builder = void (*)(const SnapshotGeometry&);
  static const std::pair<const char*, Builder> panels[] = {
      {"Snapshot", DisplayOpeningSnapshot},
      {"Passing", DisplayOpeningPassing},
      {"Rushing", DisplayOpeningRushing},
      {"Receiving", DisplayOpeningReceiving},
      {"Defense", DisplayOpeningDefense},
      {"Special Teams", DisplayOpeningSpecial},
      {"Team Statistics", DisplayOpeningTeamStatistics},
      {"Team Offense", DisplayOpeningTeamOffense},
      {"Team Defense", DisplayOpeningTeamDefense},
      {"Team Special", DisplayOpeningTeamSpecial},
  };
  for (const auto& [panel, build] : panels)
    if (name == panel) {
      build(g);
      // The shared counter may not exceed what the label vector can hold.
      SnapshotPanel.LabelCount = std::min(MainScreen.LeaderLabelCount, SnapshotLabelPool);
      return true;
    }
  return false;
}

bool BuildSnapshotPanelForListIndex(int index, const SnapshotGeometry& g) {
  const auto& items = MainScreen.LeaderPictureItems;
  if (index < 0) return false;
  if (index < static_cast<int>(SnapshotFixedPanels.size()))
    return BuildSnapshotPanelByName(SnapshotFixedPanels[static_cast<std::size_t>(index)], g);
  if (index >= static_cast<int>(items.size())) return false;
  // Index 9 is entry 2 of TeamsByCityName; both the item list and the team list bound it, as their
  // lengths may differ.
  const int entry = index - static_cast<int>(SnapshotFixedPanels.size());
  if (entry >= static_cast<int>(MainScreen.TeamsByCityName.size())) return false;
  const int team = MainScreen.TeamsByCityName[static_cast<std::size_t>(entry)];
  // LoadTeamToShow takes no arguments, so team and slot must be set in League first. Slot 1 stays
  // pointed at this team afterwards.
  League.CurrentTeamNumber = team;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  LoadTeamToShow();
  DisplaySnapShotFavoriteTeam(g);
  SnapshotPanel.LabelCount = std::min(MainScreen.LeaderLabelCount, SnapshotLabelPool);
  return true;
}

std::string SnapshotPictureFile(const std::string& folder, const std::string& name, long long minimumBytes) {
  if (name.empty() || folder.empty()) return {};
  std::string path = folder;
  if (path.back() != '\\') path += '\\';
  path += name;
  const auto mapped = MapPath(path);
  if (!mapped) return {};
  std::error_code ec;
  // The error_code forms report a failure as an empty result instead of throwing.
  if (!std::filesystem::is_regular_file(*mapped, ec) || ec) return {};
  const auto size = std::filesystem::file_size(*mapped, ec);
  if (ec || static_cast<long long>(size) < minimumBytes) return {};
  // Returns the data-tree path, not the mapped one, so whoever opens the file must map it again.
  return path;
}

std::string SnapshotRoleClass(const PlayerIdentity& id, const PlayerSeasonStats& s) {
  std::string offence = Trim(id.OffensePosition);
  const std::string defence = Trim(id.DefensePosition);
  const std::string kicking = Trim(id.SpecialTeamsPosition);
  // A two-way player counts by the side he really played.
  if (!offence.empty() && !defence.empty()) {
    // Five tackles and interceptions move a lineman to defence; a skill player needs three and
    // fewer than five runs, catches and throws together.
    const int defensive = s.Tackles + s.Interceptions;
    const bool skill = IsOneOf(offence, {"QB", "RB", "WR", "TE", "QB-RB", "TE-WR"});
    if (!skill && defensive > 4) offence.clear();
    if (skill && s.RushAttempts + s.Receptions + s.PassAttempts < 5 && defensive > 2) offence.clear();
  }
  if (offence.empty()) {
    if (defence.empty()) {
      if (kicking == "P") return "P";
      if (kicking == "K") return "K";
      // Five kicks tried count as 10: 11 punts make him "P", 10 leave him "K".
      if (kicking == "K-P") return (s.ExtraPointsAttempted + s.FieldGoalsAttempted) * 2 < s.Punts ? "P" : "K";
      return "GENERIC";
    }
    if (IsOneOf(defence, {"DE", "DL", "DT"})) return "DL";
    if (IsOneOf(defence, {"DE-LB", "LB", "OLB", "ILB"})) return "LB";
    return "DB";
  }
  const double rushes = s.RushAttempts, passes = s.PassAttempts;
  // With 300 passes, 31 runs give "QB-RUN" and 30 do not; with few passes at least 20 runs are
  // needed.
  if (offence == "QB") return rushes > 0.1 * passes && rushes > 19 ? "QB-RUN" : "QB";
  if (offence == "QB-RB") {
    // The later test overrides the earlier: for 100 passes, 30 runs give "QB-RUN" and 50 give
    // "RB".
    std::string role = "QB";
    if (rushes > 0.2 * passes) role = "QB-RUN";
    if (rushes > 0.4 * passes) role = "RB";
    return role;
  }
  if (offence == "RB") return "RB";
  if (offence == "WR") return "WR";
  if (offence == "RB-WR") return s.RushAttempts < s.Receptions ? "WR" : "RB";
  if (offence == "TE-WR" || offence == "TE") return "WR";
  // A tie goes to "WR" here, but to "RB" for "RB-WR" above.
  if (offence == "HB") return s.RushAttempts > s.Receptions ? "RB" : "WR";
  // A passer who also catches has a class of his own (the receiver's picture).
  if (offence == "QB-WR") return "QB-WR";
  return "OL";
}

}  // namespace gv
