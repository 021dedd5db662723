/*
 * Reads, writes and mixes the animated properties of entities, and builds clips from keyframed
 * tracks and timed cues. The building methods pass their keys through `Add`, which converts them
 * to AnimatedValue, so tracks share one layout whatever they drive: four numbers or a sprite
 * pointer. `Track::ValueAt` finds the keys around a time and mixes them, and `Write` puts such a
 * value on an entity. `Read` returns the same layout, so a value that was read can be written back
 * later.
 */
#include "host/animation/animation_clip.h"

#include "host/canvas/image.h"
#include "host/graphics/renderer.h"

namespace marivole {
namespace {

using Property = AnimatedValue::Property;

// Fills all four components, which is what lets a single number scale evenly on x, y and z, while
// alpha and the active switch take theirs from x.
AnimatedValue OfNumber(float number) {
    return {Vec4(number)};
}

AnimatedValue OfVector(Vec3 vector) {
    return {Vec4(vector, 0)};
}

AnimatedValue OfColor(Color color) {
    return {{color.r, color.g, color.b, color.a}};
}

AnimatedValue OfSprite(const Sprite* sprite) {
    return {Vec4(0), sprite};
}

Color TintOf(const Entity& entity) {
    const Tinted* tinted = entity.Get<Tinted>();
    return tinted ? tinted->tint() : kWhite;
}

void SetTint(const Entity& entity, Color tint) {
    if (Tinted* tinted = entity.Get<Tinted>()) tinted->setTint(tint);
}

// A group goes before the tint, here and in `SetAlpha`; both must choose alike, or a value read at
// rest would be written back to a different place.
float AlphaOf(const Entity& entity) {
    const UiGroup* group = entity.Get<UiGroup>();
    return group ? group->alpha() : TintOf(entity).a;
}

// The tint is read first so that its red, green and blue survive. Without a group, a tint track on
// the same entity writes this alpha too, and whichever is written later wins.
void SetAlpha(const Entity& entity, float alpha) {
    if (UiGroup* group = entity.Get<UiGroup>()) return group->setAlpha(alpha);
    SetTint(entity, TintOf(entity).WithAlpha(Clamp01(alpha)));
}

// Gives the address of the field, so reading and writing share one lookup. An image goes before a
// sprite renderer; null means the entity has neither.
const Sprite** SpriteField(const Entity& entity) {
    if (Image* image = entity.Get<Image>()) return &image->sprite;
    SpriteRenderer* renderer = entity.Get<SpriteRenderer>();
    return renderer ? &renderer->sprite : nullptr;
}

/// From -180 to 180, so that a blend toward a small turn takes the short way.
Vec3 SignedAngles(Quat rotation) {
    // 350 becomes (350 + 180) mod 360 - 180 = -10, and 180 itself becomes -180.
    return glm::mod(ToEuler(rotation) + 180.0f, 360.0f) - 180.0f;
}

}  // namespace

AnimatedValue AnimatedValue::Read(const Entity& entity, Property property) {
    switch (property) {
        case Property::Position: return OfVector(entity.localPosition());
        case Property::AnchoredPosition: {
            const UiRect* rect = entity.Get<UiRect>();
            return OfVector(rect ? rect->anchoredPosition3() : entity.localPosition());
        }
        case Property::Rotation: return OfVector(SignedAngles(entity.localRotation()));
        case Property::Scale: return OfVector(entity.localScale());
        case Property::Tint: return OfColor(TintOf(entity));
        case Property::Alpha: return OfNumber(AlphaOf(entity));
        case Property::Sprite: return OfSprite(SpriteField(entity) ? *SpriteField(entity) : nullptr);
        case Property::Active: return OfNumber(entity.active());
    }
    return {};
}

void AnimatedValue::Write(Entity& entity, Property property) const {
    switch (property) {
        case Property::Position: return entity.setLocalPosition(numbers);
        case Property::AnchoredPosition: return UiRect::Of(entity).setAnchoredPosition(numbers);
        case Property::Rotation: return entity.setLocalRotation(FromEuler(numbers));
        case Property::Scale: return entity.setLocalScale(Vec3(numbers));
        case Property::Tint: return SetTint(entity, {numbers.x, numbers.y, numbers.z, numbers.w});
        case Property::Alpha: return SetAlpha(entity, numbers.x);
        case Property::Sprite:
            if (const Sprite** field = SpriteField(entity)) *field = sprite;
            return;
        case Property::Active: return entity.setActive(numbers.x != 0);
    }
}

AnimatedValue AnimatedValue::MixedWith(const AnimatedValue& other, float share, Property property) const {
    if (property == Property::Sprite || property == Property::Active) return *this;
    return {Lerp(numbers, other.numbers, share)};
}

// Needs at least one key, and keys in the order of their times. Before the first key its value
// holds, and from the last key on that one's does.
AnimatedValue AnimationClip::Track::ValueAt(float seconds) const {
    // Finds the first key strictly later than `seconds`, so the key before it is at or before
    // `seconds` and the division below cannot be by zero. Of two keys at the same time, the later
    // one takes over there, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<AnimatedValue>::time);
    if (next == keys.begin()) return next->value;
    const auto& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    const float share = (seconds - previous.time) / (next->time - previous.time);
    // The ease belongs to the key being approached. Between -20 at 0 s and 20 at 0.3 s, 0.15 s
    // gives a share of 0.5, which InOutSine leaves at 0.5, so the value is 0. A sprite or switch
    // holds the previous key's value until the next key's time.
    return previous.value.MixedWith(next->value, Evaluate(next->ease, share), property);
}

// A track without keys is dropped, because `ValueAt` reads a key without checking that there is
// one.
template <class T, class Convert>
AnimationClip& AnimationClip::Add(std::string path, Property property, const Keyframes<T>& keys, Convert convert) {
    Track track{std::move(path), property, {}};
    for (const Keyframe<T>& key : keys) track.keys.push_back({key.time, convert(key.value), key.ease});
    if (!keys.empty()) _tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    _loops = true;
    return *this;
}

AnimationClip& AnimationClip::Move(std::string path, const Keyframes<Vec3>& keys) {
    return Add(std::move(path), Property::Position, keys, OfVector);
}

AnimationClip& AnimationClip::MoveAnchored(std::string path, const Keyframes<Vec2>& keys) {
    return Add(std::move(path), Property::AnchoredPosition, keys, [](Vec2 point) { return OfVector({point, 0}); });
}

AnimationClip& AnimationClip::Rotate(std::string path, const Keyframes<Vec3>& keys) {
    return Add(std::move(path), Property::Rotation, keys, OfVector);
}

// Writes the whole rotation, with 0 about x and y, so a tilt about those axes is lost while it
// plays. It drives the same property as `Rotate`.
AnimationClip& AnimationClip::Turn(std::string path, const Keyframes<float>& keys) {
    return Add(std::move(path), Property::Rotation, keys, [](float degrees) { return OfVector({0, 0, degrees}); });
}

AnimationClip& AnimationClip::Scale(std::string path, const Keyframes<float>& keys) {
    return Add(std::move(path), Property::Scale, keys, OfNumber);
}

AnimationClip& AnimationClip::Stretch(std::string path, const Keyframes<Vec3>& keys) {
    return Add(std::move(path), Property::Scale, keys, OfVector);
}

AnimationClip& AnimationClip::Tint(std::string path, const Keyframes<Color>& keys) {
    return Add(std::move(path), Property::Tint, keys, OfColor);
}

AnimationClip& AnimationClip::Fade(std::string path, const Keyframes<float>& keys) {
    return Add(std::move(path), Property::Alpha, keys, OfNumber);
}

AnimationClip& AnimationClip::Swap(std::string path, const Keyframes<const Sprite*>& keys) {
    return Add(std::move(path), Property::Sprite, keys, OfSprite);
}

// The switch becomes 1 or 0, and `Write` takes anything but 0 as active.
AnimationClip& AnimationClip::Activate(std::string path, const Keyframes<bool>& keys) {
    return Add(std::move(path), Property::Active, keys, OfNumber);
}

// Keeps the cues sorted by time whatever the order of the calls; cues at the same time stay in the
// order they were added. The animator runs them in this order within a lap.
AnimationClip& AnimationClip::At(float time, std::function<void(Entity&)> action) {
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

}  // namespace marivole
