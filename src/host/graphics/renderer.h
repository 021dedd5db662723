#pragma once

#include "host/graphics/draw_list.h"
#include "host/scene/entity.h"
#include "host/scene/tinted.h"

namespace marivole {

/// A component that cameras draw while it is running: by `sortingOrder`, then from far to near, then in the order of
/// creation. There is no depth buffer and no face culling.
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

protected:
    ~DrawListener() = default;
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
