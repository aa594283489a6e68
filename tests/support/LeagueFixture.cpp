#include "support/LeagueFixture.h"

#include "platform/HostCopy.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <strings.h>
#include <utility>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "coaching/SnapSequencer.h"
#include "draft/PlayerSalary.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/ScheduleChanges.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Dice.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/JournalReset.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "stats/FinishGame.h"
#include "support/TestSupport.h"

namespace gv::test {

namespace {

namespace fs = std::filesystem;

void SelectTeam(int t, int s) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}

// ---- The league written once a program ----------------------------------------------------
// Writing the fixture league loads and saves every team twice; most of a league test's time
// went there. A program writes it once for each number of teams, keeps the drive's files and
// the program state the write left, and every later test that asks for the same league from
// a fresh start gets a copy of both. A test that changed anything the write reads (the drive,
// or one of the states below) before asking gets a real write.

// The program states the write reads or leaves changed, in memory as they stand: a test that
// touched any of them since its start gets a real write.
struct FixtureRawState {
  const void* at;
  std::size_t size;
};

// The fixture's copies of the program's state are the parent's alone: a child a test forks
// (to kill at a write, or to fill the disk there) runs the program's command on the program's
// own state and ends, and never reads them. Mapped apart and left out of a child's copy of the
// memory, they cost a fork nothing: at tens of megabytes each, they were most of what every
// fork copied. (Mapped on their own, no other allocation ever shares their pages.)
class ParentOnlyBytes {
 public:
  ParentOnlyBytes() = default;
  explicit ParentOnlyBytes(std::size_t size) : size_(size) {
    void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    ::madvise(at, size, MADV_DONTFORK);
    data_ = static_cast<char*>(at);
  }
  ParentOnlyBytes(ParentOnlyBytes&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  ParentOnlyBytes& operator=(ParentOnlyBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~ParentOnlyBytes() {
    if (data_ != nullptr) ::munmap(data_, size_);
  }
  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A copy of `T` in memory of the parent alone.
template <class T>
class ParentOnly {
 public:
  explicit ParentOnly(const T& from) : bytes_(sizeof(T)), object_(new (bytes_.data()) T(from)) {}
  ParentOnly(const ParentOnly&) = delete;
  ParentOnly& operator=(const ParentOnly&) = delete;
  ~ParentOnly() { object_->~T(); }
  const T& operator*() const { return *object_; }

 private:
  ParentOnlyBytes bytes_;
  T* object_;
};

std::vector<FixtureRawState> FixtureGuardedStates() {
  return {{&League, sizeof League},       {&Game, sizeof Game},
          {&Era, sizeof Era},             {&LeagueRules, sizeof LeagueRules},
          {&RulesDerived, sizeof RulesDerived}, {&Folders, sizeof Folders},
          {&Schedule, sizeof Schedule},   {&Salaries, sizeof Salaries},
          {&PlayerSummary, sizeof PlayerSummary}, {&Formulas, sizeof Formulas},
          {&Lineup, sizeof Lineup},       {&Session, sizeof Session},
          {&ProgramSettings, sizeof ProgramSettings}};
}

// What a write left: the drive's files (kept in a folder of their own) and the states.
struct FixtureTemplate {
  fs::path files;
  std::string driveRoot;  // the drive the files were written on, for the schedule's memory
  ParentOnly<LeagueState> league{League};
  ParentOnly<GameState> game{Game};
  ParentOnly<EraTableState> era{Era};
  LeagueRulesRecord rules = LeagueRules;
  RulesDerivedState derived = RulesDerived;
  FolderState folders = Folders;
  ScheduleState schedule = Schedule;
  SalaryState salaries = Salaries;
  PlayerSummaryState summary = PlayerSummary;
  FormulaState formulas = Formulas;
  LineupWorkState lineup = Lineup;
  ScheduleSaveMemory scheduleMemory = ScheduleSaveMemoryNow();
};

struct FixtureRun {
  // Set once the program has written the fixture: from then on every test's start is kept.
  bool used = false;
  bool startKept = false;
  bool writtenThisTest = false;
  std::vector<ParentOnlyBytes> start;
  std::map<int, std::unique_ptr<FixtureTemplate>> templates;
  // Where no league is kept from a test's start: the one the running test's restore wrote,
  // for its later restores (dropped at the next test's start).
  std::map<int, std::unique_ptr<FixtureTemplate>> thisTest;
  int copies = 0;
  fs::path folder;
  // A child process a test forks ends without touching the parent's templates.
  pid_t owner = ::getpid();

  ~FixtureRun() {
    std::error_code ec;
    if (!folder.empty() && ::getpid() == owner) fs::remove_all(folder, ec);
  }
};

FixtureRun& Run() {
  static FixtureRun run;
  return run;
}

fs::path FixtureDrive() {
  const auto root = DriveRoot('C');
  return root ? *root : fs::path();
}

bool FixtureStatesUntouched() {
  FixtureRun& run = Run();
  if (!run.startKept) return false;
  const std::vector<FixtureRawState> states = FixtureGuardedStates();
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (std::memcmp(run.start[i].data(), states[i].at, states[i].size) != 0) return false;
  }
  return true;
}

// The drive holds no file yet, and no folder the league's folders would be found in under
// another spelling (the write would use that folder, a copy would make its own).
bool FixtureDriveFresh(const fs::path& drive, const FixtureTemplate* from) {
  std::error_code ec;
  if (drive.empty() || !fs::is_directory(drive, ec)) return false;
  for (auto it = fs::recursive_directory_iterator(drive, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_directory(ec) || it->is_symlink(ec)) return false;
    if (!from) continue;
    const fs::path rel = it->path().lexically_relative(drive);
    if (fs::exists(from->files / rel, ec)) continue;
    // A folder the copy does not have under this exact name: different only in case, the
    // write would have found and used it.
    for (const auto& entry : fs::recursive_directory_iterator(from->files, ec)) {
      const std::string a = entry.path().lexically_relative(from->files).generic_string();
      const std::string b = rel.generic_string();
      if (a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0) return false;
    }
  }
  return !ec;
}

bool CopyFixtureTree(const fs::path& from, const fs::path& to) {
  return CopyHostTree(from, to, true, nullptr);
}

void KeepFixtureTemplate(int teams, const fs::path& drive, bool forThisTest = false) {
  FixtureRun& run = Run();
  if (run.folder.empty()) {
    run.folder = fs::temp_directory_path() / ("gridvane-fixture-" + std::to_string(::getpid()));
  }
  auto kept = std::make_unique<FixtureTemplate>();
  kept->files = run.folder / ((forThisTest ? "test-" : "") + std::to_string(teams));
  kept->driveRoot = drive.string();
  std::error_code ec;
  fs::remove_all(kept->files, ec);
  fs::create_directories(kept->files, ec);
  if (CopyFixtureTree(drive, kept->files)) (forThisTest ? run.thisTest : run.templates)[teams] = std::move(kept);
}

// False, with nothing in memory changed, when the files could not be copied.
bool PutBackFixtureTemplate(const FixtureTemplate& kept, const fs::path& drive) {
  std::error_code ec;
  if (!fs::is_directory(kept.files, ec) || !CopyFixtureTree(kept.files, drive)) return false;
  League = *kept.league;
  Game = *kept.game;
  Era = *kept.era;
  LeagueRules = kept.rules;
  RulesDerived = kept.derived;
  Folders = kept.folders;
  Schedule = kept.schedule;
  Salaries = kept.salaries;
  PlayerSummary = kept.summary;
  Formulas = kept.formulas;
  Lineup = kept.lineup;
  // The schedule's save memory names the file it was written to: the copy's now.
  ScheduleSaveMemory memory = kept.scheduleMemory;
  if (memory.SkedHostPath.rfind(kept.driveRoot, 0) == 0) {
    memory.SkedHostPath = drive.string() + memory.SkedHostPath.substr(kept.driveRoot.size());
  } else {
    memory = ScheduleSaveMemory{};
  }
  RestoreScheduleSaveMemory(std::move(memory));
  // The folders were made behind the file layer's back, and a write leaves no journal open.
  ForgetFolderMappings();
  ResetSaveJournal();
  return true;
}

void WriteFixtureLeagueFiles(int teams) {
  ASSERT_TRUE(WriteDemoLeague(FixtureLeagueFolder, teams)) << "the fixture league could not be written";
  Folders.LeagueFolder = FixtureLeagueFolder;
  // The fixture has no free agents and no draft log: a test that needs them writes its own.
  for (const char* file : {AgentsFileName, AgentsUsageFileName, DraftLogFileName, DraftLogTextFileName})
    DeleteFile(Folders.LeagueFolder + file);
  // The league-era table, as the program has it from its start: the team load measures the
  // players against the era of their seasons.
  LoadLeagueEraTable();
}

}  // namespace

void NoteFixtureTestStart() {
  FixtureRun& run = Run();
  run.writtenThisTest = false;
  run.startKept = false;
  run.thisTest.clear();
  if (!run.used) return;
  const std::vector<FixtureRawState> states = FixtureGuardedStates();
  run.start.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (run.start[i].size() != states[i].size) run.start[i] = ParentOnlyBytes(states[i].size);
    std::memcpy(run.start[i].data(), states[i].at, states[i].size);
  }
  run.startKept = true;
}

int FixtureTemplateCopies() { return Run().copies; }

void WriteFixtureLeagueFresh(int teams) {
  Run().used = true;
  Run().writtenThisTest = true;
  WriteFixtureLeagueFiles(teams);
}

void LoadTeamInto(int t, int s) {
  SelectTeam(t, s);
  LoadTeam();
}

FiledLineups ReadFiledLineups(int t) {
  FiledLineups f;
  const std::string raw = Session.RawModelLoad;
  Session.RawModelLoad = "Y";
  LoadTeamInto(t, 1);
  Session.RawModelLoad = raw;
  bool offense[OffenseFormationCount + 1][LineupSlotCount + 1] = {};
  bool defense[DefenseFormationCount + 1][LineupSlotCount + 1] = {};
  bool charted[14] = {};
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    if (id.TeamNumber != t) continue;
    ++f.players;
    const PlayerRatings& r = League.SlotPlayerRatings[1][p];
    for (int fo = 1; fo <= OffenseFormationCount; ++fo) {
      const int at = fo == 13 ? r.OffenseFormation13Position : r.OffenseFormationPositions[fo];
      if (at >= 1 && at <= LineupSlotCount) offense[fo][at] = true;
    }
    for (int fo = 1; fo <= DefenseFormationCount; ++fo) {
      const int at = fo == 16 ? r.DefenseFormation16Position : r.DefenseFormationPositions[fo];
      if (at >= 1 && at <= LineupSlotCount) defense[fo][at] = true;
    }
    f.kickers += id.PlaceKickerRole == 1;
    f.punters += id.PunterRole == 1;
    const PlayerTraits& traits = League.SlotPlayerTraits[1][p];
    const int ranks[14] = {traits.QbDepth(), traits.RbDepth(),    traits.BlockingBackDepth(), traits.WrDepth(),
                           traits.TeDepth(), traits.GuardDepth(), traits.CenterDepth(),       traits.TackleDepth(),
                           traits.DeDepth(), traits.DtDepth(),    traits.IlbDepth(),          traits.OlbDepth(),
                           traits.CbDepth(), traits.SafetyDepth()};
    for (int c = 0; c < 14; ++c) charted[c] = charted[c] || ranks[c] != 0;
  }
  for (int fo = 1; fo <= OffenseFormationCount; ++fo)
    for (int k = 1; k <= LineupSlotCount; ++k) f.emptyPlaces += !offense[fo][k];
  for (int fo = 1; fo <= DefenseFormationCount; ++fo)
    for (int k = 1; k <= LineupSlotCount; ++k) f.emptyPlaces += !defense[fo][k];
  for (bool c : charted) f.emptyCharts += !c;
  return f;
}

testing::AssertionResult FiledLineupsWhole(int t) {
  const FiledLineups f = ReadFiledLineups(t);
  if (f.emptyPlaces == 0 && f.kickers == 1 && f.punters == 1 && f.emptyCharts == 0)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "team " << t << " (" << f.players << " players) has in its files "
                                     << f.emptyPlaces << " empty lineup places, " << f.kickers << " kickers, "
                                     << f.punters << " punters and " << f.emptyCharts << " empty depth charts";
}

namespace {
// The light of a stored colour (red in the low byte), 0 to 255.
double Light(int32_t c) { return 0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF); }
bool StandsOut(int32_t text, int32_t back) { return std::abs(Light(text) - Light(back)) >= 125; }
}  // namespace

testing::AssertionResult ReadableAndOfItsSeason(int t, int year) {
  LoadTeamInto(t, 1);
  const TeamMisc& misc = League.TeamMiscRecords[t];
  const TeamGamePlan& plan = League.GamePlans[t];
  const int season = League.SlotTeam[1].SeasonYear;
  testing::AssertionResult fault = testing::AssertionFailure();
  fault << "team " << t << ": ";
  if (season != year) return fault << "season year " << season << ", not " << year;
  if (!StandsOut(misc.HomeTextColor, misc.HomeBackColor))
    return fault << "home text " << misc.HomeTextColor << " on " << misc.HomeBackColor;
  if (!StandsOut(misc.RoadTextColor, misc.RoadBackColor))
    return fault << "road text " << misc.RoadTextColor << " on " << misc.RoadBackColor;
  if (plan.PuntOnEarlyDowns != (year <= 1935 ? 1 : 0))
    return fault << "punt on early downs " << int{plan.PuntOnEarlyDowns} << " for " << year;
  if (plan.MiddleGuard != (year <= 1956 ? 1 : 0))
    return fault << "middle guard " << int{plan.MiddleGuard} << " for " << year;
  return testing::AssertionSuccess();
}

void SaveTeamFrom(int t, int s) {
  SelectTeam(t, s);
  (void)SaveTeam();  // a failed save shows its message, which the tests that fill the disk read
}

void WriteFixtureLeague(int teams) {
  FixtureRun& run = Run();
  const fs::path drive = FixtureDrive();
  const auto found = run.templates.find(teams);
  const FixtureTemplate* kept = found == run.templates.end() ? nullptr : found->second.get();
  const bool fromStart = !run.writtenThisTest && FixtureStatesUntouched() && FixtureDriveFresh(drive, kept);
  run.used = true;
  run.writtenThisTest = true;
  if (fromStart && kept && PutBackFixtureTemplate(*kept, drive)) {
    ++run.copies;
    return;
  }
  WriteFixtureLeagueFiles(teams);
  if (fromStart && !::testing::Test::HasFailure()) KeepFixtureTemplate(teams, drive);
}

void RestoreFixtureLeague(int teams) {
  FixtureRun& run = Run();
  const auto found = run.templates.find(teams);
  run.used = true;
  run.writtenThisTest = true;
  const fs::path drive = FixtureDrive();
  if (found != run.templates.end() && PutBackFixtureTemplate(*found->second, drive)) {
    ++run.copies;
    return;
  }
  const auto own = run.thisTest.find(teams);
  if (own != run.thisTest.end() && PutBackFixtureTemplate(*own->second, drive)) {
    ++run.copies;
    return;
  }
  WriteFixtureLeagueFiles(teams);
  if (!::testing::Test::HasFailure()) KeepFixtureTemplate(teams, drive, true);
}

std::map<std::string, std::string> LeagueFolderFiles() {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFiles(Folders.LeagueFolder)) {
    files[name] = ReadFileBytes(Folders.LeagueFolder + name).value_or(std::string());
  }
  return files;
}

void LoadFixtureGameTeams() {
  Folders.LeagueFolder = FixtureLeagueFolder;
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  for (int side = 1; side <= 2; ++side) {
    LoadTeamInto(side, side);
    BuildTeamLineups();
    AutofillTeamLineups();
  }
}

void PrepareScheduledComputerGame(int scheduleGame) {
  const ScheduleGame game = Schedule.ScheduleGames[scheduleGame];
  const int teams[3] = {0, game.VisitorTeam, game.HomeTeam};
  for (int side = 1; side <= 2; ++side) {
    LoadTeamInto(teams[side], side);
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Session.GameSessionActive = "Y";
  Session.GameType = "L";
  Game.ScheduledGame = "Y";
  Game.SelectedScheduleGame = scheduleGame;
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  EndOfGameServices.ShowGameOver = [] {};
}

void PlayScheduledComputerGame(int scheduleGame, uint64_t dice, uint64_t presentation) {
  PrepareScheduledComputerGame(scheduleGame);
  SeedRandom(dice);
  SeedPresentation(presentation);
  PrepareGameTeams();
  SetPlaybox();
  Folders.LeagueFolder = FixtureLeagueFolder;
  ASSERT_EQ(Game.GameFinished, "Y");
}

void PutPlayerOneOnTheOldRatingScale(int t) {
  LoadTeamInto(t, 1);
  PlayerIdentity& id = League.SlotPlayerIds[1][1];
  ASSERT_EQ(id.TeamNumber, t);
  id.OffensePosition = "";
  id.DefensePosition = "DE";
  id.RunDefenseBase = 4;
  id.PassRushBase = 3;
  id.PassDefenseBase = 1;
  League.SlotPlayerStats[RealStatSet][1][1].SeasonYearOffset = 125;
  PlayerRatings& ratings = League.SlotPlayerRatings[1][1];
  // A rating above the current scale marks the player for conversion at the team load (the
  // catch-rating check alone would otherwise mark him converted).
  ratings.RunDefense = 13;
  ratings.PassRush = 2;
  ratings.PassDefense = 2;
  ratings.RatingsConvertedMarker = 0;
  SaveTeamFrom(t, 1);
}

std::string FixtureLeagueFile(const std::string& name) { return std::string(FixtureLeagueFolder) + name; }

int64_t FixtureScoreBytes() { return std::max<int64_t>(FileLength(FixtureLeagueFile("SCORES")), 0); }

std::string ScheduleStatusOnDisk(long k) {
  RecordFile sked(FixtureLeagueFile("SKED"), ScheduleGame::RecordLength);
  ScheduleGame g;
  sked.ReadRecord(k, g);
  return g.Status;
}

}  // namespace gv::test
