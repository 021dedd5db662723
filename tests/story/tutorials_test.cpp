/*
 * Plays a small level with tutorial lines appended to it and checks what the player then sees:
 * messages, tooltips, dimmers with holes, pointing hands, pulses and ghosts. Most tests enter the
 * level, run a string of moves, taps and waits, and ask the helpers of the fixture what is on the
 * screen. The later ones attach tips to interface elements by hand, or drive the two dimmers
 * directly. Much of the checking is about endings, since whatever a tutorial puts up must also
 * come down and give the input back.
 */
#include "board/blocks/finishing_point.h"
#include "host/animation/animator.h"
#include "host/canvas/canvas.h"
#include "host/files/preferences.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "rules/ghosts_simulation.h"
#include "story/overlays/tutorial_message.h"
#include "story/overlays/ui_highlights.h"
#include "story/overlays/ui_highlights2.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "story/tutorials/tutorial_block.h"
#include "support/play_fixture.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

class TutorialTest : public PlayTest {
protected:
    // Rewrites level 1 3 and then loads it, so a second call within a test starts again from a
    // fresh board. The wait lets the opening finish, after which an area at a starting place has
    // already fired.
    void Enter(std::string_view lines = "") {
        SetLevel(1, 3, std::string(kStroll).append(lines));
        Do("level 1 3; wait 3");
    }

    static GenericTooltip* tooltip() { return Scene::Find<GenericTooltip>(); }
    // Dereferences without a check, so it may only be called while a dimmer exists in the scene;
    // tooltip() gives null instead.
    static UIHighlights2& dimmer() { return *Scene::Find<UIHighlights2>(); }
    static bool IsDimmed() { return IsVisible("UIHighlights2"); }
    static bool HasHand() { return std::ranges::any_of(Scene::roots(), IsHand); }
    // Looks at the moment only. Callers wait first, so that whatever is fading out has gone.
    static bool IsClear() { return !tooltip() && !IsDimmed() && !HasHand() && !IsOpen("TutorialMessage"); }

    /// Whether the dimmer's tint covers a point of the screen.
    static bool Dims(Vec2 point) {
        const Image& tint = *dimmer().background;
        // The tint is drawn in patches that leave the hole out, so a point inside the hole lies in
        // none of them.
        return std::ranges::any_of(tint.patches(), [&](const Image::Patch& patch) {
            return tint.rect().WorldRectOf(patch.area).Contains(point);
        });
    }

    static ShowUITutorial& AddTip(std::string_view element, std::string directives) {
        auto& tip = Canvas::FindVisible(element)->Add<ShowUITutorial>();
        tip.textToShow = std::move(directives);
        // Keeps the tip from starting by itself, which leaves the caller time to set more fields
        // and then call Activate. Tests that want it to start set this back to true before the
        // next frame.
        tip.activateOnStart = false;
        return tip;
    }

private:
    static bool IsHand(const Entity* root) { return root->name.starts_with("hand_tutorial"); }
};

TEST_F(TutorialTest, AMessageShowsOnceWhileSomebodyStaysInItsArea) {
    // The first area is one cell wide and two high, rows 1 and 2, so after UU somebody is still
    // inside. DD leaves it, and the U that follows enters it a second time without effect.
    Enter("tutorial: at=0,1 size=1x2 text=BLOCK_CAT highlights=*\ntutorial: at=B text=cmd:tutorialdummy\n");
    const Entity& frame = *game().finishingPoints[0]->highlight;
    EXPECT_FALSE(Shows("Cat") || frame.active());
    EXPECT_TRUE(TutorialBlock::ContainsCommand("dummy") && TutorialBlock::GetDummyTutorialBlock());
    // BLOCK_CAT is the text of a message, not a command, so the search passes it over.
    EXPECT_FALSE(TutorialBlock::ContainsCommand("BLOCK_CAT"));

    Do("moves UU; wait 1");
    EXPECT_TRUE(Shows("Cat") && frame.active() && TutorialBlock::ThereAreTutorialMessages());
    Do("moves DD; wait 1; moves U; wait 1");
    EXPECT_FALSE(Shows("Cat") || frame.active() || TutorialBlock::ThereAreTutorialMessages());
}

TEST_F(TutorialTest, AFlaggedAreaFiresUntilItsLevelIsWon) {
    Enter("tutorial: at=B text=BLOCK_CAT flag=SeenCat\n");
    Do("moves L; wait 5");
    EXPECT_TRUE(Shows("Cat"));
    Win();
    Do("level 1 3; wait 3");
    // No move is needed for this to mean something: an area at=B fires as soon as the level opens,
    // so silence shows that the win has used up the flag.
    EXPECT_FALSE(Shows("Cat"));
}

TEST_F(TutorialTest, AMessageThatIsHiddenWhileItWaitsNeverAppearsNorHoldsUpTheQueue) {
    // This area has no text; it gives the test a block on which to call HideTutorial.
    Enter("tutorial: at=3,0\n");
    TutorialBlock::ShowMessage("BLOCK_CAT", nullptr);
    // About one frame at 60 per second: the message has been asked for but has not appeared yet.
    Do("wait 0.017");
    Scene::Find<TutorialBlock>()->HideTutorial();
    TutorialBlock::ShowMessage("BLOCK_BOY", nullptr);
    Do("wait 1");
    EXPECT_TRUE(Shows("Boy") && !Shows("Cat"));
}

TEST_F(TutorialTest, TagsChooseTheMessagesPictureAndPlace) {
    Enter();
    auto& message = *WindowA::Create("UI/TutorialMessage")->Show().entity().Get<TutorialMessage>();
    // The unknown tag is dropped without harming its neighbours.
    message.SetText("{image:ui/hand}{align:bottom}{loud}Swipe");
    Do("wait 1");
    EXPECT_TRUE(Shows("Swipe"));
    EXPECT_EQ(message.image->sprite, Sprite::Find("Sprites/ui/hand"));
    EXPECT_NEAR(Desktop::main()->GetAbsoluteRect(UiRect::Of(message.entity())).center().y, 250, 1);

    // The path would lead back to the same picture, but one that climbs out of the sprite folder
    // is refused and the picture is switched off.
    message.SetText("{image:../Sprites/ui/hand}Swipe");
    EXPECT_FALSE(message.image->sprite || message.image->enabled());
}

TEST_F(TutorialTest, ATooltipAndAHoleFrameTheBlocksOfAClassUntilASwipe) {
    // Both commands come twice, and the later of each pair wins: the Door and BLOCK_BOY give way
    // to the FinishingPoint and BLOCK_CAT.
    Enter(R"(tutorial: at=B text="cmd: highlight pos:type:Door; tooltip pos:1,1 text:BLOCK_BOY;)"
          R"( highlight pos:type:FinishingPoint; tooltip pos:type:FinishingPoint text:BLOCK_CAT textalign:center")");
    EXPECT_TRUE(Shows("Cat") && !Shows("Boy") && IsDimmed());
    EXPECT_EQ(tooltip()->text->style.alignment, TextAnchor::MiddleCenter);
    const Vec2 corner = Desktop::main()->WorldToDesktop(*game().gameCamera, Vec3(0, 0, 30));
    const Vec2 opposite = Desktop::main()->WorldToDesktop(*game().gameCamera, Vec3(30, 0, 40));
    // The hole is the blocks' area as projected onto the desktop, grown by 5 on every side.
    EXPECT_LT(glm::distance(dimmer().highlightRect().min(), corner - 5.0f), 0.1f);
    EXPECT_LT(glm::distance(dimmer().highlightRect().max(), opposite + 5.0f), 0.1f);

    Do("swipe up; wait 2");
    // The swipe that dismisses the help is also played as a move.
    EXPECT_EQ(row(), 1);
    EXPECT_TRUE(IsClear());
}

// Blocks of a stage not yet shown, or put away by the script, are inactive but still of the board.
TEST_F(TutorialTest, TheHelpersSeeTheInactiveBlocksOfTheBoardToo) {
    std::vector<Rect> holes;
    for (const bool putAway : {false, true}) {
        Enter(
            "tutorial: at=0,1 text=\"cmd:highlight pos:type:FinishingPoint\"\ntutorial: at=3,0 "
            "text=cmd:tutorialdummy\n");
        // Has to follow Enter, which loads the board anew. The hole must come out the same as in
        // the first round, when both goals were active.
        if (putAway) game().finishingPoints[1]->entity().setActive(false);
        Do("moves U; wait 1");
        holes.push_back(dimmer().highlightRect());
    }
    EXPECT_EQ(holes[0], holes[1]);

    Do("moves D; wait 1");
    // With every area inactive, the static helpers must still find one to answer for the board and
    // to show a message.
    for (TutorialBlock* area : Scene::FindAll<TutorialBlock>()) area->entity().setActive(false);
    EXPECT_TRUE(TutorialBlock::ContainsCommand("dummy"));
    TutorialBlock::ShowMessage("BLOCK_CAT", nullptr);
    Do("wait 1");
    EXPECT_TRUE(Shows("Cat") && TutorialBlock::ThereAreTutorialMessages());
}

TEST_F(TutorialTest, CommandsPulseTheGoalsAndPreviewTheSolution) {
    Enter("tutorial: at=0,1 text=\"cmd:pulse finishingpoints\"\ntutorial: at=2,1 text=cmd:ghosts\n");
    const Animator& pulse = *game().finishingPoints[0]->entity().FindBelow<Animator>();
    EXPECT_FALSE(pulse.speed > 0 || game().ghostsSimulation->IsPlaying());
    // A single move brings somebody into both areas, so one command string fires from each.
    Do("moves U; wait 0.2");
    EXPECT_TRUE(pulse.speed > 0 && game().ghostsSimulation->IsPlaying());
}

TEST_F(TutorialTest, AHandComesAfterItsDelayUnlessTheAreaIsLeftFirst) {
    Enter(
        "tutorial: at=0,1 text=\"cmd:spawn delay 1.5 hand_tutorial_swipe_up\"\n"
        "tutorial: at=0,2 text=\"cmd:spawn delay 1.5 hand_tutorial_swipe_down\"\n"
        "tutorial: at=B text=\"cmd:spawn ../Player\"\n");
    Do("moves U; wait 1");
    // Only 1 of the 1.5 seconds has passed; the next wait brings it to 3.
    EXPECT_FALSE(HasHand());
    Do("wait 2");
    EXPECT_TRUE(IsVisible("Trail"));
    // The back key pauses the game, and the hand's trail must not show over the pause box.
    Do("key back; wait 1");
    EXPECT_FALSE(IsVisible("Trail"));
    // From row 1, U enters the second area and D leaves it before its 1.5 seconds are up, so that
    // hand never comes. Returning to row 1 does not bring back the first one either.
    Do("tap ResumeButton; wait 1; moves UD; wait 3");
    EXPECT_FALSE(HasHand());
}

TEST_F(TutorialTest, NothingOutlastsARetryTheEndOrTheScreen) {
    // Two areas cover the same cells, so the message and the commands are up together.
    const char* everything =
        "tutorial: at=0,1 size=4x3 text=BLOCK_CAT\n"
        "tutorial: at=0,1 size=4x3 text=\"cmd:highlight pos:type:FinishingPoint;"
        " tooltip pos:type:FinishingPoint; spawn hand_tutorial_swipe_left\"\n";
    for (const char* wayOut : {"tap RetryButton", "moves UU", "level 1 4"}) {
        Enter(everything);
        Do("moves U; wait 1");
        EXPECT_TRUE(tooltip() && IsDimmed() && HasHand() && Shows("Cat"));
        Do(std::string(wayOut) + "; wait 3");
        // Switches the overlays back on, so that a leftover that was merely hidden would be caught
        // by IsClear.
        Desktop::main()->ShowOverlays(true);
        EXPECT_TRUE(IsClear()) << wayOut;
    }
}

TEST_F(TutorialTest, ARecordCannotClaimMoreHighlightsThanItHoldsValues) {
    auto& area = Entity::Create("Area").Add<TutorialBlock>();
    for (const int claimed : {-1, 2'000'000'000}) {
        BinaryWriter record;
        area.PrepareWritingSignificantData(record);
        // Goes in between the start and the finish of the record, after the area's own values, and
        // claims a count that the record does not back up. Reading must be bounded by the values
        // that are there: -1 is no size, and two billion would exhaust memory if it were believed.
        area.WriteSignificantValue(record, "numHighlights", claimed);
        area.FinishWritingSignificantData(record);
        BinaryReader reader(record.bytes());
        area.PrepareReadingSignificantInfo(reader);
        area.ReadSignificantInfo(reader);
        area.LinkSignificantValues({});
        EXPECT_LE(area.blocksToHighlight.size(), 1u);
    }
}

TEST_F(TutorialTest, ATipDimsAllButItsElementsAndBlocksInputUntilATap) {
    Enter("tutorial: at=0,1 text=\"cmd:highlight pos:type:FinishingPoint\"\n");
    // The tip's own element and RetryButton are left undimmed; Nothing matches no element and is
    // passed over.
    ShowUITutorial& tip = AddTip("PauseButton",
                                 "tooltip; text:BLOCK_CAT; textalign:center; scalex:0.5; scaley:2;"
                                 "noarrow; closebutton; highlight RetryButton Nothing");
    tip.flagCondition = "CatTip";
    int completions = 0;
    EXPECT_TRUE(tip.Activate([&] { ++completions; }));
    Do("wait 1");
    EXPECT_TRUE(Shows("Cat") && !tooltip()->arrow()->active());
    // The scales are relative to the size of the template: half as wide and twice as high.
    const Vec2 plain = Templates::Find<UiRect>("UI/GenericTooltipDownwardsLeft")->size();
    EXPECT_EQ(UiRect::Of(tooltip()->entity()).size(), plain * Vec2(0.5f, 2));
    EXPECT_FALSE(Dims(CenterOf("PauseButton")) || Dims(CenterOf("RetryButton")));
    EXPECT_TRUE(Dims(CenterOf("TopBar")));

    Do("swipe up; wait 1");
    // The swipe closes the tip but is not played, so the row stays at 0.
    EXPECT_EQ(row(), 0);
    EXPECT_TRUE(IsClear());
    EXPECT_EQ(completions, 1);
    // The flag was used up by the first showing, so a second one is refused.
    EXPECT_FALSE(tip.Activate({}));

    // Now the swipe reaches the board and moves to row 1, where the area puts up its own dimmer.
    // That one does not block input, so a third swipe gets to row 2.
    Do("swipe up; wait 1");
    EXPECT_TRUE(IsDimmed() && Dims(CenterOf("RetryButton")));
    Do("swipe up; wait 1");
    EXPECT_EQ(row(), 2) << "the board's own dimmer must let the swipe through";
}

TEST_F(TutorialTest, AChainOfTipsCompletesOnceEvenIfItsEndIsUsedUp) {
    Enter();
    ShowUITutorial& first = AddTip("PauseButton", "tooltip; text:BLOCK_BOY");
    ShowUITutorial& second = AddTip("RetryButton", "tooltip; text:BLOCK_GIRL; closebutton");
    first.nextTutorialToShow = &second;
    first.clickToClose = true;
    second.flagCondition = "SecondTip";
    int completions = 0;

    first.Activate([&] { ++completions; });
    Do("wait 1; tap Bubble; wait 1");
    // Closing the first tip opens the second, and the completion is held back until the chain
    // ends.
    EXPECT_TRUE(Shows("Girl") && !Shows("Boy") && completions == 0);
    Do("tap 0.5 0.1; wait 1");
    EXPECT_EQ(completions, 1);

    first.Activate([&] { ++completions; });
    Do("wait 1; tap Bubble; wait 1");
    // The second tip's flag is used up by now, so the chain ends with the first tip and still has
    // to report completion once.
    EXPECT_TRUE(IsClear() && completions == 2);
}

TEST_F(TutorialTest, ATipLiftsItsDimmerHoweverItEnds) {
    const std::function<void(ShowUITutorial&)> endings[] = {
        [](ShowUITutorial& tip) { tip.Close(); },
        [](ShowUITutorial& tip) { tip.entity().setActive(false); },
        [](ShowUITutorial& tip) { tip.entity().parent()->setActive(false); },
        [](ShowUITutorial& tip) { tip.setEnabled(false); },
        [](ShowUITutorial& tip) { tip.DestroyComponent(); },
        [this](ShowUITutorial&) { Do("key back"); },
    };
    for (const char* directives : {"tooltip; highlight; closebutton", "highlight", "highlight PauseButton"}) {
        for (size_t ending = 0; ending < std::size(endings); ++ending) {
            // Each of the 18 pairs of directives and ending gets a fresh level, since an ending
            // may destroy the tip or deactivate its parent.
            Enter();
            ShowUITutorial& tip = AddTip("TopBar", directives);
            tip.activateOnStart = true;
            Do("wait 1");
            EXPECT_TRUE(dimmer().blocksInput());
            endings[ending](tip);
            // An ending may leave the overlays hidden, as a box can; showing them again exposes a
            // dimmer that was only out of sight.
            Desktop::main()->ShowOverlays(true);
            Do("wait 1");
            EXPECT_TRUE(IsClear() && !dimmer().blocksInput()) << directives << ", ending " << ending;
        }
    }
}

TEST_F(TutorialTest, ADimmerWithoutATooltipLiftsAtATapOrTheBackKey) {
    for (const char* release : {"tap 0.5 0.5", "key back"}) {
        Enter();
        // Without a tooltip there is no close button or bubble to tap, so a tap anywhere or the
        // back key must release the input.
        ShowUITutorial& tip = AddTip("PauseButton", "highlight RetryButton");
        int completions = 0;
        tip.Activate([&] { ++completions; });
        Do("wait 1");
        EXPECT_TRUE(IsDimmed() && dimmer().blocksInput()) << release;
        Do(release);
        Do("wait 1");
        EXPECT_TRUE(IsClear() && !tip.isActive()) << release;
        EXPECT_EQ(completions, 1) << release;
    }
}

TEST_F(TutorialTest, ATipThatArmsItselfIsActiveEvenWhenItWillNotShow) {
    Enter();
    Preferences::SetInt("SeenTip", 1);
    ShowUITutorial& tip = AddTip("PauseButton", "tooltip; text:BLOCK_BOY");
    tip.flagCondition = "SeenTip";
    tip.activateOnStart = true;
    Do("wait 1");
    // A tip that starts itself counts as active although its used flag keeps it off the screen; an
    // explicit Activate would return false instead.
    EXPECT_TRUE(tip.isActive() && IsClear());
}

TEST_F(TutorialTest, ADelayedDimmerIsCalledOffByHiding) {
    Enter();
    UIHighlights2::Hide(0);
    UIHighlights2::Show({10, 10, 50, 50}, true, 1);
    // Just short of the delay of 1, so nothing may show yet; the next wait brings it to 1.45.
    Do("wait 0.95");
    EXPECT_FALSE(IsDimmed());
    Do("wait 0.5");
    EXPECT_TRUE(IsDimmed());
    UIHighlights2::Show({10, 10, 50, 50}, true, 1);
    // Must do two things at once: lift the dimmer that is already up and cancel the one that was
    // just scheduled. The wait runs well past the delay to prove the second.
    UIHighlights2::Hide(0);
    Do("wait 3");
    EXPECT_FALSE(IsDimmed());
}

TEST_F(TutorialTest, TheMeshDimmerIsARingAroundItsHole) {
    Entity& root = Entity::Create("Dimmer");
    auto& ring = root.Add<UIHighlights>();
    ring.highlightsCamera = &root.AddChild("Camera").Add<Camera>();
    ring.highlightsMesh = &root.AddChild("Mesh").Add<MeshRenderer>();
    Do("wait 1");
    const Mesh& mesh = ring.highlightsMesh->mesh;
    // A ring has two borders, four edges around the outside and four around the hole; a filled
    // rectangle would have only four.
    EXPECT_EQ(mesh.OuterEdges().size(), 8u);
    // Texture coordinates are positions as fractions of the desktop, so the expected value depends
    // on its size.
    EXPECT_EQ(mesh.uv.at(4), Vec2(200, 150) / Desktop::main()->size());
    // The outer border follows the camera's orthographic size, so the ring reaches the edge of its
    // view.
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, ring.highlightsCamera->orthographicSize);

    ring.Enable(false);
    Do("wait 1");
    EXPECT_FALSE(ring.highlightsCamera->running());
}

}  // namespace
}  // namespace marivole
