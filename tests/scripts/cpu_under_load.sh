#!/usr/bin/env bash
# On a PC of its own the computer's choices depend only on the position, its noise and the PC:
# a scripted game on the 8088 gives byte for byte the same pictures when it runs alone and when
# every core of the host is kept busy meanwhile, and on the real clock the 486 makes the choices
# its case pins (tests/ai/turn_test.cpp) with every core busy too.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
out=$(test_output cpu_under_load)

# A game of the keyboard: the marker jumps to the next hole or piece, which is chosen, and the
# arrows then send a chosen piece one way or another; a picture after each round.
script=$out/game.script
for round in $(seq -w 1 60); do
  printf 'wait 3\nkey space\nwait 3\nkey enter\nwait 3\nkey up\nwait 3\nkey left\nshot %s.png\n' \
    "$round"
done >"$script"

# Each run in a folder of its own, which takes its pictures.
play() {
  local run=$1 status=0
  mkdir -p "$out/$run"
  (cd "$out/$run" && VELDAR_CPU=xt VELDAR_SCRIPT=../game.script exec "$build/tests/game_demo" K 3) \
    >"$out/$run.out" 2>"$out/$run.err" || status=$?
  echo "$status" >"$out/$run.status"
}

play alone
busy=()
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT
for _ in $(seq "$(nproc)"); do
  sh -c 'while :; do :; done' &
  busy+=($!)
done
play loaded
"$build/tests/veldar_tests" --gtest_filter='AiTurnTest.OnTheRealClock*' >"$out/real_clock.log" 2>&1 ||
  fail "on the real clock under load: $(grep -A8 Failure "$out/real_clock.log" | head -20)"
kill "${busy[@]}"
busy=()

for what in out err status; do
  cmp -s "$out/alone.$what" "$out/loaded.$what" ||
    fail "the $what of the run under load differs from the one alone"
done
shots=$(find "$out/alone" -name '*.png' | wc -l)
[ "$shots" -ge 40 ] || fail "the game gave only $shots pictures"
for shot in "$out"/alone/*.png; do
  cmp -s "$shot" "$out/loaded/$(basename "$shot")" ||
    fail "picture $(basename "$shot") differs under load"
done
grep -q 'computer' "$out/alone.out" || fail "no game came to its end: $(cat "$out/alone.err")"
echo "cpu under load: $shots pictures on the 8088 alike alone and with every core busy"
