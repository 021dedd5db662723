/*
 * Walks through the settings, quotes and rating windows and checks how they answer taps and the
 * back key. Each test opens a window over the running game, acts through a script and then reads
 * texts, open windows, session values or the number a box closed with.
 */
#include "host/device/device.h"
#include "host/scene/scene.h"
#include "screens/menus/quotes_screen.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "support/play_fixture.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

using Menus = PlayTest;

TEST_F(Menus, SigningInNeedsTheNetwork) {
    // The network is taken away before the screen opens, so signing in ends in a message and the
    // achievements button stays hidden.
    Device::SetInternetReachability(Reachability::NotReachable);
    Open("SettingsScreen");
    Do("tap ButtonGoogleLogin; until ConfirmationBox");
    EXPECT_TRUE(Shows(Locale::GetString("GS_CANNOT_CONNECT")));
    EXPECT_FALSE(IsVisible("ButtonGoogleAchievements"));
}

TEST_F(Menus, AResetIsAskedAboutAndTheBackKeyAnswersOnlyTheQuestion) {
    FinishLevels(3);
    Open("LevelSelectScreenFinal");
    Do("tap SettingsButton; until SettingsScreen; tap ResetProgressButton; until ConfirmationBox; key back; wait 1");
    EXPECT_TRUE(IsOpen("SettingsScreen"));
    // Three levels with three stars each are still there, since the back key closed the question
    // without a reset.
    EXPECT_EQ(GameSession::StarCount(), 9);

    Do("tap ResetProgressButton; until ConfirmationBox; tap OkButton; wait 1; key back; until LevelSelectScreenFinal");
    EXPECT_TRUE(Shows("0/39"));
    EXPECT_FALSE(IsOpen("ConfirmationBox"));
}

TEST_F(Menus, AQuoteNamesItsAuthorInADarkerShadeAndGivesTheBackgroundBack) {
    Open("LevelSelectScreenFinal");
    // The source is remembered before the quotes replace it, so that the last check can tell
    // whether the same one is back.
    const Entity* usual = Desktop::main()->GetBackgroundSource();
    Open("QuotesScreen");
    EXPECT_NE(Desktop::main()->GetBackgroundSource(), usual);

    QuotesScreen& quotes = *Scene::Find<QuotesScreen>();
    quotes.message = "Words";
    quotes.author = "Someone";
    quotes.text->color = {1, 0.5f, 0, 1};
    quotes.UpdateTextParams();
    // The author's colour is the text's times 0.8, alpha included: 1 becomes 204 or CC, and 0.5
    // becomes 102 or 66.
    EXPECT_EQ(quotes.text->text, "<i>Words\n\n<color=#CC6600CC>Someone</color></i>");

    Do("key back; until LevelSelectScreenFinal");
    EXPECT_EQ(Desktop::main()->GetBackgroundSource(), usual);
}

TEST_F(Menus, OnlyItsButtonsAnswerTheRateBox) {
    Open("SettingsScreen");
    for (const auto& [button, expected] :
         {std::pair{"RateNowButton", 0}, {"RateLaterButton", 1}, {"RateNeverButton", 2}}) {
        int answer = -1;
        WindowA& box = WindowA::Create("UI/RateThisApp")->ShowModal();
        box.OnWindowClosed.Subscribe(nullptr, [&answer](WindowA&, int value) { answer = value; });
        // A tap near the edge, the right arrow and the back key must all leave the box open, so
        // the answer is still -1.
        Do("until RateThisApp; tap 0.5 0.03; key right; key back; wait 1");
        EXPECT_EQ(answer, -1);
        Do(fmt::format("tap {}; wait 1", button));
        EXPECT_EQ(answer, expected);
    }
}

}  // namespace
}  // namespace marivole
