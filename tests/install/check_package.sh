#!/usr/bin/env bash
# Builds the Debian package from this build, installs it into the machine, uses the
# installed program from another folder as a user would, validates its desktop files and
# removes it again. Exits 77 (skipped) where packages cannot be installed: no dpkg, or no
# root and no password-less sudo.
#   check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1" source="$2"
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg >/dev/null && command -v cpack >/dev/null || skip "dpkg or cpack is missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "installing a package needs root or password-less sudo"
  SUDO="sudo -n"
fi
# One package test at a time on a machine; someone's own installed Daubrix is left alone.
exec 9>"${TMPDIR:-/tmp}/daubrix-package-test.lock"
flock -w 600 9 || fail "another package test holds the lock"
status="$(dpkg-query -W -f='${Status}' daubrix 2>/dev/null || true)"
if [ "$status" = "install ok installed" ]; then
  skip "a daubrix package is installed already; not touching it"
fi

work="$(mktemp -d)"
installed=""
cleanup() {
  [ -z "$installed" ] || $SUDO dpkg --purge daubrix >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

deb="$("$source/scripts/package.sh" "$build" "$work/package" 2>"$work/package.log")" \
  || { cat "$work/package.log" >&2; fail "scripts/package.sh failed (lintian errors are failures)"; }
echo "package: $deb"
depends="$(dpkg-deb --field "$deb" Depends)"
grep -q "libqt6widgets6" <<<"$depends" || fail "the package does not depend on Qt's widgets library: $depends"

# dpkg's own lock may be held by someone's apt run for a while.
for _ in $(seq 60); do
  if out="$($SUDO dpkg --install "$deb" 2>&1)"; then installed=yes; break; fi
  grep -q "lock" <<<"$out" || { echo "$out" >&2; fail "dpkg --install failed"; }
  sleep 5
done
[ -n "$installed" ] || fail "dpkg stayed locked"

[ -x /usr/bin/daubrix ] || fail "no /usr/bin/daubrix"
[ -d /usr/share/daubrix/shapes ] || fail "no /usr/share/daubrix/shapes"
home="$work/home"; mkdir -p "$home"
in_home() { (cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" "$@"); }
version="$(in_home /usr/bin/daubrix --version)" || fail "/usr/bin/daubrix --version failed"
echo "$version"
[ "$version" = "Daubrix $(dpkg-query -W -f='${Version}' daubrix)" ] || fail "--version and the package disagree: $version"
"$build/bin/make_example_drawing" "$home/example.dbr" >/dev/null || fail "could not make the example drawing"
in_home /usr/bin/daubrix --export example.png example.dbr || fail "/usr/bin/daubrix --export failed"
[ "$(od -An -tx1 -N8 "$home/example.png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the export is not a PNG"

desktop-file-validate /usr/share/applications/daubrix.desktop || fail "the installed menu entry is invalid"
appstreamcli validate --no-net /usr/share/metainfo/com.zentrik.daubrix.metainfo.xml \
  || fail "the installed software-centre description is invalid"

$SUDO dpkg --purge daubrix >/dev/null || fail "dpkg --purge failed"
installed=""
[ ! -e /usr/bin/daubrix ] && [ ! -e /usr/share/daubrix ] || fail "the removed package left files behind"
echo "package check passed"
