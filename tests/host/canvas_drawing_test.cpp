/*
 * Checks what canvases put on the screen by drawing a frame and reading its pixels. The fixture
 * sets up a screen of 640 by 400 with a camera and a canvas whose units are pixels, counted from
 * the lower left, so the middle is (320, 200). Tests add graphics under the root, take a picture
 * with Shoot and either probe single pixels or sum them all with Ink. Comparing two pictures byte
 * for byte shows that nothing changed.
 */
#include "host/canvas/canvas.h"
#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "host/input/screen.h"
#include "host/text/text_mesh.h"
#include "support/drawing_test.h"

namespace marivole {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// A white-on-black canvas whose units are pixels.
class CanvasDrawingTest : public DrawingTest {
protected:
    CanvasDrawingTest() {
        Screen::width = 640;
        Screen::height = 400;
        camera = &AddPixelCamera();
        canvas = &Entity::Create("Canvas").Add<Canvas>();
    }

    Entity& root() const { return canvas->entity(); }

    /// The sum of all the pixels.
    static Color Ink(const Pixels& shot) {
        // Starts from clear, so a black picture sums to zero in red, green and blue; alpha is
        // added up too.
        Color sum = kClear;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) sum = sum + shot.ColorAt(x, y);
        }
        return sum;
    }

    Ref<Camera> camera;
    Ref<Canvas> canvas;
};

TEST_F(CanvasDrawingTest, ARadialFillSweepsFromItsStartInItsDirection) {
    Image& image = AddImage(root(), "Pie", Placement::Centered({200, 200}), kWhite.WithAlpha(0.5f));
    const auto litEighths = [] {
        const Pixels shot = Shoot();
        std::string lit;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The middle of each eighth, measured clockwise from the top: the first is at 22.5
            // degrees. The probes lie 80 pixels out, inside the pie's radius of 100, and
            // half-transparent white over black reads as 0.5.
            const float angle = (static_cast<float>(eighth) + 0.5f) * kPi / 4;
            const glm::ivec2 pixel = Vec2(320, 200) + 80.0f * Vec2(std::sin(angle), std::cos(angle));
            lit += Near(shot.ColorAt(pixel.x, pixel.y), {0.5f, 0.5f, 0.5f, 1}) ? '#' : '.';
        }
        return lit;
    };
    image.fillAmount = 0;
    EXPECT_EQ(litEighths(), "........");
    image.fillAmount = 0.625f;
    // 0.625 is five eighths.
    EXPECT_EQ(litEighths(), "#####...");
    image.fillStart = 90;
    image.fillClockwise = false;
    // Starting at the right and turning against the clock, the five eighths are 1, 0, 7, 6 and 5.
    EXPECT_EQ(litEighths(), "##...###");
}

TEST_F(CanvasDrawingTest, ClipsAndGroupsReachOnlyWhatIsBelowThem) {
    Entity& window = AddRect(root(), "Window", Placement::Centered({100, 100}));
    window.Add<ClipArea>();
    window.Add<UiGroup>().setAlpha(0.5f);
    // Reaches 100 pixels beyond the window on every side, so the clip alone decides where it ends.
    // The window spans x 270 to 370, which makes 369 the last lit column.
    AddImage(window, "Content", Placement::Stretch(-100), kWhite);
    AddImage(root(), "Band", Placement::BottomBand(10), kRed);
    const Pixels shot = Shoot();
    EXPECT_TRUE(Near(shot.ColorAt(369, 200), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(shot.ColorAt(370, 200), kBlack));
    // The band is a sibling of the window, hence neither clipped nor faded.
    EXPECT_TRUE(Near(shot.ColorAt(5, 5), kRed));
}

TEST_F(CanvasDrawingTest, CaptionsShareADrawCallYetStayUnderWhatCoversThem) {
    for (int i = 0; i < 6; ++i) {
        // Buttons are 80 wide and 100 apart. As they do not overlap, all captions can be drawn
        // after all buttons, and twelve graphics fit in two batches.
        const Placement place = Placement::Pinned(Anchor::kLeft, {100 * i, 0}, {80, 80});
        AddText(AddImage(root(), "Button", place, kBlack).entity(), "Caption", Placement::Stretch(), "12");
    }
    DrawList list(*camera);
    canvas->Draw(list);
    EXPECT_EQ(list.pass().batches.size(), 2u);
    // The buttons are black on black, so the ink comes from the captions alone.
    EXPECT_GT(Ink(Shoot()).r, 0);

    AddImage(root(), "Cover", Placement::Stretch(), kBlack);
    EXPECT_EQ(Ink(Shoot()).r, 0);
}

TEST_F(CanvasDrawingTest, TextAtRestIsEquallyCrispWhereverAndHoweverItCameToItsSize) {
    Text& text = AddText(root(), "Text", Placement::Centered({400, 100}), "Hill 木", {.size = 40});
    const Pixels crisp = Shoot();
    ASSERT_GT(Ink(crisp).r, 100);
    // A shift by a fraction of a pixel does not blur the text: the picture stays the same.
    text.rect().setAnchoredPosition({0.3f, -0.4f});
    EXPECT_TRUE(Shoot().bytes == crisp.bytes);

    text.style.size = 20;
    text.rect().setSize({200, 50});
    // Draws the text at half size first, so that its glyphs exist small before the scale doubles
    // them to the same 40 pixels.
    Shoot();
    text.entity().setLocalScale(2);
    // The first picture after the change of scale need only be close; the second must match
    // exactly.
    EXPECT_NEAR(Ink(Shoot()).r / Ink(crisp).r, 1, 0.1f);
    EXPECT_TRUE(Shoot().bytes == crisp.bytes);
}

TEST_F(CanvasDrawingTest, ATextOutlivesTheAtlasPageItWasRasteredOn) {
    AddText(root(), "Text", Placement::Stretch(), "Still here");
    const Pixels before = Shoot();
    // Letters this large claim a great deal of atlas room, and the small text must look the same
    // afterwards.
    Text& huge = AddText(root(), "Huge", Placement::Stretch(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = 900});
    Shoot();
    huge.entity().Destroy();
    EXPECT_TRUE(Shoot().bytes == before.bytes);
}

TEST_F(CanvasDrawingTest, AColourTagReplacesTheColourButFadesWithTheText) {
    TextMesh& label = Entity::Create("Label").Add<TextMesh>();
    label.entity().setPosition({320, 200, 0});
    label.text = "<color=#FF0000>Red</color>";
    label.color = {0, 1, 0, 1};
    const Color ink = Ink(Shoot());
    // The label is pure green, so any green left would mean the tag had been mixed in and not put
    // in its place.
    EXPECT_EQ(ink.g, 0);
    label.color.a = 0.5f;
    EXPECT_NEAR(Ink(Shoot()).r / ink.r, 0.5f, 0.02f);
}

TEST_F(CanvasDrawingTest, APrivateCanvasFillsItsCamerasTextureAndNothingElse) {
    Camera& own = Entity::Create("Private camera").Add<Camera>();
    own.target = Texture::CreateTarget(40, 20);
    own.depth = -1;
    canvas->camera = camera;
    Canvas& hidden = Entity::Create("Private canvas").Add<Canvas>();
    hidden.fit = Canvas::Fit::Camera;
    hidden.camera = &own;
    AddImage(hidden.entity(), "Quarter", Placement::Pinned(Anchor::kTopLeft, {0, 0}, {20, 10}), kRed);
    // The red quarter went into the camera's own texture, and nothing shows that texture yet.
    EXPECT_EQ(Ink(Shoot()).r, 0);
    EXPECT_TRUE(Canvas::AllShown().empty());

    AddRect(root(), "Picture").Add<RawImage>().texture = own.target;
    const Pixels shot = Shoot();
    // The probes lie 20 pixels to either side of the middle. Red at the upper left and black to
    // the right and below show that the texture is neither flipped nor mirrored.
    EXPECT_TRUE(Near(shot.ColorAt(300, 220), kRed));
    EXPECT_TRUE(Near(shot.ColorAt(340, 220), kBlack));
    EXPECT_TRUE(Near(shot.ColorAt(300, 180), kBlack));
}

}  // namespace
}  // namespace marivole
