/*
 * Checks how a speech bubble appears, leaves, places its words and colours its tail. The fixture
 * builds one bubble from its template under a fresh canvas for each test. The tests set its public
 * fields, let frames or seconds pass, and read back scale, alpha, anchors and colours.
 */
#include "story/narration/text_bubble.h"

#include "host/canvas/canvas.h"
#include "host/canvas/image.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "support/host_test.h"
#include "templates/story/story_templates.h"

namespace marivole {
namespace {

class TextBubbleTest : public HostTest {
protected:
    float scale() const { return bubble.entity().localScale().x; }

    // Initialised after the HostTest base has been constructed, which the scene calls in
    // MakeBubble rely on. The reference does not own the bubble and dangles once the bubble has
    // destroyed itself.
    TextBubble& bubble = MakeBubble();

private:
    static TextBubble& MakeBubble() {
        Templates::Register("Bubble", MakeTextBubble);
        Entity& canvas = Entity::Create("Canvas");
        canvas.Add<Canvas>();
        return *Templates::Instantiate("Bubble", &canvas)->Get<TextBubble>();
    }
};

TEST_F(TextBubbleTest, APausedBubbleWaitsHiddenAndPopsInOnceItGoesOn) {
    bubble.paused = true;
    RunSeconds(1);
    // The waiting bubble is hidden by its tiny scale alone; its alpha is still 1 and drops only
    // when the pop-in begins.
    EXPECT_EQ(scale(), 0.001f);
    EXPECT_EQ(bubble.GetCanvasGroup()->alpha(), 1);

    bubble.paused = false;
    RunFrames();
    EXPECT_LT(scale(), 0.5f);
    EXPECT_LT(bubble.GetCanvasGroup()->alpha(), 0.5f);
    RunSeconds(bubble.animTimeIn);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(bubble.GetCanvasGroup()->alpha(), 1);
    RunSeconds(5);
    EXPECT_FALSE(bubble.destroyed()) << "a negative life never runs out";
}

// The pop-in of a bubble with no life is cut short at once, and the ease of the pop-out swings below its end.
TEST_F(TextBubbleTest, ABubbleWithoutLifeShrinksFromFullSizeAndNeverTurnsInsideOut) {
    // Tells whether the bubble still exists, which the plain reference of the fixture cannot.
    const Ref<TextBubble> leaving = &bubble;
    bubble.destroyTimer = 0;
    float smallest = 1;
    RunFrames();
    EXPECT_GT(scale(), 0.5f) << "it shrinks from full size, not from the pop-in's start";
    const bool gone = RunUntil(
        [&] {
            // This has to come before scale(), which would reach into a destroyed bubble.
            if (!leaving) return true;
            smallest = std::min(smallest, scale());
            EXPECT_GT(scale(), 0.001f);
            return false;
        },
        1);
    EXPECT_TRUE(gone);
    // Proves that the bubble really shrank before it went, rather than vanishing at nearly full
    // size.
    EXPECT_LT(smallest, 0.1f);
    EXPECT_TRUE(Scene::FindAll<TextBubble>().empty());
}

TEST_F(TextBubbleTest, TheWordsStandLeftOfThePointOnlyPastTheMiddle) {
    UiRect& words = *bubble.textRectangle;
    const float top = words.anchorMax().y;
    // Exactly 0.5 still counts as the right-hand case. Anchors are fractions of the parent, so
    // left = 0 spans 0 to 1 and left = -1 spans -1 to 0, one full width further left. Equal
    // offsets on both sides shift the words by 20 without changing their width.
    for (const auto& [anchor, left, offset] : {std::tuple{0.5f, 0.0f, -20.0f}, {0.51f, -1.0f, 20.0f}}) {
        bubble.SetAnchor(anchor);
        EXPECT_EQ(words.anchorMin(), Vec2(left, top - 1)) << anchor;
        EXPECT_EQ(words.anchorMax(), Vec2(left + 1, top)) << anchor;
        EXPECT_EQ(words.offsetMin().x, offset) << anchor;
        EXPECT_EQ(words.offsetMax().x, offset) << anchor;
    }
}

TEST_F(TextBubbleTest, TheTailTakesTheColourOfTheChosenBackground) {
    const Image& tail = *bubble.arrowRectangle->entity().FindBelow<Image>();
    // Ending on 0 makes each background take over from the other, so both switches are seen.
    for (const int chosen : {1, 0}) {
        bubble.SetBackground(chosen);
        EXPECT_TRUE(bubble.backgrounds[chosen]->active());
        EXPECT_FALSE(bubble.backgrounds[1 - chosen]->active());
        EXPECT_EQ(tail.color, bubble.backgrounds[chosen]->FindBelow<Image>()->color);
    }
    const Color before = tail.color;
    // Index 2 names neither background: both go dark, and the tail keeps the colour it had.
    bubble.SetBackground(2);
    EXPECT_FALSE(bubble.backgrounds[0]->active() || bubble.backgrounds[1]->active());
    EXPECT_EQ(tail.color, before);
}

}  // namespace
}  // namespace marivole
