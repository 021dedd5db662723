/*
 * Gives binary data an owning form and a view, which must not outlive its bytes, and copies
 * between bytes and text without checking any encoding.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marivole {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ToText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace marivole
