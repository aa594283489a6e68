/*
 * Carries the league's basic rules between LeagueRules, the stored record, and the controls of
 * RulesForm. Showing the page fills the lists and sets the controls from the record; a later save
 * reads the controls back into it, either in one go or in three stages. Certain lists and option
 * groups bypass the save and write their byte at the moment of the click. Small tables tie a
 * control's name to the record byte it edits, so showing and storing work from the same pairs. The
 * page has to be shown before clicks arrive, because a list click is checked against the entries
 * put there.
 */
#include "leaguetools/GameRulesPage.h"

#include <cstdint>
#include <vector>

#include "league/LeagueRules.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/RulesYearDefaults.h"

namespace gv {
namespace {

// One row serves both directions: ShowGameRulesPage reads the byte through the member pointer, and
// StoreGameRulesPage writes it back when its stage comes up.
struct CheckField {
  const char* control;
  uint8_t LeagueRulesRecord::*field;
  int stage;  // the stage of Save that stores it
};

// The page's 1/0 check boxes, each with the byte it edits.
const std::vector<CheckField>& PageChecks() {
  // Built once, on the first call. The control names must match the form's spelling exactly,
  // capitals included, since they are the lookup keys.
  static const std::vector<CheckField> checks = {
      {"KoOptionTo5or10Check", &LeagueRulesRecord::KickoffOptionTo5or10, 1},
      {"UseKickoffSetupZonesCheck", &LeagueRulesRecord::UseKickoffSetupZones, 2},
      {"Kickoff4thAnd15OptionCheck", &LeagueRulesRecord::Kickoff4thAnd15Option, 2},
      {"ScoringPlaysBoothReplayCheck", &LeagueRulesRecord::ScoringPlaysBoothReplay, 3},
      {"TurnoverPlaysBoothReplayCheck", &LeagueRulesRecord::TurnoverPlaysBoothReplay, 3},
      {"DefensiveAudiblesCheck", &LeagueRulesRecord::DefensiveAudibles, 1},
      {"AudibleTimerCheck", &LeagueRulesRecord::AudibleTimer, 2},
      {"PlayOvertimeCheck", &LeagueRulesRecord::PlayOvertime, 3},
      {"HOMEFIELDCHECK", &LeagueRulesRecord::HomeFieldAdvantage, 3},
      {"TwoPointCheck", &LeagueRulesRecord::TwoPointConversion, 3},
      {"HighSchoolCheck", &LeagueRulesRecord::HighSchool, 3},
      {"PrePlayAnalysisCheck", &LeagueRulesRecord::PrePlayAnalysis, 3},
      {"AllTimeRecordCheck", &LeagueRulesRecord::AllTimeRecords, 3},
      {"HashmarkCheck", &LeagueRulesRecord::Hashmarks, 2},
      {"SuspensionsCheck", &LeagueRulesRecord::Suspensions, 1},
      {"EjectionsCheck", &LeagueRulesRecord::Ejections, 1},
      {"TwoMinuteWarningCheck", &LeagueRulesRecord::TwoMinuteWarning, 1},
      {"DeleteLastPlayCheck", &LeagueRulesRecord::DeleteLastPlay, 1},
      {"DefensiveMismatchWarningCheck", &LeagueRulesRecord::DefensiveMismatchWarning, 3},
      {"DeferCheck", &LeagueRulesRecord::DeferOption, 3},
      {"SpecialTeamsCoverageCheck", &LeagueRulesRecord::SpecialTeamsCoverage, 2},
  };
  return checks;
}

// A list stored on click: its byte and what is added to the index to give the stored value.
struct ClickList {
  const char* control;
  uint8_t LeagueRulesRecord::*field;
  // Must mirror what ShowGameRulesPage subtracts when selecting. MinuteList starts at "1", so
  // index 14 stores 15 minutes, and showing 15 selects index 14 again.
  int offset;
};

const std::vector<ClickList>& ClickLists() {
  static const std::vector<ClickList> lists = {
      {"ChallengeList", &LeagueRulesRecord::ReplayChallenges, 0},
      {"AudiblesList", &LeagueRulesRecord::Audibles, 0},
      {"MinuteList", &LeagueRulesRecord::QuarterMinutes, 1},
      {"HomefieldList", &LeagueRulesRecord::HomeField, 0},
      {"TimeoutList", &LeagueRulesRecord::Timeouts, 0},
      {"OverTimeTimeoutList", &LeagueRulesRecord::OvertimeTimeouts, 0},
  };
  return lists;
}

// Both ends are included, so Numbered(2, 15, " Min") gives 14 entries from "2 Min" to "15 Min".
std::vector<std::string> Numbered(int first, int last, const std::string& suffix = "") {
  std::vector<std::string> items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n) + suffix);
  return items;
}

// Fills a list and selects `index` (none when it is outside the entries).
void FillList(const char* name, std::vector<std::string> items, int index) {
  FormControl& list = RulesForm.At(name);
  // The entries are replaced before the index is tested, so the range is that of the new list, not
  // the one shown earlier.
  list.Items = std::move(items);
  list.ListIndex = index >= 0 && index < static_cast<int>(list.Items.size()) ? index : -1;
}

// Guards the casts in StoreGameRulesPage: without it, an index of -1 would be stored as 255 in a
// byte.
bool Selected(const FormControl& list) {
  return list.ListIndex >= 0 && list.ListIndex < static_cast<int>(list.Items.size());
}

}  // namespace

void ShowGameRulesPage() {
  LeagueRulesRecord& r = LeagueRules;
  // AudiblesList holds "None" plus 1 to 99, so index 99 is its last entry. A larger count would
  // leave the list with nothing selected.
  if (r.Audibles > 99) r.Audibles = 99;

  std::vector<std::string> challenges{"None"};
  for (const std::string& n : Numbered(1, 9)) challenges.push_back(n);
  std::vector<std::string> audibles{"None"};
  for (const std::string& n : Numbered(1, 99, "/half")) audibles.push_back(n);
  // Index 0 stands for one minute, hence the "- 1" when the list is filled. A stored length of 0
  // gives index -1 and no selection, and the save then leaves that 0 alone.
  std::vector<std::string> overtime{"1 Min"};
  for (const std::string& n : Numbered(2, 15, " Min")) overtime.push_back(n);

  FillList("ExtraPointKickLineList", {"2 Yard Line", "15 Yard Line"}, r.ExtraPointKickLine);
  FillList("ChallengeList", challenges, r.ReplayChallenges);
  FillList("AudiblesList", audibles, r.Audibles);
  FillList("OvertimeLengthList", overtime, r.OvertimeLength - 1);
  FillList("MinuteList", Numbered(1, 20), r.QuarterMinutes - 1);
  FillList("TimeoutList", Numbered(0, 99), r.Timeouts);
  FillList("OverTimeTimeoutList", Numbered(0, 99), r.OvertimeTimeouts);
  // A value above 5 is shown as "Use Actual Stadium", but the record keeps its number until the
  // user clicks an entry.
  FillList("HomefieldList",
           {"Use Actual Stadium", "Advantage Of 1", "Advantage Of 2", "Advantage Of 3", "Advantage Of 4",
            "Advantage Of 5"},
           r.HomeField > 5 ? 0 : r.HomeField);
  // The record holds the position in this list, not the yard line: a stored 3 selects "30".
  // Reordering the entries would change the meaning of saved leagues.
  FillList("LandingZoneTBList", {"NA", "20", "25", "30", "35", "40"}, r.LandingZoneTouchback);

  // Only 1 counts as on. Any other value shows as unchecked, and the next save of that stage turns
  // it into 0.
  for (const CheckField& c : PageChecks()) RulesForm.At(c.control).Checked = r.*c.field == 1;
  RulesForm.At("TICKERCHECK").Checked = r.TenMinuteTicker == "Y";
  for (int i = 1; i <= 3; ++i) {
    RulesForm.At("ProOvertimeOption", i).Checked = r.ProOvertime == i;
    RulesForm.At("ProPlayoffOvertimeOption", i).Checked = r.ProPlayoffOvertime == i;
  }

  // Writing the year must not apply the year defaults over the stored rules.
  RulesWindow.WritingRulesYear = true;
  RulesForm.At("RulesYearText").Caption = std::to_string(r.RulesYear);
  RulesWindow.WritingRulesYear = false;
  ShowRulesYearControls();
}

void GameRulesListClicked(const std::string& name, int index) {
  for (const ClickList& c : ClickLists()) {
    if (name != c.control) continue;
    FormControl& list = RulesForm.At(name);
    // Tested before anything changes, so a rejected click leaves the list and the record as they
    // were.
    if (index < 0 || index >= static_cast<int>(list.Items.size())) return;
    list.ListIndex = index;
    LeagueRules.*c.field = static_cast<uint8_t>(index + c.offset);
    return;
  }
}

void GameRulesOptionClicked(const std::string& buttons, int index) {
  // Highest button index of the group, counted from 0: 3 means four buttons. A field still null
  // after the name tests marks an unknown group.
  int last = -1;
  uint8_t LeagueRulesRecord::*field = nullptr;
  if (buttons == "TouchbackKickoff") {
    last = 3;
    field = &LeagueRulesRecord::KickoffTouchback;
  } else if (buttons == "BallSpotEndZOneOption") {
    last = 2;
    field = &LeagueRulesRecord::TouchbackSpot;
  }
  if (field == nullptr || index < 0 || index > last) return;
  // Clears the other buttons of the group as well, so exactly one stays checked.
  for (int i = 0; i <= last; ++i) RulesForm.At(buttons, i).Checked = (i == index);
  LeagueRules.*field = static_cast<uint8_t>(index);
}

void StoreGameRulesPage(int stage) {
  LeagueRulesRecord& r = LeagueRules;
  // Stage 0 passes every test, while stage 2 passes only in(2).
  const auto in = [stage](int s) { return stage == 0 || stage == s; };
  for (const CheckField& c : PageChecks()) {
    if (in(c.stage)) r.*c.field = RulesForm.At(c.control).Checked ? 1 : 0;
  }
  if (in(1)) {
    // Lists left without a selection keep the record's value.
    for (const char* name : {"TimeoutList", "OverTimeTimeoutList"}) {
      const FormControl& list = RulesForm.At(name);
      if (!Selected(list)) continue;
      (name == std::string("TimeoutList") ? r.Timeouts : r.OvertimeTimeouts) = static_cast<uint8_t>(list.ListIndex);
    }
    const FormControl& landing = RulesForm.At("LandingZoneTBList");
    // Asks the check box rather than the record, because that box's own byte is not stored until
    // stage 2 and may still hold the old value here. With the box off, the landing zone is forced
    // to 0 ("NA") whatever the list shows.
    if (!RulesForm.At("UseKickoffSetupZonesCheck").Checked) {
      r.LandingZoneTouchback = 0;
    } else if (Selected(landing)) {
      r.LandingZoneTouchback = static_cast<uint8_t>(landing.ListIndex);
    }
  }
  if (in(2)) {
    const FormControl& overtime = RulesForm.At("OvertimeLengthList");
    if (Selected(overtime)) r.OvertimeLength = static_cast<uint8_t>(overtime.ListIndex + 1);
  }
  if (!in(3)) return;
  const FormControl& xp = RulesForm.At("ExtraPointKickLineList");
  if (Selected(xp)) r.ExtraPointKickLine = static_cast<uint8_t>(xp.ListIndex);
  // With none of the three buttons checked, the stored kickoff line stays as it is.
  if (RulesForm.At("Option30").Checked) r.KickoffLine = 30;
  if (RulesForm.At("Option35").Checked) r.KickoffLine = 35;
  if (RulesForm.At("Option40").Checked) r.KickoffLine = 40;
  // Unlike the choices around it, this one has no "keep" case: anything but a checked
  // ENDLINEOPTION stores "GOALLINE".
  r.GoalpostLocation = RulesForm.At("ENDLINEOPTION").Checked ? "ENDLINE" : "GOALLINE";
  if (RulesForm.At("KICKSPOTOPTION").Checked) {
    r.FieldGoalMissLine = "LINE+7";
  } else if (RulesForm.At("SCRIMMAGELINEOPTION").Checked) {
    r.FieldGoalMissLine = "LINE";
  } else if (RulesForm.At("YARD20OPTION").Checked) {
    r.FieldGoalMissLine = "20";
  }
  r.TenMinuteTicker = RulesForm.At("TICKERCHECK").Checked ? "Y" : "N";
  for (int i = 1; i <= 3; ++i) {
    // A group with no button checked, as when the stored value lies outside 1 to 3, leaves its
    // byte unchanged.
    if (RulesForm.At("ProOvertimeOption", i).Checked) r.ProOvertime = static_cast<uint8_t>(i);
    if (RulesForm.At("ProPlayoffOvertimeOption", i).Checked) r.ProPlayoffOvertime = static_cast<uint8_t>(i);
  }
}

}  // namespace gv
