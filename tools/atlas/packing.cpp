/*
 * Fills pages greedily, one at a time. For the cells still waiting, many page widths are tried and
 * the best attempt becomes a page; what did not fit waits for the next. A cell's id is the index
 * of its picture, which still holds when leftovers move on to another page.
 */
#include "atlas/packing.h"

#include <algorithm>
#include <utility>

#include <stb_rect_pack.h>

namespace marivole::atlas {
namespace {

constexpr int kWidthStep = 64;

/// One attempt at filling a page.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;
    long filled = 0;

    // Pairs compare in order: more filled area wins, and between equals the smaller page, as -4096
    // is greater than -8192.
    auto merit() const { return std::pair(filled, -long{width} * height); }
};

Layout LayOut(std::vector<stbrp_rect> cells, int pageWidth) {
    // One node per pixel of width lets stb place cells at exact positions instead of rounding
    // widths up.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, kMaxPageSize, nodes.data(), pageWidth);
    stbrp_pack_rects(&context, cells.data(), int(cells.size()));

    // The page shrinks to the extent of the packed cells, so it may end up narrower than
    // `pageWidth`.
    Layout layout{std::move(cells)};
    for (const stbrp_rect& cell : layout.cells) {
        if (!cell.was_packed) continue;
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
        layout.filled += long{cell.w} * cell.h;
    }
    return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& cells) {
    Layout best;
    for (int width = kMaxPageSize; width > 0; width -= kWidthStep) {
        Layout layout = LayOut(cells, width);
        // Strictly greater, so on a full tie the earlier, wider attempt stays.
        if (layout.merit() > best.merit()) best = std::move(layout);
    }
    return best;
}

/// A cell for each picture, with room for its bleed.
std::vector<stbrp_rect> CellsFor(const std::vector<const Bitmap*>& pictures) {
    std::vector<stbrp_rect> cells;
    for (const Bitmap* picture : pictures)
        cells.push_back({int(cells.size()), picture->width() + 2 * kBleed, picture->height() + 2 * kBleed, 0, 0, 0});
    return cells;
}

}  // namespace

Packing Pack(const std::vector<const Bitmap*>& pictures) {
    std::vector<stbrp_rect> waiting = CellsFor(pictures);
    Packing packing{{}, std::vector<Placement>(pictures.size())};
    while (!waiting.empty()) {
        // Emptying `waiting` here lets the loop below refill it with leftovers. The loop ends
        // because a picture within kMaxPictureSize fits an empty page: 4092 + 2 * 2 = 4096.
        const Layout layout = BestLayout(std::exchange(waiting, {}));
        const int pageIndex = int(packing.pages.size());
        Bitmap& page = packing.pages.emplace_back(layout.width, layout.height);
        for (const stbrp_rect& cell : layout.cells) {
            if (!cell.was_packed) {
                waiting.push_back(cell);
                continue;
            }
            // Points at the picture itself, inside its bleed: a cell at (0, 0) gives (2, 2).
            const Placement& place = packing.placements[cell.id] = {pageIndex, cell.x + kBleed, cell.y + kBleed};
            page.Paste(*pictures[cell.id], place.x, place.y, kBleed);
        }
    }
    return packing;
}

}  // namespace marivole::atlas
