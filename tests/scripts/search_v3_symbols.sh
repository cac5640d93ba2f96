#!/usr/bin/env bash
# The search's copy for x86-64-v3 keeps its code to itself: its object file defines no code that
# other files may define too (an inline function kept out of line), for the linker could give
# that copy to the plain search as well, and an older processor cannot run it. Its only global
# code is its three roots. (Where the build has no copy, the object is empty.)
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
need_tools nm
library=$build/libveldar_system.a
[ -f "$library" ] || fail "no $library"
symbols=$(nm -A -C --defined-only -g "$library" | sed -n 's/^[^:]*:search_v3\.cpp\.o: *//p')
# Data of the headers (the tables, GNU-unique objects) is the same in every copy.
shared=$(awk '$2 !~ /^[uRBDV]$/ && !($2 == "T" && $3 ~ /^ai_v3_root_/)' <<<"$symbols")
[ -z "$shared" ] || fail "the copy for x86-64-v3 defines code other files may share: $shared"
roots=$(awk '$2 == "T"' <<<"$symbols" | wc -l)
[ "$roots" = 0 ] || [ "$roots" = 3 ] || fail "the copy defines $roots roots, not 3: $symbols"
echo "search_v3 symbols: $roots roots, no shared code"
