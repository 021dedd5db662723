#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [ -f build/build.ninja ] || cmake --preset release -DMARIVOLE_TESTS=OFF
    cmake --build --preset release --target marivole
)
exec "$root/build/bin/marivole" "$@"
