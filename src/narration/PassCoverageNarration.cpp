/*
 * Tells how closely the target was covered and, when a pass fails, whom it was meant for and who
 * was on him. DescribeReceiverCoverage picks the wording from the coverage level and leaves
 * CoverageNarrated and the cover man's name in Game. DescribeIntendedReceiver reads that flag so
 * the coverage is not told twice, then rolls for tight coverage and may rewrite its last line.
 * SetRouteWord stands apart and turns the route code into spoken words. The wordings hang on game
 * rolls, so adding, dropping or reordering a draw shifts the ones after it.
 */
#include "narration/PassCoverageNarration.h"

#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Real seasons from this one on keep the plain chance of tight coverage.
constexpr int ModernCoverageSeasonOffset = 2012 - 1850;

bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
const std::string& P(int category) { return Phrase(category); }
const std::string& Target() { return Narration.BallCarrierName; }
// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }

bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

// The defence's roster slot of the man covering the target; 0 for none.
int CoverMan() {
  const int target = Game.BallCarrier;
  if (!ValidPlayer(target) || !ValidSide(Game.DefenseSide)) return 0;
  const int p = Game.CoveringDefender[target];
  return ValidPlayer(p) ? p : 0;
}
const PlayerIdentity* CoverIdentity() {
  const int p = CoverMan();
  return p == 0 ? nullptr : &League.SlotPlayerIds[Game.DefenseSide][p];
}
bool CoverManBlitzes() {
  const int p = CoverMan();
  return p != 0 && Game.BlitzFlags[p] == 1;
}
std::string CoverManName() { return PlayerLast(Game.DefenseSide, CoverMan()); }
int CoverPassDefense() {
  const PlayerIdentity* id = CoverIdentity();
  return id == nullptr ? 0 : id->PassDefenseBase;
}
bool Complete() { return Game.PassResult == "C"; }

void TellOpen() {
  const std::string& name = Game.CoverDefenderName;
  bool fell = false;
  if (Game.PassDepth > 9 && OneIn(50)) {
    Append(name + " fell down!");
    // A cover man who goes on to make the tackle is not left on the ground: the fall is rewritten
    // as a wide-open target, and `fell` stays false.
    if (CoverMan() != 0 && CoverMan() == Game.TacklerRosterSlot) Replace(Target() + " is wide open!");
    else fell = true;
  }
  Append(P(79));
  if (fell) Replace(Target() + " is open");
  if (Game.PassDepth > Game.YardsToGoal) {
    if (fell) Replace(Target() + " is wide open in the end zone!");
    else Replace(RandomRoll(10) == 3 ? "open in the end zone!" : "open in the end zone");
  }
}

void TellCovered() {
  const std::string& name = Game.CoverDefenderName;
  const int r = RandomRoll(10);
  if (name.empty()) Append("well covered");
  else Append(r <= 2 ? "covered by " + name : P(149) + " " + name);
  // The threshold runs from 5 to 10, so a base of 7 passes on rolls 1 to 3. With no cover man the
  // base is 0 and cannot pass. Only MAN coverage reaches these rolls.
  if (Game.CoverageType == "MAN" && OneIn(2) && CoverPassDefense() >= RandomRoll(6) + 4) {
    Replace(P(81));
    if (OneIn(2)) Replace(name.empty() ? P(81) : "well covered by " + name);
  }
  if (Game.PassDepth > Game.YardsToGoal) Replace("covered in the end zone");
}

void TellDoubleCovered() {
  const int r = RandomRoll(10);
  Append(r == 1 ? "two guys on him" : r <= 3 ? "he's double covered" : r <= 5 ? "double covered" : P(82));
  if (Game.PassDepth > Game.YardsToGoal) {
    // A catch without a touchdown cannot have been made in the end zone, so the place is left out.
    Replace(Complete() && Game.TouchdownScored != "Y" ? "double covered" : "double covered in the end zone");
  }
  // A CoverDeepChoice of 0 cannot pass, 1 passes half the time and 2 or more passes on either
  // roll. The depth must then reach a mark between 11 and 20.
  if (Game.CoverDeepChoice >= RandomRoll(2) && OneIn(3) && Game.PassDepth >= RandomRoll(10) + 10) {
    const bool triple = (Complete() && OneIn(50)) || (Game.PassResult == "X" && OneIn(20)) ||
                        (Game.PassResult == "I" && OneIn(10));
    if (triple) Replace(P(175));
  }
}

}  // namespace

void SetRouteWord() {
  const std::string_view route = Game.PassRoute;
  std::string word;
  if (route == "QUICK") word = "pass";
  else if (route == "FADE") word = OneIn(3) ? "corner fade" : "fade";
  else if (route == "SHOVEL") word = "shovel";
  else if (route == "FLAT") word = "flat";
  else if (route == "FLY") word = "fly";
  else if (route == "POST") word = "post";
  else if (route == "SLANT") word = "slant";
  else if (route == "SLUGO") word = "slant and go";
  else if (route == "ISOLATE") word = "isolation pass";
  else if (route == "SEAM") word = "seam";
  else if (route == "OUT" || route == "LADDER") {
    const int r = RandomRoll(10);
    word = r <= 2 ? "sideline pass" : r <= 4 ? "outside pass" : r <= 6 ? "out pass" : "out";
  } else if (route == "CROSS") {
    const int r = RandomRoll(10);
    word = r <= 3 ? "in" : r == 4 ? "crossing pattern" : r == 5 ? "crossing pass" : "cross";
  } else if (route == "HITCH") {
    const int r = RandomRoll(10);
    word = r <= 3 ? Trim(P(169)) : r == 4 ? "curl" : r == 5 ? "button hook" : "hitch";
  }
  // `route` views Game.PassRoute, so the word is settled and stored before the route is changed
  // below. Afterwards JumpableRoute finds no match for these calls.
  Game.RouteWord = word;
  if (CallIsAnyOf("FAKEPASS", "SECONDARY", "SCREEN", "FAKEPASS-HOLDER")) Game.PassRoute.clear();
  else if (CallIsAnyOf("FLEAFLKR", "REVERSEFLEAFLKR")) Game.PassRoute = "Flicker";
}

void DecideTightCoverage() {
  Game.TightCoverage = 0;
  double chance = 25;
  const PlayerIdentity* id = CoverIdentity();
  const std::string letter = id == nullptr ? "" : Trim(id->PenaltyLetter);
  const int side = Game.DefenseSide;
  if (letter == "-") {
    // A "-" man raises the chance from 25 to 45, or only to 30 when his team's type starts with
    // "D".
    chance = ValidSide(side) && Left(Trim(League.SlotTeam[side].TeamType), 1) == "D" ? 30 : 45;
  }
  if (letter == "+") chance = 7;
  const int p = CoverMan();
  if (p != 0 && letter.empty()) {
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][side][p];
    if (real.SeasonYearOffset < ModernCoverageSeasonOffset) {
      // Reached only for a man with no letter and a season offset under 162. A rating of 8 gives
      // 25 + 3 - 4 = 24, a rating of 2 gives 27.
      chance = static_cast<double>(RoundEven(chance + 3 - League.SlotPlayerRatings[side][p].PassDefense / 2.0));
    }
  }
  // The roll is made for any cover man because the letter is tested last. A "-" man who passes
  // goes from 45 to 60, or from 30 to 45.
  if (p != 0 && League.SlotPlayerRatings[side][p].PassRush >= RandomRoll(5) && letter == "-") chance += 15;
  if (chance >= RandomRoll(100)) Game.TightCoverage = 1;
}

void DescribeTightCoverage() {
  const std::string& name = Game.CoverDefenderName;
  const int r = RandomRoll(10);
  if (r == 1) Replace(name + " was tangled up with him");
  else if (r <= 3) Replace("tight coverage by " + name);
  else if (r <= 5) Replace(name + " was draped all over him");
  else Replace(name + " was all over him");
}

void DescribeFlagPlea() {
  const int r = RandomRoll(10);
  Append(Target() + (r == 1   ? " is pleading for a flag!"
                     : r == 2 ? " is screaming for a flag!"
                     : r <= 4 ? " wants an interference call!"
                              : " wants a flag!"));
}

void DescribeReceiverCoverage() {
  // Level 3 is told without a roll, any other level half the time.
  if (Game.ReceiverCoverageLevel != 3 && OneIn(2)) return;
  if (CallIsAnyOf("SCREEN", "SECONDARY", "FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER")) return;
  if (ProgramSettings.ShortPbp == 1 || CoverManBlitzes()) return;
  Game.CoverageNarrated = 1;
  // Must be stored before the switch, since the lines told there read the name from Game.
  Game.CoverDefenderName = CoverManName();
  switch (Game.ReceiverCoverageLevel) {
    case 1: TellOpen(); break;
    case 2: TellCovered(); break;
    case 3: TellDoubleCovered(); break;
    case 4: Append(P(175)); break;
    default: break;
  }
  if (Call() == "HAILMARY") Append("..");
}

void DescribeIntendedReceiver() {
  if (Game.PassThrownAway == 1 || Game.PassDropped == "Y" || Game.BobbleNarrated == 1 || Game.LeapingCatch == 1 ||
      Game.DivingCatch == 1 || Game.PassResult == "I" || Game.TippedPass == "Y" ||
      CallIsAnyOf("DEFLECTQB", "DEFLECTL", "HAILMARY")) {
    return;
  }
  const int r = RandomRoll(10);
  if (r == 1) Append(Target() + " was the intended receiver");
  else if (r == 2) Append("trying for " + Target());
  else if (r == 4) Append("pass was intended for " + Target());
  else Append("intended for " + Target());
  if (Game.CoverageNarrated != 1 && !CoverManBlitzes()) {
    std::string name = CoverManName();
    // A known deflector takes the place of the cover man, and his name is stored in Game for later
    // lines.
    if (ValidPlayer(Game.DeflectorSlot)) name = PlayerLast(Game.DefenseSide, Game.DeflectorSlot);
    Game.CoverDefenderName = name;
    if (Trim(name).size() > 3 && Game.ContestedCatch == 0 && Call() != "FAKEPASS") {
      Append(RandomRoll(10) <= 2 ? "covered by " + name : name + " on the coverage");
      if (CoverPassDefense() >= RandomRoll(5) + 5) {
        Replace((RandomRoll(10) <= 3 ? "tight coverage by " : "good coverage by ") + name);
      }
    }
  }
  // Decided last because a tight result rewrites the line just told.
  DecideTightCoverage();
  if (Game.TightCoverage == 1) {
    DescribeTightCoverage();
    if (OneIn(4)) DescribeFlagPlea();
  }
}

}  // namespace gv
