#!/usr/bin/env bash
# Builds the benchmarks in their own optimised configuration (Release, no sanitizers, in
# build-bench/) and runs each of them, printing its figures. Extra arguments go to every
# benchmark program, for example --benchmark_filter=Save; GRIDVANE_JOBS caps the build jobs.
#
# The optimised build is profile-guided: an instrumented build (build-bench-train/) first plays
# the demo season through the autoplay path and the first week as the scheduled-games window
# plays it, and the counts it leaves (build-bench-profile/) guide how build-bench/ lays out its
# code, compiled and linked as one (link-time optimisation). GRIDVANE_PROFILE_GUIDED=0 skips the
# training and builds build-bench/ without counts. CXX=clang++ builds with clang instead of the
# default compiler. GRIDVANE_JOBS caps the link-time optimised links too: one at a time, with
# that many processes.
#
# The figures the documents give are then checked against what the programs print now
# (tools/check_documented_figures.py): the season signature of docs/performance.md against
# bench_season's, its instructions of a headless game against a count under callgrind (valgrind),
# and the README's replay table against gridvane_replay_report's. A figure that drifted fails
# the command, naming both values; the document is what to update.
#
# bench_legacy_seasons keeps the demo league and a 32-team league for ten seasons (played,
# rolled, drafted, cut to 53) and fails the command, at its end, when a league's lines of its
# last three seasons drift from its first season's beyond their bounds, naming each line that did.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh valgrind
jobs="${GRIDVANE_JOBS:-$(nproc)}"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDVANE_TESTS=OFF -DGRIDVANE_BENCHMARKS=ON
        -DGRIDVANE_SANITIZE=OFF -DGRIDVANE_LTO_JOBS="$jobs")
if [ "${GRIDVANE_PROFILE_GUIDED:-1}" != 0 ]; then
  profile="$PWD/build-bench-profile"
  cmake -S . -B build-bench-train "${common[@]}" -DGRIDVANE_PROFILE=generate \
        -DGRIDVANE_PROFILE_DIR="$profile"
  cmake --build build-bench-train -j "$jobs" --target bench_season
  # Fresh counts each time: the instrumented program adds to whatever it finds.
  rm -rf "$profile"
  echo "== training run (instrumented bench_season)"
  build-bench-train/bench/bench_season --benchmark_filter='^BM_DemoSeason$|^BM_DemoSeasonWeekOneThroughRun$' \
        --benchmark_min_time=0.01 >/dev/null
  # A clang build (CXX=clang++) leaves raw counts, one file a process: merged into the one file
  # the optimised build reads.
  if compgen -G "$profile/*.profraw" >/dev/null; then
    llvm-profdata merge -o "$profile/gridvane.profdata" "$profile"/*.profraw
  fi
  stage=(-DGRIDVANE_PROFILE=use -DGRIDVANE_PROFILE_DIR="$profile")
else
  stage=(-DGRIDVANE_PROFILE=)
fi
cmake -S . -B build-bench "${common[@]}" "${stage[@]}"
cmake --build build-bench -j "$jobs" --target gridvane_benchmarks gridvane_replay_report
season_output=build-bench/bench-season-output.txt
seasons_drifted=0
rm -f "$season_output"
for program in build-bench/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  if [ "$(basename "$program")" = bench_season ]; then
    "$program" "$@" | tee "$season_output"
  elif [ "$(basename "$program")" = bench_legacy_seasons ]; then
    # Its bounds fail the command at its end, once every other figure has been printed and checked.
    "$program" "$@" || seasons_drifted=1
  else
    "$program" "$@"
  fi
done
echo "== the documents' figures"
figures=(--replay-report build-bench/gridvane_replay_report)
# The signature is printed by the whole season's benchmark, which a filter may leave out.
if grep -q "^season signature (weeks 1-17)" "$season_output" 2>/dev/null; then
  figures+=(--season-output "$season_output")
fi
# The instructions of one headless game, counted as docs/performance.md says to count them.
if [ -x build-bench/bench/bench_game ]; then
  valgrind --tool=callgrind --callgrind-out-file=build-bench/game.callgrind build-bench/bench/bench_game \
      --benchmark_filter=SimulationOnly --benchmark_min_time=0.01 >/dev/null 2>&1
  callgrind_annotate --inclusive=yes build-bench/game.callgrind > build-bench/game-instructions.txt
  figures+=(--game-instructions build-bench/game-instructions.txt)
fi
python3 tools/check_documented_figures.py "${figures[@]}"
# A game's cost as the league and the season grow, measured in one run: week 1 of the 32-team
# and of the 192-team league and week 17 of the 32-team league (bench_large_league
# --cost_growth), in instructions under callgrind (the measured weeks alone), beside the CPU time
# of the same weeks outside valgrind. Fails when a game of the 192-team league costs more than
# 1.15 times one of the 32-team league, or a game of week 17 more than 1.1 times one of week 1,
# as the games were played or for games of the same length (instructions a snap from
# scrimmage) (tools/check_cost_growth.py).
if [ -x build-bench/bench/bench_large_league ]; then
  echo "== a game's cost as the league and the season grow"
  growth=build-bench/cost-growth
  rm -f "$growth".*
  build-bench/bench/bench_large_league --cost_growth > "$growth.native.txt"
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$growth.callgrind" \
      build-bench/bench/bench_large_league --cost_growth > "$growth.txt" 2> "$growth.valgrind.txt"
  python3 tools/check_cost_growth.py --counts "$growth.callgrind" --output "$growth.txt" \
      --native "$growth.native.txt" || cost_grew=1
fi
# Each bound that failed fails the run, once every figure has been printed.
status=0
if [ "${cost_grew:-0}" != 0 ]; then
  echo "a game's cost grew beyond its bounds as the league or the season grew (see the table above)" >&2
  status=1
fi
if [ "$seasons_drifted" != 0 ]; then
  echo "bench_legacy_seasons failed: a league's lines drifted beyond their bounds over ten seasons, or its run stopped (see its output)" >&2
  status=1
fi
exit "$status"
