/*
 * Puts one object behind the GameScreen interface, so that code holding only the interface reaches
 * the free functions of the display and the game window. Nearly every override just hands its
 * arguments on and returns the result unchanged. The object keeps no data: what the calls work on
 * lives in the shared state of the game, the league and the windows. A few calls go through
 * GameWindowHooks or GameReportHooks, so that the function behind them can be replaced. The object
 * is installed while the program loads and can be installed again later.
 */
#include "gamewindow/GameScreenRoutines.h"

#include <memory>

#include "display/GameScreenRefresh.h"
#include "display/SidePanelsRecentPlays.h"
#include "display/field/HorizontalField.h"
#include "display/field/VerticalField.h"
#include "display/sideviews/DualMonitor.h"
#include "display/ScoutingGrid.h"
#include "display/scoreboard/Scoreboard.h"
#include "display/sideviews/NowPlayingBox.h"
#include "display/video/PlayVideo.h"
#include "gamewindow/DefensePanelEvents.h"
#include "gamewindow/GameFormLayout.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/GameReports.h"
#include "gamewindow/GameTimeouts.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/OffenseOptions.h"
#include "gamewindow/OffensePlayLists.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/ReplayChallenge.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/LeagueState.h"
#include "players/PlayerCardBox.h"
#include "session/GameScreen.h"
#include "session/GameWindowState.h"

namespace gv {

namespace {

// Where a member has the same name as the function it calls, the gv:: prefix is what reaches the
// free function: without it the name would find the member itself and the call would recurse
// without end. Members whose target has another name, such as InfoTabChanged, can do without it.
class GameScreenRoutines : public GameScreen {
 public:
  void RefreshGameScreen() override { gv::RefreshGameScreen(); }
  void RedrawField() override { gv::RedrawField(); }
  void AnimatePlay() override { gv::AnimatePlay(); }
  void ExpandShownFieldForVideo() override { gv::ExpandShownFieldForVideo(); }
  bool ReplayPlayVideoRunning() override { return gv::ReplayPlayVideoRunning(); }
  void UpdateNowPlayingBox() override { gv::UpdateNowPlayingBox(); }
  void AddPlayToNowPlayingList() override { gv::AddPlayToNowPlayingList(); }
  void DisplayScoreboard() override { gv::DisplayScoreboard(); }
  void DisplayScoutingGrid() override { gv::DisplayScoutingGrid(); }
  void SetVerticalFieldImageLocation() override { gv::SetVerticalFieldImageLocation(); }
  void DrawHorizontalField() override { gv::DrawHorizontalField(); }
  void DrawVerticalField() override { gv::DrawVerticalField(); }
  void DisplayHighlightBox() override { gv::DisplayHighlightBox(); }
  void ServeSecondWindow(bool show) override { ServeDualMonitor(show); }
  void InfoTabChanged() override { ShowChangedInfoTab(); }
  void DisplayRecentPlaysPanel() override { gv::DisplayRecentPlaysPanel(); }

  void DefensePanelPlatoonClick() override { gv::DefensePanelPlatoonClick(); }
  void DefensePanelQbSpyClick() override { gv::DefensePanelQbSpyClick(); }
  void DefensePanelKeyListClick() override { gv::DefensePanelKeyListClick(); }
  void DefensePanelDoubledListClick(int row) override { gv::DefensePanelDoubledListClick(row); }
  int DefaultBackfieldSet() override { return gv::DefaultBackfieldSet(); }
  bool PoorPlayCallConfirmed() override { return gv::PoorPlayCallConfirmed(); }
  // Through the window's hooks, which tests script.
  void DisplaySkillPlayerImages() override { GameWindowHooks.DisplaySkillPlayerImages(); }
  void ResetManualEntryBox() override { gv::ResetManualEntryBox(); }
  void BuildManualEntryPlayText() override { gv::BuildManualEntryPlayText(); }
  void SpecialFormationsListClick() override { gv::SpecialFormationsListClick(); }
  void DisplayComboRoutes() override { DisplayAllComboRoutes(); }
  void HideMouseOverBox() override { HideMouseOverBoxPicture(); }
  // Through the window's hooks: the Qt window pops the menu up.
  void ShowGameFormRosterMenu() override { GameReportHooks.PopUpTeamMenu(League.CurrentTeamSlot); }

  void ShowPlayerMouseOverBox() override { gv::ShowPlayerMouseOverBox(); }

  void ShowGameWindow() override { gv::ShowGameWindow(); }
  void SetupGameScreen() override { gv::SetupGameScreen(); }
  void PreGameCleanGameScreen() override { gv::PreGameCleanGameScreen(); }
  // This hook is tested before the call, so an empty one means no activation rather than an error;
  // the default hook does nothing.
  void ActivateGameWindow() override {
    if (GameWindowHooks.ActivateWindow) GameWindowHooks.ActivateWindow();
  }
  void BoxScoreView() override { gv::BoxScoreView(); }

  void RefereeIntAccept() override { gv::RefereeIntAccept(); }
  void RefereeIntDecline() override { gv::RefereeIntDecline(); }
  void CoinTossPeerChoice(CoinTossButton button) override { gv::CoinTossPeerChoice(button); }
  void SecondHalfPeerChoice(SecondHalfButton button) override { gv::SecondHalfPeerChoice(button); }
  void ChallengePeerChallenge() override { gv::ChallengePeerChallenge(); }
  void ChallengePeerCancel() override { gv::ChallengePeerCancel(); }
  void ChallengeWin() override { gv::ChallengeWin(); }
  void ChallengeLose() override { gv::ChallengeLose(); }
  // The result tells the caller whether the client's answer counted; on false, for instance when
  // no such question is open, nothing has changed.
  bool ReceivePeerDefenseTimeout(const std::string& message) override {
    return gv::ReceivePeerDefenseTimeout(message);
  }
  void TakeOverPeerDecisions() override {
    // The windows take this computer's presses again.
    CoinTossWindow.TurnLightRed = false;
    SecondHalfWindow.TurnLightRed = false;
    RefereeWindow.TurnLightRed = false;
    ChallengeWindow.TurnLightRed = false;
    CurrentGameUi().FollowPeerDecisions();
    // The calling box is set only while the game window is loaded; the flags and the decisions
    // above are dealt with in either case.
    if (GameWindow.GameFormLoaded) SetFbPlayCallingBox();
  }
};

}  // namespace

// Each call hands over a new object, which loses nothing because the object has no data. The first
// call comes from a global's initialiser, so SetGameScreen must already work before main begins.
void InstallGameScreenRoutines() { SetGameScreen(std::make_shared<GameScreenRoutines>()); }

namespace {
// Installed as the program loads too, so a process that plays without ResetProgramState (a
// tool, a test's fresh child process) plays as the whole program does.
const bool InstalledAtLoad = (InstallGameScreenRoutines(), true);
}  // namespace

}  // namespace gv
