/*
 * Builds the comparison of the two teams as padded lines of text. DisplayGameStatsComparison
 * empties the panel and then, row by row, calls a small function once for each side and lets
 * ValueLine set the two results in columns; the rows appear in the order of these calls. Team
 * figures are read from Game, TeamStats and the side's TeamMisc, while figures kept by player are
 * added up on the spot by SumPlayers.
 */
#include "display/SidePanelsGameStats.h"

#include <algorithm>
#include <vector>

#include "display/DisplayHelpers.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"

namespace gv {

namespace {

constexpr double GameStatsLeft = 250;  // twips
constexpr double GameStatsTop = 10;
constexpr int FirstValueEnd = 22;      // print columns, counted from 1
constexpr int SecondValueEnd = 33;

// The label, then each value ending in its column (a value too long for its room starts right
// after what is already printed).
std::string ValueLine(const std::string& label, const std::string& first, const std::string& second) {
  std::string line = label;
  auto put = [&line](const std::string& value, int end) {
    // The start is never left of the text already there, so the resize only pads and cannot cut.
    // After "First Downs" (11 letters) the value "7" starts at offset 21 and so fills column 22.
    const int start = std::max<int>(static_cast<int>(line.size()), end - static_cast<int>(value.size()));
    line.resize(static_cast<size_t>(start), ' ');
    line += value;
  };
  put(first, FirstValueEnd);
  put(second, SecondValueEnd);
  return line;
}

const TeamMisc& Misc(int side) { return SideTeamMisc(side); }

// Sums over the side's players of this game.
template <class F>
long long SumPlayers(int side, F value) {
  // The function passed in gets both the player's game statistics and his traits, so one loop
  // serves figures kept in either.
  long long total = 0;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    // Roster places whose team number is not the side's own add nothing.
    if (League.SlotPlayerIds[side][p].TeamNumber != team) continue;
    total += value(League.SlotPlayerStats[GameStatSet][side][p], League.SlotPlayerTraits[side][p]);
  }
  return total;
}

std::string Dash(long long a, long long b) { return Digits(a) + "-" + Digits(b); }

}  // namespace

std::string GameStatsPossessionText(double seconds) {
  // Rounding comes before the split into minutes and seconds, so 59.6 seconds become 60 and read
  // "1:00", not "0:60".
  const long long whole = Int(seconds + 0.5);
  const long long rest = whole % 60;
  return Digits(whole / 60) + ":" + (rest < 10 ? "0" : "") + Digits(rest);
}

void DisplayGameStatsComparison() {
  if (GameWindow.PanelRefreshOnly == 1) return;
  PrintedPanel& panel = SidePanels.GameStats;
  // Printing only appends, so without this each redraw would add the whole table again below the
  // old one.
  panel.Lines.clear();
  panel.FontSize = 8.5 * GameFormScaleY();
  panel.Top = GameStatsTop;
  auto print = [&](const std::string& text) { panel.Lines.push_back({GameStatsLeft, text}); };
  // The function is given the side number, 1 for the left column and 2 for the right.
  auto both = [&](const std::string& label, auto value) { print(ValueLine(label, value(1), value(2))); };

  print(ValueLine("", Trim(League.SlotTeam[1].Abbreviation), Trim(League.SlotTeam[2].Abbreviation)));
  both("First Downs", [](int s) { return Digits(Game.TeamFirstDowns[s]); });
  both("Rushes", [](int s) { return Dash(TeamStats.TeamRushingAttempts[s], TeamStats.TeamRushingYards[s]); });
  both("Passes", [](int s) {
    const long long att = TeamStats.TeamPassAttempts[s], cmp = TeamStats.TeamPassCompletions[s];
    // The setting changes only the order of the first two figures: 18 completions in 30 attempts
    // for 210 yards read "30-18-210" at 1 and "18-30-210" otherwise.
    const std::string head = ProgramSettings.PassingColumnOrder == 1 ? Dash(att, cmp) : Dash(cmp, att);
    return head + "-" + Digits(TeamStats.TeamPassingYards[s]);
  });
  both("Sacked", [](int s) { return Dash(TeamStats.TeamTimesSacked[s], Game.TeamSackYardsLost[s]); });
  both("Fumble", [](int s) { return Digits(TeamStats.TeamFumbles[s]); });
  both("Penalties", [](int s) { return Dash(Game.TeamPenalties[s], Game.TeamPenaltyYards[s]); });
  both("Turnovers", [](int s) { return Digits(Game.TeamTurnovers[s]); });
  both("Missed Tackles", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats&, const PlayerTraits& t) { return t.MissedTackles[1]; }));
  });
  both("Dropped Passes", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats& g, const PlayerTraits&) { return g.Drops; }));
  });
  both("Bad Passes", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats& g, const PlayerTraits&) { return g.BadPasses; }));
  });
  both("Passes 25+", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats& g, const PlayerTraits&) { return g.Passes25Plus; }));
  });
  both("Runs 10+", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats& g, const PlayerTraits&) { return g.Rushes10Plus; }));
  });
  both("Blitzes", [](int s) {
    return Digits(SumPlayers(s, [](const PlayerSeasonStats&, const PlayerTraits& t) { return t.Blitzes[1]; }));
  });
  // Only in a game where a coach has challenged a ruling.
  if (Misc(1).GameByteA[1] > 0 || Misc(2).GameByteA[1] > 0) {
    // One side's count above 0 brings in the row for both sides.
    both("Challenges", [](int s) { return Dash(Misc(s).GameByteB[1], Misc(s).GameByteA[1]); });
  }
  // The shown figures are rounded and capped here only; the game keeps its own values.
  both("Time", [](int s) { return GameStatsPossessionText(Misc(s).TimeOfPossession[1]); });
  both("Third Down", [](int s) { return Dash(Game.ThirdDownConversions[s], Game.ThirdDownAttempts[s]); });
  both("Fourth Down", [](int s) {
    // Conversions are held to the number of attempts: 3 conversions on 2 attempts read "2-2".
    return Dash(std::min(Game.FourthDownConversions[s], Game.FourthDownAttempts[s]), Game.FourthDownAttempts[s]);
  });
  both("Red Att/Td/Fg", [](int s) {
    const TeamMisc& m = Misc(s);
    return Digits(m.RedZoneTrips[1]) + "/" + Digits(m.GameFlagB[1]) + "/" + Digits(m.RedZoneFieldGoals[1]);
  });
  for (int s = 1; s <= 2; ++s) {
    // Must be stored before the next line prints it. 120 rushing and 210 passing yards with 15
    // lost on sacks give 315.
    Game.TeamNetOffense[s] = TeamStats.TeamRushingYards[s] + TeamStats.TeamPassingYards[s] - Game.TeamSackYardsLost[s];
  }
  both("Net Offense", [](int s) { return Digits(Game.TeamNetOffense[s]); });
}

}  // namespace gv
