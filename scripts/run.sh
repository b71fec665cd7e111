#!/usr/bin/env bash
# Builds the program and starts it: the one command a new reader needs.
set -euo pipefail

program=$("$(dirname "${BASH_SOURCE[0]}")/build-program.sh")
exec "$program" "$@"
