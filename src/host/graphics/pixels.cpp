/*
 * Converts between PNG data and pixels whose first row is the bottom one, flipping the rows both
 * ways since PNG starts at the top.
 */
#include "host/graphics/pixels.h"

#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

namespace marivole {

Pixels Pixels::Transparent(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * kChannels)};
}

std::optional<Pixels> Pixels::DecodePng(std::span<const std::uint8_t> png) {
    int width = 0;
    int height = 0;
    stbi_uc* rows =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, nullptr, kChannels);
    if (!rows) return std::nullopt;
    Pixels pixels = Transparent(width, height);
    const size_t stride = static_cast<size_t>(width) * kChannels;
    // With a height of 3, y = 0, 1, 2 take the decoded rows 2, 1, 0.
    for (int y = 0; y < height; ++y) std::copy_n(rows + (height - 1 - y) * stride, stride, pixels.At(0, y));
    stbi_image_free(rows);
    return pixels;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
    // Without bytes there is no last row for At to point to below.
    if (bytes.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* data, int size) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(data), size);
    };
    // Starting at the last row with a negative stride writes the top row first without a flipped
    // copy. The flush brings out stream errors, which the callback cannot report.
    return stbi_write_png_to_func(write, &stream, width, height, kChannels, At(0, height - 1), -width * kChannels) &&
           stream.flush();
}

Color Pixels::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace marivole
