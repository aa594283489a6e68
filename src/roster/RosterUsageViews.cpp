// The usage-penalty views of the roster grid: how far each ball carrier, receiver, passer,
// returner, punter and kicker stands from his next usage penalty, with his real and replay
// counts, his pace and the trick-run check of receivers who carry the ball.
#include <algorithm>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "league/LeagueRules.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/RosterTabs.h"
#include "roster/UsagePenaltyText.h"

namespace gv {

using namespace lineup;

// Turns the usage triggers in Formulas into the text and counts of two roster views. UsageViewOf
// finds a view by caption, and its fill routine handles one player per call: it turns down
// positions that do not belong, sets the row's key, has the triggers computed and passes each
// kind's counts and trigger list through UsagePenaltyText to the cells. The computation works on
// the shared League and Formulas, so KeptUsageState has to be built before the first of those
// values changes; during a game its destructor puts them back when the row is done.
std::string UsagePenaltyText(UsageTriggerList& t, const UsageKindText& kind, bool ratingExempt, int& stage) {
  std::string text = "None";
  stage = 0;
  // A trigger counts what is left before its level, so a negative one means the level is reached.
  // The tests run from mild to major and the last that holds wins: -12, -3 and 5 left give "Mod",
  // stage 2.
  if (t[1] < 0) text = "Mild", stage = 1;
  if (t[2] < 0) text = "Mod", stage = 2;
  if (t[3] < 0) text = "Major", stage = 3;
  // A real season of at least rule times factor lifts the penalties: with a rule of 4 and a factor
  // of 50, 200 real attempts are enough. A rule of 0 switches this off. The "None" set here
  // becomes "Exempt" in the switch below.
  if (kind.SeasonRule != 0 && kind.Real >= kind.SeasonRule * kind.Factor) text = "None", stage = -1;
  if (ratingExempt) {
    stage = -1;
    // The caller's own trigger list is overwritten here, so the triggers must be computed again
    // before anything else relies on them.
    t[1] = t[2] = t[3] = NoUsageLimit;
  }
  // Keeps the bare level word, because the no-real-use case below drops the countdown and starts
  // again from it.
  const std::string base = text;
  auto after = [&](int k, const char* word) {
    // Trigger k pairs with AfterOne[k - 1]. With 1 or less left the kind's fixed wording is used;
    // with 7 left at stage 1 the text becomes "Mild, mod after 7".
    const int left = t[k];
    if (left <= 1) text += kind.AfterOne[static_cast<std::size_t>(k - 1)];
    else text += std::string(", ") + word + " after " + std::to_string(left);
  };
  switch (stage) {
    case -1: text = "Exempt"; break;
    case 0:
      if (t[1] <= 1) text += kind.AfterOne[0];
      else if (t[1] != NoUsageLimit) text += ", mild after " + std::to_string(t[1]);
      break;
    case 1: after(2, "mod"); break;
    case 2: after(3, "major"); break;
    default: break;
  }
  // A player without a single real use skips the graded countdown, whatever his triggers say.
  // Stage -1 and stage 3 keep their text.
  if (stage >= 0 && stage <= 2 && kind.Real == 0) text = base + ", major after 1";
  // From here on only the text changes; the stage handed back remains the one worked out above,
  // even when the text says the rules are off.
  if (LeagueRules.SeasonUsage == 0 && LeagueRules.GameFatigue == 0) text = "n/a";
  if (LeagueRules.AlternateReality == 1) text = "n\\a";
  // Only "Mild", "Mod" and "Major" begin with M, so the stars mark players who already have a
  // penalty level.
  if (!text.empty() && text[0] == 'M') text = "*" + Trim(text) + "*";
  if (kind.SpecialTeams && kind.Real == 0 && kind.Replay == 0) text.clear();
  return text;
}

std::string UsagePace(int seasonGames, int teamGames, int real, int replay) {
  // Replay use per game played, stretched over the season and given as a percentage of the real
  // total. With 16 season games, 8 played, 200 real and 120 replay attempts: 15 a game, 240 over
  // 16, so "120% ". Once more games are played than the season has, the played count takes over.
  const int g = std::max(seasonGames, teamGames);
  if (teamGames <= 0 || g <= 0 || real <= 0 || replay <= 0) return "";
  return Format(100.0 * g * (static_cast<double>(replay) / teamGames) / real, "######0") + "% ";
}

namespace {

using namespace rostercell;

constexpr std::array<const char*, 3> RushAfterOne = {", mild after 1", ", mod after 1 att", ", major after 1 att"};
constexpr std::array<const char*, 3> CatchAfterOne = {", mild after 1", ", mod after 1", ", major after 1"};
constexpr std::array<const char*, 3> PassAfterOne = {", mild after 1", ", mod after 1 pass", ", major after 1 pass"};

const PlayerSeasonStats& Line(int set, const RosterRowContext& row) {
  return League.SlotPlayerStats[set][row.Slot][row.Player];
}

// The triggers of the player, computed with the roster slot as current player; the
// statistics set shown is kept.
void ComputeTriggers(const RosterRowContext& row) {
  // Only the statistics set is put back; this helper leaves CurrentPlayerIndex on the row's
  // player.
  const int set = League.CurrentStatSet;
  League.CurrentPlayerIndex = row.Player;
  ComputeUsageTriggerLevels();
  League.CurrentStatSet = set;
}

// During a game the drawing puts back every usage value it touched.
class KeptUsageState {
 public:
  KeptUsageState()
      : active_(InGame()),
        formulas_(active_ ? Formulas : FormulaState{}),
        gamesPlayed_(League.SlotTeamGamesPlayed),
        realGames_(League.RealSeasonGames),
        pace_(League.UsagePaceFactor),
        year1_(League.SlotTeam[1].SeasonYear),
        year2_(League.SlotTeam[2].SeasonYear) {
    if (active_) {
      runner_ = League.RunnerUsageLevel;
      receiver_ = League.ReceiverUsageLevel;
      passer_ = League.PasserUsageLevel;
    }
  }
  ~KeptUsageState() {
    // Outside a game nothing is restored, so the values computed for the row stay in League and
    // Formulas.
    if (!active_) return;
    Formulas = formulas_;
    League.SlotTeamGamesPlayed = gamesPlayed_;
    League.RealSeasonGames = realGames_;
    League.UsagePaceFactor = pace_;
    League.SlotTeam[1].SeasonYear = year1_;
    League.SlotTeam[2].SeasonYear = year2_;
    League.RunnerUsageLevel = runner_;
    League.ReceiverUsageLevel = receiver_;
    League.PasserUsageLevel = passer_;
  }
  // A copy would run the restore a second time, possibly after newer values had been written.
  KeptUsageState(const KeptUsageState&) = delete;
  KeptUsageState& operator=(const KeptUsageState&) = delete;

 private:
  // Has to stay the first member: members are initialised in the order declared, and formulas_
  // reads active_ in its initialiser.
  bool active_;
  FormulaState formulas_;
  decltype(League.SlotTeamGamesPlayed) gamesPlayed_;
  decltype(League.RealSeasonGames) realGames_;
  decltype(League.UsagePaceFactor) pace_;
  decltype(League.SlotTeam[1].SeasonYear) year1_, year2_;
  decltype(League.RunnerUsageLevel) runner_{}, receiver_{}, passer_{};
};

void CountTeamGames(int s) {
  const TeamRecord& t = League.SlotTeam[s];
  League.SlotTeamGamesPlayed[s] = t.Wins + t.Losses + t.Ties;
}

// Writes one kind's text and counts from column c; `above` writes counts above 0, otherwise
// counts other than 0.
void WriteKind(std::vector<std::string>& cells, int c, const std::string& text, int real, int replay, bool above) {
  cells[static_cast<std::size_t>(c)] = text;
  if (above ? real > 0 : real != 0) cells[static_cast<std::size_t>(c + 1)] = N(real);
  if (above ? replay > 0 : replay != 0) cells[static_cast<std::size_t>(c + 2)] = N(replay);
}

// The trick-run check: a receiver or tight end who carries more often in the replay than he
// did in his real season draws a penalty level on his runs.
bool TrickRunPenalty(const RosterRowContext& row, const std::string& pos) {
  FormulaState& F = Formulas;
  F.TrickPlayOveruseLevel = 0;
  const PlayerSeasonStats& real = Line(RealStatSet, row);
  const PlayerSeasonStats& replay = Line(ReplayStatSet, row);
  const PlayerSeasonStats& game = Line(GameStatSet, row);
  // The 0.01 prevents a division by zero for a player without real games. Three or more real
  // carries a game make him a regular runner, outside this check.
  const double realRate = real.RushAttempts / (real.Games + 0.01);
  if (realRate >= 3 || !IsOneOf(pos, {"WR", "TE", "HB", "TE-WR", "RB-WR"})) return false;
  F.RealReplayPerGame[1] = realRate;
  // Adds the current game's carries and counts one more game, which also keeps the divisor above
  // zero.
  F.RealReplayPerGame[2] = (replay.RushAttempts + game.RushAttempts) / (replay.Games + 1.0);
  if (InGame() && Session.GameType == "E") F.RealReplayPerGame[2] = game.RushAttempts;
  const double e1 = F.RealReplayPerGame[1], e2 = F.RealReplayPerGame[2];
  // A player without real carries leaves here with level 0, so the division by e1 below cannot
  // meet a zero.
  if (!(e1 < e2) || real.RushAttempts <= 0) return false;
  double allowance = 0;
  if (e2 > 1) allowance = 0.2;
  else if (e2 > 0.75) allowance = 0.15;
  else if (e2 > 0.5) allowance = 0.1;
  else if (e2 > 0.25) allowance = 0.05;
  // The allowance grows with the replay rate and softens the ratio. For 8 real carries in 16 games
  // (about 0.5) against 10 carries over 10 counted games (1.0), the ratio is 2.0 less 0.15, or
  // 1.85, which is level 2.
  const double ratio = e2 / e1 - allowance;
  if (ratio >= 2) F.TrickPlayOveruseLevel = 3;
  else if (ratio >= 1.5) F.TrickPlayOveruseLevel = 2;
  else if (ratio >= 1) F.TrickPlayOveruseLevel = 1;
  return F.TrickPlayOveruseLevel > 0;
}

// Clears the kind's usage level and prior level of an exempt player.
void ClearLevels(uint8_t& level, int32_t& prior) {
  level = 0;
  prior = 0;
}

bool FillUsageOffense(const RosterRowContext& row, RosterViewRow& out) {
  if (row.HideRealStats) return false;
  const std::string pos = UCase(row.OffensePosition);
  if (!IsOneOf(pos, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB", "QB"})) return false;
  const int s = row.Slot, p = row.Player;
  // Must come before CountTeamGames, which already changes a value that is to be kept.
  KeptUsageState kept;
  CountTeamGames(s);
  const PlayerSeasonStats& st = *row.Stats;
  long long key = row.GameNumber;
  // Each listed position gets its own band, with the shown set's count added: an RB with 250
  // carries gets 5250. "QB-RB" and "QB-WR" have no band and keep the game number as key.
  if (pos == "QB") key = st.PassAttempts + 6000;
  else if (pos == "RB") key = st.RushAttempts + 5000;
  else if (pos == "RB-WR") key = st.RushAttempts + 4000;
  else if (pos == "WR") key = st.Receptions + 3000;
  else if (pos == "TE-WR") key = st.Receptions + 2000;
  else if (pos == "TE") key = st.Receptions + 1000;
  else if (pos == "HB") key = st.Receptions + 500;
  out.Key = key;
  out.Position = row.OffensePosition;
  const PlayerSeasonStats& real = Line(RealStatSet, row);
  const PlayerSeasonStats& replay = Line(ReplayStatSet, row);
  const PlayerRatings& r = Ratings(s, p);
  const int season = LeagueRules.SeasonLength, played = League.SlotTeamGamesPlayed[s];
  FormulaState& F = Formulas;
  auto& c = out.Cells;
  int stage = 0;
  // Rushing.
  ComputeTriggers(row);
  {
    // The triggers are computed afresh before each of the three kinds, since an exempt player's
    // list is overwritten while his text is built.
    const double average = real.RushAttempts == 0 ? 0 : static_cast<double>(real.RushYards) / real.RushAttempts;
    // All the conditions must hold, so reaching a single limit, such as one long run, ends the
    // exemption. The test for a zero average still covers players without carries when the average
    // limit is 0.
    const bool exempt = (average < LeagueRules.UsageExemptions || average == 0) &&
                        r.RunBlocking < LeagueRules.ExemptBlockRun && real.RushLong < LeagueRules.ExemptLongRun &&
                        Traits(s, p).ShortYardage < LeagueRules.ExemptShortRate;
    if (exempt) ClearLevels(League.RunnerUsageLevel[s][p], F.PriorRushUsageLevel);
    const UsageKindText kind{real.RushAttempts, replay.RushAttempts, LeagueRules.RushingSeasonUsage, 50, RushAfterOne};
    std::string text = UsagePenaltyText(F.RushUsageTriggers, kind, exempt, stage);
    F.UsagePenaltyStage = stage;
    // Replaces only the wording; the stage stored just before and the counts written below remain
    // those of the rushing penalty.
    if (TrickRunPenalty(row, pos)) text = "Trick Run Penalty!";
    // Each kind fills four columns: text, real count, replay count and pace. The three groups
    // start at 6, 10 and 14.
    WriteKind(c, 6, text, kind.Real, kind.Replay, true);
    c[9] = UsagePace(season, played, kind.Real, kind.Replay);
  }
  // Receiving.
  ComputeTriggers(row);
  {
    const double average =
        real.Receptions == 0 ? 0 : static_cast<double>(real.ReceivingYards) / real.Receptions;
    const bool exempt = average < LeagueRules.ExemptReceivingAverage && r.RunBlocking < LeagueRules.ExemptBlockReceiving &&
                        real.ReceivingLong < LeagueRules.ExemptLongReceiving &&
                        r.ReceivingRating < LeagueRules.ExemptReceivingRating;
    if (exempt) ClearLevels(League.ReceiverUsageLevel[s][p], F.PriorCatchUsageLevel);
    const UsageKindText kind{real.Receptions, replay.Receptions, LeagueRules.ReceivingSeasonUsage, 10, CatchAfterOne};
    const std::string text = UsagePenaltyText(F.CatchUsageTriggers, kind, exempt, stage);
    F.UsagePenaltyStage = stage;
    WriteKind(c, 10, text, kind.Real, kind.Replay, false);
    c[13] = UsagePace(season, played, kind.Real, kind.Replay);
  }
  // Passing, rated on the real season whatever set is shown.
  ComputeTriggers(row);
  {
    const double rating = PasserRatingOfLine(real.PassAttempts, real.PassCompletions, real.PassYards,
                                             real.PassTouchdowns, real.PassInterceptions,
                                             Trim(League.SlotTeam[s].TeamType) == "C");
    const bool exempt = rating < LeagueRules.ExemptPasserRating;
    if (exempt) ClearLevels(League.PasserUsageLevel[s][p], F.PriorUsageLevel);
    const UsageKindText kind{real.PassAttempts, replay.PassAttempts, LeagueRules.PassingSeasonUsage, 50, PassAfterOne};
    const std::string text = UsagePenaltyText(F.PassUsageTriggers, kind, exempt, stage);
    // Each kind overwrites the stage of the one before, so passing has the last word for the row.
    F.UsagePenaltyStage = stage;
    WriteKind(c, 14, text, kind.Real, kind.Replay, true);
    c[17] = UsagePace(season, played, kind.Real, kind.Replay);
  }
  return true;
}

bool FillUsageSpecial(const RosterRowContext& row, RosterViewRow& out) {
  const std::string code = UCase(row.SpecialPosition);
  if (Trim(code).empty()) return false;
  KeptUsageState kept;
  CountTeamGames(row.Slot);
  const PlayerSeasonStats& st = *row.Stats;
  long long key = st.KickReturns + st.PuntReturns + st.Punts + st.FieldGoalsAttempted;
  if (code == "KR") key = st.KickReturns + 6000;
  else if (code == "RET") key = st.KickReturns + st.PuntReturns + 5000;
  else if (code == "PR") key = st.PuntReturns + 4000;
  else if (code == "P") key = st.Punts + 3000;
  else if (code == "P-K") key = st.Punts + st.FieldGoalsAttempted + 2000;
  else if (code == "K") key = st.FieldGoalsAttempted + 1000;
  out.Key = key;
  out.Position = row.SpecialPosition;
  const PlayerSeasonStats& real = Line(RealStatSet, row);
  const PlayerSeasonStats& replay = Line(ReplayStatSet, row);
  FormulaState& F = Formulas;
  // One computation serves all four kinds: each has its own trigger list, and without a rating
  // exemption UsagePenaltyText leaves the lists unchanged.
  ComputeTriggers(row);
  struct Kind {
    UsageTriggerList* triggers;
    int real, replay, rule, factor, column;
    bool above;
  };
  const Kind kinds[] = {
      {&F.KickReturnUsageTriggers, real.KickReturns, replay.KickReturns, LeagueRules.KickReturnSeasonUsage, 5, 6, false},
      // Punt returns are measured against the punt-return rule the games use.
      {&F.PuntReturnUsageTriggers, real.PuntReturns, replay.PuntReturns, LeagueRules.PuntReturnSeasonUsage, 5, 9, true},
      {&F.PuntingUsageTriggers, real.Punts, replay.Punts, LeagueRules.PuntingSeasonUsage, 10, 12, false},
      {&F.KickingUsageTriggers, real.FieldGoalsAttempted, replay.FieldGoalsAttempted, LeagueRules.FieldGoalSeasonUsage,
       5, 15, false},
  };
  for (const Kind& k : kinds) {
    // The final true marks special teams, which blanks the text of a kind the player has neither
    // in the real season nor in the replay.
    const UsageKindText kind{k.real, k.replay, k.rule, k.factor, RushAfterOne, true};
    int stage = 0;
    const std::string text = UsagePenaltyText(*k.triggers, kind, false, stage);
    F.UsagePenaltyStage = stage;
    WriteKind(out.Cells, k.column, text, k.real, k.replay, k.above);
  }
  return true;
}

// The twelve titles and widths of each view belong to columns 6 to 17, so they must change
// together with the column numbers in the fill routines.
const RosterView Views[] = {
    {"USAGE-O", 18,
     {"Rush Penalties", "Real", " Rep", "  Pace", "Rec Penalties", "Real", " Rep", "  Pace", "Pass Penalties", "Real",
      " Rep", "  Pace"},
     &FillUsageOffense,
     {1450, 400, 415, 560, 1450, 400, 415, 560, 1450, 400, 415, 560}},
    {"USAGE-S", 18,
     {"Kick Return", "Real", "Rep", "Punt Return", "Real", "Rep", "Punting", "Real", "Rep", "Field Goal", "Real", "Rep"},
     &FillUsageSpecial,
     {1300, 385, 395, 1300, 385, 395, 1300, 385, 395, 1300, 385, 395}},
};

}  // namespace

// The caption must match exactly. The pointer leads into the constant table, so callers neither
// free it nor lose it; any other caption gives nullptr.
const RosterView* UsageViewOf(const std::string& caption) {
  for (const RosterView& v : Views)
    if (caption == v.Caption) return &v;
  return nullptr;
}

}  // namespace gv
