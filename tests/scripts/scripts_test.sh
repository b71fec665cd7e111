#!/usr/bin/env bash
# What the README's commands tell a newcomer, and which build folders they
# use: tests/scripts/scripts_test.sh SCRIPTS_FOLDER CASE.
#
# Each case runs a copy of the scripts in a scratch checkout, on a PATH of
# stand-ins: dpkg-query reports the packages listed in $scratch/missing as
# not installed, id says the user is not root, there is no sudo, and cmake
# and ctest only note how they were called. Nothing is installed or built.
set -euo pipefail

scripts=$1
case=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
checkout="$scratch/checkout"
mkdir -p "$checkout" "$scratch/bin"
cp -r "$scripts" "$checkout/scripts"
touch "$scratch/missing" "$scratch/calls"

for tool in bash cat dirname env grep mkdir nproc realpath rm sed; do
  ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
# Writes an executable bash script: stand_in FILE COMMANDS.
stand_in() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$1"
  chmod +x "$1"
}
stand_in "$scratch/bin/dpkg-query" "grep -qx \"\${@: -1}\" '$scratch/missing' || echo 'install ok installed'"
stand_in "$scratch/bin/id" 'echo 1000'
stand_in "$scratch/bin/cmake" "echo \"cmake \$*\" >>'$scratch/calls'"
stand_in "$scratch/bin/ctest" "echo \"ctest \$*\" >>'$scratch/calls'"

# Runs a command of the scratch checkout, after the variables given, in an
# environment of those alone: run [NAME=VALUE...] SCRIPT [ARGUMENT...]. Keeps
# its exit code in $status and what it printed in $output.
run() {
  local assignments=()
  while [[ $1 == *=* ]]; do
    assignments+=("$1")
    shift
  done
  local script="$checkout/scripts/$1"
  shift
  status=0
  output=$(env -i PATH="$scratch/bin" "${assignments[@]}" "$script" "$@" 2>&1) || status=$?
}

failed=0
expect() {
  if ! eval "$1"; then
    echo "FAILED: $1" >&2
    failed=1
  fi
}
says() { [[ $output == *"$1"* ]]; }
called() { grep -qxF "$1" "$scratch/calls"; }

case $case in
  no_display)
    run run.sh
    expect '[ $status -eq 1 ]'
    expect 'says "needs a desktop session"'
    expect '[ ! -s "$scratch/calls" ]'
    ;;

  missing_packages_without_sudo)
    printf '%s\n' qt6-base-dev libgtest-dev >"$scratch/missing"
    run DISPLAY=:0 run.sh
    expect '[ $status -eq 1 ]'
    expect 'says "apt-get install --no-install-recommends qt6-base-dev"'
    # Running needs no test package.
    expect '! says libgtest-dev'
    run test.sh
    expect '[ $status -eq 1 ]'
    expect 'says "apt-get install --no-install-recommends qt6-base-dev libgtest-dev"'
    expect '[ ! -s "$scratch/calls" ]'
    ;;

  run_without_test_packages)
    grep -v -E '^\s*(#|$)' "$checkout/scripts/packages-test.txt" >"$scratch/missing"
    mkdir -p "$scratch/elsewhere/window"
    stand_in "$scratch/elsewhere/window/dijkstra-demo" 'echo started'
    run DISPLAY=:0 BUILD_DIR="$scratch/elsewhere" run.sh
    expect '[ $status -eq 0 ]'
    expect 'says started'
    expect 'called "cmake -S $checkout --preset run -B $scratch/elsewhere"'
    ;;

  test_build_folders)
    run BUILD_DIR="$scratch/normal" test.sh
    expect '[ $status -eq 0 ]'
    expect 'called "cmake -S $checkout --preset test -B $scratch/normal"'
    expect 'grep -q "^ctest --test-dir $scratch/normal " "$scratch/calls"'
    expect 'called "cmake -S $checkout --preset sanitize -B $scratch/normal-sanitize"'
    expect 'grep -q "^ctest --test-dir $scratch/normal-sanitize " "$scratch/calls"'
    ;;

  moved_checkout)
    build="$checkout/build"
    mkdir -p "$build/CMakeFiles"
    printf '%s\n' "CMAKE_CACHEFILE_DIR:INTERNAL=/old/checkout/build" \
      "CMAKE_HOME_DIRECTORY:INTERNAL=/old/checkout" >"$build/CMakeCache.txt"
    run configure.sh run "$build"
    expect '[ $status -eq 0 ]'
    expect 'says "configuring it afresh"'
    expect '[ ! -e "$build/CMakeCache.txt" ] && [ ! -e "$build/CMakeFiles" ]'
    expect 'called "cmake -S $checkout --preset run -B $build"'
    # A cache made here stays.
    mkdir -p "$build/CMakeFiles"
    printf '%s\n' "CMAKE_CACHEFILE_DIR:INTERNAL=$build" "CMAKE_HOME_DIRECTORY:INTERNAL=$checkout" >"$build/CMakeCache.txt"
    run configure.sh run "$build"
    expect '[ $status -eq 0 ] && [ -e "$build/CMakeCache.txt" ] && [ -e "$build/CMakeFiles" ]'
    ;;

  *)
    echo "unknown case: $case" >&2
    exit 2
    ;;
esac

if [ $failed -ne 0 ]; then
  printf 'The script said:\n%s\nThe stand-ins were called as:\n' "$output" >&2
  cat "$scratch/calls" >&2
fi
exit $failed
