#pragma once

#include <functional>

#include "screens/hud/dress_for_chapter.h"
#include "templates/landscapes/palettes.h"

namespace marivole {

using ChapterColor = std::function<Color(const ChapterPalette&)>;

/// Gives the graphic of an entity a colour from the palette of whichever chapter is played.
DressForChapter& TintByChapter(Entity& entity, const ChapterColor& colorOf);
/// Makes the widget of an entity fade to nothing while it is not active.
void VanishWhenInactive(Entity& entity);
/// The cat, asleep on the upper edge of a panel.
void AddRestingCat(Entity& panel);

}  // namespace marivole
