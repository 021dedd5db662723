#pragma once

#include <vector>

#include "host/canvas/image.h"

namespace marivole {

/// Dresses the graphic of its entity for the current chapter. Both lists are in chapter order, and may be empty.
class DressForChapter : public Component {
public:
    std::vector<Color> colors;
    /// For an image.
    std::vector<const Sprite*> sprites;

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

private:
    int _shownChapter = -1;
};

}  // namespace marivole
