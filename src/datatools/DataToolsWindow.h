#pragma once
// The tools window (FBTamselsToolForm) as plain data: its nine tabs, the frames on them and
// every button with its caption and state, and what a click on each runs. The Qt window draws
// it and hands every click here.
#include <functional>
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* DataToolsWindowName = "FBTamselsToolForm";
inline constexpr const char* DataToolsCaption = "Tamsel's Tools";

struct DataToolButton {
  std::string Tab;      // the tab's caption; "" below the tabs
  std::string Frame;    // the frame's control name, "" for none
  std::string Control;  // "ImportSISPlayerDataCommand", "LegacyTestCommand(2)" ...
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool TabStop = true;
};

struct DataToolFrame {
  std::string Tab;
  std::string Control;
  std::string Caption;
};

struct DataToolLabel {
  std::string Tab;  // "" below the tabs
  std::string Control;
  std::string Caption;
};

// The tabs' captions in their order.
const std::vector<std::string>& DataToolTabs();
const std::vector<DataToolFrame>& DataToolFrames();
const std::vector<DataToolLabel>& DataToolLabels();

struct DataToolsWindowState {
  // The buttons with the captions they show now: a tool may change its button's caption to
  // show its progress, and the change stays while the window is only hidden.
  std::vector<DataToolButton> Buttons;
  bool Hidden = false;  // set by "Exit"
  // The window's caption: a long tool shows the team it works on there.
  std::string Caption = DataToolsCaption;
  // A tool is running: a click on another button waits for it, so no tool starts inside
  // another while the window shows the running one's progress.
  bool ToolRunning = false;
  // Draws the window from this state (the window sets it while it is made; nothing without
  // one).
  std::function<void()> Redraw = [] {};
};

extern DataToolsWindowState DataToolsWindow;

// The window made afresh: every button with its designed caption and state.
void LoadDataToolsWindow();
// The button of that control name, or none.
DataToolButton* FindDataToolButton(const std::string& control);
// A click on a button: an enabled, visible button runs its tool ("Exit" hides the window,
// "Ratings Notes" does nothing); the others do nothing.
void DataToolClicked(const std::string& control);
// Runs a button's tool whatever its state (what its click handler does).
void RunDataTool(const std::string& control);
// A running tool's progress: the button's (and, when given, the window's) new caption is shown
// at once, the window drawn and its waiting events let run, rather than after the tool returns.
void ShowDataToolProgress(const std::string& control, const std::string& caption);
void ShowDataToolWindowCaption(const std::string& caption);

}  // namespace gv
