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
#include "LeagueGames.h"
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
#include "platform/HostPaths.h"
#include "platform/qt/LibZip.h"
#include "history/EncyclopediaFiles.h"
#include "internet/InternetCatalogue.h"
#include "league/TeamLoad.h"
#include "draft/DraftSettings.h"
#include "platform/Texts.h"
#include "history/EncyclopediaState.h"

// The harness programs define this; the corpus writer runs none of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }

namespace {

namespace fs = std::filesystem;
using gv::fuzz::JoinParts;
// Set once in main from the command line, before the first seeds are written; Seed builds every
// path below it.
fs::path g_out;

// Writes one seed as the file harness/name below the corpus folder and makes the folder when
// needed. A second run replaces seeds of the same name, but a seed that was renamed or dropped
// here stays on disk until it is deleted by hand.
void Seed(const std::string& harness, const std::string& name, const std::string& bytes) {
  fs::create_directories(g_out / harness);
  // Binary mode matters: many seeds hold "\r\n", zero bytes and control characters that must reach
  // the harness unchanged.
  std::ofstream out(g_out / harness / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Low byte first whatever the machine: Word(2004) is 0x07D4 and gives the bytes D4 07.
std::string Word(int16_t w) { return std::string{static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)}; }

// The eight bytes of x as they lie in memory, so the seed has the byte order of the machine that
// writes the corpus.
std::string RawDouble(double x) {
  std::string s(sizeof x, '\0');
  std::memcpy(s.data(), &x, sizeof x);
  return s;
}

// Builds inputs for LeagueOpenFuzz.cpp. The order of the parts is the order of the names array
// there: 0 to 2 are "CITY", "TEAMS" and "DIVISION" as whole files, and from 3 on each part is an
// edit of the demo league's file. A name added or moved there shifts the part numbers used here.
void LeagueOpenSeeds() {
  using namespace gv;
  const std::string city = fuzz::OriginalLeagueFile(CityFileName);
  const std::string teams = fuzz::OriginalLeagueFile(TeamsFileName);
  const std::string division = fuzz::OriginalLeagueFile(DivisionFileName);
  Seed("league_open", "demo", JoinParts({city, teams, division}));
  // Only one part, so the harness removes "TEAMS" and "DIVISION". That differs from "all-empty"
  // below, where the three files exist with no bytes in them.
  Seed("league_open", "teams-and-division-missing", city);
  Seed("league_open", "city-cut-to-700", JoinParts({city.substr(0, 700), teams, division}));
  Seed("league_open", "teams-cut-inside-a-record", JoinParts({city, teams.substr(0, 500), division}));
  Seed("league_open", "division-unclosed-quote", JoinParts({city, teams, "\"North\r\n\"East\",\"West"}));
  Seed("league_open", "all-empty", JoinParts({"", "", ""}));
  // Files of their own length holding what no writer writes: random bytes of the record book,
  // a control character in a plan's font name, a league caliber past its two choices.
  const std::string records = fuzz::OriginalLeagueFile("RECORDS");
  // As long as the demo league's own record book, so that its length alone gives the opening no
  // reason to refuse it; 60,000 bytes serve when the demo league has none.
  std::string random(records.empty() ? std::size_t{60000} : records.size(), '\0');
  // A fixed start value makes each run write the same bytes, so the seed doesn't change when the
  // corpus is made again.
  uint32_t state = 20261219;
  for (char& c : random) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of a generator that wraps at 32 bits repeat after
    // very few steps.
    c = static_cast<char>(state >> 24);
  }
  // The leading "R" makes the rest of the part the file's whole content instead of a list of
  // edits.
  Seed("league_open", "records-random-of-its-length", JoinParts({city, teams, division, "R" + random}));
  // The empty fourth part leaves "RECORDS" as the demo league has it and only keeps the place, so
  // that the edit lands on part 4, "FbGameplan".
  Seed("league_open", "gameplan-control-character", JoinParts({city, teams, division, "", fuzz::EditAt(1950, 0x1F)}));
  Seed("league_open", "teammisc-caliber-past-its-limit", JoinParts({city, teams, division, "", "", fuzz::EditAt(527, 2)}));
  // The files a game, the schedule, the rules and the free agents are read from: a game line of
  // a team not in use, a scheduled game's unknown status and a visitor past the highest team,
  // a control character in the league's name and in an agent's name, random bytes of a scouting
  // log's length, a game-data marker of no writer and an alternate-reality percentage past 250.
  const auto edited = [&](std::size_t part, const std::string& edit) {
    // Puts one edit at the given part number and fills the parts between with empty ones, which
    // leave their files alone. edited(7, e) gives eight parts: the three whole files, four empty
    // parts and e for "SKED". The number must be 3 or more, or the resize would drop whole files
    // from the front three.
    std::vector<std::string> parts{city, teams, division};
    parts.resize(part + 1);
    parts[part] = edit;
    return JoinParts(parts);
  };
  const std::string oneGameLine = [] {
    std::string line(40, '\0');
    // 0xC0 is 192, the highest team number the harness walks through: a number within the range,
    // but of no team in the demo league.
    line[0] = '\xC0';
    line[1] = '\x01';
    return line;
  }();
  Seed("league_open", "scores-team-not-in-use", edited(6, "R" + oneGameLine));
  Seed("league_open", "sked-unknown-status", edited(7, fuzz::EditAt(0, 'Q')));
  Seed("league_open", "sked-visitor-past-the-highest-team", edited(7, fuzz::EditAt(2, 193)));
  Seed("league_open", "rules-control-character-in-the-name", edited(8, fuzz::EditAt(80, 0x1F)));
  // 10 letters, the control character and 689 spaces make 700 bytes; the character stands inside
  // the name, not at its edge, where trimming might hide it.
  Seed("league_open", "agents-control-character", edited(9, "R" + std::string(10, 'A') + std::string(1, '\x01') + std::string(689, ' ')));
  // substr takes what there is when the random bytes are fewer than 30,000, so a short record book
  // makes this seed shorter instead of failing.
  Seed("league_open", "scouting-random-of-its-length", edited(10, "R" + random.substr(0, 30000)));
  Seed("league_open", "gamedata-marker-of-no-writer", edited(12, fuzz::EditAt(0, 98)));
  // 50 bytes in all: a 3, then 0xFB, which is 251 and so the first value past 250, then 48 bytes
  // of 100, which are within the limit. Just one percentage is wrong.
  Seed("league_open", "alternate-percentage-past-250", edited(14, "R" + std::string(1, '\x03') + std::string(1, '\xFB') + std::string(48, '\x64')));
}

// Each input starts with a two-byte word that tells the layout, 2004 for eight records a player
// and 0 for the old one, and the roster's bytes follow. The word and the bytes can therefore
// disagree, which one of the seeds uses.
void TeamLoadSeeds() {
  using namespace gv;
  const std::string roster = fuzz::OriginalLeagueFile(RosterFileName(1));
  Seed("team_load", "eight-record-layout", Word(2004) + roster);
  // The same players in the old layout: identity and the two statistics lines.
  std::string old(static_cast<std::size_t>(100 * OldRosterRecordsPerPlayer * PlayerRecordLength), '\0');
  for (int p = 1; p <= 100; ++p) {
    for (PlayerRecordKind kind : {PlayerRecordKind::Identity, PlayerRecordKind::RealStats, PlayerRecordKind::ReplayStats}) {
      // The same word that heads the input picks the numbering here, so a player's record is found
      // by its place in the new layout and put at its place in the old one.
      const int64_t from = RosterRecordNumber(2004, p, kind);
      const int64_t to = RosterRecordNumber(0, p, kind);
      // Record numbers count from 1. A number of 0 or less has no place in the file, and (number -
      // 1) times the length would wrap to a huge offset once cast to std::size_t.
      if (from <= 0 || to <= 0) continue;
      const std::size_t at = static_cast<std::size_t>((from - 1) * PlayerRecordLength);
      // A roster that ends before this record leaves zeros in the old layout instead of a part of
      // a record.
      if (at + PlayerRecordLength > roster.size()) continue;
      // As many bytes go in as come out, so the string keeps its length and the offsets of the
      // later records stay right.
      old.replace(static_cast<std::size_t>((to - 1) * PlayerRecordLength), PlayerRecordLength,
                  roster.substr(at, PlayerRecordLength));
    }
  }
  Seed("team_load", "old-layout", Word(0) + old);
  Seed("team_load", "eight-record-layout-cut-short", Word(2004) + roster.substr(0, 11000));
  // The word promises the old layout while the bytes are in the new one, so the loader cuts the
  // records at the wrong places.
  Seed("team_load", "old-layout-word-on-new-roster", Word(0) + roster.substr(0, 40000));
  Seed("team_load", "empty-roster", Word(2004));
}

// Fills a small schedule in memory, lets the program's own SaveSchedule write it and reads "SKED"
// and "SKED2" back, so the seeds follow the writer when the layout changes. The damaged seeds are
// cut from those bytes.
void ScheduleSeeds() {
  using namespace gv;
  fuzz::StartInput();
  // No league is opened here, so the folders and the team names are set by hand before the
  // schedule is saved.
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Folders.ProgramFolder = DefaultProgramFolder();
  for (int t = 1; t <= fuzz::LeagueTeams; ++t) League.TeamCityNames[t] = "Team " + std::to_string(t);
  League.TeamNamesLeagueFolder = fuzz::LeagueFolder;
  const char* statuses[] = {"P", "U", "U"};
  // Games count from 1 and statuses from 0, hence the i - 1. Game 3 gets status "U" and week 3,
  // with team 3 visiting team 4.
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
  // Only game 1, the one with status "P", gets a score and a scoring line. The line is stored at
  // index 1, and the count must agree with it.
  Schedule.ScheduleGames[1].FinalScore = "21-17";
  Schedule.ScheduleGameDetails[1].ScoringLineCount = 1;
  Schedule.ScheduleGameDetails[1].ScoringLines[1] = "1st  Team 2  TD run 4 yards";
  // Both counts have to match the number of games filled by the loop above.
  Schedule.ScheduleGameCount = 3;
  Schedule.ScheduleLoadedCount = 3;
  // Stops here, since a failed save would otherwise give seeds of missing or stale files under
  // names that promise three games.
  if (!SaveSchedule()) fuzz::Fail("the seed schedule could not be written");
  const std::string sked = ReadFileBytes(std::string(fuzz::LeagueFolder) + "SKED").value_or("");
  const std::string sked2 = ReadFileBytes(std::string(fuzz::LeagueFolder) + "SKED2").value_or("");
  Seed("schedule", "three-games", JoinParts({sked, sked2}));
  // An old record is the first 11 bytes of the new one and four spaces, 15 bytes a game and 45 for
  // the three. Game 2's bytes start at one RecordLength.
  std::string oldSked;
  for (int i = 1; i <= 3; ++i) oldSked += sked.substr(static_cast<std::size_t>((i - 1) * ScheduleGame::RecordLength), 11) + "    ";
  Seed("schedule", "old-layout", oldSked);
  // "SKED" alone, with no second part; in "both-empty" the two parts are there and hold nothing.
  Seed("schedule", "details-missing", sked);
  Seed("schedule", "game-cut-short", JoinParts({sked.substr(0, 400), sked2.substr(0, 5000)}));
  Seed("schedule", "both-empty", JoinParts({"", ""}));
}

void ProgramFolderSeeds() {
  using namespace gv;
  fuzz::StartInput();
  const std::string parks = fuzz::OriginalProgramFile(ParksFileName);
  Seed("parks", "shipped", parks);
  // A park record has 65 bytes, as in the seed of 0xFF below, so 100 bytes are one whole record
  // and 35 bytes of the next.
  Seed("parks", "cut-inside-a-record", parks.substr(0, 100));
  Seed("parks", "empty", "");
  Seed("parks", "one-record-of-ff", std::string(65, '\xFF'));

  const std::string settings = fuzz::OriginalProgramFile(SettingsFileName());
  Seed("settings", "after-first-start", settings);
  Seed("settings", "cut-short", settings.substr(0, 500));
  Seed("settings", "empty", "");
  // Changed only after the settings' bytes were read above, so the other settings seeds keep the
  // folder of the first start. The program's own writer saves the changed folder, which leaves the
  // rest of the file in its proper form.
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
  // Eight hexadecimal digits fill 32 bits; this number has more.
  Seed("numbers", "hex-past-32-bits", "&HFFFFFFFFFF");
  Seed("numbers", "exponent", " - 1 e308 ");
  Seed("numbers", "pattern", "#,##0.0;(#0)");
  // The number comes first as eight raw bytes and the pattern's text follows, so values that
  // decimal text expresses badly or not at all, such as NaN, can be tried with a pattern.
  Seed("numbers", "nan", RawDouble(std::numeric_limits<double>::quiet_NaN()) + "#0.#");
  Seed("numbers", "beyond-64-bits", RawDouble(-1e300) + "##");

  Seed("paths", "league-file", JoinParts({std::string(fuzz::LeagueFolder) + "CITY", "*", "C:"}));
  Seed("paths", "above-the-drive", JoinParts({"C:\\..\\..\\x", "..\\..\\y", "\\..\\.."}));
  Seed("paths", "relative", JoinParts({"tolvenmark-data\\football", "Seasons\\*", "fuzz league\\teams"}));
  // The length is given because the text holds a zero byte, at which a plain literal would end;
  // the four characters are two dots, the zero and "x".
  Seed("paths", "control-character", JoinParts({std::string("..\0x", 4), "a\tb", "D:"}));
  Seed("paths", "doubled-separators", JoinParts({"C://.gridvane\\\\FBPARKS", "c:/", "..."}));
}

// ---- The readers of files from outside the league ----

void GameImportSeeds() {
  using gv::fuzz::CutTo;
  using gv::fuzz::EditAt;
  // Edits of the export file the harness writes (see EditedFile); the information record
  // starts at 140,000.
  const std::size_t info = 140000;
  Seed("game_import", "as-written", "");
  // The export has team 1 at byte 105 and team 2 at byte 205. Both are changed here; the seed
  // "same-team-twice" changes only the second, which leaves team 1 on both sides.
  Seed("game_import", "teams-swapped", EditAt(105, 2) + EditAt(205, 1));
  Seed("game_import", "home-team-not-in-use", EditAt(205, 77));
  Seed("game_import", "same-team-twice", EditAt(205, 1));
  // CutTo counts in steps of 4,096 bytes: 15 steps are 61,440, and the 14 of the next seed are
  // 57,344, below the least length.
  Seed("game_import", "cut-to-61440", CutTo(15));
  Seed("game_import", "cut-below-the-least", CutTo(14));
  // The length 5 is needed because the fourth byte is zero, where a plain literal would end.
  Seed("game_import", "doubled-with-zeros", std::string("\xFF\xFF\xFF\0\xFF", 5));
  // Two bytes, low one first: FF 7F is 32,767, the highest signed 16-bit number. The 00 80 of the
  // next seed is -32,768, the lowest.
  Seed("game_import", "film-count-32767", EditAt(info + 4950, 0xFF, 0x7F));
  Seed("game_import", "film-count-negative", EditAt(info + 4950, 0x00, 0x80));
  Seed("game_import", "injury-lines-200", EditAt(info + 6795, 200));
  Seed("game_import", "raw-short", "R" + std::string(100, '\x01'));
}

// Like the game import, these are edits of the file the harness exports, so the empty seed is the
// export unchanged. The offsets written as 30000 + n count from byte 30,000 of that file.
void CoachImportSeeds() {
  using gv::fuzz::CutTo;
  using gv::fuzz::EditAt;
  Seed("coach_import", "as-exported", "");
  Seed("coach_import", "cut-inside-the-block", CutTo(9));
  Seed("coach_import", "doubled-with-zeros", std::string("\xFF\xFF\xFF\0\xFF", 5));
  Seed("coach_import", "team-not-in-use", EditAt(1970, 77));
  // D4 07, low byte first, is 2004.
  Seed("coach_import", "another-edition", EditAt(5003, 0xD4, 0x07));
  // A roster has 100 players, so 250 fits the byte but names none of them.
  Seed("coach_import", "punter-outside-the-roster", EditAt(30000 + 3304, 250));
  Seed("coach_import", "lineup-position-99", EditAt(30000 + 400, 99) + EditAt(30000 + 1700, 99));
  Seed("coach_import", "raw-empty", "R");
}

// The first byte tells which files the input brings, one bit each: 1 for the cities, 2 for the
// teams, 4 for the roster and 8 for the agents. 0 leaves the demo league as it is, and 15 needs
// four parts in that order. With a single bit set, all that follows is that one file.
void PlayerImportSeeds() {
  using namespace gv;
  auto mask = [](int m) { return std::string(1, static_cast<char>(m)); };
  const std::string city = fuzz::OriginalLeagueFile(CityFileName);
  const std::string teams = fuzz::OriginalLeagueFile(TeamsFileName);
  Seed("player_import", "demo-league", mask(0));
  Seed("player_import", "city-cut-to-700", mask(1) + city.substr(0, 700));
  Seed("player_import", "teams-cut-inside-a-record", mask(2) + teams.substr(0, 500));
  Seed("player_import", "roster-cut-short", mask(4) + fuzz::OriginalLeagueFile(RosterFileName(1)).substr(0, 3000));
  Seed("player_import", "agents-of-ff", mask(8) + std::string(1500, '\xFF'));
  Seed("player_import", "all-empty", mask(15) + JoinParts({"", "", "", ""}));
}

// Builds a small encyclopedia from team 1 of the demo league with the program's own append
// functions, then cuts and mixes the two files. The league must be open and the slot filled in
// before LoadTeam, which reads the current team and slot.
void EncyclopediaSeeds() {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
  const std::string players = "C:\\seeds\\players";
  const std::string teamFile = "C:\\seeds\\teams";
  // The folder has to exist before the first RecordFile in it is opened.
  MakeFolder("C:\\seeds");
  {
    RecordFile file(players, PlayerRecordLength);
    for (int p = 1; p <= 8; ++p) {
      EncyclopediaGroup g;
      g.Id = League.SlotPlayerIds[1][p];
      g.Real = League.SlotPlayerStats[RealStatSet][1][p];
      g.Replay = League.SlotPlayerStats[ReplayStatSet][1][p];
      g.Ratings = League.SlotPlayerRatings[1][p];
      g.Traits = League.SlotPlayerTraits[1][p];
      // Both statistics sets get 12 games whatever the demo league's players have, so no group
      // stands for a season without play.
      g.Real.Games = 12;
      g.Replay.Games = 12;
      // p % 3 spreads the eight groups over three seasons, out of order: 141, 142, 140, 141 and so
      // on. p % 2 in the next line alternates teams 2 and 1, so the groups mix seasons and teams.
      g.Real.SeasonYearOffset = static_cast<uint8_t>(140 + p % 3);
      g.Id.TeamNumber = static_cast<uint8_t>(1 + p % 2);
      AppendEncyclopediaGroup(file, g);
    }
    // The flush is checked while the file is still open; the bytes are read back only after the
    // block has closed it.
    if (!file.Flush()) fuzz::Fail("the seed encyclopedia could not be written");
  }
  {
    RecordFile file(teamFile, EncyclopediaTeamRecordLength);
    TeamRecord team = League.SlotTeam[1];
    for (int year : {1990, 1991, 1992}) {
      // The three records differ in nothing but their year.
      team.SeasonYear = static_cast<int16_t>(year);
      AppendEncyclopediaTeam(file, team);
    }
    if (!file.Flush()) fuzz::Fail("the seed encyclopedia could not be written");
  }
  const std::string p = ReadFileBytes(players).value_or("");
  const std::string t = ReadFileBytes(teamFile).value_or("");
  Seed("encyclopedia", "eight-seasons", JoinParts({p, t}));
  Seed("encyclopedia", "players-cut-inside-a-group", JoinParts({p.substr(0, 1234), t}));
  Seed("encyclopedia", "team-file-missing", p);
  Seed("encyclopedia", "players-all-ff", JoinParts({std::string(1400, '\xFF'), t.substr(0, 419)}));
  Seed("encyclopedia", "both-empty", JoinParts({"", ""}));
}

// The input has two parts, the draft's state and its texts. A seed made of EditAt alone is a first
// part only.
void DraftLogSeeds() {
  using gv::fuzz::CutTo;
  using gv::fuzz::EditAt;
  Seed("draft_log", "as-written", JoinParts({"", ""}));
  // 50 and 51 lie on both sides of the limit on rounds, and 255 is the most the byte holds.
  Seed("draft_log", "rounds-50", EditAt(2, 50));
  Seed("draft_log", "rounds-51", EditAt(2, 51));
  Seed("draft_log", "rounds-255", EditAt(2, 255));
  // Every pick of rounds 2 to 7 given up, so the first open pick lies past the rounds used.
  std::string noOpenPick;
  // Each pass adds one more edit to the same part, setting one pick's owner to 0. That makes six
  // edits for each team; round 1 is left as it was.
  for (int r = 2; r <= 7; ++r)
    for (int s = 1; s <= gv::fuzz::LeagueTeams; ++s)
      noOpenPick += EditAt(static_cast<std::size_t>(gv::DraftFields::DraftPickOwnersByte + gv::DraftFields::PickElement(s, r)), 0);
  Seed("draft_log", "rounds-51-no-open-pick", noOpenPick + EditAt(2, 51));
  Seed("draft_log", "rounds-255-no-open-pick", noOpenPick + EditAt(2, 255));
  Seed("draft_log", "computer-managers", EditAt(19207, 1, 1) + EditAt(19209, 1, 1));
  // 193 is one past the highest team number, 192, and 250 is well past it.
  Seed("draft_log", "pick-owner-250", EditAt(7, 250) + EditAt(8, 193));
  Seed("draft_log", "state-cut-short", CutTo(1));
  Seed("draft_log", "texts-raw-short", JoinParts({"", "Rpicks"}));
  Seed("draft_log", "both-empty", JoinParts({"R", "R"}));
}

// The peer harness's templates: the messages its writers build (in this order), then one of
// every kind of the catalogue padded to its length.
enum Built : uint8_t {
  // The values are the bytes written into the scripts, so the order must stay that of the
  // harness's templates: GameComing is 0 and KickCall 14. A new message goes in at the same place
  // in both, and BuiltCount, 15 now, must stay last because KindOnly counts on from it.
  GameComing, Meter, Scout, Weather, Playbox, LineupVisitors, LineupHome, Scoreboard, StatsUpdate, Referee,
  Penalty, PlayByPlay, OffenseCall, DefenseCall, KickCall, BuiltCount
};
// Gives the script byte of a catalogue kind: the kind at index 0 is 15, the next 16. The result
// must stay below 0xFC, since the scripts below use 0xFC to 0xFE for edited, cut and raw messages.
// A kind missing from the catalogue ends the run, so a renamed kind is noticed here.
uint8_t KindOnly(const std::string& kind) {
  const auto& catalogue = gv::MessageCatalogue();
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (kind == catalogue[i].kind) return static_cast<uint8_t>(BuiltCount + i);
  gv::fuzz::Fail("no message kind " + kind);
}

// A script is one byte of flags and then one byte for each message. Bit 0 of the flags is 0 for
// the client's side and 1 for the host's; the next two bits choose the host's situation: 0 offense
// call, 1 defense call, 2 kickoff, 3 game start. The game start's flags are thus 7.
void PeerMessageSeeds() {
  auto script = [](uint8_t flags, std::initializer_list<uint8_t> ops) {
    std::string s(1, static_cast<char>(flags));
    for (uint8_t op : ops) s += static_cast<char>(op);
    return s;
  };
  const uint8_t accepted = KindOnly("CALLACCEPTED");
  const std::string setUp = script(0, {accepted, GameComing, Meter, Scout, Weather});
  Seed("peer_messages", "client-game-set-up", setUp);
  // setUp already carries the flags byte, so in the script appended here the first argument is no
  // flags but simply the next message, Playbox.
  Seed("peer_messages", "client-plays",
       setUp + script(Playbox, {PlayByPlay, Scoreboard, StatsUpdate, LineupVisitors, LineupHome, Referee,
                               KindOnly("GAMEDONE")}));
  // After 0xFC come the message to edit and the number of edits, 3, which must match the four-byte
  // groups added in the next line. Those groups hold zero bytes, hence their given lengths.
  std::string edited = setUp + "\xFC" + std::string(1, static_cast<char>(PlayByPlay)) + "\x03";
  edited += std::string("\x20\x00\x00\xFF", 4) + std::string("\x40\x00\x00\xFF", 4) + std::string("\x00\x01\x00\x99", 4);
  Seed("peer_messages", "client-play-edited", edited);
  Seed("peer_messages", "client-game-coming-cut",
       script(0, {accepted, 0xFD, GameComing, 0x00, 0x10, 0x00}));
  // 25, 0 is the length of the raw message, low byte first; it has to change with the text that
  // follows.
  Seed("peer_messages", "client-raw-unknown-kind", script(0, {accepted, 0xFE, 25, 0}) + "NOT-A-KIND           xyzw");
  Seed("peer_messages", "host-offense-call", script(1, {OffenseCall, Penalty}));
  Seed("peer_messages", "host-defense-call", script(1 | (1 << 1), {DefenseCall, LineupVisitors}));
  Seed("peer_messages", "host-kickoff", script(1 | (2 << 1), {KickCall, KindOnly("TIMEOUT")}));
  Seed("peer_messages", "host-game-start",
       script(1 | (3 << 1), {KindOnly("GAMEREADY"), KindOnly("CLIENT-ROSTER-READY"), KindOnly("CLIENTCOIN-RECEIVE")}));
}

// The first byte chooses the reader: 0 for the provider's text, which takes one more byte before
// the text, 1 for the "sis" rows and 2 for the games-played table.
void DataToolTextSeeds() {
  auto row = [](const std::string& first, int fields) {
    std::string r = first;
    for (int f = 2; f <= fields; ++f) r += "," + std::to_string(f);
    return r + "\r\n";
  };
  Seed("datatool_text", "provider-quoted", std::string("\0\x03", 2) + "\"a,b\", c ,d\r\n\r\n1,,3\n\"x\"\"y\",2,");
  Seed("datatool_text", "provider-cut-in-a-row", std::string("\0\x09", 2) + "1,2,3,4\n5,6");
  // Each row has 97 fields: row("Player", 97) runs "Player,2,3" up to 97. The quoted name holds a
  // comma of its own, so a reader that ignores quotes would count 98.
  std::string sis = row("Player", 97) + row("\"Smith, Al\"", 97) + row("Jones", 97);
  Seed("datatool_text", "sis-three-rows", "\x01" + sis);
  Seed("datatool_text", "sis-short-row", "\x01" + row("Player", 97) + row("Short", 40));
  Seed("datatool_text", "sis-empty", "\x01");
  // The literal is split after \x02 because the F of "First" is a hexadecimal digit and would be
  // read as part of the escape.
  Seed("datatool_text", "csv-games-played", "\x02" "First,Last,Team,Games\r\nJoe,Smith,ABC,12\r\n\"Al\",\"Jones\",XYZ,3\r\n");
  Seed("datatool_text", "csv-cut-in-a-row", "\x02" "First,Last,Team,Games\r\nJoe,Smith");
}

void ZipSeeds() {
  using namespace gv;
  namespace fs = std::filesystem;
  fuzz::StartInput();
  // The host's name for the drive's root: what PutDriveFile writes as C:\pack is the folder pack
  // below it, where the packer finds the files.
  const fs::path drive = fuzz::DriveHostFolder();
  fs::create_directories(drive / "pack" / "sub");
  fuzz::PutDriveFile("C:\\pack\\aaaa.txt", "first file of the archive\n");
  fuzz::PutDriveFile("C:\\pack\\sub\\bbbb.bin", std::string(300, '\x07'));
  LibZip zip;
  const std::string archive = (drive / "seed.zip").string();
  // The last argument is the folder the entry names are taken from, which makes them "aaaa.txt"
  // and "sub/bbbb.bin". The replacements below search for exactly these names.
  const ZipResult packed = zip.Pack(archive, {(drive / "pack" / "aaaa.txt").string(), (drive / "pack" / "sub" / "bbbb.bin").string()},
                                    (drive / "pack").string());
  if (!packed.ok) fuzz::Fail("the seed archive could not be packed: " + packed.error);
  std::ifstream in(archive, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Seed("zip", "two-files", bytes);
  Seed("zip", "cut-short", bytes.substr(0, bytes.size() / 2));
  Seed("zip", "empty", "");
  // The same archive naming its first entry "../a" and its second "/sub/bbb", in both headers.
  std::string climbing = bytes;
  // Old and new names are both 8 characters, so the name lengths and offsets in the archive's
  // headers stay true and only the names are wrong. The search can go on from the same place
  // because the new text doesn't contain the old.
  for (std::size_t at = climbing.find("aaaa.txt"); at != std::string::npos; at = climbing.find("aaaa.txt", at))
    climbing.replace(at, 8, "../a.txt");
  for (std::size_t at = climbing.find("sub/bbbb"); at != std::string::npos; at = climbing.find("sub/bbbb", at))
    climbing.replace(at, 8, "/sub/bbb");
  Seed("zip", "names-outside", climbing);
}

// The rows hold a week and two teams by name, so the names come from the opened league; made-up
// ones would all end like "unknown-team". names[0] is unused, as teams count from 1.
void ScheduleImportSeeds() {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  std::string names[5];
  for (int t = 1; t <= 4; ++t) names[t] = Trim(League.TeamCityNames[t]);
  Seed("schedule_import", "two-weeks", "1," + names[1] + "," + names[2] + "\r\n1," + names[3] + "," + names[4] +
                                          "\r\n2,\"" + names[2] + "\"," + names[3] + "\r\n");
  Seed("schedule_import", "unknown-team", "1," + names[1] + ",Nowhere\r\n");
  // 256 is the first number a week's single byte can't hold; cut to a byte it would be 0.
  Seed("schedule_import", "week-256", "256," + names[1] + "," + names[2] + "\r\n");
  // Ends after the first team, with neither a second team nor a line end.
  Seed("schedule_import", "cut-in-a-game", "1," + names[1]);
  Seed("schedule_import", "empty", "");
}


// ---- The league's own files that a game, the reports and the internet window read ----

const std::string Doubled = std::string("\xFF\xFF\xFF\0\xFF", 5);

void LeagueGameSeeds() {
  using namespace gv;
  using gv::fuzz::CutTo;
  using gv::fuzz::EditAt;
  fuzz::StartInput();
  fuzz::WriteTwoLeagueGames();
  const std::string scores = ReadFileBytes(std::string(fuzz::LeagueFolder) + "SCORES").value_or("");
  Seed("scores", "as-written", "");
  // A line of "SCORES" has 40 bytes, so byte 40 is the first of the second line.
  Seed("scores", "team-number-250", EditAt(40, 250));
  Seed("scores", "box-number-negative", EditAt(33, 0x00, 0x80));
  // 57 bytes are one whole line and 17 bytes of the second.
  Seed("scores", "cut-inside-a-record", "R" + scores.substr(0, 57));
  Seed("scores", "doubled-with-zeros", Doubled);
  Seed("scores", "raw-empty", "R");

  Seed("box_view", "as-written", "");
  Seed("box_view", "cut-to-4096", CutTo(1));
  Seed("box_view", "cut-to-nothing", CutTo(0));
  Seed("box_view", "doubled-with-zeros", Doubled);
  Seed("box_view", "visitors-250", EditAt(105, 250));
  Seed("box_view", "raw-short", "R" + std::string(10, 'x'));

  Seed("resume", "as-written", "");
  // 124 steps of 4,096 bytes; the next seed has one step more, 512,000.
  Seed("resume", "cut-to-507904", CutTo(124));
  Seed("resume", "cut-to-512000", CutTo(125));
  Seed("resume", "doubled-with-zeros", Doubled);
  Seed("resume", "visitors-250", EditAt(105, 250));
  Seed("resume", "raw-short", "R" + std::string(100, '\x01'));

  Seed("film", "as-written", "");
  Seed("film", "cut-to-nothing", CutTo(0));
  Seed("film", "doubled-twice", Doubled + Doubled);
  Seed("film", "raw-part-of-a-record", "R" + std::string(700, '\x02'));
  // Seven doublings make the film 128 times as long, enough to pass 600 plays.
  Seed("film", "doubled-past-600-plays", Doubled + Doubled + Doubled + Doubled + Doubled + Doubled + Doubled);
}

void LeagueBookSeeds() {
  using gv::fuzz::CutTo;
  using gv::fuzz::EditAt;
  Seed("record_book", "as-written", "");
  Seed("record_book", "cut-inside-a-record", CutTo(1));
  Seed("record_book", "doubled-with-zeros", Doubled);
  Seed("record_book", "value-negative", EditAt(0, 0x00, 0x80));
  Seed("record_book", "holder-of-ff", EditAt(2, 0xFF, 0xFF) + EditAt(4, 0xFF, 0xFF));
  Seed("record_book", "raw-empty", "R");

  Seed("leader_boards", "as-written", "");
  Seed("leader_boards", "cut-to-4096", CutTo(1));
  Seed("leader_boards", "doubled-with-zeros", Doubled);
  // The numbers are two bytes each, so 2 * 31 steps over 31 of them; 00 80 makes the one there
  // -32,768.
  Seed("leader_boards", "team-number-negative", EditAt(10572 + 2 * 31, 0x00, 0x80));
  Seed("leader_boards", "raw-ff", "R" + std::string(1000, '\xFF'));
  Seed("leader_boards", "raw-empty", "R");

  Seed("playoffs", "as-written", "");
  Seed("playoffs", "cut-to-4096", CutTo(1));
  Seed("playoffs", "doubled-with-zeros", Doubled);
  Seed("playoffs", "teams-250", EditAt(1, 250, 250) + EditAt(20, 250, 250) + EditAt(40, 250, 250));
  Seed("playoffs", "raw-ff", "R" + std::string(1480, '\xFF'));
  Seed("playoffs", "raw-empty", "R");

  Seed("address_book", "as-written", "");
  Seed("address_book", "cut-to-8192", CutTo(2));
  Seed("address_book", "cut-to-12288", CutTo(3));
  Seed("address_book", "doubled-with-zeros", Doubled);
  Seed("address_book", "header-of-ff", EditAt(0, 0xFF, 0xFF) + EditAt(12, 0xFF, 0xFF));
  Seed("address_book", "raw-empty", "R");

  // The first byte chooses the file the rest of the input edits. EditAt's offsets count within
  // that file, so the byte in front doesn't shift them.
  const std::string coaches(1, '\0'), plans(1, '\1'), misc(1, '\2');
  Seed("coach_plan", "coaches-as-written", coaches);
  Seed("coach_plan", "plans-as-written", plans);
  Seed("coach_plan", "misc-as-written", misc);
  Seed("coach_plan", "coaches-cut-to-4096", coaches + CutTo(1));
  Seed("coach_plan", "plans-cut-to-nothing", plans + CutTo(0));
  Seed("coach_plan", "plans-doubled", plans + Doubled);
  Seed("coach_plan", "plans-markers-ff", plans + EditAt(10000 + 103, 0xFF) + EditAt(10000 + 3, 200, 200));
  Seed("coach_plan", "misc-cut-inside-team-2", misc + "R" + gv::fuzz::OriginalLeagueFile(gv::TeamMiscFileName).substr(0, 1500));
  Seed("coach_plan", "misc-raw-short", misc + "R" + std::string(1500, '\x07'));
  Seed("coach_plan", "coaches-raw-empty", coaches + "R");
}

}  // namespace

// The journal harness builds its journal with the program's own journal writer from entries:
// kind, path length, path, offset (two bytes), data length, data; 'X' and a count cut that
// many bytes from the journal's end. After a first '!' the bytes are the journal as they are.
std::string JournalEntry(char kind, const std::string& path, int offset, const std::string& data) {
  // JournalEntry('R', "SKED", 0, "abc") gives 12 bytes: R, 4, SKED, 0, 0, 3, abc. Both lengths are
  // single bytes, so path and data may have at most 255 characters each, and the offset at most
  // 65,535.
  return std::string(1, kind) + static_cast<char>(path.size()) + path + static_cast<char>(offset & 0xFF) +
         static_cast<char>((offset >> 8) & 0xFF) + static_cast<char>(data.size()) + data;
}

void JournalSeeds() {
  Seed("journal", "rollback-of-a-team-file",
       JournalEntry('L', "TEAMS", 100, "") + JournalEntry('R', "TEAMS", 10, "old bytes") +
           JournalEntry('C', "NEWFILE", 0, ""));
  // The cut of 5 bytes at the end falls in the last entry, so the first one is still whole.
  Seed("journal", "torn-last-entry", JournalEntry('R', "SKED", 0, "abc") + JournalEntry('R', "SCORES", 80, "defgh") + "X\x05");
  Seed("journal", "unknown-kind", JournalEntry('Q', "SKED", 0, "abc"));
  Seed("journal", "absolute-path", JournalEntry('R', "/etc/passwd", 0, "x"));
  Seed("journal", "climbs-out",
       JournalEntry('R', "../../outside-the-league.txt", 0, "changed") + JournalEntry('L', "SKED", 0, ""));
  Seed("journal", "through-a-link",
       JournalEntry('R', "LINK", 0, "changed") + JournalEntry('C', "UP/outside-the-league.txt", 0, ""));
  Seed("journal", "file-in-a-missing-folder", JournalEntry('R', "NoFolder/SKED", 0, "abc"));
  // With nothing after the "!" the journal is an empty file, not one the writer made without
  // entries.
  Seed("journal", "raw-empty", "!");
  Seed("journal", "raw-torn-header", "!GVJO");
  Seed("journal", "raw-garbage", "!GVJOURN2 not a journal of this folder");
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_corpus <corpus folder>\n");
    return 2;
  }
  // Must come before the first seed function, as Seed writes below this folder.
  g_out = argv[1];
  // Prepares the drive for the functions that read the demo league's files without a StartInput of
  // their own, LeagueOpenSeeds first among them. Those that change the drive or open the league
  // mostly start it again themselves.
  gv::fuzz::StartInput();
  LeagueOpenSeeds();
  TeamLoadSeeds();
  ScheduleSeeds();
  ProgramFolderSeeds();
  TextSeeds();
  GameImportSeeds();
  CoachImportSeeds();
  PlayerImportSeeds();
  EncyclopediaSeeds();
  DraftLogSeeds();
  PeerMessageSeeds();
  DataToolTextSeeds();
  ZipSeeds();
  ScheduleImportSeeds();
  LeagueGameSeeds();
  LeagueBookSeeds();
  JournalSeeds();
  std::printf("seed corpus written to %s\n", g_out.c_str());
  return 0;
}
