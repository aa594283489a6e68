/*
 * Plays the try after a touchdown and sets up the possession that follows. Game.TryChoice ties the
 * steps together: it arrives as the kind of try, is replaced by the outcome (G, M, BK, F, 2YES or
 * 2NO), steers the narration, points, scoring line and synopsis, and is emptied at the end. The
 * outcome must be settled before points are added, and the points added before any text that
 * quotes the score. In overtime the play can end before the try, or skip the try and go straight
 * to the next possession.
 */
#include "engine/specialteams/ExtraPointPlay.h"

#include <algorithm>
#include <functional>
#include <string>

#include "session/GameScreen.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/ClosingPhase.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "league/StandIns.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/PassDetail.h"
#include "engine/Penalties.h"
#include "engine/Quarters.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/RunFormula.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/SummaryLines.h"

namespace gv {

namespace {

using namespace kick;

// Passes of the try's blocker draw before the fixed pick is taken.
constexpr int MaxBlockerDraws = 1000;

bool Overtime() { return Game.GameQuarter > 4; }
int Other(int side) { return side == 1 ? 2 : 1; }
// A slot that InRoster turns down gives an empty name, so callers may pass 0 for "nobody" without
// indexing the name tables.
std::string LastName(int side, int p) { return InRoster(p) ? RTrim(League.PlayerLastNames[side][p]) : ""; }
std::string ShortName(int side, int p) { return InRoster(p) ? RTrim(League.SlotPlayerIds[side][p].ShortName) : ""; }
std::string Abbreviation(int side) { return Trim(League.SlotTeam[side].Abbreviation); }
std::string Location(int side) { return Trim(League.SlotTeam[side].LocationName); }
std::string Plain(long long n) { return std::to_string(n); }
// The play in progress is not yet counted in PlayCount, so its row is one further on: with 41
// plays counted, the try writes row 42.
int PlayRow() { return Game.PlayCount + 1; }
// Guards writes to the per-play arrays, which are filled from 1 and have one row beyond
// MaxPlaysPerGame for the play in progress.
bool RowKept(int i) { return i >= 1 && i <= MaxPlaysPerGame + 1; }
// A formation outside the table falls back to formation 1. The slot is not checked, so callers
// must pass a valid one.
int LineupOf(int side, int formation, int slot) {
  if (formation < 1 || formation > OffenseFormationCount) formation = 1;
  return League.OffenseLineups[side][formation][slot];
}
// Gives the current scoring line for editing in place. Without a valid line it hands out a scratch
// string, emptied on each such call, so that appends are dropped and do not turn up in a later
// read.
std::string& ScoringLine() {
  static std::string none;
  const int n = Game.ScoringLineCount;
  return n >= 1 && n <= MaxScoringLines ? Game.ScoringLines[n] : (none = "");
}

// The match is exact, and a call missing from this list is played as a run. A new pass call must
// be added here to reach the pass branch of PlayTwoPointTry.
bool IsTwoPointPass(const std::string& call) {
  static const char* const passes[] = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HAILMARY",
                                       "REVERSEFLEAFLKR", "FAKEPASS", "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB",
                                       "TEPASS", "WRPASS"};
  for (const char* p : passes)
    if (call == p) return true;
  return false;
}

// "Touchdown, VIS 14 HOM 7" (the interception form after a pick-six).
std::string TouchdownDriveResult() {
  const GameState& G = Game;
  // Quotes TeamScore as it stands at the moment of the call, so the text has to be built again
  // once the try has added points.
  return std::string(G.LastPassResult == "I" ? "Touchdown(Int), " : "Touchdown, ") + Abbreviation(1) +
         Str(static_cast<long long>(G.TeamScore[1])) + " " + Abbreviation(2) + Str(static_cast<long long>(G.TeamScore[2]));
}

// Used in overtime that is not college style, where the drive is closed with the touchdown's score
// before it is known whether a try follows.
void CloseDrive() {
  Game.DriveResultText = TouchdownDriveResult();
  CloseDriveLine();
}

// Must run once per scoring line, since a second run would put the play time in front twice.
// RunExtraPointPlay keeps track with its prefixed flag.
void PrefixScoringLine() { ScoringLine() = Game.PlayTimeText + Trim(ScoringLine()); }

// The period a try's points count for: the touchdown's, even when its play ended the
// period and the clock already shows a full new one.
int ScoringPeriod() {
  const GameState& G = Game;
  int q = G.GameQuarter;
  // With 15-minute quarters, a clock showing 900 in quarter 3 means the touchdown ended quarter 2,
  // so the points go to 2. Quarter 1 has no earlier period and stays as it is.
  if (G.QuarterSecondsLeft == LeagueRules.QuarterMinutes * 60 && q > 1) --q;
  // Keeps the result a valid index into QuarterScores; periods past the last column are added to
  // that column.
  return std::clamp(q, 1, MaxScorePeriods);
}

// The total and the period column change together, so the columns keep adding up to the score.
void AddPoints(int side, int points) {
  Game.TeamScore[side] += points;
  Game.QuarterScores[side][ScoringPeriod()] += points;
}

// The defender who blocked the try: six rolls a pass, a flagged kick blocker always taken.
int DrawTryBlocker(int defense) {
  const int flagged = League.KickBlockerCount[defense];
  for (int pass = 0; pass < MaxBlockerDraws; ++pass) {
    // All six rolls are made before anything is tested, so every pass uses the same number of dice
    // whether or not the slot holds a player.
    const int s = RandomRoll(11);
    const int formation = RandomRoll(7);
    const int p = League.DefenseLineups[defense][formation][s];
    const bool a = RandomRoll(100) == 1;
    const bool b = RandomRoll(3) == 1;
    const int rating = RandomRoll(7) + 3;
    const bool c = RandomRoll(50) == 1;
    if (!InRoster(p)) continue;
    // Without flagged blockers, a man in slots 1 to 7 needs only the rating test or its 1 in 50
    // exception, while higher slots also need the 1 in 3 roll. Once the side has a flagged
    // blocker, an unflagged man must pass the 1 in 100 roll as well.
    const bool taken = (s < 8 || b) && (a || flagged == 0) &&
                       (League.SlotPlayerRatings[defense][p].OverallDefense >= rating || c);
    if (taken || League.KickBlockerFlags[defense][p] == 1) return p;
  }
  // If no pass took anyone, the first rostered man of defense formation 1 is used. The result is 0
  // only when that lineup has none, so callers must check it.
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = League.DefenseLineups[defense][1][slot];
    if (InRoster(p)) return p;
  }
  return 0;
}

// Step 6: the two-point play; leaves YardsGained.
void PlayTwoPointTry(int side) {
  GameState& G = Game;
  const bool pass = IsTwoPointPass(G.OffensePlayCall);
  G.PlayCategory = pass ? 2 : 1;
  // A provisional code; after the narration the row is rewritten as PlayCategory + 60, so a
  // category of 2 is stored as 62.
  if (RowKept(PlayRow())) G.PlayKindCode[PlayRow()] = pass ? 2 : 1;
  G.PlayAnalysisActive = 0;
  // Feeds the runner's real yards per rush and longest run to the run formula. A runner without
  // attempts goes in with an average of 0, which avoids dividing by zero.
  auto runBy = [&](int runner) {
    const PlayerSeasonStats& real = LineOf(RealStatSet, side, InRoster(runner));
    const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    G.YardsGained = ComputeRunYards(average, real.RushLong);
  };
  if (!pass) {
    runBy(G.BallCarrier);
    return;
  }
  const int passer = LineupOf(side, G.OffenseFormation, 6);
  const PlayerSeasonStats& p = LineOf(RealStatSet, side, InRoster(passer));
  G.PassResult = Engine.ComputePassResult(p.PassAttempts, p.PassCompletions, p.PassInterceptions, p.RushAttempts,
                                          p.TimesSacked, G.OffensePlayCall);
  if (G.PassResult == "R") {
    // The passer scrambles: a run by him.
    G.BallCarrier = passer;
    // The call and category are changed along with the carrier, so later steps treat the play as
    // the passer's run and no longer as a pass.
    G.OffensePlayCall = "SCRAMBLE";
    G.PlayCategory = 1;
    runBy(passer);
    return;
  }
  if (G.PassResult == "S") {
    // A second throw to another receiver.
    PickSecondaryReceiver(passer);
    // The second throw is drawn from the same passer record, and its result is final: there is no
    // further change of receiver.
    G.PassResult = Engine.ComputePassResult(p.PassAttempts, p.PassCompletions, p.PassInterceptions, p.RushAttempts,
                                            p.TimesSacked, G.OffensePlayCall);
  }
  // Cleared first, so a result without a branch below gains nothing, and a try without 2 yards
  // fails.
  G.YardsGained = 0;
  if (G.PassResult == "C") {
    G.YardsGained = Engine.ComputePassYards(10, 10);
  } else if (G.PassResult == "I") {
    Engine.FindInterceptor();
    G.PassAirYards = RandomRoll(5) + 5;
  } else if (G.PassResult == "K") {
    G.YardsGained = -7;
    Engine.FindSacker();
  }
}

// Step 7: the kick's lines.
void NarrateKick(int defense) {
  GameState& G = Game;
  const GameCode& r = G.TryChoice;
  // The sound goes on the line already open, before the result lines are added. A fumbled snap has
  // no kick to hear, and manual entry stays silent.
  if (r != "F" && !ManualEntryOn()) SetCurrentLineSound(5);
  if (r == "F") {
    OpenNarrationLine("the snap is fumbled!");
  } else if (r == "BK") {
    // The formula decides only that the kick was blocked; the man is drawn here, because the
    // narration line needs his name.
    G.KickBlockerPlayer = DrawTryBlocker(defense);
    G.KickBlockerName = LastName(defense, G.KickBlockerPlayer);
    const int v = RandomRoll(10);
    const char* phrase = v <= 2 ? "it's blocked by " : v <= 4 ? "the kick is blocked by " : v <= 6 ? "it's blocked by "
                                                                                               : "blocked by ";
    OpenNarrationLine(phrase + G.KickBlockerName + "!");
    if (InRoster(G.KickBlockerPlayer)) {
      // The block is counted in both the replay and the game set, so the two stay in step.
      for (int set : {ReplayStatSet, GameStatSet}) {
        PlayerExtraStats& x = League.SlotPlayerExtraStats[set][defense][G.KickBlockerPlayer];
        x.ExtraCountC = ToByte(static_cast<long long>(x.ExtraCountC) + 1);
      }
    }
  } else if (r == "M") {
    // One miss in 300 is told as a bobbled snap. This is wording only: TryChoice stays "M" and the
    // try is scored as an ordinary miss.
    if (RandomRoll(300) == 1) {
      OpenNarrationLine("the snap is fumbled!");
      OpenNarrationLine("but he got the kick off");
      OpenNarrationLine("he missed it");
    } else {
      // One miss in five gets a detail line first: 3 in 10 wide left, 2 in 10 wide right, and half
      // against the crossbar or upright.
      if (RandomRoll(5) == 1) {
        const int v = RandomRoll(10);
        if (v <= 3) OpenNarrationLine("wide left");
        else if (v <= 5) OpenNarrationLine("wide right");
        else OpenNarrationLine(RandomRoll(3) == 1 ? "it hit the crossbar" : "it hit the upright");
      }
      const int v = RandomRoll(10);
      OpenNarrationLine(v <= 3 ? "he missed it!" : v <= 5 ? "it's no good" : "no good!");
    }
  } else if (r == "G") {
    // One roll picks the whole wording: 1 is a bobbled snap, 2 a lucky bounce, 3 to 100 "he made
    // it", 101 to 250 "it's good", the rest "good".
    const int v = RandomRoll(600);
    if (v == 1) {
      OpenNarrationLine("the snap is fumbled!");
      OpenNarrationLine("but he got the kick off");
      OpenNarrationLine("it's good!");
    } else if (v == 2) {
      OpenNarrationLine(RandomRoll(3) == 1 ? "it hit the crossbar" : "it hit the upright");
      OpenNarrationLine("but it's good!");
    } else {
      OpenNarrationLine(v <= 100 ? "he made it" : v <= 250 ? "it's good" : "good");
    }
  }
}

// Step 8: points, statistics and the scoring line.
void ScoreTheTry(int side, int kicker, const std::string& driveText) {
  GameState& G = Game;
  const GameCode& r = G.TryChoice;
  // Appends to the play log summary and restores its fixed width. Text that is too long loses its
  // right end, and nothing happens while the log is empty.
  auto summary = [&](const std::string& tail) {
    if (G.PlayLogCount < 1) return;
    BoxTextLine& e = CurrentPlayLogEntry();
    e.Summary = PadField(Left(RTrim(e.Summary) + tail, BoxTextLine::SummaryWidth), BoxTextLine::SummaryWidth);
  };
  if (r == "2YES") {
    AddPoints(side, 2);
    if (InRoster(G.BallCarrier)) ++GameLine(side, G.BallCarrier).TwoPointConversions;
    const std::string name = LastName(side, G.BallCarrier);
    ScoringLine() += " (2 - " + name + ") " + driveText;
    summary(" (2-" + name + ") ");
    // Stamped after AddPoints so that the stamp can take in the new score.
    StampPlayScore();
  } else if (r == "2NO") {
    ScoringLine() += " (2 - failed) " + driveText;
  } else if (r == "F") {
    // A fumbled snap is not charged to the kicker or the team as an extra point attempt, unlike a
    // blocked or missed kick.
    ScoringLine() += " (fumbled) " + driveText;
  } else if (r == "BK" || r == "M") {
    if (InRoster(BookedPlayer(side, kicker))) ++GameLine(side, kicker).ExtraPointsAttempted;
    ++G.TeamExtraPointAttempts[side];
    ScoringLine() += " (no good) " + driveText;
  } else if (r == "G") {
    // Points come before the summary and the stamp; the made kick also counts as an attempt for
    // both kicker and team.
    AddPoints(side, 1);
    if (InRoster(BookedPlayer(side, kicker))) {
      ++GameLine(side, kicker).ExtraPointsAttempted;
      ++GameLine(side, kicker).ExtraPointsMade;
    }
    ++G.TeamExtraPointAttempts[side];
    ++G.TeamExtraPointsMade[side];
    ScoringLine() += " (" + ShortName(side, kicker) + ") " + driveText;
    summary(" (" + Narration.KickerName + ")");
    StampPlayScore();
  }
}

// Step 10: the score after the try, the leader first.
void TellScore(int side) {
  GameState& G = Game;
  // A tie lists side 1 first, because side 2 has to be strictly ahead to lead.
  const int lead = G.TeamScore[2] > G.TeamScore[1] ? 2 : 1;
  const int other = Other(lead);
  OpenNarrationLine("");
  OpenNarrationLine(Location(lead) + " " + Plain(G.TeamScore[lead]) + " " + Location(other) + " " +
                    Plain(G.TeamScore[other]));
  // Seen from the scoring side, so it is negative when that side still trails, and the range test
  // below then fails.
  const int margin = G.TeamScore[side] - G.TeamScore[Other(side)];
  if (Session.PlayoffGame == "Y" && G.PlayoffGameNumber == 15 && G.GameQuarter == 4 && margin >= 15 && margin <= 27) {
    OpenNarrationLine("");
    OpenNarrationLine(Location(side) + " can smell the championship!");
  }
}

void TellSynopsis(int side, int kicker) {
  const GameCode& r = Game.TryChoice;
  const std::string n = LastName(side, kicker);
  std::string& s = Narration.NarratorSynopsis;
  if (r == "2YES") {
    s = "the conversion is succesful";
  } else if (r == "2NO" || r == "F") {
    s = "the conversion failed";
  } else if (r == "M" || r == "BK") {
    s = RandomRoll(10) <= 7 ? "the kick by " + n + " is no good" : n + " missed the extra point";
  } else if (r == "G") {
    // Drawn once and compared twice, giving the three phrases odds of 4, 3 and 3 in 10.
    const int v = RandomRoll(10);
    s = v <= 4 ? "the kick by " + n + " is good" : v <= 7 ? n + " makes the extra point" : n + " converts the extra point";
  }
}

// The rules' check "Defensive Penalty On Successful XP - Enforce On Kickoff" (byte 510).
bool TryFoulCarriedToKickoff() { return LeagueRules.PenaltySpecialSituations[2] != 0; }

// Step 12: now and then a defensive foul on a good kick moves the kickoff.
void CarryFoulToKickoff() {
  GameState& G = Game;
  // Yards already waiting for the kickoff are not overwritten. The 1 in 50 roll stands last, so it
  // is thrown only when every other condition holds. TryChoice is read here, which is why this
  // must run before SetUpNextPossession empties it.
  if (G.QuarterSecondsLeft > 60 && G.GameOver != "Y" && G.TryChoice == "G" && TryFoulCarriedToKickoff() &&
      LeagueRules.PenaltyLevel != 0 && G.KickoffPenaltyYards == 0 && RandomRoll(50) == 1) {
    // The foul is prepared as a defensive one before CheckPlayPenalties runs, since that call
    // works from the shared state and takes no arguments.
    G.PreSnapFoul = "DEF";
    G.PlayCategory = 6;
    G.PenaltyKindCode.clear();
    G.PenaltyCarriedToKickoff = 1;
    CheckPlayPenalties();
    // Only the size of the penalty is carried over; its sign is dropped.
    G.KickoffPenaltyYards = std::abs(G.PenaltyYards);
  }
}

bool CollegeOvertime() { return Overtime() && Trim(LeagueRules.LeagueType) == "C"; }
bool HighSchoolOvertime() { return Overtime() && LeagueRules.HighSchool != 0; }

void FirstAndTenAt(int yardsToGoal) {
  Game.PlayboxState = "OFFENSE";
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = static_cast<int16_t>(yardsToGoal);
}

void OvertimeOverride() {
  // The college test comes first, so a league that is both college and high school starts at the
  // 25. Outside overtime the kickoff set-up is left alone.
  if (CollegeOvertime()) FirstAndTenAt(25);
  else if (HighSchoolOvertime()) FirstAndTenAt(10);
}

// Step 13: the kickoff set-up (or the next overtime possession).
void SetUpNextPossession() {
  GameState& G = Game;
  G.PlayboxState = "KICKOFF";
  // Applied before the refresh, so the screen is drawn with the coming situation, and again below
  // once AdvanceQuarter and ResetPlayState have run.
  OvertimeOverride();
  CurrentGameScreen().RefreshGameScreen();
  // The side that defended the try becomes the offense, that is, the receiving side of the
  // kickoff.
  std::swap(G.OffenseSide, G.DefenseSide);
  SelectPlayFormations();
  if (Overtime() || G.QuarterSecondsLeft < 165) AdvanceQuarter();
  ResetPlayState();
  // Cut or padded to 82 characters plus a blank, so the scores of all such lines start in the same
  // column. The try's text must already be in the line.
  ScoringLine() = PadField(Left(ScoringLine(), 82), 82) + " " + ScoreText();
  G.PlayboxState = "KICKOFF";
  G.CurrentDown = 1;
  G.YardsToGo = 10;
  OvertimeOverride();
  if (!Instant()) SaveGameSnapshot();
  if (Overtime() && Trim(LeagueRules.LeagueType) != "C") FirstAndTenAt(25);
  // Fills the record opened for the try with the clock as it stands after any change of period.
  // The count can run past the table, hence the range check.
  if (G.FilmRecordCount >= 1 && G.FilmRecordCount <= MaxFilmRecords) {
    FilmPlayRecord& film = FilmRecords[G.FilmRecordCount];
    film.Quarter = ToByte(static_cast<long long>(G.GameQuarter));
    film.QuarterSecondsLeft = ToInt16(static_cast<long long>(G.QuarterSecondsLeft));
    film.Down = 0;
    film.YardsToGo = 0;
    film.Scores[1] = ToByte(static_cast<long long>(G.TeamScore[1]));
    film.Scores[2] = ToByte(static_cast<long long>(G.TeamScore[2]));
  }
  if (Overtime() && G.TeamScore[1] != G.TeamScore[2]) CheckOvertimeGameOver();
  // A tied fourth quarter with no time left does not end the game here.
  if (G.GameQuarter == 4 && G.QuarterSecondsLeft < 1 && G.TeamScore[1] != G.TeamScore[2]) G.GameOver = "Y";
  G.HoldShortOfGoal.clear();
  G.TryChoice.clear();
  // Equal counts mean the overtime round is complete. Undoing the swap lets the side that had the
  // ball last open the next round: if side 2 scores to make it 1-1 in possessions, side 2 starts
  // again.
  if (G.CollegeStyleOvertime == 1 && G.OvertimePossessionCount[1] == G.OvertimePossessionCount[2])
    std::swap(G.OffenseSide, G.DefenseSide);
  G.ExtraPointDone = 1;
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C" && !Instant()) SpecialTeams.UpdateNowPlayingBox();
  if (!Instant()) Call(Engine.SetPlaybox);
}

}  // namespace

int OvertimeRuleInForce() {
  return Session.PlayoffGame == "Y" ? LeagueRules.ProPlayoffOvertime : LeagueRules.ProOvertime;
}

void RunExtraPointPlay(const std::string&) {
  // Comes before everything else, so the sides, formations and choices read below are the settled
  // ones.
  SettleSnapOptions();
  GameState& G = Game;
  const int side = OffSide(), defense = Other(side);
  // 1. Preparation.
  if (!Instant()) {
    AutoSaveGameSnapshots();
    CurrentGameScreen().ExpandShownFieldForVideo();
  }
  // Marked before the test below, which needs to know whether both sides have had the ball, this
  // touchdown included.
  if (Overtime()) G.SidePossessedInOvertime[side] = 1;
  G.DirectSnapSlot = 0;
  // 2. Whether the 2022 rule's overtime goes on after this touchdown.
  G.OvertimeStillOpen = 0;
  if (Overtime() && OvertimeRuleInForce() == 3) {
    G.OvertimeStillOpen = 1;
    // PlayCategory still describes the touchdown play here; a kicked try sets it to 6 further
    // down. The touchdown is already in TeamScore: answering a field goal with a touchdown gives 6
    // to 3 and closes overtime, while answering 7 points gives 6 to 7 and leaves it open for the
    // try.
    if (G.SidePossessedInOvertime[1] > 0 && G.SidePossessedInOvertime[2] > 0 && G.PlayCategory < 3 &&
        G.TeamScore[side] > G.TeamScore[defense])
      G.OvertimeStillOpen = 0;
  }
  // 3. Set-up.
  Narration.NarratorSynopsis.clear();
  Narration.SynopsisNotes.clear();
  G.ExtraPointDone = 0;
  G.NarrationOffenseSide = static_cast<uint16_t>(side);
  G.InjuryOnLastPlay = 0;
  G.PlayStartClock = G.QuarterSecondsLeft;
  G.PlayTimeText = MakePlayTimeText(G.GameQuarter, G.QuarterSecondsLeft);
  std::string driveText;
  // Gives plays, yards and time: 8 plays, 75 yards and 245 seconds become "(8-75-4:05) ". It must
  // be built before college overtime clears the drive counters below.
  if (G.DrivePlays != 0) {
    const int sec = G.DriveSecondsElapsed;
    driveText = "(" + Plain(G.DrivePlays) + "-" + Plain(G.DriveYards) + "-" + Plain(sec / 60) + ":" +
                (sec % 60 < 10 ? "0" : "") + Plain(sec % 60) + ") ";
  }
  G.NoHuddleOn = "N";
  // Keeps the try's own row, PlayCount + 1, at 300 or less.
  if (G.PlayCount > 299) G.PlayCount = 299;
  const int kicker = InRoster(League.ExtraPointKicker[side]);
  const int holder = InRoster(League.HolderPlayer[side]);
  if (RowKept(PlayRow())) {
    G.PlayKindCode[PlayRow()] = 6;
    G.PlayOffenseSide[PlayRow()] = static_cast<uint16_t>(side);
    G.PlayOffenseNotePlayer[PlayRow()] = kicker;
  }
  // The try's film record is one of its own, opened empty.
  ++G.FilmRecordCount;
  // A null pointer means there is no record to open, so the clearing is skipped.
  if (FilmPlayRecord* film = CurrentFilmRecord()) *film = FilmPlayRecord{};
  MarkPlayed(side, holder);
  MarkPlayed(side, kicker);
  Narration.KickerName = LastName(side, kicker);
  Narration.FlagNarrationLine = 0;
  Narration.FirstDownNarrationLine = 0;
  Narration.NarrationLineSound = {};
  if (G.TryChoice == "TRYONE") G.PlayCategory = 6;
  G.PasserSlot = LineupOf(side, G.OffenseFormation, 6);

  bool tryPlayed = true;
  bool prefixed = false;
  // 4. Overtime: the touchdown may end the game, or the college period.
  if (Overtime()) {
    if (G.CollegeStyleOvertime == 1) {
      // Counted before the comparison, so that this possession is included. With even counts and
      // the scorer ahead, the game is decided and the try is left out, but SetUpNextPossession
      // still runs its checks.
      ++G.OvertimePossessionCount[side];
      G.DrivePlays = 0;
      G.DriveSecondsElapsed = 0;
      G.DriveYards = 0;
      if (G.OvertimePossessionCount[1] == G.OvertimePossessionCount[2] && G.TeamScore[side] > G.TeamScore[defense])
        tryPlayed = false;
    } else {
      CloseDrive();
      // The line is finished now because the return below may be the last step; if the try is
      // played, the flag prevents a second prefix.
      PrefixScoringLine();
      prefixed = true;
      if (G.OvertimeStillOpen != 1) return;
    }
  }

  if (tryPlayed) {
    // 5. The try's spot and the kick.
    SelectPlayFormations();
    G.YardsToGoal = 2;
    G.TouchdownScored = "N";
    G.YardsGained = 0;
    G.ClockStopped = "Y";
    G.PenaltyCarriedToKickoff = 0;
    Narration.PlayEndLine = 0;
    G.PenaltyYards = 0;
    G.PreSnapFoul = "N";
    G.PenaltyOnPlay = "N";
    CurrentGameScreen().RefreshGameScreen();
    const PlayerSeasonStats& real = LineOf(RealStatSet, side, kicker);
    double rate = real.ExtraPointsAttempted > 0 ? static_cast<double>(real.ExtraPointsMade) / real.ExtraPointsAttempted : 0;
    // Remembered separately, because TryChoice is overwritten with the outcome and can no longer
    // tell a kick from a two-point play.
    const bool twoPoint = G.TryChoice == "TRYTWO";
    if (!twoPoint) G.TryChoice = ComputeExtraPointResult(rate);
    // 6. The two-point play.
    if (twoPoint) PlayTwoPointTry(side);
    // 7. Narration.
    ResetNarrationLines();
    OpenNarrationLine(twoPoint ? "they're going for two!" : ShortName(side, kicker) + " will try the point after");
    // Entry 0 makes the kick good and 1 makes it a miss; any other entry keeps the drawn result.
    if (ManualEntryOn() && !twoPoint) {
      if (ManualEntry.MEList[0] == 0) G.TryChoice = "G";
      else if (ManualEntry.MEList[0] == 1) G.TryChoice = "M";
    }
    Narration.PlayStartLine = 0;
    if (!twoPoint) {
      NarrateKick(defense);
    } else {
      // Names are read after the play, since a scramble puts the passer in as ball carrier.
      G.BallCarrierName = ShortName(side, G.BallCarrier);
      Narration.PasserName = ShortName(side, LineupOf(side, G.OffenseFormation, 6));
      Call(SpecialTeams.BuildPlayNarration);
      if (G.YardsGained > 1) G.TouchdownScored = "Y";
      if (RowKept(PlayRow())) {
        const int f = std::clamp<int>(G.OffenseFormation, 1, OffenseFormationCount);
        const int d = std::clamp<int>(G.DefenseFormation, 1, DefenseFormationCount);
        G.PlayOffenseSide[PlayRow()] = static_cast<uint16_t>(side);
        G.PlayOffenseCallText[PlayRow()] = Formations.OffenseFormationNames[f];
        G.PlayDefenseCallText[PlayRow()] = Formations.DefenseFormationNames[d];
        G.PlayKindCode[PlayRow()] = G.PlayCategory + 60;
      }
      // The ball was spotted 2 yards out, so a gain of 1 fails and a gain of 2 scores.
      G.TryChoice = G.YardsGained < 2 ? "2NO" : "2YES";
      if (ManualEntryOn()) {
        const int index = ManualEntry.MEList[0];
        if (index == 2) {
          // Entry 2 is a failed try, and entries 3 to 13 name the scorer by lineup slot, index
          // minus 2: entry 3 is slot 1 and entry 13 is slot 11. Entries 0 and 1 keep the played
          // result.
          G.TryChoice = "2NO";
        } else if (index >= 3 && index <= 13) {
          G.TryChoice = "2YES";
          G.BallCarrier = LineupOf(side, G.OffenseFormation, index - 2);
        } else if (index < 0) {
          // Nothing chosen in the list: the try fails and nobody is credited.
          G.TryChoice = "2NO";
        }
      }
    }
    if (ManualEntryOn()) G.ManualTryKind = G.TryChoice;
    Narration.EventNarrationLines[10] = CurrentLineText();
    // 8 .. 11.
    ScoreTheTry(side, kicker, driveText);
    // Written again because the try may have changed the score since the drive was closed.
    G.DriveResultText = TouchdownDriveResult();
    CloseDriveLine();
    if (!prefixed) PrefixScoringLine();
    StampPlayScore();
    Narration.PlayEndLine = Narration.NarrationLineCount;
    TellScore(side);
    G.ReviewingPastPlay = "N";
    ReturnTemporarilyInjuredPlayers();
    TellSynopsis(side, kicker);
    AppendScoreLine();
    Call(Engine.UpdateFatigueMeters);
    Call(Engine.ShowPlayByPlay);
    CarryFoulToKickoff();
  }
  // Also reached when the try was skipped, so that the overtime checks and the clean-up of
  // TryChoice still happen.
  SetUpNextPossession();
}

}  // namespace gv
