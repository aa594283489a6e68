#pragma once
// The values the team editing windows show and hand over: the single-team window (moving a
// team, trading a player), the organize-teams window, the team graphics window, the stadium
// editor and the colour import and team-data check. Each window is a view of its block here;
// the routines of TeamTrade.h, OrganizeTeams.h, TeamGraphics.h and ParkEditor.h fill and
// read them.
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct TeamEditingState {
  // ---- The single-team window "ONETEAM" ----
  struct OneTeamControls {
    int ChosenDivision = 0;  // 1..18; 0 before the first choice (read as 1)
    std::vector<std::string> DivisionList;  // the 18 divisions
    std::vector<std::string> LocationList;  // the locations of the chosen division
    std::string Caption;
    std::string ButtonCaption = "&Trade Here";
  } OneTeam;

  // ---- The organize-teams window "TEAMMENU" ----
  struct OrganizeControls {
    int CurrentTab = 0;    // 0 "Divisions 1-9", 1 "Divisions 10-18"
    int PressedGrid = 0;   // 1..9, the grid last pressed
    // The nine one-column grids: the location names shown, row by row.
    OneBased<std::vector<std::string>, 9> Grids;
    // The 18 division boxes and which of them show on the current tab.
    OneBased<std::string, 18> DivisionBoxes;
    OneBased<bool, 18> DivisionBoxVisible{};
    std::string LeagueName;
    std::string FolderCaption;
    // The team panel.
    bool PanelVisible = false;
    std::string TeamCaption, NicknameCaption, CoachCaption, RecordCaption;
    int PanelTextColor = 0, PanelBackColor = 0xFFFFFF;
    // The host path of the logo the panel shows; empty for the stock picture.
    std::string LogoPicture;
  } Organize;

  // ---- The team graphics window "FbModifyTeamLogos" ----
  struct GraphicsControls {
    std::vector<std::string> TeamList;
    std::vector<int> TeamListNumbers;
    int TeamListIndex = -1;
    bool TeamListEnabled = false;
    int Tab = 0;  // 0 "Logo" .. 6 "Vertical Fields"
    // The file lists, by kind (see GraphicsList), and the entry highlighted in each (-1 none).
    OneBased<std::vector<std::string>, 11> Lists;
    OneBased<int, 11> Highlighted{};
    // What each picture box shows (a host path; empty for an empty box), by the same kinds.
    OneBased<std::string, 11> Pictures;
    std::string LogoName;
    std::string FightSong = "NONE";
    bool PleaseWaitVisible = false;
  } Graphics;

  // ---- The stadium editor "PARKFORM" ----
  struct ParkControls {
    int CurrentPark = 0;
    // List position 0..ParkCount -> stadium number (position 0 is always the neutral one).
    std::vector<int> ListOrder;
    std::vector<std::string> ParkList;
    int ParkListIndex = -1;
    int SurfaceIndex = 0;
    std::string StadiumText, CityText;
    // The bars: wind, precipitation, advantage, then the six months August to January.
    int Wind = 0, Precipitation = 0, Advantage = 0;
    OneBased<int, 6> Months{};
  } Parks;

  // ---- Colour import and the team-data check ----
  std::string ImportFolder;   // the folder the colour import reads
  std::string VerifyFolder;   // the folder the check compares with
  std::string VerifyCaption;  // the check's label
};

extern TeamEditingState TeamEditing;

}  // namespace gv
