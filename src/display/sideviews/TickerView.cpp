/*
 * Rebuilds the ticker's list and label text from the recorded snapshots of other games. A snapshot
 * is taken when its week, quarter and moment match the current game, and the texts pass through
 * the shared Ticker fields on their way into TickerView. Each call starts from empty items.
 */
#include "display/sideviews/TickerView.h"

#include <algorithm>
#include <set>

#include "engine/GameState.h"
#include "engine/ScoresTicker.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

TickerViewState TickerView;

namespace {

bool ListableTeam(int team) { return team >= 1 && team <= MaxTeamNumber; }

// "Avalon(3-2)  14": the location with its record, trimmed, a blank and the points with the
// blank of a number.
std::string TeamLine(int team, int wins, int losses, int ties, int points) {
  std::string text = League.TeamCityNames[team];
  // A team without a decided game gets no brackets, and ties appear only if there are some, as in
  // "(3-2-1)".
  if (wins + losses + ties > 0) {
    text += "(" + std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    text += ")";
  }
  return Trim(text) + " " + Str(static_cast<long long>(points));
}

}  // namespace

void DisplayTicker2011() {
  TickerViewState& v = TickerView;
  v.Items.clear();
  v.LabelText.clear();
  std::set<int> listed;
  // The moment is settled before the loop, since it selects the snapshots to show.
  Ticker.TickerMoment = TickerMomentFor(Game.QuarterSecondsLeft, Ticker.TickerMoment);
  Ticker.TickerShownMoment = Ticker.TickerMoment;
  Ticker.TickerLastGameShown = 0;
  int count = 0;
  const int row = Game.SelectedScheduleGame;
  // A selected row outside the schedule gives week 0.
  v.CurrentScheduleWeek = row >= 1 && row <= MaxScheduleGames ? Schedule.ScheduleGames[row].Week : 0;
  const bool college = LeagueRules.LeagueType == "C";
  const int limit = std::min<int>(Ticker.TickerRecordCount, static_cast<int>(Ticker.ScoresTicker.size()));
  for (int i = 0; i < limit; ++i) {
    const TickerGameSnapshot& r = Ticker.ScoresTicker[static_cast<std::size_t>(i)];
    const int visitor = r.VisitorTeam, home = r.HomeTeam;
    if (r.Week != v.CurrentScheduleWeek || r.Quarter != Game.GameQuarter || r.Moment != Ticker.TickerShownMoment) continue;
    if (!ListableTeam(visitor) || !ListableTeam(home)) continue;
    // Either team having been listed rules a snapshot out, so the first match in record order
    // wins.
    if (listed.count(visitor) || listed.count(home)) continue;
    const auto playing = [](int t) { return t == League.SlotTeamNumber[1] || t == League.SlotTeamNumber[2]; };
    // The game being played is left out of its own ticker.
    if (playing(visitor) || playing(home)) continue;
    if (Trim(r.Clock).rfind("15:00", 0) == 0) continue;

    Ticker.TickerTimeText = TickerQuarterPrefix(r.Quarter) + Trim(r.Clock);
    Ticker.TickerLines[1] = TeamLine(visitor, r.Wins[1], r.Losses[1], r.Ties[1], r.Points[1]);
    Ticker.TickerLines[2] = TeamLine(home, r.Wins[2], r.Losses[2], r.Ties[2], r.Points[2]);
    listed.insert(visitor);
    listed.insert(home);
    // Only moments 1 to 3 are marked; the test guards the index.
    if (Ticker.TickerMoment >= 1 && Ticker.TickerMoment <= 3) Ticker.TickerMomentShown[Ticker.TickerMoment] = 1;
    const std::string item = Ticker.TickerLines[1] + " " + Ticker.TickerLines[2] + "    " + Ticker.TickerTimeText;
    v.LabelText += item + "\r" + (college ? "" : "\r");
    v.Items.push_back(" " + item);
    // Only listed games count: 12 of them get blank spacers after the 5th and 10th, making 14
    // entries.
    if (++count % 5 == 0) v.Items.push_back(std::string(199, ' '));
  }
}

}  // namespace gv
