/*
 * Scales particle rates once, at creation, by how far the current level is through its chapter.
 */
#include "scenery/ambient/weather_by_progress.h"

#include "host/graphics/particle_system.h"
#include "scenery/ambient/ambient.h"

namespace marivole {

void WeatherByProgress::OnCreate() {
    const int chapter = GameSession::currentChapter;
    if (!AmbientLifeRuns(entity()) || chapter < 0 || chapter >= std::ssize(GameSession::chapters)) return;
    const int lastLevel = GameSession::chapters[chapter].levelCount - 1;
    // A chapter of one level keeps the full rate, and the division below is spared a zero.
    if (lastLevel <= 0) return;
    // In a chapter of nine levels, index 4 gives 0.5, and a gentlest of 0.25 then gives 0.625 of
    // the rate.
    const float progress = Clamp01(static_cast<float>(GameSession::currentPlaying) / static_cast<float>(lastLevel));
    for (ParticleSystem* weather : entity().FindAllBelow<ParticleSystem>())
        weather->rate *= Lerp(gentlest, 1.0f, progress);
}

}  // namespace marivole
