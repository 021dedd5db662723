/*
 * Applies a colour and a sprite whenever the watched chapter changes.
 */
#include "screens/hud/dress_for_chapter.h"

#include <utility>

namespace marivole {

void DressForChapter::OnUpdate() {
    if (std::exchange(_shownChapter, *chapter) == *chapter) return;
    const auto index = static_cast<size_t>(_shownChapter);
    // Short lists repeat: with three colours, chapter index 5 takes entry 2.
    if (!colors.empty()) entity().Get<Graphic>()->color = colors[index % colors.size()];
    if (!sprites.empty()) entity().Get<Image>()->sprite = sprites[index % sprites.size()];
}

}  // namespace marivole
