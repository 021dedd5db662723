#pragma once

#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/scene/component.h"
#include "session/game_events.h"

namespace marivole {

/// The table of what is heard for each game event. Every row that matches plays.
class SoundScheme : public Component {
public:
    struct TrackInformation {
        GameEvents::EventType Event = GameEvents::EventType::None;
        /// When not empty, the event must carry exactly this.
        std::string args = {};
        AudioClip clip = {};
        /// Any of these may be played instead.
        std::vector<AudioClip> alternatives = {};
        float volume = 1;
        /// Music loops, and replaces the music that plays.
        bool isMusic = false;
    };

    float masterVolume = 1;
    std::vector<TrackInformation> tracks;

    /// Gives the blank rows that were added since the last time their full volume.
    void OnValidate() override;

private:
    size_t prevTracksSize = 0;
};

}  // namespace marivole
