#!/usr/bin/env bash
# Alt+Enter in the real window under Xvfb, with no window manager and under openbox: the
# window fills the desktop with the whole picture in the middle, and comes back to its place
# and size with the same picture; the program sees no key. Called with the build directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"

build=$1
demo=$build/tests/window_demo
out=${VELDAR_TEST_OUTPUT:-$build/test-output}
mkdir -p "$out"
work=$(mktemp -d)
log=$work/demo.log
err=$work/demo.err
xvfb=""
app=""
wm=""

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "window test: $*" >&2
    [ -s "$log" ] && sed 's/^/  printed: /' "$log" >&2
    [ -s "$err" ] && sed 's/^/  stderr: /' "$err" >&2
    exit 1
}

for tool in Xvfb xdotool xprop openbox /usr/bin/import /usr/bin/convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps installs it)"
done
# SDL and Mesa keep some memory to the end on purpose.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
unset VELDAR_SCALE VELDAR_FULLSCREEN VELDAR_SCRIPT SDL_VIDEODRIVER

xvfb_start 1600x1200x24 -noreset

# The demo's output, a line at a time, each awaited.
seen=0
expect() {
    local line=""
    for _ in $(seq 100); do
        line=$(sed -n "$((seen + 1))p" "$log")
        [ -n "$line" ] && break
        sleep 0.1
    done
    [ "$line" = "$1" ] || fail "expected \"$1\" but the program printed \"${line:-nothing}\""
    seen=$((seen + 1))
}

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
    # The corners, and the border around the picture in the colour the demo set.
    add "$(point_x 639)" "$(point_y 0)" FFFFFF
    add "$(point_x 639)" "$(point_y 349)" 000000
    add $((mon_x + 2)) $((mon_y + 2)) 0000AA
    add $((pic_x - 2)) $((pic_y + 100)) 0000AA
    add $((pic_x + pic_w + 1)) $((pic_y + pic_h + 1)) 0000AA
    format=""
    for p in "${points[@]}"; do format+="%[hex:p{$p}] "; done
}
check_picture() {
    local shot=$out/$1 mismatch=""
    for _ in $(seq 40); do
        /usr/bin/import -window "$wid" "$shot"
        read -r -a got <<<"$(/usr/bin/convert "$shot" -depth 8 -format "$format" info:)"
        mismatch=""
        for i in "${!points[@]}"; do
            [ "${got[i]:-}" = "${wanted[i]}" ] ||
                mismatch+=" (${points[i]}) is ${got[i]:-nothing}, not ${wanted[i]};"
        done
        [ -z "$mismatch" ] && return 0
        sleep 0.25
    done
    fail "the screenshot $shot is wrong:$mismatch"
}

# The demo in a window; a search fails when a window goes while it looks, as a starting window
# manager's do.
start_demo() {
    : >"$log"
    seen=0
    timeout -k 5 60 "$demo" >"$log" 2>"$err" &
    app=$!
    wid=""
    for _ in $(seq 20); do
        wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Nine Men.s Morris\$" \
            2>/dev/null | head -1) || true
        [ -n "$wid" ] && break
    done
    [ -n "$wid" ] || fail "$1: no window appeared"
    expect "mouse driver ffff"
    expect "ready"
}

fullscreen_and_back() {
    local was
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    was="$X $Y $WIDTH $HEIGHT"
    [ "$WIDTH $HEIGHT" = "1360 1020" ] || fail "$1: the window is ${WIDTH}x$HEIGHT, not 1360x1020"
    window_points
    check_picture "window-windowed-$1.png"
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" alt+Return
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$WIDTH" -eq 1600 ] && [ "$HEIGHT" -eq 1200 ] && break
        sleep 0.1
    done
    [ "$X $Y $WIDTH $HEIGHT" = "0 0 1600 1200" ] ||
        fail "$1: fullscreen, the window is ${WIDTH}x$HEIGHT at $X,$Y"
    window_points
    check_picture "window-fullscreen-$1.png"
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" alt+Return
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$X $Y $WIDTH $HEIGHT" = "$was" ] && break
        sleep 0.1
    done
    [ "$X $Y $WIDTH $HEIGHT" = "$was" ] ||
        fail "$1: back from fullscreen, the window is ${WIDTH}x$HEIGHT at $X,$Y, not as before"
    window_points
    check_picture "window-back-$1.png"
}

# Ends the demo with Esc sent to its window itself, where a window manager may have given the
# focus elsewhere; Alt+Enter gave the program no key.
end_demo() {
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" Escape 2>/dev/null || true
    timeout 10 sh -c "until grep -qx 'key 011b' '$log'; do sleep 0.1; done" ||
        fail "$1: Esc did not reach the demo"
    [ "$(grep '^key ' "$log")" = "key 011b" ] || fail "$1: the program saw keys: $(cat "$log")"
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 7 ] || fail "$1: the demo ended with status $status, not its own 7"
}

start_demo "no window manager"
fullscreen_and_back "no window manager"
end_demo "no window manager"

openbox >"$work/openbox.log" 2>&1 &
wm=$!
timeout 10 sh -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do
    sleep 0.1; done' || fail "openbox did not start"
start_demo "openbox"
fullscreen_and_back "openbox"
end_demo "openbox"
echo "window fullscreen test: fullscreen and back, with and without a window manager"
