#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATO_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The fuzz targets, built with clang under the sanitizers and run for a
# bounded number of inputs each. STRATO_SKIP_FUZZ=1 skips them.
if [ "${STRATO_SKIP_FUZZ:-0}" != 1 ]; then
  scripts/fuzz.sh
fi
# The Windows program, cross-built and tested under Wine (its own script, so
# that its time and stability can be judged apart). STRATO_SKIP_WINDOWS=1 skips it.
if [ "${STRATO_SKIP_WINDOWS:-0}" != 1 ]; then
  scripts/test-windows.sh
fi
