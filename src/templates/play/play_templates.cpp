/*
 * Ties each builder from play_recipes.h to the name under which its template is found. The names
 * are plain strings, so a changed one has to be changed wherever it is looked up.
 */
#include "templates/play/play_templates.h"

#include "host/scene/templates.h"
#include "templates/play/play_recipes.h"

namespace marivole {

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
