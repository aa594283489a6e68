// The pick from the offence's play box: the player and play branches, the kicking options,
// the refusals and questions, the poor-call warning, the internet client's sends and the
// draws that make the call.
#include "coaching/HumanOffenseFixture.h"

#include "gamewindow/OffensePlayBoxEvents.h"
#include "gamewindow/PlayCallingBox.h"
#include "platform/Dice.h"

namespace gv {
namespace {

using test::HumanOffenseTest;
using test::ScriptedDiceScope;
using test::SkillPlayer;

// These tests check what a pick does, without running the display first. PlayBox, PlayerBox and
// KickBox put the mode, rows and call in place by hand, so scripted dice have to cover just the
// draws of the pick itself. Pick then takes a row counted from 0, and the outcome is read from the
// logs of calls and messages, the warning count and the fields of Game. The logs grow from pick to
// pick, so a test with several picks clears them in between.
class PlayListPickTest : public HumanOffenseTest {
 protected:
  // A play's box as the rows left it: the call, its route, the picked mode and the rows.
  void PlayBox(const char* call, const char* route = "") {
    // Row index + 1 is the slot, and index 6 is the computer's row. The box is made visible so
    // that a later check that the pick closed it means something.
    Game.OffensePlayCall = call;
    Game.PassRoute = route;
    GameWindow.CallPickMode = "PLAY";
    GameForm.At("PlayListBox").Visible = true;
    GameForm.At("PlayList").Items = {"1 Ames", "2 Boyd", "3 Smith", "4 Jones", "5 Tate", "6 Quinn", "7 COMPUTER"};
  }
  void PlayerBox(int slot, const std::string& row) {
    // The list holds a single row, so a test picks index 0 whichever player is meant: the carrier
    // comes from ChosenCarrierSlot, and the row supplies the play.
    GameWindow.CallPickMode = "PLAYER";
    OffensePanel.ChosenCarrierSlot = slot;
    GameForm.At("PlayList").Items = {row};
  }
  void KickBox(const std::vector<std::string>& rows) {
    // The mode is the same as for an ordinary play and OffensePlayCall is left as it was, because
    // the row's text decides which kick or fake is called.
    GameWindow.CallPickMode = "PLAY";
    GameForm.At("PlayList").Items = rows;
  }
  // The log receives an entry when a call is run, passed to a kicking playbox or sent by the
  // client, so an empty log means that the pick was stopped.
  bool HandedOn() const { return !calls.empty(); }
};

TEST_F(PlayListPickTest, FieldPositionRefusalsStopAtTheirLimits) {
  struct Case {
    const char* call;
    const char* route;
    int toGoal;
    const char* refusal;  // "" allowed
  };
  // Each play is tried on both sides of its limit: a long pass needs at least 10 yards to goal, a
  // bomb or flea flicker at least 20. The fade works the other way round and is refused beyond 20.
  const Case cases[] = {
      {"LONG", "FLY", 9, "Illegal play from inside the 20!"},   {"LONG", "FLY", 10, ""},
      {"BOMB", "POST", 19, "Illegal play from inside the 30!"}, {"BOMB", "POST", 20, ""},
      {"FLEAFLKR", "", 19, "Illegal play from inside the 30!"}, {"FLEAFLKR", "", 20, ""},
      {"MEDIUM", "FADE", 21, "Illegal play from inside the 20!"}, {"MEDIUM", "FADE", 20, ""},
  };
  for (const Case& c : cases) {
    calls.clear();
    messages->log.clear();
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    PlayBox(c.call, c.route);
    Pick(2);  // the wide receiver in slot 3
    if (*c.refusal) {
      ASSERT_EQ(messages->log.size(), 1u) << c.call << " " << c.toGoal;
      EXPECT_EQ(messages->log[0].text, c.refusal);
      EXPECT_EQ(messages->log[0].title, c.refusal);
      EXPECT_FALSE(HandedOn());
    } else {
      EXPECT_TRUE(messages->log.empty()) << c.call << " " << c.toGoal;
      EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall OFFENSE " + std::string(c.call)}));
      // The carrier is kept twice, as a roster number and as a slot, and both have to agree: row 2
      // is slot 3.
      EXPECT_EQ(Game.BallCarrier, SkillPlayer(3));
      EXPECT_EQ(Game.BallCarrierSlot, 3);
    }
    // The box closes after a refusal as well as after an accepted call.
    EXPECT_FALSE(GameForm.At("PlayListBox").Visible);
  }
}

TEST_F(PlayListPickTest, TakingASafetyOnlyFromInsideTheOwnTwenty) {
  for (const int toGoal : {79, 80}) {
    calls.clear();
    messages->log.clear();
    Game.YardsToGoal = static_cast<int16_t>(toGoal);
    PlayerBox(6, " Take Safety       Safety");
    Pick(0);
    // The call is stored before the field position is checked, so it reads TAKESAFETY even after a
    // refusal; whether the play goes ahead shows in the log of calls.
    EXPECT_EQ(Game.OffensePlayCall, "TAKESAFETY");
    ASSERT_FALSE(messages->log.empty());
    if (toGoal == 79) {
      EXPECT_EQ(messages->log[0].text, "Illegal play from outside your own 20!");
      EXPECT_FALSE(HandedOn());
    } else {
      EXPECT_EQ(messages->log[0].text, "Take Safety? Are you sure?");
      EXPECT_EQ(messages->log[0].title, "Confirm play choice.");
      // No answer was queued for the question, yet the call goes through: the fixture's message
      // box consents by default. A test that wants a refusal has to queue one.
      EXPECT_EQ(calls.size(), 1u);
    }
  }
}

TEST_F(PlayListPickTest, AFourthDownPuntInsideTheTwentyOneIsWarnedAbout) {
  Game.CurrentDown = 4;
  Game.YardsToGo = 12;
  struct Case {
    int toGoal;
    int warnings;
  };
  // The warning covers 20 yards to goal and less; from 21 the punt passes without one.
  for (const Case c : {Case{20, 1}, Case{21, 0}}) {
    ui->warnings = 0;
    calls.clear();
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    KickBox({"Punt Deep      41.0  Run  9.0", "Punt Sideline", "Punt Pooch", "Fake Run", "Fake Pass"});
    Pick(0);
    EXPECT_EQ(ui->warnings, c.warnings) << c.toGoal;
    EXPECT_TRUE(messages->log.empty()) << "a fourth-down punt is not confirmed";
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox PUNTRETURN PUNTDEEP"}));
  }
  // Declining the warning drops the call.
  ui->warningAnswer = 7;
  calls.clear();
  Game.PlayboxState = "OFFENSE";
  Game.YardsToGoal = 15;
  // The rows set up by the loop are still in the list, so this picks Punt Deep once more.
  Pick(0);
  EXPECT_FALSE(HandedOn());
}

TEST_F(PlayListPickTest, GoingForItIsWarnedAboutUnlessLateAndShort) {
  Game.CurrentDown = 4;
  struct Case {
    int toGo, secondsLeft, onForSide;
    bool playClock;
    int warnings;
  };
  // The first case is exempt: 5 yards to go with 25 seconds left. Raising the distance to 10 or
  // the time to 31 seconds brings the warning back. The last two repeat the 10-yard case with the
  // side's warnings off and with the play clock showing, and either one silences it.
  for (const Case c : {Case{5, 25, 1, false, 0}, Case{10, 25, 1, false, 1}, Case{5, 31, 1, false, 1},
                       Case{10, 25, 0, false, 0}, Case{10, 25, 1, true, 0}}) {
    ui->warnings = 0;
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    Game.QuarterSecondsLeft = c.secondsLeft;
    Game.PoorCallWarningOn[1] = c.onForSide;
    Game.PlayClockLabelVisible = c.playClock;
    PlayBox("DIVE");
    Pick(0);
    EXPECT_EQ(ui->warnings, c.warnings) << c.toGo << " " << c.secondsLeft << " " << c.onForSide << c.playClock;
  }
}

TEST_F(PlayListPickTest, FieldGoalFakesAreConfirmedOnFourthDownUnlessThePlayClockShows) {
  struct Case {
    int down;
    const char* row;
    bool playClock;
    const char* question;  // "" none
  };
  // A fake is questioned on both downs tested, a plain field goal on third down but not on fourth.
  // A visible play clock drops the question, as the second case shows against the first.
  const Case cases[] = {
      {4, "Holder Run(Hold)", false, "Fake? Are you sure?"},
      {4, "Holder Run(Hold)", true, ""},
      {4, "Field Goal               FG Pct 80.0", false, ""},
      {3, "Field Goal               FG Pct 80.0", false, "Are you sure?"},
      {3, "Kicker Run(Boot)", false, "Fake? Are you sure?"},
  };
  for (const Case& c : cases) {
    messages->log.clear();
    calls.clear();
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.PlayClockLabelVisible = c.playClock;
    KickBox({c.row});
    Pick(0);
    if (*c.question) {
      ASSERT_EQ(messages->log.size(), 1u) << c.row << c.down;
      EXPECT_EQ(messages->log[0].text, c.question);
      EXPECT_EQ(messages->log[0].icon, MsgIcon::Critical);
    } else {
      EXPECT_TRUE(messages->log.empty()) << c.row << c.down;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("SetPlaybox FIELDGOALRETURN ", 0), 0u) << calls[0];
  }
  // The last case was the kicker's run, so he must be left as the carrier.
  EXPECT_EQ(Game.BallCarrier, test::Kicker);
  // Declining the question brings the offence's panel back.
  messages->answers.push_back(MsgAnswer::No);
  calls.clear();
  // The state starts as something other than OFFENSE, so the check below shows that declining
  // really changed it.
  Game.PlayboxState = "FIELDGOALOPTIONS";
  KickBox({"Holder Pass(Hold)"});
  Pick(0);
  EXPECT_FALSE(HandedOn());
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(PlayListPickTest, AKickerOrPunterWithoutKicksIsQuestioned) {
  // A punter without a single punt triggers the question, and the No queued next stops the pick
  // before anything is handed on.
  Real(test::Punter).Punts = 0;
  messages->answers.push_back(MsgAnswer::No);
  KickBox({"Punt Pooch     40.0"});
  Pick(0);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Pat Kick is listed as your punter! Continue?");
  EXPECT_EQ(messages->log[0].title, "Valid Punter?");
  EXPECT_FALSE(HandedOn());

  Real(test::Kicker).FieldGoalsMade = 0;
  messages->log.clear();
  // On fourth down a plain field goal is not questioned for itself, so the first message is the
  // one about the kicker. The queued No has been used up, and the default consent lets the kick go
  // ahead.
  Game.CurrentDown = 4;
  KickBox({"Field Goal"});
  Pick(0);
  ASSERT_FALSE(messages->log.empty());
  EXPECT_EQ(messages->log[0].text, "Kurt Boot is listed as your kicker! Continue?");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox FIELDGOALRETURN FIELDGOAL"}));
}

TEST_F(PlayListPickTest, ASeparatorRowOnlyBeeps) {
  PlayerBox(2, " Short      ----------------------------");
  // DRAW is a marker that must survive the pick. The row's label alone would read as a short pass,
  // so the dashes behind it have to be recognised before the label is turned into a call.
  Game.OffensePlayCall = "DRAW";
  const int before = HeadlessSound()->beeps;
  Pick(0);
  // The count is compared with its value before the pick, so earlier beeps do not matter.
  EXPECT_EQ(HeadlessSound()->beeps, before + 1);
  EXPECT_EQ(Game.OffensePlayCall, "DRAW");
  EXPECT_FALSE(HandedOn());
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PlayListPickTest, TheComputerRowIsRefusedInAnInternetGameAndChoosesOtherwise) {
  Game.InternetHostActive = "Y";
  PlayBox("SHORT", "OUT");
  Pick(6);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Not available during internet play!");
  EXPECT_FALSE(HandedOn());

  Game.InternetHostActive = "N";
  messages->log.clear();
  PlayBox("DIVE");
  Pick(6);
  EXPECT_EQ(calls.size(), 1u);
  // The computer's choice of carrier is not fixed in advance, so the test asks just for somebody
  // to have been chosen.
  EXPECT_NE(Game.BallCarrier, 0);
}

TEST_F(PlayListPickTest, APlayerHeldInToBlockCannotBeThrownTo) {
  // The flag and the player share an index and are both set; the player is the one in slot 2,
  // which row 1 picks.
  Game.ExtraPassBlockerOn[1][2] = 1;
  Game.ExtraPassBlockerPlayer[1][2] = SkillPlayer(2);
  ScriptedDiceScope dice;
  // The route is drawn before the blocker check, so the roll must be scripted although the play is
  // then refused.
  dice->ExpectRoll(3, 2);  // the back's short pass stays as it is
  PlayBox("SHORT", "OUT");
  Pick(1);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Boyd is selected to pass block!");
  EXPECT_EQ(messages->log[0].title, "Illegal Play Call!");
  EXPECT_FALSE(HandedOn());
}

TEST_F(PlayListPickTest, ABackWhoIsNotSplitWideNeverRunsASlantOrCross) {
  struct Case {
    const char* call;
    const char* route;
    int outRoll, flatRoll;
    const char* expectedCall;
    const char* expectedRoute;
  };
  // A slant or cross is replaced by a roll of 5, where 1 gives an out and 2 a hitch. Next comes a
  // roll of 3, and for a short pass a 1 turns the route into a flat: SHORT CROSS with 2 and 1 ends
  // as FLAT. A bomb needs no roll of 5; it becomes a long hitch. An outRoll of 0 means that this
  // roll is not made.
  const Case cases[] = {{"MEDIUM", "SLANT", 2, 2, "MEDIUM", "HITCH"}, {"MEDIUM", "CROSS", 1, 2, "MEDIUM", "OUT"},
                        {"SHORT", "CROSS", 2, 1, "SHORT", "FLAT"},    {"SHORT", "OUT", 0, 3, "SHORT", "OUT"},
                        {"BOMB", "POST", 0, 2, "LONG", "HITCH"}};
  for (const Case& c : cases) {
    ScriptedDiceScope dice;
    if (c.outRoll != 0) dice->ExpectRoll(5, c.outRoll);
    dice->ExpectRoll(3, c.flatRoll);
    PlayBox(c.call, c.route);
    Pick(0);
    EXPECT_EQ(Game.OffensePlayCall, c.expectedCall) << c.call << c.route;
    EXPECT_EQ(Game.PassRoute, c.expectedRoute) << c.call << c.route;
  }
  // Split wide, he runs the route he was given.
  Game.RbWideFlags[1] = 1;
  // The wide entry must name the same back who is picked; slot 1 is now treated as a receiver and
  // keeps his slant.
  Game.RbWidePlayers[1] = SkillPlayer(1);
  PlayBox("MEDIUM", "SLANT");
  Pick(0);
  EXPECT_EQ(Game.PassRoute, "SLANT");
}

TEST_F(PlayListPickTest, AHailMaryGoesToADrawnReceiver) {
  ScriptedDiceScope dice;
  // The slot is drawn again until it holds a receiver: 1 and 2 are passed over and 4 is taken. The
  // row that was clicked has no influence on this.
  dice->ExpectRoll(5, 1).ExpectRoll(5, 2).ExpectRoll(5, 4);  // two backs, then the receiver in slot 4
  PlayBox("HAILMARY");
  GameForm.At("PlayList").Items = {"1 Ames", "2 Boyd", "3 Smith", "4 Jones", "5 Tate",
                                   "< Click Any Receiver To Call Play >"};
  Pick(0);
  EXPECT_EQ(Game.BallCarrierSlot, 4);
  EXPECT_EQ(Game.BallCarrier, SkillPlayer(4));
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall OFFENSE HAILMARY"}));
}

TEST_F(PlayListPickTest, AHailMaryWithoutAnyReceiverKeepsThePickedRow) {
  // With slots 3 and 4 turned into tight ends no slot qualifies. This has to be noticed before the
  // first draw, since drawing until a receiver turns up would find none; the picked row 4, slot 5,
  // is then kept.
  Formations.OffenseSlotPositions[3][test::Formation] = "TE";
  Formations.OffenseSlotPositions[4][test::Formation] = "TE";
  ScriptedDiceScope dice;  // no draw: nobody qualifies
  PlayBox("HAILMARY");
  Pick(4);
  EXPECT_EQ(Game.BallCarrierSlot, 5);
  EXPECT_EQ(Game.BallCarrier, SkillPlayer(5));
}

TEST_F(PlayListPickTest, PlayerRowsBecomeCalls) {
  struct Case {
    int slot;
    const char* row;
    const char* call;
    const char* side;
    const char* route;
  };
  // The part behind the dash becomes the side for a run and the route for a pass: " Trap-R" gives
  // TRAP and R, " Med-Hitch" gives MEDIUM and HITCH. Figures behind the label are ignored. Side
  // and route must come out empty where the row names none, so nothing may linger from the case
  // before.
  const Case cases[] = {
      {1, " Off Tkle-L  3.2", "OFFTACKLE", "L", ""}, {1, " Trap-R     ", "TRAP", "R", ""},
      {6, " Sneak      ", "QBSNEAK", "", ""},        {3, " Med-Hitch  ", "MEDIUM", "", "HITCH"},
      {3, " Bomb-Post  ", "BOMB", "", "POST"},       {6, " Quick Kick         40.0", "PUNTQUICK", "", ""},
      {6, " Take Delay", "DELAY", "", ""},
  };
  for (const Case& c : cases) {
    Game.OffensePlayCall = "DELAY";  // as the quarterback's box leaves it
    PlayerBox(c.slot, c.row);
    Pick(0);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.row;
    EXPECT_EQ(Game.RunDirection, c.side) << c.row;
    EXPECT_EQ(Game.PassRoute, c.route) << c.row;
    EXPECT_EQ(Game.BallCarrier, SkillPlayer(c.slot)) << c.row;
  }
}

TEST_F(PlayListPickTest, PlayerBoxDrawsTakeTheGamesDice) {
  ScriptedDiceScope dice;
  // A row without a dash part leaves the side or route to the game's dice. The three picks share
  // one script, so their order must match it, and an extra draw in one pick would upset the next.
  dice->ExpectRoll(2, 1);   // trap side: right
  dice->ExpectRoll(10, 3);  // a back's short route: flat
  dice->ExpectRoll(2, 2);   // bomb: fly
  PlayerBox(1, " Trap       ");
  Pick(0);
  EXPECT_EQ(Game.RunDirection, "R");
  PlayerBox(1, " Short      ");
  Pick(0);
  EXPECT_EQ(Game.PassRoute, "FLAT");
  // The back's short pass also sets this mark, which the test reads before the next pick can
  // change it.
  EXPECT_EQ(Game.TrackerExempt, 1);
  PlayerBox(3, " Bomb       ");
  Pick(0);
  EXPECT_EQ(Game.PassRoute, "FLY");
}

TEST_F(PlayListPickTest, AKneelSwitchesShotgunAndPistolOffAndRedrawsTheField) {
  // Both formations are switched on and a label is lit beforehand, so the checks prove that the
  // kneel turned them off and reset the labels as well as the state.
  Game.ShotgunFormation = "Y";
  Game.PistolFormation = 1;
  GameForm.At("OffOption", 1).BackColor = RgbColour(0, 0, 128);
  PlayerBox(6, " Kneel       -1.0");
  Pick(0);
  EXPECT_EQ(Game.OffensePlayCall, "QBKNEEL");
  EXPECT_EQ(Game.ShotgunFormation, "N");
  EXPECT_EQ(Game.PistolFormation, 0);
  EXPECT_EQ(Control("OffOption", 1).BackColor, OptionOffBackColor);
  EXPECT_EQ(Control("OffOption", 3).BackColor, OptionOffBackColor);
  EXPECT_NE(std::find(ui->log.begin(), ui->log.end(), "RedrawField"), ui->log.end());
}

TEST_F(PlayListPickTest, TheInternetClientSendsItsCallInsteadOfRunningIt) {
  Game.InternetClientActive = "Y";
  PlayBox("DIVE");
  Pick(0);
  // The log holds the send and nothing else, so the client has not run the play locally too.
  EXPECT_EQ(calls, (std::vector<std::string>{"SendOffensePlayCall OFFENSE DIVE"}));
  calls.clear();
  // Fourth down keeps the punt and the field goal from being questioned, which leaves the sends as
  // the sole subject.
  Game.CurrentDown = 4;
  KickBox({"Punt Deep"});
  Pick(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"SendSpecialTeamsPlayCall PUNT PUNTDEEP"}));
  calls.clear();
  KickBox({"Field Goal"});
  Pick(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"SendSpecialTeamsPlayCall FIELDGOAL FIELDGOAL"}));
}

TEST_F(PlayListPickTest, TheRunPassOptionMayLetTheQuarterbackKeep) {
  struct Case {
    int routeRoll;
    double a;
    int d, e;
    const char* call;
    const char* route;
  };
  // The receiver in slot 3 has no carries: only D = 1 makes the quarterback keep.
  const Case cases[] = {{1, 0.5, 1, 2, "SWEEP", "OUT"}, {2, 0.5, 2, 1, "SHORT", "HITCH"}, {2, 0.0, 3, 3, "SHORT", "HITCH"}};
  for (const Case& c : cases) {
    ScriptedDiceScope dice;
    // The script fixes the order of the draws: the route first, where 1 is an out and 2 a hitch,
    // then the uniform number, the roll of 5 and the roll of 3. The route is drawn even when the
    // quarterback ends up keeping the ball.
    dice->ExpectRoll(2, c.routeRoll).ExpectUniform(c.a).ExpectRoll(5, c.d).ExpectRoll(3, c.e);
    PlayBox("SHORT", "OUT");
    Game.RunPassOptionCall = 1;
    Pick(2);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.d << c.e;
    EXPECT_EQ(Game.PassRoute, c.route);
    // When he keeps it, the call becomes a sweep and the carrier moves to slot 6; otherwise the
    // ball goes to the picked slot 3.
    EXPECT_EQ(Game.BallCarrierSlot, std::string(c.call) == "SWEEP" ? 6 : 3);
  }
}

TEST_F(PlayListPickTest, TripleOptionHeadersGiveEachSlotItsPart) {
  struct Case {
    int row;
    const char* call;
  };
  for (const Case c : {Case{0, "PITCH"}, Case{1, "DIVE"}, Case{5, "SWEEP"}}) {
    PlayBox("DIVE");
    // The caption is what marks the play as a triple option and gives its side; the stored call is
    // DIVE in all three cases. The picked row decides the part: slot 1 takes the pitch, slot 2 the
    // dive, and slot 6 keeps the ball on a sweep.
    GameForm.At("PlayHEADER").Caption = "Triple Opt-Right";
    Pick(c.row);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.row;
    EXPECT_EQ(Game.RunDirection, "R");
    EXPECT_EQ(Game.TripleOptionCall, 1);
  }
}

TEST_F(PlayListPickTest, ThePickEndsThePlayAnalysisAndTakesTheOptionLabels) {
  // An option counts as on when its label has this colour. Label 13 matches and label 14 does not,
  // so the no-huddle flag must fall to "N" although it is set to "Y" below: the labels win over
  // the stored value.
  OffensePanel.OptionOnBackColor = RgbColour(0, 0, 128);
  GameForm.At("OffOption", 13).BackColor = RgbColour(0, 0, 128);
  GameForm.At("OffOption", 14).BackColor = OptionOffBackColor;
  GameForm.At("SlowCheck").Checked = true;
  Game.PlayAnalysisActive = 1;
  Game.NoHuddleOn = "Y";
  PlayBox("DIVE");
  Pick(0);
  EXPECT_EQ(Game.AudibleOptionOn, 1);
  EXPECT_EQ(Game.NoHuddleOn, "N");
  EXPECT_EQ(Game.OffenseTempo, 3);
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
}

TEST_F(PlayListPickTest, TheListPicksOnTheChosenClickAndNeverFromAnEmptyList) {
  GameForm.At("PlayList").Items.clear();
  // The index points at a first row that does not exist, so checking the index alone would not be
  // enough; the list's length has to be checked too.
  GameForm.At("PlayList").ListIndex = 0;
  PlayListClick();
  PlayListDoubleClick();
  EXPECT_FALSE(HandedOn());

  struct Case {
    int setting;
    bool onClick, onDoubleClick;
  };
  // Setting 0 picks on a single click and setting 1 on a double click. Both handlers are tried
  // under both settings, so the one that is switched off must do nothing.
  for (const Case c : {Case{0, true, false}, Case{1, false, true}}) {
    ProgramSettings.SelectOffensivePlayFromList = static_cast<uint8_t>(c.setting);
    calls.clear();
    PlayBox("DIVE");
    GameForm.At("PlayList").ListIndex = 0;
    PlayListClick();
    EXPECT_EQ(HandedOn(), c.onClick) << c.setting;
    calls.clear();
    // The first click may have made a pick and closed the box, so it is set up again before the
    // double click.
    PlayBox("DIVE");
    GameForm.At("PlayList").ListIndex = 0;
    PlayListDoubleClick();
    EXPECT_EQ(HandedOn(), c.onDoubleClick) << c.setting;
  }
}

TEST_F(PlayListPickTest, APlayListClickWithoutASelectionOpensNothing) {
  GameForm.At("PlayCallList", 1).Items = {"Inside", "Dive"};
  // An index of -1 means that no entry is selected, so there is no text to open; the handler must
  // return before it reads the list.
  GameForm.At("PlayCallList", 1).ListIndex = -1;
  PlayCallListClick(1);
  EXPECT_TRUE(Rows().empty());
  GameForm.At("PlayCallList", 1).ListIndex = 1;
  PlayCallListClick(1);
  EXPECT_EQ(GameWindow.CallPickMode, "PLAY");
  EXPECT_EQ(OffensePanel.ChosenPlayCallText, "Dive");
  // Seven rows show that the click went on to fill the box and did not merely store the name.
  EXPECT_EQ(Rows().size(), 7u);
}

TEST_F(PlayListPickTest, OnlyThePuntUnitsKicksAndTheKickingFakesEscapeTheFourthDownWarning) {
  Game.CurrentDown = 4;
  Game.YardsToGo = 10;
  // Midfield is well outside the 20 yards within which a punt is warned about, so a warning here
  // can come from the fourth-down rule alone.
  Game.YardsToGoal = 50;
  struct Case {
    const char* call;
    int warnings;
  };
  // The names have to be matched exactly and not by how they begin: PUNTQUICK is warned about
  // while PUNTDEEP is not, and FAKEREVERSE while FAKERUN is not.
  for (const Case c : {Case{"PUNTQUICK", 1}, Case{"PUNTDEEP", 0}, Case{"PUNTPOOCH", 0}, Case{"FIELDGOAL", 0},
                       Case{"FIELDGOALDEFENSE", 0}, Case{"FAKERUN", 0}, Case{"FAKEPASS-HOLDER", 0},
                       Case{"FAKEREVERSE", 1}, Case{"SWEEP", 1}}) {
    ui->warnings = 0;
    Game.OffensePlayCall = c.call;
    // The result is true in every case, because the fixture agrees to a warning by default; the
    // count is what tells a warned call from an exempt one.
    EXPECT_TRUE(PoorPlayCallConfirmed());
    EXPECT_EQ(ui->warnings, c.warnings) << c.call;
  }
}

}  // namespace
}  // namespace gv
