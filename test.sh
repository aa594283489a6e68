#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on) and runs every test,
# among them the check that every source compiles on its own in the README's build.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
# First the README's own build is configured (./run.sh's configuration: the machine's default
# compiler, RelWithDebInfo, no batches, no precompiled headers). The test entries
# sources_alone_K_of_16 compile each source of the program and its tools on its own there,
# front end only: a source that does not compile with the headers it includes itself fails,
# named, though the test build below compiles it in a batch or with a precompiled header
# (tools/compile_each_alone.py). As test entries they fill the processors the longest tests
# leave idle near the run's end.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# clang compiles the sanitized build in about two thirds of GCC's time (install-deps installs it).
compiler=()
if command -v clang++ >/dev/null; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIDVANE_TESTS=ON -DGRIDVANE_SANITIZE=ON "${compiler[@]}"
cmake --build build-test -j "$jobs"
# A slot of "cores" for each processor, and a "waits" slot for two processors and one more for the
# tests that mostly wait (cmake/TestSlots.cmake). On two processors a single slot ran the waiting
# tests one after another, and their chain (the three screenshot tours of about eight minutes
# each among them) outlasted every busy test by ten minutes with the processors mostly idle.
waits=$(( jobs / 2 + 1 ))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}], "waits": [{"id": "0", "slots": %d}]}]}\n' \
  "$jobs" "$waits" > "$PWD/build-test/test-slots.json"
ctest --test-dir build-test --output-on-failure -j "$(( jobs + waits ))" --resource-spec-file "$PWD/build-test/test-slots.json" "$@"
