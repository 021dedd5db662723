#!/usr/bin/env bash
# Plays the real program in a virtual X display: it must open its window, take a swipe and the arrow keys, and exit
# cleanly both when its window is closed and when it is sent SIGTERM, with its progress stored.
# Usage: window-test.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh test
program=$(realpath "${1:-build/bin/marivole}")

readonly width=540 height=960
# Seconds. The first level takes input once its chapter title and its story have passed.
readonly patience=90 settle=2

work=$(mktemp -d)
displays=()
cleanup() {
    for pid in "${displays[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "window test: $*" >&2
    for log in "$work"/*.log; do [ -e "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }; done
    exit 1
}

# Starts a virtual X display of that size, with no window manager, and makes it the one to use.
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb-$1.log" &
    displays+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    rm "$work/display"
}

start_display "${width}x${height}"
export SDL_AUDIODRIVER=dummy

# Whether the first level of the first chapter has been won, by the progress record in the preferences.
first_level_won() {
    python3 - "$1/preferences" <<'PY'
import base64, json, sys
try:
    text = open(sys.argv[1], encoding="utf-8").read()
    record = base64.b64decode(json.loads(text.split("\n", 1)[1])["ChapterProgress1"])
except (OSError, KeyError, ValueError, IndexError):
    sys.exit(1)
# Chapter, levels and bonus levels as int32, then the unlocked level, two flags, and each level's stars.
sys.exit(0 if len(record) > 15 and record[15] > 0 else 1)
PY
}

close_window() {
    python3 scripts/x_window.py close "$1"
}

lit_points() {
    python3 scripts/x_window.py lit "$1"
}

# Clicks at a fraction of the window's width and height.
click() {
    xdotool mousemove --window "$window" "$(awk "BEGIN { print int($1 * $width) }")" \
        "$(awk "BEGIN { print int($2 * $height) }")" click 1
}

# Drags the mouse upwards across the middle of the board, as a swipe.
swipe_up() {
    local x=$((width / 2)) y
    xdotool mousemove --window "$window" $x $((height / 2 + 100)) mousedown 1
    for y in $(seq $((height / 2 + 80)) -20 $((height / 2 - 100))); do
        xdotool mousemove --window "$window" $x "$y" sleep 0.01
    done
    xdotool mouseup 1
}

key_up() {
    xdotool key --window "$window" Up
}

# Starts the program on a fresh data folder and opens the first level from the menu.
launch() {
    local run=$1
    mkdir -p "$work/$run"
    MARIVOLE_VERBOSE=1 "$program" --data-dir "$work/$run" --size "${width}x${height}" 2>"$work/$run.log" &
    game_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Marivole$' | head -n 1) ||
        fail "$run: no window appeared"
    started=$SECONDS
    # The menu opens after the logos; two taps skip its story, and the big button plays.
    sleep 8
    click 0.5 0.5
    click 0.5 0.5
    sleep 5
    click 0.5 0.85
}

# Repeats an input until the first level has been won.
win_with() {
    local run=$1 input=$2 deadline=$((SECONDS + patience))
    until first_level_won "$work/$run"; do
        ((SECONDS < deadline)) || fail "$run: $input did not win the first level in $patience s"
        kill -0 "$game_pid" 2>/dev/null || fail "$run: the program ended early"
        $input
        sleep "$settle"
    done
    echo "$run: $input won the first level"
}

# Waits for the program's end, and checks its exit code and its log.
expect_clean_exit() {
    local run=$1 status=0
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$run: the program did not end"
    wait "$game_pid" || status=$?
    [ "$status" = 0 ] || fail "$run: the program exited with $status"
    ! grep -E '^error:|AddressSanitizer|runtime error' "$work/$run.log" || fail "$run: errors were logged"
    first_level_won "$work/$run" || fail "$run: the progress was not stored"
}

launch closed
win_with closed key_up
close_window "$window"
expect_clean_exit closed
echo "closed: the window closed, and the program ended cleanly"

launch terminated
win_with terminated swipe_up
sleep 3
played=$((SECONDS - started))
kill -TERM "$game_pid"
expect_clean_exit terminated
stored=$(python3 -c 'import json, sys; print(json.loads(open(sys.argv[1]).read().split("\n", 1)[1])["TotalPlayTime"])' \
    "$work/terminated/preferences")
# Both counts are whole seconds, so the shell's may run up to one ahead of the game's.
((stored + 1 >= played)) || fail "terminated: $stored s of play were stored, not $played"
echo "terminated: SIGTERM ended the program cleanly, and its $stored s of play were stored"

# With no window manager to grant it, a full screen is not given, and the picture must fill the window it has.
start_display 1920x1080
mkdir -p "$work/fullscreen"
"$program" --data-dir "$work/fullscreen" --fullscreen 2>"$work/fullscreen.log" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Marivole$' | head -n 1) ||
    fail "fullscreen: no window appeared"
sleep 10
lit=$(lit_points "$window")
kill -TERM "$game_pid"
wait "$game_pid" || fail "fullscreen: the program exited with $?"
((lit > 60)) || fail "fullscreen: only $lit of 81 points of the refused full screen are drawn"
echo "fullscreen: a full screen that was not granted still shows the picture ($lit of 81 points lit)"
echo "window test: 3 passed, 0 failed"
