#pragma once
// The game set-up window's own values, kept in core so that a game can be prepared, its
// weather rolled and its settings accepted without a window. The window draws from these
// and writes them when the user acts; the game's own values (weather, clock, coaches) stay
// in Game and Session. The month list's entry is Game.SetupMonthIndex.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Texts.h"

namespace gv {

// Why "Computer Coach Both Offenses" and "... Both Defenses" are off in an internet game.
inline constexpr const char* InternetBothCoachingReason =
    "In an internet game each user calls his own side's plays: the computer coaches no side for both users.";

struct GameSetupState {
  // The game's pre-game draws (preparation, weather, opening coin toss) were made before the
  // window opened, so "Ok" starts the game from them and draws nothing again.
  bool OpeningDrawsMade = false;
  // ---- Weather and stadium controls of the "Game Setup" tab ----
  // List entries from 0; -1 while no entry is chosen.
  int WindListIndex = -1;       // "Calm" .. "40+"
  int PrecipListIndex = -1;     // "None" .. "Heavy Snow"
  std::string TempText;         // the temperature box
  std::vector<int> ParkOrder;   // stadium number of each stadium-list entry, sorted by name
  int ParkListIndex = -1;       // chosen entry of ParkOrder
  std::string ParkLabelCaption;  // the "At:" label: the stadium's name with a blank each side
  bool WeatherFrameEnabled = true;  // "Weather Conditions": off for a dome
  bool MonthListEnabled = true;
  bool WeatherControlsEnabled = true;  // month, precipitation, wind, temperature
  bool ParkListEnabled = true;
  // The home-field check: its state mirrors LeagueRules.HomeFieldAdvantage.
  int HomeFieldChecked = 0;
  bool HomeFieldEnabled = true;
  std::string HomeFieldCaption;
  // The weather picture (stock picture Game.WeatherImageIndex) and its wind label.
  bool WeatherImageVisible = true;
  bool WindLabelVisible = true;
  std::string WindLabelCaption;
  std::string WindLabelToolTip;

  // ---- The rest of the "Game Setup" tab ----
  int CurrentTab = 0;               // 0 "Game Setup" .. 4 "Misc"
  bool HighlightReturnFlag = false;  // the highlight settings window is showing over this one
  bool GameTypeLeague = false;       // "League" chosen, else "Exhibition"
  bool GameTypeFrameEnabled = false;
  bool VisitorComputer = false, HomeComputer = false;  // the coach options: true "Computer"
  std::string VisitorCoachCaption = "Visitor", HomeCoachCaption = "Home";
  bool CoachFramesEnabled = false;
  bool BothOffenseChecked = false, BothDefenseChecked = false;
  bool BothChecksEnabled = true;
  // Why the two checks are off when nothing else says it (an internet game), else empty.
  std::string BothChecksReason;
  bool GameFrameEnabled = false;  // the untitled frame of coaches, pictures, spread and weather
  bool ZoomFrameEnabled = true;
  bool ZoomListEnabled = true;
  int ZoomListIndex = -1;  // -1 none chosen
  bool RegularSpeedChosen = false;  // the "Comp vs Comp Speed" options
  bool PlayClockFrameEnabled = true;
  bool DriveFrameEnabled = true;  // "Tolvenmark-Data drive": only with no game
  // The "Misc" tab's drive list: the ready drives, the chosen entry (-1 none) and the drive the
  // list showed last (the current drive before the first activation).
  std::vector<std::string> DriveItems;
  int DriveListIndex = -1;
  std::string DriveShown;
  std::string SpreadCaption;
  std::string InternetSpreadCaption;  // the point-spread caption the internet host sent
  std::string GameFolderCaption;
  // Per side (0 visitor, 1 home): the logo file to show, or empty for the stock helmet.
  std::string TeamPictureFile[2];
  bool TeamPictureVisible[2] = {false, false};

  // ---- The preference controls, by control name ("OffenseList", "FieldGoalRangeZoneList(4)") ----
  struct PreferenceControl {
    int Value = -1;  // a check 0/1, a list's chosen entry (-1 none), a scroll bar's position
    std::string Text;  // a text box, or a list's typed text
    std::vector<std::string> Items;  // a list's entries
    std::vector<bool> Chosen;        // a list of several choices
    bool Enabled = true;
  };
  std::map<std::string, PreferenceControl> Preferences;
  std::string ScreenNameBackColor = "white";  // "red" while the name is still "MyName"

  // ---- The team choice (FbGameTeams), per side: [0] visiting, [1] home ----
  struct TeamChoiceSide {
    std::string Folder;  // the folder list's path, no final backslash
    std::vector<std::string> FolderTeamNames = std::vector<std::string>(193);  // [team]
    std::vector<int> ListTeamNumbers;  // entry k is list row k
    int ListIndex = -1;
    int ChosenTeam = 0;
    std::string Title;
    bool TitleOnRed = false;  // a folder was just changed and no team is chosen yet
    int32_t TitleForeColor = 0xFFFFFF, TitleBackColor = 0;
    int32_t PanelColor = 0xFFFFFF, PanelTextColor = 0, ThirdColor = 0;
    std::string TitleFont;
    std::vector<std::string> PanelLines;  // the lineups printed into the panel
    std::string LogoFile;                 // the logo shown left and right of the title
    bool LogoVisible = false;
  };
  TeamChoiceSide TeamSides[2];
  std::string GameTeamsCaption;
  bool LeagueGamePictureVisible = false;

  // ---- The upcoming-game preview (FbUpcomingGamePreview) ----
  int PlayNowChosen = 0;
  std::string PreviewTeamLabels[2];
  int32_t PreviewTeamForeColors[2] = {0, 0}, PreviewTeamBackColors[2] = {0xFFFFFF, 0xFFFFFF};
  std::string PreviewArenaCaption, PreviewDateCaption;

  // ---- The pre-game screen (FbPreGame) ----
  struct PreGameSide {
    std::string TeamCaption, CoachCaption, QbCaption, TeamFont;
    int32_t TextColor = 0, BackColor = 0xFFFFFF;
    std::string LogoFile;  // empty: no logo shown
    std::string QbPhotoFile;  // empty: the stock quarterback picture
    // 12 rows (a heading and lineup slots 1 to 11) of 4 columns.
    std::vector<std::vector<std::string>> OffenseGrid, DefenseGrid;
  };
  std::string PreGameCaption, PreGameStadiumCaption, PreGameSpreadCaption, PreGameWeatherCaption;
  bool PreGameWeatherImageVisible = true;
  PreGameSide PreGameSides[2];

  // ---- The scenario window (SCENARIOFORM): its boxes as typed ----
  struct ScenarioBoxes {
    std::string Quarter, Minutes, Seconds, Down = "1", ToGo = "10", YardsToGoal = "80";
    std::string VisitorScore, HomeScore;
    std::string VisitorLabel, HomeLabel;
    std::vector<std::string> PossessionItems;
    int PossessionIndex = -1;
  };
  ScenarioBoxes Scenario;

  // Seams to the machine's services the preferences list. Defaults: no speech voices, the
  // sound folder's wave and MP3 files, a colour dialog cancelled, and the data drive only.
  std::function<std::vector<std::string>()> ListVoices = [] { return std::vector<std::string>{}; };
  std::function<std::vector<std::string>()> ListMusicFiles;
  std::function<std::optional<int32_t>(int32_t start)> ChooseColor = [](int32_t) {
    return std::optional<int32_t>{};
  };
};

extern GameSetupState GameSetup;

// Clicking a tab of the set-up window (0 "Game Setup" .. 4 "Misc"; any other is ignored). The
// internet play and the game export choose the "Misc" tab before they open the window on it.
inline void ChooseSetupTab(int tab) {
  if (tab < 0 || tab > 4) return;
  GameSetup.CurrentTab = tab;
}

// What the set-up left decides how the game is played, alike for every launch: in the game window
// when a human coaches either side, or two computer coaches play at "REGULAR" speed; otherwise
// at once, without a window (a launch that waited for a game window then would wait for ever).
inline bool GameWindowWanted(const std::string& visitingCoach, const std::string& homeCoach,
                             const std::string& computerGameSpeed) {
  if (visitingCoach == "H" || homeCoach == "H") return true;
  return visitingCoach == "C" && homeCoach == "C" && Trim(computerGameSpeed) == "REGULAR";
}

}  // namespace gv
