#pragma once

#include <filesystem>
#include <vector>

namespace marivole::atlas {

/// One folder of drawings, to be rendered for one width of screen.
struct AtlasJob {
    std::filesystem::path folder;  ///< Holds atlas.json. A sprite is named by its path from here.
    std::vector<std::filesystem::path> drawings;
    int screenWidth = 0;
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// Replaces the output folder with the pages (0.png, 1.png, ..., alpha premultiplied) and index.json:
///
///     {"mipmapped": false,
///      "pages": [[width, height], ...],
///      "sprites": {"door": {"page": 0,
///                           "bounds": [x, y, width, height],    the whole drawing
///                           "trimmed": [x, y, width, height],   the part of it that is on the page
///                           "pixels": [x, y, width, height],    where on the page, from the lower left
///                           "border": [left, bottom, right, top],
///                           "ribs": [[x, bottom, top], ...]}}}  the outline, in fractions of the trimmed part
///
/// Lengths are in world units with the pivot at the origin and y upwards. Throws, naming the file at fault.
void BuildAtlas(const AtlasJob& job);

}  // namespace marivole::atlas
