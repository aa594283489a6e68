// The defence panel's alert on offensive personnel the human defence has not seen yet: a
// changed quarterback, and skill players entering the game for their first offensive snap.
#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "session/GameWindowState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace gv {

using namespace dc;

namespace {

const char* const NewPlayerAlertTitle = "New Player Alert!";
const char* const NewQuarterbackText = "New Quarterback: ";
const char* const Cr = "\r";

// Both sides must be coached by "C"; trailing blanks in the stored code are ignored.
bool ComputerOnlyGame() {
  return RTrimView(Session.CoachType[1]) == "C" && RTrimView(Session.CoachType[2]) == "C";
}

bool ValidPlayer(int side, int p) { return snap::ValidSide(side) && ValidSlot(p); }

std::string FullNameOf(int side, int p) {
  return ValidPlayer(side, p) ? Trim(League.PlayerFirstNames[side][p]) + " " + Trim(League.PlayerLastNames[side][p])
                              : " ";
}

void MarkSeen(int side, int p) {
  if (ValidPlayer(side, p)) Game.DefenseScoutedPlayer[side][p] = 1;
}

// Has p been on the field for the offence before (this season or this game)?
bool SeenOnOffense(int side, int p) {
  // An invalid player counts as seen, which keeps empty slots from raising an alert.
  if (!ValidPlayer(side, p)) return true;
  // This comes before the marks are read, so a player without an offence position counts as new
  // whatever is marked for him.
  if (TrimView(Identity(side, p).OffensePosition).empty()) return false;
  // Seen by this panel earlier in the game (before the alert quarter, say).
  if (Game.DefenseScoutedPlayer[side][p] != 0) return true;
  if (League.SlotPlayerTraits[side][p].PlaysOnOffense[1] > 0) return true;
  const PlayerSeasonStats& game = ThisGame(side, p);
  return game.RushAttempts > 0 || game.ReceivingTargets > 0 || game.PassAttempts > 0;
}

// Each line is added only when its count is above zero, which also guards the average. 12 rushes
// for 50 yards read "Rushing: 12-50  4.2".
std::string RealLifeLines(int side, int p) {
  const PlayerSeasonStats& real = Real(side, p);
  std::string text;
  if (real.RushAttempts > 0)
    text += std::string(Cr) + "Rushing: " + std::to_string(real.RushAttempts) + "-" + std::to_string(real.RushYards) +
            "  " + Format(static_cast<double>(real.RushYards) / real.RushAttempts, "#0.0") +
            "   Lg: " + std::to_string(real.RushLong) + "  TD: " + std::to_string(real.RushTouchdowns);
  if (real.Receptions > 0)
    text += std::string(Cr) + "Receiving: " + std::to_string(real.Receptions) + "-" +
            std::to_string(real.ReceivingYards) + "  " +
            Format(static_cast<double>(real.ReceivingYards) / real.Receptions, "#0.0") +
            "   Lg: " + std::to_string(real.ReceivingLong) + "  TD: " + std::to_string(real.ReceivingTouchdowns);
  return text;
}

}  // namespace

// Besides building the text, this records the quarterback and marks the skill players as seen, so
// it is not a plain query: a second call for the same lineup no longer reports the change of
// quarterback.
std::string DefenseNewPlayerAlertText() {
  const int off = Off();
  if (!snap::ValidSide(off)) return {};
  const bool computerOnly = ComputerOnlyGame();
  std::string text;
  const int q = OffensePlayer(6);
  // 0 means no quarterback is remembered yet for this side, so the first one is stored without
  // being announced.
  const int seenQb = Game.DefenseScoutedQuarterback[off];
  if (ProgramSettings.QbAlert != 0 && seenQb != 0 && seenQb != q && !computerOnly)
    text += NewQuarterbackText + FullNameOf(off, q) + Cr + Cr;
  // Stored whether or not the alert is switched on, so the next comparison is with the latest
  // quarterback.
  Game.DefenseScoutedQuarterback[off] = q;
  MarkSeen(off, q);

  const int alertQuarter = ProgramSettings.AlertSkillPlayer;
  // The setting is also the first quarter in which alerts appear: 3 means from the third quarter
  // on, and 0 turns them off. The offence must have run a play already, and a blowout ends the
  // alerts.
  const bool examine = alertQuarter != 0 && Game.GameQuarter >= alertQuarter && Game.SidePlayCount[off] >= 1 &&
                       Game.BlowoutFlag != "Y" && !computerOnly;
  const int index = OffenseIndexOf(Game.OffenseFormation);
  for (int s = 1; s <= 5; ++s) {
    const int p = OffensePlayer(s);
    if (examine && ValidPlayer(off, p) && !SeenOnOffense(off, p)) {
      text += OffenseLabel(s, index) + " " + FullNameOf(off, p) + Cr;
      text += RealLifeLines(off, p);
      text += std::string(Cr) + Cr;
    }
    // Marked even when no alert is due, so a receiver used in the first quarter is not announced
    // as new once the alert quarter arrives.
    MarkSeen(off, p);
  }
  return text;
}

void DefenseNewPlayerAlert() {
  // Built before the display checks, because the marks it leaves must be kept up even when no
  // message is shown.
  const std::string text = DefenseNewPlayerAlertText();
  if (text.empty()) return;
  const int def = Def();
  // In a networked game only the machine whose team is on defence gets the message, for host and
  // client alike.
  if (Game.InternetHostActive == "Y" && Game.InternetHostTeamSide != def) return;
  if (Game.InternetClientActive == "Y" && Game.InternetClientTeamSide != def) return;
  if (!GameWindow.GameFormShown) return;
  ShowMessage(text, NewPlayerAlertTitle, MsgButtons::Ok);
}

}  // namespace gv
