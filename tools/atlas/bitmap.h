#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marivole::atlas {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A rectangle of pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, its rows from the top down.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    void Premultiply();

    /// Everything visible, plus the ring of clear pixels into which bilinear sampling fades it out.
    PixelRect VisibleBounds() const;

    Bitmap Crop(PixelRect area) const;

    /// Copies `source` to (x, y) and repeats its outermost pixels `bleed` times all round.
    void Paste(const Bitmap& source, int x, int y, int bleed);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace marivole::atlas
