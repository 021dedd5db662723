/*
 * Changes the colours of sprites, materials and mesh vertices, mostly by easing. The eased faders
 * hold a shown value and a target, and write to the renderer's own material, so that others
 * sharing the original keep their colour. Within the snap distance the value becomes the target
 * exactly, and the equality test at the top of `OnUpdate` then ends the writing.
 */
#include "scenery/faders/color_faders.h"

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kMaterialRate = 4;
constexpr float kCrossFadeRate = 10;
constexpr float kSnap = 0.001f;

float LargestChannel(Color c) {
    return std::max({std::abs(c.r), std::abs(c.g), std::abs(c.b), std::abs(c.a)});
}

}  // namespace

Tween& FadeSprite(SpriteRenderer& sprite, float alpha, float seconds) {
    // The tween runs on after this call, so both closures hold a Ref and test it at each use
    // instead of keeping the reference passed in.
    const Ref<SpriteRenderer> target = &sprite;
    const auto read = [target] { return target ? target->color.a : 0; };
    const auto write = [target](float value) {
        if (target) target->color.a = Clamp01(value);
    };
    return Tween::Animate(sprite.entity(), Tween::Property::Tint, read, write, alpha, seconds);
}

void FadeMaterial::OnStart() {
    // A fade asked for before the first frame keeps its target.
    if (renderer() && !_fadeRequested) value = targetValue = renderer()->sharedMaterial()->color();
}

void FadeMaterial::FadeTo(Color from, Color to) {
    value = from;
    targetValue = to;
    _fadeRequested = true;
    SetValue();
}

void FadeMaterial::OnUpdate() {
    if (value == targetValue) return;
    // The channel furthest from its target decides: a blue that is off by 0.002 keeps the whole
    // colour easing, while 0.0005 is under the snap of 0.001 and ends it.
    value = LargestChannel(value - targetValue) > kSnap ? EaseToward(value, targetValue, kMaterialRate) : targetValue;
    SetValue();
}

void FadeMaterial::SetValue() {
    if (renderer()) renderer()->ownMaterial()->setColor(value);
}

void FadeMeshes::OnStart() {
    if (mesh1) color1 = mesh1->sharedMaterial()->color();
    if (mesh2) color2 = mesh2->sharedMaterial()->color();
    // A target set before the first frame is shown at once, without a cross-fade.
    factor = targetFactor;
    UpdateFromFactor();
}

void FadeMeshes::OnUpdate() {
    if (factor == targetFactor) return;
    const bool close = std::abs(factor - targetFactor) <= kSnap;
    factor = close ? targetFactor : Clamp01(EaseToward(factor, targetFactor, kCrossFadeRate));
    UpdateFromFactor();
}

void FadeMeshes::UpdateFromFactor() {
    // The two alphas add up to 1: a factor of 0.25 gives `mesh1` 0.75 and `mesh2` 0.25. They
    // replace whatever alpha the materials had at the start.
    if (mesh1) mesh1->ownMaterial()->setColor(color1.WithAlpha(1 - factor));
    if (mesh2) mesh2->ownMaterial()->setColor(color2.WithAlpha(factor));
}

Mesh* MeshVertexColors::FindMesh() {
    if (!myMesh) myMesh = entity().FindBelow<MeshRenderer>();
    return myMesh ? &myMesh->mesh : nullptr;
}

Color MeshVertexColors::color() {
    const Mesh* mesh = FindMesh();
    return mesh && !mesh->colors.empty() ? mesh->colors.front() : kWhite;
}

void MeshVertexColors::setColor(Color color) {
    // Sized to the vertices of this moment; if the mesh is rebuilt with more of them, the colour
    // has to be set again.
    if (Mesh* mesh = FindMesh()) mesh->colors.assign(mesh->vertices.size(), color);
}

void CopyMaterial::OnStart() {
    myRenderer = entity().Get<Renderer>();
    Copy();
}

void CopyMaterial::OnUpdate() {
    if (alwaysCopy) Copy();
}

void CopyMaterial::Copy() {
    if (!source || !myRenderer) return;
    myRenderer->setSharedMaterial(useSharedMaterial ? source->sharedMaterial() : source->ownMaterial());
}

}  // namespace marivole
