/*
 * Keeps the placement relative to the parent and derives the one in the world from it. Setters
 * store the local value and mark the matrices of the subtree stale; `RefreshWorld` rebuilds a
 * matrix when it is next read, ancestors first. World rotation, world scale and `ToLocal` walk up
 * the parents instead and use no cached matrix.
 */
#include "host/scene/entity.h"

namespace marivole {

void Entity::setLocalPosition(Vec3 position) {
    if (position == _position) return;
    _position = position;
    InvalidateWorld();
}

void Entity::setLocalRotation(Quat rotation) {
    if (rotation == _rotation) return;
    // `ToLocal` undoes the rotation by its conjugate, which is the inverse only at unit length.
    _rotation = glm::normalize(rotation);
    InvalidateWorld();
}

void Entity::setLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    InvalidateWorld();
}

void Entity::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Entity::rotation() const {
    return _parent ? _parent->rotation() * _rotation : _rotation;
}

void Entity::setRotation(Quat rotation) {
    // Under a parent turned 90 degrees about an axis, a world turn of 120 about the same axis is
    // stored as 30.
    setLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

Vec3 Entity::worldScale() const {
    return _parent ? _parent->worldScale() * _scale : _scale;
}

// Undone step by step rather than through an inverse matrix, so that a flattened axis spoils only itself.
Vec3 Entity::ToLocal(Vec3 worldPoint) const {
    // For an unrotated root at 10 with scale 2, a world point at 16 gives (16 - 10) / 2 = 3.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(_rotation) * (inParent - _position);
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, _scale.x), unscale(scaled.y, _scale.y), unscale(scaled.z, _scale.z)};
}

// A stale entity has only stale descendants, which ends the walk early.
void Entity::InvalidateWorld() {
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (Entity* child : _children) child->InvalidateWorld();
}

void Entity::RefreshWorld() const {
    Mat4 local = glm::mat4_cast(_rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(_position, 1);
    _localToWorld = _parent ? _parent->localToWorld() * local : local;
    _worldIsStale = false;
}

}  // namespace marivole
