#pragma once

#include <array>
#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// Gives every triangle of its entity's mesh three vertices of its own and one flat normal, so that a shader can move
/// the triangles apart.
class SplitTriangles : public Component {
public:
    /// How far each normal is tilted at random.
    float perturb = 0;

    void Split();
};

/// Splits its entity's mesh, colours its faces at random and stores each face's centre in the tangents.
class RandomizeMesh : public Component {
public:
    using Corners = std::array<int, 3>;

    /// The vertices of triangles that hang together by their edges.
    struct Face_t {
        std::vector<int> indices;

        bool IsLinkedWithTriangle(Corners corners) const;
        void PushTriangle(Corners corners);
    };

    struct Faces_t {
        std::vector<Face_t> faces;

        explicit Faces_t(const Mesh& mesh) { PushMesh(mesh); }
        void PushMesh(const Mesh& mesh);
        void PushTriangle(Corners corners);
    };

    bool splitTriangles = true;
    float perturb = 0;
    bool randomizeColorRed = true;
    Vec2 randomizeColorRedInterval{0, 1};
    bool randomizeColorBlue = true;
    Vec2 randomizeColorBlueInterval{0, 1};
    bool randomizeColorGreen = true;
    Vec2 randomizeColorGreenInterval{0, 1};
    bool facesHaveTheSameColor = true;
    bool sendFaceCenterAsTangent = true;

    void Split();
    void RandomizeColors();
    void ColorizeFaces();
    void SendFaceCentersAsTangents();

    void OnStart() override;

private:
    Mesh& mesh() { return entity().GetOrAdd<MeshRenderer>().mesh; }
};

/// Prepares a split mesh for `EffectMaterials::Falling`, and runs that shader's clock. A triangle's normal is its
/// centre; its red is its falling speed, and green and blue are how much it flutters and how fast it fades.
class FallingTriangles : public Component {
public:
    MaterialPtr mat;
    /// Seconds since the effect started; -1 while it is not running.
    float time = -1;
    bool normalsCreated = false;

    /// With `onlyMargins` just some of the triangles near the rim fall.
    void PrepareMesh(bool onlyMargins);
    void StartEffect(bool onlyMargins);
    void Reset();
    bool isEffectStarted() const { return time >= 0; }

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace marivole
