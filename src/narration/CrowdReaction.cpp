// The home crowd after a shown play: its cheer or boo, the home team's big-play banner on the
// scoreboard and its song after a cheered touchdown. Side 1 is the visitor, side 2 the home
// team; every draw is the display's.
#include <algorithm>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/AnnouncerRemarks.h"
#include "narration/GameSounds.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int Home = 2;
constexpr int Visitor = 1;
// PlayGameSound turns these codes into slots of the sound table through CrowdSlot: 60 plays slot
// 1, 61 slot 2 and 90 slot 6.
constexpr int CheerCode = 60;
constexpr int LoudCheerCode = 61;
constexpr int BooCode = 90;
constexpr int MaxReactionLines = 50;
constexpr int BannerMs = 1500;

bool Touchdown() { return Game.TouchdownScored == "Y"; }
bool NoTurnover() { return Game.FumbleResult != "D" && Game.PassResult != "I"; }
// Not the opposite of NoTurnover: pass result "K" counts here, while NoTurnover lets it through.
bool Takeaway() { return Game.PassResult == "I" || Game.PassResult == "K" || Game.FumbleResult == "D"; }
bool HumanCoaches() { return RTrim(Session.CoachType[1]) == "H" || RTrim(Session.CoachType[2]) == "H"; }
// Takes the value of ShownPlayKind. The 61 and 62 here are play kinds, unrelated to the sound
// codes with the same numbers.
bool Scrimmage(int kind) { return kind == 1 || kind == 2 || kind == 61 || kind == 62; }

// The rows of the cheer, tested in order until one holds; each row draws only when reached.
bool HomeCrowdCheers(int kind) {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  if (Scrimmage(kind)) {
    if (off == Home && Touchdown() && NoTurnover()) return true;
    // The bar lies between 11 and 20 yards. A gain of 11 never clears it, 12 does so on a roll of
    // 1, and 21 always does.
    if (off == Home && Game.YardsGained > PresentationRoll(10) + 10 && NoTurnover()) return true;
    if (off == Home && Game.YardsGained > Game.YardsToGo && Game.FumbleResult == "N") return true;
    // A loss of 3 yards always pleases the home crowd, a loss of 1 only on a roll of 1. The roll
    // stands before Takeaway, so it is drawn for a takeaway too.
    if (def == Home && (Game.YardsGained <= -PresentationRoll(3) || Takeaway())) return true;
  }
  if (kind == 3) {
    if (def == Home && Game.KickResultCode == "BK") return true;
    if (def == Home && Game.KickReturnYards > 30) return true;
    if (def == Home && Touchdown() && Game.FumbleResult != "O") return true;
  }
  if (kind == 4 && off == Home && Game.FieldGoalResult == "G") return true;
  return false;
}

// The counterpart of HomeCrowdCheers for plays that go against the home team, again with a draw
// only when its row is reached.
bool HomeCrowdBoos(int kind) {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  if (Scrimmage(kind)) {
    if (off == Visitor && Touchdown() && Game.YardsGained > 10 && NoTurnover()) return true;
    // Fourth down is left out. The bar for a loss is 1 to 7 yards, so a loss of 7 always qualifies
    // and smaller ones only sometimes.
    if (def == Visitor && Game.CurrentDown < 4 && (Game.YardsGained <= -PresentationRoll(7) || Takeaway())) return true;
  }
  if (kind == 3) {
    if (def == Visitor && Game.KickResultCode == "BK" && !Touchdown()) return true;
    // The bar is 16 to 30 yards: a return of 31 always draws boos, one of 16 never does.
    if (def == Visitor && Game.KickReturnYards > PresentationRoll(15) + 15) return true;
  }
  if (kind == 4 && off == Visitor && Game.FieldGoalResult == "G") return true;
  return false;
}

// Lowers the count to 50 when it is higher and never raises it. The text of the lines beyond is
// left in the buffer.
void CutLinesForReaction() {
  Narration.NarrationLineCount = static_cast<int16_t>(std::min<int>(Narration.NarrationLineCount, MaxReactionLines));
}

// Returns a reference, so the blank record is static and outlives the call. It stands in when the
// home slot holds no team number in the valid range.
const TeamMisc& HomeMisc() {
  static const TeamMisc none{};
  const int team = League.SlotTeamNumber[Home];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team] : none;
}

// The banner of the first row that holds ("" none).
std::string BigPlayBanner() {
  // The order of the rows matters: a scoring run that also passes the first-down distance must
  // show "Touchdown", not "First Down".
  const std::string nick = TeamNickname(Home);
  const bool homeOffense = Game.OffenseSide == Home, homeDefense = Game.DefenseSide == Home;
  const bool runOrPass = Game.PlayCategory < 3;
  if (homeOffense && runOrPass && Touchdown() && Game.PassResult != "I" && Game.FumbleResult != "D")
    return "Touchdown " + nick + "!";
  if (homeOffense && runOrPass && Game.PassResult != "I" && Game.FumbleResult != "D" && Game.YardsGained > Game.YardsToGo)
    return "First Down " + nick + "!";
  if (homeDefense && Game.PlayCategory == 2 && Game.PassResult == "I" && !Touchdown())
    return "Interception - " + nick + " Ball!";
  if (homeDefense && runOrPass && Game.FumbleResult == "D" && !Touchdown()) return "Fumble - " + nick + " Ball!";
  return "";
}

}  // namespace

void PlayCrowdReaction() {
  const int kind = ShownPlayKind();
  const bool cheers = HomeCrowdCheers(kind);
  // Written for every play, with 0 as well, so that an earlier cheer cannot start the song after
  // this play. It does not depend on the sound settings below.
  Announcer.HomeCrowdCheered = cheers ? 1 : 0;
  if (cheers) {
    CutLinesForReaction();
    if (ProgramSettings.GameActionSoundOn == 1 && ProgramSettings.GameActionVolume != 0) {
      // Both conditions are needed for the louder cheer: a touchdown of 51 yards gets it, one of
      // exactly 50 does not.
      GameSounds.SoundCode = Game.YardsGained > 50 && Touchdown() ? LoudCheerCode : CheerCode;
      PlayGameSound();
    }
  }
  if (HomeCrowdBoos(kind)) {
    CutLinesForReaction();
    if (ProgramSettings.GameActionSoundOn == 1) {
      GameSounds.SoundCode = BooCode;
      // PlayCrowdPart multiplies the crowd volume setting by this factor, so a setting of 80 gives
      // a boo between 16 and 40.
      GameSounds.SoundVolume = 0.2 + 0.3 * PresentationRnd();
      PlayGameSound();
    }
  }
}

// Holds the caller for the 1500 ms the banner is up, then hides it. With no banner text, or in
// manual entry, it returns at once without touching the control.
void ShowHomeBigPlay() {
  const std::string text = BigPlayBanner();
  if (text.empty() || ManualEntryOn()) return;
  FormControl& banner = GameForm.At("ScoreboardLabel", 0);
  banner.Caption = text;
  banner.ForeColor = HomeMisc().HomeTextColor;
  banner.BackColor = HomeMisc().HomeBackColor;
  banner.Visible = true;
  if (HumanCoaches()) RunPendingEvents();
  Pause(BannerMs);
  banner.Visible = false;
}

// The cheer alone is not enough, since a long gain or a first down is cheered too; the play must
// also be a touchdown. Any change to these conditions belongs in SpeakPlaySynopsis as well.
void PlayFightSong() {
  if (Announcer.HomeCrowdCheered != 1 || ProgramSettings.TouchdownFightSongsVolume == 0 ||
      ProgramSettings.TouchdownFightSongs != 1 || !Touchdown())
    return;
  const std::string song = HomeTeamSongFile();
  SoundService& sound = *Services().sound;
  sound.SetChannelVolume(EffectPlayer, ProgramSettings.TouchdownFightSongsVolume);
  // The folder and the name are joined as they stand, so the folder must already end in a
  // backslash; RepairSoundFolder sees to that.
  if (!song.empty()) sound.PlayChannelFile(EffectPlayer, Folders.SoundFolder + song);
}

}  // namespace gv
