#!/usr/bin/env bash
# Installs the missing packages that building and running need, builds the
# program in BUILD_DIR (build/ unless set) and prints the path of its
# executable: what scripts/run.sh and scripts/screenshot.sh share.
# Everything else it has to say goes to standard error.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" "$top/scripts/packages-run.txt" >&2

build=$(realpath -m "${BUILD_DIR:-$top/build}")
"$top/scripts/configure.sh" run "$build"
cmake --build "$build" >&2
echo "$build/window/dijkstra-demo"
