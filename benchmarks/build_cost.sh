#!/usr/bin/env bash
# The compile cost of a clean build: every compile is run under /usr/bin/time
# (user + system CPU and peak memory), no compiler cache, then the total and
# the slowest units are reported.
#
#   benchmarks/build_cost.sh <build dir> [jobs] [extra cmake arguments...]
#
# The build directory is removed and made afresh (RelWithDebInfo, tests on,
# as the CI builds). Each compile's line is kept in <build dir>/compile-cost.log:
# CPU seconds, peak memory in KiB, the object file; the build's own output in
# <build dir>/build-output.log.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> [jobs] [cmake arguments...]" >&2
  exit 2
fi
build=$1
jobs=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
src=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$build"
mkdir -p "$build"
build=$(cd "$build" && pwd)
log=$build/compile-cost.log
launcher=$build/compile-cost-launcher.sh

# The launcher: the compiler's command line follows it.
cat >"$launcher" <<EOF
#!/usr/bin/env bash
out=unknown
prev=
for a in "\$@"; do
  if [ "\$prev" = "-o" ]; then out=\$a; fi
  prev=\$a
done
t=\$(mktemp)
status=0
/usr/bin/time -f '%U %S %M' -o "\$t" -- "\$@" || status=\$?
read -r user sys rss <"\$t" || true
rm -f "\$t"
awk -v u="\$user" -v s="\$sys" -v m="\$rss" -v o="\$out" 'BEGIN { printf "%.2f %s %s\\n", u + s, m, o }' >>"$log"
exit \$status
EOF
chmod +x "$launcher"

start=$(date +%s)
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATO_TESTS=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
nice cmake --build "$build" -j "$jobs" >"$build/build-output.log"
end=$(date +%s)

awk -v wall=$((end - start)) '
  { cpu += $1; n++; if ($1 > 20) slow++; if ($2 > 1048576) big++ }
  END {
    printf "units %d, compile CPU %.1f s (%.2f min), wall %d s\n", n, cpu, cpu / 60, wall
    printf "units over 20 s: %d, over 1 GB: %d\n", slow, big
  }' "$log"
echo "slowest units (CPU s, peak MB):"
# (awk, not head, takes the first lines: sort must not die of a closed pipe)
sort -rn "$log" |
  awk -v n="${STRATO_SLOWEST:-10}" -v root="$build/" \
    'NR <= n { sub(root, "", $3); printf "  %6.1f %6.0f  %s\n", $1, $2 / 1024, $3 }'
