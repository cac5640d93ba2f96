#!/usr/bin/env bash
# The real window under Xvfb made as small as a window can be (1 x 1, 1 x 200, 200 x 1), with
# the pointer moving over it and clicking: the program goes on, reads the pointer and the
# button, and ends cleanly.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/window_demo
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "tiny window test: $*" >&2
    [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
    exit 1
}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps installs it)"
done
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
unset VELDAR_SCALE VELDAR_FULLSCREEN VELDAR_SCRIPT VELDAR_RECORD SDL_VIDEODRIVER

xvfb_start 1024x768x24
timeout -k 5 60 "$demo" >"$work/out" 2>"$work/err" &
app=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Nine Men.s Morris\$" | head -1) ||
    true
[ -n "$wid" ] || fail "no window appeared"
timeout 10 sh -c "until grep -q '^ready' '$work/out'; do sleep 0.1; done" ||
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
kill -TERM "$(xdotool getwindowpid "$wid")"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q '^mouse .* 1$' "$work/out" || fail "the program saw no click: $(cat "$work/out")"
echo "tiny window test: the program went on at every size down to 1 x 1"
