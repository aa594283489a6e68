// The pick from the offence's play box: the selected row and the panel become the snap's
// call; the questions, refusals and the poor-call warning that belong to it are asked here,
// and the call is handed on. The draws that make the call take the game's dice.
#include <string>

#include "session/PeerMessages.h"
#include "coaching/ComputerOffense.h"
#include "coaching/HumanPlayCall.h"
#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/PlaySelection.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "session/GameScreen.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueLoad.h"
#include "platform/Dice.h"
#include "platform/Services.h"

namespace gv {

using namespace panel;

namespace {

bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
// The two plain fakes belong to the punt unit. PUNTQUICK is not listed, so a quick kick is handed
// on at the end of SelectPlayFromList like an ordinary play.
bool PuntUnitCall(const std::string& c) { return IsOneOf(c, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"}); }
// Whole words are compared, so FAKERUN-HOLDER is a field-goal call while plain FAKERUN stays with
// the punt unit.
bool FieldGoalUnitCall(const std::string& c) {
  return IsOneOf(c, {"FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"});
}
std::string DrawnSide() { return RandomRoll(2) == 1 ? "R" : "L"; }

// The route of a player-box pass drawn by the roll (backs run flats and hitches).
std::string PlayerBoxRoute(const std::string& call, bool back) {
  // One roll of ten decides. For SHORT a back gets FLAT on 3 to 5 and 8 to 10, six times in ten;
  // another player gets CROSS on 5 and 8 to 10, four times in ten.
  const int roll = RandomRoll(10);
  if (call == "SHORT") {
    if (roll <= 2) return "OUT";
    if (roll <= 4) return back ? "FLAT" : "SLANT";
    if (roll == 5) return back ? "FLAT" : "CROSS";
    if (roll <= 7) return "HITCH";
    return back ? "FLAT" : "CROSS";
  }
  // MEDIUM and LONG share this table: a back gets HITCH six times in ten, while for other players
  // the five routes are equally likely.
  if (roll <= 2) return "OUT";
  if (roll <= 4) return back ? "HITCH" : "SLANT";
  if (roll <= 6) return "HITCH";
  if (roll <= 8) return "FLY";
  return back ? "HITCH" : "CROSS";
}

struct WordRow {
  const char* word;
  const char* call;
  const char* route;
  const char* side;
};
// Words that decide the play completely. A match writes all three fields, so an empty route or
// side clears that field.
constexpr WordRow FixedWords[] = {
    {"DRAW", "DRAW", "", ""},           {"DIVE", "DIVE", "", ""},              {"TRAP-L", "TRAP", "", "L"},
    {"TRAP-R", "TRAP", "", "R"},        {"OFF TKLE-L", "OFFTACKLE", "", "L"},  {"OFF TACKLE-L", "OFFTACKLE", "", "L"},
    {"OFF TKLE-R", "OFFTACKLE", "", "R"}, {"OFF TACKLE-R", "OFFTACKLE", "", "R"}, {"SWEEP-L", "SWEEP", "", "L"},
    {"SWEEP-R", "SWEEP", "", "R"},      {"PITCH-L", "PITCH", "", "L"},         {"PITCH-R", "PITCH", "", "R"},
    {"QB BOOTLEG", "BOOTLEG", "", ""},  {"BOOTLEG", "BOOTLEG", "", ""},        {"SNEAK", "QBSNEAK", "", ""},
    {"TAKE SAFETY", "TAKESAFETY", "", ""}, {"TAKE SAFET", "TAKESAFETY", "", ""}, {"QUICK KICK", "PUNTQUICK", "", ""},
    {"SCREEN", "SCREEN", "", ""},       {"SHORT-FLAT", "SHORT", "FLAT", ""},   {"SHO-CROSS", "SHORT", "CROSS", ""},
    {"SHO-OUT", "SHORT", "OUT", ""},    {"SHO-SLANT", "SHORT", "SLANT", ""},   {"SHO-HITCH", "SHORT", "HITCH", ""},
    {"MED-CROSS", "MEDIUM", "CROSS", ""}, {"MED-OUT", "MEDIUM", "OUT", ""},    {"MED-SLANT", "MEDIUM", "SLANT", ""},
    {"MED-HITCH", "MEDIUM", "HITCH", ""}, {"MED-FLY", "MEDIUM", "FLY", ""},    {"LONG-CROSS", "LONG", "CROSS", ""},
    {"LONG-OUT", "LONG", "OUT", ""},    {"LONG-SLANT", "LONG", "SLANT", ""},   {"LONG-HITCH", "LONG", "HITCH", ""},
    {"LONG-FLY", "LONG", "FLY", ""},    {"BOMB-FLY", "BOMB", "FLY", ""},       {"BOMB-POST", "BOMB", "POST", ""},
    {"ZONE SEAM", "SEAM", "", ""},      {"ISOLATE MAN", "ISOLATE", "", ""}};

// The player branch: the word of the row becomes the call.
void PlayerBranchWord(const std::string& word, int slot) {
  // These words carry no side, so the dice pick one; the forms ending in -L or -R are found in
  // FixedWords instead.
  if (IsOneOf(word, {"TRAP", "OFF TKLE", "SWEEP", "PITCH"})) {
    Game.OffensePlayCall = word == "OFF TKLE" ? "OFFTACKLE" : word;
    Game.RunDirection = DrawnSide();
    return;
  }
  if (IsOneOf(word, {"SHORT", "MEDIUM", "LONG"})) {
    Game.OffensePlayCall = word;
    Game.PassRoute = PlayerBoxRoute(word, Label(slot) == "RB");
    // Set where the dice pick the route; a row that names its own route, such as SHO-OUT, leaves
    // the flag as it was.
    Game.TrackerExempt = 1;
    return;
  }
  if (word == "BOMB") {
    Game.OffensePlayCall = "BOMB";
    Game.PassRoute = RandomRoll(2) == 1 ? "POST" : "FLY";
    Game.TrackerExempt = 1;
    return;
  }
  if (word == "PUSH") {
    Game.OffensePlayCall = "PUSH";
    // Drops any shotgun, pistol or backfield choice that was made before this pick.
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
    Game.BackfieldSet = 0;
    return;
  }
  if (word == "KNEEL") {
    Game.OffensePlayCall = "QBKNEEL";
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
    for (int k : {1, 3}) {
      FormControl& option = Control("OffOption", k);
      Paint(option, OptionOffBackColor, BlackColour);
      option.FontBold = false;
    }
    CurrentGameUi().RedrawField();
    return;
  }
  if (word == "SPIKE BALL") {
    Game.OffensePlayCall = "SPIKE";
    // The hurry box's own handling applies the hurry-up.
    Control("HurryCheck").Checked = true;
    return;
  }
  for (const WordRow& r : FixedWords) {
    if (word != r.word) continue;
    Game.OffensePlayCall = r.call;
    Game.PassRoute = r.route;
    Game.RunDirection = r.side;
    return;
  }
  // Any other word leaves the call the box left ("DELAY" after a quarterback's box).
}

// A back or tight end counts only when split wide; a quarterback does not count.
bool QualifiesForHailMary(int s) {
  const std::string label = Label(s);
  const int p = SlotPlayer(s);
  return label == "WR" || (label == "RB" && SplitWideBack(p)) || (label == "TE" && SplitWideTightEnd(p));
}

// Any answer but No counts as consent. The raw answer is also left in
// LeagueTables.MessageBoxAnswer.
bool Ask(const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::None) {
  const MsgAnswer answer = ShowMessage(text, title, MsgButtons::YesNo, icon);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
  return answer != MsgAnswer::No;
}

// Table E: the rules of the header caption (exact, with case).
void HeaderRules(const std::string& header, int slot) {
  if (Left(header, 8) == "RUN/PASS") {
    Game.RunPassOptionCall = 1;
    // The side is compared without regard to case, unlike the prefix. A caption with any other
    // ending, or with no side at all, runs left.
    const std::string upper = UCase(header);
    Game.RunDirection = upper == "RUN/PASS-R" || upper == "RUN/PASS-RIGHT" ? "R" : "L";
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute = "OUT";
    Game.QbRollout = "Y";
    // One time in three the keeper runs at once: the player in the direct-snap slot, or slot 6
    // when none is set. Step 13 of SelectPlayFromList then makes its own draws on top of this
    // result.
    if (RandomRoll(3) == 1) {
      const int keeper = Game.DirectSnapSlot > 0 ? Game.DirectSnapSlot : 6;
      Game.BallCarrierSlot = keeper;
      Game.BallCarrier = SlotPlayer(keeper);
      Game.OffensePlayCall = "SWEEP";
    }
  }
  if (Left(header, 10) == "Triple Opt") {
    Game.TripleOptionCall = 1;
    Game.RunDirection = EndsWith(header, "R") || EndsWith(header, "Right") ? "R" : "L";
    // The picked slot tells which of the three options is run; any other slot keeps the call that
    // was already there.
    if (slot == 2) Game.OffensePlayCall = "DIVE";
    if (slot == 1) Game.OffensePlayCall = "PITCH";
    if (slot == 6) Game.OffensePlayCall = "SWEEP";
  }
  if (Left(header, 6) == "Option" || Left(header, 6) == "Read-O") {
    Game.OptionPlay = 1;
    Game.RunDirection = EndsWith(header, "R") || EndsWith(header, "Right") ? "R" : "L";
    Game.OffensePlayCall = "SWEEP";
  }
  if (Trim(header) == "Trick Pass - Choose Passer") {
    // PasserSlot receives a player number here, not a slot, just as KickWord gives it the punter
    // or the holder. The label of the picked slot then names the kind of pass.
    Game.PasserSlot = Game.BallCarrier;
    const std::string label = Label(slot);
    Game.PassRoute.clear();
    if (label == "RB") Game.OffensePlayCall = "RBPASS";
    if (label == "WR") Game.OffensePlayCall = "WRPASS";
    if (label == "TE") Game.OffensePlayCall = "TEPASS";
    if (label == "QB") Game.OffensePlayCall = "PASSTOQB";
  }
}

// Table C: the kicking options. False when the word is none of them.
bool KickWord(const std::string& word) {
  const int side = Side();
  // Gives player 0 when the side is not valid, so the unit tables are not read out of range.
  const auto unit = [&](const auto& table) { return SideValid() ? table[side] : 0; };
  // The words arrive cut to ten characters, so "HOLDER PASS" is compared as "HOLDER PAS". The real
  // kicks and FAKE RUN leave the ball carrier and the passer untouched.
  if (word == "PUNT DEEP") Game.OffensePlayCall = "PUNTDEEP";
  else if (word == "PUNT SIDEL") Game.OffensePlayCall = "PUNTSIDELINE";
  else if (word == "PUNT POOCH") Game.OffensePlayCall = "PUNTPOOCH";
  else if (word == "FAKE RUN") Game.OffensePlayCall = "FAKERUN";
  else if (word == "FAKE PASS") {
    Game.OffensePlayCall = "FAKEPASS";
    Game.PasserSlot = unit(League.Punter);
  } else if (word == "FIELD GOAL") Game.OffensePlayCall = "FIELDGOAL";
  else if (word == "HOLDER RUN") {
    Game.OffensePlayCall = "FAKERUN-HOLDER";
    Game.BallCarrier = unit(League.HolderPlayer);
  } else if (word == "KICKER RUN") {
    Game.OffensePlayCall = "FAKERUN-KICKER";
    Game.BallCarrier = unit(League.FieldGoalKicker);
  } else if (word == "HOLDER PAS") {
    Game.OffensePlayCall = "FAKEPASS-HOLDER";
    Game.PasserSlot = unit(League.HolderPlayer);
  } else {
    return false;
  }
  return true;
}

// The kicker's and punter's questions (false: the user said No).
bool KickerQuestions(const std::string& word) {
  if (PlayClockShown() || !SideValid()) return true;
  if (IsOneOf(word, {"PUNT DEEP", "PUNTDEEP", "PUNTSIDELI", "PUNT POOCH", "PUNT SIDEL"})) {
    // Only a listed punter without a single punt in his statistics raises the question. It is
    // asked before KickWord runs, so a No leaves the kick call unwritten.
    const int punter = League.Punter[Side()];
    if (Real(punter).Punts == 0 &&
        !Ask(FirstName(punter) + " " + LastName(punter) + " is listed as your punter! Continue?", "Valid Punter?"))
      return false;
  }
  if (word == "FIELD GOAL") {
    const int kicker = League.FieldGoalKicker[Side()];
    if (Real(kicker).FieldGoalsMade == 0 &&
        !Ask(FirstName(kicker) + " " + LastName(kicker) + " is listed as your kicker! Continue?", "Valid Kicker?"))
      return false;
  }
  return true;
}

// The switch and the player number must both match: an entry that names the player but is switched
// off does not hold him in.
bool HeldInToBlock(int carrier) {
  if (!SideValid() || carrier == 0) return false;
  for (int i = 1; i <= 5; ++i)
    if (Game.ExtraPassBlockerOn[Side()][i] == 1 && Game.ExtraPassBlockerPlayer[Side()][i] == carrier) return true;
  return false;
}

// The field-position refusals; the message of the first that applies, or "".
std::string FieldPositionRefusal() {
  const std::string& call = Game.OffensePlayCall;
  const int goal = Game.YardsToGoal;
  if (call == "LONG" && goal <= 9) return "Illegal play from inside the 20!";
  if (IsOneOf(call, {"BOMB", "HAILMARY", "FLEAFLKR"}) && goal <= 19) return "Illegal play from inside the 30!";
  // Tests the route and not the call, because a medium pass can carry FADE. MediumRoute draws a
  // fade only with 14 yards or fewer to the goal, so a drawn one passes this test.
  if (Game.PassRoute == "FADE" && goal > 20) return "Illegal play from inside the 20!";
  // With 80 yards to the goal, the offence's own 20, the safety may be taken; with 79 it is
  // refused.
  if (call == "TAKESAFETY" && goal <= 79) return "Illegal play from outside your own 20!";
  return "";
}

// The confirmation; false when the user declined.
bool Confirmed() {
  if (PlayClockShown()) return true;
  const std::string& call = Game.OffensePlayCall;
  const bool fieldGoalFake = IsOneOf(call, {"FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"});
  bool asked = false;
  // On the first three downs the kicks, the fakes and the calls that give something away are
  // questioned. On fourth down only the field-goal fakes are, and with any other down number
  // nothing is.
  if (Game.CurrentDown >= 1 && Game.CurrentDown <= 3)
    asked = fieldGoalFake || IsOneOf(call, {"TAKESAFETY", "DELAY", "SPIKE", "PUNTQUICK", "PUNTDEEP", "PUNTSIDELINE",
                                            "PUNTPOOCH", "FAKERUN", "FAKEPASS", "FIELDGOAL"});
  else if (Game.CurrentDown == 4)
    asked = fieldGoalFake;
  if (!asked) return true;
  // For a plain field goal this stays empty, so the user reads just "Are you sure?".
  std::string word;
  if (call == "TAKESAFETY") word = "Take Safety? ";
  else if (call == "SPIKE") word = "Spike Ball? ";
  else if (call == "PUNTQUICK") word = "Quick Kick? ";
  else if (call == "DELAY") word = "Take Delay? ";
  else if (call == "PUNTPOOCH") word = "Pooch Punt? ";
  else if (call == "PUNTSIDELINE" || call == "PUNTDEEP") word = "Punt? ";
  else if (call != "FIELDGOAL") word = "Fake? ";
  if (Ask(word + "Are you sure?", "Confirm play choice.", MsgIcon::Critical)) return true;
  // A No puts the play box back in the offence's state for another pick.
  Game.PlayboxState = "OFFENSE";
  return false;
}

}  // namespace

// Builds the call directly in Game, step by step, and returns early when a step refuses it. A pick
// refused after step 4 therefore leaves its carrier, call and route in Game until something
// overwrites them. The last play's results are cleared only at step 11, once every refusal and
// question is past.
void SelectPlayFromList() {
  const FormControl& list = Control("PlayList");
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return;
  const std::string entry = list.Items[list.ListIndex];
  const int index = list.ListIndex;
  // 1.
  Game.OffenseFormationTableIndex = TableIndex();
  TempoFromChecks();
  Show("PlayerPictureBox", false);
  Show("ComboPassFrame", false);
  // Without a valid side the earlier copy stays as it is, whereas BeginDefenseTurn stores zeros in
  // that case.
  if (SideValid()) {
    for (int i = 1; i <= 5; ++i) Game.SavedExtraPassBlockerOn[i] = Game.ExtraPassBlockerOn[Side()][i];
  }
  for (int i = 1; i <= 2; ++i) {
    Game.SavedRbWideFlags[i] = Game.RbWideFlags[i];
    Game.SavedTeWideFlags[i] = Game.TeWideFlags[i];
  }
  // 2. Separators and blocked rows.
  if (EndsWith(Trim(entry), "---")) {
    // By now the tempo has been read and the flags copied, so even a click on a separator has
    // those effects.
    Beep();
    return;
  }
  const std::string& mode = GameWindow.CallPickMode;
  if (mode != "PLAY" && mode != "BASIC") {
    // 3. The player box.
    Game.BallCarrierSlot = OffensePanel.ChosenCarrierSlot;
    Game.BallCarrier = SlotPlayer(Game.BallCarrierSlot);
    // PUSH, KNEEL and SPIKE BALL write neither route nor side, so without this clearing they would
    // keep those of an earlier call.
    Game.PassRoute.clear();
    Game.RunDirection.clear();
    PlayerBranchWord(UCase(Trim(Left(entry, 11))), Game.BallCarrierSlot);
  } else {
    // 4. A play's rows or the kick options.
    Game.BallCarrierSlot = index + 1;
    // Here the rows stand for players: row 0 is slot 1, and row 6 gives slot 7, which step 6
    // treats as the computer's choice. In the player box the rows are plays and the slot comes
    // from the panel.
    Game.BallCarrier = SlotPlayer(Game.BallCarrierSlot);
    if (Game.OffensePlayCall == "HAILMARY") {
      // One qualifying slot must exist before the redraw below starts, or its loop would never
      // end.
      bool any = false;
      for (int s = 1; s <= 5 && !any; ++s) any = QualifiesForHailMary(s);
      // Without a receiver to throw to, the picked row's player stays.
      if (any) {
        int s = RandomRoll(5);
        while (!QualifiesForHailMary(s)) s = RandomRoll(5);
        Game.BallCarrierSlot = s;
        Game.BallCarrier = SlotPlayer(s);
      }
    }
    // Must run before the corrections for a back, since it may draw the very slant or cross that
    // they replace.
    if (mode == "BASIC") ExpandBasicPlayCall();
    const std::string& call = Game.OffensePlayCall;
    if (Label(Game.BallCarrierSlot) == "RB" && !SplitWideBack(Game.BallCarrier)) {
      if (call == "BOMB") {
        // The bomb becomes a long pass before the field position is tested, so it is refused at 9
        // yards or fewer to the goal and not already at 19.
        Game.OffensePlayCall = "LONG";
        Game.PassRoute = "HITCH";
      } else if (IsOneOf(call, {"SHORT", "MEDIUM", "LONG"}) && (Game.PassRoute == "SLANT" || Game.PassRoute == "CROSS")) {
        Game.PassRoute = "HITCH";
        if (RandomRoll(5) == 1) Game.PassRoute = "OUT";
      }
      // Drawn last and over any route. A back's SHORT with SLANT ends as FLAT 5 times in 15, as
      // OUT 2 in 15 (two thirds of one fifth) and as HITCH 8 in 15.
      if (RandomRoll(3) == 1 && Game.OffensePlayCall == "SHORT") Game.PassRoute = "FLAT";
    }
    const std::string word = UCase(Trim(Left(entry, 10)));
    if (!KickerQuestions(word)) return;
    // The header caption counts only when the row's word is not a kicking option.
    if (!KickWord(word)) HeaderRules(Control("PlayHEADER").Caption, Game.BallCarrierSlot);
  }
  // 5.
  HidePlayerCallBox();
  // 6. The computer's choice of player.
  if (Game.BallCarrierSlot == 7 || Game.BallCarrier == 0) {
    // Only the explicit computer choice is refused in an internet game; a slot without a player
    // still goes on to the computer's pick below.
    if (InternetGame() && Game.BallCarrierSlot == 7) {
      ShowMessage("Not available during internet play!", "Not available during internet play!");
      return;
    }
    if (IsOneOf(Game.OffensePlayCall, {"SEAM", "ISOLATE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR",
                                       "FADE", "RBPASS", "WRPASS", "TEPASS", "PASSTOQB"}))
      ChooseComputerPassTarget();
    else
      ChooseComputerBallCarrier();
  }
  // 7. A blocker cannot be thrown to.
  if (IsOneOf(Game.OffensePlayCall, {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HAILMARY"}) &&
      HeldInToBlock(Game.BallCarrier)) {
    // Tested after step 6, so a target chosen by the computer is held to the same rule. Runs are
    // not tested.
    ShowMessage(LastName(Game.BallCarrier) + " is selected to pass block!", "Illegal Play Call!");
    return;
  }
  // 8.
  const std::string refusal = FieldPositionRefusal();
  if (!refusal.empty()) {
    ShowMessage(refusal, refusal);
    return;
  }
  // 9-10.
  if (!Confirmed()) return;
  if (!CurrentGameScreen().PoorPlayCallConfirmed()) return;
  // 11. The play's result and the defence's main call start afresh.
  Game.DefensiveCall = "BASIC";
  Game.CoverageDepth = "NORMAL";
  Game.YardsGained = 0;
  Game.TouchdownScored = "N";
  Game.FumbleResult = "N";
  Game.PenaltyOnPlay = "N";
  Game.PassResult.clear();
  Game.FumbleReturnYards = 0;
  Game.KickDistance = 0;
  Game.KickReturnYards = 0;
  Game.KickResultCode.clear();
  // The button's back colour is the switch itself. AudibleOptionOn is only ever set here and not
  // cleared, while NoHuddleOn is written both ways.
  if (Control("OffOption", 13).BackColor == OffensePanel.OptionOnBackColor) Game.AudibleOptionOn = 1;
  Game.NoHuddleOn = Control("OffOption", 14).BackColor == OffensePanel.OptionOnBackColor ? "Y" : "N";
  Game.PlayAnalysisActive = 0;
  // A copy, so step 14 routes by the call as it stood before the run-pass option. That option
  // changes the call only to SWEEP, which goes to ProcessPlayCall as well.
  const std::string call = Game.OffensePlayCall;
  // 12. The internet client sends; the host runs the play.
  if (Game.InternetClientActive == "Y") {
    // The client returns before step 13, so it sends a run-pass option without making that step's
    // draws. Its box state names the kick itself, not the return as in step 14.
    if (PuntUnitCall(call) || FieldGoalUnitCall(call)) {
      Game.PlayboxState = PuntUnitCall(call) ? "PUNT" : "FIELDGOAL";
      CurrentPeerMessages().SendSpecialTeamsPlayCall();
    } else {
      CurrentPeerMessages().SendOffensePlayCall();
    }
    return;
  }
  // 13. The run-pass option.
  if (Game.RunPassOptionCall == 1) {
    Game.PassRoute = RandomRoll(2) == 1 ? "OUT" : "HITCH";
    // All three draws are made before any is tested, so the option takes the same number of dice
    // whatever the outcome.
    const double a = Rnd();
    const int d = RandomRoll(5);
    const int e = RandomRoll(3);
    const PlayerSeasonStats& real = Real(Game.BallCarrier);
    // Adding 1 keeps the division valid for a player without pass attempts. With 50 rushes and 499
    // passes the rate is 0.1, which beats 0.2 * a while a is below 0.5. The run then comes on d ==
    // 1, one time in five, or otherwise when e == 1 and a is low enough: 0.2 + 0.8 * 1/3 * 0.5,
    // about one in three.
    const double keepRate = static_cast<double>(real.RushAttempts) / (real.PassAttempts + 1);
    if (d == 1 || (e == 1 && keepRate > 0.2 * a)) {
      Game.OffensePlayCall = "SWEEP";
      Game.BallCarrierSlot = 6;
      Game.BallCarrier = SlotPlayer(6);
    }
  }
  // 14. Hand the call on.
  if (PuntUnitCall(call)) {
    // The box state passes to the returning side before SetPlaybox is called. Punts also have the
    // computer's return setup chosen first; field goals have no such step.
    Game.PlayboxState = "PUNTRETURN";
    Sequencer.ChooseComputerPuntReturnSetup();
    Engine.SetPlaybox();
  } else if (FieldGoalUnitCall(call)) {
    Game.PlayboxState = "FIELDGOALRETURN";
    Engine.SetPlaybox();
  } else {
    PlayCalling.ProcessPlayCall();
  }
}

}  // namespace gv
