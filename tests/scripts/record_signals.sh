#!/usr/bin/env bash
# A session recorded in the real window under Xvfb and ended by a signal: a hang-up ends it as
# SIGTERM does, with the recording whole and closed; SIGQUIT kills it at once, and the recording
# is still whole up to its last line. Each recording replays headless to the keys that were read,
# and a second program given the same recording meanwhile is refused.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/window_demo
out=$(test_output record_signals)
window_setup
need_tools Xvfb xdotool "$demo"
# A program killed by SIGQUIT is not to be reported as a sanitizer's abort.
export ASAN_OPTIONS=$ASAN_OPTIONS:handle_abort=0

xvfb_start 1600x1200x24

# lines_at_least PATTERN COUNT FILE: FILE has at least COUNT lines that match PATTERN.
lines_at_least() {
    [ "$(grep -c "$1" "$3")" -ge "$2" ]
}

# Records a session of three keys, ends it with the signal, and leaves its exit status in $status.
session_ended_by() {
    local signal=$1 session=$out/$1.script
    VELDAR_RECORD=$session timeout -k 5 300 "$demo" >"$out/$signal.out" 2>"$out/$signal.err" &
    app=$!
    window_find "$signal: no window appeared"
    wait_until 120 grep -q '^ready' "$out/$signal.out" ||
        fail "$signal: the program never got ready"
    # A second program given the same recording is refused before it opens a window.
    local second=0
    VELDAR_RECORD=$session timeout -k 5 300 "$demo" >"$work/second.out" 2>"$work/second.err" ||
        second=$?
    [ "$second" -eq 2 ] || fail "$signal: a second writer ended with status $second"
    [ "$(cat "$work/second.err")" = "veldar: the recording $session is being written by another program" ] ||
        fail "$signal: a second writer said $(cat "$work/second.err")"
    for key in a b c; do
        xdotool key --window "$wid" "$key"
    done
    wait_until 120 lines_at_least '^key' 3 "$out/$signal.out" ||
        fail "$signal: the program did not read the keys: $(cat "$out/$signal.out")"
    # A replay's close comes at the poll after the last line: a move of the mouse last, and the
    # keys have all been read by then.
    local moves
    moves=$(grep -c '^mouse' "$out/$signal.out")
    xdotool mousemove --window "$wid" 300 300
    wait_until 120 lines_at_least '^mouse' $((moves + 1)) "$out/$signal.out" ||
        fail "$signal: the program did not see the mouse move"
    kill -"$signal" "$(xdotool getwindowpid "$wid")"
    status=0
    wait "$app" || status=$?
    app=""
    [ "$(grep -c '^at [0-9]* key' "$session")" -eq 3 ] ||
        fail "$signal: the recording lacks the keys: $(cat "$session")"
    [ "$(tail -c 1 "$session" | od -An -c | tr -d ' ')" = '\n' ] ||
        fail "$signal: the recording ends in the middle of a line"
}

# Replays a recording; the keys the program reads are the session's.
replay() {
    local signal=$1 expected=$2 got=0
    VELDAR_SCRIPT=$out/$signal.script timeout -k 5 300 "$demo" >"$out/$signal.replay.out" \
        2>"$out/$signal.replay.err" || got=$?
    [ "$got" -eq "$expected" ] ||
        fail "$signal: the replay ended with status $got: $(cat "$out/$signal.replay.err")"
    [ "$(grep '^key' "$out/$signal.replay.out")" = "$(grep '^key' "$out/$signal.out")" ] ||
        fail "$signal: the replay read other keys: $(cat "$out/$signal.replay.out")"
}

session_ended_by HUP
[ "$status" -eq 0 ] || fail "HUP: the session ended with status $status: $(cat "$out/HUP.err")"
[ ! -s "$out/HUP.err" ] || fail "HUP: the session complained: $(cat "$out/HUP.err")"
[ "$(tail -n 1 "$out/HUP.script")" = close ] || fail "HUP: the recording does not end in close"
replay HUP 0

session_ended_by QUIT
[ "$status" -eq $((128 + 3)) ] || fail "QUIT: the session ended with status $status"
replay QUIT 3
grep -q 'the script has ended and the program is waiting for' "$out/QUIT.replay.err" ||
    fail "QUIT: the replay said $(cat "$out/QUIT.replay.err")"

echo "record signals test: ended by HUP and by QUIT, each recording replays its three keys"
