#!/usr/bin/env bash
# Builds the project and saves PNG screenshots of the form page, a wizard page
# and the password prompt into tests/screenshots/, drawn by a real X server
# (Xvfb) at 1280 x 800.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j8 --target tst_pages
out="$PWD/tests/screenshots"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb CORVELLA_SCREENSHOT_DIR="$out" \
  xvfb-run -a -s "-screen 0 1280x800x24" build/bin/tst_pages
ls -l "$out"
