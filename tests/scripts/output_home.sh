#!/usr/bin/env bash
# Run from an empty folder, with VELDAR_TEST_OUTPUT empty, every GoogleTest case leaves that
# folder as it was: what the cases write goes to the build folder's test-output/.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
out=$(test_output output_home)
mkdir "$out/empty"
status=0
(cd "$out/empty" && VELDAR_TEST_OUTPUT='' "$build/tests/veldar_tests" --gtest_brief=1 \
  >"$out/tests.log" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  # The cases that failed by name; the end of the output when none is named (a crash).
  failed=$(grep -E '^\[  FAILED  \] [A-Za-z]' "$out/tests.log" | sort -u | head -20 || true)
  fail "the cases ended with status $status, run from an empty folder (all they said is in \
$out/tests.log): ${failed:-$(tail -20 "$out/tests.log")}"
fi
left=$(ls -A "$out/empty")
[ -z "$left" ] || fail "the cases wrote into the folder they ran in: $left"
[ -d "$build/test-output/games" ] ||
  fail "the cases wrote no pictures of the games to $build/test-output"
echo "output home: the cases wrote nothing where they ran"
