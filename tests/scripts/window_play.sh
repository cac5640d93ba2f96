#!/usr/bin/env bash
# The game itself in a real window under Xvfb, played with xdotool: the title, the instructions,
# the question, and a game with clicks and drags in the 16-colour mode, and games with keys to
# the exit screen in the two-colour modes and on Hercules. Every step is also run headless from a
# script of the same input, and the window must show, pixel for pixel, what that run's `shot`
# shows. Both runs use the same virtual clock, so the computer's replies (its depth, and so its
# moves) are the same in both; the title and the instructions are played once more with the real
# clock. Called with the build directory.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"

build=$(cd "$1" && pwd)
program=$build/veldar
out=$(test_output window_play)
window_setup
need_tools Xvfb xdotool /usr/bin/import /usr/bin/convert /usr/bin/compare
export VELDAR_CLOCK=12:00:00.00 VELDAR_CLOCK_STEP=13

# The steps of the game, each an input and the name of the picture that must follow it:
#   key NAME          a key, by its script name
#   click ROW COL     a click of the left button on picture pixel (ROW, COL)
#   press | release   the left button down or up where the pointer is
#   mouse ROW COL     the pointer to picture pixel (ROW, COL)
#   shot NAME         the picture now, once the program waits again
# The board's holes, by row and column on the 640 x 350 screen: rows 24, 74, 125, 175, 225, 275,
# 325 and columns 32, 96, 160, 224, 288, 352, 416.
steps_16=(
    "shot title"
    # Keys the title does not take, then the instructions, and a key the second page ignores.
    "key x" "key enter" "shot title-still"
    "key y" "shot page1"
    "key enter" "shot page2"
    "key f1" "shot page2-still"
    "key pgdn" "shot page3"
    "key esc" "shot question"
    "key n" "shot table"
    # Holes clicked, a click between holes, a piece pressed on its hole and dragged away.
    "click 24 32" "shot placed1"
    "click 100 60" "shot between"
    "click 74 96" "shot placed2"
    "mouse 125 160" "press" "mouse 200 300" "release" "shot placed3"
    # The resignation button opens its menu, whose second choice carries on playing.
    "click 182 544" "shot resign-menu"
    "click 198 544" "shot carry-on"
    "click 24 416" "shot placed4"
    "click 325 416" "shot placed5"
    "click 325 32" "shot placed6"
    "click 74 352" "shot placed7"
    "click 74 224" "shot placed8"
    "click 225 288" "shot moving"
    # A piece dragged two holes along a line snaps back; dragged one hole, it stays.
    "mouse 74 352" "press" "mouse 150 352" "shot dragging" "mouse 275 352" "release"
    "shot snapped-back"
    "mouse 74 352" "press" "mouse 175 352" "release" "shot moved"
)
# A game played with the keyboard, from the title to the exit screen: placing with SPACE, the
# arrows and ENTER, keys typed ahead, a resignation declined, a draw offered and accepted, the
# interlude, the score, and the exit screen in text mode with its blinking cursor, left with ESC.
steps_keys=(
    "shot title"
    "key n" "shot table"
    "key space" "shot space"
    "key enter" "shot placed1"
    "key right" "key down" "shot marker"
    "key enter" "shot placed2"
    # Two placings typed ahead, while the program draws, thinks and slides.
    "key space" "key enter" "key space" "key enter" "shot typed-ahead"
    "key r" "shot resign-question"
    "key n" "shot carry-on"
    "key d" "shot draw-question"
    "key y" "shot accepted"
    "key enter" "shot announced"
    "key n" "shot interlude1"
    "key enter" "shot interlude2"
    "key enter" "shot interlude3"
    "key enter" "shot score"
    "key n" "shot exit-screen"
    "key a" "key b" "shot exit-typed"
    "key esc"
)

# Where the picture lies in a window of VELDAR_SCALE=$1 (SCALE times 640 x 480 with its border):
# a 4:3 monitor, the picture inside a border of 1/32 of its size on each side.
window_layout() {
    win_w=$(($1 * 640 * 34 / 32))
    win_h=$(($1 * 480 * 34 / 32))
    local mon_w=$((win_w < win_h * 4 / 3 ? win_w : win_h * 4 / 3))
    local mon_h=$((mon_w * 3 / 4))
    local mon_x=$(((win_w - mon_w) / 2)) mon_y=$(((win_h - mon_h) / 2))
    local fit_w=$((mon_w * 32 / 34)) fit_h=$((mon_h * 32 / 34))
    pic_w=$((fit_w < fit_h * 4 / 3 ? fit_w : fit_h * 4 / 3))
    pic_h=$((pic_w * 3 / 4))
    pic_x=$((mon_x + (mon_w - pic_w) / 2))
    pic_y=$((mon_y + (mon_h - pic_h) / 2))
}

# The headless run of the steps: their script, with each shot taken once the program waits.
scripted_run() {
    local name=$1 options=$2 line
    shift 2
    local script=$work/$name.script
    : >"$script"
    for line in "$@"; do
        case $line in
        shot\ *) printf 'wait 10\nshot %s\n' "$out/$name-script-${line#shot }.png" >>"$script" ;;
        *) printf '%s\n' "$line" >>"$script" ;;
        esac
    done
    scripted_status=0
    # shellcheck disable=SC2086
    VELDAR_SCRIPT=$script timeout -k 5 300 "$program" $options >"$work/out" 2>"$work/err" ||
        scripted_status=$?
    # The program ends by itself, or the script ends while it waits for the next input.
    [ "$scripted_status" -eq 0 ] || [ "$scripted_status" -eq 3 ] ||
        fail "$name: the scripted run ended with status $scripted_status"
}

# xdotool's names of the keys the steps use.
x_key() {
    case $1 in
    enter) echo Return ;;
    esc) echo Escape ;;
    pgdn) echo Next ;;
    pgup) echo Prior ;;
    f[0-9]*) echo "F${1#f}" ;;
    up | down | left | right) echo "${1^}" ;;
    *) echo "$1" ;;
    esac
}

# The window point at the middle of picture pixel (ROW, COL) of a WIDTH x HEIGHT picture.
x_point() {
    echo "$((pic_x + (2 * $2 + 1) * pic_w / (2 * $3))) $((pic_y + (2 * $1 + 1) * pic_h / (2 * $4)))"
}

# Waits until the window's picture, sampled at the middle of each of the mode's pixels, is the
# scripted run's picture of the same name.
window_shows() {
    local name=$1 want=$2 size differ=""
    size=$(/usr/bin/identify -format '%wx%h' "$want")
    wait_until 120 window_sampled_is "$want" && return 0
    cp "$work/sampled.png" "${want%-script-*}-window-${want##*-script-}"
    fail "$name: the window differs from the scripted run in $differ pixels"
}

# window_sampled_is PICTURE: the window now, sampled to the size $size, is PICTURE; $differ
# counts the pixels that are not.
window_sampled_is() {
    /usr/bin/import -window "$wid" "$work/window.png"
    /usr/bin/convert "$work/window.png" -crop "${pic_w}x$pic_h+$pic_x+$pic_y" +repage \
        -sample "$size!" -depth 8 "PNG24:$work/sampled.png"
    differ=$(/usr/bin/compare -metric AE "$work/sampled.png" "$1" null: 2>&1 || true)
    [ "$differ" = 0 ]
}

# program_ended: the program $app has ended.
program_ended() {
    ! kill -0 "$app" 2>/dev/null
}

# The window run of the steps, each picture awaited before the next input is sent.
window_run() {
    local name=$1 scale=$2 options=$3 line width height
    shift 3
    window_layout "$scale"
    # The host's pointer starts outside the window, where it moves nothing.
    xdotool mousemove 0 0
    local clock=()
    [ "${REAL_CLOCK:-}" = yes ] && clock=(-u VELDAR_CLOCK -u VELDAR_CLOCK_STEP)
    # shellcheck disable=SC2086
    VELDAR_SCALE=$scale timeout -k 5 300 env "${clock[@]}" "$program" $options >"$work/out" \
        2>"$work/err" &
    app=$!
    window_find "$name: no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" -eq "$win_w" ] && [ "$HEIGHT" -eq "$win_h" ] ||
        fail "$name: the window is ${WIDTH}x$HEIGHT, not ${win_w}x$win_h"
    read -r width height <<<"$(/usr/bin/identify -format '%w %h' \
        "$out/$name-script-${1#shot }.png")"
    for line in "$@"; do
        read -r -a word <<<"$line"
        case ${word[0]} in
        shot) window_shows "$name ${word[1]}" "$out/$name-script-${word[1]}.png" ;;
        key)
            # A key that ends the program may close the window before xdotool lets go of it.
            if ! xdotool key --window "$wid" "$(x_key "${word[1]}")" 2>"$work/xdotool"; then
                wait_until 120 program_ended ||
                    fail "$name: xdotool failed: $(cat "$work/xdotool")"
            fi
            ;;
        mouse)
            # shellcheck disable=SC2046
            xdotool mousemove --window "$wid" \
                $(x_point "${word[1]}" "${word[2]}" "$width" "$height")
            ;;
        click)
            # shellcheck disable=SC2046
            xdotool mousemove --window "$wid" \
                $(x_point "${word[1]}" "${word[2]}" "$width" "$height") click 1
            ;;
        press) xdotool mousedown 1 ;;
        release) xdotool mouseup 1 ;;
        *) fail "$name: unknown step \"$line\"" ;;
        esac
    done
    local status=0
    if [ "$scripted_status" -eq 0 ]; then
        # The last input ended the program, as it ended the scripted run, and the window closed.
        wait "$app" || status=$?
        app=""
        [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
        [ -z "$(xdotool search --name "^Nine Men.s Morris\$" 2>/dev/null)" ] ||
            fail "$name: the window stayed open after the program ended"
        return 0
    fi
    kill -0 "$app" 2>/dev/null || fail "$name: the program ended early"
    window_close
    [ "$status" -eq 0 ] || fail "$name: closed, the program ended with status $status"
}

xvfb_start 2100x1600x24

# A probe file that cannot be written stops the program before it starts.
status=0
VELDAR_WINDOW_PROBE=$work/no/such/probe timeout -k 5 300 "$program" >"$work/out" 2>"$work/err" ||
    status=$?
[ "$status" -eq 2 ] || fail "an unwritable probe file gave status $status, not 2"
[ "$(cat "$work/err")" = "veldar: VELDAR_WINDOW_PROBE=\"$work/no/such/probe\" cannot be written: \
No such file or directory" ] || fail "an unwritable probe file gave the wrong message"

scripted_run mouse16 "" "${steps_16[@]}"
VELDAR_WINDOW_PROBE=$work/probe window_run mouse16 2 "" "${steps_16[@]}"
# The window's timing probe wrote the window's first drawing, then each picture shown: when, how
# late after the screen changed (-1 when only the cursor blinked), and whether the program then
# rested.
head -1 "$work/probe" | grep -qE '^window [0-9]+$' || fail "the probe's first line is wrong"
sed -n 2p "$work/probe" | grep -qE '^picture [0-9]+ [0-9]+ (busy|waiting)$' ||
    fail "the probe's first picture is wrong: $(sed -n 2p "$work/probe")"
grep -q ' waiting$' "$work/probe" || fail "the probe never saw the program rest"
bad=$(tail -n +2 "$work/probe" | grep -cvE '^picture [0-9]+ (-1|[0-9]+) (busy|waiting)$' || true)
[ "$bad" -eq 0 ] || fail "$bad lines of the probe are not pictures"
[ "$(wc -l <"$work/probe")" -gt 20 ] || fail "the probe saw only $(wc -l <"$work/probe") lines"
# With the real clock, the instructions' demonstrations take their time, and the pictures they
# end in are still those of the scripted run. (The side that opens the game, and so the table,
# depends on the clock.)
REAL_CLOCK=yes window_run mouse16 2 "" "${steps_16[@]:0:14}"

# Each keyboard run: its name, the adapter, the window's scale and the game's options. Sampled at
# their middles, the pixels show their own colours unblended wherever each is at least twice as
# large in the window as on the PC's screen: Hercules's 720 columns need three times 640.
for run in "keys6 vga 2 K M" "keys0 hercules 3 K" "keys6-inverse cga 2 K I"; do
    read -r name adapter scale options <<<"$run"
    VELDAR_ADAPTER=$adapter scripted_run "$name" "$options" "${steps_keys[@]}"
    # The Hercules window writes the game's words to standard error, as it is asked to; the
    # others are not asked.
    speak=no
    [ "$name" = keys0 ] && speak=yes
    VELDAR_SPEAK=$speak VELDAR_ADAPTER=$adapter window_run "$name" "$scale" "$options" \
        "${steps_keys[@]}"
    if [ "$speak" = yes ]; then
        for said in "Your turn" "Marker on [a-g][1-7]: (empty|your piece|computer's piece)" \
            "You: places [a-g][1-7]" "Computer: places [a-g][1-7]" "A draw!"; do
            grep -qxE "$said" "$work/err" || fail "$name: the window did not say \"$said\""
        done
    elif grep -q "Your turn" "$work/err"; then
        fail "$name: the window spoke unasked"
    fi
done
echo "window play test: every step in the window as in the scripted run"
