#pragma once
// The "Quick Defense Setup" window as plain data: the 20 quick defences of the plan of the
// team in CurrentTeamSlot, one shown at a time with its formation, coverage, blitzers,
// doubles, key runner, run support and line play. Every change goes at once into the plan.
//
// The window keeps its own blitz-list state: it never touches the game's blitz state
// (BlitzFlags, BlitzerCount and the defence panel's lists), so opening it during a game
// leaves the human defence's call as it was.
#include <array>
#include <string>
#include <vector>

#include "platform/ControlModel.h"

namespace gv {

struct TeamGamePlan;

struct QuickDefenseEditorState {
  ControlModel Controls;
  int SelectedQuickDefense = 1;  // 1..20, the quick defence shown
  // The blitz list: the lineup slot of each entry and whether the entry is chosen.
  std::vector<int> BlitzSlots;
  std::array<bool, 9> BlitzChosen{};
  bool BlitzListFilling = false;
};
extern QuickDefenseEditorState QuickDefenseEditor;

// The blitzers of defensive formation f for the team in `teamSlot`: the lineup slots after
// the down linemen in slot order, without the slots labelled "DE", "DT" or "DL", at most 9.
// Blitzer k of a quick defence is entry k - 1. The formation's personnel follows the plan's
// flex choice.
std::vector<int> QuickDefenseBlitzerSlots(int teamSlot, int f);

void QuickDefenseEditorActivate();
// Shows quick defence q (FbCustomQuickDefense.DisplayQuickDefense).
void QuickDefenseEditorShow(int q);
// ---- Events ----
void QuickDefenseEditorListClick(const std::string& name, int row);
void QuickDefenseEditorNameChange(const std::string& text);
// A click on blitz-list entry `entry` (0-based) toggles it.
void QuickDefenseEditorBlitzClick(int entry);
void QuickDefenseEditorCheckClick(const std::string& name, bool checked);
// "Default All": asks, then rewrites the 20 defaults and shows the first.
void QuickDefenseEditorDefaultAll();

}  // namespace gv
