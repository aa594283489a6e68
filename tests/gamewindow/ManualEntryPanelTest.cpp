// The manual-entry panel headless: its command row and sections for each situation, the
// penalty choices, the readiness test that colours "GO", the questions "GO" asks, the plays it
// runs through the ordinary play routines and the lines it tells them with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "support/SnapFixture.h"

namespace gv {
namespace {

// One label for each of the 11 line-up slots, read as slot - 1. The first six are the backs,
// receivers, tight end and quarterback, which is why several lists below hold six players and end
// with the quarterback.
const char* const OffenseLabels[] = {"RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
const char* const DefenseLabels[] = {"DE", "DT", "DT", "DE", "OLB", "MLB", "OLB", "CB", "CB", "S", "S"};

// Sets up a midfield snap with two full rosters and a visible panel, but does not build the
// panel's lists. Each test first changes what it needs and then calls ResetManualEntryBox, because
// the rebuild reads the game and league state as it stands at that moment.
class ManualEntryPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SnapTeamsSetup teams;
    teams.Towns[0] = "Chicago        ";
    teams.Towns[1] = "Detroit        ";
    teams.Abbreviations[0] = "CHI";
    teams.Abbreviations[1] = "DET";
    // A player's last name is this prefix followed by a number, as in "Bear2" or "Lion25", so an
    // item's text shows which player it stands for.
    teams.LastNamePrefixes[0] = "Bear";
    teams.LastNamePrefixes[1] = "Lion";
    teams.CoachType = "H";
    test::SetUpMidfieldSnap(teams);
    messages = &UseHeadlessServices();
    for (int s = 1; s <= 2; ++s) {
      for (int p = 1; p <= 40; ++p) League.PlayerFirstNames[s][p] = "Al";
      // The specialists are set by slot: punter 12, place kicker 13, punt returner 14 and kick
      // returners 15 to 17. Items such as "PT-Bear12" and "FG-Bear13" come from these.
      League.Punter[s] = 12;
      League.FieldGoalKicker[s] = 13;
      League.ExtraPointKicker[s] = 13;
      League.PuntReturner1[s] = 14;
      for (int k = 1; k <= 3; ++k) League.KickReturners[s][k] = static_cast<uint8_t>(14 + k);
    }
    for (int k = 1; k <= FormationTableCount; ++k) {
      Formations.OffenseFormationNames[k] = "Offense " + std::to_string(k);
      Formations.DefenseFormationNames[k] = "Defense " + std::to_string(k);
    }
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      Formations.OffenseSlotPositions[slot][1] = OffenseLabels[slot - 1];
      Formations.DefenseSlotPositions[slot][1] = DefenseLabels[slot - 1];
    }
    for (int k = 1; k <= 13; ++k) LeagueRules.OffenseFormationsAllowed[k] = 1;
    for (int k = 1; k <= 16; ++k) LeagueRules.DefenseFormationsAllowed[k] = 1;
    LeagueRules.AllowManualEntry = 1;
    Game.ClockStopped = "N";
    Game.ScoringLineCount = 1;
    Game.FilmRecordCount = 1;
    AddPlayLogEntry();
    Session.GameSessionActive = "Y";
    ManualEntry.ManualEntryOn = 1;
    GameWindow.GameFormWidthTwips = 16800;
    FormControl& panel = MEPicture();
    panel.Width = 7000;
    panel.Height = 3464;
    panel.Visible = true;
    // Replaces the engine's step with a counter. Tests use it to tell whether GO ran a play: 1
    // after an accepted entry, 0 after a refusal or an answer of No.
    Engine.SetPlaybox = [this] { ++playboxCalls; };
    // Fixed seeds make the dice repeat, so a play run through the ordinary routines gives the same
    // result each time.
    SeedRandom(7);
    SeedPresentation(11);
  }

  // Picks an item by its text, as the user does.
  static void Pick(int list, const std::string& item) {
    // Goes through SetMEListIndex and not straight to ListIndex, since a pick also fills in other
    // boxes and renews the colour of GO. A missing text is recorded as a failure and nothing is
    // picked.
    const auto& items = MEList(list).Items;
    for (size_t k = 0; k < items.size(); ++k) {
      if (items[k] == item) return SetMEListIndex(list, static_cast<int>(k));
    }
    ADD_FAILURE() << "no item " << item << " in MEList(" << list << ")";
  }
  static void PickCombo(int combo, const std::string& item) {
    const auto& items = MECombo(combo).Items;
    for (size_t k = 0; k < items.size(); ++k) {
      if (items[k] == item) return SetMEComboIndex(combo, static_cast<int>(k));
    }
    ADD_FAILURE() << "no item " << item << " in MECombo(" << combo << ")";
  }
  // GO's background colour is the panel's readiness test: green means that the entry can be run.
  static bool Green() { return MECommand(0).BackColor == MEGreen; }
  std::vector<std::string> Asked() const {
    std::vector<std::string> texts;
    for (const auto& shown : messages->log) texts.push_back(shown.text);
    return texts;
  }
  // Narration lines are counted from 1, so entry 0 is left out and the result starts with the
  // first line told.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int n = 1; n <= Narration.NarrationLineCount; ++n) lines.push_back(Narration.NarrationLines[n]);
    return lines;
  }

  // Refers to the object returned by UseHeadlessServices; the fixture does not own it. Its answers
  // are set before an action that may ask, and its log keeps what was asked.
  HeadlessMessages* messages = nullptr;
  int playboxCalls = 0;
};

// ---- The command row ----

TEST_F(ManualEntryPanel, TheCommandRowStandsWhereTheGoButtonPutsIt) {
  ResetManualEntryBox();
  const FormControl& go = MECommand(0);
  EXPECT_EQ(go.Caption, "GO");
  EXPECT_EQ(go.BackColor, MERed);
  EXPECT_DOUBLE_EQ(go.FontSize, 8);
  EXPECT_DOUBLE_EQ(go.Width, 304);
  EXPECT_DOUBLE_EQ(go.Height, 258);
  // The row is placed from the panel's size. With a width of 7000, GO starts at 6635 and ends at
  // 6939; with a height of 3464, it ends at 3154 + 258 = 3412.
  EXPECT_DOUBLE_EQ(go.Left, 6635);
  EXPECT_DOUBLE_EQ(go.Top, 3154);
  // The small buttons are 365 apart, the same as the distance from GO's left edge to the right
  // side of the panel (7000 - 6635).
  const double lefts[] = {35, 400, 765};
  const char* captions[] = {"R", "X", "E"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(MECommand(k).Caption, captions[k - 1]);
    EXPECT_DOUBLE_EQ(MECommand(k).Left, lefts[k - 1]);
    EXPECT_DOUBLE_EQ(MECommand(k).Top, 3180);
  }
  EXPECT_EQ(MECommand(4).Caption, "CHI");
  EXPECT_EQ(MECommand(5).Caption, "DET");
  EXPECT_EQ(MECommand(6).Caption, "TO");
  EXPECT_EQ(MECommand(7).Caption, "TO");
  for (int a = 0; a <= 7; ++a) {
    for (int b = a + 1; b <= 7; ++b) {
      const FormControl& x = MECommand(a);
      const FormControl& y = MECommand(b);
      // Two buttons are apart when one ends at or before the start of the other on either axis, so
      // touching edges are allowed. The loops compare each of the 28 pairs once.
      const bool apart = x.Left + x.Width <= y.Left || y.Left + y.Width <= x.Left || x.Top + x.Height <= y.Top ||
                         y.Top + y.Height <= x.Top;
      EXPECT_TRUE(apart) << a << " overlaps " << b;
    }
  }
}

TEST_F(ManualEntryPanel, CloseLeavesTheModeForTheRestOfTheGame) {
  ResetManualEntryBox();
  // The "X" button also marks the panel as dismissed for the game, besides switching the mode off
  // and updating the menu text.
  MECommand_Click(2);
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_EQ(Game.ManualEntryDismissed, 1);
  EXPECT_FALSE(MEPicture().Visible);
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: OFF");
}

TEST_F(ManualEntryPanel, ARebuildOutsideAGameDoesNothingAndAnInternetGameHidesThePanel) {
  // This must come before any successful rebuild: the empty caption shows that ResetManualEntryBox
  // left before touching the buttons, which works as proof only while they are still blank.
  Session.GameSessionActive = "N";
  ResetManualEntryBox();
  EXPECT_EQ(MECommand(0).Caption, "");
  Session.GameSessionActive = "Y";
  Game.InternetHostActive = "Y";
  ResetManualEntryBox();
  EXPECT_FALSE(MEPicture().Visible);
  EXPECT_EQ(MECommand(0).Caption, "");
}

TEST_F(ManualEntryPanel, ThePlayerListsLeaveOutInactiveInjuredSuspendedAndForeignPlayersAndSortByCode) {
  League.PlayerLastNames[1][3] = "Zeta";
  League.PlayerLastNames[1][4] = "delta";
  // Slots 5 to 8 each break one condition: inactive, injured, suspended, and belonging to another
  // team. That leaves 40 - 4 = 36 players.
  League.SlotPlayerIds[1][5].Active = 99;
  League.SlotPlayerIds[1][6].CurrentInjury = 2;
  League.SlotPlayerUsage[1][7].SuspensionGames = 1;
  League.SlotPlayerIds[1][8].TeamNumber = 2;
  ResetManualEntryBox();
  EXPECT_EQ(ManualEntry.ManualEntryPlayerCount[1], 36);
  std::vector<int> listed;
  // The sorted list is counted from 1 and holds roster slots, not names, so the checks below
  // compare slot numbers.
  for (int k = 1; k <= ManualEntry.ManualEntryPlayerCount[1]; ++k) listed.push_back(ManualEntry.ManualEntryPlayerSlots[1][k]);
  for (int gone : {5, 6, 7, 8}) EXPECT_EQ(std::count(listed.begin(), listed.end(), gone), 0) << gone;
  // Upper-case Z sorts before lower-case d, both after the "Bear" names.
  EXPECT_EQ(listed[listed.size() - 2], 3);
  EXPECT_EQ(listed.back(), 4);
}

// ---- Penalties ----

TEST_F(ManualEntryPanel, ThePenaltyListHoldsItsItemsByState) {
  ResetManualEntryBox();
  const auto& items = MECombo(20).Items;
  // The 18 items include two rows of dashes, at index 4 and 10, which divide the groups and are
  // not choices.
  ASSERT_EQ(items.size(), 18u);
  EXPECT_EQ(items[4], std::string(99, '-'));
  EXPECT_EQ(items[10], std::string(99, '-'));
  EXPECT_EQ(items[17], "Def Interference");
  EXPECT_EQ(MECombo(20).ListIndex, 0);
  // A kickoff has its own shorter list of 9 items, so an index from the scrimmage list does not
  // name the same penalty there.
  Game.PlayboxState = "KICKOFF";
  Game.YardsToGoal = 65;
  ResetManualEntryBox();
  const auto& kick = MECombo(20).Items;
  ASSERT_EQ(kick.size(), 9u);
  EXPECT_EQ(kick[1], "Off 5");
  EXPECT_EQ(kick[6], "Def 5");
}

TEST_F(ManualEntryPanel, APenaltyFillsItsYardsAndPlayers) {
  Formations.DefenseSlotPositions[10][1] = "S";
  ResetManualEntryBox();
  // "open" tells whether the yards box accepts typing after the pick. "Off Pre-Snap 5" fills in 5
  // and can be changed, while "Off 15" fills in 15 and is locked.
  struct Case {
    const char* item;
    const char* yards;
    bool open;
  };
  const Case cases[] = {{"Def 10 +FD", "10", false}, {"Def 5 +FD", "5", false}, {"Off Grounding", "0", true},
                        {"Off Pre-Snap 5", "5", true}, {"Def Interference", "0", true}, {"Offsetting", "0", false},
                        {"Off 15", "15", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    PickCombo(20, c.item);
    EXPECT_EQ(METext(20).Caption, c.yards);
    EXPECT_EQ(METext(20).Enabled, c.open);
    EXPECT_EQ(ManualEntry.ManualPenaltyChoice, c.item);
  }
  // Offsetting penalties name no single player, so the player list is emptied and disabled as
  // well.
  PickCombo(20, "Offsetting");
  EXPECT_TRUE(MECombo(21).Items.empty());
  EXPECT_FALSE(MECombo(21).Enabled);
  // Index 10 is a row of dashes. Picking it falls back to "None" and clears the yards, so a
  // divider never remains as the chosen penalty.
  SetMEComboIndex(20, 10);
  EXPECT_EQ(MECombo(20).ListIndex, 0);
  EXPECT_EQ(MEComboText(20), "None");
  EXPECT_EQ(METext(20).Caption, "");
  EXPECT_FALSE(METext(20).Enabled);
  PickCombo(20, "Def 5");
  const auto& players = MECombo(21).Items;
  // "Any Player" comes first, followed by the 11 defenders, so an item's index equals the line-up
  // slot. Slot 5 is Lion25, with his "OLB" shortened to "LB"; slot 10 is Lion30, with "S" padded
  // to two characters.
  ASSERT_EQ(players.size(), 12u);
  EXPECT_EQ(players[0], "Any Player");
  EXPECT_EQ(players[5], "LB Lion25");
  EXPECT_EQ(players[10], " S Lion30");
  EXPECT_EQ(MECombo(21).ListIndex, 0);
  EXPECT_TRUE(MECombo(21).Enabled);
}

// ---- Readiness and GO ----

TEST_F(ManualEntryPanel, TheDefaultPlayTimeFollowsWhetherThePlayStopsTheClock) {
  // Entry 1 is the time used when the clock keeps running and entry 2 the one for a play that
  // stops it. The run gets 35, the incomplete pass 20.
  LeagueRules.ManualEntryPlayTimes[1] = "35";
  LeagueRules.ManualEntryPlayTimes[2] = "20";
  ResetManualEntryBox();
  EXPECT_EQ(MEComboText(32), "NO");
  Pick(0, "Run");
  EXPECT_EQ(METext(30).Caption, "35");
  Pick(0, "Pass");
  Pick(4, "Inc");
  EXPECT_EQ(METext(30).Caption, "20");
}

TEST_F(ManualEntryPanel, APenaltyAloneRunsANoGainRun) {
  ResetManualEntryBox();
  EXPECT_FALSE(Green());
  // No play type has been picked, yet the penalty alone turns GO green. The play is then run as a
  // run for 0 yards.
  PickCombo(20, "Def 5");
  EXPECT_TRUE(Green());
  PublishManualEntryPanel();
  MECommand_Click(0);
  EXPECT_EQ(Game.OffensePlayCall, "RUN");
  EXPECT_EQ(Game.YardsGained, 0);
  EXPECT_EQ(playboxCalls, 1);
}

// Nothing has been entered, so GO is red. The click has to end in one beep without reaching the
// play routines.
TEST_F(ManualEntryPanel, ARedGoOnlyBeeps) {
  ResetManualEntryBox();
  MECommand_Click(0);
  EXPECT_EQ(playboxCalls, 0);
  EXPECT_EQ(HeadlessSound()->beeps, 1);
}

TEST_F(ManualEntryPanel, ARequiredTacklerKeepsGoRedUnlessTheRunScoresOrFumbles) {
  // Switches on the league's demand for a tackler. Without it, the typed run in the next test is
  // ready with no tackler at all.
  LeagueRules.ManualEntryRequiredSelections[0] = 1;
  ResetManualEntryBox();
  Pick(0, "Run");
  Pick(3, "RB Bear2");
  SetMEText(9, "12");
  EXPECT_FALSE(Green());
  // The ball is 50 yards from the goal, so 50 is a touchdown and needs no tackler. Going back to
  // 12 turns GO red again, which shows that the test is repeated on each change.
  SetMEText(9, "50");
  EXPECT_TRUE(Green());
  SetMEText(9, "12");
  EXPECT_FALSE(Green());
  // A fumble, with its yards given as 0, also removes the need for a tackler.
  SetMEComboIndex(23, 1);
  SetMEText(23, "0");
  EXPECT_TRUE(Green());
  // The fumble is taken back first, so that the tackler alone must account for the green GO.
  SetMEComboIndex(23, 0);
  PickCombo(7, "LB Lion25");
  EXPECT_TRUE(Green());
}

TEST_F(ManualEntryPanel, ATypedRunGoesThroughTheScrimmagePlayOnce) {
  ResetManualEntryBox();
  Pick(0, "Run");
  Pick(3, "RB Bear2");
  SetMEText(9, "12");
  ASSERT_TRUE(Green());
  MECommand_Click(0);
  // The indexes are side 1 and slot 2, the runner picked above. One attempt together with 12 yards
  // shows that the typed result was credited once and not also rolled by the dice.
  const auto& line = League.SlotPlayerStats[GameStatSet][1][2];
  EXPECT_EQ(line.RushAttempts, 1);
  EXPECT_EQ(line.RushYards, 12);
  EXPECT_EQ(Game.BallCarrier, 2);
  EXPECT_EQ(Game.BallCarrierSlot, 2);
  EXPECT_EQ(playboxCalls, 1);
  // The panel is rebuilt for the next snap.
  EXPECT_EQ(MEList(0).ListIndex, -1);
  EXPECT_FALSE(Green());
}

TEST_F(ManualEntryPanel, APassNeedsAPasserAndATargetAndASackCarriesThePasser) {
  ResetManualEntryBox();
  Pick(0, "Pass");
  Pick(4, "Comp");
  EXPECT_FALSE(Green());  // no target yet
  Pick(3, "WR Bear3");
  SetMEText(9, "9");
  EXPECT_TRUE(Green());
  // The quarterback as his own target is questioned.
  messages->answers = {MsgAnswer::No};
  Pick(3, "QB Bear6");
  EXPECT_EQ(Asked(), std::vector<std::string>{"Passer is the same as Receiver?"});
  EXPECT_EQ(messages->log[0].title, "Confirm Choice!");
  EXPECT_FALSE(Green());
  Pick(3, "WR Bear3");
  ASSERT_TRUE(Green());
  // Readiness keeps the players in the panel; only GO writes them.
  EXPECT_EQ(Game.BallCarrier, 0);
  MECommand_Click(0);
  EXPECT_EQ(Game.OffensePlayCall, "PASS");
  EXPECT_EQ(Game.PasserSlot, 6);
  EXPECT_EQ(Game.BallCarrier, 3);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][6].PassAttempts, 1);
  EXPECT_EQ(playboxCalls, 1);

  ResetManualEntryBox();
  Pick(0, "Pass");
  Pick(4, "Sack");
  // A sack needs no target, and its loss starts at -7, so GO is green with nothing typed. After
  // the click the passer, slot 6, is also the ball carrier.
  EXPECT_EQ(MEList(3).ListIndex, -1);
  ASSERT_TRUE(Green());
  MECommand_Click(0);
  EXPECT_EQ(ManualEntry.ManualPassResult, "K");
  EXPECT_EQ(ManualEntry.ManualYardsGained, -7);
  EXPECT_EQ(Game.PasserSlot, 6);
  EXPECT_EQ(Game.BallCarrier, 6);
}

TEST_F(ManualEntryPanel, AKickReturnNeedsAReturnerOnTheList) {
  Game.PlayboxState = "KICKOFF";
  Game.YardsToGoal = 65;
  // The second of the three kick returners is removed. The list still has an item for him, but
  // with no name after the dash.
  League.KickReturners[1][2] = 0;
  ResetManualEntryBox();
  Pick(0, "Kick Ret-Bear15");
  SetMEText(8, "60");
  SetMEText(9, "20");
  EXPECT_TRUE(Green());
  // The distance and return are the same as for Bear15, so the missing returner is what keeps GO
  // red.
  Pick(0, "Kick Ret-");
  SetMEText(8, "60");
  SetMEText(9, "20");
  EXPECT_FALSE(Green());
}

TEST_F(ManualEntryPanel, ALongFieldGoalIsQuestionedByItsSpot) {
  for (const int spot : {59, 60}) {
    SCOPED_TRACE(spot);
    messages->log.clear();
    messages->answers = {MsgAnswer::No};
    Game.YardsToGoal = spot;
    // Rebuilt on each pass, because YardsToGoal was changed after the last build and the panel
    // must take up the new spot.
    ResetManualEntryBox();
    Pick(0, "FG-Bear13");
    Pick(4, "Good");
    ASSERT_TRUE(Green());
    if (spot == 60) {
      MECommand_Click(0);
      // The number in the question is YardsToGoal itself, 60, with nothing added for the depth of
      // the kick.
      EXPECT_EQ(Asked(), std::vector<std::string>{"Kick 60 Field Goal?"});
      EXPECT_EQ(playboxCalls, 0);
    }
  }
}

TEST_F(ManualEntryPanel, GoAsksAboutUnusualEntriesAndNoRunsNothing) {
  struct Case {
    // The first loop uses ytg as yards to the goal; the loop over losses uses the same field for
    // the yards gained and ignores down.
    int ytg, down;
    const char* question;  // nullptr: none asked
  };
  // Punts.
  for (const Case& c : {Case{30, 4, "Punt From The 30?"}, Case{31, 4, nullptr}, Case{60, 3, "Punt On 3rd Down?"}}) {
    SCOPED_TRACE(c.ytg);
    messages->log.clear();
    // The answer is No in every row, so a row that does ask must leave the play count at 0.
    messages->answers = {MsgAnswer::No};
    Game.YardsToGoal = c.ytg;
    Game.CurrentDown = c.down;
    ResetManualEntryBox();
    Pick(0, "PT-Bear12");
    Pick(4, "Touchback");
    ASSERT_TRUE(Green());
    MECommand_Click(0);
    if (c.question == nullptr) {
      EXPECT_TRUE(Asked().empty());
      EXPECT_EQ(playboxCalls, 1);
      playboxCalls = 0;
      // The unquestioned punt was really run and may have changed sides, so the situation is put
      // back by hand for the next row.
      Game.PlayboxState = "OFFENSE";
      Game.OffenseSide = 1;
      Game.DefenseSide = 2;
    } else {
      EXPECT_EQ(Asked(), std::vector<std::string>{c.question});
      EXPECT_EQ(playboxCalls, 0);
    }
  }
  // Losses.
  Game.YardsToGoal = 50;
  for (const Case& c : {Case{-5, 0, "Loss of 5 yards?"}, Case{-4, 0, nullptr}}) {
    SCOPED_TRACE(c.ytg);
    messages->log.clear();
    messages->answers = {MsgAnswer::No};
    ResetManualEntryBox();
    Pick(0, "Run");
    Pick(3, "RB Bear2");
    SetMEText(9, std::to_string(c.ytg));
    ASSERT_TRUE(Green());
    if (c.question != nullptr) {
      MECommand_Click(0);
      EXPECT_EQ(Asked(), std::vector<std::string>{c.question});
      EXPECT_EQ(playboxCalls, 0);
      // The question comes before the play is run: after No there is no rushing attempt to take
      // back.
      EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][2].RushAttempts, 0);
    } else {
      EXPECT_TRUE(Asked().empty());
    }
  }
  // No time off the clock.
  messages->log.clear();
  messages->answers = {MsgAnswer::No};
  ResetManualEntryBox();
  PickCombo(20, "Def 5");
  // The penalty alone would be ready and has a default time. Typing 0 replaces it, and that is
  // what GO asks about.
  SetMEText(30, "0");
  MECommand_Click(0);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Confirm this play will take 0 seconds off the clock?"});
  EXPECT_EQ(playboxCalls, 0);
}

TEST_F(ManualEntryPanel, ATimeoutIsAskedForAndTaken) {
  ResetManualEntryBox();
  // No must cost nothing: three timeouts remain and the button stays usable.
  messages->answers = {MsgAnswer::No};
  MECommand_Click(6);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Timeout Chicago?"});
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_TRUE(MECommand(6).Enabled);
  messages->answers = {MsgAnswer::Yes};
  MECommand_Click(6);
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
  EXPECT_EQ(Game.ClockStopped, "Y");
  // One accepted timeout stops the clock and disables both teams' buttons, not just the one that
  // was pressed.
  EXPECT_FALSE(MECommand(6).Enabled);
  EXPECT_FALSE(MECommand(7).Enabled);
}

// ---- What the boxes accept ----

TEST_F(ManualEntryPanel, TypedYardsAndTimesAreKeptWithinTheField) {
  ResetManualEntryBox();
  Pick(0, "Run");
  struct Case {
    const char* typed;
    const char* kept;
  };
  // YardsToGoal 50: a touchdown at most, a safety one yard deep at least.
  for (const Case& c : {Case{"60", "50"}, Case{"-60", "-51"}, Case{"-51", "-51"}, Case{"50", "50"}, Case{"7", "7"}}) {
    SetMEText(9, c.typed);
    EXPECT_EQ(METext(9).Caption, c.kept) << c.typed;
  }
  Pick(0, "Pass");
  Pick(4, "Sack");
  // A sack starts from a loss of 7. Typed values are held between -1 and -51, so 0 and 3 both
  // become -1: a sack cannot gain or break even.
  EXPECT_EQ(METext(9).Caption, "-7");
  EXPECT_EQ(MELabel(7).Caption, "Sack");
  for (const Case& c : {Case{"3", "-1"}, Case{"0", "-1"}, Case{"-70", "-51"}, Case{"-4", "-4"}}) {
    SetMEText(9, c.typed);
    EXPECT_EQ(METext(9).Caption, c.kept) << c.typed;
  }
  Pick(4, "Int");
  // With 50 yards to the goal an interception may be 59 yards downfield, nine yards into the end
  // zone, or 50 yards back at the passer's own goal line.
  for (const Case& c : {Case{"70", "59"}, Case{"-60", "-50"}, Case{"12", "12"}}) {
    SetMEText(8, c.typed);
    EXPECT_EQ(METext(8).Caption, c.kept) << c.typed;
  }
  // The play time: never past the quarter's seconds, digits only.
  Game.QuarterSecondsLeft = 25;
  // A number over the 25 seconds left is lowered to 25. Text with anything but digits, such as
  // "4.5" or "-3", empties the box and is not rounded or cut.
  for (const Case& c : {Case{"40", "25"}, Case{"4.5", ""}, Case{"x", ""}, Case{"-3", ""}, Case{"0", "0"}, Case{"12", "12"}}) {
    SetMEText(30, c.typed);
    EXPECT_EQ(METext(30).Caption, c.kept) << c.typed;
  }
  SetMEText(30, "");
  // The list beside the time box writes its item into the box. Its first entry is blank; index 2
  // writes 20, which still fits in the 25 seconds.
  SetMEComboIndex(30, 0);
  EXPECT_EQ(METext(30).Caption, "");
  SetMEComboIndex(30, 2);
  EXPECT_EQ(METext(30).Caption, "20");
}

TEST_F(ManualEntryPanel, ThePuntResultsFollowTheReturnersAndTheFreeKick) {
  Game.CurrentDown = 4;
  ResetManualEntryBox();
  Pick(0, "PT-Bear12");
  EXPECT_EQ(MEList(4).Items, (std::vector<std::string>{"Ret-Lion14", "FC-Lion14", "OB", "Touchback", "Blocked"}));
  // A second returner adds his own return and fair-catch items. With the slot unset, as in the
  // first list, there is one of each.
  League.PuntReturner2[2] = 16;
  ResetManualEntryBox();
  Pick(0, "PT-Bear12");
  EXPECT_EQ(MEList(4).Items, (std::vector<std::string>{"Ret-Lion14", "Ret-Lion16", "FC-Lion14", "FC-Lion16", "OB",
                                                       "Touchback", "Blocked"}));
  // A return asks the distance and the return; a fair catch the distance; a touchback nothing.
  Pick(4, "Ret-Lion16");
  EXPECT_TRUE(METext(8).Visible);
  EXPECT_TRUE(METext(9).Visible);
  SetMEText(8, "44");
  Pick(4, "FC-Lion14");
  EXPECT_TRUE(METext(8).Visible);
  EXPECT_FALSE(METext(9).Visible);
  // The typed 44 survives the change from a return to a fair catch, because both results ask for
  // the distance.
  EXPECT_EQ(METext(8).Caption, "44");
  Pick(4, "Touchback");
  EXPECT_FALSE(METext(8).Visible);
  // This state together with a scored safety means a free kick. The punt is then the single play
  // offered, and its results end at "Touchback" with no "Blocked".
  Game.PlayboxState = "PUNT";
  Game.SafetyScored = "Y";
  ResetManualEntryBox();
  EXPECT_EQ(MEList(0).Items, std::vector<std::string>{"PT-Bear12"});
  Pick(0, "PT-Bear12");
  EXPECT_EQ(MEList(4).Items.back(), "Touchback");
}

TEST_F(ManualEntryPanel, APuntReturnIsCreditedToTheReturnerPicked) {
  Game.CurrentDown = 4;
  League.PuntReturner2[2] = 16;
  ResetManualEntryBox();
  Pick(0, "PT-Bear12");
  // Lion14 is the first punt returner, so picking Lion16 shows that the credit follows the chosen
  // item and not the default man.
  Pick(4, "Ret-Lion16");
  SetMEText(8, "40");
  SetMEText(9, "5");
  ASSERT_TRUE(Green());
  MECommand_Click(0);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][16].PuntReturns, 1);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][14].PuntReturns, 0);
  // Side 1 punted, so possession has passed to the returning team.
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(playboxCalls, 1);
}

TEST_F(ManualEntryPanel, TheTryListHoldsTheTwoPointPlaysOnlyUnderThatRule) {
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  ResetManualEntryBox();
  EXPECT_EQ(MELabel(0).Caption, " Extra Point ");
  EXPECT_EQ(MEList(0).Items, (std::vector<std::string>{"1-Good Bear13", "1-Miss Bear13"}));
  LeagueRules.TwoPointConversion = 1;
  ResetManualEntryBox();
  // Nine items: the two kicks, "2-Failed", and one for each of the six line-up players who may
  // carry or catch, with the quarterback last at index 8.
  ASSERT_EQ(MEList(0).Items.size(), 9u);
  EXPECT_EQ(MEList(0).Items[2], "2-Failed");
  EXPECT_EQ(MEList(0).Items[8], "2-QB Bear6");
}

TEST_F(ManualEntryPanel, AllPlayersListsEveryListedPlayerAndPicksNoPasser) {
  ResetManualEntryBox();
  Pick(0, "Pass");
  ASSERT_EQ(MEList(3).Items.size(), 6u);
  EXPECT_EQ(MEList(3).Items[5], "QB Bear6");
  // The passer is preselected as the quarterback, index 5 of the six.
  EXPECT_EQ(MECombo(29).ListIndex, 5);
  // The check box swaps the six line-up players for all 40 on the roster, written last name first.
  // No one is assumed to be the passer any more, so the choice drops to -1.
  ClickMECheck(0);
  EXPECT_EQ(MEList(3).Items.size(), 40u);
  EXPECT_EQ(MEList(3).Items[0], "Bear1,Al");
  EXPECT_EQ(MECombo(29).ListIndex, -1);
  // The tackler list holds one general entry in addition to the 40 players.
  EXPECT_EQ(MECombo(7).Items.size(), 41u);
}

// ---- Kicks ----

TEST_F(ManualEntryPanel, OneTeamMayReceiveBothKickoffsOnceConfirmed) {
  Game.PlayboxState = "GAMESTART-1";
  Game.YardsToGoal = 65;
  ResetManualEntryBox();
  EXPECT_EQ(MELabel(0).Caption, "Pre-Game");
  ASSERT_EQ(MEList(3).Items, (std::vector<std::string>{"Chicago", "Detroit"}));
  // List 3 names the receiver of the first kickoff and list 4 that of the second half. The same
  // team in both is allowed, but GO asks first.
  Pick(3, "Chicago");
  Pick(4, "Chicago");
  ASSERT_TRUE(Green());
  messages->answers = {MsgAnswer::No};
  MECommand_Click(0);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Chicago will receive both kicks?\r\rPlease confirm!");
  EXPECT_EQ(messages->log[0].title, "Confirm Receiving Teams!");
  EXPECT_EQ(messages->log[0].icon, MsgIcon::Critical);
  // After No the game is still waiting for the choice, so the same click can be repeated with the
  // other answer.
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  messages->answers = {MsgAnswer::Yes};
  MECommand_Click(0);
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  // On a kickoff the receiving side counts as the offense, which is why Chicago is side 1 here
  // while Detroit kicks.
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
  EXPECT_EQ(MELabel(0).Caption, "Kickoff: Detroit kicking to Chicago");
  const auto& distances = MECombo(8).Items;
  // Distances run from 1 to 74: the 65 yards to the goal line plus nine into the end zone. The
  // longest return, 109, adds the same nine to a full field of 100.
  ASSERT_EQ(distances.size(), 74u);
  EXPECT_EQ(distances.front(), "1");
  EXPECT_EQ(distances.back(), "74");
  EXPECT_EQ(MECombo(9).Items.front(), "-5");
  EXPECT_EQ(MECombo(9).Items.back(), "109");
}

TEST_F(ManualEntryPanel, AKickoffTouchbackLocksTheDistanceAndHidesTheReturn) {
  Game.PlayboxState = "KICKOFF";
  Game.YardsToGoal = 65;
  ResetManualEntryBox();
  Pick(0, "Kick TB");
  // A touchback fixes the distance at the 65 yards to the goal, so the box is locked and no return
  // is asked for.
  EXPECT_EQ(METext(8).Caption, "65");
  EXPECT_FALSE(METext(8).Enabled);
  EXPECT_FALSE(METext(9).Visible);
  EXPECT_FALSE(MELabel(9).Visible);
  EXPECT_TRUE(Green());
  Pick(0, "Kick Onside Rec-CHI");
  // Picking an onside kick replaces the values left by the touchback with 10 yards and a return of
  // 0.
  EXPECT_EQ(METext(8).Caption, "10");
  EXPECT_EQ(METext(9).Caption, "0");
  EXPECT_EQ(MECombo(28).Items.front(), "Any Player");
  EXPECT_EQ(MECombo(28).Items.size(), 41u);
}

TEST_F(ManualEntryPanel, AKickoffOutOfBoundsIsPlacedByTheLeagueOption) {
  for (const int option : {1, 2}) {
    SCOPED_TRACE(option);
    // Called again so that the second option starts from a new kickoff and not from the state left
    // by the first play. SetUp does not clear the play counter, so the next line does.
    SetUp();
    playboxCalls = 0;
    LeagueRules.PenaltyOptions[11] = static_cast<uint8_t>(option);
    LeagueRules.KickoffLine = 35;
    Game.PlayboxState = "KICKOFF";
    Game.YardsToGoal = 65;
    ResetManualEntryBox();
    Pick(0, "Kick OB");
    EXPECT_FALSE(METext(9).Visible);
    SetMEText(8, "60");
    ASSERT_TRUE(Green());
    MECommand_Click(0);
    // The typed kick is 60 yards in both passes. Option 1 gives the receivers 65 yards to go to
    // the goal, option 2 gives them 60.
    EXPECT_EQ(Game.YardsToGoal, option == 1 ? 65 : 60);
    EXPECT_EQ(playboxCalls, 1);
  }
}

TEST_F(ManualEntryPanel, ABlockedPuntOutOfTheEndZoneIsASafetyAndAFreeKick) {
  Game.CurrentDown = 4;
  ResetManualEntryBox();
  Pick(0, "PT-Bear12");
  Pick(4, "Blocked");
  // With 50 yards to the goal this types -61. The kicking team's goal line is 50 back and its end
  // zone is 10 deep, so 61 is the first yard beyond the back line.
  SetMEText(8, std::to_string(Game.YardsToGoal - 111));
  ASSERT_TRUE(Green());
  messages->answers = {MsgAnswer::Yes};
  MECommand_Click(0);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Blocked punt for a safety?"});
  EXPECT_EQ(Game.PlayboxState, "PUNT");
  // The free kick is taken from the 20, 80 yards from the goal, by the same team that had the ball
  // at the snap.
  EXPECT_EQ(Game.YardsToGoal, 80);
  EXPECT_EQ(Game.OffenseSide, Game.SnapOffenseSide);
  EXPECT_EQ(MEList(0).Items, std::vector<std::string>{"PT-Bear12"});
}

// ---- The play text ----

class ManualEntryPlayText : public ManualEntryPanel {
 protected:
  void SetUp() override {
    ManualEntryPanel::SetUp();
    ResetManualEntryBox();
    Game.SnapOffenseSide = 1;
    Game.SnapDefenseSide = 2;
    Game.FumbleResult = "N";
    Game.TouchdownScored = "N";
    Game.SafetyScored = "N";
    Narration.BallCarrierName = "Bear2";
    Game.TacklerName = "Lion25";
  }
};

TEST_F(ManualEntryPlayText, ANoGainRunIsFourLines) {
  Pick(0, "Run");
  Game.OffensePlayCall = "RUN";
  ManualEntry.ManualYardsGained = 0;
  BuildManualEntryPlayText();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Run: Bear2", "No gain", "Tackle: Lion25", "[ME]"}));
  // Codes run alongside the lines with the same numbering from 1, so entry 3 belongs to the tackle
  // and entry 4 to the closing tag.
  EXPECT_EQ(Narration.NarrationLineCodes[3], 102);
  EXPECT_EQ(Narration.NarrationLineCodes[4], 99);
}

TEST_F(ManualEntryPlayText, AScoringRunHasNoTackleLine) {
  Pick(0, "Run");
  Game.OffensePlayCall = "RUN";
  ManualEntry.ManualYardsGained = 12;
  // The fixture has already named a tackler; the touchdown is what suppresses his line. A blank
  // line stands before "Touchdown", which makes it the fourth line.
  Game.TouchdownScored = "Y";
  BuildManualEntryPlayText();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Run: Bear2", "Gain of 12", "", "Touchdown", "[ME]"}));
  EXPECT_EQ(Narration.NarrationLineCodes[4], 101);
}

TEST_F(ManualEntryPlayText, APuntTouchbackAndAKickoff) {
  Pick(0, "PT-Bear12");
  Game.KickResultCode = "TB";
  Game.KickDistance = 40;
  Narration.PunterName = "Bear12";
  BuildManualEntryPlayText();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Punt: Bear12 40 yards, TB", "[ME]"}));

  Game.PlayboxState = "KICKOFF";
  Game.YardsToGoal = 65;
  // The panel is rebuilt so that its play list changes from punts to kickoffs; without this the
  // return item below would not be there to pick.
  ResetManualEntryBox();
  Pick(0, "Kick Ret-Bear15");
  Game.OffensePlayCall = "KICKDEEP";
  Game.BallCarrier = 15;
  Game.YardsGained = 23;
  BuildManualEntryPlayText();
  // The kickoff text is a single line and, unlike the punt, carries no tag at the end.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Kick Return: Bear15, 23 yards"}));
}

TEST_F(ManualEntryPlayText, APenaltyLineComesBeforeTheTag) {
  Pick(0, "Run");
  Game.OffensePlayCall = "RUN";
  ManualEntry.ManualYardsGained = 3;
  PickCombo(20, "Def 5");
  // The name on the penalty line comes from this field and the rest from the item chosen in the
  // list, giving "Lion25: Def 5".
  Game.PenaltyName = "Lion25";
  BuildManualEntryPlayText();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Run: Bear2", "Gain of 3", "Tackle: Lion25", "", "Lion25: Def 5", "[ME]"}));
  // The blank line before the penalty takes entry 4, so the penalty's code is found at entry 5.
  EXPECT_EQ(Narration.NarrationLineCodes[5], 123);
}

}  // namespace
}  // namespace gv
