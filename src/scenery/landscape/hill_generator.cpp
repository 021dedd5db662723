/*
 * Makes a hill as a strip between a flat base at height 0 and a crest sampled from a spline. The
 * crest comes from given points or from random heights; `SetCrest` records the count and height
 * range of its points, so that `GenerateSpline` finds the curve up to date and keeps it.
 */
#include "scenery/landscape/hill_generator.h"

#include "host/core/random.h"
#include "scenery/meshes/triangles.h"

namespace marivole {

void HillGenerator::SetCrest(std::span<const Vec2> points) {
    if (points.size() < 2) return;
    spline.Clear();
    for (const Vec2 point : points) spline.AddPoint({point, 0});
    spline.RegenerateSplines();
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Vec2::y);
    // The two ends are not counted: 5 points give 3, and the test for 3 + 2 points in
    // `GenerateSpline` then holds.
    numCurves = spline.numPoints() - 2;
    width = points.back().x - points.front().x;
    prevHeightMin = heightMin = lowest.y;
    prevHeightMax = heightMax = highest.y;
}

void HillGenerator::GenerateSpline() {
    if (spline.numPoints() == numCurves + 2 && heightMin == prevHeightMin && heightMax == prevHeightMax) return;
    if (numCurves < 0) return;
    // The heights are drawn under `randomSeed`, so a rebuild with the same settings gives the same
    // crest.
    const ScopedSeed seed(randomSeed);
    spline.Clear();
    for (int i = 0; i <= numCurves + 1; ++i) {
        const float across = static_cast<float>(i) / static_cast<float>(numCurves + 1);
        // With 3 curves and a width of 10 the points lie at x = -5, -2.5, 0, 2.5 and 5.
        spline.AddPoint({(across - 0.5f) * width, Random::Float(heightMin, heightMax), 0});
    }
    spline.RegenerateSplines();
    prevHeightMin = heightMin;
    prevHeightMax = heightMax;
}

void HillGenerator::GenerateMesh() {
    // Slices and width are divisors below. Settings refused here leave the earlier mesh in place.
    if (numSlices <= 0 || numCurves < 0 || width == 0) return;
    AddMeshComponents();
    GenerateSpline();
    // When fitted, a `heightMax` of 2 over a width of 8 uses 0.25 of the vertical repeat, in
    // proportion to the horizontal one.
    const float crestV = textureRepeat.y * (fitTexture ? heightMax / width : 1);
    Mesh& mesh = meshRenderer->mesh = {};
    for (int row = 0; row <= numSlices; ++row) {
        const float t = static_cast<float>(row) / static_cast<float>(numSlices);
        const Vec3 crest = spline.GetPointAtNormalized(t);
        mesh.vertices.insert(mesh.vertices.end(), {{crest.x, 0, 0}, {crest.x, crest.y, 0}});
        mesh.colors.insert(mesh.colors.end(), {baseColor, topColor});
        mesh.uv.insert(mesh.uv.end(), {{t * textureRepeat.x, 0}, {t * textureRepeat.x, crestV}});
        // The second coordinate is the depth below the crest: the crest's height at the base
        // vertex, 0 at the top one.
        mesh.uv2.insert(mesh.uv2.end(), {{crest.x, crest.y}, {crest.x, 0}});
    }
    mesh.triangles = StripTriangles(numSlices);
    if (material) meshRenderer->setSharedMaterial(material);
}

void HillGenerator::AddMeshComponents() {
    if (!meshRenderer) meshRenderer = &entity().GetOrAdd<MeshRenderer>();
}

}  // namespace marivole
