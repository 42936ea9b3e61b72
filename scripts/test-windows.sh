#!/usr/bin/env bash
# The Windows program: cross-builds stratoline.exe and its tests with
# MinGW-w64 and runs them under Wine. Called by scripts/test.sh after the
# Linux build; usable alone (it builds what it needs of the Linux tree).
#
#   1. the libraries for Windows, from Debian's sources (scripts/windows-deps.sh;
#      kept in build-windows/deps, built once)
#   2. build-windows/build: stratoline.exe, the Windows unit tests and the
#      HTTP probe
#   3. under Wine, in a fresh prefix in a temporary directory: the Windows
#      unit tests, then the Linux test driver's rows that run the .exe
#      against the loopback HTTPS server and compare it with the Linux program
#
# Each phase's time is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${STRATO_JOBS:-$(nproc)}"
linux_build="${STRATO_LINUX_BUILD:-$root/build}"
deps="$root/build-windows/deps"
win_build="$root/build-windows/build"

timings=()
phase_start=$SECONDS
phase() {
  local now=$SECONDS
  timings+=("$(printf '%-34s %4ds' "$1" $((now - phase_start)))")
  phase_start=$now
}

scripts/install-deps windows
phase "packages"

# The Linux side: the build-time generators the cross-build runs, and the
# test driver.
if [ ! -f "$linux_build/build.ninja" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATO_TESTS=ON >/dev/null
fi
cmake --build "$linux_build" -j "$jobs" --target strato_embed strato_message_tables test_main
phase "Linux tools and test driver"

STRATO_JOBS="$jobs" scripts/windows-deps.sh "$deps"
phase "Windows libraries"

cmake -S . -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATO_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DSTRATO_WINDOWS_PREFIX="$deps/prefix" \
  -DSTRATO_HOST_EMBED="$linux_build/strato_embed" \
  -DSTRATO_HOST_MESSAGE_TABLES="$linux_build/strato_message_tables" >/dev/null
cmake --build "$win_build" -j "$jobs"
phase "Windows build"

# Wine: a prefix of our own, removed afterwards. The server is started first,
# persistent and with its output detached: a server that inherits a pipe of
# the test runner keeps it open and the run never ends.
export WINEPREFIX
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/strato-wine-XXXXXX")"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
rm -f "$WINEPREFIX.log"
phase "Wine prefix"

ctest --test-dir "$win_build" --output-on-failure -j "$jobs"
phase "Windows unit tests (Wine)"

STRATO_WINDOWS_EXE="$win_build/stratoline.exe" STRATO_WINDOWS_PROBE="$win_build/http_probe.exe" \
  ctest --test-dir "$linux_build" --output-on-failure -j "$jobs" -R '^Windows'
phase "end-to-end rows (Wine)"

echo "Windows part, seconds per phase:"
printf '  %s\n' "${timings[@]}"
