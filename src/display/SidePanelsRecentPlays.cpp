/*
 * Builds the recent-plays panel as a list of text lines in SidePanels.RecentPlays and, separately,
 * decides when the scores ticker is refreshed. DisplayRecentPlaysPanel sets the controls around
 * the panel, empties the list, and lets PlayLogPrintStyle choose between play log, team comparison
 * and narration. Columns are made purely by padding with blanks, so they line up only in the
 * fixed-pitch font set there. DisplayHighlightBox shares nothing with the panel's text; its state
 * is the clock value it last saw.
 */
#include "display/SidePanelsRecentPlays.h"

#include <algorithm>

#include "display/DisplayHelpers.h"
#include "session/SidePanels.h"
#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationDisplay.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"

namespace gv {

namespace {

constexpr double ComparisonRowLeft = 75;  // twips in from the panel's edge

// Cut or blank-padded to exactly `width` characters.
std::string Field(const std::string& text, size_t width) {
  std::string out = text.substr(0, std::min(width, text.size()));
  out.resize(width, ' ');
  return out;
}

// Right-aligned in `width`; a longer text keeps its last `width` characters.
std::string In(const std::string& text, size_t width) {
  // The front is what gets lost: 1234 in a width of 3 prints as "234".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}
std::string In(long long n, size_t width) { return In(Digits(n), width); }

// The label, then the values from print column `column` (counted from 1).
std::string Row(const std::string& label, int column, const std::string& values) {
  // The label is padded to `column - 1` characters: "First Downs" (11) with column 15 gets three
  // blanks. A label already that long is not cut, and the values follow it directly.
  std::string text = label;
  if (static_cast<int>(text.size()) < column - 1) text.resize(static_cast<size_t>(column - 1), ' ');
  return text + values;
}

double Possession(int side) {
  const int team = League.SlotTeamNumber[side];
  // A slot without a valid team number counts as 0 seconds, which prints as "0:00", and keeps the
  // record table from being indexed out of range.
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].TimeOfPossession[1] : 0;
}

void Print(PrintedPanel& panel, const std::string& text, double left = 0) { panel.Lines.push_back({left, text}); }

void PrintRecentPlays(PrintedPanel& panel) {
  if (Game.PlayLogCount < 1) return;
  const int last = std::min(Game.PlayLogCount, MaxPlayLogEntries);
  // At most the last 15 entries are looked at: a count of 40 gives 26 to 40, a count of 5 gives 1
  // to 5. The filter below works inside that window, so fewer lines may print; skipped entries are
  // not replaced by older ones.
  for (int n = std::max(1, last - 14); n <= last; ++n) {
    const BoxTextLine& e = Game.PlayLog[n];
    if (!(Val(e.DownAndDistance) >= 1 || Trim(e.DownAndDistance) == "KO")) continue;
    // A spot fills its six columns ("own 27"): a blank keeps the clock from running into it.
    Print(panel, " " + Field(e.DownAndDistance, 5) + Field(e.Spot, 6) + " " + Field(e.Clock, 6) + Field(e.Summary, 25) +
                     " " + Field(e.OffenseCall, 20) + " " + Field(e.DefenseCall, 20));
  }
  Print(panel, "");
}

// The start columns differ so that both teams' figures end in print columns 17 and 23 on each row.
// "First Downs" starts at 15 with widths 3, 3 blanks, 3; "Penalties" at 12 with 6 and 6; "Third
// Down" at 13 with 5, 1 blank, 5. A changed width needs its start column changed with it.
void PrintComparison(PrintedPanel& panel) {
  auto pair3 = [](long long a, long long b) { return In(a, 3) + "   " + In(b, 3); };
  // Passing is net of sack yards, and the total builds on that: 250 passed, 20 lost and 100 rushed
  // give 230 and 330.
  auto passing = [](int s) { return TeamStats.TeamPassingYards[s] - Game.TeamSackYardsLost[s]; };
  auto total = [&](int s) { return TeamStats.TeamRushingYards[s] + passing(s); };
  auto conversions = [](int made, int tried) { return Digits(made) + "-" + Digits(tried); };
  Print(panel, Row("", 15, In(Trim(League.SlotTeam[1].Abbreviation), 3) + "   " +
                               In(Trim(League.SlotTeam[2].Abbreviation), 3)));
  Print(panel, Row("First Downs", 15, pair3(Game.TeamFirstDowns[1], Game.TeamFirstDowns[2])), ComparisonRowLeft);
  Print(panel, Row("Rushing", 15, pair3(TeamStats.TeamRushingYards[1], TeamStats.TeamRushingYards[2])),
        ComparisonRowLeft);
  Print(panel, Row("Passing", 15, pair3(passing(1), passing(2))), ComparisonRowLeft);
  Print(panel, Row("Total", 15, pair3(total(1), total(2))), ComparisonRowLeft);
  Print(panel,
        Row("Penalties", 12,
            In(conversions(Game.TeamPenalties[1], Game.TeamPenaltyYards[1]), 6) +
                In(conversions(Game.TeamPenalties[2], Game.TeamPenaltyYards[2]), 6)),
        ComparisonRowLeft);
  Print(panel, Row("Turnovers", 15, pair3(Game.TeamTurnovers[1], Game.TeamTurnovers[2])), ComparisonRowLeft);
  Print(panel,
        Row("Third Down", 13,
            In(conversions(Game.ThirdDownConversions[1], Game.ThirdDownAttempts[1]), 5) + " " +
                In(conversions(Game.ThirdDownConversions[2], Game.ThirdDownAttempts[2]), 5)),
        ComparisonRowLeft);
  Print(panel,
        Row("Fourth Down", 14,
            In(conversions(Game.FourthDownConversions[1], Game.FourthDownAttempts[1]), 4) + "  " +
                In(conversions(Game.FourthDownConversions[2], Game.FourthDownAttempts[2]), 4)),
        ComparisonRowLeft);
  Print(panel,
        Row("Possession", 12,
            In(RecentPlaysClockText(Possession(1)), 6) + " " + In(RecentPlaysClockText(Possession(2)), 5)),
        ComparisonRowLeft);
}

}  // namespace

std::string RecentPlaysClockText(double seconds) {
  const long long whole = Fix(seconds);
  // Minutes and rest come from the same whole number, and a rest below 10 gets a zero in front: 65
  // gives "1:05".
  const long long minutes = whole / 60, rest = whole % 60;
  return Digits(minutes) + ":" + (rest < 10 ? "0" : "") + Digits(rest);
}

void DisplayRecentPlaysPanel() {
  GameForm.At("PlayClockLabel").Visible = false;
  for (int i = 0; i <= 2; ++i) GameForm.At("RecentPBPCommand", i).Visible = true;
  const bool internet = Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
  if (!internet) GameForm.At("HideImage").Visible = true;
  PrintedPanel& panel = SidePanels.RecentPlays;
  // Print only appends, so without this the lines of earlier calls would pile up.
  panel.Lines.clear();
  panel.FontName = "Courier New";
  panel.FontSize = 10;
  // A host whose PeerViewedPlayByPlay is 0 gets one blank line in place of the content, whatever
  // the print style.
  if (Game.InternetHostActive == "Y" && PlayPresentation.PeerViewedPlayByPlay == 0) {
    Print(panel, "");
    return;
  }
  Print(panel, "");
  Print(panel, "");
  switch (ProgramSettings.PlayLogPrintStyle) {
    case 1:
      PrintRecentPlays(panel);
      break;
    case 2:
      PrintComparison(panel);
      break;
    case 0:
      Print(panel, "");
      // The narration history keeps the first 300 plays.
      if (Game.PlayCount < 1 || Game.PlayCount > 300) break;
      for (int line = 1; line <= 19; ++line) {
        Print(panel, " " + NarrationDisplay.NarrationHistory(line, Game.PlayCount));
      }
      break;
    default:
      break;
  }
}

void DisplayHighlightBox() {
  if (SidePanels.HighlightClockMark == Game.QuarterSecondsLeft) return;
  // The mark is set before the tests, so a clock value is used up even when one of them fails;
  // later refreshes at that value cannot draw again.
  SidePanels.HighlightClockMark = Game.QuarterSecondsLeft;
  // The conditions in this order: the draw is taken only for a scheduled game of a league
  // that keeps a ticker, and from the display's dice, so showing a game never moves its plays.
  if (Trim(LeagueRules.TenMinuteTicker) != "Y") return;
  if (Game.ScheduledGame != "Y" || Game.SelectedScheduleGame <= 0) return;
  if (PresentationRoll(10) != 1) return;
  if (Game.GameQuarter == 1 && Game.QuarterSecondsLeft >= 11600) return;
  DisplayHooks.ShowScoresTicker();
}

}  // namespace gv
