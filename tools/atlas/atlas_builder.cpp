/*
 * Turns a folder of SVG drawings into atlas pages and a JSON index. The scale is read first, then
 * the drawings are rendered one by one into trimmed, premultiplied pictures, which are packed and
 * at last written out. Sprites, pictures and placements are matched by position alone, so these
 * lists must keep one order. The old output is removed after rendering and packing have succeeded,
 * so a broken drawing leaves it in place.
 */
#include "atlas/atlas_builder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "atlas/drawing.h"
#include "atlas/outline.h"
#include "atlas/packing.h"

namespace marivole::atlas {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// What atlas.json says: how many SVG units make a world unit, and how many span the screen.
struct Scale {
    // Divides SVG lengths: with a unit of 100, a drawing 250 wide becomes 2.5 world units.
    double unit = 1;
    // Sets the resolution: a screen of 1080 pixels with 720 across gives 1.5 pixels per SVG unit.
    double across = 1;
    bool mipmapped = false;  ///< The drawings are also shown at less than half their size.
};

// `kept` is counted in pixels of the full raster, whose size is remembered here because `picture`
// holds just the kept part.
struct RenderedSprite {
    Drawing drawing;
    int fullWidth = 0;
    int fullHeight = 0;
    PixelRect kept;
    Bitmap picture;
};

// Returns what `work` returns. The rethrown error has the file's path in front but loses its
// original type.
auto Blaming(const fs::path& file, auto work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Scale ReadScale(const fs::path& file) {
    // A file that cannot be opened reads as empty, which the parser rejects with an exception.
    const json settings = json::parse(std::ifstream(file));
    const Scale scale{settings.at("unit"), settings.at("across"), settings.value("mipmapped", false)};
    if (scale.unit <= 0 || scale.across <= 0) throw std::runtime_error("unit and across must be positive");
    return scale;
}

RenderedSprite Render(const fs::path& file, double pixelsPerSvgUnit, const fs::path& cache) {
    const Drawing drawing = Drawing::Load(file);
    const auto pixels = [&](double length) {
        // Clamping keeps tiny drawings at one pixel and large ones within a page. The sides are
        // clamped separately, so Describe works out a pixel size for each axis.
        return int(std::clamp(std::round(length * pixelsPerSvgUnit * drawing.detail), 1.0, double{kMaxPictureSize}));
    };
    const Bitmap full = drawing.Raster(pixels(drawing.width), pixels(drawing.height), cache);
    // Borders are measured from the drawing's edges, so a sliced drawing is not trimmed.
    const PixelRect kept = drawing.sliced() ? PixelRect{0, 0, full.width(), full.height()} : full.VisibleBounds();
    RenderedSprite sprite{drawing, full.width(), full.height(), kept, full.Crop(kept)};
    sprite.picture.Premultiply();
    return sprite;
}

json DescribeOutline(const Bitmap& picture) {
    const double width = picture.width(), height = picture.height();
    json ribs;
    // Flips y while scaling: in a picture 200 high, a rib from top 50 to bottom 200 becomes bottom
    // 0, top 0.75.
    for (const Rib& rib : TraceOutline(picture))
        ribs.push_back({rib.x / width, 1 - rib.bottom / height, 1 - rib.top / height});
    return ribs;
}

json Describe(const RenderedSprite& sprite, const Placement& place, int pageHeight, double unit) {
    const Drawing& drawing = sprite.drawing;
    const PixelRect& kept = sprite.kept;
    const double width = drawing.width / unit, height = drawing.height / unit;
    // The pivot is measured downwards from the top, so the top edge lies that far above the
    // origin.
    const double left = -drawing.pivot[0] / unit, top = drawing.pivot[1] / unit;
    const double pixelWidth = width / sprite.fullWidth, pixelHeight = height / sprite.fullHeight;
    const auto [borderLeft, borderTop, borderRight, borderBottom] = drawing.border;
    return {{"page", place.page},
            {"bounds", {left, top - height, width, height}},
            {"trimmed",
             {left + kept.x * pixelWidth, top - (kept.y + kept.height) * pixelHeight, kept.width * pixelWidth,
              kept.height * pixelHeight}},
            {"pixels", {place.x, pageHeight - place.y - kept.height, kept.width, kept.height}},
            {"border", {borderLeft / unit, borderBottom / unit, borderRight / unit, borderTop / unit}},
            {"ribs", DescribeOutline(sprite.picture)}};
}

void Write(const AtlasJob& job, const std::vector<RenderedSprite>& sprites, const Packing& packing, Scale scale) {
    // Clearing first keeps pages of a larger, earlier atlas from staying behind.
    fs::remove_all(job.output);
    fs::create_directories(job.output);
    json index = {{"mipmapped", scale.mipmapped}, {"pages", json::array()}, {"sprites", json::object()}};
    for (const Bitmap& page : packing.pages) {
        // The number of pages listed so far names the file, so saving must come before the push.
        page.Save(job.output / fmt::format("{}.png", index["pages"].size()));
        index["pages"].push_back({page.width(), page.height()});
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Placement& place = packing.placements[i];
        const fs::path name = fs::relative(sprites[i].drawing.file, job.folder).replace_extension();
        index["sprites"][name.generic_string()] =
            Describe(sprites[i], place, packing.pages[place.page].height(), scale.unit);
    }
    const fs::path indexFile = job.output / "index.json";
    // `std::endl` flushes, so a failed write shows in the stream's state before it is tested.
    if (!(std::ofstream(indexFile) << index << std::endl))
        throw std::runtime_error("cannot write " + indexFile.string());
}

}  // namespace

void BuildAtlas(const AtlasJob& job) {
    const fs::path settings = job.folder / "atlas.json";
    const Scale scale = Blaming(settings, [&] { return ReadScale(settings); });
    fs::create_directories(job.cache);

    std::vector<RenderedSprite> sprites;
    for (const fs::path& file : job.drawings)
        sprites.push_back(Blaming(file, [&] { return Render(file, job.screenWidth / scale.across, job.cache); }));

    // Pointers are taken once `sprites` is complete, since a growing vector would move the
    // pictures.
    std::vector<const Bitmap*> pictures;
    for (const RenderedSprite& sprite : sprites) pictures.push_back(&sprite.picture);
    Write(job, sprites, Pack(pictures), scale);
}

}  // namespace marivole::atlas
