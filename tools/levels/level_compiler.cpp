/*
 * Turns parsed levels into what the game loads: the bytes of a level file and the JSON list of
 * chapters. Compiling makes one child object for each source block under an inactive parent, and
 * only when all blocks exist turns the indices of targets and narrations into pointers. The blocks
 * keep the order of the source throughout, because those indices count on it. The finished table
 * is then saved to memory and the objects are destroyed. The chapter list uses the same mapping
 * from piece to block type as the blocks do.
 */
#include "levels/level_compiler.h"

#include <algorithm>

#include "board/blocks/door.h"
#include "board/blocks/finishing_point.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/moving_platform.h"
#include "board/blocks/plain_blocks.h"
#include "board/blocks/portal.h"
#include "board/blocks/spawner.h"
#include "board/blocks/trigger_block.h"
#include "board/blocks/wall.h"
#include "board/grid.h"
#include "board/level_file/table_load_save.h"
#include "board/reactions/state_changers.h"
#include "host/files/json.h"
#include "rules/bots/ai_waypoints.h"
#include "story/narration/narration_block.h"
#include "story/tutorials/tutorial_block.h"

namespace marivole::levels {
namespace {

constexpr int kContentVersion = 1;

// The halves move the point from the cell's corner to its middle, so cell (3, 0) gives the steps
// (3.5, 0, 0.5).
Vec3 CenterOf(Cell cell) {
    return Stepped(Vec3(0), Vec3(cell.x, 0, cell.z) + Vec3(0.5f, 0, 0.5f));
}

Block::BlockState StateOf(bool on) {
    return on ? Block::State_On : Block::State_Off;
}

// Pieces that share a type are listed by hand. A template name that parses to no type becomes
// Default without an error, so a new piece named differently from its type needs a case here.
BlockType TypeOf(Piece piece) {
    switch (piece) {
        case Piece::SpawnBoy:
        case Piece::SpawnGirl:
        case Piece::SpawnCat:
        case Piece::SpawnPatrol: return BlockType::Spawn;
        case Piece::TimedTrap:
        case Piece::StepTrap: return BlockType::Trap;
        // The other templates are named after their type, if they have one of their own.
        default: return ParseBlockType(TemplateName(piece)).value_or(BlockType::Default);
    }
}

Block& AddDoor(Entity& object, const BlockSource& source) {
    auto& door = object.Add<Door>();
    door.movingDuration = source.duration;
    return door;
}

// The timer and the trap sit on the same object. The trap is returned because it is the block
// whose common fields MakeBlock fills in.
Block& AddTimedTrap(Entity& object, const BlockSource& source) {
    auto& timer = object.Add<AutomaticStateChanger>();
    timer.defaultStateIsOn = source.on;
    timer.onDuration = source.onDuration;
    timer.offDuration = source.offDuration;
    timer.loop = source.loop;
    return object.Add<Trap>();
}

Block& AddStepTrap(Entity& object, const BlockSource& source) {
    auto& trip = object.Add<StateChangerOnEnter>();
    trip.delay = source.delay;
    trip.stateToSet = StateOf(source.setsOn);
    return object.Add<Trap>();
}

Block& AddPlatform(Entity& object, const BlockSource& source) {
    auto& platform = object.Add<MovingPlatform2>();
    platform.range = source.range;
    platform.movementDuration = source.duration;
    return platform;
}

Block& AddPath(Entity& object, const BlockSource& source) {
    for (const Waypoint& point : source.waypoints) {
        Entity& marker = object.AddChild("Waypoint");
        marker.setPosition(CenterOf(point.cell));
        marker.Add<AIWaypointWait>().wait = point.wait;
    }
    return object.Add<AIWaypoints>();
}

Block& AddTutorial(Entity& object, const BlockSource& source) {
    auto& tutorial = object.Add<TutorialBlock>();
    tutorial.areaSize = {source.areaWidth, source.areaDepth};
    tutorial.textToShow = source.text;
    tutorial.flagCondition = source.flag;
    return tutorial;
}

Block& AddNarration(Entity& object, const BlockSource& source) {
    auto& narration = object.Add<NarrationBlock>();
    for (const NarrationEvent& event : source.events) {
        NarrationBlock::EventDef& def = narration.events.emplace_back();
        def.Event = {static_cast<GameEvents::Sender>(event.sender), static_cast<GameEvents::EventType>(event.type),
                     event.args};
        def.hitCount = event.hitCount;
        def.narrationName = event.script;
    }
    return narration;
}

/// The stored components of the piece's template, with the source's values.
Block* AddComponents(Entity& object, const BlockSource& source) {
    // There is no default case and MakeBlock writes to the result at once, so a new piece needs
    // its own case here before it can be compiled.
    switch (source.piece) {
        case Piece::SpawnBoy:
        case Piece::SpawnGirl:
        case Piece::SpawnCat:
        case Piece::SpawnPatrol: return &object.Add<Spawner>();
        case Piece::Finish: return &object.Add<FinishingPoint>();
        case Piece::Wall: return &object.Add<Wall>();
        case Piece::Obstacle: return &object.Add<Obstacle>();
        case Piece::MovableBox: return &object.Add<MovableBox>();
        case Piece::Door: return &AddDoor(object, source);
        case Piece::Button:
        case Piece::PushButton: return &object.Add<TriggerBlock>();
        case Piece::Portal: return &object.Add<Portal>();
        case Piece::Trap: return &object.Add<Trap>();
        case Piece::TimedTrap: return &AddTimedTrap(object, source);
        case Piece::StepTrap: return &AddStepTrap(object, source);
        case Piece::Raft:
        case Piece::Pusher: return &AddPlatform(object, source);
        case Piece::Waypoints: return &AddPath(object, source);
        case Piece::Tutorial: return &AddTutorial(object, source);
        case Piece::Narration: return &AddNarration(object, source);
    }
    return nullptr;
}

Block* MakeBlock(Entity& bench, const BlockSource& source, size_t index) {
    Entity& object = bench.AddChild(source.name);
    object.setPosition(CenterOf(source.cell));
    object.setRotation(AngleAxis(YawDegrees(source.facing), kUp));
    Block* block = AddComponents(object, source);
    block->blockType = TypeOf(source.piece);
    block->sourcePrefab = TemplateName(source.piece);
    // Identifiers start at 1. With at most 254 blocks they end at 254, so the cast to a byte does
    // not wrap.
    block->blockIdentifier = static_cast<std::uint8_t>(index + 1);
    block->state = StateOf(source.on);
    block->navigable = source.navigable;
    block->stage = static_cast<std::uint8_t>(source.stage);
    return block;
}

// Runs only after every block has been made, as a target may stand later in the list than the
// block that names it. The source's indices fit this list because both have the same order.
void Link(Block* block, const BlockSource& source, BlockList blocks) {
    auto* tutorial = dynamic_cast<TutorialBlock*>(block);
    if (source.narration) tutorial->narration = dynamic_cast<NarrationBlock*>(blocks[*source.narration].get());
    for (const int target : source.targets) {
        if (tutorial) tutorial->blocksToHighlight.push_back(blocks[target]);
        if (auto* button = dynamic_cast<TriggerBlock*>(block)) button->targets.push_back(blocks[target]);
        if (auto* portal = dynamic_cast<Portal*>(block)) portal->target = dynamic_cast<Portal*>(blocks[target].get());
    }
}

// Ground is stored sparsely: holes as pairs of x and z, and stages other than 0 as triples. A hole
// at (3, 1) adds the bytes 3, 1, and a ground cell at (2, 0) of stage 4 adds 2, 0, 4. A cell in
// neither list is present and has stage 0.
void DescribeGround(const LevelSource& source, TableDescription& level) {
    level.groundWidth = static_cast<std::uint8_t>(source.width);
    level.groundHeight = static_cast<std::uint8_t>(source.depth);
    level.groundCenterX = level.groundWidth * GameSession::gridUnit / 2;
    level.groundCenterZ = level.groundHeight * GameSession::gridUnit / 2;
    Bytes& holes = level.emptyGroundBlocksXZ;
    Bytes& stages = level.stageValuesForGround;
    for (std::uint8_t z = 0; z < level.groundHeight; ++z) {
        for (std::uint8_t x = 0; x < level.groundWidth; ++x) {
            const GroundCell cell = source.GroundAt({x, z});
            if (!cell.present) holes.insert(holes.end(), {x, z});
            if (cell.present && cell.stage != 0)
                stages.insert(stages.end(), {x, z, static_cast<std::uint8_t>(cell.stage)});
        }
    }
}

}  // namespace

Bytes CompileLevel(const LevelSource& source) {
    // Comes before any block is made, since MakeBlock squeezes the index into a byte. The element
    // at kMostBlocks is the first one too many, so the error names its line.
    if (source.blocks.size() > kMostBlocks) {
        throw SourceError(source.file, source.blocks[kMostBlocks].line, "a level holds at most 254 blocks");
    }
    TableDescription level;
    level.name = std::filesystem::path(source.file).stem().string();
    level.author = "Marivole";
    DescribeGround(source, level);
    for (const Direction move : source.solution) level.solutionSteps.push_back(static_cast<std::uint8_t>(move));

    Entity& bench = Entity::Create("Level being compiled");
    // Switched off before the first child is added, so no block is ever added under an active
    // object.
    bench.setActive(false);
    for (const BlockSource& block : source.blocks)
        level.blocks.emplace_back(MakeBlock(bench, block, level.numBlocks()));
    for (size_t i = 0; i < level.numBlocks(); ++i) Link(level.blocks[i], source.blocks[i], level.blocks);
    // Saving has to come before Destroy, since the table only refers to the blocks that belong to
    // the bench.
    Bytes file = TableLoadSave::SaveToMemory(level);
    bench.Destroy();
    return file;
}

// Types come in the order of their first block. Pieces that share a type count once: a Trap, a
// StepTrap and a second Trap give a single entry.
std::vector<BlockType> IngredientsOf(const LevelSource& source) {
    std::vector<BlockType> types;
    for (const BlockSource& block : source.blocks) {
        if (std::ranges::count(types, TypeOf(block.piece)) == 0) types.push_back(TypeOf(block.piece));
    }
    return types;
}

std::string WriteChapterList(std::span<const ChapterIngredients> chapters) {
    // The explicit array makes "chapters" an empty list, not null, when there are no chapters.
    // Likewise a level without blocks gets an empty list of its own below, so the entries of
    // "leveldetails" stay in step with the levels.
    Json list{{"version", kContentVersion}, {"chapters", Json::array()}};
    for (const ChapterIngredients& levels : chapters) {
        Json details = Json::array();
        for (const std::vector<BlockType>& types : levels) {
            Json& names = details.emplace_back(Json::array());
            for (const BlockType type : types) names.emplace_back(NameOf(type));
        }
        list["chapters"].push_back({{"levels", levels.size()}, {"bonus", 0}, {"leveldetails", details}});
    }
    return list.dump() + '\n';
}

}  // namespace marivole::levels
