#!/usr/bin/env bash
# Builds everything and runs every test, twice: once in the normal build and
# once with AddressSanitizer and UndefinedBehaviorSanitizer, where any memory
# error or undefined behaviour fails the test that caused it. The builds are
# the presets "test" and "sanitize" of CMakePresets.json, in build-test/ and
# build-sanitize/; BUILD_DIR moves them to BUILD_DIR and BUILD_DIR-sanitize.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" "$top/scripts/packages-run.txt" "$top/scripts/packages-test.txt"

if [ -n "${BUILD_DIR:-}" ]; then
  normal=$(realpath -m "$BUILD_DIR")
  sanitize="$normal-sanitize"
else
  normal="$top/build-test"
  sanitize="$top/build-sanitize"
fi
jobs=$(nproc)

echo "== Normal build"
"$top/scripts/configure.sh" test "$normal"
cmake --build "$normal" -j "$jobs"
ctest --test-dir "$normal" --output-on-failure --no-tests=error -j "$jobs"

echo "== Sanitizer build"
"$top/scripts/configure.sh" sanitize "$sanitize"
cmake --build "$sanitize" -j "$jobs"
ctest --test-dir "$sanitize" --output-on-failure --no-tests=error -j "$jobs"
