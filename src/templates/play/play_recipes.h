/*
 * Declares the builders that fill a given root entity with the play screen, its dust, boxes or
 * passing announcements.
 */
#pragma once

#include "templates/ui/dressing.h"

namespace marivole {

void BuildPlayScreen(Entity& root);
void BuildSceneDust(Entity& root);

void BuildPausedBox(Entity& root);
void BuildWonBox(Entity& root);
void BuildSolutionsBox(Entity& root);

void BuildChapterTitles(Entity& root);
void BuildLevelStartedSquare(Entity& root);
void BuildLevelTopMessage(Entity& root);

}  // namespace marivole
