#!/usr/bin/env bash
# Installs what is missing, checks that every source compiles on its own in the README's build,
# builds the test configuration (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
# First the README's own build (./run.sh's configuration: the machine's default compiler,
# RelWithDebInfo, no batches, no precompiled headers), each source of the program and its tools
# compiled on its own, front end only: a source that does not compile with the headers it
# includes itself fails here, named, though the test build below would compile it in a batch or
# with a precompiled header (tools/compile_each_alone.py).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
python3 tools/compile_each_alone.py build --jobs "$jobs"
# clang compiles the sanitized build in about two thirds of GCC's time (install-deps installs it).
compiler=()
if command -v clang++ >/dev/null; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIDVANE_TESTS=ON -DGRIDVANE_SANITIZE=ON "${compiler[@]}"
cmake --build build-test -j "$jobs"
# A slot of "cores" for each processor, and about one "waits" slot for two processors (two at
# the least) for the tests that mostly wait (cmake/TestSlots.cmake). With one slot the waiting
# tests run one after another: on two processors their queue alone took the whole test run.
waits=$(( (jobs + 1) / 2 > 2 ? (jobs + 1) / 2 : 2 ))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}], "waits": [{"id": "0", "slots": %d}]}]}\n' \
  "$jobs" "$waits" > "$PWD/build-test/test-slots.json"
ctest --test-dir build-test --output-on-failure -j "$(( jobs + waits ))" --resource-spec-file "$PWD/build-test/test-slots.json" "$@"
