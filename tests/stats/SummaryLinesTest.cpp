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

// Each test starts from the play that SetUpPlay builds. Tests looping over cases call SetUpPlay
// again for each one, because the drive and highlight counters live in the global Game and would
// carry over.
class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpPlay(); }
};

// A reference into the current play-log entry, so it shows what the last UpdatePlayStats left
// there.
const std::string& Summary() { return CurrentPlayLogEntry().Summary; }

TEST(PlayTimeText, QuarterAndClock) {
  // 185 seconds are 3 minutes and 5 seconds. Minutes take two columns, so "5  3:05  " and "1 15:00
  // " are both nine characters long.
  EXPECT_EQ(MakePlayTimeText(5, 185), "5  3:05  ");
  EXPECT_EQ(MakePlayTimeText(1, 900), "1 15:00  ");
  EXPECT_EQ(MakePlayTimeText(4, 0), "4  0:00  ");
}

// ---- Drive lines ----

TEST_F(SummaryTest, ThreePlayDriveFromTheOwn25) {
  // The gains add up to 42 yards. The ball is moved by hand after each play, so the line also
  // proves that the start spot stays where the first play began.
  const int gains[] = {10, 12, 20};
  for (int gain : gains) {
    SetRun("DIVE", gain);
    UpdatePlayStats();
    Game.YardsToGoal = static_cast<int16_t>(Game.YardsToGoal - gain);
    Game.GameQuarter = 2;  // the line keeps the quarter the drive began in
  }
  // Later plays of a drive rewrite its line; three plays still leave one line.
  EXPECT_EQ(Game.DriveLineCount, 1);
  EXPECT_EQ(Game.DriveLines[1], " 1 Elm Ridge       ELM 25  3 plays  42 yards ");
}

TEST_F(SummaryTest, DriveStartSpotByHalf) {
  // More than 50 yards to goal is the offense's own half: 51 gives 100 - 51 = 49 under ELM. Fewer
  // than 50 is the defense's half and keeps its number under BRX. Midfield names no team and is
  // padded to six characters.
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
  // With the table already full, a new drive leaves the count alone and replaces the last line.
  // The film record stored beside that line must change with it, or it would still belong to the
  // old drive.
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
  // The closed line is 44 characters of drive, a blank, the clock padded to 7, a blank and the
  // result padded to 35: "Punt" plus 31 blanks.
  EXPECT_EQ(Game.DriveLines[1], " 1 Elm Ridge       ELM 25  1 plays   4 yards" + std::string(" ") + " 2:05  " + " " +
                                    "Punt" + std::string(31, ' '));
}

// A drive line written over an older, longer text of its slot: the location cut or padded to
// 15 characters without its trailing blanks, the start spot to 6, the plays and yards
// right-justified (a longer figure whole, a loss with its sign).
TEST_F(SummaryTest, DriveLineFieldsAreCutOrPaddedOverTheOldText) {
  // The 20-character location loses its last five characters, and "ELMR 25" becomes "ELMR 2" at
  // six. Cases with an empty spot have one play, so the spot is worked out from the yards to goal:
  // 40 gives "BRX 40".
  const struct {
    const char* location;
    const char* abbreviation;
    int quarter, plays, yards, yardsToGoal;
    const char* spot;  // the start spot of a drive already under way
    std::string line;
  } cases[] = {
      {"Saint Petersburg Bay", "ELM", 3, 12, -7, 75, "BRX 5", " 3 Saint Petersbur BRX 5  12 plays  -7 yards "},
      {"Elm Ridge   ", "ELM", 4, 105, 1234, 75, "    50", " 4 Elm Ridge" + std::string(11, ' ') + "50 105 plays 1234 yards "},
      {"Elm Ridge", "ELMR", 1, 1, 0, 75, "", " 1 Elm Ridge       ELMR 2  1 plays   0 yards "},
      {"", "ELM", 2, 1, 3, 40, "", " 2                 BRX 40  1 plays   3 yards "},
  };
  for (const auto& c : cases) {
    SetUpPlay();
    League.SlotTeam[Game.OffenseSide].LocationName = c.location;
    League.SlotTeam[Game.OffenseSide].Abbreviation = c.abbreviation;
    Game.DriveLineCount = 3;
    // Both candidate slots hold 120 characters, longer than any expected line, so leftovers of the
    // old text would show in the comparison.
    Game.DriveLines[3] = std::string(120, 'x');
    Game.DriveLines[4] = std::string(120, 'x');
    Game.GameQuarter = c.quarter;
    Game.DriveStartQuarter = c.quarter;
    Game.DrivePlays = static_cast<int16_t>(c.plays);
    Game.DriveYards = static_cast<int16_t>(c.yards);
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    Game.DriveStartSpot = c.spot;
    // An empty result means the drive is still open, so the expected lines end after the yards,
    // without clock or result.
    Game.DriveResultText.clear();
    RebuildDriveLine();
    // A first play opens the next slot, 4; a later play rewrites the current slot, 3.
    const int n = c.plays == 1 ? 4 : 3;
    EXPECT_EQ(Game.DriveLineCount, n) << c.location;
    EXPECT_EQ(Game.DriveLines[n], c.line) << c.location;
  }
}

// The drive's clock: minutes after a blank, seconds in two digits, never below 0:00; a closed
// line keeps 44 characters of the drive, then the clock in 7 and the result in 35.
TEST_F(SummaryTest, DriveClockAndClosedLineFieldsAreCutOrPadded) {
  // 6000 seconds are 100 minutes: the minutes are neither cut nor turned into hours, and the
  // leading blank stays, giving seven characters. A negative time is shown as zero.
  const struct {
    int seconds;
    const char* clock;
  } clocks[] = {{0, " 0:00"}, {59, " 0:59"}, {61, " 1:01"}, {600, " 10:00"}, {-5, " 0:00"}, {6000, " 100:00"}};
  for (const auto& c : clocks) {
    SetUpPlay();
    Game.DrivePlays = 1;
    Game.DriveSecondsElapsed = c.seconds;
    // The clock text is made even while the drive has no result.
    Game.DriveResultText.clear();
    RebuildDriveLine();
    EXPECT_EQ(Game.DriveClockText, c.clock) << c.seconds;
  }
  SetUpPlay();
  Game.DrivePlays = 1;
  Game.DriveSecondsElapsed = 6000;
  // The clock " 100:00" exactly fills its 7 columns, while this result is longer than its 35 and
  // is cut.
  const std::string result = "Touchdown after a long drive that runs past its column";
  Game.DriveResultText = result;
  RebuildDriveLine();
  EXPECT_EQ(Game.DriveLines[1], " 1 Elm Ridge       ELM 25  1 plays   0 yards" + std::string(" ") + " 100:00" + " " +
                                    result.substr(0, 35));
}

// ---- Play-log summaries ----

TEST_F(SummaryTest, PlaySummaries) {
  // The setters capture nothing, so they convert to plain function pointers; they work by changing
  // the globals that SetUpPlay has just reset.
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
         // The lateral receiver's name follows the catcher's after a plus sign, and the yards are
         // the whole gain of 30, not the pass depth of 12.
         SetPass("MEDIUM", "C", 30);
         Game.PassRoute = "LADDER";
         Game.PassDepth = 12;
         Game.LateralReceiver = 3;
       },
       "ELM Smith-Green+White 30"},
      {"kept fumble",
       [] {
         SetRun("DIVE", 3);
         // The recoverer is slot 1 of the offense, the runner himself, so Brown appears twice.
         Game.FumbleResult = "Y";
         Game.FumbleRecovererSide = 1;
         Game.FumbleRecovererSlot = 1;
       },
       "ELM R-Brown 3/F-Brown"},
      {"cut at 25",
       [] {
         SetRun("DIVE", 9);
         // "ELM R-" takes 6 characters and the name 19, which makes 25, so the gain and the
         // touchdown mark are cut off entirely.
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
  // The penalty is shown without its sign. The text reaches 25 characters at "Face", so the
  // closing parenthesis is cut.
  EXPECT_EQ(Summary(), "ELM R-Brown 5/Pen 15(Face");
}

TEST_F(SummaryTest, PenaltyThatReplacedThePlayKeepsItsSummary) {
  SetRun("DIVE", 5);
  Game.PenaltyOnPlay = "Y";
  Game.PenaltyAddedToPlay = "N";
  // The penalty's summary is already in the entry before the statistics run, and UpdatePlayStats
  // must not write the run over it.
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
  // The pairs 30 and 29, and -3 and -2, show that a play exactly at the setting counts.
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
         // Gaining the one yard needed is not enough for the fourth-down highlight; the "GOOD"
         // measurement makes the difference from the next case.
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
         // Forty yards is beyond the long-run setting, but a touchdown gets no highlight line.
         SetRun("SWEEP", 40);
         Game.YardsToGoal = 40;
         Game.TouchdownScored = "Y";
       },
       ""},
  };
  for (const Case& c : cases) {
    SetUpPlay();
    c.set();
    // Only the lost fumble needs scripted rolls. UpdatePlayStats runs inside this branch so that
    // the script is still in force when it draws.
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
  // As with the drive lines, a full table keeps its count, and the last line and its film record
  // are replaced together.
  Game.BoxHighlightCount = MaxBoxHighlights;
  Game.FilmRecordCount = 99;
  SetRun("SWEEP", 35);
  UpdatePlayStats();
  EXPECT_EQ(Game.BoxHighlightCount, MaxBoxHighlights);
  EXPECT_EQ(Game.BoxHighlightLines[MaxBoxHighlights], "1 12:34  ELM Brown, J 35 yard run");
  EXPECT_EQ(Game.BoxHighlightFilmRecord[MaxBoxHighlights], 99);
}

TEST_F(SummaryTest, HighlightSettingZeroIsOff) {
  // Zero switches the long-run highlight off; taken as an ordinary minimum, it would let this
  // 80-yard run through.
  ProgramSettings.HighlightThresholds[1] = 0;
  SetRun("SWEEP", 80);
  UpdatePlayStats();
  EXPECT_EQ(Game.BoxHighlightCount, 0);
}

}  // namespace
}  // namespace gv
