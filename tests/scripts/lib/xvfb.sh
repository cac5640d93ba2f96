# shellcheck shell=bash disable=SC2154  # $work and fail are the caller's
# Sourced by the tests and tools that open the real window: xvfb_start SCREEN [OPTION...] starts
# a virtual display of that size (W x H x depth, e.g. 1600x1200x24) on a free display number,
# exports DISPLAY once it answers, and leaves its process id in $xvfb for the caller's clean-up.
# Needs $work (a scratch folder) and fail (which says why and exits).
xvfb_start() {
  local screen=$1
  shift
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  timeout 10 sh -c "until [ -s '$work/display' ]; do sleep 0.1; done" || fail "Xvfb did not start"
  DISPLAY=:$(head -1 "$work/display")
  export DISPLAY
  timeout 10 sh -c 'until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.1; done' ||
    fail "Xvfb does not answer"
}
