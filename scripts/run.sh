#!/usr/bin/env bash
# Builds the program and starts it: the one command a new reader needs.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"

build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target dijkstra-demo
exec "$build/window/dijkstra-demo" "$@"
