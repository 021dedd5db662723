# Writes a meow in SoX's text format: a voice that rises to `pitch` hertz and sinks again within `seconds`, heard
# through a mouth that opens from "m" by "ee" and "ah" to "oo".

function resonance(frequency, centre, width) {
    return 1 / (1 + ((frequency - centre) / width) ^ 2)
}

# From 0 up to 1 at `top` and down to 0, as `progress` goes from 0 to 1.
function arch(progress, top) {
    return sin(PI / 2 * (progress < top ? progress / top : (1 - progress) / (1 - top)))
}

BEGIN {
    PI = atan2(0, -1)
    RATE = 44100
    HARMONICS = 10
    print "; Sample Rate", RATE
    for (i = 0; i < seconds * RATE; i++) {
        time = i / RATE
        progress = time / seconds
        opening = arch(progress, 0.45)
        voice = pitch * (0.75 + 0.25 * arch(progress, 0.3)) * (1 + 0.008 * sin(2 * PI * 17 * time))
        phase += 2 * PI * voice / RATE
        sample = 0
        for (n = 1; n <= HARMONICS; n++) {
            jaw = resonance(n * voice, 600 + 1000 * opening ^ 2, 350)
            tongue = resonance(n * voice, 3400 - 2100 * progress, 450)
            sample += (jaw + opening * tongue) / n ^ 0.7 * sin(n * phase)
        }
        print time, 0.25 * arch(progress, 0.25) * sample
    }
}
