/*
 * Draws a level's description as a small square picture: the ground cells first, then the blocks
 * of the chosen types over them, alpha-blended into one pixel buffer that becomes a texture at the
 * end. The ground's icon comes from a template, while a block brings its own. Icons made from
 * templates stay in `blockIcons` from one thumbnail to the next until `Cleanup` destroys them.
 */
#include <algorithm>
#include <map>

#include "board/grid.h"
#include "board/grid_creator.h"
#include "board/level_file/table_load_save.h"
#include "board/snap_to_grid.h"
#include "board/thumbnails/buffer_blit.h"
#include "board/thumbnails/icon_representation.h"
#include "host/scene/templates.h"

namespace marivole {
namespace {

constexpr float kIconShareOfCell = 0.95f;
constexpr Color kOpaqueBackground{0.5f, 0.5f, 0.5f, 1};
constexpr BlockType kDrawnTypes[] = {BlockType::Spawn,   BlockType::Finish,     BlockType::Portal,    BlockType::Button,
                                     BlockType::Default, BlockType::MovableBox, BlockType::PushButton};

/// By template path.
std::map<std::string_view, Ref<IconRepresentation>> blockIcons;

// The map keeps `path` as a view, so its characters must outlive the entry. A path without a
// matching template leaves a null entry, which is tried again on the next call.
IconRepresentation* IconOfTemplate(std::string_view path) {
    Ref<IconRepresentation>& icon = blockIcons[path];
    const auto* original = Templates::Find<IconRepresentation>(path);
    if (!icon && original) {
        icon = &Instantiate(*original);
        icon->entity().setActive(false);
    }
    return icon;
}

/// A square picture with a board's grid centred on it.
class Thumbnail {
public:
    // The longer side fills the picture and the shorter is centred. For size 100 and 10 by 5
    // cells, a cell is 10 pixels and the corner (0.25, 25.25): 25 centres the rows and 0.25 is
    // half the gap around an icon. The 1 in the maximum keeps an empty board from dividing by
    // zero. `_corner` uses `_cell`, so it must stay declared after it.
    Thumbnail(int size, Vec2 cells, Color background)
        : _pixels(size, size),
          _cell(static_cast<float>(size) / std::max({cells.x, cells.y, 1.0f})),
          _corner((static_cast<float>(size) - _cell * cells) / 2.0f + _cell * (1 - kIconShareOfCell) / 2) {
        BufferBlit::Fill(_pixels, background);
    }

    void Draw(IconRepresentation* icon, int x, int z) {
        const PixelBlock* small = icon ? icon->GetSmallIcon(static_cast<int>(_cell * kIconShareOfCell)) : nullptr;
        if (!small) return;
        const Vec2 at = _corner + _cell * Vec2(x, z);
        BufferBlit::Blit(_pixels, static_cast<int>(RoundHalfEven(at.x)), static_cast<int>(RoundHalfEven(at.y)), *small,
                         BufferBlit::BlendOp::Alpha);
    }

    TexturePtr ToTexture() const { return Texture::Create(_pixels.width(), _pixels.height(), _pixels.buffer()); }

private:
    PixelBlock _pixels;
    float _cell;
    Vec2 _corner;
};

}  // namespace

Bytes TableLoadSave::getGroundBlocks(const TableDescription& tdesc) {
    const auto isEmpty = [&holes = tdesc.emptyGroundBlocksXZ](std::uint8_t x, std::uint8_t z) {
        // Holes are flat pairs of x and z; a last byte without a partner is ignored.
        for (size_t i = 0; i + 1 < holes.size(); i += 2) {
            if (holes[i] == x && holes[i + 1] == z) return true;
        }
        return false;
    };
    // The result has the same flat layout, row by row: a ground 2 wide and 1 high without holes
    // gives 0, 0, 1, 0.
    Bytes cells;
    for (std::uint8_t z = 0; z < tdesc.groundHeight; ++z) {
        for (std::uint8_t x = 0; x < tdesc.groundWidth; ++x) {
            if (!isEmpty(x, z)) cells.insert(cells.end(), {x, z});
        }
    }
    return cells;
}

TexturePtr TableLoadSave::MakeThumbnail(const TableDescription& tdesc, int thumbnailSize, bool transparent) {
    const Vec2 cells(tdesc.groundWidth, tdesc.groundHeight);
    Thumbnail thumbnail(thumbnailSize, cells, transparent ? kWhite.WithAlpha(0) : kOpaqueBackground);

    IconRepresentation* groundIcon = IconOfTemplate(GridCreator::kGroundTemplate);
    const Bytes ground = getGroundBlocks(tdesc);
    for (size_t i = 0; i < ground.size(); i += 2) thumbnail.Draw(groundIcon, ground[i], ground[i + 1]);

    // Block positions are taken relative to the board's corner, so that they yield the same cell
    // indices as the ground's pairs.
    const Vec3 corner = Stepped({tdesc.groundCenterX, 0, tdesc.groundCenterZ}, {cells.x, 0, cells.y}, -0.5f);
    for (const Block* block : tdesc.blocks) {
        if (!block || std::ranges::count(kDrawnTypes, block->blockType) == 0) continue;
        const Vec3 place = SnapToGrid::Snap(block->position()) - corner;
        thumbnail.Draw(block->entity().Get<IconRepresentation>(), CellIndex(place.x), CellIndex(place.z));
    }
    return thumbnail.ToTexture();
}

// Null entries have nothing to destroy. Clearing the map makes the next thumbnail instantiate its
// icons afresh.
void TableLoadSave::Cleanup() {
    for (const auto& [path, icon] : blockIcons) {
        if (icon) icon->entity().DetachAndDestroy();
    }
    blockIcons.clear();
}

}  // namespace marivole
