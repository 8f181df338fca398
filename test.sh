#!/usr/bin/env bash
# Builds everything and runs all tests: once normally, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, both with warnings as
# errors; then proves that a user's ordinary Release build compiles.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"
scripts/check-rooms.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF -DQM_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$jobs"

# One seed and one input script play the same whole matches in every build.
scripts/check-same-trace.sh build build-sanitize build-release

# Each parser of outside input under libFuzzer for a short while, where clang is.
if command -v clang++ >/dev/null; then
  scripts/fuzz.sh 20
fi
