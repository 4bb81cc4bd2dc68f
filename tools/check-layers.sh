#!/bin/bash
# Fails, naming the line, on an include that points up the layers or across the gear models:
#   platform/   includes nothing of graphics/, toolkit/, shell/, gears/, programs/, launcher/
#   graphics/   includes neither toolkit/ nor shell/, gears/, programs/, launcher/
#   toolkit/    includes neither graphics/ nor shell/, gears/, programs/, launcher/
#   shell/      includes nothing of gears/, programs/, launcher/
#   gears/M/    includes no other model's folder (gears/common is shared) and no program
#   the pure library, the sources of the libraries that link alone (the plane geometry, the
#               pure part of gears/common and each model's solver and state: vg_geometry,
#               vg_gearcore, vg_<model>_solver), includes nothing of platform/, toolkit/ or
#               shell/
#   programs/, launcher/ and the tests may include anything.
# Includes are followed through the files they name: a file that reaches a forbidden folder
# through a header it may include is named at that include, with the chain that gets there.
# Usage: tools/check-layers.sh [SOURCE_ROOT [PURE_LIST]]
#   SOURCE_ROOT  the repository by default
#   PURE_LIST    the pure library's sources, one path from SOURCE_ROOT a line, as the build
#                writes them (build/generated/pure_sources.txt); SOURCE_ROOT/pure_sources.txt
#                by default (the test trees hold their own)
set -u
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
pure_list="$(realpath -m "${2:-$root/pure_sources.txt}")"
cd "$root" || exit 2
if [ ! -f "$pure_list" ]; then
  echo "no list of the pure library's sources: $pure_list (the build writes it)" >&2
  exit 2
fi
declare -A pure
while IFS= read -r f; do
  [ -n "$f" ] && pure[$f]=1
done <"$pure_list"
if [ "${#pure[@]}" -eq 0 ]; then
  echo "the list of the pure library's sources is empty: $pure_list" >&2
  exit 2
fi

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
      echo "programs launcher$others"
      ;;
    *) echo "" ;;
  esac
}

# The folders a source of the pure library may not include besides those of its layer.
pure_forbidden() {
  [ -n "${pure[$1]+set}" ] && echo "platform toolkit shell"
}

# The layer a file belongs to, as the messages name it: gears/M for a model's folder.
layer() {
  case "$1" in
    gears/*/*) local rest="${1#gears/}"; echo "gears/${rest%%/*}" ;;
    *) echo "${1%%/*}" ;;
  esac
}

# The quoted includes of a file, one target a line (read once per file).
declare -A includes_memo
includes_of() {
  if [ -z "${includes_memo[$1]+set}" ]; then
    includes_memo[$1]="$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1")"
  fi
  INCLUDES="${includes_memo[$1]}"
}

# Every file of the tree a file reaches through its includes, each once, into REACHED (the
# files) and CHAINS (for each, the files from the first include to it, joined by " -> ").
# Targets that are not in the tree are left alone; a cycle is followed once.
declare -A reached_memo chains_memo
reach() {
  local start="$1"
  if [ -z "${reached_memo[$start]+set}" ]; then
    local -A seen=(["$start"]=1)
    local queue=("$start") chains=("") files=() found=() i=0 f chain t c
    while [ "$i" -lt "${#queue[@]}" ]; do
      f="${queue[$i]}"
      chain="${chains[$i]}"
      i=$((i + 1))
      [ -f "$f" ] || continue
      includes_of "$f"
      while IFS= read -r t; do
        [ -n "$t" ] || continue
        [ -z "${seen[$t]+set}" ] || continue
        seen[$t]=1
        c="${chain:+$chain -> }$t"
        files+=("$t")
        found+=("$c")
        queue+=("$t")
        chains+=("$c")
      done <<<"$INCLUDES"
    done
    reached_memo[$start]="$(printf '%s\n' "${files[@]}")"
    chains_memo[$start]="$(printf '%s\n' "${found[@]}")"
  fi
  mapfile -t REACHED <<<"${reached_memo[$start]}"
  mapfile -t CHAINS <<<"${chains_memo[$start]}"
}

faults=0
while IFS= read -r file; do
  file="${file#./}"
  banned="$(forbidden "$file")"
  # who forbids each folder: the file's layer, or the pure library where the layer allows it
  own="$(layer "$file")"
  declare -A who=()
  for b in $banned; do who[$b]="$own"; done
  for b in $(pure_forbidden "$file"); do
    [ -n "${who[$b]+set}" ] && continue
    who[$b]="the pure library"
    banned="$banned $b"
  done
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
          echo "$file:$line: $text  <- ${who[$b]} may not include $b/"
          faults=$((faults + 1))
          continue
          ;;
      esac
      # the first file under b that the target leads to, if any
      reach "$target"
      via=""
      for k in "${!REACHED[@]}"; do
        case "${REACHED[$k]}" in "$b"/*) via="${CHAINS[$k]}"; break ;; esac
      done
      if [ -n "$via" ]; then
        echo "$file:$line: $text  <- ${who[$b]} may not include $b/ (through $target -> $via)"
        faults=$((faults + 1))
      fi
    done
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find platform graphics toolkit shell gears -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) 2>/dev/null | sort)

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layering"
  exit 1
fi
echo "layering holds"
