/*
 * Reads a comma-separated text into one flat list of fields, cuts that list into games of three,
 * and replaces the league's schedule with them. The checks that can refuse the file run before the
 * first change to the schedule, so a refused file leaves the schedule alone. Season.Import is
 * different: its tables are refilled as soon as the field count fits, and they keep a refused
 * file's names. The save runs as one transaction, and the schedule is loaded again whether or not
 * it succeeded.
 */
#include "season/ScheduleImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

constexpr int FieldsPerGame = 3;
// A game's week is kept in one byte, so 256 would become 0 in the cast that stores it.
constexpr int LastStoredWeek = 255;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The end of the field list read so far: a separator closes a field.
struct ImportFieldReader {
  // Held by reference: the text must outlive the reader.
  const std::string& text;
  std::size_t at = 0;
  std::vector<std::string> fields;

  void SkipBlanks() {
    while (at < text.size() && IsBlank(text[at])) ++at;
  }
  bool AtLineEnd() const { return at >= text.size() || text[at] == '\r' || text[at] == '\n'; }
  void SkipLineEnd() {
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }

  // One field from `at`; leaves `at` on its separator (a comma or a line end).
  std::string Field() {
    SkipBlanks();
    std::string value;
    if (at < text.size() && text[at] == '"') {
      // Inside quotes line ends belong to the field too, and a missing closing quote lets the
      // field run to the end of the text. A doubled quote is no escape: "a""b" yields a.
      ++at;
      while (at < text.size() && text[at] != '"') value += text[at++];
      if (at < text.size()) ++at;  // the closing quote
      // Anything up to the separator after a quoted field is dropped.
      while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') ++at;
      return value;
    }
    while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') value += text[at++];
    return Trim(value);
  }

  void Run() {
    while (at < text.size()) {
      SkipBlanks();
      if (AtLineEnd()) {  // a blank line
        SkipLineEnd();
        continue;
      }
      // Line ends close a field but not a game, so a game may spread over several lines. A comma
      // calls for one more field: 1,A,B, gives four, the last one empty.
      for (;;) {
        fields.push_back(Field());
        if (at < text.size() && text[at] == ',') {
          ++at;
          continue;
        }
        SkipLineEnd();
        break;
      }
    }
  }
};

// A decimal number, with an optional sign, digits and one decimal point, and nothing else.
bool IsPlainNumber(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // At least one digit is needed: 5. and .5 pass, a lone sign or point does not.
  return digits;
}

}  // namespace

std::vector<std::string> ScheduleImportFields(const std::string& text) {
  ImportFieldReader reader{text, 0, {}};
  reader.Run();
  return std::move(reader.fields);
}

int ScheduleImportTeam(const std::string& name) {
  std::string wanted = Trim(name);
  if (!wanted.empty() && wanted.front() == '\'') wanted = Trim(wanted.substr(1));
  // Without this an empty name would match a team whose location name is empty.
  if (wanted.empty()) return 0;
  wanted = UCase(wanted);
  int found = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (UCase(Trim(League.TeamCityNames[t])) == wanted) found = t;
  return found;
}

int ScheduleImportWeek(const std::string& field) {
  const std::string s = Trim(field);
  // strtod alone would also take exponents, hexadecimal and trailing text.
  if (!IsPlainNumber(s)) return -1;
  const double value = std::strtod(s.c_str(), nullptr);
  const long long week = RoundEven(value);
  // The range is tested after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and is
  // refused.
  if (week < 0 || week > LastStoredWeek) return -1;
  return static_cast<int>(week);
}

bool ImportScheduleFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    const std::string text = "The file " + path + " could not be read!";
    ShowMessage(text, text);
    return false;
  }
  const std::vector<std::string> fields = ScheduleImportFields(*bytes);
  // An empty file passes here with no fields and is turned away by the none_of test below.
  if (fields.size() % FieldsPerGame != 0) {
    ShowMessage(ImportFormatMessage, ImportFormatMessage);
    return false;
  }
  ScheduleImportTables& t = Season.Import;
  t.WeekFields.clear();
  t.VisitorNames.clear();
  t.HomeNames.clear();
  t.VisitorTeams.clear();
  t.HomeTeams.clear();
  for (std::size_t i = 0; i < fields.size(); i += FieldsPerGame) {
    t.WeekFields.push_back(fields[i]);
    t.VisitorNames.push_back(fields[i + 1]);
    t.HomeNames.push_back(fields[i + 2]);
  }
  const std::size_t n = t.WeekFields.size();
  if (static_cast<long>(n) > MaxScheduleGames) {
    ShowMessage(ImportFormatMessage, ImportFormatMessage);
    return false;
  }
  // The weeks of the whole file are checked before the first name is matched, so a bad week is
  // reported ahead of a bad name in an earlier game.
  std::vector<int> weeks;
  for (std::size_t g = 0; g < n; ++g) {
    const int week = ScheduleImportWeek(t.WeekFields[g]);
    if (week < 0) {
      ShowMessage(ImportFormatMessage, ImportFormatMessage);
      return false;
    }
    weeks.push_back(week);
  }
  for (std::size_t g = 0; g < n; ++g) {
    for (int side = 1; side <= 2; ++side) {
      const std::string& name = side == 1 ? t.VisitorNames[g] : t.HomeNames[g];
      const int team = ScheduleImportTeam(name);
      if (team == 0) {
        ShowMessage(InvalidTeamMessage + name);
        return false;
      }
      (side == 1 ? t.VisitorTeams : t.HomeTeams).push_back(team);
    }
    // Numbers are compared, so one team spelled in two ways is caught as well.
    if (t.VisitorTeams[g] == t.HomeTeams[g]) {
      ShowMessage("A team cannot play itself: " + t.VisitorNames[g] + " at " + t.HomeNames[g] +
                  ". The schedule was not changed.");
      return false;
    }
  }
  // A file that yields no game would only empty the schedule.
  if (std::none_of(weeks.begin(), weeks.end(), [](int w) { return w >= 1 && w <= LastScheduleWeek; })) {
    ShowMessage("The file " + path + " holds no game to import. The schedule was not changed.");
    return false;
  }

  // Nothing has changed up to here. The old games and their summaries all go.
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  Schedule.ScheduleGameCount = static_cast<int32_t>(n);
  long kept = 0;
  for (std::size_t g = 0; g < n; ++g) {
    ScheduleGame& game = Schedule.ScheduleGames[static_cast<long>(g) + 1];
    game.BoxFormatYear = ScheduleFormatWord;
    game.Status = "U";
    game.VisitorCoach = "C";
    game.HomeCoach = "C";
    game.VisitorTeam = static_cast<uint8_t>(t.VisitorTeams[g]);
    game.HomeTeam = static_cast<uint8_t>(t.HomeTeams[g]);
    game.Week = static_cast<uint8_t>(weeks[g]);
    // Games of week 0 or past LastScheduleWeek get a record here, but the closing message does not
    // count them.
    if (weeks[g] >= 1 && weeks[g] <= LastScheduleWeek) ++kept;
  }
  const std::string sked = Folders.LeagueFolder + "SKED";
  const std::string sked2 = Folders.LeagueFolder + "SKED2";
  bool saved = false;
  {
    // The two emptying writes and the save stand or fall together: a failure in one of them rolls
    // back all three.
    SaveTransaction save(Folders.LeagueFolder);
    saved = WriteFileBytes(sked, "") && WriteFileBytes(sked2, "") && SaveSchedule();
    saved = saved ? save.Commit() : (save.Rollback(), false);
  }
  // Needed after a failure too: memory already holds the new games, and this brings back the ones
  // on the disk.
  LoadSchedule();
  if (!saved) {
    const std::string text = "The schedule could not be saved to " + sked + "!";
    ShowMessage(text, text);
    return false;
  }
  ShowMessage("Imported" + Str(static_cast<long long>(kept)) + " games!");
  return true;
}

bool ImportScheduleCommand() {
  const ScheduleImportTables& t = Season.Import;
  if (Trim(t.ChosenFile).empty()) return false;
  std::string folder = t.Folder;
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const std::string question = "Import " + t.ChosenFile + " from " + folder + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  return ImportScheduleFile(folder + "\\" + t.ChosenFile);
}

}  // namespace gv
