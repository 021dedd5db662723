#pragma once

#include "host/animation/ease.h"
#include "host/canvas/image.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// The arrow that shows the next move of a solution.
class SolutionHint : public Widget {
public:
    /// Points down while it is not turned.
    Ref<Image> arrowImage;
    float inflateScale = 1.5f;
    float inflateTime = 0.1f;
    Ease inflateType = Ease::Linear;
    float deflateTime = 0.5f;
    Ease deflateType = Ease::OutElastic;

    /// Turns it to a direction on the board, with a pulse that sets one move apart from an equal one before it.
    void SetDirection(Vec3 dir);

    void OnCreate() override;

private:
    Vec3 initialScale{1};
    bool firstFrame = true;
};

}  // namespace marivole
