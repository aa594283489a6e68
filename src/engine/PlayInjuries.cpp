/*
 * Once a play is resolved, rolls dice to decide whether a player on the field is hurt, needs a
 * rest or merely gives a scare, and carries the result into narration, injury reports, player
 * records and lineups. CheckPlayInjuries first filters out plays that do not qualify, then walks
 * both sides' positions in a shuffled order. Each examined player faces a multi-game test, then a
 * partial-game test, then a breather, and a later test runs only if the earlier ones left him
 * unhurt. The helpers work on the shared Game, League and Narration state, and the player at hand
 * is passed to the announcements and hooks through League.CurrentTeamSlot and CurrentPlayerIndex.
 * AnnouncePlayInjury has to come before AddSeriousInjuryComment and AnnounceMinorKnock, which read
 * the injured side it stores. Many conditions draw dice inside them, so reordering them changes
 * which rolls are used.
 */
#include "engine/PlayInjuries.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/InjuryTexts.h"
#include "engine/PlayLines.h"
#include "engine/SnapHelpers.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupServices.h"
#include "session/GameWindowState.h"

namespace gv {

using namespace snap;

namespace {

// Callers count on a result from 1 to n, as in letters[R(4) - 1]. Sizes below 1 are raised to 1,
// so a computed size of 0 still gives a legal roll.
int R(long long n) { return RandomRoll(static_cast<int32_t>(std::max<long long>(n, 1))); }

double U() { return Rnd(); }

// The player being examined and what the odds of his injury rest on.
struct Examined {
  // Side, lineup position and roster slot. On offense, position 6 is handled as the passer and
  // positions 1 to 5 have their own odds throughout the tests.
  int s = 0, k = 0, p = 0;
  bool offense = false;
  bool college = false;  // his side is a college team
  // A higher value means fewer games he may miss and longer odds against a multi-game injury.
  int durability = 0;
  // Holds 'e', 'd' or 'c'; any other recorded trend becomes 'c'. In the partial-game test these
  // start from odds of one in 1000, 500 and 250.
  char grade = 'c';
  int W = 0;          // games he is still due to miss this season
  double A = 0;       // games he may miss this season
  int M = 0;          // games he has missed
  int K = 0;          // games left in the season
  int O = 0;          // overuse mark
  // S0 and G0 are the two counters of plays he has been in on his side of the ball, and h is their
  // sum as a share of the team's plays.
  double S0 = 0, G0 = 0, h = 0;
  // His trimmed last name, a view into his record: only the lines of an injury copy it.
  std::string_view last;
  // Trimmed position codes as the checks read them: views into the player's record, or the
  // code the DE-LB draw settles on.
  std::string_view offPos, defPos;
};

// The lineup position examined (for the lines that mark the player on the field).
int ExaminedPosition = 0;

bool Exhibition() { return Session.GameType == "E"; }
bool College(int s) { return Team(s).TeamType == "C"; }
int RateRule() { return LeagueRules.InjuryRate; }

// A side that is not on offense is looked up in the defensive formation. The result can be an
// empty position, so callers test it with ValidRosterSlot before using it.
int LineupPlayer(int s, int k) {
  return s == Game.OffenseSide ? OffensePlayerAt(s, Game.OffenseFormation, k) : DefensePlayerAt(s, Game.DefenseFormation, k);
}


// Read-only view of one statistics set. Code that changes a player's statistics goes through
// League.SlotPlayerStats instead.
const PlayerSeasonStats& Set(int set, int s, int p) { return ReadLeague().SlotPlayerStats[set][s][p]; }

int16_t LineCode(int s) { return s == Game.DefenseSide ? 1 : 0; }

int NewLine(const std::string& text, int s) { return AddNarrationLine(text, LineCode(s)); }
// Appends to whatever line was added last, so it must be called before another line is written.
// With no lines yet it does nothing.
void ExtendLastLine(const std::string& tail) {
  const int n = Narration.NarrationLineCount;
  if (n >= 1) Narration.NarrationLines[n] += tail;
}

// The condition is an argument, so any dice in it are rolled before the coin here and are used up
// even when the coin fails. A condition that holds stops the check half the time.
bool Brake(bool condition) { return R(2) == 1 && condition; }

void AddReportLine(int s, int p, const std::string& status) { AddInjuryReportLine(s, p, InGameReportPrefix(), status); }

bool BoxPartialOption() { return ProgramSettings.BoxPartialGameInjuries != 0; }

void AddGameListEntry(int s, int p, bool outForGame) { AddInPlayInjuryListEntry(s, p, outForGame); }

// The hook takes the player from the current side and slot. In an exhibition these are left
// untouched, which is why TakeOff sets them again for itself.
void WriteHistoryUnlessExhibition(int s, int p) {
  if (Exhibition()) return;
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = p;
  Engine.WriteInjuryHistory();
}

// Callers write the player's injury fields, remaining rest and status letter first and take him
// off afterwards, so the hook runs on finished records.
void TakeOff(int s, int p) {
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = p;
  Engine.RemoveInjuredPlayer();
}

// A rest of more than 10 plays counts as being out, while a player with 10 or fewer plays left is
// still treated as available here.
bool Unavailable(int s, int q) {
  const PlayerIdentity& id = ReadLeague().SlotPlayerIds[s][q];
  return id.CurrentInjury != 0 || Set(GameStatSet, s, q).GamesOut != 0 || id.Active == 99 ||
         League.RestPlaysLeft[s][q] > 10;
}

// A side without a team number has no players, so a roster entry whose number is also 0 does not
// match by accident.
bool OnTeam(int s, int q) { return League.SlotTeamNumber[s] != 0 && ReadLeague().SlotPlayerIds[s][q].TeamNumber == League.SlotTeamNumber[s]; }

// Whether text without its trailing blanks is word.
bool RightTrimmedIs(std::string_view text, std::string_view word) { return RTrimView(text) == word; }

constexpr auto PackCode = lineup::PackedPositionCode;
using lineup::PackedCodeIsOneOf;

// The unavailable team-mates of a side, in roster order, each marked when his offensive code is
// a lineman's. The backup gate asks for them at every position it examines; only an injury or
// a breather of this check changes them (a player taken off or resting), so the list is made
// again after each of those and at the start of every check.
struct UnavailableMates {
  // False means the list has to be rebuilt before use; count and the arrays may then still hold
  // old entries.
  bool known = false;
  // Entries 0 to count - 1 of both arrays are valid and belong together. Each roster slot is added
  // at most once per build, so RosterSize entries are enough.
  int count = 0;
  int16_t player[RosterSize];
  bool lineman[RosterSize];
};
OneBased<UnavailableMates, GameSideCount> Mates;

// The lineup positions of side s in the formation in play whose regular holder is out (a player
// taken off keeps his place there as his home slot), marked in one walk of the roster. Home
// slots change only when a player is taken off, so these are forgotten with the list above.
struct HeldPositions {
  bool known = false;
  // Indexed directly by lineup position from 1, so entry 0 stays unused.
  bool held[LineupSlotCount + 2] = {};
};
OneBased<HeldPositions, GameSideCount> Held;

// Only the flags are dropped; each list is rebuilt when it is next asked for. Both go together
// because taking a player off affects both.
void ForgetUnavailableMates() {
  for (int s = 1; s <= GameSideCount; ++s) {
    Mates[s].known = false;
    Held[s].known = false;
  }
}

// Position k's regular holder of the formation in play is out: the substitute standing in for
// him is not examined.
bool RegularHolderIsOut(int s, int k, bool offense) {
  const GameState& g = Game;
  const int f = offense ? g.OffenseFormation : g.DefenseFormation;
  if (f < 1 || f > (offense ? OffenseFormationCount : DefenseFormationCount)) return false;
  // The cache does not record the formation or unit it was built for. It is valid only within one
  // check, and CheckPlayInjuries clears it at the start.
  HeldPositions& h = Held[s];
  if (!h.known) {
    std::fill(std::begin(h.held), std::end(h.held), false);
    for (int q = 1; q <= RosterSize; ++q) {
      const int home = offense ? g.OffenseHomeSlots[s][q][f] : g.DefenseHomeSlots[s][q][f];
      if (home >= 1 && home <= LineupSlotCount) h.held[home] = true;
    }
    h.known = true;
  }
  return k >= 1 && k <= LineupSlotCount && h.held[k];
}

// Adds team-mate q, unavailable, to the list being made.
void AddUnavailableMate(UnavailableMates& m, int s, int q) {
  // The offensive code alone decides the lineman mark, so mixed codes such as C-G count but a
  // defensive lineman does not count through his defensive code.
  const uint64_t pos = PackCode(TrimView(ReadLeague().SlotPlayerIds[s][q].OffensePosition));
  m.player[m.count] = static_cast<int16_t>(q);
  m.lineman[m.count] = PackedCodeIsOneOf(pos, {PackCode("C"), PackCode("G"), PackCode("T"), PackCode("OL"),
                                               PackCode("C-G"), PackCode("C-T"), PackCode("G-T")});
  ++m.count;
}

const UnavailableMates& UnavailableMatesOf(int s) {
  UnavailableMates& m = Mates[s];
  if (m.known) return m;
  m.count = 0;
  for (int q = 1; q <= RosterSize; ++q)
    if (OnTeam(s, q) && Unavailable(s, q)) AddUnavailableMate(m, s, q);
  m.known = true;
  return m;
}

// ---- Side step ----
// The injured counts and the healthy backups of side s, in one walk of the roster: the counts
// draw no dice, and the backups draw theirs player by player in roster order. The same walk
// makes the side's list of unavailable team-mates, which the backup gate of the side's
// positions asks for next.
void CountSide(int s) {
  GameState& g = Game;
  // Every player counted in GameInjuredCount is also counted in CurrentInjuredCount, which adds
  // those whose CurrentInjury is set without being hurt in this game.
  g.GameInjuredCount[s] = g.CurrentInjuredCount[s] = 0;
  // These four fields hold one side at a time, so a side's positions must be examined before this
  // runs for the other side.
  g.HealthyBackupQb = g.HealthyBackupRbs = g.HealthyBackupWrs = g.HealthyBackupTes = 0;
  // The lineup's players, marked once for the whole roster walk.
  bool inLineup[RosterSize + 1] = {};
  // The offensive formation is used for either side. The backup counts are read only while the
  // side on offense is being examined.
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int q = OffensePlayerAt(s, g.OffenseFormation, k);
    if (q >= 1 && q <= RosterSize) inLineup[q] = true;
  }
  UnavailableMates& mates = Mates[s];
  // The list is rebuilt from scratch during this walk, so entries left from an earlier build must
  // not be kept.
  mates.count = 0;
  // OnTeam(s, q), with the side's team number read once: the walk changes no team.
  const int team = League.SlotTeamNumber[s];
  const auto& ids = ReadLeague().SlotPlayerIds[s];
  for (int q = 1; q <= RosterSize && team != 0; ++q) {
    const PlayerIdentity& id = ids[q];
    if (id.TeamNumber != team) continue;
    const int rest = League.RestPlaysLeft[s][q];
    const int gamesOut = Set(GameStatSet, s, q).GamesOut;
    // Unavailable(s, q), from the fields read here.
    if (id.CurrentInjury != 0 || gamesOut != 0 || id.Active == 99 || rest > 10) AddUnavailableMate(mates, s, q);
    // A long rest counts as an injury unless the letter is P. For example, a probable player hurt
    // at the start of a 900-second first quarter rests 36 plays: he is on the unavailable list but
    // is not counted as injured in this game.
    const bool longOut = rest > 10 && !RightTrimmedIs(ReadLeague().SlotPlayerTraits[s][q].InjuryKindLetter, "P");
    const bool gameInjured = gamesOut != 0 || longOut;
    if (gameInjured) ++g.GameInjuredCount[s];
    if (gameInjured || id.CurrentInjury != 0) ++g.CurrentInjuredCount[s];
    if (inLineup[q]) continue;
    // A backup may still have up to 5 plays of rest and count as healthy. With 6 to 10 he is
    // neither a healthy backup nor on the unavailable list.
    if (!(rest < 6 && id.CurrentInjury == 0 && gamesOut == 0 && id.Active != 99)) continue;
    const uint64_t pos = PackCode(TrimView(id.OffensePosition));
    const PlayerSeasonStats& real = Set(RealStatSet, s, q);
    // This is a flag rather than a count. Each spare quarterback is measured against his own
    // threshold of 1 to 15 real attempts, so one with 15 or more is sure to qualify.
    if (pos == PackCode("QB") && real.PassAttempts >= R(15)) g.HealthyBackupQb = 1;
    // He needs between 2 and 5 real rushes a game. The added 0.1 keeps a player without games from
    // causing a division by zero, and the roll for the threshold is made only for matching
    // position codes.
    if (PackedCodeIsOneOf(pos, {PackCode("RB"), PackCode("QB-RB"), PackCode("RB-WR")}) &&
        real.RushAttempts / (real.Games + 0.1) >= 2 + 3 * U())
      ++g.HealthyBackupRbs;
    // The threshold lies between 16 and 30 receptions. Mixed codes can count twice: RB-WR for
    // backs and receivers, TE-WR for receivers and tight ends.
    if (PackedCodeIsOneOf(pos, {PackCode("WR"), PackCode("RB-WR"), PackCode("TE-WR")}) && real.Receptions >= R(15) + 15)
      ++g.HealthyBackupWrs;
    if (PackedCodeIsOneOf(pos, {PackCode("TE"), PackCode("TE-WR")}) &&
        (real.Receptions > 5 || ReadLeague().SlotPlayerRatings[s][q].RunBlocking > 2))
      ++g.HealthyBackupTes;
  }
  // Lets UnavailableMatesOf return this list without walking the roster again. For a side without
  // a team it is a valid empty list.
  mates.known = true;
}

// Low toughness of a lineman or defender early in the game.
bool LowToughnessEarly(const Examined& x, int limit) {
  const int q = Game.GameQuarter;
  // Possible only in quarters 1 to 3, since no roll here reaches 4. In quarter 3 only the first
  // half can succeed, and only on a roll of 3. A limit of 10 passes 9 times in 10, a limit of 8
  // passes 7 times in 10.
  if (!((R(3) >= q && R(10) < limit) || (R(2) >= q && R(10) < limit))) return false;
  const PlayerRatings& r = ReadLeague().SlotPlayerRatings[x.s][x.p];
  // A defender qualifies with an overall rating of at most 3 to 5, an offensive player with run
  // and pass blocking adding up to at most 7 to 10. A true result makes an injury less likely in
  // both callers.
  if (!x.offense) return R(3) + 2 >= r.OverallDefense;
  return R(4) + 6 >= r.RunBlocking + r.PassBlocking;
}

// ---- Allowance and usage ----
void PrepareExamined(Examined& x) {
  GameState& g = Game;
  const int s = x.s, p = x.p;
  const PlayerSeasonStats& real = Set(RealStatSet, s, p);
  const PlayerSeasonStats& replay = Set(ReplayStatSet, s, p);
  const TeamRecord& team = Team(s);
  const bool college = x.college;
  // Seasons are stored as an offset from 1850, so an offset of 150 is the year 2000.
  const long year = real.SeasonYearOffset + 1850;
  const double eraGames = EraValueNearest(Era.EraGamesPerSeason, 1, year);
  // A college season has the length of the team's real record, wins, losses and ties together.
  // Other teams use the usual season length of the era.
  double E = college ? ReadLeague().TeamMiscRecords[League.SlotTeamNumber[s]].RealWins +
                           ReadLeague().TeamMiscRecords[League.SlotTeamNumber[s]].RealLosses +
                           ReadLeague().TeamMiscRecords[League.SlotTeamNumber[s]].RealTies
                     : eraGames;
  // At least 10 games are assumed, so a missing or very short record does not shrink the
  // allowance.
  E = std::max(E, 10.0);
  double G = real.Games;
  // A college player with real production but fewer than 7 recorded games is taken to have played
  // 12. Otherwise an incomplete game count would look like a season full of missed games.
  if (college && G < 7 &&
      (real.RushAttempts > 20 || real.Receptions > 10 || real.Tackles > 10 || real.PassAttempts > 50))
    G = 12;
  // Games he missed in his real season: with 16 scheduled and 14 played, the starting allowance is
  // 2.
  double A = E - G;
  if (college) {
    // Ceiling for a college player's allowance, from 5 games down to 1 as his real workload grows.
    // With 45 tackles and no other counts it becomes 1.
    int T = 5;
    auto tierA = [&](double v) {
      if (v >= 41) T = 1; else if (v >= 31) T = 2; else if (v > 20) T = 3; else if (v > 10) T = 4;
    };
    auto tierB = [&](double v) {
      if (v >= 81) T = 1; else if (v >= 61) T = 2; else if (v > 40) T = 3; else if (v > 20) T = 4;
    };
    tierA(real.Tackles);
    tierA(real.Punts + real.FieldGoalsAttempted);
    tierA(real.KickReturns + real.PuntReturns);
    tierA(real.Receptions);
    tierB(real.RushAttempts);
    tierB(real.PassAttempts);
    A = std::min(A, static_cast<double>(T));
  }
  if (x.durability == 10) A = std::min(A, 1.0);
  if (x.durability == 9) A = std::min(A, 3.0);
  if (x.durability == 8) A = std::min(A, 5.0);
  // Limits the allowance to the share of the season his durability leaves open. Durability 8 in a
  // 16-game era gives at most 2 * 16 / 10 = 3.2 games; durability 10 gives none.
  A = std::min(A, (10 - x.durability) * eraGames / 10);
  // Replaces everything worked out above, so real games missed no longer matter. Durability 8 in a
  // 16-game era gives 0.9 * 2 * 16 / 10 = 2.88.
  if (LeagueRules.AlternateReality == 1) A = 0.9 * (10 - x.durability) * eraGames / 10;
  if (League.RealSeasonGames[s] > 4 && LeagueRules.SeasonLength > 4) A *= LeagueRules.SeasonLength / League.RealSeasonGames[s];
  x.A = A;
  // Team games played minus his own. The playoff module adds his regular-season absences on the
  // next line, as the allowance covers the whole season.
  x.M = League.SlotTeamGamesPlayed[s] - replay.Games;
  if (LeagueRules.PlayoffModule == 1) x.M += SideGamePlan(s).RegularSeasonGamesMissed[p];
  // Held at 0 so that a team that has played more games than the season length has none left
  // rather than a negative number.
  x.K = std::max(0, LeagueRules.SeasonLength - (team.Wins + team.Losses + team.Ties));
  const PlayerTraits& t = ReadLeague().SlotPlayerTraits[s][p];
  const auto& plays = x.offense ? t.PlaysOnOffense : t.PlaysOnDefense;
  const auto& teamPlays = x.offense ? t.TeamOffensePlays : t.TeamDefensePlays;
  x.S0 = plays[0];
  x.G0 = plays[1];
  // The 0.01 avoids a division by zero before the team has run a play.
  x.h = (plays[0] + plays[1]) / (teamPlays[0] + teamPlays[1] + 0.01);
  (void)g;
}

// ---- Backup gate and count release: true when the position is skipped ----
bool BackupGateSkips(Examined& x) {
  GameState& g = Game;
  const int s = x.s;
  // Counts unavailable team-mates for the thinness test. Quarterbacks, backs, receivers and tight
  // ends are settled from the healthy backup counts instead and leave it at 0.
  int c = 0;
  if (x.offense) {
    const int F = OffensePersonnelOf(SideGamePlan(s), g.OffenseFormation);
    const uint64_t label =
        F >= 1 && F <= FormationTableCount ? PackCode(TrimView(Formations.OffenseSlotPositions[x.k][F])) : lineup::NoPositionCode;
    if (!PackedCodeIsOneOf(label, {PackCode("RB"), PackCode("WR"), PackCode("QB"), PackCode("TE")})) {
      const UnavailableMates& mates = UnavailableMatesOf(s);
      for (int i = 0; i < mates.count; ++i) {
        if (mates.player[i] == x.p || !mates.lineman[i]) continue;
        ++c;
        // Three other linemen out can be enough and four always reach the threshold; the position
        // is then skipped 99 times in 100. Fewer than three never trigger it.
        if (c >= R(2) + 2 && R(100) < 100) return true;
      }
    } else if (label == PackCode("QB")) {
      // Without a healthy backup the quarterback is skipped every time, with no roll.
      if (g.HealthyBackupQb == 0) return true;
    } else {
      const int backups = label == PackCode("RB")   ? g.HealthyBackupRbs
                          : label == PackCode("WR") ? g.HealthyBackupWrs
                                                    : g.HealthyBackupTes;
      // With no healthy backup the position is skipped 99 times in 100, with one about half the
      // time, and with two or more never.
      if (R(100) < 100 && backups < R(2)) return true;
    }
  } else {
    const int F = DefensePersonnelOf(SideGamePlan(s), g.DefenseFormation);
    const int linemen = F >= 1 && F <= FormationTableCount ? Formations.DefenseFormationLinemen[F] : 0;
    const int linebackers = F >= 1 && F <= FormationTableCount ? Formations.DefenseFormationLinebackers[F] : 0;
    const uint64_t pos = PackCode(x.defPos);
    // Defensive positions are numbered linemen first, then linebackers, then backs. With 4 linemen
    // and 3 linebackers, positions 1 to 4 are the line, 5 to 7 the linebackers and the rest the
    // backs.
    const bool line = x.k <= linemen, lb = !line && x.k <= linemen + linebackers, back = !line && !lb;
    // The examined player's own code decides what each unavailable team-mate counts: asked once.
    constexpr auto P = PackCode;
    // At most 1, because a position belongs to just one of the three groups. A DE standing in a
    // linebacker's position gives 0, so the gate does not protect him.
    const int each = (line && PackedCodeIsOneOf(pos, {P("DL"), P("DE"), P("DT"), P("DE-LB")}) ? 1 : 0) +
                     (lb && PackedCodeIsOneOf(pos, {P("LB"), P("OLB"), P("LB-S"), P("DE-LB")}) ? 1 : 0) +
                     (back && PackedCodeIsOneOf(pos, {P("DB"), P("S"), P("CB"), P("LB-S"), P("DE-LB")}) ? 1 : 0);
    if (each != 0) {
      const UnavailableMates& mates = UnavailableMatesOf(s);
      for (int i = 0; i < mates.count; ++i)
        if (mates.player[i] != x.p) c += each;
    }
  }
  const int W = x.W, K = x.K;
  // Gives up the protection for a player who still owes many games for the time left, since he
  // would otherwise not reach his total. With 6 games owed and 6 left the count is always cleared,
  // and so it is at 15 or more owed.
  if ((W + R(5) >= K && c <= R(3) + 4 && W > 0) || W >= K || (K <= R(5) + 7 && W >= R(4)) ||
      (K <= R(3) + 5 && W >= R(2)) || W >= R(10) + 5)
    c = 0;
  return c >= R(2) + 2 && R(100) < 100;
}

}  // namespace

}  // namespace gv

namespace gv {

namespace {

// ---- Multi-game injury ----
// The overuse mark and whether the test goes on (steps 1..3).
bool MultiGameTestGoesOn(Examined& x) {
  const PlayerSeasonStats& real = Set(RealStatSet, x.s, x.p);
  const PlayerSeasonStats& replay = Set(ReplayStatSet, x.s, x.p);
  const bool abused = LeagueRules.AbusedPlayerInjury != 0;
  x.O = 0;
  // Stops a player who has used up his allowance and is not marked as overused. Without the strict
  // limit he still slips through once in 10. The mark is captured by reference, so it has to be
  // settled before this is called.
  auto goesOn = [&] { return !((LeagueRules.LimitInjuryGames != 0 || R(10) < 10) && x.O == 0 && x.M >= x.A); };
  if (x.offense && x.k <= 5) {
    // Overuse needs both a 5 percent excess and a fixed margin, so small totals do not trigger it.
    // With 100 real receptions the replay total must be at least 112, or up to 121 on the highest
    // roll.
    if (abused && ((replay.Receptions > 1.05 * real.Receptions && real.Receptions + R(10) + 10 < replay.Receptions) ||
                   (replay.RushAttempts > 1.05 * real.RushAttempts && real.RushAttempts + R(20) + 10 < replay.RushAttempts)))
      x.O = 1;
    return goesOn();
  }
  if (x.offense && x.k == 6) {
    if (LeagueRules.ExcludeQbFromMultiGameInjuries != 0) return false;
    if (abused && replay.PassAttempts > 1.05 * real.PassAttempts && real.PassAttempts + R(20) + 10 < replay.PassAttempts)
      x.O = 1;
    // Durability 10 shields a passer from multi-game injuries altogether, because a false here
    // also prevents the Due test.
    return goesOn() && x.durability != 10;
  }
  return goesOn();
}

// The 0.1 avoids a division by zero for a player without games and lowers the rate slightly for
// everyone else.
double Rate(int count, int games) { return count / (games + 0.1); }

// A shortcut past the long odds of MultiGameRoll: true when the absences he owes or his workload
// call for an injury now. The cases are tried in order and the first that fits ends the method, so
// later ones draw no dice.
bool Due(const Examined& x) {
  GameState& g = Game;
  const PlayerSeasonStats& real = Set(RealStatSet, x.s, x.p);
  const PlayerSeasonStats& replay = Set(ReplayStatSet, x.s, x.p);
  const PlayerSeasonStats& game = Set(GameStatSet, x.s, x.p);
  const int W = x.W;
  // He must owe more games than remain. With 3 left and 5 owed it fits when the roll of 4 gives 1
  // or 2. It cannot happen from quarter 4 on.
  if (League.SlotTeamGamesPlayed[x.s] >= R(15) && W >= R(4) + x.K && g.GameQuarter < R(4) && R(2) == 1) return true;
  // Aimed at passers with few real attempts, below 201 to 350, once their replay total comes
  // within about 10 percent of the real one or passes it.
  if (x.offense && x.k == 6 && R(5) == 1 && real.PassAttempts < R(150) + 200 &&
      replay.PassAttempts > real.PassAttempts * (1 + 0.1 * U() - 0.1 * U()))
    return true;
  if (W >= R(2) && R(3) == 1 && (game.PassAttempts >= R(20) || R(5) == 1)) return true;
  // For runners with a substantial real workload. He must have used 30 to 80 percent of his real
  // rushes and either run more often per game than in reality or owe enough games.
  if (x.offense && x.k <= 5 && R(3) == 1 && W >= 1 && real.RushAttempts > R(150) + 100 &&
      replay.RushAttempts > real.RushAttempts * (0.3 + 0.5 * U()) &&
      (Rate(replay.RushAttempts, replay.Games) > Rate(real.RushAttempts, real.Games) * (1 + 0.1 * U() - 0.1 * U()) ||
       (W >= R(3) && (game.RushAttempts >= R(20) || R(5) == 1))))
    return true;
  const int F = OffensePersonnelOf(SideGamePlan(x.s), g.OffenseFormation);
  const int backs = F >= 1 && F <= FormationTableCount ? Formations.OffenseFormationBacks[F] : 0;
  // The same idea for pass catchers, who are taken to be the positions after the formation's backs
  // and before the passer.
  if (x.offense && x.k > backs && x.k < 6 && R(3) == 1 && W >= 1 && real.Receptions > R(40) + 20 &&
      replay.Receptions > real.Receptions * (0.3 + 0.5 * U()) &&
      (Rate(replay.Receptions, replay.Games) > Rate(real.Receptions, real.Games) * (1 + 0.1 * U() - 0.1 * U()) ||
       (W >= R(3) && (game.Receptions >= R(20) || R(5) == 1))))
    return true;
  return false;
}

bool MultiGameRoll(const Examined& x) {
  GameState& g = Game;
  // The injury happens once in D, so every factor below 1 makes it likelier. An offensive player
  // of durability 8 starts at one in 290.
  double D = 30.0 * x.durability + 50;
  if (!x.offense) D *= 0.5;
  // He owes nearly all the games that remain, so the injury becomes ten times as likely: one in
  // 290 turns into one in 29.
  if (x.W + R(5) >= x.K) D *= 0.1;
  if (x.W >= R(10) + 3) D *= 0.3;
  // Grade 'e' is nearly immune early on: 99, 95 and 85 of 100 rolls spare him in quarters 1, 2 and
  // 3. From quarter 4 on only the odds in D count.
  if (x.grade == 'e') {
    if (g.GameQuarter == 1 && R(100) <= 99) return false;
    if (g.GameQuarter == 2 && R(100) <= 95) return false;
    if (g.GameQuarter == 3 && R(100) <= 85) return false;
  }
  if (!(x.offense && x.k <= 6) && LowToughnessEarly(x, 10)) return false;
  const bool passer = x.offense && x.k == 6;
  if (x.O == 1) D *= 0.5;
  if (passer && g.PlayCategory == 2 && (g.PasserHit == 1 || g.PasserHitUnnarrated == 1 || g.PassResult == "K")) D *= 0.5;
  // Comes on top of the halving for overuse above, so an overused passer ends up at a quarter of
  // his odds value.
  if (passer && x.O == 1) D *= 0.5;
  D = std::max(D, 1.0);
  if (R(RoundEven(D)) != 1) return false;
  // The allowance is tested a second time after a winning roll, so a player who has used it up and
  // is not overused survives only once in 10.
  return !(R(10) < 10 && x.O == 0 && x.M >= x.A);
}

// The games out (0: the injury is cancelled).
int MultiGameLength(Examined& x) {
  GameState& g = Game;
  const PlayerSeasonStats& real = Set(RealStatSet, x.s, x.p);
  const PlayerSeasonStats& replay = Set(ReplayStatSet, x.s, x.p);
  const bool passer = x.offense && x.k == 6;
  double A = x.A;
  // Counts games from this one on: the absences he owes plus one. The steps below vary, limit and
  // rescale it, and their order matters because later ones can raise a value an earlier one cut
  // down.
  long long n = x.W + 1;
  if (R(3) == 1) n += R(3) - R(3);
  n = std::max<long long>(n, 1);
  if (A >= R(3)) n += 1;
  if (n >= R(5) + 5) n += R(3) - R(3);
  if (n > 1 && R(10) < 10 && x.M >= A) n = 1;
  n = std::max<long long>(n, 0);
  // A player who owes no games is held to this game at this point, although later steps may
  // lengthen the absence.
  if (x.W == 0 && n > 1) n = 1;
  if (x.durability == 10) n = 0;
  if (x.offPos == "QB") n = std::min<long long>(n, x.W + 1);
  if (A == 0) {
    // Without any allowance the injury is kept to one game and dropped altogether once in 5. The 0
    // returned sends him on to the partial-game test.
    n = std::min<long long>(n, 1);
    if (R(5) == 1) return 0;
  }
  if (passer && real.PassAttempts < R(150) + 200) n += 1;
  const double realGames = League.RealSeasonGames[x.s];
  if (realGames > 4 && LeagueRules.SeasonLength > 4) {
    // Converts the length to the league's season. Four games of a 16-game season become 2 in an
    // 8-game one, and the allowance is scaled alike so that the two stay comparable.
    n = RoundEven(n * LeagueRules.SeasonLength / realGames);
    A = A * LeagueRules.SeasonLength / realGames;
  }
  // An absence reaching the end of the real season may be stretched further for less durable
  // players. Durability 10 cannot pass, as the roll gives at most 9.
  if (n >= realGames - League.SlotTeamGamesPlayed[x.s] && R(4) + 5 >= x.durability) {
    if (R(9) >= x.durability) n += R(3);
    if (R(7) >= x.durability) n += R(7);
    for (int m : {7, 5, 3})
      if (R(2) == 1 && R(m) >= x.durability) n += R(10);
  }
  if (LeagueRules.LimitInjuryGames != 0 && n > 1) {
    // Under the strict limit the length may not exceed what is left of the allowance plus one. An
    // allowance of 3 with 1 game missed permits 3, and at least 1 always remains.
    if (x.M >= A) n = 1;
    n = std::min<long long>(n, static_cast<long long>(A - x.M + 1));
    n = std::max<long long>(n, 1);
  }
  // Lengths up to 21 are never touched. Longer ones may be redrawn to between 22 and 40, so the
  // new value can also be higher than the old.
  if (n > R(10) + 20) n = R(10) + R(10) + 20;
  if (passer && LeagueRules.AbusedPlayerInjury != 0) {
    bool q = false;
    const double ra = real.PassAttempts, pa = replay.PassAttempts;
    if (x.O == 1) {
      n += 1;
      if (ra <= R(150) + 150) q = true;
    }
    if ((real.Games < EraValueNearest(Era.EraGamesPerSeason, 1, real.SeasonYearOffset + 1850) || x.durability < 10 ||
         pa > ra * (1.1 + 0.1 * U()) + R(10)) &&
        (ra < R(150) + 250 || pa > ra * 1.2 + 20) && pa > ra * (1 + 0.1 * U()) + R(10))
      q = true;
    if (ra < R(150) + 200 && pa > ra * (1 + 0.1 * U() - 0.1 * U())) q = true;
    if (q) {
      // A season-ending injury for a passer used well beyond his real attempts. The next lines may
      // each replace the length, so the last one that applies wins: about 20 to 40 percent over
      // his real total gives every remaining game plus one.
      n = x.K - R(3) + R(3);
      if (R(2) == 1) n -= R(3);
      if (R(2) == 1) n = R(x.K + 2);
      if (pa < ra * (1 + 0.25 * U())) n = x.K - R(3);
      if (pa > ra * (1.2 + 0.2 * U()) + R(10)) n = x.K + 1;
    }
  }
  if (LeagueRules.PlayoffModule == 1 && n > 2) n = RoundEven(n * U() * U());
  // Leaves at least this game and one more, which sets these injuries apart from the partial-game
  // ones. Only the exhibition rule below brings it back to 1.
  n = std::max<long long>(n, 2);
  // Counted here rather than when the injury is applied. That works because the result from this
  // point is at least 1 and TryMultiGame then goes through with it.
  ++g.GameInjuredCount[x.s];
  ++g.CurrentInjuredCount[x.s];
  if (Exhibition() && n > 1) n = 1;
  x.A = A;
  // The limit of 255 is the largest value that fits the one-byte fields GiveMultiGameInjury stores
  // it in.
  return static_cast<int>(std::min<long long>(n, 255));
}

void GiveMultiGameInjury(Examined& x, int n) {
  GameState& g = Game;
  const int s = x.s, p = x.p;
  // Must be set before the announcement, which reads it to choose the type of injury, the pause
  // lines and the comment on how serious it looks.
  g.InjuryGamesOut = n;
  AnnouncePlayInjury();
  AddSeriousInjuryComment();
  if (R(2) == 1 && n >= R(5) + 4 && Narration.NarrationLineCount < 16)
    NewLine("they're putting " + std::string(x.last) + " on a cart", s);
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][s][p];
  // Comes up in exhibitions, as other lengths from MultiGameLength are at least 2.
  if (n == 1) {
    g.InjuryNarrationText = std::string(x.last) + " out this game";
    NewLine("Out this game.", s);
    AddReportLine(s, p, "Out");
    id.CurrentInjury = 1;
    game.GamesOut = 1;
  } else {
    std::string line = R(10) >= 4 ? "out for the game" : "he won't return";
    if (R(2) == 1 && n >= R(2) + 2) {
      const bool worse = n >= R(9) + 4;
      const int r = R(10);
      std::string concern = r <= 2 ? (worse ? "looks pretty bad" : "looks bad")
                          : r == 3 ? (worse ? "doesn't look good at all" : "doesn't look good")
                          : r <= 5 ? (worse ? "looks to be a significant injury" : "could be serious")
                                   : (worse ? "looks pretty serious" : "looks serious");
      line = concern + ", " + line;
    }
    NewLine(line, s);
    const std::string part = Formations.InjuryBodyParts[id.InjuryBodyPart];
    // The length includes the current game, so the texts give one less: a length of 3 reads as 2
    // weeks.
    g.InjuryNarrationText = std::string(x.last) + " out this game plus " + std::to_string(n - 1) + " week(s)-" + part;
    AddReportLine(s, p, "Out " + std::to_string(n - 1) + (n == 2 ? " Week" : " Weeks"));
    id.CurrentInjury = static_cast<uint8_t>(n);
    game.GamesOut = static_cast<uint8_t>(n);
  }
  // The status letter of his last game out.
  League.RestPlaysLeft[s][p] = 0;
  static const char* const letters[] = {"p", "q", "d", "o"};
  // Drawn evenly at first; the rolls below then favor "o" for overused players and passers. When
  // the last-game rule is off it is always "o".
  std::string letter = letters[R(4) - 1];
  if (x.O == 1 && R(2) == 1) letter = "o";
  if (x.offense && x.k == 6) {
    const PlayerSeasonStats& real = Set(RealStatSet, s, p);
    const PlayerSeasonStats& replay = Set(ReplayStatSet, s, p);
    if (R(3) == 1) letter = "o";
    if (real.PassAttempts < R(150) + 150 && R(2) == 1) letter = "o";
    if (replay.PassAttempts > real.PassAttempts * (1 + 0.1 * U() - 0.1 * U()) && R(2) == 1) letter = "o";
  }
  if (LeagueRules.LastGameOfInjury == 0) letter = "o";
  League.SlotPlayerTraits[s][p].InjuryKindLetter = letter;
  game.InjuryLetter = letter;
  WriteHistoryUnlessExhibition(s, p);
  TakeOff(s, p);
  g.InjuryOnPlay = "Y";
}

// MultiGameTestGoesOn has to run first because it sets the overuse mark that the odds and the
// length both read. It also draws its dice when multi-game injuries are switched off.
bool TryMultiGame(Examined& x) {
  if (!MultiGameTestGoesOn(x)) return false;
  if (LeagueRules.MultiGameInjuries == 0) return false;
  if (!Due(x) && !MultiGameRoll(x)) return false;
  const int n = MultiGameLength(x);
  if (n <= 0) return false;
  GiveMultiGameInjury(x, n);
  return true;
}

// ---- Partial-game injury ----
double UsageFactor(const Examined& x) {
  // Multiplies the odds value, so a result above 1 protects the player and one below 1 endangers
  // him. Grade 'e' can only gain, up to 27 times; grade 'c' can only lose, down to 1/32; grade 'd'
  // can go either way.
  double f = 1;
  const double S0 = x.S0, h = x.h;
  if (x.grade == 'e') {
    if (S0 > R(50) + 50 && h < 0.85 + 0.15 * U()) f *= 3;
    if (S0 > R(100) + 100 && h < 0.85 + 0.15 * U()) f *= 3;
    if (S0 > R(100) + 300 && h < 0.85 + 0.15 * U()) f *= 3;
  } else if (x.grade == 'd') {
    if (S0 > R(100) + 150 && h >= 0.85 + 0.15 * U()) f *= 0.5;
    if (S0 > R(100) + 200 && h >= 0.85 + 0.15 * U()) f *= 0.5;
    if (S0 > R(100) + 150 && h < 0.7 + 0.2 * U()) f *= 3;
    if (S0 > R(100) + 300 && h < 0.7 + 0.2 * U()) f *= 3;
  } else {
    if (S0 > R(50) + 50 && h >= 0.45 + 0.25 * U()) f *= 0.5;
    if (S0 > R(50) + 150 && h >= 0.45 + 0.25 * U()) f *= 0.5;
    if (S0 > R(50) + 50 && h >= 0.55 + 0.25 * U()) f *= 0.5;
    if (S0 > R(50) + 150 && h >= 0.55 + 0.25 * U()) f *= 0.5;
    // Judges the pace within the game: more than 11 to 20 plays per quarter doubles the risk. The
    // lower bound of 1 guards against a quarter of 0.
    if (x.G0 / std::max(Game.GameQuarter, 1) > R(10) + 10) f *= 0.5;
  }
  return f;
}

void ExtendRestLine(int P) { ExtendLastLine(P <= 5 ? " (out a few plays)" : " (out about " + std::to_string(P) + " plays)"); }

bool TryPartialGame(Examined& x) {
  GameState& g = Game;
  if (LeagueRules.PartialGameInjuries == 0) return false;
  // Half the examinations of college players end here.
  if (x.college && !(R(10) > 5)) return false;
  const int s = x.s, p = x.p;
  const double base = x.grade == 'e' ? 1000 : x.grade == 'd' ? 500 : 250;
  double D = base;
  // Positions 1 to 5 on offense run nearly three times the risk: grade 'c' drops from one in 250
  // to one in 87.5, before the usage factor.
  if (x.offense && x.k <= 5) D = 0.35 * base;
  if (x.offense && x.k == 6) D *= 2;
  if (!(x.offense && x.k == 6)) D *= UsageFactor(x);
  if (x.college && g.PlayCategory == 1 && x.offense && x.k == 6 && p == g.BallCarrier) {
    const PlayerSeasonStats& real = Set(RealStatSet, s, p);
    const PlayerSeasonStats& replay = Set(ReplayStatSet, s, p);
    const double r1 = real.RushAttempts / (real.Games + 1.0), q = real.PassAttempts / (real.Games + 1.0);
    // Picks out a college quarterback who mainly runs: at least 5 to 10 rushes and 3 to 6 passes a
    // game, with rushes well ahead of passes. His risk on his own runs more than triples, and
    // again if he now runs more than in reality.
    if (r1 > 5 + 5 * U() && q > 3 + 3 * U() && r1 > (1.5 + 0.5 * U()) * q) {
      D *= 0.3;
      if (replay.Games >= R(3) + 3 && replay.RushAttempts / (replay.Games + 1.0) > (1.1 + 0.3 * U()) * r1) D *= 0.3;
    }
  }
  if (RateRule() == 1) D *= 1.5;
  if (RateRule() == 3) D *= 0.7;
  // Severity: 0 returns shortly, 1 to 3 are probable, questionable and doubtful, 4 is out for the
  // game. It is drawn before the injury itself is decided, so these dice are used even if nothing
  // happens.
  int V = R(5) - 1;
  if (R(2) == 1) V = R(5) - 1;
  if (R(10) <= 8) {
    // In 8 of 10 cases the grade shifts the severity: 'e' is mostly set to probable, 'd' keeps its
    // roll, and 'c' gets at least one step worse.
    if (x.grade == 'e') {
      V = 1;
      if (R(10) == 1) V = R(2);
      if (R(100) == 1) V = R(3);
      if (x.offense && x.k > 6 && R(10) < 10) V = 1;
    } else if (x.grade != 'd') {
      V += 1;
      if (R(2) == 1) V += R(4) - 1;
    }
  }
  if (R(2) == 1) {
    if (RateRule() == 1) V = V + 1 - R(2);
    else if (RateRule() == 3) V = V + R(2) - 1;
  }
  if (!x.offense) D *= 0.7;
  if ((!x.offense || x.k > 6) && LowToughnessEarly(x, 8)) D *= 2;
  D = std::min(D, 10000.0);
  if (R(RoundEven(D)) != 1) return false;
  // The additions above can push the severity past 4 or below 0; the bounds keep it within the
  // cases and text tables below.
  V = std::clamp(V, 0, 4);
  AnnouncePlayInjury();
  AddSeriousInjuryComment();
  PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][s][p];
  int16_t& rest = League.RestPlaysLeft[s][p];
  if (V == 0) {
    g.InjuryStatusCode = "TEMP";
    traits.InjuryKindLetter = "R";
    g.InjuryNarrationText = std::string(x.last) + " - will return";
    int P = 0;
    if (R(3) == 1) P = 5;
    if (R(5) == 1) P = 10;
    for (int a : {2, 3}) {
      if (R(a) != 1) continue;
      bool more = R(a) == 1;
      if (!more && R(2) == 1) more = x.grade == 'e' ? false : x.grade == 'd' ? R(2) == 2 : true;
      if (more) P += 5;
    }
    // Tired players sit longer: 5 more plays if the game's meter started below 100, and another 5
    // if it now stands at or under 90 to 94.
    if (League.FatigueMeterStart[s][p] < 100) {
      P += 5;
      if (League.FatigueMeter[s][p] <= R(5) + 89) P += 5;
    }
    P = std::min(P, 25);
    // Late in the game, with 181 to 300 seconds or less to go, the rest is kept to 10 plays so
    // that he can still come back.
    if (g.GameQuarter >= 4 && g.QuarterSecondsLeft <= R(120) + 180) P = std::min(P, 10);
    // At least one play, because a rest of 0 would mean that he owes none.
    P = std::max(P, 1);
    rest = static_cast<int16_t>(P);
    ExtendRestLine(P);
    if (BoxPartialOption()) AddReportLine(s, p, "Temporary(" + std::to_string(P) + ")");
  } else if (V <= 3) {
    static const char* const codes[] = {"PROBABLE", "QUESTIONABLE", "DOUBTFUL"};
    static const char* const words[] = {"probable", "questionable", "doubtful"};
    static const char* const report[] = {"Probable", "Questionable", "Doubtful"};
    g.InjuryStatusCode = codes[V - 1];
    // For example, a questionable player hurt with 600 seconds left in quarter 3 rests 0.7 * 50 =
    // 35 plays.
    rest = static_cast<int16_t>(PartialInjuryRestPlays(V, g.GameQuarter, g.QuarterSecondsLeft));
    NewLine(std::string("his return is ") + words[V - 1], s);
    g.InjuryNarrationText = std::string(x.last) + " - return " + words[V - 1];
    AddGameListEntry(s, p, false);
    traits.InjuryKindLetter = std::string(1, "PQD"[V - 1]);
    if (V >= 2 && LeagueRules.LastGameOfInjury == 1) traits.InjuryKindLetter = "o";
    if (BoxPartialOption()) AddReportLine(s, p, report[V - 1]);
  } else {
    g.InjuryStatusCode = "OUT";
    // Being out is recorded through GamesOut and CurrentInjury below, so no countdown of plays is
    // needed.
    rest = 0;
    NewLine(R(10) >= 4 ? "out for the game" : "he won't return", s);
    AddGameListEntry(s, p, true);
    g.InjuryGamesOut = 1;
    game.GamesOut = 1;
    League.SlotPlayerIds[s][p].CurrentInjury = 1;
    traits.InjuryKindLetter = "o";
    AddReportLine(s, p, "Out");
  }
  if (LeagueRules.LastGameOfInjury == 1) {
    traits.InjuryKindLetter = "o";
    g.InjuryStatusCode = "o";
  }
  WriteHistoryUnlessExhibition(s, p);
  TakeOff(s, p);
  g.InjuryOnPlay = "Y";
  // Rests of 1 to 5 plays are too short to count as injuries. A rest of 0 does count, since it
  // stands for a player out for the game.
  if (!(rest > 0 && rest < 6)) {
    ++g.GameInjuredCount[s];
    ++g.CurrentInjuredCount[s];
  }
  return true;
}

// ---- Breather ----
// True when the player is taken off for a breather.
bool TryBreather(Examined& x) {
  GameState& g = Game;
  if (LeagueRules.PartialGameInjuries == 0) return false;
  // From quarter 4 on breathers need plenty of time on the clock: under 241 seconds there are
  // none, and from 540 seconds the limit no longer bites.
  if (!(g.GameQuarter < 4 || g.QuarterSecondsLeft >= R(300) + 240)) return false;
  const int s = x.s, p = x.p;
  double D = x.grade == 'e' ? 700 : x.grade == 'd' ? 300 : 100;
  if (x.offense && x.k <= 5) D *= 0.5;
  bool B = false;
  const bool passer = x.offense && x.k == 6;
  const int gain = g.YardsGained;
  const int gameRushes = Set(GameStatSet, s, p).RushAttempts;
  if (passer && g.PlayCategory == 2 && (g.PasserHit == 1 || g.PasserHitUnnarrated == 1 || g.PassResult == "K") && R(5) == 1)
    B = true;
  if (!B && x.offense && !passer && p == g.BallCarrier) {
    if (g.PlayCategory == 1) {
      // Long runs tire the carrier: gains of at least 12 yards can be enough, more readily for one
      // who has already run several times. The later terms give very long gains extra chances.
      B = (gain > R(30) + 10 && R(2) == 1) || (gain > R(20) + 10 && R(2) == 1 && gameRushes > R(5) + 3) ||
          (gain > R(30) + 20 && R(10) < 8 && (gameRushes > R(5) + 3 || R(3) == 1)) || (gain > R(30) + 40 && R(10) < 8) ||
          (gain > R(30) + 50 && R(10) < 8);
    } else if (g.PlayCategory == 2) {
      B = (g.PassDepth > R(20) + 30 && R(10) < 8) || (gain > R(20) + 30 && R(10) < 8) || (gain > R(30) + 50 && R(10) < 8);
    }
  }
  // Makes the breather certain under the normal injury rate; rate 1 then doubles the value, which
  // leaves an even chance.
  if (B) D = 1;
  if (RateRule() == 1) D *= 2;
  if (RateRule() == 3) D *= 0.7;
  D = std::max(D, 1.0);
  int X = 0;
  std::string wear;
  if (x.offense && p == g.BallCarrier && g.PlayCategory == 2) {
    const PlayerSeasonStats& replay = Set(ReplayStatSet, s, p);
    const PlayerSeasonStats& game = Set(GameStatSet, s, p);
    // Also guarantees that both target counts are above zero, so the divisions below are sound.
    if (League.ReceiverRouteRange[s][p] >= R(2) + 2 && game.ReceivingTargets >= R(2) + 2 && replay.ReceivingTargets >= R(20) + 30) {
      const PlayerStatArrays& ra = ReadLeague().SlotPlayerStatArrays[ReplayStatSet][s][p];
      const PlayerStatArrays& ga = ReadLeague().SlotPlayerStatArrays[GameStatSet][s][p];
      const double shortMedium = ra.Raw[0] + ra.Raw[1] + ga.Raw[0] + ga.Raw[1];
      const double w = shortMedium / (replay.ReceivingTargets + game.ReceivingTargets);
      if (IsOneOf(g.OffensePlayCall, {"MEDIUM", "LONG", "BOMB"}) && w < 0.15 * U()) {
        // Set after the rate adjustment, so this rest is certain whatever the injury rate. It
        // lasts 10 plays, or 15 or 20 when medium targets are an especially small share.
        D = 1;
        X = 10;
        const double mediumShare = static_cast<double>(ra.Raw[1]) / replay.ReceivingTargets;
        if (0.15 * U() > mediumShare) X += 5;
        if (0.08 * U() > mediumShare) X += 5;
        wear = "high rate of downfield routes are impacting him";
      }
    }
  }
  if (R(RoundEven(D)) != 1) return false;
  // A rest brought on by the play gets its own wording and no injury type. Otherwise he is
  // announced like any injured player.
  if (B) {
    std::string line;
    if (passer) {
      line = std::string(x.last) + " had his bell rung";
    } else {
      const int r = R(10);
      line = std::string(x.last) + (r <= 2 ? " just needs a breather" : r <= 4 ? " needs a quick breather" : " needs a breather");
    }
    NewLine(line, s);
  } else {
    AnnouncePlayInjury();
    AddSeriousInjuryComment();
  }
  g.InjuryStatusCode = "TEMP";
  int P = 1;
  if (R(2) == 1) P = R(5);
  g.InjuryNarrationText = std::string(x.last) + " - will return";
  League.SlotPlayerTraits[s][p].InjuryKindLetter = "R";
  if (X > 0) {
    P = X;
    NewLine(wear, s);
  }
  NewLine(R(10) <= 3 ? "he'll be back" : "he'll return", s);
  ExtendRestLine(P);
  League.RestPlaysLeft[s][p] = static_cast<int16_t>(P);
  if (BoxPartialOption()) AddReportLine(s, p, "Temporary(" + std::to_string(P) + ")");
  WriteHistoryUnlessExhibition(s, p);
  TakeOff(s, p);
  g.InjuryOnPlay = "Y";
  // An ordinary breather lasts 1 to 5 plays and is not counted. Only the downfield-route case gets
  // past 5.
  if (P > 5) {
    ++g.GameInjuredCount[s];
    ++g.CurrentInjuredCount[s];
  }
  return true;
}

// Narration of a knock after which he plays on: he is not taken off and no rest is set. A hit
// passer has odds of one in 1 to 15, and the ball carrier's risk is four times the usual.
void TryScare(const Examined& x) {
  GameState& g = Game;
  double odds = x.grade == 'e' ? 1000 : x.grade == 'd' ? 700 : 400;
  if (x.offense && x.k == 6 && (g.PasserHit == 1 || g.PasserHitUnnarrated == 1 || g.PassResult == "K")) odds = R(15);
  if (x.offense && x.p == g.BallCarrier) odds *= 0.25;
  if (R(RoundEven(std::max(odds, 1.0))) != 1) return;
  League.CurrentTeamSlot = x.s;
  League.CurrentPlayerIndex = x.p;
  AnnouncePlayInjury();
  AnnounceMinorKnock();
}

// One lineup position of side s (of a college team or not); false when the whole check ends.
bool ExaminePosition(int s, int k, bool college) {
  GameState& g = Game;
  // 1. Continuation after an injury on this play.
  const int hurt = g.InjuriesThisPlay;
  // The tests add up as injuries mount: after one the walk goes on 10 times in 100, after two only
  // once in 200, since both this roll and the next must succeed.
  if (hurt >= 1 && !(R(100) >= 91)) return false;
  if (hurt >= 2 && !(R(100) >= 96)) return false;
  if (hurt >= 3 && !(R(100) == 100)) return false;
  if (hurt >= 4 && !(R(100) == 100)) return false;
  if (LeagueRules.AlternateReality == 1 && g.GameInjuredCount[s] > R(3) && R(2) == 1) return false;
  // 2.
  Examined x;
  x.s = s;
  x.k = k;
  x.offense = s == g.OffenseSide;
  x.p = LineupPlayer(s, k);
  // True means that the walk goes on to the next position. Players who still owe rest are passed
  // over.
  if (!ValidRosterSlot(x.p) || League.RestPlaysLeft[s][x.p] != 0) return true;
  // On a running play the passer is at risk only if he carried the ball himself.
  if (x.offense && k == 6 && g.PlayCategory == 1 && x.p != g.BallCarrier) return true;
  // 3.
  if (RegularHolderIsOut(s, k, x.offense)) return true;
  // 4.
  const PlayerIdentity& id = ReadLeague().SlotPlayerIds[s][x.p];
  x.offPos = TrimView(id.OffensePosition);
  x.defPos = TrimView(id.DefensePosition);
  // Settles a mixed DE-LB on one group, so that the backup gate treats him as one or the other.
  // Three real interceptions always make him a linebacker; fewer only raise the chance.
  if (x.defPos == "DE-LB") {
    x.defPos = "DE";
    if (R(2) == 1) x.defPos = "LB";
    if (Set(RealStatSet, s, x.p).Interceptions >= R(3)) x.defPos = "LB";
  }
  // A view without a copy, so the stored name must stay unchanged while this player is examined.
  x.last = TrimView(League.PlayerLastNames[s][x.p]);
  g.PenaltyName.assign(x.last);
  x.college = college;
  const PlayerTraits& traits = ReadLeague().SlotPlayerTraits[s][x.p];
  x.durability = traits.Durability;
  x.grade = traits.DurabilityTrend == 'e' ? 'e' : traits.DurabilityTrend == 'd' ? 'd' : 'c';
  x.W = League.SeasonGamesAllowed[s][x.p];
  PrepareExamined(x);
  if (BackupGateSkips(x)) return true;
  // AnnouncePlayInjury and AddSeriousInjuryComment read this to tie their lines to the position on
  // the field.
  ExaminedPosition = k;
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = x.p;
  bool injured = false;
  const bool exempt = LeagueRules.AllowMultiGameInjuryExemptions == 1 && ReadLeague().SlotPlayerUsage[s][x.p].ExemptFromMultiGameInjuries == 1;
  // In the playoff module half the players skip the multi-game test, and exempt players always do.
  // They still face the partial-game test.
  if (!((LeagueRules.PlayoffModule == 1 && R(2) == 1) || exempt)) injured = TryMultiGame(x);
  if (!injured) {
    League.CurrentTeamSlot = s;
    League.CurrentPlayerIndex = x.p;
    injured = TryPartialGame(x);
  }
  bool rested = false;
  if (!injured) {
    League.CurrentTeamSlot = s;
    League.CurrentPlayerIndex = x.p;
    rested = TryBreather(x);
  }
  if (!injured) TryScare(x);
  // A player taken off changes who is unavailable.
  if (injured || rested) ForgetUnavailableMates();
  return true;
}

bool PlayQualifies() {
  GameState& g = Game;
  // 2..6.
  const int rate = RateRule();
  if (rate == 0) return false;
  // Rate 1 lets 20 of 100 plays through and rate 2 lets 60; other nonzero rates pass this point
  // every time.
  if (rate == 1 && R(100) <= 80) return false;
  if (rate == 2 && R(100) <= 40) return false;
  if (LeagueRules.AlternateReality == 1 && R(3) < 3) return false;
  // Holds injuries back early in the game: it ends half the checks in quarter 1, a third in
  // quarter 2, a sixth in quarter 3 and none later.
  if (R(3) >= g.GameQuarter && R(2) == 1) return false;
  const int C1 = g.TeamInjuryReportCount[1], C2 = g.TeamInjuryReportCount[2];
  if (R(3) < g.GameQuarter) {
    // The repeated terms are separate coins, so a longer injury report weighs more. With 5 reports
    // for side 1 and none for side 2, all three coins of side 1 apply and only one check in 8 goes
    // on.
    if (Brake(C1 >= R(2) + 2) || Brake(C2 >= R(2) + 1) || Brake(C1 >= R(2) + 2) || Brake(C2 >= R(2) + 2) ||
        Brake(C1 >= R(2) + 3) || Brake(C2 >= R(2) + 3))
      return false;
  } else if (Brake(C1 >= R(2)) || Brake(C2 >= R(2))) {
    return false;
  }
  if (College(1) || College(2)) {
    if (R(10) <= 7) return false;
    if (R(3) >= g.GameQuarter && R(2) == 1) return false;
    if (Brake(C1 > R(3)) || Brake(C2 > R(3))) return false;
  }
  // 7..8.
  g.InjuryStatusCode.clear();
  // Cleared once for the whole check. The announcements read it for each player, and a value left
  // from an earlier play would make a small knock sound serious.
  g.InjuryGamesOut = 0;
  // An injured player owes no rest; then a player who will be back within a few plays ends
  // the check. One walk does both: a player's rest is asked after his own injury is seen, and
  // once a returning player is found the walk only clears the rest of the injured. A player
  // who owes no rest has nothing to clear and draws nothing, so his injury (a read of his
  // large identity record) is asked only when he owes some.
  bool returning = false;
  for (int s = 1; s <= GameSideCount; ++s)
    for (int p = NextSlotWithRest(s, 1, false); p <= RosterSize; p = NextSlotWithRest(s, p + 1, false)) {
      int16_t& rest = League.RestPlaysLeft[s][p];
      if (ReadLeague().SlotPlayerIds[s][p].CurrentInjury != 0) rest = 0;
      else if (!returning && rest > 0 && rest <= R(3) + 5) returning = true;
    }
  if (returning) return false;
  // 9..13.
  if (g.QuarterSecondsLeft - g.PlaySeconds < 15 || Narration.NarrationLineCount > 15 || g.PenaltyOnPlay == "Y" ||
      g.PreSnapFoul != "N")
    return false;
  g.InjuryOnPlay = "N";
  if (g.PlayCanceled == 1 || g.FumbleResult != "N" || g.PassResult == "I" || g.SafetyScored == "Y" ||
      g.TouchdownScored == "Y" || g.PenaltyOnPlay == "Y" || g.CurrentDown == 4 ||
      IsOneOf(g.OffensePlayCall, {"FUMBLEPUNT", "FUMBLEPUNT-RUN", "FAKEPASS"}))
    return false;
  if ((Session.PlayoffGame == "Y" || LeagueRules.PlayoffModule == 1) && R(2) == 1) return false;
  if (StartsWithNoCase(g.PlayboxState, "EXTRA") || StartsWithNoCase(g.PlayboxState, "FIELD")) return false;
  if (g.PossessionChanged == "Y") return false;
  // Early in a period a third of the checks are dropped, starting somewhere between 601 and 900
  // seconds left.
  if (g.QuarterSecondsLeft > R(300) + 600 && R(3) == 1) return false;
  const int q = g.GameQuarter;
  // No checks in the last two minutes of the half or the game, measured after the play: 130
  // seconds left and a 12-second play leave 118, so it is skipped.
  if (g.QuarterSecondsLeft - g.PlaySeconds <= 120 && (q == 2 || q >= 4)) return false;
  return g.OffensePlayCall != "QBKNEEL";
}

}  // namespace

// Assumes a play every 30 seconds and 30 plays for each quarter still to come. With 450 seconds
// left in quarter 2 that is 60 + 15 = 75. The minimum of 10 keeps late injuries from giving no
// rest.
int InjuryPlaysLeftEstimate(int quarter, int secondsLeft) {
  const int base = quarter == 1 ? 90 : quarter == 2 ? 60 : quarter == 3 ? 30 : 0;
  return std::max(10, base + static_cast<int>(Int(secondsLeft / 30.0)));
}

// Severity 1 to 3 takes 0.3, 0.7 or 1.2 of the plays left, so a doubtful player rests longer than
// the estimate of the whole remaining game. Other severities are moved to the nearest valid one.
int PartialInjuryRestPlays(int severity, int quarter, int secondsLeft) {
  static const double shares[] = {0.3, 0.7, 1.2};
  return static_cast<int>(RoundEven(shares[std::clamp(severity, 1, 3) - 1] * InjuryPlaysLeftEstimate(quarter, secondsLeft)));
}

// Gives minutes and two-digit seconds, right-justified to five characters: 545 seconds becomes
// 9:05. Negative times count as 0.
std::string InjuryPlayTimeText(int secondsLeft) {
  secondsLeft = std::max(secondsLeft, 0);
  const int seconds = secondsLeft % 60;
  std::string text = std::to_string(secondsLeft / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
  return RightJustify(text, 5);
}

void CheckPlayInjuries() {
  GameState& g = Game;
  if (ManualEntryOn()) return;
  g.InjuriesThisPlay = 0;
  ForgetUnavailableMates();
  if (!ValidSide(g.OffenseSide) || !ValidSide(g.DefenseSide)) return;
  if (!PlayQualifies()) return;
  // 14.
  for (int s = 1; s <= GameSideCount; ++s)
    for (int k = 1; k <= LineupSlotCount; ++k) {
      // Marks everyone in the two lineups as having played in this game. Injured players are
      // included because this comes before anyone is taken off.
      const int p = LineupPlayer(s, k);
      if (ValidRosterSlot(p)) League.SlotPlayerStats[GameStatSet][s][p].Games = 1;
    }
  // 15.
  g.PlayTimeText = InjuryPlayTimeText(g.QuarterSecondsLeft);
  // 16.
  const int first = R(2) == 1 ? 1 : 2;
  int order[12];
  for (int i = 1; i <= 11; ++i) order[i] = i;
  // Twenty random swaps keep each position in the list exactly once, whatever is drawn. Entry 0 is
  // unused.
  for (int i = 0; i < 20; ++i) {
    const int a = R(11), b = R(11);
    std::swap(order[a], order[b]);
  }
  // Old requests have to go before the walk, since the flags are read after it to choose the
  // lineups to refill.
  g.RefillLineupsAfterInjury.Fill(0);
  // 17.
  bool going = true;
  for (int side : {first, OtherSide(first)}) {
    if (!going) break;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    // Must come before the side's positions, whose backup gate relies on these counts and on the
    // list of unavailable team-mates.
    CountSide(side);
    // Read once a side: the check changes no team's kind.
    const bool college = College(side);
    for (int i = 1; i <= 11 && going; ++i) going = ExaminePosition(side, order[i], college);
  }
  // 18.
  for (int s = 1; s <= GameSideCount; ++s)
    if (g.RefillLineupsAfterInjury[s] == 1) {
      // Refilling waits until both sides have been walked, so a side with several players taken
      // off is filled once.
      League.CurrentTeamSlot = s;
      AutofillTeamLineups();
    }
}

namespace {

// The source of dice is a parameter, so the game and the display choose from the same ranges while
// drawing from different rolls.
template <class Roll>
void PickInjuryTypeBy(Roll roll) {
  const int s = Game.InjuredSide, p = Game.InjuredSlot;
  if (s < 1 || s > TeamSlotCount || !ValidRosterSlot(p)) return;
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  // An injury type that is already set stays, so a repeated call does not change what was
  // announced.
  if (id.InjuryBodyPart != 0) return;
  // An index into InjuryBodyParts, where each later case that applies overrides the one before.
  // The usual range is 1 to 21 and the rarer one 51 to 59; absences of at least 4 to 7 games draw
  // from 80 to 101.
  int k = roll(21);
  if (roll(20) == 1) k = roll(9) + 50;
  if (Game.InjuryGamesOut >= roll(4) + 3) k = roll(22) + 79;
  if (roll(5) == 1) k = 2;
  // For seasons before 2005, entry 92 is replaced by one from 80 to 91, so it cannot come up
  // again.
  if (k == 92 && League.SlotTeam[s].SeasonYear < 2005) k = roll(12) + 79;
  id.InjuryBodyPart = static_cast<uint8_t>(k);
}

}  // namespace

void PickInjuryType() { PickInjuryTypeBy([](int n) { return R(n); }); }

void PickInjuryTypeForShow() {
  PickInjuryTypeBy([](int n) { return static_cast<int>(PresentationRoll(static_cast<int32_t>(std::max(n, 1)))); });
}

void AnnouncePlayInjury() {
  GameState& g = Game;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!ValidSide(s) || !ValidRosterSlot(p)) return;
  // Kept for the comment methods that follow, which take the player from here rather than from the
  // current side and slot.
  g.InjuredSide = s;
  g.InjuredSlot = p;
  // Must run before the body part is appended to the line below.
  PickInjuryType();
  const std::string last = Trim(League.PlayerLastNames[s][p]);
  const int r = R(10);
  const char* phrase = r == 1 ? "was shaken-up on the play"
                     : r == 2 ? "appears to have been hurt on the play"
                     : r == 3 ? "looks to have been hurt on the play"
                     : r <= 6 ? "was injured on the play"
                              : "was hurt on the play";
  const std::string line = last + " " + phrase;
  NewLine(line, s);
  Narration.EventNarrationLines[16] = line;
  if (R(3) == 1) {
    // Overwrites the line just written, so that the name comes as a second step in the next one.
    // The event line above keeps the direct wording.
    Narration.NarrationLines[Narration.NarrationLineCount] = R(10) <= 3 ? "injured player on the field" : "injury on the play";
    const std::string location = Trim(League.SlotTeam[s].LocationName);
    NewLine(R(10) >= 4 ? "it's " + last + " from " + location : last + " from " + location, s);
  }
  const int n = Narration.NarrationLineCount;
  // With no games out the type is hidden 28 times in 100, because the second case then reduces to
  // one in 5. From 4 games on only the first one in 10 remains.
  if (R(10) == 1 || (R(3) >= g.InjuryGamesOut && R(5) == 1))
    ExtendLastLine(" (undisclosed injury)");
  else
    ExtendLastLine(" (" + Formations.InjuryBodyParts[League.SlotPlayerIds[s][p].InjuryBodyPart] + ")");
  // Marks the line that names the player, within the 60 entries in use. It is done before the
  // pause lines so that they are not marked.
  if (n >= 1 && n <= 60) {
    g.LineInjuredSide[n] = s;
    g.LineInjuredSlot[n] = ExaminedPosition;
  }
  // Pause lines, each only after the one before.
  const int rest = League.RestPlaysLeft[s][p];
  const int gamesOut = g.InjuryGamesOut;
  // Pauses build suspense, more often for long absences, and stop once the narration has reached
  // 13 to 17 lines, to leave room for the lines that follow.
  if (!((R(5) == 1 || (R(2) == 1 && gamesOut >= R(3)) || (R(3) == 1 && rest > 0 && rest > R(50))) &&
        Narration.NarrationLineCount < R(5) + 12))
    return;
  NewLine("..", s);
  if (!(Narration.NarrationLineCount < R(5) + 12 && R(3) == 1 && !(gamesOut < R(3) && R(50) >= rest))) return;
  NewLine("..", s);
  if (!(Narration.NarrationLineCount < R(5) + 12 && R(5) == 1 && !(gamesOut < R(7) && R(100) >= rest))) return;
  NewLine("..", s);
}

void AddSeriousInjuryComment() {
  GameState& g = Game;
  const int s = g.InjuredSide, p = g.InjuredSlot;
  if (!ValidSide(s) || !ValidRosterSlot(p)) return;
  const std::string last = Trim(League.PlayerLastNames[s][p]);
  const int n = g.InjuryGamesOut;
  // The longer the absence, the likelier the remark: above 15 games it comes at least 7 times in
  // 10. With no games out none of the three cases can apply.
  if ((R(3) == 1 && n >= R(6) + 23) || (R(10) < 8 && n > R(10) + 5) || (R(10) == 1 && n >= R(3))) {
    const int r = R(10);
    std::string line;
    switch (r) {
      case 1: line = "looks serious"; break;
      case 2: case 4: line = "could be a serious injury"; break;
      case 3: line = last + " is in pain"; break;
      case 5: line = "looks bad"; break;
      case 6: line = "doesn't look good for " + last; break;
      case 7: line = "this doesn't look good"; break;
      case 8: line = "he doesn't look good"; break;
      case 9: line = last + " doesn't look good"; break;
      default: line = "this looks bad"; break;
    }
    NewLine(line, s);
  }
  const int r = R(10);
  // Added whether or not a remark came before it, so each announced injury says where the player
  // is going. The line returned is tied to his position for the display.
  const int line = NewLine(last + (r == 4 ? " is slow getting up" : r == 5 ? " coming out" : " to the sideline"), s);
  if (line >= 1 && line <= 60) {
    g.LineSeriousInjurySide[line] = s;
    g.LineSeriousInjurySlot[line] = ExaminedPosition;
  }
}

// Completes the sentence begun by AnnouncePlayInjury, which also supplies the injured side, so it
// must follow directly.
void AnnounceMinorKnock() {
  const int r = R(10);
  NewLine(r == 1 ? "but he'll be okay" : r == 2 ? "he shook it off" : "but he'll remain in the game", Game.InjuredSide);
}

}  // namespace gv
