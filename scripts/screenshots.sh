#!/usr/bin/env bash
# Retakes the README's screenshots through the driver, at a phone's size.
# Usage: screenshots.sh [BUILD FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
drive=("$build/bin/marivole-drive" --draw-shots --size 360x640 --seed 1)

[ -x "${drive[0]}" ] || cmake --build --preset release --target marivole-drive
mkdir -p "$out"

# One run, so that the level screen shows the stars just won.
"${drive[@]}" >/dev/null <<SCRIPT
until MainMenuScreen
tap 0.5 0.5
tap 0.5 0.5
wait 5
shot $out/menu.png
level 1 2
moves LUURRD
until GameWonBoxEx
wait 3
shot $out/won.png
level 3 12
moves UR
wait 1
shot $out/play.png
key back
until GamePausedBox
tap ExitButton
until LevelSelectScreenFinal
wait 1
shot $out/levels.png
tap SettingsButton
until SettingsScreen
wait 1
shot $out/settings.png
SCRIPT
echo "Wrote $(find "$out" -name '*.png' | wc -l) screenshots to $out"
