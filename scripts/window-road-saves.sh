#!/usr/bin/env bash
# Plays a road through the game window under Xvfb with the store on disk
# (the rate-us tap, Snake and Ladder's chooser, the name screen, the board,
# back to the hub), tracing every fsync and every frame's pacing sleep, and
# prints each fsync (thread, how long) beside the longest gap between shown
# frames around it, then the longest gaps of the road. QM_FSYNC_DELAY_MS
# makes every fsync of the game that much slower, as on a busy disk.
# Usage: xvfb-run -a -s '-screen 0 1024x1280x24' scripts/window-road-saves.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/quenmarrow}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder" SDL_AUDIODRIVER=dummy

slow=()
[ -n "${QM_FSYNC_DELAY_MS:-}" ] && slow=(-e "inject=fsync:delay_exit=$((QM_FSYNC_DELAY_MS * 1000))")
strace -f -tt -T -e trace=fsync,clock_nanosleep "${slow[@]}" -o "$folder/trace" \
  "$binary" --probe-url http://127.0.0.1:9/ >/dev/null 2>&1 &
tracer=$!
window="$(xdotool search --sync --name '^Quenmarrow$' | head -1)"
started=$(date +%s.%N)
# Design units (origin bottom left) to window pixels, at app time T.
tap() {
  sleep "$(echo "$1 - ($(date +%s.%N) - $started)" | bc | sed 's/^-.*/0/')"
  xdotool mousemove --window "$window" "$2" "$((1024 - $3))" click 1
}
back() {
  sleep "$(echo "$1 - ($(date +%s.%N) - $started)" | bc | sed 's/^-.*/0/')"
  xdotool key --window "$window" Escape
}
tap 12 392 540; tap 14 614 471; tap 14.5 293 391; tap 16 614 471; tap 18 181 715; tap 20.5 384 125
back 25; back 27
sleep 2
game="$(pgrep -P "$tracer" | head -1)"
kill -TERM "$game" 2>/dev/null || true
sleep 1
kill "$tracer" 2>/dev/null || true
wait "$tracer" || true

python3 - "$folder/trace" "$game" <<'PY'
import re, sys
lines = open(sys.argv[1]).read().splitlines()
main = int(sys.argv[2])
def seconds(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)
wakes, fsyncs = [], []
for line in lines:
    m = re.match(r"(\d+)\s+(\S+)\s+(.*)", line)
    if not m: continue
    pid, at, rest = int(m[1]), seconds(m[2]), m[3]
    took = re.search(r"<([\d.]+)>$", rest)
    took = float(took[1]) if took else 0.0
    # A call another thread interrupted ends on its "resumed" line.
    began = at - took if "resumed>" in rest else at
    if pid == main and "clock_nanosleep" in rest and took:
        wakes.append(began + took)
    if "fsync" in rest and took:
        fsyncs.append((began, took, "frame thread" if pid == main else "thread %d" % pid))
if not wakes: sys.exit("no frames traced")
start = wakes[0]
gaps = [(b - a, a) for a, b in zip(wakes, wakes[1:])]
print("fsyncs: %d; frames: %d" % (len(fsyncs), len(wakes)))
print("%9s %8s  %-14s %s" % ("at s", "fsync ms", "on", "longest frame gap within 50 ms, ms"))
for at, took, on in fsyncs:
    near = [g for g, a in gaps if a - 0.05 <= at <= a + g + 0.05]
    print("%9.3f %8.1f  %-14s %.1f" % (at - start, took * 1000, on, max(near) * 1000 if near else 0))
print("longest gaps between shown frames:", ", ".join("%.1f ms at %.1f s" % (g * 1000, a - start) for g, a in sorted(gaps, reverse=True)[:5]))
PY
