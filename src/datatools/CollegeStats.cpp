// The college season statistics: the real-life season line of every rostered player of a
// college league filled from the providers' statistics files, found by school and name.
#include <optional>

#include "datatools/DataTools.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamPresentation.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

using ByteField = uint8_t PlayerSeasonStats::*;
using IntField = int16_t PlayerSeasonStats::*;

// One column of a file and the field it fills.
struct Column {
  // Counted from 1, as Cell expects; the default 0 names no column and reads as an empty cell.
  int Number = 0;
  ByteField Byte = nullptr;
  IntField Int = nullptr;
  // A cell of 2.5 becomes Int(3.0), so 3, and 2.4 becomes Int(2.9), so 2.
  bool HalvesUp = false;  // sacks: Int(value + 0.5)
};
// Both makers fill Column by position, so reordering its members would silently change what they
// build.
Column B(int n, ByteField f) { return {n, f, nullptr, false}; }
Column I(int n, IntField f) { return {n, nullptr, f, false}; }

using S = PlayerSeasonStats;

// A cell as the whole number it stores; false when it is not a number its field can hold.
bool CellValue(const std::string& cell, const Column& c, long long& value) {
  double v = 0;
  // On a cell that does not parse, value keeps what the caller put there; the callers start it at
  // 0.
  if (!ProviderNumber(cell, false, v)) return false;
  // The range test below sees the rounded number: with HalvesUp, 255.4 becomes Int(255.9) = 255
  // and fits a byte, while 255.5 becomes 256 and is refused.
  value = c.HalvesUp ? Int(v + 0.5) : RoundEven(v);
  return c.Byte != nullptr ? value >= 0 && value <= 255 : value >= -32768 && value <= 32767;
}

// The casts do not test the range, which is CellValue's part: 300 would land in a byte field as
// 44. A value replaces what the field held; nothing is added up.
void Store(PlayerSeasonStats& s, const Column& c, long long value) {
  if (c.Byte != nullptr) s.*(c.Byte) = static_cast<uint8_t>(value);
  if (c.Int != nullptr) s.*(c.Int) = static_cast<int16_t>(value);
}

// The cell of a column; a column past the row's end reads empty (0).
std::string Cell(const std::vector<std::string>& row, int column) {
  // Column 1 is row[0]. The empty answer lets SeasonFiles list column 10 of the passing file for
  // both leagues although the FCS rows are read with 9 fields.
  return column >= 1 && column <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column - 1)] : "";
}

// Reads a statistics file and checks every stored column of its rows (from `firstChecked`, a
// row index); nullopt (the user told which file) when it cannot be used.
std::optional<ProviderFile> ReadStatisticsFile(const std::string& path, int fields, const std::vector<Column>& columns,
                                               std::size_t firstChecked) {
  // A folder standing under the file's name counts as unreadable and takes the same message.
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The statistics file " + path + " could not be read" + WhyNotRead(path) + ".");
    return std::nullopt;
  }
  ProviderFile file = ReadProviderText(*text, fields);
  // The first row counts toward this limit too, although both callers leave it unchecked.
  if (static_cast<int>(file.Rows.size()) > ImportTableRows - 1) {
    TellDataTool("The statistics file " + path + " holds more than " + std::to_string(ImportTableRows - 1) + " rows.");
    return std::nullopt;
  }
  // Both callers pass 1, which leaves out the heading row. A file with no row after the heading
  // passes without a check.
  for (std::size_t r = firstChecked; r < file.Rows.size(); ++r) {
    for (const Column& c : columns) {
      long long value = 0;
      // CollegeStats later reads the same cells through the same Cell and CellValue pair, so a
      // file that passes here needs no second test there.
      const std::string cell = Cell(file.Rows[r].Fields, c.Number);
      if (!CellValue(cell, c, value)) {
        // The index counts from 0 and the message from 1, so the first row under the heading is
        // reported as row 2.
        TellDataTool("The statistics file " + path + ": row " + std::to_string(r + 1) + ", column " +
             std::to_string(c.Number) + " holds " + Trim(cell) + ", which its field cannot hold.");
        return std::nullopt;
      }
    }
  }
  return file;
}

// ---- College Stats: one file a category, the names in two fields ----

struct SeasonFile {
  // CollegeStats joins this directly to "FB", the year and, for that league, "FCS", so the leading
  // blank is part of the file name.
  const char* Suffix;
  // The field count handed to ReadProviderText; a number in Columns may lie beyond it and then
  // stores 0.
  int Fields;
  std::vector<Column> Columns;
};

// Gives nine files for an FCS league and eight otherwise, because FCS has kick and punt returns in
// separate files. CollegeStats pairs entry i with the i-th file it read, so the order must not
// change in between.
std::vector<SeasonFile> SeasonFiles(bool fcs) {
  const std::vector<Column> returns = {B(4, &S::KickReturns), I(5, &S::KickReturnYards), I(6, &S::KickReturnLong),
                                       B(7, &S::KickReturnTouchdowns)};
  const std::vector<Column> kicking = {B(4, &S::FieldGoalsMade),         B(5, &S::FieldGoalsAttempted),
                                       B(6, &S::FieldGoalLong),          B(7, &S::FieldGoalsAttempted40s),
                                       B(8, &S::FieldGoalsMade40s),      B(9, &S::FieldGoalsAttempted50Plus),
                                       B(10, &S::FieldGoalsMade50Plus)};
  // Built apart because B always leaves HalvesUp false. Sacks stand in column 5 of both defense
  // layouts.
  Column sacks = B(5, &S::Sacks);
  sacks.HalvesUp = true;
  // The same column number can mean different fields: column 7 of the defense file is
  // FumblesRecovered for FCS and Interceptions otherwise. The flag must therefore suit the files
  // being read.
  std::vector<SeasonFile> files = {
      {" College Games Played.csv", 5, {B(5, &S::Games)}},
      {" College Defense.csv", fcs ? 8 : 11,
       fcs ? std::vector<Column>{B(4, &S::Tackles), sacks, B(6, &S::PassesDeflected), B(7, &S::FumblesRecovered),
                                 B(8, &S::ForcedFumbles)}
           : std::vector<Column>{B(4, &S::Tackles), sacks, B(6, &S::PassesDeflected), B(7, &S::Interceptions),
                                 I(8, &S::InterceptionYards), I(9, &S::InterceptionLong),
                                 B(10, &S::InterceptionTouchdowns), B(11, &S::ForcedFumbles)}},
      {" College Rushing.csv", 7,
       {I(4, &S::RushAttempts), I(5, &S::RushYards), I(6, &S::RushLong), B(7, &S::RushTouchdowns)}},
      {" College Receiving.csv", 7,
       {B(4, &S::Receptions), I(5, &S::ReceivingYards), I(6, &S::ReceivingLong), B(7, &S::ReceivingTouchdowns)}},
      // The FCS file has no times-sacked column: it stores 0.
      {" College Passing.csv", fcs ? 9 : 10,
       {I(4, &S::PassCompletions), I(5, &S::PassAttempts), I(6, &S::PassYards), I(7, &S::PassLong),
        B(8, &S::PassTouchdowns), B(9, &S::PassInterceptions), B(10, &S::TimesSacked)}},
      // Nor the punt returns allowed.
      {" College Punting.csv", fcs ? 9 : 11,
       {B(4, &S::Punts), I(5, &S::PuntYards), I(6, &S::PuntLong), B(7, &S::PuntTouchbacks), B(8, &S::PuntsInside20),
        B(9, &S::PuntsBlocked), B(10, &S::PuntReturnsAllowed), I(11, &S::PuntReturnYardsAllowed)}},
  };
  if (fcs) {
    // Read as 11 fields, of which only columns 4 to 7 are stored; the punt returns come from the
    // PR file below.
    files.push_back({" College KR.csv", 11, returns});
    // No extra point columns are listed for FCS, so a player's extra point fields keep what they
    // held.
    files.push_back({" College FGs.csv", 10, kicking});
    files.push_back({" College PR.csv", 7,
                     {I(4, &S::PuntReturns), I(5, &S::PuntReturnYards), I(6, &S::PuntReturnLong),
                      B(7, &S::PuntReturnTouchdowns)}});
  } else {
    // Works on a copy of the kick return columns and adds the punt returns, which stand in columns
    // 8 to 11 here but in 4 to 7 of the FCS file.
    std::vector<Column> all = returns;
    for (const Column& c : {I(8, &S::PuntReturns), I(9, &S::PuntReturnYards), I(10, &S::PuntReturnLong),
                            B(11, &S::PuntReturnTouchdowns)})
      all.push_back(c);
    files.push_back({" College Returns.csv", 11, all});
    std::vector<Column> kicks = kicking;
    kicks.push_back(B(11, &S::ExtraPointsMade));
    kicks.push_back(B(12, &S::ExtraPointsAttempted));
    files.push_back({" College Kicking.csv", 12, kicks});
  }
  return files;
}

// The row's name in fields (k, k + 1), first name first, as a roster's full name.
std::string RowFullName(const std::vector<std::string>& row, int k) {
  // With k = 1, the fields "Al" and "Day" give "DAY,AL" at a width of 20. CollegeStats brings the
  // roster name to the same case and width, so the two can be compared directly.
  return UCase(PadField(Trim(Cell(row, k + 1)) + "," + Trim(Cell(row, k)), 20));
}

// ---- Import College Player STATS: one file a category, the whole name in field 1 ----

struct CategoryFile {
  // Part of the file name as well as of the log and the questions, so changing this text changes
  // which file is looked for.
  const char* Category;
  // Also the last column written to the log for a row without a player.
  int Fields;
  std::vector<Column> Columns;
  // Null means that the log names its columns by the file's own headings.
  const char* LongLabel;  // the log's label of a file of one logged column
};

// The position of an entry matters to ImportCollegePlayerStats: index 10 must stay the "Punt TB
// and LONG" file, and the first four entries are those that ask when a team has no players. Games
// is filled by several categories, so a player ends with the value of the last one that lists him.
std::vector<CategoryFile> CategoryFiles() {
  return {
      {"Rushing Stats", 6, {B(3, &S::Games), I(4, &S::RushAttempts), I(5, &S::RushYards), B(6, &S::RushTouchdowns)},
       nullptr},
      {"Receiving Stats", 6,
       {B(3, &S::Games), B(4, &S::Receptions), I(5, &S::ReceivingYards), B(6, &S::ReceivingTouchdowns)}, nullptr},
      {"Passing Stats", 8,
       {B(3, &S::Games), I(4, &S::PassCompletions), I(5, &S::PassAttempts), I(6, &S::PassYards),
        B(7, &S::PassTouchdowns), B(8, &S::PassInterceptions)},
       nullptr},
      {"FR and FF stats", 7,
       {B(3, &S::Games), B(4, &S::FumblesRecovered), B(6, &S::FumbleTouchdowns), B(7, &S::ForcedFumbles)}, nullptr},
      {"Interceptions stats", 7,
       {B(3, &S::Games), B(4, &S::Interceptions), I(5, &S::InterceptionYards), B(6, &S::InterceptionTouchdowns),
        B(7, &S::PassesDeflected)},
       nullptr},
      {"Kick Return stats", 6,
       {B(3, &S::Games), B(4, &S::KickReturns), I(5, &S::KickReturnYards), B(6, &S::KickReturnTouchdowns)}, nullptr},
      {"Kicking Stats", 7,
       {B(3, &S::Games), B(4, &S::ExtraPointsMade), B(5, &S::ExtraPointsAttempted), B(6, &S::FieldGoalsMade),
        B(7, &S::FieldGoalsAttempted)},
       nullptr},
      {"Kicking Long", 5, {B(5, &S::FieldGoalLong)}, "Field Goal Long="},
      {"Punt Return stats", 6,
       {B(3, &S::Games), I(4, &S::PuntReturns), I(5, &S::PuntReturnYards), B(6, &S::PuntReturnTouchdowns)}, nullptr},
      {"Punting stats", 5, {B(3, &S::Games), B(4, &S::Punts), I(5, &S::PuntYards)}, nullptr},
      // Column 5 goes where its heading says: the longest punt or the touchbacks.
      {"Punt TB and LONG", 5, {I(5, &S::PuntLong)}, nullptr},
      {"Receiving Long", 4, {I(4, &S::ReceivingLong)}, "Receiving Long="},
      {"Rushing Long", 5, {I(5, &S::RushLong)}, "Rushing Long="},
      {"Tackles Sacks stats", 5, {B(3, &S::Games), B(4, &S::Tackles), B(5, &S::Sacks)}, nullptr},
  };
}

// A number of the log: as its value, without blanks.
std::string LoggedNumber(const std::string& cell) { return Trim(Str(Val(Trim(cell)))); }

// Goes from the strictest test to the loosest and expects all three texts in the same case; the
// caller turns them to capitals first.
bool NamesPlayer(const std::string& name, const std::string& first, const std::string& last) {
  const std::string full = first + " " + last;
  if (PadField(name, 20) == PadField(full, 20)) return true;
  // Accepts a name that was cut short: "AL DA" is the start of "AL DAY".
  if (name == Left(full, static_cast<long>(name.size()))) return true;
  // The initial and the last name are enough, so "A. DAY" finds "AL DAY". The two empty tests must
  // come first because name[0] and first[0] are read right after them.
  return !name.empty() && !first.empty() && name[0] == first[0] && EndsWith(name, last);
}

}  // namespace

// Works from the roster to the file: for each player it looks for his row, whereas
// ImportCollegePlayerStats goes from the row to the player.
void CollegeStats() {
  if (!AskDataToolQuestion("Import STATS?")) return;
  BusyPointerScope busy;
  const std::string folder = CollegeProviderFolder();
  // Stays set in DataTools after the tool ends.
  DataTools.ImportYear = EditionYear - 1;
  int teams = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += DataTeamInUse(t) ? 1 : 0;
  Game.SharedTeamCount = teams;
  // The league's size picks the file layouts: 99 teams in use read the FCS files, 100 read the
  // others.
  const bool fcs = teams < 100;
  const std::vector<SeasonFile> set = SeasonFiles(fcs);

  // Every file is read and checked before a team changes.
  std::vector<ProviderFile> files;
  for (const SeasonFile& f : set) {
    const std::string path = folder + "FB" + std::to_string(DataTools.ImportYear) + (fcs ? "FCS" : "") + f.Suffix;
    std::optional<ProviderFile> file = ReadStatisticsFile(path, f.Fields, f.Columns, 1);
    // Leaving here needs no rollback, since the transaction is not open yet.
    if (!file) return;
    files.push_back(std::move(*file));
  }

  // Spans the passes of all files, so a failure in the last one also undoes the first.
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = true;
  for (std::size_t i = 0; ok && i < files.size(); ++i) {
    const std::vector<ProviderRow>& rows = files[i].Rows;
    if (rows.empty()) continue;
    // The body works on team slot 1 and returns nothing; success is judged by the result of
    // ForEachDataTeam alone.
    ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
      const std::string city = League.TeamCityNames[t];
      for (int p = 1; p <= RosterSize; ++p) {
        const PlayerIdentity& id = League.SlotPlayerIds[1][p];
        // Skips slots whose player carries another team's number.
        if (id.TeamNumber != t) continue;
        const std::string name = UCase(PadField(id.FullName, 20));
        const ProviderRow* found = nullptr;
        // The search does not stop at a hit, so of several matching rows the last one is used.
        for (const ProviderRow& row : rows) {
          const std::vector<std::string>& f = row.Fields;
          // The school may stand before the names, in field 1, or after them, in field 3. The cell
          // is trimmed, but the case must agree with the stored city.
          if (Trim(Cell(f, 1)) != city && Trim(Cell(f, 3)) != city) continue;
          // Tries the name pairs (1, 2), (2, 3) and (3, 4), since their place depends on where the
          // school stands.
          for (int k = 1; k <= 3; ++k)
            if (RowFullName(f, k) == name) found = &row;
        }
        // A player without a row keeps the numbers he had in this file's fields.
        if (found == nullptr) continue;
        for (const Column& c : set[i].Columns) {
          long long value = 0;
          CellValue(Cell(found->Fields, c.Number), c, value);
          Store(League.SlotPlayerStats[RealStatSet][1][p], c, value);
        }
      }
    });
  }
  // After a rollback the next test ends at !ok, so Commit is not tried.
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return;
  }
  ShowMessage("DONE - STATS!");
}

void ImportCollegePlayerStats() {
  const std::string folder = CollegeProviderFolder();
  // The year enters the file names only after this confirmation, so DataTools.ImportYear must not
  // be read earlier.
  if (!CollegeImportYearConfirmed()) return;
  const std::string year = std::to_string(DataTools.ImportYear);
  if (!AskDataToolQuestion("Import College Player STATS?")) return;
  BusyPointerScope busy;

  // Every file is read and checked before a team changes.
  const std::vector<CategoryFile> set = CategoryFiles();
  std::vector<ProviderFile> files;
  for (const CategoryFile& f : set) {
    const std::string path = folder + year + " College FB " + f.Category + ".csv";
    std::optional<ProviderFile> file = ReadStatisticsFile(path, f.Fields, f.Columns, 1);
    if (!file) return;
    // Starts below the headings, which must stay as written because the punt columns and the log
    // use them.
    for (std::size_t r = 1; r < file->Rows.size(); ++r) {
      std::vector<std::string>& cells = file->Rows[r].Fields;
      // Drops a backslash and all that follows it: "Al Day\x1" becomes "AL DAY". Without a
      // backslash, find gives npos and substr keeps the whole cell.
      cells[0] = UCase(cells[0].substr(0, cells[0].find('\\')));
      // The school is later compared with TeamCityNames, so a spelling that differs would leave
      // its rows without a team.
      if (cells[1] == "Texas A&M") cells[1] = "Texas A+M";
      if (std::string(f.Category) == "Passing Stats" && cells[1] == "Mississippi State") cells[1] = "Mississippi St.";
    }
    files.push_back(std::move(*file));
  }

  // Has no folder, so the list lands in the current one; the failure message spells out the full
  // path.
  const std::string logPath = "College Players In Data Files But Not In Season Folder.txt";
  std::string log;
  SaveTransaction save(Folders.LeagueFolder);
  bool stopped = false;
  for (std::size_t i = 0; i < files.size() && !stopped; ++i) {
    const CategoryFile& category = set[i];
    const std::vector<ProviderRow>& rows = files[i].Rows;
    // An empty file gives no headings, yet the teams are still walked. In the first four
    // categories each of them then raises the "No players found" question.
    const std::vector<std::string> headings = rows.empty() ? std::vector<std::string>{} : rows[0].Fields;
    log += std::string("\r\n") + category.Category + "---------------\r\n";
    // The punt file's column 5 fills the field its heading names.
    std::vector<Column> columns = category.Columns;
    // Any heading other than LONG or TB leaves the column list empty: rows are still matched to
    // players, but nothing is stored.
    if (i == 10) {
      const std::string heading = UCase(Trim(Cell(headings, 5)));
      columns.clear();
      if (heading == "LONG") columns.push_back(I(5, &S::PuntLong));
      if (heading == "TB") columns.push_back(B(5, &S::PuntTouchbacks));
    }
    for (int t = 1; t <= MaxTeamNumber && !stopped; ++t) {
      if (!DataTeamInUse(t)) continue;
      // Every category loads and saves each team again, so what one category stored reaches the
      // next through the team's files.
      LoadTeamIntoSlotOne(t);
      for (int p = 1; p <= RosterSize; ++p) {
        // NormalizePlayerName takes no argument; the player is named through this index, which
        // must be set first.
        League.CurrentPlayerIndex = p;
        NormalizePlayerName();
        League.PlayerFirstNames[1][p] = UCase(League.PlayerFirstNames[1][p]);
        League.PlayerLastNames[1][p] = UCase(League.PlayerLastNames[1][p]);
      }
      const std::string city = UCase(Trim(League.TeamCityNames[t]));
      int found = 0;
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r].Fields;
        if (UCase(Trim(f[1])) != city) continue;
        int taker = 0;
        // Stops at the first match, so the lowest roster slot wins when a name fits two players.
        for (int p = 1; p <= RosterSize && taker == 0; ++p)
          if (League.SlotPlayerIds[1][p].TeamNumber == t &&
              NamesPlayer(f[0], League.PlayerFirstNames[1][p], League.PlayerLastNames[1][p]))
            taker = p;
        if (taker != 0) {
          ++found;
          for (const Column& c : columns) {
            long long value = 0;
            CellValue(Cell(f, c.Number), c, value);
            Store(League.SlotPlayerStats[RealStatSet][1][taker], c, value);
          }
          continue;
        }
        // Only rows whose school is a team in use come this far; a row of any other school is not
        // listed.
        std::string line = std::string(category.Category) + " " + f[1] + " " + f[0] + "  ";
        if (category.LongLabel != nullptr) {
          line += std::string(category.LongLabel) + LoggedNumber(f.back()) + "  ";
        } else if (i == 10) {
          // Writes the last two columns, 4 and 5, as they stand in the file and not through
          // LoggedNumber.
          for (int c = category.Fields - 1; c <= category.Fields; ++c)
            line += Cell(headings, c) + "=" + Cell(f, c) + "  ";
        } else {
          for (int c = 3; c <= category.Fields; ++c) line += Cell(headings, c) + "=" + LoggedNumber(Cell(f, c)) + "  ";
        }
        log += line + "\r\n";
      }
      // The question comes only for the first four categories and only when no row found a player.
      // A refusal leaves the loop before this team is saved.
      if (i < 4 && found == 0 &&
          !AskDataToolQuestion("No players found: " + Trim(League.TeamCityNames[t]) + " " + category.Category)) {
        stopped = true;
        break;
      }
      if (!SaveSlotOneTeam()) {
        // This way out also skips the list, which is written only after the loops.
        save.Rollback();
        TellDataTool("The league's team files could not be written; the league is as it was.");
        return;
      }
    }
  }
  // A stop leaves the league as it was before the tool.
  bool saved = false;
  if (stopped) {
    save.Rollback();
  } else {
    saved = save.Commit();
  }
  ForgetFailedWrite();
  // The list is written after a stop or a failed commit as well, so the names gathered so far can
  // still be looked up.
  if (!WriteFileBytes(logPath, log))
    TellDataTool("The list " + AbsolutePath(logPath) + " could not be written" + WhyNotWritten() + ".");
  if (stopped) return;
  if (!saved) {
    TellDataTool("The league's team files were not saved: " +
                 FailedSaveTale(save, "", "The league is as it was.", "The league's team files"));
    return;
  }
  ShowMessage("DONE! Check: College Players In Data Files But Not In Season Folder.txt");
}

}  // namespace gv
