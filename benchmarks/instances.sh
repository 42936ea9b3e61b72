#!/usr/bin/env bash
# Whole-command speed of the instance list. Times, in one run and against
# one loopback HTTPS server (a test certificate authority of its own, the
# canned answer of GET /instances with 50 full instance records):
#
#   stratoline instances           the table
#   stratoline instances --json    the JSON text
#   curl                           fetching the same bytes, same authority
#   a trivial C++ program          same compiler and flags
#   stratoline --version           the plug-in's own start-up, for the share
#                                  of start-up in a command
#
# each command and curl with two trust stores:
#
#   one-certificate CA file   the test authority alone, named by SSL_CERT_FILE
#                             (stratoline) and --cacert (curl)
#   system-like trust store   a copy of the machine's certificate directory
#                             (the one OpenSSL looks in by default,
#                             /etc/ssl/certs on Debian, with its hash links and
#                             its bundle ca-certificates.crt) with the test
#                             authority added to the bundle and rehashed into
#                             the directory, mounted over the machine's own in
#                             a private mount namespace; both programs run
#                             without CA variables, so they find it where
#                             they find the system's store: what a user gets.
#                             The script runs itself in the namespace (root,
#                             or a user namespace where the kernel allows
#                             one); where none can be made this mode is left
#                             out. The machine's store is never changed.
#
# and prints the median wall time of each, its ratio to the curl fetch with
# the same trust store and to the trivial program, the instructions of one
# run counted by callgrind (valgrind; STRATO_NO_VALGRIND=1 leaves them out)
# with their ratio to the same curl fetch, and the peak memory (maximum
# resident set) of each. Then the memory of each: the peak with its ratio to
# curl's, the page faults, and what one run has resident at its end
# (benchmarks/maps.sh): the executable's own code (the code pages the run
# touched) and data, the shared libraries, the heap and stack. Last come the
# whole-command goals: with the system-like store, instructions at most 0.2
# times curl's, wall time at most 0.5 times curl's and peak memory at most
# 1.1 times curl's; with the one-certificate file, wall time and peak memory
# at most 1.1 times curl's.
#
# curl cannot be told to use the hashed directory alone: --capath keeps its
# built-in bundle, which it still reads whole, and an empty --cacert fails
# (error 77) before anything is fetched. The script tries it and shows the
# row where it works.
#
# Usage:
#   benchmarks/instances.sh [build-dir] [runs]
#     build-dir  the CMake build directory holding stratoline (default: build)
#     runs       runs of each program (default: 200)
#
# Needs openssl, curl, python3, /usr/bin/time, a C compiler (cc), unshare and mount (util-linux),
# the system's CA store (ca-certificates) and valgrind (scripts/install-deps).
# The runs are made in rounds that take turns between the programs, and each
# figure is the median of its rounds' means, so that a change of machine load
# weighs on all of them alike; compare the ratios, not the times. Instruction
# counts do not depend on the load.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-200}
[[ $build = /* ]] || build=$root/$build
bin=$build/stratoline
[[ -x $bin ]] || { echo "no executable at $bin (build first)" >&2; exit 1; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "runs must be a positive number" >&2; exit 1; }
for tool in openssl curl python3 /usr/bin/time; do
  command -v "$tool" > /dev/null || { echo "$tool is missing (scripts/install-deps)" >&2; exit 1; }
done

# Into a private mount namespace for the system-like trust store: as root,
# else as root of a user namespace of our own.
if [[ -z ${STRATO_BENCH_NAMESPACE:-} ]]; then
  export STRATO_BENCH_NAMESPACE=none
  for flags in "-m" "-r -m"; do
    # shellcheck disable=SC2086
    if unshare $flags --propagation private true 2> /dev/null; then
      export STRATO_BENCH_NAMESPACE=private
      # shellcheck disable=SC2086
      exec unshare $flags --propagation private bash "$0" "$@"
    fi
  done
  echo "no mount namespace can be made here: the system-like trust store is left out" >&2
fi

# shellcheck source=benchmarks/answer_server.sh
source "$root/benchmarks/answer_server.sh"
# The trivial program, with the compiler and flags of the build.
printf 'int main() { return 0; }\n' > "$work/trivial.cpp"
# shellcheck disable=SC2086
"${cxx:-c++}" -std=c++20 $flags $typeflags "$work/trivial.cpp" -o "$work/trivial"

# The system-like trust store: a copy of the machine's certificate directory
# with the test authority added, mounted over the machine's own (in this
# process's mount namespace only).
systemStore=
if [[ $STRATO_BENCH_NAMESPACE = private ]]; then
  opensslDir=$(openssl version -d | sed -n 's/^OPENSSLDIR: "\(.*\)"$/\1/p')
  certs=$(realpath -e "$opensslDir/certs" 2> /dev/null || true)
  if [[ -n $certs && -d $certs ]]; then
    mkdir "$work/system-certs"
    cp -a "$certs/." "$work/system-certs/"
    cp "$work/ca.pem" "$work/system-certs/stratoline-benchmark-ca.pem"
    [[ ! -f $work/system-certs/ca-certificates.crt ]] || cat "$work/ca.pem" >> "$work/system-certs/ca-certificates.crt"
    openssl rehash "$work/system-certs" 2> /dev/null
    mount --bind "$work/system-certs" "$certs"
    systemStore=$certs
  else
    echo "OpenSSL names no certificate directory: the system-like trust store is left out" >&2
  fi
fi

# Each program runs behind the words of launch (none when timed; valgrind,
# /usr/bin/time). The one-certificate file goes to stratoline alone, so that
# the system-like rows run without any CA variable.
launch=()
trivial() { "${launch[@]}" "$work/trivial"; }
startup() { "${launch[@]}" "$bin" --version; }
curlFile() { "${launch[@]}" curl -sS --fail --cacert "$work/ca.pem" -H "X-Auth-Token: $token" "$url"; }
tableFile() { SSL_CERT_FILE=$work/ca.pem "${launch[@]}" "$bin" instances; }
jsonFile() { SSL_CERT_FILE=$work/ca.pem "${launch[@]}" "$bin" instances --json; }
curlSystem() { "${launch[@]}" curl -sS --fail -H "X-Auth-Token: $token" "$url"; }
curlDirectory() {
  "${launch[@]}" curl -sS --fail --capath "$systemStore" --cacert '' -H "X-Auth-Token: $token" "$url"
}
tableSystem() { "${launch[@]}" "$bin" instances; }
jsonSystem() { "${launch[@]}" "$bin" instances --json; }
declare -A label=(
  [trivial]="trivial program" [startup]="stratoline --version"
  [curlFile]="curl fetch" [tableFile]="stratoline instances" [jsonFile]="stratoline instances --json"
  [curlSystem]="curl fetch" [curlDirectory]="curl, directory alone"
  [tableSystem]="stratoline instances" [jsonSystem]="stratoline instances --json"
)
# The curl fetch each row is compared with.
declare -A curlOf=(
  [trivial]=curlFile [startup]=curlFile [curlFile]=curlFile [tableFile]=curlFile [jsonFile]=curlFile
  [curlSystem]=curlSystem [curlDirectory]=curlSystem [tableSystem]=curlSystem [jsonSystem]=curlSystem
)
fileRows=(curlFile tableFile jsonFile)
systemRows=()
if [[ -n $systemStore ]]; then
  systemRows=(curlSystem)
  if curlDirectory > /dev/null 2> "$work/curlDirectory.err"; then
    systemRows+=(curlDirectory)
  fi
  systemRows+=(tableSystem jsonSystem)
fi
programs=(trivial startup "${fileRows[@]}" "${systemRows[@]}")

# Every program must work before it is timed.
for p in "${programs[@]}"; do "$p" > "$work/$p.out" || { echo "$p failed" >&2; exit 1; }; done
for p in "${programs[@]}"; do
  case $p in
    curl*) cmp -s "$work/$p.out" "$work/answer.json" || { echo "$p fetched other bytes" >&2; exit 1; } ;;
    table*) grep -q '^7d7b1e28-49 ' "$work/$p.out" || { echo "$p: the table lacks the 50th instance" >&2; exit 1; } ;;
  esac
done

rounds=10
((runs >= rounds)) || rounds=$runs
perRound=$((runs / rounds))

# Mean wall time in microseconds of perRound runs of a program.
batch() {
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < perRound; i++)); do "$@" > /dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(((end - start) / perRound / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

loadBefore=$(cut -d' ' -f1-3 /proc/loadavg)
for ((r = 0; r < rounds; r++)); do
  for p in "${programs[@]}"; do batch "$p" >> "$work/$p.times"; done
done
loadAfter=$(cut -d' ' -f1-3 /proc/loadavg)

# Peak memory: the median of five runs' maximum resident set, in KiB.
peak() {
  local i
  for ((i = 0; i < 5; i++)); do
    launch=(/usr/bin/time -f %M -o "$work/rss")
    "$1" > /dev/null 2>&1
    tail -n 1 "$work/rss"
  done | median
  launch=()
}

# Instructions of one run, from callgrind's summary line.
instructions() {
  launch=(valgrind --tool=callgrind --callgrind-out-file=/dev/null)
  "$1" 2>&1 > /dev/null | sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
  launch=()
}
counting=
[[ -n ${STRATO_NO_VALGRIND:-} ]] || ! command -v valgrind > /dev/null || counting=1

declare -A time rss count
for p in "${programs[@]}"; do
  time[$p]=$(median < "$work/$p.times")
  rss[$p]=$(peak "$p")
  count[$p]=
  [[ -z $counting ]] || count[$p]=$(instructions "$p")
done

# What each program has resident at its end, one run under the probe
# (benchmarks/maps.sh): its own code and data, the libraries, the heap.
# shellcheck source=benchmarks/maps.sh
source "$root/benchmarks/maps.sh"
mapsProbeBuild "$work"
declare -A exeOf maps
for p in "${programs[@]}"; do
  case $p in
    trivial) exeOf[$p]=$work/trivial ;;
    curl*) exeOf[$p]=$(command -v curl) ;;
    *) exeOf[$p]=$bin ;;
  esac
  mapsLaunch "$work/$p.maps"
  "$p" > /dev/null 2>&1 || true
  launch=()
  maps[$p]=$(mapsSummary "${exeOf[$p]}" "$work/$p.maps")
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
millions() { awk -v a="$1" 'BEGIN { printf "%.1f M", a / 1e6 }'; }
printf 'runs per program            %d (%d rounds of %d)\n' "$((rounds * perRound))" "$rounds" "$perRound"
printf 'load average                %s before, %s after (%s CPUs)\n' "$loadBefore" "$loadAfter" "$(nproc)"
printf 'answer                      %d bytes, 50 instances\n' "$(wc -c < "$work/answer.json")"
printf '%-29s %9s %8s %10s %12s %8s %10s\n' program time 'to curl' 'to trivial' instructions 'to curl' 'peak RSS'
row() {
  local p=$1 c=${curlOf[$1]} n='-' nr='-'
  if [[ -n ${count[$p]} && -n ${count[$c]} ]]; then
    n=$(millions "${count[$p]}")
    nr=$(ratio "${count[$p]}" "${count[$c]}")
  fi
  printf '  %-27s %6d us %8s %10s %12s %8s %6d KiB\n' "${label[$p]}" "${time[$p]}" \
    "$(ratio "${time[$p]}" "${time[$c]}")" "$(ratio "${time[$p]}" "${time[trivial]}")" "$n" "$nr" "${rss[$p]}"
}
row trivial
row startup
echo "one-certificate CA file (SSL_CERT_FILE, --cacert):"
for p in "${fileRows[@]}"; do row "$p"; done
if [[ -n $systemStore ]]; then
  printf 'system-like trust store (no CA variables; %d certificates in the bundle, %d hash links):\n' \
    "$(grep -c 'BEGIN CERTIFICATE' "$systemStore/ca-certificates.crt" 2> /dev/null || true)" \
    "$(find "$systemStore/" -maxdepth 1 -regextype posix-extended -regex '.*/[0-9a-f]{8}\.[0-9]+' | wc -l)"
  for p in "${systemRows[@]}"; do row "$p"; done
  [[ " ${systemRows[*]} " = *" curlDirectory "* ]] ||
    printf '  %-27s fails: %s\n' "${label[curlDirectory]}" "$(head -n 1 "$work/curlDirectory.err")"
fi

# Memory: the peak of the table above and its parts at the end of one run.
echo "memory (KiB; peak as above, the rest resident at exit; own code: the pages of the"
echo "executable's code the run touched, with the kernel's 64 KiB fault-around):"
printf '  %-27s %9s %8s %7s %9s %9s %10s %10s\n' program 'peak RSS' 'to curl' faults 'own code' 'own data' libraries 'heap etc.'
memoryRow() {
  local p=$1 peak faults code data libraries anon
  read -r peak faults code data libraries anon <<< "${maps[$p]}"
  printf '  %-27s %9d %8s %7d %9d %9d %10d %10d\n' "${label[$p]}" "${rss[$p]}" \
    "$(ratio "${rss[$p]}" "${rss[${curlOf[$p]}]}")" "$faults" "$code" "$data" "$libraries" "$anon"
}
for p in "${programs[@]}"; do memoryRow "$p"; done

# The goals, stratoline instances (the table) against curl in the same run.
goal() {
  local what=$1 a=$2 b=$3 limit=$4 r
  r=$(ratio "$a" "$b")
  printf '  %-44s %5s (goal at most %s) %s\n' "$what" "$r" "$limit" \
    "$(awk -v r="$r" -v l="$limit" 'BEGIN { print (r <= l) ? "met" : "missed" }')"
}
echo "goals, stratoline instances to curl:"
if [[ -n $systemStore ]]; then
  if [[ -n ${count[tableSystem]} ]]; then
    goal 'system-like store, instructions' "${count[tableSystem]}" "${count[curlSystem]}" 0.2
  fi
  goal 'system-like store, wall time' "${time[tableSystem]}" "${time[curlSystem]}" 0.5
  goal 'system-like store, peak memory' "${rss[tableSystem]}" "${rss[curlSystem]}" 1.1
fi
goal 'one-certificate file, wall time' "${time[tableFile]}" "${time[curlFile]}" 1.1
goal 'one-certificate file, peak memory' "${rss[tableFile]}" "${rss[curlFile]}" 1.1

# ---------------------------------------------------------------------------
# Per extra item: the same commands against answers of 50 and of 5,000
# instances, each from a server of its own. Callgrind counts one run of each
# (whole process, and the inclusive cost of the answer's decoding and of the
# output); /usr/bin/time the peak memory (median of five runs). Each figure
# per item is the difference between the two sizes divided by the 4,950 extra
# items; memory is set against the JSON text of one extra item. Goals: at
# most 40 K instructions of decoding and 15 K of output (table or --json)
# per item, and at most 3 times the item's JSON text of memory.
#
# STRATO_BENCH_PROFILES=<dir> keeps the four callgrind profiles there.
#
# Decoding is detail::read (the answer into its status record: parsing and
# the records); the table is the list printer (cells, widths, lines); --json
# is WriteJSON (the records' JSON text, made and written in pieces).
perItem() {
  local big=$work/per-item n p size
  mkdir -p "$big"
  printf '#include <cstdlib>\n#include <iostream>\n#include "benchmarks/instance_answer.h"\nint main(int, char** argv) { std::cout << strato::bench::instanceListAnswer(std::atoi(argv[1])); }\n' \
    > "$big/answer.cpp"
  # shellcheck disable=SC2086
  "${cxx:-c++}" -std=c++20 -I"$root" $flags $typeflags "$big/answer.cpp" -o "$big/answer"
  local -A url bytes
  perItemServers=()
  for n in 50 5000; do
    mkdir -p "$big/$n"
    "$big/answer" "$n" > "$big/$n/answer.json"
    bytes[$n]=$(wc -c < "$big/$n/answer.json")
    ln -s "$work/server.pem" "$work/server.key" "$big/$n/"
    python3 "$work/server.py" "$big/$n" &
    perItemServers+=($!)
  done
  trap 'kill "${perItemServers[@]}" 2> /dev/null || true; cleanup' EXIT
  for n in 50 5000; do
    for _ in $(seq 100); do [[ -s $big/$n/port ]] && break; sleep 0.05; done
    [[ -s $big/$n/port ]] || { echo "the per-item server for $n items did not start" >&2; kill "${perItemServers[@]}"; return 1; }
    url[$n]=127.0.0.1:$(cat "$big/$n/port")
  done
  # The inclusive cost of the first function of $key's profile whose name matches.
  inclusive() { awk -v re="$1" '$0 ~ re { gsub(",", "", $1); print $1; exit }' "$big/$key.annotated"; }
  local kinds=(table json)
  local -A args=([table]="instances" [json]="instances --json")
  local -A total decode output rss
  for p in "${kinds[@]}"; do
    for n in 50 5000; do
      local key=$p.$n out=$big/$p.$n.callgrind
      # shellcheck disable=SC2086
      SX_URL=${url[$n]} SSL_CERT_FILE=$work/ca.pem valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$bin" ${args[$p]} > "$big/$key.out" 2> "$big/$key.err" || { echo "per-item run $key failed" >&2; cat "$big/$key.err" >&2; kill "${perItemServers[@]}"; return 1; }
      callgrind_annotate --inclusive=yes --threshold=100 "$out" > "$big/$key.annotated"
      [[ -z ${STRATO_BENCH_PROFILES:-} ]] || cp "$out" "$STRATO_BENCH_PROFILES/$key.callgrind"
      total[$key]=$(sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' "$big/$key.annotated" | tr -d ,)
      decode[$key]=$(inclusive 'strato::api::client::detail::read\(')
      if [[ $p = table ]]; then
        output[$key]=$(inclusive 'InstanceFamily::printList\(')
      else
        output[$key]=$(inclusive 'strato::plugin::utils::WriteJSON<strato::api::models::ModelList<strato::api::models::InstanceOf')
      fi
      rss[$key]=$(for _ in 1 2 3 4 5; do
        # shellcheck disable=SC2086
        SX_URL=${url[$n]} SSL_CERT_FILE=$work/ca.pem /usr/bin/time -f %M -o "$big/rss" "$bin" ${args[$p]} > /dev/null 2>&1
        tail -n 1 "$big/rss"
      done | median)
    done
  done
  kill "${perItemServers[@]}" 2> /dev/null || true
  local items=4950
  local text=$(((bytes[5000] - bytes[50]) / items))
  perExtra() { awk -v a="$1" -v b="$2" -v n="$items" 'BEGIN { printf "%.1f K", (b - a) / n / 1000 }'; }
  printf 'per extra item, 50 -> 5,000 instances (answers of %d and %d bytes; %d bytes of JSON text per item):\n' \
    "${bytes[50]}" "${bytes[5000]}" "$text"
  printf '  %-29s %12s %12s %12s %12s\n' '' 'whole run' decoding output 'peak RSS'
  for p in "${kinds[@]}"; do
    printf '  %-29s %12s %12s %12s %9.1f KB\n' "stratoline ${args[$p]}" \
      "$(perExtra "${total[$p.50]}" "${total[$p.5000]}")" "$(perExtra "${decode[$p.50]}" "${decode[$p.5000]}")" \
      "$(perExtra "${output[$p.50]}" "${output[$p.5000]}")" \
      "$(awk -v a="${rss[$p.50]}" -v b="${rss[$p.5000]}" -v n="$items" 'BEGIN { printf "%.1f", (b - a) * 1024 / n / 1000 }')"
  done
  echo "goals, per extra item:"
  local limit
  for p in "${kinds[@]}"; do
    r=$(awk -v a="${decode[$p.50]}" -v b="${decode[$p.5000]}" -v n="$items" 'BEGIN { printf "%.1f", (b - a) / n / 1000 }')
    printf '  %-48s %7s K (goal at most 40 K) %s\n' "decoding, stratoline ${args[$p]}" "$r" "$(awk -v r="$r" 'BEGIN { print (r <= 40) ? "met" : "missed" }')"
  done
  for p in "${kinds[@]}"; do
    r=$(awk -v a="${output[$p.50]}" -v b="${output[$p.5000]}" -v n="$items" 'BEGIN { printf "%.1f", (b - a) / n / 1000 }')
    printf '  %-48s %7s K (goal at most 15 K) %s\n' "output, stratoline ${args[$p]}" "$r" "$(awk -v r="$r" 'BEGIN { print (r <= 15) ? "met" : "missed" }')"
  done
  for p in "${kinds[@]}"; do
    limit=$(awk -v a="${rss[$p.50]}" -v b="${rss[$p.5000]}" -v n="$items" -v t="$text" 'BEGIN { printf "%.2f", (b - a) * 1024 / n / t }')
    printf '  %-48s %7s x (goal at most 3 x) %s\n' "memory to JSON text, stratoline ${args[$p]}" "$limit" \
      "$(awk -v r="$limit" 'BEGIN { print (r <= 3) ? "met" : "missed" }')"
  done
}
if [[ -n $counting ]]; then
  perItem
else
  echo "per extra item: left out (it counts instructions with valgrind)"
fi
