// The play-by-play lines of a manually entered play: a short account of what was entered in
// place of the engine's narration, closed by the tag line "[ME]".
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace me;

namespace {

// The three "No Play" lines carry this code too, not only fouls.
constexpr int16_t PenaltyCode = 123;
constexpr int16_t TagCode = 99;

// A reference, so assigning to it moves the narration's own line counter.
int16_t& Count() { return Narration.NarrationLineCount; }

// Writes line n (kept within the buffer) with its code.
void Write(int n, const std::string& text, int16_t code = 0) {
  // At a full buffer Next and Further overwrite the last line instead of running past the end.
  n = std::clamp(n, 1, NarrationLineCapacity);
  Count() = static_cast<int16_t>(n);
  Narration.NarrationLines[n] = text;
  Narration.NarrationLineCodes[n] = code;
}
void Current(const std::string& text, int16_t code = 0) { Write(Count(), text, code); }
void Next(const std::string& text, int16_t code = 0) { Write(Count() + 1, text, code); }
void Further(const std::string& text, int16_t code = 0) { Write(Count() + 2, text, code); }

// Side 1 gives 101, side 2 gives 102.
int16_t SideCode(int side) { return static_cast<int16_t>(100 + side); }

std::string Either(const std::string& a, const std::string& b) { return a.empty() ? b : a; }

std::string Number(long long n) { return std::to_string(n); }

void ClearLines() {
  for (int n = 1; n <= NarrationLineCapacity; ++n) {
    Narration.NarrationLines[n].clear();
    Narration.NarrationLineCodes[n] = 0;
  }
  Count() = 1;
}

bool PassPlay() { return Game.OffensePlayCall == "PASS"; }

void YardsLine() {
  // These are the yards the user entered, not the engine's YardsGained. An entry of -4 reads "Loss
  // of 4".
  const int yards = ManualEntry.ManualYardsGained;
  if (yards > 0) Next("Gain of " + Number(yards));
  else if (yards == 0) Next("No gain");
  else Next("Loss of " + Number(-yards));
}

void TackleLine() {
  if (Game.TouchdownScored == "Y") return;
  const bool sack = Game.PlayCategory == 2 && ManualEntry.ManualPassResult == "K";
  Next(sack ? "Sack: " + Game.SackerName : "Tackle: " + Game.TacklerName, SideCode(Game.SnapDefenseSide));
}

// A kickoff's lines; the ball is placed by the kickoff routine itself.
void KickoffLines() {
  const GameState& g = Game;
  const int index = MEList(0).ListIndex;
  // Items 0 to 2 are returns. From item 3 on the list's own text is the account, and an onside
  // kick adds the recovering player under his side's code.
  if (index >= 3) {
    if (g.OffensePlayCall == "KICKONSIDE") {
      const int side = ManualEntry.OnsideRecoverySide;
      Current(MEListText(0), SideCode(side));
      Next("Recovered by " + LastName(side, g.BallCarrier), SideCode(side));
    } else {
      Current(MEListText(0));
    }
  } else {
    Current("Kick Return: " + LastName(g.OffenseSide, g.BallCarrier) + ", " + Number(g.YardsGained) + " yards");
    if (g.TouchdownScored == "Y" && g.FumbleResult == "N") Further("Touchdown");
  }
}

void PuntLines() {
  const GameState& g = Game;
  const GameCode& code = g.KickResultCode;
  std::string part;
  // A 42-yard punt out of bounds reads "42 yards, OB" and a returned one just "42 yards". A fair
  // catch leaves this part empty, since its own line follows.
  if (code == "BK") {
    part = "punt blocked";
  } else if (code != "FC") {
    part = Number(g.KickDistance) + " yards";
    if (code != "RET") part += ", " + code;
  }
  Current("Punt: " + Either(Narration.PunterName, Punt.PunterName) + " " + part);
  // A blocked punt, one out of bounds and a touchback have no return to report.
  if (code == "BK" || code == "OB" || code == "TB") return;
  const std::string returner = LastName(g.DefenseSide, g.BallCarrier);
  if (code == "FC") {
    Further("Return: " + returner + " fair catch");
  } else {
    std::string line = "Return: " + returner + Str(static_cast<long long>(g.KickReturnYards));
    if (g.TouchdownScored == "Y" && g.FumbleResult == "N") line += ", Touchdown";
    Further(line);
  }
}

}  // namespace

// Much of the account is read straight from the panel's controls, so it must run before
// ResetManualEntryBox rebuilds them.
void BuildManualEntryPlayText() {
  GameState& g = Game;
  // 1. An incomplete or intercepted pass scores no safety.
  if (PassPlay() && (ManualEntry.ManualPassResult == "X" || ManualEntry.ManualPassResult == "I")) {
    g.SafetyScored = "N";
    ManualEntry.BlockedPuntSafety = 0;
  }
  ClearLines();
  // 3. The clock ran out before the snap.
  if (!g.ClockEventText.empty()) {
    Write(1, g.ClockEventText, PenaltyCode);
    Write(2, "", PenaltyCode);
    Write(3, "No Play", PenaltyCode);
    return;
  }
  // 4. A try.
  if (!g.ManualTryKind.empty()) {
    Write(1, "Extra Point: " + MEListText(0));
    // Cleared once used; otherwise the next play would be reported as a try.
    g.ManualTryKind.clear();
    return;
  }
  // 5. A foul before the snap.
  const std::string penalty = MEComboText(20);
  if (penalty == "Off Pre-Snap 5" || penalty == "Def Pre-Snap 5") {
    Write(1, g.PenaltyName + ": " + penalty, PenaltyCode);
    return;
  }
  // 6. A kickoff: no penalty line and no tag.
  if (Begins(Trim(MELabel(0).Caption), "Kickoff")) {
    KickoffLines();
    return;
  }
  const std::string play = UCase(MEListText(0));
  const bool passPlay = play == "PASS";
  // Left blank for other plays, so that a result remaining from an earlier pass can't affect the
  // loose-ball test below.
  const std::string passResult = passPlay ? ManualEntry.ManualPassResult : "";
  // The fallback looks the player up on the side that snapped the ball, because a turnover may
  // have swapped the current sides by now.
  const std::string carrier = Either(Narration.BallCarrierName, LastName(g.SnapOffenseSide, g.BallCarrier));
  const std::string passer = Either(Narration.PasserName, LastName(g.SnapOffenseSide, g.PasserSlot));
  if (Begins(play, "FG-")) {
    // 7. A field goal.
    Current("Field Goal: " + Either(Narration.KickerName, "") + " " + Number(g.FieldGoalDistance) + " yards");
    const std::string& result = ManualEntry.ManualKickResult;
    Further(result == "BK" ? "Blocked" : result == "G" ? "Good" : "Missed");
  } else if (Begins(play, "PT-")) {
    // 8. A punt.
    PuntLines();
  } else if (play == "RUN") {
    // 9. A run.
    Current("Run: " + carrier);
    YardsLine();
    TackleLine();
  } else if (passPlay) {
    // 10. A pass.
    if (passResult == "K") {
      Current("Pass: " + passer + " sacked by " + g.SackerName);
      YardsLine();
      TackleLine();
    } else {
      Current("Pass: " + passer + " to " + carrier);
      if (passResult == "C") {
        Next("Complete");
        YardsLine();
        TackleLine();
      } else if (passResult == "X") {
        Next("Incomplete");
      } else if (passResult == "I") {
        Next("Intercepted by " + g.InterceptorName);
        Next(g.InterceptionReturnYards == 0 ? "no return" : Number(g.InterceptionReturnYards) + " yard return");
        if (g.TouchdownScored == "Y" && g.FumbleResult == "N") Next("Touchdown");
      }
    }
  }
  // 13. A loose ball.
  if (g.FumbleResult != "N" && g.SafetyScored != "Y" && passResult != "I") {
    const int side = g.FumbleRecovererSide;
    const std::string head = g.KickResultCode == "BK" ? "Recovered by " : "Fumble recovered by ";
    Next(head + LastName(side, g.FumbleRecovererSlot) + "(" + Abbreviation(side) + ")",
         SideCode(g.FumbleResult == "D" ? g.SnapDefenseSide : g.SnapOffenseSide));
  }
  // 14. A touchdown.
  if (g.TouchdownScored == "Y" && Narration.NarrationLines[Count()] != "Touchdown") {
    // After an interception or a ball the defense recovered, the score belongs to the side that
    // was defending at the snap.
    Further("Touchdown", SideCode(g.PassResult == "I" || g.FumbleResult == "D" ? g.SnapDefenseSide : g.SnapOffenseSide));
  }
  // 15. A safety: the next snap is the free kick from the 20.
  if (ManualEntry.BlockedPuntSafety == 1 || g.SafetyScored == "Y") {
    Further("Safety", SideCode(g.SnapDefenseSide));
    g.PlayboxState = "PUNT";
    g.YardsToGoal = 80;
  }
  // 16. The penalty.
  if (MECombo(20).ListIndex > 0 && !Begins(penalty, "---")) {
    Count() = static_cast<int16_t>(Count() < 2 ? 1 : Count() + 2);
    Current(g.PenaltyName + ": " + penalty, PenaltyCode);
  }
  // 17. The tag.
  Next("[ME]", TagCode);
}

}  // namespace gv
