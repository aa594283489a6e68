#!/usr/bin/env bash
# Builds the benchmarks in their own optimised configuration (Release, no sanitizers, in
# build-bench/) and runs each of them, printing its figures. Extra arguments go to every
# benchmark program, for example --benchmark_filter=Save; GRIDVANE_JOBS caps the build jobs.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDVANE_TESTS=OFF -DGRIDVANE_BENCHMARKS=ON -DGRIDVANE_SANITIZE=OFF
cmake --build build-bench -j "${GRIDVANE_JOBS:-$(nproc)}" --target gridvane_benchmarks
for program in build-bench/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
