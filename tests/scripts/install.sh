#!/usr/bin/env bash
# cmake --install into a folder of its own: the program, a valid menu entry, both icons, the
# manual page and the AppStream description.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
out=$(test_output install)
cmake --install "$build" --prefix "$out/usr" > "$out/install.log" || fail "$(cat "$out/install.log")"
[ -x "$out/usr/bin/veldar" ] || fail "no program in bin"
entry=$out/usr/share/applications/veldar.desktop
icon=$out/usr/share/icons/hicolor/scalable/apps/veldar.svg
[ -f "$entry" ] || fail "no menu entry"
[ -f "$icon" ] || fail "no icon"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx 'Exec=veldar' "$entry" || fail "the entry does not start veldar"
grep -qx 'Icon=veldar' "$entry" || fail "the entry does not name the icon"
head -c 200 "$icon" | grep -q '<svg ' || fail "the icon is not an SVG picture"
[ "$(png_size "$out/usr/share/icons/hicolor/48x48/apps/veldar.png")" = 48x48 ] ||
  fail "no 48 x 48 PNG icon"
[ -f "$out/usr/share/man/man6/veldar.6" ] || fail "no manual page in section 6"
[ -f "$out/usr/share/metainfo/org.example.veldar.metainfo.xml" ] || fail "no AppStream description"
# The installed program is the game: a wrong letter gives its usage text without a window.
usage=$("$out/usr/bin/veldar" '?' 2>&1) || fail "the installed program failed: $usage"
[ "$(printf '%s\n' "$usage" | head -1)" = "I'm sorry, but I don't understand \"?\"." ] ||
  fail "the installed program said: $usage"
echo "install: all checks passed"
