#pragma once

#include "host/core/color.h"

namespace marivole {

/// A component that shows something in a colour: a renderer, or a graphic of the canvas. Colour and alpha tweens
/// reach these.
class Tinted {
public:
    virtual Color tint() const = 0;
    virtual void setTint(Color tint) = 0;

protected:
    ~Tinted() = default;
};

}  // namespace marivole
