#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer (every report fatal), in build-fuzz, and runs
# each for a bounded number of inputs, starting from its seed corpus
# (fuzz/corpus/<target>). A sanitizer report, a crash, a broken rule of a
# target, a leak or an input that takes too long fails the script; the
# input that did it is kept in build-fuzz/artifacts. Called by
# scripts/test.sh; usable alone.
#
#   STRATO_JOBS         build jobs, and targets run at once (default: nproc)
#   STRATO_FUZZ_SCALE   multiplies every target's number of inputs (default 1)
#
# One target alone, longer: build-fuzz/fuzz/answers_fuzz -dict=fuzz/json.dict
#   -max_total_time=600 <an empty directory> fuzz/corpus/answers_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${STRATO_JOBS:-$(nproc)}"
scale="${STRATO_FUZZ_SCALE:-1}"
build="$root/build-fuzz"
start=$SECONDS

# Inputs per target, chosen so that each runs for roughly half a minute on
# one core of a CI machine (the targets differ much in speed).
targets=(
  "models_fuzz 100000"
  "answers_fuzz 20000"
  "config_fuzz 40000"
  "token_fuzz 50000"
  "keys_fuzz 600000"
  "renewal_fuzz 80000"
  "host_name_fuzz 1500000"
)

scripts/install-deps fuzz

# -O1, the sanitizers' usual level: a third quicker to build than -O2 and
# about as quick to run; assertions stay on.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -g1" \
  -DSTRATO_FUZZ=ON -DSTRATO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets
built=$SECONDS

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# run <target> <inputs>: new inputs go to a scratch directory, never into
# the committed corpus. A target's own dictionary is fuzz/<target
# without _fuzz>.dict; the others read JSON.
run() {
  local name="$1" runs="$2" dict="$root/fuzz/${1%_fuzz}.dict"
  [ -f "$dict" ] || dict="$root/fuzz/json.dict"
  mkdir -p "$work/$name"
  "$build/fuzz/$name" -runs="$((runs * scale))" -timeout=20 -dict="$dict" \
    -artifact_prefix="$artifacts/$name-" -print_final_stats=1 \
    "$work/$name" "$root/fuzz/corpus/$name" >"$work/$name.log" 2>&1
}

declare -A pids=()
failed=()
finish() {
  local pid name status=0
  wait -n -p pid "${!pids[@]}" || status=$?
  name="${pids[$pid]}"
  unset "pids[$pid]"
  if [ "$status" -eq 0 ]; then
    printf '%-14s %s\n' "$name" "$(grep -m1 '^Done' "$work/$name.log")"
  else
    failed+=("$name")
    echo "$name FAILED (exit status $status):"
    # From the first report on: the broken rule or the sanitizer's finding,
    # its stack, and where the input was kept.
    sed -n -E '/^fuzz: |runtime error|ERROR: /,$p' "$work/$name.log" | head -n 50 || true
    grep -E 'Test unit written|^Base64' "$work/$name.log" || true
  fi
}
for entry in "${targets[@]}"; do
  read -r name runs <<<"$entry"
  run "$name" "$runs" &
  pids[$!]="$name"
  if [ "${#pids[@]}" -ge "$jobs" ]; then finish; fi
done
while [ "${#pids[@]}" -gt 0 ]; do finish; done

echo "fuzz: build $((built - start))s, runs $((SECONDS - built))s"
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $artifacts)"
  exit 1
fi
