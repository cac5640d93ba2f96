#!/usr/bin/env bash
# The table as the game shows it, state by state, in every mode the drivers draw, each snapshot
# compared with its golden in tests/golden/table.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/golden.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/golden.sh"
build=$(cd "$1" && pwd)
out=$(test_output table)
cd "$out"

# A click is held over a few polls: pointer_poll reads the keyboard between its mouse reads,
# and a press and release that both fall between two mouse reads would go unseen.
# name, adapter, option, size, then the pixel of the menu's second box and of the second button.
run_mode() {
  local name=$1 adapter=$2 option=$3 size=$4 menu=$5 button=$6
  cat > "$name.script" <<SCRIPT
shot ${name}_1_empty.png
key space
shot ${name}_2_pieces.png
key space
shot ${name}_3_marks.png
key space
shot ${name}_4_message.png
key space
shot ${name}_5_announcement.png
key space
mouse $menu
wait 4
shot ${name}_6_menu.png
press
wait 2
release
mouse $button
wait 4
shot ${name}_7_buttons.png
press
wait 2
release
shot ${name}_8_slide.png
key space
shot ${name}_9_landed.png
key space
SCRIPT
  local status=0
  VELDAR_ADAPTER=$adapter VELDAR_SCRIPT=$name.script "$build/tests/table_demo" $option \
    > "$name.out" 2> "$name.err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$name.err")"
  [ ! -s "$name.err" ] || fail "$name: $(cat "$name.err")"
  for f in "${name}"_*.png; do
    [ "$(png_size "$f")" = "$size" ] || fail "$f is $(png_size "$f"), not $size"
    golden_check "$f" "table/${f%.png}"
  done
  [ "$(ls "${name}"_*.png | wc -l)" -eq 9 ] || fail "$name: not all nine snapshots"
}

run_mode mode16 vga "" 640x350 "199 560" "215 560"
run_mode mode6 cga "" 640x200 "115 560" "125 560"
run_mode mode6_inverse cga I 640x200 "115 560" "125 560"
run_mode mode0 hercules "" 720x348 "199 620" "217 620"
golden_finish "table snapshots"
