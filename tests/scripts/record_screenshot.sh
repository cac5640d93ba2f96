#!/usr/bin/env bash
# The screenshot key in the real window under Xvfb, on a Hercules card with a virtual clock: a
# piece placed with the keyboard, the computer's answer, then F12. The PNG it saves, at the
# card's own 720 x 348, must be the one a scripted run of the same keys takes with `shot`; a
# second F12 takes the next free name, and the title says so for a few seconds.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/game_demo
out=$(test_output record_screenshot)
mkdir -p "$out/window" "$out/script"
window_setup
need_tools Xvfb xdotool /usr/bin/identify
export VELDAR_ADAPTER=hercules VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=9

# The same keys, scripted; the picture once the program has waited for the next move.
printf 'key down\nkey enter\nwait 100\nshot veldar-0001.png\n' >"$work/keys.script"
status=0
(cd "$out/script" && VELDAR_SCRIPT=$work/keys.script exec timeout -k 5 300 "$demo" K) \
    >"$work/out" 2>"$work/err" || status=$?
# The script is used up while the program waits for the next move.
[ "$status" -eq 3 ] || fail "the scripted run ended with status $status"

xvfb_start 1600x1200x24
(cd "$out/window" && exec timeout -k 5 300 "$demo" K >"$work/out" 2>"$work/err") &
app=$!
window_find
sleep 1
xdotool key --window "$wid" Down
sleep 0.3
xdotool key --window "$wid" Return
sleep 2

# Each F12 saves the next name and the title says where it went.
shot() {
    xdotool key --window "$wid" F12
    wait_until 120 title_is "Nine Men's Morris: saved $out/window/$1" ||
        fail "after F12 the title says \"$(xdotool getwindowname "$wid")\""
}
shot veldar-0001.png
shot veldar-0002.png
wait_until 120 title_is "Nine Men's Morris" ||
    fail "the title still says \"$(xdotool getwindowname "$wid")\""
window_close
[ "$status" -eq 0 ] || fail "the window's program ended with status $status"

[ "$(/usr/bin/identify -format '%w x %h' "$out/window/veldar-0001.png")" = "720 x 348" ] ||
    fail "the screenshot is not 720 x 348"
cmp -s "$out/window/veldar-0001.png" "$out/script/veldar-0001.png" ||
    fail "the screenshot differs from the scripted shot"
cmp -s "$out/window/veldar-0001.png" "$out/window/veldar-0002.png" ||
    fail "the second screenshot differs from the first"
echo "screenshot test: F12 saves the scripted shot's picture, at 720 x 348, under numbered names"
