#pragma once

#include <vector>

#include "host/canvas/image.h"
#include "session/game_session.h"

namespace marivole {

/// Dresses the graphic of its entity for the current chapter. Both lists are in chapter order, and may be empty.
class DressForChapter : public Component {
public:
    std::vector<Color> colors;
    /// For an image.
    std::vector<const Sprite*> sprites;
    /// The run-long variable that says which chapter that is.
    const int* chapter = &GameSession::currentChapter;

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

private:
    int _shownChapter = -1;
};

}  // namespace marivole
