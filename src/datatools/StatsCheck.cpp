// The league statistics check: the access test, the played games from "SCORES", and the
// gathering of the league's real and replay totals that the report sets side by side.
#include "datatools/StatsCheck.h"

#include "datatools/DataTools.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "league/ProgramDocuments.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

namespace {

bool StatCheckPositionIs(const std::string& code, std::initializer_list<const char*> options) {
  return IsOneOf(Trim(code), options);
}

// The counting entries of a scouting log: down 1 to 4; every entry of the log is examined.
void AddStatCheckScouting(StatCheckTotals& x, const ScoutingRecord& offense, const ScoutingRecord& defense) {
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) {
    const ScoutingEntry& e = offense.Entries[i];
    if (e.Down < 1 || e.Down > 4) continue;
    const int play = e.Codes[4];
    if ((play >= 1 && play <= 6) || (play >= 21 && play <= 25)) x.CalledOffensePlays += 1;
    // Formation is used directly as a table index, so the bound check makes a number above the
    // table add nothing instead of reading past its end.
    if (e.Formation <= FormationTableCount) x.ReceiversSum += Formations.OffenseFormationReceivers[e.Formation];
  }
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) {
    const ScoutingEntry& e = defense.Entries[i];
    if (e.Down < 1 || e.Down > 4) continue;
    x.DefensePlays += 1;
    if (e.Formation <= FormationTableCount) x.DefenseBacksSum += Formations.DefenseFormationBacks[e.Formation];
    // The codes are tested independently, so one entry can add to several totals, such as a pass
    // call, deep cover and a blitz together.
    const int call = e.Codes[4], coverage = e.Codes[5], blitzers = e.Codes[6], mark = e.Codes[7];
    if (call == 2) x.RunCalls += 1;
    if (call == 3 || call == 4) x.PassCalls += 1;
    if (coverage == 2 || coverage == 5) x.ShortCoverPlays += 1;
    if (coverage == 3 || coverage == 6) x.DeepCoverPlays += 1;
    if (mark == 1) x.KeyedPlays += 1;
    if (mark == 2) x.DoubledPlays += 1;
    if (blitzers != 0) {
      x.BlitzPlays += 1;
      // BlitzPlays counts the entries and Blitzers the men: entries with 2 and 3 blitzers give 2
      // plays and 5 men, an average of 2.5.
      x.Blitzers += blitzers;
    }
  }
}

// The per-set totals of one player's line of set `s` (real = his set-1 line).
void AddStatCheckPlayerSet(StatCheckSetTotals& x, const PlayerIdentity& id, const PlayerSeasonStats& st,
                           const PlayerSeasonStats& real, const PlayerRatings& ratings, const PlayerTraits& traits,
                           int baseDefense) {
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
  x.RushAtt += st.RushAttempts;
  x.RushYds += st.RushYards;
  x.RushTD += st.RushTouchdowns;
  x.Rush10 += st.Rushes10Plus;
  x.Rush25 += st.Rushes25Plus;
  x.Rush50 += st.Rushes50Plus;
  x.RushNoGain += st.BadRuns;
  x.PassAtt += st.PassAttempts;
  x.PassComp += st.PassCompletions;
  x.PassYds += st.PassYards;
  x.PassTD += st.PassTouchdowns;
  x.PassInt += st.PassInterceptions;
  x.Sacked += st.TimesSacked;
  x.Pass25 += st.Passes25Plus;
  x.Pass50 += st.Passes50Plus;
  x.Yac += st.YardsAfterCatch;
  x.DropTotal += st.Drops;
  // The totals come in by reference, so one body serves three positions. The match on the position
  // is exact: a player coded "RB-WR" is added to none of the three groups.
  auto receiving = [&st](double& rec, double& yds, double& td, double& yac) {
    rec += st.Receptions;
    yds += st.ReceivingYards;
    td += st.ReceivingTouchdowns;
    yac += st.YardsAfterCatch;
  };
  if (off == "RB") receiving(x.RbRec, x.RbRecYds, x.RbRecTD, x.RbYac);
  if (off == "WR") receiving(x.WrRec, x.WrRecYds, x.WrRecTD, x.WrYac);
  if (off == "TE") receiving(x.TeRec, x.TeRecYds, x.TeRecTD, x.TeYac);
  const double otherTouchdowns =
      st.InterceptionTouchdowns + st.PuntReturnTouchdowns + st.KickReturnTouchdowns + st.FumbleTouchdowns;
  const double kicking = 3.0 * st.FieldGoalsMade + st.ExtraPointsMade;
  x.Touchdowns += st.RushTouchdowns + st.ReceivingTouchdowns + otherTouchdowns;
  // Points credits a passing touchdown to its receiver, while PasserPoints credits it to the
  // passer, so neither sum counts it twice. One rushing and two receiving touchdowns with a field
  // goal and two extra points give 6 * 3 + 5 = 23 Points.
  x.Points += 6 * (st.RushTouchdowns + st.ReceivingTouchdowns + otherTouchdowns) + kicking;
  x.PasserPoints += 6 * (st.PassTouchdowns + st.RushTouchdowns + otherTouchdowns) + kicking;
  x.XPA += st.ExtraPointsAttempted;
  x.XPM += st.ExtraPointsMade;
  x.FGA += st.FieldGoalsAttempted;
  x.FGM += st.FieldGoalsMade;
  x.KickRet += st.KickReturns;
  x.KickRetYds += st.KickReturnYards;
  x.KickRetTD += st.KickReturnTouchdowns;
  x.PuntRet += st.PuntReturns;
  x.PuntRetYds += st.PuntReturnYards;
  x.PuntRetTD += st.PuntReturnTouchdowns;
  x.FairCatchTotal += st.FairCatches;
  // The real line decides who belongs here for both sets. A man with a real punt return touchdown
  // has his replay returns counted too; one who scored only in the replay is left out of both.
  if (real.PuntReturnTouchdowns >= 1) {
    x.TdScorerPuntRet += st.PuntReturns;
    x.TdScorerPuntRetYds += st.PuntReturnYards;
  }
  x.PuntTotal += st.Punts;
  x.PuntYds += st.PuntYards;
  x.BlockedPuntTotal += st.PuntsBlocked;
  x.PuntTouchbackTotal += st.PuntTouchbacks;
  x.FumbleTotal += st.Fumbles;
  x.FumbleTD += st.FumbleTouchdowns;
  if (off == "QB") x.QbFumbles += st.Fumbles;
  x.IntYds += st.InterceptionYards;
  x.IntTD += st.InterceptionTouchdowns;
  if (def == "S") x.SafetyInts += st.Interceptions;
  if (def == "CB") x.CornerInts += st.Interceptions;
  if (StatCheckPositionIs(def, {"DE", "DT", "DL"})) x.LineInts += st.Interceptions;
  if (StatCheckPositionIs(def, {"LB", "ILB", "OLB"})) {
    x.LbSacks += st.Sacks;
    x.LbInts += st.Interceptions;
    x.LbIntYds += st.InterceptionYards;
    x.LbIntTD += st.InterceptionTouchdowns;
  }
  if (StatCheckPositionIs(def, {"DB", "CB", "S"})) {
    x.DbSacks += st.Sacks;
    x.DbInts += st.Interceptions;
    x.DbIntYds += st.InterceptionYards;
    x.DbIntTD += st.InterceptionTouchdowns;
  }
  // A "DE-LB" player's sacks count for the line only when his pass defense rating is 0. His
  // tackles are split further down whatever that rating is.
  const bool lineSacker =
      StatCheckPositionIs(def, {"DL", "DT", "DE"}) || (def == "DE-LB" && ratings.PassDefense == 0);
  // Sacks are kept apart by the team's base defense, 1 or 2; with another value they enter neither
  // pair of totals.
  if (baseDefense == 1) {
    x.Sacks43 += st.Sacks;
    if (lineSacker) x.LineSacks43 += st.Sacks;
  }
  if (baseDefense == 2) {
    x.Sacks34 += st.Sacks;
    if (lineSacker) x.LineSacks34 += st.Sacks;
  }
  if (StatCheckPositionIs(def, {"DL", "DT", "DE"})) x.TackleTotal[1] += st.Tackles;
  if (StatCheckPositionIs(def, {"LB", "ILB", "OLB"})) x.TackleTotal[2] += st.Tackles;
  if (def == "CB") x.TackleTotal[3] += st.Tackles;
  if (def == "S") x.TackleTotal[4] += st.Tackles;
  // The tackles of a "DE-LB" are shared equally between line and linebackers. Dividing by 2.0
  // keeps the half: 7 tackles add 3.5 to each, and the group totals still sum to 7.
  if (def == "DE-LB") {
    x.TackleTotal[1] += st.Tackles / 2.0;
    x.TackleTotal[2] += st.Tackles / 2.0;
  }
  if (def == "CB") x.CornerDeflections += st.PassesDeflected;
  if (def == "S") x.SafetyDeflections += st.PassesDeflected;
  if (def == "DB") {
    x.CornerDeflections += st.PassesDeflected / 2.0;
    x.SafetyDeflections += st.PassesDeflected / 2.0;
  }
  // The 0.01 avoids a division by zero for a player without real games. It also puts exact
  // multiples just below their limit: 160 carries in 16 games give 9.99, which is class 5 and band
  // 1.
  const double carriesPerGame = real.RushAttempts / (real.Games + 0.01);
  if (off == "RB") {
    x.RbAtt += st.RushAttempts;
    x.RbYds += st.RushYards;
    const int cls = StatCheckCarryClass(carriesPerGame);
    x.RbClassAtt[cls] += st.RushAttempts;
    x.RbClassYds[cls] += st.RushYards;
    const std::string style = Trim(id.RushingStyle);
    // An unrecognised style becomes 0, which the test below uses to leave the carries out of the
    // style tables; they still count in the class totals above.
    const int styleIndex = style == "B" ? 1 : style == "I" ? 2 : style == "O" ? 3 : 0;
    const long long band = Int(carriesPerGame / 5);
    // A workload beyond the tables (105 or more carries a game) is not counted.
    if (styleIndex != 0 && band >= 0 && band <= 20) {
      x.RbStyleAtt[styleIndex][band] += st.RushAttempts;
      x.RbStyleYds[styleIndex][band] += st.RushYards;
    }
    // Ratings outside the tables are not counted.
    if (traits.Breakaway <= 10) {
      x.BreakawayAtt[traits.Breakaway] += st.RushAttempts;
      x.BreakawayYds[traits.Breakaway] += st.RushYards;
    }
    if (traits.ShortYardage <= 10) {
      x.ShortYardageAtt[traits.ShortYardage] += st.RushAttempts;
      x.ShortYardageYds[traits.ShortYardage] += st.RushYards;
    }
  }
  const int longBand = StatCheckLongRunBand(real.RushLong);
  x.LongRunAtt[longBand] += st.RushAttempts;
  x.LongRunYds[longBand] += st.RushYards;
  // This compares the first two characters, so a longer code that begins with "QB" counts as well,
  // unlike the exact match used for QbFumbles.
  if (Left(id.OffensePosition, 2) == "QB") {
    x.QbRushAtt += st.RushAttempts;
    x.QbRushYds += st.RushYards;
  }
  // The real season must show more than a lone short carry: one run for 4 yards does not qualify,
  // one for 9 yards does.
  if ((off == "WR" || off == "RB-WR") && (real.RushAttempts > 1 || real.RushYards > 4)) {
    x.WrRunAtt += st.RushAttempts;
    x.WrRunYds += st.RushYards;
    x.WrRunGames += st.Games;
  }
  // The two passer groups overlap: 520 real attempts put a passer in both this group and the one
  // for 500. The real attempts choose him, and the line of the set being added supplies the
  // numbers.
  if (real.PassAttempts > 299) {
    x.Pass300Att += st.PassAttempts;
    x.Pass300Comp += st.PassCompletions;
    x.Pass300Yds += st.PassYards;
  }
  if (real.PassAttempts > 499) {
    x.Pass500Att += st.PassAttempts;
    x.Pass500Comp += st.PassCompletions;
    x.Pass500Yds += st.PassYards;
  }
  // The 0.1 keeps the divisor above zero for a player without catches and raises the bar slightly:
  // 600 yards on 40 catches give 14.96 and miss, 610 yards give 15.21 and count.
  if (real.ReceivingYards / (real.Receptions + 0.1) >= 15) {
    x.DeepRecYds += st.ReceivingYards;
    x.DeepRec += st.Receptions;
  }
}

// The real sack rate of a passer: a college player's is averaged with his season's era rate,
// unless his season lies outside the era table.
double StatCheckSackRate(const PlayerSeasonStats& real, bool collegeTeam) {
  // The attempts must not be 0 here; AddStatCheckPlayerOnce calls this only for a passer with real
  // attempts.
  double rate = static_cast<double>(real.TimesSacked) / real.PassAttempts;
  // The season is stored as an offset from 1850, so 150 means 2000. The era value is a percentage
  // and is divided by 100 before averaging: a rate of 0.05 and an era value of 7 give 0.06.
  const long year = real.SeasonYearOffset + 1850L;
  if (collegeTeam && year >= EraFirstRowYear && year <= EraLastRowYear)
    rate = (rate + EraValue(Era.EraSackPercent, 1, year) / 100) / 2;
  return rate;
}

// Runs once per player, not once per set, because it adds penalties and depth tallies that have no
// real counterpart here, and weighted sums that need the real and the replay line together.
void AddStatCheckPlayerOnce(StatCheckTotals& x, const PlayerIdentity& id, const PlayerSeasonStats& real,
                            const PlayerSeasonStats& replay, const PlayerExtraStats& extra,
                            const PlayerTraits& traits, const PlayerUsage& usage, bool collegeTeam) {
  const double plays = usage.OffensivePlays + usage.DefensivePlays + traits.SpecialTeamsPlays;
  const bool lineman = StatCheckPositionIs(id.OffensePosition, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"});
  if (id.PenaltyLetter == "+") {
    x.PlusPlays += plays;
    if (lineman) x.PlusLinePlays += plays;
  }
  if (id.PenaltyLetter == "-") {
    x.MinusPlays += plays;
    if (lineman) x.MinusLinePlays += plays;
  }
  x.PlayerPenalties += extra.Penalties;
  for (int c = 1; c <= 6; ++c) {
    x.DepthAtt[c] += extra.ExtraArrayA[c];
    x.DepthComp[c] += extra.ExtraArrayB[c];
    x.DepthYds[c] += extra.ExtraArrayC[c];
    x.DepthTD[c] += extra.ExtraArrayD[c];
    x.DepthInt[c] += extra.ExtraArrayE[c];
  }
  // The weighted sums are what the replay workload would have produced at the player's real rates:
  // 200 replay carries at a real 4.5 yards add 900. The guards skip players whose real divisor is
  // 0, who have no rate to apply.
  if (real.RushAttempts != 0)
    x.WeightedRushYds += replay.RushAttempts * (static_cast<double>(real.RushYards) / real.RushAttempts);
  if (real.PassCompletions > 0)
    x.WeightedPassYds += replay.PassCompletions * (static_cast<double>(real.PassYards) / real.PassCompletions);
  if (real.PassAttempts > 0) {
    const double att = real.PassAttempts;
    x.WeightedComp += replay.PassAttempts * (real.PassCompletions / att);
    x.WeightedInt += replay.PassAttempts * (real.PassInterceptions / att);
    x.WeightedPassTD += replay.PassAttempts * (real.PassTouchdowns / att);
    x.WeightedSacked += replay.PassAttempts * StatCheckSackRate(real, collegeTeam);
  }
}

}  // namespace

// Adding 0.5 before the cut rounds to the nearest whole count: 800 bytes give 10, 100 bytes give 1
// and 120 bytes give 2.
long long PlayedGamesFromScoresLength(long long bytes) { return Int(bytes / 80.0 + 0.5); }

// Returns the lower limit of the class, which serves directly as an index into RbClassAtt and
// RbClassYds. The limits are tested from the top down, so 17.4 stops at 15.
int StatCheckCarryClass(double r) {
  if (r >= 20) return 20;
  if (r >= 15) return 15;
  if (r >= 10) return 10;
  if (r >= 5) return 5;
  return 0;
}

// Bands are centred on the tens: a long run of 44 gives band 4, 45 gives band 5. The clamp keeps
// the index inside the tables, so a run of 99 lands in band 9.
int StatCheckLongRunBand(int rushLong) {
  const long long band = Int(rushLong / 10.0 + 0.5);
  return static_cast<int>(band < 0 ? 0 : band > 9 ? 9 : band);
}

StatCheckTotals GatherLeagueStatCheck() {
  // Some totals, such as RushAtt, PassAtt and PuntRet, start at 1 and not 0, which keeps them
  // usable as divisors in an empty league. 1,000 gathered carries therefore read 1,001.
  StatCheckTotals x;
  LoadSchedule();
  // One pass over the teams in use: the team totals, the scouting logs and the players.
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (RTrim(League.TeamCityNames[t]).empty()) continue;
    LoadTeamIntoSlotOne(t);
    const TeamRecord& team = League.SlotTeam[1];
    x.Set[1].TeamGames += League.RealSeasonGames[1];
    x.InternetWins += League.TeamMiscRecords[t].InternetWins;
    x.FirstDowns += team.FirstDowns;
    x.ThirdDowns += team.ThirdDownAttempts;
    x.ThirdDownConversions += team.ThirdDownConversions;
    x.TeamPenalties += team.Penalties;
    x.TeamPenaltyYards += team.PenaltyYards;
    AddStatCheckScouting(x, League.TeamOffenseScouting[t], League.TeamDefenseScouting[t]);
    // Set before the roster test, so the last team in use supplies the year even if its roster was
    // refused. Its team and scouting totals above are counted in that case too.
    x.LastTeamSeasonYear = team.SeasonYear;
    // A roster the load refused as damaged holds no players of this team.
    if (League.SlotRosterRefused[1] == t) continue;
    const int baseDefense = League.GamePlans[t].BaseDefenseFormation;
    const bool collegeTeam = team.TeamType == "C";
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const PlayerSeasonStats& real = League.SlotPlayerStats[1][1][p];
      const PlayerSeasonStats& replay = League.SlotPlayerStats[2][1][p];
      const PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
      const PlayerTraits& traits = League.SlotPlayerTraits[1][p];
      // Both calls pass the real line as the yardstick for grouping, so the two sets compare the
      // same players in workload classes and passer groups, whatever they did in the replay.
      AddStatCheckPlayerSet(x.Set[1], id, real, real, ratings, traits, baseDefense);
      AddStatCheckPlayerSet(x.Set[2], id, replay, real, ratings, traits, baseDefense);
      AddStatCheckPlayerOnce(x, id, real, replay, League.SlotPlayerExtraStats[2][1][p], traits,
                             League.SlotPlayerUsage[1][p], collegeTeam);
    }
  }
  double played = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    if (Schedule.ScheduleGames[g].Status == "P") played += 1;
  // A played game is a game for two teams, which matches the real set's sum over teams: 100 played
  // games give 200 team games.
  x.Set[2].TeamGames = 2 * played;
  for (int s = 1; s <= 2; ++s) {
    StatCheckSetTotals& set = x.Set[s];
    // Touches is derived here because its four parts are complete only after the team loop. They
    // each start at 1, so an empty league shows 4.
    set.Touches = set.RushAtt + set.PassComp + set.PuntRet + set.KickRet;
  }
  return x;
}

void RunLeagueStatCheck() {
  // Only the author's computer runs the check; elsewhere nothing is created, read or shown.
  if (!DeveloperToolsShown()) return;
  const std::string scoresPath = LeagueFilePath("SCORES");
  if (FolderExists(scoresPath)) {
    ShowMessage("The file " + scoresPath + " could not be read" + WhyNotRead(scoresPath) + ".", "SCORES", MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  // Opening the score file for records makes an empty one where there was none.
  ForgetFailedWrite();
  // A score file created here has length 0, which gives 0 played games, and the check carries on.
  if (!FileExists(scoresPath) && !WriteFileBytes(scoresPath, "")) {
    ShowMessage("The file " + scoresPath + " could not be written" + WhyNotWritten() + ".", "SCORES", MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  const double playedGames = static_cast<double>(PlayedGamesFromScoresLength(FileLength(scoresPath)));
  Report.ReportKind.clear();
  StatCheckTotals totals = GatherLeagueStatCheck();
  // Gathering leaves this field at 0, so it must be filled before the report is built. It comes
  // from the length of the score file, while Set[2].TeamGames comes from the schedule's "P" games.
  totals.PlayedGames = playedGames;
  const std::vector<std::string> lines = LeagueStatCheckReport(totals);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string reportPath = LeagueFilePath(ReportFileName);
  ForgetFailedWrite();
  // If the write fails the method returns before ReportLines is replaced, so a report that was not
  // saved is not shown either.
  if (!WriteFileBytes(reportPath, text)) {
    ShowMessage("The file " + reportPath + " could not be written" + WhyNotWritten() + ".", ReportFileName, MsgButtons::Ok,
                MsgIcon::Critical);
    return;
  }
  Report.ReportLines = lines;
  StatReportXXX();
}

}  // namespace gv
