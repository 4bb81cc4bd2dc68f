#!/bin/sh
# own-tmpdir.sh PROGRAM [ARGUMENTS...]: runs a test program with a temporary folder of its own
# (TEST_TMPDIR and TMPDIR, under which the tests put their dumps and files) and removes the
# folder afterwards, so that test cases run side by side never share a file.
dir=$(mktemp -d "${TMPDIR:-/tmp}/vg-test-XXXXXX") || exit 1
TEST_TMPDIR="$dir" TMPDIR="$dir" "$@"
rc=$?
rm -rf "$dir"
exit $rc
