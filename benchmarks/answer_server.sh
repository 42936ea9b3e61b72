# shellcheck shell=bash
# The canned instance-list answer behind a loopback HTTPS server, and a
# private home logged in to it, for the whole-command benchmarks
# (benchmarks/instances.sh) and the code-order profile
# (scripts/code-order.sh). Sourced, with these set:
#
#   root   the repository's root
#   build  the CMake build directory (its compiler and flags build the
#          program that writes the answer)
#
# It makes the working directory $work, which it removes at exit with the
# server it leaves running as $server (an EXIT trap), and leaves the answer
# in $work/answer.json, the test authority in $work/ca.pem, and sets $port,
# $url (the list's address), $token (the stored access token), $cxx,
# $flags and $typeflags; HOME and VOREZIZEDEVA_HOME are $work, SX_URL the
# server, and no CA, proxy or trace variable is left set.

work=$(mktemp -d)
server=
cleanup() {
  [[ -z $server ]] || kill "$server" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The compiler and flags of the build, and the program that writes the
# canned answer (the benchmarks' own instance records).
cache=$build/CMakeCache.txt
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
flags=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' "$cache")
typeflags=$(sed -n "s/^CMAKE_CXX_FLAGS_${type^^}:[A-Z]*=//p" "$cache")
printf '#include <iostream>\n#include "benchmarks/instance_answer.h"\nint main() { std::cout << strato::bench::instanceListAnswer(50); }\n' \
  > "$work/answer.cpp"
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
# Every key of the host's record, as its full saves write them (the numbers
# included, which a reading parses).
printf '{"APIEndpoint":"","ConsoleEndpoint":"","Region":"","RegionID":"","RegionType":"","IAMEndpoint":"",'\
'"IAMToken":"Bearer %s","IAMRefreshToken":"r","Account":{"GUID":"acc-1","Name":"acme","Owner":""},'\
'"ResourceGroup":{"GUID":"rg-1","Name":"rg","State":"","Default":false,"QuotaID":""},"OstelTargeted":false,'\
'"PluginRepos":null,"SSLDisabled":false,"Locale":"","Trace":"","ColorEnabled":"","HTTPTimeout":0,'\
'"CLIInfoEndpoint":"","CheckCLIVersionDisabled":false,"UsageStatsDisabled":false,"SDKVersion":"0.2.0",'\
'"UpdateCheckInterval":0,"UpdateRetryCheckInterval":0,"UpdateNotificationInterval":0}' \
  "$token" > "$work/.nimbrel/config.json"
unset NIMBREL_HOME ZEROVARADADU_RARAZ NIMBREL_TRACE SX_DEBUG HTTPS_PROXY https_proxy ALL_PROXY all_proxy
unset SSL_CERT_FILE SSL_CERT_DIR CURL_CA_BUNDLE
export HOME=$work VOREZIZEDEVA_HOME=$work SX_URL=127.0.0.1:$port NIMBREL_COLOR=false

url="https://127.0.0.1:$port/v1/instances?limit=50"
