#pragma once
// The player editor (FbModifyPlayer) as plain data and rules: one player of the team in
// League.CurrentTeamSlot with his names, positions, biography, ratings and one statistics
// line, the projection tools, leaving without saving, and the save with its checks.
//
// Every box is a control of PlayerEditor.Form whose Caption is the box's text; the window
// paints the model and writes the user's typing back into it before it calls a routine here.
// The editor changes the team slot in memory only; the roster window writes the team when
// the editor has closed.
#include <string>
#include <vector>

#include "platform/ControlModel.h"

namespace gv {

inline constexpr const char* PlayerEditorCaption = "Modify Player";
inline constexpr const char* NewPlayerEditorCaption = "Create A New Player";
inline constexpr const char* DataEntryErrorTitle = "Data entry error!";
inline constexpr int ProjectionRowCount = 6;

struct PlayerEditorState {
  ControlModel Form;               // every box, option and label by name
  int EditorStatSet = 1;           // 1 "Real", 2 "Replay", 3 "Game"
  std::string EditorStatsLoaded = "N";
  std::string Caption = PlayerEditorCaption;
  bool Hidden = true;              // the window is not on the screen
  bool ProjectionToolShown = false;  // "&L Projection Tool" widened the window
};

extern PlayerEditorState PlayerEditor;

// The boxes of the window in the order they are laid out: their control name, their label
// and the group they stand in ("General", "Ratings" or a statistics group's caption).
struct PlayerEditorBox {
  const char* Name;
  const char* Label;
  const char* Group;
};
const std::vector<PlayerEditorBox>& PlayerEditorBoxes();
// The statistics groups in window order, each with its column captions.
struct PlayerEditorStatGroup {
  const char* Caption;
  const char* Columns;
};
const std::vector<PlayerEditorStatGroup>& PlayerEditorStatGroups();
// The captions of the projection rows 0..5.
const std::vector<std::string>& ProjectionRowCaptions();

// A box's text (its control's Caption) and a change of it.
std::string& EditorBox(const std::string& name);

// Fills the window from the records of SelectedPlayerSlot in CurrentTeamSlot, showing the
// statistics line of EditorStatSet.
void PlayerEditorLoadStats();
// The "Real", "Replay" and "Game" options (1..3).
void PlayerEditorOptionClick(int set);
// Each opening: which statistics options are offered, the projection frame shown.
void PlayerEditorActivate();
// Row i's "+" (add) or "-" projection: the row's boxes scaled by 1.1 or 0.9, fumbles kept
// per touch. The random parts come from PresentationRoll's source: a tool never moves the
// game's dice.
void PlayerEditorProject(int row, bool add);
// "&L Projection Tool": widens the window and shows the projection frame.
void PlayerEditorProjectionToolClick();
// Cancel and the title bar's close: asks "Exit without saving?"; true (window hidden, nothing
// stored) on Yes.
bool PlayerEditorCancel();
// Save: confirmation, every check, then the stores. True when the player was stored and the
// window hidden; false leaves every record as it was (only boxes a check rewrites change).
bool PlayerEditorSave();
// Rebuilds the team game totals of side `side` from the Game lines of the players carrying
// the slot's team number.
void RebuildTeamGameTotals(int side);

// ---- The roster window's openers ----
// "Modify Player": refusals, then the editor on SelectedPlayerSlot; the team is saved after.
void RosterModifyPlayerCommand();
// "Create Player": refusal of a full team, then the editor with the new player's defaults.
void RosterCreatePlayerCommand();

}  // namespace gv
