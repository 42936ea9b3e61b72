#!/usr/bin/env bash
# Start-up cost of one command process. The host starts the plug-in once per
# command (and with "SendMetadata" to read its metadata), so start-up is paid
# every time. This measures whole-process runs of the metadata answer
# ("stratoline SendMetadata"), "stratoline --version", the overview help
# ("--help") and a command's help ("vpcs --help") against a trivial C++
# program built with the same compiler and flags, two ways:
#
#   instructions  user-space instructions of the whole process, dynamic loader
#                 included, counted by valgrind's callgrind (when valgrind is
#                 installed). They do not depend on the machine's load or
#                 speed, so they are the figure to compare from machine to
#                 machine and before and after a change.
#   wall time     what a user waits, kernel time (exec, mappings, page
#                 faults) included; reliable only on a quiet machine.
#   memory        page faults, peak resident set, and the executable's own
#                 code and data resident at exit (benchmarks/maps.sh): the
#                 code pages a start-up touches. Like instructions, they do
#                 not depend on the load.
#
# Usage:
#   benchmarks/startup.sh [build-dir] [runs]
#     build-dir  the CMake build directory holding stratoline (default: build)
#     runs       runs of each program (default: 300)
#
# Example:
#   cmake -S . -B build -G Ninja && ninja -C build stratoline
#   benchmarks/startup.sh build 300
#
# The wall-time runs are made in rounds that take turns between the three programs, and
# each figure is the median of its rounds' means, so that a change of machine
# load during the measurement weighs on all three alike. The load average
# before and after is printed with the figures: on a busy machine every time
# grows, and the ratios are the figures to compare. STRATO_NO_VALGRIND=1
# leaves out the instruction counts.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-300}
[[ $build = /* ]] || build=$root/$build
bin=$build/stratoline
[[ -x $bin ]] || { echo "no executable at $bin (build first)" >&2; exit 1; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "runs must be a positive number" >&2; exit 1; }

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

rounds=10
((runs >= rounds)) || rounds=$runs
perRound=$((runs / rounds))

# Mean wall time in microseconds of perRound runs of a command.
batch() {
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < perRound; i++)); do "$@" > /dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $(((end - start) / perRound / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

programs=(trivial metadata version help commandHelp)
declare -A label=(
  [trivial]="trivial program"
  [metadata]="stratoline SendMetadata"
  [version]="stratoline --version"
  [help]="stratoline --help"
  [commandHelp]="stratoline vpcs --help"
)
# Each program runs behind the words of launch (none when timed; the probe of
# benchmarks/maps.sh).
launch=()
trivial() { "${launch[@]}" "$work/trivial"; }
metadata() { "${launch[@]}" "$bin" SendMetadata; }
version() { "${launch[@]}" "$bin" --version; }
help() { "${launch[@]}" "$bin" --help; }
commandHelp() { "${launch[@]}" "$bin" vpcs --help; }
# Warm-up: page cache, and the configuration file created once.
for p in "${programs[@]}"; do "$p" > /dev/null 2>&1 || true; done

# Instructions of one run of a program, from callgrind's summary line.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 > /dev/null |
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}
declare -A count=()
if [[ -z ${STRATO_NO_VALGRIND:-} ]] && command -v valgrind > /dev/null; then
  count[trivial]=$(instructions "$work/trivial")
  count[metadata]=$(instructions "$bin" SendMetadata)
  count[version]=$(instructions "$bin" --version)
  count[help]=$(instructions "$bin" --help)
  count[commandHelp]=$(instructions "$bin" vpcs --help)
fi

loadBefore=$(cut -d' ' -f1-3 /proc/loadavg)
for ((r = 0; r < rounds; r++)); do
  for p in "${programs[@]}"; do
    batch "$p" >> "$work/$p.times"
  done
done
loadAfter=$(cut -d' ' -f1-3 /proc/loadavg)

# Page faults, peak memory and the executable's own code and data resident
# at the end of one run (benchmarks/maps.sh).
# shellcheck source=benchmarks/maps.sh
source "$root/benchmarks/maps.sh"
mapsProbeBuild "$work"
declare -A maps
for p in "${programs[@]}"; do
  mapsLaunch "$work/$p.maps"
  "$p" > /dev/null 2>&1 || true
  launch=()
  exe=$bin
  [[ $p != trivial ]] || exe=$work/trivial
  maps[$p]=$(mapsSummary "$exe" "$work/$p.maps")
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
trivialTime=$(median < "$work/trivial.times")
printf 'runs per program          %d (%d rounds of %d)\n' "$((rounds * perRound))" "$rounds" "$perRound"
printf 'load average              %s before, %s after (%s CPUs)\n' "$loadBefore" "$loadAfter" "$(nproc)"
printf '%-25s %9s %7s %13s %7s\n' program "wall (us)" ratio instructions ratio
for p in "${programs[@]}"; do
  t=$(median < "$work/$p.times")
  if [[ -n ${count[$p]:-} && -n ${count[trivial]:-} ]]; then
    printf '%-25s %9d %7s %13d %7s\n' "${label[$p]}" "$t" "$(ratio "$t" "$trivialTime")" "${count[$p]}" \
      "$(ratio "${count[$p]}" "${count[trivial]}")"
  else
    printf '%-25s %9d %7s %13s %7s\n' "${label[$p]}" "$t" "$(ratio "$t" "$trivialTime")" - -
  fi
done
echo "memory (KiB, one run; own code and data: the executable's pages resident at"
echo "exit, that is the pages the run touched with the kernel's 64 KiB fault-around):"
printf '%-25s %7s %9s %9s %9s %10s\n' program faults 'peak RSS' 'own code' 'own data' libraries
for p in "${programs[@]}"; do
  read -r peak faults code data libraries _ <<< "${maps[$p]}"
  printf '%-25s %7d %9d %9d %9d %10d\n' "${label[$p]}" "$faults" "$peak" "$code" "$data" "$libraries"
done
