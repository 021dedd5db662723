#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// A volume whose contacts are reported to the components of its entity (`OnContactBegin`, `OnContactEnd`). Nothing
/// is ever pushed back; volumes touch when their bounds along the world's axes do.
class Collider : public Component {
public:
    Vec3 center{0};
    /// Contacts are found only for pairs in which at least one is a moving body.
    bool isBody = false;

    Bounds bounds() const { return Bounds{center, extents()}.Transformed(entity().localToWorld()); }

    void OnCreate() override;

    /// Reports what has ceased to touch since the last call, then what has begun to. Deactivating a collider ends its
    /// contacts; destroying it drops them silently.
    static void ReportContacts();

private:
    virtual Vec3 extents() const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Vec3 extents() const override { return size * 0.5f; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Vec3 extents() const override { return Vec3(radius); }
};

}  // namespace marivole
