#!/usr/bin/env bash
# The Debian package, built as a games maintainer builds it: the upstream tarball, the 3.0 (quilt)
# source package, and the binary package from it, whose build runs the unit tests. Lintian, at
# its most pedantic, finds nothing in them that the project can mend; the menu entry, manual page
# and AppStream description are sound, the documents and both icons are there, and the program
# it installs (unpacked into a folder of its own) plays a short script to the same pictures and
# the same end as the program of this build.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/debian.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/debian.sh"
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output debian_package)
need_tools git dpkg-buildpackage dpkg-source dh lintian appstreamcli desktop-file-validate man

debian_build "$out"
# A pattern that matches nothing stays as it is written, and is no file.
debs=("$out"/src/veldar_*_*.deb)
deb=${debs[0]}
grep -qE '^100% tests passed, 0 tests failed out of [0-9]+' "$out/build.log" ||
  fail "the package's build ran no unit tests"

# What lintian may still say, none of it the project's to mend: it has no public address yet, so
# no homepage, repository, bug tracker or signed releases to watch, and no ITP bug to close
# (debian/README.source lists what a maintainer fills in).
unmendable=(initial-upload-closes-no-bugs no-homepage-field upstream-metadata-missing-bug-tracking
  upstream-metadata-missing-repository debian-watch-does-not-check-openpgp-signature)
lintian -I -E --pedantic --tag-display-limit 0 "$out"/src/veldar_*.dsc "$out"/src/veldar_*.changes \
  >"$out/lintian.log" 2>&1 || true
pattern=$(IFS='|' && echo "${unmendable[*]}")
if grep -vE "^[A-Z]: veldar[^:]*: ($pattern)( |$)" "$out/lintian.log" | grep -E '^[A-Z]: ' >&2; then
  fail "lintian found the above"
fi

unpacked=$out/root
dpkg -x "$deb" "$unpacked"
program=$unpacked/usr/games/veldar
[ -x "$program" ] || fail "the package has no usr/games/veldar"
entry=$unpacked/usr/share/applications/veldar.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx 'Exec=veldar' "$entry" || fail "the menu entry does not start veldar"
[ -f "$unpacked/usr/share/icons/hicolor/scalable/apps/veldar.svg" ] || fail "no icon"
[ "$(png_size "$unpacked/usr/share/icons/hicolor/48x48/apps/veldar.png")" = 48x48 ] ||
  fail "no 48 x 48 PNG icon"
docs=$unpacked/usr/share/doc/veldar
[ -f "$docs/README.md.gz" ] || fail "no README in /usr/share/doc/veldar"
grep -q '^License: GPL-3+$' "$docs/copyright" || fail "the copyright file names no GPL-3+"
metainfo=$unpacked/usr/share/metainfo/org.example.veldar.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$out/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$out/appstream.log")"
grep -q '<launchable type="desktop-id">veldar.desktop</launchable>' "$metainfo" ||
  fail "the AppStream description does not name the menu entry"
# Each screenshot it names is one of the pictures in docs/.
shots=$(sed -n 's|.*<image>.*/docs/\([^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the AppStream description shows no picture from docs/"
for shot in $shots; do
  [ -f "$root/docs/$shot" ] || fail "the AppStream description shows docs/$shot, not in docs/"
done
manual=$unpacked/usr/share/man/man6/veldar.6.gz
[ -f "$manual" ] || fail "no manual page in section 6"
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$out/man.log") ||
  fail "the manual page cannot be read: $(cat "$out/man.log")"
[ -s "$out/man.log" ] && fail "the manual page: $(cat "$out/man.log")"
for section in OPTIONS KEYS ENVIRONMENT 'EXIT STATUS' FILES AUTHORS COPYRIGHT 'SEE ALSO'; do
  grep -qx "$section" <<<"$page" || fail "the manual page has no $section"
done
for word in Alt+Enter F12 VELDAR_ADAPTER VELDAR_SCRIPT VELDAR_RECORD veldar-NNNN.png "version 3 or later"; do
  grep -qF -- "$word" <<<"$page" || fail "the manual page does not mention $word"
done

# The title, three placements with the marker, resigning, the score, the exit screen, the end.
script=$out/short.script
printf '%s\n' "shot title.png" "key n" "key enter" "key right" "key enter" "key down" \
  "key enter" "key space" "key enter" "wait 3" "shot table.png" "key r" "key y" "key space" \
  "key space" "key space" "key space" "key n" "wait 3" "text exit.txt" "key esc" >"$script"
for run in installed built; do
  [ "$run" = installed ] && exe=$program || exe=$build/veldar
  mkdir -p "$out/$run"
  status=0
  (cd "$out/$run" && VELDAR_CLOCK_STEP=13 VELDAR_SCRIPT="$script" timeout -k 5 60 "$exe" K \
    >stdout 2>stderr) || status=$?
  [ "$status" = 0 ] || fail "the $run program ended with status $status: $(cat "$out/$run/stderr")"
done
for file in title.png table.png exit.txt; do
  [ -s "$out/installed/$file" ] || fail "the installed program wrote no $file"
  cmp -s "$out/installed/$file" "$out/built/$file" ||
    fail "the installed program's $file differs from this build's"
done
echo "debian package: $(basename "$deb"), $(stat -c %s "$deb") bytes, lintian: only what a maintainer fills in"
