#!/usr/bin/env bash
# The package's own tests (debian/tests) as Debian's CI runs them: autopkgtest installs the .deb
# on this machine (the null runner) and runs them against /usr/games/veldar. The package is built
# with nocheck, as the test of the package already runs the unit tests in its build, and it is
# taken off the machine afterwards unless it was installed before. It needs root and
# autopkgtest; without them it says so and passes.
# Usage: tests/scripts/autopkgtest.sh BUILD_DIR
set -euo pipefail
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=lib/debian.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/debian.sh"
build=$(cd "$1" && pwd)
skip() {
  echo "SKIP: $test_name: $*"
  exit 0
}
command -v autopkgtest >/dev/null || skip "autopkgtest is not installed (tools/install-deps --tests)"
[ "$(id -u)" = 0 ] || skip "it installs the package, so it needs root"
need_tools git dpkg-buildpackage dpkg-source dh
out=$(test_output autopkgtest)

debian_build "$out" nocheck
installed_before=$(dpkg-query -W -f='${Status}' veldar 2>/dev/null || true)
# Another apt on the machine holds its lock for a while, rather than failing this run.
printf 'DPkg::Lock::Timeout "600";\n' >"$out/apt.conf"
status=0
debs=("$out"/src/veldar_*_*.deb)
APT_CONFIG=$out/apt.conf autopkgtest "${debs[0]}" "$out"/src/veldar-*/ \
  --output-dir "$out/results" -- null >"$out/autopkgtest.log" 2>&1 || status=$?
[[ $installed_before == *"install ok installed"* ]] ||
  apt-get purge -y -qq veldar >"$out/purge.log" 2>&1 || true
[ "$status" = 0 ] || fail "autopkgtest ended with status $status: $(tail -30 "$out/autopkgtest.log")"
echo "autopkgtest: $(grep -E '^(scripted-game|usage) ' "$out/results/summary" | tr -s ' ' | paste -sd ';')"
