#pragma once

#include "levels/solver.h"

namespace marivole::levels {

inline constexpr int kChapterCount = 5;
inline constexpr int kLevelsPerChapter = 25;

/// "c01l01" for the first level, whose index over all chapters is 0.
std::string LevelName(int index);

/// Every level of the game, in order. Throws `SourceError`.
std::vector<LevelSource> ReadAllLevels(const std::filesystem::path& folder);

/// What is wrong with a level as a puzzle, wherever in the game it stands; one sentence for each fault.
std::vector<std::string> CheckPuzzle(const LevelSource& level);

/// Checks each puzzle, and the game's levels as a course: what comes when, repeats, and the rise in difficulty.
std::vector<std::string> CheckCourse(const std::vector<LevelSource>& levels);

/// Whether the level can be won without anybody ever stepping away from the finish that he or she ends on.
bool YieldsToStraightWalk(const GridBoard& board);

}  // namespace marivole::levels
