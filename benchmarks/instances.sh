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
# and prints the median wall time of each, its ratio to the curl fetch and to
# the trivial program, and the peak memory (maximum resident set) of each.
#
# Usage:
#   benchmarks/instances.sh [build-dir] [runs]
#     build-dir  the CMake build directory holding stratoline (default: build)
#     runs       runs of each program (default: 200)
#
# Needs openssl, curl, python3 and /usr/bin/time (scripts/install-deps).
# The runs are made in rounds that take turns between the programs, and each
# figure is the median of its rounds' means, so that a change of machine load
# weighs on all of them alike; compare the ratios, not the times.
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

work=$(mktemp -d)
server=
cleanup() {
  [[ -z $server ]] || kill "$server" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The compiler and flags of the build: the trivial program, and the program
# that writes the canned answer (the benchmarks' own instance records).
cache=$build/CMakeCache.txt
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
flags=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' "$cache")
typeflags=$(sed -n "s/^CMAKE_CXX_FLAGS_${type^^}:[A-Z]*=//p" "$cache")
printf 'int main() { return 0; }\n' > "$work/trivial.cpp"
printf '#include <iostream>\n#include "benchmarks/instance_answer.h"\nint main() { std::cout << strato::bench::instanceListAnswer(50); }\n' \
  > "$work/answer.cpp"
# shellcheck disable=SC2086
"${cxx:-c++}" -std=c++20 $flags $typeflags "$work/trivial.cpp" -o "$work/trivial"
# shellcheck disable=SC2086
"${cxx:-c++}" -std=c++20 -I"$root" $flags $typeflags "$work/answer.cpp" -o "$work/answer"
"$work/answer" > "$work/answer.json"

# A certificate authority for this run and the server's certificate for 127.0.0.1.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/ca.key" -out "$work/ca.pem" -days 2 \
  -subj /CN=stratoline-benchmark-ca 2> /dev/null
openssl req -newkey rsa:2048 -nodes -keyout "$work/server.key" -out "$work/server.csr" -subj /CN=127.0.0.1 2> /dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' > "$work/san"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial \
  -out "$work/server.pem" -days 2 -extfile "$work/san" 2> /dev/null

# The server: HTTP/1.1 over TLS on a free loopback port, the answer for every
# GET under /v1/instances, 404 for anything else.
cat > "$work/server.py" <<'PY'
import http.server, ssl, sys
work = sys.argv[1]
body = open(work + "/answer.json", "rb").read()
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_GET(self):
        ok = self.path.split("?")[0] == "/v1/instances"
        data = body if ok else b"404 page not found"
        self.send_response(200 if ok else 404)
        self.send_header("Content-Type", "application/json" if ok else "text/plain")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def log_message(self, *args):
        pass
httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(work + "/server.pem", work + "/server.key")
httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
with open(work + "/port", "w") as f:
    f.write(str(httpd.server_address[1]))
httpd.serve_forever()
PY
python3 "$work/server.py" "$work" &
server=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.05; done
[[ -s $work/port ]] || { echo "the benchmark server did not start" >&2; exit 1; }
port=$(cat "$work/port")

# A private home with a login valid for a day, as the host leaves it.
b64url() { openssl base64 -A | tr '+/' '-_' | tr -d '='; }
exp=$(($(date +%s) + 86400))
token="$(printf '{"alg":"RS256"}' | b64url).$(printf '{"email":"ann@example.com","exp":%d}' "$exp" | b64url).c2ln"
mkdir -p "$work/.nimbrel"
printf '{"IAMToken":"Bearer %s","IAMRefreshToken":"r","Account":{"GUID":"acc-1","Name":"acme","Owner":""},"ResourceGroup":{"GUID":"rg-1","Name":"rg","State":"","Default":false,"QuotaID":""}}' \
  "$token" > "$work/.nimbrel/config.json"
unset NIMBREL_HOME ZEROVARADADU_RARAZ NIMBREL_TRACE SX_DEBUG HTTPS_PROXY https_proxy ALL_PROXY all_proxy
export HOME=$work VOREZIZEDEVA_HOME=$work SSL_CERT_FILE=$work/ca.pem SX_URL=127.0.0.1:$port NIMBREL_COLOR=false

url="https://127.0.0.1:$port/v1/instances?limit=50"
programs=(trivial startup curlfetch table json)
cmd_trivial=("$work/trivial")
cmd_startup=("$bin" --version)
cmd_curlfetch=(curl -sS --fail --cacert "$work/ca.pem" -H "X-Auth-Token: $token" "$url")
cmd_table=("$bin" instances)
cmd_json=("$bin" instances --json)
run() { local -n cmd=cmd_$1; "${cmd[@]}"; }

# Every program must work before it is timed.
for p in "${programs[@]}"; do run "$p" > "$work/$p.out" || { echo "$p failed" >&2; exit 1; }; done
cmp -s "$work/curlfetch.out" "$work/answer.json" || { echo "curl fetched other bytes" >&2; exit 1; }
grep -q '^7d7b1e28-49 ' "$work/table.out" || { echo "the table lacks the 50th instance" >&2; exit 1; }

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
  for p in "${programs[@]}"; do batch run "$p" >> "$work/$p.times"; done
done
loadAfter=$(cut -d' ' -f1-3 /proc/loadavg)

# Peak memory: the median of five runs' maximum resident set, in KiB.
peak() {
  local -n cmd=cmd_$1
  local i
  for ((i = 0; i < 5; i++)); do
    /usr/bin/time -f %M -o "$work/rss" "${cmd[@]}" > /dev/null 2>&1
    tail -n 1 "$work/rss"
  done | median
}

declare -A time rss
for p in "${programs[@]}"; do
  time[$p]=$(median < "$work/$p.times")
  rss[$p]=$(peak "$p")
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'runs per program            %d (%d rounds of %d)\n' "$((rounds * perRound))" "$rounds" "$perRound"
printf 'load average                %s before, %s after (%s CPUs)\n' "$loadBefore" "$loadAfter" "$(nproc)"
printf 'answer                      %d bytes, 50 instances\n' "$(wc -c < "$work/answer.json")"
printf '%-27s %8s %9s %11s %9s\n' program time 'to curl' 'to trivial' 'peak RSS'
row() { printf '%-27s %6d us %9s %11s %6d KiB\n' "$1" "${time[$2]}" "$(ratio "${time[$2]}" "${time[curlfetch]}")" \
  "$(ratio "${time[$2]}" "${time[trivial]}")" "${rss[$2]}"; }
row 'trivial program' trivial
row 'stratoline --version' startup
row 'curl fetch' curlfetch
row 'stratoline instances' table
row 'stratoline instances --json' json
