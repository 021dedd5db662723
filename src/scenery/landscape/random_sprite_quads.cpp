/*
 * Scatters sprites in a box as one mesh: the centres are drawn first, then sorted by depth, and
 * then each gets a quad. The random draws share one seed, so a draw that is added or moved changes
 * what follows it.
 */
#include "scenery/landscape/random_sprite_quads.h"

#include "host/core/random.h"
#include "scenery/meshes/triangles.h"

namespace marivole {
namespace {

constexpr int kMaxTries = 2000;

Vec3 RandomInCube() {
    return Vec3{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
}

}  // namespace

void RandomSpriteQuads::GenerateQuads() {
    // AddQuad divides by the depth of the box and reads whichever sprite it picks, so the depth
    // must not be zero and no sprite may be missing.
    if (sprites.empty() || std::ranges::count(sprites, nullptr) > 0 || area.z == 0) return;
    AddMeshComponents();
    generatedPoints.clear();
    const ScopedSeed seed(randomSeed);
    for (int i = 0; i < numQuads; ++i) generatePointInArea();
    std::vector<Vec3> centers = generatedPoints;
    std::ranges::stable_sort(centers, std::greater(), &Vec3::z);

    Mesh& mesh = meshRenderer->mesh = {};
    for (const Vec3 center : centers) AddQuad(mesh, center);
    mesh.triangles = QuadTriangles(numQuads);
}

void RandomSpriteQuads::AddQuad(Mesh& mesh, Vec3 center) const {
    const Sprite& sprite = *sprites[Random::Int(0, static_cast<int>(sprites.size()) - 1)];
    const float proportion = sprite.trimmed.width > 0 ? sprite.trimmed.height / sprite.trimmed.width : 0;
    const Quat turn = AngleAxis(Random::Float(rotationMin, rotationMax), kForward);
    // At a factor of 2 the growth is 1 at the near side, 1.5 in the middle and 2 at the far side,
    // so sizes are multiplied by 1, 2.25 and 4.
    const float growth = Lerp(1.0f, scaleByDistanceFactor, Clamp01(center.z / area.z + 0.5f));
    const float halfSize = Random::Float(sizeMin, sizeMax) * growth * growth / 2;
    const Vec3 right = turn * kRight * (scaleX * halfSize);
    const Vec3 up = turn * kUp * (proportion * halfSize);
    mesh.vertices.insert(mesh.vertices.end(),
                         {center + up - right, center + up + right, center - up + right, center - up - right});

    Vec2 low = sprite.uv.min();
    Vec2 high = sprite.uv.max();
    if (randomFlipX && Random::Int(0, 20) % 2 == 0) std::swap(low.x, high.x);
    mesh.uv.insert(mesh.uv.end(), {{low.x, high.y}, high, {high.x, low.y}, low});
    mesh.colors.insert(mesh.colors.end(), 4, color.Evaluate(Random::Float()));
}

Vec3 RandomSpriteQuads::generatePointInArea() {
    Vec3 candidate = RandomInCube();
    const auto crowdsCandidate = [&](Vec3 taken) {
        // Being too close on a single axis is enough to turn a candidate down.
        return glm::any(glm::lessThan(glm::abs(taken - candidate), minDistance));
    };
    for (int tries = 0; tries < kMaxTries; ++tries) {
        candidate = RandomInCube() * area / 2.0f;
        if (std::ranges::none_of(generatedPoints, crowdsCandidate)) break;
    }
    // After the last try the candidate is kept even if it is crowded, so that the mesh has as many
    // quads as its triangles count on.
    return generatedPoints.emplace_back(candidate);
}

void RandomSpriteQuads::AddMeshComponents() {
    if (meshRenderer) return;
    meshRenderer = &entity().GetOrAdd<MeshRenderer>();
    if (material) meshRenderer->setSharedMaterial(material);
    if (!sprites.empty() && sprites.front()) meshRenderer->ownMaterial()->setMainTexture(sprites.front()->texture);
}

}  // namespace marivole
