#!/bin/bash
# Compiles a model's definition with each compiler given, with no option that turns a warning
# into an error: complete, it builds; without CalcGear, the compiler stops at the definition's
# own line, naming the entry. A required entry has no default, so every compiler refuses it.
# Usage: definition_needs_every_operation.sh SOURCE_ROOT COMPILER...
set -u
src="$1"
shift
fixture="$src/tests/configure/definition_fixture.cpp"
# the definition's last line, where the compiler stops at a missing entry
end="$(grep -n '^    .Layout = Layout};' "$fixture" | cut -d: -f1)"

fails=0
for cxx in "$@"; do
  compile() { "$cxx" -std=c++20 -I"$src" -Wall -Wextra "$@" -fsyntax-only "$fixture" 2>&1; }
  if ! out="$(compile -DWITH_CALCGEAR)"; then
    echo "$cxx: the complete definition does not build:"
    echo "$out"
    fails=1
  elif out="$(compile)"; then
    echo "$cxx: a definition without CalcGear builds"
    fails=1
  elif ! grep -q "definition_fixture.cpp:$end:[0-9]*: error:" <<<"$out" || ! grep -q "CalcGear" <<<"$out"; then
    echo "$cxx: a definition without CalcGear stops elsewhere, or without naming it:"
    echo "$out"
    fails=1
  else
    echo "$cxx stopped: $(grep -m1 "definition_fixture.cpp:$end:[0-9]*: error:" <<<"$out")"
  fi
done
exit "$fails"
