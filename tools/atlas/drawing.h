#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "atlas/bitmap.h"

namespace marivole::atlas {

/// An SVG file, and what its root element says about the sprite made from it. Lengths are in SVG units.
struct Drawing {
    /// Throws when the file cannot be read or its root element is malformed.
    static Drawing Load(const std::filesystem::path& file);

    /// Renders through `rsvg-convert`, unless `cache` already holds this text at this size.
    Bitmap Raster(int pixelWidth, int pixelHeight, const std::filesystem::path& cache) const;

    bool sliced() const { return border != std::array<double, 4>{}; }

    std::filesystem::path file;
    std::string text;
    double width = 0;
    double height = 0;
    std::array<double, 2> pivot{};   ///< From the top left.
    std::array<double, 4> border{};  ///< Left, top, right, bottom.
    double detail = 1;
};

}  // namespace marivole::atlas
