// The offence's play boxes: a play's rows, a player's plays, the photo rule, the field-goal
// and punt options, and that the player and kick boxes draw only the display's dice.
#include <algorithm>

#include "coaching/HumanOffenseFixture.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/PuntState.h"
#include "league/DataTree.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {
namespace {

using test::HumanOffenseTest;
using test::ScriptedDiceScope;
using test::SkillPlayer;

// These tests open one box at a time and read what the display left behind. A test first sets the
// rules, clock and field position, because the display routines read them when they run. The
// helpers then store the picked mode and choice and call the display, and the test checks the
// rows, the captions and the call, side or route in Game. Changing a setting has no effect on rows
// already filled, so tests that vary one open the box again.
class OffensePlayBoxTest : public HumanOffenseTest {
 protected:
  // The play labels of the rows (the first 12 characters, blanks at the end removed).
  std::vector<std::string> Labels() {
    // The label column is 12 characters wide including its leading blank: " Off Tkle-L  3.2"
    // becomes " Off Tkle-L". The leading blank survives, so expected labels have to start with a
    // space.
    std::vector<std::string> labels;
    for (const std::string& row : Rows()) labels.push_back(RTrim(Left(row, 12)));
    return labels;
  }
  // The mode and the slot must both be in place before the display call. Slots 1 to 5 hold the
  // skill players and slot 6 the quarterback, though a direct snap or a backfield set can change
  // the role a slot is given.
  void OpenPlayer(int slot) {
    GameWindow.CallPickMode = "PLAYER";
    OffensePanel.ChosenCarrierSlot = slot;
    DisplayPlayerCallBox();
  }
  // The name is the text as the play list shows it, short forms included; the routine turns it
  // into a header, a call and, for a sided run, a direction.
  void OpenPlay(const char* name) {
    GameWindow.CallPickMode = "PLAY";
    OffensePanel.ChosenPlayCallText = name;
    SetPlayNameLabels();
  }
};

// ---- A play's rows ----

TEST_F(OffensePlayBoxTest, ALongPassOffersEachSkillSlotAndTheComputer) {
  OpenPlay("Long");
  EXPECT_EQ(Control("PlayHEADER").Caption, "Long Pass");
  // Six slots and the computer's row make seven. The size is asserted first because the lines
  // below index up to row 6.
  ASSERT_EQ(Rows().size(), 7u);
  // rfind(text, 0) == 0 is a prefix test, so the figures behind the name stay unchecked. Number,
  // blank and padded name fill 13 columns, the same width as the blanks that open the header,
  // which keeps the figures under their headings.
  EXPECT_EQ(Rows()[0].rfind("1 Ames       ", 0), 0u) << Rows()[0];
  EXPECT_EQ(Rows()[5].rfind("6 Quinn      ", 0), 0u) << Rows()[5];
  EXPECT_EQ(Rows()[6], "7 COMPUTER");
  EXPECT_TRUE(Control("PlayListBox").Visible);
  EXPECT_TRUE(GameWindow.PlayListBoxVisible);
  EXPECT_EQ(Control("PlayListHeader").Caption, std::string(13, ' ') + "Comp  Rte  Avg  Int   Td ");
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
}

TEST_F(OffensePlayBoxTest, HailMaryHasFivePlayerRowsAndNoComputerRow) {
  OpenPlay("Hail Mary");
  // The prompt takes index 5, where the quarterback's row stands for a long pass, so the list has
  // six rows but five players.
  ASSERT_EQ(Rows().size(), 6u);
  EXPECT_EQ(Rows()[5], "< Click Any Receiver To Call Play >");
  EXPECT_EQ(std::count(Rows().begin(), Rows().end(), "7 COMPUTER"), 0);
}

TEST_F(OffensePlayBoxTest, NamesAreLengthenedOnlyWhileTheSpecialsPanelIsHidden) {
  // The panel's visibility is read when the play is opened, so it has to be set before OpenPlay.
  // It changes the caption alone: the split of the name into call and side works in both states,
  // "Trap-R" giving TRAP and R.
  GameForm.At("OffenseSpecialsPicture").Visible = false;
  OpenPlay("Off Tkle-L");
  EXPECT_EQ(Control("PlayHEADER").Caption, "Off Tackle-Left");
  EXPECT_EQ(Game.OffensePlayCall, "OFFTACKLE");
  EXPECT_EQ(Game.RunDirection, "L");
  EXPECT_EQ(Control("PlayListHeader").Caption, std::string(13, ' ') + "Gain  1st  Avg  Med   Td ");

  GameForm.At("OffenseSpecialsPicture").Visible = true;
  OpenPlay("Trap-R");
  EXPECT_EQ(Control("PlayHEADER").Caption, "Trap-R");
  EXPECT_EQ(Game.OffensePlayCall, "TRAP");
  EXPECT_EQ(Game.RunDirection, "R");
}

TEST_F(OffensePlayBoxTest, WithoutAnalysisTheRowsHoldOnlySlotAndName) {
  LeagueRules.PrePlayAnalysis = 0;
  OpenPlay("Dive");
  // Whole-row equality matters here: the 13-column prefix keeps its padding, and a figure printed
  // after it would fail the test.
  EXPECT_EQ(Rows()[0], "1 Ames       ");
  EXPECT_EQ(Control("PlayListHeader").Caption, "");
  // Alternate reality hides the analysis too, and never changes the rules record.
  LeagueRules.PrePlayAnalysis = 1;
  LeagueRules.AlternateReality = 1;
  OpenPlay("Dive");
  EXPECT_EQ(Rows()[0], "1 Ames       ");
  EXPECT_EQ(LeagueRules.PrePlayAnalysis, 1);
}

TEST_F(OffensePlayBoxTest, ComboPassOpensOnlyTheCombinationFrame) {
  OpenPlay("Combo Pass");
  // The combination pass is entered in a frame of its own, so the ordinary list must stay both
  // hidden and empty.
  EXPECT_TRUE(Control("ComboPassFrame").Visible);
  EXPECT_FALSE(Control("PlayListBox").Visible);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Control("ComboPassPlayerLabel", 3).Caption, " WR Smith");
}

TEST_F(OffensePlayBoxTest, TheVsListsOfferTheDefensiveFormations) {
  // Formation 2 is disallowed to show that its entry is replaced by dashes and not removed. The
  // list thus keeps its 16 entries and index = formation - 1 still holds: formation 3 is selected
  // at index 2.
  LeagueRules.DefenseFormationsAllowed[2] = 0;
  Game.DefenseFormation = 3;
  Game.CoverageType = "ZONE";
  OpenPlay("Dive");
  const FormControl& formations = Control("AnalysisVsList", 0);
  ASSERT_EQ(formations.Items.size(), 16u);
  EXPECT_EQ(formations.Items[0], "4-3 Basic");
  EXPECT_EQ(formations.Items[1], std::string(99, '-'));
  EXPECT_EQ(formations.ListIndex, 2);
  EXPECT_EQ(Control("AnalysisVsList", 2).ListIndex, 3);
  // After the fill the lists are marked as filled and the busy mark is down again; a busy mark
  // left up would fail here.
  EXPECT_EQ(Game.AnalysisVsListsFilled, 1);
  EXPECT_EQ(Game.AnalysisListsBusy, 0);
}

// ---- A player's plays ----

TEST_F(OffensePlayBoxTest, AQuarterbackSpikesOnlyWithTheClockRunningBeforeFourthDown) {
  struct Case {
    const char* clockStopped;
    int down;
    int spikesAllowed;
    bool spike;
  };
  // The first case meets every condition: clock running ("N"), third down, spikes allowed. Each of
  // the others breaks one of them, so a failure points at a single condition.
  for (const Case c : {Case{"N", 3, 1, true}, Case{"Y", 3, 1, false}, Case{"N", 4, 1, false},
                       Case{"N", 1, 0, false}}) {
    Game.ClockStopped = c.clockStopped;
    Game.CurrentDown = c.down;
    LeagueRules.AllowQbSpikes = static_cast<uint8_t>(c.spikesAllowed);
    OpenPlayer(6);
    const auto labels = Labels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), " Spike Ball"), c.spike ? 1 : 0)
        << c.clockStopped << c.down << c.spikesAllowed;
    // Take Delay closes the quarterback's list whether or not the spike is offered, and filling
    // the box leaves DELAY in the call before anything has been picked.
    EXPECT_EQ(Rows().back(), " Take Delay");
    EXPECT_EQ(Game.OffensePlayCall, "DELAY");
  }
}

TEST_F(OffensePlayBoxTest, TakeSafetyAndQuickKickOnlyFromInsideTheOwnTwentyOne) {
  // YardsToGoal counts to the opponent's goal line, so 80 is the offence's own 20 and 79 its own
  // 21. The two values sit on either side of the limit.
  for (const int toGoal : {79, 80}) {
    Game.YardsToGoal = toGoal;
    OpenPlayer(6);
    const auto labels = Labels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), " Take Safety"), toGoal > 79 ? 1 : 0) << toGoal;
    EXPECT_EQ(std::count(labels.begin(), labels.end(), " Quick Kick"), toGoal > 79 ? 1 : 0) << toGoal;
  }
}

TEST_F(OffensePlayBoxTest, AReceiversBasicPlaysFollowTheFieldPosition) {
  struct Case {
    int toGoal;
    std::vector<std::string> labels;
  };
  // Long is missing at 9 yards and present at 15; Bomb is missing at 15 and present at 20.
  // Comparing the whole vector also fixes the order of the rows and rules out extra ones.
  const Case cases[] = {{9, {" Screen", " Short", " Medium"}},
                        {15, {" Screen", " Short", " Medium", " Long"}},
                        {20, {" Screen", " Short", " Medium", " Long", " Bomb"}}};
  for (const Case& c : cases) {
    Game.YardsToGoal = c.toGoal;
    OpenPlayer(3);
    EXPECT_EQ(Labels(), c.labels) << c.toGoal;
  }
  EXPECT_EQ(Control("PlayHEADER").Caption, " Al Smith WR");
  // The average is worked out from the totals: 800 yards on 60 catches is 13.33, printed as 13.3.
  EXPECT_EQ(Control("PlayListBottomLabel").Caption.rfind("Rec: 60/800 13.3   Lg 60  Td 0     F ", 0), 0u)
      << Control("PlayListBottomLabel").Caption;
}

TEST_F(OffensePlayBoxTest, ASplitWideBackGetsTheReceiverPlays) {
  // The flag and the player are set together, and the player must be the back in the opened slot.
  // Slot 2 matches and is treated as a receiver; slot 1 has no such entry and keeps the back's
  // plays, which start with Draw.
  Game.RbWideFlags[1] = 1;
  Game.RbWidePlayers[1] = SkillPlayer(2);
  OpenPlayer(2);
  EXPECT_EQ(OffensePanel.ChosenPlayerRole, "WR");
  EXPECT_EQ(Labels().front(), " Screen");
  OpenPlayer(1);
  EXPECT_EQ(OffensePanel.ChosenPlayerRole, "RB");
  EXPECT_EQ(Labels().front(), " Draw");
}

TEST_F(OffensePlayBoxTest, TheDirectSnapTakerIsOfferedTheQuarterbacksPlays) {
  // The roles swap: the slot taking the snap gets the quarterback's list, recognised by its
  // closing Take Delay, and the quarterback's own slot 6 is treated as a back.
  Game.DirectSnapSlot = 1;
  OpenPlayer(1);
  EXPECT_EQ(OffensePanel.ChosenPlayerRole, "QB");
  EXPECT_EQ(Rows().back(), " Take Delay");
  OpenPlayer(6);
  EXPECT_EQ(OffensePanel.ChosenPlayerRole, "RB");
  // The direct snap is cleared first, so that backfield set 17 alone has to give slot 1 the
  // quarterback's role. The back still finds his off-tackle run in that list.
  Game.DirectSnapSlot = 0;
  Game.BackfieldSet = 17;
  OpenPlayer(1);
  EXPECT_EQ(OffensePanel.ChosenPlayerRole, "QB");
  const auto labels = Labels();
  EXPECT_EQ(std::count(labels.begin(), labels.end(), " Off Tkle-L"), 1);
}

TEST_F(OffensePlayBoxTest, ThePlayerBoxReversesTheChosenPlayersLabel) {
  OpenPlayer(4);
  // The chosen label turns white while its neighbour stays navy. Hiding the box must undo this and
  // reset the remembered index to 0, or the label would stay reversed with no box open.
  EXPECT_EQ(Control("PlayerLabel", 4).BackColor, RgbColour(255, 255, 255));
  EXPECT_EQ(Control("PlayerLabel", 3).BackColor, RgbColour(0, 0, 128));
  HidePlayerCallBox();
  EXPECT_FALSE(Control("PlayListBox").Visible);
  EXPECT_EQ(Control("PlayerLabel", 4).BackColor, RgbColour(0, 0, 128));
  EXPECT_EQ(OffensePanel.LastPickedLabelIndex, 0);
}

TEST_F(OffensePlayBoxTest, WithoutAnalysisThePlayerBoxPrintsHisSeason) {
  LeagueRules.PrePlayAnalysis = 0;
  // The uniform number is set by hand so that the caption below can be told from the slot or
  // roster number.
  League.SlotPlayerIds[1][SkillPlayer(1)].UniformNumber = 32;
  OpenPlayer(1);
  EXPECT_TRUE(Control("NoAnalysisPicture").Visible);
  EXPECT_EQ(Control("NoAnalysisLabel").Caption, "32");
  EXPECT_NE(Control("NoAnalysisPicture").Caption.find(" Att  200   0"), std::string::npos)
      << Control("NoAnalysisPicture").Caption;
  EXPECT_EQ(Rows().front(), " Draw       ");
}

// ---- The photo rule ----

TEST_F(OffensePlayBoxTest, ThePhotoRuleLoadsOnlyRealPhotosFromThePhotoFolder) {
  Folders.PlayerPhotoFolder = "C:\\photos\\";
  // A photo must be larger than 50 bytes: 51 passes and 50 does not. The other refused files are
  // 400 bytes long, so their size cannot be the reason they are turned down.
  test::WriteHostFile("photos/big.jpg", std::string(51, 'x'));
  test::WriteHostFile("photos/small.jpg", std::string(50, 'x'));
  test::WriteHostFile("photos/x_.jpeg", std::string(400, 'x'));
  test::WriteHostFile("photos/x_.jpg", std::string(400, 'x'));
  test::WriteHostFile("photos/pic.png", std::string(400, 'x'));
  // A real file of sufficient size lies outside the photo folder, so the cases with a parent path
  // or a drive fail for the form of the name and not because nothing is there.
  test::WriteHostFile("big.jpg", std::string(400, 'x'));
  struct Case {
    const char* file;
    bool shown;
  };
  // " BIG.JPG " shows that blanks at the ends and letter case do not matter. small.jpg follows two
  // shown photos, so it also checks that the earlier picture and path are cleared.
  for (const Case c : {Case{"big.jpg", true}, Case{" BIG.JPG ", true}, Case{"small.jpg", false},
                       Case{"x_.jpeg", false}, Case{"x_.jpg", false}, Case{"pic.png", false},
                       Case{"missing.jpg", false}, Case{"..\\big.jpg", false}, Case{"C:\\big.jpg", false},
                       Case{"", false}}) {
    League.SlotPlayerRatings[1][SkillPlayer(3)].PhotoFile = c.file;
    OpenPlayer(3);
    EXPECT_EQ(Control("PlayCallOpImage").Visible, c.shown) << c.file;
    EXPECT_EQ(!OffensePanel.PhotoPath.empty(), c.shown) << c.file;
  }
}

// ---- The kick boxes ----

TEST_F(OffensePlayBoxTest, FieldGoalDistanceFollowsTheRulesYear) {
  Game.YardsToGoal = 20;
  struct Case {
    int year, distance;
  };
  // The distance is the yards to goal plus an amount set by the rules year: 20 + 7 = 27 up to
  // 1973, 20 + 17 = 37 from 1974 to 2007, and 20 + 18 = 38 from 2008. The years on both sides of
  // each change are tested.
  for (const Case c : {Case{1970, 27}, Case{1973, 27}, Case{1974, 37}, Case{1990, 37}, Case{2007, 37},
                       Case{2008, 38}, Case{2010, 38}}) {
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    DisplayFieldGoalOptions();
    EXPECT_EQ(Game.FieldGoalDistance, c.distance) << c.year;
  }
}

TEST_F(OffensePlayBoxTest, TheFieldGoalBoxListsFourOptions) {
  DisplayFieldGoalOptions();
  ASSERT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Rows()[0].rfind("Field Goal               FG Pct ", 0), 0u) << Rows()[0];
  EXPECT_EQ(Rows()[1].rfind("Holder Run(Hold)         Avg ", 0), 0u) << Rows()[1];
  EXPECT_EQ(Rows()[2].rfind("Kicker Run(Boot)         Avg ", 0), 0u) << Rows()[2];
  EXPECT_EQ(Rows()[3].rfind("Holder Pass(Hold)        Comp ", 0), 0u) << Rows()[3];
  EXPECT_EQ(Control("PlayHEADER").Caption, "Kurt Boot K");
  EXPECT_EQ(Control("PlayListHeader").Caption, "Field Goal Options");
  // Opening the box leaves the call of its last option behind, although nobody has chosen it. The
  // value is therefore no sign of a pick; that comes from the row's text later.
  EXPECT_EQ(Game.OffensePlayCall, "FAKEPASS-HOLDER");

  LeagueRules.AlternateReality = 1;
  DisplayFieldGoalOptions();
  // Without the analysis the rows lose both figures and headings, and the first one ends in a
  // colon. Code that reads a picked row has to accept both forms.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Field Goal:", "Holder Run(Hold)", "Kicker Run(Boot)", "Holder Pass(Hold)"}));
}

TEST_F(OffensePlayBoxTest, PuntBoxListsThreePuntsAndTwoFakes) {
  DisplayPuntOptions();
  ASSERT_EQ(Rows().size(), 5u);
  EXPECT_EQ(Rows()[0].rfind("Punt Deep      ", 0), 0u);
  // The 9.0 is the expected return, printed behind the punt's own figure; the header repeats it
  // for the returner.
  EXPECT_NE(Rows()[0].find("  Run  9.0"), std::string::npos) << Rows()[0];
  EXPECT_EQ(Rows()[3].rfind("Fake Run         Rush Avg ", 0), 0u);
  EXPECT_EQ(Rows()[4].rfind("Fake Pass        Comp ", 0), 0u);
  EXPECT_EQ(Control("PlayHEADER").Caption, "Pat Kick P");
  EXPECT_EQ(Control("PlayListHeader").Caption, "LAK: Run   9.0, Long 40   ");
  // Unlike the field-goal box, this one leaves its first option as the call, not its last.
  EXPECT_EQ(Game.OffensePlayCall, "PUNTDEEP");
}

TEST_F(OffensePlayBoxTest, ExpectedReturnsTakeThePuntersAndTheErasCorrections) {
  struct Case {
    int returns, returnYards, allowed, allowedYards, kickingYear, receivingYear;
    const char* shown;
  };
  // A returner without returns is expected to bring it back 3 yards; a punter whose punts
  // were returned 10 yards a return against a 9-yard returner: 9 + 10 - 8 = 11.
  for (const Case c : {Case{0, 0, 0, 0, 1985, 1985, " 3.0"}, Case{30, 270, 10, 100, 1985, 1985, "11.0"},
                       Case{30, 270, 0, 0, 1940, 1985, "16.0"}, Case{30, 30, 0, 0, 1985, 1940, " 0.0"}}) {
    Real(test::Returner, 2).PuntReturns = static_cast<int16_t>(c.returns);
    Real(test::Returner, 2).PuntReturnYards = static_cast<int16_t>(c.returnYards);
    Real(test::Punter).PuntReturnsAllowed = static_cast<uint8_t>(c.allowed);
    Real(test::Punter).PuntReturnYardsAllowed = static_cast<int16_t>(c.allowedYards);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.kickingYear);
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.receivingYear);
    DisplayPuntOptions();
    // The figure is right-justified in the row's last four characters, hence the leading blank in
    // " 3.0".
    EXPECT_EQ(Right(Rows()[0], 4), c.shown) << c.returns << " " << c.allowed << " " << c.kickingYear;
  }
}

TEST_F(OffensePlayBoxTest, ThreeDeepReturnersBecomeOneAndTheRowsFollowTheAnalysisSetting) {
  League.GamePlans[6].DeepPuntReturners = 3;
  LeagueRules.PrePlayAnalysis = 0;
  DisplayPuntOptions();
  // The display writes the corrected number back into the game plan, so opening the box changes
  // stored state: 3 becomes 1.
  EXPECT_EQ(League.GamePlans[6].DeepPuntReturners, 1);
  EXPECT_EQ(Rows()[0], "Punt Deep");
  EXPECT_EQ(Rows()[2], "Punt Pooch");
  // The fake run keeps its figure even without the analysis. The expected text is built from
  // Formulas.RunAverageGain after the display has run, since that is the value the row was printed
  // from.
  EXPECT_EQ(Rows()[3], "Fake Run         Rush Avg " + RightJustify(Format(Formulas.RunAverageGain, "#0.0"), 4));
  EXPECT_EQ(Rows()[4], "Fake Pass");

  League.GamePlans[6].DeepPuntReturners = 2;
  LeagueRules.PrePlayAnalysis = 1;
  DisplayPuntOptions();
  EXPECT_EQ(Rows()[1].rfind("Punt Sideline    ", 0), 0u);
  // With two returners the label's 17 columns and a four-character figure make 21, which leaves no
  // room for the "Run" part a single returner gets. The header then shows "Back" in place of
  // "Long".
  EXPECT_EQ(Rows()[1].size(), 21u);
  EXPECT_EQ(Control("PlayListHeader").Caption, "LAK: Run 9.0, Back 0.0   ");
}

TEST_F(OffensePlayBoxTest, PlayerAndKickBoxesDrawOnlyTheDisplaysDice) {
  ScriptedDiceScope gameDice;  // nothing expected: any game draw fails the test
  Game.ClockStopped = "N";
  for (int slot = 1; slot <= 6; ++slot) OpenPlayer(slot);
  DisplayFieldGoalOptions();
  DisplayPuntOptions();
  // This proves that a box was filled; otherwise a display that did nothing would also pass for
  // one that draws no game dice.
  EXPECT_FALSE(Rows().empty());
}

TEST_F(OffensePlayBoxTest, AGenericPassDrawsEachSlotsRouteFromTheGamesDice) {
  struct Case {
    int toGoal, roll, reach, fadeRoll;  // fadeRoll 0: not drawn
    const char* route;                  // the route slot 6 is left with
  };
  // The roll of 10 picks the route: 2 is a fly, 5 a cross, 6 a hitch. A fade comes into question
  // when the roll of 15 exceeds the yards to goal: from the 10, a 12 leads to the extra roll of 5,
  // where 1 gives the fade and 2 keeps the hitch, while a 10 does not. From the 40 even 15 falls
  // short.
  const Case cases[] = {{40, 2, 15, 0, "FLY"}, {40, 5, 15, 0, "CROSS"}, {10, 6, 12, 1, "FADE"},
                        {10, 6, 12, 2, "HITCH"}, {10, 6, 10, 0, "HITCH"}};
  for (const Case& c : cases) {
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    ScriptedDiceScope dice;
    // The slots draw in order and each overwrites the route, so slot 6 decides what is left in
    // Game. A reach of 1 keeps the first five from drawing the fade roll.
    for (int slot = 1; slot <= 5; ++slot) dice->ExpectRoll(10, 3).ExpectRoll(15, 1);
    dice->ExpectRoll(10, c.roll).ExpectRoll(15, c.reach);
    if (c.fadeRoll != 0) dice->ExpectRoll(5, c.fadeRoll);
    OpenPlay("Medium");
    EXPECT_EQ(Game.OffensePlayCall, "MEDIUM");
    EXPECT_EQ(Game.PassRoute, c.route) << c.toGoal << " " << c.roll;
  }
}

TEST_F(OffensePlayBoxTest, AnInsideRunLeavesTheRunDrawnForTheQuarterbacksSlot) {
  ScriptedDiceScope dice;
  for (int slot = 1; slot <= 5; ++slot) dice->ExpectRoll(100, 10);  // dives
  // A 10 on the roll of 100 gives a dive and needs nothing more; a 40 gives a trap, which takes
  // two further rolls of 2. A script without them would not match the draws.
  dice->ExpectRoll(100, 40).ExpectRoll(2, 1).ExpectRoll(2, 2);       // a trap to the right
  OpenPlay("Inside");
  // The header keeps the generic name while the call already holds the specific run of the last
  // slot drawn.
  EXPECT_EQ(Control("PlayHEADER").Caption, "Inside Run");
  EXPECT_EQ(Game.OffensePlayCall, "TRAP");
  EXPECT_EQ(Game.RunDirection, "R");
}

}  // namespace
}  // namespace gv
