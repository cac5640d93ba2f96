#!/usr/bin/env bash
# Whole games played from the scripts in tests/games/demo by the game demonstration, headless,
# in each mode the drivers draw: each run must use its script to the end, print the scores after
# each game and nothing on standard error. The scripts were written by tests/programs/game_record;
# the clock step sets how deep the computer looks, so its moves are the same every run.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
games=$(cd "$(dirname "$0")/../games/demo" && pwd)
out=$(test_output game_scripted)
cd "$out"

# name, script, adapter, options, clock step, then the expected output
run_game() {
  local name=$1 script=$2 adapter=$3 options=$4 step=$5 expected=$6
  local status=0
  VELDAR_ADAPTER=$adapter VELDAR_CLOCK_STEP=$step VELDAR_SCRIPT=$games/$script \
    "$build/tests/game_demo" $options > "$name.out" 2> "$name.err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$name.err")"
  [ ! -s "$name.err" ] || fail "$name: $(cat "$name.err")"
  [ "$(cat "$name.out")" = "$expected" ] || fail "$name: printed $(cat "$name.out")"
}

run_game human_blocks_16 keys_human_blocks.script vga K 13 "game 1: human 1 computer 0"
run_game human_blocks_6 keys_human_blocks.script cga K 13 "game 1: human 1 computer 0"
run_game human_blocks_6_inverse keys_human_blocks.script vga "K I" 13 "game 1: human 1 computer 0"
run_game human_blocks_0 keys_human_blocks.script hercules K 13 "game 1: human 1 computer 0"
run_game resign_then_draw_0 keys_resign_then_draw.script hercules "K 2" 9 \
  "game 1: human 0 computer 1
game 2: human 0 computer 1"
run_game computer_captures_16 mouse16_computer_captures.script vga "" 9 \
  "game 1: human 0 computer 1"
run_game computer_captures_by_clicks_16 clicks16_computer_captures.script vga "" 9 \
  "game 1: human 0 computer 1"
run_game computer_blocks_0 mouse0_computer_blocks.script hercules "" 9 \
  "game 1: human 0 computer 1"
echo "scripted games: all played to their results"
