// Every command-line tool the build makes, run as a user runs it: what it cannot use (an option
// it does not know, a path that is not there, a league with a damaged or missing file) is told on
// standard error, naming it, with a status other than 0, and nothing is written anywhere: not in
// the drive, the home folder or the folder it was started in.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/BuildFolders.h"
#include "support/SmallDisk.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A tool by its file name beside the program, or by the variable naming it.
fs::path ToolPath(const std::string& name) {
  if (name == "mediagen") return test::BuiltProgram("GRIDVANE_TEST_MEDIAGEN");
  if (name == "manualpdf") return test::BuiltProgram("GRIDVANE_TEST_MANUALPDF");
  return test::BuiltProgram("GRIDVANE_TEST_PROGRAM").parent_path() / name;
}

struct ToolRun {
  bool ended = false;
  int status = -1;
  std::string out, err;
};

// The drive, home, data and working folders of one run, all under one root of this test.
class ToolRoot {
 public:
  explicit ToolRoot(const std::string& name)
      : root_(fs::temp_directory_path() / ("gv-tools-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const char* sub : {"drive", "home", "work", "xdg"}) fs::create_directories(root_ / sub);
  }
  ~ToolRoot() { fs::remove_all(root_); }
  const fs::path& Root() const { return root_; }
  fs::path Drive() const { return root_ / "drive"; }
  fs::path Work() const { return root_ / "work"; }

  ToolRun Start(const std::string& tool, const std::vector<std::string>& arguments, int seconds = 60,
                const std::map<std::string, std::string>& variables = {}) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GRIDVANE_DRIVE", QString::fromStdString(Drive().string()));
    env.insert("HOME", QString::fromStdString((root_ / "home").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((root_ / "xdg").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : variables) env.insert(QString::fromStdString(name), QString::fromStdString(value));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(Work().string()));
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    process.start(QString::fromStdString(ToolPath(tool).string()), args);
    ToolRun run;
    if (!process.waitForStarted(10000)) return run;
    run.ended = process.waitForFinished(seconds * 1000);
    if (!run.ended) {
      process.kill();
      process.waitForFinished(5000);
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
  }

  // Every file and folder under the root with its bytes ("<folder>" for a folder).
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      const std::string name = fs::relative(entry.path(), root_).string();
      if (entry.is_directory()) {
        found[name] = "<folder>";
      } else {
        std::ifstream in(entry.path(), std::ios::binary);
        found[name] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    }
    return found;
  }

 private:
  fs::path root_;
};

// The names that differ between two listings of a root.
std::string Changed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changed;
  for (const auto& [name, bytes] : after) {
    const auto was = before.find(name);
    if (was == before.end()) changed += " made " + name + ";";
    else if (was->second != bytes) changed += " changed " + name + ";";
  }
  for (const auto& [name, bytes] : before)
    if (after.count(name) == 0) changed += " removed " + name + ";";
  return changed;
}

// ---- Options and paths a tool cannot use ----

struct Refusal {
  const char* tool;
  std::vector<std::string> arguments;
  std::string named;  // what standard error must name
};

TEST(CommandLineTools, AnUnknownOptionOrAMissingPathIsToldNamedWithAFailingStatusAndNothingIsWritten) {
  // A folder that is not there, inside the run's own root: a tool that made it would be seen.
  const std::string gone = "{gone}";
  const std::vector<Refusal> cases = {
      {"gridvane", {"--bogus"}, "--bogus"},
      {"gridvane", {"-bogus"}, "-bogus"},
      {"gridvane", {gone}, gone},
      {"gridvane", {gone + "/Demo League"}, gone + "/Demo League"},
      {"gridvane_demo", {"--version"}, "--version"},
      {"gridvane_demo", {gone}, gone},
      {"gridvane_check", {"--version"}, "--version"},
      {"gridvane_check", {gone}, gone},
      {"gridvane_check", {"--bogus", gone}, "--bogus"},
      {"gridvane_replay_report", {"--version"}, "--version"},
      {"gridvane_replay_report", {"--seeds=five"}, "--seeds"},
      {"gridvane_replay_report", {gone}, gone},
      {"gridvane_replay_report", {"--csv", gone}, gone},
      {"gridvane_replay_report", {"--csv=no"}, "--csv takes no value"},
      {"gridvane_phrases", {"--version"}, "--version"},
      {"gridvane_phrases", {"-x"}, "-x"},
      {"gridvane_phrases", {gone + "/FBpbp.FBp"}, gone},
      {"gridvane_phrases", {"FBpbp.FBp", gone + "/FBpbp"}, gone},
      {"gridvane_screenshots", {"--version"}, "--version"},
      {"gridvane_screenshots", {gone + "/shots"}, gone},
      {"mediagen", {"--version"}, "--version"},
      {"mediagen", {"--league", gone}, gone},
      {"mediagen", {"--league"}, "--league"},
      {"manualpdf", {"--version"}, "--version"},
      {"manualpdf", {"manual.pdf", "Manual", "2026", gone + "/chapter.md"}, gone + "/chapter.md"},
      {"manualpdf", {gone + "/manual.pdf", "Manual", "2026", "chapter.md"}, gone},
  };
  for (const Refusal& c : cases) {
    std::string line = c.tool;
    for (const std::string& a : c.arguments) line += " " + a;
    SCOPED_TRACE(line);
    ToolRoot root(c.tool);
    const std::string there = (root.Root() / "gone").string();
    const auto placed = [&](std::string text) {
      const std::size_t at = text.find(gone);
      return at == std::string::npos ? text : text.replace(at, gone.size(), there);
    };
    std::vector<std::string> arguments;
    for (const std::string& a : c.arguments) arguments.push_back(placed(a));
    const std::string named = placed(c.named);
    // A chapter that is there, for the document maker's cases that name a missing path beside it.
    std::ofstream(root.Work() / "chapter.md") << "# A chapter\n\nIts text.\n";
    const auto before = root.Contents();
    const ToolRun run = root.Start(c.tool, arguments, 30);
    EXPECT_TRUE(run.ended) << "it did not end by itself (it went on as if nothing was given)";
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.status, -1) << "it crashed";
    EXPECT_NE(run.err.find(named), std::string::npos) << "stderr: " << run.err;
    EXPECT_NE(run.err.find(std::string(c.tool) + ": "), std::string::npos) << "stderr: " << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Changed(before, root.Contents()), "");
  }
}

// ---- A league the tools cannot read ----

const char* const LeagueFolder = "tolvenmark-data/football/Seasons/Demo League";

// What a tool says a league cannot be read for: its standard error after "cannot be checked: "
// or "cannot be read: ", without the line's end.
std::string Reason(const std::string& err) {
  for (const char* lead : {"cannot be checked: ", "cannot be read: "}) {
    const std::size_t at = err.find(lead);
    if (at == std::string::npos) continue;
    const std::string rest = err.substr(at + std::string(lead).size());
    return rest.substr(0, rest.find('\n'));
  }
  return "";
}

struct Damage {
  const char* name;
  const char* file;  // the league file damaged
  bool missing;      // removed; else its bytes replaced by random ones, as many as it had
};

class DamagedLeague : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedLeague, EveryToolThatReadsItGivesTheCheckersReasonNamingTheFileWithStatusTwoAndWritesNothing) {
  const Damage& damage = GetParam();
  ToolRoot root(std::string("league-") + damage.name);
  const ToolRun demo = root.Start("gridvane_demo", {});
  ASSERT_EQ(demo.status, 0) << demo.err;
  const fs::path league = root.Drive() / LeagueFolder;
  const fs::path file = league / damage.file;
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  if (damage.missing) {
    fs::remove(file);
  } else {
    const auto size = fs::file_size(file);
    std::mt19937 dice(20250000);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(dice() & 0xFF);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_EQ(fs::file_size(file), size);
  }
  const auto before = root.Contents();

  const ToolRun check = root.Start("gridvane_check", {league.string()});
  EXPECT_EQ(check.status, 2) << check.out << check.err;
  const std::string reason = Reason(check.err);
  EXPECT_NE(reason.find(damage.file), std::string::npos) << "gridvane_check: " << check.err;

  for (const std::vector<std::string>& tool :
       {std::vector<std::string>{"gridvane_replay_report", league.string()},
        std::vector<std::string>{"gridvane_replay_report", "--csv", league.string()},
        std::vector<std::string>{"mediagen", "--league", league.string()}}) {
    SCOPED_TRACE(tool.front() + " " + tool[1]);
    const ToolRun run = root.Start(tool.front(), std::vector<std::string>(tool.begin() + 1, tool.end()));
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_EQ(Reason(run.err), reason) << run.err;
    EXPECT_NE(run.err.find(league.string()), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << "figures made from a league that cannot be read";
  }
  EXPECT_EQ(Changed(before, root.Contents()), "");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedLeague,
                         ::testing::Values(Damage{"RosterGarbled", "FB3.1", false},
                                           Damage{"RosterMissing", "FB3.1", true},
                                           Damage{"TeamsGarbled", "TEAMS", false},
                                           Damage{"TeamsMissing", "TEAMS", true}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The same tools on the whole league read it: the refusals above are the league's, not the tools'.
TEST(CommandLineTools, TheWholeDemoLeagueIsReadByEveryToolThatReadsALeague) {
  ToolRoot root("league-whole");
  ASSERT_EQ(root.Start("gridvane_demo", {}).status, 0);
  const std::string league = (root.Drive() / LeagueFolder).string();
  const ToolRun check = root.Start("gridvane_check", {league});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  const ToolRun report = root.Start("gridvane_replay_report", {league});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out, "");
  // The demo writer drew the teams' pictures; without them the media maker draws them again.
  for (const char* pictures : {"TeamLogos", "Uniforms"})
    fs::remove_all(root.Drive() / "tolvenmark-data/football" / pictures);
  const ToolRun media = root.Start("mediagen", {"--league", league});
  EXPECT_EQ(media.status, 0) << media.err;
  EXPECT_NE(media.out.find("mediagen: drew "), std::string::npos) << media.out;
}

// ---- The demo writer and a league that is there ----

// The files of a folder under the root, by their paths relative to it, with their bytes.
std::map<std::string, std::string> FilesUnder(const ToolRoot& root, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& [name, bytes] : root.Contents())
    if (name.rfind(folder + "/", 0) == 0) files[name.substr(folder.size() + 1)] = bytes;
  return files;
}

std::string Names(const std::map<std::string, std::string>& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += name + " ";
  return names;
}

const char* const SeasonsFolder = "drive/tolvenmark-data/football/Seasons";

TEST(CommandLineTools, TheDemoWriterKeepsALeagueThereAndReplacesItWholeOnlyWhenTold) {
  ToolRoot root("demo-again");
  ASSERT_EQ(root.Start("gridvane_demo", {}).status, 0);
  const std::string leagueName = std::string("drive/") + LeagueFolder;
  const auto demo = FilesUnder(root, leagueName);
  ASSERT_GT(demo.size(), 20u) << Names(demo);
  // The league as a user leaves it once games are played: results, records and films the demo
  // never writes, and a roster the games changed.
  const fs::path league = root.Drive() / LeagueFolder;
  for (const char* played : {"SCORES", "RECORDS", "BIGGAME", "FbLeaders"})
    std::ofstream(league / played, std::ios::binary) << "week 1 of " << played;
  fs::create_directories(league / "Films");
  std::ofstream(league / "Films" / "Game 1", std::ios::binary) << "a film";
  {
    std::fstream roster(league / "FB3.1", std::ios::binary | std::ios::in | std::ios::out);
    roster.seekp(40);
    roster.put('\x7f');
  }
  const auto before = root.Contents();

  const ToolRun again = root.Start("gridvane_demo", {});
  EXPECT_EQ(again.status, 2) << again.out << again.err;
  EXPECT_NE(again.err.find("gridvane_demo: "), std::string::npos) << again.err;
  EXPECT_NE(again.err.find(league.string()), std::string::npos) << again.err;
  EXPECT_NE(again.err.find("--replace"), std::string::npos) << again.err;
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(Changed(before, root.Contents()), "");

  const ToolRun replaced = root.Start("gridvane_demo", {"--replace"});
  EXPECT_EQ(replaced.status, 0) << replaced.out << replaced.err;
  const auto after = FilesUnder(root, leagueName);
  EXPECT_EQ(Names(after), Names(demo)) << "nothing of the played league is kept, nothing of the demo lost";
  EXPECT_TRUE(after == demo) << "the replaced league is the demo league as first written";
  // Nothing beside it: no build or set-aside folder of the swap.
  std::string beside;
  for (const auto& entry : fs::directory_iterator(root.Root() / SeasonsFolder)) beside += entry.path().filename().string() + " ";
  EXPECT_EQ(beside, "Demo League ");
  // The replaced league is whole: the league check finds it adding up.
  const ToolRun check = root.Start("gridvane_check", {league.string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST(CommandLineTools, TheDemoLeagueIsWrittenWithItsTeamsLogosAndUniforms) {
  ToolRoot root("demo-pictures");
  const ToolRun demo = root.Start("gridvane_demo", {});
  ASSERT_EQ(demo.status, 0) << demo.err;
  // Each team's logo and its road and home plates, as pictures (JPEG or PNG by their first bytes).
  for (const auto& [folder, count] : {std::pair<std::string, std::size_t>{"TeamLogos", 8}, {"Uniforms", 16}}) {
    const auto pictures = FilesUnder(root, "drive/tolvenmark-data/football/" + folder);
    EXPECT_EQ(pictures.size(), count) << folder << ": " << Names(pictures);
    for (const auto& [name, bytes] : pictures) {
      const bool jpeg = bytes.rfind("\xff\xd8\xff", 0) == 0, png = bytes.rfind("\x89PNG", 0) == 0;
      EXPECT_TRUE(jpeg || png) << folder << "/" << name << " is no picture";
    }
  }
}

TEST(CommandLineTools, TheDemoWriterOnAFullDiskLeavesNoLeagueOrTheOldOneWhole) {
  ToolRoot root("demo-full");
  test::SmallDisk disk;
  if (!disk.Mount(root.Drive(), 16 << 20)) GTEST_SKIP() << disk.problem;
  ASSERT_EQ(root.Start("gridvane_demo", {}).status, 0);
  const std::string leagueName = std::string("drive/") + LeagueFolder;
  const fs::path league = root.Drive() / LeagueFolder;
  std::ofstream(league / "SCORES", std::ios::binary) << "week 1";
  const auto played = FilesUnder(root, leagueName);

  // Room for part of a league: the new one does not take the old one's place.
  ASSERT_TRUE(disk.LeaveFree(512 << 10)) << disk.problem;
  const ToolRun replace = root.Start("gridvane_demo", {"--replace"});
  EXPECT_EQ(replace.status, 1) << replace.out << replace.err;
  EXPECT_NE(replace.err.find(league.string()), std::string::npos) << replace.err;
  EXPECT_EQ(replace.out, "");
  EXPECT_TRUE(FilesUnder(root, leagueName) == played) << Names(FilesUnder(root, leagueName));
  std::string beside;
  for (const auto& entry : fs::directory_iterator(root.Root() / SeasonsFolder)) beside += entry.path().filename().string() + " ";
  EXPECT_EQ(beside, "Demo League ");

  // No league there: a failed one leaves no folder at all.
  fs::remove_all(league);
  ASSERT_TRUE(disk.LeaveFree(512 << 10)) << disk.problem;
  const ToolRun first = root.Start("gridvane_demo", {});
  EXPECT_EQ(first.status, 1) << first.out << first.err;
  EXPECT_NE(first.err.find(league.string()), std::string::npos) << first.err;
  EXPECT_EQ(first.out, "");
  EXPECT_TRUE(fs::is_empty(root.Root() / SeasonsFolder)) << Names(FilesUnder(root, SeasonsFolder));
}

// The media maker draws a league's pictures into two folders of its data tree: one that takes
// no files is told before either gets a picture.
TEST(CommandLineTools, TheMediaMakerOnALeagueWhosePictureFolderCannotBeWrittenDrawsNothing) {
  for (const char* unwritable : {"TeamLogos", "Uniforms"}) {
    SCOPED_TRACE(unwritable);
    ToolRoot root(std::string("media-") + unwritable);
    ASSERT_EQ(root.Start("gridvane_demo", {}).status, 0);
    const fs::path tree = root.Drive() / "tolvenmark-data/football";
    for (const char* pictures : {"TeamLogos", "Uniforms"}) {
      fs::remove_all(tree / pictures);
      fs::create_directories(tree / pictures);
    }
    test::SmallDisk readOnly;
    if (!readOnly.Mount(tree / unwritable, 1 << 20)) GTEST_SKIP() << readOnly.problem;
    ASSERT_EQ(::mount("gvtest", (tree / unwritable).c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    const auto before = root.Contents();
    const ToolRun run = root.Start("mediagen", {"--league", (root.Drive() / LeagueFolder).string()});
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find((tree / unwritable).string()), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Changed(before, root.Contents()), "");
  }
}

// ---- A tool stopped ----

// The replay report plays its seasons on drives in the temporary folder; stopped by Ctrl-C or
// SIGTERM part-way, it leaves nothing there.
TEST(CommandLineTools, TheReplayReportStoppedPartWayLeavesNothingInTheTemporaryFolder) {
  for (const int stop : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(stop == SIGINT ? "SIGINT" : "SIGTERM");
    ToolRoot root("replay-stopped");
    const fs::path temporary = root.Root() / "tmp";
    fs::create_directories(temporary);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", QString::fromStdString(temporary.string()));
    env.insert("HOME", QString::fromStdString((root.Root() / "home").string()));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(root.Work().string()));
    process.start(QString::fromStdString(ToolPath("gridvane_replay_report").string()), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // Stopped once its season is under way: a league written on its drive.
    bool playing = false;
    for (int i = 0; i < 600 && !playing && process.state() == QProcess::Running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::error_code ec;
      for (const auto& entry : fs::recursive_directory_iterator(temporary, ec))
        if (entry.path().filename() == "SKED2") playing = true;
    }
    ASSERT_TRUE(playing) << "no season was started in " << temporary;
    ::kill(static_cast<pid_t>(process.processId()), stop);
    ASSERT_TRUE(process.waitForFinished(30000)) << "it went on after the signal";
    EXPECT_TRUE(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0) << "a stopped run ended as a success";
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "") << "a report of a season not played";
    std::string left;
    for (const auto& entry : fs::directory_iterator(temporary)) left += entry.path().filename().string() + " ";
    EXPECT_EQ(left, "") << "left in the temporary folder";
  }
}

// ---- Every path a tool writes into ----

// How a path given to a tool is wrong.
enum class PathFault { Missing, File, Unwritable };

struct PathCase {
  const char* tool;
  std::vector<std::string> arguments;  // "{bad}" is the wrong path, "{dir}" and "{dir2}" folders that take files
  std::map<std::string, std::string> variables;
  bool onlyRead = false;  // a league folder the tool reads: one that takes no files is no fault
};

TEST(CommandLineTools, EveryPathAToolWritesIntoIsCheckedBeforeAnythingIsWritten) {
  const std::vector<PathCase> cases = {
      {"mediagen", {"--icons", "{bad}"}, {}},
      {"mediagen", {"{bad}", "{dir}", "{dir2}"}, {}},
      {"mediagen", {"{dir}", "{bad}", "{dir2}"}, {}},
      {"mediagen", {"{dir}", "{dir2}", "{bad}"}, {}},
      {"gridvane_demo", {}, {{"GRIDVANE_DRIVE", "{bad}"}}},
      {"gridvane_phrases", {"{bad}/FBpbp.FBp"}, {}},
      {"gridvane_phrases", {"{dir}/FBpbp.FBp", "{bad}/FBpbp"}, {}},
      {"gridvane_replay_report", {"--teams=2", "--weeks=1"}, {{"TMPDIR", "{bad}"}}},
      {"manualpdf", {"{bad}/manual.pdf", "Manual", "2026", "chapter.md"}, {}},
      {"gridvane_screenshots", {"{bad}"}, {}},
      {"gridvane_screenshots", {"{bad}/shots"}, {}},
      {"gridvane_check", {"{bad}"}, {}, true},
      {"gridvane_replay_report", {"{bad}"}, {}, true},
      {"mediagen", {"--league", "{bad}"}, {}, true},
  };
  for (const PathFault fault : {PathFault::Missing, PathFault::File, PathFault::Unwritable}) {
    for (const PathCase& c : cases) {
      if (c.onlyRead && fault == PathFault::Unwritable) continue;
      const char* faultName = fault == PathFault::Missing ? "missing" : fault == PathFault::File ? "a file" : "read-only";
      std::string line = std::string(c.tool) + " (" + faultName + ")";
      for (const std::string& a : c.arguments) line += " " + a;
      for (const auto& [name, value] : c.variables) line += " " + name + "=" + value;
      SCOPED_TRACE(line);
      ToolRoot root(std::string("paths-") + c.tool);
      const fs::path bad = fault == PathFault::Missing ? root.Root() / "gone" / "folder"
                           : fault == PathFault::File  ? root.Root() / "a file"
                                                       : root.Root() / "read-only";
      test::SmallDisk readOnly;
      if (fault == PathFault::File) std::ofstream(bad) << "a file, not a folder\n";
      if (fault == PathFault::Unwritable) {
        fs::create_directories(bad);
        if (!readOnly.Mount(bad, 1 << 20)) GTEST_SKIP() << readOnly.problem;
        ASSERT_EQ(::mount("gvtest", bad.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
      }
      for (const char* folder : {"dir", "dir2"}) fs::create_directories(root.Root() / folder);
      std::ofstream(root.Work() / "chapter.md") << "# A chapter\n\nIts text.\n";
      const auto placed = [&](std::string text) {
        for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"{bad}", bad}, {"{dir2}", root.Root() / "dir2"},
                                         {"{dir}", root.Root() / "dir"}})
          for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), path.string());
        return text;
      };
      std::vector<std::string> arguments;
      for (const std::string& a : c.arguments) arguments.push_back(placed(a));
      std::map<std::string, std::string> variables;
      for (const auto& [name, value] : c.variables) variables[name] = placed(value);
      const auto before = root.Contents();
      const ToolRun run = root.Start(c.tool, arguments, 30, variables);
      EXPECT_TRUE(run.ended) << "it did not end by itself (it went on writing)";
      EXPECT_EQ(run.status, 2) << run.out << run.err;
      EXPECT_NE(run.err.find(std::string(c.tool) + ": "), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(bad.string()), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(Changed(before, root.Contents()), "");
    }
  }
}

}  // namespace
}  // namespace gv
