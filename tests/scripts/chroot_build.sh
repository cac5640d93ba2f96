#!/usr/bin/env bash
# Builds this checkout and its unit tests in a clean Debian bookworm of another architecture
# (i386 unless one is named) and runs the unit tests there, so that every golden drawn on this
# machine is drawn alike on that one. mmdebstrap makes the system once, with what the build
# needs, and it is kept as a tarball in the user's cache for a week (VELDAR_CHROOT_CACHE names
# another folder). It needs root, mmdebstrap and arch-test; without them, or on a machine that
# cannot run the architecture's programs, it says so and passes.
# Usage: tests/scripts/chroot_build.sh BUILD_DIR [ARCH]
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$(cd "$1" && pwd)
arch=${2:-i386}
root=$(cd "$(dirname "$0")/../.." && pwd)
test_name="chroot build ($arch)"

skip() {
  echo "SKIP: $test_name: $*"
  exit 0
}
for tool in mmdebstrap arch-test unshare chroot; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps --tests)"
done
[ "$(id -u)" = 0 ] || skip "it needs root"
arch-test "$arch" >/dev/null 2>&1 || skip "this machine cannot run $arch programs"

out=$(test_output "chroot_$arch")
packages="build-essential,cmake,libpng-dev,libsdl2-dev,libgtest-dev,libgmock-dev,libbenchmark-dev"
cache=${VELDAR_CHROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veldar}
tarball=$cache/bookworm-$arch-$(printf '%s' "$packages" | sha256sum | cut -c1-12).tar
mkdir -p "$cache"
# A week old, the system is made anew, so that it keeps up with bookworm's updates.
find "$tarball" -mtime +7 -delete 2>/dev/null || true
if [ ! -f "$tarball" ]; then
  started=$SECONDS
  mmdebstrap --variant=apt --architectures="$arch" --include="$packages" bookworm \
    "$tarball.$$.tar" >"$out/mmdebstrap.log" 2>&1 ||
    { rm -f "$tarball.$$.tar"; fail "mmdebstrap failed: $(tail -20 "$out/mmdebstrap.log")"; }
  mv "$tarball.$$.tar" "$tarball"
  echo "$test_name: the system was made in $((SECONDS - started)) s"
fi

system=$out/system
trap 'rm -rf "$system"' EXIT
mkdir -p "$system"
tar -C "$system" --exclude="./dev/*" -xf "$tarball"
mkdir -p "$system/src"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && tar --null -T - -cf -) | tar -C "$system/src" -xf - ||
  fail "the checkout cannot be copied"

started=$SECONDS
jobs=${VELDAR_JOBS:-$(nproc)}
status=0
# The machine's /proc and /dev, in a mount table of this run alone.
unshare --mount --fork sh -c \
  'mount --rbind /proc "$1/proc" && mount --rbind /dev "$1/dev" && shift && exec chroot "$@"' sh \
  "$system" "$system" /bin/sh -c "cd /src && cmake -S . -B /build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELDAR_WERROR=ON -DVELDAR_BUILD_TESTS=ON >/dev/null && cmake --build /build -j $jobs &&
    cd /build && ctest -L unit --output-on-failure -j $jobs" >"$out/build.log" 2>&1 || status=$?
cp -r "$system/build/test-output" "$out/" 2>/dev/null || true
[ "$status" = 0 ] || fail "the build or its unit tests failed: $(grep -E 'FAIL|rror' "$out/build.log" | tail -30)"
summary=$(grep -E 'tests passed' "$out/build.log")
echo "$test_name: built and tested in $((SECONDS - started)) s: $summary"
