/*
 * Derives kicking, goalpost and coverage rules from the league's rules year and mirrors them in
 * the window's controls. Typing a year stores it in LeagueRules first, then applies the defaults,
 * and redraws the controls only if defaults were applied. The penalty rules take a separate path
 * that runs only after the user confirms.
 */
#include "leaguetools/RulesYearDefaults.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "leaguetools/PenaltyOptions.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/ToolMessages.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// The year the box's text stands for: rounded to a whole number; a text that is no number,
// or a number the year field cannot hold, is 0 (Save refuses it as no valid year).
int16_t TypedYear(const std::string& text) {
  const double v = Val(text);
  if (!std::isfinite(v)) return 0;
  const long long year = RoundEven(v);
  // Checked before the narrowing cast: 40000 exceeds the field's 32767 and becomes 0, which gets
  // no defaults.
  if (year < std::numeric_limits<int16_t>::min() || year > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(year);
}

// A chosen value outside first to last leaves the whole group unticked.
void SelectOnly(const std::string& name, int first, int last, int chosen) {
  for (int i = first; i <= last; ++i) RulesForm.At(name, i).Checked = (i == chosen);
}

}  // namespace

bool ApplyRulesYearDefaults(LeagueRulesRecord& r) {
  if (r.LeagueType == "C") return false;
  const int year = r.RulesYear;
  if (year <= 1920 || year >= 2100) return false;
  // Tested before the wider range below, so 1985 gives "LINE" while 1995 falls through to
  // "LINE+7".
  if (year >= 1973 && year <= 1994) {
    r.FieldGoalMissLine = "LINE";
  } else if (year >= 1972) {
    r.FieldGoalMissLine = "LINE+7";
  } else {
    r.FieldGoalMissLine = "20";
  }
  r.Marker514 = 33;
  r.ExtraPointKickLine = year > 2014 ? 1 : 0;
  r.KickoffTouchback = year >= 2016 ? 1 : 0;
  // From 1933 on neither branch runs, and the record keeps the goalpost location it had.
  if (year <= 1926) {
    r.GoalpostLocation = "GOALLINE";
  } else if (year <= 1932) {
    r.GoalpostLocation = "ENDLINE";
  }
  r.SpecialTeamsCoverage = year >= 2016 ? 1 : 0;
  return true;
}

// The year limit matches the 2016 start in ApplyRulesYearDefaults; change both together.
bool SpecialTeamsCoverageAvailable(const LeagueRulesRecord& r) {
  return r.RulesYear > 2015 && r.LeagueType != "C";
}

void ShowRulesYearControls() {
  const LeagueRulesRecord& r = LeagueRules;
  SelectOnly("BallSpotEndZOneOption", 0, 2, r.TouchbackSpot);
  SelectOnly("TouchbackKickoff", 0, 3, r.KickoffTouchback);
  FormControl& xp = RulesForm.At("ExtraPointKickLineList");
  // An index past the end of the list shows no selection.
  xp.ListIndex = r.ExtraPointKickLine < static_cast<int>(xp.Items.size()) ? r.ExtraPointKickLine : -1;

  // Cleared first because the tests below only tick: a kickoff line of 45 leaves all three kickoff
  // options off.
  for (const char* name : {"GOALLINEOPTION", "ENDLINEOPTION", "KICKSPOTOPTION", "SCRIMMAGELINEOPTION",
                           "YARD20OPTION", "Option30", "Option35", "Option40"}) {
    RulesForm.At(name).Checked = false;
  }
  const std::string goalposts = Trim(r.GoalpostLocation);
  if (goalposts == "GOALLINE") RulesForm.At("GOALLINEOPTION").Checked = true;
  if (goalposts == "ENDLINE") RulesForm.At("ENDLINEOPTION").Checked = true;
  const std::string missLine = Trim(r.FieldGoalMissLine);
  if (missLine == "LINE+7") {
    RulesForm.At("KICKSPOTOPTION").Checked = true;
  } else if (missLine == "20") {
    RulesForm.At("YARD20OPTION").Checked = true;
  } else {
    // Any other text, not just "LINE", shows as the scrimmage line.
    RulesForm.At("SCRIMMAGELINEOPTION").Checked = true;
  }
  if (r.KickoffLine == 30) RulesForm.At("Option30").Checked = true;
  if (r.KickoffLine == 35) RulesForm.At("Option35").Checked = true;
  if (r.KickoffLine == 40) RulesForm.At("Option40").Checked = true;

  FormControl& coverage = RulesForm.At("SpecialTeamsCoverageCheck");
  coverage.Checked = r.SpecialTeamsCoverage == 1;
  coverage.Enabled = SpecialTeamsCoverageAvailable(r);
}

void RulesYearTextChanged() {
  if (RulesWindow.WritingRulesYear) return;
  LeagueRules.RulesYear = TypedYear(RulesForm.At("RulesYearText").Caption);
  // While 1985 is typed, 1, 19 and 198 are stored but lie outside the range, so defaults wait for
  // the fourth digit.
  if (!ApplyRulesYearDefaults(LeagueRules)) return;
  ShowRulesYearControls();
}

std::string DefaultRulesQuestion(const LeagueRulesRecord& r) {
  return "Set Penalty Rules To " + std::to_string(r.RulesYear) + " " +
         (r.LeagueType == "C" ? "College Rules" : "Pro Rules") + "?";
}

void DefaultRulesCommand() {
  if (!AskBeforeChange(DefaultRulesQuestion(LeagueRules))) return;
  // The rules are set before they are displayed, so the page shows the new values.
  SetEraRulesFromYear();
  DisplayPenaltyRules();
}

}  // namespace gv
