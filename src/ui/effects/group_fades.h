#pragma once

#include <functional>
#include <string>

#include "host/canvas/canvas_element.h"
#include "host/core/event.h"

namespace marivole {

class Text;

/// What the fades of an entity's group share: how long they take, and the seconds that they still have to go.
class GroupFade : public Component {
public:
    float duration = 0;

protected:
    Ref<UiGroup> canvasGroup;
    float timer = 0;
};

/// Fades its entity out, then destroys it.
class FadeAndDestroy : public GroupFade {
public:
    float delay = 0;

    static void Destroy(Entity* obj, float seconds);

    void OnStart() override;
    void OnUpdate() override;

private:
    float initialAlpha = 1;
};

/// Fades its entity in, up to `alpha`.
class FadeOnCreate : public GroupFade {
public:
    float alpha = 1;

    static void Fade(Entity* obj, float seconds);

    void OnStart() override;
    void OnUpdate() override;
};

/// A cover for the screen that eases from one alpha to another and then goes away.
class ScreenFade : public Component {
public:
    float initialAlpha = 0;
    float finalAlpha = 1;
    float delay = 0;
    Ref<Text> message;
    bool dontDestroy = false;
    Event<> OnCompleted;

    /// Instantiates the template `fader`.
    static ScreenFade& StartFade(const ScreenFade& fader, float initialAlpha, float targetAlpha,
                                 std::function<void()> onCompleted);
    static void StartFade(const ScreenFade& fader, float initialAlpha, float targetAlpha, std::string message,
                          float delay, std::function<void()> onCompleted);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<UiGroup> canvasGroup;
    bool finalized = false;
};

}  // namespace marivole
