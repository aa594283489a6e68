/*
 * Collects the league's player statistics into text grids, from which the leader boards are
 * filled. LoadLeaderBoards empties the shared state, then loads team after team into one scratch
 * slot and has ScanLoadedTeam add its players for both statistics sets. Each counted player gets a
 * board entry, whose number stands in column 0 of his rows and ties them together across the
 * grids. The Fill functions turn his counts into cells and qualifier flags, and the BoardValue
 * functions compute his score. Several steps depend on the global selectors in League, so these
 * must be set before a row is filled.
 */
#include "reports/leaders/LeaderBoardScan.h"

#include <algorithm>
#include <string>
#include <utility>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardState.h"

namespace gv::boards {

namespace {

constexpr int ScanSlot = 3;

// Ratios as the boards write them: one decimal, at least one digit before the point, a half
// in the second decimal away from zero.
std::string Ratio(double x) { return Format(x, "##0.0"); }
std::string Whole(long long n) { return std::to_string(n); }
long long Nearest(double x) { return RoundEven(x); }

void SetHeadings(GridData& g, std::initializer_list<std::pair<int, const char*>> headings) {
  for (const auto& [c, text] : headings) g.SetText(0, c, text);
}

// Row 0 of the four grids of one set. The column numbers are a contract with the Fill functions
// below, which write their cells by the same numbers; moving a column means changing both places
// and keeping within the grid's column count.
void WriteHeadingRows(GridData& off, GridData& def, GridData& spe, GridData& misc) {
  for (GridData* g : {&off, &def, &spe, &misc}) {
    g->SetText(0, 0, "Player ID");
    g->SetText(0, 1, "  G");
    g->SetText(0, 2, "Game Qualifier");
  }
  SetHeadings(off,
              {{3, "Rushing Attempt Qualifier"}, {4, "Receiving Catch Qualifier"}, {5, "Passing Attempt Qualifier"},
               {7, "  F"}, {8, "Yds"}, {9, " Td"}, {10, " Rush"}, {11, " Att"}, {12, "   Yds"}, {13, " Avg"},
               {14, "  Gain"}, {15, "10"}, {16, "25"}, {17, "50"}, {18, " FD"}, {19, " Lg"}, {20, " Td"},
               {21, "   Att/G"}, {22, " Yds/G"}, {23, "FD%"}, {24, "TD%"}, {31, "  Rec"}, {32, " No"}, {33, " Dp"},
               {34, " Att"}, {35, "Rac"}, {36, "   Yds"}, {37, " Avg"}, {38, "25"}, {39, "50"}, {40, " FD"},
               {41, " Lg"}, {42, "Td"}, {43, "Rec/G"}, {44, "Yds/G"}, {45, "Rac Avg"}, {46, "FD%"}, {47, "Td%"},
               {50, " Pass"}, {53, " C%"}, {54, "   Yds"}, {55, " Y/C"}, {56, " Lg"}, {57, " Bad"}, {58, "25"},
               {59, "50"}, {60, "  In"}, {61, "  I%"}, {62, "Td"}, {63, "Td%"}, {64, " Sk"}, {65, " Rate"},
               {66, " Y/Att"}, {70, " MVP"}});
  // FillOffenseRow makes the same test for the cells, so headings and figures swap together. With
  // any other setting both leave columns 51 and 52 unwritten.
  if (ProgramSettings.PassingColumnOrder == 0) {
    off.SetText(0, 51, "Cmp");
    off.SetText(0, 52, "Att");
  } else if (ProgramSettings.PassingColumnOrder == 1) {
    off.SetText(0, 51, "Att");
    off.SetText(0, 52, "Cmp");
  }
  SetHeadings(def,
              {{11, " Tk"}, {12, " Sk"}, {13, "   Yds"}, {14, "Stuf"}, {15, "   Yds"}, {16, "Defl"}, {17, "Hur"},
               {21, " Int"}, {22, "   Yds"}, {23, " Avg"}, {24, " Lg"}, {25, " Td"}, {31, "Tk/G"}, {32, "FRec"},
               {33, "FF"}, {34, " Sfty"}, {35, "Blk Kicks"}, {40, " MVP"}});
  SetHeadings(spe,
              {{3, "Kick Return Qualifier"}, {4, "Punt Return Qualifier"}, {5, "Field Goal Qualifier"},
               {6, "Extra Point Qualifier"}, {7, "Punt Qualifier"}, {11, " No"}, {12, "   Yds"}, {13, " Avg"},
               {14, " Lg"}, {15, " Td"}, {18, " No"}, {19, "FC"}, {20, "   Yds"}, {21, " Avg"}, {22, " Lg"},
               {23, " Td"}, {25, "Yds"}, {26, " Td"}, {30, "XPA"}, {31, "XPM"}, {32, "XP%"}, {33, "FGA"},
               {34, "FGM"}, {35, "FG%"}, {36, " Lg"}, {37, "40"}, {38, "40%"}, {39, "50"}, {40, "50%"},
               {41, " Pts"}, {45, " No"}, {46, "   Yds"}, {47, " Lg"}, {48, " Tb"}, {49, " Bk"}, {50, "20"},
               {51, " Ret"}, {52, "   Yds"}, {53, "   Net"}, {54, "Gross"}, {60, " Pts"}, {65, "Td-Run"},
               {66, "Td-Rec"}, {67, "KR"}, {68, "PR"}, {69, "Int"}, {70, "Fm"}, {73, "Sf"}, {74, "2Pt"},
               {75, " Pts"}, {76, " MVP"}, {77, " Pts"}});
  SetHeadings(misc,
              {{4, "Big Holes"}, {5, "Bad Runs"}, {6, "Sacks Allowed"}, {7, "Pen"}, {8, "Pen Yds"}, {9, "Game MVP"}});
}

// The shared columns of a new row of `g` for the entry; returns the row.
int AppendRow(GridData& g, int entry, const PlayerSeasonStats& s, int teamGames) {
  const int row = g.Rows();
  g.SetRows(row + 1);
  g.SetText(row, 0, Whole(entry));
  g.SetText(row, 1, Whole(s.Games));
  // Game qualifier: three quarters of the team's games. With 16 team games 12 are enough; with 17
  // the limit is 12.75, so it takes 13. The cell stays unwritten otherwise.
  if (s.Games >= 0.75 * teamGames) g.SetText(row, 2, "1");
  return row;
}

// All that the row builders need about one player in one set. It holds references into the League
// arrays, so it must be used up before the next team is loaded into the slot. s belongs to the set
// being scanned, while real is taken from set 1 and replayExtra from set 2 in both passes.
// teamGames is at least 1 and s.Games is not 0, so both can be divided by.
struct PlayerView {
  int set, slot, p, entry, teamGames;
  const PlayerSeasonStats& s;
  const PlayerSeasonStats& real;
  const PlayerExtraStats& replayExtra;
  const PlayerIdentity& id;
  const PlayerRatings& ratings;
  const PlayerTraits& traits;
  const TeamRecord& team;
};

// ComputePasserRating takes no arguments and leaves its result in PlayerSummary, so the set, slot
// and player selectors must already point at the player whose row is being filled.
double RatingOfCurrentPlayer() {
  ComputePasserRating();
  return PlayerSummary.ComputedStatValue;
}

// Awards count only in the Replay set, and only when the number is plausible: at most 16 and no
// more than the games played. With 5 games and 6 awards no bonus is given.
bool AwardBonusAllowed(const PlayerView& v) {
  const int awards = v.replayExtra.MvpAwards;
  return v.set == 2 && awards < 17 && awards <= v.s.Games;
}

// Score for the offence grid. Players are rated by position: quarterbacks mainly by passer rating,
// linemen by games and blocking ratings, the others by yards and touchdowns. The total is rounded
// after most steps, so reordering or merging them can shift the result by a point.
long long OffenseBoardValue(const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  const std::string P = Trim(v.id.OffensePosition);
  long long V = 0;
  if (!P.empty()) {
    // Ten points per award, but just for players with real playing time: one of the three counts
    // has to be above its limit.
    if (AwardBonusAllowed(v) && (s.RushAttempts > 50 || s.Receptions > 25 || s.PassAttempts > 100))
      V += v.replayExtra.MvpAwards * 10;
    if (Left(P, 2) == "QB") {
      const double rating = RatingOfCurrentPlayer();
      const int a = s.PassAttempts;
      // The more he threw, the more the rating weighs. A rating of 80 is worth 220 points with 350
      // attempts (factor 2.75) and 260 with 351 (factor 3.25).
      const double factor = a < 51 ? 0.1 : a <= 100 ? 0.25 : a <= 200 ? 0.75 : a <= 300 ? 1.5 : a <= 350 ? 2.75 : 3.25;
      V = Nearest(V + rating * factor);
    }
    if (!IsOneOf(P, {"C", "G", "T"})) {
      V = Nearest(V + s.ReceivingYards / 5.0 + s.ReceivingTouchdowns * 2);
      // Rushing counts far less for quarterbacks: 700 yards and 5 touchdowns bring a runner 100 +
      // 20 = 120 points, a quarterback 15 + 5 = 20.
      if (Left(P, 2) != "QB")
        V = Nearest(V + s.RushYards / 7.0 + s.RushTouchdowns * 4);
      else
        V = Nearest(V + 0.15 * s.RushYards / 7.0 + s.RushTouchdowns);
      // Comes on top of the five points per fumble taken off at the end, so a fumble costs these
      // positions six.
      V -= s.Fumbles;
      if (v.set == 2 && P == "QB") V += v.team.Wins * 2;
    } else {
      // Linemen have no yards to count, so games stand in for output. In the Replay set games with
      // few plays are marked down: 16 games with 560 plays are 35 a game, and 16 * 0.6 = 9.6
      // becomes 10. Blocking ratings of 5 and 4 then give 10 * 9 / 3 = 30.
      long long g = s.Games;
      if (v.set == 2) {
        const double perGame = static_cast<double>(v.traits.PlaysOnOffense[0]) / s.Games;
        if (perGame < 20) g = Nearest(g * 0.2);
        else if (perGame < 30) g = Nearest(g * 0.4);
        else if (perGame < 40) g = Nearest(g * 0.6);
        else if (perGame < 50) g = Nearest(g * 0.8);
      }
      g = Nearest(g * (v.ratings.RunBlocking + v.ratings.PassBlocking) / 3.0);
      V += g;
    }
  }
  // Applies without a position too, so the score can be negative.
  return V - s.Fumbles * 5;
}

// The rushing, receiving and passing columns are written only if the player has such figures;
// otherwise their cells stay unwritten instead of showing zeros. The same tests keep the attempt
// counts from being a zero divisor.
void FillOffenseRow(GridData& g, const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  const double tg = v.teamGames;
  const int row = AppendRow(g, v.entry, s, v.teamGames);
  auto put = [&](int c, const std::string& t) { g.SetText(row, c, t); };
  // The year comes from the Real statistics for both sets, so a Replay row is held to the same
  // passing standard as the Real one.
  const int threshold = PassingThreshold(v.real.SeasonYearOffset + 1850);
  // Qualifiers are measured against the team's games, not the player's own. Over 16 games they ask
  // for 100 rushes, 30 catches and, at a threshold of 14, 224 passes.
  if (s.RushAttempts / tg >= 6.25) put(3, "1");
  if (s.Receptions / tg >= 1.875) put(4, "1");
  if (s.PassAttempts / tg >= threshold) put(5, "1");
  put(7, Whole(s.Fumbles));
  if (s.PassAttempts != 0 || s.RushAttempts != 0 || s.Receptions != 0 || s.Drops != 0 || s.ReceivingTargets != 0) {
    put(8, Whole(s.RushYards + s.ReceivingYards));
    put(9, Whole(s.RushTouchdowns + s.ReceivingTouchdowns));
  }
  if (s.RushAttempts != 0) {
    const double att = s.RushAttempts;
    put(10, Whole(s.RushYards));
    put(11, Whole(s.RushAttempts));
    put(12, Whole(s.RushYards));
    put(13, Ratio(s.RushYards / att));
    put(14, Ratio(100.0 * (s.RushAttempts - s.BadRuns) / att));
    put(15, Whole(s.Rushes10Plus));
    put(16, Whole(s.Rushes25Plus));
    put(17, Whole(s.Rushes50Plus));
    put(18, Whole(s.RushFirstDowns));
    put(19, Whole(s.RushLong));
    put(20, Whole(s.RushTouchdowns));
    put(21, Ratio(att / s.Games));
    put(22, Ratio(static_cast<double>(s.RushYards) / s.Games));
    put(23, Ratio(100.0 * s.RushFirstDowns / att));
    put(24, Ratio(100.0 * s.RushTouchdowns / att));
  }
  if (s.ReceivingTargets != 0 || s.Receptions != 0 || s.Drops != 0) {
    put(31, Whole(s.ReceivingYards));
    put(32, Whole(s.Receptions));
    put(33, Whole(s.Drops));
    put(34, Whole(s.ReceivingTargets));
    put(35, Whole(s.YardsAfterCatch));
    put(36, Whole(s.ReceivingYards));
    // A player can have targets or drops without a catch, so this divisor needs its own test.
    put(37, s.Receptions == 0 ? "0.0" : Ratio(static_cast<double>(s.ReceivingYards) / s.Receptions));
    put(38, Whole(s.Receptions25Plus));
    put(39, Whole(s.Receptions50Plus));
    put(40, Whole(s.ReceivingFirstDowns));
    put(41, Whole(s.ReceivingLong));
    put(42, Whole(s.ReceivingTouchdowns));
    put(43, Ratio(static_cast<double>(s.Receptions) / s.Games));
    put(44, Ratio(static_cast<double>(s.ReceivingYards) / s.Games));
    // These rates would mislead on a handful of catches. They need two per team game, 32 over 16
    // games, and at least two in all.
    if (s.Receptions >= 2 * tg && s.Receptions > 1) {
      const double rec = s.Receptions;
      put(45, Ratio(s.YardsAfterCatch / rec));
      put(46, Ratio(100.0 * s.ReceivingFirstDowns / rec));
      put(47, Ratio(100.0 * s.ReceivingTouchdowns / rec));
    }
  }
  if (s.PassAttempts != 0) {
    const double att = s.PassAttempts;
    put(50, Whole(s.PassYards));
    if (ProgramSettings.PassingColumnOrder == 0) {
      put(51, Whole(s.PassCompletions));
      put(52, Whole(s.PassAttempts));
    } else if (ProgramSettings.PassingColumnOrder == 1) {
      put(51, Whole(s.PassAttempts));
      put(52, Whole(s.PassCompletions));
    }
    put(53, Ratio(100.0 * s.PassCompletions / att));
    put(54, Whole(s.PassYards));
    put(55, s.PassCompletions == 0 ? "0.0" : Ratio(static_cast<double>(s.PassYards) / s.PassCompletions));
    put(56, Whole(s.PassLong));
    put(57, Whole(s.BadPasses));
    put(58, Whole(s.Passes25Plus));
    put(59, Whole(s.Passes50Plus));
    put(60, Whole(s.PassInterceptions));
    put(61, Ratio(100.0 * s.PassInterceptions / att));
    put(62, Whole(s.PassTouchdowns));
    put(63, Ratio(100.0 * s.PassTouchdowns / att));
    put(64, Whole(s.TimesSacked));
    // The rating is shown under the same condition as the passing qualifier in column 5; below it
    // the cell stays unwritten.
    if (s.PassAttempts >= tg * threshold) put(65, Ratio(RatingOfCurrentPlayer()));
    put(66, Ratio(s.PassYards / att));
    put(67, Ratio(static_cast<double>(s.PassYards) / s.Games));
  }
  put(70, Whole(OffenseBoardValue(v)));
}

// Score for the defence grid: games weighted by the overall defence rating, then points for plays
// made and team wins. Without a defensive position it is 0, whatever the figures.
long long DefenseBoardValue(const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  if (Trim(v.id.DefensePosition).empty()) return 0;
  long long V = 0;
  if (AwardBonusAllowed(v) && v.ratings.OverallDefense > 4 && (s.Tackles > 20 || s.Sacks > 5 || s.Interceptions > 3))
    V += v.replayExtra.MvpAwards * 5;
  long long g = s.Games;
  // Only the Replay set marks down games with few plays. 16 games at 35 plays each count as 16 *
  // 0.8 = 12.8, rounded to 13; with a rating of 5 that makes 65 points.
  if (v.set == 2) {
    const double perGame = static_cast<double>(v.traits.PlaysOnDefense[0]) / s.Games;
    if (perGame < 10) g = Nearest(g * 0.2);
    else if (perGame < 20) g = Nearest(g * 0.4);
    else if (perGame < 30) g = Nearest(g * 0.6);
    else if (perGame < 40) g = Nearest(g * 0.8);
  }
  V += g * v.ratings.OverallDefense;
  // For scale, 10 sacks add 15 points, 70 tackles add 10 and 4 interceptions add 14. Rounding
  // after each line is part of the result.
  V = Nearest(V + s.Sacks * 1.5);
  V = Nearest(V + s.Tackles / 7.0);
  V = Nearest(V + s.Interceptions * 3.5);
  V += s.ForcedFumbles * 2 + (s.InterceptionTouchdowns + s.FumbleTouchdowns) * 5 + v.team.Wins * 2;
  return V;
}

void FillDefenseRow(GridData& g, const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  const int row = AppendRow(g, v.entry, s, v.teamGames);
  auto put = [&](int c, const std::string& t) { g.SetText(row, c, t); };
  put(11, Whole(s.Tackles));
  put(12, Whole(s.Sacks));
  put(13, Whole(s.SackYards));
  put(14, Whole(s.Stuffs));
  put(15, Whole(s.StuffYards));
  put(16, Whole(s.PassesDeflected));
  put(17, Whole(s.Hurries));
  put(21, Whole(s.Interceptions));
  put(22, Whole(s.InterceptionYards));
  put(23, s.Interceptions == 0 ? "0.0" : Ratio(static_cast<double>(s.InterceptionYards) / s.Interceptions));
  put(24, Whole(s.InterceptionLong));
  put(25, Whole(s.InterceptionTouchdowns));
  // Needs the same three quarters of the team's games as the game qualifier, so a few strong games
  // don't top the board.
  put(31, s.Games >= 0.75 * v.teamGames ? Ratio(static_cast<double>(s.Tackles) / s.Games) : "0.0");
  put(32, Whole(s.FumblesRecovered));
  put(33, Whole(s.ForcedFumbles));
  put(34, Whole(s.Safeties));
  if (v.set == 2) put(35, Whole(v.replayExtra.ExtraCountC));
  put(40, Whole(DefenseBoardValue(v)));
}

// Score for kickers, returners and punters, gathered on a larger scale and brought down at the end
// by 0.19. Without a special-teams position it stays 0.
long long SpecialBoardValue(const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  double V = 0;
  if (!Trim(v.id.SpecialTeamsPosition).empty()) {
    V += 15 * s.FieldGoalsMade + 2 * s.ExtraPointsMade;
    // Accuracy counts from ten field goals on. The 2 added to the attempts dampens small numbers:
    // 20 of 23 gives 20 / 25 * 150 = 120.
    if (s.FieldGoalsMade > 9) V = Nearest(V + static_cast<double>(s.FieldGoalsMade) / (s.FieldGoalsAttempted + 2) * 150);
    V += 7 * s.FieldGoalsMade40s + 15 * s.FieldGoalsMade50Plus;
    // Return average times a weight that grows with the number of returns; the added 1 also
    // prevents a division by zero. 25 returns for 520 yards give 520 / 26 * 2 * 10 = 400.
    V = Nearest(V + static_cast<double>(s.KickReturnYards) / (s.KickReturns + 1) * (s.KickReturns / 25.0 + 1) * 10);
    V += 50 * s.KickReturnTouchdowns;
    const double n = s.PuntReturns + s.FairCatches;
    // Fair catches count as returns without yards. 10 returns for 160 yards and 5 fair catches
    // give n = 15 and 160 / 16 * 2 * 10 = 200.
    V = Nearest(V + s.PuntReturnYards / (n + 1) * (n / 15 + 1) * 10);
    V += 50 * s.PuntReturnTouchdowns;
    // From this many punt yards on, the value starts again from the net punting average. 60 punts
    // for 2660 yards, less 400 return yards and 5 touchbacks at 20, give 2160 / 60 = 36. One
    // blocked punt halves that to 18, two or more bring it to 9.
    if (s.PuntYards >= 3 * v.teamGames) {
      const double net = s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks;
      V = s.Punts > 0 ? Nearest(net / s.Punts) : 0;
      if (s.PuntsBlocked >= 1) V = Nearest(V / 2);
      if (s.PuntsBlocked > 1) V = Nearest(V / 2);
    }
    V -= 5 * s.Fumbles;
  }
  return Nearest(V * 0.19);
}

void FillSpecialRow(GridData& g, const PlayerView& v) {
  const PlayerSeasonStats& s = v.s;
  const double tg = v.teamGames;
  const int row = AppendRow(g, v.entry, s, v.teamGames);
  auto put = [&](int c, const std::string& t) { g.SetText(row, c, t); };
  // 1.25 returns per team game, or 20 over 16 games. Unlike the offence flags, these are written
  // as "0" when missed.
  put(3, s.KickReturns >= 1.25 * tg ? "1" : "0");
  put(4, s.PuntReturns >= 1.25 * tg ? "1" : "0");
  put(11, Whole(s.KickReturns));
  put(12, Whole(s.KickReturnYards));
  // The averages and percentages here read "0.0" below a minimum volume, so a single long return
  // can't lead the board. For returns, extra points and field goals it is one attempt per team
  // game.
  put(13, s.KickReturns == 0 || s.KickReturns < tg ? "0.0" : Ratio(static_cast<double>(s.KickReturnYards) / s.KickReturns));
  put(14, Whole(s.KickReturnLong));
  put(15, Whole(s.KickReturnTouchdowns));
  put(18, Whole(s.PuntReturns));
  put(19, Whole(s.FairCatches));
  put(20, Whole(s.PuntReturnYards));
  put(21, s.PuntReturns == 0 || s.PuntReturns < tg ? "0.0" : Ratio(static_cast<double>(s.PuntReturnYards) / s.PuntReturns));
  put(22, Whole(s.PuntReturnLong));
  put(23, Whole(s.PuntReturnTouchdowns));
  put(25, Whole(s.KickReturnYards + s.PuntReturnYards));
  put(26, Whole(s.KickReturnTouchdowns + s.PuntReturnTouchdowns));
  put(30, Whole(s.ExtraPointsAttempted));
  put(31, Whole(s.ExtraPointsMade));
  put(32, s.ExtraPointsAttempted == 0 || s.ExtraPointsAttempted < tg
              ? "0.0"
              : Ratio(100.0 * s.ExtraPointsMade / s.ExtraPointsAttempted));
  put(33, Whole(s.FieldGoalsAttempted));
  put(34, Whole(s.FieldGoalsMade));
  put(35, s.FieldGoalsAttempted == 0 || s.FieldGoalsAttempted < tg
              ? "0.0"
              : Ratio(100.0 * s.FieldGoalsMade / s.FieldGoalsAttempted));
  put(36, Whole(s.FieldGoalLong));
  put(37, Whole(s.FieldGoalsMade40s));
  // The long-range percentages use fixed minimums instead of team games: 10 tries from the
  // forties, 5 from fifty and beyond.
  put(38, s.FieldGoalsAttempted40s < 10 ? "0.0" : Ratio(100.0 * s.FieldGoalsMade40s / s.FieldGoalsAttempted40s));
  put(39, Whole(s.FieldGoalsMade50Plus));
  put(40, s.FieldGoalsAttempted50Plus < 5 ? "0.0"
                                          : Ratio(100.0 * s.FieldGoalsMade50Plus / s.FieldGoalsAttempted50Plus));
  // One point per extra point and three per field goal: 30 and 20 make 90. Used in columns 41 and
  // 60 and in the total of column 77.
  const int kickingPoints = s.ExtraPointsMade + 3 * s.FieldGoalsMade;
  put(41, Whole(kickingPoints));
  put(45, Whole(s.Punts));
  put(46, Whole(s.PuntYards));
  put(47, Whole(s.PuntLong));
  put(48, Whole(s.PuntTouchbacks));
  put(49, Whole(s.PuntsBlocked));
  put(50, Whole(s.PuntsInside20));
  put(51, Whole(s.PuntReturnsAllowed));
  put(52, Whole(s.PuntReturnYardsAllowed));
  // Both punting averages need 2.5 punts per team game, 40 over 16 games. The net average takes
  // off return yards and 20 yards per touchback.
  const bool punter = s.Punts >= 2.5 * tg && s.Punts > 0;
  put(53, punter ? Ratio((s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks) / s.Punts) : "0.0");
  put(54, punter ? Ratio(static_cast<double>(s.PuntYards) / s.Punts) : "0.0");
  put(60, Whole(kickingPoints));
  put(65, Whole(s.RushTouchdowns));
  put(66, Whole(s.ReceivingTouchdowns));
  put(67, Whole(s.KickReturnTouchdowns));
  put(68, Whole(s.PuntReturnTouchdowns));
  put(69, Whole(s.InterceptionTouchdowns));
  put(70, Whole(s.FumbleTouchdowns));
  put(73, Whole(s.Safeties));
  put(74, Whole(s.TwoPointConversions));
  // Touchdowns the player scored himself; touchdown passes aren't among them. Ten of them with one
  // two-point conversion and one safety make 60 + 2 + 2 = 64 points.
  const int touchdowns = s.RushTouchdowns + s.ReceivingTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns +
                         s.InterceptionTouchdowns + s.FumbleTouchdowns;
  const int otherPoints = 6 * touchdowns + 2 * s.TwoPointConversions + 2 * s.Safeties;
  put(75, Whole(otherPoints));
  put(76, Whole(SpecialBoardValue(v)));
  put(77, Whole(otherPoints + kickingPoints));
}

// Adds a row in both sets, but the counts exist for Replay alone; a Real row ends after the shared
// columns.
void FillMiscRow(GridData& g, const PlayerView& v) {
  const int row = AppendRow(g, v.entry, v.s, v.teamGames);
  if (v.set != 2) return;
  const PlayerExtraStats& x = v.replayExtra;
  g.SetText(row, 4, Whole(x.BigHoles));
  g.SetText(row, 5, Whole(x.BadRuns));
  g.SetText(row, 6, Whole(x.SacksAllowed));
  g.SetText(row, 7, Whole(x.Penalties));
  g.SetText(row, 8, Whole(x.PenaltyYards));
  g.SetText(row, 9, Whole(x.MvpAwards));
}

// Count and vector must grow together: Board starts with an unused entry 0, so after the push the
// new entry's index equals LeaderBoardCount. ScanLoadedTeam passes that number on to the rows.
void AddBoardEntry(int slot, int p, int team) {
  LeaderBoardState& b = LeaderBoard;
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  BoardEntry e;
  e.BoardPlayerName = League.PlayerLastNames[slot][p];
  e.BoardFullName = RTrim(id.FullName);
  e.BoardPlayerTeam = team;
  e.BoardTeamNumber = team;
  e.BoardRosterSlot = p;
  e.BoardTeamAbbrev = Left(League.SlotTeam[slot].Abbreviation, 3);
  e.BoardPhotoFile = Trim(Left(League.SlotPlayerRatings[slot][p].PhotoFile, 30));
  e.BoardOffensePosition = Trim(id.OffensePosition);
  e.BoardDefensePosition = Trim(id.DefensePosition);
  e.BoardSpecialPosition = Trim(id.SpecialTeamsPosition);
  // Colours are looked up by team number, while the names, ratings and abbreviation above come
  // from the slot.
  e.BoardTextColor = League.TeamMiscRecords[team].HomeTextColor;
  e.BoardBackColor = League.TeamMiscRecords[team].HomeBackColor;
  b.LeaderBoardCount += 1;
  b.Board.push_back(std::move(e));
}

// Real games come from the era table for the team's season, with 0 for a year outside it; Replay
// games are those in the team's record so far.
int TeamGamesOfSet(int set, const TeamRecord& team) {
  if (set == 1) {
    const int year = team.SeasonYear;
    return year >= 0 && year <= EraLastYear ? Era.EraGamesPerSeason[1][year] : 0;
  }
  return team.Wins + team.Losses + team.Ties;
}

}  // namespace

// The steps fall at 1975 and 1977: 1975 gives 10, 1976 and 1977 give 12, 1978 gives 14.
int PassingThreshold(int seasonYear) { return seasonYear <= 1975 ? 10 : seasonYear <= 1977 ? 12 : 14; }

void ResetLeaderBoardData() {
  LeaderBoardState& b = LeaderBoard;
  b.LeaderBoardNoGames[1] = 1;
  b.LeaderBoardNoGames[2] = 1;
  for (int set = 1; set <= 2; ++set) {
    b.OffGrid[set] = GridData(1, OffGridColumns);
    b.DefGrid[set] = GridData(1, DefGridColumns);
    b.SpeGrid[set] = GridData(1, SpeGridColumns);
    b.MiscGrid[set] = GridData(1, MiscGridColumns);
    WriteHeadingRows(b.OffGrid[set], b.DefGrid[set], b.SpeGrid[set], b.MiscGrid[set]);
  }
  b.LeaderBoardCount = 0;
  b.Board.assign(1, BoardEntry{});
  // These lists hold entry numbers of the old Board, which would point at other players or past
  // its end after a new scan.
  for (int g = 1; g <= LeaderGridCount; ++g) b.BoardRowPlayer[g].clear();
}

void ScanLoadedTeam() {
  LeaderBoardState& b = LeaderBoard;
  const int slot = League.CurrentTeamSlot;
  const int team = League.SlotTeamNumber[slot];
  const TeamRecord& teamRecord = League.SlotTeam[slot];
  for (int set = 1; set <= 2; ++set) {
    // Set for the routines that take no arguments, such as the passer rating; the player index
    // below serves the same purpose.
    League.CurrentStatSet = set;
    int teamGames = TeamGamesOfSet(set, teamRecord);
    // Tested before the games are raised to 1. That minimum protects the divisions, but would
    // otherwise hide that no games were played.
    if (teamGames > 0) b.LeaderBoardNoGames[set] = 0;
    b.BoardTeamGames = teamGames = std::max(teamGames, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      League.CurrentPlayerIndex = p;
      const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
      const PlayerSeasonStats& s = League.SlotPlayerStats[set][slot][p];
      // Skips roster places that belong to another team or have no games in this set. The per-game
      // figures divide by Games without a further test, so this check has to stay ahead of them.
      if (id.TeamNumber != team || s.Games == 0) continue;
      AddBoardEntry(slot, p, team);
      // Built after AddBoardEntry, since the entry number it carries is the count that call has
      // just raised.
      const PlayerView v{set,
                         slot,
                         p,
                         b.LeaderBoardCount,
                         teamGames,
                         s,
                         League.SlotPlayerStats[1][slot][p],
                         League.SlotPlayerExtraStats[2][slot][p],
                         id,
                         League.SlotPlayerRatings[slot][p],
                         League.SlotPlayerTraits[slot][p],
                         teamRecord};
      // The three tests are independent: one player can get a row in several grids, all with the
      // same entry number.
      if (s.RushAttempts > 0 || s.Receptions > 0 || s.Drops > 0 || s.ReceivingTargets > 0 || s.PassAttempts > 0 ||
          s.TimesSacked > 0 || s.Fumbles > 0)
        FillOffenseRow(b.OffGrid[set], v);
      if (s.Tackles > 0 || s.Sacks > 0 || s.Stuffs > 0 || s.FumblesRecovered > 0 || s.Interceptions > 0 ||
          s.Hurries > 0 || s.PassesDeflected > 0)
        FillDefenseRow(b.DefGrid[set], v);
      if (s.Punts > 0 || s.KickReturns > 0 || s.PuntReturns > 0 || s.ExtraPointsAttempted > 0 ||
          s.FieldGoalsAttempted > 0 || s.InterceptionTouchdowns > 0 || s.FumbleTouchdowns > 0 ||
          s.RushTouchdowns > 0 || s.ReceivingTouchdowns > 0 || s.Safeties > 0 || s.TwoPointConversions > 0)
        FillSpecialRow(b.SpeGrid[set], v);
      // No test here, so the miscellaneous grid has a row for each board entry of the set.
      FillMiscRow(b.MiscGrid[set], v);
    }
  }
}

void LoadLeaderBoards() {
  BusyPointerScope busy;
  // The boards only show: what their teams' loads draw is taken from the display's dice, so
  // opening them leaves the next game's draws as they were.
  const DrawFromPresentationScope display;
  // The scan moves all four selectors, and other code relies on them, so they are saved before the
  // first team is loaded.
  const int savedSlot = League.CurrentTeamSlot, savedTeam = League.CurrentTeamNumber,
            savedSet = League.CurrentStatSet, savedPlayer = League.CurrentPlayerIndex;
  ResetLeaderBoardData();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    // LoadTeam takes no arguments, so slot and team number are set before it on each round.
    League.CurrentTeamSlot = ScanSlot;
    League.CurrentTeamNumber = t;
    League.SlotTeamNumber[ScanSlot] = static_cast<int16_t>(t);
    LoadTeam();
    // A roster the load refused as damaged leaves the slot without that team's players.
    if (League.SlotRosterRefused[ScanSlot] == t) continue;
    // ScanLoadedTeam finds its team through this selector, so it is set again whatever the load
    // left in it.
    League.CurrentTeamSlot = ScanSlot;
    ScanLoadedTeam();
  }
  League.CurrentTeamSlot = savedSlot;
  League.CurrentTeamNumber = savedTeam;
  League.CurrentStatSet = savedSet;
  League.CurrentPlayerIndex = savedPlayer;
}

}  // namespace gv::boards
