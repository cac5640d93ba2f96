#!/usr/bin/env bash
# The whole program recorded in the real window under Xvfb, played with the keyboard on the
# real clock: the question of the instructions, three moves, a draw offered and taken, the
# interlude and the exit screen, with the screenshot key pressed at each. Replayed headless, the
# recording must take every screenshot again, the same, and end where the window was closed.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
out=$(test_output record_program)
mkdir -p "$out/window" "$out/replay"
window_setup
need_tools Xvfb xdotool

xvfb_start 1600x1200x24

session=$out/session.script
(cd "$out/window" && VELDAR_RECORD=$session exec timeout -k 5 300 "$build/veldar" K \
    >"$work/out" 2>"$work/err") &
app=$!
window_find
shots=0
# F12, once the title says the screenshot was saved the keys, each given time to reach the
# program; the pause after lets the computer answer.
step() {
    local pause=$1 key name
    shift
    shots=$((shots + 1))
    name=$(printf 'veldar-%04d.png' "$shots")
    xdotool key --window "$wid" F12
    wait_until 120 title_is "Nine Men's Morris: saved $out/window/$name" ||
        fail "after F12 the title says \"$(xdotool getwindowname "$wid")\""
    for key in "$@"; do
        sleep 0.5
        xdotool key --window "$wid" "$key"
    done
    sleep "$pause"
}
sleep 1.5
step 1 n
step 2 Return
step 3 Down Return
step 3 space Return
step 3 Up Return
step 1 d
step 2 y
step 2 Return
step 1 Return
step 1
window_close
[ "$status" -eq 0 ] || fail "the recorded session ended with status $status"
[ ! -s "$work/err" ] || fail "the recorded session complained"
[ "$(ls "$out/window" | wc -l)" -eq "$shots" ] || fail "the window saved $(ls "$out/window")"
[ "$(tail -1 "$session")" = close ] || fail "the recording does not end with close"

status=0
(cd "$out/replay" && VELDAR_SCRIPT=$session exec timeout -k 5 300 "$build/veldar" K) \
    >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the replay ended with status $status"
[ ! -s "$work/err" ] || fail "the replay complained"
for shot in "$out"/window/*.png; do
    cmp -s "$shot" "$out/replay/${shot##*/}" || fail "the replay's ${shot##*/} differs"
done
[ "$(ls "$out/replay" | wc -l)" -eq "$shots" ] || fail "the replay saved $(ls "$out/replay")"
echo "record program test: $shots screenshots replayed the same from $(stat -c %s "$session") bytes"
