/*
 * Widens or heightens the sheet to the screen's aspect, never shrinking either side: an aspect of
 * 0.75 gives 720 by 960.
 */
#include "templates/landscapes/sheet.h"

#include "host/input/screen.h"

namespace marivole {

Vec2 Sheet::viewSize() {
    return glm::max(kSize, Vec2(kSize.y * Screen::aspect(), kSize.x / Screen::aspect()));
}

}  // namespace marivole
