#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/block.h"
#include "host/files/bytes.h"

namespace marivole {

/// What a level file holds; docs/level_file.md gives the format. The blocks belong to the scene.
struct TableDescription {
    static constexpr std::string_view kSignature = "MARIVOLE";
    static constexpr std::uint16_t CURRENT_VERSION = 5;
    static constexpr size_t kIdentifierLength = 32;

    std::string descriptor{kSignature};
    std::uint64_t crc = 0;
    std::uint16_t version = 1;
    std::string uniqueIdentifier = std::string(kIdentifierLength, '\0');
    std::uint16_t index = 0;
    std::uint8_t difficulty = 0;
    std::uint8_t stage = 0;
    std::string name = "UserGeneratedMap";
    std::string author = "Unnamed";

    std::uint8_t groundWidth = 0;
    std::uint8_t groundHeight = 0;
    float groundCenterX = 0;
    float groundCenterZ = 0;
    /// Column and row of each cell that has no ground.
    Bytes emptyGroundBlocksXZ;
    /// In file order; null where a record was skipped.
    std::vector<Ref<Block>> blocks;
    /// A direction index for each move; empty when the level has no solution.
    Bytes solutionSteps;
    /// Column, row and stage of each cell that is not on stage 0.
    Bytes stageValuesForGround;

    size_t emptyGroundBlocksCount() const { return emptyGroundBlocksXZ.size() / 2; }
    size_t numBlocks() const { return blocks.size(); }
    size_t numSolutionSteps() const { return solutionSteps.size(); }
    size_t numStageValuesForGround() const { return stageValuesForGround.size() / 3; }
};

}  // namespace marivole
