/*
 * Keeps a roster of renderers and a list of draw listeners, and passes sprites and meshes on to
 * the draw list. A renderer joins the roster in `OnCreate`, while a listener enlists in its
 * constructor and leaves in its destructor. `NotifyAll` brings the two together before a camera
 * draws.
 */
#include "host/graphics/renderer.h"

#include "host/core/run_state.h"
#include "host/graphics/camera.h"
#include "host/scene/scene.h"

namespace marivole {
namespace {

Roster<Renderer> renderers;
std::vector<DrawListener*> listeners;

const RunState::Resetter kReset([] { renderers = {}; });

// The listener itself must be running too, but one running renderer on its entity is enough.
bool IsDrawnBy(const Camera& camera, const Component& component) {
    if (!component.running() || !camera.Sees(component.entity())) return false;
    return std::ranges::any_of(component.entity().GetAll<Renderer>(), &Renderer::running);
}

}  // namespace

// Clearing the flag makes the next `ownMaterial` copy the new material instead of changing one
// that others may share.
void Renderer::setSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    *_ownsMaterial = false;
}

const MaterialPtr& Renderer::ownMaterial() {
    // Copying through `sharedMaterial` also covers a renderer that was given none: it gets a copy
    // of the default, which itself stays unchanged.
    if (!*_ownsMaterial) _material = sharedMaterial()->Copy();
    *_ownsMaterial = true;
    return _material;
}

std::vector<Renderer*> Renderer::Running() {
    return renderers.Running();
}

void Renderer::OnCreate() {
    renderers.Add(*this);
}

DrawListener::DrawListener() {
    listeners.push_back(this);
}

DrawListener::~DrawListener() {
    std::erase(listeners, this);
}

void DrawListener::NotifyAll(Camera& camera) {
    // By index, since a listener may make others.
    for (size_t i = 0; i < listeners.size(); ++i) {
        // The two classes are unrelated, so only a run-time cast can tell whether a listener is
        // also a component; one that is not is passed over.
        const auto* component = dynamic_cast<const Component*>(listeners[i]);
        if (component && IsDrawnBy(camera, *component)) listeners[i]->OnBeforeDrawn(camera);
    }
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    const Rect& rect = sprite->bounds;
    return Bounds::Between(Vec3(rect.min(), 0), Vec3(rect.max(), 0)).Transformed(entity().localToWorld());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (sprite) list.AddSprite(*sprite, entity().localToWorld(), color, sharedMaterial().get());
}

void MeshRenderer::Draw(DrawList& list) const {
    list.AddMesh(mesh, entity().localToWorld(), sharedMaterial().get());
}

}  // namespace marivole
