/*
 * Renders whole landscapes and judges them mostly by their pixels: that land covers the screen,
 * that they hold still outside play, and that swapping one chapter's landscape for the next is
 * smooth and leaves nothing behind. Show creates a landscape, Stilled switches off its particles,
 * and Swap starts a transition and hands back the incoming landscape. Relaunch must come before
 * Show, because the screen size and game state have to be in place when a landscape is created.
 * Shoot also moves the scene on, so a series of shots plays a transition.
 */
#include "host/engine.h"
#include "host/graphics/render_backend.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "scenery/ambient/water.h"
#include "scenery/landscape/gameplay_background.h"
#include "scenery/landscape/landscape_composer.h"
#include "scenery/landscape/landscape_composer_transition.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "support/drawing_test.h"
#include "templates/landscapes/landscape_templates.h"

namespace marivole {
namespace {

constexpr int kChapters = 5;
// Magenta, with full red and blue and no green, which the gap check below looks for.
constexpr Color kUncovered{1, 0, 1, 1};

/// The mean difference of two pictures, where 1 is black against white.
float Difference(const Pixels& a, const Pixels& b) {
    // Four bytes a pixel, so this looks at one pixel in 13. The loop is bounded by the first
    // picture alone; the second must be at least as large.
    constexpr size_t kStride = 4 * 13;
    double sum = 0;
    for (size_t i = 0; i + 3 < a.bytes.size(); i += kStride) {
        for (size_t c = i; c < i + 3; ++c) sum += std::abs(a.bytes[c] - b.bytes[c]);
    }
    // Scales the sample up to the whole picture. Black against white adds 3 * 255 for each of
    // about size / 52 samples, and multiplying by 52 and dividing by 3 * 255 * size gives 1.
    return static_cast<float>(sum * kStride / (3.0 * 255 * static_cast<double>(a.bytes.size())));
}

class LandscapesTest : public DrawingTest {
protected:
    LandscapesTest() { RegisterLandscapeTemplates(); }

    // The reset comes first so that the settings after it last, and the templates have to be
    // registered again for the new run.
    static void Relaunch(int width, int height, GameSession::GameState state) {
        Engine::Reset();
        Screen::width = width;
        Screen::height = height;
        GameSession::gameState = state;
        RegisterLandscapeTemplates();
    }

    static Entity& Show(int chapter) {
        return Entity::Instantiate(*ChapterThemes::GetChapterInGameBackground(chapter));
    }

    /// As the level screen shows it.
    static Entity& Stilled(Entity& landscape) {
        // Particles move from frame to frame and would blur comparisons between pictures.
        for (auto* particles : landscape.FindAllBelow<ParticleSystem>()) particles->entity().setActive(false);
        return landscape;
    }

    static Entity& Swap(Entity& landscape, Vec3 direction) {
        auto& transition = *landscape.Get<LandscapeComposerTransition>();
        transition.StartTransition(direction);
        // The next landscape is available as soon as the transition has started, so callers need
        // not run a frame first.
        return transition.nextLandscape->entity();
    }
};

TEST_F(LandscapesTest, LandCoversTheLowerPartOfEveryScreenWhileTilted) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {768, 1024}}) {
        Relaunch(width, height, GameSession::GameState::Playing);
        for (int chapter = 0; chapter < kChapters; ++chapter) {
            Entity& landscape = Show(chapter);
            landscape.Get<LandscapeComposer>()->backgroundColor = kUncovered;
            // With the gradients off, magenta shows wherever no land is drawn.
            landscape.Find("GradientBack")->setActive(false);
            landscape.Find("GradientFront")->setActive(false);
            // Even and odd chapters are tilted to opposite corners, and the time that follows lets
            // the land shift.
            Input::acceleration = chapter % 2 == 0 ? Vec3(1, 1, 0) : Vec3(-1, -1, 0);
            RunSeconds(1.5f);
            const Pixels shot = Shoot();
            int gaps = 0;
            for (int y = 0; y < height * 7 / 10; ++y) {
                for (const int x : {0, width / 3, width / 2, 3 * width / 4, width - 1}) {
                    const Color color = shot.ColorAt(x, y);
                    // Grey gives 0 and bare magenta 1. Land that lets 30% of the magenta through a
                    // grey gives 0.3 and counts as a gap.
                    gaps += std::min(color.r, color.b) - color.g > 0.25f;
                }
            }
            EXPECT_EQ(gaps, 0) << "chapter " << chapter << " at " << width << "x" << height;
            EXPECT_LE(RenderBackend::current().drawCalls(), height > 1333 ? 36 : 24);
            // Otherwise the next chapter would be drawn together with this one, hiding gaps and
            // adding draw calls.
            landscape.Destroy();
        }
    }
}

TEST_F(LandscapesTest, TheyStandStillOutsidePlayAndLiveTheSameWayForTheSameSeed) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const auto shotAfter = [chapter](GameSession::GameState state, float seconds) {
            Relaunch(270, 480, state);
            // Seeding anew after each relaunch is what makes two calls comparable.
            Random::Seed(7);
            state == GameSession::GameState::Playing ? Show(chapter) : Stilled(Show(chapter));
            RunSeconds(seconds);
            return Shoot().bytes;
        };
        using enum GameSession::GameState;
        EXPECT_TRUE(shotAfter(Default, 0) == shotAfter(Default, 3)) << chapter;
        EXPECT_TRUE(shotAfter(Playing, 3) == shotAfter(Playing, 3)) << chapter;
        // Guards the check above it: equal pictures would prove little if nothing moved in play.
        EXPECT_FALSE(shotAfter(Playing, 2) == shotAfter(Playing, 3)) << chapter;
    }
}

// As when the level screen opens over a level of another chapter: each landscape is filmed into its own picture.
TEST_F(LandscapesTest, EachCameraDrawsItsOwnLandscapeAlone) {
    Relaunch(135, 240, GameSession::GameState::Default);
    Stilled(Show(1));
    RunSeconds(0.1f);
    const Pixels alone = Shoot();
    Entity& other = Stilled(Show(0));
    // The second landscape is filmed into a texture, so the screen must look as it did with the
    // first one alone.
    other.FindBelow<Camera>()->target = Texture::CreateTarget(54, 96);
    RunSeconds(0.1f);
    EXPECT_LT(Difference(alone, Shoot()), 0.001f);
}

TEST_F(LandscapesTest, ASwapWithoutBackdropsEndsWithItsLayers) {
    Entity& denial = Show(0);
    // Tests as false once the entity is gone, which a plain reference could not tell.
    const Ref<Entity> old = &denial;
    denial.Find("GradientBack")->Destroy();
    denial.Find("GradientFront")->Destroy();
    RunSeconds(0.1f);
    Entity& anger = Swap(denial, kUp);
    RunSeconds(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::roots(), std::vector{&anger});
}

// Each swap but the first starts from a landscape that was itself swapped in.
TEST_F(LandscapesTest, SwapsGlideFromPictureToPictureAndLeaveNothingBehind) {
    Relaunch(135, 240, GameSession::GameState::Default);
    Input::acceleration = {1, -1, 0};
    Entity* landscape = &Stilled(Show(0));
    RunSeconds(3);
    const Pixels first = Shoot();
    // Counted once the scene has settled, as the baseline for finding leftovers after all the
    // swaps.
    const size_t objects = Object::count();

    Pixels previous = first;
    // Five swaps lead once round the chapters and back to the first, so the last picture can be
    // compared with the first.
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        landscape = &Stilled(Swap(*landscape, chapter % 2 == 0 ? kUp : kDown));
        for (int frame = 0; frame < 64; ++frame) {
            Pixels shot = Shoot();
            // Near both ends of a swap neighbouring pictures may differ by only 0.004, against
            // 0.07 in between. A jump at the start or at the final clean-up would break the
            // tighter limit.
            const bool atAnEnd = frame < 3 || frame > 57;
            ASSERT_LT(Difference(previous, shot), atAnEnd ? 0.004f : 0.07f) << chapter << ", frame " << frame;
            previous = std::move(shot);
        }
        EXPECT_EQ(Scene::roots().size(), 1);
    }
    EXPECT_LT(Difference(first, previous), 0.002f);
    EXPECT_EQ(Object::count(), objects);
}

TEST_F(LandscapesTest, ASwapInPlayKeepsTheTargetRunsOnceAndLightsTheGlints) {
    GameSession::gameState = GameSession::GameState::Playing;
    Entity& anger = Show(1);
    const TexturePtr target = anger.FindBelow<Camera>()->target = Texture::CreateTarget(54, 96);
    Entity& lake = Swap(anger, kUp);
    // A second request during a running swap, even in the other direction, must return the same
    // incoming landscape.
    EXPECT_EQ(&Swap(anger, kDown), &lake);
    RunSeconds(5);
    EXPECT_EQ(Scene::roots(), std::vector{&lake});
    EXPECT_EQ(lake.FindBelow<Camera>()->target, target);
    EXPECT_GT(lake.FindBelow<WaterBigHighlights>()->entity().Get<SpriteRenderer>()->color.a, 0.3f);
}

// With each layer waiting for the one before it, the backdrops cross-fade until the last layer of the longer side.
TEST_F(LandscapesTest, LayersThatWaitForEachOtherSlideInTurnAndTheOldLandscapeGoesAfterTheLast) {
    Entity& denial = Show(0);
    const auto layers = [](const Entity& landscape) {
        return landscape.Get<LandscapeComposer>()->scene->FindAllBelow<LandscapeComposerLayer>();
    };
    const Ref<Entity> old = &denial;
    auto& transition = *denial.Get<LandscapeComposerTransition>();
    // At 1, a layer starts when the one before it has finished its whole slide.
    transition.transitionWaitFactor = 1;
    transition.StartTransition(kUp);
    const std::vector<LandscapeComposerLayer*> incoming = layers(transition.nextLandscape->entity());
    ASSERT_GE(incoming.size(), 2);
    // Both sides are counted now, because the old landscape will be gone by the end.
    const size_t longest = std::max(incoming.size(), layers(denial).size());
    const float slide = transition.transitionDuration;

    Entity& second = incoming[1]->entity();
    const Vec3 waiting = second.position();
    RunSeconds(slide - 0.05f);
    EXPECT_EQ(second.position(), waiting) << "the second layer waits for the first";
    RunSeconds(0.1f);
    EXPECT_NE(second.position(), waiting);
    // Brings the clock to 0.05 s before the last slide ends, and the next run to 0.05 s after it.
    // With a slide of 1 s and four layers, the checks fall at 0.95, 1.05, 3.95 and 4.05 s.
    RunSeconds(slide * static_cast<float>(longest) - slide - 0.1f);
    EXPECT_TRUE(old);
    RunSeconds(0.1f);
    EXPECT_FALSE(old);
}

TEST_F(LandscapesTest, TheFallbackFillsEveryScreenBehindTheGameCamera) {
    // The same three proportions as in the land test, only smaller, since here both edge pixels of
    // every row are read.
    for (const auto& [width, height] : {std::pair{270, 480}, {216, 468}, {384, 512}}) {
        Relaunch(width, height, GameSession::GameState::Playing);
        Camera& game = AddPixelCamera();
        game.layers = Layers::Mask("Game");
        Templates::Instantiate("Blocks/GameBackground")->Get<GameplayBackground>()->renderCamera = &game;
        const Pixels shot = Shoot();
        for (int y = 0; y < height; ++y) {
            // Stops at the first bad pixel instead of reporting hundreds.
            for (const int x : {0, width - 1}) ASSERT_GT(shot.ColorAt(x, y).b, 0.1f) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace marivole
