#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/level_file/serializer_simple.h"
#include "board/level_file/table_description.h"

namespace marivole {

/// A component record as it stands in a level file: its class, and where each of its values lies.
struct ComponentRecord {
    std::string className;
    size_t valuesOffset = 0;
    std::vector<SerializerSimple::SignificantValue> values;
};

/// A block record as it stands in a level file, before any block is made from it.
struct BlockRecord {
    BlockType type = BlockType::Undefined;
    std::string templateName;
    std::vector<ComponentRecord> components;
};

/// Why the board that these records make could not be played, or nothing when it could. The boy, the girl, the cats
/// and the finishes are the cast of a level: a spawn cell or a finish whose template is missing cannot be left out as
/// a piece of scenery can, and each must stand on the ground. Nor may the start decide the game: all the children on
/// finishes, or two characters, a cat among them, on one cell. It reads the records' values from `br`, which holds the
/// whole file, and makes nothing.
std::string WhyItCannotBePlayed(BinaryReader br, const TableDescription& tdesc, std::span<const BlockRecord> records);

/// Why a board that was read cannot be a level of the game, or nothing when it can: a level needs a boy and a girl,
/// who come out when it begins.
/// A board built for a test or a tool may do with fewer children, so the reader leaves this to whoever plays it.
std::string WhoTheLevelLacks(const TableDescription& tdesc);

}  // namespace marivole
