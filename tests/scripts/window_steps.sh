#!/usr/bin/env bash
# The clock steps at the ends of what VELDAR_CLOCK_STEP takes, in the real window under Xvfb and
# headless: 1 and 5999 slide the player's piece into its hole (and at 5999 the computer answers
# at once); 0 and 6000, which leave the seconds and hundredths the game paces itself by standing
# still, are refused before the program starts, by the window and by a scripted run alike.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/game_demo
window_setup
need_tools Xvfb xdotool /usr/bin/import /usr/bin/convert

xvfb_start 1600x1200x24

refused="hundredths of a second from 1 to 5999 (a step of 0 or 6000 leaves the seconds and \
hundredths that the program waits on standing still)"
# The player opens: down to the middle of the left side, and ENTER places the piece there.
printf 'wait 3\nkey 5000\nkey 1c0d\nwait 3\n' >"$work/move.script"
for step in 0 1 5999 6000; do
  export VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=$step
  if [ "$step" = 0 ] || [ "$step" = 6000 ]; then
    for run in window script; do
      status=0
      if [ $run = script ]; then export VELDAR_SCRIPT=$work/move.script; fi
      timeout -k 5 300 "$demo" K >"$work/out" 2>"$work/err" || status=$?
      unset VELDAR_SCRIPT
      [ "$status" -eq 2 ] || fail "step $step, $run: status $status"
      [ "$(cat "$work/err")" = "veldar: VELDAR_CLOCK_STEP=\"$step\": expected $refused" ] ||
        fail "step $step, $run: it said $(cat "$work/err")"
    done
    continue
  fi
  (cd "$work" && exec timeout -k 5 300 "$demo" K) >"$work/out" 2>"$work/err" &
  app=$!
  window_find "step $step: no window appeared"
  window_until_colour 175 32 000000 "step $step: the table did not reach the window"
  xdotool key --window "$wid" Down Return
  window_until_colour 175 32 AA0000 "step $step: the player's piece never reached its hole"
  if [ "$step" = 5999 ]; then
    # The computer looks no move deep and answers at once, and the player is asked again: the
    # screenshot key is taken at that prompt.
    xdotool key --window "$wid" F12
    wait_until 120 title_is_not "Nine Men's Morris" || true
    title=$(xdotool getwindowname "$wid")
    [ "$title" = "Nine Men's Morris: saved $work/veldar-0001.png" ] ||
      fail "step $step: the computer's answer never came; the title says \"$title\""
  fi
  window_close
  [ "$status" -eq 0 ] || fail "step $step: the window ended with status $status"
  # Headless, the move and the answer are made, and the program then waits for the next key.
  if [ "$step" = 5999 ]; then
    status=0
    VELDAR_SCRIPT=$work/move.script timeout -k 5 300 "$demo" K >"$work/out" 2>"$work/err" ||
      status=$?
    [ "$status" -eq 3 ] || fail "step $step, script: status $status"
    [ "$(cat "$work/err")" = "veldar: $work/move.script: the script has ended and the program \
is waiting for a key" ] || fail "step $step, script: it said $(cat "$work/err")"
  fi
done
echo "window steps test: steps 1 and 5999 slide the piece, 0 and 6000 are refused"
