/*
 * Keeps running and waiting tweens in one list that `StepAll` advances by a frame's time. A tween
 * waits out its delay, then `Begin` makes the writer, which `Step` calls with the eased share
 * until the tween arrives and `Complete` runs its completion. Ending a tween only sets a flag; the
 * sweep at the end of `StepAll` frees it, so callbacks may start or cancel tweens while the list
 * is walked.
 */
#include "host/animation/tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/core/time.h"
#include "host/scene/tinted.h"

namespace marivole {
namespace {

constexpr double kRoundingError = 1e-5;

// Tweens are only marked as ended until the sweep, since their callbacks start and cancel others.
std::vector<std::unique_ptr<Tween>> tweens;

template <class Read, class Write>
Tween& Turn(Entity& entity, Read read, Write write, Quat to, float seconds) {
    // `from` is read as the inner function is made, which is when the delay ends. At a share of 1
    // the target itself is written, free of the rounding of `slerp`.
    return Tween::Start(entity, Tween::Property::Rotation, seconds, [&entity, read, write, to]() -> Tween::Writer {
        return [&entity, write, to, from = (entity.*read)()](float share) {
            (entity.*write)(share == 1 ? to : glm::slerp(from, to, share));
        };
    });
}

template <class Read, class Write>
Tween& Shift(Entity& entity, Tween::Property property, Read read, Write write, Vec3 to, float seconds) {
    return Tween::Animate(entity, property, std::bind_front(read, &entity), std::bind_front(write, &entity), to,
                          seconds);
}

/// `mix` gives a component's colour from its colour at the start, its current one and the share of the way.
template <class Mix>
Tween& TintBelow(Entity& entity, float seconds, Mix mix) {
    return Tween::Start(entity, Tween::Property::Tint, seconds, [&entity, mix]() -> Tween::Writer {
        std::vector<std::pair<Ref<Component>, Color>> targets;
        for (Tinted* tinted : entity.FindAllBelow<Tinted>(Search::Everything)) {
            targets.emplace_back(dynamic_cast<Component*>(tinted), tinted->tint());
        }
        return [targets = std::move(targets), mix](float share) {
            for (const auto& [component, from] : targets) {
                if (auto* tinted = dynamic_cast<Tinted*>(component.get())) {
                    tinted->setTint(mix(from, tinted->tint(), share));
                }
            }
        };
    });
}

}  // namespace

Tween& Tween::Move(Entity& entity, Vec3 to, float seconds) {
    return Shift(entity, Property::Position, &Entity::position, &Entity::setPosition, to, seconds);
}

Tween& Tween::MoveLocal(Entity& entity, Vec3 to, float seconds) {
    return Shift(entity, Property::Position, &Entity::localPosition, &Entity::setLocalPosition, to, seconds);
}

Tween& Tween::Rotate(Entity& entity, Quat to, float seconds) {
    return Turn(entity, &Entity::rotation, &Entity::setRotation, to, seconds);
}

Tween& Tween::RotateLocal(Entity& entity, Quat to, float seconds) {
    return Turn(entity, &Entity::localRotation, &Entity::setLocalRotation, to, seconds);
}

Tween& Tween::Scale(Entity& entity, Vec3 to, float seconds) {
    const auto write = [](Entity* target, Vec3 scale) { target->setLocalScale(scale); };
    return Shift(entity, Property::Scale, &Entity::localScale, write, to, seconds);
}

Tween& Tween::Tint(Entity& entity, Color to, float seconds) {
    return TintBelow(entity, seconds, [to](Color from, Color, float share) { return Lerp(from, to, share); });
}

Tween& Tween::Alpha(Entity& entity, float to, float seconds) {
    return TintBelow(entity, seconds, [to](Color from, Color current, float share) {
        // The colour comes from the current tint, so a change made meanwhile survives; the alpha
        // runs from the starting one and is clamped, since an ease may overshoot.
        return current.WithAlpha(Clamp01(Lerp(from.a, to, share)));
    });
}

Tween& Tween::Start(Entity& entity, Property property, float seconds, std::function<Writer()> begin) {
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
    tween._entity = &entity;
    tween._property = property;
    tween._seconds = seconds;
    tween._begin = std::move(begin);
    return tween;
}

Tween& Tween::With(Ease ease, EaseShape shape) {
    _ease = ease;
    _shape = shape;
    return *this;
}

Tween& Tween::After(float delay) {
    // Counting from below zero puts the delay on the same clock: with a delay of 0.2 the tween
    // starts at -0.2 and begins once it has passed zero.
    _elapsed = -std::max(delay, 0.0f);
    return *this;
}

Tween& Tween::Then(const Object* owner, std::function<void()> completion) {
    _completionOwner = owner ? owner : _entity.get();
    _completion = std::move(completion);
    return *this;
}

void Tween::Cancel(const Entity& entity) {
    for (const auto& tween : tweens) tween->_ended |= tween->IsOn(entity);
}

void Tween::CancelAndComplete(const Entity& entity) {
    // The count is taken first, so tweens that the completions start are left alone, and indexing
    // holds up when they make the list grow.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsOn(entity)) tweens[i]->Complete();
    }
}

bool Tween::IsRunning(const Entity& entity) {
    return std::ranges::any_of(tweens, [&entity](const auto& tween) { return tween->IsOn(entity); });
}

void Tween::StepAll() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->live()) tweens[i]->Step();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->live(); });
}

void Tween::Clear() {
    tweens.clear();
}

void Tween::Step() {
    _elapsed += Time::delta();
    if (_elapsed <= kRoundingError) return;
    if (!_write) Begin();
    // With 0 seconds the first step past the delay has already arrived, so the division below is
    // not reached.
    const bool arrived = _elapsed >= _seconds - kRoundingError;
    if (!_overruled) _write(Evaluate(_ease, arrived ? 1 : static_cast<float>(_elapsed / _seconds), _shape));
    // The writer may have cancelled this tween or destroyed its entity, and then no completion is
    // due.
    if (arrived && live()) Complete();
}

// Only tweens that already write are overruled; one still in its delay will overrule this one when
// it begins. This one escapes its own loop because `_write` is not set until after it.
void Tween::Begin() {
    for (const auto& other : tweens) {
        other->_overruled |=
            _property != Property::None && other->_property == _property && other->_write && other->IsOn(*_entity);
    }
    _write = _begin();
}

void Tween::Complete() {
    // Set before the callback, so a completion that calls `CancelAndComplete` for the same entity
    // does not run itself again.
    _ended = true;
    if (_completion && _completionOwner && !_completionOwner->destroyed()) _completion();
}

}  // namespace marivole
