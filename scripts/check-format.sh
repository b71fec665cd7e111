#!/usr/bin/env bash
# Fails, naming the files, when any C++ source differs from what clang-format
# makes of it with the repository's .clang-format. Other major versions of
# clang-format lay some code out differently, so with one of those the check
# is skipped (exit 77), saying which version it expects.
set -euo pipefail

expected=14
found=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$found" != "$expected" ]; then
  echo "Skipped: the code is laid out by clang-format $expected (Debian 12's), and this is" \
    "clang-format ${found:-of an unknown version}." >&2
  exit 77
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
mapfile -t sources < <(find network window tools tests bench -name '*.cpp' -o -name '*.h' | sort)
unformatted=()
for file in "${sources[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "${#sources[@]} files formatted as .clang-format says"
