#pragma once

#include "host/canvas/text.h"
#include "ui/windows/window.h"

namespace marivole {

/// The box that shows how many solutions can be used and offers to use one. The first time, it tells of the gift.
class PresentFreeSolutions : public Component {
public:
    Ref<Entity> topMessageContainer;
    Ref<Text> topMessageText;
    Ref<Text> solutionsCountText;
    Ref<Widget> useSolutionsButton;
    /// Stands in for it when there is none to use.
    Ref<Widget> disabledUseSolutionsButton;
    Ref<Widget> closeButton;
    /// Without the message, and lower for it.
    bool liteVersion = false;

    static PresentFreeSolutions& Show(bool liteVer);

    /// The current level's solution has been paid for, and can be seen again for nothing.
    static bool IsLevelPaid();
    /// The stock, and one more on such a level.
    static int UsableCount();

    WindowA& window() const { return *entity().Get<WindowA>(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowCount();

    int prevSolutionsCount = -1;
};

}  // namespace marivole
