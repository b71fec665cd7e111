#!/usr/bin/env bash
# Installs the missing packages, builds the program in build/ and prints the
# path of its executable: what scripts/run.sh and scripts/screenshot.sh share.
# Everything else it has to say goes to standard error.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" >&2

build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target dijkstra-demo >&2
echo "$build/window/dijkstra-demo"
