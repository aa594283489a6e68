// Record file reads and writes and the dice: the operations every load, save and play repeats.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/Dice.h"
#include "platform/RecordFile.h"

namespace {

// Points GRIDVANE_DRIVE at a temporary folder for the life of the object; the process id in its
// name keeps simultaneous runs apart.
struct BenchDrive {
  BenchDrive() {
    dir = std::filesystem::temp_directory_path() / ("gridvane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("GRIDVANE_DRIVE", dir.c_str(), 1);
  }
  ~BenchDrive() {
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

BenchDrive& Drive() {
  static BenchDrive drive;
  return drive;
}

// A whole roster file: 800 records of 100 bytes.
void BM_RosterFileWriteAndRead(benchmark::State& state) {
  // Called for its effect: the first call sets the drive before a record file is opened.
  Drive();
  std::vector<uint8_t> record(100, 7);
  for (auto _ : state) {
    {
      // The block destroys the writer before the reader opens the same file.
      gv::RecordFile f("C:\\FB3.1", 100);
      for (int n = 1; n <= 800; ++n) f.Write(n, record.data());
    }
    gv::RecordFile f("C:\\FB3.1", 100);
    for (int n = 1; n <= 800; ++n) {
      f.Read(n, record.data());
      benchmark::DoNotOptimize(record.data());
    }
  }
  // 800 writes and 800 reads per iteration.
  state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(BM_RosterFileWriteAndRead);

void BM_RandomRoll(benchmark::State& state) {
  // Seeded once, outside the loop, so the rolls run on through one sequence.
  gv::SeedRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(gv::RandomRoll(100));
}
BENCHMARK(BM_RandomRoll);

}  // namespace

BENCHMARK_MAIN();
