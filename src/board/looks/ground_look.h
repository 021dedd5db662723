#pragma once

#include <set>
#include <utility>

#include "host/core/random.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// Makes the ground cells below its entity read as one slab, again whenever some of them appear or vanish.
class GroundOutline : public Component {
public:
    void MarkStale() { _isStale = true; }

    bool HasGroundAt(Vec3 position) const;
    /// From 0 at the board's upper left, where the light comes from, to 1 at its lower right.
    float DepthOfShade(Vec3 position) const;

    void OnLateUpdate() override;

private:
    std::set<std::pair<int, int>> _cells;
    float _nearestToLight = 0;
    float _farthestFromLight = 0;
    bool _isStale = true;
};

/// Dresses a ground cell for its place in the slab: round outer corners, a lit rim, a front face and a shadow where
/// the ground ends, and here and there something that grows in this chapter.
class GroundLook : public Component {
public:
    Ref<SpriteRenderer> top;
    Ref<SpriteRenderer> face;

    void Dress(const GroundOutline& outline);

    void OnStart() override { TellOutline(); }
    void OnRunningChanged(bool /*running*/) override { TellOutline(); }

private:
    /// The sides on which the ground ends.
    struct Edges {
        bool north;
        bool east;
        bool south;
        bool west;

        /// As in the sprites' names: "_nw".
        std::string suffix() const;
    };

    void TellOutline();
    void DressTop(Edges edges, float shade, RandomGenerator& dice);
    void DressFace(Edges edges, bool hasRoomBelow, RandomGenerator& dice);
    bool IsBare() const;
};

}  // namespace marivole
