/*
 * Runs the league rules window: builds its controls once, shows the rules, routes each click to
 * the page it belongs to, and saves or drops the result. The global LeagueRules record is the
 * working copy that the pages show and Save stores into, while RulesForm holds the controls and
 * RulesWindow the window's own state. Activating the window loads it if need be and then rereads
 * the rules. Save checks and stores in stages, writes the file and rereads it; Cancel only rereads
 * it. The logo commands bypass Save and change one field of the rules file directly.
 */
#include "leaguetools/RulesWindowLife.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <functional>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/RulesHooks.h"
#include "leaguetools/GameRulesPage.h"
#include "leaguetools/PenaltyOptions.h"
#include "leaguetools/RulesLayout.h"
#include "leaguetools/RulesPages.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/RulesYearDefaults.h"
#include "leaguetools/WindowFit.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// The controls of "Basic Rules" that the window shows before it reloads the rules.
void ShowEarlyGameRules(const LeagueRulesRecord& r) {
  // A flag ticks its check only when it is exactly 1; any other stored number shows as unticked.
  const auto tick = [](const char* name, bool on) { RulesForm.At(name).Checked = on; };
  tick("DeleteLastPlayCheck", r.DeleteLastPlay == 1);
  tick("TwoMinuteWarningCheck", r.TwoMinuteWarning == 1);
  tick("KoOptionTo5or10Check", r.KickoffOptionTo5or10 == 1);
  tick("HashmarkCheck", r.Hashmarks == 1);
  tick("EjectionsCheck", r.Ejections == 1);
  tick("SuspensionsCheck", r.Suspensions == 1);
  tick("UseKickoffSetupZonesCheck", r.UseKickoffSetupZones == 1);
  // A row outside the list's entries becomes -1, no selection, so the lists must be filled before
  // this runs.
  const auto select = [](const char* name, int row) {
    FormControl& list = RulesForm.At(name);
    list.ListIndex = row >= 0 && row < static_cast<int>(list.Items.size()) ? row : -1;
  };
  select("LandingZoneTBList", r.LandingZoneTouchback);
  // The entries start at one minute, so the row is the length less one: 15 selects row 14, "15
  // Min", and 0 gives row -1, no selection.
  select("OvertimeLengthList", r.OvertimeLength - 1);
  // Comparing each index with the stored value ticks at most one button; a value outside 0 to 3
  // leaves all four clear.
  for (int i = 0; i <= 3; ++i) RulesForm.At("TouchbackKickoff", i).Checked = r.KickoffTouchback == i;
  for (int i = 0; i <= 2; ++i) RulesForm.At("BallSpotEndZOneOption", i).Checked = r.TouchbackSpot == i;
}

// The stored clock value serves directly as the row of its list. A value at or past the number of
// entries selects nothing: with 10 entries, 9 picks the last and 10 gives -1.
void ShowInternetClocks() {
  for (const char* name : {"OffenseList", "DefenseList"}) {
    FormControl& list = RulesForm.At(name);
    const int value = name == std::string("OffenseList") ? LeagueRules.OffensePlayClock : LeagueRules.DefensePlayClock;
    list.ListIndex = value < static_cast<int>(list.Items.size()) ? value : -1;
  }
}

// Reads record 1 of the rules file, lets `change` set one field and writes it back. The
// message names the file when it cannot be read whole or written.
bool ChangeRulesFileRecord(const std::function<void(LeagueRulesRecord&)>& change) {
  const std::string path = LeagueRulesPath();
  // A file shorter than one record cannot supply record 1 whole, so it is refused before it is
  // opened for changing.
  if (!FileExists(path) || FileLength(path) < LeagueRulesRecord::RecordLength) {
    ShowMessage("The league rules file " + path + " is missing or damaged! Nothing was changed.",
                "League rules", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  // The change is made to a fresh copy from the file, not to LeagueRules, so edits still pending
  // in the window are not written along with it.
  LeagueRulesRecord stored;
  // Stays false when the file cannot be opened, so that case ends in the same message as a failed
  // write.
  bool written = false;
  {
    RecordFile file(path, LeagueRulesRecord::RecordLength);
    if (file.IsOpen()) {
      file.ReadRecord(1, stored);
      change(stored);
      written = file.WriteRecord(1, stored) && !file.WriteFailed();
    }
  }
  if (!written) {
    ShowMessage("The league rules could not be written to " + path + "!", "League rules", MsgButtons::Ok,
                MsgIcon::Exclamation);
  }
  return written;
}

}  // namespace

// Either role, client or host, is enough to lock the rules.
bool InternetRulesLock() { return RulesHooks.InternetClientActive() || RulesHooks.InternetHostActive(); }

void LoadRulesWindow() {
  // The rest must run only once: a second pass would scale controls that are already scaled.
  if (RulesWindow.Loaded) return;
  // The lists get their entries before anything selects a row in them, because the selecting code
  // checks the row against the entry count.
  FillRulesPageLists();
  RulesForm.At("LandingZoneTBList").Items = {"NA", "20", "25", "30", "35", "40"};
  RulesForm.At("OvertimeLengthList").Items.clear();
  RulesForm.At("OvertimeLengthList").Items.push_back("1 Min");
  for (int n = 2; n <= 15; ++n) RulesForm.At("OvertimeLengthList").Items.push_back(std::to_string(n) + " Min");
  LoadPenaltyOptionLists();
  for (int i = 0; i < PenaltyOptionCount; ++i) {
    RulesForm.At("PenaltyOptionList", i).Caption = PenaltyOptionChoices()[i].Label;
  }
  RulesWindow.CurrentTab = 0;
  ShowInternetClocks();
  ShowPenaltyFrequency();
  LayoutRulesWindow();
  // Fitted to the screen: the window takes the smaller of 0.95 of the screen's width and
  // 0.95 times its shape over the screen's.
  const WindowSizing sizing = FitWindowToScreen(RulesDesignWidth, RulesDesignHeight, 0.95);
  ScaleControls(RulesForm, sizing, RulesDesignFontPoints);
  RulesWindow.WidthTwips = sizing.Width;
  RulesWindow.HeightTwips = sizing.Height;
  // Centring comes after scaling because it needs the frames' final widths. A window 12000 wide
  // with a frame of 9000 puts the frame's left edge at 1500.
  for (int k = 0; k <= 9; ++k) {
    FormControl& frame = RulesForm.At("MainFrame", k);
    frame.Left = (sizing.Width - frame.Width) / 2;
  }
  RulesForm.At("AlternateRealityFrame").Visible = false;
  RulesForm.At("AlternateRealityModeLabel").Visible = false;
  RulesForm.At("GameFatigueDescriptionLabel", 20).Visible = false;
  RulesWindow.Loaded = true;
}

void ActivateRulesWindow() {
  BusyPointerScope busy;
  LoadRulesWindow();
  // What the window shows before the reload comes from the rules as they stand in memory.
  const LeagueRulesRecord before = LeagueRules;

  RulesTabClicked(RulesWindow.CurrentTab);
  FormControl& tabs = RulesForm.At("RulesTab");
  // With a game session active but no internet lock, neither branch runs and the tabs keep the
  // state they had.
  if (!RulesHooks.GameSessionActive()) {
    tabs.Enabled = true;
  } else if (InternetRulesLock()) {
    tabs.Enabled = false;
  }
  RulesForm.At("Command2").Enabled = true;

  // This replaces the contents of LeagueRules, which is why the copy above has to be taken first.
  LoadLeagueRules();

  ShowGameRulesPage();
  ShowRulesPages(LeagueRules, false);
  DisplayPenaltyRules();
  ShowPenaltyFrequency();
  ShowInternetClocks();
  ShowLogoFolder();
  RulesForm.At("Label3").Caption = Folders.LeagueFolder;
  // From here the copy taken before the reload is shown, so these controls can differ from
  // LeagueRules if memory and file disagreed.
  ShowRulesPages(before, true);
  ShowEarlyGameRules(before);
  RulesForm.At("PrePlayAnalysisCheck").Enabled = !InternetRulesLock();
  RulesWindow.Shown = true;
}

void RulesTabClicked(int page) {
  // A page outside 0 to 9 is ignored; otherwise all the frames would be hidden.
  if (page < 0 || page > 9) return;
  RulesWindow.CurrentTab = page;
  for (int k = 0; k <= 9; ++k) RulesForm.At("MainFrame", k).Visible = k == page;
}

// Returns true only when the rules were written, and the window then counts as closed. Every
// refusal returns false and leaves Shown as it was, so the user can correct the entry and save
// again.
bool SaveRulesWindow() {
  if (!TypedNumbersValid()) return false;
  StoreGameRulesPage(1);
  StoreRulesPages(1);
  // Asked only after stage 1 has been stored, so the order of these calls matters.
  if (!FormationsAllowed()) return false;
  StoreGameRulesPage(2);
  StoreRulesPages(2);
  StorePenaltySituations();
  const double year = Val(RulesForm.At("RulesYearText").Caption);
  // Written as a negated range so that a value that is not a number is refused too. The test comes
  // before rounding: 1918.9 is refused, not rounded up to 1919. The range also keeps the later
  // cast within 16 bits.
  if (!(year >= 1919 && year <= 2100)) {
    ShowMessage("You must select a valid year!", "Invalid year!", MsgButtons::Ok);
    return false;
  }
  StoreGameRulesPage(3);
  StoreRulesPages(3);
  StorePenaltyOptions();
  LeagueRules.RulesYear = static_cast<int16_t>(RoundEven(year));
  BusyPointerScope busy;
  if (!SaveLeagueRules()) {
    ShowMessage("The league rules could not be written to " + LeagueRulesPath() + "!", "League rules", MsgButtons::Ok,
                MsgIcon::Exclamation);
    return false;
  }
  // Rereads what was just written, so memory holds the rules as the file has them.
  LoadLeagueRules();
  RulesWindow.Shown = false;
  return true;
}

void CancelRulesWindow() {
  // Rereading the file discards changes that clicks or a refused Save had already put into
  // LeagueRules.
  LoadLeagueRules();
  RulesWindow.Shown = false;
}

// ---- What the window's controls call ----

void RulesOptionClicked(const std::string& name, int index) {
  if (name == "TouchbackKickoff" || name == "BallSpotEndZOneOption") {
    GameRulesOptionClicked(name, index);
    return;
  }
  if (name == "PROOPTION" || name == "DRAFTOPTION" || name == "COLLEGEOPTION") {
    // The tick is set first because the called routine expects the control to show its new state
    // already.
    RulesForm.At(name).Checked = true;
    RulesPageCheckClicked(name, index);
    return;
  }
  // The other groups: one button chosen, the rest cleared (stored by Save).
  static const std::vector<std::vector<std::string>> groups = {
      {"Option30", "Option35", "Option40"},
      {"GOALLINEOPTION", "ENDLINEOPTION"},
      {"KICKSPOTOPTION", "SCRIMMAGELINEOPTION", "YARD20OPTION"},
  };
  for (const auto& group : groups) {
    if (std::find(group.begin(), group.end(), name) == group.end()) continue;
    // Clicking Option35, for instance, ticks it and clears Option30 and Option40; the other groups
    // are untouched.
    for (const std::string& member : group) RulesForm.At(member).Checked = member == name;
    return;
  }
  if (name == "ProOvertimeOption" || name == "ProPlayoffOvertimeOption") {
    // These buttons are numbered from 1, not 0.
    for (int i = 1; i <= 3; ++i) RulesForm.At(name, i).Checked = i == index;
  }
}

void RulesCheckClicked(const std::string& name, int index, bool on) {
  RulesForm.At(name, index).Checked = on;
  RulesPageCheckClicked(name, index);
}

void RulesListChosen(const std::string& name, int index, int row) {
  static const std::vector<std::string> basic = {"ChallengeList", "AudiblesList", "MinuteList",
                                                 "HomefieldList", "TimeoutList",  "OverTimeTimeoutList"};
  if (std::find(basic.begin(), basic.end(), name) != basic.end()) {
    GameRulesListClicked(name, row);
  } else if (name == "PenaltyList") {
    PenaltyListClicked(row);
  } else if (name == "File1") {
    LogoFileClicked(row);
  } else {
    RulesPageListClicked(name, index, row);
  }
}

void RulesTextTyped(const std::string& name, int index, const std::string& text) {
  RulesForm.At(name, index).Caption = text;
  // The year is the one text with an immediate effect; other typed text just waits in the caption.
  if (name == "RulesYearText") RulesYearTextChanged();
}

// The result tells the caller whether the window is finished: true after Cancel or a successful
// Save, false after a refused Save, any other command or an unknown name.
bool RulesCommandClicked(const std::string& name) {
  if (name == "Command2") return SaveRulesWindow();
  if (name == "Command1") {
    CancelRulesWindow();
    return true;
  }
  if (name == "Command3") DefaultUsagePenaltiesCommand();
  if (name == "DefaultUsageExemptionsCommand") DefaultUsageExemptionsCommand();
  if (name == "ClearUsageExemptionsCommand") ClearUsageExemptionsCommand();
  if (name == "DefaultRulesCommand") DefaultRulesCommand();
  if (name == "USELOGOCommand") AssignLogoCommand();
  if (name == "Command4") DeleteLogoCommand();
  if (name == "SelectAllTeamsFavoriteCommand") SelectAllFavoriteTeams(true);
  if (name == "ClearFavoriteTeamSelectionCommand") SelectAllFavoriteTeams(false);
  if (name == "SelectAllPauseTeamsCommand") SelectAllPauseTeams(true);
  if (name == "ClearAllPauseTeamsCommand") SelectAllPauseTeams(false);
  return false;
}

// ---- Help ----

std::string OvertimeRulesText() {
  return "Sudden Death: First team to score wins.\r\r"
         "2010 Rule: Both teams guaranteed a possession unless the first team scores a touchdown.\r\r"
         "2022 Rule: Both teams guaranteed a possession unless the defense causes a safety on the first possession "
         "of overtime.";
}

std::string HashmarkRulesText() {
  return Trim(std::string(
      "Play using hashmark formula adjustments. Play result formulas are adjusted by field location. In general, "
      "plays run to the wider side of the field are more successful. Field goals attempts are more successful "
      "closer to the center of the field. "
      "Adjustments are minor for seasons with modern hashmark locations (1972 to present) and more significant the "
      "closer the historical hashmark distance is to the sidelines. "
      "Hashmark location changes occurred in 1932, 1935, 1945, and 1972. Hashmarks did not exist prior to 1932. "
      "\r\r"
      "Hashmark formula adjustments are based on 5 locations; Middle, Left, Right, and for pre-1932, Wide Left and "
      "Wide Right."));
}

std::string CoverageRulesText() {
  return Trim(std::string(
      " Special teams coverage option is available for pro teams 2016 To present.  ST rating points from the three "
      "ST players listed on the lineup screen adjust opponent return averages. Players may be assigned to special "
      "teams via the roster screen. "
      " Ratings range from a high of 3 to low of -1.\r\r"
      "Players rated below zero always detract from return coverage even if the ST Coverage rule is not selected!"));
}

void RulesHelpClicked(const std::string& name) {
  if (name == "OvertimeRuleLabel") ShowMessage(OvertimeRulesText(), "Overtime Rules");
  if (name == "HashmarkLabel") ShowMessage(HashmarkRulesText(), "Hashmark Rules");
  if (name == "StCoverageOptionLabelLabel") ShowMessage(CoverageRulesText(), "ST Coverage Option");
  if (name == "Label49") RulesForm.At("AlternateRealityFrame").Visible = true;
  if (name == "Label39") RulesForm.At("AlternateRealityFrame").Visible = false;
}

// ---- League logo ----

void ShowLogoFolder() {
  FormControl& files = RulesForm.At("File1");
  files.Items = ListFiles(Folders.TeamLogoFolder);
  files.ListIndex = -1;
}

void LogoFileClicked(int row) {
  FormControl& files = RulesForm.At("File1");
  if (row < 0 || row >= static_cast<int>(files.Items.size())) return;
  // Selected before the file is examined, so a file without a preview can still be assigned as the
  // logo.
  files.ListIndex = row;
  FormControl& image = RulesForm.At("Image1");
  const std::string name = files.Items[row];
  std::string folder = Folders.TeamLogoFolder;
  if (!folder.empty() && !EndsWith(folder, "\\")) folder += "\\";
  const std::string path = folder + name;
  const std::string upper = UCase(name);
  const bool picture = EndsWith(upper, ".JPG") || EndsWith(upper, ".BMP") || EndsWith(upper, ".GIF");
  const bool metafile = EndsWith(upper, ".WMF");
  // Files under 20 bytes are not previewed, whatever their extension.
  const int64_t length = FileLength(path);
  if ((!picture && !metafile) || length < 20) {
    image.Caption.clear();
    return;
  }
  if (metafile) {
    LogoPreviewFailed();
    return;
  }
  image.Caption = path;
}

void LogoPreviewFailed() { ChDir(Folders.ProgramFolder); }

void AssignLogoCommand() {
  const FormControl& files = RulesForm.At("File1");
  if (files.ListIndex < 0 || files.ListIndex >= static_cast<int>(files.Items.size())) {
    const std::string text = "You must highlight a logo!";
    ShowMessage(text, text, MsgButtons::Ok);
    return;
  }
  // The name is stored without its folder and cut to 50 characters.
  const std::string chosen = Left(files.Items[files.ListIndex], 50);
  if (!ChangeRulesFileRecord([&chosen](LeagueRulesRecord& r) { r.LeagueLogoFile = chosen; })) return;
  // Memory follows only once the file has been written, so a failed write leaves both unchanged.
  LeagueRules.LeagueLogoFile = chosen;
}

void DeleteLogoCommand() {
  if (!ChangeRulesFileRecord([](LeagueRulesRecord& r) { r.LeagueLogoFile.clear(); })) return;
  LeagueRules.LeagueLogoFile.clear();
  RulesForm.At("Image1").Caption.clear();
}

}  // namespace gv
