#!/usr/bin/env bash
# Installs whatever is missing of packages.txt: what the game needs, and what the given purposes need besides.
# Usage: install-packages.sh [PURPOSE...]
set -euo pipefail
cd "$(dirname "$0")/.."

is_debian_12() {
    # shellcheck disable=SC1091
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

missing=()
while read -r package purpose; do
    [[ -z $package || $package == \#* ]] && continue
    [[ -z $purpose || " $* " == *" $purpose "* ]] || continue
    is_installed "$package" || missing+=("$package")
done <packages.txt
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
if ! is_debian_12 || ! command -v "${as_root[0]:-apt-get}" >/dev/null; then
    echo "These Debian 12 packages, or your system's equivalents, are needed: ${missing[*]}" >&2
    echo "With them installed, build by hand: cmake --preset release && cmake --build --preset release" >&2
    exit 1
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
