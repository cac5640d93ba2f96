#!/usr/bin/env bash
# The web page for a screen reader, for a player's eyes when it fails, and for its service
# worker, in headless Chromium (web_access.js drives it):
# - a whole keyboard game played through the page's own key handler, whose live region must
#   read every line that the native run of the same script says with VELDAR_SPEAK=yes; axe-core
#   finds nothing to fault on the page, while playing and on a phone, and at its end;
# - the on-screen keys answer a click (a screen reader's press) as they answer a finger, once;
# - a script that cannot be fetched, an empty script=, a script from another site, and the
#   program's end, each in the page's words, the status in #message's data-status;
# - the manifest's id, maskable icon and screenshots;
# - the service worker: a script changed on the server runs new, offline the kept copy runs,
#   and a new build takes over only whole, its script and wasm together.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output web_access)
need_tools emcmake chromium node
need_node_modules playwright-core axe-core

build_page "$out/build.log"
site=$out/site
page_site "$site"
page_driven "$site"

# The keyboard's whole game, the pages after it, the score and the exit screen.
{
  echo "key n"
  # by the keys' names, which the page's driver types
  sed '/^#/d; s/^key 1c0d$/key enter/; s/^key 3920$/key space/; s/^key 4800$/key up/;
    s/^key 5000$/key down/; s/^key 4b00$/key left/; s/^key 4d00$/key right/' \
    "$root/tests/games/demo/keys_human_blocks.script"
  printf '%s\n' "wait 3" "key n" "wait 3" "key enter" "wait 3" "key enter" "wait 3" \
    "key enter" "wait 3" "key n" "wait 3" "key esc"
} >"$site/keys.script"
status=0
(cd "$out" && VELDAR_SPEAK=yes VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=13 \
  VELDAR_SCRIPT="$site/keys.script" timeout -k 5 120 "$build/veldar" K >native.out \
  2>native.err) || status=$?
[ "$status" = 0 ] || fail "the native keyboard game ended with status $status: $(cat "$out/native.err")"
grep -v '^veldar: ' "$out/native.err" >"$out/native.said"
[ "$(grep -c . "$out/native.said")" -gt 50 ] || fail "the native run said too little"

timeout -k 5 600 node "$root/tests/scripts/web_access.js" "$site" "$out" \
  2>"$out/driver.log" || fail "$(cat "$out/driver.log")"
echo "web access: $(grep -c . "$out/native.said") lines read out, no fault found, the worker never stale"
