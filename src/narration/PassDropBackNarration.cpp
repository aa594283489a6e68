// What happens between the snap and the throw: the play-action fake, the drop-back (and the
// start of the trick passes), the rush and the protection, the time in the pocket, the
// scramble and the passer who cannot find a receiver.
#include <initializer_list>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/GameSounds.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PassNarration.h"
#include "narration/PhraseTable.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

// A phrase that would run past this many characters falls back to a short fixed wording.
constexpr std::size_t LongestDropBackLine = 29;

// Spends one game draw per call, so its place in an && chain matters: a false condition before it
// skips the draw, and moving the call changes how many draws the play uses.
bool OneIn(int n) { return RandomRoll(n) == 1; }
// With no argument it opens a blank line for a later Replace to fill. Append adds to the line
// count, while Replace overwrites the current line and so discards whatever was last told there.
void Append(const std::string& text = "") { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
const std::string& P(int category) { return Phrase(category); }
int Lines() { return Narration.NarrationLineCount; }
bool ShortPlayByPlay() { return ProgramSettings.ShortPbp == 1; }

const std::string& Passer() { return Narration.PasserName; }
const std::string& Quarterback() { return Narration.QuarterbackName; }
// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
bool Shotgun() { return Game.ShotgunFormation == "Y"; }
std::string Defense() { return TeamLocation(DefenseSideOf()); }
std::string Offense() { return TeamLocation(OffenseSideOf()); }

// Backs of the snap's offensive formation.
int FormationBacks() {
  const int f = Game.OffenseFormation;
  // A formation number outside the table counts as no backs. DescribePlayAction then tells no fake
  // hand off, and the reverse takes its runner from lineup slot 1.
  return f >= 0 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
}
// The quarterback's roster slot: the direct-snap taker, or offensive lineup slot 6.
int QuarterbackPlayer() {
  return OffenseLineupPlayer(Game.DirectSnapSlot > 0 ? Game.DirectSnapSlot : QuarterbackLineupSlot);
}
bool PasserIsSlotSixQuarterback() {
  // The zero test keeps a play without a passer from matching an empty lineup slot.
  return Game.PasserSlot != 0 && Game.PasserSlot == OffenseLineupPlayer(QuarterbackLineupSlot);
}
std::string FirstBackLast() { return PlayerLast(OffenseSideOf(), OffenseLineupPlayer(1)); }

// The passer's real season (empty figures when there is no passer).
PlayerSeasonStats PasserRealSeason() {
  const int side = OffenseSideOf();
  const int p = Game.PasserSlot;
  // Side and roster slot are both checked before they index the stat table. Callers therefore get
  // zeros rather than a stray read, and their rushing tests simply fail.
  if (side < 1 || side > SideCount || p < 1 || p > RosterSize) return {};
  return League.SlotPlayerStats[RealStatSet][side][p];
}
// How often the passer runs: his real rushes a game, on a 16-game scale.
double PasserRushRate() {
  const PlayerSeasonStats s = PasserRealSeason();
  // The 0.1 keeps a passer without games from dividing by zero and barely moves a real figure: 48
  // rushes in 16 games give 48 / 16.1 * 16, about 47.7.
  return s.RushAttempts / (s.Games + 0.1) * 16;
}

std::string Lateral() { return RandomRoll(10) <= 3 ? "that's a lateral" : "that was a lateral"; }

// "<QB> fades back to pass" from phrase 23, or the short wording when the phrase is long.
std::string QuarterbackFadesBack() {
  // The limit covers the name as well as the phrase, so a nine-letter name and its space leave 19
  // characters for the phrase before the short wording takes over.
  const std::string line = Quarterback() + " " + P(23);
  return line.size() > LongestDropBackLine ? Quarterback() + " back to pass" : line;
}

// ---- Trick calls ----

void TellFakePunt() {
  // The fake punt looks up the long snapper itself and stores him in the shared narration state.
  // The fake field goal uses the SnapperName already there.
  Narration.SnapperName = PlayerLast(OffenseSideOf(), League.LongSnapperPlayer[OffenseSideOf()]);
  Replace(Narration.PunterName + " back to punt");
  Append("the snap from " + Narration.SnapperName);
  Append(Narration.PunterName + " is looking to pass!");
}

void TellFakeFieldGoal() {
  // Reads the distance that DescribeDropBack works out just before it picks the teller, so that
  // assignment has to stay ahead of the dispatch.
  Replace(std::to_string(Game.FieldGoalDistance) + " " + P(106) + " " + Narration.KickerName);
  Append(Narration.HolderName + " to hold");
  Append("the snap from " + Narration.SnapperName);
  if (OneIn(2)) Append("fake!");
  Append(Narration.HolderName + " is looking to pass!");
}

void TellFleaFlicker() {
  Replace("hand off to " + Narration.FirstBackName);
  Append("he pitches it back to " + Quarterback());
  if (OneIn(3)) Append("flea flicker!");
}

void TellReverseFleaFlicker() {
  // This is a reference to the shared FirstBackName, not a copy. The hand-off line must be built
  // before the name is changed to the reverse runner, and the runner's name is what stays in the
  // narration state afterwards.
  std::string& back = Narration.FirstBackName;
  back = FirstBackLast();
  const int r = RandomRoll(10);
  if (r <= 2) Replace("hand off to " + back);
  else if (r <= 4) Replace(Quarterback() + " gives to " + back);
  else Replace(Quarterback() + " " + P(167) + " " + back);
  // The runner comes from the first lineup slot after the backs, slot 3 in a two-back formation.
  // If that man is the target of the pass he cannot also pitch the ball back, so slot 5 stands in.
  int runner = OffenseLineupPlayer(FormationBacks() + 1);
  if (runner != 0 && runner == Game.BallCarrier) runner = OffenseLineupPlayer(5);
  back = PlayerLast(OffenseSideOf(), runner);
  const int s = RandomRoll(10);
  Append(s == 3 || s == 4 ? back + " on the reverse!" : "reverse to " + back + "!");
  Append("he pitches it back to " + Quarterback());
  if (OneIn(3)) Append("flea flicker!");
}

void TellRunningBackPass() {
  Replace(P(43) + " " + Passer());
  Append("sweep right");
  // Rewrites the line just opened, so the sweep goes left half the time and is still told only
  // once.
  if (OneIn(2)) Replace("sweep left");
  Append(P(171));
}

// The passer stands at a slot labelled "RB" among the backs (lineup slots 1 to 5).
bool PasserIsRunningBack() {
  for (int slot = 1; slot <= 5; ++slot) {
    // Being in the first five slots is not enough, because those can hold other positions; the
    // slot's label must also read "RB". A passer who fails either test is told as taking a short
    // out from the quarterback.
    if (Game.PasserSlot != 0 && OffenseLineupPlayer(slot) == Game.PasserSlot && TrimView(OffenseSlotLabel(slot)) == "RB") {
      return true;
    }
  }
  return false;
}

void TellPassToQuarterback() {
  if (PasserIsRunningBack()) {
    TellRunningBackPass();
    return;
  }
  Replace(QuarterbackFadesBack());
  Append("short out to " + Passer());
  Append(P(6));
  Append(Lateral());
}

void TellReceiverPass() {
  Replace(QuarterbackFadesBack());
  // When someone other than the quarterback throws, the ball goes out to him and stays there. When
  // the quarterback is himself the passer, it goes to the first back and has to come back to him
  // before the throw.
  if (Game.PasserSlot != QuarterbackPlayer()) {
    Append("short out to " + Passer());
    Append(P(6));
    Append(Lateral());
  } else {
    Append("quick out to " + FirstBackLast());
    Append(P(6));
    Append(Lateral());
    Append("back to " + Quarterback() + "!");
  }
  Append(P(171));
}

void TellDoublePass() {
  Replace(Quarterback() + " " + P(23));
  Append("quick out to " + Narration.FirstBackName);
  Append("complete");
  if (Game.InstantGame != "Y") CueCatchCrowdReaction();
  Append("that was a lateral");
  Append("he tosses it back to " + Quarterback() + "!");
}

// ---- The ordinary drop-back ----

// The short pass's drop.
void TellShortDrop(bool he) {
  // The rolls are not in plain ranges for the named wording: 1 misses the tests for 2, 3 and 4 and
  // lands in r <= 6, so 1, 5 and 6 all give "with a short drop", and 7 to 10 use the phrase table.
  const int r = RandomRoll(10);
  if (he) {
    Replace(r <= 2 ? "takes a quick drop" : r == 3 ? "takes a 3 step drop" : r <= 6 ? "he sets to throw" : "takes a short drop");
    return;
  }
  std::string line = Passer();
  if (r == 2) line += " with a quick drop";
  else if (r == 3) line += " with 3 step drop";
  else if (r == 4) line += " sets to throw";
  else if (r <= 6) line += " with a short drop";
  else line += " " + P(69);
  Replace(line.size() > LongestDropBackLine ? Passer() + " with a short drop" : line);
}

// The deep drop of a long pass, a bomb or a screen.
void TellDeepDrop(bool he) {
  const int r = RandomRoll(10);
  if (he) {
    Replace(r <= 2 ? "drops back to pass" : r == 3 ? "takes a 5 step drop" : r <= 6 ? "he fades deep" : "takes a deep drop");
    return;
  }
  std::string line = Passer();
  if (r == 1) line += " drops deep in the pocket";
  else if (r == 2) line += " fades deep in the pocket";
  else if (r == 3) line += " with a 7 step drop";
  else line += " " + P(70);
  Replace(line.size() > LongestDropBackLine ? Passer() + " fades back to pass" : line);
}

// Any other call's drop; then the fade route's quick drop.
void TellOtherDrop(bool he) {
  if (he) {
    const int r = RandomRoll(10);
    Replace(r <= 2 ? "back to pass" : r <= 4 ? "drops back to pass" : r <= 6 ? "sets to throw" : "fades back to pass");
  } else {
    const std::string line = Passer() + " " + P(23);
    Replace(line.size() > LongestDropBackLine ? Quarterback() + " fades back to pass" : line);
    // Half the time the line is drawn again, but rolls of 5 and up put the same wording back. One
    // of the short forms therefore appears in about one telling in five (1/2 * 4/10).
    if (OneIn(2)) {
      const int r = RandomRoll(10);
      if (r == 1) Replace(Passer() + " to throw");
      else if (r == 2 || r == 4) Replace(Passer() + " back to pass");
      else if (r == 3) Replace(Passer() + " sets to throw");
      else Replace(line.size() > LongestDropBackLine ? Quarterback() + " fades back to pass" : line);
    }
    if (OneIn(3) && Call() == "MEDIUM" && !Shotgun()) Replace("takes a 5 step drop");
  }
  // Comes last so that the quick drop overrides any deeper drop chosen above. Shotgun and pistol
  // snaps keep the earlier wording.
  if (Game.PassRoute == "FADE"sv && !Shotgun() && Game.PistolFormation != 1) {
    Replace(he ? "he takes a quick drop" : Passer() + " " + P(69));
  }
}

void TellOrdinaryDropBack() {
  // DescribeDropBack has already opened the blank line, so Lines() is the line being written and
  // the subject test looks at the one before it. DescribePocketTime has not opened its line yet
  // and must pass Lines() + 1.
  const std::string subject = PasserSubjectAt(Lines());
  const bool he = subject == "he";
  if (!he) {
    const std::string line = Passer() + " " + P(23);
    if (line.size() <= LongestDropBackLine) Replace(line);
    else Replace(Passer() + (RandomRoll(10) <= 3 ? " fades back to pass" : " back to pass"));
  } else {
    const int r = RandomRoll(10);
    Replace(r <= 2 ? "fades back to pass" : r <= 4 ? "drops back to pass" : "he fades back to pass");
  }
  // A rollout ends the telling here, since a later Replace with a drop would wipe it out. Without
  // the rollout flag, a PlaySafe of 1 still gives it one time in three.
  if (Game.QbRollout == "Y" || (Game.PlaySafe == 1 && OneIn(3))) {
    Replace(he ? "he rolls outside" : Passer() + " " + P(68));
    return;
  }
  // Half the time the general line above stands as it is. A quick route always goes on to the
  // wording chosen by call.
  if (!OneIn(2) && Game.PassRoute != "QUICK"sv) return;
  // In shotgun the call is blanked so that it matches none of the names below; the counted drops
  // are left out and TellOtherDrop tells the line.
  const std::string_view call = Shotgun() ? std::string_view() : Call();
  if (call == "SHORT") TellShortDrop(he);
  else if (call == "LONG" || call == "BOMB" || call == "SCREEN") TellDeepDrop(he);
  else TellOtherDrop(he);
}

}  // namespace

bool LineNamesPasser(int line) {
  if (line < 1 || line > NarrationLineCapacity) return false;
  const std::string& text = Narration.NarrationLines[line];
  const std::string& passer = Passer();
  return text.compare(0, passer.size(), passer) == 0 || EndsWith(TrimView(text), passer);
}

std::string PasserSubjectAt(int line) { return LineNamesPasser(line - 1) ? "he" : Passer(); }

void DescribePlayAction() {
  Append(RandomRoll(10) <= 3 ? P(170) : "play action");
  // The detailed fake needs a back to hand to and a one-in-five draw. If the pass was not
  // completed it also needs a one-in-thirty draw, about 1 in 150 in all.
  if (!OneIn(5) || FormationBacks() <= 0) return;
  if (Game.PassResult != "C" && !OneIn(30)) return;
  const std::string back = FirstBackLast();
  const std::string& qb = Quarterback();
  const int r = RandomRoll(10);
  // The "play action" line is replaced by what sounds like a real run, and only the next line
  // reveals that the quarterback kept the ball.
  if (r == 1) Replace(qb + " gives to " + back);
  else if (r == 2) Replace(qb + " hands to " + back);
  else if (r == 3) Replace(back + " with the hand off");
  else if (r == 4) Replace("the hand off to " + back);
  else if (r <= 6) Replace(qb + " " + P(42) + " " + back);
  else if (r <= 8) Replace(P(43) + " " + back);
  else Replace(back + " " + P(44));
  Append(qb + " still has it");
  Append("great play action!");
}

void DescribeDropBack() {
  // Taken before Append so that it points at the line about to be opened, the first of the
  // drop-back.
  Game.VideoCommentLine = Lines() + 1;
  // The yards added are 17, or 18 when RulesYear is after 2007: from 30 yards out the result is 47
  // or 48.
  Game.FieldGoalDistance = Game.YardsToGoal + 17 + (LeagueRules.RulesYear > 2007 ? 1 : 0);
  // Opens one blank line for the teller chosen below. Each teller must begin with Replace;
  // starting with Append would leave the blank line in the narration.
  Append();
  // The teller is picked by the call as played, while the wording of an ordinary drop is picked
  // later by OffensePlayCall through Call().
  const std::string_view call = Game.PlayedOffenseCall;
  if (call == "FAKEPASS") TellFakePunt();
  else if (call == "FAKEPASS-HOLDER") TellFakeFieldGoal();
  else if (call == "FLEAFLKR") TellFleaFlicker();
  else if (call == "REVERSEFLEAFLKR") TellReverseFleaFlicker();
  else if (call == "PASSTOQB") TellPassToQuarterback();
  else if (call == "RBPASS") TellRunningBackPass();
  else if (call == "WRPASS" || call == "TEPASS") TellReceiverPass();
  else if (call == "DOUBLEPASS") TellDoublePass();
  else TellOrdinaryDropBack();
}

void DescribePassRush() {
  if (ShortPlayByPlay()) return;
  // The trimmed name is stored back in the game state, and the reference below reads that stored
  // value, so it must be trimmed before any line is built from it.
  Game.HurrierName = RTrim(Game.HurrierName);
  const std::string& hurrier = Game.HurrierName;
  if (OneIn(10) && !CallIsAnyOf("SCREEN", "SHORT")) {
    const int r = RandomRoll(10);
    Append(r <= 2 ? "good coverage by " + Defense() : r == 3 ? "good downfield coverage" : "good coverage downfield");
  }
  const int rush = RandomRoll(10);
  if (rush == 1) Append("heavy rush");
  else if (rush <= 3) Append("here comes the rush");
  else if (rush == 4) Append("under pressure");
  else if (rush == 5) Append("heavy rush by " + Defense());
  else if (rush == 6) Append(Defense() + " applying pressure");
  else if (rush == 7) Append("good penetration by " + Defense());
  else Append(P(27));

  const int side = OffenseSideOf();
  const int f = Game.OffenseFormation;
  // A side or formation out of range counts as blocking 0, which always passes the rating test
  // below and leaves only the one-in-four draw.
  const int passBlock = side >= 1 && side <= SideCount && f >= 1 && f <= OffenseFormationCount
                            ? League.OffFormationPassBlock[side][f]
                            : 0;
  // The bar lies between 21 and 35, so a line rated 20 or less always falls short and one rated 35
  // or more never does. At 28, rolls of 9 to 15 pass, 7 in 15. The remark takes the place of the
  // rush line.
  if (OneIn(4) && passBlock < RandomRoll(15) + 20) {
    const int r = RandomRoll(10);
    if (r <= 3) Replace("the " + Offense() + " line is getting pushed back");
    else if (r <= 5) Replace("poor protection by the " + Offense() + " line");
    else Replace("not much blocking up front");
  }

  if (Game.QbHurried != "Y" || !OneIn(3)) return;
  // Set as soon as a chase is certain to be told, whatever wording or escape follows.
  Game.PassRushChaseNarrated = 1;
  // Decides whether the chase gets its own line or overwrites the rush line. It is drawn before
  // the wording, so the order of the draws is fixed.
  const bool append = OneIn(2);
  const std::string& passer = Passer();
  std::string chase;
  const int r = RandomRoll(10);
  if (r == 1) chase = Trim(P(141)) + " " + hurrier;
  else if (r == 2) chase = hurrier + " after " + passer;
  else if (r == 3) chase = hurrier + " in pursuit";
  else if (r == 4) chase = hurrier + " giving chase";
  else if (r == 5) chase = hurrier + " chasing " + passer;
  else if (r == 6) chase = passer + " chased by " + hurrier;
  else chase = hurrier + " " + Trim(P(140));
  if (append) Append(chase);
  else Replace(chase);

  // Past the one-in-ten draw, the escape grows likelier the more the passer really runs. With no
  // real rushes his rate is 0 and the strict comparison cannot succeed.
  if (!OneIn(10) || !(PasserRushRate() > 7 * Rnd())) return;
  Replace(Trim(P(2)) + " " + hurrier);
  // On a result of "K" the story stops here four times in five, after the line naming the hurrier
  // and before any line that says the passer got free.
  if (Game.PassResult == "K" && !OneIn(5)) return;
  const int e = RandomRoll(10);
  if (e == 3) Append(passer + " pushed " + hurrier + " away!");
  else if (e == 4) Append(hurrier + " lost him!");
  else if (e >= 5 && e <= 7) Append(passer + " shook him off!");
  else Append(passer + " got away!");
}

void DescribePocketTime() {
  if (ShortPlayByPlay()) return;
  const std::string subject = PasserSubjectAt(Lines() + 1);
  const std::string& passer = Passer();
  const int r = RandomRoll(10);
  switch (r) {
    case 1: Append("he has time"); break;
    case 2: Append("good protection"); break;
    case 3: Append(subject + " with time"); break;
    case 4: Append(subject + " with lots of time"); break;
    case 5: Append(subject + " has time"); break;
    case 6:
      Append("good pocket");
      if (PasserIsSlotSixQuarterback() && OneIn(2)) Replace("good pocket for " + passer);
      break;
    case 7: Append(passer + " looks left"); break;
    case 8: Append(passer + " looks right"); break;
    case 9: Append(passer + " looks around"); break;
    default: Append(P(28)); break;
  }
  // The line before already names the passer, so the line just opened is rewritten without his
  // name. This also replaces the "looks left" kind of line, which always carries it.
  if (subject == "he") {
    const int h = RandomRoll(10);
    if (h == 1 || h == 7) Replace("he has time");
    else if (h <= 3) Replace("he has good protection");
    else if (h <= 5) Replace("good pocket");
    else if (h == 6) Replace("lots of time");
    else Replace(P(28));
  }
  // The bar lies between 11 and 20: a pass of 10 yards or less never reaches it, one of 20 or more
  // always does, and one of 15 does on rolls of 1 to 5.
  if (OneIn(5) && Game.PassDepth >= RandomRoll(10) + 10) {
    Replace(subject + (RandomRoll(10) <= 2 ? " surveys the defense" : " scans the secondary"));
  }
  if (Game.PassDepth > 9 && OneIn(10)) Replace("waits in the pocket");
  // Leaving the pocket is kept for the lineup quarterback who really runs, on a call that is
  // neither short nor a screen. A designed rollout is left out because the drop-back has told it
  // already.
  if (Game.QbRollout != "Y" && !CallIsAnyOf("SHORT", "SCREEN") && PasserIsSlotSixQuarterback() &&
      PasserRushRate() > 2 + 3 * Rnd() && OneIn(3)) {
    // The current line is about to be overwritten, so the test is made on the line before it. If
    // that one names the passer, the sentence starts without a subject.
    const std::string lead = LineNamesPasser(Lines() - 1) ? "" : passer + " ";
    const int w = RandomRoll(10);
    Replace(lead + (w <= 2   ? "is forced out of the pocket"
                    : w <= 4 ? "steps up and rolls outside"
                    : w <= 6 ? "rolls out of the pocket"
                             : "rolls out to buy some time"));
    return;
  }
  // A completed deep ball of 25 yards or more gets a second, likelier chance at this line, which
  // stretches the wait before the throw.
  if (OneIn(50) || (Game.PassResult == "C" && Game.PassDepth >= 25 && OneIn(10))) {
    const int w = RandomRoll(10);
    Append(w <= 3 ? P(72) : w == 4 ? "looking" : "waiting");
  }
}

void DescribeScramble() {
  if (ShortPlayByPlay()) return;
  const std::string& passer = Passer();
  // An extra one-in-fifteen chance for each remark below when the scramble gained yards. Every use
  // is a fresh draw, and without a gain no draw is spent, so successful scrambles tend to be told
  // at greater length.
  const auto luck = [] { return Game.QbScrambleYards > 0 && OneIn(15); };
  const int r = RandomRoll(10);
  if (r == 1) {
    const std::string line = passer + " " + P(73);
    Append(line.size() < 30 ? line : passer + " scrambling");
  } else if (r == 2) {
    Append(passer + " on the run");
  } else if (r == 3) {
    Append(P(29));
  } else if (r == 4 || r == 6) {
    // Only the lineup quarterback is said to leave the pocket; any other passer is just
    // scrambling.
    if (!PasserIsSlotSixQuarterback()) Append(passer + " scrambling");
    else Append(r == 4 ? passer + " leaving the pocket" : "leaving the pocket");
  } else if (r == 5 || r == 7) {
    Append("scrambling");
  } else {
    Append(passer + " scrambling");
  }
  if (OneIn(200) || luck()) {
    if (OneIn(2)) {
      Replace("scrambling left");
      Append("now right");
    } else {
      Replace("scrambling right");
      Append("now left");
    }
  }
  if (OneIn(25) || luck()) Append(RandomRoll(10) <= 3 ? P(46) : "he may run");
  if (OneIn(10) || luck()) Append(RandomRoll(10) <= 3 ? P(30) : "still on his feet");
  if (OneIn(10) || luck()) Append(RandomRoll(10) <= 3 ? P(47) : "better get rid of it!");
  if (OneIn(20) || luck()) {
    // The hook may be unset, hence the test. The hurrier's name is read after it has run, so that
    // a change made by the hook reaches the line.
    if (Engine.PickPassRushers) Engine.PickPassRushers();
    const std::string hurrier = Trim(Game.HurrierName);
    Replace(OneIn(2) ? P(48) + " " + hurrier : hurrier + " " + P(49));
    if (OneIn(2)) Append(P(30));
  }
  if (OneIn(5) && (Game.YardsGained > 5 || OneIn(2))) {
    const PlayerSeasonStats s = PasserRealSeason();
    // The average must beat 5 or 6 yards a rush and the attempts must beat a bar of 21 to 50. With
    // 300 yards on 49 rushes, 300 / 50 is 6, which beats only the lower bar. The added 1 avoids
    // dividing by zero.
    if (static_cast<double>(s.RushYards) / (s.RushAttempts + 1) > 4 + RandomRoll(2) &&
        s.RushAttempts > RandomRoll(30) + 20) {
      const int w = RandomRoll(10);
      Append(w == 1 ? "dangerous runner" : w == 2 ? "he can run" : "good runner");
    }
  }
}

void DescribeNoOpenReceiver() {
  Game.NoOpenReceiverNarrated = 1;
  const std::string subject = PasserSubjectAt(Lines());
  const int r = RandomRoll(10);
  if (r <= 2) Replace(subject + " can't find an open man");
  else if (r <= 4) Replace("looking for a receiver");
  else Replace(subject + " can't find a receiver");
  if (Call() == "SECONDARY" && OneIn(30)) Replace("his first option is covered");
  // Without pressure the defense may get the credit, and that line then replaces the one about the
  // passer. A roll of 6 falls through to the last wording along with 8, 9 and 10.
  if (Game.QbPressured != "Y" && OneIn(2)) {
    const int w = RandomRoll(10);
    if (w <= 3) Replace("good coverage by " + Defense());
    else if (w <= 5) Replace(Defense() + " with good coverage downfield");
    else if (w == 7) Replace("good downfield coverage");
    else Replace("good coverage downfield");
  }
}

}  // namespace gv
