#pragma once
// The computer game plan editor ("Computer Game Plan") as plain data: its controls live in
// one control model that the window paints and the tests read, and every user event is one
// call below naming the control. Each change goes at once into the edited plan: the
// GamePlans entry of the team that SlotTeamNumber holds for CurrentTeamSlot. Showing the plan
// writes nothing into it except the few corrections and one-time defaults listed with
// GamePlanEditorDisplay.
//
// The editor keeps its own situation cell (its down and to-go lists): it never writes the
// game's PlanDown, ToGoBucket, TimeBucket or ScoreBucket, so opening it during a game leaves
// the computer coaches' situation as it was.
//
// List, combo and option controls keep their rows in Items and the chosen row in ListIndex;
// a scroll bar keeps its value 0..100 in ListIndex; check boxes use Checked; frames, labels
// and buttons use Caption, Visible and Enabled.
#include <array>
#include <string>

#include "platform/ControlModel.h"

namespace gv {

struct TeamGamePlan;

// The tabs of the editor.
enum GamePlanEditorTab { EditorOffenseTab = 0, EditorDefenseTab = 1, EditorMiscTab = 2 };

struct GamePlanEditorState {
  ControlModel Controls;
  bool Loaded = false;
  // The defensive formation chosen in the free-safety frame (0 none).
  int FreeSafetyFormation = 0;
  // The window's size and scales once laid out (ResizeRaRuvur2007).
  double DesignWidth = 0, DesignHeight = 0;
  double Width = 0, Height = 0;
  double ScaleX = 1, ScaleY = 1;
};
extern GamePlanEditorState GamePlanEditor;

// The to-go bucket texts the offence spreadsheet shows beside its rows (bucket 1..7 at
// 0..6); the editor's own to-go list says "0 to 1 yard" in its first row.
extern const std::array<const char*, 7> ToGoBucketLabels;

// The plan the editor works on, or nullptr when CurrentTeamSlot holds no team.
TeamGamePlan* GamePlanEditorPlan();
// The team number of the edited plan (0 none).
int GamePlanEditorTeam();

// First showing: fills the fixed lists and the Misc note, selects the Offense tab, row 0 of
// both fourth-down lists and "9 to 11 yards", then shows the plan. Runs once per run (the
// window is hidden, not destroyed, between showings).
void GamePlanEditorLoad();
// Every showing and every return from one of the editor's own windows: team caption and
// colours, "Computer GM", the current tab's frame, the formation lists, the plan.
void GamePlanEditorActivate();
// Shows the edited plan at the editor's cell (RARuvur2007.DisplayGamePlan).
void GamePlanEditorDisplay();
// Fills the formation lists from the plan's flex choices (RARuvur2007.SetPlatoonLists).
void GamePlanEditorSetPlatoonLists();
// The window's size for a screen, the scales and the design size; called once, at load.
// Widths and heights in pixels.
void ResizeRaRuvur2007(double designWidth, double designHeight, double screenWidth, double screenAspect);

// ---- Events ----
void GamePlanEditorTabClick(int tab);
// A row chosen in a list or combo (-1 ignored).
void GamePlanEditorListClick(const std::string& name, int index, int row);
// A scroll bar moved to `value`.
void GamePlanEditorScrollChange(const std::string& name, int index, int value);
// A check box set or cleared by the user.
void GamePlanEditorCheckClick(const std::string& name, bool checked);
// A button pressed ("Command1" Save hides: the window reads GamePlanEditorHideRequested).
void GamePlanEditorButtonClick(const std::string& name, int index = 0);
// Set by "Save" (and read and cleared by the window, which hides itself).
extern bool GamePlanEditorHideRequested;

// Display names of formations: 1 and 2 are the flex formations named after the plan's
// choice, padded to 13 characters, then " 1 FLEX" or " 2 FLEX".
std::string GamePlanEditorOffenseFormationName(const TeamGamePlan& plan, int f);
std::string GamePlanEditorDefenseFormationName(const TeamGamePlan& plan, int f);

}  // namespace gv
