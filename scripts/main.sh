#!/usr/bin/env bash
# Installs the dependencies, builds the plug-in and runs it: the metadata
# answer the host reads, then the command overview. Any arguments are passed
# to the plug-in instead (for example: scripts/main.sh instances --json).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target stratoline
if [ $# -gt 0 ]; then
  exec build/stratoline "$@"
fi
build/stratoline SendMetadata
echo
build/stratoline --help
