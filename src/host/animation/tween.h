#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "host/animation/ease.h"
#include "host/core/color.h"
#include "host/scene/entity.h"

namespace marivole {

/// Eases something of an entity to a target over time:
///
///     Tween::Scale(box, Vec3(0.001f), 0.4f).With(Ease::OutBack).After(0.2f).Then(this, [this] { Vanish(); });
///
/// A tween reads its start value when its delay ends, lands exactly on its target, runs on inactive entities too and
/// ends silently with its entity. Of two tweens of one property the one that began later writes it; the other still
/// runs to its completion. Do not keep the returned reference.
class Tween {
public:
    /// What a tween writes. Tweens of `None` never compete.
    enum class Property { None, Position, Rotation, Scale, Tint, GroupAlpha };
    /// Writes the value for an eased share of the way.
    using Writer = std::function<void(float share)>;

    static Tween& Move(Entity& entity, Vec3 to, float seconds);
    static Tween& MoveLocal(Entity& entity, Vec3 to, float seconds);
    /// Along the shorter way round.
    static Tween& Rotate(Entity& entity, Quat to, float seconds);
    static Tween& RotateLocal(Entity& entity, Quat to, float seconds);
    static Tween& Scale(Entity& entity, Vec3 to, float seconds);
    /// The colour, or only the alpha, of everything `Tinted` on and below the entity.
    static Tween& Tint(Entity& entity, Color to, float seconds);
    static Tween& Alpha(Entity& entity, float to, float seconds);

    /// A plain value, handed to `write` at every step.
    template <class T, class Write>
    static Tween& Value(Entity& entity, T from, T to, float seconds, Write write) {
        return Animate(
            entity, Property::None, [from] { return from; }, std::move(write), to, seconds);
    }

    /// Any property that `read` and `write` reach. They may capture what lives as long as the entity.
    template <class T, class Read, class Write>
    static Tween& Animate(Entity& entity, Property property, Read read, Write write, T to, float seconds) {
        return Start(entity, property, seconds, [=]() -> Writer {
            return [=, from = T(read())](float share) mutable { write(Lerp(from, to, share)); };
        });
    }

    /// The general form: `begin` is called when the delay ends.
    static Tween& Start(Entity& entity, Property property, float seconds, std::function<Writer()> begin);

    Tween& With(Ease ease, EaseShape shape = {});
    Tween& After(float delay);
    /// Calls `completion` at the end, unless `owner` has been destroyed by then; so it may capture the owner.
    Tween& Then(const Object* owner, std::function<void()> completion);

    /// Stops the entity's tweens where they are.
    static void Cancel(const Entity& entity);
    /// The same, and runs their completions at once.
    static void CancelAndComplete(const Entity& entity);
    static bool IsRunning(const Entity& entity);

    static void StepAll();
    static void Clear();

private:
    bool live() const { return !_ended && _entity && !_entity->destroyed(); }
    bool IsOn(const Entity& entity) const { return !_ended && _entity.handle() == entity.handle(); }
    void Step();
    void Begin();
    void Complete();

    Ref<Entity> _entity;
    Property _property = Property::None;
    float _seconds = 0;
    double _elapsed = 0;  ///< Negative during the delay.
    Ease _ease = Ease::Linear;
    EaseShape _shape;
    std::function<Writer()> _begin;
    Writer _write;
    Ref<const Object> _completionOwner;
    std::function<void()> _completion;
    bool _overruled = false;
    bool _ended = false;
};

}  // namespace marivole
