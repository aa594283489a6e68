/*
 * Presents one play once its lines are composed: it counts and records the play, then, unless the
 * game is instant, shows it with sound, speech and pauses. ShowPlayByPlay is the entry:
 * preparation first, then the host's send to the client, then KeepPlayRecords, and PresentPlay
 * last. The steps talk through shared globals (Game, Narration, NarrationBox and
 * PlayPresentation), so their order matters: the play count, shown play and play kind are settled
 * before code that reads them. A review of a past play takes the same path, with the steps that
 * would alter the newest play's records skipped by Reviewing().
 */
#include "narration/PlayPresentation.h"

#include "session/PeerMessages.h"

#include <algorithm>
#include <string_view>

#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "engine/specialteams/PuntState.h"
#include "session/DisplayState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/AnnouncerRemarks.h"
#include "narration/GameSounds.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationDisplay.h"
#include "session/GameScreen.h"
#include "narration/NarrationLines.h"
#include "narration/PlayAnalysisPanel.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

void SetGameWindowEnabled(bool enabled) {
  NarrationBoxView& box = NarrationBox();
  box.WindowEnabled = enabled;
  box.WindowStateChanged();
}

// Kept at namespace scope because the internet waits hold references to its peer flags while
// events run, and the re-entry guard must be visible to a nested call.
PlayPresentationState PlayPresentation;

namespace {

// Marks the snap in the line sounds: AddBlockSoundsAfterSnap looks for this code to learn where
// the play itself begins.
constexpr uint8_t SnapSound = 11;

// Reads the live flag, which PresentPlay resets to "N" near its end; code that runs after that
// reset must use a copy taken earlier.
bool Reviewing() { return Game.ReviewingPastPlay == "Y"; }
bool InternetClient() { return Game.InternetClientActive == "Y"; }
bool InternetHost() { return Game.InternetHostActive == "Y"; }
bool NoInternet() { return !InternetClient() && !InternetHost(); }
bool Instant() { return Game.InstantGame == "Y"; }
bool Visible() { return GameWindow.GameFormShown; }
// A computer-only game on screen shows its pause picture (and button) over the play calls.
bool SpectatorShown() {
  const FormControl* picture = GameForm.Find("SpectatorPicture");
  return Visible() && picture != nullptr && picture->Visible;
}
// One "H" among the two sides is enough here, while BothComputer needs "C" on both. They are
// separate tests, not opposites: a pair such as "C" and some third code makes both false.
bool HumanCoaches() { return RTrimView(Session.CoachType[1]) == "H" || RTrimView(Session.CoachType[2]) == "H"; }
bool BothComputer() { return RTrimView(Session.CoachType[1]) == "C" && RTrimView(Session.CoachType[2]) == "C"; }

void Hide(const char* name, int index = 0) { GameForm.At(name, index).Visible = false; }

void SetWindowEnabled(bool enabled) { SetGameWindowEnabled(enabled); }

void SetHourglass(bool on) {
  NarrationBox().Hourglass = on;
  NarrationBox().WindowStateChanged();
}

// The chat window carries the turn colour too, once the sides are chosen.
void SetMessageShapeRed() {
  GameForm.At("MessageShape").BackColor = TurnRed;
  if (Game.InternetClientTeamSide > 0 || Game.InternetHostTeamSide > 0) CurrentPeerMessages().SetChatTurnColour(TurnRed);
}

// Clears the re-entry guard however the presentation ends.
struct PresentingScope {
  // The destructor clears the flag on the early return of an instant game and when an exception
  // unwinds, so a failed showing can't block the ones after it.
  PresentingScope() { PlayPresentation.Presenting = true; }
  ~PresentingScope() { PlayPresentation.Presenting = false; }
};

// A run or pass: after the snap, every line without a sound or crowd cue gets a block sound.
void AddBlockSoundsAfterSnap() {
  NarrationState& n = Narration;
  // The clamped count is written back, so the history and the film record that follow in
  // KeepPlayRecords work with the same limit as the loops here.
  n.NarrationLineCount = static_cast<int16_t>(std::clamp<int>(n.NarrationLineCount, 0, MaxShownNarrationLines));
  int snapLine = 0;
  // The last line with the snap sound wins. Without one, snapLine stays 0 and no sound is added or
  // drawn for.
  for (int line = 1; line <= n.NarrationLineCount; ++line)
    if (n.NarrationLineSound[line] == SnapSound) snapLine = line;
  if (snapLine == 0) return;
  for (int line = snapLine + 1; line <= n.NarrationLineCount; ++line)
    if (n.NarrationLineSound[line] == 0 && n.NarrationLineCrowdCue[line] == 0)
      n.NarrationLineSound[line] = static_cast<uint8_t>(PresentationRoll(2) + 1);
}

// Notes of three characters or fewer count as empty. A missing comma is put in front: "wind gusts"
// is appended as " , wind gusts". The synopsis grows with each call, so KeepPlayRecords skips this
// on a review, where the notes would be added a second time.
void AppendSynopsisNotes() {
  std::string notes = Trim(Narration.SynopsisNotes);
  if (notes.size() <= 3) return;
  if (notes.front() != ',') notes = ", " + notes;
  Narration.NarratorSynopsis += " " + notes;
}

// Leaves the two sides valid and different: an offence of 0 or above 2 becomes 1, which gives
// defence 2, and offence 2 leaves the defence at its starting value 1.
void SetNarrationSides() {
  Game.NarrationDefenseSide = 1;
  if (Game.NarrationOffenseSide == 0 || Game.NarrationOffenseSide > 2) Game.NarrationOffenseSide = 1;
  if (Game.NarrationOffenseSide == 1) Game.NarrationDefenseSide = 2;
}

// Slots run from 1 to 11, and the formation is stored beside them because the same slot number
// means a different player under another formation.
void RecordSnapPlayers() {
  PlayPresentationState& p = PlayPresentation;
  p.SnapOffenseFormation = Game.OffenseFormation;
  for (int k = 1; k <= 11; ++k) {
    p.SnapOffensePlayers[k] = snap::OffensePlayerAt(Game.OffenseSide, Game.OffenseFormation, k);
    p.SnapDefensePlayers[k] = snap::DefensePlayerAt(Game.DefenseSide, Game.DefenseFormation, k);
  }
}

// A new play is counted and its lines kept; a later stage of the same play only adds lines.
void RecordHistory() {
  if (Narration.NarrationFirstLine == 1 && !InternetClient())
    Game.PlayCount = std::min(Game.PlayCount + 1, MaxPresentedPlays);
  const int play = std::max(Game.PlayCount, 1);
  const int last = std::min<int>(Narration.NarrationLineCount, NarrationHistoryLines);
  for (int line = std::max<int>(Narration.NarrationFirstLine, 1); line <= last; ++line) {
    const std::string_view text = Narration.NarrationLines[line];
    Game.NarrationHistory.Keep({play, line}, " ", RTrimView(text));
  }
}

// Must follow RecordHistory, which raises PlayCount. A new play also moves ReviewedPlay to itself,
// while a review leaves that and the last formations untouched.
void SetShownPlay() {
  PlayPresentationState& p = PlayPresentation;
  p.ShownPlayNumber = Reviewing() ? Game.ReviewedPlay : Game.PlayCount;
  if (!Reviewing()) {
    Game.ReviewedPlay = Game.PlayCount;
    Game.LastPbpOffenseFormation = Game.OffenseFormation;
    Game.LastPbpDefenseFormation = Game.DefenseFormation;
  }
}

// Keeps the per-play arrays in range: before the first play, number 0 reads slot 1, and a number
// past the end reads slot MaxPlaysPerGame + 1.
int ShownPlayIndex() { return std::clamp(PlayPresentation.ShownPlayNumber, 1, MaxPlaysPerGame + 1); }

void ClearFlagLineWhereNotShown() {
  NarrationState& n = Narration;
  const bool blockedKickScore = Game.KickResultCode == "BK" && Game.TouchdownScored == "Y";
  if (blockedKickScore || (Game.PlayCategory > 2 && Game.FumbleResult != "N") || ManualEntryOn())
    n.FlagNarrationLine = 0;
}

// The personnel, front and call texts of the play's log entry go to its film record.
void WritePlayFilmRecord(int kind, const std::string& defenseLine) {
  FilmPlayRecord* film = CurrentFilmRecord();
  // Without a current film record the play is not filmed, and the rest of the presentation goes
  // on.
  if (film == nullptr) return;
  film->LineCount = static_cast<uint8_t>(std::clamp<int>(Narration.NarrationLineCount, 0, 255));
  // Every text is cut into the record's own string, whose storage the record keeps from play
  // to play: no text is built only to be copied in.
  const auto cut = [](std::string& out, std::string_view text, std::size_t width) { CopyInto(out, text.substr(0, width)); };
  for (int side = 1; side <= 2; ++side) CopyInto(film->TeamLocationNames[side], TrimView(snap::Team(side).LocationName));
  for (int line = 1; line <= FilmLineCount; ++line) {
    if (line <= Narration.NarrationLineCount) cut(film->Lines[line], Narration.NarrationLines[line], FilmLineWidth);
    else film->Lines[line].clear();
  }
  // The last film line is reserved for the defence text and overwrites any narration the loop has
  // just put there, so this must stay after the loop.
  cut(film->Lines[FilmLineCount], defenseLine, FilmLineWidth);
  // The film fields are single bytes: without the clamp a value of 256 would be stored as 0 and -1
  // as 255.
  film->PlayKind = static_cast<uint8_t>(std::clamp(kind, 0, 255));
  film->OffenseFormation = static_cast<uint8_t>(std::clamp(Game.OffenseFormation, 0, 255));
  film->DefenseFormation = static_cast<uint8_t>(std::clamp(Game.DefenseFormation, 0, 255));
  const BoxTextLine& entry = CurrentPlayLogEntry();
  // "---" in the log marks a column with nothing to show.
  const auto blankMark = [](std::string_view text) { return text.substr(0, 3) == "---"; };
  cut(film->OffensePersonnel, entry.Personnel == "---" ? std::string_view() : std::string_view(entry.Personnel), 3);
  cut(film->OffenseCallText, entry.OffenseCall, 21);
  cut(film->DefenseFormationCode, blankMark(entry.Front) ? std::string_view() : std::string_view(entry.Front), 7);
  const std::string_view defenseCall = entry.DefenseCall;
  // The mark is cut off and the text behind it kept: "---ABC" is stored as "ABC". Width 18 after
  // the 3 skipped characters ends at the same column 21 as the unmarked case. substr(3) can't
  // throw here, since blankMark has found at least three characters.
  if (blankMark(defenseCall)) cut(film->DefenseCallText, defenseCall.substr(3), 18);
  else cut(film->DefenseCallText, defenseCall, 21);
  film->OffenseSide = static_cast<uint8_t>(std::clamp(Game.SnapOffenseSide, 0, 255));
  const std::string_view state = std::string_view(Game.PlayboxState).substr(0, 4);
  // Comparing four letters covers longer states too: "PUNTRETURN" counts as "PUNT". For these
  // kicking states down and distance are not written, and the record's fields keep what they held.
  if (state != "KICK" && state != "PUNT" && state != "EXTR") {
    film->Down = static_cast<uint8_t>(std::clamp<int>(Game.CurrentDown, 0, 255));
    film->YardsToGo = static_cast<uint8_t>(std::clamp<int>(Game.YardsToGo, 0, 255));
  }
}

// The box's line labels emptied and hidden, black on white, for a new play.
void ClearBoxLabels() {
  NarrationBoxView& box = NarrationBox();
  for (int i = 0; i < NarrationBoxLabels; ++i) {
    NarrationBoxView::Label& l = box.Labels[i];
    l.Caption.clear();
    l.Visible = false;
    l.ForeColor = 0;
    l.BackColor = 0xFFFFFF;
    box.LabelChanged(i, false);
  }
}

void HideMarkers() {
  NarrationBoxView& box = NarrationBox();
  for (int k = 0; k < static_cast<int>(box.Markers.size()); ++k) {
    box.Markers[k].Visible = false;
    box.MarkerChanged(k, false);
  }
}

bool ChalkboardAllowed() {
  // True when the chalkboard is off, or when an internet game has the league value at 0. Its one
  // use is to decide whether KeepPlayRecords draws the scoreboard.
  return ProgramSettings.ChalkboardActive == 0 ||
         (!NoInternet() && LeagueRules.InternetAllowChalkboard == 0);
}

// The records kept at every speed and the panel's preparation: everything before the
// showing.
void KeepPlayRecords() {
  NarrationState& n = Narration;
  if (!Reviewing()) AppendSynopsisNotes();
  // A missing end line (0) or one past the last line falls back to the last line, so PlayEndLine
  // points at an existing line whenever there is one.
  if (n.PlayEndLine == 0 || n.PlayEndLine > n.NarrationLineCount) n.PlayEndLine = n.NarrationLineCount;
  if (!Reviewing() && !Instant()) {
    GameForm.At("SpectatorPauseCommand").Enabled = false;
    SetHourglass(true);
    if (ProgramSettings.PbpDisplayLocation != 0) {
      NarrationBox().CoverText.clear();
      NarrationBox().PrintOnCover(" ");
      NarrationBox().PrintOnCover(" ");
    }
  }
  if (!Reviewing()) AddBlockSoundsAfterSnap();
  // A flag line survives only with a picked-up flag or a pre-snap foul; the later checks in this
  // function can still lower or clear it.
  if (Game.FlagPickedUp != 1 && Game.PreSnapFoul == "N") n.FlagNarrationLine = 0;
  if (!Reviewing() && (Game.DefenseSide == 1 || Game.DefenseSide == 2)) Game.SideCoverageType[Game.DefenseSide] = Game.CoverageType;
  // The last play's effects stop before this one sounds (an instant game plays none).
  if (!Reviewing() && !Instant()) {
    Services().sound->StopChannel(EffectPlayer);
    Services().sound->StopChannel(CrowdPlayer);
  }
  SetNarrationSides();
  if (!InternetClient() && !Reviewing() && Game.PlayCategory < 3) RecordSnapPlayers();
  if (Visible()) {
    Hide("MatchupPicture");
    Hide("ClockRunningLabel");
    Hide("ClockRunningTimeoutCommand");
    PreparePlayAnalysisPanel();
  }
  if (!Reviewing()) RecordHistory();
  SetShownPlay();
  // Needs SetShownPlay to have run, because ShownPlayKind looks the play up by ShownPlayNumber.
  // Taken earlier, it would describe the play shown before.
  const int kind = ShownPlayKind();
  Game.VideoRunning = 1;
  if (!Reviewing() && Visible()) {
    Hide("ClockRunningLabel");
    Hide("PlayClockLabel");
  }
  if (Reviewing()) {
    // A review replaces the sides set above with those logged for the reviewed play. A logged
    // value other than 1 or 2 becomes 1, and 3 minus the offence gives the other side: 1 gives 2,
    // 2 gives 1.
    const int side = Game.PlayOffenseSide[ShownPlayIndex()];
    Game.NarrationOffenseSide = static_cast<uint16_t>(side == 1 || side == 2 ? side : 1);
    Game.NarrationDefenseSide = static_cast<uint16_t>(3 - Game.NarrationOffenseSide);
  }
  if (Visible()) {
    Hide("PenaltyFlagPicture");
    ShowPlayCallLabels();
  }
  ClearFlagLineWhereNotShown();
  if (Visible()) {
    if (n.NarrationFirstLine == 1) ClearBoxLabels();
    HideMarkers();
  }
  if (!Instant()) DefenseCallCaption();
  // The punt play reads the fake-punt watch: it ends with any run, pass or kickoff, at every speed.
  if (kind <= 2 || kind == 5) Game.WatchFakePunt = "N";
  if (Game.PassResult == "I") {
    if (n.FlagNarrationLine > 4) n.FlagNarrationLine = 4;
    if (Game.FumbleResult != "N") n.FlagNarrationLine = 0;
  }
  if (Visible() && n.NarrationFirstLine == 1) {
    NarrationBoxView& box = NarrationBox();
    for (int i = 0; i < NarrationBoxLabels; ++i) {
      box.Labels[i].Left = 5;
      box.Labels[i].Caption.clear();
      box.Labels[i].Width = 1.2 * box.BoxWidth;
      box.Labels[i].ForeColor = 0;
      box.Labels[i].BackColor = 0xFFFFFF;
      box.LabelChanged(i, false);
    }
  }
  if (!Reviewing() && Visible()) Hide("PlayClockLabel");
  // Comes before the showing, so that the pauses computed from these settings in PresentPlay start
  // from values within their limits.
  RepairPresentationSettings();
  // The film's defence line is built at every speed, so instant and shown games write the
  // same film.
  if (!Reviewing()) {
    // Fills FilmDefenseText first, because the film record below stores it and an internet client
    // later shows it in the cover label.
    WriteFilmDefenseLine(PlayPresentation.FilmDefenseText);
    if (Visible() && ChalkboardAllowed()) Engine.DisplayScoreboard();
  }
  if (!Reviewing() && !InternetClient()) WritePlayFilmRecord(kind, PlayPresentation.FilmDefenseText);
  if (Game.PlayCategory == 5 && Game.KickoffNoReturn == "Y") Game.NextBallHash = "M";
}
// ---- Preparation (every call) ----

void PrepareManualEntry() {
  if (!ManualEntryOn()) return;
  if (ManualEntry.MECombo[20] > 0) Game.SafetyScored = "N";
  CurrentGameScreen().BuildManualEntryPlayText();
  if (Reviewing()) return;
  // The play about to be counted shows no analysis of its own.
  GameState& g = Game;
  // Manual entry is prepared before RecordHistory raises the count, so the coming play is one
  // ahead: with 41 plays counted, slot 42 is cleared. The clamp keeps the index inside the arrays
  // when the game is full.
  const int play = std::clamp(g.PlayCount + 1, 1, MaxPlaysPerGame + 1);
  // These five arrays have their own bound, MaxGamePlays, apart from the clamp above, so a play
  // beyond it skips them while the arrays below are still cleared.
  if (play <= MaxGamePlays) {
    g.PlayAnalysisRunAverage[play] = 0;
    g.PlayAnalysisRunMedian[play] = 0;
    g.PlayAnalysisGainPct[play] = 0;
    g.PlayAnalysisRunTdPct[play] = 0;
    g.PlayAnalysisFirstDownPct[play] = 0;
  }
  for (ByPlay<double>* values :
       {&g.PlayAnalysisFumblePct, &g.PlayAnalysisAttemptPct, &g.PlayAnalysisCompletionPct, &g.PlayAnalysisInterceptionPct,
        &g.PlayAnalysisPassTdPct, &g.PlayAnalysisSackPct, &g.PlayAnalysisQbRunPct, &g.PlayAnalysisDumpPct,
        &g.PlayAnalysisRouteDepth, &g.PlayAnalysisPassAverage, &Punt.PlayAnalysisPuntDistance,
        &Punt.PlayAnalysisPuntReturn, &Punt.PlayAnalysisPuntBlockChance, &g.PlayAnalysisFieldGoalPct,
        &g.PlayAnalysisKickoffDistance, &g.PlayAnalysisKickoffReturn, &g.PlayAnalysisExtraPointChance})
    (*values)[play] = 0;
  // Stands as the result until PresentPlay replaces it; a play kind without a result text of its
  // own keeps this "0".
  g.PlayResultText[play] = "0";
}

void PrepareWindowItems() {
  Game.AnalysisVsListsFilled = 0;
  GameWindow.CallPickMode.clear();
  // Derived anew from the field's orientation on each call, so a value put into ChalkboardActive
  // elsewhere lasts only until the next presentation. A field expanded for the video then forces
  // it on.
  ProgramSettings.ChalkboardActive =
      ProgramSettings.FieldOrientation == 0 ? ProgramSettings.VideoChalkboardHorizontal : ProgramSettings.VideoChalkboardVertical;
  if (Game.FieldExpandedForVideo == 1) ProgramSettings.ChalkboardActive = 1;
  Game.VideoRunning = 1;
  Game.PreviousDefenseFormation = 0;
  Game.DefensePlatoonAutoSet = 0;
  Game.AutoShotgunApplied = 0;
  // A review keeps the frame count, which still belongs to the newest play.
  if (!Reviewing()) Display.RecordedFrameCount = 0;
  GameForm.At("GameMenuOptionsSUB", 7).Enabled = LeagueRules.DeleteLastPlay == 255;
  // The rest only changes what is drawn, and an instant game draws nothing.
  if (Instant()) return;
  const std::string font = ManualEntryOn() ? "Consolas" : "Arial";
  for (int i = 0; i < NarrationBoxLabels; ++i) GameForm.At("PbpLabel", i).FontName = font;
  for (const char* name : {"OldFB", "FieldGoalRangeShape", "PlayerPictureBox"}) Hide(name);
  Hide("LiveGameStatsPicture", 0);
  Hide("LiveGameStatsPicture", 1);
  GameForm.At("OffenseLabel").ZOrder = -1;
  GameForm.At("DefenseLabel").ZOrder = -1;
}

// A folder ends in exactly one backslash.
void TidyFolders() {
  // An unset folder stays unset: it never becomes the root of the drive.
  std::string& photos = Folders.PlayerPhotoFolder;
  // The empty test must come first: back() on an empty string is undefined.
  if (!photos.empty() && photos.back() != '\\') photos += '\\';
  for (std::string* folder : {&Folders.PlayerPhotoFolder, &Folders.TeamLogoFolder})
    if (EndsWith(*folder, "\\\\")) folder->pop_back();
}

// ---- Internet waits ----

// Lets events and the socket's receive passes run until `answer` is 1, the connection closes
// or `limitMs` pass; the window stays disabled meanwhile. A client that stays silent that long
// is taken as gone: internet play ends here and the game goes on. Either way the user is told
// and the window enabled.
bool WaitForClient(const int32_t& answer, int limitMs, const std::string& what) {
  // On success the window is still disabled when this returns, and the caller enables it at its
  // own time; only a failed wait enables it here. The answer is read through a reference because
  // it changes while events run, so it must outlive the wait, as the PlayPresentation fields do.
  SetWindowEnabled(false);
  if (CurrentPeerMessages().WaitForPeer([&answer] { return answer == 1; }, limitMs)) return true;
  // A non-empty text here makes the later waits for the client skip themselves. ShowPlayByPlay
  // clears it for the next new play.
  PlayPresentation.LastPeerWaitFailure = what;
  // A close has ended the session already (the socket's close event).
  const bool silent = CurrentPeerMessages().PeerConnectionOpen();
  // The phrase passed in must read on after "that it": "received the play" from a silent peer
  // gives "did not confirm that it received the play in time. Internet play has ended; the game
  // goes on here."
  const std::string note = "The other player's program did not confirm that it " + what + (silent ? " in time" : "") +
                           ". Internet play has ended; the game goes on here.";
  // One message says it: the ending's own when the wait ends the session here; the close's
  // ending has told the user already otherwise.
  if (silent && InternetHost())
    CurrentPeerMessages().EndForLostPeer(note);
  else if (silent)
    CurrentPeerMessages().ShowSessionNote(note);
  else
    CurrentPeerMessages().KeepSessionNote(note);
  SetWindowEnabled(true);
  return false;
}

void SendAndWaitForClient() {
  if (!InternetHost() || Reviewing()) return;
  NarrationBoxView& box = NarrationBox();
  box.Header.Caption = " Please wait..";
  if (Narration.NarrationFirstLine == 1) ClearBoxLabels();
  box.Header.ForeColor = 0xFFFFFF;
  box.Header.BackColor = 0x0000FF;
  box.BoxChanged();
  SetMessageShapeRed();
  HideMarkers();
  // Cleared before the send, so an answer that arrives with the send itself is kept.
  PlayPresentation.PeerReceivedPlayByPlay = 0;
  // This flag is waited for only at the end of the host's own showing, but the client may finish
  // first. Cleared any later than the send, its answer could be lost and the host would wait out
  // the limit.
  PlayPresentation.PeerViewedPlayByPlay = 0;
  CurrentPeerMessages().SendPlayByPlay();
  // The result is ignored on purpose of flow: after a failed wait the host still records and shows
  // the play.
  WaitForClient(PlayPresentation.PeerReceivedPlayByPlay, PeerReceivedWaitMs, "received the play");
  SetMessageShapeRed();
}

// ---- The showing ----

void CoverPlayCalls() {
  if (!Reviewing() && Visible()) {
    Hide("DefenseFrame");
    FormControl& label = GameForm.At("HideLabel");
    label.Caption = " Viewing Play.. ";
    label.Left = 45;
    label.Top = 45;
    FormControl& cover = GameForm.At("HidePicture");
    cover.Visible = true;
    cover.FontName = "Arial";
    cover.FontSize = 12;
    GameForm.At("HideImage").Visible = ProgramSettings.PbpDisplayLocation == 0 && NoInternet();
    for (int i = 0; i <= 2; ++i) Hide("RecentPBPCommand", i);
    GameForm.BringToFront("HidePicture");
    // Raised after the cover, so the field stays in front of it; swapping the two calls would put
    // the cover over the field.
    GameForm.BringToFront("FieldPicture");
    SetHourglass(true);
    if (!ManualEntryOn()) {
      // The settings count half seconds: 3 gives 3 * 500 = 1500 ms. Categories 1 and 2 use the
      // scrimmage setting, the others the special-play one, and manual entry doesn't pause.
      const int halfSeconds = Game.PlayCategory == 1 || Game.PlayCategory == 2 ? ProgramSettings.PauseScrimmagePlays
                                                                                : ProgramSettings.PauseSpecialPlays;
      Pause(halfSeconds * 500);
    }
    SetHourglass(false);
  }
  if (Visible()) {
    FormControl& label = GameForm.At("HideLabel");
    label.Caption = " Viewing Play.. ";
    label.Left = 45;
    label.Top = 45;
  }
}

// A punt whose receiver must choose is shown at once, before the choice is asked.
bool ShowPuntDecisionAtOnce() {
  const GameCode& state = Game.PlayboxState;
  bool question = false;
  // The question is recognised by its exact wording, so a change to that narration line must be
  // made here as well. With neither the question nor the state "PUNTRETURN", nothing is drawn and
  // false is returned.
  if (Left(state, 4) == "PUNT")
    for (int line = 1; line <= Narration.NarrationLineCount; ++line)
      if (Narration.NarrationLines[line] == "return, fair catch or let roll?") question = true;
  if (!question && state != "PUNTRETURN") return false;
  NarrationBoxView& box = NarrationBox();
  if (state == "PUNTRETURN")
    for (int i = 1; i <= 20; ++i) {
      box.Labels[i].Visible = false;
      box.LabelChanged(i, false);
    }
  for (int line = 1; line <= Narration.NarrationLineCount; ++line) {
    Game.NarrationLineIndex = line;
    DisplayNarrationLine();
  }
  return true;
}

// The line index is saved and put back around the sound, since ShowLines draws the same line right
// after it from that global.
void PlayLineSound(int code, double volume) {
  const int saved = Game.NarrationLineIndex;
  // Codes above 250 become 0, and a volume outside 0 to 1 becomes 0 rather than the nearest limit:
  // 1.5 is played as 0, not as 1.
  GameSounds.SoundCode = static_cast<int16_t>(code > 250 ? 0 : code);
  GameSounds.SoundVolume = volume < 0 || volume > 1 ? 0 : volume;
  PlayGameSound();
  Game.NarrationLineIndex = saved;
}

void ShowLines(bool alreadyShown) {
  NarrationState& n = Narration;
  int last = n.NarrationLineCount;
  // The count itself is cut to what the box can hold and stays cut, so KeepHistoryEndLine later
  // works from the smaller value.
  n.NarrationLineCount = static_cast<int16_t>(std::min<int>(n.NarrationLineCount, NarrationBoxLastLine));
  if (Reviewing()) {
    const double fit = NarrationBox().BoxHeight / (NarrationBox().Labels[1].Height + 5);
    if (last > fit) n.NarrationFirstLine = static_cast<int16_t>(std::max(1.0, last - fit));
    last = static_cast<int>(fit);
  }
  last = std::min(last, NarrationBoxLastLine);
  const bool sounds = !Reviewing() && ProgramSettings.GameActionSoundOn == 1;
  for (int line = std::max<int>(n.NarrationFirstLine, 1); line <= last; ++line) {
    Game.NarrationLineIndex = line;
    // Sounds start before their line is drawn, and they still play for lines already shown with a
    // punt decision. The crowd cue shares the line's volume.
    if (sounds) {
      if (n.NarrationLineSound[line] != 0) PlayLineSound(n.NarrationLineSound[line], n.NarrationLineVolume[line]);
      if (n.NarrationLineCrowdCue[line] != 0) PlayLineSound(n.NarrationLineCrowdCue[line], n.NarrationLineVolume[line]);
    }
    if (!alreadyShown) DisplayNarrationLine();
  }
}

// For the plays listed in the test the labels keep their earlier captions; otherwise they show the
// calls logged for the shown play, which makes this right for a review too.
void ShowCallTexts() {
  const std::string_view call = Game.OffensePlayCall;
  if (ShownPlayKind() == 6 || CodeIsAnyOf(call, "NO-PLAY", "QBKNEEL", "SPIKE", "TIME-OFFENSE") ||
      Game.DefensiveCall == "TIME-DEFENSE" || Game.PreSnapFoulPlay == 1 || Game.TwoMinuteWarningBeforeSnap == 1 ||
      Game.TwoMinuteWarningInPlay == 1)
    return;
  GameForm.At("OffenseLabel").Caption = Game.PlayOffenseCallText[ShownPlayIndex()];
  GameForm.At("DefenseLabel").Caption = Game.PlayDefenseCallText[ShownPlayIndex()];
}

void KeepHistoryEndLine() {
  const int k = std::min(Narration.NarrationLineCount + 2, 24);
  if (k < 1) return;
  Game.NarrationHistory.Keep({std::max(Game.PlayCount, 1), k}, RTrimView(Narration.NarrationLines[k]));
}

void PauseBeforeNextSnap() {
  if (Reviewing() || Left(Game.ZoomTarget, 1) != "N") return;
  // Read once, so that the end of the pause undoes what its start did even if an event hides the
  // picture in between.
  const bool spectator = SpectatorShown();
  SetWindowEnabled(false);
  SetHourglass(true);
  // The window is enabled for the length of the pause so that the spectator's pause button can be
  // pressed.
  if (spectator) {
    SetWindowEnabled(true);
    SetHourglass(false);
    GameForm.At("SpectatorPauseCommand").Enabled = true;
  }
  const int ms = PauseBetweenPlaysMs();
  PlayPresentation.LastPauseBetweenPlaysMs = ms;
  if (!ManualEntryOn()) Pause(ms);
  RunPendingEvents();
  if (spectator) {
    SetWindowEnabled(false);
    SetHourglass(true);
    GameForm.At("SpectatorPauseCommand").Enabled = false;
  }
}

void SetWindowAccess() {
  // A client's window stays disabled after a new play; a review or a visible spectator picture
  // enables it.
  bool enabled = Reviewing() || !InternetClient();
  if (!Reviewing() && SpectatorShown()) {
    enabled = true;
    GameForm.At("SpectatorPauseCommand").Enabled = true;
  }
  SetWindowEnabled(enabled);
}

void ClearLineSounds() {
  // Clears the whole capacity, not just the lines in use, so a longer play that follows finds no
  // leftover sounds.
  for (int line = 1; line <= NarrationLineCapacity; ++line) {
    Narration.NarrationLineSound[line] = 0;
    Narration.NarrationLineCrowdCue[line] = 0;
    Narration.NarrationLineVolume[line] = 0;
  }
}

void CloseInternetPlay() {
  if (InternetClient()) {
    SetWindowEnabled(false);
    SetMessageShapeRed();
    // The trailing blanks are part of the message text; keep them when editing it.
    SendRawMessage(ClientSocketRoute, "CLIENT-VIEWED-PBP   ");
  } else if (InternetHost()) {
    SetMessageShapeRed();
    // After a wait that already failed the user has been told once: no second wait.
    if (PlayPresentation.LastPeerWaitFailure.empty())
      WaitForClient(PlayPresentation.PeerViewedPlayByPlay, PeerViewedWaitMs, "has shown the play");
    SetWindowEnabled(true);
  }
}

void ClearClientInjuryMarks() {
  if (!InternetClient()) return;
  Game.LineInjuredSide.Fill(0);
  Game.LineInjuredSlot.Fill(0);
  Game.LineSeriousInjurySide.Fill(0);
  Game.LineSeriousInjurySlot.Fill(0);
}

// Steps after the records, in a game that is not instant.
void PresentPlay() {
  CoverPlayCalls();
  const bool alreadyShown = ShowPuntDecisionAtOnce();
  if (Visible()) {
    HideMarkers();
    LayoutNarrationBox();
  }
  // The video draws the play; the next snap's hash is the play routine's at every speed.
  const bool video = !ManualEntryOn() && Game.NoSnapPlay == 0 && !Reviewing() && ProgramSettings.ChalkboardActive == 1;
  // Runs before ShowLines, so the lines don't give the result away before the animation; the
  // exception is a punt decision, which is already on screen.
  if (video) CurrentGameScreen().AnimatePlay();
  if (ProgramSettings.PbpDisplayLocation != 0 && Visible()) {
    FormControl& label = GameForm.At("HideLabel");
    const std::string text = InternetClient() ? PlayPresentation.FilmDefenseText
                                              : (Reviewing() ? std::string() : CurrentPlayLogEntry().DefenseCall);
    label.Caption = " " + Trim(text) + " ";
    label.Left = 45;
    label.Top = 45;
  }
  // Each unit of the line delay is 40 ms here: a setting of 5 pauses 200 ms. The pause is left out
  // when the video is on, as the animation has taken its own time.
  if (!ManualEntryOn() && !Reviewing() && HumanCoaches() && NoInternet() && ProgramSettings.ChalkboardActive != 1) {
    Pause(ProgramSettings.PbpLineDelay * 40);
    RunPendingEvents();
  }
  // The result text belongs to the newest play: a review never rewrites it.
  if (!Reviewing()) {
    const int play = std::clamp(Game.PlayCount, 1, MaxPlaysPerGame + 1);
    Game.PlayResultText[play] = PlayResultTextFor(ShownPlayKind(), Game.PlayResultText[play]);
  }
  ShowLines(alreadyShown);
  ShowCallTexts();
  if (!Reviewing()) PlayCrowdReaction();
  if (!Reviewing()) KeepHistoryEndLine();
  // Reads the caption ShowCallTexts has just set, so it must stay after that call. The logged kind
  // becomes 0, and ShownPlayKind reports 0 for this play from here on.
  if (Trim(GameForm.At("OffenseLabel").Caption) == "Delay") Game.PlayKindCode[ShownPlayIndex()] = 0;
  FillPlayAnalysisPanel();
  if (ProgramSettings.HomeTeamScoreboard != 0) ShowHomeBigPlay();
  if (!Reviewing()) {
    SpeakPlaySynopsis();
    PlayFightSong();
  }
  if (Narration.FlagNarrationLine > 0 && ProgramSettings.FullPlayByPlayNarration == 1) SpeakPenaltyFlag();
  if (!Reviewing() && !Trim(Game.InjuryNarrationText).empty())
    for (int i = 1; i <= 3; ++i) Hide("TickerLabel", i);
  PauseBeforeNextSnap();
  if (InternetHost() && !Reviewing() && PlayPresentation.LastPeerWaitFailure.empty())
    WaitForClient(PlayPresentation.PeerViewedPlayByPlay, PeerViewedWaitMs, "has shown the play");
  SetWindowAccess();
  Hide("PenaltyFlagPicture");
  ClearLineSounds();
  if (Game.TouchdownScored == "Y" && !Reviewing() && NoInternet() && HumanCoaches()) {
    Pause(500);
    RunPendingEvents();
  }
  if (NoInternet() && !Reviewing()) Hide("HidePicture");
  // Saved before the flag is reset on the next line. From there Reviewing() is false, and without
  // this copy a review would go on to signal the other player and take the pause meant for a new
  // play.
  const bool reviewed = Reviewing();
  Game.ReviewingPastPlay = "N";
  Hide("PlayListBox");
  Narration.FlagNarrationLine = 0;
  Game.VideoRunning = 0;
  if (!reviewed) CloseInternetPlay();
  // Uses Find with a null test, as the form may lack this picture.
  if (FormControl* spectator = GameForm.Find("SpectatorPicture")) spectator->Enabled = true;
  SetHourglass(false);
  ClearClientInjuryMarks();
  Game.VideoRunning = 0;
  // Comes after the video flag is down and the client's injury marks are cleared, so a held
  // message is handled once this play's state has been put away.
  CurrentPeerMessages().ReleaseHeldPeerMessages();
  if (video && ProgramSettings.CommentsDuringVideo != 0 && ProgramSettings.PlaySynopsis == 0) SpeakVideoComments();
  if (!reviewed && ProgramSettings.ChalkboardActive == 1 && !ManualEntryOn()) {
    Pause(ProgramSettings.VideoFrameDelay * 30);
    RunPendingEvents();
  }
  Game.DirectSnapSlot = 0;
}

}  // namespace

std::string NarrationHistoryLine(int play, int line) {
  return std::string(Game.NarrationHistory.Line({play, line}));
}

// Takes the line first and the play second, the reverse of NarrationHistoryLine. Both are ints, so
// swapped arguments compile without complaint.
std::string ReviewedHistoryLine(int line, int play) { return NarrationHistoryLine(play, line); }

// A value above its limit falls back to a default, not to the limit: a line delay of 51 becomes 5
// and a pause of 11 becomes 3, while 50 and 10 are kept.
void RepairPresentationSettings() {
  if (ProgramSettings.PbpLineDelay > 50) ProgramSettings.PbpLineDelay = 5;
  if (ProgramSettings.PbpPauseBetweenPlays > 10) ProgramSettings.PbpPauseBetweenPlays = 3;
}

int ShownPlayKind() {
  const int logged = Game.PlayKindCode[ShownPlayIndex()];
  // A broken punt or field goal is run as a run or a pass and shown as the kick it was. The
  // call stays as it was until the next call is made, so the try and the kickoff that follow a
  // touchdown on such a play keep their own kinds.
  if (logged != 1 && logged != 2) return logged;
  const std::string_view call = Game.OffensePlayCall;
  if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") return 3;
  if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") return 4;
  return logged;
}

// A run logged as a scramble is treated as a pass, so a result of "K" with -7 yards reads "-7
// Sack". A punt shows its return yards unless the kick code is "TB", "OB" or "BK". Kinds outside 1
// to 6 return the text passed in, so the caller can store the result without losing it.
std::string PlayResultTextFor(int kind, const std::string& kept) {
  if (kind == 1 && Game.OffensePlayCall == "SCRAMBLE"sv) kind = 2;
  const std::string yards = Trim(Str(static_cast<long long>(Game.YardsGained)));
  switch (kind) {
    case 1:
    case 5:
      return yards;
    case 2:
      if (Game.PassResult == "I") return " Int";
      if (Game.PassResult == "X") return " Inc";
      if (Game.PassResult == "K") return yards + " Sack";
      return yards;
    case 3: {
      const GameCode& code = Game.KickResultCode;
      if (code == "TB") return " Tb";
      if (code == "OB") return " Ob";
      if (code == "BK") return " Bk";
      return Trim(Str(static_cast<long long>(Game.KickReturnYards)));
    }
    case 4:
      return Game.FieldGoalResult;
    case 6:
      return Game.TryChoice;
    default:
      return kept;
  }
}

int PauseBetweenPlaysMs() {
  if (ManualEntryOn()) return 0;
  const double extra = SpectatorShown() ? 0.5 : 0.0;
  // A setting of 3 gives 3 / 5.0 * 300 = 180 ms, and 330 ms with the spectator picture up. The
  // divisor must stay 5.0: with an integer setting, a plain 5 would turn 3 / 5 into 0.
  return static_cast<int>(RoundEven((ProgramSettings.PbpPauseBetweenPlays / 5.0 + extra) * 300));
}

void ShowPlayByPlay() {
  // One presentation at a time: a call made while one runs (from a pending event) is dropped.
  if (PlayPresentation.Presenting) return;
  PresentingScope presenting;
  // A review leaves the failure text alone, so it still belongs to the newest play.
  if (!Reviewing()) PlayPresentation.LastPeerWaitFailure.clear();
  PrepareManualEntry();
  PrepareWindowItems();
  if (!Instant() && !Reviewing()) SpeakPrePlayIntroductions();
  if (BothComputer() && !Visible()) CurrentGameScreen().AddPlayToNowPlayingList();
  TidyFolders();
  Game.QuickSubsOpened = 0;
  Game.DefenseAlertShown = 0;
  // Sent before KeepPlayRecords, so at this point the host has not yet counted the play or added
  // its block sounds.
  SendAndWaitForClient();
  KeepPlayRecords();
  Game.VideoRunning = 0;
  // An instant game stops here with its records complete, and resets by hand the flags that
  // PresentPlay would have reset at its end.
  if (Instant()) {
    Game.ReviewingPastPlay = "N";
    Narration.FlagNarrationLine = 0;
    Game.DirectSnapSlot = 0;
    return;
  }
  PresentPlay();
}

}  // namespace gv
