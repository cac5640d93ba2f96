# shellcheck shell=bash
# Sourced after common.sh by the tests and tools that open the real window, on a virtual display.
# Needs $work, which window_setup makes.

# window_setup: a scratch folder in $work, and at the end of the run every program it started in
# the background stopped and the folder removed. A failure shows $work/err, where the runs put
# the program's standard error. The window's settings are the program's own defaults.
window_setup() {
  work=$(mktemp -d)
  show_on_failure "$work/err" stderr
  trap window_cleanup EXIT
  # SDL and Mesa keep some memory to the end on purpose.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  unset VELDAR_SCALE VELDAR_FULLSCREEN VELDAR_SCRIPT VELDAR_RECORD VELDAR_CLOCK VELDAR_CLOCK_STEP \
    VELDAR_ADAPTER VELDAR_MOUSE VELDAR_WINDOW_PROBE SDL_VIDEODRIVER SDL_RENDER_DRIVER
}

window_cleanup() {
  local running
  running=$(jobs -p)
  # shellcheck disable=SC2086 # one process id a word
  [ -z "$running" ] || kill $running 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

# xvfb_start SCREEN [OPTION...]: a virtual display of that size (W x H x depth, e.g. 1600x1200x24)
# on a free display number, exported in DISPLAY once it answers.
xvfb_start() {
  local screen=$1
  shift
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$work/display" >/dev/null 2>&1 &
  timeout 10 sh -c "until [ -s '$work/display' ]; do sleep 0.1; done" || fail "Xvfb did not start"
  DISPLAY=:$(head -1 "$work/display")
  export DISPLAY
  timeout 10 sh -c 'until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.1; done' ||
    fail "Xvfb does not answer"
}

# window_find [MESSAGE]: waits up to 20 s for the game's window to show and leaves its id in
# $wid; fails with MESSAGE if it does not. Its title may name the PC's processor after a dash.
window_find() {
  local _
  # A search fails when a window goes while it looks, as a starting window manager's do: it
  # looks again.
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "^Nine Men.s Morris( - .*)?\$" 2>/dev/null |
      head -1) ||
      true
    [ -n "$wid" ] && return
    sleep 0.2
  done
  fail "${1:-no window appeared}"
}

# window_close: ends the program of window $wid (started as $app) as closing its window does, SDL
# taking the signal as the desktop's request to quit, and leaves its exit status in $status.
# shellcheck disable=SC2034 # $status is the caller's to read
window_close() {
  kill -TERM "$(xdotool getwindowpid "$wid")"
  status=0
  wait "$app" || status=$?
  app=""
}
