// The narrator's comments on the situation: a critical third down late in a close game, the
// wind and the weather, a rout, the two teams' records at a league game's opening kickoff and
// a player's form. Each is a line or a few opened in the play's buffer; the draws are the
// game's (RandomRoll), made at every speed, and each topic is told at most once a game for
// the side concerned (Game.ContextTopicUsed, Game.PlayerContextUsed).
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/SituationalComments.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/StandingsState.h"

namespace gv {

namespace {

// The topic numbers index Game.ContextTopicUsed, so each must stay distinct and inside that array;
// two topics sharing a number would silence each other.
constexpr int CriticalPlayTopic = 1;
constexpr int WindyTopic = 2;
constexpr int PoundingRunnerTopic = 50;
constexpr int TacklingMachineTopic = 51;
constexpr int HotPasserTopic = 52;
constexpr int ColdPasserTopic = 53;
constexpr int DriveAliveTopic = 101;

// Neither this nor MarkTold checks its indexes. Callers must have a valid side first, which both
// public entry points that reach them ensure through NarrationSidesValid.
bool Told(int side, int topic) { return Game.ContextTopicUsed[side][topic] != 0; }
void MarkTold(int side, int topic) { Game.ContextTopicUsed[side][topic] = 1; }

bool KnownTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }
bool ValidPlayer(int slot) { return slot >= 1 && slot <= RosterSize; }

// The wind speed the weather comments read: the number at the start of the wind text.
int WindFromText() { return static_cast<int>(Val(Left(Game.WindText, 2))); }

// ---- A player's figures ----

const PlayerSeasonStats& ThisGame(int side, int slot) { return League.SlotPlayerStats[GameStatSet][side][slot]; }
const PlayerSeasonStats& RealSeason(int side, int slot) { return League.SlotPlayerStats[RealStatSet][side][slot]; }
// The season year is stored as an offset from 1850, so an offset of 120 reads as 1970.
int RealSeasonYear(int side, int slot) { return RealSeason(side, slot).SeasonYearOffset + 1850; }

// Figure f (0 rushing attempts ... 16 receiving touchdowns) of the player's last game.
int LastGameFigure(int side, int slot, int f) {
  // Only the team is checked here; the slot must already have passed ValidPlayer, as it has in
  // LastGameLineMayBeTold. An unknown team gives 0, which falls below every yardage or catch
  // threshold the callers use.
  const int team = League.SlotTeamNumber[side];
  if (!KnownTeam(team)) return 0;
  // The stored figures start one place later than f, so rushing yards, f = 1, sit at index 2.
  return League.LeaguePlayerGameData[slot][team].GameFiguresC[f + 1];
}
// The opponent of the player's last game, by its display name.
std::string LastGameOpponent(int side, int slot) {
  const int team = League.SlotTeamNumber[side];
  if (!KnownTeam(team)) return "";
  // GameFiguresCount is read here as the opponent's team number, not as a count of figures.
  const int opponent = League.LeaguePlayerGameData[slot][team].GameFiguresCount;
  return KnownTeam(opponent) ? Trim(LeagueTables.TeamNameList[opponent]) : "";
}

// ---- The player-form checks ----

struct PlayFacts {
  int off = 0, def = 0;
  int gain = 0;
  bool firstDown = false;
  bool noScoreOrFumble = false;
  bool run = false, pass = false, completed = false;
};

// Gathers the play's facts once, so that all the checks below judge the same values. The sides are
// used as array indexes without further tests, so NarrationSidesValid must have passed before this
// is called.
PlayFacts FactsOfThePlay() {
  PlayFacts f;
  f.off = OffenseSideOf();
  f.def = DefenseSideOf();
  f.gain = Game.YardsGained;
  f.firstDown = Game.YardsGained > Game.YardsToGo;
  f.noScoreOrFumble = Game.TouchdownScored != "Y" && Game.FumbleResult == "N";
  f.run = Game.PlayCategory == 1;
  f.pass = Game.PlayCategory == 2;
  f.completed = f.pass && Game.PassResult == "C";
  return f;
}

// Needs the second half, a margin of at most 7, and a first down gained on third down or later.
// Gains reaching within 10 yards of the goal are left out: with 40 to go to the goal, a gain of 30
// or more says nothing.
void TellDriveKeptAlive(const PlayFacts& f) {
  if (Game.GameQuarter <= 2) return;
  if (std::abs(Game.TeamScore[f.off] - Game.TeamScore[f.def]) >= 8) return;
  if (Game.CurrentDown <= 2 || !f.firstDown || f.gain >= Game.YardsToGoal - 10) return;
  // The drive must have lasted at least 7 to 12 plays, depending on the roll. The roll is made
  // only once the tests above have passed, so reordering them would change how many random numbers
  // a play uses.
  if (Game.DrivePlays < RandomRoll(6) + 6) return;
  if (Told(f.off, DriveAliveTopic)) return;
  MarkTold(f.off, DriveAliveTopic);
  OpenNarrationLine(TeamLocation(f.off) + " keeps the drive alive");
}

// PlayerContextUsed is shared by the passer, runner and receiver lines: a back whose rushing was
// mentioned will not have his receiving mentioned later in the game. ValidPlayer stands before the
// array read because && stops at the first failure.
bool LastGameLineMayBeTold(const PlayFacts& f, int slot) {
  return Game.GameQuarter < 4 && f.noScoreOrFumble && ValidPlayer(slot) && Game.PlayerContextUsed[f.off][slot] == 0;
}

void TellPasserLastGame(const PlayFacts& f) {
  const int slot = Game.PasserSlot;
  if (!f.pass || !LastGameLineMayBeTold(f, slot)) return;
  if (!f.firstDown || f.gain <= 9) return;
  int threshold = 300;
  // Older seasons get a lower bar, 201 to 250 yards instead of 300, and the cut-off year is itself
  // rolled between 1976 and 1985. A 1970 passer always gets the lower bar; a 1980 passer gets it
  // only on a roll of 6 or more.
  if (RealSeasonYear(f.off, slot) < RandomRoll(10) + 1975) threshold = RandomRoll(50) + 200;
  auto fig = [&](int n) { return LastGameFigure(f.off, slot, n); };
  if (fig(6) < threshold) return;
  // The player is marked only after this one-in-three draw succeeds, so a failed draw leaves the
  // line open for a later play.
  if (RandomRoll(3) != 1) return;
  Game.PlayerContextUsed[f.off][slot] = 1;
  std::string line = Narration.PasserName + " threw for " + Num(fig(6)) + " last game (" + LastGameOpponent(f.off, slot) +
                     ")" + ", " + Num(fig(5)) + "/" + Num(fig(4));
  if (fig(8) > 0) line += ", " + Num(fig(8)) + " Int";
  if (fig(7) > 0) line += ", " + Num(fig(7)) + " Td";
  OpenNarrationLine(line);
}

void TellRunnerLastGame(const PlayFacts& f) {
  const int slot = Game.BallCarrier;
  if (!f.run || !LastGameLineMayBeTold(f, slot)) return;
  if (f.gain < RandomRoll(5) + 5) return;
  auto fig = [&](int n) { return LastGameFigure(f.off, slot, n); };
  if (fig(1) < 100) return;
  if (RandomRoll(3) != 1) return;
  Game.PlayerContextUsed[f.off][slot] = 1;
  // The closing pair is attempts/yards, so 22 carries for 130 yards end in "22/130"; the passer's
  // pair is completions/attempts.
  std::string line = Narration.BallCarrierName + " ran for " + Num(fig(1)) + " last game (" +
                     LastGameOpponent(f.off, slot) + ")" + ", " + Num(fig(0)) + "/" + Num(fig(1));
  if (fig(2) > 0) line += ", " + Num(fig(2)) + " Td";
  OpenNarrationLine(line);
}

void TellReceiverLastGame(const PlayFacts& f) {
  const int slot = Game.BallCarrier;
  if (!f.completed || !LastGameLineMayBeTold(f, slot)) return;
  if (f.gain < RandomRoll(5) + 5) return;
  int threshold = RandomRoll(3) + 4;
  // The usual bar is 5 to 7 catches. It drops to 4 or 5 when the season falls before a rolled year
  // between 1971 and 1990.
  if (RealSeasonYear(f.off, slot) < RandomRoll(20) + 1970) threshold = RandomRoll(2) + 3;
  auto fig = [&](int n) { return LastGameFigure(f.off, slot, n); };
  if (fig(14) < threshold) return;
  if (RandomRoll(4) != 1) return;
  // Catches alone are not enough: the yards must also exceed a rolled 51 to 100. This draw comes
  // after the one-in-four draw and is made only when that one succeeds.
  if (fig(15) <= RandomRoll(50) + 50) return;
  Game.PlayerContextUsed[f.off][slot] = 1;
  std::string line = Narration.BallCarrierName + " caught " + Num(fig(14)) + " passes last game (" +
                     LastGameOpponent(f.off, slot) + ")" + ", " + Num(fig(14)) + "/" + Num(fig(15));
  if (fig(16) > 0) line += ", " + Num(fig(16)) + " Td";
  OpenNarrationLine(line);
}

bool CarrierWasDoubled() {
  for (int i = 1; i <= 5; ++i)
    if (Game.DoubledReceivers[i] != 0 && Game.DoubledReceivers[i] == Game.BallCarrier) return true;
  return false;
}

// Unlike the other form lines, this one marks neither a topic nor a player, so it can come up
// again in the same game, on half of the plays that qualify.
void TellBeatTheDouble(const PlayFacts& f) {
  if (!f.completed || Game.PassDepth <= 10 || !f.firstDown || !f.noScoreOrFumble || Game.BadThrow == "Y") return;
  if (!CarrierWasDoubled()) return;
  if (RandomRoll(2) != 1) return;
  const std::string& receiver = Narration.BallCarrierName;
  const std::string& passer = Narration.PasserName;
  const int r = RandomRoll(10);
  if (r <= 2) {
    OpenNarrationLine(receiver + " beat that double team");
  } else if (r <= 4) {
    OpenNarrationLine("nice throw by " + passer + " to beat the double");
    if (Game.DivingCatch == 1 || Game.LeapingCatch == 1) RewriteNarrationLine("great catch to beat the double");
  } else {
    OpenNarrationLine(passer + " and " + receiver + " beat that double");
  }
}

void TellPoundingRunner(const PlayFacts& f) {
  if (!f.run) return;
  if (f.gain < RandomRoll(5) + 3) return;
  if (!f.noScoreOrFumble || Game.QuarterSecondsLeft <= 150) return;
  const int slot = Game.BallCarrier;
  if (!ValidPlayer(slot)) return;
  const PlayerSeasonStats& g = ThisGame(f.off, slot);
  // The bar rises with the quarter: 11 carries in the first, 16 in the second, 26 in the fourth.
  if (g.RushAttempts <= Game.GameQuarter * 5 + 5) return;
  // The roll gives 2 to 4, so the first two quarters always pass, the third passes two times in
  // three and the fourth one in three. A fifth period never passes.
  if (RandomRoll(3) + 1 < Game.GameQuarter) return;
  // Requires at least 4 yards a carry, written as a product to avoid dividing: 16 carries need 64
  // yards.
  if (g.RushYards < 4 * g.RushAttempts) return;
  if (Told(f.off, PoundingRunnerTopic)) return;
  MarkTold(f.off, PoundingRunnerTopic);
  const std::string& name = Narration.BallCarrierName;
  const int r = RandomRoll(10);
  if (r <= 3) OpenNarrationLine("another dose of " + name);
  else if (r <= 5) OpenNarrationLine("again with " + name);
  else OpenNarrationLine("they keep pounding away with " + name);
}

void TellTacklingMachine(const PlayFacts& f) {
  if (Game.PlayCategory >= 3) return;
  // The defense must have held the play to 6 or 7 yards at most, by the roll.
  if (f.gain > RandomRoll(2) + 5) return;
  if (f.firstDown || !f.noScoreOrFumble) return;
  const int slot = Game.TacklerRosterSlot;
  if (!ValidPlayer(slot)) return;
  const int t = ThisGame(f.def, slot).Tackles;
  // Either bar will do. The first grows with the game: 6 to 8 tackles in the first quarter, 12 to
  // 14 in the fourth. The second is a flat 11 to 13, and its roll is made only when the first bar
  // is missed.
  const bool busy = t > Game.GameQuarter * 2 + RandomRoll(3) + 2 || t >= RandomRoll(3) + 10;
  if (!busy || Told(f.def, TacklingMachineTopic)) return;
  MarkTold(f.def, TacklingMachineTopic);
  const std::string tackler = Game.TacklerName;
  const int r = RandomRoll(10);
  if (r <= 3) OpenNarrationLine(tackler + " is a all over the field today!");
  else if (r <= 5) OpenNarrationLine(tackler + " is a force today!");
  else OpenNarrationLine(tackler + " is a tackling machine today!");
}

void TellHotPasser(const PlayFacts& f) {
  if (!f.completed || Game.PassDepth <= 10 || !f.firstDown || !f.noScoreOrFumble) return;
  if (Game.QuarterSecondsLeft <= 150) return;
  const int slot = Game.PasserSlot;
  if (!ValidPlayer(slot)) return;
  const PlayerSeasonStats& g = ThisGame(f.off, slot);
  if (g.PassAttempts < RandomRoll(10) + 10) return;
  if (g.PassInterceptions != 0) return;
  // Completions must be above 80 percent, compared in whole numbers: 17 of 20 gives 1700 against
  // 1600 and passes, while 16 of 20 is equal and does not.
  if (g.PassCompletions * 100 <= 80 * g.PassAttempts) return;
  if (Told(f.off, HotPasserTopic)) return;
  MarkTold(f.off, HotPasserTopic);
  const std::string& passer = Narration.PasserName;
  const int r = RandomRoll(10);
  if (r <= 3) OpenNarrationLine(passer + " is red hot!");
  else if (r <= 5) OpenNarrationLine(passer + " is on a roll!");
  else if (r == 6) OpenNarrationLine(passer + " is feeling it today!");
  else OpenNarrationLine(passer + " is hot today!");
}

void TellColdPasser(const PlayFacts& f) {
  if (!f.pass || Game.PassResult != "X" || Game.QuarterSecondsLeft <= 150) return;
  const int slot = Game.PasserSlot;
  if (!ValidPlayer(slot)) return;
  const PlayerSeasonStats& g = ThisGame(f.off, slot);
  const PlayerSeasonStats& real = RealSeason(f.off, slot);
  // Besides asking for a fair sample of 11 to 20 attempts, this keeps the division by today's
  // attempts below from meeting a zero.
  if (g.PassAttempts < RandomRoll(10) + 10) return;
  if (real.PassAttempts <= 99 || g.PassInterceptions < 1) return;
  const double realRate = static_cast<double>(real.PassCompletions) / (real.PassAttempts + 1);
  const double gameRate = static_cast<double>(g.PassCompletions) / g.PassAttempts;
  // Today's rate must be more than 15 points under the real season's. With 240 of 399 the real
  // rate is 240/400 = 0.60, so 8 of 20 today (0.40) earns the line and 10 of 20 (0.50) does not.
  if (realRate - 0.15 <= gameRate) return;
  if (Told(f.off, ColdPasserTopic)) return;
  MarkTold(f.off, ColdPasserTopic);
  const std::string& passer = Narration.PasserName;
  OpenNarrationLine(passer + (RandomRoll(10) <= 3 ? " can't find it today" : " is off today"));
}

// ---- The match-up ----

int GamesPlayed(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }
// Ties count half: 3-1-2 gives 4/6. At least one game must have been played, or the division is by
// zero; BuildMatchupIntro checks for that before calling.
double WinningShare(const TeamRecord& t) { return (t.Wins + t.Ties / 2.0) / GamesPlayed(t); }

// Returns 0 for an unknown team, which cannot match the first place asked for by the match-up
// lines.
int PlaceOf(int side) {
  const int team = League.SlotTeamNumber[side];
  return KnownTeam(team) ? Standings.DivisionPlace[team] : 0;
}
// The side's team stands last in its division (a place that is not known is no place).
bool LastInDivision(int side) {
  const int team = League.SlotTeamNumber[side];
  if (!KnownTeam(team)) return false;
  const int division = LeagueTables.TeamDivision[team];
  if (division < 1 || division > StandingsDivisionCount) return false;
  const int place = Standings.DivisionPlace[team];
  // The place >= 1 test keeps an unset place of 0 from matching a division whose team count is
  // also 0.
  return place >= 1 && place == Standings.DivisionTeamCount[division];
}

// A team perfect or winless on the season after enough games.
void TellSeasonRecord(int side, double share, const char* rare, const char* usual) {
  const TeamRecord& t = League.SlotTeam[side];
  // The exact comparison works for the shares passed in, 1.0 and 0.0: 6-0 divides to exactly 1. A
  // single tie rules a team out of both.
  if (WinningShare(t) != share) return;
  if (GamesPlayed(t) < RandomRoll(3) + 5) return;
  OpenNarrationLine(TeamLocation(side) + (RandomRoll(10) <= 3 ? rare : usual));
}

}  // namespace

void AddCriticalPlayComment() {
  if (!NarrationSidesValid()) return;
  const int off = OffenseSideOf(), def = DefenseSideOf();
  // Positive when the offense trails. The line is for an offense 1 to 7 points down, so a tied or
  // leading team never gets it.
  const int behind = Game.TeamScore[def] - Game.TeamScore[off];
  if (Game.GameQuarter == 4 && Game.QuarterSecondsLeft > 60 && Game.QuarterSecondsLeft < 360 && Game.CurrentDown == 3 &&
      Game.YardsToGo < 16 && Game.YardsToGoal > 40 && !Told(off, CriticalPlayTopic) && behind >= 1 && behind <= 7) {
    MarkTold(off, CriticalPlayTopic);
    const std::string team = TeamLocation(off);
    const int r = RandomRoll(10);
    if (r == 1) OpenNarrationLine("critical play here for " + team);
    else if (r == 2) OpenNarrationLine("big play here for " + team);
    else if (r == 3) OpenNarrationLine("important play for " + team);
    else OpenNarrationLine(team + " needs a big play here");
  }
  // The windy-conditions comment draws its three rolls on every play, told or not.
  const int quarterRoll = RandomRoll(4);
  // These rolls stay outside the condition below; moved into it, they would be skipped whenever an
  // earlier test failed, and the number of draws would vary from play to play.
  const int windRoll = RandomRoll(3);
  const int chance = RandomRoll(2);
  // The quarter roll makes the line likelier as the game goes on, from one in four in the first
  // quarter to certain in the fourth. It then needs the first play of a drive, a wind of at least
  // 8 to 10 and an even chance.
  if (Game.GameQuarter >= quarterRoll && Game.DrivePlays == 0 && Game.WindSpeed >= windRoll + 7 && chance == 1 &&
      !Told(1, WindyTopic)) {
    // The wind concerns both teams, so side 1's entry serves for the whole game whichever side has
    // the ball.
    MarkTold(1, WindyTopic);
    const int r = RandomRoll(10);
    if (r <= 2) OpenNarrationLine("very windy on the field");
    else if (r == 3) OpenNarrationLine("very windy conditions");
    else OpenNarrationLine("extremely windy conditions");
  }
}

// Nothing is marked as told here, so these lines can recur; only the draws hold them back. One
// call may open several, as the wind, sky, field and rout tests do not exclude one another.
void AddWeatherComment() {
  if (ProgramSettings.ShortPbp == 1) return;
  const int w = WindFromText();
  if (w > RandomRoll(30) + 10 && RandomRoll(5) == 1) OpenNarrationLine(Phrase(145));
  const std::string& sky = Game.PrecipitationText;
  // The first roll is never below 1, so nothing is said in the first quarter; the second passes
  // one time in three, the third two in three, the fourth always. Only then is the one-in-ten draw
  // made.
  if (RandomRoll(3) < Game.GameQuarter && RandomRoll(10) == 1) {
    if (sky == "Light Rain") {
      OpenNarrationLine(Phrase(123));
    } else if (sky == "Rain") {
      OpenNarrationLine(Phrase(123));
      if (RandomRoll(3) == 1) RewriteNarrationLine(Phrase(125));
    } else if (sky == "Heavy Rain") {
      OpenNarrationLine(Phrase(125));
    } else if (sky == "Light Snow") {
      OpenNarrationLine(Phrase(124));
    } else if (sky == "Snow") {
      OpenNarrationLine(Phrase(124));
      if (RandomRoll(3) == 1) RewriteNarrationLine(Phrase(126));
    } else if (sky == "Heavy Snow") {
      OpenNarrationLine(Phrase(126));
    }
  }
  if (RandomRoll(3) < Game.GameQuarter && (sky == "Rain" || sky == "Heavy Rain" || sky == "Snow" || sky == "Heavy Snow"))
    OpenNarrationLine(Phrase(146));
  // A second chance for the same wind phrase, for stronger winds: the speed must exceed a rolled
  // 21 to 30.
  if (w > RandomRoll(10) + 20 && RandomRoll(7) == 1) OpenNarrationLine(Phrase(145));
  // The rout line needs a margin of 21 or more for either team, with less than a rolled 201 to 400
  // seconds left.
  if (Game.GameSecondsLeft < RandomRoll(200) + 200 && std::abs(Game.ScoreMargin) > 20 && RandomRoll(3) == 1)
    OpenNarrationLine(Phrase(128));
}

// A play with a penalty is passed over entirely. Otherwise every check runs, and one play may open
// several lines. The order matters: it sets the order of the lines and of the draws, and the first
// last-game line to succeed uses up that player's mark.
void AddPlayerFormComment() {
  if (Game.PenaltyOnPlay != "N" || !NarrationSidesValid()) return;
  const PlayFacts f = FactsOfThePlay();
  TellDriveKeptAlive(f);
  TellPasserLastGame(f);
  TellRunnerLastGame(f);
  TellReceiverLastGame(f);
  TellBeatTheDouble(f);
  TellPoundingRunner(f);
  TellTacklingMachine(f);
  TellHotPasser(f);
  TellColdPasser(f);
}

// Side 1 is the visitor and side 2 the home team. The opening line is always given; the record
// lines follow only when both teams have played 3 games. The shared "battle" lines return at once,
// so they exclude each other and the single-team lines.
void BuildMatchupIntro() {
  const std::string visitor = TeamLocation(1), home = TeamLocation(2);
  const int r = RandomRoll(10);
  const char* word = r == 1 ? " travels to meet "
                   : r == 2 ? " takes on "
                   : r == 3 ? " versus "
                   : r == 4 ? " and "
                   : r == 5 ? " battles "
                            : " against ";
  OpenNarrationLine(visitor + word + home);
  const TeamRecord& v = League.SlotTeam[1];
  const TeamRecord& h = League.SlotTeam[2];
  if (GamesPlayed(v) < 3 || GamesPlayed(h) < 3) return;
  if (WinningShare(v) == 1 && WinningShare(h) == 1) {
    OpenNarrationLine("a battle of undefeated teams today");
    return;
  }
  // Only the visitor's games are tested against the rolled 4 to 6; the home team needs just the 3
  // checked above.
  if (GamesPlayed(v) >= RandomRoll(3) + 3 && PlaceOf(1) == 1 && PlaceOf(2) == 1) {
    OpenNarrationLine(RandomRoll(10) <= 3 ? "a battle of division leaders" : "a battle of first place teams");
    return;
  }
  if (GamesPlayed(v) >= RandomRoll(3) + 3 && LastInDivision(1) && LastInDivision(2)) {
    OpenNarrationLine(RandomRoll(10) <= 3 ? "a battle of last place teams" : "a battle of cellar dwellers");
    return;
  }
  // A game type of "E" leaves out the perfect-season lines but not the winless ones. One team may
  // be perfect and the other winless, in which case both are told.
  if (Session.GameType != "E") TellSeasonRecord(1, 1.0, " is working on an undefeated season", " is perfect on the season");
  if (Session.GameType != "E") TellSeasonRecord(2, 1.0, " is working on an undefeated season", " is perfect on the season");
  TellSeasonRecord(1, 0.0, " is still winless", " is winless on the season");
  TellSeasonRecord(2, 0.0, " is still winless", " is winless on the season");
}

}  // namespace gv
