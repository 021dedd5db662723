/*
 * Attaches the opening and closing effects that windows share, and makes their headings. The
 * effects get their durations here and run when the window shows or closes.
 */
#include "templates/ui/frames.h"

#include <utility>

#include "host/canvas/canvas.h"
#include "ui/effects/close_effects.h"
#include "ui/effects/show_effects.h"

namespace marivole {

void PassThroughBlack(Entity& root, Transition transition) {
    root.Add<FadeScreenFromBlackOnShow>().duration = transition.show;
    CloseEffect& closing = root.Add<FadeScreenToBlackOnClose>();
    closing.duration = transition.close;
    closing.desktopWait = true;
}

void FadeInAndOut(Entity& root, Transition transition) {
    root.Add<FadeOnShow>().duration = transition.show;
    root.Add<FadeOnClose>().duration = transition.close;
}

void PopUp(Entity& root) {
    FadeInAndOut(root);
    // Lasts as long as the fade, so that both end together.
    root.Add<ScaleOnShow>().duration = kBoxTransition.show;
}

Text& AddHeading(Entity& parent, std::string key, Color color) {
    // The heading is centred, so it leaves 3.5 / 2 = 1.75 corner insets free on either side.
    constexpr Vec2 kSize{Canvas::kWidth - 3.5f * Spot::kCornerInset, 70};
    return AddLabel(parent, "Heading", Spot::Top(Spot::kCornerInset).Sized(kSize), std::move(key), Lettering::kHeading,
                    color);
}

}  // namespace marivole
