#pragma once
// The routines the snap sequencer calls through one table: the computer coaches and their
// kicking-game calls, the audible decision, the play routines of the scrimmage and the
// kicking game, the coin toss, the end of the game, the game-day roster, sounds and the
// internet messages. Each entry defaults to its real routine. Tests replace entries to see
// what the sequencer asks for and in what order. The internet messages (the play box, the
// play calls, whose turn it is) are called directly (internet/InternetPlay.h).
#include <functional>
#include <string>

namespace gv {

struct SequencerServices {
  // ---- Computer coaches (each leaves its call in the play-call record) ----
  // Default: the computer offensive coach (coaching/ComputerOffense.h).
  std::function<void()> ChooseComputerOffensePlay;
  // Default: the computer defensive coach (coaching/DefenseCoach.h).
  std::function<void()> ChooseComputerDefensePlay;
  // Re-pick the receiving side's returners (defaults: coaching/KickingCalls.h, as are the
  // kicking-game calls below).
  std::function<void()> ChooseComputerKickReturnSetup;
  std::function<void()> ChooseComputerPuntReturnSetup;
  // Kickoff call of a computer kicking side.
  std::function<void()> ChooseComputerKickoffCall;
  // Onside watch of a computer receiving side.
  std::function<void()> ChooseComputerOnsideWatch;
  // Punt kind in "PUNT" and after a computer "PT" call (with a possible fake).
  std::function<void()> ChooseComputerPuntCall;
  std::function<void()> ChooseComputerFakePuntCall;
  // Punt-return call of a computer receiving side.
  std::function<void()> ChooseComputerPuntReturnCall;
  // Try choice of a computer scoring side: "TRYONE" (SpecialTeamsChoice 1) or "TRYTWO"
  // (SpecialTeamsChoice 2).
  std::function<void()> ChooseComputerTryChoice;
  // The audible decision after a computer defence's call: true when an audible is called.
  // Default: DecideAudibleAfterComputerDefense.
  std::function<bool()> DecideAudible;
  // The lineup services the sequencer runs (defaults: the roster area's routines).
  std::function<void()> SubstituteDefenseForSnap;
  std::function<void()> BuildTeamLineups;
  std::function<void()> AutofillTeamLineups;
  std::function<void()> TallyTeamRoster;
  std::function<void()> SetGameDayActiveRoster;

  // ---- Play routines (each sets the result, the spot and the next play-box state) ----
  // Default: the scrimmage snap of the game flow.
  std::function<void()> RunScrimmagePlay;
  // Default: the kickoff play (engine/specialteams/KickoffPlay.h).
  std::function<void()> RunKickoffPlay;
  // Default: the punt play (engine/specialteams/PuntPlay.h).
  std::function<void()> RunPuntPlay;
  // Default: the field-goal play (engine/specialteams/FieldGoalPlay.h).
  std::function<void()> RunFieldGoalPlay;
  // Default: the try play (engine/specialteams/ExtraPointPlay.h).
  std::function<void()> RunExtraPointPlay;
  // The field-goal chance of the kicker (real-season rate, longest kick) from
  // FieldGoalDistance: leaves FieldGoalChance and returns "G", "M", "BK" or "F". Default:
  // the field-goal formula (engine/specialteams/FieldGoalFormula.h).
  std::function<std::string(double& rate, double& longest)> ComputeFieldGoalResult;
  // Coin toss and the winner's choice. Defaults: the game flow's TossCoin and
  // ResolveCoinTossChoice (tests script them).
  std::function<void()> TossCoin;
  std::function<void()> ResolveCoinTossChoice;
  // Posts the ended game. Default: the end of game's FinishGame (stats/FinishGame.h).
  std::function<void()> FinishGame;

  // ---- Sounds of a shown game (default: the game sounds) ----
  std::function<void(int soundCode)> PlayGameSound;
  std::function<void()> PlayCrowdRally;

  SequencerServices();
};

extern SequencerServices Sequencer;

}  // namespace gv
