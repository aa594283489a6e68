#pragma once
// A pass play set up for the pieces of the pass narration: Elm Ridge (side 1, visitors) has
// the ball against Bay City (side 2, home); both play formation 1 with roster slots 1 to 11
// in lineup slots 1 to 11. Brown is the quarterback and passer (slot 6), Ray the first back
// (slot 1), Hill the target (slot 2). On defence Jones (slot 3) sacks, Smith (slot 4)
// tackles and Kimura (slot 5) intercepts. The phrases are their default texts, and the game
// counts as instant so that no crowd cue draws from the display's dice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "narration/PassNarration.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv::test {

using Rolls = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

class PassPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Bay City";
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(slot);
      League.DefenseLineups[2][1][slot] = static_cast<uint8_t>(slot);
      League.PlayerLastNames[1][slot] = "Off" + std::to_string(slot);
      League.PlayerLastNames[2][slot] = "Def" + std::to_string(slot);
    }
    League.PlayerLastNames[1][1] = "Ray";
    League.PlayerLastNames[1][2] = "Hill";
    League.PlayerLastNames[1][6] = "Brown";
    League.PlayerLastNames[2][3] = "Jones";
    League.PlayerLastNames[2][4] = "Smith";
    League.PlayerLastNames[2][5] = "Kimura";
    League.PlayerFirstNames[2][5] = "Ken";
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.InstantGame = "Y";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PlayCategory = 2;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 60;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.OffensePlayCall = "MEDIUM";
    Game.PlayedOffenseCall = "MEDIUM";
    Game.PassRoute = "CROSS";
    Game.PasserSlot = 6;
    Game.BallCarrier = 2;
    Game.BallCarrierSlot = 2;
    Game.SackerSlot = 3;
    Game.SackerName = "Jones";
    Game.TacklerRosterSlot = 4;
    Game.TacklerName = "Smith";
    Game.InterceptorSlot = 5;
    Game.InterceptorName = "Kimura";
    Game.FumbleResult = "N";
    Game.TouchdownScored = "N";
    Narration.PasserName = "Brown";
    Narration.QuarterbackName = "Brown";
    Narration.FirstBackName = "Ray";
    Narration.BallCarrierName = "Hill";
    Narration.OffenseCoachName = "Walsh";
    ResetNarrationLines();
  }

  static void Script(ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  static Lines Told() {
    Lines lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
  // Starts the play's lines with the given ones (as the lines written before the piece).
  static void Start(const Lines& lines) {
    ResetNarrationLines();
    for (const auto& line : lines) OpenNarrationLine(line);
  }
};

}  // namespace gv::test
