#include "roster/TeamInformation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/GameState.h"
#include "league/ChangeSaves.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"

namespace gv {

namespace {

constexpr int32_t White = 16777215;
constexpr const char* ProgramTitle = "Gridvane! ZO Daredizo";
constexpr const char* NotApplicable = "Not Applicable";

TeamBoardState::TeamInformationControls& Info() { return TeamBoard.Info; }
bool CreatingTeam() { return Game.WindowCallerContext == "CREATETEAM"; }
bool ModifyingAll() { return Game.WindowCallerContext == "MODIFY-ALL"; }

// The team shown: a team number and a slot the records can be read from.
bool TeamShown() {
  const int t = League.CurrentTeamNumber, s = League.CurrentTeamSlot;
  return t >= 1 && t <= MaxTeamNumber && s >= 1 && s <= TeamSlotCount;
}
TeamRecord& Team() { return League.SlotTeam[League.CurrentTeamSlot]; }
TeamMisc& Misc() { return League.TeamMiscRecords[League.CurrentTeamNumber]; }
CoachRecord& Coach() { return League.CoachRecords[League.CurrentTeamNumber]; }
TeamGamePlan& Plan() { return League.GamePlans[League.CurrentTeamNumber]; }

bool ColourOutOfRange(int32_t colour) { return colour < 0 || colour > White; }

void ShowCaliber() {
  auto& c = Info();
  const TeamMisc& misc = Misc();
  c.CaliberListIndex = misc.TeamCaliber;
  c.CaliberText = c.CaliberList[static_cast<std::size_t>(misc.TeamCaliber <= 1 ? misc.TeamCaliber : 0)];
  c.CaliberEnabled = true;
}

void CaliberNotApplicable() {
  auto& c = Info();
  Misc().TeamCaliber = 0;
  c.CaliberListIndex = -1;
  c.CaliberText = NotApplicable;
  c.CaliberEnabled = false;
}

// The exchange sort of the lists: for each position, every later entry whose name compares
// lower (by character code) is swapped in at once.
template <class Key>
void ExchangeSort(std::vector<int>& items, Key name) {
  for (std::size_t b = 0; b < items.size(); ++b)
    for (std::size_t i = b; i < items.size(); ++i)
      if (name(items[b]) > name(items[i])) std::swap(items[b], items[i]);
}

// Step 7 of the display: the park list with park 1 first and again at its name place, then
// an empty entry; the team's park is selected at its last place in the list.
void ShowHomeParks() {
  auto& c = Info();
  std::vector<int> order;
  const int parks = std::min<int>(Stadiums.ParkCount, static_cast<int>(MaxParks));
  for (int p = 1; p <= parks; ++p) order.push_back(p);
  ExchangeSort(order, [](int p) { return Stadiums.Parks[p].ParkName; });
  order.insert(order.begin(), 1);
  c.ParkOrder = order;
  c.ParkList.clear();
  for (int p : order) c.ParkList.push_back(Trim(Stadiums.Parks[p].ParkName) + " " + RTrim(Stadiums.Parks[p].ParkCity));
  c.ParkList.emplace_back();
  c.ParkOrder.push_back(0);
  TeamRecord& team = Team();
  if (team.HomePark < 1) team.HomePark = 1;
  c.ParkListIndex = -1;
  if (team.HomePark <= static_cast<int>(c.ParkList.size()) - 1) {
    for (std::size_t i = 0; i < c.ParkOrder.size(); ++i)
      if (c.ParkOrder[i] == team.HomePark) c.ParkListIndex = static_cast<int>(i);
  }
}

int TypeOption(const std::string& type) {
  const std::string t = Trim(type);
  if (t == "D") return 2;
  if (t == "C") return 3;
  return 1;
}

// Selects the option of the team type, then shows the penalty bar unless the team is a draft
// team.
void SelectTypeOption() {
  auto& c = Info();
  const int option = TypeOption(Team().TeamType);
  ChooseTeamType(option);
  c.PenaltyVisible = true;
  if (option == 2) {
    c.PenaltyScroll = 3;
    c.PenaltyVisible = false;
  }
}

// The alternate and trim colours of a team whose colours were only its home and road sets.
void DeriveAlternateColours() {
  TeamMisc& misc = Misc();
  TeamGamePlan& plan = Plan();
  auto& trim = plan.TeamColorsCopy;
  plan.TeamColorsMarker = 123;
  trim[1] = misc.HomeTextColor;
  trim[2] = misc.BorderColor;
  if (trim[1] == misc.RoadBackColor) trim[1] = 0;
  trim[3] = misc.RoadBackColor;
  plan.AltTextColor = misc.HomeBackColor;
  plan.AltBackColor = misc.BorderColor;
  if (trim[3] == plan.AltBackColor) trim[3] = misc.HomeTextColor;
  if (plan.AltTextColor == plan.AltBackColor) {
    plan.AltBackColor = misc.HomeTextColor;
    trim[3] = misc.HomeBackColor;
  }
  if (trim[1] == trim[3] && misc.RoadBackColor == plan.AltBackColor && misc.RoadTextColor == plan.AltTextColor)
    trim[3] = misc.HomeBackColor;
}

void ShowNewTeamDefaults() {
  auto& c = Info();
  TeamMisc& misc = Misc();
  TeamGamePlan& plan = Plan();
  misc.LogoImageFile.clear();
  misc.HomeTextColor = 0;
  misc.HomeBackColor = White;
  misc.RoadTextColor = 0;
  misc.RoadBackColor = White;
  DeriveAlternateColours();
  c.City = "Anycity";
  c.Nickname = "Team";
  c.Abbreviation = "Xx";
  for (int i = 1; i <= 3; ++i) c.AkaText[i].clear();
  c.Coach.clear();
  c.YearText = std::to_string(EditionYear);
  ChooseTeamType(1);
  plan.TeamFontName = "Arial";
  plan.UseTeamFontForPlayerIcons = 1;
  for (auto& box : c.RealStatsText) box.clear();
}

void ShowStoredFields() {
  auto& c = Info();
  const TeamRecord& team = Team();
  const TeamMisc& misc = Misc();
  const CoachRecord& coach = Coach();
  c.City = RTrim(team.LocationName);
  c.Nickname = RTrim(team.Nickname);
  c.Abbreviation = RTrim(team.Abbreviation);
  for (int i = 1; i <= 6; ++i) c.AkaText[i] = Trim(coach.AliasCodes[i]);
  c.AlternateNickname = Trim(coach.AlternateNickname);
  const int year = team.SeasonYear;
  c.YearText = std::to_string(year >= EarliestTeamYear && year <= LatestTeamYear ? year : OutOfRangeYearShown);
  c.Coach = Trim(team.CoachName);
  c.CityAddress = RTrim(team.CityAddress);
  c.Address = RTrim(team.Address);
  c.Phone = RTrim(team.Phone);
  c.Email = RTrim(team.Email);
  c.State = RTrim(team.State);
  c.InstantMessage = Trim(misc.InstantMessage);
  c.Zip = Trim(team.Zip);
  if (misc.RealWins != 0 || misc.RealLosses != 0 || misc.RealTies != 0) {
    c.RealStatsText[1] = std::to_string(misc.RealWins);
    c.RealStatsText[2] = std::to_string(misc.RealLosses);
    c.RealStatsText[3] = std::to_string(misc.RealTies);
    c.RealStatsText[4] = std::to_string(misc.RealSeasonFigureA);
    c.RealStatsText[5] = std::to_string(misc.RealSeasonFigureB);
  } else {
    for (auto& box : c.RealStatsText) box.clear();
  }
}

// Step 13: colours no colour number can be are corrected, then the preview takes them.
void ShowColours() {
  auto& c = Info();
  TeamMisc& misc = Misc();
  TeamGamePlan& plan = Plan();
  if (ColourOutOfRange(plan.AltTextColor)) plan.AltTextColor = White;
  if (ColourOutOfRange(plan.AltBackColor)) plan.AltBackColor = 0;
  for (int i = 1; i <= 3; ++i)
    if (ColourOutOfRange(plan.TeamColorsCopy[i])) plan.TeamColorsCopy[i] = 0;
  c.HomeText = misc.HomeTextColor;
  c.HomeBack = misc.HomeBackColor;
  c.RoadText = misc.RoadTextColor;
  c.RoadBack = misc.RoadBackColor;
  c.AltText = plan.AltTextColor;
  c.AltBack = plan.AltBackColor;
  for (int i = 1; i <= 3; ++i) c.Trim[i] = plan.TeamColorsCopy[i];
}

// A real-life figure typed in a box: its number rounded to a whole number (halves to even),
// an empty box 0; nothing when it lies outside 0 to `largest`.
std::optional<int> RealFigure(const std::string& text, int largest) {
  const long long value = RoundEven(Val(text));
  if (value < 0 || value > largest) return std::nullopt;
  return static_cast<int>(value);
}

// What a take-over refuses: a blank city, a real-life figure out of range.
bool FieldsAcceptable() {
  const auto& c = Info();
  if (Trim(c.City).empty()) {
    ShowMessage("Please enter the team's city!", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  for (int i = 1; i <= 5; ++i) {
    if (RealFigure(c.RealStatsText[i], i <= 3 ? 255 : 32767)) continue;
    ShowMessage("Real stats: wins, losses and ties must lie from 0 to 255, points from 0 to 32767!", ProgramTitle,
                MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  return true;
}

void TakeOverYear() {
  const auto& c = Info();
  TeamRecord& team = Team();
  const long long year = RoundEven(Val(c.YearText));
  if (year < EarliestTeamYear || year > LatestTeamYear || year == team.SeasonYear) return;
  team.SeasonYear = static_cast<int16_t>(year);
  if (ShowMessage(ChangeYearQuestion, ChangeYearQuestion, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  const int s = League.CurrentTeamSlot;
  const uint8_t offset = static_cast<uint8_t>(year - 1850);
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset = offset;
}

void ShowTeam() {
  auto& c = Info();
  ShowCaliber();
  SelectTypeOption();
  c.PreviewCaption = Trim(c.City);
  c.UseTeamFontCheck = Plan().UseTeamFontForPlayerIcons != 0;
  c.TeamFontName = Trim(Plan().TeamFontName);
}

}  // namespace

void ActivateTeamInformation() {
  auto& c = Info();
  c.TeamListEnabled = ModifyingAll();
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!RTrim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  ExchangeSort(teams, [](int t) { return League.TeamCityNames[t]; });
  TeamBoard.SortedTeamNumbers = teams;
  c.TeamList.clear();
  c.TeamListNumbers = teams;
  for (int t : teams) c.TeamList.push_back(Trim(League.TeamCityNames[t]));
  c.TeamListIndex = -1;
  if (ModifyingAll() && !teams.empty()) {
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = teams.front();
    League.SlotTeamNumber[1] = static_cast<int16_t>(teams.front());
    c.TeamListIndex = 0;
    LoadTeam();
  }
  TeamBoard.NewTeamDefaultsPending = CreatingTeam();
  DisplayTeam();
}

void DisplayTeam() {
  if (!TeamShown()) return;
  auto& c = Info();
  TeamRecord& team = Team();
  TeamMisc& misc = Misc();
  if (misc.TeamCaliber > 1) misc.TeamCaliber = 0;
  ShowCaliber();
  if (Trim(team.TeamType) != "P") CaliberNotApplicable();
  if (team.PenaltyFrequency == 0 || team.PenaltyFrequency > 5) team.PenaltyFrequency = 3;
  c.PenaltyScroll = team.PenaltyFrequency;
  c.PenaltyLabel = "Penalty Frequency: " + std::to_string(team.PenaltyFrequency);
  if (team.ScheduleStrength == 0 || team.ScheduleStrength > 10) team.ScheduleStrength = 5;
  c.SkedScroll = team.ScheduleStrength;
  c.SkedLabel = "Schedule Strength: " + std::to_string(team.ScheduleStrength);
  if (misc.TimeZone > 3) misc.TimeZone = 0;
  c.TimeZoneIndex = misc.TimeZone;
  c.AnthemIndex = misc.AnthemChoice <= 1 ? misc.AnthemChoice : 0;
  ShowHomeParks();
  SelectTypeOption();
  if (CreatingTeam() && TeamBoard.NewTeamDefaultsPending) {
    TeamBoard.NewTeamDefaultsPending = false;
    ShowNewTeamDefaults();
  } else if (!CreatingTeam()) {
    ShowStoredFields();
  }
  ShowColours();
  ShowTeam();
}

namespace {

// Copies the controls into the records in memory. False, with nothing taken over, when a
// field is refused (the user was told).
bool TakeOverDisplayedTeam() {
  if (!TeamShown()) return false;
  if (!FieldsAcceptable()) return false;
  const auto& c = Info();
  const int t = League.CurrentTeamNumber;
  TeamRecord& team = Team();
  TeamMisc& misc = Misc();
  CoachRecord& coach = Coach();
  TeamGamePlan& plan = Plan();
  plan.UseTeamFontForPlayerIcons = c.UseTeamFontCheck ? 1 : 0;
  // The mark keeps contact data the window took over; without any there is nothing for it to
  // keep, and a team shown and left unchanged keeps its record as it was.
  for (const std::string* field : {&c.Address, &c.CityAddress, &c.State, &c.Zip, &c.Phone, &c.Email})
    if (!Trim(*field).empty()) team.ContactDataMarker = 1;
  team.PenaltyFrequency = static_cast<uint8_t>(c.PenaltyScroll);
  team.ScheduleStrength = static_cast<uint8_t>(c.SkedScroll);
  // The empty last entry of the park list keeps the team's park.
  if (c.ParkListIndex >= 0 && c.ParkListIndex < static_cast<int>(c.ParkOrder.size()) &&
      c.ParkOrder[static_cast<std::size_t>(c.ParkListIndex)] != 0)
    team.HomePark = static_cast<int16_t>(c.ParkOrder[static_cast<std::size_t>(c.ParkListIndex)]);
  team.LocationName = Left(c.City, 15);
  team.Nickname = Left(c.Nickname, 15);
  team.Abbreviation = Left(c.Abbreviation, 3);
  for (int i = 1; i <= 6; ++i) coach.AliasCodes[i] = Left(c.AkaText[i], 3);
  coach.AlternateNickname = Left(c.AlternateNickname, 25);
  for (int i = 1; i <= 3; ++i) misc.AbbreviationCopies[i] = Left(c.AkaText[i], 3);
  team.CoachName = Left(c.Coach, 20);
  team.CityAddress = Left(c.CityAddress, 20);
  team.State = Left(c.State, 2);
  team.Email = Left(c.Email, 30);
  team.Zip = Left(c.Zip, 5);
  team.Address = Left(c.Address, 30);
  team.Phone = Left(c.Phone, 12);
  misc.InstantMessage = Left(Trim(c.InstantMessage), 18);
  misc.TimeZone = static_cast<uint8_t>(std::max(c.TimeZoneIndex, 0));
  misc.AnthemChoice = static_cast<uint8_t>(std::max(c.AnthemIndex, 0));
  misc.RealWins = static_cast<uint8_t>(*RealFigure(c.RealStatsText[1], 255));
  misc.RealLosses = static_cast<uint8_t>(*RealFigure(c.RealStatsText[2], 255));
  misc.RealTies = static_cast<uint8_t>(*RealFigure(c.RealStatsText[3], 255));
  misc.RealSeasonFigureA = static_cast<int16_t>(*RealFigure(c.RealStatsText[4], 32767));
  misc.RealSeasonFigureB = static_cast<int16_t>(*RealFigure(c.RealStatsText[5], 32767));
  team.TeamType = c.TeamTypeOption == 2 ? "D" : c.TeamTypeOption == 3 ? "C" : "P";
  TakeOverYear();
  const std::string city = Trim(c.City);
  if (Session.GameSessionActive == "Y") {
    const int loaded = League.SlotTeamNumber[League.CurrentTeamSlot];
    if (loaded >= 1 && loaded <= MaxTeamNumber) League.TeamCityNames[loaded] = city;
  }
  League.TeamCityNames[t] = city;
  return true;
}

// Writes the location-name file, and with `withTeam` the team's files, as one save: all of
// them or none. A failure is told once, with what could not be written and why, and whether
// the files are as they were. True when saved.
bool SaveTeamInformation(bool withTeam) {
  // The saves inside tell nothing themselves: the one message below says it all.
  ForgetFailedWrite();
  // Records the files already hold are not written again: a team shown and left unchanged
  // leaves its files and their times as they were.
  const OneSaveOutcome outcome = SaveAsOne([&] {
    UnchangedRecordsKept unchanged;
    return SaveCityFile() && (!withTeam || SaveTeamFiles());
  });
  if (outcome.saved) return true;
  const std::string& failed = outcome.failedFiles;
  const std::string what = failed.empty() ? "The file " + LeagueFilePath(CityFileName) + " could not be written" + WhyNotWritten() + "."
                                          : "These files could not be written: " + failed + ".";
  std::string left;
  if (!outcome.leftAsBefore)
    left = " The team has not been saved, and its files could not all be put back yet: that is done at the next save "
           "that finds room, or when the league is next opened.";
  else if (withTeam)
    left = " The team has not been saved: its files and the location-name file are as they were.";
  else
    left = " The team's location has not been saved: the location-name file is as it was.";
  ShowMessage(what + left, "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

enum class TakeOver { Refused, NotSaved, Saved };

// The fields taken over and saved with the location names (with the team's files when
// `withTeam`). A save that failed leaves the names in memory as the file holds them, so no
// later save writes one team's new location beside its old files.
TakeOver TakeOverAndSave(bool withTeam) {
  const auto cityNames = League.TeamCityNames;
  if (!TakeOverDisplayedTeam()) return TakeOver::Refused;
  if (SaveTeamInformation(withTeam)) return TakeOver::Saved;
  League.TeamCityNames = cityNames;
  return TakeOver::NotSaved;
}

}  // namespace

bool SaveDisplayedTeam() { return TakeOverAndSave(CreatingTeam()) != TakeOver::Refused; }

void ClickTeamInformationList(int index) {
  auto& c = Info();
  if (index < 0 || index >= static_cast<int>(c.TeamListNumbers.size())) return;
  // The shown team stays shown while it is not saved: its edits are not lost.
  if (League.CurrentTeamNumber != 0 && TakeOverAndSave(true) != TakeOver::Saved) return;
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = c.TeamListNumbers[static_cast<std::size_t>(index)];
  League.SlotTeamNumber[1] = static_cast<int16_t>(League.CurrentTeamNumber);
  c.TeamListIndex = index;
  LoadTeam();
  DisplayTeam();
}

void ChangeAbbreviation(const std::string& text) {
  auto& c = Info();
  c.Abbreviation = text;
  if (Left(text, 3).find_first_of("/\\*!@?#=") == std::string::npos) return;
  ShowMessage(InvalidAbbreviationMessage, ProgramTitle, MsgButtons::Ok);
  c.Abbreviation = TeamShown() ? Left(Trim(Team().LocationName), 3) : "";
}

void ChooseTeamType(int option) {
  auto& c = Info();
  if (option < 1 || option > 3) return;
  c.TeamTypeOption = option;
  if (!TeamShown()) return;
  switch (option) {
    case 1:
      c.PenaltyVisible = true;
      c.SkedVisible = false;
      Team().TeamType = "P";
      ShowCaliber();
      break;
    case 2:
      c.PenaltyScroll = 3;
      c.PenaltyVisible = false;
      c.SkedVisible = false;
      Team().TeamType = "D";
      CaliberNotApplicable();
      break;
    default:
      c.PenaltyVisible = true;
      c.SkedVisible = true;
      Team().TeamType = "C";
      CaliberNotApplicable();
      break;
  }
}

void ChooseTeamCaliber(int index) {
  if (!TeamShown() || index < 0 || index > 1) return;
  Misc().TeamCaliber = static_cast<uint8_t>(index);
  ShowCaliber();
}

void MovePenaltyScroll(int value) {
  auto& c = Info();
  c.PenaltyScroll = std::clamp(value, 1, 5);
  c.PenaltyLabel = "Pen: " + std::to_string(c.PenaltyScroll);
}

void MoveScheduleScroll(int value) {
  auto& c = Info();
  c.SkedScroll = std::clamp(value, 1, 10);
  if (TeamShown()) Team().ScheduleStrength = static_cast<uint8_t>(c.SkedScroll);
  c.SkedLabel = "Sked: " + std::to_string(c.SkedScroll);
}

void ClickTeamColorButton(TeamColorButton button) {
  if (!SaveDisplayedTeam()) return;
  TeamMisc& misc = Misc();
  TeamGamePlan& plan = Plan();
  int32_t* field = nullptr;
  switch (button) {
    case TeamColorButton::HomeText: field = &misc.HomeTextColor; break;
    case TeamColorButton::HomeBack: field = &misc.HomeBackColor; break;
    case TeamColorButton::RoadText: field = &misc.RoadTextColor; break;
    case TeamColorButton::RoadBack: field = &misc.RoadBackColor; break;
    case TeamColorButton::AltText: field = &plan.AltTextColor; break;
    case TeamColorButton::AltBack: field = &plan.AltBackColor; break;
    case TeamColorButton::RoadTrim: field = &plan.TeamColorsCopy[1]; break;
    case TeamColorButton::HomeTrim: field = &plan.TeamColorsCopy[2]; break;
    case TeamColorButton::AltTrim: field = &plan.TeamColorsCopy[3]; break;
  }
  if (const auto chosen = TeamBoard.ChooseColor(*field); chosen && !ColourOutOfRange(*chosen)) {
    *field = *chosen;
    if (button == TeamColorButton::AltText) misc.BorderColor = *chosen;
  }
  DisplayTeam();
}

void ReverseHomeRoadColors() {
  if (!TeamShown()) return;
  TeamMisc& misc = Misc();
  std::swap(misc.HomeBackColor, misc.RoadBackColor);
  std::swap(misc.HomeTextColor, misc.RoadTextColor);
  DisplayTeam();
}

void ClickTeamFontButton() {
  if (!TeamShown()) return;
  const auto chosen = TeamBoard.ChooseFont(Trim(Plan().TeamFontName));
  if (!chosen) return;
  Plan().TeamFontName = Left(*chosen, 20);
  const int slotTeam = League.SlotTeamNumber[League.CurrentTeamSlot];
  if (slotTeam >= 1 && slotTeam <= MaxTeamNumber) League.CurrentTeamNumber = slotTeam;
  ApplyTeamFont();
  Info().TeamFontName = Trim(Plan().TeamFontName);
}

bool TeamInformationOk() {
  // A save that failed was told; the window hides all the same (its close box is "Ok" too).
  if (ModifyingAll()) return League.CurrentTeamNumber <= 0 || TakeOverAndSave(true) != TakeOver::Refused;
  return !TeamShown() || SaveDisplayedTeam();
}

}  // namespace gv
