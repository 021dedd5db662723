#pragma once

#include <optional>

#include "host/core/color.h"
#include "host/graphics/render_pass.h"
#include "host/graphics/texture.h"
#include "host/scene/entity.h"

namespace marivole {

/// Draws the renderers on its layers, looking along its entity's +z. Running cameras draw every frame in the order of
/// `depth` (of creation, when equal); one whose picture another shows must have the lower depth.
class Camera : public Component {
public:
    /// There is no depth buffer, so `Depth` keeps the picture just as `Nothing` does.
    enum class Clear { Color, Depth, Nothing };
    /// How the distance that orders renderers is measured: along the view, or from the camera's position.
    enum class Sorting { Orthographic, Perspective };

    bool orthographic = true;
    /// Half the height of the view.
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    LayerMask layers = Layers::kAll;
    Clear clear = Clear::Color;
    Color backgroundColor = kBlack;
    Sorting sorting = Sorting::Orthographic;
    /// The screen when null.
    TexturePtr target;
    /// The part of the target that it draws into, in fractions.
    Rect viewport{0, 0, 1, 1};
    /// Replaces the projection that the fields above give.
    std::optional<Mat4> customProjection;
    bool isMain = false;

    /// The running camera that `isMain`, if any.
    static Camera* main();

    /// The viewport in the pixels of its target.
    PixelRect pixelRect() const;
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 view() const;
    Mat4 projection() const;
    bool Sees(const Entity& other) const { return (layers & Layers::Mask(other.layer)) != 0; }

    /// Viewport points run from (0, 0) at the lower left to (1, 1); their z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;

    /// Draws one picture now, running or not.
    void Render();

    /// The drawing step of a frame.
    static void RenderAll();
    /// Draws again, in their order, the running cameras that draw before `camera`, so that the pictures it shows are
    /// fresh. What they would draw on the screen goes into `area` of `screen` instead, `area` being in fractions.
    /// Returns whether any of them drew there.
    static bool RenderBefore(const Camera& camera, const TexturePtr& screen, Rect area);
    /// The same without pixels: only the notices are given.
    static void NotifyAll();

    void OnCreate() override;

private:
    void Notify();
    void Draw() const;
};

/// Implemented by a component on a camera's entity that wants to act just before the camera draws.
class CameraListener {
public:
    virtual void OnBeforeRender(Camera& camera) = 0;

protected:
    ~CameraListener() = default;
};

/// The scene's light and fog.
struct RenderSettings {
    struct Fog {
        enum class Mode { Linear, Exponential };

        bool enabled = false;
        Mode mode = Mode::Linear;
        Color color = kBlack;
        float start = 0;
        float end = 1;
        float density = 1;
    };

    Color ambientLight = kWhite;
    float ambientIntensity = 1;
    Fog fog;

    static RenderSettings& current();
};

/// A directional light along its entity's +z. The game's shaders are unlit, so it is only data.
class Light : public Component {
public:
    float intensity = 1;
    bool castsShadows = false;
};

}  // namespace marivole
