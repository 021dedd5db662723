#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "host/core/color.h"

namespace marivole {

/// A picture in memory: red, green, blue and alpha bytes, in rows from the bottom.
struct Pixels {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Pixels Transparent(int width, int height);
    static std::optional<Pixels> DecodePng(std::span<const std::uint8_t> png);
    bool SavePng(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }
    Color ColorAt(int x, int y) const;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};

}  // namespace marivole
