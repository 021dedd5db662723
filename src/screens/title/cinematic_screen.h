#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ui/windows/game_screen.h"

namespace marivole {

class RawImage;
class SkeletonAnimation;
class SkeletonTrack;

/// A screen over an animated scene that stands in the world. A first tap only offers to skip the scene, so that a
/// stray touch costs the player nothing.
class CinematicScreen : public GameScreen {
public:
    Ref<SkeletonAnimation> animation;
    /// The scene with its camera. It leaves the window at the start, and is destroyed with it.
    Ref<Entity> sceneRoot;
    /// Shows what that camera sees.
    Ref<RawImage> picture;
    Ref<Widget> tapToSkip;

    /// The track of the scene that plays now.
    SkeletonTrack* animTrack() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    virtual void OnTapped() = 0;
    /// Only while this is the top window.
    virtual void OnBackKey() = 0;
    /// The last of `animSequence` has begun.
    virtual void OnLastAnimationStarted() {}
    /// An animation has ended and none is left in `animSequence`.
    virtual void OnSceneEnded() {}

    /// What is in `animSequence` follows it.
    void PlayScene(std::string_view name, float timeScale = 1);
    /// The three scenes that open the story.
    void PlayIntro();

    void OfferSkip();
    bool isSkipTimerRunning() const { return tapToSkipFadeTimer >= 0; }
    static void ResetMainCameraColor();

    std::deque<std::string> animSequence;

private:
    void OnAnimationCompleted(const SkeletonTrack& ended);

    float tapToSkipFadeTimer = -1;
};

}  // namespace marivole
