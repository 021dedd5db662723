# Plays a score less like a machine: filters the text form of a MIDI file (see midicsv), and writes the length of the
# piece, in seconds, to `length_file`.

BEGIN {
    FS = OFS = ", "
    LATEST_TICKS = 9
    UNEVENNESS = 6
    RING_OUT_BEATS = 12
    MIDDLE_C = 60
    PEDAL = 64
    TEMPO_TRACK = 1
    seed = 1
}

# From 0 to 1. The built-in generator differs between versions of awk.
function chance() {
    seed = seed * 16807 % 2147483647
    return seed / 2147483647
}

# Written dynamics are narrowed, as music to think by must not startle. A line swells as it rises and leans on the beat.
function touch(written, pitch, tick) {
    return int(30 + written / 2 + (pitch - MIDDLE_C) / 5 + (tick % beat ? -2 : 1) + (chance() - 0.5) * UNEVENNESS)
}

function lift_pedal() {
    print $1, $2, "Control_c", pedalled, PEDAL, 0
}

function advance_clock(tick) {
    seconds += (tick - clock) / beat * seconds_per_beat
    clock = tick
}

$3 == "Header" { beat = $6 }
$3 == "Start_track" { previous = 0 }
$3 == "Tempo" {
    advance_clock($2)
    seconds_per_beat = $4 / 1e6
}
$3 == "Note_on_c" && $6 > 0 {
    $6 = touch($6, $5, $2 - 1)  # abc2midi starts every note one tick late.
    $2 += int(chance() * LATEST_TICKS)
}
# A score only marks where the pedal goes down. It comes up just before, and at the end.
$3 == "Control_c" && $5 == PEDAL {
    pedalled = $4
    lift_pedal()
}
$3 == "End_track" && $1 != TEMPO_TRACK {
    last = $2
    if (pedalled != "") lift_pedal()
    pedalled = ""
    $2 += RING_OUT_BEATS * beat
}
$1 > 0 {
    if ($2 < previous) $2 = previous
    previous = $2
}
{ print }

END {
    advance_clock(last - last % beat)
    printf "%.3f\n", seconds > length_file
}
