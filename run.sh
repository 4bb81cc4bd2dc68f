#!/bin/bash
# Builds the suite and runs one of its programs: ./run.sh [PROGRAM [ARGUMENTS...]]
# PROGRAM is rux2 (the default), rux1, fom1, dun1, dun2, pib1, tuv1, gox1, nuc1, yat1, zor1,
# or valvegear (the menu of them all; gearmenu runs it too). The program runs in the current
# directory, where its model files are kept.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tools/ensure-packages.sh
source "$here/tools/ensure-packages.sh"

case "${1:-}" in
  -h|--help)
    sed -n '2,5s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
    echo "The display is chosen by VALVEGEAR_DISPLAY (window, terminal or headless); see README.md."
    exit 0 ;;
esac
vg_ensure_packages run || exit 1

prog="${1:-rux2}"
[ $# -gt 0 ] && shift
# the suite's programs: the simulators of programs/list.txt, and the valvegear command
programs="$(awk '/^[0-9]+ / { printf "%s ", $2 }' "$here/programs/list.txt")valvegear gearmenu"
case " $programs " in
  *" $prog "*) ;;
  *) echo "run.sh: unknown program \"$prog\"" >&2
     echo "  programs: $programs" >&2
     exit 1 ;;
esac

build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVALVEGEAR_TESTS=OFF -DVALVEGEAR_BENCH=OFF >/dev/null
cmake --build "$build"

if [ "$prog" = gearmenu ]; then exe="$build/bin/valvegear"; else exe="$build/bin/$prog"; fi
exec "$exe" "$@"
