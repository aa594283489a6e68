// Writes the seed corpus of every harness from the demo league on a fuzz drive: a few files
// as the program writes them and a few damaged the way disks and other programs damage them.
// Run by hand from the source folder when a file layout changes:
//   GRIDVANE_TEST_SOURCE_DIR=$PWD fuzz_make_corpus tests/fuzz/corpus
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "FuzzSupport.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/Parks.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

// The harness programs define this; the corpus writer runs none of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }

namespace {

namespace fs = std::filesystem;
using gv::fuzz::JoinParts;
fs::path g_out;

void Seed(const std::string& harness, const std::string& name, const std::string& bytes) {
  fs::create_directories(g_out / harness);
  std::ofstream out(g_out / harness / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Word(int16_t w) { return std::string{static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)}; }

std::string RawDouble(double x) {
  std::string s(sizeof x, '\0');
  std::memcpy(s.data(), &x, sizeof x);
  return s;
}

void LeagueOpenSeeds() {
  using namespace gv;
  const std::string city = fuzz::OriginalLeagueFile(CityFileName);
  const std::string teams = fuzz::OriginalLeagueFile(TeamsFileName);
  const std::string division = fuzz::OriginalLeagueFile(DivisionFileName);
  Seed("league_open", "demo", JoinParts({city, teams, division}));
  Seed("league_open", "teams-and-division-missing", city);
  Seed("league_open", "city-cut-to-700", JoinParts({city.substr(0, 700), teams, division}));
  Seed("league_open", "teams-cut-inside-a-record", JoinParts({city, teams.substr(0, 500), division}));
  Seed("league_open", "division-unclosed-quote", JoinParts({city, teams, "\"North\r\n\"East\",\"West"}));
  Seed("league_open", "all-empty", JoinParts({"", "", ""}));
}

void TeamLoadSeeds() {
  using namespace gv;
  const std::string roster = fuzz::OriginalLeagueFile(RosterFileName(1));
  Seed("team_load", "eight-record-layout", Word(2004) + roster);
  // The same players in the old layout: identity and the two statistics lines.
  std::string old(static_cast<std::size_t>(100 * OldRosterRecordsPerPlayer * PlayerRecordLength), '\0');
  for (int p = 1; p <= 100; ++p) {
    for (PlayerRecordKind kind : {PlayerRecordKind::Identity, PlayerRecordKind::RealStats, PlayerRecordKind::ReplayStats}) {
      const int64_t from = RosterRecordNumber(2004, p, kind);
      const int64_t to = RosterRecordNumber(0, p, kind);
      if (from <= 0 || to <= 0) continue;
      const std::size_t at = static_cast<std::size_t>((from - 1) * PlayerRecordLength);
      if (at + PlayerRecordLength > roster.size()) continue;
      old.replace(static_cast<std::size_t>((to - 1) * PlayerRecordLength), PlayerRecordLength,
                  roster.substr(at, PlayerRecordLength));
    }
  }
  Seed("team_load", "old-layout", Word(0) + old);
  Seed("team_load", "eight-record-layout-cut-short", Word(2004) + roster.substr(0, 11000));
  Seed("team_load", "old-layout-word-on-new-roster", Word(0) + roster.substr(0, 40000));
  Seed("team_load", "empty-roster", Word(2004));
}

void ScheduleSeeds() {
  using namespace gv;
  fuzz::StartInput();
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Folders.ProgramFolder = DefaultProgramFolder();
  for (int t = 1; t <= fuzz::LeagueTeams; ++t) League.TeamCityNames[t] = "Team " + std::to_string(t);
  const char* statuses[] = {"P", "U", "U"};
  for (int i = 1; i <= 3; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.Status = statuses[i - 1];
    g.Week = static_cast<uint8_t>(i);
    g.VisitorTeam = static_cast<uint8_t>(i);
    g.VisitorCoach = "C";
    g.HomeTeam = static_cast<uint8_t>(i + 1);
    g.HomeCoach = "H";
    g.BoxFormatYear = ScheduleFormatWord;
    ScheduleGameDetail& d = Schedule.ScheduleGameDetails[i];
    d.Marker = ScheduleGameDetail::InitialisedMarker;
  }
  Schedule.ScheduleGames[1].FinalScore = "21-17";
  Schedule.ScheduleGameDetails[1].ScoringLineCount = 1;
  Schedule.ScheduleGameDetails[1].ScoringLines[1] = "1st  Team 2  TD run 4 yards";
  Schedule.ScheduleGameCount = 3;
  Schedule.ScheduleLoadedCount = 3;
  if (!SaveSchedule()) fuzz::Fail("the seed schedule could not be written");
  const std::string sked = ReadFileBytes(std::string(fuzz::LeagueFolder) + "SKED").value_or("");
  const std::string sked2 = ReadFileBytes(std::string(fuzz::LeagueFolder) + "SKED2").value_or("");
  Seed("schedule", "three-games", JoinParts({sked, sked2}));
  std::string oldSked;
  for (int i = 1; i <= 3; ++i) oldSked += sked.substr(static_cast<std::size_t>((i - 1) * ScheduleGame::RecordLength), 11) + "    ";
  Seed("schedule", "old-layout", oldSked);
  Seed("schedule", "details-missing", sked);
  Seed("schedule", "game-cut-short", JoinParts({sked.substr(0, 400), sked2.substr(0, 5000)}));
  Seed("schedule", "both-empty", JoinParts({"", ""}));
}

void ProgramFolderSeeds() {
  using namespace gv;
  fuzz::StartInput();
  const std::string parks = fuzz::OriginalProgramFile(ParksFileName);
  Seed("parks", "shipped", parks);
  Seed("parks", "cut-inside-a-record", parks.substr(0, 100));
  Seed("parks", "empty", "");
  Seed("parks", "one-record-of-ff", std::string(65, '\xFF'));

  const std::string settings = fuzz::OriginalProgramFile(SettingsFileName());
  Seed("settings", "after-first-start", settings);
  Seed("settings", "cut-short", settings.substr(0, 500));
  Seed("settings", "empty", "");
  ProgramSettings.SavedLeagueFolder = "C:\\..\\..\\..\\outside\\";
  SaveProgramSettings();
  Seed("settings", "league-folder-above-the-drive",
       ReadFileBytes(DefaultProgramFolder() + "\\" + SettingsFileName()).value_or(""));

  const std::string rules = fuzz::OriginalLeagueFile("FbRules");
  Seed("rules", "demo", rules);
  Seed("rules", "cut-short", rules.substr(0, 1000));
  Seed("rules", "empty", "");
  Seed("rules", "all-ff", std::string(4000, '\xFF'));
}

void TextSeeds() {
  using namespace gv;
  Seed("quoted_items", "division", fuzz::OriginalLeagueFile(DivisionFileName));
  Seed("quoted_items", "mixed", "\"a\",\"b,c\" ,12\r\n 3.5 , x\"y\n\"unclosed");
  Seed("quoted_items", "blank-lines", "\r\n\r\n  \n\"\"\r\n,,\r\n");
  Seed("quoted_items", "empty", "");

  Seed("numbers", "decimal", "12.5");
  Seed("numbers", "hex-past-32-bits", "&HFFFFFFFFFF");
  Seed("numbers", "exponent", " - 1 e308 ");
  Seed("numbers", "pattern", "#,##0.0;(#0)");
  Seed("numbers", "nan", RawDouble(std::numeric_limits<double>::quiet_NaN()) + "#0.#");
  Seed("numbers", "beyond-64-bits", RawDouble(-1e300) + "##");

  Seed("paths", "league-file", JoinParts({std::string(fuzz::LeagueFolder) + "CITY", "*", "C:"}));
  Seed("paths", "above-the-drive", JoinParts({"C:\\..\\..\\x", "..\\..\\y", "\\..\\.."}));
  Seed("paths", "relative", JoinParts({"tolvenmark-data\\football", "Seasons\\*", "fuzz league\\teams"}));
  Seed("paths", "control-character", JoinParts({std::string("..\0x", 4), "a\tb", "D:"}));
  Seed("paths", "doubled-separators", JoinParts({"C://.gridvane\\\\FBPARKS", "c:/", "..."}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_corpus <corpus folder>\n");
    return 2;
  }
  g_out = argv[1];
  gv::fuzz::StartInput();
  LeagueOpenSeeds();
  TeamLoadSeeds();
  ScheduleSeeds();
  ProgramFolderSeeds();
  TextSeeds();
  std::printf("seed corpus written to %s\n", g_out.c_str());
  return 0;
}
