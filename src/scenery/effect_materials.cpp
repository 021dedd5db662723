/*
 * Builds a fresh material on each call from a shader's name and writes the starting values of the
 * properties that other components later animate. Two helpers share the work, one for a single
 * float and one that adds the grain count for both dissolving kinds. Nothing is cached, so objects
 * that are to change together have to be given the same result by their caller.
 */
#include "scenery/effect_materials.h"

namespace marivole {
namespace {

MaterialPtr WithFloat(std::string_view shader, ShaderProperty property, float value) {
    MaterialPtr material = Material::Create(shader);
    material->SetFloat(property, value);
    return material;
}

MaterialPtr DissolvingInGrains(float grainsAcrossTheScreen) {
    MaterialPtr material = WithFloat("dissolve", "_DissolveFactor", 0);
    material->SetFloat("_Grains", grainsAcrossTheScreen);
    return material;
}

// The figures dissolve in fine grains, whole pictures such as the logos in coarse ones.
constexpr float kFigureGrains = 90;
// At 36 across the screen a grain is 90 / 36 = 2.5 times as wide as one of a figure.
constexpr float kPictureGrains = 36;

}  // namespace

MaterialPtr EffectMaterials::Figure() {
    MaterialPtr material = DissolvingInGrains(kFigureGrains);
    material->SetFloat("_BlendTexturesFactor", 0);
    return material;
}

MaterialPtr EffectMaterials::Dissolving() {
    return DissolvingInGrains(kPictureGrains);
}

MaterialPtr EffectMaterials::HueShifting() {
    return WithFloat("hue_shift", "_HueShift", 0);
}

MaterialPtr EffectMaterials::Desaturating() {
    // Starts at 1 where the other factors start at 0, because 0 would show the picture grey.
    return WithFloat("saturation", "_Saturation", 1);
}

MaterialPtr EffectMaterials::Fading() {
    return WithFloat("alpha_fade", "_AlphaFade", 0);
}

MaterialPtr EffectMaterials::Backed() {
    return Material::Create("backed");
}

MaterialPtr EffectMaterials::Falling() {
    MaterialPtr material = WithFloat("falling_triangles", "_AnimationTime", 0);
    material->SetVector("_FallingDirection", Vec4(kDown, 0));
    return material;
}

MaterialPtr EffectMaterials::Extruding() {
    MaterialPtr material = WithFloat("extruded_sprite", "_Extrusion", 0);
    material->SetVector("_ExtrusionDir", Vec4(kForward, 0));
    return material;
}

}  // namespace marivole
