#pragma once

#include "board/block.h"

namespace marivole {

/// A wall. Its children "Left", "Right", "Top" and "Bottom" show only toward a neighbour that is not a wall.
class Wall : public Block {
public:
    void CheckNeighbours();
    void CheckCompleteness() {}

    void Refresh() override { CheckNeighbours(); }
    void OnGamePreStart() override;

    void OnStart() override;
    void OnUpdate() override;

private:
    void FindFaces();
    void ShowFaceToward(Entity* face, Vec3 side);

    Ref<Entity> _wallLeft;
    Ref<Entity> _wallRight;
    Ref<Entity> _wallTop;
    Ref<Entity> _wallBottom;
};

}  // namespace marivole
