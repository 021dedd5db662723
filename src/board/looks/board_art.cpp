/*
 * Chooses pictures and colours by chapter and places sprites on the board. A picture's path
 * combines the chapter's folder with the picture's name, and the variant comes from a generator
 * seeded by level and cell, so a cell looks the same whenever it is dressed again.
 */
#include "board/looks/board_art.h"

#include "board/grid.h"

namespace marivole {
namespace {

constexpr BoardStyle kStyles[] = {
    {"denial", Color::Hex(0xBE8D62), Color::Hex(0x36202E)},
    {"anger", Color::Hex(0xA5544A), Color::Hex(0x150916)},
    {"bargaining", Color::Hex(0x649A9C), Color::Hex(0x081D2D)},
    {"depression", Color::Hex(0x646D96), Color::Hex(0x0E1022)},
    {"acceptance", Color::Hex(0xB5A370), Color::Hex(0x12373B)},
};

}  // namespace

const BoardStyle& BoardStyle::OfCurrentChapter() {
    // The remainder wraps chapters beyond the table: index 6 uses entry 1, "anger".
    return kStyles[static_cast<size_t>(GameSession::currentChapter) % std::size(kStyles)];
}

const Sprite* BoardSprite(std::string_view name) {
    return Sprite::Load(fmt::format("Sprites/board/{}", name));
}

SpriteRenderer& AddSprite(Entity& parent, std::string name, const Sprite* sprite, int sortingOrder, Vec2 at) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    renderer.entity().setLocalPosition(Vec3(at, 0));
    renderer.sprite = sprite;
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

RandomGenerator DiceOfCell(Vec3 position) {
    constexpr std::int64_t kStride = 4099;
    // Packs level, x and z into one 64-bit seed: level 2 and cell (3, 1) give (2 * 4099 + 3) *
    // 4099 + 1 = 33615900. Neighbouring cells thus get different seeds.
    return RandomGenerator((GameSession::currentPlaying * kStride + CellIndex(position.x)) * kStride +
                           CellIndex(position.z));
}

const Sprite* ChapterPicture::Pick(RandomGenerator& dice) const {
    const std::string path = fmt::format("{}/{}", BoardStyle::OfCurrentChapter().folder, name);
    // Variant numbers start at 1. A picture with a single variant has no number in its name and
    // uses up no draw.
    return BoardSprite(variants > 1 ? fmt::format("{}_{}", path, 1 + dice.Int(0, variants)) : path);
}

void ChapterSprite::OnStart() {
    RandomGenerator dice = DiceOfCell(entity().position());
    // The entity must already have a SpriteRenderer. A failed draw sets a null sprite, so the
    // renderer shows no picture.
    entity().Get<SpriteRenderer>()->sprite = dice.Float() <= chance ? picture.Pick(dice) : nullptr;
}

}  // namespace marivole
