/*
 * Stretches a screen over its parent, puts it on the back stack and loads its extras, skipping
 * null templates.
 */
#include "ui/windows/game_screen.h"

#include "ui/windows/desktop.h"

namespace marivole {

void GameScreen::OnCreate() {
    WindowA::OnCreate();
    fitToParent = true;
}

void GameScreen::OnStart() {
    WindowA::OnStart();
    if (supportsWindowFlow) Desktop::main()->windowsFlow.Push(*this);
    for (const Entity* prefab : autoLoad) {
        if (prefab) Entity::Instantiate(*prefab, &entity()).setLocalScale(1);
    }
}

}  // namespace marivole
