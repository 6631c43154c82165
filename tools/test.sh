#!/usr/bin/env bash
# Installs what is needed, builds the project and runs the whole test suite
# (offscreen, each test with a temporary HOME of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300
