#pragma once
// Resumable snapshots of a game in progress, kept in the league folder as a pair of files per
// saved situation: the ".HAL" file holds the game in the box-score file layout followed by
// the per-player game state (records 10001 to 10200 of 50 bytes), the ".HA2" file the film
// so far (900-byte records). They are taken only while a game is shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RecordCodec.h"

namespace gv {

// One player's game state in a ".HAL" snapshot; the reader restores only records carrying
// the marker.
struct SavedPlayerGameState {
  static constexpr int RecordLength = 50;
  static constexpr uint8_t RestoreMarker = 99;
  uint8_t Marker = 0;
  uint8_t OffensivePlays = 0;  // the game's count of offensive plays
  uint8_t DefensivePlays = 0;
  uint8_t QuarterSnaps = 0;
  int16_t ConsecutiveSnaps = 0;
  int16_t BenchPlays = 0;
  uint8_t ExtraRecoveryFlag = 0;
  uint8_t ConsecutiveCarries = 0;
  uint8_t OverworkCount = 0;
  double FatigueMeter = 0;
  double FatigueMeterStart = 0;  // written, not read back
  // Bytes 27 to 49 are unused and written as zero.
};

template <class IO>
void Fields(IO& io, SavedPlayerGameState& r) {
  io.U8(0, r.Marker);
  io.U8(1, r.OffensivePlays);
  io.U8(2, r.DefensivePlays);
  io.U8(3, r.QuarterSnaps);
  io.I16(4, r.ConsecutiveSnaps);
  io.I16(6, r.BenchPlays);
  io.U8(8, r.ExtraRecoveryFlag);
  io.U8(9, r.ConsecutiveCarries);
  io.U8(10, r.OverworkCount);
  io.F64(11, r.FatigueMeter);
  io.F64(19, r.FatigueMeterStart);
}

// The first ".HAL" record number of the player states: side s, roster slot p is at
// SnapshotPlayerRecordBase + 100 x (s - 1) + p.
inline constexpr int64_t SnapshotPlayerRecordBase = 10000;

// The player state of side s, roster slot p as the game holds it now (marker set).
SavedPlayerGameState CapturePlayerGameState(int side, int p);

// The file name (without folder and extension) of a snapshot of the kind `label`:
// "Week 5 Avalon at Brixton 3-1500". Team names are cut down to plain file-name text.
std::string SnapshotBaseName(const std::string& label);

// The part of every snapshot name that names the game: "Week 5 Avalon at Brixton".
std::string SnapshotGameName();
// The snapshot files (".HAL" and ".HA2", names within the league folder) of the game named
// `gameName` (SnapshotGameName): a game's copies, whatever their kind.
std::vector<std::string> SnapshotFilesOfGame(const std::string& gameName);
// Deletes the snapshots of the game named `gameName` from the league folder: once the game is
// posted, none of them may be resumed and posted again.
void RemoveSnapshotsOfGame(const std::string& gameName);

// Writes the snapshot named by Game.SavedGameLabel (then clears the label): nothing in an
// instant game, with two computer coaches, after the game, in an exhibition across league
// folders, on the internet client or without a league folder. The ".HAL" is written by the
// box-file writer and then gets the 200 player states; its errors are ignored. The ".HA2" is
// always rewritten whole with film records 1 to FilmRecordCount.
void SaveGameSnapshot();
// A snapshot that cannot be saved says so once a game (a message naming what failed and why),
// not at every snap after it; after this, the next failure is told again.
void ForgetSnapshotNotSavedTold();

// The automatic snapshots before a snap, in order: "PREVIOUS" always; "QUARTER" from the
// second quarter on while its clock is full; "DETAIL" with 30 seconds or less left in the
// second quarter, and in the fourth quarter or overtime when the scores are 16 or fewer
// points apart.
void AutoSaveGameSnapshots();

}  // namespace gv
