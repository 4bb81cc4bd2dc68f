#!/bin/bash
# Fails, naming the line, on an include that points up the layers or across the gear models:
#   platform/   includes nothing of graphics/, toolkit/, shell/, gears/, programs/, launcher/
#   graphics/   includes neither toolkit/ nor shell/, gears/, programs/, launcher/
#   toolkit/    includes neither graphics/ nor shell/, gears/, programs/, launcher/
#   shell/      includes nothing of gears/, programs/, launcher/
#   gears/M/    includes no other model's folder (gears/common is shared) and no program
#   gears/*/solver*.cpp, the linkage solvers, include neither platform/ nor toolkit/
#   programs/, launcher/ and the tests may include anything.
# Usage: tools/check-layers.sh [SOURCE_ROOT]   (the repository by default)
set -u
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root" || exit 2

# The folders a file may not include from, by the file's path.
forbidden() {
  case "$1" in
    platform/*) echo "graphics toolkit shell gears programs launcher" ;;
    graphics/*) echo "toolkit shell gears programs launcher" ;;
    toolkit/*) echo "graphics shell gears programs launcher" ;;
    shell/*) echo "gears programs launcher" ;;
    gears/*/*)
      local own="${1#gears/}"
      own="${own%%/*}"
      local others=""
      for d in gears/*/; do
        d="${d%/}"
        local name="${d#gears/}"
        [ "$name" = "$own" ] || [ "$name" = common ] || others="$others $d"
      done
      case "$1" in
        gears/*/solver*.cpp) others="$others platform toolkit" ;;
      esac
      echo "programs launcher$others"
      ;;
    *) echo "" ;;
  esac
}

# The layer a file belongs to, as the messages name it: gears/M for a model's folder.
layer() {
  case "$1" in
    gears/*/*) local rest="${1#gears/}"; echo "gears/${rest%%/*}" ;;
    *) echo "${1%%/*}" ;;
  esac
}

faults=0
while IFS= read -r file; do
  file="${file#./}"
  banned="$(forbidden "$file")"
  [ -n "$banned" ] || continue
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    line="${hit%%:*}"
    text="${hit#*:}"
    target="$(printf '%s\n' "$text" | sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p')"
    [ -n "$target" ] || continue
    for b in $banned; do
      case "$target" in
        "$b"/*)
          echo "$file:$line: $text  <- $(layer "$file") may not include $b/"
          faults=$((faults + 1))
          ;;
      esac
    done
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find platform graphics toolkit shell gears -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) 2>/dev/null | sort)

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layering"
  exit 1
fi
echo "layering holds"
