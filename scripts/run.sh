#!/usr/bin/env bash
# Builds the program and starts it: the one command a new reader needs.
# BUILD_DIR sets the build folder (build/ unless set).
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The Dijkstra demo shows a window, so it needs a desktop session, and this" \
    "terminal has none (neither DISPLAY nor WAYLAND_DISPLAY is set). Run scripts/run.sh" \
    "from a terminal on your desktop, or over ssh -X." >&2
  exit 1
fi

program=$("$(dirname "${BASH_SOURCE[0]}")/build-program.sh")
exec "$program" "$@"
