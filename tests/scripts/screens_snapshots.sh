#!/usr/bin/env bash
# The title and every wait of the instructions, then the closing question, in every mode the
# game runs in, each the same picture as the real program's screen in its golden.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/golden.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/golden.sh"
build=$(cd "$1" && pwd)
out=$(test_output screens)
cd "$out"

# The waits of each page, in order: page 1 has one, page 2 five, page 3 three, pages 4 to 6 one.
waits="1_1 2_1 2_2 2_3 2_4 2_5 3_1 3_2 3_3 4_1 5_1 6_1"

run_mode() {
  local name=$1 adapter=$2 option=$3 size=$4
  {
    echo "shot ${name}_title.png"
    echo "key y"
    for w in $waits; do
      echo "wait 2"
      echo "shot ${name}_page${w}.png"
      echo "key enter"
    done
    echo "wait 2"
    echo "shot ${name}_question.png"
    echo "key n"
  } > "$name.script"
  local status=0
  VELDAR_ADAPTER=$adapter VELDAR_SCRIPT=$name.script "$build/tests/screens_demo" $option \
    > "$name.out" 2> "$name.err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$name.err")"
  [ ! -s "$name.err" ] || fail "$name: $(cat "$name.err")"
  local count=0
  for f in "${name}"_*.png; do
    [ "$(png_size "$f")" = "$size" ] || fail "$f is $(png_size "$f"), not $size"
    golden_same "$f" "program/${name}_keys_$(basename "${f#"${name}"_}" .png)"
    count=$((count + 1))
  done
  [ "$count" -eq 14 ] || fail "$name: $count snapshots, not the title, twelve waits and the question"
}

run_mode mode16 vga "" 640x350
run_mode mode6 cga "" 640x200
run_mode mode6_inverse vga I 640x200
run_mode mode0 hercules "" 720x348
golden_finish "screens snapshots"
