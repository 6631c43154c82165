#!/usr/bin/env bash
# Installs what is needed, builds the project and runs the whole test suite
# (offscreen, each test with a temporary HOME of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" --timeout 300

# The same suite built with AddressSanitizer (and UndefinedBehaviorSanitizer),
# leaks reported, in a build folder of its own. Every finding stops its test
# with a stack trace and a non-zero exit, so the suite fails.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCORVELLA_ASAN=ON
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" --timeout 300
