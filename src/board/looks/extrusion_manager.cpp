/*
 * Keeps an extruded sprite aligned while its entity moves or turns. OnStart finds the sprite and
 * its material, and OnUpdate refreshes the shader values and the holder's offset only after a
 * noticeable change.
 */
#include "board/looks/extrusion_manager.h"

#include "host/graphics/renderer.h"
#include "rules/the_game.h"
#include "scenery/meshes/extruded_sprite.h"

namespace marivole {
namespace {

/// In world units, and in degrees.
constexpr float kLeastChange = 0.1f;

}  // namespace

void ExtrusionManager::OnStart() {
    _extrudedSprite = entity().FindBelow<ExtrudedSprite>();
    auto* renderer = _extrudedSprite ? _extrudedSprite->entity().Get<Renderer>() : nullptr;
    if (renderer) _extrusionMaterial = renderer->ownMaterial();
}

void ExtrusionManager::OnUpdate() {
    if (!_extrudedSprite) return;
    if (!_extrusionMaterial || !TheGame::Instance) return _extrudedSprite->entity().setActive(false);
    // Taken once and then kept, even if the ground changes later.
    if (!_mapCenter) _mapCenter = TheGame::Instance->blocks.GetGroundCenter(Blocks::kAllStages);

    const Vec3 position = entity().position();
    const Vec3 angles = ToEuler(entity().rotation());
    // The stored pose changes only when this test passes, so slow drift adds up until it counts.
    // The first update passes because kNever is far from any usual pose.
    if (std::max(glm::distance(position, _prevPosition), glm::distance(angles, _prevAngles)) <= kLeastChange) return;
    _prevPosition = position;
    _prevAngles = angles;
    PointExtrusion();
}

void ExtrusionManager::PointExtrusion() {
    const float extrusion = _extrudedSprite->extrusion;
    _extrusionMaterial->SetVector("_ExtrusionDir", Vec4(kForward, 0));
    _extrusionMaterial->SetFloat("_Extrusion", extrusion);
    if (Entity* holder = _extrudedSprite->entity().parent()) {
        // The inverse rotation expresses the world's forward direction in the entity's own space,
        // which cancels the entity's turn. The holder keeps its height.
        const Vec3 view = glm::inverse(entity().rotation()) * kForward;
        holder->setLocalPosition(AtHeight(view * extrusion, holder->localPosition().y));
    }
}

}  // namespace marivole
