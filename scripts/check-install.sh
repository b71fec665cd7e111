#!/usr/bin/env bash
# Installs the build tree given into a scratch prefix and checks that the
# program, its desktop entry and its icons land where a Linux desktop looks
# for them, the entry naming the program and the icon.
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  if ! "$@"; then
    echo "missing after install: ${*: -1}" >&2
    status=1
  fi
}
expect test -x "$prefix/bin/dijkstra-demo"
expect test -s "$prefix/share/icons/hicolor/16x16/apps/dijkstra-demo.png"
expect test -s "$prefix/share/icons/hicolor/32x32/apps/dijkstra-demo.png"
entry="$prefix/share/applications/dijkstra-demo.desktop"
expect test -s "$entry"
expect grep -qx 'Exec=dijkstra-demo' "$entry"
expect grep -qx 'Icon=dijkstra-demo' "$entry"
exit $status
