#!/usr/bin/env bash
# Builds everything and runs every test, twice: once in a normal build and
# once with AddressSanitizer and UndefinedBehaviorSanitizer, where any memory
# error or undefined behaviour fails the test that caused it.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"

jobs=$(nproc)

echo "== Normal build"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

echo "== Sanitizer build"
cmake -S "$top" -B "$top/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DDIJKSTRA_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j "$jobs"
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs"
