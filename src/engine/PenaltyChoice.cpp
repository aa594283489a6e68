/*
 * Picks a foul, the guilty player and the yards for a flagged play by weighted draws, separately
 * for defence and offence. Each chooser starts from a plain default and lets later steps overwrite
 * it, so the last step that fires decides the result and their order sets the odds. Some steps
 * throw the draw away and begin again from ResetPenaltyFlags. A fight foul replaces whatever was
 * drawn; then the side is added to the text, the text is copied as the foul's kind, and the
 * matching Settle function takes over.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/Penalties.h"
#include "engine/StatCheckMarks.h"
#include "engine/PenaltyWork.h"
#include "engine/SnapHelpers.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;
using namespace penalty;

namespace {

// The choosers draw again when a step says to start over; a bound keeps a table that can
// only start over (every draw refused) from looping for ever.
constexpr int MaxChoiceDraws = 100;

bool CollegeAfter2021() { return CollegeRules() && LeagueRules.RulesYear > 2021; }

// These helpers name the player already picked for the play in each role. Callers flag a likely
// culprit first and then sometimes flag another, relying on the last call to win.
void Lineman() { Flag(Game.PickedDefensiveLineman, Game.PickedDefensiveLinemanName); }
void Linebacker() { Flag(Game.PickedLinebacker, Game.PickedLinebackerName); }
void Back() { Flag(Game.PickedDefensiveBack, Game.PickedDefensiveBackName); }
void Cover() { Flag(Game.PickedCoverDefender, Game.CoverDefenderName); }
void Tackler() { Flag(Game.TacklerRosterSlot, Game.EndingTacklerName); }
void OffLineman() { Flag(Game.PickedOffensiveLineman, Game.PickedOffensiveLinemanName); }
void Skill() { Flag(Game.PickedSkillPlayer, Game.PickedSkillPlayerName); }
void Quarterback() { Flag(Game.PickedQuarterback, Game.QuarterbackName); }

// The slot is checked first because it indexes BlitzFlags.
bool Blitzing(int p) { return ValidRosterSlot(p) && Game.BlitzFlags[p] == 1; }
bool BlitzNotDelayed() { return Game.BlitzDisguiseOption != 1; }

int InterferenceYards() {
  GameState& g = Game;
  // Starts from the pass depth, which option 6 caps at 15 unless the pass was completed. A depth
  // of 22 becomes 15, a depth of 8 stays 8, and a depth of 2 is raised to 5.
  int y = g.PassDepth;
  if (Option(6) == 1 && !(g.PassResult == "C" && g.PassDepth != 0)) y = 15;
  y = std::min(y, static_cast<int>(g.PassDepth));
  y = std::max(y, 5);
  // Stops the foul one yard short of the goal: a depth of 30 from the 20 gives 19.
  if (g.YardsToGoal < y) y = g.YardsToGoal - 1;
  g.StatCheckPassInterferenceCount += 1;
  return y;
}

void TooManyMen() {
  std::string text = "12 Men On The Field";
  // The draws are nested, so 14 men needs a 1 in 1000 draw on top of the 1 in 100 for 13.
  if (RR(100) == 1) {
    text = "13 Men On The Field";
    if (RR(1000) == 1) text = "14 Men On The Field";
  }
  SetFoul(text, 5, false, false);
  FlagTeam();
}

// Out of ten draws, three go to the line, three to the linebackers and four to the backs.
void DefaultDefender() {
  const int r = RR(10);
  if (r <= 3) Lineman();
  else if (r <= 6) Linebacker();
  else Back();
}

// Returns false to start over.
bool GeneralDefensiveDraw() {
  GameState& g = Game;
  // Offside by a lineman is the base result. It survives when no later step replaces it, as for
  // draws above the last band.
  SetFoul("Offside", 5, false, false);
  Lineman();
  if (RR(3) == 1 && BlitzNotDelayed() && ValidSide(g.DefenseSide) && ValidRosterSlot(g.PickedDefensiveBack) &&
      Trim(League.SlotPlayerIds[g.DefenseSide][g.PickedDefensiveBack].DefensePosition) == "CB")
    Back();
  if (Blitzing(g.PickedLinebacker)) {
    const std::string l = Letter(g.DefenseSide, g.PickedLinebacker);
    // A blitzing linebacker with the letter "-" is always named, while one with "+" is named only
    // through the one in five draw.
    if ((BlitzNotDelayed() && RR(5) == 1) || (l != "+" && RR(2) == 1) || l == "-") Linebacker();
  }
  if (Blitzing(g.PickedDefensiveBack)) {
    const std::string l = Letter(g.DefenseSide, g.PickedDefensiveBack);
    if ((BlitzNotDelayed() && RR(5) == 1) || (BlitzNotDelayed() && l != "+" && RR(2) == 1) ||
        (BlitzNotDelayed() && l == "-" && RR(2) == 1))
      Back();
  }
  // Other kinds of play stop here with the offside; ByPlayCategory may still replace it.
  if (!(RunOrPass() || g.PlayCategory == 6)) return true;
  const int celebration = Option(10) != 0 ? 1 : 0;
  const int r = RR(100);
  if (r == 1) {
    TooManyMen();
  } else if (r == 2) {
    SetFoul("Tripping", LeagueRules.RulesYear > 2022 && !CollegeRules() ? 15 : 10, true, true);
    DefaultDefender();
  } else if (r <= 20) {
    const int option = Option(7);
    // With this option at 0 the foul does not exist, so the caller draws again from the start
    // instead of settling for the offside.
    if (option == 0) return false;
    std::string text = "Grabbing the Facemask";
    if (LeagueRules.RulesYear < 2005 && (option == 2 || option == 3) && RR(10) == 1) text = "Twisting The Facemask";
    int yards = 15;
    if (RR(10) < 3 && (option == 1 || option == 3)) {
      yards = 5;
      // The five-yard version puts the plain name back, since the twisting text may have been set
      // just before.
      text = "Grabbing the Facemask";
    }
    SetFoul(text, yards, true, true);
    Tackler();
    if (RR(10) == 1) Linebacker();
    // The band normally ends at 40. With option 10 on and BigPlayMark 1, a play of category 2
    // stretches it to 40 + 5 * 2 = 50.
    if (RR(5) == 1) Back();
  } else if (r <= 40 + 5 * g.PlayCategory * g.BigPlayMark * celebration) {
    std::string text = "Personal Foul";
    if (RR(5) == 1) text = "Unnecessary Roughness";
    if (RR(50) == 1) text = "Piling On";
    SetFoul(text, 15, true, true);
    Tackler();
    if (RR(3) == 1) {
      const int who = RR(10);
      if (who == 1) Lineman();
      else if (who <= 3) Linebacker();
      else Back();
    }
    if (Option(9) != 0 && RR(20) == 1 && g.PassResult != "I" && g.PassResult != "X" && g.PlayCategory != 5 &&
        g.PlayCategory != 6) {
      // Only the text changes, so the 15 yards of the personal foul remain. The personal foul
      // count in ChooseDefensiveFoul then passes this foul by, because it compares the text.
      g.PenaltyFoulText = "Horse Collar Tackle";
      Tackler();
    }
    // Needs a play with no other special foul pending. The inner test then asks for a play that
    // went the defence's way, such as a loss or a deep contested throw that was not caught.
    if (g.BigPlayMark == 1 && celebration == 1 && !Yes(g.TouchdownScored) && g.FumbleResult == "N" && RunOrPass() &&
        RR(2) == 1 && g.FightFoulOnPlay != 1 && Trim(g.PenaltyKindCode).empty() && !Yes(g.OffsettingPenalties)) {
      const bool taunting = RR(4) == 1;
      if (g.YardsGained <= -RR(3) || g.PassResult == "K" ||
          (g.PassResult == "X" && g.ContestedCatch == 1 && g.PassDepth >= RR(10) + 20)) {
        g.PenaltyFoulText = taunting ? "Taunting" : "Excessive Celebration";
        Tackler();
      }
    }
  }
  return true;
}

void CoverageFoul() {
  GameState& g = Game;
  int chance = 0;
  if (g.PassResult == "K") chance = 50;
  else if (g.PassResult == "I") chance = 35;
  else if (g.PassResult == "X") chance = 50;
  else if (g.PassResult == "C") chance = 5;
  // A chance of 0 can never be met by the draw below, so on these throws the general foul stays.
  if (g.ContestedCatch == 1 || Yes(g.TippedPass) || g.OffensePlayCall == "SCREEN" || g.PassRoute == "SHOVEL") chance = 0;
  if (RR(100) > chance) return;
  // From here the coverage foul replaces the general one, so its flags are cleared. Setting the
  // player to 0 lets the checks further down see whether anybody was named.
  ResetPenaltyFlags();
  g.PenalizedPlayer = 0;
  g.PenaltyName = "Team";
  const bool deep = g.OffensePlayCall == "LONG" || g.OffensePlayCall == "BOMB";
  const int r = RR(10);
  const bool man = g.CoverageType == "MAN";
  // Outside man coverage the picked back is named more often, and in man coverage the cover
  // defender is. On a deep call the back gets six draws in ten against three.
  if (!man) {
    if (deep) (r <= 6 ? Back : Cover)();
    else if (r == 1) Linebacker();
    else (r <= 8 ? Back : Cover)();
  } else {
    if (deep) (r <= 3 ? Back : Cover)();
    else if (r == 1) Linebacker();
    else (r <= 5 ? Back : Cover)();
  }
  const int target = g.BallCarrierSlot;
  // The slot is checked and the formation index clamped before the table is read, so a pass
  // without a valid target simply counts as not going to a wide receiver.
  const bool targetWide = target >= 1 && target <= LineupSlotCount &&
                          Trim(Formations.OffenseSlotPositions[target][std::clamp(g.OffenseFormationTableIndex, 1,
                                                                                  FormationTableCount)]) == "WR";
  if (!targetWide && g.PassDepth > RR(5) + (man ? 4 : 7) && RR(2) == 1) Back();
  if (g.TightCoverageNarrated == 1 || g.PenalizedPlayer == 0) Cover();
  const int y = CollegeAfter2021() ? 10 : 5;
  // About 45 draws in 100 give interference and the rest holding or illegal contact. A pass result
  // of "K" never gives interference.
  if (RR(100) >= 46 || g.PassResult == "K") {
    std::string text = "Holding";
    if (RR(3) == 1 && Option(8) == 1 && !Yes(g.PasserScrambled)) text = "Illegal Contact";
    SetFoul(text, y, true, false);
  } else {
    SetFoul("Pass Interference", InterferenceYards(), true, false);
  }
  // Last resort, so that the foul does not go without a player: the linebacker's slot is used
  // under the name already set.
  if (g.PenalizedPlayer == 0) Flag(g.PickedLinebacker, g.PenaltyName);
}

bool ByPlayCategory() {
  GameState& g = Game;
  if (IsRun()) {
    if (g.PenalizedPlayer == 0) g.PenalizedPlayer = g.TacklerRosterSlot;
    // A rare holding call replaces the general foul on runs, with the flags cleared first so that
    // nothing of the earlier draw carries over.
    if (RR(100) == 1 && LeagueRules.RulesYear > 2005) {
      ResetPenaltyFlags();
      SetFoul("Holding", CollegeAfter2021() ? 10 : 5, true, false);
      Lineman();
    }
  } else if (IsPass()) {
    CoverageFoul();
  } else if (g.PlayCategory == 3) {
    // With a block called, nine draws in ten give a foul on the kicker, and a second draw adds a
    // small extra chance. Without the call only that second draw counts.
    if (((RR(10) < 10 && g.PuntReturnCall == "BLOCK") || RR(10) == 1) && g.KickResultCode != "BK") {
      ResetPenaltyFlags();
      if (RR(100) >= 51) SetFoul("Running Into Kicker", 5, false, false);
      else SetFoul("Roughing The Kicker", 15, true, false);
    }
  } else if (g.PlayCategory == 4) {
    const std::string fg = Trim(g.FieldGoalResult);
    if ((fg == "M" || fg == "G") && RR(100) <= 3) {
      ResetPenaltyFlags();
      if (RR(10) >= 3) SetFoul("Running Into Kicker", 5, false, false);
      else SetFoul("Roughing The Kicker", 15, true, false);
    }
  }
  return true;
}

void EncroachmentPlayer() {
  GameState& g = Game;
  // The lineman is the default; a blitzing linebacker can take his place, but only when somebody
  // blitzed and the one in three draw comes up.
  Lineman();
  if (g.BlitzerCount > 0 && RR(3) == 1 && BlitzNotDelayed()) {
    const bool blitz = Blitzing(g.PickedLinebacker);
    const std::string l = Letter(g.DefenseSide, g.PickedLinebacker);
    if ((blitz && RR(5) == 1) || (blitz && l != "+" && RR(2) == 1) || (blitz && l == "-")) Linebacker();
  }
}

}  // namespace

void ChooseDefensiveFoul() {
  GameState& g = Game;
  const std::string kind = Trim(g.PenaltyKindCode);
  // Every pass starts with a full reset, so a rejected draw leaves no flags behind. If all draws
  // are rejected, the last foul set is the one that is settled.
  for (int draw = 0; draw < MaxChoiceDraws; ++draw) {
    ResetPenaltyFlags();
    DefaultDefender();
    // A special kind counts only when the play fits it. A facemask code on a kick, for example,
    // falls through to the general draw.
    if (kind == "FACEMASK TACKLE" && RunOrPass()) {
      SetFoul("Grabbing The Facemask", 15, true, true);
      Tackler();
      if (RR(7) == 1) Linebacker();
      if (RR(3) == 1) Back();
      if (RR(2) == 1 && g.YardsGained > RR(5) + 5) Back();
    } else if (kind == "LATE HIT ON QB" && IsPass()) {
      SetFoul("Roughing The Passer", 15, true, true);
      Flag(g.HurrierSlot, g.HurrierName);
      g.RoughingPasserTally += 1;
      StatCheckMarks.RoughingPasserAdvanced = true;
    } else if (kind == "INTERFERENCE" && g.PassResult == "X") {
      SetFoul("Pass Interference", InterferenceYards(), true, false);
      Cover();
      g.OffsettingPenalties = "N";
      // Must come after the reset at the top of the loop, which clears forced decisions.
      g.PenaltyAutoAccepted = "Y";
    } else if (kind == "ENCROACHMENT" && RunOrPass()) {
      SetFoul("Encroachment", 5, false, false);
      EncroachmentPlayer();
      g.EncroachmentCount += 1;
      StatCheckMarks.EncroachmentAdvanced = true;
    } else {
      if (!GeneralDefensiveDraw()) continue;
      ByPlayCategory();
    }
    // On a kick, a foul exactly as long as the distance needed is drawn again: with 5 yards to go,
    // a 5-yard offside is thrown out.
    if (KickPlay() && g.PenaltyYards == g.YardsToGo) continue;
    break;
  }
  // A fight outranks the drawn foul, so it is applied after the loop, where no new draw can remove
  // it.
  if (g.FightFoulOnPlay == 1) {
    SetFoul("Personal Foul", 15, true, true);
    Flag(g.FightPlayer, LastName(g.DefenseSide, g.FightPlayer));
  }
  // Compared before the side is added, since "Personal Foul-Defense" would no longer match.
  if (g.PenaltyFoulText == "Personal Foul") g.StatCheckPersonalFoulCount += 1;
  g.PenaltyFoulText += "-Defense";
  // The settling rules match this text exactly, as in "Pass Interference-Defense", so changing a
  // foul's name or the suffix here also changes which rules apply.
  g.PenaltyKindText = g.PenaltyFoulText;
  SettleDefensiveFoul(true);
}

void ChooseOffensiveFoul() {
  GameState& g = Game;
  const int holding = Option(0) == 1 ? 15 : 10;
  for (int draw = 0; draw < MaxChoiceDraws; ++draw) {
    ResetPenaltyFlags();
    SetFoul("Holding", holding, false, false);
    OffLineman();
    if (g.OffensePlayCall == "SCREEN" && RunOrPass() && RR(10) == 1) {
      // One screen in ten moves the holding call from the lineman to another offensive player, but
      // not to the ball carrier.
      const int p = OffenseSlotPlayer(RR(5));
      if (ValidRosterSlot(p) && p != g.BallCarrier) Flag(p, LastName(g.OffenseSide, p));
    }
    if (Trim(g.PenaltyKindCode) == "INTENTIONAL GROUNDING" && IsPass() && g.PassThrownAway == 1) {
      SetFoul("Intentional Grounding", Option(4) == 1 ? 15 : 10, false, false);
      g.PenaltyLossOfDown = "Y";
      Quarterback();
      g.PenaltyAutoAccepted = "Y";
      // Leaving the loop at once keeps the later draws from replacing the grounding foul or its
      // loss of down.
      break;
    }
    const int r = RR(100);
    if (r == 1) {
      SetFoul("Tripping", Option(1) == 1 ? 15 : 10, false, false);
      OffLineman();
      if (RR(10) == 1) Skill();
    } else if (r >= 3 && r <= 10) {
      std::string text = "Illegal Motion";
      if (KickPlay()) text = "Offside";
      if (RunOrPass() && RR(10) == 1) text = "Illegal Shift";
      SetFoul(text, 5, false, false);
      Skill();
    } else if (r == 11) {
      SetFoul("Offside", 5, false, false);
      OffLineman();
    } else if (r == 12) {
      TooManyMen();
    } else if (r >= 13 && r <= 15) {
      // This foul is not used on kicks, so the whole draw is repeated.
      if (KickPlay()) continue;
      SetFoul("Personal Foul", 15, false, false);
      OffLineman();
      if (RR(2) == 1) Skill();
    } else {
      // Catches 2 and everything from 16 up, which makes holding the result of 86 draws in 100
      // before the later steps.
      SetFoul("Holding", holding, false, false);
      OffLineman();
      // Close to its own goal, with more than 93 yards to go, a passing offence gets an offside
      // instead of the holding.
      if (IsPass() && g.YardsToGoal > 93) SetFoul("Offside", 5, false, false);
      if (IsRun() && RR(7) == 1 && RR(5) == 1 && g.PickedSkillPlayer != g.BallCarrier) Skill();
    }
    if (IsRun()) {
      if (RR(50) == 1 && g.PenaltyFoulText == "Holding")
        SetFoul(RR(2) == 1 ? "Illegal Chop Block" : "Illegal Crack Back", 15, false, false);
    } else if (g.PlayCategory == 3) {
      if (RR(100) <= 15 && LeagueRules.RulesYear >= 1980) {
        SetFoul("Ineligble Man Downfield", 5, false, false);
        OffLineman();
      }
    } else if (IsPass()) {
      if (g.PassResult != "K" && Yes(g.PasserScrambled) && RR(100) == 1) {
        SetFoul("Passer Over The Line", 5, false, false);
        g.PenaltyLossOfDown = "Y";
        Quarterback();
      }
      if (RR(g.OffensePlayCall == "SCREEN" ? 20 : 50) == 1) {
        SetFoul("Ineligible Man Downfield", 5, false, false);
        OffLineman();
      }
      const int chance = g.PassResult == "C" ? 16 : (g.PassResult == "I" || g.PassResult == "X") ? 2 : 0;
      // A chance of 0 is never met, so pass results other than "C", "I" and "X" cannot give
      // offensive interference.
      if (RR(100) <= chance) {
        if (g.PassRoute == "SHOVEL") continue;
        SetFoul("Pass Interference", Option(2) == 1 ? 15 : 10, false, false);
        g.PenaltyLossOfDown = "N";
        Flag(g.BallCarrier, Trim(g.BallCarrierName));
        const std::string l = Letter(g.OffenseSide, g.BallCarrier);
        const bool forced = Yes(g.TippedPass) || g.ContestedCatch == 1 || g.PassThrownAway == 1;
        // The number is how many draws in ten turn the interference back into holding: nine for a
        // receiver with "+", none for "-", five otherwise. A tipped, contested or thrown-away pass
        // always turns back.
        const int keep = l == "+" ? 9 : l == "-" ? 0 : 5;
        if (forced || (keep > 0 && RR(10) <= keep)) {
          SetFoul("Holding", holding, false, false);
          OffLineman();
          g.PenaltyAutoAccepted = "N";
          g.PenaltyLossOfDown = "N";
        }
      }
    }
    break;
  }
  const std::string& t = g.PenaltyFoulText;
  // The two draws add up to between 2 and 8. With 95 yards to go the sum must be at least 5 for
  // the foul to count as committed in the end zone.
  if (IsPass() && (t == "Holding" || t == "Intentional Grounding") && g.PassResult != "I" && g.PassResult != "K" &&
      g.FumbleResult != "D" && g.YardsToGoal >= 100 - RR(4) - RR(4) && RR(10) < 10) {
    g.EndZoneHoldingSafety = 1;
    g.SafetyScored = "Y";
    g.PenaltyAutoAccepted = "Y";
    // The safety ends the series, so a loss of down from grounding is dropped.
    g.PenaltyLossOfDown = "N";
  }
  if (g.PlayCategory == 3) {
    // On punts holding is turned into a 5-yard offside by a lineman.
    if (g.PenaltyFoulText == "Holding") {
      SetFoul("Offside", 5, false, false);
      OffLineman();
    }
    // A 40-yard punt from 80 yards out with a 35-yard return gives 40 - 80 - 35 = -75, below -70,
    // so the foul becomes the 5-yard offside.
    if (SpecialSituation(0) && g.KickDistance - g.YardsToGoal - g.KickReturnYards < -70) {
      SetFoul("Offside", 5, false, false);
      OffLineman();
    }
  }
  if (g.FightFoulOnPlay == 1) {
    SetFoul("Personal Foul", 15, false, false);
    Flag(g.FightPlayer, LastName(g.OffenseSide, g.FightPlayer));
  }
  // From here on offensive yards are negative, whichever branch set them; drive yards and the
  // tack-on amount rely on that sign.
  g.PenaltyYards = static_cast<int16_t>(-std::abs(g.PenaltyYards));
  g.PenaltyFoulText += "-Offense";
  g.PenaltyKindText = g.PenaltyFoulText;
  SettleOffensiveFoul();
}

}  // namespace gv
