/*
 * Writes the top of a printed box score, from the heading line down to the highlights, and works
 * out how many periods its line score covers. PrintBoxHeader runs the section printers in a fixed
 * order over one LineComposer, and they read the shared game, league and statistics state
 * directly. Printing also changes that state: net offense, possession times, fourth-down
 * conversions, scoring lines and the injury note are stored back as they are printed. The team
 * totals are read from TeamStats, so they have to be filled in before the call. When header lines
 * from the host are held, a box file gets a copy of those and no section printer runs.
 */
#include <algorithm>

#include "engine/GameState.h"
#include "engine/LineScore.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "stats/BoxScoreText.h"
#include "stats/TeamStatTables.h"

namespace gv {

namespace {

// The league's record of the side's team; a scratch record for a slot without a team.
TeamMisc& MiscOf(int side) {
  // One static record serves every slot without a valid team and is reset at each such call. What
  // a caller writes through the reference is therefore lost at the next one, and two such sides
  // share the same object.
  static TeamMisc none;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) {
    none = TeamMisc{};
    return none;
  }
  return League.TeamMiscRecords[team];
}

std::string Abbreviation(int side) { return Trim(League.SlotTeam[side].Abbreviation); }

// Null when the game's park index lies outside 1 to MaxParks, so callers must test the result
// before reading the park.
const ParkRecord* GamePark() {
  const int park = Game.GameParkIndex;
  return park >= 1 && park <= MaxParks ? &Stadiums.Parks[park] : nullptr;
}

std::string Number(long long n) { return std::to_string(n); }

// Seconds as minutes, ":" and two-digit seconds.
std::string MinutesSeconds(long long seconds) {
  // 1805 seconds give 30 minutes and a remainder of 5, printed as "30:05"; without the added zero
  // it would read "30:5".
  const long long s = seconds % 60;
  return Number(seconds / 60) + ":" + (s < 10 ? "0" : "") + Number(s);
}

void PrintHeadingLine(LineComposer& line) {
  if (Session.PlayoffGame == "Y") line.Put(Game.PlayoffGameNumber == 15 ? "* Championship * " : "* Playoff * ");
  line.Put(TodayDateText()).Put(" ");
  const ParkRecord* park = GamePark();
  if (park) line.Put(Trim(park->ParkName));
  line.Put("  Temp:").Put(Number(Game.GameTemperature)).Put(" ").Put("Wind:").Put(Game.WindText).Put(" ");
  if (Game.PrecipitationText != "None") line.Put(Game.PrecipitationText).Put(" ");
  if (Game.InternetHostTeamSide != 0) line.Put(" *Internet*");
  if (Game.PointSpread != 0) {
    // The favorite is checked before it is used as a slot index. With any value but 1 or 2 the
    // spread is still printed, but no team is named.
    const int favorite = Game.PointSpreadFavorite;
    line.Put(" Line:").Put(favorite == 1 || favorite == 2 ? Abbreviation(favorite) : "").Put(" by");
    line.Put(Str(static_cast<long long>(Game.PointSpread)));
  } else {
    line.Put(" No Line");
  }
  if (Game.GameMvpName.size() > 3) line.Put("  MVP:").Put(Game.GameMvpName);
  line.Put("  ");
  // The first case that applies decides: the advantage switched off, then a league-wide value,
  // then the value of the park itself. With HomeField at 3 the line reads "HFA: ON(3)" whatever
  // the park holds. A positive park index beyond the table has no record and prints 0.
  if (LeagueRules.HomeFieldAdvantage == 0) {
    line.Put("HFA:OFF");
  } else if (LeagueRules.HomeField != 0) {
    line.Put("HFA: ON(").Put(Number(LeagueRules.HomeField)).Put(")");
  } else if (Game.GameParkIndex > 0) {
    line.Put("HFA:ON(").Put(park ? Number(park->HomeAdvantage) : "0").Put(")");
  } else {
    line.Put("HFA:ON");
  }
  line.EndLine();
  if (Game.ScenarioGameActive == "Y")
    line.Put("***************************** Scenario Game Only *****************************************").EndLine();
  line.EndLine();
}

void PrintLineScore(LineComposer& line) {
  const int periods = BoxLineScorePeriods();
  // Period q has a field four characters wide from column 4q + 27: period 1 at 31, period 4 at 43,
  // period 5 at 47. The score rows below use the same formula, so both must change together.
  for (int q = 1; q <= periods; ++q) line.Tab(4 * q + 27).Put(Wide(q, 4));
  line.Tab(54).Put("Tot").EndLine();
  for (int side = 1; side <= GameSideCount; ++side) {
    const TeamRecord& team = League.SlotTeam[side];
    const std::string location = RTrim(Left(team.LocationName, 22));
    // The season year goes in front only when the location does not read as a number; otherwise
    // three blanks take its place.
    if (Val(team.LocationName) == 0)
      line.Put(Number(team.SeasonYear)).Put(" ").Put(location);
    else
      line.Put("   ").Put(location);
    // Nine wins, four losses and one tie print as " (9-4-1)"; without ties the last part is
    // dropped and it reads " (9-4)".
    if (Session.GameType == "L" || Game.PeerBoxShowsRecords == "Y") {
      line.Put(" (").Put(Number(team.Wins)).Put("-").Put(Number(team.Losses));
      if (team.Ties > 0) line.Put("-").Put(Number(team.Ties));
      line.Put(")");
    }
    for (int q = 1; q <= periods; ++q) line.Tab(4 * q + 27).Put(Wide(LineScorePoints(Game, side, q), 4));
    // The total is four wide from column 53 and so ends at column 56, under the last letter of
    // "Tot", which starts at 54.
    line.Tab(53).Put(Wide(Game.TeamScore[side], 4)).EndLine();
  }
  line.EndLine();
}

// A scoring line that repeats its first 7 characters from character 8, 9 or 10 starts with
// a team prefix written twice; the first copy is dropped.
std::string WithoutRepeatedPrefix(const std::string& text) {
  if (text.size() <= 10) return text;
  const std::string head = Left(text, 7);
  for (long at : {8L, 9L, 10L})
    if (Mid(text, at, 7) == head) return LTrim(Mid(text, 9));
  return text;
}

void PrintScoringSummary(LineComposer& line) {
  line.Put("Scoring Summary").EndLine();
  // The stored count is held within the table's size before it is used as a loop bound; the lines
  // are numbered from 1. The drive, injury and highlight printers do the same with their counts.
  const int count = std::clamp(Game.ScoringLineCount, 0, MaxScoringLines);
  for (int i = 1; i <= count; ++i) {
    // The line is stored back in the game, so whatever reads the scoring lines after this print
    // gets the shortened text.
    Game.ScoringLines[i] = WithoutRepeatedPrefix(Game.ScoringLines[i]);
    line.Put(RTrim(Game.ScoringLines[i])).Tab(110).Put(Number(Game.ScoringLineFilmRecord[i])).EndLine();
  }
  line.EndLine();
}

void PrintDriveSummary(LineComposer& line) {
  line.Put("Drive Summary").EndLine();
  const int count = std::clamp(Game.DriveLineCount, 0, MaxDriveLines);
  for (int i = 1; i <= count; ++i)
    line.Put(RTrim(Game.DriveLines[i])).Tab(110).Put(Number(Game.DriveLineFilmRecord[i])).EndLine();
  line.EndLine();
}

// Sums over the side's players (roster slots of its team) of one game figure.
template <class Figure>
long SumOverTeam(int side, Figure figure) {
  // Slots whose team number is not the side's team are passed over, so figures left in them do not
  // enter the sum.
  long sum = 0;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[side][p].TeamNumber == team) sum += figure(side, p);
  return sum;
}

void PrintComparisonRow(LineComposer& line, const std::string& caption, const std::string& side1,
                        const std::string& side2) {
  line.Put(caption).RightAt(22, side1).RightAt(33, side2).EndLine();
}

// Settles the derived figures of both sides first and then prints one row per figure. The loop has
// to stay ahead of the rows, because the net offense, time and fourth-down rows read what it
// stores.
void PrintTeamComparison(LineComposer& line) {
  const TeamStatsState& t = TeamStats;
  for (int side = 1; side <= GameSideCount; ++side) {
    // Yards lost on sacks are taken off here: 120 rushing and 250 passing with 18 lost give 352.
    Game.TeamNetOffense[side] = t.TeamRushingYards[side] + t.TeamPassingYards[side] - Game.TeamSackYardsLost[side];
    // Whole seconds, a half up; the record keeps the rounded time.
    auto& possession = MiscOf(side).TimeOfPossession[1];
    // The variable is a reference, so the rounded time lands in the team's record: 1799.5 becomes
    // 1800. A time that is already whole stays as it is, so printing again does not shift it.
    possession = static_cast<double>(Int(possession + 0.5));
    Game.FourthDownConversions[side] = std::min(Game.FourthDownConversions[side], Game.FourthDownAttempts[side]);
  }
  // Each row's function is called once with side 1 and once with side 2 and returns the finished
  // text, so a new row needs only a caption and a function of the side.
  auto row = [&](const std::string& caption, auto value) { PrintComparisonRow(line, caption, value(1), value(2)); };
  auto pair = [](long a, long b) { return Number(a) + "-" + Number(b); };

  PrintComparisonRow(line, "", Abbreviation(1), Abbreviation(2));
  row("First Downs", [&](int s) { return Number(Game.TeamFirstDowns[s]); });
  row("Rushes", [&](int s) { return pair(t.TeamRushingAttempts[s], t.TeamRushingYards[s]); });
  row("Passes", [&](int s) {
    // The setting swaps only the first two figures; the yards stay last. With 20 completions in 31
    // attempts for 240 yards the row shows 31-20-240 when it is 1, and 20-31-240 otherwise.
    const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
    const long first = attemptsFirst ? t.TeamPassAttempts[s] : t.TeamPassCompletions[s];
    const long second = attemptsFirst ? t.TeamPassCompletions[s] : t.TeamPassAttempts[s];
    return pair(first, second) + "-" + Number(t.TeamPassingYards[s]);
  });
  row("Sacked", [&](int s) { return pair(t.TeamTimesSacked[s], Game.TeamSackYardsLost[s]); });
  row("Fumble", [&](int s) { return Number(t.TeamFumbles[s]); });
  row("Penalties", [&](int s) { return pair(Game.TeamPenalties[s], Game.TeamPenaltyYards[s]); });
  row("Turnovers", [&](int s) { return Number(Game.TeamTurnovers[s]); });
  if (ProgramSettings.ExpandedTeamTotals == 1) {
    // Dropped passes, bad passes and the two long-gain rows are summed from the players' game
    // statistics, while missed tackles and blitzes come from element 1 of their traits records.
    auto gameLine = [](int s, int p) -> const PlayerSeasonStats& { return League.SlotPlayerStats[GameStatSet][s][p]; };
    row("Missed Tackles", [&](int s) {
      return Number(SumOverTeam(s, [](int s2, int p) { return League.SlotPlayerTraits[s2][p].MissedTackles[1]; }));
    });
    row("Dropped Passes", [&](int s) { return Number(SumOverTeam(s, [&](int s2, int p) { return gameLine(s2, p).Drops; })); });
    row("Bad Passes", [&](int s) { return Number(SumOverTeam(s, [&](int s2, int p) { return gameLine(s2, p).BadPasses; })); });
    row("Passes 25+",
        [&](int s) { return Number(SumOverTeam(s, [&](int s2, int p) { return gameLine(s2, p).Passes25Plus; })); });
    row("Runs 10+",
        [&](int s) { return Number(SumOverTeam(s, [&](int s2, int p) { return gameLine(s2, p).Rushes10Plus; })); });
    row("Blitzers", [&](int s) {
      return Number(SumOverTeam(s, [](int s2, int p) { return League.SlotPlayerTraits[s2][p].Blitzes[1]; }));
    });
  }
  // One side with a non-zero GameByteA is enough to print the row, and then both sides are shown.
  if (MiscOf(1).GameByteA[1] != 0 || MiscOf(2).GameByteA[1] != 0)
    row("Challenges", [&](int s) { return pair(MiscOf(s).GameByteB[1], MiscOf(s).GameByteA[1]); });
  // The cast would cut off a fraction, but the loop at the top has already rounded the times to
  // whole seconds.
  row("Time", [&](int s) { return MinutesSeconds(static_cast<long long>(MiscOf(s).TimeOfPossession[1])); });
  row("Third Down", [&](int s) { return pair(Game.ThirdDownConversions[s], Game.ThirdDownAttempts[s]); });
  row("Fourth Down", [&](int s) { return pair(Game.FourthDownConversions[s], Game.FourthDownAttempts[s]); });
  row("Red Att/Td/Fg", [&](int s) {
    const TeamMisc& m = MiscOf(s);
    return Number(m.RedZoneTrips[1]) + "/" + Number(m.GameFlagB[1]) + "/" + Number(m.RedZoneFieldGoals[1]);
  });
  row("Net Offense", [&](int s) { return Number(Game.TeamNetOffense[s]); });
}

void PrintInjuryReport(LineComposer& line) {
  const int first = std::clamp(Game.TeamInjuryReportCount[1], 0, MaxInjuryReportLines);
  const int second = std::clamp(Game.TeamInjuryReportCount[2], 0, MaxInjuryReportLines);
  if (first == 0 && second == 0) return;
  line.EndLine().Put("Injury Report").EndLine();
  // The rows run to the longer of the two lists. With one line for side 1 and three for side 2,
  // the last two rows hold only side 2's text, still at column 45.
  for (int i = 1; i <= std::max(first, second); ++i) {
    if (i <= first) line.Put(Game.TeamInjuryReport[1][i]);
    // Without lines of side 1, side 2's lines start the line.
    if (i <= second) line.Tab(first > 0 ? 45 : 0).Put(Game.TeamInjuryReport[2][i]);
    line.EndLine();
  }
  line.EndLine();
}

void PrintInjuryStatusUpdate(LineComposer& line) {
  std::string note = Trim(Game.InjuryStatusUpdate);
  if (note.empty()) return;
  // The empty note has to be turned away first, since back() needs at least one character. Only
  // one trailing comma is removed.
  if (note.back() == ',') note.pop_back();
  Game.InjuryStatusUpdate = note;
  line.Put("Injury Status Update: ").Put(note).EndLine();
}

void PrintPlayersNotAvailable(LineComposer& line) {
  if (ProgramSettings.BoxPlayersNotAvailable != 1) return;
  // A text of three characters or fewer counts as no list. If either side has a longer one, the
  // lines of both sides are printed.
  if (League.InactivePlayersText[1].size() <= 3 && League.InactivePlayersText[2].size() <= 3) return;
  line.EndLine().Put("Not Available Due To Injury:").EndLine();
  for (int side = 1; side <= GameSideCount; ++side)
    line.Put(Wide(Abbreviation(side), 3)).Put(": ").Put(League.InactivePlayersText[side]).EndLine();
}

void PrintHighlights(LineComposer& line) {
  const int count = std::clamp(Game.BoxHighlightCount, 0, MaxBoxHighlights);
  if (count == 0 || ProgramSettings.BoxNonScoringHighlights != 1) return;
  line.EndLine().Put("Highlights").EndLine();
  for (int i = 1; i <= count; ++i)
    line.Put(Game.BoxHighlightLines[i]).Tab(110).Put(Number(Game.BoxHighlightFilmRecord[i])).EndLine();
  line.EndLine();
}

}  // namespace

int BoxLineScorePeriods() {
  // The line score is printed before the team comparison rounds the possession times, so on a
  // first print this sum may still hold fractions of a second.
  return LineScorePeriodsShown(Game, BoxQuarter(Game), MiscOf(1).TimeOfPossession[1] + MiscOf(2).TimeOfPossession[1]);
}

// The on-screen mark is cleared for the call and put back afterwards; left at 1, it would make
// PrintBoxHeader leave out the heading and everything after the comparison. If host lines are
// held, the result is a copy of them.
ReportText BoxHeaderLines() {
  ReportText lines;
  const int onScreen = Report.OnScreenBoxPrint;
  Report.OnScreenBoxPrint = 0;
  PrintBoxHeader(lines);
  Report.OnScreenBoxPrint = onScreen;
  return lines;
}

void PrintBoxHeader(ReportText& out) {
  League.CurrentStatSet = GameStatSet;
  const bool onScreen = Report.OnScreenBoxPrint == 1;
  // The internet client's box file heads with the host's: one game, one date, one MVP, one
  // line score and one injury report, whatever this computer's clock and tables say.
  if (!onScreen && !Game.PeerBoxHeaderLines.empty()) {
    // The lines are added behind what the report already holds. Returning here also means that net
    // offense, possession times and the stored texts stay untouched on this path.
    out.insert(out.end(), Game.PeerBoxHeaderLines.begin(), Game.PeerBoxHeaderLines.end());
    return;
  }
  LineComposer line(out);
  if (!onScreen) PrintHeadingLine(line);
  PrintLineScore(line);
  PrintScoringSummary(line);
  if (ProgramSettings.DriveSummaryInBox == 1 && !onScreen) PrintDriveSummary(line);
  PrintTeamComparison(line);
  // The on-screen views end with the team comparison, so the injury note is not trimmed in the
  // game by such a print.
  if (onScreen) return;
  PrintInjuryReport(line);
  PrintInjuryStatusUpdate(line);
  PrintPlayersNotAvailable(line);
  PrintHighlights(line);
}

}  // namespace gv
