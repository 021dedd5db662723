#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// Wandering motion: a speed that eases toward a new random one every so often.
class RandomSpeed : public Component {
public:
    Vec3 minSpeed{0};
    Vec3 maxSpeed = kDown;
    /// Mean seconds between changes.
    float changeSpeedTime = 1;
    /// Every other speed is negated.
    bool pingPong = false;

    float randomChangeSpeedTime() const;
    Vec3 randomSpeed() const;

    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void Apply(Vec3 step) = 0;

    template <class Kind>
    static void EnableAllOf(const Entity& who, bool enable) {
        for (Kind* motion : who.GetAll<Kind>()) motion->setEnabled(enable);
    }

private:
    float changeSpeedTimer = 0;
    Vec3 targetSpeed{0};
    Vec3 currentSpeed{0};
    bool pingPongState = false;
};

/// Wanders through its parent's space.
class RandomTranslateSpeed : public RandomSpeed {
public:
    static void EnableAll(const Entity& who, bool enable) { EnableAllOf<RandomTranslateSpeed>(who, enable); }

private:
    void Apply(Vec3 step) override { entity().setLocalPosition(entity().localPosition() + step); }
};

/// Tumbles; its speeds are degrees a second.
class RandomRotationSpeed : public RandomSpeed {
public:
    static void EnableAll(const Entity& who, bool enable) { EnableAllOf<RandomRotationSpeed>(who, enable); }

private:
    void Apply(Vec3 step) override { entity().setLocalRotation(entity().localRotation() * FromEuler(step)); }
};

}  // namespace marivole
