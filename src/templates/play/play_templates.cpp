#include "templates/play/play_templates.h"

#include "host/scene/templates.h"
#include "screens/hud/dress_for_chapter.h"
#include "templates/play/play_recipes.h"
#include "ui/effects/inactive_effects.h"

namespace marivole {

void TintByChapter(Entity& entity, const ChapterColor& colorOf) {
    auto& dress = entity.Add<DressForChapter>();
    for (const ChapterPalette& palette : kChapterPalettes) dress.colors.push_back(colorOf(palette));
}

void VanishWhenInactive(Entity& entity) {
    entity.GetOrAdd<UiGroup>();
    entity.Add<FadeInactive>().inactiveAlpha = 0;
}

void RegisterPlayTemplates() {
    Templates::Register("UI/NormalPlayScreen", BuildPlayScreen);
    Templates::Register("UI/SceneDust", BuildSceneDust);
    Templates::Register("UI/GamePausedBox", BuildPausedBox);
    Templates::Register("UI/GameWonBoxEx", BuildWonBox);
    Templates::Register("UI/PresentFreeSolutions", BuildSolutionsBox);
    Templates::Register("UI/ChapterTitles", BuildChapterTitles);
    Templates::Register("UI/LevelStartedSquare", BuildLevelStartedSquare);
    Templates::Register("UI/LevelTopMessage", BuildLevelTopMessage);
}

}  // namespace marivole
