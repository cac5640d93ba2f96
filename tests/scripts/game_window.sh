#!/usr/bin/env bash
# A game in the real window under Xvfb while the computer thinks for minutes (the virtual clock
# hardly moves, so its search runs to its deepest depth): the table stays on the screen, is drawn
# again when the window changes size, and closing the window ends the program at once.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/game_demo
out=$(test_output game_window)
window_setup
need_tools Xvfb xdotool /usr/bin/import /usr/bin/convert

xvfb_start 1600x1200x24

# The computer opens, and its first choice takes minutes.
VELDAR_CLOCK=12:00:00.00 VELDAR_CLOCK_STEP=1 timeout -k 5 300 "$demo" C K >"$work/out" 2>"$work/err" &
app=$!
window_find

# The board's green in the middle of its second row of squares, a quarter of the way across:
# picture pixel (100, 81) of 640 x 350, inside the border of 1/32 on each side.
board_colour() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local mon_w=$((WIDTH < HEIGHT * 4 / 3 ? WIDTH : HEIGHT * 4 / 3))
    local mon_h=$((mon_w * 3 / 4))
    local left=$(((WIDTH - mon_w) / 2 + mon_w / 32)) top=$(((HEIGHT - mon_h) / 2 + mon_h / 32))
    local x=$((left + (mon_w - mon_w / 16) * 81 / 640)) y=$((top + (mon_h - mon_h / 16) * 100 / 350))
    /usr/bin/import -window "$wid" "$out/$1.png"
    /usr/bin/convert "$out/$1.png" -depth 8 -format "%[hex:p{$x,$y}]" info:
}
board_green() {
    [ "$(board_colour "$1")" = "00AA00" ]
}
wait_until 120 board_green first || fail "the table did not reach the window"
sleep 2
kill -0 "$app" 2>/dev/null || fail "the program ended while the computer was to think"
[ ! -s "$work/out" ] || fail "the game ended: $(cat "$work/out")"

# A new size is drawn by the window itself: the program is deep in its search.
xdotool windowsize --sync "$wid" 1000 760
wait_until 120 board_green resized || fail "the resized window does not show the table"

window_close
[ "$status" -eq 0 ] || fail "closed during the think, the program ended with status $status"
echo "game window test: the table stays live through the computer's think, and closing ends it"
