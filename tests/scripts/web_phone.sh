#!/usr/bin/env bash
# The web page as a phone has it, in headless Chromium (web_phone.js drives it):
# - played by touch alone on a phone-sized screen: a whole game with the mouse's drags, the
#   pages after it, the score and the exit screen, in portrait at a device pixel ratio of 3, and
#   the instructions with their keys in landscape at 2, every on-screen key typed by a finger;
#   each picture must be exactly what the native run of the same input shows. The picture fills
#   the screen's width or height, 4:3, with the keys beside it; a pinch and a swipe neither
#   zoom nor scroll the page; at the program's end a tap on the page's new match starts it
#   again.
# - a whole game moved by two taps a move, upright and on its side, which the live region reads.
# - offline: after one visit the service worker has the page; with the server gone the page
#   reloads and plays a few moves with the mouse to the native run's pictures, and its
#   manifest and icons are there.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output web_phone)
need_tools emcmake chromium node /usr/bin/convert /usr/bin/compare
need_node_modules playwright-core

build_page "$out/build.log"
site=$out/site
page_site "$site"

# name, device, the page's parameters; the script on standard input.
phase() {
  mkdir -p "$out/$1"
  echo "$2" >"$out/$1/device"
  echo "$3" >"$out/$1/url"
  cat >"$out/$1/given"
}
# The mouse's whole game, a picture after each of its moves.
mouse_game() {
  sed 's/^wait 3$/&\nshot move.png/' "$root/tests/games/demo/mouse16_computer_captures.script" |
    awk '/^shot move.png$/ { printf "shot move%02d.png\n", ++n; next } { print }'
}
{
  printf '%s\n' "shot title.png" "key n" "wait 3" "shot table.png"
  mouse_game
  # The first pages after the game, turned by a tap, ENTER and a tap; the score's "Exit".
  printf '%s\n' "release" "wait 3" "shot after1.png" "mouse 100 100" "press" "release" "wait 3" \
    "shot after2.png" "key enter" "wait 3" "shot after3.png" "press" "release" "wait 3" \
    "shot score.png" "screen phone-portrait.png" "mouse 197 544" "press" "release" "wait 3" \
    "shot exit.png" "key esc" "shot end.png"
} | phase 1_portrait_game phone-portrait "clock=12:00:00&clock_step=9"
printf '%s\n' "key y" "wait 3" "shot page1.png" "key pgdn" "wait 3" "shot page2.png" "key pgdn" \
  "wait 3" "shot page3.png" "key pgup" "wait 3" "shot page2again.png" "key enter" "wait 3" \
  "shot page3again.png" "key esc" "wait 3" "shot question.png" "key n" "wait 3" \
  "shot table.png" "screen phone-landscape.png" |
  phase 2_landscape_instructions phone-landscape "clock=12:00:00&clock_step=13"
{
  printf '%s\n' "shot title.png" "key n" "wait 3" "shot table.png"
  mouse_game | sed -n '1,/^shot move03.png$/p'
} | phase 3_desktop_offline desktop-offline "clock=12:00:00&clock_step=9"

# The game of two clicks a move played by two taps a move, upright and on its side, a picture
# every eighth move; the live region reads its moves.
two_taps() {
  printf '%s\n' "key n" "wait 3"
  awk '/^wait 3$/ && ++n % 8 == 0 { print; printf "shot taps%02d.png\n", n; next } { print }' \
    "$root/tests/games/demo/clicks16_computer_captures.script"
}
two_taps | phase 4_portrait_two_taps phone-portrait "clock=12:00:00&clock_step=9"
two_taps | phase 5_landscape_two_taps phone-landscape "clock=12:00:00&clock_step=9"

# The native run of each phase's input, as a finger or the desktop gives it.
for dir in "$out"/*/; do
  name=$(basename "$dir")
  [ -f "$dir/device" ] || continue
  case $(cat "$dir/device") in
  phone-*)
    node "$root/tests/scripts/web_phone.js" touch-script "$dir/given" >"$dir/native.script"
    ;;
  *) cp "$dir/given" "$dir/native.script" ;;
  esac
  step=$(sed -n 's/.*clock_step=\([0-9]*\).*/\1/p' "$dir/url")
  mkdir -p "$dir/native"
  status=0
  (cd "$dir/native" && VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=$step \
    VELDAR_SCRIPT="$dir/native.script" timeout -k 5 120 "$build/veldar" >stdout 2>stderr) ||
    status=$?
  echo "$status" >"$dir/native/status"
done

timeout -k 5 600 node "$root/tests/scripts/web_phone.js" run "$site" "$out" \
  2>"$out/driver.log" || fail "$(cat "$out/driver.log")"

# The page's picture against the native one, sampled up to its size.
compare_picture() {
  local name=$1 page=$2 native=$3
  [ -s "$native" ] || fail "$name: the native run wrote no $(basename "$native")"
  [ -s "$page" ] || fail "$name: the page kept no $(basename "$page")"
  read -r w h < <(/usr/bin/identify -format '%w %h\n' "$page")
  read -r nw nh < <(/usr/bin/identify -format '%w %h\n' "$native")
  [ $((w % nw)) = 0 ] && [ $((h % nh)) = 0 ] ||
    fail "$name: $(basename "$page") is $w x $h, no whole multiple of the native $nw x $nh"
  /usr/bin/convert "$native" -sample "${w}x${h}!" "$page.native.png"
  local differ
  differ=$(/usr/bin/compare -metric AE -alpha off "$page" "$page.native.png" null: 2>&1 || true)
  [ "$differ" = 0 ] ||
    fail "$name: $(basename "$page") differs from the native run in $differ pixels"
}
pictures=0
for dir in "$out"/*/; do
  name=$(basename "$dir")
  [ -f "$dir/device" ] || continue
  for shot in $(sed -n 's/^shot //p' "$dir/given"); do
    compare_picture "$name" "$dir/page/$shot" "$dir/native/$shot"
    pictures=$((pictures + 1))
  done
done
game=$out/1_portrait_game
[ "$(cat "$game/native/status")" = 0 ] ||
  fail "the native game ended with status $(cat "$game/native/status")"
grep -q '"status": 0' "$game/facts" || fail "the game did not end with status 0 in the page"
compare_picture 1_portrait_game "$game/page/again.png" "$game/native/title.png"
echo "web phone: $pictures pictures by touch and offline as the native run's"
