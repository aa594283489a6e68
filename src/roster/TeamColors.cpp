// Historical team colours and the colour, logo and nickname import from another league.
#include "roster/TeamColors.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamChanges.h"
#include "roster/TeamEditingState.h"

namespace gv {

namespace {

// Two ways of recolouring the current league's teams meet here. One cuts a text file of historical
// colours into records, finds for each named team the record that covers its location and season
// year, and writes the colours into the team's misc record. The other reads the team tables of
// another league's folder and copies colours, images, nickname and address fields between teams of
// the same location name. Both work through the shared League state, loading one team at a time
// into slot 1, and both run as a single save, so a failure on one team undoes the teams before it.
constexpr int ValuesPerRecord = 18;

// The values of the text in order: separated by commas or line ends, blanks around each
// dropped, double quotation marks enclosing a value (which may then hold commas) removed.
// Blank lines hold no value.
std::vector<std::string> ReadValues(const std::string& text) {
  // Values come back as one flat list, so line ends do not delimit records. A line "a,b," gives
  // three values, the last one empty, because the comma marks the line as holding a value.
  std::vector<std::string> values;
  std::string current;
  bool quoted = false;
  bool lineHasValue = false;  // a comma or text seen on this line
  auto finish = [&] {
    values.push_back(Trim(current));
    current.clear();
  };
  for (char c : text) {
    if (quoted) {
      if (c == '"') quoted = false;
      else current += c;
      continue;
    }
    if (c == '"') {
      quoted = true;
      lineHasValue = true;
    } else if (c == ',') {
      finish();
      lineHasValue = true;
    } else if (c == '\r' || c == '\n') {
      // With a CR LF pair the CR closes the value and resets the flag, so the LF that follows adds
      // nothing.
      if (lineHasValue || !Trim(current).empty()) finish();
      lineHasValue = false;
      current.clear();
    } else {
      current += c;
      if (c != ' ' && c != '\t') lineHasValue = true;
    }
  }
  // The last line may end without a line break, and its value still counts.
  if (lineHasValue || !Trim(current).empty()) finish();
  return values;
}

int WholeNumber(const std::string& value) { return static_cast<int>(RoundEven(Val(value))); }

int32_t Colour(const std::string& r, const std::string& g, const std::string& b) {
  // A component above 255 counts as 255; a negative one as 0, so a colour never spills
  // into its neighbour.
  auto part = [](const std::string& v) { return std::clamp(WholeNumber(v), 0, 255); };
  // Red sits in the lowest byte: 255, 128, 0 gives 255 + 256 * 128 = 33023.
  return part(r) + 256 * part(g) + 65536 * part(b);
}

// The caller passes the key already in upper case; only the record's side is converted here. Both
// years are inclusive.
bool KeyMatches(const HistoricalColorRecord& r, const std::string& upperKey, int year) {
  return UCase(Trim(r.Location)) == upperKey && r.FirstYear <= year && year <= r.LastYear;
}

}  // namespace

std::vector<HistoricalColorRecord> ReadHistoricalColors(const std::string& text) {
  const std::vector<std::string> values = ReadValues(text);
  std::vector<HistoricalColorRecord> records;
  // A record is 18 consecutive values: location, first year, last year, then five colours of three
  // components. A value too many or too few in the text therefore shifts every record after it.
  for (std::size_t start = 0; start < values.size(); start += ValuesPerRecord) {
    std::array<std::string, ValuesPerRecord> v{};
    // A last record cut short keeps empty strings for its remaining values, so the fixed indexes
    // below stay valid.
    for (int k = 0; k < ValuesPerRecord && start + k < values.size(); ++k) v[k] = values[start + k];
    HistoricalColorRecord r;
    r.Location = v[0];
    r.FirstYear = WholeNumber(v[1]);
    r.LastYear = WholeNumber(v[2]);
    // A last year below the limit means the colours are still in use, and 9999 lets the year test
    // pass for any later season.
    if (r.LastYear < HistoricalOpenEndedBelow) r.LastYear = 9999;
    r.HomeBack = Colour(v[3], v[4], v[5]);
    r.HomeText = Colour(v[6], v[7], v[8]);
    r.RoadBack = Colour(v[9], v[10], v[11]);
    r.RoadText = Colour(v[12], v[13], v[14]);
    r.Third = Colour(v[15], v[16], v[17]);
    records.push_back(std::move(r));
  }
  return records;
}

// Gives a second key to look up, or an empty string when there is none. The spelling is compared
// exactly, case included, after trimming. The second keys are in upper case because KeyMatches
// expects that.
std::string HistoricalColorAlias(const std::string& location) {
  static const std::pair<const char*, const char*> aliases[] = {
      {"Philadelphia (A)", "PHILADELPHIA(A)"}, {"Philadelphia (N)", "PHILADELPHIA(N)"},
      {"BOSTON (A)", "BOSTON(A)"},             {"BOSTON (N)", "BOSTON(N)"},
      {"ST. LOUIS (A)", "ST. LOUIS(A)"},       {"ST. LOUIS (N)", "ST. LOUIS(N)"},
      {"ST LOUIS (A)", "ST LOUIS(A)"},         {"ST LOUIS (N)", "ST LOUIS(N)"},
      {"New York (A)", "NEW YORK(A)"},         {"New York(Y)", "NEW YORK(A)"},
      {"New York (Y)", "NEW YORK(A)"},         {"New York (N)", "NEW YORK(N)"},
      {"New York(M)", "NEW YORK(N)"},          {"New York (M)", "NEW YORK(N)"},
      {"Chicago (N)", "CHICAGO(N)"},           {"Chicago(C)", "CHICAGO(N)"},
      {"Chicago (C)", "CHICAGO(N)"},           {"Chicago (A)", "CHICAGO(A)"},
      {"Chicago(W)", "CHICAGO(A)"},            {"Chicago (W)", "CHICAGO(A)"},
      {"Los Angeles (N)", "LOS ANGELES(N)"},   {"Los Angeles(D)", "LOS ANGELES(N)"},
      {"Los Angeles (D)", "LOS ANGELES(N)"},   {"LA-Anaheim", "LOS ANGELES(A)"},
  };
  const std::string key = Trim(location);
  for (const auto& [spelling, second] : aliases)
    if (key == spelling) return second;
  return "";
}

// The result points into `records`, so it holds only while that vector lives unchanged; null means
// no match. When several records cover the year, the last one in the file wins.
const HistoricalColorRecord* MatchHistoricalColors(const std::vector<HistoricalColorRecord>& records,
                                                   const std::string& location, int seasonYear) {
  const std::string key = Trim(location);
  const HistoricalColorRecord* match = nullptr;
  for (const HistoricalColorRecord& r : records)
    if (KeyMatches(r, UCase(key), seasonYear)) match = &r;
  if (match != nullptr) return match;
  // The alias is tried only when no record fits the team's own spelling in that year. "Chicago
  // (C)" is first sought as "CHICAGO (C)" and then as "CHICAGO(N)".
  const std::string alias = HistoricalColorAlias(key);
  if (alias.empty()) return nullptr;
  for (const HistoricalColorRecord& r : records)
    if (KeyMatches(r, alias, seasonYear)) match = &r;
  return match;
}

void ApplyHistoricalTeamColors() {
  const std::string path = Folders.ProgramFolder + "\\" + HistoricalColorsFileName;
  // Only a file is read: a missing one (or a folder of that name) is reported, never made.
  std::optional<std::string> text;
  // The length is checked before reading, and the size again afterwards, since the read itself can
  // fail or return less.
  if (!FolderExists(path) && FileLength(path) >= HistoricalColorsMinimumLength) text = ReadFileBytes(path);
  if (!text || static_cast<int64_t>(text->size()) < HistoricalColorsMinimumLength) {
    ShowMessage(std::string("Unable to locate ") + HistoricalColorsFileName + " in " + Folders.ProgramFolder, "",
                MsgButtons::Ok);
    return;
  }
  const std::vector<HistoricalColorRecord> records = ReadHistoricalColors(*text);
  LoadLeague();
  int updated = 0;
  // Every team's save and the location names are one save: the count told is the league's.
  const bool saved = TeamChangeAsOneSave("No team's colours have been changed", [&](std::string& failed) {
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (Trim(League.TeamCityNames[t]).empty()) continue;
      LoadTeamIntoSlotOne(t);
      const TeamRecord& team = League.SlotTeam[1];
      if (const HistoricalColorRecord* r = MatchHistoricalColors(records, team.LocationName, team.SeasonYear)) {
        // Counted before the save, which is harmless because the number is shown only when the
        // whole save succeeded.
        ++updated;
        TeamMisc& misc = League.TeamMiscRecords[t];
        misc.HomeBackColor = r->HomeBack;
        misc.HomeTextColor = r->HomeText;
        misc.RoadBackColor = r->RoadBack;
        misc.RoadTextColor = r->RoadText;
        misc.BorderColor = r->Third;
      }
      // Teams without a match are saved too. A failure here names no file, so the message lists
      // those the save found unwritten.
      if (!SaveTeamFiles()) return false;
    }
    if (SaveCityFile()) return true;
    failed = LeagueFilePath(CityFileName);
    return false;
  });
  if (!saved) {
    // Memory follows the files.
    LoadLeague();
    return;
  }
  ShowMessage(std::to_string(updated) + " teams found and updated!", "", MsgButtons::Ok);
}

// `sourceFolder` must end with a backslash, as file names are appended directly. Returns the
// number of teams updated, 0 when no name matched, or -1 when the save failed.
int ImportTeamColorsFrom(const std::string& sourceFolder) {
  // The source tables, read whole and only read.
  std::vector<TeamRecord> teams(MaxTeamNumber + 1);
  std::vector<TeamMisc> miscs(MaxTeamNumber + 1);
  auto plans = std::make_unique<std::vector<TeamGamePlan>>(MaxTeamNumber + 1);
  {
    RecordFile teamFile(sourceFolder + TeamsFileName, TeamRecord::RecordLength);
    RecordFile miscFile(sourceFolder + TeamMiscFileName, TeamMisc::RecordLength);
    RecordFile planFile(sourceFolder + "FbGameplan", TeamGamePlan::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      teamFile.ReadRecord(t, teams[t]);
      miscFile.ReadRecord(t, miscs[t]);
      planFile.ReadRecord(t, (*plans)[t]);
    }
  }
  int updated = 0;
  // Every team takes its colours or none does.
  const bool saved = SaveTeamsTogether(
      [&] {
        for (int t = 1; t <= MaxTeamNumber; ++t) {
          if (Trim(League.TeamCityNames[t]).empty()) continue;
          // LoadTeam takes no argument: slot and team number must be set before it is called.
          League.CurrentTeamSlot = 1;
          League.SlotTeamNumber[1] = static_cast<int16_t>(t);
          League.CurrentTeamNumber = t;
          LoadTeam();
          TeamRecord& team = League.SlotTeam[1];
          const std::string key = UCase(Trim(team.LocationName));
          // An empty name would match the unnamed records of the source.
          if (key.empty()) continue;
          // Counting down with the break below makes the highest source number win: if teams 12
          // and 40 share the name, 40 is used.
          for (int s = MaxTeamNumber; s >= 1; --s) {
            if (UCase(Trim(teams[s].LocationName)) != key) continue;
            const TeamRecord& from = teams[s];
            team.Nickname = from.Nickname;
            team.Abbreviation = from.Abbreviation;
            team.HomePark = from.HomePark;
            team.OldParkNumber = from.OldParkNumber;
            team.OldTextColorCode = from.OldTextColorCode;
            team.OldBackColorCode = from.OldBackColorCode;
            team.Address = from.Address;
            team.CityAddress = from.CityAddress;
            team.State = from.State;
            team.Zip = from.Zip;
            team.Phone = from.Phone;
            team.Email = from.Email;
            TeamMisc& misc = League.TeamMiscRecords[t];
            const TeamMisc& fromMisc = miscs[s];
            misc.HomeTextColor = fromMisc.HomeTextColor;
            misc.HomeBackColor = fromMisc.HomeBackColor;
            misc.RoadTextColor = fromMisc.RoadTextColor;
            misc.RoadBackColor = fromMisc.RoadBackColor;
            misc.BorderColor = fromMisc.BorderColor;
            misc.LogoImageFile = fromMisc.LogoImageFile;
            misc.FieldImageFiles = fromMisc.FieldImageFiles;
            // Only the image files are taken from the source plan; the rest of the team's game
            // plan stays its own.
            League.GamePlans[t].VerticalFieldImageFiles = (*plans)[s].VerticalFieldImageFiles;
            if (!SaveTeam()) return false;
            ++updated;
            break;
          }
        }
        return true;
      },
      "The import stopped: ", "Import Team Colors, Logos, Nicknames");
  return saved ? updated : -1;
}

void ActivateTeamColorImport() {
  // The first two characters of the program folder are its drive, such as "D:", so the suggested
  // folder lies on the same drive.
  TeamEditing.ImportFolder = Left(Folders.ProgramFolder, 2) + "\\tolvenmark-data\\football\\Seasons\\";
}

bool TeamColorImportCommand() {
  const std::string question = "Import from " + TeamEditing.ImportFolder;
  if (ShowMessage(question, question, MsgButtons::YesNo) == MsgAnswer::No) return false;
  BusyPointerScope busy;
  std::string folder = TeamEditing.ImportFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  // An import that matched no team still counts as done; false means the user answered No or the
  // save failed.
  return ImportTeamColorsFrom(folder) >= 0;
}

}  // namespace gv
