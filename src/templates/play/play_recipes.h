#pragma once

#include <functional>

#include "host/canvas/graphic.h"
#include "templates/landscapes/palettes.h"

namespace marivole {

void BuildPlayScreen(Entity& root);
void BuildSceneDust(Entity& root);

void BuildPausedBox(Entity& root);
void BuildWonBox(Entity& root);
void BuildSolutionsBox(Entity& root);

void BuildChapterTitles(Entity& root);
void BuildLevelStartedSquare(Entity& root);
void BuildLevelTopMessage(Entity& root);

using ChapterColor = std::function<Color(const ChapterPalette&)>;

/// Gives the graphic of an entity a colour from the palette of whichever chapter is played.
void TintByChapter(Entity& entity, const ChapterColor& colorOf);
/// Makes the widget of an entity fade to nothing while it is not active.
void VanishWhenInactive(Entity& entity);

}  // namespace marivole
