#include "league/LeagueLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <utility>
#include <filesystem>
#include <memory>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueLoadServices.h"
#include "league/TeamLoadServices.h"
#include "league/LeagueRules.h"
#include "league/PlayerRecords.h"
#include "league/Playoffs.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "platform/HostPaths.h"
#include "platform/FileIo.h"
#include "platform/FileStamp.h"
#include "platform/HeldMessages.h"
#include "platform/Journal.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "league/TeamPassRate.h"

namespace gv {

LeagueTablesState LeagueTables;

namespace {

// The game-plan marker of the dashboard's coach-kind reset, and the team miscellany marker
// of the neutral draft priorities.
constexpr const char* CoachKindResetMarker = "M";
constexpr uint8_t DraftPrioritiesSetMarker = 99;
constexpr uint8_t NeutralDraftPriority = 5;
// A roster file shorter than this holds no player's ratings record.
constexpr int64_t SmallestRosterWithRatings = 500;
constexpr int FreeAgentTeamNumber = 255;

// A team number is in use when its city name is not blank.
bool InUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// ---- Records kept between openings ----------------------------------------------------------

// The records of one league file as the last opening decoded them, each with the bytes it was
// decoded from. A league is opened again and again (each game of an unattended run reopens
// it), and between two openings most team records, plans and miscellany records are
// untouched. A record decodes to the same fields whenever its bytes are the same, so a record
// is decoded again only when the bytes read now differ from those kept. The bytes are
// compared at every opening: no writer, here or elsewhere, has anything to tell.
//
// What the opening makes of a record alone (Derived, through Derived::Of) is kept with it
// under the same bytes.
struct NothingDerived {
  template <class R>
  static NothingDerived Of(const R&) {
    return {};
  }
};

// The leading bytes of a record its decode reads: a record that names its used length reads
// those alone, and the rest of its bytes cannot change what it decodes to.
template <class R>
constexpr int DecodedLength() {
  if constexpr (requires { R::UsedLength; }) {
    static_assert(R::UsedLength <= R::RecordLength);
    return R::UsedLength;
  } else {
    return R::RecordLength;
  }
}

template <class R, class Derived = NothingDerived>
class KeptRecords {
 public:
  struct Kept {
    R Record;
    Derived Made;
  };
  // Record n of `file` as its bytes read now decode, with what is made of it.
  const Kept& ReadKept(RecordFile& file, int64_t n) {
    const auto at = static_cast<std::size_t>(n);
    if (at >= entries_.size()) entries_.resize(at + 1);
    Entry& e = entries_[at];
    // Compared where the file's bytes are kept: a game plan is ten thousand bytes.
    const uint8_t* bytes = file.View(n);
    constexpr auto length = static_cast<std::size_t>(DecodedLength<R>());
    if (!e.Decoded || !std::equal(bytes, bytes + length, e.Bytes.begin())) {
      e.Bytes.assign(bytes, bytes + length);
      e.Decoded = std::make_unique<Kept>();
      DecodeRecord(bytes, e.Decoded->Record);
      e.Decoded->Made = Derived::Of(e.Decoded->Record);
    }
    return *e.Decoded;
  }
  const R& Read(RecordFile& file, int64_t n) { return ReadKept(file, n).Record; }
  // Record n as the last Read of it decoded it (nothing when it was never read).
  const Kept* LastKept(int64_t n) const {
    const auto at = static_cast<std::size_t>(n);
    return at < entries_.size() ? entries_[at].Decoded.get() : nullptr;
  }
  const R* Last(int64_t n) const {
    const Kept* kept = LastKept(n);
    return kept ? &kept->Record : nullptr;
  }

 private:
  struct Entry {
    std::vector<uint8_t> Bytes;
    std::unique_ptr<Kept> Decoded;
  };
  std::deque<Entry> entries_;
};

// The texts the opening makes of a team record: its abbreviation as the tables hold it, and
// its display name.
struct TeamTexts {
  std::string Abbreviation;
  std::string DisplayName;
  static TeamTexts Of(const TeamRecord& team) {
    return {PadField(team.Abbreviation, 3), TeamDisplayName(team.LocationName)};
  }
};

KeptRecords<TeamRecord, TeamTexts>& KeptTeamRecords() {
  static KeptRecords<TeamRecord, TeamTexts> kept;
  return kept;
}

KeptRecords<TeamGamePlan>& KeptGamePlans() {
  static KeptRecords<TeamGamePlan> kept;
  return kept;
}

KeptRecords<TeamMisc>& KeptTeamMiscRecords() {
  static KeptRecords<TeamMisc> kept;
  return kept;
}

// ---- City names and team records ----------------------------------------------------------

std::vector<uint8_t> BlankCityRecord() { return std::vector<uint8_t>(CityRecord::RecordLength, ' '); }

// The location names of CITY's records 1 to 192, as the check of the league files read them.
using CityNames = OneBased<std::string, MaxTeamNumber>;

// A team number's name from its CITY record: none when the record is blank.
std::string CityNameOf(const CityRecord& record) {
  return Trim(record.LocationName).empty() ? std::string() : RTrim(record.LocationName);
}

// False when the file cannot be opened (the league folder does not exist). Names the check of
// the league files read already are taken as read: nothing writes the file in between.
bool LoadCityNames(const std::optional<CityNames>& checked) {
  for (auto& name : League.TeamCityNames) name.clear();
  if (checked) {
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = (*checked)[t];
    return true;
  }
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  if (!city.IsOpen()) return false;
  if (city.LengthBytes() < SmallestKeptCityFile) {
    const std::vector<uint8_t> blank = BlankCityRecord();
    for (int t = 1; t <= MaxTeamNumber; ++t) city.Write(t, blank);
  }
  CityRecord record;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    city.ReadRecord(t, record);
    League.TeamCityNames[t] = CityNameOf(record);
  }
  return true;
}

bool LoadTeamRecords() {
  // A new league gets its (empty) team file with its city file.
  if (!NoLeagueOpen() && !FileExists(LeagueFilePath(TeamsFileName)) && FolderExists(Folders.LeagueFolder))
    WriteFileBytes(LeagueFilePath(TeamsFileName), "");
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  if (!teams.IsOpen()) return false;
  auto& kept = KeptTeamRecords();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const auto& team = kept.ReadKept(teams, TeamFileRecordNumber(t));
    League.LeagueTeams[t] = team.Record;
    LeagueTables.TeamAbbreviations[t] = team.Made.Abbreviation;
  }
  return true;
}

// TeamNameList from the team records just loaded, which are the file's: their display names
// were made with them.
void ListLoadedTeamNames() {
  const auto& kept = KeptTeamRecords();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    LeagueTables.TeamNameList[t].clear();
    if (InUse(t)) LeagueTables.TeamNameList[t] = kept.LastKept(TeamFileRecordNumber(t))->Made.DisplayName;
  }
}

}  // namespace

namespace {

// A league file of whole records: its name, the length of a record and the most records it
// holds (0: no limit).
struct RecordFileLayout {
  const char* name;
  int64_t recordLength;
  int64_t mostRecords;
};

const std::vector<RecordFileLayout>& LeagueRecordFileLayouts() {
  static const std::vector<RecordFileLayout> layouts = {
      {GameLinesFileName, GameLineLength, 0},
      {RecordBookFileName, RecordBookEntry::RecordLength, RecordBookRecords},
      {LeaderBoardsFile, LeaderBoardsRecordLength, 1},
      {PlayoffsFileName, PlayoffBracket::FileRecordLength, PlayoffBracketCount},
      // Record 193 of the coaching files is the imports' scratch record.
      {"FbCoaches", CoachRecord::RecordLength, MaxTeamNumber + 1},
      {"FbGameplan", TeamGamePlan::RecordLength, MaxTeamNumber + 1},
      {TeamMiscFileName, TeamMisc::RecordLength, TeamFileRecordNumber(MaxTeamNumber)},
  };
  return layouts;
}

// A whole line of the current format (format byte 11 at 35) as a posting or an import writes
// it: its home team one of its two teams (0 in a line of no home), its side the home side when
// its team is the home team and the visitors' when not, and its weather, import and internet
// marks texts.
bool GameLineOfTheCurrentFormatAsWritten(const uint8_t* line) {
  if (line[35] != 11) return true;
  const uint8_t team = line[0], opponent = line[1], home = line[2], side = line[5];
  if (home != 0) {
    if (home != team && home != opponent) return false;
    if (side != 0 && (side == 2) != (home == team)) return false;
  }
  const std::pair<std::size_t, std::size_t> texts[] = {{8, 6}, {14, 15}, {32, 1}, {37, 1}};
  for (const auto& [offset, width] : texts)
    if (!StoredTextAsWritten(line + offset, width)) return false;
  return true;
}

// Whether every line of "SCORES" names two team numbers the league can hold, two teams apart,
// and a side: a posting writes two teams of the league, so a team byte of 0 or past the highest team number is not a line this
// program wrote (a cleared line holds zeros). A team deleted after it played keeps its lines, so
// a number no team uses now is not damage.
bool GameLinesUsable() {
  const std::optional<std::string> bytes = ReadFileBytes(LeagueFilePath(GameLinesFileName));
  if (!bytes) return true;  // missing, or told apart above
  for (std::size_t at = 0; at + 2 <= bytes->size(); at += GameLineLength) {
    const auto team = static_cast<uint8_t>((*bytes)[at]), opponent = static_cast<uint8_t>((*bytes)[at + 1]);
    if (team == 0 && opponent == 0) continue;
    if (team == 0 || opponent == 0 || team > MaxTeamNumber || opponent > MaxTeamNumber || team == opponent) return false;
    // The side the line's team played on: visitor 1, home 2 (0 in a line of no side).
    if (at + 6 <= bytes->size() && static_cast<uint8_t>((*bytes)[at + 5]) > 2) return false;
    if (at + GameLineLength <= bytes->size() &&
        !GameLineOfTheCurrentFormatAsWritten(reinterpret_cast<const uint8_t*>(bytes->data()) + at))
      return false;
  }
  return true;
}

// The file the last check named as damaged.
std::string g_lastDamagedFile;

// The first league file that is missing or damaged, or nothing when the league's files can be
// read; hands out the names of CITY's records 1 to 192 when it read them (a whole usable file;
// records past its end read as zero bytes).
std::optional<std::string> FindDamagedLeagueFile(std::optional<CityNames>* cityNames) {
  // No league open: there is nothing to check, and nothing is read.
  if (NoLeagueOpen()) return std::nullopt;
  // One look at each path tells what is there (the check runs at every opening).
  HostEntry folder;
  if (!StatHostEntry(Folders.LeagueFolder, folder) || !folder.Folder) return std::nullopt;
  struct LeagueFile {
    const char* name;
    bool ready = false;  // the drive is ready and the path names a file
    HostEntry found;
  };
  LeagueFile files[] = {{CityFileName, false, {}}, {TeamsFileName, false, {}}, {DivisionFileName, false, {}}};
  for (LeagueFile& f : files) f.ready = StatHostEntry(LeagueFilePath(f.name), f.found).has_value();
  // A folder with neither the city nor the team file is a new league (DIVISION alone may
  // already have been written by the open).
  bool anyThere = false;
  for (const LeagueFile& f : files) {
    const bool division = f.name == DivisionFileName;
    anyThere = anyThere || (f.ready && f.found.There && (!division || !f.found.Regular));
  }
  if (!anyThere) return std::nullopt;

  for (const LeagueFile& f : files) {
    // A league without its division file gets the default names written; anything else
    // missing, and anything not a file where a league file should be, is damage.
    const bool missingDivision = f.name == DivisionFileName && f.ready && !f.found.There;
    if (!missingDivision && (!f.ready || !f.found.Regular)) return f.name;
  }
  // The schedule and the rules may be missing (the league writes them when it needs them),
  // but a folder or anything else where either belongs would be read as empty and written
  // over: damage, as for the files above.
  for (const char* name : {"SKED", "FbRules"}) {
    HostEntry found;
    if (StatHostEntry(LeagueFilePath(name), found) && found.There && !found.Regular) return name;
  }
  const int64_t cityBytes = files[0].found.Size;
  if (cityBytes < SmallestKeptCityFile || cityBytes % CityRecord::RecordLength != 0) return CityFileName;
  const int64_t teamBytes = files[1].found.Size;
  if (teamBytes % TeamRecord::RecordLength != 0) return TeamsFileName;
  // Every team the city file names needs its record in TEAMS.
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  CityRecord record;
  CityNames names;
  const int64_t cityRecords = cityBytes / CityRecord::RecordLength;
  std::array<uint8_t, CityRecord::RecordLength> cityRecordBytes{};
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    city.Read(t, cityRecordBytes.data());
    // A name of characters no writer writes is no team's: the city file is what is damaged.
    if (t <= cityRecords && !StoredTextAsWritten(cityRecordBytes.data(), cityRecordBytes.size())) return std::string(CityFileName);
    DecodeRecord(cityRecordBytes.data(), record);
    names[t] = CityNameOf(record);
    if (t <= cityRecords && !Trim(record.LocationName).empty() &&
        teamBytes < TeamFileRecordNumber(t) * TeamRecord::RecordLength) {
      // A team whose roster file was never written either was never made: its name is what
      // is wrong, and CITY is the damaged file; a team with its roster has lost its record.
      HostEntry roster;
      if (!StatHostEntry(LeagueFilePath(RosterFileName(t)), roster) || !roster.There) return std::string(CityFileName);
      return TeamsFileName;
    }
  }
  // The league's files of whole records that the games, the reports and the playoffs read and
  // write back: each is written a whole record at a time, so a length that is not a whole
  // number of records, or more records than the file ever holds, is not a file this program
  // wrote. Read, it would be taken in part and later written over: it is named instead.
  for (const RecordFileLayout& layout : LeagueRecordFileLayouts()) {
    HostEntry found;
    if (!StatHostEntry(LeagueFilePath(layout.name), found) || !found.There) continue;
    if (!found.Regular || found.Size % layout.recordLength != 0 ||
        (layout.mostRecords > 0 && found.Size > layout.mostRecords * layout.recordLength))
      return layout.name;
  }
  const auto inUse = [&](int t) { return t >= 1 && t <= MaxTeamNumber && t <= cityRecords && !names[t].empty(); };
  // Of the right length, a file may still hold what no writer of this program writes (another
  // program's file, random bytes): taken in, the opening and the next game would write over it.
  const std::string notAsWritten = FirstLeagueFileNotAsWritten(inUse);
  if (!notAsWritten.empty()) return notAsWritten;
  // The results come last: named, every other file is as its writers write it, and the league
  // check can still go through the results line by line.
  if (!GameLinesUsable()) return std::string(GameLinesFileName);
  if (cityNames) *cityNames = std::move(names);
  return std::nullopt;
}

// LeagueFilesUsable, handing out the city names as FindDamagedLeagueFile does.
bool CheckLeagueFiles(std::optional<CityNames>* cityNames) {
  const std::optional<std::string> name = FindDamagedLeagueFile(cityNames);
  if (!name) return true;
  g_lastDamagedFile = LeagueFilePath(*name);
  ShowMessage("The league file " + LeagueFilePath(*name) + " is missing or damaged.\r\n" +
                  "The league was not opened. Restore the file from a backup, or choose another league.",
              "Damaged League", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace

namespace {

// The check of the league folder's files, remembering a refusal of the folder (and forgetting
// it once the folder passes).
bool CheckAndNoteLeagueFiles(std::optional<CityNames>* cityNames) {
  g_lastDamagedFile.clear();
  const bool usable = CheckLeagueFiles(cityNames);
  if (!usable) {
    LeagueTables.OpenRefusedFolder = Folders.LeagueFolder;
    LeagueTables.OpenRefusedFile = g_lastDamagedFile;
    // The teams of an earlier opening of the folder are no longer its teams: nothing drawn
    // from them (a schedule, a page of standings) may be written back into it.
    ForgetLeagueTeams();
  } else if (EqualNoCase(LeagueTables.OpenRefusedFolder, Folders.LeagueFolder)) {
    LeagueTables.OpenRefusedFolder.clear();
    LeagueTables.OpenRefusedFile.clear();
  }
  return usable;
}

}  // namespace

bool LeagueFilesUsable() { return CheckAndNoteLeagueFiles(nullptr); }

std::string LeagueOpenRefusedFile() {
  const LeagueTablesState& t = LeagueTables;
  if (t.OpenRefusedFolder.empty() || !EqualNoCase(t.OpenRefusedFolder, Folders.LeagueFolder)) return {};
  return t.OpenRefusedFile;
}

std::optional<std::string> DamagedLeagueFile() { return FindDamagedLeagueFile(nullptr); }

bool RefusedInDamagedLeague() {
  const std::string refused = LeagueOpenRefusedFile();
  if (refused.empty()) return false;
  ShowMessage("The league file " + refused + " is missing or damaged.\r\n" +
                  "Nothing was done and nothing of the league was changed. Restore the file from a backup, or "
                  "choose another league.",
              "Damaged League", MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

bool LeagueRefusalStillHolds() {
  const std::string refused = LeagueOpenRefusedFile();
  if (refused.empty()) return false;
  const std::optional<std::string> damaged = DamagedLeagueFile();
  return damaged && EqualNoCase(LeagueFilePath(*damaged), refused);
}

void ForgetLeagueTeams() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    League.TeamCityNames[t].clear();
    League.LeagueTeams[t] = TeamRecord{};
    LeagueTables.TeamNameList[t].clear();
    LeagueTables.TeamAbbreviations[t].clear();
  }
  League.TeamNamesLeagueFolder.clear();
}

namespace {

void AskToCreateMissingLeagueFolder() {
  // Asked once a run: a folder the user chose not to make again leaves no league open.
  if (LeagueFolderDeclined()) {
    CloseLeagueFolder();
    return;
  }
  const MsgAnswer answer = ShowMessage("Can't Find " + Folders.LeagueFolder + "!\r\nCreate It Now?",
                                       "Missing League Folder!", MsgButtons::YesNo, MsgIcon::None);
  if (answer == MsgAnswer::Yes) {
    Folders.FolderToMake = Folders.LeagueFolder;
    MakeFolderQuietly();
  } else {
    DeclineLeagueFolder();
  }
}

// Windows that only need the name tables of the league, not the rest of the load.
bool NameTablesAreEnough() {
  return Session.GameTeamsWindowShown || Session.ImportPlayerWindowShown || Session.ModelLeagueWindowShown || Session.ImportTeamWindowShown ||
         Session.DataToolsWindowShown || Session.ImportingTeam == 1;
}

// ---- Team-statistics grids ----------------------------------------------------------------

// One side of a team record's season figures: the team's own or its opponents'.
struct SideFigures {
  int16_t& RushAttempts;
  int16_t& RushYards;
  int16_t& RushTouchdowns;
  int16_t& PassAttempts;
  int16_t& PassCompletions;
  int16_t& PassYards;
  int16_t& SackYardsLost;
  int16_t& InterceptionsThrown;
  int16_t& PassTouchdowns;
  int16_t& TimesSacked;
  int16_t& ThirdDownConversions;
  int16_t& ThirdDownAttempts;
  int16_t& FumblesLost;
  int16_t& Points;
};

SideFigures OwnFigures(TeamRecord& r) {
  return {r.RushAttempts,     r.RushYards,           r.RushTouchdowns,       r.PassAttempts,
          r.PassCompletions,  r.PassYards,           r.SackYardsLost,        r.InterceptionsThrown,
          r.PassTouchdowns,   r.TimesSacked,         r.ThirdDownConversions, r.ThirdDownAttempts,
          r.Fumbles,          r.PointsFor};
}

SideFigures OpponentFigures(TeamRecord& r) {
  return {r.RushAttemptsOpp,     r.RushYardsOpp,           r.RushTouchdownsOpp,       r.PassAttemptsOpp,
          r.PassCompletionsOpp,  r.PassYardsOpp,           r.SackYardsLostOpp,        r.InterceptionsThrownOpp,
          r.PassTouchdownsOpp,   r.TimesSackedOpp,         r.ThirdDownConversionsOpp, r.ThirdDownAttemptsOpp,
          r.FumblesOpp,          r.PointsAgainst};
}

double Ratio(double part, double whole) { return whole == 0 ? 0.0 : part / whole; }
std::string Count(long long n) { return std::to_string(n); }
std::string Tenths(double x) { return Format(x, "#0.0"); }
std::string WideTenths(double x) { return Format(x, "##0.0"); }

void ResetGrid(GridData& grid) {
  grid.SetCols(TeamStatGridCols);
  grid.SetRows(1);
  grid.SetColWidth(0, 500);
}

// The texts of team t's row; the columns from 17 on are made only when `withLateColumns`
// (a cell left empty stays blank).
using GridRowTexts = std::array<std::string, TeamStatGridCols>;

constexpr int AbsurdPassAttempts = 3000;

GridRowTexts MakeGridRowTexts(int t, const SideFigures& f, bool withLateColumns) {
  GridRowTexts row;
  const TeamRecord& team = League.LeagueTeams[t];
  const int games = LeagueTables.LeagueTeamGames[t];
  const int netPassYards = f.PassYards - f.SackYardsLost;
  const int attempts = f.PassAttempts;

  row[0] = team.LocationName;
  row[1] = Count(f.RushAttempts);
  row[2] = Count(f.RushYards);
  row[3] = Tenths(Ratio(f.RushYards, f.RushAttempts));
  row[4] = Count(f.RushTouchdowns);
  row[5] = Count(attempts);
  row[6] = Count(f.PassCompletions);
  row[7] = Tenths(Ratio(f.PassCompletions, attempts) * 100);
  row[8] = Count(netPassYards);
  row[9] = Tenths(Ratio(netPassYards, attempts));
  row[10] = Count(f.InterceptionsThrown);
  row[11] = Tenths(Ratio(f.InterceptionsThrown, attempts) * 100);
  row[12] = Count(f.PassTouchdowns);
  row[13] = Tenths(Ratio(f.PassTouchdowns, attempts) * 100);
  row[14] = WideTenths(TeamPassRate(attempts, f.PassCompletions, f.InterceptionsThrown, f.PassTouchdowns, f.PassYards));
  row[15] = WideTenths(Ratio(f.RushYards, games));
  row[16] = WideTenths(Ratio(netPassYards, games));
  if (!withLateColumns) return row;

  const int totalYards = f.RushYards + netPassYards;
  row[17] = WideTenths(Ratio(totalYards, games));
  // An absurd attempt count is dropped from the play count (and from the league table: see
  // FillGridRow).
  const bool absurd = f.PassAttempts > AbsurdPassAttempts;
  const int plays = f.RushAttempts + (absurd ? 0 : f.PassAttempts + f.TimesSacked);
  row[18] = Tenths(plays < 1 ? 0.0 : static_cast<double>(totalYards) / plays);
  row[21] = Tenths(Ratio(f.ThirdDownConversions, f.ThirdDownAttempts) * 100);
  row[22] = Tenths(Ratio(f.FumblesLost, games));
  row[23] = Tenths(Ratio(f.Points, games));
  row[24] = Count(t);
  return row;
}

// Everything a row's texts are made from.
struct GridRowSource {
  std::string LocationName;
  std::array<int16_t, 14> Figures{};
  int Games = 0;
  bool WithLateColumns = false;

  GridRowSource(int t, const SideFigures& f, bool withLateColumns)
      : LocationName(League.LeagueTeams[t].LocationName),
        Figures{f.RushAttempts,       f.RushYards,      f.RushTouchdowns,       f.PassAttempts, f.PassCompletions,
                f.PassYards,          f.SackYardsLost,  f.InterceptionsThrown,  f.PassTouchdowns, f.TimesSacked,
                f.ThirdDownConversions, f.ThirdDownAttempts, f.FumblesLost,     f.Points},
        Games(LeagueTables.LeagueTeamGames[t]),
        WithLateColumns(withLateColumns) {}
  bool operator==(const GridRowSource&) const = default;
};

// The rows of each team as the last opening made them, with what they were made from. The
// grids are filled at every opening, and between two openings most teams' figures are the
// same: a row whose figures are unchanged takes its texts from here instead of formatting
// two dozen numbers again. A row is made again whenever anything it is made from differs.
struct KeptGridRow {
  std::optional<GridRowSource> Source;
  GridRowTexts Texts;
};

enum class GridSide { Own, Opponents };

KeptGridRow& KeptGridRowOf(GridSide side, int t) {
  static std::array<std::array<KeptGridRow, MaxTeamNumber + 1>, 2> kept;
  return kept[static_cast<std::size_t>(side)][static_cast<std::size_t>(t)];
}

// Fills the (blank) row `row` for team t; the columns from 17 on are written only when
// `withLateColumns`.
void FillGridRow(GridData& grid, int row, GridSide side, int t, SideFigures f, bool withLateColumns) {
  KeptGridRow& kept = KeptGridRowOf(side, t);
  GridRowSource source(t, f, withLateColumns);
  if (!kept.Source || !(*kept.Source == source)) {
    kept.Texts = MakeGridRowTexts(t, f, withLateColumns);
    kept.Source = std::move(source);
  }
  for (int col = 0; col < TeamStatGridCols; ++col) {
    const std::string& text = kept.Texts[static_cast<std::size_t>(col)];
    if (!text.empty()) grid.SetText(row, col, text);
  }
  // An absurd attempt count is dropped from the league table too.
  if (withLateColumns && f.PassAttempts > AbsurdPassAttempts) {
    f.PassAttempts = 0;
    f.TimesSacked = 0;
  }
}

void NoteSeasonYear(const TeamRecord& team) {
  int& common = LeagueTables.LeagueCommonSeasonYear;
  if (common == -99) return;
  if (common == 0) {
    common = team.SeasonYear;
  } else if (team.SeasonYear != common) {
    common = -99;
  }
  if (team.TeamType != "P") common = -99;
}

// The teams listed in a grid, in team-number order.
struct ListedTeams {
  std::array<int, MaxTeamNumber> Teams{};
  int Count = 0;
  void Add(int t) { Teams[static_cast<std::size_t>(Count++)] = t; }
};

// The grid's rows below its header, all made at once: a grid grown a row at a time copied
// its rows again and again.
void AddRowsBelowHeader(GridData& grid, int count) { grid.SetRows(grid.Rows() + count); }

void BuildOffenseGrid() {
  GridData& grid = LeagueTables.OffGrid;
  ResetGrid(grid);
  ListedTeams listed;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    LeagueTables.LeagueTeamGames[t] = 0;
    if (!InUse(t)) continue;
    TeamRecord& team = League.LeagueTeams[t];
    NoteSeasonYear(team);
    const int games = team.Wins + team.Losses + team.Ties;
    LeagueTables.LeagueTeamGames[t] = games > 50 ? 0 : games;
    if (LeagueTables.LeagueTeamGames[t] >= 1 && team.PassYards < 10000) listed.Add(t);
  }
  const int firstRow = grid.Rows();
  AddRowsBelowHeader(grid, listed.Count);
  for (int i = 0; i < listed.Count; ++i) {
    const int t = listed.Teams[static_cast<std::size_t>(i)];
    FillGridRow(grid, firstRow + i, GridSide::Own, t, OwnFigures(League.LeagueTeams[t]), true);
  }
}

void BuildDefenseGrid() {
  GridData& grid = LeagueTables.DefGrid;
  ResetGrid(grid);
  // A row changes only its own team's figures, so every team's test can come first.
  ListedTeams listed;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    const TeamRecord& team = League.LeagueTeams[t];
    if (LeagueTables.LeagueTeamGames[t] >= 1 && team.PassYardsOpp >= 0 && team.TimesSackedOpp < 7000) listed.Add(t);
  }
  const int firstRow = grid.Rows();
  AddRowsBelowHeader(grid, listed.Count);
  for (int i = 0; i < listed.Count; ++i) {
    const int t = listed.Teams[static_cast<std::size_t>(i)];
    TeamRecord& team = League.LeagueTeams[t];
    FillGridRow(grid, firstRow + i, GridSide::Opponents, t, OpponentFigures(team), team.PassYardsOpp < 10001);
  }
}

// ---- One-time upgrades --------------------------------------------------------------------

// Game plans, team records into slot 1 and team miscellany; returns the draft teams counted.
int UpgradeTeamPlansAndMiscellany() {
  int draftTeams = 0;
  // Every team's plan is read through one opening of the file. A plan written back below
  // changes only its own record, which is never read again here.
  static_assert(MaxTeamNumber <= CoachFileLastRecord);
  RecordFile plans(GamePlanFilePath(), TeamGamePlan::RecordLength);
  // So is the miscellany: a miscellany record written back below is its own team's, read
  // already.
  RecordFile miscFile(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  // The team records are those the load just read from the team file, which nothing has
  // written since: each goes into slot 1 in turn, so slot 1 ends with the last team's.
  const TeamRecord* slotTeam = nullptr;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    TeamGamePlan& plan = League.GamePlans[t];
    if (plans.IsOpen()) plan = KeptGamePlans().Read(plans, t);
    if (plan.CoachFlagMarker != CoachKindResetMarker) {
      plan.CoachFlagMarker = CoachKindResetMarker;
      plan.DashboardComputerCoach = 0;
      // A reset that did not land stays unmarked on disk: the next opening makes it again.
      (void)WriteGamePlan(t, plan);
    }
    slotTeam = KeptTeamRecords().Last(TeamFileRecordNumber(t));
    League.TeamMiscRecords[t] = KeptTeamMiscRecords().Read(miscFile, TeamFileRecordNumber(t));
    if (slotTeam->TeamType == "D") ++draftTeams;
    TeamMisc& misc = League.TeamMiscRecords[t];
    if (misc.DraftPrioritiesMarker != DraftPrioritiesSetMarker) {
      misc.DraftPrioritiesMarker = DraftPrioritiesSetMarker;
      for (auto& priority : misc.DraftPriorities) priority = NeutralDraftPriority;
      // A reset that did not land stays unmarked on disk: the next opening makes it again.
      (void)WriteTeamMiscRecord(t);
    }
  }
  if (slotTeam) League.SlotTeam[1] = *slotTeam;
  return draftTeams;
}

struct RosterMarker {
  int64_t Length = 0;  // bytes of the roster file (0 when there is none)
  int16_t Marker = 0;  // the ratings-converted marker of player 1 (0 in a roster without it)
};

// What the last opening found in each roster file, with the file's stamp taken before it was
// read: the check looks at every roster of the league at every opening, and between two
// openings most rosters are untouched. A roster whose stamp is settled and still the same is
// not read again; any other (written since, by the program or another, or not yet settled) is.
struct KeptRosterMarker {
  FileStamp Stamp;
  RosterMarker Found;
};

std::map<std::string, KeptRosterMarker, std::less<>>& KeptRosterMarkers() {
  static std::map<std::string, KeptRosterMarker, std::less<>> kept;
  return kept;
}

// The length of team t's roster file and its first player's ratings marker. Only the one
// ratings record is read.
RosterMarker FirstPlayerRatingsMarker(int t) {
  const std::string path = LeagueFilePath(RosterFileName(t));
  const FileStamp stamp = StampFile(path);
  auto& kept = KeptRosterMarkers();
  if (const auto it = kept.find(path); it != kept.end()) {
    if (stamp.Exists && it->second.Stamp.Settled && it->second.Stamp.SameState(stamp)) return it->second.Found;
    kept.erase(it);
  }
  RosterMarker found;
  // No regular file there: no roster (a folder in its place reads as none).
  if (!stamp.Exists) return found;
  int fd = -1;
  const auto host = TouchHostText(path, [&fd](const std::string& p) {
    fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0;
  });
  if (!host || fd < 0) return found;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    found.Length = st.st_size;
    if (found.Length > SmallestRosterWithRatings) {
      // A record cut off by the end of the file reads zero-filled after its bytes.
      std::array<uint8_t, PlayerRecordLength> record{};
      const int64_t at = int64_t{static_cast<int>(PlayerRecordKind::Ratings) - 1} * PlayerRecordLength;
      ReadUpToAt(fd, record.data(), record.size(), at);
      OverlayHeldWrites(*host, at, record.data(), static_cast<int64_t>(record.size()));
      PlayerRatings firstPlayer;
      DecodeRecord(record.data(), firstPlayer);
      found.Marker = firstPlayer.RatingsConvertedMarker;
    }
  }
  ::close(fd);
  if (stamp.Settled) kept.emplace(path, KeptRosterMarker{stamp, found});
  return found;
}

// Loads and saves, through slot 1, every team whose roster still holds old-scale ratings.
// The team load does the conversion; with the conversion taken away (a test does) the rosters
// are left as they are, so that none is rewritten without it. True when a team was saved; the
// first team that could not be saved ends it with `failed` set.
bool ConvertOldRosters(bool& failed) {
  failed = false;
  bool converting = false;
  if (!LeagueLoadHooks.ConvertPlayerRatings) return false;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    const auto [length, marker] = FirstPlayerRatingsMarker(t);
    if (marker == RatingsConvertedValue || length <= SmallestRosterWithRatings || Session.RawModelLoad == "Y") continue;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    LeagueLoadHooks.LoadTeam();
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    converting = true;
    if (!LeagueLoadHooks.SaveTeam()) {
      failed = true;
      break;
    }
  }
  return converting;
}

bool IsOffensiveLineman(const PlayerIdentity& id) {
  static constexpr std::array<std::string_view, 7> Line{"C", "G", "T", "C-G", "C-T", "OL", "G-T"};
  const std::string position = Trim(id.OffensePosition);
  return std::find(Line.begin(), Line.end(), position) != Line.end();
}

bool HasDefensivePosition(const PlayerIdentity& id) { return !Trim(id.DefensePosition).empty(); }

bool AgentNeedsConversion(const PlayerIdentity& id, const PlayerRatings& r) {
  if (r.RatingsConvertedMarker != RatingsConvertedValue || r.RunDefense > 11 || r.PassDefense > 13 ||
      r.RunBlocking > 12) {
    return true;
  }
  if (HasDefensivePosition(id) && r.OverallDefense < 3) return true;
  return IsOffensiveLineman(id) && (r.RunBlocking < 3 || r.PassBlocking < 3);
}

// Whether an agent's old base values can give ratings at all.
bool AgentCanBeConverted(const PlayerIdentity& id, const PlayerSeasonStats& real) {
  if (real.SeasonYearOffset > 155) return false;
  if (HasDefensivePosition(id) && id.RunDefenseBase == 0 && id.PassDefenseBase == 0 && id.PassRushBase == 0) {
    return false;
  }
  return !(IsOffensiveLineman(id) && (id.PassBlockingBase < 3 || id.RunBlockingBase < 3));
}

// The free agents' ratings: when any agent is not on the current scale, every agent that can
// be is converted through slot 1, roster slot 1, and written back in place. True when it wrote.
bool ConvertFreeAgents() {
  // The pool tables belonged to the league open before: the draft reads them again.
  TeamLoadServices.ForgetFreeAgentPool();
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  LeagueTables.AgentCount = AgentCountOfLength(agents.LengthBytes());
  const int count = LeagueTables.AgentCount;
  if (count == 0) return false;

  bool needed = false;
  {
    PlayerIdentity id;
    PlayerRatings ratings;
    for (int k = 1; k <= count && !needed; ++k) {
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), ratings);
      needed = AgentNeedsConversion(id, ratings);
    }
  }
  // With the rating conversion taken away nothing is rewritten: marking the agents
  // converted would keep them on the old scale for good.
  if (!needed || !LeagueLoadHooks.ConvertPlayerRatings) return false;

  PlayerIdentity& id = League.SlotPlayerIds[1][1];
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][1];
  PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][1];
  PlayerExtraStats& extra = League.SlotPlayerExtraStats[ReplayStatSet][1][1];
  PlayerStatArrays& arrays = League.SlotPlayerStatArrays[ReplayStatSet][1][1];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][1];
  PlayerTraits& traits = League.SlotPlayerTraits[1][1];
  for (int k = 1; k <= count; ++k) {
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), real);
    if (!AgentCanBeConverted(id, real)) continue;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), replay);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), extra);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), arrays);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), ratings);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), traits);

    Session.RawModelLoad = "N";
    League.CurrentTeamNumber = FreeAgentTeamNumber;
    League.CurrentPlayerIndex = 1;
    League.CurrentTeamSlot = 1;
    League.TeamPassAttemptSum = 0;
    Session.RatingsConversionRunning = 1;
    LeagueLoadHooks.ConvertPlayerRatings();
    Session.RatingsConversionRunning = 0;
    ratings.RatingsConvertedMarker = RatingsConvertedValue;
    if (ratings.RunDefense > 11 || ratings.PassDefense > 12 || ratings.PassRush > 11) {
      ratings.RunDefense = 0;
      ratings.PassRush = 0;
      ratings.PassDefense = 0;
      ratings.RunBlocking = 0;
      ratings.PassBlocking = 0;
    }
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), real);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), replay);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), extra);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), arrays);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), ratings);
    agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), traits);
  }
  return true;
}

// ---- Division file ------------------------------------------------------------------------

const std::vector<std::string>& DefaultDivisionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"East", "Central", "West", "East", "Central", "West"};
    n.resize(DivisionCount);
    return n;
  }();
  return names;
}

std::string DivisionFileText() {
  std::string text;
  for (const std::string& name : LeagueTables.DivisionNames) text += QuotedLine({name});
  return text;
}

void BackToProgramFolder() { ChDir(Folders.ProgramFolder); }

}  // namespace

// ---- Public procedures --------------------------------------------------------------------

int DivisionOfTeamNumber(int teamNumber) {
  static constexpr std::array<int, 6> EightTeamBlocks{1, 4, 2, 5, 3, 6};
  if (teamNumber <= 48) return EightTeamBlocks[static_cast<std::size_t>((teamNumber - 1) / 8)];
  return (teamNumber - 49) / 12 + 7;
}

double EraLeagueSizePercentFor(int seasonYear, int draftTeams) {
  if (draftTeams < 1) return 1;
  int size = 32;
  if (seasonYear <= 1959) {
    size = 12;
  } else if (seasonYear <= 1965) {
    size = 14;
  } else if (seasonYear <= 1969) {
    size = 16;
  } else if (seasonYear <= 1975) {
    size = 26;
  } else if (seasonYear <= 1994) {
    size = 28;
  } else if (seasonYear <= 1998) {
    size = 30;
  }
  return std::clamp(static_cast<double>(size) / draftTeams * 100.0, 25.0, 100.0);
}

std::string TeamDisplayName(const std::string& locationName) {
  std::string name = Trim(locationName);
  // A "year city" name cut at the record's 15 characters gets its ending back.
  if (name.size() == 15 && Val(name) > 1000) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Endings{
        {{"ele", "s"}, {"lph", "ia"}, {"nci", "sco"}, {"Cit", "y"}, {"vil", "le"}}};
    for (const auto& [cut, rest] : Endings) {
      if (Right(name, 3) == cut) {
        name += rest;
        break;
      }
    }
    if (Right(name, 10) == "N. England") {
      name = Left(name, 5) + "New England";
    } else if (Right(name, 10) == "N. Orleans") {
      name = Left(name, 5) + "New Orleans";
    }
  }
  return PadField(name, 18);
}

void BuildTeamNameList() {
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord record;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    LeagueTables.TeamNameList[t].clear();
    if (!InUse(t)) continue;
    teams.ReadRecord(TeamFileRecordNumber(t), record);
    LeagueTables.TeamNameList[t] = TeamDisplayName(record.LocationName);
  }
}

bool SettleSaveJournal(const std::string& folderWinPath) {
  std::string problem;
  const JournalRecovery result = RecoverFolderJournal(folderWinPath, &problem);
  if (result == JournalRecovery::Clean) return true;
  const std::string journal = JournalWinPath(folderWinPath);
  if (result == JournalRecovery::NotApplied) {
    ShowMessage(problem + " Nothing of the folder was opened; it is tried again when the folder is next opened.",
                "Save Journal", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  const MsgAnswer answer = ShowMessage(
      "The save journal " + journal +
          " does not belong to this folder or names files outside it, so it was not applied. If the program "
          "was stopped while saving (or the folder was copied then), some of the folder's files may be "
          "half-saved.\n\nSet the journal aside under a new name and open the folder as its files are? No "
          "leaves the journal where it is and does not open the folder.",
      "Save Journal", MsgButtons::YesNo, MsgIcon::Exclamation);
  if (answer != MsgAnswer::Yes) return false;
  const std::string aside = SetJournalAside(folderWinPath);
  if (aside.empty()) {
    ShowMessage("The save journal " + journal + " could not be renamed. The folder was not opened.", "Save Journal",
                MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  ShowMessage("The save journal was set aside as " + aside + ".", "Save Journal", MsgButtons::Ok,
              MsgIcon::Information);
  return true;
}

void LoadLeague() {
  if (Session.GameSessionActive == "Y") return;

  std::string& folder = Folders.LeagueFolder;
  NormalizeLeagueFolderPath();
  if (NoLeagueOpen()) {
    // No league is open: the tables hold no team, and nothing is read or written.
    ForgetLeagueTeams();
    return;
  }
  // A save the program could not finish is rolled back before anything is read; a journal
  // that cannot be applied, or is not this folder's own, is named and the user decides.
  if (!SettleSaveJournal(folder)) return;
  // The all-time record book of the data tree is saved with a game's posting, its journal
  // linked to the league's: the league's own rollback above took it back with the league,
  // and one left by a posting made final only goes.
  if (!Folders.ProgramFolder.empty()) SettleSaveJournal(Left(Folders.ProgramFolder, 1) + ":" + DataTreeRoot + "\\");
  std::optional<CityNames> cityNames;
  if (!CheckAndNoteLeagueFiles(&cityNames)) return;

  for (int t = 1; t <= MaxTeamNumber; ++t) LeagueTables.TeamDivision[t] = DivisionOfTeamNumber(t);

  if (!LoadCityNames(cityNames) || !LoadTeamRecords()) {
    AskToCreateMissingLeagueFolder();
    return;
  }
  League.TeamNamesLeagueFolder = Folders.LeagueFolder;
  ListLoadedTeamNames();
  // The user learns at the opening that nothing he changes will be kept, not at the end of a game.
  TellReadOnlyLeagueOnce();
  // Schedule changes asked for by a team loaded before these names were read.
  ApplyPendingScheduleChanges();
  if (NameTablesAreEnough()) return;

  LeagueTables.LeagueCommonSeasonYear = 0;
  BuildOffenseGrid();
  BuildDefenseGrid();
  Session.GameSessionActive = "N";

  // The one-time upgrades of the open rewrite records in several files: all or none. A plan's
  // or a miscellany's reset that does not land is made again at the next opening, unsaid; the
  // conversion of old ratings that cannot be saved is told once, with the league as it was.
  MessagesHeld held;
  SaveTransaction upgrades(folder);
  const int draftTeams = UpgradeTeamPlansAndMiscellany();
  LeagueTables.EraLeagueSizePercent = 1;
  if (draftTeams >= 1) {
    // Slot 1 holds the record of the highest-numbered team in use.
    LeagueTables.EraLeagueSizePercent = EraLeagueSizePercentFor(League.SlotTeam[1].SeasonYear, draftTeams);
  }
  bool teamNotSaved = false;
  bool converted = ConvertOldRosters(teamNotSaved);
  if (!teamNotSaved) converted = ConvertFreeAgents() || converted;
  bool upgraded = false;
  if (teamNotSaved) {
    upgrades.Rollback();
  } else {
    upgraded = upgrades.Commit();
  }
  held.Release();
  if (upgraded || !converted) {
    held.Held().ShowHeld();
    return;
  }
  ShowMessage("The league's players were not converted to the current ratings: " +
                  FailedSaveTale(upgrades, "a team's files could not be written.",
                                 "The league's files are as they were; the players are converted when the league is "
                                 "next opened.",
                                 "The league's files"),
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
}

bool SaveCityFile() {
  if (NoLeagueOpen()) return true;  // no league, no names to keep
  // The names in memory of a league whose opening refused a damaged file are none of its own.
  if (!LeagueOpenRefusedFile().empty()) return false;
  // Names the file already holds are not written again.
  UnchangedRecordsKept unchanged;
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  if (!city.IsOpen()) return false;
  CityRecord record;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    League.TeamCityNames[t] = RTrim(League.TeamCityNames[t]);
    record.LocationName = League.TeamCityNames[t];
    std::vector<uint8_t> bytes = BlankCityRecord();
    EncodeRecord(record, bytes.data());
    city.Write(t, bytes);
  }
  // The names in memory are now this league's.
  if (!city.WriteFailed()) League.TeamNamesLeagueFolder = Folders.LeagueFolder;
  return !city.WriteFailed();
}

void RewriteOpenedCityFile() {
  if (!LeagueTeamNamesInMemory()) return;
  (void)SaveCityFile();
}

void EnsureDivisionFile() {
  if (NoLeagueOpen() || !ChDir(Folders.LeagueFolder)) {
    BackToProgramFolder();
    return;
  }
  const std::string path = LeagueFilePath(DivisionFileName);
  // The defaults go on a line of their own, even after a last line without its line end.
  const std::string before = ReadFileBytes(path).value_or("");
  const std::string lineStart = before.empty() || before.back() == '\n' ? "" : "\r\n";
  // The names are those of the file completed by the defaults, as if they were appended to it.
  QuotedItemReader reader(before + lineStart + QuotedLine(DefaultDivisionNames()));
  std::vector<std::string> items;
  for (std::string item; reader.Next(item);) items.push_back(item);
  for (int d = 1; d <= DivisionCount && d <= static_cast<int>(items.size()); ++d)
    LeagueTables.DivisionNames[d] = items[static_cast<std::size_t>(d - 1)];
  // A file that already holds its names one a line is left as it is: a window that only
  // shows the league must not write it.
  const std::string text = DivisionFileText();
  if (text != before) {
    SaveTransaction save(Folders.LeagueFolder);
    if (WriteFileBytes(path, text)) save.Commit();
  }
  BackToProgramFolder();
}

void LoadDivisionNames() {
  if (NoLeagueOpen()) return;
  const std::vector<std::string> items = ReadQuotedItems(LeagueFilePath(DivisionFileName));
  for (int d = 1; d <= DivisionCount && d <= static_cast<int>(items.size()); ++d)
    LeagueTables.DivisionNames[d] = items[static_cast<std::size_t>(d - 1)];
}

bool SaveDivisionFile() {
  if (NoLeagueOpen()) return true;
  bool saved = false;
  if (ChDir(Folders.LeagueFolder)) {
    if (ReadFileBytes(LeagueFilePath(DivisionFileName)) == DivisionFileText()) {
      saved = true;  // the names the file holds: nothing to write
    } else {
      SaveTransaction save(Folders.LeagueFolder);
      if (WriteFileBytes(LeagueFilePath(DivisionFileName), DivisionFileText())) {
        saved = save.Commit();
      } else {
        save.Rollback();
      }
    }
  }
  BackToProgramFolder();
  return saved;
}

void DeleteFileUnderTenBytes() {
  LeagueTables.CheckedFileFound = 1;
  const std::string path = LeagueTables.CheckedFileFolder + LeagueTables.CheckedFileName;
  if (!AppendFileBytes(path, "")) {
    LeagueTables.CheckedFileFound = 0;
    return;
  }
  if (FileLength(path) > 9) return;
  LeagueTables.CheckedFileFound = 0;
  DeleteFile(path);
}

void WarnLeagueFileChange() {
  LeagueTables.MessageBoxAnswer = static_cast<int>(MsgAnswer::Yes);
  if (LeagueRules.RosterWarningEdition == EditionYear) return;
  LeagueRules.RosterWarningEdition = EditionYear;
  // Not saved (told): the warning comes again next time, which is no harm.
  (void)SaveLeagueRulesChange();
  const MsgAnswer answer = ShowMessage(
      "Warning! Making league roster changes may impact exporting and importing league files to and from a "
      "league commissioner!\r\n\r\nContinue?",
      "Warning: League File Change Impact!", MsgButtons::YesNo, MsgIcon::Critical);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
}

}  // namespace gv
