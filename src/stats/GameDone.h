#pragma once
// The game-over window ("Game Over") and the quick box ("Game Over!") that close a posted
// game: what they show, the box score and play-by-play views, mailing the box score to the
// league members and the game file to the league statistician, and the end of the game
// session. The windows are views of this state: every choice and flag lives here, so the
// whole behaviour runs and is tested without a display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct GameDoneState {
  // The box style chosen in the game-over window: "TRADITIONA", "EXPANDED2" or
  // "SIDEBYSIDE"; empty until the window first opens. Kept for the whole program run.
  std::string GameDoneBoxStyle;
  bool WindowVisible = false;

  // ---- What the game-over window shows (set by its activation) ----
  std::string VisitorName, HomeName;    // trimmed location names
  std::string VisitorScore, HomeScore;  // the scores as text
  bool EmailFrameEnabled = false;
  bool SendBoxEnabled = false;
  bool StatisticianEnabled = false;
  int SelectedStyleOption = 0;  // 1 traditional, 2 expanded, 3 side by side

  // ---- What the quick box shows ----
  OneBased<std::string, 2> QuickTeamText;
  OneBased<std::string, 2> QuickScoreText;
  OneBased<int32_t, 2> QuickTextColor;  // colours as the team files keep them (0x00BBGGRR)
  OneBased<int32_t, 2> QuickBackColor;

  // ---- Marks the report and league windows read ----
  std::string LeagueWindowMarker = "N";  // "Y": the league window refreshes on its next activation
  int ReportScrollRedraw = 0;
  int FilmOpenedFromReport = 0;
};
extern GameDoneState GameDone;

// The windows of the end of a game. The program installs its windows at start-up; until
// then (and in tests) the headless windows are used: each is activated and closed at once,
// as a user who leaves it straight away would, and what was shown is recorded.
class GameDoneWindows {
 public:
  virtual ~GameDoneWindows() = default;
  // Shows the game-over window modally; returns once it has been left ("E&xit").
  virtual void ShowGameDoneForm() = 0;
  // Shows the quick box modally; returns once it has been closed ("Ok").
  virtual void ShowQuickBox() = 0;
};

class HeadlessGameDoneWindows final : public GameDoneWindows {
 public:
  void ShowGameDoneForm() override;
  void ShowQuickBox() override;
  std::vector<std::string> shown;  // "GAMEDONEFORM", "FBGameDoneQuickBox"
};

void SetGameDoneWindows(std::shared_ptr<GameDoneWindows> windows);  // nullptr: headless
GameDoneWindows& CurrentGameDoneWindows();
HeadlessGameDoneWindows* HeadlessGameDone();  // nullptr when real windows are installed

// The display at the end of FinishGame: the game-over window, or (when the box is to be shown
// at once) the box score written to the report file, the quick box and the report.
void ShowGameOverDisplay();

// ---- The game-over window's events ----
void ActivateGameDoneForm();
void ChooseBoxStyleOption(int option);  // 1, 2 or 3
void ViewGameDoneBoxScore();            // "&Boxscore"
void ViewGameDonePlayByPlay();          // "&Play-By-Play"
void ViewGameDoneBoth();                // "&View Both"
void SendBoxToLeagueMembers();          // "Send Box To League Members"
void SendGameDataToStatistician();      // "Send Game Data To League Statistician"
void ExitGameDoneForm();                // "E&xit"

// ---- The quick box's events ----
void ActivateQuickBox();
void CloseQuickBox();  // "Ok"

// ---- Texts ----
// The lines before the first one that begins with "GAME" (in any case), at most 500.
std::vector<std::string> LinesBeforeGameLine(const std::vector<std::string>& lines);
// The message that names a playoff game's winner; empty outside playoff games.
std::string PlayoffResultLine();
// Visitors' location, their score with its leading blank, a blank, the home location and its
// score: "Bay City 21 Elm Ridge 14".
std::string TeamsAndScoreText();
// The name of the statistician's game file: the teams and score, without characters a file
// name may not hold, and ".xbx".
std::string StatisticianGameFileName();

}  // namespace gv
