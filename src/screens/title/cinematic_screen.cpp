/*
 * Plays a chain of skeleton animations and shows their scene as a picture in the window. Each
 * finished animation starts the next name in `animSequence`, and derived screens decide through
 * the virtual methods what taps, the back key and the end of the chain lead to.
 */
#include "screens/title/cinematic_screen.h"

#include "host/animation/skeleton_animation.h"
#include "host/core/time.h"
#include "host/graphics/camera.h"
#include "screens/menus/scene_picture.h"
#include "session/game_session.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kSkipOfferSeconds = 3;
constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CinematicScreen::OnStart() {
    GameScreen::OnStart();
    tapToSkip->setActive(false);
    // Without a parent the scene no longer goes down with the window, which is why `OnDestroy`
    // destroys it.
    sceneRoot->SetParent(nullptr, Keep::Local);
    sceneRoot->setLocalPosition(Vec3(0));
    sceneRoot->setLocalScale(1);
    ScenePicture::Project(*sceneRoot, *picture);
    OnClick.Subscribe(this, &CinematicScreen::OnTapped);
}

void CinematicScreen::OnUpdate() {
    GameScreen::OnUpdate();
    if (GameSession::BackKeyPressed() && !IsClosing() && Desktop::main()->IsWindowOnTop(this)) OnBackKey();
    if (!isSkipTimerRunning()) return;
    tapToSkipFadeTimer -= Time::delta();
    // The timer was running a moment ago, so this holds just in the frame in which it falls below
    // zero.
    if (!isSkipTimerRunning()) tapToSkip->setActive(false);
}

void CinematicScreen::OnDestroy() {
    GameScreen::OnDestroy();
    if (sceneRoot) sceneRoot->Destroy();
}

void CinematicScreen::PlayScene(std::string_view name, float timeScale) {
    SkeletonTrack* track = animation->Play(name);
    if (!track) return;
    track->timeScale = timeScale;
    track->OnCompleted.Subscribe(this, &CinematicScreen::OnAnimationCompleted);
}

void CinematicScreen::PlayIntro() {
    // "INTRO" plays first. Its end starts "INTRO_INSIDE", whose end starts "INTRO_NIGHT"; the
    // queue is then empty and `OnLastAnimationStarted` is called. The end of "INTRO_NIGHT" calls
    // `OnSceneEnded`.
    animSequence = {"INTRO_INSIDE", "INTRO_NIGHT"};
    PlayScene("INTRO");
}

SkeletonTrack* CinematicScreen::animTrack() const {
    return animation->track();
}

void CinematicScreen::OnAnimationCompleted(const SkeletonTrack& ended) {
    if (animSequence.empty()) {
        tapToSkip->setActive(false);
        return OnSceneEnded();
    }
    // The speed of the ended animation carries over to the next.
    PlayScene(animSequence.front(), ended.timeScale);
    animSequence.pop_front();
    if (animSequence.empty()) OnLastAnimationStarted();
}

void CinematicScreen::OfferSkip() {
    tapToSkip->setActive(true);
    tapToSkipFadeTimer = kSkipOfferSeconds;
}

void CinematicScreen::ResetMainCameraColor() {
    if (Camera* camera = Camera::main()) camera->backgroundColor = kMidGrey;
}

}  // namespace marivole
