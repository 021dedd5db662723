#!/usr/bin/env bash
# Runs every test on an instrumented build and lists what of src/ none of them reaches: the totals, then each function
# that never ran, as FILE:LINE NAME. Nothing here is a gate; the list is for reading.
# Usage: [JOBS=N] coverage.sh [CTEST OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
scripts/install-packages.sh test coverage

cmake --preset coverage
cmake --build --preset coverage -j "$jobs"
# The build runs the level compiler and the atlas packer, which would count as reached otherwise.
find build-coverage -name '*.gcda' -delete
ctest --preset coverage --parallel "$jobs" "$@"

report=build-coverage/coverage.json
gcovr --root . --object-directory build-coverage --filter 'src/' -j "$jobs" --json "$report" --print-summary
python3 - "$report" <<'PYTHON'
import json, sys

for file in sorted(json.load(open(sys.argv[1]))["files"], key=lambda f: f["file"]):
    for function in file["functions"]:
        if function["execution_count"] == 0:
            print(f'{file["file"]}:{function["lineno"]} {function["name"]}')
PYTHON
