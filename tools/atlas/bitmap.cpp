/*
 * Keeps RGBA pictures in memory, reads and writes them as PNG, and does the pixel work of trimming
 * and page filling. Rows lie one after another without padding, which lets loading and saving hand
 * the whole vector to stb as one block.
 */
#include "atlas/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace marivole::atlas {
namespace {

// Four, one byte for each member of Pixel, so stb's bytes can be copied straight into the vector.
constexpr int kChannels = sizeof(Pixel);
constexpr int kPngUpFilter = 2;

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load(png.c_str(), &width, &height, nullptr, kChannels);
    if (!data) throw std::runtime_error("cannot read " + png.string());
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap._pixels.data()), data, bitmap._pixels.size() * kChannels);
    stbi_image_free(data);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& png) const {
    // Trying every filter on every row takes far longer, and this one also decodes fastest.
    stbi_write_force_png_filter = kPngUpFilter;
    if (!stbi_write_png(png.c_str(), _width, _height, kChannels, _pixels.data(), 0))
        throw std::runtime_error("cannot write " + png.string());
}

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest value; full alpha leaves a channel unchanged, as (255 * 255
    // + 127) / 255 is 255.
    for (Pixel& pixel : _pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

PixelRect Bitmap::VisibleBounds() const {
    int left = _width, right = -1, top = _height, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly clear picture still yields one pixel, so cropping never gives an empty bitmap.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // With columns 5 to 9 visible in a width of 20, left is 4 and the width 11 - 4 = 7.
    return {left, top, std::min(right + 2, _width) - left, std::min(bottom + 2, _height) - top};
}

Bitmap Bitmap::Crop(PixelRect area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
    return cropped;
}

// Nothing is checked here: the caller must leave `bleed` pixels of room on all four sides.
void Bitmap::Paste(const Bitmap& source, int x, int y, int bleed) {
    for (int row = -bleed; row < source._height + bleed; ++row) {
        // Rows above and below the source repeat its first and last row, which fills the corners
        // too.
        const Pixel* from = &source.At(0, std::clamp(row, 0, source._height - 1));
        Pixel* to = std::fill_n(&At(x - bleed, y + row), bleed, from[0]);
        to = std::copy_n(from, source._width, to);
        std::fill_n(to, bleed, from[source._width - 1]);
    }
}

}  // namespace marivole::atlas
