# shellcheck shell=bash
# Sourced first by every shell test, and by the tools that run the programs the same way: a
# failure with its reason, the check for the tools a run needs, a wait with a bound, the size of
# a PNG picture, and the test output's folders. Messages name the test by its file, unless it
# set test_name first.
test_name=${test_name:-$(basename "$0" .sh)}
failure_files=()

# show_on_failure FILE LABEL: a failure prints each line of FILE, if it has any, after LABEL.
show_on_failure() {
  failure_files+=("$1" "$2")
}

# fail MESSAGE: says what went wrong, with the files asked for, and ends the run with status 1.
fail() {
  echo "FAIL: $test_name: $*" >&2
  local i
  for ((i = 0; i < ${#failure_files[@]}; i += 2)); do
    if [ -s "${failure_files[i]}" ]; then
      sed "s/^/  ${failure_files[i + 1]}: /" "${failure_files[i]}" >&2
    fi
  done
  exit 1
}

# need_tools TOOL...: fails unless each tool, or program of the build folder $build, is there.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [ -n "${build:-}" ] && [[ $tool == "$build"/* ]]; then
      fail "$tool is missing: build it first"
    fi
    fail "$tool is missing (tools/install-deps --tests installs it)"
  done
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; false
# if it has not after SECONDS. Waits on the programs give a bound that only a hang reaches: on a
# loaded machine everything takes longer.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# png_size FILE: the picture's width x height, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}

# test_output NAME: the test's own folder of the test output, made empty, by its full path. It
# lies in the test-output/ folder of the build folder $build unless VELDAR_TEST_OUTPUT names
# another place.
test_output() {
  local dir=${VELDAR_TEST_OUTPUT:-$build/test-output}/$1
  rm -rf "$dir" && mkdir -p "$dir" && (cd "$dir" && pwd)
}

# build_page LOG: the web page built into $build/web/page, as strictly as the native build in
# $build that it is tested with; what the build printed goes to LOG.
build_page() {
  local werror
  werror=$(sed -n 's/^VELDAR_WERROR:BOOL=//p' "$build/CMakeCache.txt")
  VELDAR_JOBS=2 "$(dirname "${BASH_SOURCE[0]}")/../../../tools/build-web" "$build/web" \
    -DVELDAR_WERROR="${werror:-OFF}" >"$1" 2>&1 || fail "the page does not build: $(tail -20 "$1")"
}

# need_node_modules PACKAGE...: the browser tests' node packages, installed by
# tools/install-deps --tests, found through NODE_PATH.
need_node_modules() {
  NODE_PATH=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/tools/browser/node_modules
  export NODE_PATH
  local package
  for package in "$@"; do
    [ -d "$NODE_PATH/$package" ] || fail "$package is missing: run tools/install-deps --tests"
  done
}

# page_site DIR: the built page ($build/web/page) linked into DIR file by file, so that a test
# may add files of its own beside the page's.
page_site() {
  mkdir -p "$1"
  local file
  for file in "$build"/web/page/*; do
    ln -s "$file" "$1/$(basename "$file")"
  done
}

# page_driven SITE: SITE's driven.html, the page with web_events.js, which turns a script's
# lines into the DOM events of keys and pointers.
page_driven() {
  ln -s "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/web_events.js" "$1/web_events.js"
  sed 's|<script src="page.js"></script>|&<script src="web_events.js"></script>|' \
    "$build/web/page/index.html" >"$1/driven.html"
}
