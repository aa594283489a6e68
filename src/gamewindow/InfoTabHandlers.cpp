/*
 * Turns clicks and mouse moves on the controls around the field into changes of the settings and
 * the display state, then redraws what depends on them. InfoTabHandlersClick and
 * InfoTabHandlersMouseMove pick a handler by the control's name and index, and the handlers can
 * also be called directly. The drawing routines take no arguments, so a handler stores the new
 * state first and refreshes last. The two play-by-play buttons share Game.ReviewedPlay, which they
 * keep within 1 and Game.PlayCount, and both empty the labels, show the play and style the labels
 * in that order.
 */
#include "gamewindow/InfoTabHandlers.h"
#include "gamewindow/PlayDiagrams.h"

#include <algorithm>

#include "coaching/OffensePlayBox.h"
#include "display/video/PlayVideo.h"
#include "session/DisplayState.h"
#include "display/FieldPictures.h"
#include "display/GameScreenRefresh.h"
#include "display/PlayerMarkers.h"
#include "display/SkillPlayerImages.h"
#include "display/InfoTabs.h"
#include "session/SidePanels.h"
#include "display/SidePanelsRecentPlays.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ScoresTicker.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameReports.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/PlayerClicks.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationDisplay.h"
#include "narration/PlayPresentation.h"
#include "platform/Texts.h"

namespace gv {

// Inside the constructor the plain name ReplayPlayVideo means the member being set, so the lambda
// needs gv:: to reach the free function.
InfoTabHandlerServices::InfoTabHandlerServices()
    : ReplayPlayVideo([] { gv::ReplayPlayVideo(); }), ShowMouseOverBoxScore(MouseOverBoxScore) {}
InfoTabHandlerServices InfoTabHandlerHooks;

namespace {

// Colours are in 0xBBGGRR order, so 0x0000FF is red and 0x00FF00 green.
constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Green = 0x00FF00;
constexpr int32_t Red = 0x0000FF;
constexpr int UsageTab = 4;

// The play-by-play box's labels 0..last, emptied before a play is shown and made readable
// after.
void ClearPlayByPlay(int last) {
  for (int i = 0; i <= last; ++i) GameForm.At("PbpLabel", i).Caption.clear();
}
void StylePlayByPlay(int last) {
  for (int i = 0; i <= last; ++i) {
    FormControl& label = GameForm.At("PbpLabel", i);
    label.Transparent = false;
    label.ForeColor = Black;
    label.BackColor = White;
    label.Visible = true;
  }
  // The play is shown: the window takes clicks again.
  NarrationBoxView& box = NarrationBox();
  box.WindowEnabled = true;
  // Called after WindowEnabled is set, so whoever is told of the change finds the new value.
  box.WindowStateChanged();
  // In an internet game the shape's colour is also state: ScoreboardLabelMouseMove refuses the box
  // score while it is red, and green lifts that.
  if (Game.InternetClientActive == "Y" || Game.InternetHostActive == "Y") {
    GameForm.At("MessageShape").BackColor = Green;
  }
}

// Both callers set ReviewingPastPlay to "Y" beforehand. It is dropped as soon as the play is
// shown, so the review mark covers this one call.
void ShowReviewedPlay() {
  ShowPlayByPlay();
  Game.ReviewingPastPlay = "N";
}

}  // namespace

void InfoTabClickHandling() {
  // With no tab selected a ListIndex of -1 is stored as 0; cast directly to uint8_t it would
  // become 255.
  ProgramSettings.GameInfoTab = static_cast<uint8_t>(std::max(0, GameForm.At("InfoTab").ListIndex));
  SaveProgramSettings();
  RefreshInfoTabs();
  // A tab change alone sends no scoreboard to the internet peer.
  Display.InfoTabRefreshing = 1;
  RefreshGameScreen();
  Display.InfoTabRefreshing = 0;
}

void SelectInfoTab(int tab) {
  FormControl& tabs = GameForm.At("InfoTab");
  if (tabs.ListIndex == tab) return;
  // The index must be set before the handling runs, because InfoTabClickHandling reads the tab
  // back from the control.
  tabs.ListIndex = tab;
  InfoTabClickHandling();
}

void MeterWarningLabelClick() {
  SelectInfoTab(UsageTab);
  // When the tab is already current, SelectInfoTab returns without drawing and this is the only
  // refresh. After a real change it is a second one, made with InfoTabRefreshing back at 0.
  RefreshGameScreen();
}

void LiveGameStatsLabelClick() {
  ProgramSettings.PlayingFieldStatBox = 0;
  // The picture is hidden directly as well as switched off in the settings. ExtraDisplayBoxClick
  // with item 0 can turn the box on again.
  GameForm.At("LiveGameStatsPicture", 0).Visible = false;
  SaveProgramSettings();
  RefreshGameScreen();
}

void ExtraDisplayBoxClick(int item) {
  if (item == 0) ProgramSettings.PlayingFieldStatBox = ProgramSettings.PlayingFieldStatBox == 0 ? 1 : 0;
  if (item == 1) ProgramSettings.ManMatchupBox = ProgramSettings.ManMatchupBox == 0 ? 1 : 0;
  if (item == 0 || item == 1) RefreshGameScreen();
}

void RecentPlaysButtonClick(int button) {
  // Maps the button's position to the stored style: button 0 gives 1, button 1 gives 0 and button
  // 2 stays 2. The range test below must come before the lookup.
  static constexpr int Modes[3] = {1, 0, 2};
  if (button < 0 || button > 2) return;
  ProgramSettings.PlayLogPrintStyle = static_cast<uint8_t>(Modes[button]);
  SaveProgramSettings();
  DisplayRecentPlaysPanel();
}

void VerticalFieldStyleClick() {
  ProgramSettings.VerticalFieldStyle = ProgramSettings.VerticalFieldStyle == 1 ? 0 : 1;
  SaveProgramSettings();
  DisplayHooks.DrawVerticalField();
}

void ExpandedLabelClick() {
  if (Trim(GameForm.At("ExpandedLabel").Caption) != "?") {
    uint8_t& choice = ProgramSettings.ExpandedFieldChoice;
    // A choice other than 0 or 1 is left as it is, though the box is still redrawn.
    if (choice == 0 || choice == 1) choice = choice == 0 ? 1 : 0;
    DisplayPlayerCallBox();
    return;
  }
  // The general play groups have no diagram.
  const std::string group = UCase(GameForm.At("PlayHEADER").Caption);
  if (IsOneOf(group, {"INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "SHORT PASS", "MED PASS", "LONG PASS",
                      "QB KNEEL"})) {
    return;
  }
  ShowPlayDiagrams();
}

void PreviousPlayClick() {
  // Without plays there is nothing to show, and the clamp below would get an upper bound under its
  // lower bound of 1, which std::clamp does not allow.
  if (Game.PlayCount < 1) return;
  GameForm.At("FlagLabel").Visible = false;
  GameForm.At("FirstDownLabel").Visible = false;
  Game.ReviewingPastPlay = "Y";
  // Stepping back stops at the first play: from 12 it goes to 11, from 1 it stays at 1.
  Game.ReviewedPlay = std::clamp(Game.ReviewedPlay - 1, 1, Game.PlayCount);
  ClearPlayByPlay(50);
  GameForm.At("PbpDefenseLabel").Width = GameForm.At("PbpLabel", 0).Width;
  ShowReviewedPlay();
  StylePlayByPlay(50);
}

void NextPlayClick() {
  if (Game.PlayCount < 1) return;
  Game.ReviewingPastPlay = "Y";
  GameForm.At("FlagLabel").Visible = false;
  GameForm.At("FirstDownLabel").Visible = false;
  ClearPlayByPlay(30);
  // Stepping forward stops at the latest play: with 12 plays, 11 becomes 12 and 12 stays 12,
  // without wrapping round.
  Game.ReviewedPlay = std::clamp(Game.ReviewedPlay + 1, 1, Game.PlayCount);
  ShowReviewedPlay();
  StylePlayByPlay(30);
}

void ReplayPreviousPlayClick() {
  if (ProgramSettings.FieldOrientation != 0 || Display.RecordedFrameCount < 1) return;
  // A click in a replay's pause starts no second one (nor changes the field under it).
  if (ReplayPlayVideoRunning() || Game.VideoRunning == 1) return;
  // The flag is up for both the field's expansion and the replay, and is lowered before the field
  // is restored.
  SidePanels.ReplayingPreviousPlay = 1;
  ExpandShownFieldForVideo();
  InfoTabHandlerHooks.ReplayPlayVideo();
  SidePanels.ReplayingPreviousPlay = 0;
  // The field is put back only if it is marked as expanded for the video.
  if (Game.FieldExpandedForVideo == 1) CurrentGameUi().RestoreFieldAfterVideo();
}

void ScoreboardLabelClick(int n) {
  // The team logo's click does the same: the gates, then that team's roster menu.
  if (n == 1 || n == 2) TeamImageClick(n);
}

void ScoreboardLabelMouseMove(int n) {
  if (n != 3) return;
  const bool internet = Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
  if (internet && GameForm.At("MessageShape").BackColor == Red) return;
  InfoTabHandlerHooks.ShowMouseOverBoxScore();
}

void TickerLabelClick() {
  Ticker.TickerLastClock = 0;
  DisplayHooks.ShowScoresTicker();
  // Visibility is copied even when the ticker is not ready; the captions below change only when
  // TickerReady is 1, so until then the labels keep their old text.
  for (int i = 1; i <= 3; ++i) GameForm.At("TickerLabel", i).Visible = Ticker.TickerLabels[i].Visible;
  if (Ticker.TickerReady != 1) return;
  GameForm.At("TickerLabel", 1).Caption = Ticker.TickerLines[1];
  GameForm.At("TickerLabel", 2).Caption = Ticker.TickerLines[2];
  GameForm.At("TickerLabel", 3).Caption = Ticker.TickerTimeText;
}

void FieldViewLabelClick(int index) {
  if (index < 28 || index > 30) return;
  GameForm.At("FieldImage").Picture.clear();
  // Takes down the grids, ratings and markers of the former view before the new one is laid out.
  for (int side = 1; side <= 2; ++side) {
    GameForm.At("LineupGrid", side).Visible = false;
    GameForm.At("TeamRatingLabel", side).Visible = false;
  }
  for (const char* marker : {"OLab", "DLab", "OShape", "DShape"}) {
    for (int i = 1; i <= 11; ++i) GameForm.At(marker, i).Visible = false;
  }
  const std::string view = Trim(GameForm.At("ExtraLabel", index).Caption);
  uint8_t& orientation = ProgramSettings.FieldOrientation;
  // The label's caption decides, not its index: "H" gives 0, "V" 1 and "S" 2. Another caption
  // keeps the orientation, but the field is still redrawn.
  orientation = view == "H" ? 0 : view == "V" ? 1 : view == "S" ? 2 : orientation;
  // Views 1 and 2 share the vertical chalkboard setting; only view 0 takes the horizontal one.
  ProgramSettings.ChalkboardActive =
      orientation == 0 ? ProgramSettings.VideoChalkboardHorizontal : ProgramSettings.VideoChalkboardVertical;
  SaveProgramSettings();
  // The new view is laid out and drawn afresh; whatever the drawing does to the play-box
  // state, the snap waits for the same call afterwards.
  const std::string savedState = Game.PlayboxState;
  // The field's picture was emptied above, so it must no longer count as loaded when the steps
  // below run.
  Display.FieldImageLoaded = 0;
  SetupGameScreen();
  LoadFieldSurfaceImage();
  RedrawField();
  SetupPlayerMarkers();
  DisplaySkillPlayerImages();
  GameForm.At("PbpPicture").Visible = true;
  Game.PlayboxState = savedState;
  // Raised last, after the field and the pictures are drawn, so that nothing placed by those steps
  // lies over the markers' labels.
  for (int i = 1; i <= 11; ++i) {
    GameForm.BringToFront("OLab", i);
    GameForm.BringToFront("DLab", i);
  }
}

void PlayByPlayMouseMove() {
  // A visible PlayerRatingLabel 10 is the sign that the card is pinned. The usage warning belongs
  // to the card and closes with it.
  if (GameForm.At("PlayerPictureBox", 0).Visible && !GameForm.At("PlayerRatingLabel", 10).Visible) {
    GameForm.At("PlayerPictureBox", 0).Visible = false;
    GameForm.At("MouseOverUsageWarningLabel", 0).Visible = false;
  }
  if (GameForm.At("MouseOverBoxPicture").Visible) PlayCalling.HideMouseOverBox();
}

bool InfoTabHandlersMouseMove(const std::string& name, int index) {
  if (name == "ScoreboardLabel" && index == 3) {
    ScoreboardLabelMouseMove(index);
    return true;
  }
  if (name == "PbpLabel" || name == "PbpPicture") {
    // The window is drawn again only when something was up to be closed.
    const bool shown = GameForm.At("PlayerPictureBox", 0).Visible || GameForm.At("MouseOverBoxPicture").Visible;
    PlayByPlayMouseMove();
    return shown;
  }
  return false;
}

// For several names the index decides too: ExtraLabel 27 toggles the field style, 28 to 30 choose
// a view, and another index returns false. True means that a handler was called, even if its own
// gates made it do nothing.
bool InfoTabHandlersClick(const std::string& name, int index) {
  if (name == "MeterWarningLabel") {
    MeterWarningLabelClick();
  } else if (name == "LiveGameStatsLabel") {
    LiveGameStatsLabelClick();
  } else if (name == "RecentPBPCommand") {
    RecentPlaysButtonClick(index);
  } else if (name == "ExtraLabel" && index == 27) {
    VerticalFieldStyleClick();
  } else if (name == "ExtraLabel" && index >= 28 && index <= 30) {
    FieldViewLabelClick(index);
  } else if (name == "ScoreboardLabel" && (index == 1 || index == 2)) {
    ScoreboardLabelClick(index);
  } else if (name == "TickerLabel" && index >= 1 && index <= 3) {
    TickerLabelClick();
  } else if (name == "ExpandedLabel") {
    ExpandedLabelClick();
  } else if (name == "PreviousCommand" && index == 0) {
    PreviousPlayClick();
  } else if (name == "PreviousCommand" && index == 1) {
    ReplayPreviousPlayClick();
  } else if (name == "NextCommand") {
    NextPlayClick();
  } else {
    return false;
  }
  return true;
}

}  // namespace gv
