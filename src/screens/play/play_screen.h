#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/level_file/table_description.h"
#include "host/canvas/graphic.h"
#include "story/story_screen.h"
#include "ui/windows/game_screen.h"

namespace marivole {

class Camera;
class GroundShadow;
class LandscapeComposer;
class LandscapeComposerTransition;
class LevelRoot;
class TableMask;
class TheGame;

/// The stage on which the current level is played. It builds the board and its landscape in the child "GameArea",
/// films them into a texture and shows that in the child "GameAreaProjection". One screen serves level after level.
class PlayScreen : public GameScreen, public StoryScreen {
public:
    /// Shows the spotlight mask over the board. Without it no mask is made.
    Ref<RawImage> tableRenderMask;
    Ref<Widget> retryButton;
    /// A child of the game area that outlasts the levels.
    Ref<GroundShadow> groundShadow;

    /// Replaces everything in the game area with the current level. A level that cannot be read leads to the level
    /// screen and a message; false is then returned, and the screen has no game any more.
    bool LoadGame();
    void RetryLevel(float delay);
    /// Rebuilds only the board, and undoes whatever a script did to the stage. It fails as `LoadGame` does.
    virtual bool ReloadAndRestartLevel();

    void TableSlideIn(float delay, std::function<void()> OnFinished = {});
    void TableSlideOut(std::function<void()> OnFinished = {});
    void TableHide();

    static void SendGameplayEnteredEvent(bool first);
    static void ShowLevelNumber(float delay);
    static WindowA* ShowTopMessage(std::string msg, float delay);
    /// The second chapter's sparks thicken as it goes on.
    void ChangeLandscapeOnProgress() const;
    void StartChapterBackgroundTransition(LandscapeComposerTransition& lct, float delay);

    void EnableCutscene(bool b) override;
    void ShowUI(bool /*show*/, bool /*fast*/) override {}
    TableMask* spotlightMask() const override;
    GroundShadow* boardShadow() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    virtual void _OnWindowFinishedShowing();
    virtual void OnGameEnded(bool /*hasWon*/) {}

    void ActivateMask() const;
    static void ReturnToLevelScreen();

    Ref<Entity> gameAreaProjection;
    /// Null when the level could not be read.
    Ref<TheGame> game;
    /// The wait before a retry. Any restart ends it.
    RoutineId _pendingRetry{};

private:
    void DeleteGame();
    void PreLoadDefaults();
    void CreateGameCamera();
    void AttachBackground();
    /// It draws into the game's picture, behind the board.
    void InstantiateBackground(const Entity& source);
    void CreateTableMask();
    void CreateSceneDust();
    std::optional<TableDescription> ReadTable();
    void PostLoadDefaults();
    /// Tinted for the chapter, and as large as the new board.
    void FitGroundShadow();
    void RefuseLevel();
    bool ReloadTable();
    void ResetStage();
    static void CountTry();

    void OnRetryPressed();
    void _RetryLevel();
    void OnWindowShown() const;
    void CountDownTitles();
    void ShowChapterTitles();
    void OnChapterTitlesClosing();
    LandscapeComposer* landscape() const;
    Vec3 CameraShiftedBy(float halfViews) const;

    /// Once: a play screen opened meanwhile has begun its own play.
    void EndPlay();
    void ApplyChromaKey() const;
    void CountDownProjection();
    void ShowMaskPicture() const;

    Ref<Entity> gameArea;
    Ref<LevelRoot> levelRoot;
    Ref<Camera> gameCamera;
    TexturePtr gameTexture;
    Ref<TableMask> tableMask;
    Ref<Entity> gameplayBackground;
    Ref<Entity> sceneDust;
    Vec3 sceneDustPosition{0};

    int prevPlayedChapter = -1;
    bool chromaEnabled = false;
    /// Counts up the frames that a new level needs before its picture is fit to be seen; rests at -1.
    int mustActivateProjection = -1;
    /// Frames until the chapter titles; -1 when there have been none.
    int mustShowTitlesOrTransition = -1;
    bool mustShowChapterTransition = false;
    bool playEnded = false;
};

}  // namespace marivole
