#!/usr/bin/env bash
# The program installed as a desktop user gets it: `cmake --install` into a fresh prefix (a
# folder name with a blank, as a home folder may have), then the installed programs run from
# there by a user with a fresh home folder and no GRIDVANE_DRIVE, as the desktop's menu starts
# them.
#
#   InstalledProgram.sh <build folder> <cmake program>
#
# Checked: the desktop entry passes desktop-file-validate and starts the installed binary by its
# whole path; the icon is there in every size of the icon theme; the tools, the shipped data and
# the manuals are installed; the demo writer, the program and the league check find their files
# in the user's data folder ($XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); the program
# fills its program folder from the installed resources; and nothing lands elsewhere in the home
# folder.
set -euo pipefail
build=$1
cmake=$2
work=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

prefix="$work/installed programs"
# As ./run.sh --install installs it: stripped, the debugging information left in the build folder.
"$cmake" --install "$build" --prefix "$prefix" --strip >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# ---- What is installed ----
for tool in gridvane gridvane_demo gridvane_check gridvane_replay_report; do
  [ -x "$prefix/bin/$tool" ] || fail "bin/$tool is not installed"
done
[ ! -e "$prefix/bin/resources" ] || fail "the shipped data lies beside the binary, so the installed layout is not what is tested"
# A user's install: no debugging information in the programs or their libraries, and, from an
# optimised build, all of it in a size a user downloads.
for binary in "$prefix"/bin/* "$prefix"/lib/gridvane/*; do
  [ -f "$binary" ] || continue
  if readelf -S -W "$binary" | grep -q ' \.debug_'; then fail "$(basename "$binary") is installed with its debugging information"; fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$build_type" != "Debug" ]; then
  # In megabytes of a million bytes, as a download's size is given.
  size=$(du -sb "$prefix" | cut -f1)
  [ "$size" -lt 150000000 ] || fail "the install takes $((size / 1000000)) MB"
fi
resources="$prefix/share/gridvane/resources"
for file in FBPARKS FBpbp.FBp FootballSoundPackage.zip FootballStadiumPackage.zip \
            "2026 Gridvane Football Manual.pdf" "GridvaneZO Daredizo Strategy Guide.pdf"; do
  [ -s "$resources/$file" ] || fail "share/gridvane/resources/$file is not installed"
done
[ -s "$prefix/share/doc/gridvane/README.md" ] || fail "the README is not installed"
[ -s "$prefix/share/doc/gridvane/docs/manual/10-what-the-program-does-not-do.md" ] || fail "the manual's chapters are not installed"

# The desktop entry: valid, in the menu's categories, starting the installed binary.
entry="$prefix/share/applications/gridvane.desktop"
[ -f "$entry" ] || fail "share/applications/gridvane.desktop is not installed"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/install-deps.sh installs desktop-file-utils)"
desktop-file-validate "$entry" || fail "desktop-file-validate finds fault with the entry"
grep -qx 'Exec="'"$prefix"'/bin/gridvane"' "$entry" || fail "Exec does not start $prefix/bin/gridvane: $(grep '^Exec=' "$entry")"
grep -qx 'Icon=gridvane' "$entry" || fail "the entry names no icon gridvane"
grep -qx 'Categories=Game;SportsGame;' "$entry" || fail "the entry's categories are not Game;SportsGame;"
grep -q '^Keywords=.*football' "$entry" || fail "the entry has no keywords"

# The icon in every size of the theme: a PNG of that many pixels square.
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/gridvane.png"
  [ -f "$icon" ] || fail "no icon of $size pixels"
  read -r -a header <<<"$(od -An -tu1 -w24 -N24 "$icon")"
  [ "${header[1]} ${header[2]} ${header[3]}" = "80 78 71" ] || fail "the $size-pixel icon is no PNG"
  width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
  height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
  [ "$width $height" = "$size $size" ] || fail "the $size-pixel icon is $width x $height"
done

# ---- A user with a fresh home folder ----
# Everything under the home folder that is not the program's data folder (or a folder on the
# way to it).
outside_data_folder() {
  local home=$1 data=$2
  (cd "$home" && find . -mindepth 1) | sed 's|^\./||' | while read -r name; do
    case "$home/$name" in
      "$data" | "$data"/*) ;;
      *) [ -d "$home/$name" ] && [[ "$data" == "$home/$name"/* ]] || echo "$name" ;;
    esac
  done
}

# Runs as a fresh account would: only the basic variables, none of the program's.
# With AS_USER_EXEC set it replaces the calling (sub)shell, so that a background run's $! is the
# program itself and killing it ends the program, not just the shell that started it.
as_user() {
  local run=(env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
             ${XDG_DATA_HOME_FOR_TEST:+XDG_DATA_HOME="$XDG_DATA_HOME_FOR_TEST"} "$@")
  if [ -n "${AS_USER_EXEC:-}" ]; then exec "${run[@]}"; fi
  "${run[@]}"
}

run_as_user() {
  local what=$1
  home="$work/home-$what"
  mkdir -p "$home"
  local data
  if [ -n "${XDG_DATA_HOME_FOR_TEST:-}" ]; then data="$XDG_DATA_HOME_FOR_TEST/gridvane"; else data="$home/.local/share/gridvane"; fi

  # The demo league goes into the data folder's tree.
  as_user "$prefix/bin/gridvane_demo" >"$work/demo.log" 2>&1 || { cat "$work/demo.log"; fail "$what: gridvane_demo"; }
  [ -d "$data/tolvenmark-data/football/Seasons/Demo League" ] || fail "$what: the demo league is not in $data"
  # With its teams' pictures: each team's logo and its road and home uniforms.
  logos=$(find "$data/tolvenmark-data/football/TeamLogos" -type f -size +0 | wc -l)
  uniforms=$(find "$data/tolvenmark-data/football/Uniforms" -type f -name 'Uni-*.jpg' -size +0 | wc -l)
  [ "$logos $uniforms" = "8 16" ] || fail "$what: the demo league has $logos logos and $uniforms uniforms, not 8 and 16"

  # The installed program starts on it, its program folder filled from the installed data.
  (AS_USER_EXEC=1 as_user "$prefix/bin/gridvane" >"$work/program.log" 2>&1) &
  program_pid=$!
  local open=""
  for _ in $(seq 1 240); do
    if grep -q '"Open"' "$data/Football-Status" 2>/dev/null && [ -s "$data/.gridvane/FBPARKS" ]; then open=yes; break; fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.25
  done
  [ -n "$open" ] || { cat "$work/program.log"; fail "$what: the installed program did not start and mark its run open in $data"; }
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log"; fail "$what: the installed program ended"; }
  cmp -s "$resources/2026 Gridvane Football Manual.pdf" "$data/.gridvane/2026 Gridvane Football Manual.pdf" ||
    fail "$what: the program folder did not get the installed manual"
  cmp -s "$resources/FootballSoundPackage.zip" "$data/.gridvane/FootballSoundPackage.zip" ||
    fail "$what: the program folder did not get the installed sound archive"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""

  # The league check reads the league in the program's form of its folder.
  as_user "$prefix/bin/gridvane_check" 'C:\tolvenmark-data\football\Seasons\Demo League\' >"$work/check.log" 2>&1 ||
    { cat "$work/check.log"; fail "$what: gridvane_check does not find the demo league adding up"; }

  local stray
  stray=$(outside_data_folder "$home" "$data")
  [ -z "$stray" ] || fail "$what: written into the home folder outside $data: $stray"
  echo "$what: the program's files are all in $data"
}

# ---- The installed replay report plays with the installed stadiums ----
# It never reads the tree it was built from: without the installed stadiums file it says so and
# plays nothing, and with it its figures are those of the build's report.
home="$work/home-report"
mkdir -p "$home"
report_args=(--teams=2 --weeks=2)
as_user "$prefix/bin/gridvane_replay_report" "${report_args[@]}" >"$work/report.txt" 2>"$work/report.err" ||
  { cat "$work/report.err"; fail "the installed gridvane_replay_report"; }
env ASAN_OPTIONS=detect_leaks=0 "$build/gridvane_replay_report" "${report_args[@]}" >"$work/build-report.txt" 2>&1 ||
  { cat "$work/build-report.txt"; fail "the build's gridvane_replay_report"; }
cmp -s "$work/report.txt" "$work/build-report.txt" ||
  { diff "$work/report.txt" "$work/build-report.txt" | head -20; fail "the installed report's figures are not the build's"; }
mv "$resources/FBPARKS" "$work/FBPARKS"
status=0
as_user "$prefix/bin/gridvane_replay_report" "${report_args[@]}" >"$work/report.txt" 2>"$work/report.err" || status=$?
# The program itself does not start on defaults either, and writes nothing.
program_status=0
timeout 60 env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$prefix/bin/gridvane" >"$work/program.txt" 2>"$work/program.err" || program_status=$?
mv "$work/FBPARKS" "$resources/FBPARKS"
[ "$program_status" = 1 ] && grep -q "FBPARKS" "$work/program.err" ||
  { cat "$work/program.err"; fail "without the installed stadiums the program ended with status $program_status, naming no FBPARKS"; }
[ -z "$(cd "$home" && find . -mindepth 1)" ] || fail "the program without its data wrote into the home folder: $(cd "$home" && find . -mindepth 1 | head -5)"
[ "$status" = 2 ] || { cat "$work/report.txt" "$work/report.err"; fail "without the installed stadiums the report ended with status $status, not 2"; }
grep -q "FBPARKS" "$work/report.err" && grep -qF "$resources" "$work/report.err" ||
  { cat "$work/report.err"; fail "the report does not name the missing stadiums file in $resources"; }
[ ! -s "$work/report.txt" ] || fail "a report was printed without the stadiums"
echo "report: the installed report plays with the installed stadiums, and without them says so"

XDG_DATA_HOME_FOR_TEST="" run_as_user "default"
XDG_DATA_HOME_FOR_TEST="$work/xdg data" run_as_user "xdg"
[ -d "$work/xdg data/gridvane/.gridvane" ] || fail "xdg: the program folder is not in XDG_DATA_HOME"
