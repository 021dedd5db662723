/*
 * Turns a hill drawn in sheet coordinates into a mesh entity whose origin lies at the bottom of
 * its hem, with a material that is told the same measures as the mesh.
 */
#include "templates/landscapes/hill_shape.h"

#include "host/input/screen.h"
#include "templates/landscapes/sheet.h"

namespace marivole {
namespace {

constexpr int kSlices = 52;
constexpr float kNoHem = 0.001f;

MaterialPtr HillMaterial(const HillShape& shape, float height) {
    MaterialPtr material = Material::Create("hill");
    material->SetFloat("_AlphaFade", 0);
    material->SetFloat("_Headroom", kHillHeadroom);
    material->SetFloat("_Shadow", shape.shadow);
    material->SetColor("_RimColor", shape.rim);
    material->SetFloat("_Furrows", static_cast<float>(shape.furrows));
    // The hem as a share of the mesh height, kept above zero even for a hill without one.
    material->SetFloat("_Hem", std::max(shape.hem * Sheet::spread().y / height, kNoHem));
    material->SetFloat("_Pixel", Sheet::viewSize().y / Screen::size().y);
    return material;
}

}  // namespace

HillGenerator& MakeHill(Entity& entity, const HillShape& shape, int sortingOrder) {
    const Vec3 base = Sheet::ToWorld({Sheet::kSize.x / 2, shape.foot + shape.hem});
    std::vector<Vec2> top;
    for (const Vec2 point : shape.crest) top.emplace_back(Sheet::ToWorld(point) - base + kUp * kHillHeadroom);
    // The ends are pushed past the sheet's edges, so the crest must not be empty and must run from
    // left to right.
    top.front().x -= Sheet::kBleed;
    top.back().x += Sheet::kBleed;

    entity.setLocalPosition(base);
    auto& hill = entity.Add<HillGenerator>();
    hill.SetCrest(top);
    hill.numSlices = kSlices;
    hill.fitTexture = false;
    hill.topColor = shape.top;
    hill.baseColor = shape.bottom;
    hill.AddMeshComponents();
    hill.meshRenderer->sortingOrder = sortingOrder;
    // Made last, because it reads the generator's height after the crest is set.
    hill.meshRenderer->setSharedMaterial(HillMaterial(shape, hill.heightMin));
    return hill;
}

}  // namespace marivole
