// The lines before the snap in the long play-by-play: eligible linemen, formation, tempo,
// shotgun and pistol, defensive looks, the audible, a mismatch, the keyed runner, the signals
// and the drive summary, each with its conditions, rolls and wordings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

// After the keyed runner's real: no signals, no snap sound, no weather, no drive summary,
// no clock line.
const Rolls Quiet = {{5, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}};

// One composed play: arrange changes the fixture's state, the two roll lists with the real between
// them script the dice, and lines is what the play must start with. Cases are written as brace
// lists, so the order of the fields matters, and the last two can be left out to get a quiet
// ending and a real of 0.5.
struct Case {
  std::string what;
  std::function<void()> arrange;
  Rolls early;             // the draws of the section up to the mismatch
  Lines lines;             // every line of the play
  Rolls late = Quiet;      // the draws after the keyed runner's real
  double keyedReal = 0.5;  // the keyed runner's uniform real
};

// Elm Ridge (side 1, a 2000 team) has the ball against Lowmoor (side 2): a run on 1st and 10
// at midfield in the 1st quarter, 0-0. Both play formation 1 with roster slots 1 to 11 in
// lineup slots 1 to 11; the offence's players are Off1 .. Off11 with Brown at quarterback
// (slot 6), the defence's Def1 .. Def11. The run ends with the toss, so no result lines follow.
class PreSnapSection : public ::testing::Test {
 protected:
  // Builds the quiet base play that each case changes in one or two points. RunCases calls it
  // again after every reset, so nothing carries over from one case to the next.
  void SetUp() override {
    // The expected lines are the default wordings, so the phrases have to be loaded again after
    // each reset.
    SetDefaultPlayByPlayPhrases();
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Lowmoor";
    League.SlotTeam[1].Nickname = "Oaks";
    League.SlotTeam[2].Nickname = "Hawks";
    League.SlotTeam[1].SeasonYear = 2000;
    League.SlotTeam[2].SeasonYear = 2000;
    // Slot and roster number are the same here, so a name such as "Off3" in a line tells directly
    // which slot was read.
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(slot);
      League.DefenseLineups[2][1][slot] = static_cast<uint8_t>(slot);
      League.PlayerLastNames[1][slot] = "Off" + std::to_string(slot);
      League.PlayerLastNames[2][slot] = "Def" + std::to_string(slot);
    }
    // Has to come after the loop, which has just named slot 6 "Off6".
    League.PlayerLastNames[1][6] = "Brown";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PasserSlot = 6;
    Game.BallCarrier = 1;
    Game.BallCarrierSlot = 1;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.PlayedOffenseCall = "OFFTACKLE";
    Game.PlayboxState = "OFFENSE";
    Game.DrivePlays = 1;
    Game.FumbledPitch = "Y";
    // Selects the long play-by-play; the lines tested here belong to it.
    ProgramSettings.ShortPbp = 0;
  }

  // The situation lines' draws, none of them saying anything: no huddle-break line (when the
  // offence is not hurrying), no time line, the score wording, no score line, and the early
  // down's skip; then the confused-defence draws.
  static Rolls SituationRolls() {
    // Has to be called after the case is arranged, because the list depends on tempo, quarter and
    // score. The base play gives 50, 500, 10, 10, 5 and 2 sided rolls, then the four for the
    // confused defence.
    Rolls r;
    // With a tempo set this roll is not made at all, so leaving it in would shift every later roll
    // by one.
    if (Game.OffenseTempo == 0) r.push_back({50, 2});
    switch (Game.GameQuarter) {
      case 1: r.insert(r.end(), {{500, 1}, {10, 2}}); break;
      case 3: r.insert(r.end(), {{700, 1}, {7, 2}}); break;
      case 4: r.insert(r.end(), {{800, 1}, {7, 2}, {300, 1}, {3, 2}}); break;
      default: break;
    }
    r.push_back({10, 5});
    // At 0-0 one more roll picks the scoreless wording. It is made even though no score line
    // follows.
    if (Game.TeamScore[1] == 0 && Game.TeamScore[2] == 0) r.push_back({5, 5});
    if (Game.GameQuarter == 3) r.push_back({10, 2});
    if (Game.GameQuarter == 4) r.push_back({7, 2});
    r.push_back({2, 1});
    // Each roll comes up at its highest value (2500 on 2500 sides and so on), which keeps these
    // lines silent.
    for (int n : {2500, 50, 100, 150}) r.push_back({n, n});
    return r;
  }

  static Lines Written() {
    // Lines are numbered from 1 in the narration, so the first one lands at index 0 of the result.
    Lines lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }

  // Composes the play of each case from a fresh state and compares its lines.
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      ResetProgramState();
      // The fixture state goes in first and the case on top of it; the other way round SetUp would
      // overwrite what the case arranged.
      SetUp();
      c.arrange();
      {
        test::ScriptedDiceScope dice;
        dice->ExpectRoll(4, 1).ExpectRoll(3, 1).ExpectRoll(2, 2);  // no windy comment
        dice->ExpectRoll(5, 1).ExpectRoll(7, 1);  // the lead blocker
        // One hundred-sided roll for each phrase category, all of them before the first pre-snap
        // line is decided.
        for (int p = 1; p <= PhraseCategoryCount; ++p) dice->ExpectRoll(100, 1);
        for (const auto& [n, v] : SituationRolls()) dice->ExpectRoll(n, v);
        for (const auto& [n, v] : c.early) dice->ExpectRoll(n, v);
        // Drawn whether or not a runner is keyed, so every case must supply it; where nobody is
        // keyed the value has no effect.
        dice->ExpectUniform(c.keyedReal);
        for (const auto& [n, v] : c.late) dice->ExpectRoll(n, v);
        // The run itself follows; its own tests cover its draws and lines, so here it takes
        // whatever the generator gives once the pre-snap script is used up.
        dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(7));
        BuildPlayNarration();
      }
      // The pre-snap lines come first; the run's own lines follow them.
      Lines written = Written();
      // Must come before the resize: growing a shorter list would add empty strings and hide how
      // many lines were really written. A failure here ends the loop, so the cases after it are
      // not run.
      ASSERT_GE(written.size(), c.lines.size()) << c.what;
      written.resize(c.lines.size());
      EXPECT_EQ(written, c.lines) << c.what;
    }
  }
};

// The line is told when the player in a tight end's slot has a lineman's or front defender's
// position. Slots from 3 on are looked at, and each hit draws one ten-sided roll for its wording.
TEST_F(PreSnapSection, EligibleLinemenAtTightEnd) {
  // A tackle in slot 3, labelled "TE" in the formation.
  const auto lineman = [](const char* offense, const char* defense, int year) {
    // Captures the position texts as pointers; that is fine for the string literals passed here,
    // which live as long as the program.
    return [=] {
      // Indexed by slot first and formation second, the other way round from the lineups.
      Formations.OffenseSlotPositions[3][1] = "TE";
      League.SlotPlayerIds[1][3].OffensePosition = offense;
      League.SlotPlayerIds[1][3].DefensePosition = defense;
      League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
    };
  };
  // Rolls of 1 and 2 give "is eligible", 3 and 4 "is an eligible receiver", 5 and 10 "is reporting
  // as eligible". The season 1960 has the line and 1959 does not. A player whose own offensive
  // position is TE or RB-WR is passed over without a roll, whatever he plays on defence, and
  // blanks around a position do not count.
  const std::vector<Case> cases = {
      {"tackle, roll 2", lineman("T", "", 1960), {{10, 2}}, {"Off3 is eligible"}},
      {"guard, roll 3", lineman("G", "", 2000), {{10, 3}}, {"Off3 is an eligible receiver"}},
      {"centre, roll 4", lineman("C", "", 2000), {{10, 4}}, {"Off3 is an eligible receiver"}},
      {"lineman, roll 5", lineman("OL", "", 2000), {{10, 5}}, {"Off3 is reporting as eligible"}},
      {"centre-tackle, roll 10", lineman("C-T", "", 2000), {{10, 10}}, {"Off3 is reporting as eligible"}},
      {"centre-guard", lineman("C-G", "", 2000), {{10, 1}}, {"Off3 is eligible"}},
      {"defensive end", lineman("", "DE", 2000), {{10, 1}}, {"Off3 is eligible"}},
      {"two-way end", lineman("", "DE-LB", 2000), {{10, 1}}, {"Off3 is eligible"}},
      {"linebacker", lineman("", "ILB", 2000), {{10, 1}}, {"Off3 is eligible"}},
      {"a tackle as the record pads him", lineman("T   ", "    ", 2000), {{10, 2}}, {"Off3 is eligible"}},
      {"an end as the record pads him", lineman(" ", " DE  ", 2000), {{10, 3}}, {"Off3 is an eligible receiver"}},
      {"a padded tight end who also plays linebacker", lineman("TE  ", "LB  ", 2000), {}, {}},
      {"1959 season", lineman("T", "", 1959), {}, {}},
      {"a tight end who also plays linebacker", lineman("TE", "LB", 2000), {}, {}},
      {"a back who also plays tackle", lineman("RB-WR", "DT", 2000), {}, {}},
      {"a safety", lineman("", "S", 2000), {}, {}},
      {"a tackle in a receiver's slot",
       [] {
         // The player is a tackle but the slot is a receiver's, so it is the formation's label
         // that opens the check.
         Formations.OffenseSlotPositions[3][1] = "WR";
         League.SlotPlayerIds[1][3].OffensePosition = "T";
       },
       {}, {}},
      {"slot 2 is not looked at",
       [] {
         // Label and position would both qualify, so only the slot number keeps this player out.
         Formations.OffenseSlotPositions[2][1] = "TE";
         League.SlotPlayerIds[1][2].OffensePosition = "T";
       },
       {}, {}},
      {"slots 3 and 5 in order",
       [] {
         // Two hits in one formation: the first roll, 5, belongs to slot 3 and the second, 1, to
         // slot 5, so the lines come in slot order.
         Formations.OffenseSlotPositions[3][1] = "TE";
         Formations.OffenseSlotPositions[5][1] = "TE";
         League.SlotPlayerIds[1][3].OffensePosition = "G";
         League.SlotPlayerIds[1][5].OffensePosition = "T";
       },
       {{10, 5}, {10, 1}}, {"Off3 is reporting as eligible", "Off5 is eligible"}},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, FormationLines) {
  // Sets the three values the formation lines depend on together: backs, receivers and the
  // backfield set.
  const auto set = [](int backs, int receivers, int backfield) {
    return [=] {
      Formations.OffenseFormationBacks[1] = backs;
      Formations.OffenseFormationReceivers[1] = receivers;
      Game.BackfieldSet = backfield;
    };
  };
  // Puts player 4 wide as a tight end or a back, with i choosing which of the flag entries carries
  // him. The cases use entries 1 to 3, so each of them is seen to be read.
  const auto wide = [](bool tightEnd, int i) {
    return [=] {
      if (tightEnd) {
        Game.TeWideFlags[i] = 1;
        Game.TeWidePlayers[i] = 4;
      } else {
        Game.RbWideFlags[i] = 1;
        Game.RbWidePlayers[i] = 4;
      }
    };
  };
  const std::vector<Case> cases = {
      {"I, roll 2", set(2, 2, 1), {{5, 1}, {10, 2}}, {"from the I"}},
      {"I, roll 3", set(2, 2, 1), {{5, 1}, {10, 3}}, {"I formation"}},
      {"I not named", set(2, 2, 1), {{5, 2}}, {}},
      {"one back", set(1, 2, 1), {}, {}},
      {"trips left", set(1, 3, 2), {}, {"trips left"}},
      {"trips right", set(1, 3, 3), {}, {"trips right"}},
      {"two receivers", set(1, 2, 2), {}, {}},
      {"single wing after 1935", set(3, 1, 17), {}, {"single wing formation"}},
      {"single wing of 1935",
       [set] { set(3, 1, 17)(); League.SlotTeam[1].SeasonYear = 1935; }, {{5, 1}}, {"single wing formation"}},
      {"single wing of 1935 not named",
       [set] { set(3, 1, 17)(); League.SlotTeam[1].SeasonYear = 1935; }, {{5, 2}}, {}},
      {"direct snap", [] { Game.DirectSnapSlot = 1; }, {}, {"Off1 behind center"}},
      {"back wide, roll 3", wide(false, 2), {{10, 3}}, {"Off4 split outside"}},
      {"back wide, roll 4", wide(false, 1), {{10, 4}}, {"Off4 split out wide"}},
      {"back wide, roll 6", wide(false, 3), {{10, 6}}, {"Off4 lines up outside"}},
      {"back wide, roll 7", wide(false, 1), {{10, 7}}, {"Off4 split wide"}},
      {"back wide, roll 8", wide(false, 1), {{10, 8}}, {"Off4 in the slot"}},
      {"tight end wide, roll 5", wide(true, 1), {{10, 5}}, {"Off4 split out wide"}},
      {"tight end wide, roll 8", wide(true, 2), {{10, 8}}, {"Off4 out wide"}},
      {"tight end wide, roll 10", wide(true, 3), {{10, 10}}, {"Off4 out wide"}},
      {"backs before tight ends",
       [wide] { wide(true, 1)(); wide(false, 3)(); Game.TeWidePlayers[1] = 5; }, {{10, 1}, {10, 9}},
       {"Off4 split outside", "Off5 out wide"}},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, TempoLines) {
  // Leaves OffenseTempo at 0, so the huddle-break roll is still part of the script for these
  // cases.
  const auto noHuddle = [] { Game.NoHuddleOn = "Y"; };
  // A tempo other than 0 takes the huddle-break roll out of SituationRolls, and since that is
  // called after arrange the script follows by itself.
  const auto slow = [] { Game.OffenseTempo = 3; };
  // The roll chooses between naming the team, naming the quarterback and naming nobody: at a slow
  // tempo 1 to 3 give Elm Ridge, 4 to 6 give Brown, and 7 and 10 the plain wording. A "NO-PLAY"
  // call stops the line before its roll. With both conditions on, two rolls are made, the
  // no-huddle line first.
  const std::vector<Case> cases = {
      {"hurry-up", [] { Game.OffenseTempo = 1; }, {{10, 3}}, {"Elm Ridge in a hurry up"}},
      {"no huddle, roll 2", noHuddle, {{10, 2}}, {"Elm Ridge going without a huddle"}},
      {"no huddle, roll 3", noHuddle, {{10, 3}}, {"no huddle for Elm Ridge"}},
      {"no huddle, roll 4", noHuddle, {{10, 4}}, {"working without a huddle"}},
      {"no huddle, roll 6", noHuddle, {{10, 6}}, {"no huddle"}},
      {"no huddle, roll 7", noHuddle, {{10, 7}}, {"quick to the line"}},
      {"no huddle, roll 8", noHuddle, {{10, 8}}, {"no huddle offense"}},
      {"no huddle, no play", [noHuddle] { noHuddle(); Game.OffensePlayCall = "NO-PLAY"; }, {}, {}},
      {"slow, roll 1", slow, {{10, 1}}, {"Elm Ridge taking their time"}},
      {"slow, roll 2", slow, {{10, 2}}, {"Elm Ridge working slowly"}},
      {"slow, roll 3", slow, {{10, 3}}, {"Elm Ridge in no hurry"}},
      {"slow, roll 4", slow, {{10, 4}}, {"Brown taking his time"}},
      {"slow, roll 5", slow, {{10, 5}}, {"Brown working very slowly"}},
      {"slow, roll 6", slow, {{10, 6}}, {"Brown slow to the line"}},
      {"slow, roll 7", slow, {{10, 7}}, {"slow down offense"}},
      {"slow, no play", [slow] { slow(); Game.OffensePlayCall = "NO-PLAY"; }, {}, {}},
      {"slow without a huddle", [slow, noHuddle] { slow(); noHuddle(); }, {{10, 6}, {10, 10}},
       {"no huddle", "slow down offense"}},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, ShotgunOnceADrivePistolEverySnap) {
  // The second argument is the mark that the shotgun was already told in this drive, the first the
  // number of plays the drive has had.
  const auto shotgun = [](int drivePlays, int mentioned, int backfield) {
    return [=] {
      Game.ShotgunFormation = "Y";
      Game.DrivePlays = static_cast<int16_t>(drivePlays);
      Narration.ShotgunMentioned = static_cast<int16_t>(mentioned);
      Game.BackfieldSet = backfield;
    };
  };
  // Sets no drive mark, since the pistol line does not depend on one.
  const auto pistol = [](int backfield) {
    return [=] {
      Game.PistolFormation = 1;
      Game.BackfieldSet = backfield;
    };
  };
  // With 0 plays in the drive the mark is cleared first, so "shotgun" is told although the mark
  // was 1. Three plays into a drive the same mark silences it without a roll. Backfield sets 5 and
  // 7 silence the shotgun and set 6 the pistol, while sets 4 and 8 let the line through.
  const std::vector<Case> cases = {
      {"first snap of a drive", shotgun(0, 1, 0), {{10, 2}}, {"shotgun"}},
      {"roll 3", shotgun(3, 0, 0), {{10, 3}}, {"shotgun formation"}},
      {"roll 5", shotgun(3, 0, 0), {{10, 5}}, {"Brown from the shotgun"}},
      {"roll 8", shotgun(3, 0, 0), {{10, 8}}, {"Brown in the shotgun"}},
      {"roll 9", shotgun(3, 0, 0), {{10, 9}}, {"shotgun formation"}},
      {"said already in the drive", shotgun(3, 1, 0), {}, {}},
      {"backfield set 5", shotgun(3, 0, 5), {}, {}},
      {"backfield set 7", shotgun(3, 0, 7), {}, {}},
      {"backfield set 4", shotgun(3, 0, 4), {{10, 1}}, {"shotgun"}},
      {"backfield set 8", shotgun(3, 0, 8), {{10, 1}}, {"shotgun"}},
      {"pistol, roll 2", pistol(0), {{10, 2}}, {"pistol formation"}},
      {"pistol, roll 3", pistol(0), {{10, 3}}, {"Brown from the pistol"}},
      {"pistol, roll 4", pistol(0), {{10, 4}}, {"Brown in a pistol formation"}},
      {"pistol, roll 5", pistol(0), {{10, 5}}, {"Brown from the pistol"}},
      {"pistol, backfield set 6", pistol(6), {}, {}},
      {"pistol when the shotgun was said", [pistol] { pistol(0)(); Narration.ShotgunMentioned = 1; }, {{10, 1}},
       {"pistol formation"}},
      {"man in motion", [] { Game.MotionCalled = "Y"; }, {}, {"man in motion"}},
  };
  RunCases(cases);
  // The line leaves the mark for the rest of the drive; a new drive clears it.
  ResetProgramState();
  SetUp();
  // The first call makes the arranging function and the second one runs it: two plays into a
  // drive, not yet told, no special backfield.
  shotgun(2, 0, 0)();
  // Scripted by hand and not through RunCases, which compares lines but does not look at the marks
  // the narration leaves behind.
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(4, 1).ExpectRoll(3, 1).ExpectRoll(2, 2);  // no windy comment
  dice->ExpectRoll(5, 1).ExpectRoll(7, 1);
  for (int p = 1; p <= PhraseCategoryCount; ++p) dice->ExpectRoll(100, 1);
  for (const auto& [n, v] : SituationRolls()) dice->ExpectRoll(n, v);
  // The ten-sided roll is the shotgun line's wording, in the place where RunCases puts a case's
  // early rolls; the real for the keyed runner follows it.
  dice->ExpectRoll(10, 1).ExpectUniform(0.5);
  for (const auto& [n, v] : Quiet) dice->ExpectRoll(n, v);
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(7));  // the run itself
  BuildPlayNarration();
  // The mark was 0 before the play, so it is the told line that set it, and the next snap of the
  // drive will be silent.
  EXPECT_EQ(Narration.ShotgunMentioned, 1);
}

TEST_F(PreSnapSection, DefensiveLooks) {
  // Just the call matters for the prevent cases; everything else stays as in the base play.
  const auto call = [](const char* c) { return [c] { Game.DefensiveCall = c; }; };
  // Gives the defence's score only. The offence stays at 0, so the score is also the margin
  // between the teams.
  const auto goalLine = [](int toGoal, int quarter, int seconds, int score) {
    return [=] {
      Game.DefensiveCall = "GOALLINE";
      Game.YardsToGoal = static_cast<int16_t>(toGoal);
      Game.GameQuarter = quarter;
      Game.QuarterSecondsLeft = seconds;
      Game.TeamScore[2] = static_cast<int16_t>(score);
    };
  };
  // A run-support line names the player in the free safety's slot, here 9. At 50 yards from the
  // goal a roll of 9 is risky (9 + 40 = 49, below 50) and a 10 is not (50 is not below 50). The
  // remark also needs more than 600 seconds in the 4th quarter and a margin under 20; if either
  // fails, the thirty-sided roll is still made but no wording roll follows it.
  const std::vector<Case> cases = {
      {"blitz faked, roll 3", [] { Game.BlitzDisguiseOption = 2; }, {{10, 3}}, {"Lowmoor faking blitz"}},
      {"blitz shown, roll 4", [] { Game.BlitzDisguiseOption = 2; }, {{10, 4}}, {"Lowmoor showing blitz"}},
      {"run support, roll 3",
       [] { Game.RunSupportOn = 1; Game.FreeSafetyFormationSlot = 9; }, {{10, 3}}, {"Def9 in run support"}},
      {"run support, roll 4",
       [] { Game.RunSupportOn = 1; Game.FreeSafetyFormationSlot = 9; }, {{10, 4}}, {"Def9 up in the box"}},
      {"run support, roll 7",
       [] { Game.RunSupportOn = 1; Game.FreeSafetyFormationSlot = 9; }, {{10, 7}}, {"Def9 in the box"}},
      {"prevent on an 8", call("PREVENT"), {{10, 8}}, {}},
      {"prevent on a 9", call("PREVENT"), {{10, 9}, {10, 3}}, {"Lowmoor in a prevent"}},
      {"prevent on a 10", call("PREVENT"), {{10, 10}, {10, 4}}, {"prevent defense"}},
      // Goal-line defence far from the goal: risky while 50 > RandomRoll(30) + 40.
      {"goal line, roll 3", goalLine(5, 1, 900, 0), {{10, 3}, {30, 30}}, {"stacked line"}},
      {"goal line, roll 4", goalLine(5, 1, 900, 0), {{10, 4}, {30, 30}}, {"Lowmoor stacked the line"}},
      {"goal line, roll 6", goalLine(5, 1, 900, 0), {{10, 6}, {30, 30}}, {"goal line defense"}},
      {"risky, roll 3", goalLine(50, 1, 900, 0), {{10, 6}, {30, 9}, {10, 3}}, {"goal line defense", "very risky defense"}},
      {"risky, roll 4", goalLine(50, 1, 900, 0), {{10, 6}, {30, 9}, {10, 4}}, {"goal line defense", "gutsy defense here"}},
      {"risky, roll 5", goalLine(50, 1, 900, 0), {{10, 6}, {30, 9}, {10, 5}},
       {"goal line defense", "pretty risky defense here!"}},
      {"not far enough", goalLine(50, 1, 900, 0), {{10, 6}, {30, 10}}, {"goal line defense"}},
      {"4th quarter, 601 s", goalLine(50, 4, 601, 0), {{10, 6}, {30, 9}, {10, 3}}, {"goal line defense", "very risky defense"}},
      {"4th quarter, 600 s", goalLine(50, 4, 600, 0), {{10, 6}, {30, 9}}, {"goal line defense"}},
      {"3rd quarter, 100 s", goalLine(50, 3, 100, 0), {{10, 6}, {30, 9}, {10, 3}}, {"goal line defense", "very risky defense"}},
      {"19 points apart", goalLine(50, 1, 900, 19), {{10, 6}, {30, 9}, {10, 3}}, {"goal line defense", "very risky defense"}},
      {"20 points apart", goalLine(50, 1, 900, 20), {{10, 6}, {30, 9}}, {"goal line defense"}},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, TheAudibleAndWhoCallsIt) {
  // Sets both audible flags; the arguments change who stands behind the centre and so who calls
  // it.
  const auto audible = [](int directSnap, int backfield) {
    return [=] {
      Game.AudibleCalled = 1;
      Game.AudibleApplied = 1;
      Game.DirectSnapSlot = directSnap;
      Game.BackfieldSet = backfield;
    };
  };
  // With an audible the signals line is not said (its roll is still drawn).
  const Rolls afterAudible = {{5, 1}, {3, 2}, {3, 2}, {3, 2}, {3, 2}};
  // Brown calls it unless the direct snap goes to another slot (Off2 for slot 2) or the backfield
  // set is 7, where the first back calls it even with a direct snap to slot 2. One flag alone
  // gives no audible line but still silences the signals: their roll comes up 1 and no wording
  // roll follows. In the free play case the audible's roll moves from the early list to the end of
  // the late one.
  const std::vector<Case> cases = {
      {"roll 1", audible(0, 0), {{10, 1}}, {"Brown calling an audible"}, afterAudible},
      {"roll 2", audible(0, 0), {{10, 2}}, {"Brown changing the play"}, afterAudible},
      {"roll 4", audible(0, 0), {{10, 4}}, {"Brown changing the play"}, afterAudible},
      {"roll 5", audible(0, 0), {{10, 5}}, {"Brown making changes at the line"}, afterAudible},
      {"roll 6", audible(0, 0), {{10, 6}}, {"Brown calling an audible"}, afterAudible},
      {"roll 10", audible(0, 0), {{10, 10}}, {"Brown calling an audible"}, afterAudible},
      {"direct snap", audible(2, 0), {{10, 1}}, {"Off2 behind center", "Off2 calling an audible"}, afterAudible},
      {"backfield set 7", audible(0, 7), {{10, 1}}, {"Off1 calling an audible"}, afterAudible},
      {"direct snap and set 7", audible(2, 7), {{10, 1}}, {"Off2 behind center", "Off1 calling an audible"},
       afterAudible},
      {"backfield set 17", audible(0, 17), {{10, 1}}, {"single wing formation", "Brown calling an audible"},
       afterAudible},
      {"only called", [] { Game.AudibleCalled = 1; }, {}, {}, afterAudible},
      {"only applied", [] { Game.AudibleApplied = 1; }, {}, {}, afterAudible},
      // A free play: the jump is told after the drive lines, then the audible, with the
      // first back calling it in a single wing.
      {"free play, single wing",
       [audible] { audible(0, 17)(); Game.FreePlayPending = 1; }, {}, {"single wing formation", "Lowmoor jumped",
                                                                       "Off1 calling an audible"},
       {{5, 1}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {10, 1}, {10, 1}}},
  };
  RunCases(cases);
  // The line is the audible's marker.
  ResetProgramState();
  SetUp();
  Formations.OffenseFormationReceivers[1] = 3;
  audible(0, 2)();
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(4, 1).ExpectRoll(3, 1).ExpectRoll(2, 2);  // no windy comment
  dice->ExpectRoll(5, 1).ExpectRoll(7, 1);
  for (int p = 1; p <= PhraseCategoryCount; ++p) dice->ExpectRoll(100, 1);
  for (const auto& [n, v] : SituationRolls()) dice->ExpectRoll(n, v);
  // The wording roll of the audible. The trips line before it needs no roll, so the script has
  // nothing for it.
  dice->ExpectRoll(10, 1).ExpectUniform(0.5);
  for (const auto& [n, v] : afterAudible) dice->ExpectRoll(n, v);
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(7));  // the run itself
  BuildPlayNarration();
  Lines written = Written();
  // Two lines are needed before the list is cut to two, for the same reason as in RunCases.
  ASSERT_GE(written.size(), 2u);
  written.resize(2);
  EXPECT_EQ(written, (Lines{"trips left", "Brown calling an audible"}));
  // The marker holds the line's number counted from 1, the same count as NarrationLines.
  EXPECT_EQ(Narration.AudibleNarrationLine, 2);
}

TEST_F(PreSnapSection, AMismatchOnALinebacker) {
  // Off3, in a receiver's slot, carries; Def7 covers him.
  const auto mismatch = [](const char* receiverLabel, const char* defenderLabel, int defender) {
    return [=] {
      // Player and slot are both 3, so the covering defender is looked up under slot 3 and the
      // line names Off3.
      Game.BallCarrier = 3;
      Game.BallCarrierSlot = 3;
      Game.CoveringDefender[3] = static_cast<int16_t>(defender);
      Formations.OffenseSlotPositions[3][1] = receiverLabel;
      // The label always goes on defence slot 7, while the defender's number varies. Defender 40
      // is in no lineup slot and therefore has no label to look at.
      Formations.DefenseSlotPositions[7][1] = defenderLabel;
    };
  };
  // A roll of 2 makes it a "big mismatch", 3 and 10 a plain one. The line needs a linebacker label
  // (LB, OLB or ILB) on the defender and a receiver's label on the slot; the other rows fail one
  // of these and draw nothing.
  const std::vector<Case> cases = {
      {"linebacker, roll 2", mismatch("WR", "LB", 7), {{10, 2}}, {"Off3 with a big mismatch"}},
      {"outside linebacker, roll 3", mismatch("WR", "OLB", 7), {{10, 3}}, {"Off3 with a mismatch"}},
      {"inside linebacker, roll 10", mismatch("WR", "ILB", 7), {{10, 10}}, {"Off3 with a mismatch"}},
      {"a corner", mismatch("WR", "CB", 7), {}, {}},
      {"a tight end", mismatch("TE", "LB", 7), {}, {}},
      {"a defender not on the field", mismatch("WR", "LB", 40), {}, {}},
      {"no defender", mismatch("WR", "LB", 0), {}, {}},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, TheKeyedRunner) {
  // Off2 has 10 carries in this game and 150 in 9 games of his real season: 150 / 9.1 = 16.48
  // carries a game, against 10 + 10 x the real drawn.
  const auto keyed = [](int runner) {
    // Gives the runner the carries of both sets: 10 in this game and 150 in 9 real games.
    return [=] {
      Game.KeyedRunner = static_cast<int16_t>(runner);
      League.SlotPlayerStats[GameStatSet][1][runner].RushAttempts = 10;
      League.SlotPlayerStats[RealStatSet][1][runner].RushAttempts = 150;
      League.SlotPlayerStats[RealStatSet][1][runner].Games = 9;
    };
  };
  // Takes its list by value, so it can add the quiet rolls to its own copy and return that.
  const auto then = [](Rolls r) {
    r.insert(r.end(), Quiet.begin(), Quiet.end());
    return r;
  };
  // The real decides close to the edge: 0.64 gives 10 + 6.4 = 16.4, below 16.48, so the line is
  // told, while 0.65 gives 16.5 and it is not. Before that a 1 on three sides is needed, and then
  // a ten-sided roll that 10 carries pass with a 5 but not with a 6. The quarterback is dropped
  // right after the first roll.
  const std::vector<Case> cases = {
      {"roll 2", keyed(2), {}, {"they're watching for Off2"}, then({{3, 1}, {10, 5}, {10, 2}}), 0.64},
      {"roll 3", keyed(2), {}, {"all eyes on Off2"}, then({{3, 1}, {10, 5}, {10, 3}}), 0.5},
      {"roll 5", keyed(2), {}, {"they're looking for Off2"}, then({{3, 1}, {10, 5}, {10, 5}}), 0.5},
      {"not this time", keyed(2), {}, {}, then({{3, 2}}), 0.5},
      {"more carries asked than he has", keyed(2), {}, {}, then({{3, 1}, {10, 6}}), 0.5},
      {"real carries not above the mark", keyed(2), {}, {}, then({{3, 1}, {10, 5}}), 0.65},
      {"the quarterback", keyed(6), {}, {}, then({{3, 1}}), 0.5},
  };
  RunCases(cases);
  // Each case begins with a reset, so this looks at what the last one left, the quarterback, for
  // whom no line was told.
  EXPECT_EQ(Narration.FocusPlayerMentioned, 0);
}

TEST_F(PreSnapSection, TheSignals) {
  // Replaces only the name in slot 6, to steer the length of the line.
  const auto quarterback = [](const char* name) { return [name] { League.PlayerLastNames[1][6] = name; }; };
  // The rolls after the signals, that is the quiet list without its first entry, because each case
  // here scripts the signals itself.
  const Rolls rest = {{3, 2}, {3, 2}, {3, 2}, {3, 2}};
  const auto signals = [&rest](Rolls r) {
    r.insert(r.end(), rest.begin(), rest.end());
    return r;
  };
  // The wording adds 22 characters to the name: 18 + 22 = 40 is kept if the two-sided roll allows
  // it, and 19 + 22 = 41 is not. The long name therefore skips the two-sided roll and goes
  // straight to the ten-sided one for a shorter wording.
  const std::vector<Case> cases = {
      {"as called", [] {}, {}, {"Brown calls out the signals"}, signals({{5, 1}, {2, 2}})},
      {"rewritten, roll 3", [] {}, {}, {"Brown calling signals"}, signals({{5, 1}, {2, 1}, {10, 3}})},
      {"rewritten, roll 4", [] {}, {}, {"Brown at the line"}, signals({{5, 1}, {2, 1}, {10, 4}})},
      // 18 letters make the line 40 characters; 19 make it too long to keep.
      {"40 characters", quarterback("Abcdefghijklmnopqr"), {}, {"Abcdefghijklmnopqr calls out the signals"},
       signals({{5, 1}, {2, 2}})},
      {"41 characters", quarterback("Abcdefghijklmnopqrs"), {}, {"Abcdefghijklmnopqrs calling signals"},
       signals({{5, 1}, {10, 1}})},
      {"not said", [] {}, {}, {}, signals({{5, 2}})},
  };
  RunCases(cases);
}

TEST_F(PreSnapSection, TheDriveSummary) {
  // The last argument writes lines before the narration starts. They stay in front of the play's
  // own lines, as BuildPlayNarration adds to what is there.
  const auto drive = [](int plays, int yards, int seconds, int linesBefore) {
    return [=] {
      Game.DrivePlays = static_cast<int16_t>(plays);
      Game.DriveYards = static_cast<int16_t>(yards);
      Game.DriveSecondsElapsed = static_cast<int16_t>(seconds);
      for (int i = 1; i <= linesBefore; ++i) OpenNarrationLine("earlier " + std::to_string(i));
    };
  };
  // Signals, snap sound and weather say nothing; the summary's draws; no clock line.
  const auto summary = [](Rolls r) {
    // The first three entries are the signals, the snap sound and the weather, and the one added
    // at the end is the clock line; the case's own rolls go between them.
    Rolls all = {{5, 2}, {3, 2}, {3, 2}};
    all.insert(all.end(), r.begin(), r.end());
    all.push_back({3, 2});
    return all;
  };
  // The time is minutes and two-digit seconds: 245 s is 4:05, 9 s is 0:09 and 600 s is 10:00.
  // Eight plays pass on a five-sided roll of 2 and fail on a 3, and 40 yards are enough where 39
  // are not. Four lines before the summary still leave room for it and five do not. The yards and
  // the lines are looked at after the first two rolls, so those stay in the script of the silent
  // cases.
  const std::vector<Case> cases = {
      {"short wording", drive(8, 40, 245, 0), {}, {"8 play 40 yard drive", "they've used 4:05 on the clock"},
       summary({{3, 1}, {5, 2}, {10, 3}, {10, 3}})},
      {"long wording", drive(8, 40, 245, 0), {}, {"current drive: 8 plays, 40 yards", "4:05 off the clock"},
       summary({{3, 1}, {5, 2}, {10, 4}, {10, 4}})},
      {"nine seconds", drive(8, 60, 9, 0), {}, {"8 play 60 yard drive", "0:09 off the clock"},
       summary({{3, 1}, {5, 2}, {10, 1}, {10, 10}})},
      {"ten minutes", drive(12, 60, 600, 0), {}, {"12 play 60 yard drive", "10:00 off the clock"},
       summary({{3, 1}, {5, 5}, {10, 1}, {10, 10}})},
      {"not this time", drive(8, 40, 245, 0), {}, {}, summary({{3, 2}})},
      {"plays not above the roll", drive(8, 40, 245, 0), {}, {}, summary({{3, 1}, {5, 3}})},
      {"39 yards", drive(8, 39, 245, 0), {}, {}, summary({{3, 1}, {5, 2}})},
      {"4 lines before", drive(8, 40, 245, 4), {},
       {"earlier 1", "earlier 2", "earlier 3", "earlier 4", "8 play 40 yard drive", "4:05 off the clock"},
       summary({{3, 1}, {5, 2}, {10, 1}, {10, 4}})},
      {"5 lines before", drive(8, 40, 245, 5), {}, {"earlier 1", "earlier 2", "earlier 3", "earlier 4", "earlier 5"},
       summary({{3, 1}, {5, 2}})},
  };
  RunCases(cases);
}

// The score line: its team and wording are drawn before every snap, in the same order whether
// or not the line is told; its text names the drawn team with the drawn wording. The 3rd
// quarter at 15:00, so no time line; the down and distance and the confused defence say
// nothing.
TEST_F(PreSnapSection, TheScoreLine) {
  // Has a layout of its own because these cases vary the draws that SituationRolls fixes: the
  // team's name, the wording and the roll that tells the line.
  struct ScoreCase {
    std::string what;
    int offense;       // the side with the ball
    int score1;        // Elm Ridge's score
    int score2;        // Lowmoor's score
    Rolls teamRolls;   // the home side's name draws
    Rolls wording;     // the wording, and at 0-0 the scoreless roll
    int flag;          // the 3rd quarter's score-line roll: 1 tells it
    Lines lines;
  };
  // The margin is the difference of the scores, 8 - 3 = 5 or 10 - 3 = 7, seen from the team with
  // the ball. Side 2 first draws its name: a 2 gives the location, a 1 then a 2 the nickname, two
  // 1s the other nickname. Side 1 has no such rolls. The last two rows make the same rolls and
  // differ only in the final flag, so telling the line does not change the dice order.
  const std::vector<ScoreCase> cases = {
      {"ahead by", 1, 8, 3, {}, {{10, 1}}, 1, {"Elm Ridge ahead by 5"}},
      {"leads by", 1, 8, 3, {}, {{10, 4}}, 1, {"Elm Ridge leads by 5"}},
      {"up", 1, 8, 3, {}, {{10, 5}}, 1, {"Elm Ridge up 5"}},
      {"by", 1, 8, 3, {}, {{10, 10}}, 1, {"Elm Ridge by 5"}},
      {"down by", 1, 3, 10, {}, {{10, 2}}, 1, {"Elm Ridge down by 7"}},
      {"down", 1, 3, 10, {}, {{10, 3}}, 1, {"Elm Ridge down 7"}},
      {"trailing by", 1, 3, 10, {}, {{10, 9}}, 1, {"Elm Ridge trailing by 7"}},
      {"tie score", 1, 7, 7, {}, {{10, 6}}, 1, {"tie score"}},
      {"still scoreless", 1, 0, 0, {}, {{10, 6}, {5, 2}}, 1, {"still scoreless"}},
      {"no score", 1, 0, 0, {}, {{10, 6}, {5, 3}}, 1, {"no score"}},
      {"home side by location", 2, 3, 10, {{3, 2}}, {{10, 1}}, 1, {"Lowmoor ahead by 7"}},
      {"home side by nickname", 2, 3, 10, {{3, 1}, {3, 2}}, {{10, 1}}, 1, {"Hawks ahead by 7"}},
      {"home side by its other nickname", 2, 3, 10, {{3, 1}, {3, 1}}, {{10, 1}}, 1, {"Birds ahead by 7"}},
      {"drawn, not told", 2, 3, 10, {{3, 1}, {3, 1}}, {{10, 1}}, 2, {}},
      {"drawn at 0-0, not told", 1, 0, 0, {}, {{10, 6}, {5, 2}}, 2, {}},
  };
  for (const ScoreCase& c : cases) {
    ResetProgramState();
    SetUp();
    // Links side 2 to team number 5, whose coach record holds the other nickname; without the link
    // "Birds" could not be found.
    League.SlotTeamNumber[2] = 5;
    League.CoachRecords[5].AlternateNickname = "Birds";
    Game.OffenseSide = static_cast<uint16_t>(c.offense);
    // The sides are 1 and 2, so 3 minus one of them is the other.
    Game.DefenseSide = static_cast<uint16_t>(3 - c.offense);
    Game.TeamScore[1] = c.score1;
    Game.TeamScore[2] = c.score2;
    Game.GameQuarter = 3;
    {
      test::ScriptedDiceScope dice;
      dice->ExpectRoll(50, 2);                     // no huddle-break line
      dice->ExpectRoll(700, 1).ExpectRoll(7, 2);  // no time line
      // The name is drawn before the wording, and both before the roll that decides whether the
      // line is told.
      for (const auto& [n, v] : c.teamRolls) dice->ExpectRoll(n, v);
      for (const auto& [n, v] : c.wording) dice->ExpectRoll(n, v);
      dice->ExpectRoll(10, c.flag);
      dice->ExpectRoll(2, 1);  // the early down says nothing
      for (int n : {2500, 50, 100, 150}) dice->ExpectRoll(n, n);
      // Runs the pre-snap part alone and not the whole play, so the script starts at the
      // huddle-break roll and needs no generator for the rolls of a run.
      DescribePreSnap();
    }
    // Compares the complete list, as no run lines follow here; an extra line would fail the case.
    EXPECT_EQ(Written(), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace gv
