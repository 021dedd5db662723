#pragma once

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// A widget that lays out a square icon and a caption inside a border. Both are optional children of it.
class Button : public Widget {
public:
    enum class Alignment { Left, Center, Right };

    Ref<Text> caption;
    Ref<Image> icon;
    Alignment iconAlign = Alignment::Left;
    Alignment textAlign = Alignment::Right;
    /// Upward shifts, as shares of the button's height.
    float iconOffsetY = 0;
    float captionOffsetY = 0;

    void UpdateAlignment();
    /// As a share of the button's height.
    virtual float getButtonBorder() const;

    void OnCreate() override;
    void OnValidate() override { OnCreate(); }
    void OnUpdate() override;

private:
    /// Frames for which it is still laid out, since its size may arrive late.
    int firstFrame = 5;
};

}  // namespace marivole
