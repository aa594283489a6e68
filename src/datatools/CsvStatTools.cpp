// The category statistics files: one CSV file a statistic (first name, last name, team, figure)
// fills games, sacks and the longest plays of the season's rostered players, and the
// games-played file is checked against the rosters for players no roster holds.
#include <array>
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int CsvFields = 4;
// The heading is not counted, so a file of 2001 rows with its heading still passes.
constexpr int CsvMostRows = 2000;

// Chooses how a figure is rounded and the range it may have: Byte and Sacks take 0 to 255, Int
// takes -32768 to 32767. Sacks differs from Byte in its rounding alone.
enum class Fit { Byte, Int, Sacks };

struct Category {
  const char* Name;
  Fit Kind;
  // Casts without a check of its own, so the value must already have passed the range test for
  // Kind in ReadCategoryFile.
  void (*Store)(PlayerSeasonStats&, int);
};

// A category's position here is also its index in the table CsvStatImports fills, and both arrays
// are sized 10, so a new category means changing both. Kind has to agree with the cast in Store:
// Byte or Sacks for a uint8_t field, Int for an int16_t one.
const std::array<Category, 10>& Categories() {
  static const std::array<Category, 10> categories = {{
      {"GAMES PLAYED", Fit::Byte, [](PlayerSeasonStats& s, int v) { s.Games = static_cast<uint8_t>(v); }},
      {"SACKS", Fit::Sacks, [](PlayerSeasonStats& s, int v) { s.Sacks = static_cast<uint8_t>(v); }},
      {"INTERCEPTIONS LONG", Fit::Int,
       [](PlayerSeasonStats& s, int v) { s.InterceptionLong = static_cast<int16_t>(v); }},
      {"KICKING LONG", Fit::Byte, [](PlayerSeasonStats& s, int v) { s.FieldGoalLong = static_cast<uint8_t>(v); }},
      {"KR LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.KickReturnLong = static_cast<int16_t>(v); }},
      {"PASSING LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.PassLong = static_cast<int16_t>(v); }},
      {"PR LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.PuntReturnLong = static_cast<int16_t>(v); }},
      {"PUNTING LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.PuntLong = static_cast<int16_t>(v); }},
      {"RECEIVING LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.ReceivingLong = static_cast<int16_t>(v); }},
      {"RUSHING LONG", Fit::Int, [](PlayerSeasonStats& s, int v) { s.RushLong = static_cast<int16_t>(v); }},
  }};
  return categories;
}

// One row of a category file, with its figure converted.
struct CsvRow {
  std::string First, Last, Team;  // trimmed; the names upper-cased
  // Keeps the file's own letter case for the report, while Team is upper-cased for matching.
  std::string TeamAsRead;
  int Value = 0;
};

bool AskTitled(const std::string& text, const std::string& title) {
  return ShowMessage(text, title, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

// The rows of one category file after its heading; nullopt (the user told which file and why)
// when it is missing, cut short, too long or holds a figure its field cannot take.
std::optional<std::vector<CsvRow>> ReadCategoryFile(const std::string& path, const Category* category) {
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The statistics file " + path + " could not be read" + WhyNotRead(path) + ".");
    return std::nullopt;
  }
  const ProviderFile file = ReadProviderText(*text, CsvFields);
  if (file.EndsWithinRow) {
    TellDataTool("The statistics file " + path + " ends within a row of " + std::to_string(CsvFields) + " fields.");
    return std::nullopt;
  }
  // The cast to int comes before the subtraction, so an empty file gives -1 instead of wrapping
  // round to a huge count.
  if (category != nullptr && static_cast<int>(file.Rows.size()) - 1 > CsvMostRows) {
    TellDataTool("The statistics file " + path + " holds more than " + std::to_string(CsvMostRows) + " rows.");
    return std::nullopt;
  }
  std::vector<CsvRow> rows;
  // Row 0 is the heading. A file with nothing after it gives an empty list, not nullopt, so the
  // callers carry on with no rows.
  for (std::size_t r = 1; r < file.Rows.size(); ++r) {
    const std::vector<std::string>& f = file.Rows[r].Fields;
    CsvRow row{UCase(Trim(f[0])), UCase(Trim(f[1])), UCase(Trim(f[2])), Trim(f[2]), 0};
    if (category != nullptr) {
      // The leading number of the field; 0 when it has none.
      const double value = Val(Trim(f[3]));
      // A half sack goes up: 2.5 + 0.5 gives 3. The other figures leave their rounding to
      // RoundEven.
      const long long whole = category->Kind == Fit::Sacks ? Int(value + 0.5) : RoundEven(value);
      // Tested before Store narrows the figure: 256 cast to uint8_t would silently become 0.
      const bool fits = category->Kind == Fit::Int ? whole >= -32768 && whole <= 32767 : whole >= 0 && whole <= 255;
      if (!fits) {
        // One bad figure refuses the whole file. The row number counts from the first row after
        // the heading and leaves out empty lines, so it can differ from the line number in an
        // editor.
        TellDataTool("The statistics file " + path + ": row " + std::to_string(r) + " holds " + Trim(f[3]) +
             ", which its field cannot hold.");
        return std::nullopt;
      }
      row.Value = static_cast<int>(whole);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool TeamMatches(const CsvRow& row, const TeamRecord& team) { return row.Team == UCase(Trim(team.Abbreviation)); }

// Compares first and last name joined by one blank, against roster slot p of whichever team is
// loaded in slot 1.
bool PlayerMatches(const CsvRow& row, int p) {
  return row.First + " " + row.Last ==
         UCase(Trim(League.PlayerFirstNames[1][p])) + " " + UCase(Trim(League.PlayerLastNames[1][p]));
}

void SetCaption(const std::string& control, const std::string& caption) { ShowDataToolProgress(control, caption); }

}  // namespace

std::string CsvStatisticsFolder() {
  DataTools.ImportFolder = ProviderFolder(CsvStatisticsFolderName);
  return DataTools.ImportFolder;
}

// Works in two passes: the ten files go into a table first, then each team in use is loaded into
// slot 1, filled from the table and saved, all inside one transaction. The team in slot 1 at the
// start supplies the year, so a league must already be open.
void CsvStatImports() {
  const int year = League.SlotTeam[1].SeasonYear;
  const std::string question = "Import CSV files for " + std::to_string(year) + "?";
  if (!AskTitled(question, question)) return;
  BusyPointerScope busy;
  std::string letter;
  // Up to 1969 a letter follows the year, as in "FB1969A SACKS.csv"; from 1970 the name is "FB1970
  // SACKS.csv".
  if (year <= 1969) letter = AskTitled("AFL Season?", "AFL Season") ? "A" : "N";
  const std::string folder = CsvStatisticsFolder();

  // Every file is read and checked before any team changes.
  std::array<std::vector<CsvRow>, 10> table;
  for (std::size_t c = 0; c < Categories().size(); ++c) {
    const Category& category = Categories()[c];
    SetCaption("CsvStatImportsCommand", category.Name);
    const std::string path = folder + "FB" + std::to_string(year) + letter + " " + category.Name + ".csv";
    std::optional<std::vector<CsvRow>> rows = ReadCategoryFile(path, &category);
    if (!rows) {
      // The button still shows the category's name here, so its designed caption has to be put
      // back on this way out too.
      SetCaption("CsvStatImportsCommand", "CSV Stat Imports");
      return;
    }
    table[c] = std::move(*rows);
  }

  SaveTransaction save(Folders.LeagueFolder);
  const bool written = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    const TeamRecord& team = League.SlotTeam[1];
    for (std::size_t c = 0; c < Categories().size(); ++c) {
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        // The search does not stop at a match: if a team has two rows with the same name, the
        // later one's figure stays. A player without a row keeps the figure he had.
        for (const CsvRow& row : table[c])
          if (TeamMatches(row, team) && PlayerMatches(row, p))
            Categories()[c].Store(League.SlotPlayerStats[RealStatSet][1][p], row.Value);
      }
    }
  });
  SetCaption("CsvStatImportsCommand", "CSV Stat Imports");
  if (!written) {
    // ForEachDataTeam has already saved the teams before the one that failed, so those saves must
    // be undone as well.
    save.Rollback();
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return;
  }
  if (!save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return;
  }
  ShowMessage("DONE!");
}

// Walks the teams through slot 1 without saving them. Passing no category leaves the fourth field
// unconverted, so a bad figure there cannot stop the check.
void CsvLookForMissingPlayers() {
  const int year = League.SlotTeam[1].SeasonYear;
  const std::string folder = CsvStatisticsFolder();
  const std::string path = folder + "FB" + std::to_string(year) + " Games Played.csv";
  std::optional<std::vector<CsvRow>> rows = ReadCategoryFile(path, nullptr);
  if (!rows) return;
  DataTools.ImportTable.clear();
  DataTools.ImportRowCount = static_cast<int>(rows->size());
  BusyPointerScope busy;

  const std::string reportPath = folder + "FB" + std::to_string(year) + " Possible Missing Players.txt";
  std::string report;
  int found = 0;
  // The report keeps what was found up to a stop.
  const auto writeReport = [&] {
    ForgetFailedWrite();
    if (!WriteFileBytes(reportPath, report))
      TellDataTool("The report " + reportPath + " could not be written" + WhyNotWritten() + ".");
  };
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // An empty line goes before a team's first missing player, except for team 1, which can only
    // stand at the head of the report.
    bool started = t == 1;
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    const TeamRecord& team = League.SlotTeam[1];
    bool any = false;
    for (const CsvRow& row : *rows) {
      if (!TeamMatches(row, team)) continue;
      any = true;
      int matches = 0;
      // Counts matching roster slots, not rows, so a name held by two slots of the team adds 2 to
      // the total.
      for (int p = 1; p <= RosterSize; ++p) matches += PlayerMatches(row, p) ? 1 : 0;
      found += matches;
      if (matches != 0) continue;
      if (!started) report += "\r\n";
      started = true;
      report += row.First + " " + row.Last + " " + row.TeamAsRead + "  " + row.TeamAsRead + "\r\n";
    }
    // A team that no row names would add nothing to the report and look complete, so the check
    // stops and names it instead.
    if (!any) {
      writeReport();
      TellDataTool("TVM Team Not Found in CSV file: " + PadField(team.Abbreviation, 3));
      return;
    }
  }
  writeReport();
  ShowMessage("DONE! TotalPlayersFound=" + Str(static_cast<long long>(found)) +
              "  ImpCt:" + Str(static_cast<long long>(rows->size())));
}

}  // namespace gv
