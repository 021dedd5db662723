/*
 * Opens and ends play and stages how the board comes into view. OnStart loads the game and slides
 * the camera in, while OnUpdate runs the countdowns for the projection and the chapter titles.
 * When the titles start to close, the game goes on, the board slides in and the landscape may be
 * swapped. The slides mark their progress in introFinished, and gameplayBackground always names
 * the landscape to work on. EndPlay gives the session state back, whether the window closes or is
 * destroyed.
 */
#include "screens/play/play_screen.h"

#include "board/looks/ground_shadow.h"
#include "host/animation/tween.h"
#include "host/canvas/text.h"
#include "host/files/preferences.h"
#include "rules/the_game.h"
#include "scenery/landscape/landscape_composer_transition.h"
#include "screens/level_select/level_select_screen_final.h"
#include "screens/play/chapter_titles.h"
#include "session/game_config.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "story/overlays/table_mask.h"
#include "ui/boxes/message_box.h"
#include "ui/effects/my_tween.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kSlideSeconds = 0.75f;
// Where the camera stands while the board is out of sight, in half heights of its view.
constexpr float kBeforeSlideIn = 2;
// Negative, so the camera leaves on the side opposite to where it came in: with an
// orthographicSize of 4 it moves 7 units against kForward.
constexpr float kAfterSlideOut = -1.75f;
constexpr float kHidden = 3.5f;

// Seconds after the chapter titles begin to close.
constexpr float kLevelNumberDelay = 0.7f;
constexpr float kSwapDelay = 0.35f;
constexpr float kSlideDelayAfterSwap = 0.75f;
constexpr float kLevelNumberDelayAfterSwap = 1.2f;

constexpr int kChapterOfSparks = 1;
constexpr float kFewestSparks = 0.3f;
constexpr int kFramesBeforeProjection = 3;
constexpr float kFaintestMask = 0.05f;
constexpr Color kChromaKey{1, 0, 1, 1};

Vec3 MiddleOf(const std::vector<Ref<Player>>& players) {
    Vec3 middle(0);
    // Each position is divided before it is added, so an empty list gives the origin and no
    // division by zero.
    for (const Player* player : players) middle += Planar(player->position()) / static_cast<float>(players.size());
    return middle;
}

}  // namespace

void PlayScreen::OnCreate() {
    GameScreen::OnCreate();
    if (GameSession::currentPlaying == -1) {
        GameSession::currentPlaying = 1;
        Preferences::SetInt("CurrentLevel", 1);
    }
    gameArea = entity().Find("GameArea");
    gameAreaProjection = entity().Find("GameAreaProjection");
    gameAreaProjection->MakeFirstSibling();
    // Stays off until CountDownProjection turns it on some updates later.
    gameAreaProjection->setActive(false);
    OnWindowFinishedShowing.Subscribe(this, [this] { OnWindowShown(); });
    // The level screen opens while this one is still closing, and its landscape must find play over.
    OnWindowStartClosing.Subscribe(this, [this] { EndPlay(); });
    GameSession::gameState = GameSession::GameState::Playing;
}

void PlayScreen::OnStart() {
    GameScreen::OnStart();
    // The projection is opaque and covers the screen, so whatever is drawn beneath it is wasted.
    Desktop::main()->Background().setActive(false);
    retryButton->setVisible(GameSession::IsRetryAvailable());
    retryButton->OnTouchUp.Subscribe(this, &PlayScreen::OnRetryPressed);
    // Without a game the rest of the start is skipped, and OnUpdate does nothing of its own
    // either.
    if (!LoadGame()) return;

    if (GameSession::currentPlaying > 0 && !game->cutsceneMode()) {
        // A level above 0 outside a cutscene slides in. Otherwise the camera is only centred, and
        // a paused game is left as it is; if titles are due, OnChapterTitlesClosing resumes it and
        // slides the board in.
        TableSlideIn(0);
    } else if (!game->paused()) {
        game->CenterCamera(false);
    }
    // Stays false until the window has finished showing, whichever branch was taken above.
    game->introFinished = false;
    GameSession::SendLevelStartEvent(GameSession::playScreenInitiator);
    OnWindowFinishedShowing.Subscribe(this, &PlayScreen::_OnWindowFinishedShowing);
    SendGameplayEnteredEvent(false);
    // If titles are due, the first-entry event is sent when they start to close.
    if (mustShowTitlesOrTransition < 0) SendGameplayEnteredEvent(true);
    chromaEnabled = GameConfig::GetIntValue("ChromaEnabled", 0) == 1;
}

void PlayScreen::OnUpdate() {
    GameScreen::OnUpdate();
    if (!game) return;
    if (chromaEnabled) ApplyChromaKey();
    CountDownProjection();
    ShowMaskPicture();
    CountDownTitles();
}

void PlayScreen::OnDestroy() {
    GameScreen::OnDestroy();
    EndPlay();
    if (Desktop* desktop = Desktop::main()) {
        desktop->windowsQueue.RemoveAll();
        // Undoes what OnStart switched off, or the screens that follow would have no background.
        desktop->Background().setActive(true);
    }
    if (gameArea) gameArea->Destroy();
}

void PlayScreen::EndPlay() {
    // Runs on closing and again on destruction. Only the first call resets the state, so a late
    // destruction cannot overwrite what the next screen has set.
    if (!std::exchange(playEnded, true)) GameSession::gameState = GameSession::GameState::Default;
}

void PlayScreen::OnWindowShown() const {
    if (game && visible() && GameSession::currentPlaying > 0 && !game->cutsceneMode()) ShowLevelNumber(0);
}

void PlayScreen::_OnWindowFinishedShowing() {
    if (game) game->introFinished = true;
    ActivateMask();
}

void PlayScreen::ReturnToLevelScreen() {
    GameEvents::Send(GameEvents::EventType::ChapterSelectEntered);
    LevelSelectScreenFinal::Show();
}

void PlayScreen::ApplyChromaKey() const {
    // Repeated on each update while the key is enabled, so a landscape that replaces the first one
    // during play is hidden too.
    if (gameplayBackground) gameplayBackground->setActive(false);
    gameCamera->clear = Camera::Clear::Color;
    gameCamera->backgroundColor = kChromaKey;
}

void PlayScreen::CountDownProjection() {
    // A negative counter is idle. Started at 0, it counts on three calls and switches the
    // projection on in the fourth, then goes idle again.
    if (mustActivateProjection < 0 || mustActivateProjection++ < kFramesBeforeProjection) return;
    gameAreaProjection->setActive(true);
    mustActivateProjection = -1;
}

void PlayScreen::ShowMaskPicture() const {
    if (!tableMask) return;
    // Without a picture to draw, the mask is switched off again, even after ActivateMask has
    // turned it on.
    if (!tableRenderMask) return tableMask->entity().setActive(false);
    tableRenderMask->entity().setActive(tableMask->GetMaskAlpha() > kFaintestMask);
    tableRenderMask->color.a = tableMask->GetMaskAlpha();
}

void PlayScreen::ActivateMask() const {
    if (tableMask) tableMask->entity().setActive(true);
}

// Works from the camera's current position, so callers that need a fixed place centre the camera
// first. With an orthographicSize of 5, a shift of 2 moves it 10 units.
Vec3 PlayScreen::CameraShiftedBy(float halfViews) const {
    return gameCamera->entity().localPosition() + kForward * (halfViews * gameCamera->orthographicSize);
}

void PlayScreen::TableSlideIn(float delay, std::function<void()> OnFinished) {
    game->introFinished = false;
    game->CenterCamera(false);
    Entity& eye = gameCamera->entity();
    // CenterCamera has just put the camera at its resting place, and that position is read here as
    // the goal of the slide.
    Tween::MoveLocal(eye, eye.localPosition(), kSlideSeconds)
        .With(Ease::InOutQuint)
        .After(delay)
        .Then(this, [this, OnFinished = std::move(OnFinished)] {
            // Set before OnFinished is called, so the callback already finds the intro over.
            game->introFinished = true;
            if (OnFinished) OnFinished();
        });
    // Moved only after the goal has been read, or the slide would end out of sight. During the
    // delay the board stays out of view.
    eye.setLocalPosition(CameraShiftedBy(kBeforeSlideIn));
}

void PlayScreen::TableSlideOut(std::function<void()> OnFinished) {
    Tween& slide = Tween::MoveLocal(gameCamera->entity(), CameraShiftedBy(kAfterSlideOut), kSlideSeconds);
    slide.With(Ease::InOutQuint);
    if (OnFinished) slide.Then(this, std::move(OnFinished));
}

void PlayScreen::TableHide() {
    // Centring first keeps repeated calls from pushing the camera further and further away.
    game->CenterCamera(false);
    gameCamera->entity().setLocalPosition(CameraShiftedBy(kHidden));
}

void PlayScreen::SendGameplayEnteredEvent(bool first) {
    using enum GameEvents::EventType;
    // The chapter index counts from 0 but is sent from 1, so index 0 becomes chapter1.
    GameEvents::Send(GameEvents::Sender::System, first ? GameplayEnteredFirst : GameplayEntered,
                     fmt::format("chapter{}", GameSession::currentChapter + 1));
}

void PlayScreen::ShowLevelNumber(float delay) {
    if (!GameSession::IsBonusLevel()) Desktop::main()->windowsQueue.PushWindow("UI/LevelStartedSquare", delay);
}

WindowA* PlayScreen::ShowTopMessage(std::string msg, float delay) {
    WindowA* window = Create("UI/LevelTopMessage");
    window->entity().FindBelow<Text>()->text = std::move(msg);
    Desktop::main()->ShowWindowDelayed(window, delay);
    return window;
}

// They wait for a box that came with the level, such as the rate prompt, which they would otherwise bury.
void PlayScreen::CountDownTitles() {
    if (mustShowTitlesOrTransition <= 0 || dynamic_cast<MessageBox*>(Desktop::main()->topmostModalWindow())) return;
    // Started at 3, the titles open on the third update that gets this far. Zero and negative
    // values mean that nothing is due, and the count stands still while a message box is on top.
    if (--mustShowTitlesOrTransition == 0) ShowChapterTitles();
}

void PlayScreen::ShowChapterTitles() {
    WindowA& window = Create("UI/ChapterTitles")->ShowModal();
    window.entity().Get<ChapterTitles>()->chapterIndex = GameSession::currentChapter;
    // Hooked to the start of closing, so the board already moves in while the titles go away.
    window.OnWindowStartClosing.Subscribe(this, &PlayScreen::OnChapterTitlesClosing);
}

void PlayScreen::OnChapterTitlesClosing() {
    game->setPaused(false);
    SendGameplayEnteredEvent(true);
    // The flag is used up only if there is a landscape to change; otherwise it stays set and the
    // board simply slides in.
    if (landscape() && std::exchange(mustShowChapterTransition, false)) {
        auto* transition = landscape()->entity().Get<LandscapeComposerTransition>();
        // The landscape changes after 0.35 seconds, the board sets off at 0.75 and arrives at 1.5,
        // and the level number is queued with a delay of 1.2. A landscape without a transition is
        // kept, but the board follows the same timing.
        if (transition) StartChapterBackgroundTransition(*transition, kSwapDelay);
        TableSlideIn(kSlideDelayAfterSwap);
        ShowLevelNumber(kLevelNumberDelayAfterSwap);
    } else {
        TableSlideIn(0);
        if (!game->cutsceneMode()) ShowLevelNumber(kLevelNumberDelay);
        ChangeLandscapeOnProgress();
    }
}

LandscapeComposer* PlayScreen::landscape() const {
    return gameplayBackground ? gameplayBackground->FindBelow<LandscapeComposer>() : nullptr;
}

void PlayScreen::StartChapterBackgroundTransition(LandscapeComposerTransition& lct, float delay) {
    // The landscape may be destroyed during the delay, so it is held by a Ref and checked.
    RunAfter(delay, [this, transition = Ref<LandscapeComposerTransition>(&lct)] {
        if (!transition) return;
        transition->StartTransition(kUp);
        // From here landscape() finds the new scenery, so the sparks set next are those of the
        // landscape coming in.
        if (transition->nextLandscape) gameplayBackground = &transition->nextLandscape->entity();
        ChangeLandscapeOnProgress();
    });
}

void PlayScreen::ChangeLandscapeOnProgress() const {
    const Chapter* chapter = GameSession::FindChapter(GameSession::currentChapter);
    if (!chapter || chapter->index != kChapterOfSparks || !landscape()) return;
    // At least 1, so a chapter with a single level does not divide by zero.
    const auto lastLevel = static_cast<float>(std::max(chapter->levelCount - 1, 1));
    // Sparks grow from 30 percent at level 0 to the full number at the last. With 11 levels, level
    // 5 gives 0.3 + 0.7 * 0.5 = 0.65, which turns 100 particles into 65.
    const float share = Lerp(kFewestSparks, 1.0f, Clamp01(static_cast<float>(GameSession::currentPlaying) / lastLevel));
    for (ParticleSystem* system : landscape()->entity().FindAllBelow<ParticleSystem>()) {
        // Scales the current maximum, not a stored original, so a second call on the same
        // landscape would thin the sparks further.
        system->maxParticles = static_cast<int>(static_cast<float>(system->maxParticles) * share);
    }
}

void PlayScreen::EnableCutscene(bool b) {
    // Read before the mode changes, so that dust is stopped only when a cutscene was really
    // running.
    const bool wasOn = game->cutsceneMode();
    game->EnableCutscene(b);
    if (!sceneDust) return;
    if (b) {
        // Moved on each start, since the players may stand elsewhere by then; sceneDustPosition is
        // the offset from their middle.
        sceneDust->setPosition(MiddleOf(game->players) + sceneDustPosition);
        myTween::Instance()->ActivateParticleSystem(sceneDust, true);
    } else if (wasOn) {
        myTween::Instance()->ActivateParticleSystem(sceneDust, false, 0, 0);
    }
}

TableMask* PlayScreen::spotlightMask() const {
    return tableMask;
}

GroundShadow* PlayScreen::boardShadow() const {
    return groundShadow;
}

}  // namespace marivole
