#include "ui/boxes/loading_thingy.h"

#include "host/core/time.h"

namespace marivole {

// Without its picture it has nothing to loop, and stays as it is.
void LoadingThingy::OnStart() {
    WindowA::OnStart();
    if (frames.empty() || !Expect(indicator.get(), entity(), "indicator")) return;
    indicator->sprite = frames.front();
}

void LoadingThingy::OnUpdate() {
    WindowA::OnUpdate();
    if (frames.empty() || !indicator) return;
    timer += Time::delta();
    if (timer < 1 / framesPerSecond) return;
    timer -= 1 / framesPerSecond;
    frame = (frame + 1) % frames.size();
    indicator->sprite = frames[frame];
}

}  // namespace marivole
