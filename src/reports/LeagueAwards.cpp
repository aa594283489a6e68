/*
 * Scores every coach and player of the included teams for the season's awards and prints the
 * ranked lists. RunLeagueAwards empties the lists, loads one team after another into a single
 * scratch slot and has ScoreAwardCandidates score it before the next team replaces it. The lists
 * in LeagueAwards are therefore all that carries over from team to team, and PrintAwardsReport
 * builds its text from them alone. The division routines stand apart and only maintain flags in
 * the program settings.
 */
#include "reports/LeagueAwards.h"

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"

namespace gv {

LeagueAwardsState LeagueAwards;

namespace {

// The slot every scanned team is loaded into: the scratch slot of league-wide scans.
constexpr int AwardsTeamSlot = 3;

// Indexed by AwardListId, so the order must follow that enum. A list of 3 gives each of the three
// award teams one name, a list of 6 gives each two, and a list of 20 is printed as a numbered
// ranking.
constexpr std::array<int, AwardListCount> Places = {3, 6, 6, 3, 3, 6, 6, 6, 6, 3, 6, 6, 6, 3, 3, 3, 3, 20, 20, 20};

void Enter(AwardListId id, int32_t score, const std::string& text) { AwardListOf(id).Insert(score, text); }

bool CoinFlipIsOne() { return PresentationRoll(2) == 1; }

// The offensive position list of a (split) code; false when the code enters none.
bool OffenseList(const std::string& code, AwardListId& id) {
  if (code == "QB") id = AwardListId::QB;
  else if (code == "RB") id = AwardListId::RB;
  else if (code == "WR") id = AwardListId::WR;
  else if (code == "TE" || code == "HB") id = AwardListId::TE;
  else if (code == "C") id = AwardListId::C;
  else if (code == "G") id = AwardListId::G;
  else if (code == "T") id = AwardListId::T;
  else return false;
  return true;
}

// Expects a code already settled to one position: "DL", "LB" or "DB" returns false and leaves `id`
// as it was.
bool DefenseList(const std::string& code, AwardListId& id) {
  if (code == "DT") id = AwardListId::DT;
  else if (code == "DE") id = AwardListId::DE;
  else if (code == "ILB") id = AwardListId::ILB;
  else if (code == "OLB") id = AwardListId::OLB;
  else if (code == "CB") id = AwardListId::CB;
  else if (code == "S") id = AwardListId::S;
  else return false;
  return true;
}

// The games that count for a lineman or defender: scaled down when his plays per game are
// few, in four steps of ten plays from `fewest`.
double ScaledGames(double games, double playsPerGame, double fewest) {
  // With `fewest` 20, a man with 16 games and 35 plays a game falls below 40 and counts 16 * 0.6 =
  // 9.6, rounded to 10 games; from 50 plays a game all 16 count.
  if (playsPerGame < fewest) return static_cast<double>(RoundEven(games * 0.2));
  if (playsPerGame < fewest + 10) return static_cast<double>(RoundEven(games * 0.4));
  if (playsPerGame < fewest + 20) return static_cast<double>(RoundEven(games * 0.6));
  if (playsPerGame < fewest + 30) return static_cast<double>(RoundEven(games * 0.8));
  return games;
}

// Weighs the passer rating by how much he threw: a rating of 90 adds 22.5 points at 100 attempts
// but 292.5 at 400, so a few good games cannot outrank a full season.
double QuarterbackFactor(int attempts) {
  if (attempts <= 50) return 0.1;
  if (attempts <= 100) return 0.25;
  if (attempts <= 200) return 0.75;
  if (attempts <= 300) return 1.5;
  if (attempts <= 350) return 2.75;
  return 3.25;
}

void ScoreOffense(int slot, int p, const std::string& entry) {
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  const PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][slot][p];
  const int mvp = League.SlotPlayerExtraStats[ReplayStatSet][slot][p].MvpAwards;
  const TeamRecord& team = League.SlotTeam[slot];
  double score = 1000;
  // An award count of 17 or more, or above his games played, adds nothing at all; it is not cut
  // down to the limit.
  if (mvp < 17 && mvp <= st.Games) score += 10 * mvp;
  std::string code = RTrim(id.OffensePosition);
  if (code.empty()) return;
  if (code == "QB") {
    // The rating is computed for the player in League.CurrentPlayerIndex and read back from
    // PlayerSummary.ComputedStatValue, so the index must be set before the call.
    League.CurrentPlayerIndex = p;
    ComputePasserRating();
    score = static_cast<double>(RoundEven(score + PlayerSummary.ComputedStatValue * QuarterbackFactor(st.PassAttempts)));
  }
  if (code != "C" && code != "G" && code != "T") {
    // 700 receiving yards and 5 touchdowns add 140 + 10 = 150 points. For anyone but a quarterback
    // 1400 rushing yards and 10 touchdowns add 200 + 40; a quarterback gets only 15 percent of the
    // yardage points and 1 point a touchdown.
    score = static_cast<double>(RoundEven(score + st.ReceivingYards / 5.0 + 2.0 * st.ReceivingTouchdowns));
    if (code != "QB")
      score = static_cast<double>(RoundEven(score + st.RushYards / 7.0 + 4.0 * st.RushTouchdowns));
    else
      score = static_cast<double>(RoundEven(score + 0.15 * st.RushYards / 7.0 + st.RushTouchdowns));
    score -= 5.0 * st.Fumbles;
    if (code == "QB") score += 2.0 * team.Wins;
  } else {
    double g = st.Games;
    // The test keeps a lineman without games from dividing by zero; he stays at his base score.
    // With 16 games, 800 plays and blocking ratings of 6 and 5, all 16 games count and add 16 * 11
    // = 176.
    if (g > 0) g = ScaledGames(g, League.SlotPlayerTraits[slot][p].PlaysOnOffense[0] / g, 20);
    const PlayerRatings& r = League.SlotPlayerRatings[slot][p];
    score += g * (r.RunBlocking + r.PassBlocking);
  }
  if (code == "G-T") code = CoinFlipIsOne() ? "T" : "G";
  else if (code == "C-T") code = CoinFlipIsOne() ? "T" : "C";
  else if (code == "C-G") code = CoinFlipIsOne() ? "C" : "G";
  const auto total = static_cast<int32_t>(score);
  AwardListId list{};
  if (OffenseList(code, list)) Enter(list, total, entry);
  // Everyone with an offensive position competes here, even when his code belongs to no position
  // list.
  Enter(AwardListId::OffensiveMvp, total, entry);
}

void ScoreDefense(int slot, int p, const std::string& entry) {
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  std::string code = RTrim(id.DefensePosition);
  if (code.empty()) return;
  const PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][slot][p];
  const int mvp = League.SlotPlayerExtraStats[ReplayStatSet][slot][p].MvpAwards;
  const TeamRecord& team = League.SlotTeam[slot];
  const PlayerRatings& ratings = League.SlotPlayerRatings[slot][p];
  // The team's games plus 1, not the player's own, so the division below never meets a zero. After
  // 16 team games n is 17: 300 plays are 17.6 a game, which leaves 7 counted games, and an overall
  // rating of 8 then starts him at 56.
  double n = team.Wins + team.Losses + team.Ties + 1;
  n = ScaledGames(n, League.SlotPlayerTraits[slot][p].PlaysOnDefense[0] / n, 10);
  double score = n * ratings.OverallDefense;
  score = static_cast<double>(RoundEven(score + 1.5 * st.Sacks));
  score = static_cast<double>(RoundEven(score + st.Tackles / 7.0));
  score = static_cast<double>(RoundEven(score + 3.5 * st.Interceptions));
  score += 2.0 * st.ForcedFumbles + 5.0 * (st.InterceptionTouchdowns + st.FumbleTouchdowns) + 2.0 * team.Wins + 5.0 * mvp;
  // The general codes are settled by coin flip, but "DE-LB" goes by entry 1 of his formation
  // positions: 3 or lower makes him a DE, higher an OLB.
  if (code == "DL") code = CoinFlipIsOne() ? "DE" : "DT";
  else if (code == "LB") code = CoinFlipIsOne() ? "ILB" : "OLB";
  else if (code == "DB") code = CoinFlipIsOne() ? "S" : "CB";
  else if (code == "DE-LB") code = ratings.DefenseFormationPositions[1] <= 3 ? "DE" : "OLB";
  const auto total = static_cast<int32_t>(score);
  AwardListId list{};
  if (DefenseList(code, list)) Enter(list, total, entry);
  Enter(AwardListId::DefensiveMvp, total, entry);
}

// The tests are separate and not a chain, because "K-P" enters both the K and P lists and "RET"
// both the PR and KR lists, each with a score of its own.
void ScoreSpecialTeams(int slot, int p, const std::string& entry) {
  const std::string code = RTrim(League.SlotPlayerIds[slot][p].SpecialTeamsPosition);
  if (code.empty()) return;
  const PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][slot][p];
  if (code == "K" || code == "K-P") {
    // 25 field goals in 30 attempts and 40 extra points give 1000 + 375 + 80 = 1455. The accuracy
    // bonus, only from 10 field goals up, adds 150 * 25 / 32 and makes it 1572. The 2 extra
    // attempts hold back short perfect records: 10 of 10 earns 125 and not 150.
    double score = 1000 + 15.0 * st.FieldGoalsMade + 2.0 * st.ExtraPointsMade;
    if (st.FieldGoalsMade > 9)
      score = static_cast<double>(RoundEven(score + 150.0 * st.FieldGoalsMade / (st.FieldGoalsAttempted + 2)));
    score += 7.0 * st.FieldGoalsMade40s + 15.0 * st.FieldGoalsMade50Plus;
    Enter(AwardListId::K, static_cast<int32_t>(score), entry);
  }
  if (code == "P" || code == "K-P") {
    // A hundred times the net average: 2600 yards less 300 returned and 5 touchbacks is 2200, and
    // over 60 punts that scores 3667. Fewer than about 2 punts a game halves the score, one
    // blocked punt halves it, and a second block halves it again.
    const double net = st.PuntYards - st.PuntReturnYardsAllowed - 20.0 * st.PuntTouchbacks;
    double score = st.Punts == 0 ? 0.0 : static_cast<double>(RoundEven(100.0 * net / st.Punts));
    if (st.Punts / (st.Games + 0.1) < 2) score = static_cast<double>(RoundEven(score / 2));
    if (st.PuntsBlocked >= 1) score = static_cast<double>(RoundEven(score / 2));
    if (st.PuntsBlocked > 1) score = static_cast<double>(RoundEven(score / 2));
    Enter(AwardListId::P, static_cast<int32_t>(score), entry);
  }
  if (code == "PR" || code == "RET") {
    // Ten times the average, raised by the number of chances. 20 returns and 10 fair catches for
    // 310 yards give 3100 / 31 = 100, times 30 / 15 + 1 = 3, so 300. The counts are held as
    // doubles so that these divisions keep their fractions.
    const double r = st.PuntReturns, c = st.FairCatches, y = st.PuntReturnYards;
    double score = static_cast<double>(RoundEven(10 * y / (r + c + 1) * ((r + c) / 15 + 1)));
    score += 50.0 * st.PuntReturnTouchdowns - 5.0 * st.Fumbles;
    Enter(AwardListId::PR, static_cast<int32_t>(score), entry);
  }
  if (code == "KR" || code == "RET") {
    // The punt returners' formula without fair catches, growing by one whole average for every 25
    // returns instead of 15.
    const double r = st.KickReturns, y = st.KickReturnYards;
    double score = static_cast<double>(RoundEven(10 * y / (r + 1) * (r / 25 + 1)));
    score += 50.0 * st.KickReturnTouchdowns - 5.0 * st.Fumbles;
    Enter(AwardListId::KR, static_cast<int32_t>(score), entry);
  }
}

// Places count from 1. One beyond the list gives a static empty text, so the reference stays valid
// and the report prints a blank.
const std::string& PlaceText(AwardListId id, int place) {
  static const std::string none;
  const AwardList& list = AwardListOf(id);
  return place >= 1 && place <= static_cast<int>(list.Places.size()) ? list.Places[static_cast<std::size_t>(place - 1)].Text
                                                                      : none;
}

struct TeamLine {
  const char* label;
  AwardListId list;
  int line;  // 1 or 2 of a 6-place list's two lines
};

void PrintTeamLines(LineComposer& out, const std::vector<TeamLine>& lines) {
  for (const TeamLine& l : lines) {
    const bool six = AwardListPlaces(l.list) == 6;
    for (int team = 0; team < 3; ++team) {
      const int place = six ? 2 * team + l.line : team + 1;
      out.Tab(team == 0 ? 1 : (team == 1 ? 25 : 50)).Put(std::string(l.label) + PlaceText(l.list, place));
    }
    out.Tab(75).EndLine();
  }
}

void PrintHeading(LineComposer& out, const char* unit) {
  const std::string u(unit);
  out.Tab(1).Put(" " + u + "-1st Team").Tab(25).Put(" " + u + "-2nd Team").Tab(50).Put(" " + u + "-3rd Team").EndLine();
}

}  // namespace

// Works from the last place up: each lower score moves down one and the new entry takes its place,
// overwriting the copy left a step before. Inserting 25 into 30, 20, 10 gives 30, 25, 20 and drops
// the 10. An equal score does not move, so on a tie the earlier entry ranks higher.
void AwardList::Insert(int32_t score, const std::string& text) {
  const int n = static_cast<int>(Places.size());
  for (int k = n - 1; k >= 0; --k) {
    if (Places[static_cast<std::size_t>(k)].Score < score) {
      if (k + 1 < n) Places[static_cast<std::size_t>(k + 1)] = Places[static_cast<std::size_t>(k)];
      Places[static_cast<std::size_t>(k)] = {score, text};
    }
  }
}

void AwardList::Clear() {
  for (Place& p : Places) p = Place{};
}

AwardList& AwardListOf(AwardListId id) { return LeagueAwards.Lists[static_cast<std::size_t>(id)]; }

int AwardListPlaces(AwardListId id) { return Places[static_cast<std::size_t>(id)]; }

// Also gives each list its length, which AwardList::Clear leaves alone. It has to run before any
// scoring, since Insert only fills places that exist and would store nothing in a list of length
// 0.
void ClearAwardLists() {
  for (int i = 0; i < AwardListCount; ++i) {
    LeagueAwards.Lists[static_cast<std::size_t>(i)].Places.assign(static_cast<std::size_t>(Places[static_cast<std::size_t>(i)]),
                                                                  AwardList::Place{});
  }
}

int32_t CoachAwardScore(int wins, int losses, int ties, int pointsFor, int pointsAgainst) {
  const double games = std::max(wins + losses + ties, 1);
  const double pct = (wins + 0.5 * ties) / games;
  double score = static_cast<double>(RoundEven(1000 + 1000 * pct));
  // Rewards a record better than the points suggest. A 12-4 team with 400 points for and 300
  // against has 1750 so far; its expected share is 0.5 + 0.025 * 100 / 16 = 0.65625, so 9.375 is
  // added and the score is 1759.
  score = static_cast<double>(RoundEven(score + 100 * (pct - (0.5 + 0.025 * (pointsFor - pointsAgainst) / games))));
  return static_cast<int32_t>(score);
}

// Works on the team in League.CurrentTeamSlot, which must already be loaded with its
// SlotTeamNumber set.
void ScoreAwardCandidates() {
  const int slot = League.CurrentTeamSlot;
  const TeamRecord& team = League.SlotTeam[slot];
  const int teamNumber = League.SlotTeamNumber[slot];
  Enter(AwardListId::CoachOfTheYear,
        CoachAwardScore(team.Wins, team.Losses, team.Ties, team.PointsFor, team.PointsAgainst),
        RTrim(team.CoachName) + " " + team.Abbreviation);
  // The current statistics set is switched for the passer rating, which is given no set of its
  // own, and put back after the last player.
  const int savedSet = League.CurrentStatSet;
  League.CurrentStatSet = ReplayStatSet;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    // Skips roster entries that do not carry this team's number.
    if (id.TeamNumber != teamNumber) continue;
    const std::string entry = RTrim(id.ShortName) + " " + team.Abbreviation;
    ScoreOffense(slot, p, entry);
    ScoreDefense(slot, p, entry);
    ScoreSpecialTeams(slot, p, entry);
  }
  League.CurrentStatSet = savedSet;
}

std::vector<std::string> PrintAwardsReport() {
  using A = AwardListId;
  ReportText text;
  {
    LineComposer out(text);
    out.Put(" League Awards").EndLine();
    out.EndLine();
    PrintHeading(out, "Offense");
    PrintTeamLines(out, {{" RB ", A::RB, 1}, {" RB ", A::RB, 2}, {" WR ", A::WR, 1}, {" WR ", A::WR, 2},
                         {" QB ", A::QB, 1}, {" TE ", A::TE, 1}, {"  C ", A::C, 1}, {"  G ", A::G, 1},
                         {"  G ", A::G, 2}, {"  T ", A::T, 1}, {"  T ", A::T, 2}});
    out.EndLine();
    PrintHeading(out, "Defense");
    PrintTeamLines(out, {{" DT ", A::DT, 1}, {" DT ", A::DT, 2}, {" DE ", A::DE, 1}, {" DE ", A::DE, 2},
                         {"ILB ", A::ILB, 1}, {"OLB ", A::OLB, 1}, {"OLB ", A::OLB, 2}, {" CB ", A::CB, 1},
                         {" CB ", A::CB, 2}, {"  S ", A::S, 1}, {"  S ", A::S, 2}});
    out.EndLine();
    PrintHeading(out, "Special");
    PrintTeamLines(out, {{"  K ", A::K, 1}, {"  P ", A::P, 1}, {" KR ", A::KR, 1}, {" PR ", A::PR, 1}});
    out.EndLine();
    out.Tab(1).Put("  Offensive MVP").Tab(25).Put(" Defensive MVP").Tab(50).Put(" Coach of the Year").EndLine();
    for (int k = 1; k <= 20; ++k) {
      const std::string rank = RightJustify(std::to_string(k), 3) + " ";
      out.Tab(1).Put(rank + PlaceText(A::OffensiveMvp, k)).Tab(25).Put(rank + PlaceText(A::DefensiveMvp, k)).Tab(50);
      // The coaches' column leaves out the rank as well when a place is empty, while the two MVP
      // columns print all 20 ranks.
      if (!Trim(PlaceText(A::CoachOfTheYear, k)).empty()) out.Put(rank + PlaceText(A::CoachOfTheYear, k));
      out.EndLine();
    }
  }
  return text;
}

std::string AwardDivisionCaption(int division) {
  return RightJustify(std::to_string(division), 2) + " " + LeagueTables.DivisionNames[division];
}

void ActivateAwardDivisions() {
  // Any stored flag above 1 becomes 0, leaving only 0 and 1; nothing is saved here.
  for (int d = 1; d <= 18; ++d)
    if (ProgramSettings.AwardDivisionFlags[d] > 1) ProgramSettings.AwardDivisionFlags[d] = 0;
}

void ContinueAwardDivisions(const std::array<int, 18>& boxes) {
  // The boxes count from 0 and the divisions from 1, so boxes[0] is division 1. Any box value
  // other than 1 is stored as 0.
  for (int d = 1; d <= 18; ++d) ProgramSettings.AwardDivisionFlags[d] = boxes[static_cast<std::size_t>(d - 1)] == 1 ? 1 : 0;
  LeagueTables.MessageBoxAnswer = static_cast<int>(MsgAnswer::Yes);
  SaveProgramSettings();
}

void SetAllAwardDivisions(int value) {
  for (int d = 1; d <= 18; ++d) ProgramSettings.AwardDivisionFlags[d] = static_cast<uint8_t>(value);
  SaveProgramSettings();
}

void RunLeagueAwards() {
  ClearAwardLists();
  const int savedSlot = League.CurrentTeamSlot;
  const int savedTeam = League.CurrentTeamNumber;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (SharedScreen.ReportTeamIncluded[static_cast<std::size_t>(t)] != 1) continue;
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = AwardsTeamSlot;
    // ScoreAwardCandidates compares each player's team number with this one, so a number left from
    // the previous team would rule out the whole roster.
    League.SlotTeamNumber[AwardsTeamSlot] = static_cast<int16_t>(t);
    LoadTeam();
    ScoreAwardCandidates();
  }
  // Only the current slot and team number are restored; the scratch slot keeps the last team
  // loaded.
  League.CurrentTeamSlot = savedSlot;
  League.CurrentTeamNumber = savedTeam;
  // When the report file cannot be written, the report kind stays as it was and no report is
  // shown.
  if (!WriteShownReportFile(PrintAwardsReport())) return;
  Report.ReportKind = "AWARDS";
  StatReportXXX();
}

}  // namespace gv
