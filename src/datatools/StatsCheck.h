#pragma once
// The league statistics check: the author's comparison of a replayed season with the real
// seasons its players were rated from, with fixed real-life norms and with the tallies the
// game engine keeps while it plays. The check reads the league and writes only its report
// ("TEMPGRV.TXT" in the league folder); the team loads it makes write each team's game plan
// back, as every load does. Engine tallies are read, never changed.
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct PlayerIdentity;
struct PlayerSeasonStats;

// Running-back workload classes and style bands by real carries per game.
inline constexpr int StatCheckStyleBands = 21;  // bands 0 to 20
inline constexpr int StatCheckRatings = 11;     // ratings 0 to 10
inline constexpr int StatCheckLongRunBands = 10;  // bands 0 to 9

// Totals kept once per statistics set (1 real season, 2 replay).
struct StatCheckSetTotals {
  double RushAtt = 1, RushYds = 0, RushTD = 0, Rush10 = 0, Rush25 = 0, Rush50 = 0, RushNoGain = 0;
  double PassAtt = 1, PassComp = 1, PassYds = 0, PassTD = 0, PassInt = 1, Sacked = 0;
  double Pass25 = 0, Pass50 = 0, Yac = 0, DropTotal = 0;
  double RbRec = 0, RbRecYds = 0, RbRecTD = 0, RbYac = 0;
  double WrRec = 0, WrRecYds = 0, WrRecTD = 0, WrYac = 0;
  double TeRec = 0, TeRecYds = 0, TeRecTD = 0, TeYac = 0;
  double Touchdowns = 0, Points = 0, PasserPoints = 0;
  double XPA = 0, XPM = 0, FGA = 0, FGM = 0;
  double KickRet = 1, KickRetYds = 0, KickRetTD = 0;
  double PuntRet = 1, PuntRetYds = 0, PuntRetTD = 0, FairCatchTotal = 0;
  double TdScorerPuntRet = 0, TdScorerPuntRetYds = 0;
  double PuntTotal = 0, PuntYds = 0, BlockedPuntTotal = 0, PuntTouchbackTotal = 0;
  double FumbleTotal = 0, FumbleTD = 0, QbFumbles = 0;
  double IntYds = 0, IntTD = 0, SafetyInts = 0, CornerInts = 0, LineInts = 0;
  double LbSacks = 0, LbInts = 0, LbIntYds = 0, LbIntTD = 0;
  double DbSacks = 0, DbInts = 0, DbIntYds = 0, DbIntTD = 0;
  double Sacks43 = 0, LineSacks43 = 0, Sacks34 = 0, LineSacks34 = 0;
  OneBased<double, 4> TackleTotal;  // 1 line, 2 linebackers, 3 corners, 4 safeties
  double CornerDeflections = 0, SafetyDeflections = 0;
  double RbAtt = 0, RbYds = 0;
  Indexed<double, 0, 20> RbClassAtt, RbClassYds;  // classes 0, 5, 10, 15, 20
  // [style 1 Balanced, 2 Inside, 3 Outside][band 0..20]
  OneBased<Indexed<double, 0, 20>, 3> RbStyleAtt, RbStyleYds;
  Indexed<double, 0, 10> BreakawayAtt, BreakawayYds, ShortYardageAtt, ShortYardageYds;
  Indexed<double, 0, 9> LongRunAtt, LongRunYds;
  double QbRushAtt = 0, QbRushYds = 0;
  double WrRunAtt = 0, WrRunYds = 0, WrRunGames = 0;
  double Pass300Att = 0, Pass300Comp = 0, Pass300Yds = 0;
  double Pass500Att = 0, Pass500Comp = 0, Pass500Yds = 0;
  double DeepRecYds = 0, DeepRec = 0;
  double Touches = 0;
  double TeamGames = 0;  // real: the teams' real-season games; replay: 2 x played schedule games
};

// Everything the check gathers from the league.
struct StatCheckTotals {
  OneBased<StatCheckSetTotals, 2> Set;  // 1 real, 2 replay
  // Team totals.
  double PlayedGames = 0, InternetWins = 0, FirstDowns = 0, ThirdDowns = 0, ThirdDownConversions = 0;
  double TeamPenalties = 0, TeamPenaltyYards = 0;
  // Scouting-log totals.
  double CalledOffensePlays = 0, ReceiversSum = 0, DefensePlays = 0, DefenseBacksSum = 0;
  double RunCalls = 0, PassCalls = 0, ShortCoverPlays = 0, DeepCoverPlays = 0;
  double KeyedPlays = 0, DoubledPlays = 0, BlitzPlays = 0, Blitzers = 0;
  // Totals kept once.
  double PlusPlays = 0, MinusPlays = 0, PlusLinePlays = 0, MinusLinePlays = 0, PlayerPenalties = 0;
  OneBased<double, 6> DepthAtt, DepthComp, DepthYds, DepthTD, DepthInt;  // 1 screen .. 5 bomb, 6 other
  double WeightedRushYds = 0, WeightedPassYds = 0, WeightedComp = 0, WeightedInt = 0;
  double WeightedPassTD = 0, WeightedSacked = 0;
  // Season year of the team left in slot 1 (the era run share is taken from it).
  int LastTeamSeasonYear = 0;
};

// Played games from the byte length of "SCORES": two 80-byte halves of 40-byte records a game.
long long PlayedGamesFromScoresLength(long long bytes);
// The running-back workload class (0, 5, 10, 15, 20) of real carries per game.
int StatCheckCarryClass(double carriesPerGame);
// The band of a real longest run: Int(long / 10 + 0.5) kept within 0 to 9.
int StatCheckLongRunBand(int rushLong);

// Gathers every total from the league in the league folder (schedule, then every team in
// use loaded into slot 1). PlayedGames is left to the caller.
StatCheckTotals GatherLeagueStatCheck();

// The report lines, without line ends, from the totals and the engine's tallies. The tallies
// and the era run share are only read.
std::vector<std::string> LeagueStatCheckReport(const StatCheckTotals& totals);

// Report pieces. A line under construction: pieces are appended; Tab(n) pads to column n
// (from 1) or, when the line already holds n or more characters, ends it and starts the
// next line at column n.
class StatCheckLines {
 public:
  StatCheckLines& operator<<(const std::string& piece);
  void Tab(int column);
  void EndLine();
  void Blank() { EndLine(); }
  // Ends the line in progress if any is open, and hands the lines over.
  std::vector<std::string> Take();
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& Current() const { return current_; }

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

// The report's number forms: F a digit pattern; N the general form; NF the general form of
// the value F rounds to; P a count followed by one blank.
std::string StatCheckF(double x, const char* pattern);
std::string StatCheckN(double x);
std::string StatCheckNF(double x, const char* pattern);
std::string StatCheckP(double x);
// A quotient whose divisor is 0 counts as 0.
double StatCheckRatio(double numerator, double divisor);

// The whole check behind the main window's hidden Alt+L button: nothing at all unless the
// developer setting is on; then the played games from "SCORES", the gathering, the report
// written to "TEMPGRV.TXT" in the league folder and shown. A report that cannot be written
// is told with its path.
void RunLeagueStatCheck();

// The projection year advancement of the main window's author button: teams 1 to 48 become
// 2005 teams, their players a year older with their real season scaled and jittered, all in
// one save (a save that fails leaves every team as it was and is reported). False
// (after telling the user) when the league's first team in use is a 2005 team already: the
// button is then hidden.
bool AdvanceProjectionYear();
// The season year the projection moves teams to.
inline constexpr int ProjectionSeasonYear = 2005;
// One roster slot's advancement: a year older, the real line moved to the projected season,
// scaled by the age's volume and efficiency draws, its touchdowns and longest plays jittered.
void AdvanceProjectionPlayer(PlayerIdentity& id, PlayerSeasonStats& real);

}  // namespace gv
