/*
 * Shows or hides the four faces of a wall according to its neighbours. Faces are looked up by name
 * before each check at start and before play; later checks run when this wall has moved or is
 * refreshed.
 */
#include "board/blocks/wall.h"

namespace marivole {

void Wall::OnStart() {
    Block::OnStart();
    FindFaces();
    CheckNeighbours();
}

void Wall::OnGamePreStart() {
    Block::OnGamePreStart();
    FindFaces();
    CheckNeighbours();
}

void Wall::OnUpdate() {
    Block::OnUpdate();
    if (hasMoved()) Refresh();
}

void Wall::FindFaces() {
    _wallLeft = entity().Find("Left");
    _wallRight = entity().Find("Right");
    _wallTop = entity().Find("Top");
    _wallBottom = entity().Find("Bottom");
}

void Wall::CheckNeighbours() {
    ShowFaceToward(_wallLeft, kLeft);
    ShowFaceToward(_wallRight, kRight);
    ShowFaceToward(_wallTop, kForward);
    ShowFaceToward(_wallBottom, kBack);
}

void Wall::ShowFaceToward(Entity* face, Vec3 side) {
    if (!face) return;
    const Block* neighbour = GetNeighbour(side);
    // Without a root every face shows. With one, a side that has no neighbour is hidden just like
    // a side that meets another wall.
    face->setActive(!getRoot() || (neighbour && neighbour->blockType != BlockType::Wall));
}

}  // namespace marivole
