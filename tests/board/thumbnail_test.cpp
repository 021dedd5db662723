/*
 * Checks the pixel operations behind thumbnails, then the thumbnails themselves. The first tests
 * fill, blend, resize and copy tiny PixelBlocks whose results can be worked out by hand. The later
 * ones compile a board from text, load it under a fresh root and render it, which leaves icon
 * copies in the scene until Cleanup is called.
 */
#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "board/thumbnails/buffer_blit.h"
#include "host/scene/scene.h"
#include "levels/level_compiler.h"
#include "support/drawing_test.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

using ThumbnailTest = HostTest;

TEST_F(ThumbnailTest, BlendingMixesAlphaTooAndWhatIsOutsideLandsOnTheEdge) {
    PixelBlock picture(2, 2);
    PixelBlock spot(1, 1);
    BufferBlit::Fill(picture, kBlack);
    BufferBlit::Fill(spot, Color{1, 0, 0, 0.5f});
    // The target (5, -3) is clamped to the nearest pixel, (1, 0). Alpha is blended like the
    // colours: 0.5 * 0.5 + 1 * 0.5 = 0.75.
    BufferBlit::Blit(picture, 5, -3, spot, BufferBlit::BlendOp::Alpha);
    EXPECT_TRUE(Near(picture.rgba(picture.offset(1, 0)), {0.5f, 0, 0, 0.75f}));
    EXPECT_EQ(picture.rgba(picture.offset(0, 0)), kBlack);
}

TEST_F(ThumbnailTest, ResizingAveragesAroundEachCentre) {
    PixelBlock picture(4, 4, 3);
    // Reddens the rightmost of four columns. Two thirds of the right output pixel come from it,
    // 255 * 2 / 3 = 170, and nothing of the left one. A block of three channels reads back with
    // alpha 255.
    BufferBlit::Fill(picture, 3, 0, 1, 4, Bytes{255, 0, 0});
    const PixelBlock half = BufferBlit::Resize(picture, 2, 2);
    EXPECT_EQ(half.bufferRGBA(),
              std::vector<PackedColor>({{0, 0, 0, 255}, {170, 0, 0, 255}, {0, 0, 0, 255}, {170, 0, 0, 255}}));
}

TEST_F(ThumbnailTest, ACopyTakesAsMuchAsBothSidesHold) {
    PixelBlock picture(2, 1);
    BufferBlit::Fill(picture, Bytes{10, 20, 30, 40});
    // Packs the picture anew at each call, so it shows the latest copy.
    const auto packed = [&picture] { return picture.bufferRGBA(); };
    EXPECT_EQ(packed(), std::vector<PackedColor>({{10, 20, 30, 40}, {10, 20, 30, 40}}));

    const PackedColor one[] = {{1, 2, 3, 4}};
    BufferBlit::Copy(picture, one);
    EXPECT_EQ(packed(), std::vector<PackedColor>({{1, 2, 3, 4}, {10, 20, 30, 40}}));
    // Three colours for two pixels: the third is dropped. The odd ninth byte further down is
    // dropped likewise, while a source that is too short leaves the remaining pixels as they were.
    const Color three[] = {kWhite, kClear, kBlack};
    BufferBlit::Copy(picture, three);
    EXPECT_EQ(packed(), std::vector<PackedColor>({{255, 255, 255, 255}, {0, 0, 0, 0}}));
    BufferBlit::Copy(picture, Bytes{9, 9, 9, 9, 8, 8, 8, 8, 7});
    EXPECT_EQ(packed(), std::vector<PackedColor>({{9, 9, 9, 9}, {8, 8, 8, 8}}));

    PixelBlock opaque(1, 1, 3);
    BufferBlit::Copy(opaque, three);
    EXPECT_EQ(opaque.rgba(0), kWhite);
}

TEST_F(ThumbnailTest, ABoardIsCentredWithItsHolesAndItsPieces) {
    RegisterAllTemplates();
    const Bytes file = levels::CompileLevel(levels::ParseLevelSource("board:\n  . ~ . X\n  . . . ."));
    const auto level = TableLoadSave::LoadFromMemory(file, LevelRoot::CreateRoot("Root"));
    // Four cells across 64 pixels make 16 pixels a cell. The two rows take 32, which leaves bands
    // of 16 below and above, so the board spans y 16 to 48. The first row of the source is the
    // upper one, y 32 to 48, with its hole at x 16 to 32.
    const TexturePtr texture = TableLoadSave::MakeThumbnail(*level, 64, false);
    const Pixels& pixels = texture->givenPixels();

    constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
    constexpr Color kGround = Color::Hex(0xFDF3DC);
    EXPECT_TRUE(Near(pixels.ColorAt(8, 15), kBackground));
    EXPECT_TRUE(Near(pixels.ColorAt(8, 24), kGround));
    EXPECT_TRUE(Near(pixels.ColorAt(24, 40), kBackground));
    EXPECT_TRUE(Near(pixels.ColorAt(40, 40), kGround));
    // The ground's blue is 0xDC, about 0.86, and the background's is 0.5, so a value under 0.4 can
    // only come from the piece.
    EXPECT_LT(pixels.ColorAt(56, 38).b, 0.4f);
}

TEST_F(ThumbnailTest, CleaningUpDestroysTheIconCopiesAndALaterThumbnailMakesThemAgain) {
    RegisterAllTemplates();
    const Bytes file = levels::CompileLevel(levels::ParseLevelSource("board:\n  . ~ . X"));
    const auto level = TableLoadSave::LoadFromMemory(file, LevelRoot::CreateRoot("Root"));
    RunFrames();
    const size_t before = Scene::roots().size();
    // Copies the bytes, because the texture is a temporary that is gone after this statement.
    const auto first = TableLoadSave::MakeThumbnail(*level, 32, false)->givenPixels().bytes;
    // Without extra roots here, the count after the cleanup would prove nothing.
    ASSERT_GT(Scene::roots().size(), before);

    TableLoadSave::Cleanup();
    RunFrames();
    EXPECT_EQ(Scene::roots().size(), before);
    EXPECT_EQ(TableLoadSave::MakeThumbnail(*level, 32, false)->givenPixels().bytes, first);
    TableLoadSave::Cleanup();
}

}  // namespace

}  // namespace marivole
