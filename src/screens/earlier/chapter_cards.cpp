/*
 * Stages the cards around a chapter by scheduling the fades together in OnStart, with growing
 * delays instead of a sequence that waits.
 */
#include "screens/earlier/chapter_cards.h"

#include <fmt/format.h>

#include "scenery/faders/fade_animator_speed.h"
#include "ui/effects/my_tween.h"

namespace marivole {
namespace {

constexpr float kSceneWakingRate = 2;
constexpr float kWordsFadeSeconds = 2.2f;

void FadeIn(Entity& box, float delay) {
    // Hidden at once, because the fade leaves the box alone until its delay has passed.
    box.GetOrAdd<UiGroup>().setAlpha(0);
    myTween::Instance()->FadeCanvasGroup(&box, 1, kWordsFadeSeconds, delay);
}

}  // namespace

bool ChapterIntroScreen::ShowIntroForChapter(int index) {
    // The index counts from 0 and the templates from 1, so index 0 opens ChapterIntro1.
    return Open<ChapterIntroScreen>(fmt::format("UI/IntroScreens/ChapterIntro{}", index + 1)) != nullptr;
}

void ChapterIntroScreen::OnStart() {
    GameScreen::OnStart();
    if (auto* fader = entity().FindBelow<FadeAnimatorSpeed>()) {
        fader->fadeSpeed = kSceneWakingRate;
        fader->Fade(fader->startValue, fader->endValue, delay);
    }
    FadeIn(*titleBox, delay);
    // By default the title starts at 0.8 seconds and the message at 2.3.
    FadeIn(*messageBox, delay + messageDelayOffset);
}

void ChapterOutro::OnStart() {
    float delay = initialTextsDelay;
    for (Widget* text : {text1.get(), text2.get(), text3.get()}) {
        text->GetCanvasGroup()->setAlpha(0);
        text->setActive(false);
        // With the default pauses the lines come at 1, 3 and 5 seconds.
        text->Activate(true, delay);
        delay += textsPause;
    }
}

}  // namespace marivole
