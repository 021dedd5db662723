/*
 * Drives the modal boxes through taps, keys and simulated time, and checks which answers run,
 * which windows stay and what is logged. Subscribed actions append to strings, so a doubled,
 * missing or misdirected answer shows up in the text. RunSeconds between the steps matters,
 * because boxes take time to appear and to close and treat input differently meanwhile. The later
 * tests register reduced templates in place of the real ones and compare the errors in the order
 * they were logged.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/canvas/canvas.h"
#include "host/device/device.h"
#include "host/services/services.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/platform/platform_manager.h"
#include "templates/ui/frames.h"
#include "templates/ui/look.h"
#include "ui/boxes/achievements_box.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/boxes/loading_thingy.h"
#include "ui/boxes/notice_boxes.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/desktop_fixture.h"

namespace marivole {
namespace {

class BoxesTest : public DesktopTest {
protected:
    // Shows a question whose two actions append their name to `answers`. It empties the string
    // first, so an action that runs twice reads as "okok" and one that does not run leaves it
    // empty.
    void Ask(std::string_view buttons) {
        answers.clear();
        ConfirmationBox::Show(
            "Erase?", [this] { answers += "ok"; }, [this] { answers += "cancel"; }, buttons);
    }

    std::string answers;
    /// The boxes that started closing.
    std::string closed;
};

TEST_F(BoxesTest, EveryWayOutRunsItsActionOnce) {
    // Each case names the buttons, the one input given and the action expected from it. With only
    // a continue button there is nothing to cancel, so Escape runs the ok action there as well.
    const struct {
        const char* buttons;
        std::function<void()> input;
        const char* expected;
    } kCases[] = {
        {"ok,cancel", [] { Tap("OkButton"); }, "ok"},           {"ok,cancel", [] { Tap("CancelButton"); }, "cancel"},
        {"ok,cancel", [] { PressKey(Key::Escape); }, "cancel"}, {"ok,cancel", [] { PressKey(Key::Space); }, "ok"},
        {"continue", [] { Tap("ContinueButton"); }, "ok"},      {"continue", [] { PressKey(Key::Escape); }, "ok"},
        {"continue", [] { PressKey(Key::Right); }, "ok"},
    };
    for (const auto& [buttons, input, expected] : kCases) {
        Ask(buttons);
        // The box must have finished appearing, since an appearing one ignores Escape.
        RunSeconds(0.5f);
        input();
        // Keys pressed at a closing box must not confirm it.
        while (!desktop.modalWindows().empty()) PressKey(Key::Return);
        EXPECT_EQ(answers, expected) << buttons;
    }
}

TEST_F(BoxesTest, AnAppearingBoxIgnoresTheBackKeyAndIsAnsweredOnlyOnce) {
    Ask("ok,cancel");
    // At a quarter of a second the box is still coming in. A result of "ok" alone means that
    // Escape was ignored, Return was taken, and the tap on the cancel button came too late to add
    // a second answer.
    RunSeconds(0.25f);
    PressKey(Key::Escape);
    PressKey(Key::Return);
    RunSeconds(0.08f);
    Tap("CancelButton");
    EXPECT_EQ(answers, "ok");
}

TEST_F(BoxesTest, TheQuitQuestionCoversTheDesktop) {
    GameSession::AskQuitApplication();
    RunSeconds(0.5f);
    EXPECT_EQ(UiRect::Of(*Canvas::FindVisible("BlackBackground")).size(), desktop.size());
    // This point lies on the dimmer beside the box. The tap must neither quit nor dismiss the
    // question, as its OkButton is still needed below.
    Tap(Vec2(20, 20));
    EXPECT_FALSE(Device::QuitRequested());
    Tap("OkButton");
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(BoxesTest, OnlyTheTopmostBoxTakesAKey) {
    for (const Key key : {Key::Return, Key::Space, Key::Right, Key::Escape}) {
        // Boxes update in the order they were made, so the upper one is made both before and after.
        for (const bool madeFirst : {false, true}) {
            // Creating a box does not show it. The order of creation sets the order of updates,
            // while the later ShowModal call puts this box on top in both rounds.
            auto* upper = madeFirst ? WindowA::Create<ConfirmationBox>("UI/ConfirmationBox") : nullptr;
            GameSession::AskQuitApplication();
            if (!upper) upper = WindowA::Create<ConfirmationBox>("UI/ConfirmationBox");
            upper->OnDefaultButtonPressedAction.Subscribe(nullptr, [this] { answers += "upper"; });
            upper->OnCancelButtonPressedAction.Subscribe(nullptr, [this] { answers += "upper"; });
            upper->ShowModal();
            RunSeconds(0.5f);
            // If the quit question took the key as well, a confirming key would request the quit
            // and Escape would close the question. The two checks on Device and WindowNames catch
            // these two cases.
            PressKey(key);
            RunSeconds(0.5f);
            EXPECT_EQ(answers, "upper") << static_cast<int>(key) << (madeFirst ? " made first" : "");
            EXPECT_FALSE(Device::QuitRequested());
            EXPECT_EQ(WindowNames(), "ModalsBackground ConfirmationBox") << "the quit question stays";

            // The quit question is still open, so it has to go before the next key is tried.
            desktop.CloseAllModals();
            RunSeconds(1);
            answers.clear();
        }
    }
}

TEST_F(BoxesTest, AHiddenOrMinimisedBoxLeavesTheKeysAndTheDimmerToTheShownOneBeneath) {
    // Each letter is a box, from the lowest up: S shown, H hidden, M minimised, R hidden and shown again, D shown
    // twice. The key is the shown top one's, and so is a tap on the dimmer. Once the shown ones are answered, the
    // dimmer goes.
    const struct {
        // One character for each box, the lowest first, as explained above.
        const char* boxes;
        // The letter of the box that must react, counted from the bottom with 'a' as the lowest,
        // or a space if none is shown. In "SHS" the top box is shown and has place 2, so the
        // answer is 'c'; in "SHM" only the lowest is shown, so it is 'a'.
        char answers;
    } kCases[] = {
        {"SH", 'a'},  {"SM", 'a'},  {"SHM", 'a'}, {"SMH", 'a'}, {"SSH", 'b'}, {"SHS", 'c'}, {"HSM", 'b'},
        {"MSH", 'b'}, {"SSM", 'b'}, {"H", ' '},   {"SR", 'b'},  {"HR", 'b'},  {"SHR", 'c'}, {"SD", 'b'},
    };
    const struct {
        const char* name;
        void (*give)();
        // A tap on the dimmer closes the box without running its default action, so it must show
        // up in `closed` but not in `answers`.
        bool runsAction;
    } kInputs[] = {
        {"Return", [] { PressKey(Key::Return); }, true},
        {"a tap on the dimmer", [] { Tap(Vec2(20, 20)); }, false},
    };
    for (const auto& [boxes, expected] : kCases) {
        // Boxes update in the order they were made, so they are made from the top down and from the bottom up.
        for (const bool topMadeFirst : {false, true}) {
            for (const auto& [name, give, runsAction] : kInputs) {
                const std::string label = fmt::format("{}{}, {}", boxes, topMadeFirst ? " top made first" : "", name);
                const int count = static_cast<int>(std::string_view(boxes).size());
                std::vector<ConfirmationBox*> stack(count);
                for (int made = 0; made < count; ++made) {
                    // With three boxes and the top made first, the places are filled in the order
                    // 2, 1, 0. The place, not the order of making, decides the letter and the
                    // position in the stack.
                    const int place = topMadeFirst ? count - 1 - made : made;
                    stack[place] = WindowA::Create<ConfirmationBox>("UI/ConfirmationBox");
                    // Let a tap on the dimmer close it, as one does a plain box.
                    stack[place]->userCloseEvent = false;
                    stack[place]->OnDefaultButtonPressedAction.Subscribe(
                        nullptr, [this, place] { answers += static_cast<char>('a' + place); });
                }
                // All are shown from the bottom up before any is hidden or minimised, so the stack
                // has the order of the letters whichever way the boxes were made.
                for (ConfirmationBox* box : stack) box->ShowModal();
                RunSeconds(0.5f);
                for (int place = 0; place < count; ++place) {
                    // Passing false hides the box. An R is hidden here just like an H and comes
                    // back in the loop further down.
                    if (boxes[place] == 'H' || boxes[place] == 'R') stack[place]->ShowModal(false);
                    if (boxes[place] == 'M') stack[place]->Minimize();
                    // Subscribed after this box's own hiding or minimising call, so `closed` does
                    // not record anything that call itself sets off at once.
                    stack[place]->OnWindowStartClosing.Subscribe(
                        nullptr, [this, place] { closed += static_cast<char>('a' + place); });
                }
                RunSeconds(0.5f);
                // Shown again from the bottom up, so that the letters stay in order.
                for (int place = 0; place < count; ++place) {
                    // For a D this is a second ShowModal on a box that is already shown, and it
                    // must still answer only once.
                    if (boxes[place] == 'R' || boxes[place] == 'D') stack[place]->ShowModal();
                }
                RunSeconds(0.5f);
                give();
                RunSeconds(0.5f);
                const std::string answered = expected == ' ' ? "" : std::string(1, expected);
                EXPECT_EQ(answers, runsAction ? answered : "") << label;
                EXPECT_EQ(closed, answered) << label;

                // Each press answers at most the topmost shown box, so as many presses as there
                // are boxes are enough to get through them. What is left are the hidden or
                // minimised ones, which must not keep the dimmer up.
                for (int answer = 0; answer < count; ++answer) {
                    PressKey(Key::Return);
                    RunSeconds(0.5f);
                }
                RunSeconds(0.5f);
                EXPECT_FALSE(desktop.hasModalWindowActive()) << label;
                EXPECT_EQ(WindowNames(), "") << label;

                for (int place = 0; place < count; ++place) {
                    // A hidden box still exists after the presses, so it is destroyed directly
                    // before the next round starts.
                    if (boxes[place] == 'H') stack[place]->entity().Destroy();
                }
                desktop.CloseAllModals();
                RunSeconds(1);
                // Emptied only after the boxes are gone, since one that starts closing during the
                // clean-up still appends its letter to `closed`.
                answers.clear();
                closed.clear();
            }
        }
    }
}

TEST_F(BoxesTest, TheOverlaysWaitForTheLastBoxEvenBehindTheQuitQuestion) {
    DesktopUtils::ShowMessageBox("Saved");
    RunSeconds(0.5f);
    GameSession::AskQuitApplication();
    RunSeconds(0.5f);
    Tap("CancelButton");
    RunSeconds(1);
    // Cancelling the quit question leaves the message box open beneath it, so the overlays have to
    // stay inactive until that one is answered too.
    EXPECT_FALSE(desktop.overlays->entity().active());
    Tap("ContinueButton");
    RunSeconds(1);
    EXPECT_EQ(WindowNames(), "");
    EXPECT_TRUE(desktop.overlays->entity().active());
}

TEST_F(BoxesTest, NoticesRunTheirActionWhenDismissed) {
    ChapterCompleteMessage::Show("", "Anger awaits", [this] { answers += "chapter "; });
    RunSeconds(0.5f);
    // The empty first argument leaves this text unseen.
    EXPECT_FALSE(Canvas::FindVisible("ChapterCompleteText"));
    PressKey(Key::Escape);
    // The action does not run on the key press itself. It follows while the box closes, which is
    // why time passes before the reward box is opened.
    EXPECT_EQ(answers, "");
    RunSeconds(0.5f);

    FreemiumToPremiumRewardBox::Show([this] { answers += "reward"; });
    RunSeconds(1);  // it comes in through black
    Tap("ConfirmButton");
    EXPECT_EQ(answers, "chapter reward");
}

TEST_F(BoxesTest, ThereIsOneLoadingIndicatorAndItLoops) {
    DesktopUtils::ShowLoadingIndicator(false, false, "first");
    DesktopUtils::ShowLoadingIndicator(false, false, "second");
    RunSeconds(0.5f);
    // The second call while one is showing changes nothing, not even the text.
    EXPECT_THAT(Canvas::VisibleTexts(), testing::ElementsAre("first"));
    const LoadingThingy& loading = *desktop.topmostModalWindow()->entity().Get<LoadingThingy>();
    EXPECT_NE(loading.indicator->sprite, loading.frames.front());
    // The check above has seen the animation leave its first frame; coming back to it within a
    // second shows that it loops.
    EXPECT_TRUE(RunUntil([&] { return loading.indicator->sprite == loading.frames.front(); }, 1));
    DesktopUtils::HideLoadingIndicator();
    RunSeconds(0.5f);
    // One hide is enough after two shows: the calls are not counted.
    EXPECT_EQ(WindowNames(), "");

    // One that goes with all the boxes makes room for the next at once.
    DesktopUtils::ShowLoadingIndicator(false, false, "first");
    RunSeconds(0.5f);
    desktop.CloseAllModals();
    // No time passes between closing and this call, so the old indicator may still be on its way
    // out. It must not be taken for the current one, or "third" would not appear.
    DesktopUtils::ShowLoadingIndicator(false, false, "third");
    RunSeconds(0.5f);
    EXPECT_THAT(Canvas::VisibleTexts(), testing::ElementsAre("third"));
    DesktopUtils::HideLoadingIndicator();
    RunSeconds(0.5f);
    EXPECT_EQ(WindowNames(), "");
}

TEST_F(BoxesTest, ABoxOrATooltipWithoutItsTemplateOrItsPartsIsLoggedAndDoesWithout) {
    // This window has its component but none of its parts. The reward box further down gets an
    // empty recipe, so it lacks even the component and its Show returns nothing.
    Templates::Register("UI/ConfirmationBox", [](Entity& root) { MakeWindow<ConfirmationBox>(root); });
    Templates::Register("UI/ChapterCompleteMessage", [](Entity& root) { MakeWindow<ChapterCompleteMessage>(root); });
    Templates::Register("UI/FreemiumToPremiumRewardBox", [](Entity&) {});
    DesktopUtils::ShowMessageBox("Bare", [this] { answers += "bare"; });
    EXPECT_TRUE(ChapterCompleteMessage::Show("Done", "Next", nullptr));
    EXPECT_FALSE(FreemiumToPremiumRewardBox::Show(nullptr));
    RunSeconds(1);
    // The bare boxes have no buttons to tap, so they have to be dismissible by keys alone.
    for (const Key key : {Key::Return, Key::Escape, Key::Escape}) PressKey(key);
    RunSeconds(1);
    EXPECT_EQ(answers, "bare");
    EXPECT_EQ(WindowNames(), "");

    // A missing variant falls back on the plain tooltip, and without that nothing is seen.
    Templates::Register("UI/GenericTooltipUpwardsMiddle", [](Entity&) {});
    GenericTooltip::Show({320, 320}, TextAnchor::UpperCenter).setCaption("Plain tip");
    // Emptied only now, because the tooltip above needs the plain template to fall back on.
    Templates::Register("UI/GenericTooltip", [](Entity&) {});
    Templates::Register("UI/GenericTooltipDownwardsMiddle", [](Entity&) {});
    // Show returns a reference, so there has to be an object even when no template can be built,
    // and the caption and Close calls must work on it.
    GenericTooltip& nowhere = GenericTooltip::Show(Rect{300, 300, 40, 40});
    nowhere.setCaption("Nowhere");
    RunSeconds(1);
    EXPECT_THAT(Canvas::VisibleTexts(), testing::ElementsAre("Plain tip"));
    nowhere.Close();
    RunSeconds(1);

    using testing::HasSubstr;
    // One error for each thing that is lacking, in the order of the calls above: two parts of the
    // bare confirmation box, two of the chapter message, then the templates.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(
                    HasSubstr("continue button"), HasSubstr("message"), HasSubstr("chapter complete text"),
                    HasSubstr("chapter available text"), HasSubstr("UI/FreemiumToPremiumRewardBox"),
                    HasSubstr("UI/GenericTooltipUpwardsMiddle"), HasSubstr("UI/GenericTooltipDownwardsMiddle")));
}

TEST_F(BoxesTest, ALoadingIndicatorWithoutItsTemplateOrItsPartsIsLoggedAndDoesWithout) {
    const Sprite* const frame = UiSprite("loading/00");
    const struct {
        // Serves both as the label of the case and as the text that its single error must contain.
        // Each recipe leaves out just that one thing and supplies the rest, so no second error can
        // be expected.
        const char* lacking;
        Templates::Recipe build;
    } kCases[] = {
        {"UI/LoadingThingy", [](Entity&) {}},
        {"indicator",
         [frame](Entity& root) {
             auto& loading = MakeWindow<LoadingThingy>(root);
             loading.message = &AddText(root, "Message", Placement(), "");
             loading.frames = {frame, frame};
         }},
        {"message",
         [frame](Entity& root) {
             auto& loading = MakeWindow<LoadingThingy>(root);
             loading.indicator = &AddImage(root, "Indicator", Placement(), kWhite);
             loading.frames = {frame, frame};
         }},
    };
    for (const auto& [lacking, build] : kCases) {
        Templates::Register("UI/LoadingThingy", build);
        DesktopUtils::ShowLoadingIndicator(false, false, "Signing in");
        RunSeconds(1);
        // Hiding must also work in the first case, where no indicator could be built.
        DesktopUtils::HideLoadingIndicator();
        RunSeconds(1);
        EXPECT_EQ(WindowNames(), "") << lacking;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(lacking)));
    }
}

TEST_F(BoxesTest, TheAchievementsWithoutTheirTemplateOrItsPartsAreLoggedAndDoWithout) {
    const std::vector<SessionScreen::AchievementLine> lines{{"First", true}, {"Second", false}};
    Templates::Register("UI/AchievementsBox", [](Entity&) {});
    EXPECT_FALSE(AchievementsBox::Show(lines));

    // Here the box exists but has no line template, so it opens without lines and logs the lack.
    Templates::Register("UI/AchievementsBox", [](Entity& root) { MakeWindow<AchievementsBox>(root); });
    EXPECT_TRUE(AchievementsBox::Show(lines));
    RunSeconds(1);
    desktop.CloseAllModals();
    RunSeconds(1);

    // Lines that have nowhere to put their titles still stand for their achievements.
    Templates::Register("UI/AchievementsBox", [](Entity& root) {
        auto& box = MakeWindow<AchievementsBox>(root);
        box.lineTemplate = &AddRect(root, "Line").Add<Widget>();
        // The pattern line is inactive and does not appear in the count of three below.
        box.lineTemplate->entity().setActive(false);
    });
    AchievementsBox* box = AchievementsBox::Show(lines);
    ASSERT_TRUE(box);
    RunSeconds(1);
    EXPECT_EQ(box->entity().FindAllBelow<Widget>().size(), 3u) << "the box and its two lines";

    using testing::HasSubstr;
    // The missing title is logged once for each of the two lines, hence the repeated entry.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("UI/AchievementsBox"), HasSubstr("line template"),
                                                   HasSubstr("line title"), HasSubstr("line title")));
}

TEST_F(BoxesTest, AFailedSignInEndsInAMessageAndASuccessfulOneLeadsToTheAchievements) {
    Services::DesktopGames().failing = {FolderGameServices::Request::SignIn};
    PlatformManager::Instance->SignIn();
    RunSeconds(1);
    EXPECT_EQ(WindowNames(), "ModalsBackground ConfirmationBox");
    EXPECT_THAT(Canvas::VisibleTexts(), testing::Contains(Locale::GetString("GS_CANNOT_CONNECT")));
    Tap("ContinueButton");

    // The failure stays set until it is cleared, so without this the second attempt would end in
    // the same message.
    Services::DesktopGames().failing = {};
    PlatformManager::Instance->SignIn();
    RunSeconds(1);
    EXPECT_EQ(WindowNames(), "");
    Services::Social().ShowAchievements();
    RunSeconds(1);
    EXPECT_THAT(Canvas::VisibleTexts(), testing::Contains(Locale::GetString("ACHIEVEMENT_GAME")));
}

}  // namespace
}  // namespace marivole
