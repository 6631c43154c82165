#!/usr/bin/env bash
# Renders the windows under a virtual X display and saves the pictures in
# tests/screenshots/ (mainwindow.png: the main window with its start page).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j8 --target tst_mainwindowshot
out="$PWD/tests/screenshots"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run"
chmod 700 "$home/run"
env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/run" CORVELLA_SCREENSHOT_DIR="$out" \
    xvfb-run -a -s "-screen 0 1400x900x24" build/bin/tst_mainwindowshot
echo "saved $out/mainwindow.png"
