// The roster window's life and its team header: opening outside a game, the load and
// activation steps with the menu states of the game and league situation, the team display
// with its pictures, switching teams, leaving the window, and the count, payroll and save
// that every edit ends with.
#include <algorithm>

#include "engine/lineups/GameDayRoster.h"
#include "engine/GameState.h"
#include "internet/LineupMessage.h"
#include "session/GameScreen.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "season/Standings.h"

namespace gv {

using namespace lineup;

namespace {

RosterWindowState& W() { return RosterWindow; }
int Slot() { return League.CurrentTeamSlot; }
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
// An invalid slot yields team 0, which TeamValid rejects, so callers can test the team number
// alone before indexing any table with it.
int SlotTeam() { return SlotValid() ? League.SlotTeamNumber[Slot()] : 0; }
bool TeamValid(int t) { return t >= 1 && t <= MaxTeamNumber; }
FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// Only the first four characters count, so a longer context that begins with GAME also means the
// window came from a game. OpenRosterForTeam sets "ROSTER", and LeaveRosterWindow puts "GAME"
// back.
bool OpenedFromGame() { return Left(Game.WindowCallerContext, 4) == "GAME"; }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
// This computer coaches the team shown in an internet game.
bool OwnInternetSide() {
  if (Game.InternetClientActive == "Y") return Game.InternetClientTeamSide == Slot();
  if (Game.InternetHostActive == "Y") return Game.InternetHostTeamSide == Slot();
  return false;
}

// A picture file that may be shown: a bare name (no path parts), of the least length, with
// one of the endings (none = any), naming a file in `folder` of at least `minBytes`. Windows
// metafiles have no reader here and count as failing to load. The host path, or "".
std::string UsablePicture(const std::string& raw, const std::string& folder, std::initializer_list<const char*> endings,
                          std::size_t minLength, int64_t minBytes) {
  const std::string name = Trim(raw);
  if (name.size() < minLength) return "";
  // The two-dot test looks at the whole name, so "logo..jpg" is refused as well as "..\logo.jpg".
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return "";
  bool fits = endings.size() == 0;
  for (const char* e : endings)
    if (EndsWithNoCase(name, e)) fits = true;
  if (!fits || EndsWithNoCase(name, ".WMF")) return "";
  std::string dir = folder;
  // An empty folder has to be refused before the backslash is added, or the name would be looked
  // up in the root of the drive.
  if (dir.empty()) return "";
  if (!EndsWith(dir, "\\")) dir += "\\";
  const std::string path = dir + name;
  // The size limit is inclusive: with minBytes 50, a file of 50 bytes passes and one of 49 does
  // not. A folder that happens to bear the picture's name is refused too.
  if (FolderExists(path) || FileLength(path) < minBytes) return "";
  const auto host = MapPath(path);
  return host ? host->string() : "";
}

std::string RecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties > 0) text += "-" + std::to_string(ties);
  return text;
}

// "2nd Place", with "   Seed #n" for a seeded division winner or "   Wild Card #n" for a wild
// card (outside college leagues); empty before the team's first game.
std::string RosterStandingText(int team) {
  // The place is looked up by team number but the games played by CurrentTeamSlot, so both must
  // mean the same team. RosterDisplayTeam sets CurrentTeamNumber from the slot before it calls
  // this.
  if (team < 1 || team > MaxTeamNumber) return "";
  const TeamRecord& record = League.SlotTeam[League.CurrentTeamSlot];
  if (record.Wins + record.Losses + record.Ties == 0) return "";
  const int place = Standings.DivisionPlace[team];
  if (place < 1 || place > 99) return "";
  std::string text = StartupTables.OrdinalTexts[place] + " Place";
  if (LeagueRules.LeagueType == "C") return text;
  std::string seed;
  // A first-place team is looked up only among the division winners and any other team only among
  // the wild cards. A team in place 2 that stands in WildCardSeeds[5][1] gets "   Wild Card #5"
  // after its place; a team found in neither table keeps the place text alone.
  for (int s = 1; s <= ConferenceSeedCount; ++s) {
    for (int c = 1; c <= 2; ++c) {
      if (place == 1 && Standings.DivisionWinnerSeeds[s][c] == team) seed = "   Seed #" + std::to_string(s);
      if (place != 1 && Standings.WildCardSeeds[s][c] == team) seed = "   Wild Card #" + std::to_string(s);
    }
  }
  return text + seed;
}

void SetTeamColours(FormControl& c, const TeamMisc& misc) {
  c.ForeColor = misc.HomeTextColor;
  c.BackColor = misc.HomeBackColor;
}

// ---- The formation lists ----

std::string OffenseEntryName(int n, const TeamGamePlan& plan) {
  // Entries 1 and 2 are the ones a team can fill itself: a choice of 7 for entry 1 shows the name
  // of formation 7, fitted to 13 characters. A choice outside the table falls back to the entry's
  // own name, which also keeps the index in range.
  if ((n == 1 || n == 2) && plan.OffenseFormationChoices[n] >= 1 && plan.OffenseFormationChoices[n] <= FormationTableCount)
    return PadField(Formations.OffenseFormationNames[plan.OffenseFormationChoices[n]], 13);
  return Formations.OffenseFormationNames[n];
}
std::string DefenseEntryName(int n, const TeamGamePlan& plan) {
  if ((n == 1 || n == 2) && plan.DefenseFormationChoices[n] >= 1 && plan.DefenseFormationChoices[n] <= FormationTableCount)
    return PadField(Formations.DefenseFormationNames[plan.DefenseFormationChoices[n]], 13);
  return Formations.DefenseFormationNames[n];
}

// Refills all four lists from the plan of the team shown. It sets no selection, so the caller has
// to choose the rows afterwards, as the load and RosterDisplayTeam do.
void RebuildFormationLists() {
  const TeamGamePlan& plan = PlanOfTeam(SlotTeam());
  FormControl& off = C("OffenseList");
  FormControl& baseOff = C("BasicOffenseList");
  off.Items.clear();
  baseOff.Items.clear();
  for (int n = 1; n <= OffenseFormationCount; ++n) {
    const std::string name = OffenseEntryName(n, plan);
    std::string tag = n <= 2 ? " FLEX" : "";
    // The mark replaces " FLEX" instead of following it. A formation that is not allowed still
    // keeps its row, because ChooseLineupFormation takes formation n from row n - 1 and a dropped
    // row would shift all later ones.
    if (LeagueRules.OffenseFormationsAllowed[n] == 0) tag = " (N/A)";
    off.Items.push_back(RightJustify(std::to_string(n), 2) + "> " + Trim(name) + tag);
    baseOff.Items.push_back(std::to_string(n) + ">  " + name);
  }
  FormControl& def = C("DefenseList");
  FormControl& baseDef = C("BasicDefenseList");
  def.Items.clear();
  baseDef.Items.clear();
  for (int n = 1; n <= DefenseFormationCount; ++n) {
    const std::string name = DefenseEntryName(n, plan);
    std::string tag = n <= 2 ? " FLEX" : "";
    if (LeagueRules.DefenseFormationsAllowed[n] == 0) tag = " (N/A)";
    def.Items.push_back(RightJustify(std::to_string(n), 2) + "> " + Trim(name) + tag);
    baseDef.Items.push_back(std::to_string(n) + ">  " + name);
  }
}

// Turns the selected row of the offense or defense list into LineupFormationShown and the label
// text. The lists must be filled first, since the label is read from Items by index. On any other
// lineup tab the formation shown stays as it was.
void ChooseLineupFormation() {
  const int tab = C("SSTab1").ListIndex;
  const bool inGame = InGame();
  if (tab == 0) {
    // Rows count from 0 and formations from 1, so an unselected list (-1) gives 0, which the range
    // test turns into formation 1.
    int f = C("OffenseList").ListIndex + 1;
    if (f < 1 || f > OffenseFormationCount) f = 1;
    // While the team shown has the ball, the formation on the field overrides the list's
    // selection, provided it is a valid number. For the other team the user's row stands.
    if (inGame && Slot() == Game.OffenseSide && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount)
      f = Game.OffenseFormation;
    Lineup.LineupFormationShown = f;
    C("OffenseList").ListIndex = f - 1;
    C("LineupLabel").Caption = Trim(C("OffenseList").Items[static_cast<std::size_t>(f - 1)]);
  } else if (tab == 1) {
    int f = C("DefenseList").ListIndex + 1;
    if (f < 1 || f > DefenseFormationCount) f = 1;
    if (inGame && Slot() == Game.DefenseSide && Game.DefenseFormation >= 1 && Game.DefenseFormation <= DefenseFormationCount)
      f = Game.DefenseFormation;
    Lineup.LineupFormationShown = f;
    C("DefenseList").ListIndex = f - 1;
    C("LineupLabel").Caption = Trim(C("DefenseList").Items[static_cast<std::size_t>(f - 1)]);
  }
}

// ---- Menu states of the activation ----

void SetMenuStates() {
  // The states depend on the game, the league rules and the plan of the team shown, so
  // TeamListClick runs this again after each switch and not only the activation.
  const bool inGame = InGame();
  const TeamGamePlan& plan = PlanOfTeam(SlotTeam());
  C("ClearInjuryMENU").Visible = !inGame || LeagueRules.AllowDeletingInjuriesDuringGame == 1;
  C("SetStartingQbMENU").Checked = plan.UseStartingQuarterback != 0;
  C("SetStartingQbMENU").Enabled = !inGame;
  // The league rule and the team's own choice are both needed; a team whose list is switched on
  // shows no check mark and no label while the league has the rule off.
  const bool preset = LeagueRules.PreSetInjury == 1 && plan.UseGameDayList == 1;
  C("PreSetGameDayMENU").Checked = preset;
  C("PreSetGameDayMENU").Enabled = !inGame;
  C("GameDayActiveLabel").Visible = preset;
  C("ComputerGmGameDayMENU").Checked = plan.ComputerGeneralManager != 0;
  const bool exhibitionGame = inGame && Session.GameType == "E";
  for (const char* name : {"InformationMENU", "GraphicsMENU", "ModifyTeamCommand"}) C(name).Enabled = !exhibitionGame;
  const bool analysis = !inGame && LeagueRules.HideRealStats != 1;
  C("PlayAnalysisMENU").Enabled = analysis;
  C("PlayAnalysisCommand").Enabled = analysis;
  // In a game, all four conditions must hold. With 15-minute quarters the clock must still show at
  // least 900 seconds, so at 899 the roster already counts as in play even if PlayCount is 0.
  const bool beforeKickoff = !inGame || (Game.ResumedGame != "Y" && Game.GameQuarter < 2 &&
                                          Game.QuarterSecondsLeft >= LeagueRules.QuarterMinutes * 60 && Game.PlayCount == 0);
  if (beforeKickoff) {
    C("ActiveInactiveMENU").Enabled = true;
    C("SetActiveRosterMENU").Enabled = true;
  } else {
    C("SetActiveRosterMENU").Enabled = false;
    // Once play has begun, the league rule alone decides whether single players may change status,
    // while setting the whole active roster stays off.
    C("ActiveInactiveMENU").Enabled = LeagueRules.AllowActiveStatusChange == 1;
  }
  C("DefaultRbsetList").ListIndex = plan.DefaultRbSet;
  C("ImportPlayersMENU").Enabled = !inGame;
  const bool depth = !InternetGame();
  for (const char* name : {"SkillDepthGrid", "SkillDepthTab", "LineDepthTab", "DefenseDepthTab", "Command1", "Command2",
                           "DepthChartsMENU"})
    C(name).Enabled = depth;
  const bool fromGame = OpenedFromGame();
  for (const char* name : {"CreatePlayerMENU", "ReleasePlayerMENU", "TradePlayerMENU", "DraftPlayersMENU",
                           "DeletePlayerMENU", "StatisticsMENU", "EditRosterMENU", "StatsCommand"})
    C(name).Enabled = !fromGame;
  if (!fromGame) C("ModifyPlayerMENU").Enabled = true;
  // This must come after the loop above, which would otherwise switch EditRosterMENU on again for
  // a window opened outside a game.
  if (LeagueRules.HideRealStats == 1) C("EditRosterMENU").Enabled = false;
}

// Lists the teams that have a city name, sorted by it; the stable sort leaves teams of equal name
// in number order. TeamListNumbers is kept in the same order as the rows, and TeamListClick relies
// on that to turn a row into a team number.
void FillTeamList() {
  RosterWindowState& w = W();
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  std::stable_sort(teams.begin(), teams.end(),
                   [](int a, int b) { return League.TeamCityNames[a] < League.TeamCityNames[b]; });
  w.TeamListNumbers = teams;
  FormControl& list = C("TeamList");
  list.Items.clear();
  for (int t : teams) list.Items.push_back(League.TeamCityNames[t]);
  // The selection stays at -1 when the team shown is not among the rows, for instance because its
  // city name is blank.
  list.ListIndex = -1;
  for (std::size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == SlotTeam()) list.ListIndex = static_cast<int>(i);
  list.Caption = TeamValid(SlotTeam()) ? League.TeamCityNames[SlotTeam()] : "";
  list.Visible = !InGame();
  C("ExportCoachMENU").Enabled = !InGame();
}

}  // namespace

// ---- Opening ----

bool OpenRosterForTeam(int team) {
  // The refusal comes before any assignment, so a false result leaves the current team, slot and
  // session untouched.
  if (!TeamValid(team) || Trim(League.TeamCityNames[team]).empty()) return false;
  League.CurrentTeamNumber = team;
  // Outside a game the team always takes slot 1. Slot, team number and context are set before the
  // window opens because its code finds the team through the slot.
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  Session.GameSessionActive = "N";
  Game.WindowCallerContext = "ROSTER";
  LoadTeam();
  OpenWindowByName("ROSTERFORM");
  return true;
}

void RosterWindowLoad() {
  RosterWindowState& w = W();
  // The "Edit Names" button stays reachable by its accelerator only.
  C("EditNamesCommand").Left = C("EditNamesCommand").Top = -9999;
  C("ViewAllPlayersCheck").Checked =
      (InGame() ? ProgramSettings.RosterViewAllPlayersInGame : ProgramSettings.RosterViewAllPlayers) != 0;
  C("STStarterCheck").Checked = ProgramSettings.RosterStarterMark != 0;
  // The flag is raised while the list gets its rows and first selection, so that no statistics
  // panel is built during the load.
  w.StatViewInitializing = 1;
  C("StatPictureList").Items = {"Offense", "Defense", "Special", "Injuries"};
  C("StatPictureList").ListIndex = 0;
  w.StatViewInitializing = 0;
  C("MasterTab").ListIndex = 0;
  C("SSTab1").ListIndex = 0;
  w.RosterLineupSide = "O";
  w.HistoryListFilling = 1;
  C("HistoryGridList").Items = {"General", "Offense", "Defense", "Special", "Rushing", "Passing"};
  C("HistoryGridList").ListIndex = 0;
  w.HistoryListFilling = 0;
  // The lists need their rows before row 0 can be selected in them and before any step below uses
  // them.
  RebuildFormationLists();
  C("OffenseList").ListIndex = 0;
  C("DefenseList").ListIndex = 0;
  // The remembered tab and statistics choice, selected as a click selects them.
  const int tab = ProgramSettings.RosterTabChoice;
  // A remembered tab outside 0 to RosterTabCount - 1 opens the first tab, and any remembered
  // statistics choice other than 2 counts as 1.
  RosterTabClick(tab >= 0 && tab < RosterTabCount ? tab : 0);
  StatsOptionClick(ProgramSettings.RosterStatsOption == 2 ? 2 : 1);
  ResizeRoster2012();
}

// Brings menus, lists and selection into line with the current slot, then draws the team. The
// lineup tab is settled before RosterDisplayTeam, since ChooseLineupFormation reads it there.
void RosterWindowActivate() {
  RosterWindowState& w = W();
  League.CurrentTeamNumber = SlotTeam();
  ApplyTeamFont();
  SetMenuStates();
  if (InGame()) {
    C("HistoryGridList").ListIndex = 0;
    C("HistoryGridList").Enabled = false;
  } else {
    C("HistoryGridList").Enabled = true;
  }
  C("SetActiveRosterMENU").Caption =
      "Set Active Roster To " + Trim(std::to_string(RulesDerived.ActiveRosterLimit)) + " Players";
  FormControl& encyclopedias = C("EncyclopediaList");
  encyclopedias.Items.clear();
  for (int i = 1; i <= 10; ++i) encyclopedias.Items.push_back(Trim(ProgramSettings.EncyclopediaNames[i]));
  // Encyclopedias are numbered from 1 and rows from 0, so number 3 selects row 2.
  encyclopedias.ListIndex = ProgramSettings.CurrentEncyclopedia - 1;
  FillTeamList();
  C("Grid").Top = C("RosterGridHeader").Top + C("RosterGridHeader").Height;
  League.CurrentPlayerIndex = 0;
  w.SelectedPlayerSlot = 0;
  // In a game the window opens on the lineup of the side the team is playing: defense is tab 1,
  // offense tab 0.
  if (InGame()) {
    if (Slot() == Game.DefenseSide) C("SSTab1").ListIndex = 1;
    else if (Slot() == Game.OffenseSide) C("SSTab1").ListIndex = 0;
  }
  static const char* const sides[] = {"O", "D", "S"};
  // The clamp keeps the index inside the three letters: an unselected tab (-1) reads "O", and
  // anything above 2 reads "S".
  w.RosterLineupSide = sides[std::clamp(C("SSTab1").ListIndex, 0, 2)];
  if (C("ROSTERTAB").ListIndex < 0) C("ROSTERTAB").ListIndex = 0;
  // A resumed game keeps its rest counts. Otherwise a leftover count would give the player an
  // injury status in RosterStatusText and, in a game, could hide him from the grid.
  if (Game.ResumedGame != "Y" && SlotValid())
    for (int p = 1; p <= RosterSize; ++p) League.RestPlaysLeft[Slot()][p] = 0;
  DisplayRosterCountAndPayroll();
  RosterDisplayTeam();
  C("PlayerPhotoBox").Left = C("Grid").Left;
}

// ---- The team display ----

std::string RosterTeamCaption() {
  const int t = SlotTeam();
  if (!TeamValid(t)) return "";
  const TeamRecord& team = League.SlotTeam[Slot()];
  const TeamMisc& misc = League.TeamMiscRecords[t];
  std::string caption = RTrim(League.TeamCityNames[t]);
  const std::string nick = RTrim(team.Nickname), location = RTrim(team.LocationName);
  // The nickname is left out when its first seven characters match the location's: "New Yorkers"
  // after "New York" adds nothing, as both begin "New Yor".
  if (Left(nick, 7) != Left(location, 7)) caption += " " + nick;
  const int played = team.Wins + team.Losses + team.Ties;
  // A team that has not played yet shows its real season's record, so 0-0 gives way to, say, 11-5;
  // after the first game the replay record takes over.
  caption += "  " + (played > 0 ? RecordText(team.Wins, team.Losses, team.Ties)
                                : RecordText(misc.RealWins, misc.RealLosses, misc.RealTies));
  // A caption that starts with a digit is taken to carry its year already: "1985 Chicago" stays,
  // while "Chicago" with season year 1985 gets the year put in front.
  if (caption.empty() || caption[0] < '0' || caption[0] > '9') caption = std::to_string(team.SeasonYear) + " " + caption;
  return caption;
}

std::string RosterWindowCaption() {
  if (!SlotValid()) return "";
  const TeamRecord& team = League.SlotTeam[Slot()];
  std::string caption = Str(static_cast<long long>(team.SeasonYear)) + " " + RTrim(team.LocationName);
  if (RTrim(team.Nickname) != RTrim(team.LocationName)) caption += " " + RTrim(team.Nickname) + " Roster";
  return caption;
}

// Redraws everything that depends on the team in the current slot. CurrentTeamNumber is set first
// because later steps, such as the standing text, go by it rather than by the slot.
void RosterDisplayTeam() {
  RosterWindowState& w = W();
  const int t = SlotTeam();
  if (!TeamValid(t)) return;
  League.CurrentTeamNumber = t;
  const TeamRecord& team = League.SlotTeam[Slot()];
  const TeamMisc& misc = League.TeamMiscRecords[t];
  TeamGamePlan& plan = League.GamePlans[t];
  // 1.
  ApplyTeamFont();
  RosterDisplayCoachImage();
  RosterDisplayUniformImage(1);
  RosterDisplayUniformImage(2);
  // 2, 3.
  C("TeamButton").Caption = RosterTeamCaption();
  C("StadiumLabel").Caption =
      team.HomePark > 1 && team.HomePark <= MaxParks ? Trim(Stadiums.Parks[team.HomePark].ParkName) : "";
  // 4.
  for (const char* name : {"TeamButton", "LineupLabel", "OffHelpLabel", "DefHelpLabel", "StCoverageHelpLabel"})
    SetTeamColours(C(name), misc);
  C("TeamLabelShape").BorderColor = misc.BorderColor;
  C("TeamLabelShape").BackColor = misc.HomeBackColor;
  for (int i : {0, 1}) C("TeamAccentLine", i).BorderColor = misc.HomeBackColor;
  // 5.
  if (plan.FontDefaultMarker != 99) {
    // The plan is held by reference, so the default font and the marker 99 stay in the team's plan
    // and this step is skipped the next time.
    plan.TeamFontName = "Arial";
    plan.FontDefaultMarker = 99;
  }
  C("TeamButton").FontName = Trim(plan.TeamFontName);
  // 6.
  FormControl& coach = C("CoachLabel");
  const std::string mail = Trim(team.Email);
  // The standing label's height serves as the height of one text line. With a unit of 300 the
  // coach label is 330 high, or 630 when a mail address adds a second line.
  const double unit = C("PlayoffModuleLabel").Height;
  if (mail.find('@') != std::string::npos) {
    coach.Caption = " " + Trim(team.CoachName) + " \r " + mail + " ";
    coach.Height = 2.1 * unit;
  } else {
    coach.Caption = Trim(team.CoachName);
    coach.Height = 1.1 * unit;
  }
  SetTeamColours(coach, misc);
  // 7. The standing: the team's place in its division (with its playoff seed) once it has
  // played; a playoff module says so.
  FormControl& standing = C("PlayoffModuleLabel");
  // Hidden first, so that a team without a standing does not keep the text of the team shown
  // before it.
  standing.Visible = false;
  const std::string place = RosterStandingText(League.CurrentTeamNumber);
  if (LeagueRules.PlayoffModule == 0 && !place.empty()) {
    standing.Caption = place;
    SetTeamColours(standing, misc);
    standing.Visible = true;
  } else if (LeagueRules.PlayoffModule == 1) {
    standing.Caption = "Playoffs";
    standing.ForeColor = 0xFFFFFF;
    standing.BackColor = 0x0000FF;
    standing.Visible = true;
  }
  // 8.
  w.Caption = RosterWindowCaption();
  // 9.
  if (!InGame()) BuildTeamLineups();
  // 10 - 12.
  const int offRow = C("OffenseList").ListIndex, defRow = C("DefenseList").ListIndex;
  // Entries 1 and 2 take their names from the team's plan, so the lists are refilled for this
  // team. The selected rows are put back before ChooseLineupFormation reads them.
  RebuildFormationLists();
  C("OffenseList").ListIndex = offRow;
  C("DefenseList").ListIndex = defRow;
  ChooseLineupFormation();
  // The flag marks the next two calls as part of the display and not clicks by the user. Plans
  // count formations from 1 and rows count from 0, hence the subtraction.
  w.BaseFormationLoading = 1;
  BasicOffenseListClick(plan.BaseOffenseFormation - 1);
  BasicDefenseListClick(plan.BaseDefenseFormation - 1);
  w.BaseFormationLoading = 0;
  // 13.
  DisplayRosterTabs();
  DisplayTeamLineups();
  DisplayRosterCountAndPayroll();
  // The count must be zero here, or RosterDisplayTeamLogo would find its tries used up and skip
  // the fallback logo.
  w.LogoLoadAttempts = 0;
  RosterDisplayTeamLogo();
}

void RosterDisplayTeamLogo() {
  RosterWindowState& w = W();
  const int t = SlotTeam();
  w.LogoPicture.clear();
  if (!TeamValid(t)) return;
  // A reference, so that the second attempt reads LogoImageFile afresh after SelectFieldImage has
  // run.
  TeamMisc& misc = League.TeamMiscRecords[t];
  const auto attempt = [&] {
    ++w.LogoLoadAttempts;
    if (Trim(League.SlotTeam[Slot()].LocationName).empty()) return std::string();
    return UsablePicture(misc.LogoImageFile, Folders.TeamLogoFolder, {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}, 7, 50);
  };
  w.LogoPicture = attempt();
  // The first attempt leaves the count at 1, which allows one more with the fallback; that one
  // makes it 2. A logo file named "None.jpg" stands for no logo and gets no fallback.
  if (w.LogoPicture.empty() && !EqualNoCase(Trim(misc.LogoImageFile), "None.jpg") && w.LogoLoadAttempts < 2) {
    TeamPresentation.UseFallbackLogo = 1;
    SelectFieldImage();
    w.LogoPicture = attempt();
  }
  // Cleared whether or not the fallback was tried, so that it does not carry over to a later team.
  TeamPresentation.UseFallbackLogo = 0;
  for (const char* name : {"LogoImage", "LogoImage2"}) {
    C(name).Picture = w.LogoPicture;
    C(name).Visible = !w.LogoPicture.empty();
  }
}

void RosterDisplayCoachImage() {
  RosterWindowState& w = W();
  const int t = SlotTeam();
  w.CoachPicture.clear();
  if (TeamValid(t)) {
    const std::string name = Trim(League.GamePlans[t].CoachPhotoFile);
    // No list of endings is given, so any but .WMF will do. The name needs nine characters:
    // "coach.jpg" just passes, "me.jpg" does not.
    w.CoachPicture = UsablePicture(name, Folders.PlayerPhotoFolder, {}, 9, 101);
    C("CoachImage").ToolTip = " Coach Image Format: " + name;
  }
  C("CoachImage").Picture = w.CoachPicture;
  C("CoachImage").Visible = !w.CoachPicture.empty();
}

void RosterDisplayUniformImage(int n) {
  // Refused before n is used as an index into the plan's and the window's uniform pictures.
  if (n != 1 && n != 2) return;
  RosterWindowState& w = W();
  const int t = SlotTeam();
  w.UniformPictures[n].clear();
  if (TeamValid(t))
    w.UniformPictures[n] = UsablePicture(League.GamePlans[t].UniformImageFiles[n], Folders.UniformFolder,
                                         {".JPG", "JPEG", ".GIF", ".BMP", ".WMF", ".JPEG"}, 6, 50);
  // Set even when no picture was found, so that the previous team's uniform disappears.
  C("UniformImage", n).Picture = w.UniformPictures[n];
  C("UniformImage", n).Visible = !w.UniformPictures[n].empty();
}

// ---- Switching teams ----

void TeamListClick(int row) {
  RosterWindowState& w = W();
  // In a game the slots hold the two teams playing, so no switch is made. A row of -1 or past the
  // end is ignored too.
  if (InGame() || row < 0 || row >= static_cast<int>(w.TeamListNumbers.size())) return;
  BusyPointerScope hourglass;
  // The team being left is saved before slot 1 is given to the new one, because LoadTeam would
  // otherwise replace edits that are not on disk yet.
  League.CurrentTeamNumber = SlotTeam();
  // A failed save tells the user which file and why, and that the team's files are as they were.
  if (TeamValid(League.CurrentTeamNumber)) (void)SaveTeam();
  // The number is copied out here because FillTeamList below replaces TeamListNumbers.
  const int t = w.TeamListNumbers[static_cast<std::size_t>(row)];
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
  BuildTeamLineups();
  // The team-dependent steps of the activation follow the new team.
  SetMenuStates();
  FillTeamList();
  RosterDisplayTeam();
}

// ---- Leaving ----

void LeaveRosterWindow() {
  RosterWindowState& w = W();
  // In an internet game only the lineup of this computer's own side is completed and sent; the
  // loop over both slots further down is skipped for such games.
  if (InternetGame() && OwnInternetSide()) {
    AutofillTeamLineups();
    SendLineup();
  }
  if (!InGame()) {
    League.CurrentTeamNumber = SlotTeam();
    // A failed save tells the user which file and why, and that the team's files are as they were.
    if (TeamValid(League.CurrentTeamNumber)) (void)SaveTeam();
    w.Shown = false;
    return;
  }
  if (!InternetGame()) {
    // AutofillTeamLineups takes no arguments and is steered by the current slot and team number,
    // so both are pointed at each side in turn and restored afterwards. The slot goes back first,
    // as SlotTeam reads it.
    const int keep = League.CurrentTeamSlot;
    for (int s : {1, 2}) {
      League.CurrentTeamSlot = s;
      League.CurrentTeamNumber = League.SlotTeamNumber[s];
      AutofillTeamLineups();
    }
    League.CurrentTeamSlot = keep;
    League.CurrentTeamNumber = SlotTeam();
  }
  w.Shown = false;
  // The context is tested here before the next line overwrites it with "GAME".
  if (OpenedFromGame() && !WindowVisible("GAMEFORM")) CurrentGameScreen().ShowGameWindow();
  Game.WindowCallerContext = "GAME";
}

// ---- Count, payroll and saving ----

void DisplayRosterCountAndPayroll() {
  if (Slot() > 2 || Slot() < 1) return;
  if (InGame()) League.CurrentTeamNumber = SlotTeam();
  // The tally has to run first, as the player count, active count and payroll read below are its
  // results.
  TallyTeamRoster();
  const int players = RosterTally.PlayerListCount;
  const int active = RosterTally.ActivePlayerCount[Slot()];
  const int limit = RulesDerived.ActiveRosterLimit;
  FormControl& count = C("PlayerCountLabel");
  count.Caption = std::to_string(players) + " Players - " + std::to_string(active) + " Active";
  count.ForeColor = 0;
  // Only a limit from 15 to 99 is shown and checked. With a limit of 53, 60 players and 54 of them
  // active, the label reads "60 Players - 54 Active (53)" and changes colour; at 53 active it
  // stays plain.
  if (limit > 14 && limit < 100) {
    count.Caption += " (" + std::to_string(limit) + ")";
    if (active > limit) count.ForeColor = 0x0000FF;
  }
  FormControl& salary = C("SALARYLabel");
  if (LeagueRules.SalaryCap != 0) {
    const double payroll = static_cast<double>(RosterTally.TeamPayrollTotal);
    // With SalaryValue 0 the payroll is counted in thousands, so a total of 85500 becomes
    // "$85,500,000". With 1 it is in full dollars and nothing is appended.
    if (LeagueRules.SalaryValue == 0) salary.Caption = "$" + Format(payroll, "###,###,###") + ",000";
    else if (LeagueRules.SalaryValue == 1) salary.Caption = "$" + Format(payroll, "###,###,###,###");
  } else {
    salary.Caption.clear();
  }
  // Drops a figure too short to mean a payroll: in full dollars 950 gives "$950", four characters,
  // and is cleared, while 1000 gives "$1,000" and stays.
  if (salary.Caption.size() < 5) salary.Caption.clear();
  RosterWindow.OpenRosterSlots = RosterSize - players;
}

void SaveTeamIfRosterShown() {
  if (!RosterWindow.Shown || !SlotValid()) return;
  // The save goes by CurrentTeamNumber, so it is skipped unless that is the team on display.
  if (League.SlotTeamNumber[Slot()] != League.CurrentTeamNumber || League.CurrentTeamNumber <= 0) return;
  // During a game session the team's files are left alone, just as LeaveRosterWindow saves only
  // outside a game.
  if (Session.GameSessionActive == "Y" || Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") return;
  (void)SaveTeam();  // a failed save tells the user itself, and nothing after it claims success
}

}  // namespace gv
