/*
 * Turns a player's game figures into one weighted score and ranks players by it. Both rankings go
 * through the same scoring step, which takes its player from the League cursor and leaves the
 * result in EndOfGame. Each scoring draws random numbers, so the game's star and its MVP, scored
 * in separate passes, need not be the same player.
 */
#include "stats/PlayerGameScores.h"

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "stats/FinishGame.h"

namespace gv {

namespace {

// Team number 0 marks a side without a team; without that test, roster entries numbered 0 would
// match it.
bool OnSide(int side, int p) {
  const int t = League.SlotTeamNumber[side];
  return t != 0 && League.SlotPlayerIds[side][p].TeamNumber == t;
}

// Moves the League cursor to this player and leaves it there, since the scoring takes no
// arguments.
double ScoreOf(int side, int p) {
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = p;
  return ComputePlayerGameScore();
}

// Yards and touchdowns of older seasons came harder: the further back the team's season,
// the more they weigh. Each era is tried with a fresh roll until one holds.
double SeasonMultiplier(int year) {
  struct Era {
    int from;
    double base;
  };
  static constexpr Era eras[] = {{1980, 1.0}, {1970, 1.2}, {1960, 1.4}, {1950, 1.6}, {1940, 2.0}};
  // For a 1975 season with rolls of 6 and then 3, the tests are against 1986 and 1973: the second
  // holds and the base is 1.2.
  for (const Era& e : eras)
    if (year > e.from + RandomRoll(10)) return e.base + 0.3 * Rnd();
  return 1.0;
}

}  // namespace

double ComputePlayerGameScore() {
  const int side = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  const double b = SeasonMultiplier(League.SlotTeam[side].SeasonYear);
  const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
  const int kicksBlocked = League.SlotPlayerExtraStats[3][side][p].ExtraCountC;
  double score = 10;
  score += 3 * b * g.PassTouchdowns + 4 * b * g.RushTouchdowns + 4 * b * g.ReceivingTouchdowns;
  score += 3.0 * g.PuntReturnTouchdowns + 3.0 * g.KickReturnTouchdowns;
  score += 5.0 * g.InterceptionTouchdowns + 5.0 * g.FumbleTouchdowns;
  // At b = 1, 220 passing yards or 100 rushing yards add 10 points; at b = 2 the same yards add
  // 20.
  score += b / 22 * g.PassYards + b / 12 * g.ReceivingYards + b / 10 * g.RushYards;
  score += g.PuntReturnYards / 15.0 + g.KickReturnYards / 20.0;
  score += 2.0 * g.FieldGoalsMade + 4.0 * g.Sacks + 7.0 * g.Interceptions + 5.0 * g.ForcedFumbles;
  score += 0.5 * g.Tackles + 0.8 * g.PassesDeflected + 1.0 * g.Stuffs + 2.0 * g.FumblesRecovered;
  // Dividing by b softens thrown interceptions for older eras: 3 points each at b = 1, 1.5 at b =
  // 2.
  score -= 3.0 * g.Fumbles + 3 / b * g.PassInterceptions;
  score += 3.0 * g.FieldGoalsMade50Plus + 10.0 * kicksBlocked;
  if (kicksBlocked > 1) score += 25;
  if (g.Interceptions != 0 && g.Sacks != 0 && g.ForcedFumbles != 0) score += 25;
  EndOfGame.PlayerGameScore = score;
  return score;
}

void ChooseTopPlayers() {
  EndOfGameState& e = EndOfGame;
  e.GameTopPlayers = {};
  e.GameStarPlayer = 0;
  e.GameStarSide = 0;
  e.GameStarScore = 0;
  for (int side : {1, 2}) {
    OneBased<double, RosterSize> score{};
    OneBased<bool, RosterSize> candidate{};
    // Each player is scored once, before the ranking, so all three passes compare the same numbers
    // despite the random draw.
    for (int p = 1; p <= RosterSize; ++p)
      if (OnSide(side, p)) {
        score[p] = ScoreOf(side, p);
        candidate[p] = true;
      }
    for (int rank = 1; rank <= 3; ++rank) {
      int best = 0;
      double bestScore = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        if (!candidate[p] || score[p] <= bestScore) continue;
        best = p;
        bestScore = score[p];
        if (bestScore > e.GameStarScore) {
          e.GameStarPlayer = p;
          e.GameStarSide = side;
          e.GameStarScore = bestScore;
        }
      }
      if (best == 0) continue;
      e.GameTopPlayers[side][rank] = best;
      candidate[best] = false;
    }
  }
}

void ChooseGameMvp() {
  const int side = Game.TeamScore[2] > Game.TeamScore[1] ? 2 : 1;
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  Game.GameMvpName.assign(1, ' ');
  EndOfGame.GameMvpScore = 0;
  int mvp = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnSide(side, p) || League.SlotPlayerStats[3][side][p].Games == 0) continue;
    const double score = ScoreOf(side, p);
    // Only a lower score is passed over, so on a tie the later roster slot wins; a negative score
    // never does.
    if (score < EndOfGame.GameMvpScore) continue;
    mvp = p;
    Game.GameMvpName = Trim(League.PlayerLastNames[side][p]);
    EndOfGame.GameMvpScore = score;
  }
  if (mvp == 0) return;
  uint8_t& season = League.SlotPlayerExtraStats[2][side][mvp].MvpAwards;
  uint8_t& game = League.SlotPlayerExtraStats[3][side][mvp].MvpAwards;
  if (season < 100 && game < 100) {
    ++season;
    ++game;
  }
}

}  // namespace gv
