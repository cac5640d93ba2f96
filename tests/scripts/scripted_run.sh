#!/usr/bin/env bash
# A scripted headless run of a small program: its snapshots, its output and its exit status.
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
out=$(test_output scripted_run)
cd "$out"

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

# A clock step of 1 given on purpose is used, with one line that warns of the deep search; one of
# 0 or of a whole minute, which could pace nothing, is refused before the program starts.
status=0
VELDAR_CLOCK_STEP=1 VELDAR_SCRIPT=demo.script "$build/tests/pc_demo" > /dev/null 2> step.err ||
  status=$?
[ "$status" -eq 0 ] || fail "step 1: exit status $status, stderr: $(cat step.err)"
[ "$(cat step.err)" = "veldar: VELDAR_CLOCK_STEP=1: the virtual clock hardly moves while the \
computer thinks, so its search runs deep, to depth 20, and a move may take many minutes" ] ||
  fail "step 1: stderr: $(cat step.err)"
VELDAR_CLOCK_STEP=2 VELDAR_SCRIPT=demo.script "$build/tests/pc_demo" > /dev/null 2> step.err
[ ! -s step.err ] || fail "step 2: stderr: $(cat step.err)"

# A script that runs out while the program waits ends the run with its own status.
printf 'key x\n' > short.script
status=0
VELDAR_SCRIPT=short.script "$build/tests/pc_demo" > /dev/null 2> short.err || status=$?
[ "$status" -eq 3 ] || fail "short script: exit status $status"
grep -q 'the script has ended and the program is waiting for the mouse' short.err ||
  fail "short script: $(cat short.err)"

# Runs the script of the second argument (lines for printf, or a file name) and checks the exit
# status, the last line of standard error and the first of standard output ("" when none).
# Further arguments are the environment and then the program with its arguments.
expect() {
  local status=$1 script=$2 error=$3 output=$4
  shift 4
  # shellcheck disable=SC2059
  [[ $script == *\\n* ]] && { printf "$script" > case.script; script=case.script; }
  local got=0
  env VELDAR_SCRIPT="$script" "$@" > case.out 2> case.err || got=$?
  [ "$got" -eq "$status" ] || fail "$script $*: exit status $got, stderr: $(cat case.err)"
  [ "$(tail -n 1 case.err)" = "$error" ] || fail "$script $*: stderr: $(cat case.err)"
  [ "$(head -n 1 case.out)" = "$output" ] || fail "$script $*: stdout: $(cat case.out)"
}
demo=$build/tests/pc_demo
hello='The emulated PC says hello.'
mkdir -p a-directory
big=$(printf '9%.0s' {1..200})
args33=$(printf 'k %.0s' {1..33})
# A script or a setting that cannot be understood is refused before the program starts.
expect 2 'key x\njump\n' 'veldar: case.script line 2: "jump": unknown command' '' "$demo"
expect 2 'key x\ntype  \n' 'veldar: case.script line 2: "type": type needs the text to type' \
  '' "$demo"
expect 2 a-directory 'veldar: the script "a-directory" is a directory' '' "$demo"
expect 2 missing.script \
  'veldar: the script "missing.script" cannot be read: No such file or directory' '' "$demo"
expect 2 'key x\n' 'veldar: VELDAR_ADAPTER="vga+ega": expected vga, vga-mono, ega, cga,'\
' hercules, mda or none; a colour and a monochrome card joined by +' '' VELDAR_ADAPTER=vga+ega \
  "$demo"
expect 2 'key x\n' "veldar: VELDAR_DOS=\"${big:0:60}\"...: expected a DOS version such as 3.30" \
  '' VELDAR_DOS="$big" "$demo"
expect 2 'key x\n' 'veldar: VELDAR_CPU="pentium": expected the PC'"'"'s processor: xt (an 8088 at'\
' 4.77 MHz), at (a 286 at 8 MHz), 386 (a 386DX at 33 MHz), 486 (a 486DX2 at 66 MHz) or host'\
' (the host'"'"'s own speed)' '' VELDAR_CPU=pentium "$demo"
# The start-up's own checks end with status 1.
unused='veldar: case.script: the program ended before line 1 of the script'
expect 1 'key x\n' "$unused" 'DOS 1.xx not supported' VELDAR_DOS=1.10 "$demo"
expect 1 'key x\n' "$unused" 'Not enough memory' VELDAR_MEMORY=63K "$demo"
# shellcheck disable=SC2086
expect 1 'key x\n' "$unused" 'Only 32 args allowed' "$demo" $args33
# A pipe is checked as it is read: a bad line stops the run where it stands.
mkfifo pipe.script
printf 'key x\njump\n' > pipe.script &
expect 2 pipe.script 'veldar: pipe.script line 2: "jump": unknown command' "$hello" "$demo"
wait
# A text or a picture that cannot be written fails the run; a device is not even opened.
expect 4 'text /dev/full\nkey x\n' \
  'veldar: case.script line 1: "/dev/full" cannot be written: Is a device, not a regular file' \
  "$hello" "$demo"
expect 4 'key x\nshot no/such.png\n' \
  'veldar: case.script line 2: "no/such.png" cannot be written: No such file or directory' "$hello" \
  "$demo"
# A picture replaces a link of its name, never what the link points to.
ln -s /dev/full full.link
expect 3 'key x\nshot full.link\n' \
  'veldar: case.script: the script has ended and the program is waiting for the mouse' "$hello" \
  "$demo"
[ -f full.link ] && [ ! -L full.link ] || fail "the shot did not replace the link full.link"
# A text or a picture that fails in a file of its own leaves no broken file behind: here no file
# may grow at all.
for command in 'text limit.txt' 'shot limit.png'; do
  name=${command#* }
  printf '%s\nkey x\n' "$command" > limit.script
  got=0
  err=$( (trap '' XFSZ; ulimit -f 0; VELDAR_SCRIPT=limit.script exec "$demo" > /dev/null) 2>&1) ||
    got=$?
  [ "$got" -eq 4 ] || fail "$command with no room: exit status $got, stderr: $err"
  [ "$err" = "veldar: limit.script line 1: \"$name\" cannot be written: File too large" ] ||
    fail "$command with no room: stderr: $err"
  [ ! -e "$name" ] || fail "$command with no room left $name behind"
done
# A line without end is refused as soon as it passes the limit.
nuls=$(printf '\\x00%.0s' {1..15})
expect 2 /dev/zero \
  "veldar: /dev/zero line 1: \"$nuls\"...: the line is longer than 8192 characters" "$hello" \
  timeout -k 5 30 "$demo"
echo "scripted run: all checks passed"
