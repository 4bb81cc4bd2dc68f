#!/bin/bash
# Configures copies of the source tree with one part taken away and checks that each stops
# the configuration with a message naming what is missing.
# Usage: missing_parts.sh SOURCE_ROOT
set -u
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fails=0
# check NAME PATH-TO-REMOVE EXPECTED-MESSAGE
check() {
  local name="$1" gone="$2" expected="$3"
  local tree="$work/$name"
  mkdir -p "$tree"
  for e in "$src"/*; do
    case "$(basename "$e")" in build*) continue ;; esac
    cp -rs "$e" "$tree/"
  done
  rm -rf "${tree:?}/$gone"
  local out
  if out="$(cmake -S "$tree" -B "$tree/build" -G Ninja -DVALVEGEAR_TESTS=OFF \
            -DVALVEGEAR_BENCH=OFF 2>&1)"; then
    echo "$name: the configuration went through without $gone"
    fails=$((fails + 1))
  elif ! tr -s ' \n' '  ' <<<"$out" | grep -qF "$expected"; then
    echo "$name: the configuration stopped without the message \"$expected\":"
    echo "$out" | tail -n 20
    fails=$((fails + 1))
  else
    echo "$name: stopped: $expected"
  fi
}

check model_folder gears/zor1 \
  "the gear model zor1 of programs/list.txt is missing: gears/zor1 is not there"
check display_backend platform/backend/window.cpp \
  "the display backend window is missing: platform/backend/window.cpp is not there"

[ "$fails" -eq 0 ]
