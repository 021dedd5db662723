/*
 * Gives blank rows added since the last validation a volume of 1; older rows may stay at 0.
 */
#include "ui/sound/sound_scheme.h"

namespace marivole {

void SoundScheme::OnValidate() {
    for (size_t row = prevTracksSize; row < tracks.size(); ++row) {
        TrackInformation& track = tracks[row];
        if (track.volume == 0 && track.Event == GameEvents::EventType::None && !track.clip) track.volume = 1;
    }
    prevTracksSize = tracks.size();
}

}  // namespace marivole
