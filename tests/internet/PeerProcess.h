#pragma once
// The other side of an internet session for the end-to-end tests: the peer program started as
// a second process (its own drive, offscreen windows), and a raw TCP peer in the test itself
// that speaks bytes the test chooses. Everything runs on 127.0.0.1 and every wait is bounded.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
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

extern char** environ;

namespace gv::test {

namespace peer {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Process {
  pid_t pid = -1;
  fs::path out;
};

// `settings` ("NAME=value") are set in the program's environment over the test's own.
inline Process Start(const std::vector<std::string>& args, const fs::path& drive, const fs::path& out,
                     const std::vector<std::string>& settings = {}) {
  fs::create_directories(drive);
  std::vector<std::string> env = {"GRIDVANE_DRIVE=" + drive.string(), "QT_QPA_PLATFORM=offscreen",
                                  ChildAsanOptions()};
  env.insert(env.end(), settings.begin(), settings.end());
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& set : env) replaced = replaced || entry.rfind(set.substr(0, set.find('=') + 1), 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  std::vector<char*> argv, envp;
  std::vector<std::string> all = {BuiltProgram("GRIDVANE_TEST_INTERNET_PEER").string()};
  all.insert(all.end(), args.begin(), args.end());
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string errors = out.string() + ".err";
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Process p;
  p.out = out;
  if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) p.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return p;
}

// Another program the build made, with `args`, its output to `out`.
inline Process StartProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& out) {
  std::vector<std::string> all = {program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string errors = out.string() + ".err";
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Process p;
  p.out = out;
  if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) p.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return p;
}

// The exit code, -2 for a signal, or -1 when the process had to be stopped at the limit.
inline int Finish(Process& p, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  int status = 0;
  while (Clock::now() < end) {
    if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
      p.pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(p.pid, SIGKILL);
  waitpid(p.pid, &status, 0);
  p.pid = -1;
  return -1;
}

// Still running (not exited, not killed by a fault).
inline bool Alive(Process& p) {
  if (p.pid <= 0) return false;
  int status = 0;
  if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
    p.pid = -1;
    return false;
  }
  return true;
}

inline void Stop(Process& p) {
  if (p.pid <= 0) return;
  kill(p.pid, SIGKILL);
  int status = 0;
  waitpid(p.pid, &status, 0);
  p.pid = -1;
}

inline std::string Output(const Process& p) {
  std::ifstream in(p.out);
  std::stringstream s;
  s << in.rdbuf();
  std::ifstream err(p.out.string() + ".err");
  std::stringstream e;
  e << err.rdbuf();
  return s.str() + (e.str().empty() ? "" : "\n--- stderr:\n" + e.str().substr(0, 4000));
}

inline std::vector<std::string> Lines(const Process& p) {
  std::ifstream in(p.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits until the output holds a line equal to `line` (or starting with it, when `prefix`),
// after the first `from` lines. The index of that line, or -1 at the limit.
inline int WaitForLine(const Process& p, const std::string& line, std::chrono::milliseconds limit, int from = 0,
                       bool prefix = false) {
  const auto end = Clock::now() + limit;
  for (;;) {
    const std::vector<std::string> lines = Lines(p);
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      const std::string& l = lines[static_cast<std::size_t>(i)];
      if (prefix ? l.rfind(line, 0) == 0 : l == line) return i;
    }
    if (Clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The last value the watcher printed for `what` ("accept", "host", ...), "" for none.
inline std::string LastValue(const Process& p, const std::string& what) {
  std::string value;
  for (const std::string& l : Lines(p))
    if (l.rfind(what + " ", 0) == 0) value = l.substr(what.size() + 1);
  return value;
}

inline std::string ReadPort(const fs::path& portFile, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (!fs::exists(portFile) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::string port;
  std::ifstream(portFile) >> port;
  return port;
}

// A raw TCP peer on 127.0.0.1.
class Raw {
 public:
  Raw() = default;
  explicit Raw(int fd) : fd_(fd) {}
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  Raw(Raw&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Raw& operator=(Raw&& o) noexcept {
    if (this != &o) {
      Close();
      fd_ = o.fd_;
      closed_ = o.closed_;
      o.fd_ = -1;
    }
    return *this;
  }
  ~Raw() { Close(); }

  bool Connect(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  bool Send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Reads until `count` bytes came, the peer closed, or the limit passed.
  std::string Read(std::size_t count, std::chrono::milliseconds limit) {
    std::string got;
    const auto end = Clock::now() + limit;
    while (got.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) break;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buf[65536];
      const ssize_t n = recv(fd_, buf, std::min(sizeof buf, count - got.size()), 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }
  // Reads what comes until the peer closes or the limit passes; true when it closed.
  bool ReadUntilClosed(std::chrono::milliseconds limit, std::string* got = nullptr) {
    std::string all = Read(static_cast<std::size_t>(1) << 30, limit);
    if (got) *got = all;
    return closed_;
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  bool closed_ = false;
};

// A listening socket on 127.0.0.1 at a port the system chooses.
class RawListener {
 public:
  RawListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = 0;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~RawListener() {
    if (fd_ >= 0) close(fd_);
  }
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;
  int Port() const { return port_; }
  // The next caller, or an unconnected peer at the limit.
  Raw Accept(std::chrono::milliseconds limit) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return Raw();
    return Raw(accept(fd_, nullptr, nullptr));
  }
  // The next caller's descriptor (the caller's to close), or -1 at the limit.
  int AcceptFd(std::chrono::milliseconds limit) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return -1;
    return accept(fd_, nullptr, nullptr);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace peer
}  // namespace gv::test
