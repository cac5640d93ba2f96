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
# on a display number that Xvfb finds free, exported in DISPLAY once it answers. Two servers
# that take the same number at once leave one to end without a display: it starts again. Keys
# do not repeat: on a busy machine the release of a key that xdotool typed can come late, and a
# repeat would reach whatever window has the focus by then, even the next program's.
xvfb_start() {
  local screen=$1 try
  shift
  for try in 1 2 3 4 5; do
    # Emptied first: the server's shell opens it only once it runs, and a number left from an
    # earlier server would be read meanwhile.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -r "$@" 3>"$work/display" \
      >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    wait_until 120 xvfb_said || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
    [ -s "$work/display" ] && break
    wait "$xvfb" 2>/dev/null || true
  done
  [ -s "$work/display" ] || fail "Xvfb found no free display in $try tries: $(tail -3 "$work/xvfb.log")"
  DISPLAY=:$(head -1 "$work/display")
  export DISPLAY
  wait_until 120 xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb does not answer"
}

# xvfb_said: the server $xvfb has written its display number, or ended.
xvfb_said() {
  [ -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null
}

# window_find [MESSAGE]: waits for the game's window to show and leaves its id in $wid; fails
# with MESSAGE if the program $app ends first, or if none shows within two minutes, a bound that
# only a hang reaches. Its title may name the PC's processor after a dash.
window_find() {
  local end=$((SECONDS + 120))
  wid=""
  until [ -n "$wid" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "${1:-no window appeared}"
    [ -z "${app:-}" ] || kill -0 "$app" 2>/dev/null ||
      fail "${1:-no window appeared}: the program ended"
    # A search fails when a window goes while it looks, as a starting window manager's do: it
    # looks again, and so it comes back now and then to see that the program still runs.
    wid=$(timeout 5 xdotool search --sync --onlyvisible --name "^Nine Men.s Morris( - .*)?\$" \
      2>/dev/null | head -1) || true
  done
}

# title_is TITLE: the window $wid has that title. title_is_not TITLE: it has another.
title_is() {
  [ "$(xdotool getwindowname "$wid")" = "$1" ]
}
title_is_not() {
  [ "$(xdotool getwindowname "$wid")" != "$1" ]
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

# window_until_colour ROW COL RRGGBB MESSAGE: waits for window_colour to give it, or fails.
window_until_colour() {
  wait_until 120 window_colour_is "$@" || fail "$4"
}

# window_colour_is ROW COL RRGGBB: window_colour gives it now.
window_colour_is() {
  [ "$(window_colour "$1" "$2")" = "$3" ]
}
