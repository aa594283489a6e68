/*
 * Runs the referee's penalty window: it shows the foul, speaks the announcement and turns an
 * accept or decline into Game.PlayDecisionCode. RefereeActivate resets the shared RefereeWindow
 * state, fills texts and buttons from Game and plays the clips with waits that let events run, so
 * an answer can arrive before it returns. Local answers pass through MayAnswer, which refuses them
 * once one has been given; on an internet host the peer's answer comes in through the two Int
 * functions instead. Finish closes the window and sets Decided. Without a human coach the window
 * accepts by itself.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "internet/InternetPlay.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/GameSounds.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "internet/InternetPlay.h"

namespace gv {

namespace {

using snap::ValidRosterSlot;
using snap::ValidSide;

bool Yes(const std::string& v) { return v == "Y"; }
bool Human(int side) { return ValidSide(side) && RTrim(Session.CoachType[side]) == "H"; }
bool AnyHuman() { return Human(1) || Human(2); }
bool InternetHost() { return Game.InternetHostActive == "Y"; }
bool InternetClient() { return Game.InternetClientActive == "Y"; }
bool InternetGame() { return InternetHost() || InternetClient(); }
std::string Digits(long long n) { return Trim(Str(n)); }

// Red means that the decision belongs to the other machine. In a local game both halves are false,
// so the light is never red there and the answer is taken here.
bool LightRed() {
  const int side = Game.PenaltyDecisionSide;
  return (InternetHost() && side != Game.InternetHostTeamSide) || (InternetClient() && Game.InternetClientTeamSide != side);
}

// Fouls before the snap are shown at once. Otherwise the delay needs its setting, a human coach or
// regular computer speed, and a local game, so that an internet peer is not kept waiting.
bool RevealPause() {
  if (Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE") return false;
  return ProgramSettings.DelayRevealingPenalties == 1 &&
         (AnyHuman() || UCase(Trim(ProgramSettings.ComputerGameSpeed)) == "REGULAR") && !InternetGame();
}

void Reveal() {
  RefereeWindowState& w = RefereeWindow;
  w.Label3Visible = true;
  w.Label4Visible = true;
  // RefereeActivate stores a single blank when there is nothing special to say; the length test
  // keeps that placeholder hidden while each of the real sentences passes.
  w.SpecialLabelVisible = Trim(w.SpecialLabel).size() > 10;
}

std::string Variant() { return Digits(PresentationRoll(2)); }
bool Offsetting() { return UCase(Game.PenaltyFoulText) == "OFFSETTING PENALTIES"; }
int Volume() { return ProgramSettings.RefereeAnnouncementsVolume; }

// Returns only when the clip has ended or been given up, which is what makes the parts of the
// announcement follow one another instead of cutting each other off.
void PlayReferee(const std::string& file) { GameOfficialsPlayAndWait(RefereeAnnouncementPlayer, file, Volume()); }

// Keys are the whole upper-case kind text with its side ending, so a new foul needs a row for each
// side that can commit it. A kind without a row simply shows no signal.
const std::pair<const char*, const char*> SignalTable[] = {
    {"ILLEGAL MOTION-OFFENSE", "ImageIllegalMotion"},
    {"FALSE START-OFFENSE", "ImageFalsStart"},
    {"PASS INTERFERENCE-OFFENSE", "ImageInterference"},
    {"PASS INTERFERENCE-DEFENSE", "ImageInterference"},
    {"HOLDING-OFFENSE", "ImageHolding"},
    {"OFFENSE-ILLEGAL BLOCK", "ImageHolding"},
    {"ILLEGAL BLOCK-OFFENSE", "ImageHolding"},
    {"HOLDING-DEFENSE", "ImageHolding"},
    {"HOLDING-RECEIVING TEAM", "ImageHolding"},
    {"HOLDING-KICKING TEAM", "ImageHolding"},
    {"ILLEGAL BLOCK-RECEIVING TEAM", "ImageHolding"},
    {"ILLEGAL CONTACT-DEFENSE", "ImageHolding"},
    {"ILLEGAL FORMATION-OFFENSE", "ImageIllegalShift"},
    {"ILLEGAL SHIFT-OFFENSE", "ImageIllegalShift"},
    {"12 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
    {"13 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
    {"14 MEN ON THE FIELD-OFFENSE", "ImageIllegalShift"},
    {"13 MEN ON THE FIELD-DEFENSE", "ImageIllegalShift"},
    {"14 MEN ON THE FIELD-DEFENSE", "ImageIllegalShift"},
    {"TRIPPING-OFFENSE", "ImageTripping"},
    {"TRIPPING-DEFENSE", "ImageTripping"},
    {"OFFSIDE-OFFENSE", "ImageOffside"},
    {"OFFSIDE-DEFENSE", "ImageOffside"},
    {"ENCROACHMENT-DEFENSE", "ImageOffside"},
    {"OFFSIDE", "ImageOffside"},
    {"NEUTRAL ZONE INFRACTION-DEFENSE", "ImageOffside"},
    {"UNABATED TO THE QB-DEFENSE", "ImageOffside"},
    {"INELIGIBLE MAN DOWNFIELD-OFFENSE", "ImageIneligibleReceiver"},
    {"TWISTING THE FACEMASK-DEFENSE", "ImageFacemask"},
    {"GRASPING THE FACEMASK-DEFENSE", "ImageFacemask"},
    {"GRABBING THE FACEMASK-DEFENSE", "ImageFacemask"},
    {"DELAY OF GAME-OFFENSE", "ImageDelay"},
    {"DELAY", "ImageDelay"},
    {"PASSER OVER THE LINE-OFFENSE", "ImagePasserOverLine"},
    {"PASSER OVER THE LINE OF SCRIMMAGE-OFFENSE", "ImagePasserOverLine"},
    {"INTENTIONAL GROUNDING", "ImageIntentionalGrounding"},
    {"INTENTIONAL GROUNDING-OFFENSE", "ImageIntentionalGrounding"},
    {"UNSPORTSMANLIKE-DEFENSE", "ImageUnsportsmanlike"},
    {"UNSPORTSMANLIKE-OFFENSE", "ImageUnsportsmanlike"},
    {"PERSONAL FOUL-DEFENSE", "ImageUnsportsmanlike"},
    {"PERSONAL FOUL-OFFENSE", "ImageUnsportsmanlike"},
    {"UNNECESSARY ROUGHNESS-DEFENSE", "ImageUnsportsmanlike"},
    {"UNNECESSARY ROUGHNESS-OFFENSE", "ImageUnsportsmanlike"},
    {"HORSE COLLAR TACKLE-DEFENSE", "ImageUnsportsmanlike"},
    {"TAUNTING-OFFENSE", "ImageUnsportsmanlike"},
    {"TAUNTING-DEFENSE", "ImageUnsportsmanlike"},
    {"EXCESSIVE CELEBRATION-OFFENSE", "ImageUnsportsmanlike"},
    {"EXCESSIVE CELEBRATION-DEFENSE", "ImageUnsportsmanlike"},
    {"ILLEGAL CRACK BACK-OFFENSE", "ImageUnsportsmanlike"},
    {"ILLEGAL CHOP BLOCK-OFFENSE", "ImageUnsportsmanlike"},
    {"ROUGHING THE PASSER-DEFENSE", "ImageRoughingPasser"},
    {"ROUGHING KICKER-DEFENSE", "ImageRoughingPasser"},
    {"LATE HIT-DEFENSE", "ImageRoughingPasser"},
    {"PILING ON-DEFENSE", "ImageRoughingPasser"},
    {"RUNNING INTO KICKER-DEFENSE", "ImageRoughingPasser"},
    {"OFFSETTING PENALTIES", "ImageDecline"},
};

// Base names and their calls; the variant is drawn unless the call has a fixed ending.
struct FoulCall {
  const char* name;
  const char* call;
  int variants;  // 2: a drawn 1 or 2; 3: a drawn 1..3; 1: always 1; 0: no number
};
// Keys here are upper-case names with the side ending already cut off by RefereeFoulBaseName.
// Several spellings may share one recording, and a name not listed is passed over in silence.
const FoulCall FoulCalls[] = {
    {"HOLDING", "Holding", 3},
    {"FALSE START", "FalseStart", 2},
    {"PASS INTERFERENCE", "PassInterference", 2},
    {"ILLEGAL BLOCK", "IllegalBlock", 2},
    {"ILLEGAL MOTION", "IllegalMotion", 2},
    {"ILLEGAL CONTACT", "IllegalContact", 2},
    {"ILLEGAL FORMATION", "IllegalFormation", 2},
    {"ILLEGAL SHIFT", "IllegalShift", 2},
    {"12 MEN ON THE FIELD", "12Men", 2},
    {"13 MEN ON THE FIELD", "13Men", 2},
    {"14 MEN ON THE FIELD", "14Men", 2},
    {"TRIPPING", "Tripping", 2},
    {"OFFSIDE", "Offsides", 2},
    {"OFFSIDES", "Offsides", 2},
    {"ENCROACHMENT", "Encroachment", 2},
    {"NEUTRAL ZONE INFRACTION", "NeutralZoneInfraction", 2},
    {"UNABATED TO THE QB", "UnabatedToQb", 2},
    {"INELIGIBLE MAN DOWNFIELD", "IneligibleDownfield", 2},
    {"TWISTING THE FACEMASK", "TwistingFacemask", 2},
    {"GRASPING THE FACEMASK", "GraspingFacemask", 2},
    {"GRABBING THE FACEMASK", "GrabbingFacemask", 2},
    {"DELAY OF GAME", "DelayOfGame", 2},
    {"DELAY", "DelayOfGame", 2},
    {"PASSER OVER THE LINE", "PasserOverLine", 2},
    {"PASSER OVER THE LINE OF SCRIMMAGE", "PasserOverLine", 2},
    {"INTENTIONAL GROUNDING", "IntentionalGrounding", 2},
    {"UNSPORTSMANLIKE", "PersonalFoul", 2},
    {"UNSPORTSMANLIKE CONDUCT", "PersonalFoul", 2},
    {"PERSONAL FOUL", "PersonalFoul", 2},
    {"UNNECESSARY ROUGHNESS", "UnnecessaryRoughness", 2},
    {"HORSE COLLAR TACKLE", "HorseCollar", 1},
    {"ILLEGAL CRACK BACK", "CrackBackBlock", 0},
    {"ILLEGAL CHOP BLOCK", "ChopBlock", 1},
    {"ROUGHING THE PASSER", "RoughingPasser", 2},
    {"ROUGHING KICKER", "RoughingKicker", 2},
    {"ROUGHING THE KICKER", "RoughingKicker", 2},
    {"RUNNING INTO KICKER", "RunningIntoKicker", 2},
    {"RUNNING INTO THE KICKER", "RunningIntoKicker", 2},
    {"LATE HIT", "LateHit", 2},
    {"PILING ON", "PilingOn", 2},
};

// A photo name the referee window may load: a picture ending, and no folder parts.
bool PhotoNameAccepted(const std::string& name) {
  const std::size_t n = name.size();
  // Turns down names whose stem ends in an underscore, once for four-letter and once for
  // three-letter endings. In "Smith_.jpg" n is 10, the dot is at 6 and the underscore at 5, so the
  // second test refuses it.
  if (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') return false;
  if (n >= 5 && name[n - 4] == '.' && name[n - 5] == '_') return false;
  const std::string tail = UCase(Right(name, 4));
  if (tail != ".BMP" && tail != ".GIF" && tail != ".JPG" && tail != "JPEG") return false;
  // The name is appended to the photo folder, so separators, a drive colon and ".." are refused to
  // keep the path inside that folder.
  return name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

// Returns the name of a built-in picture rather than a file; a role not listed gets the generic
// one.
std::string StockPicture(const std::string& role) {
  if (role == "QB" || role == "QB-RUN") return "QbImage";
  if (role == "RB" || role == "QB-RB") return "RbImage";
  if (role == "WR" || role == "QB-WR" || role == "TE") return "WrImage";
  if (role == "OL") return "OLImage";
  if (role == "DL") return "DlImage";
  if (role == "LB") return "LbImage";
  if (role == "DB") return "DbImage";
  if (role == "K") return "KickerImage";
  if (role == "P") return "PunterImage";
  return "GenericImage";
}

// PenaltyPhoto ends up holding either a full file path or a stock picture name. On the early
// return it stays empty and hidden, as RefereeActivate left it.
void ShowPenalizedPlayer() {
  RefereeWindowState& w = RefereeWindow;
  const int side = Game.PenalizedSide, p = Game.PenalizedPlayer;
  if (Game.EndZoneHoldingSafety != 0 || !ValidRosterSlot(p) || !ValidSide(side)) return;
  const std::string name = Trim(League.SlotPlayerRatings[side][p].PhotoFile);
  if (PhotoNameAccepted(name)) {
    const std::string path = Folders.PlayerPhotoFolder + name;
    // A file of 30 bytes or fewer is taken as no picture, and the stock picture for the player's
    // role is used.
    if (FileLength(path) > 30) {
      w.PenaltyPhoto = path;
      w.PenaltyPhotoVisible = true;
      return;
    }
  }
  w.PenaltyPhoto = StockPicture(ClassifyPlayerRoleOf(League.SlotPlayerIds[side][p], League.SlotPlayerStats[1][side][p]));
  w.PenaltyPhotoVisible = true;
}

// Speaks the call in a fixed order and uncovers the window along the way: the signal after the
// foul's name, the texts before the number or the yardage. Only the crowd and the first-down and
// loss-of-down clips are started without waiting.
void Announce() {
  const std::string kind = UCase(Game.PenaltyKindText);
  const GameCode& cat = Game.PreSnapFoul;
  const bool offsetting = Offsetting();
  // 1. The foul.
  const std::string call = offsetting ? std::string() : RefereeFoulCall(UCase(RefereeFoulBaseName()));
  if (!call.empty()) PlayReferee("FBRef-" + call + ".mp3");
  RefereeWindow.SignalVisible = true;
  // 2. The side, or the offsetting call.
  std::string side;
  if (offsetting) side = "FBRef-OffsettingPenalties";
  else if (cat == "OFF" || cat == "OFFPRE") side = "FBRef-Offense";
  else if (cat == "DEF" || cat == "DEFPRE") side = "FBRef-Defense";
  else if (cat == "KICKOB") side = "FBRef-KickingTeam";
  else if (cat == "CLIP") side = "FBRef-ReceivingTeam";
  else if (cat == "KICK") side = Game.PenalizedSide == Game.OffenseSide ? "FBRef-ReceivingTeam" : "FBRef-KickingTeam";
  // An unlisted foul category leaves the name empty, and no side is spoken. For KICK the offence
  // counts as the receiving team, the same reading RefereeFoulBaseName uses when it cuts the
  // ending.
  if (!side.empty()) PlayReferee(side + Variant() + ".mp3");
  // 3. The crowd.
  if (ProgramSettings.CrowdReactionVolume != 0 && ProgramSettings.GameActionSoundOn == 1) {
    SoundService& sound = *Services().sound;
    // The running crowd sound is stopped even if no new clip follows. The new one is not waited
    // for, so it plays beneath the rest of the announcement.
    sound.StopChannel(CrowdPlayer);
    const int volume = RefereeCrowdVolume();
    std::string clip;
    if (Game.PenaltyDecisionSide == 1) clip = "Grv Ohh " + Digits(PresentationRoll(2)) + ".mp3";
    else if (Game.PenaltyDecisionSide == 2) clip = "Grv cheer " + Digits(PresentationRoll(5)) + ".mp3";
    if (!clip.empty()) {
      sound.SetChannelVolume(CrowdPlayer, volume);
      sound.PlayChannelFile(CrowdPlayer, Folders.SoundFolder + clip);
    }
  }
  // 4. The flagged player's number.
  if (Game.PlayCategory <= 2 && Game.PenalizedPlayer != 0 && !offsetting && ValidSide(Game.PenalizedSide) &&
      ValidRosterSlot(Game.PenalizedPlayer)) {
    const int number = League.SlotPlayerIds[Game.PenalizedSide][Game.PenalizedPlayer].UniformNumber;
    // A number of 0 or less is not spoken, and the texts then wait for the yardage step.
    if (number > 0) {
      Reveal();
      PlayReferee(Digits(number) + ".mp3");
    }
  }
  // 5. The yardage.
  Reveal();
  const int yards = std::abs(Game.PenaltyYards);
  // Only these three distances are spoken. A 7-yard penalty is silent here and is read from the
  // yardage text.
  if (yards == 5 || yards == 10 || yards == 15) PlayReferee("FBRef-" + Digits(yards) + "yards" + Variant() + ".mp3");
  Reveal();
  // 6. First down, loss of down: started only.
  SoundService& sound = *Services().sound;
  if (Yes(Game.PenaltyAutoFirstDown)) {
    sound.SetChannelVolume(RefereeAnnouncementPlayer, Volume());
    sound.PlayChannelFile(RefereeAnnouncementPlayer, Folders.SoundFolder + "FBRef-Automatic1stDown" + Variant() + ".mp3");
  }
  if (Yes(Game.PenaltyLossOfDown)) {
    sound.SetChannelVolume(RefereeAnnouncementPlayer, Volume());
    sound.PlayChannelFile(RefereeAnnouncementPlayer, Folders.SoundFolder + "FBRef-LossOfDown" + Variant() + ".mp3");
  }
  // 7. The down is repeated.
  if ((cat == "OFFPRE" || cat == "DEFPRE" || kind == "DELAY" || offsetting) && Game.PenaltyYards < Game.YardsToGo) {
    static const char* const downs[] = {"Repeat1stDown", "Repeat2ndDown", "Repeat3rdDown", "Repeat4thDown"};
    // The clamp keeps the index within the four names whatever the down holds. On third down with
    // 10 to go, a 5-yard foul before the snap plays Repeat3rdDown with ending 1 or 2.
    const int d = std::clamp<int>(Game.CurrentDown, 1, 4);
    PlayReferee(std::string("FBRef-") + downs[d - 1] + Variant() + ".mp3");
  }
}

// Decided is set last and stays set until the next RefereeActivate, so later presses, timer ticks
// and peer answers are refused. With alwaysSave false the settings are saved only if a human coach
// takes part.
void Finish(bool alwaysSave) {
  RefereeWindowState& w = RefereeWindow;
  w.SafetyVisible = false;
  if (alwaysSave || AnyHuman()) SaveProgramSettings();
  w.Visible = false;
  w.Decided = true;
}

// Steps shared by both answers: a waiting client only dismisses; a host that may not decide
// waits for its peer. Returns false when the press ends there. A press while the answer is
// being sent (its wait lets events run) is ignored: the answer goes once, and the wait is not
// started again inside itself.
bool MayAnswer() {
  RefereeWindowState& w = RefereeWindow;
  if (w.Decided || w.Answer != 0) return false;
  // The waiting client just closes its window: neither Answer nor PlayDecisionCode is touched,
  // since the decision is not made on this machine.
  if (InternetClient() && w.TurnLightRed) {
    w.SafetyVisible = false;
    w.Visible = false;
    w.Decided = true;
    return false;
  }
  // A host whose light is red keeps its window open here until RefereeIntAccept or
  // RefereeIntDecline closes it.
  return RefereeLocalMayDecide();
}

}  // namespace

bool RefereeLocalMayDecide() { return !LightRed(); }

// The volume is set before the clip starts so that it is heard at the right level from its first
// moment. Events run during the wait, so callers must expect the window state to have changed on
// return.
void GameOfficialsPlayAndWait(const char* player, const std::string& file, int volume) {
  SoundService& sound = *Services().sound;
  sound.SetChannelVolume(player, volume);
  sound.PlayChannelFile(player, Folders.SoundFolder + file);
  // Polled in steps of 50 ms: 300 steps are the 15 seconds after which a clip is given up.
  for (int step = 0; step < 300 && sound.ChannelBusy(player); ++step) Pause(50);
}

// Yards to the goal are turned into a field position that never passes 50: 30 stays 30, 50 stays
// 50, and 75 becomes 100 - 75 = 25.
std::string RefereeSituationText() {
  return "Down: " + Digits(Game.CurrentDown) + "  To Go: " + Digits(Game.YardsToGo) + "  Ball On: " +
         Digits(Game.YardsToGoal < 51 ? Game.YardsToGoal : 100 - Game.YardsToGoal) + "  Play Gain: " + Digits(Game.YardsGained);
}

// The sign of the penalty is dropped because only the distance is shown. The additions are
// independent, so several can follow one another in the same text.
std::string RefereeYardageText() {
  std::string t = Str(static_cast<long long>(std::abs(Game.PenaltyYards))) + " yards ";
  if (Game.FoulSpotYards > 0) t += " (Spot foul at" + Str(static_cast<long long>(Game.FoulSpotYards)) + ")";
  if (Yes(Game.PenaltyLossOfDown)) t += " plus loss of down";
  if (Yes(Game.PenaltyAddedToPlay)) t += "/added to play";
  if (Yes(Game.PenaltyAutoFirstDown)) t += "/automatic first down";
  return t;
}

std::string RefereeSignalPicture(const std::string& kindText, const std::string& foulText) {
  // Offsetting fouls are tested first, because the kind text may still name one of the two fouls
  // and would otherwise pick its signal.
  if (UCase(foulText) == "OFFSETTING PENALTIES") return "ImageDecline";
  const std::string kind = UCase(kindText);
  for (const auto& [k, picture] : SignalTable)
    if (kind == k) return picture;
  return {};
}

// Cuts the side ending by its length: 8 for "-OFFENSE" or "-DEFENSE", 13 for "-KICKING TEAM", 15
// for "-RECEIVING TEAM". "HOLDING-OFFENSE" has 15 characters and leaves "HOLDING". Texts of 14
// characters or fewer and unlisted categories give an empty name, and then no foul is spoken. The
// case is left as it was; the caller raises it for the lookup.
std::string RefereeFoulBaseName() {
  const std::string& kind = Game.PenaltyKindText;
  if (kind.size() <= 14) return {};
  const GameCode& cat = Game.PreSnapFoul;
  std::size_t cut = 0;
  if (cat == "OFF" || cat == "OFFPRE" || cat == "DEF" || cat == "DEFPRE") cut = 8;
  else if (cat == "KICKOB") cut = 13;
  else if (cat == "CLIP") cut = 15;
  else if (cat == "KICK") cut = Game.PenalizedSide == Game.OffenseSide ? 15 : 13;
  else return {};
  // The length is compared first because the subtraction is unsigned and would wrap to a huge
  // count for a text shorter than its ending.
  return cut < kind.size() ? kind.substr(0, kind.size() - cut) : std::string();
}

// HOLDING gives Holding1 to Holding3, HORSE COLLAR TACKLE always HorseCollar1, and ILLEGAL CRACK
// BACK the bare CrackBackBlock. The comparison is exact, so the name must arrive in upper case.
std::string RefereeFoulCall(const std::string& baseName) {
  for (const FoulCall& c : FoulCalls) {
    if (baseName != c.name) continue;
    switch (c.variants) {
      case 0: return c.call;
      case 1: return std::string(c.call) + "1";
      case 3: return c.call + Digits(PresentationRoll(3));
      default: return c.call + Digits(PresentationRoll(2));
    }
  }
  return {};
}

// Builds a share of the crowd setting from the weight of the penalty. For 15 yards with an
// automatic first down it is 0.2 + 0.1 + 0.1 = 0.4, so a setting of 100 gives 40. The share is
// held to one half.
int RefereeCrowdVolume() {
  const int yards = std::abs(Game.PenaltyYards);
  double v = yards < 10 ? 0.1 : 0.2;
  if (yards > 14) v += 0.1;
  // The drawn threshold lies between 21 and 30: 20 yards never reach it, 25 do on a roll of 5 or
  // less, and 30 always do.
  if (yards >= 20 + PresentationRoll(10)) v += 0.1;
  if (Yes(Game.PenaltyAutoFirstDown)) v += 0.1;
  return static_cast<int>(std::lround(ProgramSettings.CrowdReactionVolume * std::min(v, 0.5)));
}

// Shows the window for the current foul and plays it through. Events run during its waits, so from
// the announcements on it tests Visible or Decided again before acting, in case the answer has
// already come.
void RefereeActivate() {
  RefereeWindowState& w = RefereeWindow;
  w.Visible = true;
  w.Decided = false;
  // Answer and Decided must both be cleared here, or MayAnswer would still refuse presses because
  // of the previous penalty.
  w.Answer = 0;
  // 1. Ejected or suspended.
  w.EjectedText.clear();
  const int side = Game.PenalizedSide, p = Game.PenalizedPlayer;
  if (ValidSide(side) && ValidRosterSlot(p)) {
    if (Game.PlayerEjected[side][p] > 0) w.EjectedText = "EJECTED!";
    // The carriage return puts the suspension on a second line below the ejection.
    if (League.SlotPlayerUsage[side][p].SuspensionGames != 0) w.EjectedText += "\rSUSPENDED!";
  }
  w.EjectedVisible = !w.EjectedText.empty();
  // 2.-3.
  w.TimerEnabled = !AnyHuman();
  w.PenaltyPhoto.clear();
  w.PenaltyPhotoVisible = false;
  w.SafetyVisible = false;
  w.SignalVisible = false;
  w.Label3Visible = w.Label4Visible = w.SpecialLabelVisible = false;
  // 4. The turn light.
  w.TurnLightRed = LightRed();
  // 5. The kicking options.
  w.OptionFrameVisible = false;
  w.OptionSelected = 0;
  // The options are offered only on the machine that decides; under a red light the frame stays
  // hidden and OptionSelected stays 0.
  if (!w.TurnLightRed) {
    if (Game.PlayCategory == 3) {
      if (!Yes(Game.PenaltyAutoDeclined) && !Yes(Game.PenaltyAutoAccepted) && Game.PuntPenaltyOption > 0) {
        w.Option1Caption = "Punt Again";
        w.Option2Caption = "Assess On Next Play";
        w.OptionFrameVisible = true;
        w.OptionSelected = 2;
      }
    } else if (Game.PlayCategory == 4) {
      // Zero stands for no choice offered, and the answer functions write an option only over a
      // value that is not zero. Clearing it keeps an earlier kickoff's choice from counting again.
      Game.KickoffAssessChoice = 0;
      if (Game.PenaltyYards == 15 && Game.FieldGoalResult == "G" && LeagueRules.PenaltySpecialSituations[3] != 0) {
        w.Option1Caption = "Assess Now";
        w.Option2Caption = "Assess On Kickoff";
        w.OptionFrameVisible = true;
        w.OptionSelected = 2;
        Game.KickoffAssessChoice = 2;
      }
    }
  }
  // 7. The saved place: one outside the game window is forgotten.
  ProgramSettingsRecord& s = ProgramSettings;
  const double width = GameWindow.GameFormWidthTwips, height = GameWindow.GameFormHeightTwips;
  // One bad coordinate resets both. In a game window 10000 twips wide, a left edge of 8500 lies
  // beyond the 8000 limit, and the window returns to the top left corner.
  if (s.RefereeWindowLeft < 0 || s.RefereeWindowLeft > 0.8 * width || s.RefereeWindowTop < 0 ||
      s.RefereeWindowTop > 0.8 * height) {
    s.RefereeWindowLeft = 0;
    s.RefereeWindowTop = 0;
  }
  w.PressAnyKeyVisible = false;
  w.KickoffNoteVisible = Game.PenaltyCarriedToKickoff == 1;
  // 8. The host shows the client the same window.
  if (InternetHost()) SendRefereeDecision();
  w.TurnLightVisible = InternetGame();
  // 9.-10. Signal and texts.
  w.SignalPicture = RefereeSignalPicture(Game.PenaltyKindText, Game.PenaltyFoulText);
  w.Label2 = RefereeSituationText();
  w.Label3 = Game.PenaltyFoulText;
  w.Label4 = RefereeYardageText();
  w.SpecialLabel = " ";
  // The button set-up below compares the label with these two sentences word for word, so a change
  // of wording must be made in both places. A later line overrides an earlier one.
  if (Yes(Game.PenaltyAutoDeclined)) w.SpecialLabel = "This penalty will be automatically declined.";
  if (Yes(Game.PenaltyAutoAccepted)) w.SpecialLabel = "This penalty will be automatically accepted.";
  if (Game.PenaltyFoulText == "Offsetting Penalties") w.SpecialLabel = "The down will be repeated.";
  if (!AnyHuman()) Reveal();
  // 11. Buttons.
  const bool autoAccept = w.SpecialLabel == "This penalty will be automatically accepted.";
  const bool autoDecline = w.SpecialLabel == "This penalty will be automatically declined.";
  w.AcceptCaption = autoAccept ? "Ok" : "Accept";
  w.AcceptCentred = autoAccept;
  w.DeclineCaption = autoDecline ? "Ok" : "Decline";
  w.DeclineCentred = autoDecline;
  // An automatic outcome leaves a single centred Ok button. Each button is hidden by the opposite
  // outcome, so with neither sentence in the label both are shown.
  w.AcceptVisible = !autoDecline;
  w.DeclineVisible = !autoAccept;
  RunPendingEvents();
  // 12.-13. The pause and the announcements.
  const bool pause = RevealPause();
  // With the delay on, volume 0 waits here and again after the announcement step, 1000 ms in all;
  // volume 1 waits at neither place, and other volumes only here, for 500 ms.
  if (pause && Volume() != 1) Pause(500);
  const bool sound =
      Volume() != 0 && ProgramSettings.RefereeAnnouncementsOn == 1 && (!InternetGame() || LeagueRules.InternetAllowSound != 0);
  // Visible is tested because pending events and the pause may already have let an answer close
  // the window.
  if (sound && w.Visible) Announce();
  if (pause && Volume() == 0) Pause(500);
  // 14.-15. Reveal and the flagged player.
  w.SignalVisible = true;
  // Repeated here because the announcement, which normally uncovers the texts, may have been
  // skipped.
  Reveal();
  w.SafetyVisible = Game.EndZoneHoldingSafety == 1;
  ShowPenalizedPlayer();
  // 16.
  if (InternetClient() && w.TurnLightRed) w.PressAnyKeyVisible = true;
  Pause(10);
  // The timer may have accepted during the waits, hence the test of Decided. Should it do so in
  // the longer pause below, MayAnswer turns the second acceptance away.
  if (!AnyHuman() && w.Visible && !w.Decided) {
    if (pause) Pause(1500);
    RefereeAccept();
  }
}

// Pressing the button confirms what the window shows, so for an automatically declined penalty,
// where it may still be reached by key or timer, the code stored is "D".
void RefereeAccept() {
  if (!MayAnswer()) return;
  RefereeWindowState& w = RefereeWindow;
  // Set before anything is sent or waited for; this is the mark by which MayAnswer ignores a
  // second press during the pause.
  w.Answer = 1;
  Game.PlayDecisionCode = Yes(Game.PenaltyAutoDeclined) ? "D" : "A";
  // Anything but 2 counts as option 1, including the 0 of a window that showed no options. The two
  // lines below store it only where a choice was on offer.
  const int option = w.OptionSelected == 2 ? 2 : 1;
  if (Game.PuntPenaltyOption != 0) Game.PuntPenaltyOption = option;
  if (Game.KickoffAssessChoice != 0) Game.KickoffAssessChoice = option;
  if (InternetGame()) {
    SendPenaltyDecision();
    // The pointer shows busy for the 1.25 seconds in which the sent decision has time to arrive
    // before this window closes.
    BusyPointerScope busy;
    Pause(1250);
  } else if (!AnyHuman() && UCase(Trim(ProgramSettings.ComputerGameSpeed)) == "REGULAR") {
    BusyPointerScope busy;
    Pause(1250);
  }
  Finish(false);
}

void RefereeDecline() {
  if (!MayAnswer()) return;
  RefereeWindowState& w = RefereeWindow;
  // Asked only when kick options are on show, and before any value is changed, so that "No" leaves
  // the window open exactly as it was.
  if (!Yes(Game.PenaltyAutoDeclined) && w.OptionFrameVisible) {
    const std::string text = "Decline This Penalty?";
    if (ShowMessage(text, text, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  }
  // Mirrors the accept path: declining a penalty that is automatically accepted still stores "A".
  // The kick options are left alone.
  Game.PlayDecisionCode = Yes(Game.PenaltyAutoAccepted) ? "A" : "D";
  w.Answer = 2;
  if (InternetGame()) {
    SendPenaltyDecision();
  } else if (!AnyHuman() && UCase(Trim(ProgramSettings.ComputerGameSpeed)) == "REGULAR") {
    BusyPointerScope busy;
    Pause(1250);
  }
  Finish(true);
}

void RefereeKeyPress(char key) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (k == 'A') RefereeAccept();
  else if (k == 'D') RefereeDecline();
  else if (InternetClient() && RefereeWindow.TurnLightRed) RefereeDecline();
}

// May fire repeatedly or during a wait of RefereeActivate; MayAnswer lets only the first tick
// through.
void RefereeTimerTick() {
  if (RefereeWindow.Visible && !AnyHuman()) RefereeAccept();
}

// Stores the same values as RefereeAccept but sends nothing back and does not wait, since the peer
// already knows its own answer.
void RefereeIntAccept() {
  // The peer's answer counts only while this window waits for the peer's side.
  RefereeWindowState& w = RefereeWindow;
  if (!w.Visible || w.Decided || !InternetHost() || Game.PenaltyDecisionSide == Game.InternetHostTeamSide) return;
  Game.PlayDecisionCode = Yes(Game.PenaltyAutoDeclined) ? "D" : "A";
  // Read from the shared window state. Under a red light RefereeActivate leaves it at 0, which
  // counts as option 1 unless it has been set since.
  const int option = w.OptionSelected == 2 ? 2 : 1;
  if (Game.PuntPenaltyOption != 0) Game.PuntPenaltyOption = option;
  if (Game.KickoffAssessChoice != 0) Game.KickoffAssessChoice = option;
  w.Answer = 1;
  Finish(true);
}

// Counterpart of RefereeIntAccept with the same gate, so an answer that comes late, twice or for
// the host's own side changes nothing.
void RefereeIntDecline() {
  RefereeWindowState& w = RefereeWindow;
  if (!w.Visible || w.Decided || !InternetHost() || Game.PenaltyDecisionSide == Game.InternetHostTeamSide) return;
  Game.PlayDecisionCode = Yes(Game.PenaltyAutoAccepted) ? "A" : "D";
  w.Answer = 2;
  Finish(true);
}

// Closing the window counts as an answer only on a waiting client, where it dismisses as a key
// press would and also saves the settings. In all other cases the state stays undecided and an
// accept or decline is still needed.
void RefereeQueryUnload() {
  RefereeWindowState& w = RefereeWindow;
  if (InternetClient() && w.TurnLightRed) {
    SaveProgramSettings();
    w.SafetyVisible = false;
    w.Visible = false;
    w.Decided = true;
  }
}

}  // namespace gv
