/*
 * Builds a portable file from a stored game: the box file is padded out, its information block
 * laid over record 15 and the game's film placed behind it. ReadExportGames fills GameExport from
 * "SCORES", the toggling functions set flags in Marked, and RunGameExport passes the number of
 * each marked game to ExportGame. Game n stands at index n - 1 in both vectors, so ReadExportGames
 * has to run before marks are set or the list is drawn. File names are put together from league
 * data, which is why characters that would form a path are filtered out first.
 */
#include "archive/GameExport.h"

#include <algorithm>
#include <cstdio>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "engine/GameSetupState.h"
#include "platform/Today.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

GameExportState GameExport;

namespace {

constexpr std::size_t ExtendedFirstByte = 230000;  // record 2301 at length 100
constexpr int ExtendedRecords = 50;

std::string Location(int team) {
  if (team < 1 || team > MaxTeamNumber) return std::string();
  return RTrim(League.TeamCityNames[team]);
}

// A game takes 80 bytes, and adding 0.5 before the cut lets a lone last record count as a game:
// 200 bytes give 2.5 + 0.5 = 3 games, 160 bytes give 2. A negative length counts as none.
int GameCountOf(int64_t scoresBytes) {
  return static_cast<int>(Int(static_cast<double>(std::max<int64_t>(scoresBytes, 0)) / 80.0 + 0.5));
}

}  // namespace

bool HasExtendedRoster(std::string_view fileBytes) {
  for (int r = 0; r < ExtendedRecords; ++r) {
    const std::size_t at = ExtendedFirstByte + static_cast<std::size_t>(r) * 100;
    // The bounds test comes first because a box file may end before these records.
    if (at < fileBytes.size() && fileBytes[at] != 0) return true;
  }
  return false;
}

std::string ExportLeagueNamePart(const std::string& leagueName) {
  std::string kept;
  // Blanks inside the name go too, and the cut to 20 comes after the filter, so dropped characters
  // do not use up the length.
  for (char c : Trim(leagueName)) {
    if (std::string_view(" @?/\\|$#&*.!").find(c) != std::string_view::npos) continue;
    kept += c;
  }
  return Left(kept, 20);
}

std::string BuildExportFileName(const std::string& leagueName, const std::string& dateText, int week,
                                const std::string& scoreText) {
  std::string score;
  for (char c : Trim(scoreText))
    if (c != '/' && c != '\\' && c != ':') score += c;
  // After the clamp the week has at most three digits, which fits the buffer: 7 becomes "07" and
  // 255 stays "255".
  char weekText[8];
  std::snprintf(weekText, sizeof weekText, "%02d", std::clamp(week, 0, 255));
  return ExportLeagueNamePart(leagueName) + " " + dateText + " Week " + weekText + " " + Trim(score) + ".XBX";
}

bool IsBareFilmName(const std::string& name) {
  // The name is read from a box file and then joined to the league folder, so anything that could
  // lead out of that folder is refused here.
  const std::string n = Trim(name);
  if (n.empty() || n.find_first_of("\\/:") != std::string::npos || n.find("..") != std::string::npos) return false;
  return EndsWithNoCase(n, ".flm");
}

std::string ExportGame(int n, const std::string& folder) {
  const std::string boxPath = Folders.LeagueFolder + "BOX" + std::to_string(n) + ".BOX";
  if (FolderExists(boxPath)) return std::string();
  const auto box = ReadFileBytes(boxPath);
  if (!box) return std::string();
  std::string file = *box;
  const bool extended = HasExtendedRoster(file);

  // Record 1: the score text; record 4 byte 90: the week; record 15: the information block.
  const std::string scoreText = file.size() >= 20 ? file.substr(0, 20) : file;
  // Offset 390 is 300 bytes of three records plus 90.
  const int week = file.size() > 390 ? static_cast<uint8_t>(file[390]) : 0;
  const std::size_t infoAt = static_cast<std::size_t>(ExportInfoRecord - 1) * ExportInfoRecordLength;
  // The block is kept at its full length, zero-filled where the box file ends early, so cutting
  // the film name out of it stays in range.
  std::string info(ExportInfoRecordLength, '\0');
  if (file.size() > infoAt) info.replace(0, std::min<std::size_t>(ExportInfoRecordLength, file.size() - infoAt),
                                         file.substr(infoAt, ExportInfoRecordLength));
  const std::string filmName = Trim(info.substr(4459, 40));

  std::string film;
  int filmRecords = 0;
  // Without a usable film name the game is exported with no film. A film that is named but cannot
  // be read fails the whole export instead.
  if (IsBareFilmName(filmName)) {
    const std::string filmPath = Folders.LeagueFolder + filmName;
    if (FolderExists(filmPath)) return std::string();
    const auto bytes = ReadFileBytes(filmPath);
    if (!bytes) return std::string();
    film = *bytes;
    // The film is brought to whole records: 2000 bytes give 2.22 + 0.9, cut to 3 records, and the
    // resize pads them to 2700 bytes.
    filmRecords = static_cast<int>(Int(static_cast<double>(film.size()) / ExportFilmRecordLength + 0.9));
    film.resize(static_cast<std::size_t>(filmRecords) * ExportFilmRecordLength, '\0');
  }

  // The box file whole, the block again at record 15, the film after it.
  if (file.size() < infoAt + ExportInfoRecordLength) file.resize(infoAt + ExportInfoRecordLength, '\0');
  file.replace(infoAt, ExportInfoRecordLength, info);
  if (filmRecords > 0) {
    const std::size_t filmAt =
        static_cast<std::size_t>(extended ? ExportFilmBeforeExtended : ExportFilmBefore) * ExportFilmRecordLength;
    if (file.size() < filmAt) file.resize(filmAt, '\0');
    // Whatever the box file held from the film's first byte on is replaced, so the export ends
    // with the last film record.
    file.replace(filmAt, std::string::npos, film);
  }
  const std::string path =
      folder + BuildExportFileName(LeagueRules.LeagueName, TodayDateText(), week, scoreText);
  if (!WriteFileBytes(path, file)) return std::string();
  return path;
}

void ReadExportGames() {
  GameExport.Games.clear();
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  const int games = GameCountOf(scores.LengthBytes());
  for (int n = 1; n <= games; ++n) {
    ScoreRecord r;
    scores.ReadRecord(2 * n - 1, r);
    GameExport.Games.push_back(r);
  }
  // Marked must keep the length of Games, since both are read with the same index.
  GameExport.Marked.assign(GameExport.Games.size(), 0);
  GameExport.LastClicked = std::max(GameExport.LastClicked, 1);
}

std::vector<std::string> ExportGameListLines() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < GameExport.Games.size(); ++i) {
    const ScoreRecord& r = GameExport.Games[i];
    const bool marked = i < GameExport.Marked.size() && GameExport.Marked[i] == 1;
    lines.push_back(std::string(marked ? "* " : "  ") + "Week " + std::to_string(r.Week) + " " +
                    Location(r.TeamNumber) + " " + std::to_string(r.Points) + "  " + Location(r.OpponentNumber) +
                    " " + std::to_string(r.OpponentPoints));
  }
  return lines;
}

void ToggleExportGame(int n) {
  if (n < 1 || n > static_cast<int>(GameExport.Marked.size())) return;
  uint8_t& flag = GameExport.Marked[static_cast<std::size_t>(n - 1)];
  flag = flag == 1 ? 0 : 1;
  GameExport.LastClicked = n;
}

void MarkAllExportGames(bool marked) {
  std::fill(GameExport.Marked.begin(), GameExport.Marked.end(), marked ? 1 : 0);
}

bool RunGameExport(std::string folder) {
  if (std::find(GameExport.Marked.begin(), GameExport.Marked.end(), 1) == GameExport.Marked.end()) {
    ShowMessage("There are no boxes marked for export!", "No boxes selected!");
    return false;
  }
  // ExportGame appends the file name directly to the folder, so the separator must be there
  // already.
  if (!EndsWith(folder, "\\")) folder += "\\";
  bool written = true;
  {
    BusyPointerScope busy;
    // The first failure ends the run; export files written before it stay in the folder.
    for (std::size_t i = 0; i < GameExport.Marked.size() && written; ++i)
      if (GameExport.Marked[i] == 1) written = !ExportGame(static_cast<int>(i) + 1, folder).empty();
  }
  if (!written) {
    ShowMessage("Files corrupted, unable to export!", "Files corrupted, unable to export!");
    return false;
  }
  ShowMessage("Export files are located in " + folder, "Export Complete!");
  return true;
}

void AskForScreenNameOnce() {
  if (UCase(Trim(ProgramSettings.InternetScreenName)) != "MYNAME" || ProgramSettings.ScreenNameReminderMarker == ',')
    return;
  // The marker is set and saved before the question is put, so answering No also counts as having
  // been reminded.
  ProgramSettings.ScreenNameReminderMarker = ',';
  SaveProgramSettings();
  if (ShowMessage("To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?",
                  MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  ChooseSetupTab(4);
  OpenWindowByName("GAMESETUP");
}

}  // namespace gv
