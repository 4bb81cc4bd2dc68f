#!/bin/bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test: ./test.sh [CTEST ARGUMENTS...]   (for example ./test.sh -R platform)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tools/ensure-packages.sh
source "$here/tools/ensure-packages.sh"
vg_ensure_packages || exit 1

build="$here/build-asan"
# warnings are errors here
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVALVEGEAR_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build"
cd "$build"
ctest --output-on-failure --timeout 900 -j "$(nproc)" "$@"
