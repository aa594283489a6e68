// Passes that never reach the receiver cleanly: the sack (with a strip, a coverage sack, the
// safety question and remarks on the sacker and the coach) and the bad throw (right to a
// defender, incomplete after a hit, nobody near it, overthrown, or thrown away).
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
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

// A nickname is used for the stripper only within these lengths.
constexpr std::size_t ShortestNickname = 4;
constexpr std::size_t LongestNickname = 19;
// Lines of the not-on-the-same-page remark from this length on are split in two.
constexpr std::size_t SplitSamePageLine = 43;
// A line of exactly 40 characters is kept; from 41 on it gives way to a shorter wording.
constexpr std::size_t LongestThrowAwayLine = 40;
// Seconds left in a quarter below which a quarter counts as ending (no nobody-near-it line).
constexpr int QuarterEndingSeconds = 180;
// Seconds left in the 2nd or 4th quarter or an overtime period below which nothing is thrown away.
constexpr int HalfEndingSeconds = 30;

// Every call spends a draw, so where it stands in a condition matters: terms before it decide
// whether the draw happens, and moving it shifts all later draws.
bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
const std::string& P(int category) { return Phrase(category); }
int Lines() { return Narration.NarrationLineCount; }

const std::string& Passer() { return Narration.PasserName; }
const std::string& Target() { return Narration.BallCarrierName; }
// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
// Only the exact value "N" means no fumble; an empty or any other result counts as one.
bool NoFumble() { return Game.FumbleResult == "N"; }
bool HomeDefends() { return DefenseSideOf() == 2; }
std::string Defense() { return TeamLocation(DefenseSideOf()); }

// Sides and roster slots count from 1, so 0 fails both this check and the next. Callers test
// before they index the league arrays.
bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
bool PasserIsSlotSixQuarterback() {
  // The test for 0 comes first so that an unset passer never matches an empty lineup slot.
  return Game.PasserSlot != 0 && Game.PasserSlot == OffenseLineupPlayer(QuarterbackLineupSlot);
}
bool SizedAsNickname(const std::string& text) {
  return text.size() >= ShortestNickname && text.size() <= LongestNickname;
}

// ---- The sack ----

void TellBigLoss() {
  const int r = RandomRoll(10);
  Append(r <= 2 ? "scrambling backwards!" : r <= 5 ? "fading way back!" : "being forced backwards!");
  if (RandomRoll(10) <= 3) {
    Append("going to his right");
    Append("now going to his left!");
  } else {
    Append("this looks bad!");
  }
}

// The name the strip line gives the tackler (his nickname now and then for the home side).
std::string StripperName() {
  // The shared nickname field starts as the tackler's plain name and is overwritten only by a home
  // defender's nickname of 4 to 19 characters. A three-letter nickname therefore leaves the plain
  // name in place.
  const int def = DefenseSideOf();
  const int tackler = Game.TacklerRosterSlot;
  Game.PlayerNicknameText = Game.TacklerName;
  if (HomeDefends() && ValidPlayer(tackler)) {
    const std::string nickname = Trim(League.PlayerNicknames[def][tackler]);
    if (SizedAsNickname(nickname)) Game.PlayerNicknameText = nickname;
  }
  std::string name = Game.TacklerName;
  // The one-in-five draw is made for any home defense, even where no nickname was found; the field
  // then holds the plain name and the result is the same.
  if (HomeDefends() && OneIn(5) && SizedAsNickname(Game.PlayerNicknameText)) name = Game.PlayerNicknameText;
  return name;
}

void TellStrip(const std::string& stripper) {
  Game.StripNarrated = 1;
  const int r = RandomRoll(10);
  std::string line;
  // One roll picks the wording. A 3 has no branch of its own and joins 8 to 10 in the last one,
  // which makes "stripped the ball out" the commonest form.
  if (r == 1) line = stripper + " ripped the ball out!";
  else if (r == 2) line = stripper + " knocked the ball out!";
  else if (r == 4) line = stripper + " ripped the ball loose!";
  else if (r == 5) line = stripper + " knocked the ball loose!";
  else if (r == 6 || r == 7) line = "he's stripped by " + stripper + "!";
  else line = stripper + " stripped the ball out!";
  // The number of the strip line is kept so that the fumble can be tied to it later.
  Narration.FumbleNarrationLine = static_cast<int16_t>(OpenNarrationLine(line));
}

const char* SackHold(int roll) {
  switch (roll) {
    case 1: return "shoulder pads";
    case 2: return "neck";
    case 3: return "arm";
    case 4: return "leg";
    case 5: return "belt";
    case 6: return "foot";
    // Rolls of 7 and up all land here, so on a ten-sided roll the ankle comes up four times as
    // often as any other hold.
    default: return "ankle";
  }
}

void TellSackLine() {
  const std::string& sacker = Game.SackerName;
  // The roll of 100 is cut into uneven bands: 1 and 2 for a fall or trip, 11 to 21 for the
  // two-line form, and everything else, including 3 to 10, for the plain sack.
  const int r = RandomRoll(100);
  if (r <= 2) {
    if (Game.FootingModifier < 0) {
      Append(P(4));
      Append(sacker + " falls on him for the sack");
    } else {
      Append(P(14) + " " + sacker);
      if (PasserIsSlotSixQuarterback() && OneIn(10) && Lines() <= 4 && Game.QbPressured != "Y") {
        // This overwrites the sack line just opened, which is why the sacker has to be named again
        // on the line after it.
        Replace("he tripped on " + PlayerLast(OffenseSideOf(), OffenseLineupPlayer(9)) + "!");
        Append(sacker + " falls on him for the sack");
      }
    }
  } else if (r >= 11 && r <= 21) {
    Append(Passer() + " " + P(177));
    if (OneIn(2)) Replace(P(178));
    Append(P(14) + " " + sacker);
  } else {
    const int w = RandomRoll(10);
    if (w == 1) Append(sacker + " brings him down");
    else if (w == 2) Append("sacked by " + sacker);
    else if (w == 3) Append(sacker + " sacks him");
    else if (w == 4) Append(sacker + " takes him down");
    else {
      Append(Trim(P(14)) + " " + sacker);
      if (OneIn(10)) Replace(sacker + " pulls him down by the " + SackHold(RandomRoll(10)));
    }
  }
  // Taken once the wording is settled, after any rewrite, but before DescribeSack adds the
  // coverage line or the exclamation mark.
  Narration.EventNarrationLines[7].assign(CurrentLineView());
}

// The target's man-coverage defender had him locked up.
bool CoverageBeatTheTarget() {
  const int off = OffenseSideOf();
  const int def = DefenseSideOf();
  const int target = Game.BallCarrier;
  if (!ValidSide(off) || !ValidSide(def) || !ValidPlayer(target)) return false;
  const int cover = Game.CoveringDefender[target];
  // A target with no valid cover man gets a pass defense of 0 instead of an index outside the
  // table.
  const int passDefense = ValidPlayer(cover) ? League.SlotPlayerRatings[def][cover].PassDefense : 0;
  // The cover man must beat the receiver by the roll: against a receiving rating of 5 and a roll
  // of 2 he needs 7.
  if (passDefense >= League.SlotPlayerRatings[off][target].ReceivingRating + RandomRoll(3)) return true;
  // The second chance ignores the receiver: one time in three the defender needs only 6 to 10, so
  // a rating of 8 passes on rolls of 1 to 3.
  return OneIn(3) && passDefense >= RandomRoll(5) + 5;
}

void TellCoverageSack() {
  if (!OneIn(3) || Game.YardsToGoal >= 80 || CallIsAnyOf("SECONDARY", "SHORT") || Game.CoverageType != "MAN" ||
      Game.BlitzerCount != 0 || !NoFumble()) {
    return;
  }
  if (!CoverageBeatTheTarget()) return;
  const int r = RandomRoll(10);
  Append(r <= 2 ? "coverage sack for " + Defense() : r == 3 ? "coverage sack" : "that's a coverage sack");
}

void TellSafetyQuestion() {
  if (!NoFumble() || !OneIn(4)) return;
  // A loss is a negative gain, so subtracting it moves the spot back. From 95 yards out, a loss of
  // 4 gives 99 and "yes, barely!", while a loss of 6 gives 101 and "nope!".
  const int spot = Game.YardsToGoal - Game.YardsGained;
  if (spot < 99 || spot > 101) return;
  Append("did he make it out of the end zone?");
  Append(spot == 99 ? "yes, barely!" : "nope!");
}

void TellSackerRemarks() {
  const int def = DefenseSideOf();
  const int sacker = Game.SackerSlot;
  const std::string& name = Game.SackerName;
  // Guards every table lookup below; it must stay ahead of them in each condition.
  const bool known = ValidSide(def) && ValidPlayer(sacker);
  if (NoFumble() && Game.PlayAction == "Y" && known && Game.BlitzFlags[sacker] == 1 && Lines() < 15) {
    Append(name + (RandomRoll(10) <= 3 ? " didn't bite on the fake" : " didn't buy that fake"));
  }
  if (HomeDefends() && known) {
    const int sacks = League.SlotPlayerStats[GameStatSet][def][sacker].Sacks;
    // With exactly two sacks there is one draw in three. From three sacks on, a miss gets a second
    // draw, which lifts the chance to five in nine.
    if ((sacks > 1 && OneIn(3)) || (sacks > 2 && OneIn(3))) {
      Append(PlayerFirst(def, sacker) + " " + PlayerLast(def, sacker) + "!");
    }
  }
  // The age limit moves with the roll: a sacker of 30 needs a 9 or more, one of 22 or younger
  // passes on any roll.
  if (OneIn(30) && NoFumble() && known && League.SlotPlayerIds[def][sacker].Age <= RandomRoll(12) + 21) {
    Append(name + " " + P(96));
  }
  if (OneIn(30) && NoFumble()) Append(Narration.OffenseCoachName + " " + P(137));
}

// ---- The bad throw ----

// The passer's real interceptions per attempt.
double PasserInterceptionRate() {
  const int off = OffenseSideOf();
  const int p = Game.PasserSlot;
  if (!ValidSide(off) || !ValidPlayer(p)) return 0;
  const PlayerSeasonStats& s = League.SlotPlayerStats[RealStatSet][off][p];
  // The added 0.1 keeps the divisor above zero for a passer without attempts and makes the
  // division a fractional one. Three interceptions in 100 attempts give about 0.03.
  return s.PassInterceptions / (s.PassAttempts + 0.1);
}

bool TellThrownToDefender() {
  if (Game.PassResult != "I" || !OneIn(3) || Game.PasserHitNarrated != 0 || Game.WobblyPassCalled != 0 ||
      Game.ContestedCatch != 0) {
    return false;
  }
  // Passers with a worse record get this line more often. A rate of 0.03 passes when Rnd() is
  // below 0.125; a rate of 0, also returned for an unknown passer, never does.
  if (!OneIn(3) && !(PasserInterceptionRate() > 0.02 + 0.08 * Rnd())) return false;
  Game.ResultNarrated = 1;
  const std::string line = "he threw it right to " + Game.InterceptorName + "!";
  // If the throw line already named a receiver, it is overwritten so that the story does not send
  // the ball to two men.
  if (Game.ReceiverNamed == 0) Append(line);
  else Replace(line);
  // The pick and its return are the defence's lines.
  for (int k = std::max<int>(Lines(), 1); k <= NarrationLineCapacity; ++k) Narration.NarrationLineCodes[k] = 1;
  DescribeInterceptionReturn();
  return true;
}

bool TellFallsIncompleteAfterHit() {
  if (Game.PassResult != "X" || Game.PasserHitNarrated != 1 || Game.ContestedCatch != 0 || RandomRoll(10) >= 8) {
    return false;
  }
  Game.ResultNarrated = 1;
  Replace(RandomRoll(10) <= 2 ? "and it lands incomplete" : "and it falls incomplete");
  return true;
}

// The throw-away chance after a nobody-near-it line, out of 20, by the quarterback's penalty letter.
int ThrowAwayChance() {
  const int off = OffenseSideOf();
  const int qb = OffenseLineupPlayer(QuarterbackLineupSlot);
  const std::string letter = ValidSide(off) && ValidPlayer(qb) ? Trim(League.SlotPlayerIds[off][qb].PenaltyLetter) : "";
  // Against the roll of 20 these come to 5 percent for "+", 50 for "-" and 25 for anything else,
  // including an unknown quarterback.
  return letter == "+" ? 1 : letter == "-" ? 10 : 5;
}

bool TellNobodyNearIt() {
  if (Game.PassResult != "X" || Game.ReceiverNamed != 0 || Game.ReceiverHitNarrated != 0 || Game.ContestedCatch != 0 ||
      Game.AcrobaticCatchAttempt != 0 || !CallIsAnyOf("SHORT", "MEDIUM", "LONG", "BOMB") || Game.PassRoute == "SHOVEL"sv) {
    return false;
  }
  if (Game.QuarterSecondsLeft <= QuarterEndingSeconds && Game.GameQuarter >= 4) return false;
  if (RandomRoll(100) > 60) return false;
  Game.ResultNarrated = 1;
  const int r = RandomRoll(10);
  Append(r <= 2 ? "no receiver near it" : r <= 4 ? "nobody near it" : r <= 6 ? "nobody in the vicinity" : "nobody there");
  Append(RandomRoll(10) <= 2 ? "incomplete" : "and it falls incomplete");
  // Marking the pass here does not lead to TellThrowAway, because returning true ends
  // DescribeBadThrow first.
  if (ThrowAwayChance() >= RandomRoll(20)) {
    Game.PassThrownAway = 1;
    if (OneIn(2)) Append(RandomRoll(10) <= 3 ? "looks like " + Passer() + " just threw it away" : "looks like he just threw it away");
  }
  if (Game.PassThrownAway == 0 && Game.PasserHitNarrated == 0 && OneIn(2)) {
    const std::string line = RandomRoll(10) <= 2 ? "miscommunication between " + Passer() + " and " + Target()
                                                 : Passer() + " and " + Target() + " were not on the same page";
    // The same-page wording has 31 characters besides the two names, so names totalling 12 or more
    // are split. A long miscommunication line is also told in this two-line form.
    if (line.size() >= SplitSamePageLine) {
      Append(Passer() + " and " + Target());
      Append("were not on the same page");
    } else {
      Append(line);
    }
  }
  return true;
}

bool TellOverthrown() {
  if (Game.PassResult != "X" || !OneIn(2) || Game.ContestedCatch != 0 || Game.ReceiverNamed != 1 ||
      !CallIsAnyOf("BOMB", "LONG") || !RouteIsAnyOf("FLY", "POST") || Game.AcrobaticCatchAttempt != 0) {
    return false;
  }
  // Four or more blitzers always leave the target open; with none, it rests on the coin toss or a
  // run call by the defense.
  if (Game.BlitzerCount >= RandomRoll(4) || OneIn(2) || Game.DefensiveCall == "RUN") {
    Append("he's open");
    if (OneIn(3)) Replace("he's wide open!");
  }
  Append("incomplete");
  if (OneIn(2)) {
    // The line just opened is reworded and "incomplete" told again after it, so the reason comes
    // first here and last in the other branch.
    Replace("overthrown");
    Append("incomplete");
  } else {
    Append(Target() + " had a step on " + Game.CoverDefenderName);
    Append("but the ball was overthrown");
  }
  Game.ResultNarrated = 1;
  return true;
}

void DecideThrowAway() {
  // Playing safe only spares the coin toss: the test below still clears the flag unless the passer
  // scrambled.
  Game.PassThrownAway = Game.PlaySafe == 1 || (Game.PasserScrambled == "Y" && OneIn(2)) ? 1 : 0;
  // Exactly 30 seconds left does not yet count as ending, and the 1st and 3rd quarters never do.
  const bool halfEnding =
      Game.QuarterSecondsLeft < HalfEndingSeconds && (Game.GameQuarter == 2 || Game.GameQuarter > 3);
  if (Game.PasserScrambled != "Y" || Game.PassResult == "I" || Game.PassResult == "C" || Game.ContestedCatch == 1 ||
      Game.MustPass == "Y" || Call() == "HAILMARY" || halfEnding || Game.AcrobaticCatchAttempt == 1 ||
      Game.CurrentDown == 4) {
    Game.PassThrownAway = 0;
  }
}

void TellThrowAway() {
  // The line before the bad-throw line (as a rule the throw) becomes the can't-find-a-receiver line.
  if (Lines() >= 2) {
    // Lowering the count makes the previous line the current one while it is rewritten; raising it
    // again brings back the bad-throw line, which is replaced further down.
    --Narration.NarrationLineCount;
    DescribeNoOpenReceiver();
    ++Narration.NarrationLineCount;
  }
  // Asked only now because the line before has just been reworded, and the choice between name and
  // pronoun can depend on it.
  const std::string subject = PasserSubjectAt(Lines());
  const int r = RandomRoll(10);
  std::string line = r <= 3   ? subject + " just threw it away"
                     : r <= 5 ? "thrown away in the direction of " + Target()
                              : subject + " threw it away";
  // "thrown away in the direction of " takes 32 characters, so a target's name of more than 8
  // falls back to the short form.
  if (line.size() > LongestThrowAwayLine) line = subject + " just threw it away";
  Replace(line);
  // The closer to the goal, the likelier: at 15 yards the roll must be 6 or more, at 10 or less
  // any roll will do, and from 20 on none does.
  if (RouteIsAnyOf("CROSS", "SLANT", "OUT", "HITCH", "FLY") && Game.YardsToGoal < RandomRoll(10) + 10) {
    Append("through the back of the end zone");
    Game.PassThroughEndZone = 1;
  }
  if (OneIn(10) && (Game.PlaySafe == 0 || OneIn(2)) && Game.PassThroughEndZone == 0) {
    const int w = RandomRoll(10);
    Append(w <= 3 ? "we may see a flag on that one!" : w == 4 ? Defense() + " is asking for a flag!" : Defense() + " wants a flag!");
  }
}

}  // namespace

void DescribeSack() {
  const std::string& sacker = Game.SackerName;
  if (ProgramSettings.ShortPbp == 1) {
    Append("sacked by " + sacker);
    return;
  }
  if (Game.YardsGained < -14) TellBigLoss();
  // Called even when no strip is told, so its draw and the shared nickname field do not depend on
  // the fumble.
  const std::string stripper = StripperName();
  if (Game.InstantGame != "Y") CueNextLineCrowdReaction();
  // The roll stands first and is spent on every sack. A fumble not told here as a strip gets an
  // ordinary sack line.
  if (RandomRoll(10) < 6 && !NoFumble()) TellStrip(stripper);
  else TellSackLine();
  TellCoverageSack();
  // Must come before the safety question and the remarks, so that the mark lands on the sack or
  // coverage line.
  if (Lines() >= 1 && Lines() <= 5) ExtendNarrationLine("!");
  TellSafetyQuestion();
  TellSackerRemarks();
}

void DescribeBadThrow() {
  // Cleared ahead of the short play-by-play exit, so no value from an earlier play survives.
  Game.PassThrownAway = 0;
  if (ProgramSettings.ShortPbp == 1) return;
  // The first teller to return true ends the routine. Each one returns false before writing
  // anything, so the next starts from untouched lines, though draws may have been spent.
  if (TellThrownToDefender() || TellFallsIncompleteAfterHit() || TellNobodyNearIt() || TellOverthrown()) return;
  const int r = RandomRoll(10);
  Append(r <= 4 ? P(83) + " " + Passer() : r <= 7 ? P(7) : "bad pass");
  if (Game.CatchStyle == "LEAP"sv) {
    if (OneIn(3)) Replace("high throw");
    // A leaping catch try cannot follow a low ball, so a phrase that starts with "low" is always
    // reworded.
    if (CurrentLineView().starts_with("low")) Replace("high throw");
  }
  DecideThrowAway();
  if (Game.PassThrownAway == 1) TellThrowAway();
}

}  // namespace gv
