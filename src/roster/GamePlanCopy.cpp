/*
 * Copies one side of another team's saved game plan into the plan being edited, and exports a
 * team's coach to a file of its own. An import takes a row of the sorted team lists, so
 * GamePlanBuildTeamLists has to run first; it reads that team's record from the plan file and
 * changes the edited plan in memory only. An export first saves the team, then lets a window
 * choose the folder, then writes the plan record followed by the player settings block. The
 * commands and their windows pass folder, file name and team through the shared CoachExchange.
 */
#include "roster/GamePlanCopy.h"

#include "archive/CoachFile.h"

#include <cstdio>
#include <string>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Today.h"
#include "platform/WindowOpener.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"

namespace gv {

CoachExchangeState CoachExchange;

namespace {

constexpr int CellCount = 28;
// Five layers of 28 cells are 140 entries, so a CopyFirst with this count writes indexes 0 to 139
// and leaves any later ones alone.
constexpr int FiveLayers = 5 * CellCount;

template <class Table>
void CopyAll(const Table& from, Table& to) {
  to = from;
}
template <class Table>
void CopyFirst(const Table& from, Table& to, int count) {
  for (int i = 0; i < count; ++i) to[i] = from[i];
}

// Keeps league and city names from being taken as part of a path: "A..B/C" becomes "A_B_C". A
// single dot stays.
std::string SafeName(std::string s) {
  s = Replace(s, "..", "_");
  for (char& c : s)
    if (c == '\\' || c == '/' || c == ':') c = '_';
  return s;
}

// The edited plan: that of the team in CurrentTeamSlot.
TeamGamePlan* EditedPlan() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return nullptr;
  const int team = League.SlotTeamNumber[s];
  if (team < 1 || team > MaxTeamNumber) return nullptr;
  return &League.GamePlans[team];
}

// Row is a position in the sorted lists, not a team number. False means the edited plan is
// unchanged, whether the row was out of range, the user declined or the record could not be read.
bool ImportFrom(int row, bool offense) {
  const auto& numbers = CoachExchange.SortedTeamNumbers;
  if (row < 0 || row >= static_cast<int>(numbers.size())) return false;
  const int source = numbers[static_cast<std::size_t>(row)];
  const std::string q = std::string(offense ? "Import Offense From " : "Import Defense From ") +
                        League.TeamCityNames[source] + "?";
  if (ShowMessage(q, q, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  TeamGamePlan* plan = EditedPlan();
  if (plan == nullptr) return false;
  TeamGamePlan& scratch = League.GamePlans[CoachFileLastRecord];
  // The saved record must be in the file; a missing file or record is not copied.
  bool readable = false;
  {
    // Records count from 1, so team 3 needs a file longer than two records. The inner block ends
    // this file object before ReadGamePlan goes to the same file.
    RecordFile file(GamePlanFilePath(), TeamGamePlan::RecordLength);
    readable = file.LengthBytes() > static_cast<int64_t>(source - 1) * TeamGamePlan::RecordLength;
  }
  // Read into a local first, so a failed read leaves the shared scratch entry as it was.
  TeamGamePlan read;
  if (!readable || !ReadGamePlan(source, read)) {
    ShowMessage("The game plan of " + Trim(League.TeamCityNames[source]) + " could not be read from " +
                    GamePlanFilePath() + ". Nothing was copied.",
                "Import");
    return false;
  }
  scratch = read;
  if (offense) CopyOffensePlan(scratch, *plan);
  else CopyDefensePlan(scratch, *plan);
  return true;
}

}  // namespace

// The two lists run in parallel: entry i of both is the same team. Teams with a blank city name
// are left out, so rows and team numbers differ even before sorting.
void GamePlanBuildTeamLists() {
  std::vector<int>& numbers = CoachExchange.SortedTeamNumbers;
  std::vector<std::string>& names = CoachExchange.SortedTeamNames;
  numbers.clear();
  names.clear();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = RTrim(League.TeamCityNames[t]);
    if (name.empty()) continue;
    numbers.push_back(t);
    names.push_back(name);
  }
  // Names and numbers are swapped together, or a row would import from the wrong team. The
  // comparison is by character code, so capitals come before small letters.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i; j < names.size(); ++j)
      if (names[i] > names[j]) {
        std::swap(names[i], names[j]);
        std::swap(numbers[i], numbers[j]);
      }
}

// Writes only offense tables, so the defense of the edited plan survives; CopyDefensePlan is its
// counterpart.
void CopyOffensePlan(const TeamGamePlan& from, TeamGamePlan& to) {
  CopyAll(from.ShotgunOption, to.ShotgunOption);
  CopyAll(from.PlayActionOption, to.PlayActionOption);
  CopyAll(from.RunWeakOption, to.RunWeakOption);
  CopyAll(from.RunCounterOption, to.RunCounterOption);
  CopyAll(from.ExtraPassBlockersOption, to.ExtraPassBlockersOption);
  CopyAll(from.ReservedOffenseOption, to.ReservedOffenseOption);
  CopyAll(from.OffenseSpecialAdjust, to.OffenseSpecialAdjust);
  CopyAll(from.OffenseSpecialFormation, to.OffenseSpecialFormation);
  CopyAll(from.RunPercent, to.RunPercent);
  CopyFirst(from.OffenseFormationSlots, to.OffenseFormationSlots, FiveLayers);
  // The sixth layer (the trick pass, and the kept sixth run layer) stays the edited plan's.
  CopyFirst(from.RunTypeWeights, to.RunTypeWeights, FiveLayers);
  CopyFirst(from.PassTypeWeights, to.PassTypeWeights, FiveLayers);
  // Only entries 0 to 10 are taken over; anything beyond them remains the edited plan's.
  CopyFirst(from.OffenseFieldPositionAdjust, to.OffenseFieldPositionAdjust, 11);
}

void CopyDefensePlan(const TeamGamePlan& from, TeamGamePlan& to) {
  CopyAll(from.Blitz1Option, to.Blitz1Option);
  CopyAll(from.Blitz2Option, to.Blitz2Option);
  CopyAll(from.Blitz3Option, to.Blitz3Option);
  CopyAll(from.Blitz4PlusOption, to.Blitz4PlusOption);
  CopyAll(from.DbBlitzOption, to.DbBlitzOption);
  CopyAll(from.KeyRunnersOption, to.KeyRunnersOption);
  CopyAll(from.DoubleReceiverOption, to.DoubleReceiverOption);
  CopyAll(from.DoubleTwoReceiversOption, to.DoubleTwoReceiversOption);
  CopyAll(from.ManCoverageOption, to.ManCoverageOption);
  CopyAll(from.VaryCoverDepthOption, to.VaryCoverDepthOption);
  CopyAll(from.LineSlantOption, to.LineSlantOption);
  CopyAll(from.CornerbackSwapOption, to.CornerbackSwapOption);
  CopyAll(from.QbSpyOption, to.QbSpyOption);
  CopyAll(from.RunVsThreeBacksOption, to.RunVsThreeBacksOption);
  CopyAll(from.SwapDefensiveEndsOption, to.SwapDefensiveEndsOption);
  CopyAll(from.SwapOutsideLinebackersOption, to.SwapOutsideLinebackersOption);
  CopyAll(from.DefenseSpecialAdjust, to.DefenseSpecialAdjust);
  CopyAll(from.DefenseSpecialFormation, to.DefenseSpecialFormation);
  to.Goalline = from.Goalline;
  to.BaseDefenseFormation = from.BaseDefenseFormation;
  CopyAll(from.FormationOverrides, to.FormationOverrides);
  // As on offense, entries past the fifth layer keep the edited plan's values.
  CopyFirst(from.DefenseFormationSlots, to.DefenseFormationSlots, FiveLayers);
  CopyFirst(from.DefenseCallWeights, to.DefenseCallWeights, FiveLayers);
  CopyFirst(from.DefenseFieldPositionAdjust, to.DefenseFieldPositionAdjust, 11);
}

bool GamePlanImportOffense(int row) { return ImportFrom(row, true); }
bool GamePlanImportDefense(int row) { return ImportFrom(row, false); }

// City "Dallas" in league "My:League" gives "My_League DALLAS Coach ", then the date and ".coa".
// The date is not passed through SafeName, so callers must supply one that is fit for a file name.
std::string CoachFileName(int team, const std::string& date) {
  const std::string city = team >= 1 && team <= MaxTeamNumber ? League.TeamCityNames[team] : std::string();
  return SafeName(RulesDerived.LeagueFolderName) + " " + SafeName(UCase(city)) + " Coach " + date + ".coa";
}

// Needs ExportTargetFolder set beforehand, and sets ExportedFileName only on success. It goes by
// CurrentTeamNumber and leaves CurrentTeamSlot at 1 afterwards.
bool ExportOneCoach() {
  const int team = League.CurrentTeamNumber;
  if (team < 1 || team > MaxTeamNumber) return false;
  std::string folder = CoachExchange.ExportTargetFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  const std::string name = CoachFileName(team, TodayDateText());
  League.CurrentTeamSlot = 1;
  // The marks stay in the team's plan in memory; the plan itself is not saved here.
  TeamGamePlan& plan = League.GamePlans[team];
  plan.TeamNumber = static_cast<uint8_t>(team);
  plan.CoachFileEdition = CoachFileEditionWord;
  const CoachPlayerSettingsBlock block = BuildCoachBlock(team);
  // The file is made beside its place and takes its name only when it is whole: a failure
  // leaves no part of a coach file, and a file of that name as it was.
  const std::string path = folder + name;
  const std::string part = path + TemporaryFileSuffix;
  ForgetFailedWrite();
  // Clears away a part file left by an earlier attempt, so the record goes into a new one.
  DeleteFile(part);
  bool written = false;
  {
    RecordFile file(part, TeamGamePlan::RecordLength);
    // Each step runs only if the one before succeeded. The block then closes the file before
    // WriteCoachBlock and the rename use the same path.
    written = file.IsOpen() && file.WriteFreshRecord(1, plan) && file.Flush();
  }
  written = written && WriteCoachBlock(part, block) && RenameFile(part, path);
  if (!written) {
    // The reason is fetched before the delete, so that a failing delete cannot replace it.
    const std::string why = WhyNotWritten();
    DeleteFile(part);
    ShowMessage("The coach file " + path + " could not be written" + why + ". The coach was not exported.",
                "Export Coach", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  CoachExchange.ExportedFileName = name;
  return true;
}

void CoachExportCommand() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  const int team = League.CurrentTeamNumber;
  if (team < 1 || team > MaxTeamNumber) return;
  // The team's save writes its plan too; a failed one has named its file and why, and the
  // export does not go on from a plan the league does not hold.
  League.GamePlans[team].TeamNumber = static_cast<uint8_t>(team);
  if (!SaveTeamFiles()) return;
  // The league folder is the default; the window may put another folder, or the word CANCEL, in
  // its place.
  CoachExchange.ExportTargetFolder = Folders.LeagueFolder;
  OpenWindowByName("FBExportOneCoach");
  std::string folder = CoachExchange.ExportTargetFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  // The backslash has already been added by now, so the cancel word is compared with it.
  if (folder == "CANCEL\\") return;
  CoachExchange.ExportTargetFolder = folder;
  Report.ReportFilePath = folder;
  if (!ExportOneCoach()) return;
  ShowMessage("The file " + CoachExchange.ExportedFileName + " has been saved in the folder:\r\r" + folder,
              "Manager Saved!");
}

void CoachImportCommand() {
  // The team number is set just for the window's use and goes back to 0 once the call returns, so
  // 0 means no import is under way.
  CoachExchange.CoachImportTeam = League.CurrentTeamNumber;
  OpenWindowByName("IMPORTCOACHESFORM");
  CoachExchange.CoachImportTeam = 0;
}

}  // namespace gv
