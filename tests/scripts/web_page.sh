#!/usr/bin/env bash
# The game in a web page, in headless Chromium: the page runs a script (the title and a game
# with the keyboard in each kind of picture, a whole game with the mouse, a whole match with the
# instructions and the interlude), and its canvas must show, at each of the script's pictures
# and at the end, exactly what the native scripted run of the same script shows, repeated whole
# times in each direction onto a 4:3 screen. The same
# games are then played through the page's own key and pointer handlers (web_events.js turns the
# script's lines into DOM events), to the same pictures.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(test_output web_page)
need_tools emcmake chromium python3 /usr/bin/convert /usr/bin/compare

build_page "$out/build.log"
site=$out/site
mkdir -p "$site"
for file in index.html page.js page.css veldar.js veldar.wasm; do
  ln -s "$build/web/page/$file" "$site/$file"
done
page_driven "$site"

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$out/http.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
server_port() {
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$out/http.log" | head -1)
  [ -n "$port" ]
}
wait_until 120 server_port || fail "the page's server did not start: $(cat "$out/http.log")"

keys_game() { # three placements with the marker, resigning, the score, leaving
  printf '%s\n' "shot title.png" "key n" "key enter" "key right" "key enter" "key down" \
    "key enter" "key space" "key enter" "wait 3" "shot table.png" "key r" "key y" "key space" \
    "key space" "key space" "key space" "key n" "wait 3" "shot exit.png" "key esc" "shot end.png"
}
mouse_game() { # a whole game, dragging the pieces, up to the page after it
  printf '%s\n' "key n"
  cat "$root/tests/games/demo/mouse16_computer_captures.script"
  printf '%s\n' "wait 3" "shot end.png"
}

# name, adapter, options, clock step, script: the native run into $out/NAME/native, its exit
# status in $status.
run_native() {
  local name=$1 adapter=$2 options=$3 step=$4 script=$5
  mkdir -p "$out/$name/native"
  printf '%s\n' "$script" >"$site/$name.script"
  status=0
  (cd "$out/$name/native" && VELDAR_ADAPTER=$adapter VELDAR_MOUSE=$mouse VELDAR_CPU=$cpu \
    VELDAR_CLOCK=12:00:00 VELDAR_CLOCK_STEP=$step VELDAR_SCRIPT="$site/$name.script" \
    "$build/veldar" $options \
    >stdout 2>stderr) || status=$?
}

# The page's parameters for the machine of the native runs: adapter, clock step, options.
machine() {
  echo "adapter=$1&mouse=$mouse&cpu=$cpu&clock=12:00:00&clock_step=$2&args=${3// /+}"
}
# Whether the machine has a mouse, and its processor, for the runs that follow.
mouse=yes
cpu=host

# name, page and its parameters, the report's element: the page's report into $out/NAME/report.
run_page() {
  local dir=$out/$1
  timeout -k 5 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$dir/chrome" \
    --virtual-time-budget=600000 --window-size=1280,960 --dump-dom \
    "http://127.0.0.1:$port/$2" >"$dir/page.html" 2>"$dir/chromium.log" ||
    fail "$1: chromium failed"
  sed -n "/<pre id=\"$3\"/,/<\/pre>/p" "$dir/page.html" |
    sed "s/.*<pre id=\"$3\"[^>]*>//; s/<\/pre>.*//" >"$dir/report"
}

# Every picture the script takes, and the canvas at the end against its last one.
compare_shots() {
  local name=$1 script=$2 shots last=""
  shots=$(sed -n 's/^shot \(.*\)/\1/p' <<<"$script")
  [ -n "$shots" ] || fail "$name: the script takes no pictures"
  for shot in $shots; do
    grep -q "^kept $shot " "$out/$name/report" || fail "$name: the page kept no $shot"
    compare_canvas "$name" "$out/$name" "kept $shot" "$shot"
    last=$shot
  done
  compare_canvas "$name" "$out/$name" final "$last"
}

# name, adapter, options, clock step, script
check_page() {
  local name=$1 adapter=$2 options=$3 step=$4 script=$5
  local dir=$out/$name
  run_native "$@"
  run_page "$name" "index.html?script=$name.script&$(machine "$adapter" "$step" "$options")" report
  grep -q '^status ' "$dir/report" || fail "$name: the program did not end in the page"
  local page_status
  page_status=$(sed -n 's/^status //p' "$dir/report")
  [ "$page_status" = "$status" ] || fail "$name: status $page_status in the page, $status natively"

  # The screen is 4:3, and the canvas the picture repeated the most whole times that fit it.
  read -r pw ph < <(sed -n 's/^picture //p' "$dir/report")
  read -r cw ch < <(sed -n 's/^canvas //p' "$dir/report")
  read -r bw bh < <(sed -n 's/^box //p' "$dir/report")
  awk -v w="$bw" -v h="$bh" 'BEGIN { d = w * 3 - h * 4; exit !(d < 4 && d > -4) }' ||
    fail "$name: the screen is $bw x $bh, not 4:3"
  local across=$((${bw%.*} / pw)) down=$((${bh%.*} / ph))
  [ "$cw" = $((pw * across)) ] && [ "$ch" = $((ph * down)) ] ||
    fail "$name: a $cw x $ch canvas for a $pw x $ph picture on a $bw x $bh screen"

  compare_shots "$name" "$script"
}

# The same, the script played by the page's own input handlers, the clock virtual as in a
# scripted run.
check_events() {
  local name=$1 adapter=$2 options=$3 step=$4 script=$5
  run_native "$@"
  run_page "$name" "driven.html?drive=$name.script&$(machine "$adapter" "$step" "$options")" driven
  grep -qx 'used up' "$out/$name/report" || fail "$name: $(tail -1 "$out/$name/report")"
  compare_shots "$name" "$script"
}

# The same, with clicks that the page makes while the program is busy: the native run has no
# such lines, and the page's pictures must be its pictures all the same.
check_busy_clicks() {
  local name=$1 adapter=$2 options=$3 step=$4 script=$5
  run_native "$name" "$adapter" "$options" "$step" "$(grep -v '^busy ' <<<"$script")"
  printf '%s\n' "$script" >"$site/$name.script"
  run_page "$name" "driven.html?drive=$name.script&$(machine "$adapter" "$step" "$options")" driven
  grep -qx 'used up' "$out/$name/report" || fail "$name: $(tail -1 "$out/$name/report")"
  compare_shots "$name" "$script"
}

# The canvas as the page kept it under $3 against the native picture $4, sampled up to its size.
compare_canvas() {
  local name=$1 dir=$2 key=$3 shot=$4
  local page=$dir/page_${key// /_}
  if [ "$key" = final ]; then
    sed -n 's/^final data:image\/png;base64,//p' "$dir/report" | base64 -d >"$page"
  else
    sed -n "s/^$key data:image\/png;base64,//p" "$dir/report" | base64 -d >"$page"
  fi
  [ -s "$dir/native/$shot" ] || fail "$name: the native run wrote no $shot"
  read -r w h < <(/usr/bin/identify -format '%w %h\n' "$page")
  read -r nw nh < <(/usr/bin/identify -format '%w %h\n' "$dir/native/$shot")
  [ $((w % nw)) = 0 ] && [ $((h % nh)) = 0 ] ||
    fail "$name: $key is $w x $h, no whole multiple of the native $nw x $nh"
  /usr/bin/convert "$dir/native/$shot" -sample "${w}x${h}!" "$dir/native_${shot%.png}_$w.png"
  local differ
  differ=$(/usr/bin/compare -metric AE -alpha off "$page" "$dir/native_${shot%.png}_$w.png" \
    null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "$name: $key differs from the native $shot in $differ pixels"
}

check_page ega_keys vga K 13 "$(keys_game)"
check_page cga_keys vga "K M" 13 "$(keys_game)"
check_page hercules_keys hercules K 13 "$(keys_game)"
check_page ega_mouse_whole_game vga "" 9 "$(mouse_game)"
# On the 8088 the computer looks as deep in the page as natively: ?cpu= is the page's setting.
cpu=xt
check_page xt_keys_game vga K 4 "$(keys_game)"
cpu=host
# A recorded match with the instructions, three games and the interlude between them: the waits
# of all of them rest in the browser, so none may lack Asyncify's bookkeeping.
three_games() {
  cat "$root/tests/games/matches/keys16_three_games.script"
  echo "shot end.png"
}
mouse=no
check_page ega_three_games vga "" 13 "$(three_games)"
check_events ega_three_games_events vga "" 13 "$(three_games)"
mouse=yes
check_events ega_keys_events vga K 13 "$(keys_game)"
check_events ega_mouse_events vga "" 9 "$(mouse_game)"
# A click while the computer thinks and slides is not the next placing; a quick click at the
# prompt is.
check_busy_clicks ega_busy_clicks vga "" 9 "$(printf '%s\n' "key n" "busy 74 96" "click 24 32" \
  "wait 3" "shot placed1.png" "busy 125 160" "click 325 416" "wait 3" "shot placed2.png")"
# The page's messages name what its address says: the parameter as written there, the script by
# the name it was fetched by.
page_says() {
  local name=$1 page=$2 want=$3 said
  mkdir -p "$out/$name"
  run_page "$name" "$page" report
  said=$(sed -n '/<span id="says">/,/<\/span>/p' "$out/$name/page.html" |
    sed 's/.*<span id="says">//; s/<\/span>.*//')
  [ "$said" = "$want" ] || fail "$name: the page says \"$said\", not \"$want\""
}
page_says bad_adapter "index.html?adapter=foo" "veldar: adapter=foo: expected vga, vga-mono, ega, \
cga, hercules, mda or none; a colour and a monochrome card joined by +
The program has ended with status 2."
page_says bad_cpu "index.html?cpu=z80" "veldar: cpu=z80: expected the PC's processor: xt (an \
8088 at 4.77 MHz), at (a 286 at 8 MHz), 386 (a 386DX at 33 MHz), 486 (a 486DX2 at 66 MHz) or host \
(the host's own speed)
The program has ended with status 2."
printf 'key n\njump\n' >"$site/bad.script"
page_says bad_script "index.html?script=bad.script" "veldar: bad.script line 2: \"jump\": unknown \
command
The program has ended with status 2."
page_says deep_step "index.html?script=bad.script&clock_step=1" "veldar: clock_step=1: the \
virtual clock hardly moves while the computer thinks, so its search runs deep, to depth 20, and a \
move may take many minutes
veldar: bad.script line 2: \"jump\": unknown command
The program has ended with status 2."
# The page cannot record a session: it says so, not plays on unrecorded.
page_says record "index.html?record=session.script" "veldar: record=session.script: a session \
is recorded only in the window, not here
The program has ended with status 2."
echo "web page: every canvas as the native run's pictures"
