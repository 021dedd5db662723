/*
 * Lists the graphics of a canvas in drawing order and hands them to a draw list. `ListShown` walks
 * the entities below a canvas, gathering alpha and clipping on the way, and `Painter` then holds
 * texts back to save draw calls. `AllShown` joins such listings of several canvases in their
 * order, and the searches by name and for texts rest on it.
 */
#include "host/canvas/canvas.h"

#include "host/canvas/text.h"
#include "host/core/run_state.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "host/text/rich_text.h"

namespace marivole {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255;
// The camera for the screen stands at z = -200 with its canvases at 0, and a canvas fitted to a
// camera is put 200 in front of that one.
constexpr float kCameraDistance = 200;

Roster<Canvas> canvases;
const RunState::Resetter kReset([] { canvases = {}; });

// Walks upwards, while `ListBelow` applies `Affect` on the way down, so what an element does to
// the surroundings must not depend on the order.
Surroundings SurroundingsOf(const Entity* entity) {
    Surroundings surroundings;
    for (; entity; entity = entity->parent()) {
        entity->ForEach<CanvasElement>([&](const CanvasElement& element) {
            if (element.running()) element.Affect(surroundings);
        });
    }
    return surroundings;
}

/// Stops at the `others`, the entities of the canvases, which list their own graphics.
void ListBelow(const Entity& entity, Surroundings surroundings, std::span<const Entity* const> others,
               std::vector<ShownGraphic>& shown) {
    const size_t first = shown.size();
    entity.ForEach<CanvasElement>([&](CanvasElement& element) {
        if (!element.running()) return;
        element.Affect(surroundings);
        if (Graphic* graphic = element.asGraphic()) shown.push_back({graphic, {}});
    });
    // Filled in after the loop, since an element that comes after the graphic on the same entity
    // affects it too.
    for (ShownGraphic& own : std::span(shown).subspan(first)) own.surroundings = surroundings;

    for (const Entity* child : entity.children()) {
        if (child->activeInScene() && std::ranges::find(others, child) == others.end()) {
            ListBelow(*child, surroundings, others, shown);
        }
    }
}

/// The part of the world that a graphic draws on, after clipping.
Rect DrawnArea(const ShownGraphic& shown) {
    const Rect area = shown.graphic->rect().WorldRectOf(shown.graphic->drawnRect());
    return shown.surroundings.clip ? shown.surroundings.clip->Intersection(area) : area;
}

bool CoversAPixelOfTheScreen(const ShownGraphic& shown) {
    const Rect area = DrawnArea(shown).Intersection(Rect::Between(Vec2(0), Screen::size()));
    return area.width >= 1 && area.height >= 1;
}

/// Hands graphics to a draw list. Glyphs come from another texture than sprites, and every change between the two
/// costs a draw call; so texts wait, and go in together once something is about to cover one of them.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    void Paint(const ShownGraphic& shown) {
        if (shown.shade().a < kFaintestAlpha) return;
        const Rect area = DrawnArea(shown);
        if (area.empty()) return;
        // Comes before a text is queued, because `ClipTo` draws what waits before it changes the
        // clip; so the waiting texts share the current one.
        ClipTo(shown.surroundings.clip);
        if (dynamic_cast<const Text*>(shown.graphic)) return _waiting.push_back({&shown, area});

        const auto isCovered = [&](const Waiting& text) { return !text.area.Intersection(area).empty(); };
        // All waiting texts go in together, which keeps their order. A sprite that overlaps none
        // of them is drawn ahead of them, and that makes no visible difference.
        if (std::ranges::any_of(_waiting, isCovered)) DrawWaiting();
        shown.graphic->Draw(_list, shown.shade());
    }

    // Must be called after the last graphic, or waiting texts are lost and a pushed clip stays on
    // the list.
    void Finish() {
        DrawWaiting();
        ClipTo({});
    }

private:
    struct Waiting {
        // Points into the caller's list, which must not change before `Finish`.
        const ShownGraphic* shown;
        Rect area;
    };

    void DrawWaiting() {
        for (const Waiting& text : _waiting) text.shown->graphic->Draw(_list, text.shown->shade());
        _waiting.clear();
    }

    void ClipTo(const std::optional<Rect>& clip) {
        if (clip.has_value() == _clipped && (!clip || *clip == _clipArea)) return;
        DrawWaiting();
        if (_clipped) _list.PopClip();
        if (clip) _list.PushClip(*clip);
        _clipped = clip.has_value();
        _clipArea = clip.value_or(Rect{});
    }

    DrawList& _list;
    std::vector<Waiting> _waiting;
    // A flag and a rectangle rather than an optional, which g++ 12 takes for a value read before it is set.
    bool _clipped = false;
    Rect _clipArea;
};

void Cover(const Canvas& canvas, Vec3 center, Vec2 size, float scale) {
    canvas.rect().setSize(size);
    canvas.entity().setPosition(center);
    canvas.entity().setLocalScale(scale);
}

}  // namespace

Vec2 Canvas::screenSize() {
    // The width is fixed and the height follows the screen: 1000 by 2000 pixels give a height of
    // twice `kWidth`.
    return {kWidth, kWidth * Screen::size().y / Screen::size().x};
}

float Canvas::pixelsPerUnit() {
    return Screen::size().x / kWidth;
}

void Canvas::FitToScreen(Camera& camera) {
    camera.orthographic = true;
    // Half the height in pixels makes one world unit one pixel, with a corner of the screen at the
    // origin.
    camera.orthographicSize = Screen::size().y / 2;
    camera.entity().setPosition({Screen::size() / 2.0f, -kCameraDistance});
}

void Canvas::OnCreate() {
    Renderer::OnCreate();
    canvases.Add(*this);
    Refit();
}

void Canvas::Refit() const {
    if (entity().parent() && entity().parent()->FindAbove<Canvas>()) return;
    if (fit == Fit::Screen) {
        Cover(*this, {Screen::size() / 2.0f, 0}, screenSize(), pixelsPerUnit());
    } else if (fit == Fit::Camera && camera) {
        const Vec3 center = camera->ViewportToWorld({Anchor::kCenter, kCameraDistance});
        // The canvas is measured in the camera's pixels: an `orthographicSize` of 5 over 1000
        // pixels gives 2 * 5 / 1000 = 0.01 world units for each.
        Cover(*this, center, camera->pixelSize(), 2 * camera->orthographicSize / camera->pixelSize().y);
    }
}

void Canvas::ListShown(std::vector<ShownGraphic>& shown) const {
    std::vector<const Entity*> others;
    // This canvas is in the list as well, which does not stop its own walk, since `ListBelow`
    // compares just the children.
    for (const Canvas* canvas : canvases.Running()) others.push_back(&canvas->entity());
    ListBelow(entity(), SurroundingsOf(entity().parent()), others, shown);
}

void Canvas::Draw(DrawList& list) const {
    if (camera && camera != &list.camera()) return;
    Refit();
    std::vector<ShownGraphic> graphics;
    ListShown(graphics);
    Painter painter(list);
    for (const ShownGraphic& shown : graphics) painter.Paint(shown);
    painter.Finish();
}

std::vector<ShownGraphic> Canvas::AllShown() {
    std::vector<Canvas*> ordered = canvases.Running();
    std::erase_if(ordered, [](const Canvas* canvas) { return canvas->camera && canvas->camera->target; });
    // Sorts by the camera's depth and then by `sortingOrder`. A canvas without a camera counts as
    // drawn by the main one, and equals keep their order.
    std::ranges::stable_sort(ordered, {}, [](const Canvas* canvas) {
        const Camera* drawnBy = canvas->camera ? canvas->camera.get() : Camera::main();
        return std::pair(drawnBy ? drawnBy->depth : 0, canvas->sortingOrder);
    });
    std::vector<ShownGraphic> shown;
    for (const Canvas* canvas : ordered) canvas->ListShown(shown);
    return shown;
}

Entity* Canvas::FindVisible(std::string_view name) {
    std::vector<ShownGraphic> graphics = AllShown();
    // What is drawn last lies on top, so it is searched first.
    std::ranges::reverse(graphics);
    for (const ShownGraphic& shown : graphics) {
        // A clear graphic counts: it is how a bare touch area is made.
        if (shown.surroundings.alpha < kFaintestAlpha || !CoversAPixelOfTheScreen(shown)) continue;
        // The name may belong to a parent: a visible label also finds the button that holds it.
        for (Entity* entity = &shown.graphic->entity(); entity; entity = entity->parent()) {
            if (entity->name == name) return entity;
        }
    }
    return nullptr;
}

std::vector<std::string> Canvas::VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownGraphic& shown : AllShown()) {
        const auto* text = dynamic_cast<const Text*>(shown.graphic);
        if (!text || shown.shade().a < kFaintestAlpha || !CoversAPixelOfTheScreen(shown)) continue;
        texts.push_back(text->style.richText ? WithoutTags(text->text) : text->text);
    }
    return texts;
}

}  // namespace marivole
