#pragma once

#include <string_view>

#include "host/core/random.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// What sets one chapter's boards apart, besides the two ground tints of its theme.
struct BoardStyle {
    /// Under "Sprites/board".
    std::string_view folder;
    Color face;
    Color shadow;

    static const BoardStyle& OfCurrentChapter();
};

/// The colours of the two kinds of button, which their doors and lines share.
inline constexpr Color kButtonColor = Color::Hex(0xF2803A);
inline constexpr Color kPushButtonColor = Color::Hex(0x18A8A6);

/// By its name under "Sprites/board".
const Sprite* BoardSprite(std::string_view name);
/// A new child that shows a sprite at `at` in its parent's x-y plane.
SpriteRenderer& AddSprite(Entity& parent, std::string name, const Sprite* sprite, int sortingOrder, Vec2 at = {});

/// Draws the same numbers for the same cell of the same level, and leaves the game's own generator alone.
RandomGenerator DiceOfCell(Vec3 position);

/// A picture that each chapter has in its own colours, perhaps in several numbered variants.
struct ChapterPicture {
    std::string_view name;
    int variants = 1;

    const Sprite* Pick(RandomGenerator& dice) const;
};

/// Gives the sprite renderer on its entity a picture of the current chapter.
class ChapterSprite : public Component {
public:
    ChapterPicture picture;
    /// Of showing anything at all.
    float chance = 1;

    void OnStart() override;
};

}  // namespace marivole
