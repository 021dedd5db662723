#pragma once

#include <string_view>

#include "host/scene/entity.h"
#include "templates/landscapes/palettes.h"

namespace marivole {

// Still pictures of a chapter, for the interface. Each fills the rectangle of its root.

/// The children in an arched window. Chapters count from 1.
void BuildChapterCard(Entity& root, size_t number);
/// A sky over ranges of hills, with the sprite `tree` on one of them.
void BuildChapterBackground(Entity& root, const ChapterPalette& palette, std::string_view tree);

}  // namespace marivole
