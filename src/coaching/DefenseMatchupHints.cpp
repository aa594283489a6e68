// The defence panel's mismatch marker: short warnings on how the offence's personnel meets
// the defensive formation.
#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "session/DefensePanelState.h"
#include "league/LeagueRules.h"

namespace gv {

using namespace dc;

namespace {

// Put in front of each warning, so a tooltip with several of them shows one to a line.
const char* const Cr = "\r";

std::string LastNameOf(int side, int p) {
  return snap::ValidSide(side) && ValidSlot(p) ? Trim(League.PlayerLastNames[side][p]) : "";
}

}  // namespace

// Each warning is appended on its own, so several can hold at once, and an empty result means
// there is nothing to warn about. Both table indexes in Game are refreshed first, because the slot
// labels and the count of backs are looked up by them.
std::string DefenseMatchupHintText() {
  const int off = Off();
  const int def = Def();
  Game.OffenseFormationTableIndex = OffenseIndexOf(Game.OffenseFormation);
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  const int offIndex = Game.OffenseFormationTableIndex;
  const int backs = DefenseBacksOf(Game.FormationTableIndex);
  std::string text;

  int catchers = 0;
  for (int s = 1; s <= 5; ++s)
    if (OffenseLabel(s, offIndex) == "WR" && Real(off, OffensePlayer(s)).Receptions > 2) ++catchers;
  // Two backs are held out of the count. With 4 backs, three such receivers give 3 > 2 and the
  // warning; with 5 backs, 3 > 3 fails.
  if (catchers > backs - 2) text += std::string(Cr) + " Your formation is short defensive backs to matchup with the offense. ";

  for (int s = 1; s <= 5; ++s) {
    if (OffenseLabel(s, offIndex) != "WR") continue;
    const int p = OffensePlayer(s);
    // The slot is checked before it indexes CoveringDefender; 0 in that array means nobody covers
    // him.
    if (!ValidSlot(p)) continue;
    const int d = Game.CoveringDefender[p];
    if (d == 0) {
      text += std::string(Cr) + " " + LastNameOf(off, p) + " is not covered. ";
    } else if (IsOneOf(Trim(Identity(def, d).DefensePosition), {"LB", "OLB", "ILB"})) {
      text += std::string(Cr) + " " + LastNameOf(off, p) + " is covered by a LB. ";
    }
  }

  const int f = Game.OffenseFormation;
  const int tightEnds = f >= 0 && f <= FormationTableCount ? Formations.OffenseFormationTightEnds[f] : 0;
  if (tightEnds == 2 && backs > 5) text += std::string(Cr) + " The offense has two TE's. ";
  if (tightEnds == 3 && backs > 4) text += std::string(Cr) + " The offense has three TE's. ";

  if (Game.BackfieldSet == 4) text += std::string(Cr) + " Unbalanced Line Formation. ";
  if (Game.BackfieldSet == 17) text += std::string(Cr) + " Single Wing Formation. ";
  if (Game.DirectSnapSlot > 0) {
    text += std::string(Cr) + " Direct Snap Formation. ";
  } else {
    // Looked at only without a direct snap, since slot 6 is taken as the passer here.
    const PlayerSeasonStats& qb = Real(off, OffensePlayer(6));
    if (qb.PassAttempts == 0 && qb.RushAttempts > 4 && OffenseYear() > 1979)
      text += std::string(Cr) + " The opponent QB does not pass. ";
  }

  for (int s = 1; s <= 5; ++s) {
    if (OffenseLabel(s, offIndex) != "WR") continue;
    const int p = OffensePlayer(s);
    if (!ValidSlot(p) || Trim(Identity(off, p).OffensePosition) != "WR") continue;
    const PlayerSeasonStats& real = Real(off, p);
    // More than 4 attempts is tested first, so the division cannot meet a zero. A receiver with 10
    // rushes for 45 yards and 6 catches averages 4.5 and is named.
    if (real.RushAttempts > 4 && real.Receptions < real.RushAttempts &&
        static_cast<double>(real.RushYards) / real.RushAttempts >= 4)
      text += std::string(Cr) + " " + LastNameOf(off, p) + " is mainly a runner. ";
  }
  return text;
}

void DescribeDefensiveMatchup() {
  DefensePanelLabel& marker = DefensePanel.MisMatchLabel;
  // Hidden first, so a warning from the previous formation cannot stay up when the new text is
  // empty.
  marker.Visible = false;
  const std::string text = DefenseMatchupHintText();
  if (!text.empty() && LeagueRules.DefensiveMismatchWarning != 0) {
    marker.Tooltip = " " + text + " ";
    marker.Visible = true;
  }
}

}  // namespace gv
