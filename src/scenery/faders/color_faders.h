#pragma once

#include "host/animation/tween.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// Tweens the alpha of one sprite. Unlike `Tween::Alpha` it leaves what hangs below the sprite alone.
Tween& FadeSprite(SpriteRenderer& sprite, float alpha, float seconds);

/// Eases the colour of a renderer's material.
class FadeMaterial : public Component {
public:
    /// Its entity's own unless one is given.
    Ref<Renderer> rendererToChange;
    Color value;
    Color targetValue;

    /// Shows `from` at once.
    void FadeTo(Color from, Color to);
    void SetValue();

    void OnStart() override;
    void OnUpdate() override;

private:
    Renderer* renderer() const { return rendererToChange ? rendererToChange.get() : entity().Get<Renderer>(); }

    bool _fadeRequested = false;
};

/// Cross-fades from `mesh1` (factor 0) to `mesh2` (factor 1).
class FadeMeshes : public Component {
public:
    Ref<Renderer> mesh1;
    Ref<Renderer> mesh2;
    float targetFactor = 0;
    float factor = 0;

    void SetFactor(float target) { targetFactor = target; }
    void UpdateFromFactor();

    void OnStart() override;
    void OnUpdate() override;

private:
    Color color1;
    Color color2;
};

/// One colour for all vertices of the first mesh on or below its entity.
class MeshVertexColors : public Component {
public:
    Color color();
    void setColor(Color color);

private:
    Mesh* FindMesh();

    Ref<MeshRenderer> myMesh;
};

/// Gives its entity's renderer the material of another.
class CopyMaterial : public Component {
public:
    Ref<Renderer> source;
    bool alwaysCopy = false;
    /// Otherwise the two share the source's own material, and so whatever is done to it.
    bool useSharedMaterial = false;

    void Copy();

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Renderer> myRenderer;
};

}  // namespace marivole
