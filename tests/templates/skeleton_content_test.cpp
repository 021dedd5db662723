/*
 * Checks that the skeletons hold the animations and sprites the game relies on, and that one
 * animation ends where the next begins. A picture is the list of placed bones that a clip gives at
 * one moment. Two pictures are compared bone by bone, the second moved by whole cells where the
 * figure should have travelled. The animation names are spelled as the skeletons spell them, so a
 * renamed animation shows up here.
 */
#include "host/animation/skeletons/skeleton_pose.h"
#include "host/graphics/sprite.h"
#include "support/host_test.h"

namespace marivole {
namespace {

constexpr float kCell = 10;
// Far beyond the length of the clips, to ask for their last picture.
constexpr float kEnd = 1000;

using Picture = std::vector<PlacedBone>;

std::shared_ptr<const SkeletonData> Skeleton(const std::string& name) {
    // Throws instead of returning null, so the tests can use the result unchecked and a missing
    // skeleton fails the test by name.
    auto data = SkeletonData::Load("Skeletons/" + name);
    if (!data) throw std::runtime_error("no skeleton " + name);
    return data;
}

Picture PictureOf(const SkeletonData& data, const std::string& animation, float time) {
    // Starting from the rest pose leaves bones that the clip doesn't move in their usual place,
    // and nothing carries over from an earlier picture.
    SkeletonPose pose = RestPose(data);
    ApplyClip(data, data.animations.at(animation), time, pose);
    return PlaceBones(data, pose);
}

Picture IdlePictureAfter(const SkeletonData& data, const std::string& animation) {
    // A name without "right" gets the left idle, so the cat's plain "walk up" is compared with
    // that one too.
    return PictureOf(data, animation.find("right") != std::string::npos ? "01.idle fix right" : "01.idle fix left",
                     0.1f);
}

/// Whether `first` shows what `second` would if it stood `cells` further on.
::testing::AssertionResult LooksLike(const SkeletonData& data, const Picture& first, const Picture& second,
                                     Vec2 cells = {0, 0}) {
    // Both pictures must come from `data`, so that index i means the same bone in each.
    for (size_t i = 0; i < first.size(); ++i) {
        const PlacedBone& a = first[i];
        const PlacedBone& b = second[i];
        // A bone that can't be seen in either picture may be anywhere. One that is hidden in only
        // one of them goes on and fails by its sprite or its colour.
        if ((!a.sprite || a.color.a == 0) && (!b.sprite || b.color.a == 0)) continue;

        // A point away from the bone's own origin, so that a different turn or scale shows as well
        // as a different place.
        const Vec3 corner(1, 1, 1);
        const bool same = a.sprite == b.sprite && a.color == b.color &&
                          Near(a.matrix * corner, b.matrix * corner + Vec3(cells * kCell, 0), 0.01f);
        if (!same) return ::testing::AssertionFailure() << data.bones[i].name << " differs";
    }
    return ::testing::AssertionSuccess();
}

using SkeletonContentTest = HostTest;

TEST_F(SkeletonContentTest, EveryAnimationThatTheGameAsksForExistsWithItsSprites) {
    // The boy, the girl and the cat must all have these, as they are looked up for each of the
    // three below.
    const std::vector<std::string> everybody = {"01.idle fix left", "01.idle fix right",   "06.hit up left",
                                                "07.hit down left", "08.hit right",        "09.hit left",
                                                "21.exit left",     "22.white dying left", "23.white dying right"};
    std::vector<std::string> child = {"18.idle tearing right"};
    for (const std::string name : {"02.idle blink", "03.idle jump", "04.idle hold hands", "05.idle blink hold hands",
                                   "05.idle fun hold hands"}) {
        // Each name is needed for both sides, so five names add ten animations to the one above.
        child.insert(child.end(), {name + " left", name + " right"});
    }
    const std::vector<std::string> cat = {"walk_left_to_sit", "walk_up_to_sit", "walk_down_to_sit", "idle_fix",
                                          "idle_meaow",       "idle_tail",      "idle_stand_tail"};

    for (const auto& [skeleton, names] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"boy", everybody},
             {"girl", everybody},
             {"cat", everybody},
             {"boy", child},
             {"girl", child},
             {"cat", cat},
             {"intro", {"INTRO", "INTRO_INSIDE", "INTRO_NIGHT", "INTRO_STIL _FRAME"}},
             {"title", {"Intro"}},
             {"outro", {"OUTRO"}}}) {
        const auto data = Skeleton(skeleton);
        for (const std::string& name : names) EXPECT_TRUE(data->FindAnimation(name)) << skeleton << ": " << name;
        // Goes through all sprites of the skeleton, not only those that the listed animations use.
        for (const std::string& sprite : data->sprites) EXPECT_TRUE(Sprite::Find(sprite)) << sprite;
    }
}

TEST_F(SkeletonContentTest, AWalkEndsOneCellAwayInTheIdlePose) {
    using Walks = std::vector<std::pair<std::string, Vec2>>;
    // For walks up and down, left and right only choose the idle picture at the end; the step is
    // the same for both.
    const Walks child = {{"10.walk left", {-1, 0}},    {"11.walk right", {1, 0}},      {"12.walk up left", {0, 1}},
                         {"12.walk up right", {0, 1}}, {"13.walk down left", {0, -1}}, {"13.walk down right", {0, -1}}};
    // The cat shares the sideways walks with the children but has a single walk up and a single
    // one down.
    const Walks cat = {child[0], child[1], {"walk up", {0, 1}}, {"walk down", {0, -1}}};

    for (const auto& [skeleton, walks] : {std::pair{"boy", child}, {"girl", child}, {"cat", cat}}) {
        const auto data = Skeleton(skeleton);
        for (const auto& [walk, step] : walks) {
            // The clip itself carries the bones along. At its end "10.walk left" must look like
            // the left idle moved by -1 cell, which is -10 in x.
            EXPECT_TRUE(LooksLike(*data, PictureOf(*data, walk, kEnd), IdlePictureAfter(*data, walk), step))
                << skeleton << ": " << walk;
        }
    }
}

TEST_F(SkeletonContentTest, TheThreeStagesOfAPushJoinUpOneCellAway) {
    struct Push {
        std::string in, pushing, out;
        Vec2 step;
    };
    for (const std::string skeleton : {"boy", "girl"}) {
        const auto data = Skeleton(skeleton);
        for (const auto& [in, pushing, out, step] :
             {Push{"14a.push left in", "14b.pushing left", "14c.push left ex", {-1, 0}},
              {"15a.push right in", "15b.pushing right", "15c.push right ex", {1, 0}},
              {"16a.push up in", "16b.pushing up", "16c.push up ex", {0, 1}},
              {"17a.push down in", "17b.pushing down", "17c.push down ex", {0, -1}}}) {
            SCOPED_TRACE(skeleton + ": " + pushing);
            // Going in happens on the spot, so its end must match the start of the pushing without
            // a shift.
            EXPECT_TRUE(LooksLike(*data, PictureOf(*data, in, kEnd), PictureOf(*data, pushing, 0)));
            // Only the middle stage travels. Its end is a cell away from where the last stage
            // begins, so a figure moved on by one cell at this change doesn't jump.
            EXPECT_TRUE(LooksLike(*data, PictureOf(*data, pushing, kEnd), PictureOf(*data, out, 0), step));
            // The last stage stays in its new cell and ends in the idle of its side, again without
            // a shift.
            EXPECT_TRUE(LooksLike(*data, PictureOf(*data, out, kEnd), IdlePictureAfter(*data, out)));
        }
    }
}

TEST_F(SkeletonContentTest, HandsMeetOnTheEdgeOfTheCellWhicheverWayTheyAreHeld) {
    const auto data = Skeleton("boy");
    const auto hand = [&](const std::string& animation, float time) {
        // Fails by an exception when the skeleton has no such bone.
        return Vec3(PictureOf(*data, animation, time).at(data->FindBone("far_hand").value()).position(), 0);
    };
    // The hand of the left version, seen from one cell further right. Were it at x = -5, the hand
    // of the right version would have to be at 5, where the neighbour's hand is.
    const Vec3 meeting = hand("04.idle hold hands left", 1) + kRight * kCell;
    for (const std::string way : {"04.idle", "05.idle blink", "05.idle fun"}) {
        // Several moments, because the hands must stay together while the idle animations move.
        // The tolerance of 0.2 is a fiftieth of a cell.
        for (const float time : {0.5f, 1.0f, 1.1f, 3.0f, 6.5f}) {
            EXPECT_TRUE(Near(hand(way + " hold hands right", time), meeting, 0.2f)) << way << " at " << time;
        }
    }
}

TEST_F(SkeletonContentTest, TheIntroIsShortAndEndsInTheMenuPicture) {
    const auto intro = Skeleton("intro");
    EXPECT_LE(intro->Duration("INTRO") + intro->Duration("INTRO_INSIDE") + intro->Duration("INTRO_NIGHT"), 25);
    // The last picture of the night must match the first of the still frame, so changing from one
    // to the other shows no jump.
    EXPECT_TRUE(LooksLike(*intro, PictureOf(*intro, "INTRO_NIGHT", kEnd), PictureOf(*intro, "INTRO_STIL _FRAME", 0)));
}

}  // namespace
}  // namespace marivole
