#include "engine/GameSnapshot.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "engine/SnapHelpers.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// A team's name or abbreviation as plain file-name text: no separators, colons, control
// characters or "..", so the name stays inside the league folder.
std::string FileNameText(const std::string& text) {
  std::string plain = WithoutPathCharacters(Trim(text));
  while (plain.find("..") != std::string::npos) plain = Replace(plain, "..", ".");
  return plain;
}

std::string TeamLocation(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? FileNameText(League.TeamCityNames[team]) : "";
}

int SnapshotWeek() {
  const int g = Game.SelectedScheduleGame;
  if (Game.ScheduledGame == "Y" && g >= 1 && g <= Schedule.ScheduleGameCount && g <= MaxScheduleGames)
    return std::as_const(Schedule).ScheduleGames[g].Week;
  const TeamRecord& home = League.SlotTeam[2];
  return home.Wins + home.Losses + home.Ties + 1;
}

std::string TimeMark() {
  const int left = std::max(0, Game.QuarterSecondsLeft), s = left % 60;
  return std::to_string(Game.GameQuarter) + "-" + std::to_string(left / 60) + (s < 10 ? "0" : "") +
         std::to_string(s);
}

std::string DownName(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(down) + "th";
  }
}

std::string DetailText() {
  const int off = snap::ValidSide(Game.OffenseSide) ? Game.OffenseSide : 1;
  return " " + TimeMark() + " " + FileNameText(League.SlotTeam[off].Abbreviation) + "  " +
         DownName(Game.CurrentDown) + " and " + std::to_string(Game.YardsToGo);
}

bool SnapshotsAllowed() {
  if (Game.InstantGame == "Y") return false;
  if (snap::BothComputerCoaches()) return false;
  if (Game.GameOver == "Y") return false;
  if (Game.CrossFolderExhibition == "Y") return false;
  if (Game.InternetClientActive == "Y") return false;
  return !Folders.LeagueFolder.empty();
}

std::string FolderWithSeparator() {
  std::string folder = Folders.LeagueFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// A snapshot that could not be saved is told once a game, not at every snap after it while the
// disk stays full (a failed snapshot's rollback may free room enough for the next one, and the
// one after fails again). The game told of: its league folder, week and teams.
std::string g_snapshotNotSavedToldFor;

void TellSnapshotNotSaved(const std::string& path, const SaveTransaction& save) {
  const std::string game = Folders.LeagueFolder + "|" + SnapshotBaseName("");
  if (g_snapshotNotSavedToldFor == game) return;
  g_snapshotNotSavedToldFor = game;
  const std::string failed = save.FailedFiles();
  const std::string name = path.substr(path.find_last_of('\\') + 1);
  ShowMessage("The game's situation could not be saved as \"" + name + "\": " +
                  (failed.empty() ? std::string("its files could not be written")
                                  : "these files could not be written: " + failed) +
                  ". " +
                  (save.LeftAsBefore()
                       ? "The game goes on; the situation saved under that name before is kept."
                       : "The game goes on; the files saved under that name before are put back at the next save "
                         "that finds room, or when the league is next opened.") +
                  " This is not said again during this game.",
              "Save Game", MsgButtons::Ok, MsgIcon::Exclamation);
}

bool WritePlayerStates() {
  RecordFile file(Game.GameFileName, SavedPlayerGameState::RecordLength);
  if (!file.IsOpen()) return false;
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p)
      file.WriteFreshRecord(SnapshotPlayerRecordBase + 100 * (side - 1) + p, CapturePlayerGameState(side, p));
  return file.Flush() && !file.WriteFailed();
}

bool WriteFilmFile() {
  RecordFile file(Game.PlayLogFileName, FilmPlayRecord::RecordLength);
  if (!file.IsOpen()) return false;
  file.Truncate(0);
  const int count = std::clamp(Game.FilmRecordCount, 0, MaxFilmRecords);
  for (int n = 1; n <= count; ++n) file.WriteFreshRecord(n, FilmRecords[n]);
  return file.Flush() && !file.WriteFailed();
}

}  // namespace

SavedPlayerGameState CapturePlayerGameState(int side, int p) {
  SavedPlayerGameState r;
  r.Marker = SavedPlayerGameState::RestoreMarker;
  const PlayerTraits& traits = League.SlotPlayerTraits[side][p];
  r.OffensivePlays = ToByte(static_cast<long long>(traits.PlaysOnOffense[1]));
  r.DefensivePlays = ToByte(static_cast<long long>(traits.PlaysOnDefense[1]));
  r.QuarterSnaps = ToByte(static_cast<long long>(Game.QuarterSnaps[side][p]));
  r.ConsecutiveSnaps = ToInt16(static_cast<long long>(Game.ConsecutiveSnaps[side][p]));
  r.BenchPlays = ToInt16(static_cast<long long>(Game.BenchPlays[side][p]));
  r.ExtraRecoveryFlag = ToByte(static_cast<long long>(Game.ExtraRecoveryFlag[side][p]));
  r.ConsecutiveCarries = ToByte(static_cast<long long>(Game.ConsecutiveCarries[side][p]));
  r.OverworkCount = ToByte(static_cast<long long>(Game.OverworkCount[side][p]));
  r.FatigueMeter = League.FatigueMeter[side][p];
  r.FatigueMeterStart = League.FatigueMeterStart[side][p];
  return r;
}

std::string SnapshotGameName() {
  return "Week" + Str(static_cast<long long>(SnapshotWeek())) + " " + TeamLocation(1) + " at " + TeamLocation(2);
}

std::vector<std::string> SnapshotFilesOfGame(const std::string& gameName) {
  std::vector<std::string> files;
  if (Folders.LeagueFolder.empty() || Trim(gameName).empty()) return files;
  const std::string head = UCase(gameName) + " ";
  // Only a game's copies end so: the league folder's other files are passed over as it is read.
  for (const std::string& name : ListFiles(Folders.LeagueFolder, "*.HA?")) {
    const std::string upper = UCase(name);
    const std::string extension = Right(upper, 4);
    if ((extension != ".HAL" && extension != ".HA2") || upper.size() <= head.size() + 4 ||
        upper.compare(0, head.size(), head) != 0)
      continue;
    // What follows the game's name is a kind of snapshot, not more of a longer team's name
    // ("... at Red Mesa Current" is not a copy of "... at Red").
    const std::string label = upper.substr(head.size(), upper.size() - head.size() - 4);
    const bool kind = label == "CURRENT" || label == "PREVIOUS PLAY" ||
                      (!label.empty() && std::isdigit(static_cast<unsigned char>(label[0])) != 0 &&
                       label.find('-') != std::string::npos &&
                       std::all_of(label.begin(), label.begin() + static_cast<long>(label.find('-')),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }));
    if (kind) files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void RemoveSnapshotsOfGame(const std::string& gameName) {
  std::string folder = FolderWithSeparator();
  for (const std::string& name : SnapshotFilesOfGame(gameName)) DeleteFile(folder + name);
}

std::string SnapshotBaseName(const std::string& label) {
  std::string name = SnapshotGameName();
  const std::string kind = UCase(label);
  if (kind == "PREVIOUS") return name + " Previous Play";
  if (kind == "QUARTER") return name + " " + TimeMark();
  if (kind == "DETAIL") return name + DetailText();
  if (kind == "TURNOVER") {
    name += DetailText();
    if (Game.PassResult == "I") name += " Interception";
    if (Game.FumbleResult == "Y") name += " Fumble";
    return name;
  }
  return name + " Current";
}

void SaveGameSnapshot() {
  const std::string label = Game.SavedGameLabel;
  Game.SavedGameLabel.clear();
  if (!SnapshotsAllowed()) return;
  const std::string path = FolderWithSeparator() + SnapshotBaseName(label);
  Game.GameFileName = path + ".HAL";
  Game.PlayLogFileName = path + ".HA2";

  // The two files are one save: a failed write or a killed program leaves the previous
  // snapshot of this name whole, its two files matching, ready to resume.
  SaveTransaction save(Folders.LeagueFolder);
  Session.SavingGameSnapshot = "Y";
  // The player states go after the box records of this very file: with no box in place they
  // would land on an earlier snapshot of the same name and mix two games.
  if (!Engine.WriteBoxScoreFile()) {
    Session.SavingGameSnapshot = "N";
    save.Rollback();
    TellSnapshotNotSaved(path, save);
    return;
  }
  const bool statesWritten = WritePlayerStates();
  Session.SavingGameSnapshot = "N";
  // The injury history lines written since the last save go with this one, so a game
  // resumed from it finds its lines in the history once.
  if (!statesWritten || !WriteFilmFile() || !WritePendingInjuryHistory()) {
    save.Rollback();
    TellSnapshotNotSaved(path, save);
    return;
  }
  if (!save.Commit()) {
    TellSnapshotNotSaved(path, save);
    return;
  }
  ForgetPendingInjuryHistory();
}

void ForgetSnapshotNotSavedTold() { g_snapshotNotSavedToldFor.clear(); }

void AutoSaveGameSnapshots() {
  Game.SavedGameLabel = "PREVIOUS";
  SaveGameSnapshot();
  const int q = Game.GameQuarter, left = Game.QuarterSecondsLeft;
  if (q >= 2 && left == snap::QuarterLength()) {
    Game.SavedGameLabel = "QUARTER";
    SaveGameSnapshot();
  }
  if (q == 2 && left <= 30) {
    Game.SavedGameLabel = "DETAIL";
    SaveGameSnapshot();
  }
  if (q >= 4 && left <= 30 && std::abs(Game.TeamScore[1] - Game.TeamScore[2]) <= 16) {
    Game.SavedGameLabel = "DETAIL";
    SaveGameSnapshot();
  }
}

}  // namespace gv
