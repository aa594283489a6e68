/*
 * Rolls and records the injuries of a punt, and later acts on them. The roll tries the punter,
 * then a gunner, then the returner, and ends with the first one hurt; Record then leaves the
 * victim in Game.InjuredSide and Game.InjuredSlot, along with the narration, the injury reports
 * and the games out. ApplyPuntInjury and SendPuntHostMessages read those two fields afterwards, so
 * they must run after the roll and before the fields are cleared for another punt.
 */
#include "engine/specialteams/PuntInjuries.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "engine/PlayClock.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/PuntState.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/PlayInjuries.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

using namespace kick;

const PlayerSeasonStats& Real(int side, int p) { return LineOf(RealStatSet, side, p); }

// The cancellation every punt injury shares.
bool Cancelled(int rec) {
  const GameState& G = Game;
  // Early in the schedule half of some injuries are dropped. With no games played the roll of 1 to
  // 3 always passes and the coin decides; with 3 games only a roll of 3 passes; from 4 games on
  // this line cancels nothing.
  if (RandomRoll(3) >= League.SlotTeamGamesPlayed[rec] && OneIn(2)) return true;
  return LeagueRules.InjuryRate == 0 || G.FumbleResult != "N" || G.SafetyScored == "Y" || G.TouchdownScored == "Y" ||
         G.PenaltyOnPlay == "Y" || Game.PuntHitPlayer != 0 ||
         (LeagueRules.MultiGameInjuries == 0 && LeagueRules.PartialGameInjuries == 0);
}

bool Exempt(int side, int p) {
  return LeagueRules.AllowMultiGameInjuryExemptions == 1 && League.SlotPlayerUsage[side][p].ExemptFromMultiGameInjuries == 1;
}

// No punter is hurt while another punter of his team is injured or resting, or when the roster
// has nobody with real punts.
bool PunterCannotBeSpared(int side, int punter) {
  bool anyPunter = false;
  for (int p = 1; p <= RosterSize; ++p) {
    if (Real(side, p).Punts == 0) continue;
    if (League.SlotPlayerIds[side][p].TeamNumber != League.SlotTeamNumber[side]) continue;
    anyPunter = true;
    if (p == punter) continue;
    if (League.RestPlaysLeft[side][p] > 0 || League.SlotPlayerIds[side][p].CurrentInjury > 0) return true;
  }
  return !anyPunter;
}

// Writes everything about one injury of n games, where n counts the current game, so the texts
// name n - 1 further games. InjuredSide and InjuredSlot are set before PickInjuryType is called.
// Lines about a receiving player get line code 1.
void Record(int side, int p, int n, int rec) {
  GameState& G = Game;
  G.KickPlayInjuryFlag = 1;
  G.InjuredSide = side;
  G.InjuredSlot = p;
  G.ScratchIndex = p;
  G.InjuryGamesOut = n;
  const std::string name = Trim(League.PlayerLastNames[side][p]);
  const std::string abr = Abbreviation(side);
  const std::string more = Str(static_cast<long long>(n - 1));
  OpenNarrationLine(name + " was injured on the play(" + abr + ")");
  if (side == rec) SetCurrentLineCode(1);
  PickInjuryType();
  OpenNarrationLine(n == 1 ? "Out this game." : "Out this game plus" + more + " game(s).");
  if (side == rec) SetCurrentLineCode(1);
  G.InjuryNarrationText = n == 1 ? name + " out this game." : name + " out this game plus" + more + " game(s).";
  if (n > 1) {
    static const char* const marks[] = {"p", "q", "d", "o"};
    League.SlotPlayerTraits[side][p].InjuryKindLetter = LeagueRules.LastGameOfInjury == 1 ? "o" : marks[RandomRoll(4) - 1];
  }
  const std::string shortName = Trim(League.PlayerShortNames[side][p]);
  if (!G.GameInjuryList.empty()) G.GameInjuryList += ", ";
  G.GameInjuryList += Quarter() + " " + Clock6() + " " + abr + " " + shortName +
                      (n > 1 ? " Out " + Trim(more) + " Games" : " Out 1 Game");
  League.SlotPlayerStats[GameStatSet][side][p].GamesOut = ToByte(static_cast<long long>(n));
  // The game line holds the full count and the replay line one less, because the current game is
  // already being missed: n = 3 stores 3 and 2.
  League.SlotPlayerStats[ReplayStatSet][side][p].GamesOut = ToByte(static_cast<long long>(n - 1));
  if (G.TeamInjuryReportCount[side] < MaxInjuryReportLines) {
    ++G.TeamInjuryReportCount[side];
    G.TeamInjuryReport[side][G.TeamInjuryReportCount[side]] =
        PadField(Quarter() + Clock6() + " " + abr + " " + shortName, 25) + (n > 1 ? "Out " + Trim(more) + " Weeks" : "Out");
  }
}

bool RollPunter(int kick, int rec, int punter) {
  const PlayerSeasonStats& real = Real(kick, punter);
  const double D = League.SlotPlayerTraits[kick][punter].Durability;
  const double E = EraValue(Era.EraGamesPerSeason, 1, real.SeasonYearOffset + 1850);
  // M is the number of games he has already missed in the replay, never below zero. W is the
  // number his real season says he should miss, so M < W means absences are still owed.
  const double M = std::max(0.0, League.SlotTeamGamesPlayed[kick] - static_cast<double>(LineOf(ReplayStatSet, kick, punter).Games));
  double W = real.Games < League.RealSeasonGames[kick] ? E - real.Games : 0;
  // Durability caps the absence. In a 16-game era, 12 real games give W = 4, but durability 8
  // allows at most 1.6 * 2 = 3.2.
  W = std::min(W, 1.6 * (10 - D));
  if (LeagueRules.AlternateReality == 1) W = (10 - D) * E / 10;
  bool hurt = (M < W && OneIn(100) && D < 10) || (W >= 1 && OneIn(100));
  // These checks run only for a punter already hit, so the dice inside Cancelled are drawn only
  // then. Durability 10 is never hurt, whichever chance hit.
  if (hurt && (Cancelled(rec) || D >= 10 || PunterCannotBeSpared(kick, punter))) hurt = false;
  Game.PlayTimeText = RightJustify(ClockText(Game.QuarterSecondsLeft), 5);
  if (!hurt) return false;
  int n = static_cast<int>(std::max<long long>(RoundEven(W - M), 1));
  // The owed games are an upper limit, not the result: W - M = 3.2 rounds to 3, and the absence is
  // then rolled from 1 to 3. An exempt punter, or a league without multi-game injuries, is cut to
  // 1 below.
  n = std::max(RandomRoll(std::min(n, 32000)), 1);
  if (LeagueRules.MultiGameInjuries == 0 || Exempt(kick, punter)) n = 1;
  Record(kick, punter, n, rec);
  // A punter's multi-game injury is kept in the injury history like a kicker's.
  WriteInjuryHistory();
  return true;
}

// The trend letter decides alone: 'e' is hurt once in 100, 'd' half the time, 'c' whenever asked,
// and another letter not at all.
bool RollByTrend(int side, int p) {
  const char trend = static_cast<char>(League.SlotPlayerTraits[side][p].DurabilityTrend);
  if (trend == 'e') return RandomRoll(100) <= 1;
  if (trend == 'd') return RandomRoll(100) <= 50;
  return trend == 'c';
}

}  // namespace

void RollPuntInjuries(bool freeKick) {
  (void)freeKick;
  if (ManualEntry.ManualEntryOn == 1) return;
  GameState& G = Game;
  const int kick = SideOr(G.SnapOffenseSide, 1), rec = SideOr(G.SnapDefenseSide, 2);
  const int punter = InRoster(League.Punter[kick]);
  if (punter != 0 && RollPunter(kick, rec, punter)) return;
  if (LeagueRules.PartialGameInjuries != 0 && G.InjuredSide == 0 && OneIn(77)) {
    const int gunner = InRoster(League.SpecialTeamsGunners[kick][RandomRoll(3)]);
    if (gunner != 0) {
      bool hurt = RollByTrend(kick, gunner);
      if (League.SlotTeam[kick].SeasonYear > 1949 && League.SlotPlayerUsage[kick][gunner].CoverageRating == 0) {
        const PlayerSeasonStats& r = Real(kick, gunner);
        // A gunner without a coverage rating who carries much of his team's offence is at risk:
        // 150 touches beat a threshold of 101 to 200 in 49 of 100 rolls, and more than 200 always
        // do. The rating test comes second so that it can withdraw the injury again.
        if (r.PassAttempts + r.RushAttempts + r.Receptions > RandomRoll(100) + 100) hurt = true;
        const PlayerRatings& ratings = League.SlotPlayerRatings[kick][gunner];
        if (ratings.OverallDefense >= RandomRoll(2) + 8 || ratings.RunBlocking >= RandomRoll(2) + 8) hurt = false;
      }
      if (hurt && !Cancelled(rec) && !Exempt(kick, gunner)) {
        Record(kick, gunner, 1, rec);
        return;
      }
    }
  }
  if (LeagueRules.PartialGameInjuries != 0 && G.InjuredSide == 0 && G.KickReturnYards > 0 && OneIn(77)) {
    const int returner = InRoster(Game.PuntReturner);
    if (returner != 0 && RollByTrend(rec, returner) && !Cancelled(rec) && !Exempt(rec, returner)) Record(rec, returner, 1, rec);
  }
}

void ApplyPuntInjury() {
  GameState& G = Game;
  if (G.InjuredSlot == 0 || G.InjuredSide == 0) return;
  G.KickPlayInjuryFlag = 1;
  League.CurrentTeamSlot = G.InjuredSide;
  League.CurrentPlayerIndex = G.InjuredSlot;
  // The injury routine refills the lineups and sends them to an internet client itself.
  SpecialTeams.ApplyPlayerInjury();
  AutofillSpecialTeams();
}

void SendPuntHostMessages(const MessagePlayer& recoverer) {
  const GameState& G = Game;
  if (G.InternetHostActive != "Y") return;
  // The empty second entry keeps the other players at their positions in the update.
  const MessagePlayer players[5] = {Punt.HostTackler, {}, Punt.HostKicker, Punt.HostReturner, recoverer};
  SpecialTeams.SendHostMessage(BuildSpecialTeamsUpdate(players));
  if (G.InjuredSlot != 0) SpecialTeams.SendHostMessage(BuildSpecialInjuryMessage(G.InjuredSlot, G.InjuredSide));
}

}  // namespace gv
