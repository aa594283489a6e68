#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named on its command line (bench.sh's
# own), only those that are missing.
# The windows are laid out for Arial, Times New Roman and Courier New; fonts-liberation gives
# fonts of the same widths under those names, where DejaVu alone sets every caption wider.
# desktop-file-utils checks the installed desktop entry (a test) and updates the desktop's index.
# llvm gives llvm-profdata, which merges the profile counts of a clang optimised build (bench.sh).
# xvfb and openbox give the screenshot tours their virtual screen and window manager: the test
# command runs two tours at once, and two installs started by the tours themselves would meet at
# the package manager's lock and fail one of them. For the same reason an install waits for
# another one this script started (./run.sh and ./bench.sh started together on a fresh machine,
# from one clone or two) and then looks again at what is missing; the package step also waits
# for the lock the system's own upgrades hold rather than failing at once.
set -euo pipefail
packages=(cmake ninja-build ccache g++ clang libclang-rt-14-dev lld llvm pkg-config
          qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-speech-dev libqt6opengl6-dev libgl-dev
          libzip-dev libgtest-dev libgmock-dev libbenchmark-dev
          sox libsox-fmt-mp3 espeak-ng libespeak-ng-dev fonts-dejavu-core fonts-liberation gstreamer1.0-plugins-good
          poppler-utils desktop-file-utils xvfb openbox "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ -z "${GRIDVANE_DEPS_LOCKED:-}" ]; then
  GRIDVANE_DEPS_LOCKED=1 exec flock /tmp/gridvane-install-deps.lock "$0" "$@"
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
wait_for_lock=(-o DPkg::Lock::Timeout=900)
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
