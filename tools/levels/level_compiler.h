#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/files/bytes.h"
#include "levels/level_source.h"
#include "session/board_kinds.h"

namespace marivole::levels {

/// The level file of a source. It is written by the game's own writer from bare blocks that never run, so it needs
/// neither templates nor art. Throws `SourceError` for a level that the format cannot hold.
Bytes CompileLevel(const LevelSource& source);

/// The types of a level's blocks, each once.
std::vector<BlockType> IngredientsOf(const LevelSource& source);

/// For each level of a chapter, its ingredients.
using ChapterIngredients = std::vector<std::vector<BlockType>>;

/// The text of the resource "Levels/chapters".
std::string WriteChapterList(std::span<const ChapterIngredients> chapters);

}  // namespace marivole::levels
