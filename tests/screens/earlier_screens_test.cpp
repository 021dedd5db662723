/*
 * Plays through the chapter screens, message boxes and intro and outro cards under
 * screens/earlier, starting each test from a desktop without windows. The tests open a window by
 * name or through its own Show method, drive it with scripted taps, keys and waits, and then read
 * visible texts, open windows and component state. Several replace chapter 0 in GameSession before
 * the screen is opened, because the screens take their content from that shared state. The waits
 * are part of the checks: some look at an animation halfway through.
 */
#include "host/canvas/canvas.h"
#include "host/files/preferences.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "screens/earlier/chapter_cards.h"
#include "screens/earlier/chapter_summary.h"
#include "screens/earlier/list/chapter_boxes.h"
#include "screens/earlier/list/chapter_list_items.h"
#include "screens/earlier/list/chapter_select_screen_final.h"
#include "screens/earlier/pages/chapter_select_screen.h"
#include "screens/earlier/pages/chapter_view.h"
#include "screens/level_select/chapter_button.h"
#include "session/game_session.h"
#include "support/play_fixture.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

using ::testing::Each;
using ::testing::EndsWith;
using ::testing::Not;

// The constructor clears away the windows of the normal start, so that IsOpen, Shows and
// Scene::Find answer for the windows that a test opens itself.
class EarlierScreensTest : public PlayTest {
protected:
    EarlierScreensTest() {
        Do("wait 0.1");
        for (WindowA* window : Desktop::main()->windows()) window->Destroy();
    }

    void Open(std::string_view name) { Do(fmt::format("window UI/{}; wait 1", name)); }

    // The list screen must be open, as the result of Find is dereferenced at once. Items are taken
    // in the order in which they are found, counted from 0, and at() throws for a chapter without
    // an item.
    static ChapterListItem2& Item(int chapter) {
        return *Scene::Find<ChapterSelectScreenFinal>()
                    ->entity()
                    .FindAllBelow<ChapterListItem2>(Search::Everything)
                    .at(chapter);
    }
};

TEST_F(EarlierScreensTest, EveryWindowShowsItsTextsAndAnswersTheBackKey) {
    const auto check = [this](std::string_view name) {
        Do(fmt::format("window UI/{}; wait 6", name));
        // Each also accepts an empty list, so the check for emptiness is what makes a window
        // without any text fail.
        EXPECT_THAT(Canvas::VisibleTexts(), AllOf(Not(::testing::IsEmpty()), Each(Not(EndsWith("*"))))) << name;
        Do("key back; wait 1.5");
    };
    // On these two screens the back key asks a question instead of closing, so check leaves a
    // ConfirmationBox open and a second back key has to dismiss it.
    for (const char* root : {"ChapterSelectScreen", "ChapterSelectScreenFinal"}) {
        check(root);
        EXPECT_TRUE(IsOpen("ConfirmationBox")) << root;
        Do("key back; wait 1");
        EXPECT_FALSE(IsOpen("ConfirmationBox")) << root;
    }
    for (const std::string_view name :
         {"LevelSelectScreen", "DebugScreen", "GameLostBox", "GameWonBox", "GameWonBoxDiffRating",
          "GamePausedOptionsBox", "ChapterLockedBox", "CongratulationsSmallBox", "Leaderboard",
          "IntroScreens/ChapterIntro1", "IntroScreens/ChapterIntro5", "ChapterOutro"}) {
        // Leftover windows would mix their texts with those of the next one and could take its
        // back key.
        for (WindowA* window : Desktop::main()->windows()) window->Destroy();
        check(name);
        // A window goes by the last part of its path, so "IntroScreens/ChapterIntro1" becomes
        // "ChapterIntro1". Without a slash, find gives npos, and npos + 1 wraps to 0, which keeps
        // the whole name.
        EXPECT_FALSE(IsOpen(name.substr(name.find('/') + 1))) << name;
    }
}

TEST_F(EarlierScreensTest, BoxesCloseWithTheNumberOfTheirButton) {
    const std::tuple<std::string, const char*, int> cases[] = {{"GameLostBox", "BackButton", 0},
                                                               {"GameLostBox", "RetryButton", 1},
                                                               {"GameWonBox", "BackButton", 0},
                                                               {"GameWonBox", "NextButton", 1},
                                                               {"GameWonBox", "StarButton", 2},
                                                               {"GameWonBoxDiffRating", "ButtonDiff1", 1},
                                                               {"GameWonBoxDiffRating", "ButtonDiff5", 5},
                                                               {"GamePausedOptionsBox", "OkButton", 0},
                                                               {"ChapterLockedBox", "OkButton", 0},
                                                               {"CongratulationsSmallBox", "DefaultButton", 0},
                                                               {"Leaderboard", "ConfirmButton", 0}};
    for (const auto& [box, button, expected] : cases) {
        // No button closes its box with -1, so a box that never closes can't pass for one that
        // closed with 0.
        int result = -1;
        WindowA::Create("UI/" + box)->ShowModal().OnWindowClosed.Subscribe(nullptr, [&result](WindowA&, int value) {
            result = value;
        });
        Do(fmt::format("wait 1; tap {}; wait 1", button));
        EXPECT_EQ(result, expected) << box << " " << button;
        EXPECT_TRUE(Desktop::main()->modalWindows().empty()) << box;
    }
}

// A bonus shows the reward, a newly opened chapter the button, and a chapter that was already
// unlocked neither of them, although its message is the same as for a new one.
TEST_F(EarlierScreensTest, TheSmallCongratulationsShowARewardForABonusAndAButtonForANewChapter) {
    const struct {
        bool bonus, alreadyUnlocked, reward, button;
        const char* message;
    } kCases[] = {{true, false, true, false, "BONUS_LEVEL_REWARD_DETAILS"},
                  {false, false, false, true, "UNLOCK_CHAPTER_DETAILS"},
                  {false, true, false, false, "UNLOCK_CHAPTER_DETAILS"}};
    for (const auto& [bonus, alreadyUnlocked, reward, button, message] : kCases) {
        WindowA& box = WindowA::Create("UI/CongratulationsSmallBox")->ShowModal();
        const auto& congratulations = *box.entity().Get<CongratulationsSmallBox>();
        congratulations.Initialize(bonus, alreadyUnlocked);
        EXPECT_EQ(congratulations.rewardRoot->active(), reward) << bonus << alreadyUnlocked;
        EXPECT_EQ(congratulations.buttonRoot->active(), button) << bonus << alreadyUnlocked;
        // The text still holds the key itself here, not a translated sentence.
        EXPECT_EQ(congratulations.message->text, message) << bonus << alreadyUnlocked;
        box.Close(0);
        Do("wait 1");
    }
}

TEST_F(EarlierScreensTest, UnlockingAPagesBonusLevelsStartsThePlay) {
    ChapterSelectScreen::Show();
    Do("wait 1");
    Scene::Find<ChapterView>()->UnlockBonusLevels(true);
    // Unlocking leads on to the play screen without a further tap, so the script has nothing to do
    // but wait.
    Do("until NormalPlayScreen");
    EXPECT_TRUE(GameSession::FindChapter(0)->bonusUnlocked);
    EXPECT_EQ(GameSession::playScreenInitiator, "ChapterScreen");
    EXPECT_FALSE(IsOpen("ChapterSelectScreen"));
}

TEST_F(EarlierScreensTest, TheOptionsBoxReturnsToTheBoxBeforeIt) {
    WindowA& first = WindowA::Create("UI/GameLostBox")->ShowModal();
    Do("wait 1");
    // The first box is closed before the options box opens. If it is open at the end, it was
    // brought back when the options box closed.
    first.Close(0);
    WindowA::Create("UI/GamePausedOptionsBox")->ShowModal();
    Do("wait 1; tap OkButton; wait 1");
    EXPECT_TRUE(IsOpen("GameLostBox"));
    EXPECT_FALSE(IsOpen("GamePausedOptionsBox"));
}

TEST_F(EarlierScreensTest, PagesTurnWithoutWrappingAndAnUnlockedOneStartsItsLevel) {
    Open("ChapterSelectScreen");
    // Opening the screen counts as a use of the page it shows; the second chapter's count is
    // checked once its page has been reached.
    EXPECT_EQ(Preferences::GetInt("Chapter1Usage"), 1);
    const UiRect& strip = UiRect::Of(*Scene::Find<ChapterSelectScreen>()->entity().Find("Content/Chapters"));
    const float firstPage = strip.anchoredPosition().x;
    Do("tap PrevChapterButton; wait 1");
    EXPECT_TRUE(Shows("Chapter I"));
    // The swipe and the button both ask for the next page, but the second page is the last. The
    // strip therefore ends one screen width from where it began, not two.
    Do("swipe left; wait 1; tap NextChapterButton; wait 3");
    EXPECT_TRUE(Shows("Chapter II"));
    // "Chapter II" contains "Chapter I", so this holds only because Shows compares whole texts.
    EXPECT_FALSE(Shows("Chapter I"));
    EXPECT_EQ(strip.anchoredPosition().x, firstPage - static_cast<float>(Desktop::main()->width()))
        << "the strip comes to rest";

    Do("tap UnlockThisChapterButton; wait 1; tap UnlockAllButton; wait 1");
    EXPECT_EQ(Preferences::GetInt("Chapter2Usage"), 1);
    // Level2 is still locked and its tap leaves the page as it is. Level1 counts from 0, so it is
    // the second level of the second chapter, number kLevelsPerChapter + 2.
    Do("tap Level2; wait 1; tap Level1; until NormalPlayScreen");
    EXPECT_EQ(GameSession::GetCurrentLevelNumber(), kLevelsPerChapter + 2);
    EXPECT_EQ(GameSession::playScreenInitiator, "ChapterScreen");
    const ObjectPool& pool = *ObjectPool::GetPool(*Templates::Find("UI/ChapterButton"));
    // Leaving for the play screen has to hand every pooled button back; one that was kept would
    // make the idle count smaller than the size.
    EXPECT_EQ(pool.idleCount(), pool.size());
}

TEST_F(EarlierScreensTest, APageShowsOnlyTheBonusLevelsThatItsChapterHas) {
    // The assignment yields the stored element, so the reference edits the session's own chapter
    // and not a temporary. It has 8 standard and 2 bonus levels.
    Chapter& chapter = GameSession::chapters[0] = Chapter(0, 8, 2);
    chapter.bonusStatus[0] = 1;
    Open("ChapterSelectScreen");
    auto& page = *Scene::Find<ChapterView>();
    page.ShowBonusLevels(true);
    // The buttons grow one after another. At this moment the first is nearly full size and the
    // second still at its starting scale of 0.1, so a different wait would break the scale checks.
    Do("wait 1.6");
    const auto buttons = page.bonusLevelsContainer->FindAllBelow<ChapterButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0]->playedVersion->active() && buttons[1]->unlockedVersion->active());
    EXPECT_GT(buttons[0]->entity().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(buttons[1]->entity().localScale().x, 0.1f);
}

TEST_F(EarlierScreensTest, TheListAnnouncesANewChapterBeforeItUnlocksIt) {
    // This completes the first chapter and three levels of the second, which gives the 9 of 39
    // stars seen further down.
    FinishLevels(kLevelsPerChapter + 3);
    Open("ChapterSelectScreenFinal");
    Do("wait 2");
    EXPECT_TRUE(Shows("CHAPTER I COMPLETE") && Shows("Chapter II available"));
    EXPECT_TRUE(Item(0).completedVersion->active() && Item(1).lockedVersion->active());
    EXPECT_TRUE(Item(1).pulseAnimator->enabled() && !Item(0).pulseAnimator->enabled());

    Do("tap ConfirmButton; wait 2");
    // Confirming the message opens the item and clears wasUnlocked. That is why the message stays
    // away when the list is opened again below.
    EXPECT_FALSE(Item(1).lockedVersion->active() || GameSession::chapters[1].wasUnlocked);
    Do("tap Chapter2; until LevelSelectScreen");
    EXPECT_TRUE(Shows("Chapter 2") && Shows("9/39"));
    Do("tap BackButton; until ChapterSelectScreenFinal; wait 1");
    EXPECT_FALSE(IsOpen("ChapterCompleteMessage"));
}

TEST_F(EarlierScreensTest, TheListSaysWhatIsStillLocked) {
    // No levels are finished here, so the message names what is missing, and tapping the second
    // chapter brings up a box instead of its levels.
    ChapterSelectScreenFinal::Show(true, 0);
    Do("until ChapterCompleteMessage");
    EXPECT_TRUE(Shows("Earn more stars to unlock chapter II"));
    Do("key back; wait 1; tap Chapter2; wait 1");
    EXPECT_TRUE(IsOpen("ChapterLockedBox"));
    Do("key back; wait 1");
    EXPECT_TRUE(Desktop::main()->modalWindows().empty());
}

TEST_F(EarlierScreensTest, AnItemRoundsHalvesToEvenAndOrdersThePiecesOfStandardLevels) {
    Chapter& chapter = GameSession::chapters[0] = Chapter(0, 8, 1);
    // Entries 0 to 7 belong to the standard levels and entry 8 to the bonus level, whose
    // MovableBox must not get an icon.
    chapter.levelIngredients.resize(9);
    chapter.levelIngredients[0] = {BlockType::Portal, BlockType::Wall};
    chapter.levelIngredients[7] = {BlockType::Default, BlockType::Portal};
    chapter.levelIngredients[8] = {BlockType::MovableBox};
    chapter.levelStars[0] = 1;
    // The percentage counts levels with a star, not stars: 1 of 8 is 12.5, which goes to the even
    // 12. Below, 3 of 8 is 37.5 and goes to the even 38, while the bar keeps the exact 0.375.
    EXPECT_EQ(ChapterSummary::Percentage(0), "12%");
    chapter.levelStars[1] = chapter.levelStars[2] = 1;

    auto& item =
        *Templates::Instantiate("UI/ChapterListItem", &Desktop::main()->GetBaseRoot().entity())->Get<ChapterListItem>();
    item.SetLock(false);
    Do("wait 0.1");
    EXPECT_TRUE(Shows("38%") && Shows("3/24"));
    EXPECT_EQ(item.progressFilledBar->anchorMax().x, 0.375f);
    // The wall comes before the portal, although the first level lists them the other way round.
    // The portal gets one icon for its two levels and Default gets none, so the third container
    // stays hidden.
    EXPECT_EQ(item.ingredientContainers[0]->sprite, Templates::Find<IconRepresentation>("Blocks/Obstacle")->icon);
    EXPECT_EQ(item.ingredientContainers[1]->sprite, Templates::Find<IconRepresentation>("Blocks/Portal")->icon);
    EXPECT_FALSE(item.ingredientContainers[2]->entity().active());
}

TEST_F(EarlierScreensTest, AnItemAsksForTheHeightOfItsCompletedLookOnceEveryLevelHasThreeStars) {
    Chapter& chapter = GameSession::chapters[0] = Chapter(0, 2, 0);
    auto& item =
        *Templates::Instantiate("UI/ChapterListItem", &Desktop::main()->GetBaseRoot().entity())->Get<ChapterListItem>();
    const float own = item.rect().height();
    const float completed = UiRect::Of(*item.completedVersion).height();
    // If both looks had the same height, the two checks below could not tell them apart.
    ASSERT_NE(own, completed);
    // Five of six stars are not enough; the height changes with the sixth.
    chapter.levelStars = {3, 2};
    EXPECT_EQ(item.preferredHeight(), own);
    chapter.levelStars = {3, 3};
    EXPECT_EQ(item.preferredHeight(), completed);
}

TEST_F(EarlierScreensTest, CardsBringInTheirWordsOneAfterAnother) {
    EXPECT_FALSE(ChapterIntroScreen::ShowIntroForChapter(5));
    ASSERT_TRUE(ChapterIntroScreen::ShowIntroForChapter(3));
    // The moment is chosen between two fades: the title is more than half visible and the message
    // has not begun. The outro is caught in the same way, with its second text active and its
    // third still transparent.
    Do("wait 2.2");
    const auto& intro = *Scene::Find<ChapterIntroScreen>();
    EXPECT_GT(intro.titleBox->Get<UiGroup>()->alpha(), 0.5f);
    EXPECT_EQ(intro.messageBox->Get<UiGroup>()->alpha(), 0);

    Do("window UI/ChapterOutro; wait 4");
    const auto& outro = *Scene::Find<ChapterOutro>();
    EXPECT_TRUE(outro.text2->active());
    EXPECT_EQ(outro.text3->GetCanvasGroup()->alpha(), 0);
}

}  // namespace

}  // namespace marivole
