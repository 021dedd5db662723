#include "board/level_file/level_cast.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "board/blocks/finishing_point.h"
#include "board/blocks/spawner.h"
#include "board/level_file/table_load_save.h"
#include "rules/player.h"
#include "session/game_session.h"

namespace marivole {
namespace {

using DataTypes = SerializerSimple::DataTypes;

/// The game spawns the characters of this stage when a level begins.
constexpr std::uint8_t kFirstStage = 0;

/// Column and row of the ground's grid.
using GridCell = std::pair<long, long>;

/// What a record makes of its template, as far as the game's start depends on it.
struct Piece {
    Vec3 position;
    std::uint8_t stage = 0;
};

/// Who comes out of a spawn cell; none for other blocks.
const Player* SpawnedBy(const Block& block) {
    const auto* spawn = dynamic_cast<const Spawner*>(&block);
    return spawn && spawn->playerToSpawn ? spawn->playerToSpawn->Get<Player>() : nullptr;
}

/// The spawn cell of the boy or the girl.
bool IsChild(const Block& prefab) {
    const Player* character = SpawnedBy(prefab);
    return character && character->kind != Player::Kind::Bot;
}

bool IsFinish(const Block& prefab) {
    return dynamic_cast<const FinishingPoint*>(&prefab) != nullptr;
}

/// Pieces that the game cannot do without, which are never skipped.
bool IsCast(const Block& prefab) {
    return dynamic_cast<const Spawner*>(&prefab) || IsFinish(prefab);
}

bool IsCast(BlockType type) {
    return type == BlockType::Spawn || type == BlockType::Finish;
}

const Block* PrefabOf(const BlockRecord& record) {
    return record.templateName.empty() ? TableLoadSave::FindPrefabByType(record.type)
                                       : TableLoadSave::FindPrefabByName(record.templateName);
}

// Each record of the block's class is read into the same component in turn, so the last one has the final say.
Piece PieceOf(BinaryReader& br, const BlockRecord& record, const Block& prefab) {
    Piece piece{prefab.entity().localPosition(), prefab.stage};
    const ComponentRecord* own = nullptr;
    for (const ComponentRecord& component : record.components) {
        if (component.className == prefab.className()) own = &component;
    }
    if (!own) return piece;
    const auto read = [&br, own](std::string_view key, DataTypes type) {
        return SerializerSimple::SeekValue(br, own->values, key, type);
    };
    // A key that is missing reads as zero.
    piece.position.x = read("px", DataTypes::Float) ? br.ReadFloat() : 0;
    piece.position.z = read("pz", DataTypes::Float) ? br.ReadFloat() : 0;
    piece.stage = read("stage", DataTypes::Byte) ? br.ReadByte() : 0;
    return piece;
}

/// The cell of the ground's grid under a point of the table; none beyond the grid. As the cell lookups do, it counts
/// the half cell around each centre, bounds included.
std::optional<GridCell> GroundCellUnder(const TableDescription& tdesc, Vec3 position) {
    const auto along = [](float at, float center, int cells) -> std::optional<long> {
        if (cells == 0) return std::nullopt;
        const double fromFirstCentre = (double{at} - center) / GameSession::gridUnit + (cells - 1) / 2.0;
        if (std::abs(fromFirstCentre - (cells - 1) / 2.0) > cells / 2.0) return std::nullopt;
        return std::clamp(std::lround(fromFirstCentre), 0L, cells - 1L);
    };
    const auto column = along(position.x, tdesc.groundCenterX, tdesc.groundWidth);
    const auto row = along(position.z, tdesc.groundCenterZ, tdesc.groundHeight);
    if (!column || !row) return std::nullopt;
    return GridCell{*column, *row};
}

/// The children's start decides the game before a move: they stand on finishes, or two on one cell.
std::string WhatTheStartDecides(std::span<const GridCell> children, std::span<const GridCell> finishes) {
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (std::find(child + 1, children.end(), *child) != children.end()) return "two children start on one cell";
    }
    const auto onAFinish = [finishes](GridCell cell) { return std::ranges::count(finishes, cell) > 0; };
    const bool won = !children.empty() && std::ranges::all_of(children, onAFinish);
    return won ? "it is won before a move, on the finishes where it begins" : "";
}

}  // namespace

std::string WhyItCannotBePlayed(BinaryReader br, const TableDescription& tdesc, std::span<const BlockRecord> records) {
    std::vector<GridCell> childCells;
    std::vector<GridCell> finishCells;
    for (const BlockRecord& record : records) {
        const Block* prefab = PrefabOf(record);
        if (!prefab && IsCast(record.type)) {
            const std::string named = record.templateName.empty() ? "" : fmt::format(" \"{}\"", record.templateName);
            return fmt::format("its {}{} has no template", NameOf(record.type), named);
        }
        if (!prefab || !IsCast(*prefab)) continue;

        const Piece piece = PieceOf(br, record, *prefab);
        const std::optional<GridCell> cell = GroundCellUnder(tdesc, piece.position);
        if (!cell) {
            return fmt::format("its {} at {},{} lies off its ground", prefab->entity().name, piece.position.x,
                               piece.position.z);
        }
        if (IsChild(*prefab) && piece.stage == kFirstStage) childCells.push_back(*cell);
        if (IsFinish(*prefab)) finishCells.push_back(*cell);
    }
    return WhatTheStartDecides(childCells, finishCells);
}

std::string WhoTheLevelLacks(const TableDescription& tdesc) {
    const auto spawns = [&tdesc](Player::Kind kind) {
        return std::ranges::any_of(tdesc.blocks, [kind](const Ref<Block>& block) {
            const Player* character = block ? SpawnedBy(*block) : nullptr;
            return character && character->kind == kind;
        });
    };
    if (!spawns(Player::Kind::Boy)) return "it has no boy";
    if (!spawns(Player::Kind::Girl)) return "it has no girl";
    return {};
}

}  // namespace marivole
