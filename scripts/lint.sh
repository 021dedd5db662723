#!/usr/bin/env bash
# Checks the formatting, and that no include points up a floor. With --tidy it also runs clang-tidy, which is slow.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh lint

# Bottom first. Folders joined by | share a floor.
floors=(host session scenery ui 'board|rules' story screens templates 'app|platform')
status=0

forbid() {
    local reason=$1 pattern=$2
    shift 2
    if grep -rnE "^#include [<\"]($pattern)" "$@"; then
        echo "^ $reason" >&2
        status=1
    fi
}

for ((floor = 0; floor < ${#floors[@]} - 1; floor++)); do
    above=$(IFS='|' && echo "${floors[*]:floor+1}")
    for folder in ${floors[floor]//|/ }; do
        forbid "src/$folder includes a higher floor" "($above)/" "src/$folder"
    done
done
forbid "src/platform knows only the host" "($(IFS='|' && echo "${floors[*]:1:7}")|app)/" src/platform
forbid "only src/platform includes SDL or GL" 'SDL|GLES|EGL' src tools --exclude-dir=platform

find src tools tests benchmarks fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror || status=1

if [ "${1:-}" = --tidy ]; then
    cmake --preset debug -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
    find src tools -name '*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p build-tidy --quiet || status=1
fi

[ $status = 0 ] && echo "Lint is clean."
exit $status
