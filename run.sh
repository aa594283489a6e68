#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the demo league. The program
# needs a graphical display; without one it says so and exits with status 1.
# The demo keeps its data tree under build/demo-drive (drive C: of the program) unless
# GRIDVANE_DRIVE already names another folder.
#
#   ./run.sh --install [prefix]   builds and installs the program, its tools, the manuals, the
#                                 desktop entry and the icon into prefix (~/.local unless given),
#                                 and starts nothing.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ "${1:-}" = "--install" ]; then
  prefix="${2:-$HOME/.local}"
  # The build is optimised; the installed programs go without their debugging information,
  # which stays in build/ (a few MB each instead of hundreds).
  cmake --install build --prefix "$prefix" --strip
  # Desktops that keep an index of the entries' file types see the new one at once.
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$prefix/share/applications" || true
  fi
  echo "Installed into $prefix: start \"$prefix/bin/gridvane\" or Gridvane! ZO Daredizo from the desktop's menu."
  exit 0
fi
export GRIDVANE_DRIVE="${GRIDVANE_DRIVE:-$PWD/build/demo-drive}"
mkdir -p "$GRIDVANE_DRIVE"
# The demo league is written once: over a league that is there (one the user has played),
# gridvane_demo writes nothing and says so with status 2.
build/gridvane_demo || [ $? -eq 2 ]
# The demo teams' logos and uniform plates; pictures already there are kept.
build/tools/mediagen/mediagen --league "$GRIDVANE_DRIVE/tolvenmark-data/football/Seasons/Demo League"
exec build/gridvane "$@"
