/*
 * Creates the absences that do not come from a play's own injury check: players scratched before
 * kickoff, ejected after a fight, hurt after the final whistle or ruled out while resting. The
 * public functions roll dice, pick or confirm a player, and record the outcome in the shared
 * League and Game state together with report and narration texts. Side, player and length go into
 * that state before the helpers that take no arguments are called, so the order of those
 * assignments matters. Lengths count this game: 1 means today only, 3 means today and two more.
 */
#include "engine/InjuryEvents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/InjuryTexts.h"
#include "engine/PlayInjuries.h"
#include "engine/PlayLines.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

// Callers rely on a result of 1..n, as in letters[R(4) - 1]. The clamp turns a zero or negative n
// into 1 and keeps a large one within int32_t before the cast.
int R(long long n) { return RandomRoll(static_cast<int32_t>(std::clamp<long long>(n, 1, 2000000000))); }

bool InRange(int s, int p) { return s >= 1 && s <= GameSideCount && p >= 1 && p <= RosterSize; }
// The zero test keeps a side without a team from matching roster slots whose team number is also
// 0.
bool OnSideTeam(int s, int p) {
  return League.SlotTeamNumber[s] != 0 && League.SlotPlayerIds[s][p].TeamNumber == League.SlotTeamNumber[s];
}
PlayerIdentity& Id(int s, int p) { return League.SlotPlayerIds[s][p]; }
PlayerSeasonStats& Line(int set, int s, int p) { return League.SlotPlayerStats[set][s][p]; }
int Durability(int s, int p) { return League.SlotPlayerTraits[s][p].Durability; }
std::string LastName(int s, int p) { return RTrim(League.PlayerLastNames[s][p]); }
bool Exhibition() { return Session.GameType == "E"; }
// A formation outside the table gives false, so every player then counts as not being in the
// lineup.
bool InLineupOf(int s, int p, int formation) {
  if (formation < 1 || formation > OffenseFormationCount) return false;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (League.OffenseLineups[s][formation][k] == p) return true;
  return false;
}

// A new narration line unless the play's lines are full.
void NewLine(const std::string& text, int code) {
  if (Narration.NarrationLineCount >= NarrationLineCapacity) return;
  AddNarrationLine(text, code);
}

// The upTo bounds are cumulative and must ascend. With {2, 3, 4, 10}, rolls 1 and 2 give the first
// text, 3 the second, 4 the third and 5 to 10 the last. A roll above the last bound also gets the
// last text.
template <std::size_t N>
const char* ByRoll(int roll, const int (&upTo)[N], const char* const (&texts)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (roll <= upTo[i]) return texts[i];
  return texts[N - 1];
}

double EraGames(int s, int p) {
  return EraValue(Era.EraGamesPerSeason, 1, static_cast<long>(Line(RealStatSet, s, p).SeasonYearOffset) + 1850);
}

// Games the player may miss this season under his durability.
double MissAllowance(int s, int p, bool capByDurability) {
  const double E = EraGames(s, p);
  const int d = Durability(s, p);
  // Here the games he really played are ignored: a 16-game season at durability 7 allows 0.7 * 3 *
  // 16 / 10 = 3.36 games.
  if (LeagueRules.AlternateReality == 1) return 0.7 * (10 - d) * E / 10;
  // Otherwise the games he really missed are the ceiling, cut again by his durability share. With
  // 16 games, 12 of them played, and durability 8, A starts at 4, the cap of 5 leaves it, and the
  // share 2 * 16 / 10 brings it to 3.2. Durability 10 never yields more than 0, and the result can
  // be negative when Games exceeds the era's season.
  double A = E - Line(RealStatSet, s, p).Games;
  if (capByDurability) {
    if (d == 10) A = std::min(A, 1.0);
    else if (d == 9) A = std::min(A, 3.0);
    else if (d == 8) A = std::min(A, 5.0);
  }
  return std::min(A, (10.0 - d) * E / 10);
}

double PlayoffModuleGames(int s, int p) {
  return LeagueRules.PlayoffModule == 1 ? SideGamePlan(s).RegularSeasonGamesMissed[p] : 0;
}

// ---- Pre-game scratches ----

bool AvailableBackup(int s, int p) {
  const PlayerIdentity& id = Id(s, p);
  return OnSideTeam(s, p) && League.RestPlaysLeft[s][p] < 6 && id.CurrentInjury == 0 &&
         Line(GameStatSet, s, p).GamesOut == 0 && id.Active != 99;
}

// Fills the flags that MayBeScratched reads, so it must run for a side before that side's players
// are tested. Both sides share the same flags; they hold only for the side scanned last.
void SetBackupFlags(int s) {
  GameState& g = Game;
  g.HealthyBackupQb = g.HealthyBackupRbs = g.HealthyBackupWrs = g.HealthyBackupTes = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (InLineupOf(s, p, g.OffenseFormation) || !AvailableBackup(s, p)) continue;
    const std::string pos = Trim(Id(s, p).OffensePosition);
    const PlayerSeasonStats& real = Line(RealStatSet, s, p);
    if (pos == "QB" && real.PassAttempts > 20) g.HealthyBackupQb = 1;
    // The 0.1 avoids a division by zero for a player without real games. 40 rushes in 16 games
    // make about 2.48 a game, which passes while the random bar, between 1 and 3, is no higher
    // than that.
    if ((pos == "RB" || pos == "QB-RB" || pos == "RB-WR") && real.RushAttempts / (real.Games + 0.1) >= 1 + 2 * Rnd())
      g.HealthyBackupRbs = 1;
    if ((pos == "WR" || pos == "RB-WR" || pos == "TE-WR") && real.Receptions >= R(5) + 5) g.HealthyBackupWrs = 1;
    if ((pos == "TE" || pos == "TE-WR") && (real.Receptions >= 6 || League.SlotPlayerRatings[s][p].RunBlocking >= 3))
      g.HealthyBackupTes = 1;
  }
}

// Hard exclusions come first, dice last. Because the tests short-circuit, moving one changes which
// rolls are made and so the random sequence of everything after it.
bool MayBeScratched(int s, int p) {
  const PlayerIdentity& id = Id(s, p);
  const int d = Durability(s, p);
  if (!Trim(id.SpecialTeamsPosition).empty() || id.CurrentInjury != 0 || Line(RealStatSet, s, p).GamesOut != 0 || d > 9)
    return false;
  const double A = MissAllowance(s, p, false);
  double M = League.SlotTeamGamesPlayed[s] - Line(ReplayStatSet, s, p).Games + PlayoffModuleGames(s, p);
  if (A <= 0) return false;
  // A player who has used up his allowance still gets through on one roll in ten, unless
  // LimitInjuryGames closes that way entirely.
  if (M >= A && R(10) < 10) return false;
  if (M >= A && LeagueRules.LimitInjuryGames != 0) return false;
  // Only the last two letters count, so "QB-RB" is judged as a back and "TE-WR" as a receiver.
  // Without a healthy backup at that position he is kept in.
  const std::string pos = Right(Trim(id.OffensePosition), 2);
  const GameState& g = Game;
  if ((pos == "QB" && g.HealthyBackupQb == 0) || (pos == "RB" && g.HealthyBackupRbs == 0) ||
      (pos == "WR" && g.HealthyBackupWrs == 0) || (pos == "TE" && g.HealthyBackupTes == 0))
    return false;
  if (pos == "QB" && d >= 9 && R(10) <= 9 && !(Line(RealStatSet, s, p).PassAttempts < R(100) + 300)) return false;
  // At durability 7 each of the first two rolls succeeds 3 times in 9, so the chance is 1/9 *
  // 1/200, or 1 in 1,800 per player. At durability 1 only the 1 in 200 remains.
  return R(9) >= d && R(9) >= d && R(200) == 1;
}

void Scratch(int s, int p) {
  GameState& g = Game;
  g.InjuryGamesOut = 1;
  const int code = s == g.DefenseSide ? 1 : 0;
  const std::string last = LastName(s, p);
  {
    static const int upTo[] = {2, 3, 4, 10};
    static const char* const texts[] = {"late injury report..", "late scratch..", "late inactive..",
                                        "we have an injury scratch.."};
    NewLine(ByRoll(R(10), upTo, texts), code);
  }
  {
    static const int upTo[] = {2, 4, 6, 10};
    static const char* const texts[] = {" is unavailable", " is out", " is inactive for today", " is out for today"};
    NewLine(last + ByRoll(R(10), upTo, texts), code);
  }
  NewLine("    ", code);
  g.InjuryNarrationText = last + " out this game";
  AddInjuryReportLine(s, p, PreGameReportPrefix(), "Out");
  AppendInjuryHistoryLine(InjuryHistoryLine(s, p, PreGameHistoryTime, "Out"));
  // RemoveInjuredPlayer takes its player from these two fields and its length from
  // Game.InjuryGamesOut, set above.
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = p;
  RemoveInjuredPlayer();
}

// ---- Post-game injuries ----

bool ShouldRollPostGame() {
  // The chance of going on is 25 percent at rate 1, 70 percent at rate 2 and certain at any other
  // rate but 0.
  switch (LeagueRules.InjuryRate) {
    case 0: return false;
    case 1: return R(100) > 75;
    case 2: return R(100) > 30;
    default: return true;
  }
}

int SpecialTeamPlayer(int s, int pick) {
  switch (pick) {
    case 1: return League.FieldGoalKicker[s];
    case 2: return League.KickoffKicker[s];
    case 3: return League.Punter[s];
    case 4: return League.KickReturners[s][1];
    case 5: return League.KickReturners[s][2];
    default: return League.PuntReturner1[s];
  }
}

bool TeammateHurtAt(int s, std::initializer_list<const char*> positions) {
  for (int q = 1; q <= RosterSize; ++q) {
    if (!OnSideTeam(s, q) || Id(s, q).CurrentInjury == 0) continue;
    const std::string pos = Trim(Id(s, q).SpecialTeamsPosition);
    for (const char* code : positions)
      if (pos == code) return true;
  }
  return false;
}

bool HealthyGameLine(int s, int p) { return Id(s, p).CurrentInjury == 0 && Line(GameStatSet, s, p).GamesOut == 0; }

// A spare needs more than 20 real pass attempts, so a passer in name only does not free the
// starter to be hurt.
bool HasSpareQuarterback(int s, int p) {
  for (int q = 1; q <= RosterSize; ++q) {
    if (q == p || !OnSideTeam(s, q)) continue;
    if (Left(Id(s, q).OffensePosition, 2) == "QB" && Line(RealStatSet, s, q).PassAttempts > 20 &&
        League.RestPlaysLeft[s][q] == 0 && HealthyGameLine(s, q) && Id(s, q).Active != 99)
      return true;
  }
  return false;
}

// An overused quarterback of either side becomes the candidate when his side can spare him.
bool FindOverusedQuarterback(int& side, int& player) {
  const int first = R(2) == 1 ? 1 : 2;
  for (int s : {first, 3 - first})
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnSideTeam(s, p) || Left(Id(s, p).OffensePosition, 2) != "QB" || !HealthyGameLine(s, p)) continue;
      const PlayerSeasonStats& game = Line(GameStatSet, s, p);
      if (game.Games == 0 || game.PassAttempts == 0 || Durability(s, p) >= 10) continue;
      const double replay = Line(ReplayStatSet, s, p).PassAttempts;
      if (!(replay > R(50))) continue;
      // The bar lies between 80 and 95 percent of his real attempts: for 400 real attempts,
      // somewhere from 320 to 380 replayed ones.
      if (!(replay >= (0.8 + 0.15 * Rnd()) * Line(RealStatSet, s, p).PassAttempts)) continue;
      const double M =
          std::max(0.0, League.SlotTeamGamesPlayed[s] - static_cast<double>(Line(ReplayStatSet, s, p).Games)) +
          PlayoffModuleGames(s, p);
      const double A = MissAllowance(s, p, true);
      // He must also have allowance left, M being the games already missed.
      if (HasSpareQuarterback(s, p) && M < A) {
        side = s;
        player = p;
        return true;
      }
    }
  return false;
}

// Draws candidates until one is taken; false when the roll ends with no injury.
bool FindPostGameCandidate(int& s, int& p) {
  GameState& g = Game;
  for (int draw = 1; draw <= 1000; ++draw) {
    s = R(2);
    p = R(100);
    // Drawing a side with a game-day list ends the whole search, not just this draw.
    if (SideGamePlan(s).UseGameDayList != 0) return false;
    // Quarterbacks are dropped from the plain draw; one can still come in through a role, a redraw
    // or the overuse search below.
    if (Id(s, p).CurrentInjury != 0 || Line(GameStatSet, s, p).GamesOut != 0 || Trim(Id(s, p).OffensePosition) == "QB")
      continue;
    if ((R(4) == 1 || (g.InternetGame == "Y" && R(5) == 1)) && (League.SlotTeamGamesPlayed[s] >= R(5) || R(3) == 1)) {
      p = SpecialTeamPlayer(s, R(6));
      if (p < 1 || p > RosterSize) continue;  // nobody holds that role
    }
    // With a kicker or punter already hurt, the current one is swapped for a random slot, so the
    // side does not lose a second at that job. The new slot is not checked for an injury here;
    // ProcessPostGameInjuries does that.
    if (p == League.FieldGoalKicker[s] && TeammateHurtAt(s, {"K", "K-P"})) p = R(100);
    else if (p == League.Punter[s] && TeammateHurtAt(s, {"P", "K-P"})) p = R(100);
    if (LeagueRules.AbusedPlayerInjury != 0 && FindOverusedQuarterback(s, p)) g.InjuryRollHit = 1;
    bool taken = OnSideTeam(s, p);
    if (taken && Trim(Id(s, p).OffensePosition) == "QB" && R(2) == 1 && Line(RealStatSet, s, p).PassAttempts < R(5) + 20)
      taken = false;
    if (taken && Line(GameStatSet, s, p).Games == 0) taken = false;
    // This ends the search without an injury even when the candidate was accepted just above.
    if (Line(RealStatSet, s, p).KickReturns > 19 || R(40) == 1) return false;
    if (taken) return true;
  }
  return false;
}

// Works out the length in steps where later ones override earlier ones. Take 16 real games,
// durability 5, 12 games really played, 10 team games and 9 replayed, with no playoff module and
// no alternate reality: n starts at 8, M is 1, A is 4, and n becomes min(8, 4 - 1) = 3.
double PostGameLength(int s, int p) {
  const int d = Durability(s, p);
  double n = std::floor(0.5 + League.RealSeasonGames[s] * (10 - d) / 10);
  const TeamRecord& team = League.SlotTeam[s];
  // Refreshed from the record first, since M below is computed from it.
  League.SlotTeamGamesPlayed[s] = team.Wins + team.Losses + team.Ties;
  const double M =
      std::max(0.0, static_cast<double>(League.SlotTeamGamesPlayed[s]) - Line(ReplayStatSet, s, p).Games) +
      PlayoffModuleGames(s, p);
  double A = 0;
  if (Line(RealStatSet, s, p).Games < League.RealSeasonGames[s]) A = MissAllowance(s, p, true);
  n = std::min(n, A - M);
  // Reached when the durability length was the smaller one: nine times in ten n is stretched to
  // the allowance left, give or take one game.
  if (M + n < A && R(10) < 10) {
    const int a = R(2), b = R(2);
    n = A - M + a - b;
  }
  n = std::max(n, 0.0);
  // The caller drops lengths of 1 or less, so a player who has missed nothing yet is raised to 2
  // to make the injury count.
  if (n < 2 && M == 0 && A >= 1) n = 2;
  if (d == 10) n = 0;
  if (A == 0 && n > 1) n = 1;
  // With the allowance used up the answer is normally 0; the two rare rolls let a short absence
  // through.
  if (M >= A) {
    n = 0;
    if (A >= 1 && R(20) == 1) n = 1;
    if (A >= 2 && R(100) == 1) n = R(2);
  }
  return n;
}

}  // namespace

void RollPreGameScratches() {
  // Cleared first so that only marks set by these removals lead to a refill.
  Game.RefillLineupsAfterInjury.Fill(0);
  for (int s = 1; s <= GameSideCount; ++s) {
    if (SideGamePlan(s).UseGameDayList != 0) continue;
    SetBackupFlags(s);
    for (int p = 1; p <= RosterSize; ++p)
      if (OnSideTeam(s, p) && MayBeScratched(s, p)) Scratch(s, p);
  }
  // The removal leaves the refill to its caller: done here, before anyone takes the field.
  for (int s = 1; s <= GameSideCount; ++s)
    if (Game.RefillLineupsAfterInjury[s] == 1) {
      League.CurrentTeamSlot = s;
      AutofillTeamLineups();
    }
  Game.RefillLineupsAfterInjury.Fill(0);
}

void RollFightEjections() {
  GameState& g = Game;
  // Leaves room for the lines of the scuffle; past this point nothing is rolled at all.
  if (Narration.NarrationLineCount > 25) return;
  {
    const int roll = R(10);
    NewLine(roll == 1 ? "fists are flying" : roll == 2 ? "some pushing and shoving" : "there is a fight on the field", 0);
  }
  g.InjuryGamesOut = 1;
  if (R(2) == 2) {
    NewLine("no ejections", 0);
    return;
  }
  const int s = g.FightSide, p = g.FightPlayer;
  League.CurrentTeamSlot = s;
  const int code = s == g.DefenseSide ? 1 : 0;
  // For a defender the codes of all lines still to come are set as well, not just those written
  // here.
  if (code == 1)
    for (int line = Narration.NarrationLineCount + 1; line <= NarrationLineCapacity; ++line)
      Narration.NarrationLineCodes[line] = 1;
  g.StatCheckInjuryCount += 1;
  if (!InRange(s, p)) return;  // nobody to send off
  const std::string T = LastName(s, p) + " (" + Trim(League.SlotTeam[s].Abbreviation) + ")";
  {
    const int roll = R(10);
    std::string text;
    if (roll == 1) text = T + " is being tossed!";
    else if (roll == 2) text = T + " is being told to leave!";
    else if (roll == 3) text = T + " is done for the day!";
    else if (roll == 4) text = "they're ejecting " + T;
    else if (roll <= 6) text = T + " is gone!";
    else text = T + " has been ejected!";
    NewLine(text, code);
  }
  // The ejection mark goes in before the removal, because an ejected player's places are not to be
  // restored.
  g.PlayerEjected[s][p] = 1;
  League.CurrentPlayerIndex = p;
  g.InjuredSlot = p;
  g.InjuredSide = s;
  RemoveInjuredPlayer();
  AddInjuryReportLine(s, p, InGameReportPrefix(), "Ejected");

  const int d = Durability(s, p);
  if (LeagueRules.Suspensions == 0 || !(R(100) <= 30) || !(d <= 9 || R(10) == 1)) return;
  {
    static const int upTo[] = {2, 4, 6, 10};
    static const char* const texts[] = {" will be suspended!", "that will draw a suspension!",
                                        "he'll be suspended for that!", "that will earn him a suspension!"};
    const int roll = R(10);
    NewLine(roll <= 2 ? LastName(s, p) + texts[0] : std::string(ByRoll(roll, upTo, texts)), code);
  }
  // Gives 2 or 3, with one chance in ten of one more, and exactly 2 at durability 10.
  int games = R(2) + 1;
  if (R(10) == 1) games += 1;
  if (d == 10) games = 2;
  League.SlotPlayerUsage[s][p].SuspensionGames = ToByte(static_cast<long long>(games));
  Id(s, p).CurrentInjury = ToByte(static_cast<long long>(games));
  Line(GameStatSet, s, p).GamesOut = ToByte(static_cast<long long>(games));
  // The replay line leaves out the game being played: a length of 3 is stored as 2 here.
  Line(ReplayStatSet, s, p).GamesOut = ToByte(static_cast<long long>(games) - 1);
  League.SlotPlayerTraits[s][p].InjuryKindLetter = "o";
  Line(GameStatSet, s, p).InjuryLetter = "o";
}

void ProcessPostGameInjuries() {
  GameState& g = Game;
  if (LeagueRules.PostGameRollSwitch != 1 || Session.PlayoffGame == "Y") return;
  if (!ShouldRollPostGame()) return;
  g.InjuryRollHit = 0;
  g.InjuredSlot = 0;
  int s = 0, p = 0;
  // The search may set InjuryRollHit, which is why it is reset above.
  if (!FindPostGameCandidate(s, p)) return;
  const double length = PostGameLength(s, p);
  if (Id(s, p).CurrentInjury != 0 || length <= 1) return;
  // Capped at 255 because the length is stored in byte fields.
  const int n = static_cast<int>(std::min<long long>(RoundEven(length), 255));
  // PickInjuryType takes no arguments, so side, player and length are stored before it runs.
  g.InjuredSide = s;
  g.InjuredSlot = p;
  g.InjuryGamesOut = n;
  PickInjuryType();
  Id(s, p).CurrentInjury = ToByte(static_cast<long long>(n));
  AddPostGameInjuryListEntry(s, p, n);
  g.PostGameInjuryNoted = 1;
  AddInjuryReportLine(s, p, PostGameReportPrefix, ReportGamesOutText(n));
  static const char* const letters[] = {"p", "q", "d", "o"};
  std::string letter = letters[R(4) - 1];
  if (LeagueRules.LastGameOfInjury == 1) letter = "o";
  League.SlotPlayerTraits[s][p].InjuryKindLetter = letter;
  Line(GameStatSet, s, p).InjuryLetter = letter;
  if (!Exhibition())
    AppendInjuryHistoryLine(
        InjuryHistoryLine(s, p, PostGameHistoryTime, n == 2 ? "1 Week" : std::to_string(n - 1) + " Weeks"));
}

void RuleInjuredPlayerOut() {
  GameState& g = Game;
  // From the fourth quarter on, nobody is ruled out once the clock is below a random limit of 121
  // to 240 seconds.
  if (g.GameQuarter >= 4 && g.QuarterSecondsLeft < R(120) + 120) return;
  if (g.TeamInjuryReportCount[1] == 0 && g.TeamInjuryReportCount[2] == 0) return;
  for (int draw = 1; draw <= 20; ++draw) {
    const int s = R(2), p = R(100);
    // The bar is 16 to 65 plays of rest, so a player with more than 65 left passes every time.
    // After 20 failed draws nothing happens.
    if (!OnSideTeam(s, p) || !(League.RestPlaysLeft[s][p] > R(50) + 15) ||
        League.SlotPlayerTraits[s][p].DurabilityTrend == 'e')
      continue;
    g.InjuryGamesOut = 1;
    // Clearing the rest takes him out of the countdown, and the current injury set below makes
    // AnnouncePlayerAvailable refuse him, so he cannot come back today.
    League.RestPlaysLeft[s][p] = 0;
    NewLine(LastName(s, p) + " has been ruled out for the game", s == g.DefenseSide ? 1 : 0);
    AddInPlayInjuryListEntry(s, p, true);
    Line(GameStatSet, s, p).GamesOut = 1;
    Id(s, p).CurrentInjury = 1;
    League.SlotPlayerTraits[s][p].InjuryKindLetter = "o";
    AddInjuryReportLine(s, p, InGameReportPrefix(), "Out");
    return;
  }
}

}  // namespace gv
