#pragma once

#include <vector>

#include "ui/windows/window.h"

namespace marivole {

/// A window that fills the desktop and can be returned to through the back stack.
class GameScreen : public WindowA {
public:
    bool supportsWindowFlow = true;
    /// Templates that are instantiated into it when it starts.
    std::vector<Ref<Entity>> autoLoad;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace marivole
