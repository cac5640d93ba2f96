# shellcheck shell=bash
# Sourced after common.sh by the tests of the Debian package: debian_build OUT [BUILD_OPTIONS]
# copies the checkout as it stands (its changes with it, without its build folders) to
# OUT/src/veldar-VERSION, makes the upstream tarball from it without debian/, builds the source
# package and then the binary one as dpkg-buildpackage builds it, with DEB_BUILD_OPTIONS set to
# parallel=4 and BUILD_OPTIONS. The .dsc, the .changes and the .deb are left in OUT/src.
debian_build() {
  local out=$1 options=${2:-} root version
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
  version=$(sed -n '1s/^veldar (\([^-]*\)-.*/\1/p' "$root/debian/changelog")
  local src=$out/src/veldar-$version
  mkdir -p "$src"
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && tar --null -T - -cf -) | tar -C "$src" -xf - ||
    fail "the checkout cannot be copied"
  tar -C "$out/src" --exclude="veldar-$version/debian" -cJf "$out/src/veldar_$version.orig.tar.xz" \
    "veldar-$version" || fail "no upstream tarball"
  (cd "$src" && dpkg-source -b . >"$out/source.log" 2>&1) ||
    fail "no source package: $(tail -20 "$out/source.log")"
  (cd "$src" && DEB_BUILD_OPTIONS="parallel=4 $options" dpkg-buildpackage -us -uc -b \
    >"$out/build.log" 2>&1) || fail "dpkg-buildpackage failed: $(tail -30 "$out/build.log")"
  local debs=("$out"/src/veldar_*_*.deb)
  [ -f "${debs[0]}" ] || fail "no veldar_*.deb was built"
}
