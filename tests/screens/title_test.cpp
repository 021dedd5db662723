/*
 * Follows the game from its logos through the intro to the menu, and on to the outro and the
 * splash, checking how taps, the back key and waiting move it along. Tests that open no screen
 * themselves start at the first logo, while the others jump in with `Open`. The running intro
 * scene is told by the name of its animation track, and fades are read from the brightness of the
 * desktop's post-processing.
 */
#include "host/animation/skeleton_animation.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/preferences.h"
#include "host/scene/scene.h"
#include "screens/title/main_menu_screen.h"
#include "screens/title/outro_screen.h"
#include "session/game_session.h"
#include "support/play_fixture.h"
#include "ui/effects/post_process_vanilla.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

class Title : public PlayTest {
protected:
    static MainMenuScreen& menu() { return *Scene::Find<MainMenuScreen>(); }
    // Needs the menu to be open, as `menu()` dereferences what it finds. The same goes for
    // `titlesShow`.
    static std::string scene() { return menu().animTrack()->name(); }
    static bool titlesShow() { return menu().animationTitles->entity().active(); }
    static float brightness() { return Desktop::main()->postProcess->brightness(); }
};

TEST_F(Title, LeftAloneAFirstLaunchLeadsThroughLogosAndIntroToThePlayButton) {
    Do("until VelmorLogoScreen; until LogoScreen; until MainMenuScreen");
    EXPECT_EQ(scene(), "INTRO");
    EXPECT_FALSE(IsVisible("SettingsButton"));
    driver->RunUntil("the second scene", [] { return scene() == "INTRO_INSIDE"; });
    driver->RunUntil("the third scene", [] { return scene() == "INTRO_NIGHT"; });
    // The titles come up about five seconds into the third scene, so the checks stand at 4.9 and
    // 5.1 seconds.
    Do("wait 4.9");
    EXPECT_FALSE(titlesShow());
    Do("wait 0.2");
    EXPECT_TRUE(titlesShow());
    EXPECT_FALSE(IsVisible("PlayButton"));

    Do("tap 0.5 0.5; tap 0.5 0.5; wait 5");
    EXPECT_EQ(scene(), "INTRO_NIGHT") << "with the titles up there is nothing left to skip";
    Do("tap PlayButton; until NormalPlayScreen");
    EXPECT_EQ(GameSession::playScreenInitiator, "MainMenu");
}

TEST_F(Title, ALogoThatIsTappedWhileItBrightensOnlyDarkens) {
    Do("wait 0.1; tap 0.5 0.5");
    // Runs frame by frame until the logo closes. `std::exchange` returns the last frame's
    // brightness while storing the current one, so a single frame that brightens fails the test.
    for (float last = brightness(); IsOpen("VelmorLogoScreen"); driver->RunFrames()) {
        EXPECT_LE(brightness(), std::exchange(last, brightness()));
    }
    Do("wait 0.6; tap 0.5 0.5; until MainMenuScreen");
    // Both logos together must take less than this, which holds only if each tap cut its logo
    // short.
    EXPECT_LT(Time::now(), 2.5f);
}

TEST_F(Title, OnlyASecondTapWithinThreeSecondsSkipsTheIntro) {
    // The second tap comes 3.1 seconds after the first, too late to skip. It counts as a new first
    // tap and brings the hint back.
    Do("until MainMenuScreen; tap 0.5 0.5; wait 3.1; tap 0.5 0.5; wait 1");
    EXPECT_EQ(scene(), "INTRO");
    EXPECT_TRUE(IsVisible("TapToSkip"));
    // One second after that hint, this tap is in time and skips to the still picture.
    Do("tap 0.5 0.5; wait 4");
    // The name is compared as the animation data spells it, with the space.
    EXPECT_EQ(scene(), "INTRO_STIL _FRAME");
    EXPECT_TRUE(IsVisible("PlayButton"));
    EXPECT_FALSE(IsVisible("Blackness"));

    Do("tap SettingsButton; until SettingsScreen; key back; until MainMenuScreen");
    EXPECT_EQ(scene(), "INTRO_STIL _FRAME") << "the intro is not played a second time";
}

TEST_F(Title, ASkipInTheLastSceneShowsTheTitlesOnce) {
    Do("until MainMenuScreen");
    driver->RunUntil("the third scene", [] { return scene() == "INTRO_NIGHT"; });
    // Seven seconds run past the point at which the titles would come up by themselves. The track
    // still has the doubled speed of the skip, so they were not started over.
    Do("tap 0.5 0.5; tap 0.5 0.5; wait 7");
    EXPECT_EQ(menu().animationTitles->track()->timeScale, 2);
}

TEST_F(Title, PlayResumesTheFirstChapterAndLaterOpensTheLevelScreen) {
    FinishLevels(4);
    // A try on record means that this is no first launch, and the play button is there within
    // three seconds.
    GameSession::chapters[0].IncremetNumberOfTries(0);
    Do("until MainMenuScreen; wait 3; tap PlayButton; until NormalPlayScreen");
    // Index 4 is the fifth level, the first one not yet finished.
    EXPECT_EQ(GameSession::currentPlaying, 4);

    // With a second chapter open there is a choice to make, so the same button now leads to the
    // level screen.
    GameSession::UnlockChapter(1);
    Open("MainMenuScreen");
    Do("wait 3; tap PlayButton; until LevelSelectScreenFinal");
}

TEST_F(Title, TheRewardForComingOverIsSeenBeforePlayGoesOn) {
    GameSession::chapters[0].IncremetNumberOfTries(0);
    Preferences::SetInt(GameSession::kShowFreemiumToPremiumReward, 1);
    Do("until MainMenuScreen; wait 3; tap PlayButton; until FreemiumToPremiumRewardBox; wait 1");
    // The screen is back at full brightness: the fade out of the menu must not leave the box in
    // the dark.
    EXPECT_EQ(brightness(), 1);
    EXPECT_FALSE(IsOpen("NormalPlayScreen"));
    // The mark is cleared once the box is shown, so the reward does not come again.
    EXPECT_EQ(Preferences::GetInt(GameSession::kShowFreemiumToPremiumReward), 0);
    Do("tap ConfirmButton; until NormalPlayScreen");
}

TEST_F(Title, TheBackKeyAsksBeforeQuittingFromTheMenuAndTheLevelScreen) {
    for (const char* screen : {"MainMenuScreen", "LevelSelectScreenFinal"}) {
        Open(screen);
        // A second back closes the question and counts as a no, which the check after the loop
        // confirms.
        Do("key back; until ConfirmationBox; key back; wait 1");
        EXPECT_FALSE(IsOpen("ConfirmationBox")) << screen;
    }
    EXPECT_FALSE(Device::QuitRequested());
    Do("key back; until ConfirmationBox; key return");
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(Title, TheIntroExitsOnceHoweverItEnds) {
    // The first two endings ask to leave more than once, and the third lets the intro run out.
    for (const char* ending : {"key back; key back", "tap 0.5 0.5; tap 0.5 0.5; tap 0.5 0.5", "wait 1"}) {
        // Chooses another level first, so that the zeros below are the intro's own doing and not
        // just the starting values.
        GameSession::LoadLevel(3, 1);
        Open("IntroScreen");
        Do(ending);
        Do("until NormalPlayScreen; wait 1");
        EXPECT_EQ(Scene::FindAll<NormalPlayScreen>().size(), 1) << ending;
        EXPECT_EQ(GameSession::currentChapter + GameSession::currentPlaying, 0) << ending;
        // The intro's scene must be gone from the roots, not merely covered by the play screen.
        EXPECT_TRUE(std::ranges::none_of(Scene::roots(), [](const Entity* root) { return root->name == "SceneRoot"; }));
    }
}

TEST_F(Title, TapsHurryTheOutroOnlyWhileTheirOfferStands) {
    Open("OutroScreen");
    // A single tap only makes the offer; the second one, half a second later, takes it up.
    Do("tap 0.5 0.5; wait 0.5");
    EXPECT_FALSE(IsVisible("Blackness"));
    Do("tap 0.5 0.5; wait 2");
    EXPECT_TRUE(IsVisible("FinObject"));
    Do("tap 0.5 0.5; tap 0.5 0.5; wait 1.5");
    EXPECT_FALSE(IsVisible("FinObject"));
    EXPECT_TRUE(IsVisible("Credits"));

    // After the credits appear, one tap alone again leaves the screen open.
    Do("tap 0.5 0.5; wait 1");
    EXPECT_TRUE(IsOpen("OutroScreen"));
    // The tap and the back key both ask to leave, and the count below shows that just one menu
    // came of it.
    Do("tap 0.5 0.5; key back; wait 1");
    EXPECT_FALSE(IsOpen("OutroScreen"));
    EXPECT_EQ(Scene::FindAll<MainMenuScreen>().size(), 1);
}

TEST_F(Title, TheSplashTellsItsLinesAndThenLeadsToTheMenu) {
    Open("SplashScreen");
    Do("wait 2");
    EXPECT_TRUE(IsVisible("Text2"));
    // Two seconds in, the later lines, the emblem and the button are still to come.
    EXPECT_FALSE(IsVisible("Text4") || IsVisible("Emblem") || IsVisible("PlayButton"));
    Do("wait 8");
    EXPECT_TRUE(IsVisible("Emblem"));
    EXPECT_FALSE(IsVisible("Text2"));
    Do("tap PlayButton; until MainMenuScreen");
}

}  // namespace
}  // namespace marivole
