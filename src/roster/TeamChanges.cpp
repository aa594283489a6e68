// What creating, deleting, moving and importing teams share: free numbers, a folder's team
// list, and the files of one team copied to another number or from another league.
#include "roster/TeamChanges.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "league/ChangeSaves.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

bool TeamNumberFree(int t) {
  return t >= 1 && t <= MaxTeamNumber && Trim(League.TeamCityNames[t]).empty();
}

int UsedTeamCount() {
  int used = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) ++used;
  return used;
}

int LowestFreeTeamNumber(int division) {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (division != 0 && DivisionOfTeamNumber(t) != division) continue;
    if (TeamNumberFree(t)) return t;
  }
  return 0;
}

int DivisionCapacity(int division) { return division <= 6 ? 8 : 12; }

void ReportTeamChangeNotWritten(const std::string& file, const std::string& what) {
  ShowMessage("The file " + file + " could not be written" + WhyNotWritten() + ". The team has not been " + what +
                  ": the league is as it was.",
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
}

bool TeamChangeAsOneSave(const std::string& notDone, const std::function<bool(std::string& failed)>& steps) {
  std::string failed;
  ForgetFailedWrite();
  const OneSaveOutcome outcome = SaveAsOne([&] { return steps(failed); });
  if (outcome.saved) return true;
  const std::string& failedFiles = outcome.failedFiles;
  // The file the step names by its path, with why when the save found it alone; else every
  // file the save found unwritten, each with why.
  std::string said;
  // A write the save did not name itself (a file it makes whole under another name) still
  // says why it failed.
  const FailedWrite write = FirstFailedWrite();
  const std::string why = write.hostPath.empty() ? std::string() : " (" + SaveErrorText(write.error) + ")";
  if (!failed.empty()) {
    const std::string bare = failed.substr(failed.find_last_of('\\') + 1);
    if (failedFiles.empty()) said = "The file " + failed + " could not be written" + why + ".";
    else if (failedFiles.rfind(bare + " (", 0) == 0 && failedFiles.find(", ") == std::string::npos)
      said = "The file " + failed + " could not be written" + failedFiles.substr(bare.size()) + ".";
    else said = "The file " + failed + " could not be written: " + failedFiles + ".";
  } else {
    said = failedFiles.empty() ? "The league's files could not be written" + why + "."
                               : "These files could not be written: " + failedFiles + ".";
  }
  ShowMessage(said + " " + notDone +
                  (outcome.leftAsBefore ? ": the league is as it was."
                                        : ", and the league's files could not all be put back yet: that is done at "
                                          "the next save that finds room, or when the league is next opened."),
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

bool SaveLeagueNamesWith(const std::string& notDone, const std::function<bool()>& lastSave, const std::string& lastFile) {
  return TeamChangeAsOneSave(notDone, [&](std::string& failed) {
    if (!SaveDivisionFile()) {
      failed = LeagueFilePath(DivisionFileName);
      return false;
    }
    // Rules the file holds already need no save (nor a folder that takes one).
    if (!LeagueRulesAsStored() && !SaveLeagueRules()) {
      failed = LeagueRulesPath();
      return false;
    }
    if (lastSave()) return true;
    failed = lastFile;
    return false;
  });
}

namespace {

std::string WithFinalBackslash(const std::string& folder) {
  return EndsWith(folder, "\\") ? folder : folder + "\\";
}

// A per-team file whose record number is the team number.
struct TeamRecordFile {
  const char* name;
  int length;
};
constexpr TeamRecordFile TeamRecordFiles[] = {
    {TeamsFileName, TeamRecord::RecordLength},
    {TeamMiscFileName, TeamMisc::RecordLength},
    {OffenseScoutingFileName, ScoutingRecord::RecordLength},
    {DefenseScoutingFileName, ScoutingRecord::RecordLength},
    {"FbCoaches", CoachRecord::RecordLength},
    {"FbGameplan", TeamGamePlan::RecordLength},
};
constexpr std::size_t TeamsFileIndex = 0;
constexpr std::size_t GamePlanFileIndex = 5;

// A per-player file: one record for each roster entry of each team.
struct PlayerRecordFile {
  const char* name;
  int length;
  int64_t (*recordNumber)(int t, int p);
};
constexpr PlayerRecordFile PlayerRecordFiles[] = {
    {GameDataFileName, TeamGameData::RecordLength, GameDataRecordNumber},
    {NicknamesFileName, NicknameRecord::RecordLength, NicknameRecordNumber},
    {AlternateFileName, AlternateRecord::RecordLength, AlternateRecordNumber},
};

// Gives each roster entry of the roster file the owner `owner(old team number)`; entries
// whose number does not change are not written.
template <class Owner>
bool RewriteRosterOwners(const std::string& rosterPath, int formatWord, Owner owner) {
  RecordFile roster(rosterPath, PlayerRecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    const int64_t n = RosterRecordNumber(formatWord, p, PlayerRecordKind::Identity);
    if (n < 1) continue;
    PlayerIdentity id;
    roster.ReadRecord(n, id);
    const uint8_t wanted = static_cast<uint8_t>(owner(id.TeamNumber));
    if (wanted == id.TeamNumber) continue;
    id.TeamNumber = wanted;
    roster.WriteRecord(n, id);
  }
  return roster.Flush() && !roster.WriteFailed();
}

// The format word of team t's stored team record in the folder.
int StoredFormatWord(const std::string& folder, int t) {
  RecordFile teams(folder + TeamsFileName, TeamRecord::RecordLength);
  TeamRecord team;
  teams.ReadRecord(TeamFileRecordNumber(t), team);
  return team.FormatWord;
}

}  // namespace

std::vector<TeamBoardState::TeamListEntry> ListFolderTeams(const std::string& folder) {
  std::vector<TeamBoardState::TeamListEntry> teams;
  RecordFile city(WithFinalBackslash(folder) + CityFileName, CityRecord::RecordLength);
  const int64_t stored = city.CountRecords();
  for (int t = 1; t <= MaxTeamNumber && t <= stored; ++t) {
    CityRecord r;
    city.ReadRecord(t, r);
    const std::string name = RTrim(r.LocationName);
    if (!Trim(name).empty()) teams.push_back({name, t, false});
  }
  return teams;
}

bool CopyTeamFiles(const std::string& sourceFolder, int from, int to, int othersOwner, std::string* failedFile) {
  if (from < 1 || from > MaxTeamNumber || to < 1 || to > MaxTeamNumber) return false;
  const std::string source = WithFinalBackslash(sourceFolder);
  const std::string target = WithFinalBackslash(Folders.LeagueFolder);

  // Everything is read before anything is written, so a copy within one folder reads the
  // files as they were.
  std::vector<std::vector<uint8_t>> teamRecords;
  for (const TeamRecordFile& file : TeamRecordFiles) {
    RecordFile f(source + file.name, file.length);
    teamRecords.push_back(f.Read(TeamFileRecordNumber(from)));
  }
  std::vector<std::optional<std::vector<std::vector<uint8_t>>>> playerRecords;
  for (const PlayerRecordFile& file : PlayerRecordFiles) {
    // A file neither league has stays absent.
    if (!FileExists(source + file.name) && !FileExists(target + file.name)) {
      playerRecords.emplace_back();
      continue;
    }
    RecordFile f(source + file.name, file.length);
    std::vector<std::vector<uint8_t>> records;
    for (int p = 1; p <= RosterSize; ++p) records.push_back(f.Read(file.recordNumber(from, p)));
    playerRecords.emplace_back(std::move(records));
  }
  const std::optional<std::string> roster = ReadFileBytes(source + RosterFileName(from));
  TeamRecord team;
  DecodeRecord(teamRecords[TeamsFileIndex].data(), team);
  const int formatWord = team.FormatWord;

  SaveTransaction save(Folders.LeagueFolder);
  std::string failed;  // the first file that could not be written
  auto check = [&failed](bool written, const std::string& path) {
    if (!written && failed.empty()) failed = path;
  };
  for (std::size_t i = 0; i < std::size(TeamRecordFiles); ++i) {
    const std::string path = target + TeamRecordFiles[i].name;
    RecordFile f(path, TeamRecordFiles[i].length);
    bool written = f.Write(TeamFileRecordNumber(to), teamRecords[i]);
    if (i == GamePlanFileIndex) {
      // The plan names the team it belongs to.
      auto plan = std::make_unique<TeamGamePlan>();
      DecodeRecord(teamRecords[i].data(), *plan);
      plan->TeamNumber = static_cast<uint8_t>(to);
      written = f.WriteRecord(TeamFileRecordNumber(to), *plan) && written;
    }
    check(f.Flush() && written, path);
  }
  for (std::size_t i = 0; i < std::size(PlayerRecordFiles); ++i) {
    if (!playerRecords[i]) continue;
    const PlayerRecordFile& file = PlayerRecordFiles[i];
    const std::string path = target + file.name;
    RecordFile f(path, file.length);
    bool written = true;
    for (int p = 1; p <= RosterSize; ++p) written = f.Write(file.recordNumber(to, p), (*playerRecords[i])[p - 1]) && written;
    check(f.Flush() && written, path);
  }
  const std::string rosterPath = target + RosterFileName(to);
  if (failed.empty() && roster) {
    check(WriteFileBytes(rosterPath, *roster), rosterPath);
    if (failed.empty()) {
      check(RewriteRosterOwners(rosterPath, formatWord,
                                [from, to, othersOwner](int owner) { return owner == from ? to : othersOwner; }),
            rosterPath);
    }
  } else if (failed.empty() && FileExists(rosterPath)) {
    check(DeleteFile(rosterPath), rosterPath);
  }
  if (failed.empty() && !save.Commit()) failed = target + TeamsFileName;
  if (failed.empty()) return true;
  save.Rollback();
  if (failedFile != nullptr) *failedFile = failed;
  return false;
}

bool DetachTeamPlayers(int t, std::string* failedFile) {
  if (t < 1 || t > MaxTeamNumber) return false;
  const std::string folder = WithFinalBackslash(Folders.LeagueFolder);
  const std::string rosterPath = folder + RosterFileName(t);
  SaveTransaction save(Folders.LeagueFolder);
  if (RewriteRosterOwners(rosterPath, StoredFormatWord(folder, t), [](int) { return 0; }) && save.Commit()) return true;
  save.Rollback();
  if (failedFile != nullptr) *failedFile = rosterPath;
  return false;
}

}  // namespace gv
