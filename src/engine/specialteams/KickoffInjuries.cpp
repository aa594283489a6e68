/*
 * Decides whether the kick just returned hurts somebody and, if so, writes it into the game state,
 * the narration, the injury list and the team report. RollKickoffInjuries tries its candidates one
 * after another and stops at the first roll that returns true. Both roll functions collect reasons
 * for an injury in one flag, let a list of vetoes clear it, and record something when the flag
 * survives. They read the fumble and score flags in Game, so those have to be settled before the
 * injuries are rolled.
 */
#include "engine/specialteams/KickoffInjuries.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/PlayInjuries.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

using namespace kick;

const PlayerSeasonStats& Real(int side, int p) { return LineOf(RealStatSet, side, p); }

// "N" is the one fumble value that lets an injury through; the other letters block it, as a score
// or a foul does.
bool PlayHadScoreFumbleOrFlag() {
  const GameState& G = Game;
  return G.FumbleResult != "N" || G.SafetyScored == "Y" || G.TouchdownScored == "Y" || G.PenaltyOnPlay == "Y";
}

// The slot goes into InjuredSlot and ScratchIndex alike. The kickoff's finish applies an injury
// only when ScratchIndex and InjuredSide are both above 0, so neither may be left out.
void NoteInjured(int side, int p, int gamesOut) {
  GameState& G = Game;
  G.InjuredSide = side;
  G.InjuredSlot = p;
  G.ScratchIndex = p;
  G.PenaltyName = Trim(League.PlayerLastNames[side][p]);
  G.InjuryGamesOut = gamesOut;
}

// "<name> was injured on the play(ABR)", then the kind of injury, then the games-out line.
void TellInjury(int side, int kickingSide, const std::string& name, const std::string& outLine) {
  OpenNarrationLine(name + " was injured on the play(" + Abbreviation(side) + ")");
  if (side == kickingSide) {
    SetCurrentLineCode(1);
    // The line after the current one gets its code ahead of being opened; the capacity test keeps
    // that write inside the array when the narration is full.
    const int next = Narration.NarrationLineCount + 1;
    if (next <= NarrationLineCapacity) Narration.NarrationLineCodes[next] = 1;
  }
  OpenNarrationLine();
  PickInjuryType();
  RewriteNarrationLine(outLine);
}

// The count is raised before the line is stored, so entries start at index 1. A full report drops
// the new line without a message.
void AddReportLine(int side, const std::string& line) {
  GameState& G = Game;
  if (G.TeamInjuryReportCount[side] >= MaxInjuryReportLines) return;
  ++G.TeamInjuryReportCount[side];
  G.TeamInjuryReport[side][G.TeamInjuryReportCount[side]] = line;
}

void AppendInjuryList(const std::string& entry) {
  if (!Game.GameInjuryList.empty()) Game.GameInjuryList += ", ";
  Game.GameInjuryList += entry;
}

// Weighs the games the kicker has missed so far in the replay (m1) against the games he may miss
// (m2). With 16 era games, 10 real games and durability 5, m2 is the smaller of 6 and 8, so 6;
// with m1 at 2 the length is rolled from 1 to 4.
bool RollKicker(int kick, int kicker) {
  GameState& G = Game;
  const PlayerTraits& traits = League.SlotPlayerTraits[kick][kicker];
  const double D = traits.Durability;
  const PlayerSeasonStats& real = Real(kick, kicker);
  const double G2 = LineOf(ReplayStatSet, kick, kicker).Games, G1 = real.Games;
  const double E = EraValue(Era.EraGamesPerSeason, 1, real.SeasonYearOffset + 1850);
  const double m1 = std::max(0.0, League.SlotTeamGamesPlayed[kick] - G2);
  double m2 = G1 < League.RealSeasonGames[kick] ? E - G1 : 0;
  m2 = std::min(m2, (10 - D) * 1.6);
  // Here the real games missed no longer count and durability alone sets the limit: durability 7
  // in a 16-game season gives 3 * 16 / 10 = 4.8 games.
  if (LeagueRules.AlternateReality == 1) m2 = (10 - D) * E / 10;
  // The second route ignores m1, so a man who has already missed his share can still be hurt. When
  // both routes are open the chance is about 2 in 100.
  bool hurt = (OneIn(100) && m1 < m2 && D < 10) || (m2 >= 1 && OneIn(100));
  if (LeagueRules.InjuryRate == 0 || PlayHadScoreFumbleOrFlag() || D == 10 ||
      (LeagueRules.MultiGameInjuries == 0 && LeagueRules.PartialGameInjuries == 0) ||
      ManualEntry.ManualEntryOn == 1 || KickerCannotBeSpared(kick, kicker))
    hurt = false;
  // Standing after the vetoes, this rare roll holds whatever they decided. The less time is left
  // the likelier it gets: with 90 seconds to go, 810 of the 900 rolls are higher.
  if (G.GameQuarter == 4 && OneIn(10000) && G.QuarterSecondsLeft < RandomRoll(900)) hurt = true;
  if (!hurt) return false;

  long long r = RoundEven(m2 - m1);
  // The late roll above can arrive with m2 at or below m1, so the range is raised to at least one
  // game before it is rolled.
  r = std::max(r, 1LL);
  int g = RandomRoll(static_cast<int32_t>(std::min(r, 32000LL)));
  if (LeagueRules.MultiGameInjuries == 0) g = 1;
  if (LeagueRules.AllowMultiGameInjuryExemptions == 1 && League.SlotPlayerUsage[kick][kicker].ExemptFromMultiGameInjuries == 1)
    g = 1;
  NoteInjured(kick, kicker, g);
  G.KickerInjuredOnKick = 1;
  G.KickPlayInjuryFlag = 1;
  const std::string name = Trim(League.PlayerLastNames[kick][kicker]);
  // The game in progress counts as the first one out, so g = 3 is told as this game plus 2. Str
  // puts a blank before the number, which is why the text joins it to "plus" directly.
  const std::string more = Str(static_cast<long long>(g - 1));
  TellInjury(kick, kick, name, g == 1 ? "Out this game." : "Out this game plus" + more + " game(s).");
  G.InjuryNarrationText = g == 1 ? name + " out this game." : name + " out this game plus" + more + " game(s).";
  const std::string abr = Abbreviation(kick);
  AppendInjuryList(g > 1 ? Quarter() + "-" + name + "(" + abr + "-" + Trim(more) + ")"
                         : Quarter() + "-" + name + "(" + abr + "-game)");
  League.SlotPlayerStats[GameStatSet][kick][kicker].GamesOut = ToByte(static_cast<long long>(g));
  if (g > 1) League.SlotPlayerTraits[kick][kicker].InjuryKindLetter = "o";
  // The games out follow the 25-character player column, so a long absence is never cut.
  const std::string who = PadField(Quarter() + Clock6() + " " + abr + " " + League.PlayerShortNames[kick][kicker], 25);
  AddReportLine(kick, who + (g == 1 ? "Out" : "Out " + Trim(more) + " Weeks"));
  // The history line is written for the player the selectors name: the injured kicker.
  League.CurrentTeamSlot = kick;
  League.CurrentPlayerIndex = kicker;
  WriteInjuryHistory();
  return true;
}

// The gunner's or returner's roll; `coverageTest` adds the gunner's workload test.
bool RollCoverageOrReturner(int side, int p, int kick, bool coverageTest) {
  const PlayerTraits& traits = League.SlotPlayerTraits[side][p];
  bool hurt = false;
  const char trend = static_cast<char>(traits.DurabilityTrend);
  // These odds apply after the caller's 1-in-77 draw, so trend 'd' comes to about 1 in 154 before
  // the vetoes. Other letters give no injury here.
  if (trend == 'e') hurt = RandomRoll(100) <= 1;
  else if (trend == 'd') hurt = RandomRoll(100) <= 50;
  else if (trend == 'c') hurt = true;
  if (coverageTest && League.SlotTeam[kick].SeasonYear > 1949 && League.SlotPlayerUsage[side][p].CoverageRating == 0) {
    const PlayerSeasonStats& r = Real(side, p);
    // The limit lies between 101 and 200, so a man with more than 200 real passes, runs and
    // catches is always over it.
    if (r.PassAttempts + r.RushAttempts + r.Receptions > 100 + RandomRoll(100)) hurt = true;
    const PlayerRatings& ratings = League.SlotPlayerRatings[side][p];
    // The threshold is 9 or 10: a rating of 10 always clears the flag and a 9 does half the time.
    // It also clears an injury that came from the durability trend.
    if (ratings.OverallDefense >= 8 + RandomRoll(2) || ratings.RunBlocking >= 8 + RandomRoll(2)) hurt = false;
  }
  // The first test spares players early in the season: with 0 or 1 team games played it cancels
  // half of the injuries, with 3 games one in six, and from 4 games on none.
  if ((RandomRoll(3) >= League.SlotTeamGamesPlayed[kick] && OneIn(2)) || LeagueRules.InjuryRate == 0 ||
      PlayHadScoreFumbleOrFlag() || Game.PuntHitReceiver != 0 ||
      (LeagueRules.MultiGameInjuries == 0 && LeagueRules.PartialGameInjuries == 0) ||
      (LeagueRules.AllowMultiGameInjuryExemptions == 1 && League.SlotPlayerUsage[side][p].ExemptFromMultiGameInjuries == 1))
    hurt = false;
  if (!hurt) return false;

  GameState& G = Game;
  NoteInjured(side, p, 1);
  const std::string name = Trim(League.PlayerLastNames[side][p]);
  TellInjury(side, kick, name, "Out this game.");
  G.InjuryNarrationText = name + " out this game.";
  const std::string abr = Abbreviation(side);
  const std::string shortName = League.PlayerShortNames[side][p];
  AppendInjuryList(Quarter() + " " + Clock6() + " " + abr + " " + shortName + " Out 1 Game");
  League.SlotPlayerStats[GameStatSet][side][p].GamesOut = 1;
  League.SlotPlayerStats[ReplayStatSet][side][p].GamesOut = 0;
  AddReportLine(side, PadField(Quarter() + Clock6() + " " + abr + " " + shortName, 25) + "Out ");
  return true;
}

// The dice come last, so nothing is drawn when an earlier test fails. The gunner and the returner
// each call this and so get their own 1-in-77 draw.
bool MayRollCoverageInjury() {
  return Game.InjuredSide == 0 && LeagueRules.PartialGameInjuries != 0 && Game.YardsGained >= 1 && OneIn(77);
}

}  // namespace

bool KickerCannotBeSpared(int side, int kicker, bool ownTeamOnly) {
  auto hasRealKicks = [side](int p) {
    const PlayerSeasonStats& r = LineOf(RealStatSet, side, p);
    return r.FieldGoalsAttempted > 0 || r.ExtraPointsAttempted > 0;
  };
  bool anyKicker = false;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!hasRealKicks(p)) continue;
    // Set before the skips below, so the kicker himself counts as a kicker; the final line gives
    // true only when nobody on the roster has a real kick.
    anyKicker = true;
    if (p == kicker || League.ScheduledOffThisGame[side][p] == 1) continue;
    if (ownTeamOnly && League.SlotPlayerIds[side][p].TeamNumber != League.SlotTeamNumber[side]) continue;
    if (League.RestPlaysLeft[side][p] > 0 || League.SlotPlayerIds[side][p].CurrentInjury > 0) return true;
  }
  return !anyKicker;
}


// The gunner's roll is reached only with the kicker unhurt, and the returner's only with both
// unhurt. A role that InRoster turns into 0 is passed over.
void RollKickoffInjuries() {
  const int rec = OffSide(), kick = DefSide();
  const int kicker = InRoster(League.KickoffKicker[kick]);
  if (kicker != 0 && RollKicker(kick, kicker)) return;
  if (MayRollCoverageInjury()) {
    const int gunner = InRoster(League.SpecialTeamsGunners[kick][RandomRoll(3)]);
    if (gunner != 0 && RollCoverageOrReturner(kick, gunner, kick, true)) return;
  }
  const int returner = InRoster(Game.BallCarrier);
  if (returner != 0 && MayRollCoverageInjury()) RollCoverageOrReturner(rec, returner, kick, false);
}

}  // namespace gv
