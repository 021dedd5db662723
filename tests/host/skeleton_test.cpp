/*
 * Loads small skeleton descriptions from text, poses or plays them, and compares where the bones
 * end up with positions worked out by hand. Most tests extend one two-bone arm; the others bring
 * their own text. Poses are set directly for a given time or reached by running frames, sixty to
 * the second. The final test feeds in faulty texts and expects each to be refused with a single
 * error that gives the reason.
 */
#include <gmock/gmock.h>

#include "host/animation/skeleton_animation.h"
#include "host/files/resources.h"
#include "support/host_test.h"

namespace marivole {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// At rest the hand is at (10, 0). "slide" carries the arm to x 60 within a second, and "lift"
// turns it by 90 degrees in its second half, which brings the hand to (0, 10).
constexpr std::string_view kArm = R"(
bone hand on arm x 10  # Drawn first, though its parent comes later.
bone arm
pose raised: arm turn 90
animation slide 1
  1 linear: arm x 60
animation lift 1
  0.5-1 linear: raised
)";

class SkeletonTest : public HostTest {
protected:
    void Load(std::string_view text) {
        // A new number for each load keeps the names apart, so one test can load many texts
        // without reusing a resource.
        const std::string resource = "Skeletons/test" + std::to_string(++_loads);
        files.Add(resource, text);
        skeleton.Load(resource);
    }
    // The arm's text ends with a line break, so the added text starts on a line of its own.
    void LoadArm(std::string_view more = "") { Load(std::string(kArm) + std::string(more)); }

    PlacedBone Placed(std::string_view bone) const {
        // Usable only after a successful load: a refused file leaves the data null.
        return skeleton.PlacedBones().at(skeleton.data()->FindBone(bone).value());
    }
    ::testing::AssertionResult IsAt(std::string_view bone, float x, float y) const {
        return Near(Vec3(Placed(bone).position(), 0), {x, y, 0}, 0.01f);
    }

    ResourceOverlay files;
    // The base class is constructed before this member, so the host is already set up when the
    // entity is created.
    SkeletonAnimation& skeleton = Entity::Create("Figure").Add<SkeletonAnimation>();

private:
    int _loads = 0;
};

TEST_F(SkeletonTest, KeysMirrorsAndRepeatsPlaceTheBones) {
    LoadArm(R"(
animation "slide back" mirrors slide
animation nod 0.5
  0.25 linear: hand y 4
  0.5 linear: hand y 0
animation busy 3
  2.5-2.5: arm scale 2
  0: play slide
  1: play nod 2
)");
    struct Case {
        std::string_view animation;
        float time, x, y;
    };
    // "slide" at 0.5 puts the arm at 30 and the hand at 40; at 9 it holds its last pose. The
    // mirrored one negates x. In "busy", nod runs twice from second 1, so 1.75 is 0.25 into the
    // second run, where y is 4. At 2.5 the arm's scale jumps to 2, and the hand's 10 becomes 20:
    // 60 + 20 = 80.
    for (const auto& [animation, time, x, y] : {Case{"slide", 0.5f, 40, 0},
                                                {"slide", 9, 70, 0},
                                                {"lift", 0.5f, 10, 0},
                                                {"lift", 1, 0, 10},
                                                {"slide back", 0, -10, 0},
                                                {"slide back", 0.5f, -40, 0},
                                                {"busy", 1, 70, 0},
                                                {"busy", 1.125f, 70, 2},
                                                {"busy", 1.75f, 70, 4},
                                                {"busy", 2.49f, 70, 0},
                                                {"busy", 2.5f, 80, 0}}) {
        skeleton.ApplyPose(animation, time);
        EXPECT_TRUE(IsAt("hand", x, y)) << animation << " at " << time;
    }
}

TEST_F(SkeletonTest, IncludedFiguresKeepTheirOwnBonesAndInheritPlaceAndColour) {
    files.Add("Skeletons/arm", kArm);
    Load(R"(
scale 0.5
bone stage y 20 alpha 0.5
include arm as one
include arm as two
bone two.arm on stage x 100 color FF0000
animation both 1
  0: play two.slide
  1: one.raised
)");
    skeleton.ApplyPose("both", 1);
    // The file's scale halves the raised hand's (0, 10) to (0, 5). The other hand adds its place
    // 100, the slide's 60 and its own 10 to 170, and stands on the stage at y 20, hence (85, 10).
    EXPECT_TRUE(IsAt("one.hand", 0, 5));
    EXPECT_TRUE(IsAt("two.hand", 85, 10));
    EXPECT_EQ(Placed("two.hand").color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(SkeletonTest, ALimbFoldsToItsTargetAndStretchesRatherThanLetGo) {
    Load(R"(
bone hips
bone thigh on hips
bone shin on thigh y -5
bone ankle on shin y -5
bone foot on hips y -8
limb thigh shin foot
animation kneel 1
animation "kneel left" mirrors kneel
animation reach 1
  0: foot at 30 8
)");
    // Both parts of the limb are 5 long and the foot is 8 below the hips. Halfway down, at 4, the
    // joint has to stand 3 to the side, as 3, 4 and 5 make a right triangle.
    EXPECT_TRUE(IsAt("shin", 3, -4));
    EXPECT_TRUE(IsAt("ankle", 0, -8));
    skeleton.Play("kneel left");
    EXPECT_TRUE(IsAt("shin", -3, -4));
    skeleton.Play("reach");
    // The key moves the foot from (0, -8) by (30, 8) to (30, 0). That is beyond the limb's full
    // length of 10, so it stretches until the ankle gets there.
    EXPECT_TRUE(IsAt("ankle", 30, 0));
}

TEST_F(SkeletonTest, ATrackCompletesOnceAtItsScaledEndWhetherOrNotItLoops) {
    LoadArm();
    for (const bool loop : {false, true}) {
        int completions = 0;
        SkeletonTrack* track = skeleton.Play("slide", loop);
        // At double speed the one-second animation ends after 30 frames, so frame 29 must not
        // complete it and frame 30 must.
        track->timeScale = 2;
        track->OnCompleted.Subscribe(nullptr, [&] { ++completions; });
        RunFrames(29);
        EXPECT_EQ(completions, 0);
        RunFrames(1);
        EXPECT_EQ(completions, 1);
        RunFrames(75);
        EXPECT_EQ(completions, 1);
        // After 105 frames the track has played 3.5 seconds: a loop is halfway through, with the
        // arm at 30, and a single run stays at 60. The loop's later rounds add no completion.
        EXPECT_TRUE(IsAt("arm", loop ? 30 : 60, 0));
    }
}

TEST_F(SkeletonTest, AReplacedOrClearedTrackNeverCompletesEvenInTheFrameOfItsEnd) {
    LoadArm();
    std::vector<std::string> completed;
    const auto record = [&](const SkeletonTrack& track) { completed.push_back(track.name()); };
    skeleton.Play("lift")->OnCompleted.Subscribe(nullptr, record);
    // One frame short of the end of "lift", which is replaced just before it could complete.
    RunFrames(59);

    skeleton.Play("slide")->OnCompleted.Subscribe(nullptr, [&](const SkeletonTrack& track) {
        // The second track, started together with this one, would complete in the same frame;
        // clearing it from inside the callback has to prevent that. The track passed in is still
        // read afterwards, so it must survive the clearing.
        skeleton.ClearTracks();
        record(track);
    });
    skeleton.Play("lift", false, 1)->OnCompleted.Subscribe(nullptr, record);
    RunFrames(200);
    EXPECT_THAT(completed, ElementsAre("slide"));
    EXPECT_TRUE(IsAt("hand", 60, 10)) << "both tracks' last pose stays";
}

TEST_F(SkeletonTest, AnUnknownAnimationLeavesTheCurrentOnePlaying) {
    LoadArm();
    skeleton.Play("slide");
    EXPECT_EQ(skeleton.Play("somersault"), nullptr);
    EXPECT_TRUE(Logged("somersault"));
    EXPECT_EQ(skeleton.track()->name(), "slide");
}

TEST_F(SkeletonTest, BlendingSmoothsAJumpButNeverDelaysTheNewMotion) {
    LoadArm("blend 0.1");
    skeleton.ApplyPose("lift", 1);
    skeleton.Play("slide");
    // Playing changes nothing visible at first: the hand stays where the previous pose left it.
    EXPECT_TRUE(IsAt("hand", 0, 10));
    RunFrames(3);
    // Halfway through the blend the turn is down to 45 degrees, which puts the hand at 7.07 in
    // both directions. The arm itself is already at 3, its full distance for three frames, so the
    // slide is not held back.
    EXPECT_TRUE(IsAt("hand", 3 + 7.07f, 7.07f));
    RunFrames(3);
    EXPECT_TRUE(IsAt("hand", 16, 0));
}

TEST_F(SkeletonTest, AmbientMotionsGoOnWithoutATrack) {
    LoadArm("sway arm y 5 every 1\ndrift arm x 8 every 1 from 0.5");
    RunFrames(45);
    // At 0.75 seconds the sway is three quarters through its wave, at its lowest point, -5. The
    // drift, shifted by half a period, is a quarter through its 8, at 2.
    EXPECT_TRUE(IsAt("arm", 2, -5));
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedWithItsReason) {
    // The file includes itself, which must end in an error rather than in endless loading.
    files.Add("Skeletons/circle", "include circle");
    for (const auto& [text, reason] :
         std::vector<std::pair<std::string, std::string>>{{"bone a\nbone b x nan", ":2: \"nan\" is not a number"},
                                                          {"bone a color 12345G", "not a colour"},
                                                          {"bone a at 1", "ends too early"},
                                                          {"bone \"a", "quote"},
                                                          {"bone a\n  x 1", "does not belong"},
                                                          {"bone a on nobody", "no bone \"nobody\""},
                                                          {"bone a on b\nbone b on a", "depends on itself"},
                                                          {"bone a\nbone b on a\nlimb a b b", "depends on itself"},
                                                          {"bone a\nbone b\nbone c\nlimb a b c", "not joined"},
                                                          {"bone a\nsway a x 1 every 0", "not above zero"},
                                                          {"bone a\nsway a sprite b every 1", "cannot sway"},
                                                          {"animation a 1\nanimation a 2", "defined twice"},
                                                          {"animation a 1\n  0: play a", "without end"},
                                                          {"bone b\nanimation a 1\n  2-1: b x 1", "ends before"},
                                                          {"include circle", "circle"},
                                                          {"include ../secret", "no skeleton"}}) {
        Load(text);
        EXPECT_EQ(skeleton.data(), nullptr) << text;
        // Exactly one error for each text. The calls below must therefore log none, or the next
        // round would find it among its own.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Skeletons/test"), HasSubstr(reason))));
        EXPECT_EQ(skeleton.Play("a"), nullptr);
        RunFrames();
    }
}

}  // namespace
}  // namespace marivole
