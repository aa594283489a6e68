#include "roster/TeamBoard.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "history/DatabaseGathering.h"
#include "league/MainWindowCommands.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "reports/leaders/LeaderBoardScan.h"

namespace gv {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0;
// A home colour above this is no colour the board can show: the team is drawn white on black.
constexpr int32_t LargestHomeColor = 20000000;
constexpr int32_t LargestBorderColor = 100000000;
// A TEAMS record with more games than this holds no season record.
constexpr int LargestSeasonGames = 30;
constexpr const char* NoTeamMessage = "This league does not contain any teams!";
constexpr const char* FullLeagueMessage = "This league is full!";

TeamBoardState& Board() { return TeamBoard; }

bool TeamInUse(int t) { return t >= 1 && t <= MaxTeamNumber && !RTrim(League.TeamCityNames[t]).empty(); }
bool OpenSlotsShown() { return ProgramSettings.DisplayOpenRosterSlots == 1; }

int TeamsInUse() {
  int used = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) used += TeamInUse(t) ? 1 : 0;
  return used;
}

// The divisions of a page in the order their columns take them.
std::vector<int> PageDivisionOrder(int page) {
  if (page == 2) return {10, 11, 12, 13, 14, 15, 16, 17, 18};
  return {1, 2, 3, 7, 4, 5, 6, 8, 9};
}

// Step 2: the teams shown and their count per division.
void CountShownTeams() {
  auto& b = Board();
  b.DivisionTeamCount.Fill(0);
  b.DivisionUsed.Fill(0);
  int shown = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t) && !OpenSlotsShown()) continue;
    ++shown;
    const int d = LeagueTables.TeamDivision[t];
    if (d < 1 || d > BoardDivisionCount) continue;
    b.DivisionUsed[d] = 1;
    ++b.DivisionTeamCount[d];
  }
  Game.SharedTeamCount = shown;
}

// Step 3: the league name box shows the trimmed league name (its change stores nothing).
void ShowLeagueName() {
  auto& b = Board();
  b.WritingLeagueName = true;
  b.Controls.At("MainLeagueNameText").Caption = Trim(LeagueRules.LeagueName);
  b.WritingLeagueName = false;
}

// Step 4: the statistics set and every team's record in it. Each used team's TEAMMISC record
// is read here, as the label placement needs it too.
void ChooseStatisticsSet() {
  auto& b = Board();
  League.CurrentStatSet = RealStatSet;
  bool anyReplayRecord = false;
  OneBased<int, BoardTeamCount> wins{}, losses{}, ties{};
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    ReadTeamMiscRecord(t);
    const TeamRecord& team = League.LeagueTeams[t];
    int w = team.Wins, l = team.Losses, x = team.Ties;
    if (w > LargestSeasonGames || l > LargestSeasonGames || x > LargestSeasonGames ||
        w + l + x > LargestSeasonGames)
      w = l = x = 0;
    wins[t] = w;
    losses[t] = l;
    ties[t] = x;
    if (w + l + x > 0) anyReplayRecord = true;
  }
  if (anyReplayRecord || LeagueRules.PlayoffModule == 1) League.CurrentStatSet = ReplayStatSet;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) {
      b.ShownWins[t] = b.ShownLosses[t] = b.ShownTies[t] = 0;
    } else if (League.CurrentStatSet == ReplayStatSet) {
      b.ShownWins[t] = wins[t];
      b.ShownLosses[t] = losses[t];
      b.ShownTies[t] = ties[t];
    } else {
      const TeamMisc& misc = League.TeamMiscRecords[t];
      b.ShownWins[t] = misc.RealWins;
      b.ShownLosses[t] = misc.RealLosses;
      b.ShownTies[t] = misc.RealTies;
    }
  }
}

// Step 5: the winning share (x 1000) of the shown record, a point less per loss for a winless
// team, and 1000 more for a team shown and 1000 more for a number in use.
double SortKeyOf(int t) {
  const auto& b = Board();
  const int w = b.ShownWins[t], l = b.ShownLosses[t], x = b.ShownTies[t];
  const int n = w + l + x;
  double key = 0;
  if (n > 0 && n < 100) {
    double share = 0;
    if (League.LeagueTeams[t].SeasonYear > 1971) {
      share = (w + 0.5 * x) / n;
    } else if (n - x > 0) {
      share = static_cast<double>(w) / (n - x);  // ties did not count before 1972
    }
    key = share * 1000;
  }
  if (w == 0) key -= l;
  const bool used = TeamInUse(t);
  if (used || OpenSlotsShown()) key += 1000;
  if (used) key += 1000;
  return key;
}

// Steps 5 and 6: the keys and the board order, highest first; equal keys keep their order.
void SortTeams() {
  auto& b = Board();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    b.TeamSortKey[t] = SortKeyOf(t);
    b.TeamOrder[t] = t;
  }
  for (int i = 1; i <= MaxTeamNumber; ++i)
    for (int j = i; j <= MaxTeamNumber; ++j)
      if (b.TeamSortKey[b.TeamOrder[i]] < b.TeamSortKey[b.TeamOrder[j]]) std::swap(b.TeamOrder[i], b.TeamOrder[j]);
}

// Step 7: every label blank, black and hidden; every division box hidden.
void HideEverything() {
  auto& b = Board();
  for (int k = 1; k <= BoardTeamCount; ++k) {
    FormControl& label = b.Controls.At("TeamLabel", k);
    label.Caption = "---";
    label.ForeColor = Black;
    label.Visible = false;
    FormControl& shape = b.Controls.At("TeamLabelShape", k);
    shape.BackColor = Black;
    shape.ForeColor = Black;  // the border
    shape.Visible = false;
    b.LabelTeamNumber[k] = 0;
  }
  for (int c = 1; c <= BoardColumnCount; ++c) {
    b.Controls.At("DivLabel", c).Visible = false;
    b.ColumnDivision[c] = 0;
  }
}

// Step 8: the gap between columns and the page's total width.
void MeasurePage(int columns) {
  auto& b = Board();
  const double w = b.DivisionBoxWidth();
  double gap = 0.05 * w;
  if (columns == 1) gap = 0;
  if (columns >= 2 && columns <= 7) gap *= 1 + (8 - columns) * 0.2;
  double total = gap * (columns + 1) + w * columns;
  if (columns >= 2 && columns <= 8) total += 2 * gap;
  b.ColumnGap = gap;
  b.TotalWidth = total;
  b.ColumnCount = columns;
}

// Step 9: one column per division of the page with shown teams.
void PlaceColumns() {
  auto& b = Board();
  std::vector<int> divisions;
  for (int d : PageDivisionOrder(b.DivisionPage))
    if (b.DivisionTeamCount[d] > 0) divisions.push_back(d);
  const int n = static_cast<int>(divisions.size());
  MeasurePage(n);
  const double w = b.DivisionBoxWidth();
  double left = std::max(50.0, (b.FrameWidth - b.TotalWidth) / 2);
  for (int c = 1; c <= n; ++c) {
    if (c > 1) left += w + b.ColumnGap;
    if (n % 2 == 0 && n >= 2 && n <= 8 && c == n / 2 + 1) left += 3 * b.ColumnGap;
    const int d = divisions[static_cast<std::size_t>(c - 1)];
    b.ColumnDivision[c] = d;
    FormControl& box = b.Controls.At("DivLabel", c);
    box.Left = left;
    box.Top = b.LeagueNameTop + 1.2 * b.LeagueNameHeight;
    box.Width = w;
    box.Height = b.DivisionBoxHeight;
    box.Caption = Trim(LeagueTables.DivisionNames[d]);
    box.Visible = true;
  }
}

int ColumnOfDivision(int division) {
  const auto& b = Board();
  for (int c = 1; c <= b.ColumnCount; ++c)
    if (b.ColumnDivision[c] == division) return c;
  return 0;
}

// Step 12: the label's colours, corrected in the team's TEAMMISC record in memory.
void ColourLabel(int t, FormControl& label, FormControl& shape) {
  if (!TeamInUse(t)) {
    label.ForeColor = Black;
    shape.BackColor = White;
    shape.ForeColor = Black;
    return;
  }
  TeamMisc& misc = League.TeamMiscRecords[t];
  const auto outOfRange = [](int32_t colour) { return colour < 0 || colour > LargestHomeColor; };
  if (outOfRange(misc.HomeBackColor) || outOfRange(misc.HomeTextColor)) {
    misc.HomeTextColor = White;
    misc.HomeBackColor = Black;
    misc.BorderColor = Black;
  }
  if (misc.BorderColor > LargestBorderColor || misc.BorderColor < 0) misc.BorderColor = Black;
  label.ForeColor = misc.HomeTextColor;
  shape.BackColor = misc.HomeBackColor;
  shape.ForeColor = misc.BorderColor;
}

// Step 11: the location and the record, "W-L" with "-T" when there were ties; no record text
// for a team without a game; "---" for an open slot.
std::string CaptionOf(int t) {
  auto& b = Board();
  if (!TeamInUse(t)) {
    League.TeamMiscRecords[t].RealWins = League.TeamMiscRecords[t].RealLosses = League.TeamMiscRecords[t].RealTies = 0;
    return "---";
  }
  const int w = b.ShownWins[t], l = b.ShownLosses[t], x = b.ShownTies[t];
  std::string record;
  if (w + l + x > 0) {
    record = std::to_string(w) + "-" + std::to_string(l);
    if (x != 0) record += "-" + std::to_string(x);
  }
  return RTrim(Trim(League.TeamCityNames[t]) + " " + record);
}

// Steps 10 to 12: the shown teams in board order under their division boxes.
void PlaceLabels() {
  auto& b = Board();
  std::map<int, double> lastTop;  // by column
  int k = 0;
  for (int i = 1; i <= Game.SharedTeamCount && i <= MaxTeamNumber; ++i) {
    const int t = b.TeamOrder[i];
    const int c = ColumnOfDivision(LeagueTables.TeamDivision[t]);
    if (c == 0) continue;
    const FormControl& box = b.Controls.At("DivLabel", c);
    const double top = (lastTop.count(c) ? lastTop[c] : box.Top) + 1.15 * box.Height;
    lastTop[c] = top;
    ++k;
    b.LabelTeamNumber[k] = t;
    FormControl& shape = b.Controls.At("TeamLabelShape", k);
    shape.Left = box.Left;
    shape.Top = top;
    shape.Width = box.Width;
    shape.Height = box.Height;
    shape.Visible = true;
    FormControl& label = b.Controls.At("TeamLabel", k);
    label.Left = shape.Left;
    label.Width = shape.Width;
    label.Height = shape.Height;
    label.Top = shape.Top;  // centred: the label is as high as its shape
    label.Caption = CaptionOf(t);
    label.Visible = true;
    ColourLabel(t, label, shape);
    b.Controls.BringToFront("TeamLabel", k);
  }
}

// The last folder name of a recent-list entry: the trimmed text after the last backslash
// that is not the final character, at most 99 characters.
std::string LastFolderName(const std::string& folder) {
  std::string text = Trim(folder);
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '\\') --end;
  const std::size_t cut = text.rfind('\\', end == 0 ? 0 : end - 1);
  const std::string name = cut == std::string::npos ? text.substr(0, end) : text.substr(cut + 1, end - cut - 1);
  return Left(Trim(name), 99);
}

// Step 13's recent list.
void FillRecentList() {
  auto& b = Board();
  FormControl& list = b.Controls.At("RecentList");
  list.Items.clear();
  b.RecentListEntries.clear();
  for (int k = 1; k <= RecentListSize; ++k) {
    const std::string& entry = Folders.RecentLeagueFolders[k];
    if (Trim(entry).size() <= 3) continue;
    list.Items.push_back(Left(entry, 3) + "..." + LastFolderName(entry));
    b.RecentListEntries.push_back(k);
  }
  list.ListIndex = list.Items.empty() ? -1 : 0;
  list.Caption = list.Items.empty() ? "" : list.Items.front();
}

bool AskYesNo(const std::string& question) {
  return ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void ReloadLeagueAndRebuild() {
  LoadLeague();
  EnsureDivisionFile();
  BuildTeamList();
}

// The "Teams" items that need a team in the league, or a free number.
bool RefuseWithoutTeams() {
  if (TeamsInUse() > 0) return false;
  ShowMessage(NoTeamMessage, NoTeamMessage, MsgButtons::Ok);
  return true;
}
bool RefuseWhenFull() {
  if (TeamsInUse() < MaxTeamNumber) return false;
  ShowMessage(FullLeagueMessage, FullLeagueMessage, MsgButtons::Ok);
  return true;
}

void ModifyTeamsWindow(const char* window) {
  if (RefuseWithoutTeams()) return;
  League.CurrentTeamNumber = 0;
  Game.WindowCallerContext = "MODIFY-ALL";
  OpenWindowByName(window);
  ReloadLeagueAndRebuild();
}

void ReleaseAllPlayers() {
  if (!AskYesNo("Release all players?")) return;
  if (!AskYesNo("Please confirm..Release all players?")) return;
  Board().ReleasePlayers();
  Board().SelectedPlayerSlot = 0;
}

// The single-team actions aim at the team of the last press on a label.
void SingleTeamAction(const std::function<void()>& action) {
  League.CurrentTeamNumber = Board().PressedTeamNumber;
  action();
  BuildTeamList();
}

using MenuAction = std::function<void()>;

const std::map<std::pair<std::string, std::string>, MenuAction>& MenuActions() {
  static const std::map<std::pair<std::string, std::string>, MenuAction> actions = {
      {{"Teams", "Modify Team Information"}, [] { ModifyTeamsWindow("FbModifyTeamInformation"); }},
      {{"Teams", "Modify Team Graphics"}, [] { ModifyTeamsWindow("FbModifyTeamLogos"); }},
      {{"Teams", "Create New Teams"},
       [] {
         if (RefuseWhenFull()) return;
         OpenWindowByName("fBCreateNewTeams2021");
         BuildTeamList();
       }},
      {{"Teams", "Import Teams"},
       [] {
         if (RefuseWhenFull()) return;
         OpenWindowByName("FbImportTeams2021");
         ReloadLeagueAndRebuild();
       }},
      {{"Teams", "Move Teams"},
       [] {
         if (RefuseWithoutTeams()) return;
         OpenWindowByName("FbMoveTeams2021");
         ReloadLeagueAndRebuild();
       }},
      {{"Teams", "Delete Teams"},
       [] {
         if (RefuseWithoutTeams()) return;
         OpenWindowByName("FbDeleteTeams2021");
         ReloadLeagueAndRebuild();
       }},
      {{"League", "Create New Blank League"},
       [] {
         SharedScreen.SkipNewsRebuild = false;
         OpenWindowByName("BLANKLEAGUE");
       }},
      {{"League", "Create New Draft League"},
       [] {
         OpenWindowByName("FbCreateNewDraftLeague");
         BuildTeamList();
       }},
      {{"Players", "Database"},
       [] {
         bool gathered = false;
         {
           BusyPointerScope busy;
           gathered = LoadDataForDatabaseReports();
         }
         if (gathered) OpenWindowByName("FBDATABASE");  // else the folder lost its league: told
       }},
      {{"Players", "Leaders"},
       [] {
         boards::LoadLeaderBoards();
         OpenWindowByName("FbLeaders2023");
       }},
      {{"Players", "Free Agents"}, [] { BoardFreeAgentsCommand(); }},
      {{"Players", "Release All Players"}, [] { ReleaseAllPlayers(); }},
      {{"Single Teams", "Open"},
       [] {
         League.CurrentTeamNumber = Board().PressedTeamNumber;
         OpenRoster();
       }},
      {{"Single Teams", "Create"}, [] { SingleTeamAction(CreateSingleTeam); }},
      {{"Single Teams", "Import"}, [] { SingleTeamAction(ImportSingleTeam); }},
      {{"Single Teams", "Move"}, [] { SingleTeamAction(MoveSingleTeam); }},
      {{"Single Teams", "Delete"}, [] { SingleTeamAction(DeleteSingleTeam); }},
  };
  return actions;
}

}  // namespace

// ---- The window's life ----

void LoadTeamBoard() {
  auto& b = Board();
  b.LoadingOpenSlotsCheck = true;
  b.Controls.At("DisplayOpenSlotsCheck").Checked = OpenSlotsShown();
  b.LoadingOpenSlotsCheck = false;
  b.DivisionPage = 1;
}

bool ActivateTeamBoard() {
  if (WindowVisible("ROSTERFORM")) return false;
  auto& b = Board();
  b.Controls.At("OpeningCheck").Checked = ProgramSettings.OpeningScreen == 2;
  LoadAddressBook();
  ShowLeagueName();
  Session.GameSessionActive = "N";
  League.CurrentTeamNumber = 0;
  League.SlotTeamNumber[1] = 0;
  League.SlotTeamNumber[2] = 0;
  BuildTeamList();
  ShowTeamBoardTip();
  return true;
}

void ShowTeamBoardTip() {
  if (ProgramSettings.RosterAdviceEdition > 2023) return;
  ProgramSettings.RosterAdviceEdition = EditionYear;
  SaveProgramSettings();
  ShowMessage(TeamBoardTip, "Did You Know?", MsgButtons::Ok);
}

void BuildTeamList() {
  auto& b = Board();
  // 1. The league as it is in its folder now.
  LoadLeague();
  EnsureDivisionFile();
  if (b.LoadingOpenSlotsCheck) return;
  CountShownTeams();                     // 2.
  LoadAddressBook();                     // 3.
  ShowLeagueName();
  ChooseStatisticsSet();                 // 4.
  SortTeams();                           // 5, 6.
  HideEverything();                      // 7.
  PlaceColumns();                        // 8, 9.
  PlaceLabels();                         // 10 to 12.
  DisplayLeagueLogo();                   // 13.
  FillRecentList();
  b.Controls.At("DisplayOpenSlotsCheck").Checked = OpenSlotsShown();
}

void DisplayLeagueLogo() {
  auto& b = Board();
  const double size = 1.2 * b.LeagueNameHeight;
  for (int i : {0, 1}) {
    FormControl& image = b.Controls.At("LeagueLogoImage", i);
    image.Width = image.Height = size;
    image.Top = b.LeagueNameTop;
    image.Left = i == 0 ? b.LeagueNameLeft - 1.5 * size : b.LeagueNameLeft + b.LeagueNameWidth + 0.5 * size;
  }
  // The logo is a bare file name in the team logo folder; a name reaching elsewhere is none.
  const std::string name = Trim(LeagueRules.LeagueLogoFile);
  const bool bare = !name.empty() && name.find_first_of("\\/:") == std::string::npos &&
                    name.find("..") == std::string::npos;
  std::string picture;
  if (bare) {
    std::string folder = Folders.TeamLogoFolder;
    if (!folder.empty() && !EndsWith(folder, "\\")) folder += "\\";
    const std::string path = folder + name;
    if (FileLength(path) > 0) {
      if (const auto host = MapPath(path)) picture = host->string();
    }
  }
  b.LeagueLogoPicture = picture;
  for (int i : {0, 1}) {
    FormControl& image = b.Controls.At("LeagueLogoImage", i);
    image.Caption = picture;
    image.Visible = !picture.empty();
  }
}

void OpenRoster() {
  const int t = League.CurrentTeamNumber;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t >= 0 && t <= MaxTeamNumber ? t : 0);
  Game.ResumedGame = "N";
  Session.GameSessionActive = "N";
  if (!TeamInUse(t)) {
    ShowMessage("You must highlight a team to work with!", "No team here!", MsgButtons::Ok);
    return;
  }
  LoadTeam();
  OpenWindowByName("ROSTERFORM");
}

// ---- The user's actions ----

bool PressTeamLabel(int label, bool rightButton) {
  if (label < 1 || label > BoardTeamCount) return false;
  auto& b = Board();
  League.CurrentTeamNumber = b.LabelTeamNumber[label];
  b.PressedTeamNumber = League.CurrentTeamNumber;
  if (rightButton) return true;
  OpenRoster();
  return false;
}

void ShowDivisionPage(int page) {
  Board().DivisionPage = page == 2 ? 2 : 1;
  BuildTeamList();
}

void ClickBoardRecentList(int position) {
  auto& b = Board();
  if (position < 0 || position >= static_cast<int>(b.RecentListEntries.size())) return;
  AgentPool.AgentsLoaded = "N";
  const std::string folder = Folders.RecentLeagueFolders[b.RecentListEntries[static_cast<std::size_t>(position)]];
  if (!PromoteRecentFolder(folder)) {
    const std::string text = folder + " is not available!";
    ShowMessage(text, text, MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  Folders.LeagueFolder = Folders.RecentLeagueFolders[1];
  NormalizeLeagueFolderPath();
  LoadLeague();
  EnsureDivisionFile();
  RewriteOpenedCityFile();
  LoadLeagueRules();
  LoadSchedule();
  LoadRecordBook();
  SharedScreen.SkipNewsRebuild = false;
  BuildTeamList();
}

void SetBoardOpeningCheck(bool checked) {
  Board().Controls.At("OpeningCheck").Checked = checked;
  uint8_t& opening = ProgramSettings.OpeningScreen;
  if (checked && opening != 2) {
    opening = 2;
    SaveProgramSettings();
  } else if (!checked && opening == 2) {
    opening = 0;
    SaveProgramSettings();
  }
}

void SetDisplayOpenSlots(bool checked) {
  Board().Controls.At("DisplayOpenSlotsCheck").Checked = checked;
  ProgramSettings.DisplayOpenRosterSlots = checked ? 1 : 0;
  SaveProgramSettings();
  BuildTeamList();
}

void ChangeDivisionName(int column, const std::string& text) {
  if (column < 1 || column > BoardColumnCount) return;
  const int d = Board().ColumnDivision[column];
  if (d < 1 || d > DivisionCount) return;
  LeagueTables.DivisionNames[d] = Trim(text);
}

void ChangeBoardLeagueName(const std::string& text) {
  if (Board().WritingLeagueName) return;
  LeagueRules.LeagueName = Left(Trim(text), 50);
}

void BoardExhibitionCommand() { CurrentMainWindowCommands().LaunchExhibitionGame(); }
void BoardPlayCommand() { CurrentMainWindowCommands().LaunchAutoplay(); }

void BoardScheduleCommand() {
  InitializeProgramSettings();
  LoadSchedule();
  LoadSchedule();
  if (!CurrentMainWindowCommands().ScheduleEditingConfirmed()) return;
  OpenWindowByName("SCHEDULEMENU");
  BuildTeamList();
}

void BoardToolsCommand() {
  OpenWindowByName("FBLEAGUETOOLS");
  BuildTeamList();
}

void BoardRulesCommand() {
  LoadLeagueRules();
  OpenWindowByName("RULESMENU");
  BuildTeamList();
}

void BoardFreeAgentsCommand() {
  Board().SelectedPlayerSlot = 0;
  Session.DraftFormLoading = 0;
  OpenWindowByName("FBdraft");
}

void BoardExitCommand() {
  // The names typed on the board (the divisions', the league's in its rules) and the address
  // book go to the disk as one save: all of them, or every file as it was and the user told
  // once which file and why. A league whose opening refused a damaged file is left alone.
  if (!NoLeagueOpen() && LeagueOpenRefusedFile().empty()) {
    const bool saved = SaveLeagueNamesWith("The division names, the league's name and the address book have not been saved",
                                           SaveAddressBook, LeagueFilePath(AddressBookFileName));
    if (!saved) {
      // Memory follows the files: the board's edits changed the names in memory as they were typed.
      LoadDivisionNames();
      (void)LoadLeagueRules();
      LoadAddressBook();
    }
  }
  LoadRecentFolderList();
}

// ---- The menus ----

const std::vector<BoardMenu>& TeamBoardMenus() {
  static const std::vector<BoardMenu> menus = {
      {"Teams",
       {"Modify Team Information", "Modify Team Graphics", "Create New Teams", "Import Teams", "Move Teams",
        "Delete Teams"}},
      {"League", {"Create New Blank League", "Create New Draft League"}},
      {"Players", {"Database", "Leaders", "Free Agents", "Release All Players"}},
      {"Single Teams", {"Open", "Create", "Import", "Move", "Delete"}},
  };
  return menus;
}

void RunTeamBoardMenu(const std::string& menu, const std::string& item) {
  const auto& actions = MenuActions();
  const auto found = actions.find({menu, item});
  if (found != actions.end()) found->second();
}

}  // namespace gv
