#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display and no sound device.
# Usage: [PRESET=release|debug|sanitizers] test.sh [CTEST OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install-packages.sh test
cmake --preset "$preset" -DMARIVOLE_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
