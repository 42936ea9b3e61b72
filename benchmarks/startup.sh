#!/usr/bin/env bash
# Start-up cost of one command process: whole-process runs of
# "stratoline SendMetadata" and "stratoline --help" against a trivial C++
# program built with the same compiler and flags, as mean times and ratios.
#
#   benchmarks/startup.sh [build-dir] [runs]      (defaults: build, 300)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-300}
[[ $build = /* ]] || build=$root/$build
bin=$build/stratoline
[[ -x $bin ]] || { echo "no executable at $bin (build first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compiler and flags of the build.
cache=$build/CMakeCache.txt
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
flags=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' "$cache")
typeflags=$(sed -n "s/^CMAKE_CXX_FLAGS_${type^^}:[A-Z]*=//p" "$cache")
printf 'int main() { return 0; }\n' > "$work/trivial.cpp"
# shellcheck disable=SC2086
"${cxx:-c++}" -std=c++20 $flags $typeflags "$work/trivial.cpp" -o "$work/trivial"

# A private home, so the host configuration file is created once and read after.
export HOME=$work VOREZIZEDEVA_HOME=$work
unset NIMBREL_HOME ZEROVARADADU_RARAZ NIMBREL_TRACE

# Mean wall time of one run, in microseconds.
mean() {
  local start end i
  "$@" > /dev/null 2>&1 || true  # warm-up (creates the configuration file)
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" > /dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

trivial=$(mean "$work/trivial")
metadata=$(mean "$bin" SendMetadata)
help=$(mean "$bin" --help)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'runs per program          %d\n' "$runs"
printf 'trivial program           %6d us\n' "$trivial"
printf 'stratoline SendMetadata   %6d us   ratio %s\n' "$metadata" "$(ratio "$metadata" "$trivial")"
printf 'stratoline --help         %6d us   ratio %s\n' "$help" "$(ratio "$help" "$trivial")"
