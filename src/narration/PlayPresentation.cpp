#include "narration/PlayPresentation.h"

#include <algorithm>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "gamewindow/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

PlayPresentationState PlayPresentation;

namespace {

constexpr uint8_t SnapSound = 11;

bool Reviewing() { return Game.ReviewingPastPlay == "Y"; }
bool InternetClient() { return Game.InternetClientActive == "Y"; }
bool Visible() { return PlayPresentation.GameWindowVisible; }

// Clears the re-entry guard however the presentation ends.
struct PresentingScope {
  PresentingScope() { PlayPresentation.Presenting = true; }
  ~PresentingScope() { PlayPresentation.Presenting = false; }
};

// A run or pass: after the snap, every line without a sound or crowd cue gets a block sound.
void AddBlockSoundsAfterSnap() {
  NarrationState& n = Narration;
  n.NarrationLineCount = static_cast<int16_t>(std::clamp<int>(n.NarrationLineCount, 0, MaxShownNarrationLines));
  int snapLine = 0;
  for (int line = 1; line <= n.NarrationLineCount; ++line)
    if (n.NarrationLineSound[line] == SnapSound) snapLine = line;
  if (snapLine == 0) return;
  for (int line = snapLine + 1; line <= n.NarrationLineCount; ++line)
    if (n.NarrationLineSound[line] == 0 && n.NarrationLineCrowdCue[line] == 0)
      n.NarrationLineSound[line] = static_cast<uint8_t>(PresentationRoll(2) + 1);
}

void AppendSynopsisNotes() {
  std::string notes = Trim(Narration.SynopsisNotes);
  if (notes.size() <= 3) return;
  if (notes.front() != ',') notes = ", " + notes;
  Narration.NarratorSynopsis += " " + notes;
}

void SetNarrationSides() {
  Game.NarrationDefenseSide = 1;
  if (Game.NarrationOffenseSide == 0 || Game.NarrationOffenseSide > 2) Game.NarrationOffenseSide = 1;
  if (Game.NarrationOffenseSide == 1) Game.NarrationDefenseSide = 2;
}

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
  for (int line = std::max<int>(Narration.NarrationFirstLine, 1); line <= last; ++line)
    Game.NarrationHistory[{play, line}] = " " + RTrim(Narration.NarrationLines[line]);
}

void SetShownPlay() {
  PlayPresentationState& p = PlayPresentation;
  p.ShownPlayNumber = Reviewing() ? Game.ReviewedPlay : Game.PlayCount;
  if (!Reviewing()) {
    Game.ReviewedPlay = Game.PlayCount;
    Game.LastPbpOffenseFormation = Game.OffenseFormation;
    Game.LastPbpDefenseFormation = Game.DefenseFormation;
  }
}

int ShownPlayIndex() { return std::clamp(PlayPresentation.ShownPlayNumber, 1, MaxPlaysPerGame + 1); }

void ClearFlagLineWhereNotShown() {
  NarrationState& n = Narration;
  const bool blockedKickScore = Game.KickResultCode == "BK" && Game.TouchdownScored == "Y";
  if (blockedKickScore || (Game.PlayCategory > 2 && Game.FumbleResult != "N") || ManualEntryOn())
    n.FlagNarrationLine = 0;
}

// The personnel, front and call texts of the play's log entry go to its film record.
void WritePlayFilmRecord(int kind) {
  FilmPlayRecord* film = CurrentFilmRecord();
  if (film == nullptr) return;
  film->LineCount = static_cast<uint8_t>(std::clamp<int>(Narration.NarrationLineCount, 0, 255));
  for (int side = 1; side <= 2; ++side) film->TeamLocationNames[side] = snap::Location(side);
  for (int line = 1; line <= FilmLineCount; ++line)
    film->Lines[line] = line <= Narration.NarrationLineCount ? Left(Narration.NarrationLines[line], FilmLineWidth) : "";
  film->PlayKind = static_cast<uint8_t>(std::clamp(kind, 0, 255));
  film->OffenseFormation = static_cast<uint8_t>(std::clamp(Game.OffenseFormation, 0, 255));
  film->DefenseFormation = static_cast<uint8_t>(std::clamp(Game.DefenseFormation, 0, 255));
  const BoxTextLine& entry = CurrentPlayLogEntry();
  film->OffensePersonnel = entry.Personnel == "---" ? "" : Left(entry.Personnel, 3);
  film->OffenseCallText = Left(entry.OffenseCall, 21);
  film->DefenseFormationCode = Left(entry.Front, 3) == "---" ? "" : Left(entry.Front, 7);
  film->DefenseCallText = Left(entry.DefenseCall, 3) == "---" ? Mid(entry.DefenseCall, 4, 18) : Left(entry.DefenseCall, 21);
  film->OffenseSide = static_cast<uint8_t>(std::clamp(Game.SnapOffenseSide, 0, 255));
  const std::string state = Left(Game.PlayboxState, 4);
  if (state != "KICK" && state != "PUNT" && state != "EXTR") {
    film->Down = static_cast<uint8_t>(std::clamp<int>(Game.CurrentDown, 0, 255));
    film->YardsToGo = static_cast<uint8_t>(std::clamp<int>(Game.YardsToGo, 0, 255));
  }
}

// The records kept at every speed, the presentation's first part.
void KeepPlayRecords() {
  NarrationState& n = Narration;
  if (!Reviewing()) AppendSynopsisNotes();
  if (n.PlayEndLine == 0 || n.PlayEndLine > n.NarrationLineCount) n.PlayEndLine = n.NarrationLineCount;
  if (!Reviewing()) AddBlockSoundsAfterSnap();
  if (Game.FlagPickedUp != 1 && Game.PreSnapFoul == "N") n.FlagNarrationLine = 0;
  if (!Reviewing() && (Game.DefenseSide == 1 || Game.DefenseSide == 2)) Game.SideCoverageType[Game.DefenseSide] = Game.CoverageType;
  SetNarrationSides();
  if (!InternetClient() && !Reviewing() && Game.PlayCategory < 3) RecordSnapPlayers();
  if (!Reviewing()) RecordHistory();
  SetShownPlay();
  const int kind = ShownPlayKind();
  if (Reviewing()) {
    const int side = Game.PlayOffenseSide[ShownPlayIndex()];
    Game.NarrationOffenseSide = static_cast<uint16_t>(side == 1 || side == 2 ? side : 1);
    Game.NarrationDefenseSide = static_cast<uint16_t>(3 - Game.NarrationOffenseSide);
  }
  ClearFlagLineWhereNotShown();
  // The punt play reads the fake-punt watch: it ends with any run, pass or kickoff, at every speed.
  if (kind <= 2 || kind == 5) Game.WatchFakePunt = "N";
  if (Game.PassResult == "I") {
    if (n.FlagNarrationLine > 4) n.FlagNarrationLine = 4;
    if (Game.FumbleResult != "N") n.FlagNarrationLine = 0;
  }
  RepairPresentationSettings();
  if (!Reviewing() && !InternetClient()) WritePlayFilmRecord(kind);
  if (Game.PlayCategory == 5 && Game.KickoffNoReturn == "Y") Game.NextBallHash = "M";
}

void PlayLineSound(int code, double volume) {
  const int saved = Game.NarrationLineIndex;
  GameSounds.SoundCode = static_cast<int16_t>(code > 250 ? 0 : code);
  GameSounds.SoundVolume = volume < 0 || volume > 1 ? 0 : volume;
  PlayGameSound();
  Game.NarrationLineIndex = saved;
}

void ShowLines() {
  NarrationState& n = Narration;
  int last = n.NarrationLineCount;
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
    if (sounds) {
      if (n.NarrationLineSound[line] != 0) PlayLineSound(n.NarrationLineSound[line], n.NarrationLineVolume[line]);
      if (n.NarrationLineCrowdCue[line] != 0) PlayLineSound(n.NarrationLineCrowdCue[line], n.NarrationLineVolume[line]);
    }
    DisplayNarrationLine();
  }
}

void KeepHistoryEndLine() {
  const int k = std::min(Narration.NarrationLineCount + 2, 24);
  if (k < 1) return;
  Game.NarrationHistory[{std::max(Game.PlayCount, 1), k}] = RTrim(Narration.NarrationLines[k]);
}

void PauseBeforeNextSnap() {
  if (Reviewing() || Left(PlayPresentation.ZoomTarget, 1) != "N") return;
  NarrationBoxView& box = NarrationBox();
  box.WindowEnabled = PlayPresentation.SpectatorPictureVisible;
  box.WindowStateChanged();
  const int ms = PauseBetweenPlaysMs();
  PlayPresentation.LastPauseBetweenPlaysMs = ms;
  if (!ManualEntryOn()) Pause(ms);
  RunPendingEvents();
}

void ClearLineSounds() {
  for (int line = 1; line <= NarrationLineCapacity; ++line) {
    Narration.NarrationLineSound[line] = 0;
    Narration.NarrationLineCrowdCue[line] = 0;
    Narration.NarrationLineVolume[line] = 0;
  }
}

void FinishPresentation() {
  NarrationBox().WindowEnabled = !InternetClient() || Reviewing();
  NarrationBox().WindowStateChanged();
  ClearLineSounds();
  Game.ReviewingPastPlay = "N";
  Narration.FlagNarrationLine = 0;
  Game.VideoRunning = 0;
  Game.DirectSnapSlot = 0;
}

std::string CaptionName(int slot) {
  const int side = Game.OffenseSide;
  if ((side != 1 && side != 2) || slot < 1 || slot > RosterSize) return "";
  return League.PlayerLastNames[side][slot];
}

// The coverage piece of the header: the target's depth word, "/C" for a custom coverage and
// the coverage letter.
std::string CoverageCaption() {
  std::string t;
  const int target = Game.BallCarrierSlot;
  if (target >= 1 && target <= 6) {
    const std::string& depth = Game.ReceiverCoverageDepth[target];
    if (depth.size() > 4) t += UCase(Left(depth, 1)) + LCase(Mid(depth, 2));
  }
  if (Game.CoverageDepth == "CUSTOM") t += "/C";
  return t + "-" + UCase(Left(Game.CoverageType, 1));
}

std::string CallCaption() {
  const int f = Game.DefenseFormation;
  std::string t = " " + (f >= 1 && f <= FormationTableCount ? Formations.DefenseFormationNames[f] : std::string());
  const std::string& call = Game.OffensePlayCall;
  if (call == "NO-PLAY" || call == "QBKNEEL" || call == "SPIKE") return t;
  std::string defense = Game.DefensiveCall;
  if (defense == "KEY" || defense == "DOUBLE" || defense == "TIME-DEFENSE") defense = "BASIC";
  t += "  '" + defense + "' " + CoverageCaption();
  if (Game.RunSupport == "IN") t += "/In";
  if (Game.RunSupport == "OUT") t += "/Out";
  if (Game.KeyedRunner > 0) t += " Key:" + CaptionName(Game.KeyedRunner);
  for (int i = 1; i <= 5; ++i)
    if (Game.DoubledReceivers[i] > 0) t += " Dbl:" + CaptionName(Game.DoubledReceivers[i]);
  if (Game.BlitzerCount == 1) t += "1 Bz";
  else if (Game.BlitzerCount > 1) t += " " + Str(static_cast<long long>(Game.BlitzerCount)) + " Bz";
  return t;
}

}  // namespace

void DefenseCallCaption() {
  NarrationBoxView& box = NarrationBox();
  NarrationBoxView::Label& header = box.Header;
  header.Width = 1.2 * box.BoxWidth;
  const int k = ShownPlayKind();
  if (Game.ReviewingPastPlay == "Y") {
    header.Caption = " Replay..";
  } else if (k == 3) {
    header.Caption = " Punt";
  } else if (k == 4) {
    header.Caption = " Field Goal";
  } else if (k == 5) {
    header.Caption = " Kick Off";
  } else {
    header.Caption = CallCaption();
  }
  if (Game.ReviewingPastPlay != "Y" && (Game.TryChoice == "TRYTWO" || k == 6)) header.Caption = " Extra Point Attempt";
  header.ForeColor = 0xFFFFFF;
  header.BackColor = 0;
  if (k <= 2 || k == 5) Game.WatchFakePunt = "N";
  if (Game.WatchFakePunt == "Y") header.Caption = " Watch-Fake";
  box.BoxChanged();
}

std::string NarrationHistoryLine(int play, int line) {
  const auto it = Game.NarrationHistory.find({play, line});
  return it == Game.NarrationHistory.end() ? "" : it->second;
}

std::string ReviewedHistoryLine(int line, int play) { return NarrationHistoryLine(play, line); }

void RepairPresentationSettings() {
  if (ProgramSettings.PbpLineDelay > 50) ProgramSettings.PbpLineDelay = 5;
  if (ProgramSettings.PbpPauseBetweenPlays > 10) ProgramSettings.PbpPauseBetweenPlays = 3;
}

int ShownPlayKind() {
  const std::string& call = Game.OffensePlayCall;
  if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") return 3;
  if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") return 4;
  return Game.PlayKindCode[ShownPlayIndex()];
}

std::string PlayResultTextFor(int kind, const std::string& kept) {
  if (kind == 1 && Game.OffensePlayCall == "SCRAMBLE") kind = 2;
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
      const std::string& code = Game.KickResultCode;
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
  const double extra = PlayPresentation.SpectatorPictureVisible ? 0.5 : 0.0;
  return static_cast<int>(RoundEven((ProgramSettings.PbpPauseBetweenPlays / 5.0 + extra) * 300));
}

void ShowPlayByPlay() {
  if (PlayPresentation.Presenting) return;
  PresentingScope presenting;
  Game.VideoRunning = 1;
  KeepPlayRecords();
  Game.VideoRunning = 0;
  if (Game.InstantGame == "Y") {
    Game.ReviewingPastPlay = "N";
    Narration.FlagNarrationLine = 0;
    Game.DirectSnapSlot = 0;
    return;
  }

  DefenseCallCaption();
  if (Visible()) LayoutNarrationBox();
  // The result text belongs to the newest play: a review never rewrites it.
  if (!Reviewing()) {
    const int play = std::clamp(Game.PlayCount, 1, MaxPlaysPerGame + 1);
    Game.PlayResultText[play] = PlayResultTextFor(ShownPlayKind(), Game.PlayResultText[play]);
  }
  ShowLines();
  if (!Reviewing()) KeepHistoryEndLine();
  PauseBeforeNextSnap();
  FinishPresentation();
}

}  // namespace gv
