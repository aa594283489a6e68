// The team statistics report: the won-lost line, the points by quarter and the table of team
// and opponents' season totals with the game results beside its first rows. The report
// prints from copies: quarter figures out of range, the raised turnovers and the recomputed
// lost fumbles serve the printed lines only and never reach the team's records.
#include <algorithm>

#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"

namespace gv {
namespace teamreports {

namespace {

// The table hands out entry numbers up to 26, the punt return average being the last row that
// shows a game. Rows further down pass no entry.
constexpr int LastShownGame = 26;
// The limit itself still prints: 500 is kept, 501 and -1 become 0.
constexpr int QuarterFigureLimit = 500;

// Guards an exact zero divisor only; rows that divide by a count test it for less than 1 before
// calling.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }
double Percent(double a, double b) { return b == 0 ? 0.0 : 100.0 * a / b; }

// Writes the game results of the team reports window's list beside the table.
class GameEntries {
 public:
  // Entries count from 1 and the list from 0, so entry 1 reads item 0. The caller must pass k of
  // at least 1; a k past the shown games, the game count or the list gives an empty string.
  std::string Entry(int k) const {
    const TeamReportsState& w = TeamReportsWindow;
    if (k > LastShownGame || w.TeamGameCount < k || k > static_cast<int>(w.BoxScoreItems.size())) return {};
    return w.BoxScoreItems[static_cast<std::size_t>(k - 1)];
  }
  // Looks at the game count, not at the list's length. When the count runs ahead of the list,
  // Has() is true and Entry() gives an empty text, so the row is padded but stays readable.
  bool Has(int k) const { return k <= LastShownGame && TeamReportsWindow.TeamGameCount >= k; }
};

// Builds a row as label, team figure, opponents' figure and game entry, each part leaving the
// composer at the zone where the next begins. Rows that don't fit this pattern are put together by
// the caller from Label(), Figure() and Line(), which write through the same composer.
class TotalsTable {
 public:
  explicit TotalsTable(ReportText& out) : line_(out) {}

  // A row of whole numbers; entry k (0: none) ends it from column 43.
  void Row(const char* label, long long team, long long opp, int entry = 0) {
    Label(label);
    Figure(team);
    Figure(opp);
    End(entry);
  }
  // A row of ratios in the picture, each ending in column 21 and 35.
  void RatioRow(const char* label, double team, double opp, const char* picture, int entry = 0) {
    Label(label);
    line_.RightAt(21, Format(team, picture)).NextZone();
    line_.RightAt(35, Format(opp, picture)).NextZone();
    End(entry);
  }
  // A row whose figures are left blank.
  void BlankRow(const char* label, int entry = 0) {
    Label(label);
    line_.NextZone().NextZone();
    End(entry);
  }
  void Label(const char* label) { line_.Put(label).NextZone(); }
  void Figure(long long n) {
    // Measures the number with a column for its sign, so figures line up on the right in seven
    // columns: 345 counts as four characters and gets three spaces, -12 counts as three and gets
    // four.
    const std::string digits = (n < 0 ? "" : " ") + std::to_string(n);
    line_.Spaces(7 - static_cast<long>(digits.size())).Number(n).NextZone();
  }
  void End(int entry) {
    // The test for entry above 0 must come first: Has(0) would be true and Entry(0) would read in
    // front of the list.
    if (entry > 0 && games_.Has(entry)) line_.Spaces(5).Put(games_.Entry(entry));
    line_.EndLine();
  }
  // The line between two row groups, carrying the entry after the one of the row above.
  void Separator(int rowEntry, const char* lead) {
    // For row entry 7, six games give no line at all, seven give an empty line, and eight give a
    // line that carries entry 8. The row below therefore has to go on with entry 9.
    if (!games_.Has(rowEntry)) return;
    if (games_.Has(rowEntry + 1)) line_.Put(lead).Tab(43).Spaces(5).Put(games_.Entry(rowEntry + 1));
    line_.EndLine();
  }
  // A caller that writes here must end its line before the next Row(), or that row is joined to
  // the unfinished one.
  LineComposer& Line() { return line_; }
  const GameEntries& Games() const { return games_; }

 private:
  LineComposer line_;
  GameEntries games_;
};

}  // namespace

std::string ReportTeamTitle(const TeamRecord& team) {
  const std::string location = Trim(team.LocationName);
  // A location that starts with a number brings its own year and only gets a blank in front:
  // season 1985 with "Springfield" gives "1985 Springfield", while "1985 Springfield" gives " 1985
  // Springfield".
  if (Val(location) != 0) return " " + location;
  return std::to_string(team.SeasonYear) + " " + location;
}

// Reads the team in the current slot, so slot, team record and team number must be in place before
// the call. The heading, quarter lines and season table follow one another in `out`; a team
// without games gets the heading and one sentence.
void PrintTeamStats(ReportText& out) {
  const LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  const TeamRecord& t = L.SlotTeam[slot];
  const int teamNumber = L.SlotTeamNumber[slot];
  // The number is used as an index, so it is checked first; a slot without a valid team works with
  // a default record in place of a stored one.
  const TeamMisc m = teamNumber >= 1 && teamNumber <= MaxTeamNumber ? L.TeamMiscRecords[teamNumber] : TeamMisc{};
  const std::string title = ReportTeamTitle(t);

  {
    LineComposer line(out);
    line.Put(title);
    // A team whose nickname repeats its location is named once.
    if (RTrim(t.Nickname) != RTrim(t.LocationName)) line.Put(" " + t.Nickname);
    line.Put("   " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses));
    // With ties the line ends after them and two empty lines follow; without, the first
    // empty write ends it and one follows.
    if (t.Ties != 0) line.Put("-" + std::to_string(t.Ties)).EndLine();
    line.EndLine();
    line.EndLine();
  }
  if (L.SlotTeamGamesPlayed[slot] == 0) {
    out.emplace_back("No games played");
    return;
  }

  // Points by quarter; a figure out of range prints as 0.
  auto quarter = [](int16_t v) { return v > QuarterFigureLimit || v < 0 ? 0 : v; };
  {
    // Each part of the report has its own composer on the same `out`. This one has ended its last
    // line before the block closes, so the table below starts on a fresh line.
    LineComposer line(out);
    // The heading's columns are five wide for the quarters and overtime and seven for the total,
    // the same widths the figures below are set to. Change them together.
    line.Put("Score By Quarter").Tab(18).Put("  1st  2nd  3rd  4th   OT    Tot  ").EndLine();
    line.Put(title).Tab(18);
    for (int k = 1; k <= 5; ++k) line.Put(Wide(Format(quarter(m.SplitTableA[k]), "##0"), 5));
    // The total comes from the team record and is not added up from the quarters, so a quarter
    // printed as 0 does not lower it.
    line.Put(Wide(std::to_string(t.PointsFor), 7)).EndLine();
    line.Put("Opponent").Tab(18);
    for (int k = 1; k <= 5; ++k) line.Put(Wide(Format(quarter(m.SplitTableB[k]), "##0"), 5));
    line.Put(Wide(std::to_string(t.PointsAgainst), 7)).EndLine();
    line.EndLine();
    line.EndLine();
  }

  TotalsTable table(out);
  // The same composer the table uses, so rows finished by hand and table rows keep their order.
  LineComposer& line = table.Line();
  line.Spaces(14).Put("   Team").Tab(29).Put("    Opp").Tab(43).Put("      W/L   Game Scores            ").EndLine();
  table.Row("     Points", t.PointsFor, t.PointsAgainst, 1);
  // The sum of the three rows below it, built from the same figures, so the block always adds up.
  table.Row("First Downs", m.FirstDownsRushing[0] + m.FirstDownsPassing[0] + m.FirstDownsPenalty[0],
            m.GameStatD[0] + m.GameStatE[0] + m.GameStatF[0], 2);
  table.Row("       Rush", m.FirstDownsRushing[0], m.GameStatD[0], 3);
  table.Row("       Pass", m.FirstDownsPassing[0], m.GameStatE[0], 4);
  table.Row("        Pen", m.FirstDownsPenalty[0], m.GameStatF[0], 5);
  table.Row("  Penalties", t.Penalties, t.PenaltiesOpp, 6);
  table.Row("      Yards", t.PenaltyYards, t.PenaltyYardsOpp, 7);
  // Takes entry 8, which is why the next row starts at 9; the separator after 12 takes 13 in the
  // same way.
  table.Separator(7, "   ");
  table.Row("Rushing Att", t.RushAttempts, t.RushAttemptsOpp, 9);
  table.Row("      Yards", t.RushYards, t.RushYardsOpp, 10);
  table.RatioRow("        Ave", t.RushAttempts < 1 ? 0 : Ratio(t.RushYards, t.RushAttempts),
                 t.RushAttemptsOpp < 1 ? 0 : Ratio(t.RushYardsOpp, t.RushAttemptsOpp), "#0.0", 11);
  table.Row("         TD", t.RushTouchdowns, t.RushTouchdownsOpp, 12);
  table.Separator(12, "");
  table.Row("Passing Att", t.PassAttempts, t.PassAttemptsOpp, 14);
  table.Row("       Comp", t.PassCompletions, t.PassCompletionsOpp, 15);
  table.RatioRow("          %", Percent(t.PassCompletions, t.PassAttempts),
                 Percent(t.PassCompletionsOpp, t.PassAttemptsOpp), "##0.0", 16);
  table.Row("        Int", t.InterceptionsThrown, t.InterceptionsThrownOpp, 17);
  table.RatioRow("          %", Percent(t.InterceptionsThrown, t.PassAttempts),
                 Percent(t.InterceptionsThrownOpp, t.PassAttemptsOpp), "##0.0", 18);
  table.Row("         TD", t.PassTouchdowns, t.PassTouchdownsOpp, 19);
  table.RatioRow("          %", t.PassTouchdowns == 0 ? 0 : Percent(t.PassTouchdowns, t.PassAttempts),
                 t.PassTouchdownsOpp == 0 ? 0 : Percent(t.PassTouchdownsOpp, t.PassAttemptsOpp), "##0.0", 20);
  table.Row("      Yards", t.PassYards, t.PassYardsOpp, 21);
  // Entries 22 and 23 share the sacks row.
  table.Label("     Sacked");
  table.Figure(t.TimesSacked);
  table.Figure(t.TimesSackedOpp);
  // Written out here because End() would close the line after entry 22. Entry 23 is placed three
  // zones further on, and the empty line below stays free of games.
  if (table.Games().Has(22)) {
    line.Spaces(5).Put(table.Games().Entry(22));
    if (table.Games().Has(23)) line.Spaces(3).NextZone().NextZone().NextZone().Spaces(5).Put(table.Games().Entry(23));
  }
  line.EndLine();
  line.EndLine();

  table.Row("Punt Return", t.PuntReturns, t.PuntReturnsOpp, 24);
  table.Row("      Yards", t.PuntReturnYards, t.PuntReturnYardsOpp, 25);
  table.Label("        Ave");
  line.RightAt(21, Format(t.PuntReturns < 1 ? 0 : Ratio(t.PuntReturnYards, t.PuntReturns), "##0.0")).NextZone();
  line.RightAt(35, Format(t.PuntReturnsOpp < 1 ? 0 : Ratio(t.PuntReturnYardsOpp, t.PuntReturnsOpp), "##0.0"))
      .NextZone();
  // The last game stands two zones further right than End() would put it, hence a row made by hand
  // instead of RatioRow().
  if (table.Games().Has(26)) line.Spaces(3).NextZone().NextZone().Spaces(5).Put(table.Games().Entry(26));
  line.EndLine();
  line.EndLine();

  table.Row("Kick Return", t.KickReturns, t.KickReturnsOpp);
  table.Row("      Yards", t.KickReturnYards, t.KickReturnYardsOpp);
  table.RatioRow("        Ave", t.KickReturns < 1 ? 0 : Ratio(t.KickReturnYards, t.KickReturns),
                 t.KickReturnsOpp < 1 ? 0 : Ratio(t.KickReturnYardsOpp, t.KickReturnsOpp), "##0.0");
  line.EndLine();
  table.Row("      Punts", t.Punts, t.PuntsOpp);
  table.Row("      Yards", t.PuntYards, t.PuntYardsOpp);
  table.RatioRow("        Ave", t.Punts < 1 ? 0 : Ratio(t.PuntYards, t.Punts),
                 t.PuntsOpp < 1 ? 0 : Ratio(t.PuntYardsOpp, t.PuntsOpp), "##0.0");
  line.EndLine();
  table.Row("     FG Att", t.FieldGoalsAttempted, t.FieldGoalsAttemptedOpp);
  table.Row("       Made", t.FieldGoalsMade, t.FieldGoalsMadeOpp);
  table.RatioRow("          %", Percent(t.FieldGoalsMade, t.FieldGoalsAttempted),
                 Percent(t.FieldGoalsMadeOpp, t.FieldGoalsAttemptedOpp), "##0.0");
  line.EndLine();
  table.Row("Third Downs", t.ThirdDownAttempts, t.ThirdDownAttemptsOpp);
  table.Row("       Made", t.ThirdDownConversions, t.ThirdDownConversionsOpp);
  table.RatioRow("          %", Percent(t.ThirdDownConversions, t.ThirdDownAttempts),
                 Percent(t.ThirdDownConversionsOpp, t.ThirdDownAttemptsOpp), "##0.0");
  line.EndLine();
  // GameStatG and GameStatI supply the attempts and are the divisors of the percentage two rows
  // down; FourthDownsMade and GameStatJ supply the successes.
  table.Row("Fourth Downs", m.GameStatG[0], m.GameStatI[0]);
  table.Row("       Made", m.FourthDownsMade[0], m.GameStatJ[0]);
  table.RatioRow("          %", Percent(m.FourthDownsMade[0], m.GameStatG[0]), Percent(m.GameStatJ[0], m.GameStatI[0]),
                 "##0.0");
  line.EndLine();

  // Giveaways are at least the interceptions thrown; the rest of them are lost fumbles.
  const int giveaways = std::max<int>(t.Turnovers, t.InterceptionsThrown);
  const int giveawaysOpp = std::max<int>(t.TurnoversOpp, t.InterceptionsThrownOpp);
  // Raising the giveaways first keeps this difference from going below zero, which the unsigned
  // byte could not hold. Turnovers 20 with 12 interceptions give 8 lost; turnovers 10 with 12
  // interceptions count as 12 giveaways and 0 lost.
  const auto lost = static_cast<uint8_t>(giveaways - t.InterceptionsThrown);
  const auto lostOpp = static_cast<uint8_t>(giveawaysOpp - t.InterceptionsThrownOpp);
  table.Row("   Safeties", t.Safeties, t.SafetiesOpp);
  table.Row("    Fumbles", t.Fumbles, t.FumblesOpp);
  table.Row("       Lost", lost, lostOpp);
  table.Row("  Turnovers", giveaways, giveawaysOpp);
  line.EndLine();

  // The opponents' passing yards alone decide for both columns. Either branch writes two rows, so
  // the lines below keep their place.
  if (t.PassYardsOpp <= 10000) {
    // Sack yards come off the offense, and sacks count as plays: 2000 rushing and 3500 passing
    // less 200 is 5300, over 450 + 500 + 30 = 980 plays, printed as 5.4.
    const int net = t.RushYards + t.PassYards - t.SackYardsLost;
    const int netOpp = t.RushYardsOpp + t.PassYardsOpp - t.SackYardsLostOpp;
    const int plays = t.RushAttempts + t.PassAttempts + t.TimesSacked;
    const int playsOpp = t.RushAttemptsOpp + t.PassAttemptsOpp + t.TimesSackedOpp;
    table.Row("Net Offense", net, netOpp);
    table.RatioRow("   Per Play", net == 0 ? 0 : Ratio(net, plays), netOpp == 0 ? 0 : Ratio(netOpp, playsOpp), "##0.0");
  } else {
    table.BlankRow("Net Offense");
    table.RatioRow("   Per Play", 0, 0, "##0.0");
  }
  line.EndLine();

  const std::pair<const char*, std::pair<int, int>> redZone[] = {
      {"Red Zone Att", {m.RedZoneTrips[0], m.RedZoneTripsAllowed[0]}},
      {"Red Zone TD ", {m.GameFlagB[0], m.GameFlagE[0]}},
      {"Red Zone FG ", {m.RedZoneFieldGoals[0], m.RedZoneFieldGoalsAllowed[0]}},
  };
  for (const auto& [label, figures] : redZone) {
    line.Put(label).Put(Wide(Format(figures.first, "##0"), 9)).NextZone();
    line.Put(Wide(Format(figures.second, "##0"), 7)).EndLine();
  }
  // GameByteA stands after the slash and decides whether the line appears: with GameByteB 1 and
  // GameByteA 2 it ends in "1/2".
  if (m.GameByteA[0] != 0) {
    line.EndLine();
    line.Put(" Challenges       " + std::to_string(m.GameByteB[0]) + "/" + std::to_string(m.GameByteA[0])).EndLine();
  }
  line.EndLine();
  line.EndLine();
}

}  // namespace teamreports
}  // namespace gv
