/*
 * Builds one scene out of text, images, a scroll view, a second camera, a skeleton and particles,
 * draws it, and checks the picture by counting pixels that differ from the teal background. The
 * fixture fixes the screen at 640 by 960 and sets up the camera and canvas on which the helpers
 * place their parts. The areas counted in the test follow from the helpers' placements, so a part
 * and its area have to be changed together.
 */
#include <cstdlib>

#include "host/animation/skeleton_animation.h"
#include "host/canvas/canvas.h"
#include "host/canvas/image.h"
#include "host/canvas/scroll_view.h"
#include "host/canvas/text.h"
#include "host/graphics/particle_system.h"
#include "host/graphics/sprite.h"
#include "host/input/screen.h"
#include "support/drawing_test.h"

namespace marivole {
namespace {

constexpr Color kPaper{1, 0.965f, 0.89f, 1};
// The clear colour that InkIn compares against; a part drawn in nearly this colour would not be
// counted.
constexpr Color kTeal{0.145f, 0.43f, 0.525f, 1};
constexpr Color kInk{0.2f, 0.15f, 0.23f, 1};
constexpr Color kGold{0.965f, 0.655f, 0.17f, 1};

/// One picture of all that the host draws at once, with the game's own art: text in every script that the game
/// writes, a sliced panel, a radial fill, a clipped scroll view, a skeleton, particles and a render texture.
/// `MARIVOLE_SHOWCASE=FILE.png` keeps it, to be looked at.
class Showcase : public DrawingTest {
protected:
    Showcase() {
        Screen::width = 640;
        Screen::height = 960;
        AddPixelCamera(kTeal);
        canvas = &Entity::Create("Canvas").Add<Canvas>();
    }

    Entity& root() const { return canvas->entity(); }

    /// How many pixels between two corners differ from the background.
    static int InkIn(const Pixels& shot, glm::ivec2 from, glm::ivec2 to) {
        // The upper corner is left out, so a 10 by 10 area covers exactly 100 pixels.
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                count += !Near(shot.ColorAt(x, y), kTeal, 0.05f);
            }
        }
        return count;
    }

    Ref<Canvas> canvas;
};

void AddScripts(Entity& parent) {
    constexpr const char* kLines[] = {"Walk together, Ivo.", "Идём вместе.", "いっしょに歩こう。", "같이 걷자.",
                                      "一起走吧。"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 56 apart, starting 30 below the top edge. On a screen 960 high, the third one
        // runs from 818 down to 762, which is how the test finds it.
        const Placement place = Placement::Pinned(Anchor::kTopLeft, {30, -30 - 56 * i}, {580, 56});
        // Fonts alternate, so three of the lines are drawn in Serif and two in Rounded.
        const TextStyle style{
            .font = i % 2 ? Font::Rounded : Font::Serif, .size = 40, .alignment = TextAnchor::MiddleLeft};
        AddText(parent, "Line", place, kLines[i], style, kPaper);
    }
}

void AddPanelAndFill(Entity& parent) {
    Image& panel =
        AddImage(parent, "Panel", Placement::Pinned(Anchor::kLeft, {30, 60}, {300, 180}), "Sprites/ui/panel");
    AddText(panel.entity(), "Caption", Placement::Stretch(), "Sliced", {.font = Font::Serif, .size = 44}, kInk);
    Image& fill =
        AddImage(parent, "Fill", Placement::Pinned(Anchor::kLeft, {400, 60}, {150, 150}), "Sprites/ui/disc", kGold);
    fill.fillAmount = 0.7f;
}

void AddScroll(Entity& parent) {
    ScrollView& view =
        AddScrollView(parent, "Scroll", Placement::Pinned(Anchor::kBottomLeft, {30, 40}, {280, 200}), 600);
    // The backing fills the whole content, so anything that escapes the view shows up as ink, even
    // between two rows.
    AddImage(view.content->entity(), "Backing", Placement::Stretch(), kPaper);
    for (int i = 0; i < 10; ++i) {
        AddText(view.content->entity(), "Row", Placement::Pinned(Anchor::kTop, {0, -20 - 60 * i}, {260, 50}),
                "Row " + std::to_string(i + 1), {.size = 34}, kInk);
    }
    // The content is 600 high in a view of 200. A position between the two ends leaves content
    // hidden both above and below, so both edges have to clip.
    view.setVerticalPosition(0.6f);
}

/// A picture of a gold disc, drawn by a second camera into a texture and shown on the canvas.
void AddRenderTexture(Entity& parent) {
    Camera& own = Entity::Create("Texture camera").Add<Camera>();
    // This camera draws into the texture and the picture on the main canvas shows the same one, so
    // it has to exist before the picture is given it.
    own.target = Texture::CreateTarget(128, 128);
    own.depth = -1;
    // Unlike teal, so the whole picture counts as ink and not just the disc: 200 by 200 makes
    // 40000 pixels, of which the test asks for more than 30000.
    own.backgroundColor = kInk;
    Canvas& hidden = Entity::Create("Texture canvas").Add<Canvas>();
    hidden.fit = Canvas::Fit::Camera;
    hidden.camera = &own;
    AddImage(hidden.entity(), "Disc", Placement::Centered({96, 96}), "Sprites/ui/marigold");
    AddRect(parent, "Picture", Placement::Pinned(Anchor::kBottomRight, {-30, 40}, {200, 200})).Add<RawImage>().texture =
        own.target;
}

void AddFigureAndSparks() {
    Entity& boy = Entity::Create("Boy");
    boy.setPosition({420, 330, 0});
    boy.setLocalScale(9);
    SkeletonAnimation& skeleton = boy.Add<SkeletonAnimation>();
    skeleton.Load("Skeletons/boy");
    skeleton.Play("01.idle fix right", true);

    Entity& sparks = Entity::Create("Sparks");
    sparks.setPosition({540, 330, 0});
    ParticleSystem& particles = sparks.Add<ParticleSystem>();
    particles.sprites = {Sprite::Load("Sprites/ui/sparkle")};
    particles.prewarm = true;
    // Thirty a second, each living one to two seconds, come to about 45 at a time.
    particles.rate = 30;
    particles.lifetime = {1, 2};
    // The velocities all point upwards from y 330, away from the strip between 270 and 300 in
    // which the test looks for the figure.
    particles.velocity = {Vec3(-40, 20, 0), Vec3(40, 80, 0)};
    particles.startSize = 24;
    particles.startColor = kGold;
}

TEST_F(Showcase, DrawsEveryKindOfPictureTogether) {
    AddScripts(root());
    AddPanelAndFill(root());
    AddScroll(root());
    AddRenderTexture(root());
    AddFigureAndSparks();
    RunFrames(30);
    const Pixels shot = Shoot();

    // Screen rows run from the bottom.
    for (int line = 0; line < 5; ++line) {
        const int top = 960 - 30 - 56 * line;
        EXPECT_GT(InkIn(shot, {30, top - 56}, {610, top}), 1500) << "line " << line;
    }
    EXPECT_GT(InkIn(shot, {30, 390}, {330, 570}), 30000) << "the panel";
    EXPECT_GT(InkIn(shot, {360, 270}, {520, 300}), 0) << "the figure";
    // The view begins at y 40, so the strip just below it, across its full width, has to stay
    // plain background.
    EXPECT_EQ(InkIn(shot, {30, 0}, {310, 38}), 0) << "the scroll view clips its rows";
    EXPECT_GT(InkIn(shot, {410, 40}, {610, 240}), 30000) << "the render texture";
    if (const char* file = std::getenv("MARIVOLE_SHOWCASE")) {
        // The file is written only when the variable is set, and failing to write it then fails
        // the test.
        EXPECT_TRUE(shot.SavePng(file));
    }
}

}  // namespace
}  // namespace marivole
