/*
 * Reads comma-separated provider text into rows of a fixed width, walks the league's teams through
 * slot 1, and supplies the folders, questions and notices the data tools share. The reader moves a
 * cursor over the text one field at a time and counts lines on the way, so a row knows where it
 * started. The team walks load a team into slot 1 and pass its number to the caller's function;
 * the saving walk writes the slot back before the next load replaces it. Provider folders are
 * worked out from the current source folder at each call.
 */
#include "datatools/DataTools.h"

#include <cmath>

#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/LeagueLoad.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

DataToolsState DataTools;

void ResetDataToolsState() {
  ResetInPlace(DataTools);
  ResetInPlace(DataToolsWindow);
  ResetDataRosterTables();
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reading position over the text, with the line count.
struct Cursor {
  // A view, not a copy: the text must outlive the cursor.
  std::string_view text;
  std::size_t pos = 0;
  int line = 1;
  bool AtEnd() const { return pos >= text.size(); }
  // Needs a position before the end, so callers test AtEnd first.
  char Peek() const { return text[pos]; }
  // Takes one line end (CR LF, CR or LF).
  void TakeLineEnd() {
    // Steps over the CR of a CR LF pair so that the two count as one line.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    ++pos;
    ++line;
  }
};

// What ended a field.
enum class FieldEnd { Comma, LineEnd, FileEnd };

// Replaces the field's content and leaves the cursor behind the separator that ended it. From "A,
// B" x,7 with the quotes in the text, it gives A, B and Comma, and the next call starts at 7. At
// the end of the text it gives an empty field and FileEnd.
FieldEnd ReadField(Cursor& c, std::string& field) {
  field.clear();
  while (!c.AtEnd() && IsBlank(c.Peek())) ++c.pos;
  if (!c.AtEnd() && c.Peek() == '"') {
    ++c.pos;
    while (!c.AtEnd() && c.Peek() != '"') {
      // Counts LF alone, so a CR LF inside quotes adds one line, not two.
      if (c.Peek() == '\n') ++c.line;
      field += c.Peek();
      ++c.pos;
    }
    if (!c.AtEnd()) ++c.pos;  // the closing quote
    // Anything between the closing quote and the separator is not part of the field.
    while (!c.AtEnd() && c.Peek() != ',' && !IsLineEnd(c.Peek())) ++c.pos;
  } else {
    while (!c.AtEnd() && c.Peek() != ',' && !IsLineEnd(c.Peek())) {
      field += c.Peek();
      ++c.pos;
    }
    while (!field.empty() && IsBlank(field.back())) field.pop_back();
  }
  if (c.AtEnd()) return FieldEnd::FileEnd;
  if (c.Peek() == ',') {
    ++c.pos;
    return FieldEnd::Comma;
  }
  // Both branches above stop at a comma, a line end or the end of the text, so a line end is what
  // remains here.
  c.TakeLineEnd();
  return FieldEnd::LineEnd;
}

}  // namespace

// Rows are made by counting fields, not lines: with four fields a row, the lines "a,b" and "c,d"
// make one row whose WithinOneLine is false.
ProviderFile ReadProviderText(std::string_view text, int fieldsPerRow) {
  ProviderFile file;
  Cursor c{text};
  while (true) {
    // Empty lines where a row would start hold no row.
    while (!c.AtEnd() && IsLineEnd(c.Peek())) c.TakeLineEnd();
    // A width below 1 must stop here, since the field loop would then take nothing and this loop
    // would not end.
    if (c.AtEnd() || fieldsPerRow < 1) break;
    ProviderRow row;
    row.Line = c.line;
    FieldEnd end = FieldEnd::Comma;
    for (int f = 1; f <= fieldsPerRow; ++f) {
      // Nothing is left for the row's next field (a comma before the end still leaves an empty one).
      if (f > 1 && (end == FieldEnd::FileEnd || (end == FieldEnd::LineEnd && c.AtEnd()))) {
        // With four fields a row, "a,b,c," is complete because its fourth field is empty, while
        // "a,b,c" is cut short.
        file.EndsWithinRow = true;
        break;
      }
      std::string field;
      end = ReadField(c, field);
      row.Fields.push_back(std::move(field));
      if (f < fieldsPerRow && end == FieldEnd::LineEnd) row.WithinOneLine = false;
    }
    // False when the line holds more fields than the row takes; the rest of that line then starts
    // the next row.
    row.EndsItsLine = end != FieldEnd::Comma;
    // A short last row still holds its fields, filled out with empty ones.
    row.Fields.resize(static_cast<std::size_t>(fieldsPerRow));
    file.Rows.push_back(std::move(row));
    if (file.EndsWithinRow) break;
  }
  return file;
}

// Sets value to 0 before any test, so it is 0 on failure as well. "-3.5" is accepted; "1,200",
// "5-" and a lone "." are refused. "NULL" must be in capitals.
bool ProviderNumber(std::string_view field, bool nullIsZero, double& value) {
  const std::string text = Trim(field);
  value = 0;
  if (text.empty()) return true;
  if (nullIsZero && text == "NULL") return true;
  // A sign, digits and at most one decimal point, nothing else.
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') i = 1;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      digits = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  value = Val(text);
  return true;
}

// The range test comes first because it guards the array index. A team with a blank city name
// counts as not in use.
bool DataTeamInUse(int t) { return t >= 1 && t <= MaxTeamNumber && !Trim(League.TeamCityNames[t]).empty(); }

bool SaveSlotOneTeam() {
  League.CurrentTeamSlot = 1;
  return SaveTeamFiles();
}

// The inner block ends the transaction before the user is told, so no message waits on an open
// save.
bool SaveLeagueAsOne(const std::string& tool, const std::function<bool()>& change) {
  const std::string folder = Folders.LeagueFolder;
  bool saved = false;
  {
    SaveTransaction save(folder);
    if (change()) saved = save.Commit();
    else save.Rollback();
  }
  if (!saved)
    TellDataTool(tool + ": the league's files in " + folder +
                 " could not be written. Nothing of it was kept: the league is as it was before.");
  return saved;
}

// On false, the teams before the failing one are already saved; a caller that needs all or nothing
// must wrap the walk in a transaction, as CsvStatImports does.
bool ForEachDataTeam(int lastTeam, const std::function<void(int)>& change) {
  for (int t = 1; t <= lastTeam && t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    change(t);
    if (!SaveSlotOneTeam()) return false;
  }
  return true;
}

// What `take` needs from slot 1 it must use or copy during the call, because the next team's load
// replaces the slot.
void ForEachRosteredPlayer(const std::string& folder, int lastTeam, const std::function<void(int)>& take) {
  Folders.LeagueFolder = folder;
  LoadLeague();
  for (int t = 1; t <= lastTeam && t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) take(p);
  }
}

void ClearDraftInfoAndGameRange(PlayerUsage& usage) {
  usage.FirstGameAvailable = 1;
  usage.LastGameAvailable = 99;
  usage.AvailabilityMarker = 199;
  usage.DraftYear = 0;
  usage.DraftRound = 0;
  usage.DraftSlot = 0;
}

void RebuildSlotOnePlans() {
  League.CurrentTeamSlot = 1;
  ClearDepthCharts();
  GenerateDefaultDepthCharts();
  ClearLineups();
  AutofillTeamLineups();
  ProgramComputerOffense();
  ProgramComputerDefense();
}

int SeasonGames(int year) { return EraValue(Era.EraGamesPerSeason, 1, year); }

bool AskDataTool(const std::string& question, bool errorIcon) {
  return ShowMessage(question, "", MsgButtons::YesNo, errorIcon ? MsgIcon::Critical : MsgIcon::None) ==
         MsgAnswer::Yes;
}

bool AskDataToolQuestion(const std::string& question) {
  return ShowMessage(question, question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void TellDataTool(const std::string& text) { ShowMessage(text, "", MsgButtons::Ok, MsgIcon::Exclamation); }

// ImportYear is set before the question, so it has changed even when the user answers No.
bool CollegeImportYearConfirmed() {
  DataTools.ImportYear = EditionYear - 1;
  const TeamRecord& first = League.SlotTeam[1];
  if (first.TeamType == "C" && first.SeasonYear == DataTools.ImportYear) return true;
  return AskDataToolQuestion("Year should be " + std::to_string(DataTools.ImportYear) +
                             " COLLEGE teams. Continue?");
}

std::string SisProviderFolder() {
  std::string folder = DataTools.SourceFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  DataTools.SisFolder = folder + SisFolderName + "\\";
  return DataTools.SisFolder;
}

// Adds a backslash only where the source folder lacks one: "D:\src" and "D:\src\" give the same
// result. An empty source folder gives a relative path.
std::string ProviderFolder(const char* name) {
  std::string folder = DataTools.SourceFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + name + "\\";
}

std::string CollegeProviderFolder() {
  DataTools.CollegeFolder = ProviderFolder(CollegeFolderName);
  return DataTools.CollegeFolder;
}

std::string SeasonFolderOfYear(int year) { return std::string(SeasonFoldersRoot) + "FB" + std::to_string(year) + "\\"; }

}  // namespace gv
