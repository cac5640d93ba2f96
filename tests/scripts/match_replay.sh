#!/usr/bin/env bash
# The recorded matches of tests/games/matches played by the program itself, build/veldar, each in a
# fresh process on the machine its header names: each must use its script to the end and leave
# the program with status 0, with nothing on standard error. (The scores and the final screens
# are checked by match_replay_test.)
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
matches=$(cd "$(dirname "$0")/../games/matches" && pwd)
out=$(test_output match_replay)

clock_of() { # hundredths since midnight as HH:MM:SS.hh
  local t=$1
  printf '%02d:%02d:%02d.%02d' $((t / 360000)) $((t / 6000 % 60)) $((t / 100 % 60)) $((t % 100))
}

count=0
for script in "$matches"/*.script; do
  name=$(basename "$script" .script)
  read -r adapter mouse step start options _ < <(sed -n 's/^# machine: //p' "$script")
  [ "$options" = - ] && options=
  status=0
  # shellcheck disable=SC2086 # the options are one word or none
  VELDAR_ADAPTER=$adapter VELDAR_MOUSE=$mouse VELDAR_CLOCK_STEP=$step \
    VELDAR_CLOCK=$(clock_of "$start") VELDAR_SCRIPT=$script \
    "$build/veldar" $options > "$out/$name.out" 2> "$out/$name.err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$out/$name.err")"
  [ ! -s "$out/$name.err" ] || fail "$name: $(cat "$out/$name.err")"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no match in $matches"
echo "replayed matches: all played to the exit screen"
