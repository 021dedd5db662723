#!/usr/bin/env bash
# Renders content/Scores, and the few effects that have no score, to content/Audio. See docs/sound.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh sound

sound_font=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=44100
music_db=-23  # RMS of a whole piece
effect_db=-18 # RMS of an effect's loudest twentieth of a second

export LC_ALL=C
export SOX_OPTS='-R -V1' # The same bytes on every run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# compile SCORE TUNE_NUMBER, to score.mid. Any complaint stops the script: most are bars of the wrong length.
compile() {
    if abc2midi "$1" "$2" -o "$work/score.mid" | grep -E 'Error|Warning' >&2; then
        echo "^ in $1" >&2
        exit 1
    fi
}

# synthesise MIDI_FILE, to dry.wav.
synthesise() {
    fluidsynth -niq --reverb no --chorus no --gain 0.5 --sample-rate $rate -O float -F "$work/dry.wav" "$sound_font" "$1"
}

# publish WAVE_FILE NAME MEASURE DECIBELS: encodes the sound, at the gain that brings a measure of `sox stats` there.
publish() {
    local gain
    # The padding is there because the statistics pass over the first quarter of a second.
    gain=$(sox "$1" -n pad 0.3 stats 2>&1 | awk -v measure="$3" -v goal="$4" '$0 ~ measure { print goal - $4 }')
    sox "$1" -C 4 --comment '' "content/Audio/$2.ogg" gain "$gain"
    echo "$2"
}

render_music() {
    local length
    compile "$1" 1
    midicsv "$work/score.mid" | awk -v length_file="$work/length" -f scripts/sound/perform.awk |
        csvmidi >"$work/played.mid"
    length=$(<"$work/length")
    synthesise "$work/played.mid"
    sox "$work/dry.wav" "$work/wet.wav" highpass 45 treble -6 3000 reverb 80 55 100 100 18 0

    # What still rings at the end is laid under the start, so the loop has no seam.
    sox "$work/wet.wav" "$work/tail.wav" trim "$length"
    sox -m -v 1 "$work/wet.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "$length"
    publish "$work/loop.wav" "music/$(basename "$1" .abc)" 'RMS lev' $music_db
}

# finish_effect NAME REVERBERANCE SECONDS, from dry.wav.
finish_effect() {
    sox "$work/dry.wav" "$work/wet.wav" channels 1 highpass 70 lowpass 7000 pad 0 "$3" reverb "$2" 60 70 0 0 -6 \
        fade h 0.002 "$3" "$(awk "BEGIN { print $3 / 2 }")"
    publish "$work/wet.wav" "effects/$1" 'RMS Pk' $effect_db
}

render_scored_effects() {
    local score=content/Scores/effects.abc number name reverberance seconds
    awk -F: '/^X:/ { number = $2 } /^T:/ { name = $2 } /^N:/ { print number, name, $2 }' $score |
        while read -r number name reverberance seconds; do
            compile $score "$number"
            synthesise "$work/score.mid"
            finish_effect "$name" "$reverberance" "$seconds"
        done
}

# render_rustle NAME SECONDS SOX_EFFECT...: a swell of filtered noise.
render_rustle() {
    sox -r $rate -n "$work/dry.wav" synth "$2" pinknoise gain -6 "${@:3}" fade q 0.04 "$2" "$(awk "BEGIN { print $2 * 0.7 }")"
    finish_effect "$1" 10 0.4
}

# render_meow NAME HERTZ SECONDS
render_meow() {
    awk -v pitch="$2" -v seconds="$3" -f scripts/sound/meow.awk | sox -t dat - "$work/dry.wav"
    finish_effect "$1" 25 1.2
}

mkdir -p content/Audio/{music,effects}
for score in content/Scores/music/*.abc; do render_music "$score"; done
render_scored_effects
render_rustle swipe 0.16 bandpass 1500 1q lowpass 3000
render_rustle push_1 0.28 bandpass 390 2q tremolo 31 60
render_rustle push_2 0.26 bandpass 440 2q tremolo 37 60
render_meow meow_1 784 0.6
render_meow meow_2 880 0.42
