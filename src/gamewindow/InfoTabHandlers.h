#pragma once
// The game window's handlers for the display around the field: the information tabs, the
// warning labels, the extra boxes, the recent-plays buttons, the field toggles, the play list's
// expand label, the play-by-play box's previous and next buttons, the scoreboard's team names
// and clock, and the scores ticker.
#include <functional>
#include <string>

namespace gv {

// The replay and the box score the handlers call; tests replace them to count the calls.
struct InfoTabHandlerServices {
  InfoTabHandlerServices();
  // Replays the last play's recorded video frames.
  std::function<void()> ReplayPlayVideo;
  // The box-score box shown over the game clock.
  std::function<void()> ShowMouseOverBoxScore;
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

// A team's scoreboard name (1 the visitor, 2 home): that team's roster menu, when the tempo
// allows a substitution; a beep otherwise.
void ScoreboardLabelClick(int n);
// The mouse over the game clock (label 3) shows the box-score box, unless the internet
// opponent is being waited for.
void ScoreboardLabelMouseMove(int n);
// Any ticker label: the ticker is refreshed now, whatever the clock.
void TickerLabelClick();
// " H ", " V " and " S " (ExtraLabel 28..30): the field is drawn anew in that view; the
// play-box state is the same afterwards.
void FieldViewLabelClick(int index);
// The mouse over the play-by-play box closes the player card (unless it is pinned) and the
// box-score box.
void PlayByPlayMouseMove();

// Routes a click on a label or a button of the game window to its handler; false when the
// control is none of these.
bool InfoTabHandlersClick(const std::string& name, int index);
// Routes the mouse moving onto a control; false when the control is none of these or nothing
// on the window changed.
bool InfoTabHandlersMouseMove(const std::string& name, int index);

}  // namespace gv
