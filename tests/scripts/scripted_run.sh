#!/usr/bin/env bash
# A scripted headless run of a small program: its snapshots, its output and its exit status.
set -euo pipefail
build=$1
out=$build/test-output/scripted_run
rm -rf "$out" && mkdir -p "$out" && cd "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

cat > demo.script <<'SCRIPT'
# the console's text, then a key into graphics
text console.txt
shot console.png
key x
shot bands.png
mouse 100 200
click 175 321
wait 3
text result.txt
key enter
SCRIPT
status=0
VELDAR_SCRIPT=demo.script "$build/tests/pc_demo" > stdout.txt 2> stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "exit status $status, stderr: $(cat stderr.txt)"
[ ! -s stderr.txt ] || fail "unexpected stderr: $(cat stderr.txt)"
grep -q '^The emulated PC says hello\.' console.txt || fail "console.txt lacks the greeting"
grep -q '^key 2d78 *$' result.txt || fail "result.txt lacks the key word"
grep -q '^click at row 175 col 321 *$' result.txt || fail "result.txt lacks the click"
grep -q '^click at row 175 col 321$' stdout.txt || fail "standard output lacks the click"
[ "$(png_size bands.png)" = 640x350 ] || fail "bands.png is $(png_size bands.png), not 640x350"
[ "$(png_size console.png)" = 640x350 ] || fail "console.png is $(png_size console.png)"

# A script that runs out while the program waits ends the run with its own status.
printf 'key x\n' > short.script
status=0
VELDAR_SCRIPT=short.script "$build/tests/pc_demo" > /dev/null 2> short.err || status=$?
[ "$status" -eq 3 ] || fail "short script: exit status $status"
grep -q 'the script has ended and the program is waiting for the mouse' short.err ||
  fail "short script: $(cat short.err)"

# A script that cannot be understood is refused before the program starts.
printf 'key x\njump\n' > bad.script
status=0
VELDAR_SCRIPT=bad.script "$build/tests/pc_demo" > bad.out 2> bad.err || status=$?
[ "$status" -eq 2 ] || fail "bad script: exit status $status"
grep -q 'bad.script line 2: unknown command "jump"' bad.err || fail "bad script: $(cat bad.err)"
[ ! -s bad.out ] || fail "bad script: the program ran"
echo "scripted run: all checks passed"
