#!/usr/bin/env bash
# The real window under Xvfb: the demo program's 16-colour picture must reach the screen in its
# 4:3 place with its border, and keys and the pointer sent with xdotool must arrive as the
# BIOS's key words and the mouse driver's positions; one-pixel lines come out evenly, letters
# follow the keyboard layout, text modes show, and the window closes with the program. Called
# with the build directory.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"

build=$(cd "$1" && pwd)
demo=$build/tests/window_demo
out=$(test_output window)
window_setup
log=$work/demo.log
err=$work/err
show_on_failure "$log" printed
need_tools Xvfb xdotool setxkbmap xprop openbox /usr/bin/import /usr/bin/convert

# A usage text never needs the screen: the program runs even with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout -k 5 300 "$demo" quiet \
    >"$log" 2>"$err" || fail "the quiet run without a display ended with status $?"
[ "$(cat "$log")" = "window_demo: no screen wanted" ] || fail "the quiet run printed the wrong text"
[ ! -s "$err" ] || fail "the quiet run complained"
# A program that needs the screen where there is none gets a clear message.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout -k 5 300 "$demo" \
    >"$log" 2>"$err" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display the demo ended with $status"
grep -q "cannot open a window" "$err" || fail "without a display there was no clear message"

# A desktop of 1600 x 1200 takes the window at twice 640 x 480. The server must keep a keyboard
# layout set while no client is connected, so it never resets.
xvfb_start 1600x1200x24 -noreset

: >"$log"
timeout -k 5 300 "$demo" >"$log" 2>"$err" &
app=$!
window_find "no window called \"Nine Men's Morris\" appeared"

# The demo's output, a line at a time, each awaited.
seen=0
next_line() {
    [ -n "$(sed -n "$((seen + 1))p" "$log")" ]
}
expect() {
    local line=""
    wait_until 120 next_line || true
    line=$(sed -n "$((seen + 1))p" "$log")
    [ "$line" = "$1" ] || fail "expected \"$1\" but the program printed \"${line:-nothing}\""
    seen=$((seen + 1))
}
expect "mouse driver ffff"
expect "ready"
expect "mouse 2560 1400 0"

eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 1360 ] && [ "$HEIGHT" -eq 1020 ] ||
    fail "the window is ${WIDTH}x$HEIGHT, not 1360x1020 (twice 640 x 480 and the border)"
win_x=$X
win_y=$Y

# Where a window of WIDTH x HEIGHT shows things: a 4:3 monitor as large as fits, the picture
# inside it with a border of 1/32 of its size on each side, pixels sampled at their middles;
# and the points of the demo's picture that check_picture looks at.
point_x() { echo $((pic_x + (2 * $1 + 1) * pic_w / 1280)); }
point_y() { echo $((pic_y + (2 * $1 + 1) * pic_h / 700)); }
# The default EGA palette, and the demo's bars: colours 0 to 15 above, 15 to 0 below.
palette=(000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA
         555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF)
add() { points+=("$1,$2"); wanted+=("$3"); }
window_points() {
    mon_w=$((WIDTH < HEIGHT * 4 / 3 ? WIDTH : HEIGHT * 4 / 3))
    mon_h=$((mon_w * 3 / 4))
    mon_x=$(((WIDTH - mon_w) / 2))
    mon_y=$(((HEIGHT - mon_h) / 2))
    fit_w=$((mon_w * 32 / 34))
    fit_h=$((mon_h * 32 / 34))
    pic_w=$((fit_w < fit_h * 4 / 3 ? fit_w : fit_h * 4 / 3))
    pic_h=$((pic_w * 3 / 4))
    pic_x=$((mon_x + (mon_w - pic_w) / 2))
    pic_y=$((mon_y + (mon_h - pic_h) / 2))
    points=()
    wanted=()
    for bar in $(seq 0 15); do
        add "$(point_x $((bar * 40 + 20)))" "$(point_y 80)" "${palette[bar]}"
        add "$(point_x $((bar * 40 + 20)))" "$(point_y 270)" "${palette[15 - bar]}"
    done
    # The pixels on both sides of a bar's edge and of the middle row, and the corners.
    add "$(point_x 39)" "$(point_y 100)" 000000
    add "$(point_x 40)" "$(point_y 100)" 0000AA
    add "$(point_x 20)" "$(point_y 174)" 000000
    add "$(point_x 20)" "$(point_y 175)" FFFFFF
    add "$(point_x 639)" "$(point_y 0)" FFFFFF
    add "$(point_x 639)" "$(point_y 349)" 000000
    # The border around the picture, in the colour the demo set, and nothing outside the
    # monitor.
    add $((mon_x + 2)) $((mon_y + 2)) 0000AA
    add $((pic_x - 2)) $((pic_y + 100)) 0000AA
    add $((pic_x + pic_w + 1)) $((pic_y + pic_h + 1)) 0000AA
    format=""
    for p in "${points[@]}"; do format+="%[hex:p{$p}] "; done
}
window_points
# picture_matches SHOT: the window now, saved as SHOT, shows the wanted points; $mismatch says
# where it does not.
picture_matches() {
    local got i
    /usr/bin/import -window "$wid" "$1"
    read -r -a got <<<"$(/usr/bin/convert "$1" -depth 8 -format "$format" info:)"
    mismatch=""
    for i in "${!points[@]}"; do
        [ "${got[i]:-}" = "${wanted[i]}" ] ||
            mismatch+=" (${points[i]}) is ${got[i]:-nothing}, not ${wanted[i]};"
    done
    [ -z "$mismatch" ]
}
check_picture() {
    wait_until 120 picture_matches "$out/$1" || fail "the screenshot $out/$1 is wrong:$mismatch"
}
check_picture window.png

# The window draws its picture itself: no OpenGL driver is loaded (with no GPU, Mesa's software
# one would hold some 70 MB).
demo_pid=$(pgrep -P "$app" | head -1)
gl=$(grep -oE '[^/]*(libGL[A-Z]*\.so|_dri\.so|libLLVM)[^ ]*' "/proc/$demo_pid/maps" |
    sort -u | tr '\n' ' ' || true)
[ -z "$gl" ] || fail "the window process loaded an OpenGL driver: $gl"

# The program moved the mouse to the picture's middle: the host pointer went there too.
eval "$(xdotool getmouselocation --shell)"
[ "$X" -eq $((win_x + $(point_x 320))) ] && [ "$Y" -eq $((win_y + $(point_y 175))) ] ||
    fail "the host pointer is at $X,$Y, not over pixel (175, 320)"

# Keys: letters in both cases, Enter, an arrow, F1, Ctrl+M, Backspace, PgDn.
xdotool key --window "$wid" a A Return Up F1 ctrl+m BackSpace Next
for word in 1e61 1e41 1c0d 4800 3b00 320d 0e08 5100; do expect "key $word"; done

# The pointer over the picture gives the pixel under it, eight driver units a pixel; outside
# the picture it stays on the picture's edge.
move() { xdotool mousemove --window "$wid" "$1" "$2"; }
move "$(point_x 20)" "$(point_y 10)"
expect "mouse 160 80 0"
move "$(point_x 600)" "$(point_y 300)"
expect "mouse 4800 2400 0"
move 3 3
expect "mouse 0 0 0"
move $((WIDTH - 3)) $((HEIGHT - 3))
expect "mouse 5112 2792 0"
# Quick clicks: the press and the release both reach the program.
move "$(point_x 200)" "$(point_y 100)"
expect "mouse 1600 800 0"
xdotool click 1
expect "mouse 1600 800 1"
expect "mouse 1600 800 0"
xdotool click 3
expect "mouse 1600 800 2"
expect "mouse 1600 800 0"
# A drag.
xdotool mousedown 1
expect "mouse 1600 800 1"
move "$(point_x 201)" "$(point_y 101)"
expect "mouse 1608 808 1"
xdotool mouseup 1
expect "mouse 1608 808 0"

# window_at "X Y WIDTH HEIGHT": the window $wid lies there, its geometry left in X, Y, WIDTH
# and HEIGHT.
window_at() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$X $Y $WIDTH $HEIGHT" = "$1" ]
}

# Alt+Enter belongs to the window, either Enter, and the program sees no key: the window fills
# the desktop with the whole picture in the middle, and comes back to its place and size with the
# same picture. With no window manager, as here, and with one. Called with the run's name and the
# keys there and back.
fullscreen_and_back() {
    local was
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    was="$X $Y $WIDTH $HEIGHT"
    # Under a window manager the window is given the focus by asking the manager.
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" "$2"
    wait_until 120 window_at "0 0 1600 1200" || true
    [ "$X $Y $WIDTH $HEIGHT" = "0 0 1600 1200" ] ||
        fail "$1: fullscreen by $2, the window is ${WIDTH}x$HEIGHT at $X,$Y"
    window_points
    check_picture "window-fullscreen-$1.png"
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" "$3"
    wait_until 120 window_at "$was" || true
    [ "$X $Y $WIDTH $HEIGHT" = "$was" ] ||
        fail "$1: back from fullscreen by $3, the window is ${WIDTH}x$HEIGHT at $X,$Y, not as before"
    window_points
    check_picture "window-back-$1.png"
}
fullscreen_and_back "no window manager" alt+Return alt+KP_Enter
# The demo ends on the key, perhaps before xdotool has let go of it and of the window.
xdotool key --window "$wid" Escape 2>/dev/null || true
# The window moved under the host pointer meanwhile, which may have moved the mouse.
escape_read() {
    tail -n +$((seen + 1)) "$log" | grep -q '^key 011b$'
}
wait_until 120 escape_read || true
while sed -n "$((seen + 1))p" "$log" | grep -q '^mouse '; do seen=$((seen + 1)); done
expect "key 011b"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 7 ] || fail "the demo ended with status $status, not its own 7"
[ "$(wc -l <"$log")" -eq "$seen" ] || fail "the demo printed more than expected"

# When the program ends, its window closes.
[ -z "$(xdotool search --name "^Nine Men.s Morris\$" 2>/dev/null)" ] ||
    fail "the window stayed open after the program ended"

# Runs the demo in a new window, with any environment given before the arguments.
start_demo() {
    : >"$log"
    seen=0
    timeout -k 5 300 env "$@" >"$log" 2>"$err" &
    app=$!
    window_find "no window appeared for $*"
}
end_demo() {
    # Now and then Xvfb hands a key from xdotool to no window, though the window has the focus
    # (seen only after an earlier window was moved over the whole screen and back): it is typed
    # again. Only after a long wait: on a busy machine the first may only be late, and one typed
    # again too soon reaches the next demo's window, which takes the same id.
    local end=$((SECONDS + 120))
    until grep -qx 'key 011b' "$log"; do
        [ "$SECONDS" -lt "$end" ] || fail "Esc did not reach the demo"
        xdotool windowfocus --sync "$wid"
        xdotool key Escape
        wait_until 30 grep -qx 'key 011b' "$log" || true
    done
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 7 ] || fail "the demo ended with status $status, not its own 7"
}

# A scale too large for the desktop is cut to what fits, with a message. One-pixel lines every
# fourth row come out evenly: as bright as one another, each with a fully lit middle (the
# picture is first doubled, then filtered the rest of the way).
start_demo VELDAR_SCALE=8 "$demo" lines
expect "mouse driver ffff"
grep -q "VELDAR_SCALE=8 does not fit the desktop: the window is 2 times 640 x 480" "$err" ||
    fail "a scale too large for the desktop gave no message"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 1360 ] && [ "$HEIGHT" -eq 1020 ] ||
    fail "VELDAR_SCALE=8 made the window ${WIDTH}x$HEIGHT"
lines=""
lines_shown() {
    /usr/bin/import -window "$wid" "$out/window-lines.png"
    # The light of each line down the middle column: lines, least and most light, unlit peaks.
    middle=$((pic_x + pic_w / 2))
    lines=$(/usr/bin/convert "$out/window-lines.png" -crop "1x$pic_h+$middle+$pic_y" -depth 8 \
        txt:- | awk -F'[(),]' '
        function line_ends() { n++; if (!low || sum < low) low = sum; if (sum > high) high = sum
                               if (peak < 255) dim++; sum = 0; peak = 0 }
        NR > 1 && $3 > 0 { sum += $3; if ($3 > peak) peak = $3; next }
        NR > 1 && sum > 0 { line_ends() }
        END { if (sum > 0) line_ends(); printf "%d %d %d %d", n, low, high, dim }')
    [ "${lines%% *}" = 88 ]
}
wait_until 120 lines_shown || true
read -r count low high dim <<<"$lines"
[ "$count" -eq 88 ] || fail "the picture shows $count lines, not 88"
[ $((high - low)) -le 63 ] || fail "the lines are uneven: from $low to $high of light"
[ "$dim" -eq 0 ] || fail "$dim lines have no fully lit row"
end_demo

# Letters follow the host's layout and keep the scan code of their key's place: on QWERTZ the
# Y and Z keys trade places, on AZERTY A and Q, Z and W, and M sits where the US semicolon is.
layout_keys() {
    setxkbmap "$1"
    start_demo "$demo"
    expect "mouse driver ffff"
    expect "ready"
    expect "mouse 2560 1400 0"
    # Keys as the keyboard sends them (not events sent to the window), into the focused window.
    xdotool windowfocus --sync "$wid"
    xdotool key $2
    for word in $3; do expect "key $word"; done
    end_demo
}
layout_keys de "y z Y" "2c79 157a 2c59"
layout_keys fr "a q w z m M" "1061 1e71 2c77 117a 276d 274d"
setxkbmap us

# A text mode shows in the window like any graphics mode: mode 3 with its colours, and mode 7
# of a monochrome card in its phosphor's green; the top line is lit, the rest is dark.
# The window point of text picture pixel ROW COL, in a picture 720 wide and HEIGHT / 2 high.
text_point() {
    echo "$((pic_x + (2 * $2 + 1) * pic_w / 1440)),$((pic_y + (2 * $1 + 1) * pic_h / $3))"
}
text_mode() {
    start_demo VELDAR_ADAPTER="$1" "$demo" text
    expect "mouse driver ffff"
    local top bottom shown=""
    top=$(text_point 8 360 "$2")
    bottom=$(text_point $(($2 / 2 - 10)) 360 "$2")
    text_shown() {
        /usr/bin/import -window "$wid" "$out/window-text-$1.png"
        shown=$(/usr/bin/convert "$out/window-text-$1.png" -depth 8 \
            -format "%[hex:p{$top}] %[hex:p{$bottom}]" info:)
        [ "$shown" = "$3 000000" ]
    }
    wait_until 120 text_shown "$@" || true
    [ "$shown" = "$3 000000" ] || fail "text mode on $1: top and bottom are $shown, not $3 000000"
    end_demo
}
text_mode vga 800 FF5555
text_mode none 700 41FF00

# Closing the window ends the program at once, even while it reads nothing but the clock.
: >"$log"
seen=0
timeout -k 5 300 "$demo" busy >"$log" 2>"$err" &
app=$!
window_find "the busy demo showed no window"
expect "busy"
window_close
[ "$status" -eq 0 ] || fail "the busy demo, closed, ended with status $status"

# Alt+Enter under a window manager, which draws a frame around the window; last, so that the
# manager stays out of the way of everything before.
openbox >"$work/openbox.log" 2>&1 &
wm=$!
manager_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}
wait_until 120 manager_up || fail "openbox did not start"
start_demo "$demo"
expect "mouse driver ffff"
expect "ready"
fullscreen_and_back openbox alt+KP_Enter alt+Return
window_close
[ "$status" -eq 0 ] || fail "openbox: the demo ended with status $status when its window closed"
kill "$wm"
wait "$wm" 2>/dev/null || true
wm=""

echo "window test: picture, keys, pointer and closing all as expected"
