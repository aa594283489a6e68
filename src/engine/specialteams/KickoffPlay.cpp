/*
 * Plays one kickoff from the call to the reset for the next snap. RunKickoffPlay draws the
 * distance and the fielder, starts the narration and the log, and leaves by one of several ends:
 * out of bounds, onside recovery, touchback, downed kick or run-back. All but the first close in
 * Finish. When a human coach fields the ball in the end zone, the play stops in state KICKRETURN-2
 * and a second call resumes it from the values kept in Game and Kickoff. Until the result is
 * settled, YardsToGoal holds the catch spot.
 */
#include "engine/formulas/SnapCalls.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/LineScore.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "session/GameScreen.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/InjuredPlayers.h"

#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/PlayClock.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/specialteams/KickoffFormulas.h"
#include "engine/specialteams/KickoffInjuries.h"
#include "engine/specialteams/KickoffIntro.h"
#include "engine/specialteams/KickoffMessages.h"
#include "engine/specialteams/KickoffNarration.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/KickoffState.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "stats/TeamStatTables.h"
#include "engine/lineups/LineupServices.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

using namespace kick;

// Rounds of a player draw before the fixed pick is taken (a team with nobody eligible).
constexpr int MaxDrawRounds = 1000;

const PlayerSeasonStats& Real(int side, int p) { return LineOf(RealStatSet, side, p); }
// A slot outside the roster gives an empty name, so the texts built from it still work when no
// player is named.
std::string LastName(int side, int p) { return InRoster(p) ? Trim(League.PlayerLastNames[side][p]) : ""; }
std::string Location(int side) { return League.SlotTeam[side].LocationName; }
int SeasonYear(int side) { return League.SlotTeam[side].SeasonYear; }
int RealYear(int side, int p) { return Real(side, p).SeasonYearOffset + 1850; }
std::string WithBlank(long long n) { return Str(n); }

// The team number must match the side's own; the test for 0 keeps two zeros from counting as a
// match. Being off this game, hurt, resting or marked 99 also rules a player out.
bool Eligible(int side, int p) {
  if (!InRoster(p)) return false;
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  return id.TeamNumber != 0 && id.TeamNumber == League.SlotTeamNumber[side] &&
         League.ScheduledOffThisGame[side][p] != 1 && id.CurrentInjury == 0 && League.RestPlaysLeft[side][p] == 0 &&
         id.Active != 99;
}

enum class DrawKind { UpMan, OnsideUnwatched, OnsideWatched, OnsideKickers, AnyPlayer };

// Several of these tests roll dice, so the same man can fail in one round of a draw and pass in a
// later one.
bool PositionTest(DrawKind kind, int side, int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  const PlayerRatings& r = League.SlotPlayerRatings[side][p];
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
  const bool lineman = off == "T"sv || off == "G"sv || off == "C"sv || off == "OL"sv || off == "C-T"sv || off == "G-T"sv;
  const bool backer = def == "LB"sv || def == "OLB"sv || def == "ILB"sv;
  switch (kind) {
    case DrawKind::UpMan:
      // Backs who carried the ball little are favoured: one with 30 real rushes passes when the
      // roll is 31 to 50, and one with 50 or more never does.
      if (off == "RB"sv) return Real(side, p).RushAttempts < RandomRoll(50) && r.RunBlocking < 3;
      // The limit is 4 or 5: a run blocking of 4 always passes, a 5 half the time and a 6 never.
      // The defensive limit below works the same way, one point lower.
      if (lineman) return r.RunBlocking <= 3 + RandomRoll(2);
      return backer && r.OverallDefense < 3 + RandomRoll(2);
    case DrawKind::OnsideUnwatched:
      if (lineman) return r.RunBlocking <= 3 + RandomRoll(2);
      return backer && r.OverallDefense < 3 + RandomRoll(2);
    case DrawKind::OnsideWatched:
      return off == "RB"sv || off == "WR"sv || off == "CB"sv || off == "S"sv || off == "DB"sv;
    case DrawKind::OnsideKickers:
      if (off == "RB"sv) return Real(side, p).RushAttempts < RandomRoll(50) && r.RunBlocking < 3;
      if (off == "WR"sv) return Real(side, p).Receptions < RandomRoll(20);
      return (backer || def == "DB"sv || def == "S"sv || def == "CB"sv) && r.OverallDefense < 3 + RandomRoll(2);
    case DrawKind::AnyPlayer:
      return true;
  }
  return false;
}

int LineupPlayer(int side, bool offensive, int formation, int slot) {
  return offensive ? League.OffenseLineups[side][formation][slot] : League.DefenseLineups[side][formation][slot];
}

// Draws a player of `side` for an up-man, an onside recovery or another fielder. After
// MaxDrawRounds rounds the first filled slot 7..11 of formation 1 is taken, else `fallback`.
int DrawPlayer(DrawKind kind, int side, bool offensiveLineups, int fallback) {
  // Each round tries one random roster slot, so a side with few suitable players may need many
  // rounds. The limit ends the search when nobody can pass.
  for (int round = 0; round < MaxDrawRounds; ++round) {
    const int p = RandomRoll(RosterSize);
    int chosen = 0;
    if (Eligible(side, p) && PositionTest(kind, side, p)) chosen = p;
    // One round in a hundred looks at a random lineup place from 7 to 11 instead. A man found
    // there is taken without the eligibility and position tests and replaces one drawn in the same
    // round.
    if (kind != DrawKind::AnyPlayer && OneIn(100)) {
      const int slot = 6 + RandomRoll(5);
      const int formation = RandomRoll(12);
      const int lineupPlayer = LineupPlayer(side, offensiveLineups, formation, slot);
      if (lineupPlayer != 0) chosen = lineupPlayer;
    }
    if (chosen != 0) return chosen;
  }
  for (int slot = 7; slot <= 11; ++slot) {
    const int p = LineupPlayer(side, offensiveLineups, 1, slot);
    if (p != 0) return p;
  }
  return fallback;
}

// The kicker's identity record; no kicker (0) reads as an empty record, so his kickoff
// average and adjustment count as 0.
const PlayerIdentity& KickerIdentity(int kick, int kicker) {
  // Static because a reference is returned: the empty record has to outlive the call.
  static const PlayerIdentity none{};
  return InRoster(kicker) ? League.SlotPlayerIds[kick][kicker] : none;
}

// The kicking side's kickoff kicker. A side without one (never named, or emptied by an injury)
// gets its special teams filled first, as a side without a punter does; when that finds
// nobody, the place kicker kicks off, else the punter, and he holds the role from then on so
// the distance, the return and the injury checks all see the same man. With none of them the
// kick is made with no player named (0).
int EnsureKickoffKicker(int kick) {
  if (InRoster(League.KickoffKicker[kick]) == 0) {
    // The autofill works on the team in CurrentTeamSlot, so the selector is pointed at the kicking
    // side for the call and then put back for the code that relies on it.
    const int keep = League.CurrentTeamSlot;
    League.CurrentTeamSlot = kick;
    AutofillSpecialTeams();
    League.CurrentTeamSlot = keep;
  }
  if (InRoster(League.KickoffKicker[kick]) == 0) {
    for (const int standIn : {League.FieldGoalKicker[kick], League.Punter[kick]}) {
      if (InRoster(standIn) == 0) continue;
      League.KickoffKicker[kick] = static_cast<uint8_t>(standIn);
      break;
    }
  }
  return InRoster(League.KickoffKicker[kick]);
}

// Tells the warning when this play crosses the two-minute mark. The clock still shows the time
// before the play, so the seconds are subtracted here: 125 left and a play of 8 gives 117 and the
// warning. A play that starts at 120 gives none, which keeps it from being told twice.
void TwoMinuteTest(bool outOfBoundsKick) {
  GameState& G = Game;
  const int q = G.GameQuarter;
  if (LeagueRules.TwoMinuteWarning != 0 && (q == 2 || q == 4 || (q >= 5 && q <= 7)) && G.ClockBeforePlay >= 121 &&
      G.QuarterSecondsLeft - G.PlaySeconds <= 120) {
    TellTwoMinuteWarning();
    Narration.SynopsisNotes += " , two minute warning";
    // A kick out of bounds never reaches the clock decision in Finish, so the stoppage is noted
    // here.
    if (outOfBoundsKick) {
      G.ClockStopped = "Y";
      G.TwoMinuteWarningInPlay = 1;
    }
  }
}

std::string ClockColumn(int seconds) {
  std::string t = ClockText(seconds);
  // A clock such as "9:05" is padded to five characters so the column lines up with "12:05".
  if (t.size() == 4) t = " " + t;
  return t;
}

void OpenLogEntry() {
  GameState& G = Game;
  if (G.InternetClientActive == "Y"sv) return;
  // A penalty that moved this kickoff belongs to the play before it. It has to be added before the
  // new entry is opened, because CurrentPlayLogEntry names the new one from then on.
  if (G.KickoffPenaltyYards != 0 && G.PlayLogCount >= 1) {
    BoxTextLine& previous = CurrentPlayLogEntry();
    previous.Summary = Trim(previous.Summary) + "/Pen-" + Trim(Str(static_cast<long long>(G.KickoffPenaltyYards)));
  }
  // The entry opens the play's one film record, with the quarter, clock and scores; a
  // kickoff shows first and ten there.
  if (AddPlayLogEntry()) {
    if (FilmPlayRecord* film = CurrentFilmRecord()) {
      film->Down = 1;
      film->YardsToGo = 10;
    }
  }
  BoxTextLine& e = CurrentPlayLogEntry();
  e.DownAndDistance = "  KO";
  e.Spot = "";
  e.Clock = ClockColumn(G.QuarterSecondsLeft);
  e.Personnel = "---";
  e.OffenseCall = KickoffLogText(G.OffensePlayCall, G.KickoffToGoalLine == 1);
  e.Front = "---";
  // The receiving team counts as the offence, yet this column shows its choice, because the
  // kicking call has taken the offence column.
  e.DefenseCall = G.WatchOnsideKick == "Y"sv ? "Watch Onside" : "Return";
}

// The order of the cases decides: a kick out of bounds comes first, then an enforced foul that is
// not the return team's, then a downed kick, and the return text is what remains.
void WriteLogSummary(bool outOfBounds) {
  GameState& G = Game;
  const int rec = OffSide(), kick = DefSide();
  std::string s;
  if (outOfBounds) {
    s = Abbreviation(kick) + " Pen-kick ob ";
  } else if (G.PenaltyEnforced == "Y"sv && G.ReturnTeamFoul != "Y"sv && G.PenaltyOnPlay == "Y"sv) {
    s = Abbreviation(rec) + " Pen" + WithBlank(G.PenaltyYards);
  } else if (G.KickoffNoReturn == "Y"sv) {
    s = Abbreviation(rec) + " Kick Downed";
  } else {
    s = Abbreviation(rec) + " " + G.ReturnerName + " " + WithBlank(G.YardsGained);
    if (G.FumbleResult != "N"sv) s = Trim(s) + "/F";
  }
  if (G.FumbleResult == "Y"sv) s = Trim(s) + " FMB";
  if (G.TouchdownScored == "Y"sv) s = Trim(s) + " TD";
  // Without an entry there is nothing to complete, as on an internet client, for which
  // OpenLogEntry opens none.
  if (G.PlayLogCount >= 1) CurrentPlayLogEntry().Summary = PadField(s, BoxTextLine::SummaryWidth);
}

void CountTouchback(int kick, int kicker) {
  if (!InRoster(kicker)) return;
  PlayerTraits& t = League.SlotPlayerTraits[kick][kicker];
  t.KickCountC[1] = ToByte(static_cast<long long>(t.KickCountC[1]) + 1);
  t.KickCountD[1] = ToByte(static_cast<long long>(t.KickCountD[1]) + 1);
  // A touchback adds the yard line where the next drive starts, 20 plus 5 for each step of the
  // setting, so a setting of 1 adds 25. CountReturnedKick adds the same kind of number to this
  // counter.
  t.KickCounterE[1] = ToInt16(static_cast<long long>(t.KickCounterE[1]) + 20 + 5 * LeagueRules.KickoffTouchback);
}

void CountReturnedKick(int kick, int kicker, int yards, int catchSpot) {
  if (!InRoster(kicker)) return;
  PlayerTraits& t = League.SlotPlayerTraits[kick][kicker];
  t.KickCountC[1] = ToByte(static_cast<long long>(t.KickCountC[1]) + 1);
  t.KickCountF[1] = ToByte(static_cast<long long>(t.KickCountF[1]) + 1);
  t.KickCounterG[1] = ToInt16(static_cast<long long>(t.KickCounterG[1]) + yards);
  // Adds the receiving team's yard line after the return: a ball caught at 95 and brought back 25
  // yards gives 25 - 95 + 100 = 30.
  t.KickCounterE[1] = ToInt16(static_cast<long long>(t.KickCounterE[1]) + yards - catchSpot + 100);
}

void AddScoringLine(const std::string& text) {
  GameState& G = Game;
  // Further scores are left out of the list once it is full; the points themselves are added
  // elsewhere and are not affected.
  if (G.ScoringLineCount >= MaxScoringLines) return;
  ++G.ScoringLineCount;
  G.ScoringLineFilmRecord[G.ScoringLineCount] = G.FilmRecordCount;
  G.ScoringLines[G.ScoringLineCount] = text;
}

void AddPoints(int side, int points) { AddScoredPoints(Game, side, points); }

// Everything the kickoff keeps of a kick between its two calls is reset for a new kick.
void ResetKickBookkeeping() {
  GameState& G = Game;
  G.PlayStands = "Y";
  G.InjuredSide = 0;
  G.InjuredSlot = 0;
  G.ScratchIndex = 0;
  G.KickerInjuredOnKick = 0;
  Narration.NarratorSynopsis.clear();
  Narration.SynopsisNotes.clear();
  G.TouchdownScored = "N";
  G.InjuryOnLastPlay = 0;
  G.TimeoutRunoffSeconds = 0;
  Narration.PlayEndLine = 0;
  Kickoff.HostTackler = {};
  Kickoff.HostKicker = {};
  Kickoff.HostReturner = {};
}

// Runs in both calls of a kickoff. It leaves the kick's length and yard line alone, because the
// second call still has to work out the catch spot from them.
void ResetPlayResults() {
  GameState& G = Game;
  G.PlayCategory = 5;
  G.PlayStartClock = G.QuarterSecondsLeft;
  G.StripNarrated = 0;
  G.FoulSpotYards = 0;
  G.ReturnFoulSpotLine = 0;
  G.PreSnapFoul = "N";
  G.FieldRedrawPending = "Y";
  G.PenaltyOnPlay = "N";
  G.PenaltyYards = 0;
  G.FumbleReturnYards = 0;
  G.YardsToGo = 0;
  // With manual entry the fumble result is left as it stands, since no fumble is rolled on the
  // return that could set it again.
  if (!ManualEntryOn()) G.FumbleResult = "N";
  // The play being run is numbered one above the count of finished plays. The range test guards
  // the per-play table.
  const int play = G.PlayCount + 1;
  if (play >= 1 && play <= MaxPlaysPerGame + 1) G.PlayKindCode[play] = 5;
}

// Manual entry: the player chosen in the onside recoverer list, when one is chosen.
int ManualRecoverer(int side, int drawn) {
  const int index = ManualEntry.MECombo[28];
  // No choice gives an index below 0, and then the drawn player stays.
  if (index < 0 || index > ManualEntryListSize) return drawn;
  const int chosen = ManualEntry.ManualEntryPlayerSlots[side][index];
  return InRoster(chosen) ? chosen : drawn;
}

// The fielder: returner 1..3 or another player of the receiving team.
void ChooseFielder(int rec) {
  GameState& G = Game;
  KickoffState& K = Kickoff;
  const std::string& call = G.OffensePlayCall;
  int index = 1;
  if (call == "KICKANGLE"sv || call == "KICKSQUIB"sv) {
    // On a kick of 50 yards or more this gives returner 1 about 32 times in 100, returner 2 about
    // 62 times and returner 3 five times. Shorter kicks move many of the first group to returner
    // 3.
    const int r = RandomRoll(100);
    if (r <= 65) {
      const bool shortKick = (K.KickoffLength < 25 + RandomRoll(25) && RandomRoll(10) < 10) ||
                             (K.KickoffLength < 15 + RandomRoll(25) && RandomRoll(10) < 10);
      if (shortKick) index = 3;
      else if (OneIn(2)) index = 2;
    } else if (r <= 95) {
      index = 2;
    } else {
      index = 3;
    }
    G.BallCarrier = League.KickReturners[rec][index];
    K.KickoffReturnerIndex = index;
    // A squib of 50 yards or more never goes to an up-man; one of 40 or less does half the time.
    // On angle kicks it is one time in thirty.
    const bool upMan = (call == "KICKSQUIB"sv && K.KickoffLength < 40 + RandomRoll(10) && OneIn(2)) ||
                       (call == "KICKANGLE"sv && OneIn(30));
    if (upMan) {
      G.BallCarrier = DrawPlayer(DrawKind::UpMan, rec, true, League.KickReturners[rec][1]);
      MarkPlayed(rec, G.BallCarrier);
      // For an up-man the index is just a roll from 1 to 7 and no longer points into
      // KickReturners; use BallCarrier to find the man.
      K.KickoffReturnerIndex = RandomRoll(7);
    }
  } else if (call != "KICKONSIDE"sv) {
    // A roll above the threshold sends the ball to another returner, so 98 means 2 kicks in 100,
    // 75 means 25 and 100 means none. The fewer real returns the first man has, the lower the
    // threshold gets.
    double threshold = 98;
    const int r1 = League.KickReturners[rec][1], r2 = League.KickReturners[rec][2];
    const int L = Real(rec, r1).KickReturns;
    if (L < 5 + RandomRoll(15)) threshold = 75;
    else if (L < 10 + RandomRoll(25)) threshold = 90;
    else if (L > 50 + RandomRoll(50)) threshold = 100;
    else if (L > 30 + RandomRoll(50)) threshold = 99;
    // Checked last, so it overrides the choice above: a second returner with 30 or more real
    // returns always brings the threshold to 70, one with 10 or fewer never does.
    if (League.SlotTeam[rec].TeamType != "D"sv && Real(rec, r2).KickReturns >= 10 + RandomRoll(20)) threshold = 70;
    if (RandomRoll(100) > threshold) index = OneIn(3) ? 3 : 2;
    // Without setup zones the pick can be replaced once more: short kicks lean to returner 2, and
    // otherwise one kick in three goes to returner 3.
    if (LeagueRules.UseKickoffSetupZones == 0) {
      if (OneIn(3) && K.KickoffLength < 50 + RandomRoll(10)) index = 2;
      else if (OneIn(3)) index = 3;
    }
    G.BallCarrier = League.KickReturners[rec][index];
    K.KickoffReturnerIndex = index;
  }
  // The typed entry comes last and so overrides every draw above: entries 0 to 2 stand for
  // returners 1 to 3.
  if (ManualEntryOn() && ManualEntry.MEList[0] >= 0 && ManualEntry.MEList[0] <= 2) {
    index = ManualEntry.MEList[0] + 1;
    G.BallCarrier = League.KickReturners[rec][index];
    K.KickoffReturnerIndex = index;
  }
  // An onside kick has named no fielder yet at this point; its own branch chooses one and sets the
  // name again.
  G.ReturnerName = LastName(rec, G.BallCarrier);
}

// The kick's distance and whether it goes out of bounds, bounces or heads for a sideline.
void DrawKickDistance(int kick, int kicker) {
  GameState& G = Game;
  KickoffState& K = Kickoff;
  const std::string& call = G.OffensePlayCall;
  double base = KickerIdentity(kick, kicker).KickoffAverage + 2.0;
  if (call == "KICKANGLE"sv) base -= 11;
  // Kickers with a low average, or none on record, still kick from a base of 40.
  base = std::max(base, 40.0);
  // Called for a squib as well, because two of the squib lengths start from the full distance and
  // the call also records the play's analysis values.
  const int d0 = static_cast<int>(RoundEven(ComputeKickoffDistance(base)));
  K.KickoffLength = d0;
  if (call == "KICKSQUIB"sv) {
    // With a full distance of 65, a squib usually goes 26 to 45 yards, one time in ten 40 to 54
    // and one time in thirty 55 to 64. The rarest case is tested last and wins over the others.
    K.KickoffLength = 25 + RandomRoll(20);
    if (OneIn(10)) K.KickoffLength = d0 - RandomRoll(15) - 10;
    if (OneIn(30)) K.KickoffLength = d0 - RandomRoll(10);
  }
}

// Section 9 and 10 of a kick that was run back, with the statistics of a return that stands.
void RecordReturnStatistics(int rec, int kick) {
  GameState& G = Game;
  const int returner = BookedPlayer(rec, InRoster(G.BallCarrier));
  if (G.TouchdownScored != "Y"sv && InRoster(G.TacklerRosterSlot)) {
    PlayerSeasonStats& t = GameLine(kick, G.TacklerRosterSlot);
    // The count sits in a byte, so it is held at 250 and cannot wrap round to a small number.
    t.Tackles = static_cast<uint8_t>(std::min<int>(t.Tackles + 1, 250));
    t.Games = 1;
    if (G.FumbleResult != "N"sv) t.ForcedFumbles = ToByte(static_cast<long long>(t.ForcedFumbles) + 1);
  }
  if (returner != 0) {
    PlayerSeasonStats& r = GameLine(rec, returner);
    if (G.YardsGained > r.KickReturnLong) r.KickReturnLong = G.YardsGained;
    // When another man fielded the ball and pitched it, the return was counted for him at the
    // catch. The runner then gets the yards but no second return.
    if (G.UnexpectedKickReturner != 1) r.KickReturns += 1;
    r.KickReturnYards = ToInt16(static_cast<long long>(r.KickReturnYards) + G.YardsGained);
  }
  // The team's return is counted once here, also when two players shared it or no returner could
  // be booked.
  G.TeamKickReturns[rec] += 1;
  G.TeamKickReturnYards[rec] += G.YardsGained;
}

// The box score's highlight of a long return or a lost fumble.
void AddReturnHighlight(int rec) {
  GameState& G = Game;
  // Scores are left out because they get a scoring line of their own.
  if (G.PlayStands != "Y"sv || G.TouchdownScored == "Y"sv || G.SafetyScored == "Y"sv) return;
  const int threshold = ProgramSettings.HighlightThresholds[5];
  // A setting of 3 asks for 10 * 3 + 30 = 60 yards; a setting of 0 turns long returns off.
  const bool longReturn = threshold != 0 && G.YardsGained >= 10 * threshold + 30;
  const bool lostFumble = ProgramSettings.HighlightOptions[2] == 1 && G.FumbleResult == "D"sv;
  if (!longReturn && !lostFumble) return;
  if (G.BoxHighlightCount >= MaxBoxHighlights) return;  // the list keeps the first fifty
  ++G.BoxHighlightCount;
  G.BoxHighlightFilmRecord[G.BoxHighlightCount] = G.FilmRecordCount;
  const std::string when = Left(Trim(Str(static_cast<long long>(G.GameQuarter))) + " " + G.PlayTimeText + Space(10), 8);
  const int returner = InRoster(G.BallCarrier);
  std::string line = when + " " + Abbreviation(rec) + " " + (returner ? League.PlayerShortNames[rec][returner] : "") +
                     WithBlank(G.YardsGained) + " yard kick return";
  if (G.FumbleResult != "N"sv) line += ", lost fumble";
  G.BoxHighlightLines[G.BoxHighlightCount] = line;
}

void BuildReturnSynopsis(int rec, int kick, const std::string& kickerName) {
  GameState& G = Game;
  std::string s;
  if (G.TouchdownScored == "Y"sv && G.FumbleResult == "N"sv) {
    s = "the kick from " + kickerName + " is returned for a touchdown by " + G.ReturnerName;
  } else {
    s = "the kick from " + kickerName + " is returned " + WithBlank(G.YardsGained) + " yards by " + G.ReturnerName;
  }
  // The tackler is left out after a score or a fumble. A name of fewer than two characters counts
  // as no name.
  if (G.TacklerName.size() > 1 && G.FumbleResult == "N"sv && G.TouchdownScored != "Y"sv) {
    const int r = RandomRoll(10);
    s += " , " + G.TacklerName + (r <= 2 ? " with the tackle" : r == 3 ? " on the stop" : " on the tackle");
  }
  // "O" means the receiving team kept the ball and "D" that the kicking team got it, which decides
  // whose roster the recoverer's name is read from.
  if (G.FumbleResult == "O"sv || G.FumbleResult == "D"sv) {
    const int side = G.FumbleResult == "D"sv ? kick : rec;
    s += " , fumble recovered by " + LastName(side, G.FumbleRecovererSlot);
    const std::string where = Trim(Location(side));
    if (G.TouchdownScored != "Y"sv) s += "  , " + where + (side == rec ? " ball " : " ball");
    else s += " , returned for a " + where + " touchdown";
  }
  Narration.NarratorSynopsis = s;
}

void NoteAnalysis(int side, int player) {
  GameState& G = Game;
  const int play = G.PlayCount + 1;
  // Beyond the last play the tables have room for, the note is skipped and the play goes on.
  if (play < 1 || play > MaxPlaysPerGame + 1) return;
  G.PlayOffenseSide[play] = static_cast<uint16_t>(side);
  G.PlayOffenseNotePlayer[play] = player;
}

void SendHostUpdates() {
  GameState& G = Game;
  if (G.InternetHostActive != "Y"sv) return;
  const KickoffState& K = Kickoff;
  // The order is fixed by the message layout, and the empty third pair keeps its place in it. The
  // recoverer and the injured man come from the copies made in Finish, so this has to run after
  // they are filled.
  const MessagePlayer players[5] = {K.HostTackler, K.HostKicker, {}, K.HostReturner, K.HostRecoverer};
  SpecialTeams.SendHostMessage(BuildSpecialTeamsUpdate(players));
  if (K.HostInjuredSlot != 0) SpecialTeams.SendHostMessage(BuildSpecialInjuryMessage(K.HostInjuredSlot, K.HostInjuredSide));
}

// Section 10: the clock, the next play-box state, the log, the period, the injury, the reset.
void Finish(bool noReturn) {
  GameState& G = Game;
  KickoffState& K = Kickoff;
  NoteAnalysis(G.OffenseSide, G.BallCarrier);
  if (!noReturn) {
    // The step flag is 1 only for the length of this call. A kick without a return skips the call
    // altogether, so no seconds run off for it.
    G.KickoffClockStep = 1;
    DecideClockStoppage();
    G.KickoffClockStep = 0;
    G.PlayboxState = "OFFENSE";
  }
  // A touchdown outranks a penalty. Otherwise an enforced foul means kicking again, except a
  // return foul, which leaves the ball with the receiving team.
  if (G.TouchdownScored == "Y"sv) G.PlayboxState = "EXTRAPOINT";
  else if (G.PenaltyOnPlay == "Y"sv && G.PenaltyEnforced == "Y"sv && !(G.PreSnapFoul == "CLIP"sv && G.ReturnTeamFoul == "Y"sv))
    G.PlayboxState = "KICKOFF";
  // Written before AdvanceQuarter and ResetPlayState, while the play's values still describe this
  // kick.
  WriteLogSummary(false);
  // The end of a period is looked at only with less than 165 seconds left. After a touchdown it is
  // looked at only past the fourth quarter, and there as soon as any time has run off.
  if ((G.TouchdownScored != "Y"sv && G.QuarterSecondsLeft < 165) ||
      (G.TouchdownScored == "Y"sv && G.GameQuarter > 4 && G.QuarterSecondsLeft < LeagueRules.QuarterMinutes * 60)) {
    AdvanceQuarter();
    if (G.OffensePlayCall == "STARTHALF"sv) G.PlayboxState = "KICKOFF";
  }
  // The recoverer's pair is kept before the play's values are cleared.
  K.HostRecoverer = {G.FumbleRecovererSlot, G.FumbleRecovererSide};
  K.HostInjuredSlot = 0;
  K.HostInjuredSide = 0;
  // The selectors have to name the injured man before the injury is applied, and the host copies
  // are taken first because the reset below clears the play. Special teams are refilled
  // afterwards, since he may have held a kicking or return role.
  if (G.ScratchIndex > 0 && G.InjuredSide > 0) {
    G.KickPlayInjuryFlag = 1;
    K.HostInjuredSlot = G.ScratchIndex;
    K.HostInjuredSide = G.InjuredSide;
    League.CurrentTeamSlot = G.InjuredSide;
    League.CurrentPlayerIndex = G.ScratchIndex;
    // The injury routine refills the lineups and sends them to an internet client itself.
    SpecialTeams.ApplyPlayerInjury();
    AutofillSpecialTeams();
  }
  ResetPlayState();
  SendHostUpdates();
  if (Session.CoachType[1] == "C"sv && Session.CoachType[2] == "C"sv && !Instant()) SpecialTeams.UpdateNowPlayingBox();
  if (!Instant()) {
    G.SavedGameLabel.clear();
    SaveGameSnapshot();
  }
  CurrentGameScreen().RefreshGameScreen();
  CurrentGameScreen().RedrawField();
  // Ends the suspension that RunKickoffPlay began; a path that skips Finish has to do this itself.
  G.PlayerLabelsSuspended = 0;
  static const char* const hashes[] = {"L+", "L", "M", "R", "R+"};
  // A ball that was not returned is spotted in the middle; after any other play the roll of 1 to 5
  // picks one of the five positions.
  G.NextBallHash = noReturn ? "M" : hashes[RandomRoll(5) - 1];
}

void ApplyDownedKick(int rec, int kick, int kicker) {
  GameState& G = Game;
  KickoffState& K = Kickoff;
  G.PlayboxState = "OFFENSE";
  // The first returner is named as the man who downs it, whoever was drawn before.
  G.BallCarrier = League.KickReturners[rec][1];
  G.ReturnerName = LastName(rec, G.BallCarrier);
  Narration.NarratorSynopsis = "the kick from " + K.KickerLastName + " is downed by " + G.ReturnerName;
  TellDownIt(LeagueRules.HighSchool != 0);
  // A setting of 0 puts the ball on the 20 (80 yards to go), a setting of 1 on the 25 (75 to go).
  G.YardsToGoal = static_cast<int16_t>(80 - 5 * LeagueRules.KickoffTouchback);
  // A ball that rolled into the end zone has its own spot under the setup-zone rules. That is why
  // the rolled flag must survive from the first call to the second.
  if (LeagueRules.UseKickoffSetupZones != 0 && LeagueRules.LandingZoneTouchback != 0 && K.KickoffRolledIntoEndZone == 1)
    G.YardsToGoal = static_cast<int16_t>(80 - 5 * LeagueRules.LandingZoneTouchback);
  G.CurrentDown = 1;
  G.YardsToGo = 10;
  G.YardsGained = 0;
  G.KickoffNoReturn = "Y";
  G.NoSnapPlay = 1;
  // These seconds were charged when the return was drawn. A downed kick takes no time, so they
  // come off again and possession stays equal to the time played.
  PossessionSeconds(rec) -= G.PlaySeconds;
  G.ReviewingPastPlay = "N";
  CountTouchback(kick, kicker);
  ReturnTemporarilyInjuredPlayers();
  Call(Engine.ShowPlayByPlay);
  // Emptied so the host's message carries no tackler, kicker or returner for a kick without a
  // return.
  K.HostTackler = {};
  K.HostKicker = {};
  K.HostReturner = {};
  Finish(true);
}

// The return of a kick fielded in the field of play or brought out of the end zone.
void RunBack(int rec, int kick, int kicker) {
  GameState& G = Game;
  KickoffState& K = Kickoff;
  const std::string& call = G.OffensePlayCall;
  const int returner = InRoster(G.BallCarrier);
  const PlayerSeasonStats& real = Real(rec, returner);
  // 8.1 A return cleared by the human's answer is drawn again, without the coverage term.
  if (G.YardsGained == 0 && call != "KICKONSIDE"sv) {
    const double adjust = KickerIdentity(kick, kicker).KickoffAdjust;
    // 500 real yards on 20 returns with an adjustment of 1 gives 26. A man without real returns is
    // expected to gain 10, and the adjustment is not added.
    const double expected = real.KickReturns > 0 ? static_cast<double>(real.KickReturnYards) / real.KickReturns + adjust : 10;
    G.YardsGained = static_cast<int16_t>(
        ComputeKickoffReturnYards(expected, real.KickReturns, real.KickReturnTouchdowns, real.KickReturnLong));
    // On long returns the tackle goes to the kicker one time in four. The limit is 31 to 50, so a
    // gain of 51 or more always qualifies for that roll.
    if (OneIn(4) && G.YardsGained > 30 + RandomRoll(20)) {
      G.TacklerRosterSlot = kicker;
      G.TacklerName = K.KickerLastName;
    }
  }
  // 8.2, 8.3 A return that reaches the catch spot scores and is never fumbled.
  if (G.YardsGained >= G.YardsToGoal) {
    // YardsToGoal still holds the catch spot here, which equals the yards needed to score: a ball
    // caught at 95 needs a return of 95.
    G.YardsGained = G.YardsToGoal;
    G.TouchdownScored = "Y";
    if (RandomRoll(10) < 10) G.BreakawayPlay = 1;
  }
  if (!ManualEntryOn() && G.TouchdownScored != "Y"sv && Engine.RollFumble) {
    G.FumbleResult = Engine.RollFumble(real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns,
                                       real.KickReturns, real.TimesSacked);
  }
  // Manual entry can bring in a fumble result together with a scoring return; the score wins.
  if (G.TouchdownScored == "Y"sv) G.FumbleResult = "N";
  G.PlayCategory = 5;
  if (G.KickoffNoReturn != "Y"sv) SpecialTeams.BuildPlayNarration();
  // The code further down tells the recovery by "O" or "D", so the fumble has to be resolved
  // before the synopsis and the statistics are written.
  if (G.FumbleResult == "Y"sv) Call(Engine.ResolveFumble);
  G.PlayTimeText = RightJustify(ClockText(G.QuarterSecondsLeft), 5);
  // Placed after the fumble and score results because both stop an injury. With manual entry
  // nobody is hurt by a roll.
  if (!ManualEntryOn()) RollKickoffInjuries();
  G.ReviewingPastPlay = "N";
  TwoMinuteTest(false);
  BuildReturnSynopsis(rec, kick, K.KickerLastName);
  ReturnTemporarilyInjuredPlayers();
  Call(Engine.ShowPlayByPlay);
  // 8.8 The penalty on the return.
  double p = 16;
  // The base chance in percent grows with the return: above 30 yards it is always 22, at 16 or
  // less it is 0, and in between the two rolls decide whether it is 22, 16 or 0.
  if (G.YardsGained > 20 + RandomRoll(10)) p = 22;
  else if (G.YardsGained <= 15 + RandomRoll(5)) p = 0;
  if (call == "KICKONSIDE"sv) p = 0;
  if (call == "KICKANGLE"sv) p *= 0.5;
  // Seasons up to 1976 always lower the chance and those after 1995 never do; in between a roll
  // decides. One early team is enough.
  if (SeasonYear(rec) <= 1975 + RandomRoll(20) || SeasonYear(kick) <= 1975 + RandomRoll(20)) p *= 0.7;
  // Level 10 leaves the chance as it is and level 15 multiplies it by 1.5, so 16 becomes 24 and a
  // roll of 24 or less calls the foul.
  const double f = 1 + 0.1 * (LeagueRules.PenaltyLevel - 10);
  G.PenaltyOnPlay = p * f >= RandomRoll(100) ? "Y" : "N";
  // These cases cancel the drawn foul. PenaltyAllowed is 0, for example, after a pitch from
  // another fielder.
  if (G.LooseBallOnPlay == 1 || G.YardsGained < 15 || G.KickoffNoReturn == "Y"sv || G.PenaltyAllowed == 0 ||
      (G.GameQuarter > 4 && LeagueRules.LeagueType == "C"sv) || ManualEntryOn())
    G.PenaltyOnPlay = "N";
  if (ManualEntryOn() && ManualEntry.FoulListIndex > 3) {
    G.PenaltyOnPlay = "Y";
    // A block by the return team uses the same code as the rolled foul, so both take the same way
    // through the spotting below. Other entries are known by their first three letters in
    // capitals.
    if (ManualEntry.FoulListText == "Off Illegal Blk"sv) {
      G.PreSnapFoul = "CLIP";
      G.ReturnTeamFoul = "Y";
    } else {
      G.PreSnapFoul = UCase(Left(ManualEntry.FoulListText, 3));
    }
    Call(Engine.CheckPlayPenalties);
  } else if (G.PenaltyOnPlay == "Y"sv) {
    G.PreSnapFoul = "CLIP";
    G.ReturnTeamFoul = "Y";
    // A rolled foul is dropped when the ball was fumbled, so the spotting after a recovery need
    // not deal with one.
    if (G.FumbleResult != "N"sv) G.PenaltyOnPlay = "N";
    else Call(Engine.CheckPlayPenalties);
  }
  // 8.9 The players of the host's update message.
  K.HostTackler = {G.TacklerRosterSlot, kick};
  K.HostKicker = {kicker, kick};
  K.HostReturner = {G.BallCarrier, rec};
  // 9. The result of a return that stands.
  const int catchSpot = G.KickoffYardLine + K.KickoffLength;
  // From here on results are booked. A play that was called back skips the statistics, the points
  // and the new spot.
  if (G.PlayStands == "Y"sv) {
    AddReturnHighlight(rec);
    CountReturnedKick(kick, kicker, G.YardsGained, catchSpot);
    RecordReturnStatistics(rec, kick);
    const int returner2 = BookedPlayer(rec, InRoster(G.BallCarrier));
    if (G.FumbleResult == "N"sv && G.TouchdownScored == "Y"sv) {
      if (returner2 != 0) GameLine(rec, returner2).KickReturnTouchdowns += 1;
      AddPoints(rec, 6);
      AddScoringLine(PadField(Location(rec), 15) + " TD " + G.ReturnerName + WithBlank(G.YardsGained) + " kick return");
    } else if (G.FumbleResult == "N"sv) {
      G.CurrentDown = 1;
      G.YardsToGo = 10;
      // A ball caught at 95 and returned 25 yards leaves 70 to go, the receiving team's 30.
      // PenaltyYards is subtracted, so a negative value moves the ball back.
      int ytg = catchSpot - G.YardsGained - G.PenaltyYards;
      // An accepted return-team foul is enforced from its spot: a kickoff has no kick result
      // code, so the spot is the one the foul's yards were measured from.
      if (G.PreSnapFoul == "CLIP"sv && G.PenaltyOnPlay == "Y"sv)
        ytg = 100 - (G.ReturnFoulSpotLine > 0 ? G.ReturnFoulSpotLine : G.FoulSpotYards) - G.PenaltyYards;
      // Kept within the field whatever the yards add up to; the next lines shorten first and ten
      // to the goal when fewer than ten yards remain.
      ytg = std::clamp(ytg, 0, 99);
      G.YardsToGoal = static_cast<int16_t>(ytg);
      if (G.YardsToGoal < G.YardsToGo) G.YardsToGo = G.YardsToGoal;
    } else if (G.FumbleResult == "O"sv || G.FumbleResult == "D"sv) {
      const bool kickers = G.FumbleResult == "D"sv;
      const int recoverSide = kickers ? kick : rec;
      if (returner2 != 0) GameLine(rec, returner2).Fumbles += 1;
      TeamStats.TeamFumbles[rec] += 1;
      // A fumble the receiving team recovers counts as a fumble but not as a turnover.
      if (kickers) G.TeamTurnovers[rec] += 1;
      if (InRoster(G.FumbleRecovererSlot)) GameLine(recoverSide, G.FumbleRecovererSlot).FumblesRecovered += 1;
      if (G.TouchdownScored == "Y"sv) {
        if (InRoster(G.FumbleRecovererSlot)) GameLine(recoverSide, G.FumbleRecovererSlot).FumbleTouchdowns += 1;
        AddPoints(recoverSide, 6);
        AddScoringLine(PadField(Location(recoverSide), 15) + " TD " + LastName(recoverSide, G.FumbleRecovererSlot) +
                       " fumble recovery");
      } else {
        G.CurrentDown = 1;
        G.YardsToGo = 10;
        // Caught at 95 and fumbled after 25 yards, the ball lies at the receiving team's 30: the
        // kicking team has 30 to go, or 20 after a 10-yard fumble return. If the receiving team
        // keeps it the first figure is 70, or 60 with those 10 yards.
        int ytg = kickers ? G.YardsGained - catchSpot - G.FumbleReturnYards + 100
                          : catchSpot - G.YardsGained - G.FumbleReturnYards;
        ytg = std::clamp(ytg, 0, 99);
        G.YardsToGoal = static_cast<int16_t>(ytg);
        if (G.YardsToGoal < G.YardsToGo) G.YardsToGo = G.YardsToGoal;
      }
      if (kickers) {
        // The kicking team has the ball, so the sides swap here. The locals rec and kick keep
        // their meaning for the rest of the function.
        G.OffenseSide = static_cast<uint16_t>(kick);
        G.DefenseSide = static_cast<uint16_t>(rec);
      }
    }
  }
  if (G.TouchdownScored == "Y"sv || G.PlayStands != "Y"sv) K.OnsideKickRecovered = "N";
  if (G.SafetyScored == "Y"sv) {
    // The clock runs once, in the finish, so the return's seconds come off once.
    G.ClockStopped = "Y";
    // The points are added before the line is built, so the score printed at its end already
    // includes the safety.
    AddPoints(kick, 2);
    G.SackerSlot = G.TacklerRosterSlot;
    if (InRoster(G.TacklerRosterSlot)) GameLine(kick, G.TacklerRosterSlot).Safeties += 1;
    const std::string clock = ClockText(G.QuarterSecondsLeft);
    const size_t colon = clock.find(':');
    std::string line = PadField(Location(kick), 15) + " SAFETY " + LastName(kick, G.TacklerRosterSlot) + " " +
                       Str(static_cast<long long>(Val(clock.substr(0, colon)))) + ":" + clock.substr(colon + 1);
    // Padding to 82 characters puts the score in the same column whatever the length of the name.
    line = PadField(line, 82) + " " + RightJustify(Trim(Str(static_cast<long long>(G.TeamScore[1]))), 2) + "-" +
           Trim(Str(static_cast<long long>(G.TeamScore[2])));
    AddScoringLine(line);
    TellSafety(InRoster(G.TacklerRosterSlot) ? League.PlayerShortNames[kick][G.TacklerRosterSlot] : "");
    G.TeamSafeties[kick] += 1;
  }
  Finish(false);
}

}  // namespace

// Calls not listed are shown as a deep kick; `aimed` changes the text for those alone.
std::string KickoffLogText(const std::string& call, bool aimed) {
  if (call == "KICKSQUIB"sv) return "KO-Squib";
  if (call == "KICKANGLE"sv) return "KO-Angle";
  if (call == "KICKONSIDE"sv) return "KO-Onside";
  return aimed ? "KO-Deep(GL)" : "KO-Deep";
}

std::string KickoffAnalysisText(const std::string& call, bool aimed) {
  if (call == "KICK-5"sv) return "Kick-5";
  if (call == "KICK-10"sv) return "Kick-10";
  if (call == "KICKSQUIB"sv) return "Kick-Squib";
  if (call == "KICKANGLE"sv) return "Kick-Angle";
  if (call == "KICKONSIDE"sv) return "Kick-Onside";
  return aimed ? "Kick-Deep(GL)" : "Kick-Deep";
}

void RunKickoffPlay(const std::string&) {
  SettleSnapOptions();
  GameState& G = Game;
  KickoffState& K = Kickoff;
  // 1. Entry.
  if (UCase(G.ZoomTarget) == "DRIVE-1"sv || UCase(G.ZoomTarget) == "DRIVE-2"sv) {
    // When the zoom has reached its target the call ends here, before any of the play's values are
    // changed.
    Call(Engine.CheckZoomComplete);
    if (G.ZoomReached == 1) return;
  }
  // Read now because the state is overwritten further down. The rolled flag is cleared for a new
  // kick only, as the answer to the first call still needs it for the touchback spot.
  const bool secondCall = G.PlayboxState == "KICKRETURN-2";
  if (!secondCall) K.KickoffRolledIntoEndZone = 0;
  if (!Instant()) {
    AutoSaveGameSnapshots();
    if (G.FieldExpandedForVideo == 0) CurrentGameScreen().ExpandShownFieldForVideo();
  }
  // The markers keep their look until the kick is over.
  G.PlayerLabelsSuspended = 1;
  // Anything that does not begin with "KICK", such as an empty call left by the last play, becomes
  // a deep kick.
  if (G.OffensePlayCall.rfind("KICK", 0) != 0) G.OffensePlayCall = "KICKDEEP";
  ResetKickBookkeeping();
  const int rec = OffSide(), kick = DefSide();
  G.SnapOffenseSide = rec;
  G.SnapDefenseSide = kick;
  // The narration is told in the receiving team's colours.
  G.NarrationOffenseSide = static_cast<uint16_t>(rec);
  // Needed before the distance is drawn, because the kicker's average and adjustment go into it.
  const int kicker = EnsureKickoffKicker(kick);
  std::string call = G.OffensePlayCall;

  if (secondCall) {
    // 6.5 The human's answer.
    ResetPlayResults();
    G.PlayDecisionCode = G.KickReturnDecision;
    // The question is removed so the answer takes its place in the narration; a last line that
    // differs is left alone.
    if (Narration.NarrationLineCount >= 1 && SameCode(CurrentLineText(), "return it?")) {
      Narration.NarrationLines[Narration.NarrationLineCount].clear();
      --Narration.NarrationLineCount;
    }
    for (int i = 1; i <= NarrationLineCapacity; ++i) Narration.NarrationLineSound[i] = 0;
    // The catch spot is rebuilt from the first call's yard line and length. The kick is not drawn
    // again.
    G.YardsToGoal = static_cast<int16_t>(G.KickoffYardLine + K.KickoffLength);
    G.PlayboxState = "OFFENSE";
    if (G.PlayDecisionCode == "D") {
      ApplyDownedKick(rec, kick, kicker);
    } else {
      MarkLinesPlainAfterCurrent(true);
      G.KickoffNoReturn = "N";
      TellBringOut(G.YardsToGoal);
      // Zero tells RunBack that no return is drawn yet, so it rolls one.
      G.YardsGained = 0;
      RunBack(rec, kick, kicker);
    }
    return;
  }

  // 2. Kick and fielder.
  K.KickoffBounced = 0;
  K.KickoffOutOfBoundsFlag = 0;
  K.KickoffRunningCatch = 0;
  // A penalty shifts the spot of the kick: a kickoff line of 35 with 15 penalty yards gives 50.
  G.KickoffYardLine = G.KickoffPenaltyYards + LeagueRules.KickoffLine;
  // The distance has to come before the fielder, since short kicks are fielded by other men.
  DrawKickDistance(kick, kicker);
  ChooseFielder(rec);
  ResetPlayResults();

  // 3. Kick set-up.
  MarkAllLinesKickingTeam();
  K.OnsideKickRecovered = "N";
  G.OnsideKickReceived = "N";
  G.UnexpectedKickReturner = 0;
  G.BackfieldSet = 0;
  Narration.FlagNarrationLine = 0;
  Narration.FirstDownNarrationLine = 0;
  // The next line opened is number 1 again. The introduction therefore has to come after this, or
  // its lines would be overwritten.
  Narration.NarrationLineCount = 0;
  for (int i = 1; i <= NarrationLineCapacity; ++i) Narration.NarrationLineSound[i] = 0;
  // Only a first quarter with its full time still on the clock counts as the opening kickoff.
  if (G.GameQuarter == 1 && G.QuarterSecondsLeft == LeagueRules.QuarterMinutes * 60) TellOpeningIntroduction();
  G.PlayboxState = "OFFENSE";
  CurrentGameScreen().RefreshGameScreen();
  SelectPlayFormations();
  if (ManualEntryOn()) {
    // The entries mean, as used in this code: 0 to 2 the returner, 3 downed in the end zone, 4 out
    // of bounds, 5 an onside kick the receivers recover and 6 one the kickers recover.
    const int entry = ManualEntry.MEList[0];
    G.OffensePlayCall = entry == 5 || entry == 6 ? "KICKONSIDE" : "KICKDEEP";
    call = G.OffensePlayCall;
  }
  OpenLogEntry();
  G.KickoffNoReturn = "N";
  // All three returners and the kicker count as having played, also when the ball goes to somebody
  // else or out of bounds.
  for (int i = 1; i <= 3; ++i) MarkPlayed(rec, League.KickReturners[rec][i]);
  MarkPlayed(kick, kicker);
  G.ClockStopped = "Y";
  K.KickerLastName = LastName(kick, kicker);
  Narration.KickerName = K.KickerLastName;
  const GameCode& cover = G.SideCoverageType[kick];
  // A coverage setting other than man or zone is treated as man.
  G.CoverageType = SameCode(cover, "MAN") || SameCode(cover, "ZONE") ? cover : "MAN";
  G.DrivePlays = 0;
  G.DriveYards = 0;
  G.DriveSecondsElapsed = 0;
  G.CurrentDown = 1;
  G.YardsToGo = 10;
  // The tackler is looked up before the return exists; RunBack and the long-return roll may still
  // put the kicker in his place.
  if (Engine.FindTackler) G.TacklerRosterSlot = Engine.FindTackler(call);
  G.TacklerName = LastName(kick, G.TacklerRosterSlot);
  if (G.WatchOnsideKick == "Y") TellWatchForOnside();
  TellKick(K.KickerLastName);
  if (SameCode(call, "KICKSQUIB")) TellSquib();
  if (!SameCode(call, "KICKSQUIB") && !SameCode(call, "KICKONSIDE") && ProgramSettings.ShortPbp == 0) TellPause();
  SetCurrentLineSound(5);
  // The lines up to here announce the kick. The mark is set after them so the start of the play
  // proper can be found again.
  Narration.PlayStartLine = Narration.NarrationLineCount;

  // 3.8 Out of bounds.
  K.KickoffOutOfBounds = "N";
  // This value decides whether the kick really goes out. An onside kick is never drawn out of
  // bounds.
  if (SameCode(call, "KICKANGLE")) K.KickoffOutOfBounds = OneIn(20) ? "Y" : "N";
  else if (SameCode(call, "KICKSQUIB")) K.KickoffOutOfBounds = OneIn(35) ? "Y" : "N";
  else if (SameCode(call, "KICKDEEP")) K.KickoffOutOfBounds = OneIn(90) ? "Y" : "N";
  // Some of these draws are taken back: half of them for a kicker's season of 2020 or later, none
  // on that ground before 2001, and all of them for kicks under 30 yards, with penalties off or
  // under rules before 1995.
  if (SameCode(K.KickoffOutOfBounds, "Y") &&
      ((OneIn(2) && RealYear(kick, kicker) >= 2000 + RandomRoll(20)) || K.KickoffLength < 30 ||
       LeagueRules.PenaltyLevel == 0 || LeagueRules.RulesYear < 1995))
    K.KickoffOutOfBounds = "N";
  // Comes after the draws and the cancellations, so the typed result stands whatever they gave.
  if (ManualEntryOn()) K.KickoffOutOfBounds = ManualEntry.MEList[0] == 4 ? "Y" : "N";
  const int play = G.PlayCount + 1;
  if (play >= 1 && play <= MaxPlaysPerGame + 1) {
    // The kicking team is the defence in the game state, so its call is filed as the defence's
    // text and the receivers' choice as the offence's.
    G.PlayDefenseCallText[play] = KickoffAnalysisText(call, G.KickoffToGoalLine == 1);
    G.PlayOffenseCallText[play] = G.WatchOnsideKick == "Y" ? "Watch Onside" : "Return";
    G.PlayDefenseNotePlayer[play] = kicker;
  }
  if (!SameCode(call, "KICKONSIDE")) {
    if (SameCode(call, "KICKANGLE")) K.KickoffBounced = RandomRoll(100) <= 5;
    else if (SameCode(call, "KICKDEEP")) K.KickoffBounced = RandomRoll(100) <= 2;
    else if (SameCode(call, "KICKSQUIB")) K.KickoffBounced = RandomRoll(100) <= 90;
    // Despite its name this flag only says that the kick heads for a sideline and shapes the
    // narration further down. KickoffOutOfBounds is the value that ends the play.
    if (SameCode(call, "KICKANGLE")) K.KickoffOutOfBoundsFlag = RandomRoll(100) <= 35;
    else if (SameCode(call, "KICKDEEP")) K.KickoffOutOfBoundsFlag = RandomRoll(100) <= 4;
    else if (SameCode(call, "KICKSQUIB")) K.KickoffOutOfBoundsFlag = RandomRoll(100) <= 8;
    if (SameCode(K.KickoffOutOfBounds, "Y")) K.KickoffOutOfBoundsFlag = 1;
  }

  // 4. Kick out of bounds.
  if (SameCode(K.KickoffOutOfBounds, "Y")) {
    TellOutOfBounds();
    if (!Instant()) SpecialTeams.DecideInstantReplay();
    G.ReviewingPastPlay = "N";
    G.ClockBeforePlay = G.QuarterSecondsLeft;
    G.KickoffReturnYards = 0;
    ComputePlayElapsedTime();
    // The kick ends here without the clock stoppage that takes a play's seconds off the
    // clock: they never run, so they are no one's time of possession either (charged, they
    // stayed over the time played when a score ended the game in an overtime period).
    TwoMinuteTest(true);
    ReturnTemporarilyInjuredPlayers();
    Call(Engine.ShowPlayByPlay);
    // The foul code must be set before the penalty check is called, as it tells that call what
    // happened.
    G.PreSnapFoul = "KICKOB";
    Call(Engine.CheckPlayPenalties);
    WriteLogSummary(true);
    // This end does not go through Finish, so the state, the snapshot and the field labels are
    // settled here.
    G.PlayboxState = "OFFENSE";
    if (!Instant()) {
      G.SavedGameLabel.clear();
      SaveGameSnapshot();
    }
    G.PlayerLabelsSuspended = 0;
    return;
  }

  // 7. Onside kick.
  if (SameCode(call, "KICKONSIDE")) {
    G.ClockBeforePlay = G.QuarterSecondsLeft;
    G.KickoffReturnYards = 0;
    ComputePlayElapsedTime();
    PossessionSeconds(rec) += G.PlaySeconds;
    G.YardsGained = 0;
    const int year = SeasonYear(rec);
    // The chance in percent that the kicking team recovers, by the receiving team's season. When
    // the kick is expected, 25 falls to 8.75 and is compared as 9; it never drops below 1.
    double p = year <= 2017 ? 25 : year <= 2020 ? 9 : year <= 2022 ? 14 : year == 2023 ? 4 : 6;
    const bool watched = G.WatchOnsideKick == "Y";
    if (watched) p *= 0.35;
    p = std::max(p, 1.0);
    // 999 is above every roll and 0 below every roll, so the typed result is certain.
    if (ManualEntryOn()) p = ManualEntry.MEList[0] == 6 ? 999 : 0;
    const OnsideTexts texts = DrawOnsideTexts(watched);
    if (RandomRoll(100) > RoundEven(p)) {
      // The receiving side fields it: the onside lines tell it, the return narration does not.
      G.OnsideKickReceived = "Y";
      // Usually 10 to 14 yards. Each of the two extra rolls comes one time in three and adds up to
      // 10, so the longest is 34.
      K.KickoffLength = 9 + RandomRoll(5);
      if (OneIn(3)) K.KickoffLength += RandomRoll(10);
      if (OneIn(3)) K.KickoffLength += RandomRoll(10);
      if (ManualEntryOn()) K.KickoffLength = static_cast<int32_t>(Val(ManualEntry.METext[8]));
      // From the 35 a kick of 12 yards gives 47, which is both the catch spot and the receiving
      // team's distance to the goal line it attacks.
      G.YardsToGoal = static_cast<int16_t>(G.KickoffYardLine + K.KickoffLength);
      const int fallback = League.KickReturners[rec][1];
      G.BallCarrier = DrawPlayer(watched ? DrawKind::OnsideWatched : DrawKind::OnsideUnwatched, rec, true, fallback);
      if (ManualEntryOn()) G.BallCarrier = ManualRecoverer(rec, G.BallCarrier);
      MarkPlayed(rec, G.BallCarrier);
      K.KickoffReturnerIndex = RandomRoll(7);
      const std::string name = LastName(rec, G.BallCarrier);
      TellOnsideReceivingRecovery(texts, K.KickoffLength, K.KickerLastName, name);
      G.ReturnerName = name;
      MarkLinesPlainAfterCurrent(true);
      const int recoverer = InRoster(G.BallCarrier);
      const std::string off = recoverer ? Trim(League.SlotPlayerIds[rec][recoverer].OffensePosition) : "";
      const std::string def = recoverer ? Trim(League.SlotPlayerIds[rec][recoverer].DefensePosition) : "";
      // Ball carriers and defenders may try to run with the recovered ball; other positions fall
      // on it and gain nothing.
      const bool runner = SameCode(off, "RB") || SameCode(off, "RB-WR") || SameCode(off, "WR") || SameCode(def, "LB") ||
                          SameCode(def, "OLB") || SameCode(def, "ILB") || SameCode(def, "DB") || SameCode(def, "S") ||
                          SameCode(def, "CB");
      if (ManualEntryOn()) {
        G.YardsGained = static_cast<int16_t>(std::clamp<double>(Val(ManualEntry.METext[9]), 0, G.YardsToGoal));
      } else if (InRoster(G.BallCarrier) && runner && RandomRoll(100) > 75) {
        // The gain is 1 to 5 yards, or one time in a hundred up to 100, cut off at the goal line.
        // It is never 0, and RunBack does not redraw an onside return in any case.
        int yards = RandomRoll(5);
        if (OneIn(100)) yards = RandomRoll(100);
        G.YardsGained = static_cast<int16_t>(std::min<int>(yards, G.YardsToGoal));
        if (G.YardsGained >= G.YardsToGoal) G.TouchdownScored = "Y";
        RunBack(rec, kick, kicker);
        return;
      }
      // RunBack is skipped on this path, so the return is booked here. Letting both run would
      // count it twice.
      if (InRoster(BookedPlayer(rec, G.BallCarrier))) {
        PlayerSeasonStats& line = GameLine(rec, G.BallCarrier);
        line.KickReturns += 1;
        line.KickReturnYards = ToInt16(static_cast<long long>(line.KickReturnYards) + G.YardsGained);
      }
      G.TeamKickReturns[rec] += 1;
      G.TeamKickReturnYards[rec] += G.YardsGained;
      SpecialTeams.BuildPlayNarration();
      G.ReviewingPastPlay = "N";
      TwoMinuteTest(false);
      Narration.NarratorSynopsis = "onside kick recovered by " + Location(rec);
      ReturnTemporarilyInjuredPlayers();
      Call(Engine.ShowPlayByPlay);
      G.PlayboxState = "OFFENSE";
      G.OffensePlayCall = "";
      G.CurrentDown = 1;
      G.YardsToGo = static_cast<int16_t>(std::min<int>(10, G.YardsToGoal));
      Finish(false);
      return;
    }
    K.KickoffLength = 9 + RandomRoll(5);
    K.OnsideKickRecovered = "Y";
    // The kicking team keeps the ball and heads the other way: from the 35 a kick of 12 yards
    // leaves 100 - 35 - 12 = 53.
    G.YardsToGoal = static_cast<int16_t>(100 - G.KickoffYardLine - K.KickoffLength);
    G.BallCarrier = DrawPlayer(DrawKind::OnsideKickers, kick, false, kicker);
    if (ManualEntryOn()) G.BallCarrier = ManualRecoverer(kick, G.BallCarrier);
    MarkPlayed(kick, G.BallCarrier);
    K.KickoffReturnerIndex = RandomRoll(7);
    const std::string name = LastName(kick, G.BallCarrier);
    G.ReturnerName = name;
    TellOnsideKickingRecovery(texts, name, Location(kick));
    SpecialTeams.BuildPlayNarration();
    G.ReviewingPastPlay = "N";
    TwoMinuteTest(false);
    Narration.NarratorSynopsis = "onside kick recovered by " + Location(kick);
    ReturnTemporarilyInjuredPlayers();
    Call(Engine.ShowPlayByPlay);
    // The sides swap after the play is shown and before Finish, which files the analysis note
    // under the side on offence.
    G.OffenseSide = static_cast<uint16_t>(kick);
    G.DefenseSide = static_cast<uint16_t>(rec);
    G.OffensePlayCall = "";
    G.CurrentDown = 1;
    G.YardsToGo = 10;
    G.PlayboxState = "OFFENSE";
    G.KickoffNoReturn = "N";
    Finish(false);
    // Finish can advance the quarter and resets the play, so first and ten is set once more after
    // it.
    G.CurrentDown = 1;
    G.YardsToGo = 10;
    return;
  }

  // 5. Kick in play: the return is drawn now, with the coverage term.
  const int returner = InRoster(G.BallCarrier);
  const PlayerSeasonStats& real = Real(rec, returner);
  const double adjust = KickerIdentity(kick, kicker).KickoffAdjust;
  double c = adjust;
  const std::string kickType = League.SlotTeam[kick].TeamType;
  // For a team of type "P" the kicker's own adjustment shifts the point from which coverage is
  // measured: an adjustment of 0.5 moves it from 3 to 2.5.
  const double m = SameCode(kickType, "P") ? 3 - std::clamp(adjust, -1.0, 1.0) : 3;
  if (LeagueRules.SpecialTeamsCoverage != 0) {
    // With type "P", coverage 5 and adjustment 0.5 the term is 0.35 * 2.5 + 0.5 = 1.375. With type
    // "D" and adjustment 1 it is 0.5 + 2 = 2.5. A higher term means a longer expected return.
    if (SameCode(kickType, "P")) c = 0.35 * (League.SpecialTeamsCoverage[kick] - m) + c;
    else if (SameCode(kickType, "D")) c = c / 2 + (League.SpecialTeamsCoverage[kick] - 3);
  }
  for (int i = 1; i <= 3; ++i) {
    const int gunner = InRoster(League.SpecialTeamsGunners[kick][i]);
    if (gunner == 0 || League.SlotPlayerUsage[kick][gunner].CoverageRating != 0) continue;
    const std::string off = Trim(League.SlotPlayerIds[kick][gunner].OffensePosition);
    const std::string def = Trim(League.SlotPlayerIds[kick][gunner].DefensePosition);
    const bool skill = SameCode(off, "RB") || SameCode(off, "RB-WR") || SameCode(off, "WR") || SameCode(off, "TE") ||
                       SameCode(off, "TE-WR");
    // A gunner without a coverage rating who plays on the line, or has no defensive position,
    // makes the return 3 yards longer on average. Three such men add 9.
    if (!skill && (def.empty() || SameCode(def, "DL") || SameCode(def, "DE") || SameCode(def, "DT"))) c += 3;
  }
  // The figure kept for the analysis leaves the coverage term out, so it can differ from the value
  // the return is drawn with.
  if (play >= 1 && play <= MaxPlaysPerGame + 1)
    G.PlayAnalysisKickoffReturn[play] =
        real.KickReturns > 0 ? static_cast<double>(real.KickReturnYards) / real.KickReturns + adjust : 10;
  const double expected =
      real.KickReturns > 0 ? static_cast<double>(real.KickReturnYards) / real.KickReturns + c : 10;
  // Drawn before the landing spot is looked at, because the narration and the end-zone lines below
  // already refer to the length of the return.
  G.YardsGained = static_cast<int16_t>(
      ComputeKickoffReturnYards(expected, real.KickReturns, real.KickReturnTouchdowns, real.KickReturnLong));
  if (OneIn(4) && G.YardsGained > 30 + RandomRoll(20)) {
    G.TacklerRosterSlot = kicker;
    G.TacklerName = K.KickerLastName;
  }
  G.ClockBeforePlay = G.QuarterSecondsLeft;
  ComputePlayElapsedTime();
  // Charged to the receiving team at once; both touchback ends take the same seconds off again.
  PossessionSeconds(rec) += G.PlaySeconds;
  if (SameCode(call, "KICKANGLE") && K.KickoffReturnerIndex != 1 &&
      Real(rec, League.KickReturners[rec][1]).KickReturnTouchdowns > 0)
    TellKickingAway(LastName(rec, League.KickReturners[rec][1]));
  int spot = G.KickoffYardLine + K.KickoffLength;
  // The entry "downed in the end zone" needs a ball that lands there, so the spot is set five
  // yards deep unless the kick has already gone past the end line.
  if (ManualEntryOn() && ManualEntry.MEList[0] == 3 && spot < 110) spot = 105;
  G.YardsToGoal = static_cast<int16_t>(spot);

  if (spot >= 110) {
    // Through the end zone: a touchback, no time off.
    TellThroughEndZone();
    G.YardsGained = 0;
    G.KickoffNoReturn = "Y";
    // Finish(true) lets no time run off the clock, so the seconds charged above may not stay with
    // the receiving team.
    PossessionSeconds(rec) -= G.PlaySeconds;
    G.PlayboxState = "OFFENSE";
    G.CurrentDown = 1;
    G.YardsToGo = 10;
    G.YardsToGoal = static_cast<int16_t>(80 - 5 * LeagueRules.KickoffTouchback);
    G.ReviewingPastPlay = "N";
    CountTouchback(kick, kicker);
    ReturnTemporarilyInjuredPlayers();
    Call(Engine.ShowPlayByPlay);
    Finish(true);
    return;
  }
  if (spot > 100) {
    // 6. Caught in the end zone.
    G.BallCarrier = League.KickReturners[rec][1];
    K.KickoffReturnerIndex = 1;
    G.ReturnerName = LastName(rec, G.BallCarrier);
    MarkLinesPlainAfterCurrent();
    const int depth = spot - 100;
    TellEndZoneCatch(G.ReturnerName, depth);
    G.KickSpeechLine = Narration.NarrationLineCount;
    // Mostly 1 in 100, with extra chances when the drawn return is short or the setup zones are in
    // use.
    if (OneIn(100) || (G.YardsGained < 9 + RandomRoll(20) && OneIn(50)) ||
        (OneIn(30) && LeagueRules.UseKickoffSetupZones != 0))
      K.KickoffRolledIntoEndZone = TellRollIntoEndZone(G.ReturnerName, depth) ? 1 : 0;
    const int team = League.SlotTeamNumber[rec];
    // The team's plan for bringing the ball out; a team number outside the table counts as 2.
    // Higher values make a return more likely in the tests below.
    const int v = team >= 1 && team <= MaxTeamNumber ? League.GamePlans[team].EndZoneKickReturn : 2;
    const PlayerSeasonStats& r1 = Real(rec, InRoster(G.BallCarrier));
    // The added 1 avoids a division by zero and lowers the average of men with few returns: 250
    // yards on 10 returns count as 22.7.
    const double A = static_cast<double>(r1.KickReturnYards) / (r1.KickReturns + 1);
    // The tests below overwrite each other, so their order matters: the last one that applies
    // decides. A ball one yard deep skips the first group altogether.
    std::string d = "R";
    if (spot > 101 + RandomRoll(2 * v)) {  // RandomRoll(0) is 1
      // A plan of 2 downs the ball on 4 of 9 rolls, a plan of 0 on 8 of 9 and a plan of 4 on none.
      if (RandomRoll(9) <= 8 - 2 * v) d = "D";
      if (spot <= 101 + v && RandomRoll(100) <= 10 * v && G.KickoffYardLine == 40) d = "R";
      // From seven yards deep this applies on 7 of 10 rolls, and the next line on 9 of 10 from
      // eight yards deep.
      if (RandomRoll(10) < 8 && spot >= 104 + RandomRoll(3)) d = "D";
      if (RandomRoll(10) < 10 && spot >= 105 + RandomRoll(3)) d = "D";
      // With a plan of 2, an average below 19 always means downing it, while one above 42 always
      // turns the choice back to a return.
      if (A < 22 - 2 * v + RandomRoll(7 - v)) d = "D";
      if (A > 34 - 2 * v + RandomRoll(16 - 2 * v)) d = "R";
    }
    // A man whose longest real return is shorter than the way to the goal line tends to stay in.
    // The next line gives one who has gone that far a chance to come out, 49 in 100 with a plan of
    // 2.
    if (spot > 100 + RandomRoll(1 + v) && r1.KickReturnLong < spot) d = "D";
    if (RandomRoll(100) < 25 * v && r1.KickReturnLong >= spot) d = "R";
    // The rules override the returner's judgement here, and a typed result overrides even the
    // rules.
    if (LeagueRules.HighSchool != 0 || LeagueRules.UseKickoffSetupZones != 0) d = "D";
    if (ManualEntryOn()) d = ManualEntry.MEList[0] == 3 || ManualEntry.MEList[0] == 4 ? "D" : "R";
    G.PlayDecisionCode = d;
    // The human coach gets the choice, so the play halts without Finish and waits for the second
    // call.
    if (SameCode(Session.CoachType[rec], "H") && LeagueRules.HighSchool == 0 && !ManualEntryOn()) {
      Narration.NarrationFirstLine = 1;
      MarkLinesPlainAfterCurrent();
      TellAskReturn();
      G.PlayboxState = "KICKRETURN-2";
      Call(Engine.ShowPlayByPlay);
      Call(Engine.SetPlaybox);
      Narration.NarrationFirstLine = Narration.NarrationLineCount;
      // The return drawn above is thrown away with the other results. Left in place, it would have
      // been made before the coach decided.
      G.YardsGained = 0;
      G.PenaltyOnPlay = "N";
      G.PreSnapFoul = "N";
      G.FoulSpotYards = 0;
      G.FumbleReturnYards = 0;
      G.FumbleResult = "N";
      return;
    }
    G.PlayboxState = "OFFENSE";
    if (SameCode(d, "D")) {
      ApplyDownedKick(rec, kick, kicker);
      return;
    }
    MarkLinesPlainAfterCurrent(true);
    G.KickoffNoReturn = "N";
    TellBringOut(spot);
    RunBack(rec, kick, kicker);
    return;
  }
  if (spot == 100) {
    TellGoalLineCatch(G.ReturnerName);
  } else {
    const int yardLine = 100 - spot;
    const bool bounced = K.KickoffBounced == 1;
    // A squib is left out because it has its own wording. Other kicks count as short up to a limit
    // of 86 to 90, or whenever they bounce.
    if (!SameCode(call, "KICKSQUIB") && (bounced || spot <= 85 + RandomRoll(5))) TellShortKick(bounced, G.YardsGained);
    if (K.KickoffOutOfBoundsFlag == 1) OpenNarrationLine(PickSidelineKickPhrase());
    // Another fielder may pick up a short kick and pitch it to the returner.
    std::string fielderName = G.ReturnerName;
    // Only balls fielded well away from the goal line can be pitched: beyond the 30 the first test
    // always passes, inside the 12 it never does.
    if (yardLine > 10 + RandomRoll(20) && OneIn(50)) {
      int candidate = League.KickReturners[rec][3];
      if (OneIn(4)) {
        const int drawn = DrawPlayer(DrawKind::AnyPlayer, rec, true, candidate);
        // A side with no one left to draw gives no fielder: slot 0 holds no player.
        if (InRoster(drawn) && !Trim(League.SlotPlayerIds[rec][drawn].DefensePosition).empty()) candidate = drawn;
      }
      if (!(K.KickoffBounced == 0 && candidate == G.BallCarrier) && InRoster(candidate)) {
        G.UnexpectedKickReturner = 1;
        // Stops RunBack from calling a penalty on this return.
        G.PenaltyAllowed = 0;
        fielderName = LastName(rec, candidate);
        // The return is counted for the man who picked the ball up. RecordReturnStatistics sees
        // the flag and gives the runner the yards alone.
        GameLine(rec, candidate).KickReturns += 1;
        MarkPlayed(rec, candidate);
      }
    }
    // The catch and what follows concern the receiving team, so their lines lose the kicking
    // team's code.
    MarkLinesPlainAfterCurrent();
    TellFieldCatch(fielderName, yardLine, bounced);
    if (!bounced && !SameCode(call, "KICKSQUIB") && K.KickoffOutOfBoundsFlag == 1 && OneIn(5)) {
      TellRunningCatch(fielderName, yardLine);
      K.KickoffRunningCatch = 1;
    }
    TellMuff(Real(rec, InRoster(G.BallCarrier)).Fumbles);
    // A squib told as rolling to the returner is noted as bounced, so the flag agrees with the
    // narration.
    if (SameCode(call, "KICKSQUIB") && TellSquibRoll(fielderName, yardLine, spot)) K.KickoffBounced = 1;
    if (G.UnexpectedKickReturner == 1) TellPitch(G.ReturnerName);
  }
  G.PlayboxState = "OFFENSE";
  // YardsToGoal still equals the catch spot and YardsGained holds the return drawn above; RunBack
  // relies on both.
  RunBack(rec, kick, kicker);
}

}  // namespace gv
