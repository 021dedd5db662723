/*
 * Checks that an Animator moves, swaps, fades and switches the children its clips name by path, on
 * the clock that the frames drive. The fixture makes an entity with one child, the eye, and most
 * tests play a clip that slides it linearly, so x divided by 10 is the clip time in seconds. Clips
 * are set directly or put into a StateMachine, then RunSeconds advances time and the tests read
 * the children's state.
 */
#include "host/animation/animator.h"

#include "host/canvas/image.h"
#include "host/graphics/renderer.h"
#include "host/graphics/sprite.h"
#include "host/scene/templates.h"
#include "support/host_test.h"

namespace marivole {
namespace {

class AnimatorTest : public HostTest {
protected:
    AnimatorTest() : animator(Entity::Create("Face").Add<Animator>()), eye(animator.entity().AddChild("Eye")) {}

    /// Takes the eye from x = 0 to x = 10 in a second.
    static AnimationClip Slide() {
        return AnimationClip(1).Move("Eye", {{0, {0, 0, 0}}, {1, {10, 0, 0}, Ease::Linear}});
    }

    float x() const { return eye.localPosition().x; }

    // Declared before `eye`, since members are initialised in this order and the eye is added to
    // the animator's entity.
    Animator& animator;
    Entity& eye;
};

TEST_F(AnimatorTest, TimeCountsOnWhileAClipHoldsItsEndOrLoops) {
    animator.SetClip(Slide());
    animator.speed = 2;
    RunSeconds(0.75f);
    // 0.75 s at speed 2 gives 1.5 clip lengths. A plain clip stays at its end, x = 10, while the
    // looping one below shows the fraction 0.5, x = 5. Setting a clip starts the time again at 0
    // but keeps the speed.
    EXPECT_NEAR(animator.normalizedTime(), 1.5f, 1e-4f);
    EXPECT_EQ(x(), 10);

    animator.SetClip(Slide().Looping());
    RunSeconds(0.75f);
    EXPECT_NEAR(animator.normalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(x(), 5, 1e-3f);
}

TEST_F(AnimatorTest, APoseCanBeSetAtOnceHeldAndPlayedBackward) {
    animator.SetClip(Slide(), "SpeedMultiplier");
    animator.speed = 0;
    animator.Seek(0.8f);
    // Applies the pose without waiting for a frame, which is why x is already 8 here.
    animator.Evaluate();
    EXPECT_NEAR(x(), 8, 1e-3f);
    RunSeconds(1);
    EXPECT_NEAR(x(), 8, 1e-3f);

    animator.SetNumber("SpeedMultiplier", -1);
    animator.speed = 1;
    // The named number multiplies the speed, so time runs back from 0.8 by 0.5 to 0.3.
    RunSeconds(0.5f);
    EXPECT_NEAR(x(), 3, 1e-3f);
}

TEST_F(AnimatorTest, SpritesHoldUntilTheirNextKeyWhileAnglesBlend) {
    const Sprite open, shut;
    Image& lid = animator.entity().AddChild("Lid").Add<Image>();
    auto& pupil = eye.Add<SpriteRenderer>();
    animator.SetClip(AnimationClip(1)
                         .Swap("Lid", {{0, &open}, {0.5f, &shut}})
                         .Swap("Eye", {{0, &shut}, {0.5f, &open}})
                         .Rotate("Eye", {{0, {0, 0, 0}}, {1, {0, 90, 0}, Ease::Linear}}));
    RunSeconds(0.25f);
    EXPECT_EQ(lid.sprite, &open) << "a sprite is not blended: it holds until the next key";
    EXPECT_EQ(pupil.sprite, &shut);
    RunSeconds(0.5f);
    EXPECT_EQ(lid.sprite, &shut);
    EXPECT_EQ(pupil.sprite, &open);
    // The angle is blended at 0.75 s: 90 * 0.75 = 67.5.
    EXPECT_NEAR(ToEuler(eye.localRotation()).y, 67.5f, 0.01f);
}

TEST_F(AnimatorTest, ATriggeredStatePlaysThroughAndLeavesThingsAsItFoundThem) {
    Image& lid = AddImage(animator.entity(), "Lid", {}, kWhite.WithAlpha(0.5f));
    eye.setLocalPosition({-3, 0, 0});
    const AnimationClip blink = Slide().Fade("Lid", {{0, 1}}).Activate("Eye", {{0, true}, {0.5f, false}});
    animator.SetMachine(StateMachine().State("Idle", AnimationClip()).Triggered("Blink", blink).AtEnd("Blink", "Idle"));
    // No state answers to this trigger, and it does not disturb the one after it.
    animator.Trigger("Unknown");
    animator.Trigger("Blink");
    RunSeconds(0.4f);
    EXPECT_TRUE(eye.active());
    EXPECT_EQ(lid.color.a, 1);
    RunSeconds(0.4f);
    EXPECT_FALSE(eye.active());

    // After 1.2 s in all, the one-second clip has ended and the machine is back in Idle. That
    // state's clip is empty, so position, alpha and activity return to what they were before the
    // trigger.
    RunSeconds(0.4f);
    EXPECT_EQ(animator.state(), "Idle");
    EXPECT_TRUE(eye.active());
    EXPECT_EQ(x(), -3);
    EXPECT_EQ(lid.color.a, 0.5f);
}

TEST_F(AnimatorTest, AFlagBlendsIntoItsStateAndEntersItOnlyOnce) {
    animator.SetMachine(StateMachine()
                            .State("Far", AnimationClip().Move("Eye", {{0, {20, 0, 0}}}))
                            .State("Rest", AnimationClip())
                            .OnFlag("tired", true, "", "Rest")
                            .Blending(0.5f));
    RunFrames();
    animator.SetFlag("tired", true);
    RunSeconds(0.25f);
    // Halfway through the blend of 0.5 s: x is midway between 20 from Far and 0, where the eye
    // stood before it was animated.
    EXPECT_NEAR(x(), 10, 1e-3f);
    RunSeconds(0.75f);
    EXPECT_EQ(x(), 0);
    // The flag is still set, yet the time has run on to 1; entering Rest again would have
    // restarted it.
    EXPECT_NEAR(animator.normalizedTime(), 1, 1e-4f);
}

TEST_F(AnimatorTest, CuesRunInOrderOnceALapEvenWhenAFrameSkipsThem) {
    std::string heard;
    const auto say = [&heard](char letter) { return [&heard, letter](Entity&) { heard += letter; }; };
    // Added out of order on purpose of the check: they must be heard by time, not by insertion.
    const AnimationClip clip = AnimationClip(1).At(1, say('c')).At(0, say('a')).At(0.5f, say('b'));
    animator.SetClip(clip);
    RunSeconds(3);
    EXPECT_EQ(std::exchange(heard, {}), "abc");

    animator.SetClip(AnimationClip(clip).Looping());
    animator.speed = 66;
    RunFrames(2);
    // Seven cues in two frames: two full laps, then the cue at 0 of the third. At a seam the cue
    // at 1 comes before the one at 0.
    EXPECT_EQ(heard, "abcabca");
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnChildren) {
    animator.SetClip(Slide());
    RunSeconds(0.2f);
    const Animator& copy = Instantiate(animator);
    // Stops the original after it was copied. The copy took over the time of 0.2 s and runs on
    // alone to 0.7 s.
    animator.speed = 0;
    RunSeconds(0.5f);
    EXPECT_NEAR(x(), 2, 1e-3f);
    EXPECT_NEAR(copy.entity().Find("Eye")->localPosition().x, 7, 1e-3f);
}

TEST_F(AnimatorTest, AWrongPathOrStateIsReportedAndTheRestPlays) {
    animator.SetClip(Slide().Scale("Nose", {{0, 2}}));
    animator.Play("Nowhere");
    RunSeconds(0.5f);
    // One error for the path "Nose" and one for the state "Nowhere".
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_NEAR(x(), 5, 1e-3f);
    eye.Destroy();
    // The clip is still set while the child it moves is gone.
    RunFrames(2);
}

}  // namespace
}  // namespace marivole
