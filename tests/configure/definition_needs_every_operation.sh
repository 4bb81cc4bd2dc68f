#!/bin/bash
# Compiles a model's definition with the options the gear models build with: complete, it
# builds; without CalcGear, the compiler stops at the definition's own line naming the entry.
# Usage: definition_needs_every_operation.sh COMPILER SOURCE_ROOT OPTION...
set -u
cxx="$1" src="$2"
shift 2
fixture="$src/tests/configure/definition_fixture.cpp"
# the definition's last line, where the compiler names a missing entry
end="$(grep -n '^    .Layout = Layout};' "$fixture" | cut -d: -f1)"
compile() { "$cxx" -std=c++20 -I"$src" "$@" -fsyntax-only "$fixture" 2>&1; }

fails=0
if ! out="$(compile "$@" -DWITH_CALCGEAR)"; then
  echo "the complete definition does not build:"
  echo "$out"
  fails=1
fi
if out="$(compile "$@")"; then
  echo "a definition without CalcGear builds"
  fails=1
elif ! grep -q "definition_fixture.cpp:$end:.*CalcGear" <<<"$out"; then
  echo "a definition without CalcGear stops elsewhere:"
  echo "$out"
  fails=1
else
  echo "stopped: $(grep -m1 "definition_fixture.cpp:$end:" <<<"$out")"
fi
exit "$fails"
