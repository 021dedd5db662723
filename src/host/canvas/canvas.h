#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/canvas/graphic.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A running graphic, with what the elements around it make of it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Surroundings surroundings;

    Color shade() const { return graphic->color.WithAlpha(graphic->color.a * surroundings.alpha); }
};

/// Draws the graphics below its entity as one renderer, on the entity's layer and with one sorting order.
class Canvas : public Renderer {
public:
    static constexpr float kWidth = 640;

    enum class Fit {
        /// `kWidth` units wide and as high as the screen makes it. World units are screen pixels from the lower left.
        Screen,
        /// Fills the view of its orthographic `camera`, one unit to a pixel of that camera's target.
        Camera,
        /// Stays where it is put. So does any canvas inside another, which gives that part a sorting order of its own.
        None,
    };

    Fit fit = Fit::Screen;
    /// When set, no other camera draws it. A canvas that is drawn into a texture is out of the pointer's reach.
    Ref<Camera> camera;

    /// The size of a canvas that fits the screen, and the pixels in one of its units.
    static Vec2 screenSize();
    static float pixelsPerUnit();
    /// Aims an orthographic camera so that it shows such a canvas exactly.
    static void FitToScreen(Camera& camera);

    UiRect& rect() const { return UiRect::Of(entity()); }
    /// Applies `fit` now. It is also applied on creation, in every frame and before drawing.
    void Refit() const;

    /// The graphics of all the canvases on the screen, from back to front.
    static std::vector<ShownGraphic> AllShown();
    /// The topmost entity of that name that can be seen, itself or through a graphic below it.
    static Entity* FindVisible(std::string_view name);
    /// The texts that can be seen, from back to front, without their tags.
    static std::vector<std::string> VisibleTexts();

    void Draw(DrawList& list) const override;
    void OnCreate() override;
    void OnValidate() override { Refit(); }
    void OnLateUpdate() override { Refit(); }

private:
    void ListShown(std::vector<ShownGraphic>& shown) const;
};

}  // namespace marivole
