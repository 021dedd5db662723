#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while, a few at a time, starting from the shipped content and from the
# seeds in fuzz/seeds. What a target finds is kept in build-fuzz/findings/TARGET, and this exits non-zero.
# Usage: [FUZZ_JOBS=3] fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?"Usage: fuzz.sh SECONDS [TARGET...]"}
shift
jobs=${FUZZ_JOBS:-3}

targets=("$@")
if [ ${#targets[@]} = 0 ]; then
    for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

scripts/install-packages.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

build="build-fuzz"
share=$build/share/marivole
# The sanitizers name the functions of a report only with a symbolizer.
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Where each target's first inputs come from: the shipped files of its kind, and the seeds kept for it.
seed_folders() {
    case $1 in
        fuzz_level_file) echo "$share/Levels" ;;
        fuzz_dialogue_script) echo "$share/Scripts" ;;
        fuzz_locale) echo "$share/Texts" ;;
    esac
    [ ! -d "fuzz/seeds/${1#fuzz_}" ] || echo "fuzz/seeds/${1#fuzz_}"
}

run_target() {
    local target=$1 corpus=$build/corpus/$1 findings=$build/findings/$1
    local seeds
    seeds=$(seed_folders "$target")
    [ -n "$seeds" ] || { echo "$target has no seeds" >&2 && return 1; }
    mkdir -p "$corpus" "$findings"
    # shellcheck disable=SC2086
    find $seeds -maxdepth 1 -type f \( -name '*.bytes' -o -name '*.txt' -o ! -name '*.*' \) \
        -exec cp -n -t "$corpus" {} +
    # A leak is reported once the run is over, as a finding like any other.
    if "$build/bin/$target" "$corpus" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$build/findings/$target.log" 2>&1; then
        echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$target.log" |
            grep -o '[0-9]*$') inputs in ${seconds} s, nothing found"
    else
        echo "$target: FOUND A FAULT; see $build/findings/$target.log" >&2
        grep -m3 -E 'ERROR|runtime error|SUMMARY' "$build/findings/$target.log" >&2 || true
        return 1
    fi
}

status=0
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    if ((++running >= jobs)); then
        wait -n || status=1
        ((running--))
    fi
done
while ((running-- > 0)); do wait -n || status=1; done
exit $status
