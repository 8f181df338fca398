#!/usr/bin/env bash
# Prints the include graph between the rooms and fails on any include that
# crosses their order: a room includes only itself and rooms below it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom to top; rooms on one line stand side by side and do not include
# each other.
levels=(
  "engine"
  "art"
  "platform/common"
  "platform/headless platform/desktop"
  "bridge"
  "app"
  "screens"
  "menus ludo snake_ladder jigsaw"
  "root"
)

declare -A level_of
for i in "${!levels[@]}"; do
  for room in ${levels[$i]}; do level_of[$room]=$i; done
done

# The room of a path: the longest room name it starts with.
room_of() {
  local path=$1 best="" room
  for room in "${!level_of[@]}"; do
    if [[ $path == "$room"/* && ${#room} -gt ${#best} ]]; then best=$room; fi
  done
  printf '%s' "$best"
}

declare -A edges
bad=0
while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
  from=$(room_of "$file")
  to=$(room_of "$target")
  [[ -z $from || -z $to ]] && continue
  edges["$from -> $to"]=$(( ${edges["$from -> $to"]:-0} + 1 ))
  if [[ $from != "$to" ]] && (( level_of[$to] >= level_of[$from] )); then
    echo "crossing: $file includes $target ($from may not include $to)"
    bad=1
  fi
done < <(grep -rHE '^#include "' "${!level_of[@]}" --include='*.h' --include='*.cpp')

echo "includes between rooms:"
for edge in "${!edges[@]}"; do
  from=${edge%% -> *} to=${edge##* -> }
  [[ $from == "$to" ]] || printf '  %-40s %4d\n' "$edge" "${edges[$edge]}"
done | sort

if (( bad )); then
  echo "check-rooms: includes cross the rooms' order" >&2
  exit 1
fi
echo "check-rooms: every include goes down"
