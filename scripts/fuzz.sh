#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for SECONDS
# (default 20); fails on the first crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
for target in ${QM_FUZZ_ONLY:-store events options particles}; do
  corpus="$(mktemp -d)"
  cp fuzz/seeds/"$target"/* "$corpus"/
  echo "fuzzing the $target parser for $seconds s"
  if ! build-fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=0 \
      -artifact_prefix=build-fuzz/"$target"- "$corpus" 2>build-fuzz/"$target".log; then
    tail -40 build-fuzz/"$target".log
    echo "the $target parser crashed; the input is build-fuzz/$target-*"
    exit 1
  fi
  rm -rf "$corpus"
done
