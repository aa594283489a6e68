#pragma once
// The team board's window values and the values its windows hand over to each other (the
// division page shown, the order of the teams, the team a single-team action aims at).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int BoardTeamCount = 192;
inline constexpr int BoardColumnCount = 9;
inline constexpr int BoardDivisionCount = 18;

struct TeamBoardState {
  // ---- The board: its page, its teams and their labels ----

  // 1 shows divisions 1 to 9, 2 shows divisions 10 to 18. Survives the window's hiding.
  int DivisionPage = 1;
  // Sort key of every team number, and the team numbers in board order (best first).
  OneBased<double, BoardTeamCount> TeamSortKey{};
  OneBased<int, BoardTeamCount> TeamOrder{};
  // The team number each label k shows (0: the label shows nothing).
  OneBased<int, BoardTeamCount> LabelTeamNumber{};
  // The division each column shows, and how many columns the page has.
  OneBased<int, BoardColumnCount> ColumnDivision{};
  int ColumnCount = 0;
  double ColumnGap = 0;
  double TotalWidth = 0;
  // Teams shown on the board (all numbers while open slots are shown) and per division.
  OneBased<int, BoardDivisionCount> DivisionTeamCount{};
  OneBased<int, BoardDivisionCount> DivisionUsed{};
  // The record each team number shows, from the statistics set of the last build (a record
  // out of range already counted as 0-0-0).
  OneBased<int, BoardTeamCount> ShownWins{}, ShownLosses{}, ShownTies{};
  // Set while the window loads its open-slots check (a build then stops after its reloads),
  // and while the build writes the league name box (its change then stores nothing).
  bool LoadingOpenSlotsCheck = false;
  bool WritingLeagueName = false;

  // The measures the layout works from, in twips of the window as it is now: the team frame
  // (the labels stand inside it), the league name box and a division box. The window sets
  // them when it has fitted itself to the screen; these are its design values.
  double FrameWidth = 14880;
  double LeagueNameLeft = 5040;
  double LeagueNameTop = 120;
  double LeagueNameWidth = 4800;
  double LeagueNameHeight = 360;
  double DivisionBoxHeight = 285;
  double DivisionBoxWidth() const { return FrameWidth / 9.5; }

  // The board's controls as plain data: "TeamLabel"(1..192), "TeamLabelShape"(1..192),
  // "DivLabel"(1..9), "MainLeagueNameText", "LeagueLogoImage"(0, 1), "RecentList",
  // "OpeningCheck", "DisplayOpenSlotsCheck". Positions are inside the team frame.
  ControlModel Controls;
  // The host path of the league logo both logo images show; empty when they are hidden.
  std::string LeagueLogoPicture;
  // The recent list's full folders, entry by entry as listed (the list shows them shortened).
  std::vector<int> RecentListEntries;
  // The team of the last press on a team label, for the "Single Teams" menu.
  int PressedTeamNumber = 0;

  // The routine of the league tools window that releases every player of the league to the
  // free agents; until that window is built it does nothing.
  std::function<void()> ReleasePlayers = [] {};
  // The roster position the player windows show (0 none); the board clears it before the
  // free-agent window and after a release of all players.
  int SelectedPlayerSlot = 0;

  // (end of the board block)

  // ---- Creating, deleting, moving and importing teams ----
  // One entry of a team list of these windows: the name shown, its team number (in the league
  // the list was read from) and whether the user has selected it.
  struct TeamListEntry {
    std::string Name;
    int Team = 0;
    bool Selected = false;
  };
  // The team a creation writes, set before CreateNewTeam: its number and location name.
  std::string NewTeamName;
  int NewTeamNumber = 0;
  // "Create New Teams", by division 1..18: the division's caption, its current teams, the
  // free numbers it has and the number of teams the user chose to create (0 "None").
  OneBased<std::string, 18> CreateDivisionCaptions;
  OneBased<std::string, 18> CreateCurrentTeams;
  OneBased<int, 18> CreateFreePlaces;
  OneBased<int, 18> CreateChosenCount;
  // "Delete Teams": the teams that may be deleted, sorted by name.
  std::vector<TeamListEntry> DeleteList;
  // "Move Teams": one line per team number 1..192 (line t - 1 is team t), the team whose line
  // is selected (0 none), the team picked up by the press (0 none), the number the release
  // chose and the moved team's location name.
  std::vector<std::string> MoveListLines;
  int MoveListSelected = 0;
  int OriginalTeamLocation = 0;
  int NewLocation = 0;
  std::string OldCity;
  // "Import Teams": the folder listed (with a final backslash), its teams, the label above
  // them; the team being copied (in the source league) and the number receiving it.
  std::string ImportFolder;
  std::vector<TeamListEntry> ImportList;
  std::string ImportLabel;
  int ImportSourceTeam = 0;
  int ImportTargetTeam = 0;
  std::string ImportedCityName;
  // "Import Team" (one team into ImportTargetTeam): the drive and folder browsed and the
  // teams of that folder.
  std::string ImportFormDrive;
  std::string ImportFormFolder;
  std::vector<TeamListEntry> ImportFormList;
  // (end of the team-changes block)

  // ---- The team information window ----

  // The window's controls as the core fills and reads them.
  struct TeamInformationControls {
    // The league's teams by name, and the team number of each entry (entry 0 first).
    std::vector<std::string> TeamList;
    std::vector<int> TeamListNumbers;
    int TeamListIndex = -1;
    bool TeamListEnabled = false;
    std::string City, Nickname, Abbreviation;
    OneBased<std::string, 6> AkaText{};
    std::string AlternateNickname, YearText;
    // 1 "Pro", 2 "Draft", 3 "College".
    int TeamTypeOption = 1;
    std::vector<std::string> CaliberList{"Standard Pro", "Lower Level (A,AAFC,W,U)"};
    int CaliberListIndex = 0;
    std::string CaliberText;  // the list's text ("Not Applicable" when disabled)
    bool CaliberEnabled = true;
    int PenaltyScroll = 3;
    std::string PenaltyLabel;
    bool PenaltyVisible = true;
    int SkedScroll = 5;
    std::string SkedLabel;
    bool SkedVisible = false;
    int TimeZoneIndex = 0;
    int AnthemIndex = 0;
    // "W", "L", "T", "Pts", "Opp".
    OneBased<std::string, 5> RealStatsText{};
    // The home-park list: entry i shows park ParkOrder[i]; the last entry is empty (0).
    std::vector<std::string> ParkList;
    std::vector<int> ParkOrder;
    int ParkListIndex = -1;
    std::string Coach, Address, CityAddress, State, Zip, Phone, Email, InstantMessage;
    bool UseTeamFontCheck = false;
    std::string TeamFontName;  // the font the preview labels and the font button take
    // The preview: location caption, then text, back and trim (border) colours of the home,
    // road and alternate sets.
    std::string PreviewCaption;
    int32_t HomeText = 0, HomeBack = 0, RoadText = 0, RoadBack = 0, AltText = 0, AltBack = 0;
    OneBased<int32_t, 3> Trim{};
  } Info;
  // The league's team numbers in the team list's name order.
  std::vector<int> SortedTeamNumbers;
  // Set by an activation for a new team: the next display fills the new team's defaults
  // (once, so that a colour or font chosen afterwards is kept).
  bool NewTeamDefaultsPending = false;

  // The colour and font choosers the window opens. Each gets the current value and returns
  // the chosen one, or nothing when the user cancels. Until the window installs its dialogs
  // (and in tests, unless a test scripts them) both answer as a cancel.
  std::function<std::optional<int32_t>(int32_t)> ChooseColor = [](int32_t) { return std::nullopt; };
  std::function<std::optional<std::string>(const std::string&)> ChooseFont = [](const std::string&) {
    return std::nullopt;
  };

  // (end of the team information block)
};

extern TeamBoardState TeamBoard;

}  // namespace gv
