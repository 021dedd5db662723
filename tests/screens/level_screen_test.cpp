/*
 * Tests the level selection: what its buttons show, which of them start a level, how it moves
 * between chapters, and that its landscape rests and its grid is centred. The tests prepare
 * progress in GameSession, open the screen and compare Grid, a one-line picture of the buttons, or
 * the current chapter. As screens open and close, they also count landscapes, views and pooled
 * buttons to see that none are left behind.
 */
#include "host/animation/animator.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "scenery/landscape/landscape_composer.h"
#include "screens/level_select/chapter_button.h"
#include "screens/level_select/chapter_view_final.h"
#include "screens/level_select/level_select_screen_final.h"
#include "screens/level_select/number_from_sprites.h"
#include "session/game_session.h"
#include "support/play_fixture.h"
#include "ui/pools/object_pool.h"

namespace marivole {
namespace {

class LevelScreen : public PlayTest {
protected:
    void OpenScreen() { Open("LevelSelectScreenFinal"); }
    static int chapter() { return Scene::Find<LevelSelectScreenFinal>()->currentChapter(); }

    /// A letter for each button: its stars when played, "*" when it flashes, "o" when open and "-" when locked.
    static std::string Grid() {
        // Buttons are placed by levelIndex, so the order in which they are found doesn't matter. A
        // level without a button stays "?", and an index past the chapter's end throws.
        std::string grid(kLevelsPerChapter, '?');
        for (const ChapterButton* button : Scene::FindAll<ChapterButton>()) {
            const auto stars = std::ranges::count_if(button->starsFull->children(), &Entity::active);
            // The first match wins, so a played level shows its stars whatever its other parts do.
            grid.at(button->levelIndex) = button->playedVersion->active()          ? static_cast<char>('0' + stars)
                                          : button->flashingStuff->activeInScene() ? '*'
                                          : button->locked()                       ? '-'
                                                                                   : 'o';
        }
        return grid;
    }
};

TEST_F(LevelScreen, ShowsTheProgressAndStartsOnlyOpenLevels) {
    FinishLevels(7);
    // Six levels keep three stars and the third drops to one: 6 * 3 + 1 = 19 of 13 * 3 = 39.
    GameSession::chapters[0].levelStars[2] = 1;
    OpenScreen();
    EXPECT_EQ(Grid(), "3313333*-----");
    EXPECT_TRUE(Shows("19/39"));

    Do("tap BottomArrow; wait 2");
    EXPECT_EQ(Grid(), "-------------");
    EXPECT_FALSE(IsVisible("StarsCaption"));
    // Level0 belongs to the locked second chapter at first, and Level8 is locked in the first one,
    // so neither starts. Level7 does, and the tap on Level3 right after it must not replace the
    // choice.
    Do("tap Level0; tap TopArrow; wait 2; tap Level8; wait 1; tap Level7; tap Level3; until NormalPlayScreen");
    EXPECT_EQ(GameSession::currentChapter, 0);
    EXPECT_EQ(GameSession::currentPlaying, 7);
    EXPECT_EQ(GameSession::playScreenInitiator, "LevelSelectScreen");
    EXPECT_EQ(Scene::FindAll<LandscapeComposer>().size(), 1);

    OpenScreen();
    Do("wait 1; tap Level0; until IntroScreen");
}

TEST_F(LevelScreen, ArrowsAndSwipesGoRoundTheChaptersOneChangeAtATime) {
    const Vec2 centre = Screen::size() / 2.0f;
    OpenScreen();
    // Three requests in quick succession bring a single change, because those that arrive while
    // the chapters are moving are dropped.
    Do("tap TopArrow; tap TopArrow; swipe up; wait 2");
    EXPECT_EQ(chapter(), 1);
    Do("tap BottomArrow; wait 2");
    EXPECT_EQ(chapter(), 0);
    // A drag over 4 % of the screen height is too short to change the chapter. One over 6 % is
    // enough, even when it begins on a button.
    driver->Drag(centre, centre + Vec2(0, 0.04f * Screen::size().y));
    EXPECT_EQ(chapter(), 0);
    driver->Drag(CenterOf("Level0"), CenterOf("Level0") + Vec2(0, 0.06f * Screen::size().y));
    EXPECT_EQ(chapter(), 1);

    // Twelve changes would pile up views, landscapes and buttons if the old ones were not given
    // back.
    for (int change = 0; change < 12; ++change) Do("wait 1.5; swipe down");
    Do("wait 2");
    EXPECT_EQ(Scene::FindAll<LandscapeComposer>().size(), 1);
    EXPECT_EQ(Scene::FindAll<ChapterViewFinal>().size(), 1);
    EXPECT_EQ(ObjectPool::GetPool(*Templates::Find("UI/ChapterButton"))->size(), 100) << "buttons are handed back";
}

TEST_F(LevelScreen, GlidesToANewChapterOnceAndThenOpensWhereItWasLeft) {
    FinishLevels(kLevelsPerChapter + 1);
    // This has to be set before the screen opens: it makes the second chapter look new, so the
    // screen starts on the first one and glides over.
    LevelSelectScreenFinal::prevLastUnlockedChapter = 0;
    OpenScreen();
    EXPECT_EQ(chapter(), 0);
    Do("wait 3");
    EXPECT_EQ(chapter(), 1);
    EXPECT_EQ(Grid(), "3*-----------");

    Do("tap SettingsButton; until SettingsScreen; tap BackButton; until LevelSelectScreenFinal");
    EXPECT_EQ(chapter(), 1);
    const auto numbers = Scene::FindAll<NumberFromSprites>();
    // Numbers run on across chapters, so the second one begins at 14. A button left over from the
    // first chapter would bring in a smaller number.
    EXPECT_EQ(std::ranges::min(numbers, {}, &NumberFromSprites::number)->number, kLevelsPerChapter + 1);
}

// The level screen opens while the level that it follows is still closing.
TEST_F(LevelScreen, ItsLandscapeStandsStillAfterALevel) {
    // One way leaves through the pause box and the other after a lost level.
    for (const char* way : {"key back; until GamePausedBox; tap ExitButton", "moves UUU; wait 2; tap ExitButton"}) {
        Do("level 2 1; wait 1");
        Do(way);
        Do("until LevelSelectScreenFinal; wait 2");
        EXPECT_NE(GameSession::gameState, GameSession::GameState::Playing) << way;
        const LandscapeComposer& shown = *Scene::Find<LandscapeComposer>();
        EXPECT_TRUE(shown.standsStill()) << way;
        for (const Animator* animator : shown.entity().FindAllBelow<Animator>()) EXPECT_EQ(animator->speed, 0) << way;
    }
}

TEST_F(LevelScreen, AGridIsCentredOnItsFullRows) {
    Entity& area = AddRect(Entity::Create("Area"), "Grid", Placement::Pinned(Anchor::kBottomLeft, {0, 0}, {600, 800}));
    // The area is 600 by 800, and the columns stand 120 apart with their centres at 120, 240, 360
    // and 480, evenly around 300.
    auto& grid = area.Add<ChapterViewFinal>();
    Entity& square = Entity::Instantiate(*Templates::Find("UI/ChapterButton"));
    UiRect::Of(square).setSize(Vec2(50));
    grid.buttonToUse = &square;
    grid.buttonsContainer = &AddRect(area, "Buttons");
    const auto centreOf = [&area](std::string_view path) { return UiRect::Of(*area.Find(path)).worldRect().center(); };

    grid.Fill();
    EXPECT_EQ(centreOf("Buttons/Column 1/Level0"), Vec2(120, 520));
    EXPECT_EQ(centreOf("Buttons/Column 2/Level5"), Vec2(240, 400));
    // Thirteen buttons in four columns fill three rows, at 520, 400 and 280, whose middle is 400,
    // half the height. Level12 starts a fourth row at 160, which doesn't shift the others.
    EXPECT_EQ(centreOf("Buttons/Column 1/Level12"), Vec2(120, 160));
    grid.spacing = -1;
    grid.Fill();
    // A spacing of -1 spreads the columns out: the fourth moves from 480 to 550.
    EXPECT_NEAR(centreOf("Buttons/Column 4/Level3").x, 550, 0.01f);
}

}  // namespace
}  // namespace marivole
