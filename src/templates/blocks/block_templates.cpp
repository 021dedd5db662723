/*
 * Registers the block recipes under their "Blocks/" paths, and defines here the spawn cells and
 * the waypoints, which are little more than a component, an icon and some settings. The spawn
 * cells differ by character, icon and name, so one function makes a recipe for each.
 */
#include "templates/blocks/block_templates.h"

#include "board/blocks/spawner.h"
#include "host/scene/templates.h"
#include "rules/bots/ai_waypoints.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

// The recipe captures the views, not the characters behind them, so the arguments must outlive the
// registered recipe. String literals do.
Templates::Recipe SpawnCell(std::string_view character, std::string_view icon, std::string_view nameKey) {
    return [=](Entity& root) {
        auto& spawner = root.Add<Spawner>();
        spawner.blockType = BlockType::Spawn;
        spawner.sourcePrefab = root.name;
        // The lookup sits inside the recipe because blocks are registered before characters; done
        // while registering, it would come too early.
        spawner.playerToSpawn = Templates::Find(character);
        spawner.editorObject = &AddFlatArt(root, "Marker");
        AddPart(*spawner.editorObject, "Portrait", icon, BoardOrder::kFlatPieces);
        AddIcon(root, icon, std::string(nameKey));
    };
}

// Waypoints get no art, collider or highlight, only an icon, since they do not go through
// AddPiece.
void MakeWaypoints(Entity& root) {
    auto& path = root.Add<AIWaypoints>();
    path.blockType = BlockType::Waypoints;
    path.sourcePrefab = root.name;
    path.ignoreOnGamePlay = true;
    AddIcon(root, "icons/waypoints", "BLOCK_WAYPOINTS");
}

}  // namespace

// A record that names no template gets the first of its type.
void RegisterBlockTemplates() {
    // Keep the order of entries that share a type. SpawnBoy leads the four of type Spawn, Trap the
    // three of type Trap, and Obstacle comes before Raft and Pusher among those of type Default.
    Templates::Register("Blocks/GroundBlock", MakeGroundBlock);
    Templates::Register("Blocks/SpawnBoy", SpawnCell("Player", "icons/boy", "BLOCK_BOY"));
    Templates::Register("Blocks/SpawnGirl", SpawnCell("PlayerGirl", "icons/girl", "BLOCK_GIRL"));
    Templates::Register("Blocks/SpawnCat", SpawnCell("PlayerCat", "icons/cat", "BLOCK_CAT"));
    Templates::Register("Blocks/SpawnPatrol", SpawnCell("PlayerPatrol", "icons/cat", "BLOCK_CAT"));
    Templates::Register("Blocks/Finish", MakeFinish);
    Templates::Register("Blocks/Wall", MakeWall);
    Templates::Register("Blocks/Obstacle", MakeObstacle);
    Templates::Register("Blocks/MovableBox", MakeMovableBox);
    Templates::Register("Blocks/Door", MakeDoor);
    Templates::Register("Blocks/Button", MakeButton);
    Templates::Register("Blocks/PushButton", MakePushButton);
    Templates::Register("Blocks/Portal", MakePortal);
    Templates::Register("Blocks/Trap", MakeTrap);
    Templates::Register("Blocks/TimedTrap", MakeTimedTrap);
    Templates::Register("Blocks/StepTrap", MakeStepTrap);
    Templates::Register("Blocks/Raft", MakeRaft);
    Templates::Register("Blocks/Pusher", MakePusher);
    Templates::Register("Blocks/Waypoints", MakeWaypoints);
}

}  // namespace marivole
