# shellcheck shell=bash disable=SC2154  # $build and $out are the caller's
# Sourced after common.sh by the shell tests: golden_check SHOT NAME compares the picture SHOT
# pixel for pixel with tests/golden/NAME.png, naming a difference with its count of pixels on
# standard error and counting it in golden_failures; with VELDAR_UPDATE_GOLDEN set it stores SHOT
# as the golden. Needs $build (the build directory) and $out (where the pictures are).
golden_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../golden" && pwd)
golden_failures=0
golden_check() {
  local shot=$1 golden=$golden_root/$2.png
  if [ -n "${VELDAR_UPDATE_GOLDEN:-}" ]; then
    mkdir -p "$(dirname "$golden")"
    "$build/tools/golden_png" store "$shot" "$golden"
    return
  fi
  "$build/tools/golden_png" compare "$shot" "$golden" >&2 || golden_failures=$((golden_failures + 1))
}

# golden_same SHOT NAME: compares SHOT with another run's golden, tests/golden/NAME.png, which
# is that run's to rewrite: nothing is compared while the goldens are being rewritten.
golden_same() {
  [ -z "${VELDAR_UPDATE_GOLDEN:-}" ] || return 0
  "$build/tools/golden_png" compare "$1" "$golden_root/$2.png" >&2 ||
    golden_failures=$((golden_failures + 1))
}

# golden_finish LABEL: the end of the run, failed when any picture differed.
golden_finish() {
  if [ -n "${VELDAR_UPDATE_GOLDEN:-}" ]; then
    echo "$1: goldens rewritten"
  elif [ "$golden_failures" -ne 0 ]; then
    echo "FAIL: $1: pictures that differ from their goldens: $golden_failures; they are in $out" >&2
    exit 1
  else
    echo "$1: every picture matches its golden"
  fi
}
