/*
 * Runs the moving scenery and the idle faces through simulated time and checks what they show.
 * Landscapes come from registered templates, while the smaller behaviours are put on bare entities
 * with their ranges set by hand. Since much of the timing is random, many tests wait with RunUntil
 * for a state within a limit of seconds instead of expecting it at a fixed moment. Some settings
 * and flower counters are static and shared, so a test sets the ones it depends on before it
 * relies on them.
 */
#include <set>

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/scene/templates.h"
#include "scenery/ambient/butterflies.h"
#include "scenery/ambient/faces.h"
#include "scenery/ambient/falling_leaves.h"
#include "scenery/ambient/flower_loosing_petals.h"
#include "scenery/ambient/followers.h"
#include "scenery/ambient/random_speed.h"
#include "scenery/ambient/water.h"
#include "scenery/landscape/landscape_composer.h"
#include "scenery/landscape/parallax_camera.h"
#include "session/game_session.h"
#include "support/host_test.h"
#include "templates/landscapes/landscape_templates.h"

namespace marivole {
namespace {

// GoogleTest builds a new fixture for each test, so the templates are registered and the session
// is set to playing before any landscape is made.
class AmbientTest : public HostTest {
protected:
    AmbientTest() {
        RegisterLandscapeTemplates();
        GameSession::gameState = GameSession::GameState::Playing;
    }

    static Entity& Landscape(std::string name) { return *Templates::Instantiate("Landscapes/" + name); }
};

TEST_F(AmbientTest, LeavesLandOnlyLowDownAndAreUsedAgain) {
    Entity& denial = Landscape("Denial");
    RunFrames();
    auto& leaf = *denial.FindBelow<FallingLeaves>()->renderers.front()->entity().Get<FallingLeaf>();
    // The second round waits for the same leaf to run again, which shows that a landed leaf is
    // used anew.
    for (int fall = 0; fall < 2; ++fall) {
        ASSERT_TRUE(RunUntil([&] { return leaf.running() && !leaf.endStage; }));
        // Ends the leaf's time at once. It may still not land before it is low enough in the view,
        // so the height is checked after the landing and not here.
        leaf.lifeTime = 0;
        ASSERT_TRUE(RunUntil([&] { return leaf.endStage; }));
        EXPECT_LE(leaf.camera->WorldToViewport(leaf.entity().position()).y, 0.55f);
        const auto& ripple = *leaf.entity().FindBelow<ParticleSystem>();
        EXPECT_EQ(ripple.particleCount(), 1);
        EXPECT_EQ(ripple.tint().a, 1);
        // Long enough for the landed leaf to fade below half, while the ripple was at full
        // strength on landing.
        RunSeconds(2.2f);
        EXPECT_LT(leaf.entity().Get<SpriteRenderer>()->color.a, 0.5f);
    }
}

TEST_F(AmbientTest, AFlowerShedsItsPetalsShrinksAndBloomsAgain) {
    auto& flower = *Landscape("Acceptance").FindBelow<FlowerLoosingPetals>();
    RunFrames();
    // Moves the flower's surroundings after its first frame. The petals must come from where the
    // flower is when it sheds them, not from a place noted at the start.
    flower.entity().parent()->parent()->setLocalPosition(kUp * 100.0f);
    ASSERT_TRUE(RunUntil([&] { return flower.effect->particleCount() > 0; }, 7));
    EXPECT_TRUE(Near(flower.effect->entity().position(), flower.entity().position(), 1));
    RunSeconds(2.5f);
    EXPECT_TRUE(Near(flower.entity().localScale(), Vec3(0.4f)));
    EXPECT_GT(FlowerLoosingPetals::numFlowersUnbloomed, 0);
    // Waits for a scale of exactly 1, so the flower has to finish blooming and not merely come
    // close.
    EXPECT_TRUE(RunUntil([&] { return flower.entity().localScale() == Vec3(1); }, 11));
}

// The sway of a leaf: with a single speed, every change of speed turns it round.
TEST_F(AmbientTest, APingPongWanderGoesBackAndForth) {
    Entity& leaf = Entity::Create("Leaf");
    auto& sway = leaf.Add<RandomTranslateSpeed>();
    // With both ends of the range equal the speed has no spread left, and only its direction can
    // change.
    sway.minSpeed = sway.maxSpeed = kRight;
    sway.pingPong = true;
    int turns = 0;
    float previous = 0;
    float heading = 0;
    // The 600 frames make 10 seconds, so at a speed of 1 a leaf that never turned would end 10
    // along, well past the limit of 4.
    for (int frame = 0; frame < 600; ++frame, RunFrames()) {
        const float x = leaf.localPosition().x;
        const float now = x - previous;
        // The product is negative only when this frame's step runs against the last one. A frame
        // without movement leaves the heading as it was, so a rest between two opposite steps does
        // not hide the turn.
        if (now * heading < 0) ++turns;
        if (now != 0) heading = now;
        previous = x;
        ASSERT_LT(std::abs(x), 4) << "a wander one way would be 10 along";
    }
    EXPECT_GE(turns, 6);
}

// A flower counts as shrunk only once its shrink is over, so flowers whose turns come together all go at once.
TEST_F(AmbientTest, FlowersWaitWhileMoreThanAThirdOfThemAreShrunk) {
    std::vector<Entity*> flowers;
    for (int i = 0; i < 10; ++i) {
        flowers.push_back(&Entity::Create("Flower"));
        flowers.back()->Add<FlowerLoosingPetals>();
    }
    // The flowers are counted in the total only after they have run, so a frame passes before it
    // is read.
    RunFrames();
    ASSERT_EQ(FlowerLoosingPetals::totalFlowers, 10);
    const auto shrunk = [&] {
        // A shrunken flower has a scale of 0.4 and a blooming one 1, so 0.5 tells them apart.
        return std::ranges::count_if(flowers, [](const Entity* flower) { return flower->localScale().x < 0.5f; });
    };

    // A third of 10 flowers is about 3.3. Four are above it and hold all of them back; the three
    // set below are under it, so all ten go together and the counter ends at 3 + 10 = 13.
    FlowerLoosingPetals::numFlowersUnbloomed = 4;
    RunSeconds(7);
    EXPECT_EQ(shrunk(), 0);
    FlowerLoosingPetals::numFlowersUnbloomed = 3;
    RunSeconds(2.5f);
    EXPECT_EQ(shrunk(), 10);
    EXPECT_EQ(FlowerLoosingPetals::numFlowersUnbloomed, 13);
}

TEST_F(AmbientTest, ButterfliesComeAndGoThreeAtATime) {
    auto& swarm = *Landscape("Acceptance").FindBelow<Butterflies>();
    RunSeconds(2.2f);
    ASSERT_EQ(swarm.butterflies.size(), 3);
    // The reference turns false once its entity is gone. That tells a swarm which renews itself
    // from one that keeps the same three butterflies.
    const Ref<Entity> first = swarm.butterflies.front();
    RunSeconds(20);
    EXPECT_FALSE(first);
    EXPECT_EQ(swarm.numButterflies, 3);
}

TEST_F(AmbientTest, AGlintIsBrightestHalfwayAlongItsDrift) {
    Entity& glint = Entity::Create("Glint");
    const auto& sprite = glint.Add<SpriteRenderer>();
    auto& drift = glint.Add<WaterBigHighlights>();
    // Without variance the drift always starts at the full range of 10, so its start can be
    // recognised by the exact position.
    drift.variance = 0;
    drift.range = 10;
    ASSERT_TRUE(RunUntil([&] { return glint.localPosition().x == 10; }));
    EXPECT_EQ(sprite.color.a, 0);
    // Brings the glint from 10 to 5, half of its way to 0. It was invisible at the start and must
    // be at full strength here.
    RunSeconds(0.6f + 6);
    EXPECT_NEAR(glint.localPosition().x, 5, 0.05f);
    EXPECT_NEAR(sprite.color.a, 1, 0.02f);
}

TEST_F(AmbientTest, TheLakeMirrorsLiveOnlyOnTallScreens) {
    // The two heights lie on either side of the limit. The quad and the camera that feeds it have
    // to switch together.
    for (const int height : {1332, 1333}) {
        Screen::height = height;
        auto& mirror = *Landscape("Bargaining").FindBelow<WaterReflections>();
        RunFrames(2);
        EXPECT_EQ(mirror.reflectionsQuad->running(), height == 1333);
        EXPECT_EQ(mirror.camera->running(), height == 1333);
    }
}

TEST_F(AmbientTest, RainFallsHarderLevelByLevel) {
    GameSession::chapters = {Chapter(0, 25, 0)};
    const auto dropsIn = [](int level) {
        // Set before the landscape is made, so the rain already finds its level when it starts.
        GameSession::currentPlaying = level;
        const auto& rain = *Landscape("Depression").FindBelow<ParticleSystem>();
        RunSeconds(1);
        return rain.particleCount();
    };
    // Level 12 lies midway between 0 and 24 and serves as the measure for both ends.
    const int halfway = dropsIn(12);
    EXPECT_LT(dropsIn(0), halfway / 2);
    // Multiplying first keeps the fraction in whole numbers: 50 * 4 / 3 is 66, while 4 / 3 alone
    // would be cut down to 1.
    EXPECT_GT(dropsIn(24), halfway * 4 / 3);
}

TEST_F(AmbientTest, AHeldTiltStopsAtTheLimits) {
    auto& composer = Entity::Create("Bare landscape").Add<LandscapeComposer>();
    auto& leader = Entity::Create("Leader").Add<ParallaxTranslate>();
    leader.translateSpeed = Vec3(1);
    auto& echo = Entity::Create("Echo").Add<ParallaxTranslate>();
    echo.copyFrom = &leader;
    echo.modulateFactor = 0.5f;
    Entity& follower = Entity::Create("Follower");
    follower.setLocalPosition(kForward);
    follower.Add<FollowLocalSpace>().who = &leader.entity();
    // A tilt far beyond the limits, held long enough for the movements to settle. The leader stops
    // at (1, -1, 0), so the echo with its factor of 0.5 stands at (0.5, -0.5, 0) and the follower
    // keeps its one unit forward from the leader.
    Input::acceleration = {3, -3, 0};
    RunSeconds(4);

    EXPECT_EQ(composer.mainCamera->orthographicSize, 0.5625f);
    EXPECT_TRUE(Near(ToEuler(composer.mainCamera->entity().rotation()), {5, 5, 0}));
    // The camera is turned by 5 degrees both ways yet still has this point in the middle of its
    // view, so it swings around the point instead of just turning on the spot.
    EXPECT_TRUE(Near(composer.mainCamera->WorldToViewport({0, 0, 10}), {0.5f, 0.5f, 10}));
    EXPECT_TRUE(Near(echo.entity().position(), {0.5f, -0.5f, 0}));
    EXPECT_TRUE(Near(follower.position(), {1, -1, 1}));
}

TEST_F(AmbientTest, EyesWanderOnlyWhileTheCharacterStandsStill) {
    Entity& character = Entity::Create("Character");
    Entity& eyes = character.AddChild("Eyes");
    auto& behaviour = eyes.Add<EyesBehaviour>();
    behaviour.eyesBlink = &eyes.AddChild("Closed");
    // Eyes count as wandering when they are shut or away from their resting place.
    const auto wandering = [&] { return behaviour.eyesBlink->active() || !Same(eyes.localPosition(), Vec3(0)); };
    // Stands still for 3 seconds at a time, 15 in all. As a look comes within 6 seconds of rest,
    // the eyes would wander during the loop if a step did not start their wait afresh.
    for (int step = 0; step < 5; ++step) {
        RunFrames();
        EXPECT_FALSE(RunUntil(wandering, 3));
        character.setPosition(character.position() + kRight * 1.5f);
    }
    EXPECT_TRUE(RunUntil(wandering, 6));
    EXPECT_TRUE(RunUntil([&] { return !wandering(); }, 4));
    EXPECT_TRUE(RunUntil([&] { return behaviour.eyesBlink->active(); }, 60)) << "now and then they blink";
    EXPECT_TRUE(RunUntil([&] { return !behaviour.eyesBlink->active(); }, 2.6f));
}

TEST_F(AmbientTest, AnIdleFaceUsesEveryTriggerAndAStepCallsItBack) {
    Entity& face = Entity::Create("Face");
    auto& animator = face.Add<Animator>();
    StateMachine machine;
    for (const char* state : {"Idle", "Blink", "LookLeft", "LookRight"}) machine.Triggered(state, AnimationClip());
    animator.SetMachine(machine);
    face.Add<FaceBehaviour>();
    std::set<std::string_view> seen;
    // Collects the state of each frame until all four have been seen. Idle is one of them, so the
    // face must use the three others within the 90 seconds.
    EXPECT_TRUE(RunUntil([&] { return seen.insert(animator.state()), seen.size() == 4; }, 90));
    face.setPosition(kRight * 2.0f);
    RunFrames(2);
    EXPECT_EQ(animator.state(), "Idle");
}

// On the board the figure stays behind while its character glides a cell, and is put back on it when the glide ends.
TEST_F(AmbientTest, AFaceDropsItsLookAsTheStepBegins) {
    // The distance and length of one step, used to move the character by hand since there is no
    // board here.
    constexpr float kCell = 10;
    constexpr float kGlide = 0.26f;
    enum class Act { EyesBlink, EyesGlance, FaceBlink, FaceGlance };
    struct Case {
        Act act;
        /// When to look again after the step began, and what the look is then at rest.
        float after;
    };
    // The glance of the eyes is looked at after 1 second, when the glide is over and the figure
    // stands on the character again. The other looks must be gone after 0.15 seconds, in the
    // middle of the glide.
    const Case kCases[] = {
        {Act::EyesBlink, 0.15f}, {Act::EyesGlance, 1}, {Act::FaceBlink, 0.15f}, {Act::FaceGlance, 0.15f}};
    for (const auto& [act, after] : kCases) {
        // The step may come just after the look began, while it is under way or later on, and must
        // end it each time.
        for (const int framesBefore : {1, 10, 30}) {
            const std::string label =
                fmt::format("act {}, {} frames before the step", static_cast<int>(act), framesBefore);
            Entity& character = Entity::Create("Character");
            Entity& figure = Entity::Create("Figure");
            Entity& face = figure.AddChild("Face");
            Ref<Entity> shut;
            Animator* animator = nullptr;
            IdleFace* idle = nullptr;
            if (act == Act::EyesBlink || act == Act::EyesGlance) {
                auto& eyes = face.Add<EyesBehaviour>();
                shut = eyes.eyesBlink = &face.AddChild("Shut");
                idle = &eyes;
            } else {
                animator = &face.Add<Animator>();
                StateMachine machine;
                for (const char* state : {"Idle", "Blink", "LookLeft"}) machine.Triggered(state, AnimationClip());
                animator->SetMachine(machine);
                idle = &face.Add<FaceBehaviour>();
            }
            // The figure is not below the character and stays behind during the glide, so the face
            // has to be told whose steps to watch.
            idle->character = &character;
            // A face with an animator rests in Idle. Bare eyes rest when they are open and back at
            // their own place.
            const auto atRest = [&] {
                if (animator) return animator->state() == "Idle";
                return !shut->active() && Same(face.localPosition(), Vec3(0));
            };
            RunFrames(2);
            act == Act::EyesGlance || act == Act::FaceGlance ? idle->Look(kLeft, 0, 1) : idle->Blink();
            RunFrames(framesBefore);
            if (act != Act::EyesGlance) {
                EXPECT_FALSE(atRest()) << label;
            }

            Tween::Move(character, kRight * kCell, kGlide);
            // Runs to the time of the check or to the end of the glide, whichever comes first. For
            // a check at 1 second that is 0.26; the figure is then moved up and the other 0.74
            // follow.
            RunSeconds(std::min(after, kGlide));
            if (after > kGlide) {
                figure.setPosition(character.position());
                RunSeconds(after - kGlide);
            }
            EXPECT_TRUE(atRest()) << label;
            character.Destroy();
            figure.Destroy();
            RunFrames();
        }
    }
}

// The eyes draw nothing: the figure shows their look, unless its own animation says something of the face.
TEST_F(AmbientTest, AFigureShowsWhatItsEyesDoWhereItsBodySaysNothingOfTheFace) {
    struct Case {
        const char* body;
        Vec3 eyes;
        bool shut;
        const char* shown;
    };
    // Glances are named by the way the body faces: eyes to the left are glance_back on a figure
    // facing right and glance_ahead on one facing left. In the last case the body's own animation
    // brings a smile, which wins over the eyes.
    for (const Case& c :
         {Case{"01.idle fix right", Vec3(0), false, "open"}, Case{"01.idle fix right", kLeft, false, "glance_back"},
          Case{"01.idle fix left", kLeft, false, "glance_ahead"},
          Case{"01.idle fix left", kRight, false, "glance_back"},
          Case{"01.idle fix right", Vec3(0, 0, 0.5f), false, "glance_up"},
          Case{"01.idle fix right", Vec3(0), true, "shut"}, Case{"03.idle jump right", kRight, false, "smile"}}) {
        auto& figure = Entity::Create("Figure").Add<SkeletonAnimation>();
        figure.Load("Skeletons/boy");
        Entity& eyes = figure.entity().AddChild("Eyes");
        auto& behaviour = eyes.Add<EyesBehaviour>();
        behaviour.eyesBlink = &eyes.AddChild("Shut");
        figure.entity().Add<SkeletonFace>().eyes = &eyes;
        RunSeconds(1);
        figure.Play(c.body, true)->time = 0.3f;
        // Sets the look by hand, a little past the plain direction, so a face has to be picked for
        // a position that is not exactly one unit away.
        eyes.setLocalPosition(c.eyes * 1.05f);
        behaviour.eyesBlink->setActive(c.shut);
        RunFrames(2);
        // Reads the sprite from the placed bones, which is what the figure ends up showing. A bone
        // may have no sprite, so this is checked before the sprite is used as an index.
        const std::optional<size_t> sprite = figure.PlacedBones()[*figure.data()->FindBone("face")].sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(figure.data()->sprites[*sprite], fmt::format("Sprites/figures/faces/{}", c.shown))
            << c.body << " " << c.eyes.x;
        figure.entity().Destroy();
    }
}

}  // namespace
}  // namespace marivole
