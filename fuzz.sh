#!/usr/bin/env bash
# Fuzzes the readers: builds the libFuzzer harnesses of tests/fuzz with clang (address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for the given seconds (60 by
# default) over a copy of its seed corpus. Exits non-zero when any harness finds a crash,
# hang, leak or sanitizer report; the input that found it is kept in build-fuzz/findings/.
#   ./fuzz.sh [seconds]          FUZZ_JOBS=n runs n harnesses at once (4 by default),
#                                FUZZ_BUILD_JOBS=n builds with n jobs (all cores by default)
# Each harness's one-time set-up (the drive, the demo league, the files its writers make) runs
# in LLVMFuzzerInitialize, before the first input, so -timeout counts the inputs alone.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
jobs="${FUZZ_JOBS:-4}"
harnesses=(league_open team_load schedule parks settings rules quoted_items numbers paths journal
           game_import coach_import player_import encyclopedia draft_log peer_messages datatool_text zip
           schedule_import scores box_view record_book leader_boards playoffs coach_plan resume film address_book)

tools/install-deps.sh
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGRIDVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}"

rm -rf build-fuzz/corpus build-fuzz/findings build-fuzz/logs
mkdir -p build-fuzz/corpus build-fuzz/findings build-fuzz/logs
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# The harnesses read the shipped files of the program folder from the source folder.
export GRIDVANE_TEST_SOURCE_DIR="$PWD"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local name="$1"
  cp -r "tests/fuzz/corpus/$name" "build-fuzz/corpus/$name"
  if build-fuzz/tests/fuzz/"fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" \
       >"build-fuzz/logs/$name.log" 2>&1; then
    echo "fuzz $name: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FINDING, see build-fuzz/logs/$name.log and build-fuzz/findings/"
    return 1
  fi
}

failed=0
pids=()
names=()
for name in "${harnesses[@]}"; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=$((failed + 1))
done
passed=$(( ${#harnesses[@]} - failed ))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
