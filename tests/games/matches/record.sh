#!/usr/bin/env bash
# Records the replayed matches again, from the plans below: tests/games/matches/record.sh BUILD_DIR.
# Each match is played by build/tests/match_record on the real program; its script is written
# with a header that the replay test reads: what it plays, the machine, the final score.
# A change to the game that moves the computer or the screens needs new scripts, and then new
# final screens (tools/update-goldens), each looked at before it is committed.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

# name, what it plays, adapter, mouse yes|no, clock step, clock start (hundredths; odd: the
# computer opens), options (- for none), instr|title, then one game plan per game
record() {
  local name=$1 plays=$2 adapter=$3 mouse=$4 step=$5 start=$6 options=$7 greeting=$8
  shift 8
  local device=k
  [ "$mouse" = yes ] && device=m
  local log
  log=$("$build/tests/match_record" "$adapter" "$device" "$step" "$start" "$options" \
    "$greeting" "$@" 2>&1 > "$here/$name.script.body")
  local score
  score=$(grep '^game ' <<< "$log" | tail -1 |
    sed -E 's/^game [0-9]+: human ([0-9]+) computer ([0-9]+),.*/\1 \2/')
  {
    echo "# plays: $plays"
    echo "# machine: $adapter $mouse $step $start $options" \
      "  (adapter, mouse, clock step, clock start in hundredths, options)"
    echo "# score: $score"
    sed 's/^/# /' <<< "$log"
    # The keys by their names, as a reader knows them.
    sed -E 's/^key 1c0d$/key enter/; s/^key 3920$/key space/; s/^key 4800$/key up/;
      s/^key 5000$/key down/; s/^key 4b00$/key left/; s/^key 4d00$/key right/;
      s/^key 11b$/key esc/; s/^key 3d00$/key f3/; s/^key 1579$/key y/; s/^key 316e$/key n/;
      s/^key 1352$/key R/; s/^key 2044$/key D/; s/^key 2267$/key g/' "$here/$name.script.body"
  } > "$here/$name.script"
  rm "$here/$name.script.body"
  echo "$name:"; echo "$log"
}

record keys16_three_games \
  "16 colours, keys, instructions; a resignation, the human blocks, an accepted draw" \
  vga no 13 4320000 - instr "r k" "invent 3 s" "d k k"
record mouse16_block_capture \
  "16 colours, mouse, the computer opens; the human blocks, then the computer takes seven" \
  vga yes 13 4320001 - title "invent 3 s" "invent 2 w"
record keys_mono_blocks \
  "two colours by M, keys; the computer blocks the human, then the human blocks it" \
  vga no 13 4320000 KM title "invent 1 s" "invent 2 s"
record mouse_inverse_draw \
  "two colours by I, mouse, two moves deep; the computer blocks, then a draw while moving" \
  vga yes 9 4320000 I title "invent 25 w" "invent 5 s 12 d"
record keys_hercules \
  "Hercules, keys, the computer opens, instructions; each side in turn takes seven" \
  hercules no 9 4320001 - instr "invent 2 w" "invent 14 s"
record mouse_hercules \
  "Hercules, mouse; the human blocks, a resignation, then the computer takes seven" \
  hercules yes 13 4320000 - title "invent 3 s" "r k" "invent 7 w"
