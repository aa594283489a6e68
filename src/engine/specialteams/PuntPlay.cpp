/*
 * Plays a punt from the call to the next snap's situation. RunPuntPlay prepares the play and hands
 * it to FirstPass, which runs the clock, the fouls, the block, the snap and the flight;
 * FairCatchAndReturn settles the catch and return, and LooseBallsAndAfter books statistics, score,
 * spot and possession. When a human coach must choose how to field the ball, FirstPass stops with
 * the play box at PUNTRETURN-2, and a second call of RunPuntPlay resumes at FairCatchAndReturn.
 * Game.KickResultCode, KickDistance, FumbleResult and TouchdownScored carry the result between the
 * stages, so their order matters.
 */
#include "engine/formulas/SnapCalls.h"
#include "engine/specialteams/PuntPlay.h"
#include "engine/LineScore.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "session/GameScreen.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/ClosingPhase.h"
#include "engine/DownAndDistance.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/PlayClock.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/specialteams/KickoffNarration.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/PuntFormulas.h"
#include "engine/specialteams/PuntInjuries.h"
#include "engine/specialteams/PuntState.h"
#include "engine/specialteams/PuntTexts.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/KickNarration.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

using namespace kick;

// Rounds of the returner draw before the first returner is taken.
constexpr int MaxDrawRounds = 1000;

const PlayerSeasonStats& Real(int side, int p) { return LineOf(RealStatSet, side, InRoster(p)); }
const PlayerSeasonStats& Replay(int side, int p) { return LineOf(ReplayStatSet, side, InRoster(p)); }
std::string LastName(int side, int p) { return InRoster(p) ? Trim(League.PlayerLastNames[side][p]) : ""; }
std::string ShortName(int side, int p) { return InRoster(p) ? Trim(League.PlayerShortNames[side][p]) : ""; }
std::string Location(int side) { return PadField(League.SlotTeam[side].LocationName, 15); }
int SeasonYear(int side) { return League.SlotTeam[side].SeasonYear; }
int OtherSide(int side) { return side == 1 ? 2 : 1; }
// Tests only for the four codes without a return, so a blocked punt ("BK") also passes.
// WritePlayNotes and RecordStatistics deal with "BK" separately for that reason.
bool Returned(const std::string& code) { return code != "TB"sv && code != "OB"sv && code != "FC"sv && code != "RD"sv; }
bool PuntKind(const std::string& call) {
  return call == "PUNTDEEP"sv || call == "PUNTSIDELINE"sv || call == "PUNTPOOCH"sv || call == "PUNTQUICK"sv;
}
// The running play is not yet in PlayCount, hence the + 1. Writers to the per-play arrays ask
// PlayIndexKept first, because a very long game can run past their end.
int PlayIndex() { return Game.PlayCount + 1; }
bool PlayIndexKept() { return PlayIndex() >= 1 && PlayIndex() <= MaxPlaysPerGame + 1; }

// A formation number outside the table reads as formation 1, so the lineup array is not indexed
// out of range. The result is a roster slot, or 0 for nobody, which callers have to test.
int LineupSlot(int side, int slot) {
  const int f = Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount ? Game.OffenseFormation : 1;
  return InRoster(League.OffenseLineups[side][f][slot]);
}
int DefenseLineupSlot(int side, int slot) {
  const int f = Game.DefenseFormation >= 1 && Game.DefenseFormation <= DefenseFormationCount ? Game.DefenseFormation : 1;
  return InRoster(League.DefenseLineups[side][f][slot]);
}

void AddPoints(int side, int points) { AddScoredPoints(Game, side, points); }

void AddScoringLine(const std::string& text) {
  GameState& G = Game;
  // A full list drops further scoring lines; the points themselves are added separately and still
  // count.
  if (G.ScoringLineCount >= MaxScoringLines) return;
  ++G.ScoringLineCount;
  G.ScoringLineFilmRecord[G.ScoringLineCount] = G.FilmRecordCount;
  G.ScoringLines[G.ScoringLineCount] = text;
}

void SwapSides() {
  GameState& G = Game;
  std::swap(G.OffenseSide, G.DefenseSide);
}

// The field is seen from the offence's side, so a change of possession turns left into right. The
// middle, "M", stays as it is.
std::string MirrorHash(const std::string& h) {
  if (h == "L+"sv) return "R+";
  if (h == "R+"sv) return "L+";
  if (h == "L"sv) return "R";
  if (h == "R"sv) return "L";
  return h;
}

// The extra 0.1 prevents a division by zero for a player without games and hardly moves the
// others: 20 returns in 10 games give 1.98.
double ReturnsPerGame(const PlayerSeasonStats& s) { return s.PuntReturns / (s.Games + 0.1); }

// The returner of this punt: the first, or when the game plan sends two deep men back, one
// of the two by the draws below.
int ChooseReturner(int rec) {
  const int r1 = InRoster(League.PuntReturner1[rec]), r2 = InRoster(League.PuntReturner2[rec]);
  const int team = League.SlotTeamNumber[rec];
  if (team < 1 || team > MaxTeamNumber || League.GamePlans[team].DeepPuntReturners != 2) return r1;
  // Each man is taken outright once in five; the other three times in five their real return rates
  // compete. A man with about 2 returns a game passes a draw of up to 4 roughly half the time. The
  // second man is tested last and wins when both pass.
  auto draw = [&]() {
    const int first = RandomRoll(5);
    if (first == 1) return r1;
    if (first == 2) return r2;
    // Two men without real returns are mostly picked by the one-in-a-hundred chances, which can
    // take many rounds. The limit guarantees an end, with the first returner as the answer.
    for (int round = 0; round < MaxDrawRounds; ++round) {
      int chosen = 0;
      if (ReturnsPerGame(Real(rec, r1)) >= 4 * Rnd()) chosen = r1;
      if (ReturnsPerGame(Real(rec, r2)) >= 4 * Rnd()) chosen = r2;
      if (chosen == 0 && OneIn(100)) chosen = r1;
      if (chosen == 0 && OneIn(100)) chosen = r2;
      if (chosen != 0) return chosen;
    }
    return r1;
  };
  int chosen = draw();
  // Half the time a returner who is ahead of his real return rate in the replay is drawn again,
  // which holds his workload near the real one. The loop is bounded because both men may be ahead.
  if (OneIn(2)) {
    for (int round = 0; round < MaxDrawRounds; ++round) {
      if (!(ReturnsPerGame(Replay(rec, chosen)) > ReturnsPerGame(Real(rec, chosen)))) break;
      chosen = draw();
    }
  }
  return chosen;
}

// The return average and the real figures of the returner, for the formula.
int DrawReturn(int rec, int returnerForAverage, double A) {
  const PlayerSeasonStats& real = Real(rec, Game.PuntReturner);
  (void)returnerForAverage;
  // The formula overwrites its arguments, so it works on copies and the real season line stays
  // intact. It can also set Game.TouchdownScored, which a caller wanting only an estimate must
  // undo.
  double n = real.PuntReturns, t = real.PuntReturnTouchdowns, L = real.PuntReturnLong;
  return ComputePuntReturnYards(A, n, t, L);
}

// `none` is the average of a player without real returns. The callers choose it: 3 for the
// estimates, 5 for the return itself.
double RealReturnAverage(int rec, int p, double none) {
  const PlayerSeasonStats& s = Real(rec, p);
  return s.PuntReturns > 0 ? static_cast<double>(s.PuntReturnYards) / s.PuntReturns : none;
}

double RealPuntAverage(int kick, int p, double none) {
  const PlayerSeasonStats& s = Real(kick, p);
  return s.Punts > 0 ? static_cast<double>(s.PuntYards) / s.Punts : none;
}

std::string RollReturnerFumble(int rec, int p) {
  // Without the hook there is no fumble. The figures are passed as local doubles, so the hook
  // cannot change the player's season line.
  if (!Engine.RollFumble) return "N";
  const PlayerSeasonStats& r = Real(rec, p);
  double f = r.Fumbles, ru = r.RushAttempts, re = r.Receptions, pr = r.PuntReturns, kr = r.KickReturns, s = r.TimesSacked;
  return Engine.RollFumble(f, ru, re, pr, kr, s);
}

// An estimate of a formula that must not leave its touchdown or breakaway marks behind.
template <class F>
void Estimate(F&& f) {
  // Only these two marks are put back. Other values the formulas leave, such as the expected
  // distance, are meant to survive the estimate.
  const std::string td = Game.TouchdownScored;
  const int32_t breakaway = Game.BreakawayPlay;
  f();
  Game.TouchdownScored = td;
  Game.BreakawayPlay = breakaway;
}

void OpenLogEntry(bool freeKick) {
  GameState& G = Game;
  // An internet client opens no entry of its own. Later code that fills the entry therefore tests
  // for the client or for an empty log before touching it.
  if (G.InternetClientActive == "Y"sv) return;
  AddPlayLogEntry();  // opens the play's film record too
  BoxTextLine& e = CurrentPlayLogEntry();
  // A free kick after a safety is no down: like a kickoff it shows "KO" where a snap shows its
  // down and distance (the clock column is the clock step's, which writes it after the kick).
  if (freeKick) e.DownAndDistance = "  KO";
  e.Personnel = "---";
  e.Front = "---";
  e.OffenseCall = PuntLogCallText(G.OffensePlayCall);
  e.DefenseCall = PuntReturnCallText(G.PuntReturnCall, false);
}

void WriteCallTexts(int kick) {
  GameState& G = Game;
  if (!PlayIndexKept()) return;
  const int play = PlayIndex();
  G.PlayOffenseSide[play] = static_cast<uint16_t>(kick);
  G.PlayOffenseCallText[play] += PuntAnalysisCallText(G.OffensePlayCall);
  const std::string& rc = G.PuntReturnCall;
  if (rc == "RETURN"sv) G.PlayDefenseCallText[play] += "Return";
  else if (rc == "LETROLL"sv) G.PlayDefenseCallText[play] += "Let Roll";
  else if (rc == "BLOCK"sv) G.PlayDefenseCallText[play] += "Block";
}

void WritePlayNotes(int kick, int rec) {
  GameState& G = Game;
  if (!PlayIndexKept()) return;
  const int play = PlayIndex();
  const int kicker = InRoster(Punt.KickingPlayer);
  if (G.KickResultCode != "BK"sv && kicker != 0) {
    // The notes are written before RecordStatistics books the punt, so this punt is added by hand.
    // With 2 punts for 90 yards on the line, a 45-yard punt is noted as 3 for 135. If the
    // statistics were booked earlier, it would count twice.
    const PlayerSeasonStats& k = GameLine(kick, kicker);
    G.PlayOffenseNote[play] = PuntNoteText(k.Punts + 1, k.PuntYards + G.KickDistance);
  }
  const int returner = InRoster(Game.PuntReturner);
  if (Returned(G.KickResultCode) && G.KickResultCode != "BK"sv && returner != 0) {
    const PlayerSeasonStats& r = GameLine(rec, returner);
    std::string note = PuntNoteText(r.PuntReturns + 1, r.PuntReturnYards + G.KickReturnYards);
    // The touchdown of this return is not on the line yet either. It counts only without a fumble,
    // since a touchdown after a loose ball belongs to the recoverer.
    const int tds = r.PuntReturnTouchdowns + (G.TouchdownScored == "Y"sv && G.FumbleResult == "N"sv ? 1 : 0);
    if (G.FumbleResult == "N"sv && tds > 0) note += "  " + Trim(Str(static_cast<long long>(tds))) + (tds > 1 ? " Tds" : " Td");
    G.PlayDefenseNote[play] = note;
  }
}

// The no-play of a punt whose snap never comes: the clock ran out, or the two-minute warning.
void NoPlay(int kick, bool warning) {
  GameState& G = Game;
  ResetNarrationLines();
  OpenNarrationLine(Trim(League.SlotTeam[kick].LocationName) + " can't get a play off");
  if (warning) {
    OpenNarrationLine("Two Minute Warning");
    SetCurrentLineCode(99);
    Narration.SynopsisNotes += " , two minute warning";
  }
  AddPlayLogEntry();
  BoxTextLine& e = CurrentPlayLogEntry();
  e.Summary = PadField(Abbreviation(kick) + (warning ? " Two Minute Warning" : " No Play"), BoxTextLine::SummaryWidth);
  e.Personnel = "";
  e.Front = "";
  Call(Engine.ShowPlayByPlay);
  G.PlayboxState = "OFFENSE";
  // The normal end of the play is never reached here, so the clock stoppage and the change of
  // quarter are handled on the spot.
  DecideClockStoppage();
  AdvanceQuarter();
}

// The pre-snap clock; false when the punt never happens.
bool RunPreSnapClock(int kick) {
  GameState& G = Game;
  // With a stopped clock nothing runs off before the snap, and manual entry leaves the clock
  // alone.
  if (ManualEntryOn() || G.ClockStopped == "Y"sv) return true;
  G.ClockBeforePlay = G.QuarterSecondsLeft;
  G.PlayStartClock = G.QuarterSecondsLeft;
  const int tempo = std::clamp(G.OffenseTempo, 0, LastTempo);
  double run = G.PreSnapRunoff[tempo];
  if (G.OffenseTempo == 1) run += 3 + RandomRoll(3);
  // At least one second runs, and never more than the quarter has left, so the clock cannot go
  // below zero.
  run = std::clamp(run, 1.0, std::max(1.0, static_cast<double>(G.QuarterSecondsLeft)));
  bool warning = false;
  const int q = G.GameQuarter;
  // The warning applies in quarters 2 and 4 to 7 when this run-off would cross 120 seconds. With
  // 125 seconds left and a run-off of 20, only 5 seconds run, the clock stands at exactly 120 and
  // no punt is played.
  if (LeagueRules.TwoMinuteWarning != 0 && (q == 2 || (q >= 4 && q <= 7)) && G.QuarterSecondsLeft > 120 &&
      G.QuarterSecondsLeft - run <= 120) {
    run = G.QuarterSecondsLeft - 120;
    warning = true;
    // Marked as the run-off's warning, the clock stoppage of the no-play below does not run
    // these seconds a second time (they are off the clock and in the possession already).
    G.TwoMinuteWarningBeforeSnap = 1;
  }
  G.PlaySeconds = run;
  G.QuarterSecondsLeft = static_cast<int32_t>(G.QuarterSecondsLeft - run);
  G.PlayStartClock = G.QuarterSecondsLeft;
  PossessionSeconds(kick) += run;
  // The first play of a drive starts the drive's time afresh and later plays add to it. With no
  // drive under way nothing is kept.
  if (G.DrivePlays != 0) {
    if (G.DrivePlays == 1) G.DriveSecondsElapsed = static_cast<int16_t>(run);
    else G.DriveSecondsElapsed = static_cast<int16_t>(G.DriveSecondsElapsed + run);
  }
  if (warning) {
    // The flag is up only during this call, so that the hook can tell a break from an ordinary
    // play. It must be lowered again before the next update.
    G.FatigueBreakUpdate = 1;
    Call(Engine.UpdateFatigueMeters);
    G.FatigueBreakUpdate = 0;
    G.ClockStopped = "Y";
    G.NoSnapPlay = 1;
    NoPlay(kick, true);
    return false;
  }
  if (G.QuarterSecondsLeft <= 0) {
    NoPlay(kick, false);
    return false;
  }
  return true;
}

void TellSetUp(int kick) {
  GameState& G = Game;
  if (ProgramSettings.ShortPbp != 0) return;
  const int ytg = G.YardsToGoal;
  if (G.OffensePlayCall != "PUNTQUICK"sv) {
    std::string line = Narration.PunterName + " " + Phrases.PlayPhraseChoice[102];
    // A phrase that is empty, or too long for a 30-character line together with the name, gives
    // way to the plain wording.
    if (line.size() > 30 || Trim(Phrases.PlayPhraseChoice[102]).empty()) line = Narration.PunterName + " to punt";
    OpenNarrationLine(line);
    // The extra line depends on the spot: from 40 to 55 yards out the returner waits near his goal
    // line, and beyond 87 the punter stands in his own end zone. From 90 yards out, for example,
    // he has only 10 yards behind the line of scrimmage. Other distances add nothing.
    if (ytg >= 40 && ytg <= 55) {
      OpenNarrationLine(Punt.ReturnerName + (RandomRoll(10) <= 3 ? " standing inside his own 10" : " waiting inside his own 10"));
      SetCurrentLineCode(1);
    } else if (ytg > 95) {
      OpenNarrationLine(RandomRoll(10) <= 3 ? "at the back of the end zone" : "from the back of the end zone");
    } else if (ytg > 87) {
      const int r = RandomRoll(10);
      OpenNarrationLine(r <= 3 ? "standing in the end zone" : r <= 5 ? "in his own end zone" : "from his own end zone");
    }
  } else {
    // On a quick kick the man in lineup slot 6 punts, not the roster's punter. His name replaces
    // PunterName so that later narration names the real kicker.
    Narration.QuarterbackName = ShortName(kick, LineupSlot(kick, 6));
    OpenNarrationLine(Narration.QuarterbackName + " from the shotgun");
    OpenNarrationLine(RandomRoll(10) <= 2 ? "it's a punt!" : "he's punting!");
    Narration.SnapperName = ShortName(kick, LineupSlot(kick, 9));
    Narration.PunterName = Narration.QuarterbackName;
  }
}

// The line-up zone where the punt should come down, for the narration.
int LandingZone(int spot) {
  if (spot <= RandomRoll(3)) return 0;
  if (spot <= RandomRoll(7)) return 5;
  if (spot <= RandomRoll(7) + 5) return 10;
  if (spot <= RandomRoll(7) + 11) return 15;
  if (spot <= RandomRoll(5) + 19) return 20;
  return 0;
}

// Manual entry: the returner the typed result names. With a second returner his return and
// fair catch stand at positions 1 and 3 of the result list.
int ManualEntryReturner(int rec) {
  const int second = InRoster(League.PuntReturner2[rec]);
  const int index = ManualEntry.MEList[4];
  return second != 0 && (index == 1 || index == 3) ? second : InRoster(League.PuntReturner1[rec]);
}

std::string ManualCode(const std::string& selected, const std::string& keep) {
  // Only the first two letters count, in either case, so "Return" gives "RE" and then RET. An
  // unknown or empty entry leaves the earlier code in place.
  const std::string two = UCase(Left(Trim(selected), 2));
  if (two == "RE"sv) return "RET";
  if (two == "FC"sv) return "FC";
  if (two == "OB"sv) return "OB";
  if (two == "TB"sv || two == "TO"sv) return "TB";
  if (two == "BL"sv || two == "BK"sv) return "BK";
  return keep;
}

void BuildSynopsis(int kick, int rec) {
  GameState& G = Game;
  std::string s;
  const std::string returner = LastName(rec, Game.PuntReturner);
  const GameCode& code = G.KickResultCode;
  if (code == "BK"sv) {
    s = "the punt is blocked";
  } else {
    s = Str(static_cast<long long>(G.KickDistance)) + " yard punt by " + LastName(kick, Punt.KickingPlayer);
    if (code == "TB"sv) s += " , touch back";
    else if (code == "OB"sv) s += " , out of bounds";
    else if (code == "RD"sv) s += " , no return";
    else if (code == "FC"sv) s += " , fair catch by " + returner;
    else if (G.TouchdownScored == "Y"sv && G.FumbleResult == "N"sv) s += " , returned for a touchdown by " + returner;
    else if (G.TouchdownScored != "Y"sv) {
      // The synopsis is built only for a shown game: its wording takes the display's dice.
      const int r = PresentationRoll(10);
      const std::string yards = Str(static_cast<long long>(G.KickReturnYards));
      if (r <= 3)
        s += G.KickReturnYards > 0 ? " , " + yards + " yard return by " + returner : " , return of " + yards + " by " + returner;
      else
        s += ", return of " + yards + " by " + returner;
    }
  }
  // "O" means the kicking side recovered and "D" the receiving side. The recoverer's slot is only
  // valid together with that side.
  if (G.FumbleResult == "O"sv || G.FumbleResult == "D"sv) {
    const int side = G.FumbleResult == "O"sv ? kick : rec;
    s += " , fumble recovered by " + LastName(side, G.FumbleRecovererSlot);
    const std::string where = Trim(Location(side));
    if (G.TouchdownScored == "Y"sv) s += " , returned for a " + where + " touchdown";
    else s += " , " + where + (side == kick ? " ball " : " ball");
  }
  Narration.NarratorSynopsis = s;
}

void AddHighlight(int rec) {
  GameState& G = Game;
  if (G.PlayStands != "Y"sv || G.TouchdownScored == "Y"sv || G.SafetyScored == "Y"sv) return;
  const int h = ProgramSettings.HighlightThresholds[4];
  // A threshold of 3 asks for a return of 40 yards; 0 turns the highlight off.
  const bool longReturn = h != 0 && G.KickReturnYards >= 10 * h + 10;
  const bool lostFumble = ProgramSettings.HighlightOptions[2] == 1 && G.FumbleResult == "O"sv;
  if (!longReturn && !lostFumble) return;
  if (G.BoxHighlightCount >= MaxBoxHighlights) return;  // the list keeps the first fifty
  ++G.BoxHighlightCount;
  G.BoxHighlightFilmRecord[G.BoxHighlightCount] = G.FilmRecordCount;
  const std::string when = Left(Trim(Str(static_cast<long long>(G.GameQuarter))) + " " + G.PlayTimeText + Space(10), 8);
  std::string line = when + " " + Abbreviation(rec) + " " + ShortName(rec, Game.PuntReturner) +
                     Str(static_cast<long long>(G.KickReturnYards)) + " yard punt return";
  if (G.FumbleResult != "N"sv) line += ", lost fumble";
  G.BoxHighlightLines[G.BoxHighlightCount] = line;
}

// The statistics of a punt that stands, on the game lines of the snap's sides.
void RecordStatistics(int kick, int rec, bool safety) {
  GameState& G = Game;
  const int kicker = BookedPlayer(kick, InRoster(Punt.KickingPlayer));
  const GameCode& code = G.KickResultCode;
  // The longest punt is compared before the counting branches below, and a negative blocked
  // distance cannot raise it.
  if (kicker != 0 && !safety && G.KickDistance > GameLine(kick, kicker).PuntLong) GameLine(kick, kicker).PuntLong = G.KickDistance;
  if (G.TouchdownScored != "Y"sv && InRoster(G.TacklerRosterSlot)) {
    PlayerSeasonStats& t = GameLine(kick, G.TacklerRosterSlot);
    t.Tackles = static_cast<uint8_t>(std::min<int>(t.Tackles + 1, 250));
    t.Games = 1;
    if (G.FumbleResult != "N"sv) t.ForcedFumbles = ToByte(static_cast<long long>(t.ForcedFumbles) + 1);
  }
  // A quick kick surprises the defence without a returner in place, so its return is booked for
  // the lineup player stored in QuickKickReturner when there is one.
  const int returner = BookedPlayer(rec, InRoster(G.OffensePlayCall == "PUNTQUICK"sv && Punt.QuickKickReturner != 0
                                                       ? Punt.QuickKickReturner
                                                       : Game.PuntReturner));
  if (code == "BK"sv) {
    if (kicker != 0) GameLine(kick, kicker).PuntsBlocked = ToByte(static_cast<long long>(GameLine(kick, kicker).PuntsBlocked) + 1);
  } else if (!safety) {
    // f is how far from the receiving goal line the play ended. A punt of 48 from 60 yards out
    // comes down at 12, and a 5-yard return makes f = 60 + 5 - 48 = 17, which counts as inside the
    // 20. The limit is 20 without a return and 19 after one; a touchback has its own count.
    // YardsToGoal must still hold the old spot here.
    const int f = G.YardsToGoal + G.KickReturnYards - G.KickDistance;
    if (kicker != 0) {
      PlayerSeasonStats& k = GameLine(kick, kicker);
      k.Punts = ToByte(static_cast<long long>(k.Punts) + 1);
      k.PuntYards = ToInt16(static_cast<long long>(k.PuntYards) + G.KickDistance);
      if (code == "OB"sv || code == "RD"sv || code == "FC"sv) {
        if (f > 0 && f <= 20) k.PuntsInside20 = ToByte(static_cast<long long>(k.PuntsInside20) + 1);
      } else if (code == "TB"sv) {
        k.PuntTouchbacks = ToByte(static_cast<long long>(k.PuntTouchbacks) + 1);
      } else {
        k.PuntReturnsAllowed = ToByte(static_cast<long long>(k.PuntReturnsAllowed) + 1);
        k.PuntReturnYardsAllowed = ToInt16(static_cast<long long>(k.PuntReturnYardsAllowed) + G.KickReturnYards);
        if (f > 0 && f <= 19) k.PuntsInside20 = ToByte(static_cast<long long>(k.PuntsInside20) + 1);
      }
    }
    G.TeamPunts[kick] += 1;
    G.TeamPuntYards[kick] += G.KickDistance;
    if (code == "FC"sv && returner != 0) GameLine(rec, returner).FairCatches = ToByte(static_cast<long long>(GameLine(rec, returner).FairCatches) + 1);
    if (Returned(code)) {
      if (returner != 0) {
        PlayerSeasonStats& r = GameLine(rec, returner);
        r.PuntReturns = ToInt16(static_cast<long long>(r.PuntReturns) + 1);
        r.PuntReturnYards = ToInt16(static_cast<long long>(r.PuntReturnYards) + G.KickReturnYards);
        if (G.KickReturnYards > r.PuntReturnLong) r.PuntReturnLong = G.KickReturnYards;
      }
      G.TeamPuntReturns[rec] += 1;
      G.TeamPuntReturnYards[rec] += G.KickReturnYards;
    }
  }
  if (G.TouchdownScored == "Y"sv && G.FumbleResult == "N"sv && returner != 0)
    GameLine(rec, returner).PuntReturnTouchdowns = ToByte(static_cast<long long>(GameLine(rec, returner).PuntReturnTouchdowns) + 1);
}

void ChargeLooseBall(int kick, int rec) {
  GameState& G = Game;
  // A man struck by the rolling ball is charged with the loose ball; otherwise it is the returner.
  // The recoverer below may belong to either side, so his line is looked up on the side that got
  // the ball.
  const int loser = BookedPlayer(rec, InRoster(Game.PuntHitPlayer != 0 ? Game.PuntHitPlayer : Game.PuntReturner));
  if (loser != 0) GameLine(rec, loser).Fumbles = ToByte(static_cast<long long>(GameLine(rec, loser).Fumbles) + 1);
  TeamStats.TeamFumbles[rec] += 1;
  // Getting its own fumble back costs the receiving side a fumble but no turnover.
  if (G.FumbleResult == "O"sv) G.TeamTurnovers[rec] += 1;
  const int recoverSide = G.FumbleResult == "O"sv ? kick : rec;
  if (InRoster(G.FumbleRecovererSlot)) {
    PlayerSeasonStats& r = GameLine(recoverSide, G.FumbleRecovererSlot);
    r.FumblesRecovered = ToByte(static_cast<long long>(r.FumblesRecovered) + 1);
    if (G.TouchdownScored == "Y"sv) r.FumbleTouchdowns = ToByte(static_cast<long long>(r.FumbleTouchdowns) + 1);
  }
}

void WriteLogSummary(int kick, int rec) {
  GameState& G = Game;
  if (G.PlayLogCount < 1 || G.InternetClientActive == "Y"sv) return;
  PuntSummaryFacts f;
  f.KickingAbbreviation = Abbreviation(kick);
  f.ReceivingAbbreviation = Abbreviation(rec);
  f.KickerName = LastName(kick, Punt.KickingPlayer);
  f.ReturnerName = G.OffensePlayCall == "PUNTQUICK"sv && Punt.QuickKickReturner != 0 ? LastName(rec, Punt.QuickKickReturner)
                                                                                    : Punt.ReturnerName;
  f.BlockerName = Game.KickBlockerName;
  if (G.PuntHitReceiver == 1) f.StruckName = LastName(rec, Game.PuntHitPlayer);
  f.Code = G.KickResultCode;
  f.Distance = G.KickDistance;
  f.ReturnYards = G.KickReturnYards;
  f.FumbleResult = G.FumbleResult;
  f.Touchdown = G.TouchdownScored == "Y"sv;
  f.PenaltyEnforced = G.PenaltyEnforced == "Y"sv || G.TackOnPenaltyYards != 0;
  f.TackOnYards = G.TackOnPenaltyYards;
  f.PenaltyYards = G.PenaltyYards;
  f.PenaltyName = G.PenaltyName;
  CurrentPlayLogEntry().Summary = PuntLogSummary(f);
  // A returned punt shows its yards as the result, the others their code.
  if (PlayIndexKept()) G.PlayResultText[PlayIndex()] = G.KickResultCode == "RET"sv ? Str(static_cast<long long>(G.KickReturnYards)) : G.KickResultCode.str();
}

// A punt safety is credited to a player of the scoring side, picked as a sacker with that side
// on defence.
int SafetyCredit(int scoringSide) {
  GameState& G = Game;
  // FindSacker works on Game's current sides, so the scoring side is put on defence for the call
  // and both sides are restored afterwards. SackerSlot is cleared first, otherwise an earlier
  // play's sacker could get the credit when nobody is found.
  const uint16_t off = G.OffenseSide, def = G.DefenseSide;
  G.DefenseSide = static_cast<uint16_t>(scoringSide);
  G.OffenseSide = static_cast<uint16_t>(OtherSide(scoringSide));
  G.SackerSlot = 0;
  Call(Engine.FindSacker);
  G.OffenseSide = off;
  G.DefenseSide = def;
  return InRoster(G.SackerSlot);
}

void ScoreSafety(int scorer) {
  GameState& G = Game;
  // The points go in first because the scoring line below quotes the score after the safety, side
  // 1 before side 2.
  AddPoints(scorer, 2);
  G.TeamSafeties[scorer] += 1;
  const int credited = SafetyCredit(scorer);
  if (credited != 0) GameLine(scorer, credited).Safeties = ToByte(static_cast<long long>(GameLine(scorer, credited).Safeties) + 1);
  const std::string line = PadField(G.PlayTimeText + Location(scorer) + " Safety " + LastName(scorer, credited), 82) + " " +
                           RightJustify(Trim(Str(static_cast<long long>(G.TeamScore[1]))), 2) + "-" +
                           Trim(Str(static_cast<long long>(G.TeamScore[2])));
  AddScoringLine(line);
  StampPlayScore();
}

void TwoMinuteInPlay() {
  GameState& G = Game;
  const int q = G.GameQuarter;
  // The warning comes when this play crosses the mark, from 121 seconds or more down to 120 or
  // less. ClockBeforePlay must therefore hold the time at the kick, and the play's seconds must
  // already be off the clock.
  if (LeagueRules.TwoMinuteWarning != 0 && (q == 2 || (q >= 4 && q <= 7)) && G.ClockBeforePlay >= 121 &&
      G.QuarterSecondsLeft <= 120) {
    G.FatigueBreakUpdate = 1;
    Call(Engine.UpdateFatigueMeters);
    G.FatigueBreakUpdate = 0;
    G.TwoMinuteWarningInPlay = 1;
    G.ClockStopped = "Y";
    OpenNarrationLine("Two Minute Warning");
    SetCurrentLineCode(99);
  }
}

void TellAfterCatch(int kick, int rec) {
  GameState& G = Game;
  // A touchdown skips the summary, and a struck receiver whose ball the kicking side recovers gets
  // only the possession line.
  if (G.TouchdownScored == "Y"sv) return;
  if (G.PuntHitReceiver == 1 && G.FumbleResult == "O"sv) {
    OpenNarrationLine(Trim(Location(kick)) + " ball!");
    return;
  }
  if (G.FumbleResult == "D"sv) {
    OpenNarrationLine(Trim(Location(rec)) + " got it back");
    SetCurrentLineCode(1);
  }
  // Set before the distance and return lines are added, so those lie outside the play's own lines.
  Narration.PlayEndLine = Narration.NarrationLineCount;
  const int r = RandomRoll(10);
  const std::string d = Str(static_cast<long long>(G.KickDistance));
  std::string line;
  if (r <= 2) line = "Punt of" + d;
  else if (r <= 4) line = Trim(d) + " yard punt";
  else line = "Punt of" + d + " yards";
  if (G.KickDistance > 59 && G.KickReturnYards < 20) line += "!";
  OpenNarrationLine(line);
  if (G.FumbleResult != "N"sv)
    OpenNarrationLine((RandomRoll(10) <= 3 ? "punt return of " : "return of ") + Trim(Str(static_cast<long long>(G.KickReturnYards))));
}

// ---- The stages of the play ----

struct PuntContext {
  int kick = 1, rec = 2;
  bool freeKick = false;
};

void FairCatchAndReturn(const PuntContext& c, bool secondPass);
void LooseBallsAndAfter(const PuntContext& c);

// Carries the punt up to the moment the ball comes down. It ends early on a no-play, a foul before
// the snap, a fake or bad snap, or a decision for a human coach; otherwise it goes straight on to
// FairCatchAndReturn.
void FirstPass(PuntContext& c) {
  GameState& G = Game;
  const int kick = c.kick, rec = c.rec;
  // Set-up narration.
  SpecialTeams.BuildPlayNarration();
  TellSetUp(kick);
  if (G.OffensePlayCall != "PUNTQUICK"sv && OneIn(3)) SpecialTeams.AddWindComment();
  // Pre-snap clock.
  if (!RunPreSnapClock(kick)) return;
  // Resets.
  G.PreSnapFoul = "N";
  G.NoHuddleOn = "N";
  G.PuntCoverageBonus = 0;
  G.BackfieldSet = 0;
  Narration.FlagNarrationLine = 0;
  Narration.FirstDownNarrationLine = 0;
  G.TouchdownScored = "N";
  G.KickReturnYards = 0;
  G.KickResultCode = "RET";
  if (ManualEntryOn()) {
    Punt.ManualEntryPuntResult = ManualCode(Punt.ManualEntryPuntSelection, Punt.ManualEntryPuntResult);
    G.KickResultCode = Punt.ManualEntryPuntResult;
  }
  // Games played, the log entry and the call texts.
  MarkPlayed(kick, League.HolderPlayer[kick]);
  MarkPlayed(kick, League.LongSnapperPlayer[kick]);
  MarkPlayed(kick, League.Punter[kick]);
  MarkPlayed(rec, Game.PuntReturner);
  const std::string& call0 = G.OffensePlayCall;
  // A fake gets no entry here because the scrimmage play opens its own. The call is read before a
  // bad snap can change it.
  if (call0 != "FAKERUN"sv && call0 != "FAKEPASS"sv) OpenLogEntry(c.freeKick);
  WriteCallTexts(kick);
  G.FieldRedrawPending = "Y";
  G.DefensiveCall = "BASIC";
  // Foul flags.
  bool preSnapFoul = false;
  G.PenaltyOnPlay = "N";
  if (!c.freeKick) {
    // The league's penalty level scales the chances: level 10 gives m = 1 and a flag on 15 of 100
    // punts, level 20 gives m = 2 and 30 of 100. A foul before the snap needs 10 * m above a roll
    // of 1 to 656, which is 9 chances in 656 at level 10.
    const double m = 1 + 0.1 * (LeagueRules.PenaltyLevel - 10);
    preSnapFoul = 10 * m > RandomRoll(656);
    if (15 * m >= RandomRoll(100)) {
      G.PenaltyOnPlay = "Y";
      // Older seasons lose some flags. The roll gives 1961 to 2000 and is held against the older
      // team's year, so teams up to 1961 always pass, teams after 2000 never do, and those that
      // pass drop two flags in ten.
      if (RandomRoll(40) + 1960 >= std::min(SeasonYear(kick), SeasonYear(rec)) && RandomRoll(10) < 3) G.PenaltyOnPlay = "N";
    }
    if (G.TakeDelayPenalty == 1 && !ManualEntryOn()) preSnapFoul = true;
    if (G.LooseBallOnPlay == 1) G.PenaltyOnPlay = "N";
    if (preSnapFoul) ResetNarrationLines();
    // Going for the block gives a further 7 percent chance at level 10, even where the flag was
    // taken away above. The ban below comes last because it must override this too.
    if (G.PuntReturnCall == "BLOCK"sv && 7 * m >= RandomRoll(100)) G.PenaltyOnPlay = "Y";
    if (G.PenaltyAllowed == 0 || (G.GameQuarter > 4 && LeagueRules.LeagueType == "C"sv)) G.PenaltyOnPlay = "N";
  }
  const GameCode& cover = G.SideCoverageType[rec];
  G.CoverageType = cover == "MAN"sv || cover == "ZONE"sv ? cover : "MAN";
  G.ClockStopped = "Y";
  // An empty code means nothing has been decided. Later steps fill it in, and FairCatchAndReturn
  // turns what is still open into a return.
  G.KickResultCode = ManualEntryOn() ? Punt.ManualEntryPuntResult : "";
  G.PenaltyEnforced = "N";
  // The pre-snap foul ends the play before the kick.
  if (!c.freeKick) {
    G.PlayDecisionCode = "1";
    if (Session.CoachType[rec] != "H"sv) {
      const bool trails = G.TeamScore[rec] < G.TeamScore[kick];
      if (G.YardsToGoal < 6 || (G.QuarterSecondsLeft < 300 && trails)) G.PlayDecisionCode = "2";
    }
    // This stands after the delay penalty was forced, so penalty level 0 and manual entry suppress
    // that foul as well.
    if (LeagueRules.PenaltyLevel == 0 || ManualEntryOn()) preSnapFoul = false;
    if (preSnapFoul) {
      // The kicking side commits 92 of 100 of these fouls. The punt is then not played at all: the
      // log shows the penalty and the play box returns to the offence's call.
      G.PreSnapFoul = RandomRoll(100) <= 92 ? "OFFPRE" : "DEFPRE";
      Call(Engine.CheckPlayPenalties);
      if (G.PlayLogCount >= 1)
        CurrentPlayLogEntry().Summary = PadField(Abbreviation(kick) + " Pen " + Trim(Str(static_cast<long long>(std::abs(G.PenaltyYards)))) +
                                                     "(" + G.PenaltyName + ")",
                                                 BoxTextLine::SummaryWidth);
      G.PlayboxState = "OFFENSE";
      if (!Instant()) SaveGameSnapshot();
      ResetPlayState();
      return;
    }
  } else {
    // A free kick is always fielded for a return; it also skips the foul, block and bad-snap
    // steps.
    G.PuntReturnCall = "RETURN";
  }
  // A provisional tackler.
  {
    // Any player of the kicking side's defensive lineups will do for now. FindTackler replaces him
    // after the snap is settled, if that hook is set.
    const int lineup = RandomRoll(11);
    const int slot = RandomRoll(11);
    G.TacklerRosterSlot = InRoster(League.DefenseLineups[kick][std::min(lineup, DefenseFormationCount)][slot]);
  }
  const std::string call = G.OffensePlayCall;
  const bool quick = call == "PUNTQUICK"sv;
  Punt.KickingPlayer = quick ? LineupSlot(kick, 6) : InRoster(League.Punter[kick]);
  const int kicker = Punt.KickingPlayer;
  if (!c.freeKick) {
    // The block.
    const PlayerSeasonStats& realKicker = Real(kick, kicker);
    const int chance = PuntBlockChance(realKicker.Punts, realKicker.PuntsBlocked, G.YardsToGoal, G.PuntReturnCall,
                                       League.KickBlockerCount[rec]);
    if (!ManualEntryOn()) {
      if (chance >= RandomRoll(1000)) G.KickResultCode = "BK";
      // A defence watching for a fake rushes less, so nine of its ten blocks are taken back.
      if (G.KickResultCode == "BK"sv && G.WatchFakePunt == "Y"sv && RandomRoll(10) < 10) G.KickResultCode = "";
    }
    // The bad snap.
    G.PuntPlayCall = G.OffensePlayCall;
    if (!ManualEntryOn() && G.KickResultCode != "BK"sv) {
      const int snapper = InRoster(League.LongSnapperPlayer[kick]);
      const PlayerIdentity none{};
      const PlayerIdentity& id = snapper != 0 ? League.SlotPlayerIds[kick][snapper] : none;
      const int blocking = id.RunBlockingBase + id.PassBlockingBase;
      int v = 0;
      // The weights concern seasons after 2001 and a man without a long-snapper rating. A
      // non-centre with blocking 2 collects v = 1 + 3 + 3 = 7, and the odds become 10 * 2 + 300 /
      // 7, or about one bad snap in 62. A rated snapper with blocking 5 stays at v = 1 and one in
      // 350. The floor is one in 30.
      if (SeasonYear(kick) > 2001 && id.LongSnapper == 0) {
        v += 1;
        const std::string pos = Trim(id.OffensePosition);
        if (pos != "C"sv && pos != "C-G"sv && pos != "C-T"sv && pos != "OL"sv) v += 3;
        if (blocking < 3) v += 3;
      }
      v = std::clamp(v, 1, 15);
      G.BadSnapOdds = std::max(10.0 * blocking + 300.0 / v, 30.0);
      // Two small risks come on top of the odds: one in 2000 for everybody, and one in 400 when
      // the punter has real rushing attempts.
      const bool bad = RandomRoll(static_cast<int32_t>(G.BadSnapOdds)) == 1 || OneIn(2000) ||
                       (Real(kick, League.Punter[kick]).RushAttempts > 0 && OneIn(400));
      if (bad) {
        G.KickResultCode = "F";
        G.OffensePlayCall = OneIn(3) ? "FUMBLEPUNT-RUN" : "FUMBLEPUNT";
        if (quick && G.OffensePlayCall == "FUMBLEPUNT-RUN"sv && Real(kick, kicker).Punts <= RandomRoll(2) && OneIn(7)) {
          G.OffensePlayCall = "FUMBLEPUNT-RUN";
          if (OneIn(10)) G.OffensePlayCall = "FUMBLEPUNT";
        }
      }
    }
    // The estimates and the returner's fumble.
    Estimate([&] {
      double base = RealPuntAverage(kick, kicker, quick ? 25 : 30);
      ComputePuntDistance(base);
      DrawReturn(rec, Game.PuntReturner, RealReturnAverage(rec, Game.PuntReturner, 3));
    });
    // Rolled after the estimates so that the play's own fumble result is the one that remains. A
    // return rolls it again later.
    if (!ManualEntryOn()) G.FumbleResult = RollReturnerFumble(rec, Game.PuntReturner);
    Punt.BlockChance = PuntBlockEstimate(realKicker.Punts, realKicker.PuntsBlocked, G.YardsToGoal) / 10.0;
    // The block estimate is in thousandths; the division by 10 above turns 12 into 1.2 percent for
    // the analysis.
    if (PlayIndexKept()) Punt.PlayAnalysisPuntBlockChance[PlayIndex()] = Punt.BlockChance;
  } else {
    G.KickResultCode = "RET";
  }
  // Fakes and bad snaps go to the scrimmage driver.
  const std::string& now = G.OffensePlayCall;
  if (now == "FAKERUN"sv) {
    G.PlayCategory = 1;
    G.BallCarrier = InRoster(League.Punter[kick]);
  } else if (now == "FAKEPASS"sv) {
    G.PlayCategory = 2;
    G.BallCarrier = LineupSlot(kick, 5);
  }
  static const char* const hashes[] = {"L+", "L", "M", "R", "R+"};
  // Every hash spot is equally likely. It is seen from the kicking side and is mirrored when
  // possession changes.
  G.NextBallHash = hashes[RandomRoll(5) - 1];
  if (now == "FUMBLEPUNT"sv || now == "FUMBLEPUNT-RUN"sv || now == "FAKERUN"sv || now == "FAKEPASS"sv) {
    const int runner = quick ? kicker : InRoster(League.Punter[kick]);
    // Only a bad snap has an entry to take back, because a fake skipped OpenLogEntry. Without this
    // step the play would appear twice in the log and the film.
    if (now == "FUMBLEPUNT"sv || now == "FUMBLEPUNT-RUN"sv) {
      // The scrimmage driver opens the play's own log entry and film record.
      if (G.PlayLogCount > 0) --G.PlayLogCount;
      if (G.FilmRecordCount > 0) --G.FilmRecordCount;
    }
    if (now == "FUMBLEPUNT"sv) {
      G.PlayCategory = 1;
      G.BallCarrier = runner;
      G.FumbleResult = "Y";
    } else if (now == "FAKERUN"sv || now == "FUMBLEPUNT-RUN"sv) {
      G.PlayCategory = 1;
      G.BallCarrier = runner;
    } else {
      G.PlayCategory = 2;
      G.PasserSlot = InRoster(League.Punter[kick]);
    }
    Call(SpecialTeams.RunScrimmagePlay);
    // The scrimmage play finishes everything itself, so none of the punt's later stages may run.
    return;
  }
  // The tackler.
  if (Engine.FindTackler) G.TacklerRosterSlot = Engine.FindTackler(call);
  // Out of bounds and downed by kind.
  GameCode& code = G.KickResultCode;
  if (!ManualEntryOn() && code != "BK"sv) {
    // A deep punt leaves play 5 times in 100, and a third of those are downed in the field
    // instead; a pooch or quick kick goes out 2 times in 100. A sideline punt goes out in 92 of
    // 100 from 45 yards or nearer, 75 up to 55 yards and 65 from farther back.
    if (call == "PUNTDEEP"sv) {
      if (RandomRoll(100) <= 5) {
        code = "OB";
        if (OneIn(3)) code = "RD";
      }
    } else if (call == "PUNTPOOCH"sv || call == "PUNTQUICK"sv) {
      if (RandomRoll(100) <= 2) code = "OB";
    } else if (call == "PUNTSIDELINE"sv) {
      const int limit = G.YardsToGoal <= 45 ? 93 : G.YardsToGoal <= 55 ? 76 : 66;
      if (RandomRoll(100) < limit) code = "OB";
    }
  }
  // The distance.
  double base = RealPuntAverage(kick, kicker, 30);
  G.KickDistance = static_cast<int16_t>(ComputePuntDistance(base));
  // A very short punt rolls out of bounds: up to 21 yards always, 25 yards in six of ten rolls,
  // and 31 yards or more never by this test.
  if (!ManualEntryOn() && G.KickDistance <= RandomRoll(10) + 20) code = "OB";
  // Clears an out-of-bounds result drawn above, so a free kick stays in play unless it reaches the
  // goal line.
  if (c.freeKick) code = "";
  if (code == "BK"sv) {
    // A blocked punt ends 6 to 15 yards behind the line, so its distance is negative.
    G.KickDistance = static_cast<int16_t>(ManualEntryOn() ? Val(ManualEntry.METext[8]) : -RandomRoll(10) - 5);
  }
  const int ytg = G.YardsToGoal;
  // A ball that reaches the goal line is a touchback, cut to the yards available so the punter's
  // yardage does not run past the field.
  if (G.KickDistance >= ytg && code != "BK"sv) {
    code = "TB";
    G.KickDistance = static_cast<int16_t>(ytg);
  }
  // A ball nobody touches gains 1 to 8 yards, and one time in three up to 8 more. From 40 yards
  // out, a 36-yard punt that rolls 8 would reach 44; two times in ten it is a touchback, otherwise
  // it dies 1 to 5 yards short of the goal line.
  if (G.PuntReturnCall == "LETROLL"sv && code != "TB"sv && code != "BK"sv) {
    int rolled = G.KickDistance + RandomRoll(8);
    if (OneIn(3)) rolled += RandomRoll(8);
    code = OneIn(3) ? "OB" : "RD";
    if (rolled >= ytg) {
      if (RandomRoll(10) <= 2) {
        code = "TB";
        rolled = ytg;
      } else {
        rolled = ytg - RandomRoll(5);
      }
    }
    G.KickDistance = static_cast<int16_t>(rolled);
  }
  if (!c.freeKick && !ManualEntryOn()) {
    // A punt over the returner's head cannot be caught and is settled as downed or out of bounds
    // below. At 68 yards or more this is certain, at 59 it takes a roll of 1, and from 56 yards
    // there is a further one-in-20 chance.
    Game.PuntOutkicksReturner =
        (G.KickDistance >= RandomRoll(10) + 58 || (G.KickDistance >= RandomRoll(15) + 55 && OneIn(20))) ? 1 : 0;
  }
  // A called fair catch needs a catchable ball still in play and more than 10 yards of flight.
  // Within 2 to 4 yards of the goal line it becomes a touchback once in 30.
  if (!ManualEntryOn() && G.PuntReturnCall == "FAIRCATCH"sv && G.KickDistance > 10 && Game.PuntOutkicksReturner == 0 &&
      code != "RD"sv && code != "OB"sv && code != "TB"sv && code != "BK"sv && Punt.PuntReturnChosen != 1) {
    code = "FC";
    if (OneIn(30) && ytg - G.KickDistance <= RandomRoll(3) + 1) {
      code = "TB";
      G.KickDistance = static_cast<int16_t>(ytg);
    }
  }
  if (Game.PuntOutkicksReturner == 1 && code != "OB"sv && code != "RD"sv && code != "TB"sv)
    code = call == "PUNTSIDELINE"sv ? "OB" : "RD";
  // Manual entry.
  if (ManualEntryOn()) code = ManualCode(Punt.ManualEntryPuntSelection, Punt.ManualEntryPuntResult);
  // The kick told.
  DescribePunt();
  const int zone = LandingZone(ytg - G.KickDistance);
  G.BallSpotYardLine = static_cast<int16_t>(zone);
  // The decision point of a human receiving coach.
  if (Session.CoachType[rec] == "H"sv && !ManualEntryOn() && zone >= 1 && zone < RandomRoll(5) + 17 && code != "OB"sv &&
      code != "BK"sv && code != "RD"sv && !c.freeKick && !quick) {
    Narration.NarrationFirstLine = 1;
    // The bonus runs from -1 to -3 and stays in Game for the return after the coach has answered.
    // At -1 no remark is made.
    G.PuntCoverageBonus = -RandomRoll(3);
    if (G.PuntCoverageBonus == -3) {
      const int r = RandomRoll(10);
      OpenNarrationLine(r >= 3 && r <= 4 ? "excellent punt coverage" : "excellent coverage");
    } else if (G.PuntCoverageBonus == -2) {
      const int r = RandomRoll(10);
      OpenNarrationLine(r >= 3 && r <= 4 ? "good punt coverage" : "good coverage");
    }
    OpenNarrationLine("it should land inside the " + Trim(Str(static_cast<long long>(zone))));
    OpenNarrationLine("return, fair catch or let roll?");
    SetCurrentLineCode(1);
    // The expected return, for the analysis only.
    const PlayerSeasonStats& k = Real(kick, kicker);
    const double A = RealReturnAverage(rec, Game.PuntReturner, 3);
    double j = 0;
    // A punter with more than 15 returns allowed shifts the estimate by the difference between his
    // allowed average and the returner's, at most 5 yards either way. Allowing 12 against a
    // returner's 8 adds about 4.
    if (k.PuntReturnsAllowed > 15) j = std::clamp(k.PuntReturnYardsAllowed / (k.PuntReturnsAllowed + 0.01) - A, -5.0, 5.0);
    double kk = 3;
    const std::string& type = League.SlotTeam[kick].TeamType;
    if (type == "P"sv && LeagueRules.SpecialTeamsCoverage != 0 && k.PuntReturnsAllowed >= 10)
      kk = 3 - std::clamp(k.PuntReturnYardsAllowed / (k.PuntReturnsAllowed + 0.1), -1.0, 1.0);
    if (LeagueRules.SpecialTeamsCoverage != 0) {
      if (type == "P"sv) j = 0.25 * (kk - League.SpecialTeamsCoverage[kick]) + j;
      else if (type == "D"sv) j = j / 2 + 0.5 * (3 - League.SpecialTeamsCoverage[kick]);
    }
    for (int i = 1; i <= 3; ++i) {
      const int gunner = InRoster(League.SpecialTeamsGunners[kick][i]);
      if (gunner == 0 || League.SlotPlayerUsage[kick][gunner].CoverageRating != 0) continue;
      const std::string off = Trim(League.SlotPlayerIds[kick][gunner].OffensePosition);
      const std::string def = Trim(League.SlotPlayerIds[kick][gunner].DefensePosition);
      const bool skill = off == "RB"sv || off == "RB-WR"sv || off == "WR"sv || off == "TE"sv || off == "TE-WR"sv;
      // Each unrated gunner who plays neither an offensive skill position nor defence behind the
      // line adds 2 yards, so three linemen as gunners add 6.
      if (!skill && (def.empty() || def == "DL"sv || def == "DE"sv || def == "DT"sv)) j += 2;
    }
    const double expected = k.PuntReturnsAllowed > 0 ? A + j : A;
    DrawReturn(rec, Game.PuntReturner, expected);
    // The draw above served the analysis alone. Its touchdown mark has to go before the coach sees
    // the play, or the unanswered punt would already count as scored.
    G.KickReturnYards = 0;
    G.TouchdownScored = "N";
    WritePlayNotes(kick, rec);
    Call(Engine.ShowPlayByPlay);
    G.PlayboxState = "PUNTRETURN-2";
    Call(Engine.SetPlaybox);
    // Shows the last three lines, with the question at the end.
    Narration.NarrationFirstLine = static_cast<int16_t>(std::max(1, Narration.NarrationLineCount - 2));
    // The play rests here with its code and distance kept in Game until the coach's answer brings
    // RunPuntPlay back.
    return;
  }
  FairCatchAndReturn(c, false);
}

// Decides fair catch or return, directly after the kick or after the coach's answer. It relies on
// the KickDistance and KickResultCode left by FirstPass, and clears touchdown and return yards
// because the estimates may have used them.
void FairCatchAndReturn(const PuntContext& c, bool secondPass) {
  GameState& G = Game;
  const int kick = c.kick, rec = c.rec;
  const std::string call = G.OffensePlayCall;
  GameCode& code = G.KickResultCode;
  
  G.PlayboxState = "PUNTRETURN";
  if (call != "PUNTQUICK"sv) Punt.KickingPlayer = InRoster(League.Punter[kick]);
  const int kicker = Punt.KickingPlayer;
  G.TouchdownScored = "N";
  G.KickReturnYards = 0;
  if (G.PlayLogCount >= 1 && G.InternetClientActive != "Y"sv) CurrentPlayLogEntry().DefenseCall = PuntReturnCallText(G.PuntReturnCall, true);
  const int ytg = G.YardsToGoal;
  // The fair catch.
  if (PuntKind(call) && code != "F"sv && code != "TB"sv && code != "OB"sv && code != "RD"sv && code != "BK"sv) {
    // A side without a punter on its roster kicks with slot 0, which has no statistics line.
    PlayerSeasonStats* k = kicker != 0 ? &League.SlotPlayerStats[RealStatSet][kick][kicker] : nullptr;
    const double P = k ? k->Punts : 0;
    // More returns allowed than punts would make P - A negative below, so the figure is cut to the
    // number of punts, in the season line itself.
    if (k && k->PuntReturnsAllowed > k->Punts) k->PuntReturnsAllowed = k->Punts;
    const double A = k ? k->PuntReturnsAllowed : 0;
    const PlayerSeasonStats& ret = Real(rec, Game.PuntReturner);
    double f = ret.FairCatches;
    const double r = ret.PuntReturns;
    // Seasons before 1950 may lack fair catches. For a returner with more than 5 returns about a
    // third of them is assumed: 20 returns give 6.8.
    if (SeasonYear(rec) < 1950 && f == 0 && r > 5) f = 0.34 * r;
    // Scales the returner's fair catches by the share of this punter's kicks that are not
    // returned, with 0.48 as the neutral share. For 10 fair catches, 20 returns and a punter with
    // 30 of 60 returned, f = 10 * 0.5 / 0.48 = 10.4, or 10.9 after the factor 1.05. The roll over
    // 20 + 10 chances then gives a fair catch in 10 of 30.
    f = std::min(f * (P - A) / std::max(P, 1.0) / 0.48, r);
    if (OneIn(5)) f = 0;
    if (r < RandomRoll(10) && ret.FairCatches > 0) f = 1;
    if (SeasonYear(rec) == 1965) f *= 0.61;
    f *= 1.05;
    const int32_t total = static_cast<int32_t>(r) + ret.FairCatches;
    if (f >= RandomRoll(std::max(total, 1)) && !c.freeKick && !ManualEntryOn() && G.KickDistance > 20 && Punt.PuntReturnChosen != 1) {
      code = "FC";
      // Within 3 to 7 yards of the goal line the returner nearly always leaves the ball alone. A
      // third of these become touchbacks; of the rest two thirds go out of bounds and one third
      // are downed.
      if (RandomRoll(100) < 100 && ytg - G.KickDistance <= RandomRoll(5) + 2) {
        code = "OB";
        if (OneIn(3)) code = "RD";
        if (OneIn(3)) {
          code = "TB";
          G.KickDistance = static_cast<int16_t>(ytg);
        }
      }
    }
    if (c.freeKick && code == "RET"sv && Session.CoachType[rec] != "H"sv && G.GameQuarter == 4) {
      const int margin = std::abs(G.TeamScore[1] - G.TeamScore[2]);
      if (margin > 21 && G.KickDistance > 20 && OneIn(2)) code = "FC";
      if (code == "RET"sv && G.QuarterSecondsLeft < 240 && OneIn(2)) code = "FC";
      const int visitor = 1;  // side 1 is the visiting side
      if (code == "RET"sv && G.TeamScore[visitor] - G.TeamScore[OtherSide(visitor)] >= 30 && OneIn(2)) code = "FC";
    }
    if (!ManualEntryOn() && G.PuntReturnCall == "FAIRCATCH"sv && G.KickDistance > 10 && G.KickDistance < ytg) code = "FC";
    // Comes last so that a coach who chose to return gets his return even when a fair catch was
    // drawn above.
    if (secondPass && G.PuntReturnCall == "RETURN"sv) code = "RET";
  }
  
  if (PuntKind(call) && code != "BK"sv && code != "F"sv && code != "OB"sv && code != "TB"sv && code != "FC"sv && code != "RD"sv &&
      G.PuntReturnCall != "LETROLL"sv)
    code = "RET";
  // The return average.
  int returner = Game.PuntReturner;
  Punt.QuickKickReturner = 0;
  if (call == "PUNTQUICK"sv) {
    // Slot 10 or 11 of the defensive lineup, the deep men on the field, fields a quick kick.
    returner = DefenseLineupSlot(rec, RandomRoll(2) + 9);
  }
  double A = RealReturnAverage(rec, returner, 5);
  const PlayerSeasonStats& k = Real(kick, kicker);
  if (k.PuntReturnsAllowed > 0)
    A = A + static_cast<double>(k.PuntReturnYardsAllowed) / k.PuntReturnsAllowed - (LeagueRules.RulesYear < 1960 ? 6 : 8);
  // Seasons before 1945 shift the average by 7 yards, up for an old kicking side and down for an
  // old receiving side. Two old teams cancel out, and the floor below prevents a negative average.
  if (SeasonYear(kick) < 1945) A += 7;
  if (SeasonYear(rec) < 1945) A -= 7;
  A = std::max(A, 0.0);
  Punt.PuntReturnAverage = A;
  if (call == "PUNTQUICK"sv) Punt.QuickKickReturner = DefenseLineupSlot(rec, RandomRoll(2) + 9);
  // By code.
  if (code == "RET"sv) {
    if (!ManualEntryOn() && G.TouchdownScored != "Y"sv) G.FumbleResult = RollReturnerFumble(rec, Game.PuntReturner);
    G.KickReturnYards = static_cast<int16_t>(DrawReturn(rec, Game.PuntReturner, A));
    // DrawReturn may have scored the touchdown, and a man who reached the goal line did not
    // fumble. This has to follow the draw.
    if (G.TouchdownScored == "Y"sv) G.FumbleResult = "N";
    // On a long return the kicker is often the last man back: from 26 yards on he makes the tackle
    // one time in three.
    if (OneIn(3) && G.KickReturnYards > RandomRoll(10) + 15) G.TacklerRosterSlot = kicker;
  } else if (code == "FC"sv) {
    if (OneIn(7) && G.TouchdownScored != "Y"sv) G.FumbleResult = RollReturnerFumble(rec, Game.PuntReturner);
    if (G.TouchdownScored == "Y"sv) G.FumbleResult = "N";
  }
  // The analysis entry.
  if (PlayIndexKept()) Punt.PlayAnalysisPuntReturn[PlayIndex()] = A;
  Punt.HostTackler = {G.TacklerRosterSlot, kick};
  Punt.HostKicker = {kicker, kick};
  Punt.HostReturner = {call == "PUNTQUICK"sv ? DefenseLineupSlot(rec, 11) : Game.PuntReturner, rec};
  LooseBallsAndAfter(c);
}

// The penalty on the punt, decided before the kick and given its kind now. True when an
// enforced foul replaces the punt.
bool PenaltyOnPunt(const PuntContext& c) {
  GameState& G = Game;
  const GameCode& code = G.KickResultCode;
  if (c.freeKick || G.SafetyScored == "Y"sv) return false;
  if (code == "BK"sv && G.TouchdownScored == "Y"sv) return false;
  if (!ManualEntryOn()) {
    // No flag on a punt already complicated by a loose ball, and seven in ten are dropped when
    // there was no return.
    if (LeagueRules.PenaltyLevel == 0 || G.FumbleResult != "N"sv || G.PuntHitReceiver == 1 ||
        (!Returned(code) && RandomRoll(10) <= 7))
      G.PenaltyOnPlay = "N";
    if (G.PenaltyOnPlay != "Y"sv) Narration.FlagNarrationLine = 0;
  }
  std::string kind;
  if (G.PenaltyOnPlay == "Y"sv && !ManualEntryOn()) {
    const int r = RandomRoll(100);
    const bool block = G.PuntReturnCall == "BLOCK"sv;
    // On a return the illegal block leads: 80 clips, 10 offence and 10 defence in 100, or 70, 15
    // and 15 with a block called. Without a return there is nobody to clip for, and most fouls
    // fall on the defence.
    if (Returned(code)) kind = r <= (block ? 70 : 80) ? "CLIP" : r <= (block ? 85 : 90) ? "OFF" : "DEF";
    else kind = r <= (block ? 5 : 10) ? "OFF" : "DEF";
    if (kind == "OFF"sv && LeagueRules.PenaltySpecialSituations[0] != 0 && G.YardsToGoal + G.KickReturnYards - G.KickDistance > 89)
      kind = "";
  }
  if (ManualEntryOn()) {
    G.PenaltyOnPlay = "N";
    if (ManualEntry.FoulListIndex > 3) {
      G.PenaltyOnPlay = "Y";
      kind = ManualEntry.FoulListText == "Off Illegal Blk"sv ? "CLIP" : UCase(Left(ManualEntry.FoulListText, 3));
      G.PenaltyYards = 0;
    }
  }
  if (G.PenaltyOnPlay != "Y"sv || kind.empty()) return false;
  G.PreSnapFoul = kind;
  if (kind == "OFF"sv) {
    G.TackOnPenaltyYards = 0;
    // Option 2 asks for the kicking side's foul to be added to the end of the punt instead of
    // replaying it. A declined foul must clear the option, or the next test could take it for a
    // tack-on.
    G.PuntPenaltyOption = LeagueRules.PenaltySpecialSituations[0] != 0 ? 2 : 0;
    Call(Engine.CheckPlayPenalties);
    if (G.PenaltyAutoDeclined == "Y"sv) {
      G.PuntPenaltyOption = 0;
      G.TackOnPenaltyYards = 0;
    }
  } else if (kind == "DEF"sv) {
    Call(Engine.CheckPlayPenalties);
  } else if (kind == "CLIP"sv) {
    G.ReturnTeamFoul = "Y";
    Call(Engine.CheckPlayPenalties);
  } else {
    return false;
  }
  // The yards are added to the punt, so the play stands and the enforcement mark is lowered. The
  // mark would otherwise send the punt back as replaced just below.
  if (G.PuntPenaltyOption == 2 && G.PenaltyEnforced == "Y"sv) {
    G.PlayStands = "Y";
    G.TackOnPenaltyYards = G.PenaltyYards;
    G.PenaltyEnforced = "N";
    return false;
  }
  if (G.PenaltyEnforced == "Y"sv && G.ReturnTeamFoul != "Y"sv) {
    G.TouchdownScored = "N";
    G.PlayboxState = "OFFENSE";
    UpdateDownAndDistance();
    DecideClockStoppage();
    return true;
  }
  // A clip on the return does not replace the punt, but it takes the touchdown away.
  if (G.PenaltyEnforced == "Y"sv) G.TouchdownScored = "N";
  return false;
}

void LooseBallsAndAfter(const PuntContext& c) {
  GameState& G = Game;
  const int kick = c.kick, rec = c.rec;
  const GameCode& code = G.KickResultCode;
  
  G.PlayCategory = 3;
  if ((SameCode(code, "BK") || SameCode(code, "F")) && !ManualEntryOn()) {
    G.YardsGained = static_cast<int16_t>(-RandomRoll(7) - 7);
    if (G.YardsToGoal < 70 && OneIn(10)) G.YardsGained = static_cast<int16_t>(-RandomRoll(15) - 15);
    if (-G.YardsGained >= 100 - G.YardsToGoal) G.SafetyScored = "Y";
  }
  // The loose ball and the reception.
  if (!SameCode(code, "RET")) G.FumbleResult = "N";
  G.PuntHitReceiver = 0;
  Game.PuntHitPlayer = 0;
  SpecialTeams.DescribePuntCatch();
  // A receiving player the rolling ball struck was on the field for the down: his loose ball
  // is charged to his line, which the season keeps only for a player who played.
  MarkPlayed(rec, Game.PuntHitPlayer);
  if (G.FumbleResult == "Y") Call(Engine.ResolveFumble);
  // Cleared before the blocked ball is resolved, so a "Y" read below was set after this line.
  G.SafetyScored = "N";
  if (SameCode(code, "BK")) {
    // A blocked punt is always a loose ball, and resolving it decides which side recovers.
    G.FumbleResult = "Y";
    Call(Engine.ResolveFumble);
  }
  if (!SameCode(code, "BK") || G.TouchdownScored != "Y") TellAfterCatch(kick, rec);
  // After the play.
  Narration.PunterName = ShortName(kick, Punt.KickingPlayer);
  if (!Instant()) BuildSynopsis(kick, rec);
  G.PlayTimeText = RightJustify(ClockText(G.QuarterSecondsLeft), 5);
  RollPuntInjuries(c.freeKick);
  if (!Instant() && G.PenaltyOnPlay == "Y") SpecialTeams.DecideInstantReplay();
  // The time at the kick is kept before the play's seconds are worked out; TwoMinuteInPlay
  // compares the two. Those seconds count as the receiving side's possession.
  G.ClockBeforePlay = G.QuarterSecondsLeft;
  ComputePlayElapsedTime();
  PossessionSeconds(rec) += G.PlaySeconds;
  TwoMinuteInPlay();
  WritePlayNotes(kick, rec);
  ReturnTemporarilyInjuredPlayers();
  Call(Engine.UpdateFatigueMeters);
  Call(Engine.ShowPlayByPlay);
  const bool replaced = PenaltyOnPunt(c);
  // Read now because the spot and possession steps below change the sides before the safety is
  // scored.
  const bool looseSafety = G.SafetyScored == "Y";
  if (!replaced) {
    // The spot and the possession.
    G.DrivePlays = 0;
    G.DriveSecondsElapsed = 0;
    G.DriveYards = 0;
    const bool safety = G.SafetyScored == "Y" || (ManualEntryOn() && ManualEntry.BlockedPuntSafety == 1);
    if (G.PlayStands == "Y") {
      AddHighlight(rec);
      // The statistics come before the new spot because they use the old YardsToGoal.
      RecordStatistics(kick, rec, safety);
      // The blocker is credited only now that the block stands.
      if (SameCode(code, "BK")) CreditKickBlock(rec);
    }
    const int oldYtg = G.YardsToGoal;
    if (G.FumbleResult == "N" || G.FumbleResult == "Y") {
      G.CurrentDown = 1;
      G.YardsToGo = 10;
      // Turns the spot round to the receiving side's view. From 60 yards out, a 45-yard punt lands
      // on the 15 and a 10-yard return brings it to the 25: 45 - 60 - 10 + 100 = 75 yards to go. A
      // touchback is set at 80 instead, with only tack-on yards added.
      int ytg = G.KickDistance + G.PenaltyYards - oldYtg - G.KickReturnYards + 100;
      if (SameCode(code, "TB")) ytg = 80 + G.TackOnPenaltyYards;
      G.YardsToGoal = static_cast<int16_t>(std::clamp(ytg, 0, 99));
      // With fewer than 10 yards to the goal line, the first down distance is the goal line
      // itself.
      if (G.YardsToGo > G.YardsToGoal) G.YardsToGo = G.YardsToGoal;
      if (G.TouchdownScored == "Y") {
        AddPoints(rec, 6);
        AddScoringLine(Location(rec) + " TD " + Punt.ReturnerName + Str(static_cast<long long>(G.KickReturnYards)) + " punt return");
        // The scoring side must be the offence for the extra point. The common swap further down
        // skips touchdowns, so possession changes only once.
        SwapSides();
      }
    } else if (G.FumbleResult == "O" || G.FumbleResult == "D") {
      ChargeLooseBall(kick, rec);
      const int side = G.FumbleResult == "O" ? kick : rec;
      if (G.TouchdownScored == "Y") {
        AddPoints(side, 6);
        AddScoringLine(Location(side) + " TD " + LastName(side, G.FumbleRecovererSlot) +
                       (SameCode(code, "BK") ? " blk punt ret " + Trim(Str(static_cast<long long>(G.FumbleReturnYards)))
                                             : " fumble recovery"));
        G.OffenseSide = static_cast<uint16_t>(side);
        G.DefenseSide = static_cast<uint16_t>(OtherSide(side));
      } else {
        G.CurrentDown = 1;
        G.YardsToGo = 10;
        // When the kicking side recovers, it keeps its direction: from 60 out with a 45-yard punt
        // and 5 return yards, 60 + 5 - 45 = 20 yards remain. When the receiving side recovers, the
        // spot is turned round as after a normal return and the sides are swapped.
        int ytg = G.FumbleResult == "O"
                      ? oldYtg + G.KickReturnYards + G.PenaltyYards - G.KickDistance - G.FumbleReturnYards
                      : G.KickDistance + G.PenaltyYards - oldYtg - G.KickReturnYards + 100;
        G.YardsToGoal = static_cast<int16_t>(std::clamp(ytg, 0, 99));
        if (G.YardsToGo > G.YardsToGoal) G.YardsToGo = G.YardsToGoal;
        if (G.FumbleResult == "D") SwapSides();
      }
    }
    DecideClockStoppage();
    G.PlayboxState = G.TouchdownScored == "Y" ? "EXTRAPOINT" : "OFFENSE";
    if (G.TouchdownScored != "Y" && (G.FumbleResult == "N" || G.FumbleResult == "Y")) {
      SwapSides();
      if (LeagueRules.Hashmarks != 0) G.BallHash = MirrorHash(G.NextBallHash);
    }
    // Safety.
    if (ManualEntryOn() && ManualEntry.BlockedPuntSafety == 1) {
      // A blocked punt entered as a safety scores for the receiving side, whoever has the ball.
      G.SafetyScored = "Y";
      ScoreSafety(rec);
    } else if (looseSafety) {
      // The sides are read after the swaps above, so the two points go to the side without the
      // ball.
      ScoreSafety(DefSide());
    }
  }
  // The log text and the injury found.
  WriteLogSummary(kick, rec);
  // Applied after the log is written, because the injury step changes lineups while the log
  // describes the play as it was run.
  ApplyPuntInjury();
  // The loose ball and the reception.
  if (G.GameQuarter > 4 || (G.TouchdownScored != "Y" && G.QuarterSecondsLeft < 165) ||
      (G.TouchdownScored == "Y" && G.GameQuarter > 4 && G.QuarterSecondsLeft < LeagueRules.QuarterMinutes * 60))
    AdvanceQuarter();
  // Copied before ResetPlayState, since the host message is sent only after the reset.
  const MessagePlayer recoverer{G.FumbleRecovererSlot, G.FumbleRecovererSide};
  ResetPlayState();
  if (SameCode(G.OffensePlayCall, "STARTHALF")) {
    G.PlayboxState = "KICKOFF";
    G.CurrentDown = 1;
    G.YardsToGo = 10;
  }
  CurrentGameScreen().RedrawField();
  CurrentGameScreen().RefreshGameScreen();
  SendPuntHostMessages(recoverer);
  if (!Instant()) SaveGameSnapshot();
  SelectPlayFormations();
  if (SameCode(Session.CoachType[1], "C") && SameCode(Session.CoachType[2], "C") && !Instant())
    SpecialTeams.UpdateNowPlayingBox();
  // The sequencer goes on to the next play-box state itself once the punt returns.
  // The end of a drive zoom.
  const std::string zoom = UCase(G.ZoomTarget);
  // The zoom follows one side's drive, DRIVE-1 for side 1. It ends when the other side has the
  // ball or the play box still stands at a punt state.
  if ((SameCode(zoom, "DRIVE-1") || SameCode(zoom, "DRIVE-2")) &&
      (G.OffenseSide != (SameCode(zoom, "DRIVE-1") ? 1 : 2) || G.PlayboxState.rfind("PUNT", 0) == 0))
    Call(Engine.CheckZoomComplete);
}

}  // namespace

// Runs both the first call of a punt and the resumed one. A safety mark left standing by the
// previous play is what makes this a free kick.
void RunPuntPlay() {
  SettleSnapOptions();
  GameState& G = Game;
  PuntContext c;
  c.kick = OffSide();
  c.rec = DefSide();
  c.freeKick = G.SafetyScored == "Y";
  Punt.FreeKick = c.freeKick ? 1 : 0;
  // Read before anything else because FairCatchAndReturn overwrites the play-box state.
  const bool secondPass = G.PlayboxState == "PUNTRETURN-2";
  // Entry.
  if (ManualEntryOn()) G.OffensePlayCall = "PUNTDEEP";
  if (G.GameQuarter > 4) G.SidePossessedInOvertime[c.kick] = 1;
  // Only a new scrimmage punt ends a drive; a free kick follows none, and the second pass already
  // wrote this line.
  if (!c.freeKick && !secondPass) {
    G.DriveResultText = "Punt";
    if (G.DriveLineCount >= 1 && G.DriveLineCount <= MaxDriveLines) {
      std::string& line = G.DriveLines[G.DriveLineCount];
      line = PadField(Left(line, 44), 44) + " " + PadField(G.DriveClockText, 7) + " " + PadField("Punt", 35);
    }
  }
  if (!Instant()) {
    AutoSaveGameSnapshots();
    CurrentGameScreen().ExpandShownFieldForVideo();
  }
  Narration.SnapperName = ShortName(c.kick, League.LongSnapperPlayer[c.kick]);
  Narration.PunterName = ShortName(c.kick, League.Punter[c.kick]);
  // The snap's sides are kept apart because OffenseSide and DefenseSide are swapped during the
  // play, while injuries belong to the teams as they lined up.
  G.SnapOffenseSide = c.kick;
  G.SnapDefenseSide = c.rec;
  // An injury left from an earlier play would stop the gunner and returner rolls and be applied a
  // second time.
  G.InjuredSide = 0;
  G.InjuredSlot = 0;
  G.ScratchIndex = 0;
  G.PuntHitReceiver = 0;
  G.DefenseTimeoutWanted = "N";
  G.TwoMinuteWarningBeforeSnap = 0;
  G.TwoMinuteWarningInPlay = 0;
  if (secondPass) {
    // The human's answer: the question is dropped.
    if (Narration.NarrationLineCount >= 1) {
      Narration.NarrationLines[Narration.NarrationLineCount].clear();
      --Narration.NarrationLineCount;
    }
    // Blocks the fair-catch draws for this one call. It is lowered afterwards so that the next
    // punt is free to be caught.
    if (SameCode(G.PuntReturnCall, "RETURN")) Punt.PuntReturnChosen = 1;
    FairCatchAndReturn(c, true);
    Punt.PuntReturnChosen = 0;
    return;
  }
  // These resets belong to a new punt alone. The second pass returns above because it still needs
  // the flag, the fumble result and the returner found in the first pass.
  ResetNarrationLines();
  G.PenaltyOnPlay = "N";
  G.PreSnapFoul = "N";
  G.TackOnPenaltyYards = 0;
  G.PuntPenaltyOption = 0;
  G.ReturnTeamFoul = "N";
  G.PlayStands = "Y";
  G.FumbleResult = "N";
  Punt.PuntReturnChosen = 0;
  Game.PuntOutkicksReturner = 0;
  Game.KickBlockerName.clear();
  // The returner, and the return formula's estimate.
  Game.PuntReturner = ManualEntryOn() ? ManualEntryReturner(c.rec) : ChooseReturner(c.rec);
  G.BallCarrier = Game.PuntReturner;
  Punt.ReturnerName = LastName(c.rec, Game.PuntReturner);
  Estimate([&] { DrawReturn(c.rec, Game.PuntReturner, RealReturnAverage(c.rec, Game.PuntReturner, 3)); });
  // Per-play resets.
  G.PlayCategory = 3;
  G.PlayStartClock = G.QuarterSecondsLeft;
  Narration.PlayStartLine = 1;
  Narration.PlayEndLine = 0;
  if (PlayIndexKept()) G.PlayOffenseSide[PlayIndex()] = static_cast<uint16_t>(c.kick);
  FirstPass(c);
}

}  // namespace gv
