// Default ratings of one team's players from their real-season statistics, the team's
// starting lineups and the team and league figures the user types in.
#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RatingConversion.h"
#include "roster/RosterTools.h"

namespace gv {

// Turns season totals and typed team and league averages into player ratings for the current team
// slot, and holds the shared box and check state it works from. Activating writes the era's
// averages into the league boxes; executing reads them back as numbers, so edits made in between
// count. After the user's consent and the range checks, each checked group is rated in a fixed
// order, straight into the league's roster tables. Defenders pass through a finishing step that
// balances their three ratings. The league averages go to a file at the end, whichever groups were
// checked.
RosterToolsState RosterTools;

namespace {

using Box = DefaultRatingsBox;
using Check = DefaultRatingsCheck;

double Number(Box b) { return Val(RosterTools.DefaultRatings.Box(b)); }
bool Checked(Check c) { return RosterTools.DefaultRatings.Check(c); }

// The era year of a season year: outside 1919 to 2100 the 2006 figures.
int DefaultRatingsEraYear(int year) { return year > 2100 || year < 1919 ? 2006 : year; }

// Numbers for the league boxes: plain, without a leading blank.
std::string Plain(double x) { return Trim(Str(x)); }

// Halves round up: 2.5 gives 3 and 2.4 gives 2.
long long HalfUp(double x) { return Int(x + 0.5); }

bool Lineman(const std::string& o) { return IsOneOf(o, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"}); }

}  // namespace

// Adjusts the three ratings in place, and order matters: the tackle bonus comes before the total
// is limited, and the small-sample figures come last so that they replace whatever was computed.
void DefaultRatingsFinishDefender(const std::string& d, int tackles, uint8_t& run, uint8_t& pass, uint8_t& rush) {
  const bool line = IsOneOf(d, {"DL", "DE", "DT", "DE-LB"});
  const bool backer = IsOneOf(d, {"LB", "OLB", "ILB"});
  const bool back = IsOneOf(d, {"DB", "S", "CB"});
  // A busy tackler with few points gains one.
  int t = run + pass + rush;
  if (line) {
    if ((t == 3 && tackles > 15) || (t == 4 && tackles >= 36)) run += 1;
  } else if (backer) {
    if ((t == 3 && tackles > 25) || (t == 4 && tackles >= 51)) run += 1;
  } else if (back) {
    if (t == 3 && tackles >= 16) pass += 1;
  }
  // The three together stay within 3 to 10.
  t = run + pass + rush;
  if (t >= 11) {
    // All three are scaled by the same old total, and integer division drops fractions, so the
    // result can fall below 10 but not exceed it: 5, 5 and 4 total 14 and become 3, 3 and 2.
    run = static_cast<uint8_t>(run * 10 / t);
    pass = static_cast<uint8_t>(pass * 10 / t);
    rush = static_cast<uint8_t>(rush * 10 / t);
  } else if (t <= 2) {
    // The whole shortfall goes to run defense: 0, 1 and 0 become 2, 1 and 0.
    run = static_cast<uint8_t>(run + 3 - t);
  }
  // Too few tackles to judge: the position's usual figures.
  if (tackles < 10) {
    if (d == "S") {
      run = 1;
      rush = 0;
      pass = 2;
    } else if (d == "CB" || d == "DB") {
      run = 0;
      rush = 0;
      pass = 3;
    } else if (IsOneOf(d, {"DE", "DT", "DL"})) {
      run = 2;
      rush = 1;
      pass = 0;
    } else if (backer) {
      // Linebackers keep their computed pass rush here. A DE-LB matches none of these branches and
      // keeps all three figures.
      run = 2;
      pass = 1;
    }
  }
}

void DefaultRatingsActivate() {
  const int s = League.CurrentTeamSlot;
  // Without a valid team slot there is no season to look up, so the boxes keep their text.
  if (s < 1 || s > TeamSlotCount) return;
  const int year = DefaultRatingsEraYear(League.SlotTeam[s].SeasonYear);
  DefaultRatingsState& d = RosterTools.DefaultRatings;
  d.Box(Box::LeagueRushing) = Plain(EraValue(Era.EraAverageA, 1, year));
  d.Box(Box::LeagueCompletion) = Plain(EraValue(Era.EraCompletionPercent, 1, year));
  d.Box(Box::LeagueYardsPerComp) = Plain(EraValue(Era.EraYardsPerCompletion, 1, year));
  d.Box(Box::LeagueSacks) = Plain(EraValue(Era.EraSackPercent, 1, year));
}

DefaultRatingsResult DefaultRatingsExecute() {
  // 1.
  if (ShowMessage("Are you sure..all changes are permanent?", "", MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes)
    return DefaultRatingsResult::Declined;
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return DefaultRatingsResult::Declined;
  const int team = L.CurrentTeamNumber;
  const auto id = [&](int p) -> PlayerIdentity& { return L.SlotPlayerIds[s][p]; };
  const auto real = [&](int p) -> PlayerSeasonStats& { return L.SlotPlayerStats[RealStatSet][s][p]; };
  const auto rt = [&](int p) -> PlayerRatings& { return L.SlotPlayerRatings[s][p]; };
  const auto tr = [&](int p) -> PlayerTraits& { return L.SlotPlayerTraits[s][p]; };
  // A player without games counts one here; his stored line keeps its 0.
  const auto games = [&](int p) { return std::max<int>(real(p).Games, 1); };

  const double teamSacks = Number(Box::TeamSacks), teamRush = Number(Box::TeamRushing);
  const double oppRush = Number(Box::OppRushing), oppComp = Number(Box::OppCompletion);
  const double oppPerComp = Number(Box::OppYardsPerComp), oppSacks = Number(Box::OppSacks);
  const double leagueRush = Number(Box::LeagueRushing), leagueComp = Number(Box::LeagueCompletion);
  const double leaguePerComp = Number(Box::LeagueYardsPerComp), leagueSacks = Number(Box::LeagueSacks);

  // 2.
  double passSum = 0;
  // Only the catch ratings use this sum, which leaves out roster entries carrying another team's
  // number.
  for (int p = 1; p <= RosterSize; ++p)
    if (id(p).TeamNumber == team) passSum += real(p).PassAttempts;

  // 3. Checks, before anything changes.
  if (Checked(Check::Linemen)) {
    // Both rushing averages must lie within 1 to 9 and both sack figures within 0 to 20. The loop
    // below also demands that all five line spots of the first lineup are filled.
    bool shortData = teamRush < 1 || teamRush > 9 || leagueRush < 1 || leagueRush > 9 || teamSacks < 0 ||
                     teamSacks > 20 || leagueSacks < 0 || leagueSacks > 20;
    for (int k = 1; k <= 5; ++k) shortData = shortData || L.OffenseLineups[s][1][k] == 0;
    if (shortData) {
      ShowMessage("Insufficient data to rate linemen!", "", MsgButtons::Ok, MsgIcon::None);
      return DefaultRatingsResult::LinemenDataShort;
    }
  }
  if (Checked(Check::Defense)) {
    // A league sack figure of 0 passes this check, which is why the sack factor further down
    // guards its division.
    bool shortData = leagueSacks < 0 || leagueSacks > 29 || oppRush < 0 || oppRush > 9 || oppComp < 10 ||
                     oppComp > 90 || oppPerComp < 4 || oppPerComp > 29 || oppSacks < 1 || oppSacks > 29 ||
                     leaguePerComp < 4 || leaguePerComp > 29 || leagueComp < 20 || leagueComp > 69;
    for (int k = 1; k <= 11; ++k) shortData = shortData || L.DefenseLineups[s][1][k] == 0;
    if (shortData) {
      ShowMessage("Insufficient data to rate defensive players!", "", MsgButtons::Ok, MsgIcon::None);
      return DefaultRatingsResult::DefenseDataShort;
    }
  }
  // When linemen are to be rated, a season length below 1 is taken as 12 games so that missed
  // games can be counted.
  const double seasonGames = [&] {
    double g = L.RealSeasonGames[s];
    if (Checked(Check::Linemen) && g < 1) g = 12;
    return g;
  }();
  const auto missed = [&](int p) { return seasonGames - games(p); };

  // 4. Catch ratings.
  if (Checked(Check::Receiver)) {
    // The catch calculation takes no arguments: it finds its player through the current index,
    // with the position and attempt total also set in shared state. Index and position are put
    // back after the loop; the attempt total stays.
    const int savedPlayer = L.CurrentPlayerIndex;
    const std::string savedPosition = Lineup.PlayerOffensePosition;
    L.TeamPassAttemptSum = passSum;
    for (int p = 1; p <= RosterSize; ++p) {
      if (id(p).TeamNumber != team) continue;
      L.CurrentPlayerIndex = p;
      Lineup.PlayerOffensePosition = Trim(id(p).OffensePosition);
      CalculateCatchRating();
    }
    L.CurrentPlayerIndex = savedPlayer;
    Lineup.PlayerOffensePosition = savedPosition;
  }

  // 5. Linemen.
  if (Checked(Check::Linemen)) {
    for (int p = 1; p <= RosterSize; ++p) {
      if (!Lineman(Trim(id(p).OffensePosition))) continue;
      // An average team starts at 6. Rushing 4.5 against a league 4.0 gives 6.5 for run blocking,
      // and a sack figure 4 below the league's adds 1 to pass blocking.
      double rb = 6 + teamRush - leagueRush;
      double pb = 6 + (leagueSacks - teamSacks) / 4;
      const bool starter = L.DepthCharts[s][p][1] != 0;
      // Reserves lose 2, and missed games cost up to 1.5 more. From 6.5, a starter who missed 2
      // games ends at 6, a reserve with the same absence at 4.
      double y = starter ? 0 : 2;
      const double m = missed(p);
      y += m > 5 ? 1.5 : m > 3 ? 1 : m > 1 ? 0.5 : 0;
      rb = std::clamp(rb - y, 3.0, 10.0);
      pb = std::clamp(pb - y, 3.0, 10.0);
      if (starter) {
        rb = std::max(rb, 4.0);
        pb = std::max(pb, 4.0);
      }
      rt(p).RunBlocking = static_cast<uint8_t>(HalfUp(rb));
      rt(p).PassBlocking = static_cast<uint8_t>(HalfUp(pb));
    }
  }

  // 6. Defense.
  if (Checked(Check::Defense)) {
    const auto starterAt = [&](int k) { return static_cast<int>(L.DefenseLineups[s][1][k]); };
    double sackTotal = 0;
    for (int k = 1; k <= 11; ++k)
      if (starterAt(k) >= 1 && starterAt(k) <= RosterSize) sackTotal += real(starterAt(k)).Sacks;
    // The floor of 5 prevents division by zero and keeps a lone sack from counting as the whole
    // team's pass rush.
    sackTotal = std::max(sackTotal, 5.0);
    // Matching the league gives a factor of 8, so a player with 10 of the starters' 40 sacks rates
    // 2 in pass rush.
    const double sackFactor = leagueSacks > 0 ? std::max(oppSacks / leagueSacks * 8, 2.0) : 2.0;
    const double runFigure = 25 + 10 * (leagueRush - oppRush);
    // Completion rate times yards per completion gives yards per attempt. A league at 12 yards and
    // 55 % makes 6.6, opponents at 11 and 50 % make 5.5, so the figure is 30 + 11 = 41.
    const double passFigure =
        std::clamp(30 + 10 * (leaguePerComp * leagueComp / 100 - oppPerComp * oppComp / 100), 12.0, 45.0);
    const int slot4 = starterAt(4);
    // The fourth lineup spot decides between a four-man and a three-man line. The count also marks
    // where linebackers begin; they run through spot 7, and the backs fill 8 to 11.
    const int linemen =
        slot4 >= 1 && slot4 <= RosterSize && IsOneOf(Trim(id(slot4).DefensePosition), {"DE", "DT", "DL"}) ? 4 : 3;
    const auto sumOver = [&](int from, int to, auto figure) {
      double sum = 0;
      for (int k = from; k <= to; ++k)
        if (starterAt(k) >= 1 && starterAt(k) <= RosterSize) sum += figure(starterAt(k));
      return sum;
    };
    const auto lbCover = [&](int p) {
      const PlayerSeasonStats& r = real(p);
      // Sacks are deducted because they are credited under pass rush, so this can be negative: 2
      // interceptions, 4 deflections, 50 tackles and 3 sacks make 4 + 4 + 2 - 3 = 7.
      return 2.0 * r.Interceptions + r.PassesDeflected + r.Tackles / 25.0 - r.Sacks;
    };
    const auto backCover = [&](int p) {
      const PlayerSeasonStats& r = real(p);
      return 2.0 * r.Interceptions + r.PassesDeflected + r.Tackles / 15.0;
    };
    for (int p = 1; p <= RosterSize; ++p) {
      const std::string d = Trim(id(p).DefensePosition);
      PlayerRatings& r = rt(p);
      const PlayerSeasonStats& st = real(p);
      if (!IsOneOf(d, {"DL", "DE", "DT", "LB", "OLB", "ILB", "DB", "S", "CB", "DE-LB"})) {
        r.RunDefense = r.PassDefense = r.PassRush = 0;
        // Skipping the finishing step matters: its minimum total of 3 would otherwise give
        // non-defenders a run rating.
        continue;
      }
      const bool line = IsOneOf(d, {"DL", "DE", "DT", "DE-LB"});
      const bool backer = IsOneOf(d, {"LB", "OLB", "ILB"});
      const bool back = IsOneOf(d, {"DB", "S", "CB"});
      const int spot = L.DefenseDepthCharts[s][p][1];
      const bool starter = spot != 0;
      const double m = missed(p);
      // 6.2 Pass rush.
      long long rush = HalfUp(st.Sacks / sackTotal * sackFactor);
      if (line && rush == 0) rush = 1;
      if (backer && rush == 0 && st.Sacks > 2) rush = 1;
      r.PassRush = static_cast<uint8_t>(std::clamp<long long>(rush, 0, 255));
      // 6.3 Pass defense.
      if (d == "DE-LB" || backer) {
        double factor = 0.045;
        if (d == "ILB") factor = linemen == 4 ? 0.09 : 0.07;
        else if (d == "LB") factor = linemen == 4 ? 0.08 : 0.055;
        else factor = linemen == 4 ? 0.07 : 0.045;
        double base = passFigure * factor;
        double a = sumOver(linemen + 1, 7, lbCover) / (7 - linemen);
        if (a <= 0) a = 1;
        // Measured against the average linebacker starter: average coverage changes nothing, twice
        // the average adds 1.
        base += lbCover(p) / a - 1;
        base -= 0.07 * m;
        base = std::clamp(base, 1.0, 5.0);
        r.PassDefense = static_cast<uint8_t>(HalfUp(base));
      } else if (back) {
        double base = passFigure * (spot == 10 ? 0.17 : 0.2);
        if (!starter) base -= 1.5;
        double b = sumOver(8, 11, backCover);
        // The floor keeps the average at 0.25 or more, so starters without any coverage figures
        // cannot cause a division by zero.
        if (b < 1) b = 1;
        b /= 4;
        base += backCover(p) / b - 1;
        base -= 0.15 * m;
        if (d == "S") base -= 1;
        base = std::clamp(base, d == "S" ? 2.0 : 3.0, 10.0);
        r.PassDefense = static_cast<uint8_t>(HalfUp(base));
      }
      // 6.4 Run defense.
      if (d == "S") {
        r.RunDefense = 1;
      } else if (line) {
        // The added 1, here and in the player's own figure below, keeps the ratio defined when the
        // line has no stuffs or tackles.
        const double l = (1 + sumOver(1, linemen, [&](int q) { return 3.0 * real(q).Stuffs + real(q).Tackles / 5.0; })) / linemen;
        double base = runFigure * 0.163 - (starter ? 0 : 1);
        base += (3.0 * st.Stuffs + 1 + st.Tackles / 5.0) / l - 1 - 0.07 * m;
        base = std::max(base, 2.0);
        r.RunDefense = static_cast<uint8_t>(std::clamp<long long>(HalfUp(base), 0, 255));
      } else if (backer) {
        double mm = (1 + sumOver(linemen + 1, 7, [&](int q) {
                       return real(q).Stuffs + real(q).Tackles / 5.0 - real(q).Sacks;
                     })) / (7 - linemen);
        // An average of nothing measures a linebacker against one play.
        if (mm <= 0) mm = 1;
        double base = runFigure * 0.122 - (starter ? 0 : 1);
        base += (st.Stuffs + st.Tackles / 5.0 - st.Sacks) / mm - 1 - 0.07 * m;
        base = std::max(base, 1.0);
        r.RunDefense = static_cast<uint8_t>(std::clamp<long long>(HalfUp(base), 0, 255));
      }
      DefaultRatingsFinishDefender(d, st.Tackles, r.RunDefense, r.PassDefense, r.PassRush);
    }
  }

  // 7. Skill blocking.
  if (Checked(Check::Skill)) {
    for (int p = 1; p <= RosterSize; ++p) {
      const std::string o = Trim(id(p).OffensePosition);
      // Linemen are passed over so that the blocking ratings from step 5 survive.
      if (IsOneOf(o, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"})) continue;
      if (o == "RB") {
        rt(p).RunBlocking = 1;
        id(p).PassBlockingBase = 1;
      } else if (o == "TE" || o == "TE-WR") {
        rt(p).RunBlocking = id(p).Age > 29 ? 3 : 2;
      } else {
        rt(p).RunBlocking = 0;
        id(p).PassBlockingBase = 0;
      }
    }
  }

  // 8. Short yardage; 9. breakaway.
  for (int p = 1; p <= RosterSize; ++p) {
    const std::string o = Trim(id(p).OffensePosition);
    const PlayerSeasonStats& st = real(p);
    const double att = st.RushAttempts, td = st.RushTouchdowns;
    // The small additions avoid division by zero for players without a rush.
    const double tdRate = td / (att + 0.01), average = st.RushYards / (att + 0.001);
    if (Checked(Check::ShortYardage)) {
      // A back with 200 rushes, 12 touchdowns and a 3.8 average earns both bonuses: 6 + 1 + 1 = 8,
      // stored as 4 on the five-point scale.
      double v = o == "RB" ? 6 : o == "QB" ? 3 : 1;
      if (td > 2 && att > 29) {
        if (tdRate > 0.05 && td > 3) v += 1;
        if (tdRate > 0.04 && td > 3 && average < 4) v += 1;
      }
      if (att < 30 && td < 4) v = std::min(v, 4.0);
      if (att < 10 && td < 4) v = std::min(v, 3.0);
      v = std::clamp(v, 1.0, 10.0);
      if (att < 30) v = std::min(v, 9.0);
      if (att < 10) v = std::min(v, 8.0);
      if (o != "RB" && o != "QB-RB") v = o == "QB" ? std::min(v, 5.0) : 1;
      else v = std::max(v, 3.0);
      tr(p).ShortYardage = static_cast<uint8_t>(v);
      id(p).ShortYardageFivePoint = static_cast<uint8_t>(HalfUp(v / 2));
    }
    if (Checked(Check::Breakaway)) {
      double v = o == "RB" ? 6 : 1;
      const int longRun = st.RushLong;
      if (o == "RB") {
        // The three tests add up: a back who passes the first passes the others too and reaches 9.
        if (average > 5 && att > 100 && longRun > 49) v += 1;
        if (average > 4.6 && att > 50 && longRun > 49) v += 1;
        if (average > 4.2 && att > 50 && longRun > 29) v += 1;
      }
      if (td > 0 && att > 29) {
        if (tdRate < 0.02) v -= 1;
        else if (tdRate > 0.06) v += 1;
      }
      if (longRun > 49) v = std::max(v, 6.0);
      else if (longRun > 39) v = std::max(v, 5.0);
      else if (longRun > 29) v = std::max(v, 4.0);
      else if (longRun > 19) v = std::max(v, 3.0);
      // Replaces the value outright: a receiver with 5 rushes and a 60-yard run goes from 1 to 6
      // and then to 9.
      if (att < 30 && longRun > 49) v = 9;
      v = std::clamp(v, 1.0, 10.0);
      tr(p).Breakaway = static_cast<uint8_t>(v);
      id(p).BreakawayFivePoint = static_cast<uint8_t>(HalfUp(v / 2));
    }
  }

  // 10. Quarterback audible and pressure.
  const auto qbValue = [&](int p) {
    if (Trim(id(p).OffensePosition) != "QB") return 0;
    // Quarterbacks end between 1 and 5, and ages outside 16 to 43 count as 3. A 23-year-old with
    // 400 attempts gets 2 + 1 = 3, stored as 6 on the wider scale.
    int v = 3;
    const int age = id(p).Age;
    if (age > 15 && age < 44) {
      if (age < 25) v = 2;
      else if (age > 31) v = 4;
    }
    if (real(p).PassAttempts < 20) v -= 1;
    else if (real(p).PassAttempts > 350) v += 1;
    return v;
  };
  for (int p = 1; p <= RosterSize; ++p) {
    if (Checked(Check::Audible)) {
      const int v = qbValue(p);
      id(p).QbAudibleFivePoint = static_cast<uint8_t>(v);
      tr(p).QbAudible = static_cast<uint8_t>(2 * v);
    }
    if (Checked(Check::Pressure)) {
      const int v = qbValue(p);
      id(p).QbPressureFivePoint = static_cast<uint8_t>(v);
      tr(p).QbPressure = static_cast<uint8_t>(2 * v);
    }
  }

  // 11. Rushing style.
  if (Checked(Check::Style)) {
    for (int p = 1; p <= RosterSize; ++p) {
      const std::string o = Trim(id(p).OffensePosition);
      // The combined QB-RB counts with the backs, and a position matching no list, linemen
      // included, gets "O".
      id(p).RushingStyle = IsOneOf(o, {"RB", "RB-WR", "QB-RB"}) ? "B" : o == "QB" ? "Q"
                           : IsOneOf(o, {"WR", "TE", "TE-WR"})   ? "E"
                                                                 : "O";
    }
  }

  // 12. Durability against the length of each player's season.
  if (Checked(Check::Durability)) {
    for (int p = 1; p <= RosterSize; ++p) {
      // Each player's own season sets the length, so a roster mixing years is judged fairly. The
      // stored offset counts from 1850: 150 means 2000.
      const int year = DefaultRatingsEraYear(real(p).SeasonYearOffset + 1850);
      const double length = EraValue(Era.EraGamesPerSeason, 1, year);
      if (length <= 0) continue;  // an era without a season length leaves the rating
      // Playing 12 of 16 games gives 7.5, rounded to 8, and 4 on the five-point scale.
      const double v = std::min<double>(HalfUp(games(p) * 10.0 / length), 10);
      tr(p).Durability = static_cast<uint8_t>(v);
      id(p).DurabilityFivePoint = static_cast<uint8_t>(HalfUp(v / 2));
    }
  }

  // 13. The league figures, one comma line.
  std::string folder = Folders.LeagueFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const std::string line = Plain(leagueRush) + "," + Plain(leagueComp) + "," + Plain(leaguePerComp) + "," +
                           Plain(leagueSacks) + "\r\n";
  // The ratings are already changed by now, so a failed write is reported but undoes none of them.
  if (!WriteFileBytes(folder + "LEAGUE.DAT", line)) {
    ShowMessage("Could not write " + folder + "LEAGUE.DAT", "", MsgButtons::Ok, MsgIcon::Exclamation);
    return DefaultRatingsResult::LeagueFileFailed;
  }
  return DefaultRatingsResult::Done;
}

}  // namespace gv
