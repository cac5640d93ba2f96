#!/usr/bin/env bash
# The real window under Xvfb made as small as a window can be (1 x 1, 1 x 200, 200 x 1), with
# the pointer moving over it and clicking: the program goes on, reads the pointer and the
# button, and ends cleanly.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/window_demo
window_setup
need_tools Xvfb xdotool "$demo"

xvfb_start 1024x768x24
timeout -k 5 300 "$demo" >"$work/out" 2>"$work/err" &
app=$!
window_find
wait_until 120 grep -q '^ready' "$work/out" ||
    fail "the program never got ready"
for size in "1 1" "1 200" "200 1" "2 2"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$wid" $size
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    for dx in 0 $((WIDTH / 2)) $((WIDTH - 1)); do
        for dy in 0 $((HEIGHT / 2)) $((HEIGHT - 1)); do
            xdotool mousemove $((X + dx)) $((Y + dy))
            sleep 0.05
        done
    done
    xdotool click 1
    sleep 0.3
    kill -0 "$app" 2>/dev/null || fail "the program ended at a window of $WIDTH x $HEIGHT"
done
# A window of one pixel takes no key from xdotool: it is ended as closing it would.
window_close
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q '^mouse .* 1$' "$work/out" || fail "the program saw no click: $(cat "$work/out")"
echo "tiny window test: the program went on at every size down to 1 x 1"
