#include "atlas/outline.h"

#include <algorithm>

namespace marivole::atlas {
namespace {

constexpr int kMinColumnWidth = 24;
constexpr int kMaxColumns = 24;
constexpr int kMinSparedPixels = 4000;

/// The rows that the columns from `left` to `right` need, with a pixel to spare for bilinear sampling.
Rib VisibleRows(const Bitmap& picture, int left, int right) {
    Rib rows{left, picture.height(), 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = std::max(left - 1, 0); x <= std::min(right, picture.width() - 1); ++x) {
            if (picture.At(x, y).a == 0) continue;
            rows.top = std::min(rows.top, std::max(y - 1, 0));
            rows.bottom = std::min(y + 2, picture.height());
            break;
        }
    }
    return rows;
}

int Area(const std::vector<Rib>& ribs) {
    int area = 0;
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const Rib &left = ribs[i - 1], &right = ribs[i];
        area += (right.x - left.x) * (left.bottom - left.top + right.bottom - right.top) / 2;
    }
    return area;
}

}  // namespace

std::vector<Rib> TraceOutline(const Bitmap& picture) {
    const int columns = std::clamp(picture.width() / kMinColumnWidth, 1, kMaxColumns);
    const auto ribX = [&](int rib) { return picture.width() * std::clamp(rib, 0, columns) / columns; };

    std::vector<Rib> ribs;
    for (int i = 0; i <= columns; ++i) {
        // A rib that spans both of its columns keeps the slanted edges clear of what they hold.
        const Rib rows = VisibleRows(picture, ribX(i - 1), ribX(i + 1));
        ribs.push_back({ribX(i), rows.top, std::max(rows.top, rows.bottom)});
    }
    const std::vector<Rib> rectangle = {{0, 0, picture.height()}, {picture.width(), 0, picture.height()}};
    return Area(rectangle) - Area(ribs) >= kMinSparedPixels ? ribs : rectangle;
}

}  // namespace marivole::atlas
