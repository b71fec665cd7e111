#!/usr/bin/env bash
# Installs the Debian packages of the lists given (files of package names, one
# a line) that are not installed yet, through sudo when not run as root. Does
# nothing when all are present. Without root or sudo it names the missing
# packages and exits 1.
set -euo pipefail

missing=()
for list in "$@"; do
  while read -r package; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done < <(grep -v -E '^\s*(#|$)' "$list")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
This command installs them itself when run as root or through sudo, and
there is no sudo here. Install them as root with
  apt-get install --no-install-recommends ${missing[*]}
and run this command again.
EOF
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
