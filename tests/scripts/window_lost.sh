#!/usr/bin/env bash
# A display that goes away under a recorded session in the real window: another client destroys
# the window, or the X server itself ends mid-game. Either way the session ends at once with
# status 5 and one line that says so, and the recording is whole, ending in `close`: its replay
# runs to its end.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.sh"
build=$(cd "$1" && pwd)
demo=$build/tests/game_demo
window_setup
need_tools Xvfb xdotool /usr/bin/import /usr/bin/convert

for how in "destroyed window" "ended server"; do
  xvfb_start 1600x1200x24
  # The last program xvfb_start put in the background is the server.
  server=$!
  session=$work/session.script
  VELDAR_RECORD=$session timeout -k 5 300 "$demo" K >"$work/out" 2>"$work/err" &
  app=$!
  window_find "$how: no window appeared"
  window_until_colour 175 32 000000 "$how: the table did not reach the window"
  # The player's first piece, then the computer thinks and answers on the real clock.
  xdotool key --window "$wid" Down Return
  window_until_colour 175 32 AA0000 "$how: the player's piece never reached its hole"
  if [ "$how" = "destroyed window" ]; then
    xdotool windowclose "$wid"
  else
    kill "$server"
  fi
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 5 ] || fail "$how: the session ended with status $status: $(cat "$work/err")"
  [ "$(cat "$work/err")" = "veldar: the window's display has gone away" ] ||
    fail "$how: the session said $(cat "$work/err")"
  [ "$(tail -n 1 "$session")" = close ] || fail "$how: the recording does not end in close"
  grep -q '^at [0-9]* key 1c0d$' "$session" || fail "$how: the recording lacks the move"
  status=0
  (cd "$work" && VELDAR_SCRIPT=$session exec timeout -k 5 300 "$demo" K) >"$work/replay.out" \
    2>"$work/replay.err" || status=$?
  [ "$status" -eq 0 ] || fail "$how: the replay ended with status $status: $(cat "$work/replay.err")"
  [ ! -s "$work/replay.err" ] || fail "$how: the replay said $(cat "$work/replay.err")"
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
done
echo "window lost test: a destroyed window and an ended server each end the session with status 5"
