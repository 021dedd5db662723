#pragma once

#include "screens/title/cinematic_screen.h"

namespace marivole {

class Animator;

/// The title picture with the play button. Until the first level has been started, the story's intro leads up to it.
class MainMenuScreen : public CinematicScreen {
public:
    Ref<Widget> playButton;
    Ref<Animator> playButtonAnimator;
    Ref<SkeletonAnimation> animationTitles;
    /// Covers the cut when the intro is skipped.
    Ref<UiGroup> blackness;
    /// The lesser buttons, which stay out of the intro's picture.
    Ref<UiGroup> extras;

    static MainMenuScreen* Show(bool dummy = false);

    /// Into the furthest level while only the first chapter is open, and to the level screen after that.
    static void LaunchPlayAction();
    void ShowPlayButton(float delay);
    Routine ShowTitles(float delay, float speedFactor);

    void OnStart() override;

protected:
    void OnTapped() override;
    void OnBackKey() override;
    void OnLastAnimationStarted() override;

private:
    bool isLongVersion() const;
    void PlayTitles(float from, float speedFactor);
    void CutToStillFrame();
    void OnPlayPressed();

    RoutineId _pendingTitles{};
    bool wasSkipped = false;
};

}  // namespace marivole
