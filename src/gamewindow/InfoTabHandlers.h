#pragma once
// The game window's handlers for the display around the field: the information tabs, the
// warning labels, the extra boxes, the recent-plays buttons, the field toggles, the play list's
// expand label and the play-by-play box's previous and next buttons.
#include <functional>
#include <string>

namespace gv {

// Services the handlers call that other parts of the game window provide; each default
// does nothing.
struct InfoTabHandlerServices {
  InfoTabHandlerServices();
  // Replays the last play's recorded video frames.
  std::function<void()> ReplayPlayVideo;
};
extern InfoTabHandlerServices InfoTabHandlerHooks;

// The tab-click handling: stores the tab in the settings, saves them and refreshes the tabs
// and the screen (without a scoreboard to the internet peer).
void InfoTabClickHandling();
// Sets the current tab from code: the tab handling runs once, and only when the tab changes.
void SelectInfoTab(int tab);

// " M! ": the "Use" tab with the usage grids and the tired-player lists.
void MeterWarningLabelClick();
// Closes the live statistics box for good (saved).
void LiveGameStatsLabelClick();
// The extra-boxes menu: item 0 the live statistics box, item 1 the match-up box (not saved).
void ExtraDisplayBoxClick(int item);
// "Recent PBP" (0), "Last Play" (1) and "Box" (2).
void RecentPlaysButtonClick(int button);
// " +/- ": full or scrolling vertical field.
void VerticalFieldStyleClick();
// The play list's expand label: "?" opens the play's diagram, any other caption switches the
// expanded list.
void ExpandedLabelClick();
// "<" and ">": the play-by-play box shows the previous or next play.
void PreviousPlayClick();
void NextPlayClick();
// The previous play's video again, on the horizontal field once a video was recorded.
void ReplayPreviousPlayClick();

// Routes a click on a label or a button of the game window to its handler; false when the
// control is none of these.
bool InfoTabHandlersClick(const std::string& name, int index);

}  // namespace gv
