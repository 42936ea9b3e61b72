#!/usr/bin/env bash
# Writes main/code_order.txt, the order in which the linker lays out the
# executable's functions (CMakeLists.txt): the functions that commands run
# first and together, so that a start-up faults in a few 64 KiB blocks of
# code instead of blocks all over the executable.
#
# Each build's stratoline runs these requests under valgrind's callgrind,
# which names every function that runs:
#
#   --version, SendMetadata, --help, vpcs --help
#   instances and instances --json, answered by a loopback HTTPS server with
#   the benchmarks' 50-instance list (benchmarks/answer_server.sh)
#   instances with the system's trust store, which refuses the server's
#   certificate after the store's own steps
#
# The functions of the first request come first, then those that the second
# request adds, and so on (the requests are listed from the least to the most
# code they run); among equals, by name. Give the builds whose layout matters, the
# RelWithDebInfo build first (the one CI makes): the compilers' choices of
# what to inline differ between build types, so each build names some
# functions of its own.
#
# Usage:
#   scripts/code-order.sh [build-dir...]     (default: build)
#
# Then rebuild stratoline; benchmarks/instances.sh and benchmarks/startup.sh
# show the code pages a command touches. Needs valgrind, openssl, curl and
# python3 (scripts/install-deps).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
builds=("$@")
((${#builds[@]})) || builds=(build)
for i in "${!builds[@]}"; do
  [[ ${builds[i]} = /* ]] || builds[i]=$root/${builds[i]}
  [[ -x ${builds[i]}/stratoline ]] || { echo "no executable at ${builds[i]}/stratoline (build first)" >&2; exit 1; }
done
command -v valgrind > /dev/null || { echo "valgrind is missing (scripts/install-deps)" >&2; exit 1; }

build=${builds[0]}
# shellcheck source=benchmarks/answer_server.sh
source "$root/benchmarks/answer_server.sh"

# The home as the host leaves it: found through HOME, not named.
unset VOREZIZEDEVA_HOME
requests=(
  "--version" "SendMetadata" "--help" "vpcs --help"
  "instances" "instances --json" "instances, system store"
)
mkdir "$work/profiles"
n=0
for b in "${builds[@]}"; do
  bin=$b/stratoline
  for request in "${requests[@]}"; do
    n=$((n + 1))
    ca=(SSL_CERT_FILE="$work/ca.pem")
    words=$request
    expected=0
    # The system's trust store, which does not hold the test authority: the
    # command stops at the certificate (status 1), after the store's own steps.
    [[ $request != "instances, system store" ]] || { ca=(); words=instances; expected=1; }
    status=0
    # shellcheck disable=SC2086
    env "${ca[@]}" valgrind --tool=callgrind --demangle=no --compress-strings=no \
      --callgrind-out-file="$work/profiles/$n.out" "$bin" $words > "$work/out" 2> "$work/err" || status=$?
    ((status == expected)) || { echo "stratoline $request ended with status $status:" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
    # The functions of the executable itself, not of the libraries.
    echo "$(realpath "$bin")" > "$work/profiles/$n.object"
  done
done

python3 - "$work/profiles" "${#requests[@]}" "$n" > "$work/order" <<'PY'
import os, re, sys
folder, perBuild, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
first = {}
for i in range(1, count + 1):
    request = (i - 1) % perBuild
    exe = open(os.path.join(folder, f"{i}.object")).read().strip()
    obj = None
    for line in open(os.path.join(folder, f"{i}.out"), errors="replace"):
        if line.startswith("ob="):
            path = line[3:].strip()
            obj = os.path.realpath(path) if path.startswith("/") else path
        elif line.startswith("fn=") and obj == exe:
            name = re.sub(r"'\d+$", "", line[3:].strip())  # callgrind's mark of a recursion level
            if name.startswith("0x") or name.startswith("(") or " " in name:
                continue  # no symbol: start-up stubs, the loader's entry
            first[name] = min(first.get(name, request), request)
# The executable's entry and the C runtime's start and exit steps run in
# every process; the profile names them by address only.
for name in ("_start", "frame_dummy", "register_tm_clones", "__do_global_dtors_aux", "deregister_tm_clones"):
    print(name)
for name, _ in sorted(first.items(), key=lambda item: (item[1], item[0])):
    print(name)
PY

{
  echo "# The order of the executable's functions for the linker (see CMakeLists.txt),"
  echo "# written by scripts/code-order.sh: the functions of the smaller profiled"
  echo "# requests come first. Regenerate it after large changes of the code."
  cat "$work/order"
} > "$root/main/code_order.txt"
echo "main/code_order.txt: $(wc -l < "$work/order") functions from $n profiled runs"
