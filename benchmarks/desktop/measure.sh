#!/usr/bin/env bash
# Measures the game's window against a bare SDL and OpenGL ES window under a virtual X display: the time to the first
# picture, the memory, the processor while minimised, and the pace with no vertical sync.
# Usage: benchmarks/desktop/measure.sh [BUILD FOLDER]   (after a build with -DMARIVOLE_TESTS=ON)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
game=("$build/bin/marivole" --size 540x960)
bare=("$build/bin/marivole-bare-window")
probe=$build/benchmarks/libmarivole-frame-probe.so
runs=${RUNS:-7}
seconds=${SECONDS_MEASURED:-10}
scratch=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$scratch/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$scratch/display")
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy

# One line of JSON from the probe: the program runs until its FRAMES-th picture.
probed() {
    local frames=$1
    shift
    MARIVOLE_PROBE_FRAMES=$frames MARIVOLE_PROBE_START_NS=$(date +%s%N) LD_PRELOAD=$probe "$@" 2>&1 >/dev/null |
        grep '^{"first picture'
}

field() { sed -E "s/.*\"$1\":([0-9.]+).*/\1/"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Processor seconds of a process so far, from its user and system ticks; of all its threads, and of its main thread,
# which runs the game (the others draw, when the OpenGL driver draws on the processor).
ticks() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "$1"; }
processor() { echo "$(ticks "/proc/$1/stat") $(ticks "/proc/$1/task/$1/stat")"; }
# The share of one core that each of the two took between two readings.
share() { awk -v s="$seconds" '{ printf "%.0f %% (main thread %.0f %%)", 100 * ($3 - $1) / s, 100 * ($4 - $2) / s }' <<<"$1 $2"; }

echo "First picture, median of $runs runs (ms):"
for name in bare game; do
    declare -n program=$name
    for _ in $(seq "$runs"); do probed 1 "${program[@]}" | field 'first picture ms'; done | median | sed "s/^/  $name /"
done

echo "Memory at the 600th picture (MiB, resident and proportional):"
for name in bare game; do
    declare -n program=$name
    line=$(probed 600 "${program[@]}")
    echo "  $name $(field 'resident MiB' <<<"$line") $(field 'proportional MiB' <<<"$line")"
done

# The rest needs the game's window, running.
watch_game() {
    LD_PRELOAD=$probe "${game[@]}" 2>"$scratch/probe" >/dev/null &
    pid=$!
    window=""
    until window=$(xdotool search --name '^Marivole$' 2>/dev/null | head -1) && [ -n "$window" ]; do sleep 0.1; done
}

stop_game() {
    kill -TERM "$pid"
    wait "$pid" || true
}

watch_game
sleep 8
before=$(processor "$pid")
sleep "$seconds"
running=$(processor "$pid")
xdotool windowunmap "$window"
sleep 1
before_minimised=$(processor "$pid")
sleep "$seconds"
minimised=$(processor "$pid")
stop_game
echo "Processor on the menu: $(share "$before" "$running")"
echo "Processor minimised: $(share "$before_minimised" "$minimised")"

export vblank_mode=0
watch_game
sleep 8
before=$(processor "$pid")
sleep "$seconds"
after=$(processor "$pid")
stop_game
line=$(grep '^{"first picture' "$scratch/probe")
echo "With no vertical sync: $(field pictures <<<"$line") pictures in $(field seconds <<<"$line") s," \
    "processor $(share "$before" "$after")"
