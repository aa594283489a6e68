#pragma once
// A small game for the human offence's panel, boxes and pick: side 1 (team 5, "Rivertown")
// has the ball against side 2 (team 6, "Lakeport") in formation 3 (RB, RB, WR, WR, TE, QB),
// both coached by the user, second and 7 at the opponent's 40 in the second quarter with the
// clock stopped. The players have plausible real seasons; every call the pick hands on is
// recorded in `calls`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"
#include "coaching/PlayCallingServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "session/InternetLink.h"
#include "league/SessionFlags.h"
#include "session/InternetLink.h"
#include "platform/Services.h"
#include "support/PeerCalls.h"
#include "support/TestSupport.h"

namespace gv::test {

inline constexpr int Formation = 3;
inline constexpr int Kicker = 40, Holder = 41, Punter = 42, Returner = 60, Returner2 = 61;
// The roster slot in lineup slot s (1..6) of the offence.
inline int SkillPlayer(int s) { return 10 + s; }

// A GameUi that counts the poor-call warnings and answers them with `warningAnswer`.
class CountingGameUi final : public HeadlessGameUi {
 public:
  int warnings = 0;
  int warningAnswer = 6;
  int ShowPoorCallWarning() override {
    ++warnings;
    return warningAnswer;
  }
};

class HumanOffenseTest : public ::testing::Test {
 protected:
  std::vector<std::string> calls;
  HeadlessMessages* messages = nullptr;
  std::shared_ptr<CountingGameUi> ui;

  PlayerSeasonStats& Real(int p, int side = 1) { return League.SlotPlayerStats[RealStatSet][side][p]; }

  void Player(int p, const char* first, const char* last, const char* position, int side = 1) {
    League.PlayerFirstNames[side][p] = first;
    League.PlayerLastNames[side][p] = last;
    League.SlotPlayerIds[side][p].OffensePosition = position;
    League.FatigueMeter[side][p] = 100;
    Real(p, side).Games = 16;
  }

  void SetUp() override {
    ResetProgramState();
    messages = &UseHeadlessServices();
    ui = std::make_shared<CountingGameUi>();
    SetGameUi(ui);
    InitFormationTables();
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    League.SlotTeam[1].LocationName = "Rivertown";
    League.SlotTeam[2].LocationName = "Lakeport";
    League.SlotTeam[2].Abbreviation = "LAK";
    League.SlotTeam[1].SeasonYear = 1985;
    League.SlotTeam[2].SeasonYear = 1985;
    League.SlotTeam[1].TeamType = "P";
    League.TeamMiscRecords[5].HomeBackColor = RgbColour(0, 0, 128);
    League.TeamMiscRecords[5].HomeTextColor = RgbColour(255, 255, 255);
    League.TeamMiscRecords[6].HomeBackColor = RgbColour(128, 0, 0);
    League.TeamMiscRecords[6].HomeTextColor = RgbColour(255, 255, 0);
    League.GamePlans[6].DeepPuntReturners = 1;
    LeagueRules.RulesYear = 1985;
    LeagueRules.PrePlayAnalysis = 1;
    LeagueRules.AllowQbKneels = 1;
    LeagueRules.AllowQbSpikes = 1;
    for (int f = 1; f <= 16; ++f) LeagueRules.DefenseFormationsAllowed[f] = 1;

    GameForm.At("PlayListBox").Visible = false;  // as the window loads it
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 600;
    Game.ClockStopped = "Y";
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.YardsToGoal = 40;
    Game.OffenseFormation = Formation;
    Game.DefenseFormation = 1;
    Game.StrongSide = "R";
    Game.PlayClockLabelVisible = false;
    Game.PoorCallWarningOn[1] = 1;
    Game.PoorCallWarningOn[2] = 1;
    Game.TimeoutsLeft[1] = 3;
    Game.AudiblesLeft[1] = 2;
    Game.DrivePlays = 3;

    const char* names[] = {"Ames", "Boyd", "Smith", "Jones", "Tate", "Quinn"};
    const char* positions[] = {"RB", "RB", "WR", "WR", "TE", "QB"};
    for (int s = 1; s <= 6; ++s) {
      const int p = SkillPlayer(s);
      League.OffenseLineups[1][Formation][s] = static_cast<uint8_t>(p);
      Player(p, "Al", names[s - 1], positions[s - 1]);
    }
    for (int s = 7; s <= 11; ++s) {
      League.OffenseLineups[1][Formation][s] = static_cast<uint8_t>(20 + s);
      Player(20 + s, "Lin", "Man", "T");
    }
    for (int s = 1; s <= 11; ++s) {
      const int p = League.OffenseLineups[1][Formation][s];
      League.OffenseLineups[1][1][s] = static_cast<uint8_t>(p);
      // Regulars who play in every situation: the per-snap substitution keeps them.
      League.DepthCharts[1][p][Formation] = static_cast<uint8_t>(s);
      for (int k = 1; k <= 5; ++k) League.SlotPlayerUsage[1][p].OffenseSlotFlags[k] = 1;
    }
    for (int s = 1; s <= 2; ++s) {
      Real(SkillPlayer(s)).RushAttempts = 200;
      Real(SkillPlayer(s)).RushYards = 900;
      Real(SkillPlayer(s)).RushLong = 45;
    }
    for (int s = 3; s <= 5; ++s) {
      Real(SkillPlayer(s)).Receptions = 60;
      Real(SkillPlayer(s)).ReceivingYards = 800;
      Real(SkillPlayer(s)).ReceivingLong = 60;
    }
    PlayerSeasonStats& qb = Real(SkillPlayer(6));
    qb.PassAttempts = 450;
    qb.PassCompletions = 270;
    qb.PassYards = 3300;
    qb.PassTouchdowns = 22;
    qb.PassInterceptions = 12;
    qb.TimesSacked = 30;
    qb.RushAttempts = 30;
    qb.RushYards = 90;

    Player(Kicker, "Kurt", "Boot", "K");
    Player(Holder, "Hal", "Hold", "QB");
    Player(Punter, "Pat", "Kick", "P");
    League.FieldGoalKicker[1] = Kicker;
    League.HolderPlayer[1] = Holder;
    League.Punter[1] = Punter;
    Real(Kicker).FieldGoalsAttempted = 30;
    Real(Kicker).FieldGoalsMade = 24;
    Real(Kicker).FieldGoalLong = 52;
    Real(Punter).Punts = 80;
    Real(Punter).PuntYards = 3400;
    Player(Returner, "Ray", "Run", "WR", 2);
    Player(Returner2, "Ron", "Back", "WR", 2);
    League.PuntReturner1[2] = Returner;
    League.PuntReturner2[2] = Returner2;
    Real(Returner, 2).PuntReturns = 30;
    Real(Returner, 2).PuntReturnYards = 270;
    Real(Returner, 2).PuntReturnLong = 40;

    const auto record = [this](const char* what) {
      return [this, what] { calls.push_back(std::string(what) + " " + Game.PlayboxState + " " + Game.OffensePlayCall); };
    };
    PlayCalling.ProcessPlayCall = record("ProcessPlayCall");
    Engine.SetPlaybox = record("SetPlaybox");
    // The client's calls leave through the connection: each is recorded as it goes, with the
    // play box it answers.
    InternetLink.Transport = [this](const std::string&, const std::string& message) {
      calls.push_back(test::PeerCallSender(message) + " " + Game.PlayboxState + " " + Game.OffensePlayCall);
    };
    Sequencer.ChooseComputerPuntReturnSetup = [] {};
  }

  void TearDown() override { SetGameUi(nullptr); }

  FormControl& Control(const char* name, int index = 0) { return GameForm.At(name, index); }
  const std::vector<std::string>& Rows() { return GameForm.At("PlayList").Items; }
  // Picks row `index` of the play box.
  void Pick(int index) {
    GameForm.At("PlayList").ListIndex = index;
    SelectPlayFromList();
  }
  // The texts of the messages shown so far.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : messages->log) texts.push_back(m.text);
    return texts;
  }
};

}  // namespace gv::test
