// Two programs over a real connection on 127.0.0.1: a host and, one after the other, two
// callers, each in its own process with its own drive; every step is bounded in time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/BuildFolders.h"
#include "support/TestSupport.h"

// Runs a host program and two client programs as child processes and checks, from exit codes and
// printed lines, that each caller is accepted and leaves before the next one calls. Start launches
// a child with its standard output sent to a file, Output reads that file at any moment, even
// while the child runs, and Finish waits for the exit. The host's port travels through a file that
// the test polls for, so the host has to be started first.
extern char** environ;

namespace gv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Peer {
  pid_t pid = -1;
  fs::path out;
};

Peer Start(const std::vector<std::string>& args, const fs::path& drive, const fs::path& out) {
  fs::create_directories(drive);
  std::vector<std::string> env = {"GRIDVANE_DRIVE=" + drive.string(), "QT_QPA_PLATFORM=offscreen",
                                  test::ChildAsanOptions()};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The inherited values of these two names are dropped, so the child gets the drive set above
    // and not the test's own.
    if (entry.rfind("GRIDVANE_DRIVE=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0) env.push_back(entry);
  }
  std::vector<char*> argv, envp;
  std::vector<std::string> all = {test::BuiltProgram("GRIDVANE_TEST_INTERNET_PEER").string()};
  all.insert(all.end(), args.begin(), args.end());
  // The pointers lead into the strings of the vector, so it must be complete by now: a later
  // insertion could move them.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Peer p;
  p.out = out;
  // posix_spawn returns an error number on failure and may leave the pid unspecified, hence the
  // reset to -1 that callers test for.
  if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) p.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return p;
}

// The exit code, or -1 when the process had to be stopped at the limit.
int Finish(Peer& p, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  int status = 0;
  while (Clock::now() < end) {
    // With WNOHANG, waitpid gives 0 while the child still runs. A child ended by a signal gives
    // -2, so a crash differs from the time limit's -1.
    if (waitpid(p.pid, &status, WNOHANG) == p.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The pid must be a real child's: kill with -1 would signal every process the user may signal.
  // The blocking wait below then reaps the child.
  kill(p.pid, SIGKILL);
  waitpid(p.pid, &status, 0);
  return -1;
}

std::string Output(const Peer& p) {
  std::ifstream in(p.out);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PeerProcessTest, TwoCallersJoinOneAfterTheOtherAndTheHostSeesEachLeave) {
  const fs::path root = test::DriveC() / "peers";
  const fs::path portFile = root / "port";
  fs::create_directories(root);
  Peer host = Start({"host", portFile.string(), "2", "40"}, root / "host", root / "host.txt");
  ASSERT_GT(host.pid, 0);
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (!fs::exists(portFile) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(portFile)) << Output(host);
  std::string port;
  std::ifstream(portFile) >> port;
  ASSERT_FALSE(port.empty());

  for (int call = 1; call <= 2; ++call) {
    const std::string n = std::to_string(call);
    Peer client = Start({"client", port, "Tester", "20"}, root / ("client" + n), root / ("client" + n + ".txt"));
    ASSERT_GT(client.pid, 0);
    EXPECT_EQ(Finish(client, std::chrono::seconds(30)), 0) << Output(client) << "\nhost:\n" << Output(host);
    EXPECT_EQ(Output(client), "accepted\ndisconnected\n");
    // The host has seen this caller leave before the next one calls.
    const auto seen = Clock::now() + std::chrono::seconds(10);
    // Running out of time here fails nothing by itself; the exact comparison of the host's output
    // at the end shows a missing or misplaced "closed" line.
    while (Output(host).find("closed " + n) == std::string::npos && Clock::now() < seen)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(Finish(host, std::chrono::seconds(30)), 0) << Output(host);
  EXPECT_EQ(Output(host), "named Tester\naccepted\nclosed 1\nnamed Tester\naccepted\nclosed 2\n");
}

}  // namespace
}  // namespace gv
