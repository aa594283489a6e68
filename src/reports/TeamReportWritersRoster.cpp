// The roster report: quarterbacks, skill players, linemen, defence and the pure
// special-teams players, each with the ratings and real-life figures of his role.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"

namespace gv {
namespace teamreports {

namespace {

constexpr int RealSet = RealStatSet;

// Reads both the slot and the team number from the shared state, so the whole report depends on
// these two describing the same team.
bool OfTeam(int p) {
  return League.SlotPlayerIds[League.CurrentTeamSlot][p].TeamNumber == League.CurrentTeamNumber;
}

// Gives three characters for ratings from 0 up, with the last column kept for the plus sign: 7 has
// a blank on both sides, 10 a blank after it, and 12 becomes "10+".
std::string BlockPicture(int rating) {
  if (rating > 10) return "10+";
  if (rating == 10) return "10 ";
  return " " + std::to_string(rating) + " ";
}

// Same width as BlockPicture, but the number stands at the right edge, so 7 has two blanks before
// it.
std::string ReceivingPicture(int rating) {
  if (rating > 10) return "10+";
  if (rating == 10) return " 10";
  return "  " + std::to_string(rating);
}

// The trend letter 'c' puts a minus after the number and 'e' a plus. Other letters put a blank
// there, so the text keeps its width with or without a trend.
std::string Durability(const PlayerTraits& traits) {
  const char trend = traits.DurabilityTrend == 'c' ? '-' : traits.DurabilityTrend == 'e' ? '+' : ' ';
  return Wide(std::to_string(traits.Durability), 2) + trend;
}

std::string Name(int slot, int p) { return League.PlayerLastNames[slot][p] + "," + League.PlayerFirstNames[slot][p]; }

std::string PenaltyLetter(const PlayerIdentity& id) { return PadField(id.PenaltyLetter, 1); }

// Positions that put a player in a group, compared without blanks.
bool OneOf(const std::string& code, std::initializer_list<const char*> codes) {
  // The whole code must match, so "QB" does not take in "QB-WR"; a combined position has to be
  // listed by itself.
  const std::string trimmed = Trim(code);
  return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return trimmed == c; });
}

// Writes a group's players by key, largest first, with an empty line where the key drops
// by 5000 or more.
void WriteGroup(ReportText& out, const std::vector<std::pair<int, double>>& members, void (*print)(ReportText&)) {
  std::vector<std::pair<int, double>> sorted = members;
  SortDescendingForward(sorted);
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    // Keys are built from a large position base plus small figures, so a wide drop marks a change
    // of position. After a back with 18120 a receiver with 12080 gets an empty line first, since
    // 17079 is below 18120; two backs with 18120 and 18090 stay together.
    if (k > 0 && sorted[k].second + 4999 < sorted[k - 1].second) out.emplace_back();
    // The print functions take only the output, so the player reaches them through
    // CurrentPlayerIndex. It must be set before each call, and it keeps the last player of the
    // group afterwards.
    League.CurrentPlayerIndex = sorted[k].first;
    print(out);
  }
}

}  // namespace

// Joins the position and the extra duties with blanks. A long snapper without a special teams
// position and with coverage 2 starts as " LS ST-2"; the last Trim removes the leading blank.
// Coverage 0 adds nothing.
std::string RosterSpecialText(int slot, int p, int width) {
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  std::string text = Trim(id.SpecialTeamsPosition);
  if (id.LongSnapper == 1) text += " LS";
  if (id.Holder == 1) text += " HLD";
  const int coverage = League.SlotPlayerUsage[slot][p].CoverageRating;
  if (coverage != 0) text += " ST-" + std::to_string(coverage);
  return PadField(Trim(text), width);
}

void OffensePrint(ReportText& out) {
  const LeagueState& L = League;
  const int slot = L.CurrentTeamSlot, p = L.CurrentPlayerIndex;
  // The player comes from the shared index, so the team is checked here as well, although
  // RosterPrint has already filtered its groups. A slot of another team writes no line.
  if (!OfTeam(p)) return;
  const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
  const PlayerRatings& r = L.SlotPlayerRatings[slot][p];
  const PlayerSeasonStats& s = L.SlotPlayerStats[RealSet][slot][p];
  const int route = L.ReceiverRouteRange[slot][p];
  // Only ranges 1 to 5 are looked up in the table; other values leave the column blank and do not
  // index outside those entries.
  const std::string routeCode = route >= 1 && route <= 5 ? StartupTables.RouteRangeCodes[route] : "";
  LineComposer line(out);
  line.Put(RTrim(id.OffensePosition)).Tab(7).Put(Name(slot, p)).Tab(28);
  line.Put(BlockPicture(r.RunBlocking) + " " + BlockPicture(r.PassBlocking) + "  ");
  line.Put(Durability(L.SlotPlayerTraits[slot][p]) + " ");
  line.Put(" " + PadField(id.RushingStyle, 1) + " ");
  line.Put(CutWidth(s.RushAttempts, 4) + CutWidth(s.RushYards, 5) + CutWidth(s.RushLong, 3));
  line.Put(CutAverage(s.RushYards, s.RushAttempts, "#0.0") + "  ");
  line.Put(ReceivingPicture(r.ReceivingRating) + "  " + Wide(routeCode, 5));
  line.Put(CutWidth(s.Receptions, 4) + CutWidth(s.ReceivingYards, 5) + CutWidth(s.ReceivingLong, 3));
  line.Put(CutAverage(s.ReceivingYards, s.Receptions, "#0.0"));
  line.Tab(91).Put("   " + RosterSpecialText(slot, p, 9) + PenaltyLetter(id)).EndLine();
}

void LinemanPRINT(ReportText& out) {
  const LeagueState& L = League;
  const int slot = L.CurrentTeamSlot, p = L.CurrentPlayerIndex;
  if (!OfTeam(p)) return;
  const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
  const PlayerRatings& r = L.SlotPlayerRatings[slot][p];
  LineComposer line(out);
  line.Put(RTrim(id.OffensePosition)).Tab(7).Put(Name(slot, p)).Tab(28);
  line.Put(BlockPicture(r.RunBlocking) + "  " + BlockPicture(r.PassBlocking) + "    ");
  line.Put(Durability(L.SlotPlayerTraits[slot][p]));
  line.Tab(49).Put("   " + RosterSpecialText(slot, p, 9) + PenaltyLetter(id)).EndLine();
}

void DefensePrint(ReportText& out) {
  const LeagueState& L = League;
  const int slot = L.CurrentTeamSlot, p = L.CurrentPlayerIndex;
  if (!OfTeam(p)) return;
  const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
  const PlayerRatings& r = L.SlotPlayerRatings[slot][p];
  const PlayerSeasonStats& s = L.SlotPlayerStats[RealSet][slot][p];
  LineComposer line(out);
  line.Put(RTrim(id.DefensePosition)).Tab(7).Put(Name(slot, p) + "  ").Tab(29);
  line.Put(BlockPicture(r.OverallDefense) + "     " + BlockPicture(r.RunDefense) + "  " + BlockPicture(r.PassDefense) +
           "   " + BlockPicture(r.PassRush) + "    ");
  line.Put(Durability(L.SlotPlayerTraits[slot][p]));
  line.Put(CutWidth(s.Sacks, 5) + " " + CutWidth(s.Interceptions, 5));
  line.Tab(70).Put("   " + RosterSpecialText(slot, p, 9) + PenaltyLetter(id)).EndLine();
}

// Prints the quarterbacks directly, then sorts the other players into three groups in one pass
// over the roster and writes each group under its heading, and ends with the players who have only
// a special teams position.
void RosterPrint(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  const TeamRecord& team = L.SlotTeam[slot];
  {
    // This composer lives only to the end of the block, so it is gone before WriteGroup lets the
    // print functions open their own composers on the same output.
    LineComposer line(out);
    line.Put(ReportTeamTitle(team));
    // The nickname is added only when it differs from the location name, so a team that carries
    // the same text in both does not show it a second time here.
    if (RTrim(team.Nickname) != RTrim(team.LocationName)) line.Put(" " + team.Nickname);
    line.Put("    Coach: " + RTrim(team.CoachName)).EndLine();
    line.EndLine();

    line.Tab(7).Put("Quarterbacks").Tab(27).Put("Dur   Press Aud Special  Pen").EndLine();
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
      // QB-WR and QB-RB are taken here and shown as "QB", and they are also among the codes of the
      // skill group below, so such a player appears in both lists.
      if (!OfTeam(p) || !OneOf(RTrim(id.OffensePosition), {"QB", "QB-WR", "QB-RB"})) continue;
      const PlayerTraits& traits = L.SlotPlayerTraits[slot][p];
      line.Put("QB").Tab(7).Put(Name(slot, p)).Tab(27);
      line.Put(Durability(traits) + "     " + Wide(std::to_string(traits.QbPressure), 2) +
               "  " + Wide(std::to_string(traits.QbAudible), 2) + "      " + RosterSpecialText(slot, p, 7));
      line.Tab(56).Put(PenaltyLetter(id)).EndLine();
    }
    line.EndLine();
  }

  std::vector<std::pair<int, double>> skill, linemen, defense;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OfTeam(p)) continue;
    const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
    const PlayerRatings& r = L.SlotPlayerRatings[slot][p];
    const PlayerSeasonStats& s = L.SlotPlayerStats[RealSet][slot][p];
    const std::string off = Trim(id.OffensePosition);
    if (OneOf(off, {"RB", "ALL", "WR", "TE", "TE-WR", "RB-WR", "HB", "QB-WR", "QB-RB"})) {
      // Bases of 18000, 12000 and 6000 put RB, WR and TE in that order, with carries or catches
      // deciding inside each group. Combined codes, HB and ALL have no base: an RB-WR with 40
      // carries and 20 catches gets 60 and comes after the tight ends.
      const double key = off == "RB"   ? 18000 + s.RushAttempts
                         : off == "WR" ? 12000 + s.Receptions
                         : off == "TE" ? 6000 + s.Receptions
                                       : s.RushAttempts + s.Receptions;
      skill.emplace_back(p, key);
    }
    if (OneOf(off, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"})) {
      // Centres, guards and tackles are ranked in that order, and combined codes and OL come last.
      // A centre rated 8 and 7 gets 15750 and a guard rated 6 and 6 gets 10600; the drop of 5150
      // puts an empty line between them.
      const double group = off == "C" ? 15000 : off == "G" ? 10000 : off == "T" ? 5000 : 0;
      linemen.emplace_back(p, 50.0 * (r.RunBlocking + r.PassBlocking) + group);
    }
    const std::string def = Trim(id.DefensePosition);
    // This test does not depend on the offensive position, so a player with both kinds of code is
    // listed in both groups.
    if (!def.empty()) {
      double group = 0;
      if (def == "DT") group = 19000;
      else if (def == "DE") group = 18000;
      else if (def == "DL") group = 17000;
      else if (def == "ILB") group = 11000;
      else if (def == "OLB") group = 10000;
      else if (def == "LB" || def == "LB-S" || def == "DE-LB") group = 9000;
      else if (def == "CB") group = 3000;
      else if (def == "S") group = 2000;
      else if (def == "DB") group = 1000;
      // The rating counts 50 points a step, so it outweighs a few interceptions and sacks: a DT
      // rated 8 with 2 interceptions and 5 sacks gets 19407. The bases run from linemen at 17000
      // and up, through linebackers at 9000 to 11000, to backs at 3000 and below, and these wide
      // gaps make WriteGroup part the three.
      defense.emplace_back(p, 50.0 * r.OverallDefense + group + s.Interceptions + s.Sacks);
    }
  }

  LineComposer(out).Tab(7).Put("Skill Players").Tab(28).Put(
      "BkR BkP Dur  Run Att  Yds Lg  Ave  Rec  Route  No  Yds Lg  Ave   Special  Pen");
  WriteGroup(out, skill, OffensePrint);
  out.emplace_back();
  out.emplace_back();
  LineComposer(out).Tab(7).Put("Lineman").Tab(28).Put("BkR  BkP    Dur  Special  Pen");
  WriteGroup(out, linemen, LinemanPRINT);
  out.emplace_back();
  out.emplace_back();
  LineComposer(out).Tab(7).Put("Defense").Tab(28).Put("Overall  Run  Pass Rush   Dur  Sacks  Int  Special  Pen");
  WriteGroup(out, defense, DefensePrint);
  out.emplace_back();

  LineComposer line(out);
  line.Tab(4).Put("Special Teams").EndLine();
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
    // Players who also have an offensive or defensive position are left out, as this list is for
    // pure specialists. They stand in roster order without a sort, and only position and name are
    // shown.
    if (!OfTeam(p) || Trim(id.SpecialTeamsPosition).empty() || !Trim(id.OffensePosition).empty() ||
        !Trim(id.DefensePosition).empty())
      continue;
    line.Put(RTrim(id.SpecialTeamsPosition)).Tab(6).Put(Name(slot, p)).EndLine();
  }
}

}  // namespace teamreports
}  // namespace gv
