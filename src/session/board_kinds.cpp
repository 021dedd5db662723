/*
 * Translates block types and player kinds to their names, and block names back to types, through
 * tables indexed by the enumerator's number.
 */
#include "session/board_kinds.h"

#include <algorithm>
#include <array>
#include <span>

namespace marivole {
namespace {

using Names = std::span<const std::string_view>;

// The order must match BlockType: "Trap" stands at position 4 because BlockType::Trap is 4. A name
// added or moved in one place only would shift the meaning of those after it.
constexpr auto kBlockTypeNames = std::to_array<std::string_view>(
    {"Undefined", "Ground", "Spawn", "Finish", "Trap", "Portal", "Button", "Piston", "Default", "Door", "Wall",
     "MovableBox", "Crumbling", "Waypoints", "Tutorial", "Player", "PushButton", "Narration"});
constexpr auto kPlayerKindNames = std::to_array<std::string_view>({"Boy", "Girl", "Bot"});

template <typename Enum>
std::string_view NameIn(Names names, Enum value) {
    // The bounds check matters because a number cast to the enum need not have an enumerator.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <typename Enum>
std::optional<Enum> ValueIn(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view NameOf(BlockType type) {
    return NameIn(kBlockTypeNames, type);
}

std::string_view NameOf(PlayerKind kind) {
    return NameIn(kPlayerKindNames, kind);
}

std::optional<BlockType> ParseBlockType(std::string_view name) {
    return ValueIn<BlockType>(kBlockTypeNames, name);
}

}  // namespace marivole
