/*
 * Lays out the league tools window from one table of frames and controls, and turns clicks into
 * calls of the league-wide tools. LoadLeagueToolsWindow builds the named controls and scales them,
 * ActivateLeagueToolsWindow puts the choices back to their starting state for a new showing, and
 * LeagueToolsClicked handles each click by control name. TakeChoices copies the controls into the
 * shared LeagueTools, which is where the tools read them. RunCommand wraps the five tool buttons
 * so that what one button changes is saved as a whole or not at all. The window must be loaded
 * before it is activated or clicked, because every lookup goes by the names set up there.
 */
#include "leaguetools/LeagueToolsWindow.h"

#include <algorithm>
#include <cstdlib>

#include "league/ProgramSettings.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/ToolMessages.h"
#include "leaguetools/WindowFit.h"
#include "draft/AgentPool.h"
#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Schedule.h"
#include "platform/Services.h"

namespace gv {

LeagueToolsWindowState LeagueToolsWindow;

namespace {

// The design of the window, in twips.
constexpr double DesignWidth = 15000;
constexpr double DesignHeight = 9000;
constexpr double DesignFontPoints = 8;
constexpr double FitFactor = 0.9;
constexpr double FitCap = 0.8;
// The two columns fill the design width: the left frames run from 120 to 7420, the right ones from
// 7580 to 14880, which leaves a margin of 120 on either side of 15000.
constexpr double FrameWidth = 7300;
constexpr double LeftColumn = 120;
constexpr double RightColumn = 7580;
constexpr double RowHeight = 330;
constexpr double CheckHeight = 285;
constexpr double ButtonHeight = 420;
constexpr double FrameHeader = 300;
constexpr double Inset = 120;

const char* const WeeksNone = "None";
const char* const HyphenLine = "-------------------------------------";

// One control of a frame, placed by row and column. Kind decides more than looks: "Button" gets
// the taller height and a gap above it, and "Check" is what activation unticks.
struct Placed {
  const char* Name;
  const char* Kind;
  const char* Caption;
  int Row;           // row in the frame, from 0
  double Column;     // left inside the frame
  double Width;
};

struct FrameDesign {
  const char* Name;
  const char* Caption;
  double Left, Top, Height;
  std::vector<Placed> Controls;
};

// The single source of the layout, built once on first use. The names are keys: TakeChoices, the
// activation and the click handler look controls up by the same spelling, so a name changed here
// must be changed there too. Heights are not computed from the rows, so a frame given another row
// needs its Height, and the Top of the frames below it, adjusted by hand.
const std::vector<FrameDesign>& Frames() {
  static const std::vector<FrameDesign> frames = {
      {"LeagueToolsFrame",
       "League Tools",
       LeftColumn,
       120,
       2900,
       {{"RESETCheck", "Check", "Reset Statistics - Set All League Statistics To Zero.", 0, 0, 7000},
        {"RECORDSCheck", "Check", "Reset League Records - Set All LEAGUE Records To Zero.", 1, 0, 7000},
        {"AllTimeRecordsCheck", "Check", "Reset All-Time Records - Set All ALL-TIME Records To Zero.", 2, 0, 7000},
        {"Label1", "Label", "Weeks Off - Rest all Players For:", 3, 0, 3300},
        {"WeeksList", "List", "", 3, 3400, 2800},
        {"DeleteAllInjuriesCheck", "Check", "Delete All Injuries", 4, 0, 4000},
        {"Command2", "Button", "Reset League Statistics", 5, 0, 3400},
        {"DeletePlayoffFolderCommand", "Button", "Delete Playoff Folder For This League", 5, 3560, 3400}}},
      {"LeagueRosterToolsFrame",
       "League Roster Tools",
       RightColumn,
       120,
       4500,
       {{"ACTIVECheck", "Check", "All Active - Set all Players To Active Status", 0, 0, 7000},
        {"SetRostersToActiveCheck", "Check", "Set Rosters To League Limit", 1, 0, 7000},
        {"ClearGameDayStatusCheck", "Check", "Clear Game Day Status - Set All To Active Every Game", 2, 0, 7000},
        {"USAGECheck", "Check", "Real Usage - Set All Players To Real Life Usage Targets And Coach Settings", 3, 0,
         7000},
        {"ClearDepthCheck", "Check", "Clear Depth Charts - Clear Depth Charts For all Teams", 4, 0, 7000},
        {"DepthChartsCheck", "Check", "Default Depth Charts - Set Depth Charts For All Teams", 5, 0, 7000},
        {"ClearLineupsCheck", "Check", "Clear Lineups - Clear Lineups For All Teams", 6, 0, 7000},
        {"AUTOFILLCheck", "Check", "Autofill Lineups - Fill Empty Lineup Slots For All Teams", 7, 0, 7000},
        {"ClearGamesAvailableCheck", "Check", "Clear Games Available Range - Set Players Available Every Week", 8,
         0, 7000},
        {"DEFAULTCOACHCheck", "Check", "Default Coaches - Generate Default Coaches For All Teams", 9, 0, 7000},
        {"Command3", "Button", "Perform Selected Tasks", 10, 0, 3400}}},
      {"LeagueDraftToolsFrame",
       "League Draft Tools",
       LeftColumn,
       3140,
       1700,
       {{"RELEASEPLAYERSCheck", "Check", "Release Players - Release All Players To Free Agent Pool", 0, 0, 7000},
        {"EraseTeamsCheck", "Check", "Delete Teams - Delete All Teams", 1, 0, 7000},
        {"Command4", "Button", "Perform Draft Tasks", 2, 0, 3400}}},
      {"TeamSetupToolsFrame",
       "Team Setup Tools",
       RightColumn,
       4740,
       3400,
       {{"ClearPlayerPreviousTeamAbbreviationsCheck", "Check", "Clear Player Previous Team Abbreviations", 0, 0,
         7000},
        {"SetTeamTypeCheck", "Check", "Team Type", 1, 0, 3300},
        {"TeamTypeList", "List", "", 1, 3400, 3400},
        {"TeamCaliberCheck", "Check", "League Caliber (Pro Only)", 2, 0, 3300},
        {"TeamCaliberList", "List", "", 2, 3400, 3400},
        {"SetTeamYearCheck", "Check", "Team Year", 3, 0, 3300},
        {"YearList", "List", "", 3, 3400, 3400},
        {"GeneralManagerCheck", "Check", "General Manager", 4, 0, 3300},
        {"GeneralManagerList", "List", "", 4, 3400, 3400},
        {"SALARYCheck", "Check", "Reset Player Salaries", 5, 0, 7000},
        {"AssignGenericTeamLogoCheck", "Check", "Assign Team Logo As 'TeamName.jpg'", 6, 0, 7000},
        {"Command5", "Button", "Perform Team Setup Tools", 7, 0, 3400}}},
      {"ResetPlayerPhotosFrame",
       "Reset Player Photos - Default Photo Names",
       LeftColumn,
       4960,
       2000,
       {{"LastFirstCheck", "Check", "Last_First", 0, 0, 3300},
        {"FirstLastCheck", "Check", "First_Last", 0, 3400, 3300},
        {"ComaLastFirstCheck", "Check", "Last,First", 1, 0, 3300},
        {"ComaFirstLastCheck", "Check", "First,Last", 1, 3400, 3300},
        {"Label2", "Label", "File Type", 2, 0, 1500},
        {"FileTypeList", "List", "", 2, 1600, 1800},
        {"ResetPlayerPhotosCommand", "Button", "Reset Player Photos", 3, 0, 3400}}},
  };
  return frames;
}

// The four photo-name checks exclude one another; LeagueToolsClicked enforces that by walking this
// list.
const char* const PhotoChecks[] = {"LastFirstCheck", "FirstLastCheck", "ComaLastFirstCheck", "ComaFirstLastCheck"};

// The position in the list is the value the tools use: item 3 is "3 weeks", and the last item
// lands on 21, which is DeleteAllInjuriesWeeksIndex. Adding or removing an entry shifts that
// meaning.
std::vector<std::string> WeeksItems() {
  std::vector<std::string> items{WeeksNone};
  for (int n = 1; n <= 20; ++n) items.push_back(std::to_string(n) + " weeks");
  items.push_back("Delete All Injuries");
  return items;
}

// The hyphen line takes position 0, so 1900 sits at 1 and 2100 at 201.
std::vector<std::string> YearItems() {
  std::vector<std::string> items{HyphenLine};
  for (int year = 1900; year <= 2100; ++year) items.push_back(std::to_string(year));
  return items;
}

bool Checked(const char* name) { return LeagueToolsWindow.Form.At(name).Checked; }
int Index(const char* name) { return LeagueToolsWindow.Form.At(name).ListIndex; }

// The window's choices as the tools read them.
void TakeChoices() {
  // Overwrites every choice in LeagueTools, so nothing ticked earlier lingers.
  // ResettingForPlayoffs and ProtectedPlansSkipped are not choices and keep their values.
  LeagueToolsState& T = LeagueTools;
  T.ResetStatistics = Checked("RESETCheck");
  T.ResetLeagueRecords = Checked("RECORDSCheck");
  T.ResetAllTimeRecords = Checked("AllTimeRecordsCheck");
  // A list with nothing chosen has a negative index; here that counts as "None". The team type and
  // general manager below keep the -1, since their fields use it for "none chosen".
  T.WeeksListIndex = std::max(Index("WeeksList"), 0);
  T.DeleteAllInjuries = Checked("DeleteAllInjuriesCheck");
  T.AllActive = Checked("ACTIVECheck");
  T.SetRostersToActive = Checked("SetRostersToActiveCheck");
  T.ClearGameDayStatus = Checked("ClearGameDayStatusCheck");
  T.RealUsage = Checked("USAGECheck");
  T.ClearDepthCharts = Checked("ClearDepthCheck");
  T.DefaultDepthCharts = Checked("DepthChartsCheck");
  T.ClearLineups = Checked("ClearLineupsCheck");
  T.AutofillLineups = Checked("AUTOFILLCheck");
  T.ClearGamesAvailable = Checked("ClearGamesAvailableCheck");
  T.DefaultCoaches = Checked("DEFAULTCOACHCheck");
  T.ReleasePlayers = Checked("RELEASEPLAYERSCheck");
  T.DeleteTeams = Checked("EraseTeamsCheck");
  T.ClearPreviousTeams = Checked("ClearPlayerPreviousTeamAbbreviationsCheck");
  T.SetTeamType = Checked("SetTeamTypeCheck");
  T.TeamTypeIndex = Index("TeamTypeList");
  T.SetTeamCaliber = Checked("TeamCaliberCheck");
  T.TeamCaliberIndex = std::max(Index("TeamCaliberList"), 0);
  T.SetTeamYear = Checked("SetTeamYearCheck");
  const int year = Index("YearList");
  const auto& years = LeagueToolsWindow.Form.At("YearList").Items;
  // The hyphen line (and no choice) reads as 0: no year is set.
  const bool chosen = year > 0 && year < static_cast<int>(years.size());
  // The year is read from the item's text, not worked out from its position: position 125 holds
  // "2024" and gives 2024.
  T.TeamYear = chosen ? std::atoi(years[static_cast<std::size_t>(year)].c_str()) : 0;
  T.SetGeneralManager = Checked("GeneralManagerCheck");
  T.GeneralManagerIndex = Index("GeneralManagerList");
  T.ResetSalaries = Checked("SALARYCheck");
  T.AssignGenericLogos = Checked("AssignGenericTeamLogoCheck");
  T.PhotoLastFirst = Checked("LastFirstCheck");
  T.PhotoFirstLast = Checked("FirstLastCheck");
  T.PhotoCommaLastFirst = Checked("ComaLastFirstCheck");
  T.PhotoCommaFirstLast = Checked("ComaFirstLastCheck");
  const FormControl& type = LeagueToolsWindow.Form.At("FileTypeList");
  T.PhotoExtension = type.ListIndex >= 0 ? type.Items[static_cast<std::size_t>(type.ListIndex)] : ".jpg";
}

// Asks, runs, and on success reports and hides the window. What a button's tools change is
// one save: tools that stop (a file they could not read or write) leave the league as it was,
// and the user is told once what stopped them, never "Reset Complete!".
void RunCommand(const std::string& question, bool (*run)()) {
  // The question was already built by the caller, so any wording that depends on LeagueTools
  // reflects the choices stored before this call. Any answer that declines leaves the choices, the
  // files and the window as they are.
  if (!AskBeforeChange(question)) return;
  TakeChoices();
  bool leftAsBefore = true;
  // The tool reports only true or false, so the lambda leaves the message text it is handed
  // unused. leftAsBefore starts true and is changed, if at all, by the save; it decides below
  // whether memory may be reloaded.
  const bool done = SaveAsOneOrTell(
      [&](std::string&) { return run(); },
      {.lead = "The tools stopped: ",
       .asBefore = "Nothing was changed: the league is as it was before the tools ran.",
       .whoseFiles = "The league's files",
       .title = "File Not Saved",
       .icon = MsgIcon::Exclamation},
      &leftAsBefore);
  if (!done) {
    // Memory follows the files: the league as it was. A rollback that could not finish is
    // finished by the next save or opening, as the user was told; an opening now would only
    // say so again.
    if (!leftAsBefore) return;
    LoadLeague();
    LoadLeagueRules();
    LoadSchedule();
    // Marks the free-agent pool as not loaded, so that agents changed in memory by the stopped
    // tool are not taken for the current ones.
    AgentPool.AgentsLoaded = "N";
    return;
  }
  // Reached only on success. After a stop the window stays open with its ticks, so the user can
  // try again.
  ReportDone(ResetCompleteText);
  LeagueToolsWindow.Hidden = true;
}

void RefreshPlayoffButton() {
  LeagueToolsWindow.Form.At("DeletePlayoffFolderCommand").Enabled = PlayoffFolderDeletable();
}

}  // namespace

// A flat list of the layout, built once: the frames first, each naming itself as its parent, then
// the controls with their frame's name, and last the Cancel button, which belongs to no frame.
const std::vector<LeagueToolsControlInfo>& LeagueToolsControls() {
  static const std::vector<LeagueToolsControlInfo> controls = [] {
    std::vector<LeagueToolsControlInfo> all;
    for (const FrameDesign& f : Frames()) all.push_back({f.Name, "Frame", f.Name});
    for (const FrameDesign& f : Frames())
      for (const Placed& c : f.Controls) all.push_back({c.Name, c.Kind, f.Name});
    all.push_back({"Command1", "Button", ""});
    return all;
  }();
  return controls;
}

void LoadLeagueToolsWindow() {
  LeagueToolsWindowState& W = LeagueToolsWindow;
  W.Form.Clear();
  W.Hidden = false;
  for (const FrameDesign& f : Frames()) {
    FormControl& frame = W.Form.At(f.Name);
    frame.Caption = f.Caption;
    frame.Left = f.Left;
    frame.Top = f.Top;
    frame.Width = FrameWidth;
    frame.Height = f.Height;
    for (const Placed& c : f.Controls) {
      FormControl& control = W.Form.At(c.Name);
      control.Caption = c.Caption;
      control.Left = f.Left + Inset + c.Column;
      // Positions are absolute in the window, not relative to the frame. The button in row 5 of
      // the first frame lands at 120 + 300 + 5 * 330 + 60 = 2130; the extra 60 sets it apart from
      // the row above.
      control.Top = f.Top + FrameHeader + c.Row * RowHeight + (c.Row > 0 && std::string(c.Kind) == "Button" ? 60 : 0);
      control.Width = c.Width;
      control.Height = std::string(c.Kind) == "Button" ? ButtonHeight : CheckHeight;
    }
  }
  FormControl& cancel = W.Form.At("Command1");
  cancel.Caption = "Cancel";
  cancel.Left = RightColumn;
  cancel.Top = 8300;
  cancel.Width = 1600;
  cancel.Height = ButtonHeight;
  W.Form.At("WeeksList").Items = WeeksItems();
  W.Form.At("YearList").Items = YearItems();
  W.Form.At("TeamTypeList").Items = {"Pro", "Draft", "College"};
  W.Form.At("TeamCaliberList").Items = {"No Change", "Standard Pro", "Lower Level (A,AAFC,W,U)"};
  W.Form.At("GeneralManagerList").Items = {"Human", "Computer"};
  W.Form.At("FileTypeList").Items = {".jpg", ".jpeg", ".bmp"};
  W.Form.At("FileTypeList").ListIndex = 0;
  // The drop-down lists open on their first entry, not blank: the team type and general
  // manager on "Pro" and "Human", the year on the hyphen line that sets no year.
  for (const char* list : {"YearList", "TeamTypeList", "GeneralManagerList"}) W.Form.At(list).ListIndex = 0;
  W.Size = FitWindowToScreen(DesignWidth, DesignHeight, FitFactor, FitCap);
  // Scaling comes last because it works on the design positions: a control placed after this line
  // would keep its unscaled place and size.
  ScaleControls(W.Form, W.Size, DesignFontPoints);
}

// Run for each showing of a window already loaded. Checks, weeks and caliber go back to their
// start, while the year, team type, general manager and file type lists keep what was chosen last.
void ActivateLeagueToolsWindow() {
  LeagueToolsWindowState& W = LeagueToolsWindow;
  W.Hidden = false;
  W.Form.At("SetRostersToActiveCheck").Caption = SetRostersToActiveCaption();
  RefreshPlayoffButton();
  InitializeProgramSettings();
  for (const LeagueToolsControlInfo& info : LeagueToolsControls())
    if (info.Kind == "Check") W.Form.At(info.Name).Checked = false;
  W.Form.At("TeamCaliberList").ListIndex = 0;
  W.Form.At("WeeksList").Items = WeeksItems();
  W.Form.At("WeeksList").ListIndex = 0;
  // Without this, LeagueTools would still hold the ticks of the previous showing.
  TakeChoices();
}

// Expects the control to hold its new state already: a photo check that was just ticked reads as
// Checked here.
void LeagueToolsClicked(const std::string& name) {
  LeagueToolsWindowState& W = LeagueToolsWindow;
  // Ticking "First_Last" while "Last_First" is ticked unticks the latter. Unticking a photo check
  // changes no other, so having none ticked is possible.
  for (const char* photo : PhotoChecks) {
    if (name != photo || !W.Form.At(photo).Checked) continue;
    for (const char* other : PhotoChecks)
      if (other != name) W.Form.At(other).Checked = false;
  }
  if (name == "Command2") {
    RunCommand(ResetLeagueQuestion(), RunLeagueStatisticsTools);
    RefreshPlayoffButton();
  } else if (name == "Command3") {
    RunCommand(ResetRostersQuestion(), RunRosterTools);
  } else if (name == "Command4") {
    RunCommand(ResetDraftQuestion(), RunDraftTools);
  } else if (name == "Command5") {
    RunCommand(TeamSetupQuestion, RunTeamSetupTools);
  } else if (name == "ResetPlayerPhotosCommand") {
    RunCommand(ResetPhotosQuestion(), RunPhotoTools);
  } else if (name == "DeletePlayoffFolderCommand") {
    // Does not go through RunCommand: no choices are taken, there is no rollback around the
    // deletion, and the window stays open.
    if (ShowMessage("Delete League Playoff Folder?", "", MsgButtons::YesNo) == MsgAnswer::Yes) DeletePlayoffFolder();
    RefreshPlayoffButton();
  } else if (name == "Command1") {
    W.Hidden = true;
  } else {
    // Any other control, lists included, stores the choices at once, so that LeagueTools is
    // current when a button builds its question.
    TakeChoices();
  }
}

}  // namespace gv
