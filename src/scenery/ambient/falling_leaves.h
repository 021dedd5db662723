#pragma once

#include <vector>

#include "host/graphics/camera.h"
#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// One leaf of `FallingLeaves`: it drifts down, lands with a ripple, and switches itself off to be used again.
class FallingLeaf : public Component {
public:
    /// Seconds left.
    float lifeTime = 1;
    float fallSpeed = 1;
    float leftRightSpeed = 1;
    float rotationSpeed = 5;
    float totalLifetime = 0;
    Ref<Camera> camera;
    /// It is landing.
    bool endStage = false;

    void Reset();

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine DoEndStage();
    void Wither();
    void EnableMotion(bool enable);
};

/// Lets leaves fall from a line through its entity, one at a random moment of every period.
class FallingLeaves : public Component {
public:
    std::vector<const Sprite*> sprites;
    /// The most leaves in the air.
    int maxSpriteRenderers = 20;
    /// Leaves a second.
    float spawnRate = 3;
    /// Half the length of the line.
    float spawnRange = 1;
    float scaling = 0.1f;
    Gradient colors;
    float leafLifeTime = 5;
    float leafFallSpeed = 1;
    int sortingOrder = 0;
    std::vector<Ref<SpriteRenderer>> renderers;

    /// Fills the pool of leaves anew.
    void GenerateSprites();
    void SpawnNewOne();

    const Sprite* randomSprite() const;
    Color randomColor() const;
    float randomScale() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool sheds() const;
    float period() const { return 1 / spawnRate; }

    float spawnTimer = 0;
    float spawnMoment = 0;
    Ref<Entity> rippleFXSrc;
};

}  // namespace marivole
