#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop gets from it: the program
# in bin/, its data in share/daubrix/, the menu entry, the drawing file type, the icons, the
# software-centre description and the manual page; then runs the installed program.
#   check_install.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake="$1" build="$2" source="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! log="$(DESTDIR="$root" "$cmake" --install "$build" --prefix /usr 2>&1)"; then
  echo "$log" >&2
  fail "cmake --install failed"
fi
share="$root/usr/share"

# --- the program and its data --------------------------------------------------------------
program="$root/usr/bin/daubrix"
[ -x "$program" ] && [ -f "$program" ] && [ ! -L "$program" ] || fail "no executable at bin/daubrix"
[ "$(ls "$root/usr/bin")" = "daubrix" ] || fail "bin/ holds more than daubrix"
folder="$share/daubrix"
[ -f "$folder/tips.txt" ] || fail "tips.txt missing from share/daubrix"
[ -f "$folder/help/index.html" ] || fail "help/index.html missing from share/daubrix"
diff <(cd "$source/resources/help" && find . -type f | sort) <(cd "$folder/help" && find . -type f | sort) >/dev/null \
  || fail "the installed manual differs from resources/help"
diff <(ls "$source/resources/shapes") <(ls "$folder/shapes") >/dev/null \
  || fail "installed shapes differ from resources/shapes"
[ "$(ls "$folder")" = "$(printf '%s\n' help shapes tips.txt)" ] \
  || fail "unexpected files in share/daubrix: $(ls "$folder" | tr '\n' ' ')"
[ ! -e "$root/usr/lib" ] || fail "something was installed into lib/: $(find "$root/usr/lib" | head -3)"
strays="$(find "$root" \( -name 'test_*' -o -name '*Bench' -o -name 'make_*' -o -name 'Fuzz*' \) -print)"
[ -z "$strays" ] || fail "tests, benchmarks or tools were installed: $strays"

# --- menu entry -----------------------------------------------------------------------------
desktop="$share/applications/daubrix.desktop"
[ -f "$desktop" ] || fail "no menu entry"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (scripts/setup.sh installs it)"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "menu entry is invalid: $out"
[ -z "$out" ] || fail "menu entry has warnings: $out"
grep -qx 'Exec=daubrix %f' "$desktop" || fail "menu entry does not start daubrix with the file"
grep -qx 'MimeType=application/x-daubrix-drawing;' "$desktop" || fail "menu entry claims no drawing type"

# --- drawing file type: build the type database from our package alone and read it back -----
[ -f "$share/mime/packages/daubrix.xml" ] || fail "no file type description"
command -v update-mime-database >/dev/null || fail "update-mime-database missing (scripts/setup.sh installs it)"
out="$(XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>&1)" || fail "file type description rejected: $out"
[ -z "$out" ] || fail "file type description has warnings: $out"
grep -qx '50:application/x-daubrix-drawing:\*\.dbr' "$share/mime/globs2" || fail "*.dbr is not matched"
# The magic table must hold ">0=", the 16-bit match length 8, then the length byte 7 (not the
# four characters of its escape) and "Daubrix".
od -An -tx1 -v "$share/mime/magic" | tr -d ' \n' | grep -q '3e303d000807446175627269780a' \
  || fail "the signature at offset 0 is not in the magic table"
grep -q '<comment>Daubrix drawing</comment>' "$share/mime/application/x-daubrix-drawing.xml" \
  || fail "file type has no comment"

# --- icons: a PNG of the right size for every size --------------------------------------------
for side in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${side}x${side}/apps/daubrix.png"
  [ -f "$png" ] || fail "no ${side}px icon"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "${side}px icon is not a PNG"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$w" = "$side" ] && [ "$h" = "$side" ] || fail "${side}px icon is ${w}x${h}"
done

# --- software-centre description and manual page ----------------------------------------------
metainfo="$share/metainfo/com.zentrik.daubrix.metainfo.xml"
[ -f "$metainfo" ] || fail "no software-centre description"
if command -v appstreamcli >/dev/null; then
  out="$(appstreamcli validate --no-net --explain "$metainfo" 2>&1)" || fail "metainfo is invalid: $out"
fi
manual="$share/man/man1/daubrix.1.gz"
[ -f "$manual" ] || fail "no manual page"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" || fail "daubrix --version failed"
[[ "$version" =~ ^Daubrix\ [0-9]+\.[0-9]+$ ]] || fail "unexpected version line: $version"
grep -q "release version=\"${version#Daubrix }\"" "$metainfo" || fail "metainfo names another release than $version"
page="$(zcat "$manual" | sed 's/\\-/-/g')"
grep -q "Daubrix ${version#Daubrix }" <<<"$page" || fail "manual page names another version than $version"
# Every option the program's own summary names is in the manual page.
for option in $(env -u DISPLAY "$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not cover $option"
done
[ -f "$share/doc/daubrix/copyright" ] || fail "no copyright file"

# --- the installed program runs with no display, from anywhere ---------------------------------
link="$program"
list_shapes() { (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$link" --list-shapes); }
shapes="$(list_shapes)" || fail "installed daubrix --list-shapes failed"
count="$(ls "$folder/shapes" | wc -l)"
for f in $(ls "$folder/shapes"); do
  grep -q "\"${f%.bmp}" <<<"$shapes" || grep -q "\"$f\"" <<<"$shapes" || fail "shape $f not listed"
done
# It reads the installed shapes, not those of the build: one removed is one fewer listed.
last="$(ls "$folder/shapes" | tail -1)"
rm "$folder/shapes/$last"
shapes="$(list_shapes)" || fail "installed daubrix --list-shapes failed after removing a shape"
! grep -q "${last%.bmp}" <<<"$shapes" || fail "the program still lists $last: it reads shapes elsewhere"
echo "install check passed: $count shapes listed from $folder"
