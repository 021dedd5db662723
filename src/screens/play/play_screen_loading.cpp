/*
 * Builds the stage for the level that `GameSession` names, and puts its board back to the start on
 * a retry. `LoadGame` empties the game area, sets up game, camera, landscape, mask and dust, then
 * reads the table and finishes what depends on the blocks. A retry goes through
 * `ReloadAndRestartLevel`, which keeps that stage and its `TheGame` and repeats just the reading
 * and finishing. Both paths share `ReadTable`, which on failure calls `RefuseLevel`; `game` is
 * then null, so callers must stop as soon as they are told of it.
 */
#include "board/level_file/level_cast.h"
#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "board/looks/ground_shadow.h"
#include "host/core/log.h"
#include "host/input/screen.h"
#include "host/scene/templates.h"
#include "rules/game_camera.h"
#include "rules/the_game.h"
#include "scenery/landscape/gameplay_background.h"
#include "scenery/landscape/landscape_composer.h"
#include "screens/play/play_screen.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "story/overlays/table_mask.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/effects/my_tween.h"
#include "ui/helpers/camera_fitting.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr std::string_view kGameLayer = "Game";
/// After the landscape's camera, and before the screen's.
constexpr float kGameCameraDepth = -20;
/// The board's camera looks straight down at it.
constexpr Vec3 kLookingDown{90, 0, 0};
constexpr int kFramesBeforeTitles = 4;
constexpr int kProjectionIsDue = 4;
// Levels count from 0, so these are levels 0 and 1 of chapter 0.
constexpr int kGuidedLevels = 2;
constexpr int kPlayedStage = 0;
constexpr int kPrologueStage = 1;

}  // namespace

bool PlayScreen::LoadGame() {
    DeleteGame();
    PreLoadDefaults();
    const std::optional<TableDescription> description = ReadTable();
    // `RefuseLevel` has already set `game` to null here, so nothing below may run.
    if (!description) return false;

    game->solution = description->solutionSteps;
    const bool guided = GameSession::currentChapter == 0 && GameSession::currentPlaying < kGuidedLevels;
    game->solutionDisplayActive = guided && game->isHintAvailable();
    PostLoadDefaults();

    game->OnGameEnded.Subscribe(this, &PlayScreen::OnGameEnded);
    game->ResetCounters();
    game->window = this;
    // The player touches the picture of the board, since the board itself lies outside the canvas.
    game->input->parentWidget = gameAreaProjection->Get<Widget>();
    Desktop::main()->sounds->ResumeMusic();
    Desktop::main()->sounds->SetMusicDefaultVolume();
    CountTry();
    return true;
}

void PlayScreen::DeleteGame() {
    // `TheGame`, the camera, the background, the mask and the dust are all children of the area
    // and go with it. The area itself stays, and with it the `LevelRoot` component that sits on
    // it.
    Widget::DeleteAllChildren(*gameArea, groundShadow ? &groundShadow->entity() : nullptr);
    gameAreaProjection->setActive(false);
    game = nullptr;
    tableMask = nullptr;
}

void PlayScreen::PreLoadDefaults() {
    // Blocks are placed in world units, so the area must be out of the canvas before any is built.
    gameArea->SetParent(&Desktop::main()->entity(), Keep::Local);
    gameArea->setLocalPosition(Vec3(0));
    game = &gameArea->AddChild("TheGame").Add<TheGame>();
    // The area outlasts a level, so from the second load on this finds the component of the first.
    levelRoot = &gameArea->GetOrAdd<LevelRoot>();
    // Comes before the background and the mask, which take over `gameCamera`, and the background
    // `gameTexture` too.
    CreateGameCamera();
    mustActivateProjection = 0;
    AttachBackground();
    CreateTableMask();
    CreateSceneDust();
    // Set last, because `AttachBackground` compares the chapter played before with the current
    // one.
    prevPlayedChapter = GameSession::currentChapter;
}

void PlayScreen::CreateGameCamera() {
    // One texel for each screen pixel, so the picture needs no smoothing. Each load makes a new
    // target, which must be handed to the projection as well as to the camera.
    gameTexture = Texture::CreateTarget(Screen::width, Screen::height, TextureFilter::Point);
    gameAreaProjection->Get<RawImage>()->texture = gameTexture;

    Entity& eye = gameArea->AddChild("GameCamera");
    eye.MakeFirstSibling();
    eye.setPosition(kUp * GameCamera::kHeight);
    eye.setRotation(FromEuler(kLookingDown));
    eye.Add<GameCamera>();
    game->gameCamera = gameCamera = &eye.Add<Camera>();
    gameCamera->depth = kGameCameraDepth;
    gameCamera->layers = Layers::Mask(kGameLayer);
    gameCamera->target = gameTexture;
    if (const Theme* theme = Theme::current()) gameCamera->backgroundColor = theme->generalAppearance.desktop;
    // Comes after the theme's colour, which would otherwise bring its own alpha. What the board
    // leaves uncovered then stays transparent in the texture.
    gameCamera->backgroundColor.a = 0;
    // The board is to be seen through the texture alone; the main camera would draw it a second
    // time.
    if (Camera* main = Camera::main()) main->layers &= ~gameCamera->layers;
}

// The first level of a new chapter still gets the last one's landscape: the swap comes after the titles.
void PlayScreen::AttachBackground() {
    if (const Entity* source = GameSession::GetPreferredBackgroundForChapter(prevPlayedChapter)) {
        InstantiateBackground(*source);
    }
    // Level 0 opens a chapter, and what follows prepares its titles: the board is hidden, the game
    // paused and a count of four frames set. Later levels just adjust the landscape.
    if (GameSession::currentPlaying != 0) return ChangeLandscapeOnProgress();

    TableHide();
    game->setPaused(true);
    mustShowTitlesOrTransition = kFramesBeforeTitles;
    // On the first load `prevPlayedChapter` is -1, so there is no landscape to change from. Going
    // from chapter 0 to chapter 1 gives true, and replaying the opening level of the same chapter
    // gives false.
    mustShowChapterTransition = prevPlayedChapter >= 0 && prevPlayedChapter != GameSession::currentChapter;
}

void PlayScreen::InstantiateBackground(const Entity& source) {
    Entity& background = Entity::Instantiate(source, gameArea);
    gameplayBackground = &background;
    background.setLocalScale(1);
    background.MakeFirstSibling();
    if (auto* fit = background.FindBelow<FitToScreen>()) {
        fit->renderCamera = gameCamera;
    } else if (auto* plain = background.FindBelow<GameplayBackground>()) {
        plain->renderCamera = gameCamera;
    }
    // The landscape is drawn first into the same texture, and clearing the colour would wipe it
    // out. The camera is new with each load, so this never has to be undone.
    if (landscape()) gameCamera->clear = Camera::Clear::Depth;
    if (auto* camera = background.FindBelow<Camera>()) camera->target = gameTexture;
}

void PlayScreen::CreateTableMask() {
    if (!tableRenderMask) return;
    Entity& mask = *Templates::Instantiate("UI/TableMask", gameArea);
    mask.name = "Table Highlights";
    mask.setActive(true);
    game->highlightMask = tableMask = mask.Get<TableMask>();
    tableMask->gameCamera = gameCamera;
    // The game sets highlights on the mask, and the screen shows the mask's texture over the
    // board.
    tableRenderMask->texture = tableMask->GetMaskTexture();
}

void PlayScreen::CreateSceneDust() {
    sceneDust = Templates::Instantiate("UI/SceneDust", gameArea);
    sceneDustPosition = sceneDust->localPosition();
    myTween::ActivateParticleSystemDirect(sceneDust, false);
}

std::optional<TableDescription> PlayScreen::ReadTable() {
    levelRoot->CreateStructure();
    // Both numbers are written from 1 and padded to two digits: chapter 0 with level 4 gives
    // "c01l05", which is read from "Levels/c01l05".
    GameSession::lastPlayedLevel =
        fmt::format("c{:02}l{:02}", GameSession::currentChapter + 1, GameSession::currentPlaying + 1);
    game->levelPath = "Levels/" + GameSession::lastPlayedLevel;
    std::optional<TableDescription> description = TableLoadSave::LoadAbsolutePath(game->levelPath, *levelRoot);
    // A file that gives no description leaves `lacks` empty and skips this block. An incomplete
    // level has its description reset here, so both end in the same refusal below.
    if (const std::string lacks = description ? WhoTheLevelLacks(*description) : ""; !lacks.empty()) {
        // A file of the first version leaves its blocks outside the table, where the game that the refusal deletes
        // would not take them along.
        Log::Error("Invalid map ({})", lacks);
        for (const Ref<Block>& block : description->blocks) {
            if (block) block->entity().Destroy();
        }
        description.reset();
    }
    if (description) {
        TableLoadSave::ConvertMapDescriptionToScene(*description, *levelRoot);
    } else {
        RefuseLevel();
    }
    return description;
}

void PlayScreen::PostLoadDefaults() {
    game->blocks.Fill(*gameArea);
    levelRoot->RefreshStructure();
    RenderSettings::current().ambientLight = kWhite;
    RenderSettings::current().ambientIntensity = 1;

    // Goes from the general to the particular: the whole area gets the layer that the game camera
    // films, then a background with its own camera and the landscapes are moved off it. In another
    // order this call would override them.
    Widget::SetLayer(*gameArea, Layers::Named(kGameLayer));
    if (gameplayBackground && gameplayBackground->FindBelow<Camera>()) {
        Widget::SetLayer(*gameplayBackground, Layers::Named("IntroSequence"));
    }
    // During a swap there are two, on one layer.
    for (LandscapeComposer* composer : gameArea->FindAllBelow<LandscapeComposer>(Search::Everything)) {
        composer->TakeOwnLayer();
    }

    FitGroundShadow();
}

void PlayScreen::FitGroundShadow() {
    if (!groundShadow) return;
    const auto* theme = ChapterThemes::GetThemeForChapter(GameSession::currentChapter);
    // Takes just the tint from the theme; the shadow keeps the opacity it has.
    if (theme) groundShadow->color = theme->groundShadow.WithAlpha(groundShadow->color.a);
    groundShadow->FitToNewBoard();
}

// The message waits for the level screen, since the fade between the screens would darken it.
void PlayScreen::RefuseLevel() {
    DeleteGame();
    Close(0);
    ReturnToLevelScreen();
    // Subscribes without an owner and captures nothing, because this screen is closing and the
    // message must not depend on it.
    Desktop::main()->topmostWindow()->OnWindowFinishedShowing.Subscribe(
        nullptr, [] { DesktopUtils::ShowLocalizedMessageBox("LEVEL_UNREADABLE"); });
}

// Called after a successful load and after a successful retry, so a level that was refused does
// not count as tried.
void PlayScreen::CountTry() {
    Chapter* chapter = GameSession::FindChapter(GameSession::currentChapter);
    if (chapter) chapter->IncremetNumberOfTries(GameSession::currentPlaying);
}

// A won level is about to be rated, and a restart would set its moves to zero.
void PlayScreen::OnRetryPressed() {
    // There is no game after a refused level, and a mask that is not empty still has something
    // highlighted on the board.
    if (!game || game->won() || (tableMask && !tableMask->IsEmpty())) return;
    RetryLevel(0);
}

void PlayScreen::RetryLevel(float delay) {
    if (delay == 0) return _RetryLevel();
    _pendingRetry = RunAfter(delay, [this] { _RetryLevel(); });
}

void PlayScreen::_RetryLevel() {
    if (!ReloadAndRestartLevel()) return;
    // `PreLoadDefaults` starts this count at 0. Here it starts at its end, since the camera and
    // its texture are still in place.
    mustActivateProjection = kProjectionIsDue;
    ActivateMask();
    CountTry();
}

bool PlayScreen::ReloadAndRestartLevel() {
    // A delayed retry may still be waiting when the level is restarted another way; it would
    // restart the level again in the middle of play.
    Stop(_pendingRetry);
    Desktop::main()->windowsQueue.RemoveAll();
    if (!ReloadTable()) return false;
    ResetStage();
    // The hints begin again at the first move. The solution itself is still the one that
    // `LoadGame` stored.
    game->currentSolutionStep = 0;
    game->Restart();
    return true;
}

bool PlayScreen::ReloadTable() {
    if (!ReadTable()) return false;
    PostLoadDefaults();
    return true;
}

// The script that would have put all this right went with the old board.
void PlayScreen::ResetStage() {
    EnableCutscene(false);
    game->allowedMoves.clear();
    ShowUI(true, true);
    if (tableMask) tableMask->Show(false, true);

    game->SetStage(kPlayedStage);
    game->ShowStage(kPlayedStage, true);
    game->ShowStage(kPrologueStage, false);
    game->CenterCamera(false);
    // A restart goes straight to play, with the prologue stage hidden.
    game->introFinished = true;
    if (groundShadow) groundShadow->Refresh();
}

}  // namespace marivole
