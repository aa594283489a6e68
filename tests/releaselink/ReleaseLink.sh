#!/usr/bin/env bash
# Configures, builds and runs the small optimised program with each C++ compiler on the machine
# (the default one and clang), as ./bench.sh builds the benchmarks. Fails when one cannot link
# or its program gives the wrong answer.
# Usage: ReleaseLink.sh <source folder> <work folder> <cmake>
set -uo pipefail
source_folder=$1
work=$2
cmake_program=$3
status=0
mkdir -p "$work"
compilers=()
for compiler in c++ g++ clang++; do
  command -v "$compiler" >/dev/null && compilers+=("$compiler")
done
for compiler in "${compilers[@]}"; do
  build="$work/$compiler"
  rm -rf "$build"
  if ! "$cmake_program" -S "$source_folder/tests/releaselink" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
       -DCMAKE_CXX_COMPILER="$compiler" -DGRIDVANE_SOURCE_DIR="$source_folder" >"$build.log" 2>&1 ||
     ! "$cmake_program" --build "$build" >>"$build.log" 2>&1 ||
     ! "$build/releaselink" >>"$build.log" 2>&1; then
    echo "The optimised build does not link with $compiler:"
    tail -n 20 "$build.log"
    status=1
  else
    echo "$compiler: the optimised build links and runs"
  fi
done
[ ${#compilers[@]} -gt 0 ] || { echo "no C++ compiler found"; exit 1; }
exit $status
