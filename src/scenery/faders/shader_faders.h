#pragma once

#include "host/graphics/renderer.h"

namespace marivole {

/// Eases "_BlendTexturesFactor" of a renderer: a character's look from standing (0) to moving (1).
class BlendTextures : public Component {
public:
    Ref<Renderer> rendererToChange;
    float factor = 0;
    float targetFactor = 0;

    /// A delayed target replaces the delayed one before it.
    void SetFactorInterpolated(float target, float delay = 0);
    void UploadFactor();

    void OnUpdate() override;

private:
    Routine SetTargetFactor(float target, float delay);

    ShaderProperty fadeFactorUniform = "_BlendTexturesFactor";
    float prevFactor = -1;
    RoutineId _pendingTarget{};
};

/// Eases "_DissolveFactor" from whole (0) to gone (1). It does nothing to a material without that property.
class DissolveFader : public Component {
public:
    /// Where it eases to.
    float factor = 0;
    float currentFactor = 0;
    bool interpolate = true;
    float interpolateSpeed = 6;

    void OnUpdate() override;

protected:
    /// The material that only this object draws with, or null.
    virtual Material* GetMyMaterial() = 0;
    void Restart(float target, float from);
    void Upload();

    ShaderProperty dissolveFactorUniform = "_DissolveFactor";

private:
    float prevFactor = -1;
};

/// Dissolves the renderer of its entity.
class DissolveTexture : public DissolveFader {
public:
    void SetFrom(float target, float from) { Restart(target, from); }

private:
    Material* GetMyMaterial() override;
};

/// Dissolves the interface image of its entity.
class DissolveImage : public DissolveFader {
public:
    /// Shows `from` at once.
    void SetFrom(float target, float from);
    Material* GetMyMaterial() override;

private:
    NotCopied<MaterialPtr> myMaterial;
};

/// Hands `shift` to "_HueShift" of a renderer, its entity's own unless one is given.
class ShiftHue : public Component {
public:
    Ref<Renderer> rendererToChange;
    float shift = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Upload(float value);

    ShaderProperty hueShiftUniform = "_HueShift";
    float prevShift = 0;
};

}  // namespace marivole
