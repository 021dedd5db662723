#pragma once

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "ui/windows/game_screen.h"

namespace marivole {

class ChapterViewFinal;

/// The level screen: one chapter at a time, as a grid of level buttons over its landscape.
class LevelSelectScreenFinal : public GameScreen {
public:
    static void Show();
};

}  // namespace marivole
