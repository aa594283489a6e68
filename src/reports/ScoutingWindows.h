#pragma once
// The two scouting windows as data: the team window ("<location> Scouting Report", the team
// in League.CurrentTeamSlot) and the league window ("League Scouting Report"). Each keeps its
// filter lists, its "Include Blowout Plays" box, its tab and its two result grids here; the
// Qt windows only paint this state and pass the user's clicks in. Each window loads once per
// run and is then only hidden, so everything here lasts between showings.
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "platform/ReportText.h"
#include "reports/Scouting.h"

namespace gv {

inline constexpr const char* ScoutTeamWindowName = "FBScout";
inline constexpr const char* ScoutLeagueWindowName = "FBLeagueScoutingReport";
inline constexpr const char* ScoutLeagueCaption = "League Scouting Report";

// The four filter lists of each side (index 0 offence, 1 defence).
inline constexpr const char* ScoutDownList = "DownList";
inline constexpr const char* ScoutToGoList = "ToGoList";
inline constexpr const char* ScoutYardsToGoalList = "YardsToGoalList";
inline constexpr const char* ScoutFormationList = "FormationList";

enum class ScoutWindowKind { Team, League };

struct ScoutWindowState {
  explicit ScoutWindowState(ScoutWindowKind kind = ScoutWindowKind::Team) : Kind(kind) {}

  ScoutWindowKind Kind;
  bool Loaded = false;
  // 0 while the lists are filled; the tallies run only once it is 1.
  int ScoutWindowReady = 0;
  int Tab = 0;  // SSTab1: 0 "Offense", 1 "Defense"
  std::string Caption;
  // Lists (items and choice), labels, frames (stacking), the check box, buttons; places in
  // twips.
  ControlModel Form;
  GridData OffGrid{2, 3};
  GridData DefGrid{2, 3};
  double WindowWidth = 0, WindowHeight = 0;  // twips
  double LayoutScaleX = 1, LayoutScaleY = 1;
};

struct ScoutingWindowsState {
  ScoutWindowState Team{ScoutWindowKind::Team};
  ScoutWindowState LeagueWide{ScoutWindowKind::League};
};

extern ScoutingWindowsState ScoutWindows;

// The filter of side 0 (offence) or 1 (defence) as the window's controls hold it.
ScoutFilter ScoutFilterOf(const ScoutWindowState& w, int side);

// The tallies of a window into its grids. The team window scouts the logs of team
// SlotTeamNumber(CurrentTeamSlot) (an empty log leaves the grid cleared, nothing written); the
// league window every team number in use. They do nothing until the window is ready. The team
// window's offence display brings the offence filter frame to the front first, its defence
// display the defence frame once it is ready.
void DisplayScoutOffense(ScoutWindowState& w);
void DisplayScoutDefense(ScoutWindowState& w);

// Loads the window once: lists filled with every choice at position 0, the box checked; the
// team window is fitted to the screen and tallies the offence.
void ScoutWindowLoad(ScoutWindowState& w);
// Fits the team window to the screen (the league window keeps its designed size).
void FbResizeScout(ScoutWindowState& w);
// Every showing: the caption, the grids recomputed, then, in a game, the game preset.
void ScoutWindowActivate(ScoutWindowState& w);
// In a game: the current down, distance, zone and formations chosen in both sides' lists,
// then the tab of the scouted team's side.
void ScoutGamePreset(ScoutWindowState& w);

// Code and user choices. Choosing a list entry that differs from the current one runs the
// list's Click, which recomputes the grid of the tab shown.
void ScoutSelectListEntry(ScoutWindowState& w, const std::string& list, int side, int index);
// A Click on a filter list (or the mouse let go on the check box): the tab shown recomputes.
void ScoutFilterClicked(ScoutWindowState& w);
// The check box changes (by mouse or keyboard); this alone recomputes nothing.
void ScoutSetBlowoutCheck(ScoutWindowState& w, bool checked);
// Choosing a tab recomputes nothing.
void ScoutChooseTab(ScoutWindowState& w, int tab);

// The team window's report of its current tab: the heading lines and one line per grid row.
ReportText ScoutReportLines(const ScoutWindowState& w);
// "View/Print": writes the report file and shows it.
void ScoutViewPrint(ScoutWindowState& w);

}  // namespace gv
