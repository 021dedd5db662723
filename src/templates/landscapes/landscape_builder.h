#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/graphics/camera.h"
#include "host/graphics/particle_system.h"
#include "scenery/landscape/gradient_plane.h"
#include "templates/landscapes/hill_shape.h"
#include "templates/landscapes/palettes.h"
#include "templates/landscapes/prop.h"
#include "templates/landscapes/sheet.h"

namespace marivole {

/// Builds a landscape template from the back to the front, like a stage set. What is added goes into the latest layer
/// and in front of what was added before. Places are on the `Sheet`; pictures are named within the landscape's atlas.
class LandscapeBuilder {
public:
    /// Small pictures strewn over a part of the sheet.
    struct Scatter {
        std::string_view picture;
        Vec2 from;
        Vec2 to;
        int count;
        Between<float> width;
        Gradient colors = {};
        /// The most that they are turned either way.
        float turn = 0;
    };

    /// Gives `root` its composer, camera and backdrops. The sky meets the land at the height `horizon`.
    LandscapeBuilder(Entity& root, std::string atlas, const ChapterPalette& palette, float horizon);

    Camera& camera() const { return *_camera; }
    Entity& scene() const { return *_scene; }
    const Sprite* Picture(std::string_view name) const;
    int NextOrder() { return _order++; }

    using Part = void (*)(LandscapeBuilder&);
    /// Adds the parts in turn, from the back to the front.
    void Build(std::initializer_list<Part> parts) {
        for (const Part part : parts) part(*this);
    }

    /// Layers at a positive `distance` lie beyond the point that the camera turns around.
    Entity& Layer(std::string name, float distance);
    /// An empty entity.
    Entity& Add(std::string name, Vec2 place);
    Prop Place(std::string_view picture, Vec2 place, float scale = 1);
    /// At an offset in the parent's own space, so that it moves with the parent.
    Prop Attach(Prop parent, std::string_view picture, Vec2 offset, float scale = 1);
    void Strew(const Scatter& scatter);
    /// Particles born anywhere between two corners.
    ParticleSystem& Particles(std::string_view picture, Vec2 from, Vec2 to);

    HillGenerator& Hill(const HillShape& shape);
    /// On the crest of the latest hill, or that much below it.
    Prop OnHill(std::string_view picture, float x, float scale = 1, float below = 6);
    /// The same, with its foot hidden behind the hill.
    Prop BehindHill(std::string_view picture, float x, float scale = 1, float below = 3);
    /// Blades along the crest of the latest hill.
    void Grass(Color color, float scale, float fromX = 0, float toX = Sheet::kSize.x);

    /// The one tree of the story with its swing, on the latest hill.
    Prop TreeWithSwing(float x, float scale, float swingSide, float swingDegrees);
    /// Tall and low plants that lean in from both lower corners.
    void CornerPlants(std::string_view tall, std::string_view low);
    /// A layer of its own with a dim, grassy bank.
    void NearBank();
    /// The dark grass that closes the picture at the bottom.
    void Foreground();

private:
    Prop PlaceAt(Entity& parent, std::string_view picture, Vec3 position, float scale, int order);
    Vec3 CrestAt(float worldX) const;

    std::string _atlas;
    const ChapterPalette& _palette;
    Camera* _camera = nullptr;
    Entity* _scene = nullptr;
    Entity* _layer = nullptr;
    const HillGenerator* _hill = nullptr;
    int _order = 0;
    int _orderBehindHill = 0;
};

/// Gives `entity` a strip of a gradient. The material is the renderer's from the start, so a swap can fade it.
GradientPlane& MakeGradientPlane(Entity& entity, Gradient gradient, MaterialPtr material, int sortingOrder);

/// How far each of the usual layers lies beyond the point that the camera turns around. When the camera tilts, a layer
/// at that point stays in place, and the farther one lies from it, either way, the more it shifts.
namespace LayerDistance {
inline constexpr float kSky = 400;
inline constexpr float kFarHills = 260;
inline constexpr float kTreeHill = 100;
/// The point itself, which tilting leaves in place.
inline constexpr float kPivot = 0;
inline constexpr float kSlope = kPivot;
/// Rain and embers, between the slope and the viewer.
inline constexpr float kWeather = -40;
inline constexpr float kNearSlope = -70;
inline constexpr float kNearBank = -140;
inline constexpr float kForeground = -220;
}  // namespace LayerDistance

/// Drawn in front of every layer of a landscape.
inline constexpr int kInFrontOfScenery = 5000;

}  // namespace marivole
