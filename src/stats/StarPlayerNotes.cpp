/*
 * Turns the play just booked into at most one short note about one player and, when allowed, shows
 * it in the player box. DecideStarPlayerNote leaves side, slot and note in the global Game: its
 * milestone rules come first and may overwrite one another, while the rules after them need a note
 * that is still empty. BuildStarPlayerNotes then has ShowStarPlayerPanel copy the result into
 * PlayerBox and clears it from Game. The play must already be in the game lines, because a yardage
 * milestone is found by subtracting its gain from the new total.
 */
#include "stats/StarPlayerNotes.h"

#include <initializer_list>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "session/GameScreen.h"
#include "stats/StatLines.h"

namespace gv {

PlayerBoxState PlayerBox;
StarPlayerHooks StarPlayerServices;

// The screen is looked up inside the lambda, at each call, so constructing this global touches no
// game screen.
StarPlayerHooks::StarPlayerHooks() : ShowPlayerMouseOverBox([] { CurrentGameScreen().ShowPlayerMouseOverBox(); }) {}

namespace {

using stats::IsPlayer;
using stats::IsSide;

const std::string TwoReturns = "\r\r";

// The figures a note line shows, of the game or of the season including the game.
struct Figures {
  long long rushAttempts = 0, rushYards = 0, rushTouchdowns = 0;
  long long catches = 0, receivingYards = 0, receivingTouchdowns = 0;
  long long completions = 0, attempts = 0, passYards = 0, passTouchdowns = 0, interceptionsThrown = 0;
  long long tackles = 0, sacks = 0, interceptions = 0;
};

Figures FiguresOf(const PlayerSeasonStats& s) {
  Figures f;
  f.rushAttempts = s.RushAttempts;
  f.rushYards = s.RushYards;
  f.rushTouchdowns = s.RushTouchdowns;
  f.catches = s.Receptions;
  f.receivingYards = s.ReceivingYards;
  f.receivingTouchdowns = s.ReceivingTouchdowns;
  f.completions = s.PassCompletions;
  f.attempts = s.PassAttempts;
  f.passYards = s.PassYards;
  f.passTouchdowns = s.PassTouchdowns;
  f.interceptionsThrown = s.PassInterceptions;
  f.tackles = s.Tackles;
  f.sacks = s.Sacks;
  f.interceptions = s.Interceptions;
  return f;
}

const PlayerSeasonStats& SeasonBefore(int side, int p) {
  // A place outside the tables gives the spare line, whose figures belong to no real player, so
  // the rules test the slot first.
  return IsSide(side) && IsPlayer(p) ? League.SlotPlayerStats[ReplayStatSet][side][p] : PlayStats.SpareStatLine;
}
const PlayerSeasonStats& GameOf(int side, int p) { return stats::GameLine(side, p); }

Figures GameFigures(int side, int p) { return FiguresOf(GameOf(side, p)); }

// The season including this game: the league season so far plus the game.
Figures SeasonFigures(int side, int p) {
  const Figures a = FiguresOf(SeasonBefore(side, p)), b = FiguresOf(GameOf(side, p));
  Figures f;
  f.rushAttempts = a.rushAttempts + b.rushAttempts;
  f.rushYards = a.rushYards + b.rushYards;
  f.rushTouchdowns = a.rushTouchdowns + b.rushTouchdowns;
  f.catches = a.catches + b.catches;
  f.receivingYards = a.receivingYards + b.receivingYards;
  f.receivingTouchdowns = a.receivingTouchdowns + b.receivingTouchdowns;
  f.completions = a.completions + b.completions;
  f.attempts = a.attempts + b.attempts;
  f.passYards = a.passYards + b.passYards;
  f.passTouchdowns = a.passTouchdowns + b.passTouchdowns;
  f.interceptionsThrown = a.interceptionsThrown + b.interceptionsThrown;
  f.tackles = a.tackles + b.tackles;
  f.sacks = a.sacks + b.sacks;
  f.interceptions = a.interceptions + b.interceptions;
  return f;
}

std::string Num(long long n) { return std::to_string(n); }
// No attempts give an average of 0 instead of a division by zero; 84 yards on 20 carries give 4.2.
std::string Average(long long total, long long count) {
  return Format(count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count), "#0.0");
}
// Str puts a blank before a figure that is not negative, so two touchdowns add "  2 TD", with two
// blanks in front.
std::string TouchdownSuffix(long long touchdowns) {
  return touchdowns > 0 ? " " + Str(touchdowns) + " TD" : std::string();
}

std::string RushingLine(const Figures& f) {
  return Num(f.rushAttempts) + "/" + Num(f.rushYards) + "  " + Average(f.rushYards, f.rushAttempts) +
         TouchdownSuffix(f.rushTouchdowns);
}
std::string ReceivingLine(const Figures& f) {
  return Num(f.catches) + "/" + Num(f.receivingYards) + "  " + Average(f.receivingYards, f.catches) +
         TouchdownSuffix(f.receivingTouchdowns);
}
std::string PassingLine(const Figures& f) {
  return Num(f.completions) + "/" + Num(f.attempts) + "  " + Num(f.passYards) + " Yds   " + Num(f.passTouchdowns) +
         " TD   " + Num(f.interceptionsThrown) + " Int";
}

// True when a figure that rose by `gain` to `after` passed threshold t.
bool Crossed(long long after, long long gain, long long t) { return after >= t && after - gain < t; }

// The highest of the thresholds first..last (by step) that the figure crossed, 0 for none.
long long HighestCrossed(long long after, long long gain, long long first, long long last, long long step) {
  // Thresholds are tried in rising order, so the last hit is the highest. A total of 153 after a
  // gain of 60 stood at 93 before, so it crossed 100 and 150 and the result is 150.
  long long found = 0;
  for (long long t = first; t <= last; t += step)
    if (Crossed(after, gain, t)) found = t;
  return found;
}

// An exact match suits counts that rise by one. Callers must keep it to plays that add to the
// count, or an unchanged 10 would be noted again.
bool IsOneOfCounts(long long n, std::initializer_list<long long> counts) {
  for (long long c : counts)
    if (n == c) return true;
  return false;
}

// Conditions with && and || stop early, so the number of draws a rule makes depends on which of
// its tests are reached.
int R(int n) { return PresentationRoll(n); }

void Spotlight(int side, int p) {
  Game.StarPlayerSide = side;
  Game.StarPlayerIndex = p;
}

// Highs are kept by roster slot and league team number, so the side is first turned into its team.
// Callers pass 2 for rushing yards, 7 for passing yards, 15 for catches and 16 for receiving
// yards. An invalid side, slot or team gives 0.
int SingleGameHigh(int side, int p, int figure) {
  if (!IsSide(side) || !IsPlayer(p)) return 0;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return 0;
  return League.LeaguePlayerGameData[p][team].GameFiguresA[figure];
}

// An invalid side or slot counts as already noted, which keeps the season-high rules off it. The
// flag is per player, not per figure, so a noted receiving high also silences his rushing high.
bool SeasonHighNoted(int side, int p) { return !IsSide(side) || !IsPlayer(p) || Game.SeasonHighNoted[side][p] != 0; }
void MarkSeasonHighNoted(int side, int p) {
  if (IsSide(side) && IsPlayer(p)) Game.SeasonHighNoted[side][p] = 1;
}

// Slot 0 means no player; the tackle rule reads it as a sign that no earlier rule has matched.
void ClearSpotlight() {
  Game.StarPlayerIndex = 0;
  Game.StarPlayerSide = 0;
  Game.StarPlayerNote.clear();
}

}  // namespace

PinMarkerPlacement PlacePinMarker(double nameLeft, double nameTop, double nameWidth, double nameHeight,
                                  double nameFontSize) {
  PinMarkerPlacement m;
  m.FontSize = nameFontSize * 0.8;
  m.Width = nameWidth * 0.1;
  m.Height = nameHeight * 0.7;
  // Needs m.Width, so that is set first. A label at 100, 20 that is 200 wide and 40 high gets a
  // marker 20 wide and 28 high at 274, 26, which leaves a gap of 6 at the right, above and below.
  m.Left = nameLeft + nameWidth - m.Width - 0.15 * nameHeight;
  m.Top = nameTop + 0.15 * nameHeight;
  return m;
}

void DecideStarPlayerNote() {
  GameState& g = Game;
  // Must come before the rules: a slot left from the last play would block the tackle rule, and an
  // old note those that need an empty one.
  ClearSpotlight();
  std::string& note = g.StarPlayerNote;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const bool exhibition = UCase(Trim(Session.GameType)) == "E";
  const bool noFumble = g.FumbleResult == "N";
  const bool touchdown = g.TouchdownScored == "Y";
  const long long gain = g.YardsGained;
  const bool run = g.PlayCategory == 1;
  const bool pass = g.PlayCategory == 2;
  const bool completion = pass && g.PassResult == "C";
  // One field serves both names: BallCarrier is read as the runner on a run and as the receiver on
  // a pass.
  const int runner = g.BallCarrier, receiver = g.BallCarrier, passer = g.PasserSlot;

  // 1-2. Rushing milestones of the day and of the season.
  if (run && gain > 0 && noFumble && IsPlayer(runner)) {
    const Figures day = GameFigures(off, runner);
    // The threshold just decides that there is a note; the text shows the true total. From 138
    // yards, a 14-yard run gives "152 Yards Rushing Today".
    if (const long long t = HighestCrossed(day.rushYards, gain, 100, 400, 50); t > 0) {
      note = Num(day.rushYards) + " Yards Rushing Today" + TwoReturns + RushingLine(day);
      Spotlight(off, runner);
    }
    if (!exhibition) {
      const Figures season = SeasonFigures(off, runner);
      if (HighestCrossed(season.rushYards, gain, 1000, 3000, 500) > 0) {
        note = Num(season.rushYards) + " Yards Rushing On The Season" + TwoReturns + RushingLine(season);
        Spotlight(off, runner);
      }
    }
  }
  // 3-8. Catching and passing milestones.
  if (completion && gain > 0 && noFumble) {
    if (IsPlayer(receiver)) {
      const Figures day = GameFigures(off, receiver);
      const Figures season = SeasonFigures(off, receiver);
      if (IsOneOfCounts(day.catches, {10, 15, 20, 25, 30})) {
        note = Num(day.catches) + " Catches Today" + TwoReturns + ReceivingLine(day);
        Spotlight(off, receiver);
      }
      if (!exhibition && IsOneOfCounts(season.catches, {100, 150, 200})) {
        note = Num(season.catches) + " Catches On The Season" + TwoReturns + ReceivingLine(season);
        Spotlight(off, receiver);
      }
      if (HighestCrossed(day.receivingYards, gain, 100, 400, 50) > 0) {
        note = Num(day.receivingYards) + " Yards Receiving Today" + TwoReturns + ReceivingLine(day);
        Spotlight(off, receiver);
      }
      if (!exhibition && HighestCrossed(season.receivingYards, gain, 1000, 5000, 500) > 0) {
        note = Num(season.receivingYards) + " Yards Receiving On The Season" + TwoReturns + ReceivingLine(season);
        Spotlight(off, receiver);
      }
    }
    // Judged after the receiver, so a completion that brings him to 100 yards and the passer to
    // 300 ends with the passer's note and slot.
    if (IsPlayer(passer)) {
      const Figures day = GameFigures(off, passer);
      if (HighestCrossed(day.passYards, gain, 300, 700, 100) > 0) {
        note = Num(day.passYards) + " Yards Passing Today" + TwoReturns + PassingLine(day);
        Spotlight(off, passer);
      }
      if (!exhibition) {
        const Figures season = SeasonFigures(off, passer);
        if (HighestCrossed(season.passYards, gain, 3000, 7000, 1000) > 0) {
          note = Num(season.passYards) + " Yards Passing On The Season" + TwoReturns + PassingLine(season);
          Spotlight(off, passer);
        }
      }
    }
  }
  // 9-10. Tackles, judged on the state before either rule. Only a run or a completion books
  // a tackle, so a tackler's count repeated on another play (an incompletion) gives no note.
  const int tackler = g.TacklerRosterSlot;
  const bool tackleBooked = run || completion;
  if (tackleBooked && noFumble && !touchdown && IsPlayer(tackler) && g.StarPlayerIndex == 0) {
    const Figures day = GameFigures(def, tackler);
    if (IsOneOfCounts(day.tackles, {10, 15, 20, 25, 30, 35})) {
      note = Num(day.tackles) + " Tackles Today";
      Spotlight(def, tackler);
    }
    const Figures season = SeasonFigures(def, tackler);
    // Does not ask again whether the spotlight is free, so a season milestone replaces the day's
    // note made just above.
    if (!exhibition && IsOneOfCounts(season.tackles, {100, 150, 200})) {
      note = Num(season.tackles) + " Tackles On The Season";
      Spotlight(def, tackler);
    }
  }
  // 11. Interceptions of the season.
  if (pass && g.PassResult == "I" && noFumble && !exhibition && IsPlayer(g.InterceptorSlot)) {
    const long long n = SeasonFigures(def, g.InterceptorSlot).interceptions;
    note = n == 1 ? std::string("1st Interception Of The Year") : Num(n) + " Interceptions On The Season";
    Spotlight(def, g.InterceptorSlot);
  }
  // 12. Sacks: the sacker is in the spotlight even without a note.
  if (pass && g.PassResult == "K" && IsPlayer(g.SackerSlot)) {
    const int sacker = g.SackerSlot;
    // Unlike the rules above, this one ignores fumbles. After a first sack today without a season
    // milestone the note stays empty, and BuildStarPlayerNotes shows nothing.
    Spotlight(def, sacker);
    const Figures day = GameFigures(def, sacker);
    if (day.sacks > 1) note = Num(day.sacks) + " Sacks Today";
    if (!exhibition) {
      const Figures season = SeasonFigures(def, sacker);
      if (IsOneOfCounts(season.sacks, {10, 15, 20, 25, 30, 35})) note = Num(season.sacks) + " Sacks On The Season";
    }
  }

  // 13-20 only while no note has been made.
  // 13. The season's longest run.
  if (note.empty() && run && noFumble && IsPlayer(runner)) {
    const PlayerSeasonStats& before = SeasonBefore(off, runner);
    const long long games = before.Games;
    // The run must beat the old long, enough games or carries must stand behind that long, and the
    // margin must beat a roll. With an old long of 18 and a gain of 24, R(10) giving 5 passes, as
    // 23 is below 24. Giving 6 it fails, and a new roll plus 15 must stay below 24.
    if (gain > 9 && gain > before.RushLong && games >= R(3) &&
        (games >= R(5) + 3 || R(50) + 50 < before.RushAttempts) &&
        (before.RushLong + R(10) < gain || R(10) + 15 < gain)) {
      note = "Longest Run Of The Season - " + Num(gain) + " Yards";
      Spotlight(off, runner);
    }
  }
  // 14. The season's longest catch.
  if (note.empty() && completion && noFumble && IsPlayer(receiver)) {
    const PlayerSeasonStats& before = SeasonBefore(off, receiver);
    const long long games = before.Games;
    if (gain > 19 && gain > before.ReceivingLong && games >= R(3) &&
        (games >= R(5) + 3 || R(20) + 10 < before.Receptions) &&
        (before.ReceivingLong + R(10) < gain || R(10) + 25 < gain)) {
      note = "Longest Catch Of The Season - " + Num(gain) + " Yards";
      Spotlight(off, receiver);
    }
  }
  // 15-16. A poor day: drops and bad passes.
  if (note.empty() && pass && g.PassResult == "X" && g.PassDropped == "Y" && IsPlayer(receiver)) {
    const long long drops = GameOf(off, receiver).Drops;
    if (drops > 1) {
      note = Num(drops) + " Drops Today";
      Spotlight(off, receiver);
    }
  }
  if (note.empty() && pass && g.PassResult == "X" && g.BadThrow == "Y" && IsPlayer(passer)) {
    const long long bad = GameOf(off, passer).BadPasses;
    if (bad > 4) {
      // Both rolls are made before the test, so this rule uses two draws whatever they show. With
      // five or six bad passes the first alone counts; from the seventh a 1 on either gives the
      // note.
      const int first = R(3);
      const int second = R(3);
      if (first == 1 || (second == 1 && bad > 6)) {
        note = Num(bad) + " Bad Passes Today";
        Spotlight(off, passer);
      }
    }
  }
  // 17-20. Season highs, once per player and game.
  if (note.empty() && run && gain > 0 && noFumble && !touchdown && IsPlayer(runner) &&
      !SeasonHighNoted(off, runner)) {
    const Figures day = GameFigures(off, runner);
    const long long high = SingleGameHigh(off, runner, 2);
    const long long games = SeasonBefore(off, runner).Games;
    // The old high must itself clear a rolled bar. With a high of 62, R(50) giving 10 sets 60 and
    // passes; giving 12 sets 62 and fails, which leaves the lower bar, R(50) alone, for a player
    // with more than R(3) + 3 games.
    if (day.rushYards > high && day.rushYards > 50 && (R(50) + 50 < high || (R(3) + 3 < games && R(50) < high))) {
      note = "Season High - " + Num(day.rushYards) + " Yards Rushing" + TwoReturns + RushingLine(day);
      Spotlight(off, runner);
      MarkSeasonHighNoted(off, runner);
    }
  }
  const bool plainCatch = completion && gain > 0 && noFumble && !touchdown;
  if (note.empty() && plainCatch && IsPlayer(receiver) && !SeasonHighNoted(off, receiver)) {
    const Figures day = GameFigures(off, receiver);
    const long long high = SingleGameHigh(off, receiver, 16);
    const long long games = SeasonBefore(off, receiver).Games;
    if (day.receivingYards > high && day.receivingYards > 75 &&
        (R(50) + 50 < high || (R(3) + 3 < games && R(50) + 50 < high))) {
      note = "Season High - " + Num(day.receivingYards) + " Yards Receiving" + TwoReturns + ReceivingLine(day);
      Spotlight(off, receiver);
      MarkSeasonHighNoted(off, receiver);
    }
  }
  if (note.empty() && plainCatch && IsPlayer(receiver) && !SeasonHighNoted(off, receiver)) {
    const Figures day = GameFigures(off, receiver);
    const long long high = SingleGameHigh(off, receiver, 15);
    const long long games = SeasonBefore(off, receiver).Games;
    // Needs four catches today. With more than R(3) + 3 games behind him, an old high of 5 is
    // enough.
    if (day.catches > high && day.catches > 3 && (R(2) + 4 < high || (R(3) + 3 < games && high > 4))) {
      note = "Season High - " + Num(day.catches) + " Catches" + TwoReturns + ReceivingLine(day);
      Spotlight(off, receiver);
      MarkSeasonHighNoted(off, receiver);
    }
  }
  if (note.empty() && plainCatch && IsPlayer(passer) && !SeasonHighNoted(off, passer)) {
    const Figures day = GameFigures(off, passer);
    const long long high = SingleGameHigh(off, passer, 7);
    const long long games = SeasonBefore(off, passer).Games;
    if (day.passYards > high && day.passYards > 199 && (high > 299 || (R(3) + 3 < games && high > 200))) {
      note = "Season High - " + Num(day.passYards) + " Yards Passing" + "\r" + PassingLine(day);
      Spotlight(off, passer);
      MarkSeasonHighNoted(off, passer);
    }
  }
}

void BuildStarPlayerNotes() {
  const GameState& g = Game;
  // Runs whether or not the panel may be shown, so season-high flags are marked and draws made
  // even with the pop-up off.
  DecideStarPlayerNote();
  const bool alone = g.InternetHostActive != "Y" && g.InternetClientActive != "Y";
  // The length test drops an empty note, and the slot and side tests keep the panel from an
  // invalid player.
  if (g.StarPlayerNote.size() > 3 && IsPlayer(g.StarPlayerIndex) && IsSide(g.StarPlayerSide) && alone &&
      g.InstantGame != "Y" && ProgramSettings.NotablesPopUp == 1)
    ShowStarPlayerPanel();
  // The panel has its own copies in PlayerBox by now; code that runs after this finds no star
  // player in Game.
  ClearSpotlight();
}

void ShowStarPlayerPanel() {
  const GameState& g = Game;
  PlayerBox.CardPanelIndex = 0;
  PlayerBox.StarCardPlayer = g.StarPlayerIndex;
  PlayerBox.StarCardTeamSlot = g.StarPlayerSide;
  PlayerBox.StarCardPlatoon = g.StarPlayerSide == g.DefenseSide ? "D" : "O";
  PlayerBox.StarCardOffenseFormation = g.OffenseFormation;
  PlayerBox.StarCardDefenseFormation = g.DefenseFormation;
  // The box reads the fields set above when it draws, so they must be filled before this call.
  StarPlayerServices.ShowPlayerMouseOverBox();
  // Written after the call, so a caption set during the drawing gives way to the note.
  if (!g.StarPlayerNote.empty()) PlayerBox.RatingLabelCaption = g.StarPlayerNote;
  PlayerBox.PinMarkerVisible = true;
}

}  // namespace gv
