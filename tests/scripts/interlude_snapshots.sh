#!/usr/bin/env bash
# The interlude and the exit screen in every mode the game runs in, photographed screen by
# screen: the table restored as it was before, and the picture and exit screens as the goldens
# in tests/golden show them. The picture kept in data/ is the one its drawing program draws.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/golden.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/golden.sh"
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output interlude)
cd "$out"
same_pixels() {
  "$build/tools/golden_png" compare "$1" "$2" || fail "$1 differs from $2"
}

"$build/tools/picture_draw" drawn.pbm
cmp -s drawn.pbm "$source/data/picture.pbm" || fail "data/picture.pbm is not what picture_draw draws"

# Each screen of the interlude waits in its loop before the key that ends it arrives.
cat > demo.script <<'SCRIPT'
shot table.png
key space
wait 3
shot screen1.png
key space
wait 3
shot screen2.png
key space
wait 3
shot screen3.png
key space
wait 3
shot restored.png
key space
wait 3
shot exit.png
type Hello there
key down
key left
type A note
key down
key enter
type x
shot typed.png
text typed.txt
key esc
SCRIPT

# name, adapter, option, graphics size, text size
run_mode() {
  local name=$1 adapter=$2 option=$3 size=$4 text_size=$5
  mkdir "$name"
  local status=0
  (cd "$name" && VELDAR_ADAPTER=$adapter VELDAR_SCRIPT=../demo.script \
    "$build/tests/interlude_demo" $option > out.txt 2> err.txt) || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$name/err.txt")"
  [ ! -s "$name/err.txt" ] || fail "$name: $(cat "$name/err.txt")"
  for f in table screen1 screen2 screen3 restored; do
    [ "$(png_size "$name/$f.png")" = "$size" ] || fail "$name/$f.png is not $size"
  done
  for f in exit typed; do
    [ "$(png_size "$name/$f.png")" = "$text_size" ] || fail "$name/$f.png is not $text_size"
  done
  same_pixels "$name/restored.png" "$name/table.png"
  grep -q '^  Name   Hello there·' "$name/typed.txt" || fail "$name: line 4 lacks the typing"
  grep -q '^  Notes  ·*A note·' "$name/typed.txt" || fail "$name: line 6 lacks the typing"
  grep -q '^         x·' <(sed -n 9p "$name/typed.txt") || fail "$name: line 8 lacks the x"
}

run_mode mode16 vga "" 640x350 640x350
run_mode mode6 cga "" 640x200 640x200
run_mode mode6_inverse cga I 640x200 640x200
run_mode mode6_vga vga M 640x200 640x350
run_mode mode0 hercules "" 720x348 720x350

golden_check mode16/screen2.png interlude_picture_mode16
golden_check mode16/screen3.png interlude_share_mode16
golden_check mode6/screen2.png interlude_picture_mode6
same_pixels mode6_vga/screen2.png mode6/screen2.png
golden_check mode0/screen2.png interlude_picture_mode0
golden_check mode16/typed.png exit_screen_colour
golden_check mode0/typed.png exit_screen_mono
golden_finish "interlude snapshots"
