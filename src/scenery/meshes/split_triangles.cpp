/*
 * Cuts meshes into separate triangles and stores random or per-face values in their vertex data.
 * SplitMesh gives each triangle three vertices of its own, and FallingTriangles relies on this
 * when it treats every three vertices as one triangle. It packs each triangle's fall into the
 * colours and its centre into the normals, then drives the motion through a single time value on
 * the material. RandomizeMesh instead groups triangles by shared vertex indices and gives each
 * group one colour or centre.
 */
#include "scenery/meshes/split_triangles.h"

#include "host/core/random.h"
#include "host/core/time.h"

namespace marivole {
namespace {

// The share of the mesh's half-width beyond which a triangle belongs to the margin.
constexpr float kMarginStart = 0.7f;
// Triangles that have fallen once are gone at once when the rest follows.
constexpr float kAlreadyFallenBoost = 100000;
// Each triangle falls at its own speed, between these multiples of the unit one.
constexpr float kFallSpeedUnit = 10;
constexpr float kSlowestFall = 0.4f;
constexpr float kFastestFall = 3;
// Its flutter from side to side and its rate of fading are random shares of these, no smaller than the least share.
constexpr float kWidestFlutter = 1.2f;
constexpr float kFastestFade = 1.2f;
constexpr float kLeastShare = 0.1f;

void SplitMesh(Mesh& mesh, float perturb) {
    // Texture coordinates are read with the same index as vertices, so a mesh without a full set
    // is left whole.
    if (mesh.uv.size() != mesh.vertices.size()) return;
    Mesh split;
    split.name = mesh.name;
    for (const int index : mesh.triangles) {
        split.triangles.push_back(static_cast<int>(split.vertices.size()));
        split.vertices.push_back(mesh.vertices[index]);
        split.uv.push_back(mesh.uv[index]);
        if (!mesh.colors.empty()) split.colors.push_back(mesh.colors[index]);
    }
    for (size_t i = 0; i + 2 < split.vertices.size(); i += 3) {
        const Vec3* p = &split.vertices[i];
        const Vec3 normal = glm::cross(Normalized(p[1] - p[0]), Normalized(p[2] - p[1]));
        // All three corners get the same normal, so the triangle is shaded flat. A perturb of 0
        // leaves the true normal, and larger values tilt it at random.
        split.normals.insert(split.normals.end(), 3, Normalized(normal + Random::InsideUnitSphere() * perturb));
    }
    mesh = std::move(split);
}

/// Packed into the triangle's colour, as the falling shader reads it.
Color RandomFall() {
    // The red channel comes out between 4 and 30, and green and blue between 0.12 and 1.2.
    const float speed = Random::Float(kSlowestFall, kFastestFall);
    const float flutter = Random::Float(kLeastShare, 1);
    const float fade = Random::Float(kLeastShare, 1);
    return {kFallSpeedUnit * speed, kWidestFlutter * flutter, kFastestFade * fade, 0};
}

Vec3 TriangleCenter(const Mesh& mesh, size_t first) {
    return (mesh.vertices[first] + mesh.vertices[first + 1] + mesh.vertices[first + 2]) / 3.0f;
}

}  // namespace

void SplitTriangles::Split() {
    if (auto* renderer = entity().Get<MeshRenderer>()) SplitMesh(renderer->mesh, perturb);
}

bool RandomizeMesh::Face_t::IsLinkedWithTriangle(Corners corners) const {
    // Two common indices mean a common edge. Vertices that share a position but not an index don't
    // link.
    return std::ranges::count_if(corners, [this](int corner) { return std::ranges::count(indices, corner) > 0; }) >= 2;
}

void RandomizeMesh::Face_t::PushTriangle(Corners corners) {
    for (const int corner : corners) {
        if (std::ranges::count(indices, corner) == 0) indices.push_back(corner);
    }
}

void RandomizeMesh::Faces_t::PushMesh(const Mesh& mesh) {
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        PushTriangle({mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]});
    }
}

void RandomizeMesh::Faces_t::PushTriangle(Corners corners) {
    // The triangle joins the first face it is linked to, and faces that it would bridge stay
    // separate, so the grouping depends on the order of the triangles.
    const auto linked = std::ranges::find_if(faces, [&](const Face_t& f) { return f.IsLinkedWithTriangle(corners); });
    (linked == faces.end() ? faces.emplace_back() : *linked).PushTriangle(corners);
}

void RandomizeMesh::OnStart() {
    // The order matters. Splitting replaces the vertices that later steps write to, and
    // ColorizeFaces needs colours to pick from. After a split no indices are shared, so each
    // triangle is a face of its own.
    if (splitTriangles) Split();
    if (randomizeColorRed || randomizeColorGreen || randomizeColorBlue) RandomizeColors();
    if (facesHaveTheSameColor) ColorizeFaces();
    if (sendFaceCenterAsTangent) SendFaceCentersAsTangents();
}

void RandomizeMesh::Split() {
    SplitMesh(mesh(), perturb);
}

void RandomizeMesh::RandomizeColors() {
    const auto channel = [](bool random, Vec2 interval) { return random ? Random::Float(interval.x, interval.y) : 0; };
    mesh().colors.resize(mesh().vertices.size());
    for (Color& color : mesh().colors) {
        color = {channel(randomizeColorRed, randomizeColorRedInterval),
                 channel(randomizeColorGreen, randomizeColorGreenInterval),
                 channel(randomizeColorBlue, randomizeColorBlueInterval), 0};
    }
}

void RandomizeMesh::ColorizeFaces() {
    Mesh& target = mesh();
    if (target.colors.empty()) return;
    // A separate list keeps the source colours intact while faces are painted. A vertex in several
    // faces ends up with the colour of the last one, and a vertex in none becomes clear.
    std::vector<Color> colors(target.vertices.size(), kClear);
    for (const Face_t& face : Faces_t(target).faces) {
        for (const int index : face.indices) colors[index] = target.colors[face.indices.front()];
    }
    target.colors = std::move(colors);
}

void RandomizeMesh::SendFaceCentersAsTangents() {
    Mesh& target = mesh();
    target.tangents.assign(target.vertices.size(), Vec4(0));
    for (const Face_t& face : Faces_t(target).faces) {
        Vec3 sum{0};
        for (const int index : face.indices) sum += target.vertices[index];
        // Each index occurs once in a face, so corners that its triangles share don't weigh more
        // than others.
        const Vec3 center = sum / static_cast<float>(face.indices.size());
        for (const int index : face.indices) target.tangents[index] = Vec4(center, 0);
    }
}

void FallingTriangles::OnStart() {
    // The split has to come first, because PrepareMesh steps through the vertices in threes.
    entity().GetOrAdd<SplitTriangles>().Split();
    mat = entity().GetOrAdd<MeshRenderer>().ownMaterial();
    mat->SetVector("_FallingDirection", Vec4(kDown, 0));
    time = -1;
    PrepareMesh(true);
}

void FallingTriangles::PrepareMesh(bool onlyMargins) {
    Mesh& mesh = entity().GetOrAdd<MeshRenderer>().mesh;
    const size_t count = mesh.vertices.size();
    // The centres are written on the first call only; later calls change just the colours.
    if (!std::exchange(normalsCreated, true)) {
        mesh.normals.resize(count);
        for (size_t i = 0; i + 2 < count; i += 3) std::fill_n(&mesh.normals[i], 3, TriangleCenter(mesh, i));
    }
    const Bounds bounds = mesh.bounds();
    std::vector<Color> colors(count, kClear);
    // For the margins, a random step of whole triangles leaves gaps, and the skipped triangles
    // keep the clear colour. The step stays a multiple of 3, so i is always a first corner.
    for (size_t i = 0; i + 2 < count; i += onlyMargins ? 3 * (Random::Int(0, 2) + 1) : 3) {
        Color fall = RandomFall();
        if (onlyMargins) {
            // With a half-width of 10, triangles whose centres lie within 7 of the middle get no
            // falling speed.
            if (glm::distance(TriangleCenter(mesh, i), bounds.center) <= kMarginStart * bounds.extents.x) fall.r = 0;
        } else if (!mesh.colors.empty() && mesh.colors[i].r > 0) {
            // mesh.colors still holds the values of the previous pass here, so a red above 0 marks
            // a triangle that already had a speed. The new colours replace them only after the
            // loop.
            fall.r *= kAlreadyFallenBoost;
        }
        std::fill_n(&colors[i], 3, fall);
    }
    mesh.colors = std::move(colors);
}

void FallingTriangles::StartEffect(bool onlyMargins) {
    PrepareMesh(onlyMargins);
    time = 0;
}

void FallingTriangles::OnUpdate() {
    if (!isEffectStarted()) return;
    time += Time::delta();
    // Squaring the time makes the motion speed up: after 1, 2 and 3 seconds the shader gets 1, 4
    // and 9.
    mat->SetFloat("_AnimationTime", time * time);
}

void FallingTriangles::Reset() {
    // The material is only set in OnStart, so a reset before that has none to change.
    if (mat) mat->SetFloat("_AnimationTime", 0);
    time = -1;
}

}  // namespace marivole
