#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marivole {

/// What a block is. Level files store the numbers and the chapter list the names.
enum class BlockType : std::uint8_t {
    Undefined,
    Ground,
    Spawn,
    Finish,
    Trap,
    Portal,
    Button,
    Piston,
    Default,
    Door,
    Wall,
    MovableBox,
    Crumbling,
    Waypoints,
    Tutorial,
    Player,
    PushButton,
    Narration,
};

/// Who a character is. `Bot` is the cat.
enum class PlayerKind : std::uint8_t { Boy, Girl, Bot };

/// The enumerator's name, or nothing for a number that has none.
std::string_view NameOf(BlockType type);
std::string_view NameOf(PlayerKind kind);

/// Names are matched in exact case.
std::optional<BlockType> ParseBlockType(std::string_view name);

}  // namespace marivole
