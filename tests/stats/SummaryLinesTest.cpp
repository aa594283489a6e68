// The game's summary texts: highlight lines, the play-log summary, the drive lines, the
// scoring lines and the play's clock text.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "stats/PlayStatistics.h"
#include "stats/SummaryLines.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpPlay(); }
};

const std::string& Summary() { return CurrentPlayLogEntry().Summary; }

TEST(PlayTimeText, QuarterAndClock) {
  EXPECT_EQ(MakePlayTimeText(5, 185), "5  3:05  ");
  EXPECT_EQ(MakePlayTimeText(1, 900), "1 15:00  ");
  EXPECT_EQ(MakePlayTimeText(4, 0), "4  0:00  ");
}

// ---- Drive lines ----

TEST_F(SummaryTest, ThreePlayDriveFromTheOwn25) {
  const int gains[] = {10, 12, 20};
  for (int gain : gains) {
    SetRun("DIVE", gain);
    UpdatePlayStats();
    Game.YardsToGoal = static_cast<int16_t>(Game.YardsToGoal - gain);
    Game.GameQuarter = 2;  // the line keeps the quarter the drive began in
  }
  EXPECT_EQ(Game.DriveLineCount, 1);
  EXPECT_EQ(Game.DriveLines[1], " 1 Elm Ridge       ELM 25  3 plays  42 yards ");
}

TEST_F(SummaryTest, DriveStartSpotByHalf) {
  const struct {
    int yardsToGoal;
    const char* spot;
  } cases[] = {{50, "    50"}, {51, "ELM 49"}, {49, "BRX 49"}, {5, "BRX 5"}};
  for (const auto& c : cases) {
    SetUpPlay();
    SetRun("DIVE", 1);
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    UpdatePlayStats();
    EXPECT_EQ(Game.DriveStartSpot, c.spot) << c.yardsToGoal;
  }
}

TEST_F(SummaryTest, FiftyFirstDriveOverwritesLineFifty) {
  Game.DriveLineCount = MaxDriveLines;
  Game.DriveLines[MaxDriveLines] = "old";
  Game.FilmRecordCount = 44;
  SetRun("DIVE", 4);
  UpdatePlayStats();
  EXPECT_EQ(Game.DriveLineCount, MaxDriveLines);
  EXPECT_EQ(Game.DriveLines[MaxDriveLines], " 1 Elm Ridge       ELM 25  1 plays   4 yards ");
  EXPECT_EQ(Game.DriveLineFilmRecord[MaxDriveLines], 44);
}

TEST_F(SummaryTest, DriveLineClosesWithClockAndResult) {
  SetRun("DIVE", 4);
  Game.DriveSecondsElapsed = 125;
  Game.DriveResultText = "Punt";
  UpdatePlayStats();
  EXPECT_EQ(Game.DriveClockText, " 2:05");
  EXPECT_EQ(Game.DriveLines[1], " 1 Elm Ridge       ELM 25  1 plays   4 yards" + std::string(" ") + " 2:05  " + " " +
                                    "Punt" + std::string(31, ' '));
}

// ---- Play-log summaries ----

TEST_F(SummaryTest, PlaySummaries) {
  struct Case {
    const char* name;
    void (*set)();
    const char* summary;
  };
  const Case cases[] = {
      {"touchdown run",
       [] {
         SetRun("DIVE", 7);
         Game.YardsToGoal = 7;
         Game.TouchdownScored = "Y";
       },
       "ELM R-Brown 7/TD"},
      {"run for a loss", [] { SetRun("SWEEP", -2); }, "ELM R-Brown -2"},
      {"completion", [] { SetPass("SHORT", "C", 11); }, "ELM Smith-Green 11"},
      {"incompletion", [] { SetPass("SHORT", "X", 0); }, "ELM Smith-Green X"},
      {"interception",
       [] {
         SetPass("LONG", "I", 0);
         Game.InterceptorSlot = 30;
       },
       "ELM Smith-INT-Player30"},
      {"sack",
       [] {
         SetPass("LONG", "K", -7);
         Game.SackerSlot = 25;
       },
       "ELM Sk-Player25 -7"},
      {"spike", [] { SetPass("SPIKE", "X", 0); }, "ELM Smith Spike X"},
      {"hook and lateral",
       [] {
         SetPass("MEDIUM", "C", 30);
         Game.PassRoute = "LADDER";
         Game.PassDepth = 12;
         Game.LateralReceiver = 3;
       },
       "ELM Smith-Green+White 30"},
      {"kept fumble",
       [] {
         SetRun("DIVE", 3);
         Game.FumbleResult = "Y";
         Game.FumbleRecovererSide = 1;
         Game.FumbleRecovererSlot = 1;
       },
       "ELM R-Brown 3/F-Brown"},
      {"cut at 25",
       [] {
         SetRun("DIVE", 9);
         League.PlayerLastNames[1][1] = "Vanderbergholtzmann";
         Game.YardsToGoal = 9;
         Game.TouchdownScored = "Y";
       },
       "ELM R-Vanderbergholtzmann"},
  };
  for (const Case& c : cases) {
    SetUpPlay();
    c.set();
    UpdatePlayStats();
    EXPECT_EQ(Summary(), c.summary) << c.name;
  }
}

TEST_F(SummaryTest, PenaltyAddedToThePlayIsAppended) {
  SetRun("DIVE", 5);
  Game.PenaltyOnPlay = "Y";
  Game.PenaltyAddedToPlay = "Y";
  Game.PenaltyYards = -15;
  Game.PenaltyName = "Face";
  UpdatePlayStats();
  EXPECT_EQ(Summary(), "ELM R-Brown 5/Pen 15(Face");
}

TEST_F(SummaryTest, PenaltyThatReplacedThePlayKeepsItsSummary) {
  SetRun("DIVE", 5);
  Game.PenaltyOnPlay = "Y";
  Game.PenaltyAddedToPlay = "N";
  CurrentPlayLogEntry().Summary = "ELM BRX Pen 5(Offside)";
  UpdatePlayStats();
  EXPECT_EQ(Summary(), "ELM BRX Pen 5(Offside)");
}

// ---- Highlight lines ----

TEST_F(SummaryTest, HighlightLines) {
  struct Case {
    const char* name;
    void (*set)();
    const char* line;  // empty: no highlight
  };
  const Case cases[] = {
      {"long run", [] { SetRun("SWEEP", 30); }, "1 12:34  ELM Brown, J 30 yard run"},
      {"run just short", [] { SetRun("SWEEP", 29); }, ""},
      {"loss at the setting", [] { SetRun("SWEEP", -3); }, "1 12:34  ELM Brown, J 3 yard loss, tackled by Player22, X"},
      {"smaller loss", [] { SetRun("SWEEP", -2); }, ""},
      {"long pass", [] { SetPass("LONG", "C", 30); }, "1 12:34  ELM Smith, B 30 yard pass to Green, A"},
      {"interception",
       [] {
         SetPass("LONG", "I", 0);
         Game.InterceptorSlot = 30;
       },
       "1 12:34  ELM Smith, B pass intercepted by Player30, X"},
      {"lost fumble",
       [] {
         SetRun("DIVE", 2);
         Game.FumbleResult = "D";
         Game.FumbleRecovererSlot = 24;
         Game.YardsToGoal = 75;
       },
       "1 12:34  ELM Brown, J 2 yard run, lost fumble"},
      {"fourth down by measurement",
       [] {
         SetRun("DIVE", 1);
         Game.CurrentDown = 4;
         Game.YardsToGo = 1;
         Game.MeasurementResult = "GOOD";
       },
       "1 12:34  ELM Brown, J 1 yard run, 4th down converted"},
      {"fourth down gain equal to the distance",
       [] {
         SetRun("DIVE", 1);
         Game.CurrentDown = 4;
         Game.YardsToGo = 1;
       },
       ""},
      {"touchdown",
       [] {
         SetRun("SWEEP", 40);
         Game.YardsToGoal = 40;
         Game.TouchdownScored = "Y";
       },
       ""},
  };
  for (const Case& c : cases) {
    SetUpPlay();
    c.set();
    if (Game.FumbleResult == "D") {
      // the fumble's charge draws three rolls: the runner keeps it
      test::ScriptedDiceScope dice;
      dice->ExpectRoll(15, 5).ExpectRoll(10, 3).ExpectRoll(2, 2);
      UpdatePlayStats();
    } else {
      UpdatePlayStats();
    }
    if (std::string(c.line).empty()) {
      EXPECT_EQ(Game.BoxHighlightCount, 0) << c.name;
    } else {
      EXPECT_EQ(Game.BoxHighlightCount, 1) << c.name;
      EXPECT_EQ(Game.BoxHighlightLines[1], c.line) << c.name;
    }
  }
}

TEST_F(SummaryTest, FiftyFirstHighlightOverwritesLineFifty) {
  Game.BoxHighlightCount = MaxBoxHighlights;
  Game.FilmRecordCount = 99;
  SetRun("SWEEP", 35);
  UpdatePlayStats();
  EXPECT_EQ(Game.BoxHighlightCount, MaxBoxHighlights);
  EXPECT_EQ(Game.BoxHighlightLines[MaxBoxHighlights], "1 12:34  ELM Brown, J 35 yard run");
  EXPECT_EQ(Game.BoxHighlightFilmRecord[MaxBoxHighlights], 99);
}

TEST_F(SummaryTest, HighlightSettingZeroIsOff) {
  ProgramSettings.HighlightThresholds[1] = 0;
  SetRun("SWEEP", 80);
  UpdatePlayStats();
  EXPECT_EQ(Game.BoxHighlightCount, 0);
}

}  // namespace
}  // namespace gv
