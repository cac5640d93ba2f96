#!/usr/bin/env bash
# The web page's rules for fingers and for the files its worker keeps, in headless Chromium
# (web_rules.js drives it and says what each check is): a drag let go over the on-screen keys,
# a second finger, a desktop's first tap, a script played offline, and an update that deletes
# the old caches.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output web_rules)
need_tools emcmake chromium node
need_node_modules playwright-core

build_page "$out/build.log"
site=$out/site
page_site "$site"
# A script that the program uses up at the table.
printf '%s\n' "key n" "wait 3" >"$site/rules.script"
timeout -k 5 600 node "$root/tests/scripts/web_rules.js" "$site" "$out" >"$out/passed" \
  2>"$out/driver.log" || fail "$(cat "$out/driver.log")"
echo "web rules: $(wc -l <"$out/passed") checks of fingers and the kept files passed"
