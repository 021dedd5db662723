#pragma once

#include "host/graphics/draw_list.h"
#include "host/scene/entity.h"
#include "host/scene/tinted.h"

namespace marivole {

/// A component that cameras draw while it is running: by `sortingOrder`, then from far to near by its entity's
/// position, then in the order of creation. There is no depth buffer and no face culling.
class Renderer : public Component, public Tinted {
public:
    int sortingOrder = 0;

    /// The material as it was given, which others may be using too. Never null.
    const MaterialPtr& sharedMaterial() const { return _material ? _material : Material::Default(); }
    void setSharedMaterial(MaterialPtr material);
    /// A material that only this renderer uses; the first call copies the shared one.
    const MaterialPtr& ownMaterial();

    /// The colour of its material, unless a kind has a colour of its own.
    Color tint() const override { return sharedMaterial()->color(); }
    void setTint(Color tint) override { ownMaterial()->setColor(tint); }

    /// In the world.
    virtual Bounds bounds() const { return {entity().position(), Vec3(0)}; }
    virtual void Draw(DrawList& list) const = 0;

    /// Those that are running, in the order of creation.
    static std::vector<Renderer*> Running();

    void OnCreate() override;

private:
    MaterialPtr _material;
    NotCopied<bool> _ownsMaterial;
};

/// Implemented by a component that wants to know when a camera is about to draw a renderer of its entity, even one
/// with nothing to show yet.
class DrawListener {
public:
    virtual void OnBeforeDrawn(Camera& camera) = 0;

    /// Tells those whose renderer `camera` sees.
    static void NotifyAll(Camera& camera);

protected:
    // Listeners are few and renderers many, so listeners enlist themselves and no renderer is searched for one.
    DrawListener();
    DrawListener(const DrawListener&) : DrawListener() {}
    ~DrawListener();
};

/// Draws a sprite in its entity's x-y plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color;

    Color tint() const override { return color; }
    void setTint(Color tint) override { color = tint; }
    Bounds bounds() const override;
    void Draw(DrawList& list) const override;
};

/// Holds a mesh and draws it.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;

    Bounds bounds() const override { return mesh.bounds().Transformed(entity().localToWorld()); }
    void Draw(DrawList& list) const override;
};

}  // namespace marivole
