/*
 * Holds the tools window's buttons, tabs, frames and labels, and turns a button's control name
 * into a call of its tool. LoadDataToolsWindow builds the buttons; a click then passes the checks
 * in DataToolClicked and goes to RunDataTool, which looks the name up in a table of functions. The
 * control name is the one link between a button, its tool and its progress captions, so it must be
 * spelled the same in all three places. A running tool reports through the two caption functions,
 * which let pending events run, and the shared ToolRunning flag turns away clicks that arrive in
 * the meantime.
 */
#include "datatools/DataToolsWindow.h"

#include <functional>
#include <map>

#include "datatools/DataTools.h"
#include "datatools/HistoryTools.h"
#include "datatools/RosterTools.h"
#include "datatools/SeasonTools.h"
#include "platform/Services.h"

namespace gv {

DataToolsWindowState DataToolsWindow;

namespace {

// The two flags are told apart by position: a single false makes a button that is visible but
// disabled, while true, false makes one that is enabled but hidden.
DataToolButton Button(const char* tab, const char* frame, const char* control, const char* caption,
                      bool enabled = true, bool visible = true) {
  return {tab, frame, control, caption, enabled, visible, true};
}

// Builds a new list at each call, so loading the window again brings back the designed captions
// after tools have written progress over them. The tab and frame names must match those in
// DataToolTabs and DataToolFrames; an empty name stands for no tab or no frame. Control names must
// stay unique, because FindDataToolButton stops at the first match.
std::vector<DataToolButton> DesignedButtons() {
  std::vector<DataToolButton> b = {
      Button("SIS", "Frame5", "ImportSISPlayerDataCommand",
             "IMPORT SIS PLAYER - Start by installing previous season, changing year, clearing players"),
      // Created invisible: nothing shows it.
      Button("SIS", "Frame5", "CorrectSisGGSPlaysCommand", "Correct SIS G, GS, Plays, Special Teams Stats", true,
             false),
      Button("SIS", "Frame5", "ImportSISWeeklyCommand", "Import SIS Weekly As-Played and Starting QB"),
      Button("SIS", "Frame5", "GenerateDefaultRatingsCommand", "Generate Default Ratings AFTER Play Data Is Entered"),
      Button("SIS", "Frame5", "ComboReceiverCommand", "Combo Player Ratings - Averages The Matching Partials"),
      Button("SIS", "Frame5", "ReceiverRatingsResetCommand", "Receiver Ratings Reset"),
      Button("SIS", "Frame5", "CorrectDurabilityCommand", "MAY NOT WORK! Correct Durabilty Ratings - READ FIRST", false),
      Button("History + LEGACY", "", "LegacyTestCommand(0)", "Legacy Rookies REAL"),
      Button("History + LEGACY", "", "LegacyTestCommand(1)", "Legacy Rookies FICTION"),
      Button("History + LEGACY", "", "LegacyTestCommand(2)", "Legacy RETIRE"),
      Button("History + LEGACY", "", "LegacyTestCommand(3)", "Legacy AGING FICTION"),
      Button("History + LEGACY", "", "LegacyTestCommand(4)", "Legacy VARIETY"),
      Button("History + LEGACY", "", "FbLegacyLeagueCommand5", "FbLegacyLeagueShow"),
      Button("History + LEGACY", "", "CreateLegacyRookiesCommand", "Create FootballRookies.dat -  Run Create FBCatalog 1st"),
      Button("History + LEGACY", "HistoryFrame", "CorrectFbFranchisePlayerAndTeamYearsCommand",
             "Correct FbFranchise Player AND Team Years", true, false),
      Button("History + LEGACY", "HistoryFrame", "FBCreateFootballHistoryCommand",
             "Create FBHistory-Collection Season Folder - Takes About 2 1/2 Hours"),
      Button("History + LEGACY", "HistoryFrame", "CreateCatalogCommand",
             "Create FBCatalog-All-Players - 104,000 Players? May need to run twice!"),
      Button("Peak", "", "CareerPeakSeasonCommand", "Create Peak Season"),
      Button("College", "Frame6", "ImportCollegeScheduleCommand", "Import College Schedule - Week,Date,Visitor,Home"),
      Button("College", "Frame6", "CollegeRostersCommand", "College Rosters"),
      Button("College", "Frame6", "CollegeImportPlayerNamesCommand", "Import College Player Names"),
      Button("College", "Frame6", "CollegeStatsCommand", "College Stats"),
      Button("College", "Frame6", "ImportCollegePlayerCommand", "Import College Player STATS (NOT USED!)", false),
      Button("Misc", "Frame2", "AddOneYearToAgeCommand", "Add One Year To Everyone's Age"),
      Button("Misc", "Frame2", "ValidStuffCheckCommand", "Check for valid College, Height, Weight, Uniform, Age"),
      Button("Misc", "Frame2", "PrintRostersWithCollegeCommand", "Print Rosters With College"),
      Button("Misc", "Frame2", "Command2", "STARTER LIST BY TEAM"),
      Button("Misc", "Frame2", "KestavarFootballHistoryCommand", "&G Football-History-Kestavar"),
      Button("Misc", "Frame2", "RemovePlayerDraftInfoAndGameRangeCommand", "Remove Player Draft Info and Game Range"),
      Button("Misc", "Frame2", "CorrectReceiverRatingsFromStockSeasonCommand", "Correct Receiver Ratings From Stock Season"),
      Button("Misc", "Frame2", "RemoveCollegeHeightWeightCommand", "Remove College, Height, Weight"),
      Button("Misc", "", "NoHashmarkFieldsCommand", "Assign No Hashmark Fields"),
      Button("Misc", "", "Command4", "Remove Original Team Abbreviation"),
      Button("Old STATS Inc", "Frame1", "CONVERSIONCommand", "STATS New Season Data Import"),
      Button("Old STATS Inc", "Frame1", "ImportSTATSPlayDataCommand", "PLAY Data - NFL-PLAYER-STATS Import STATS "),
      Button("Old STATS Inc", "Frame1", "ImportSTATSCollegeHeightWeightCommand",
             "NFL-ALL-ROSTER Import STATS College, Height, Weight, Debut, Draft"),
      Button("Old STATS Inc", "Frame1", "STATSSalaryCommand", "NFL-SALARY Import STATS Salary"),
      Button("Old STATS Inc", "Frame1", "CombinedPlayerDraftPlaySalaryDataCommand",
             "Combined Player Draft, Play, Salary Data, RECEIVER!"),
      Button("Old STATS Inc", "Frame1", "CreateComboListCommand", "Create List Of Potential Combined Players"),
      Button("Old STATS Inc", "Frame1", "IMportScheduleCollegeHeightAndWeightFromProjectionCommand",
             "Import Schedule, College, Height, and Weight from Projection", false),
      Button("Projection", "Frame3", "ImportRosterCommand", "PRO Projection: 3 Year +  Import NFL "),
      Button("Projection", "Frame3", "Command3", "Import Projection College, Height, Weight"),
      Button("Projection", "Frame3", "ProjectionScheduleImportCommand", "Schedule Import - Projection"),
      Button("Projection", "Frame3", "CollegeProjectionCommand", "COLLEGE Projection: 3 Year Average", false),
      Button("Projection", "Frame3", "RenameCollegeSeasonsCommand", "COLLEGE Rename Players Wis-QB-1", false),
      Button("Projection", "Frame3", "ClearWonLossTimeCommand", "Clear Real Won\\Loss\\Tie Player First\\Last"),
      Button("Notes", "TamselRatingsNotesFrame", "RatingsNotesCOmmonad", "Ratings Notes"),
      Button("CSV Imports", "", "ResetUsageDepthLineupsCoachCommand", "Reset Usage,Depth, Lineups,Coach"),
      Button("CSV Imports", "", "UpdateRatingsCommand", "Update Ratings: Pass Rush, Receiver, Durab"),
      Button("CSV Imports", "", "CsvStatImportsCommand", "CSV Stat Imports"),
      Button("CSV Imports", "", "CSVLookForMissingPlayersCommand", "CSV Look ForMissing Players In TVM Files"),
      Button("", "", "Command1", "Exit"),
  };
  // Button has no parameter for TabStop, so the one exception is made after the list is built.
  for (DataToolButton& button : b)
    if (button.Control == "KestavarFootballHistoryCommand") button.TabStop = false;
  return b;
}

// The tools built so far, by button; the other buttons' tools arrive with their own work.
const std::map<std::string, std::function<void()>>& Tools() {
  // Built once, at the first call, and then shared. Keys are compared letter for letter, so the
  // odd capitals of some control names have to be kept as they are in DesignedButtons. Disabled
  // and hidden buttons have entries too: a click does not reach those tools, but a direct call of
  // RunDataTool does. The legacy steps are wrapped in lambdas because LegacyTest takes an index
  // and the table holds functions without arguments. "Command1" has no entry, since RunDataTool
  // handles it before the lookup.
  static const std::map<std::string, std::function<void()>> tools = {
      {"ImportSISPlayerDataCommand", ImportSisPlayerData},
      {"CorrectSisGGSPlaysCommand", CorrectSisGamesAndPlays},
      {"ImportSISWeeklyCommand", ImportSisWeekly},
      {"GenerateDefaultRatingsCommand", GenerateDefaultRatings},
      {"ReceiverRatingsResetCommand", ResetReceiverRatings},
      {"CorrectDurabilityCommand", CorrectDurability},
      {"UpdateRatingsCommand", UpdateRatings},
      {"CsvStatImportsCommand", CsvStatImports},
      {"CSVLookForMissingPlayersCommand", CsvLookForMissingPlayers},
      {"CollegeImportPlayerNamesCommand", CollegeImportPlayerNames},
      {"CollegeRostersCommand", CollegeRosters},
      {"CollegeStatsCommand", CollegeStats},
      {"ImportCollegePlayerCommand", ImportCollegePlayerStats},
      {"CreateLegacyRookiesCommand", CreateLegacyRookies},
      {"CreateCatalogCommand", CreateCatalog},
      {"LegacyTestCommand(0)", [] { LegacyTest(0); }},
      {"LegacyTestCommand(1)", [] { LegacyTest(1); }},
      {"LegacyTestCommand(2)", [] { LegacyTest(2); }},
      {"LegacyTestCommand(3)", [] { LegacyTest(3); }},
      {"LegacyTestCommand(4)", [] { LegacyTest(4); }},
      {"FbLegacyLeagueCommand5", FbLegacyLeagueShow},
      {"FBCreateFootballHistoryCommand", CreateHistoryCollection},
      {"CareerPeakSeasonCommand", CreatePeakSeason},
      {"KestavarFootballHistoryCommand", ImportHistoryBiographies},
      {"AddOneYearToAgeCommand", AddOneYearToAge},
      {"RemovePlayerDraftInfoAndGameRangeCommand", RemovePlayerDraftInfoAndGameRange},
      {"ClearWonLossTimeCommand", ClearWonLossTie},
      {"Command4", RemoveOriginalTeamAbbreviation},
      {"NoHashmarkFieldsCommand", AssignNoHashmarkFields},
      {"RemoveCollegeHeightWeightCommand", RemoveCollegeHeightWeight},
      {"ResetUsageDepthLineupsCoachCommand", ResetUsageDepthLineupsCoach},
      {"PrintRostersWithCollegeCommand", PrintRostersWithCollege},
      {"ValidStuffCheckCommand", ValidStuffCheck},
      {"Command2", PrintStarterList},
      {"ImportCollegeScheduleCommand", ImportCollegeSchedule},
      {"RenameCollegeSeasonsCommand", RenameCollegeSeasons},
      {"CorrectFbFranchisePlayerAndTeamYearsCommand", CorrectFranchisePlayers},
      {"CorrectReceiverRatingsFromStockSeasonCommand", CorrectReceiverRatingsFromStockSeason},
      {"IMportScheduleCollegeHeightAndWeightFromProjectionCommand", ImportCollegeHeightWeightFromProjection},
      {"ImportRosterCommand", ImportRosterCommand},
      {"CollegeProjectionCommand", CollegeProjectionCommand},
      {"ProjectionScheduleImportCommand", ProjectionScheduleImportCommand},
      {"Command3", ProjectionRosterDetailsCommand},
      {"CONVERSIONCommand", StatsConversionCommand},
      {"ImportSTATSPlayDataCommand", ImportStatsPlayDataCommand},
      {"ImportSTATSCollegeHeightWeightCommand", ImportStatsCollegeHeightWeightCommand},
      {"STATSSalaryCommand", StatsSalaryCommand},
      {"CreateComboListCommand", CreateComboListCommand},
      {"CombinedPlayerDraftPlaySalaryDataCommand", CombinedPlayerDraftPlaySalaryDataCommand},
      {"ComboReceiverCommand", ComboReceiverCommand},
  };
  return tools;
}

}  // namespace

// These strings are also the keys by which buttons, frames and labels name their tab, so renaming
// a tab means changing it in all of those lists.
const std::vector<std::string>& DataToolTabs() {
  static const std::vector<std::string> tabs = {"SIS",  "History + LEGACY", "Peak",     "College",    "Misc",
                                                "Old STATS Inc", "Projection", "Notes", "CSV Imports"};
  return tabs;
}

// Each entry gives the tab, the frame's name and its heading. Buttons refer to a frame by the name
// in the middle, so the heading can change freely while the name cannot.
const std::vector<DataToolFrame>& DataToolFrames() {
  static const std::vector<DataToolFrame> frames = {
      {"SIS", "Frame5", "SIS Data"},
      {"History + LEGACY", "HistoryFrame", "History Frame"},
      {"College", "Frame6", "College Football Import"},
      {"Misc", "Frame2", "Misc Tools"},
      {"Old STATS Inc", "Frame1", "STATS Inc New Season Import"},
      {"Projection", "Frame3", "Projection Tools"},
      {"Notes", "TamselRatingsNotesFrame", "Tamsel Ratings Note"},
  };
  return frames;
}

// Each entry gives the tab, the label's name and its text. The last one has an empty tab, like the
// Exit button, and so belongs to no single tab.
const std::vector<DataToolLabel>& DataToolLabels() {
  static const std::vector<DataToolLabel> labels = {
      {"SIS", "Label3", "Down-and-distance data by team: from an outside statistics web site."},
      {"Peak", "PeakSeasonLabel", "FB1978-Peak-Season"},
      {"Notes", "Label2", "DE-LB guys who are lineman get 0 pass pts. Those that are linebackers can get one or more."},
      {"Notes", "Label1", "ST Coverage notes!"},
      {"", "Label4", "DO NOT DELETE FROM THIS PAGE!"},
  };
  return labels;
}

// Puts the window back to its designed state, including Hidden, which the Exit button sets.
// ToolRunning is left alone, so loading the window does not clear the mark of a tool that is still
// at work.
void LoadDataToolsWindow() {
  DataToolsWindow.Buttons = DesignedButtons();
  DataToolsWindow.Hidden = false;
  DataToolsWindow.Caption = DataToolsCaption;
}

// Gives nullptr for an unknown name. The pointer leads into the Buttons vector, so it must not be
// kept past a call of LoadDataToolsWindow, which replaces the contents.
DataToolButton* FindDataToolButton(const std::string& control) {
  for (DataToolButton& button : DataToolsWindow.Buttons)
    if (button.Control == control) return &button;
  return nullptr;
}

// Does not look at Enabled, Visible or ToolRunning; those checks belong to DataToolClicked, and a
// direct caller goes past them. It returns after the tool has finished.
void RunDataTool(const std::string& control) {
  if (control == "Command1") {
    // Exit hides the window and keeps its state; no tool is looked up and ToolRunning is not
    // touched.
    DataToolsWindow.Hidden = true;
    return;
  }
  const auto it = Tools().find(control);
  // A control without a tool is passed over silently, before ToolRunning is set.
  if (it == Tools().end()) return;
  // Sets the flag for the length of the tool and puts the earlier value back when the scope ends,
  // also when the tool leaves by an exception. The earlier value is restored instead of plain
  // false so that a tool started from within another does not clear the outer one's mark: the
  // inner call finds true and leaves true.
  struct Running {
    // Initialized before the constructor's body runs, so it holds the value from before the flag
    // is set.
    bool before = DataToolsWindow.ToolRunning;
    Running() { DataToolsWindow.ToolRunning = true; }
    ~Running() { DataToolsWindow.ToolRunning = before; }
  } running;
  // Has to stay in the same scope as `running`, whose destructor resets the flag after this call.
  it->second();
}

void DataToolClicked(const std::string& control) {
  const DataToolButton* button = FindDataToolButton(control);
  // Comes before the running test, so a click on an unknown, disabled or hidden button is ignored
  // without a beep.
  if (button == nullptr || !button->Enabled || !button->Visible) return;
  // Reached when a click arrives while a tool lets events run. Without this test a second tool
  // could start halfway through the first and replace the team it has in slot 1. Exit is held back
  // in the same way, so a click on it cannot hide the window during a tool.
  if (DataToolsWindow.ToolRunning) {
    Beep();
    return;
  }
  RunDataTool(control);
}

namespace {

// A tool runs inside the click's own call, so the window would not get to its events until the
// tool ended. Running them here lets the new caption appear, but it also lets further clicks in,
// which is why DataToolClicked tests ToolRunning.
void ShowProgressNow() {
  DataToolsWindow.Redraw();
  RunPendingEvents();
}

}  // namespace

// The caption stays after the tool has ended, so a tool that shows progress must set its designed
// caption again on each way out, as CsvStatImports does. For an unknown control no caption
// changes, but the redraw and the pending events still run.
void ShowDataToolProgress(const std::string& control, const std::string& caption) {
  if (DataToolButton* button = FindDataToolButton(control)) button->Caption = caption;
  ShowProgressNow();
}

// Changes the title of the window instead of a button. It remains until another call or
// LoadDataToolsWindow sets it again.
void ShowDataToolWindowCaption(const std::string& caption) {
  DataToolsWindow.Caption = caption;
  ShowProgressNow();
}

}  // namespace gv
