#!/bin/bash
# Builds the suite and runs one of its programs: ./run.sh [PROGRAM [ARGUMENTS...]]
# PROGRAM is rux2 (the default), rux1, fom1, dun1, dun2, pib1, tuv1, gox1, nuc1, yat1, zor1
# or gearmenu (the menu of the suite, run through the valvegear command, which starts the
# simulator chosen in it). The program runs in the current directory, where its model files
# are kept.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tools/ensure-packages.sh
source "$here/tools/ensure-packages.sh"
vg_ensure_packages || exit 1

prog="${1:-rux2}"
[ $# -gt 0 ] && shift
case "$prog" in
  rux1|rux2|fom1|dun1|dun2|pib1|tuv1|gox1|nuc1|yat1|zor1|gearmenu) ;;
  *) echo "run.sh: unknown program \"$prog\"" >&2
     echo "  programs: rux2 rux1 fom1 dun1 dun2 pib1 tuv1 gox1 nuc1 yat1 zor1 gearmenu" >&2
     exit 1 ;;
esac

build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVALVEGEAR_TESTS=OFF -DVALVEGEAR_BENCH=OFF >/dev/null
cmake --build "$build"

if [ "$prog" = gearmenu ]; then exe="$build/bin/valvegear"; else exe="$build/bin/$prog"; fi
if [ ! -x "$exe" ]; then
  echo "run.sh: the suite is built; the program $prog is not part of it yet."
  exit 0
fi
exec "$exe" "$@"
