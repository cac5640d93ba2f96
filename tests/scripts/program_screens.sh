#!/usr/bin/env bash
# Every screen of the real program in every mode, from scripted runs with a virtual clock, so
# that the computer plays the same moves everywhere: the adapter prompt, the title, each wait of
# the instructions, the closing question, the table at the start and mid-game, the three
# announcements, the questions of the keyboard, the menus of the mouse, the interlude and the
# exit screen. Each shot is compared pixel for pixel with its golden in tests/golden/program; a
# shot that differs is named with the count of its differing pixels and left in the test output
# to be looked at. With VELDAR_UPDATE_GOLDEN set, the goldens are rewritten from the shots.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/golden.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/golden.sh"
build=$(cd "$1" && pwd)
scripts=$(cd "$(dirname "$0")/../games/program" && pwd)
golden=$golden_root/program
out=$(test_output program)
cd "$out"
# Screens no longer shot leave no golden behind.
[ -z "${VELDAR_UPDATE_GOLDEN:-}" ] || rm -rf "$golden"

# The keyboard: the instructions seen to the end, a game won, one resigned (the computer opens
# it), one drawn by agreement, then the exit screen.
{
  echo "shot title.png"
  echo "key y"
  for w in 1_1 2_1 2_2 2_3 2_4 2_5 3_1 3_2 3_3 4_1 5_1 6_1; do
    echo "wait 2"
    echo "shot page${w}.png"
    echo "key enter"
  done
  echo "wait 2"
  echo "shot question.png"
  echo "key n"
  echo "wait 3"
  echo "shot start.png"
  cat "$scripts/human_wins.script"
  echo "wait 3"
  echo "shot you_win.png"
  echo "key space"
  for s in 1 2 3; do
    echo "wait 3"
    echo "shot interlude$s.png"
    echo "key space"
  done
  echo "wait 3"
  echo "shot play_again.png"
  echo "key y"
  echo "wait 3"
  echo "key r"
  echo "wait 3"
  echo "shot resign_question.png"
  echo "key y"
  echo "wait 3"
  echo "shot i_win.png"
  echo "key space"
  echo "wait 3"
  echo "key y"
  echo "wait 3"
  echo "key d"
  echo "wait 3"
  echo "shot draw_question.png"
  echo "key y"
  echo "wait 3"
  echo "shot accept.png"
  echo "key space"
  echo "wait 3"
  echo "shot a_draw.png"
  echo "key space"
  for s in 1 2 3; do
    echo "wait 3"
    echo "key space"
  done
  echo "wait 3"
  echo "shot score.png"
  echo "key n"
  echo "wait 3"
  echo "shot exit.png"
  echo "key esc"
} > keys.script

# The mouse, aimed at the panel's lines 5 to 8 at column COL: a game resigned through the menu,
# the interlude, the score's menu, a game drawn through the menu, and "Exit".
mouse_script() {
  local col=$1 line5=$2 line6=$3 line7=$4 line8=$5
  cat <<SCRIPT
key n
wait 5
shot start.png
click $line6 $col
wait 5
shot resign_menu.png
click $line5 $col
wait 5
shot i_win.png
click 10 10
wait 5
click 10 10
wait 5
click 10 10
wait 5
click 10 10
wait 5
shot score_menu.png
click $line5 $col
wait 5
click $line8 $col
wait 5
shot draw_menu.png
click $line5 $col
wait 5
shot accept.png
click 10 10
wait 5
shot a_draw.png
click 10 10
wait 5
shot score_menu2.png
click $line7 $col
wait 5
shot exit.png
key esc
SCRIPT
}

# name, adapter, options, script. From noon, with the clock 13 hundredths on at each read, the
# human opens the first game and the computer's search reaches the same depths on any machine.
run() {
  local name=$1 adapter=$2 options=$3 script=$4
  mkdir "$name"
  local status=0
  (cd "$name" && VELDAR_ADAPTER=$adapter VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=13 \
    VELDAR_SCRIPT=$script "$build/veldar" $options > out.txt 2> err.txt) || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$name/err.txt")"
  [ ! -s "$name/err.txt" ] || fail "$name: $(cat "$name/err.txt")"
  [ ! -s "$name/out.txt" ] || fail "$name: printed $(cat "$name/out.txt")"
  local shot
  for shot in "$name"/*.png; do
    golden_check "$shot" "program/${name}_$(basename "$shot" .png)"
  done
}

for mode in "mode16 vga -" "mode6 vga M" "mode6_inverse vga I" "mode0 hercules -"; do
  read -r name adapter option <<< "$mode"
  [ "$option" = - ] && option=""
  run "${name}_keys" "$adapter" "K $option" ../keys.script
done
# The middles of the panel's lines 5 to 8: cells 16 high from row 79 on the 640 x 350 screen, 10
# from row 40 on 640 x 200 and 17 from row 72 on the Hercules screen.
mouse_script 560 167 183 199 215 > mouse16.script
mouse_script 560 95 105 115 125 > mouse6.script
mouse_script 620 165 182 199 216 > mouse0.script
run mode16_mouse vga "" ../mouse16.script
run mode6_mouse vga M ../mouse6.script
run mode6_inverse_mouse vga I ../mouse6.script
run mode0_mouse hercules "" ../mouse0.script

# With no graphics card the program asks for one in text mode, on the console, and Q leaves.
mkdir none_keys
printf 'shot prompt.png\nkey q\n' > prompt.script
status=0
(cd none_keys && VELDAR_ADAPTER=none VELDAR_CLOCK=12:00:00 VELDAR_SCRIPT=../prompt.script \
  "$build/veldar" > out.txt 2> err.txt) || status=$?
[ "$status" -eq 0 ] || fail "none_keys: exit status $status: $(cat none_keys/err.txt)"
[ ! -s none_keys/err.txt ] || fail "none_keys: $(cat none_keys/err.txt)"
grep -q '^This program needs a graphics adapter\.$' none_keys/out.txt ||
  fail "none_keys: printed $(cat none_keys/out.txt)"
golden_check none_keys/prompt.png program/none_keys_prompt

# A golden whose screen is no longer shot.
if [ -z "${VELDAR_UPDATE_GOLDEN:-}" ]; then
  for g in "$golden"/*.png; do
    base=$(basename "$g" .png)
    for dir in ${base%%_keys_*}_keys ${base%%_mouse_*}_mouse; do
      [ "${base#"$dir"_}" != "$base" ] && [ -f "$dir/${base#"$dir"_}.png" ] && continue 2
    done
    echo "$base: no such screen was shot" >&2
    golden_failures=$((golden_failures + 1))
  done
fi
golden_finish "program screens"
