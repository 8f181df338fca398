#!/usr/bin/env bash
# Kills the headless game with SIGKILL during KILLS saves of its store
# (default 1000): each run is killed as soon as its save's temp file shows,
# or up to 2 ms later. After each kill the game starts again, and the test
# counts saves lost (the store went back to an older count), stores left
# corrupt (the next start refuses them) and temp files still there after
# that next start.
# Usage: scripts/kill-test.sh [KILLS]   (QM_BINARY picks the binary)
set -uo pipefail
cd "$(dirname "$0")/.."
binary="${QM_BINARY:-build/quenmarrow}"
kills="${1:-1000}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
store="$folder/store.txt"
# A pipe nothing is written to: reading it with a timeout sleeps without a fork.
exec {never}<> <(:)

temps() { compgen -G "$folder/store.txt.tmp.*" | wc -l; }
# The count on disk, as the store holds it; empty when there is none.
stored_count() { sed -n 's/^i count \(-\{0,1\}[0-9]*\)$/\1/p' "$store" 2>/dev/null; }

lost=0 corrupt=0 left=0 mid_save=0 done_kills=0 runs=0 known=0
while ((done_kills < kills)); do
  ((++runs))
  "$binary" --headless --seconds 3 --store "$store" --put-int count="$runs" >/dev/null 2>&1 &
  game=$!
  until compgen -G "$folder/store.txt.tmp.*" >/dev/null || ! kill -0 "$game" 2>/dev/null; do :; done
  if kill -0 "$game" 2>/dev/null; then
    read -r -t "0.00$((RANDOM % 3))" -u "$never"
    kill -KILL "$game" 2>/dev/null && ((++done_kills))
  fi
  wait "$game" 2>/dev/null
  (($(temps) > 0)) && ((++mid_save))
  # The next start: it must read the store, and clear what the kill left.
  if ! "$binary" --headless --seconds 0 --store "$store" >/dev/null 2>"$folder/err"; then
    ((++corrupt))
    echo "start $runs: $(cat "$folder/err")"
    rm -f "$store"
    known=0
  fi
  (($(temps) > 0)) && ((++left))
  count="$(stored_count)"
  if ((${count:-0} < known)); then
    ((++lost))
    echo "start $runs: count ${count:-none} on disk after $known"
  fi
  known="${count:-0}"
done
echo "$kills kills during saves ($runs runs; $mid_save left a temp file behind):" \
  "$lost lost, $corrupt corrupt, $left with temp files left after the next start"
((lost == 0 && corrupt == 0 && left == 0))
