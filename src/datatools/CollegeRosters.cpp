// The college roster imports: every roster of a college league rebuilt from the season's
// roster file, the players of each school given to the team of that location name.
#include <optional>

#include "datatools/DataTools.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// One roster row, checked and converted.
struct RosterRow {
  std::string First, Last, School;
  int Weight = 0, Height = 0, Uniform = 0;
  CollegePosition Position;
  int Team = 0;  // the team the school names; 0 none
};

// The league's teams in use, counted now: the FCS files serve the smaller leagues.
int CountedTeams() {
  int count = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) count += DataTeamInUse(t) ? 1 : 0;
  Game.SharedTeamCount = count;
  return count;
}

// Gives the lowest team number in use whose city name matches without regard to case, or 0. With
// `trimmed` false the school is compared as read, so a blank before or after it prevents a match.
int TeamOfSchool(const std::string& school, bool trimmed) {
  const std::string wanted = UCase(trimmed ? Trim(school) : school);
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (DataTeamInUse(t) && UCase(Trim(League.TeamCityNames[t])) == wanted) return t;
  return 0;
}

// A numeric column: a whole number from `least` to `most` (empty reads 0); false (the user
// told where) otherwise.
bool RowNumber(const std::string& path, int row, const char* what, const std::string& field, int most, int& value) {
  double v = 0;
  // The limits are tested before rounding. Both are whole numbers, so a value that passes, say
  // 254.6 against 255, is still within them once rounded.
  if (!ProviderNumber(field, false, v) || v < 0 || v > most) {
    TellDataTool("The roster file " + path + ": row " + std::to_string(row) + " holds " + Trim(field) + " as its " + what +
         ".");
    return false;
  }
  value = static_cast<int>(RoundEven(v));
  return true;
}

// Reads the roster file and asks about each position code it does not know; nullopt when the
// file cannot be used or the user stopped. `rowBase` is the number the message gives the first
// row read (data rows count from 1, the table's rows from 2).
std::optional<std::vector<RosterRow>> ReadRosterFile(const std::string& path, int fields, bool rosterFile,
                                                    int rowBase) {
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The roster file " + path + " could not be read" + WhyNotRead(path) + ".");
    return std::nullopt;
  }
  const ProviderFile file = ReadProviderText(*text, fields);
  // A file that stops within a row is refused whole, because the loop below reads fields 0 to 6 of
  // each row by index.
  if (file.EndsWithinRow) {
    TellDataTool("The roster file " + path + " ends within a row of " + std::to_string(fields) + " fields.");
    return std::nullopt;
  }
  if (static_cast<int>(file.Rows.size()) > ImportTableRows - 1) {
    TellDataTool("The roster file " + path + " holds more than " + std::to_string(ImportTableRows - 1) + " rows.");
    return std::nullopt;
  }
  std::vector<RosterRow> rows;
  // Row 0 is not read as a player. Row r = 1 is shown as 1 for a rowBase of 1 and as 2 for a
  // rowBase of 2.
  for (std::size_t r = 1; r < file.Rows.size(); ++r) {
    const std::vector<std::string>& f = file.Rows[r].Fields;
    const int shown = static_cast<int>(r) - 1 + rowBase;
    RosterRow row;
    row.First = rosterFile ? Trim(f[0]) : f[0];
    row.Last = rosterFile ? Trim(f[1]) : f[1];
    row.School = f[2];
    // The limits suit the fields filled later: 32767 is the top of the 16-bit weight, and 255 * 12
    // = 3060 inches makes 255 feet, the most a byte holds. The roster file may carry uniform
    // numbers above 255 because FillSlot then stores just those below 100.
    if (!RowNumber(path, shown, "weight", f[3], 32767, row.Weight) ||
        !RowNumber(path, shown, "height", f[4], 255 * 12, row.Height) ||
        !RowNumber(path, shown, "uniform number", f[5], rosterFile ? 32767 : 255, row.Uniform))
      return std::nullopt;
    row.Position = RosterPositionTable(f[6], rosterFile);
    if (!row.Position.ok) {
      const std::string question =
          "Invalid Import Position: " + UCase(Trim(f[6])) + "  PPP=" + Str(static_cast<long long>(shown));
      if (!AskDataToolQuestion(question)) return std::nullopt;
      row.Position = {};  // the player gets no position
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Roster slot k of slot 1 filled from a row; what the row does not give stays as it was.
void FillSlot(int k, int team, const RosterRow& row, bool rosterFile) {
  PlayerIdentity& id = League.SlotPlayerIds[1][k];
  PlayerUsage& usage = League.SlotPlayerUsage[1][k];
  id.TeamNumber = static_cast<uint8_t>(team);
  id.FullName = Left(row.Last + "," + row.First, 20);
  id.ShortName = Left(row.Last, 10);
  // A roster file number of 100 or more is not stored and the slot keeps the one it had; the name
  // import stores whatever passed its limit of 255.
  if (!rosterFile || row.Uniform < 100) id.UniformNumber = static_cast<uint8_t>(row.Uniform);
  usage.Weight = static_cast<int16_t>(row.Weight);
  // Inches are split by whole division: 74 gives 74 / 12 = 6 feet and 74 - 72 = 2 inches.
  usage.HeightFeet = static_cast<uint8_t>(row.Height / 12);
  usage.HeightInches = static_cast<uint8_t>(row.Height - 12 * usage.HeightFeet);
  usage.BiographyMarker = 123;
  const std::string code = PadField(row.Position.code, 5);
  // Field 1, 2 or 3 picks the one position that is overwritten. The other two keep their contents,
  // and with field 0 all three do.
  if (row.Position.field == 1) id.OffensePosition = code;
  if (row.Position.field == 2) id.DefensePosition = code;
  if (row.Position.field == 3) id.SpecialTeamsPosition = code;
  League.PlayerLastNames[1][k] = Trim(row.Last);
  League.PlayerFirstNames[1][k] = Trim(row.First);
}

// Every roster emptied and refilled by `fill` in one save; false (the user told) when a
// write failed, every file then as it was.
bool RebuildRosters(const std::function<void(int)>& fill, const std::function<bool()>& more = {}) {
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    // A team number of 0 marks a slot as free. All are freed before `fill` claims the ones it
    // needs, so that no player of the old roster stays on the team when the new one is shorter.
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
    fill(t);
  });
  // `more` runs once all teams have succeeded and still inside the transaction, so what it saves
  // stands or falls with the rosters.
  if (ok && more) ok = more();
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return false;
  }
  return true;
}

}  // namespace

// Turns a file's position code into the league's code and the field it belongs in: 1 offense, 2
// defense, 3 special teams, as FillSlot reads them. `ok` is false for an unknown code, which makes
// ReadRosterFile ask the user.
CollegePosition RosterPositionTable(const std::string& providerCode, bool rosterFile) {
  const std::string code = UCase(Trim(providerCode));
  if (IsOneOf(code, {"", "N", ";N"})) return {true, 0, ""};
  struct Entry {
    const char* from;
    const char* to;
    int field;
    // Marks codes accepted from the general roster file alone. "FS" becomes S there but is unknown
    // to the name import and raises the question, while "NT" becomes DT in both.
    bool rosterOnly;
  };
  static const Entry table[] = {
      {"QB", "QB", 1, false},      {"RB", "RB", 1, false},       {"WR", "WR", 1, false},     {"TE", "TE", 1, false},
      {"C", "C", 1, false},        {"G", "G", 1, false},         {"T", "T", 1, false},       {"OL", "OL", 1, false},
      {"C-G", "C-G", 1, false},    {"G-T", "G-T", 1, false},     {"C-T", "C-T", 1, false},   {"RB-WR", "RB-WR", 1, true},
      {"QB-WR", "QB-WR", 1, true}, {"ATH", "RB-WR", 1, false},   {"PR", "RB-WR", 1, false},  {"FB", "RB", 1, false},
      {"OT", "T", 1, false},       {"LS", "C", 1, false},        {"KR", "RB", 1, true},      {"QB/RB", "RB", 1, true},
      {"TB", "RB", 1, true},       {"OG", "G", 1, true},         {"HB", "TE", 1, true},      {"TE/DL", "TE", 1, true},
      {"SO.", "WR", 1, true},      {"DE", "DE", 2, false},       {"DT", "DT", 2, false},     {"DL", "DL", 2, false},
      {"LB", "LB", 2, false},      {"ILB", "ILB", 2, false},     {"OLB", "OLB", 2, false},   {"DB", "DB", 2, false},
      {"S", "S", 2, false},        {"CB", "CB", 2, false},       {"LB-S", "LB-S", 2, false}, {"DE-LB", "DE-LB", 2, false},
      {"NT", "DT", 2, false},      {"FS", "S", 2, true},         {"NB", "DB", 2, true},      {"K", "K", 3, false},
      {"P", "P", 3, false},        {"K-P", "K-P", 3, false},     {"K/P", "K-P", 3, true},    {"P/K", "K-P", 3, true},
      {"P/PK", "K-P", 3, true},    {"PK", "K", 3, false},
  };
  for (const Entry& e : table)
    if (code == e.from && (rosterFile || !e.rosterOnly)) return {true, e.field, e.to};
  return {false, 0, ""};
}

// The rows are read and their schools settled before RebuildRosters starts, so each early return
// leaves the rosters as they were. A successful run also empties the schedule, in the same save.
void CollegeImportPlayerNames() {
  LoadLeague();
  const std::string folder = CollegeProviderFolder();
  if (!CollegeImportYearConfirmed()) return;
  if (!AskDataToolQuestion("Import College Player Names?")) return;

  // The file's season: that of the league's highest-numbered team in use.
  int seasonYear = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (DataTeamInUse(t)) seasonYear = League.LeagueTeams[t].SeasonYear;
  const std::string path = folder + std::to_string(seasonYear) + " College FB Rosters " +
                           (CountedTeams() < 65 ? "FCS" : "FBS") + ".csv";
  std::optional<std::vector<RosterRow>> rows = ReadRosterFile(path, 7, false, 1);
  if (!rows) return;
  for (std::size_t r = 0; r < rows->size(); ++r) {
    RosterRow& row = (*rows)[r];
    if (row.School == "Texas A&M") row.School = "Texas A+M";
    // A row without a school keeps Team 0 and is passed over without a question. An unknown school
    // is put to the user, and on yes its row likewise belongs to no team.
    if (row.School.empty()) continue;
    row.Team = TeamOfSchool(row.School, false);
    if (row.Team == 0 &&
        !AskDataToolQuestion("Invalid Import Team: " + row.School + "  PPP=" + Str(static_cast<long long>(r + 1))))
      return;
  }
  DataTools.ImportRowCount = static_cast<int>(rows->size());

  BusyPointerScope busy;
  const bool done = RebuildRosters(
      [&](int t) {
        int count = 0;
        for (const RosterRow& row : *rows) {
          if (row.Team != t) continue;
          // The count is held at RosterSize so that FillSlot stays within the slots; the last
          // surplus row is the one that ends up in the final slot.
          if (++count > RosterSize) {
            ShowMessage(Trim(League.TeamCityNames[t]) + " Over 100 Players!");
            count = RosterSize;
          }
          FillSlot(count, t, row, false);
        }
      },
      [] {
        LoadSchedule();
        Schedule.ScheduleGameCount = 0;
        return SaveSchedule();
      });
  if (done) ShowMessage("Complete!");
}

void CollegeRosters() {
  if (!AskDataToolQuestion("Import ROSTERS?")) return;
  const std::string folder = CollegeProviderFolder();
  DataTools.ImportYear = EditionYear - 1;
  const bool fcs = CountedTeams() < 100;
  const std::string path =
      folder + "FB" + std::to_string(DataTools.ImportYear) + (fcs ? "FCS" : "") + "CollegeRosters.csv";
  std::optional<std::vector<RosterRow>> rows = ReadRosterFile(path, 10, true, 2);
  if (!rows) return;
  // An unknown school is not asked about here: its rows keep Team 0 and go neither to a roster nor
  // to the list of missing players.
  for (RosterRow& row : *rows) row.Team = TeamOfSchool(row.School, true);
  // One more than the rows read, in step with the row numbers shown, which start at 2 here: 500
  // players give 501.
  DataTools.ImportRowCount = static_cast<int>(rows->size()) + 1;

  BusyPointerScope busy;
  const std::string missingPath = folder + (fcs ? "FCS" : "") + "Missing Players.txt";
  std::string missing;
  const bool done = RebuildRosters([&](int t) {
    int count = 0;
    for (const RosterRow& row : *rows) {
      if (row.Team != t) continue;
      // The count runs on past RosterSize, so each surplus player is listed instead of stored. The
      // list shows the converted code: a "TB" appears as RB.
      if (++count <= RosterSize) {
        FillSlot(count, t, row, true);
      } else {
        missing += Trim(League.TeamCityNames[t]) + " " + row.Last + "," + row.First + " " + row.Position.code + "\r\n";
      }
    }
  });
  if (!done) return;
  ForgetFailedWrite();
  // The list is written after the rosters are committed, even when it is empty, and a failure here
  // does not undo them.
  if (!WriteFileBytes(missingPath, missing))
    TellDataTool("The list " + missingPath + " could not be written" + WhyNotWritten() + ".");
  ShowMessage("DONE!");
}

}  // namespace gv
