// The league statistics check's report: line by line, the league's rates against real-life
// norms, the play mix, the engine's averages, penalties, position breakdowns and play tables.
// Every figure that the report raises to keep a divisor from being zero is a local copy: the
// engine's tallies and its era run share keep their values.
#include <cmath>

#include "datatools/StatsCheck.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/StatCheckMarks.h"
#include "league/Formations.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/PlayStatsState.h"

namespace gv {

// ---- Number forms and the line builder ----

double StatCheckRatio(double numerator, double divisor) {
  // A zero divisor gives 0, so a rate with no attempts prints as zero instead of stopping the
  // report. Most ratios here lean on this and pass raw totals without a check of their own.
  if (divisor == 0) return 0;
  const double q = numerator / divisor;
  // Catches what the zero test lets through: a NaN operand or a quotient too large for a double
  // also becomes 0, so neither "nan" nor "inf" reaches Format.
  return std::isfinite(q) ? q : 0;
}

std::string StatCheckF(double x, const char* pattern) { return Format(x, pattern); }
std::string StatCheckN(double x) { return Str(x); }
// Goes to text and back: the pattern rounds the number, Val reads the rounded text, and Str prints
// it in its own form. The digits are limited by the pattern, but the layout is not the pattern's.
std::string StatCheckNF(double x, const char* pattern) { return Str(Val(Format(x, pattern))); }
std::string StatCheckP(double x) { return Str(x) + " "; }

// Adds to the open line without ending it and returns the builder, so pieces can be chained.
// Nothing reaches the finished lines until EndLine or Take runs.
StatCheckLines& StatCheckLines::operator<<(const std::string& piece) {
  current_ += piece;
  return *this;
}

// Columns count from 1, so the open line is padded to column - 1 characters and the next piece
// starts exactly at the column. After "Screen" (6 characters), Tab(10) adds three blanks.
void StatCheckLines::Tab(int column) {
  if (column < 1) column = 1;
  // A line already at or past the column ends; the next piece goes to that column of the next.
  if (current_.size() >= static_cast<std::size_t>(column)) EndLine();
  // Must be worked out against the line as it stands after a possible EndLine above. A line that
  // has just wrapped is empty and gets the full column - 1 blanks.
  const std::size_t before = static_cast<std::size_t>(column - 1);
  if (current_.size() < before) current_.append(before - current_.size(), ' ');
}

// Also stores an empty line when nothing was written since the last call; blank lines in the
// report are made this way.
void StatCheckLines::EndLine() {
  lines_.push_back(current_);
  current_.clear();
}

// Closes a line left open, but adds no blank line when none is open. The swap hands over the lines
// without copying them and leaves the builder empty.
std::vector<std::string> StatCheckLines::Take() {
  if (!current_.empty()) EndLine();
  std::vector<std::string> out;
  out.swap(lines_);
  return out;
}

namespace {

using F = const char*;

// The count must not be negative: the cast to an unsigned size would turn it into an enormous
// length.
std::string StatCheckDashes(int n, char c = '-') { return std::string(static_cast<std::size_t>(n), c); }

// The report writer: the totals with their local raises, and the lines.
class StatCheckWriter {
 public:
  // Takes a full copy of the totals, which the methods below may then change. TeamGames is raised
  // here, before any line is written, because the per-game rates and the kick return share of both
  // sets read it.
  explicit StatCheckWriter(const StatCheckTotals& totals) : t_(totals) {
    for (int s = 1; s <= 2; ++s)
      if (t_.Set[s].TeamGames == 0) t_.Set[s].TeamGames = 1;
  }
  // The order matters beyond layout: SecondHalf raises some totals in t_ as it goes, and FirstHalf
  // has to print before that. Take empties the builder and the raises stay, so a writer serves for
  // one report.
  std::vector<std::string> Write() {
    FirstHalf();
    SecondHalf();
    return out_.Take();
  }

 private:
  // Set is used from index 1: 1 holds the real-life totals and 2 the replay's. Both accessors
  // return references into t_, so an assignment through them is seen by the lines written later.
  StatCheckSetTotals& R() { return t_.Set[1]; }
  StatCheckSetTotals& P() { return t_.Set[2]; }
  static std::string Fm(double x, F pattern) { return StatCheckF(x, pattern); }
  static std::string N(double x) { return StatCheckN(x); }
  void Line(const std::string& text) {
    out_ << text;
    out_.EndLine();
  }
  void Blank() { out_.EndLine(); }
  // label, F(real), separator, F(replay).
  void Pair(const std::string& label, double real, double replay, F pattern, const std::string& sep) {
    // Both columns share one pattern, so a caller chooses the rounding once and supplies
    // ready-made rates, percentages already multiplied by 100.
    Line(label + Fm(real, pattern) + sep + Fm(replay, pattern));
  }
  // A per-team-game pair of one total.
  void PerGame(const std::string& label, double StatCheckSetTotals::*total, F pattern) {
    // The member pointer picks the same total from both sets, and each is divided by its own set's
    // team games. The seasons may therefore differ in length and still compare.
    Pair(label, StatCheckRatio(R().*total, R().TeamGames), StatCheckRatio(P().*total, P().TeamGames), pattern,
         " ");
  }
  // label, N(real), " ", N(replay).
  void Counts(const std::string& label, double real, double replay) { Line(label + N(real) + " " + N(replay)); }

  void FirstHalf();
  void ShotgunBlock();
  void PassMixLines();
  // Estimates kickoffs from the scoring: one per team game, plus one for each touchdown of the
  // listed kinds and each field goal made. With 16 team games, 40 touchdowns and 24 field goals
  // the divisor is 80, so 40 returns give 50.0.
  double KickReturnShare(const StatCheckSetTotals& s) {
    return StatCheckRatio(s.KickRet * 100,
                          s.TeamGames + s.IntTD + s.PuntRetTD + s.KickRetTD + s.PassTD + s.RushTD + s.FGM);
  }
  void SecondHalf();
  void Pass300Lines();
  void RunningBackTables();
  void PassDepthTable();
  void PassCallTables();
  void SituationBlock();

  // A copy held by value, not a reference. Raised divisors are written here and carry over from
  // one section to the next, so moving a section can change the figures it prints.
  StatCheckTotals t_;
  StatCheckLines out_;
};

void StatCheckWriter::FirstHalf() {
  Line("Total+" + N(t_.PlusPlays) + "  Total-" + N(t_.MinusPlays));
  Line("OL+" + N(t_.PlusLinePlays) + "  OL-" + N(t_.MinusLinePlays));
  PerGame(" Run 10+/G  (2021=3.20) ", &StatCheckSetTotals::Rush10, "#0.00");
  PerGame(" Run 25+/G  (2021=0.36) ", &StatCheckSetTotals::Rush25, "#0.00");
  PerGame(" Run 50+/G  (2021=0.05) ", &StatCheckSetTotals::Rush50, "#0.00");
  PerGame(" Pass 25+/G  (2021=1.85) ", &StatCheckSetTotals::Pass25, "#0.00");
  PerGame(" Pass 50+/G  (2021=0.24) ", &StatCheckSetTotals::Pass50, "#0.00");
  // Turns the count of runs without gain into the share that did gain: 100 rushes with 18 in
  // RushNoGain give 82.0.
  auto gain = [](const StatCheckSetTotals& s) { return StatCheckRatio((s.RushAtt - s.RushNoGain) * 100, s.RushAtt); };
  Pair("Gain% 2021=81.2) ", gain(R()), gain(P()), "##0.0", "  ");
  ShotgunBlock();
  Blank();
  Blank();
  // Sacks are added beside pass attempts, which means PassAtt must not already contain them. Per
  // team game, 30 rushes, 35 passes and 2 sacks make 67 plays.
  auto plays = [](const StatCheckSetTotals& s) { return StatCheckRatio(s.RushAtt + s.PassAtt + s.Sacked, s.TeamGames); };
  Line("  Plays/Game:" + Fm(plays(R()), "##.0") + " " + Fm(plays(P()), "##.0") + "   Important Timing Tool");
  PassMixLines();
  Blank();
  Blank();
  // The engine's own tallies supply this figure, so there is no real column; the norm to compare
  // with stands in the label.
  Line(" 4th Down Att/G (2021 1.4): " +
       Fm(StatCheckRatio(Game.StatCheckFourthDownPasses + Game.StatCheckFourthDownRuns, P().TeamGames), "#0.00"));
  Line("***** Weighted Averages *****");
  Line("Most Important -  Averages Comparing Players Replay To Real If Real Was The Same Number OF Attempts As "
       "Replay ");
  // A reference to the replay set. In this block the weighted figure and the replay figure are
  // both divided by the replay's attempts or completions, so the two columns differ through their
  // numerators alone.
  const StatCheckSetTotals& p = P();
  Pair("Weighted Rush Ave: ", StatCheckRatio(t_.WeightedRushYds, p.RushAtt), StatCheckRatio(p.RushYds, p.RushAtt),
       "0.00", " ");
  Pair("Weighted Pass Comp%: ", StatCheckRatio(t_.WeightedComp * 100, p.PassAtt),
       StatCheckRatio(p.PassComp * 100, p.PassAtt), "##0.0", " ");
  Pair("Weighted Pass Int%: ", StatCheckRatio(t_.WeightedInt * 100, p.PassAtt),
       StatCheckRatio(p.PassInt * 100, p.PassAtt), "##0.0", " ");
  Pair("Weighted Pass TD%: ", StatCheckRatio(t_.WeightedPassTD * 100, p.PassAtt),
       StatCheckRatio(p.PassTD * 100, p.PassAtt), "##0.0", " ");
  // Sacks are measured here against pass attempts alone, while the Sack% line further down adds
  // the sacks to the divisor. With 93 attempts and 7 sacks this form gives 7.5 and the other 7.0,
  // so the lines are not meant to match.
  Pair("Weighted Sack%: ", StatCheckRatio(t_.WeightedSacked * 100, p.PassAtt),
       StatCheckRatio(p.Sacked * 100, p.PassAtt), "##0.0", " ");
  // Pass averages in this report section are yards per completion, not per attempt, so the divisor
  // changes from PassAtt to PassComp here.
  Pair("Weighted Pass Ave: ", StatCheckRatio(t_.WeightedPassYds, p.PassComp), StatCheckRatio(p.PassYds, p.PassComp),
       "0.00", " ");
  Line(StatCheckDashes(80));
  Line("Internet Games:" + Fm(StatCheckRatio(t_.InternetWins * 100, p.TeamGames), "##0.0") + "%");
  PerGame("     Scoring: ", &StatCheckSetTotals::Points, "#0.00");
  PerGame("       Punts: ", &StatCheckSetTotals::PuntTotal, "#0.00");
  PerGame("         FGA: ", &StatCheckSetTotals::FGA, "#0.00");
  PerGame("Kick Returns: ", &StatCheckSetTotals::KickRet, "#0.00");
  Pair("Kick Return%: ", KickReturnShare(R()), KickReturnShare(P()), "##0.0", "  ");
  PerGame("  Touchdowns: ", &StatCheckSetTotals::Touchdowns, "#0.00");
  Line(" First Downs: " + Fm(StatCheckRatio(t_.FirstDowns, p.TeamGames), "#0.00") + "   2015 Real Average =  20.05");
  // The raise goes into a local, so t_.ThirdDowns keeps its value; the other raised divisors of
  // this method are handled the same way.
  const double thirdDowns = t_.ThirdDowns == 0 ? 1 : t_.ThirdDowns;
  Line(" Third Down%: " + Fm(StatCheckRatio(t_.ThirdDownConversions * 100, thirdDowns), "##0.00") +
       "    2015 Average 38.89");
  Blank();
  // The era run share of the last team's season, kept for the report only.
  const double defensePlays = t_.DefensePlays == 0 ? 1 : t_.DefensePlays;
  const double passCalls = t_.PassCalls == 0 ? 1 : t_.PassCalls;
  long year = t_.LastTeamSeasonYear;
  // A season year outside 1920 to 2050, such as 0, is replaced by 2006 before the era lookups. All
  // three lookups below must use this adjusted year so that their figures belong to one season.
  if (year < 1920 || year > 2050) year = 2006;
  const double eraRush = EraValue(Era.EraRushAttempts, 1, year), eraPass = EraValue(Era.EraPassAttempts, 1, year);
  const double eraSack = EraValue(Era.EraSackPercent, 1, year);
  // The sack percentage is applied to the passes to get a number of sacks, which counts as plays
  // in the divisor. With 450 rushes, 550 passes and 6 percent sacks, that is 33 sacks and 450 *
  // 100 / 1033, or 43.6.
  const double runShare = StatCheckRatio(eraRush * 100, eraRush + eraPass + eraPass / 100 * eraSack);
  Line("League Run/Pass Defense " + Fm(StatCheckRatio(t_.RunCalls, passCalls), "#.00") + "    League DB Avg " +
       Fm(StatCheckRatio(t_.DefenseBacksSum, defensePlays), "##0.00") + "    League RF " + Fm(runShare, "#0.0"));
  Line(StatCheckDashes(85));
  const double calledPlays = t_.CalledOffensePlays == 0 ? 1 : t_.CalledOffensePlays;
  Line("Run Def: " + Fm(StatCheckRatio(t_.RunCalls * 100, defensePlays), "##0.0") + "%" + "  Pass/Prevent Def: " +
       Fm(StatCheckRatio(passCalls * 100, defensePlays), "##0.0") + "%" + "  LeagueRF#:" + Fm(runShare, "#0.0") +
       "  Avg DB: " + Fm(StatCheckRatio(t_.DefenseBacksSum, defensePlays), "##0.00"));
  Line("  Avg WR: " + Fm(StatCheckRatio(t_.ReceiversSum, calledPlays), "##0.00"));
  // Each share is taken against all defensive plays, not against the other shares. The rows using
  // it are separate measures and need not add up to 100.
  auto share = [&](const std::string& label, double count) {
    Line(label + Fm(StatCheckRatio(count * 100, defensePlays), "##0.0") + "%");
  };
  share("Cover Short: ", t_.ShortCoverPlays);
  share("Cover Deep: ", t_.DeepCoverPlays);
  share("Keyed: ", t_.KeyedPlays);
  share("Doubled: ", t_.DoubledPlays);
  // Without a blitz the whole line is left out, so the number of report lines is not fixed.
  // Per/Blitz is the mean number of blitzers on a blitz play: 30 blitzers on 20 plays print 1.5.
  if (t_.BlitzPlays >= 1)
    Line("Blitz%: " + Fm(StatCheckRatio(t_.BlitzPlays * 100, defensePlays), "##0.0") + "   Per/Blitz: " +
         Fm(StatCheckRatio(t_.Blitzers, t_.BlitzPlays), "#0.0"));
  Blank();
  // Run figures below are divided by run plays and pass figures by pass plays. Storing the counts
  // as double also keeps the fractions in the averages.
  const double runPlays = Game.StatCheckRunPlays == 0 ? 1 : Game.StatCheckRunPlays;
  const double passPlays = Game.StatCheckPassPlays == 0 ? 1 : Game.StatCheckPassPlays;
  // The added 1.0 keeps the divisor above zero and weighs less as the count grows: a total of 6000
  // over 999 covers gives 6.
  Line("Average Defensive Back (Man only): " +
       StatCheckNF(StatCheckRatio(Game.StatCheckManCoverTotal, Game.StatCheckManCoverCount + 1.0), "#0.0"));
  auto average = [&](const std::string& label, double sum, double count) {
    Line(label + Fm(StatCheckRatio(sum, count), "##.0"));
  };
  average("Average Team Run Pts:    ", static_cast<double>(Game.StatCheckRunPointsTotal), runPlays);
  average("Average Team Pass Pts:   ", Game.StatCheckPassPointsTotal, passPlays);
  average("Adjusted Average Team Pass Pts:   ", StatCheckMarks.StatCheckAdjustedPassPointsTotal, passPlays);
  average("Average Receiver:   ", Game.StatCheckReceiverTotal, passPlays);
  average("Average Team Sack Pts:   ", static_cast<double>(Game.StatCheckSackPointsTotal), passPlays);
  average("Defensive Line Sack Pts: ", Game.DefensiveLineSackPoints, passPlays);
  average("Average Team Run Block Pts:", Game.StatCheckRunBlockTotal, runPlays);
  average("Average Team Pass Block Pts:", Game.StatCheckPassBlockTotal, passPlays);
  Blank();
  // Takes the formula itself instead of two results, so the real and the replay column cannot
  // drift apart when a rate is changed.
  auto pair = [&](const std::string& label, auto formula, F pattern) {
    Pair(label, formula(R()), formula(P()), pattern, " ");
  };
  pair("Pass Comp%: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.PassComp * 100, s.PassAtt); }, "#0.0");
  pair("  Pass Ave: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.PassYds, s.PassComp); }, "0.00");
  pair(" Pass Int%: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.PassInt * 100, s.PassAtt); }, "#0.0");
  // The divisor is dropbacks, attempts plus sacks, since a sack is not counted as an attempt.
  pair("     Sack%: ",
       [](const StatCheckSetTotals& s) { return StatCheckRatio(s.Sacked * 100, s.PassAtt + s.Sacked); }, "#0.0");
  pair("  Pass Td%: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.PassTD * 100, s.PassAtt); }, "#0.0");
  pair("  Rush Ave: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.RushYds, s.RushAtt); }, "0.00");
  pair("   Fumble%: ", [](const StatCheckSetTotals& s) { return StatCheckRatio(s.FumbleTotal * 100, s.Touches); },
       "#0.0");
  Line(StatCheckDashes(80));
}

void StatCheckWriter::ShotgunBlock() {
  // Held as double so that the differences and products below are not done in integer arithmetic.
  const double plays = PlayStats.StatCheckPlays, sg = PlayStats.StatCheckShotgunPlays;
  // Below 50 plays, or 50 shotgun plays, the shares would say little, and the block is skipped
  // together with its leading blank line.
  if (plays < 50 || sg < 50) return;
  const double sgRuns = PlayStats.StatCheckShotgunRuns, sgPasses = PlayStats.StatCheckShotgunPasses;
  const double runs = PlayStats.StatCheckRuns, passes = PlayStats.StatCheckPasses;
  Blank();
  Line("Total Shotgun/Pistol(2018 Goal 62%) " + Fm(StatCheckRatio(sg * 100, plays), "##0.0") + "%");
  Line(" Plays From Shotgun/Pistol (Goal 23% Run, 77% Pass)  Run: " + Fm(StatCheckRatio(sgRuns * 100, sg), "##0.0") +
       "%  Pass: " + Fm(StatCheckRatio(sgPasses * 100, sg), "##0.0") + "%");
  // Under-center figures are not tallied but found by subtraction. With 1000 plays, 620 of them
  // shotgun, and 400 runs, 140 from shotgun, the run share is 260 / 380, or 68.4. If every play
  // was from shotgun the divisor is 0 and both shares print as zero.
  Line("              Under Center (Goal 68% Run, 32% Pass)  Run: " +
       Fm(StatCheckRatio((runs - sgRuns) * 100, plays - sg), "##0.0") + "%  Pass: " +
       Fm(StatCheckRatio((passes - sgPasses) * 100, plays - sg), "##0.0") + "%");
  // The reverse view of the lines above: the divisor is now all passes, then all runs, so these
  // show how much of each play type came from shotgun.
  Line("Pass From Shotgun%: " + Fm(StatCheckRatio(sgPasses * 100, passes), "##0.0"));
  Line(" Run From Shotgun%: " + Fm(StatCheckRatio(sgRuns * 100, runs), "##0.0"));
}

// Both halves of the report call this, so a change here shows up in two places.
void StatCheckWriter::PassMixLines() {
  // Sacks are left out of this mix, unlike in the plays per game figure, so the two lines rest on
  // different play counts.
  auto passShare = [](const StatCheckSetTotals& s) { return StatCheckRatio(s.PassAtt * 100, s.RushAtt + s.PassAtt); };
  Line("  Pass Play%: " + Fm(passShare(R()), "##.0") + " " + Fm(passShare(P()), "##.0"));
  // The replay divisor gets an extra 0.01, which vanishes in the rounding: 30 passing and 20
  // rushing touchdowns give 3000 / 50.01, printed as 60.0.
  Line("Pass TD Rate: " + Fm(StatCheckRatio(R().PassTD * 100, R().RushTD + R().PassTD), "##.0") + " " +
       Fm(StatCheckRatio(P().PassTD * 100, P().RushTD + P().PassTD + 0.01), "##.0"));
}

void StatCheckWriter::Pass300Lines() {
  // Both sets need attempts, otherwise neither line is written; a real figure is not shown beside
  // an empty replay column. SecondHalf calls this twice, and both calls print the same figures.
  if (!(R().Pass300Att > 0 && P().Pass300Att > 0)) return;
  Pair("Pass 300+ Comp%:", StatCheckRatio(R().Pass300Comp * 100, R().Pass300Att),
       StatCheckRatio(P().Pass300Comp * 100, P().Pass300Att), "#0.0", " ");
  Pair("Pass 300+ Ave:", StatCheckRatio(R().Pass300Yds, R().Pass300Comp), StatCheckRatio(P().Pass300Yds, P().Pass300Comp),
       "#0.0", " ");
}

// Reads the totals in a fixed order while raising some of them: WrRec, XPA, LbInts, DbInts and
// those in RunningBackTables. A line placed after a raise sees the raised value, so check the
// raises before moving lines or adding new ones.
void StatCheckWriter::SecondHalf() {
  Blank();
  const double manInts = Game.ManCoverInterceptions, coverInts = Game.CoverManInterceptions;
  Line("Man Cover Interception:" + N(manInts) + "  By Cover Guy:" + N(coverInts) + " " +
       Fm(StatCheckRatio(coverInts * 100, manInts + 0.1), "##0.0"));
  // Each game has two teams, so games are doubled to get a rate per team. With 256 games, 3072
  // penalties give 3072 / 512.1, printed as 6.00; the 0.1 covers a season with no games.
  Line("Penalties/Game (2009 Goal 6/team/game ) " +
       Fm(StatCheckRatio(t_.TeamPenalties, 2 * t_.PlayedGames + 0.1), "#0.00"));
  Line("                        Player Totals(no delay, 12 men, etc)  " +
       Fm(StatCheckRatio(t_.PlayerPenalties, 2 * t_.PlayedGames + 0.1), "#0.00"));
  Line("TEAM Yards/Penalty (Goal 8.00 yds) " + Fm(StatCheckRatio(t_.TeamPenaltyYards, t_.TeamPenalties + 0.1), "#0.00"));
  // Starting from 1.0 keeps the divisor above zero and makes the sum a double. The three shares
  // therefore add up to slightly less than 100: tallies of 46, 37 and 16 print as exactly those
  // percentages.
  const double all = 1.0 + Game.DefensePenaltyTally + Game.OffensePenaltyTally + Game.SpecialTeamsPenaltyTally;
  Line("Penalties-Offense(Goal 46%):" + Fm(StatCheckRatio(Game.OffensePenaltyTally * 100.0, all), "0.00"));
  Line("Penalties-Defense(Goal 37%):" + Fm(StatCheckRatio(Game.DefensePenaltyTally * 100.0, all), "0.00"));
  Line("Penalties-Special(Goal 16%):" + Fm(StatCheckRatio(Game.SpecialTeamsPenaltyTally * 100.0, all), "0.00"));
  // This and the next three lines print raw season counts. The percentages in the labels are goals
  // to compare by hand; none is computed here.
  Line("Defensive Interference(2009 Goal of 330 or 11% of all penalties or MORE?) " +
       StatCheckP(Game.StatCheckPassInterferenceCount));
  Line("Offense Holding(2009 Goal of 1150 or 33% of all penalties) " + StatCheckP(Game.StatCheckHoldingCount));
  Line("Personal Fouls(2009 Goal of 130 or 4% of all penalties) " + StatCheckP(Game.StatCheckPersonalFoulCount));
  Line("False Starts(2009 Goal of 885 or 27% of all penalties) " + StatCheckP(Game.StatCheckFalseStartCount));
  // The mark decides whether the count follows the label; when it is not set, the label stands
  // alone on its line.
  Line(StatCheckMarks.EncroachmentAdvanced ? "Encroachment" + StatCheckP(Game.EncroachmentCount) : "Encroachment");
  Line("Roughing Passer:" + N(Game.RoughingPasserTally));
  Line("Facemask Tackles:" + N(Game.FacemaskTackleTally));
  Line("Ejection Total: " + N(Game.StatCheckInjuryCount));
  Pair("Receiver Drop%: ", StatCheckRatio(R().DropTotal * 100, R().PassAtt), StatCheckRatio(P().DropTotal * 100, P().PassAtt),
       "##0.00", "  ");
  Pair("RAC Ave: ", StatCheckRatio(R().Yac, R().PassComp), StatCheckRatio(P().Yac, P().PassComp), "#0.00", "  ");
  Pair("                 RB: ", StatCheckRatio(R().RbYac, R().RbRec), StatCheckRatio(P().RbYac, P().RbRec), "#0.00", "  ");
  Pair("                 TE: ", StatCheckRatio(R().TeYac, R().TeRec + 0.1), StatCheckRatio(P().TeYac, P().TeRec), "#0.00",
       "  ");
  // The raise stays in t_, so it reaches the WR averages just below and also the catch shares much
  // later, where a raised 1 counts as one reception in the common divisor.
  for (int s = 1; s <= 2; ++s)
    if (t_.Set[s].WrRec == 0) t_.Set[s].WrRec = 1;
  Pair("                 WR: ", StatCheckRatio(R().WrYac, R().WrRec), StatCheckRatio(P().WrYac, P().WrRec), "#0.00", "  ");
  Pair("RB Catch Ave:", StatCheckRatio(R().RbRecYds, R().RbRec), StatCheckRatio(P().RbRecYds, P().RbRec), "#0.0", "  ");
  Pair("WR Catch Ave:", StatCheckRatio(R().WrRecYds, R().WrRec), StatCheckRatio(P().WrRecYds, P().WrRec), "#0.0", "  ");
  Pair("TE Catch Ave:", StatCheckRatio(R().TeRecYds, R().TeRec + 0.1), StatCheckRatio(P().TeRecYds, P().TeRec + 0.1),
       "#0.0", "  ");
  Blank();
  Counts("Points:", R().PasserPoints, P().PasserPoints);
  // Repeats the formula used in FirstHalf. The two have to be kept in step, or the report shows
  // two different values for plays per game.
  auto plays = [](const StatCheckSetTotals& s) { return StatCheckRatio(s.RushAtt + s.PassAtt + s.Sacked, s.TeamGames); };
  Line("Plays/Game:" + Fm(plays(R()), "##.0") + " " + Fm(plays(P()), "##.0") + "      Important Timing Tool!");
  Line(StatCheckDashes(80));
  PassMixLines();
  Pass300Lines();
  Line(StatCheckDashes(80));
  Counts("FGM:", R().FGM, P().FGM);
  Counts("FGA:", R().FGA, P().FGA);
  // Printed as a fraction, not multiplied by 100: 80 made out of 100 gives .80. The XP line below
  // does the same.
  Pair("FG%:", StatCheckRatio(R().FGM, R().FGA + 0.01), StatCheckRatio(P().FGM, P().FGA + 0.01), "###.00", " ");
  // Just the replay count is raised; a real count of zero is left to StatCheckRatio, which returns
  // 0.
  if (P().XPA == 0) P().XPA = 1;
  Pair("XP%:", StatCheckRatio(R().XPM, R().XPA), StatCheckRatio(P().XPM, P().XPA), "##0.00", " ");
  Line(StatCheckDashes(80));
  RunningBackTables();
  Line(StatCheckDashes(80));
  Counts("KR Total:", R().KickRet, P().KickRet);
  Pair("KR ave:", StatCheckRatio(R().KickRetYds, R().KickRet), StatCheckRatio(P().KickRetYds, P().KickRet), "##.#", " ");
  Line("KR Td:" + N(R().KickRetTD) + N(P().KickRetTD));
  Pair("Kick Return% ", KickReturnShare(R()), KickReturnShare(P()), "##0.0", "  ");
  Line(StatCheckDashes(100, 'D'));
  Counts("Ints:", R().PassInt, P().PassInt);
  Pair("S Int% Of Total: ", StatCheckRatio(R().SafetyInts * 100, R().PassInt + 0.1),
       StatCheckRatio(P().SafetyInts * 100, P().PassInt + 0.1), "##0.0", " ");
  Counts("DL Ints:", R().LineInts, P().LineInts);
  Counts("LB Ints:", R().LbInts, P().LbInts);
  Counts("DB Ints:", R().DbInts, P().DbInts);
  Counts("CB Ints:", R().CornerInts, P().CornerInts);
  Counts(" S Ints:", R().SafetyInts, P().SafetyInts);
  Line("Int ave:" + Fm(StatCheckRatio(R().IntYds, R().PassInt), "###.#") + " " +
       Fm(StatCheckRatio(P().IntYds + 1, P().PassInt), "####.#"));
  // Placed after the interception counts are printed, so those lines show a true zero. The raised
  // values then serve the averages below and the divisor of the touchdown share.
  for (int s = 1; s <= 2; ++s) {
    if (t_.Set[s].LbInts == 0) t_.Set[s].LbInts = 1;
    if (t_.Set[s].DbInts == 0) t_.Set[s].DbInts = 1;
  }
  Line("LB Int ave:" + Fm(StatCheckRatio(R().LbIntYds, R().LbInts), "##.#") + " " +
       Fm(StatCheckRatio(P().LbIntYds + 1, P().LbInts), "##.#"));
  Line("DB Int ave:" + Fm(StatCheckRatio(R().DbIntYds, R().DbInts), "##.#") + " " +
       Fm(StatCheckRatio(P().DbIntYds + 1, P().DbInts), "##.#"));
  Counts("Int TD:", R().IntTD, P().IntTD);
  Counts("LB Int TD:", R().LbIntTD, P().LbIntTD);
  Counts("DB Int TD:", R().DbIntTD, P().DbIntTD);
  // Covers defensive backs and linebackers in both numerator and divisor; line interceptions are
  // left out of both. Because LbInts and DbInts were raised above, the divisor is at least 2.1.
  auto intTdShare = [](const StatCheckSetTotals& s) {
    return StatCheckRatio((s.DbIntTD + s.LbIntTD) * 100, s.DbInts + s.LbInts + 0.1);
  };
  Pair("Interception TD%: ", intTdShare(R()), intTdShare(P()), "##0.00", " ");
  Blank();
  // Gives one group's part of the tackles of the four groups, as a fraction. The extra 1 guards an
  // empty set: 240 tackles out of 999 become 240 / 1000, or .24. The group numbers must match the
  // labels in the calls below.
  auto tackles = [&](const std::string& label, int group) {
    const double rt = R().TackleTotal[1] + R().TackleTotal[2] + R().TackleTotal[3] + R().TackleTotal[4] + 1;
    const double pt = P().TackleTotal[1] + P().TackleTotal[2] + P().TackleTotal[3] + P().TackleTotal[4] + 1;
    Pair(label, StatCheckRatio(R().TackleTotal[group], rt), StatCheckRatio(P().TackleTotal[group], pt), "###.00", " ");
  };
  tackles("DT Tackles(.24) ", 1);
  tackles("LB Tackles(.35) ", 2);
  tackles("CB Tackles(.21) ", 3);
  tackles("S Tackles(.22) ", 4);
  Blank();
  PerGame("Sacks/Game ", &StatCheckSetTotals::Sacked, "#0.00");
  PerGame("LB Sacks/Game ", &StatCheckSetTotals::LbSacks, "#0.00");
  PerGame("DB Sacks/Game ", &StatCheckSetTotals::DbSacks, "#0.00");
  PerGame("4-3 Sacks/Game ", &StatCheckSetTotals::Sacks43, "#0.00");
  PerGame("3-4 Sacks/Game ", &StatCheckSetTotals::Sacks34, "#0.00");
  PerGame("DL 4-3 Sacks/Game ", &StatCheckSetTotals::LineSacks43, "#0.00");
  PerGame("DL 3-4 Sacks/Game ", &StatCheckSetTotals::LineSacks34, "#0.00");
  Line(StatCheckDashes(100, 'D'));
  Counts("Fumble TD:", R().FumbleTD, P().FumbleTD);
  PerGame("Fumbles/Game ", &StatCheckSetTotals::FumbleTotal, "#0.0");
  Pair("Fumble%:", StatCheckRatio(R().FumbleTotal * 100, R().Touches), StatCheckRatio(P().FumbleTotal * 100, P().Touches),
       "#0.0", " ");
  Counts("QB Fumbles: ", R().QbFumbles, P().QbFumbles);
  Line(StatCheckDashes(80));
  // The tallies run from the shortest band to the longest, and the line prints them backwards:
  // index 3 is 20 yards and more, 2 is under 20 and 1 is under 10.
  auto byDistance = [&](const std::string& label, const OneBased<int32_t, 3>& tds) {
    Line(label + N(tds[3]) + "   <20:" + N(tds[2]) + "   <10:" + N(tds[1]));
  };
  byDistance("Rushing TDs: 20+:", Game.StatCheckRushTdByDistance);
  byDistance("Passing TDs: 20+:", Game.StatCheckPassTdByDistance);
  Blank();
  Pass300Lines();
  // Same rule as in Pass300Lines: both sets need attempts, or the pair of lines is left out.
  if (R().Pass500Att > 0 && P().Pass500Att > 0) {
    Pair("Pass 500+ Comp%:", StatCheckRatio(R().Pass500Comp * 100, R().Pass500Att),
         StatCheckRatio(P().Pass500Comp * 100, P().Pass500Att), "#0.0", " ");
    Pair("Pass 500+ Ave:", StatCheckRatio(R().Pass500Yds, R().Pass500Comp),
         StatCheckRatio(P().Pass500Yds, P().Pass500Comp), "#0.0", " ");
  }
  Blank();
  Line("Challenge Opportunities:" + StatCheckP(Game.StatCheckChallengeCount));
  Line("Injuries:" + StatCheckP(StatCheckMarks.StatCheckInjuries) + "  With Game Ending:" +
       StatCheckP(StatCheckMarks.StatCheckGameEndingInjuries) + " Games Out:" + StatCheckP(StatCheckMarks.StatCheckInjuryGamesOut));
  Line(StatCheckDashes(80));
  Line("Rush Att           " + N(P().RushAtt));
  Line(StatCheckDashes(80));
  Line(StatCheckDashes(80));
  // The member pointer selects whose receptions are the numerator; the divisor stays the sum of
  // the three positions, so catches by others do not count. With 200 RB, 600 WR and 200 TE
  // catches, WR prints 60.0.
  auto catchShare = [&](const std::string& label, double StatCheckSetTotals::*rec) {
    auto share = [rec](const StatCheckSetTotals& s) {
      return StatCheckRatio(s.*rec * 100, s.RbRec + s.WrRec + s.TeRec + 0.1);
    };
    Pair(label, share(R()), share(P()), "#0.0", " ");
  };
  catchShare("RB Catch%: ", &StatCheckSetTotals::RbRec);
  catchShare("WR Catch%: ", &StatCheckSetTotals::WrRec);
  catchShare("TE Catch%: ", &StatCheckSetTotals::TeRec);
  Counts("RB Td Catch:", R().RbRecTD, P().RbRecTD);
  Counts("WR Td Catch:", R().WrRecTD, P().WrRecTD);
  Counts("TE Td Catch:", R().TeRecTD, P().TeRecTD);
  Counts("Rush TD:", R().RushTD, P().RushTD);
  Counts("Pass TD:", R().PassTD, P().PassTD);
  Line(StatCheckDashes(80));
  Counts("Punt Total:", R().PuntTotal, P().PuntTotal);
  // Returns a replacement divisor without touching t_, unlike the raises above. That is why the
  // "Punts:" line further down can still print a true zero.
  auto orOne = [](double x) { return x == 0 ? 1.0 : x; };
  Pair("Punt ave:", StatCheckRatio(R().PuntYds, orOne(R().PuntTotal)), StatCheckRatio(P().PuntYds, orOne(P().PuntTotal)),
       "##.#", " ");
  Counts("Blocked Punts:", R().BlockedPuntTotal, P().BlockedPuntTotal);
  Counts("Touchbacks:", R().PuntTouchbackTotal, P().PuntTouchbackTotal);
  Counts("Punt Returns:", R().PuntRet, P().PuntRet);
  Counts("Fair Catches:", R().FairCatchTotal, P().FairCatchTotal);
  Pair("Punt Return Avg:", StatCheckRatio(R().PuntRetYds, R().PuntRet), StatCheckRatio(P().PuntRetYds, P().PuntRet), "##.#",
       " ");
  Pair("Punt Return Avg(real life TD guys):", StatCheckRatio(R().TdScorerPuntRetYds, orOne(R().TdScorerPuntRet)),
       StatCheckRatio(P().TdScorerPuntRetYds, orOne(P().TdScorerPuntRet)), "##.#", " ");
  Counts("Punt Return TD:", R().PuntRetTD, P().PuntRetTD);
  Line(StatCheckDashes(80));
  Line("Short Yardage Ratings");
  for (int r = 10; r >= 1; --r) {
    std::string line = std::to_string(r) + " Ave:";
    // The divisions below are direct, not through StatCheckRatio, so this test is what keeps them
    // from dividing by zero. When either set is empty, the rating's label is still printed,
    // without figures.
    if (R().ShortYardageAtt[r] > 0 && P().ShortYardageAtt[r] > 0)
      line += Fm(R().ShortYardageYds[r] / R().ShortYardageAtt[r], "0.00") + " " +
              Fm(P().ShortYardageYds[r] / P().ShortYardageAtt[r], "0.00");
    Line(line);
  }
  Blank();
  Line("Breakaway Ratings");
  // Here an empty rating prints as 0.00 on its side, because the ratio helper is used; no test on
  // the attempts is needed.
  for (int r = 10; r >= 1; --r)
    Line(std::to_string(r) + " Ave:" + Fm(StatCheckRatio(R().BreakawayYds[r], R().BreakawayAtt[r]), "0.00") + " " +
         Fm(StatCheckRatio(P().BreakawayYds[r], P().BreakawayAtt[r]), "0.00"));
  Line("Average By Long Run");
  // The bands go from 90 down to 10, the label being ten times the index. A band empty in either
  // set is skipped with its label, which also guards the direct divisions.
  for (int b = 9; b >= 1; --b)
    if (R().LongRunAtt[b] > 0 && P().LongRunAtt[b] > 0)
      Line(std::to_string(10 * b) + " Ave:" + Fm(R().LongRunYds[b] / R().LongRunAtt[b], "0.00") + " " +
           Fm(P().LongRunYds[b] / P().LongRunAtt[b], "0.00"));
  Blank();
  Counts("Punts:", R().PuntTotal, P().PuntTotal);
  Blank();
  Line("Computer FDs:" + N(t_.FirstDowns));
  Blank();
  PassDepthTable();
  Blank();
  Line("ORIGINAL CALL Results include dumpoff,sack and run scramble -- ONLY 50 Yards Away From Goal");
  Blank();
  PassCallTables();
  Blank();
  Line("Dump Off Passes: " + StatCheckP(Game.StatCheckDumpOffPasses));
  Blank();
  SituationBlock();
  Pair("15 Yard Receivers:", StatCheckRatio(R().DeepRecYds, R().DeepRec + 0.1), StatCheckRatio(P().DeepRecYds, P().DeepRec + 0.1),
       "#0.0", " ");
  PerGame("              CB: ", &StatCheckSetTotals::CornerDeflections, "###.00");
  PerGame("               S: ", &StatCheckSetTotals::SafetyDeflections, "###.00");
}

void StatCheckWriter::RunningBackTables() {
  Pair("RB Rush Ave: ", StatCheckRatio(R().RbYds, R().RbAtt), StatCheckRatio(P().RbYds, P().RbAtt + 0.1), "0.00", " ");
  // Classes 20 and 10 are raised in both sets because their rows in the table below add nothing to
  // the real divisor, and class 20 adds nothing to the replay's either.
  for (int s = 1; s <= 2; ++s) {
    if (t_.Set[s].RbClassAtt[20] == 0) t_.Set[s].RbClassAtt[20] = 1;
    if (t_.Set[s].RbClassAtt[10] == 0) t_.Set[s].RbClassAtt[10] = 1;
  }
  // One row of the table by class: cls is the index into the class arrays, and the two additions
  // go to the divisors of the real and the replay column.
  struct ClassRow {
    const char* label;
    int cls;
    double realAdd, replayAdd;
  };
  const ClassRow rows[] = {{" Rb Ave 20+: ", 20, 0, 0},
                           {"        15+: ", 15, 0.1, 0.1},
                           {"        10+: ", 10, 0, 0.1},
                           {"         5+: ", 5, 0, 0.1},
                           {"         0+: ", 0, 0, 0.1}};
  for (const ClassRow& row : rows)
    Pair(row.label, StatCheckRatio(R().RbClassYds[row.cls], R().RbClassAtt[row.cls] + row.realAdd),
         StatCheckRatio(P().RbClassYds[row.cls], P().RbClassAtt[row.cls] + row.replayAdd), "#0.00", " ");
  const char* headings[] = {"RB-Balanced", "RB-Inside", "RB-Outside"};
  for (int style = 1; style <= 3; ++style) {
    Line(headings[style - 1]);
    // The third style uses a larger addition than the other two, which can show in the last digit:
    // 400 yards on 100 carries give 3.99 with 0.3 but 4.00 with 0.1.
    const double replayAdd = style == 3 ? 0.3 : 0.1;
    // Bands are five wide and run from 25 down to 0. Taking the last two characters of the padded
    // number lines up one-digit and two-digit labels.
    for (int band = 5; band >= 0; --band)
      Line(Right("  " + N(5.0 * band), 2) + " Att: " +
           Fm(StatCheckRatio(R().RbStyleYds[style][band], R().RbStyleAtt[style][band] + 0.01), "#0.00") + " " +
           Fm(StatCheckRatio(P().RbStyleYds[style][band], P().RbStyleAtt[style][band] + replayAdd), "#0.00"));
  }
  Blank();
  Counts("RB Rushing Att:", R().RbAtt, P().RbAtt);
  // Uses the real totals alone and a fixed 32 teams, not the number of teams in the data: 14400
  // rushes print as 450.
  Line("Per Team(32 Teams)  Rushing:" + Fm(R().RushAtt / 32, "##0") + "  Passing:" + Fm(R().PassAtt / 32, "##0"));
  // The raise outlives the loop: the QB rushing count, ratios and average below all read the
  // raised attempts, whether as numerator or divisor.
  for (int s = 1; s <= 2; ++s)
    if (t_.Set[s].QbRushAtt == 0) t_.Set[s].QbRushAtt = 1;
  Counts("QB Rushing Att:", R().QbRushAtt, P().QbRushAtt);
  Pair("QB Run/Pass Att:", StatCheckRatio(R().QbRushAtt, R().PassAtt), StatCheckRatio(P().QbRushAtt, P().PassAtt), "0.00",
       " ");
  Pair("QB Run/RB Run:", StatCheckRatio(R().QbRushAtt, R().RbAtt), StatCheckRatio(P().QbRushAtt, P().RbAtt + 0.1), "0.00",
       " ");
  Pair("QB Rush Ave:", StatCheckRatio(R().QbRushYds, R().QbRushAtt), StatCheckRatio(P().QbRushYds, P().QbRushAtt), "0.00",
       " ");
  // Decided by the replay alone. If the real set has no such runs, its column prints as zero.
  if (P().WrRunAtt > 0) {
    Pair("WR Run/G:", StatCheckRatio(R().WrRunAtt, R().WrRunGames), StatCheckRatio(P().WrRunAtt, P().WrRunGames), "0.00",
         " ");
    Pair("WR Rush Ave:", StatCheckRatio(R().WrRunYds, R().WrRunAtt), StatCheckRatio(P().WrRunYds, P().WrRunAtt), "0.00",
         " ");
  }
  Counts("Pass Att:", R().PassAtt, P().PassAtt);
}

void StatCheckWriter::PassDepthTable() {
  const char* labels[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  // Starts at 1 so that the shares below cannot divide by zero. The sixth row, Misc, is left out
  // of the sum: if the first five rows hold 99 attempts, a row of 25 shows 25.0%.
  long long d = 1;
  for (int c = 1; c <= 5; ++c) d += static_cast<long long>(t_.DepthAtt[c]);
  for (int c = 1; c <= 6; ++c) {
    const double att = t_.DepthAtt[c];
    out_ << labels[c - 1];
    // The Tab columns are fitted to the fixed piece widths. This row reaches 25 characters before
    // Tab(27); a wider piece could pass the column, and Tab would then break the row into two
    // lines.
    out_.Tab(10);
    if (c <= 5)
      out_ << Right("      " + Fm(att * 100 / static_cast<double>(d), "##0.0"), 5) << "%";
    else
      out_ << "      ";
    // The Misc row has no share, and the six blanks before this point take the place of five
    // characters and the percent sign, so the attempts line up in all six rows.
    out_ << "   A=" << Right("    " + N(att), 5);
    out_.Tab(27);
    out_ << "Comp%:" << Right("     " + Fm(StatCheckRatio(t_.DepthComp[c] * 100, att), "#0.0"), 5);
    out_.Tab(40);
    out_ << "Int%:" << Right("     " + Fm(StatCheckRatio(t_.DepthInt[c] * 100, att), "#0.0"), 5);
    out_.Tab(52);
    out_ << "TD%:" << Right("     " + Fm(StatCheckRatio(t_.DepthTD[c] * 100, att), "#0.0"), 5);
    out_.Tab(64);
    // Yards per completion here and yards per attempt in the last column come from the same yards.
    // A depth without completions shows 0.00 here.
    out_ << "Ave/Comp=" << Right("      " + Fm(StatCheckRatio(t_.DepthYds[c], t_.DepthComp[c]), "0.00"), 6);
    out_.Tab(82);
    out_ << "Ave/Att=" << Right("       " + Fm(StatCheckRatio(t_.DepthYds[c], att), "0.00"), 6);
    out_.EndLine();
  }
}

void StatCheckWriter::PassCallTables() {
  const char* labels[] = {"Screen ", "Short  ", "Medium ", "Long   ", "Bomb   "};
  // Pads on the left and keeps the last ten characters, so the right edges of the columns line up
  // as the counts grow. Both tables below use it.
  auto counts = [](int32_t plays, int32_t att, int32_t comp) {
    return Right("       Tot" + StatCheckN(plays), 10) + Right("       Att" + StatCheckN(att), 10) +
           Right("  Comp" + StatCheckN(comp), 10);
  };
  for (int e = 1; e <= 5; ++e) {
    const double plays = Game.StatCheckOriginalCallPlays[e], att = Game.StatCheckOriginalCallAttempts[e];
    const double comp = Game.StatCheckOriginalCallCompletions[e], ints = Game.StatCheckOriginalCallInterceptions[e];
    const double yards = Game.StatCheckOriginalCallYards[e];
    // Tests attempts, though the averages divide by plays. A call that ended in nothing but sacks
    // or scrambles has plays yet no attempts, and its three averages print as zero.
    const bool some = att != 0;
    Line(labels[e - 1] +
         counts(Game.StatCheckOriginalCallPlays[e], Game.StatCheckOriginalCallAttempts[e],
                Game.StatCheckOriginalCallCompletions[e]) +
         Right("      C Ave" + StatCheckNF(some ? StatCheckRatio(100 * comp, plays) : 0, "#0.0"), 12) +
         Right("      I Ave" + StatCheckNF(some ? StatCheckRatio(100 * ints, plays) : 0, "#0.0"), 12) +
         Right("       /Play" + StatCheckNF(some ? StatCheckRatio(yards, plays) : 0, "#0.0"), 15));
  }
  Blank();
  // The second table has the same five rows, taken from the depth tallies instead of the original
  // call, and adds yards per completion. That column has its own test, since a depth can have
  // attempts but no completions.
  for (int e = 1; e <= 5; ++e) {
    const double plays = Game.StatCheckDepthPlays[e], att = Game.StatCheckDepthAttempts[e];
    const double comp = Game.StatCheckDepthCompletions[e], ints = Game.StatCheckDepthInterceptions[e];
    const double yards = Game.StatCheckDepthYards[e];
    const bool some = att != 0;
    Line(labels[e - 1] +
         counts(Game.StatCheckDepthPlays[e], Game.StatCheckDepthAttempts[e], Game.StatCheckDepthCompletions[e]) +
         Right("      C Ave" + StatCheckNF(some ? StatCheckRatio(100 * comp, plays) : 0, "#0.0"), 12) +
         Right("       I Ave" + StatCheckNF(some ? StatCheckRatio(100 * ints, plays) : 0, "#0.0"), 12) +
         Right("       /Comp" + StatCheckNF(comp != 0 ? StatCheckRatio(yards, comp) : 0, "#0.0"), 15) +
         Right("       /Att" + StatCheckNF(some ? StatCheckRatio(yards, plays) : 0, "#0.0"), 15));
  }
}

void StatCheckWriter::SituationBlock() {
  // First-down passes decide for the whole block: without one, the rushing lines and the formation
  // table are skipped too.
  if (Game.StatCheckPassesBySituation[1] == 0) return;
  auto passing = [&](const std::string& label, double completions, double passes) {
    Line(label + StatCheckNF(StatCheckRatio(completions * 100, passes), "##0.0"));
  };
  const char* passLabels[] = {"Passing      1st Down:", "Passing      2nd Down:", "Passing 3rd Down(0-5):",
                              "Passing  3rd Down(6+):", "Passing      4th Down:"};
  for (int e = 1; e <= 5; ++e) {
    double passes = Game.StatCheckPassesBySituation[e];
    // Raises a local copy for the fourth-down row; the other rows leave a zero to StatCheckRatio.
    if (e == 5 && passes == 0) passes = 1;
    passing(passLabels[e - 1], Game.StatCheckCompletionsBySituation[e], passes);
  }
  // Index 1 of the red zone tallies is inside the 10 and index 2 inside the 20; the rushing lines
  // below follow the same numbering.
  passing("Passing     Inside 10:", Game.StatCheckRedZoneCompletions[1], Game.StatCheckRedZonePasses[1]);
  passing("Passing     Inside 20:", Game.StatCheckRedZoneCompletions[2], Game.StatCheckRedZonePasses[2]);
  Blank();
  auto rushing = [&](const std::string& label, double runs, double yards) {
    std::string y = StatCheckN(yards);
    // StatCheckN may put a blank in front of the number. Removing it sets the yards directly
    // against the dash, as in "100-412", with the average after two blanks.
    if (!y.empty() && y[0] == ' ') y.erase(0, 1);
    Line(label + StatCheckN(runs) + "-" + y + "  " + StatCheckNF(StatCheckRatio(yards, runs), "#0.0"));
  };
  // Rushing splits third down into three ranges and passing into two, so the situation numbers
  // differ: 5 is fourth down for passes but third down with 8 or more for runs. Labels and tallies
  // must be changed together.
  const char* runLabels[] = {"Rushing       1st Down:", "Rushing       2nd Down:", "Rushing  3rd Down(0-2):",
                             "Rushing  3rd Down(3-7):", "Rushing   3rd Down(8+):", "Rushing       4th Down:"};
  for (int e = 1; e <= 6; ++e)
    rushing(runLabels[e - 1], Game.StatCheckRunsBySituation[e], Game.StatCheckRushYardsBySituation[e]);
  rushing("Rushing      Inside 10:", Game.StatCheckRedZoneRuns[1], Game.StatCheckRedZoneRushYards[1]);
  rushing("Rushing      Inside 20:", Game.StatCheckRedZoneRuns[2], Game.StatCheckRedZoneRushYards[2]);
  Line("Short Depth");
  Line("Deep Depth ");
  if (Game.StatCheckRunTotal > 0) {
    Blank();
    Line("Run Vs Qualifying Total:" +
         Fm(StatCheckRatio(Game.StatCheckRunYardsTotal, Game.StatCheckRunTotal), "#0.0"));
    // Goes through formations 1 to 13 and leaves out those without a run. The same index picks the
    // name, the count and the yards, so the name table must keep the order of the tallies.
    for (int f = 1; f <= 13; ++f)
      if (Game.StatCheckRunCount[f] > 0)
        Line(Formations.DefenseFormationNames[f] + " " +
             Fm(StatCheckRatio(Game.StatCheckRunYards[f], Game.StatCheckRunCount[f]), "0.0"));
  }
}

}  // namespace

// The entry point. The writer is a temporary with its own copy of the totals, so the caller's
// object stays as it was; the engine tallies are read from the globals at the moment of the call.
std::vector<std::string> LeagueStatCheckReport(const StatCheckTotals& totals) {
  return StatCheckWriter(totals).Write();
}

}  // namespace gv
