// The bench's frame and its offensive set-up: window size, team order, player captions, the
// option labels with their interlocks and the backfield sets.
#include <algorithm>

#include "engine/GameState.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

constexpr double DesignWidth = 19665;
constexpr double DesignHeight = 9660;
constexpr double WidthToHeight = 2.03;
// The most of the screen's width the window takes (the rest is its frame).
constexpr double ScreenWidthShare = 0.98;

PlayAnalysisBoardState& B() { return PlayAnalysisBoard; }

void Look(int k, bool on) { B().OptionOn[k] = on; }

}  // namespace

PlayAnalysisWindowSize PlayAnalysisFitWindow(double screenWidth, double screenHeight) {
  PlayAnalysisWindowSize s;
  if (screenWidth <= 0 || screenHeight <= 0) return s;
  const double aspect = screenWidth / screenHeight;
  s.Width = screenWidth * (DesignWidth / DesignHeight / aspect * 0.95);
  if (screenHeight < 800) s.Width += 0.1 * screenWidth;
  if (s.Width / WidthToHeight > 0.85 * screenHeight) s.Width = 0.85 * screenHeight * WidthToHeight;
  // A window wider than the screen would be cut at its edge with everything on its right: the
  // design's shape is kept and the whole window made smaller instead.
  if (s.Width > ScreenWidthShare * screenWidth) s.Width = ScreenWidthShare * screenWidth;
  s.Height = s.Width / WidthToHeight;
  s.ScaleY = s.Height / DesignHeight;
  s.ScaleX = s.Width / DesignWidth;
  return s;
}

std::vector<int> PlayAnalysisSortedTeams(const std::vector<std::string>& cityNames) {
  std::vector<int> teams;
  for (size_t i = 0; i < cityNames.size() && i < 192; ++i)
    if (!Trim(cityNames[i]).empty()) teams.push_back(static_cast<int>(i) + 1);
  // An exchange sort by the city text as stored, so that equal names come out in the same
  // order as every other team list of the program.
  const auto city = [&](int team) -> const std::string& { return cityNames[static_cast<size_t>(team - 1)]; };
  for (size_t i = 0; i < teams.size(); ++i)
    for (size_t j = i; j < teams.size(); ++j)
      if (city(teams[i]) > city(teams[j])) std::swap(teams[i], teams[j]);
  return teams;
}

std::string PlayAnalysisPlayerCaption(const std::string& lastName, const std::string& slotLabel, bool forcedIn) {
  const std::string marker = forcedIn ? "*" : "";
  const std::string name = Trim(lastName);
  if (name.size() >= 13) return marker + Left(name, 10) + "..";
  if (name.size() < 10) return " " + slotLabel + " " + marker + name;
  return marker + name;
}

std::string PlayAnalysisStrongCaption() { return Game.StrongSide == "L" ? "Strong-R" : "Strong-L"; }
std::string PlayAnalysisStrongTip() {
  return Game.StrongSide == "L" ? "Currently playing strong left" : "Currently playing strong right";
}

namespace {

void SetYesNo(GameCode& flag, bool on) { flag = on ? "Y" : "N"; }

// Shotgun and pistol: an I-formation backfield without shotgun goes back to split backs
// first; the sets above 3 (unbalanced line, direct snaps, full house) take neither.
bool SnapFormationAllowed() {
  if (Game.BackfieldSet == 1 && Game.ShotgunFormation != "Y") {
    Game.BackfieldSet = 0;
    B().BackfieldRow = 0;
  }
  return Game.BackfieldSet <= 3;
}

}  // namespace

bool PlayAnalysisOptionClick(int k) {
  if (k < 1 || k > 16 || k == 10) return false;
  const bool on = !B().OptionOn[k];  // the state the click switches to
  GameState& g = Game;
  switch (k) {
    case 1:
    case 3:
      if (!SnapFormationAllowed()) {
        Beep();
        return false;
      }
      if (k == 1) {
        SetYesNo(g.ShotgunFormation, on);
        if (on) {
          g.PistolFormation = 0;
          Look(3, false);
        }
      } else {
        g.PistolFormation = on ? 1 : 0;
        if (on) {
          g.ShotgunFormation = "N";
          Look(1, false);
        }
      }
      if (on && g.BackfieldSet == 1) {
        g.BackfieldSet = 0;
        B().BackfieldRow = 0;
      }
      break;
    case 2:
      SetYesNo(g.PlayAction, on);
      if (on) {
        g.RunCounter = "N";
        Look(4, false);
      }
      break;
    case 4:
      SetYesNo(g.RunCounter, on);
      if (on) {
        g.PlayAction = "N";
        Look(2, false);
      }
      break;
    case 5: SetYesNo(g.MustPass, on); break;
    case 6:
      SetYesNo(g.HeadOutOfBounds, on);
      if (on) {
        g.StayIn = 0;
        Look(7, false);
      }
      break;
    case 7:
      g.StayIn = on ? 1 : 0;
      if (on) {
        g.HeadOutOfBounds = "N";
        Look(6, false);
      }
      break;
    case 8: SetYesNo(g.MotionCalled, on); break;
    case 9:
      g.PlaySafe = on ? 1 : 0;
      if (on && g.YardsToGoal > 20) {
        g.QbRollout = "N";
        Look(15, false);
      }
      break;
    case 11:
      if ((g.OffenseTempo == 1 || g.NoHuddleOn == "Y") && g.InjuryOnLastPlay == 0) {
        Beep();
        return false;
      }
      g.HardCountOn = on ? 1 : 0;
      break;
    case 12:
      g.StrongSide = g.StrongSide == "L" ? "R" : "L";
      return true;  // the label's caption and tip tell the side; its look does not change
    case 13: g.AudibleCalled = on ? 1 : 0; break;
    case 14:
      SetYesNo(g.NoHuddleOn, on);
      if (on && g.OffenseTempo == 3) {
        g.OffenseTempo = 0;
        B().SlowChecked = false;
      }
      break;
    case 15:
      SetYesNo(g.QbRollout, on);
      if (!on) {
        // No rollout leaves no counter to run off it; its label goes dark with it.
        g.RunCounter = "N";
        Look(4, false);
      }
      break;
    case 16: g.RoutePlusOption = on ? 1 : 0; break;
    default: return false;
  }
  Look(k, on);
  return true;
}

bool PlayAnalysisBackfieldClick(int row, const PlayAnalysisBackfieldFacts& facts) {
  for (int pass = 0; pass < 2; ++pass) {
    std::string refusal;
    switch (row) {
      case 1:
        if (facts.BacksNotWide < 2) refusal = "You must have two RB's for this formation!";
        break;
      case 2:
      case 3:
        if (facts.Receivers < 3) refusal = "You must have three WR's for this formation!";
        break;
      case 4:
        if (facts.TightEnds != 1) refusal = "You must have 1 TE for this formation!";
        break;
      default:
        break;
    }
    if (refusal.empty()) {
      PlayAnalysisClearWideSplits();
      Game.BackfieldSet = row;
      B().BackfieldRow = row;
      if (facts.TightEnds == 1 && row == 2 && Game.StrongSide == "L") Game.StrongSide = "R";
      if (facts.TightEnds == 1 && row == 3 && Game.StrongSide == "R") Game.StrongSide = "L";
      if (row == 5 || row == 6) {
        // A direct snap goes to the back (5) or the receiver (6), from shotgun.
        Game.DirectSnapSlot = row - 4;
        Game.ShotgunFormation = "Y";
        Game.PistolFormation = 0;
        Look(1, true);
        Look(3, false);
      } else {
        Game.DirectSnapSlot = 0;
      }
      if (facts.Backs == 3) {
        switch (facts.FullHouseBackfield) {
          case 1: Game.BackfieldSet = 8; break;
          case 2: Game.BackfieldSet = 7; break;
          case 3: Game.BackfieldSet = 9; break;
          default: break;
        }
      }
      return pass == 0;
    }
    ShowMessage(refusal, refusal, MsgButtons::Ok);
    // The list goes back to split backs, or for the sets after the I-formation to the plan's
    // default with two backs; the list's change runs the choice again, once.
    int fallback = 0;
    if (row != 1 && facts.Backs == 2) fallback = facts.DefaultRbSet;
    if (fallback == row) fallback = 0;
    Game.BackfieldSet = fallback;
    B().BackfieldRow = fallback;
    row = fallback;
  }
  Game.BackfieldSet = 0;
  B().BackfieldRow = 0;
  return false;
}

}  // namespace gv
