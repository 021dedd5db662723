#pragma once

#include "host/physics/collider.h"

namespace marivole {

class Block;

/// Keeps its entity on the grid, whose cell centres lie at (k + 0.5) cells. Every block gets one when it starts.
class SnapToGrid : public Component {
public:
    bool snapToGrid = true;
    /// Also stands its collider on the plane y = 0.
    bool snapOnGround = false;
    /// Snaps the local position to the grid's lines, not the world position to the cells' centres.
    bool useLocal = false;

    /// Leaves y as it is.
    static Vec3 Snap(Vec3 to, bool local = false);
    /// Stands a block on the ground cell under it, when both have a collider.
    static void SnapToGround(Block& block);

    Vec3 GetGridPosition(Vec3 to) const;
    /// True only while it is moving its entity.
    bool hasChanged() const { return _hasChanged; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool _hasChanged = false;
    Ref<Collider> _myCollider;
};

}  // namespace marivole
