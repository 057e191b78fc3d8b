#!/usr/bin/env bash
# Builds the Debian package of Daubrix from a build folder and checks it with lintian.
#   scripts/package.sh [build-dir [out-dir]]     (defaults: build, build-dir/package)
# The build folder is configured first when it is new; the package installs the program
# as /usr/bin/daubrix with its data in /usr/share/daubrix. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${1:-build}")"
out="$(realpath -m "${2:-$build/package}")"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target daubrix daubrix_resources daubrix_icons daubrix_papers >&2
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out" >&2)
rm -rf "$out/_CPack_Packages"
deb="$(ls "$out"/daubrix_*.deb)"
if command -v lintian >/dev/null; then
  # Errors fail the package; warnings are shown.
  lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >&2
else
  echo "lintian is not installed (scripts/setup.sh installs it): the package is unchecked" >&2
fi
echo "$deb"
