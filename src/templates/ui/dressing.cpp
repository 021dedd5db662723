/*
 * Small additions to entities that are made elsewhere: chapter colours, fading when inactive, and
 * a cat.
 */
#include "templates/ui/dressing.h"

#include "templates/ui/look.h"
#include "ui/effects/inactive_effects.h"

namespace marivole {

DressForChapter& TintByChapter(Entity& entity, const ChapterColor& colorOf) {
    auto& dress = entity.Add<DressForChapter>();
    // One colour for each chapter, in the order of kChapterPalettes. The function is called here,
    // not when a chapter starts.
    for (const ChapterPalette& palette : kChapterPalettes) dress.colors.push_back(colorOf(palette));
    return dress;
}

void VanishWhenInactive(Entity& entity) {
    // The entity may have a group already, as a button does.
    entity.GetOrAdd<UiGroup>();
    entity.Add<FadeInactive>().inactiveAlpha = 0;
}

void AddRestingCat(Entity& panel) {
    AddPicture(panel, "Cat", Spot::Top(-29, 150), "resting_cat");
}

}  // namespace marivole
