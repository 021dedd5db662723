#include "board/level_file/level_cast.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "board/blocks/finishing_point.h"
#include "board/blocks/moving_platform.h"
#include "board/blocks/spawner.h"
#include "board/grid.h"
#include "board/grid_creator.h"
#include "board/level_file/table_load_save.h"
#include "board/snap_to_grid.h"
#include "host/scene/templates.h"
#include "rules/player.h"
#include "rules/the_game.h"
#include "session/game_session.h"

namespace marivole {
namespace {

using DataTypes = SerializerSimple::DataTypes;

/// The game spawns the characters of this stage when a level begins.
constexpr std::uint8_t kFirstStage = 0;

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

/// A ground cell as the board builds it: where it stands once it has snapped to the grid, and its stage.
struct GroundCell {
    Vec3 centre;
    std::uint8_t stage = 0;
};

/// Every block snaps to the centre of the grid's cell it stands in, and the game finds one at another's place from
/// there; so a piece is where it snaps to.
Vec3 CellOf(Vec3 position) {
    return AtHeight(SnapToGrid::Snap(position), 0);
}

bool SameCell(Vec3 a, Vec3 b) {
    return WithinHalfCell(a, b);
}

/// The cells that the board builds from the ground's grid, but for its empty ones.
std::vector<GroundCell> GroundCellsOf(const TableDescription& tdesc) {
    const int columns = std::min<int>(tdesc.groundWidth, GridCreator::kMaxSteps);
    const int rows = std::min<int>(tdesc.groundHeight, GridCreator::kMaxSteps);
    const auto index = [columns, rows](std::uint8_t x, std::uint8_t z) -> std::optional<size_t> {
        if (x >= columns || z >= rows) return std::nullopt;
        return size_t{x} + size_t{z} * static_cast<size_t>(columns);
    };
    const Vec3 corner = GridCreator::Corner(columns, rows, {tdesc.groundCenterX, 0, tdesc.groundCenterZ});
    std::vector<GroundCell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back({CellOf(GridCreator::CellPosition(corner, column, row))});
        }
    }
    std::vector<bool> empty(cells.size());
    for (size_t at = 0; at + 1 < tdesc.emptyGroundBlocksXZ.size(); at += 2) {
        if (const auto cell = index(tdesc.emptyGroundBlocksXZ[at], tdesc.emptyGroundBlocksXZ[at + 1])) {
            empty[*cell] = true;
        }
    }
    for (size_t at = 0; at + 2 < tdesc.stageValuesForGround.size(); at += 3) {
        if (const auto cell = index(tdesc.stageValuesForGround[at], tdesc.stageValuesForGround[at + 1])) {
            cells[*cell].stage = tdesc.stageValuesForGround[at + 2];
        }
    }
    std::vector<GroundCell> built;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (!empty[cell]) built.push_back(cells[cell]);
    }
    return built;
}

/// A piece stands on its ground when a cell of its own stage lies under it, or a platform that carries it.
bool StandsOnGround(const Piece& piece, std::span<const GroundCell> ground, std::span<const Vec3> platforms) {
    const Vec3 cell = CellOf(piece.position);
    const auto under = [&](const GroundCell& ground) {
        return SameCell(ground.centre, cell) && ground.stage == piece.stage;
    };
    return std::ranges::any_of(ground, under) || std::ranges::any_of(platforms, std::bind_front(SameCell, cell));
}

/// A character that comes out when the level begins: where it starts, and whether it is the boy or the girl.
struct Character {
    Vec3 cell;
    bool child = false;
};

/// The start decides the game before a move: the children stand on finishes, or two characters on one cell, where
/// the game kills them at once.
std::string WhatTheStartDecides(std::span<const Character> characters, std::span<const Vec3> finishes) {
    for (auto one = characters.begin(); one != characters.end(); ++one) {
        const auto other = std::find_if(one + 1, characters.end(),
                                        [one](const Character& other) { return SameCell(other.cell, one->cell); });
        if (other == characters.end()) continue;
        if (one->child && other->child) return "two children start on one cell";
        return one->child || other->child ? "a child starts on a cat's cell" : "two cats start on one cell";
    }
    std::vector<Vec3> children;
    for (const Character& character : characters) {
        if (character.child) children.push_back(character.cell);
    }
    const auto onAFinish = [finishes](Vec3 cell) {
        return std::ranges::any_of(finishes, std::bind_front(SameCell, cell));
    };
    const bool won = !children.empty() && std::ranges::all_of(children, onAFinish);
    return won ? "it is won before a move, on the finishes where it begins" : "";
}

}  // namespace

std::string WhyItCannotBePlayed(BinaryReader br, const TableDescription& tdesc, std::span<const BlockRecord> records) {
    std::vector<std::pair<const Block*, Piece>> cast;
    std::vector<Vec3> platforms;
    for (const BlockRecord& record : records) {
        const Block* prefab = PrefabOf(record);
        if (!prefab && IsCast(record.type)) {
            const std::string named = record.templateName.empty() ? "" : fmt::format(" \"{}\"", record.templateName);
            return fmt::format("its {}{} has no template", NameOf(record.type), named);
        }
        if (!prefab) continue;
        if (IsCast(*prefab)) cast.emplace_back(prefab, PieceOf(br, record, *prefab));
        if (dynamic_cast<const MovingPlatform2*>(prefab))
            platforms.push_back(CellOf(PieceOf(br, record, *prefab).position));
    }

    const std::vector<GroundCell> ground = GroundCellsOf(tdesc);
    std::vector<Character> characters;
    std::vector<Vec3> finishCells;
    for (const auto& [prefab, piece] : cast) {
        if (!StandsOnGround(piece, ground, platforms)) {
            return fmt::format("its {} at {},{} lies off its ground", prefab->entity().name, piece.position.x,
                               piece.position.z);
        }
        if (SpawnedBy(*prefab) && piece.stage == kFirstStage) {
            characters.push_back({CellOf(piece.position), IsChild(*prefab)});
        }
        if (IsFinish(*prefab)) finishCells.push_back(CellOf(piece.position));
    }
    return WhatTheStartDecides(characters, finishCells);
}

std::string WhoTheLevelLacks(const TableDescription& tdesc) {
    std::vector<const Spawner*> spawners;
    for (const Ref<Block>& block : tdesc.blocks) {
        if (const auto* spawner = dynamic_cast<const Spawner*>(block.get())) spawners.push_back(spawner);
    }
    // As the game brings them out: a second cell of one child makes the other child. Those of a later stage come out
    // only when a script calls them.
    const std::vector<std::string> names = TheGame::SpawnedTemplates(spawners);
    bool boy = false;
    bool girl = false;
    for (size_t i = 0; i < spawners.size(); ++i) {
        const bool comesOut = spawners[i]->stage == kFirstStage && !names[i].empty();
        const Entity* spawned = comesOut ? Templates::Find(names[i]) : nullptr;
        const Player* character = spawned ? spawned->Get<Player>() : nullptr;
        boy |= character && character->kind == Player::Kind::Boy;
        girl |= character && character->kind == Player::Kind::Girl;
    }
    if (!boy) return "it has no boy";
    if (!girl) return "it has no girl";
    return {};
}

}  // namespace marivole
