#!/usr/bin/env bash
# Configures the build folder given with the preset given from
# CMakePresets.json: scripts/configure.sh PRESET BUILD_FOLDER.
#
# A build folder made for another place (a checkout that was moved or copied
# with its build folders, or a folder that another checkout configured) would
# stop CMake at its cache check; its cache goes, and the folder is configured
# afresh.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=$1
build=$2

cache="$build/CMakeCache.txt"
if [ -f "$cache" ]; then
  cached() { sed -n "s/^$1:INTERNAL=//p" "$cache"; }
  # -ef compares the folders themselves, so another spelling of the same
  # path (through a symbolic link) keeps the cache.
  if ! [ "$(cached CMAKE_HOME_DIRECTORY)" -ef "$top" ] || ! [ "$(cached CMAKE_CACHEFILE_DIR)" -ef "$build" ]; then
    echo "$build holds a build of $(cached CMAKE_HOME_DIRECTORY) made in $(cached CMAKE_CACHEFILE_DIR);" \
      "configuring it afresh" >&2
    rm -rf "$cache" "$build/CMakeFiles"
  fi
fi

cmake -S "$top" --preset "$preset" -B "$build" >/dev/null
