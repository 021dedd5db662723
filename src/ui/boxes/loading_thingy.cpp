#include "ui/boxes/loading_thingy.h"

#include "host/core/time.h"

namespace marivole {

void LoadingThingy::OnStart() {
    WindowA::OnStart();
    if (!frames.empty()) indicator->sprite = frames.front();
}

void LoadingThingy::OnUpdate() {
    WindowA::OnUpdate();
    if (frames.empty()) return;
    timer += Time::delta();
    if (timer < 1 / framesPerSecond) return;
    timer -= 1 / framesPerSecond;
    frame = (frame + 1) % frames.size();
    indicator->sprite = frames[frame];
}

}  // namespace marivole
