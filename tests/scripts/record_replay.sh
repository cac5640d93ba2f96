#!/usr/bin/env bash
# A game played in the real window under Xvfb with the mouse, on the real clock, recorded with
# VELDAR_RECORD; the screenshot key saves the picture in the middle of it. Replayed headless,
# the recording must bring the game to the very same picture at the very same poll. The PC has
# a 486 at first and a 386 from the second placing on, chosen with Ctrl+F11, which the title
# shows and the recording keeps.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/game_demo
out=$(test_output record_replay)
mkdir -p "$out/window" "$out/replay"
window_setup
show_on_failure "$out/replay.err" stderr
need_tools Xvfb xdotool /usr/bin/import /usr/bin/convert

xvfb_start 1600x1200x24

session=$out/session.script
(cd "$out/window" && VELDAR_CPU=486 VELDAR_RECORD=$session exec timeout -k 5 300 "$demo" \
    >"$work/out" 2>"$work/err") &
app=$!
window_find
title_becomes() {
    wait_until 120 title_is "$1" ||
        fail "the title says \"$(xdotool getwindowname "$wid")\", not \"$1\""
}
title_becomes "Nine Men's Morris - 486DX2 66 MHz"

# Where picture pixel (row, col) of 640 x 350 lies in the window: the 4:3 monitor in the middle,
# a border of 1/32 on each side.
eval "$(xdotool getwindowgeometry --shell "$wid")"
mon_w=$((WIDTH < HEIGHT * 4 / 3 ? WIDTH : HEIGHT * 4 / 3))
mon_h=$((mon_w * 3 / 4))
left=$(((WIDTH - mon_w) / 2 + mon_w / 32))
top=$(((HEIGHT - mon_h) / 2 + mon_h / 32))
at_pixel() {
    echo $((left + (mon_w - mon_w / 16) * $2 / 640 + 1)) $((top + (mon_h - mon_h / 16) * $1 / 350 + 1))
}
board_colour() {
    local xy
    read -r -a xy <<<"$(at_pixel 100 81)"
    /usr/bin/import -window "$wid" "$work/look.png"
    /usr/bin/convert "$work/look.png" -depth 8 -format "%[hex:p{${xy[0]},${xy[1]}}]" info:
}
board_green() {
    [ "$(board_colour)" = "00AA00" ]
}
wait_until 120 board_green || fail "the table did not reach the window"

# The game's own arrow shows under the host pointer, at picture pixel (240, 600) over the
# panel's grey, only while the program waits for the player's move.
at_prompt() {
    local xy
    read -r -a xy < <(at_pixel 248 604)
    # shellcheck disable=SC2046 # an x and a y
    xdotool mousemove --window "$wid" $(at_pixel 240 600)
    wait_until 120 arrow_at "${xy[@]}" || fail "the player's move was never asked for"
}
arrow_at() {
    /usr/bin/import -window "$wid" "$work/look.png"
    [ "$(/usr/bin/convert "$work/look.png" -depth 8 -format "%[hex:p{$1,$2}]" info:)" != 555555 ]
}

# Three pieces placed with the pointer, the computer answering each on the real clock, and a
# key that the game reads and passes over. A click on a hole while the computer thinks is not
# the next placing: it never reaches the program.
at_prompt
for point in "175 96" "275 352" "75 224"; do
    # shellcheck disable=SC2046,SC2086 # a row and a column in, an x and a y out
    xdotool mousemove --window "$wid" $(at_pixel $point)
    sleep 0.3
    xdotool click --window "$wid" 1
    sleep 0.05
    # shellcheck disable=SC2046 # an x and a y
    xdotool mousemove --window "$wid" $(at_pixel 25 32) click --window "$wid" 1
    at_prompt
    xdotool key --window "$wid" x
    if [ "$point" = "175 96" ]; then
        xdotool key --window "$wid" ctrl+F11
        title_becomes "Nine Men's Morris - 386DX 33 MHz"
    fi
done
# shellcheck disable=SC2046 # an x and a y
xdotool mousemove --window "$wid" $(at_pixel 300 500)
sleep 0.5
xdotool key --window "$wid" F12
# The picture is taken when the program next looks at the mouse: after the search, at worst.
wait_until 120 title_is_not "Nine Men's Morris - 386DX 33 MHz" || true
title=$(xdotool getwindowname "$wid")
[ "$title" = "Nine Men's Morris - 386DX 33 MHz: saved $out/window/veldar-0001.png" ] ||
    fail "the title says \"$title\""
window_close
[ "$status" -eq 0 ] || fail "the recorded session ended with status $status"
[ ! -s "$work/err" ] || fail "the recorded session complained"
[ -s "$out/window/veldar-0001.png" ] || fail "the screenshot key saved nothing"

grep -q '^clock [0-9]* x[0-9]*$' "$session" || fail "the recording holds no run of clock values"
presses=$(grep -Ec '^at [0-9]+ press left$' "$session" || true)
[ "$presses" -eq 3 ] || fail "the recording holds $presses presses, not the 3 of the placings"
grep -Eq '^at [0-9]+ key 2d78$' "$session" || fail "the recording holds no key"
grep -Eq '^at [0-9]+ shot veldar-0001.png$' "$session" || fail "the recording holds no screenshot"
head -1 "$session" | grep -q 'VELDAR_CPU="486"$' || fail "the recording does not name the 486"
grep -Eq '^at [0-9]+ cpu 386$' "$session" || fail "the recording holds no change to the 386"
size=$(stat -c %s "$session")
[ "$size" -lt 40000 ] || fail "the recording takes $size bytes"

status=0
(cd "$out/replay" && VELDAR_CPU=486 VELDAR_SCRIPT=$session exec timeout -k 5 300 "$demo") \
    >"$out/replay.out" \
    2>"$out/replay.err" || status=$?
[ "$status" -eq 0 ] || fail "the replay ended with status $status"
cmp -s "$out/window/veldar-0001.png" "$out/replay/veldar-0001.png" ||
    fail "the replay's picture differs from the window's"
# A recording that cannot be made stops the machine before the window opens, with status 4: no
# folder, or a name that is not a file (a device is never opened).
for case in "$work/no/such.script:No such file or directory" \
    "/dev/full:Is a device, not a regular file"; do
    status=0
    VELDAR_RECORD=${case%%:*} timeout -k 5 300 "$demo" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 4 ] || fail "a recording into ${case%%:*} ended with status $status"
    [ "$(cat "$work/err")" = "veldar: the recording ${case%%:*} cannot be made: ${case#*:}" ] ||
        fail "a recording into ${case%%:*} said $(cat "$work/err")"
done
# One that cannot be written whole (here a file may grow to 1 KB only) is said so in the title at
# the first write that fails, and again as the window closes, with status 4; the file that stood
# there stays as it was.
echo "an older recording" >"$work/full.script"
(trap '' XFSZ && ulimit -f 1 && VELDAR_RECORD=$work/full.script exec timeout -k 5 300 "$demo") \
    >"$work/out" 2>"$work/err" &
app=$!
window_find "no window appeared for the recording that runs out of room"
want="Nine Men's Morris: the recording $work/full.script cannot be written: File too large"
# The mouse moves, so that the recording grows, until the title says it cannot.
step=0
moved_until_full() {
    step=$((step + 1))
    xdotool mousemove --window "$wid" $((100 + step % 2 * 300)) $((100 + step % 3 * 100))
    title_is "$want"
}
wait_until 120 moved_until_full ||
    fail "with no room for the recording, the title says \"$(xdotool getwindowname "$wid")\""
window_close
[ "$status" -eq 4 ] || fail "the recording with no room ended with status $status"
[ "$(cat "$work/err")" = "veldar: the recording $work/full.script could not be written: File too large" ] ||
    fail "the recording with no room said $(cat "$work/err")"
[ "$(cat "$work/full.script")" = "an older recording" ] || fail "the older recording was lost"

# A recording broken by hand is refused before the program starts, naming its line.
refused() {
    local broken=$out/broken.script status=0
    sed "$1" "$session" >"$broken"
    rm -rf "$out/broken" && mkdir "$out/broken"
    (cd "$out/broken" && VELDAR_SCRIPT=$broken exec timeout -k 5 300 "$demo") >"$work/out" \
        2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "the recording broken by $1 ended with status $status"
    [ "$(cat "$work/err")" = "veldar: $broken $2" ] || fail "broken by $1, it said $(cat "$work/err")"
    [ ! -s "$work/out" ] && [ -z "$(ls "$out/broken")" ] || fail "broken by $1, the program ran"
}
first_clock=$(grep -n -m1 '^clock' "$session" | cut -d: -f1)
clock_line=$(sed -n "${first_clock}p" "$session")
refused "${first_clock}s/ x[0-9]*\$/ x/" "line $first_clock: \"${clock_line% x*} x\": clock needs a time in hundredths, 0 to 8639999, then +STEP and xCOUNT if it gives more than one"
refused '$s/^close$/close the window/' \
    "line $(wc -l <"$session"): \"close the window\": close takes nothing after it"
last_at=$(grep -n '^at' "$session" | tail -1 | cut -d: -f1)
refused "${last_at}s/^at [0-9]*/at 1/" \
    "line $last_at: \"$(sed -n "${last_at}s/^at [0-9]*/at 1/p" "$session")\": poll 1 comes before poll $(grep '^at' "$session" | tail -2 | head -1 | cut -d' ' -f2) of an earlier line"

echo "record replay test: the replay ($size bytes, $(wc -l <"$session") lines) reaches the window's picture; broken, it is refused"
