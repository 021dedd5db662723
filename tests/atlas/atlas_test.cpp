/*
 * Draws small SVGs through the atlas builder and reads them back as sprites, then packs bare
 * bitmaps. The fixture writes one drawing into a folder of its own, builds it and points the
 * global resource root there, so the destructor has to put the game's root back for whichever test
 * runs next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "atlas/atlas_builder.h"
#include "atlas/packing.h"
#include "host/files/resources.h"
#include "host/graphics/sprite.h"
#include "support/temporary_folder.h"

namespace marivole {
namespace {

/// Builds drawings into a resource folder of its own, at two pixels to the SVG unit and ten of those to the world unit.
class Atlas : public ::testing::Test {
protected:
    ~Atlas() override { Resources::SetRoot(_gameResources); }

    const Sprite* Build(const std::string& name, std::string_view attributes, std::string_view body) {
        const std::filesystem::path& root = _folder.path();
        _folder.Write("atlas.json", R"({"unit": 10, "across": 270})");
        _folder.Write("drawing.svg",
                      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
        // 540 pixels over the 270 units of atlas.json make the two pixels to the unit.
        atlas::BuildAtlas({root, {root / "drawing.svg"}, 540, root / "Sprites" / name / "540", root / "cache"});
        Resources::SetRoot(root);
        return Sprite::Find("Sprites/" + name + "/drawing");
    }

private:
    const std::filesystem::path _gameResources = Resources::Root();
    const TemporaryFolder _folder;
};

TEST_F(Atlas, TrimsMarginsWithoutMovingThePicture) {
    const Sprite& sprite = *Build("trimmed", R"(viewBox="0 0 40 20" data-pivot="10 20")",
                                  R"(<rect x="20" width="10" height="5" fill="red" opacity="0.5"/>)");
    // The pivot lies 10 units from the left and on the bottom edge, so the picture starts at -10 /
    // 10 = -1 and at 0.
    EXPECT_EQ(sprite.bounds, (Rect{-1, 0, 4, 2}));
    // The rectangle starts at (20 - 10) / 10 = 1, and trimming keeps one pixel around it, a
    // twentieth of a world unit.
    EXPECT_NEAR(sprite.trimmed.x, 0.95, 1e-4);
    EXPECT_NEAR(sprite.trimmed.y, 1.45, 1e-4);

    const Pixels pixels = sprite.ReadPixels();
    ASSERT_EQ(pixels.width, 80);
    EXPECT_EQ(pixels.ColorAt(40, 30).r, 1);
    EXPECT_NEAR(pixels.ColorAt(59, 39).a, 0.5, 0.01);
    EXPECT_EQ(pixels.ColorAt(40, 29), kClear);
}

TEST_F(Atlas, KeepsASlicedPictureWhole) {
    const Sprite& sprite = *Build("sliced", R"(viewBox="0 0 100 100" data-border="10 20 30 40" data-detail="0.5")",
                                  R"(<circle cx="50" cy="50" r="9"/>)");
    EXPECT_EQ(sprite.trimmed, sprite.bounds);
    // The second and the fourth number swap places on the way from the drawing to the sprite.
    EXPECT_EQ(sprite.border, Vec4(1, 4, 3, 2));
    // 100 units would take 200 pixels, which data-detail halves.
    EXPECT_EQ(sprite.ReadPixels().width, 100);
}

TEST_F(Atlas, NamesTheDrawingThatIsAtFault) {
    for (const char* attributes : {"", R"(viewBox="5 5 10 10")", R"(viewBox="0 0 10 10" data-pivot="1")"}) {
        EXPECT_THAT([&] { Build("faulty", attributes, ""); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("drawing.svg")));
    }
}

TEST(Packing, SpillsOntoAnotherPageAndBleedsEdges) {
    atlas::Bitmap large(2100, 2100);
    large.At(0, 0).a = 7;
    const atlas::Packing packing = atlas::Pack({&large, &large});
    ASSERT_EQ(packing.pages.size(), 2u);
    EXPECT_NE(packing.placements[0].page, packing.placements[1].page);
    EXPECT_EQ(packing.pages[1].width(), 2100 + 2 * atlas::kBleed);
    // The corner of the page lies in the bleed, so it repeats the corner pixel of the bitmap.
    EXPECT_EQ(packing.pages[1].At(0, 0).a, 7);
}

}  // namespace
}  // namespace marivole
