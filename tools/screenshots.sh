#!/usr/bin/env bash
# Renders the windows under a virtual X display (Xvfb) and saves the pictures
# in tests/screenshots/. Each test named here saves its own PNGs when
# CORVELLA_SCREENSHOT_DIR names a folder.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=(tst_pages tst_mainwindowshot tst_returnscenario tst_structuremainpath tst_windowshots tst_optimiser tst_planner tst_findfiles tst_sendfile tst_validationdlg tst_tdddialogs tst_afterprintdlg tst_crafilingdialogs tst_filingpages tst_netfileresultdlg)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for t in "${shots[@]}"; do
  if [ -n "$(find tests -name "$t.cpp" -print -quit)" ]; then
    cmake --build build -j4 --target "$t"
  fi
done
out="$PWD/tests/screenshots"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run"
chmod 700 "$home/run"
for t in "${shots[@]}"; do
  [ -x "build/bin/$t" ] || continue
  env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/run" CORVELLA_SCREENSHOT_DIR="$out" CORVELLA_TEST_DATA="$PWD/tests/data" \
      xvfb-run -a -s "-screen 0 1600x1000x24" "build/bin/$t" >/dev/null
done
ls -l "$out"
