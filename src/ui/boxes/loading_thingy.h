#pragma once

#include <vector>

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "ui/windows/window.h"

namespace marivole {

/// The loading indicator: a window that loops a few pictures.
class LoadingThingy : public WindowA {
public:
    Ref<Image> indicator;
    Ref<Text> message;
    std::vector<const Sprite*> frames;
    float framesPerSecond = 25;

    void OnCancelPressed() { Close(0); }

    void OnStart() override;
    void OnUpdate() override;

private:
    float timer = 0;
    size_t frame = 0;
};

}  // namespace marivole
