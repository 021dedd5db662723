#include "story/narration/bubble_side.h"

#include "board/grid.h"
#include "host/graphics/camera.h"
#include "rules/the_game.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// How far a piece stands up out of its cell, on the screen.
constexpr float kStandingCells = 0.5f;

/// The desktop's rectangle around a piece standing on the cell at `position`.
Rect OutlineOf(const Camera& camera, Vec3 position) {
    const Vec3 halfCell = Vec3(0.5f, 0, 0.5f) * GameSession::gridUnit;
    const Vec2 nearCorner = Desktop::main()->WorldToDesktop(camera, position - halfCell);
    const Vec2 farCorner =
        Desktop::main()->WorldToDesktop(camera, Stepped(position + halfCell, kForward, kStandingCells));
    return Rect::Between(glm::min(nearCorner, farCorner), glm::max(nearCorner, farCorner));
}

float ShareHidden(Rect piece, Rect area) {
    const Rect hidden = piece.Intersection(area);
    const float whole = piece.width * piece.height;
    return whole > 0 ? hidden.width * hidden.height / whole : 0;
}

/// The spawn points stand under the characters, and the story's own blocks are not drawn.
bool IsDrawnPiece(const Block& block) {
    return block.entity().active() && !block.ignoreOnGamePlay && block.blockType != BlockType::Spawn;
}

}  // namespace

float PiecesHiddenBy(const TheGame& game, Rect area, const Entity& speaker) {
    if (!game.gameCamera || !Desktop::main()) return 0;
    float hidden = 0;
    for (const Block* block : game.blocks.items) {
        if (block && IsDrawnPiece(*block)) hidden += ShareHidden(OutlineOf(*game.gameCamera, block->position()), area);
    }
    for (const Player* player : game.players) {
        if (player && &player->entity() != &speaker) {
            hidden += ShareHidden(OutlineOf(*game.gameCamera, player->entity().position()), area);
        }
    }
    return hidden;
}

}  // namespace marivole
