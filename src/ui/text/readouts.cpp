/*
 * Fills labels with the application's version, once, and with a frame rate averaged over each
 * interval.
 */
#include "ui/text/readouts.h"

#include "host/core/log.h"
#include "host/core/time.h"
#include "session/game_session.h"

namespace marivole {

void VersionWidget::OnStart() {
    if (Text* label = entity().FindBelow<Text>()) label->text = "VERSION " + GameSession::GetAppVersion();
}

void FPSDisplay::OnStart() {
    fpsText = entity().Get<Text>();
    timeleft = updateInterval;
    if (fpsText) return;
    Log::Info("FPSDisplay needs a Text component!");
    // OnUpdate uses fpsText unchecked, so it must not run without one.
    setEnabled(false);
}

void FPSDisplay::OnUpdate() {
    timeleft -= Time::delta();
    // Rates are averaged per frame, not frames over time: at scale 1, frames of 0.01 and 0.03 s
    // give (100 + 33.33) / 2 = 66.67.
    accum += Time::scale / Time::delta();
    ++frames;
    if (timeleft > 0) return;
    fpsText->text = fmt::format("{:.2f} FPS", accum / frames);
    accum = frames = 0;
    timeleft = updateInterval;
}

}  // namespace marivole
