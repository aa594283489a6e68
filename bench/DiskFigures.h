#pragma once
// What a game costs the disk and the memory, for the game and season benchmarks: the bytes the
// process wrote (the kernel's own count in /proc/self/io: `wchar` is every byte handed to a
// write call, `write_bytes` what reached the page cache of a disk-backed file system and will
// go to the disk, counted by whole pages), the forced writes (every fsync, fdatasync and
// syncfs of the file layer, counted where it makes them: platform/ForcedWrites.h) and the
// peak resident memory (VmHWM of /proc/self/status).
//
// The time a game takes is split as the scheduler saw it (/proc/self/schedstat, the benchmark
// being one thread): on a processor, waiting in the queue for one (a busy machine), and the
// rest of the wall time, when the program waited for something else (the disk, above all).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/ForcedWrites.h"

namespace gv::bench {

// The process's write figures so far.
struct DiskReading {
  int64_t writtenChars = 0;  // wchar
  int64_t writtenBytes = 0;  // write_bytes
  int64_t forcedWrites = 0;
  int64_t wallNs = 0;      // a steady clock
  int64_t onCpuNs = 0;     // schedstat: time on a processor
  int64_t queuedNs = 0;    // schedstat: time runnable, waiting for a processor
};

inline DiskReading ReadDisk() {
  DiskReading r;
  r.forcedWrites = ForcedWritesSoFar();
  r.wallNs = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  std::ifstream sched("/proc/self/schedstat");
  sched >> r.onCpuNs >> r.queuedNs;
  std::ifstream io("/proc/self/io");
  std::string name;
  int64_t value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") r.writtenChars = value;
    if (name == "write_bytes:") r.writtenBytes = value;
  }
  return r;
}

// What was written, and the time taken, between two readings.
inline DiskReading operator-(const DiskReading& after, const DiskReading& before) {
  return {after.writtenChars - before.writtenChars, after.writtenBytes - before.writtenBytes,
          after.forcedWrites - before.forcedWrites,  after.wallNs - before.wallNs,
          after.onCpuNs - before.onCpuNs,            after.queuedNs - before.queuedNs};
}

inline DiskReading& operator+=(DiskReading& sum, const DiskReading& part) {
  sum.writtenChars += part.writtenChars;
  sum.writtenBytes += part.writtenBytes;
  sum.forcedWrites += part.forcedWrites;
  sum.wallNs += part.wallNs;
  sum.onCpuNs += part.onCpuNs;
  sum.queuedNs += part.queuedNs;
  return sum;
}

// The writes of `games` games as counters a game: megabytes handed to write calls, megabytes
// bound for the disk, forced writes; and the wall time a game in milliseconds, split into time
// on a processor, time queued for one and time waiting for anything else.
inline void ReportDisk(benchmark::State& state, const DiskReading& written, int64_t games) {
  if (games <= 0) return;
  const double n = static_cast<double>(games);
  state.counters["MB_written_per_game"] = static_cast<double>(written.writtenChars) / 1e6 / n;
  state.counters["MB_to_disk_per_game"] = static_cast<double>(written.writtenBytes) / 1e6 / n;
  state.counters["fsyncs_per_game"] = static_cast<double>(written.forcedWrites) / n;
  state.counters["wall_ms_per_game"] = static_cast<double>(written.wallNs) / 1e6 / n;
  state.counters["on_cpu_ms_per_game"] = static_cast<double>(written.onCpuNs) / 1e6 / n;
  state.counters["queued_ms_per_game"] = static_cast<double>(written.queuedNs) / 1e6 / n;
  state.counters["waiting_ms_per_game"] =
      static_cast<double>(written.wallNs - written.onCpuNs - written.queuedNs) / 1e6 / n;
}

// The peak resident memory of the process in megabytes (VmHWM), or -1 when it cannot be read.
inline double PeakMemoryMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return static_cast<double>(std::strtoll(line.c_str() + 6, nullptr, 10)) / 1024.0;
  return -1;
}

// Starts the peak over from the memory in use now, so that a later PeakMemoryMegabytes is the
// peak of what ran in between rather than of the whole program.
inline void RestartPeakMemory() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

}  // namespace gv::bench
