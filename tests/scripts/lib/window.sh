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

# window_colour ROW COL: the colour, as RRGGBB, that window $wid shows at that pixel of a 640 x 350
# picture: the 4:3 monitor in the middle of the window, a border of 1/32 on each side.
window_colour() {
  # shellcheck disable=SC2034 # the geometry's other fields are set too
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local mon_w=$((WIDTH < HEIGHT * 4 / 3 ? WIDTH : HEIGHT * 4 / 3))
  local mon_h=$((mon_w * 3 / 4))
  local left=$(((WIDTH - mon_w) / 2 + mon_w / 32)) top=$(((HEIGHT - mon_h) / 2 + mon_h / 32))
  local x=$((left + (mon_w - mon_w / 16) * $2 / 640 + 1)) y=$((top + (mon_h - mon_h / 16) * $1 / 350 + 1))
  /usr/bin/import -window "$wid" "$work/colour.png"
  /usr/bin/convert "$work/colour.png" -depth 8 -format "%[hex:p{$x,$y}]" info:
}

# window_until_colour ROW COL RRGGBB MESSAGE: waits up to 30 s for window_colour to give it.
window_until_colour() {
  local _
  for _ in $(seq 150); do
    [ "$(window_colour "$1" "$2")" = "$3" ] && return
    sleep 0.2
  done
  fail "$4"
}
