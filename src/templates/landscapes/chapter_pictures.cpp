/*
 * Builds two kinds of still picture from images: a card with one sprite chosen by chapter number,
 * and a background layered from back to front as sky, light, haze and ranges of hills. Both
 * stretch the root over its parent first, then place the children by shares of its rectangle.
 */
#include "templates/landscapes/chapter_pictures.h"

#include <fmt/format.h>

#include "host/canvas/image.h"

namespace marivole {
namespace {

/// The share of the height that each range of hills reaches, from far to near.
constexpr std::array kRangeHeights{0.8f, 0.76f, 0.7f, 0.42f, 0.2f};
// An index into kRangeHeights: 1 is the second range from the back, which reaches 0.76 of the
// height.
constexpr size_t kRangeOfTheTree = 1;

}  // namespace

void BuildChapterCard(Entity& root, size_t number) {
    UiRect::Of(root).Place(Placement::Stretch());
    AddImage(root, "Picture", Placement::Stretch(), fmt::format("Sprites/cards/chapter_{}", number)).keepAspect = true;
}

void BuildChapterBackground(Entity& root, const ChapterPalette& palette, std::string_view tree) {
    UiRect::Of(root).Place(Placement::Stretch());
    AddImage(root, "Sky", Placement::Stretch(), palette.sky[0]);
    AddImage(root, "Light", Placement::Between({0, 0.7f}, {1, 0.98f}), "Sprites/ui/fade", palette.sky[1]);
    AddImage(root, "Haze", Placement::Between({0, 0.7f}, {1, 0.88f}), "Sprites/ui/fade", palette.haze());
    for (size_t range = 0; range < kRangeHeights.size(); ++range) {
        const float height = kRangeHeights[range];
        // The tree goes in just before its own range, so that the hill covers its foot, sunk 24
        // units below the top of the range.
        if (range == kRangeOfTheTree) {
            const Placement onTheCrest{{0.74f, height}, {0.74f, height}, Anchor::kBottom, {0, -24}, Vec2(170)};
            AddImage(root, "Tree", onTheCrest, tree).keepAspect = true;
        }
        Image& hills = AddImage(root, "Hills", Placement::Between({-0.01f, -0.01f}, {1.01f, height}),
                                "Sprites/cards/hills", palette.hills[range]);
        // Ranges 0, 2 and 4 are flipped, so that the one shared sprite does not repeat its outline
        // from range to range.
        hills.entity().setLocalScale({range % 2 == 0 ? -1 : 1, 1, 1});
    }
}

}  // namespace marivole
