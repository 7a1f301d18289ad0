#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from the build folder, checked by lintian,
# unpacked into a scratch root (dpkg-deb -x), its desktop files validated, its programs run from
# there, and the GUI started on the private desktop with its translations found.
#
#   with-desktop.sh package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

step "cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "no .deb in $scratch/out"
echo "   $(basename "$deb")"

step "control fields"
[ "$(dpkg-deb -f "$deb" Package)" = tintwise ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo libc6 qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

step "lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian"

step "dpkg-deb -x"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
for file in bin/tintwise bin/tintwise-cli share/tintwise/Lang/Default.ini \
    share/tintwise/Lang/Japanese.ini share/tintwise/docs/index.html \
    share/applications/org.example.tintwise.desktop \
    share/metainfo/org.example.tintwise.metainfo.xml \
    share/icons/hicolor/32x32/apps/tintwise.png share/icons/hicolor/scalable/apps/tintwise.svg \
    share/man/man1/tintwise.1.gz share/man/man1/tintwise-cli.1.gz \
    share/doc/tintwise/copyright; do
  [ -f "$usr/$file" ] || fail "missing /usr/$file"
done
desktop-file-validate "$usr/share/applications/org.example.tintwise.desktop" || fail "launcher"
appstreamcli validate --no-net "$usr/share/metainfo/org.example.tintwise.metainfo.xml" ||
  fail "metainfo"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/org.example.tintwise.metainfo.xml" ||
  fail "the metainfo's release is not $version"
zcat "$usr/share/man/man1/tintwise-cli.1.gz" | grep -q -- "--non-text" || fail "man page"

step "tintwise-cli from the package"
[ "$("$usr/bin/tintwise-cli" --version)" = "tintwise-cli $version" ] || fail "tintwise-cli --version"
report=$("$usr/bin/tintwise-cli" contrast '#777777' '#FFFFFF')
grep -q "The contrast ratio is: just below 4.5:1" <<<"$report" || fail "contrast: $report"
status=0
"$usr/bin/tintwise-cli" contrast '#777777' '#FFFFFF' --level AA >/dev/null || status=$?
[ "$status" = 1 ] || fail "a failing gate exits $status"

step "tintwise from the package"
[ "$("$usr/bin/tintwise" --version)" = "tintwise $version" ] || fail "tintwise --version"
/usr/bin/python3 "$here/../about/about_window_e2e.py" "$usr/bin/tintwise" "$version"
echo "package test passed"
