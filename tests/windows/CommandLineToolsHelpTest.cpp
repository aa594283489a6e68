// Every command-line tool the build makes answers "--help" with how to use it, exits 0, and
// leaves the drive, the home folder and the folder it was started in as they were.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/BuildFolders.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Starts each listed tool as a process of its own, once for each spelling of the help flag, and
// judges it by its exit, its output and the folders it ran in. ToolPath finds the executable for a
// row of the table, and FilesUnder lists what the run left behind. The environment points the
// drive, home and data folders into a temporary root, so it has to be set before the process
// starts.
struct Tool {
  const char* name;     // its file name beside the program
  const char* variable;  // or the variable naming it, when it is built elsewhere
};

fs::path ToolPath(const Tool& tool) {
  // A row with a variable is found through it alone, and its name then serves only for the
  // messages and the usage check; the other tools lie in the main program's folder.
  if (tool.variable != nullptr) return test::BuiltProgram(tool.variable);
  return test::BuiltProgram("GRIDVANE_TEST_PROGRAM").parent_path() / tool.name;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) found.push_back(entry.path().string());
  return found;
}

TEST(CommandLineTools, HelpPrintsTheUsageAndWritesNothing) {
  const std::vector<Tool> tools = {{"gridvane", nullptr},
                                   {"gridvane_demo", nullptr},
                                   {"gridvane_check", nullptr},
                                   {"gridvane_replay_report", nullptr},
                                   {"gridvane_phrases", nullptr},
                                   {"gridvane_screenshots", nullptr},
                                   {"mediagen", "GRIDVANE_TEST_MEDIAGEN"},
                                   {"manualpdf", "GRIDVANE_TEST_MANUALPDF"}};
  for (const char* flag : {"--help", "-h"}) {
    for (const Tool& tool : tools) {
      SCOPED_TRACE(std::string(tool.name) + " " + flag);
      const fs::path path = ToolPath(tool);
      ASSERT_TRUE(fs::exists(path)) << path;
      // A drive, a home and a working folder of this run only, all empty.
      const fs::path root = fs::temp_directory_path() / ("gv-help-" + std::to_string(::getpid()));
      // The process id is the same for every round of the loops, so each round reuses this path
      // and must empty it first.
      fs::remove_all(root);
      for (const char* sub : {"drive", "home", "work", "xdg"}) fs::create_directories(root / sub);
      QProcess process;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("GRIDVANE_DRIVE", QString::fromStdString((root / "drive").string()));
      env.insert("HOME", QString::fromStdString((root / "home").string()));
      env.insert("XDG_DATA_HOME", QString::fromStdString((root / "xdg").string()));
      // Lets the tools that use Qt's windows start without a display.
      env.insert("QT_QPA_PLATFORM", "offscreen");
      process.setProcessEnvironment(env);
      process.setWorkingDirectory(QString::fromStdString((root / "work").string()));
      process.start(QString::fromStdString(path.string()), {QString::fromLatin1(flag)});
      ASSERT_TRUE(process.waitForStarted(10000));
      const bool ended = process.waitForFinished(60000);
      // A tool that ignores the flag and keeps running is killed, then waited for, so that no
      // process outlives its round.
      if (!ended) {
        process.kill();
        process.waitForFinished(5000);
      }
      EXPECT_TRUE(ended) << "it did not end by itself";
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), 0);
      const std::string out = process.readAllStandardOutput().toStdString();
      EXPECT_NE(out.find("usage: "), std::string::npos) << out;
      EXPECT_NE(out.find(tool.name), std::string::npos) << out;
      const std::vector<std::string> files = FilesUnder(root);
      std::vector<std::string> made;
      for (const std::string& f : files) {
        const fs::path p(f);
        // The four folders made above are expected; whatever else is found, file or folder, was
        // written by the tool.
        if (p != root / "drive" && p != root / "home" && p != root / "work" && p != root / "xdg") made.push_back(f);
      }
      // Names the first path and counts the rest: three paths give the first "and 2 more".
      EXPECT_TRUE(made.empty()) << "written: " << (made.empty() ? "" : made.front()) << " and " << made.size() - (made.empty() ? 0 : 1) << " more";
      fs::remove_all(root);
    }
  }
}

}  // namespace
}  // namespace gv
