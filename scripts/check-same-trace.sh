#!/usr/bin/env bash
# A seed and an input script give the same game in every build: each build
# named on the command line plays the same whole matches, and what they print
# must be the same line for line. Addresses in log lines differ from run to
# run and are masked.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$#" -ge 2 ] || { echo "usage: $0 BUILD_DIR BUILD_DIR..." >&2; exit 2; }

# seconds, seed, first screen, globals, input script
matches=(
  "1800 13 Ludo MAX_PLAYER=4 tests/traces/ludo-four-seats-seed13.ev"
  "210 3 SnakeLadder MAX_PLAYER=2,IsComputerEnable=1 tests/traces/snake-against-computer-seed3.ev"
)

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
for match in "${matches[@]}"; do
  read -r seconds seed start globals events <<<"$match"
  sets=()
  IFS=, read -ra pairs <<<"$globals"
  for pair in "${pairs[@]}"; do sets+=(--set "$pair"); done
  first=""
  for build in "$@"; do
    trace="$out/$(basename "$build")-$start.txt"
    "$build/quenmarrow" --headless --seconds "$seconds" --seed "$seed" --start "$start" "${sets[@]}" \
      --trace --events "$events" | sed -E 's/0x[0-9a-f]+/0x?/g' >"$trace"
    if [ -z "$first" ]; then
      first="$trace"
    elif ! cmp -s "$first" "$trace"; then
      echo "$start, seed $seed: $build differs from $1:" >&2
      diff "$first" "$trace" | head -5 >&2 || true
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "same trace in ${*}"
exit "$status"
