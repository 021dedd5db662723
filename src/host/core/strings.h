#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marivole {

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// Without spaces at the start, or at both ends.
std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The number that the whole of `text` spells, whatever the locale; nothing when it is none or is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace marivole
