#!/usr/bin/env bash
# Pictures of the program's main windows on a virtual screen, to look at after changing a window.
#
#   tools/screenshots.sh [folder] [WIDTHxHEIGHT]
#
# Builds the program and its screenshot tool in build/ (the folder run.sh builds; GRIDVANE_BUILD_DIR
# picks another build folder), writes the demo league into a
# temporary drive, starts a virtual X screen (Xvfb, 1600x1000 unless told) with a window
# manager, and lets the tool open the main window, the standings, a roster window, the team
# reports, the draft window and its draft order (again scrolled sideways to its last round, a
# click on its scroll bar at a time), box search, the encyclopedia, game recaps,
# Help's windows, the database window, the scheduled-games window with a game and its box
# score, every other window the menus open without changing the league (Play Analysis, the
# website, the rules ...), a game at its toss on the wide field with the Box tab clicked in
# front, then under way in the wide, scrimmage and upright field views and played to its end, with every item of its menus (menu bar and Quick menu, submenus included)
# chosen at the rosters' "Ready!", at the coin toss and while the watched game rests for the
# spectator's "Continue" on the wide field (each toggle and view put back; the items that end or
# change the game left out), a second game at its toss (where nothing of the first may show),
# its menus walked while it rests on the upright field, with its kickoff's video on the
# expanded field and again as the field stays expanded once the game screen has refreshed: for
# the next play after the kickoff, and at the try of its first touchdown, watched through to it
# (nothing of the tabs or sidebars under the video's players), each game's
# scoreboard strip judged at every play as the screen draws it (a text it draws cut or covered,
# a statistics line run under a team's logo, is shot then), for a menu item the walks saw change
# only its own tick whose promise shows in a
# later play (Expanded Field During Video: the next play's chalkboard video) a game of its own on
# the field view it was chosen on, with the item ticked and watched through that play, the main
# window of an internet caller in a
# session (its host a second run of the tool on 127.0.0.1, its windows on the same screen), and
# that session's two games played one after the other in the same game window (quarters of one
# minute), the second shot on both programs at each side's rosters' "Ready!", at its toss and with
# the toss window of the side that chooses and of the side that waits, each saved as a PNG of the
# whole screen in the folder (build/screenshots unless told; the host's pictures in internet-host/,
# their lines in windows.txt after the tour's). windows.txt in the folder lists each window's frame and
# any label (wrapped or not), button, tab caption, grid cell, column header, list item, item of a
# choice box, entry box (read-only or not) or message-box caption whose text does not fit, and a
# made pick's cell of the draft order whose player's name is cut short of the name the pool
# lists ("cut:"), and what each window's own pixels show ("seen:"): a text whose ink does not
# read on what it stands on by the program's readable rule, or shows no second colour at all;
# the texts of one array's labels in one row (the names over one leader board's
# photos) drawn at more than one size, told by their ink; a line run through a caption's first or last
# letter; a panel whose place shows another widget's paint; a control that cannot act drawn as
# when it can (a main button of the session drawn as on the idle window must open something);
# a game window menu item offered that does nothing at that point: opens no window, changes
# neither the game window's pixels nor its tick ("seen: control: GAMEFORM > ..."), or changes
# only its own tick while what it promises does not show where it would (Player Icon Text on the
# markers in sight, Expanded Field During Video's field enlarged to the window's width while the
# next play's video runs: "seen: control: GAMEFORM > Quick: ...: offered, yet ..."); the draft
# order's fixed columns (its "Pick N" headings) not drawn where they stood once its grid scrolls
# sideways ("seen: panel: FBDRAFTORDER > Grid ..."); a text of the game before in a new game, or
# in the session's second game more or less drawn over the field (a marker of the last play) or the
# field standing elsewhere than at that step of the first game's opening ("leftover:"); a choice of
# the waiting side's toss window that does nothing yet looks ready ("seen: control: COINTOSS > ..."); a game window menu item greyed at a walk
# that the manual (as Help shows it) names without saying when it is greyed, and a first start whose
# window or caption the manual's words on it do not name. The roster windows of a team in light colours and of one in dark colours are
# among the pictures, and so are the Lineups window (from a roster window's own button), the
# leader boards and the roll window (from their main buttons), Copy Data Base, and a round of the
# draft picked by hand in the draft window (each team on the clock taking a listed player with
# "Draft Player") with the draft order it then shows. A second, short
# run of the tool on a drive without a league pictures a first start: the main window with no
# league open and the Season Installation window it offers (in first-start/ in the folder, their
# lines at the end of windows.txt). The script exits with 1 when a
# window lies outside the screen, cuts a text or shows any of these. The window tests
# (ctest) run it at 1280x800, 1600x1000 and 1920x1080 on the test build.
# Xvfb and a window manager are installed here (apt-get) when missing.
#
#   tools/screenshots.sh --readme
#
# makes the README's two pictures instead: the main window and a game at 1280x800, reduced to
# 32 colours (pngquant, installed when missing) into docs/images/main-window.png and game.png.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readme=""
if [ "${1:-}" = "--readme" ]; then
  readme="$root/docs/images"
  set -- "$(mktemp -d)" 1280x800
fi
out="${1:-$root/build/screenshots}"
size="${2:-1600x1000}"
jobs="${GRIDVANE_JOBS:-$(nproc)}"

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null ||
   { [ -n "$readme" ] && ! command -v pngquant >/dev/null; }; then
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb openbox pngquant >/dev/null
fi
"$root/tools/install-deps.sh"

# GRIDVANE_BUILD_DIR names a build folder that already holds the four programs (for example the
# test build), so that no second build is made.
build="${GRIDVANE_BUILD_DIR:-$root/build}"
if [ -z "${GRIDVANE_BUILD_DIR:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Two tours at once (the window tests run both sizes side by side) build in the same folder one
# after the other.
mkdir -p "$build"
flock "$build/.screenshots-build.lock" \
  cmake --build "$build" -j "$jobs" --target gridvane gridvane_demo gridvane_screenshots mediagen

drive="$(mktemp -d)"
# The first start's drive holds no league at all.
empty="$(mktemp -d)"
display=""
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$drive" "$empty"
}
trap cleanup EXIT

export GRIDVANE_DRIVE="$drive"
"$build/gridvane_demo" >/dev/null
"$build/tools/mediagen/mediagen" --league "$drive/tolvenmark-data/football/Seasons/Demo League" >/dev/null

# The X server takes the first free display number itself and tells it once it listens, so
# that tours started side by side never pick the same one.
displayfd="$drive/display"
mkfifo "$displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 number <"$displayfd" || { echo "the virtual X screen did not start" >&2; exit 1; }
display=":$number"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

rm -rf "$out"
mkdir -p "$out"
status=0
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/gridvane_screenshots" "$out" || status=$?
if [ -z "$readme" ]; then
  # The internet session's host, a second run of the tool with its windows on the same screen,
  # put its pictures into internet-host/ in the folder: its lines join windows.txt.
  if [ -f "$out/internet-host/windows.txt" ]; then
    { echo "the internet session's host, a second run of the tool (pictures in internet-host/):"
      cat "$out/internet-host/windows.txt"; } >>"$out/windows.txt"
  fi
  # A first start on the empty drive: its pictures go into first-start/ in the folder and its
  # lines join windows.txt.
  first=0
  GRIDVANE_DRIVE="$empty" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$build/gridvane_screenshots" "$out/first-start" || first=$?
  { echo "first start, on a drive without a league (pictures in first-start/):"
    cat "$out/first-start/windows.txt" 2>/dev/null || true; } >>"$out/windows.txt"
  [ "$first" -eq 0 ] || [ "$status" -ne 0 ] || status=$first
fi
if [ -n "$readme" ]; then
  if [ "$status" -eq 0 ]; then
    mkdir -p "$readme"
    main=$(ls "$out"/*-MAINMENU.png | head -n 1)
    game=$(ls "$out"/*-GAMEFORM.png | tail -n 1)
    pngquant --force --nofs --speed 1 --strip --output "$readme/main-window.png" 32 -- "$main"
    pngquant --force --nofs --speed 1 --strip --output "$readme/game.png" 32 -- "$game"
    echo "README pictures in $readme"
  fi
  rm -rf -- "$out"
  exit "$status"
fi
echo "Screenshots in $out"
exit "$status"
